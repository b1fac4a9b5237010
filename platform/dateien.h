#pragma once
// Folders, path rules and whole-file writes.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The program folder: the folder of the running executable, with a trailing "/".
QString programmordner_ermitteln();
// The folder that stands for the old Windows folder: INI files addressed by bare
// name (ZELVO_S.INI, ZELVO_K.INI, ABLAGE.INI) lie here. Per-user configuration
// folder of the suite, with a trailing "/"; created on first use.
QString windowsordner_ermitteln();
// Tests and portable starts point both folders elsewhere; an empty text restores the default.
void ordner_umlenken(const QString& programmordner, const QString& windowsordner);

// A stored path in the old form ("C:\FIBU\ZELVO.INI") with "/" as separator.
// A drive prefix is kept as it stands; only separators change.
QString pfad_nativ(const QString& pfad);
// A bare file name (no separator) is addressed in windowsordner_ermitteln().
QString ini_pfad(const QString& dateiname);

// Finds an existing file or folder ignoring the case of each component: the exact
// spelling first, then a scan of each folder. Returns the path as it exists on disk,
// or the path unchanged (native separators) when nothing matches.
QString datei_finden(const QString& pfad);
bool datei_existiert(const QString& pfad);
// The path (old separators read as "/") with its extension, the part after the last "." of
// the file name, replaced by endung (".SBK"); appended when the name has none.
QString dateiendung_ersetzen(const QString& pfad, const QString& endung);

// What stands under a name at a moment: the file's identity, size and time of its last
// change (anything but a file counts as none). A write by another program (in place, or a new file renamed over the
// name) changes it; a table read from the file is read again when it differs.
struct Dateistand {
    bool vorhanden = false;
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    int64_t groesse = 0;
    int64_t geaendert_ns = 0;
    bool operator==(const Dateistand&) const = default;
};
Dateistand dateistand(const QString& pfad);
// The file a table in memory was read from and what it was then (the name found without
// regard to case).
struct Dateiquelle {
    QString pfad;
    Dateistand stand;
    // Remembers the file, before it is read or just after it was written.
    void merken(const QString& datei);
    // Whether another program wrote the file since: it stands there now and is another
    // (false when none is remembered, and when the file is gone: the table stays).
    bool veraendert() const;
};

// Symbolic links: no file of the suite is written, appended to, emptied, made or given
// rights through a link, and no file the suite wrote is read back through one. Every
// writer of this layer (the whole-file writes and copies, the renames, the record files
// and their locks, the INI writer, the databases) refuses a link found under the name it
// writes, dangling or not, and changes nothing; the link itself is looked at, never what
// it points to.
bool ist_verknuepfung(const QString& pfad);
// The reason of such a refusal: "Die Datei <pfad> ist eine symbolische Verknüpfung und
// wird nicht benutzt."
QString verknuepfung_text(const QString& pfad);
// Throws the run-time error 75 with that reason when the name is a link.
void verknuepfung_abweisen(const QString& pfad);
// True when anything stands under the name: a file, a folder or a link (a dangling one too).
bool name_vergeben(const QString& pfad);

// Files a user, an installation or another program may put in place (help pages and their
// pictures, the hand-over files and their record, the files read from the client folder,
// catalogues, INI and side files, the record files) are used only when they are regular
// files: a FIFO, a device, a socket or a folder under the name is refused, never waited on.
// "Die Datei <pfad> ist keine gewöhnliche Datei und wird nicht benutzt."
QString keine_datei_text(const QString& pfad);
// Opens such a file with the flags given (O_RDONLY, or O_RDWR with O_CREAT and the rights of a
// new file): without waiting, close-on-exec, and kept only when the open file is a regular
// one; that open file is then read (no other look at the name in between). With O_NOFOLLOW
// a link under the name is refused too. The descriptor (waiting again as usual), or -1 with
// errno set and the reason in grund: verknuepfung_text for a link, keine_datei_text for
// anything but a regular file (errno EINVAL), the system's text otherwise; empty for a file
// that is missing (errno ENOENT).
int gewoehnliche_datei_oeffnen(const QString& pfad, int flags, QString* grund = nullptr, int modus = 0644);
// The same for reading through a QFile (read piece by piece, or from a position): the file is
// opened on such a descriptor and closes it. False and the reason as above.
bool datei_lesend_oeffnen(QFile& datei, const QString& pfad, QString* grund = nullptr);

// Who may read a file written whole: as the file it replaces allowed (a new file as the
// umask gives), or its owner alone from the first byte on (bank data, access codes).
enum class Dateirechte { wie_bisher, nur_besitzer };

// Makes a file readable by its owner alone: an existing one that others may read is
// tightened; a missing one is created empty with those rights from its first byte when
// anlegen is true. False (and the reason) when the name is a link (nothing is changed) or
// the rights cannot be set. The file is never opened for reading or writing (a database
// the engine holds keeps its locks).
bool nur_besitzer_lesbar(const QString& pfad, bool anlegen, QString* fehler = nullptr);

// Writes a whole file through a temporary file and an atomic rename. False when
// anything failed; the old file is then unchanged. The temporary file ".<name>.<hex>.tmp"
// lies beside the file, is locked while it is written and has the file's rights from its
// first byte; what a killed write left of the same file is removed first.
bool datei_atomar_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                            Dateirechte rechte = Dateirechte::wie_bisher);
// Makes a file under a name nothing holds yet, as datei_atomar_schreiben writes one: it is
// never seen empty or in part, not even after a kill, and its rename replaces nothing. False
// (and the reason) when anything failed or something stands under the name (a file another
// program made meanwhile, a link): that is left as it is.
bool datei_neu_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                         Dateirechte rechte = Dateirechte::wie_bisher);
// Copies a file whole as datei_atomar_schreiben writes one: through a temporary file beside
// the target and an atomic rename, the copy with the rights of the source from its first
// byte. A link as the source or the target is refused. auf_platte false leaves the flush
// to the caller (a copy of many files flushed once). False (and the reason) when anything
// failed; the target is then unchanged.
// Copies a file into a name nothing holds yet (a folder of copies being built, which is
// renamed to its place once complete): the copy has the rights of the source, a name that
// is taken (a link among them) is refused, a link as the source too. Not flushed: the caller
// flushes the folder once. False (and the reason) when anything failed; a copy cut short
// is removed.
bool datei_neu_kopieren(const QString& quelle, const QString& ziel, QString* fehler = nullptr);
bool datei_atomar_kopieren(const QString& quelle, const QString& ziel, QString* fehler = nullptr,
                           bool auf_platte = true);
// Gives a file or folder another name in one rename. Nothing that stands under the new
// name is replaced, a link neither. False (and the reason) when it failed.
bool datei_umbenennen(const QString& alt, const QString& neu, QString* fehler = nullptr);
// The temporary files of whole-file writes in the folder (of the file named, or of every
// file for an empty name) that no running write holds: they are what a killed program
// left, and are removed. Returns how many went.
int atomare_reste_entfernen(const QString& ordner, const QString& name = QString());
// True when the name is that of a temporary file of a whole-file write of the file named.
bool ist_atomarer_rest(const QString& dateiname, const QString& name = QString());
// A look at the writes of the books for tests that stop a program in the middle of a store:
// called with the file's path before each write takes effect (for a whole-file write: its
// content is in the temporary file, the rename is next). False makes that write fail.
// Tests set it through the reference; schreibpruefpunkt_erlaubt asks it (true while none is set).
// Each thread has its own: it looks at the writes of the thread that set it only.
std::function<bool(const QString& pfad)>& schreibpruefpunkt();
bool schreibpruefpunkt_erlaubt(const QString& pfad);

// Text files of the suite: code page 1252, lines ended by CR LF.
// Reading accepts CR LF and LF; a missing file gives false and no reason, anything but a
// regular file under the name false and keine_datei_text (a link is followed).
bool textdatei_lesen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr);
// The bytes of such a file as they stand.
bool datei_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler = nullptr);
// The same for a file the suite wrote itself and reads back as its own step or work file: a
// symbolic link under its name is refused (false and the reason), so that no other file,
// another client's say, is ever taken for it; so is anything but a regular file. A missing
// file gives false and no reason.
bool eigene_textdatei_lesen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr);
// The same for the file's bytes as they stand. After a refusal of anything but a regular
// file (by any of these readers) errno is EINVAL.
bool eigene_datei_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler = nullptr);
bool textdatei_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr,
                         Dateirechte rechte = Dateirechte::wie_bisher);
// Goes through the lines of a file the suite reads as its own (refused and reported as
// eigene_datei_lesen does) in one pass, a block at a time, never holding more of it than a
// block and the line being read: each line as textzeilen_zerlegen gives it, still in the code
// page's bytes, to zeile, which returns false to stop. False and the reason when the file could
// not be read (a missing file: false and no reason); the lines handed on before stand.
bool eigene_textzeilen_durchgehen(const QString& pfad, const std::function<bool(QByteArrayView zeile)>& zeile,
                                  QString* fehler = nullptr);
// A look at those reads for tests that watch a program while it reads: called with the file's
// path after each block is read, before its lines are handed on.
std::function<void(const QString& pfad)>& lesepruefpunkt();
// The lines of such a file's content, and the content of lines.
QStringList textzeilen_zerlegen(const QByteArray& inhalt);
QByteArray textzeilen_verbinden(const QStringList& zeilen);
