/*
 * Reads one account file of a chosen year for the statement window and its search, selection sum
 * and short list. Operations on the file open it through auszugsdatei_oeffnen, which checks the
 * name first, and then lock either the whole file for a scan or one record through the helpers
 * shared with the journal view. The statement itself adds up every booking but keeps rows just for
 * the last ones, so balances and totals cover the full file even when the grid does not. The short
 * list takes the same last records and orders them by document number.
 */
#include "booking/kontoauszug.h"

#include "books/kontenblattleser.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFileInfo>

namespace {

void auszugsdatei_oeffnen(Satzdatei& datei, const QString& jahr, const QString& name) {
    // The name goes into the file path, so an unsuitable one ends with error 52 before the disk is
    // touched.
    if (!kontotext_als_dateiname_ok(name)) throw Laufzeitfehler(52);
    datei.oeffnen(kontenblatt_pfad(jahr, name), KONTENBLATTSATZ_LAENGE, false);
}

}  // namespace

// Counts the records skipped before the grid, so the first row is record offset + 1. 1950 records
// give 0, 1951 give 1, and 5000 give 3050, which leaves records 3051 to 5000.
int64_t auszug_versatz(int64_t anzahl) { return anzahl > AUSZUG_GITTERSAETZE ? anzahl - AUSZUG_GITTERSAETZE : 0; }

bool auszugsjahr_vorhanden(const QString& jahr) {
    const QString j = trimmen(jahr);
    // "." and ".." need their own test because they name existing directories and would otherwise
    // pass as years.
    if (j.isEmpty() || !kontotext_als_dateiname_ok(j) || j == QLatin1String(".") || j == QLatin1String(".."))
        return false;
    // A set client folder takes precedence; otherwise the path is put together from the base path
    // and the client.
    QString ordner = Mandantenkontext.Mandantenordner;
    if (ordner.isEmpty()) {
        ordner = Mandantenkontext.Basispfad;
        if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
        ordner += Mandantenkontext.Mandant;
    }
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    // A plain file with the name of the year does not count, only a directory does.
    return QFileInfo(datei_finden(ordner + j)).isDir();
}

void kontoauszug_lesen(const QString& jahr, const QString& name, bool zeilen, Kontoauszugsdaten& daten) {
    // Clears the caller's data first, so a failed read leaves no rows or totals of the account
    // shown before.
    daten = Kontoauszugsdaten();
    Satzdatei datei;
    auszugsdatei_oeffnen(datei, jahr, name);
    Ansichtssperre sperre(datei);
    daten.Satzanzahl = datei.anzahl();
    daten.Versatz = auszug_versatz(daten.Satzanzahl);
    if (zeilen) daten.Zeilen.reserve(static_cast<size_t>(daten.Satzanzahl - daten.Versatz));
    // Every sum is kept in cents at each addition, the running balance too.
    Geld laufsaldo, summe_soll, summe_haben;
    // Only the amounts of the records before the grid are taken; a file that cannot be read
    // to its end throws (no sums of part of it).
    kontenblatt_saetze_durchlaufen(datei, [&](const Kontenblattzeile& z) {
        const Geld soll = Geld::aus_wert(z.soll()), haben = Geld::aus_wert(z.haben());
        laufsaldo += soll;
        laufsaldo -= haben;
        summe_soll += soll;
        summe_haben += haben;
        // This exit must stay below the additions. With 1952 records the offset is 2: records 1
        // and 2 produce no row, yet the first row, record 3, already carries their amounts in its
        // running balance.
        if (!zeilen || z.nummer <= daten.Versatz) return;
        daten.Zeilen.push_back({z.satz(), laufsaldo.wert()});
    });
    daten.SummeSoll = summe_soll.wert();
    daten.SummeHaben = summe_haben.wert();
}

std::array<QString, 8> auszug_gitterzeile(const Auszugszeile& zeile, bool platz_vor_text) {
    const KontenblattSatz& b = zeile.Satz;
    return {b.Beleg,
            b.Datum,
            b.Gegenkonto,
            ansichtsbetrag(b.Sollbetrag),
            ansichtsbetrag(b.Habenbetrag),
            ansichtsbetrag(zeile.Laufsaldo),
            platz_vor_text ? QStringLiteral("  ") + b.Text1 : b.Text1,
            b.Frei2 == -1 ? QStringLiteral("X") : QString()};
}

// Totals of 500.00 Soll and 320.50 Haben fill just the Soll side, with 179.50. Comparing after the
// conversion to Geld keeps tiny floating point differences from showing up as a balance.
Auszugssaldo auszug_saldo(double summe_soll, double summe_haben) {
    const Geld soll = Geld::aus_wert(summe_soll), haben = Geld::aus_wert(summe_haben);
    Auszugssaldo s;
    if (soll > haben) s.Soll = ansichtssumme((soll - haben).wert());
    if (haben > soll) s.Haben = ansichtssumme((haben - soll).wert());
    return s;
}

KontenblattSatz auszug_satz_lesen(const QString& jahr, const QString& name, int64_t nr) {
    Satzdatei datei;
    auszugsdatei_oeffnen(datei, jahr, name);
    return KontenblattSatz::aus_satz(ansichtssatz_bearbeiten(datei, nr));
}

int16_t auszug_markierung_umschalten(const QString& jahr, const QString& name, int64_t nr) {
    Satzdatei datei;
    auszugsdatei_oeffnen(datei, jahr, name);
    return ansichtsmarkierung_umschalten(datei, nr);
}

double auszug_auswahlsumme(const QString& jahr, const QString& name, int64_t von, int64_t bis) {
    Satzdatei datei;
    auszugsdatei_oeffnen(datei, jahr, name);
    Ansichtssperre sperre(datei);
    const int64_t anzahl = datei.anzahl();
    Geld summe;
    Satz s(KONTENBLATTSATZ_LAENGE);
    // The range is cut to the records that exist: -3 to 5 sums records 1 to 5, and a range
    // starting behind the end or with von above bis gives 0.
    for (int64_t r = std::max<int64_t>(von, 1); r <= bis && r <= anzahl; ++r) {
        datei.lesen(r, s);
        summe += Geld::aus_wert(s.zahl(Kontenblattfeld::Sollbetrag));
        summe -= Geld::aus_wert(s.zahl(Kontenblattfeld::Habenbetrag));
    }
    return summe.wert();
}

// Builds columns of fixed width so that lines align below each other. The search passes euro 0 and
// the short list -1, so just the latter follows the Euro display.
QString kurzlistenzeile(const KontenblattSatz& satz, int euro) {
    return text_fest(satz.Datum, 6) + text_fest(satz.Gegenkonto, 5) +
           zahl_rechtsbuendig(ansichtsbetrag(satz.Sollbetrag, euro), 13) + QStringLiteral("  ") +
           zahl_rechtsbuendig(ansichtsbetrag(satz.Habenbetrag, euro), 13) + QLatin1Char(' ') +
           text_fest(satz.Text1, 40);
}

QList<Suchtreffer> auszug_durchsuchen(const QString& jahr, const QString& name, const QString& begriff) {
    QList<Suchtreffer> treffer;
    Satzdatei datei;
    auszugsdatei_oeffnen(datei, jahr, name);
    Ansichtssperre sperre(datei);
    const int64_t anzahl = datei.anzahl();
    Satz s(KONTENBLATTSATZ_LAENGE);
    KontenblattSatz b;
    for (int64_t r = 1; r <= anzahl && treffer.size() < ANSICHT_SUCHZEILEN; ++r) {
        datei.lesen(r, s);
        b.lesen(s);
        // The counter account and the split lines are not searched.
        const QString suchtext = text_fest(b.Beleg, 9) + text_fest(b.Datum, 5) + ansichtsbetrag(b.Sollbetrag, 0) +
                                 ansichtsbetrag(b.Habenbetrag, 0) + zahl_text(b.Sollbetrag) + zahl_text(b.Habenbetrag) +
                                 text_fest(b.Text1, 40) + text_fest(b.Text2, 40) + text_fest(b.Text3, 40);
        if (!suchtext.contains(begriff, Qt::CaseSensitive)) continue;
        treffer.append({r, text_fest(b.Beleg, 10) + kurzlistenzeile(b, 0)});
    }
    return treffer;
}

std::vector<Kurzlisteneintrag> kurzliste_bilden(const QString& jahr, const QString& name) {
    std::vector<Kurzlisteneintrag> eintraege;
    {
        Satzdatei datei;
        auszugsdatei_oeffnen(datei, jahr, name);
        Ansichtssperre sperre(datei);
        const int64_t anzahl = datei.anzahl();
        Satz s(KONTENBLATTSATZ_LAENGE);
        KontenblattSatz b;
        // Starts at the first record the statement grid shows, so both cover the same bookings.
        for (int64_t r = auszug_versatz(anzahl) + 1; r <= anzahl; ++r) {
            datei.lesen(r, s);
            b.lesen(s);
            eintraege.push_back({text_fest(b.Beleg, 10), kurzlistenzeile(b, -1)});
        }
    }
    // The exchange sort of the list: entries of one key keep the order it gives them.
    const size_t n = eintraege.size();
    // Keys are compared as text. Equal keys do not necessarily stay in file order: for B (first),
    // B (second), A, the swap of the first B with A yields A, B (second), B (first). Replacing
    // this with a library sort could therefore change the order of lines within one document
    // number.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i; j < n; ++j)
            if (eintraege[i].Schluessel > eintraege[j].Schluessel) std::swap(eintraege[i], eintraege[j]);
    return eintraege;
}
