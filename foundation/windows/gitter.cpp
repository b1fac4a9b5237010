#include "foundation/windows/gitter.h"

namespace grundlage {

Gitter::Gitter(int zeilen, int spalten, QWidget* eltern) : QTableWidget(zeilen, spalten, eltern) {}

QString Gitter::Text() const {
    const QTableWidgetItem* zelle = item(zeile_, spalte_);
    return zelle ? zelle->text() : QString();
}

void Gitter::setText(const QString& text) {
    if (zeile_ < 0 || zeile_ >= rowCount() || spalte_ < 0 || spalte_ >= columnCount()) return;
    QTableWidgetItem* zelle = item(zeile_, spalte_);
    if (zelle == nullptr) {
        zelle = new QTableWidgetItem;
        setItem(zeile_, spalte_, zelle);
    }
    // A field never written holds NUL characters: they show as blanks, not as boxes.
    QString anzeige = text;
    anzeige.replace(QChar(0), QLatin1Char(' '));
    zelle->setText(anzeige);
}

}  // namespace grundlage
