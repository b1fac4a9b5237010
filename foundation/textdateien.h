#pragma once
// What the small per-client and per-year text files share: a reader that hands out one
// value a line, the number forms they are written in, the test of a version tag, the
// report of a damaged file and a whole-file write that reports its failure.
#include "platform/dateien.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// Hands out the lines of a file one value a line. A missing line leaves the field as it
// was; a number that does not fit its field leaves it as well and marks the file damaged.
class Zeilenleser {
public:
    Zeilenleser() = default;
    explicit Zeilenleser(QStringList zeilen) : zeilen_(std::move(zeilen)) {}

    // Reads the text file at pfad and its version tag (the first item of line 1); false
    // when the file cannot be read.
    bool oeffnen(const QString& pfad, QString& kennung);

    bool ende() const { return naechste_ >= zeilen_.size(); }
    // The next line as it stands; false when there is none.
    bool zeile(QString& feld);
    // The next line cut or filled with blanks to the width.
    bool text(QString& feld, int breite);
    // The number the next line begins with, nearest whole number in 16 bits.
    bool ganzzahl(int16_t& feld);
    // The number the next line begins with. A line that stands for no finite number (inf,
    // NaN, 1e400) leaves the field as it was and marks the file damaged, before any
    // conversion; so does a number outside von..bis.
    bool zahl(double& feld, double von = -1e300, double bis = 1e300);
    // A day number of a date of the years 100 to 9999 (0: no date), checked as zahl.
    bool tagnummer(double& feld);
    // An amount: at most 10^13 either way (its cents still fit every counter), checked as zahl.
    bool betrag(double& feld);
    // The first item of the next line (blanks around it removed), as tags and counts are read.
    bool posten(QString& feld);
    // A count or last index from the next line, 0 to hoechstens. A value outside (or beyond
    // 16 bits) is reported as damage of the file at pfad and gives false, as does a missing line.
    bool anzahl(int16_t& feld, int hoechstens, const QString& pfad);

    // What was wrong with the file, empty while nothing was.
    const QString& schaden() const { return schaden_; }
    // True once a value was asked for past the last line.
    bool zu_kurz() const { return zu_kurz_; }

private:
    // The number of the next line, or false (damage noted) when it is none.
    bool zahlzeile(double& wert);
    void schaden_setzen(qsizetype zeile, const QString& was);
    QStringList zeilen_;
    qsizetype naechste_ = 0;
    QString schaden_;
    bool zu_kurz_ = false;
};

// The number a text begins with as zahl_lesen reads it; false for a text that stands for no
// finite number (inf, NaN, the old runtime's "1.#INF", 1e400).
bool zahl_endlich_lesen(const QString& text, double& wert);

// A version tag compared as text: true when tag is mindestens or sorts after it.
bool kennung_ab(const QString& tag, const QString& mindestens);

// A number item of a count line: the decimal form with its leading blank and one blank after it.
QString zahlposten(double wert);

// A folder with "/" at its end.
QString ordner_abschliessen(const QString& ordner);

// Writes the file through a temporary file and an atomic rename; a failed write is
// reported with the standard error box and leaves the old file as it was.
bool textdatei_sichern(const QString& pfad, const QStringList& zeilen, Dateirechte rechte = Dateirechte::wie_bisher);
// The same while holding the lock of the file, for files other programs of the suite
// read and write too.
bool textdatei_gesperrt_sichern(const QString& pfad, const QStringList& zeilen);
// The standard error box of a store that failed: the file and, when known, the cause.
void speicherfehler_zeigen(const QString& pfad, const QString& fehler = {});

// A file that cannot be what it claims (a count beyond its table, a number beyond its
// field): one box that names the file and what is wrong.
void datei_beschaedigt_melden(const QString& pfad, const QString& grund);
