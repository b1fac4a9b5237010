/*
 * Prints the journal as a paged table. Two typed days become day keys, the journal is read into
 * memory in one go, and each record whose own key lies between them gets a line, with its further
 * texts below. The page head stores the height where the table starts in a variable shared by the
 * file, and the column rules are later drawn down from it, so a head must come before any rules on
 * the same page.
 */
#include "booking/journal_druck.h"

#include "books/buecherdateien.h"
#include "foundation/druckeinstellungen.h"
#include "platform/eingabebox.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDir>

#include <cmath>

namespace {
// The y (twips) where the column rules of the journal start.
double journal_tabellenkopf = 0;

// Must run before the next page head, which overwrites the table top that the column rules start
// from.
void journal_seite_schliessen(int16_t ziel) {
    const double y = druck_y_lesen(ziel);
    journal_linien_drucken(ziel, y);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
}
}  // namespace

int journal_tagesschluessel(const QString& antwort) {
    if (antwort.isEmpty()) return 0;
    // Factor 31 keeps the keys in calendar order without overlap: "31.01" gives 31 + 31 = 62,
    // "01.02" gives 1 + 62 = 63, "31.12" gives 403. The text has to end with its month, since the
    // last two characters are read as such.
    const double schluessel = zahl_lesen(antwort.left(2)) + 31 * zahl_lesen(antwort.right(2));
    // Halves go to the even neighbour, as the old conversion did.
    return static_cast<int>(std::nearbyint(schluessel));
}

void journal_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.FO_JO_KOPF, 4, l.FO_JO_BELEG_OBEN);
    listenschrift_setzen(ziel, l.FO_JO_TAB);
    listentitel_drucken(ziel, l.FO_JO_BELEG_OBEN, QStringLiteral("Journal"), listentitel(QStringLiteral("JOURNAL ")));
    querlinie_ziehen(ziel, true);
    druck_leerzeile_ausgeben(ziel);
    const QString betrag = QStringLiteral("Betrag");
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{l.FO_JO_BELEG, QStringLiteral("Beleg")},
                                  {l.FO_JO_DATUM, QStringLiteral("Datum")},
                                  {l.FO_JO_SOLL, QStringLiteral("Soll")},
                                  {l.FO_JO_HABEN, QStringLiteral("Haben")},
                                  {rechtsbuendig_cm(ziel, l.FO_JO_BETRAG, betrag), betrag},
                                  {l.FO_JO_TEXT, QStringLiteral("Text")}});
    // Taken after the heading row is printed and renewed on every page.
    journal_tabellenkopf = druck_y_lesen(ziel);
}

void journal_linien_drucken(int16_t ziel, double y) {
    const DruckLayoutSatz& l = DruckLayout;
    spaltenlinien_ziehen(ziel, journal_tabellenkopf, y,
                         {l.FO_JO_BELEG, l.FO_JO_DATUM, l.FO_JO_SOLL, l.FO_JO_HABEN, l.FO_JO_BETRAG, l.FO_JO_TEXT});
}

void journal_drucken(int16_t ziel) {
    const QString titel = QStringLiteral("Tages-Journal ausdrucken");
    const int von = journal_tagesschluessel(
        eingabebox_zeigen(QStringLiteral("Bitte Start-Tag eingeben. Format :tt.mm"), titel, QStringLiteral("01.01")));
    // An empty end day gives key 0, below the key of any real day, so no dated record is printed.
    const int bis = journal_tagesschluessel(
        eingabebox_zeigen(QStringLiteral("Bitte End-Tag eingeben. Format :tt.mm"), titel, QStringLiteral("31.12")));
    journal_zeitraum_drucken(ziel, von, bis);
}

void journal_zeitraum_drucken(int16_t ziel, int von_schluessel, int bis_schluessel) {
    const DruckLayoutSatz& l = DruckLayout;
    listenlauf_beginnen(ziel);
    journal_kopf_drucken(ziel);

    // The whole journal is read under its lock before the first line: a journal that cannot
    // be opened, locked or read is said once and no line is printed (a list with lines
    // missing would look whole).
    int64_t anzahl = 0;
    QByteArray inhalt;
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON"));
    try {
        journal_oeffnen(1);
        Satzdatei& d = buecherdatei(1);
        const Sperrwache sperre = Sperrwache::sperren_warten(d);
        anzahl = ganze_saetze(d);
        // Fewer records than counted is treated as a read error, so a partial journal is not
        // printed.
        if (anzahl > 0 && d.lesen_mehrere(1, anzahl, inhalt) != anzahl) throw Laufzeitfehler(62);
    } catch (const Laufzeitfehler& f) {
        // The count may already be set when the read fails; 0 keeps the loop away from an
        // incomplete buffer, and head and closing rules still print around an empty table.
        anzahl = 0;
        meldung_zeigen(buecherdatei_fehlermeldung(QStringLiteral("Das Journal"), pfad, f.nummer) +
                           QStringLiteral("\rEs wird keine Buchung gedruckt."),
                       MB_KRITISCH, QStringLiteral("Journal"));
    }
    // Reached after success and failure alike; the loop below works from the buffer alone.
    buecherdatei_schliessen(1);
    Satz s(JOURNALSATZ_LAENGE);
    for (int64_t nr = 1; nr <= anzahl; ++nr) {
        if (seitenumbruch_faellig(ziel, l.FO_JO_UNTEN)) {
            journal_seite_schliessen(ziel);
            druck_seite_neu(ziel, 0);
            journal_kopf_drucken(ziel);
        }
        // Records count from 1 and bytes from 0, so record 1 starts at offset 0 and record 3 at
        // twice the record length.
        s.daten() = inhalt.mid((nr - 1) * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE);
        const JournalSatz j = JournalSatz::aus_altsatz(s);
        const int schluessel = journal_tagesschluessel(j.Datum);
        // Both bounds are included: from "01.02" to "28.02" keys 63 to 90 pass. A start after the
        // end selects nothing.
        if (schluessel < von_schluessel || schluessel > bis_schluessel) continue;
        listenzeile_drucken(ziel, {{l.FO_JO_BELEG, j.Beleg},
                                   {l.FO_JO_DATUM, j.Datum},
                                   {l.FO_JO_SOLL, j.Soll},
                                   {l.FO_JO_HABEN, j.Haben},
                                   {l.FO_JO_BETRAG, listenbetrag(j.Betrag), true},
                                   {l.FO_JO_TEXT, j.Text1}});
        folgezeilen_drucken(ziel, l.FO_JO_TEXT, {j.Text2, j.Text3});
    }

    // The last page gets its column rules here, as the loop closes a page only when another
    // follows.
    journal_linien_drucken(ziel, druck_y_lesen(ziel));
    querlinie_ziehen(ziel, true);
    druck_leerzeile_ausgeben(ziel);
    listenlauf_beenden(ziel);
}
