#include "books/laufmarke.h"

#include "books/buchungsprotokoll.h"
#include "books/buecherdateien.h"
#include "books/saldenaufbau.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFileInfo>

#include <cstring>
#include <map>

QByteArray laufmarke_kopf(int64_t journal_anzahl, uint64_t journal_summe) {
    QByteArray k(LAUFMARKE_KOPF, '\0');
    std::memcpy(k.data(), LAUFMARKE_KENNUNG, 8);
    zahl64_setzen(k.data() + 8, journal_anzahl);
    zahl64_setzen(k.data() + 16, int64_t(journal_summe));
    zahl64_setzen(k.data() + 24, int64_t(pruefsumme(k.constData(), 24)));
    return k;
}

QByteArray laufmarke_eintrag(const QByteArray& kopf, const QString& name, int64_t anzahl) {
    QByteArray e(LAUFMARKE_EINTRAG, '\0');
    std::memset(e.data(), ' ', LAUFMARKE_NAME);
    const QByteArray n = text_nach_ansi(name.left(LAUFMARKE_NAME));
    std::memcpy(e.data(), n.constData(), size_t(n.size()));
    zahl64_setzen(e.data() + LAUFMARKE_NAME, anzahl);
    zahl64_setzen(e.data() + 24, int64_t(pruefsumme(e.constData(), 24, uint64_t(zahl64(kopf.constData() + 24)))));
    return e;
}

Laufmarkenbefund laufmarke_dekodieren(const QByteArray& datei, Laufmarke& m, QStringList& fremd) {
    const char* z = datei.constData();
    if (datei.size() >= 8 && std::memcmp(z, LAUFMARKE_KENNUNG_ALT, 8) == 0) return Laufmarkenbefund::alt;
    if (datei.size() < LAUFMARKE_KOPF || std::memcmp(z, LAUFMARKE_KENNUNG, 8) != 0)
        return Laufmarkenbefund::beschaedigt;
    const uint64_t kopfsumme = pruefsumme(z, 24);
    if (uint64_t(zahl64(z + 24)) != kopfsumme) return Laufmarkenbefund::beschaedigt;
    m.journal_anzahl = zahl64(z + 8);
    m.journal_summe = uint64_t(zahl64(z + 16));
    if (m.journal_anzahl < 0) return Laufmarkenbefund::beschaedigt;
    // A part of an entry at the end is a write the run never finished: the run flushes an
    // entry before the file it names is written, so that file was not written.
    for (qsizetype p = LAUFMARKE_KOPF; p + LAUFMARKE_EINTRAG <= datei.size(); p += LAUFMARKE_EINTRAG) {
        if (uint64_t(zahl64(z + p + 24)) != pruefsumme(z + p, 24, kopfsumme)) return Laufmarkenbefund::beschaedigt;
        const QString name = rechts_trimmen(ansi_nach_text(z + p, LAUFMARKE_NAME));
        const int64_t anzahl = zahl64(z + p + LAUFMARKE_NAME);
        if (anzahl < 0) return Laufmarkenbefund::beschaedigt;
        if (!kontenblatt_name_ok(name)) {
            if (!fremd.contains(name)) fremd << name;
            continue;
        }
        if (!m.kontenblaetter.contains(name)) m.reihenfolge << name;
        m.kontenblaetter.insert(name, anzahl);
    }
    return fremd.isEmpty() ? Laufmarkenbefund::ganz : Laufmarkenbefund::fremd;
}

namespace {

// The account-file record of a journal record's side as posting writes it: the fields
// the journal holds must be those of the record.
bool kontenblattsatz_passt(const char* j, const char* k, bool soll) {
    if (std::memcmp(k + 13, j + 16, 9 + 5) != 0) return false;            // Beleg, Datum
    if (std::memcmp(k + 27, j + (soll ? 35 : 30), 5) != 0) return false;  // Gegenkonto
    if (std::memcmp(k + (soll ? 32 : 40), j + 40, 8) != 0) return false;  // the amount
    if (std::memcmp(k + 48, j + 48, 120 + 2) != 0) return false;          // texts, Splittkennung
    return std::memcmp(k + 182, j + 194, 40 + 64) == 0;                   // split accounts and amounts
}

// The account files the repair reads, opened and locked once each; at most a few hundred
// at a time (a chart has up to 3310 accounts).
class Reparaturblaetter {
public:
    explicit Reparaturblaetter(const QHash<QString, QString>& pfade) : pfade_(pfade) {}
    ~Reparaturblaetter() { alle_freigeben(); }
    // The file of the account file's name; nullptr when it does not exist.
    Satzdatei* blatt(const QString& name) {
        auto it = offen_.find(name);
        if (it != offen_.end()) return &it->second;
        const QString pfad = pfade_.value(name);
        if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return nullptr;
        if (offen_.size() >= 256) alle_freigeben();
        Satzdatei d;
        d.oeffnen(pfad, KONTENBLATTSATZ_LAENGE, false);
        d.sperren_warten();
        return &offen_.emplace(name, std::move(d)).first->second;
    }
    void alle_freigeben() {
        for (auto& [name, d] : offen_) {
            d.entsperren();
            d.schliessen();
        }
        offen_.clear();
    }

private:
    const QHash<QString, QString>& pfade_;
    std::map<QString, Satzdatei> offen_;
};

}  // namespace

QString laufmarke_reparieren(Satzdatei& marke, Satzdatei& journal, const QString& ordner, const QString& salden_pfad) {
    // A header the run never finished: nothing of the run was written after it.
    if (marke.laenge_bytes() < LAUFMARKE_KOPF) {
        marke.kuerzen(0);
        marke.sync();
        return {};
    }
    Laufmarke m;
    QStringList fremd;
    const auto ablehnen = [&](const QString& grund) { throw Markenfehler(markenfehler_text(marke.pfad(), grund)); };
    // A run names each account file once: a marker far longer than any chart needs is
    // not read at all.
    QByteArray datei;
    const int64_t laenge = marke.laenge_bytes();
    const auto befund = laenge > LAUFMARKE_GROESSTE
                            ? Laufmarkenbefund::beschaedigt
                            : (marke.lesen_mehrere(1, laenge, datei), laufmarke_dekodieren(datei, m, fremd));
    switch (befund) {
    case Laufmarkenbefund::ganz: break;
    case Laufmarkenbefund::alt:
        ablehnen(
            QStringLiteral("(die Marke eines unterbrochenen Buchungslaufs) stammt von einer älteren "
                           "Programmversion und kann nicht geprüft werden."));
        break;
    case Laufmarkenbefund::beschaedigt:
        ablehnen(QStringLiteral("(die Marke eines unterbrochenen Buchungslaufs) ist beschädigt."));
        break;
    case Laufmarkenbefund::fremd:
        ablehnen(QStringLiteral("(die Marke eines unterbrochenen Buchungslaufs) nennt Dateien, die keine "
                                "Kontodateien dieses Jahres sind: \"") +
                 fremd.mid(0, 3).join(QStringLiteral("\", \"")) + QStringLiteral("\"."));
        break;
    }
    // The counts against the files as they are, before anything is computed from them.
    const QString veraltet = QStringLiteral(
        "(die Marke eines unterbrochenen Buchungslaufs) gehört nicht zu den "
        "Büchern, wie sie jetzt sind (veraltet).");
    const int64_t journal_saetze = journal.anzahl();
    if (m.journal_anzahl > journal_saetze || journalsatz_summe(journal, m.journal_anzahl) != m.journal_summe)
        ablehnen(veraltet);
    QHash<QString, QString> pfade;
    for (const QString& name : std::as_const(m.reihenfolge)) {
        const QString pfad = datei_finden(ordner + name);
        const QFileInfo info(pfad);
        const int64_t saetze = info.exists() ? info.size() / KONTENBLATTSATZ_LAENGE : 0;
        if (m.kontenblaetter.value(name) > saetze) ablehnen(veraltet);
        pfade.insert(name, pfad);
    }

    QStringList bericht;
    Reparaturblaetter blaetter(pfade);
    QHash<QString, int64_t> erwartet = m.kontenblaetter;
    const bool journal_rest = journal.laenge_bytes() % JOURNALSATZ_LAENGE != 0;
    int64_t behalten = 0;
    QStringList zurueckgenommen;
    if (journal_saetze > m.journal_anzahl) {
        QByteArray saetze;
        journal.lesen_mehrere(m.journal_anzahl + 1, journal_saetze - m.journal_anzahl, saetze);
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
                        Satzdatei* d = blaetter.blatt(seite == 0 ? sk : hk);
                        Satz k(KONTENBLATTSATZ_LAENGE);
                        vollstaendig = d != nullptr && d->lesen(seite == 0 ? s_soll : s_haben, k) &&
                                       kontenblattsatz_passt(j, k.daten().constData(), seite == 0);
                    }
                    if (vollstaendig) {
                        erwartet[sk] = s_soll;
                        erwartet[hk] = s_haben;
                        ++behalten;
                    }
                }
            }
            if (!vollstaendig) zurueckgenommen << journalbuchung_beschreiben(j);
        }
    }
    if (journal_saetze > m.journal_anzahl + behalten || journal_rest) {
        journal.kuerzen(m.journal_anzahl + behalten);
        journal.sync();
    }
    if (!zurueckgenommen.isEmpty()) {
        bericht << QStringLiteral("Nicht vollständig geschrieben und zurückgenommen: ") +
                       QString::number(zurueckgenommen.size()) + QStringLiteral(" Buchung(en): ") +
                       zurueckgenommen.mid(0, 5).join(QStringLiteral(", ")) +
                       (zurueckgenommen.size() > 5 ? QStringLiteral(", ...") : QString());
    }
    // The account files end with the last kept booking; a file that does not exist has
    // nothing to cut and is not made.
    QStringList gekuerzt;
    for (const QString& name : std::as_const(m.reihenfolge)) {
        const int64_t soll = erwartet.value(name);
        Satzdatei* d = blaetter.blatt(name);
        if (d != nullptr && d->laenge_bytes() > soll * KONTENBLATTSATZ_LAENGE) {
            d->kuerzen(soll);
            d->sync();
            gekuerzt << name;
        }
    }
    if (!gekuerzt.isEmpty())
        bericht << QStringLiteral("Gekürzt auf die Buchungen des Journals: ") + gekuerzt.join(QStringLiteral(", "));
    blaetter.alle_freigeben();
    // The balances may lack the interrupted bookings: summed again from the account files.
    if (QFileInfo::exists(salden_pfad)) {
        if (!saldendatei_aus_der_platte_aufbauen(ordner).ok) throw Laufzeitfehler(70);
        bericht << QStringLiteral("Die Salden (FSALDEN.DAT) wurden aus den Kontodateien neu aufgebaut.");
    }
    marke.kuerzen(0);
    marke.sync();
    return bericht.join(QLatin1Char('\r'));
}
