#pragma once
// What the small per-client and per-year text files share: a reader that hands out one
// value a line, the number forms they are written in, the test of a version tag, the
// report of a damaged file and a whole-file write that reports its failure.
#include "platform/dateien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// The one line reader of the suite's text files (letters, calculation documents, plant
// types, the side files of a client and a year): it hands out a file one value a line.
//
// Lines: a line ends at LF, a CR right before the LF belongs to its end (the writers end
// every line with CR LF); a CR alone stays in its line, as a text of a side file may hold
// one; the last line counts without its end as well. Bytes are code page 1252.
//
// Numbers: the one number rule of these files, that of the writers' Str form: the number
// a line begins with (blanks around and inside skipped, a point before the decimals, an
// exponent with E or D; a comma or any other sign ends the number, a line without digits
// is 0). A line that stands for no finite number (inf, NaN, the old runtime's "1.#INF",
// 1e400) is no number: the file is damaged.
//
// Two ways to read: the bool calls leave a field as it was on a missing line or a value
// that does not fit and mark the file damaged (the side files read on and decide at the
// end); the *_pflicht calls throw Zeilenfehler at the first fault (the letter and the
// calculation document, which are refused whole).
struct Zeilenfehler {
    int nummer =
        0;  // the old runtime's error number: 62 the file ends early, 13 no number, 6 beyond 16 bits, 9 out of range
    QString text;  // "Zeile n: ..." (empty for 62)
};

class Zeilenleser {
public:
    Zeilenleser() = default;
    // Lines as a file gave them.
    explicit Zeilenleser(const QStringList& zeilen);
    // A file's content, bytes in code page 1252.
    explicit Zeilenleser(const QByteArray& inhalt);

    // Reads the text file at pfad and its version tag (the first item of line 1); false
    // when the file cannot be read (said, unless it is missing).
    bool oeffnen(const QString& pfad, QString& kennung);

    bool ende() const { return pos_ >= text_.size(); }
    // The number of the line handed out last (1 for the first).
    qsizetype zeilennummer() const { return gelesen_; }
    // The next line as it stands; false when there is none.
    bool zeile(QString& feld);
    // The next line cut or filled with blanks to the width.
    bool text(QString& feld, int breite);
    // The number the next line begins with, nearest whole number in 16 bits.
    bool ganzzahl(int16_t& feld);
    // The number the next line begins with. A line that stands for no finite number leaves
    // the field as it was and marks the file damaged, before any conversion; so does a
    // number outside von..bis.
    bool zahl(double& feld, double von = -1e300, double bis = 1e300);
    // A day number of a date of the years 100 to 9999 (0: no date), checked as zahl.
    bool tagnummer(double& feld);
    // An amount: at most 10^13 either way (its cents still fit every counter), checked as zahl.
    bool betrag(double& feld);
    // The first item of the next line as the old Input statement reads it: blanks around it
    // removed, up to a comma; an item in quotes runs to its closing quote. Tags and counts
    // are read so.
    bool posten(QString& feld);
    // A count or last index from the next line, 0 to hoechstens. A value outside (or beyond
    // 16 bits) is reported as damage of the file at pfad and gives false, as does a missing line.
    bool anzahl(int16_t& feld, int hoechstens, const QString& pfad);

    // The next line; Zeilenfehler 62 when there is none.
    QString zeile_pflicht();
    // The number of the next line: 62, or 13 for a line that is no number.
    double zahl_pflicht();
    // The nearest whole number of the next line: 62, 13, then 6 beyond 16 bits and 9
    // outside von..bis (was names the value in that text).
    int16_t ganzzahl_pflicht(int von = -32768, int bis = 32767, const char* was = "Der Wert");
    // The next n characters as they stand, line ends included (a text whose length the file
    // gives before it); 62 when the file holds fewer. The next line begins right after them.
    QString zeichen_pflicht(qint64 n);

    // What was wrong with the file, empty while nothing was.
    const QString& schaden() const { return schaden_; }
    // True once a value was asked for past the last line.
    bool zu_kurz() const { return zu_kurz_; }

private:
    // The number of the next line, or false (damage noted) when it is none.
    bool zahlzeile(double& wert);
    void schaden_setzen(qsizetype zeile, const QString& was);
    QString text_;  // the whole file, one character a byte
    qsizetype pos_ = 0;
    qsizetype gelesen_ = 0;
    QString schaden_;
    bool zu_kurz_ = false;
};

// The number rule above for one text: false for a text that stands for no finite number.
bool zahl_endlich_lesen(const QString& text, double& wert);

// The remark on its one line of the file: a line break (CR LF, CR or LF) becomes "\n", and
// a backslash that would otherwise be read as the start of one is doubled. Everything else
// stands as typed, so an older reader keeps every line of the file in its place.
QString bemerkung_kodieren(const QString& bemerkung);
// The remark back from its line: "\n" becomes CR LF, "\\" one backslash, any other
// backslash stays as it is.
QString bemerkung_dekodieren(const QString& zeile);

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
// The standard error box of a store that failed: the file and, when known, the cause; the box's
// symbol and its title before the error number.
void speicherfehler_zeigen(const QString& pfad, const QString& fehler = {}, int symbol = 0,
                           const QString& titel = QStringLiteral("Fehler !"));

// A file that cannot be what it claims (a count beyond its table, a number beyond its
// field): one box that names the file and what is wrong.
void datei_beschaedigt_melden(const QString& pfad, const QString& grund);
