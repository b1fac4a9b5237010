/*
 * Appends structuring lines to the global Dokument. Sums, subtotals, VAT lines and surcharges take
 * the same path: get an emptied last line, set its kind and fields, price it, show it, then price
 * the whole document. Rules, page breaks and title lines go through the panel's own append
 * instead. The title summary first rebuilds the global Titelliste from the document and then
 * writes one line per title. The macros chain these steps, and their order counts because a VAT
 * line is priced from the line directly above it.
 */
#include "calculation/worksheet/summenzeilen.h"

#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/einstellungswerte.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <utility>

namespace {

// A new last line, emptied; nullptr (after the message) at the line limit.
Dokumentzeile* summenzeile_neu() {
    // Tested before the count is raised, so a refused call leaves Dokument untouched. Callers must
    // test for nullptr unless they have already made sure there is room.
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return nullptr;
    }
    zeilenanzahl_erhoehen();
    Dokumentzeile& z = Dokument.zeile(Dokument.Zeilenanzahl);
    zeile_leeren(z);
    return &z;
}

// Shows only the last line, so it has to be called after each appended line and before the next
// one is added.
void summenzeile_zeigen() {
    Dokument_gespeichert = 0;
    Anzeige.zeile_zeigen(Dokument.Zeilenanzahl);
}

// The command's lines are in: the document priced whole, as storing prices it.
bool summenzeile_fertig() {
    dokument_berechnen();
    return true;
}

}  // namespace

QString summenzeilentext(int16_t art) {
    switch (art) {
    case ZA_SUMME: return QStringLiteral("Summe");
    case ZA_ZWISCHENSUMME: return QStringLiteral("Zwischen-Summe");
    case ZA_MWST: return QStringLiteral("Mehrwertsteuer");
    default: return {};
    }
}

// The kind has to be set before zeile_berechnen, which prices a line by its kind. The same order
// holds for the other appended lines.
bool gesamtsumme_anhaengen() {
    Dokumentzeile* z = summenzeile_neu();
    if (!z) return false;
    z->Zeilenart = ZA_SUMME;
    z->Langtext = summenzeilentext(ZA_SUMME);
    // The totals of the positions and VAT lines above added in whole cents, as the pricing adds them.
    zeile_berechnen(Dokument, Dokument.Zeilenanzahl);
    summenzeile_zeigen();
    return summenzeile_fertig();
}

bool zwischensumme_anhaengen() {
    Dokumentzeile* z = summenzeile_neu();
    if (!z) return false;
    z->Zeilenart = ZA_ZWISCHENSUMME;
    z->Langtext = summenzeilentext(ZA_ZWISCHENSUMME);
    // The totals of the positions after the subtotal before, added in whole cents.
    zeile_berechnen(Dokument, Dokument.Zeilenanzahl);
    summenzeile_zeigen();
    return summenzeile_fertig();
}

bool mehrwertsteuer_anhaengen(bool aus_brutto) {
    Dokumentzeile* z = summenzeile_neu();
    if (!z) return false;
    z->Zeilenart = ZA_MWST;
    z->Langtext = summenzeilentext(ZA_MWST);
    // Set before the pricing below, which depends on it: at a rate of 19 %, 119.00 above gives
    // 19.00 when taken out of the gross, but 22.61 when added to a net.
    z->Zeilen_Reserve1 = aus_brutto ? MWST_AUS_BRUTTO : int16_t(0);
    // Its amount as the pricing gives it, from the line above.
    zeile_berechnen(Dokument, Dokument.Zeilenanzahl);
    summenzeile_zeigen();
    return summenzeile_fertig();
}

// The base is the line directly above, whatever its kind: 200.00 there and prozent -5 give -10.00.
// A second surcharge straight after it would therefore be taken on the -10.00.
bool zuschlag_anhaengen(const QString& text, double prozent) {
    Dokumentzeile* z = summenzeile_neu();
    if (!z) return false;
    z->Zeilenart = ZA_ZUSCHLAG;
    z->Langtext = text;
    z->Zuschlag_Prozent = zahl_text(prozent);
    zeile_berechnen(Dokument, Dokument.Zeilenanzahl);
    summenzeile_zeigen();
    return summenzeile_fertig();
}

bool panelzeile_anhaengen(int16_t art) {
    // Refused before the input fields are cleared, so what the user has typed in the panel
    // survives the message.
    if (art == ZA_TITELKOPF && titelkoepfe_zaehlen(Dokument) >= TITEL_LETZTER) {
        titelmaximum_melden();
        return false;
    }
    Anzeige.eingabefelder_leeren();
    Eingabezeile felder;
    felder.zeile.Zeilenart = art;
    if (art == ZA_TITELKOPF) felder.zeile.Langtext = QStringLiteral("Titel");
    if (art == ZA_TITELSUMME) felder.zeile.Langtext = QStringLiteral("Titelsumme");
    // The line of its own kind, built from nothing; the kind the panel gives the next typed
    // line stays as it is. zeile_anhaengen prices the document whole.
    Dokument_gespeichert = 0;
    return zeile_anhaengen(felder);
}

bool titelzusammenstellung_anhaengen() {
    // Only the sums are reset, because the title sum lines are added onto them below; the factors
    // in the list stay as they are.
    for (Titelsumme& t : Titelliste) {
        t.Material_Summe = t.Lager_Summe = t.Fremd_Summe = t.Maschinen_Summe = t.Lohn_Summe = t.GP = 0;
    }
    Titelanzahl = 0;
    for (int j = 1; j <= Dokument.Zeilenanzahl; ++j) {
        const Dokumentzeile& z = Dokument.zeile(j);
        if (z.Zeilenart == ZA_TITELKOPF) {
            // Titelanzahl is both the count and the index of the current title. Title sums before
            // the first title head go to entry 0, which the summary does not print.
            if (Titelanzahl < TITEL_LETZTER) ++Titelanzahl;
            Titelliste[static_cast<size_t>(Titelanzahl)].Titeltext = z.Langtext;
        } else if (z.Zeilenart == ZA_TITELSUMME) {
            Titelsumme& t = Titelliste[static_cast<size_t>(Titelanzahl)];
            t.Abgeschlossen = -1;
            t.Nummer = Titelanzahl;
            const int16_t titel = titel_pruefen(z.Titel);
            if (titel > Titelanzahl) Titelanzahl = titel;
            // Amounts in cents, added in whole cents.
            for (auto [summe, wert] : {std::pair{&t.Material_Summe, z.Material},
                                       {&t.Lager_Summe, z.Lager},
                                       {&t.Fremd_Summe, z.Fremd},
                                       {&t.Maschinen_Summe, z.Maschinen},
                                       {&t.Lohn_Summe, z.Lohn},
                                       {&t.GP, z.GP}})
                *summe = (Geld::aus_wert(*summe) + Geld::aus_wert(wert)).wert();
        }
    }
    // The 2 stands for the empty line and the heading. With a limit of 5000, 4990 lines and 8
    // titles just fit, while 9 titles are refused. This test is also why the summenzeile_neu
    // results below are used without a nullptr check. On refusal the title list has already been
    // rebuilt.
    if (Dokument.Zeilenanzahl + Titelanzahl + 2 > ZEILEN_HOECHSTZAHL) {
        zeilenmaximum_melden();
        return false;
    }
    summenzeile_neu()->Zeilenart = ZA_TEXT;
    summenzeile_zeigen();
    Dokumentzeile* kopf = summenzeile_neu();
    kopf->Zeilenart = ZA_TEXT;
    kopf->Langtext = QStringLiteral("Titelzusammenstellung\r\n") + QString(40, QLatin1Char('-'));
    summenzeile_zeigen();
    for (int i = 1; i <= Titelanzahl; ++i) {
        Dokumentzeile* z = summenzeile_neu();
        z->Zeilenart = ZA_TITELZUSAMMENSTELLUNG;
        z->Langtext = Titelliste[static_cast<size_t>(i)].Titeltext;
        // Copied from the title list built above, not priced by zeile_berechnen like the other new
        // lines.
        z->GP = Titelliste[static_cast<size_t>(i)].GP;
        z->Titel = static_cast<int16_t>(i);
        summenzeile_zeigen();
    }
    return summenzeile_fertig();
}

// The VAT must follow the sum directly, since a rule between them would become its base. The
// second sum takes positions and VAT but not the first sum: 100.00 and 19.00 give 119.00.
void makro_summe_mwst_summe() {
    panelzeile_anhaengen(ZA_STRICH);
    gesamtsumme_anhaengen();
    mehrwertsteuer_anhaengen(false);
    panelzeile_anhaengen(ZA_STRICH);
    gesamtsumme_anhaengen();
    panelzeile_anhaengen(ZA_DOPPELSTRICH);
}

void makro_nur_summe() {
    panelzeile_anhaengen(ZA_STRICH);
    gesamtsumme_anhaengen();
    panelzeile_anhaengen(ZA_DOPPELSTRICH);
}

// No second sum follows, because the sum above the VAT is already the gross.
void makro_summe_mwst_aus_brutto() {
    panelzeile_anhaengen(ZA_STRICH);
    gesamtsumme_anhaengen();
    mehrwertsteuer_anhaengen(true);
}
