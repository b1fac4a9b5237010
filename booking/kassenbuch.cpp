/*
 * Computes the cash book of one day from the account file of the open year. kassentag_lesen first
 * corrects the requested date, then walks the whole file once under a lock, sorting bookings into
 * those before the day and those on it, and afterwards derives subtotals and closing stock from
 * these sums. Amounts are added as Geld and become double again just for the result.
 */
#include "booking/kassenbuch.h"

#include "booking/journalansicht.h"
#include "books/kontenblattleser.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QDate>

// Day and month are replaced independently: day 0 with month 5, asked on the 17th of March,
// becomes the 17th of May.
void kassentag_bereinigen(int& tag, int& monat) {
    const QDate heute = QDate::currentDate();
    if (tag <= 0 || tag >= 32) tag = heute.day();
    if (monat <= 0 || monat > 12) monat = heute.month();
}

Kassentag kassentag_lesen(const QString& nummer, int tag, int monat) {
    kassentag_bereinigen(tag, monat);
    // Gives dates an order within the year: 31 January is 31 + 31 = 62 and 1 February is 1 + 62 =
    // 63. The year in a booking's date is not compared.
    const int schluessel = tag + 31 * monat;
    Kassentag k;
    // The number becomes part of a file name, so it is checked before the path is built.
    if (!kontotext_als_dateiname_ok(nummer)) throw Laufzeitfehler(52);
    Satzdatei datei;
    datei.oeffnen(kontenblatt_pfad(aktuelles_jahr(), nummer), KONTENBLATTSATZ_LAENGE, false);
    // Every sum in whole cents.
    Geld anfang, tag_soll, tag_haben;
    {
        Ansichtssperre sperre(datei);
        kontenblatt_saetze_durchlaufen(datei, [&](const Kontenblattzeile& z) {
            const Geld soll = Geld::aus_wert(z.soll()), haben = Geld::aus_wert(z.haben());
            const QString datum = z.datum();
            const int t = static_cast<int>(zahl_lesen(datum.mid(0, 2)));
            const int m = static_cast<int>(zahl_lesen(datum.mid(3, 2)));
            // A booking dated after the day meets neither condition and enters no sum.
            if (t == tag && m == monat) {
                tag_soll += soll;
                tag_haben += haben;
                // The subtotal stays 0 for now, because a booking from before the day may still
                // follow further down the file and change the opening stock.
                k.Zeilen.push_back({z.satz(), soll.wert(), haben.wert(), 0});
            } else if (t + 31 * m < schluessel) {
                // Dated before the day (a date without numbers counts as before any day).
                anfang += soll - haben;
            }
        });
    }
    k.Anfangsbestand = anfang.wert();
    // Starting from an opening stock of 100.00, rows of 50.00 Soll and 20.00 Haben get the
    // subtotals 150.00 and 130.00; the last one equals the closing stock.
    Geld zwischen = anfang;
    for (Kassenzeile& z : k.Zeilen) {
        zwischen += Geld::aus_wert(z.Soll) - Geld::aus_wert(z.Haben);
        z.Zwischensumme = zwischen.wert();
    }
    k.TagSoll = tag_soll.wert();
    k.TagHaben = tag_haben.wert();
    k.Endbestand = (anfang + tag_soll - tag_haben).wert();
    return k;
}

std::array<QString, 7> kassen_gitterzeile(const Kassenzeile& zeile) {
    const KontenblattSatz& b = zeile.Satz;
    return {b.Beleg,
            b.Datum,
            b.Gegenkonto,
            ansichtsbetrag(zeile.Soll),
            ansichtsbetrag(zeile.Haben),
            ansichtsbetrag(zeile.Zwischensumme),
            b.Text1};
}

bool kassenkonto_merken(int klasse, int slot) {
    // Both indices are used unchecked, so the caller must pass a cell that exists in
    // Kontentabelle.
    const KontoSatz& konto = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    KASSENKONTO = konto.Nummer;
    KASSEX = static_cast<int16_t>(slot);
    KASSEY = static_cast<int16_t>(klasse);
    return einstellungen_speichern();
}
