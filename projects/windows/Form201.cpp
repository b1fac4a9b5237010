/*
 * Shows one stored project beside a list of projects and lets the user store, delete, search or
 * hand over what the inputs hold. A list click moves the recordset to a row, projekt_anzeigen
 * fills the inputs from it and keeps the row's image in bild_, and a later edit or delete is
 * checked against that image. An empty bild_ means that no stored row is shown. Three flags steer
 * the rest: fuellen_ mutes the change signals while code fills the inputs, geaendert_ marks input
 * not yet stored, neuanlage_ inputs that count as a new entry.
 */
#include "projects/windows/Form201.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "addresses/windows/datenfenster.h"
#include "articles/artikeluebergabe.h"
#include "foundation/benachrichtigung.h"
#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektadressen.h"
#include "projects/windows/projektfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace projekte {

namespace {

// The one shared pointer to the window. A QPointer turns null by itself when the window is
// deleted, whether by its parent, a change of client or deleteLater, so the next request makes a
// new one instead of using a dead one.
QPointer<Form201>& stammfenster_zeiger() {
    static QPointer<Form201> f;
    return f;
}

const QString STAMMFENSTER_PROJEKT = QStringLiteral("PROJEKT");

// The wait state is ended before the message opens, because an error can come from between
// warten_beginnen and warten_beenden, as in suchliste_lesen.
void stammfenster_fehler(const QString& text, int nummer, const QString& titel) {
    warten_beenden();
    adressen::datenfehler_zeigen(text, nummer, titel);
}

}  // namespace

// Null until projektstammdaten_zeigen has made the window, and again once it is deleted.
Form201* projektstammfenster() { return stammfenster_zeiger().data(); }

void projektstammdaten_zeigen(bool modal) {
    QPointer<Form201>& f = stammfenster_zeiger();
    // A child of the main window, so that it is unloaded (and its place kept) when the
    // program ends.
    if (!f) f = new Form201(grundlage::begleithauptfenster());
    // f refers to the shared pointer itself, so a window made above is already stored there when
    // zeigen runs and, if modal, waits.
    f->zeigen(modal);
}

// Builds the widgets and their connections first and reads the database last, because
// projekt_anzeigen touches nearly all of them. Two early returns leave a window that can still be
// shown: without a database recordset_ stays unset, which the methods below check for, and with an
// empty table the inputs count as a new entry.
Form201::Form201(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form201"));
    setWindowTitle(QStringLiteral("Taskvero Stammdaten"));
    setWindowFlag(Qt::Window);
    // A change of client unloads the program's window: it reads the old client's database.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { delete projektstammfenster(); });
    auto* aufbau = new QVBoxLayout(this);
    const grundlage::Knopfleiste leiste = grundlage::knopfleiste_anlegen(
        this, aufbau, QStringLiteral("Menue_Leiste"),
        {{"Command3D1", "Abbrechen", "i_abbrec", "Die Projektverwaltung wird beendet ...", "Sichern", 0,
          [this] { abbrechen(); }},
         grundlage::hinzufuegen_knopf([this] { hinzufuegen(); }),
         grundlage::aendern_knopf([this] { aendern(); }),
         grundlage::loeschen_knopf([this] { projekt_loeschen(); }),
         {"Command3D4", "Neu", "i_neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", Qt::Key_F5,
          [this] { neuer_eintrag(); }},
         {"Command3", "Zwisch-Abl.", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7,
          [this] {
              // The clipboard gets the number, a blank, the long text and a line end; the name in
              // Text1[1] is not part of it.
              QApplication::clipboard()->setText(Text1[0]->text() + QLatin1Char(' ') + Text2->toPlainText() +
                                                 QStringLiteral("\r\n"));
          }},
         {"Command4", "Ablage", "i_ablage", "Übergabe an Quotarix ...", "Übergabe", Qt::Key_F8,
          [this] { projekt_uebergeben(); }},
         {"SSCommand1", "Suchen", "i_suchen"}});
    // The buttons are taken by their place in the list above: a button put in between moves the
    // index of each one after it.
    Command3D1 = leiste.knoepfe[0];
    neu = leiste.knoepfe[1];
    Command3D3 = leiste.knoepfe[2];
    loeschen = leiste.knoepfe[3];
    Command3D4 = leiste.knoepfe[4];
    Command3 = leiste.knoepfe[5];
    Command4 = leiste.knoepfe[6];
    // This button has no action in the bar's list; suchfeld_anbinden further down connects it with
    // the search row.
    SSCommand1 = leiste.knoepfe[7];

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    List1 = new QListWidget(this);
    List1->setSortingEnabled(true);
    List1->setUniformItemSizes(true);
    Text3 = adressen::listenspalte(this, links, QStringLiteral("SSPanel4"), List1, 3015);

    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts, 1);
    auto* kopf = new QLabel(QStringLiteral("Projektangaben"), this);
    kopf->setObjectName(QStringLiteral("SSPanel6"));
    rechts->addWidget(kopf);
    // The index of an input decides its meaning throughout the class: 0 is the number, 1 the name,
    // 2 to 6 the budget amounts (VOR_), 7 to 11 the costs (KO_), 12 the degree of completion.
    for (int i = 0; i < 13; ++i) {
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        if (i >= 7 && i <= 11) feld->setAlignment(Qt::AlignRight);
        Text1.append(feld);
        adressen::feldtasten_anbinden(feld, [](bool) { return true; });
        // The amounts and the degree of completion are number boxes; number and name keep
        // every character typed. The degree of completion is stored as the box shows it again,
        // to the hundredth; an amount shown unchanged keeps its stored text.
        if (i > 1)
            grundlage::zahlbox_einrichten(feld, i == 12 ? grundlage::hundertstelregel() : grundlage::textfeldregel());
        connect(feld, &QLineEdit::textChanged, this, [this, i] {
            // setText sends this signal too. Without the return, showing a stored project would
            // count as a change by the user, and the cost sum would be built from boxes only half
            // filled.
            if (fuellen_) return;
            geaendert_ = true;
            if (i >= 7 && i <= 11) kosten_zeigen();
            // The list shows number and name: either changed, it is filled anew after the store.
            if (i <= 1) liste_auffrischen_ = true;
        });
    }
    auto* angaben = new QGridLayout;
    rechts->addLayout(angaben);
    angaben->addWidget(new QLabel(QStringLiteral("Projekt-Nr.:"), this), 0, 0);
    angaben->addWidget(Text1[0], 0, 1);
    angaben->addWidget(new QLabel(QStringLiteral("Bez."), this), 1, 0);
    angaben->addWidget(Text1[1], 1, 1);
    Command8 = new QPushButton(QStringLiteral("N"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    angaben->addWidget(Command8, 1, 2);

    auto* tabelle = new QGridLayout;
    rechts->addLayout(tabelle);
    const char* koepfe[][2] = {{"SSPanel5", "Kostenart"},
                               {"SSPanel2", "Vorgaben"},
                               {"SSPanel1", "Kosten"},
                               {"SSPanel3", "Leistungen"}};
    for (int s = 0; s < 4; ++s) {
        auto* k = new QLabel(QString::fromUtf8(koepfe[s][1]), this);
        k->setObjectName(QString::fromUtf8(koepfe[s][0]));
        k->setFrameShape(QFrame::Panel);
        tabelle->addWidget(k, 0, s);
    }
    const char* arten[] = {"Material", "Lager", "Fremdleistungen", "Maschinen", "Lohn"};
    // Row z joins the two amounts of one kind: "Lohn" (z = 4) takes Text1(6) as its budget and
    // Text1(11) as its cost.
    for (int z = 0; z < 5; ++z) {
        tabelle->addWidget(new QLabel(QString::fromUtf8(arten[z]), this), z + 1, 0);
        tabelle->addWidget(Text1[z + 2], z + 1, 1);
        tabelle->addWidget(Text1[z + 7], z + 1, 2);
    }
    tabelle->addWidget(new QLabel(QStringLiteral("Summe"), this), 6, 0);
    Label7 = projekt_zahlfeld(this, QStringLiteral("Label7"));
    Label8 = projekt_zahlfeld(this, QStringLiteral("Label8"));
    Label9 = projekt_zahlfeld(this, QStringLiteral("Label9"));
    tabelle->addWidget(Label7, 6, 1);
    tabelle->addWidget(Label8, 6, 2);
    tabelle->addWidget(Label9, 6, 3);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("Picture2"));
    auto* boxraster = new QGridLayout(box);
    boxraster->addWidget(new QLabel(QStringLiteral("letzte Änderung"), box), 0, 0);
    Panel3D1 = projekt_zahlfeld(box, QStringLiteral("Panel3D1"));
    boxraster->addWidget(Panel3D1, 0, 1);
    Check3D1 = new QCheckBox(QStringLiteral("abgerechnet"), box);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    boxraster->addWidget(Check3D1, 1, 0);
    boxraster->addWidget(new QLabel(QStringLiteral("(Gesamtübersicht)"), box), 1, 1);
    boxraster->addWidget(new QLabel(QStringLiteral("Fertig- stellung in %"), box), 2, 0);
    // The loop above made this box a child of the window; it now moves into the frame that holds
    // the date and the mark.
    Text1[12]->setParent(box);
    boxraster->addWidget(Text1[12], 2, 1);
    SSCheck1 = new QCheckBox(QStringLiteral("Auflistung unterdr."), box);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1->setVisible(false);
    boxraster->addWidget(SSCheck1, 3, 0);
    // The frame fills column 3 beside the five kinds, rows 1 to 5, which leaves row 6 for Label9
    // under the heading "Leistungen".
    tabelle->addWidget(box, 1, 3, 5, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Builds one address page: a label for each name, from top to bottom, appended to labels in
    // the same order, and a button beside the first. The order of the names therefore fixes the
    // order of the address lines; for the object address the label numbers run backwards, from 21
    // to 18.
    auto adressseite = [this](const QString& titel, const QStringList& namen, const QString& knopfname,
                              QList<QLabel*>& labels) {
        auto* seite = new QWidget(SSTab1);
        auto* raster = new QGridLayout(seite);
        for (int i = 0; i < namen.size(); ++i) {
            auto* l = new QLabel(seite);
            l->setObjectName(namen[i]);
            raster->addWidget(l, i, 0);
            labels.append(l);
        }
        auto* k = new QPushButton(QStringLiteral("A"), seite);
        k->setObjectName(knopfname);
        raster->addWidget(k, 0, 1);
        SSTab1->addTab(seite, titel);
        return k;
    };
    Command6 = adressseite(
        QStringLiteral("Kundenadresse"),
        {QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label15"), QStringLiteral("Label16")},
        QStringLiteral("Command6"), kundenadresse);
    Command7 = adressseite(
        QStringLiteral("Objektadresse"),
        {QStringLiteral("Label21"), QStringLiteral("Label20"), QStringLiteral("Label19"), QStringLiteral("Label18")},
        QStringLiteral("Command7"), objektadresse);
    auto* adresszeile = new QHBoxLayout;
    adresszeile->addWidget(new QLabel(QStringLiteral("Kunden- adresse"), this));
    adresszeile->addWidget(SSTab1, 1);
    rechts->addLayout(adresszeile);

    std::vector<std::pair<QString, QString>> laengen = {{QStringLiteral("Text1(0)"), QStringLiteral("nummer")},
                                                        {QStringLiteral("Text1(1)"), QStringLiteral("kurztext")}};
    // Amount column i belongs to input i + 2: VOR_material (0) to Text1(2), KO_lohn (9) to
    // Text1(11). The inputs are named by their object names, so a renamed one must be changed here
    // too.
    for (size_t i = 0; i < PROJEKTBETRAGSFELDER.size(); ++i)
        laengen.emplace_back(QStringLiteral("Text1(%1)").arg(i + 2), QString::fromUtf8(PROJEKTBETRAGSFELDER[i]));
    grundlage::eingabelaengen_setzen(this, projekt_tabelle(), laengen);

    rechts->addWidget(new QLabel(QStringLiteral("Zusatzinformationen"), this));
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(QFont(QStringLiteral("Courier New"), 10));
    rechts->addWidget(Text2, 1);

    SSPanel7 = new QWidget(this);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    auto* suche = new QHBoxLayout(SSPanel7);
    struct Suchknopf {
        const char* name;
        const char* text;
        const char* feld;
    };
    const Suchknopf suchknoepfe[] = {{"Command10", "in Projektnr. suchen", "nummer"},
                                     {"Command16", "in Bezeichnung suchen", "kurztext"},
                                     {"Command17", "in Bemerkung suchen", "langtext"}};
    for (const Suchknopf& s : suchknoepfe) {
        auto* k = new QPushButton(QString::fromUtf8(s.text), SSPanel7);
        k->setObjectName(QString::fromUtf8(s.name));
        suche->addWidget(k);
        // The column name is copied into the lambda, because s refers to a local array that is
        // gone when the button is pressed.
        const QString feld = QString::fromUtf8(s.feld);
        connect(k, &QPushButton::clicked, this, [this, feld] { projekte_suchen(feld); });
    }
    auto* komplett = new QPushButton(QStringLiteral("Komplettliste"), SSPanel7);
    komplett->setObjectName(QStringLiteral("Command9"));
    suche->addWidget(komplett);
    aufbau->addWidget(SSPanel7);
    SSPanel7->hide();

    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (!fuellen_) geaendert_ = true;
    });
    // The mark is part of the entry: ticking it alone is a change to store.
    connect(Check3D1, &QCheckBox::clicked, this, [this] { geaendert_ = true; });
    // Gives the place of the first entry from the top that begins with the text, or with a leading
    // "*" holds the rest anywhere, both without regard to case: "*dach" finds "4711-Dachausbau".
    // An empty text matches the first entry; -1 means none.
    const auto finden = [this](const QString& text) {
        for (int i = 0; i < List1->count(); ++i) {
            const QString eintrag = List1->item(i)->text();
            if (text.startsWith(QLatin1Char('*')) ? eintrag.contains(text.mid(1), Qt::CaseInsensitive)
                                                  : eintrag.startsWith(text, Qt::CaseInsensitive))
                return i;
        }
        return -1;
    };
    // A text the list holds nowhere is looked for once more in the list read anew (another
    // program may have added a project since it was read).
    adressen::schnellsuche_anbinden(
        Text3, finden, [this](int platz) { listenklick(platz); },
        [this, finden](const QString& text) {
            // Remembered before the list is read anew, since filling it removes the current item;
            // if the text is not found even then, this entry is marked again.
            const int64_t nr = List1->currentItem() ? List1->currentItem()->data(Qt::UserRole).toLongLong() : -1;
            // An empty suchfeld_ means that the complete list is shown. Otherwise the last search
            // is repeated, so a list of hits does not turn into the full list behind the user's
            // back.
            if (suchfeld_.isEmpty())
                stammdatenliste_fuellen();
            else
                suchliste_lesen(suchfeld_, suchbegriff_);
            const int platz = finden(text);
            if (platz >= 0) {
                listenklick(platz);
                return true;
            }
            adressen::listeneintrag_markieren(List1, nr);
            return false;
        });
    // Bound to the click and not to a change of the current item: listenklick calls setCurrentItem
    // itself and would otherwise start itself again.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { listenklick(List1->row(e)); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        // The clicked project has to be shown first, because the selection below is taken from the
        // inputs.
        listenklick(List1->row(e));
        if (geaendert_) return;  // the change was kept for storing: nothing is handed over
        Projektauswahl = {Text1[0]->text(), Text1[1]->text()};
        // Set before ausblenden, which in a modal window ends exec; zeigen then answers its caller
        // from this flag.
        Uebergabemerker = true;
        ausblenden();
    });
    adressen::suchfeld_anbinden(SSCommand1, SSPanel7, komplett, [this] { stammdatenliste_fuellen(); });
    connect(Command6, &QPushButton::clicked, this, [this] { adresse_holen(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { adresse_holen(false); });
    connect(Command8, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });

    QList<QWidget*> zeileneingaben(Text1.begin(), Text1.end());
    zeileneingaben << Text2 << Check3D1;
    // The callbacks go by position: reading the list as it stands (complete or searched), the
    // recordset or null, the key of the row shown or -1, the display, the change to an empty new
    // entry and, after an unused place, whether input is unsaved. They read the members when
    // called, so it does not matter that recordset_ is set only further down.
    auffrischung_.einrichten(
        {[this] {
             if (suchfeld_.isEmpty())
                 stammdatenliste_fuellen();
             else
                 suchliste_lesen(suchfeld_, suchbegriff_);
         },
         [this] { return recordset_ ? &*recordset_ : nullptr; },
         [this]() -> int64_t { return !bild_.leer() && zeile_aktuell() ? recordset_->schluessel() : -1; },
         [this] { projekt_anzeigen(); },
         [this] {
             felder_leeren();
             neuanlage_ = true;
             geaendert_ = false;
         },
         {},
         [this] { return geaendert_; }},
        zeileneingaben);
    grundlage::datenfenster_platzieren(this, QStringLiteral("Projekt_Stamm"), 8220, 6585, true);
    // Without the database the constructor ends here and recordset_ stays unset; this is why
    // zeile_aktuell, projekt_speichern and listenklick ask for it first.
    if (!projektdatenbank_sicherstellen()) return;
    try {
        // The recordset is ordered by name, while the list sorts by its text, which begins with
        // the number. The project shown at the start is therefore not necessarily the top entry of
        // the list.
        recordset_ = Projektdatenbank.recordset(Abfrage{STAMMFENSTER_PROJEKT, {}, {{QStringLiteral("kurztext")}}});
        if (recordset_->anzahl() == 0) {
            neuanlage_ = true;
            return;
        }
        stammdatenliste_fuellen();
        recordset_->erster();
        projekt_anzeigen();
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
    geaendert_ = false;
}

// The key must be the same as in datenfenster_platzieren in the constructor, or the place saved
// here would not be found again.
Form201::~Form201() { grundlage::datenfenster_lage_sichern(this, QStringLiteral("Projekt_Stamm")); }

// True only when the window was shown modally and a project was picked by double click. A window
// that is not modal returns false at once, while it stays open.
bool Form201::zeigen(bool modal) {
    // Reset first, so that a pick from an earlier showing is not reported again.
    Uebergabemerker = false;
    // Shown again, the window reads itself anew; one already shown is read anew here.
    if (isVisible()) auffrischung_.auffrischen();
    if (modal) {
        setWindowModality(Qt::ApplicationModal);
        // The window can be deleted while exec runs, for instance by a change of client. The
        // guarded pointer then is null and the answer false.
        const QPointer<Form201> selbst(this);
        exec();
        return selbst && Uebergabemerker;
    }
    // Set back explicitly, because the same window may have been shown modally before.
    setWindowModality(Qt::NonModal);
    grundlage::fenster_nach_vorn(this);
    return false;
}

// A modal window must go through done, which ends the exec that zeigen waits in. Either way the
// window is only hidden, and its object stays for the next showing.
void Form201::ausblenden() {
    if (isModal())
        done(Uebergabemerker ? QDialog::Accepted : QDialog::Rejected);
    else
        hide();
}

// Tells only that the recordset stands on a row, not that the inputs show it. Where the row shown
// matters, bild_ is asked as well, since a failed read or an emptied form leaves the recordset
// where it was.
bool Form201::zeile_aktuell() const { return recordset_ && !recordset_->eof() && !recordset_->bof(); }

void Form201::felder_leeren() {
    // The former value is put back at the end instead of false, so that a call during a running
    // fill does not switch the change signals on too early.
    const bool vorher = fuellen_;
    fuellen_ = true;
    // Every input and mark of the project shown before, its two addresses and the sums and
    // date shown with it: nothing of it goes into a new entry or its hand-over.
    auffrischung_.eingaben_leeren();
    kunde_.clear();
    objekt_.clear();
    for (QLabel* l : std::as_const(kundenadresse)) l->clear();
    for (QLabel* l : std::as_const(objektadresse)) l->clear();
    Label8->clear();
    Label9->clear();
    Panel3D1->clear();
    fuellen_ = vorher;
    // From here on the inputs belong to no stored row: an edit or a delete is refused until a row
    // is shown again.
    bild_ = {};
}

void Form201::stammdatenliste_fuellen() {
    // Marks the list as the complete one, which later reloads go by.
    suchfeld_.clear();
    try {
        // Read before the list is cleared: if the read fails, the old entries stay.
        const std::vector<Projekteintrag> liste = projektliste_lesen(Projektdatenbank);
        // Sorting is off while the entries are added, so the list is sorted once at the end and
        // not at each insertion.
        List1->setSortingEnabled(false);
        List1->clear();
        for (const Projekteintrag& e : liste) {
            auto* eintrag = new QListWidgetItem(e.text);
            // The row's nr travels with the entry, hidden from the user. A click finds the project
            // by it, as the text may occur twice and changes its place with the sorting.
            eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(e.nr));
            List1->addItem(eintrag);
        }
        List1->setSortingEnabled(true);
        List1->sortItems();
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
}

void Form201::projekte_suchen(const QString& feld) {
    // The prompt leaves its answer in the global Suchbegriff, which is read right after it.
    adressen::suchbegriff_erfragen();
    suchliste_lesen(feld, Suchbegriff);
}

void Form201::suchliste_lesen(const QString& feld, const QString& begriff) {
    // Field and term are kept so that a refresh or the quick search can repeat the search. Such a
    // reload passes the two members themselves, and assigning them to themselves changes nothing.
    suchfeld_ = feld;
    suchbegriff_ = begriff;
    warten_beginnen();
    try {
        const std::vector<Projekteintrag> liste = projekte_suchen_lesen(Projektdatenbank, feld, begriff);
        List1->clear();
        for (const Projekteintrag& e : liste) {
            auto* eintrag = new QListWidgetItem(e.text);
            eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(e.nr));
            List1->addItem(eintrag);
        }
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
    warten_beenden();
}

// Adds up the five cost boxes as they stand, typed but unsaved values included. If one of them
// holds no usable number, the sum is cleared, since a sum of the others would look complete.
void Form201::kosten_zeigen() {
    // Each cost to the cent, added in whole cents, as the project's lists add them.
    Geld kosten;
    for (int i = 7; i <= 11; ++i) {
        const Zahlbefund b = grundlage::zahlbox_lesen(Text1[i]);
        if (!b.genommen()) {
            Label8->clear();
            return;
        }
        kosten += Geld::aus_wert(b.wert);
    }
    Label8->setText(trimmen(betrag_formatieren(kosten, 1, 0)));
}

// Fills the inputs from the recordset's current row and makes it the row that edits and deletes
// refer to. Without a current row nothing changes. Unsaved input is overwritten without a
// question, so callers that want to keep it must ask before, as listenklick does.
void Form201::projekt_anzeigen() {
    if (!zeile_aktuell()) return;
    fuellen_ = true;
    // Fields that a failed read left half filled show no row.
    bild_ = {};
    try {
        const Recordset& r = *recordset_;
        // Keeps the stored texts beside the shown ones. On a store, a box that still shows the
        // same text writes back the stored one, so an amount rounded for display, as in the Euro
        // display, does not lose its decimals.
        betraege_ = projektbetraege_lesen(r);
        Text1[0]->setText(trimmen(r.text(QStringLiteral("nummer"))));
        Text1[1]->setText(trimmen(r.text(QStringLiteral("kurztext"))));
        for (int i = 0; i < 10; ++i) Text1[i + 2]->setText(betraege_.angezeigt[static_cast<size_t>(i)]);
        Text1[12]->setText(trimmen(betrag_formatieren(r.zahl(QStringLiteral("fertig")), 1, 0, 0, 2)));
        // Called directly, because fuellen_ mutes the signals that would otherwise bring the sum
        // up to date.
        kosten_zeigen();
        Label9->setText(projektbetrag_anzeigen(r.text(QStringLiteral("Leistungen"))));
        // setChecked does not send clicked, the signal that marks a change, so filling the box
        // does not count as input by the user.
        Check3D1->setChecked(r.zahl(QStringLiteral("abgerechnet")) != 0);
        const QDate datum = datum_aus_tagzahl(r.zahl(QStringLiteral("datum")));
        Panel3D1->setText(!r.ist_null(QStringLiteral("datum")) && datum.isValid()
                              ? datum.toString(QStringLiteral("dd.MM.yy"))
                              : QString());
        Text2->setPlainText(r.text(QStringLiteral("langtext")));
        kunde_ = trimmen(r.text(QStringLiteral("ersatz1")));
        objekt_ = trimmen(r.text(QStringLiteral("ersatz2")));
        // Taken last, after each field was read: an error further up skips this line and leaves
        // bild_ empty, and half-filled inputs cannot be stored over a row.
        bild_ = r.zeilenbild();
    } catch (const Datenbankfehler& f) {
        // The display ends where the row could not be read; the caller goes on.
        Q_UNUSED(f);
    }
    // Placed after the catch, so that the change signals work again after a failed read too.
    fuellen_ = false;
    geaendert_ = false;
    projektadressen_anzeigen();
    auffrischung_.gezeigt();
}

Projekteingaben Form201::eingaben() const {
    Projekteingaben e;
    // Number and name as typed, the number boxes by the number they hold.
    for (int i = 0; i < 13; ++i) e.text1[size_t(i)] = i < 2 ? Text1[i]->text() : grundlage::zahlbox_text(Text1[i]);
    e.langtext = Text2->toPlainText();
    e.abgerechnet = Check3D1->isChecked();
    e.kunde = kunde_;
    e.objekt = objekt_;
    return e;
}

// Stores the inputs as a new row (neu_) or over the row shown. True means that the caller may go
// on, because the project was stored or there was nothing to store; false means that the store was
// refused or failed, the user has been told where a message applies, and the caller must stop.
bool Form201::projekt_speichern(bool neu_) {
    if (!geaendert_ && !neuanlage_) return true;
    if (!recordset_) return false;
    // Box by box, so the first one without a usable number ends the store; inputs 0 and 1 are free
    // text and not checked here.
    for (int i = 2; i < 13; ++i)
        if (!grundlage::zahlboxen_genommen({Text1[i]})) return false;
    // Trimmed only for this check and the message; the store gets the number as typed, through
    // eingaben.
    const QString nummer = trimmen(Text1[0]->text());
    // Returns false itself, so a refusal is one return statement: the message, then the focus in
    // the input to correct.
    auto ablehnen = [](const QString& text, QWidget* feld) {
        meldung_zeigen(text, MB_KRITISCH, QStringLiteral("Problem"));
        feld->setFocus();
        return false;
    };
    if (nummer.isEmpty()) return ablehnen(QStringLiteral("Bitte Projekt-Nr. eingeben!"), Text1[0]);
    const bool ueber_zeile = !neu_;
    // An edit needs a row that is shown. After felder_leeren or a failed read bild_ is empty, and
    // the edit ends here instead of changing whatever row the recordset stands on.
    if (ueber_zeile && !grundlage::zeile_zum_aendern_gezeigt(!bild_.leer() && zeile_aktuell(), Text1[0])) return false;
    // The row shown, whatever row the recordset stands on now.
    const int64_t eigene = ueber_zeile ? bild_.schluessel : -1;
    Projekteingaben e = eingaben();
    // A missing address key is stored as one blank; projekt_anzeigen trims it away when it reads
    // the row again.
    if (trimmen(e.kunde).isEmpty()) e.kunde = QStringLiteral(" ");
    if (trimmen(e.objekt).isEmpty()) e.objekt = QStringLiteral(" ");
    // A number another project has, one another program stored a moment ago included, is
    // refused: looked up in the store's own transaction.
    const auto z = projekt_mit_freier_nummer_schreiben(*recordset_, neu_, e, bild_.leer() ? nullptr : &betraege_,
                                                       projekt_jetzt(), eigene, ueber_zeile ? &bild_ : nullptr);
    if (!z)
        return ablehnen(QStringLiteral("Die Projekt-Nr. ") + nummer + QStringLiteral(" ist bereits vergeben!"),
                        Text1[0]);
    // The second way to fail: no result above means the number is taken, while a result that is
    // not stored carries the number and text of a database error.
    if (!z->gespeichert) {
        warten_beenden();
        // A row changed elsewhere gets its own message and the chance to show what is stored now;
        // the general error message is for what this call does not take as such a change.
        if (!grundlage::fremde_aenderung_melden(z->nummer, z->text, [this] { gespeichertes_zeigen(); }))
            stammfenster_fehler(z->text, z->nummer, QStringLiteral("Fehler !"));
        return false;
    }
    kunde_ = e.kunde;
    objekt_ = e.objekt;
    // The project is already stored here. An error while showing it again is reported, but the
    // method still returns true, so that the caller does not treat the store as failed.
    try {
        // A new row has to be moved to first, so that the display and bild_ describe it and not
        // the row the recordset stood on before.
        if (neu_) recordset_->gehe_zu(z->schluessel);
        projekt_anzeigen();
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
    // Reading the list again is left out when neither number nor name was changed and no caller
    // asked for it.
    if (liste_auffrischen_) stammdatenliste_fuellen();
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

void Form201::tail_nach_speichern(bool hinzugefuegt) {
    // Taken before felder_leeren, which empties bild_; afterwards the key of the stored row could
    // no longer be told from here.
    const int64_t gespeichert = !bild_.leer() && zeile_aktuell() ? recordset_->schluessel() : -1;
    geaendert_ = false;
    neuanlage_ = true;
    felder_leeren();
    Text1[0]->setFocus();
    geaendert_ = false;
    // The inputs stay empty for the next project: the project last chosen is not shown in them
    // while they count as a new entry. "Ändern" in a long list shows it again.
    grundlage::liste_nach_speichern(List1, letzter_listenplatz_, gespeichert, hinzugefuegt,
                                    [this](int platz) { listenklick(platz); });
}

void Form201::hinzufuegen() {
    // Requested in any case, as the list does not hold the new project yet. With nothing typed no
    // row is stored, and the inputs are only emptied for the next entry.
    liste_auffrischen_ = true;
    if (geaendert_ && !projekt_speichern(true)) return;
    tail_nach_speichern(true);
}

void Form201::aendern() {
    // The list is read anew only if number or name was edited; an amount alone does not alter its
    // entries.
    if (geaendert_ && !projekt_speichern(false)) return;
    tail_nach_speichern(false);
}

// Empties the inputs for a new project. As bild_ is empty afterwards, "Ändern" refuses what is
// then typed, and a list click offers it for storing as a new project.
void Form201::neuer_eintrag() {
    felder_leeren();
    Text1[0]->setFocus();
    geaendert_ = false;
}

void Form201::abbrechen() {
    // The edit is dropped: the fields show the stored project again.
    geaendert_ = false;
    if (!bild_.leer() && zeile_aktuell()) projekt_anzeigen();
    Uebergabemerker = false;
    ausblenden();
}

// Deletes the project shown with its cost and service rows. The row is looked up by its key, its
// rows are counted for the question, the delete runs against bild_, and then a remaining project
// is shown or, if there is none, an empty new entry. Errors from any of these steps end in the one
// catch below.
void Form201::projekt_loeschen() {
    liste_auffrischen_ = true;
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neuanlage_ || bild_.leer()) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    if (!grundlage::zeile_zum_loeschen_gezeigt(zeile_aktuell())) return;
    try {
        // The row shown is the one deleted: a read that failed may have left the recordset on
        // another one.
        const int64_t nr = bild_.schluessel;
        if (!recordset_->gehe_zu(nr)) {
            // The row is gone from the recordset. pruefen comes first, so that an error it raises
            // for a row changed or deleted elsewhere reaches the catch; the plain refusal follows
            // only if it returns.
            recordset_->pruefen(bild_);
            grundlage::zeile_zum_loeschen_gezeigt(false);
            return;
        }
        // Read from the row and not from Text1[0], which the user may have typed over: the rows
        // counted are those of the stored number.
        const QString nummer = recordset_->text(QStringLiteral("nummer"));
        // Remembered before the delete, because loeschplatz_einnehmen needs the old place to
        // settle on a row after the recordset is queried again.
        const int64_t platz = recordset_->position();
        const Projektzeilenzahl zahl = projektzeilen_zaehlen(Projektdatenbank, nummer);
        if (meldung_zeigen(projekt_loeschfrage(zahl), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA)
            return;
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([&] { projekt_mit_zeilen_loeschen(Projektdatenbank, bild_); });
        recordset_->neu_abfragen();
        // The last project is gone: the window takes the same state as when it opens on an empty
        // table.
        if (adressen::loeschplatz_einnehmen(*recordset_, platz) == adressen::Loeschergebnis::Leer) {
            felder_leeren();
            List1->clear();
            neuanlage_ = true;
            geaendert_ = false;
            return;
        }
        projekt_anzeigen();
        geaendert_ = false;
        stammdatenliste_fuellen();
    } catch (const Datenbankfehler& f) {
        warten_beenden();
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
}

// Runs after a change by another program was reported: goes back to the row by its key and shows
// what is stored now, which drops the user's edit. The key must be read before projekt_anzeigen,
// since that empties bild_ first.
void Form201::gespeichertes_zeigen() {
    try {
        adressen::zeile_aufsuchen(*recordset_, bild_.schluessel);
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
    projekt_anzeigen();
    stammdatenliste_fuellen();
}

void Form201::listenklick(int platz) {
    // Covers a place of -1 from a search without a hit and a window whose database could not be
    // opened.
    if (platz < 0 || platz >= List1->count() || !recordset_) return;
    // A change not yet stored is offered for storing before another project is shown.
    if (geaendert_) {
        const bool zeile = !bild_.leer() && zeile_aktuell();
        const QString frage = zeile
                                  ? QStringLiteral("Das angezeigte Projekt wurde geändert. Änderungen speichern ?")
                                  : QStringLiteral("Das neue Projekt wurde noch nicht gespeichert. Jetzt speichern ?");
        // "Yes" stores and goes on only if that succeeds; otherwise the inputs stay as typed and
        // no other project is shown. "No" drops the change.
        if (meldung_zeigen(frage, MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) == ANTWORT_JA) {
            liste_auffrischen_ = true;
            // With no row shown the input is stored as a new project, otherwise over the row
            // shown.
            if (!projekt_speichern(!zeile)) return;
            // The list was filled anew: the entry clicked has another place now.
        }
        geaendert_ = false;
    }
    if (platz >= List1->count()) return;
    QListWidgetItem* eintrag = List1->item(platz);
    List1->setCurrentItem(eintrag);
    const int64_t nr = eintrag->data(Qt::UserRole).toLongLong();
    try {
        adressen::zeile_aufsuchen(*recordset_, nr);
    } catch (const Datenbankfehler& f) {
        stammfenster_fehler(f.text, f.nummer, QStringLiteral("Fehler !"));
    }
    // Kept for tail_nach_speichern, which passes it on when the list is set up again after a
    // store.
    letzter_listenplatz_ = platz;
    projekt_anzeigen();
    geaendert_ = false;
    // The inputs now match the list entry, so only an edit from here on can make the list out of
    // date.
    liste_auffrischen_ = false;
    // The project chosen is shown: no new entry is pending, and the commands act on it.
    if (!bild_.leer()) neuanlage_ = false;
}

void Form201::adresse_holen(bool kunde) {
    // Empty when the user picked no address. The parameter decides which key the pick replaces,
    // the customer's or the object's.
    const std::optional<Adressuebergabe> gewaehlt = adresse_waehlen();
    // Only an address handed over now counts; a cancelled pick keeps the key.
    if (!gewaehlt) return;
    (kunde ? kunde_ : objekt_) = gewaehlt->wert(QStringLiteral("Schluessel"));
    // The keys are plain members without a change signal, so the change has to be marked by hand
    // or it would not be stored.
    geaendert_ = true;
    projektadressen_anzeigen();
}

void Form201::projektadressen_anzeigen() { projektadressen_zeigen(kunde_, kundenadresse, objekt_, objektadresse); }

// Hands over the inputs as they stand, including changes not yet stored. If something is refused
// or cannot be written, the window stays open with its inputs.
void Form201::projekt_uebergeben() {
    // An amount box that holds no number is said beside it, and nothing is handed over.
    for (int i = 2; i < 13; ++i)
        if (!grundlage::zahlboxen_genommen({Text1[i]})) return;
    // A project another program changed is handed over as stored, unless the user typed.
    if (!auffrischung_.vor_der_uebergabe()) return;
    QString fehler;
    // With a row shown, its stored amounts go along, so that an amount left as shown is handed
    // over with its stored value; for a new entry there are none.
    if (!projektuebergabe_schreiben(eingaben(), bild_.leer() ? nullptr : &betraege_, Panel3D1->text(), &fehler)) {
        meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Fehler !"));
        return;
    }
    // Leaves as a cancel does: typed changes were handed over but are not stored, and the fields
    // go back to the stored project.
    abbrechen();
}

// Esc has to be caught here, because QDialog answers it with reject, which would close the window
// without resetting Uebergabemerker and the unsaved input.
void Form201::keyPressEvent(QKeyEvent* ereignis) {
    // Esc leaves as "Abbrechen" does; the function keys are the bar's.
    if (ereignis->key() == Qt::Key_Escape)
        abbrechen();
    else
        QDialog::keyPressEvent(ereignis);
}

void Form201::closeEvent(QCloseEvent* ereignis) {
    // Closing through the frame unloads the window; nothing is handed over.
    Uebergabemerker = false;
    // The base class decides first whether the window really closes; only an accepted event leads
    // to the deletion below.
    QDialog::closeEvent(ereignis);
    // Deleted later and not at once, as the window is still handling its own event. Its destructor
    // then saves the place, and the shared pointer turns null, so the next request builds a new
    // window.
    if (ereignis->isAccepted()) deleteLater();
}

}  // namespace projekte
