/*
 * Sums costs and revenue per project number in memory and stores the results in the project rows.
 * The read makes one line per PROJEKT row and remembers for each number the index of its first
 * line; the passes over KOSTEN and LEISTUNGEN find their line through that index. The write-back
 * works on the finished result: it measures the texts first and opens the transaction only when
 * they fit. Profit or loss is worked out apart from this, from two amounts alone.
 */
#include "projects/projektuebersicht.h"

#include "foundation/feldtext.h"
#include "platform/laufzeit.h"
#include "projects/projektdatenbank.h"
#include "projects/projektsummen.h"

#include <QHash>

#include <cmath>

namespace {

// The key a number is summed under: as the database compares it.
QString uebersicht_schluessel(const QVariant& nummer) { return rechts_trimmen(feldtext_holen(nummer)).toLower(); }

}  // namespace

Projektuebersicht projektuebersicht_lesen(const Datenbank& db, const Uebersichtsstand& stand) {
    Projektuebersicht u;
    QHash<QString, size_t> platz;
    db.spalten_lesen(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
                     {QStringLiteral("nummer"), QStringLiteral("kurztext")}, [&](int64_t, const QVariantList& w) {
                         Projektuebersichtzeile z;
                         z.nummer = feldtext_holen(w.value(0));
                         z.kurztext = feldtext_holen(w.value(1));
                         // A number twice (an older database) is summed once, under its first row.
                         const QString s = uebersicht_schluessel(w.value(0));
                         // The size before push_back is the index this line is about to get. The
                         // contains test is needed because QHash::insert would replace the first
                         // line's index with the later one.
                         if (!platz.contains(s)) platz.insert(s, u.zeilen.size());
                         u.zeilen.push_back(z);
                     });
    // Made only after the project pass, when the number of lines is final; summen[i] belongs to
    // u.zeilen[i].
    std::vector<Projektkostensummen> summen(u.zeilen.size());
    QStringList felder = {QStringLiteral("nummer"), QStringLiteral("anzahl")};
    for (const char* f : KOSTENFELDER) felder << QString::fromUtf8(f);
    db.spalten_lesen(Abfrage{QStringLiteral("KOSTEN"), {}, {}}, felder, [&](int64_t, const QVariantList& w) {
        const auto it = platz.constFind(uebersicht_schluessel(w.value(0)));
        if (it == platz.cend()) return;
        if (stand) stand(QStringLiteral("Kosten:") + feldtext_holen(w.value(0)));
        std::array<double, 5> betraege{};
        // The values come in the order of felder: 0 is the number, 1 the quantity, so kind i
        // stands at i + 2, "lohn" (i = 4) at 6.
        for (size_t i = 0; i < 5; ++i) betraege[i] = zahl_lesen(feldtext_holen(w.value(static_cast<int>(i) + 2)));
        summen[*it].addieren(w.value(1).toDouble(), betraege);
    });
    db.spalten_lesen(Abfrage{QStringLiteral("LEISTUNGEN"), {}, {}},
                     {QStringLiteral("nummer"), QString::fromUtf8("erlöse")}, [&](int64_t, const QVariantList& w) {
                         const auto it = platz.constFind(uebersicht_schluessel(w.value(0)));
                         if (it != platz.cend())
                             u.zeilen[*it].erloese += Geld::aus_wert(zahl_lesen(feldtext_holen(w.value(1))));
                     });
    for (size_t i = 0; i < u.zeilen.size(); ++i) {
        Projektuebersichtzeile& z = u.zeilen[i];
        const auto it = platz.constFind(uebersicht_schluessel(z.nummer));
        if (it == platz.cend() || *it != i) continue;  // the second row of a number
        z.arten = summen[i].arten;
        z.kosten = summen[i].gesamt;
        for (size_t k = 0; k < 5; ++k) u.arten[k] += z.arten[k];
        u.kosten += z.kosten;
        u.erloese += z.erloese;
    }
    return u;
}

bool projektuebersicht_zurueckschreiben(Datenbank& db, const Projektuebersicht& u, QString* fehler) {
    static const std::array<const char*, 5> ko = {"KO_material", "KO_lager", "KO_fremd", "KO_maschinen", "KO_lohn"};
    QHash<QString, const Projektuebersichtzeile*> werte;
    for (const Projektuebersichtzeile& z : u.zeilen) {
        const QString s = rechts_trimmen(z.nummer).toLower();
        // The first line of a number has to win here, since the read leaves the later ones at
        // zero.
        if (!werte.contains(s)) werte.insert(s, &z);
        // All six amounts of each line are measured before the transaction opens, so a text of
        // more than 15 characters ends the call with no row touched.
        const std::array<Geld, 6> alle = {z.arten[0], z.arten[1], z.arten[2], z.arten[3], z.arten[4], z.erloese};
        for (Geld w : alle)
            if (betragstext(w.wert()).size() > 15) {
                if (fehler)
                    *fehler = QStringLiteral("Die Summe") + betragstext(w.wert()) + QStringLiteral("des Projekts ") +
                              trimmen(z.nummer) +
                              QStringLiteral(" ist zu groß für ihr Feld; keine Summe wurde geschrieben.");
                return false;
            }
    }
    // The catch stands outside the transaction call, so an error leaves the transaction before it
    // is turned into a text.
    try {
        db.transaktion([&] {
            Recordset r = db.recordset(QStringLiteral("PROJEKT"));
            for (r.erster(); !r.eof(); r.naechster()) {
                // The row as read for the comparison below is the one changed.
                const Zeilenbild gelesen = r.zeilenbild();
                const Projektuebersichtzeile* z =
                    werte.value(rechts_trimmen(r.text(QStringLiteral("nummer"))).toLower(), nullptr);
                // A row whose number is not among the lines, such as a project added since the
                // sums were read, stays as it is.
                if (!z) continue;
                // The rows of a number twice get the sums of the number.
                QString texte[6];
                for (size_t k = 0; k < 5; ++k) texte[k] = betragstext(z->arten[k].wert());
                texte[5] = betragstext(z->erloese.wert());
                bool gleich = true;
                for (size_t k = 0; k < 5; ++k) gleich &= r.text(QString::fromLatin1(ko[k])) == texte[k];
                gleich &= r.text(QStringLiteral("Leistungen")) == texte[5];
                // The comparison is by text, so the same amount stored in another notation is
                // written again.
                if (gleich) continue;  // nothing to write
                r.bearbeiten(gelesen);
                for (size_t k = 0; k < 5; ++k) r.setzen(QString::fromLatin1(ko[k]), texte[k]);
                r.setzen(QStringLiteral("Leistungen"), texte[5]);
                r.speichern();
            }
        });
    } catch (const Datenbankfehler& f) {
        if (fehler) *fehler = QStringLiteral("Die Projektsummen konnten nicht geschrieben werden: ") + f.text;
        return false;
    }
    return true;
}

Projektuebersicht gesamtuebersicht_berechnen(Datenbank& db, const Uebersichtsstand& stand) {
    Projektuebersicht u = projektuebersicht_lesen(db, stand);
    // The sums are returned even when this fails; zurueckgeschrieben and fehler then tell so. A
    // database error during the read before it goes to the caller.
    u.zurueckgeschrieben = projektuebersicht_zurueckschreiben(db, u, &u.fehler);
    return u;
}

Projektergebnis projektergebnis(Geld kosten, Geld erloese) {
    Projektergebnis e;
    // Equal amounts give no profit but a loss of zero.
    e.gewinn = erloese > kosten;
    e.betrag = e.gewinn ? erloese - kosten : kosten - erloese;
    e.mit_prozent = !kosten.ist_null();
    // Costs of 200.00 and revenue of 250.00 give 5000 / 20000 * 100 = 25. The absolute value
    // matters for negative costs, where the quotient would be below zero.
    if (e.mit_prozent)
        e.prozent = std::fabs(static_cast<double>(e.betrag.cent()) / static_cast<double>(kosten.cent()) * 100);
    return e;
}
