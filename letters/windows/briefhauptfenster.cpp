/*
 * Builds the letter program's main window and runs the program's start, its change of client and
 * its closing. Menu and toolbar entries call the letter commands directly, while the other modules
 * reach the window through hooks: titel_setzen in Briefanzeige_aktuell and the functions that
 * hostmodul_bilden puts together. Start and change of client meet in programm_neu_beginnen, which
 * empties the letter before the client is chosen and reads the layout afterwards. Letter, client
 * and settings are global state, so the order of these calls matters.
 */
#include "letters/windows/brieffenster.h"
#include "letters/windows/briefprogramm.h"
#include "letters/windows/briefstartmenue.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/stammdaten.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "letters/briefdruck.h"
#include "letters/brieflayout.h"
#include "platform/hilfe.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

namespace briefprogramm {

namespace {

// The one main window, set by the constructor. The QPointer turns null when the window is
// destroyed, which is why the hooks below test it before each use.
QPointer<Briefhauptfenster> Hauptfenster;

// Makes captions comparable without their accelerator: "&Ende " becomes "Ende".
QString menuetext(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

}  // namespace

Briefhauptfenster* briefhauptfenster() { return Hauptfenster.data(); }

// Puts together toolbar, help line, worksheet area, status bar and menu. The worksheet itself is
// not made here but on the first call of arbeitsblatt().
Briefhauptfenster::Briefhauptfenster(QWidget* eltern) : QMainWindow(eltern) {
    Hauptfenster = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("SCRV NT"));
    bereich = new QMdiArea(this);
    bereich->setObjectName(QStringLiteral("bereich"));
    bereich->setBackground(QColor(128, 128, 128));

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    auto knopf = [this](const QString& text, std::function<void()> aktion) {
        QAction* a = Toolbar1->addAction(text);
        a->setObjectName(text);
        // An entry with an empty function is added but does nothing when clicked. The function is
        // captured by value because the click comes long after this constructor has returned.
        if (aktion) connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    };
    knopf(QStringLiteral("Neu"), [] { briefprogramm::neuer_mandant_beginnen(-1); });
    knopf(QStringLiteral("Öffnen"), [this] { brief_oeffnen(arbeitsblatt()); });
    knopf(QStringLiteral("Speichern"), [this] { brief_sichern(arbeitsblatt()); });
    knopf(QStringLiteral("Drucken"), [this] { briefdruck_starten(arbeitsblatt()); });
    knopf(QStringLiteral("Kontaxa"), [] {
        try {
            // A Laufzeitfehler is caught here and shown with its number, because an exception must
            // not travel out of a slot through Qt's event loop.
            adressbuch_anzeigen(0, -1);
        } catch (const Laufzeitfehler& f) {
            meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + f.text, MB_OK,
                           QStringLiteral("Fehler !") + zahl_text(f.nummer));
        }
    });
    // The letter's text has no character formats: bold and underline are not offered.
    knopf(QStringLiteral("Fettschrift"), [] { funktion_fehlt_anzeigen(); });
    knopf(QStringLiteral("Unterstreichen"), [] { funktion_fehlt_anzeigen(); });
    knopf(QStringLiteral("Hilfe"), [] { hilfe_zeigen(1110); });

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    Picture1 = new QWidget(mitte);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(25);
    auto* hilfe = new QHBoxLayout(Picture1);
    hilfe->setContentsMargins(4, 0, 4, 0);
    Label3 = new QLabel(QStringLiteral("dieser Menue-Punkt bedeutet:"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(QStringLiteral("Scrivano für Windows NT"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    hilfe->addWidget(Label3);
    hilfe->addWidget(Label1, 1);
    spalte->addWidget(Picture1);
    spalte->addWidget(bereich, 1);
    setCentralWidget(mitte);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    const char* tasten[] = {"FEST", "NUM", "EINFG", "ROLL"};
    for (int i = 0; i < 8; ++i) {
        // Eight labels: i = 0 to 3 carry the key names, 4 to 7 start empty. Only 6 and 7 get
        // stretch 1 and share the spare width; aktualisieren writes the client into 6, whose
        // object name is "Panel7".
        Panels[size_t(i)] = new QLabel(i < 4 ? QString::fromLatin1(tasten[i]) : QString(), StatusBar1);
        Panels[size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        StatusBar1->addWidget(Panels[size_t(i)], i >= 6 ? 1 : 0);
    }
    setStatusBar(StatusBar1);

    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    auto punkt = [this, datei](const QString& text, std::function<void()> aktion) {
        QAction* a = datei->addAction(text);
        if (aktion) connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    };
    punkt(QStringLiteral("Neu / Neuer Mandant"), [] {
        // With 0 the question about a new document is left out; a changed letter is still offered
        // for storing.
        briefprogramm::neuer_mandant_beginnen(0);
        briefprogramm::mandant_einstellungen_laden(0);
    });
    punkt(QStringLiteral("Verbano Standard neu"), [] { briefprogramm::neuer_mandant_beginnen(-1); });
    punkt(QStringLiteral("Verbano Deluxe neu"), [] { funktion_fehlt_anzeigen(); });
    punkt(QStringLiteral("Starthilfe ..."), [this] {
        auto* m = new Briefstartmenue(arbeitsblatt());
        // Nobody keeps the pointer, so the start menu has to delete itself when it is closed.
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->show();
    });
    punkt(QStringLiteral("Ende"), [this] { close(); });

    // The key has to match the one closeEvent stores under, or the window would not find its last
    // geometry again.
    fenstergeometrie_anwenden(this, QStringLiteral("Kalk_Hauptmenue"));
    Briefanzeige_aktuell.titel_setzen = [](const QString& titel) {
        if (Hauptfenster) Hauptfenster->setWindowTitle(titel);
    };
}

// The title hook is global and outlives the window. It is replaced by a function that does
// nothing, so that it stays callable without a window.
Briefhauptfenster::~Briefhauptfenster() { Briefanzeige_aktuell.titel_setzen = [](const QString&) {}; }

// Menu entries are searched before toolbar buttons, so a caption present in both yields the
// menu's. Menu captions are compared without "&", button captions as they stand; nullptr when
// neither matches.
QAction* Briefhauptfenster::eintrag(const QString& text) const {
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (menuetext(a->text()) == text) return a;
    for (QAction* a : Toolbar1->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Returns the worksheet, making it on the first call, and shows it each time. The subwindow takes
// the worksheet as its child and is deleted on closing, so the worksheet goes with it.
Form473* Briefhauptfenster::arbeitsblatt() {
    if (!blatt_) {
        blatt_ = new Form473;
        QMdiSubWindow* fenster = bereich->addSubWindow(blatt_, Qt::FramelessWindowHint);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->showMaximized();
    }
    blatt_->show();
    return blatt_;
}

void Briefhauptfenster::aktualisieren() {
    Panels[6]->setText(Mandantenkontext.Mandant);
    Picture1->setVisible(Kleine_Hilfe == -1);
}

// Two questions come in order, whether to end and then whether to store. Geometry is saved and the
// data windows are unloaded only after both have passed, so an ignored close changes nothing
// there.
void Briefhauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich den Scrivano beenden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Ende ?")) != ANTWORT_JA) {
        ereignis->ignore();
        return;
    }
    // A letter whose store was cancelled or failed keeps the program open.
    if (!brief_speicherfrage(this, true)) {
        ereignis->ignore();
        return;
    }
    // After the answer No the letter still counts as changed (0). With -1 a further
    // brief_speicherfrage on the way out returns at once instead of asking again.
    Briefdokument.Dokument_gespeichert = -1;
    fenstergeometrie_sichern(this, QStringLiteral("Kalk_Hauptmenue"));
    if (blatt_) fensterlage_sichern(blatt_, QStringLiteral("Brief"));
    hostmodul().datenfenster_entladen();
    ereignis->accept();
}

// ---------------------------------------------------------------------------------------
// The program

Hostmodul hostmodul_bilden() {
    // Starts from the companion programs' common set; the assignments below replace single hooks,
    // and those not assigned keep the common behaviour.
    Hostmodul h = begleitmodul_hostmodul(Begleitprogramm::Briefe);
    // The address book's unloading comes on top of the project window's.
    h.datenfenster_entladen = projektfenster_entladen;
    adressen::adressbuch_einrichten(h);
    h.hauptfenster_aktualisieren = [] {
        if (Hauptfenster) Hauptfenster->aktualisieren();
    };
    // Closes the dialogs other than the caller's own: n = 58 spares Form330 and closes Form94 and
    // Form87a, while a number that matches none closes all three.
    h.andere_fenster_schliessen = [](int16_t n) {
        QStringList namen;
        if (n != 58) namen << QStringLiteral("Form330");
        if (n != 94) namen << QStringLiteral("Form94");
        if (n != 87) namen << QStringLiteral("Form87a");
        begleitfenster_schliessen(namen);
    };
    // Tested only while the set is built: if mandant_waehlen is empty then, the common client
    // choice stays in place.
    if (mandant_waehlen) h.mandant_auswaehlen = [](int16_t) { mandant_waehlen(); };
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK, Programmname);
        // The caller expects an account, so "?" is handed back after the message.
        return QStringLiteral("?");
    };
    h.geheimeinstellungen_oeffnen = [] {
        meldung_zeigen(QStringLiteral("Leider in diesem Modul nicht verfügbar !"), MB_OK + MB_INFORMATION,
                       QStringLiteral("Sorry"));
    };
    // The calculation settings the letter program shares (Kalk_Info among them) are stored
    // with all settings.
    h.programm_einstellungen_schreiben = kalkeinstellungen_speichern;
    h.programm_dateien_laden = [](int16_t meldung) {
        bankliste_lesen(Banken_Pfad, Dateinamen.Banken, meldung);
        // The defaults first: a missing KOORD.STA leaves every line at its default place.
        briefkopf_positionen_vorgeben();
        briefkopf_positionen_lesen(briefkopf_ordner(), KOORD_BASISNAME, meldung);
    };
    return h;
}

void mandant_einstellungen_laden(int16_t meldung) {
    einstellungen_laden(meldung);
}

void programm_neu_beginnen() {
    warten_beginnen();
    brief_neu_beginnen();
    // Set after brief_neu_beginnen has reset the letter. starten reads the mark as well: while it
    // is -1, a context line is not taken up.
    Briefdokument.Neubeginn = -1;
    hostmodul().mandant_auswaehlen(0);
    brieflayout_lesen();
    if (Hauptfenster) Hauptfenster->arbeitsblatt();
    warten_beenden();
}

// Both questions can end the call before anything is changed. With frage 0 and a letter already
// stored, neither appears and the new letter begins at once.
void neuer_mandant_beginnen(int16_t frage) {
    if (frage == -1 && meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"),
                                      MB_JANEIN + MB_FRAGE, QStringLiteral("Scrivano")) != ANTWORT_JA)
        return;
    // The letter of the former client is offered for storing; Cancel keeps it.
    if (!brief_speicherfrage(Hauptfenster ? static_cast<QObject*>(Hauptfenster->arbeitsblatt()) : nullptr, true)) return;
    programm_neu_beginnen();
}

// Defaults and lists come first, then the window, then the client, then the settings. The window
// must exist before programm_neu_beginnen, which would otherwise skip showing the worksheet.
Briefhauptfenster* starten(const QString& kontextzeile) {
    projektwahl_einrichten();
    Bildschirmmitte = bildschirmmitte_ermitteln();
    dlltest_lesen();
    warten_beginnen();
    dateinamen_vorbelegen();
    oberflaeche_lesen();
    DruckLayout.Rand_links = 1;
    DruckLayout.Rand_rechts = 1;
    DruckLayout.Rand_unten = 6;
    DruckLayout.Rand_oben = 1;
    BS_Mitte = -1;
    mandantenliste_lesen();
    monatsnamen_vorbelegen();
    jahresliste_fuellen();
    dateifilter_vorbelegen();
    MWST_1 = 19;
    MWST_2 = 7;
    oberflaeche_lesen();
    auto* haupt = new Briefhauptfenster;
    // The window deletes itself after an accepted close, so the caller must not delete the
    // returned pointer or use it after that.
    haupt->setAttribute(Qt::WA_DeleteOnClose);
    druckfenster_einrichten(haupt->bereich);
    QString zeile = kontextzeile;
    // The client is taken from the context line only if the line is not empty, no new beginning is
    // marked and mandantenkontext_setzen succeeds. Otherwise a new letter starts with the client
    // choice.
    if (!zeile.isEmpty() && Briefdokument.Neubeginn != -1 && mandantenkontext_setzen(zeile, -1)) {
        brieflayout_lesen();
    } else {
        programm_neu_beginnen();
    }
    // Stands after both branches because the settings belong to the client that has been set by
    // then.
    mandant_einstellungen_laden(0);
    if (SOUND_BEGINN == -1) klang_abspielen(SOUND_FILE_BEGINN);
    // The constructor leaves the client panel empty; this fills it and shows or hides the help
    // line according to Kleine_Hilfe.
    hostmodul().hauptfenster_aktualisieren();
    haupt->show();
    // Needed for the context line branch, which has not made a worksheet yet; after
    // programm_neu_beginnen it only shows the existing one.
    haupt->arbeitsblatt();
    warten_beenden();
    return haupt;
}

}  // namespace briefprogramm
