#pragma once
// One loader for the text side files of a client (the books' lists, the registers, the
// pending transfers): the file read whole under its lock, its records read into a copy that
// is taken only when the file was whole (its count within the table, every line there, every
// number a number of its field). A damaged file is reported once and remembered for this
// program run, so that the next store keeps its bytes aside (<file>.beschaedigt) before it
// replaces them: nothing the file held is lost.
#include "foundation/textdateien.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// Reads ordner/datei under the file lock (meldung: the flag of datei_pruefen for a missing
// folder). False without a message when the folder or the file is missing; a file that
// exists but cannot be read is reported and remembered as not read.
bool nebendatei_lesen(const QString& ordner, const QString& datei, int16_t meldung, QStringList& zeilen, QString& pfad);

// Remembers that the file was not read, and reports it as damaged when a reason is given.
void nebendatei_unlesbar(const QString& pfad, const QString& grund);
// The file was read whole: a store replaces it without keeping it aside.
void nebendatei_gelesen(const QString& pfad);

// Stores the lines under the file lock through a temporary file and a rename; a file that
// was refused on reading is first copied aside, and the copy is named under the title once
// the store succeeded. False with the reason when nothing was stored (the file as it was):
// nothing is stored while no client is set or at a path that is not a full one
// (mandantendatei_ziel_pruefen). A file of bank data is written owner-only from its first byte.
bool nebendatei_ersetzen(const QString& ziel, const QStringList& zeilen, const QString& titel, QString& fehler,
                         Dateirechte rechte = Dateirechte::wie_bisher);

// Keeps the bytes of the file at ziel aside (<file>.beschaedigt, .beschaedigt1, ...) before a
// store replaces them: when it was refused on reading in this program run or, with unlesbar, just
// now. aufbewahrt receives the copy's name (empty when nothing was kept). False with the reason
// when the copy failed: the file must then not be replaced.
bool nebendatei_aufbewahren(const QString& ziel, bool unlesbar, QString& aufbewahrt, QString& fehler);
// Tells the user under the title where the bytes of a file that could not be read were kept.
void nebendatei_aufbewahrt_melden(const QString& ziel, const QString& aufbewahrt, const QString& titel);

enum class Nebendateiladung {
    fehlt,        // no folder or no file (or one that cannot be read: reported)
    fremd,        // a file of another kind (its tag): not read, not reported
    beschaedigt,  // reported; nothing taken
    gelesen,      // taken whole
};

// The loader. lesen(leser, kopie, pfad) reads the records into the copy and gives false for a file
// of another kind or one whose count it refused (Zeilenleser::anzahl reports that itself).
// The copy replaces ziel only when the file was whole: nothing asked for past its last line,
// no number that is none or does not fit its field. Otherwise ziel stays as it was.
template <typename Ziel, typename Lesen>
Nebendateiladung nebendatei_laden(const QString& ordner, const QString& datei, int16_t meldung, Ziel& ziel, Ziel kopie,
                                  Lesen lesen) {
    QStringList zeilen;
    QString pfad;
    if (!nebendatei_lesen(ordner, datei, meldung, zeilen, pfad)) return Nebendateiladung::fehlt;
    Zeilenleser leser(zeilen);
    if (!lesen(leser, kopie, pfad)) {
        if (leser.schaden().isEmpty()) {
            nebendatei_unlesbar(pfad, {});  // another kind of file: kept aside if stored over
            return Nebendateiladung::fremd;
        }
        nebendatei_unlesbar(pfad, {});  // the count was reported by the reader
        return Nebendateiladung::beschaedigt;
    }
    if (!leser.schaden().isEmpty() || leser.zu_kurz()) {
        nebendatei_unlesbar(pfad, !leser.schaden().isEmpty()
                                      ? leser.schaden()
                                      : QStringLiteral("Die Datei endet nach Zeile ") + QString::number(zeilen.size()) +
                                            QStringLiteral(", vor ihrem letzten Eintrag."));
        return Nebendateiladung::beschaedigt;
    }
    ziel = std::move(kopie);
    nebendatei_gelesen(pfad);
    return Nebendateiladung::gelesen;
}
