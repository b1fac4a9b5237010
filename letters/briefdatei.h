#pragma once
// The letter in memory and its file <name>.RIF: a text file in code page 1252, one value a
// line, CR LF ended, with the tag "ZELVO-WORD", file version "5" and field version "5",
// the letter head, the lengths of subject and body and then the two texts as they stand.
// Read are the file versions from "2" on and the field versions 2 to 5.
//
// A store replaces the file whole (temporary file, atomic rename, under the file's lock):
// a failure or a kill leaves the former file. A load reads the whole file under its lock
// into a copy of the letter and takes it only when every field was read: a damaged file
// is refused with a message and the letter stays as it was.
//
// No window here: the file dialogs and the question whether to store are the worksheet's
// (letters/windows/briefablauf.h).
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

inline const QString BRIEFDATEI_KENNUNG = QStringLiteral("ZELVO-WORD");
inline const QString BRIEFDATEI_VERSION = QStringLiteral("5");

// The letter program's one letter and its state.
struct BriefdokumentSatz {
    Dokumentkopf Kopf;   // the letter head
    QString Betreff;     // the subject
    QString Brieftext;   // the body, lines broken by CR LF
    QString Briefdatei;  // the letter's file as named (without ".RIF" once stored or loaded)
    int16_t Dokumentart_Index = 0;
    int16_t Zeilenanzahl = 0;
    int16_t Dokument_gespeichert = -1;  // -1 nothing to store, 0 changed since the last store or load
    int16_t Neubeginn = 0;
};
inline BriefdokumentSatz Briefdokument;

// What the windows show of the letter; without a window they do nothing. The texts of the
// worksheet's subject and body boxes are what the file stores; without a worksheet the
// letter's own texts stand for them.
struct Briefanzeige {
    std::function<void()> kopf_anzeigen = [] {};   // dokumentkopf_anzeigen
    std::function<void()> texte_anzeigen = [] {};  // the two boxes from the letter
    std::function<QString()> betreff_box = [] { return Briefdokument.Betreff; };
    std::function<QString()> text_box = [] { return Briefdokument.Brieftext; };
    std::function<void(const QString& titel)> titel_setzen = [](const QString&) {};  // MDIForm1's caption
    // The letter layout's fonts on the worksheet's subject and body boxes.
    std::function<void()> schriften_anwenden = [] {};
};
inline Briefanzeige Briefanzeige_aktuell;

// The name rule: the extension of the file name (not of a folder) removed, when there is
// one; ".RIF" is then appended by the store and the load.
QString briefname_ohne_endung(const QString& name);

// The file's content for a letter whose boxes hold betreff and text.
QByteArray briefdatei_inhalt(const BriefdokumentSatz& brief, const QString& betreff, const QString& text);

struct Briefdateifehler {
    int nummer = 0;  // the old runtime's error number: 62 the file ends early, 13 a value is no number, 9 out of range
    QString text;
};

// Reads a file's content into ziel: fields that the file's version does not hold keep
// their values. erkannt is false (and ziel unchanged) for content that is no letter file
// (another tag or a file version before "2"); an error when the content is damaged.
std::optional<Briefdateifehler> briefdatei_auswerten(const QByteArray& inhalt, BriefdokumentSatz& ziel, bool& erkannt);

// A day number as the letter shows and prints it: "dd.mm.yy" (empty for no valid date).
QString briefdatum_text(double tag);

// The info-database key: "DO_" + Name + "_" + the last 8 characters of the file + "_" + date, 40 at most.
QString briefschluessel(const BriefdokumentSatz& brief, const QString& datei);

// brief_speichern: writes Briefdokument to <name>.RIF (name in/out: it loses its extension),
// sets the caption and registers the letter in the info database. False after the message
// "Ein Fehler auf dem Datenträger ist aufgetreten ..." when the file could not be written;
// the former file is then unchanged.
bool brief_speichern(QString& name);
// brief_laden: reads <name>.RIF into Briefdokument (name in/out as above). A missing
// folder is reported, a missing file or one that is no letter file is not; a damaged file
// is reported. True only when the letter was taken from the file.
bool brief_laden(QString& name);

// brief_leeren: the head's address, numbers, fax and project emptied, the date today.
void brief_leeren();
// The whole new letter: the head emptied as a new letter has it (date 0, shown as today;
// no address key, accounts, object or project), subject and body empty, no file name,
// nothing stored yet.
void brief_neu_beginnen();

// The path a chosen name stands for: an absolute name as it is, a relative one inside the
// client folder (empty when it would leave it).
QString briefpfad(const QString& name);

// fenstertitel_setzen: "Scrivano: " + the letter's file.
void fenstertitel_setzen();
