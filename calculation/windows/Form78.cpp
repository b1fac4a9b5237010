/*
 * Builds the dialog for the print layout of invoices and calculations: positions, print switches,
 * fonts and output patterns. A position field is known by its number from 1 to 47, and form78_ziel
 * turns that number into the global value behind it, so showing, checking and storing are plain
 * loops over the numbers. The constructor creates the pages first, then werte_zeigen fills them,
 * and only then are the signals connected. speichern checks the fields before it writes the
 * globals and has them stored. The two sender boxes and the control line also write their globals
 * as soon as they are toggled.
 */
#include "calculation/windows/Form78.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/formularlayout.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/windows/Form106.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// The QPointer turns null by itself when the dialog is deleted, which happens on closing, so
// formulargenerator_zeigen can tell an open dialog from a closed one.
QPointer<Form78> Offener_Formulargenerator;

// The setting behind each position field Text1 .. Text47.
double* form78_ziel(int nummer) {
    // Numbers 28 to 44 lead into Kalkulationsdruck, the others into DruckLayout. The returned
    // pointer reaches the live global, so writing through it takes effect at once.
    DruckLayoutSatz& l = DruckLayout;
    Kalkulationsdrucklayout& k = Kalkulationsdruck;
    switch (nummer) {
    case 1: return &l.RE_RAND_OBEN;
    case 2: return &l.RE_RAND_LINKS;
    case 3: return &l.RE_RAND_RECHTS;
    case 4: return &l.RE_RAND_UNTEN;
    case 5: return &l.RE_PROJEKT_NUMMER_OBEN;
    case 6: return &l.RE_PROJEKT_NUMMER_LINKS;
    case 7: return &l.RE_RE_OBEN;
    case 8: return &l.RE_RE_LINKS;
    case 9: return &l.RE_DA_OBEN;
    case 10: return &l.RE_TIT_LINKS;
    case 11: return &l.RE_MENGE_OBEN;
    case 12: return &l.RE_MENGE_LINKS;
    case 13: return &l.RE_AR_LINKS;
    case 14: return &l.RE_BE_LINKS;
    case 15: return &l.RE_EP_LINKS;
    case 16: return &l.RE_GP_LINKS;
    case 17: return &l.RE_POS_LINKS;
    case 18: return &l.RE_DA_LINKS;
    case 19: return &l.RE_ME2_OBEN;
    case 20: return &l.RE_KU_OBEN;
    case 21: return &l.RE_KU_LINKS;
    case 22: return &l.RE_NR_OBEN;
    case 23: return &l.RE_NR_LINKS;
    case 24: return &l.RE_OBJEKT_OBEN;
    case 25: return &l.RE_PROJEKT_OBEN;
    case 26: return &l.RE_OBJEKT_LINKS;
    case 27: return &l.RE_PROJEKT_LINKS;
    case 28: return &k.re_kalk_mat;
    case 29: return &k.re_kalk_f_mat;
    case 30: return &k.re_kalk_lager;
    case 31: return &k.re_kalk_fremd;
    case 32: return &k.re_kalk_pos;
    case 33: return &k.re_kalk_titel;
    case 34: return &k.re_kalk_gp;
    case 35: return &k.re_kalk_ep;
    case 36: return &k.re_kalk_bez;
    case 37: return &k.re_kalk_artikel;
    case 38: return &k.re_kalk_menge;
    case 39: return &k.re_kalk_f_lager;
    case 40: return &k.re_kalk_f_fremd;
    case 41: return &k.re_kalk_masch;
    case 42: return &k.re_kalk_f_masch;
    case 43: return &k.re_kalk_lohn;
    case 44: return &k.re_kalk_f_lohn;
    case 45: return &l.RE_PROJEKT_NAME_OBEN;
    case 46: return &l.RE_PROJEKT_NAME_LINKS;
    case 47: return &l.RE_MEEINH_LINKS;
    // werte_zeigen and speichern dereference the result for 1 to 47 without testing it, so each
    // number in that range needs its own case.
    default: return nullptr;
    }
}

// The print switch behind each box SSCheck1 .. SSCheck13 of the calculation page.
int16_t* form78_druckschalter(int nummer) {
    Kalkulationsdrucklayout& k = Kalkulationsdruck;
    // Slot 0 is a filler that lets the box number serve as the index. The addresses are taken
    // once, at the first call, and stay valid because they point into a global object.
    static int16_t* const schalter[14] = {nullptr,
                                          &k.re_kalk_artikel_drucken,
                                          &k.re_kalk_ep_drucken,
                                          &k.re_kalk_gp_drucken,
                                          &k.re_kalk_mat_drucken,
                                          &k.re_kalk_f_mat_drucken,
                                          &k.re_kalk_lager_drucken,
                                          &k.re_kalk_f_lager_drucken,
                                          &k.re_kalk_fremd_drucken,
                                          &k.re_kalk_f_fremd_drucken,
                                          &k.re_kalk_masch_drucken,
                                          &k.re_kalk_f_masch_drucken,
                                          &k.re_kalk_lohn_drucken,
                                          &k.re_kalk_f_lohn_drucken};
    // Box 14 is left out on purpose: it sits on the page for following sheets and belongs to
    // DruckLayout.RE_ab_Seite2_drucken, so callers loop to 13 and treat 14 by itself.
    return nummer >= 1 && nummer <= 13 ? schalter[nummer] : nullptr;
}

// A position as shown: two decimals, a zero as an empty field.
QString form78_position_zeigen(double wert) { return trimmen(betrag_formatieren(wert, 1, 0, 0, 2)); }

// A ticked box is stored as -1, not 1. Kontroll_Linie is compared with exactly -1 in werte_zeigen,
// so another non-zero value would show as unticked there.
int16_t form78_flag(const QCheckBox* box) { return box->isChecked() ? -1 : 0; }

// Enter is swallowed (unless the settings let it through); a position is read as every number
// box reads it, with the two decimals it is shown with.
void form78_feld_filtern(QLineEdit* feld) {
    grundlage::eingabetaste_anbinden(feld);
    // The rule is the same for all position fields: two decimals and 99999999.99 as the limit,
    // each with the message for an entry that breaks it. zahlbox_pruefen and zahlbox_lesen in
    // speichern work on the fields prepared here.
    grundlage::zahlbox_einrichten(feld, [] {
        return Zahlregel{2, 99999999.99, true, QStringLiteral("Eine Position hat höchstens 2 Nachkommastellen ..."),
                         QStringLiteral("Eine Position ist höchstens 99.999.999,99 ...")};
    });
}

QLabel* form78_beschriftung(const QString& text, QWidget* seite) { return new QLabel(text, seite); }

QPushButton* form78_s_knopf(const char* name, QWidget* seite) {
    auto* k = new QPushButton(QStringLiteral("S"), seite);
    k->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press a
    // font button.
    k->setAutoDefault(false);
    k->setMaximumWidth(28);
    return k;
}

// The sender block's sample: the firm's two name lines and "street,postcode town".
QWidget* form78_absenderprobe(QWidget* seite) {
    auto* probe = new QWidget(seite);
    auto* zeilen = new QVBoxLayout(probe);
    zeilen->setContentsMargins(0, 0, 0, 0);
    // Alignment and firm data are read once, while the page is built; a later change to either
    // does not reach a sample already on screen.
    const Qt::Alignment ausrichtung = DruckLayout.RE_AB_ZENTRIERT != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    for (const QString& text : {Firmenstammdaten.Name1, Firmenstammdaten.Name2,
                                Firmenstammdaten.Strasse + QLatin1Char(',') + Firmenstammdaten.PLZ + QLatin1Char(' ') +
                                    Firmenstammdaten.Ort}) {
        auto* zeile = new QLabel(text, probe);
        zeile->setAlignment(ausrichtung);
        zeilen->addWidget(zeile);
    }
    return probe;
}

// The position in this list is the document kind's number: entry i labels Combo1[i], whose choice
// goes to wahl.muster[i]. Reordering the names alone would put labels beside the wrong choices.
const char* const FORM78_ARTEN[10] = {"Angebot",  "Anfrage",     "Bestellung",  "Leistungsverzeichnis", "Lieferschein",
                                      "Rechnung", "Zeitvorgabe", "Kalkulation", "Auftragsbestätigung",  "Gutschrift"};

// How each pattern arranges a position's columns.
const char* const FORM78_SKIZZEN[4] = {"Titel Pos. Artikel Menge Bezeichnung EP GP",
                                       "Titel Pos. Menge Bezeichnung EP GP\n                 Artikel",
                                       "Titel Pos. Artikel Menge Bezeichnung\n     Kostenartenauflistung  EP GP",
                                       "Titel Pos. Bezeichnung\n           Bezeichnung Artikel Menge EP GP"};

}  // namespace

Form78::Form78(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form78"));
    setWindowTitle(QStringLiteral("Formular-Generator für Rechnungen"));
    // The dialog is created with new and deletes itself on closing, which in turn clears
    // Offener_Formulargenerator.
    setAttribute(Qt::WA_DeleteOnClose);
    CMDialog1 = new druck::Standarddialog(QStringLiteral("CMDialog1"), this);

    auto* aufbau = new QVBoxLayout(this);
    QWidget* bar = nullptr;
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau, &bar);
    Command3D1 =
        grundlage::dialogknopf(this, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Command3D2 = grundlage::dialogknopf(this, QStringLiteral("Command3D2"), QStringLiteral("i_abbrec"),
                                        QStringLiteral("Abbrechen"));
    Command3D3 = grundlage::dialogknopf(this, QStringLiteral("Command3D3"), QStringLiteral("i_druckw"),
                                        QStringLiteral("Drucker"));
    Command3D4 = grundlage::dialogknopf(this, QStringLiteral("Command3D4"), QStringLiteral("i_brief"),
                                        QStringLiteral("Briefkopf"));
    for (QPushButton* k : {Command3D1, Command3D2, Command3D3, Command3D4}) leiste->addWidget(k);
    leiste->addStretch();
    setWindowIcon(grundlage::symbolbild_icon(QStringLiteral("i_hinter")));
    grundlage::statushilfe_anbinden(Command3D1, QStringLiteral("Die Einstellungen werden gespeichert ..."), QString());
    grundlage::statushilfe_anbinden(Command3D2, QStringLiteral("Die Einstellungen werden nicht gespeichert ..."),
                                    QString());
    grundlage::statushilfe_anbinden(Command3D3,
                                    QStringLiteral("Es können Einstellungen für den Drucker getätigt werden ..."),
                                    QStringLiteral("Druckereinrichtung"));
    grundlage::statuszeile_leeren_anbinden(bar);

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(130);
    mitte->addWidget(Outline1);
    // The page widgets come first because the four building methods below take them as parents for
    // their layouts and fields.
    for (size_t i = 0; i < Pic_Kenn.size(); ++i) {
        Pic_Kenn[i] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        mitte->addWidget(Pic_Kenn[i], 1);
    }
    aufbau->addLayout(mitte);

    grundlage::fenster_positionieren(this, 1, -1);
    // The [Drucken] settings as the client's file holds them now; the document layout
    // itself is shown as this run holds it (ticked boxes and chosen fonts included).
    druckeinstellungen_lesen(Abschnittsvorsatz());
    // Together these four calls must create the position fields 1 to 47, the boxes and the combos,
    // since werte_zeigen uses the pointers without checking them. They also follow the reading of
    // the settings because the sender samples look at DruckLayout while being built.
    seite_eins_anlegen();
    folgeseiten_anlegen();
    kalkulationsseite_anlegen();
    musterseite_anlegen();
    grundlage::gliederung_anbinden(Outline1,
                                   {QStringLiteral("1. Seite"), QStringLiteral("Folgeseiten"),
                                    QStringLiteral("Kalkulation"), QStringLiteral("Ausgabemuster")},
                                   {Pic_Kenn[0], Pic_Kenn[1], Pic_Kenn[2], Pic_Kenn[3]});
    // Filling comes before the connections below. setChecked emits toggled when the state changes,
    // and a connected handler would then write to the globals during mere display.
    werte_zeigen();

    // The result of speichern is not needed here: it closes the dialog itself on success and
    // leaves it open otherwise.
    connect(Command3D1, &QPushButton::clicked, this, [this] { speichern(); });
    connect(Command3D2, &QPushButton::clicked, this, [this] { close(); });
    connect(Command3D3, &QPushButton::clicked, this, [this] { CMDialog1->drucker_einrichten(); });
    connect(Command3D4, &QPushButton::clicked, this, [this] {
        // Each click creates a separate letterhead window, which frees itself on closing and goes
        // with this dialog at the latest, being its child.
        auto* briefkopf = new druck::Form106(this);
        briefkopf->setAttribute(Qt::WA_DeleteOnClose);
        briefkopf->show();
    });
    // Immediate for this run: the sender boxes, the control line and the fonts.
    connect(Check2, &QCheckBox::toggled, this, [this](bool an) {
        DruckLayout.RE_AB_DRUCKEN = an ? -1 : 0;
        Absenderprobe[0]->setVisible(an);
    });
    connect(SSCheck[14], &QCheckBox::toggled, this, [this](bool an) {
        DruckLayout.RE_ab_Seite2_drucken = an ? -1 : 0;
        Absenderprobe[1]->setVisible(an);
    });
    connect(Check4, &QCheckBox::toggled, this, [](bool an) { Kontroll_Linie = an ? -1 : 0; });
    schriftknopf_anbinden(Command[3], CMDialog1, DruckLayout.RE_Dokument_Art);
    schriftknopf_anbinden(Command[2], CMDialog1, DruckLayout.RE_Objekt);
    schriftknopf_anbinden(Command[5], CMDialog1, DruckLayout.RE_TAB);
    // Command[4] shares RE_TAB with Command[5] and stays hidden on the first page, but it has to
    // exist for this call.
    schriftknopf_anbinden(Command[4], CMDialog1, DruckLayout.RE_TAB);
    for (QPushButton* k : {Command[1], Command[6]})
        connect(k, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
}

// Creates the field and enters it in Text under its number, which is how loading and saving find
// it. Each number may be used only once: a second call would replace the entry, and the first
// field would stay on screen without being filled or stored.
QLineEdit* Form78::positionsfeld(int nummer, QWidget* seite) {
    auto* feld = new QLineEdit(seite);
    feld->setObjectName(QStringLiteral("Text%1").arg(nummer));
    feld->setMaximumWidth(70);
    form78_feld_filtern(feld);
    Text[static_cast<size_t>(nummer)] = feld;
    return feld;
}

void Form78::seite_eins_anlegen() {
    QWidget* s = Pic_Kenn[0];
    auto* raster = new QGridLayout(s);
    int zeile = 0;
    // A row: its label, the "oben" and "links" fields where it has them, a font button.
    const auto reihe = [&](const QString& text, int oben, int links, QPushButton* knopf = nullptr) {
        raster->addWidget(form78_beschriftung(text, s), zeile, 0);
        // Field numbers start at 1, so 0 can mean "no field". For example, the row with 4 and 0
        // gets Text4 in the "oben" column and nothing under "links".
        if (oben) raster->addWidget(positionsfeld(oben, s), zeile, 1);
        if (links) raster->addWidget(positionsfeld(links, s), zeile, 2);
        if (knopf) raster->addWidget(knopf, zeile, 3);
        ++zeile;
    };
    // The buttons are created ahead of the rows because reihe receives the finished pointer and
    // only places it.
    Command[3] = form78_s_knopf("Command3", s);
    Command[2] = form78_s_knopf("Command2", s);
    Command[5] = form78_s_knopf("Command5", s);
    Command[4] = form78_s_knopf("Command4", s);
    Command[4]->hide();

    Absenderprobe[0] = form78_absenderprobe(s);
    Absenderprobe[0]->setObjectName(QStringLiteral("Absenderprobe(0)"));
    raster->addWidget(Absenderprobe[0], zeile++, 0, 1, 4);
    raster->addWidget(form78_beschriftung(QStringLiteral("An\nKönig Kunde\nStraße\n12345 Ort"), s), zeile++, 0, 1, 4);
    // Both headings share one grid row, so the counter moves on only with the second.
    raster->addWidget(form78_beschriftung(QStringLiteral("oben"), s), zeile, 1);
    raster->addWidget(form78_beschriftung(QStringLiteral("links"), s), zeile++, 2);
    reihe(QStringLiteral("Rand unten"), 4, 0);
    // The three other margins are kept as loaded and stored again.
    for (int n : {1, 2, 3}) positionsfeld(n, s)->hide();
    reihe(QStringLiteral("RECHNUNG (RE oben / RE links)"), 7, 8, Command[3]);
    reihe(QStringLiteral("Kunde"), 20, 21);
    reihe(QStringLiteral("Nummer"), 22, 23);
    reihe(QStringLiteral("Datum"), 9, 18);
    reihe(QStringLiteral("Projekt-Nr."), 5, 6);
    reihe(QStringLiteral("Projekt-Name"), 45, 46);
    reihe(QStringLiteral("Objekt"), 24, 26, Command[2]);
    reihe(QStringLiteral("Projekt"), 25, 27);
    reihe(QStringLiteral("ME oben"), 11, 0);

    // The columns of the line table, left edges side by side under their headings.
    auto* tabelle = new QGridLayout;
    int spalte = 0;
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // other entries in braces follow that type.
    for (const auto& [titel, nummer] : {std::pair{"Titel", 10},
                                        {"Pos.", 17},
                                        {"Menge", 12},
                                        {"ME", 47},
                                        {"Artikel", 13},
                                        {"Bezeichn.", 14},
                                        {"EP", 15},
                                        {"GP", 16}}) {
        tabelle->addWidget(form78_beschriftung(QString::fromUtf8(titel), s), 0, spalte);
        tabelle->addWidget(positionsfeld(nummer, s), 1, spalte);
        ++spalte;
    }
    // After eight columns spalte is 8, so the buttons land in columns 8 and 9, level with the
    // fields rather than the headings.
    tabelle->addWidget(Command[5], 1, spalte);
    tabelle->addWidget(Command[4], 1, spalte + 1);
    raster->addLayout(tabelle, zeile++, 0, 1, 4);

    Check2 = new QCheckBox(QStringLiteral("Absender ausdrucken"), s);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check4 = new QCheckBox(QStringLiteral("Kontroll-Linie"), s);
    Check4->setObjectName(QStringLiteral("Check4"));
    raster->addWidget(Check2, zeile, 0);
    raster->addWidget(Check4, zeile++, 1, 1, 2);
    // zeile now names the first unused row. Giving it the stretch collects spare height at the
    // bottom and keeps the rows above close together.
    raster->setRowStretch(zeile, 1);
}

void Form78::folgeseiten_anlegen() {
    QWidget* s = Pic_Kenn[1];
    auto* raster = new QGridLayout(s);
    // The second page needs a sample of its own, as a widget can have only one parent; the two are
    // shown and hidden independently.
    Absenderprobe[1] = form78_absenderprobe(s);
    Absenderprobe[1]->setObjectName(QStringLiteral("Absenderprobe(1)"));
    raster->addWidget(Absenderprobe[1], 0, 0, 1, 2);
    raster->addWidget(form78_beschriftung(QStringLiteral("oben"), s), 1, 0);
    raster->addWidget(positionsfeld(19, s), 1, 1);
    SSCheck[14] = new QCheckBox(QStringLiteral("Absender ausdrucken"), s);
    SSCheck[14]->setObjectName(QStringLiteral("SSCheck14"));
    raster->addWidget(SSCheck[14], 2, 0, 1, 2);
    raster->setRowStretch(3, 1);
}

void Form78::kalkulationsseite_anlegen() {
    QWidget* s = Pic_Kenn[2];
    grundlage::statuszeile_leeren_anbinden(s);
    auto* raster = new QGridLayout(s);
    // One row of the calculation page. feld is the number used by positionsfeld and form78_ziel,
    // box the one used by SSCheck and form78_druckschalter.
    struct Form78Kalkspalte {
        const char* titel;
        int feld;
        int box;  // 0: none
    };
    // The two numbers in a row must address the same column: "EP" has 35 and 2, which lead to
    // re_kalk_ep and re_kalk_ep_drucken. A mismatch would let a box switch a different column than
    // the one it stands beside.
    static const Form78Kalkspalte spalten[] = {
        {"Titel", 33, 0},    {"Pos.", 32, 0},    {"Menge", 38, 0},    {"Artikel", 37, 1},    {"Bezeichnung", 36, 0},
        {"EP", 35, 2},       {"GP", 34, 3},      {"Material", 28, 4}, {"Mat-F.", 29, 5},     {"Lager", 30, 6},
        {"Lager-F.", 39, 7}, {"Fremdl.", 31, 8}, {"Fremd-F.", 40, 9}, {"Maschinen", 41, 10}, {"Masch.-F.", 42, 11},
        {"Lohn", 43, 12},    {"Lohn-F.", 44, 13}};
    int zeile = 0;
    for (const Form78Kalkspalte& sp : spalten) {
        raster->addWidget(form78_beschriftung(QString::fromUtf8(sp.titel), s), zeile, 0);
        raster->addWidget(positionsfeld(sp.feld, s), zeile, 1);
        // Titel, Pos., Menge and Bezeichnung have no print switch, so 17 rows carry 13 boxes.
        if (sp.box) {
            auto* box = new QCheckBox(QStringLiteral("drucken"), s);
            box->setObjectName(QStringLiteral("SSCheck%1").arg(sp.box));
            SSCheck[static_cast<size_t>(sp.box)] = box;
            raster->addWidget(box, zeile, 2);
        }
        ++zeile;
    }
    Command[1] = form78_s_knopf("Command1", s);
    Command[6] = form78_s_knopf("Command6", s);
    // The row numbers are fixed: 0 is the "Titel" row and 7 the "Material" row. Reordering the
    // table above would leave the buttons beside other columns.
    raster->addWidget(Command[1], 0, 3);
    raster->addWidget(Command[6], 7, 3);
    raster->setRowStretch(zeile, 1);
}

void Form78::musterseite_anlegen() {
    QWidget* s = Pic_Kenn[3];
    auto* aufbau = new QHBoxLayout(s);
    auto* arten = new QGridLayout;
    // The upper bound is inclusive, and werte_zeigen later walks the whole of Combo1, so
    // DOKUMENTARTEN_LETZTE has to be the last index of both Combo1 and FORM78_ARTEN.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        arten->addWidget(form78_beschriftung(QString::fromUtf8(FORM78_ARTEN[i]), s), i, 0);
        auto* liste = new QComboBox(s);
        liste->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        // A pattern is stored as its position in this list, counted from 0, so the order of
        // Musternamen is part of the meaning of saved settings.
        for (const QString& name : Musternamen) liste->addItem(name);
        Combo1[static_cast<size_t>(i)] = liste;
        arten->addWidget(liste, i, 1);
    }
    arten->setRowStretch(DOKUMENTARTEN_LETZTE + 1, 1);
    aufbau->addLayout(arten);
    auto* muster = new QGridLayout;
    for (int n = 0; n < 4; ++n) {
        auto* tafel = new QGroupBox(QStringLiteral("Muster %1").arg(n + 1), s);
        auto* innen = new QVBoxLayout(tafel);
        auto* skizze = new QLabel(QString::fromUtf8(FORM78_SKIZZEN[n]), tafel);
        // The sketches place their second lines with blanks, which line up only in a fixed-width
        // font. The style hint asks for another such font where Courier New is not installed.
        QFont fest(QStringLiteral("Courier New"));
        fest.setStyleHint(QFont::Monospace);
        fest.setPointSize(7);
        skizze->setFont(fest);
        innen->addWidget(skizze);
        // Makes one box inside the current panel and names it with the panel's index, for example
        // "Check_Pos(2)" in the panel titled "Muster 3".
        const auto box = [tafel, innen, n](const char* name, const char* text) {
            auto* b = new QCheckBox(QString::fromUtf8(text), tafel);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n));
            innen->addWidget(b);
            return b;
        };
        const auto i = static_cast<size_t>(n);
        Check_Titel[i] = box("Check_Titel", "Titel");
        Check_Pos[i] = box("Check_Pos", "Pos.");
        Check_Artikel[i] = box("Check_Artikel", "Artikel");
        // Two panels to a row: n = 2 goes to row 1, column 0.
        muster->addWidget(tafel, n / 2, n % 2);
    }
    aufbau->addLayout(muster, 1);
}

void Form78::werte_zeigen() {
    for (int n = 1; n <= 47; ++n) {
        const auto i = static_cast<size_t>(n);
        // The exact value and the text shown for it are kept side by side, because the text is
        // rounded to two decimals and speichern must be able to tell an untouched field from an
        // edited one.
        geladen_[i] = *form78_ziel(n);
        gezeigt_[i] = form78_position_zeigen(geladen_[i]);
        Text[i]->setText(gezeigt_[i]);
    }
    for (int n = 1; n <= 13; ++n) SSCheck[static_cast<size_t>(n)]->setChecked(*form78_druckschalter(n) != 0);
    Check2->setChecked(DruckLayout.RE_AB_DRUCKEN != 0);
    SSCheck[14]->setChecked(DruckLayout.RE_ab_Seite2_drucken != 0);
    Check4->setChecked(Kontroll_Linie == -1);
    // Visibility is set by hand since the toggled handlers are not connected yet; besides,
    // setChecked emits nothing when the box already has that state.
    Absenderprobe[0]->setVisible(Check2->isChecked());
    Absenderprobe[1]->setVisible(SSCheck[14]->isChecked());
    const Ausgabemusterwahl wahl = ausgabemuster_lesen();
    for (size_t i = 0; i < Combo1.size(); ++i) Combo1[i]->setCurrentIndex(wahl.muster[i]);
    for (size_t n = 0; n < 4; ++n) {
        // The first index is the pattern, the second the column switch; speichern fills the same
        // places in reverse.
        Check_Artikel[n]->setChecked(wahl.schalter[n][Artikel_drucken] != 0);
        Check_Pos[n]->setChecked(wahl.schalter[n][Pos_drucken] != 0);
        Check_Titel[n]->setChecked(wahl.schalter[n][Titel_drucken] != 0);
    }
}

// Returns true only after formularlayout_speichern has reported success, and the dialog closes in
// that case alone. On false it stays open with the entries as typed.
bool Form78::speichern() {
    // A box that holds no number is said beside it, and nothing is stored.
    for (int n = 1; n <= 47; ++n)
        if (!grundlage::zahlbox_pruefen(Text[static_cast<size_t>(n)])) return false;
    // Writing starts once all 47 fields have passed, so one bad entry cannot leave the layout half
    // old and half new.
    for (int n = 1; n <= 47; ++n) {
        const auto i = static_cast<size_t>(n);
        // An unchanged text puts back the loaded value instead of the rounded one. A position of
        // 12.3456, shown with two decimals, thus stays 12.3456 however often the dialog is saved;
        // only a changed text is read as a number.
        const QString text = Text[i]->text();
        *form78_ziel(n) = text == gezeigt_[i] ? geladen_[i] : grundlage::zahlbox_lesen(Text[i]).wert;
    }
    DruckLayout.RE_AB_DRUCKEN = form78_flag(Check2);
    DruckLayout.RE_ab_Seite2_drucken = form78_flag(SSCheck[14]);
    Kontroll_Linie = form78_flag(Check4);
    for (int n = 1; n <= 13; ++n) *form78_druckschalter(n) = form78_flag(SSCheck[static_cast<size_t>(n)]);

    Ausgabemusterwahl wahl;
    // The combo position is taken as it is, the counterpart of setCurrentIndex in werte_zeigen.
    for (size_t i = 0; i < Combo1.size(); ++i) wahl.muster[i] = static_cast<int16_t>(Combo1[i]->currentIndex());
    for (size_t n = 0; n < 4; ++n) {
        wahl.schalter[n][Artikel_drucken] = form78_flag(Check_Artikel[n]);
        wahl.schalter[n][Pos_drucken] = form78_flag(Check_Pos[n]);
        wahl.schalter[n][Titel_drucken] = form78_flag(Check_Titel[n]);
    }
    ausgabemuster_uebernehmen(wahl);

    // What was taken is now what the fields show.
    for (int n = 1; n <= 47; ++n) {
        const auto i = static_cast<size_t>(n);
        // This matters when storing fails and the dialog stays open: the next attempt must compare
        // with the values just taken. With the old pair, typing the former text again would bring
        // back the value first loaded, hidden decimals included.
        geladen_[i] = *form78_ziel(n);
        gezeigt_[i] = Text[i]->text();
    }
    // By now the globals and the pattern choice already hold the new values, so a failure here
    // means they apply to this run without having been stored successfully.
    if (!formularlayout_speichern().ok()) return false;
    // With WA_DeleteOnClose Qt defers the deletion to the event loop, so the object still exists
    // for the return below.
    close();
    return true;
}

void formulargenerator_zeigen(QWidget* eltern) {
    // While a dialog is open, a further call only brings it to the front, and the eltern passed
    // then is ignored. After closing, the pointer is null and a new dialog is built with freshly
    // read settings.
    if (!Offener_Formulargenerator) Offener_Formulargenerator = new Form78(eltern);
    grundlage::fenster_nach_vorn(Offener_Formulargenerator);
}

}  // namespace kalkulation
