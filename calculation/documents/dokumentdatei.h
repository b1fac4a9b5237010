#pragma once
// The document file <name>.REC: the calculation document as text lines in code page 1252,
// CR LF ended, in the current format "QUOTRIX-RECHNUNG" version "35"; read are the versions
// "30" to "35" of it and the older format "ZELVO-RECHNUNG" "10" to "35".
//
// A store replaces the file whole (temporary file, atomic rename, under the file's lock):
// a failure or a kill leaves the former file. A load reads the whole file under its lock
// into a copy of the document and takes it only when every line read: a damaged file is
// refused with a message and the document stays as it was.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class Textdateischreiber;
class Zeilenleser;

inline const QString DOKUMENTDATEI_KENNUNG = QStringLiteral("QUOTRIX-RECHNUNG");
inline const QString DOKUMENTDATEI_KENNUNG_ALT = QStringLiteral("ZELVO-RECHNUNG");
inline const QString DOKUMENTDATEI_VERSION = QStringLiteral("35");

// The name of the current document file as the document commands keep it: a path without
// ".REC", or empty while no file was named.
inline QString Dokumentname;

// The name without the extension ".REC" of its file name (in any case); dots elsewhere,
// in folder names or inside the file name, are part of the name.
QString dokumentname_ohne_endung(const QString& name);

// The head as the document file (.REC) and the letter file (.RIF) keep it after their tag
// and versions: the line count, name, street, postcode, town ... fax number, the fax
// switch, the kind, both accounts, the address key and the project. The letter file has
// the project after the postcode as well and writes the fax switch as a plain number.
struct Kopfform {
    bool projekt_nach_plz = false;
    bool fax_als_zahl = false;
};
void dokumentkopf_schreiben(Textdateischreiber& s, const Dokumentkopf& k, int16_t zeilenanzahl, int16_t dokumentart,
                            Kopfform form);

// What an older version of either file holds of that head; the head is read with
// Zeilenleser's *_pflicht calls, a field that the version does not hold keeps its value.
struct Kopfinhalt {
    bool plz = true;
    bool projekt_nach_plz = false;
    bool name2_anrede = true;
    bool fax = true;
    bool dokumentart = true;
    bool konten = true;
    bool adressschluessel = true;
    bool projekt = true;
    int zeilen_von = 0, zeilen_bis = ZEILEN_HOECHSTZAHL;  // the range of the line count
};
void dokumentkopf_lesen(Zeilenleser& l, Dokumentkopf& k, int16_t& zeilenanzahl, int16_t& dokumentart,
                        const Kopfinhalt& inhalt);

// The file's content for a document (line 0 is written empty: it is never part of one).
QByteArray dokumentdatei_inhalt(const Kalkulationsdokument& d);

// Why a file was not taken.
struct Dokumentdateifehler {
    int nummer = 0;  // the old runtime's error number (62 ends early, 13 no number, 6 beyond 16 bits, 9 out of range)
    QString text;
};

// A quantity a file held with more decimals than a document keeps (MENGEN_DEZIMALEN_HOECHSTENS),
// and what it became.
struct Mengenrundung {
    int zeile = 0;
    double gespeichert = 0;
    double gerundet = 0;

    bool operator==(const Mengenrundung&) const = default;
};

// Reads a file's content into ziel, which holds the emptied document: fields the file's
// version does not hold keep its values. Returns nothing when the content was read whole
// or is no document file (first line or version not known: ziel is unchanged and erkannt
// false); an error when the content ends early or holds a count or index outside its range.
// A quantity with more decimals than the quantity column holds (written by another program)
// is rounded half up to that many, and a position's total priced from it, so that the line
// shown and printed holds together; those lines are added to gerundet. Everything else
// stands as stored: totals of an earlier version, kept unrounded, stay until the document is
// priced (the open command prices it at once, summenabgleich.h).
std::optional<Dokumentdateifehler> dokumentdatei_auswerten(const QByteArray& inhalt, Kalkulationsdokument& ziel,
                                                           bool& erkannt, QList<Mengenrundung>* gerundet = nullptr);

// The note that names the quantities of the file datei (its name) rounded on reading.
QString mengenrundung_text(const QString& datei, const QList<Mengenrundung>& gerundet);

// The plain-text summary of lines 1 to 50 that the info database keeps (50 rows, CR LF).
QString dokumentuebersicht(const Kalkulationsdokument& d);

// The info-database key: the first 40 characters of the kind's short code, the document
// number, "_" and the name.
QString infoschluessel(const Kalkulationsdokument& d);

// Writes Dokument to <name>.REC (name in/out: it loses its ".REC"). With nachbereiten -1
// the window captions are refreshed and the file joins the recent-file list. Then the
// document is registered in the info database (when Kalk_Info is on). False after the
// message "Ein Fehler auf dem Datenträger ist aufgetreten ..." when the file could not be
// written; the former file is then unchanged.
bool dokumentdatei_schreiben(QString& name, int16_t nachbereiten);

// Reads <name>.REC (name in/out as above) into Dokument, which the caller has emptied. A
// missing folder is reported, a missing file is not; a file that is no document file is
// passed over without a word; a damaged file is reported. True only when the document was
// taken from the file; it then counts as stored (Dokument_gespeichert -1), or as changed (0)
// after the note that names the quantities the reading rounded.
bool dokumentdatei_lesen(QString& name);

// The box of a document or letter file that could not be read or written: "Ein Fehler auf
// dem Datenträger ist aufgetreten ...", a line break and the text, title "Fehler !" and the
// number; the error is kept as the current one.
void datentraegerfehler_melden(int nummer, const QString& text);

// A file name built from a document: the kind's short code, the number and the name, each
// without blanks at either end and holding only letters, digits, blanks, "-" and "_" (any
// other character becomes "_"), at most 200 characters.
QString dokumentname_bilden(int dokumentart, const QString& nummer, const QString& name);
// The path of a name in a kind's folder: an absolute name stands as it is; a relative one
// is joined to the folder and must stay inside it. Empty when it would leave the folder.
QString dokumentpfad_im_ordner(const QString& ordner, const QString& name);
