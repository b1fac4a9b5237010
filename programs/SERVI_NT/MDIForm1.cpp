/*
 * Builds the customer-service program's main window and ties its menu items and toolbar buttons to
 * the windows, dialogs and help pages they open. Items made through benannt are also kept by
 * object name, so that other code can find them. The window's place is read at the end of
 * construction, followed by resizeEvent while the window lives, and written back by the
 * beim_beenden hook, which then releases the address data and the service database. Closing goes
 * through the base window's handler first, and an accepted close ends the program.
 */
#include "programs/SERVI_NT/MDIForm1.h"

#include "addresses/adressdatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form132.h"
#include "service/windows/Form134.h"
#include "service/windows/kundendienstprogramm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

using namespace kundendienst;

namespace kundendienstprogramm {

namespace {
// The key under which the place is both read and written; changing it would lose the place stored
// so far.
const QString GEOMETRIENAME = QStringLiteral("KD_Hauptmenue");
}  // namespace

// Adds an item through the base window's punkt and files it under its name for menuepunkt(). Names
// must be unique, because a second insert under the same name replaces the first in the hash. The
// action is returned so that the caller can go on with it, as "Drucken" does for its F6 key.
QAction* MDIForm1::benannt(QMenu* menue, const QString& name, const QString& text, std::function<void()> aktion) {
    QAction* a = punkt(menue, text, std::move(aktion));
    a->setObjectName(name);
    menuepunkte_.insert(name, a);
    return a;
}

MDIForm1::MDIForm1(std::function<void()> programmende, QWidget* eltern)
    : grundlage::Begleithauptfenster(QStringLiteral("SRVTS NT -Alpha-"),
                                     QStringLiteral("Wollen Sie wirklich den Servitas3 beenden ?"), eltern),
      programmende_(std::move(programmende)) {
    Label1->setText(QStringLiteral("Servitas für Windows NT"));

    // Shared by "Neu", "Objekte" and the toolbar's "Neu", so the three cannot drift apart.
    auto objekte = [] { kundendienstdatenbank_oeffnen(1); };
    auto kontaxa = [] { adressbuch_anzeigen(0, -1); };
    QMenu* datei = menue(nullptr, QStringLiteral("Projekt"));
    datei->setObjectName(QStringLiteral("d_datei"));
    benannt(datei, QStringLiteral("d_neu"), QStringLiteral("Neu"), objekte);
    benannt(datei, QStringLiteral("projekt_neuer_mandant"), QStringLiteral("Neuer Mandant"),
            [] { grundlage::neuer_mandant_beginnen(0); });
    datei->addSeparator();
    // Stands in as the action of items that have no function of their own here; they stay enabled
    // and answer with a message.
    const auto fehlt = [] { funktion_fehlt_anzeigen(); };
    benannt(datei, QStringLiteral("d_anlegen"), QStringLiteral("Anlegen"), fehlt);
    datei->addSeparator();
    QMenu* drucken = menue(datei, QStringLiteral("Drucken"));
    drucken->setObjectName(QStringLiteral("datei_drucken"));
    benannt(drucken, QStringLiteral("datei_drucken_drucken"), QStringLiteral("Drucken"), fehlt)
        ->setShortcut(Qt::Key_F6);
    benannt(drucken, QStringLiteral("datei_drucken_briefkopf"), QStringLiteral("Briefkopf"), fehlt);
    benannt(drucken, QStringLiteral("datei_drucken_formular"), QStringLiteral("Formular-Gestaltung"), fehlt);
    datei->addSeparator();
    QMenu* stammdaten = menue(datei, QStringLiteral("Stammdaten"));
    stammdaten->setObjectName(QStringLiteral("datei_stamm"));
    // The dialog is a temporary that lives for the length of exec(), so nothing has to be deleted;
    // the dialogs under "Optionen" work the same way.
    benannt(stammdaten, QStringLiteral("datei_eigene"), QStringLiteral("eigene Adresse"),
            [this] { grundlage::Form41(this).exec(); });
    stammdaten->addSeparator();
    benannt(stammdaten, QStringLiteral("datei_stamm_nexaro"), QStringLiteral("Kontaxa"), kontaxa);
    datei->addSeparator();
    benannt(datei, QStringLiteral("d_ende"), QStringLiteral("Ende"), [this] { close(); });

    QMenu* stamm = menue(nullptr, QStringLiteral("Bearbeiten"));
    stamm->setObjectName(QStringLiteral("stamm"));
    benannt(stamm, QStringLiteral("stamm_obj"), QStringLiteral("Objekte"), objekte);
    benannt(stamm, QStringLiteral("stamm_anlagen"), QStringLiteral("Anlagen-Typen"),
            [] { anlagentypenfenster_zeigen(); });

    QMenu* eingabe = menue(nullptr, QStringLiteral("Eingaben"));
    eingabe->setObjectName(QStringLiteral("eingabe"));
    benannt(eingabe, QStringLiteral("eingabe_wartungstermine"), QStringLiteral("Wartungstermine"),
            [] { wartungsfenster_zeigen(); });
    benannt(eingabe, QStringLiteral("eingabe_wartungsberichte"), QStringLiteral("Wartungsberichte"),
            [] { wartungsberichte_zeigen(); });
    eingabe->addSeparator();
    // The umlaut is part of the object name, so a lookup through menuepunkt() must spell it the
    // same way.
    benannt(eingabe, QStringLiteral("eingabe_störungsmeldung"), QStringLiteral("Störungsmeldungen"),
            [] { stoerungsmeldungen_zeigen(); });
    benannt(eingabe, QStringLiteral("eingabe_störungsbeseitigung"), QStringLiteral("Störungsbeseitigungen"),
            [] { funktion_fehlt_anzeigen(); });

    QMenu* opt = menue(nullptr, QStringLiteral("Optionen"));
    opt->setObjectName(QStringLiteral("opt"));
    benannt(opt, QStringLiteral("opt_pfade"), QStringLiteral("Pfade eingeben"),
            [this] { grundlage::Form32(this).exec(); });
    benannt(opt, QStringLiteral("opt_einstell"), QStringLiteral("Einstellungen"),
            [this] { grundlage::Form43(this).exec(); });
    benannt(opt, QStringLiteral("opt_nummern"), QStringLiteral("Nummernkreisvorgabe"),
            [this] { grundlage::Form107(this).exec(); });

    QMenu* hilfe = menue(nullptr, QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    benannt(hilfe, QStringLiteral("Hilfe_Hilfe"), QStringLiteral("&Hilfe"), [] { hilfe_zeigen(1110); });
    benannt(hilfe, QStringLiteral("Hilfe_starthilfe"), QStringLiteral("Starthilfe ..."), fehlt);
    hilfe->addSeparator();
    benannt(hilfe, QStringLiteral("Hilfe_info"), QStringLiteral("Info"), [] { infofenster_zeigen(); });

    werkzeugknopf(QStringLiteral("Neu"), objekte);
    // These three buttons get an empty action and are disabled at once, so the action is never
    // reached by a click.
    for (const char* aus : {"Laden", "Speichern", "Drucken"})
        werkzeugknopf(QString::fromLatin1(aus), {})->setEnabled(false);
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Kontaxa"), kontaxa);
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Hilfe"), [] { hilfe_zeigen(1110); });

    // Size and place of the last run, in twips.
    Fenstergeometrie g{0, 0, 9600, 7000, 0};
    // g is filled with defaults before the read. Twips are 1/1440 inch, so at 96 dpi the default
    // width of 9600 is 640 pixels.
    fenstergeometrie_lesen(GEOMETRIENAME, g);
    setGeometry(pixel_aus_twips(g.Left), pixel_aus_twips(g.Top), pixel_aus_twips(g.Width), pixel_aus_twips(g.Height));
    // Remembered before the window state is changed below, so that a normal place is known even
    // when the window comes up maximised.
    normallage_ = geometry();
    if (g.WindowState == 2) setWindowState(Qt::WindowMaximized);
    if (g.WindowState == 1) setWindowState(Qt::WindowMinimized);

    // Confirmed end: the place of the window, then the address book and the database go.
    beim_beenden = [this] {
        // Without a resize event in this run nothing is written and the stored place stays as it
        // was.
        if (vergroessert_) {
            Fenstergeometrie g{0, 0, 9600, 7000, 0};
            // The stored record is read again first, because a maximised or minimised window
            // changes just the state in it. Closed while maximised, a record with Left 300 and
            // Width 9600 keeps both and gets WindowState 2.
            fenstergeometrie_lesen(GEOMETRIENAME, g);
            // Maximised is tested first, so a window that is both maximised and minimised is
            // stored as 2.
            g.WindowState = windowState() & Qt::WindowMaximized ? 2 : windowState() & Qt::WindowMinimized ? 1 : 0;
            if (g.WindowState == 0) {
                // The normal place comes from normallage_, which resizeEvent keeps in pixels, and
                // is turned back into twips for the record.
                g.Left = twips_aus_pixel(normallage_.x());
                g.Top = twips_aus_pixel(normallage_.y());
                g.Width = twips_aus_pixel(normallage_.width());
                g.Height = twips_aus_pixel(normallage_.height());
            }
            fenstergeometrie_schreiben(GEOMETRIENAME, g);
        }
        adressdaten_entladen();
        kundendienstdatenbank_schliessen();
    };
}

// Notes that the window was sized and records its normal place. The flag is set by any resize
// event, a shrinking one included, not just by enlarging.
void MDIForm1::resizeEvent(QResizeEvent* ereignis) {
    grundlage::Begleithauptfenster::resizeEvent(ereignis);
    vergroessert_ = true;
    // Maximised and minimised sizes are left out; otherwise the full-screen size would be stored
    // as the normal one.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) normallage_ = geometry();
}

// The base class handles the event first and may refuse it; a refused close leaves the program
// running.
void MDIForm1::closeEvent(QCloseEvent* ereignis) {
    grundlage::Begleithauptfenster::closeEvent(ereignis);
    if (!ereignis->isAccepted()) return;
    // A handler given to the constructor takes the place of quitting, so it has to end the program
    // itself if that is wanted.
    if (programmende_)
        programmende_();
    else
        QCoreApplication::quit();
}

}  // namespace kundendienstprogramm
