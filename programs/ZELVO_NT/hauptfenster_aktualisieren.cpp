// The main window's refresh, declared with the main window (MDIForm1.h).
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <functional>

namespace buchhaltungsprogramm {

namespace {

// The values index Freigabe::werte, so their order must match the three columns of the table.
enum Spalte { KEIN_JAHR, JAHR_OFFEN, EBK_OFFEN };
constexpr int U = 2;  // unchanged

// A name may be affected by several columns in one refresh: p_laden is enabled by JAHR_OFFEN and
// disabled again by EBK_OFFEN, while e_dauer is touched by EBK_OFFEN alone.
struct Freigabe {
    // Where a list runs over several literals, each part needs its blank before the next, or two
    // names merge into one that is not found.
    const char* namen;  // blank-separated names; "@" before a toolbar key
    int werte[3];
};

// The enables of the year state; -1 enabled, 0 disabled, U unchanged.
const Freigabe FREIGABEN[] = {
    {"@Neu @Laden", {-1, -1, 0}},
    {"@Save", {0, -1, 0}},
    {"@Drucken @Buchen @Überweisungen @Kontenplan @Saldenliste @Journal @Grafik @Monatsabschluß @AFA @Budget "
     "@Zwischenbilanz",
     {0, -1, -1}},
    {"@EBK", {-1, 0, 0}},
    {"p_neu", {U, U, 0}},
    {"p_laden", {-1, -1, 0}},
    {"p_speichern p_speichern_als", {0, -1, 0}},
    {"p_drucken e_buchen e_steuer e_bilanz b_afa d_kontenplan d_salden d_journal d_adressen d_op_k d_op_d d_op "
     "d_kontokorrent überweisung d_kasse s_graf s_monat b_budget b_vorbuchen b_vorl_sbk b_ja",
     {0, -1, -1}},
    {"e_kontenarten b_kennzahlen b_endg_sbk", {0, -1, 0}},
    {"b_ebk_aus_sbk b_ebk_neu", {-1, 0, 0}},
    {"e_dauer", {U, U, -1}},
};

// Rows run from top to bottom, and a later one overrules an earlier one for the same name: e_stamm
// stands under 5 and 15, so right 15 decides.
struct Rechtezeile {
    int recht;
    const char* namen;
};
// The rights step, in its order; 0 marks the place of the module-menu step.
const Rechtezeile RECHTE[] = {
    {1, "e_buchen"},
    {2, "d_salden"},
    {3, "d_kontenplan"},
    {5, "a_einstellungen a_einstellungen_allgemein e_stamm"},
    {6, "p_drucken"},
    {7, "s_graf"},
    {12, "gv_waren"},
    {13, "h_termine"},
    {14, "h_datensicherung"},
    {15, "e_stamm"},
    {16, "e_steuer"},
    {17, "e_bilanz"},
    {18, "e_plan_erstellen e_bilanz_erstellen"},
    {19, "d_kasse"},
    {20, "d_tabelle"},
    {21, "d_adressen"},
    {0, ""},
    {22, "e_überweisung überweisung_drucken überweisung_einrichten"},
    {23, "gv_auftrag"},
    {8,
     "b_afa b_budget b_vorbuchen b_kennzahlen d_op_k d_op_d d_journal d_kontokorrent d_freistell e_dauer s_monat "
     "d_versicherungen d_zeitschr"},
    {9, "e_zugriff"},
    {10, "b_vorl_sbk b_endg_sbk"},
};

// "@EBK" asks for the toolbar button "EBK", a name without "@" for a menu entry. A name the window
// lacks is passed over.
void setzen(MDIForm1& f, const QString& name, bool an) {
    QAction* a = name.startsWith(QLatin1Char('@')) ? f.knopf(name.mid(1)) : f.eintrag(name);
    if (a) a->setEnabled(an);
}

void spalte_anwenden(MDIForm1& f, Spalte s) {
    for (const Freigabe& z : FREIGABEN) {
        const int wert = z.werte[s];
        // Leaves the state that an earlier column or refresh has set.
        if (wert == U) continue;
        for (const QString& name : QString::fromUtf8(z.namen).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            setzen(f, name, wert == -1);
    }
}

bool programmdatei_da(const QString& text) {
    const QString datei = begleitprogramm_datei(text);
    // An empty name counts as absent without a look at the disk, and a folder of that name does
    // not count as a program.
    return !datei.isEmpty() && QFileInfo(datei_finden(Programmordner + datei)).isFile();
}

// Only hides: an entry whose conditions hold stays as it is. The three entries must exist, as they
// are used without the null test that setzen makes.
void modulmenue_schritt(MDIForm1& f) {
    if (!recht_vorhanden(11) || !programmdatei_da(QStringLiteral("Quotrix_NT.EXE")))
        f.eintrag(QStringLiteral("gv_rechnung"))->setVisible(false);
    if (!programmdatei_da(QStringLiteral("ServTAS_NT.EXE"))) f.eintrag(QStringLiteral("gv_kunden"))->setVisible(false);
    if (!recht_vorhanden(23) || !programmdatei_da(QStringLiteral("Taskvero_NT.EXE")))
        f.eintrag(QStringLiteral("gv_auftrag"))->setVisible(false);
}

// A step of the refresh: an error shows the refresh's box and the next step runs.
void aktualisierungsschritt(const std::function<void()>& arbeit) {
    // Only a Laufzeitfehler is caught; other exceptions leave the refresh.
    try {
        arbeit();
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + f.text, MB_OK,
                        QStringLiteral("Menue-Update: Fehler !") + zahl_text(f.nummer));
    }
}

}  // namespace

MDIForm1* hauptfenster() {
    // Looks at hidden windows too, so the main window is found before it is first shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<MDIForm1*>(w)) return f;
    return nullptr;
}

// The order decides the result, since each step overwrites the enables before it: first the column
// of the year, then the user's rights, last the settings for Jahresstatus. With a year open,
// p_drucken is first enabled and then switched off for a user without right 6.
void hauptfenster_aktualisieren(MDIForm1& f) {
    const QString mandant = Mandantenkontext.Mandant;
    // Client "Muster" with year "2023" gives "ZELVO NT Muster(2023)".
    f.setWindowTitle(mandant.isEmpty()
                         ? QStringLiteral("ZELVO NT")
                         : QStringLiteral("ZELVO NT ") + mandant + QLatin1Char('(') + Buchungsjahr + QLatin1Char(')'));
    f.Panels[6]->setText(mandant);
    // The bars show only for exactly -1; another nonzero value hides them as 0 does.
    f.Toolbar1->setVisible(BS_Vollbild == -1);
    f.Picture1->setVisible(Kleine_Hilfe == -1);
    f.StatusBar1->setVisible(BS_Hauptmenue == -1);

    // A value other than 0 or 1 leaves the enables as they were.
    if (JahrOffen == 0)
        spalte_anwenden(f, KEIN_JAHR);
    else if (JahrOffen == 1)
        spalte_anwenden(f, JAHR_OFFEN);

    if (JahrOffen == 1) {
        setzen(f, QStringLiteral("d_kasse"), !KASSENKONTO.trimmed().isEmpty());
        const int benutzer = Zugriffsrechte.Benutzerindex;
        // Outside 0 to 2 the whole rights step is skipped, the module menu with it.
        if (benutzer >= 0 && benutzer <= 2) {
            for (const Rechtezeile& z : RECHTE) {
                if (z.recht == 0) {
                    aktualisierungsschritt([&f] { modulmenue_schritt(f); });
                    continue;
                }
                // Enabled only for a flag of exactly -1, as the handlers test it.
                const bool an = recht_vorhanden(z.recht);
                for (const QString& name : QString::fromUtf8(z.namen).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    setzen(f, name, an);
            }
        }
    }
    if (Jahresstatus == 2) spalte_anwenden(f, EBK_OFFEN);
    // Has to follow the rights step, where right 10 may just have enabled this entry.
    if (Jahresstatus == -1) setzen(f, QStringLiteral("b_vorl_sbk"), false);
    // What shows master data follows (the opening-balance assistant).
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::alle, QString());
}

void kontenliste_fuellen(QWidget* hauptfenster) {
    if (hauptfenster == nullptr) return;
    auto* box = hauptfenster->findChild<QComboBox*>(QStringLiteral("Combo2"));
    if (box == nullptr) return;
    // Emptied first, so that a second call does not list the accounts twice; the user's selection
    // is lost.
    box->clear();
    box->addItems(kontenliste());
}

}  // namespace buchhaltungsprogramm
