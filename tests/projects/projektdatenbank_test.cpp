// The project database on both engines: its layout when created, the open flag set only by
// an opening that succeeded, the name look-up and the write-backs of the totals.
#include "projekttest.h"
#include "datenbanktest.h"

#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "projects/projektdatenbank.h"
#include "projects/projektbuchungen.h"
#include "projects/projektstamm.h"
#include "projects/projektsummen.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// Runs the opening, closing, searching, totals and deletion of the project database against real
// storage, with the engine chosen by the test parameter. The cases share the program's global
// state: the connection Projektdatenbank, its flag Projektdatenbank_offen and the folder
// Projekt_Pfad. Several cases never open the database themselves but rely on the first search or
// write doing it. Failures are produced by an observer that throws on a chosen operation. It stays
// in place until replaced, so a case that goes on afterwards has to clear it first.
class Projektdatenbank_Test : public ProjektMaschinenTest {};

TEST_P(Projektdatenbank_Test, EineNeueDatenbankHatDieDreiTabellenMitIhrenFeldernUndIndexen) {
    int gezeigt = 0;
    // Counts how often the master data window is requested. Creating the database has to show it
    // once, and modally; the count is checked again after the second opening, where it must not
    // have grown.
    Projektfenster.stammdaten_zeigen = [&](bool modal) {
        EXPECT_TRUE(modal);
        ++gezeigt;
    };
    ASSERT_TRUE(projektdatenbank_oeffnen(1));
    EXPECT_EQ(gezeigt, 1);
    // ASSERT rather than EXPECT, because front() below must not be called on an empty list.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().text,
              QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Information"));
    EXPECT_TRUE(Projektdatenbank_offen);
    if (!auf_server()) {
        EXPECT_TRUE(QFile::exists(datenordner() + QStringLiteral("PROJEKT.MDB")));
    }

    // All three tables are expected to carry this same pair of indexes, so a change to the indexes
    // of one table means giving it a list of its own here.
    const std::vector<Indexdefinition> indexe = {{QStringLiteral("nummer"), {QStringLiteral("nummer")}, false},
                                                 {QStringLiteral("INDEX 1"), {QStringLiteral("kurztext")}, false}};
    const Tabellendefinition projekt{
        QStringLiteral("PROJEKT"),
        felder_aus(QStringLiteral(
            "nr:L* nummer:T:10 kurztext:T:40 VOR_material:T:15 VOR_lager:T:15 VOR_fremd:T:15 VOR_maschinen:T:15 "
            "VOR_lohn:T:15 KO_material:T:15 KO_lager:T:15 KO_fremd:T:15 KO_maschinen:T:15 KO_lohn:T:15 "
            "Leistungen:T:15 langtext:M datum:D abgerechnet:I fertig:D ersatz1:T:40 ersatz2:T:40")),
        indexe};
    const Tabellendefinition kosten{
        QStringLiteral("KOSTEN"),
        felder_aus(QStringLiteral(
            "nr:L* nummer:T:10 kurztext:T:120 material:T:15 lager:T:15 fremd:T:15 maschinen:T:15 lohn:T:15 anzahl:D "
            "datum:D lieferant:T:40 ken_ab:I Ken_bestellt:I Ken_geliefert:I Ken_abgerechnet:I re_nr:T:40 "
            "ersatz1:T:40 ersatz2:T:40")),
        indexe};
    // The expected layouts are written out here rather than taken from the program's own
    // definitions, so a field that is renamed, resized or retyped there shows up as a difference.
    const Tabellendefinition leistungen{
        QStringLiteral("LEISTUNGEN"),
        felder_aus(QString::fromUtf8(
            "nr:L* nummer:T:10 kurztext:T:120 re_nr:T:40 erlöse:T:15 datum:D ersatz1:T:40 ersatz2:T:40")),
        indexe};
    // What the engine holds, read back through a fresh connection.
    projektdatenbank_schliessen();
    Datenbank db = Datenbank::oeffnen(db_pfad(QStringLiteral("PROJEKT.MDB")));
    EXPECT_EQ(db.tabelle(QStringLiteral("PROJEKT")), projekt);
    EXPECT_EQ(db.tabelle(QStringLiteral("KOSTEN")), kosten);
    EXPECT_EQ(db.tabelle(QStringLiteral("LEISTUNGEN")), leistungen);

    // A second opening finds the file and announces nothing.
    meldungen_.leeren();
    EXPECT_TRUE(projektdatenbank_oeffnen(2));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(gezeigt, 1);
}

TEST_P(Projektdatenbank_Test, DasOffenzeichenGiltErstNachEinemGelungenenOeffnen) {
    // A creation that fails leaves the flag clear and shows no window; the next use tries again.
    int gezeigt = 0;
    Projektfenster.stammdaten_zeigen = [&](bool) { ++gezeigt; };
    // Throwing from the observer stands in for an engine that fails at this operation. The error
    // number given here has to reach the user: it is the 3026 in the message checked below.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("anlegen"))
            throw Datenbankfehler(DB_DATENTRAEGER_VOLL, QStringLiteral("Datenträger voll"));
    });
    EXPECT_FALSE(projektdatenbank_oeffnen(0));
    EXPECT_FALSE(Projektdatenbank_offen);
    EXPECT_EQ(gezeigt, 0);
    // Two messages are expected, and the failure must be the second. The size is asserted first
    // because at(1) needs both entries.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen().at(1).text.startsWith(
        QStringLiteral("Datenbank konnte nicht angelegt werden!\r\nFehlernr : 3026")))
        << meldungen_.meldungen().at(1).text.toStdString();
    EXPECT_EQ(meldungen_.meldungen().at(1).titel, QStringLiteral("Problem"));
    // The search tries to open the database itself, fails on the same observer and answers with an
    // empty text instead of letting the error out. An empty result therefore does not prove that
    // the project is missing.
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("1")), QString());
    EXPECT_FALSE(Projektdatenbank_offen);

    // Once the observer is gone the same call succeeds, so the earlier failure left nothing behind
    // that blocks a retry. The window count of 1 comes from this opening alone.
    datenbankbeobachter_setzen({});
    EXPECT_TRUE(projektdatenbank_oeffnen(0));
    EXPECT_TRUE(Projektdatenbank_offen);
    EXPECT_EQ(gezeigt, 1);
}

// (The windows unload themselves at the change: tests/projects/projektprogramm_test.cpp.)
TEST_P(Projektdatenbank_Test, EinClientwechselSchliesstDieDatenbank) {
    projekttest_projekt(QStringLiteral("A-1"), QStringLiteral("Altbau"));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("A-1")), QStringLiteral("Altbau"));
    const QString neu = datenordner() + QStringLiteral("NEU/");
    QDir().mkpath(neu);
    // The new client keeps its projects in its own folder: a database there is the client's (on
    // a server as well, where the office's databases go by one name whatever folder is set).
    const MandantenkontextSatz vorher = Mandantenkontext;
    // Both the client context and Projekt_Pfad are moved before closing, so the next use finds the
    // new folder in either place.
    Mandantenkontext.Mandantenordner = neu;
    Projekt_Pfad = neu;
    // Closing has to reset the flag as well as the connection. A flag left set would let the next
    // search skip the opening and work on a closed connection.
    projektdatenbank_schliessen();
    EXPECT_FALSE(Projektdatenbank_offen);
    EXPECT_FALSE(Projektdatenbank.offen());
    // The next use opens (here: creates) the new client's database; the old one keeps its row.
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("A-1")), QString());
    EXPECT_TRUE(Projektdatenbank_offen);
    // Zero rows, although A-1 was entered before, shows that the search reached a separate
    // database and not the old client's.
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 0);
    if (!auf_server()) {
        EXPECT_TRUE(QFile::exists(neu + QStringLiteral("PROJEKT.MDB")));
    }
    Mandantenkontext = vorher;
    Projekt_Pfad = datenordner();
    // Restoring the folders is not enough: the connection still belongs to the new client until it
    // is closed. Only then does the search reopen the old database and find Altbau again.
    projektdatenbank_schliessen();
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("A-1")), QStringLiteral("Altbau"));
}

TEST_P(Projektdatenbank_Test, NamenssucheMitJederNummer) {
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("1")), QString());  // an empty table
    // The short text is entered with three trailing blanks and the search has to return it without
    // them.
    projekttest_projekt(QStringLiteral("O'Neil"), QStringLiteral("Dach   "));
    projekttest_projekt(QStringLiteral("2"), QStringLiteral("Keller"));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("O'Neil")), QStringLiteral("Dach"));
    // Case and trailing blanks in the number searched for make no difference: "o'neil  " finds the
    // project entered as O'Neil.
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("o'neil  ")), QStringLiteral("Dach"));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("2")), QStringLiteral("Keller"));
    // Quotes in a number are plain data. Pasted into a query text, this one would form a condition
    // true for every row and return some project's name; as a compared value it matches none.
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("' or '1'='1")), QString());
}

TEST_P(Projektdatenbank_Test, SummenWerdenAufCentGerundetZurueckgeschriebenUndFehlerGemeldet) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Erstes"));
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Zweites"));
    // The five totals go in the order material, lager, fremd, maschinen, lohn. Each is rounded to
    // cents and stored as text with a trailing blank, and a leading blank where a minus sign would
    // stand: 1234.567 becomes " 1234.57 " and 0.004 becomes " 0 ". 99.995 has no exact binary form
    // and must still round up to 100.
    Rueckschreibergebnis e = projektsummen_zurueckschreiben(QStringLiteral("P1"), {0, -12.5, 1234.567, 0.004, 99.995});
    EXPECT_TRUE(e.geschrieben) << e.fehler.toStdString();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_material")), QStringLiteral(" 0 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_lager")), QStringLiteral("-12.5 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_fremd")), QStringLiteral(" 1234.57 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_maschinen")), QStringLiteral(" 0 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_lohn")), QStringLiteral(" 100 "));
    EXPECT_TRUE(leistungssumme_zurueckschreiben(QStringLiteral("P1"), 4711.1).geschrieben);
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("Leistungen")), QStringLiteral(" 4711.1 "));

    // A total too long for its field changes none of the five and says why.
    e = projektsummen_zurueckschreiben(QStringLiteral("P1"), {1, 2, 3, 4, 123456789012.25});
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("KO_lohn"))) << e.fehler.toStdString();
    // Still the 0 from the first write and not " 1 ", although the new material total would have
    // fitted: the five are written together or not at all.
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_material")), QStringLiteral(" 0 "));
    // A number no project carries changes nothing.
    e = leistungssumme_zurueckschreiben(QStringLiteral("P9"), 5);
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("P9")));
    // Trimmed because a total never written only has to be blank here, whatever blanks it holds.
    EXPECT_EQ(projekttest_feld(QStringLiteral("P2"), QStringLiteral("Leistungen")).trimmed(), QString());
    // A failing database write is reported and leaves the row.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        // Only changes fail; reads still work. The error must come back in the result's text and
        // not as an exception.
        if (v.art == QLatin1String("aendern")) throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    e = leistungssumme_zurueckschreiben(QStringLiteral("P2"), 5);
    datenbankbeobachter_setzen({});
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("gesperrt")));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P2"), QStringLiteral("Leistungen")).trimmed(), QString());
}

TEST_P(Projektdatenbank_Test, EinProjektGehtMitSeinenKostenUndLeistungenInEinemZug) {
    const int64_t nr = projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Erstes"));
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Zweites"));
    for (int i = 0; i < 3; ++i)
        projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Holz"), 1, {QStringLiteral("10")});
    projekttest_kosten(QStringLiteral("P2"), QStringLiteral("Stein"), 1, {QStringLiteral("10")});
    // Entered as "p1 " on purpose: rows belong to a project regardless of case and trailing
    // blanks, so this service must be counted, and later deleted, with P1.
    projekttest_leistung(QStringLiteral("p1 "), QStringLiteral("Rechnung"), QStringLiteral("100"));
    const Projektzeilenzahl zahl = projektzeilen_zaehlen(Projektdatenbank, QStringLiteral("P1"));
    EXPECT_EQ(zahl.kosten, 3);
    EXPECT_EQ(zahl.leistungen, 1);
    EXPECT_EQ(projekt_loeschfrage(zahl), QStringLiteral("Datensatz Löschen ?\r\n\r\nMit dem Projekt werden auch seine "
                                                        "3 Kosten- und 1 Leistungs-Datensätze gelöscht."));
    // With no dependent rows the question leaves out the second paragraph instead of naming zero
    // records.
    EXPECT_EQ(projekt_loeschfrage({}), QStringLiteral("Datensatz Löschen ?"));

    // The full stock: three cost rows of P1 and one of P2, one service and two projects. It is
    // checked after each refused deletion.
    const auto nichts_geloescht = [] {
        EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 4);
        EXPECT_EQ(projekttest_zeilen(QStringLiteral("LEISTUNGEN")), 1);
        EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 2);
    };
    // The last delete fails: nothing of the project goes.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        // Only the deletion in PROJEKT fails, while those in KOSTEN and LEISTUNGEN are let
        // through. The unchanged counts afterwards therefore show that rows already deleted came
        // back with the failed transaction.
        if (v.art == QLatin1String("loeschen") && v.tabelle.compare(QLatin1String("PROJEKT"), Qt::CaseInsensitive) == 0)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    EXPECT_THROW(
        projekt_mit_zeilen_loeschen(Projektdatenbank, zeilenbild_von(Projektdatenbank, QStringLiteral("PROJEKT"), nr)),
        Datenbankfehler);
    // Cleared before the next attempts, which would otherwise meet this error instead of the ones
    // they expect.
    datenbankbeobachter_setzen({});
    nichts_geloescht();

    // The project as it was shown before another program changed it, or none shown: refused,
    // nothing goes.
    const Zeilenbild vorher = zeilenbild_von(Projektdatenbank, QStringLiteral("PROJEKT"), nr);
    {
        Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        ASSERT_TRUE(r.gehe_zu(nr));
        // This edit passes the row's current image and is accepted. The image taken before it now
        // differs from the stored row in kurztext.
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("Anders"));
        r.speichern();
    }
    // A stale image and an empty one must be told apart by their error numbers.
    const std::vector<std::pair<Zeilenbild, int>> abgewiesen = {{vorher, DB_VON_ANDEREM_GEAENDERT},
                                                                {Zeilenbild{}, DB_KEIN_AKTUELLER_SATZ}};
    for (const auto& [bild, nummer] : abgewiesen) {
        try {
            projekt_mit_zeilen_loeschen(Projektdatenbank, bild);
            // Reached only if the deletion did not throw, which would otherwise go unnoticed.
            ADD_FAILURE() << "deleted over a row not as shown";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, nummer);
        }
        nichts_geloescht();
    }

    // The image is read again after the edit, so it matches the stored row and the deletion goes
    // through. What remains is P2 with its one cost row.
    projekt_mit_zeilen_loeschen(Projektdatenbank, zeilenbild_von(Projektdatenbank, QStringLiteral("PROJEKT"), nr));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 1);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("LEISTUNGEN")), 0);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 1);
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("P2")), QStringLiteral("Zweites"));
}

// A project, a cost row and a service row with the largest and the smallest numbers their
// windows' boxes take (the amounts to 4 decimals below a thousand million, the quantity and the
// degree of completion to the hundredth), in the plain form the boxes give: written, and read
// back as the next start reads them (the database opened anew), every row there and every
// number equal.
TEST_P(Projektdatenbank_Test, DieGroesstenZahlenDerBoxenHinUndZurueck) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    const std::array<QString, 2> betraege{QStringLiteral("999999999.9999"), QStringLiteral("-999999999.9999")};
    const std::array<QString, 2> hundertstel{QStringLiteral("999999999.99"), QStringLiteral("-999999999.99")};
    for (size_t v = 0; v < 2; ++v) {
        Projekteingaben p;
        p.text1[0] = QStringLiteral("G%1").arg(v);
        // Neighbouring fields get opposite signs, and the second pass swaps them, so each field
        // holds both extremes. For v = 0 slot 2 takes the positive amount and slot 3 the negative
        // one; for v = 1 it is the reverse.
        for (size_t i = 2; i <= 11; ++i) p.text1[i] = betraege[(v + i) % 2];
        p.text1[12] = hundertstel[v];
        Recordset projekte = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        ASSERT_TRUE(projekt_schreiben(projekte, true, p, nullptr, 46000).gespeichert);
        Kosteneingaben k;
        k.nummer = p.text1[0];
        k.anzahl = hundertstel[v];
        for (size_t i = 0; i < 5; ++i) k.betraege[i] = betraege[(v + i) % 2];
        k.text = QStringLiteral("Kosten %1").arg(v);
        Recordset kosten = Projektdatenbank.recordset(QStringLiteral("KOSTEN"));
        ASSERT_TRUE(kostenzeile_schreiben(kosten, true, k, nullptr).gespeichert);
        Leistungseingaben l;
        l.nummer = p.text1[0];
        l.erloes = betraege[v];
        l.text = QStringLiteral("Leistung %1").arg(v);
        Recordset leistungen = Projektdatenbank.recordset(QStringLiteral("LEISTUNGEN"));
        ASSERT_TRUE(leistungszeile_schreiben(leistungen, true, l, nullptr, nullptr).gespeichert);
    }
    // A second connection to the same path, so the values compared come from what was stored and
    // not from the recordsets that wrote them.
    Datenbank neu = Datenbank::oeffnen(Projektdatenbank.pfad());
    for (size_t v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        const QString nummer = QStringLiteral("G%1").arg(v);
        Recordset p = neu.recordset(
            Abfrage{QStringLiteral("PROJEKT"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
        ASSERT_FALSE(p.eof());
        // Field 0 here is input slot 2 above. The offset is even, so (v + i) % 2 picks the same
        // amount on both sides; an odd shift of the slots would swap the expected signs. Both
        // sides go through zahl_lesen because the stored text may differ in form, such as in its
        // blanks, while the number is equal.
        for (size_t i = 0; i < PROJEKTBETRAGSFELDER.size(); ++i)
            EXPECT_EQ(zahl_lesen(p.text(QString::fromUtf8(PROJEKTBETRAGSFELDER[i]))), zahl_lesen(betraege[(v + i) % 2]))
                << PROJEKTBETRAGSFELDER[i];
        EXPECT_EQ(p.zahl(QStringLiteral("fertig")), zahl_lesen(hundertstel[v]));
        Recordset k = neu.recordset(
            Abfrage{QStringLiteral("KOSTEN"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
        ASSERT_FALSE(k.eof());
        EXPECT_EQ(k.zahl(QStringLiteral("anzahl")), zahl_lesen(hundertstel[v]));
        for (size_t i = 0; i < KOSTENFELDER.size(); ++i)
            EXPECT_EQ(zahl_lesen(k.text(QString::fromUtf8(KOSTENFELDER[i]))), zahl_lesen(betraege[(v + i) % 2]))
                << KOSTENFELDER[i];
        Recordset l = neu.recordset(
            Abfrage{QStringLiteral("LEISTUNGEN"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(zahl_lesen(l.text(QString::fromUtf8("erlöse"))), zahl_lesen(betraege[v]));
    }
}

// Under the usual umask 022 the project database and its side files are their owner's
// alone from their first byte; an older one readable by all is tightened when the program
// opens it.
TEST_P(Projektdatenbank_Test, DateienGehoerenNurDemBesitzer) {
    if (auf_server()) GTEST_SKIP() << "no files: the database lives on the server";
    // Has to be in force before the database is created, since the mask applies at the moment a
    // file is made.
    Umask022 umask;
    ASSERT_TRUE(projektdatenbank_bereitstellen());
    const QString pfad = Projektdatenbank_Datei;
    // With this mask a file requested with the usual 666 would end up as 644. Finding 600 on all
    // three shows that the program restricts them itself.
    EXPECT_EQ(Umask022::datenbankmodi(pfad),
              (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("600")}));
    projektdatenbank_schliessen();
    // Closed first and then loosened to 644, to stand for an older database. The second opening
    // has to tighten an existing file, not just create new ones correctly.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0644), 0);
    ASSERT_TRUE(projektdatenbank_bereitstellen());
    EXPECT_EQ(Umask022::modus(pfad), QStringLiteral("600"));
}

// Parameterised cases run only once they are instantiated; without this line none of the above
// would be executed.
DATENBANK_MASCHINEN(Projektdatenbank_Test);

}  // namespace
