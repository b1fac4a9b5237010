/*
 * Shows the letter program's start menu as a non-modal dialog in which picking a choice and acting
 * on it are two steps. A click on a radio button goes to waehlen, which swaps in the button with
 * the same index, and a click on that button goes to ausfuehren. The index 0 to 5 is the one link
 * between choice, button and action. The slide viewer's path from the settings is asked for in
 * both steps, since it decides whether a presentation can be offered and started.
 */
#include "programs/SCRIV_NT/briefstartmenue.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/windows/briefablauf.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace schreibprogramm {

Briefstartmenue::Briefstartmenue(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form80a"));
    setWindowTitle(QStringLiteral("Zelvora  Office NT"));
    auto* aufbau = new QVBoxLayout(this);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* wahl = new QVBoxLayout(Frame1);
    // The order counts: position i here belongs to bilder[i], knoepfe[i] and case i in ausfuehren,
    // so a choice is added or moved in all of them together.
    const char* texte[] = {"Neues Angebot, Rechnung, etc. erstellen",
                           "Fortsetzen eines bestehenden Angebotes, Rechnung, ...",
                           "Wie beginne ich ... ?",
                           "Vorführung: Zelvora für Windows allgemein",
                           "Vorführung: Quotarix Beginn",
                           "erst mal nichts ... einfach kucken ..."};
    for (int i = 0; i < 6; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(texte[i]), Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        wahl->addWidget(Option1[size_t(i)]);
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { waehlen(i); });
    }
    aufbau->addWidget(Frame1);
    auto* leiste = new QHBoxLayout;
    const char* bilder[] = {"i_anlege", "i_laden", "i_hilfe", "i_film", "i_film", "i_abbrec"};
    const char* knoepfe[] = {"Anlegen", "Laden", "Hilfe", "Präsent.", "Präsent.", "Abbrechen"};
    for (int i = 0; i < 6; ++i) {
        befehl1[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        befehl1[size_t(i)]->setObjectName(QStringLiteral("befehl1(%1)").arg(i));
        grundlage::knopf_einkleiden(befehl1[size_t(i)], QString::fromLatin1(bilder[i]), QString::fromUtf8(knoepfe[i]));
        // Until a choice is clicked, "Anlegen" and "Abbrechen" are on view.
        befehl1[size_t(i)]->setVisible(i == 0 || i == 5);
        leiste->addWidget(befehl1[size_t(i)]);
        connect(befehl1[size_t(i)], &QPushButton::clicked, this, [this, i] { ausfuehren(i); });
    }
    aufbau->addLayout(leiste);
    grundlage::fenster_positionieren(this, 1, 0);
    briefprogramm::brieffenster_schliessen(80);
    grundlage::fenster_obenhalten(this);
}

void Briefstartmenue::waehlen(int index) {
    // The loop stops before 5, so "Abbrechen" stays visible whatever is chosen.
    for (int i = 0; i < 5; ++i) befehl1[size_t(i)]->setVisible(false);
    // The two presentations need the slide viewer of the settings; without one they are not offered.
    const bool praesentation = index == 3 || index == 4;
    // Choice 3 without a slide viewer therefore leaves just "Abbrechen", while choice 1 shows
    // "Laden" in any case.
    befehl1[size_t(index)]->setVisible(!praesentation || !grundlage::praesentationsprogramm().isEmpty());
}

void Briefstartmenue::ausfuehren(int index) {
    switch (index) {
    case 0:
    case 5: close(); break;
    // The letter is opened for the parent window, not for the menu, and the menu stays open.
    case 1: briefprogramm::brief_oeffnen(parent()); break;
    case 2: hilfe_zeigen(1025); break;
    default: {
        // The slide viewer of the settings (a program by its full path), started with the
        // presentation of the program folder as its one argument, never through a shell.
        const QString programm = grundlage::praesentationsprogramm();
        // An empty path ends the step before close(), so the menu stays for another choice.
        if (programm.isEmpty()) return;
        close();
        const QString datei =
            QDir(Programmordner).filePath(index == 3 ? QStringLiteral("zelvo.ppt") : QStringLiteral("quotrix.ppt"));
        // The menu is already closed here; a failed start is reported with the viewer and the file
        // it was to open.
        if (!programm_starten(programm, {datei}))
            fehler_anzeigen(QStringLiteral("Es ist ein Fehler aufgetreten :") + QLatin1Char('\r') + fehlertext(53) +
                                QLatin1Char('\r') + programm + QLatin1Char(' ') + datei,
                            16, QStringLiteral("Fehler !") + zahl_text(53));
        break;
    }
    }
}

void briefstartmenue_zeigen(QWidget* eltern) {
    // No pointer is kept: the menu deletes itself on close, or goes with its parent.
    auto* m = new Briefstartmenue(eltern);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->show();
}

}  // namespace schreibprogramm
