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
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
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

struct Kontenblatt {
    Satzdatei datei;
    int64_t anzahl = 0;       // whole records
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
    QSet<QString> noch_zu_sichern;  // written account files closed before the end of the run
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
    }
    k.datei.sperren_warten();
    try {
        k.anzahl = k.datei.anzahl();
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

// --- the span ---------------------------------------------------------------------------

// Locks the journal, repairs what a killed program left, and writes the marker.
void abschnitt_oeffnen(Speicher& s) {
    if (s.offen) return;
    s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
    try {
        s.journal.sperren_warten();
        marke_oeffnen(s);
        QString bericht;
        if (s.marke.laenge_bytes() > 0) bericht = unterbrechung_reparieren(s);
        s.journal_anzahl = s.journal.anzahl();
        char kopf[MARKE_KOPF] = {};
        std::memcpy(kopf, MARKE_KENNUNG, 8);
        zahl64_setzen(kopf + 8, s.journal_anzahl);
        s.marke.schreiben_bytes(0, kopf, MARKE_KOPF);
        s.marke_laenge = MARKE_KOPF;
        if (s.lauf) {
            kontenplan_eintragen(s);
            s.marke.sync();
        }
        s.offen = true;
        s.journal_geschrieben = false;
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

// Flushes what the span wrote, empties the marker and lets go of every lock. False when a
// flush failed: the marker then stays for the repair.
void abschnitt_schliessen(Speicher& s, bool schreiben) {
    std::exception_ptr fehler;
    if (schreiben && (s.offen || !s.noch_zu_sichern.isEmpty())) {
        try {
            if (s.lauf && s.salden_geladen && !s.salden_ohne_datei && s.salden_geschrieben) {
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
            if (s.offen) marke_leeren(s);
        } catch (...) {
            fehler = std::current_exception();
        }
    }
    for (auto& [name, k] : s.kontenblaetter) kontenblatt_freigeben(k);
    s.kontenblaetter.clear();
    if (s.lauf && s.salden_geladen && buecherdatei(5).offen()) buecherdatei(5).entsperren();
    s.salden_geladen = false;
    s.salden_ohne_datei = false;
    s.salden.clear();
    s.salden_geschrieben = false;
    if (s.journal.offen()) s.journal.entsperren();
    s.journal.schliessen();
    s.marke.schliessen();
    s.offen = false;
    s.journal_geschrieben = false;
    s.registriert.clear();
    s.noch_zu_sichern.clear();
    if (fehler) std::rethrow_exception(fehler);
}

void fehler_melden(const Laufzeitfehler& f) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text,
                    MB_KRITISCH, QStringLiteral("Buchen: Fehler !") + zahl_text(f.nummer));
}

// What one booking wrote, to take it back after a failed write.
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
    for (auto it = r.salden.rbegin(); it != r.salden.rend(); ++it) {
        if (s.lauf)
            std::memcpy(s.salden.data() + (it->satz - 1) * SALDOSATZ_LAENGE, it->vorher.constData(), SALDOSATZ_LAENGE);
        else
            buecherdatei(5).schreiben(it->satz, Satz(it->vorher));
    }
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

}  // namespace

bool buchungslauf_aktiv() { return speicher().lauf; }

bool buchungslauf_spaeter_sichern(const QString& pfad) {
    Speicher& s = speicher();
    if (!s.lauf) return false;
    s.noch_zu_sichern.insert(pfad);
    return true;
}

void buchung_speichern(Buchungssaetze& b, int32_t& soll_nr, int32_t& haben_nr) {
    Speicher& s = speicher();
    const bool eigener_abschnitt = s.tiefe == 0 && !s.lauf;
    bool kontenblatt_fehler = false;
    Rueckweg rueckweg;
    try {
        ordner_pruefen(s);
        abschnitt_oeffnen(s);
        // Everything is locked and counted before the first write.
        kontenblatt_fehler = true;
        const QString sn = kontenblatt_name(b.soll_konto), hn = kontenblatt_name(b.haben_konto);
        Kontenblatt* soll = &kontenblatt(s, sn, b.soll_konto);
        Kontenblatt* haben = &kontenblatt(s, hn, b.haben_konto);
        kontenblatt_fehler = false;
        const int64_t s_nr = soll->anzahl + 1;
        const int64_t h_nr = (soll == haben ? s_nr : haben->anzahl) + 1;
        if (h_nr > std::numeric_limits<int32_t>::max() || s_nr > std::numeric_limits<int32_t>::max())
            throw Laufzeitfehler(6);
        Satzdatei* salden = nullptr;
        std::vector<int> zellen;
        if (b.betrag != 0) {
            for (const int z : {b.soll_saldo, b.haben_saldo})
                if (z > 0 && std::find(zellen.begin(), zellen.end(), z) == zellen.end()) zellen.push_back(z);
        }
        if (s.lauf) {
            if (!zellen.empty()) salden_laden(s);
        } else if (!zellen.empty() && QFileInfo::exists(s.salden_pfad)) {
            salden = &buecherdatei(5);
            if (!salden->offen()) salden->oeffnen(s.salden_pfad, SALDOSATZ_LAENGE);
        }
        // A balance record held by another program: wait for it, report if it stays held.
        std::vector<int> gesperrt;
        const auto entsperren = [&] {
            for (const int z : gesperrt) salden->satz_entsperren(z, z);
            gesperrt.clear();
        };
        try {
            if (salden)
                for (const int z : zellen) {
                    salden->satz_sperren_warten(z, z);
                    gesperrt.push_back(z);
                }
            marke_oeffnen(s);
            // The marker reaches the disk before any file it names is written, so that
            // even a power loss in the middle leaves what the repair needs.
            const bool soll_neu = marke_eintragen(s, sn, soll->anzahl);
            if (marke_eintragen(s, hn, haben->anzahl) || soll_neu) s.marke.sync();

            // The journal record first, with both record numbers.
            b.journal.setze_zahl(0, double(s_nr));
            b.journal.setze_zahl(8, double(h_nr));
            rueckweg.journal_vorher = s.journal_anzahl;
            s.journal_geschrieben = true;
            s.journal.schreiben(s.journal_anzahl + 1, b.journal);
            ++s.journal_anzahl;

            kontenblatt_fehler = true;
            rueckweg.blaetter.push_back({sn, soll->anzahl});
            soll->geschrieben = true;
            soll->datei.schreiben(s_nr, b.soll);
            soll->anzahl = s_nr;
            if (haben != soll) rueckweg.blaetter.push_back({hn, haben->anzahl});
            haben->geschrieben = true;
            haben->datei.schreiben(h_nr, b.haben);
            haben->anzahl = h_nr;
            kontenblatt_fehler = false;

            // The balances; a zero amount changes none.
            if (b.betrag != 0) {
                const std::pair<int, int> seiten[2] = {{b.soll_saldo, 1}, {b.haben_saldo, 2}};
                for (const auto& [zelle, seite] : seiten) {
                    if (zelle <= 0) continue;
                    if (s.lauf) {
                        if (s.salden_ohne_datei) continue;
                        char* z = s.salden.data() + (zelle - 1) * SALDOSATZ_LAENGE;
                        rueckweg.salden.push_back({zelle, QByteArray(z, SALDOSATZ_LAENGE)});
                        saldo_addieren(z, b.betrag, seite);
                        s.salden_ende = std::max<int64_t>(s.salden_ende, int64_t(zelle) * SALDOSATZ_LAENGE);
                        s.salden_geschrieben = true;
                    } else if (salden) {
                        Satz satz(SALDOSATZ_LAENGE);
                        salden->lesen(zelle, satz);
                        rueckweg.salden.push_back({zelle, satz.daten()});
                        saldo_addieren(satz.daten().data(), b.betrag, seite);
                        s.salden_geschrieben = true;
                        salden->schreiben(zelle, satz);
                    }
                }
            }
        } catch (...) {
            entsperren();
            throw;
        }
        entsperren();
        soll_nr = int32_t(s_nr);
        haben_nr = int32_t(h_nr);
        if (eigener_abschnitt) abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        bool zurueck = true;
        try {
            zuruecknehmen(s, rueckweg);
        } catch (const Laufzeitfehler&) {
            // The marker stays: the next opener repairs.
            zurueck = false;
        }
        if (eigener_abschnitt || !zurueck) {
            try {
                abschnitt_schliessen(s, zurueck);
            } catch (const Laufzeitfehler&) {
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
    try {
        abschnitt_schliessen(s, true);
    } catch (const Laufzeitfehler& f) {
        fehler_melden(f);
        return false;
    }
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
    if (s.offen) return;
    ordner_pruefen(s);
    if (!QFileInfo::exists(s.marke_pfad) || QFileInfo(s.marke_pfad).size() == 0) return;
    QString bericht;
    try {
        s.journal.oeffnen(s.journal_pfad, JOURNALSATZ_LAENGE, true);
        // Another program that posts now holds the journal and repairs itself.
        s.journal.sperren_warten(200);
        try {
            marke_oeffnen(s);
            bericht = unterbrechung_reparieren(s);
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

void buchungsspeicher_schliessen() {
    Speicher& s = speicher();
    if (s.offen) {
        try {
            abschnitt_schliessen(s, true);
        } catch (const Laufzeitfehler&) {
            // The marker stays: the next opener repairs.
        }
    }
    s.ordner_geprueft = false;
    s.kontenblatt_pfade.clear();
}
