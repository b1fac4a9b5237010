/*
 * Builds the bookkeeping main window: a menu tree, a toolbar, a help line with two combo boxes, a
 * status bar and the area for the inner windows. Menu entries are stored under their names with a
 * function, and the toolbar buttons and the start entry of Combo1 run that function through
 * ausloesen, so a rights check written into an entry holds on those roads too. Entries lead to
 * windows by name, to companion programs with the client's context line, or to help pages. The
 * global aktiv is shared by both combo handlers, which stay silent until the window has been
 * activated once. Closing runs through beenden_fragen, which asks, stores the geometry and closes
 * the book files.
 */
#include "programs/ZELVO_NT/MDIForm1.h"

#include "accounts/jahresdienste.h"
#include "accounts/kontoauswahl.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "books/rechnungsimport.h"
#include "planning/terminpruefung.h"
#include "payments/dta_lauf.h"
#include "payments/ueberweisungsdruck.h"
#include "payments/windows/Form86.h"
#include "programs/ZELVO_NT/programmablauf.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace buchhaltungsprogramm {

namespace {

// One row links the text a menu entry carries to the name of the program file that is really
// started. Several texts may name the same file, as the two rows for SERVI_NT do.
struct Programmzuordnung {
    // Compared without regard to case after the caller's text has been trimmed, so it must be
    // entered here without blanks at its ends.
    const char* text;
    const char* datei;
};
// The program-file texts of the menu and the refresh, and the deliverables they name.
constexpr Programmzuordnung PROGRAMMDATEIEN[] = {
    {"Nexaro_NT.EXE", "NEXAR_NT"},   {"Itemora_NT.EXE", "ITEMO_NT"}, {"SCRIV_NT.EXE", "SCRIV_NT"},
    {"QUOTRIX_NT.EXE", "QUOTR_NT"},  {"Serv-Tas.EXE", "SERVI_NT"},   {"ServTAS_NT.EXE", "SERVI_NT"},
    {"Taskvero_NT.EXE", "TASKV_NT"},
};

}  // namespace

// Turns a menu text into a program file name by a linear search; the first match wins.
// "Serv-Tas.EXE " with its trailing blank is trimmed, matches the fifth row and gives "SERVI_NT".
QString begleitprogramm_datei(const QString& programmtext) {
    const QString t = programmtext.trimmed();
    for (const auto& z : PROGRAMMDATEIEN)
        if (t.compare(QLatin1String(z.text), Qt::CaseInsensitive) == 0) return QLatin1String(z.datei);
    // An unknown text gives an empty name, which begleitprogramm_starten reports as an error
    // instead of starting something.
    return {};
}

// Common road from a menu entry to a window. A recht of 0 means that no right is asked; with a
// higher number a missing right ends the call before ModalerDialog is touched. For modal windows
// the global is -1 just for the time of the fenster_zeigen call.
void menuefenster_zeigen(const QString& fenster, int recht, bool modal) {
    if (recht > 0 && !recht_vorhanden(recht)) return;
    if (modal) ModalerDialog = -1;
    fenster_zeigen(fenster);
    if (modal) ModalerDialog = 0;
}

// The order of the steps matters: the help line must exist before its widget Picture1 goes into
// the layout, and labels and panels must exist before the access functions that write to them are
// handed out. The refresh comes last because it works on the finished window.
MDIForm1::MDIForm1(QWidget* eltern) : QMainWindow(eltern) {
    setObjectName(QStringLiteral("MDIForm1"));
    // Load: the splash window goes, the caption, the geometry.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ZELVO_Titelbild")) w->close();
    setWindowTitle(QStringLiteral("ZELVO NT"));
    bereich = new QMdiArea(this);
    bereich->setObjectName(QStringLiteral("MDIBereich"));
    // The central widget stacks the help line above the inner window area, without margins or gaps
    // between them.
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    setCentralWidget(mitte);

    Zeit2 = new QTimer(this);
    Zeit2->setObjectName(QStringLiteral("Zeit2"));
    Zeit2->setInterval(6000);
    // Checks the appointments every six seconds. An exception must not leave a function called by
    // Qt's event loop, so a failed check is dropped and the next tick tries again.
    connect(Zeit2, &QTimer::timeout, this, [] {
        try {
            termine_pruefen();
        } catch (...) {
        }
    });

    menues_anlegen();
    werkzeugleiste_anlegen();
    hilfezeile_anlegen();
    // Picture1 is created in hilfezeile_anlegen; before that call there is no widget to add here.
    spalte->addWidget(Picture1);
    // The stretch of 1 gives the spare height to the inner window area, while the help line keeps
    // its natural height.
    spalte->addWidget(bereich, 1);
    statusleiste_anlegen();

    // Default size and position are set first, so that geometry kept under "Hauptmenue" can
    // replace them. beenden_fragen stores under the same key, and both places must use the same
    // name.
    resize(pixel_aus_twips(9600), pixel_aus_twips(7000));
    move(0, 0);
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Hauptmenue"));
    // As long as aktiv is 0, combo1_klick and combo2_klick return at once. The first activation of
    // the window sets it to -1 in event().
    aktiv = 0;
    // combo1_klick goes by the index: 0 is the start assistant, 1 the help page. A new entry or
    // another order needs a change there as well.
    Combo1->addItem(QStringLiteral("Start-Assistent"));
    Combo1->addItem(QStringLiteral("Wie beginne ich ?"));
    Combo1->setCurrentIndex(0);
    // Cleared after the set-up; resizeEvent sets it to 1, and beenden_fragen stores the geometry
    // when it finds that value.
    veraendert = 0;
    Zeit2->start();

    // Gives code outside this class a way to write to the status panel and the help line without
    // knowing the window. The functions hold this pointer, so they must not outlive the window;
    // the destructor takes them back.
    Hauptfensterzugang zugang;
    // Painted at once: a store that waits for another program's lock keeps the program from
    // painting until it ends, and its note must show meanwhile.
    zugang.statustext_setzen = [this](const QString& t) {
        Panels[7]->setText(t);
        Panels[7]->repaint();
    };
    zugang.hilfetext_setzen = [this](const QString& t) { Label1->setText(t); };
    // Shows or hides the caption and the explanation together, so neither stands alone. The two
    // combo boxes in the same line stay as they are.
    zugang.hilfezeile_zeigen = [this](bool sichtbar) {
        Label1->setVisible(sichtbar);
        Label3->setVisible(sichtbar);
    };
    hauptfensterzugang_setzen(std::move(zugang));
    hauptfenster_aktualisieren(*this);
}

// Replaces the access functions by an empty set, because the installed ones point to this window
// and would write to destroyed labels.
MDIForm1::~MDIForm1() { hauptfensterzugang_setzen(Hauptfensterzugang{}); }

// An unknown name gives a null pointer. ausblenden uses the result without a check, so it must be
// called after the entry has been created and with exactly the same name.
QAction* MDIForm1::eintrag(const QString& name) const { return eintraege_.value(name, nullptr); }
// Looks up by the key of the toolbar table, not by the tooltip: the button with the tip "Offene
// Posten: Kreditoren" is found under "OPK".
QAction* MDIForm1::knopf(const QString& schluessel) const { return knoepfe_.value(schluessel, nullptr); }

// Runs the function stored for a menu entry. Unknown names, submenus (they have an entry but no
// function) and empty functions are passed over silently. The visible or enabled state of the
// entry is not asked here, so conditions for running belong inside the function itself.
void MDIForm1::ausloesen(const QString& name) {
    const auto a = aktionen_.find(name);
    if (a != aktionen_.end() && *a) (*a)();
}

// Panels are counted from 1 to 8 for callers and from 0 to 7 in the array: panel(8) reads
// Panels[7], the status text. Numbers outside the range give an empty text.
QString MDIForm1::panel(int nummer) const {
    if (nummer < 1 || nummer > 8) return {};
    return Panels[nummer - 1]->text();
}

// Without a parent the menu goes into the menu bar, otherwise it becomes a submenu. Its action is
// registered like a normal entry, so a whole submenu can be hidden by its name.
QMenu* MDIForm1::menue(QMenu* eltern, const QString& name, const QString& text) {
    QMenu* m = eltern ? eltern->addMenu(text) : menuBar()->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    eintraege_.insert(name, m->menuAction());
    return m;
}

// Creates an entry and registers both its action and its function under the name. Names must be
// unique over the whole menu tree: a second entry with the same name would replace the first one
// in both tables, and the toolbar would then run the later one.
QAction* MDIForm1::punkt(QMenu* eltern, const QString& name, const QString& text, std::function<void()> aktion,
                         const QString& kurz) {
    QAction* a = eltern->addAction(text);
    a->setObjectName(name);
    if (!kurz.isEmpty()) a->setShortcut(QKeySequence(kurz));
    eintraege_.insert(name, a);
    aktionen_.insert(name, aktion);
    // The click is bound to the name and not to the function, so menu and toolbar meet in
    // ausloesen and run the same stored function.
    connect(a, &QAction::triggered, this, [this, name] { ausloesen(name); });
    return a;
}

// Short form for entries that do nothing but open a window, with right, window name and modal mark
// fixed at creation. The action is returned so that a caller can go on with it, for example to
// disable it.
QAction* MDIForm1::fensterpunkt(QMenu* eltern, const QString& name, const QString& text, int recht,
                                const QString& fenster, bool modal, const QString& kurz) {
    return punkt(
        eltern, name, text, [fenster, recht, modal] { menuefenster_zeigen(fenster, recht, modal); }, kurz);
}

// Builds the menus from left to right in the order in which the user sees them. The names given
// here are also the targets of the toolbar table and of combo1_klick, so renaming an entry means
// changing those places too.
void MDIForm1::menues_anlegen() {
    // Hides an entry that has already been created; with sperren it is disabled as well. The entry
    // stays registered, so lookups by name still find it.
    auto ausblenden = [this](const QString& name, bool sperren) {
        eintrag(name)->setVisible(false);
        if (sperren) eintrag(name)->setEnabled(false);
    };
    // Both 1 and -1 count as an open year. Other tests of JahrOffen in this menu are different:
    // saving accepts 1 alone, and the opening balance is refused for any value but 0.
    auto jahr_vorhanden = [] { return JahrOffen == 1 || JahrOffen == -1; };

    // Projekt
    QMenu* projekt = menue(nullptr, QStringLiteral("hm_projekt"), QStringLiteral("&Projekt"));
    // The second button is the default, so pressing Enter by mistake does not restart the program.
    punkt(
        projekt, QStringLiteral("p_neu"), QStringLiteral("&Neu"),
        [] {
            if (meldung_zeigen(QStringLiteral("Programm neu beginnen, um ein neues Jahr zu starten ?"),
                               MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD,
                               QStringLiteral("Programm beginnen")) == ANTWORT_JA)
                programm_neu_starten();
        },
        QStringLiteral("Ctrl+N"));
    punkt(
        projekt, QStringLiteral("p_laden"), QStringLiteral("&Laden"),
        [jahr_vorhanden] {
            // The question is asked just when a year is open. Without one the first condition is
            // false, the message is skipped and the client selection opens directly.
            if (jahr_vorhanden() && meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Jahr laden ?"),
                                                   MB_JANEIN + MB_FRAGE, QStringLiteral("Laden")) != ANTWORT_JA)
                return;
            buchhaltung_mandant_auswaehlen();
        },
        QStringLiteral("Ctrl+L"));
    QMenu* schnitt = menue(projekt, QStringLiteral("projekt_schnittstellen"), QStringLiteral("Schnittstellen ..."));
    punkt(schnitt, QStringLiteral("projekt_übernahme_quotrix"), QStringLiteral("Übernahme aus Quotarix"),
          [jahr_vorhanden] {
              // Posting the handed-over invoices needs an open year and the right to book.
              if (!jahr_vorhanden() || !recht_vorhanden(1)) return;
              rechnungsuebergabe_buchen();
          });
    punkt(projekt, QStringLiteral("p_dir"), QStringLiteral("D&isk-Verzeichnisse"), [this] {
        // The main window is the parent and thereby the owner; Qt::Window still keeps the form a
        // window of its own. The flag has to be set before show(), because Qt hides a widget whose
        // window flags change.
        auto* f = new grundlage::Form20(this);
        f->setWindowFlag(Qt::Window);
        f->show();
    });
    projekt->addSeparator();
    punkt(
        projekt, QStringLiteral("p_speichern"), QStringLiteral("&Speichern"),
        [] {
            // Saving needs JahrOffen to be exactly 1. A value of -1, which jahr_vorhanden accepts,
            // ends in the message below just like 0.
            if (JahrOffen == 1) {
                // The right is checked before the question, so a user without it is not asked to
                // confirm a save that would then be refused.
                if (!recht_vorhanden(1)) return;
                if (meldung_zeigen(QStringLiteral("Die Datei abspeichern ?"),
                                   MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD,
                                   QStringLiteral("Datei speichern")) == ANTWORT_JA) {
                    jahresdaten_speichern(0);
                }
            } else {
                meldung_zeigen(QStringLiteral("Warum wollen Sie speichern, wenn noch nichts vorhanden ist ?"),
                               MB_AUSRUF, QStringLiteral("Mitteilung"));
            }
        },
        QStringLiteral("Ctrl+S"));
    fensterpunkt(projekt, QStringLiteral("p_speichern_als"), QStringLiteral("speichern &als ..."), 1,
                 QStringLiteral("Form33"));
    // Entries with an empty function do nothing when triggered and are taken out of the menu by
    // the call to ausblenden that follows them.
    punkt(projekt, QStringLiteral("h_laptop"), QStringLiteral("Übertrag an Laptop"), [] {});
    ausblenden(QStringLiteral("h_laptop"), true);
    QMenu* sicherung = menue(projekt, QStringLiteral("h_datensicherung"), QStringLiteral("Datensicherung"));
    // Without an open year the click ends silently, before right 14 is asked.
    punkt(sicherung, QStringLiteral("h_datensicherung_sichern"), QStringLiteral("Sicherung"), [jahr_vorhanden] {
        if (jahr_vorhanden()) menuefenster_zeigen(QStringLiteral("Form46a"), 14, false);
    });
    punkt(sicherung, QStringLiteral("h_datensicherung_rücksichern"), QStringLiteral("Rücksichern"), [] {
        if (!recht_vorhanden(14)) return;
        meldung_zeigen(
            QStringLiteral("Achtung !\rDie Datensicherung kann auf Grund einer internen Verbesserung, derzeit "
                           "nicht durchgeführt werden, da der Datenumfang, diese Routine derzeit nicht "
                           "unterstützt. Wir arbeiten daran !"),
            MB_INFORMATION, QStringLiteral("Datensicherung"));
    });
    ausblenden(QStringLiteral("h_datensicherung_rücksichern"), false);
    QMenu* druck = menue(projekt, QStringLiteral("druck_menue"), QStringLiteral("&Drucken ..."));
    fensterpunkt(druck, QStringLiteral("p_drucken"), QStringLiteral("&Drucken"), 6, QStringLiteral("Form4a"), false,
                 QStringLiteral("Ctrl+D"));
    fensterpunkt(druck, QStringLiteral("d_briefkopf"), QStringLiteral("Briefkopf"), 5, QStringLiteral("Form106"));
    fensterpunkt(druck, QStringLiteral("p_einrichten"), QStringLiteral("Druckereinrichtung"), 5,
                 QStringLiteral("Form37"));
    projekt->addSeparator();
    // close() leads to closeEvent, so leaving by the menu passes the same questions as the
    // window's own close button.
    punkt(
        projekt, QStringLiteral("p_ende"), QStringLiteral("Ende"), [this] { close(); }, QStringLiteral("Ctrl+Q"));

    // Eingabe
    QMenu* eingabe = menue(nullptr, QStringLiteral("hm_eingabe"), QStringLiteral("&Eingabe"));
    fensterpunkt(eingabe, QStringLiteral("e_buchen"), QStringLiteral("Buchen"), 1, QStringLiteral("Form2"), false,
                 QStringLiteral("Ctrl+B"));
    punkt(eingabe, QStringLiteral("e_splitting"), QStringLiteral("Splittings-Buchen"), [] {});
    ausblenden(QStringLiteral("e_splitting"), false);
    fensterpunkt(eingabe, QStringLiteral("e_stamm"), QStringLiteral("Firmen-Stammdaten"), 15, QStringLiteral("Form41"));
    punkt(eingabe, QStringLiteral("e_skonto"), QStringLiteral("Skonto"), [] {});
    ausblenden(QStringLiteral("e_skonto"), false);
    punkt(eingabe, QStringLiteral("e_kontenarten"), QStringLiteral("Kontenarten bestimmen"), [] {});
    ausblenden(QStringLiteral("e_kontenarten"), false);
    fensterpunkt(eingabe, QStringLiteral("e_bilanz"), QStringLiteral("Bilanzgliederung"), 17, QStringLiteral("form64"));
    fensterpunkt(eingabe, QStringLiteral("b_vorbuchen"), QStringLiteral("Vorbuchungen"), 8, QStringLiteral("Form28"));
    fensterpunkt(eingabe, QStringLiteral("e_dauer"), QStringLiteral("Dauerbuchungen"), 8, QStringLiteral("Form67"));
    QMenu* ueberweisung = menue(eingabe, QStringLiteral("überweisung"), QStringLiteral("Überweisungen"));
    fensterpunkt(ueberweisung, QStringLiteral("e_überweisung"), QStringLiteral("bearbeiten"), 22,
                 QStringLiteral("Form86"));
    QMenu* uedruck = menue(ueberweisung, QStringLiteral("überweisung_drucken"), QStringLiteral("drucken ..."));
    fensterpunkt(uedruck, QStringLiteral("überweisung_einrichten"), QStringLiteral("Druckereinrichtung ÜW"), 22,
                 QStringLiteral("Form81b"));
    punkt(uedruck, QStringLiteral("überweisung_drucken2"), QStringLiteral("ausdrucken"), [this] {
        // The right is checked first, so that a user without it does not lose the open entry
        // window to a print run that never begins.
        if (!recht_vorhanden(22)) return;
        // The entry window closes first, with its question whether to store the list.
        if (zahlungen::Form86* eingabe = zahlungen::Form86::offen()) eingabe->close();
        ueberweisungen_ausdrucken(this);
    });
    punkt(ueberweisung, QStringLiteral("überweisung_sichern"), QStringLiteral("sichern (DTA)"), [this] {
        if (recht_vorhanden(22)) dta_datei_schreiben(this);
    });
    fensterpunkt(ueberweisung, QStringLiteral("überweisung_datenbank"), QStringLiteral("Datenbank"), 22,
                 QStringLiteral("Form111"));
    QMenu* ust = menue(eingabe, QStringLiteral("ust"), QStringLiteral("Umsatzsteuer"));
    fensterpunkt(ust, QStringLiteral("e_steuer"), QStringLiteral("Steuersätze"), 16, QStringLiteral("Form9"));
    // The entry stays visible but greyed out: fensterpunkt returns the action and it is disabled
    // at once. The two disabled entries under "KuL" are made the same way.
    fensterpunkt(ust, QStringLiteral("eing_umsatzsteuer_voranmeldung"), QStringLiteral("Umsatzsteuervoranmeldung"), 0,
                 QStringLiteral("Form119"))
        ->setEnabled(false);
    fensterpunkt(ust, QStringLiteral("eing_umsatzsteuer"), QStringLiteral("Umsatzsteuererklärung"), 16,
                 QStringLiteral("Form97"));
    QMenu* export_ = menue(eingabe, QStringLiteral("e_export"), QStringLiteral("Export-Dateien"));
    fensterpunkt(export_, QStringLiteral("e_plan_erstellen"), QStringLiteral("Kontenplan erstellen"), 18,
                 QStringLiteral("Form75"));
    fensterpunkt(export_, QStringLiteral("e_bilanz_erstellen"), QStringLiteral("Bilanzgliederung erstellen"), 18,
                 QStringLiteral("form64a"));
    punkt(eingabe, QStringLiteral("e_zugriff"), QStringLiteral("Zugriffscode ändern"), [] {
        if (recht_vorhanden(9)) menuefenster_zeigen(QStringLiteral("zugriffscode_aendern"), 9, false);
    });

    // Datei
    QMenu* datei = menue(nullptr, QStringLiteral("hm_datei"), QStringLiteral("&Datei"));
    QMenu* plan = menue(datei, QStringLiteral("d_kontenplan"), QStringLiteral("Kontenplan"));
    fensterpunkt(plan, QStringLiteral("d_kontenplan_standard"), QStringLiteral("Standard Kontenplan"), 3,
                 QStringLiteral("Form7"), false, QStringLiteral("Ctrl+P"));
    fensterpunkt(plan, QStringLiteral("d_kontenplan_kurz"), QStringLiteral("Kurz-Kontenplan"), 3,
                 QStringLiteral("Form109"));
    // The account statement needs right 4 like every other guarded entry.
    fensterpunkt(datei, QStringLiteral("datei_auszug"), QStringLiteral("Konto&auszug"), 4, QStringLiteral("Form120"));
    fensterpunkt(datei, QStringLiteral("d_salden"), QStringLiteral("Saldenliste"), 2, QStringLiteral("Form22"), false,
                 QStringLiteral("Ctrl+U"));
    fensterpunkt(datei, QStringLiteral("d_journal"), QStringLiteral("Journal"), 8, QStringLiteral("Form18"), false,
                 QStringLiteral("Ctrl+J"));
    fensterpunkt(datei, QStringLiteral("d_kasse"), QStringLiteral("Kassenbuch"), 19, QStringLiteral("Form85"));
    QMenu* op = menue(datei, QStringLiteral("d_op"), QStringLiteral("Offene Posten"));
    fensterpunkt(op, QStringLiteral("d_op_k"), QStringLiteral("Kreditoren"), 8, QStringLiteral("Form60"));
    fensterpunkt(op, QStringLiteral("d_op_d"), QStringLiteral("Debitoren"), 8, QStringLiteral("Form59"));
    fensterpunkt(datei, QStringLiteral("d_adressen"), QStringLiteral("Adressen"), 21, QStringLiteral("Form330"), false,
                 QStringLiteral("Ctrl+A"));
    fensterpunkt(datei, QStringLiteral("d_infobank"), QStringLiteral("Info-Datenbank"), 21, QStringLiteral("Form131"));
    fensterpunkt(datei, QStringLiteral("h_termine"), QStringLiteral("Terminplanung"), 13, QStringLiteral("Form5"),
                 false, QStringLiteral("Ctrl+T"));

    // Optionen
    QMenu* optionen = menue(nullptr, QStringLiteral("hm_parameter"), QStringLiteral("&Optionen"));
    fensterpunkt(optionen, QStringLiteral("a_report"), QStringLiteral("Report"), 0, QStringLiteral("Form21"));
    // The last argument marks this window and the next two as modal, so ModalerDialog is -1 while
    // fenster_zeigen runs for them. The report entry above goes without the mark.
    fensterpunkt(optionen, QStringLiteral("a_einstellungen"), QStringLiteral("Datei-Pfade"), 5,
                 QStringLiteral("Form32"), true);
    fensterpunkt(optionen, QStringLiteral("a_einstellungen_allgemein"), QStringLiteral("Programmeinstellungen"), 5,
                 QStringLiteral("Form43"), true);
    fensterpunkt(optionen, QStringLiteral("opt_nummern"), QStringLiteral("Nummernkreis einstellen"), 5,
                 QStringLiteral("Form107"), true);

    // BWL
    QMenu* bwl = menue(nullptr, QStringLiteral("hm_statistik"), QStringLiteral("&BWL"));
    QMenu* grafik = menue(bwl, QStringLiteral("bwl_grafik"), QStringLiteral("Grafik"));
    fensterpunkt(grafik, QStringLiteral("s_graf"), QStringLiteral("Grafische Einzel-Darstellung"), 7,
                 QStringLiteral("Form8"));
    fensterpunkt(grafik, QStringLiteral("bwl_erlöse_vergleich"), QStringLiteral("Erlöse- und Aufwandsvergleich"), 7,
                 QStringLiteral("Form110"));
    fensterpunkt(bwl, QStringLiteral("s_monat"), QStringLiteral("Monatsabschluß"), 8, QStringLiteral("Form6"), false,
                 QStringLiteral("Ctrl+M"));
    fensterpunkt(bwl, QStringLiteral("b_afa"), QStringLiteral("AFA-Liste"), 8, QStringLiteral("Form30"));
    fensterpunkt(bwl, QStringLiteral("b_budget"), QStringLiteral("Budget-Planung"), 8, QStringLiteral("Form29"));
    fensterpunkt(bwl, QStringLiteral("b_kennzahlen"), QStringLiteral("Bilanz-Kennzahlen"), 8, QStringLiteral("Form49"),
                 false, QStringLiteral("Ctrl+K"));
    fensterpunkt(bwl, QStringLiteral("bwl_einkommen"), QStringLiteral("Einkommenssteuer"), 0, QStringLiteral("Form83"));
    fensterpunkt(bwl, QStringLiteral("d_kontokorrent"), QStringLiteral("Kontokorrent"), 8, QStringLiteral("Form91"));
    punkt(bwl, QStringLiteral("d_aktien"), QStringLiteral("Aktienverwaltung"), [] {});
    ausblenden(QStringLiteral("d_aktien"), true);
    fensterpunkt(bwl, QStringLiteral("d_bausparen"), QStringLiteral("Bausparverträge"), 8, QStringLiteral("Form113"));
    fensterpunkt(bwl, QStringLiteral("d_freistell"), QStringLiteral("Freistellungsanträge"), 8,
                 QStringLiteral("Form89"));
    punkt(bwl, QStringLiteral("d_tabelle"), QStringLiteral("Tabellenkalkulation"), [] {});
    ausblenden(QStringLiteral("d_tabelle"), false);
    fensterpunkt(bwl, QStringLiteral("d_spar"), QStringLiteral("Sparverträge"), 8, QStringLiteral("Form114"));
    fensterpunkt(bwl, QStringLiteral("d_versicherungen"), QStringLiteral("Versicherungen"), 8,
                 QStringLiteral("Form90"));
    fensterpunkt(bwl, QStringLiteral("d_zeitschr"), QStringLiteral("Zeitschriften-Abo"), 8, QStringLiteral("Form88"));
    QMenu* kul = menue(bwl, QStringLiteral("KuL"), QStringLiteral("KuL"));
    fensterpunkt(kul, QStringLiteral("bwl_bab"), QStringLiteral("Betriebsabrechnungsbogen"), 8,
                 QStringLiteral("Form116"));
    fensterpunkt(kul, QStringLiteral("KuL_kostenstellen"), QStringLiteral("Kostenstellenrechnung"), 8,
                 QStringLiteral("Form118"))
        ->setEnabled(false);
    fensterpunkt(kul, QStringLiteral("KuL_kostenträger"), QStringLiteral("Kostenträgerrechnung"), 8,
                 QStringLiteral("Form117"))
        ->setEnabled(false);

    // Module (hidden in the design; no code shows it)
    QMenu* module = menue(nullptr, QStringLiteral("gv"), QStringLiteral("&Module"));
    // Makes an entry that starts another program instead of opening a window. The text given as
    // datei is not a file name yet; begleitprogramm_datei trims it and looks up the real one, so
    // every text used below needs a row in PROGRAMMDATEIEN.
    auto modul = [this, module](const QString& name, const QString& text, const QString& datei, int recht,
                                const QString& kurz = {}) {
        punkt(
            module, name, text, [this, datei, recht] { begleitprogramm_starten(datei, recht); }, kurz);
    };
    modul(QStringLiteral("gv_nexaro"), QStringLiteral("Kontaxa"), QStringLiteral("Nexaro_NT.EXE "), 23);
    modul(QStringLiteral("gv_waren"), QStringLiteral("Itemora"), QStringLiteral("Itemora_NT.EXE "), 23,
          QStringLiteral("Ctrl+W"));
    modul(QStringLiteral("gv_brief"), QStringLiteral("Scrivano"), QStringLiteral("SCRIV_NT.EXE "), 23);
    modul(QStringLiteral("gv_rechnung"), QStringLiteral("Quotarix"), QStringLiteral("QUOTRIX_NT.EXE "), 11,
          QStringLiteral("Ctrl+R"));
    // The 0 means that this program starts without a rights check, unlike its neighbours with 23
    // or 11.
    modul(QStringLiteral("gv_kunden"), QStringLiteral("Servitas"), QStringLiteral("Serv-Tas.EXE "), 0);
    modul(QStringLiteral("gv_auftrag"), QStringLiteral("Taskvero"), QStringLiteral("Taskvero_NT.EXE "), 23);
    QMenu* aktien = menue(module, QStringLiteral("modul_aktien"), QStringLiteral("Aktien"));
    punkt(aktien, QStringLiteral("modul_aktien_verwalten"), QStringLiteral("verwalten"),
          [] { funktion_fehlt_anzeigen(); });
    punkt(aktien, QStringLiteral("modul_aktien_grafik"), QStringLiteral("Grafik"), [] { funktion_fehlt_anzeigen(); });
    punkt(aktien, QStringLiteral("modul_aktien_geschäft"), QStringLiteral("Aktien-Geschäft"),
          [] { funktion_fehlt_anzeigen(); });
    ausblenden(QStringLiteral("modul_aktien"), false);
    // Hiding the menu's own action takes the whole menu from the bar. Its entries stay registered,
    // and the toolbar table still refers to "gv_auftrag" and "gv_rechnung".
    ausblenden(QStringLiteral("gv"), false);

    // Abschluss
    QMenu* abschluss = menue(nullptr, QStringLiteral("hm_abschluss"), QStringLiteral("A&bschluß"));
    fensterpunkt(abschluss, QStringLiteral("Abschluß_System_Konten"), QStringLiteral("Systemkonten"), 10,
                 QStringLiteral("Form115"));
    QMenu* ebk = menue(abschluss, QStringLiteral("b_ebk"), QStringLiteral("Eröffnungsbilanz"));
    // Answers whether books already exist and tells the user so in the same step. Any value of
    // JahrOffen other than 0 counts, -1 included.
    auto fibu_da = [] {
        if (JahrOffen == 0) return false;
        meldung_zeigen(QStringLiteral("Es existiert bereits eine FIBU !"), MB_AUSRUF, QStringLiteral("Mitteilung !"));
        return true;
    };
    // Both reach the posting of the opening balance: right 10 like the closing entries.
    punkt(ebk, QStringLiteral("b_ebk_aus_sbk"), QStringLiteral("EBK aus SBK"), [fibu_da] {
        // The order of the two conditions keeps the message about existing books from users
        // without right 10. The window is then opened with 0, as the right has just been checked.
        if (recht_vorhanden(10) && !fibu_da()) menuefenster_zeigen(QStringLiteral("Form69"), 0, false);
    });
    punkt(ebk, QStringLiteral("b_ebk_neu"), QStringLiteral("neues EBK"), [fibu_da] {
        // A new opening balance starts with the choice of a client; this is possible only while no
        // year is open.
        if (recht_vorhanden(10) && !fibu_da()) buchhaltung_mandant_auswaehlen();
    });
    QMenu* ja = menue(abschluss, QStringLiteral("b_ja"), QStringLiteral("Jahresabschluß "));
    punkt(
        ja, QStringLiteral("b_vorl_sbk"), QStringLiteral("Zwischenbilanz"),
        [] {
            if (!recht_vorhanden(10)) return;
            // Jahresstatus chooses the window: -1 opens Form16, the same one as the final closing
            // entry below, while 0 and 2 open Form57. With any other value the click has no
            // effect.
            if (Jahresstatus == -1)
                menuefenster_zeigen(QStringLiteral("Form16"), 10, false);
            else if (Jahresstatus == 0 || Jahresstatus == 2)
                menuefenster_zeigen(QStringLiteral("Form57"), 10, false);
        },
        QStringLiteral("Ctrl+Z"));
    fensterpunkt(ja, QStringLiteral("b_endg_sbk"), QStringLiteral("endgültige SBK"), 10, QStringLiteral("Form16"));
    punkt(ja, QStringLiteral("b_endg_lagebericht"), QStringLiteral("Lagebericht"), [] { editor_oeffnen(-1); });

    // Fenster
    QMenu* fenster = menue(nullptr, QStringLiteral("m_fenster"), QStringLiteral("&Fenster"));
    punkt(fenster, QStringLiteral("f_ueberlappen"), QStringLiteral("überlappend"),
          [this] { bereich->cascadeSubWindows(); });
    punkt(fenster, QStringLiteral("f_nebeneinander"), QStringLiteral("Nebeneinander"),
          [this] { bereich->tileSubWindows(); });
    punkt(fenster, QStringLiteral("f_untereinander"), QStringLiteral("Untereinander"),
          [this] { bereich->tileSubWindows(); });
    ausblenden(QStringLiteral("f_untereinander"), false);
    punkt(fenster, QStringLiteral("f_symbol"), QStringLiteral("als Symbol"), [] {});
    ausblenden(QStringLiteral("f_symbol"), false);

    // Hilfe
    QMenu* hilfe = menue(nullptr, QStringLiteral("hm_hilfe"), QStringLiteral(" &?"));
    punkt(
        hilfe, QStringLiteral("h_kurzanleitung"), QStringLiteral("Kurzanleitung"), [] { editor_oeffnen(0); },
        QStringLiteral("Ctrl+H"));
    fensterpunkt(hilfe, QStringLiteral("H_assi"), QStringLiteral("Assistent für EBK"), 0, QStringLiteral("form98b"));
    punkt(hilfe, QStringLiteral("H_start"), QStringLiteral("Starthilfe-Assistent"), [] { startassistent_zeigen(); });
    punkt(hilfe, QStringLiteral("H_Quick"), QStringLiteral("Quick-Menue"), [] {});
    ausblenden(QStringLiteral("H_Quick"), false);
    punkt(hilfe, QStringLiteral("Menu_Help_index"), QStringLiteral("I&ndex"), [] { hilfe_zeigen(41049); });
    punkt(hilfe, QStringLiteral("Menu_Help_inhalt"), QStringLiteral("Inhaltsverzeichnis"), [] { hilfe_zeigen(1110); });
    punkt(hilfe, QStringLiteral("Menu_Help_verwenden"), QStringLiteral("&Hilfe verwenden"), [] {});
    ausblenden(QStringLiteral("Menu_Help_verwenden"), false);
    // Opens the same help page as the second entry of Combo1; a change of the number belongs in
    // both places.
    punkt(hilfe, QStringLiteral("hi_beginn"), QStringLiteral("Wie beginne ich ?"), [] { hilfe_zeigen(1025); });
    hilfe->addSeparator();
    punkt(hilfe, QStringLiteral("Menu_HelpSelection(6)"), QStringLiteral("Info"), [this] {
        // Made like the directory form in the project menu: owned by the main window, but shown as
        // a window of its own.
        auto* f = new grundlage::Form19a(this);
        f->setWindowFlag(Qt::Window);
        f->show();
    });
}

// Builds the toolbar from a table, so a new button needs just one more row. The buttons have no
// logic of their own; they run menu entries by name, together with the rights checks and questions
// written there.
void MDIForm1::werkzeugleiste_anlegen() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // The null pointers decide what a row becomes. Without tipp it is a separator: a visible one
    // if schluessel is null too, a hidden one if schluessel is an empty text. With tipp but
    // without eintrag it is the help button.
    struct Knopf {
        const char* schluessel;
        const char* tipp;
        // Must equal the name in menues_anlegen letter by letter, umlauts included, as in
        // "e_überweisung". A name that is not found makes the button do nothing, without a
        // message.
        const char* eintrag;
    };
    const Knopf knoepfe[] = {
        {"Neu", "Neu", "p_neu"},
        {"Laden", "Laden", "p_laden"},
        {"Save", "Speichern", "p_speichern"},
        {"Drucken", "Drucken", "p_drucken"},
        {nullptr, nullptr, nullptr},
        {"Buchen", "Buchen", "e_buchen"},
        {"Überweisungen", "Überweisungen", "e_überweisung"},
        {nullptr, nullptr, nullptr},
        {"Kontenplan", "Kontenplan", "d_kontenplan_standard"},
        {"Saldenliste", "Saldenliste", "d_salden"},
        {"Journal", "Journal", "d_journal"},
        {"OPK", "Offene Posten: Kreditoren", "d_op_k"},
        {"OPD", "Offene Posten: Debitoren", "d_op_d"},
        {nullptr, nullptr, nullptr},
        {"Kontaxa", "Kontaxa", "d_adressen"},
        {"Notavo", "Notavo", "d_infobank"},
        {"Agendix", "Agendix", "h_termine"},
        {nullptr, nullptr, nullptr},
        {"Grafik", "Grafik", "s_graf"},
        {"Monatsabschluß", "Monatsabschluß", "s_monat"},
        {nullptr, nullptr, nullptr},
        {"AFA", "AFA-Liste", "b_afa"},
        {"Budget", "Budget", "b_budget"},
        {"", nullptr, nullptr},
        {"Taskvero", "Taskvero", "gv_auftrag"},
        {"Quotarix", "Quotarix", "gv_rechnung"},
        {nullptr, nullptr, nullptr},
        {"EBK", "Eröffnungsbilanz", "b_ebk_neu"},
        {"Zwischenbilanz", "Zwischenbilanz", "b_vorl_sbk"},
        {nullptr, nullptr, nullptr},
        {"Hilfe", "Hilfe", nullptr},
    };
    // The right button on the toolbar opens the short chart.
    Toolbar1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position is not needed, so the function takes no argument. Going through the menu
    // entry keeps its check of right 3.
    connect(Toolbar1, &QWidget::customContextMenuRequested, this,
            [this] { ausloesen(QStringLiteral("d_kontenplan_kurz")); });
    for (const Knopf& k : knoepfe) {
        // Separators must be handled before the lines below, which read schluessel and tipp as
        // texts.
        if (!k.tipp) {
            QAction* trenner = Toolbar1->addSeparator();
            // The separator before the two hidden program buttons is hidden as well.
            if (k.schluessel) trenner->setVisible(false);
            continue;
        }
        const QString schluessel = QString::fromUtf8(k.schluessel);
        QAction* a = Toolbar1->addAction(QString::fromUtf8(k.tipp));
        a->setObjectName(QStringLiteral("Toolbar1:") + schluessel);
        a->setToolTip(QString::fromUtf8(k.tipp));
        // The key is what knopf() searches for, so other code can reach a button without knowing
        // its caption.
        knoepfe_.insert(schluessel, a);
        const QString name = k.eintrag ? QString::fromUtf8(k.eintrag) : QString();
        // The name is copied into the function because the table and the loop variable are gone
        // when the click comes. An empty name stands for the help button.
        connect(a, &QAction::triggered, this, [this, name] {
            if (name.isEmpty())
                hilfe_zeigen(1000);
            else
                ausloesen(name);
        });
        // These two are hidden rather than left out, so knopf() still returns an action for them.
        if (schluessel == QLatin1String("Taskvero") || schluessel == QLatin1String("Quotarix")) a->setVisible(false);
    }
}

// Creates eight panels. Numbers 5 and 6 carry date and time, 7 the client and 8 the text set
// through the access functions; the first four keep their fixed captions here.
void MDIForm1::statusleiste_anlegen() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    const char* vorgaben[] = {"FEST", "NUM", "EINFG", "ROLL", "", "", "Mandant", ""};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QString::fromUtf8(vorgaben[i]), StatusBar1);
        // The object names count from 1 like panel(): Panels[0] is "Panel(1)".
        l->setObjectName(QStringLiteral("Panel(%1)").arg(i + 1));
        l->setFrameShape(QFrame::Panel);
        // Index 6, the client panel, is the one raised field among sunken ones.
        l->setFrameShadow(i == 6 ? QFrame::Raised : QFrame::Sunken);
        Panels[i] = l;
    }
    // Filled once by hand, because the clock's first tick comes a second later and the two fields
    // would be empty until then.
    Panels[4]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Panels[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    Panels[6]->setAlignment(Qt::AlignCenter);
    Panels[6]->setMinimumWidth(pixel_aus_twips(1931));
    Panels[7]->setMinimumWidth(pixel_aus_twips(3528));
    for (int i = 0; i < 7; ++i) StatusBar1->addWidget(Panels[i]);
    // The last panel takes the remaining width, which leaves room for longer status texts.
    StatusBar1->addWidget(Panels[7], 1);
    // Date and time run with the clock.
    auto* uhr = new QTimer(this);
    uhr->setObjectName(QStringLiteral("Uhr"));
    // The display shows minutes, but the tick comes every second, so a new minute, and at midnight
    // the new date, appears with about a second's delay at most.
    uhr->setInterval(1000);
    connect(uhr, &QTimer::timeout, this, [this] {
        Panels[4]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        Panels[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    });
    uhr->start();
}

// Creates the line above the window area. The constructor relies on Picture1, Combo1 and the two
// labels being set afterwards, so this has to run before the layout is filled.
void MDIForm1::hilfezeile_anlegen() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    grundlage::statuszeile_leeren_anbinden(Picture1);
    auto* zeile = new QHBoxLayout(Picture1);
    zeile->setContentsMargins(2, 2, 2, 2);
    Combo2 = new QComboBox(Picture1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo1 = new QComboBox(Picture1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label3 = new QLabel(QStringLiteral("dieser Menue-Punkt bedeutet:"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(QStringLiteral("Zelvora für Windows NT"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    zeile->addWidget(Combo2);
    zeile->addWidget(Combo1);
    zeile->addWidget(Label3);
    // The explanation gets the spare width; the combo boxes and the caption keep their own size.
    zeile->addWidget(Label1, 1);
    // The signal activated comes from a choice by the user, even when the same entry is picked
    // again. So the preselected first entry of Combo1 can be chosen, and filling the lists in code
    // starts nothing.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { combo1_klick(i); });
    connect(Combo2, &QComboBox::activated, this, [this] { combo2_klick(); });
}

// The start assistant is offered only while no year is open. The help page of entry 1 opens in
// both cases; with an open year the message appears first and the help follows it.
void MDIForm1::combo1_klick(int index) {
    if (aktiv != -1) return;
    if (JahrOffen != 0) {
        meldung_zeigen(QStringLiteral("Nur möglich, wenn kein Buchungsjahr existiert ..."));
    } else if (index == 0) {
        ausloesen(QStringLiteral("H_start"));
    }
    if (index == 1) hilfe_zeigen(1025);
}

// Opens a statement for the account picked in the list. The global selection must be complete
// before the window is shown, since the window is opened by name and gets no account handed over.
void MDIForm1::combo2_klick() {
    if (aktiv != -1) return;
    QString text = Combo2->currentText();
    // A text that does not pass the check leaves the previous selection untouched and opens
    // nothing. Kontoposition is read after this line, when an account has been found.
    if (!konto_pruefen(text)) return;
    // The account found is the one a new statement window shows.
    Kontoauswahl.Klasse = Kontoposition.Klasse;
    Kontoauswahl.Slot = Kontoposition.Slot;
    aktuelle_klasse = Kontoposition.Klasse;
    Auszugsart = 1;
    menuefenster_zeigen(QStringLiteral("Form17"), 4, false);
}

// Refills the account list with the combo handlers switched off and then restores the earlier
// state. An aktiv of -1 becomes true and returns as -1; a 0 stays 0, so a refill before the first
// activation does not switch the handlers on.
void MDIForm1::kontenliste_fuellen() {
    const bool war = aktiv;
    aktiv = 0;
    Combo2->clear();
    Combo2->addItems(kontenliste());
    aktiv = war ? -1 : 0;
}

// Checks the right, finds the program file and starts it with the open client's data as one
// argument. A missing right ends the call silently; an unknown text or a failed start is shown to
// the user.
void MDIForm1::begleitprogramm_starten(const QString& programmtext, int recht) {
    if (recht > 0 && !recht_vorhanden(recht)) return;
    const QString datei = begleitprogramm_datei(programmtext);
    // Path and client are trimmed and joined with the year by commas. The path "C:\Daten ", the
    // client "Muster" and the year "1999" become "C:\Daten,Muster,1999".
    const QString kontext = Mandantenkontext.Basispfad.trimmed() + QLatin1Char(',') +
                            Mandantenkontext.Mandant.trimmed() + QLatin1Char(',') + Buchungsjahr;
    // Folder and file name are joined without a separator, so Programmordner has to end with one.
    const QString programm = Programmordner + datei;
    // The empty name is tested first; otherwise the bare program folder would be passed to the
    // start. The message adds the attempted path and context line, which helps to find a missing
    // file or a wrong folder.
    if (datei.isEmpty() || !programm_starten(programm, {kontext})) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 53, fehlertext(53), MB_KRITISCH,
                         QLatin1Char('\r') + programm + QLatin1Char(' ') + kontext);
    }
}

// Returns true when the window may close. Refusal and question come before any step that changes
// something, so a "no" leaves the files, the windows and the stored geometry as they were.
bool MDIForm1::beenden_fragen() {
    // With status 2 the program does not end at all; the user is sent to finish the opening
    // balance or to leave with an interim save.
    if (Jahresstatus == 2) {
        meldung_zeigen(QStringLiteral("Sie müssen das EBK erst abschließen, oder mit Zwischenspeichern beenden! Anders "
                                      "darf der ZELVO NT vorher nicht beendet werden !"),
                       MB_AUSRUF, QStringLiteral("EBK abschließen !"));
        return false;
    }
    Antwort = meldung_zeigen(QStringLiteral("Programm beenden ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("ZELVO NT"));
    if (Antwort != ANTWORT_JA) return false;
    // Geometry is written only after a resize was noted. Errors while writing are dropped, because
    // a settings file that cannot be written must not keep the program from ending.
    if (veraendert == 1) {
        try {
            // Position and size are stored from a normal window only. A maximised window writes
            // just the state 2, a minimised one 1, so that the full-screen or icon measures do not
            // replace the normal ones.
            if (!isMaximized() && !isMinimized())
                grundlage::fenstergeometrie_sichern(this, QStringLiteral("Hauptmenue"));
            else
                ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Hauptmenue_WindowState"),
                              zahl_text(isMaximized() ? 2 : 1), QStringLiteral("ZELVO_K.INI"));
        } catch (...) {
        }
    }
    // The address window is searched among the top-level windows by its object name and closed
    // while the book files are still open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form330")) w->close();
    // The book files are closed from 5 down to 1, after the user has agreed and the address window
    // has been told to close.
    for (int n : {5, 4, 3, 2, 1}) buecherdatei_schliessen(n);
    return true;
}

void MDIForm1::closeEvent(QCloseEvent* ereignis) {
    // endet_ remembers an agreed end, so a further close event is accepted without asking again
    // and without closing the files a second time.
    if (endet_ || beenden_fragen()) {
        endet_ = true;
        // The appointment check must not start again once the book files are closed.
        Zeit2->stop();
        ereignis->accept();
        return;
    }
    // Without this the window would close although the user or the open balance said no.
    ereignis->ignore();
}

// Notes that the size has changed for beenden_fragen. The base class must still get the event,
// because it lays out the toolbar, the central widget and the status bar.
void MDIForm1::resizeEvent(QResizeEvent* ereignis) {
    veraendert = 1;
    QMainWindow::resizeEvent(ereignis);
}

// The first activation of the window switches the combo handlers on; later ones set the same value
// again. The event is passed on in every case, as the main window needs it for its own handling.
bool MDIForm1::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowActivate) aktiv = -1;
    return QMainWindow::event(ereignis);
}

}  // namespace buchhaltungsprogramm
