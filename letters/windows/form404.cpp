#include "letters/windows/brieffenster.h"

#include "addresses/adressuebergabe.h"
#include "foundation/formate.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "platform/laufzeit.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* feld(QWidget* eltern, const char* name) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// The number and name of the project picked last in this run.
QString Letzte_Projektnummer, Letzter_Projektname;

}  // namespace

form404::form404(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form404"));
    setWindowTitle(QStringLiteral("Adresseneingabe"));
    auto* aufbau = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    Text7 = feld(this, "Text7");
    Text1 = feld(this, "Text1");
    Text15 = feld(this, "Text15");
    Text2 = feld(this, "Text2");
    Text16 = feld(this, "Text16");
    Text3 = feld(this, "Text3");
    Text4 = feld(this, "Text4");
    Text6 = feld(this, "Text6");
    Text5 = feld(this, "Text5");
    Text5->setEnabled(false);
    Text10 = feld(this, "Text10");
    Text8 = feld(this, "Text8");
    Command1 = knopf(this, "Command1", QStringLiteral("D"));
    Command2 = knopf(this, "Command2", QStringLiteral("P"));
    Label13 = new QLabel(this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Check3D1 = new QCheckBox(QStringLiteral("Fax:"), this);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Text9 = new QPlainTextEdit(this);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setMaximumHeight(80);

    auto zeile = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    formular->addRow(QStringLiteral("Anrede"), Text7);
    formular->addRow(QStringLiteral("Name"), Text1);
    formular->addRow(QString(), Text15);
    formular->addRow(QStringLiteral("Straße"), Text2);
    auto* ort = new QHBoxLayout;
    Text16->setMaximumWidth(80);
    ort->addWidget(Text16);
    ort->addWidget(Text3);
    formular->addRow(QStringLiteral("Ort"), ort);
    formular->addRow(QStringLiteral("Kunden-Nr."), Text4);
    formular->addRow(QStringLiteral("Datum"), zeile(Text6, Command1));
    auto* projekt = new QHBoxLayout;
    projekt->addWidget(Text5);
    projekt->addWidget(Command2);
    projekt->addWidget(Text10);
    formular->addRow(QStringLiteral("Projekt-Nr."), projekt);
    formular->addRow(QStringLiteral("Schlüssel"), Label13);
    formular->addRow(Check3D1, Text8);
    formular->addRow(QStringLiteral("Betreff"), Text9);
    aufbau->addLayout(formular);
    auto* leiste = new QHBoxLayout;
    befehl1 = knopf(this, "befehl1", QStringLiteral("OK"));
    befehl2 = knopf(this, "befehl2", QStringLiteral("Ablage"));
    knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    knopf_einkleiden(befehl2, QStringLiteral("i_adress"), QStringLiteral("Ablage"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch();
    aufbau->addLayout(leiste);

    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { adresse_holen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { heute_eintragen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { projekt_holen(); });

    fenster_positionieren(this, 1, 0);
    hostmodul().andere_fenster_schliessen(104);
    const Dokumentkopf& k = Briefdokument.Kopf;
    Text7->setText(trimmen(k.Anrede));
    Text1->setText(trimmen(k.Name));
    Text15->setText(trimmen(k.Name2));
    Text2->setText(trimmen(k.Strasse));
    Text16->setText(trimmen(k.PLZ));
    Text3->setText(trimmen(k.Ort));
    Text4->setText(trimmen(k.Kundennummer));
    Text8->setText(trimmen(k.Fax));
    QString betreff = trimmen(Briefdokument.Betreff);
    betreff.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text9->setPlainText(betreff);
    Text5->setText(trimmen(k.Projektnummer));
    Text10->setText(trimmen(k.Projektname));
    Check3D1->setChecked(k.Fax_drucken != 0);
    schluessel_ = trimmen(k.Adressschluessel);
    Label13->setText(schluessel_);
    if (Briefdokument.Kopf.Datum == 0) Briefdokument.Kopf.Datum = static_cast<double>(tagnummer(QDate::currentDate()));
    Text6->setText(briefdatum_text(Briefdokument.Kopf.Datum));
}

void form404::uebernehmen() {
    Dokumentkopf& k = Briefdokument.Kopf;
    k.Name = Text1->text();
    k.Name2 = Text15->text();
    k.Anrede = Text7->text();
    k.Strasse = Text2->text();
    k.PLZ = Text16->text();
    k.Ort = Text3->text();
    k.Kundennummer = Text4->text();
    k.Fax = Text8->text();
    k.Fax_drucken = Check3D1->isChecked() ? -1 : 0;
    k.Adressschluessel = schluessel_;
    k.Projektnummer = Text5->text();
    k.Projektname = Text10->text();
    QString betreff = Text9->toPlainText();
    betreff.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Briefdokument.Betreff = betreff;
    QString datum = Text6->text();
    Text6->setText(datum_pruefen(datum, 0));
    const QDate d = QDate::fromString(Text6->text(), QStringLiteral("dd.MM.yyyy"));
    if (d.isValid()) k.Datum = static_cast<double>(tagnummer(d));
    Briefanzeige_aktuell.kopf_anzeigen();
    // The subject box shows the subject as taken, so that file and print hold the same.
    Briefanzeige_aktuell.texte_anzeigen();
    Briefdokument.Dokument_gespeichert = 0;
    close();
}

void form404::adresse_holen() {
    const std::optional<Adressuebergabe> a = adresse_waehlen();
    if (!a) return;
    Text7->setText(a->wert(QStringLiteral("Anrede")));
    Text1->setText(a->wert(QStringLiteral("Nachname")) + QLatin1Char(' ') + a->wert(QStringLiteral("Vorname")));
    Text15->setText(a->wert(QStringLiteral("Titel")));
    Text2->setText(a->wert(QStringLiteral("Straße")));
    Text16->setText(a->wert(QStringLiteral("Plz1")));
    Text3->setText(a->wert(QStringLiteral("Ort1")));
    Text4->setText(a->wert(QStringLiteral("kundennr")));
    Text8->setText(a->wert(QStringLiteral("Telefax")));
    schluessel_ = a->wert(QStringLiteral("Schluessel"));
    Label13->setText(schluessel_);
}

void form404::heute_eintragen() {
    QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    Text6->setText(datum_pruefen(heute, 0));
}

void form404::projekt_holen() {
    // Only a pick changes the boxes: a window closed without one leaves what they hold.
    if (!Briefprojekt_waehlen) return;
    if (const auto p = Briefprojekt_waehlen()) {
        Letzte_Projektnummer = p->first;
        Letzter_Projektname = p->second;
        Text5->setText(Letzte_Projektnummer);
        Text10->setText(Letzter_Projektname);
    }
}
