/*
 * Reads a priced document from top to bottom and reports the first reason why its net, VAT and
 * gross do not fit together. The check keeps a running net in whole cents and compares it with the
 * amount each VAT line is priced from. What it finds is a plain value that the text function turns
 * into the message. The check trusts the stored GP of each line, so its answer holds only while
 * the repricing comparison further down gives true.
 */
#include "calculation/worksheet/summenpruefung.h"

#include "calculation/worksheet/preisberechnung.h"
#include "platform/geld.h"

#include <algorithm>
#include <cmath>

namespace {

// An amount of at least a cent, by the cent rule.
bool betrag_vorhanden(double wert) { return !Geld::aus_wert(wert).ist_null(); }

// The range check guards the index into Zeilenartnamen; a kind outside it gives an empty name,
// which the message leaves out.
QString zeilenartname(int16_t art) {
    return art >= 0 && art <= ZEILENART_LETZTE ? Zeilenartnamen[static_cast<size_t>(art)] : QString();
}

}  // namespace

// Faults above or at a VAT line are returned from the first loop. Positions below the VAT can only
// be judged once that loop has ended, so they are reported last.
std::optional<Summenfehler> summen_pruefen(const Kalkulationsdokument& d) {
    Geld netto;  // in whole cents, as the pricing adds them
    int letzte_mwst = 0;
    int erster_zuschlag = 0;  // a surcharge with an amount, not yet below a VAT line
    for (int n = 1; n <= d.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = d.zeile(n);
        if (z.Zeilenart == ZA_POSITION) {
            netto += Geld::aus_wert(z.GP);
        } else if (z.Zeilenart == ZA_ZUSCHLAG) {
            // Only the first surcharge is kept, since it is the one named. One that rounds to zero
            // cents changes no total and is passed over.
            if (erster_zuschlag == 0 && betrag_vorhanden(z.GP)) erster_zuschlag = n;
        } else if (z.Zeilenart == ZA_MWST) {
            // Tested before the base, because a correct base does not rule this fault out:
            // position 100.00, surcharge -10.00, sum 100.00, VAT has base and net both at 100.00,
            // yet the -10.00 is in neither.
            if (erster_zuschlag != 0)
                return Summenfehler{Summenfehlerart::Zuschlag_ohne_summe, erster_zuschlag, n,
                                    d.zeile(erster_zuschlag).GP,          netto.wert(),    ZA_LEER};
            // The VAT is priced from the line above it (line 0 is never part of a document).
            const double basis = n > 1 ? d.zeile(n - 1).GP : 0.0;
            // With position 100.00, subtotal 100.00, position 50.00, subtotal 50.00, the VAT below
            // has base 50.00 against a net of 150.00 and is reported.
            if (Geld::aus_wert(basis) != netto)
                return Summenfehler{Summenfehlerart::Mwst_deckt_nicht,
                                    n,
                                    n,
                                    basis,
                                    netto.wert(),
                                    n > 1 ? d.zeile(n - 1).Zeilenart : int16_t(ZA_LEER)};
            // Reached only when the base equals the net again. A second VAT line under a gross
            // total of 119.00 with net 100.00 has already been returned as Mwst_deckt_nicht.
            if (letzte_mwst != 0)
                return Summenfehler{Summenfehlerart::Mwst_doppelt, n, letzte_mwst, z.GP, netto.wert(), ZA_LEER};
            letzte_mwst = n;
        }
    }
    if (letzte_mwst == 0) return std::nullopt;
    for (int n = letzte_mwst + 1; n <= d.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = d.zeile(n);
        // The first loop ran to the end, so netto here includes the positions below the VAT line
        // as well.
        if (z.Zeilenart == ZA_POSITION && betrag_vorhanden(z.GP))
            return Summenfehler{Summenfehlerart::Position_unter_mwst, n, letzte_mwst, z.GP, netto.wert(), ZA_LEER};
    }
    return std::nullopt;
}

QString summenfehler_text(const Summenfehler& f) {
    const QString betrag = betrag_in_meldung(Geld::aus_wert(f.betrag), true);
    QString muster;  // the line named (%1), its amount (%2), the VAT line it concerns (%3)
    switch (f.art) {
    case Summenfehlerart::Mwst_deckt_nicht: {
        const QString name = zeilenartname(f.bezugsart);
        const QString bezug = f.zeile > 1 ? QStringLiteral("Zeile %1 (%2%3)")
                                                .arg(f.zeile - 1)
                                                .arg(name.isEmpty() ? QString() : name + QStringLiteral(": "), betrag)
                                          : QStringLiteral("keiner Zeile");
        // The two-string arg fills %2 and %3 in one pass, so nothing inside bezug is taken for a
        // placeholder.
        return QStringLiteral(
                   "Die MwSt. in Zeile %1 wird aus %2 berechnet, die Positionen darüber ergeben aber "
                   "netto %3.\rSo stimmen MwSt. und Brutto-Summe nicht: die MwSt. gehört unter eine "
                   "Summe aller Positionen.")
            .arg(f.zeile)
            .arg(bezug, betrag_in_meldung(Geld::aus_wert(f.netto), true));
    }
    case Summenfehlerart::Mwst_doppelt:
        muster = QStringLiteral(
            "Die MwSt. in Zeile %1 (%2) ist die zweite über denselben Positionen (die erste steht "
            "in Zeile %3): eine Summe darunter enthält die MwSt. doppelt.");
        break;
    case Summenfehlerart::Position_unter_mwst:
        muster = QStringLiteral(
            "Die Position in Zeile %1 (%2) steht unter der MwSt. in Zeile %3: sie ist in der "
            "Netto-Summe, aber in keiner MwSt. und nicht in der Brutto-Summe.");
        break;
    case Summenfehlerart::Zuschlag_ohne_summe:
        muster = QStringLiteral(
            "Der Zu-/Abschlag in Zeile %1 (%2) steht über der MwSt. in Zeile %3, geht aber in "
            "keine Summe ein: Netto, MwSt. und Brutto enthalten ihn nicht.\rEin Abschlag, der die "
            "Rechnung mindern soll, wird als Normal-Position mit negativem Einzelpreis über der "
            "Summe erfasst.");
        break;
    }
    return muster.arg(f.zeile).arg(betrag).arg(f.mwst_zeile);
}

bool summen_berechnet(const Kalkulationsdokument& d) {
    const int anzahl = std::clamp<int>(d.Zeilenanzahl, 0, ZEILEN_HOECHSTZAHL);
    // A copy of the lines priced one by one as the engine prices the document.
    Kalkulationsdokument neu = zeilen_kopieren(d);
    // The order matters: totals read the lines above them, so each line must find those already
    // repriced in the copy. A sum stored as 100.00 over positions that now give 120.00 differs and
    // ends the loop.
    for (int n = 1; n <= anzahl; ++n) {
        zeile_berechnen(neu, n);
        if (Geld::aus_wert(neu.zeile(n).GP) != Geld::aus_wert(d.zeile(n).GP)) return false;
    }
    return true;
}

QStringList summenfehler_texte_groesste() {
    constexpr double BETRAG = -999999999.99;
    QStringList texte;
    for (Summenfehlerart art : {Summenfehlerart::Mwst_deckt_nicht, Summenfehlerart::Mwst_doppelt,
                                Summenfehlerart::Position_unter_mwst, Summenfehlerart::Zuschlag_ohne_summe})
        for (int16_t bezug = 0; bezug <= ZEILENART_LETZTE; ++bezug)
            texte << summenfehler_text({art, ZEILEN_HOECHSTZAHL, ZEILEN_HOECHSTZAHL, BETRAG, BETRAG, bezug});
    return texte;
}
