/*
 * Builds the main window of the article program: menus, tool bar and start box, wired to the
 * windows, databases and deletions behind them. Windows created here open in one of three ways: as
 * free windows that delete themselves on closing, as modal dialogs that set ModalerDialog while
 * they run, or as catalogue windows that are also entered in a shared list. That list is what
 * katalogfenster_entladen works through, and it lets the new-client entry find a wizard whose run
 * is still in work.
 */
#include "programs/ITEMO_NT/artikelhauptfenster.h"

#include "addresses/adressdatenbank.h"
#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form111.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form131a.h"
#include "articles/windows/Form132.h"
#include "articles/windows/Form133.h"
#include "articles/windows/Form136.h"
#include "articles/windows/Form141.h"
#include "articles/windows/Form142.h"
#include "catalog_import/windows/Form134.h"
#include "catalog_import/windows/Form135.h"
#include "catalog_import/katalogeinlesen.h"
#include "catalog_import/windows/Form137a.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "printing/windows/Form106.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

using namespace artikel;

namespace artikelprogramm {

namespace {

// Every call creates another window. Qt::Window is needed because a widget with a parent would
// otherwise appear inside it; the parent still owns the window. It deletes itself on closing, so a
// caller that keeps the returned pointer needs a QPointer, as the catalogue list uses.
template <class Fenster>
Fenster* frei_zeigen(QWidget* eltern) {
    auto* f = new Fenster(eltern);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowFlag(Qt::Window);
    f->show();
    return f;
}

// The open catalogue wizards and supplier lists: they write into the client's article
// database, so a change of client unloads them.
QList<QPointer<QWidget>>& katalogfenster() {
    static QList<QPointer<QWidget>> fenster;
    return fenster;
}

// Without an open article database no window is created. Windows closed since the last call have
// left null pointers in the list; they are removed here so that it does not grow with every
// opening.
template <class Fenster>
void katalogfenster_zeigen(QWidget* eltern) {
    if (!artikeldatenbank_oeffnen(0, 0)) return;
    QList<QPointer<QWidget>>& offen = katalogfenster();
    offen.removeAll(nullptr);
    offen << frei_zeigen<Fenster>(eltern);
}

// The wizard whose run is in work, when one is.
QWidget* laufender_katalogassistent() {
    for (const QPointer<QWidget>& f : katalogfenster()) {
        auto* a = qobject_cast<katalog::Katalogassistent*>(f.data());
        // The cast to the base class gives the pointer type that Katalogstatus is compared with.
        // The test of a comes first because closed windows and windows that are not wizards give
        // null here, which must not match an empty Katalogstatus.
        if (a && Katalogstatus == static_cast<Katalogrueckmeldung*>(a)) return a;
    }
    return nullptr;
}

// The earlier value of ModalerDialog is put back instead of a fixed 0, so a dialog opened from
// within another modal one does not end the outer one's mark. The inner block destroys the dialog
// before the value is restored.
template <class Fenster>
void modal_zeigen(QWidget* eltern) {
    const int16_t vorher = ModalerDialog;
    ModalerDialog = -1;
    {
        Fenster f(eltern);
        f.exec();
    }
    ModalerDialog = vorher;
}

}  // namespace

void katalogfenster_entladen() {
    // In the order DATANORM wizard, supplier list, ELDANORM wizard; a window that is not
    // loaded is skipped.
    const QList<QPointer<QWidget>> offen = katalogfenster();
    // The shared list is emptied before the first delete and the loops run on the copy, so code
    // running during a destructor finds no catalogue window listed. The names below must equal the
    // windows' object names: a window with another name would leave the list without being
    // deleted. The guarded pointers also skip a window that went away with an earlier one.
    katalogfenster().clear();
    for (const char* name : {"Form137a", "Form135", "Form134"})
        for (const QPointer<QWidget>& f : offen)
            if (f && f->objectName() == QLatin1String(name)) delete f.data();
}

// Names, without its ampersand, the menu entry that the constructor connects to
// funktion_fehlt_anzeigen. The two have to be changed together.
QStringList artikelmenue_ausstehend() { return {QStringLiteral("Rabatte berechnen")}; }

Artikelhauptfenster::Artikelhauptfenster(QWidget* eltern)
    : grundlage::Begleithauptfenster(QStringLiteral("Itemora"),
                                     QStringLiteral("Wollen Sie wirklich den Itemora beenden ?"), eltern) {
    Label1->setText(QStringLiteral("Itemora für Windows NT"));
    // Over the help strip the status line shows the program's version and its date.
    grundlage::statushilfe_ersetzen(Picture1, QStringLiteral("5.06-09.104 07.03.1997"), QString());
    const auto fehlt = [] { funktion_fehlt_anzeigen(); };

    QMenu* datei = menue(nullptr, QStringLiteral("&Datei"));
    punkt(datei, QStringLiteral("Neu / Neuer Mandant"), [] {
        // A catalogue run in work keeps its client: its wizard comes to the front, where
        // the run can be stopped first.
        if (QWidget* lauf = laufender_katalogassistent()) {
            lauf->raise();
            lauf->activateWindow();
            return;
        }
        // The settings are loaded after the call that begins the new client, and neither call is
        // reached while a catalogue run is in work.
        grundlage::neuer_mandant_beginnen(-1);
        einstellungen_laden(0);
    });
    QMenu* drucken = menue(datei, QStringLiteral("Drucken ..."));
    punkt(drucken, QStringLiteral("Artikelliste"), [this] { preisliste_zeigen(this); });
    punkt(drucken, QStringLiteral("Briefkopf"), [this] { frei_zeigen<druck::Form106>(this); });
    punkt(drucken, QStringLiteral("Druckereinrichtung"), [this] { formular_einstellungen_zeigen(this); });
    punkt(datei, QStringLiteral("Directory"), [this] { frei_zeigen<grundlage::Form20>(this); });
    datei->addSeparator();
    punkt(datei, QStringLiteral("Quit"), [this] { close(); });

    QMenu* bearbeiten = menue(nullptr, QStringLiteral("&Bearbeiten"));
    punkt(bearbeiten, QStringLiteral("Datensätze neu berechnen"), [this] { neuberechnung_zeigen(this); });
    bearbeiten->addSeparator();
    // The windows that show the deleted rows reopen on the remaining ones.
    punkt(bearbeiten, QStringLiteral("Artikel-Datensätze löschen"), [] {
        if (artikel_loeschen()) artikelfenster_entladen();
    });
    punkt(bearbeiten, QStringLiteral("Rabatt-Datensätze löschen"), [] {
        // If the deletion returns false, all windows stay open. After a deletion of discounts the
        // article windows are unloaded as well as the discount window, whereas deleting articles
        // unloads only the article windows.
        if (!rabatte_loeschen()) return;
        artikelfenster_entladen();
        rabattfenster_entladen();
    });
    bearbeiten->addSeparator();
    punkt(bearbeiten, QStringLiteral("&Rabatte berechnen"), fehlt);

    QMenu* datenbank = menue(nullptr, QStringLiteral("Daten&bank"));
    QMenu* artikel = menue(datenbank, QStringLiteral("Artikel ..."));
    // Entries whose whole action is the opening pass -1 as the second argument. Where a window is
    // opened by a separate call afterwards, as for the supplier list or the overview, 0 is passed
    // and the result is tested first.
    punkt(artikel, QStringLiteral("Artikelverwaltung"), [] { artikeldatenbank_oeffnen(0, -1); });
    punkt(artikel, QStringLiteral("Jumboverwaltung"), [] { jumbodatenbank_oeffnen(0, -1); });
    punkt(artikel, QStringLiteral("Zeitenverwaltung"), [] { zeitendatenbank_oeffnen(0, -1); });
    punkt(artikel, QStringLiteral("Lieferantenliste"), [this] { katalogfenster_zeigen<katalog::Form135>(this); });
    punkt(artikel, QStringLiteral("Artikel-Rabattsätze"), [this] { rabattfenster_zeigen(this); });
    punkt(datenbank, QStringLiteral("Adressenverwaltung"), [] { adressbuch_anzeigen(0, -1); });
    punkt(datenbank, QStringLiteral("Texteverwaltung"), [this] { artikeltexte_zeigen(this); });
    punkt(datenbank, QStringLiteral("Kosten-Arten"), [this] { frei_zeigen<Form111>(this); });
    datenbank->addSeparator();
    punkt(datenbank, QStringLiteral("Artikel-Gesamt-Übersicht"), [this] {
        if (artikeldatenbank_oeffnen(0, 0)) frei_zeigen<Form131a>(this);
    });

    QMenu* schnitt = menue(nullptr, QStringLiteral("&Schnittstellen"));
    punkt(schnitt, QStringLiteral("Datanorm"), [this] { katalogfenster_zeigen<katalog::Form137a>(this); });
    punkt(schnitt, QStringLiteral("ELDANorm"), [this] { katalogfenster_zeigen<katalog::Form134>(this); });
    punkt(schnitt, QStringLiteral("ZVEHNorm"), [] {
        // The labour-times window shown normally, its pick flag left as it is.
        if (zeitendatenbank_oeffnen(0, 0)) jumbo::zeitenfenster_zeigen(false);
    });
    schnitt->addSeparator();
    // Both entries are visible but disabled and have an empty action.
    punkt(schnitt, QStringLiteral("Artikeldateien exportieren"), {})->setEnabled(false);
    punkt(schnitt, QStringLiteral("Artikeldateien importieren"), {})->setEnabled(false);

    QMenu* optionen = menue(nullptr, QStringLiteral("&Optionen"));
    punkt(optionen, QStringLiteral("Datei-Pfade"), [this] { modal_zeigen<grundlage::Form32>(this); });
    punkt(optionen, QStringLiteral("Einstellungen"), [this] { modal_zeigen<grundlage::Form43>(this); });

    QMenu* hilfe = menue(nullptr, QStringLiteral("&?"));
    punkt(hilfe, QStringLiteral("Info"), [this] { frei_zeigen<grundlage::Form19a>(this); });

    // The captions are plain char literals, so the umlaut in "Öffnen" has to be decoded as UTF-8.
    // These three buttons are disabled and have no action.
    for (const char* k : {"Neu", "Öffnen", "Save"}) werkzeugknopf(QString::fromUtf8(k), {})->setEnabled(false);
    // The working buttons hand ausloesen the caption of a menu entry from above instead of
    // repeating its action: "Drucken" passes "Artikelliste", the entry that calls
    // preisliste_zeigen. A caption changed in the menu has to be changed here too.
    werkzeugknopf(QStringLiteral("Drucken"), [this] { ausloesen(QStringLiteral("Artikelliste")); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Liste"), [this] { ausloesen(QStringLiteral("Artikel-Gesamt-Übersicht")); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Kontaxa"), [this] { ausloesen(QStringLiteral("Adressenverwaltung")); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Itemora"), [this] { ausloesen(QStringLiteral("Artikelverwaltung")); });
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Hilfe"), [this] { ausloesen(QStringLiteral("Info")); });

    // Clearing first leaves the box with this single entry, whatever it held before.
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Start-Assistent"));
    Combo1->setCurrentIndex(0);
}

}  // namespace artikelprogramm
