/*
 * Supplies the calculation dialogs with shared helpers: toolbar buttons, keyboard stepping between
 * number boxes, grid selections as text, and the closing of windows that may overlap. The stepping
 * works through an event filter attached to each box, which takes Enter and the vertical arrows
 * before the box sees them.
 */
#include "calculation/windows/kalkulationsfenster.h"

#include "foundation/meldungen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/fensterdienste.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace kalkulation {

namespace {

// Enter and the arrow keys move between the boxes; every other key, the comma among them, is
// the box's: its check reads a German number as typed.
class KalkulationsZahlfeld : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes the key, so Enter does not travel on to the dialog; false lets the
    // box handle it as usual.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        auto* feld = qobject_cast<QLineEdit*>(ziel);
        if (!feld || ereignis->type() != QEvent::KeyPress) return false;
        auto* t = static_cast<QKeyEvent*>(ereignis);
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            int16_t taste = 13;
            eingabetaste_filtern(taste);
            schritt(feld, true);
            return true;
        }
        if (t->key() == Qt::Key_Down || t->key() == Qt::Key_Up) {
            schritt(feld, t->key() == Qt::Key_Down);
            return true;
        }
        return false;
    }

private:
    // Follows Qt's focus chain, passing over widgets that are hidden, disabled or not reachable by
    // Tab. The chain is a ring, so the comparison with feld ends the search when no other widget
    // qualifies, and the focus then stays where it was.
    static void schritt(QWidget* feld, bool vor) {
        QWidget* w = vor ? feld->nextInFocusChain() : feld->previousInFocusChain();
        while (w && w != feld && (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)))
            w = vor ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w) w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
};

}  // namespace

QPushButton* leistenknopf(QWidget* eltern, QBoxLayout* leiste, const char* name, const char* bild, const QString& text,
                          const QString& statustext, const QString& hilfetext) {
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
    k->setAutoDefault(false);
    grundlage::knopfplatz_halten(k);
    grundlage::knopf_einkleiden(k, QString::fromLatin1(bild), text);
    grundlage::statushilfe_anbinden(k, statustext, hilfetext);
    leiste->addWidget(k);
    return k;
}

// The box is the filter's parent, so the filter is deleted along with it.
void zahlfeld_anbinden(QLineEdit* feld) { feld->installEventFilter(new KalkulationsZahlfeld(feld)); }

// Separate selected ranges follow one another as further rows, and no selection gives an empty
// string.
QString gitterauswahl_text(const QTableWidget* gitter) {
    QStringList zeilen;
    for (const QTableWidgetSelectionRange& b : gitter->selectedRanges())
        for (int z = b.topRow(); z <= b.bottomRow(); ++z) {
            QStringList zellen;
            // A cell never filled has no item; the empty text in its place keeps later cells in
            // their column, so "A", no item, "C" gives A, two tabs, C.
            for (int s = b.leftColumn(); s <= b.rightColumn(); ++s)
                zellen << (gitter->item(z, s) ? gitter->item(z, s)->text() : QString());
            zeilen << zellen.join(QLatin1Char('\t'));
        }
    return zeilen.join(QStringLiteral("\r\n"));
}

void kalkulationsdialoge_schliessen(int16_t nummer) {
    const std::pair<int16_t, const char*> fenster[] = {{102, "Form102"}, {94, "Form94"},  {103, "Form103"},
                                                       {101, "Form101"}, {87, "Form87a"}, {80, "form80a"}};
    QStringList namen;
    // With 94, Form94 stays and the other five names are passed on; a number not in the table
    // passes all six.
    for (const auto& [n, name] : fenster)
        if (n != nummer) namen << QString::fromLatin1(name);
    grundlage::begleitfenster_schliessen(namen);
}

}  // namespace kalkulation
