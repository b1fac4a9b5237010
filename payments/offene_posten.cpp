/*
 * Builds the open-item overview and finds one debtor's items, for debtors and creditors alike: the
 * kind picks one of two global lists and its last index. Items lie in slots 1 up to that index,
 * and the loops take their bound from postenanzahl.
 */
#include "payments/offene_posten.h"

#include "foundation/formate.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "printing/listenrahmen.h"

#include <algorithm>

std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& postenliste(Postenart art) {
    return art == Postenart::Debitoren ? Debitorenliste : Kreditorenliste;
}

int16_t& postenliste_letzter(Postenart art) {
    return art == Postenart::Debitoren ? Debitoren_Letzter : Kreditoren_Letzter;
}

// A negative index counts as 0, so the loops from 1 do not run.
int postenanzahl(Postenart art) { return std::clamp<int>(postenliste_letzter(art), 0, OFFENE_POSTEN_MAX); }

QString betragtext_a(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 1, -1, -1, 2);
}

QString betragtext_b(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 0, -1, -1, 2);
}

QString betragtext_c(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 1, -1, 0, 2);
}

Postenuebersicht postenuebersicht(Postenart art) {
    Postenuebersicht u;
    const auto& liste = postenliste(art);
    Geld summe;  // in whole cents
    for (int i = 1; i <= postenanzahl(art); ++i) {
        const OffenerPostenSatz& p = liste[size_t(i)];
        summe += Geld::aus_wert(restbetrag(p));
        // Only neighbours are compared, so the order Huber, Meier, Huber gives Huber a second head
        // line.
        if (p.Name1 != liste[size_t(i - 1)].Name1)
            u.zeilen.append({text_fest(rechts_trimmen(p.Name1) + QLatin1Char(' ') + rechts_trimmen(p.Name2), 40), -1});
        u.zeilen.append({QString(25, QLatin1Char(' ')) + tagesdatum_text(p.Termin) + QString(5, QLatin1Char(' ')) +
                             zahl_rechtsbuendig(betragtext_b(restbetrag(p)), 13),
                         i});
    }
    u.summe = summe.wert();
    return u;
}

QList<int> posten_des_schuldners(Postenart art, int stelle) {
    QList<int> r;
    // Turns away a head line's -1 before it could index the list.
    if (stelle < 1 || stelle > postenanzahl(art)) return r;
    const auto& liste = postenliste(art);
    const QString schluessel = schuldnerschluessel(liste[size_t(stelle)]);
    // Scans the whole list, so the items need not be adjacent; the one at stelle is always among
    // them.
    for (int i = 1; i <= postenanzahl(art); ++i)
        if (schuldnerschluessel(liste[size_t(i)]) == schluessel) r << i;
    return r;
}
