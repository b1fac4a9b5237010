/*
 * Shows the open items owed to creditors and lets the user edit them, one page for the claim and
 * one for the address. The constructor gives the base window its kind of items and its texts, then
 * builds toolbar, overview and pages. The base window reaches the fields through the overrides:
 * felder_zeigen puts a record into them, felder_leeren empties them, and felder_lesen collects
 * them into an entry. The text fields on both pages are addressed by number through feld(), so the
 * pages have to exist before a field is looked up.
 */
#include "payments/windows/Form60.h"

#include "accounts/nachbardienste.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/listenrahmen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zahlungen {

namespace {
// The fields Neu empties: Text1 to Text17 and Text19 (Text9 is the remarks box).
constexpr int KREDITORFELDER[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19};
}  // namespace

Form60::Form60(QWidget* eltern)
    : Postenfenster(eltern, {Postenart::Kreditoren, QStringLiteral("OPK"), 8850, 6030,
                             QStringLiteral("Wollen Sie die Kreditoren abspeichern ?"), QStringLiteral("KREDITOREN")}) {
    setObjectName(QStringLiteral("Form60"));
    setWindowTitle(QStringLiteral("Offene Posten-Liste (Kreditoren)"));
    auto* spalte = new QVBoxLayout(this);
    werkzeugleiste_anlegen(
        spalte, {{"befehl1", "i_ok", "OK", "Die OP-Kred. werden verlassen ...", "", [this] { close(); }},
                 {"befehl2", "i_hinzuf", "Hinzufüg.", "Eine neue Verbindlichkeit wird in die Liste mit aufgenommen ...",
                  "Hinzufügen", [this] { hinzufuegen(); }},
                 {"befehl3", "i_aender", "Ändern", "Die aktuelle Verbindlichkeit wird geändert ...", "Ändern",
                  [this] { aendern(); }},
                 {"befehl4", "i_loesch", "Löschen", "Die aktuelle Verbindlichkeit wird gelöscht ...", "Löschen",
                  [this] { loeschen(); }},
                 {"befehl5", "i_neu", "Neu", "Die Eingabe-Felder werden gelöscht ...", "Neu", [this] { neu(); }}});
    uebersicht_anlegen(spalte, {"Bezeichnung1",
                                "Kreditoren-Liste (Verbindlichkeiten)",
                                {{"SSPanel4", "Name", 3240}, {"SSPanel5", "Datum", 1680}, {"SSPanel6", "Betrag", 3615}},
                                "List1",
                                "Bezeichnung15",
                                "bezeichnung5"});
    // Both page methods run while this argument list is built, and they create the text fields and
    // Text9. The feld() lookups below and the use of Text9 in the field order therefore have to
    // stay after this call.
    seiten_anlegen(spalte, {QStringLiteral("Offene Posten"), QStringLiteral("Adresse")},
                   {seite_offene_posten(), seite_adresse()});

    for (int nr : {1, 7, 2, 3, 4, 5, 8}) grundlage::eingabetaste_anbinden(feld(nr));
    for (int nr : {3, 8}) grundlage::komma_als_punkt(feld(nr));
    for (int nr : {4, 5}) grundlage::zahlbox_einrichten(feld(nr), grundlage::centregel());
    // editingFinished comes on Enter or when the field loses focus, so a date is checked as soon
    // as the user leaves it. felder_lesen checks both dates again, for a read that starts while
    // the cursor is still in one of them.
    for (int nr : {3, 8})
        connect(feld(nr), &QLineEdit::editingFinished, this, [this, nr] { datumsfeld_pruefen(feld(nr)); });
    feldfolge_setzen({feld(1), feld(7), feld(2), feld(3), feld(8), feld(4), feld(5), Text9});
    grundlage::statuszeile_leeren_anbinden(this);

    // Last, because by now the widgets and their connections exist. A virtual call made from here
    // reaches the overrides of this class, which it would not do from the base constructor.
    einrichten();
}

QWidget* Form60::seite_offene_posten() {
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(0)"));
    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung(seite, QString::fromUtf8("Gläubiger")), 0, 0);
    g->addWidget(textfeld(seite, 1, 30), 0, 1);
    g->addWidget(textfeld(seite, 7, 30), 0, 2, 1, 2);
    auto* adressknopf = new QPushButton(QStringLiteral("A"), seite);
    adressknopf->setObjectName(QStringLiteral("Command3"));
    adressknopf->setAutoDefault(false);
    connect(adressknopf, &QPushButton::clicked, this, &Form60::adresse_holen);
    g->addWidget(adressknopf, 0, 4);
    g->addWidget(beschriftung(seite, QStringLiteral("Beleg-Nr.")), 1, 0);
    g->addWidget(textfeld(seite, 2, 20), 1, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Rechn.Datum")), 2, 0);
    g->addWidget(textfeld(seite, 3, 10), 2, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Termin")), 2, 2);
    g->addWidget(textfeld(seite, 8, 10), 2, 3);
    auto* termin = new QPushButton(QStringLiteral("-> Terminverwaltung"), seite);
    termin->setObjectName(QStringLiteral("Befehl6"));
    termin->setAutoDefault(false);
    connect(termin, &QPushButton::clicked, this, &Form60::termin_anlegen);
    g->addWidget(termin, 2, 4);
    g->addWidget(beschriftung(seite, QStringLiteral("Verbindlichkeit")), 3, 0);
    g->addWidget(textfeld(seite, 4), 3, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Bemerkungen")), 3, 2);
    g->addWidget(beschriftung(seite, QStringLiteral("bish. Zahlungen")), 4, 0);
    g->addWidget(textfeld(seite, 5), 4, 1);
    Text9 = new QPlainTextEdit(seite);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->addWidget(Text9, 4, 2, 2, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Rest-Schuld")), 5, 0);
    bezeichnung17 = anzeige(seite, QStringLiteral("bezeichnung17"));
    bezeichnung17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(bezeichnung17, 5, 1);
    return seite;
}

QWidget* Form60::seite_adresse() {
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(1)"));
    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung(seite, QStringLiteral("Name")), 0, 0);
    g->addWidget(textfeld(seite, 15), 0, 1);
    g->addWidget(textfeld(seite, 16), 0, 2, 1, 2);
    // Carries the address key of the shown record. It is no edit box, yet it is data: felder_lesen
    // takes its text back into the entry, so the label must hold the bare key without a caption.
    Label14 = anzeige(seite, QStringLiteral("Label14"));
    g->addWidget(Label14, 0, 4);
    g->addWidget(beschriftung(seite, QStringLiteral("Titel")), 1, 0);
    g->addWidget(textfeld(seite, 17), 1, 1);
    g->addWidget(beschriftung(seite, QString::fromUtf8("Straße")), 2, 0);
    g->addWidget(textfeld(seite, 10), 2, 1, 1, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Ort")), 3, 0);
    g->addWidget(textfeld(seite, 19), 3, 1);
    g->addWidget(textfeld(seite, 6), 3, 2, 1, 2);
    g->addWidget(beschriftung(seite, QStringLiteral("Telefon")), 4, 0);
    g->addWidget(textfeld(seite, 11), 4, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Telefax")), 4, 2);
    g->addWidget(textfeld(seite, 14), 4, 3);
    g->addWidget(beschriftung(seite, QStringLiteral("Kundennummer")), 5, 0);
    g->addWidget(textfeld(seite, 12), 5, 1);
    g->addWidget(beschriftung(seite, QStringLiteral("Bemerkung")), 6, 0);
    g->addWidget(textfeld(seite, 13), 6, 1, 1, 3);
    return seite;
}

void Form60::felder_zeigen(const OffenerPostenSatz& p) {
    feld(1)->setText(rechts_trimmen(p.Name1));
    feld(15)->setText(rechts_trimmen(p.Name1));
    feld(7)->setText(rechts_trimmen(p.Name2));
    feld(16)->setText(rechts_trimmen(p.Name2));
    feld(17)->setText(rechts_trimmen(p.Titel));
    feld(2)->setText(rechts_trimmen(p.Beleg));
    feld(3)->setText(tagesdatum_text(p.Forderungsdatum));
    feld(8)->setText(tagesdatum_text(p.Termin));
    feld(5)->setText(betragtext_c(p.Gezahlt));
    feld(4)->setText(betragtext_c(p.Forderung));
    Text9->setPlainText(rechts_trimmen(p.Bemerkungen));
    feld(10)->setText(rechts_trimmen(p.Strasse));
    feld(19)->setText(rechts_trimmen(p.PLZ));
    feld(6)->setText(rechts_trimmen(p.Ort));
    feld(11)->setText(rechts_trimmen(p.Telefon));
    feld(14)->setText(rechts_trimmen(p.Telefax));
    feld(12)->setText(rechts_trimmen(p.Kundennummer));
    feld(13)->setText(rechts_trimmen(p.Bemerkung));
    Label14->setText(p.Adressschluessel);
    // Worked out from the record and not from the boxes, so typing another amount into field 4 or
    // 5 leaves it as it is until a record is shown again.
    bezeichnung17->setText(betragtext_b(restbetrag(p)));
}

void Form60::felder_leeren() {
    // The list covers the 17 text fields the two pages create: 1 to 8, 10 to 17 and 19. A field
    // added under a new number needs an entry there, or it keeps the text of the previous item.
    for (int nr : KREDITORFELDER) feld(nr)->clear();
    Text9->clear();
    bezeichnung17->clear();
}

// Returns false when one of the two amounts is not accepted, and the entry is then still
// untouched. Texts are passed on as typed, without the trimming felder_zeigen does.
bool Form60::felder_lesen(OffenerPostenEingabe& e) {
    if (!grundlage::zahlboxen_genommen({feld(4), feld(5)})) return false;
    // Both checks come before the dates are read below, so that a change they make to a box also
    // reaches the entry.
    datumsfeld_pruefen(feld(3));
    datumsfeld_pruefen(feld(8));
    e.Name1 = feld(1)->text();
    e.Name2 = feld(7)->text();
    e.Beleg = feld(2)->text();
    e.Forderungsdatum = feld(3)->text();
    e.Termin = feld(8)->text();
    e.Gezahlt = grundlage::zahlbox_lesen(feld(5)).wert;
    e.Bemerkungen = Text9->toPlainText();
    e.Forderung = grundlage::zahlbox_lesen(feld(4)).wert;
    e.Mahnstufe = 0;
    e.Strasse = feld(10)->text();
    e.Ort = feld(6)->text();
    e.Telefon = feld(11)->text();
    e.Telefax = feld(14)->text();
    e.Kundennummer = feld(12)->text();
    e.Bemerkung = feld(13)->text();
    e.Titel = feld(17)->text();
    e.Adressschluessel = Label14->text();
    e.PLZ = feld(19)->text();
    return true;
}

// Works on what the boxes show at the moment, saved or not, so a due date just typed already goes
// into the reminder. If field 8 is empty or blank, the call ends without a message.
void Form60::termin_anlegen() {
    if (trimmen(feld(8)->text()).isEmpty()) return;
    verbindlichkeit_termin_anlegen(feld(1)->text(), feld(7)->text(), feld(2)->text(), feld(8)->text());
}

// Without a pick the fields stay as they are. A pick leaves receipt, dates, amounts and remarks
// alone, so an address can be fetched for an item already half entered. Nothing is stored here;
// the values reach an entry through felder_lesen.
void Form60::adresse_holen() {
    const auto a = adresse_auswaehlen();
    if (!a) return;
    feld(1)->setText(a->Nachname);
    feld(7)->setText(a->Vorname);
    // Copied from the boxes rather than from the pick, so both pages show the same name even if a
    // box kept only part of it.
    feld(15)->setText(feld(1)->text());
    feld(16)->setText(feld(7)->text());
    feld(17)->setText(a->Titel);
    feld(10)->setText(a->Strasse);
    feld(6)->setText(a->Ort1);
    feld(11)->setText(a->Telefon);
    feld(14)->setText(a->Telefax);
    feld(12)->setText(a->Kundennummer);
    feld(13)->setText(a->Bemerkung);
    feld(19)->setText(a->PLZ1);
}

// F5 does the same as the Neu button; true tells the caller that the key is used up.
bool Form60::taste(int taste) {
    if (taste != Qt::Key_F5) return false;
    neu();
    return true;
}

}  // namespace zahlungen
