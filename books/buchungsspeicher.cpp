#include "books/buchungsspeicher.h"

#include "books/buchungsprotokoll.h"
#include "books/hintergrundsicherung.h"
#include "books/laufmarke.h"
#include "foundation/benachrichtigung.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <tuple>
#include <cstring>
#include <limits>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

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

struct Kontenblatt {
    Satzdatei datei;
    int64_t anzahl = 0;        // whole records
    int64_t vorher = 0;        // whole records when it was opened
    uint64_t benutzt = 0;      // for the choice of the file to close
    bool geschrieben = false;  // to be flushed at the end of the span
};

struct Speicher {
    // Resolved once per year folder.
    QString ordner;
    bool ordner_geprueft = false;
    QString journal_pfad, salden_pfad, marke_pfad;
    QHash<QString, QString> kontenblatt_pfade;

    // The span under way.
    int tiefe = 0;           // explicit spans (presses) open
    bool verworfen = false;  // a part of the open press failed or passed the balance limit: it writes nothing
    bool lauf = false;       // a bulk run
    bool offen = false;      // journal locked, marker written
    Satzdatei journal;
    int64_t journal_anzahl = 0;
    bool journal_geschrieben = false;
    Satzdatei marke;
    QByteArray marke_kopf;  // of the bulk run under way
    int64_t marke_laenge = 0;
    QHash<QString, int64_t> registriert;                      // account file name -> record count before
    std::unordered_map<QString, Kontenblatt> kontenblaetter;  // nodes stay where they are
    uint64_t uhr = 0;
    QSet<QString> noch_zu_sichern;
    // A press keeps its writes until its end: then they go into the log, which is flushed,
    // and into the files, which are flushed in the background.
    struct Vorgemerkt {
        Satzdatei* datei;
        QString name;  // the file's name in the year folder, for the log
        int64_t position;
        QByteArray bytes;
        bool kontenblatt;   // an account file
        QByteArray vorher;  // a record changed in place: its bytes before
    };
    std::vector<Vorgemerkt> vorgemerkt;
    std::map<int, QByteArray> salden_neu, salden_alt;  // balance records: as they will be, as they were
    std::vector<int> salden_gesperrt;                  // their record locks, held to the end of the press
    int64_t journal_vorher = 0;
    QStringList konten;         // the accounts whose files the press writes, for its log entry
    bool angelegt = false;      // the press made an account file
    bool druck_salden = false;  // the press changed balances  // written account files closed before the end of the run
    // Balances: single postings lock and write records of file 5; a bulk run keeps the
    // whole file in memory under its whole-file lock.
    bool salden_geladen = false;
    bool salden_ohne_datei = false;
    QByteArray salden;
    int64_t salden_laenge = 0;  // the file's length when it was read
    int64_t salden_ende = 0;    // the end of the last record changed
    bool salden_geschrieben = false;
    // The accounts whose balance the press or the run changed, by their balance record: what
    // its end announces.
    std::map<int, QString> salden_konten;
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

// A lock, read or write of an account file that failed (the booking window names it
// apart from the other failures of a posting).
struct Kontenblattzugriffsfehler : Laufzeitfehler {
    explicit Kontenblattzugriffsfehler(const Laufzeitfehler& f) : Laufzeitfehler(f) {}
};

// Runs the access to an account file; its failure becomes a Kontenblattzugriffsfehler.
template <class F>
decltype(auto) am_kontenblatt(F&& zugriff) {
    try {
        return zugriff();
    } catch (const Kontenblattzugriffsfehler&) {
        throw;
    } catch (const Laufzeitfehler& f) {
        throw Kontenblattzugriffsfehler(f);
    }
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
    // Kept locked for the span; on a failure released here, and the file closed with k.
    Sperrwache sperre = Sperrwache::sperren_warten(k.datei);
    k.anzahl = k.datei.anzahl();
    k.vorher = k.anzahl;
    sperre.ueberlassen();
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
    const QByteArray e = laufmarke_eintrag(s.marke_kopf, name, anzahl);
    s.marke.schreiben_bytes(s.marke_laenge, e.constData(), size_t(e.size()));
    s.marke_laenge += e.size();
    s.registriert.insert(name, anzahl);
    return true;
}

// A bulk run names every account file of the chart at once, with its header and one flush:
// the journal's record count and anchor, and every account file's record count.
void laufmarke_schreiben(Speicher& s) {
    s.marke_kopf = laufmarke_kopf(s.journal_anzahl, journalsatz_summe(s.journal, s.journal_anzahl));
    QByteArray eintraege;
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString name = kontenblatt_name(k.Nummer);
            if (s.registriert.contains(name) || !kontenblatt_name_ok(name)) continue;
            struct stat st {};
            const QByteArray pfad = kontenblatt_pfad_gespeichert(s, name, k.Nummer).toLocal8Bit();
            const int64_t anzahl =
                ::stat(pfad.constData(), &st) == 0 ? int64_t(st.st_size) / KONTENBLATTSATZ_LAENGE : 0;
            eintraege += laufmarke_eintrag(s.marke_kopf, name, anzahl);
            s.registriert.insert(name, anzahl);
        }
    // The header, then the entries: a kill between the two leaves a marker of no account
    // file, written before anything else of the run.
    s.marke.kuerzen(0);
    s.marke.schreiben_bytes(0, s.marke_kopf.constData(), size_t(s.marke_kopf.size()));
    s.marke.schreiben_bytes(s.marke_kopf.size(), eintraege.constData(), size_t(eintraege.size()));
    s.marke_laenge = s.marke_kopf.size() + eintraege.size();
    s.marke.sync();
}

void marke_leeren(Speicher& s) {
    marke_oeffnen(s);
    s.marke.kuerzen(0);
    s.marke_laenge = 0;
    s.registriert.clear();
}

void reparatur_melden(const QString& bericht) {
    if (bericht.isEmpty()) return;
    meldung_zeigen(QStringLiteral("Das letzte Buchen in diesem Jahr wurde unterbrochen (Programmabbruch oder "
                                  "Stromausfall). Die Bücher wurden repariert:\r") +
                       bericht,
                   MB_INFORMATION, QStringLiteral("Buchen"));
}

// Repairs what the marker file names: an interrupted bulk run or the log of presses. The
// journal is locked by this program. Throws Markenfehler for a marker file that is not
// acted on.
QString marke_reparieren(Speicher& s) {
    switch (markenart(s.marke)) {
    case Markenart::lauf: return laufmarke_reparieren(s.marke, s.journal, s.ordner, s.salden_pfad);
    case Markenart::protokoll: {
        const QString bericht = protokoll_nachholen(s.marke, s.journal, s.ordner, s.salden_pfad);
        sicherer().zugriff().stand() = Protokollstand();
        return bericht;
    }
    case Markenart::leer: break;
    }
    // What a bulk run began to write and never finished (shorter than its header).
    if (s.marke.laenge_bytes() > 0 && s.marke.laenge_bytes() < LAUFMARKE_KOPF) marke_leeren(s);
    return {};
}

// True when the log holds this process's entries whose flush is under way: this process
// writes on in it, and no other began to work it in.
bool protokoll_unser(const Satzdatei& marke, Markenart art, const char* kopf, const Protokollstand& stand) {
    return art == Markenart::protokoll && stand.aktiv && !stand.gestoert && zahl64(kopf + 8) == int64_t(stand.zyklus) &&
           !protokoll_uebernommen(marke, stand.ende, stand.zyklus);
}

// Writes the entry into the log and flushes it: after the current cycle's entries when they
// are this process's and it has room, else at the start of an empty log (waiting for the
// flush in the background, or working in what another program left). Returns its position.
int64_t protokoll_schreiben(Speicher& s, const QByteArray& inhalt) {
    Sicherer::Zugriff w = sicherer().zugriff();
    Protokollstand& stand = w.stand();
    for (int versuch = 0;; ++versuch) {
        Sperrwache sperre = Sperrwache::sperren_warten(s.marke);
        char kopf[PROTOKOLL_KOPF];
        const Markenart art = markenart(s.marke, kopf);
        const int64_t laenge = s.marke.laenge_bytes();
        const int64_t groesse = PROTOKOLL_KOPF + inhalt.size();
        const bool unser = protokoll_unser(s.marke, art, kopf, stand);
        int64_t position = -1;
        if (unser && stand.ende + groesse <= std::max(laenge, PROTOKOLL_GROESSE)) {
            position = stand.ende;
            ++stand.nummer;
        } else if (art == Markenart::leer) {
            position = 0;
            // A number no earlier cycle had: the entries of one that were left behind the new
            // cycle's end (the header alone is emptied) are not read as its own. Drawn from the
            // system, so that a process forked from this one draws another.
            stand.zyklus = QRandomGenerator::system()->generate64() | 1;
            stand.nummer = 1;
        }
        if (position >= 0) {
            try {
                // The file gets its full length once (written, so that later flushes move data only).
                const int64_t noetig = std::max(position + groesse, PROTOKOLL_GROESSE);
                if (laenge < noetig) {
                    const QByteArray null(qsizetype(noetig - laenge), '\0');
                    s.marke.schreiben_bytes(laenge, null.constData(), size_t(null.size()));
                }
                const QByteArray eintrag = protokolleintrag_kodieren(stand.zyklus, stand.nummer, inhalt);
                s.marke.schreiben_bytes(position, eintrag.constData(), size_t(eintrag.size()));
                s.marke.sync();
            } catch (...) {
                // Not acknowledged: an entry that may stand complete in the file is taken out.
                --stand.nummer;
                try {
                    const char null[PROTOKOLL_KOPF] = {};
                    s.marke.schreiben_bytes(position, null, PROTOKOLL_KOPF);
                } catch (const Laufzeitfehler&) {
                    stand.gestoert = true;  // worked in (and reported) before the next press
                }
                throw;
            }
            stand.aktiv = true;
            stand.ende = position + groesse;
            return position;
        }
        sperre.freigeben();
        if (versuch > 2) throw Laufzeitfehler(75);
        if (versuch > 0) {
            // This process's own entries that could not be flushed, or another program's.
            w.freigeben();
            QString bericht;
            try {
                bericht = marke_reparieren(s);
            } catch (...) {
                w.wieder();
                throw;
            }
            reparatur_melden(bericht);
            w.wieder();
        } else {
            w.warten();
        }
    }
}

void fehler_melden(const Laufzeitfehler& f) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text,
                    MB_KRITISCH, QStringLiteral("Buchen: Fehler !") + zahl_text(f.nummer));
}

// An unexpected error that ended a flush in the background is shown once, by the program's
// own thread (the log it left is worked in as after a failed flush).
void stoerung_melden() {
    const QString text = sicherer().stoerung_abholen();
    if (!text.isEmpty()) fehler_melden(Laufzeitfehler(51, text));
}

// --- the span ---------------------------------------------------------------------------

// Locks the journal and repairs what a killed program left. A bulk run then writes its
// marker (the journal's record count and that of every account file of the chart) and
// flushes it before its first write.
void abschnitt_oeffnen(Speicher& s) {
    if (s.offen) return;
    stoerung_melden();
    Sicherer& w = sicherer();
    // A bulk run starts from flushed books and an empty log.
    if (s.lauf) w.warten();
    s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
    try {
        // The journal stays locked until the span is closed.
        Sperrwache sperre = Sperrwache::sperren_warten(s.journal);
        marke_oeffnen(s);
        char kopf[PROTOKOLL_KOPF];
        bool unser = false;
        const Markenart art = markenart(s.marke, kopf);
        if (art == Markenart::protokoll && !s.lauf) {
            // This process's entries whose flush is still under way stay.
            const Protokollstand stand = w.zugriff().stand();  // a copy, taken under the mutex
            unser = protokoll_unser(s.marke, art, kopf, stand);
            // Taken over by another program that did not end: worked in here, after this
            // process's flushes (which leave it standing).
            if (!unser && stand.aktiv && zahl64(kopf + 8) == int64_t(stand.zyklus)) w.warten();
        }
        const QString bericht = unser ? QString() : marke_reparieren(s);
        s.journal_anzahl = s.journal.anzahl();
        s.journal_vorher = s.journal_anzahl;
        if (s.lauf) laufmarke_schreiben(s);
        s.offen = true;
        s.journal_geschrieben = false;
        s.angelegt = false;
        reparatur_melden(bericht);
        sperre.ueberlassen();
    } catch (...) {
        s.journal.schliessen();
        s.marke.schliessen();
        throw;
    }
}

// The account goes into the press's log entry by the text its file is written under.
void konto_nennen(Speicher& s, const QString& konto) {
    if (!s.konten.contains(konto)) s.konten << konto;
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
    // Kept locked until the run ends.
    Sperrwache sperre = Sperrwache::sperren_warten(d);
    s.salden_laenge = d.laenge_bytes();
    d.lesen_mehrere(1, KONTENZELLEN, s.salden);
    s.salden.resize(SALDENDATEI_LAENGE, '\0');
    sperre.ueberlassen();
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
    Sicherer::Zugriff w = sicherer().zugriff();
    {
        const Sperrwache sperre = Sperrwache::sperren_warten(s.marke);
        const char null[PROTOKOLL_KOPF] = {};
        s.marke.schreiben_bytes(position, null, PROTOKOLL_KOPF);
        s.marke.sync();
    }
    Protokollstand& stand = w.stand();
    if (position == 0) {
        stand.aktiv = false;
        stand.ende = 0;
    } else {
        stand.ende = position;
        --stand.nummer;
    }
}

// The end of a press: its writes into the log, flushed (the press is then safe), then into
// the files, whose flush and the emptying of the log follow in the background. A failed
// write of a file takes the press back.
void druck_abschliessen(Speicher& s) {
    if (s.vorgemerkt.empty()) return;
    Satzdatei* salden = s.salden_neu.empty() ? nullptr : &buecherdatei(5);
    for (const auto& [zelle, bytes] : s.salden_neu)
        s.vorgemerkt.push_back(
            {salden, QStringLiteral("FSALDEN.DAT"), int64_t(zelle - 1) * SALDOSATZ_LAENGE, bytes, false, {}});
    Protokolleintrag eintrag;
    eintrag.journal_anzahl = s.journal_vorher;
    eintrag.journal_summe = journalsatz_summe(s.journal, s.journal_vorher);
    for (const Speicher::Vorgemerkt& v : s.vorgemerkt)
        eintrag.schreiben.push_back({v.name, v.position, v.bytes, v.vorher});
    // The accounts whose files the press writes, by the texts it wrote them under: the
    // replay needs neither the chart nor the setting of its moment.
    const QString splitt = splitt_gegenkonto();
    for (const QString& konto : std::as_const(s.konten)) {
        if (trimmen(konto) == trimmen(splitt))
            eintrag.splittkonto = konto;
        else
            eintrag.konten << konto;
    }
    const int64_t position = protokoll_schreiben(s, protokolleintrag_inhalt(eintrag));
    uint64_t zyklus = 0, nummer = 0;
    {
        Sicherer::Zugriff w = sicherer().zugriff();
        zyklus = w.stand().zyklus;
        nummer = w.stand().nummer;
    }
    try {
        for (const Speicher::Vorgemerkt& v : s.vorgemerkt) {
            const auto schreiben = [&v] {
                v.datei->schreiben_bytes(v.position, v.bytes.constData(), size_t(v.bytes.size()));
            };
            if (v.kontenblatt)
                am_kontenblatt(schreiben);
            else
                schreiben();
        }
    } catch (const Laufzeitfehler&) {
        try {
            if (s.journal.laenge_bytes() > s.journal_vorher * JOURNALSATZ_LAENGE) s.journal.kuerzen(s.journal_vorher);
            for (auto& [name, k] : s.kontenblaetter)
                if (k.datei.laenge_bytes() > k.vorher * KONTENBLATTSATZ_LAENGE) k.datei.kuerzen(k.vorher);
            for (auto v = s.vorgemerkt.rbegin(); v != s.vorgemerkt.rend(); ++v)
                if (!v->vorher.isEmpty())
                    v->datei->schreiben_bytes(v->position, v->vorher.constData(), size_t(v->vorher.size()));
            for (const auto& [zelle, bytes] : s.salden_alt)
                salden->schreiben_bytes(int64_t(zelle - 1) * SALDOSATZ_LAENGE, bytes.constData(), size_t(bytes.size()));
            protokoll_zuruecknehmen(s, position);
        } catch (const Laufzeitfehler&) {
            // The entry stays in the log: the next press or opener completes the press and
            // says so.
            sicherer().zugriff().stand().gestoert = true;
        }
        throw;
    }
    s.druck_salden = salden != nullptr;
    Sicherer::Auftrag a;
    try {
        a.dateien.push_back(s.journal.duplikat());
        for (auto& [name, k] : s.kontenblaetter)
            if (k.anzahl > k.vorher || k.geschrieben) a.dateien.push_back(k.datei.duplikat());
        if (salden) a.dateien.push_back(salden->duplikat());
        a.marke = s.marke.duplikat();
    } catch (const Laufzeitfehler&) {
        // No handle for the background (the process is out of file handles): the press is
        // safe in the log, which the next press or opener works in.
        sicherer().zugriff().stand().gestoert = true;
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
                buecherdatei(5).schreiben_bytes(0, s.salden.constData(),
                                                size_t(std::min<int64_t>(ende, SALDENDATEI_LAENGE)));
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
    s.konten.clear();
    s.salden_geladen = false;
    s.salden_ohne_datei = false;
    s.salden.clear();
    s.salden_geschrieben = false;
    s.salden_konten.clear();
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
            (s.marke.laenge_bytes() == 0 || s.marke.laenge_bytes() >= LAUFMARKE_KOPF)) {
            s.marke.schliessen();
            return;
        }
        s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
        // Another program that posts now holds the journal and repairs itself.
        const Sperrwache sperre = Sperrwache::sperren_warten(s.journal, 200);
        try {
            bericht = marke_reparieren(s);
        } catch (...) {
            for (auto& [name, k] : s.kontenblaetter) kontenblatt_freigeben(k);
            s.kontenblaetter.clear();
            throw;
        }
    } catch (const Markenfehler& f) {
        // The year opens as it is; the marker stays until the user has seen to it.
        meldung_zeigen(f.text, MB_AUSRUF, QStringLiteral("Buchen"));
    } catch (const Laufzeitfehler& f) {
        if (f.nummer != 70) fehler_melden(f);
    }
    s.journal.schliessen();
    s.marke.schliessen();
    reparatur_melden(bericht);
}

// What shows the balances follows them once, at the end of a press or a run, told which
// accounts changed.
void salden_geaendert_melden(const std::map<int, QString>& konten) {
    QStringList nummern;
    nummern.reserve(qsizetype(konten.size()));
    for (const auto& [zelle, konto] : konten) nummern << konto;
    emit benachrichtigung().gebucht(nummern);
}

// The accounts of a booking whose balance it changes.
void salden_konten_vormerken(Speicher& s, const Buchungssaetze& b) {
    if (b.soll_saldo > 0) s.salden_konten.emplace(b.soll_saldo, b.soll_konto.trimmed());
    if (b.haben_saldo > 0) s.salden_konten.emplace(b.haben_saldo, b.haben_konto.trimmed());
}

}  // namespace

QString saldenzugang_pruefen(const SaldoSatz& alt, double betrag, int seite, const QString& konto) {
    const Geld zugang = Geld::aus_wert(betrag);
    const Geld soll = Geld::aus_wert(alt.SummeSoll) + (seite == 1 ? zugang : Geld());
    const Geld haben = Geld::aus_wert(alt.SummeHaben) + (seite == 1 ? Geld() : zugang);
    if (geld_wert_zulaessig(betrag) && soll.zulaessig() && haben.zulaessig() && (soll - haben).zulaessig()) return {};
    return QStringLiteral(
               "Die Summen des Kontos %1 würden %2 übersteigen; größere Summen hält "
               "die Saldendatei nicht auf den Cent genau.")
        .arg(konto.trimmed(), geld_grenze_text());
}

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
    Rueckweg rueckweg;
    try {
        ordner_pruefen(s);
        abschnitt_oeffnen(s);
        // Everything is locked and counted before the first write.
        const QString sn = kontenblatt_name(b.soll_konto), hn = kontenblatt_name(b.haben_konto);
        Kontenblatt* soll = am_kontenblatt([&] { return &kontenblatt(s, sn, b.soll_konto); });
        Kontenblatt* haben = am_kontenblatt([&] { return &kontenblatt(s, hn, b.haben_konto); });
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
        // The balances the booking reaches, taken before the first write.
        const auto grenze_pruefen = [&](const auto& satz_von) {
            for (const auto& [zelle, seite] : seiten) {
                if (zelle <= 0 || b.betrag == 0) continue;
                const QString grund = saldenzugang_pruefen(SaldoSatz::aus_satz(satz_von(zelle)), b.betrag, seite,
                                                           seite == 1 ? b.soll_konto : b.haben_konto);
                if (!grund.isEmpty()) throw Saldengrenzfehler(6, grund);
            }
        };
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
            if (salden) grenze_pruefen([&](int z) { return Satz(s.salden_neu[z]); });
            // Everything is settled: the writes are kept for the end of the press.
            s.vorgemerkt.push_back({&s.journal,
                                    QStringLiteral("FJOURNAL.KON"),
                                    s.journal_anzahl * JOURNALSATZ_LAENGE,
                                    b.journal.daten(),
                                    false,
                                    {}});
            ++s.journal_anzahl;
            s.vorgemerkt.push_back({&soll->datei, sn, (s_nr - 1) * KONTENBLATTSATZ_LAENGE, b.soll.daten(), true, {}});
            soll->anzahl = s_nr;
            s.vorgemerkt.push_back({&haben->datei, hn, (h_nr - 1) * KONTENBLATTSATZ_LAENGE, b.haben.daten(), true, {}});
            haben->anzahl = h_nr;
            konto_nennen(s, b.soll_konto);
            konto_nennen(s, b.haben_konto);
            if (salden) {
                for (const auto& [zelle, seite] : seiten)
                    if (zelle > 0) saldo_addieren(s.salden_neu[zelle].data(), b.betrag, seite);
                salden_konten_vormerken(s, b);
            }
        } else {
            if (!zellen.empty()) salden_laden(s);
            if (!zellen.empty() && !s.salden_ohne_datei)
                grenze_pruefen([&](int z) {
                    return Satz(QByteArray(s.salden.data() + (z - 1) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE));
                });
            // The marker reaches the disk before any file it names is written, so that
            // even a power loss in the middle leaves what the repair needs.
            const bool soll_neu = marke_eintragen(s, sn, soll->anzahl);
            if (marke_eintragen(s, hn, haben->anzahl) || soll_neu) s.marke.sync();

            // The journal record first, with both record numbers.
            rueckweg.journal_vorher = s.journal_anzahl;
            s.journal_geschrieben = true;
            s.journal.schreiben(s.journal_anzahl + 1, b.journal);
            ++s.journal_anzahl;

            rueckweg.blaetter.push_back({sn, soll->anzahl});
            soll->geschrieben = true;
            am_kontenblatt([&] { soll->datei.schreiben(s_nr, b.soll); });
            soll->anzahl = s_nr;
            if (haben != soll) rueckweg.blaetter.push_back({hn, haben->anzahl});
            haben->geschrieben = true;
            am_kontenblatt([&] { haben->datei.schreiben(h_nr, b.haben); });
            haben->anzahl = h_nr;

            // The balances, in memory; a zero amount changes none.
            if (!zellen.empty() && !s.salden_ohne_datei) {
                for (const auto& [zelle, seite] : seiten) {
                    if (zelle <= 0) continue;
                    char* z = s.salden.data() + (zelle - 1) * SALDOSATZ_LAENGE;
                    rueckweg.salden.push_back({zelle, QByteArray(z, SALDOSATZ_LAENGE)});
                    saldo_addieren(z, b.betrag, seite);
                    s.salden_ende = std::max<int64_t>(s.salden_ende, int64_t(zelle) * SALDOSATZ_LAENGE);
                    s.salden_geschrieben = true;
                }
                salden_konten_vormerken(s, b);
            }
        }
        soll_nr = int32_t(s_nr);
        haben_nr = int32_t(h_nr);
        if (eigener_abschnitt) abschnitt_schliessen(s, true);
    } catch (const Saldengrenzfehler&) {
        // Nothing of this booking is written: the span is closed as after a failure and the
        // refusal passed on; a press drops what it kept of its earlier bookings too.
        if (!s.lauf && !eigener_abschnitt) s.verworfen = true;
        if (eigener_abschnitt) {
            try {
                abschnitt_schliessen(s, s.lauf);
            } catch (const Laufzeitfehler&) {
                // The refusal is what the caller reports; the marker stays for the repair.
            }
        }
        throw;
    } catch (const Laufzeitfehler& f) {
        const bool kontenblatt_fehler = dynamic_cast<const Kontenblattzugriffsfehler*>(&f) != nullptr;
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
        if (kontenblatt_fehler) throw Kontenblattschreibfehler(f.nummer, f.text);
        throw Buchungsfehler(f.nummer, f.text);
    }
}

void buchung_ersetzen(const std::vector<Satzaenderung>& saetze, const QString& soll_konto, int soll_saldo,
                      const QString& haben_konto, int haben_saldo, double differenz) {
    Speicher& s = speicher();
    if (s.lauf) throw Laufzeitfehler(75);
    const bool eigener_abschnitt = s.tiefe == 0;
    try {
        ordner_pruefen(s);
        abschnitt_oeffnen(s);
        // Every record is locked, read and changed before the first write.
        for (const Satzaenderung& a : saetze) {
            Satzdatei* datei = &s.journal;
            QString name = QStringLiteral("FJOURNAL.KON");
            int laenge = JOURNALSATZ_LAENGE;
            int64_t anzahl = s.journal_anzahl;
            if (!a.konto.isEmpty()) {
                name = kontenblatt_name(a.konto);
                Kontenblatt* k = am_kontenblatt([&] { return &kontenblatt(s, name, a.konto); });
                k->geschrieben = true;
                datei = &k->datei;
                laenge = KONTENBLATTSATZ_LAENGE;
                anzahl = k->anzahl;
                konto_nennen(s, a.konto);
            }
            if (a.nr < 1 || a.nr > anzahl) throw Laufzeitfehler(63);
            const int64_t position = (a.nr - 1) * laenge;
            QByteArray alt(laenge, '\0');
            if (datei->lesen_bytes(position, alt.data(), size_t(laenge)) != size_t(laenge)) throw Laufzeitfehler(63);
            const QByteArray neu = a.neu(alt);
            if (neu.size() != laenge) throw Laufzeitfehler(63);
            if (neu != alt) s.vorgemerkt.push_back({datei, name, position, neu, !a.konto.isEmpty(), alt});
        }
        if (differenz != 0 && QFileInfo::exists(s.salden_pfad)) {
            Satzdatei& salden = buecherdatei(5);
            if (!salden.offen()) salden.oeffnen(s.salden_pfad, SALDOSATZ_LAENGE);
            const std::tuple<int, int, QString> seiten[2] = {{soll_saldo, 1, soll_konto},
                                                             {haben_saldo, 2, haben_konto}};
            for (const auto& [zelle, seite, konto] : seiten) {
                if (zelle <= 0) continue;
                if (!s.salden_neu.count(zelle)) {
                    salden.satz_sperren_warten(zelle, zelle);
                    s.salden_gesperrt.push_back(zelle);
                    Satz satz(SALDOSATZ_LAENGE);
                    salden.lesen(zelle, satz);
                    s.salden_alt[zelle] = satz.daten();
                    s.salden_neu[zelle] = satz.daten();
                }
                // The limit is checked on the record as it stands under the lock, before any write.
                const QString grund = saldenzugang_pruefen(SaldoSatz::aus_satz(Satz(s.salden_neu[zelle])), differenz,
                                                           seite, konto.trimmed());
                if (!grund.isEmpty()) throw Laufzeitfehler(6, grund);
                saldo_addieren(s.salden_neu[zelle].data(), differenz, seite);
                s.salden_konten.emplace(zelle, konto.trimmed());
            }
        }
        if (eigener_abschnitt) {
            const std::map<int, QString> konten = s.salden_konten;
            s.druck_salden = false;
            abschnitt_schliessen(s, true);
            if (s.druck_salden) salden_geaendert_melden(konten);
            s.druck_salden = false;
        }
    } catch (const Laufzeitfehler&) {
        if (eigener_abschnitt) {
            s.vorgemerkt.clear();
            try {
                abschnitt_schliessen(s, false);
            } catch (const Laufzeitfehler&) {
                // Reported with the first error.
            }
        }
        throw;
    }
}

void buchungsabschnitt_beginnen() { ++speicher().tiefe; }

void buchungsabschnitt_verwerfen() {
    Speicher& s = speicher();
    if (s.tiefe > 0 && !s.lauf) s.verworfen = true;
}

bool buchungsabschnitt_beenden() {
    Speicher& s = speicher();
    if (s.tiefe > 0) --s.tiefe;
    if (s.tiefe > 0 || s.lauf) return true;
    s.druck_salden = false;
    const std::map<int, QString> konten = s.salden_konten;
    const bool verworfen = std::exchange(s.verworfen, false);
    try {
        abschnitt_schliessen(s, !verworfen);
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
        return false;
    }
    if (s.druck_salden && !verworfen) salden_geaendert_melden(konten);
    s.druck_salden = false;
    return !verworfen;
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
    const std::map<int, QString> konten = s.salden_konten;
    try {
        abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
        ok = false;
    }
    s.lauf = false;
    if (salden) salden_geaendert_melden(konten);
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
    w.zugriff().stand() = Protokollstand();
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
    stoerung_melden();
    const bool gestoert = w.zugriff().stand().gestoert;
    if (gestoert && s.ordner_geprueft && !s.journal.offen()) marke_pruefen(s);
    s.ordner_geprueft = false;
    s.kontenblatt_pfade.clear();
}
