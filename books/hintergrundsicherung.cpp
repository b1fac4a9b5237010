#include "books/hintergrundsicherung.h"

#include "books/buchungsprotokoll.h"
#include "platform/laufzeit.h"

#include <QSet>

#include <chrono>
#include <cstring>
#include <exception>
#include <unistd.h>

void Sicherer::auftrag(Auftrag a) {
    std::lock_guard<std::mutex> l(m_);
    if (!faden_.joinable()) faden_ = std::thread([this] { arbeiten(); });
    // A file that an earlier job still waiting holds is flushed with that one: the jobs of
    // a long run of presses hold one handle per file.
    std::vector<Satzdatei> neu;
    for (Satzdatei& d : a.dateien) {
        std::pair<uint64_t, uint64_t> kennung;
        try {
            kennung = d.kennung();
        } catch (const Laufzeitfehler&) {
            neu.push_back(std::move(d));  // flushed on its own
            continue;
        }
        if (wartend_.insert(kennung).second) neu.push_back(std::move(d));
    }
    a.dateien = std::move(neu);
    // Only the newest job's handle of the log is used to empty it.
    if (!schlange_.empty()) schlange_.back().marke.schliessen();
    schlange_.push_back(std::move(a));
    cv_.notify_all();
}

void Sicherer::warten() {
    std::unique_lock<std::mutex> l(m_);
    warten(l);
}

void Sicherer::warten(std::unique_lock<std::mutex>& l) {
    ++eilig_;
    cv_.notify_all();
    cv_.wait(l, [&] { return schlange_.empty() && !beschaeftigt_; });
    --eilig_;
}

void Sicherer::anhalten(bool ja) {
    std::lock_guard<std::mutex> l(m_);
    angehalten_ = ja;
    cv_.notify_all();
}

QString Sicherer::stoerung_abholen() {
    std::lock_guard<std::mutex> l(m_);
    return std::exchange(stoerung_, QString());
}

namespace {
QString ausnahme_text(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Laufzeitfehler& f) {
        return f.text.isEmpty() ? fehlertext(f.nummer) : f.text;
    } catch (const std::exception& f) {
        return QString::fromLocal8Bit(f.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}
}  // namespace

// Each file once, one after the other: threads of its own would cost the presses more
// than they save here. Called without the mutex. False when a flush failed.
bool Sicherer::dateien_sichern(std::vector<Auftrag>& auftraege) {
    try {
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
        return true;
    } catch (const Laufzeitfehler&) {
        // The entries stay in the log; the next press or opener works them in and reports
        // what fails then.
    } catch (...) {
        const QString text = ausnahme_text(std::current_exception());
        std::lock_guard<std::mutex> l(m_);
        stoerung_ = text;
    }
    return false;
}

// With the mutex held: no later entry, so the log is emptied, unless another program took
// it over meanwhile.
void Sicherer::protokoll_leeren(Auftrag& a) {
    try {
        a.marke.sperren_warten();
        char kopf[PROTOKOLL_KOPF];
        if (a.marke.lesen_bytes(0, kopf, PROTOKOLL_KOPF) == PROTOKOLL_KOPF &&
            std::memcmp(kopf, PROTOKOLL_KENNUNG, 8) == 0 && zahl64(kopf + 8) == int64_t(a.zyklus)) {
            if (protokoll_uebernommen(a.marke, stand_.ende, a.zyklus)) {
                // Another program began to work the log in and did not end: it stays for the
                // next one that takes the journal, this program too.
                a.marke.entsperren();
                stand_.gestoert = true;
                return;
            }
            std::memset(kopf, 0, PROTOKOLL_KOPF);
            a.marke.schreiben_bytes(0, kopf, PROTOKOLL_KOPF);
            a.marke.sync();
        }
        a.marke.entsperren();
        stand_.aktiv = false;
        stand_.ende = 0;
        return;
    } catch (const Laufzeitfehler&) {
        // As a failed flush: worked in later.
    } catch (...) {
        stoerung_ = ausnahme_text(std::current_exception());
    }
    try {
        a.marke.entsperren();
    } catch (...) {
        // The handle goes with the job; its lock with it.
    }
    stand_.gestoert = true;
}

void Sicherer::arbeiten() {
    static constexpr auto SAMMELZEIT = std::chrono::milliseconds(30);
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
        cv_.wait(l, [&] { return !schlange_.empty() && (!angehalten_ || eilig_ > 0); });
        // Presses in quick succession: their files are flushed once they pause (or the log
        // is half full, or the jobs hold many files).
        for (size_t n = 0; n != schlange_.size() && eilig_ == 0 && stand_.ende <= PROTOKOLL_GROESSE / 2 &&
                           wartend_.size() < SAMMELDATEIEN;) {
            n = schlange_.size();
            cv_.wait_for(l, SAMMELZEIT, [&] { return eilig_ > 0 || schlange_.size() != n; });
        }
        std::vector<Auftrag> auftraege;
        for (; !schlange_.empty(); schlange_.pop_front()) auftraege.push_back(std::move(schlange_.front()));
        wartend_.clear();
        beschaeftigt_ = true;
        l.unlock();
        const bool ok = dateien_sichern(auftraege);
        Auftrag& a = auftraege.back();
        l.lock();
        if (!ok)
            stand_.gestoert = true;
        else if (stand_.aktiv && !stand_.gestoert && stand_.zyklus == a.zyklus && stand_.nummer == a.nummer)
            protokoll_leeren(a);
        l.unlock();
        auftraege.clear();  // closes the handles without the mutex
        l.lock();
        beschaeftigt_ = false;
        cv_.notify_all();
    }
}

Sicherer& sicherer() {
    static Sicherer* s = nullptr;
    static pid_t pid = 0;
    if (s == nullptr || pid != ::getpid()) {
        s = new Sicherer;  // lives as long as the process
        pid = ::getpid();
    }
    return *s;
}
