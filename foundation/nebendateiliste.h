#pragma once
// The one way to change a list kept in a text side file (open items, assets, registers,
// pre-booking templates, standing bookings): entry by entry, never the whole list from a
// workstation's memory. Under the file's lock the file is read as it stands; each change finds
// the entry as the window showed it (refused when another workstation changed or deleted it
// meanwhile), puts what replaces it there, and the file is written whole through a temporary
// file and a rename with every other entry as the file held it. A new entry goes into the
// file as it stands.
//
// A window that stores only when asked (no automatic store) holds its changes back: each is
// checked against the file as it stands when the button is pressed, and its store applies
// them in order to the file as it then stands. The list in memory is always the file as it
// stands with the held-back changes over it, each entry as the file gives it back.
//
// A file that cannot be read whole (damaged, of another kind) is not changed entry by entry:
// the changes go onto the list this program held before them, and the file's bytes are kept
// aside (<file>.beschaedigt) before it is replaced, as every store of a side file does.
#include "foundation/mandantenkontext.h"
#include "foundation/nebendateilader.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/sperrdatei.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// What became of one change against the file as it stands.
enum class Eintragsausgang {
    angewandt,
    fremd_geaendert,  // the entry as shown is no longer there, but one of its name is: another stored it changed
    fremd_geloescht,  // neither it nor one of its name is there: another deleted it
    voll,             // a new entry for a list that is full
};

// One change: the entry as the window showed it (none: a new entry) and what takes its place
// (none: the entry is deleted).
template <typename Satz>
struct Eintragsaenderung {
    std::optional<Satz> gezeigt;
    std::optional<Satz> neu;
};

template <typename Satz>
struct Eintragsergebnis {
    Eintragsausgang ausgang = Eintragsausgang::angewandt;
    std::optional<Satz> gespeichert;  // with fremd_geaendert: the entry of that name as the file holds it
    bool angewandt() const { return ausgang == Eintragsausgang::angewandt; }
};

// How one kind of list lies in its file.
template <typename Liste, typename Satz>
struct Nebendateiart {
    QString titel;  // the heading of the note on a file kept aside
    Dateirechte rechte = Dateirechte::wie_bisher;
    int hoechstzahl = 0;           // entries the list takes at most
    bool neu_einsortieren = true;  // a changed entry goes to the place of its name (else it keeps its place)
    std::function<Liste()> leer;   // the list of a missing file
    // Reads a file's lines into the list: false for a file of another kind or a count refused
    // (as the side-file loader's reader).
    std::function<bool(Zeilenleser&, Liste&, const QString& pfad)> lesen;
    std::function<QStringList(const Liste&)> zeilen;
    std::function<QList<Satz>(const Liste&)> eintraege;
    // Puts the entries into the list; what the list keeps beside them (a slot 0) stays.
    std::function<void(Liste&, const QList<Satz>&)> eintraege_setzen;
    // Where a new entry goes among the entries (0 to their count).
    std::function<int(const QList<Satz>&, const Satz&)> einfuegestelle;
    std::function<bool(const Satz&, const Satz&)> gleich;    // the same in every field
    std::function<bool(const Satz&, const Satz&)> derselbe;  // the same entry for the user (its name)
    // Says a failed write (the file as it was).
    std::function<void(const QString& ziel, const QString& fehler)> fehler_melden;
};

// An entry of a list of fixed places (every place always there, none added or deleted, as the
// users of the access codes): known by its place.
template <typename Wert>
struct Platzeintrag {
    int Nummer = 0;
    Wert Satz;
    bool operator==(const Platzeintrag&) const = default;
};

// The kind of a list of N fixed places: each entry known by its place, where it stays.
template <typename Wert, std::size_t N>
void feste_plaetze_einrichten(Nebendateiart<std::array<Wert, N>, Platzeintrag<Wert>>& a) {
    using Eintrag = Platzeintrag<Wert>;
    a.hoechstzahl = int(N);
    a.neu_einsortieren = false;
    a.eintraege = [](const std::array<Wert, N>& l) {
        QList<Eintrag> e;
        for (std::size_t i = 0; i < N; ++i) e << Eintrag{int(i), l[i]};
        return e;
    };
    a.eintraege_setzen = [](std::array<Wert, N>& l, const QList<Eintrag>& e) {
        for (const Eintrag& x : e)
            if (x.Nummer >= 0 && std::size_t(x.Nummer) < N) l[std::size_t(x.Nummer)] = x.Satz;
    };
    a.einfuegestelle = [](const QList<Eintrag>& e, const Eintrag& neu) {
        int stelle = 0;
        for (const Eintrag& x : e)
            if (x.Nummer < neu.Nummer) ++stelle;
        return stelle;
    };
    a.gleich = [](const Eintrag& x, const Eintrag& y) { return x == y; };
    a.derselbe = [](const Eintrag& x, const Eintrag& y) { return x.Nummer == y.Nummer; };
}

// Applies one change to the entries.
template <typename Liste, typename Satz>
Eintragsergebnis<Satz> eintrag_anwenden(const Nebendateiart<Liste, Satz>& art, QList<Satz>& e,
                                        const Eintragsaenderung<Satz>& a) {
    if (a.gezeigt) {
        qsizetype platz = -1;
        for (qsizetype i = 0; i < e.size() && platz < 0; ++i)
            if (art.gleich(e[i], *a.gezeigt)) platz = i;
        if (platz < 0) {
            for (const Satz& s : e)
                if (art.derselbe(s, *a.gezeigt)) return {Eintragsausgang::fremd_geaendert, s};
            return {Eintragsausgang::fremd_geloescht, std::nullopt};
        }
        if (!a.neu) {
            e.removeAt(platz);
            return {};
        }
        if (!art.neu_einsortieren) {
            e[platz] = *a.neu;
            return {};
        }
        e.removeAt(platz);
    } else if (!a.neu) {
        return {};
    } else if (e.size() >= art.hoechstzahl) {
        return {Eintragsausgang::voll, std::nullopt};
    }
    e.insert(art.einfuegestelle(e, *a.neu), *a.neu);
    return {};
}

// The list read from a file's content: true when it was whole (an empty content is a missing
// file: the empty list).
template <typename Liste, typename Satz>
bool nebendatei_stand(const Nebendateiart<Liste, Satz>& art, const QByteArray& inhalt, const QString& pfad,
                      Liste& stand) {
    Liste kopie = art.leer();
    if (inhalt.isEmpty()) {
        stand = std::move(kopie);
        return true;
    }
    Zeilenleser l(inhalt);
    if (!art.lesen(l, kopie, pfad) || !l.schaden().isEmpty() || l.zu_kurz()) return false;
    stand = std::move(kopie);
    return true;
}

// The list as its file gives it back once written.
template <typename Liste, typename Satz>
Liste nebendatei_wie_gespeichert(const Nebendateiart<Liste, Satz>& art, const Liste& liste) {
    Liste zurueck = liste;
    nebendatei_stand(art, textzeilen_verbinden(art.zeilen(liste)), QString(), zurueck);
    return zurueck;
}

// An entry as its file gives it back (of a list of fixed places, which gives back every place:
// the entry at its own).
template <typename Liste, typename Satz>
Satz eintrag_wie_gespeichert(const Nebendateiart<Liste, Satz>& art, const Satz& satz) {
    Liste l = art.leer();
    art.eintraege_setzen(l, {satz});
    const QList<Satz> e = art.eintraege(nebendatei_wie_gespeichert(art, l));
    if (e.size() > 1)
        for (const Satz& s : e)
            if (art.derselbe(s, satz)) return s;
    return e.isEmpty() ? satz : e.first();
}

// The changes that lead, place by place, from the entries a window read (as its file gave them
// back) to those it holds now: an entry changed at its place, one added behind the others, one
// gone from the end. Each new entry is taken as its file will give it back, so an entry only
// typed differently is no change.
template <typename Liste, typename Satz>
QList<Eintragsaenderung<Satz>> platzweise_aenderungen(const Nebendateiart<Liste, Satz>& art, const QList<Satz>& gelesen,
                                                      const QList<Satz>& jetzt) {
    QList<Eintragsaenderung<Satz>> aenderungen;
    const qsizetype n = std::max(gelesen.size(), jetzt.size());
    for (qsizetype i = 0; i < n; ++i) {
        std::optional<Satz> alt, neu;
        if (i < gelesen.size()) alt = gelesen[i];
        if (i < jetzt.size()) neu = eintrag_wie_gespeichert(art, jetzt[i]);
        if (alt != neu) aenderungen << Eintragsaenderung<Satz>{alt, neu};
    }
    return aenderungen;
}

// The changes of one list file, held by the program for its whole run.
template <typename Liste, typename Satz>
class Nebendateiliste {
public:
    using Art = Nebendateiart<Liste, Satz>;
    using Aenderung = Eintragsaenderung<Satz>;
    using Ergebnis = Eintragsergebnis<Satz>;

    explicit Nebendateiliste(Art art) : art_(std::move(art)) {}

    const Art& art() const { return art_; }

    // Whether changes to the file at pfad are held back.
    bool offen(const QString& pfad) const { return pfad == pfad_ && !vorgemerkt_.isEmpty(); }
    // Drops the held-back changes (the window closes without storing); the list in memory is
    // then the file as it stands.
    void verwerfen(const QString& pfad, Liste& speicher) {
        if (pfad == pfad_) vorgemerkt_.clear();
        lesen(pfad, speicher);
    }

    // The file at pfad (with its extension) read as it stands into speicher, the changes held
    // back for it over it. False when it could not be read (speicher as it was).
    bool lesen(const QString& pfad, Liste& speicher) {
        zuordnen(pfad, speicher);
        return durchgehen(pfad, speicher, false, {}).gelesen;
    }

    // One change. With sofort it goes into the file at once (with the changes held back
    // staying held back), else it is checked against the file as it stands and held back.
    // geschrieben: false when the file could not be read or written (said). The list in memory
    // is the file as it stands with the held-back changes over it, whatever the outcome.
    Ergebnis aendern(const QString& pfad, Liste& speicher, Aenderung a, bool sofort, bool* geschrieben = nullptr) {
        zuordnen(pfad, speicher);
        if (a.neu) a.neu = eintrag_wie_gespeichert(art_, *a.neu);
        const Lauf lauf = durchgehen(pfad, speicher, sofort, {a});
        if (geschrieben) *geschrieben = lauf.gelesen;
        const Ergebnis r = lauf.ergebnisse.value(0);
        if (!sofort && lauf.gelesen && r.angewandt()) vorgemerkt_.append(a);
        return r;
    }

    // Several changes into the file at once, in order and in one write (the changes held back
    // stay held back): a kill leaves all of them or none. geschrieben as with aendern.
    QList<Ergebnis> zusammen_aendern(const QString& pfad, Liste& speicher, QList<Aenderung> alle,
                                     bool* geschrieben = nullptr) {
        zuordnen(pfad, speicher);
        for (Aenderung& a : alle)
            if (a.neu) a.neu = eintrag_wie_gespeichert(art_, *a.neu);
        const Lauf lauf = durchgehen(pfad, speicher, true, alle);
        if (geschrieben) *geschrieben = lauf.gelesen;
        return lauf.ergebnisse;
    }

    // Forgets the held-back changes and the file they were for, reading nothing (the list in
    // memory was emptied for another client).
    void vergessen() {
        pfad_.clear();
        vorgemerkt_.clear();
    }

    // Stores the held-back changes into the file as it stands, in order; those another workstation
    // made impossible meanwhile are left out and given back. ok: the file was written.
    QList<Ergebnis> speichern(const QString& pfad, Liste& speicher, bool& ok) {
        zuordnen(pfad, speicher);
        const QList<Aenderung> alle = vorgemerkt_;
        vorgemerkt_.clear();
        Lauf lauf = durchgehen(pfad, speicher, true, alle);
        ok = lauf.gelesen;
        if (!ok) vorgemerkt_ = alle;  // nothing stored: they stay held back
        QList<Ergebnis> abgelehnt;
        for (const Ergebnis& r : lauf.ergebnisse)
            if (!r.angewandt()) abgelehnt << r;
        return abgelehnt;
    }

private:
    struct Lauf {
        bool gelesen = false;
        QList<Ergebnis> ergebnisse;
    };

    void zuordnen(const QString& pfad, const Liste& speicher) {
        if (pfad == pfad_) {
            if (vorgemerkt_.isEmpty()) basis_ = speicher;
            return;
        }
        pfad_ = pfad;
        vorgemerkt_.clear();
        basis_ = speicher;
    }

    // Under the file's lock: the file as it stands. With schreiben the changes are applied and
    // the file is written (when one was applied, or its bytes were not read whole); speicher is
    // then the file as it stands with the held-back changes over it. Without, the held-back
    // changes and then the changes are applied for speicher, and nothing is written.
    Lauf durchgehen(const QString& pfad, Liste& speicher, bool schreiben, const QList<Aenderung>& aenderungen) {
        Lauf lauf;
        const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad_nativ(pfad);
        Liste stand;
        QString fehler, aufbewahrt;
        const auto anwenden = [&](const QByteArray& inhalt) {
            const bool ganz = nebendatei_stand(art_, inhalt, ziel, stand);
            if (!ganz) stand = basis_;
            QList<Satz> e = art_.eintraege(stand);
            if (!schreiben)
                for (const Aenderung& a : vorgemerkt_) eintrag_anwenden(art_, e, a);
            bool geaendert = !ganz;
            for (const Aenderung& a : aenderungen) {
                lauf.ergebnisse << eintrag_anwenden(art_, e, a);
                geaendert = geaendert || lauf.ergebnisse.last().angewandt();
            }
            art_.eintraege_setzen(stand, e);
            return std::pair{ganz, geaendert};
        };
        if (schreiben) {
            if (!mandantendatei_ziel_pruefen(ziel, fehler)) {
                art_.fehler_melden(ziel, fehler);
                return lauf;
            }
            const bool neu = !datei_existiert(ziel);
            lauf.gelesen = datei_gesperrt_umschreiben(
                ziel,
                [&](QByteArray& inhalt, QString* grund) {
                    const auto [ganz, geaendert] = anwenden(inhalt);
                    if (!geaendert && !neu) return true;
                    QString warum;
                    if (!nebendatei_aufbewahren(ziel, !ganz, aufbewahrt, warum)) {
                        if (grund) *grund = warum;
                        return false;
                    }
                    inhalt = textzeilen_verbinden(art_.zeilen(stand));
                    return true;
                },
                &fehler, 2000, art_.rechte, true);
            if (!lauf.gelesen) {
                if (!aufbewahrt.isEmpty()) QFile::remove(aufbewahrt);
                lauf.ergebnisse.clear();
                art_.fehler_melden(ziel, fehler);
                return lauf;
            }
            nebendatei_gelesen(ziel);
            nebendatei_aufbewahrt_melden(ziel, aufbewahrt, art_.titel);
            basis_ = stand = nebendatei_wie_gespeichert(art_, stand);
            QList<Satz> e = art_.eintraege(stand);
            for (const Aenderung& a : vorgemerkt_) eintrag_anwenden(art_, e, a);
            art_.eintraege_setzen(stand, e);
        } else {
            QByteArray inhalt;
            if (datei_existiert(ziel) && !datei_gesperrt_lesen(ziel, inhalt, &fehler, 2000)) {
                art_.fehler_melden(ziel, fehler);
                return lauf;
            }
            anwenden(inhalt);
        }
        lauf.gelesen = true;
        speicher = nebendatei_wie_gespeichert(art_, stand);
        return lauf;
    }

    Art art_;
    QString pfad_;
    QList<Aenderung> vorgemerkt_;
    Liste basis_{};  // the list before the held-back changes, for a file that cannot be read whole
};
