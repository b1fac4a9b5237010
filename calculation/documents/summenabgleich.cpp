/*
 * Reprices a document just read from its file and puts into words what that changed.
 * gelesenes_dokument_berechnen compares the stored amounts with the repriced ones, line by line,
 * and returns a Summenabgleich; buchhaltungsstand separately looks up the hand-over and a line
 * still waiting. summenabgleich_text joins both results into one message, so pricing has to come
 * first. Amounts count as different only when their cents differ.
 */
#include "calculation/documents/summenabgleich.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/dokumentarten.h"
#include "foundation/rechnungsuebergabesatz.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <cmath>

namespace {

// The lines a note names at most; the rest are counted.
constexpr int GENANNT = 20;

bool cent_verschieden(double a, double b) { return in_cent(a) != in_cent(b); }

QString betrag(double wert) { return betrag_in_meldung(Geld::aus_wert(wert), true); }

// The sums as an earlier version kept and handed them over: the line totals added as they
// are stored (unrounded there), the sum rounded once.
Dokumentsummen gespeicherte_summen(const Kalkulationsdokument& d) {
    // The gross is fixed at the VAT line: positions after it still raise the net but not the
    // gross, and a second VAT line replaces the gross of the first. Rounding comes last, so two
    // positions of 10,004 give 20,008 and a net of 20,01, where lines rounded one by one would
    // give 20,00.
    Dokumentsummen s;
    double netto = 0;
    for (int j = 1; j <= d.Zeilenanzahl; ++j) {
        const Dokumentzeile& z = d.zeile(j);
        if (z.Zeilenart == ZA_POSITION) {
            netto += z.GP;
        } else if (z.Zeilenart == ZA_MWST) {
            s.brutto = cent_runden(netto + z.GP);
            s.mit_mwst = true;
        }
    }
    s.netto = cent_runden(netto);
    if (!s.mit_mwst) s.brutto = s.netto;
    return s;
}

}  // namespace

// The lines are asked as well because changes can cancel out: one total up by a cent and another
// down by a cent leave net and gross as they were. The two rounding flags do not count here; they
// only explain.
bool Summenabgleich::abweichend() const {
    return cent_verschieden(netto, netto_gespeichert) || cent_verschieden(brutto, brutto_gespeichert) ||
           !zeilen.isEmpty();
}

Summenabgleich gelesenes_dokument_berechnen(Kalkulationsdokument& d) {
    Summenabgleich a;
    const Dokumentsummen vorher = gespeicherte_summen(d);
    // dokument_berechnen works in place, so the stored amounts survive only in this copy and in
    // vorher; both must be taken before it runs.
    const Kalkulationsdokument gespeichert = d;
    dokument_berechnen(d);
    const Dokumentsummen jetzt = summen_der_zeilen(d);
    a.netto_gespeichert = vorher.netto;
    a.brutto_gespeichert = vorher.brutto;
    a.netto = jetzt.netto;
    a.brutto = jetzt.brutto;
    a.mit_mwst = vorher.mit_mwst || jetzt.mit_mwst;
    for (int n = 1; n <= d.Zeilenanzahl; ++n) {
        const Dokumentzeile &alt = gespeichert.zeile(n), &neu = d.zeile(n);
        // A total that is not finite is left out, as NaN differs from itself and would pass for
        // unrounded. A stored 0,12 for 0,50 × 0,25 = 0,125 is whole cents but not the 13 that
        // rounding gives; it lies 0,005 away, within 0,0051 (half a cent and a little slack for
        // binary fractions), so it sets anders_gerundet. A stored 0,10 is too far off for rounding
        // and sets nothing.
        if (alt.Zeilenart == ZA_POSITION && std::isfinite(alt.GP)) {
            const double produkt = alt.Menge * alt.EP;
            if (cent_runden(alt.GP) != alt.GP)
                a.ungerundet = true;
            else if (in_cent(alt.GP) != in_cent(produkt) && std::fabs(alt.GP - produkt) < 0.0051)
                a.anders_gerundet = true;
        }
        // Unit price and total are tested apart, so one line can add two entries: 2 × 10,00
        // becoming 2 × 11,00 gives 10,00 to 11,00 as unit price, then 20,00 to 22,00 as total.
        if (position_kalkulierbar(neu) && cent_verschieden(alt.EP, neu.EP))
            a.zeilen.append({n, true, cent_runden(alt.EP), cent_runden(neu.EP)});
        if (gesamtpreis_gezeigt(neu.Zeilenart) && cent_verschieden(alt.GP, neu.GP))
            a.zeilen.append({n, false, cent_runden(alt.GP), cent_runden(neu.GP)});
    }
    return a;
}

Buchhaltungsstand buchhaltungsstand(const Kalkulationsdokument& d) {
    Buchhaltungsstand b;
    b.vermerk = uebergeben_am({d.Dokumentart_Index, d.Kopf.Dokumentnummer, d.Kopf.Datum});
    if (b.vermerk.art == Uebergabestand::Art::nie) return b;
    // A line of it the bookkeeping has not taken yet holds what it will post.
    if (!wartende_uebergabezeile_suchen(d.Dokumentart_Index, d.Kopf.Dokumentnummer, {d.Kopf.Dokumentnummer}, b.wartend,
                                        &b.fehler))
        b.wartend.reset();
    // With wartend empty, only fehler tells a file that could not be read from a line that is not
    // there.
    return b;
}

namespace {

QString uebergabe_absatz(const Kalkulationsdokument& d, const Summenabgleich& a, const Buchhaltungsstand& b) {
    const QString dokument = dokument_bezeichnung(d.Dokumentart_Index, d.Kopf.Dokumentnummer.trimmed());
    const QString tag =
        b.vermerk.am.isValid()
            ? QStringLiteral("am ") + b.vermerk.am.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ')
            : QString();
    QString t;
    switch (b.vermerk.art) {
    case Uebergabestand::Art::nie: return {};
    case Uebergabestand::Art::uebergeben:
        t = dokument + QStringLiteral(" wurde ") + tag + QStringLiteral("an Zelvora übergeben.");
        break;
    case Uebergabestand::Art::begonnen:
        t = QStringLiteral("Die Übergabe von ") + dokument + QStringLiteral(" an Zelvora wurde ") + tag +
            QStringLiteral("begonnen, aber nicht als erfolgt vermerkt.");
        break;
    case Uebergabestand::Art::unbekannt:
        t = b.vermerk.grund + QStringLiteral("\rOb ") + dokument +
            QStringLiteral(" an Zelvora übergeben wurde, ist daher nicht bekannt.");
        break;
    }
    // A credit note goes over without its sign.
    const bool mindert = dokumentart_mindert_forderung(d.Dokumentart_Index);
    const double jetzt = mindert ? std::fabs(a.brutto) : a.brutto;
    double uebergeben = mindert ? std::fabs(a.brutto_gespeichert) : a.brutto_gespeichert;
    // The amount of a waiting line replaces the stored gross, because it is what will be posted
    // and may have been altered in the hand-over window. A waiting line without an amount takes
    // the other branch.
    if (b.wartend && b.wartend->Zeile.Betrag) {
        uebergeben = *b.wartend->Zeile.Betrag;
        t += QStringLiteral("\rIn ") + rechnungsuebergabe_pfad() +
             QStringLiteral(" wartet Zeile %1 mit dem Beleg \"%2\" und dem Betrag %3 darauf, dass Zelvora sie bucht.")
                 .arg(b.wartend->Zeilennummer)
                 .arg(b.wartend->Zeile.satz.Beleg.trimmed(), betrag(uebergeben));
    } else {
        if (!b.fehler.isEmpty())
            t += QStringLiteral("\rOb eine Buchungszeile noch in ") + rechnungsuebergabe_pfad() +
                 QStringLiteral(" wartet, kann nicht geprüft werden: ") + b.fehler;
        t += b.vermerk.art == Uebergabestand::Art::uebergeben ? QStringLiteral("\rZelvora erhielt")
                                                              : QStringLiteral("\rHat Zelvora es erhalten, dann");
        t += QStringLiteral(
                 " den Betrag, den das Übergabefenster vorschlug: die gespeicherte Brutto-Summe %1, wenn er "
                 "dort nicht geändert wurde.")
                 .arg(betrag(uebergeben));
    }
    t += QStringLiteral("\rDie Buchhaltung wird hier nicht geändert.");
    if (cent_verschieden(jetzt, uebergeben))
        t += QStringLiteral(
                 " Die Brutto-Summe jetzt, %1, weicht um %2 davon ab: der Unterschied ist in Zelvora zu buchen.")
                 .arg(betrag(jetzt), betrag(jetzt - uebergeben));
    return t;
}

}  // namespace

QString summenabgleich_text(const QString& datei, const Kalkulationsdokument& d, const Summenabgleich& a,
                            const Buchhaltungsstand& b) {
    // The reason the stored positions show; unit prices and VAT follow the present costs and rate.
    const QString grund =
        a.ungerundet ? QStringLiteral("eine frühere Version speicherte die Gesamtpreise der Zeilen ungerundet; ")
        : a.anders_gerundet ? QStringLiteral(
                                  "eine frühere Version rundete die Gesamtpreise der Zeilen auf Cent, halbe Cent aber "
                                  "nicht immer kaufmännisch; ")
                            : QString();
    // Both texts go into one arg call, which fills the places in a single pass: a file name
    // containing "%2" stays as it is. Without a known reason grund is empty and the bracket starts
    // at "Einzelpreise".
    QString t = QStringLiteral(
                    "Die Datei %1 hält Beträge, die das Dokument, wie es jetzt gerechnet wird, nicht ergibt "
                    "(%2Einzelpreise und MwSt. folgen den Kosten und dem MwSt.-Satz von jetzt). Das Dokument wird "
                    "gezeigt, wie es gedruckt und gespeichert wird: jede Zeile auf Cent gerundet, die Summen aus "
                    "den gezeigten Zeilen.")
                    .arg(datei, grund);
    t += QStringLiteral("\rNetto: gespeichert %1, jetzt %2").arg(betrag(a.netto_gespeichert), betrag(a.netto));
    if (a.mit_mwst)
        t += QStringLiteral("\rBrutto: gespeichert %1, jetzt %2").arg(betrag(a.brutto_gespeichert), betrag(a.brutto));
    // Entries are counted here, not document lines: with 25 of them, 20 are named and the rest
    // become "... und 5 weitere Beträge".
    for (qsizetype i = 0; i < a.zeilen.size() && i < GENANNT; ++i) {
        const Betragsabweichung& z = a.zeilen[i];
        t += QStringLiteral("\rZeile %1%2: %3 wird %4")
                 .arg(z.zeile)
                 .arg(z.einzelpreis ? QStringLiteral(", Einzelpreis") : QString(), betrag(z.gespeichert),
                      betrag(z.jetzt));
    }
    if (a.zeilen.size() > GENANNT) t += QStringLiteral("\r... und %1 weitere Beträge").arg(a.zeilen.size() - GENANNT);
    if (const QString u = uebergabe_absatz(d, a, b); !u.isEmpty()) t += QLatin1Char('\r') + u;
    return t + QStringLiteral("\rIn der Datei bleiben die gespeicherten Beträge, bis das Dokument gespeichert wird.");
}
