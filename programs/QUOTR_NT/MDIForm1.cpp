/*
 * Builds the calculation program's main window and connects it to the units that do the work. The
 * constructor registers the window, fills toolbar and menus with actions that call into the
 * document, article, address and project functions, and puts one hidden worksheet into the MDI
 * area. Through callbacks in Anzeige the document code sets the caption and brings up the
 * worksheet without knowing this class. The geometry is read at the end of construction and
 * written back at the program's end only if a move or resize event came after it.
 */
#include "programs/QUOTR_NT/MDIForm1.h"
#include "programs/QUOTR_NT/form80a.h"

#include "addresses/adressdatenbank.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/windows/Form101.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form105.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/form104.h"
#include "calculation/windows/projektauswahl.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/windows/zusatzfenster.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using namespace kalkulation;

namespace kalkulationsprogramm {

namespace {

// Set by the constructor and cleared by the destructor, so code outside the class must expect
// nullptr before and after the window's life.
MDIForm1* Laufendes_Hauptfenster = nullptr;
const QString HAUPTFENSTERDATEI = QStringLiteral("ZELVO_K.INI");

}  // namespace

MDIForm1* kalkulationshauptfenster() { return Laufendes_Hauptfenster; }

MDIForm1::MDIForm1(QWidget* eltern)
    : Begleithauptfenster(KALKULATION_PROGRAMMNAME, QStringLiteral("Wollen Sie wirklich den Quotarix beenden ?"),
                          eltern) {
    // Registered first, because hauptfenster_aktualisieren at the end of this constructor finds
    // the window only through this pointer.
    Laufendes_Hauptfenster = this;
    // The help line stands in a bar of its own above the toolbar; its choice box offers the
    // start assistant.
    auto* hilfeleiste = new QToolBar(this);
    hilfeleiste->setObjectName(QStringLiteral("Hilfeleiste"));
    hilfeleiste->setMovable(false);
    // A minimum of 0 and Qt's "no limit" maximum lift any height bounds on Picture1, so the new
    // bar's layout decides how tall it is.
    Picture1->setMinimumHeight(0);
    Picture1->setMaximumHeight(QWIDGETSIZE_MAX);
    hilfeleiste->addWidget(Picture1);
    // The help bar goes in before Toolbar1, and the break then moves Toolbar1 to the next row.
    // Without the break both would share one row.
    insertToolBar(Toolbar1, hilfeleiste);
    insertToolBarBreak(Toolbar1);
    Combo1->setEnabled(true);
    for (QLabel* panel : Panels) panel->clear();

    // The worksheet does not exist yet at this point. The actions capture this and read
    // arbeitsblatt when they are clicked, not when they are connected, so they get the later
    // value.
    werkzeug(QStringLiteral("Neu"), QStringLiteral("Neu"), [this] { neues_dokument_fragen(arbeitsblatt, -1); });
    werkzeug(QStringLiteral("Laden"), QStringLiteral("Laden"), [this] { dokument_oeffnen(arbeitsblatt); });
    werkzeug(QStringLiteral("Save"), QStringLiteral("Speichern"), [this] { dokument_speichern(arbeitsblatt, 0); });
    // The print window gets the worksheet as its argument, or the main window while there is none.
    // The cast gives both branches of the choice the same type.
    werkzeug(QStringLiteral("Drucken"), QStringLiteral("Drucken"),
             [this] { druckausgabe_zeigen(arbeitsblatt ? static_cast<QWidget*>(arbeitsblatt) : this); });
    werkzeug(QStringLiteral("Adresse"), QStringLiteral("Adresse"), [this] { kopfdialog_zeigen(this); });
    werkzeug(QStringLiteral("Kalkulationsübersicht"), QStringLiteral("Kalkulationsübersicht"),
             [this] { kalkulationsuebersicht_zeigen(this); });
    werkzeug(QStringLiteral("Kalkulationsgesamtübersicht"), QStringLiteral("Kalkulationsgesamtübersicht"),
             [this] { kalkulationsgesamtuebersicht_zeigen(this); });
    werkzeug(QStringLiteral("Kontaxa"), QStringLiteral("Adressbuch"), [] { adressbuch_anzeigen(0, -1); });
    werkzeug(QStringLiteral("InfoDatenbank"), QStringLiteral("Info-Datenbank"), [] { infodatenbank_zeigen(); });
    werkzeug(QStringLiteral("neu_berechnen"), QStringLiteral("neu berechnen"), [] { dokument_berechnen(); });
    werkzeug(QStringLiteral("Itemora"), QStringLiteral("Artikel"), [] { artikelverwaltung_zeigen(); });
    werkzeug(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), [] { hilfe_zeigen(1110); });
    werkzeug(QStringLiteral("Taskvero"), QStringLiteral("Projekte"), [] { projektverwaltung_zeigen(); });

    // The caption doubles as the first part of the lookup path, ampersand included, so changing it
    // also changes the keys that menuepunkt expects.
    const QString P = QStringLiteral("&Projekt");
    QMenu* projekt = menuBar()->addMenu(P);
    punkt(projekt, P, QStringLiteral("&Neu"), [this] { neues_dokument_fragen(arbeitsblatt, -1); });
    QMenu* drucken = projekt->addMenu(QStringLiteral("Drucken"));
    punkt(drucken, P + QStringLiteral("/Drucken"), QStringLiteral("Druckereinrichtung"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form37"), this); });
    punkt(projekt, P, QStringLiteral("&Info-Datenbank"), [] { infodatenbank_zeigen(); });
    // Goes through close() instead of quitting directly, so the question about ending and the
    // offer to store the document still come first.
    punkt(projekt, P, QStringLiteral("&Quit"), [this] { close(); });
    const QString B = QStringLiteral("&Bearbeiten");
    QMenu* bearbeiten = menuBar()->addMenu(B);
    punkt(bearbeiten, B, QStringLiteral("Dokument &ansehen"), [this] { arbeitsblatt_zeigen(); });
    QMenu* ansicht = bearbeiten->addMenu(QStringLiteral("An&sicht"));
    // The worksheet is brought up first, which refreshes it if it was hidden, and then the view is
    // set: 0 for address and document, -1 for document and calculation.
    punkt(ansicht, B + QStringLiteral("/An&sicht"), QStringLiteral("A&dresse + Dokument"), [this] {
        arbeitsblatt_zeigen();
        arbeitsblatt->ansicht_setzen(0);
    });
    punkt(ansicht, B + QStringLiteral("/An&sicht"), QStringLiteral("Dokument + &Kalkulation"), [this] {
        arbeitsblatt_zeigen();
        arbeitsblatt->ansicht_setzen(-1);
    });
    const QString O = QStringLiteral("&Optionen");
    QMenu* optionen = menuBar()->addMenu(O);
    punkt(optionen, O, QStringLiteral("&Pfade einstellen"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form32"), this); });
    punkt(optionen, O, QStringLiteral("&Einstellungen"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form43"), this); });
    punkt(optionen, O, QStringLiteral("&Nummernkreisvergabe"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form107"), this); });
    punkt(optionen, O, QStringLiteral("&Kostenarten bestimmen"), [this] { kostenartnamen_zeigen(this); });
    const QString H = QStringLiteral("&?");
    QMenu* hilfe = menuBar()->addMenu(H);
    punkt(hilfe, H, QStringLiteral("&Hilfe"), [] { hilfe_zeigen(1110); });
    punkt(hilfe, H, QStringLiteral("&Starthilfe ..."), [this] { startmenue_zeigen(); });
    punkt(hilfe, H, QStringLiteral("&Info"), [this] { zusatzfenster_zeigen(QStringLiteral("Form19a"), this); });

    Combo1->addItem(QStringLiteral("Start-Assistent"));
    // Adding the first entry makes it the current one. Going back to -1 leaves the box blank until
    // the user picks something.
    Combo1->setCurrentIndex(-1);
    // Qt sends activated for each choice by the user, even of the entry already selected, so the
    // assistant can be opened repeatedly. A signal for a changed index would stay silent the
    // second time.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        if (index == 0) startmenue_zeigen();
    });

    // The worksheet lives inside the main window from the start, hidden until shown; its
    // "Starthilfe ..." opens the start menu over this window.
    arbeitsblatt = new Form73(nullptr, [this] { startmenue_zeigen(); });
    // The sub window becomes the parent of the worksheet. Both pointers are kept: the frame is
    // shown, hidden and activated, while the document functions work with the sheet inside it.
    arbeitsblattfenster = bereich->addSubWindow(arbeitsblatt);
    arbeitsblattfenster->setObjectName(QStringLiteral("Arbeitsblattfenster"));
    // Closing the worksheet hides it: it is loaded once and lives as long as the program.
    arbeitsblattfenster->setAttribute(Qt::WA_DeleteOnClose, false);
    // The hidden state also matters later: arbeitsblatt_zeigen refreshes the sheet only when it
    // finds the frame not visible.
    arbeitsblattfenster->hide();
    // The document's name is this window's caption; a new or opened document shows the worksheet.
    Anzeige.hauptfenster_titel = [this](const QString& titel) {
        setWindowTitle(titel.isEmpty() ? KALKULATION_PROGRAMMNAME : titel);
    };
    // Both Anzeige callbacks capture this window and must not outlive it, which is why the
    // destructor replaces them.
    Anzeige.arbeitsblatt_zeigen = [this] { arbeitsblatt_zeigen(); };
    // A document whose store was cancelled or failed keeps the program open; one the user
    // did not want stored is not asked for again as the worksheet closes.
    ende_erlaubt = [this] {
        if (!ungespeichertes_dokument_sichern(arbeitsblatt)) return false;
        // Reached only after the store question has passed. A refusal returns earlier and leaves
        // the document's state as it was.
        Dokument_gespeichert = -1;
        return true;
    };
    // The order counts: the geometry is stored while the window still has it, the listeners close
    // their databases, and only then is the event loop told to end.
    beim_beenden = [this] {
        if (Fenster_veraendert) geometrie_schreiben();
        // The client's data windows and databases close as at a change of client.
        emit benachrichtigung().mandant_gewechselt();
        QApplication::quit();
    };
    geometrie_lesen();
    aktualisieren();
    hauptfenster_aktualisieren();
    // From here on resize and move events mark the geometry for storing. Those that arrive during
    // construction are not counted.
    geladen_ = true;
}

MDIForm1::~MDIForm1() {
    // Only the window still registered clears the pointer and callbacks, so a newer window keeps
    // its own. The replacements do nothing, and a late call does not reach a destroyed window.
    if (Laufendes_Hauptfenster == this) {
        Laufendes_Hauptfenster = nullptr;
        Anzeige.hauptfenster_titel = [](const QString&) {};
        Anzeige.arbeitsblatt_zeigen = [] {};
    }
}

// Adds a menu item and files it under its path plus text, ampersands included. The path
// "&Projekt/Drucken" with the text "Druckereinrichtung" gives
// "&Projekt/Drucken/Druckereinrichtung". Paths must be unique, since a second item with the same
// path would replace the first in the lookup while both stay in the menu.
QAction* MDIForm1::punkt(QMenu* menue, const QString& pfad, const QString& text, std::function<void()> aktion) {
    QAction* a = menue->addAction(text);
    connect(a, &QAction::triggered, this, std::move(aktion));
    punkte_.insert(pfad + QLatin1Char('/') + text, a);
    return a;
}

// The key, not the visible text, is what knopf looks up: the button labelled "Speichern" is found
// as "Save". The key also becomes the action's object name.
QAction* MDIForm1::werkzeug(const QString& schluessel, const QString& text, std::function<void()> aktion) {
    QAction* a = Toolbar1->addAction(text);
    a->setObjectName(schluessel);
    a->setToolTip(text);
    connect(a, &QAction::triggered, this, std::move(aktion));
    knoepfe_.insert(schluessel, a);
    return a;
}

// The path has to be spelled exactly as punkt built it, with ampersands; an unknown path or key
// gives nullptr, which the caller must check.
QAction* MDIForm1::menuepunkt(const QString& pfad) const { return punkte_.value(pfad, nullptr); }
QAction* MDIForm1::knopf(const QString& schluessel) const { return knoepfe_.value(schluessel, nullptr); }

void MDIForm1::arbeitsblatt_zeigen() {
    // Refreshing happens only on the way from hidden to visible. A sheet already on screen keeps
    // its present state.
    if (!arbeitsblattfenster->isVisible()) arbeitsblatt->arbeitsblatt_auffrischen();
    arbeitsblattfenster->showMaximized();
    // Closing the sub window also closes the widget inside it, so the sheet needs its own show();
    // the frame alone would come back empty.
    arbeitsblatt->show();
    bereich->setActiveSubWindow(arbeitsblattfenster);
}

void MDIForm1::startmenue_zeigen() {
    // An existing dialog is reused with its last choice, so the steps in its constructor do not
    // run again. The QPointer turns null by itself if the dialog is deleted, and then a new one is
    // made.
    if (!startmenue_) startmenue_ = new form80a(this);
    startmenue_->show();
    startmenue_->raise();
}

// Worksheet and main window are each checked for null, so this may be called before either exists.
void hauptfenster_aktualisieren() {
    if (Form73* blatt = arbeitsblatt()) {
        blatt->setWindowTitle(QStringLiteral("Quotarix "));  // the program keeps no year of its own
        blatt->dokumentart_zeigen();
        blatt->dateiliste_zeigen();
    }
    if (MDIForm1* h = kalkulationshauptfenster()) h->aktualisieren();
}

// Positions and sizes are stored in twips (1440 to the inch) and limited while reading: a stored
// width of 900 becomes 1500, and a left edge of -240 becomes 0. Missing entries fall back to 9600
// by 7000 at the top left corner.
void MDIForm1::geometrie_lesen() {
    const auto zahl = [](const QString& schluessel, int vorgabe) {
        return static_cast<int>(
            ini_zahl_lesen(QStringLiteral("Fenster"), schluessel, zahl_text(vorgabe), HAUPTFENSTERDATEI));
    };
    const int breite = std::max(1500, zahl(QStringLiteral("Kalk_Hauptmenue_Width"), 9600));
    const int hoehe = std::max(1500, zahl(QStringLiteral("Kalk_Hauptmenue_Height"), 7000));
    const int oben = std::max(0, zahl(QStringLiteral("Kalk_Hauptmenue_Top"), 0));
    const int links = std::max(0, zahl(QStringLiteral("Kalk_Hauptmenue_Left"), 0));
    setGeometry(pixel_aus_twips(links), pixel_aus_twips(oben), pixel_aus_twips(breite), pixel_aus_twips(hoehe));
    // 2 means maximized and 1 minimized; any other value leaves the window normal. The state
    // follows the geometry, so the normal size is set beforehand.
    const int zustand = zahl(QStringLiteral("Kalk_Hauptmenue_WindowState"), 0);
    if (zustand == 2)
        setWindowState(Qt::WindowMaximized);
    else if (zustand == 1)
        setWindowState(Qt::WindowMinimized);
}

void MDIForm1::geometrie_schreiben() {
    const auto schreiben = [](const QString& schluessel, int wert) {
        ini_schreiben(QStringLiteral("Fenster"), schluessel, zahl_text(wert), HAUPTFENSTERDATEI);
    };
    // Maximized is tested first, so a window minimized out of the maximized state is stored as 2
    // and opens maximized next time.
    const int zustand = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // Size and place are written only for a normal window. A maximized one stores just its state,
    // and the last normal size stays in the file.
    if (zustand == 0) {
        schreiben(QStringLiteral("Kalk_Hauptmenue_Width"), twips_aus_pixel(width()));
        schreiben(QStringLiteral("Kalk_Hauptmenue_Height"), twips_aus_pixel(height()));
        // The place of the window's own area, where geometrie_lesen puts it again.
        schreiben(QStringLiteral("Kalk_Hauptmenue_Top"), twips_aus_pixel(geometry().y()));
        schreiben(QStringLiteral("Kalk_Hauptmenue_Left"), twips_aus_pixel(geometry().x()));
    }
    schreiben(QStringLiteral("Kalk_Hauptmenue_WindowState"), zustand);
}

void MDIForm1::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    if (geladen_) Fenster_veraendert = true;
}

void MDIForm1::moveEvent(QMoveEvent* ereignis) {
    QMainWindow::moveEvent(ereignis);
    if (geladen_) Fenster_veraendert = true;
}

}  // namespace kalkulationsprogramm
