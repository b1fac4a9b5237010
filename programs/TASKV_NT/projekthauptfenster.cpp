/*
 * Builds the project program's main window, whose menus and toolbar lead to the project database,
 * entry forms, evaluations, printing and settings, together with its start menu and the dialog
 * Form209. Two window helpers at the top set how long a window lives: free ones delete themselves
 * on close, modal ones last for one call and hold ModalerDialog at -1 meanwhile. A table links
 * module entries to programs, which are started with a context line made from the open client. The
 * start menu hangs on one guarded pointer, and its first two choices lead to the change of client
 * and then to the settings.
 */
#include "programs/TASKV_NT/projekthauptfenster.h"

#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "articles/artikeldatenbank.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "printing/druckmodul.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"
#include "projects/projektdatenbank.h"
#include "projects/projektdruck.h"
#include "projects/windows/Form202.h"
#include "projects/windows/Form205.h"
#include "projects/windows/Form203.h"
#include "projects/windows/Form204.h"
#include "projects/windows/Form206.h"
#include "projects/windows/Form207.h"
#include "projects/windows/Form208.h"
#include "projects/windows/Form211.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace projekte;

namespace projektprogramm {

namespace {

// Opens a new, non-modal window at each call; an already open one is not looked for. Qt::Window
// makes it a window of its own although it has a parent, which still destroys it when the parent
// goes.
template <class Fenster>
void projekt_frei_zeigen(QWidget* eltern) {
    auto* f = new Fenster(eltern);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowFlag(Qt::Window);
    f->show();
}

// Runs a dialog modally with ModalerDialog at -1, from before its constructor until after its
// destructor, so code running in either sees the flag too.
template <class Fenster>
void projekt_modal_zeigen(QWidget* eltern) {
    const int16_t vorher = ModalerDialog;
    ModalerDialog = -1;
    {
        // The inner block destroys the dialog before the flag is put back.
        Fenster f(eltern);
        f.exec();
    }
    // The earlier value is restored, not 0, so that calls can nest: opened from a dialog that
    // already set -1, the flag is still -1 when the inner one ends.
    ModalerDialog = vorher;
}

// The module entries and the suite programs they start.
struct Projektmodul {
    // Serves both as menu text and as search key; it is read as UTF-8.
    const char* eintrag;
    // The file name inside the program folder, without a path.
    const char* programm;
};
const Projektmodul PROJEKTMODULE[] = {{"Kontaxa", "NEXAR_NT"},
                                      {"Itemora", "ITEMO_NT"},
                                      {"Scrivano", "SCRIV_NT"},
                                      {"Zelvora", "ZELVO_NT"},
                                      {"Quotarix", "QUOTR_NT"}};

// The one start menu, or null. QPointer clears itself when the menu is deleted on close, so no
// dangling pointer is left for the next request.
QPointer<Projektstartmenue>& startmenue_zeiger() {
    static QPointer<Projektstartmenue> f;
    return f;
}

}  // namespace

// Gives "base path,client,year" for the open client. With base path "/daten/", client "M1" and
// year "2020" the result is "/daten,M1,2020". A year index outside the list gives an empty last
// field, but both commas remain.
QString projekt_kontextzeile() {
    const MandantenkontextSatz& k = Mandantenkontext;
    QString basis = trimmen(k.Basispfad);
    // One trailing slash is dropped; the length test keeps a bare "/" from becoming empty.
    if (basis.size() > 1 && basis.endsWith(QLatin1Char('/'))) basis.chop(1);
    return basis + QLatin1Char(',') + trimmen(k.Mandant) + QLatin1Char(',') + trimmen(Jahresliste.value(k.Jahresindex));
}

// Looks the entry up by its exact text: "Scrivano" gives SCRIV_NT in the program folder. An
// unknown entry gives an empty string, which modul_starten takes as nothing to start.
QString projekt_modulprogramm(const QString& eintrag) {
    for (const Projektmodul& m : PROJEKTMODULE)
        if (eintrag == QString::fromUtf8(m.eintrag))
            return QDir(Programmordner).filePath(QString::fromUtf8(m.programm));
    return {};
}

Projekthauptfenster::Projekthauptfenster(QWidget* eltern)
    : grundlage::Begleithauptfenster(QStringLiteral("Taskvero"),
                                     QStringLiteral("Wollen Sie den Taskvero wirklich beenden ?"), eltern) {
    endetitel = QStringLiteral("Beenden");
    Label1->setText(QStringLiteral("Taskvero für Windows NT"));
    // The shared action of entries without a function here; it shows a message.
    const auto fehlt = [] { funktion_fehlt_anzeigen(); };

    QMenu* datei = menue(nullptr, QStringLiteral("&Datei"));
    punkt(datei, QStringLiteral("Neu"), [] { projektdatenbank_oeffnen(1); });
    punkt(datei, QStringLiteral("Neuer Mandant"), [] {
        // The settings are loaded after the change of client, so that they are those of the client
        // then open. The start menu's weiter() keeps the same order.
        grundlage::neuer_mandant_beginnen(0);
        einstellungen_laden(0);
    });
    datei->addSeparator();
    punkt(datei, QStringLiteral("Laden"), fehlt);
    punkt(datei, QStringLiteral("speichern"), fehlt);
    datei->addSeparator();
    QMenu* drucken = menue(datei, QStringLiteral("Drucken ..."));
    QMenu* druck = menue(drucken, QStringLiteral("Drucken"));
    punkt(druck, QStringLiteral("Projekt-Bewegungen"), [this] { projektdruckwahl_zeigen(this); });
    punkt(druck, QStringLiteral("Projekt-Liste"), [] {
        // The target is asked for first, since the printing routine needs it as its argument.
        const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck einer Projekte-Liste"));
        projektliste_drucken(ziel);
    });
    punkt(drucken, QStringLiteral("Briefkopf"), [this] { projekt_frei_zeigen<druck::Form106>(this); });
    QAction* generator =
        punkt(drucken, QStringLiteral("Formular-Generator"), [this] { projekt_frei_zeigen<Form209>(this); });
    generator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // Disabling the action also disables its Ctrl+F shortcut, so neither opens Form209.
    generator->setEnabled(false);
    datei->addSeparator();
    QMenu* stamm = menue(datei, QStringLiteral("Stammdaten"));
    punkt(stamm, QStringLiteral("Kontaxa"), [] { adressbuch_anzeigen(0, -1); });
    punkt(stamm, QStringLiteral("Itemora"), [] { artikeldatenbank_oeffnen(0, -1); });
    punkt(stamm, QStringLiteral("InfoDatenbank"), [] { infodatenbank_oeffnen(false, 1); });
    datei->addSeparator();
    punkt(datei, QStringLiteral("Ende"), fehlt);

    QMenu* projekte = menue(nullptr, QStringLiteral("Projekte-Stammdaten"));
    punkt(projekte, QStringLiteral("Erfassen"), [] { projektdatenbank_oeffnen(0); });

    QMenu* erfassung = menue(nullptr, QStringLiteral("Datenerfassung"));
    punkt(erfassung, QStringLiteral("Kosten Erfassen"), [this] { kostenerfassung_zeigen(this); });
    punkt(erfassung, QStringLiteral("Leistungen Erfassen"), [this] { leistungserfassung_zeigen(this); });
    QMenu* auswertung = menue(nullptr, QStringLiteral("Auswertungen"));
    punkt(auswertung, QStringLiteral("Projektansicht"), [this] { projektansicht_zeigen(this); });
    punkt(auswertung, QStringLiteral("Projektüberwachung"), [this] { projektueberwachung_zeigen(this); });
    auswertung->addSeparator();
    punkt(auswertung, QStringLiteral("Kosten-Ausgabe nach Projekt"), fehlt)->setVisible(false);
    punkt(auswertung, QStringLiteral("alle Kosten auflisten"), [this] { kostenliste_zeigen(this); });
    punkt(auswertung, QStringLiteral("Leistungen-Ausgabe nach Projekt"), fehlt)->setVisible(false);
    punkt(auswertung, QStringLiteral("alle Leistungen auflisten"), [this] { leistungsliste_zeigen(this); });
    auswertung->addSeparator();
    punkt(auswertung, QStringLiteral("Gesamtübersicht"), [this] { gesamtuebersicht_zeigen(this); });

    QMenu* optionen = menue(nullptr, QStringLiteral("Optionen"));
    punkt(optionen, QStringLiteral("Einstellungen"), [this] { projekt_modal_zeigen<grundlage::Form43>(this); });
    QMenu* hilfe = menue(nullptr, QStringLiteral(" &?"));
    punkt(hilfe, QStringLiteral("Hilfe"), fehlt);
    hilfe->addSeparator();
    punkt(hilfe, QStringLiteral("Info"), [this] { projekt_frei_zeigen<grundlage::Form19a>(this); });

    // The module menu is never shown: no other program is started from here by the user.
    QMenu* module = menue(nullptr, QStringLiteral("Module"));
    module->menuAction()->setVisible(false);
    for (const Projektmodul& m : PROJEKTMODULE) {
        // A copy for the lambda below, which captures it by value because it runs long after the
        // loop has ended.
        const QString eintrag = QString::fromUtf8(m.eintrag);
        // The prefix keeps these actions apart by object name: "Kontaxa" and "Itemora" are also
        // entries of the menu "Stammdaten".
        module->addAction(eintrag, this, [this, eintrag] { modul_starten(eintrag); })
            ->setObjectName(QStringLiteral("module:") + eintrag);
    }

    werkzeugknopf(QStringLiteral("Neu"), [this] {
        // The button goes through the menu item's text and does not repeat its action. If the text
        // of "Neu", "Projekt-Bewegungen" or "Kosten Erfassen" changes in the menu, the matching
        // call here must change with it.
        ausloesen(QStringLiteral("Neu"));
    })->setToolTip(QStringLiteral("Neu/Projekte verwalten"));
    werkzeugknopf(QStringLiteral("Öffnen"), fehlt)->setEnabled(false);
    werkzeugknopf(QStringLiteral("Save"), fehlt)->setEnabled(false);
    werkzeugknopf(QStringLiteral("Drucken"), [this] { ausloesen(QStringLiteral("Projekt-Bewegungen")); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Kosten"), [this] {
        ausloesen(QStringLiteral("Kosten Erfassen"));
    })->setToolTip(QStringLiteral("Kosten eingeben"));
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Kontaxa"), [] { adressbuch_anzeigen(0, -1); });
    werkzeugknopf(QStringLiteral("Itemora"), [] { artikeldatenbank_oeffnen(0, -1); });
    werkzeugknopf(QStringLiteral("InfoDatenbank"), [] { infodatenbank_oeffnen(false, 1); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Hilfe"), fehlt);
    Combo1->hide();
}

// Starts the program of a module entry on the same client and year as this one. An entry that is
// not in the table does nothing.
void Projekthauptfenster::modul_starten(const QString& eintrag) {
    const QString programm = projekt_modulprogramm(eintrag);
    if (programm.isEmpty()) return;
    const QString zeile = projekt_kontextzeile();
    // The context line travels as one list element, so spaces in the base path do not split it
    // into several arguments.
    if (!programm_starten(programm, {zeile}))
        fehler_anzeigen(QStringLiteral("Es ist ein Fehler aufgetreten :") + QLatin1Char('\r') + fehlertext(53) +
                            QLatin1Char('\r') + programm + QLatin1Char(' ') + zeile,
                        MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(53));
}

// Builds the choices and the button "Weiter"; a click on a choice is just noted in gewaehlt, and
// weiter() acts on it.
Projektstartmenue::Projektstartmenue(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form80a"));
    setWindowTitle(QStringLiteral("TSKV NT"));
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);
    auto* aufbau = new QHBoxLayout(this);
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setPixmap(grundlage::symbolbild_laden(QStringLiteral("i_hinter")));
    bild->setScaledContents(true);
    aufbau->addWidget(bild);
    auto* spalte = new QVBoxLayout;
    aufbau->addLayout(spalte, 1);
    Label1 = new QLabel(QStringLiteral("Startmenue für Taskvero"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    spalte->addWidget(Label1);
    // The numbers are those weiter() switches on and also appear in the object names. They have a
    // gap, so they are not positions in Option1: choice 5 is its fourth element, Option1[3].
    const std::pair<int, const char*> optionen[] = {{0, " Neue Projektverwaltung erstellen"},
                                                    {1, "&Fortsetzen einer Projektverwaltung ..."},
                                                    {2, "Wie beginne ich ... ?"},
                                                    {5, "&erst mal nichts ... einfach kucken ..."}};
    for (const auto& [index, text] : optionen) {
        auto* o = new QRadioButton(QString::fromUtf8(text), this);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        // setChecked sends no clicked signal, so gewaehlt is not set here; its initial value has
        // to match choice 0 by itself.
        o->setChecked(index == 0);
        spalte->addWidget(o);
        Option1.append(o);
        // The number is copied into i because a structured binding cannot be captured by its plain
        // name in C++17.
        connect(o, &QRadioButton::clicked, this, [this, i = index] { gewaehlt = i; });
    }
    SSCommand1 = new QPushButton(QStringLiteral("\tWeiter >>"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    grundlage::statushilfe_anbinden(SSCommand1, QString(), QStringLiteral("Weiter"));
    spalte->addWidget(SSCommand1);
    connect(SSCommand1, &QPushButton::clicked, this, &Projektstartmenue::weiter);
    grundlage::fenster_positionieren(this, 1, 0);
    // The project program closes no other window for its start menu.
    grundlage::fenster_obenhalten(this);
    warten_beenden();
}

// Carries out the noted choice. New and continued project work take the same path, as both begin
// with the choice of a client.
void Projektstartmenue::weiter() {
    switch (gewaehlt) {
    case 0:
    case 1:
        // The menu closes before the client is asked for. It is deleted on close, so nothing after
        // this line may use its members.
        close();
        grundlage::neuer_mandant_beginnen(0);
        einstellungen_laden(0);
        break;
    // Help leaves the menu open, so the user can still choose afterwards.
    case 2: hilfe_zeigen(1025); break;
    default: close(); break;
    }
}

// Shows the start menu, creating it if none is open. A second call while it is open brings the
// same menu forward and keeps the choice made in it.
void projektstartmenue_zeigen() {
    QPointer<Projektstartmenue>& f = startmenue_zeiger();
    if (!f) {
        // The main window is the parent, so the menu cannot outlive it.
        f = new Projektstartmenue(grundlage::begleithauptfenster());
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowFlag(Qt::Window);
    }
    grundlage::fenster_nach_vorn(f);
}

// A dialog with three buttons and no fields of its own; its one way onward is befehl3, which opens
// the print form Form37.
Form209::Form209(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form209"));
    setWindowTitle(QStringLiteral("Formulargenerator"));
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    befehl1 = grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(this, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    befehl3 = new QPushButton(this);
    befehl3->setObjectName(QStringLiteral("befehl3"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addWidget(befehl3);
    aufbau->addStretch(1);
    // "OK" and "Abbrechen" do the same: they hide the window, and neither stores anything.
    connect(befehl1, &QPushButton::clicked, this, &QWidget::hide);
    connect(befehl2, &QPushButton::clicked, this, &QWidget::hide);
    // Form37 gets this dialog as its parent, and ModalerDialog stays at -1 until it has closed.
    connect(befehl3, &QPushButton::clicked, this, [this] { projekt_modal_zeigen<druck::Form37>(this); });
}

}  // namespace projektprogramm
