/*
 * Keeps the running numbers of a client in step between Nummernkreise in memory and the client
 * settings file. Reading fills Nummernkreise from the file; drawing, setting by hand and noting a
 * typed number change the file first and copy the outcome into memory afterwards, so a failed
 * write leaves memory as it was. With no client file open, the same functions work on memory
 * alone. Beleg and KD hold the number given out last, Rechnung the number to give out next, which
 * is why the two kinds of drawing differ by one.
 */
#include "foundation/nummernkreise.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <limits>

namespace {

QString nummernabschnitt(const QString& vorsatz) { return vorsatz + QStringLiteral("Nummern"); }

// The default 1 serves twice: as the text read for a missing key and as the value for a number
// beyond 32 bits.
int32_t nummer_lesen(const QString& abschnitt, const QString& schluessel, const QString& datei) {
    constexpr double vorgabe = 1;
    return einstellung_ganzzahl32(ini_zahl_lesen(abschnitt, schluessel, zahl_text(vorgabe), datei), vorgabe, abschnitt,
                                  schluessel);
}

}  // namespace

// The blank in "Rechnung( 0)" comes from zahl_text, which puts one before a number that is not
// negative. It is part of the key: without it the stored ranges would no longer be found and would
// read as 1.
QString rechnungsschluessel(int art) { return QStringLiteral("Rechnung(") + zahl_text(art) + QLatin1Char(')'); }

// The prefix comes from the caller here, while drawing and changing ask Abschnittsvorsatz(); both
// must name the same section for memory and file to match.
void nummern_lesen(const QString& vorsatz) {
    const QString datei = mandantendatei_pfad();
    const QString abschnitt = nummernabschnitt(vorsatz);
    Nummernkreise.Beleg = nummer_lesen(abschnitt, QStringLiteral("Beleg"), datei);
    Nummernkreise.KD = nummer_lesen(abschnitt, QStringLiteral("KD"), datei);
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        Nummernkreise.Rechnung[static_cast<size_t>(i)] = nummer_lesen(abschnitt, rechnungsschluessel(i), datei);
}

namespace {

// The number a stored text is read as (1 for a text beyond the 32-bit range, as nummern_lesen
// reads it, without a message).
int32_t nummer_aus_text(const QString& text) {
    try {
        return ganzzahl32(zahl_lesen(text));
    } catch (const Laufzeitfehler&) {
        return 1;
    }
}

// Gives a reference into Nummernkreise, so assigning to the result changes the number itself.
int32_t& nummer_im_speicher(const QString& schluessel) {
    if (schluessel == QLatin1String("Beleg")) return Nummernkreise.Beleg;
    if (schluessel == QLatin1String("KD")) return Nummernkreise.KD;
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        if (schluessel == rechnungsschluessel(i)) return Nummernkreise.Rechnung[static_cast<size_t>(i)];
    // No number of the client: kept nowhere.
    static int32_t keine;
    // Gives callers something to write to for an unknown key, without touching a real number.
    return keine;
}

// A number that could not be stored as given out is not given out.
void nicht_vergeben_melden(const QString& benennung, const QString& datei) {
    // The name is set in after "Die nächste", so it has to be a feminine noun such as Belegnummer.
    meldung_zeigen(QStringLiteral("Die nächste ") + benennung +
                       QStringLiteral(" konnte nicht vergeben werden: die Datei ") + datei +
                       QStringLiteral(" ist nicht beschreibbar."),
                   MB_KRITISCH, QStringLiteral("Fehler !"));
}

// The number after the one given out last under schluessel, stored as given out.
std::optional<int32_t> naechste_nummer_ziehen(const QString& schluessel, int32_t& speicher, const QString& benennung) {
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        // At the 32-bit limit there is no next number: nothing is given out, and no message is
        // shown.
        if (speicher >= std::numeric_limits<int32_t>::max()) return std::nullopt;
        return ++speicher;
    }
    const QString datei = mandantendatei_pfad();
    // Yields the number stored before the increase, that is the one given out last. With 41 in the
    // file, letzte is 41, and 42 goes both into memory and to the caller.
    const std::optional<qint64> letzte = profil_zaehler_ziehen(datei, nummernabschnitt(Abschnittsvorsatz()), schluessel,
                                                               1, std::numeric_limits<int32_t>::max());
    if (!letzte) {
        nicht_vergeben_melden(benennung, datei);
        return std::nullopt;
    }
    speicher = static_cast<int32_t>(*letzte + 1);
    return speicher;
}

}  // namespace

std::optional<int32_t> belegnummer_ziehen() {
    return naechste_nummer_ziehen(QStringLiteral("Beleg"), Nummernkreise.Beleg, QStringLiteral("Belegnummer"));
}

std::optional<int32_t> kundennummer_ziehen() {
    return naechste_nummer_ziehen(QStringLiteral("KD"), Nummernkreise.KD, QStringLiteral("Kundennummer"));
}

std::optional<QList<Nummernablehnung>> nummern_aendern(const QList<Nummernaenderung>& aenderungen) {
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        // Nothing can have changed a file meanwhile, so there is no comparison with the number
        // shown. The empty list means that none was refused, unlike nullopt, which means that
        // writing failed.
        for (const Nummernaenderung& a : aenderungen) nummer_im_speicher(a.schluessel) = a.neu;
        return QList<Nummernablehnung>();
    }
    const QString abschnitt = nummernabschnitt(Abschnittsvorsatz());
    QList<Profilaenderung> werte;
    for (qsizetype i = 0; i < aenderungen.size(); ++i) {
        const Nummernaenderung& a = aenderungen[i];
        // Stored and shown text are compared as numbers, read the way nummern_lesen reads them. A
        // stored 3000000000 was shown as 1 and reads as 1 here too, so the change is not refused
        // for a difference the user could not see.
        werte.append({abschnitt, a.schluessel, zahl_text(a.gezeigt), zahl_text(a.neu), zahl_text(1),
                      static_cast<int>(i), [](const QString& gespeichert, const QString& gezeigt) {
                          return nummer_aus_text(gespeichert) == nummer_aus_text(gezeigt);
                      }});
    }
    const QString datei = mandantendatei_pfad();
    warten_beginnen();
    const std::optional<QList<Profilablehnung>> abgelehnt = profil_aendern_wie_gezeigt(datei, werte);
    // Waiting ends before the result is looked at, so it is over by the time an error is reported.
    warten_beenden();
    if (!abgelehnt) {
        einstellungen_schreibfehler_melden(speicherergebnis_aus(false, datei, static_cast<int>(werte.size())));
        return std::nullopt;
    }
    QList<Nummernablehnung> r;
    // First every number takes its new value, then the refused ones are overwritten with what the
    // file holds; the other order would lose those. Shown 10, new 20, file meanwhile at 12: memory
    // goes to 20, then to 12, and 12 is reported as refused.
    for (const Nummernaenderung& a : aenderungen) nummer_im_speicher(a.schluessel) = a.neu;
    for (const Profilablehnung& p : *abgelehnt) {
        const int32_t gespeichert = nummer_aus_text(p.gespeichert);
        nummer_im_speicher(p.schluessel) = gespeichert;
        r.append({p.schluessel, gespeichert});
    }
    return r;
}

std::optional<int32_t> dokumentnummer_ziehen(int art) {
    // An unknown kind has no range: nothing is drawn and no message appears.
    if (art < 0 || art > DOKUMENTARTEN_LETZTE) return std::nullopt;
    int32_t& naechste = Nummernkreise.Rechnung[static_cast<size_t>(art)];
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        if (naechste >= std::numeric_limits<int32_t>::max()) return std::nullopt;
        // The range holds the next number, so the old value is given out and the increased one
        // stays: 41 is returned, 42 remains.
        return naechste++;
    }
    const QString datei = mandantendatei_pfad();
    const std::optional<qint64> gezogen = profil_zaehler_ziehen(
        datei, nummernabschnitt(Abschnittsvorsatz()), rechnungsschluessel(art), 1, std::numeric_limits<int32_t>::max());
    if (!gezogen) {
        nicht_vergeben_melden(QStringLiteral("Dokumentnummer"), datei);
        return std::nullopt;
    }
    // Here the stored number is itself the one drawn, unlike in naechste_nummer_ziehen, where it
    // was already used.
    naechste = static_cast<int32_t>(*gezogen + 1);
    return static_cast<int32_t>(*gezogen);
}

bool dokumentnummer_vermerken(int art, const QString& nummer) {
    // True means that no write failed, not that something was noted; an unknown kind or a text
    // that is no number also ends this way.
    if (art < 0 || art > DOKUMENTARTEN_LETZTE) return true;
    bool zahl = false;
    const qint64 n = nummer.trimmed().toLongLong(&zahl);
    // The upper limit itself is left out so that n + 1 still fits into 32 bits. " 0042 " counts as
    // 42, "RE-12" is no number and is passed over.
    if (!zahl || n < 1 || n >= std::numeric_limits<int32_t>::max()) return true;
    int32_t& naechste = Nummernkreise.Rechnung[static_cast<size_t>(art)];
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        // The range moves forward but not back: at 50, a typed 12 leaves 50 and a typed 70 gives
        // 71.
        naechste = std::max(naechste, static_cast<int32_t>(n + 1));
        return true;
    }
    const QString datei = mandantendatei_pfad();
    const std::optional<qint64> stand =
        profil_zaehler_anheben(datei, nummernabschnitt(Abschnittsvorsatz()), rechnungsschluessel(art), 1, n + 1);
    if (!stand) {
        meldung_zeigen(QStringLiteral("Die Dokumentnummer") + zahl_text(static_cast<double>(n)) +
                           QStringLiteral(" konnte nicht als vergeben vermerkt werden: die Datei ") + datei +
                           QStringLiteral(" ist nicht beschreibbar."),
                       MB_KRITISCH, QStringLiteral("Fehler !"));
        return false;
    }
    // The file's counter comes back in 64 bits and may lie beyond n + 1, so it is brought into the
    // 32-bit range before the cast.
    naechste = static_cast<int32_t>(std::clamp<qint64>(*stand, 1, std::numeric_limits<int32_t>::max()));
    return true;
}
