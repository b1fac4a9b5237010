/*
 * Checks that the lines of an account structure can be appended, removed, swapped and replaced,
 * and that accounts still point at the right line afterwards. The line functions take a Gliederung
 * and indexes into it, where letzte_zeile is the index of the last line in use, not a count. For
 * accounts the order of calls matters: kontenbezuege_erfassen runs before the edit and
 * kontenbezuege_anwenden after it, with the markers in pos_kontenplan carrying the old line
 * numbers through. Structure 0 goes with an account's Art1, structure 1 with its Art3.
 */
#include "gliederungstest.h"

#include "accounts/gliederungseditor.h"

namespace {

// Fills the fields with values that differ from those the tests put into the target slot, so a
// copied field can be told from a kept one: INDEX1 is 77 here against 9 there.
KontenartSatz zeile_mit(const QString& text) {
    KontenartSatz z;
    z.TEXT = kontenart_text(text);
    z.ART = 1;
    z.ART2 = KENNUNG_KASSE;
    z.ART3 = 2;
    z.KOMMENTAR = 3;
    z.INFO = kontenart_info(QStringLiteral("Info ") + text);
    z.BERECHNUNG = 2;
    z.INDEX1 = 77;
    z.pos_kontenplan = 55;
    z.INDEX3 = -1;
    return z;
}

}  // namespace

TEST_F(GliederungTest, ZeilenAnhaengenBisZurGrenze) {
    Gliederung g;
    // 249 as the last index means 250 lines, which leaves slot 250 as the one place still free.
    g.letzte_zeile = 249;
    g.zeilen[250].INDEX1 = 9;
    g.zeilen[250].pos_kontenplan = 12;
    ASSERT_TRUE(gliederungszeile_anhaengen(g, zeile_mit(QStringLiteral("neu")), false));
    EXPECT_EQ(g.letzte_zeile, 250);
    const KontenartSatz& z = g.zeilen[250];
    EXPECT_EQ(z.TEXT.trimmed(), QStringLiteral("neu"));
    EXPECT_EQ(z.ART2, KENNUNG_KASSE);
    EXPECT_EQ(z.KOMMENTAR, 3);
    EXPECT_EQ(z.BERECHNUNG, 2);
    EXPECT_EQ(z.INDEX3, -1);
    // INDEX1 and the marker keep what the slot held.
    EXPECT_EQ(z.INDEX1, 9);
    EXPECT_EQ(z.pos_kontenplan, 12);
    // 251 lines are the most.
    EXPECT_FALSE(gliederungszeile_anhaengen(g, zeile_mit(QStringLiteral("zuviel")), false));
    EXPECT_EQ(g.letzte_zeile, 250);

    // With markieren set, the marker 2 left in the slot must give way to KEINE_MARKE instead of
    // being kept.
    Gliederung h;
    h.letzte_zeile = 3;
    h.zeilen[4].pos_kontenplan = 2;
    ASSERT_TRUE(gliederungszeile_anhaengen(h, zeile_mit(QStringLiteral("markiert")), true));
    EXPECT_EQ(h.zeilen[4].pos_kontenplan, KEINE_MARKE);
}

TEST_F(GliederungTest, ZeileEntfernenUndTauschen) {
    // A copy, so the removals below leave the global structure alone.
    Gliederung g = Gliederungen.gliederung[0];
    const KontenartSatz zeile4 = g.zeilen[4];
    const KontenartSatz zeile33 = g.zeilen[33];
    g.zeilen[33].pos_kontenplan = 33;
    // The last line cannot be removed, nor a line outside the structure.
    EXPECT_FALSE(gliederungszeile_entfernen(g, 33, true));
    EXPECT_FALSE(gliederungszeile_entfernen(g, -1, true));
    EXPECT_FALSE(gliederungszeile_entfernen(g, 40, true));
    EXPECT_EQ(g.letzte_zeile, 33);

    ASSERT_TRUE(gliederungszeile_entfernen(g, 3, false));
    EXPECT_EQ(g.letzte_zeile, 32);
    EXPECT_EQ(g.zeilen[3], zeile4);
    EXPECT_EQ(g.zeilen[32].TEXT, zeile33.TEXT);
    const KontenartSatz& frei = g.zeilen[33];
    EXPECT_EQ(frei.TEXT, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(frei.ART, 0);
    EXPECT_EQ(frei.KOMMENTAR, 0);
    EXPECT_EQ(frei.ART2, KENNUNG_NORMAL);
    EXPECT_EQ(frei.INDEX3, 0);
    // ART3, INFO, INDEX1 and the marker of the freed slot stay without markieren.
    EXPECT_EQ(frei.ART3, zeile33.ART3);
    EXPECT_EQ(frei.INFO, zeile33.INFO);
    EXPECT_EQ(frei.pos_kontenplan, 33);
    // Now 32 is the last line, so this removal frees slot 32, and markieren wipes its marker too.
    ASSERT_TRUE(gliederungszeile_entfernen(g, 0, true));
    EXPECT_EQ(g.zeilen[32].pos_kontenplan, KEINE_MARKE);

    const KontenartSatz a = g.zeilen[0], b = g.zeilen[1];
    EXPECT_TRUE(gliederungszeilen_tauschen(g, 0, 1));
    EXPECT_EQ(g.zeilen[0], b);
    EXPECT_EQ(g.zeilen[1], a);
    EXPECT_FALSE(gliederungszeilen_tauschen(g, -1, 0));
    // After two removals the last line is 31, so index 32 is already outside and the swap is
    // refused.
    EXPECT_FALSE(gliederungszeilen_tauschen(g, 31, 32));
}

namespace {

struct Konto {
    int klasse, slot;
    int16_t art1, art3;
};

}  // namespace

TEST_F(GliederungTest, OhneAenderungBleibtJedesKonto) {
    // With the defaults many lines share the chart position 0: no account may move.
    const Konto konten[] = {{0, 0, 0, 0}, {1, 5, 3, 5}, {2, 7, 33, 88}, {9, 330, 12, 62}};
    for (const Konto& k : konten) konto_eintragen(k.klasse, k.slot, QStringLiteral("K"), k.art1, k.art3);
    for (int aktiv = 0; aktiv < 2; ++aktiv) {
        Gliederungen.aktive_gliederung = static_cast<int16_t>(aktiv);
        const Kontenbezuege b = kontenbezuege_erfassen();
        EXPECT_EQ(kontenbezuege_anwenden(b), 0);
        for (const Konto& k : konten) {
            const KontoSatz& s = Kontentabelle[static_cast<size_t>(k.klasse)][static_cast<size_t>(k.slot)];
            EXPECT_EQ(s.Art1, k.art1);
            EXPECT_EQ(s.Art3, k.art3);
            // Gliederungszeile mirrors the reference into the active structure: Art3 for structure
            // 1, Art1 for structure 0.
            EXPECT_EQ(s.Gliederungszeile, aktiv == 1 ? k.art3 : k.art1);
        }
    }
    // Every line carries its own index, free slots none.
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[20].pos_kontenplan, 20);
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[34].pos_kontenplan, KEINE_MARKE);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[88].pos_kontenplan, 88);
}

TEST_F(GliederungTest, KontenFolgenNurIhrerVerschobenenZeile) {
    struct Fall {
        const char* name;
        void (*bearbeiten)(Gliederung&);
        int16_t vorher[4];
        int16_t nachher[4];
    };
    const Fall faelle[] = {
        {"Zeile 5 geloescht",
         [](Gliederung& g) { gliederungszeile_entfernen(g, 5, true); },
         {3, 5, 12, 88},
         {3, 5, 11, 87}},
        {"Zeile 10 nach oben",
         [](Gliederung& g) { gliederungszeilen_tauschen(g, 10, 9); },
         {9, 10, 11, 0},
         {10, 9, 11, 0}},
        {"neue Zeile ganz nach oben",
         [](Gliederung& g) {
             gliederungszeile_anhaengen(g, zeile_mit(QStringLiteral("neu")), true);
             // Swaps the new line from index 89 step by step up to 0, which pushes the others down
             // by one, so 0 becomes 1 and 88 becomes 89.
             for (int p = g.letzte_zeile; p > 0; --p) gliederungszeilen_tauschen(g, p, p - 1);
         },
         {0, 1, 50, 88},
         {1, 2, 51, 89}},
        {"geloescht und neu angehaengt",
         [](Gliederung& g) {
             gliederungszeile_entfernen(g, 0, true);
             // The new line takes slot 88, just freed by the removal, but carries no marker. The
             // account on 88 therefore follows its old line to 87 and not the newcomer.
             gliederungszeile_anhaengen(g, zeile_mit(QStringLiteral("neu")), true);
         },
         {0, 1, 87, 88},
         {0, 0, 86, 87}},
        {"nur geaendert",
         [](Gliederung& g) { gliederungszeile_ersetzen(g, 4, zeile_mit(QStringLiteral("X"))); },
         {4, 5, 6, 7},
         {4, 5, 6, 7}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The edits change the global structures, so each case starts again from the defaults.
        gliederungszustand_zuruecksetzen();
        standardgliederung_anlegen();
        // Art1 is 7 throughout and must stay so, since the edits touch structure 1 alone.
        for (int i = 0; i < 4; ++i) konto_eintragen(1, i, QStringLiteral("K"), 7, f.vorher[i]);
        const Kontenbezuege b = kontenbezuege_erfassen();
        f.bearbeiten(Gliederungen.gliederung[1]);
        kontenbezuege_anwenden(b);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Kontentabelle[1][static_cast<size_t>(i)].Art3, f.nachher[i]) << i;
            EXPECT_EQ(Kontentabelle[1][static_cast<size_t>(i)].Art1, 7) << i;
        }
    }
}

TEST_F(GliederungTest, WechselDerBilanzartZeigtJedeGliederungAufIhreZeilen) {
    Gliederungen.aktive_gliederung = 1;
    konto_eintragen(2, 0, QStringLiteral("A"), 10, 30);
    // The numbers are crossed against account A, so a shift applied to the wrong field would show.
    konto_eintragen(2, 1, QStringLiteral("B"), 30, 10);
    const Kontenbezuege b = kontenbezuege_erfassen();
    // The user switches to the simple structure and deletes its line 2.
    Gliederungen.aktive_gliederung = 0;
    gliederungszeile_entfernen(Gliederungen.gliederung[0], 2, true);
    // Both accounts change in one reference each: Art1 goes from 10 to 9 and from 30 to 29. The
    // references were taken while structure 1 was active, so they must cover both structures.
    EXPECT_EQ(kontenbezuege_anwenden(b), 2);
    EXPECT_EQ(Kontentabelle[2][0].Art1, 9);
    EXPECT_EQ(Kontentabelle[2][0].Art3, 30);
    EXPECT_EQ(Kontentabelle[2][1].Art1, 29);
    EXPECT_EQ(Kontentabelle[2][1].Art3, 10);
}

TEST_F(GliederungTest, ErsetzteGliederungUndGeaenderteKontenBleiben) {
    konto_eintragen(3, 0, QStringLiteral("A"), 20, 40);
    konto_eintragen(3, 1, QStringLiteral("B"), 20, 40);
    konto_eintragen(3, 2, QStringLiteral("C"), 20, 200);  // beyond the last line: not remembered
    konto_eintragen(3, 6, QStringLiteral("D"), 20, 40);
    Kontenbezuege b = kontenbezuege_erfassen();
    // Without the ersetzt flag set below, this removal would take Art1 from 20 to 19.
    gliederungszeile_entfernen(Gliederungen.gliederung[0], 0, true);
    gliederungszeile_entfernen(Gliederungen.gliederung[1], 0, true);
    Kontentabelle[3][1].Art3 = 17;                       // changed in another window meanwhile
    konto_eintragen(3, 5, QStringLiteral("N"), 20, 40);  // made after the remembering
    Kontentabelle[3][6].Frei = 0;                        // deleted meanwhile
    b.ersetzt[0] = true;                                 // "Original" replaced the simple structure
    kontenbezuege_anwenden(b);
    EXPECT_EQ(Kontentabelle[3][0].Art1, 20);
    // Structure 1 was edited, not replaced, so this untouched account follows its line from 40 to
    // 39.
    EXPECT_EQ(Kontentabelle[3][0].Art3, 39);
    // The remembered 40 no longer matches, so the newer value 17 wins.
    EXPECT_EQ(Kontentabelle[3][1].Art3, 17);
    EXPECT_EQ(Kontentabelle[3][2].Art3, 200);
    EXPECT_EQ(Kontentabelle[3][5].Art3, 40);
    EXPECT_EQ(Kontentabelle[3][6].Art3, 40);
}
