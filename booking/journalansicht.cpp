/*
 * Turns the journal file of a year folder into what a viewer displays: the newest records as grid
 * rows, single bookings, search hits and formatted amounts. A call that takes a year folder opens
 * the file anew and keeps no state between calls. Loading and searching hold a lock on the whole
 * file while they count and read, whereas reading or marking one booking goes through
 * ansichtssatz_bearbeiten, which locks just that record. That function and the mark toggle work on
 * an already opened Satzdatei, so they serve other record files too.
 */
#include "booking/journalansicht.h"

#include "foundation/formate.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

namespace {

// Opens the journal of the folder for reading and writing (the locks are write locks);
// a missing journal is not made.
void journalansicht_oeffnen(Satzdatei& datei, const QString& jahresordner) {
    datei.oeffnen(journalpfad(jahresordner), JOURNALSATZ_LAENGE, false);
}

}  // namespace

Satz ansichtssatz_bearbeiten(Satzdatei& datei, int64_t nr, const std::function<bool(Satz&)>& aendern) {
    // Record numbers start at 1, so 0 is refused just like a number past the end, before a lock is
    // requested.
    if (nr < 1 || nr > datei.anzahl()) throw Laufzeitfehler(63);
    // The lock spans both the read and the write back, so no other holder can change the record in
    // between and have that change overwritten.
    const Sperrwache sperre = Sperrwache::saetze_sperren_warten(datei, nr, nr);
    Satz s(datei.satzlaenge());
    datei.lesen(nr, s);
    // An empty function makes this a plain read. Otherwise the returned record already contains
    // the change, whether or not it was written.
    if (aendern && aendern(s)) datei.schreiben(nr, s);
    return s;
}

int16_t ansichtsmarkierung_umschalten(Satzdatei& datei, int64_t nr) {
    int16_t neu = 0;
    // Only the mark's two bytes change; the rest of the record is written back as read.
    ansichtssatz_bearbeiten(datei, nr, [&neu](Satz& s) {
        neu = s.ganzzahl(170) == -1 ? 0 : -1;
        s.setze_ganzzahl(170, neu);
        return true;
    });
    return neu;
}

QString journalpfad(const QString& jahresordner) {
    QString o = jahresordner;
    // An empty folder stays empty, since adding the separator would turn the relative file name
    // into a path from the root.
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return datei_finden(o + QStringLiteral("FJOURNAL.KON"));
}

int64_t journal_erster_satz(int64_t anzahl) {
    // With 1951 records both branches give 1; with 5000 the grid starts at 3050 and ends at 5000,
    // which is 1951 rows. An empty journal also gives 1, so a loop up to the count does not run.
    return anzahl > JOURNAL_GITTERSAETZE - 1 ? anzahl - (JOURNAL_GITTERSAETZE - 1) : 1;
}

void journalansicht_laden(const QString& jahresordner, bool saetze_lesen, Journalansicht& ansicht) {
    // Resetting first means that an error while opening or reading cannot leave records of an
    // earlier load in the result.
    ansicht = Journalansicht();
    Satzdatei datei;
    journalansicht_oeffnen(datei, jahresordner);
    // Taken before counting, so the count and the records read below belong to the same state of
    // the file.
    Ansichtssperre sperre(datei);
    ansicht.Satzanzahl = ganze_saetze(datei);
    ansicht.ErsterSatz = journal_erster_satz(ansicht.Satzanzahl);
    if (!saetze_lesen) return;
    ansicht.Saetze.reserve(static_cast<size_t>(ansicht.Satzanzahl - ansicht.ErsterSatz + 1));
    Satz s(JOURNALSATZ_LAENGE);
    for (int64_t r = ansicht.ErsterSatz; r <= ansicht.Satzanzahl; ++r) {
        datei.lesen(r, s);
        ansicht.Saetze.push_back(JournalSatz::aus_satz(s));
    }
}

std::array<QString, 7> journal_gitterzeile(const JournalSatz& satz, bool platz_vor_text) {
    return {satz.Beleg,
            satz.Datum,
            satz.Soll,
            satz.Haben,
            ansichtsbetrag(satz.Betrag),
            platz_vor_text ? QStringLiteral("  ") + satz.Text1 : satz.Text1,
            satz.Markierung == -1 ? QStringLiteral("X") : QString()};
}

JournalSatz journal_satz_lesen(const QString& jahresordner, int64_t nr) {
    Satzdatei datei;
    journalansicht_oeffnen(datei, jahresordner);
    return JournalSatz::aus_satz(ansichtssatz_bearbeiten(datei, nr));
}

int16_t journal_markierung_umschalten(const QString& jahresordner, int64_t nr) {
    Satzdatei datei;
    journalansicht_oeffnen(datei, jahresordner);
    return ansichtsmarkierung_umschalten(datei, nr);
}

QString buchungstexte(int64_t nr, const QString& text1, const QString& text2, const QString& text3, QChar umbruch) {
    return zahl_text(static_cast<double>(nr)) + QLatin1Char(':') + buchungstexte(text1, text2, text3, umbruch);
}

QString buchungstexte(const QString& text1, const QString& text2, const QString& text3, QChar umbruch) {
    return text1 + umbruch + text2 + umbruch + text3;
}

QList<Suchtreffer> journal_durchsuchen(const QString& jahresordner, const QString& begriff) {
    QList<Suchtreffer> treffer;
    Satzdatei datei;
    journalansicht_oeffnen(datei, jahresordner);
    Ansichtssperre sperre(datei);
    const int64_t anzahl = datei.anzahl();
    Satz s(JOURNALSATZ_LAENGE);
    JournalSatz j;
    // The scan runs from the oldest record, so when the limit is reached the list holds the first
    // 681 hits and later ones are not looked for.
    for (int64_t r = 1; r <= anzahl && treffer.size() < ANSICHT_SUCHZEILEN; ++r) {
        datei.lesen(r, s);
        j.lesen(s);
        double betrag = j.Betrag;
        const QString anzeige = betrag_formatieren(betrag, 0, 0, -1, 2);
        // The amount goes in twice, as display text and as plain number, so either spelling finds
        // the booking.
        const QString suchtext = text_fest(j.Beleg, 9) + text_fest(j.Datum, 5) + text_fest(j.Soll, 5) +
                                 text_fest(j.Haben, 5) + anzeige + zahl_text(betrag) + text_fest(j.Text1, 40) +
                                 text_fest(j.Text2, 40) + text_fest(j.Text3, 40);
        if (!suchtext.contains(begriff, Qt::CaseSensitive)) continue;
        treffer.append({r, text_fest(j.Beleg, 10) + text_fest(j.Datum, 6) + text_fest(j.Soll, 6) +
                               text_fest(j.Haben, 5) + zahl_rechtsbuendig(anzeige, 13) + QStringLiteral("  ") +
                               text_fest(j.Text1, 41)});
    }
    return treffer;
}

QString ansichtsbetrag(double betrag, int euro) { return betrag_formatieren(betrag, 0, 0, euro, 2); }

// The third argument makes the difference to ansichtsbetrag: -1 keeps a zero visible, 0 leaves it
// blank.
QString ansichtssumme(double betrag) { return betrag_formatieren(betrag, 0, -1, -1, 2); }
