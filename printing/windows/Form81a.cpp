/*
 * Lets the user edit the print layout held in DruckLayout, together with Druck_Linie and
 * Druck_Zeile, on a sketch of a page. The constructor builds the widgets and fills them from these
 * globals; ok() checks the lengths, writes the fields back and stores the settings. Which keys are
 * stored is decided by kopf_fuss_schluessel(), which ok() passes to the saving function as a
 * filter. The alignment takes another path: a click on one of its buttons goes straight into
 * DruckLayout.KOPF_CENTER and realigns the firm lines.
 */
#include "printing/windows/Form81a.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace druck {

namespace {
// The object name is part of the interface of these helpers, since widgets are looked up by it
// later. With laenge set, the box gets the number rule that ok() relies on when it reads the value
// back.
QLineEdit* kopffeld(const char* name, QWidget* eltern, bool laenge) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QLatin1String(name));
    grundlage::eingabetaste_anbinden(f);
    // A length in centimetres from the edge of the sheet, a German number taken as typed.
    if (laenge) grundlage::zahlbox_einrichten(f, laengenregel());
    return f;
}

QCheckBox* kopfschalter(const char* name, const QString& text, QWidget* eltern, bool an) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QLatin1String(name));
    c->setChecked(an);
    return c;
}

// The constructor finds some of these buttons again through findChild() by the name given here, so
// a name must be changed in both places.
QPushButton* s_knopf(const char* name, QWidget* eltern) {
    auto* k = new QPushButton(QStringLiteral("S"), eltern);
    k->setObjectName(QLatin1String(name));
    k->setAutoDefault(false);
    return k;
}

// A length as a plain number: no leading blank, a point as decimal sign.
QString laenge_text(double wert) { return trimmen(zahl_text(wert)); }
}  // namespace

// Both names are compared exactly, including case, and the section comes without the client
// prefix. ("Allgemein", "Druck_Linie") gives true, ("Allgemein", "Rand_oben") gives false because
// that key belongs to "Drucken", and an unknown section gives false. A new field in the editor
// needs its key here, or ok() changes it in memory without storing it.
bool kopf_fuss_schluessel(const QString& abschnitt, const QString& schluessel) {
    // The spellings are mixed and must stay so: the footer text is under "Fußzeile" with ß, its
    // place and print flag under "Fusszeile_" with ss. The list is static, so it is built on the
    // first call only, which matters for a filter asked key by key.
    static const QStringList drucken{
        QStringLiteral("Rand_oben"),         QStringLiteral("Rand_unten"),    QStringLiteral("Rand_links"),
        QStringLiteral("Zeichen_oben"),      QStringLiteral("Kopfzeile"),     QStringLiteral("Kopfzeile_oben"),
        QStringLiteral("Kopfzeile_drucken"), QString::fromUtf8("Fußzeile"),   QStringLiteral("Fusszeile_oben"),
        QStringLiteral("Fusszeile_drucken"), QStringLiteral("STAMM_DRUCKEN"), QStringLiteral("ZEICHEN_FIRMA2"),
        QStringLiteral("ZEICHEN_FIRMA3")};
    if (abschnitt == QLatin1String("Drucken")) return drucken.contains(schluessel);
    if (abschnitt == QLatin1String("Allgemein"))
        return schluessel == QLatin1String("Druck_Linie") || schluessel == QLatin1String("Druck_Zeile");
    if (abschnitt == QLatin1String("Formular"))
        return schluessel == QLatin1String("KOPF_CENTER") || schluessel == QLatin1String("FO_FUSS");
    return false;
}

Form81a::Form81a(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form81a"));
    setWindowTitle(QString::fromUtf8("Formular-Generatur für die Druckausgabe"));
    // Makes the editor a window of its own even when it has a parent; without the flag it would be
    // drawn inside the parent.
    setWindowFlag(Qt::Window);
    // The dialog object must exist before the tool bar is built and the font buttons are bound,
    // since both are handed the pointer.
    cmdialog1_ = new Standarddialog(QStringLiteral("CMDialog1"), this);
    auto* aufbau = new QVBoxLayout(this);
    const Editorleiste leiste = editorleiste_anlegen(this, cmdialog1_, QStringLiteral("Druckereinstellungen"));
    aufbau->addWidget(leiste.leiste);
    connect(leiste.ok, &QPushButton::clicked, this, [this] { ok(); });

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte);
    auto* skizze = new QWidget(this);
    skizze->setObjectName(QStringLiteral("Picture17"));
    mitte->addWidget(skizze, 1);
    auto* blatt = new QGridLayout(skizze);
    int zeile = 0;
    auto* kopf = new QLabel(QStringLiteral("Kopf:"), skizze);
    blatt->addWidget(kopf, zeile, 0);
    // The group makes the three checkable buttons exclusive, and their ids 0, 1 and 2 are the
    // values of KOPF_CENTER for left, centre and right.
    auto* gruppe = new QButtonGroup(this);
    const QString ausrichtungen[] = {QStringLiteral("links"), QStringLiteral("mitte"), QStringLiteral("rechts")};
    for (int i = 0; i < 3; ++i) {
        ausrichtung_[size_t(i)] = new QPushButton(ausrichtungen[i], skizze);
        ausrichtung_[size_t(i)]->setObjectName(QStringLiteral("GroupPush3D%1").arg(i + 1));
        ausrichtung_[size_t(i)]->setCheckable(true);
        ausrichtung_[size_t(i)]->setAutoDefault(false);
        gruppe->addButton(ausrichtung_[size_t(i)], i);
        blatt->addWidget(ausrichtung_[size_t(i)], zeile, i + 1);
    }
    const char* firmennamen[] = {"Label68", "Label69", "Label70"};
    const char* firmenknoepfe[] = {"Command16", "Command1", "Command3"};
    for (int i = 0; i < 3; ++i) {
        firmenzeilen_[size_t(i)] = new QLabel(skizze);
        firmenzeilen_[size_t(i)]->setObjectName(QLatin1String(firmennamen[i]));
        // The row counter goes up with the first widget of a row, and the others reuse it. The
        // alignment buttons are in row 0, the firm lines in 1 to 3, the page header in 4, the
        // table's caption and the table in 5 and 6, the page footer in 7.
        blatt->addWidget(firmenzeilen_[size_t(i)], ++zeile, 0, 1, 4);
        blatt->addWidget(s_knopf(firmenknoepfe[i], skizze), zeile, 4);
    }
    text1_ = kopffeld("Text1", skizze, false);
    text3_ = kopffeld("Text3", skizze, true);
    check1_ = kopfschalter("Check1", QString(), skizze, false);
    blatt->addWidget(text1_, ++zeile, 0, 1, 2);
    blatt->addWidget(text3_, zeile, 2);
    blatt->addWidget(check1_, zeile, 3);
    blatt->addWidget(s_knopf("Command17", skizze), zeile, 4);
    auto* tabelle = new QTableWidget(3, 4, skizze);
    tabelle->setObjectName(QStringLiteral("Grid1"));
    blatt->addWidget(new QLabel(QStringLiteral("Bezeichnungen"), skizze), ++zeile, 0);
    blatt->addWidget(tabelle, ++zeile, 0, 1, 4);
    blatt->addWidget(s_knopf("Command18", skizze), zeile, 4);
    text2_ = kopffeld("Text2", skizze, false);
    text4_ = kopffeld("Text4", skizze, true);
    check2_ = kopfschalter("Check2", QString(), skizze, false);
    blatt->addWidget(text2_, ++zeile, 0, 1, 2);
    blatt->addWidget(text4_, zeile, 2);
    blatt->addWidget(check2_, zeile, 3);
    blatt->addWidget(s_knopf("Command2", skizze), zeile, 4);

    auto* raender = new QFormLayout;
    mitte->addLayout(raender);
    text56_ = kopffeld("Text56", this, true);
    text57_ = kopffeld("Text57", this, true);
    text58_ = kopffeld("Text58", this, true);
    text59_ = kopffeld("Text59", this, true);
    raender->addRow(QStringLiteral("oben"), text56_);
    raender->addRow(QStringLiteral("unten"), text57_);
    raender->addRow(QStringLiteral("links"), text58_);
    raender->addRow(QStringLiteral("Titel"), text59_);
    check3d1_ = kopfschalter("Check3D1", QStringLiteral("Kopf drucken"), this, false);
    check3d2_ = kopfschalter("Check3D2", QStringLiteral("Linien drucken"), this, false);
    check3d3_ = kopfschalter("Check3D3", QStringLiteral("2.+3. Zeile"), this, false);
    for (QCheckBox* c : {check3d1_, check3d2_, check3d3_}) raender->addRow(c);

    // A reference, not a copy: what is read through l below is the live layout.
    DruckLayoutSatz& l = DruckLayout;
    // The names must match those given to s_knopf() above, because findChild() returns null for a
    // name it does not find.
    schriftknopf_anbinden(findChild<QPushButton*>(QStringLiteral("Command1")), cmdialog1_, l.ZEICHEN_FIRMA2);
    schriftknopf_anbinden(findChild<QPushButton*>(QStringLiteral("Command3")), cmdialog1_, l.ZEICHEN_FIRMA3);
    schriftknopf_anbinden(findChild<QPushButton*>(QStringLiteral("Command2")), cmdialog1_, l.FO_FUSS);
    // idClicked comes only from the user's click, not from setChecked(), so loading does not write
    // to DruckLayout. ok() does not read the buttons again and depends on this handler having set
    // the value.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int i) {
        DruckLayout.KOPF_CENTER = static_cast<int16_t>(i);
        ausrichten(i);
    });

    // Loading.
    warten_beginnen();
    grundlage::fenster_positionieren(this, 0, -1);
    // The firm's lines are shown as labels only, to make the alignment visible; ok() writes none
    // of them back.
    firmenzeilen_[0]->setText(Firmenstammdaten.Name1);
    firmenzeilen_[1]->setText(Firmenstammdaten.Name2);
    firmenzeilen_[2]->setText(Firmenstammdaten.Strasse + QLatin1Char(' ') + Firmenstammdaten.Ort);
    // Trailing blanks are cut for editing, and ok() stores the text as it then stands in the box,
    // without filling it up again.
    text1_->setText(rechts_trimmen(l.Kopfzeile));
    text2_->setText(rechts_trimmen(l.Fusszeile));
    text3_->setText(laenge_text(l.Kopfzeile_oben));
    text4_->setText(laenge_text(l.Fusszeile_oben));
    text56_->setText(laenge_text(l.Rand_oben));
    text57_->setText(laenge_text(l.Rand_unten));
    text58_->setText(laenge_text(l.Rand_links));
    text59_->setText(laenge_text(l.Zeichen_oben));
    // Any value other than 0 counts as set, which fits both forms that ok() writes, 1 and -1.
    check1_->setChecked(l.Kopfzeile_drucken != 0);
    check2_->setChecked(l.Fusszeile_drucken != 0);
    check3d1_->setChecked(l.STAMM_DRUCKEN != 0);
    check3d2_->setChecked(Druck_Linie != 0);
    check3d3_->setChecked(Druck_Zeile != 0);
    // The value is used as an array index right after, so anything outside 0 to 2 is shown as
    // centred: 2 stays 2, while 7 or -1 becomes 1.
    const int ausrichtung = l.KOPF_CENTER >= 0 && l.KOPF_CENTER <= 2 ? l.KOPF_CENTER : 1;
    ausrichtung_[size_t(ausrichtung)]->setChecked(true);
    // Checking a button in code does not trigger the click handler, so the labels have to be
    // aligned here explicitly.
    ausrichten(ausrichtung);
    warten_beenden();
}

void Form81a::ausrichten(int kopf_center) {
    // 0 is left, 2 is right and everything else is centred, the same fallback as in the
    // constructor.
    const Qt::Alignment a = kopf_center == 0 ? Qt::AlignLeft : kopf_center == 2 ? Qt::AlignRight : Qt::AlignHCenter;
    for (QLabel* z : firmenzeilen_) z->setAlignment(a | Qt::AlignVCenter);
}

void Form81a::ok() {
    // A length that is no number says why beside its box; nothing is taken or stored.
    if (!grundlage::zahlboxen_genommen({text56_, text57_, text58_, text59_, text3_, text4_})) return;
    DruckLayoutSatz& l = DruckLayout;
    l.Kopfzeile = text1_->text();
    l.Fusszeile = text2_->text();
    // The boxes can be read without looking at each result's state because all six passed the
    // check at the top. That check has to stay ahead of the first assignment, otherwise a wrong
    // length could leave the layout half changed.
    l.Rand_links = grundlage::zahlbox_lesen(text58_).wert;
    l.Rand_unten = grundlage::zahlbox_lesen(text57_).wert;
    l.Zeichen_oben = grundlage::zahlbox_lesen(text59_).wert;
    l.Rand_oben = grundlage::zahlbox_lesen(text56_).wert;
    l.Kopfzeile_oben = grundlage::zahlbox_lesen(text3_).wert;
    l.Fusszeile_oben = grundlage::zahlbox_lesen(text4_).wert;
    // Two conventions for "on" live side by side: -1 for these three flags, 1 for the two print
    // flags of the header and footer lines. Code that compares with a fixed value instead of
    // testing for 0 would notice a change.
    Druck_Linie = check3d2_->isChecked() ? -1 : 0;
    Druck_Zeile = check3d3_->isChecked() ? -1 : 0;
    l.STAMM_DRUCKEN = check3d1_->isChecked() ? -1 : 0;
    l.Kopfzeile_drucken = check1_->isChecked() ? 1 : 0;
    l.Fusszeile_drucken = check2_->isChecked() ? 1 : 0;
    // Saving comes after all assignments because it is given only the filter, not the values. A
    // write error is reported, but the window closes all the same and the new values stay in
    // effect in memory.
    einstellungen_schreibfehler_melden(einstellungen_auswahl_speichern(kopf_fuss_schluessel));
    close();
}

}  // namespace druck
