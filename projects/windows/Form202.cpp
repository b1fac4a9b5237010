/*
 * Builds the cost entry window of a project: nine input fields, a remarks text, four check boxes,
 * and buttons for storing, paging and fetching articles or suppliers. The frame comes from
 * Buchungsfenster; the functions here supply what is special to a cost row. A stored row travels
 * through anzeigen into the fields, and from there through eingaben to the check and to schreiben.
 * The amounts read with a row stay in betraege_, which links showing a row to writing it later.
 * Article and supplier picks just fill fields; they store nothing themselves.
 */
#include "projects/windows/Form202.h"

#include "addresses/adressuebergabe.h"
#include "addresses/windows/datenfenster.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/meldungen.h"
#include "foundation/uebergabetexte.h"
#include "platform/laufzeit.h"
#include "foundation/windows/dialogbausteine.h"
#include "projects/windows/projektfenster.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace projekte {

void kostenerfassung_zeigen(QWidget* eltern) { projektfenster_zeigen<Form202>(eltern, false); }

// No window pointer is passed, so the type named here is what ties this call to the window shown
// by kostenerfassung_zeigen; both must name the same one.
void kostenerfassung_entladen() { projektfenster_entladen<Form202>(); }

Form202::Form202(QWidget* eltern)
    : Buchungsfenster(eltern, QStringLiteral("Form202"),
                      {{"Projekt:", "Label14"},
                       {"Anzahl", "Label15"},
                       {"Datum", "Label18"},
                       {"Lieferant", "Label19"},
                       {"Text", "Label22"},
                       {"Re-Nr.", "Label23"}}) {
    setWindowTitle(QStringLiteral("Eingabe der Kosten"));
    const std::pair<const char*, int> felder[] = {
        {"Datum", 10},           {"Anzahl", 15},       {"Lieferant", 40},       {"Rechnung-Nr.:", 40},
        {"Material-Kosten", 15}, {"Lager-Kosten", 15}, {"Fremdleistungen", 15}, {"Maschinen + Geräte", 15},
        {"Montagekosten", 15}};
    // The index fixes the meaning of each field for the rest of the class: 0 date, 1 quantity, 2
    // supplier, 3 invoice number, 4 to 8 the five amounts. A new field in between would shift the
    // offsets used in eingaben, anzeigen, vor_dem_schreiben and artikel_holen.
    for (int i = 0; i < 9; ++i)
        eingabefeld_anlegen(i, felder[i].first, felder[i].second,
                            i == 0             ? Eingabeart::Datum
                            : i == 1           ? Eingabeart::Menge
                            : i == 2 || i == 3 ? Eingabeart::Text
                                               : Eingabeart::Zahl);
    Command3 = new QPushButton(QStringLiteral("A"), eingabe_);
    Command3->setObjectName(QStringLiteral("Command3"));
    raster_->addWidget(Command3, 2, 2);
    Text10 = textfeld_anlegen(QStringLiteral("Text10"), 9);
    raster_->addWidget(Text10, 9, 1, 1, 2);
    const char* marken[] = {"Auftragsbestätigung erteilt", "Ware bestellt", "Ware ausgeliefert", "Ware abgerechnet"};
    // Two boxes to a grid row: i = 3 lands in row 11, column 1. The signal toggled also fires when
    // code changes a box, so anzeigen and eigene_felder_leeren reach als_geaendert too.
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(marken[i]), eingabe_);
        c->setObjectName(QStringLiteral("Check3D%1").arg(i + 1));
        raster_->addWidget(c, 10 + i / 2, i % 2);
        Check3D.append(c);
        connect(c, &QCheckBox::toggled, this, &Form202::als_geaendert);
        auffrischung_.eingaben_hinzufuegen({c});
    }
    Command4 = new QPushButton(QStringLiteral("&Itemora"), eingabe_);
    Command4->setObjectName(QStringLiteral("Command4"));
    raster_->addWidget(Command4, 12, 0);
    auto* navigation = new QHBoxLayout;
    const std::pair<const char*, const char*> knoepfe[] = {{"Command5", "<<"},
                                                           {"Command1", "<"},
                                                           {"Command2", ">"},
                                                           {"Command6", ">>"}};
    QList<QPushButton*> nav;
    for (const auto& [name, text] : knoepfe) {
        auto* k = new QPushButton(QString::fromLatin1(text), eingabe_);
        k->setObjectName(QString::fromLatin1(name));
        navigation->addWidget(k);
        nav.append(k);
    }
    // Follows the order of knoepfe, from "<<" to ">>", which is not the order of the numbers in
    // the names.
    Command5 = nav[0];
    Command1 = nav[1];
    Command2 = nav[2];
    Command6 = nav[3];
    raster_->addLayout(navigation, 12, 1, 1, 2);

    connect(befehl2, &QPushButton::clicked, this, [this] { nach_speichern(true, true); });
    connect(befehl3, &QPushButton::clicked, this, [this] { nach_speichern(false, true); });
    connect(Command3, &QPushButton::clicked, this, &Form202::lieferant_holen);
    connect(Command4, &QPushButton::clicked, this, &Form202::artikel_holen);
    connect(Command5, &QPushButton::clicked, this, [this] { bewegen(-2); });
    connect(Command1, &QPushButton::clicked, this, [this] { bewegen(-1); });
    connect(Command2, &QPushButton::clicked, this, [this] { bewegen(1); });
    connect(Command6, &QPushButton::clicked, this, [this] { bewegen(2); });
    // Comes last because showing a row needs the fields, Text10 and all four check boxes to exist.
    laden(QStringLiteral("KOSTEN"));
}

// Amount i sits in field i + 4, so betraege[2] comes from Text[6], "Fremdleistungen". Quantity and
// amounts pass through zahlbox_text; date, supplier and invoice number are taken as typed.
Kosteneingaben Form202::eingaben() const {
    Kosteneingaben e;
    e.nummer = Combo1->text();
    e.datum = Text[0]->text();
    e.anzahl = grundlage::zahlbox_text(Text[1]);
    e.lieferant = Text[2]->text();
    e.re_nr = Text[3]->text();
    for (size_t i = 0; i < 5; ++i) e.betraege[i] = grundlage::zahlbox_text(Text[static_cast<int>(i) + 4]);
    e.text = Text10->toPlainText();
    for (size_t i = 0; i < 4; ++i) e.kennzeichen[i] = Check3D[static_cast<int>(i)]->isChecked();
    return e;
}

QString Form202::eingaben_pruefen() const { return kosteneingaben_pruefen(eingaben()); }

QString Form202::aenderung_fehlt_text() const {
    return QStringLiteral(
        "Es ist keine Kostenzeile zum Ändern angezeigt. Bitte mit den Pfeilen eine Zeile wählen "
        "oder die Eingabe mit \"Hinzufüg.\" als neue Zeile speichern.");
}

// Has to run before eingaben is read for storing, or the row would differ from what the fields
// show. Blanks alone count as empty, and typed values stay: with just 12 as material cost, the
// quantity becomes 1 and the other four amounts 0.
void Form202::vor_dem_schreiben() {
    // The stored date, the quantity 1 (a cost typed without one counts once) and the amounts
    // "0" are what the fields then show.
    if (trimmen(Text[0]->text()).isEmpty())
        Text[0]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (trimmen(Text[1]->text()).isEmpty()) Text[1]->setText(QStringLiteral("1"));
    for (int i = 4; i < 9; ++i)
        if (trimmen(Text[i]->text()).isEmpty()) Text[i]->setText(QStringLiteral("0"));
}

// The amounts in betraege_ go along whenever a shown row is given, even for a new row; the row
// image itself is passed for a change alone, since a new row has no stored state to compare with.
Zeilenergebnis Form202::schreiben(Recordset& r, bool neu, const Zeilenbild* gezeigt) {
    return kostenzeile_schreiben(r, neu, eingaben(), gezeigt ? &betraege_ : nullptr, neu ? nullptr : gezeigt);
}

// Refreshes betraege_ together with the fields, so that a later schreiben works with the amounts
// belonging to the row on display.
void Form202::anzeigen(const Recordset& r) {
    const Kosteneingaben e = kostenzeile_lesen(r, betraege_);
    Combo1->setText(e.nummer);
    Text[0]->setText(e.datum);
    Text[1]->setText(e.anzahl);
    Text[2]->setText(e.lieferant);
    Text[3]->setText(e.re_nr);
    for (int i = 0; i < 5; ++i) Text[i + 4]->setText(e.betraege[static_cast<size_t>(i)]);
    Text10->setPlainText(e.text);
    for (int i = 0; i < 4; ++i) Check3D[i]->setChecked(e.kennzeichen[static_cast<size_t>(i)]);
}

void Form202::eigene_felder_leeren() {
    Text10->clear();
    for (QCheckBox* c : Check3D) c->setChecked(false);
}

// The order matches the six captions given to Buchungsfenster in the constructor, so the quantity
// stands before the date and the remarks before the invoice number.
QStringList Form202::letzte_werte() const {
    return {Combo1->text(), Text[1]->text(), Text[0]->text(), Text[2]->text(), Text10->toPlainText(), Text[3]->text()};
}

// Replaces supplier, amounts and remarks with the picked article's values; date, quantity, invoice
// number and check boxes stay.
void Form202::artikel_holen() {
    // Cleared first, so that a hand-over left from an earlier pick does not count when this one is
    // cancelled.
    Uebergabemerker = false;
    if (!artikeldatenbank_oeffnen(-1, -1) || !Uebergabemerker) return;
    warten_beginnen();
    Text[2]->setText(warenuebergabe_lesen(QStringLiteral("Lieferant")));
    // The order must match fields 4 to 8; "Lohn" fills "Montagekosten".
    const char* schluessel[] = {"Material", "Lager", "Fremd", "Maschinen", "Lohn"};
    for (int i = 0; i < 5; ++i) Text[i + 4]->setText(warenuebergabe_lesen(QString::fromLatin1(schluessel[i])));
    const int16_t zeilen = uebergabetext_lesen(0);
    QStringList text;
    for (int i = 1; i <= zeilen && i < Uebergabetexte.size(); ++i) text << Uebergabetexte.at(i);
    Text10->setPlainText(text.join(QLatin1Char('\n')));
    warten_beenden();
}

// Puts the address key into the supplier field; without a pick the field keeps its content.
void Form202::lieferant_holen() {
    // Only an address handed over now counts.
    if (const std::optional<Adressuebergabe> a = adresse_waehlen())
        Text[2]->setText(a->wert(QStringLiteral("Schluessel")));
}

}  // namespace projekte
