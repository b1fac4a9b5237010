#pragma once
// The flush in the background of what the presses of the booking window wrote, after their
// log entries reached the disk. One thread per process, its jobs in order; the jobs of
// presses in quick succession are flushed together when they pause (or the log is half
// full), so that the flushes of the files do not crowd the flushes of the log. Then the log
// is emptied, unless a later press wrote an entry meanwhile: entries stay in it only while
// their files wait for the flush.
//
// Lock order (never taken the other way round): the journal's file lock, then the
// flusher's mutex (held through a Sicherer::Zugriff, or inside the flusher), then the lock of
// the marker file FBUCHEN.LAU. The thread itself takes only the mutex and, with it, the
// marker's lock; it flushes the files with the mutex released.
#include "platform/satzdatei.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// Where the log of this process stands.
struct Protokollstand {
    bool aktiv = false;     // entries of this process are in the log, from its start on
    bool gestoert = false;  // a flush in the background failed: the log is worked in first
    uint64_t zyklus = 0;
    uint64_t nummer = 0;  // of the last entry
    int64_t ende = 0;     // where the next entry goes
};

class Sicherer {
public:
    // One press's files to flush, with a handle of the log to empty after them.
    struct Auftrag {
        std::vector<Satzdatei> dateien;
        Satzdatei marke;
        QString ordner;  // flushed too when a press made a file in it
        uint64_t zyklus = 0, nummer = 0;
    };

    // The one way to the log's state: holds the flusher's mutex while it lives.
    class Zugriff {
    public:
        Protokollstand& stand() { return s_.stand_; }
        // Until every job is done and the log emptied when it held only those jobs' entries
        // (the mutex is let go meanwhile).
        void warten() { s_.warten(l_); }
        // Lets the mutex go for a while (a repair that takes the marker's lock itself).
        void freigeben() { l_.unlock(); }
        void wieder() { l_.lock(); }

    private:
        friend class Sicherer;
        explicit Zugriff(Sicherer& s) : s_(s), l_(s.m_) {}
        Sicherer& s_;
        std::unique_lock<std::mutex> l_;
    };
    Zugriff zugriff() { return Zugriff(*this); }

    void auftrag(Auftrag a);
    void warten();
    // For tests: the flush waits (the log keeps the presses' entries) until released, or
    // until something waits for it.
    void anhalten(bool ja);
    // The text of an unexpected error that ended a flush in the background (not a failed
    // write: the log then stays and the next press or opener works it in), given once.
    QString stoerung_abholen();

private:
    static constexpr size_t SAMMELDATEIEN = 64;
    std::mutex m_;
    std::condition_variable cv_;
    Protokollstand stand_;
    std::deque<Auftrag> schlange_;
    std::set<std::pair<uint64_t, uint64_t>> wartend_;  // the files the waiting jobs hold
    bool beschaeftigt_ = false;
    int eilig_ = 0;
    bool angehalten_ = false;  // for tests
    QString stoerung_;
    std::thread faden_;

    void warten(std::unique_lock<std::mutex>& l);
    void arbeiten();
    bool dateien_sichern(std::vector<Auftrag>& auftraege);
    void protokoll_leeren(Auftrag& a);
};

// The flusher of this process; a child made by fork gets its own (the parent's thread is
// not in it).
Sicherer& sicherer();
