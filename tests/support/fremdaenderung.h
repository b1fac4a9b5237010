#pragma once
// Two workstations on one row: the window of A shows it, B (a connection of its own to the
// same database) changes a field of it, changes its key or deletes it, then A types into a
// box and presses "Ändern". A's press is refused in words (3197, 3167), B's row stands as B
// stored it (its key too), and what A typed stays in the boxes. A window's test names what
// differs from window to window; the cases and the checks are the same for every one.
#include "platform/datenbank.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What B does to the row A shows.
struct Fremdaenderung {
    const char* name;
    int nummer;  // A's refusal
    std::function<void(Recordset&)> tun;
};

// The window of one test, as the runner drives it.
struct Fremdaenderungsfenster {
    QString pfad;     // the database file
    QString tabelle;  // the table whose row A shows
    QString feld;     // a field B changes, and the value it stores
    QVariant wert;
    QString schluesselfeld;  // the field that names the row for the user, and B's new name for it
    QVariant neuer_schluessel;
    // Writes the rows anew (the table emptied before): the key of the row A is to show.
    std::function<int64_t()> anlegen;
    // Opens the window of A showing that row.
    std::function<void()> zeigen;
    // Types into the boxes of A; then whether they still hold what was typed.
    std::function<void()> tippen;
    std::function<bool()> getipptes_steht;
    // Presses "Ändern" (or "Löschen", answered "Ja", for the delete road), and closes A.
    std::function<void()> druecken;
    std::function<void()> schliessen;
};

inline std::vector<Fremdaenderung> fremdaenderungen(const Fremdaenderungsfenster& f) {
    const auto setzen = [](QString feld, QVariant wert) {
        return [feld, wert](Recordset& r) {
            r.bearbeiten(r.zeilenbild());
            r.setzen(feld, wert);
            r.speichern();
        };
    };
    return {{"geändert", DB_VON_ANDEREM_GEAENDERT, setzen(f.feld, f.wert)},
            {"umbenannt", DB_VON_ANDEREM_GEAENDERT, setzen(f.schluesselfeld, f.neuer_schluessel)},
            {"gelöscht", DB_SATZ_GELOESCHT, [](Recordset& r) { r.loeschen(r.zeilenbild()); }}};
}

// Each case over the window: B's row after A's press is as B left it, A's press was said in
// the words of its refusal, and A's typed boxes stand.
inline void fremdaenderungen_pruefen(const Fremdaenderungsfenster& f, const std::function<void()>& meldungen_leeren,
                                     const std::function<QStringList()>& meldungstexte) {
    for (const Fremdaenderung& fall : fremdaenderungen(f)) {
        SCOPED_TRACE(fall.name);
        Datenbank b = Datenbank::oeffnen(f.pfad);
        Recordset alle = b.recordset(f.tabelle);
        for (alle.erster(); !alle.eof(); alle.naechster()) alle.loeschen(alle.zeilenbild());
        const int64_t nr = f.anlegen();
        f.zeigen();
        Recordset rb = b.recordset(f.tabelle);
        ASSERT_TRUE(rb.gehe_zu(nr));
        fall.tun(rb);
        const auto stand = [&]() -> std::optional<QVariantList> {
            Recordset r = b.recordset(f.tabelle);
            if (!r.gehe_zu(nr)) return std::nullopt;
            return r.zeilenbild().werte;
        };
        const std::optional<QVariantList> von_b = stand();
        ASSERT_EQ(von_b.has_value(), fall.nummer != DB_SATZ_GELOESCHT);
        meldungen_leeren();
        f.tippen();
        f.druecken();
        EXPECT_EQ(stand(), von_b);
        const QStringList texte = meldungstexte();
        const QString worte =
            fall.nummer == DB_SATZ_GELOESCHT
                ? QStringLiteral("Der Datensatz ist gelöscht.")
                : QStringLiteral("Der Datensatz ist geändert: ein anderer Benutzer hat ihn gespeichert");
        EXPECT_TRUE(texte.join(u'|').contains(worte)) << texte.join(u'|').toStdString();
        EXPECT_TRUE(f.getipptes_steht());
        f.schliessen();
    }
}

// The same with the boxes a Meldungsrecorder records.
inline void fremdaenderungen_pruefen(const Fremdaenderungsfenster& f, Meldungsrecorder& meldungen) {
    fremdaenderungen_pruefen(
        f, [&meldungen] { meldungen.leeren(); },
        [&meldungen] {
            QStringList texte;
            for (const GezeigteMeldung& m : meldungen.meldungen()) texte << m.text;
            return texte;
        });
}

// The same window on the road of its "Löschen" (its question answered with its default "Ja")
// of the row as A saw it: refused as the change is, B's row stands (not deleted), and the
// boxes still show the row as A saw it (zeigt_es). Checked by fremdaenderungen_pruefen.
inline Fremdaenderungsfenster beim_loeschen(Fremdaenderungsfenster f, std::function<void()> loeschen,
                                            std::function<bool()> zeigt_es) {
    f.tippen = [] {};
    f.getipptes_steht = std::move(zeigt_es);
    f.druecken = std::move(loeschen);
    return f;
}
