/*
 * The dialog for a letter's positions, fonts and two print switches. Its constructor fills the
 * boxes from the global records DruckLayout and Brieflayout; speichern checks the boxes, writes
 * them back into those records and then has the records stored. Fonts and ticks take a shorter
 * way: schrift_waehlen and the check box handlers change the global values as soon as the user
 * acts. Filling and storing have a list each of box and value, and the two lists must name the
 * same pairs.
 */
#include "letters/windows/brieffenster.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "letters/brieflayout.h"
#include "platform/laufzeit.h"
#include "printing/druckausgabe.h"
#include "printing/windows/Form106.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace briefprogramm {

namespace {

// The confirmed states of the sender and frame boxes, for this run.
int16_t Absender_gemerkt = 0;
// Both hold -1 or 0 and change only in speichern. The next dialog starts its ticks from them, not
// from the switches the printing uses.
int16_t Rahmen_gemerkt = 0;

// The text a position box starts with. speichern reads the same box back even if the user never
// touched it, so the format must stay one that zahlbox_lesen understands.
QString wert_zeigen(double w) { return trimmen(betrag_formatieren(w, 1, 0, 0, 2)); }

// The start value for the font choice. A size of 0 or less leaves QFont's default size, and a
// nonzero Fett or Kursiv counts as on.
QFont als_qfont(const SchriftSatz& s) {
    QFont f(s.Name);
    if (s.Groesse > 0) f.setPointSizeF(s.Groesse);
    f.setBold(s.Fett != 0);
    f.setItalic(s.Kursiv != 0);
    return f;
}

// Takes a chosen font back into the record. pointSizeF gives -1 for a font sized in pixels; the
// old size then stays. Bold and italic come back as -1 or 0, so a Fett of 1 read from the file
// becomes -1 after a choice.
void aus_qfont(const QFont& f, SchriftSatz& s) {
    s.Name = f.family();
    s.Groesse = f.pointSizeF() > 0 ? f.pointSizeF() : s.Groesse;
    s.Fett = f.bold() ? -1 : 0;
    s.Kursiv = f.italic() ? -1 : 0;
}

}  // namespace

// Builds both pages and the signals first and fills in the values last, so that a tick set from
// the remembered state already reaches its handler. schriftwahl may be empty; when given, it
// replaces the standard font dialog in schrift_waehlen.
Form478::Form478(QWidget* eltern, std::function<bool(QFont& schrift, QWidget* eltern)> schriftwahl)
    : QDialog(eltern), schriftwahl_(std::move(schriftwahl)) {
    setObjectName(QStringLiteral("Form478"));
    setWindowTitle(QStringLiteral("Formular-Generator für Briefe"));
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    Command3D1 =
        grundlage::dialogknopf(this, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Command3D2 = grundlage::dialogknopf(this, QStringLiteral("Command3D2"), QStringLiteral("i_abbrec"),
                                        QStringLiteral("Abbrechen"));
    Command3D3 = grundlage::dialogknopf(this, QStringLiteral("Command3D3"), QStringLiteral("i_druckw"),
                                        QStringLiteral("Druck-Opt."));
    Command3D4 = grundlage::dialogknopf(this, QStringLiteral("Command3D4"), QStringLiteral("i_nichts"), QString());
    for (QPushButton* k : {Command3D1, Command3D2, Command3D3, Command3D4}) leiste->addWidget(k);
    leiste->addStretch();

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(140);
    mitte->addWidget(Outline1);
    Pic_Kenn[0] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(0)"));
    Pic_Kenn[1] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(1)"));
    mitte->addWidget(Pic_Kenn[0], 1);
    mitte->addWidget(Pic_Kenn[1], 1);
    aufbau->addLayout(mitte);

    auto* seite = new QGridLayout(Pic_Kenn[0]);
    int zeile = 0;
    // Creates a box but gives it no place in the grid; beschriftet does that later, so the order
    // of creation has no bearing on the layout.
    auto box = [this](const char* name) {
        auto* f = new QLineEdit(Pic_Kenn[0]);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaximumWidth(70);
        // A position in centimetres as the window shows it again, to the hundredth: what OK
        // stores is what the next opening shows.
        grundlage::zahlbox_einrichten(f, druck::laengenregel(2));
        return f;
    };
    // Lays out one row: label in column 0, up to two boxes in 1 and 2, the font button in 3. zeile
    // is captured by reference and moves on with each call, so the order of the calls below is the
    // order on the page.
    auto beschriftet = [&](const QString& text, QLineEdit* a, QLineEdit* b = nullptr, QPushButton* s = nullptr) {
        seite->addWidget(new QLabel(text, Pic_Kenn[0]), zeile, 0);
        seite->addWidget(a, zeile, 1);
        if (b) seite->addWidget(b, zeile, 2);
        if (s) seite->addWidget(s, zeile, 3);
        ++zeile;
    };
    auto s_knopf = [this](const char* name) {
        auto* k = new QPushButton(QStringLiteral("S"), Pic_Kenn[0]);
        k->setObjectName(QString::fromLatin1(name));
        return k;
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    // The boxes for the top, left and right margins have no row and stay hidden, yet they are
    // filled and read back like the others. Removing them means removing their pairs in both lists
    // too.
    for (QLineEdit* versteckt : {Text1, Text2, Text3}) versteckt->hide();
    Text4 = box("Text4");
    Text5 = box("Text5");
    Text6 = box("Text6");
    Text20 = box("Text20");
    Text21 = box("Text21");
    Text9 = box("Text9");
    Text18 = box("Text18");
    Text24 = box("Text24");
    Text26 = box("Text26");
    Text11 = box("Text11");
    Text8 = box("Text8");
    Command2 = s_knopf("Command2");
    Command4 = s_knopf("Command4");
    Command5 = s_knopf("Command5");
    seite->addWidget(
        new QLabel(QStringLiteral("An                      König Kunde             Straße                     "
                                  "12345 Ort"),
                   Pic_Kenn[0]),
        zeile++, 0, 1, 4);
    beschriftet(QStringLiteral("Rand unten"), Text4);
    beschriftet(QStringLiteral("AN oben / AN links"), Text5, Text6, Command2);
    beschriftet(QStringLiteral("Kunde: DA oben / DA links"), Text20, Text21);
    beschriftet(QStringLiteral("Datum: DA oben / DA links"), Text9, Text18);
    beschriftet(QStringLiteral("Betreff-Zeilen: oben / links"), Text24, Text26, Command4);
    beschriftet(QStringLiteral("Text für Briefe ...: oben / links"), Text11, Text8, Command5);
    Picture7 = new QWidget(Pic_Kenn[0]);
    Picture7->setObjectName(QStringLiteral("Picture7"));
    auto* absender = new QVBoxLayout(Picture7);
    // The sender lines are copied from the master data when the dialog is built; a later change
    // there shows up in the next dialog.
    Label24 = new QLabel(Firmenstammdaten.Name1, Picture7);
    Label25 = new QLabel(Firmenstammdaten.Name2, Picture7);
    Label26 = new QLabel(
        Firmenstammdaten.Strasse + QLatin1Char(',') + Firmenstammdaten.PLZ + QLatin1Char(' ') + Firmenstammdaten.Ort,
        Picture7);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label25->setObjectName(QStringLiteral("Label25"));
    Label26->setObjectName(QStringLiteral("Label26"));
    for (QLabel* l : {Label24, Label25, Label26}) absender->addWidget(l);
    seite->addWidget(Picture7, zeile++, 0, 1, 4);
    Check2 = new QCheckBox(QStringLiteral("Absender ausdrucken"), Pic_Kenn[0]);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check4 = new QCheckBox(QStringLiteral("Kontroll-Linie"), Pic_Kenn[0]);
    Check4->setObjectName(QStringLiteral("Check4"));
    // Both ticks share one row, so zeile moves on only with the second.
    seite->addWidget(Check2, zeile, 0);
    seite->addWidget(Check4, zeile++, 1);

    auto* folge = new QGridLayout(Pic_Kenn[1]);
    Text19 = new QLineEdit(Pic_Kenn[1]);
    Text19->setObjectName(QStringLiteral("Text19"));
    folge->addWidget(new QLabel(QStringLiteral("oben"), Pic_Kenn[1]), 0, 0);
    folge->addWidget(Text19, 0, 1);
    int spalte = 0;
    for (const char* titel : {"Menge", "Artikel", "Bezeichnung", "EP", "GP"})
        folge->addWidget(new QLabel(QString::fromUtf8(titel), Pic_Kenn[1]), 1, spalte++);
    SSCheck1 = new QCheckBox(QStringLiteral("Absender ausdrucken"), Pic_Kenn[1]);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    folge->addWidget(SSCheck1, 2, 0, 1, 2);

    // The titles and the pages are matched by position, so both lists must keep the same order.
    grundlage::gliederung_anbinden(Outline1, {QStringLiteral("1. Seite"), QStringLiteral("Folgeseiten")},
                                   {Pic_Kenn[0], Pic_Kenn[1]});

    connect(Command3D1, &QPushButton::clicked, this, [this] { speichern(); });
    // Closes without speichern, so the positions typed into the boxes never reach the records.
    connect(Command3D2, &QPushButton::clicked, this, [this] { close(); });
    connect(Command3D3, &QPushButton::clicked, this, [this] {
        QPrinter drucker;
        QPrintDialog dialog(&drucker, this);
        dialog.exec();
    });
    connect(Command3D4, &QPushButton::clicked, this, [this] {
        auto* f = new druck::Form106(this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    });
    // The numbers are the ones schrift_waehlen tells apart: 0 the address font, 1 the subject, 2
    // the body.
    connect(Command2, &QPushButton::clicked, this, [this] { schrift_waehlen(0); });
    connect(Command4, &QPushButton::clicked, this, [this] { schrift_waehlen(1); });
    connect(Command5, &QPushButton::clicked, this, [this] { schrift_waehlen(2); });
    // The tick sets the print switch at once and shows or hides the sender lines on the page;
    // speichern additionally remembers it for the next dialog.
    connect(Check2, &QCheckBox::toggled, this, [this](bool an) {
        DruckLayout.RE_AB_DRUCKEN = an ? -1 : 0;
        Picture7->setVisible(an);
    });
    // Acts on a global and captures nothing of the dialog. The switch holds for this run and is
    // not among the keys that brieflayout_schreiben stores.
    connect(Check4, &QCheckBox::toggled, this, [](bool an) { Briefrahmen_drucken = an ? -1 : 0; });

    grundlage::fenster_positionieren(this, 0, -1);
    rechnungsspalten_lesen();
    const DruckLayoutSatz& l = DruckLayout;
    const BrieflayoutSatz& w = Brieflayout;
    // The count must equal the number of pairs: with fewer pairs the array is filled up with null
    // boxes, and the loop below would call setText on them; with more it does not compile. A pair
    // changed here needs the same change in speichern.
    const std::array<std::pair<QLineEdit*, double>, 14> werte{{{Text1, l.RE_RAND_OBEN},
                                                               {Text2, l.RE_RAND_LINKS},
                                                               {Text3, l.RE_RAND_RECHTS},
                                                               {Text4, l.RE_RAND_UNTEN},
                                                               {Text5, l.RE_AN_OBEN},
                                                               {Text6, l.RE_AN_LINKS},
                                                               {Text9, l.RE_DA_OBEN},
                                                               {Text20, l.RE_KU_OBEN},
                                                               {Text21, l.RE_KU_LINKS},
                                                               {Text18, l.RE_DA_LINKS},
                                                               {Text24, w.WO_BET_OBEN},
                                                               {Text26, w.WO_BET_LINKS},
                                                               {Text11, w.WO_TEX_OBEN},
                                                               {Text8, w.WO_TEX_LINKS}}};
    for (const auto& [feld, wert] : werte) feld->setText(wert_zeigen(wert));
    Check2->setChecked(Absender_gemerkt == -1);
    Check4->setChecked(Rahmen_gemerkt == -1);
    // Needed besides setChecked, which sends toggled only on a change: with a remembered 0 the new
    // box is already unchecked, no signal comes and the sender lines would stay visible.
    Picture7->setVisible(Absender_gemerkt == -1);
}

// Changes one of three fonts directly in its record. A number other than 0 or 1 falls through to
// the body font, so a fourth button would need its own case in the selection below.
void Form478::schrift_waehlen(int welche) {
    SchriftSatz& s = welche == 0 ? DruckLayout.RE_KOPF2 : welche == 1 ? Brieflayout.WO_BETR : Brieflayout.WO_TEXT;
    QFont f = als_qfont(s);
    bool gewaehlt = false;
    if (schriftwahl_) {
        // The function changes f in place and returns whether a font was chosen, matching what
        // getFont reports through gewaehlt.
        gewaehlt = schriftwahl_(f, this);
    } else {
        f = QFontDialog::getFont(&gewaehlt, f, this);
    }
    // A cancelled choice leaves the record as it was; without this test the unchosen font would
    // still pass through aus_qfont and could alter the stored values, such as a Fett of 1.
    if (!gewaehlt) return;
    aus_qfont(f, s);
    // Lets the open worksheet show the new font before anything is stored. The subject and body
    // fonts reach the settings file later through brieflayout_schreiben.
    Briefanzeige_aktuell.schriften_anwenden();
}

// OK works in three stages: check the boxes, take the values into the records, store the records.
// The storing functions get no arguments and work from the global records, so the taking must come
// first.
void Form478::speichern() {
    DruckLayoutSatz& l = DruckLayout;
    BrieflayoutSatz& w = Brieflayout;
    // The same boxes as in the constructor, here with pointers so that the loop can write the
    // values. Leaving out a box would make its input vanish without a message.
    const std::array<std::pair<QLineEdit*, double*>, 14> ziele{{{Text1, &l.RE_RAND_OBEN},
                                                                {Text2, &l.RE_RAND_LINKS},
                                                                {Text3, &l.RE_RAND_RECHTS},
                                                                {Text4, &l.RE_RAND_UNTEN},
                                                                {Text5, &l.RE_AN_OBEN},
                                                                {Text6, &l.RE_AN_LINKS},
                                                                {Text9, &l.RE_DA_OBEN},
                                                                {Text20, &l.RE_KU_OBEN},
                                                                {Text21, &l.RE_KU_LINKS},
                                                                {Text18, &l.RE_DA_LINKS},
                                                                {Text24, &w.WO_BET_OBEN},
                                                                {Text26, &w.WO_BET_LINKS},
                                                                {Text11, &w.WO_TEX_OBEN},
                                                                {Text8, &w.WO_TEX_LINKS}}};
    // A position that is no number says why beside its box; nothing is taken or stored.
    for (const auto& [feld, ziel] : ziele)
        if (!grundlage::zahlboxen_genommen({feld})) return;
    // A second pass, after the check has accepted the boxes. With checking and taking in one loop,
    // a bad entry in Text8, the last box, would leave the values before it already changed in the
    // records.
    for (const auto& [feld, ziel] : ziele) *ziel = grundlage::zahlbox_lesen(feld).wert;
    Absender_gemerkt = Check2->isChecked() ? -1 : 0;
    Rahmen_gemerkt = Check4->isChecked() ? -1 : 0;
    DruckLayout.RE_AB_DRUCKEN = Absender_gemerkt;
    // The positions of the letterhead and document layout that this window edits are
    // stored with the letter's own layout, so that the next print and the next opening
    // read what was confirmed here.
    const bool ok = brieflayout_schreiben();
    // The two further stores run even if brieflayout_schreiben failed, so one refused write does
    // not hold back the rest. Their results are added up in e and reported together;
    // brieflayout_schreiben shows the message for its own keys itself and answers only through ok.
    Speicherergebnis e = rechnungslayout_speichern();
    // The address field's place is the letterhead's.
    e += briefkopf_speichern();
    einstellungen_schreibfehler_melden(e);
    // After a failure the window stays open with its entries, and OK can be pressed again. The
    // records already hold the new values by then.
    if (!ok || !e.ok()) return;
    close();
}

}  // namespace briefprogramm
