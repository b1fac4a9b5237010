#pragma once
// Fixed-length record files: one codec for the record layouts (fixed-width 1252
// texts, 2-byte little-endian integers, 8-byte little-endian doubles, no gaps),
// random access by 1-based record number, and file and record locks.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// One record in memory with typed access at byte offsets.
class Satz {
public:
    explicit Satz(int laenge = 0);
    explicit Satz(QByteArray daten);

    int laenge() const { return static_cast<int>(daten_.size()); }
    const QByteArray& daten() const { return daten_; }
    QByteArray& daten() { return daten_; }

    // A text field of width n: n characters of code page 1252, as stored (blank padded).
    QString text(int offset, int breite) const;
    // The same into an existing text, using its memory again (see ansi_nach_text).
    void text_lesen(int offset, int breite, QString& ziel) const;
    void setze_text(int offset, int breite, const QString& wert);
    int16_t ganzzahl(int offset) const;
    void setze_ganzzahl(int offset, int16_t wert);
    int32_t langzahl(int offset) const;
    void setze_langzahl(int offset, int32_t wert);
    double zahl(int offset) const;
    void setze_zahl(int offset, double wert);
    // A variable-length text: 2-byte length and that many characters, within breite bytes.
    QString kurztext(int offset, int breite) const;
    void setze_kurztext(int offset, int breite, const QString& wert);

private:
    void pruefen(int offset, int breite) const;
    QByteArray daten_;
};

// A record file opened for random access. Errors are thrown as Laufzeitfehler with
// the old numbers: 53 file not found, 70 permission denied (also a held lock),
// 75 path/file access error, 57 device error, 61 disk full, 63 bad record number.
class Satzdatei {
public:
    Satzdatei() = default;
    ~Satzdatei();
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;
    Satzdatei(Satzdatei&& andere) noexcept;
    Satzdatei& operator=(Satzdatei&& andere) noexcept;

    // Opens for reading and writing; creates the file when it is missing and
    // anlegen is true (the old Open ... For Random). A symbolic link under the name is
    // refused with error 75 and a text naming the file (dangling or not, nothing is made), as
    // is anything but a regular file (a FIFO, a device, a folder), without waiting on it.
    void oeffnen(const QString& pfad, int satzlaenge, bool anlegen = true);
    // Opens read-only; a link or anything but a regular file is refused as by oeffnen.
    void oeffnen_lesend(const QString& pfad, int satzlaenge);
    void schliessen();
    bool offen() const { return fd_ >= 0; }
    const QString& pfad() const { return pfad_; }
    int satzlaenge() const { return satzlaenge_; }

    // Number of whole records in the file.
    int64_t anzahl() const;
    // Reads record nr (1-based). Past the end the record is all zero bytes and
    // the result is false, as the old Get left an unread record empty.
    bool lesen(int64_t nr, Satz& satz) const;
    Satz lesen(int64_t nr) const;
    // Reads up to anzahl records from record erster on into ziel with one read; returns how
    // many whole records were read (fewer at the end of the file).
    int64_t lesen_mehrere(int64_t erster, int64_t anzahl, QByteArray& ziel) const;
    // Reads up to laenge bytes from a byte position; returns how many were read (fewer at
    // the end of the file).
    size_t lesen_bytes(int64_t position, char* ziel, size_t laenge) const;
    void schreiben(int64_t nr, const Satz& satz);
    // Writes whole records from record erster on with one write.
    void schreiben_mehrere(int64_t erster, const QByteArray& saetze);
    // Writes bytes at a byte position (every write of this class goes through here).
    void schreiben_bytes(int64_t position, const char* daten, size_t laenge);
    // Cuts the file to its first saetze records.
    void kuerzen(int64_t saetze);
    // The file's length in bytes.
    int64_t laenge_bytes() const;
    // Appends under a lock of the whole file and returns the new record number.
    int64_t anhaengen(const Satz& satz);
    void leeren();
    // Makes the open file readable by its owner alone (through its handle, never by name).
    void nur_fuer_besitzer();
    void sync();
    // Flushes several files to disk together: in parallel, so the file system joins their
    // commits instead of making one after the other. Throws the first error.
    static void sync_alle(const std::vector<Satzdatei*>& dateien);
    // A second handle of the same open file (for a flush by another thread after this one
    // is closed); it shares this one's locks, so release them through this one.
    Satzdatei duplikat() const;
    // The file itself (device and file number): two handles of one file have the same.
    std::pair<uint64_t, uint64_t> kennung() const;
    // Flushes a folder's entries (files made or renamed in it) to disk.
    static void ordner_sync(const QString& ordner);

    // Locks of the whole file or of records first..last (1-based). Non-blocking:
    // a lock held by another opener throws error 70. Write locks.
    void sperren();
    void entsperren();
    void satz_sperren(int64_t erster, int64_t letzter);
    void satz_entsperren(int64_t erster, int64_t letzter);
    // Waits up to wartezeit_ms for a lock held elsewhere before giving up with 70; without a
    // time, as long as satzdatei_wartezeit() says.
    void sperren_warten(int wartezeit_ms = -1);
    void satz_sperren_warten(int64_t erster, int64_t letzter, int wartezeit_ms = -1);
    // A shared lock of the whole file for a reader (also on a file opened read-only):
    // no other opener can take a write lock meanwhile. Waits like sperren_warten;
    // entsperren releases it.
    void lesesperre_warten(int wartezeit_ms = -1);

private:
    bool sperre(short art, int64_t start, int64_t laenge, bool werfen);
    int fd_ = -1;
    int satzlaenge_ = 0;
    QString pfad_;
};

// How long a waiting lock of a record file waits for a lock held elsewhere when its caller names
// no time: two seconds, the time another program's posting holds a file. Tests that hold a file
// on purpose shorten it.
int satzdatei_wartezeit();
void satzdatei_wartezeit_setzen(int millisekunden);

// A lock of a record file held for one scope: taken by one of the makers below (which throw
// as the file's own lock calls do) and released by the destructor, also when an error leaves
// the scope. The file must outlive the guard; a file closed meanwhile has no lock to release.
class Sperrwache {
public:
    // The whole file, non-blocking (error 70 when another opener holds a lock).
    static Sperrwache sperren(Satzdatei& datei);
    // The whole file, waiting up to wartezeit_ms.
    static Sperrwache sperren_warten(Satzdatei& datei, int wartezeit_ms = -1);
    // A shared lock of the whole file for a reader, waiting up to wartezeit_ms.
    static Sperrwache lesesperre_warten(Satzdatei& datei, int wartezeit_ms = -1);
    // Records erster..letzter (1-based), non-blocking or waiting.
    static Sperrwache saetze_sperren(Satzdatei& datei, int64_t erster, int64_t letzter);
    static Sperrwache saetze_sperren_warten(Satzdatei& datei, int64_t erster, int64_t letzter, int wartezeit_ms = -1);
    // Takes over a lock of the whole file the caller has already taken.
    static Sperrwache uebernehmen(Satzdatei& datei);

    Sperrwache() = default;
    ~Sperrwache() { freigeben(); }
    Sperrwache(const Sperrwache&) = delete;
    Sperrwache& operator=(const Sperrwache&) = delete;
    Sperrwache(Sperrwache&& andere) noexcept;
    Sperrwache& operator=(Sperrwache&& andere) noexcept;

    // Releases the lock now (nothing when it is released already).
    void freigeben() noexcept;
    // Hands the lock on to the caller: it stays taken, and the guard no longer releases it
    // (for a lock kept past a successful step and released on a failure only).
    void ueberlassen() noexcept { datei_ = nullptr; }
    bool haelt() const { return datei_ != nullptr; }

private:
    Sperrwache(Satzdatei& datei, int64_t erster, int64_t letzter)
        : datei_(&datei), erster_(erster), letzter_(letzter) {}
    Satzdatei* datei_ = nullptr;
    int64_t erster_ = 0;  // 0: the whole file
    int64_t letzter_ = 0;
};

// For tests: whose writes the hook counts and fails. By default those of the thread that sets
// it, so that the flush of earlier bookings in the background neither takes the failure nor
// moves it; or those of every other thread of the process (to fail that flush itself).
enum class Testfehlerfaden { dieser, andere };
// For tests: the write after the next schreibvorgaenge_davor writes of any record file by
// the threads named fails with the error number; a negative number ends the process with
// SIGKILL in the middle of that write instead. A negative count switches the hook off.
void satzdatei_testfehler_setzen(int64_t schreibvorgaenge_davor, int fehlernummer,
                                 Testfehlerfaden faden = Testfehlerfaden::dieser);
// For tests: true when the hook set last (with a count of 0 or more) failed its write, also
// after it was switched off again. A run that went through thus tells a hook that lay past
// its last write from one that fired.
bool satzdatei_testfehler_ausgeloest();

// Error number for an errno value of a failed file call.
int fehlernummer_aus_errno(int err);
