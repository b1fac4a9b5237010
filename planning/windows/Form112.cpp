/*
 * Builds the reminder pop-up from a Terminmeldung and hands the user's choice back as a
 * Terminantwort. terminfenster_einrichten puts a function into Terminfensterports;
 * termin_meldung_zeigen calls it, waits while the dialog runs modally and then acts on the answer.
 * The answer is filled in bestaetigen alone, so a dialog closed in another way returns the
 * default, no new reminder.
 */
#include "planning/windows/Form112.h"

#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "planning/windows/Form5.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace planung {

namespace {
QLabel* form112_label(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}
}  // namespace

Form112::Form112(const Terminmeldung& meldung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form112"));
    setWindowTitle(QStringLiteral("Agendix für Windows"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    grundlage::statuszeile_leeren_anbinden(leiste);
    grundlage::statushilfe_anbinden(befehl1, QString(), QStringLiteral("OK"));

    auto* label1 = form112_label(this, QStringLiteral("Label1"),
                                 QStringLiteral("folgender Termin ist abgelaufen/wird angekündigt ..."));
    // This general sentence stays hidden; the heading the user sees is Label8 with the text of the
    // message.
    label1->hide();
    aufbau->addWidget(label1);
    Label8 = form112_label(this, QStringLiteral("Label8"), meldung.Ueberschrift);
    Label8->setAlignment(Qt::AlignCenter);
    aufbau->addWidget(Label8);
    auto* zeit = new QGridLayout;
    zeit->addWidget(form112_label(this, QStringLiteral("Label4"), QStringLiteral("Tag")), 0, 0);
    zeit->addWidget(form112_label(this, QStringLiteral("Label6"), meldung.Datum), 0, 1);
    zeit->addWidget(form112_label(this, QStringLiteral("Label5"), QStringLiteral("Zeit")), 1, 0);
    zeit->addWidget(form112_label(this, QStringLiteral("Label7"), meldung.Uhrzeit), 1, 1);
    aufbau->addLayout(zeit);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelaufbau = new QVBoxLayout(panel);
    panelaufbau->addWidget(form112_label(panel, QStringLiteral("Label2"), meldung.Textzeile1));
    panelaufbau->addWidget(form112_label(panel, QStringLiteral("Label3"), meldung.Textzeile2));
    aufbau->addWidget(panel);

    auto* wahl = new QHBoxLayout;
    wieder_ = new QRadioButton(QStringLiteral("&Wieder benachrichtigen in"), this);
    wieder_->setObjectName(QStringLiteral("Option1(0)"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The position in the list is the interval number that erinnerung_berechnen takes: 0 adds the
    // ten minutes, 1, 2 and 3 add 1, 3 and 7 days. Reordering the entries would change the dates
    // of new reminders.
    Combo1->addItems({QStringLiteral("10 Minuten"), QStringLiteral(" 1 Tag"), QStringLiteral(" 3 Tage"),
                      QStringLiteral(" 1 Woche")});
    Combo1->setCurrentIndex(0);
    wahl->addWidget(wieder_);
    wahl->addWidget(Combo1);
    aufbau->addLayout(wahl);
    nicht_ = new QRadioButton(QStringLiteral("&Nicht mehr benachrichtigen"), this);
    nicht_->setObjectName(QStringLiteral("Option1(1)"));
    aufbau->addWidget(nicht_);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    // Choosing an interval means being reminded again.
    Combo1->installEventFilter(this);
    Text1->installEventFilter(this);
    // activated comes from the user's choice and not from setCurrentIndex, and it also comes when
    // the entry already shown is chosen again.
    connect(Combo1, &QComboBox::activated, this, [this] { wieder_->setChecked(true); });
    // Both radio buttons have the dialog as parent and so exclude each other: checking one clears
    // the other.
    nicht_->setChecked(true);
    adjustSize();
    // The size is fitted to the texts first and then frozen; the other way round the dialog could
    // not adapt to long appointment lines.
    setFixedSize(size());
    grundlage::fenster_positionieren(this, 1, -1);
}

void Form112::bestaetigen() {
    antwort_.wieder = wieder_->isChecked();
    // Without a new reminder the interval is reset to 0. With " 3 Tage" chosen the answer is
    // wieder = true and intervall = 2.
    antwort_.intervall = antwort_.wieder ? Combo1->currentIndex() : 0;
    accept();
}

bool Form112::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Reaching the box with the Tab key counts as well as a click. The event is passed on
    // afterwards, so the box still handles its focus.
    if ((ziel == Combo1 || ziel == Text1) && ereignis->type() == QEvent::FocusIn) wieder_->setChecked(true);
    return QDialog::eventFilter(ziel, ereignis);
}

// Must run before the first scan that finds something: while the port is empty,
// termin_meldung_zeigen shows no window and goes on with the default answer.
void terminfenster_einrichten() {
    Terminfensterports.meldung_zeigen = [](const Terminmeldung& meldung) {
        // Closed before the pop-up opens, since storing its changes can alter the appointment
        // list; termine_pruefen therefore looks the announced appointment up again by its content.
        if (Form5* f = Form5::offen()) f->close();
        Form112 f(meldung, QApplication::activeWindow());
        f.exec();
        return f.antwort();
    };
}

}  // namespace planung
