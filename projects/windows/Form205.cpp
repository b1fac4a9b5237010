/*
 * Lets service rows be typed, browsed and changed on top of Buchungsfenster, with overrides that
 * supply what is special to services. Input goes from the widgets through eingaben() into the
 * check or the write; a stored row comes back through anzeigen(), which fills the same widgets.
 * gespeichert_ and angezeigt_ link the two ways: they go into the reading of a row and are handed
 * on by pointer when a shown row is written.
 */
#include "projects/windows/Form205.h"

#include "projects/projektbuchungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "projects/windows/projektfenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace projekte {

void leistungserfassung_zeigen(QWidget* eltern) { projektfenster_zeigen<Form205>(eltern, false); }

void leistungserfassung_entladen() { projektfenster_entladen<Form205>(); }

Form205::Form205(QWidget* eltern)
    : Buchungsfenster(eltern, QStringLiteral("Form205"),
                      {{"Projekt:", "Label14"}, {"Datum", "Label18"}, {"Text", "Label22"}, {"Re-Nr.", "Label23"}}) {
    setWindowTitle(QStringLiteral("Eingabe der Leistungen"));
    eingabefeld_anlegen(0, "Datum", 10, Eingabeart::Datum);
    eingabefeld_anlegen(1, "Rechnung-Nr.:", 40, Eingabeart::Text);
    eingabefeld_anlegen(2, "Erlöse", 15, Eingabeart::Zahl);
    Text4 = textfeld_anlegen(QStringLiteral("Text4"), 3);
    raster_->addWidget(Text4, 3, 1);
    auto* navigation = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("<<"), eingabe_);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral(">>"), eingabe_);
    Command2->setObjectName(QStringLiteral("Command2"));
    navigation->addWidget(Command1);
    navigation->addWidget(Command2);
    raster_->addLayout(navigation, 4, 1);

    // The project number stays for the next service of the same project.
    connect(befehl2, &QPushButton::clicked, this, [this] { nach_speichern(true, false); });
    connect(befehl3, &QPushButton::clicked, this, [this] { nach_speichern(false, false); });
    connect(Command1, &QPushButton::clicked, this, [this] { bewegen(-1); });
    connect(Command2, &QPushButton::clicked, this, [this] { bewegen(1); });
    // Loading comes last because anzeigen() and eigene_felder_leeren() reach into Text4, which has
    // to exist by then.
    laden(QStringLiteral("LEISTUNGEN"));
}

Leistungseingaben Form205::eingaben() const {
    // The order is positional: number, date, invoice number, revenue, text.
    return {Combo1->text(), Text[0]->text(), Text[1]->text(), grundlage::zahlbox_text(Text[2]), Text4->toPlainText()};
}

QString Form205::eingaben_pruefen() const { return leistungseingaben_pruefen(eingaben()); }

QString Form205::aenderung_fehlt_text() const {
    return QStringLiteral(
        "Es ist keine Leistung zum Ändern angezeigt. Bitte mit den Pfeilen eine Zeile wählen "
        "oder die Eingabe mit \"Hinzufüg.\" als neue Zeile speichern.");
}

Zeilenergebnis Form205::schreiben(Recordset& r, bool neu, const Zeilenbild* gezeigt) {
    // With neu set, the row image is withheld as nullptr even if a row is shown, while the two
    // texts depend on gezeigt alone. With neu false and no shown row, all three pointers are null.
    return leistungszeile_schreiben(r, neu, eingaben(), gezeigt ? &gespeichert_ : nullptr,
                                    gezeigt ? &angezeigt_ : nullptr, neu ? nullptr : gezeigt);
}

void Form205::anzeigen(const Recordset& r) {
    const Leistungseingaben e = leistungszeile_lesen(r, gespeichert_, angezeigt_);
    Combo1->setText(e.nummer);
    Text[0]->setText(e.datum);
    Text[1]->setText(e.re_nr);
    Text[2]->setText(e.erloes);
    Text4->setPlainText(e.text);
}

void Form205::eigene_felder_leeren() { Text4->clear(); }

QStringList Form205::letzte_werte() const {
    // The order matches the four heads given to the base constructor, so the text precedes the
    // invoice number, unlike in eingaben().
    return {Combo1->text(), Text[0]->text(), Text4->toPlainText(), Text[1]->text()};
}

}  // namespace projekte
