/*
 * Asks where a print run should go: to the screen, to one of the installed printers or to a PDF
 * file. The constructor builds the choices, reads the stored print settings and marks the current
 * printer; after that each click writes directly into Druckzustand.Druckwahl or the record
 * returned by aktueller_drucker(), so accepting the dialog has nothing left to collect. Printers
 * and the PDF entry share one button group, in which the id is the printer's place in the list and
 * DRUCKERPLAETZE stands for PDF. Long names are shortened for display with the full text kept in
 * the tooltip, and pdf_klick() depends on that when it restores a choice.
 */
#include "printing/windows/Form94.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/windows/fensterdienste.h"
#include "printing/druckausgabe.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace druck {

namespace {
QString indexname(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// The characters of a printer's or PDF file's name the window shows across: a longer name is
// shortened in its middle (the whole name in the tooltip), so that the window keeps its width
// whatever name was remembered.
constexpr int FORM94_NAMENSZEICHEN = 48;

// Measured in the widget's own font: an average character width of 6 pixels gives 6 * 48 = 288
// pixels. A font set afterwards would make the result stale.
int form94_namensbreite(const QWidget* w) { return w->fontMetrics().averageCharWidth() * FORM94_NAMENSZEICHEN; }

// The text shortened to the width the window gives names; the whole text as the tooltip.
template <class Element>
void form94_name_setzen(Element* element, const QString& text) {
    // An empty tooltip means the visible text is complete, and a filled one holds the whole text.
    // pdf_klick() reads names back by this rule, so both setters belong together.
    const QString gekuerzt = element->fontMetrics().elidedText(text, Qt::ElideMiddle, form94_namensbreite(element));
    element->setText(gekuerzt);
    element->setToolTip(gekuerzt == text ? QString() : text);
}

QRadioButton* option_anlegen(const QString& name, QWidget* eltern) {
    auto* o = new QRadioButton(eltern);
    o->setObjectName(name);
    return o;
}
}  // namespace

Form94::Form94(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form94"));
    setWindowTitle(QStringLiteral("Druckerauswahl"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont schrift(Schriftmetrik::familie(QStringLiteral("MS Sans Serif")));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    // The font is set before any child exists, so the children inherit it and the widths measured
    // further down match what is drawn.
    setFont(schrift);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(farben);
    setAutoFillBackground(true);

    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> knoepfe;
    // The buttons are taken from knoepfe by position, in the order of the names given here.
    QWidget* leiste = knopfleiste_anlegen(this, {QStringLiteral("Befehl1"), QStringLiteral("Command3D2")}, knoepfe);
    QPushButton* befehl1 = knoepfe[0];
    QPushButton* command3d2 = knoepfe[1];
    aufbau->addWidget(leiste);

    auto* ziele = new QButtonGroup(this);
    auto* bildschirmzeile = new QHBoxLayout;
    auto* option1_0 = option_anlegen(indexname("Option1", 0), this);
    auto* frame3d1 = new QGroupBox(QStringLiteral("Bildschirm"), this);
    frame3d1->setObjectName(QStringLiteral("Frame3D1"));
    auto* label1 = new QLabel(QStringLiteral("Die Darstellung erfolgt auf dem Bildschirm"), frame3d1);
    label1->setObjectName(QStringLiteral("Label1"));
    (new QVBoxLayout(frame3d1))->addWidget(label1);
    bildschirmzeile->addWidget(option1_0, 0, Qt::AlignTop);
    bildschirmzeile->addWidget(frame3d1, 1);
    aufbau->addLayout(bildschirmzeile);

    auto* druckerzeile = new QHBoxLayout;
    auto* option1_1 = option_anlegen(indexname("Option1", 1), this);
    auto* frame3d2 = new QGroupBox(QStringLiteral("Drucker"), this);
    frame3d2->setObjectName(QStringLiteral("Frame3D2"));
    auto* druckeraufbau = new QVBoxLayout(frame3d2);
    auto* drucker = new QButtonGroup(this);
    // One snapshot of the printers serves both for labelling the options and, copied into the
    // click handler, for turning an id back into a name, so the two cannot drift apart.
    const QList<Druckerangabe> installiert = drucker_auflisten();
    // All places are created hidden, and loading shows as many as there are printers. The loop
    // index becomes the group id and thereby the index into installiert.
    for (int i = 0; i < DRUCKERPLAETZE; ++i) {
        auto* o = option_anlegen(indexname("Option2", i), frame3d2);
        o->setVisible(false);
        drucker->addButton(o, i);
        druckeraufbau->addWidget(o);
    }
    pdf_option_ = option_anlegen(QStringLiteral("pdf_datei"), frame3d2);
    // The PDF entry takes the first id after the printer places, so it cannot collide with a
    // printer's and the click handler can tell it apart.
    drucker->addButton(pdf_option_, DRUCKERPLAETZE);
    druckeraufbau->addWidget(pdf_option_);
    label2_ = new QLabel(frame3d2);
    label2_->setObjectName(QStringLiteral("Label2"));
    druckeraufbau->addWidget(label2_);
    // The names take the frame's width, not the other way round: the frame is as wide as a
    // name of FORM94_NAMENSZEICHEN characters beside its option button.
    for (QWidget* name : frame3d2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        name->setSizePolicy(QSizePolicy::Ignored, name->sizePolicy().verticalPolicy());
    // The style is asked for the space the round indicator and its gap take, since this differs
    // between styles. With 13 and 6 pixels for these, 288 for the name, margins of 9 on both sides
    // and the reserve of 16, the frame gets at least 341 pixels.
    const int knopf = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, pdf_option_) +
                      style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, pdf_option_);
    const QMargins innen = druckeraufbau->contentsMargins();
    frame3d2->setMinimumWidth(knopf + form94_namensbreite(pdf_option_) + innen.left() + innen.right() + 16);
    druckerzeile->addWidget(option1_1, 0, Qt::AlignTop);
    druckerzeile->addWidget(frame3d2, 1);
    aufbau->addLayout(druckerzeile);
    ziele->addButton(option1_0, 0);
    ziele->addButton(option1_1, 1);

    auto* frame3d3 = new QGroupBox(QStringLiteral("Ausrichtung"), this);
    frame3d3->setObjectName(QStringLiteral("Frame3D3"));
    // The orientation stays out of sight until command3d2_klick() shows the frame, though its
    // buttons are already set during loading.
    frame3d3->setVisible(false);
    frame3d3_ = frame3d3;
    auto* ausrichtungsaufbau = new QGridLayout(frame3d3);
    auto* ausrichtung = new QButtonGroup(this);
    const char* bilder[] = {"Image3", "Image4"};
    const QString bildtexte[] = {QStringLiteral("Hochformat"), QStringLiteral("Querformat")};
    for (int i = 0; i < 2; ++i) {
        auto* o = option_anlegen(indexname("Option3", i), frame3d3);
        auto* bild = new QLabel(bildtexte[i], frame3d3);
        bild->setObjectName(QLatin1String(bilder[i]));
        ausrichtung->addButton(o, i);
        ausrichtungsaufbau->addWidget(o, i, 0);
        ausrichtungsaufbau->addWidget(bild, i, 1);
        grundlage::statushilfe_anbinden(bild, QStringLiteral("Darstellungsweise der Druckausgabe ..."), bildtexte[i]);
    }
    aufbau->addWidget(frame3d3);
    cmdialog1_ = new Standarddialog(QStringLiteral("CMDialog1"), this);

    // Loading: place, close the host's other windows, dress, read the print settings.
    grundlage::fenster_positionieren(this, 1, -1);
    hostmodul().andere_fenster_schliessen(94);
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_drucke"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(command3d2, QStringLiteral("i_druckw"), QStringLiteral("Drucken"));
    // The settings must be read before the lines below, which take the printer's name, orientation
    // and PDF choice from the current printer record.
    druckeinstellungen_lesen(Abschnittsvorsatz());
    druckername_zeigen();
    // The stored orientation counts from 1 and the buttons from 0: 2 selects landscape, any other
    // value portrait. The click handler reverses this with id + 1.
    ausrichtung->button(aktueller_drucker().Ausrichtung == 2 ? 1 : 0)->setChecked(true);
    const DruckerwahlSatz& wahl = aktueller_drucker();
    // The printer chosen by its whole name: the label may show it shortened.
    const QString gewaehlt = druckername_anzeigen();
    // Printers beyond DRUCKERPLAETZE get no option, and unused places stay hidden. A printer is
    // marked only when PDF is not the current choice, because both lie in the same exclusive
    // group.
    for (int i = 0; i < installiert.size() && i < DRUCKERPLAETZE; ++i) {
        QAbstractButton* o = drucker->button(i);
        form94_name_setzen(o, installiert[i].Name + QStringLiteral(": ") + installiert[i].Ort);
        o->setVisible(true);
        if (wahl.Pdf == 0 && installiert[i].Name == gewaehlt) o->setChecked(true);
    }
    form94_name_setzen(pdf_option_, PDF_DRUCKERNAME + QStringLiteral(": ") + wahl.Pdfdatei);
    pdf_option_->setChecked(wahl.Pdf != 0);
    // The window opens with the screen as target whatever was chosen last. The value and the
    // button must be set together, since setChecked() does not trigger the handler that writes
    // Druckwahl.
    Druckzustand.Druckwahl = 0;
    option1_0->setChecked(true);

    connect(ziele, &QButtonGroup::idClicked, this, [](int id) { Druckzustand.Druckwahl = static_cast<int16_t>(id); });
    // The list is captured by value because the handler runs long after the constructor's local
    // variable is gone.
    connect(drucker, &QButtonGroup::idClicked, this, [this, installiert](int id) {
        if (id == DRUCKERPLAETZE) {
            pdf_klick();
            return;
        }
        aktueller_drucker().Druckername = installiert.value(id).Name;
        // Choosing a printer also withdraws the PDF choice; otherwise the record would name a
        // printer and still count as PDF.
        aktueller_drucker().Pdf = 0;
        druckername_zeigen();
    });
    connect(ausrichtung, &QButtonGroup::idClicked, this,
            [](int id) { aktueller_drucker().Ausrichtung = static_cast<int16_t>(id + 1); });
    connect(befehl1, &QPushButton::clicked, this, [this] { befehl1_klick(); });
    connect(command3d2, &QPushButton::clicked, this, [this] { command3d2_klick(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Es wird ausgedruckt ..."), QStringLiteral("Drucken"));
    grundlage::statushilfe_anbinden(command3d2, QStringLiteral("Druckereinstellungen werden vorgenommen ..."),
                                    QStringLiteral("Druckereinstellungen"));
    grundlage::statuszeile_leeren_anbinden(leiste);
}

// Takes the name anew from the settings on each call, so it has to be called after every change to
// the printer record.
void Form94::druckername_zeigen() { form94_name_setzen(label2_, druckername_anzeigen()); }

void Form94::befehl1_klick() { accept(); }

// The orientation frame is opened before the printer dialog and stays open afterwards, whether or
// not the dialog was confirmed. The name is refreshed only when drucker_einrichten() reports
// success.
void Form94::command3d2_klick() {
    frame3d3_->setVisible(true);
    if (cmdialog1_->drucker_einrichten()) druckername_zeigen();
}

// Runs after the click has already marked the PDF option. An empty file name means nothing was
// chosen: if PDF was in use before, it simply stays so with its earlier file, otherwise the mark
// has to go back to the printer.
void Form94::pdf_klick() {
    DruckerwahlSatz& wahl = aktueller_drucker();
    const auto dialog = [this](const QString& vorschlag) { return cmdialog1_->pdf_datei_waehlen(vorschlag); };
    const QString datei = pdf_datei_erfragen(dialog, pdf_vorschlag(druck_dokumentname()));
    if (!datei.isEmpty()) {
        wahl.Pdf = -1;
        pdf_datei_merken(datei);
        // The caption is built from the record rather than from datei, so it must follow
        // pdf_datei_merken().
        form94_name_setzen(pdf_option_, PDF_DRUCKERNAME + QStringLiteral(": ") + wahl.Pdfdatei);
    }
    // Reached with Pdf still 0 only when no file was chosen while a printer was the current
    // choice.
    if (wahl.Pdf == 0 && pdf_option_->group()) {
        // Cancelled: the printer chosen before stays the choice.
        QButtonGroup* gruppe = pdf_option_->group();
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the moment and restored after the loop.
        gruppe->setExclusive(false);
        pdf_option_->setChecked(false);
        // Looks for the visible option whose full text begins with the current printer's name and
        // ": ". The separator matters: for "Laser" it matches "Laser: LPT1" but not "Laser 2:
        // LPT2". Checking the button in code sends no idClicked, so the settings remain untouched.
        for (QAbstractButton* o : gruppe->buttons())
            if (o != pdf_option_ && !o->isHidden() &&
                (o->toolTip().isEmpty() ? o->text() : o->toolTip())
                    .startsWith(druckername_anzeigen() + QStringLiteral(": ")))
                o->setChecked(true);
        gruppe->setExclusive(true);
    }
    druckername_zeigen();
}

// Escape is caught before QDialog sees it and therefore ends in accept(), not in QDialog's usual
// reject(). Keys not listed go on to the base class, which keeps its handling of Enter.
void Form94::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: befehl1_klick(); return;
    case Qt::Key_F2: command3d2_klick(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

}  // namespace druck
