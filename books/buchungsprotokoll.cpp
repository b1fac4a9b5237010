#include "books/buchungsprotokoll.h"

#include "books/buecherdateien.h"
#include "books/saldenaufbau.h"
#include "foundation/einstellungsgruppen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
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

// The accounts a press may write: those of the chart and the split bookings' counter account
// (which is no account of the chart; the booking window posts the counter side to its file).
// A log is replayed by whichever workstation posts next, and its press may have been made by
// another one after this one read the chart and the settings: what the chart held here lacks
// is looked up in the chart and the client setting as they stand on disk, read when first
// asked.
class Kontenkreis {
public:
    explicit Kontenkreis(const QString& ordner) : ordner_(ordner) {}

    // True for the file of an account of the chart or of the split bookings' counter account.
    bool kontenblatt(const QString& name) {
        return datei_von(name, splitt_gegenkonto()) || kontenblatt_in(Kontentabelle, name) ||
               datei_von(name, splitt_gegenkonto(buchung_dop_text_gespeichert())) || kontenblatt_in(platte(), name);
    }

    // True for the cell of record r (from 0) of FSALDEN.DAT when it holds an account.
    bool konto(int64_t r) {
        const auto klasse = size_t(r / SLOTS), slot = size_t(r % SLOTS);
        return Kontentabelle[klasse][slot].ist_konto() || platte()[klasse][slot].ist_konto();
    }

private:
    static bool datei_von(const QString& name, const QString& konto) {
        return kontenblatt_name(konto).compare(name, Qt::CaseInsensitive) == 0;
    }

    static bool kontenblatt_in(const Kontentafel& tafel, const QString& name) {
        for (const auto& klasse : tafel)
            for (const KontoSatz& k : klasse)
                if (k.ist_konto() && kontotext_als_dateiname_ok(k.Nummer) && datei_von(name, k.Nummer)) return true;
        return false;
    }

    // The chart fkonten.rel holds now (empty without the file).
    const Kontentafel& platte() {
        if (!platte_) {
            platte_ = std::make_unique<Kontentafel>();
            const QString pfad = datei_finden(ordner_ + QStringLiteral("fkonten.rel"));
            if (QFileInfo::exists(pfad)) {
                const int laenge = kontendatei_satzlaenge(VERSIONSKENNUNG);
                Satzdatei datei;
                datei.oeffnen(pfad, laenge, false);
                kontendatei_einlesen(datei, laenge, *platte_);
            }
        }
        return *platte_;
    }

    QString ordner_;
    std::unique_ptr<Kontentafel> platte_;
};

enum class Buecherdateiart { journal, kontenblatt, salden };

int satzlaenge(Buecherdateiart art) {
    switch (art) {
    case Buecherdateiart::journal: return JOURNALSATZ_LAENGE;
    case Buecherdateiart::kontenblatt: return KONTENBLATTSATZ_LAENGE;
    case Buecherdateiart::salden: break;
    }
    return SALDOSATZ_LAENGE;
}

// The window of one press in one file: from where the press could begin to where its own
// records end. In the journal it begins at the count of the press's anchor, in an account
// file at the file's end before the press; both the press fills with its own records one
// after the other. In FSALDEN.DAT it is the file's records, each written in place.
struct Druckfenster {
    int64_t anfang = 0;  // where the press could begin
    int64_t ende = 0;    // where its own records end
};

// The writes of one press into one file, by their positions.
struct Druckschreiben {
    Buecherdateiart art = Buecherdateiart::kontenblatt;
    std::vector<const Protokollschreiben*> schreiben;
};

// The window the press's writes into one file fill, or nothing when they write anything
// else: each write whole records at a record boundary, in the journal and an account file
// one after the other from the window's start, in FSALDEN.DAT each record once and only
// that of an account of the chart.
std::optional<Druckfenster> druckfenster(const Protokolleintrag& e, Druckschreiben& d, Kontenkreis& konten) {
    std::sort(d.schreiben.begin(), d.schreiben.end(),
              [](const Protokollschreiben* a, const Protokollschreiben* b) { return a->position < b->position; });
    const int satz = satzlaenge(d.art);
    Druckfenster f;
    switch (d.art) {
    case Buecherdateiart::journal:
        if (e.journal_anzahl < 0 || e.journal_anzahl > std::numeric_limits<int64_t>::max() / JOURNALSATZ_LAENGE)
            return std::nullopt;
        f.anfang = e.journal_anzahl * JOURNALSATZ_LAENGE;
        break;
    case Buecherdateiart::kontenblatt: f.anfang = d.schreiben.front()->position; break;
    case Buecherdateiart::salden: f.ende = SALDENDATEI_LAENGE; break;
    }
    int64_t bis = f.anfang;  // the end of the writes so far
    for (const Protokollschreiben* w : d.schreiben) {
        const auto n = int64_t(w->bytes.size());
        if (n == 0 || n % satz != 0 || w->position % satz != 0) return std::nullopt;
        if (d.art == Buecherdateiart::salden) {
            if (w->position < bis || w->position > f.ende - n) return std::nullopt;
            for (int64_t r = w->position / satz; r < (w->position + n) / satz; ++r)
                if (!konten.konto(r)) return std::nullopt;
        } else if (w->position != bis || bis > std::numeric_limits<int64_t>::max() - n) {
            return std::nullopt;
        }
        bis = w->position + n;
    }
    if (d.art != Buecherdateiart::salden) f.ende = bis;
    return f;
}

// True when the account file holds from the start of the log's first window on nothing but
// what the log's presses write there (their writes one after the other from that start):
// record by record nothing (zeros count as nothing: a file lengthened just before a power
// loss), a part of the record from its start, or the record itself.
bool nur_eigene_saetze(const QString& pfad, int64_t anfang, int64_t laenge,
                       const std::vector<const Protokollschreiben*>& schreiben) {
    if (laenge <= anfang) return true;
    QFile datei;
    if (!datei_lesend_oeffnen(datei, pfad) || !datei.seek(anfang)) return false;
    const QByteArray jetzt = datei.read(laenge - anfang);
    if (jetzt.size() != laenge - anfang) return false;
    for (const Protokollschreiben* w : schreiben)
        for (qsizetype i = 0; i < w->bytes.size(); i += KONTENBLATTSATZ_LAENGE) {
            const QByteArray steht = jetzt.mid(qsizetype(w->position - anfang) + i, KONTENBLATTSATZ_LAENGE);
            if (!std::all_of(steht.cbegin(), steht.cend(), [](char c) { return c == '\0'; }) &&
                !w->bytes.mid(i, KONTENBLATTSATZ_LAENGE).startsWith(steht))
                return false;
        }
    return true;
}

// True when every write of the log lies inside the window of its press in its file and the
// windows of a file follow each other as the presses did: a press begins in the journal and
// in an account file where the press before it that wrote the file ended. The journal holds
// the anchor's count of records; an account file holds from the first window on nothing but
// what the log writes there (a press begins at the file's end). Account files are those of
// accounts of the chart and the split bookings' counter file.
bool protokoll_im_rahmen(const Protokollinhalt& p, const QString& ordner, const QString& journal_name) {
    std::map<QString, QString> pfade;  // name -> path in the year folder
    // By path: the kind of file, the windows of the presses that write it (their entry's
    // index) and all their writes, in order.
    struct Datei {
        Buecherdateiart art = Buecherdateiart::kontenblatt;
        std::vector<std::pair<size_t, Druckfenster>> fenster;
        std::vector<const Protokollschreiben*> schreiben;
    };
    std::map<QString, Datei> dateien;
    Kontenkreis konten(ordner);
    for (size_t i = 0; i < p.eintraege.size(); ++i) {
        const Protokolleintrag& e = p.eintraege[i];
        std::map<QString, Druckschreiben> druck;  // by path
        for (const Protokollschreiben& w : e.schreiben) {
            const Buecherdateiart art = w.name.compare(journal_name, Qt::CaseInsensitive) == 0
                                            ? Buecherdateiart::journal
                                        : w.name == QStringLiteral("FSALDEN.DAT") ? Buecherdateiart::salden
                                                                                  : Buecherdateiart::kontenblatt;
            auto pfad = pfade.find(w.name);
            if (pfad == pfade.end()) {
                if (art == Buecherdateiart::kontenblatt && !konten.kontenblatt(w.name)) return false;
                pfad = pfade.emplace(w.name, datei_finden(ordner + w.name)).first;
            }
            Druckschreiben& d = druck[pfad->second];
            d.art = art;
            d.schreiben.push_back(&w);
        }
        for (auto& [pfad, d] : druck) {
            const std::optional<Druckfenster> f = druckfenster(e, d, konten);
            if (!f) return false;
            Datei& datei = dateien[pfad];
            if (!datei.fenster.empty() && datei.art != d.art) return false;
            datei.art = d.art;
            datei.fenster.emplace_back(i, *f);
            datei.schreiben.insert(datei.schreiben.end(), d.schreiben.cbegin(), d.schreiben.cend());
        }
    }
    for (const auto& [pfad, d] : dateien) {
        const QFileInfo info(pfad);
        const int64_t laenge = info.exists() ? int64_t(info.size()) : 0;
        if (d.art == Buecherdateiart::journal) {
            // The anchor's count of records is in the journal (grown by the presses before),
            // and a press begins where the one before it ended.
            int64_t bis = laenge;
            for (size_t k = 0; k < d.fenster.size(); ++k) {
                const auto& [i, f] = d.fenster[k];
                if (p.eintraege[i].journal_anzahl > bis / JOURNALSATZ_LAENGE ||
                    (k > 0 && f.anfang != d.fenster[k - 1].second.ende))
                    return false;
                bis = std::max(bis, f.ende);
            }
        } else if (d.art == Buecherdateiart::kontenblatt) {
            for (size_t k = 1; k < d.fenster.size(); ++k)
                if (d.fenster[k].second.anfang != d.fenster[k - 1].second.ende) return false;
            const int64_t anfang = d.fenster.front().second.anfang, ende = d.fenster.back().second.ende;
            if (laenge < anfang || laenge > ende || !nur_eigene_saetze(pfad, anfang, laenge, d.schreiben)) return false;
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
