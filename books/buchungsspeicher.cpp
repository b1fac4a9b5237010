#include "books/buchungsspeicher.h"

#include "books/salden.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// The marker FBUCHEN.LAU: empty while no posting is under way. Else a header (the tag,
// the journal's record count before the posting) and one entry per account file written
// since (its name and its record count before).
constexpr int MARKE_KOPF = 32;
constexpr int MARKE_EINTRAG = 24;
constexpr int MARKE_NAME = 16;
const char MARKE_KENNUNG[8] = {'Z', 'E', 'L', 'V', 'O', 'L', 'A', 'U'};

// The same file is the log of the presses of the booking window. Each entry: a header (the
// tag, the number of the log's cycle, the entry's number in it, the length of what follows
// and a check sum over header and content) and the writes of the press (file name, byte
// position, bytes). The entries of a cycle follow each other from the start of the file;
// the cycle ends when the header at the start is emptied. The file is kept at a fixed
// length written once, so that flushing an entry moves data only.
const char PROTOKOLL_KENNUNG[8] = {'Z', 'E', 'L', 'V', 'O', 'P', 'R', 'O'};
constexpr int PROTOKOLL_KOPF = 40;
constexpr int64_t PROTOKOLL_GROESSE = 1024 * 1024;

// How many account files a bulk run keeps open at most: half of what the process may
// open, at most 4096 (a chart has at most 3310 accounts).
size_t offene_kontenblaetter() {
    static const size_t n = [] {
        struct rlimit r {};
        if (::getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return size_t(512);
        return std::clamp<size_t>(size_t(r.rlim_cur) / 2, 16, 4096);
    }();
    return n;
}

void zahl64_setzen(char* z, int64_t wert) {
    const auto u = static_cast<uint64_t>(wert);
    for (int i = 0; i < 8; ++i) z[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}
int64_t zahl64(const char* z) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(z[i]);
    return static_cast<int64_t>(u);
}

uint64_t pruefsumme(const char* z, size_t n, uint64_t h = 14695981039346656037ull) {
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(z[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Where the log of this process stands; guarded by the flusher's mutex.
struct Protokollstand {
    bool aktiv = false;      // entries of this process are in the log, from its start on
    bool gestoert = false;   // a flush in the background failed: the log is worked in first
    uint64_t zyklus = 0;
    uint64_t nummer = 0;     // of the last entry
    int64_t ende = 0;        // where the next entry goes
};

// Flushes in the background what presses wrote after their log entries reached the disk.
// One thread per process, its jobs in order; the jobs of presses in quick succession are
// flushed together when they pause (or the log is half full), so that the flushes of the
// files do not crowd the flushes of the log. Then the log is emptied, unless a later press
// wrote an entry meanwhile: entries stay in it only while their files wait for the flush.
class Sicherer {
public:
    struct Auftrag {
        std::vector<Satzdatei> dateien;
        Satzdatei marke;
        QString ordner;  // flushed too when a press made a file in it
        uint64_t zyklus = 0, nummer = 0;
    };
    std::mutex m;
    Protokollstand stand;

    void auftrag(Auftrag a) {
        std::lock_guard<std::mutex> l(m);
        if (!faden.joinable()) faden = std::thread([this] { arbeiten(); });
        // A file that an earlier job still waiting holds is flushed with that one: the
        // jobs of a long run of presses hold one handle per file.
        std::vector<Satzdatei> neu;
        for (Satzdatei& d : a.dateien) {
            std::pair<uint64_t, uint64_t> kennung;
            try {
                kennung = d.kennung();
            } catch (const Laufzeitfehler&) {
                neu.push_back(std::move(d));  // flushed on its own
                continue;
            }
            if (wartend.insert(kennung).second) neu.push_back(std::move(d));
        }
        a.dateien = std::move(neu);
        // Only the newest job's handle of the log is used to empty it.
        if (!schlange.empty()) schlange.back().marke.schliessen();
        schlange.push_back(std::move(a));
        cv.notify_all();
    }
    // Until every job is done, the log emptied when it held only those jobs' entries.
    void warten() {
        std::unique_lock<std::mutex> l(m);
        warten(l);
    }
    void anhalten(bool ja) {
        std::lock_guard<std::mutex> l(m);
        angehalten = ja;
        cv.notify_all();
    }
    // The same with the mutex held by the caller.
    void warten(std::unique_lock<std::mutex>& l) {
        ++eilig;
        cv.notify_all();
        cv.wait(l, [&] { return schlange.empty() && !beschaeftigt; });
        --eilig;
    }

private:
    static constexpr auto SAMMELZEIT = std::chrono::milliseconds(30);
    static constexpr size_t SAMMELDATEIEN = 64;
    std::condition_variable cv;
    std::deque<Auftrag> schlange;
    std::set<std::pair<uint64_t, uint64_t>> wartend;  // the files the waiting jobs hold
    bool beschaeftigt = false;
    int eilig = 0;
    bool angehalten = false;  // for tests
    std::thread faden;

    void arbeiten() {
        std::unique_lock<std::mutex> l(m);
        for (;;) {
            cv.wait(l, [&] { return !schlange.empty() && (!angehalten || eilig > 0); });
            // Presses in quick succession: their files are flushed once they pause (or the
            // log is half full, or the jobs hold many files).
            for (size_t n = 0; n != schlange.size() && eilig == 0 && stand.ende <= PROTOKOLL_GROESSE / 2 &&
                               wartend.size() < SAMMELDATEIEN;) {
                n = schlange.size();
                cv.wait_for(l, SAMMELZEIT, [&] { return eilig > 0 || schlange.size() != n; });
            }
            std::vector<Auftrag> auftraege;
            for (; !schlange.empty(); schlange.pop_front()) auftraege.push_back(std::move(schlange.front()));
            wartend.clear();
            beschaeftigt = true;
            l.unlock();
            bool ok = true;
            try {
                // Each file once, one after the other: threads of its own would cost the
                // presses more than they save here.
                QSet<QString> gesichert, ordner;
                for (Auftrag& a : auftraege) {
                    for (Satzdatei& d : a.dateien)
                        if (!gesichert.contains(d.pfad())) {
                            d.sync();
                            gesichert.insert(d.pfad());
                        }
                    if (!a.ordner.isEmpty()) ordner.insert(a.ordner);
                }
                for (const QString& o : std::as_const(ordner)) Satzdatei::ordner_sync(o);
            } catch (const Laufzeitfehler&) {
                // The entries stay in the log; the next press or opener works them in and
                // reports what fails then.
                ok = false;
            }
            Auftrag& a = auftraege.back();
            l.lock();
            if (!ok) {
                stand.gestoert = true;
            } else if (stand.aktiv && !stand.gestoert && stand.zyklus == a.zyklus && stand.nummer == a.nummer) {
                // No later entry: the log is emptied, unless another program took it over.
                try {
                    a.marke.sperren_warten();
                    char kopf[PROTOKOLL_KOPF];
                    if (a.marke.lesen_bytes(0, kopf, PROTOKOLL_KOPF) == PROTOKOLL_KOPF &&
                        std::memcmp(kopf, PROTOKOLL_KENNUNG, 8) == 0 && zahl64(kopf + 8) == int64_t(a.zyklus)) {
                        std::memset(kopf, 0, PROTOKOLL_KOPF);
                        a.marke.schreiben_bytes(0, kopf, PROTOKOLL_KOPF);
                        a.marke.sync();
                    }
                    a.marke.entsperren();
                    stand.aktiv = false;
                    stand.ende = 0;
                } catch (const Laufzeitfehler&) {
                    // As above: worked in later.
                    a.marke.entsperren();
                    stand.gestoert = true;
                }
            }
            auftraege.clear();
            beschaeftigt = false;
            cv.notify_all();
        }
    }
};

// One per process; a child made by fork gets its own (the parent's thread is not in it).
Sicherer& sicherer() {
    static Sicherer* s = nullptr;
    static pid_t pid = 0;
    if (s == nullptr || pid != ::getpid()) {
        s = new Sicherer;  // lives as long as the process
        pid = ::getpid();
    }
    return *s;
}

struct Kontenblatt {
    Satzdatei datei;
    int64_t anzahl = 0;       // whole records
    int64_t vorher = 0;       // whole records when it was opened
    uint64_t benutzt = 0;     // for the choice of the file to close
    bool geschrieben = false;  // to be flushed at the end of the span
};

struct Speicher {
    // Resolved once per year folder.
    QString ordner;
    bool ordner_geprueft = false;
    QString journal_pfad, salden_pfad, marke_pfad;
    QHash<QString, QString> kontenblatt_pfade;

    // The span under way.
    int tiefe = 0;             // explicit spans (presses) open
    bool lauf = false;         // a bulk run
    bool offen = false;        // journal locked, marker written
    Satzdatei journal;
    int64_t journal_anzahl = 0;
    bool journal_geschrieben = false;
    Satzdatei marke;
    int64_t marke_laenge = 0;
    QHash<QString, int64_t> registriert;  // account file name -> record count before
    std::unordered_map<QString, Kontenblatt> kontenblaetter;  // nodes stay where they are
    uint64_t uhr = 0;
    QSet<QString> noch_zu_sichern;
    // A press keeps its writes until its end: then they go into the log, which is flushed,
    // and into the files, which are flushed in the background.
    struct Vorgemerkt {
        Satzdatei* datei;
        QByteArray name;  // the file's name in the year folder, for the log
        int64_t position;
        QByteArray bytes;
        bool kontenblatt;  // an account file
    };
    std::vector<Vorgemerkt> vorgemerkt;
    std::map<int, QByteArray> salden_neu, salden_alt;  // balance records: as they will be, as they were
    std::vector<int> salden_gesperrt;                 // their record locks, held to the end of the press
    int64_t journal_vorher = 0;
    bool angelegt = false;  // the press made an account file
    bool fehler_kontenblatt = false;
    bool druck_salden = false;  // the press changed balances  // written account files closed before the end of the run
    // Balances: single postings lock and write records of file 5; a bulk run keeps the
    // whole file in memory under its whole-file lock.
    bool salden_geladen = false;
    bool salden_ohne_datei = false;
    QByteArray salden;
    int64_t salden_laenge = 0;  // the file's length when it was read
    int64_t salden_ende = 0;    // the end of the last record changed
    bool salden_geschrieben = false;
};

Speicher& speicher() {
    static Speicher s;
    return s;
}

void ordner_pruefen(Speicher& s) {
    const QString ordner = jahresordner();
    if (ordner == s.ordner && s.ordner_geprueft) return;
    buchungsspeicher_schliessen();
    s.ordner = ordner;
    s.kontenblatt_pfade.clear();
    s.journal_pfad = datei_finden(ordner + QStringLiteral("FJOURNAL.KON"));
    s.salden_pfad = datei_finden(ordner + QStringLiteral("FSALDEN.DAT"));
    s.marke_pfad = datei_finden(ordner + QStringLiteral("FBUCHEN.LAU"));
    s.ordner_geprueft = true;
}

// --- account files ----------------------------------------------------------------------

QString kontenblatt_pfad_gespeichert(Speicher& s, const QString& name, const QString& konto) {
    auto it = s.kontenblatt_pfade.constFind(name);
    if (it != s.kontenblatt_pfade.constEnd()) return *it;
    const QString pfad = kontenblatt_pfad(aktuelles_jahr(), konto);
    s.kontenblatt_pfade.insert(name, pfad);
    return pfad;
}

void kontenblatt_freigeben(Kontenblatt& k) {
    if (k.datei.offen()) k.datei.entsperren();
    k.datei.schliessen();
}

// The account file, open and locked as a whole; made when it is missing (without a
// header, as posting always did).
Kontenblatt& kontenblatt(Speicher& s, const QString& name, const QString& konto) {
    auto it = s.kontenblaetter.find(name);
    if (it != s.kontenblaetter.end()) {
        it->second.benutzt = ++s.uhr;
        return it->second;
    }
    if (s.lauf && s.kontenblaetter.size() >= offene_kontenblaetter()) {
        // The file used longest ago is closed; a written one is flushed at the end of the run.
        auto alt = s.kontenblaetter.end();
        for (auto i = s.kontenblaetter.begin(); i != s.kontenblaetter.end(); ++i)
            if (alt == s.kontenblaetter.end() || i->second.benutzt < alt->second.benutzt) alt = i;
        if (alt->second.geschrieben) s.noch_zu_sichern.insert(alt->second.datei.pfad());
        kontenblatt_freigeben(alt->second);
        s.kontenblaetter.erase(alt);
    }
    Kontenblatt k;
    QString pfad = kontenblatt_pfad_gespeichert(s, name, konto);
    try {
        k.datei.oeffnen(pfad, KONTENBLATTSATZ_LAENGE, false);
    } catch (const Laufzeitfehler& f) {
        if (f.nummer != 53) throw;
        // Gone since its path was found, or never there: looked up again, made when missing.
        pfad = kontenblatt_pfad(aktuelles_jahr(), konto);
        s.kontenblatt_pfade.insert(name, pfad);
        k.datei.oeffnen(pfad, KONTENBLATTSATZ_LAENGE, true);
        s.angelegt = true;
    }
    k.datei.sperren_warten();
    try {
        k.anzahl = k.datei.anzahl();
        k.vorher = k.anzahl;
    } catch (...) {
        kontenblatt_freigeben(k);
        throw;
    }
    k.benutzt = ++s.uhr;
    return s.kontenblaetter.insert_or_assign(name, std::move(k)).first->second;
}

// --- the marker -------------------------------------------------------------------------

void marke_oeffnen(Speicher& s) {
    if (!s.marke.offen()) s.marke.oeffnen(s.marke_pfad, 1, true);
}

// Adds the account file to the marker; true when it was not named yet (the caller flushes
// the marker before the file is written).
bool marke_eintragen(Speicher& s, const QString& name, int64_t anzahl) {
    if (s.registriert.contains(name)) return false;
    char e[MARKE_EINTRAG];
    std::memset(e, ' ', MARKE_NAME);
    const QByteArray n = text_nach_ansi(name.left(MARKE_NAME));
    std::memcpy(e, n.constData(), size_t(n.size()));
    zahl64_setzen(e + MARKE_NAME, anzahl);
    s.marke.schreiben_bytes(s.marke_laenge, e, MARKE_EINTRAG);
    s.marke_laenge += MARKE_EINTRAG;
    s.registriert.insert(name, anzahl);
    return true;
}

// A bulk run names every account file of the chart at once, with one flush of the marker.
void kontenplan_eintragen(Speicher& s) {
    QByteArray eintraege;
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString name = kontenblatt_name(k.Nummer);
            if (s.registriert.contains(name)) continue;
            struct stat st {};
            const QByteArray pfad = kontenblatt_pfad_gespeichert(s, name, k.Nummer).toLocal8Bit();
            const int64_t anzahl = ::stat(pfad.constData(), &st) == 0 ? int64_t(st.st_size) / KONTENBLATTSATZ_LAENGE : 0;
            char e[MARKE_EINTRAG];
            std::memset(e, ' ', MARKE_NAME);
            const QByteArray n = text_nach_ansi(name.left(MARKE_NAME));
            std::memcpy(e, n.constData(), size_t(n.size()));
            zahl64_setzen(e + MARKE_NAME, anzahl);
            eintraege.append(e, MARKE_EINTRAG);
            s.registriert.insert(name, anzahl);
        }
    s.marke.schreiben_bytes(s.marke_laenge, eintraege.constData(), size_t(eintraege.size()));
    s.marke_laenge += eintraege.size();
}

void marke_leeren(Speicher& s) {
    marke_oeffnen(s);
    s.marke.kuerzen(0);
    s.marke_laenge = 0;
    s.registriert.clear();
}

// --- the repair of an interrupted posting --------------------------------------------------

struct Markeninhalt {
    int64_t journal_anzahl = 0;
    QHash<QString, int64_t> kontenblaetter;
    QStringList reihenfolge;
};

bool marke_lesen(Satzdatei& marke, Markeninhalt& m) {
    const int64_t laenge = marke.laenge_bytes();
    if (laenge < MARKE_KOPF) return false;
    QByteArray b;
    marke.lesen_mehrere(1, laenge, b);
    if (std::memcmp(b.constData(), MARKE_KENNUNG, 8) != 0) return false;
    m.journal_anzahl = zahl64(b.constData() + 8);
    for (int64_t p = MARKE_KOPF; p + MARKE_EINTRAG <= b.size(); p += MARKE_EINTRAG) {
        const QString name = rechts_trimmen(ansi_nach_text(b.constData() + p, MARKE_NAME));
        if (!m.kontenblaetter.contains(name)) m.reihenfolge << name;
        m.kontenblaetter.insert(name, zahl64(b.constData() + p + MARKE_NAME));
    }
    return m.journal_anzahl >= 0;
}

// The account-file record of a journal record's side as posting writes it: the fields
// the journal holds must be those of the record.
bool kontenblattsatz_passt(const char* j, const char* k, bool soll) {
    if (std::memcmp(k + 13, j + 16, 9 + 5) != 0) return false;       // Beleg, Datum
    if (std::memcmp(k + 27, j + (soll ? 35 : 30), 5) != 0) return false;  // Gegenkonto
    if (std::memcmp(k + (soll ? 32 : 40), j + 40, 8) != 0) return false;  // the amount
    if (std::memcmp(k + 48, j + 48, 120 + 2) != 0) return false;     // texts, Splittkennung
    return std::memcmp(k + 182, j + 194, 40 + 64) == 0;             // split accounts and amounts
}

QString buchung_beschreiben(const char* j) {
    return rechts_trimmen(ansi_nach_text(j + 16, 9)) + QStringLiteral(" vom ") + ansi_nach_text(j + 25, 5) +
           QStringLiteral(" (") + rechts_trimmen(ansi_nach_text(j + 30, 5)) + QLatin1Char('/') +
           rechts_trimmen(ansi_nach_text(j + 35, 5)) + QLatin1Char(')');
}

// Repairs after a marker left behind; the journal is locked by this program and the span
// holds no account file. Returns what was repaired, for the message.
QString unterbrechung_reparieren(Speicher& s) {
    Markeninhalt m;
    if (!marke_lesen(s.marke, m)) {
        // A marker torn while it was written: nothing was written after it.
        marke_leeren(s);
        return {};
    }
    QStringList bericht;
    // Every file the marker names, locked: their record counts.
    QHash<QString, int64_t> erwartet = m.kontenblaetter;
    const int64_t journal_saetze = s.journal.anzahl();
    const bool journal_rest = s.journal.laenge_bytes() % JOURNALSATZ_LAENGE != 0;
    int64_t behalten = 0;
    QStringList zurueckgenommen;
    if (journal_saetze > m.journal_anzahl) {
        QByteArray saetze;
        s.journal.lesen_mehrere(m.journal_anzahl + 1, journal_saetze - m.journal_anzahl, saetze);
        const int64_t n = saetze.size() / JOURNALSATZ_LAENGE;
        bool vollstaendig = true;
        for (int64_t i = 0; i < n; ++i) {
            const char* j = saetze.constData() + i * JOURNALSATZ_LAENGE;
            if (vollstaendig) {
                const QString sk = kontenblatt_name(ansi_nach_text(j + 30, 5));
                const QString hk = kontenblatt_name(ansi_nach_text(j + 35, 5));
                const double snr = satzzahl(j), hnr = satzzahl(j + 8);
                vollstaendig = erwartet.contains(sk) && erwartet.contains(hk);
                if (vollstaendig) {
                    const int64_t s_soll = erwartet[sk] + 1;
                    const int64_t s_haben = (sk == hk ? s_soll : erwartet[hk]) + 1;
                    vollstaendig = snr == double(s_soll) && hnr == double(s_haben);
                    for (int seite = 0; vollstaendig && seite < 2; ++seite) {
                        const QString& name = seite == 0 ? sk : hk;
                        Satzdatei& d = kontenblatt(s, name, ansi_nach_text(j + (seite == 0 ? 30 : 35), 5)).datei;
                        Satz k(KONTENBLATTSATZ_LAENGE);
                        vollstaendig = d.lesen(seite == 0 ? s_soll : s_haben, k) &&
                                       kontenblattsatz_passt(j, k.daten().constData(), seite == 0);
                    }
                    if (vollstaendig) {
                        erwartet[sk] = s_soll;
                        erwartet[hk] = s_haben;
                        ++behalten;
                    }
                }
            }
            if (!vollstaendig) zurueckgenommen << buchung_beschreiben(j);
        }
    }
    if (journal_saetze > m.journal_anzahl + behalten || journal_rest) {
        s.journal.kuerzen(m.journal_anzahl + behalten);
        s.journal.sync();
    }
    if (!zurueckgenommen.isEmpty()) {
        bericht << QStringLiteral("Nicht vollständig geschrieben und zurückgenommen: ") +
                       QString::number(zurueckgenommen.size()) + QStringLiteral(" Buchung(en): ") +
                       zurueckgenommen.mid(0, 5).join(QStringLiteral(", ")) +
                       (zurueckgenommen.size() > 5 ? QStringLiteral(", ...") : QString());
    }
    // The account files end with the last kept booking.
    QStringList gekuerzt;
    for (const QString& name : std::as_const(m.reihenfolge)) {
        const int64_t soll = erwartet.value(name);
        Kontenblatt& k = kontenblatt(s, name, name.mid(1, name.size() - 5));
        if (k.datei.laenge_bytes() != soll * KONTENBLATTSATZ_LAENGE && k.datei.laenge_bytes() > soll * KONTENBLATTSATZ_LAENGE) {
            k.datei.kuerzen(soll);
            k.datei.sync();
            gekuerzt << name;
        }
    }
    if (!gekuerzt.isEmpty())
        bericht << QStringLiteral("Gekürzt auf die Buchungen des Journals: ") + gekuerzt.join(QStringLiteral(", "));
    for (auto& [name, k] : s.kontenblaetter) kontenblatt_freigeben(k);
    s.kontenblaetter.clear();
    // The balances may lack the interrupted bookings: summed again from the account files.
    if (QFileInfo::exists(s.salden_pfad)) {
        if (!salden_aufbauen()) throw Laufzeitfehler(70);
        bericht << QStringLiteral("Die Salden (FSALDEN.DAT) wurden aus den Kontodateien neu aufgebaut.");
    }
    marke_leeren(s);
    return bericht.join(QLatin1Char('\r'));
}

void reparatur_melden(const QString& bericht) {
    if (bericht.isEmpty()) return;
    meldung_zeigen(QStringLiteral("Das letzte Buchen in diesem Jahr wurde unterbrochen (Programmabbruch oder "
                                  "Stromausfall). Die Bücher wurden repariert:\r") +
                       bericht,
                   MB_INFORMATION, QStringLiteral("Buchen"));
}

// --- the log of the presses ----------------------------------------------------------------

// What the header at the start of the marker file says.
enum class Markenart { leer, lauf, protokoll };

Markenart markenart(const Satzdatei& marke, char* kopf = nullptr) {
    char k[PROTOKOLL_KOPF] = {};
    const size_t n = marke.lesen_bytes(0, k, PROTOKOLL_KOPF);
    if (kopf) std::memcpy(kopf, k, PROTOKOLL_KOPF);
    if (n >= 8 && std::memcmp(k, MARKE_KENNUNG, 8) == 0) return Markenart::lauf;
    if (n == PROTOKOLL_KOPF && std::memcmp(k, PROTOKOLL_KENNUNG, 8) == 0) return Markenart::protokoll;
    return Markenart::leer;
}

void protokollkopf_leeren(Satzdatei& marke, int64_t position) {
    const char null[PROTOKOLL_KOPF] = {};
    marke.schreiben_bytes(position, null, PROTOKOLL_KOPF);
    marke.sync();
}

// One write of a press as the log holds it.
struct Protokollschreiben {
    QString name;
    int64_t position = 0;
    QByteArray bytes;
};

// Each entry begins with the journal's record count before its press and the check sum of
// the journal's last record then: the books the log belongs to. A log left over from books
// that were replaced since (a year made anew, a backup put back) is not worked in.
constexpr int PROTOKOLL_ANKER = 16;

struct Protokollinhalt {
    int64_t journal_anzahl = 0;   // of the cycle's first entry
    uint64_t journal_summe = 0;
    std::vector<std::vector<Protokollschreiben>> eintraege;
};

uint64_t journalsatz_summe(const Satzdatei& journal, int64_t nr) {
    if (nr < 1) return 0;
    char satz[JOURNALSATZ_LAENGE];
    if (journal.lesen_bytes((nr - 1) * JOURNALSATZ_LAENGE, satz, JOURNALSATZ_LAENGE) != JOURNALSATZ_LAENGE) return 1;
    return pruefsumme(satz, JOURNALSATZ_LAENGE);
}

// The entries of the log's cycle whose check sums hold, in order, each with its writes; a
// torn entry (a press that was never acknowledged) and what follows it are left out.
Protokollinhalt protokoll_lesen(const Satzdatei& marke) {
    Protokollinhalt ergebnis;
    auto& eintraege = ergebnis.eintraege;
    QByteArray inhalt(qsizetype(marke.laenge_bytes()), '\0');
    inhalt.resize(qsizetype(marke.lesen_bytes(0, inhalt.data(), size_t(inhalt.size()))));
    const char* z = inhalt.constData();
    const int64_t laenge = inhalt.size();
    int64_t p = 0;
    uint64_t zyklus = 0, nummer = 0;
    while (p + PROTOKOLL_KOPF <= laenge && std::memcmp(z + p, PROTOKOLL_KENNUNG, 8) == 0) {
        const auto e_zyklus = uint64_t(zahl64(z + p + 8));
        const auto e_nummer = uint64_t(zahl64(z + p + 16));
        const int64_t n = zahl64(z + p + 24);
        if (p > 0 && (e_zyklus != zyklus || e_nummer != nummer + 1)) break;
        if (n < 0 || n > laenge - p - PROTOKOLL_KOPF) break;
        const uint64_t summe = pruefsumme(z + p + PROTOKOLL_KOPF, size_t(n), pruefsumme(z + p, 32));
        if (uint64_t(zahl64(z + p + 32)) != summe) break;
        if (n < PROTOKOLL_ANKER) break;
        std::vector<Protokollschreiben> eintrag;
        const char* e = z + p + PROTOKOLL_KOPF;
        if (p == 0) {
            ergebnis.journal_anzahl = zahl64(e);
            ergebnis.journal_summe = uint64_t(zahl64(e + 8));
        }
        int64_t q = PROTOKOLL_ANKER;
        bool ganz = true;
        while (q < n) {
            const int name_laenge = static_cast<unsigned char>(e[q]);
            if (q + 1 + name_laenge + 12 > n) { ganz = false; break; }
            Protokollschreiben w;
            w.name = ansi_nach_text(e + q + 1, name_laenge);
            w.position = zahl64(e + q + 1 + name_laenge);
            int32_t bytes = 0;
            std::memcpy(&bytes, e + q + 1 + name_laenge + 8, 4);
            q += 1 + name_laenge + 12;
            if (bytes < 0 || q + bytes > n || w.position < 0 || w.name.isEmpty() || w.name.contains(QLatin1Char('/'))) {
                ganz = false;
                break;
            }
            w.bytes = QByteArray(e + q, bytes);
            q += bytes;
            eintrag.push_back(std::move(w));
        }
        if (!ganz) break;
        eintraege.push_back(std::move(eintrag));
        zyklus = e_zyklus;
        nummer = e_nummer;
        p += PROTOKOLL_KOPF + n;
    }
    return ergebnis;
}

// True when the log belongs to the journal as it is: the journal holds the records it had
// before the log's first press, and where that press's first record goes stands nothing
// yet, a part of it, or the record itself (zero bytes count as nothing: a file lengthened
// just before a power loss).
bool protokoll_gehoert_zum_journal(const Protokollinhalt& p, const Satzdatei& journal, const QString& name) {
    if (p.eintraege.empty()) return true;
    if (journal.anzahl() < p.journal_anzahl || journalsatz_summe(journal, p.journal_anzahl) != p.journal_summe) return false;
    for (const Protokollschreiben& w : p.eintraege.front()) {
        if (w.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        QByteArray jetzt(w.bytes.size(), '\0');
        jetzt.resize(qsizetype(journal.lesen_bytes(w.position, jetzt.data(), size_t(jetzt.size()))));
        return std::all_of(jetzt.cbegin(), jetzt.cend(), [](char c) { return c == '\0'; }) || w.bytes.startsWith(jetzt);
    }
    return true;
}

// Works the log into the files: every write it holds that the files lack is made, the files
// are flushed and the log emptied; after a change the balances are summed again. The journal
// is locked by this program. Returns what was repaired (empty when the files already held
// everything, as after a program that ended before its flush in the background).
QString protokoll_nachholen(Speicher& s) {
    s.marke.sperren_warten();
    QStringList bericht;
    try {
        std::map<QString, Satzdatei> dateien;
        QStringList vollendet;
        bool geaendert = false;
        Protokollinhalt protokoll = protokoll_lesen(s.marke);
        const QString journal = QFileInfo(s.journal_pfad).fileName();
        if (!protokoll_gehoert_zum_journal(protokoll, s.journal, journal))
            protokoll.eintraege.clear();  // the books it belongs to are gone
        for (const std::vector<Protokollschreiben>& eintrag : protokoll.eintraege) {
            bool eintrag_geaendert = false;
            for (const Protokollschreiben& w : eintrag) {
                auto it = dateien.find(w.name);
                if (it == dateien.end()) {
                    it = dateien.emplace(w.name, Satzdatei()).first;
                    it->second.oeffnen(datei_finden(s.ordner + w.name), 1, true);
                }
                QByteArray jetzt(w.bytes.size(), '\0');
                jetzt.resize(qsizetype(it->second.lesen_bytes(w.position, jetzt.data(), size_t(jetzt.size()))));
                if (jetzt == w.bytes) continue;
                it->second.schreiben_bytes(w.position, w.bytes.constData(), size_t(w.bytes.size()));
                eintrag_geaendert = true;
            }
            if (!eintrag_geaendert) continue;
            // The bookings of a press that was completed here.
            geaendert = true;
            for (const Protokollschreiben& w : eintrag)
                if (w.name.compare(journal, Qt::CaseInsensitive) == 0)
                    for (qsizetype i = 0; i + JOURNALSATZ_LAENGE <= w.bytes.size(); i += JOURNALSATZ_LAENGE)
                        vollendet << buchung_beschreiben(w.bytes.constData() + i);
        }
        std::vector<Satzdatei*> sichern;
        for (auto& [name, d] : dateien) sichern.push_back(&d);
        Satzdatei::sync_alle(sichern);
        if (!dateien.empty()) Satzdatei::ordner_sync(s.ordner);
        dateien.clear();
        if (!vollendet.isEmpty())
            bericht << QStringLiteral("Zu Ende geschrieben: ") + QString::number(vollendet.size()) +
                           QStringLiteral(" Buchung(en): ") + vollendet.mid(0, 5).join(QStringLiteral(", ")) +
                           (vollendet.size() > 5 ? QStringLiteral(", ...") : QString());
        // A balance record may have changed since; the account files are the truth.
        if (geaendert && QFileInfo::exists(s.salden_pfad)) {
            buecherdatei_schliessen(5);
            if (!salden_aufbauen()) throw Laufzeitfehler(70);
            bericht << QStringLiteral("Die Salden (FSALDEN.DAT) wurden aus den Kontodateien neu aufgebaut.");
        }
        protokollkopf_leeren(s.marke, 0);
    } catch (...) {
        s.marke.entsperren();
        throw;
    }
    s.marke.entsperren();
    Sicherer& w = sicherer();
    std::lock_guard<std::mutex> l(w.m);
    w.stand = Protokollstand();
    return bericht.join(QLatin1Char('\r'));
}

// Repairs what the marker file names: an interrupted bulk run or the log of presses.
QString marke_reparieren(Speicher& s) {
    switch (markenart(s.marke)) {
        case Markenart::lauf: return unterbrechung_reparieren(s);
        case Markenart::protokoll: return protokoll_nachholen(s);
        case Markenart::leer: break;
    }
    // What a bulk run began to write and never finished (shorter than its header).
    if (s.marke.laenge_bytes() > 0 && s.marke.laenge_bytes() < MARKE_KOPF) marke_leeren(s);
    return {};
}

// Writes the entry into the log and flushes it: after the current cycle's entries when they
// are this process's and it has room, else at the start of an empty log (waiting for the
// flush in the background, or working in what another program left). Returns its position.
int64_t protokoll_schreiben(Speicher& s, const QByteArray& inhalt) {
    Sicherer& w = sicherer();
    std::unique_lock<std::mutex> l(w.m);
    for (int versuch = 0;; ++versuch) {
        s.marke.sperren_warten();
        char kopf[PROTOKOLL_KOPF];
        const Markenart art = markenart(s.marke, kopf);
        const int64_t laenge = s.marke.laenge_bytes();
        const int64_t groesse = PROTOKOLL_KOPF + inhalt.size();
        const bool unser = art == Markenart::protokoll && w.stand.aktiv && !w.stand.gestoert &&
                           zahl64(kopf + 8) == int64_t(w.stand.zyklus);
        int64_t position = -1;
        if (unser && w.stand.ende + groesse <= std::max(laenge, PROTOKOLL_GROESSE)) {
            position = w.stand.ende;
            ++w.stand.nummer;
        } else if (art == Markenart::leer) {
            position = 0;
            w.stand.zyklus = QRandomGenerator::global()->generate64() | 1;
            w.stand.nummer = 1;
        }
        if (position >= 0) {
            try {
                // The file gets its full length once (written, so that later flushes move data only).
                const int64_t noetig = std::max(position + groesse, PROTOKOLL_GROESSE);
                if (laenge < noetig) {
                    const QByteArray null(qsizetype(noetig - laenge), '\0');
                    s.marke.schreiben_bytes(laenge, null.constData(), size_t(null.size()));
                }
                QByteArray eintrag(PROTOKOLL_KOPF, '\0');
                std::memcpy(eintrag.data(), PROTOKOLL_KENNUNG, 8);
                zahl64_setzen(eintrag.data() + 8, int64_t(w.stand.zyklus));
                zahl64_setzen(eintrag.data() + 16, int64_t(w.stand.nummer));
                zahl64_setzen(eintrag.data() + 24, inhalt.size());
                zahl64_setzen(eintrag.data() + 32,
                              int64_t(pruefsumme(inhalt.constData(), size_t(inhalt.size()), pruefsumme(eintrag.constData(), 32))));
                eintrag += inhalt;
                s.marke.schreiben_bytes(position, eintrag.constData(), size_t(eintrag.size()));
                s.marke.sync();
            } catch (...) {
                // Not acknowledged: an entry that may stand complete in the file is taken out.
                --w.stand.nummer;
                try {
                    const char null[PROTOKOLL_KOPF] = {};
                    s.marke.schreiben_bytes(position, null, PROTOKOLL_KOPF);
                } catch (const Laufzeitfehler&) {
                    w.stand.gestoert = true;  // worked in (and reported) before the next press
                }
                s.marke.entsperren();
                throw;
            }
            w.stand.aktiv = true;
            w.stand.ende = position + groesse;
            s.marke.entsperren();
            return position;
        }
        s.marke.entsperren();
        if (versuch > 2) throw Laufzeitfehler(75);
        if (versuch > 0) {
            // This process's own entries that could not be flushed, or another program's.
            l.unlock();
            const QString bericht = marke_reparieren(s);
            reparatur_melden(bericht);
            l.lock();
        } else {
            w.warten(l);
        }
    }
}


// --- the span ---------------------------------------------------------------------------

// Locks the journal and repairs what a killed program left. A bulk run then writes its
// marker (the journal's record count and that of every account file of the chart) and
// flushes it before its first write.
void abschnitt_oeffnen(Speicher& s) {
    if (s.offen) return;
    Sicherer& w = sicherer();
    // A bulk run starts from flushed books and an empty log.
    if (s.lauf) w.warten();
    s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
    try {
        s.journal.sperren_warten();
        marke_oeffnen(s);
        char kopf[PROTOKOLL_KOPF];
        bool unser = false;
        if (markenart(s.marke, kopf) == Markenart::protokoll && !s.lauf) {
            // This process's entries whose flush is still under way stay.
            std::lock_guard<std::mutex> l(w.m);
            unser = w.stand.aktiv && !w.stand.gestoert && zahl64(kopf + 8) == int64_t(w.stand.zyklus);
        }
        const QString bericht = unser ? QString() : marke_reparieren(s);
        s.journal_anzahl = s.journal.anzahl();
        s.journal_vorher = s.journal_anzahl;
        if (s.lauf) {
            s.marke.kuerzen(0);
            char k[MARKE_KOPF] = {};
            std::memcpy(k, MARKE_KENNUNG, 8);
            zahl64_setzen(k + 8, s.journal_anzahl);
            s.marke.schreiben_bytes(0, k, MARKE_KOPF);
            s.marke_laenge = MARKE_KOPF;
            kontenplan_eintragen(s);
            s.marke.sync();
        }
        s.offen = true;
        s.journal_geschrieben = false;
        s.angelegt = false;
        reparatur_melden(bericht);
    } catch (...) {
        s.journal.entsperren();
        s.journal.schliessen();
        s.marke.schliessen();
        throw;
    }
}

// Balances of a bulk run: the whole file in memory under its whole-file lock.
void salden_laden(Speicher& s) {
    if (s.salden_geladen) return;
    Satzdatei& d = buecherdatei(5);
    if (!d.offen()) {
        if (!QFileInfo::exists(s.salden_pfad)) {
            s.salden_ohne_datei = true;
            s.salden_geladen = true;
            return;
        }
        d.oeffnen(s.salden_pfad, SALDOSATZ_LAENGE);
    }
    d.sperren_warten();
    try {
        s.salden_laenge = d.laenge_bytes();
        d.lesen_mehrere(1, KONTENZELLEN, s.salden);
        s.salden.resize(SALDENDATEI_LAENGE, '\0');
    } catch (...) {
        d.entsperren();
        throw;
    }
    s.salden_ende = s.salden_laenge;
    s.salden_ohne_datei = false;
    s.salden_geladen = true;
}

void saldo_addieren(char* z, double betrag, int seite) {
    Saldosatz = SaldoSatz::aus_satz(Satz(QByteArray(z, SALDOSATZ_LAENGE)));
    if (seite == 1)
        Saldosatz.SummeSoll = cent_runden(Saldosatz.SummeSoll + betrag);
    else
        Saldosatz.SummeHaben = cent_runden(Saldosatz.SummeHaben + betrag);
    saldo_ausgleichen();
    std::memcpy(z, Saldosatz.satz().daten().constData(), SALDOSATZ_LAENGE);
}

// Takes the entry at the position out of the log again (its press was taken back).
void protokoll_zuruecknehmen(Speicher& s, int64_t position) {
    Sicherer& w = sicherer();
    std::lock_guard<std::mutex> l(w.m);
    s.marke.sperren_warten();
    try {
        protokollkopf_leeren(s.marke, position);
    } catch (...) {
        s.marke.entsperren();
        throw;
    }
    s.marke.entsperren();
    if (position == 0) {
        w.stand.aktiv = false;
        w.stand.ende = 0;
    } else {
        w.stand.ende = position;
        --w.stand.nummer;
    }
}

// The end of a press: its writes into the log, flushed (the press is then safe), then into
// the files, whose flush and the emptying of the log follow in the background. A failed
// write of a file takes the press back.
void druck_abschliessen(Speicher& s) {
    if (s.vorgemerkt.empty()) return;
    Satzdatei* salden = s.salden_neu.empty() ? nullptr : &buecherdatei(5);
    for (const auto& [zelle, bytes] : s.salden_neu)
        s.vorgemerkt.push_back({salden, QByteArrayLiteral("FSALDEN.DAT"), int64_t(zelle - 1) * SALDOSATZ_LAENGE, bytes, false});
    QByteArray inhalt(PROTOKOLL_ANKER, '\0');
    zahl64_setzen(inhalt.data(), s.journal_vorher);
    zahl64_setzen(inhalt.data() + 8, int64_t(journalsatz_summe(s.journal, s.journal_vorher)));
    for (const Speicher::Vorgemerkt& v : s.vorgemerkt) {
        inhalt += char(v.name.size());
        inhalt += v.name;
        char zahlen[12];
        zahl64_setzen(zahlen, v.position);
        const auto n = int32_t(v.bytes.size());
        std::memcpy(zahlen + 8, &n, 4);
        inhalt.append(zahlen, 12);
        inhalt += v.bytes;
    }
    const int64_t position = protokoll_schreiben(s, inhalt);
    uint64_t zyklus = 0, nummer = 0;
    {
        Sicherer& w = sicherer();
        std::lock_guard<std::mutex> l(w.m);
        zyklus = w.stand.zyklus;
        nummer = w.stand.nummer;
    }
    try {
        for (const Speicher::Vorgemerkt& v : s.vorgemerkt) {
            s.fehler_kontenblatt = v.kontenblatt;
            v.datei->schreiben_bytes(v.position, v.bytes.constData(), size_t(v.bytes.size()));
        }
        s.fehler_kontenblatt = false;
    } catch (const Laufzeitfehler&) {
        try {
            if (s.journal.laenge_bytes() > s.journal_vorher * JOURNALSATZ_LAENGE) s.journal.kuerzen(s.journal_vorher);
            for (auto& [name, k] : s.kontenblaetter)
                if (k.datei.laenge_bytes() > k.vorher * KONTENBLATTSATZ_LAENGE) k.datei.kuerzen(k.vorher);
            for (const auto& [zelle, bytes] : s.salden_alt)
                salden->schreiben_bytes(int64_t(zelle - 1) * SALDOSATZ_LAENGE, bytes.constData(), size_t(bytes.size()));
            protokoll_zuruecknehmen(s, position);
        } catch (const Laufzeitfehler&) {
            // The entry stays in the log: the next press or opener completes the press and
            // says so.
            Sicherer& w = sicherer();
            std::lock_guard<std::mutex> l(w.m);
            w.stand.gestoert = true;
        }
        throw;
    }
    s.druck_salden = salden != nullptr;
    Sicherer::Auftrag a;
    try {
        a.dateien.push_back(s.journal.duplikat());
        for (auto& [name, k] : s.kontenblaetter)
            if (k.anzahl > k.vorher) a.dateien.push_back(k.datei.duplikat());
        if (salden) a.dateien.push_back(salden->duplikat());
        a.marke = s.marke.duplikat();
    } catch (const Laufzeitfehler&) {
        // No handle for the background (the process is out of file handles): the press is
        // safe in the log, which the next press or opener works in.
        Sicherer& w = sicherer();
        std::lock_guard<std::mutex> l(w.m);
        w.stand.gestoert = true;
        return;
    }
    if (s.angelegt) a.ordner = s.ordner;
    a.zyklus = zyklus;
    a.nummer = nummer;
    sicherer().auftrag(std::move(a));
}

// Ends the span: a bulk run flushes what it wrote and empties the marker, a press writes
// through the log. Then every lock is let go. Throws when a write or flush failed: the
// press is then taken back, a bulk run's marker stays for the repair.
void abschnitt_schliessen(Speicher& s, bool schreiben) {
    std::exception_ptr fehler;
    if (schreiben && s.lauf && (s.offen || !s.noch_zu_sichern.isEmpty())) {
        try {
            if (s.salden_geladen && !s.salden_ohne_datei && s.salden_geschrieben) {
                const int64_t ende = std::max(s.salden_laenge, s.salden_ende);
                buecherdatei(5).schreiben_bytes(0, s.salden.constData(), size_t(std::min<int64_t>(ende, SALDENDATEI_LAENGE)));
            }
            // Everything written, flushed together; then the marker is emptied.
            std::vector<Satzdatei> geschlossene;
            geschlossene.reserve(size_t(s.noch_zu_sichern.size()));
            for (const QString& pfad : std::as_const(s.noch_zu_sichern)) {
                geschlossene.emplace_back();
                geschlossene.back().oeffnen(pfad, KONTENBLATTSATZ_LAENGE, false);
            }
            std::vector<Satzdatei*> sichern;
            if (s.journal_geschrieben) sichern.push_back(&s.journal);
            for (auto& [name, k] : s.kontenblaetter)
                if (k.geschrieben) sichern.push_back(&k.datei);
            for (Satzdatei& d : geschlossene) sichern.push_back(&d);
            if (s.salden_geschrieben && buecherdatei(5).offen()) sichern.push_back(&buecherdatei(5));
            Satzdatei::sync_alle(sichern);
            if (s.angelegt) Satzdatei::ordner_sync(s.ordner);
            if (s.offen) marke_leeren(s);
        } catch (...) {
            fehler = std::current_exception();
        }
    } else if (schreiben && s.offen) {
        try {
            druck_abschliessen(s);
        } catch (...) {
            fehler = std::current_exception();
        }
    }
    for (auto& [name, k] : s.kontenblaetter) kontenblatt_freigeben(k);
    s.kontenblaetter.clear();
    if (buecherdatei(5).offen()) {
        if (s.lauf && s.salden_geladen) buecherdatei(5).entsperren();
        for (const int z : s.salden_gesperrt) buecherdatei(5).satz_entsperren(z, z);
    }
    s.salden_gesperrt.clear();
    s.salden_neu.clear();
    s.salden_alt.clear();
    s.vorgemerkt.clear();
    s.salden_geladen = false;
    s.salden_ohne_datei = false;
    s.salden.clear();
    s.salden_geschrieben = false;
    if (s.journal.offen()) s.journal.entsperren();
    s.journal.schliessen();
    s.marke.schliessen();
    s.offen = false;
    s.journal_geschrieben = false;
    s.angelegt = false;
    s.registriert.clear();
    s.noch_zu_sichern.clear();
    if (fehler) std::rethrow_exception(fehler);
}

void fehler_melden(const Laufzeitfehler& f) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text,
                    MB_KRITISCH, QStringLiteral("Buchen: Fehler !") + zahl_text(f.nummer));
}

// What one booking of a bulk run wrote, to take it back after a failed write.
struct Rueckweg {
    int64_t journal_vorher = -1;
    struct Blatt {
        QString name;
        int64_t vorher;
    };
    std::vector<Blatt> blaetter;
    struct Saldo {
        int satz;
        QByteArray vorher;
    };
    std::vector<Saldo> salden;
};

void zuruecknehmen(Speicher& s, const Rueckweg& r) {
    for (auto it = r.salden.rbegin(); it != r.salden.rend(); ++it)
        std::memcpy(s.salden.data() + (it->satz - 1) * SALDOSATZ_LAENGE, it->vorher.constData(), SALDOSATZ_LAENGE);
    for (const auto& b : r.blaetter) {
        auto k = s.kontenblaetter.find(b.name);
        if (k == s.kontenblaetter.end()) continue;
        k->second.datei.kuerzen(b.vorher);
        k->second.anzahl = b.vorher;
    }
    if (r.journal_vorher >= 0) {
        s.journal.kuerzen(r.journal_vorher);
        s.journal_anzahl = r.journal_vorher;
    }
}

// Checks the marker of the year folder under the journal lock and repairs; nothing happens
// while another program posts (it repairs itself). What was repaired is shown once.
void marke_pruefen(Speicher& s) {
    if (!QFileInfo::exists(s.marke_pfad)) return;
    QString bericht;
    try {
        marke_oeffnen(s);
        // An empty log, or nothing at all: nothing to do.
        if (markenart(s.marke) == Markenart::leer &&
            (s.marke.laenge_bytes() == 0 || s.marke.laenge_bytes() >= MARKE_KOPF)) {
            s.marke.schliessen();
            return;
        }
        s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
        // Another program that posts now holds the journal and repairs itself.
        s.journal.sperren_warten(200);
        try {
            bericht = marke_reparieren(s);
        } catch (...) {
            for (auto& [name, k] : s.kontenblaetter) kontenblatt_freigeben(k);
            s.kontenblaetter.clear();
            s.journal.entsperren();
            throw;
        }
        s.journal.entsperren();
    } catch (const Laufzeitfehler& f) {
        if (f.nummer != 70) fehler_melden(f);
    }
    s.journal.schliessen();
    s.marke.schliessen();
    reparatur_melden(bericht);
}

}  // namespace

bool buchungslauf_aktiv() { return speicher().lauf; }

void buchungsprotokoll_anhalten(bool anhalten) { sicherer().anhalten(anhalten); }

bool buchungsabschnitt_offen() { return speicher().tiefe > 0 && !speicher().lauf; }

bool buchungslauf_spaeter_sichern(const QString& pfad) {
    Speicher& s = speicher();
    if (!s.lauf) return false;
    s.noch_zu_sichern.insert(pfad);
    return true;
}

void buchung_speichern(Buchungssaetze& b, int32_t& soll_nr, int32_t& haben_nr) {
    Speicher& s = speicher();
    const bool eigener_abschnitt = s.tiefe == 0 && !s.lauf;
    s.fehler_kontenblatt = false;
    Rueckweg rueckweg;
    try {
        ordner_pruefen(s);
        abschnitt_oeffnen(s);
        // Everything is locked and counted before the first write.
        s.fehler_kontenblatt = true;
        const QString sn = kontenblatt_name(b.soll_konto), hn = kontenblatt_name(b.haben_konto);
        Kontenblatt* soll = &kontenblatt(s, sn, b.soll_konto);
        Kontenblatt* haben = &kontenblatt(s, hn, b.haben_konto);
        s.fehler_kontenblatt = false;
        const int64_t s_nr = soll->anzahl + 1;
        const int64_t h_nr = (soll == haben ? s_nr : haben->anzahl) + 1;
        if (h_nr > std::numeric_limits<int32_t>::max() || s_nr > std::numeric_limits<int32_t>::max())
            throw Laufzeitfehler(6);
        std::vector<int> zellen;
        if (b.betrag != 0) {
            for (const int z : {b.soll_saldo, b.haben_saldo})
                if (z > 0 && std::find(zellen.begin(), zellen.end(), z) == zellen.end()) zellen.push_back(z);
        }
        b.journal.setze_zahl(0, double(s_nr));
        b.journal.setze_zahl(8, double(h_nr));
        const std::pair<int, int> seiten[2] = {{b.soll_saldo, 1}, {b.haben_saldo, 2}};
        if (!s.lauf) {
            // A press: its balance records are locked and read once and stay locked to its
            // end (another program waits for them meanwhile, as for a write).
            Satzdatei* salden = nullptr;
            if (!zellen.empty() && QFileInfo::exists(s.salden_pfad)) {
                salden = &buecherdatei(5);
                if (!salden->offen()) salden->oeffnen(s.salden_pfad, SALDOSATZ_LAENGE);
                for (const int z : zellen) {
                    if (s.salden_neu.count(z)) continue;
                    salden->satz_sperren_warten(z, z);
                    s.salden_gesperrt.push_back(z);
                    Satz satz(SALDOSATZ_LAENGE);
                    salden->lesen(z, satz);
                    s.salden_alt[z] = satz.daten();
                    s.salden_neu[z] = satz.daten();
                }
            }
            // Everything is settled: the writes are kept for the end of the press.
            s.vorgemerkt.push_back({&s.journal, QByteArrayLiteral("FJOURNAL.KON"), s.journal_anzahl * JOURNALSATZ_LAENGE,
                                    b.journal.daten(), false});
            ++s.journal_anzahl;
            s.vorgemerkt.push_back({&soll->datei, text_nach_ansi(sn), (s_nr - 1) * KONTENBLATTSATZ_LAENGE, b.soll.daten(), true});
            soll->anzahl = s_nr;
            s.vorgemerkt.push_back({&haben->datei, text_nach_ansi(hn), (h_nr - 1) * KONTENBLATTSATZ_LAENGE, b.haben.daten(), true});
            haben->anzahl = h_nr;
            if (salden)
                for (const auto& [zelle, seite] : seiten)
                    if (zelle > 0) saldo_addieren(s.salden_neu[zelle].data(), b.betrag, seite);
        } else {
            if (!zellen.empty()) salden_laden(s);
            // The marker reaches the disk before any file it names is written, so that
            // even a power loss in the middle leaves what the repair needs.
            const bool soll_neu = marke_eintragen(s, sn, soll->anzahl);
            if (marke_eintragen(s, hn, haben->anzahl) || soll_neu) s.marke.sync();

            // The journal record first, with both record numbers.
            rueckweg.journal_vorher = s.journal_anzahl;
            s.journal_geschrieben = true;
            s.journal.schreiben(s.journal_anzahl + 1, b.journal);
            ++s.journal_anzahl;

            s.fehler_kontenblatt = true;
            rueckweg.blaetter.push_back({sn, soll->anzahl});
            soll->geschrieben = true;
            soll->datei.schreiben(s_nr, b.soll);
            soll->anzahl = s_nr;
            if (haben != soll) rueckweg.blaetter.push_back({hn, haben->anzahl});
            haben->geschrieben = true;
            haben->datei.schreiben(h_nr, b.haben);
            haben->anzahl = h_nr;
            s.fehler_kontenblatt = false;

            // The balances, in memory; a zero amount changes none.
            if (!zellen.empty() && !s.salden_ohne_datei)
                for (const auto& [zelle, seite] : seiten) {
                    if (zelle <= 0) continue;
                    char* z = s.salden.data() + (zelle - 1) * SALDOSATZ_LAENGE;
                    rueckweg.salden.push_back({zelle, QByteArray(z, SALDOSATZ_LAENGE)});
                    saldo_addieren(z, b.betrag, seite);
                    s.salden_ende = std::max<int64_t>(s.salden_ende, int64_t(zelle) * SALDOSATZ_LAENGE);
                    s.salden_geschrieben = true;
                }
        }
        soll_nr = int32_t(s_nr);
        haben_nr = int32_t(h_nr);
        if (eigener_abschnitt) abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        const bool kontenblatt_fehler = s.fehler_kontenblatt;
        bool zurueck = true;
        if (s.lauf) {
            try {
                zuruecknehmen(s, rueckweg);
            } catch (const Laufzeitfehler&) {
                // The marker stays: the next opener repairs.
                zurueck = false;
            }
        }
        if (eigener_abschnitt || !zurueck) {
            try {
                abschnitt_schliessen(s, zurueck && s.lauf);
            } catch (const Laufzeitfehler&) {
                // Reported below with the first error; the marker stays for the repair.
            }
        }
        throw Buchungsfehler{f.nummer, f.text, kontenblatt_fehler};
    }
}

void buchungsabschnitt_beginnen() { ++speicher().tiefe; }

bool buchungsabschnitt_beenden() {
    Speicher& s = speicher();
    if (s.tiefe > 0) --s.tiefe;
    if (s.tiefe > 0 || s.lauf) return true;
    s.druck_salden = false;
    try {
        abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
        return false;
    }
    // The trial-balance window shows the balances of the press once, at its end.
    if (s.druck_salden && Jahresstatus != 2 && (BS_Saldenliste == 1 || BS_Saldenliste == -1) &&
        Saldenliste_Fenster != nullptr) {
        int16_t klasse = Saldenklasse;
        saldenliste_fuellen(klasse, Saldenliste_Fenster);
    }
    s.druck_salden = false;
    return true;
}

void buchungslauf_beginnen() {
    Speicher& s = speicher();
    if (s.offen && !s.lauf) {
        try {
            abschnitt_schliessen(s, true);
        } catch (const Laufzeitfehler& f) {
            fehler_melden(f);
        }
    }
    s.lauf = true;
}

bool buchungslauf_beenden() {
    Speicher& s = speicher();
    bool ok = true;
    const bool salden = s.salden_geschrieben;
    try {
        abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
        ok = false;
    }
    s.lauf = false;
    // The trial-balance window shows the balances of the run once, at its end.
    if (salden && Jahresstatus != 2 && (BS_Saldenliste == 1 || BS_Saldenliste == -1) && Saldenliste_Fenster != nullptr) {
        int16_t klasse = Saldenklasse;
        saldenliste_fuellen(klasse, Saldenliste_Fenster);
    }
    return ok;
}

void buchungen_pruefen() {
    Speicher& s = speicher();
    // This program holds the books: the log was worked in when it took them.
    if (s.offen || s.journal.offen()) return;
    sicherer().warten();
    ordner_pruefen(s);
    marke_pruefen(s);
}

void buchungsmarke_verwerfen() {
    Speicher& s = speicher();
    if (s.offen) return;
    Sicherer& w = sicherer();
    w.warten();
    ordner_pruefen(s);
    if (!QFileInfo::exists(s.marke_pfad)) return;
    try {
        marke_oeffnen(s);
        marke_leeren(s);
        s.marke.sync();
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
    }
    s.marke.schliessen();
    std::lock_guard<std::mutex> l(w.m);
    w.stand = Protokollstand();
}

void buchungsspeicher_schliessen() {
    Speicher& s = speicher();
    if (s.offen) {
        try {
            abschnitt_schliessen(s, true);
        } catch (const Laufzeitfehler&) {
            // The marker stays: the next opener repairs.
        }
    }
    // The presses' flushes end; what could not be flushed in the background is worked in.
    Sicherer& w = sicherer();
    w.warten();
    bool gestoert = false;
    {
        std::lock_guard<std::mutex> l(w.m);
        gestoert = w.stand.gestoert;
    }
    if (gestoert && s.ordner_geprueft && !s.journal.offen()) marke_pruefen(s);
    s.ordner_geprueft = false;
    s.kontenblatt_pfade.clear();
}
