// The database layer on SQLite and on PostgreSQL: tables as defined, Jet's text rules,
// the recordset operations, two writers at once, and taking over Jet files.
#include "datenbanktest.h"
#include "platform/datenbank.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <set>

namespace {

Tabellendefinition probetabelle() {
    return {QStringLiteral("PROBE"),
            {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 10),
             textfeld(QStringLiteral("straße"), 20), feld(QStringLiteral("zahl"), Feldtyp::Integer),
             feld(QStringLiteral("lang"), Feldtyp::Long), feld(QStringLiteral("betrag"), Feldtyp::Double),
             feld(QStringLiteral("tag"), Feldtyp::Datum), feld(QStringLiteral("bemerkung"), Feldtyp::Memo),
             feld(QStringLiteral("klein"), Feldtyp::Byte), feld(QStringLiteral("flag"), Feldtyp::JaNein),
             feld(QStringLiteral("geld"), Feldtyp::Waehrung), feld(QStringLiteral("wenig"), Feldtyp::Single),
             feld(QStringLiteral("roh"), Feldtyp::Binaer)},
            {{QStringLiteral("name"), {QStringLiteral("name")}, false},
             {QStringLiteral("INDEX 1"), {QStringLiteral("name"), QStringLiteral("straße")}, false}}};
}

// A second table whose index names repeat those of the first.
Tabellendefinition zweite_tabelle() {
    return {QStringLiteral("ZWEITE"),
            {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 40)},
            {{QStringLiteral("INDEX 1"), {QStringLiteral("name")}, false}}};
}

class Datenbankschicht : public DatenbankTest {
protected:
    Datenbank neu() { return Datenbank::anlegen(db_pfad(QStringLiteral("PROBE.MDB")), {probetabelle(), zweite_tabelle()}); }
    void namen_einfuegen(Datenbank& db, const QStringList& namen) {
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        db.transaktion([&] {
            for (const QString& n : namen) {
                r.neu();
                r.setzen(QStringLiteral("name"), n);
                r.speichern();
            }
        });
    }
    QStringList namen(Datenbank& db, const std::vector<Bedingung>& b, std::vector<Sortierung> s = {{QStringLiteral("nr")}}) {
        Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), b, std::move(s)});
        QStringList n;
        for (; !r.eof(); r.naechster()) n << r.text(QStringLiteral("name"));
        return n;
    }
};

TEST_P(Datenbankschicht, TabellenKommenWieDefiniertAusDerDatenbank) {
    Datenbank db = neu();
    EXPECT_EQ(db.tabellennamen(), (QStringList{QStringLiteral("PROBE"), QStringLiteral("ZWEITE")}));
    EXPECT_EQ(db.tabelle(QStringLiteral("probe")), probetabelle());
    EXPECT_EQ(db.tabelle(QStringLiteral("ZWEITE")), zweite_tabelle());
    EXPECT_TRUE(Datenbank::vorhanden(db_pfad(QStringLiteral("PROBE.MDB"))));
    EXPECT_FALSE(Datenbank::vorhanden(db_pfad(QStringLiteral("ANDERE.MDB"))));
    try {
        db.tabelle(QStringLiteral("FEHLT"));
        FAIL();
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_TABELLE_NICHT_GEFUNDEN);
    }
}

TEST_P(Datenbankschicht, FeldAnfuegenBehaeltDieZeilen) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("eins")});
    db.feld_anfuegen(QStringLiteral("PROBE"), textfeld(QStringLiteral("Liste"), 15));
    const Tabellendefinition t = db.tabelle(QStringLiteral("PROBE"));
    ASSERT_EQ(t.felder.size(), probetabelle().felder.size() + 1);
    EXPECT_EQ(t.felder.back(), textfeld(QStringLiteral("Liste"), 15));
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
    EXPECT_TRUE(r.ist_null(QStringLiteral("LISTE")));
    try {
        db.feld_anfuegen(QStringLiteral("PROBE"), textfeld(QStringLiteral("liste"), 15));
        FAIL();
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_FELD_VORHANDEN);
    }
}

TEST_P(Datenbankschicht, UmbenannteTabelleBehaeltIndexeUndZeilen) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("eins"), QStringLiteral("zwei")});
    db.tabelle_umbenennen(QStringLiteral("probe"), QStringLiteral("PROBE_ALT"));
    Tabellendefinition alt = probetabelle();
    alt.name = QStringLiteral("PROBE_ALT");
    EXPECT_EQ(db.tabelle(QStringLiteral("PROBE_ALT")), alt);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE_ALT"), {}, {}}), 2);
    // The old name is free again, its index names too.
    db.tabelle_anlegen(probetabelle());
    EXPECT_EQ(db.tabelle(QStringLiteral("PROBE")), probetabelle());
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 0);
}

struct Wildfall {
    const char* muster;
    std::set<QString> treffer;
};

TEST_P(Datenbankschicht, JetPlatzhalterUndWoertlicheSuchbegriffe) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("Abc"), QStringLiteral("abd  "), QStringLiteral("Bx1"), QStringLiteral("cy22"),
                         QStringLiteral("100%"), QStringLiteral("a_b"), QStringLiteral("O'Neil"), QStringLiteral("Äpfel"),
                         QStringLiteral("x*y"), QStringLiteral("d[1]")});
    const std::vector<Wildfall> faelle = {
        {"a*", {"Abc", "abd  ", "a_b"}},
        {"*B*", {"Abc", "abd  ", "Bx1", "a_b"}},
        {"ab?", {"Abc", "abd  "}},
        {"??1", {"Bx1"}},
        {"*#", {"Bx1", "cy22"}},
        {"*##", {"cy22"}},
        {"[a-c]*", {"Abc", "abd  ", "Bx1", "cy22", "a_b"}},
        {"[!a-c]*", {"100%", "O'Neil", "Äpfel", "x*y", "d[1]"}},
        {"ä*", {"Äpfel"}},
        {"ABD", {"abd  "}},
        {"1%", {}},
        {"a%b", {}},
        {"100%", {"100%"}},
        {"a_b", {"a_b"}},
        {"x[*]y", {"x*y"}},
    };
    for (const Wildfall& f : faelle) {
        const QStringList n = namen(db, {{QStringLiteral("name"), Vergleich::Wie, QString::fromUtf8(f.muster)}});
        EXPECT_EQ(std::set<QString>(n.begin(), n.end()), f.treffer) << f.muster;
    }
    // A user's term is taken as it is, whatever characters it holds.
    const std::vector<std::pair<const char*, std::set<QString>>> begriffe = {
        {"%", {"100%"}}, {"_", {"a_b"}}, {"'", {"O'Neil"}}, {"*", {"x*y"}}, {"[1]", {"d[1]"}},
        {"b", {"Abc", "abd  ", "Bx1", "a_b"}}, {"ÄPF", {"Äpfel"}}, {"?", {}}};
    for (const auto& [begriff, treffer] : begriffe) {
        const QStringList n =
            namen(db, {{QStringLiteral("name"), Vergleich::Wie, suchbegriff_muster(QString::fromUtf8(begriff))}});
        EXPECT_EQ(std::set<QString>(n.begin(), n.end()), treffer) << begriff;
    }
}

TEST_P(Datenbankschicht, VergleichUndSortierungOhneGrossKleinUndEndblanks) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("AB   "), QStringLiteral("Ä"), QStringLiteral("b"), QStringLiteral("ab"),
                         QStringLiteral("A"), QStringLiteral("ä"), QStringLiteral("Aal")});
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("ab")}}),
              (QStringList{QStringLiteral("AB   "), QStringLiteral("ab")}));
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("AB  ")}}).size(), 2);
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("ä")}}),
              (QStringList{QStringLiteral("Ä"), QStringLiteral("ä")}));
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("a")}}), (QStringList{QStringLiteral("A")}));
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Ungleich, QStringLiteral("AB")}}).size(), 5);
    EXPECT_EQ(namen(db, {}, {{QStringLiteral("name")}}),
              (QStringList{QStringLiteral("A"), QStringLiteral("Ä"), QStringLiteral("ä"), QStringLiteral("Aal"),
                           QStringLiteral("AB   "), QStringLiteral("ab"), QStringLiteral("b")}));
    EXPECT_EQ(namen(db, {}, {{QStringLiteral("name"), true}}).first(), QStringLiteral("b"));
    EXPECT_EQ(jet_vergleichen(QStringLiteral("ab"), QStringLiteral("AB   ")), 0);
    EXPECT_EQ(jet_vergleichen(QStringLiteral("Ä"), QStringLiteral("ä")), 0);
    EXPECT_NE(jet_vergleichen(QStringLiteral("Ä"), QStringLiteral("A")), 0);
}

TEST_P(Datenbankschicht, SuchenOhneTrefferBehaeltDieZeile) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("zwei")});
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    ASSERT_TRUE(r.finde_erste({{QStringLiteral("NAME"), Vergleich::Gleich, QStringLiteral("ZWEI ")}}));
    EXPECT_EQ(r.position(), 1);
    EXPECT_FALSE(r.kein_treffer());
    EXPECT_FALSE(r.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("vier")}}));
    EXPECT_TRUE(r.kein_treffer());
    EXPECT_EQ(r.position(), 1);
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("zwei"));
    ASSERT_TRUE(r.finde_naechste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("zwei")}}));
    EXPECT_EQ(r.position(), 3);
    ASSERT_TRUE(r.finde_letzte({{QStringLiteral("nr"), Vergleich::Kleiner, 3}}));
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("zwei"));
    EXPECT_EQ(r.position(), 1);
    // A value with a quote is a value like any other.
    EXPECT_FALSE(r.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("x' OR '1'='1")}}));
    EXPECT_EQ(r.position(), 1);
}

// The chosen fields alone, read straight through: the same rows, keys and values as the
// recordset of the same query gives, in its order, up to the given count.
TEST_P(Datenbankschicht, GewaehlteSpaltenWieDerRecordset) {
    Datenbank db = neu();
    namen_einfuegen(db, {QStringLiteral("Zander"), QStringLiteral("äbel"), QStringLiteral("O'Neil"), QStringLiteral("Abt  "),
                         QStringLiteral("x' OR 1=1")});
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.gehe_zu(2);
    r.bearbeiten();
    r.setzen(QStringLiteral("betrag"), 12.5);
    r.speichern();
    struct Fall {
        Abfrage abfrage;
        int64_t hoechstens;
    };
    const std::vector<Fall> faelle = {
        {{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, -1},
        {{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, 3},
        {{QStringLiteral("PROBE"), {}, {}}, 0},
        {{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("'"))}}, {}}, -1},
        {{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("ABT")}}, {}}, -1},
    };
    for (const Fall& f : faelle) {
        std::vector<std::pair<int64_t, QVariantList>> gelesen;
        db.spalten_lesen(f.abfrage, {QStringLiteral("NAME"), QStringLiteral("betrag")},
                         [&](int64_t s, const QVariantList& w) { gelesen.emplace_back(s, w); }, f.hoechstens);
        std::vector<std::pair<int64_t, QVariantList>> erwartet;
        for (Recordset e = db.recordset(f.abfrage); !e.eof() && erwartet.size() != static_cast<size_t>(f.hoechstens);
             e.naechster())
            erwartet.emplace_back(e.schluessel(), QVariantList{e.wert(QStringLiteral("name")), e.wert(QStringLiteral("betrag"))});
        EXPECT_EQ(gelesen, erwartet) << f.abfrage.bedingungen.size() << " " << f.hoechstens;
    }
    std::vector<QString> namen_sortiert;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
                     [&](int64_t, const QVariantList& w) { namen_sortiert.push_back(w.at(0).toString()); }, 2);
    EXPECT_EQ(namen_sortiert, (std::vector<QString>{QStringLiteral("äbel"), QStringLiteral("Abt  ")}));
    bool gerufen = false;
    try {
        db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {}}, {QStringLiteral("fehlt")},
                         [&](int64_t, const QVariantList&) { gerufen = true; });
        ADD_FAILURE() << "an unknown field was read";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_ELEMENT_FEHLT);
    }
    EXPECT_FALSE(gerufen);
}

TEST_P(Datenbankschicht, NeuAendernLoeschenUndBewegen) {
    Datenbank db = neu();
    Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}});
    EXPECT_TRUE(r.bof());
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.anzahl(), 0);
    r.neu();
    r.setzen(QStringLiteral("name"), QStringLiteral("Müller"));
    r.setzen(QStringLiteral("betrag"), 1234.5);
    r.setzen(QStringLiteral("zahl"), -7);
    r.setzen(QStringLiteral("tag"), 36526.25);
    r.setzen(QStringLiteral("bemerkung"), QString(3000, QLatin1Char('x')));
    r.setzen(QStringLiteral("roh"), QByteArray("\x00\xff", 2));
    r.speichern();
    const int64_t erster = r.letzte_aenderung();
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(r.anzahl(), 1);
    r.neu();
    r.setzen(QStringLiteral("name"), QStringLiteral("Adam"));
    r.speichern();
    EXPECT_EQ(r.letzte_aenderung(), 2);
    // Added rows come at the end, whatever the order.
    r.erster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("Müller"));
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("betrag")), 1234.5);
    EXPECT_EQ(r.wert(QStringLiteral("zahl")).toInt(), -7);
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("tag")), 36526.25);
    EXPECT_EQ(r.text(QStringLiteral("bemerkung")).size(), 3000);
    EXPECT_EQ(r.wert(QStringLiteral("roh")).toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_TRUE(r.ist_null(QStringLiteral("straße")));
    EXPECT_EQ(r.text(QStringLiteral("straße")), QString());
    r.naechster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("Adam"));
    r.naechster();
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.wert(QStringLiteral("name")), Datenbankfehler);
    // A fresh query sorts the new row in.
    r.neu_abfragen();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("Adam"));
    r.bearbeiten();
    r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße 1"));
    r.setzen(QStringLiteral("betrag"), QVariant());
    r.speichern();
    EXPECT_EQ(r.text(QStringLiteral("straße")), QStringLiteral("Hauptstraße 1"));
    r.loeschen();
    EXPECT_THROW(r.text(QStringLiteral("name")), Datenbankfehler);
    r.naechster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("Müller"));
    EXPECT_EQ(r.anzahl(), 1);
    r.vorheriger();
    EXPECT_TRUE(r.bof());
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 1);
    EXPECT_THROW(r.setzen(QStringLiteral("name"), QStringLiteral("x")), Datenbankfehler);
    // The counter goes on after the highest number ever given.
    r.neu();
    r.speichern();
    EXPECT_EQ(r.letzte_aenderung(), 3);
}

TEST_P(Datenbankschicht, ZuLangeTexteUndZuGrosseZahlenWerdenAbgewiesen) {
    Datenbank db = neu();
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.neu();
    r.setzen(QStringLiteral("name"), QStringLiteral("1234567890"));
    try {
        r.setzen(QStringLiteral("name"), QStringLiteral("12345678901"));
        FAIL();
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_FELD_ZU_KLEIN);
        EXPECT_TRUE(f.text.contains(QStringLiteral("name")));
    }
    EXPECT_THROW(r.setzen(QStringLiteral("zahl"), 40000), Datenbankfehler);
    EXPECT_THROW(r.setzen(QStringLiteral("klein"), 256), Datenbankfehler);
    EXPECT_THROW(r.setzen(QStringLiteral("betrag"), QStringLiteral("viel")), Datenbankfehler);
    try {
        r.setzen(QStringLiteral("gibtsnicht"), 1);
        FAIL();
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_ELEMENT_FEHLT);
    }
    r.speichern();
    r.erster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("1234567890"));
}

TEST_P(Datenbankschicht, EineTransaktionGanzOderGarNicht) {
    Datenbank db = neu();
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    EXPECT_THROW(db.transaktion([&] {
        for (int i = 0; i < 5; ++i) {
            r.neu();
            r.setzen(QStringLiteral("name"), QStringLiteral("z%1").arg(i));
            r.speichern();
        }
        r.neu();
        r.setzen(QStringLiteral("name"), QStringLiteral("viel zu lang"));
    }),
                 Datenbankfehler);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 0);
}

TEST_P(Datenbankschicht, EinBeobachterKannEineAenderungScheiternLassen) {
    Datenbank db = neu();
    QStringList vorgaenge;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        vorgaenge << v.art + QLatin1Char(':') + v.tabelle;
        if (v.art == QLatin1String("aendern")) throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    namen_einfuegen(db, {QStringLiteral("eins")});
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.bearbeiten();
    r.setzen(QStringLiteral("name"), QStringLiteral("zwei"));
    EXPECT_THROW(r.speichern(), Datenbankfehler);
    EXPECT_EQ(vorgaenge, (QStringList{QStringLiteral("einfuegen:PROBE"), QStringLiteral("aendern:PROBE")}));
    r.abbrechen();
    r.neu_abfragen();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
}

TEST_P(Datenbankschicht, ZweiVerbindungenAufEinerDatenbank) {
    Datenbank a = neu();
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    Recordset ra = a.recordset(QStringLiteral("PROBE"));
    Recordset rb = b.recordset(QStringLiteral("PROBE"));
    for (int i = 0; i < 10; ++i) {
        Recordset& r = i % 2 ? rb : ra;
        r.neu();
        r.setzen(QStringLiteral("name"), QStringLiteral("v%1").arg(i));
        r.speichern();
    }
    EXPECT_EQ(a.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 10);
    EXPECT_EQ(b.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 10);
    // A row changed through one connection is read changed through the other.
    ra.erster();
    ra.bearbeiten();
    ra.setzen(QStringLiteral("name"), QStringLiteral("neu"));
    ra.speichern();
    rb.neu_abfragen();
    EXPECT_EQ(rb.text(QStringLiteral("name")), QStringLiteral("neu"));
    // A recordset outlives the database object it came from; it holds the rows it read
    // and those added through it.
    a = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    ra.letzter();
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("v8"));
}

}  // namespace

// Writes rows in transactions of its own into the database named by the arguments.
KINDAUFGABE(datenbank_schreiben) {
    if (argumente.size() >= 6) {
        Datenbankserver s;
        s.server = argumente[2];
        s.port = argumente[3].toInt();
        s.datenbank = argumente[4];
        s.benutzer = argumente[5];
        datenbankserver_vorgeben(s);
    } else {
        datenbankserver_vorgeben(Datenbankserver{});
    }
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        for (int i = 0; i < 100; ++i)
            db.transaktion([&] {
                for (int k = 0; k < 3; ++k) {
                    r.neu();
                    r.setzen(QStringLiteral("name"), argumente[1]);
                    r.speichern();
                }
            });
    } catch (const Datenbankfehler& f) {
        qWarning("%s", qPrintable(f.text));
        return 1;
    }
    return 0;
}

namespace {

TEST_P(Datenbankschicht, ZweiProgrammeSchreibenZugleich) {
    { Datenbank db = neu(); }
    QStringList server;
    if (auf_server()) {
        const auto s = testserver();
        server << s->server << QString::number(s->port) << s->datenbank << s->benutzer;
    }
    QProcess a, b;
    a.start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess"), QStringLiteral("datenbank_schreiben"),
                                             db_pfad(QStringLiteral("PROBE.MDB")), QStringLiteral("a")} + server);
    b.start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess"), QStringLiteral("datenbank_schreiben"),
                                             db_pfad(QStringLiteral("PROBE.MDB")), QStringLiteral("b")} + server);
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    Datenbank db = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("A")}}, {}}), 300);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("b")}}, {}}), 300);
}

DATENBANK_MASCHINEN(Datenbankschicht);

// --- files: network folders, foreign files and Jet files ------------------------------------

class Datenbankdateien : public DatenbankTest {};

TEST_P(Datenbankdateien, NetzlaufwerkWirdMitHinweisAufDenServerAbgewiesen) {
    if (auf_server()) GTEST_SKIP() << "mit einem Datenbankserver liegt keine Datenbankdatei im Netz";
    netzlaufwerkpruefung_setzen([](const QString&) { return true; });
    try {
        Datenbank::anlegen(db_pfad(QStringLiteral("NETZ.MDB")), {zweite_tabelle()});
        FAIL();
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_DATEI_NICHT_OEFFNEN);
        EXPECT_TRUE(f.text.contains(QStringLiteral("[Datenbankserver]"))) << f.text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(db_pfad(QStringLiteral("NETZ.MDB"))));
}

TEST_P(Datenbankdateien, FremdeDateiWirdNichtAngeruehrt) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur Datenbankdateien";
    const QByteArray inhalt("kein Datenbankinhalt, nur Text\n");
    QFile f(db_pfad(QStringLiteral("FREMD.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    try {
        Datenbank::oeffnen(db_pfad(QStringLiteral("FREMD.MDB")));
        FAIL();
    } catch (const Datenbankfehler& e) {
        EXPECT_EQ(e.nummer, DB_UNBEKANNTES_FORMAT);
    }
    EXPECT_EQ(datei_lesen(db_pfad(QStringLiteral("FREMD.MDB"))), inhalt);
}

// A file that begins as a Jet file does, and nothing more.
QByteArray jet_kopf_schreiben(const QString& pfad) {
    QByteArray jet(64, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(jet) != jet.size()) ADD_FAILURE() << "cannot write " << pfad.toStdString();
    return jet;
}

// A small Jet 4 file of the public tests of Jet readers.
QString jetprobe() { return QStringLiteral(ZELVO_TESTDATEN "/jet/DateTestDatabase.mdb"); }

TEST_P(Datenbankdateien, JetDateiWirdEinmalUebernommen) {
    if (programm_finden(QStringLiteral("mdb-export")).isEmpty()) GTEST_SKIP() << "mdbtools ist nicht installiert";
    const QString probe = jetprobe();
    const QString pfad = db_pfad(QStringLiteral("DATETEST.MDB"));
    ASSERT_TRUE(QFile::copy(probe, pfad));
    const QByteArray original = datei_lesen(pfad);
    {
        Datenbank db = Datenbank::oeffnen(pfad);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("DateTest: 6 Datensätze")))
            << meldungen_.meldungen()[0].text.toStdString();
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("JET4")));
        const Tabellendefinition t = db.tabelle(QStringLiteral("DateTest"));
        ASSERT_EQ(t.felder.size(), 6u);
        EXPECT_EQ(t.felder[0], feld(QStringLiteral("IDCol"), Feldtyp::Long));
        EXPECT_EQ(t.felder[1].typ, Feldtyp::Datum);
        EXPECT_EQ(t.felder[4], feld(QStringLiteral("LongTextCol"), Feldtyp::Memo));
        EXPECT_EQ(t.felder[5], textfeld(QStringLiteral("ShortTextCol"), 255));
        Recordset r = db.recordset(Abfrage{QStringLiteral("DateTest"), {}, {{QStringLiteral("IDCol")}}});
        EXPECT_EQ(r.anzahl(), 6);
        EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("DateCol")), 44532.0);  // 02.12.2021
        EXPECT_EQ(r.text(QStringLiteral("shorttextcol")), QStringLiteral("Hello"));
        r.letzter();
        EXPECT_EQ(r.text(QStringLiteral("LongTextCol")), QStringLiteral("New line\r\nin field"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("ShortTextCol"), Vergleich::Gleich, QStringLiteral("year 1999")}}));
        EXPECT_EQ(r.wert(QStringLiteral("IDCol")).toInt(), 2);
    }
    // The original lies beside it, unchanged; the file of that name is no Jet file now.
    const QString alt = db_pfad(QStringLiteral("DATETEST_alt_Jet.MDB"));
    EXPECT_EQ(datei_lesen(alt), original);
    EXPECT_NE(datei_lesen(pfad).left(20), original.left(20));
    meldungen_.leeren();
    Datenbank nochmal = Datenbank::oeffnen(pfad);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(nochmal.anzahl(Abfrage{QStringLiteral("DateTest"), {}, {}}), 6);
    EXPECT_FALSE(QFileInfo::exists(db_pfad(QStringLiteral("DATETEST_alt_Jet2.MDB"))));
}

TEST_P(Datenbankdateien, BeschaedigteJetDateiBleibtWieSieWar) {
    if (programm_finden(QStringLiteral("mdb-export")).isEmpty()) GTEST_SKIP() << "mdbtools ist nicht installiert";
    const QString probe = jetprobe();
    QFile quelle(probe);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray kaputt = quelle.read(4096);  // the header page alone, its catalogue missing
    kaputt.append(QByteArray(100, '\xee'));
    const QString pfad = db_pfad(QStringLiteral("KAPUTT.MDB"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kaputt);
    f.close();
    try {
        Datenbank::oeffnen(pfad);
        FAIL();
    } catch (const Datenbankfehler& e) {
        EXPECT_EQ(e.nummer, DB_UNBEKANNTES_FORMAT);
        EXPECT_TRUE(e.text.contains(QStringLiteral("unverändert"))) << e.text.toStdString();
    }
    EXPECT_EQ(datei_lesen(pfad), kaputt);
    EXPECT_EQ(QDir(datenordner()).entryList(QDir::Files), QStringList{QStringLiteral("KAPUTT.MDB")});
}

TEST_P(Datenbankdateien, OhneMdbtoolsNenntDieMeldungDasPaket) {
    const QString pfad = db_pfad(QStringLiteral("ALT.MDB"));
    const QByteArray jet = jet_kopf_schreiben(pfad);
    QStringList gestartet;
    Programmstarter s;
    s.finden = [](const QString&) { return QString(); };
    s.ausfuehren = [&](const QString& p, const QStringList&, const QStringList&) {
        gestartet << p;
        return Programmergebnis{};
    };
    programmstarter_setzen(s);
    try {
        Datenbank::oeffnen(pfad);
        FAIL();
    } catch (const Datenbankfehler& e) {
        EXPECT_EQ(e.nummer, DB_ISAM_FEHLT);
        EXPECT_TRUE(e.text.contains(QStringLiteral("mdbtools"))) << e.text.toStdString();
    }
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_EQ(datei_lesen(pfad), jet);
    EXPECT_EQ(QDir(datenordner()).entryList(QDir::Files), QStringList{QStringLiteral("ALT.MDB")});
}

// A Jet 3 file's texts come through code page 1252, every byte as it was.
TEST_P(Datenbankdateien, Jet3TexteInCodepage1252) {
    const QString pfad = db_pfad(QStringLiteral("JET3.MDB"));
    jet_kopf_schreiben(pfad);
    QStringList umgebungen;
    Programmstarter s;
    s.finden = [](const QString& n) { return QStringLiteral("/usr/bin/") + n; };
    s.ausfuehren = [&](const QString& p, const QStringList& arg, const QStringList& umgebung) {
        umgebungen << umgebung.join(QLatin1Char(' '));
        Programmergebnis e;
        e.gestartet = true;
        e.code = 0;
        const QString name = QFileInfo(p).fileName();
        if (name == QLatin1String("mdb-ver")) e.ausgabe = "JET3\n";
        if (name == QLatin1String("mdb-tables")) e.ausgabe = "Kunden\n";
        if (name == QLatin1String("mdb-schema") && arg.last() == QLatin1String("access"))
            e.ausgabe = "CREATE TABLE [Kunden]\n (\n\t[nr]\t\t\tLong Integer, \n\t[name]\t\t\tText (20)\n);\n";
        if (name == QLatin1String("mdb-schema") && arg.last() == QLatin1String("postgres"))
            e.ausgabe = "CREATE TABLE IF NOT EXISTS \"kunden\"\n (\n\t\"nr\"\t\t\tSERIAL, \n\t\"name\"\t\t\tVARCHAR (20)\n);\n"
                        "CREATE INDEX \"kunden_name_idx\" ON \"kunden\" (\"name\");\n";
        if (name == QLatin1String("mdb-export")) e.ausgabe = QByteArray("7,\"M\xfcller \x80 \x81\"\n9,\"a\"\"b\"\n12,\n");
        return e;
    };
    programmstarter_setzen(s);
    Datenbank db = Datenbank::oeffnen(pfad);
    ASSERT_FALSE(umgebungen.isEmpty());
    EXPECT_TRUE(umgebungen.last().contains(QStringLiteral("MDB_JET3_CHARSET=ISO-8859-1")));
    const Tabellendefinition t = db.tabelle(QStringLiteral("KUNDEN"));
    EXPECT_EQ(t.felder, (std::vector<Felddefinition>{zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 20)}));
    ASSERT_EQ(t.indexe.size(), 1u);
    EXPECT_EQ(t.indexe[0].felder, QStringList{QStringLiteral("name")});
    Recordset r = db.recordset(QStringLiteral("Kunden"));
    EXPECT_EQ(r.text(QStringLiteral("name")), QString::fromUtf8("Müller € \u0081"));
    r.naechster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("a\"b"));
    r.naechster();
    EXPECT_TRUE(r.ist_null(QStringLiteral("name")));
    r.neu();
    r.speichern();
    EXPECT_EQ(r.letzte_aenderung(), 13);
}

TEST_P(Datenbankdateien, DateiDiesesArbeitsplatzesGehtAufDenServer) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    const QString pfad = db_pfad(QStringLiteral("ORT.MDB"));
    const Datenbankserver server = *testserver();
    datenbankserver_vorgeben(Datenbankserver{});
    {
        Datenbank lokal = Datenbank::anlegen(pfad, {zweite_tabelle()});
        Recordset r = lokal.recordset(QStringLiteral("ZWEITE"));
        for (const char* n : {"eins", "zwei", "drei"}) {
            r.neu();
            r.setzen(QStringLiteral("name"), QString::fromUtf8(n));
            r.speichern();
        }
    }
    datenbankserver_vorgeben(server);
    Datenbank db = Datenbank::oeffnen(pfad);
    EXPECT_EQ(db.maschine(), Datenbankmaschine::PostgreSQL);
    EXPECT_EQ(db.tabelle(QStringLiteral("ZWEITE")), zweite_tabelle());
    Recordset r = db.recordset(QStringLiteral("ZWEITE"));
    EXPECT_EQ(r.anzahl(), 3);
    r.neu();
    r.speichern();
    EXPECT_EQ(r.letzte_aenderung(), 4);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QFileInfo::exists(db_pfad(QStringLiteral("ORT_alt_SQLite.MDB"))));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Datenbankserver")));
}

TEST_P(Datenbankdateien, JetDateiNebenVorhandenerServerdatenbankBleibtLiegen) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    const QString pfad = db_pfad(QStringLiteral("DOPPELT.MDB"));
    { Datenbank db = Datenbank::anlegen(pfad, {zweite_tabelle()}); }
    const QByteArray jet = jet_kopf_schreiben(pfad);
    try {
        Datenbank::oeffnen(pfad);
        FAIL();
    } catch (const Datenbankfehler& e) {
        EXPECT_EQ(e.nummer, DB_DATEI_NICHT_OEFFNEN);
        EXPECT_TRUE(e.text.contains(QStringLiteral("unverändert"))) << e.text.toStdString();
    }
    EXPECT_EQ(datei_lesen(pfad), jet);
}

DATENBANK_MASCHINEN(Datenbankdateien);

}  // namespace
