/*
 * Supplies the print engine with its windows by handing it a Druckbeobachter filled with
 * callbacks. The preview callbacks share guarded pointers that turn null when their objects are
 * destroyed, so a panel text or redraw arriving after the user closed the preview does nothing.
 * The two modal windows live on the stack of their callback and end with it.
 */
#include "printing/windows/druckfenster.h"

#include "foundation/meldungen.h"
#include "printing/druckmodul.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form37.h"
#include "printing/windows/Form79.h"
#include "printing/windows/Form94.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace druck {

namespace {
QPointer<QMdiArea> mdi_bereich;
QPointer<Form79> vorschau;
QPointer<QWidget> vorschaurahmen;

void vorschau_oeffnen() {
    // A preview that is already loaded stays as it is.
    if (vorschau) return;
    auto* fenster = new Form79;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    vorschau = fenster;
    if (mdi_bereich) {
        QMdiSubWindow* rahmen = mdi_bereich->addSubWindow(fenster);
        // The frame is what gets closed later; without an MDI area the window is its own frame.
        vorschaurahmen = rahmen;
        rahmen->showMaximized();
    } else {
        vorschaurahmen = fenster;
        fenster->showMaximized();
    }
}

void vorschau_schliessen() {
    // Both pointers are cleared before the close, so vorschaufenster() already answers nullptr
    // while the window is still going away.
    QPointer<QWidget> rahmen = vorschaurahmen;
    vorschau = nullptr;
    vorschaurahmen = nullptr;
    if (rahmen) rahmen->close();
}
}  // namespace

Form79* vorschaufenster() { return vorschau.data(); }

void druckfenster_einrichten(QMdiArea* bereich) {
    mdi_bereich = bereich;
    Druckbeobachter b;
    b.druckerauswahl_zeigen = [](const QString& titel) {
        Form94 fenster;
        if (!titel.isEmpty()) fenster.setWindowTitle(titel);
        fenster.exec();
    };
    b.druckeinrichtung_zeigen = [] {
        Form37 fenster;
        fenster.exec();
    };
    b.vorschau_laden = [] { vorschau_oeffnen(); };
    b.vorschau_entladen = [] { vorschau_schliessen(); };
    b.vorschau_panel_setzen = [](const QString& text) {
        if (vorschau) vorschau->panel_setzen(text);
    };
    b.vorschau_neu_zeichnen = [] {
        if (vorschau) vorschau->neu_zeichnen();
    };
    b.pdfdatei_waehlen = [](const QString& vorschlag) {
        return Standarddialog(QStringLiteral("CMDialog1"), QApplication::activeWindow()).pdf_datei_waehlen(vorschlag);
    };
    druckbeobachter_setzen(b);
}

}  // namespace druck
