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

namespace {

// The statements of an entry, at the position of a write with an empty name.
enum Angabe : int64_t { ANGABE_KONTO = 1, ANGABE_SPLITTKONTO = 2, ANGABE_VORHER = 3 };

void schreiben_anhaengen(QByteArray& inhalt, const QByteArray& name, int64_t position, const QByteArray& bytes) {
    inhalt += char(name.size());
    inhalt += name;
    char zahlen[12];
    zahl64_setzen(zahlen, position);
    const auto n = int32_t(bytes.size());
    std::memcpy(zahlen + 8, &n, 4);
    inhalt.append(zahlen, 12);
    inhalt += bytes;
}

}  // namespace

QByteArray protokolleintrag_inhalt(const Protokolleintrag& e) {
    QByteArray inhalt(PROTOKOLL_ANKER, '\0');
    zahl64_setzen(inhalt.data(), e.journal_anzahl);
    zahl64_setzen(inhalt.data() + 8, int64_t(e.journal_summe));
    for (const QString& konto : e.konten) schreiben_anhaengen(inhalt, {}, ANGABE_KONTO, text_nach_ansi(konto));
    if (!e.splittkonto.isEmpty()) schreiben_anhaengen(inhalt, {}, ANGABE_SPLITTKONTO, text_nach_ansi(e.splittkonto));
    for (const Protokollschreiben& w : e.schreiben) {
        if (!w.vorher.isEmpty()) schreiben_anhaengen(inhalt, {}, ANGABE_VORHER, w.vorher);
        schreiben_anhaengen(inhalt, text_nach_ansi(w.name), w.position, w.bytes);
    }
    return inhalt;
}

QByteArray protokollkennung_inhalt() {
    QByteArray inhalt(PROTOKOLL_ANKER, '\0');
    schreiben_anhaengen(inhalt, text_nach_ansi(QString::fromUtf8(PROTOKOLL_FASSUNG)), 0, {});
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

// The writes and statements of an entry's content after its anchor; false when they do not
// fill it exactly or a statement is unknown.
bool protokollschreiben_lesen(const char* e, int64_t n, Protokolleintrag& eintrag) {
    int64_t q = PROTOKOLL_ANKER;
    QByteArray vorher;  // of the write that follows
    while (q < n) {
        const int name_laenge = static_cast<unsigned char>(e[q]);
        if (q + 1 + name_laenge + 12 > n) return false;
        Protokollschreiben w;
        w.name = ansi_nach_text(e + q + 1, name_laenge);
        w.position = zahl64(e + q + 1 + name_laenge);
        int32_t bytes = 0;
        std::memcpy(&bytes, e + q + 1 + name_laenge + 8, 4);
        q += 1 + name_laenge + 12;
        if (bytes < 0 || bytes > n - q || w.position < 0) return false;
        w.bytes = QByteArray(e + q, bytes);
        q += bytes;
        if (name_laenge == 0) {
            if (!vorher.isEmpty()) return false;
            switch (w.position) {
            case ANGABE_KONTO: eintrag.konten << ansi_nach_text(w.bytes.constData(), int(w.bytes.size())); break;
            case ANGABE_SPLITTKONTO:
                eintrag.splittkonto = ansi_nach_text(w.bytes.constData(), int(w.bytes.size()));
                break;
            case ANGABE_VORHER:
                if (w.bytes.isEmpty()) return false;
                vorher = w.bytes;
                break;
            default: return false;
            }
            continue;
        }
        if (w.name.isEmpty()) return false;
        w.vorher = std::exchange(vorher, QByteArray());
        eintrag.schreiben.push_back(std::move(w));
    }
    return vorher.isEmpty();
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
        // Whole (its check sum holds) but not readable here: a later version's entry.
        if (!protokollschreiben_lesen(e, n, eintrag)) {
            ergebnis.unlesbar = true;
            break;
        }
        zyklus = e_zyklus;
        nummer = e_nummer;
        p += PROTOKOLL_KOPF + n;
        // The tag entry that begins a cycle of this version.
        if (p == PROTOKOLL_KOPF + n && QByteArray(e, qsizetype(n)) == protokollkennung_inhalt()) {
            ergebnis.gekennzeichnet = true;
            continue;
        }
        for (const Protokollschreiben& w : eintrag.schreiben)
            if (!buecherdatei_name_ok(w.name) && !ergebnis.fremd.contains(w.name)) ergebnis.fremd << w.name;
        ergebnis.eintraege.push_back(std::move(eintrag));
    }
    ergebnis.zyklus = zyklus;
    ergebnis.ende = p;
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

constexpr char UEBERNAHME_KENNUNG[8] = {'Z', 'E', 'L', 'V', 'O', 'U', 'E', 'B'};

bool nur_nullen(const QByteArray& b) {
    return std::all_of(b.cbegin(), b.cend(), [](char c) { return c == '\0'; });
}

// The mark the journal and account views set in place at any time, outside the log
// (Markierung of a journal record, Frei2 of an account record): a record is compared with the
// anchor and its course without these two bytes, and the replay keeps the mark it finds.
constexpr qsizetype MARKE = 170;
constexpr qsizetype MARKE_LAENGE = 2;

}  // namespace

QByteArray ohne_marke(QByteArray saetze, qsizetype satz) {
    const qsizetype schritt = satz > 0 ? satz : std::max<qsizetype>(saetze.size(), 1);
    for (qsizetype r = 0; r + MARKE < saetze.size(); r += schritt)
        for (qsizetype i = r + MARKE; i < r + MARKE + MARKE_LAENGE && i < saetze.size(); ++i) saetze[i] = '\0';
    return saetze;
}

namespace {

// True when the journal's record nr is the anchor's, its mark set or not by a view since.
bool anker_passt(const Satzdatei& journal, int64_t nr, uint64_t summe) {
    if (journalsatz_summe(journal, nr) == summe) return true;
    if (nr < 1) return false;
    char satz[JOURNALSATZ_LAENGE];
    if (journal.lesen_bytes((nr - 1) * JOURNALSATZ_LAENGE, satz, JOURNALSATZ_LAENGE) != JOURNALSATZ_LAENGE)
        return false;
    for (const char marke : {'\0', '\xFF'}) {
        std::memset(satz + MARKE, marke, MARKE_LAENGE);
        if (pruefsumme(satz, JOURNALSATZ_LAENGE) == summe) return true;
    }
    return false;
}

// What stood and stands over the log's time in one record of a file: the states the presses
// leave one after the other. A record a press appends begins as nothing (zeros count as
// nothing: a file lengthened just before a power loss) or a part of its first state; a
// record changed in place begins with what the change replaces.
struct Verlauf {
    bool leer_am_anfang = false;
    std::vector<QByteArray> zustaende;
};

// True when what stands in the record is a state of its course, or the write of one state
// begun over the one before; the view's mark left out.
bool steht_im_verlauf(const QByteArray& steht_mit_marke, const Verlauf& v) {
    const QByteArray steht = ohne_marke(steht_mit_marke);
    if (v.leer_am_anfang && (nur_nullen(steht) || ohne_marke(v.zustaende.front()).startsWith(steht))) return true;
    for (size_t k = 0; k < v.zustaende.size(); ++k) {
        const QByteArray z = ohne_marke(v.zustaende[k]);
        if (steht == z) return true;
        if (k == 0 || steht.size() != z.size()) continue;
        qsizetype p = 0;
        while (p < z.size() && steht[p] == z[p]) ++p;
        if (steht.mid(p) == ohne_marke(v.zustaende[k - 1]).mid(p)) return true;
    }
    return false;
}

// The bytes from pos of the file at the path, at most n (fewer at its end, none without it).
QByteArray steht_bei(const QString& pfad, int64_t pos, int64_t n) {
    QFile datei;
    if (!datei_lesend_oeffnen(datei, pfad) || !datei.seek(pos)) return {};
    return datei.read(n);
}

// Adds the records of a write (each satz long) to their courses; false when a record is
// appended twice or changed from what it was not.
bool verlauf_nehmen(std::map<int64_t, Verlauf>& verlauf, const Protokollschreiben& w, int satz) {
    for (qsizetype k = 0; k < w.bytes.size(); k += satz) {
        Verlauf& v = verlauf[w.position + k];
        if (v.zustaende.empty()) {
            v.leer_am_anfang = w.vorher.isEmpty();
            if (!w.vorher.isEmpty()) v.zustaende.push_back(w.vorher.mid(k, satz));
        } else if (w.vorher.isEmpty() || ohne_marke(v.zustaende.back()) != ohne_marke(w.vorher.mid(k, satz))) {
            return false;
        }
        v.zustaende.push_back(w.bytes.mid(k, satz));
    }
    return true;
}

// True when the journal record's check sum is the anchor's, its mark as it was or set or
// cleared by a view since.
bool summe_passt(QByteArray satz, uint64_t summe) {
    if (satz.size() != JOURNALSATZ_LAENGE) return false;
    if (pruefsumme(satz.constData(), JOURNALSATZ_LAENGE) == summe) return true;
    for (const char marke : {'\0', '\xFF'}) {
        std::memset(satz.data() + MARKE, marke, MARKE_LAENGE);
        if (pruefsumme(satz.constData(), JOURNALSATZ_LAENGE) == summe) return true;
    }
    return false;
}

// Empty when the log belongs to the journal as it is, else what is wrong (a sentence): the
// journal holds the records it had before the log's first press, its last one as it was or
// in a state the log's presses change it to in place (a booking changed while the press
// before it was still in the log), and where that press's first records go stands nothing
// yet, a part of them, or a state of their course over the log's presses.
QString protokoll_gehoert_zum_journal(const Protokollinhalt& p, const Satzdatei& journal, const QString& name) {
    if (p.eintraege.empty()) return {};
    const Protokolleintrag& erster = p.eintraege.front();
    const QString datei = QFileInfo(journal.pfad()).fileName();
    if (journal.anzahl() < erster.journal_anzahl)
        return QStringLiteral("Das Journal ") + datei + QStringLiteral(" hat ") + QString::number(journal.anzahl()) +
               QStringLiteral(" Sätze; das Protokoll schreibt hinter Satz ") + QString::number(erster.journal_anzahl) +
               QLatin1Char('.');
    // The course of every journal record the log writes; a log that contradicts itself is
    // refused as damaged by the check of its frame.
    std::map<int64_t, Verlauf> verlauf;
    for (const Protokolleintrag& e : p.eintraege)
        for (const Protokollschreiben& w : e.schreiben)
            if (w.name.compare(name, Qt::CaseInsensitive) == 0 && !verlauf_nehmen(verlauf, w, JOURNALSATZ_LAENGE))
                return {};
    const auto steht = [&journal](int64_t position) {
        QByteArray b(JOURNALSATZ_LAENGE, '\0');
        b.resize(qsizetype(journal.lesen_bytes(position, b.data(), JOURNALSATZ_LAENGE)));
        return b;
    };
    if (!anker_passt(journal, erster.journal_anzahl, erster.journal_summe)) {
        // The anchor's record changed in place by a press of the log: as it was before.
        const int64_t anker = (erster.journal_anzahl - 1) * JOURNALSATZ_LAENGE;
        const auto v = verlauf.find(anker);
        if (erster.journal_anzahl < 1 || v == verlauf.end() || v->second.leer_am_anfang ||
            !summe_passt(v->second.zustaende.front(), erster.journal_summe) ||
            !steht_im_verlauf(steht(anker), v->second))
            return QStringLiteral("Der Satz ") + QString::number(erster.journal_anzahl) +
                   QStringLiteral(" des Journals ") + datei +
                   QStringLiteral(" ist nicht die Buchung, hinter die das Protokoll schreibt.");
    }
    for (const Protokollschreiben& w : erster.schreiben) {
        if (!w.vorher.isEmpty() || w.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        for (int64_t k = 0; k < w.bytes.size(); k += JOURNALSATZ_LAENGE) {
            const QByteArray jetzt = steht(w.position + k);
            const auto v = verlauf.find(w.position + k);
            if (!jetzt.isEmpty() && v != verlauf.end() && !steht_im_verlauf(jetzt, v->second))
                return QStringLiteral("Im Journal ") + datei + QStringLiteral(" steht als Satz ") +
                       QString::number((w.position + k) / JOURNALSATZ_LAENGE + 1) +
                       QStringLiteral(" eine andere Buchung als die, die das Protokoll schreibt.");
        }
        return {};
    }
    return {};
}

// The accounts a press may write: those of the chart, the split bookings' counter account
// (which is no account of the chart; the booking window posts the counter side to its file)
// and those the press names. A log is replayed by whichever workstation posts next, and its
// press may have been made by another one after this one read the chart and the settings:
// what the chart held here lacks is looked up in the chart and the client setting as they
// stand on disk, read when first asked.
class Kontenkreis {
public:
    explicit Kontenkreis(const QString& ordner) : ordner_(ordner) {}

    // True for the file of an account of the chart, of the split bookings' counter account,
    // or of an account the entry names.
    bool kontenblatt(const QString& name, const Protokolleintrag& e) {
        if (!e.splittkonto.isEmpty() && datei_von(name, e.splittkonto)) return true;
        for (const QString& konto : e.konten)
            if (datei_von(name, konto)) return true;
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
        return kontotext_als_dateiname_ok(konto) && kontenblatt_name(konto).compare(name, Qt::CaseInsensitive) == 0;
    }

    static bool kontenblatt_in(const Kontentafel& tafel, const QString& name) {
        for (const auto& klasse : tafel)
            for (const KontoSatz& k : klasse)
                if (k.ist_konto() && datei_von(name, k.Nummer)) return true;
        return false;
    }

    // The chart on disk (with the cells it lacks from memory).
    const Kontentafel& platte() {
        if (!platte_) {
            platte_ = std::make_unique<Kontentafel>();
            kontendatei_der_platte(ordner_, *platte_);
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

// The writes of one press into one file, by their positions (records changed in place apart).
struct Druckschreiben {
    Buecherdateiart art = Buecherdateiart::kontenblatt;
    std::vector<const Protokollschreiben*> schreiben;
    std::vector<const Protokollschreiben*> ersetzen;
    std::vector<const Protokollschreiben*> alle;  // both, in the press's order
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
    case Buecherdateiart::kontenblatt: f.anfang = d.schreiben.empty() ? 0 : d.schreiben.front()->position; break;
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
    // A record changed in place: whole records of the same length as those they replace,
    // in the journal before the anchor, in an account file after its header (that it lies
    // inside the file is checked with the file).
    for (const Protokollschreiben* w : d.ersetzen) {
        const auto n = int64_t(w->bytes.size());
        if (d.art == Buecherdateiart::salden || n == 0 || n % satz != 0 || w->position % satz != 0 ||
            w->vorher.size() != w->bytes.size() || w->position > std::numeric_limits<int64_t>::max() - n)
            return std::nullopt;
        if (d.art == Buecherdateiart::journal ? w->position + n > f.anfang : w->position < satz) return std::nullopt;
    }
    return f;
}

// Why a log is refused: damaged, or it writes the file of an account this workstation does
// not know (named then).
struct Rahmenfehler {
    bool fehler = false;
    QString unbekannt;
    QString grund;       // a file the log needs and what is wrong with it (empty: damaged in itself)
    bool fehlt = false;  // that file is missing
};

// Record number n (from 1) of a position.
QString satznummer_text(int64_t position, int satz) { return QString::number(position / satz + 1); }

// Checks that every write of the log lies inside the window of its press in its file and the
// windows of a file follow each other as the presses did: a press begins in the journal and
// in an account file where the press before it that wrote the file ended. The journal holds
// the anchor's count of records; an account file ends inside its windows, and a record
// changed in place lies inside the file. Every record of the journal and the account files
// the log writes holds a state of its course (Verlauf).
Rahmenfehler protokoll_im_rahmen(const Protokollinhalt& p, const QString& ordner, const QString& journal_name) {
    std::map<QString, QString> pfade;  // name -> path in the year folder
    // By path: the kind of file, the windows of the presses that write it (their entry's
    // index), the end of its records changed in place, and the course of each record.
    struct Datei {
        Buecherdateiart art = Buecherdateiart::kontenblatt;
        std::vector<std::pair<size_t, Druckfenster>> fenster;
        int64_t ersetzt_bis = 0;
        std::map<int64_t, Verlauf> verlauf;
    };
    std::map<QString, Datei> dateien;
    Kontenkreis konten(ordner);
    const Rahmenfehler beschaedigt{true, {}, {}, false};
    for (size_t i = 0; i < p.eintraege.size(); ++i) {
        const Protokolleintrag& e = p.eintraege[i];
        std::map<QString, Druckschreiben> druck;  // by path
        for (const Protokollschreiben& w : e.schreiben) {
            const Buecherdateiart art = w.name.compare(journal_name, Qt::CaseInsensitive) == 0
                                            ? Buecherdateiart::journal
                                        : w.name == QStringLiteral("FSALDEN.DAT") ? Buecherdateiart::salden
                                                                                  : Buecherdateiart::kontenblatt;
            if (art == Buecherdateiart::kontenblatt && !konten.kontenblatt(w.name, e)) return {true, w.name, {}, false};
            auto pfad = pfade.find(w.name);
            if (pfad == pfade.end()) pfad = pfade.emplace(w.name, datei_finden(ordner + w.name)).first;
            Druckschreiben& d = druck[pfad->second];
            d.art = art;
            (w.vorher.isEmpty() ? d.schreiben : d.ersetzen).push_back(&w);
            d.alle.push_back(&w);
        }
        for (auto& [pfad, d] : druck) {
            const std::optional<Druckfenster> f = druckfenster(e, d, konten);
            if (!f) return beschaedigt;
            Datei& datei = dateien[pfad];
            if ((!datei.fenster.empty() || !datei.verlauf.empty()) && datei.art != d.art) return beschaedigt;
            datei.art = d.art;
            if (!d.schreiben.empty()) datei.fenster.emplace_back(i, *f);
            if (d.art == Buecherdateiart::salden) continue;
            // The course of each record, in the order of the writes.
            const int satz = satzlaenge(d.art);
            for (const Protokollschreiben* w : d.alle) {
                if (!w->vorher.isEmpty())
                    datei.ersetzt_bis = std::max(datei.ersetzt_bis, w->position + int64_t(w->bytes.size()));
                // Appended twice, or changed from what it was not.
                if (!verlauf_nehmen(datei.verlauf, *w, satz)) return beschaedigt;
            }
        }
    }
    for (const auto& [pfad, d] : dateien) {
        if (d.art == Buecherdateiart::salden) continue;
        const QFileInfo info(pfad);
        const QString name = info.fileName();
        const int satz = satzlaenge(d.art);
        const int64_t laenge = info.exists() ? int64_t(info.size()) : 0;
        const QString art =
            d.art == Buecherdateiart::journal ? QStringLiteral("Das Journal ") : QStringLiteral("Die Kontodatei ");
        // The file the log needs, missing or not as the log's presses left it.
        const auto passt_nicht = [&](int64_t von, int64_t bis) {
            if (!info.exists())
                return Rahmenfehler{true,
                                    {},
                                    art + name +
                                        QStringLiteral(" fehlt (gelöscht oder umbenannt?); das Protokoll schreibt "
                                                       "in sie ab Satz ") +
                                        satznummer_text(von, satz) + QLatin1Char('.'),
                                    true};
            return Rahmenfehler{true,
                                {},
                                art + name + QStringLiteral(" hat ") + QString::number(laenge / satz) +
                                    QStringLiteral(" Sätze; das Protokoll schreibt in sie ab Satz ") +
                                    satznummer_text(von, satz) + QStringLiteral(" bis Satz ") +
                                    QString::number(bis / satz) + QLatin1Char('.'),
                                false};
        };
        if (d.art == Buecherdateiart::journal) {
            // The anchor's count of records is in the journal (grown by the presses before),
            // and a press begins where the one before it ended.
            int64_t bis = laenge;
            for (size_t k = 0; k < d.fenster.size(); ++k) {
                const auto& [i, f] = d.fenster[k];
                if (k > 0 && f.anfang != d.fenster[k - 1].second.ende) return beschaedigt;
                if (p.eintraege[i].journal_anzahl > bis / JOURNALSATZ_LAENGE) return passt_nicht(f.anfang, f.ende);
                bis = std::max(bis, f.ende);
            }
        } else {
            int64_t ende = laenge;
            if (!d.fenster.empty()) {
                for (size_t k = 1; k < d.fenster.size(); ++k)
                    if (d.fenster[k].second.anfang != d.fenster[k - 1].second.ende) return beschaedigt;
                const int64_t anfang = d.fenster.front().second.anfang;
                ende = d.fenster.back().second.ende;
                if (laenge < anfang || laenge > ende) return passt_nicht(anfang, ende);
            }
            if (d.ersetzt_bis > std::max(laenge, ende)) return passt_nicht(0, d.ersetzt_bis);
        }
        // Each record the log writes: what stood there before its presses, a part of what
        // they write, or that.
        for (const auto& [position, v] : d.verlauf)
            if (!steht_im_verlauf(steht_bei(pfad, position, satz), v))
                return Rahmenfehler{true,
                                    {},
                                    QStringLiteral("Der Satz ") + satznummer_text(position, satz) +
                                        (d.art == Buecherdateiart::journal ? QStringLiteral(" des Journals ")
                                                                           : QStringLiteral(" der Kontodatei ")) +
                                        name +
                                        QStringLiteral(" steht weder, wie er vor dem Buchen war, noch, wie das "
                                                       "Protokoll ihn schreibt."),
                                    false};
    }
    return {};
}

void protokollkopf_leeren(Satzdatei& marke) {
    const char null[PROTOKOLL_KOPF] = {};
    marke.schreiben_bytes(0, null, PROTOKOLL_KOPF);
    marke.sync();
}

// The words of a log that writes the file of an account neither the chart nor the split
// bookings' setting names: what to give it back.
QString unbekanntes_konto_text(const QString& pfad, const QString& name) {
    const QString konto = name.mid(1, name.size() - 5);
    return QStringLiteral("Die Datei ") + pfad +
           QStringLiteral(" (das Protokoll des Buchens) schreibt in die Kontodatei ") + name +
           QStringLiteral(
               ", die zu keinem Konto des Kontenplans gehört und nicht die der Doppelbuchungen ist "
               "(Einstellung \"Text f. Doppelbuchung\": \"") +
           splitt_gegenkonto() +
           QStringLiteral(
               "\"). Sie wurde nicht ausgeführt, an den Büchern wurde nichts geändert.\r"
               "Wurde die Einstellung \"Text f. Doppelbuchung\" seither geändert, stellen Sie sie wieder "
               "auf \"") +
           konto + QStringLiteral("\"; wurde das Konto ") + konto +
           QStringLiteral(
               " gelöscht, legen Sie es wieder an. Beim nächsten Buchen oder Öffnen des Jahres wird "
               "das Protokoll dann zu Ende geschrieben. Bis dahin kann in diesem Jahr nicht gebucht "
               "werden.");
}

}  // namespace

void protokoll_uebernehmen(Satzdatei& marke, int64_t ende, uint64_t zyklus) {
    char kopf[PROTOKOLL_KOPF] = {};
    std::memcpy(kopf, UEBERNAHME_KENNUNG, 8);
    zahl64_setzen(kopf + 8, int64_t(zyklus));
    marke.schreiben_bytes(ende, kopf, PROTOKOLL_KOPF);
    marke.sync();
}

bool protokoll_uebernommen(const Satzdatei& marke, int64_t ende, uint64_t zyklus) {
    char kopf[16] = {};
    return marke.lesen_bytes(ende, kopf, 16) == 16 && std::memcmp(kopf, UEBERNAHME_KENNUNG, 8) == 0 &&
           uint64_t(zahl64(kopf + 8)) == zyklus;
}

QString protokoll_nachholen(Satzdatei& marke, const Satzdatei& journal, const QString& ordner,
                            const QString& salden_pfad) {
    const Sperrwache sperre = Sperrwache::sperren_warten(marke);
    QStringList bericht;
    QByteArray datei(qsizetype(marke.laenge_bytes()), '\0');
    datei.resize(qsizetype(marke.lesen_bytes(0, datei.data(), size_t(datei.size()))));
    Protokollinhalt protokoll = protokoll_dekodieren(datei);
    // Nor for one with a whole entry this version cannot read: it is kept, and said so.
    if (protokoll.unlesbar)
        throw Markenfehler(markenfehler_text(
            marke.pfad(), QStringLiteral("(das Protokoll des Buchens) enthält einen Eintrag, den diese Programmversion "
                                         "nicht lesen kann (von einer neueren Version?). Öffnen Sie das Jahr mit "
                                         "der Version, die ihn geschrieben hat.")));
    // Nothing is written for a log that names a file outside the books.
    if (!protokoll.fremd.isEmpty())
        throw Markenfehler(markenfehler_text(
            marke.pfad(), QStringLiteral("(das Protokoll des Buchens) nennt Dateien, die nicht zu den Büchern "
                                         "dieses Jahres gehören: \"") +
                              protokoll.fremd.mid(0, 3).join(QStringLiteral("\", \"")) + QStringLiteral("\".")));
    const QString journal_name = QFileInfo(journal.pfad()).fileName();
    // Nor for one that does not belong to the journal as it stands: it is kept, and said so.
    const QString fremdes_journal = protokoll_gehoert_zum_journal(protokoll, journal, journal_name);
    if (!fremdes_journal.isEmpty())
        throw Markenfehler(markenfehler_text(
            marke.pfad(), QStringLiteral("(das Protokoll des Buchens) gehört nicht zu den Büchern, wie sie jetzt "
                                         "stehen: ") +
                              fremdes_journal));
    // Nor for one that writes where its presses cannot have written.
    const Rahmenfehler rahmen = protokoll_im_rahmen(protokoll, ordner, journal_name);
    if (rahmen.fehler && !rahmen.unbekannt.isEmpty())
        throw Markenfehler(unbekanntes_konto_text(marke.pfad(), rahmen.unbekannt));
    if (rahmen.fehler && rahmen.fehlt)
        throw Markenfehler(markenfehler_text(
            marke.pfad(),
            QStringLiteral("(das Protokoll des Buchens) braucht eine Datei, die fehlt. ") + rahmen.grund));
    if (rahmen.fehler && !rahmen.grund.isEmpty())
        throw Markenfehler(markenfehler_text(
            marke.pfad(), QStringLiteral("(das Protokoll des Buchens) ist beschädigt. ") + rahmen.grund));
    if (rahmen.fehler)
        throw Markenfehler(
            markenfehler_text(marke.pfad(), QStringLiteral("(das Protokoll des Buchens) ist beschädigt.")));
    // From here on the log is worked in by this program: its owner neither writes on in it
    // nor empties it, and a kill before its end leaves it for the next one.
    if (!protokoll.eintraege.empty()) protokoll_uebernehmen(marke, protokoll.ende, protokoll.zyklus);
    std::map<QString, Satzdatei> dateien;
    std::vector<bool> vollendet(protokoll.eintraege.size(), false);
    bool geaendert = false;
    for (size_t i = 0; i < protokoll.eintraege.size(); ++i) {
        // The balances are summed from the account files below.
        for (const Protokollschreiben& w : protokoll.eintraege[i].schreiben) {
            if (w.name == QStringLiteral("FSALDEN.DAT")) continue;
            auto it = dateien.find(w.name);
            if (it == dateien.end()) {
                it = dateien.emplace(w.name, Satzdatei()).first;
                it->second.oeffnen(datei_finden(ordner + w.name), 1, true);
            }
            QByteArray jetzt(w.bytes.size(), '\0');
            jetzt.resize(qsizetype(it->second.lesen_bytes(w.position, jetzt.data(), size_t(jetzt.size()))));
            // A record that stands as written but for its mark keeps the mark a view set.
            QByteArray neu = w.bytes;
            const int satz =
                w.name.compare(journal_name, Qt::CaseInsensitive) == 0 ? JOURNALSATZ_LAENGE : KONTENBLATTSATZ_LAENGE;
            for (qsizetype k = 0; k + satz <= jetzt.size() && k + satz <= neu.size(); k += satz)
                if (ohne_marke(jetzt.mid(k, satz)) == ohne_marke(neu.mid(k, satz)))
                    neu.replace(k + MARKE, MARKE_LAENGE, jetzt.mid(k + MARKE, MARKE_LAENGE));
            if (jetzt == neu) continue;
            it->second.schreiben_bytes(w.position, neu.constData(), size_t(neu.size()));
            vollendet[i] = geaendert = true;
        }
    }
    std::vector<Satzdatei*> sichern;
    for (auto& [name, d] : dateien) sichern.push_back(&d);
    Satzdatei::sync_alle(sichern);
    if (!dateien.empty()) Satzdatei::ordner_sync(ordner);
    dateien.clear();
    // The balances from the account files as they stand on disk, of every account of the
    // chart on disk: a press another workstation made may post to an account it made.
    bool salden_neu = false;
    if (!protokoll.eintraege.empty() && QFileInfo::exists(salden_pfad)) {
        buecherdatei_schliessen(5);
        const QByteArray vorher = steht_bei(salden_pfad, 0, SALDENDATEI_LAENGE);
        if (!saldendatei_aus_der_platte_aufbauen(ordner).ok) throw Laufzeitfehler(70);
        buecherdatei_schliessen(5);
        const QByteArray nachher = steht_bei(salden_pfad, 0, SALDENDATEI_LAENGE);
        salden_neu = geaendert || vorher != nachher;
        // A press whose balance records alone were missing was completed as well.
        for (size_t i = 0; i < protokoll.eintraege.size(); ++i)
            for (const Protokollschreiben& w : protokoll.eintraege[i].schreiben)
                if (w.name == QStringLiteral("FSALDEN.DAT") && vorher.mid(qsizetype(w.position), w.bytes.size()) !=
                                                                   nachher.mid(qsizetype(w.position), w.bytes.size()))
                    vollendet[i] = true;
    }
    QStringList buchungen;
    for (size_t i = 0; i < protokoll.eintraege.size(); ++i) {
        if (!vollendet[i]) continue;
        for (const Protokollschreiben& w : protokoll.eintraege[i].schreiben)
            if (w.name.compare(journal_name, Qt::CaseInsensitive) == 0)
                for (qsizetype k = 0; k + JOURNALSATZ_LAENGE <= w.bytes.size(); k += JOURNALSATZ_LAENGE)
                    buchungen << journalbuchung_beschreiben(w.bytes.constData() + k);
    }
    if (!buchungen.isEmpty())
        bericht << QStringLiteral("Zu Ende geschrieben: ") + QString::number(buchungen.size()) +
                       QStringLiteral(" Buchung(en): ") + buchungen.mid(0, 5).join(QStringLiteral(", ")) +
                       (buchungen.size() > 5 ? QStringLiteral(", ...") : QString());
    if (salden_neu) bericht << QStringLiteral("Die Salden (FSALDEN.DAT) wurden aus den Kontodateien neu aufgebaut.");
    protokollkopf_leeren(marke);
    return bericht.join(QLatin1Char('\r'));
}
