/*
 * Reads and writes single settings in INI files and keeps, for the life of the process, a table of
 * the stored text and the shown value of each noted key. The plain read and write functions bypass
 * that table. Callers note a value after reading it; einstellungen_schreiben_wie_gezeigt then
 * compares new values with the notes, hands on only what needs writing, and renews the notes of
 * what was written.
 */
#include "foundation/einstellungsspeicher.h"

#include "foundation/einstellungsfehler.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QHash>

namespace {

// An empty gespeichert has two meanings: with gelesen true the key was missing when read, with
// gelesen false its stored text is unknown.
struct Gezeigt {
    std::optional<QString> gespeichert;
    QString gezeigt;
    bool gelesen = true;  // false: held in memory, what the file held is not known
};

// File (a bare name in the folder it stands for now), section and key (the names without
// regard to case), parted by a line break that no name holds.
QString schluesselname(const QString& datei, const QString& abschnitt, const QString& schluessel) {
    return ini_pfad(datei) + u'\n' + abschnitt.toCaseFolded() + u'\n' + schluessel.toCaseFolded();
}

QHash<QString, Gezeigt>& gezeigte_einstellungen() {
    static QHash<QString, Gezeigt> g;
    return g;
}

// Stands for a missing key in the compare of profil_aendern_wie_gezeigt: no stored value
// holds a line break.
const QString fehlt = QStringLiteral("\n");

// After a runtime error the box is shown and the result is empty text, not vorgabe.
QString lesen_mit_fehlerbox(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                            const QString& datei) {
    try {
        return profil_lesen(datei, abschnitt, schluessel, vorgabe, 255);
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        QString text =
            QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(f.nummer) + QLatin1Char('\r') + f.text;
        fehler_anzeigen(text, 0, QStringLiteral("Fehler !") + zahl_text(f.nummer));
        return {};
    }
}

}  // namespace

QString ini_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe, const QString& datei) {
    return lesen_mit_fehlerbox(abschnitt, schluessel, vorgabe, datei);
}

double ini_zahl_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                      const QString& datei) {
    return zahl_lesen(lesen_mit_fehlerbox(abschnitt, schluessel, vorgabe, datei));
}

// The result is a double although the default has 16 bits, so a stored 40000 can reach the
// caller's range check.
double ini_ganzzahl_lesen(const QString& abschnitt, const QString& schluessel, int16_t vorgabe, const QString& datei) {
    return zahl_lesen(lesen_mit_fehlerbox(abschnitt, schluessel, zahl_text(vorgabe), datei));
}

bool ini_schreiben_ok(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei) {
    return profil_schreiben(datei, abschnitt, schluessel, wert);
}

QString ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei) {
    return ini_schreiben_ok(abschnitt, schluessel, wert, datei) ? QStringLiteral("1") : QStringLiteral("0");
}

void schreibfehler_pruefen(const QString&) {}

std::optional<QString> einstellung_gespeichert(const QString& datei, const QString& abschnitt,
                                               const QString& schluessel) {
    return profil_wert(datei, abschnitt, schluessel);
}

void einstellung_gezeigt_merken(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                const std::optional<QString>& gespeichert, const QString& gezeigt) {
    gezeigte_einstellungen().insert(schluesselname(datei, abschnitt, schluessel), {gespeichert, gezeigt});
}

// Replaces an earlier note of the key, so a later change is written without comparing it with the
// file.
void einstellung_gehalten_merken(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                 const QString& gezeigt) {
    gezeigte_einstellungen().insert(schluesselname(datei, abschnitt, schluessel), {std::nullopt, gezeigt, false});
}

bool einstellung_gemerkt(const QString& datei, const QString& abschnitt, const QString& schluessel) {
    return gezeigte_einstellungen().contains(schluesselname(datei, abschnitt, schluessel));
}

// Example: stored "5", shown " 5". Writing " 5" again is skipped; writing " 7" goes out with "5"
// as the expected text and is refused if the file holds "6" by then.
Speicherergebnis einstellungen_schreiben_wie_gezeigt(const QString& datei, const QList<Profilwert>& werte) {
    auto& gezeigt = gezeigte_einstellungen();
    QList<Profilaenderung> aenderungen;
    QList<bool> zu_melden;
    for (const Profilwert& w : werte) {
        // The last field is the position in aenderungen, not in werte, because skipped values take
        // no place; zu_melden must grow in step with it.
        Profilaenderung a{w.abschnitt, w.schluessel, fehlt, w.wert, fehlt, static_cast<int>(aenderungen.size())};
        bool melden = false;
        const auto g = gezeigt.constFind(schluesselname(datei, w.abschnitt, w.schluessel));
        // The compare is by exact text, so " 5" and "5" count as different; a key without a note
        // counts as changed.
        const bool geaendert = g == gezeigt.constEnd() || g->gezeigt != w.wert;
        if (!geaendert) {
            // Unchanged here: written only where the key is still missing.
            if (g->gelesen && g->gespeichert) continue;
        } else if (g == gezeigt.constEnd() || !g->gelesen) {
            // Changed without the stored text known: written as it stands.
            a.gleich = [](const QString&, const QString&) { return true; };
        } else {
            // A key that was missing when read may be written only while it is still missing.
            a.gezeigt = g->gespeichert.value_or(fehlt);
            melden = true;
        }
        aenderungen.append(a);
        zu_melden.append(melden);
    }
    if (aenderungen.isEmpty()) return {};
    // Stays without a value when the write fails; an empty list means that nothing was refused.
    std::optional<QList<Profilablehnung>> abgelehnt;
    try {
        abgelehnt = profil_aendern_wie_gezeigt(datei, aenderungen);
    } catch (const Laufzeitfehler& f) {
        einstellungsfehler_zeigen(f.nummer, f.text, datei);
    }
    // The notes stay as they were, so the next store tries the same changes again.
    if (!abgelehnt) return speicherergebnis_aus(false, datei, static_cast<int>(aenderungen.size()));
    Speicherergebnis ergebnis;
    QList<bool> geschrieben(aenderungen.size(), true);
    for (const Profilablehnung& a : *abgelehnt) {
        geschrieben[a.eintrag] = false;
        // A refused default for a missing key is not reported: the key has merely appeared
        // meanwhile.
        if (zu_melden[a.eintrag]) ergebnis.anderswo_geaendert << a.abschnitt + QLatin1Char('/') + a.schluessel;
    }
    // Written values become the new basis, in the form a read would return. Refused keys keep
    // their old note, so the same change is compared with the old text again.
    for (const Profilaenderung& a : aenderungen)
        if (geschrieben[a.eintrag])
            gezeigt.insert(schluesselname(datei, a.abschnitt, a.schluessel), {profil_wie_gelesen(a.neu), a.neu});
    return ergebnis;
}
