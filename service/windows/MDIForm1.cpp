/*
 * Builds the main window of the service program with its menus, toolbar and status bar, and ends
 * the program when it is closed. Menu entries and buttons lead through small lambdas to functions
 * that open the other windows. Size and place are read at the end of the constructor and written
 * back in closeEvent. In between, resizeEvent keeps the last normal rectangle in normallage_, so
 * that a maximised or minimised window does not overwrite it.
 */
#include "service/windows/MDIForm1.h"

#include "addresses/adressdatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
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

namespace {
// Set by the constructor and cleared by Qt when the window is destroyed, so
// kundendiensthauptfenster() gives nullptr outside the window's lifetime.
QPointer<MDIForm1> hauptfenster_zeiger;
// Reading and writing must use the same name, or the stored position would not be found again at
// the next start.
const QString GEOMETRIENAME = QStringLiteral("KD_Hauptmenue");
}  // namespace

MDIForm1* kundendiensthauptfenster() { return hauptfenster_zeiger.data(); }

// Adds a menu entry and files it in eintraege_ under its object name. Without an aktion nothing is
// connected: the entry can be clicked but does nothing by itself. The action is returned so that
// the caller can add to it, as the F6 shortcut of "Drucken" does.
QAction* MDIForm1::punkt(QMenu* menue, const QString& name, const QString& text, std::function<void()> aktion) {
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    if (aktion) connect(a, &QAction::triggered, this, std::move(aktion));
    eintraege_.insert(name, a);
    return a;
}

MDIForm1::MDIForm1(QWidget* eltern) : QMainWindow(eltern) {
    // From here on kundendiensthauptfenster() finds this window, even while the rest of the
    // constructor is still running.
    hauptfenster_zeiger = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("SRVTS NT -Alpha-"));
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    Picture1 = new QWidget(mitte);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* hilfszeile = new QHBoxLayout(Picture1);
    Label3 = new QLabel(QStringLiteral("dieser Menue-Punkt bedeutet:"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(QStringLiteral("Servitas für Windows NT"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setVisible(false);
    Label1->setVisible(false);
    hilfszeile->addWidget(Label3);
    hilfszeile->addWidget(Label1, 1);
    spalte->addWidget(Picture1);
    auto* bereich = new QMdiArea(mitte);
    bereich->setBackground(Qt::darkGray);
    spalte->addWidget(bereich, 1);
    setCentralWidget(mitte);

    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    const QStringList texte = {QStringLiteral("FEST"), QStringLiteral("NUM"), QStringLiteral("EINFG"),
                               QStringLiteral("ROLL"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                               QTime::currentTime().toString(QStringLiteral("hh:mm")), QString(), QString()};
    // The object names count from 1 and the array from 0, so the client name that aktualisieren
    // writes into Panels[6] appears in "Panel7". Only the last panel has a stretch factor and
    // takes up the spare width.
    for (int i = 0; i < 8; ++i) {
        Panels[i] = new QLabel(texte[i], leiste);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        leiste->addPermanentWidget(Panels[i], i == 7 ? 1 : 0);
    }
    setStatusBar(leiste);

    // Shared by "Neu" and "Objekte" in the menus and by "Neu" on the toolbar, so the three stay
    // the same.
    auto objekte = [] { kundendienstdatenbank_oeffnen(1); };
    auto kontaxa = [] { adressbuch_anzeigen(0, -1); };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("Projekt"));
    datei->setObjectName(QStringLiteral("d_datei"));
    punkt(datei, QStringLiteral("d_neu"), QStringLiteral("Neu"), objekte);
    punkt(datei, QStringLiteral("projekt_neuer_mandant"), QStringLiteral("Neuer Mandant"),
          [] { kundendienst_mandant_wechseln(); });
    datei->addSeparator();
    punkt(datei, QStringLiteral("d_anlegen"), QStringLiteral("Anlegen"));
    datei->addSeparator();
    QMenu* drucken = datei->addMenu(QStringLiteral("Drucken"));
    drucken->setObjectName(QStringLiteral("datei_drucken"));
    punkt(drucken, QStringLiteral("datei_drucken_drucken"), QStringLiteral("Drucken"))->setShortcut(Qt::Key_F6);
    punkt(drucken, QStringLiteral("datei_drucken_briefkopf"), QStringLiteral("Briefkopf"));
    punkt(drucken, QStringLiteral("datei_drucken_formular"), QStringLiteral("Formular-Gestaltung"));
    datei->addSeparator();
    QMenu* stammdaten = datei->addMenu(QStringLiteral("Stammdaten"));
    stammdaten->setObjectName(QStringLiteral("datei_stamm"));
    punkt(stammdaten, QStringLiteral("datei_eigene"), QStringLiteral("eigene Adresse"));
    stammdaten->addSeparator();
    punkt(stammdaten, QStringLiteral("datei_stamm_nexaro"), QStringLiteral("Kontaxa"), kontaxa);
    datei->addSeparator();
    // Goes through close() and therefore through closeEvent, so the question and the saving of the
    // position also happen on this way out.
    punkt(datei, QStringLiteral("d_ende"), QStringLiteral("Ende"), [this] { close(); });

    QMenu* stamm = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    stamm->setObjectName(QStringLiteral("stamm"));
    punkt(stamm, QStringLiteral("stamm_obj"), QStringLiteral("Objekte"), objekte);
    punkt(stamm, QStringLiteral("stamm_anlagen"), QStringLiteral("Anlagen-Typen"), [] { anlagentypenfenster_zeigen(); });

    QMenu* eingabe = menuBar()->addMenu(QStringLiteral("Eingaben"));
    eingabe->setObjectName(QStringLiteral("eingabe"));
    punkt(eingabe, QStringLiteral("eingabe_wartungstermine"), QStringLiteral("Wartungstermine"),
          [] { wartungsfenster_zeigen(); });
    punkt(eingabe, QStringLiteral("eingabe_wartungsberichte"), QStringLiteral("Wartungsberichte"),
          [] { wartungsberichte_zeigen(); });
    eingabe->addSeparator();
    punkt(eingabe, QStringLiteral("eingabe_störungsmeldung"), QStringLiteral("Störungsmeldungen"),
          [] { stoerungsmeldungen_zeigen(); });
    punkt(eingabe, QStringLiteral("eingabe_störungsbeseitigung"), QStringLiteral("Störungsbeseitigungen"),
          [] { funktion_fehlt_anzeigen(); });

    QMenu* opt = menuBar()->addMenu(QStringLiteral("Optionen"));
    opt->setObjectName(QStringLiteral("opt"));
    punkt(opt, QStringLiteral("opt_pfade"), QStringLiteral("Pfade eingeben"));
    punkt(opt, QStringLiteral("opt_einstell"), QStringLiteral("Einstellungen"));
    punkt(opt, QStringLiteral("opt_nummern"), QStringLiteral("Nummernkreisvorgabe"));

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    punkt(hilfe, QStringLiteral("Hilfe_Hilfe"), QStringLiteral("&Hilfe"));
    punkt(hilfe, QStringLiteral("Hilfe_starthilfe"), QStringLiteral("Starthilfe ..."));
    hilfe->addSeparator();
    punkt(hilfe, QStringLiteral("Hilfe_info"), QStringLiteral("Info"), [] { infofenster_zeigen(); });

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Toolbar counterpart of punkt: the key is caption, object name and map key in one, so it must
    // be unique on the bar. An empty aktion connects nothing, and aktiv decides whether the button
    // can be pressed.
    auto knopf = [this](const QString& schluessel, std::function<void()> aktion, bool aktiv = true) {
        QAction* a = Toolbar1->addAction(schluessel);
        a->setObjectName(schluessel);
        a->setEnabled(aktiv);
        if (aktion) connect(a, &QAction::triggered, this, std::move(aktion));
        knoepfe_.insert(schluessel, a);
    };
    knopf(QStringLiteral("Neu"), objekte);
    knopf(QStringLiteral("Laden"), {}, false);
    knopf(QStringLiteral("Speichern"), {}, false);
    knopf(QStringLiteral("Drucken"), {}, false);
    Toolbar1->addSeparator();
    knopf(QStringLiteral("Kontaxa"), kontaxa);
    Toolbar1->addSeparator();
    knopf(QStringLiteral("Hilfe"), {});

    // Size and place of the last run, in twips.
    Fenstergeometrie g{0, 0, 9600, 7000, 0};
    // g already holds default values before the read. A twip is 1/1440 inch, so at 96 pixels per
    // inch 15 twips make one pixel and the default width of 9600 comes to 640 pixels.
    fenstergeometrie_lesen(GEOMETRIENAME, g);
    setGeometry(pixel_aus_twips(g.Left), pixel_aus_twips(g.Top), pixel_aus_twips(g.Width), pixel_aus_twips(g.Height));
    // Taken before the state is set below, while the geometry is still that of the normal window.
    normallage_ = geometry();
    // The stored state is 2 for maximised, 1 for minimised and 0 for normal, the same numbers that
    // closeEvent writes.
    if (g.WindowState == 2) setWindowState(Qt::WindowMaximized);
    if (g.WindowState == 1) setWindowState(Qt::WindowMinimized);
}

// Brings the client name and the help line in step with the global settings. It has to be called
// again after those change, because the window does not watch them.
void MDIForm1::aktualisieren() {
    Panels[6]->setText(Mandantenkontext.Mandant);
    Picture1->setVisible(Kleine_Hilfe == -1);
}

void MDIForm1::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    // Set by the first resize, whatever its cause; closeEvent stores the geometry only if it is
    // set.
    vergroessert_ = true;
    // Skipped while maximised or minimised, so normallage_ keeps the rectangle the window should
    // return to.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) normallage_ = geometry();
}

void MDIForm1::changeEvent(QEvent* ereignis) { QMainWindow::changeEvent(ereignis); }

// Asks first, then stores the geometry, unloads the address window, closes the database and ends
// the program, in that order. An answer other than yes ignores the event, and the window stays
// with nothing changed.
void MDIForm1::closeEvent(QCloseEvent* ereignis) {
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich den Servitas3 beenden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Ende ?")) != ANTWORT_JA) {
        ereignis->ignore();
        return;
    }
    if (vergroessert_) {
        Fenstergeometrie g{0, 0, 9600, 7000, 0};
        // The stored values are read first because only part of them may be replaced: when the
        // window is maximised or minimised, just the state changes and the old normal rectangle is
        // written back.
        fenstergeometrie_lesen(GEOMETRIENAME, g);
        // Maximised is tested first, so a window that was minimised from the maximised state and
        // carries both flags is stored as 2.
        g.WindowState = windowState() & Qt::WindowMaximized ? 2 : windowState() & Qt::WindowMinimized ? 1 : 0;
        if (g.WindowState == 0) {
            g.Left = twips_aus_pixel(normallage_.x());
            g.Top = twips_aus_pixel(normallage_.y());
            g.Width = twips_aus_pixel(normallage_.width());
            g.Height = twips_aus_pixel(normallage_.height());
        }
        fenstergeometrie_schreiben(GEOMETRIENAME, g);
    }
    // The hook may be unset, hence the test. It runs before the service database is closed.
    if (Adressfenster_entladen) Adressfenster_entladen();
    kundendienstdatenbank_schliessen();
    ereignis->accept();
    // A set Programmende takes over the ending of the program; only without one does the window
    // end the event loop itself.
    if (Programmende)
        Programmende();
    else
        QCoreApplication::quit();
}
