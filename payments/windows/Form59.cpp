/*
 * Builds and runs the window for open claims against debtors on top of Postenfenster, which is
 * handed the list kind, the texts and the sizes. The constructor has three page functions create
 * the widgets and then attaches input rules, hints and the grid's refill to them, so the pages
 * must exist first. A stored item reaches the boxes through felder_zeigen and comes back through
 * felder_lesen, which refuses unusable numbers before it writes anything. The grid page and the
 * dunning list start from the chosen item's position and work on the stored list, not on what is
 * typed in the boxes. Picking an address changes boxes alone, while the hand-over to the
 * appointments reads them as they stand.
 */
#include "payments/windows/Form59.h"

#include "accounts/nachbardienste.h"
#include "books/gitterzellen.h"
#include "foundation/windows/gitter.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/windows/fensterdienste.h"
#include "lists/mahnliste_druck.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zahlungen {

namespace {

// One column of the claims grid: head text as UTF-8 bytes, width, and whether its cells are set
// flush right.
struct Gitterspalte {
    const char* kopf;
    int breite;  // twips
    bool rechts;
};
// The order is shared with the array zellen in forderungsgitter_fuellen, and the count of seven
// with the grid made in seite_forderungen. A column added or moved here has to be changed in both
// places too, or values land under the wrong head.
const Gitterspalte FORDERUNGSSPALTEN[7] = {
    {"Beleg", 1100, false},     {"Ford-Dat.", 800, false}, {"Fäll-Dat.", 800, false},   {"Haupt-Ford.", 1100, true},
    {"Rest-Ford.", 1500, true}, {"Mahnstufe", 900, true},  {"Bemerkungen", 1600, false}};

}  // namespace

// The order of steps matters: toolbar, overview list and pages are laid into the same column from
// top to bottom, and the page functions set the member pointers (Combo1, Text7, Text14, gitter0)
// that the rest of the constructor uses without a null check.
Form59::Form59(QWidget* eltern)
    : Postenfenster(eltern, {Postenart::Debitoren, QStringLiteral("OPD"), 6675, 6675,
                             QStringLiteral("Wollen Sie die Debitoren abspeichern ?"), QStringLiteral("DEBITOREN")}) {
    setObjectName(QStringLiteral("Form59"));
    setWindowTitle(QStringLiteral("Offene Posten-Liste (Debitoren)"));
    auto* spalte = new QVBoxLayout(this);
    werkzeugleiste_anlegen(
        spalte, {{"befehl1", "i_ok", "OK", "Die OP-Liste wird verlassen ...", "", [this] { close(); }},
                 {"befehl2", "i_hinzuf", "Hinzufüg.", "Es werden neue Buchungen in die Liste aufgenommen ...",
                  "Hinzufügen", [this] { hinzufuegen(); }},
                 {"befehl3", "i_aender", "Ändern", "Es werden bestehende Eintragungen geändert ...", "Ändern",
                  [this] { aendern(); }},
                 {"befehl4", "i_loesch", "Löschen", "Es werden bestehende Einträge gelöscht ...", "Löschen",
                  [this] { loeschen(); }},
                 {"befehl8", "i_neu", "Neu", "Es werden die Textfelder gelöscht ...", "Neu", [this] { neu(); }},
                 {"befehl5", "i_mahnli", "Mahnliste", "Es wird eine Mahn-Liste aufgestellt ...", "Mahn-Liste",
                  [this] { mahnliste(); }}});
    uebersicht_anlegen(spalte, {"Bezeichnung7",
                                "Debitoren-Liste (Forderungen)",
                                {{"SSPanel1", "Name", 3360}, {"SSPanel2", "Datum", 1680}, {"SSPanel3", "Betrag", 3495}},
                                "Outline2",
                                "Bezeichnung11",
                                "bezeichnung10"});
    // The three page functions run while this argument list is evaluated, so their widgets exist
    // before seiten_anlegen itself starts. Titles and pages are paired by position, and the page
    // index 2 tested below is the third one, the grid.
    seiten_anlegen(spalte,
                   {QStringLiteral("Offene Posten"), QStringLiteral("Adresse"), QStringLiteral("alle Forderungen")},
                   {seite_offene_posten(), seite_adresse(), seite_forderungen()});
    // The grid page shows the chosen item's debtor as the list holds it now.
    connect(findChild<QListWidget*>(QStringLiteral("Outline1")), &QListWidget::currentRowChanged, this,
            [this](int seite) {
                // The refill happens on each switch to the grid page, so changes to the list made
                // meanwhile show up then. With nothing chosen the grid stays as it was.
                if (seite == 2 && ausgewaehlt() > 0) forderungsgitter_fuellen();
            });

    // The entries 0 to 10 cover the same range as the whole-number rule set on this box in
    // seite_offene_posten; widen one and the other must follow.
    for (int i = 0; i <= 10; ++i) Combo1->addItem(zahl_text(i));
    for (int s = 0; s < 7; ++s) {
        // Twips become pixels at 15 to one, which corresponds to 96 dpi. The division is whole:
        // 1100 gives 73, 1500 gives 100.
        gitter0->setColumnWidth(s, FORDERUNGSSPALTEN[s].breite / 15);
        gitter_zelle_setzen(0, this, 0, s, QString::fromUtf8(FORDERUNGSSPALTEN[s].kopf));
    }

    // Entry fields: Enter is filtered, the number and date fields take a comma as a point.
    for (int nr : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) grundlage::eingabetaste_anbinden(feld(nr));
    // Text14 is a multi-line box kept in its own member, so it can't go through the numbered loop
    // above, which skips 14 as well as 7.
    grundlage::eingabetaste_anbinden(Text14);
    for (int nr : {4, 5}) grundlage::komma_als_punkt(feld(nr));
    // Boxes 6 (payments) and 8 (claim) get the cent rule here; felder_lesen later relies on it
    // when it asks whether both were accepted.
    for (int nr : {6, 8}) grundlage::zahlbox_einrichten(feld(nr), grundlage::centregel());
    // The dates are checked when the box is left. felder_lesen repeats the check, since a save
    // need not be preceded by leaving the box.
    for (int nr : {4, 5})
        connect(feld(nr), &QLineEdit::editingFinished, this, [this, nr] { datumsfeld_pruefen(feld(nr)); });
    // Box 8 stands before box 6 because the page shows the claim above the payments; the numbers
    // don't follow the layout.
    feldfolge_setzen({feld(1), feld(2), feld(3), feld(4), feld(5), feld(8), feld(6), Text7});
    const std::pair<QWidget*, const char*> feldhilfen[] = {
        {feld(1), "Nachname des Schuldners (von wem bekommen Sie Geld ?) ..."},
        {feld(2), "Vorname des Schuldners ..."},
        {feld(3), "Bitte Beleg-Nummer eingeben (bis 9 Stellen) ..."},
        {feld(4), "Bitte Datum eingeben (TT.MM.JJ) an dem die Forderung eintraf ..."},
        {feld(5), "Bitte Datum eingeben (TT.MM.JJ), an dem der Schuldner zahlen muß ..."},
        {feld(6), "Bitte die bisherigen Anzahlungen auf die Forderung eingeben ..."},
        {Text7, "Geben Sie evtl. Bemerkungen, Notizen ein ..."},
        {feld(8), "Bitte Forderungsbetrag in ursprünglicher Höhe eingeben ..."}};
    // Each widget carries its own hint as a dynamic property, so one event filter in this window
    // can serve them all without a table of widgets. A hint without the filter would never reach
    // this window.
    for (const auto& [w, text] : feldhilfen) {
        w->setProperty("statustext", QString::fromUtf8(text));
        w->installEventFilter(this);
    }
    auto* befehl7 = findChild<QPushButton*>(QStringLiteral("Befehl7"));
    befehl7->setProperty("statustext",
                         QString::fromUtf8("Speichern Sie diesen Termin in der Terminverwaltung (kein Vergessen)... "));
    befehl7->setProperty("statushilfe", QStringLiteral("Termine"));
    befehl7->installEventFilter(this);
    grundlage::statuszeile_leeren_anbinden(this);

    // Comes last, when the pages, their member pointers and the signal connections are in place.
    einrichten();
}

// Creates the first page and sets the members Combo1 to Combo3, Text7, bezeichnung15, Label16 and
// Label17. The remaining boxes have no member and are reached by number through feld(), so the
// number given to text() is what ties a box to its record field in felder_zeigen and felder_lesen.
QWidget* Form59::seite_offene_posten() {
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(0)"));
    auto* g = new QGridLayout(seite);
    // The second argument is passed for short fields: 30 for the names, 9 for the voucher number,
    // as its hint tells the user, and 10 for a date, enough for TT.MM.JJJJ.
    const auto text = [seite](int nr, int laenge = 0) { return textfeld(seite, nr, laenge); };
    const auto knopf = [seite](const char* name, const QString& beschriftung) {
        auto* k = new QPushButton(beschriftung, seite);
        k->setObjectName(QLatin1String(name));
        // Inside a dialog, Enter presses an auto-default button; turned off, Enter in an entry
        // field can't set off one of these.
        k->setAutoDefault(false);
        return k;
    };
    g->addWidget(beschriftung(seite, QStringLiteral("Schuldner")), 0, 0);
    g->addWidget(text(1, 30), 0, 1);
    g->addWidget(text(2, 30), 0, 2, 1, 2);
    QPushButton* adressknopf = knopf("Command3D1", QString());
    grundlage::knopf_einkleiden(adressknopf, QStringLiteral("i_adress"), QString());
    connect(adressknopf, &QPushButton::clicked, this, &Form59::adresse_holen);
    g->addWidget(adressknopf, 0, 4);
    g->addWidget(beschriftung(seite, QStringLiteral("Beleg-Nr.")), 1, 0);
    g->addWidget(text(3, 9), 1, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Mahnstufe")), 1, 2);
    Combo1 = new QComboBox(seite);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typed text stays in the edit line and isn't added as an entry, so the list keeps its fixed
    // levels.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The dunning level is a whole number read by the one reader: "2,5", "12a" or a level above
    // 10 is refused in words beside the box.
    grundlage::zahlbox_einrichten(Combo1->lineEdit(), ganzzahlregel(QStringLiteral("Die Mahnstufe"), 0, 10));
    g->addWidget(Combo1, 1, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Forderungsdatum")), 2, 0);
    g->addWidget(text(4, 10), 2, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Termin")), 2, 2);
    g->addWidget(text(5, 10), 2, 3);
    QPushButton* termin = knopf("Befehl7", QStringLiteral("-> Terminverwaltung"));
    connect(termin, &QPushButton::clicked, this, &Form59::termin_anlegen);
    g->addWidget(termin, 2, 4);
    g->addWidget(beschriftung(seite, QStringLiteral("Forderung")), 3, 0);
    g->addWidget(text(8), 3, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Bemerkungen")), 3, 2);
    g->addWidget(beschriftung(seite, QStringLiteral("gez. Zahlungen")), 4, 0);
    g->addWidget(text(6), 4, 1);
    Text7 = new QPlainTextEdit(seite);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Spans rows 4 and 5 and three columns, below its caption in row 3; row 5 is therefore free
    // only in columns 0 and 1.
    g->addWidget(Text7, 4, 2, 2, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Rest-Ford.")), 5, 0);
    bezeichnung15 = anzeige(seite, QStringLiteral("bezeichnung15"));
    bezeichnung15->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(bezeichnung15, 5, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("bisherige Buchung")), 6, 0);
    // These two displays are also the storage for the item's accounts while it is shown:
    // felder_lesen takes the accounts back from their text. Text put here for show alone would end
    // up in the record.
    Label16 = anzeige(seite, QStringLiteral("Label16"));
    Label17 = anzeige(seite, QStringLiteral("Label17"));
    auto* buchung = new QHBoxLayout;
    buchung->addWidget(Label16);
    buchung->addWidget(Label17);
    g->addLayout(buchung, 6, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("OP- Ausgleich")), 6, 2);
    auto* ausgleich = new QHBoxLayout;
    // Runs over the addresses of the members, so that each new box is stored in its member;
    // comparing the address then picks the object name.
    for (QComboBox** k : {&Combo2, &Combo3}) {
        *k = new QComboBox(seite);
        (*k)->setObjectName(k == &Combo2 ? QStringLiteral("Combo2") : QStringLiteral("Combo3"));
        (*k)->setEditable(true);
        (*k)->setInsertPolicy(QComboBox::NoInsert);
        ausgleich->addWidget(*k);
    }
    g->addLayout(ausgleich, 6, 3);
    QPushButton* buchen = knopf("Command1", QStringLiteral("Buchen"));
    // Settling an item by a booking is not offered yet: the accounts are only kept with it.
    connect(buchen, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    g->addWidget(buchen, 6, 4);
    return seite;
}

// Boxes 16 and 17 repeat the name from boxes 1 and 2 of the first page. felder_lesen takes the
// name from 1 and 2, so these two serve as a second view of it.
QWidget* Form59::seite_adresse() {
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(1)"));
    auto* g = new QGridLayout(seite);
    const auto text = [seite](int nr) { return textfeld(seite, nr); };
    g->addWidget(beschriftung(seite, QStringLiteral("Anrede")), 0, 0);
    g->addWidget(text(15), 0, 1);
    // Holds the item's address key between felder_zeigen and felder_lesen, so the key survives
    // when the item is stored again.
    Label14 = anzeige(seite, QStringLiteral("Label14"));
    g->addWidget(Label14, 0, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Name")), 1, 0);
    g->addWidget(text(16), 1, 1);
    g->addWidget(text(17), 1, 2, 1, 2);
    g->addWidget(beschriftung(seite, QStringLiteral("Titel")), 2, 0);
    g->addWidget(text(18), 2, 1);
    g->addWidget(beschriftung(seite, QString::fromUtf8("Straße")), 3, 0);
    g->addWidget(text(9), 3, 1, 1, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Ort")), 4, 0);
    g->addWidget(text(19), 4, 1);
    g->addWidget(text(10), 4, 2, 1, 2);
    g->addWidget(beschriftung(seite, QStringLiteral("Telefon")), 5, 0);
    g->addWidget(text(11), 5, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Telefax")), 5, 2);
    g->addWidget(text(12), 5, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Kundennummer")), 6, 0);
    g->addWidget(text(13), 6, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Bemerkung:")), 7, 0);
    Text14 = new QPlainTextEdit(seite);
    Text14->setObjectName(QStringLiteral("Text14"));
    g->addWidget(Text14, 7, 1, 2, 3);
    return seite;
}

// Creates the grid page empty; its heads and widths are set by the constructor, its rows by
// forderungsgitter_fuellen.
QWidget* Form59::seite_forderungen() {
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(2)"));
    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung(seite, QStringLiteral("Schuldner")), 0, 0);
    Label9 = anzeige(seite, QStringLiteral("Label9"));
    Label10 = anzeige(seite, QStringLiteral("Label10"));
    g->addWidget(Label9, 0, 1);
    g->addWidget(Label10, 0, 2);
    // Two rows to begin with: the head in row 0 and one row for a claim.
    gitter0 = new grundlage::Gitter(2, 7, seite);
    gitter0->setObjectName(QStringLiteral("gitter(0)"));
    gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row 0 is the grid's fixed head row.
    gitter0->horizontalHeader()->hide();
    gitter0->verticalHeader()->hide();
    g->addWidget(gitter0, 1, 0, 1, 3);
    return seite;
}

// Copies a record into the boxes of the first two pages. It is the counterpart of felder_lesen: a
// field added to the record needs a line in both, or storing an item after showing it would lose
// the value. Trailing blanks are cut from most texts on the way.
void Form59::felder_zeigen(const OffenerPostenSatz& p) {
    feld(1)->setText(rechts_trimmen(p.Name1));
    feld(16)->setText(rechts_trimmen(p.Name1));
    feld(2)->setText(rechts_trimmen(p.Name2));
    feld(17)->setText(rechts_trimmen(p.Name2));
    feld(15)->setText(rechts_trimmen(p.Anrede));
    feld(18)->setText(rechts_trimmen(p.Titel));
    feld(3)->setText(rechts_trimmen(p.Beleg));
    feld(4)->setText(tagesdatum_text(p.Forderungsdatum));
    feld(5)->setText(tagesdatum_text(p.Termin));
    feld(6)->setText(betragtext_c(p.Gezahlt));
    feld(8)->setText(betragtext_c(p.Forderung));
    Text7->setPlainText(rechts_trimmen(p.Bemerkungen));
    feld(9)->setText(rechts_trimmen(p.Strasse));
    feld(19)->setText(rechts_trimmen(p.PLZ));
    feld(10)->setText(rechts_trimmen(p.Ort));
    feld(11)->setText(rechts_trimmen(p.Telefon));
    feld(12)->setText(rechts_trimmen(p.Telefax));
    feld(13)->setText(rechts_trimmen(p.Kundennummer));
    Text14->setPlainText(rechts_trimmen(p.Bemerkung));
    Label14->setText(p.Adressschluessel);
    Combo1->setEditText(zahl_text(p.Mahnstufe));
    Label16->setText(rechts_trimmen(p.KontoSoll));
    Label17->setText(rechts_trimmen(p.KontoHaben));
    Combo2->setEditText(rechts_trimmen(p.AusgleichSoll));
    Combo3->setEditText(rechts_trimmen(p.AusgleichHaben));
    // The remainder is worked out from the record, not read from the boxes, and felder_lesen
    // doesn't take it back. Typing in box 6 or 8 doesn't by itself change it here.
    bezeichnung15->setText(betragtext_a(restbetrag(p)));
}

void Form59::felder_leeren() {
    // Finds the single-line boxes by object name, Text plus digits, across the pages. Text7 and
    // Text14 fit the name but are plain-text editors, so the type filter passes them over and they
    // are cleared separately; the edit lines inside the combo boxes don't fit the name.
    for (QLineEdit* t : findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Text\\d+$")))) t->clear();
    Text7->clear();
    Text14->clear();
    Label16->clear();
    Label17->clear();
    // Empties the edit line alone; entries in the drop-down list stay.
    Combo2->setEditText(QString());
    Combo3->setEditText(QString());
    bezeichnung15->clear();
}

// Fills e from the boxes. On false e is untouched, because the refusal comes before the first
// assignment.
bool Form59::felder_lesen(OffenerPostenEingabe& e) {
    // Both amounts and the dunning level must have been accepted before their values are used
    // below, where wert is taken without a further test.
    if (!grundlage::zahlboxen_genommen({feld(6), feld(8), Combo1->lineEdit()})) return false;
    // Must run before the two dates are read below, so that the text stored is the one the check
    // leaves in the box.
    datumsfeld_pruefen(feld(4));
    datumsfeld_pruefen(feld(5));
    // The narrowing is harmless because the box accepts whole numbers from 0 to 10.
    const auto stufe = static_cast<int16_t>(grundlage::zahlbox_lesen(Combo1->lineEdit()).wert);
    e.Name1 = feld(1)->text();
    e.Name2 = feld(2)->text();
    e.Beleg = feld(3)->text();
    e.Forderungsdatum = feld(4)->text();
    e.Termin = feld(5)->text();
    e.Gezahlt = grundlage::zahlbox_lesen(feld(6)).wert;
    e.Bemerkungen = Text7->toPlainText();
    e.Forderung = grundlage::zahlbox_lesen(feld(8)).wert;
    e.Mahnstufe = stufe;
    e.Strasse = feld(9)->text();
    e.Ort = feld(10)->text();
    e.Telefon = feld(11)->text();
    e.Telefax = feld(12)->text();
    e.Kundennummer = feld(13)->text();
    e.Bemerkung = Text14->toPlainText();
    e.Anrede = feld(15)->text();
    e.Titel = feld(18)->text();
    e.Adressschluessel = Label14->text();
    e.PLZ = feld(19)->text();
    e.KontoSoll = Label16->text();
    e.KontoHaben = Label17->text();
    e.AusgleichSoll = Combo2->currentText();
    e.AusgleichHaben = Combo3->currentText();
    return true;
}

// Shows the claims of the chosen item's debtor, one per row, found through posten_des_schuldners
// from the item's position. Positions below 1 mean no item, and the method then leaves the page
// unchanged.
void Form59::forderungsgitter_fuellen() {
    const int stelle = gewaehlte_stelle();
    if (stelle < 1) return;
    const auto& liste = postenliste(art());
    Label9->setText(rechts_trimmen(liste[size_t(stelle)].Name1));
    Label10->setText(rechts_trimmen(liste[size_t(stelle)].Name2));
    // Cuts the grid back to the head and one row, which drops surplus rows of a debtor shown
    // earlier. Row 0 is kept, so the heads needn't be written again.
    gitter0->setRowCount(2);
    int k = 0;
    for (const int i : posten_des_schuldners(art(), stelle)) {
        const OffenerPostenSatz& p = liste[size_t(i)];
        // k goes up first, then the grid grows to k + 1 rows. The first claim makes k 1 and keeps
        // two rows, the third makes k 3 and gives four rows, with the claim in row 3.
        gitter0->setRowCount(++k + 1);
        const QString zellen[7] = {rechts_trimmen(p.Beleg),
                                   tagesdatum_text(p.Forderungsdatum),
                                   tagesdatum_text(p.Termin),
                                   betragtext_a(p.Forderung),
                                   betragtext_a(restbetrag(p)),
                                   zahl_text(p.Mahnstufe),
                                   p.Bemerkung};
        for (int s = 0; s < 7; ++s) {
            // The cell has to be set before its alignment: item() returns null for a cell that
            // never held one.
            gitter_zelle_setzen(0, this, k, s, zellen[s]);
            if (FORDERUNGSSPALTEN[s].rechts) gitter0->item(k, s)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// Prints the dunning list for the chosen item's debtor. The checks come before the question for
// the print target, so the user isn't asked for one when there is nothing to print.
void Form59::mahnliste() {
    // A press that prints nothing says why.
    if (ausgewaehlt() < 1) {
        meldung_zeigen(QStringLiteral("Bitte zuerst einen Posten des Schuldners in der Liste wählen !"), MB_AUSRUF,
                       QStringLiteral("Mahnliste"));
        return;
    }
    const int stelle = gewaehlte_stelle();
    if (stelle < 1) return;
    if (!mahnliste_offen(stelle)) {
        meldung_zeigen(QStringLiteral("Der Schuldner hat keine offene Forderung: es gibt nichts zu mahnen !"),
                       MB_INFORMATION, QStringLiteral("Mahnliste"));
        return;
    }
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck einer Mahnliste ..."));
    // The debtor's key is taken from the stored item at this position, so a name typed but not yet
    // stored has no effect on whose list is printed.
    mahnliste_drucken(ziel, schuldnerschluessel(postenliste(art())[size_t(stelle)]), stelle);
}

// Hands name, voucher number and due date over as typed, stored or not. Without a due date nothing
// happens, since the appointment would have no day.
void Form59::termin_anlegen() {
    if (trimmen(feld(5)->text()).isEmpty()) return;
    forderung_termin_anlegen(feld(1)->text(), feld(2)->text(), feld(3)->text(), feld(5)->text());
}

// Puts a picked address into the boxes of both pages; if none was picked, they stay as they are.
// Voucher, dates, amounts and dunning level aren't touched, and the record changes only once the
// boxes are read and stored.
void Form59::adresse_holen() {
    const auto a = adresse_auswaehlen();
    if (!a) return;
    feld(15)->setText(a->Anrede);
    feld(1)->setText(a->Nachname);
    feld(2)->setText(a->Vorname);
    // Copied from the boxes rather than from the address, so both pages show the same name even if
    // box 1 or 2 took the text over differently.
    feld(16)->setText(feld(1)->text());
    feld(17)->setText(feld(2)->text());
    feld(9)->setText(a->Strasse);
    feld(19)->setText(a->PLZ1);
    feld(10)->setText(a->Ort1);
    feld(11)->setText(a->Telefon);
    feld(12)->setText(a->Telefax);
    feld(13)->setText(a->Kundennummer);
    Text14->setPlainText(a->Bemerkung);
    feld(18)->setText(a->Titel);
}

// Handles the window's own keys, F5 and F6, and returns true for them; false tells the caller that
// the key is still unused. Inside the body the parameter hides the method of the same name.
bool Form59::taste(int taste) {
    if (taste == Qt::Key_F5)
        neu();
    else if (taste == Qt::Key_F6)
        mahnliste();
    else
        return false;
    return true;
}

}  // namespace zahlungen
