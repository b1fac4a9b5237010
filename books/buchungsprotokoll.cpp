#include "books/buchungsprotokoll.h"

#include "books/buecherdateien.h"
#include "books/saldenaufbau.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

void zahl64_setzen(char* z, int64_t wert) {
    const auto u = static_cast<uint64_t>(wert);
    for (int i = 0; i < 8; ++i) z[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

int64_t zahl64(const char* z) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(z[i]);
    return static_cast<int64_t>(u);
}

uint64_t pruefsumme(const char* z, size_t n, uint64_t h) {
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(z[i]);
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t journalsatz_summe(const Satzdatei& journal, int64_t nr) {
    if (nr < 1) return 0;
    char satz[JOURNALSATZ_LAENGE];
    if (journal.lesen_bytes((nr - 1) * JOURNALSATZ_LAENGE, satz, JOURNALSATZ_LAENGE) != JOURNALSATZ_LAENGE) return 1;
    return pruefsumme(satz, JOURNALSATZ_LAENGE);
}

bool kontenblatt_name_ok(const QString& name) {
    if (name.size() < 6 || name.size() > 12 || !name.startsWith(QLatin1Char('F')) ||
        !name.endsWith(QStringLiteral(".KON")))
        return false;
    const QString konto = name.mid(1, name.size() - 5);
    if (konto.compare(QStringLiteral("JOURNAL"), Qt::CaseInsensitive) == 0 || konto.contains(QStringLiteral("..")))
        return false;
    // The name posting gives the account's file: no separator of either kind, no drive,
    // nothing the right trim of the name would take away.
    return kontotext_als_dateiname_ok(konto) && kontenblatt_name(konto) == name;
}

bool buecherdatei_name_ok(const QString& name) {
    return name == QStringLiteral("FJOURNAL.KON") || name == QStringLiteral("FSALDEN.DAT") || kontenblatt_name_ok(name);
}

QByteArray protokolleintrag_inhalt(const Protokolleintrag& e) {
    QByteArray inhalt(PROTOKOLL_ANKER, '\0');
    zahl64_setzen(inhalt.data(), e.journal_anzahl);
    zahl64_setzen(inhalt.data() + 8, int64_t(e.journal_summe));
    for (const Protokollschreiben& w : e.schreiben) {
        const QByteArray name = text_nach_ansi(w.name);
        inhalt += char(name.size());
        inhalt += name;
        char zahlen[12];
        zahl64_setzen(zahlen, w.position);
        const auto n = int32_t(w.bytes.size());
        std::memcpy(zahlen + 8, &n, 4);
        inhalt.append(zahlen, 12);
        inhalt += w.bytes;
    }
    return inhalt;
}

QByteArray protokolleintrag_kodieren(uint64_t zyklus, uint64_t nummer, const QByteArray& inhalt) {
    QByteArray eintrag(PROTOKOLL_KOPF, '\0');
    std::memcpy(eintrag.data(), PROTOKOLL_KENNUNG, 8);
    zahl64_setzen(eintrag.data() + 8, int64_t(zyklus));
    zahl64_setzen(eintrag.data() + 16, int64_t(nummer));
    zahl64_setzen(eintrag.data() + 24, inhalt.size());
    zahl64_setzen(eintrag.data() + 32,
                  int64_t(pruefsumme(inhalt.constData(), size_t(inhalt.size()), pruefsumme(eintrag.constData(), 32))));
    return eintrag + inhalt;
}

namespace {

// The writes of an entry's content after its anchor; false when they do not fill it exactly.
bool protokollschreiben_lesen(const char* e, int64_t n, std::vector<Protokollschreiben>& schreiben) {
    int64_t q = PROTOKOLL_ANKER;
    while (q < n) {
        const int name_laenge = static_cast<unsigned char>(e[q]);
        if (q + 1 + name_laenge + 12 > n) return false;
        Protokollschreiben w;
        w.name = ansi_nach_text(e + q + 1, name_laenge);
        w.position = zahl64(e + q + 1 + name_laenge);
        int32_t bytes = 0;
        std::memcpy(&bytes, e + q + 1 + name_laenge + 8, 4);
        q += 1 + name_laenge + 12;
        if (bytes < 0 || bytes > n - q || w.position < 0 || w.name.isEmpty()) return false;
        w.bytes = QByteArray(e + q, bytes);
        q += bytes;
        schreiben.push_back(std::move(w));
    }
    return true;
}

}  // namespace

Protokollinhalt protokoll_dekodieren(const QByteArray& datei) {
    Protokollinhalt ergebnis;
    const char* z = datei.constData();
    const int64_t laenge = datei.size();
    int64_t p = 0;
    uint64_t zyklus = 0, nummer = 0;
    while (p + PROTOKOLL_KOPF <= laenge && std::memcmp(z + p, PROTOKOLL_KENNUNG, 8) == 0) {
        const auto e_zyklus = uint64_t(zahl64(z + p + 8));
        const auto e_nummer = uint64_t(zahl64(z + p + 16));
        const int64_t n = zahl64(z + p + 24);
        if (p > 0 && (e_zyklus != zyklus || e_nummer != nummer + 1)) break;
        if (n < PROTOKOLL_ANKER || n > laenge - p - PROTOKOLL_KOPF) break;
        const uint64_t summe = pruefsumme(z + p + PROTOKOLL_KOPF, size_t(n), pruefsumme(z + p, 32));
        if (uint64_t(zahl64(z + p + 32)) != summe) break;
        const char* e = z + p + PROTOKOLL_KOPF;
        Protokolleintrag eintrag;
        eintrag.journal_anzahl = zahl64(e);
        eintrag.journal_summe = uint64_t(zahl64(e + 8));
        if (!protokollschreiben_lesen(e, n, eintrag.schreiben)) break;
        for (const Protokollschreiben& w : eintrag.schreiben)
            if (!buecherdatei_name_ok(w.name) && !ergebnis.fremd.contains(w.name)) ergebnis.fremd << w.name;
        ergebnis.eintraege.push_back(std::move(eintrag));
        zyklus = e_zyklus;
        nummer = e_nummer;
        p += PROTOKOLL_KOPF + n;
    }
    return ergebnis;
}

Markenart markenart(const Satzdatei& marke, char* kopf) {
    static constexpr char LAUF[5] = {'Z', 'E', 'L', 'V', 'O'};
    char k[PROTOKOLL_KOPF] = {};
    const size_t n = marke.lesen_bytes(0, k, PROTOKOLL_KOPF);
    if (kopf) std::memcpy(kopf, k, PROTOKOLL_KOPF);
    if (n == PROTOKOLL_KOPF && std::memcmp(k, PROTOKOLL_KENNUNG, 8) == 0) return Markenart::protokoll;
    // "ZELVOLAU" of the older layout, "ZELVOLA2" of the current one.
    if (n >= 8 && std::memcmp(k, LAUF, 5) == 0 && k[5] == 'L' && k[6] == 'A') return Markenart::lauf;
    return Markenart::leer;
}

Markenfehler::Markenfehler(const QString& text) : Laufzeitfehler(75, text) {}

QString markenfehler_text(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Datei ") + pfad + QLatin1Char(' ') + grund +
           QStringLiteral(
               " Sie wurde nicht ausgeführt, an den Büchern wurde nichts geändert.\r"
               "Bitte prüfen Sie das Journal und die Kontodateien dieses Jahres (oder spielen Sie die "
               "letzte Datensicherung zurück) und löschen Sie danach die Datei FBUCHEN.LAU. Bis dahin "
               "kann in diesem Jahr nicht gebucht werden.");
}

QString journalbuchung_beschreiben(const char* j) {
    return rechts_trimmen(ansi_nach_text(j + 16, 9)) + QStringLiteral(" vom ") + ansi_nach_text(j + 25, 5) +
           QStringLiteral(" (") + rechts_trimmen(ansi_nach_text(j + 30, 5)) + QLatin1Char('/') +
           rechts_trimmen(ansi_nach_text(j + 35, 5)) + QLatin1Char(')');
}

namespace {

// True when the log belongs to the journal as it is: the journal holds the records it had
// before the log's first press, and where that press's first record goes stands nothing
// yet, a part of it, or the record itself (zero bytes count as nothing: a file lengthened
// just before a power loss).
bool protokoll_gehoert_zum_journal(const Protokollinhalt& p, const Satzdatei& journal, const QString& name) {
    if (p.eintraege.empty()) return true;
    const Protokolleintrag& erster = p.eintraege.front();
    if (journal.anzahl() < erster.journal_anzahl ||
        journalsatz_summe(journal, erster.journal_anzahl) != erster.journal_summe)
        return false;
    for (const Protokollschreiben& w : erster.schreiben) {
        if (w.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        QByteArray jetzt(w.bytes.size(), '\0');
        jetzt.resize(qsizetype(journal.lesen_bytes(w.position, jetzt.data(), size_t(jetzt.size()))));
        return std::all_of(jetzt.cbegin(), jetzt.cend(), [](char c) { return c == '\0'; }) || w.bytes.startsWith(jetzt);
    }
    return true;
}

// True when every write of the log lies where its press can have written. A press appends
// its own records one after the other: to the journal from the count of its anchor on, to
// an account file from the file's end on; and it writes balance records inside FSALDEN.DAT.
// The files' lengths are those the replay finds, grown by the writes of the entries before
// (a log of several presses whose writes a power loss took).
bool protokoll_im_rahmen(const Protokollinhalt& p, const QString& ordner, const QString& journal_name) {
    std::map<QString, QString> pfade;    // name -> path in the year folder
    std::map<QString, int64_t> laengen;  // path -> length
    for (const Protokolleintrag& e : p.eintraege) {
        struct Datei {
            std::vector<std::pair<int64_t, int64_t>> stuecke;  // the entry's writes: from, to
            int64_t eigene = 0;                                // their bytes
            bool journal = false, salden = false;
        };
        std::map<QString, Datei> dateien;  // by path
        for (const Protokollschreiben& w : e.schreiben) {
            const auto n = int64_t(w.bytes.size());
            if (w.position > std::numeric_limits<int64_t>::max() - n) return false;
            auto pfad = pfade.find(w.name);
            if (pfad == pfade.end()) pfad = pfade.emplace(w.name, datei_finden(ordner + w.name)).first;
            Datei& d = dateien[pfad->second];
            d.stuecke.emplace_back(w.position, w.position + n);
            d.eigene += n;
            d.journal = w.name.compare(journal_name, Qt::CaseInsensitive) == 0;
            d.salden = w.name == QStringLiteral("FSALDEN.DAT");
        }
        for (auto& [pfad, d] : dateien) {
            auto laenge = laengen.find(pfad);
            if (laenge == laengen.end()) {
                const QFileInfo info(pfad);
                laenge = laengen.emplace(pfad, info.exists() ? int64_t(info.size()) : 0).first;
            }
            // How far the entry writes, and how far the file is then whole from its start.
            std::sort(d.stuecke.begin(), d.stuecke.end());
            int64_t bis = 0, ganz = laenge->second;
            for (const auto& [von, ende] : d.stuecke) {
                if (von > ganz && !d.salden) return false;
                bis = std::max(bis, ende);
                ganz = std::max(ganz, ende);
            }
            if (d.salden && bis > SALDENDATEI_LAENGE) return false;
            if (d.journal && (e.journal_anzahl < 0 || e.journal_anzahl > laenge->second / JOURNALSATZ_LAENGE ||
                              bis > e.journal_anzahl * JOURNALSATZ_LAENGE + d.eigene))
                return false;
            laenge->second = ganz;
        }
    }
    return true;
}

void protokollkopf_leeren(Satzdatei& marke) {
    const char null[PROTOKOLL_KOPF] = {};
    marke.schreiben_bytes(0, null, PROTOKOLL_KOPF);
    marke.sync();
}

}  // namespace

QString protokoll_nachholen(Satzdatei& marke, const Satzdatei& journal, const QString& ordner,
                            const QString& salden_pfad) {
    const Sperrwache sperre = Sperrwache::sperren_warten(marke);
    QStringList bericht;
    QByteArray datei(qsizetype(marke.laenge_bytes()), '\0');
    datei.resize(qsizetype(marke.lesen_bytes(0, datei.data(), size_t(datei.size()))));
    Protokollinhalt protokoll = protokoll_dekodieren(datei);
    // Nothing is written for a log that names a file outside the books.
    if (!protokoll.fremd.isEmpty())
        throw Markenfehler(markenfehler_text(
            marke.pfad(), QStringLiteral("(das Protokoll des Buchens) nennt Dateien, die nicht zu den Büchern "
                                         "dieses Jahres gehören: \"") +
                              protokoll.fremd.mid(0, 3).join(QStringLiteral("\", \"")) + QStringLiteral("\".")));
    const QString journal_name = QFileInfo(journal.pfad()).fileName();
    if (!protokoll_gehoert_zum_journal(protokoll, journal, journal_name))
        protokoll.eintraege.clear();  // the books it belongs to are gone
    // Nor for one that writes where its presses cannot have written.
    if (!protokoll_im_rahmen(protokoll, ordner, journal_name))
        throw Markenfehler(
            markenfehler_text(marke.pfad(), QStringLiteral("(das Protokoll des Buchens) ist beschädigt.")));
    std::map<QString, Satzdatei> dateien;
    QStringList vollendet;
    bool geaendert = false;
    for (const Protokolleintrag& eintrag : protokoll.eintraege) {
        bool eintrag_geaendert = false;
        for (const Protokollschreiben& w : eintrag.schreiben) {
            auto it = dateien.find(w.name);
            if (it == dateien.end()) {
                it = dateien.emplace(w.name, Satzdatei()).first;
                it->second.oeffnen(datei_finden(ordner + w.name), 1, true);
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
        for (const Protokollschreiben& w : eintrag.schreiben)
            if (w.name.compare(journal_name, Qt::CaseInsensitive) == 0)
                for (qsizetype i = 0; i + JOURNALSATZ_LAENGE <= w.bytes.size(); i += JOURNALSATZ_LAENGE)
                    vollendet << journalbuchung_beschreiben(w.bytes.constData() + i);
    }
    std::vector<Satzdatei*> sichern;
    for (auto& [name, d] : dateien) sichern.push_back(&d);
    Satzdatei::sync_alle(sichern);
    if (!dateien.empty()) Satzdatei::ordner_sync(ordner);
    dateien.clear();
    if (!vollendet.isEmpty())
        bericht << QStringLiteral("Zu Ende geschrieben: ") + QString::number(vollendet.size()) +
                       QStringLiteral(" Buchung(en): ") + vollendet.mid(0, 5).join(QStringLiteral(", ")) +
                       (vollendet.size() > 5 ? QStringLiteral(", ...") : QString());
    // A balance record may have changed since; the account files are the truth.
    if (geaendert && QFileInfo::exists(salden_pfad)) {
        buecherdatei_schliessen(5);
        if (!saldendatei_aufbauen()) throw Laufzeitfehler(70);
        bericht << QStringLiteral("Die Salden (FSALDEN.DAT) wurden aus den Kontodateien neu aufgebaut.");
    }
    protokollkopf_leeren(marke);
    return bericht.join(QLatin1Char('\r'));
}
