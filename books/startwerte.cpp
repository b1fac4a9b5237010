/*
 * Writes the default booking kinds, system accounts and print margins into the global tables. The
 * three functions do not depend on each other, but each overwrites what it finds without asking,
 * so they belong before the reading of stored values.
 */
#include "books/startwerte.h"

#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "foundation/druckeinstellungen.h"
#include "platform/laufzeit.h"

#include <QDate>

namespace {

// One row per system account. The two member pointers name the fields of Systemkonten that receive
// the place k/s, so a single loop can fill both these fields and the cell of the chart.
struct Systemkontozeile {
    int16_t SystemkontenSatz::*klasse;
    int16_t SystemkontenSatz::*slot;
    int16_t k, s;
    const char* nummer;
    const char* kurz;
    const char* name;
    const char* unterkonto;
    int16_t art1, art2, art3;
};

}  // namespace

void buchungsarten_vorbelegen() {
    const char* namen[3] = {"Normal (Saldenl.+Monatsabs.)", "Eröffnungsbilanz", "Schlußbilanz"};
    const char* codes[3] = {"00000", "00001", "00010"};
    // The fixed width cuts or pads: "Normal (Saldenl.+Monatsabs.)" becomes "Normal (Saldenl.+Mon",
    // "Eröffnungsbilanz" gets four blanks. Both lists above need as many rows as Buchungsart.
    for (size_t i = 0; i < Buchungsart.size(); ++i)
        Buchungsart[i] = {text_fest(QString::fromUtf8(namen[i]), 20), text_fest(QString::fromLatin1(codes[i]), 5)};
    Buchungsart_Letzter = 2;
    IST_B_ART = 0;
}

void systemkonten_vorbelegen() {
    using S = SystemkontenSatz;
    const Systemkontozeile zeilen[] = {
        {&S::EBK_Klasse, &S::EBK_Slot, 8, 0, "8000", "EBK", "Eröffnungsbilanz", "", 3, 0, 27},
        {&S::SBK_Klasse, &S::SBK_Slot, 8, 1, "8010", "SBK", "Schlußbilanz", "", 3, 0, 27},
        {&S::GuV_Klasse, &S::GuV_Slot, 8, 2, "8020", "GuV", "Gewinn- und Verlust Konto", "EK", 3, 0, 27},
        {&S::EK_Klasse, &S::EK_Slot, 3, 0, "3000", "EK", "Eigenkapital", "", 10, 0, 12},
    };
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).left(8);
    for (const Systemkontozeile& z : zeilen) {
        Systemkonten.*z.klasse = z.k;
        Systemkonten.*z.slot = z.s;
        // A reference into the chart: an account already in this cell loses its number, names and
        // kinds to the defaults.
        KontoSatz& k = Kontentabelle[static_cast<size_t>(z.k)][static_cast<size_t>(z.s)];
        // The cells hold their texts at the fixed widths of the record.
        k.Nummer = text_fest(QString::fromLatin1(z.nummer), 5);
        k.Kurzzeichen = text_fest(QString::fromLatin1(z.kurz), 5);
        k.Namen1 = text_fest(QString::fromUtf8(z.name), 40);
        k.Unterkonto = text_fest(QString::fromLatin1(z.unterkonto), 5);
        k.Klasse = z.k;
        k.Frei = 1;
        k.Art1 = z.art1;
        k.Art2 = z.art2;
        k.Art3 = z.art3;
        k.Anlegen = text_fest(heute, 8);
    }
}

void druckrand_vorbelegen() {
    DruckLayout.Rand_links = 1;
    DruckLayout.Rand_rechts = 1;
    DruckLayout.Rand_unten = 6;
    DruckLayout.Rand_oben = 1;
    DruckLayout.Zeichen_oben = 5;
}
