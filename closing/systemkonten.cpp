/*
 * Loads, checks and stores the cells and texts of the four system accounts. The rows go out as
 * text, come back as typed, and are checked as a whole before the first record is touched, so a
 * refused input changes neither the chart nor Systemkonten. Old and new positions are handled as
 * arrays of four in one fixed order, and the same index means the same account in rows, positions
 * and names.
 */
#include "closing/systemkonten.h"

#include "accounts/jahresdienste.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "platform/laufzeit.h"

namespace {

// A cell of the chart. The default of -1 lies outside the chart, so an unfilled position matches
// no real cell.
struct Position {
    int klasse = -1, slot = -1;
    bool operator==(const Position&) const = default;
};

// The order must stay that of the SYSTEMKONTO constants and of NAMEN, since the functions below
// pair them by index.
std::array<Position, 4> positionen_jetzt() {
    const SystemkontenSatz& s = Systemkonten;
    return {Position{s.EBK_Klasse, s.EBK_Slot}, Position{s.GuV_Klasse, s.GuV_Slot}, Position{s.EK_Klasse, s.EK_Slot},
            Position{s.SBK_Klasse, s.SBK_Slot}};
}

// Blanks around the number are accepted. wert is written even when the result is false, so callers
// may use it after true alone.
bool ganzzahl(const QString& text, int min, int max, int& wert) {
    bool ok = false;
    wert = text.trimmed().toInt(&ok);
    return ok && wert >= min && wert <= max;
}

const QStringList NAMEN = {QStringLiteral("Eröffnungsbilanzkonto"), QStringLiteral("GuV"),
                           QStringLiteral("Eigenkapital"), QStringLiteral("Schlußbilanzkonto")};

}  // namespace

Systemkontozeilen systemkonten_laden() {
    Systemkontozeilen z;
    const auto p = positionen_jetzt();
    for (size_t i = 0; i < 4; ++i) {
        Systemkontozeile& r = z[i];
        r.Slot = QString::number(p[i].slot);
        r.Klasse = QString::number(p[i].klasse);
        // A position outside the chart still shows its slot and class, while number, names and
        // short code stay empty; the table is not indexed with it.
        if (p[i].klasse < 0 || p[i].klasse >= KLASSEN || p[i].slot < 0 || p[i].slot >= SLOTS) continue;
        const KontoSatz& k = Kontentabelle[size_t(p[i].klasse)][size_t(p[i].slot)];
        r.Nummer = text_fest(k.Nummer, 5);
        r.Namen1 = text_fest(k.Namen1, 40);
        r.Namen2 = text_fest(k.Namen2, 40);
        r.Kurzzeichen = text_fest(k.Kurzzeichen, 5);
    }
    return z;
}

bool systemkonten_pruefen(const Systemkontozeilen& zeilen, QString& fehler) {
    const auto alt = positionen_jetzt();
    std::array<Position, 4> neu;
    for (size_t i = 0; i < 4; ++i) {
        const Systemkontozeile& r = zeilen[i];
        // Runs before anything indexes Kontentabelle with the new positions; the checks further
        // down rely on these ranges.
        if (!ganzzahl(r.Klasse, 0, KLASSEN - 1, neu[i].klasse) || !ganzzahl(r.Slot, 0, SLOTS - 1, neu[i].slot)) {
            // The limits stand in the text as fixed numbers, while the check uses KLASSEN and
            // SLOTS, so a change of the chart size has to be made in both.
            fehler = QStringLiteral(
                         "%1: die Konten-Klasse muß zwischen 0 und 9, die Klassen-Zeile zwischen 0 und 330 "
                         "liegen.")
                         .arg(NAMEN.at(qsizetype(i)));
            return false;
        }
        const QString nummer = text_fest(r.Nummer, 5);
        if (trimmen(nummer).isEmpty() || !kontozeichen_zulaessig(nummer) || !kontozeichen_zulaessig(r.Kurzzeichen)) {
            fehler =
                QStringLiteral("%1: \"%2\" ist keine gültige Konto-Nr.").arg(NAMEN.at(qsizetype(i)), trimmen(nummer));
            return false;
        }
    }
    // Compares each pair once, first by cell and then by number. The numbers go through text_fest
    // so that they are compared in the form in which they are stored.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) {
            if (neu[i] == neu[j]) {
                fehler = QStringLiteral("%1 und %2 können nicht in derselben Zeile derselben Klasse stehen.")
                             .arg(NAMEN.at(qsizetype(i)), NAMEN.at(qsizetype(j)));
                return false;
            }
            if (text_fest(zeilen[i].Nummer, 5) == text_fest(zeilen[j].Nummer, 5)) {
                fehler = QStringLiteral("%1 und %2 können nicht dieselbe Konto-Nr. haben.")
                             .arg(NAMEN.at(qsizetype(i)), NAMEN.at(qsizetype(j)));
                return false;
            }
        }
    // The present system cells count as available, so two system accounts can swap places: GuV may
    // go to the old cell of SBK while SBK goes to the old one of GuV.
    const auto systemzelle = [&alt](int klasse, int slot) {
        for (const Position& p : alt)
            if (p == Position{klasse, slot}) return true;
        return false;
    };
    for (size_t i = 0; i < 4; ++i) {
        const KontoSatz& k = Kontentabelle[size_t(neu[i].klasse)][size_t(neu[i].slot)];
        if (k.ist_konto() && !systemzelle(neu[i].klasse, neu[i].slot)) {
            fehler = QStringLiteral("%1: in Klasse %2, Zeile %3 steht bereits das Konto %4.")
                         .arg(NAMEN.at(qsizetype(i)))
                         .arg(neu[i].klasse)
                         .arg(neu[i].slot)
                         .arg(trimmen(k.Nummer));
            return false;
        }
    }
    // A number another used account has would make both one account for every lookup.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            // The system accounts' present cells are left out, or keeping a system account's
            // number unchanged would be refused as a duplicate of itself.
            if (!k.ist_konto() || systemzelle(klasse, slot)) continue;
            bool ziel = false;
            for (const Position& p : neu) ziel = ziel || p == Position{klasse, slot};
            if (ziel) continue;
            for (size_t i = 0; i < 4; ++i)
                if (text_fest(k.Nummer, 5) == text_fest(zeilen[i].Nummer, 5)) {
                    fehler = QStringLiteral("%1: die Konto-Nr. %2 hat bereits ein anderes Konto.")
                                 .arg(NAMEN.at(qsizetype(i)), trimmen(k.Nummer));
                    return false;
                }
        }
    return true;
}

bool systemkonten_uebernehmen(const Systemkontozeilen& zeilen, QString& fehler) {
    if (!systemkonten_pruefen(zeilen, fehler)) return false;
    const auto alt = positionen_jetzt();
    // The records of the old cells as they were, for the types of a cell that was free.
    std::array<KontoSatz, 4> vorher;
    // These are copies, not references, because a round of the loop below may write into the old
    // cell of a later row.
    for (size_t i = 0; i < 4; ++i) vorher[i] = Kontentabelle[size_t(alt[i].klasse)][size_t(alt[i].slot)];
    std::array<Position, 4> neu;
    for (size_t i = 0; i < 4; ++i) {
        // The conversions need no check of their own, as systemkonten_pruefen has accepted the
        // same texts.
        neu[i] = {zeilen[i].Klasse.trimmed().toInt(), zeilen[i].Slot.trimmed().toInt()};
        KontoSatz& k = Kontentabelle[size_t(neu[i].klasse)][size_t(neu[i].slot)];
        // A used target can only be an old system cell, since the check refuses other used
        // accounts. It keeps its own types and gets new texts; a free one takes the types of the
        // old cell, but the class of the new one.
        if (!k.ist_konto()) {
            const KontoSatz& v = vorher[i];
            k.Frei = v.Frei;
            k.Klasse = int16_t(neu[i].klasse);
            k.Art1 = v.Art1;
            k.Art2 = v.Art2;
            k.Art3 = v.Art3;
            k.Anlegen = v.Anlegen;
            k.Unterkonto = v.Unterkonto;
        }
        k.Nummer = text_fest(zeilen[i].Nummer, 5);
        k.Namen1 = text_fest(zeilen[i].Namen1, 40);
        k.Namen2 = text_fest(zeilen[i].Namen2, 40);
        k.Kurzzeichen = text_fest(zeilen[i].Kurzzeichen, 5);
    }
    SystemkontenSatz& s = Systemkonten;
    s.EBK_Klasse = int16_t(neu[0].klasse), s.EBK_Slot = int16_t(neu[0].slot);
    s.GuV_Klasse = int16_t(neu[1].klasse), s.GuV_Slot = int16_t(neu[1].slot);
    s.EK_Klasse = int16_t(neu[2].klasse), s.EK_Slot = int16_t(neu[2].slot);
    s.SBK_Klasse = int16_t(neu[3].klasse), s.SBK_Slot = int16_t(neu[3].slot);
    // In any other state the change stays in memory and counts as success. When the store fails,
    // false is returned although chart and positions already hold the new values.
    if (Jahresstatus == 0) return jahresdaten_speichern(0);
    return true;
}
