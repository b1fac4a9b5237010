/*
 * Edits the print layout of five lists, one page of the window for each, along with the period for
 * printing. A constant table describes the pages by pointers to members of the layout;
 * seite_anlegen turns an entry into controls and notes for each number box and tick box which
 * layout value it belongs to. The constructor fills the controls from these notes, and ok() checks
 * the numbers and the period before it writes them back to the global DruckLayout and saves the
 * keys that listenlayout_schluessel accepts. A new value therefore needs an entry in the table and
 * a key that this function lets through.
 */
#include "lists/windows/Form81.h"

#include "booking/saldenliste.h"
#include "books/buecherdateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace listen {

namespace {
using L = DruckLayoutSatz;

struct Seitenfeld {
    const char* name;
    const char* beschriftung;
    // A pointer to a member names the value without an object, so the table can be constant while
    // seite_anlegen applies it to DruckLayout.
    double L::*wert;
};
struct Seitenschalter {
    const char* name;
    const char* text;
    int16_t L::*wert;
    // The value stored for a ticked box; an unticked one stores 0. Loading takes any value but 0
    // as ticked, so a 1 found under a box with -1 here is shown as ticked and becomes -1 on OK.
    int16_t an;
    bool kopf;  // the "Kopf drucken" box, which shows the firm lines of the sketch
};
struct Seitenplan {
    const char* eintrag;
    const char* titel;
    bool mit_jahr;
    std::vector<Seitenfeld> felder;
    std::vector<Seitenschalter> schalter;
    std::array<std::pair<const char*, SchriftSatz L::*>, 3> schriften;
};

// The order of the entries is the page number: it gives the row in the selection box, the index
// into pic_kenn_ and the page a refused field leads to. The trial balance must stay first, since
// page 0 also gets the period fields.
const std::array<Seitenplan, 5>& seitenplaene() {
    static const std::array<Seitenplan, 5> p{{
        {"Saldenliste",
         "Saldenliste ",
         true,
         {{"Text1", "oben", &L::FO_SA_OBEN},
          {"Text2", "unten", &L::FO_SA_UNTEN},
          {"Text3", "links", &L::FO_SA_LINKS},
          {"Text4", "Spaltenköpfe", &L::FO_SA_KONTO_OBEN},
          {"Text5", "Konto", &L::FO_SA_KONTO},
          {"Text6", "Kurzz.", &L::FO_SA_KURZZ},
          {"Text7", "Soll", &L::FO_SA_SOLL},
          {"Text8", "Haben", &L::FO_SA_HABEN},
          {"Text9", "Saldo S", &L::FO_SA_SALDO1S},
          {"Text10", "Saldo H", &L::FO_SA_SALDO1H},
          {"Text11", "Zeitraum S", &L::FO_SA_SALDO2S},
          {"Text12", "Zeitraum H", &L::FO_SA_SALDO2H}},
         {{"Check1", "Kopf drucken", &L::FO_SA_KOPF, -1, true}},
         {{{"Command4", &L::FO_SA_KOPF1}, {"Command5", &L::FO_SA_KOPF2}, {"Command6", &L::FO_SA_TAB}}}},
        {"Kontoauszug",
         "Kontoauszug ",
         false,
         {{"Text13", "oben", &L::FO_KA_OBEN},
          {"Text14", "unten", &L::FO_KA_UNTEN},
          {"Text15", "links", &L::FO_KA_LINKS},
          {"Text16", "Spaltenköpfe", &L::FO_KA_BELEG_OBEN},
          {"Text17", "Beleg", &L::FO_KA_BELEG},
          {"Text18", "Datum", &L::FO_KA_DATUM},
          {"Text19", "Gegenkonto", &L::FO_KA_GEGEN},
          {"Text20", "Soll", &L::FO_KA_SOLL},
          {"Text21", "Haben", &L::FO_KA_HABEN},
          {"Text22", "Text", &L::FO_KA_TEXT}},
         {{"Check2", "Kopf drucken", &L::FO_KA_KOPF, -1, true}},
         {{{"Command7", &L::FO_KA_KOPF1}, {"Command8", &L::FO_KA_KOPF2}, {"Command9", &L::FO_KA_TAB}}}},
        {"Kontenplan",
         "Kontenplan ",
         false,
         {{"Text25", "oben", &L::FO_KP_OBEN},
          {"Text28", "unten", &L::FO_KP_UNTEN},
          {"Text29", "links", &L::FO_KP_LINKS},
          {"Text26", "von (Klasse)", &L::FO_KP_VON},
          {"Text27", "bis (Klasse)", &L::FO_KP_BIS},
          {"Text30", "Spaltenköpfe", &L::FO_KP_NR_OBEN},
          {"Text31", "Nummer", &L::FO_KP_NR},
          {"Text32", "Kurzz.", &L::FO_KP_KURZZ},
          {"Text33", "Unterkonto", &L::FO_KP_UNTERK},
          {"Text34", "Bezeichnung", &L::FO_KP_BEZ},
          {"Text35", "Steuer", &L::FO_KP_STEUERK},
          {"Text56", "Kontenart", &L::FO_KP_KONTEN_ART}},
         {{"Check3", "Kopf drucken", &L::FO_KP_KOPF, -1, true}, {"Check4", "einf. Liste", &L::FO_KP_LISTE, -1, false}},
         {{{"Command1", &L::FO_KP_KOPF1}, {"Command2", &L::FO_KP_KOPF2}, {"Command3", &L::FO_KP_TAB}}}},
        {"Journal",
         "Journal ",
         true,
         {{"Text36", "oben", &L::FO_JO_OBEN},
          {"Text37", "unten", &L::FO_JO_UNTEN},
          {"Text38", "links", &L::FO_JO_LINKS},
          {"Text39", "Spaltenköpfe", &L::FO_JO_BELEG_OBEN},
          {"Text40", "Beleg", &L::FO_JO_BELEG},
          {"Text41", "Datum", &L::FO_JO_DATUM},
          {"Text42", "Soll", &L::FO_JO_SOLL},
          {"Text43", "Haben", &L::FO_JO_HABEN},
          {"Text44", "Betrag", &L::FO_JO_BETRAG},
          {"Text45", "Text", &L::FO_JO_TEXT}},
         {{"Check5", "Kopf drucken", &L::FO_JO_KOPF, -1, true}},
         {{{"Command13", &L::FO_JO_KOPF1}, {"Command14", &L::FO_JO_KOPF2}, {"Command15", &L::FO_JO_TAB}}}},
        {"Bilanz",
         "Bilanz ",
         true,
         {{"Text46", "oben", &L::FO_BI_OBEN},
          {"Text47", "unten", &L::FO_BI_UNTEN},
          {"Text48", "links", &L::FO_BI_LINKS},
          {"Text49", "Spaltenköpfe", &L::FO_BI_KONTO_OBEN},
          {"Text50", "Konto", &L::FO_BI_KONTO},
          {"Text51", "Kurzz.", &L::FO_BI_KURZZ},
          {"Text52", "Soll", &L::FO_BI_SOLL},
          {"Text53", "Haben", &L::FO_BI_HABEN},
          {"Text54", "Text", &L::FO_BI_TEXT},
          {"Text55", "Summe", &L::FO_BI_SUMME}},
         {{"Check6", "Kopf drucken", &L::FO_BI_KOPF, -1, true},
          {"Check11", "Kurzfassung", &L::FO_BI_KURZ, -1, false},
          {"Check10", "Soll", &L::FO_BI_DR_SOLL, 1, false},
          {"Check9", "Haben", &L::FO_BI_DR_HABEN, 1, false},
          {"Check8", "Zwi-Sum.", &L::FO_BI_DR_SUMME, 1, false},
          {"Check7", "Text", &L::FO_BI_DR_TEXT, 1, false}},
         {{{"Command10", &L::FO_BI_KOPF1}, {"Command11", &L::FO_BI_KOPF2}, {"Command12", &L::FO_BI_TAB}}}},
    }};
    return p;
}

// A day of the period as the fields show it: "dd.mm".
QString periodentag(int16_t tag, int16_t monat) {
    // Pads both parts to two digits: day 1 and month 3 give "01.03", the five characters the
    // period fields allow.
    return QStringLiteral("%1.%2").arg(tag, 2, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0'));
}

// Takes a period field into day and month. An empty field keeps the stored day; a day
// that cannot be read is refused with the message of the class prompt.
bool periodenfeld_lesen(const QLineEdit* feld, int16_t& tag, int16_t& monat) {
    if (trimmen(feld->text()).isEmpty()) return true;
    // Reading into locals first leaves the caller's day and month as they were when the text is
    // refused.
    int16_t t = 0, m = 0;
    if (!druckdatum_lesen(trimmen(feld->text()), t, m)) return false;
    tag = t;
    monat = m;
    return true;
}
}  // namespace

// Chooses the settings that ok() saves: the four period keys in "Drucken" and the keys of the five
// lists in "Formular". The section counts as well as the key, so "FO_SA_OBEN" is accepted in
// "Formular" but not in "Drucken". The comparison is case-sensitive.
bool listenlayout_schluessel(const QString& abschnitt, const QString& schluessel) {
    if (abschnitt == QLatin1String("Drucken"))
        return schluessel == QLatin1String("Von_Tag") || schluessel == QLatin1String("Von_Monat") ||
               schluessel == QLatin1String("Bis_Tag") || schluessel == QLatin1String("Bis_Monat");
    if (abschnitt != QLatin1String("Formular")) return false;
    for (const char* liste : {"FO_SA_", "FO_KA_", "FO_KP_", "FO_JO_", "FO_BI_"})
        if (schluessel.startsWith(QLatin1String(liste))) return true;
    return false;
}

Form81::Form81(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form81"));
    setWindowTitle(QString::fromUtf8("Formular-Generatur für die Druckausgabe"));
    setWindowFlag(Qt::Window);
    // Has to exist before the pages are built, because seite_anlegen ties the font buttons to it.
    cmdialog1_ = new druck::Standarddialog(QStringLiteral("CMDialog1"), this);
    auto* aufbau = new QVBoxLayout(this);
    const druck::Editorleiste leiste = editorleiste_anlegen(this, cmdialog1_, QStringLiteral("Druckereinrichtung"));
    aufbau->addWidget(leiste.leiste);
    connect(leiste.ok, &QPushButton::clicked, this, [this] { ok(); });
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    aufbau->addWidget(combo1_);
    // The count must match the number of entries in seitenplaene, and all pages must be built
    // before seite_zeigen runs, which touches each of them.
    for (int i = 0; i < 5; ++i) aufbau->addWidget(seite_anlegen(i));

    // Loading.
    grundlage::fenster_positionieren(this, 0, -1);
    // Paired with warten_beenden at the end of the loading, so no early return may come between
    // them.
    warten_beginnen();
    for (const Seitenplan& p : seitenplaene()) combo1_->addItem(QString::fromUtf8(p.eintrag));
    // Connected after the entries are added, because the first of them already becomes current and
    // would send the signal.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) { seite_zeigen(i); });
    combo1_->setCurrentIndex(0);
    // Row 0 is current by now, so setting it again sends no signal; without this direct call the
    // five pages would all stay visible.
    seite_zeigen(0);
    const L& l = DruckLayout;
    // The boxes were collected page by page while the pages were built. Classes and measures are
    // formatted apart, as their boxes take different kinds of numbers.
    for (const Feld& f : felder_) {
        const double wert = *f.wert;  // shown, not rounded in the layout
        f.feld->setText(f.klasse ? zahl_text(wert) : betrag_formatieren(wert, 1, -1, 0, 2));
    }
    // The stored period, so that OK keeps it unless the user changes it.
    text23_->setText(periodentag(l.Von_Tag, l.Von_Monat));
    text24_->setText(periodentag(l.Bis_Tag, l.Bis_Monat));
    // Ticking a box here sends its toggled signal, which also sets the sketch of the firm lines. A
    // box that stays unticked sends none, so seite_anlegen has already set the sketch to match.
    for (const Schalter& s : schalter_) s.kasten->setChecked(*s.wert != 0);
    warten_beenden();
}

// Builds one page from its table entry in a grid of four columns: the sketch in rows 0 to 2, then
// label and control pairs, two to a row, and the footer line at the end. It also fills felder_ and
// schalter_, on which loading and ok() depend.
QWidget* Form81::seite_anlegen(int index) {
    const Seitenplan& plan = seitenplaene()[size_t(index)];
    // Not a copy: the addresses of its members are kept in felder_ and schalter_, so the global
    // layout must stay in place while the window is open.
    L& l = DruckLayout;
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(index));
    pic_kenn_[size_t(index)] = seite;
    auto* raster = new QGridLayout(seite);
    // The sketch of a printed page: firm lines, header line, title, footer line.
    firmenskizze_[size_t(index)] =
        new QLabel(Firmenstammdaten.Name1 + QLatin1Char('\n') + Firmenstammdaten.Name2 + QLatin1Char('\n') +
                       Firmenstammdaten.Strasse + QLatin1Char(' ') + Firmenstammdaten.Ort,
                   seite);
    raster->addWidget(firmenskizze_[size_t(index)], 0, 0, 1, 4);
    raster->addWidget(new QLabel(l.Kopfzeile, seite), 1, 0, 1, 4);
    raster->addWidget(new QLabel(QString::fromUtf8(plan.titel) + (plan.mit_jahr ? Buchungsjahr : QString()), seite), 2,
                      0, 1, 4);
    int zeile = 3, spalte = 0;
    // Puts a pair at the next free place and moves on, to column 2 and then to column 0 of the
    // next row. The twelve number boxes of the trial balance thus fill rows 3 to 8, and its two
    // period fields stand in row 9.
    const auto setzen = [&](QWidget* beschriftung, QWidget* w) {
        raster->addWidget(beschriftung, zeile, spalte);
        raster->addWidget(w, zeile, spalte + 1);
        spalte += 2;
        if (spalte >= 4) {
            spalte = 0;
            ++zeile;
        }
    };
    for (const Seitenfeld& f : plan.felder) {
        auto* feld = new QLineEdit(seite);
        feld->setObjectName(QLatin1String(f.name));
        // A margin or column position in centimetres from the edge of the sheet, a German
        // number taken as typed; the account classes from and to are whole numbers ("2,5" is
        // refused in words, typed or pasted). The trial balance's fields swallow Enter.
        const bool klasse = f.wert == &L::FO_KP_VON || f.wert == &L::FO_KP_BIS;
        // A class may run from 0 to KLASSEN - 1, matching the index range of the account table;
        // the other boxes follow the common rule for lengths.
        grundlage::zahlbox_einrichten(
            feld, klasse ? ganzzahlregel(QStringLiteral("Die Klasse"), 0, KLASSEN - 1) : druck::laengenregel());
        if (index == 0) grundlage::eingabetaste_anbinden(feld);
        // Keeps the page number so that ok() can bring up the page of a refused box, and the class
        // mark for the choice of format.
        felder_.push_back({feld, &(l.*f.wert), index, klasse});
        setzen(new QLabel(QString::fromUtf8(f.beschriftung), seite), feld);
    }
    // The period exists once for the whole window; ok() reads it whichever page is showing.
    if (index == 0) {
        // The loop runs over the addresses of the two member pointers, so creating a field also
        // sets text23_ or text24_.
        for (auto [zeiger, name, text] :
             {std::tuple{&text23_, "Text23", "von (Datum)"}, std::tuple{&text24_, "Text24", "bis (Datum)"}}) {
            *zeiger = new QLineEdit(seite);
            (*zeiger)->setObjectName(QLatin1String(name));
            (*zeiger)->setMaxLength(5);
            druck::komma_zu_punkt_anbinden(*zeiger);
            grundlage::eingabetaste_anbinden(*zeiger);
            setzen(new QLabel(QString::fromUtf8(text), seite), *zeiger);
        }
    }
    for (const Seitenschalter& s : plan.schalter) {
        auto* kasten = new QCheckBox(QString::fromUtf8(s.text), seite);
        kasten->setObjectName(QLatin1String(s.name));
        schalter_.push_back({kasten, &(l.*s.wert), s.an});
        // Only the head box drives the sketch; boxes such as "Kurzfassung" or "einf. Liste" just
        // store their value.
        if (s.kopf) {
            QLabel* skizze = firmenskizze_[size_t(index)];
            connect(kasten, &QCheckBox::toggled, skizze, &QWidget::setVisible);
            // Needed besides the connection, because toggled is sent only on a change and a new
            // box starts unticked.
            skizze->setVisible(l.*s.wert != 0);
        }
        setzen(new QLabel(seite), kasten);
    }
    for (const auto& [name, schrift] : plan.schriften) {
        auto* knopf = new QPushButton(QStringLiteral("S"), seite);
        knopf->setObjectName(QLatin1String(name));
        knopf->setAutoDefault(false);
        // ok() writes no fonts back, so the button is given the font record of the layout here.
        druck::schriftknopf_anbinden(knopf, cmdialog1_, l.*schrift);
        setzen(new QLabel(seite), knopf);
    }
    // One row further down, because the last pair row may be half full: the chart of accounts
    // places 12 + 2 + 3 = 17 pairs, the last one alone in row 11, and its footer goes to row 12.
    raster->addWidget(new QLabel(l.Fusszeile, seite), zeile + 1, 0, 1, 4);
    return seite;
}

void Form81::seite_zeigen(int index) {
    // Qt reports -1 when no row is chosen; the pages then stay as they are.
    if (index < 0 || index >= static_cast<int>(pic_kenn_.size())) return;
    for (size_t i = 0; i < pic_kenn_.size(); ++i) pic_kenn_[i]->setVisible(static_cast<int>(i) == index);
}

// Works in two steps: first everything is read and tested, then everything is stored. The first
// refusal brings up the page in question and leaves the window open.
void Form81::ok() {
    L& l = DruckLayout;
    // The locals start from the stored period, so an empty field keeps its old day, and a good
    // start with a bad end changes nothing in the layout.
    int16_t von_tag = l.Von_Tag, von_monat = l.Von_Monat, bis_tag = l.Bis_Tag, bis_monat = l.Bis_Monat;
    if (!periodenfeld_lesen(text23_, von_tag, von_monat) || !periodenfeld_lesen(text24_, bis_tag, bis_monat)) {
        fehler_anzeigen(QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"), MB_AUSRUF, windowTitle());
        // The period fields stand on page 0; changing the row also shows that page through the
        // signal.
        combo1_->setCurrentIndex(0);
        return;
    }
    // A margin, position or class that is no number its box takes says why beside its box, its
    // page shown; nothing is stored.
    for (const Feld& f : felder_)
        if (!grundlage::zahlbox_lesen(f.feld).genommen()) {
            // The page has to change before the message is shown, since the message stands beside
            // the box. Only the first refused box is reported, and the user meets the next one at
            // the following OK.
            combo1_->setCurrentIndex(f.seite);
            grundlage::zahlboxen_genommen({f.feld});
            return;
        }
    // Reading the boxes again is enough here, because the loop before has returned for any box
    // that was not accepted.
    for (const Feld& f : felder_) *f.wert = grundlage::zahlbox_lesen(f.feld).wert;
    l.Von_Tag = von_tag;
    l.Von_Monat = von_monat;
    l.Bis_Tag = bis_tag;
    l.Bis_Monat = bis_monat;
    // The cast gives both branches the 16-bit type of the stored value.
    for (const Schalter& s : schalter_) *s.wert = s.kasten->isChecked() ? s.an : int16_t(0);
    // DruckLayout already holds the new values at this point, so a failed write is reported while
    // the running program goes on with the new layout, and the window closes either way.
    einstellungen_schreibfehler_melden(einstellungen_auswahl_speichern(listenlayout_schluessel));
    close();
}

}  // namespace listen
