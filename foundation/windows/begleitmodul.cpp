/*
 * Small services for companion programs: writing a grid cell found by window and index, closing
 * windows by object name, and short hook functions that pass on to the client window or the main
 * window. Each works on live widgets or global tables and keeps nothing of its own.
 */
#include "foundation/windows/begleitmodul.h"

#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitrahmen.h"

#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/globale.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QTableWidget>

#include <algorithm>

namespace grundlage {

void gitter_zelle_schreiben(int16_t index, QObject* fenster, int zeile, int spalte, const QString& text) {
    if (!fenster) return;
    auto* g = fenster->findChild<QTableWidget*>(QStringLiteral("gitter(%1)").arg(index));
    if (!g || zeile < 0 || zeile >= g->rowCount() || spalte >= g->columnCount()) return;
    // A negative column means the grid's current one; without a current cell Qt reports -1, which
    // becomes column 0.
    const int s = spalte >= 0 ? spalte : std::max(g->currentColumn(), 0);
    QTableWidgetItem* zelle = g->item(zeile, s);
    if (!zelle) g->setItem(zeile, s, zelle = new QTableWidgetItem);
    zelle->setText(text);
}

void begleitfenster_schliessen(const QStringList& namen) {
    // Hidden windows are skipped, and a window that refuses to close stays open, since the result
    // of close() is not used.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (namen.contains(w->objectName()) && w->isVisible()) w->close();
}

void konto_nicht_verfuegbar(bool& gefunden, QString&) {
    meldung_zeigen(QStringLiteral("In diesem Modul leider nicht verfügbar ..."), MB_KRITISCH,
                   QStringLiteral("Konto-Check"));
    // The second parameter, the account text, is left as the caller passed it.
    gefunden = false;
}

void briefart_vorbelegen() {
    DokumentartSatz& d = Dokumentarten[0];
    d.Name = QStringLiteral("Dokument");
    d.Kurzzeichen = QStringLiteral("DO");
    d.Druckoption = {0, -1, 0, 0};
}

void begleitmandant_waehlen(int16_t) { begleitmandant_auswaehlen(); }

void begleithauptfenster_aktualisieren() {
    if (Begleithauptfenster* f = begleithauptfenster()) f->aktualisieren();
}

}  // namespace grundlage
