/*
 * Reads, writes and locks files made of records of one fixed length. A Satz holds the bytes of one
 * record and converts its fields by offset; a Satzdatei owns the file handle and turns record
 * numbers, counted from 1, into byte positions; a Sperrwache gives back a lock taken on it. A file
 * must be opened before records are used, and writes end in schreiben_bytes, where a test can make
 * one fail. System errors are thrown as numbered Laufzeitfehler.
 */
#include "platform/satzdatei.h"

#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QThread>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A new record is all zero bytes, so its number fields read 0; its text fields are not blank until
// setze_text fills them.
Satz::Satz(int laenge) : daten_(laenge, '\0') {}
Satz::Satz(QByteArray daten) : daten_(std::move(daten)) {}

// The field must lie wholly inside the record: in 10 bytes, offset 8 with width 4 reaches 12 and
// throws error 9. The field methods call this before they touch the raw bytes.
void Satz::pruefen(int offset, int breite) const {
    if (offset < 0 || breite < 0 || offset + breite > daten_.size()) throw Laufzeitfehler(9);
}

QString Satz::text(int offset, int breite) const {
    pruefen(offset, breite);
    return ansi_nach_text(daten_.constData() + offset, breite);
}

void Satz::text_lesen(int offset, int breite, QString& ziel) const {
    pruefen(offset, breite);
    ansi_nach_text(daten_.constData() + offset, breite, ziel);
}

void Satz::setze_text(int offset, int breite, const QString& wert) {
    pruefen(offset, breite);
    // Character by character into the record: no text is built on the way.
    char* z = daten_.data() + offset;
    // A longer text is cut to the field without an error, a shorter one filled with blanks: "AB"
    // in 5 bytes leaves three blanks, so nothing of an earlier value remains.
    const qsizetype n = std::min<qsizetype>(wert.size(), breite);
    const QChar* q = wert.constData();
    for (qsizetype i = 0; i < n; ++i) z[i] = zeichen_nach_ansi(q[i]);
    std::memset(z + n, ' ', static_cast<size_t>(breite - n));
}

int16_t Satz::ganzzahl(int offset) const {
    pruefen(offset, 2);
    // The bytes are read as unsigned, low byte first, so that a byte above 127 does not spread its
    // sign into the other: FE FF gives 0xFFFE, which is -2.
    const auto* p = reinterpret_cast<const unsigned char*>(daten_.constData() + offset);
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

void Satz::setze_ganzzahl(int offset, int16_t wert) {
    pruefen(offset, 2);
    // Going through the unsigned type makes the shift well defined for negative values; writing
    // byte by byte keeps the file the same on any processor.
    const auto u = static_cast<uint16_t>(wert);
    daten_[offset] = static_cast<char>(u & 0xFF);
    daten_[offset + 1] = static_cast<char>(u >> 8);
}

int32_t Satz::langzahl(int offset) const {
    pruefen(offset, 4);
    const auto* p = reinterpret_cast<const unsigned char*>(daten_.constData() + offset);
    // Each byte is widened to uint32_t before the shift, since a top byte of 128 or more moved by
    // 24 places would not fit a signed int.
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

void Satz::setze_langzahl(int offset, int32_t wert) {
    pruefen(offset, 4);
    const auto u = static_cast<uint32_t>(wert);
    for (int i = 0; i < 4; ++i) daten_[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

double Satz::zahl(int offset) const {
    pruefen(offset, 8);
    uint64_t u = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(daten_.constData() + offset);
    // The lowest byte stands first in the record, so the loop starts at the last one and pushes it
    // upwards. 1.0, with the bits 3FF0000000000000, is stored as six zero bytes, then F0 3F.
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    double d;
    // Copying the bits is the permitted way to see an integer as a double; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&d, &u, 8);
    return d;
}

void Satz::setze_zahl(int offset, double wert) {
    pruefen(offset, 8);
    uint64_t u;
    std::memcpy(&u, &wert, 8);
    for (int i = 0; i < 8; ++i) daten_[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

QString Satz::kurztext(int offset, int breite) const {
    pruefen(offset, breite);
    // The first two bytes hold the length. It is read as unsigned and limited to the room behind
    // it, so a damaged record cannot lead past the field: 300 in a field of 10 bytes gives 8.
    int n = static_cast<uint16_t>(ganzzahl(offset));
    if (n > breite - 2) n = breite - 2;
    return ansi_nach_text(daten_.constData() + offset + 2, n);
}

void Satz::setze_kurztext(int offset, int breite, const QString& wert) {
    pruefen(offset, breite);
    // The text is cut to leave room for the two length bytes, and the rest is zeroed. "AB" in a
    // field of 6 bytes becomes 02 00 41 42 00 00.
    const QByteArray b = text_nach_ansi(wert.left(breite - 2));
    setze_ganzzahl(offset, static_cast<int16_t>(b.size()));
    std::memcpy(daten_.data() + offset + 2, b.constData(), static_cast<size_t>(b.size()));
    std::memset(daten_.data() + offset + 2 + b.size(), 0, static_cast<size_t>(breite - 2 - b.size()));
}

// Several system errors fall together under one number, and an unlisted one gives 75, so the
// number alone does not always tell the cause. Pass errno on before another call can change it.
int fehlernummer_aus_errno(int err) {
    switch (err) {
    case ENOENT: return 53;
    case ENOTDIR: return 76;
    case EACCES:
    case EPERM:
    case EAGAIN:
    case EROFS: return 70;
    case ENOSPC:
    case EDQUOT: return 61;
    case EMFILE:
    case ENFILE: return 67;
    case EIO: return 57;
    case EISDIR: return 75;
    default: return 75;
    }
}

namespace {
// Opens the record file: never through a link (a record file is written, made and locked
// under its own name only), and only a regular file, never waited on (a FIFO under the name
// would hold the program). A failed opening throws its error; a link or anything but a
// regular file is named as such.
int satzdatei_oeffnen(const QString& pfad, int flags) {
    QString grund;
    const int fd = gewoehnliche_datei_oeffnen(pfad, flags | O_NOFOLLOW, &grund);
    if (fd >= 0) return fd;
    // errno is saved first, because building the exception or its text may overwrite it.
    const int err = errno;
    if (err == EINVAL) throw Laufzeitfehler(75, grund);
    // ELOOP is what an opening with O_NOFOLLOW reports when the name itself is a link.
    if (err == ELOOP) verknuepfung_abweisen(pfad);
    throw Laufzeitfehler(fehlernummer_aus_errno(err));
}
}  // namespace

Satzdatei::~Satzdatei() { schliessen(); }

Satzdatei::Satzdatei(Satzdatei&& andere) noexcept
    : fd_(andere.fd_), satzlaenge_(andere.satzlaenge_), pfad_(std::move(andere.pfad_)) {
    // The source loses its handle, or its destructor would close the descriptor this object now
    // uses.
    andere.fd_ = -1;
}

Satzdatei& Satzdatei::operator=(Satzdatei&& andere) noexcept {
    if (this != &andere) {
        // The file held so far is closed first, otherwise its descriptor would leak; without the
        // self check this would close the very handle to be kept.
        schliessen();
        fd_ = andere.fd_;
        satzlaenge_ = andere.satzlaenge_;
        pfad_ = std::move(andere.pfad_);
        andere.fd_ = -1;
    }
    return *this;
}

void Satzdatei::oeffnen(const QString& pfad, int satzlaenge, bool anlegen) {
    // The earlier file is closed before anything is checked, so after a failed opening the object
    // is closed and does not still point to the old file.
    schliessen();
    if (satzlaenge <= 0) throw Laufzeitfehler(59);
    fd_ = satzdatei_oeffnen(pfad, O_RDWR | (anlegen ? O_CREAT : 0));
    // Length and path are taken over only after the opening succeeded. The length stays above 0
    // for an open file, which the divisions and positions below rely on.
    satzlaenge_ = satzlaenge;
    pfad_ = pfad;
}

void Satzdatei::oeffnen_lesend(const QString& pfad, int satzlaenge) {
    schliessen();
    if (satzlaenge <= 0) throw Laufzeitfehler(59);
    fd_ = satzdatei_oeffnen(pfad, O_RDONLY);
    satzlaenge_ = satzlaenge;
    pfad_ = pfad;
}

void Satzdatei::schliessen() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 marks the object as closed and makes a second call harmless; a descriptor number
    // closed twice might by then belong to another file.
    fd_ = -1;
}

// Only whole records count: 250 bytes with records of 100 give 2, and the 50 left over are
// ignored.
int64_t Satzdatei::anzahl() const { return laenge_bytes() / satzlaenge_; }

// Fills satz with record nr and returns true only when it was there in full. Error 52 stands for a
// closed file, 63 for a number below 1; a record that lies past the end is no error.
bool Satzdatei::lesen(int64_t nr, Satz& satz) const {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (nr < 1) throw Laufzeitfehler(63);
    // A record of another length is replaced by a fitting one, so the caller may reuse one Satz
    // for several files.
    if (satz.laenge() != satzlaenge_) satz = Satz(satzlaenge_);
    char* z = satz.daten().data();
    size_t gelesen = 0;
    // Record 3 with length 100 starts at byte 200. pread takes the position itself, so no shared
    // file position is moved.
    const off_t pos = static_cast<off_t>(nr - 1) * satzlaenge_;
    // One pread may deliver less than was asked, so the loop goes on until the record is full, the
    // file ends or an error comes; an interrupted call is simply repeated.
    while (gelesen < static_cast<size_t>(satzlaenge_)) {
        ssize_t r =
            ::pread(fd_, z + gelesen, static_cast<size_t>(satzlaenge_) - gelesen, pos + static_cast<off_t>(gelesen));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        }
        if (r == 0) break;
        gelesen += static_cast<size_t>(r);
    }
    if (gelesen < static_cast<size_t>(satzlaenge_)) {
        // The missing part is zeroed so that nothing of the previous record stays in a reused
        // Satz. In a file of 250 bytes, record 3 gets 50 bytes read and 50 zeros, and the answer
        // is false.
        std::memset(z + gelesen, 0, static_cast<size_t>(satzlaenge_) - gelesen);
        return false;
    }
    return true;
}

// Reads up to anzahl records in one go into ziel and returns how many came whole; near the end of
// the file that may be fewer, or 0.
int64_t Satzdatei::lesen_mehrere(int64_t erster, int64_t anzahl, QByteArray& ziel) const {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (erster < 1) throw Laufzeitfehler(63);
    if (anzahl < 0) anzahl = 0;
    const size_t laenge = static_cast<size_t>(anzahl) * static_cast<size_t>(satzlaenge_);
    ziel.resize(static_cast<qsizetype>(laenge));
    char* z = ziel.data();
    size_t gelesen = 0;
    const off_t pos = static_cast<off_t>(erster - 1) * satzlaenge_;
    while (gelesen < laenge) {
        ssize_t r = ::pread(fd_, z + gelesen, laenge - gelesen, pos + static_cast<off_t>(gelesen));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        }
        if (r == 0) break;
        gelesen += static_cast<size_t>(r);
    }
    const int64_t saetze = satzlaenge_ > 0 ? static_cast<int64_t>(gelesen / static_cast<size_t>(satzlaenge_)) : 0;
    // The buffer was made for the full request and now shrinks to the whole records: asking for 3
    // of 100 bytes from a file of 250 leaves 200 bytes and returns 2.
    ziel.resize(static_cast<qsizetype>(saetze * satzlaenge_));
    return saetze;
}

// Works on plain byte positions from 0, without regard to records. The return value tells how much
// of ziel is valid; the rest is left untouched, not zeroed.
size_t Satzdatei::lesen_bytes(int64_t position, char* ziel, size_t laenge) const {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (position < 0) throw Laufzeitfehler(63);
    size_t gelesen = 0;
    while (gelesen < laenge) {
        ssize_t r =
            ::pread(fd_, ziel + gelesen, laenge - gelesen, static_cast<off_t>(position) + static_cast<off_t>(gelesen));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        }
        if (r == 0) break;
        gelesen += static_cast<size_t>(r);
    }
    return gelesen;
}

Satz Satzdatei::lesen(int64_t nr) const {
    Satz s(satzlaenge_);
    // The answer of the other overload is dropped, so a record past the end comes back as zeros.
    // Use that overload where a missing record must be told from an empty one.
    lesen(nr, s);
    return s;
}

namespace {
// The test hook: the writes left before the one that fails (negative: off), its error number,
// the thread it was set by and whose writes it counts, and whether it fired. Atomics only: a
// child made by fork may set it whatever another thread of the parent did at that moment.
std::atomic<int64_t> testfehler_schreibvorgaenge{-1};
std::atomic<int> testfehler_nummer{0};
std::atomic<std::thread::id> testfehler_setzer{};
std::atomic<Testfehlerfaden> testfehler_faden{Testfehlerfaden::dieser};
std::atomic<bool> testfehler_ausgeloest{false};

// The error number when this write is the one the hook names, else 0; a negative number
// ends the process with half of the write done, as a kill in the middle of it would.
int testfehler_jetzt(int fd, const char* daten, size_t laenge, off_t pos) {
    // The acquire pairs with the release in satzdatei_testfehler_setzen: whoever sees the hook
    // armed also sees its number and thread.
    if (testfehler_schreibvorgaenge.load(std::memory_order_acquire) < 0) return 0;
    const bool dieser = std::this_thread::get_id() == testfehler_setzer.load();
    // With Testfehlerfaden::dieser only writes of the setting thread are counted, otherwise only
    // those of other threads.
    if (dieser != (testfehler_faden.load() == Testfehlerfaden::dieser)) return 0;
    // fetch_sub returns the old value: set to 2, two writes pass and the third sees 0 and fails.
    // The counter is then -1, so the hook fires once and is off.
    if (testfehler_schreibvorgaenge.fetch_sub(1) != 0) return 0;
    const int nummer = testfehler_nummer.load();
    testfehler_ausgeloest = true;
    if (nummer < 0) {
        if (laenge > 1) (void)!::pwrite(fd, daten, laenge / 2, pos);
        ::raise(SIGKILL);
    }
    return nummer;
}
}  // namespace

void satzdatei_testfehler_setzen(int64_t schreibvorgaenge_davor, int fehlernummer, Testfehlerfaden faden) {
    // The hook is switched off before its settings change and armed again last, so no write meets
    // half-changed settings. A negative count just leaves it off.
    testfehler_schreibvorgaenge = -1;
    if (schreibvorgaenge_davor < 0) return;
    testfehler_nummer = fehlernummer;
    testfehler_setzer = std::this_thread::get_id();
    testfehler_faden = faden;
    testfehler_ausgeloest = false;
    testfehler_schreibvorgaenge.store(schreibvorgaenge_davor, std::memory_order_release);
}

bool satzdatei_testfehler_ausgeloest() { return testfehler_ausgeloest; }

void Satzdatei::schreiben_bytes(int64_t position, const char* z, size_t laenge) {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (position < 0) throw Laufzeitfehler(63);
    const off_t pos = static_cast<off_t>(position);
    // The hook is asked once per call, so a block from schreiben_mehrere counts as one write,
    // however many records it holds.
    if (const int testfehler = testfehler_jetzt(fd_, z, laenge, pos)) throw Laufzeitfehler(testfehler);
    size_t geschrieben = 0;
    // pwrite may take only part of the data, hence the loop. An error in the middle leaves the
    // part already written in the file; nothing is rolled back.
    while (geschrieben < laenge) {
        ssize_t r = ::pwrite(fd_, z + geschrieben, laenge - geschrieben, pos + static_cast<off_t>(geschrieben));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        }
        geschrieben += static_cast<size_t>(r);
    }
}

void Satzdatei::schreiben(int64_t nr, const Satz& satz) {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (nr < 1) throw Laufzeitfehler(63);
    // A record of another length would run into its neighbour or leave old bytes behind, so it is
    // refused with error 59. A number beyond the end is allowed: the file grows, and the gap reads
    // as zeros.
    if (satz.laenge() != satzlaenge_) throw Laufzeitfehler(59);
    schreiben_bytes((nr - 1) * satzlaenge_, satz.daten().constData(), static_cast<size_t>(satzlaenge_));
}

void Satzdatei::schreiben_mehrere(int64_t erster, const QByteArray& saetze) {
    if (erster < 1) throw Laufzeitfehler(63);
    if (saetze.size() % satzlaenge_ != 0) throw Laufzeitfehler(59);
    schreiben_bytes((erster - 1) * satzlaenge_, saetze.constData(), static_cast<size_t>(saetze.size()));
}

void Satzdatei::kuerzen(int64_t saetze) {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (saetze < 0) throw Laufzeitfehler(63);
    // ftruncate also lengthens: a count above the present one adds zero bytes instead of failing.
    if (::ftruncate(fd_, static_cast<off_t>(saetze) * satzlaenge_) != 0)
        throw Laufzeitfehler(fehlernummer_aus_errno(errno));
}

int64_t Satzdatei::laenge_bytes() const {
    if (fd_ < 0) throw Laufzeitfehler(52);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    return static_cast<int64_t>(st.st_size);
}

int64_t Satzdatei::anhaengen(const Satz& satz) {
    // Counting and writing must happen under one lock, or two programs could find the same count
    // and write the same record. The guard frees the whole file on return, which also drops a lock
    // the caller already held through this handle.
    const Sperrwache sperre = Sperrwache::sperren_warten(*this);
    // An incomplete record at the end is not counted and so gets overwritten: 250 bytes with
    // length 100 give number 3, written at bytes 200 to 299.
    const int64_t nr = anzahl() + 1;
    schreiben(nr, satz);
    return nr;
}

void Satzdatei::leeren() {
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (::ftruncate(fd_, 0) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
}

void Satzdatei::nur_fuer_besitzer() {
    if (fd_ < 0) throw Laufzeitfehler(52);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    // Only the owner's bits are kept: 0644 becomes 0600. The mode is changed only when group or
    // others have a bit set, so a file already closed to them needs no right to change it.
    if ((st.st_mode & 0077) != 0 && ::fchmod(fd_, st.st_mode & 0700) != 0)
        throw Laufzeitfehler(fehlernummer_aus_errno(errno));
}

void Satzdatei::sync() {
    // A closed file is passed over silently here, unlike in the other methods.
    if (fd_ >= 0 && ::fdatasync(fd_) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
}

void Satzdatei::sync_alle(const std::vector<Satzdatei*>& dateien) {
    if (dateien.size() <= 1) {
        for (Satzdatei* d : dateien) d->sync();
        return;
    }
    // The threads share a counter and each takes the next file, so a slow disk holds up only one
    // of them. An exception must not leave a helper thread, so errors are collected as a number
    // and thrown after the join.
    std::atomic<size_t> naechste{0};
    std::atomic<int> fehler{0};
    const auto arbeiten = [&] {
        for (size_t i; (i = naechste.fetch_add(1)) < dateien.size();) {
            const int fd = dateien[i]->fd_;
            if (fd >= 0 && ::fdatasync(fd) != 0) {
                int null = 0;
                // Only the first error replaces the 0; later ones are dropped, but the remaining
                // files are still synced.
                fehler.compare_exchange_strong(null, fehlernummer_aus_errno(errno));
            }
        }
    };
    std::vector<std::thread> helfer;
    // At most 16 threads work, the caller included: 3 files need 2 helpers, 40 files get 15.
    const size_t anzahl = std::min<size_t>(dateien.size(), 16) - 1;
    helfer.reserve(anzahl);
    for (size_t i = 0; i < anzahl; ++i) helfer.emplace_back(arbeiten);
    arbeiten();
    for (std::thread& t : helfer) t.join();
    if (fehler.load() != 0) throw Laufzeitfehler(fehler.load());
}

Satzdatei Satzdatei::duplikat() const {
    if (fd_ < 0) throw Laufzeitfehler(52);
    Satzdatei d;
    // The copy shares the open file with the original, and with it the locks: the two never block
    // each other, an unlock through one counts for both, and closing one keeps the locks while the
    // other is open.
    d.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (d.fd_ < 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    d.satzlaenge_ = satzlaenge_;
    d.pfad_ = pfad_;
    return d;
}

std::pair<uint64_t, uint64_t> Satzdatei::kennung() const {
    struct stat st {};
    if (fd_ < 0) throw Laufzeitfehler(52);
    if (::fstat(fd_, &st) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    // Device and inode name the file itself, so two handles on the same file agree even when their
    // paths differ.
    return {uint64_t(st.st_dev), uint64_t(st.st_ino)};
}

void Satzdatei::ordner_sync(const QString& ordner) {
    const int fd = ::open(ordner.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    // Syncing a file does not secure its name in the folder; a new or renamed file needs this too
    // to outlast a power failure.
    const int r = ::fsync(fd);
    // Saved before close, which may set errno anew.
    const int fehler = errno;
    ::close(fd);
    if (r != 0) throw Laufzeitfehler(fehlernummer_aus_errno(fehler));
}

// Sets or frees a lock without waiting. A refusal throws error 70 or returns false, as werfen
// says; failures other than a conflicting lock are reported the same way.
bool Satzdatei::sperre(short art, int64_t start, int64_t laenge, bool werfen) {
    if (fd_ < 0) throw Laufzeitfehler(52);
    struct flock fl {};
    fl.l_type = art;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(laenge);
    // Linux demands a zero l_pid for the F_OFD commands. These locks belong to the opened file,
    // not the process, so two separate openings block each other even within one program.
    fl.l_pid = 0;
    if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) return true;
    if (werfen) throw Laufzeitfehler(70);
    return false;
}

// Start 0 and length 0 mean the whole file, including whatever is appended later.
void Satzdatei::sperren() { sperre(F_WRLCK, 0, 0, true); }
void Satzdatei::entsperren() { sperre(F_UNLCK, 0, 0, false); }

void Satzdatei::satz_sperren(int64_t erster, int64_t letzter) {
    if (erster < 1 || letzter < erster) throw Laufzeitfehler(63);
    // Records 3 to 5 with length 100 lock 300 bytes from byte 200. The range may lie beyond the
    // end, so a record can be locked before it is written.
    sperre(F_WRLCK, (erster - 1) * satzlaenge_, (letzter - erster + 1) * satzlaenge_, true);
}

void Satzdatei::satz_entsperren(int64_t erster, int64_t letzter) {
    if (erster < 1 || letzter < erster) return;
    sperre(F_UNLCK, (erster - 1) * satzlaenge_, (letzter - erster + 1) * satzlaenge_, false);
}

namespace {
int Satzdatei_Wartezeit = 2000;

template <typename F>
void mit_warten(F versuch, int wartezeit_ms) {
    // A negative time stands for the program-wide setting, read anew at each call.
    if (wartezeit_ms < 0) wartezeit_ms = Satzdatei_Wartezeit;
    QElapsedTimer uhr;
    uhr.start();
    int pause_us = 200;
    // The first attempt comes at once and the time is checked only after a failed one, so a wait
    // of 0 still tries once.
    while (!versuch()) {
        if (uhr.elapsed() >= wartezeit_ms) throw Laufzeitfehler(70);
        QThread::usleep(static_cast<unsigned long>(pause_us));
        // The pauses double from 200 to 400, 800, 1600, 3200 and 6400 microseconds and then stay
        // there: quick for short locks, sparing for long ones.
        if (pause_us < 5000) pause_us *= 2;
    }
}
}  // namespace

int satzdatei_wartezeit() { return Satzdatei_Wartezeit; }
void satzdatei_wartezeit_setzen(int millisekunden) { Satzdatei_Wartezeit = millisekunden < 0 ? 0 : millisekunden; }

void Satzdatei::sperren_warten(int wartezeit_ms) {
    mit_warten([&] { return sperre(F_WRLCK, 0, 0, false); }, wartezeit_ms);
}

void Satzdatei::lesesperre_warten(int wartezeit_ms) {
    // A read lock admits other readers and keeps writers out. It is the only kind a file from
    // oeffnen_lesend can get, since a write lock needs a writable handle.
    mit_warten([&] { return sperre(F_RDLCK, 0, 0, false); }, wartezeit_ms);
}

void Satzdatei::satz_sperren_warten(int64_t erster, int64_t letzter, int wartezeit_ms) {
    // Checked before the waiting starts, so a wrong range fails at once with 63 and not after the
    // time limit with 70.
    if (erster < 1 || letzter < erster) throw Laufzeitfehler(63);
    mit_warten([&] { return sperre(F_WRLCK, (erster - 1) * satzlaenge_, (letzter - erster + 1) * satzlaenge_, false); },
               wartezeit_ms);
}

// --- Sperrwache ---------------------------------------------------------------------------

Sperrwache Sperrwache::sperren(Satzdatei& datei) {
    // The lock is taken before the guard exists: if it throws, there is nothing to free. The 0 in
    // place of the first record marks a lock on the whole file, as record numbers start at 1.
    datei.sperren();
    return Sperrwache(datei, 0, 0);
}

Sperrwache Sperrwache::sperren_warten(Satzdatei& datei, int wartezeit_ms) {
    datei.sperren_warten(wartezeit_ms);
    return Sperrwache(datei, 0, 0);
}

Sperrwache Sperrwache::lesesperre_warten(Satzdatei& datei, int wartezeit_ms) {
    datei.lesesperre_warten(wartezeit_ms);
    return Sperrwache(datei, 0, 0);
}

Sperrwache Sperrwache::saetze_sperren(Satzdatei& datei, int64_t erster, int64_t letzter) {
    datei.satz_sperren(erster, letzter);
    return Sperrwache(datei, erster, letzter);
}

Sperrwache Sperrwache::saetze_sperren_warten(Satzdatei& datei, int64_t erster, int64_t letzter, int wartezeit_ms) {
    datei.satz_sperren_warten(erster, letzter, wartezeit_ms);
    return Sperrwache(datei, erster, letzter);
}

// Takes no lock itself: the caller must already hold the one on the whole file, which the guard
// frees from now on.
Sperrwache Sperrwache::uebernehmen(Satzdatei& datei) { return Sperrwache(datei, 0, 0); }

// The source is left without a file, so the lock is freed once, by the new guard.
Sperrwache::Sperrwache(Sperrwache&& andere) noexcept
    : datei_(std::exchange(andere.datei_, nullptr)), erster_(andere.erster_), letzter_(andere.letzter_) {}

Sperrwache& Sperrwache::operator=(Sperrwache&& andere) noexcept {
    if (this != &andere) {
        // The lock held so far is freed before the other is taken over. The guard keeps only a
        // pointer, so the Satzdatei must outlive it and stay in its place.
        freigeben();
        datei_ = std::exchange(andere.datei_, nullptr);
        erster_ = andere.erster_;
        letzter_ = andere.letzter_;
    }
    return *this;
}

void Sperrwache::freigeben() noexcept {
    // The pointer is cleared first, so a second call does nothing.
    Satzdatei* d = std::exchange(datei_, nullptr);
    if (d == nullptr || !d->offen()) return;
    try {
        if (erster_ == 0)
            d->entsperren();
        else
            d->satz_entsperren(erster_, letzter_);
    } catch (...) {
        // An unlock fails only on a closed handle, and closing a handle drops its locks.
    }
}
