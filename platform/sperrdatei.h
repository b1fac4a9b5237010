#pragma once
// Whole text files read and written under a lock of the whole file, as the side files
// of the year (structure files, export charts) are. Writing goes through a temporary
// file and an atomic rename, so a failed write leaves the former file as it was; the
// lock is taken on the file being replaced and waits a while for another holder (without a
// time given, as long as satzdatei_wartezeit() says).
#include "platform/dateien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Holds an exclusive lock on a file's folder for as long as it lives: while a file is made for
// the first time (another program making it at the same time waits and then finds it), or while
// a write reads, changes and replaces a file whole.
class Ordnersperre {
public:
    explicit Ordnersperre(const QString& pfad);
    ~Ordnersperre();
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;
    bool gilt() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Reads the whole file while holding its lock. False (and the reason) when the file is
// missing, cannot be opened, or stays locked by another program.
bool datei_gesperrt_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler = nullptr, int wartezeit_ms = -1);
// Replaces the whole file while holding the lock of the file being replaced.
bool datei_gesperrt_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                             int wartezeit_ms = -1, Dateirechte rechte = Dateirechte::wie_bisher);

// The same for text files of the suite: code page 1252, lines ended by CR LF (reading
// accepts LF alone too).
bool textdatei_gesperrt_lesen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr,
                              int wartezeit_ms = -1);
bool textdatei_gesperrt_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr,
                                  int wartezeit_ms = -1, Dateirechte rechte = Dateirechte::wie_bisher);
// Appends one line (code page 1252, CR LF) to the end of a text file while holding its
// lock, and flushes it to disk; the file is created when it is missing. The line always
// begins a line of its own: a last line the file does not end (cut by a kill or a full
// disk, or left so by an editor) is ended first, by LF after a CR that lost it, else by
// CR LF. When the file was taken away or replaced while this one waited, the line goes
// into the file now under the name. False (and the reason) when it failed. With
// nur_besitzer the file is readable by its owner alone: made so from its first byte, or
// tightened when others may read it.
// danach, when given, runs once the line is on disk, the lock still held (a second file
// that must never hold more than this one); when it returns false, the line is taken back
// and the file ends as it did before, and false is returned (the reason is danach's).
// bestaetigt, when given (a line as long as zeile), stands for the line once danach returned
// true, the lock still held: the characters in which it differs are written over the line's
// and flushed to disk (one character, when only one differs, so a kill leaves the one line
// or the other). A kill before it, or a write of it that fails, leaves zeile: the call still
// succeeds, as what danach did stands.
// abriss, when given, is written behind a last line the file does not end, before its end: a
// file whose lines can be cut to another whole line (a note cut in its number) so keeps the cut
// line one that its reader never takes for a whole one. A last line ended by CR alone is whole.
bool textzeile_gesperrt_anhaengen(const QString& pfad, const QString& zeile, QString* fehler = nullptr,
                                  int wartezeit_ms = -1, Dateirechte rechte = Dateirechte::wie_bisher,
                                  const std::function<bool()>& danach = {}, const QString& bestaetigt = {},
                                  const QByteArray& abriss = {});
// Takes a whole file away under its lock: uebernehmen gets its content, and only when it
// returns true the file is removed, the lock still held, so a line appended meanwhile waits
// and then starts a new file. False (and the reason) when the file is missing, locked,
// unreadable, not taken, or could not be removed.
bool datei_gesperrt_uebernehmen(const QString& pfad, const std::function<bool(const QByteArray&)>& uebernehmen,
                                QString* fehler = nullptr, int wartezeit_ms = -1);
// Rewrites a file whole under its lock: umschreiben gets its content, read through the locked
// handle, and changes it to what is to stand there (left as it is, the file is not written);
// the new content replaces the file through a temporary file and a rename, the lock still held,
// so a line appended meanwhile waits and then goes into the new file. False (and the reason)
// when the file is missing (with anlegen umschreiben gets the empty content and the file is made
// whole under its folder's lock, never left empty by a kill), locked or unreadable, when
// umschreiben returns false (its reason), or when the write failed: the file is then as it was.
bool datei_gesperrt_umschreiben(const QString& pfad,
                                const std::function<bool(QByteArray& inhalt, QString* fehler)>& umschreiben,
                                QString* fehler = nullptr, int wartezeit_ms = -1,
                                Dateirechte rechte = Dateirechte::wie_bisher, bool anlegen = false);
// Puts lines in front of a text file's content under one lock (the file is made when it is
// missing); the file is replaced whole.
bool textzeilen_gesperrt_voranstellen(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr,
                                      int wartezeit_ms = -1, Dateirechte rechte = Dateirechte::wie_bisher);
// Gives a file another name under its lock, in one rename: a line appended meanwhile waits
// and then starts a new file under the old name. An existing file under the new name is
// not replaced. False (and the reason) when the file is missing, locked or not renamed.
bool datei_gesperrt_umbenennen(const QString& pfad, const QString& neuer_pfad, QString* fehler = nullptr,
                               int wartezeit_ms = -1);
