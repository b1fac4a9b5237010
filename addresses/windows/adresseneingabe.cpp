/*
 * Supplies the shared part of the header dialogs: it creates and lays out the common widgets,
 * carries an address into the boxes and back out, and converts the date box to and from a day
 * number. A derived dialog first calls the creating methods, and only then the ones that show or
 * read values. Text4, Text6 and Text8 are not created by those methods, so the dialog has to make
 * them with eingabefeld and store them beforehand. The address key travels beside the boxes in
 * schluessel_.
 */
#include "addresses/windows/adresseneingabe.h"

#include "foundation/formate.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adressen {

Adresseneingabe::Adresseneingabe(QWidget* eltern) : QDialog(eltern) {}

QLineEdit* Adresseneingabe::eingabefeld(const QString& name) {
    auto* f = new QLineEdit(this);
    f->setObjectName(name);
    return f;
}

QHBoxLayout* Adresseneingabe::nebeneinander(QWidget* links, QWidget* rechts) {
    auto* h = new QHBoxLayout;
    h->addWidget(links);
    h->addWidget(rechts);
    return h;
}

// Qt's default Tab order follows the order in which the widgets are created, so moving one of
// these lines also moves the focus order.
void Adresseneingabe::adressfelder_anlegen(QFormLayout* formular) {
    Text7 = eingabefeld(QStringLiteral("Text7"));
    Text1 = eingabefeld(QStringLiteral("Text1"));
    Text15 = eingabefeld(QStringLiteral("Text15"));
    Text2 = eingabefeld(QStringLiteral("Text2"));
    Text16 = eingabefeld(QStringLiteral("Text16"));
    Text3 = eingabefeld(QStringLiteral("Text3"));
    formular->addRow(QStringLiteral("Anrede"), Text7);
    formular->addRow(QStringLiteral("Name"), Text1);
    // The empty label makes this row read as a second line of "Name".
    formular->addRow(QString(), Text15);
    formular->addRow(QStringLiteral("Straße"), Text2);
    Text16->setMaximumWidth(80);
    formular->addRow(QStringLiteral("Ort"), nebeneinander(Text16, Text3));
}

void Adresseneingabe::schluesselfeld_anlegen() {
    Label13 = new QLabel(this);
    Label13->setObjectName(QStringLiteral("Label13"));
}

void Adresseneingabe::datumsknopf_anlegen() {
    Command1 = new QPushButton(QStringLiteral("D"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { heute_eintragen(); });
}

void Adresseneingabe::knoepfe_anlegen() {
    befehl1 = new QPushButton(QStringLiteral("OK"), this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    befehl2 = new QPushButton(QStringLiteral("Ablage"), this);
    befehl2->setObjectName(QStringLiteral("befehl2"));
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(befehl2, QStringLiteral("i_adress"), QStringLiteral("Ablage"));
    connect(befehl2, &QPushButton::clicked, this, [this] { adresse_holen(); });
}

void Adresseneingabe::knopfleiste_einfuegen(QVBoxLayout* aufbau) {
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch();
    aufbau->addLayout(leiste);
}

void Adresseneingabe::anschrift_anzeigen(const Kopfanschrift& a) {
    Text7->setText(a.Anrede);
    Text1->setText(a.Name);
    Text15->setText(a.Name2);
    Text2->setText(a.Strasse);
    Text16->setText(a.PLZ);
    Text3->setText(a.Ort);
    Text4->setText(a.Kundennummer);
    Text8->setText(a.Fax);
    // Label13 only displays the key. anschrift() returns it from schluessel_, so editing the boxes
    // leaves it unchanged until another address is shown.
    schluessel_ = a.Schluessel;
    Label13->setText(schluessel_);
}

Kopfanschrift Adresseneingabe::anschrift() const {
    // The values are matched by position and nearly all come from alike text boxes, so a swapped
    // pair would compile unnoticed. Keep the order in step with anschrift_anzeigen.
    return {Text7->text(), Text1->text(), Text15->text(), Text2->text(), Text16->text(),
            Text3->text(), Text4->text(), Text8->text(),  schluessel_};
}

void Adresseneingabe::datum_anzeigen(double& tag) {
    // The caller's variable is changed too: a 0 passed in comes back as today's day number.
    if (tag == 0) tag = static_cast<double>(tagnummer(QDate::currentDate()));
    Text6->setText(datum_aus_tagzahl(tag).toString(QStringLiteral("dd.MM.yy")));
}

void Adresseneingabe::datum_uebernehmen(double& tag) {
    QString datum = Text6->text();
    Text6->setText(datum_pruefen(datum, 0));
    // The box is read again after the check, so what is stored is what the user now sees. The
    // pattern needs a four-digit year; a text that does not parse leaves tag as it was.
    const QDate d = QDate::fromString(Text6->text(), QStringLiteral("dd.MM.yyyy"));
    if (d.isValid()) tag = static_cast<double>(tagnummer(d));
}

void Adresseneingabe::adresse_holen() {
    const std::optional<Adressuebergabe> a = adresse_waehlen();
    if (!a) return;
    // The common boxes are filled first, so an override of adresse_ergaenzen may replace what they
    // show. A cancelled pick returns earlier and changes nothing.
    anschrift_anzeigen(kopfanschrift(*a));
    adresse_ergaenzen(*a);
}

void Adresseneingabe::adresse_ergaenzen(const Adressuebergabe&) {}

void Adresseneingabe::heute_eintragen() {
    QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    Text6->setText(datum_pruefen(heute, 0));
}

}  // namespace adressen
