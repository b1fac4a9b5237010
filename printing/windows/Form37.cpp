/*
 * Edits the page margins, the place and font of the page number and the paper orientation, on
 * three panels of which the list shows one at a time. The constructor reads the stored settings
 * before it fills the boxes from the global DruckLayout. The numbers go back in befehl1_klick,
 * once all six are accepted, and are then stored. Orientation and page-number font are written to
 * their globals at the moment they are chosen.
 */
#include "printing/windows/Form37.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "printing/druckerausgabe.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace druck {

namespace {
// The box gets the panel as its parent, not just a place in the panel's layout; befehl1_klick
// relies on that to find out which panel a box belongs to.
QLineEdit* randfeld(const char* name, const QString& beschriftung, QFormLayout* aufbau, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    // Made without a parent, because addRow hands the row's layout over to the form layout.
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    zeile->addWidget(new QLabel(QStringLiteral("cm"), eltern));
    aufbau->addRow(beschriftung, zeile);
    // Centimetres from the edge of the sheet, a German number taken as typed.
    grundlage::zahlbox_einrichten(feld, laengenregel());
    return feld;
}

// Only creates and names the panel, such as Pic_Kenn(0). The constructor puts it into the window's
// layout after the panel has been filled.
QWidget* seite_anlegen(int index, QWidget* eltern) {
    auto* seite = new QWidget(eltern);
    seite->setObjectName(QStringLiteral("Pic_Kenn(%1)").arg(index));
    return seite;
}

// Stores what this window changes: the [Drucken] group and the page number of [Formular].
void druckeinrichtung_speichern() {
    // The second store runs whatever the first one returned. Adding up the results lets a single
    // call report the write errors of both, after the waiting state has ended.
    Speicherergebnis ergebnis = druckeinstellungen_speichern(Abschnittsvorsatz());
    ergebnis += seitenzahl_speichern();
    warten_beenden();
    einstellungen_schreibfehler_melden(ergebnis);
}
}  // namespace

Form37::Form37(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(QStringLiteral("Druckereinrichtung"));
    auto* aufbau = new QVBoxLayout(this);

    QList<QPushButton*> knoepfe;
    // knoepfe is read by position: 0 is the OK button, 1 the printer button, in the order of these
    // names.
    QWidget* leiste = knopfleiste_anlegen(this, {QStringLiteral("befehl1"), QStringLiteral("Command1")}, knoepfe);
    QPushButton* befehl1 = knoepfe[0];
    QPushButton* command1 = knoepfe[1];
    aufbau->addWidget(leiste);

    auto* kopf = new QHBoxLayout;
    auto* sspanel1 = new QLabel(QStringLiteral("Drucker"), this);
    sspanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* sspanel2 = new QLabel(QStringLiteral("Einstellmöglichkeiten"), this);
    sspanel2->setObjectName(QStringLiteral("SSPanel2"));
    kopf->addWidget(sspanel1);
    kopf->addWidget(sspanel2, 1);
    aufbau->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    outline1_ = new QListWidget(this);
    outline1_->setObjectName(QStringLiteral("Outline1"));
    outline1_->setMaximumWidth(140);
    mitte->addWidget(outline1_);
    auto* seiten = new QVBoxLayout;
    mitte->addLayout(seiten, 1);
    aufbau->addLayout(mitte);

    pic_kenn_[0] = seite_anlegen(0, this);
    auto* rand = new QFormLayout(pic_kenn_[0]);
    text3_ = randfeld("Text3", QStringLiteral("links"), rand, pic_kenn_[0]);
    text4_ = randfeld("Text4", QStringLiteral("unten"), rand, pic_kenn_[0]);
    text9_ = randfeld("Text9", QStringLiteral("rechts"), rand, pic_kenn_[0]);
    text10_ = randfeld("Text10", QStringLiteral("oben"), rand, pic_kenn_[0]);

    pic_kenn_[1] = seite_anlegen(1, this);
    auto* seitenzahl = new QFormLayout(pic_kenn_[1]);
    text5_ = randfeld("Text5", QStringLiteral("Abstand links"), seitenzahl, pic_kenn_[1]);
    text6_ = randfeld("Text6", QStringLiteral("Abstand oben"), seitenzahl, pic_kenn_[1]);
    auto* command3d6 = new QPushButton(QStringLiteral("Schriftart ..."), pic_kenn_[1]);
    command3d6->setObjectName(QStringLiteral("Command3D6"));
    seitenzahl->addRow(command3d6);

    pic_kenn_[2] = seite_anlegen(2, this);
    auto* darstellung = new QGridLayout(pic_kenn_[2]);
    label9_ = new QLabel(pic_kenn_[2]);
    label9_->setObjectName(QStringLiteral("label9"));
    label10_ = new QLabel(pic_kenn_[2]);
    label10_->setObjectName(QStringLiteral("label10"));
    darstellung->addWidget(new QLabel(QStringLiteral("Höhe"), pic_kenn_[2]), 0, 0);
    darstellung->addWidget(label9_, 0, 1);
    darstellung->addWidget(new QLabel(QStringLiteral("Breite"), pic_kenn_[2]), 1, 0);
    darstellung->addWidget(label10_, 1, 1);
    auto* ausrichtung = new QButtonGroup(this);
    const char* bildnamen[] = {"Image3", "Image4"};
    const QString texte[] = {QStringLiteral("Hochformat"), QStringLiteral("Querformat")};
    for (int i = 0; i < 2; ++i) {
        ssoption2_[i] = new QRadioButton(texte[i], pic_kenn_[2]);
        ssoption2_[i]->setObjectName(QStringLiteral("ssoption2(%1)").arg(i));
        auto* bild = new QLabel(pic_kenn_[2]);
        bild->setObjectName(QLatin1String(bildnamen[i]));
        // The id is the loop index, 0 for Hochformat and 1 for Querformat; the click handler below
        // works out the orientation from it.
        ausrichtung->addButton(ssoption2_[i], i);
        darstellung->addWidget(ssoption2_[i], 2 + i, 0);
        darstellung->addWidget(bild, 2 + i, 1);
    }
    for (QWidget* s : pic_kenn_) seiten->addWidget(s);
    seiten->addStretch();
    cmdialog1_ = new Standarddialog(QStringLiteral("CMDialog1"), this);

    // Loading.
    grundlage::fenster_positionieren(this, 1, -1);
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(command1, QStringLiteral("i_druckw"), QStringLiteral("Drucken"));
    druckeinstellungen_lesen(Abschnittsvorsatz());
    const DruckLayoutSatz& l = DruckLayout;
    text3_->setText(zahl_text(l.Rand_links));
    text4_->setText(zahl_text(l.Rand_unten));
    text9_->setText(zahl_text(l.Rand_rechts));
    text10_->setText(zahl_text(l.Rand_oben));
    text5_->setText(zahl_text(l.FO_SEITENZAHL_LINKS));
    text6_->setText(zahl_text(l.FO_SEITENZAHL_OBEN));
    outline1_->clear();
    // These rows have to stand in the order of pic_kenn_, because the row number serves as the
    // panel's index.
    outline1_->addItems({QStringLiteral("Rand"), QStringLiteral("Seitenzahl"), QStringLiteral("Darstellung")});
    outline1_->setCurrentRow(0);
    // Called by hand, since the list is connected only further down and the row set above triggers
    // nothing yet.
    seite_zeigen(0);
    papier_zeigen();
    // Only 2 selects Querformat; any other stored value shows as Hochformat.
    ssoption2_[aktueller_drucker().Ausrichtung == 2 ? 1 : 0]->setChecked(true);

    connect(outline1_, &QListWidget::currentRowChanged, this, [this](int i) { seite_zeigen(i); });
    // Turns id 0 into 1 and id 1 into 2, the reverse of the preselection above. idClicked reports
    // clicks only, so setting a button from code does not write the orientation.
    connect(ausrichtung, &QButtonGroup::idClicked, this,
            [](int id) { aktueller_drucker().Ausrichtung = static_cast<int16_t>(id + 1); });
    connect(command1, &QPushButton::clicked, this, [this] {
        cmdialog1_->drucker_einrichten();
        update();
    });
    connect(command3d6, &QPushButton::clicked, this, [this] {
        // A copy is edited, so a cancelled font dialog leaves the page number's font as it was.
        SchriftSatz schrift = DruckLayout.FO_SEITENZAHL;
        if (cmdialog1_->schrift_waehlen(schrift)) DruckLayout.FO_SEITENZAHL = schrift;
    });
    connect(befehl1, &QPushButton::clicked, this, [this] { befehl1_klick(); });
    grundlage::statushilfe_anbinden(command1, QStringLiteral("Der Drucker kann eingestellt werden ..."),
                                    QStringLiteral("Druckereinstellung"));
    grundlage::statushilfe_anbinden(
        befehl1, QStringLiteral("Die Werte werden übernommen, und das Fenster geschlossen ..."), QString());
    grundlage::statuszeile_leeren_anbinden(leiste);
}

void Form37::seite_zeigen(int index) {
    // Hides the others in the same pass. An index that matches no panel, such as the -1 a list
    // reports without a current row, hides all three.
    for (size_t i = 0; i < pic_kenn_.size(); ++i) pic_kenn_[i]->setVisible(static_cast<int>(i) == index);
}

void Form37::papier_zeigen() {
    // 567 twips make a centimetre: a sheet of 11906 by 16838 shows as about 21.0 wide and 29.7
    // high.
    const QSizeF blatt = drucker_seitengroesse();
    label9_->setText(zahl_kurz_formatieren(blatt.height() / 567));
    label10_->setText(zahl_kurz_formatieren(blatt.width() / 567));
}

void Form37::befehl1_klick() {
    // A margin or position that is no number says why beside its box, its page shown; nothing
    // is stored.
    for (QLineEdit* feld : {text3_, text4_, text9_, text10_, text5_, text6_})
        if (!grundlage::zahlbox_lesen(feld).genommen()) {
            // Changing the row shows the panel through seite_zeigen, so the box is visible before
            // its message appears. Text3, Text4, Text9 and Text10 lie on panel 0, the other two on
            // panel 1. The loop stops at the first bad box.
            outline1_->setCurrentRow(pic_kenn_[0]->isAncestorOf(feld) ? 0 : 1);
            grundlage::zahlboxen_genommen({feld});
            return;
        }
    DruckLayoutSatz& l = DruckLayout;
    // From here on all six numbers are known to be accepted. The pairing has to match the loading
    // in the constructor: Text9 is the right margin, Text10 the top one.
    l.Rand_links = grundlage::zahlbox_lesen(text3_).wert;
    l.Rand_unten = grundlage::zahlbox_lesen(text4_).wert;
    l.Rand_rechts = grundlage::zahlbox_lesen(text9_).wert;
    l.Rand_oben = grundlage::zahlbox_lesen(text10_).wert;
    l.FO_SEITENZAHL_LINKS = grundlage::zahlbox_lesen(text5_).wert;
    l.FO_SEITENZAHL_OBEN = grundlage::zahlbox_lesen(text6_).wert;
    // Takes no values from the window, so DruckLayout has to be complete before this call.
    druckeinrichtung_speichern();
    accept();
}

void Form37::keyPressEvent(QKeyEvent* ereignis) {
    // Escape acts as OK and must not reach QDialog, which would reject the dialog. With a bad
    // number in a box the window therefore stays open on Escape too.
    if (ereignis->key() == Qt::Key_Escape) {
        befehl1_klick();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace druck
