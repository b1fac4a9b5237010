/*
 * Reads, writes and changes the appointment list of a client, kept in memory as Terminliste and on
 * disk as a .TER file. Changes go through the one object behind terminaenderungen, which gets its
 * knowledge of the file format and of the entries from the functions set there. termindatei_lesen
 * loads a client's file and keeps what can be read of a damaged one, whereas terminliste_lesen,
 * used for changes, accepts a file only as a whole. Record 0 is stored in the file along with the
 * others, but the appointments proper start at 1.
 */
#include "books/termindatei.h"

#include "books/termine.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads one record; false when the file ended before its last line.
bool terminsatz_lesen(Zeilenleser& l, TerminSatz& t, bool mit_art) {
    // A number beyond 16 bits leaves its field as it was; the reader notes the damage.
    const auto ganzzahl = [&l](int16_t& feld) {
        if (l.ende()) return false;
        l.ganzzahl(feld);
        return true;
    };
    // A number that is none (inf, NaN, 1e400), a date or moment beyond the years 100 to 9999
    // or a time beyond the day ends the reading there, before any conversion; the reader
    // notes the damage.
    bool ganz = l.tagnummer(t.Datum) && l.zahl(t.Uhrzeit, 0, 1) && l.text(t.Textzeile1, 40) && l.text(t.Textzeile2, 40);
    for (int16_t& flag : t.Vorwarnung) ganz = ganz && ganzzahl(flag);
    for (double& zeit : t.Vorwarnzeit) ganz = ganz && l.tagnummer(zeit);
    // Files without the mark at their head carry no kind line; reading one here would swallow the
    // date of the next record.
    if (!mit_art) return ganz;
    ganz = ganz && ganzzahl(t.Art);
    // A kind this program does not know is taken as a plain appointment.
    if (t.Art < TERMIN_NORMAL || t.Art > TERMIN_DAUERBUCHUNG) t.Art = TERMIN_NORMAL;
    return ganz;
}

// The lines of the file for a list.
QStringList terminliste_zeilen(const Terminlistensatz& liste) {
    // Keeps the index within the table even if Anzahl is out of range. The loop below runs up to
    // and including anzahl: with 2 appointments the records 0, 1 and 2 are written.
    const int anzahl = std::clamp<int>(liste.Anzahl, 0, TERMINE_MAX);
    QStringList z{KENNUNG_TER, zahlposten(anzahl)};  // the count line with its blank after the number
    for (int i = 0; i <= anzahl; ++i) {
        const TerminSatz& t = liste.Termin[size_t(i)];
        z << zahl_text(t.Datum) << zahl_text(t.Uhrzeit) << text_fest(t.Textzeile1, 40) << text_fest(t.Textzeile2, 40);
        for (int16_t flag : t.Vorwarnung) z << zahl_text(flag);
        for (double zeit : t.Vorwarnzeit) z << zahl_text(zeit);
        z << zahl_text(t.Art);
    }
    return z;
}

// A whole file into the list: false for a count refused or records that end early.
bool terminliste_lesen(Zeilenleser& l, Terminlistensatz& liste, const QString& pfad) {
    // A copy of the reader serves as a bookmark: if the first line is not the mark, it is already
    // the count and has to be read again.
    const Zeilenleser anfang = l;
    QString kennung;
    l.posten(kennung);
    const bool mit_art = kennung == KENNUNG_TER;
    if (!mit_art) l = anfang;
    int16_t anzahl = 0;
    if (!l.anzahl(anzahl, TERMINE_MAX, pfad)) return false;
    // Emptied only after the count was accepted, so a refused count leaves the list as it was. If
    // a record fails later, the list is partly filled and the caller must go by the false result.
    liste.leeren();
    for (int i = 0; i <= anzahl; ++i)
        if (!terminsatz_lesen(l, liste.Termin[size_t(i)], mit_art)) return false;
    liste.Anzahl = anzahl;
    return true;
}

// Made at the first call and then shared by all functions here, so changes noted through one of
// them are known to the others.
Nebendateiliste<Terminlistensatz, TerminSatz>& terminaenderungen() {
    static Nebendateiliste<Terminlistensatz, TerminSatz> l([] {
        Nebendateiart<Terminlistensatz, TerminSatz> a;
        a.titel = QStringLiteral("Termine");
        a.hoechstzahl = TERMINE_MAX;
        a.leer = [] { return Terminlistensatz{}; };
        a.lesen = terminliste_lesen;
        a.zeilen = terminliste_zeilen;
        // Hands out the appointments without record 0: entry 0 of the result is Termin[1].
        a.eintraege = [](const Terminlistensatz& l) {
            return QList<TerminSatz>(l.Termin.begin() + 1,
                                     l.Termin.begin() + 1 + std::clamp<int>(l.Anzahl, 0, TERMINE_MAX));
        };
        // Slots behind the last entry are emptied so that no removed appointment lingers there;
        // entries beyond TERMINE_MAX are dropped. Record 0 stays untouched.
        a.eintraege_setzen = [](Terminlistensatz& l, const QList<TerminSatz>& e) {
            const int n = int(std::min<qsizetype>(e.size(), TERMINE_MAX));
            for (int i = 1; i <= TERMINE_MAX; ++i) l.Termin[size_t(i)] = i <= n ? e[i - 1] : TerminSatz{};
            l.Anzahl = int16_t(n);
        };
        a.einfuegestelle = termin_einfuegestelle;
        a.gleich = [](const TerminSatz& x, const TerminSatz& y) { return x == y; };
        // Two records count as the same appointment when their first text line agrees, apart from
        // blanks at the end. An appointment moved to another day is thus still recognised, while
        // gleich compares the whole record.
        a.derselbe = [](const TerminSatz& x, const TerminSatz& y) {
            return rechts_trimmen(x.Textzeile1) == rechts_trimmen(y.Textzeile1);
        };
        a.fehler_melden = [](const QString& ziel, const QString& fehler) { speicherfehler_zeigen(ziel, fehler); };
        return a;
    }());
    return l;
}

}  // namespace

const Nebendateiart<Terminlistensatz, TerminSatz>& termine_art() { return terminaenderungen().art(); }

Eintragsergebnis<TerminSatz> termine_aendern(const QString& pfad, const Eintragsaenderung<TerminSatz>& a, bool sofort,
                                             bool* geschrieben) {
    // pfad comes without its extension, as termindatei_pfad delivers it; the other functions
    // taking pfad add .TER in the same way.
    return terminaenderungen().aendern(pfad + QStringLiteral(".TER"), Terminliste, a, sofort, geschrieben);
}

Eintragsergebnis<TerminSatz> termin_sofort_aendern(const Eintragsaenderung<TerminSatz>& a) {
    const QString pfad = termindatei_pfad();
    const QString datei = pfad + QStringLiteral(".TER");
    QString grund;
    if (mandantendatei_ziel_pruefen(datei, grund)) return termine_aendern(pfad, a, true);
    // No file to write (no client, no folder or no name): the change stays in the list in
    // memory, and the box of a failed store says why nothing was written.
    const auto& art = termine_art();
    art.fehler_melden(datei, grund);
    // The same steps on a copy of the entries, which is then put back, so the result has the same
    // form as with a file.
    QList<TerminSatz> e = art.eintraege(Terminliste);
    const Eintragsergebnis<TerminSatz> r = eintrag_anwenden(art, e, a);
    art.eintraege_setzen(Terminliste, e);
    return r;
}

void termin_eintragen(const QString& datum, const QString& zeit, const QString& text1, const QString& text2,
                      int16_t vorwarnung1, int16_t vorwarnung2, int16_t vorwarnung3, int16_t vorwarnung4, int16_t art) {
    Terminlistensatz& l = Terminliste;
    const auto voll = [] {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("Termineingabe"));
    };
    // Checked ahead of building the record; the change itself can also come back as full, which is
    // why the same message may follow further down.
    if (l.Anzahl >= TERMINE_MAX) return voll();
    const std::optional<TerminSatz> neu =
        termin_satz(datum, zeit, text1, text2, {vorwarnung1, vorwarnung2, vorwarnung3, vorwarnung4}, art);
    // Values that make no appointment end the call here without a message from this function.
    if (!neu) return;
    warten_beginnen();
    // No old entry and a new one: this is an insertion.
    const bool voll_gewesen = termin_sofort_aendern({std::nullopt, neu}).ausgang == Eintragsausgang::voll;
    warten_beenden();
    if (voll_gewesen) voll();
}

QList<Eintragsergebnis<TerminSatz>> termine_vorgemerkt_speichern(const QString& pfad, bool& ok) {
    return terminaenderungen().speichern(pfad + QStringLiteral(".TER"), Terminliste, ok);
}

bool termine_offen(const QString& pfad) { return terminaenderungen().offen(pfad + QStringLiteral(".TER")); }

void termine_verwerfen(const QString& pfad) {
    terminaenderungen().verwerfen(pfad + QStringLiteral(".TER"), Terminliste);
}

void termindatei_lesen(const QString& ordner, const QString& name, int16_t meldung) {
    // A client's file replaces the list: what shows the old client's data closes first.
    emit benachrichtigung().mandant_gewechselt();
    // Noted changes belong to the list being replaced and have to go with it. Both are cleared
    // before the file is looked for, so every early return below leaves an empty list instead of
    // the previous client's.
    terminaenderungen().vergessen();
    Terminliste.leeren();
    const QString datei = name + QStringLiteral(".TER");
    if (!datei_pruefen(ordner, datei, meldung)) return;
    const QString pfad = datei_finden(ordner_abschliessen(ordner) + datei);
    QStringList zeilen;
    QString fehler;
    if (!textdatei_gesperrt_lesen(pfad, zeilen, &fehler)) {
        meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht gelesen werden !") +
                           QLatin1Char('\r') + fehler,
                       MB_AUSRUF, Programmname);
        return;
    }
    Zeilenleser l(zeilen);
    QString kennung;
    l.posten(kennung);
    const bool mit_art = kennung == KENNUNG_TER;
    // An older file begins with its count.
    if (!mit_art) l = Zeilenleser(zeilen);
    int16_t anzahl = 0;
    if (!l.anzahl(anzahl, TERMINE_MAX, pfad)) return;
    // Starts at -1 because record 0 is no appointment: a file that ends before it is complete
    // gives -1, which becomes a count of 0.
    int gelesen = -1;
    for (int i = 0; i <= anzahl; ++i) {
        // Read into a local record first, so that one cut off in the middle does not get into the
        // list.
        TerminSatz t;
        if (!terminsatz_lesen(l, t, mit_art)) break;
        Terminliste.Termin[size_t(i)] = t;
        gelesen = i;
    }
    // The count follows what was really read: if 5 are announced and the file ends within record
    // 4, then 3 remain and the message says 3 of 5. Damage noted by the reader is reported in
    // preference to the early end.
    Terminliste.Anzahl = int16_t(std::max(gelesen, 0));
    if (!l.schaden().isEmpty())
        datei_beschaedigt_melden(pfad, l.schaden());
    else if (gelesen < anzahl)
        datei_beschaedigt_melden(pfad, QStringLiteral("Die Datei endet nach ") + QString::number(Terminliste.Anzahl) +
                                           QStringLiteral(" von ") + QString::number(anzahl) +
                                           QStringLiteral(" Terminen."));
}

QString terminprotokoll_zeile(int slot) {
    // A slot outside the table is moved to its nearest end instead of reading beyond it.
    const TerminSatz& t = Terminliste.Termin[size_t(std::clamp(slot, 0, TERMINE_MAX))];
    return termin_datum_text(t) + QLatin1Char(' ') + termin_zeit_text(t) + QLatin1Char(' ') +
           text_fest(t.Textzeile1, 40) + QLatin1Char(' ') + text_fest(t.Textzeile2, 40);
}

bool termin_protokollieren(int slot) {
    const QString pfad = ordner_abschliessen(Termin_Pfad) + QStringLiteral("TERMINE.TXT");
    QString fehler;
    // Nothing is appended unless the target passes the check. Both calls put their reason into
    // fehler, so the one box below serves either failure.
    if (mandantendatei_ziel_pruefen(pfad, fehler) &&
        textzeile_gesperrt_anhaengen(pfad, terminprotokoll_zeile(slot), &fehler))
        return true;
    speicherfehler_zeigen(pfad, fehler);
    return false;
}

void wochentage_vorbelegen() {
    // Place 0 stays empty because weekdays count from 1 (Sunday) to 7 (Saturday), as
    // wochentag_name delivers them.
    Wochentagsnamen = {QString(),
                       QStringLiteral("Sonntag"),
                       QStringLiteral("Montag"),
                       QStringLiteral("Dienstag"),
                       QStringLiteral("Mittwoch"),
                       QStringLiteral("Donnerstag"),
                       QStringLiteral("Freitag"),
                       QStringLiteral("Samstag")};
}

QString wochentag_name(double datum) {
    // Day 0 (30.12.1899) was a Saturday: weekday 7.
    const int64_t tag = int64_t(std::floor(datum));
    // Day 0 gives 6 + 1 = 7, Samstag; day 1 gives 0 + 1 = 1, Sonntag. The second + 7 and % 7 are
    // for days before 0, where % can turn negative: day -8 gives -2, then 5, then 6, Freitag.
    // floor above puts a time on such a day into the right day.
    const int nummer = int(((tag + 6) % 7 + 7) % 7) + 1;
    return Wochentagsnamen[size_t(nummer)];
}

// Without the extension .TER, which the callers add.
QString termindatei_pfad() { return ordner_abschliessen(Termin_Pfad) + Dateinamen.Termin; }

void termine_laden(int16_t meldung) { termindatei_lesen(Termin_Pfad, Dateinamen.Termin, meldung); }
