/*
 * Edits the letterhead set-up that lives in the globals DruckLayout, Druckschalter and
 * BriefkopfPositionen. The constructor builds the sample sheet from three tables, reads the
 * settings and then fills the widgets from the globals. A click on a sample label goes through
 * element_waehlen, which loads that element's position into two boxes, and befehl2_klick writes
 * the edited position back. Fonts, positions and the switch-all menu change the globals at once,
 * whereas single check boxes and the four distances reach them in befehl1_klick, which then stores
 * everything.
 */
#include "printing/windows/Form106.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/stammdaten.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/druckausgabe.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form37.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace druck {

namespace {
// Check box -> print flag.
struct Schalterfeld {
    // The object name given to the check box. schalter_zeigen and befehl1_klick find the box by
    // this name and use the result unchecked, so it has to be unique within the window.
    const char* name;
    // A pointer to the flag's member, so one loop can read or write the flags of the global
    // Druckschalter. Any value but 0 counts as on.
    int16_t DruckschalterSatz::*schalter;
};
// The order here is the order of the rows in the sheet's first column. A new entry gets its box,
// its loading and its storing from the loops, without further code.
constexpr Schalterfeld SCHALTERFELDER[] = {
    {"Check1", &DruckschalterSatz::Name1},
    {"Check2", &DruckschalterSatz::Name2},
    {"Check3", &DruckschalterSatz::Strasse},
    {"Check4", &DruckschalterSatz::Ort},
    {"check_i1", &DruckschalterSatz::Infozeile1},
    {"check_i2", &DruckschalterSatz::Infozeile2},
    {"check_i3", &DruckschalterSatz::Infozeile3},
    {"check_i4", &DruckschalterSatz::Infozeile4},
    {"check_i5", &DruckschalterSatz::Infozeile5},
    {"check_t1", &DruckschalterSatz::Telefon},
    {"check_t2", &DruckschalterSatz::Telefax},
    {"check_b1", &DruckschalterSatz::Bank_Name},
    {"Check5", &DruckschalterSatz::Geschaeftsfuehrer},
    {"Check6", &DruckschalterSatz::HGB_Eintrag},
    {"Check7", &DruckschalterSatz::Steuer_Nummer},
};

// Font button -> font group.
struct Schriftknopf {
    // Becomes part of the object name, Command1 to Command16, and decides whether a changed font
    // redraws the samples. It is not the row: 16 stands fifth.
    int nummer;
    SchriftSatz DruckLayoutSatz::*schrift;
};
// Rows follow the order of the entries, which is why 16 comes after 4: it keeps RE_KOPF_A1 to
// RE_KOPF_A5 together.
constexpr Schriftknopf SCHRIFTKNOEPFE[] = {
    {1, &DruckLayoutSatz::RE_KOPF_A1},  {2, &DruckLayoutSatz::RE_KOPF_A2},  {3, &DruckLayoutSatz::RE_KOPF_A3},
    {4, &DruckLayoutSatz::RE_KOPF_A4},  {16, &DruckLayoutSatz::RE_KOPF_A5}, {5, &DruckLayoutSatz::RE_KOPF_i1},
    {6, &DruckLayoutSatz::RE_KOPF_i2},  {7, &DruckLayoutSatz::RE_KOPF_i3},  {8, &DruckLayoutSatz::RE_KOPF_i4},
    {9, &DruckLayoutSatz::RE_KOPF_i5},  {10, &DruckLayoutSatz::RE_KOPF_b1}, {11, &DruckLayoutSatz::RE_KOPF_b2},
    {12, &DruckLayoutSatz::RE_KOPF_b3}, {13, &DruckLayoutSatz::RE_KOPF_t1}, {14, &DruckLayoutSatz::RE_KOPF_t2},
    {15, &DruckLayoutSatz::RE_KOPF2},
};

// Sample label -> element index and the text shown in Label7.
struct Musterfeld {
    const char* name;
    // The element's place in BriefkopfPositionen, not its row in this table. The values run from 0
    // to 17 without 6, so the array needs at least 18 entries.
    int index;
    QString FirmenstammdatenSatz::*text;  // nullptr: the label keeps its caption
    // UTF-8, as the constructor reads it with fromUtf8. Where text is set, the loading step
    // replaces this caption with the firm's value.
    const char* beschriftung;
};
const Musterfeld MUSTERFELDER[] = {
    {"Label1", 0, &FirmenstammdatenSatz::Name1, ""},
    {"Label2", 1, &FirmenstammdatenSatz::Name2, ""},
    {"Label3", 2, &FirmenstammdatenSatz::Strasse, ""},
    {"Label4", 3, &FirmenstammdatenSatz::Ort, ""},
    {"check8", 4, &FirmenstammdatenSatz::Bank_Name, "Bank"},
    {"Label16", 5, nullptr, "BLZ"},
    {"Label17", 7, nullptr, "Konto"},
    {"label13", 8, &FirmenstammdatenSatz::Telefon, "Telefon"},
    {"label14", 9, &FirmenstammdatenSatz::Telefax, "Telefax"},
    {"label8", 10, &FirmenstammdatenSatz::Infozeile1, "Infozeile 1"},
    {"label9", 11, &FirmenstammdatenSatz::Infozeile2, "Infozeile 2"},
    {"label10", 12, &FirmenstammdatenSatz::Infozeile3, "Infozeile 3"},
    {"label11", 13, &FirmenstammdatenSatz::Infozeile4, "Infozeile 4"},
    {"label12", 14, &FirmenstammdatenSatz::Infozeile5, "Infozeile 5"},
    {"Label5", 15, &FirmenstammdatenSatz::Geschaeftsfuehrer, "Geschäftsführer"},
    {"Label6", 16, &FirmenstammdatenSatz::HGB_Eintrag, "HGB-Eintragung"},
    {"Label19", 17, &FirmenstammdatenSatz::Steuer_Nummer, "UST-ID"},
};

// What Label7 shows for a selected element: the element's text.
QString elementtext(int index) {
    const FirmenstammdatenSatz& f = Firmenstammdaten;
    // The labels of 5 and 7 keep their captions and so have no text member in the table. Their
    // values are picked here; the loop below would skip them and give an empty string.
    switch (index) {
    case 5: return f.Bank_BLZ;
    case 7: return f.Bank_Konto;
    default: break;
    }
    for (const Musterfeld& m : MUSTERFELDER)
        if (m.index == index && m.text) return f.*(m.text);
    return {};
}

// The callers pass null_zeigen as 0 for the four distances and as -1 for an element's position;
// the other arguments are the same for both.
QString zwei_stellen(double wert, int null_zeigen) { return betrag_formatieren(wert, 1, null_zeigen, 0, 2); }

// Takes the result of findChild directly, so a label that was not found is passed over. A stored
// size of 0 or less is shown at 9 points, because Qt accepts only point sizes above 0.
void schrift_anwenden(QLabel* label, const SchriftSatz& s) {
    if (!label) return;
    QFont f(Schriftmetrik::familie(s.Name));
    f.setPointSizeF(s.Groesse > 0 ? s.Groesse : 9);
    f.setBold(s.Fett != 0);
    f.setItalic(s.Kursiv != 0);
    label->setFont(f);
}

QString absenderzeile() {
    const FirmenstammdatenSatz& f = Firmenstammdaten;
    return f.Name1 + QStringLiteral(", ") + f.Name2 + QStringLiteral(", ") + f.Strasse + QStringLiteral(", ") + f.PLZ +
           QLatin1Char(' ') + f.Ort;
}

// The parent widget owns the box, so the caller only has to place it in a layout and may keep a
// plain pointer.
QLineEdit* briefkopf_textfeld(const char* name, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    // A position in centimetres from the edge of the sheet as the window shows it, to the
    // hundredth; a German number taken as typed.
    grundlage::zahlbox_einrichten(feld, laengenregel(2));
    grundlage::eingabetaste_anbinden(feld);
    return feld;
}
}  // namespace

Form106::Form106(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form106"));
    setWindowTitle(QStringLiteral("Absenderdarstellung"));
    auto* aufbau = new QVBoxLayout(this);
    auto* menue = new QMenuBar(this);
    QMenu* opt = menue->addMenu(QStringLiteral("Optionen"));
    opt->setObjectName(QStringLiteral("opt"));
    QAction* opt_druckereinrichtung = opt->addAction(QStringLiteral("Druckereinrichtung"));
    opt_druckereinrichtung->setObjectName(QStringLiteral("opt_druckereinrichtung"));
    opt->addSeparator();
    QAction* opt_alt = opt->addAction(QStringLiteral("alle aktivieren"));
    opt_alt->setObjectName(QStringLiteral("opt_alt"));
    QAction* opt_deakt = opt->addAction(QStringLiteral("alle deaktivieren"));
    opt_deakt->setObjectName(QStringLiteral("opt_deakt"));
    aufbau->setMenuBar(menue);

    QList<QPushButton*> knoepfe;
    // The buttons are used by position from here on: 0 is OK, 1 Ändern, 2 Nageln and 3 Abbrechen.
    // A change in this list of names has to be followed in each use of knoepfe.
    QWidget* leiste = knopfleiste_anlegen(
        this,
        {QStringLiteral("befehl1"), QStringLiteral("befehl2"), QStringLiteral("befehl3"), QStringLiteral("befehl4")},
        knoepfe);
    // These two are kept as members because keyPressEvent asks whether they are hidden, and
    // befehl3_klick hides the second.
    befehl1_ = knoepfe[0];
    befehl3_ = knoepfe[2];
    aufbau->addWidget(leiste);

    auto* picture3 = new QWidget(this);
    picture3->setObjectName(QStringLiteral("Picture3"));
    auto* auswahl = new QGridLayout(picture3);
    text1_ = briefkopf_textfeld("Text1", picture3);
    text2_ = briefkopf_textfeld("Text2", picture3);
    label7_ = new QLabel(picture3);
    label7_->setObjectName(QStringLiteral("Label7"));
    auswahl->addWidget(new QLabel(QStringLiteral("Abstand linker Rand"), picture3), 0, 0);
    auswahl->addWidget(text1_, 0, 1);
    auswahl->addWidget(new QLabel(QStringLiteral("Abstand oben"), picture3), 0, 2);
    auswahl->addWidget(text2_, 0, 3);
    auswahl->addWidget(label7_, 1, 0, 1, 4);
    aufbau->addWidget(picture3);

    // The sample sheet.
    auto* picture2 = new QWidget(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    // A child widget does not paint its own background by default; without this the white set
    // below would not show.
    picture2->setAutoFillBackground(true);
    QPalette weiss = picture2->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    picture2->setPalette(weiss);
    auto* blatt = new QGridLayout(picture2);
    // Counts the rows of column 1: the 17 table labels take 0 to 16, Label26 takes 17 and the
    // sample address 18 to 21.
    int zeile = 0;
    for (const Musterfeld& m : MUSTERFELDER) {
        auto* label = new QLabel(QString::fromUtf8(m.beschriftung), picture2);
        label->setObjectName(QLatin1String(m.name));
        blatt->addWidget(label, zeile++, 1);
        const int index = m.index;
        // The index is captured as a copy, since m ends with the loop pass. elementtext runs at
        // the click, so Label7 shows the master data as they are then.
        klick_anbinden(label, [this, index] { element_waehlen(index, elementtext(index)); });
    }
    auto* label26 = new QLabel(picture2);
    label26->setObjectName(QStringLiteral("Label26"));
    blatt->addWidget(label26, zeile++, 1);
    const char* anschrift[][2] = {{"Label20", "An"},
                                  {"Label21", "König Kunde"},
                                  {"Label22", "Straße"},
                                  {"Label23", "12345 Ort"}};
    for (const auto& a : anschrift) {
        auto* label = new QLabel(QString::fromUtf8(a[1]), picture2);
        label->setObjectName(QLatin1String(a[0]));
        blatt->addWidget(label, zeile++, 1);
    }
    // The check boxes fill column 0 and the font buttons column 2, so the row count starts again
    // for each.
    zeile = 0;
    for (const Schalterfeld& s : SCHALTERFELDER) {
        auto* kasten = new QCheckBox(picture2);
        kasten->setObjectName(QLatin1String(s.name));
        blatt->addWidget(kasten, zeile++, 0);
    }
    zeile = 0;
    for (const Schriftknopf& k : SCHRIFTKNOEPFE) {
        auto* knopf = new QPushButton(QStringLiteral("S"), picture2);
        knopf->setObjectName(QStringLiteral("Command%1").arg(k.nummer));
        blatt->addWidget(knopf, zeile++, 2);
        const auto schrift = k.schrift;
        const int nummer = k.nummer;
        connect(knopf, &QPushButton::clicked, this, [this, schrift, nummer] {
            // The dialog works on a copy, and DruckLayout gets the font only when the choice is
            // confirmed; a cancelled dialog changes nothing.
            SchriftSatz s = DruckLayout.*schrift;
            if (!cmdialog1_->schrift_waehlen(s)) return;
            DruckLayout.*schrift = s;
            // Only these five buttons change a font that musterschriften_zeigen displays. The
            // other groups have no sample to redraw.
            if (nummer <= 4 || nummer == 16) musterschriften_zeigen();
        });
    }
    const char* felder[][2] = {{"Text3", "Abstand von oben"},
                               {"Text4", "Abstand von links"},
                               {"Text5", "Absender oben"},
                               {"Text6", "Absender links"}};
    // Runs parallel to felder: entry i receives the box named in felder[i], so both lists have to
    // keep the same order and length.
    QLineEdit** ziele[] = {&text3_, &text4_, &text5_, &text6_};
    for (int i = 0; i < 4; ++i) {
        *ziele[i] = briefkopf_textfeld(felder[i][0], picture2);
        blatt->addWidget(new QLabel(QString::fromUtf8(felder[i][1]), picture2), i, 3);
        blatt->addWidget(*ziele[i], i, 4);
    }
    aufbau->addWidget(picture2, 1);
    cmdialog1_ = new Standarddialog(QStringLiteral("cmdialog1"), this);

    // Loading.
    grundlage::fenster_positionieren(this, 1, -1);
    grundlage::knopf_einkleiden(knoepfe[0], QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(knoepfe[1], QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    grundlage::knopf_einkleiden(knoepfe[2], QStringLiteral("i_nadel"), QStringLiteral("Nageln"));
    grundlage::knopf_einkleiden(knoepfe[3], QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    // Has to come before the boxes, sample fonts and check boxes are filled, as they take their
    // values from the globals below.
    druckeinstellungen_lesen(Abschnittsvorsatz());
    for (const Musterfeld& m : MUSTERFELDER)
        if (m.text) findChild<QLabel*>(QLatin1String(m.name))->setText(Firmenstammdaten.*(m.text));
    label26->setText(absenderzeile());
    const DruckLayoutSatz& l = DruckLayout;
    text3_->setText(zwei_stellen(l.RE_AN_OBEN, 0));
    text4_->setText(zwei_stellen(l.RE_AN_LINKS, 0));
    // Text6 is the left distance and Text5 the top one. befehl1_klick has to store them by the
    // same pairing, or the two would change places with each OK.
    text6_->setText(zwei_stellen(l.RE_BRIEF_ABSENDER_LINKS, 0));
    text5_->setText(zwei_stellen(l.RE_BRIEF_ABSENDER_OBEN, 0));
    musterschriften_zeigen();
    schalter_zeigen();

    connect(knoepfe[0], &QPushButton::clicked, this, [this] { befehl1_klick(); });
    connect(knoepfe[1], &QPushButton::clicked, this, [this] { befehl2_klick(); });
    connect(knoepfe[2], &QPushButton::clicked, this, [this] { befehl3_klick(); });
    connect(knoepfe[3], &QPushButton::clicked, this, [this] { befehl4_klick(); });
    connect(opt_druckereinrichtung, &QAction::triggered, this, [this] {
        auto* fenster = new Form37(this);
        // show() returns at once and no pointer is kept, so the window deletes itself when it
        // closes. Until then this dialog owns it as its parent.
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
    });
    connect(opt_alt, &QAction::triggered, this, [this] { alle_schalter_setzen(1); });
    connect(opt_deakt, &QAction::triggered, this, [this] { alle_schalter_setzen(0); });
    grundlage::statushilfe_anbinden(knoepfe[0], QStringLiteral("Der Briefkopf wird gesichert ..."),
                                    QStringLiteral("Sichern"));
    grundlage::statushilfe_anbinden(knoepfe[1], QStringLiteral("Der Wert wird geändert ..."), QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(knoepfe[2], QStringLiteral("Das Fenster bleibt im Vordergrund ..."),
                                    QStringLiteral("Fest"));
    grundlage::statushilfe_anbinden(knoepfe[3], QStringLiteral("Der Briefkopf wird nicht übernommen ..."),
                                    QStringLiteral("Abbrechen"));
    grundlage::statuszeile_leeren_anbinden(leiste);
}

// Called after loading and again after a font change. Label26, the one-line sender, uses
// RE_KOPF_A5, the group that button 16 edits.
void Form106::musterschriften_zeigen() {
    const DruckLayoutSatz& l = DruckLayout;
    schrift_anwenden(findChild<QLabel*>(QStringLiteral("Label1")), l.RE_KOPF_A1);
    schrift_anwenden(findChild<QLabel*>(QStringLiteral("Label2")), l.RE_KOPF_A2);
    schrift_anwenden(findChild<QLabel*>(QStringLiteral("Label3")), l.RE_KOPF_A3);
    schrift_anwenden(findChild<QLabel*>(QStringLiteral("Label4")), l.RE_KOPF_A4);
    schrift_anwenden(findChild<QLabel*>(QStringLiteral("Label26")), l.RE_KOPF_A5);
}

// Goes one way, from the flags to the boxes. A flag of -1 or 1 ticks its box, 0 clears it.
void Form106::schalter_zeigen() {
    for (const Schalterfeld& s : SCHALTERFELDER)
        findChild<QCheckBox*>(QLatin1String(s.name))->setChecked(Druckschalter.*(s.schalter) != 0);
}

// The flags are set first because schalter_zeigen draws the boxes from them. A box ticked by hand
// but not yet stored is overwritten along with the rest.
void Form106::alle_schalter_setzen(int16_t wert) {
    for (const Schalterfeld& s : SCHALTERFELDER) Druckschalter.*(s.schalter) = wert;
    schalter_zeigen();
}

// The caller has to pass an index that lies within BriefkopfPositionen; it is used here without a
// check. Numbers typed for the previously chosen element but not yet taken with befehl2_klick are
// replaced.
void Form106::element_waehlen(int index, const QString& text) {
    const Briefkopfposition& p = BriefkopfPositionen[static_cast<size_t>(index)];
    label7_->setText(text);
    text1_->setText(zwei_stellen(p.x, -1));
    text2_->setText(zwei_stellen(p.y, -1));
    gewaehlt_ = index;
}

// Changes the position in memory only; it reaches the file when befehl1_klick stores the
// letterhead. The target is the element that element_waehlen remembered in gewaehlt_.
void Form106::befehl2_klick() {
    // Before any element was chosen there is nothing to move.
    if (gewaehlt_ < 0 || gewaehlt_ >= static_cast<int>(BriefkopfPositionen.size())) return;
    // A position that is no number says why beside its box; the element stays where it was.
    if (!grundlage::zahlboxen_genommen({text1_, text2_})) return;
    BriefkopfPositionen[static_cast<size_t>(gewaehlt_)] = {grundlage::zahlbox_lesen(text1_).wert,
                                                           grundlage::zahlbox_lesen(text2_).wert};
    text1_->clear();
    text2_->clear();
    label7_->clear();
}

// Checks the four boxes before the first assignment, so the globals are never half updated by a
// bad number. Text1 and Text2 are not read here: an element's position counts only once
// befehl2_klick has taken it.
void Form106::befehl1_klick() {
    // A position that is no number says why beside its box; nothing is taken or stored.
    if (!grundlage::zahlboxen_genommen({text3_, text4_, text5_, text6_})) return;
    // Brings the flags to 0 or 1: a flag loaded as -1 shows as ticked and is stored as 1.
    for (const Schalterfeld& s : SCHALTERFELDER)
        Druckschalter.*(s.schalter) = findChild<QCheckBox*>(QLatin1String(s.name))->isChecked() ? 1 : 0;
    DruckLayoutSatz& l = DruckLayout;
    l.RE_AN_OBEN = grundlage::zahlbox_lesen(text3_).wert;
    l.RE_AN_LINKS = grundlage::zahlbox_lesen(text4_).wert;
    l.RE_BRIEF_ABSENDER_LINKS = grundlage::zahlbox_lesen(text6_).wert;
    l.RE_BRIEF_ABSENDER_OBEN = grundlage::zahlbox_lesen(text5_).wert;
    // The stores are given no values from the window, so the assignments to the globals have to
    // stand before them.
    einstellungen_schreibfehler_melden(briefkopf_speichern());
    stammdaten_speichern();
    briefkopf_positionen_schreiben(briefkopf_pfad());
    accept();
}

// Works in one direction: hiding the button also marks the step as done, and keyPressEvent reads
// that mark to ignore a further F4.
void Form106::befehl3_klick() {
    grundlage::fenster_obenhalten(this);
    befehl3_->hide();
}

void Form106::befehl4_klick() { reject(); }

// Escape confirms here and F2 cancels. The Escape case therefore has to return without reaching
// QDialog, whose own handling of Escape would reject the dialog.
void Form106::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape:
        if (!befehl1_->isHidden()) befehl1_klick();
        return;
    case Qt::Key_F2: befehl4_klick(); return;
    case Qt::Key_F3: befehl2_klick(); return;
    case Qt::Key_F4:
        // isHidden asks whether the button itself was hidden, whatever the state of the window
        // around it.
        if (!befehl3_->isHidden()) befehl3_klick();
        return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

}  // namespace druck
