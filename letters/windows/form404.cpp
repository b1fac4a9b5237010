/*
 * Shows the head of the current letter in a dialog and takes it back on "OK". The constructor
 * copies address, subject, project, fax mark and date out of Briefdokument into the boxes;
 * uebernehmen writes them back, refreshes the worksheet and marks the letter as changed. A project
 * pick fills only the boxes and so reaches the letter through uebernehmen too.
 */
#include "letters/windows/brieffenster.h"

#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "letters/windows/briefablauf.h"
#include "platform/laufzeit.h"
#include "projects/windows/projektwahl.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace briefprogramm {

namespace {

// The number and name of the project picked last in this run.
QString Letzte_Projektnummer, Letzter_Projektname;

}  // namespace

form404::form404(QWidget* eltern) : adressen::Adresseneingabe(eltern) {
    setObjectName(QStringLiteral("form404"));
    setWindowTitle(QStringLiteral("Adresseneingabe"));
    auto* aufbau = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    adressfelder_anlegen(formular);
    Text4 = eingabefeld(QStringLiteral("Text4"));
    Text6 = eingabefeld(QStringLiteral("Text6"));
    Text5 = eingabefeld(QStringLiteral("Text5"));
    // The project number cannot be typed; it comes from the letter or from projekt_holen.
    Text5->setEnabled(false);
    Text10 = eingabefeld(QStringLiteral("Text10"));
    Text8 = eingabefeld(QStringLiteral("Text8"));
    datumsknopf_anlegen();
    Command2 = new QPushButton(QStringLiteral("P"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    schluesselfeld_anlegen();
    Check3D1 = new QCheckBox(QStringLiteral("Fax:"), this);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Text9 = new QPlainTextEdit(this);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setMaximumHeight(80);

    formular->addRow(QStringLiteral("Kunden-Nr."), Text4);
    formular->addRow(QStringLiteral("Datum"), nebeneinander(Text6, Command1));
    auto* projekt = new QHBoxLayout;
    projekt->addWidget(Text5);
    projekt->addWidget(Command2);
    projekt->addWidget(Text10);
    formular->addRow(QStringLiteral("Projekt-Nr."), projekt);
    formular->addRow(QStringLiteral("Schlüssel"), Label13);
    formular->addRow(Check3D1, Text8);
    formular->addRow(QStringLiteral("Betreff"), Text9);
    aufbau->addLayout(formular);
    knoepfe_anlegen();
    knopfleiste_einfuegen(aufbau);

    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { projekt_holen(); });

    grundlage::fenster_positionieren(this, 1, 0);
    // 104 is none of the numbers brieffenster_schliessen spares, so Form330, Form94 and Form87a
    // are all closed.
    brieffenster_schliessen(104);
    Dokumentkopf& k = Briefdokument.Kopf;
    anschrift_anzeigen(kopfanschrift(k));
    QString betreff = trimmen(Briefdokument.Betreff);
    // The letter holds its lines with CR LF, the box works with LF alone; uebernehmen turns this
    // round.
    betreff.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text9->setPlainText(betreff);
    Text5->setText(trimmen(k.Projektnummer));
    Text10->setText(trimmen(k.Projektname));
    Check3D1->setChecked(k.Fax_drucken != 0);
    datum_anzeigen(k.Datum);
}

void form404::uebernehmen() {
    Dokumentkopf& k = Briefdokument.Kopf;
    kopfanschrift_setzen(k, anschrift());
    // Flags are stored as -1 for yes and 0 for no; the constructor accepts any value other than 0
    // as checked.
    k.Fax_drucken = Check3D1->isChecked() ? -1 : 0;
    k.Projektnummer = Text5->text();
    k.Projektname = Text10->text();
    QString betreff = Text9->toPlainText();
    // toPlainText separates lines with LF only, so "A\nB" becomes "A\r\nB" and no CR is doubled.
    betreff.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Briefdokument.Betreff = betreff;
    datum_uebernehmen(k.Datum);
    Briefanzeige_aktuell.kopf_anzeigen();
    // The subject box shows the subject as taken, so that file and print hold the same.
    Briefanzeige_aktuell.texte_anzeigen();
    // 0 means changed: from now on brief_speicherfrage asks before the letter is replaced or the
    // program ends.
    Briefdokument.Dokument_gespeichert = 0;
    close();
}

void form404::projekt_holen() {
    // Only a pick changes the boxes: a window closed without one leaves what they hold.
    if (const auto p = projekte::projekt_waehlen()) {
        // Kept outside the dialog, so the last pick outlives this window; the letter itself is not
        // touched until "OK".
        Letzte_Projektnummer = p->first;
        Letzter_Projektname = p->second;
        Text5->setText(Letzte_Projektnummer);
        Text10->setText(Letzter_Projektname);
    }
}

}  // namespace briefprogramm
