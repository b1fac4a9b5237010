// The database layer on SQLite and on PostgreSQL: tables as defined, Jet's text rules,
// the recordset operations, two writers at once, and taking over Jet files.
#include "datenbanktest.h"
#include "frueheretreiber.h"
#include "platform/datenbank.h"
#include "platform/dateien.h"
#include "platform/datenbank_intern.h"
#include "platform/datenbank_schemawahl.h"
#include "platform/inidatei.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "platform/datenbankmeldungen.h"
#include "platform/wartezeit.h"
#include "platform/windows/warteanzeige.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QVBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDate>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QUuid>

#include <sqlite3.h>

#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

// The mark of a database's identity: the program folder's under the setting name, or client
// name's under the setting buero.
QString identitaet_kennzeichen(bool des_programmordners, const QString& name, const QString& datei,
                               const QString& buero = {}) {
    return Datenbankidentitaet::von(des_programmordners ? name : buero, des_programmordners, name, datei).kennzeichen();
}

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
    Datenbank neu() {
        return Datenbank::anlegen(db_pfad(QStringLiteral("PROBE.MDB")), {probetabelle(), zweite_tabelle()});
    }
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
    QStringList namen(Datenbank& db, const std::vector<Bedingung>& b,
                      std::vector<Sortierung> s = {{QStringLiteral("nr")}}) {
        Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), b, std::move(s)});
        QStringList n;
        for (; !r.eof(); r.naechster()) n << r.text(QStringLiteral("name"));
        return n;
    }
    // Starts the work aufgabe in a second process on PROBE.MDB with the argument wert, on the
    // engine and in the office of this test (server_aus_argumenten there).
    void kind_starten(QProcess& p, const QString& aufgabe, const QString& wert) const {
        const QString pfad = db_pfad(QStringLiteral("PROBE.MDB"));
        p.start(testprogramm_pfad(),
                QStringList{QStringLiteral("--kindprozess"), aufgabe, pfad, wert} << serverargumente(pfad));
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
                         QStringLiteral("100%"), QStringLiteral("a_b"), QStringLiteral("O'Neil"),
                         QStringLiteral("Äpfel"), QStringLiteral("x*y"), QStringLiteral("d[1]")});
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
        {"%", {"100%"}},    {"_", {"a_b"}},    {"'", {"O'Neil"}},
        {"*", {"x*y"}},     {"[1]", {"d[1]"}}, {"b", {"Abc", "abd  ", "Bx1", "a_b"}},
        {"ÄPF", {"Äpfel"}}, {"?", {}}};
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
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("a")}}),
              (QStringList{QStringLiteral("A")}));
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
    namen_einfuegen(db,
                    {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("zwei")});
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
    namen_einfuegen(db, {QStringLiteral("Zander"), QStringLiteral("äbel"), QStringLiteral("O'Neil"),
                         QStringLiteral("Abt  "), QStringLiteral("x' OR 1=1")});
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.gehe_zu(2);
    r.bearbeiten(r.zeilenbild());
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
        {{QStringLiteral("PROBE"),
          {{QStringLiteral("name"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("'"))}},
          {}},
         -1},
        {{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("ABT")}}, {}}, -1},
    };
    for (const Fall& f : faelle) {
        std::vector<std::pair<int64_t, QVariantList>> gelesen;
        db.spalten_lesen(
            f.abfrage, {QStringLiteral("NAME"), QStringLiteral("betrag")},
            [&](int64_t s, const QVariantList& w) { gelesen.emplace_back(s, w); }, f.hoechstens);
        std::vector<std::pair<int64_t, QVariantList>> erwartet;
        for (Recordset e = db.recordset(f.abfrage); !e.eof() && erwartet.size() != static_cast<size_t>(f.hoechstens);
             e.naechster())
            erwartet.emplace_back(e.schluessel(),
                                  QVariantList{e.wert(QStringLiteral("name")), e.wert(QStringLiteral("betrag"))});
        EXPECT_EQ(gelesen, erwartet) << f.abfrage.bedingungen.size() << " " << f.hoechstens;
    }
    std::vector<QString> namen_sortiert;
    db.spalten_lesen(
        Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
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
    r.bearbeiten(r.zeilenbild());
    r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße 1"));
    r.setzen(QStringLiteral("betrag"), QVariant());
    r.speichern();
    EXPECT_EQ(r.text(QStringLiteral("straße")), QStringLiteral("Hauptstraße 1"));
    r.loeschen(r.zeilenbild());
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
    r.bearbeiten(r.zeilenbild());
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
    ra.bearbeiten(ra.zeilenbild());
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

// Rows read serve from memory while the database is unchanged: a row another program
// changed is read as stored now the next time a value of it is asked, whatever started the
// work, whether the recordset moved to it or stands on it; a row it added is reached by its
// key and by a find, at the end, when the query holds it.
TEST_P(Datenbankschicht, ZeilenEinesAnderenProgrammsGeltenSobaldEsSieAendert) {
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    const auto in_b_aendern = [&b](const QString& alt, const QString& neu) {
        Recordset r =
            b.recordset(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, alt}}, {}});
        ASSERT_FALSE(r.eof()) << alt.toStdString();
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("name"), neu);
        r.speichern();
    };
    const auto in_b_anfuegen = [&b](const QString& name) {
        Recordset r = b.recordset(QStringLiteral("PROBE"));
        r.neu();
        r.setzen(QStringLiteral("name"), name);
        r.speichern();
        return r.letzte_aenderung();
    };
    Recordset ra = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("eins"));
    const int64_t eins = ra.schluessel();
    // Reading changes nothing: the stand stays, through a walk, a column read and the
    // other connection's reads alike.
    const uint64_t stand = a.datenstand();
    ra.naechster();
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("zwei"));
    a.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {}}, {QStringLiteral("name")},
                    [](int64_t, const QVariantList&) {});
    EXPECT_EQ(b.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 3);
    EXPECT_EQ(a.datenstand(), stand);
    // Another program's change: the row the recordset stands on serves its one read until it
    // is reached again (as a window shown again reaches its row by its key), then as stored now.
    in_b_aendern(QStringLiteral("zwei"), QStringLiteral("zwei neu"));
    EXPECT_NE(a.datenstand(), stand);
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("zwei"));
    ASSERT_TRUE(ra.gehe_zu(ra.schluessel()));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("zwei neu"));
    in_b_aendern(QStringLiteral("zwei neu"), QStringLiteral("zwei neuer"));
    ASSERT_TRUE(ra.gehe_zu(ra.schluessel()));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("zwei neuer"));
    // A row read ahead in the block is read afresh when the walk reaches it.
    in_b_aendern(QStringLiteral("drei"), QStringLiteral("3 geändert"));
    ra.naechster();
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("3 geändert"));
    in_b_aendern(QStringLiteral("3 geändert"), QStringLiteral("drei"));
    // Changes of this connection count as well, inside its transaction and taken back.
    Recordset auch_a = a.recordset(QStringLiteral("PROBE"));
    ASSERT_TRUE(auch_a.gehe_zu(eins));
    EXPECT_THROW(a.transaktion([&] {
        auch_a.bearbeiten(auch_a.zeilenbild());
        auch_a.setzen(QStringLiteral("name"), QStringLiteral("eins vorl"));
        auch_a.speichern();
        ASSERT_TRUE(ra.gehe_zu(eins));
        EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("eins vorl"));
        throw Datenbankfehler(DB_ALLGEMEIN, QStringLiteral("zurück"));
    }),
                 Datenbankfehler);
    ASSERT_TRUE(ra.gehe_zu(eins));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("eins"));
    // A pick by key and a find reach the row as stored now.
    in_b_aendern(QStringLiteral("eins"), QStringLiteral("eins neu"));
    ASSERT_TRUE(ra.gehe_zu(eins));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("eins neu"));
    in_b_aendern(QStringLiteral("drei"), QStringLiteral("drei neu"));
    ASSERT_TRUE(ra.finde_erste({{QStringLiteral("name"), Vergleich::Wie, QStringLiteral("drei*")}}));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("drei neu"));
    // Rows the other program added: by key and by a find, after the rows read before.
    const int64_t vier = in_b_anfuegen(QStringLiteral("vier"));
    ASSERT_TRUE(ra.gehe_zu(vier));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("vier"));
    EXPECT_EQ(ra.position(), 3);
    in_b_anfuegen(QStringLiteral("fünf"));
    ASSERT_TRUE(ra.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("FÜNF")}}));
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("fünf"));
    EXPECT_EQ(ra.anzahl(), 5);
    ra.erster();
    QStringList alle;
    for (; !ra.eof(); ra.naechster()) alle << ra.text(QStringLiteral("name"));
    EXPECT_EQ(alle, (QStringList{"eins neu", "zwei neuer", "drei neu", "vier", "fünf"}));
    // A row the query does not hold is not reached, and a deleted one stays gone.
    Recordset mit_e = a.recordset(
        Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Wie, QStringLiteral("e*")}}, {}});
    EXPECT_FALSE(mit_e.gehe_zu(vier));
    EXPECT_EQ(mit_e.text(QStringLiteral("name")), QStringLiteral("eins neu"));
    EXPECT_FALSE(mit_e.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("vier")}}));
    ASSERT_TRUE(ra.gehe_zu(vier));
    ra.loeschen(ra.zeilenbild());
    EXPECT_FALSE(ra.gehe_zu(vier));
    // A row the other program deleted is said to be gone when it is reached.
    {
        Recordset rb = b.recordset(Abfrage{QStringLiteral("PROBE"),
                                           {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("fünf")}},
                                           {}});
        rb.loeschen(rb.zeilenbild());
    }
    ra.letzter();
    EXPECT_FALSE(ra.vorhanden());
    ra.erster();
    EXPECT_TRUE(ra.vorhanden());
}

// How often the engine has reached into the table PROBE through the connection of db (on the
// server: within the open transaction), by its own count: pages of the file SQLite looked up,
// scans of the table the server began.
int64_t tabellenzugriffe(const Datenbank& db) {
    const Verbindung& v = *db.verbindung();
    if (db.maschine() == Datenbankmaschine::SQLite) {
        int64_t summe = 0;
        for (int art : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
            int jetzt = 0, hoechst = 0;
            sqlite3_db_status(v.sqlite, art, &jetzt, &hoechst, 0);
            summe += jetzt;
        }
        return summe;
    }
    QSqlQuery q = datenbank_intern::ausfuehren(
        v,
        QStringLiteral("SELECT COALESCE(seq_scan, 0) + COALESCE(idx_scan, 0) FROM pg_stat_xact_user_tables "
                       "WHERE schemaname = ? AND relname = 'PROBE'"),
        {v.schema});
    return q.next() ? q.value(0).toLongLong() : -1;
}

// In an unchanged database the rows a recordset read serve from memory: a walk reads them in
// blocks, and a second walk, a pick by key and the values asked again reach no row of the
// table; once another connection changed the database, the row asked is read again.
TEST_P(Datenbankschicht, UnveraenderteZeilenKommenAusDemSpeicher) {
    Datenbank a = neu();
    QStringList viele;
    for (int i = 0; i < 40; ++i) viele << QStringLiteral("n%1").arg(i);
    namen_einfuegen(a, viele);
    Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    a.transaktion([&] {
        const auto alle_lesen = [&r] {
            QStringList namen;
            for (r.erster(); !r.eof(); r.naechster()) namen << r.text(QStringLiteral("name"));
            return namen;
        };
        EXPECT_EQ(alle_lesen(), viele);
        const int64_t nach_dem_ersten = tabellenzugriffe(a);
        ASSERT_GE(nach_dem_ersten, 0);
        EXPECT_EQ(alle_lesen(), viele);
        r.letzter();
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n39"));
        const int64_t n5 = [&r] {
            r.erster();
            for (int i = 0; i < 5; ++i) r.naechster();
            return r.schluessel();
        }();
        ASSERT_TRUE(r.gehe_zu(n5));
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n5"));
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n5"));
        EXPECT_EQ(tabellenzugriffe(a), nach_dem_ersten);
    });
    // Changed by another connection: read as stored now.
    {
        Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
        Recordset rb = b.recordset(
            Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("n5")}}, {}});
        rb.bearbeiten(rb.zeilenbild());
        rb.setzen(QStringLiteral("name"), QStringLiteral("n5 neu"));
        rb.speichern();
    }
    a.transaktion([&] {
        const int64_t vorher = tabellenzugriffe(a);
        ASSERT_TRUE(r.gehe_zu(r.schluessel()));
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n5 neu"));
        EXPECT_GT(tabellenzugriffe(a), vorher);
    });
}

// Another program commits two fields of one row together, again and again, while this one
// reads the row as a window does: reached by its key, by a walk through rows read ahead, with
// each field asked several times. Every row read holds the two fields of one commit, and the
// commits do arrive as the row is reached again. Read until the other program committed 300
// times, however long the machine takes for them.
TEST_P(Datenbankschicht, EineZeileKommtGanzAusEinemStand) {
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("y")});
    Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    const int64_t k = r.schluessel();
    r.bearbeiten(r.zeilenbild());
    r.setzen(QStringLiteral("straße"), QStringLiteral("0"));
    r.speichern();
    QProcess schreiber;
    paarschreiber_starten(schreiber, db_pfad(QStringLiteral("PROBE.MDB")), QStringLiteral("PROBE"),
                          QStringLiteral("name"), QStringLiteral("straße"), k);
    ASSERT_TRUE(schreiber.waitForStarted());
    int64_t gelesen = 0, gemischt = 0;
    const std::set<int64_t> gesehen = lesen_waehrend_paarschreiber(
        schreiber,
        [&] {
            if (gelesen % 2) {
                EXPECT_TRUE(r.gehe_zu(k));
            } else {
                r.letzter();
                r.erster();
            }
            const QString name = r.text(QStringLiteral("name"));
            const QString strasse = r.text(QStringLiteral("straße"));
            const QString nochmal = r.text(QStringLiteral("name"));
            ++gelesen;
            if (name != strasse || nochmal != name) ++gemischt;
            return name.toLongLong();
        },
        300);
    EXPECT_EQ(schreiber.exitCode(), 0) << schreiber.readAllStandardError().toStdString();
    EXPECT_EQ(gemischt, 0) << "von " << gelesen;
    EXPECT_GT(gesehen.size(), 2u);
}

// A TRUNCATE on the server by another program raises the count of changes: a row read
// before is said to be gone when it is reached. A schema made before it was counted gets its
// trigger once, when it is opened.
TEST_P(Datenbankschicht, GeleerteTabelleEinesAnderenProgrammsWirdGesehen) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Datenbank a = neu();
    const auto leeren_trigger = [&a] {
        const Verbindung& v = *a.verbindung();
        QSqlQuery q = datenbank_intern::ausfuehren(
            v,
            QStringLiteral("SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n "
                           "ON n.oid = c.relnamespace WHERE n.nspname = ? AND t.tgname = '$stand_leeren'"),
            {v.schema});
        return q.next() ? q.value(0).toInt() : -1;
    };
    const auto pruefen = [this, &a] {
        namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei")});
        Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
        const uint64_t stand = a.datenstand();
        {
            Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
            datenbank_intern::ausfuehren(*b.verbindung(), QStringLiteral("TRUNCATE \"PROBE\""));
        }
        EXPECT_NE(a.datenstand(), stand);
        r.naechster();  // read ahead with the first
        EXPECT_FALSE(r.vorhanden());
        r.erster();
        EXPECT_FALSE(r.vorhanden());
    };
    EXPECT_EQ(leeren_trigger(), 2);
    pruefen();
    datenbank_intern::ausfuehren(*a.verbindung(), QStringLiteral("DROP TRIGGER \"$stand_leeren\" ON \"PROBE\""));
    a = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    EXPECT_EQ(leeren_trigger(), 2);
    pruefen();
}

// The shared index of SQLite's log is read only where its header says it is the layout the
// layer knows, and whole (its two copies equal); any other header, and two copies that
// differ, leave the question to the engine's data version, which sees another's change.
TEST_P(Datenbankschicht, LogindexUnbekannterFassungWirdNichtGelesen) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur SQLite";
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("0")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    int geaendert = 0;
    const auto in_b_aendern = [&b, &geaendert] {
        Recordset r = b.recordset(QStringLiteral("PROBE"));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("name"), QString::number(++geaendert));
        r.speichern();
    };
    // A page of the index as a test presents it: the header (48 bytes) twice.
    alignas(8) static std::array<uint32_t, 8192> seite{};
    const auto kopf = [](uint32_t version, bool gleich) {
        seite.fill(0);
        for (int kopie = 0; kopie < 2; ++kopie) {
            uint32_t* k = seite.data() + 12 * kopie;
            k[0] = version;
            k[2] = 7;                                            // the count of changes
            std::memset(reinterpret_cast<char*>(k) + 12, 1, 1);  // set up
            k[4] = gleich || kopie == 0 ? 100 : 101;             // the last frame
        }
    };
    struct Zurueck {
        ~Zurueck() { datenbank_intern::wal_index_vorgeben(nullptr); }
    } zurueck;
    // The layout known, a header that stays the same: the layer takes it at its word.
    kopf(3007000, true);
    datenbank_intern::wal_index_vorgeben(reinterpret_cast<const volatile char*>(seite.data()));
    uint64_t stand = a.datenstand();
    in_b_aendern();
    EXPECT_EQ(a.datenstand(), stand);
    for (const auto& [version, gleich] : {std::pair{3007001u, true}, std::pair{0u, true}, std::pair{3007000u, false}}) {
        SCOPED_TRACE(version);
        kopf(version, gleich);
        stand = a.datenstand();
        EXPECT_EQ(a.datenstand(), stand);
        in_b_aendern();
        EXPECT_NE(a.datenstand(), stand);
    }
    datenbank_intern::wal_index_vorgeben(nullptr);
    stand = a.datenstand();
    EXPECT_EQ(a.datenstand(), stand);
    in_b_aendern();
    EXPECT_NE(a.datenstand(), stand);
}

// On the server a row reached costs at most one question and its read, every field of it
// none: a move to a row read ahead one statement, to one not read two; a field asked again
// nothing. Counted by the server.
TEST_P(Datenbankschicht, EineZeileKostetEineFrageNichtEineJeFeld) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Serveranweisungen zaehler(*testserver());
    Datenbank a = neu();
    QStringList viele;
    for (int i = 0; i < 100; ++i) viele << QStringLiteral("n%1").arg(i);
    namen_einfuegen(a, viele);
    Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    const auto alle_felder = [&r] {
        for (const Felddefinition& f : r.definition().felder) r.wert(f.name);
    };
    alle_felder();
    EXPECT_LE(zaehler.von([&] {
        r.naechster();
        alle_felder();
        alle_felder();
    }),
              1);
    EXPECT_EQ(zaehler.von(alle_felder), 0);
    const int64_t weit = [&r] {
        for (int i = 0; i < 80; ++i) r.naechster();
        return r.schluessel();
    }();
    r.erster();
    alle_felder();
    EXPECT_LE(zaehler.von([&] {
        ASSERT_TRUE(r.gehe_zu(weit));
        alle_felder();
    }),
              2);
}

// A change the server tells by its notification is known without asking: once the program
// waited for events after another program's commit, the row it reaches next is read at once,
// with no question before. Counted by the server.
TEST_P(Datenbankschicht, EineGemeldeteAenderungKostetKeineFrage) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Serveranweisungen zaehler(*testserver());
    Datenbank a = neu();
    // A schema whose count tells nothing (of an earlier version) gets the count that tells
    // when it is opened.
    datenbank_intern::ausfuehren(
        *a.verbindung(),
        QStringLiteral("CREATE OR REPLACE FUNCTION \"$stand_erhoehen\"() RETURNS trigger LANGUAGE plpgsql SECURITY "
                       "DEFINER SET search_path = pg_catalog AS $f$ BEGIN IF current_setting('zelvo.stand_erhoeht', "
                       "true) IS DISTINCT FROM TG_TABLE_SCHEMA THEN PERFORM set_config('zelvo.stand_erhoeht', "
                       "TG_TABLE_SCHEMA, true); EXECUTE format('UPDATE %I.\"$stand\" SET stand = stand + 1', "
                       "TG_TABLE_SCHEMA); END IF; RETURN NULL; END $f$"));
    a = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
    const int64_t k = r.schluessel();
    // Twice: the second time the statement that reads the row is prepared already.
    for (const QString& name : {QStringLiteral("neu"), QStringLiteral("neuer")}) {
        Recordset rb = b.recordset(QStringLiteral("PROBE"));
        rb.bearbeiten(rb.zeilenbild());
        rb.setzen(QStringLiteral("name"), name);
        rb.speichern();
        // Until the notification of this change is there: one of an earlier commit (a's own
        // of the rows above, or the last round's) may come late and says nothing new.
        QSqlQuery stand =
            datenbank_intern::ausfuehren(*b.verbindung(), QStringLiteral("SELECT CAST(stand AS text) FROM \"$stand\""));
        ASSERT_TRUE(stand.next());
        const QByteArray gemeldet = stand.value(0).toString().toLatin1();
        const QDeadlineTimer frist(60000);  // only against a hang
        while (a.verbindung()->gemeldete_marke != gemeldet && !frist.hasExpired()) QCoreApplication::processEvents();
        ASSERT_EQ(a.verbindung()->gemeldete_marke, gemeldet);
        const int64_t anweisungen = zaehler.von(
            [&] {
                ASSERT_TRUE(r.gehe_zu(k));
                EXPECT_EQ(r.text(QStringLiteral("name")), name);
            },
            1);
        if (name == QLatin1String("neuer")) EXPECT_EQ(anweisungen, 1);
    }
}

// A schema of an earlier version, without the count of its changes, gets it when it is
// opened, with its trigger on every table (one added later too); the count rises once by a
// transaction that changed rows, and not by one taken back.
TEST_P(Datenbankschicht, AeltereServerdatenbankBekommtIhrenAenderungszaehler) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    {
        Datenbank alt = neu();
        const Verbindung& v = *alt.verbindung();
        for (const char* weg :
             {"DROP TRIGGER \"$stand\" ON \"PROBE\"", "DROP TRIGGER \"$stand\" ON \"ZWEITE\"",
              "DROP TRIGGER \"$stand_leeren\" ON \"PROBE\"", "DROP TRIGGER \"$stand_leeren\" ON \"ZWEITE\"",
              "DROP TABLE \"$stand\"", "DROP FUNCTION \"$stand_erhoehen\"()"})
            datenbank_intern::ausfuehren(v, QString::fromUtf8(weg));
    }
    Datenbank a = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    a.tabelle_anlegen(
        {QStringLiteral("DRITTE"), {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 10)}, {}});
    const Verbindung& v = *a.verbindung();
    const auto zahl = [&v](const QString& sql) {
        QSqlQuery q = datenbank_intern::ausfuehren(v, sql, {v.schema});
        return q.next() ? q.value(0).toLongLong() : -1;
    };
    EXPECT_EQ(
        zahl(QStringLiteral("SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN "
                            "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND t.tgname = '$stand'")),
        3);
    EXPECT_EQ(zahl(QStringLiteral("SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN "
                                  "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND "
                                  "t.tgname = '$stand_leeren'")),
              3);
    const auto stand = [&zahl] {
        return zahl(QStringLiteral("SELECT stand FROM \"$stand\" WHERE CAST(? AS text) IS NOT NULL"));
    };
    const int64_t vorher = stand();
    ASSERT_GT(vorher, 0);
    namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei")});
    EXPECT_EQ(stand(), vorher + 1);
    EXPECT_THROW(a.transaktion([&] {
        namen_einfuegen(a, {QStringLiteral("drei")});
        throw Datenbankfehler(DB_ALLGEMEIN, QStringLiteral("zurück"));
    }),
                 Datenbankfehler);
    EXPECT_EQ(stand(), vorher + 1);
    // Another connection's change in the table added later is seen.
    const uint64_t gelesen = a.datenstand();
    {
        Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
        Recordset rb = b.recordset(QStringLiteral("DRITTE"));
        rb.neu();
        rb.setzen(QStringLiteral("name"), QStringLiteral("neu"));
        rb.speichern();
    }
    EXPECT_NE(a.datenstand(), gelesen);
    EXPECT_EQ(stand(), vorher + 2);
}

// Jet's optimistic locking across two connections: a change over another's change is
// refused with nothing written, a deleted row answers "deleted", a doubled unique key 3022.
TEST_P(Datenbankschicht, AenderungUeberDieEinesAnderenWirdAbgewiesen) {
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    Recordset ra = a.recordset(QStringLiteral("PROBE"));
    Recordset rb = b.recordset(QStringLiteral("PROBE"));
    ra.bearbeiten(ra.zeilenbild());
    rb.bearbeiten(rb.zeilenbild());
    rb.setzen(QStringLiteral("betrag"), 7.0);
    rb.speichern();
    ra.setzen(QStringLiteral("name"), QStringLiteral("A"));
    try {
        ra.speichern();
        ADD_FAILURE() << "a change over another's change was stored";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_VON_ANDEREM_GEAENDERT);
        EXPECT_TRUE(f.text.contains(QStringLiteral("anderer Benutzer"))) << f.text.toStdString();
    }
    EXPECT_TRUE(ra.im_bearbeiten());
    ra.abbrechen();
    // Nothing of the refused change is stored; a new Edit starts from the stored row.
    ra.bearbeiten(ra.zeilenbild());
    EXPECT_EQ(ra.text(QStringLiteral("name")), QStringLiteral("eins"));
    EXPECT_DOUBLE_EQ(ra.zahl(QStringLiteral("betrag")), 7.0);
    ra.setzen(QStringLiteral("name"), QStringLiteral("A"));
    ra.speichern();
    rb.neu_abfragen();
    EXPECT_EQ(rb.text(QStringLiteral("name")), QStringLiteral("A"));
    // A change of case alone is a change too.
    rb.bearbeiten(rb.zeilenbild());
    ra.bearbeiten(ra.zeilenbild());
    ra.setzen(QStringLiteral("name"), QStringLiteral("a"));
    ra.speichern();
    rb.setzen(QStringLiteral("betrag"), 8.0);
    EXPECT_THROW(rb.speichern(), Datenbankfehler);
    rb.abbrechen();

    // Deleted by the other: Edit answers "deleted", and so does an Update begun before.
    ra.naechster();
    rb.naechster();
    const Zeilenbild zwei = rb.zeilenbild();
    rb.bearbeiten(zwei);
    ra.loeschen(ra.zeilenbild());
    rb.setzen(QStringLiteral("name"), QStringLiteral("B"));
    try {
        rb.speichern();
        ADD_FAILURE() << "a deleted row was stored";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_SATZ_GELOESCHT);
    }
    rb.abbrechen();
    try {
        rb.bearbeiten(zwei);
        ADD_FAILURE() << "a deleted row was edited";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_SATZ_GELOESCHT);
    }
    EXPECT_EQ(a.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 1);
}

// The row as a window showed it goes with its change: a row another connection changed (its
// key field too), or deleted, since it was shown is refused at Edit and nothing is written;
// one stored again with the same values is taken; nothing shown answers 3021.
TEST_P(Datenbankschicht, AenderungNimmtNurDieZeileWieSieGezeigtWurde) {
    struct Fall {
        const char* name;
        std::function<void(Recordset&)> andere;  // what the other connection does to "zwei"
        int nummer;                              // 0: A's change is stored
        bool leer = false;                       // A shows no row
    };
    const auto setzen = [](const char* feld, QVariant wert) {
        return [feld, wert](Recordset& r) {
            r.bearbeiten(r.zeilenbild());
            r.setzen(QString::fromUtf8(feld), wert);
            r.speichern();
        };
    };
    const std::vector<Fall> faelle = {
        {"geändert", setzen("betrag", 7.0), DB_VON_ANDEREM_GEAENDERT},
        {"Schlüssel geändert", setzen("name", QStringLiteral("drei")), DB_VON_ANDEREM_GEAENDERT},
        {"gelöscht", [](Recordset& r) { r.loeschen(r.zeilenbild()); }, DB_SATZ_GELOESCHT},
        {"gleich gespeichert", setzen("name", QStringLiteral("zwei")), 0},
        {"nichts gezeigt", [](Recordset&) {}, DB_KEIN_AKTUELLER_SATZ, true},
    };
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("eins")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        tabelle_leeren(a, QStringLiteral("PROBE"));
        namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei")});
        Recordset ra = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}});
        ASSERT_TRUE(ra.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("zwei")}}));
        const Zeilenbild gezeigt = fall.leer ? Zeilenbild{} : ra.zeilenbild();
        ASSERT_EQ(gezeigt.leer(), fall.leer);
        Recordset rb = b.recordset(QStringLiteral("PROBE"));
        ASSERT_TRUE(rb.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("zwei")}}));
        fall.andere(rb);
        // A has moved on meanwhile: the change goes to the row shown, not to the current one.
        ra.erster();
        const Zeilenergebnis e = zeile_speichern(
            ra, false, [](Recordset& r) { r.setzen(QStringLiteral("bemerkung"), QStringLiteral("A")); }, &gezeigt);
        EXPECT_EQ(e.gespeichert, fall.nummer == 0);
        EXPECT_EQ(e.nummer, fall.nummer) << e.text.toStdString();
        EXPECT_FALSE(ra.im_bearbeiten());
        if (fall.nummer == DB_VON_ANDEREM_GEAENDERT)
            EXPECT_EQ(e.text, QStringLiteral("Der Datensatz ist geändert: ein anderer Benutzer hat ihn gespeichert, "
                                             "nachdem er hier gelesen wurde. Diese Änderung wurde nicht gespeichert."));
        if (fall.nummer == DB_SATZ_GELOESCHT)
            EXPECT_TRUE(e.text.endsWith(QStringLiteral("Der Datensatz ist gelöscht.")));
        QStringList bemerkt;
        Recordset alle = b.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
        for (; !alle.eof(); alle.naechster()) bemerkt << alle.text(QStringLiteral("bemerkung"));
        EXPECT_EQ(bemerkt.count(QStringLiteral("A")), fall.nummer == 0 ? 1 : 0) << bemerkt.join(u'|').toStdString();
        // The refused row is read as stored now.
        if (fall.nummer == DB_VON_ANDEREM_GEAENDERT) {
            ASSERT_TRUE(ra.gehe_zu(gezeigt.schluessel));
            EXPECT_NE(ra.zeilenbild().werte, gezeigt.werte);
        }
    }
    // An edit that names no row as shown is refused, though the recordset stands on a row:
    // nothing is written blind over the current one.
    Recordset ra = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}});
    ASSERT_FALSE(ra.eof());
    const Zeilenergebnis blind = zeile_speichern(
        ra, false, [](Recordset& r) { r.setzen(QStringLiteral("bemerkung"), QStringLiteral("blind")); });
    EXPECT_FALSE(blind.gespeichert);
    EXPECT_EQ(blind.nummer, DB_KEIN_AKTUELLER_SATZ);
    EXPECT_FALSE(ra.im_bearbeiten());
    EXPECT_EQ(a.anzahl(Abfrage{QStringLiteral("PROBE"),
                               {{QStringLiteral("bemerkung"), Vergleich::Gleich, QStringLiteral("blind")}},
                               {}}),
              0);
}

// A change stored between Edit of the shown row and its Update is refused too (compared again
// in the update's transaction), and a delete checks the shown row as the change does.
TEST_P(Datenbankschicht, GezeigteZeileWirdImSpeichernNochEinmalVerglichen) {
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("eins")});
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    Recordset ra = a.recordset(QStringLiteral("PROBE"));
    const Zeilenbild gezeigt = ra.zeilenbild();
    ra.bearbeiten(gezeigt);
    ra.setzen(QStringLiteral("name"), QStringLiteral("A"));
    Recordset rb = b.recordset(QStringLiteral("PROBE"));
    rb.bearbeiten(rb.zeilenbild());
    rb.setzen(QStringLiteral("betrag"), 3.0);
    rb.speichern();
    try {
        ra.speichern();
        ADD_FAILURE() << "a change over another's change was stored";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_VON_ANDEREM_GEAENDERT);
    }
    ra.abbrechen();
    try {
        a.transaktion([&] { ra.pruefen(gezeigt); });
        ADD_FAILURE() << "a row changed since it was shown passed";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_VON_ANDEREM_GEAENDERT);
    }
    ra.pruefen(ra.zeilenbild());
    rb.loeschen(rb.zeilenbild());
    try {
        ra.pruefen(gezeigt);
        ADD_FAILURE() << "a deleted row passed";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_SATZ_GELOESCHT);
    }
}

TEST_P(Datenbankschicht, DoppelterEindeutigerSchluesselBringt3022) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("EINDEUTIG.MDB")),
                                      {{QStringLiteral("T"),
                                        {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("k"), 10)},
                                        {{QStringLiteral("PrimaryKey"), {QStringLiteral("k")}, true}}}});
    Recordset r = db.recordset(QStringLiteral("T"));
    r.neu();
    r.setzen(QStringLiteral("k"), QStringLiteral("x1"));
    r.speichern();
    r.neu();
    r.setzen(QStringLiteral("k"), QStringLiteral("x1"));
    try {
        r.speichern();
        ADD_FAILURE() << "a doubled key was stored";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_DOPPELTER_SCHLUESSEL);
        EXPECT_TRUE(f.text.contains(QStringLiteral("mehrfach"))) << f.text.toStdString();
    }
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("T"), {}, {}}), 1);
}

// One table of searches and sorts, run alike on both engines: every pattern character
// taken literally where the user's term holds it, the empty pattern, characters beyond
// the first plane, Nulls first going up and last going down.
TEST_P(Datenbankschicht, SuchenUndSortierenAufBeidenMaschinenGleich) {
    Datenbank db = neu();
    const QStringList werte = {QStringLiteral("Zoe"),     QStringLiteral("\"Zitat\""), QStringLiteral("a\\b"),
                               QStringLiteral("50%"),     QStringLiteral("x_y"),       QString::fromUtf8("a 😀 b"),
                               QStringLiteral(""),        QStringLiteral("   "),       QStringLiteral("(a|b)"),
                               QStringLiteral("a.c"),     QStringLiteral("abc"),       QStringLiteral("a+b{2}"),
                               QStringLiteral("^$"),      QString::fromUtf8("Ärger"),  QString::fromUtf8("Straße"),
                               QString::fromUtf8("Æble"), QString::fromUtf8("Øre"),    QString::fromUtf8("Łódź"),
                               QStringLiteral("Lodz"),    QStringLiteral("Aeble"),     QStringLiteral("Ore")};
    namen_einfuegen(db, werte);
    {
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        r.neu();  // name Null
        r.setzen(QStringLiteral("zahl"), 1);
        r.speichern();
    }
    struct Fall {
        const char* muster;
        bool begriff;  // a user's term (suchbegriff_muster) or a Jet pattern
        QStringList treffer;
    };
    const std::vector<Fall> faelle = {
        {"\"", true, {QStringLiteral("\"Zitat\"")}},
        {"\\", true, {QStringLiteral("a\\b")}},
        {"%", true, {QStringLiteral("50%")}},
        {"_", true, {QStringLiteral("x_y")}},
        {"😀", true, {QString::fromUtf8("a 😀 b")}},
        {"|", true, {QStringLiteral("(a|b)")}},
        {".", true, {QStringLiteral("a.c")}},
        {"{2}", true, {QStringLiteral("a+b{2}")}},
        {"^$", true, {QStringLiteral("^$")}},
        {"ÄR", true, {QString::fromUtf8("Ärger")}},
        {"łó", true, {QString::fromUtf8("Łódź")}},
        {"æ", true, {QString::fromUtf8("Æble")}},
        {"", false, {QStringLiteral(""), QStringLiteral("   ")}},
        {"a?c", false, {QStringLiteral("a.c"), QStringLiteral("abc")}},
        {"*?😀*", false, {QString::fromUtf8("a 😀 b")}},
        {"a ? b", false, {QString::fromUtf8("a 😀 b")}},
        {"ä*", false, {QString::fromUtf8("Ärger")}},
    };
    for (const Fall& f : faelle) {
        const QString m = f.begriff ? suchbegriff_muster(QString::fromUtf8(f.muster)) : QString::fromUtf8(f.muster);
        EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Wie, m}}), f.treffer) << f.muster;
    }
    // "=" with the empty text finds the empty and the blank texts, never the Null.
    EXPECT_EQ(namen(db, {{QStringLiteral("name"), Vergleich::Gleich, QString()}}),
              (QStringList{QStringLiteral(""), QStringLiteral("   ")}));
    const QStringList auf = namen(db, {}, {{QStringLiteral("name")}});
    ASSERT_EQ(auf.size(), werte.size() + 1);
    EXPECT_TRUE(auf.first().isNull()) << auf.first().toStdString();
    const QStringList ab = namen(db, {}, {{QStringLiteral("name"), true}});
    EXPECT_TRUE(ab.last().isNull()) << ab.last().toStdString();
    // Letters beyond the umlauts in one order on every engine: by their own letter where
    // they have no accent to drop (Æ, Ø, Ł after z), accents dropped otherwise.
    const auto platz = [&](const char* t) { return auf.indexOf(QString::fromUtf8(t)); };
    EXPECT_LT(platz("Zoe"), platz("Æble"));
    EXPECT_LT(platz("Lodz"), platz("Zoe"));
    EXPECT_LT(platz("Ore"), platz("Øre"));
    EXPECT_LT(platz("Ärger"), platz("Lodz"));
    // Both orders agree with the layer's own comparison.
    for (qsizetype i = 2; i < auf.size(); ++i)
        EXPECT_LE(jet_vergleichen(auf[i - 1], auf[i]), 0) << auf.join(QLatin1Char('|')).toStdString();
}

// A recordset reads its keys as it needs them, and still walks, finds and counts all.
TEST_P(Datenbankschicht, GrosseAbfrageLiestSchluesselNachBedarf) {
    Datenbank db = neu();
    QStringList viele;
    for (int i = 0; i < 1500; ++i) viele << QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0'));
    namen_einfuegen(db, viele);
    Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name"), true}}});
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n1499"));
    // Deleted by another program meanwhile: a row among the keys already read answers
    // "deleted" when reached (as in a Jet dynaset); one past them does not come at all.
    Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    for (const char* weg : {"n1400", "n0000"}) {
        Recordset rb = b.recordset(Abfrage{QStringLiteral("PROBE"),
                                           {{QStringLiteral("name"), Vergleich::Gleich, QString::fromUtf8(weg)}},
                                           {}});
        rb.loeschen(rb.zeilenbild());
    }
    int64_t gelesen = 0, geloescht = 0;
    QString letzter;
    for (; !r.eof(); r.naechster()) {
        ++gelesen;
        try {
            letzter = r.text(QStringLiteral("name"));
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_SATZ_GELOESCHT);
            EXPECT_EQ(r.schluessel(), 1401);
            ++geloescht;
        }
    }
    EXPECT_EQ(gelesen, 1499);
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(letzter, QStringLiteral("n0001"));
    EXPECT_EQ(r.anzahl(), 1499);
    r.erster();
    ASSERT_TRUE(r.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("n0700")}}));
    EXPECT_EQ(r.position(), 799);
    r.neu_abfragen();
    EXPECT_EQ(r.anzahl(), 1498);
    r.letzter();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("n0001"));
}

// The engine of a second process's work: the server of the arguments 2 to 5 when they are
// given (with the setting Programmordner of the argument 7, where given), SQLite otherwise.
void maschine_aus_argumenten(const QStringList& argumente) {
    if (argumente.size() >= 6) {
        Datenbankserver s;
        s.server = argumente[2];
        s.port = argumente[3].toInt();
        s.datenbank = argumente[4];
        s.benutzer = argumente[5];
        s.programmordner = argumente.value(7);
        datenbankserver_vorgeben(s);
    } else {
        datenbankserver_vorgeben(Datenbankserver{});
    }
}

}  // namespace

// Writes rows in transactions of its own into the database named by the arguments.
KINDAUFGABE(datenbank_schreiben) {
    server_aus_argumenten(argumente, 2, argumente[0]);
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
    QProcess a, b;
    kind_starten(a, QStringLiteral("datenbank_schreiben"), QStringLiteral("a"));
    kind_starten(b, QStringLiteral("datenbank_schreiben"), QStringLiteral("b"));
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    Datenbank db = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    EXPECT_EQ(
        db.anzahl(
            Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("A")}}, {}}),
        300);
    EXPECT_EQ(
        db.anzahl(
            Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("b")}}, {}}),
        300);
}

// Opens the database named by the arguments twice, as a program whose windows each open
// it, adds a row "vorher", says "bereit" and waits for a line; then adds "nachher" through
// its second opening, says "geschrieben" and waits for the line that ends it.
KINDAUFGABE(datenbank_zweimal_offen) {
    server_aus_argumenten(argumente, 2, argumente[0]);
    const auto zeile_einfuegen = [](Datenbank& db, const QString& name) {
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        r.neu();
        r.setzen(QStringLiteral("name"), name);
        r.speichern();
    };
    const auto warten = [] {
        char zeile[16];
        return fgets(zeile, sizeof zeile, stdin) != nullptr;
    };
    try {
        Datenbank erste = Datenbank::oeffnen(argumente[0]);
        Datenbank zweite = Datenbank::oeffnen(argumente[0]);
        zeile_einfuegen(erste, QStringLiteral("vorher"));
        printf("bereit\n");
        fflush(stdout);
        if (!warten()) return 2;
        zeile_einfuegen(zweite, QStringLiteral("nachher"));
        printf("geschrieben\n");
        fflush(stdout);
        if (!warten()) return 3;
    } catch (const Datenbankfehler& f) {
        printf("abgelehnt %d %s\n", f.nummer, f.text.simplified().toUtf8().constData());
        fflush(stdout);
        return 1;
    }
    return 0;
}

// Opens the database named by the arguments, reads its rows and ends.
KINDAUFGABE(datenbank_lesen_und_enden) {
    server_aus_argumenten(argumente, 2, argumente[0]);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        return db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}) >= 1 ? 0 : 4;
    } catch (const Datenbankfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 1;
    }
}

// One program has the database open twice while another opens it and ends: the first keeps
// its hold of the file, so the second's end leaves the log in place, and every change of the
// first, before and after the other ended, is seen by a program that opens the database anew.
TEST_P(Datenbankschicht, ZweimalGeoeffnetBleibtGehaltenWennEinAnderesProgrammEndet) {
    { Datenbank db = neu(); }
    const QString pfad = db_pfad(QStringLiteral("PROBE.MDB"));
    QProcess a, b;
    kind_starten(a, QStringLiteral("datenbank_zweimal_offen"), QString());
    ASSERT_TRUE(zeile_abwarten(a, "bereit")) << a.readAllStandardError().toStdString();
    kind_starten(b, QStringLiteral("datenbank_lesen_und_enden"), QString());
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    if (!auf_server()) {
        EXPECT_TRUE(QFileInfo::exists(pfad + QStringLiteral("-wal")));
        EXPECT_TRUE(QFileInfo::exists(pfad + QStringLiteral("-shm")));
    }
    a.write("weiter\n");
    ASSERT_TRUE(zeile_abwarten(a, "geschrieben")) << a.readAllStandardError().toStdString();
    const auto gesehen = [&pfad](const char* name) {
        Datenbank leser = Datenbank::oeffnen(pfad);
        return leser.anzahl(Abfrage{QStringLiteral("PROBE"),
                                    {{QStringLiteral("name"), Vergleich::Gleich, QString::fromLatin1(name)}},
                                    {}});
    };
    EXPECT_EQ(gesehen("vorher"), 1);
    EXPECT_EQ(gesehen("nachher"), 1);
    a.write("ende\n");
    ASSERT_TRUE(a.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(gesehen("nachher"), 1);
}

// Prints how many rows of the database named by the arguments carry the name of the second.
KINDAUFGABE(datenbank_zaehlen) {
    server_aus_argumenten(argumente, 2, argumente[0]);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        printf("%lld\n",
               static_cast<long long>(db.anzahl(
                   Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, argumente[1]}}, {}})));
        return 0;
    } catch (const Datenbankfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 1;
    }
}

// A copy of a database that this program holds open (a backup) is made through the engine:
// it holds what was committed into the log, and the program keeps its hold of the file, so
// another program's end leaves the log in place and a later change is seen by a new reader.
TEST_P(Datenbankschicht, KopieEinerGehaltenenDatenbankDurchDieMaschine) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur Datenbankdateien";
    const QString pfad = db_pfad(QStringLiteral("PROBE.MDB"));
    const QString kopie = db_pfad(QStringLiteral("PROBE.WAR"));
    Datenbank db = neu();
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
    namen_einfuegen(db, {QStringLiteral("eins")});
    QString fehler;
    ASSERT_TRUE(datenbankdatei_kopieren(pfad, kopie, &fehler)) << fehler.toStdString();
    const auto gezaehlt = [&](const QString& datei, const QString& name) {
        QProcess p;
        p.start(testprogramm_pfad(),
                {QStringLiteral("--kindprozess"), QStringLiteral("datenbank_zaehlen"), datei, name});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
    };
    EXPECT_EQ(gezaehlt(kopie, QStringLiteral("eins")), 1);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kopie).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(QFileInfo::exists(pfad + QStringLiteral("-wal")));
    namen_einfuegen(db, {QStringLiteral("zwei")});
    EXPECT_EQ(gezaehlt(pfad, QStringLiteral("zwei")), 1);
    EXPECT_TRUE(QFileInfo::exists(pfad + QStringLiteral("-wal")));
    namen_einfuegen(db, {QStringLiteral("drei")});
    EXPECT_EQ(gezaehlt(pfad, QStringLiteral("drei")), 1);
    // A file that is no database is copied as it stands.
    {
        QFile text(db_pfad(QStringLiteral("TEXT.TXT")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("kein Datenbankinhalt");
    }
    ASSERT_TRUE(
        datenbankdatei_kopieren(db_pfad(QStringLiteral("TEXT.TXT")), db_pfad(QStringLiteral("TEXT.KOP")), &fehler));
    EXPECT_EQ(datei_lesen(db_pfad(QStringLiteral("TEXT.KOP"))), QByteArray("kein Datenbankinhalt"));
}

// Edits the 20 rows of the database named by the arguments 1,000 times, each adding
// its own amount to "lang"; prints the sum of the stored amounts per row, and the count
// of refused ones.
KINDAUFGABE(datenbank_bearbeiten) {
    server_aus_argumenten(argumente, 2, argumente[0]);
    // What is looked at is that no change is lost, not how long a store waits: on a busy machine
    // the other process may hold the file for longer than a user is kept waiting.
    datenbank_wartezeit_setzen(300000);
    const int schritt = argumente[1].toInt();
    std::vector<qlonglong> summe(20, 0);
    int abgewiesen = 0;
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
        for (int i = 0; i < 1000; ++i) {
            const int zeile = (i * 7 + schritt) % 20;
            r.gehe_zu(zeile + 1);
            try {
                // The row as read now; the other process may change it before the Edit too.
                r.bearbeiten(r.zeilenbild());
                const qlonglong alt = r.wert(QStringLiteral("lang")).toLongLong();
                r.setzen(QStringLiteral("lang"), alt + schritt);
                r.speichern();
                summe[static_cast<size_t>(zeile)] += schritt;
            } catch (const Datenbankfehler& f) {
                if (f.nummer != DB_VON_ANDEREM_GEAENDERT) throw;
                r.abbrechen();
                ++abgewiesen;
            }
        }
    } catch (const Datenbankfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 1;
    }
    QStringList aus;
    for (qlonglong s : summe) aus << QString::number(s);
    aus << QString::number(abgewiesen);
    printf("%s\n", qPrintable(aus.join(QLatin1Char(' '))));
    return 0;
}

// Ends with a database and a recordset still open in globals, as a program whose user
// closed it with the address book open.
Datenbank& offen_gebliebene_datenbank() {
    static Datenbank db;
    return db;
}
std::optional<Recordset>& offen_gebliebener_recordset() {
    static std::optional<Recordset> r;
    return r;
}

KINDAUFGABE(datenbank_offen_beenden) {
    datenbankserver_vorgeben(Datenbankserver{});
    offen_gebliebene_datenbank() = Datenbank::oeffnen(argumente[0]);
    offen_gebliebener_recordset() = offen_gebliebene_datenbank().recordset(QStringLiteral("PROBE"));
    return offen_gebliebener_recordset()->eof() ? 1 : 0;
}

namespace {

// Every connection is closed while the application still stands: the program ends
// cleanly, without the driver's complaint of a connection still in use.
TEST_P(Datenbankschicht, ProgrammEndetMitOffenerDatenbank) {
    if (auf_server()) GTEST_SKIP() << "die Verbindung zum Server schließt ebenso, geprüft an der Datei";
    {
        Datenbank db = neu();
        namen_einfuegen(db, {QStringLiteral("eins")});
    }
    QProcess p;
    p.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("datenbank_offen_beenden"),
                                  db_pfad(QStringLiteral("PROBE.MDB"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << fehler.toStdString();
    EXPECT_FALSE(fehler.contains(QStringLiteral("still in use"))) << fehler.toStdString();
    // SQLite really closed the file (its statements kept on the connection were finalized
    // first): the last connection takes its log into the file and removes it.
    EXPECT_FALSE(QFileInfo::exists(db_pfad(QStringLiteral("PROBE.MDB")) + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(db_pfad(QStringLiteral("PROBE.MDB")) + QStringLiteral("-shm")));
}

TEST_P(Datenbankschicht, ZweiProgrammeBearbeitenDieselbenZeilenOhneVerlust) {
    {
        Datenbank db = neu();
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        db.transaktion([&] {
            for (int i = 0; i < 20; ++i) {
                r.neu();
                r.setzen(QStringLiteral("lang"), 0);
                r.speichern();
            }
        });
    }
    QProcess a, b;
    kind_starten(a, QStringLiteral("datenbank_bearbeiten"), QStringLiteral("1"));
    kind_starten(b, QStringLiteral("datenbank_bearbeiten"), QStringLiteral("1000"));
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    const QStringList sa = QString::fromUtf8(a.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    const QStringList sb = QString::fromUtf8(b.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(sa.size(), 21);
    ASSERT_EQ(sb.size(), 21);
    Datenbank db = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
    Recordset r = db.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
    qlonglong gespeichert = 0;
    for (int i = 0; i < 20; ++i, r.naechster()) {
        // Every stored amount is in the row: the one process adds ones, the other thousands.
        EXPECT_EQ(r.wert(QStringLiteral("lang")).toLongLong(), sa[i].toLongLong() + sb[i].toLongLong()) << "row " << i;
        gespeichert += sa[i].toLongLong() + sb[i].toLongLong() / 1000;
    }
    // Every change was stored or refused.
    EXPECT_EQ(gespeichert + sa[20].toLongLong() + sb[20].toLongLong(), 2000);
    std::cout << "[          ] refused: " << sa[20].toStdString() << " + " << sb[20].toStdString() << std::endl;
}

}  // namespace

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
    if (!f.open(QIODevice::WriteOnly) || f.write(jet) != jet.size())
        ADD_FAILURE() << "cannot write " << pfad.toStdString();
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
        // The report goes to the caller; the layer shows nothing.
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_TRUE(db.uebernahmebericht().contains(QStringLiteral("DateTest: 6 Datensätze")))
            << db.uebernahmebericht().toStdString();
        EXPECT_TRUE(db.uebernahmebericht().contains(QStringLiteral("JET4")));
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
    Datenbank nochmal = Datenbank::oeffnen(pfad);
    EXPECT_TRUE(nochmal.uebernahmebericht().isEmpty());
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
            e.ausgabe =
                "CREATE TABLE IF NOT EXISTS \"kunden\"\n (\n\t\"nr\"\t\t\tSERIAL, \n\t\"name\"\t\t\tVARCHAR (20)\n);\n"
                "CREATE INDEX \"kunden_name_idx\" ON \"kunden\" (\"name\");\n";
        // Each byte of the file as the character of its number, written in UTF-8.
        if (name == QLatin1String("mdb-export"))
            e.ausgabe = QByteArray("7,\"M\xc3\xbcller \xc2\x80 \xc2\x81\"\n9,\"a\"\"b\"\n12,\n");
        if (name == QLatin1String("mdb-count")) e.ausgabe = "3\n";
        return e;
    };
    programmstarter_setzen(s);
    Datenbank db = Datenbank::oeffnen(pfad);
    ASSERT_FALSE(umgebungen.isEmpty());
    EXPECT_TRUE(umgebungen.last().contains(QStringLiteral("MDB_JET3_CHARSET=ISO-8859-1")));
    EXPECT_TRUE(umgebungen.last().contains(QStringLiteral("LC_ALL=C.UTF-8")));
    EXPECT_TRUE(umgebungen.last().contains(QStringLiteral("MDBICONV=UTF-8")));
    const Tabellendefinition t = db.tabelle(QStringLiteral("KUNDEN"));
    EXPECT_EQ(t.felder,
              (std::vector<Felddefinition>{zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 20)}));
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
    EXPECT_TRUE(db.uebernahmebericht().contains(QStringLiteral("Datenbankserver")))
        << db.uebernahmebericht().toStdString();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(db.maschine(), Datenbankmaschine::PostgreSQL);
    EXPECT_EQ(db.tabelle(QStringLiteral("ZWEITE")), zweite_tabelle());
    Recordset r = db.recordset(QStringLiteral("ZWEITE"));
    EXPECT_EQ(r.anzahl(), 3);
    r.neu();
    r.speichern();
    EXPECT_EQ(r.letzte_aenderung(), 4);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QFileInfo::exists(db_pfad(QStringLiteral("ORT_alt_SQLite.MDB"))));
}

// A database file another program of this workstation still has open is not taken over
// to the server: its log is that program's, and what it writes meanwhile would be lost.
// Once the program has ended, the file goes over whole, its last change included.
TEST_P(Datenbankdateien, DateiImGebrauchEinesAnderenProgrammsBleibtBisEsEndet) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    const QString pfad = db_pfad(QStringLiteral("ORT.MDB"));
    const Datenbankserver server = *testserver();
    datenbankserver_vorgeben(Datenbankserver{});
    { Datenbank lokal = Datenbank::anlegen(pfad, {probetabelle()}); }
    QProcess a;
    a.start(testprogramm_pfad(),
            {QStringLiteral("--kindprozess"), QStringLiteral("datenbank_zweimal_offen"), pfad, QString()});
    ASSERT_TRUE(zeile_abwarten(a, "bereit")) << a.readAllStandardError().toStdString();
    datenbankserver_vorgeben(server);
    try {
        Datenbank::oeffnen(pfad);
        ADD_FAILURE() << "übernommen, während ein anderes Programm die Datei offen hat";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_DATEI_NICHT_OEFFNEN);
        EXPECT_TRUE(f.text.contains(QStringLiteral("noch in einem anderen Programm geöffnet"))) << f.text.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QFileInfo::exists(pfad + QStringLiteral("-wal")));
    a.write("weiter\n");
    ASSERT_TRUE(zeile_abwarten(a, "geschrieben")) << a.readAllStandardError().toStdString();
    a.write("ende\n");
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    Datenbank db = Datenbank::oeffnen(pfad);
    EXPECT_EQ(db.maschine(), Datenbankmaschine::PostgreSQL);
    for (const char* name : {"vorher", "nachher"})
        EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"),
                                    {{QStringLiteral("name"), Vergleich::Gleich, QString::fromLatin1(name)}},
                                    {}}),
                  1)
            << name;
    EXPECT_FALSE(QFileInfo::exists(pfad));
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

// --- the public Jet samples, compared cell by cell with what the mdbtools programs print ----

// A program of mdbtools run as a user would in a UTF-8 terminal (Jet 3 texts converted
// from code page 1252 by the system's own converter); its output as text.
QString mdb_lauf(const QString& programm, const QStringList& argumente, bool jet3, QString* fehler = nullptr) {
    QProcess p;
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    u.insert(QStringLiteral("MDBICONV"), QStringLiteral("UTF-8"));
    if (jet3) u.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP1252"));
    p.setProcessEnvironment(u);
    p.start(programm, argumente);
    p.waitForFinished(120000);
    if (fehler) *fehler = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// mdb-export's CSV: fields by comma, quoted texts with doubled quotes, "" apart from Null.
std::vector<std::vector<std::optional<QString>>> csv_zeilen(const QString& text) {
    std::vector<std::vector<std::optional<QString>>> zeilen;
    std::vector<std::optional<QString>> zeile;
    QString feld;
    bool zitat = false, war_zitat = false, offen = false;
    auto ende = [&] {
        zeile.push_back(war_zitat || !feld.isEmpty() ? std::optional<QString>(feld) : std::nullopt);
        feld.clear();
        war_zitat = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (zitat) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                feld += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                zitat = false;
            } else {
                feld += c;
            }
        } else if (c == QLatin1Char('"')) {
            zitat = war_zitat = offen = true;
        } else if (c == QLatin1Char(',')) {
            ende();
            offen = true;
        } else if (c == QLatin1Char('\n')) {
            if (offen) {
                ende();
                zeilen.push_back(zeile);
            }
            zeile.clear();
            offen = false;
        } else {
            feld += c;
            offen = true;
        }
    }
    return zeilen;
}

// A cell of the database written as mdb-export writes it (dates in its set format,
// numbers normalised on both sides).
QString wie_mdb(const Felddefinition& f, const QVariant& w) {
    if (!w.isValid()) return QStringLiteral("<Null>");
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: return w.toString();
    case Feldtyp::Binaer: return QString::fromLatin1(w.toByteArray().toHex()).toUpper();
    case Feldtyp::Datum: {
        const double d = w.toDouble();
        const qint64 sekunden = qRound64(std::abs(d - std::trunc(d)) * 86400.0);
        const QDate tag = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(d)));
        return tag.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
               QTime(0, 0).addSecs(static_cast<int>(sekunden)).toString(QStringLiteral("hh:mm:ss"));
    }
    case Feldtyp::JaNein: return w.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    default: return QString::number(w.toDouble(), 'g', f.typ == Feldtyp::Single ? 6 : 15);
    }
}

QString mdb_zelle(const Felddefinition& f, const std::optional<QString>& z) {
    if (!z) return QStringLiteral("<Null>");
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo:
    case Feldtyp::Datum:
    case Feldtyp::JaNein: return *z;
    case Feldtyp::Binaer: return z->toUpper();
    default: return QString::number(z->toDouble(), 'g', f.typ == Feldtyp::Single ? 6 : 15);
    }
}

struct Jetvergleich {
    int64_t tabellen = 0, zeilen = 0, zellen = 0;
    QStringList unlesbare_daten;  // table/row/field of dates the programs cannot print
};

// Every table of the Jet file at jet, as mdbtools prints it, against the database db.
Jetvergleich jet_vergleichen_mit(Datenbank& db, const QString& jet, bool jet3) {
    Jetvergleich v;
    const QString tools = programm_finden(QStringLiteral("mdb-export"));
    const QString ordner = QFileInfo(tools).absolutePath() + QLatin1Char('/');
    const QStringList namen = mdb_lauf(ordner + QStringLiteral("mdb-tables"), {QStringLiteral("-1"), jet}, jet3)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(db.tabellennamen().size(), namen.size());
    for (const QString& name : namen) {
        ++v.tabellen;
        const Tabellendefinition t = db.tabelle(name);
        QString fehler;
        const auto zeilen = csv_zeilen(mdb_lauf(
            ordner + QStringLiteral("mdb-export"),
            {QStringLiteral("-H"), QStringLiteral("-b"), QStringLiteral("hex"), QStringLiteral("-D"),
             QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), jet, name},
            jet3, &fehler));
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        std::vector<QStringList> erwartet, gelesen;
        for (size_t r = 0; r < zeilen.size(); ++r) {
            QStringList z;
            EXPECT_EQ(zeilen[r].size(), t.felder.size()) << name.toStdString();
            for (size_t i = 0; i < t.felder.size() && i < zeilen[r].size(); ++i) {
                QString zelle = mdb_zelle(t.felder[i], zeilen[r][i]);
                if (t.felder[i].typ == Feldtyp::Datum && zelle.startsWith(QLatin1String("1900-01-00"))) {
                    v.unlesbare_daten
                        << QStringLiteral("%1, Datensatz %2, Feld %3").arg(name).arg(r + 1).arg(t.felder[i].name);
                    zelle = QStringLiteral("<Null>");
                }
                z << zelle;
            }
            erwartet.push_back(z);
        }
        for (Recordset r = db.recordset(t.name); !r.eof(); r.naechster()) {
            QStringList z;
            for (const Felddefinition& f : t.felder) z << wie_mdb(f, r.wert(f.name));
            gelesen.push_back(z);
            v.zellen += z.size();
        }
        v.zeilen += static_cast<int64_t>(gelesen.size());
        EXPECT_EQ(gelesen.size(), erwartet.size()) << name.toStdString();
        std::sort(erwartet.begin(), erwartet.end());
        std::sort(gelesen.begin(), gelesen.end());
        for (size_t i = 0; i < std::min(erwartet.size(), gelesen.size()); ++i)
            if (erwartet[i] != gelesen[i]) {
                ADD_FAILURE() << name.toStdString() << ": " << erwartet[i].join(QLatin1Char('|')).toStdString()
                              << "\n  != " << gelesen[i].join(QLatin1Char('|')).toStdString();
                break;
            }
    }
    return v;
}

TEST_P(Datenbankdateien, JetBeispieleKommenZelleFuerZelleAn) {
    if (programm_finden(QStringLiteral("mdb-export")).isEmpty()) GTEST_SKIP() << "mdbtools ist nicht installiert";
    {
        const QString pfad = db_pfad(QStringLiteral("NWIND.MDB"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TESTDATEN "/jet/nwind.mdb"), pfad));
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Datenbank db = Datenbank::oeffnen(pfad);
        EXPECT_TRUE(db.uebernahmebericht().contains(QString::fromUtf8("Umsätze: 830 Datensätze")))
            << db.uebernahmebericht().toStdString();
        const Jetvergleich v = jet_vergleichen_mit(db, db_pfad(QStringLiteral("NWIND_alt_Jet.MDB")), true);
        EXPECT_EQ(v.tabellen, 9);
        EXPECT_EQ(v.zeilen, 4032);
        EXPECT_TRUE(v.unlesbare_daten.isEmpty());
        // A text of the Jet 3 file with its umlauts, found as the layer compares.
        EXPECT_GT(db.anzahl(Abfrage{QString::fromUtf8("Umsätze"), {}, {}}), 0);
        Recordset k = db.recordset(Abfrage{QStringLiteral("Customers"),
                                           {{QStringLiteral("City"), Vergleich::Gleich, QString::fromUtf8("MÜNCHEN")}},
                                           {}});
        EXPECT_FALSE(k.eof());
    }
    {
        const QString pfad = db_pfad(QStringLiteral("DATUM.MDB"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TESTDATEN "/jet/DateTestDatabase.mdb"), pfad));
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Datenbank db = Datenbank::oeffnen(pfad);
        const Jetvergleich v = jet_vergleichen_mit(db, db_pfad(QStringLiteral("DATUM_alt_Jet.MDB")), false);
        EXPECT_EQ(v.zeilen, 6);
        // The dates the programs cannot print are not taken as 31.12.1899: they are empty
        // and the report names each cell.
        ASSERT_FALSE(v.unlesbare_daten.isEmpty());
        for (const QString& zelle : v.unlesbare_daten)
            EXPECT_TRUE(db.uebernahmebericht().contains(zelle)) << zelle.toStdString() << "\n"
                                                                << db.uebernahmebericht().toStdString();
    }
}

// A copy of the Jet 3 sample with half the data pages of its table Orders zeroed.
QByteArray jet_mit_kaputter_tabelle() {
    QFile f(QStringLiteral(ZELVO_TESTDATEN "/jet/nwind.mdb"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray d = f.readAll();
    constexpr int SEITE = 2048;      // Jet 3
    constexpr quint32 ORDERS = 449;  // the page of the table's definition (MSysObjects.Id)
    std::vector<qsizetype> seiten;
    for (qsizetype s = 0; s + SEITE <= d.size(); s += SEITE) {
        quint32 tdef = 0;
        std::memcpy(&tdef, d.constData() + s + 4, 4);
        if (d[s] == 1 && tdef == ORDERS) seiten.push_back(s);
    }
    for (size_t i = seiten.size() / 2; i < seiten.size(); ++i) d.replace(seiten[i], SEITE, QByteArray(SEITE, '\0'));
    return d;
}

TEST_P(Datenbankdateien, JetDateiMitKaputterTabelleWirdGanzAbgewiesen) {
    if (programm_finden(QStringLiteral("mdb-export")).isEmpty()) GTEST_SKIP() << "mdbtools ist nicht installiert";
    const QByteArray kaputt = jet_mit_kaputter_tabelle();
    ASSERT_FALSE(kaputt.isEmpty());
    const QString pfad = db_pfad(QStringLiteral("KAPUTT.MDB"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kaputt);
    f.close();
    try {
        Datenbank::oeffnen(pfad);
        ADD_FAILURE() << "a short table was taken over";
    } catch (const Datenbankfehler& e) {
        EXPECT_EQ(e.nummer, DB_UNBEKANNTES_FORMAT);
        EXPECT_TRUE(e.text.contains(QStringLiteral("Orders"))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QStringLiteral("unverändert"))) << e.text.toStdString();
    }
    EXPECT_EQ(datei_lesen(pfad), kaputt);
    EXPECT_EQ(QDir(datenordner()).entryList(QDir::Files), QStringList{QStringLiteral("KAPUTT.MDB")});
}

// A second connection to the file that waits 300 ms for a row another holds (the later
// ones wait the usual 10 s again).
Datenbank mit_kurzer_wartezeit_oeffnen(const QString& pfad) {
    datenbank_wartezeit_setzen(300);
    Datenbank b = Datenbank::oeffnen(pfad);
    datenbank_wartezeit_setzen(10000);
    return b;
}

// A row another connection holds for its change: 3260 after the waiting time, on both engines.
TEST_P(Datenbankdateien, GesperrteZeileBringt3260) {
    const QString pfad = db_pfad(QStringLiteral("SPERRE.MDB"));
    Datenbank a = Datenbank::anlegen(pfad, {zweite_tabelle()});
    Recordset ra = a.recordset(QStringLiteral("ZWEITE"));
    ra.neu();
    ra.setzen(QStringLiteral("name"), QStringLiteral("eins"));
    ra.speichern();
    ra.erster();
    Datenbank b = mit_kurzer_wartezeit_oeffnen(pfad);
    Recordset rb = b.recordset(QStringLiteral("ZWEITE"));
    a.transaktion([&] {
        ra.bearbeiten(ra.zeilenbild());
        ra.setzen(QStringLiteral("name"), QStringLiteral("von a"));
        ra.speichern();
        // On the server the Edit already waits for the row (read for the change).
        try {
            rb.bearbeiten(rb.zeilenbild());
            rb.setzen(QStringLiteral("name"), QStringLiteral("von b"));
            rb.speichern();
            ADD_FAILURE() << "a held row was changed";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_GESPERRT) << f.text.toStdString();
            EXPECT_TRUE(f.text.contains(QStringLiteral("gesperrt"))) << f.text.toStdString();
        }
        rb.abbrechen();
    });
    rb.neu_abfragen();
    EXPECT_EQ(rb.text(QStringLiteral("name")), QStringLiteral("von a"));
}

// A batch's writers' lock: another connection reads on, but its change waits for the end
// of the transaction (3260 after the waiting time), on both engines; outside a
// transaction the lock is refused.
TEST_P(Datenbankdateien, SchreibsperreHaeltAndereSchreiberAbNichtDieLeser) {
    const QString pfad = db_pfad(QStringLiteral("SCHREIBSPERRE.MDB"));
    Datenbank a = Datenbank::anlegen(pfad, {zweite_tabelle()});
    Recordset ra = a.recordset(QStringLiteral("ZWEITE"));
    ra.neu();
    ra.setzen(QStringLiteral("name"), QStringLiteral("eins"));
    ra.speichern();
    EXPECT_THROW(a.schreiber_sperren(QStringLiteral("ZWEITE")), Datenbankfehler);
    Datenbank b = mit_kurzer_wartezeit_oeffnen(pfad);
    Recordset rb = b.recordset(QStringLiteral("ZWEITE"));
    a.transaktion([&] {
        a.schreiber_sperren(QStringLiteral("ZWEITE"));
        rb.neu_abfragen();
        EXPECT_EQ(rb.text(QStringLiteral("name")), QStringLiteral("eins"));
        try {
            rb.bearbeiten(rb.zeilenbild());
            rb.setzen(QStringLiteral("name"), QStringLiteral("von b"));
            rb.speichern();
            ADD_FAILURE() << "a row was changed under the writers' lock";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_GESPERRT) << f.text.toStdString();
        }
        rb.abbrechen();
    });
    rb.neu_abfragen();
    rb.bearbeiten(rb.zeilenbild());
    rb.setzen(QStringLiteral("name"), QStringLiteral("von b"));
    rb.speichern();
    rb.neu_abfragen();
    EXPECT_EQ(rb.text(QStringLiteral("name")), QStringLiteral("von b"));
}

// Bank data: the database and its side files are their owner's alone from their first
// byte, whatever the umask; an older file readable by all is made so when opened.
TEST_P(Datenbankdateien, VertraulicheDatenbankNurFuerDenEigentuemer) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur Datenbankdateien";
    const mode_t vorher = ::umask(022);
    const QString pfad = db_pfad(QStringLiteral("BANK.MDB"));
    int angekuendigt = 0;
    {
        Datenbank db = Datenbank::oeffnen_oder_anlegen({pfad, {zweite_tabelle()}, true, [&] { ++angekuendigt; }});
        EXPECT_TRUE(db.angelegt());
        Recordset r = db.recordset(QStringLiteral("ZWEITE"));
        r.neu();
        r.setzen(QStringLiteral("name"), QStringLiteral("Konto 123"));
        r.speichern();
        for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
            EXPECT_EQ(st.st_mode & 0777, 0600u) << p.toStdString();
        }
    }
    EXPECT_EQ(angekuendigt, 1);
    ::chmod(QFile::encodeName(pfad).constData(), 0644);
    {
        Datenbank db = Datenbank::oeffnen_oder_anlegen({pfad, {zweite_tabelle()}, true, [&] { ++angekuendigt; }});
        EXPECT_FALSE(db.angelegt());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(angekuendigt, 1);
    ::umask(vorher);
}

}  // namespace

// On media of their own (a small and a read-only file system in a mount namespace of
// this process): prints the error number of a full disk, then whether a database on a
// read-only medium opens for reading, its row, and the number of a change there.
KINDAUFGABE(datenbank_datentraeger) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    const QString voll = argumente[0] + QStringLiteral("/voll"), lesen = argumente[0] + QStringLiteral("/lesen");
    QDir().mkpath(voll);
    QDir().mkpath(lesen);
    if (::mount("tmpfs", QFile::encodeName(voll).constData(), "tmpfs", 0, "size=256k") != 0) return 77;
    if (::mount("tmpfs", QFile::encodeName(lesen).constData(), "tmpfs", 0, "size=4m") != 0) return 77;
    datenbankserver_vorgeben(Datenbankserver{});
    QStringList aus;
    const Tabellendefinition t{QStringLiteral("T"),
                               {zaehlerfeld(QStringLiteral("nr")), feld(QStringLiteral("m"), Feldtyp::Memo)},
                               {}};
    try {
        Datenbank db = Datenbank::anlegen(voll + QStringLiteral("/VOLL.MDB"), {t});
        Recordset r = db.recordset(QStringLiteral("T"));
        for (int i = 0; i < 1000; ++i) {
            r.neu();
            r.setzen(QStringLiteral("m"), QString(4000, QLatin1Char('a' + i % 26)));
            r.speichern();
        }
        aus << QStringLiteral("kein-fehler");
    } catch (const Datenbankfehler& f) {
        aus << QString::number(f.nummer);
        if (!f.text.contains(QStringLiteral("Speicherplatz"))) aus << QStringLiteral("text:") + f.text;
    }
    const QString pfad = lesen + QStringLiteral("/LESEN.MDB");
    {
        Datenbank db = Datenbank::anlegen(pfad, {t});
        Recordset r = db.recordset(QStringLiteral("T"));
        r.neu();
        r.setzen(QStringLiteral("m"), QStringLiteral("gelesen"));
        r.speichern();
    }
    if (::mount(nullptr, QFile::encodeName(lesen).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return 77;
    try {
        Datenbank db = Datenbank::oeffnen_oder_anlegen({pfad, {t}, false, {}});
        aus << (db.nur_lesen() ? QStringLiteral("nur-lesen") : QStringLiteral("schreibbar"));
        Recordset r = db.recordset(QStringLiteral("T"));
        aus << r.text(QStringLiteral("m"));
        try {
            r.neu();
            r.setzen(QStringLiteral("m"), QStringLiteral("x"));
            r.speichern();
            aus << QStringLiteral("gespeichert");
        } catch (const Datenbankfehler& f) {
            aus << QString::number(f.nummer);
        }
    } catch (const Datenbankfehler& f) {
        aus << QStringLiteral("oeffnen:%1").arg(f.nummer) << f.text;
    }
    printf("%s\n", qPrintable(aus.join(QLatin1Char(' '))));
    return 0;
}

namespace {

TEST_P(Datenbankdateien, VollerUndSchreibgeschuetzterDatentraeger) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur Datenbankdateien";
    QProcess p;
    p.start(testprogramm_pfad(),
            {QStringLiteral("--kindprozess"), QStringLiteral("datenbank_datentraeger"), datenordner()});
    ASSERT_TRUE(p.waitForFinished(120000));
    if (p.exitCode() == 77) GTEST_SKIP() << "kein eigener Datenträger: Dateisysteme einhängen darf nur root";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("3026 nur-lesen gelesen 3027"));
}

DATENBANK_MASCHINEN(Datenbankdateien);

// --- which schema serves a database, from the facts alone ---------------------------------------

Schemastand da(const QString& name, int64_t zeilen, const QString& kennzeichen = {}) {
    Schemastand s;
    s.name = name;
    s.da = true;
    s.zeilen = zeilen;
    s.kennzeichen = kennzeichen;
    return s;
}
Schemastand fehlt(const QString& name) {
    Schemastand s;
    s.name = name;
    return s;
}
// A schema of something else: none of this suite's tables (a mark, where given, of this suite's).
Schemastand fremd(const QString& name, int64_t zeilen, const QString& kennzeichen = {}) {
    Schemastand s = da(name, zeilen, kennzeichen);
    s.der_suite = false;
    return s;
}

// The names of databases on the server, written out: each full name (the setting or the folder, and
// the file), the name its schema has, and the name an earlier version cut it to. A change of the
// digest or of a cut rule fails here, and it would leave every long-named database of an office
// unfound.
struct Festname {
    const char* was;
    QString einstellung;  // Programmordner (empty: none)
    QString pfad;         // the database file
    bool des_programmordners;
    QString voll;      // the full name
    QString schema;    // its schema's name
    QString gekuerzt;  // the name an earlier version cut it to (the full name where it fits)
};
const std::vector<Festname>& festnamen() {
    const QString L = QStringLiteral("L"), AE = QStringLiteral("\u00C4"), M = QStringLiteral("M");
    const auto mal = [](int n, const QString& t) { return t.repeated(n); };
    const QString bin = QStringLiteral("/srv/zelvo/BIN/");
    static const std::vector<Festname> namen = {
        {"kurz", {}, bin + "Artikel.mdb", true, "ARTIKEL.MDB", "ARTIKEL.MDB", "ARTIKEL.MDB"},
        {"mit Umlaut", QStringLiteral("B\u00FCro"), bin + "ARTIKEL.MDB", true, "B\u00DCRO/ARTIKEL.MDB",
         "B\u00DCRO/ARTIKEL.MDB", "B\u00DCRO/ARTIKEL.MDB"},
        {"mit Umlaut, als Buchstabe und Zeichen getippt (NFD)", QStringLiteral("Bu\u0308ro"), bin + "ARTIKEL.MDB", true,
         "B\u00DCRO/ARTIKEL.MDB", "B\u00DCRO/ARTIKEL.MDB", "B\u00DCRO/ARTIKEL.MDB"},
        {"63 Bytes", mal(51, L), bin + "ARTIKEL.MDB", true, mal(51, L) + "/ARTIKEL.MDB", mal(51, L) + "/ARTIKEL.MDB",
         mal(51, L) + "/ARTIKEL.MDB"},
        {"64 Bytes", mal(52, L), bin + "ARTIKEL.MDB", true, mal(52, L) + "/ARTIKEL.MDB",
         mal(42, L) + "~c9c8709a/ARTIKEL.MDB", mal(52, L) + "/ARTIKEL.MD"},
        {"70 Bytes", mal(70, L), bin + "ARTIKEL.MDB", true, mal(70, L) + "/ARTIKEL.MDB",
         mal(42, L) + "~9f2859c3/ARTIKEL.MDB", mal(63, L)},
        {"70 Bytes, ein Prüfzeichen aus Ziffern", mal(66, L) + "0066", bin + "ARTIKEL.MDB", true,
         mal(66, L) + "0066/ARTIKEL.MDB", mal(42, L) + "~97415162/ARTIKEL.MDB", mal(63, L)},
        {"70 Bytes, die andere Datei", mal(70, L), bin + "PREISEBLATT.MDB", true, mal(70, L) + "/PREISEBLATT.MDB",
         mal(38, L) + "~4491c64e/PREISEBLATT.MDB", mal(63, L)},
        {"zwei Dateien eines Ordners, A", mal(52, L), bin + "ZELVO_ARTIKEL_A.MDB", true,
         mal(52, L) + "/ZELVO_ARTIKEL_A.MDB", mal(34, L) + "~57dee47c/ZELVO_ARTIKEL_A.MDB", mal(52, L) + "/ZELVO_ARTI"},
        {"zwei Dateien eines Ordners, B", mal(52, L), bin + "ZELVO_ARTIKEL_B.MDB", true,
         mal(52, L) + "/ZELVO_ARTIKEL_B.MDB", mal(34, L) + "~e263df13/ZELVO_ARTIKEL_B.MDB", mal(52, L) + "/ZELVO_ARTI"},
        {"Umlaute, 72 Bytes", mal(30, AE), bin + "ARTIKEL.MDB", true, mal(30, AE) + "/ARTIKEL.MDB",
         mal(21, AE) + "~b337a5f6/ARTIKEL.MDB", mal(30, AE) + "/AR"},
        {"Umlaute, zwei Dateien, A", mal(30, AE), bin + "ZELVO_ARTIKEL_A.MDB", true,
         mal(30, AE) + "/ZELVO_ARTIKEL_A.MDB", mal(17, AE) + "~607c1a46/ZELVO_ARTIKEL_A.MDB", mal(30, AE) + "/ZE"},
        {"Umlaute, zwei Dateien, B", mal(30, AE), bin + "ZELVO_ARTIKEL_B.MDB", true,
         mal(30, AE) + "/ZELVO_ARTIKEL_B.MDB", mal(17, AE) + "~211b5ddf/ZELVO_ARTIKEL_B.MDB", mal(30, AE) + "/ZE"},
        {"Umlaute als Buchstabe und Zeichen (NFD), zwei Dateien, A", QStringLiteral("A\u0308").repeated(30),
         bin + "ZELVO_ARTIKEL_A.MDB", true, mal(30, AE) + "/ZELVO_ARTIKEL_A.MDB",
         mal(17, AE) + "~607c1a46/ZELVO_ARTIKEL_A.MDB", mal(30, AE) + "/ZE"},
        {"gekürzt wie die ganze einer anderen Datei", mal(53, L), bin + "ABCDE.MDBX.MDB", true,
         mal(53, L) + "/ABCDE.MDBX.MDB", mal(39, L) + "~4e3c0fc9/ABCDE.MDBX.MDB", mal(53, L) + "/ABCDE.MDB"},
        {"Datei eines Mandanten", QStringLiteral("BUERO"), "/srv/buero/FIRMA/KundenDi.MDB", false,
         "BUERO\\FIRMA\\KUNDENDI.MDB", "BUERO\\FIRMA\\KUNDENDI.MDB", "BUERO\\FIRMA\\KUNDENDI.MDB"},
        {"Mandant mit langem Ordnernamen, A",
         {},
         "/srv/buero/" + mal(70, M) + "/ZELVO_ARTIKEL_A.MDB",
         false,
         mal(70, M) + "\\ZELVO_ARTIKEL_A.MDB",
         mal(34, M) + "~a4898936\\ZELVO_ARTIKEL_A.MDB",
         mal(63, M)},
        {"Mandant mit langem Ordnernamen, B",
         {},
         "/srv/buero/" + mal(70, M) + "/ZELVO_ARTIKEL_B.MDB",
         false,
         mal(70, M) + "\\ZELVO_ARTIKEL_B.MDB",
         mal(34, M) + "~d40283ef\\ZELVO_ARTIKEL_B.MDB",
         mal(63, M)},
        {"langer Dateiname allein",
         {},
         bin + mal(60, QStringLiteral("D")) + "1.MDB",
         true,
         mal(60, QStringLiteral("D")) + "1.MDB",
         mal(54, QStringLiteral("D")) + "~93d736a6",
         mal(60, QStringLiteral("D")) + "1.M"},
        {"langer Ordnername, kurze Datei", mal(58, L), bin + "A.MDB", true, mal(58, L) + "/A.MDB",
         mal(48, L) + "~f1f1bbdf/A.MDB", mal(58, L) + "/A.MD"},
    };
    return namen;
}
// The schema's name of a full name, and the name an earlier version cut it to, as the table above
// writes them out (a full name past 63 bytes that it lacks fails the test).
QString festname(const QString& voll, bool gekuerzt = false) {
    if (voll.toUtf8().size() <= 63) return voll;
    for (const Festname& n : festnamen())
        if (n.voll == voll) return gekuerzt ? n.gekuerzt : n.schema;
    ADD_FAILURE() << "kein festgeschriebener Name für " << voll.toStdString();
    return voll;
}

// The facts of the office's article database as a workstation gathers them: its own name (the file
// name, or under the setting), the earlier naming of the folder its settings name (BIN on BIN's
// programs and on a copy of them under another name, RELEASE on programs under .../Release with
// their own paths), and what lies under other folders' names.
struct Buerofakten {
    Buerofakten(QString einstellung_, QString ordner_, std::vector<Schemastand> schemas_, bool anlegen_ = false,
                bool lokale_datei_ = false, QStringList mandanten_ = {}, QString datei_ = QStringLiteral("ARTIKEL.MDB"))
        : einstellung(std::move(einstellung_)),
          ordner(std::move(ordner_)),
          schemas(std::move(schemas_)),
          anlegen(anlegen_),
          lokale_datei(lokale_datei_),
          mandanten(std::move(mandanten_)),
          datei(std::move(datei_)) {}
    QString einstellung;
    QString ordner;                    // the folder the settings name for the database
    std::vector<Schemastand> schemas;  // what the server holds (the rest is missing)
    bool anlegen;
    bool lokale_datei;
    QStringList mandanten;
    QString datei;
    Schemabefund befund() const {
        Schemabefund b;
        b.anlegen = anlegen;
        b.des_programmordners = true;
        b.einstellung = einstellung;
        b.lokale_datei = lokale_datei;
        b.mandanten = mandanten;
        const auto stand = [&](const QString& name) {
            for (const Schemastand& s : schemas)
                if (s.name == name) return s;
            return fehlt(name);
        };
        const QString voll = (einstellung.isEmpty() ? datei : einstellung + QLatin1Char('/') + datei).toUpper();
        b.eigen = stand(festname(voll));
        if (!einstellung.isEmpty()) b.ohne_einstellung = stand(datei);
        b.frueher = stand(ordner + QLatin1Char('/') + datei);
        if (const QString alt = festname(voll, true); alt != b.eigen.name && !alt.endsWith(QLatin1String(".MDB")))
            b.gekuerzt.push_back(stand(alt));
        // A file of the workstation beside holds no row, unless the case says otherwise.
        if (lokale_datei) {
            b.dateipfad = QStringLiteral("/home/buero/BIN/ARTIKEL.MDB");
            b.dateizeilen = 0;
        }
        for (const Schemastand& s : schemas) {
            b.vergeben << s.name;
            if (s.name != b.eigen.name && s.name != b.frueher->name && s.name.contains(QLatin1Char('/')) &&
                s.name.endsWith(QLatin1Char('/') + datei))
                b.anderswo.push_back(s);
        }
        // A setting refused: the facts of a workstation without it, made the same way.
        if (einstellung.contains(QLatin1Char('~')) || mandanten.contains(einstellung.toUpper()))
            b.ohne_einstellung_befund = std::make_shared<const Schemabefund>(
                Buerofakten{QString(), ordner, schemas, false, lokale_datei, mandanten, datei}.befund());
        return b;
    }
};

// What a decision does, in a line: "finden", "anlegen", "Datei übernehmen", "ablehnen <number>",
// or "übernehmen" with the schema put aside ("beiseite A > B"), the one that comes under the own
// name ("kommt A") and the one that goes ("weg A").
QString ablauf(const Schemawahl& w) {
    switch (w.ausgang) {
    case Schemaausgang::finden: return QStringLiteral("finden");
    case Schemaausgang::anlegen: return QStringLiteral("anlegen");
    case Schemaausgang::datei_uebernehmen: return QStringLiteral("Datei übernehmen");
    case Schemaausgang::ablehnen: return QStringLiteral("ablehnen %1").arg(w.fehlernummer);
    case Schemaausgang::uebernehmen: break;
    }
    QString text = QStringLiteral("übernehmen");
    if (!w.beiseite_von.isEmpty()) text += QStringLiteral(" beiseite %1 > %2").arg(w.beiseite_von, w.beiseite_nach);
    if (!w.kommt.isEmpty()) text += QStringLiteral(" kommt ") + w.kommt;
    if (!w.loeschen.isEmpty()) text += QStringLiteral(" weg ") + w.loeschen;
    return text;
}

// Every case of workstations starting, of the settings and of the upgrade from the earlier naming,
// decided without a server: what comes of it, what is renamed, kept aside or dropped, whether the
// server holds the database, and what the workstation is told (each part; none: nothing is said).
TEST(Schemawahl, JederFallEinAusgang) {
    const QString F = QStringLiteral("ARTIKEL.MDB"), BIN = QStringLiteral("BIN/ARTIKEL.MDB"),
                  BUERO = QStringLiteral("BUERO/ARTIKEL.MDB"), KASSE = QStringLiteral("KASSE/ARTIKEL.MDB"),
                  FIRMA = QStringLiteral("FIRMA/ARTIKEL.MDB"), NICHT = QStringLiteral("GIBTSNICHT/ARTIKEL.MDB");
    const QString ALT = QStringLiteral("ARTIKEL_ALT.MDB");
    const auto q = [](const QString& n) { return QLatin1Char('\'') + n + QLatin1Char('\''); };
    const QString umbenannt = QStringLiteral("heißt jetzt");
    // The statement the words give for the one who looks after the server.
    const auto umbenennen = [](const QString& von, const QString& nach) {
        return QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"%2\"").arg(von, nach);
    };
    const QString ueber_den_ordner = QStringLiteral("dessen Programmordner so heißt");
    const QString nichts = QStringLiteral("Es wurde keine neue Datenbank angelegt.");
    const QString gesperrt = QStringLiteral("ablehnen %1").arg(DB_SCHREIBGESCHUETZT);
    const QString fehlt = QStringLiteral("ablehnen %1").arg(DB_DATEI_NICHT_GEFUNDEN);
    const QString schon = QStringLiteral("ablehnen %1").arg(DB_DATEI_NICHT_OEFFNEN);
    Schemastand nicht_zaehlbar = da(BIN, 0);
    nicht_zaehlbar.zeilen.reset();
    nicht_zaehlbar.fehlernummer = DB_SCHREIBGESCHUETZT;
    nicht_zaehlbar.fehler = QStringLiteral("keine Rechte");
    const QStringList mandanten = {QStringLiteral("FIRMA"), QStringLiteral("DEMO")};
    struct Fall {
        const char* was;
        Buerofakten fakten;
        QString ablauf;
        bool vorhanden;
        QStringList im_text;
        // What the facts hold besides (a database of a folder, the rows of a file).
        std::function<void(Schemabefund&)> dazu = {};
        // The mark of the schema under the own name once it is done, where the case is about it.
        std::optional<QString> kennzeichen = std::nullopt;
    };
    // A client's database, not the office's: named by its folder alone.
    const auto des_mandanten = [](Schemabefund& b) {
        b.des_programmordners = false;
        b.einstellung.clear();
        b.ohne_einstellung.reset();
        b.frueher.reset();
        b.anderswo.clear();
    };
    const auto mit_zeilen = [](int64_t zeilen) { return [zeilen](Schemabefund& b) { b.dateizeilen = zeilen; }; };
    // Sessions that name no program: one from another machine, one on the server's own, one whose
    // address the server does not show this user.
    const auto fruehere_verbunden = [](Schemabefund& b) {
        b.unbenannte_sitzungen = {{QStringLiteral("10.0.0.7"), false}, {QString(), true}, {QString(), false}};
    };
    // Settings past the server's names: 52 bytes, 60 bytes of umlauts, 70 bytes, with two files of
    // the folder that begin alike, as far as a name cut to 63 bytes keeps them.
    const QString L52 = QString(52, QLatin1Char('L')), L60 = QString(30, QChar(0xC4)),
                  L70 = QString(70, QLatin1Char('L'));
    const auto lang = [](const QString& einstellung, const QString& datei) {
        return festname(einstellung + QLatin1Char('/') + datei);
    };
    const auto lang_gekuerzt = [](const QString& einstellung, const QString& datei) {
        return festname(einstellung + QLatin1Char('/') + datei, true);
    };
    const QString PREISE = QStringLiteral("PREISEBLATT.MDB"), ZA = QStringLiteral("ZELVO_ARTIKEL_A.MDB"),
                  ZB = QStringLiteral("ZELVO_ARTIKEL_B.MDB");
    const QString L53 = QString(53, QLatin1Char('L'));
    // A setting whose full name fits in 63 bytes with its umlauts as one character each, and not
    // with each as letter and accent.
    const QString LANG_NFC = QString(37, QLatin1Char('B')) + QString(5, QChar(0xDC));
    const QString LANG_NFD = QString(37, QLatin1Char('B')) + QStringLiteral("U\u0308").repeated(5);
    std::vector<Fall> faelle = {
        // The office under the file name: found, a file of the workstation beside it stays.
        {"unter dem Dateinamen", {{}, "BIN", {da(F, 3)}}, "finden", true, {}},
        {"unter dem Dateinamen, eigene Pfade", {{}, "RELEASE", {da(F, 3)}}, "finden", true, {}},
        {"unter dem Dateinamen, Datei daneben", {{}, "BIN", {da(F, 3)}, false, true}, "finden", true, {}},
        {"unter dem Dateinamen, anlegen", {{}, "BIN", {da(F, 0)}, true}, schon, true, {q(F)}},
        // Under the earlier naming: taken over by BIN's programs and by copies whose settings name
        // BIN (on this machine or another), by programs whose own folder has another name, before a
        // file of the workstation.
        {"früher unter BIN", {{}, "BIN", {da(BIN, 3)}}, "übernehmen kommt " + BIN, true, {q(BIN), q(F), umbenannt}},
        // Under another folder's name, of the earlier naming: whether that folder was a program folder
        // or held a client's database nothing tells (the client list may lack it). Named with the step
        // that reaches it, never taken, nothing made.
        {"früher unter BIN, anderer Ordnername",
         {{}, "RELEASE", {da(BIN, 3)}},
         fehlt,
         true,
         {q(BIN), q(F), umbenennen(BIN, F), ueber_den_ordner, QStringLiteral("Mandantenliste"), nichts}},
        {"früher unter BIN, Datei daneben",
         {{}, "RELEASE", {da(BIN, 3)}, false, true},
         fehlt,
         true,
         {q(BIN), umbenennen(BIN, F), nichts}},
        {"unter dem Ordner eines Mandanten, den die Liste nicht nennt, mit der Einstellung RELEASE",
         {QStringLiteral("RELEASE"), "RELEASE", {da(FIRMA, 4)}},
         fehlt,
         true,
         {QStringLiteral("Programmordner=RELEASE"), q(FIRMA), umbenennen(FIRMA, QStringLiteral("RELEASE/ARTIKEL.MDB")),
          QStringLiteral("Mandantenliste"), nichts}},
        {"früher unter BIN, leer und fremd", {{}, "RELEASE", {da(BIN, 0)}}, fehlt, false, {q(F)}},
        {"früher unter BIN, anlegen", {{}, "BIN", {da(BIN, 3)}, true}, schon, true, {q(BIN)}},
        {"früher unter BIN, nicht zählbar",
         {{}, "BIN", {nicht_zaehlbar}},
         gesperrt,
         true,
         {q(BIN), q(F), QStringLiteral("nichts wurde geändert"),
          QStringLiteral("ließen sich nicht zählen: keine Rechte")}},
        {"früher unter BIN und KASSE",
         {{}, "RELEASE", {da(BIN, 3), da(KASSE, 1)}},
         fehlt,
         true,
         {q(BIN), q(KASSE), nichts}},
        {"früher unter BIN, mit der Einstellung BIN benutzt",
         {{}, "BIN", {da(BIN, 3, SCHEMA_MIT_EINSTELLUNG)}},
         fehlt,
         true,
         {q(F), q(BIN), QStringLiteral("(Programmordner=BIN)"), nichts}},
        // Under both names, as earlier versions left them.
        {"beide, eigener aus einer Übernahme",
         {{}, "BIN", {da(F, 2), da(BIN, 3)}},
         "übernehmen beiseite " + BIN + " > BIN/" + ALT,
         true,
         {q(BIN), q(F), q("BIN/" + ALT)}},
        {"beide, eigener leer neu angelegt",
         {{}, "BIN", {da(F, 0, SCHEMA_NEU_ANGELEGT), da(BIN, 3)}},
         "übernehmen beiseite " + F + " > " + ALT + " kommt " + BIN + " weg " + ALT,
         true,
         {q(BIN), umbenannt}},
        {"beide, eigener leer",
         {{}, "BIN", {da(F, 0), da(BIN, 3)}},
         "übernehmen beiseite " + F + " > " + ALT + " kommt " + BIN,
         true,
         {q(BIN), umbenannt, q(ALT)}},
        {"beide, eigener neu angelegt mit Zeilen, _ALT vergeben",
         {{}, "BIN", {da(F, 1, SCHEMA_NEU_ANGELEGT), da(BIN, 3), da(ALT, 0)}},
         "übernehmen beiseite " + F + " > ARTIKEL_ALT2.MDB kommt " + BIN,
         true,
         {q(BIN), QStringLiteral("mit ihren 1 Datensätzen"), q(QStringLiteral("ARTIKEL_ALT2.MDB"))}},
        {"beide, früherer leer neu angelegt",
         {{}, "BIN", {da(F, 2), da(BIN, 0, SCHEMA_NEU_ANGELEGT)}},
         "übernehmen weg " + BIN,
         true,
         {}},
        // Neither: a new office.
        {"keiner", {{}, "BIN", {}}, fehlt, false, {q(F), QStringLiteral("nicht gefunden")}},
        {"keiner, anlegen", {{}, "BIN", {}, true}, "anlegen", false, {}},
        {"keiner, Datei des Arbeitsplatzes", {{}, "BIN", {}, false, true}, "Datei übernehmen", false, {}},
        // The setting Programmordner: matching the office's names, naming another, set after the
        // take-over, naming a folder that does not exist.
        {"Einstellung BIN, früher unter BIN", {QStringLiteral("BIN"), "BIN", {da(BIN, 3)}}, "finden", true, {}},
        {"Einstellung BUERO, gleich",
         {QStringLiteral("BUERO"), "BIN", {da(BUERO, 3, SCHEMA_MIT_EINSTELLUNG)}},
         "finden",
         true,
         {}},
        {"Einstellung BUERO vor der Übernahme",
         {QStringLiteral("BUERO"), "BIN", {da(BIN, 3)}},
         "übernehmen kommt " + BIN,
         true,
         {q(BIN), q(BUERO)}},
        {"Einstellung nach der Übernahme",
         {QStringLiteral("BUERO"), "BIN", {da(F, 3)}},
         fehlt,
         true,
         {QStringLiteral("Programmordner=BUERO"), q(BUERO), q(F), nichts}},
        {"Einstellung nach der Übernahme, anlegen",
         {QStringLiteral("BUERO"), "BIN", {da(F, 0)}, true},
         fehlt,
         true,
         {q(BUERO), q(F), nichts}},
        {"Einstellung eines Ordners, den es nicht gibt",
         {QStringLiteral("GIBTSNICHT"), "GIBTSNICHT", {da(F, 3)}},
         fehlt,
         true,
         {QStringLiteral("Programmordner=GIBTSNICHT"), q(NICHT), q(F), nichts}},
        {"Einstellung eines Ordners, den es nicht gibt, früher unter BIN",
         {QStringLiteral("GIBTSNICHT"), "GIBTSNICHT", {da(BIN, 3)}},
         fehlt,
         true,
         {q(BIN), q(NICHT), umbenennen(BIN, NICHT), nichts}},
        {"Einstellung GIBTSNICHT, früher unter BIN, eigene Pfade",
         {QStringLiteral("GIBTSNICHT"), "KASSE2", {da(BIN, 3)}},
         fehlt,
         true,
         {q(BIN), q(NICHT), umbenennen(BIN, NICHT), nichts}},
        {"Einstellung GIBTSNICHT, früher unter BIN und KASSE",
         {QStringLiteral("GIBTSNICHT"), "RELEASE", {da(BIN, 3), da(KASSE, 1)}},
         fehlt,
         true,
         {QStringLiteral("Programmordner=GIBTSNICHT"), q(BIN), q(KASSE), umbenennen(BIN, NICHT), nichts}},
        // Without the setting in an office that has it: said, whether the database holds rows yet
        // or not, whatever is asked.
        {"ohne Einstellung, die Daten unter einer Einstellung, noch leer",
         {{}, "BIN", {da(BUERO, 0, SCHEMA_NEU_ANGELEGT + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG)}},
         fehlt,
         true,
         {q(F), q(BUERO), QStringLiteral("(Programmordner=BUERO)"), nichts}},
        {"ohne Einstellung, die Daten unter einer Einstellung, anlegen",
         {{}, "BIN", {da(BUERO, 2, SCHEMA_MIT_EINSTELLUNG)}, true},
         fehlt,
         true,
         {q(BUERO), nichts}},
        {"ohne Einstellung, die Daten unter einer Einstellung, Datei daneben",
         {{}, "BIN", {da(BUERO, 2, SCHEMA_MIT_EINSTELLUNG)}, false, true},
         fehlt,
         true,
         {q(BUERO), nichts}},
        // Two different settings name two different databases.
        {"Einstellung RELEASE neben BUERO",
         {QStringLiteral("RELEASE"), "RELEASE", {da(BUERO, 3, SCHEMA_MIT_EINSTELLUNG)}, true},
         "anlegen",
         false,
         {}},
        {"Einstellung BUERO, unter BIN mit der Einstellung BIN",
         {QStringLiteral("BUERO"), "BIN", {da(BIN, 3, SCHEMA_MIT_EINSTELLUNG)}, true},
         "anlegen",
         false,
         {}},
        // A client's database of the same file name is the client's: of this version (marked), of
        // the previous one (marked as made new), of the earlier naming (its folder a client's).
        {"Mandant dieser Version", {{}, "RELEASE", {da(FIRMA, 4, SCHEMA_NACH_ORDNER)}, true}, "anlegen", false, {}},
        {"Mandant der vorigen Version",
         {{}, "RELEASE", {da(FIRMA, 4, SCHEMA_NEU_ANGELEGT)}, true},
         "anlegen",
         false,
         {}},
        {"Mandant der früheren Benennung",
         {{}, "RELEASE", {da(FIRMA, 4)}, true, false, mandanten},
         "anlegen",
         false,
         {}},
        {"Mandant der früheren Benennung, öffnen",
         {{}, "RELEASE", {da(FIRMA, 4)}, false, false, mandanten},
         fehlt,
         false,
         {QStringLiteral("nicht gefunden")}},
        {"Mandant als Ordner der Einstellungen",
         {{}, "FIRMA", {da(FIRMA, 4)}, true, false, mandanten},
         "anlegen",
         false,
         {}},
        {"Mandant neben der früheren Benennung",
         {{}, "RELEASE", {da(BIN, 3), da(FIRMA, 4, SCHEMA_NACH_ORDNER)}},
         fehlt,
         true,
         {q(BIN), umbenennen(BIN, F)}},
        {"Mandant neben der eigenen früheren Benennung",
         {{}, "BIN", {da(BIN, 3), da(FIRMA, 4, SCHEMA_NACH_ORDNER)}},
         "übernehmen kommt " + BIN,
         true,
         {q(BIN)}},
        // The setting names a client's folder: the office's names would be the client's. Refused,
        // whether the client's database is there (with its mark or of the earlier naming) or not.
        {"Einstellung gleich einem Mandanten, dessen Datenbank markiert",
         {QStringLiteral("Firma"), "BIN", {da(FIRMA, 2, SCHEMA_NACH_ORDNER)}, false, false, mandanten},
         schon,
         true,
         {QStringLiteral("Programmordner=Firma"), QStringLiteral("Mandanten FIRMA"), q(FIRMA)}},
        {"Einstellung gleich einem Mandanten, dessen Datenbank ohne Kennzeichen",
         {QStringLiteral("FIRMA"), "BIN", {da(FIRMA, 2)}, false, false, mandanten},
         schon,
         true,
         {QStringLiteral("Programmordner=FIRMA"), q(FIRMA)}},
        {"Einstellung gleich einem Mandanten, anlegen",
         {QStringLiteral("FIRMA"), "BIN", {}, true, false, mandanten},
         schon,
         false,
         {QStringLiteral("Programmordner=FIRMA"), q(FIRMA)}},
        // The client's side: its name holds the office's database under that setting, or both marks.
        {"Mandant, unter seinem Namen die Datenbank des Büros",
         {QStringLiteral("FIRMA"), "FIRMA", {da(FIRMA, 2, SCHEMA_MIT_EINSTELLUNG)}, false, false, mandanten},
         schon,
         true,
         {q(FIRMA), QStringLiteral("Programmordner=FIRMA")},
         des_mandanten},
        {"Mandant, unter seinem Namen beides",
         {QStringLiteral("FIRMA"),
          "FIRMA",
          {da(FIRMA, 2, SCHEMA_NACH_ORDNER + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         schon,
         true,
         {q(FIRMA)},
         des_mandanten},
        {"Mandant, unter seinem Namen seine eigene",
         {QStringLiteral("FIRMA"), "FIRMA", {da(FIRMA, 2, SCHEMA_NACH_ORDNER)}},
         "finden",
         true,
         {},
         des_mandanten},
        // Another folder's name, no client's: the setting named as the folder finds its database
        // (Programmordner=BIN keeps the earlier names), and that folder's programs the office's.
        {"Einstellung wie ein Ordner, der kein Mandant ist",
         {QStringLiteral("LAGER"),
          "BIN",
          {da(QStringLiteral("LAGER/ARTIKEL.MDB"), 2, SCHEMA_NACH_ORDNER)},
          false,
          false,
          mandanten},
         "finden",
         true,
         {}},
        {"Ordner, der kein Mandant ist, unter seinem Namen die Datenbank des Büros",
         {QStringLiteral("LAGER"),
          "LAGER",
          {da(QStringLiteral("LAGER/ARTIKEL.MDB"), 2, SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         "finden",
         true,
         {},
         des_mandanten},
        // A schema of something else: never taken for the office's database, said where it takes
        // the own name.
        {"fremdes Schema unter einem anderen Ordner",
         {{}, "RELEASE", {fremd(QStringLiteral("SICHERUNG/ARTIKEL.MDB"), 2)}},
         fehlt,
         false,
         {q(F), QStringLiteral("nicht gefunden")}},
        {"fremdes Schema unter einem anderen Ordner, anlegen",
         {{}, "RELEASE", {fremd(QStringLiteral("SICHERUNG/ARTIKEL.MDB"), 2)}, true},
         "anlegen",
         false,
         {}},
        // A schema made by hand under a name the workstation would take (its earlier one, a cut one):
        // said, and nothing made beside it; a mark of this suite does not make one of its databases.
        {"fremdes Schema unter dem früheren Namen, anlegen",
         {{}, "BIN", {fremd(BIN, 2)}, true},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         false,
         {q(BIN), q(F), QStringLiteral("keine Datenbank dieses Programms")}},
        {"fremdes Schema unter dem früheren Namen",
         {{}, "BIN", {fremd(BIN, 2)}},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         false,
         {q(BIN), QStringLiteral("keine Datenbank dieses Programms")}},
        {"gekennzeichnetes Schema ohne Tabellen unter dem früheren Namen",
         {{}, "BIN", {fremd(BIN, 0, SCHEMA_NEU_ANGELEGT)}},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         false,
         {q(BIN)}},
        {"fremdes Schema unter dem gekürzten Namen",
         {L70, "BIN", {fremd(lang_gekuerzt(L70, F), 2)}, true},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         false,
         {q(lang_gekuerzt(L70, F)), q(lang(L70, F))}},
        {"gekennzeichnetes Schema ohne Tabellen unter dem Namen eines Mandanten",
         {{}, "BIN", {fremd(FIRMA, 0, SCHEMA_MIT_EINSTELLUNG)}, false, false, mandanten},
         fehlt,
         false,
         {QStringLiteral("nicht gefunden")}},
        {"fremdes Schema unter dem Namen des Büros",
         {{}, "BIN", {fremd(F, 2)}},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         true,
         {q(F), QStringLiteral("keine Datenbank dieses Programms")}},
        {"fremdes Schema unter dem Namen des Büros, anlegen",
         {{}, "BIN", {fremd(F, 0)}, true},
         QStringLiteral("ablehnen %1").arg(DB_UNBEKANNTES_FORMAT),
         true,
         {q(F)}},
        // The workstation's own file with rows while the server holds the database: the server's
        // serves, and the file is named with the rows on each side; an empty one is nothing to say.
        {"Datei mit Zeilen, die Datenbank auf dem Server",
         {{}, "BIN", {da(F, 1)}, false, true},
         "finden",
         true,
         {QStringLiteral("/home/buero/BIN/ARTIKEL.MDB dieses Arbeitsplatzes (20000 Datensätze)"),
          q(F) + QStringLiteral(" (1 Datensätze)"), QStringLiteral("Datei beiseite legen"),
          QStringLiteral("nichts wurde zusammengeführt")},
         mit_zeilen(20000)},
        {"Datei mit Zeilen, die Datenbank früher unter BIN",
         {{}, "BIN", {da(BIN, 3)}, false, true},
         "übernehmen kommt " + BIN,
         true,
         {umbenannt, q(BIN) + QStringLiteral(" (3 Datensätze)"), QStringLiteral("(7 Datensätze)"),
          QStringLiteral("die Datenbank ") + q(F) + QStringLiteral(" von dem")},
         mit_zeilen(7)},
        {"Datei nicht zählbar, die Datenbank auf dem Server",
         {{}, "BIN", {da(F, 1)}, false, true},
         "finden",
         true,
         {QStringLiteral("nicht zählbar")},
         [](Schemabefund& b) { b.dateizeilen.reset(); }},
        {"Datei mit Zeilen, sonst nichts", {{}, "BIN", {}, false, true}, "Datei übernehmen", false, {}, mit_zeilen(5)},
        // Settings past 63 bytes: each file of the folder has a name of its own.
        {"Einstellung von 52 Bytes, die andere Datei da",
         {L52, "BIN", {da(lang(L52, ZB), 2, SCHEMA_MIT_EINSTELLUNG)}, true, false, {}, ZA},
         "anlegen",
         false,
         {}},
        {"Einstellung von 60 Bytes in Umlauten, die andere Datei da",
         {L60, "BIN", {da(lang(L60, ZB), 2, SCHEMA_MIT_EINSTELLUNG)}, true, false, {}, ZA},
         "anlegen",
         false,
         {}},
        {"Einstellung von 70 Bytes, die andere Datei da",
         {L70, "BIN", {da(lang(L70, PREISE), 2, SCHEMA_MIT_EINSTELLUNG)}, true},
         "anlegen",
         false,
         {}},
        {"Einstellung von 70 Bytes, die eigene da",
         {L70, "BIN", {da(lang(L70, F), 2, SCHEMA_MIT_EINSTELLUNG), da(lang(L70, PREISE), 2, SCHEMA_MIT_EINSTELLUNG)}},
         "finden",
         true,
         {}},
        {"Einstellung von 70 Bytes, von früher gekürzt da",
         {L70, "BIN", {da(lang_gekuerzt(L70, F), 4, SCHEMA_MIT_EINSTELLUNG)}},
         "übernehmen kommt " + lang_gekuerzt(L70, F),
         true,
         {q(lang(L70, F)), q(lang_gekuerzt(L70, F)), QStringLiteral("gekürzt"), umbenannt}},
        {"Einstellung von 53 Bytes, der gekürzte Name die ganze einer anderen Datei",
         {L53,
          "BIN",
          {da(L53 + QStringLiteral("/ABCDE.MDB"), 2, SCHEMA_MIT_EINSTELLUNG)},
          true,
          false,
          {},
          QStringLiteral("ABCDE.MDBX.MDB")},
         "anlegen",
         false,
         {}},
        {"Einstellung von 60 Bytes in Umlauten, von früher gekürzt da, anlegen",
         {L60, "BIN", {da(lang_gekuerzt(L60, F), 4, SCHEMA_MIT_EINSTELLUNG)}, true},
         schon,
         true,
         {q(lang_gekuerzt(L60, F))}},
        // This version's name and an earlier version's cut name of one database, both there (made by
        // workstations of both versions): both named, neither opened.
        {"Einstellung von 70 Bytes, eigene und gekürzte da",
         {L70,
          "BIN",
          {da(lang(L70, F), 2, SCHEMA_MIT_EINSTELLUNG), da(lang_gekuerzt(L70, F), 4, SCHEMA_MIT_EINSTELLUNG)}},
         fehlt,
         true,
         {q(lang(L70, F)) +
              QStringLiteral(" gibt es auf dem Datenbankserver zweimal: unter diesem Namen (2 "
                             "Datensätze) und unter ") +
              q(lang_gekuerzt(L70, F)) + QStringLiteral(" (4 Datensätze)"),
          QStringLiteral("Keine der beiden wurde geöffnet")}},
        // The office under a setting now refused, as an earlier version allowed it: Programmordner=FIRMA
        // beside client FIRMA, its database marked the program folder's. Its name is the client's
        // database's name too, so the client's rows may lie in it: named with both and the one step,
        // never taken over; with the setting still, the words say the same step and the setting's
        // removal.
        {"Büro unter einer Einstellung wie ein Mandant, ohne Einstellung",
         {{}, "BIN", {da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)}, false, false, mandanten},
         fehlt,
         true,
         {q(FIRMA), q(F), QStringLiteral("Programmordner=FIRMA"), QStringLiteral("Mandant FIRMA"),
          QStringLiteral("ALTER SCHEMA \"FIRMA/ARTIKEL.MDB\" RENAME TO \"ARTIKEL.MDB\"")}},
        {"Büro unter einer Einstellung wie ein Mandant, mit der Einstellung BUERO",
         {QStringLiteral("BUERO"), "BIN", {da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)}, false, false, mandanten},
         fehlt,
         true,
         {q(FIRMA), q(BUERO), QStringLiteral("ALTER SCHEMA \"FIRMA/ARTIKEL.MDB\" RENAME TO \"BUERO/ARTIKEL.MDB\"")}},
        {"Büro unter einer Einstellung wie ein Mandant, anlegen",
         {{}, "BIN", {da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)}, true, false, mandanten},
         fehlt,
         true,
         {q(F), q(FIRMA)}},
        {"Büro unter einer Einstellung wie ein Mandant, die Einstellung noch gesetzt",
         {QStringLiteral("FIRMA"), "BIN", {da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)}, false, false, mandanten},
         schon,
         true,
         {QStringLiteral("Programmordner=FIRMA"), q(FIRMA), q(F),
          QStringLiteral("bitte die Einstellung auf allen Arbeitsplätzen entfernen")}},
        {"Büro unter einer Einstellung wie ein Mandant, eine leere unter der neuen",
         {QStringLiteral("BUERO"),
          "BIN",
          {da(BUERO, 0, SCHEMA_MIT_EINSTELLUNG), da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         fehlt,
         true,
         {q(FIRMA), q(BUERO), q("BUERO/" + ALT), umbenennen(FIRMA, BUERO)}},
        {"Büro unter einer Einstellung wie ein Mandant, eine mit Zeilen unter der neuen",
         {QStringLiteral("BUERO"),
          "BIN",
          {da(BUERO, 2, SCHEMA_MIT_EINSTELLUNG), da(FIRMA, 4, SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         "finden",
         true,
         {q(BUERO) + QStringLiteral(" des Datenbankservers (2 Datensätze)"), q(FIRMA), QStringLiteral("4 Datensätze"),
          QStringLiteral("Nichts wurde zusammengeführt")}},
        {"Büro und Mandant in einer Datenbank",
         {{},
          "BIN",
          {da(FIRMA, 4, SCHEMA_NACH_ORDNER + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         fehlt,
         true,
         {q(F), q(FIRMA), QStringLiteral("keine neue Datenbank angelegt"),
          QStringLiteral("ALTER SCHEMA \"FIRMA/ARTIKEL.MDB\" RENAME TO \"ARTIKEL.MDB\"")}},
        {"Büro und Mandant in einer Datenbank, die Einstellung noch gesetzt",
         {QStringLiteral("FIRMA"),
          "BIN",
          {da(FIRMA, 4, SCHEMA_NACH_ORDNER + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG)},
          false,
          false,
          mandanten},
         schon,
         true,
         {QStringLiteral("Programmordner=FIRMA"),
          QStringLiteral("ALTER SCHEMA \"FIRMA/ARTIKEL.MDB\" RENAME TO \"ARTIKEL.MDB\"")}},
        // The client's side after such a take-over: its own name is gone, and nothing empty is made.
        {"Mandant, seine Datenbank als die des Büros übernommen",
         {{}, "FIRMA", {}, true, false, mandanten},
         fehlt,
         true,
         {q(FIRMA), q(F), QStringLiteral("Es wurde keine neue Datenbank angelegt.")},
         [&](Schemabefund& b) {
             des_mandanten(b);
             b.eigen = Schemastand{};
             b.eigen.name = FIRMA;
             b.weitergegeben = {da(F, 4, SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + herkunft_kennzeichen(FIRMA))};
         }},
        // A setting with "~", the mark of the names past 63 bytes: it could name another setting's
        // database ("…~97415162", the one of a 70-byte setting). An earlier version's database under
        // such a setting is the office's under a setting now refused; a long setting's is another's.
        {"Einstellung wie der Name einer langen Einstellung",
         {QString(42, QLatin1Char('L')) + QStringLiteral("~97415162"),
          "BIN",
          {da(lang(QString(66, QLatin1Char('L')) + QStringLiteral("0066"), F), 2, SCHEMA_MIT_EINSTELLUNG)}},
         schon,
         true,
         {QStringLiteral("'~'"), QStringLiteral("nicht geöffnet")}},
        {"Einstellung mit ~, anlegen",
         {QStringLiteral("A~B"), "BIN", {}, true},
         schon,
         false,
         {QStringLiteral("Programmordner=A~B"), QStringLiteral("'~'")}},
        {"früher unter einer Einstellung mit ~",
         {QStringLiteral("AB"), "BIN", {da(QStringLiteral("A~B/ARTIKEL.MDB"), 3, SCHEMA_MIT_EINSTELLUNG)}},
         "übernehmen kommt A~B/ARTIKEL.MDB",
         true,
         {q(QStringLiteral("A~B/ARTIKEL.MDB")), q(QStringLiteral("AB/ARTIKEL.MDB")), QStringLiteral("'~'")}},
        {"die Datenbank einer langen Einstellung bleibt ihre",
         {QStringLiteral("BUERO"), "BIN", {da(lang(L70, F), 2, SCHEMA_MIT_EINSTELLUNG)}, true},
         "anlegen",
         false,
         {}},
        // The setting typed in another Unicode form by an earlier version (an umlaut as letter and
        // accent): the same setting's database, taken over under its one form.
        {"Einstellung in anderer Unicode-Form früher angelegt",
         {QStringLiteral("B\u00DCRO"),
          "BIN",
          {da(QStringLiteral("BU\u0308RO/ARTIKEL.MDB"), 3, SCHEMA_MIT_EINSTELLUNG)}},
         QStringLiteral("übernehmen kommt BU\u0308RO/ARTIKEL.MDB"),
         true,
         {q(QStringLiteral("B\u00DCRO/ARTIKEL.MDB")), QStringLiteral("Unicode")}},
        // The same with a setting that an earlier version, in the other form, named past 63 bytes:
        // the name holds the digest of that form, while the one form's name is whole.
        {"lange Einstellung in anderer Unicode-Form früher angelegt",
         {LANG_NFC,
          "BIN",
          {da(schemaname_bilden(LANG_NFD + QStringLiteral("/ARTIKEL.MDB")), 3, SCHEMA_MIT_EINSTELLUNG)}},
         QStringLiteral("übernehmen kommt ") + schemaname_bilden(LANG_NFD + QStringLiteral("/ARTIKEL.MDB")),
         true,
         {q(LANG_NFC + QStringLiteral("/ARTIKEL.MDB")), QStringLiteral("Unicode")}},
        // A take-over keeps the marks, but the one of being made new, and adds where it came from.
        {"früher unter BIN, gekennzeichnet",
         {{}, "BIN", {da(BIN, 3, SCHEMA_NEU_ANGELEGT)}},
         "übernehmen kommt " + BIN,
         true,
         {umbenannt},
         {},
         herkunft_kennzeichen(BIN) + QStringLiteral("; ") +
             identitaet_kennzeichen(true, QString(), QStringLiteral("ARTIKEL.MDB"))},
        {"Einstellung BUERO, gefunden, gekennzeichnet",
         {QStringLiteral("BUERO"), "BIN", {da(BUERO, 3, SCHEMA_NEU_ANGELEGT)}},
         "finden",
         true,
         {},
         {},
         SCHEMA_NEU_ANGELEGT + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") +
             identitaet_kennzeichen(true, QStringLiteral("BUERO"), QStringLiteral("ARTIKEL.MDB"))},
        // Other sessions on the server's database name no program (workstations of an earlier version,
        // which may have a database open under the name it had then): nothing is renamed or dropped
        // while they are there, and the words say where they are connected from; what renames nothing
        // is done as ever.
        {"früher unter BIN, frühere Arbeitsplätze verbunden",
         {{}, "BIN", {da(BIN, 3)}},
         schon,
         true,
         {QStringLiteral("Die Datenbank 'BIN/ARTIKEL.MDB' des Datenbankservers ist noch an einem Arbeitsplatz einer "
                         "früheren Programmversion geöffnet (verbunden von 10.0.0.7, dem Rechner des "
                         "Datenbankservers selbst)."),
          QStringLiteral("übernimmt sie unter den Namen 'ARTIKEL.MDB'"), QStringLiteral("nichts wurde geändert")},
         fruehere_verbunden},
        {"beide da, die eigene leer neu angelegt, frühere Arbeitsplätze verbunden",
         {{}, "BIN", {da(BIN, 3), da(F, 0, SCHEMA_NEU_ANGELEGT)}},
         schon,
         true,
         {q(BIN), QStringLiteral("übernimmt sie unter den Namen 'ARTIKEL.MDB'")},
         fruehere_verbunden},
        {"beide da mit Zeilen, frühere Arbeitsplätze verbunden",
         {{}, "BIN", {da(BIN, 2), da(F, 3)}},
         schon,
         true,
         {q(BIN), QStringLiteral("legt sie unter den Namen 'BIN/ARTIKEL_ALT.MDB' beiseite und öffnet 'ARTIKEL.MDB'")},
         fruehere_verbunden},
        {"gefunden, frühere Arbeitsplätze verbunden", {{}, "BIN", {da(F, 3)}}, "finden", true, {}, fruehere_verbunden},
        {"nichts da, anlegen, frühere Arbeitsplätze verbunden",
         {{}, "BIN", {}, true},
         "anlegen",
         false,
         {},
         fruehere_verbunden},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schemabefund befund = f.fakten.befund();
        if (f.dazu) f.dazu(befund);
        const Schemawahl w = schema_waehlen(befund);
        EXPECT_EQ(ablauf(w), f.ablauf) << w.text.toStdString();
        EXPECT_EQ(w.vorhanden, f.vorhanden);
        for (const QString& teil : f.im_text) EXPECT_TRUE(w.text.contains(teil)) << w.text.toStdString();
        if (f.im_text.isEmpty()) EXPECT_TRUE(w.text.isEmpty()) << w.text.toStdString();
        if (f.kennzeichen) EXPECT_EQ(w.kennzeichen, *f.kennzeichen);
    }
}

// The words of a refusal lead to the office's data: followed as the user would (the setting
// they give set on the workstation, the statement they give run on the server), every database
// of the office is then found, none refused. An office of two databases; the other workstations'
// setting is known to the case, for words that can only say how it begins.
TEST(Schemawahl, DerRatFuehrtZuKeinerWeiterenAblehnung) {
    struct Fall {
        const char* was;
        QString einstellung;  // of this workstation
        QString ordner;       // the folder its settings name
        std::vector<Schemastand> server;
        QStringList mandanten = {};
        QString andere_einstellung = {};
    };
    const QString L70 = QString(70, QLatin1Char('L'));
    const QStringList dateien = {QStringLiteral("ARTIKEL.MDB"), QStringLiteral("PREISEBLATT.MDB")};
    const std::vector<Fall> faelle = {
        // A program of the folder BIN has taken one database over into the name every workstation
        // now gives it, and not yet the other.
        {"früher unter BIN, zur Hälfte übernommen",
         {},
         QStringLiteral("RELEASE"),
         {da(QStringLiteral("ARTIKEL.MDB"), 3), da(QStringLiteral("BIN/PREISEBLATT.MDB"), 5)}},
        // The other workstations have a setting of 70 bytes: the name holds its digest, not it.
        {"die anderen mit einer langen Einstellung",
         {},
         QStringLiteral("BIN"),
         {da(festname(L70 + QStringLiteral("/ARTIKEL.MDB")), 3, SCHEMA_MIT_EINSTELLUNG),
          da(festname(L70 + QStringLiteral("/PREISEBLATT.MDB")), 5, SCHEMA_MIT_EINSTELLUNG)},
         {},
         L70},
        // The office and a client in one database, the client's key with a double quote in it.
        {"Büro und Mandant in einer Datenbank, ein Anführungszeichen im Namen",
         {},
         QStringLiteral("BIN"),
         {da(QStringLiteral("FI\"RMA/ARTIKEL.MDB"), 4,
             SCHEMA_NACH_ORDNER + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG),
          da(QStringLiteral("PREISEBLATT.MDB"), 5)},
         {QStringLiteral("FI\"RMA")}},
    };
    static const QRegularExpression setzen(QStringLiteral("\\(Programmordner=([^)]*)\\)"));
    static const QRegularExpression wie_die_anderen(QStringLiteral("so setzen wie auf den anderen Arbeitsplätzen"));
    static const QRegularExpression anweisung(
        QStringLiteral("ALTER SCHEMA \"((?:[^\"]|\"\")+)\" RENAME TO \"((?:[^\"]|\"\")+)\""));
    const auto ohne_verdopplung = [](QString n) { return n.replace(QStringLiteral("\"\""), QStringLiteral("\"")); };
    // Each case on its own: a failed step ends that case only.
    const auto folgen = [&](const Fall& f) {
        QString einstellung = f.einstellung;
        std::vector<Schemastand> server = f.server;
        bool gefunden = false;
        for (int schritt = 0; schritt < 3 && !gefunden; ++schritt) {
            gefunden = true;
            for (const QString& datei : dateien) {
                const Schemawahl w = schema_waehlen(
                    Buerofakten{einstellung, f.ordner, server, false, false, f.mandanten, datei}.befund());
                if (w.ausgang == Schemaausgang::finden || w.ausgang == Schemaausgang::uebernehmen) continue;
                gefunden = false;
                SCOPED_TRACE(w.text.toStdString());
                ASSERT_EQ(w.ausgang, Schemaausgang::ablehnen);
                // The step the words give, taken as the user takes it.
                if (const QRegularExpressionMatch m = anweisung.match(w.text); m.hasMatch()) {
                    const QString von = ohne_verdopplung(m.captured(1)), nach = ohne_verdopplung(m.captured(2));
                    const auto s = std::find_if(server.begin(), server.end(),
                                                [&](const Schemastand& st) { return st.name == von; });
                    ASSERT_NE(s, server.end()) << "the statement names no schema of the server: " << von.toStdString();
                    s->name = nach;
                } else if (const QRegularExpressionMatch e = setzen.match(w.text); e.hasMatch()) {
                    einstellung = e.captured(1);
                } else if (wie_die_anderen.match(w.text).hasMatch() && !f.andere_einstellung.isEmpty()) {
                    einstellung = f.andere_einstellung;
                } else {
                    FAIL() << "no step in the words";
                }
                break;
            }
        }
        EXPECT_TRUE(gefunden) << "still refused after following the words three times";
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        folgen(f);
    }
}

// Every name of the table of written-out names, as a workstation makes it (server_schema, with the
// setting and the database's kind) and as the naming makes it of the full name; the name an earlier
// version cut it to. Two different databases never share a name; one typed in two Unicode forms has
// one.
TEST(Schemawahl, NamenSindFestgeschrieben) {
    Datenbankserver s;
    s.server = QStringLiteral("db.buero.local");
    s.datenbank = QStringLiteral("zelvo");
    s.benutzer = QStringLiteral("buchhaltung");
    std::map<QString, QString> je_name;  // the schema's name and the full name it stands for
    for (const Festname& n : festnamen()) {
        SCOPED_TRACE(n.was);
        s.programmordner = n.einstellung;
        datenbankserver_vorgeben(s);
        datenbank_des_programmordners(n.pfad, n.des_programmordners);
        EXPECT_EQ(server_schema(n.pfad), n.schema);
        datenbank_des_programmordners(n.pfad, false);
        EXPECT_EQ(schemaname_bilden(n.voll), n.schema);
        EXPECT_EQ(schemaname_frueher_gekuerzt(n.voll), n.gekuerzt);
        EXPECT_LE(n.schema.toUtf8().size(), 63);
        const auto [platz, neu] = je_name.emplace(n.schema, n.voll);
        EXPECT_TRUE(neu || platz->second == n.voll) << "two databases under " << n.schema.toStdString();
    }
    datenbankserver_vorgeben(std::nullopt);
}

// The schemas of the server named by what every workstation of an office shares.
class Serverschema : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver: eine Datenbankdatei liegt, wo sie liegt";
        // Asked before a database is made beside another setting's, the workstations of these
        // tests answer "Nein" unless the test says otherwise.
        meldungen_.neuanlage_beantworten(ANTWORT_NEIN);
        // Without the setting Programmordner, as an office starts.
        Datenbankserver s = datenbankserver();
        s.programmordner.clear();
        datenbankserver_vorgeben(s);
        serververbindung_oeffnen(verbindung_, s);
    }
    void TearDown() override {
        datenbank_mandanten_nennen({});
        if (QSqlDatabase::contains(verbindung_)) {
            QSqlDatabase::database(verbindung_).close();
            QSqlDatabase::removeDatabase(verbindung_);
        }
        DatenbankTest::TearDown();
    }
    // The comment of a schema on the server, as a program wrote it (empty: none).
    void kennzeichen_setzen(const QString& schema, const QString& text) {
        abfragen(verbindung_, text.isEmpty() ? QStringLiteral("COMMENT ON SCHEMA \"%1\" IS NULL").arg(schema)
                                             : QStringLiteral("COMMENT ON SCHEMA \"%1\" IS '%2'").arg(schema, text));
    }
    bool schema_da(const QString& schema) {
        QSqlQuery q = abfragen(verbindung_, QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"), {schema});
        return q.next();
    }
    // A server database of this test's own (eigener_testserver): which offices the server holds is
    // what the test made there. Workstations started from now on work there too.
    void eigener_server() {
        datenbanken_schliessen();
        const Datenbankserver s = eigener_testserver(datenbankserver());
        datenbankserver_vorgeben(s);
        QSqlDatabase::database(verbindung_).close();
        QSqlDatabase::removeDatabase(verbindung_);
        serververbindung_oeffnen(verbindung_, s);
    }
    // The marks of this test's schemas as an earlier version left them.
    void identitaeten_entfernen() {
        ::identitaeten_entfernen(verbindung_, QFileInfo(wurzel_.path()).fileName().toUpper());
    }
    // The test's own connection to the server, as its administrator has one.
    const QString verbindung_ = QStringLiteral("serverschema_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // A file name of this test alone: the databases of the program folder go by their file
    // name on the server.
    QString datei() const { return QFileInfo(wurzel_.path()).fileName() + QStringLiteral(".MDB"); }
    QString datei_alt() const { return QFileInfo(wurzel_.path()).fileName() + QStringLiteral("_ALT.MDB"); }
    // The program folder of a workstation, a folder below the test's (made): the program runs
    // from there from now on.
    QString arbeitsplatz(const QString& ordner) const {
        const QString p = wurzel_.path() + QLatin1Char('/') + ordner + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(p));
        ordner_umlenken(p, windowsordner());
        return p;
    }
    static void einfuegen(Datenbank& db, const QStringList& namen) {
        Recordset r = db.recordset(QStringLiteral("ZWEITE"));
        for (const QString& n : namen) {
            r.neu();
            r.setzen(QStringLiteral("name"), n);
            r.speichern();
        }
    }
    static QStringList namen(const Datenbank& db) {
        QStringList n;
        for (Recordset r = db.recordset(QStringLiteral("ZWEITE")); !r.eof(); r.naechster())
            n << r.text(QStringLiteral("name"));
        return n;
    }
    // A database of the folder ordner, made while another folder was the program folder: the schema
    // is named by that folder's name. As this version makes it (marked as a folder's database), or
    // as an earlier version made it (frueher: no mark), the program folder's of the earlier naming
    // among them.
    void ordner_anlegen(const QString& ordner, const QString& name, const QStringList& zeilen, bool frueher) {
        const QString programm = QDir::cleanPath(programmordner_ermitteln());
        const QString pfad = wurzel_.path() + QLatin1Char('/') + ordner + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        ordner_umlenken(wurzel_.path() + QStringLiteral("/sonstwo"), windowsordner());
        {
            Datenbank db = Datenbank::anlegen(pfad, {zweite_tabelle()});
            einfuegen(db, zeilen);
        }
        ordner_umlenken(programm, windowsordner());
        if (!frueher) return;
        // As an earlier version left it: named by folder and file, without a mark.
        const QString alt = QFileInfo(ordner).fileName().toUpper() + QLatin1Char('/') + name.toUpper();
        abfragen(
            verbindung_,
            QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(server_schema(pfad)), als_sql_name(alt)));
        kennzeichen_setzen(alt, {});
    }
    void frueher_anlegen(const QString& ordner, const QString& name, const QStringList& zeilen) {
        ordner_anlegen(ordner, name, zeilen, true);
    }
    // Whether the server holds a schema under the earlier naming of the file name in the folder
    // ordner ("BIN/<NAME>" for ".../BIN").
    bool frueher_vorhanden(const QString& ordner, const QString& name) {
        return schema_da(QFileInfo(ordner).fileName().toUpper() + QLatin1Char('/') + name.toUpper());
    }
};

// Two workstations whose program folders have different names find the same database of the
// program folder: by its file name alone, or under the name the settings give; a client's
// database keeps the name of the client's folder, wherever that is mounted.
TEST_P(Serverschema, ZweiProgrammordnerFindenDieselbeDatenbank) {
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    EXPECT_EQ(server_schema(bin + datei()), datei().toUpper());
    {
        Datenbank db = Datenbank::anlegen(bin + datei(), {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins"), QStringLiteral("zwei")});
    }
    const QString release = arbeitsplatz(QStringLiteral("b/release"));
    EXPECT_TRUE(Datenbank::vorhanden(release + datei()));
    Datenbank db = Datenbank::oeffnen(release + datei());
    EXPECT_TRUE(db.uebernahmebericht().isEmpty()) << db.uebernahmebericht().toStdString();
    EXPECT_EQ(namen(db), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    db.schliessen();

    EXPECT_EQ(server_schema(QStringLiteral("/srv/buero/FIRMA/KUNDENDI.MDB")), QStringLiteral("FIRMA\\KUNDENDI.MDB"));
    EXPECT_EQ(server_schema(QStringLiteral("/mnt/daten/FIRMA/KundenDi.MDB")), QStringLiteral("FIRMA\\KUNDENDI.MDB"));

    // The name of the settings, read from the workstation's ZELVO_S.INI.
    const Datenbankserver s = datenbankserver();
    const QString ini = QStringLiteral("ZELVO_S.INI");
    const QString abschnitt = QStringLiteral("Datenbankserver");
    const QString eigen = QFileInfo(wurzel_.path()).fileName();
    for (const auto& [schluessel, wert] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("Server"), s.server},
                                                  {QStringLiteral("Port"), QString::number(s.port)},
                                                  {QStringLiteral("Datenbank"), s.datenbank},
                                                  {QStringLiteral("Benutzer"), s.benutzer},
                                                  {QStringLiteral("Programmordner"), eigen}})
        ASSERT_TRUE(profil_schreiben(ini, abschnitt, schluessel, wert));
    datenbankserver_vorgeben(std::nullopt);
    EXPECT_EQ(server_schema(release + QStringLiteral("Artikel.mdb")), eigen.toUpper() + QStringLiteral("/ARTIKEL.MDB"));
    // Set after the database was made, the name names none the server has: opening says so, naming
    // both, and making it asks first (answered "Nein"): nothing is made under the name.
    EXPECT_THROW(Datenbank::vorhanden(release + datei()), Datenbankfehler);
    const QString neu = eigen.toUpper() + QLatin1Char('/') + datei().toUpper();
    Datenbankdefinition def;
    def.pfad = release + datei();
    def.tabellen = {zweite_tabelle()};
    def.vor_dem_anlegen = [] { ADD_FAILURE() << "als fehlend angemeldet"; };
    const std::vector<std::function<void()>> wege = {[&] { Datenbank::oeffnen(def.pfad); },
                                                     [&] { Datenbank::anlegen(def.pfad, def.tabellen); },
                                                     [&] { Datenbank::oeffnen_oder_anlegen(def); }};
    for (const auto& weg : wege) {
        try {
            weg();
            ADD_FAILURE() << "geöffnet oder angelegt unter " << neu.toStdString();
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_DATEI_NICHT_GEFUNDEN);
            EXPECT_TRUE(f.text.contains(QStringLiteral("Programmordner=") + eigen) &&
                        f.text.contains(QLatin1Char('\'') + neu + QLatin1Char('\'')) &&
                        f.text.contains(QLatin1Char('\'') + datei().toUpper() + QLatin1Char('\'')) &&
                        f.text.contains(QStringLiteral("keine neue Datenbank")))
                << f.text.toStdString();
        }
    }
    Datenbankserver ohne = datenbankserver();
    ohne.programmordner.clear();
    datenbankserver_vorgeben(ohne);
    EXPECT_FALSE(Datenbank::vorhanden(wurzel_.path() + QStringLiteral("/c/") + eigen + QLatin1Char('/') + datei()))
        << "unter " << neu.toStdString() << " angelegt";
    Datenbank hier = Datenbank::oeffnen(arbeitsplatz(QStringLiteral("a/BIN")) + datei());
    EXPECT_EQ(namen(hier), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
}

// A database whose schema the earlier naming named by the program folder ("BIN/...") is
// found: taken over under the name every workstation finds, once and with a message, its rows
// as they were; the earlier name is gone.
TEST_P(Serverschema, DerFruehereNameWirdEinmalUebernommen) {
    frueher_anlegen(QStringLiteral("a/BIN"), datei(), {QStringLiteral("eins"), QStringLiteral("zwei")});
    ASSERT_TRUE(frueher_vorhanden(QStringLiteral("a/BIN"), datei()));
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    EXPECT_EQ(server_schema_frueher(bin + datei()), QStringLiteral("BIN/") + datei().toUpper());
    EXPECT_TRUE(Datenbank::vorhanden(bin + datei()));
    Datenbankdefinition def;
    def.pfad = bin + datei();
    def.tabellen = {zweite_tabelle()};
    def.vor_dem_anlegen = [] { ADD_FAILURE() << "als fehlend angelegt"; };
    {
        Datenbank db = Datenbank::oeffnen_oder_anlegen(def);
        EXPECT_FALSE(db.angelegt());
        EXPECT_EQ(db.uebernahmebericht(),
                  QStringLiteral("Die Datenbank 'BIN/%1' des Datenbankservers heißt jetzt '%1': unter diesem Namen "
                                 "findet jeder Arbeitsplatz sie, wie auch immer sein Programmordner heißt. Ihre Daten "
                                 "sind unverändert. Programme älterer Versionen finden sie unter dem alten Namen nicht "
                                 "mehr; bitte alle Arbeitsplätze auf diesen Stand bringen.")
                      .arg(datei().toUpper()));
        EXPECT_EQ(namen(db), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
        einfuegen(db, {QStringLiteral("drei")});
    }
    EXPECT_FALSE(frueher_vorhanden(QStringLiteral("a/BIN"), datei()));
    Datenbank wieder = Datenbank::oeffnen_oder_anlegen(def);
    EXPECT_TRUE(wieder.uebernahmebericht().isEmpty()) << wieder.uebernahmebericht().toStdString();
    const QString release = arbeitsplatz(QStringLiteral("b/release"));
    Datenbank dort = Datenbank::oeffnen(release + datei());
    EXPECT_TRUE(dort.uebernahmebericht().isEmpty());
    EXPECT_EQ(namen(dort), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}));
}

// The earlier name beside the database of the name, as workstations of earlier versions left them:
// a schema of the name that a workstation of the previous version made new (marked so) because it
// did not find the earlier one, in the race of two starting together, never wins over the earlier
// one's rows: made empty and empty still it goes, with rows it is kept whole
// aside. A schema of the name that came from a take-over of its own serves, and the earlier one
// is put aside, whole. Either way nothing is lost, and what lies aside is said.
TEST_P(Serverschema, BeideNamenDa) {
    struct Fall {
        QStringList neu;         // rows of the schema of the name
        bool neu_uebernommen;    // it came from a take-over (else made new)
        QStringList frueher;     // rows of the schema of the earlier name
        bool frueher_gilt;       // the earlier one's rows come under the name
        const char* im_bericht;  // a part of the report, or the report's end (with nothing aside)
    };
    const std::vector<Fall> faelle = {
        {{}, false, {QStringLiteral("alt1"), QStringLiteral("alt2")}, true, "auf diesen Stand bringen."},
        {{QStringLiteral("neu1")}, false, {QStringLiteral("alt1")}, true, "eine neue Datenbank angelegt"},
        {{QStringLiteral("neu1")}, true, {QStringLiteral("alt1")}, false, "wird nicht mehr benutzt"},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        const QString name = QStringLiteral("F%1").arg(i) + datei();
        const QString beiseite = QStringLiteral("F%1").arg(i) + datei_alt();
        const QString ordner = QStringLiteral("a%1/BIN").arg(i);
        if (f.neu_uebernommen) {
            // Taken over by the workstation of another program folder from its own earlier name.
            const QString anderer = QStringLiteral("c%1/RELEASE").arg(i);
            frueher_anlegen(anderer, name, f.neu);
            Datenbank::oeffnen(arbeitsplatz(anderer) + name);
        }
        const QString release = arbeitsplatz(QStringLiteral("b/release"));
        if (!f.neu_uebernommen) {
            Datenbank db = Datenbank::anlegen(release + name, {zweite_tabelle()});
            einfuegen(db, f.neu);
            kennzeichen_setzen(name.toUpper(), SCHEMA_NEU_ANGELEGT);
        }
        frueher_anlegen(ordner, name, f.frueher);
        const QString bin = arbeitsplatz(ordner);
        Datenbank db = Datenbank::oeffnen(bin + name);
        const QString bericht = db.uebernahmebericht();
        EXPECT_TRUE(bericht.contains(QString::fromUtf8(f.im_bericht))) << bericht.toStdString();
        EXPECT_EQ(namen(db), f.frueher_gilt ? f.frueher : f.neu);
        EXPECT_FALSE(frueher_vorhanden(ordner, name));
        // The other one, under its name aside: the one of the name as the program folder's, the
        // earlier one under its folder's name; an empty one made new is gone.
        const bool beiseite_da = !f.neu.isEmpty();
        const QString beiseite_schema = (f.frueher_gilt ? QString() : QStringLiteral("BIN/")) + beiseite.toUpper();
        EXPECT_EQ(bericht.contains(QLatin1Char('\'') + beiseite_schema + QLatin1Char('\'')), beiseite_da)
            << bericht.toStdString();
        if (f.frueher_gilt) {
            EXPECT_EQ(Datenbank::vorhanden(bin + beiseite), beiseite_da);
            if (beiseite_da) EXPECT_EQ(namen(Datenbank::oeffnen(bin + beiseite)), f.neu);
        } else {
            ordner_umlenken(wurzel_.path() + QStringLiteral("/sonstwo"), windowsordner());
            EXPECT_EQ(namen(Datenbank::oeffnen(bin + beiseite)), f.frueher);
            arbeitsplatz(ordner);
        }
        db.schliessen();
        Datenbank wieder = Datenbank::oeffnen(arbeitsplatz(QStringLiteral("b/release")) + name);
        EXPECT_TRUE(wieder.uebernahmebericht().isEmpty()) << wieder.uebernahmebericht().toStdString();
        EXPECT_EQ(namen(wieder), f.frueher_gilt ? f.frueher : f.neu);
    }
}

// The empty database an earlier version made new beside the earlier name goes in the take-over,
// but not where another program put a table of its own into it: then the take-over stops with
// words naming that table, nothing changes, and the table keeps its rows.
TEST_P(Serverschema, EineLeereMitFremderTabelleWirdNichtGeloescht) {
    const QString name = QStringLiteral("F") + datei();
    const QString schema = name.toUpper();
    { Datenbank db = Datenbank::anlegen(arbeitsplatz(QStringLiteral("b/release")) + name, {zweite_tabelle()}); }
    kennzeichen_setzen(schema, SCHEMA_NEU_ANGELEGT);
    abfragen(verbindung_, QStringLiteral("CREATE TABLE \"%1\".notizen (nr integer)").arg(schema));
    abfragen(verbindung_, QStringLiteral("INSERT INTO \"%1\".notizen VALUES (1), (2)").arg(schema));
    frueher_anlegen(QStringLiteral("a/BIN"), name, {QStringLiteral("alt1")});
    try {
        Datenbank::oeffnen(arbeitsplatz(QStringLiteral("a/BIN")) + name);
        ADD_FAILURE() << "geöffnet";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_DATEI_NICHT_OEFFNEN);
        EXPECT_TRUE(f.text.contains(QStringLiteral("(notizen)")) &&
                    f.text.contains(QStringLiteral("nichts wurde geändert")))
            << f.text.toStdString();
    }
    QSqlQuery z = abfragen(verbindung_, QStringLiteral("SELECT count(*) FROM \"%1\".notizen").arg(schema));
    ASSERT_TRUE(z.next());
    EXPECT_EQ(z.value(0).toInt(), 2);
    EXPECT_TRUE(frueher_vorhanden(QStringLiteral("a/BIN"), name));
    // Once the table is elsewhere, the take-over goes on.
    abfragen(verbindung_, QStringLiteral("DROP TABLE \"%1\".notizen").arg(schema));
    EXPECT_EQ(namen(Datenbank::oeffnen(arbeitsplatz(QStringLiteral("a/BIN")) + name)),
              QStringList{QStringLiteral("alt1")});
}

// A user who may not rename the schema of the earlier naming (not its owner), nor hold and count
// its rows, is told so, and nothing changes: no schema under the new name, the earlier one whole.
TEST_P(Serverschema, OhneRechtZumUmbenennenBleibtAlles) {
    frueher_anlegen(QStringLiteral("a/BIN"), datei(), {QStringLiteral("eins")});
    const Datenbankserver eigentuemer = datenbankserver();
    const QString verbindung = QStringLiteral("rechte_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString rolle = QStringLiteral("ohne_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    {
        serververbindung_oeffnen(verbindung, eigentuemer);
        QSqlQuery q(QSqlDatabase::database(verbindung));
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(rolle, qEnvironmentVariable("PGPASSWORD"))))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(
            q.exec(QStringLiteral("GRANT CREATE, CONNECT ON DATABASE %1 TO %2").arg(eigentuemer.datenbank, rolle)))
            << q.lastError().text().toStdString();
    }
    Datenbankserver ohne = eigentuemer;
    ohne.benutzer = rolle;
    datenbankserver_vorgeben(ohne);
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    try {
        Datenbank::oeffnen(bin + datei());
        ADD_FAILURE() << "geöffnet ohne das Recht, die Datenbank umzubenennen";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_SCHREIBGESCHUETZT);
        EXPECT_TRUE(f.text.startsWith(
            QStringLiteral("Die Datenbank 'BIN/%1' des Datenbankservers konnte nicht unter den Namen '%1' gebracht "
                           "werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde geändert. Die Datensätze "
                           "der Datenbank 'BIN/%1' ließen sich nicht zählen: ")
                .arg(datei().toUpper())))
            << f.text.toStdString();
    }
    datenbanken_schliessen();
    datenbankserver_vorgeben(eigentuemer);
    {
        QSqlQuery q(QSqlDatabase::database(verbindung));
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?")));
        q.addBindValue(datei().toUpper());
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        for (const QString& sql : {QStringLiteral("DROP OWNED BY %1"), QStringLiteral("DROP ROLE %1")})
            EXPECT_TRUE(q.exec(sql.arg(rolle))) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(verbindung);
    ordner_umlenken(wurzel_.path() + QStringLiteral("/sonstwo"), windowsordner());
    Datenbank frueher = Datenbank::oeffnen(bin + datei());
    EXPECT_EQ(namen(frueher), QStringList{QStringLiteral("eins")});
}

}  // namespace

// A workstation of the server started at the same time as another: the database and its
// program folder, the server (maschine_aus_argumenten), the windows folder and the setting
// Programmordner (may be missing) given. Says
// "bereit", opens (or makes) the database on the line "los" and says "offen" and whether it
// reported a take-over (or "abgelehnt" and the error); on the line "zaehlen" it says how many
// rows the database holds as it sees them.
KINDAUFGABE(arbeitsplatz_oeffnen) {
    maschine_aus_argumenten(argumente);
    ordner_umlenken(argumente[1], argumente.value(6));
    const auto warten = [] {
        char zeile[16];
        return fgets(zeile, sizeof zeile, stdin) != nullptr;
    };
    printf("bereit\n");
    fflush(stdout);
    if (!warten()) return 2;
    try {
        Datenbankdefinition def;
        def.pfad = argumente[0];
        def.tabellen = {zweite_tabelle()};
        Datenbank db = Datenbank::oeffnen_oder_anlegen(def);
        printf("offen %s\n", db.uebernahmebericht().isEmpty() ? "still" : "gemeldet");
        fflush(stdout);
        if (!warten()) return 3;
        printf("anzahl %d\n", static_cast<int>(db.anzahl(Abfrage{QStringLiteral("ZWEITE"), {}, {}})));
        fflush(stdout);
    } catch (const Datenbankfehler& f) {
        printf("abgelehnt %d %s\n", f.nummer, f.text.simplified().toUtf8().constData());
        fflush(stdout);
        return 1;
    }
    return 0;
}

namespace {

// Two workstations start at once while the database lies under the earlier name of one of
// them: programs under program folders of the same name, and under names that differ (the
// other finds no schema of its own, and may not take one of another folder's name for the
// office's). Whichever comes first, the rows stay in the one database and nothing lies beside
// it: both work on it, one of them told of the take-over, or the one of the other name, first,
// is told where the rows lie and the step that reaches them, and the other takes it over.
TEST_P(Serverschema, ZweiArbeitsplaetzeStartenZugleich) {
    const std::vector<std::pair<QString, QString>> paare = {{QStringLiteral("a/BIN"), QStringLiteral("b/BIN")},
                                                            {QStringLiteral("c/BIN"), QStringLiteral("d/release")}};
    for (size_t i = 0; i < paare.size(); ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("Z%1").arg(i) + datei();
        const auto& [erster, zweiter] = paare[i];
        frueher_anlegen(erster, name, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        std::array<QProcess, 2> p;
        std::array<QString, 2> ordner = {erster, zweiter};
        for (size_t k = 0; k < 2; ++k) {
            const QString programm = arbeitsplatz(ordner[k]);
            const Datenbankserver s = datenbankserver();
            p[k].start(testprogramm_pfad(),
                       {QStringLiteral("--kindprozess"), QStringLiteral("arbeitsplatz_oeffnen"), programm + name,
                        programm, s.server, QString::number(s.port), s.datenbank, s.benutzer, windowsordner()});
        }
        for (QProcess& k : p) ASSERT_TRUE(zeile_abwarten(k, "bereit")) << k.readAllStandardError().toStdString();
        // Each line handed over before the test waits for either (a process's output is
        // awaited on its own): both start at once.
        for (QProcess& k : p) k.write("los\n");
        for (QProcess& k : p) ASSERT_TRUE(k.waitForBytesWritten(60000));
        QStringList offen;
        for (QProcess& k : p) {
            for (;;) {
                offen << zeile_holen(k, "");
                if (offen.back().isEmpty() || offen.back().startsWith(QLatin1String("offen ")) ||
                    offen.back().startsWith(QLatin1String("abgelehnt ")))
                    break;
                offen.removeLast();
            }
        }
        const QString gesagt = offen.join('|');
        ASSERT_TRUE(offen[0].startsWith(QLatin1String("offen ")) &&
                    (offen[1].startsWith(QLatin1String("offen ")) || offen[1].startsWith(QLatin1String("abgelehnt "))))
            << gesagt.toStdString();
        EXPECT_EQ(offen.filter(QStringLiteral("gemeldet")).size(), 1) << gesagt.toStdString();
        if (offen[1].startsWith(QLatin1String("abgelehnt "))) {
            // Only the one of the other folder's name, only before the take-over, and told so.
            EXPECT_EQ(i, 1u);
            EXPECT_TRUE(offen[1].startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_GEFUNDEN)) &&
                        offen[1].contains(QStringLiteral("'BIN/%1'").arg(name.toUpper())) &&
                        offen[1].contains(QStringLiteral("dessen Programmordner so heißt")) &&
                        offen[1].contains(QStringLiteral("Es wurde keine neue Datenbank angelegt.")))
                << gesagt.toStdString();
        }
        for (size_t k = 0; k < 2; ++k) {
            if (!offen[k].startsWith(QLatin1String("offen "))) {
                ASSERT_TRUE(p[k].waitForFinished(60000));
                continue;
            }
            p[k].write("zaehlen\n");
            EXPECT_EQ(zeile_holen(p[k], "anzahl"), QStringLiteral("anzahl 3"));
            ASSERT_TRUE(p[k].waitForFinished(60000));
            EXPECT_EQ(p[k].exitCode(), 0) << p[k].readAllStandardError().toStdString();
        }
        Datenbank db = Datenbank::oeffnen(arbeitsplatz(erster) + name);
        EXPECT_TRUE(db.uebernahmebericht().isEmpty()) << db.uebernahmebericht().toStdString();
        EXPECT_EQ(namen(db), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}));
        EXPECT_FALSE(frueher_vorhanden(erster, name));
        EXPECT_FALSE(frueher_vorhanden(zweiter, name));
    }
}

// Another workstation is deciding over the database (it holds the lock of what the database is,
// as while it makes the database or copies a file of its own there): this one waits for it with
// the note of the wait, however short the wait for a store is, and opens the database once the
// other is done; it neither fails nor makes one beside it.
TEST_P(Serverschema, EinArbeitsplatzWartetAufDieEntscheidungEinesAnderen) {
    const QString bin = arbeitsplatz(QStringLiteral("BIN"));
    {
        Datenbank db = Datenbank::anlegen(bin + datei(), {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    abfragen(verbindung_, QStringLiteral("BEGIN"));
    abfragen(verbindung_, QStringLiteral("SELECT pg_advisory_xact_lock(7068, hashtext(?))"), {datei().toUpper()});
    QStringList hinweise;
    datenbank_wartehinweis_setzen([&](const QString& h) {
        hinweise << h;
        // The other workstation is done once this one waits for it.
        if (!h.isEmpty() && hinweise.size() == 1) abfragen(verbindung_, QStringLiteral("COMMIT"));
    });
    datenbank_wartezeit_setzen(300);
    try {
        Datenbank db = Datenbank::oeffnen(arbeitsplatz(QStringLiteral("release")) + datei());
        EXPECT_EQ(namen(db), QStringList{QStringLiteral("eins")});
    } catch (const Datenbankfehler& f) {
        ADD_FAILURE() << f.nummer << " " << f.text.toStdString();
    }
    datenbank_wartehinweis_setzen({});
    EXPECT_EQ(hinweise, (QStringList{QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Arbeitsplatz "
                                                    "geöffnet, bitte warten ...")
                                         .arg(datei().toUpper()),
                                     QString()}));
    EXPECT_FALSE(schema_da(QStringLiteral("BIN/") + datei().toUpper()));
    EXPECT_FALSE(schema_da(QStringLiteral("RELEASE/") + datei().toUpper()));
}

// A workstation without the setting Programmordner in an office whose database of the program
// folder lies under a folder's name. Made on workstations with Programmordner=BUERO: said, naming
// it and the setting, and nothing made beside it. Of the earlier naming of a folder of another
// name, the only one with rows: said with the setting that reaches it (the folder may have been
// a program folder or a client's). Two of the earlier naming with rows: said, both named. A client's database of the
// same file name, made by this version (marked so) or by the earlier one (its folder a client's of the client list), is
// none of the office's: the database is made, the client's stays.
TEST_P(Serverschema, OhneEinstellungWerdenDieDatenDesBuerosGefunden) {
    // Refused, naming the schemas and the step (a part of its words).
    const auto sagt = [](const std::function<void()>& weg, const QStringList& genannt, const QString& schritt) {
        try {
            weg();
            ADD_FAILURE() << "geöffnet oder angelegt";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_DATEI_NICHT_GEFUNDEN);
            EXPECT_TRUE(f.text.contains(schritt) && f.text.contains(QStringLiteral("keine neue Datenbank")))
                << f.text.toStdString();
            for (const QString& n : genannt)
                EXPECT_TRUE(f.text.contains(QLatin1Char('\'') + n + QLatin1Char('\''))) << f.text.toStdString();
        }
    };
    const auto def = [](const QString& pfad) {
        Datenbankdefinition d;
        d.pfad = pfad;
        d.tabellen = {zweite_tabelle()};
        return d;
    };
    eigener_server();
    const Datenbankserver ohne = datenbankserver();

    // Made under the setting, on another workstation.
    const QString name = datei();
    Datenbankserver buero = ohne;
    buero.programmordner = QStringLiteral("BUERO");
    datenbankserver_vorgeben(buero);
    {
        const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
        ASSERT_EQ(server_schema(bin + name), QStringLiteral("BUERO/") + name.toUpper());
        Datenbank db = Datenbank::anlegen(bin + name, {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    datenbankserver_vorgeben(ohne);
    const QString kasse = arbeitsplatz(QStringLiteral("b/KASSE2"));
    for (const auto& weg : std::vector<std::function<void()>>{
             [&] { Datenbank::oeffnen(kasse + name); }, [&] { Datenbank::anlegen(kasse + name, {zweite_tabelle()}); },
             [&] { Datenbank::oeffnen_oder_anlegen(def(kasse + name)); }})
        sagt(weg, {name.toUpper(), QStringLiteral("BUERO/") + name.toUpper()}, QStringLiteral("Programmordner=BUERO"));
    EXPECT_FALSE(schema_da(name.toUpper())) << "leer angelegt";
    datenbankserver_vorgeben(buero);
    EXPECT_EQ(namen(Datenbank::oeffnen(kasse + name)), QStringList{QStringLiteral("eins")});
    datenbankserver_vorgeben(ohne);

    // Of the earlier naming under another folder's name, the only one with rows: whether that folder
    // was a program folder or a client's nothing tells, so it is said with the step, and nothing is
    // made; the step (a program of that folder, which takes it over as its own earlier name)
    // reaches its rows.
    const QString frueher = QStringLiteral("F") + datei();
    frueher_anlegen(QStringLiteral("c/BIN"), frueher, {QStringLiteral("eins"), QStringLiteral("zwei")});
    const QString release = arbeitsplatz(QStringLiteral("d/release"));
    sagt(
        [&] {
            Datenbankdefinition d = def(release + frueher);
            d.vor_dem_anlegen = [] { ADD_FAILURE() << "als fehlend angemeldet"; };
            Datenbank::oeffnen_oder_anlegen(d);
        },
        {QStringLiteral("BIN/") + frueher.toUpper()}, QStringLiteral("dessen Programmordner so heißt"));
    EXPECT_FALSE(schema_da(frueher.toUpper())) << "leer angelegt";
    EXPECT_EQ(namen(Datenbank::oeffnen(arbeitsplatz(QStringLiteral("c/BIN")) + frueher)),
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    arbeitsplatz(QStringLiteral("d/release"));
    EXPECT_EQ(namen(Datenbank::oeffnen(release + frueher)),
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    EXPECT_FALSE(frueher_vorhanden(QStringLiteral("c/BIN"), frueher));
    EXPECT_FALSE(schema_da(QStringLiteral("RELEASE/") + frueher.toUpper()));

    // Two of the earlier naming with rows: which is the office's is not for the program to choose.
    const QString zwei = QStringLiteral("Z") + datei();
    frueher_anlegen(QStringLiteral("e/BIN"), zwei, {QStringLiteral("eins")});
    frueher_anlegen(QStringLiteral("f/KASSE"), zwei, {QStringLiteral("zwei")});
    sagt([&] { Datenbank::oeffnen_oder_anlegen(def(release + zwei)); },
         {QStringLiteral("BIN/") + zwei.toUpper(), QStringLiteral("KASSE/") + zwei.toUpper()},
         QStringLiteral("dessen Programmordner so heißt"));
    EXPECT_FALSE(schema_da(zwei.toUpper()));
    EXPECT_TRUE(frueher_vorhanden(QStringLiteral("e/BIN"), zwei));
    EXPECT_TRUE(frueher_vorhanden(QStringLiteral("f/KASSE"), zwei));

    // A client's database that shares the file name, of this version and of the earlier one. The
    // database under the setting BUERO dropped first: the server holds the databases of this office
    // alone, and the client's of the earlier version is taken over.
    abfragen(verbindung_,
             QStringLiteral("DROP SCHEMA %1 CASCADE").arg(als_sql_name(QStringLiteral("BUERO/") + name.toUpper())));
    datenbank_mandanten_nennen({QStringLiteral("Firma"), QStringLiteral("DEMO")});
    for (const bool vom_frueheren : {false, true}) {
        SCOPED_TRACE(vom_frueheren);
        const QString kunde = QStringLiteral("K%1").arg(int(vom_frueheren)) + datei();
        ordner_anlegen(QStringLiteral("g/FIRMA"), kunde, {QStringLiteral("eins")}, vom_frueheren);
        {
            Datenbank db = Datenbank::oeffnen_oder_anlegen(def(release + kunde));
            EXPECT_TRUE(db.angelegt());
            EXPECT_TRUE(namen(db).isEmpty());
        }
        const QString beim_mandanten = wurzel_.path() + QStringLiteral("/g/FIRMA/") + kunde;
        EXPECT_TRUE(vom_frueheren ? frueher_vorhanden(QStringLiteral("g/FIRMA"), kunde)
                                  : schema_da(server_schema(beim_mandanten)));
        ordner_umlenken(wurzel_.path() + QStringLiteral("/sonstwo"), windowsordner());
        EXPECT_EQ(namen(Datenbank::oeffnen(beim_mandanten)), QStringList{QStringLiteral("eins")});
        arbeitsplatz(QStringLiteral("d/release"));
    }
}

}  // namespace

// A workstation of the office that starts again and again: its program folder and the place of
// ZELVO_S.INI, the folder its settings name for the database, the server (its address, port,
// database, user) and the keys of the office's clients (comma-separated, may be missing) given.
// For each line "<file> <setting or -> <value>" it opens (or makes) the database of that file as a
// database of the program folder, under that setting Programmordner (a file "<folder>/<file>" is
// the database of that folder beside the program folder, a client's), stores a row with the value
// at once, and says "gespeichert <rows before> <its schema> || <report>"; refused, it says
// "abgelehnt <number> <message>". A question is said as "frage <text>" and answered "Nein", or "Ja"
// where the line ends in " ja". Then it closes every database, as a program's end does. Each
// note of a wait is said as "hinweis <note>". It ends when its input ends.
namespace {

int arbeitsplatz_laufen(const QStringList& argumente, const std::function<void(const QString&)>& sagen) {
    ordner_umlenken(argumente[0], argumente[1]);
    Datenbankserver s;
    s.server = argumente[3];
    s.port = argumente[4].toInt();
    s.datenbank = argumente[5];
    s.benutzer = argumente[6];
    if (argumente.size() > 7) datenbank_mandanten_nennen(argumente[7].split(QLatin1Char(','), Qt::SkipEmptyParts));
    datenbank_wartehinweis_setzen([&sagen](const QString& h) {
        if (!h.isEmpty()) sagen(QStringLiteral("hinweis ") + h);
    });
    sagen(QStringLiteral("bereit"));
    char zeile[512];
    int antwort = ANTWORT_NEIN;
    meldungsanzeige_setzen([&](const QString& text, int, const QString&) {
        sagen(QStringLiteral("frage ") + text.simplified());
        return antwort;
    });
    while (std::fgets(zeile, sizeof zeile, stdin)) {
        const QStringList teile = QString::fromUtf8(zeile).trimmed().split(QLatin1Char(' '));
        if (teile.size() != 3 && !(teile.size() == 4 && teile[3] == QLatin1String("ja"))) return 2;
        antwort = teile.size() == 4 ? ANTWORT_JA : ANTWORT_NEIN;
        s.programmordner = teile[1] == QLatin1String("-") ? QString() : teile[1];
        datenbankserver_vorgeben(s);
        const bool des_ordners = teile[0].contains(QLatin1Char('/'));
        const QString pfad =
            des_ordners ? QDir::cleanPath(argumente[0] + QStringLiteral("/../") + teile[0]) : argumente[2] + teile[0];
        if (!des_ordners) datenbank_des_programmordners(pfad, true);
        try {
            Datenbankdefinition def;
            def.pfad = pfad;
            def.tabellen = {zweite_tabelle()};
            Datenbank db = Datenbank::oeffnen_oder_anlegen(def);
            const int64_t vorher = db.anzahl(Abfrage{QStringLiteral("ZWEITE"), {}, {}});
            Recordset r = db.recordset(QStringLiteral("ZWEITE"));
            r.neu();
            r.setzen(QStringLiteral("name"), teile[2]);
            r.speichern();
            sagen(QStringLiteral("gespeichert %1 %2 || %3")
                      .arg(vorher)
                      .arg(server_schema(pfad), db.uebernahmebericht().simplified()));
        } catch (const Datenbankfehler& f) {
            sagen(QStringLiteral("abgelehnt %1 %2").arg(f.nummer).arg(f.text.simplified()));
        }
        datenbanken_schliessen();
    }
    return 0;
}

void sagen(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

KINDAUFGABE(arbeitsplatz_speichern) { return arbeitsplatz_laufen(argumente, sagen); }

// The same workstation as a program with windows: its waits paint them, with the hourglass and the
// window that offers to cancel at once. It says "zeiger <pointer>" for each change of the pointer and
// "wartefenster <note>" once that window shows; a line "abbrechen" then clicks its "Abbrechen".
KINDAUFGABE_MIT_FENSTERN(arbeitsplatz_mit_fenstern) {
    plattform::warteanzeige_einrichten(0);
    mauszeigeranzeige_setzen([](int z) { sagen(QStringLiteral("zeiger %1").arg(z)); });
    // Looked at each time the program works its events, which it does during a wait only.
    std::function<void()> schauen;
    QPointer<QDialog> gezeigt;
    schauen = [&] {
        QDialog* d = plattform::wartedialog();
        if (d && d->isVisible() && d != gezeigt) {
            gezeigt = d;
            sagen(QStringLiteral("wartefenster ") + d->findChild<QLabel*>(QStringLiteral("Wartehinweis"))->text());
        }
        pollfd eingabe{STDIN_FILENO, POLLIN, 0};
        if (gezeigt && ::poll(&eingabe, 1, 0) > 0) {
            char zeile[64] = {};
            if (::read(STDIN_FILENO, zeile, sizeof zeile - 1) > 0 && qstrncmp(zeile, "abbrechen", 9) == 0)
                gezeigt->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        }
        QMetaObject::invokeMethod(qApp, schauen, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, schauen, Qt::QueuedConnection);
    return arbeitsplatz_laufen(argumente, sagen);
}

namespace {

// Five workstations of three program folder names start at the same moment, each storing a row at
// once, over an empty server and over an office whose database lies under the earlier naming
// ("BIN/<file>", three rows): BIN and Release without the setting Programmordner and with their
// own paths, KASSE2 without it and with copied settings that name another machine's folder, and a
// KASSE2 and a Release with the setting (BIN, as the earlier naming; BUERO, another name;
// GIBTSNICHT, a folder that does not exist; one for each round in turn), one of them with copied
// settings. Whoever comes first: afterwards the office has one database, every row stored is in it,
// nothing was put aside, no workstation was served an empty one while the office's rows existed,
// and every message names what is true. As many rounds as the suite has time for;
// ZELVO_STARTRENNEN_RUNDEN=50 runs 50 of each and prints the figures.
TEST_P(Serverschema, FuenfArbeitsplaetzeStartenZugleich) {
    const int runden = qEnvironmentVariableIsSet("ZELVO_STARTRENNEN_RUNDEN")
                           ? qEnvironmentVariableIntValue("ZELVO_STARTRENNEN_RUNDEN")
                           : 2;
    const QString anderer = wurzel_.path() + QStringLiteral("/anderer-rechner/BIN/");
    struct Arbeitsplatz {
        QString programm;
        QString daten;  // the folder its settings name for the database (empty: its own)
        bool mit_einstellung;
    };
    const std::array<Arbeitsplatz, 5> plaetze = {
        Arbeitsplatz{QStringLiteral("a/BIN"), {}, false}, Arbeitsplatz{QStringLiteral("b/Release"), {}, false},
        Arbeitsplatz{QStringLiteral("c/KASSE2"), anderer, false}, Arbeitsplatz{QStringLiteral("d/KASSE2"), {}, true},
        Arbeitsplatz{QStringLiteral("e/Release"), anderer, true}};
    const QString programm = QDir::cleanPath(programmordner_ermitteln());
    const Datenbankserver server = datenbankserver();
    std::array<QProcess, 5> p;
    for (size_t k = 0; k < p.size(); ++k) {
        const QString ordner = arbeitsplatz(plaetze[k].programm);
        const QString konfiguration = wurzel_.path() + QStringLiteral("/konfiguration%1/").arg(k);
        ASSERT_TRUE(QDir().mkpath(konfiguration));
        p[k].start(testprogramm_pfad(),
                   {QStringLiteral("--kindprozess"), QStringLiteral("arbeitsplatz_speichern"), ordner, konfiguration,
                    plaetze[k].daten.isEmpty() ? ordner : plaetze[k].daten, server.server, QString::number(server.port),
                    server.datenbank, server.benutzer});
    }
    ordner_umlenken(programm, windowsordner());
    for (QProcess& k : p) ASSERT_EQ(zeile_holen(k, "bereit").toStdString(), "bereit");

    const QStringList einstellungen = {QStringLiteral("BIN"), QStringLiteral("BUERO"), QStringLiteral("GIBTSNICHT")};
    std::map<QString, int> zahlen;  // what came of it, for the figures
    for (const bool frueher : {false, true}) {
        for (int runde = 0; runde < runden && !HasFailure(); ++runde) {
            const QString einstellung = einstellungen[(runde + 2 * int(frueher)) % einstellungen.size()];
            SCOPED_TRACE(QStringLiteral("%1 Runde %2, Programmordner=%3")
                             .arg(frueher ? QStringLiteral("früher unter BIN") : QStringLiteral("leer"))
                             .arg(runde)
                             .arg(einstellung)
                             .toStdString());
            const QString rundendatei = QStringLiteral("R%1-%2").arg(int(frueher)).arg(runde) + datei();
            const QStringList vorher =
                frueher ? QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}
                        : QStringList{};
            if (frueher) frueher_anlegen(QStringLiteral("z/BIN"), rundendatei, vorher);
            // Each line handed over before the test waits for any: all start at once.
            for (size_t k = 0; k < p.size(); ++k)
                p[k].write(QStringLiteral("%1 %2 W%3\n")
                               .arg(rundendatei, plaetze[k].mit_einstellung ? einstellung : QStringLiteral("-"))
                               .arg(k)
                               .toUtf8());
            for (QProcess& k : p) ASSERT_TRUE(k.waitForBytesWritten(60000));
            std::array<QString, 5> antwort;
            for (size_t k = 0; k < p.size(); ++k) {
                for (;;) {
                    antwort[k] = zeile_holen(p[k], "");
                    if (antwort[k].isEmpty() || antwort[k].startsWith(QLatin1String("gespeichert ")) ||
                        antwort[k].startsWith(QLatin1String("abgelehnt ")))
                        break;
                }
            }
            // The server afterwards: every schema of the file, and every one put aside.
            const QString name = rundendatei.toUpper();
            QStringList schemas;
            QSqlQuery q =
                abfragen(verbindung_,
                         QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname = ? OR "
                                        "nspname LIKE ? OR nspname LIKE ? ORDER BY 1"),
                         {name, QStringLiteral("%/") + name,
                          QStringLiteral("%") + name.section(QLatin1Char('.'), 0, -2) + QStringLiteral("_ALT%")});
            while (q.next()) schemas << q.value(0).toString();
            ASSERT_EQ(schemas.size(), 1) << schemas.join(' ').toStdString() << "\n"
                                         << QStringList(antwort.begin(), antwort.end()).join('\n').toStdString();
            const QString buero = schemas.front();
            ++zahlen[QStringLiteral("%1 die Datenbank unter '%2'")
                         .arg(frueher ? QStringLiteral("früher:") : QStringLiteral("leer:"),
                              buero.section('/', 0, -2).isEmpty()
                                  ? QStringLiteral("<Datei>")
                                  : buero.section('/', 0, -2) + QStringLiteral("/<Datei>"))];
            QStringList zeilen;
            QSqlQuery z =
                abfragen(verbindung_, QStringLiteral("SELECT name FROM \"%1\".\"ZWEITE\" ORDER BY nr").arg(buero));
            while (z.next()) zeilen << z.value(0).toString();
            QStringList erwartet = vorher;
            for (size_t k = 0; k < p.size(); ++k) {
                SCOPED_TRACE(antwort[k].toStdString());
                const QString& a = antwort[k];
                if (a.startsWith(QLatin1String("gespeichert "))) {
                    ++zahlen[QStringLiteral("gespeichert")];
                    erwartet << QStringLiteral("W%1").arg(k);
                    // Served the office's database, with the rows it held.
                    EXPECT_GE(a.section(' ', 1, 1).toInt(), vorher.size());
                    EXPECT_EQ(a.section(' ', 2, 2), buero);
                    const QString bericht = a.section(QStringLiteral(" || "), 1);
                    if (!bericht.isEmpty()) {
                        ++zahlen[QStringLiteral("übernommen und gemeldet")];
                        EXPECT_TRUE(bericht.contains(QStringLiteral("heißt jetzt '%1'").arg(buero)));
                    }
                } else {
                    ++zahlen[QStringLiteral("abgewiesen")];
                    ASSERT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_GEFUNDEN)));
                    // It names the database that holds the office's rows, and the step that reaches
                    // it, and makes none: the one of now (the setting that finds it), or, before a
                    // workstation of BIN took it over, the one of the earlier naming of another folder
                    // (never taken by guess; a program of that folder takes it over), or the setting
                    // BIN of the workstations that worked with it under that name meanwhile.
                    const QString bin = QStringLiteral("BIN/") + name;
                    if (frueher && a.contains(QStringLiteral("liegen unter '%1'").arg(bin))) {
                        ++zahlen[QStringLiteral("früher: BIN/<Datei> genannt")];
                        EXPECT_TRUE(a.contains(QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO").arg(bin)) ||
                                    (einstellung == QLatin1String("BIN") &&
                                     a.contains(QStringLiteral("(Programmordner=BIN), wie auf den anderen"))))
                            << a.toStdString();
                    } else {
                        EXPECT_TRUE(a.contains(QStringLiteral("liegen unter '%1'").arg(buero)));
                        if (a.contains(QStringLiteral("(Programmordner=")))
                            EXPECT_TRUE(
                                a.contains(QStringLiteral("(Programmordner=%1)").arg(buero.section('/', 0, -2))));
                        else
                            EXPECT_EQ(buero, name);
                    }
                    EXPECT_TRUE(a.contains(QStringLiteral("Es wurde keine neue Datenbank angelegt.")));
                }
            }
            std::sort(zeilen.begin(), zeilen.end());
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(zeilen, erwartet);
        }
    }
    for (QProcess& k : p) {
        k.closeWriteChannel();
        EXPECT_TRUE(k.waitForFinished(60000));
        EXPECT_EQ(k.exitCode(), 0) << k.readAllStandardError().toStdString();
    }
    if (qEnvironmentVariableIsSet("ZELVO_STARTRENNEN_RUNDEN"))
        for (const auto& [was, anzahl] : zahlen) std::cout << was.toStdString() << ": " << anzahl << "\n";
}

// A workstation of arbeitsplatz_speichern, started: its program folder below the test's, a
// configuration folder of its own, its settings naming its own folder, the clients named.
// (arbeitsplatz_mit_fenstern: the same as a program with windows.)
void arbeitsplatz_starten(QProcess& p, const QString& wurzel, const QString& programm, const QString& mandanten = {},
                          const QString& aufgabe = QStringLiteral("arbeitsplatz_speichern")) {
    const QString ordner = wurzel + QLatin1Char('/') + programm + QLatin1Char('/');
    const QString konfiguration = wurzel + QStringLiteral("/konfiguration-") + QString(programm).replace('/', '-');
    ASSERT_TRUE(QDir().mkpath(ordner) && QDir().mkpath(konfiguration));
    const Datenbankserver server = datenbankserver();
    p.start(testprogramm_pfad(),
            {QStringLiteral("--kindprozess"), aufgabe, ordner, konfiguration + QLatin1Char('/'), ordner, server.server,
             QString::number(server.port), server.datenbank, server.benutzer, mandanten});
    ASSERT_EQ(zeile_holen(p, "bereit").toStdString(), "bereit");
}

// The workstation's answer to a line: "gespeichert ..." or "abgelehnt ..." (its notes passed over).
// What a workstation says it did with the line it was handed last.
QString gespeichert_oder_abgelehnt(QProcess& p) {
    for (;;) {
        const QString antwort = zeile_holen(p, "");
        if (antwort.isEmpty() || antwort.startsWith(QLatin1String("gespeichert ")) ||
            antwort.startsWith(QLatin1String("abgelehnt ")))
            return antwort;
    }
}

QString speichern(QProcess& p, const QString& zeile) {
    p.write((zeile + QLatin1Char('\n')).toUtf8());
    return gespeichert_oder_abgelehnt(p);
}

void beenden(QProcess& p) {
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The rows of a schema's table ZWEITE as the server holds them.
QStringList zeilen_von(const QString& verbindung, const QString& schema) {
    QStringList zeilen;
    QSqlQuery q = abfragen(verbindung, QStringLiteral("SELECT name FROM \"%1\".\"ZWEITE\" ORDER BY nr").arg(schema));
    while (q.next()) zeilen << q.value(0).toString();
    return zeilen;
}

// A workstation with windows (arbeitsplatz_mit_fenstern) given the line zeile: each line it says up to
// its outcome ("gespeichert ..." or "abgelehnt ..."), "Abbrechen" clicked once the window of a wait
// shows.
QStringList abbrechen_sobald_gewartet(QProcess& p, const QString& zeile) {
    p.write((zeile + QLatin1Char('\n')).toUtf8());
    QStringList zeilen;
    for (;;) {
        zeilen << zeile_holen(p, "");
        const QString& z = zeilen.back();
        if (z.isEmpty() || z.startsWith(QLatin1String("gespeichert ")) || z.startsWith(QLatin1String("abgelehnt ")))
            return zeilen;
        if (z.startsWith(QLatin1String("wartefenster ")) && zeilen.filter(QStringLiteral("wartefenster ")).size() == 1)
            p.write("abbrechen\n");
    }
}

// Those lines tell of one wait: its window showed once with the note hinweis, the hourglass before it
// and the normal pointer after.
void einmal_gewartet(const QStringList& zeilen, const QString& hinweis) {
    const QString gesagt = zeilen.join('\n');
    EXPECT_EQ(zeilen.filter(QStringLiteral("wartefenster ")), QStringList{QStringLiteral("wartefenster ") + hinweis})
        << gesagt.toStdString();
    const qsizetype fenster = zeilen.indexOf(QStringLiteral("wartefenster ") + hinweis);
    EXPECT_TRUE(fenster > 0 && zeilen.mid(0, fenster).contains(QStringLiteral("zeiger %1").arg(ZEIGER_SANDUHR)) &&
                zeilen.mid(fenster).contains(QStringLiteral("zeiger %1").arg(ZEIGER_STANDARD)))
        << gesagt.toStdString();
}

// A workstation of the office with Programmordner=FIRMA beside the database of client FIRMA, with
// this version's mark and as the earlier version left it: refused in words, naming the setting
// and the client; the client's workstation and the office's (without the setting) each keep their
// own rows, and each sees only its own.
TEST_P(Serverschema, EinProgrammordnerWieEinMandantNimmtDessenDatenbankNicht) {
    const QString mandanten = QStringLiteral("FIRMA,DEMO");
    QProcess buero, buero_firma, mandant;
    arbeitsplatz_starten(buero, wurzel_.path(), QStringLiteral("a/BIN"), mandanten);
    arbeitsplatz_starten(buero_firma, wurzel_.path(), QStringLiteral("b/BIN"), mandanten);
    arbeitsplatz_starten(mandant, wurzel_.path(), QStringLiteral("c/BIN"), mandanten);
    for (const bool markiert : {true, false}) {
        SCOPED_TRACE(markiert);
        const QString f = QStringLiteral("M%1").arg(int(markiert)) + datei();
        const QString des_mandanten = QStringLiteral("FIRMA\\") + f.toUpper();
        EXPECT_EQ(speichern(mandant, QStringLiteral("FIRMA/%1 - K1").arg(f)),
                  QStringLiteral("gespeichert 0 %1 || ").arg(des_mandanten).trimmed());
        if (!markiert) kennzeichen_setzen(des_mandanten, {});
        EXPECT_TRUE(speichern(buero, QStringLiteral("%1 - B1").arg(f)).startsWith(QStringLiteral("gespeichert 0 ")));
        const QString abgelehnt = speichern(buero_firma, QStringLiteral("%1 FIRMA B2").arg(f));
        EXPECT_TRUE(abgelehnt.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_OEFFNEN)) &&
                    abgelehnt.contains(QStringLiteral("Programmordner=FIRMA")) &&
                    abgelehnt.contains(QStringLiteral("Mandanten FIRMA")) &&
                    abgelehnt.contains(QStringLiteral("'FIRMA/%1'").arg(f.toUpper())))
            << abgelehnt.toStdString();
        // Where the office's rows are, as a workstation without the setting finds them.
        EXPECT_TRUE(abgelehnt.contains(
            QStringLiteral("Die Daten des Programmordners findet ein Arbeitsplatz ohne diese Einstellung unter '%1'")
                .arg(f.toUpper())))
            << abgelehnt.toStdString();
        EXPECT_TRUE(speichern(mandant, QStringLiteral("FIRMA/%1 - K2").arg(f))
                        .startsWith(QStringLiteral("gespeichert 1 %1 ").arg(des_mandanten)));
        EXPECT_TRUE(speichern(buero, QStringLiteral("%1 - B3").arg(f)).startsWith(QStringLiteral("gespeichert 1 ")));
        EXPECT_EQ(zeilen_von(verbindung_, des_mandanten), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
        EXPECT_EQ(zeilen_von(verbindung_, f.toUpper()), (QStringList{QStringLiteral("B1"), QStringLiteral("B3")}));
    }
    for (QProcess* p : {&buero, &buero_firma, &mandant}) beenden(*p);
}

// Two databases of the program folder under a setting of 70 bytes stay two, each under a name the
// server holds whole, and a second workstation finds each again.
TEST_P(Serverschema, ZweiDatenbankenUnterEinerLangenEinstellungBleibenZwei) {
    const QString eigen = QFileInfo(wurzel_.path()).fileName().toUpper();
    const QString einstellung = eigen + QString(70 - eigen.size(), QLatin1Char('L'));
    ASSERT_EQ(einstellung.toUtf8().size(), 70);
    QProcess eins, zwei;
    arbeitsplatz_starten(eins, wurzel_.path(), QStringLiteral("a/BIN"));
    arbeitsplatz_starten(zwei, wurzel_.path(), QStringLiteral("b/KASSE2"));
    QStringList namen;
    for (const QString& f : {QStringLiteral("LANGA0.MDB"), QStringLiteral("LANGB0.MDB")}) {
        const QString a = speichern(eins, QStringLiteral("%1 %2 E%1").arg(f, einstellung));
        ASSERT_TRUE(a.startsWith(QStringLiteral("gespeichert 0 "))) << a.toStdString();
        namen << a.section(' ', 2, 2);
        EXPECT_LE(namen.back().toUtf8().size(), 63);
        EXPECT_TRUE(namen.back().endsWith(QLatin1Char('/') + f)) << a.toStdString();
    }
    EXPECT_NE(namen[0], namen[1]);
    for (const QString& f : {QStringLiteral("LANGA0.MDB"), QStringLiteral("LANGB0.MDB")}) {
        const QString a = speichern(zwei, QStringLiteral("%1 %2 Z%1").arg(f, einstellung));
        EXPECT_EQ(a.section(' ', 0, 2), QStringLiteral("gespeichert 1 ") + namen[f.startsWith("LANGA") ? 0 : 1]);
    }
    EXPECT_EQ(zeilen_von(verbindung_, namen[0]),
              (QStringList{QStringLiteral("ELANGA0.MDB"), QStringLiteral("ZLANGA0.MDB")}));
    EXPECT_EQ(zeilen_von(verbindung_, namen[1]),
              (QStringList{QStringLiteral("ELANGB0.MDB"), QStringLiteral("ZLANGB0.MDB")}));
    for (QProcess* p : {&eins, &zwei}) beenden(*p);
}

// A schema of something else (a DBA's backup "SICHERUNG/<file>" with a table of its own) is never
// taken for the office's database: the workstation makes its own beside it, and the schema keeps
// its table and rows, untouched. One under the office's own name is said, naming it.
TEST_P(Serverschema, EinFremdesSchemaBleibtUnberuehrt) {
    const QString name = datei().toUpper(), unter_dem_namen = QStringLiteral("F") + datei().toUpper();
    const QString sicherung = QStringLiteral("SICHERUNG/") + name;
    for (const QString& schema : {sicherung, unter_dem_namen}) {
        abfragen(verbindung_, QStringLiteral("CREATE SCHEMA \"%1\"").arg(schema));
        abfragen(verbindung_,
                 QStringLiteral("CREATE TABLE \"%1\".rechnungen (nr integer, betrag numeric)").arg(schema));
        abfragen(verbindung_, QStringLiteral("INSERT INTO \"%1\".rechnungen VALUES (1, 10.5), (2, 20)").arg(schema));
    }
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/RELEASE"));
    EXPECT_EQ(speichern(p, datei() + QStringLiteral(" - W1")), QStringLiteral("gespeichert 0 %1 ||").arg(name));
    const QString abgelehnt = speichern(p, QStringLiteral("F") + datei() + QStringLiteral(" - W2"));
    EXPECT_TRUE(abgelehnt.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_UNBEKANNTES_FORMAT)) &&
                abgelehnt.contains(QLatin1Char('\'') + unter_dem_namen + QLatin1Char('\'')) &&
                abgelehnt.contains(QStringLiteral("keine Datenbank dieses Programms")))
        << abgelehnt.toStdString();
    beenden(p);
    for (const QString& schema : {sicherung, unter_dem_namen}) {
        SCOPED_TRACE(schema.toStdString());
        QSqlQuery t =
            abfragen(verbindung_,
                     QStringLiteral("SELECT string_agg(c.relname, ' ' ORDER BY c.relname), "
                                    "coalesce(obj_description(n.oid, 'pg_namespace'), '') FROM pg_namespace n "
                                    "LEFT JOIN pg_class c ON c.relnamespace = n.oid AND c.relkind = 'r' "
                                    "WHERE n.nspname = ? GROUP BY n.oid"),
                     {schema});
        ASSERT_TRUE(t.next()) << "gone";
        EXPECT_EQ(t.value(0).toString(), QStringLiteral("rechnungen"));
        EXPECT_EQ(t.value(1).toString(), QString());
        QSqlQuery z = abfragen(verbindung_, QStringLiteral("SELECT count(*) FROM \"%1\".rechnungen").arg(schema));
        ASSERT_TRUE(z.next());
        EXPECT_EQ(z.value(0).toInt(), 2);
    }
    EXPECT_EQ(zeilen_von(verbindung_, name), QStringList{QStringLiteral("W1")});
}

// A workstation whose database is still its own file (20,000 rows) opens after another one made the
// database new on the server: it works with the server's and is told so, naming its file and the
// rows on each side; nothing is merged, and the file stays whole where it is.
TEST_P(Serverschema, EineEigeneDateiMitZeilenWirdGenanntUndBleibtGanz) {
    QProcess erster, zweiter;
    arbeitsplatz_starten(erster, wurzel_.path(), QStringLiteral("a/BIN"));
    ASSERT_EQ(speichern(erster, datei() + QStringLiteral(" - W1")),
              QStringLiteral("gespeichert 0 %1 ||").arg(datei().toUpper()));
    const QString pfad = wurzel_.path() + QStringLiteral("/b/BIN/") + datei();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    const Datenbankserver server = datenbankserver();
    datenbankserver_vorgeben(Datenbankserver{});
    {
        Datenbank lokal = Datenbank::anlegen(pfad, {zweite_tabelle()});
        lokal.transaktion([&] {
            Recordset r = lokal.recordset(QStringLiteral("ZWEITE"));
            for (int i = 0; i < 20000; ++i) {
                r.neu();
                r.setzen(QStringLiteral("name"), QStringLiteral("L%1").arg(i));
                r.speichern();
            }
        });
    }
    datenbanken_schliessen();
    datenbankserver_vorgeben(server);
    const QByteArray vorher = datei_lesen(pfad);
    arbeitsplatz_starten(zweiter, wurzel_.path(), QStringLiteral("b/BIN"));
    const QString a = speichern(zweiter, datei() + QStringLiteral(" - W2"));
    EXPECT_TRUE(
        a.startsWith(QStringLiteral("gespeichert 1 %1 || ").arg(datei().toUpper())) &&
        a.contains(QDir::toNativeSeparators(pfad) + QStringLiteral(" dieses Arbeitsplatzes (20000 Datensätze)")) &&
        a.contains(QStringLiteral("'%1' (1 Datensätze)").arg(datei().toUpper())) &&
        a.contains(QStringLiteral("Datei beiseite legen")))
        << a.toStdString();
    for (QProcess* p : {&erster, &zweiter}) beenden(*p);
    EXPECT_EQ(datei_lesen(pfad), vorher);
    EXPECT_EQ(QDir(QFileInfo(pfad).absolutePath()).entryList(QDir::Files), QStringList{datei()});
    EXPECT_EQ(zeilen_von(verbindung_, datei().toUpper()), (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));
}

// The schemas of the server whose names end as name does, in order.
QStringList schemas_auf(const QString& verbindung, const QString& name) {
    QStringList namen;
    QSqlQuery q = abfragen(
        verbindung, QStringLiteral("SELECT nspname FROM pg_namespace WHERE right(nspname, ?) = ? ORDER BY nspname"),
        {int(name.size()), name});
    while (q.next()) namen << q.value(0).toString();
    return namen;
}

// An office whose previous version worked with Programmordner=FIRMA10 beside client FIRMA10 (as that
// version allowed): the office's databases lie under the client's name, marked the program
// folder's, the client's own beside them, and one database both used. After the update every
// workstation knows the client list. Each of the office's under the client's name is that client's
// database name too: with the setting still and without it, it is named with both and the one step
// for whoever runs the server (under another name that is no client, the step names that one), and
// that step reaches every row. The client's own database stays as it was. Nothing empty is made on
// any way.
TEST_P(Serverschema, EinBueroUnterDemNamenEinesMandantenErreichtNachDemUpdateSeineDaten) {
    const QString u = QStringLiteral("U") + datei(), v = QStringLiteral("V") + datei(),
                  m = QStringLiteral("M") + datei(), c = QStringLiteral("C") + datei();
    const QString U = u.toUpper(), V = v.toUpper(), M = m.toUpper(), C = c.toUpper();
    const QString firma = QStringLiteral("FIRMA10/");
    eigener_server();
    // The previous version, which did not refuse the setting: a workstation of it made what it made,
    // the client's databases named by folder and file as the office's under the setting were.
    {
        QProcess frueher;
        arbeitsplatz_starten(frueher, wurzel_.path(), QStringLiteral("a/BIN"));
        for (const QString& zeile : {firma + c + QStringLiteral(" - K1"), u + QStringLiteral(" FIRMA10 A1"),
                                     u + QStringLiteral(" FIRMA10 A2"), v + QStringLiteral(" FIRMA10 A1"),
                                     firma + m + QStringLiteral(" - K1"), m + QStringLiteral(" FIRMA10 A1")}) {
            ASSERT_TRUE(speichern(frueher, zeile).startsWith(QStringLiteral("gespeichert "))) << zeile.toStdString();
            identitaeten_entfernen();
            if (zeile.startsWith(firma))
                abfragen(verbindung_, QStringLiteral("ALTER SCHEMA \"FIRMA10\\%1\" RENAME TO \"%2\"")
                                          .arg(zeile.section(QLatin1Char(' '), 0, 0).mid(firma.size()).toUpper(),
                                               zeile.section(QLatin1Char(' '), 0, 0).toUpper()));
        }
        beenden(frueher);
    }
    const auto kennzeichen = [this](const QString& schema) {
        QSqlQuery q = abfragen(verbindung_,
                               QStringLiteral("SELECT coalesce(obj_description(oid, 'pg_namespace'), '') FROM "
                                              "pg_namespace WHERE nspname = ?"),
                               {schema});
        return q.next() ? q.value(0).toString() : QStringLiteral("(fehlt)");
    };
    ASSERT_EQ(kennzeichen(firma + U), SCHEMA_MIT_EINSTELLUNG);
    ASSERT_EQ(kennzeichen(firma + M), SCHEMA_NACH_ORDNER + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG);

    QProcess buero, mandant;
    arbeitsplatz_starten(buero, wurzel_.path(), QStringLiteral("b/BIN"), QStringLiteral("FIRMA10,DEMO"));
    arbeitsplatz_starten(mandant, wurzel_.path(), QStringLiteral("c/BIN"), QStringLiteral("FIRMA10,DEMO"));
    // The office's database under the client's name is that client's database name too: named with
    // both and the one step, with the setting still and without it, never taken over.
    const QRegularExpression anweisung(QStringLiteral("ALTER SCHEMA \"[^\"]+\" RENAME TO \"[^\"]+\""));
    QString a = speichern(buero, u + QStringLiteral(" FIRMA10 B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_OEFFNEN)) &&
                a.contains(QStringLiteral("Programmordner=FIRMA10")) &&
                a.contains(QStringLiteral("'%1'").arg(firma + U)) && a.contains(QStringLiteral("Mandant FIRMA10")) &&
                a.contains(QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"%2\"").arg(firma + U, U)) &&
                a.contains(QStringLiteral("Einstellung auf allen Arbeitsplätzen entfernen")))
        << a.toStdString();
    a = speichern(buero, u + QStringLiteral(" - B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_GEFUNDEN)) &&
                a.contains(QStringLiteral("Mandant FIRMA10")))
        << a.toStdString();
    // The step taken: every row, under the name the workstation now gives the database.
    abfragen(verbindung_, anweisung.match(a).captured());
    a = speichern(buero, u + QStringLiteral(" - B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 2 %1 ||").arg(U))) << a.toStdString();
    // Under a setting that is no client: the step names that setting's name.
    a = speichern(buero, v + QStringLiteral(" BUEROU10 B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) &&
                a.contains(QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"BUEROU10/%2\"").arg(firma + V, V)))
        << a.toStdString();
    abfragen(verbindung_, anweisung.match(a).captured());
    a = speichern(buero, v + QStringLiteral(" BUEROU10 B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 1 BUEROU10/%1 ||").arg(V))) << a.toStdString();
    // The one office and client both used: named, with the step for whoever runs the server.
    a = speichern(buero, m + QStringLiteral(" - B1"));
    const QRegularExpressionMatch schritt =
        QRegularExpression(QStringLiteral("ALTER SCHEMA \"[^\"]+\" RENAME TO \"[^\"]+\"")).match(a);
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_GEFUNDEN)) &&
                a.contains(QStringLiteral("'%1'").arg(firma + M)) &&
                a.contains(QStringLiteral("Es wurde keine neue Datenbank angelegt")) && schritt.hasMatch())
        << a.toStdString();
    EXPECT_FALSE(schema_da(M));
    abfragen(verbindung_, schritt.captured());
    a = speichern(buero, m + QStringLiteral(" - B2"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 2 %1 ||").arg(M))) << a.toStdString();
    // The client: the server holds the databases of the office under the setting BUEROU10 too, so its
    // database of the earlier version goes to neither unasked; the statement for this office, the first
    // its words give, takes it under this version's name of it with its rows.
    const QString des_mandanten = QStringLiteral("FIRMA10\\") + C;
    a = speichern(mandant, firma + c + QStringLiteral(" - K2"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) &&
                a.contains(QStringLiteral("ohne Einstellung Programmordner (dieser Arbeitsplatz)")) &&
                a.contains(QStringLiteral("Programmordner=BUEROU10")) &&
                a.contains(QStringLiteral("RENAME TO %1").arg(als_sql_name(des_mandanten))))
        << a.toStdString();
    EXPECT_FALSE(schema_da(des_mandanten));
    abfragen(verbindung_, anweisung.match(a).captured());
    a = speichern(mandant, firma + c + QStringLiteral(" - K2"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 1 %1 ||").arg(des_mandanten))) << a.toStdString();
    for (QProcess* p : {&buero, &mandant}) beenden(*p);

    EXPECT_EQ(zeilen_von(verbindung_, U),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1")}));
    EXPECT_EQ(zeilen_von(verbindung_, QStringLiteral("BUEROU10/") + V),
              (QStringList{QStringLiteral("A1"), QStringLiteral("B1")}));
    EXPECT_EQ(zeilen_von(verbindung_, M),
              (QStringList{QStringLiteral("K1"), QStringLiteral("A1"), QStringLiteral("B2")}));
    EXPECT_EQ(zeilen_von(verbindung_, des_mandanten), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    EXPECT_TRUE(kennzeichen(des_mandanten).contains(identitaet_kennzeichen(false, QStringLiteral("FIRMA10"), c)))
        << kennzeichen(des_mandanten).toStdString();
    // The marks kept, each with whose it is now.
    EXPECT_EQ(kennzeichen(U), SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + identitaet_kennzeichen(true, {}, u));
    EXPECT_EQ(
        kennzeichen(QStringLiteral("BUEROU10/") + V),
        SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + identitaet_kennzeichen(true, QStringLiteral("BUEROU10"), v));
    // Nothing empty beside them, nothing left under the client's name but the client's own.
    EXPECT_EQ(schemas_auf(verbindung_, datei().toUpper()),
              (QStringList{QStringLiteral("BUEROU10/") + V, des_mandanten, M, U}));
}

// "Abbrechen" in the window of a wait ends the wait, whatever statement waits: the first look's
// count of a table another program holds whole, and the take-over's own hold of a table another
// program reads. The workstation says it did not open the database and shows no other wait; nothing
// is taken over or renamed, then or once the table is free. The hourglass shows while it waits.
TEST_P(Serverschema, AbbrechenBeendetJedesWartenUndNichtsWirdUebernommen) {
    const std::vector<const char*> sperren = {"ACCESS EXCLUSIVE", "ACCESS SHARE"};
    for (size_t i = 0; i < sperren.size(); ++i) {
        SCOPED_TRACE(sperren[i]);
        const QString name = QStringLiteral("A%1").arg(i) + datei();
        const QString frueher = QStringLiteral("BIN/") + name.toUpper();
        frueher_anlegen(QStringLiteral("z/BIN"), name,
                        {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        abfragen(verbindung_, QStringLiteral("BEGIN"));
        abfragen(verbindung_,
                 QStringLiteral("LOCK TABLE \"%1\".\"ZWEITE\" IN %2 MODE").arg(frueher, QLatin1String(sperren[i])));
        QProcess p;
        arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"), {},
                             QStringLiteral("arbeitsplatz_mit_fenstern"));
        const QStringList zeilen = abbrechen_sobald_gewartet(p, name + QStringLiteral(" - W1"));
        einmal_gewartet(zeilen, QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Programm benutzt, "
                                               "bitte warten ...")
                                    .arg(frueher));
        EXPECT_TRUE(zeilen.back().startsWith(
            QStringLiteral("abgelehnt %1 Das Warten auf die Datenbank '%2', die ein anderes Programm gerade benutzt, "
                           "wurde abgebrochen; die Datenbank '%3' wurde hier nicht geöffnet")
                .arg(DB_GESPERRT)
                .arg(frueher, name.toUpper())))
            << zeilen.join('\n').toStdString();
        EXPECT_FALSE(schema_da(name.toUpper()));
        abfragen(verbindung_, QStringLiteral("COMMIT"));
        beenden(p);
        EXPECT_FALSE(schema_da(name.toUpper()));
        EXPECT_EQ(zeilen_von(verbindung_, frueher),
                  (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}));
    }
}

// A schema that carries this suite's mark but none of its tables (made by hand, with a table of its
// own) is none of its databases: under the workstation's own earlier name it is named and nothing is
// made beside it; under another folder's name, marked as made under a setting, it is neither taken
// nor named, and the database is made new. Each keeps its mark and its table.
TEST_P(Serverschema, EinKennzeichenOhneTabellenMachtKeineDatenbankDerSuite) {
    const QString eigen = QStringLiteral("E") + datei(), lager = QStringLiteral("L") + datei();
    const QString bin = QStringLiteral("BIN/") + eigen.toUpper(), anderswo = QStringLiteral("LAGER/") + lager.toUpper();
    for (const auto& [schema, kennzeichen] :
         {std::pair{bin, SCHEMA_NEU_ANGELEGT}, std::pair{anderswo, SCHEMA_MIT_EINSTELLUNG}}) {
        abfragen(verbindung_, QStringLiteral("CREATE SCHEMA \"%1\"").arg(schema));
        abfragen(verbindung_, QStringLiteral("CREATE TABLE \"%1\".\"Artikel\" (nr integer)").arg(schema));
        abfragen(verbindung_, QStringLiteral("INSERT INTO \"%1\".\"Artikel\" VALUES (1), (2)").arg(schema));
        kennzeichen_setzen(schema, kennzeichen);
    }
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    const QString a = speichern(p, eigen + QStringLiteral(" - W1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_UNBEKANNTES_FORMAT)) &&
                a.contains(QStringLiteral("'%1'").arg(bin)) &&
                a.contains(QStringLiteral("keine Datenbank dieses Programms")))
        << a.toStdString();
    EXPECT_EQ(speichern(p, lager + QStringLiteral(" - W2")),
              QStringLiteral("gespeichert 0 %1 ||").arg(lager.toUpper()));
    beenden(p);
    EXPECT_FALSE(schema_da(eigen.toUpper()));
    for (const auto& [schema, kennzeichen] :
         {std::pair{bin, SCHEMA_NEU_ANGELEGT}, std::pair{anderswo, SCHEMA_MIT_EINSTELLUNG}}) {
        SCOPED_TRACE(schema.toStdString());
        QSqlQuery q = abfragen(verbindung_,
                               QStringLiteral("SELECT coalesce(obj_description(n.oid, 'pg_namespace'), ''), (SELECT "
                                              "count(*) FROM \"%1\".\"Artikel\") FROM pg_namespace n WHERE nspname = ?")
                                   .arg(schema),
                               {schema});
        ASSERT_TRUE(q.next()) << "gone";
        EXPECT_EQ(q.value(0).toString(), kennzeichen);
        EXPECT_EQ(q.value(1).toInt(), 2);
    }
}

// The same setting typed on one workstation with an umlaut as one character (NFC) and on another as
// a letter and its accent (NFD) names one database, whichever makes it: each finds the other's rows.
TEST_P(Serverschema, EineEinstellungInZweiUnicodeFormenNenntEineDatenbank) {
    const QString nfc = QStringLiteral("K\u00fchn"), nfd = QStringLiteral("Ku\u0308hn");
    const QString schema = QStringLiteral("K\u00dcHN/");
    QProcess eins, zwei;
    arbeitsplatz_starten(eins, wurzel_.path(), QStringLiteral("a/BIN"));
    arbeitsplatz_starten(zwei, wurzel_.path(), QStringLiteral("b/KASSE"));
    const std::vector<std::pair<QString, QString>> reihen = {{nfc, nfd}, {nfd, nfc}};
    for (size_t i = 0; i < reihen.size(); ++i) {
        const QString f = QStringLiteral("N%1").arg(i) + datei();
        EXPECT_EQ(speichern(eins, QStringLiteral("%1 %2 E").arg(f, reihen[i].first)),
                  QStringLiteral("gespeichert 0 %1 ||").arg(schema + f.toUpper()));
        EXPECT_EQ(speichern(zwei, QStringLiteral("%1 %2 Z").arg(f, reihen[i].second)),
                  QStringLiteral("gespeichert 1 %1 ||").arg(schema + f.toUpper()));
        EXPECT_EQ(schemas_auf(verbindung_, f.toUpper()), QStringList{schema + f.toUpper()});
    }
    for (QProcess* p : {&eins, &zwei}) beenden(*p);
}

// A database that opening or making would refuse while nothing of it is there (the setting named as
// a client, a setting with "~", a schema of something else under its earlier name) is refused
// before the module announces a database made: it is not made, and nothing says it would be.
TEST_P(Serverschema, EinAbgelehnteDatenbankWirdNichtAlsAngelegtAngekuendigt) {
    datenbank_mandanten_nennen({QStringLiteral("FIRMA")});
    abfragen(verbindung_, QStringLiteral("CREATE SCHEMA \"BIN/F%1\"").arg(datei().toUpper()));
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    struct Fall {
        QString einstellung;
        QString datei;
        int nummer;
    };
    const std::vector<Fall> faelle = {{QStringLiteral("Firma"), datei(), DB_DATEI_NICHT_OEFFNEN},
                                      {QStringLiteral("A~B"), datei(), DB_DATEI_NICHT_OEFFNEN},
                                      {{}, QStringLiteral("F") + datei(), DB_UNBEKANNTES_FORMAT}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.einstellung.toStdString());
        Datenbankserver s = datenbankserver();
        s.programmordner = f.einstellung;
        datenbankserver_vorgeben(s);
        Datenbankdefinition def;
        def.pfad = bin + f.datei;
        def.tabellen = {zweite_tabelle()};
        def.vor_dem_anlegen = [] { ADD_FAILURE() << "als angelegt angekündigt"; };
        try {
            Datenbank::oeffnen_oder_anlegen(def);
            ADD_FAILURE() << "geöffnet oder angelegt";
        } catch (const Datenbankfehler& fehler) {
            EXPECT_EQ(fehler.nummer, f.nummer) << fehler.text.toStdString();
        }
    }
    EXPECT_EQ(schemas_auf(verbindung_, datei().toUpper()), QStringList{QStringLiteral("BIN/F") + datei().toUpper()});
}

// A maintenance of the server's catalogue that holds the table of the schemas' comments (as VACUUM
// FULL or REINDEX of it do) is waited for with the windows painted, the hourglass and the note of
// the wait, at the first look before the decision; once it is done, the database opens.
TEST_P(Serverschema, EinGewartetesVerzeichnisWirdMitHinweisAbgewartet) {
    const Serveranweisungen eigene_datenbank(datenbankserver());
    const QString verwaltung = verbindung_ + QStringLiteral("_verzeichnis");
    serververbindung_oeffnen(verwaltung, datenbankserver());
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    {
        Datenbank db = Datenbank::anlegen(bin + datei(), {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    datenbanken_schliessen();
    abfragen(verwaltung, QStringLiteral("BEGIN"));
    abfragen(verwaltung, QStringLiteral("LOCK TABLE pg_catalog.pg_description IN ACCESS EXCLUSIVE MODE"));
    QStringList hinweise;
    QList<int> zeiger;
    datenbank_wartehinweis_setzen([&](const QString& h) {
        hinweise << h;
        // The maintenance is done once the workstation waits for it.
        if (!h.isEmpty() && hinweise.size() == 1) abfragen(verwaltung, QStringLiteral("COMMIT"));
    });
    mauszeigeranzeige_setzen([&](int z) { zeiger << z; });
    datenbank_wartezeit_setzen(300);
    try {
        Datenbank db = Datenbank::oeffnen(arbeitsplatz(QStringLiteral("b/KASSE")) + datei());
        EXPECT_EQ(namen(db), QStringList{QStringLiteral("eins")});
    } catch (const Datenbankfehler& f) {
        ADD_FAILURE() << f.nummer << " " << f.text.toStdString();
    }
    datenbank_wartehinweis_setzen({});
    mauszeigeranzeige_setzen({});
    mauszeiger_setzen(ZEIGER_STANDARD);
    EXPECT_EQ(hinweise, (QStringList{QStringLiteral("Das Verzeichnis des Datenbankservers wird gerade von einem "
                                                    "anderen Programm gewartet; die Datenbank '%1' wird danach "
                                                    "geöffnet, bitte warten ...")
                                         .arg(datei().toUpper()),
                                     QString()}));
    EXPECT_EQ(zeiger, (QList<int>{ZEIGER_SANDUHR, ZEIGER_STANDARD}));
    datenbanken_schliessen();
    QSqlDatabase::database(verwaltung).close();
    QSqlDatabase::removeDatabase(verwaltung);
}

DATENBANK_MASCHINEN(Serverschema);

}  // namespace

// --- a connection the server lost ----------------------------------------------------------------

// A program whose connection to the server was lost: the database and a recordset open on the
// server of the arguments, one row read; says "offen", waits for a line, then (unless the line
// is "ende") reaches the row again and says what it was told. Then ends as every program does.
KINDAUFGABE(datenbank_server_verloren) {
    maschine_aus_argumenten(argumente);
    datenbank_wiederverbindung_setzen(2, 10);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(QStringLiteral("PROBE"));
        if (r.text(QStringLiteral("name")).isEmpty()) return 2;
        printf("offen\n");
        fflush(stdout);
        char zeile[16];
        if (!fgets(zeile, sizeof zeile, stdin)) return 3;
        if (qstrcmp(zeile, "ende\n") == 0) return 0;
        r.erster();
        printf("gelesen %s\n", qPrintable(r.text(QStringLiteral("name"))));
    } catch (const Datenbankfehler& f) {
        printf("%d %s\n", f.nummer, f.text.toUtf8().constData());
    }
    fflush(stdout);
    return 0;
}

namespace {

// The server lost under an open program: restarted (a cluster of this test program's own,
// restarted on its port), or the program's connection ended by the server's administrator (on
// the cluster of the test command). Cases of the server alone.
class Verbindungsverlust : public Datenbankschicht {
protected:
    static void TearDownTestSuite() { eigener_cluster().reset(); }
    void SetUp() override {
        Datenbankschicht::SetUp();
        if (IsSkipped()) return;
        datenbank_wartehinweis_setzen([this](const QString& h) { hinweise_ << h; });
        mauszeigeranzeige_setzen([this](int z) { zeiger_ << z; });
    }
    void TearDown() override {
        datenbanken_schliessen();
        datenbank_wartehinweis_setzen({});
        warteanzeige_setzen({});
        mauszeigeranzeige_setzen({});
        mauszeiger_setzen(ZEIGER_STANDARD);
        datenbank_wiederverbindung_setzen(4, 500);
        if (eigener_cluster() && !eigener_cluster()->laeuft()) EXPECT_TRUE(eigener_cluster()->starten());
        Datenbankschicht::TearDown();
    }
    // The cluster of the test program, made at its first use and shared by the cases; the
    // layer's connections from now on go there. Null (the case skipped) where it cannot be had.
    Wegwerfcluster* cluster() {
        auto& c = eigener_cluster();
        static QString grund;  // why it cannot be had, once that is known
        if (!c && grund.isEmpty()) {
            auto neu = std::make_unique<Wegwerfcluster>();
            if (neu->einrichten(grund))
                c = std::move(neu);
            else if (grund.isEmpty())
                grund = QStringLiteral("ohne Grund misslungen");
        }
        grund_ = grund;
        if (!c) return nullptr;
        datenbankserver_vorgeben(c->server());
        return c.get();
    }
    static std::unique_ptr<Wegwerfcluster>& eigener_cluster() {
        static std::unique_ptr<Wegwerfcluster> c;
        return c;
    }
    static QString hinweis(const QString& server) {
        return QStringLiteral(
                   "Die Verbindung zum Datenbankserver %1 ist unterbrochen und wird neu aufgebaut, bitte "
                   "warten ...")
            .arg(server);
    }
    // The one row "eins" stored in a, and a recordset that has read it.
    Recordset eins_gelesen(Datenbank& a) {
        namen_einfuegen(a, {QStringLiteral("eins")});
        Recordset r = a.recordset(QStringLiteral("PROBE"));
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
        return r;
    }
    // The error of reading the first row through r, none when it was read.
    static std::optional<Datenbankfehler> erste_zeile_lesen(Recordset& r) {
        try {
            r.erster();
            r.text(QStringLiteral("name"));
        } catch (const Datenbankfehler& f) {
            return f;
        }
        return std::nullopt;
    }
    // Another program (a connection of its own) sets the name of the first row, or adds a row
    // of that name (neu): the key of the row.
    int64_t anderes_programm(const QString& name, bool neu = false) {
        Datenbank b = Datenbank::oeffnen(db_pfad(QStringLiteral("PROBE.MDB")));
        Recordset r = b.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
        const Zeilenbild erste = neu ? Zeilenbild{} : r.zeilenbild();
        const Zeilenergebnis e = zeile_speichern(
            r, neu, [&name](Recordset& x) { x.setzen(QStringLiteral("name"), name); }, &erste);
        EXPECT_TRUE(e.gespeichert) << e.text.toStdString();
        return e.schluessel;
    }
    // The next actions after the loss: the row reached is the one stored now, a row added
    // meanwhile is found, and a change made afterwards is told by the server again.
    void nach_dem_verlust_weiter(const QString& server, const std::function<void(const Datenbank&)>& verlieren) {
        Datenbank a = neu();
        namen_einfuegen(a, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        Recordset r = a.recordset(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}});
        ASSERT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
        r.naechster();
        ASSERT_EQ(r.text(QStringLiteral("name")), QStringLiteral("zwei"));
        r.erster();
        ASSERT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
        // A second recordset on the same connection, with statements of its own.
        Recordset z =
            a.recordset(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Wie, "z*"}}, {}});
        ASSERT_EQ(z.text(QStringLiteral("name")), QStringLiteral("zwei"));
        verlieren(a);
        anderes_programm(QStringLiteral("EINS neu"));
        const int64_t vier = anderes_programm(QStringLiteral("vier"), true);
        hinweise_.clear();
        zeiger_.clear();
        r.erster();
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("EINS neu"));
        EXPECT_EQ(hinweise_, (QStringList{hinweis(server), QString()}));
        EXPECT_EQ(zeiger_, (QList<int>{ZEIGER_SANDUHR, ZEIGER_STANDARD}));
        ASSERT_TRUE(r.gehe_zu(vier));
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("vier"));
        z.erster();
        EXPECT_EQ(z.text(QStringLiteral("name")), QStringLiteral("zwei"));
        EXPECT_FALSE(z.finde_erste({{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("vier")}}));
        EXPECT_EQ(namen(a, {}), (QStringList{QStringLiteral("EINS neu"), QStringLiteral("zwei"), QStringLiteral("drei"),
                                             QStringLiteral("vier")}));
        // The server tells this program of changes again: one made now is known without asking.
        anderes_programm(QStringLiteral("EINS neuer"));
        QElapsedTimer uhr;
        uhr.start();
        while (a.verbindung()->gemeldete_marke.isEmpty() && uhr.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_FALSE(a.verbindung()->gemeldete_marke.isEmpty()) << "no notification on the new connection";
        r.erster();
        EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("EINS neuer"));
        EXPECT_EQ(hinweise_.size(), 2) << "opened once";
    }

    QStringList hinweise_;
    QList<int> zeiger_;
    QString grund_;
};

TEST_P(Verbindungsverlust, NachEinemNeustartDesServersGehtEsMitDemStandVonJetztWeiter) {
    Wegwerfcluster* c = cluster();
    if (!c) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << grund_.toStdString();
    nach_dem_verlust_weiter(c->server().server,
                            [c](const Datenbank&) { ASSERT_TRUE(c->neu_starten()) << c->fehler().toStdString(); });
}

TEST_P(Verbindungsverlust, NachDemEndeDerVerbindungGehtEsMitDemStandVonJetztWeiter) {
    nach_dem_verlust_weiter(testserver()->server,
                            [](const Datenbank&) { EXPECT_GE(serververbindungen_beenden(*testserver()), 1); });
}

// The same while the program waits for events (all night): the server's client reads the end
// of the connection then and closes it itself.
TEST_P(Verbindungsverlust, NachDemEndeDerVerbindungImLeerlaufGehtEsMitDemStandVonJetztWeiter) {
    nach_dem_verlust_weiter(testserver()->server, [](const Datenbank& a) {
        EXPECT_GE(serververbindungen_beenden(*testserver()), 1);
        QElapsedTimer uhr;
        uhr.start();
        while (!serververbindung_vom_client_getrennt(a.verbindung()->name) && uhr.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        ASSERT_TRUE(serververbindung_vom_client_getrennt(a.verbindung()->name));
    });
}

// A transaction under way when the connection is lost is not carried on half on a new one: its
// next change fails, said to be not stored, and nothing of it is stored; a row stored
// afterwards through the same recordset is.
TEST_P(Verbindungsverlust, EineOffeneTransaktionWirdNichtHalbNachgeholt) {
    Datenbank a = neu();
    namen_einfuegen(a, {QStringLiteral("eins")});
    Recordset r = a.recordset(QStringLiteral("PROBE"));
    std::optional<Datenbankfehler> fehler;
    try {
        a.transaktion([&] {
            r.neu();
            r.setzen(QStringLiteral("name"), QStringLiteral("vorher"));
            r.speichern();
            ASSERT_GE(serververbindungen_beenden(*testserver()), 1);
            r.neu();
            r.setzen(QStringLiteral("name"), QStringLiteral("nachher"));
            r.speichern();
        });
    } catch (const Datenbankfehler& f) {
        fehler = f;
    }
    ASSERT_TRUE(fehler) << "reported as stored";
    EXPECT_EQ(fehler->nummer, DB_SERVERFEHLER);
    EXPECT_EQ(fehler->text, QStringLiteral("Die Verbindung zum Datenbankserver %1 ist abgebrochen. Der Vorgang wurde "
                                           "nicht abgeschlossen und nichts davon gespeichert; bitte ihn wiederholen.")
                                .arg(testserver()->server));
    EXPECT_TRUE(hinweise_.isEmpty()) << "no new connection for the rest of the transaction";
    EXPECT_EQ(namen(a, {}), QStringList{QStringLiteral("eins")});
    const Zeilenergebnis e =
        zeile_speichern(r, true, [](Recordset& x) { x.setzen(QStringLiteral("name"), QStringLiteral("danach")); });
    EXPECT_TRUE(e.gespeichert) << e.text.toStdString();
    EXPECT_EQ(namen(a, {}), (QStringList{QStringLiteral("eins"), QStringLiteral("danach")}));
}

// A server that stays away: each action tries a few times, with the note meanwhile, and then
// says that the server cannot be reached and what to do; a program in that state still ends
// cleanly; once the server is back, the next action goes on.
TEST_P(Verbindungsverlust, EinServerDerWegbleibtWirdGenanntUndDasProgrammEndetSauber) {
    Wegwerfcluster* c = cluster();
    if (!c) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << grund_.toStdString();
    const Datenbankserver s = c->server();
    Datenbank a = neu();
    Recordset r = eins_gelesen(a);
    // Two programs: one tries once more and ends, one ends without trying.
    QProcess kind, leerlauf;
    for (QProcess* p : {&kind, &leerlauf}) {
        p->start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("datenbank_server_verloren"),
                                       db_pfad(QStringLiteral("PROBE.MDB")), QString(), s.server,
                                       QString::number(s.port), s.datenbank, s.benutzer});
        ASSERT_TRUE(zeile_abwarten(*p, "offen")) << p->readAllStandardError().toStdString();
    }
    ASSERT_TRUE(c->anhalten()) << c->fehler().toStdString();
    const QString anfang = QStringLiteral("Der Datenbankserver %1 ist nicht zu erreichen (").arg(s.server);
    const QString rat = QStringLiteral(
        "). Bitte den Vorgang wiederholen, sobald der Datenbankserver wieder läuft, oder sich an den wenden, der ihn "
        "betreut.");
    datenbank_wiederverbindung_setzen(3, 10);
    for (int handlung = 0; handlung < 2; ++handlung) {
        hinweise_.clear();
        zeiger_.clear();
        const std::optional<Datenbankfehler> fehler = erste_zeile_lesen(r);
        ASSERT_TRUE(fehler) << "a row served with the server away";
        EXPECT_EQ(fehler->nummer, DB_SERVERFEHLER);
        EXPECT_TRUE(fehler->text.startsWith(anfang) && fehler->text.endsWith(rat)) << fehler->text.toStdString();
        EXPECT_EQ(hinweise_, (QStringList{hinweis(s.server), QString()}));
        EXPECT_EQ(zeiger_, (QList<int>{ZEIGER_SANDUHR, ZEIGER_STANDARD}));
    }
    kind.write("weiter\n");
    leerlauf.write("ende\n");
    for (QProcess* p : {&kind, &leerlauf}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString fehlerausgabe = QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << fehlerausgabe.toStdString();
        // Nothing is left to let go on the server, and the driver complains of nothing.
        EXPECT_FALSE(fehlerausgabe.contains(QStringLiteral("still in use"))) << fehlerausgabe.toStdString();
        EXPECT_FALSE(fehlerausgabe.contains(QStringLiteral("Unable to free statement"))) << fehlerausgabe.toStdString();
    }
    const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput());
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("3146 ") + anfang)) << ausgabe.toStdString();
    ASSERT_TRUE(c->starten()) << c->fehler().toStdString();
    r.erster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
}

// A widget that counts its paintings and runs beim_malen inside each.
struct Malflaeche : QWidget {
    int gemalt = 0;
    std::function<void()> beim_malen;
    void paintEvent(QPaintEvent*) override {
        ++gemalt;
        if (beim_malen) beim_malen();
    }
};
// The label that shows the layer's note, with every text it painted.
struct Hinweisfeld : QLabel {
    QStringList gemalt;
    void paintEvent(QPaintEvent* e) override {
        gemalt << text();
        QLabel::paintEvent(e);
    }
};
// Shows the window and waits until it is on the screen (a minute only guards a hang).
bool zeigen_und_abwarten(QWidget& w) {
    w.show();
    QDeadlineTimer frist(60000);
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    return w.windowHandle() && w.windowHandle()->isExposed();
}
// Runs schritt each time the program works its events (a posted call, posted anew after each
// run, no timer), until it returns true.
void bei_jedem_ereignislauf(QObject* ziel, const std::function<bool()>& schritt) {
    QMetaObject::invokeMethod(
        ziel,
        [ziel, schritt] {
            if (!schritt()) bei_jedem_ereignislauf(ziel, schritt);
        },
        Qt::QueuedConnection);
}

// While the program waits for a stopped server, its windows are painted: a window asked to paint
// meanwhile is painted, the note is painted from the first moment, the user's typing reaches no
// window, and the window offering to cancel shows the note. "Abbrechen" ends the wait with the
// message that the server cannot be reached; the next action goes on once the server is back.
TEST_P(Verbindungsverlust, WaehrendDesWartensWirdGemaltUndDasWartenLaesstSichAbbrechen) {
    Wegwerfcluster* c = cluster();
    if (!c) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << grund_.toStdString();
    plattform::warteanzeige_einrichten(0);
    const Datenbankserver s = c->server();
    Datenbank a = neu();
    Recordset r = eins_gelesen(a);
    QWidget fenster;
    auto* aufbau = new QVBoxLayout(&fenster);
    auto* hinweisfeld = new Hinweisfeld;
    auto* eingabe = new QLineEdit;
    auto* flaeche = new Malflaeche;
    flaeche->setMinimumSize(40, 40);
    for (QWidget* w :
         {static_cast<QWidget*>(hinweisfeld), static_cast<QWidget*>(eingabe), static_cast<QWidget*>(flaeche)})
        aufbau->addWidget(w);
    ASSERT_TRUE(zeigen_und_abwarten(fenster));
    datenbank_wartehinweis_setzen([this, hinweisfeld](const QString& h) {
        hinweise_ << h;
        hinweisfeld->setText(h);
    });
    ASSERT_TRUE(c->anhalten()) << c->fehler().toStdString();
    // The pauses are long: the wait lasts until it is cancelled (a minute only guards a hang).
    datenbank_wiederverbindung_setzen(2, 60000);
    hinweise_.clear();
    zeiger_.clear();
    bool ende = false;
    int gemalt_vorher = -1;
    QString im_dialog;
    QStringList hinweis_gemalt;
    bei_jedem_ereignislauf(&fenster, [&] {
        QDialog* d = plattform::wartedialog();
        if (ende) return true;
        if (!d || !d->isVisible()) return false;
        if (gemalt_vorher < 0) {
            gemalt_vorher = flaeche->gemalt;
            flaeche->update();
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(eingabe, &druck);
            return false;
        }
        if (flaeche->gemalt == gemalt_vorher) return false;
        im_dialog = d->findChild<QLabel*>(QStringLiteral("Wartehinweis"))->text();
        hinweis_gemalt = hinweisfeld->gemalt;
        d->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        return true;
    });
    const std::optional<Datenbankfehler> fehler = erste_zeile_lesen(r);
    ende = true;
    ASSERT_TRUE(fehler) << "a row served with the server away";
    EXPECT_EQ(fehler->nummer, DB_SERVERFEHLER);
    EXPECT_EQ(
        fehler->text,
        QStringLiteral("Der Datenbankserver %1 ist nicht zu erreichen (das Warten wurde abgebrochen). Bitte den "
                       "Vorgang wiederholen, sobald der Datenbankserver wieder läuft, oder sich an den wenden, der "
                       "ihn betreut.")
            .arg(s.server));
    EXPECT_GE(gemalt_vorher, 0) << "no window offered to cancel the wait";
    EXPECT_GT(flaeche->gemalt, gemalt_vorher) << "not painted during the wait";
    EXPECT_TRUE(hinweis_gemalt.contains(hinweis(s.server))) << hinweis_gemalt.join('|').toStdString();
    EXPECT_EQ(im_dialog, hinweis(s.server));
    EXPECT_EQ(eingabe->text(), QString()) << "typing reached a window during the wait";
    EXPECT_EQ(plattform::wartedialog(), nullptr);
    EXPECT_EQ(hinweise_, (QStringList{hinweis(s.server), QString()}));
    EXPECT_EQ(zeiger_, (QList<int>{ZEIGER_SANDUHR, ZEIGER_STANDARD}));
    ASSERT_TRUE(c->starten()) << c->fehler().toStdString();
    r.erster();
    EXPECT_EQ(r.text(QStringLiteral("name")), QStringLiteral("eins"));
}

// A connection found lost while a window is painted is not opened inside the painting: the read
// there fails at once, without a wait or a note, and the painting ends. Right after it the
// connection is opened anew (with its note), the windows are told, and the next painting reads.
TEST_P(Verbindungsverlust, EinVerlustBeimMalenWirdNachDemMalenBehoben) {
    Wegwerfcluster* c = cluster();
    if (!c) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << grund_.toStdString();
    plattform::warteanzeige_einrichten(0);
    Datenbank a = neu();
    Recordset r = eins_gelesen(a);
    const Datenbankserver s = c->server();
    Malflaeche w;
    QStringList gelesen;
    w.beim_malen = [&] {
        const qsizetype vorher = hinweise_.size();
        try {
            r.erster();
            gelesen << r.text(QStringLiteral("name"));
        } catch (const Datenbankfehler& f) {
            gelesen << f.text;
        }
        if (hinweise_.size() != vorher) gelesen << QStringLiteral("gewartet");
    };
    w.resize(40, 40);
    ASSERT_TRUE(zeigen_und_abwarten(w));
    bool gemeldet = false;
    QObject::connect(&datenbankmeldungen(), &Datenbankmeldungen::wiederverbunden, &w, [&gemeldet] { gemeldet = true; });
    ASSERT_TRUE(c->anhalten()) << c->fehler().toStdString();
    datenbank_wiederverbindung_setzen(2, 10);
    hinweise_.clear();
    gelesen.clear();
    w.repaint();
    EXPECT_EQ(gelesen, QStringList{QStringLiteral("Die Verbindung zum Datenbankserver %1 ist unterbrochen und wird "
                                                  "gleich neu aufgebaut.")
                                       .arg(s.server)});
    EXPECT_TRUE(hinweise_.isEmpty()) << hinweise_.join('|').toStdString();
    ASSERT_TRUE(c->starten()) << c->fehler().toStdString();
    QDeadlineTimer frist(60000);
    while (!gemeldet && !frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_TRUE(gemeldet) << "the connection was not opened anew after the painting";
    EXPECT_EQ(hinweise_, (QStringList{hinweis(s.server), QString()}));
    gelesen.clear();
    w.repaint();
    EXPECT_EQ(gelesen, QStringList{QStringLiteral("eins")});
}

INSTANTIATE_TEST_SUITE_P(Server, Verbindungsverlust, ::testing::Values(Testmaschine::PostgreSQL), testmaschine_name);

// A workstation opening a database while another one's take-over of it waits for a table that a
// third program holds: it waits for the other's decision with its windows painted, the hourglass
// and the note from the first moment, and the wait can be cancelled, with nothing made; no look of
// it queues behind the table. Once the table is free, the other takes the database over, and this
// one finds it with its rows.
TEST_P(Serverschema, WaehrendEinAndererUebernimmtWirdGemaltUndDasWartenLaesstSichAbbrechen) {
    const QString name = datei();
    frueher_anlegen(QStringLiteral("z/BIN"), name,
                    {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
    const QString frueher = QStringLiteral("BIN/") + name.toUpper();
    abfragen(verbindung_, QStringLiteral("BEGIN"));
    abfragen(verbindung_, QStringLiteral("LOCK TABLE \"%1\".\"ZWEITE\" IN ACCESS SHARE MODE").arg(frueher));
    QProcess a;
    arbeitsplatz_starten(a, wurzel_.path(), QStringLiteral("a/BIN"));
    a.write((name + QStringLiteral(" - W1\n")).toUtf8());
    // The other workstation holds the decision and waits for the table, and says so.
    EXPECT_TRUE(zeile_holen(a, "hinweis").contains(QLatin1Char('\'') + frueher + QLatin1Char('\'')));

    plattform::warteanzeige_einrichten(0);
    QWidget fenster;
    auto* aufbau = new QVBoxLayout(&fenster);
    auto* hinweisfeld = new Hinweisfeld;
    auto* flaeche = new Malflaeche;
    flaeche->setMinimumSize(40, 40);
    aufbau->addWidget(hinweisfeld);
    aufbau->addWidget(flaeche);
    ASSERT_TRUE(zeigen_und_abwarten(fenster));
    QStringList hinweise;
    QList<int> zeiger;
    datenbank_wartehinweis_setzen([&](const QString& h) {
        hinweise << h;
        hinweisfeld->setText(h);
    });
    mauszeigeranzeige_setzen([&](int z) { zeiger << z; });
    bool ende = false;
    int gemalt_vorher = -1;
    QString im_dialog;
    QStringList hinweis_gemalt;
    bei_jedem_ereignislauf(&fenster, [&] {
        QDialog* d = plattform::wartedialog();
        if (ende) return true;
        if (!d || !d->isVisible()) return false;
        if (gemalt_vorher < 0) {
            gemalt_vorher = flaeche->gemalt;
            flaeche->update();
            return false;
        }
        if (flaeche->gemalt == gemalt_vorher) return false;
        im_dialog = d->findChild<QLabel*>(QStringLiteral("Wartehinweis"))->text();
        hinweis_gemalt = hinweisfeld->gemalt;
        d->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        return true;
    });
    const QString hier = arbeitsplatz(QStringLiteral("b/Release"));
    std::optional<Datenbankfehler> fehler;
    try {
        Datenbankdefinition def;
        def.pfad = hier + name;
        def.tabellen = {zweite_tabelle()};
        Datenbank::oeffnen_oder_anlegen(def);
    } catch (const Datenbankfehler& f) {
        fehler = f;
    }
    ende = true;
    datenbank_wartehinweis_setzen({});
    mauszeigeranzeige_setzen({});
    warteanzeige_setzen({});
    mauszeiger_setzen(ZEIGER_STANDARD);
    const QString hinweis =
        QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Arbeitsplatz geöffnet, bitte warten ...")
            .arg(name.toUpper());
    ASSERT_TRUE(fehler) << "opened while another workstation decided";
    EXPECT_EQ(fehler->nummer, DB_GESPERRT);
    EXPECT_TRUE(fehler->text.contains(QStringLiteral("abgebrochen"))) << fehler->text.toStdString();
    EXPECT_GE(gemalt_vorher, 0) << "no window offered to cancel the wait";
    EXPECT_GT(flaeche->gemalt, gemalt_vorher) << "not painted during the wait";
    EXPECT_EQ(im_dialog, hinweis);
    EXPECT_TRUE(hinweis_gemalt.contains(hinweis)) << hinweis_gemalt.join('|').toStdString();
    EXPECT_EQ(hinweise, (QStringList{hinweis, QString()}));
    EXPECT_EQ(zeiger, (QList<int>{ZEIGER_SANDUHR, ZEIGER_STANDARD}));

    abfragen(verbindung_, QStringLiteral("COMMIT"));
    EXPECT_TRUE(zeile_holen(a, "gespeichert").startsWith(QStringLiteral("gespeichert 3 %1 ").arg(name.toUpper())));
    beenden(a);
    Datenbank db = Datenbank::oeffnen(hier + name);
    EXPECT_EQ(namen(db).size(), 4);
}

}  // namespace

// --- what a take-over drops, and its waits ---------------------------------------------------------

namespace {

// The office's rows under the database's name, and under the earlier name "BIN/<file>" an empty
// database an earlier version made new (marked so, no row): a workstation of BIN takes the office's,
// and the empty one is to go. Where another program put something into it, or made something that
// depends on it (in another schema too), it stays whole with all of that, the words name each such
// object by its kind and name, the workstation stores nothing, and the office's rows are as they
// were; once the object is elsewhere, the empty one goes and the office's rows serve.
TEST_P(Serverschema, EineLeereMitFremdenObjektenWirdNichtGeloescht) {
    struct Fall {
        const char* anlegen;    // %1: the empty schema, %2: a name of this test alone (";\n" between two)
        const char* genannt;    // in the words, %2 as above
        const char* da;         // a number that says the object is there as it was ...
        int da_wert;            // ... and its value
        const char* entfernen;  // the object elsewhere
    };
    const std::vector<Fall> faelle = {
        {"CREATE VIEW \"%1\".sicht AS SELECT name FROM \"%1\".\"ZWEITE\"", "Sicht (sicht)",
         "SELECT count(*) FROM pg_views WHERE schemaname = '%1' AND viewname = 'sicht'", 1, "DROP VIEW \"%1\".sicht"},
        {"CREATE MATERIALIZED VIEW \"%1\".bestand AS SELECT n FROM generate_series(1, 3) n",
         "materialisierte Sicht (bestand)", "SELECT count(*) FROM \"%1\".bestand", 3,
         "DROP MATERIALIZED VIEW \"%1\".bestand"},
        {"CREATE FUNCTION \"%1\".rechne(integer) RETURNS integer LANGUAGE sql AS 'SELECT $1 + 1'",
         "Funktion (rechne(integer))", "SELECT \"%1\".rechne(41)", 42, "DROP FUNCTION \"%1\".rechne(integer)"},
        {"CREATE SEQUENCE \"%1\".nummern START 7", "Sequenz (nummern)", "SELECT last_value FROM \"%1\".nummern", 7,
         "DROP SEQUENCE \"%1\".nummern"},
        {"CREATE TYPE \"%1\".farbe AS ENUM ('rot', 'blau')", "Typ (farbe)",
         "SELECT count(*) FROM pg_type WHERE typname = 'farbe' AND typnamespace = '\"%1\"'::regnamespace", 1,
         "DROP TYPE \"%1\".farbe"},
        {"CREATE SEQUENCE \"%1\".nebenbei OWNED BY \"%1\".\"ZWEITE\".nr", "Sequenz (nebenbei)",
         "SELECT count(*) FROM pg_class WHERE relname = 'nebenbei' AND relnamespace = '\"%1\"'::regnamespace", 1,
         "DROP SEQUENCE \"%1\".nebenbei"},
        {"CREATE VIEW public.liest_%2 AS SELECT name FROM \"%1\".\"ZWEITE\"", "Sicht (public.liest_%2)",
         "SELECT count(*) FROM pg_views WHERE schemaname = 'public' AND viewname = 'liest_%2'", 1,
         "DROP VIEW public.liest_%2"},
        {"CREATE TABLE public.werte_%2 (wert \"%1\".jet_datum);\nINSERT INTO public.werte_%2 VALUES (1.5), (2.5)",
         "Tabelle (public.werte_%2)", "SELECT count(*) FROM public.werte_%2 WHERE wert > 1", 2,
         "DROP TABLE public.werte_%2"},
        {"CREATE FUNCTION public.melde_%2() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NULL; END';\nCREATE "
         "TRIGGER protokoll AFTER INSERT ON \"%1\".\"ZWEITE\" FOR EACH ROW EXECUTE FUNCTION public.melde_%2()",
         "Trigger (protokoll an ZWEITE)",
         "SELECT count(*) FROM pg_trigger WHERE tgname = 'protokoll' AND tgrelid = '\"%1\".\"ZWEITE\"'::regclass", 1,
         "DROP TRIGGER protokoll ON \"%1\".\"ZWEITE\";\nDROP FUNCTION public.melde_%2()"},
        {"CREATE VIEW \"%1\".a AS SELECT 1 AS x;\nCREATE VIEW \"%1\".b AS SELECT 2 AS x;\nCREATE VIEW public.auch_%2 "
         "AS "
         "SELECT nr FROM \"%1\".\"ZWEITE\"",
         "in ihr liegt aber, was nicht von diesem Programm ist: Sichten (a, b); und von ihr hängt ab, was in einem "
         "anderen Schema liegt: Sicht (public.auch_%2).",
         "SELECT count(*) FROM pg_views WHERE schemaname = '%1' OR viewname = 'auch_%2'", 3,
         "DROP VIEW \"%1\".a;\nDROP VIEW \"%1\".b;\nDROP VIEW public.auch_%2"},
    };
    const QString eigen = QUuid::createUuid().toString(QUuid::Id128).left(12);
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.anlegen);
        const QString name = QStringLiteral("E%1").arg(i) + datei();
        const QString leer = QStringLiteral("BIN/") + name.toUpper();
        const QStringList buero = {QStringLiteral("buero1"), QStringLiteral("buero2")};
        {
            Datenbank db = Datenbank::anlegen(arbeitsplatz(QStringLiteral("b/release")) + name, {zweite_tabelle()});
            einfuegen(db, buero);
        }
        datenbanken_schliessen();
        ordner_anlegen(QStringLiteral("a/BIN"), name, {}, true);
        kennzeichen_setzen(leer, SCHEMA_NEU_ANGELEGT);
        const auto sql = [&](const char* text) {
            return QString::fromUtf8(text).replace(QStringLiteral("%1"), leer).replace(QStringLiteral("%2"), eigen);
        };
        for (const QString& s : sql(f.anlegen).split(QStringLiteral(";\n"))) abfragen(verbindung_, s);
        const QString abgelehnt = speichern(p, QStringLiteral("%1 - W1").arg(name));
        EXPECT_TRUE(abgelehnt.startsWith(
            QStringLiteral("abgelehnt %1 Die Datenbank '%2', die eine frühere Version leer neu angelegt hat, sollte "
                           "bei der Übernahme der Daten wegfallen; ")
                .arg(DB_DATEI_NICHT_OEFFNEN)
                .arg(leer)))
            << abgelehnt.toStdString();
        EXPECT_TRUE(abgelehnt.contains(sql(f.genannt)) &&
                    abgelehnt.contains(QStringLiteral("Sie wurde nicht gelöscht, und nichts wurde geändert.")))
            << abgelehnt.toStdString();
        // Everything as it was: the object, the empty database, the office's rows.
        QSqlQuery da = abfragen(verbindung_, sql(f.da));
        ASSERT_TRUE(da.next());
        EXPECT_EQ(da.value(0).toInt(), f.da_wert);
        EXPECT_TRUE(schema_da(leer));
        EXPECT_EQ(zeilen_von(verbindung_, name.toUpper()), buero);
        // The object elsewhere: the empty database goes, and the office's rows serve.
        for (const QString& s : sql(f.entfernen).split(QStringLiteral(";\n"))) abfragen(verbindung_, s);
        const QString gespeichert = speichern(p, QStringLiteral("%1 - W2").arg(name));
        EXPECT_TRUE(gespeichert.startsWith(QStringLiteral("gespeichert 2 %1 ").arg(name.toUpper())))
            << gespeichert.toStdString();
        EXPECT_FALSE(schema_da(leer));
        EXPECT_EQ(zeilen_von(verbindung_, name.toUpper()), buero + QStringList{QStringLiteral("W2")});
    }
    beenden(p);
}

// The words of a server's error say what could not be done and name the database by its name on the
// server: never the server's own words, nor a file of this workstation.
void ohne_serverworte(const QString& text, const QString& wurzel) {
    for (const char* roh : {"lock timeout", "canceling", "pg_namespace", "ERROR", "QPSQL", "ALTER ", "DROP ", "SELECT ",
                            "INSERT ", "relation", "tuple", "violates", "constraint"})
        EXPECT_FALSE(text.contains(QLatin1String(roh), Qt::CaseInsensitive)) << roh << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(wurzel)) << text.toStdString();
}

// Every statement of a take-over that waits for another program runs inside the painted wait: the
// rename of the earlier name waiting for the schema's row in the server's catalogue (another
// program's open GRANT on the schema), and the drop of an empty database made new waiting for its
// counter's sequence or for its schema's row. The wait shows its window with "Abbrechen"; the click
// ends the open while the other program's transaction is still open and holds what it held (so no
// lock's waiting time ended it), nothing changed, and the words hold no words of the server nor a
// file. Once the other program is done, the take-over goes through.
TEST_P(Serverschema, JedesWartenEinerUebernahmeLaesstSichAbbrechen) {
    struct Fall {
        bool leere;            // the office's rows under the name, an empty one made new under the earlier
        const char* halten;    // the other program's statement in its transaction (%1: the earlier name)
        const char* gehalten;  // a number > 0 while it holds it (in its own transaction)
    };
    const std::vector<Fall> faelle = {
        {false, "GRANT USAGE ON SCHEMA \"%1\" TO PUBLIC",
         "SELECT count(*) FROM pg_locks WHERE pid = pg_backend_pid() AND locktype = 'transactionid' AND granted"},
        {true, "SELECT nextval(pg_get_serial_sequence('\"%1\".\"ZWEITE\"', 'nr'))",
         "SELECT count(*) FROM pg_locks WHERE pid = pg_backend_pid() AND relation = "
         "pg_get_serial_sequence('\"%1\".\"ZWEITE\"', 'nr')::regclass AND granted"},
        {true, "GRANT USAGE ON SCHEMA \"%1\" TO PUBLIC",
         "SELECT count(*) FROM pg_locks WHERE pid = pg_backend_pid() AND locktype = 'transactionid' AND granted"},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.halten);
        const QString name = QStringLiteral("H%1").arg(i) + datei();
        const QString frueher = QStringLiteral("BIN/") + name.toUpper();
        const QStringList alt = {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
        const QStringList buero = {QStringLiteral("buero1")};
        if (f.leere) {
            {
                Datenbank db = Datenbank::anlegen(arbeitsplatz(QStringLiteral("b/release")) + name, {zweite_tabelle()});
                einfuegen(db, buero);
            }
            datenbanken_schliessen();
            ordner_anlegen(QStringLiteral("z/BIN"), name, {}, true);
            kennzeichen_setzen(frueher, SCHEMA_NEU_ANGELEGT);
        } else {
            frueher_anlegen(QStringLiteral("z/BIN"), name, alt);
        }
        abfragen(verbindung_, QStringLiteral("BEGIN"));
        abfragen(verbindung_, QString::fromUtf8(f.halten).arg(frueher));
        QProcess p;
        arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"), {},
                             QStringLiteral("arbeitsplatz_mit_fenstern"));
        const QStringList zeilen = abbrechen_sobald_gewartet(p, name + QStringLiteral(" - W1"));
        const QString gesagt = zeilen.join('\n');
        // Ended while the other program still holds what the take-over waited for.
        QSqlQuery gehalten = abfragen(verbindung_, QString::fromUtf8(f.gehalten).arg(frueher));
        ASSERT_TRUE(gehalten.next());
        EXPECT_GT(gehalten.value(0).toInt(), 0) << gesagt.toStdString();
        einmal_gewartet(zeilen, QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Programm benutzt, "
                                               "bitte warten ...")
                                    .arg(frueher));
        EXPECT_TRUE(zeilen.back().startsWith(
            QStringLiteral("abgelehnt %1 Das Warten auf die Datenbank '%2', die ein anderes Programm gerade benutzt, "
                           "wurde abgebrochen; die Datenbank '%3' wurde hier nicht geöffnet, und nichts wurde "
                           "angelegt, übernommen oder umbenannt.")
                .arg(DB_GESPERRT)
                .arg(frueher, name.toUpper())))
            << gesagt.toStdString();
        ohne_serverworte(zeilen.back(), wurzel_.path());
        abfragen(verbindung_, QStringLiteral("COMMIT"));
        // Nothing changed.
        EXPECT_TRUE(schema_da(frueher));
        EXPECT_EQ(zeilen_von(verbindung_, frueher), f.leere ? QStringList() : alt);
        EXPECT_EQ(schema_da(name.toUpper()), f.leere);
        if (f.leere) EXPECT_EQ(zeilen_von(verbindung_, name.toUpper()), buero);
        // The other program done, the take-over goes through.
        const QString gespeichert = speichern(p, name + QStringLiteral(" - W2"));
        EXPECT_TRUE(gespeichert.startsWith(
            QStringLiteral("gespeichert %1 %2 ").arg(f.leere ? buero.size() : alt.size()).arg(name.toUpper())))
            << gespeichert.toStdString();
        EXPECT_FALSE(schema_da(frueher));
        beenden(p);
    }
}

// A take-over whose rename waits longer than a store waits for a lock (the other program's open
// GRANT on the schema) ends with 3260, in the system's words: what could not be done, the database by
// its names on the server, no word of the server and no file of this workstation; nothing changed.
TEST_P(Serverschema, EineZuLangeGehalteneUmbenennungWirdInEigenenWortenGemeldet) {
    const QString name = datei();
    const QString frueher = QStringLiteral("BIN/") + name.toUpper();
    frueher_anlegen(QStringLiteral("z/BIN"), name, {QStringLiteral("eins")});
    abfragen(verbindung_, QStringLiteral("BEGIN"));
    abfragen(verbindung_, QStringLiteral("GRANT USAGE ON SCHEMA \"%1\" TO PUBLIC").arg(frueher));
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    datenbank_wartezeit_setzen(300);
    try {
        Datenbank::oeffnen(bin + name);
        ADD_FAILURE() << "geöffnet, während ein anderes Programm das Schema hielt";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_GESPERRT);
        EXPECT_EQ(f.text, QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                         "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                         "geändert. Aktualisieren nicht möglich; die Datenbank '%1' des "
                                         "Datenbankservers ist zur Zeit von einem anderen Programm gesperrt.")
                              .arg(frueher, name.toUpper()));
        ohne_serverworte(f.text, wurzel_.path());
    }
    datenbank_wartezeit_setzen(10000);
    abfragen(verbindung_, QStringLiteral("COMMIT"));
    EXPECT_FALSE(schema_da(name.toUpper()));
    EXPECT_EQ(zeilen_von(verbindung_, frueher), QStringList{QStringLiteral("eins")});
    EXPECT_EQ(namen(Datenbank::oeffnen(bin + name)), QStringList{QStringLiteral("eins")});
}

// A statement of the server that fails says what could not be done in the system's words, with the
// database's name on the server: a table another program holds past the wait (3260), and a row the
// server refuses by a rule another program gave the table (its code, since 3000 alone says nothing).
// No word of the server, no file of this workstation.
TEST_P(Serverschema, EinFehlerDesServersWirdInEigenenWortenGemeldet) {
    struct Fall {
        const char* vorher;  // the other program's statements (%1: the schema)
        bool speichern;      // the program stores a row "verboten" (else it reads the rows)
        int nummer;
        const char* text;     // %1: the schema
        const char* nachher;  // the other program's statement after
    };
    const std::vector<Fall> faelle = {
        {"BEGIN;\nLOCK TABLE \"%1\".\"ZWEITE\" IN ACCESS EXCLUSIVE MODE", false, DB_GESPERRT,
         "Aktualisieren nicht möglich; die Datenbank '%1' des Datenbankservers ist zur Zeit von einem anderen Benutzer "
         "gesperrt.",
         "COMMIT"},
        {"ALTER TABLE \"%1\".\"ZWEITE\" ADD CONSTRAINT nicht_verboten CHECK (name <> 'verboten')", true, DB_ALLGEMEIN,
         "Der Datenbankserver hat eine Änderung in der Datenbank '%1' abgewiesen: sie verletzt eine Regel einer "
         "Tabelle (Fehlercode des Servers: 23514).",
         "ALTER TABLE \"%1\".\"ZWEITE\" DROP CONSTRAINT nicht_verboten"},
    };
    const QString pfad = arbeitsplatz(QStringLiteral("a/BIN")) + datei();
    const QString schema = datei().toUpper();
    {
        Datenbank db = Datenbank::anlegen(pfad, {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorher);
        datenbanken_schliessen();
        datenbank_wartezeit_setzen(300);
        Datenbank db = Datenbank::oeffnen(pfad);
        datenbank_wartezeit_setzen(10000);
        for (const QString& s : QString::fromUtf8(f.vorher).arg(schema).split(QStringLiteral(";\n")))
            abfragen(verbindung_, s);
        try {
            if (f.speichern)
                einfuegen(db, {QStringLiteral("verboten")});
            else
                namen(db);
            ADD_FAILURE() << "kein Fehler";
        } catch (const Datenbankfehler& e) {
            EXPECT_EQ(e.nummer, f.nummer);
            EXPECT_EQ(e.text, QString::fromUtf8(f.text).arg(schema));
            ohne_serverworte(e.text, wurzel_.path());
        }
        abfragen(verbindung_, QString::fromUtf8(f.nachher).arg(schema));
        EXPECT_EQ(namen(db), QStringList{QStringLiteral("eins")});
    }
}

}  // namespace

namespace {

// A schema as an earlier version left it: the database made by a workstation of this version under a
// name of its own, its rows stored, then brought under the earlier name with the earlier mark.
void frueher_hinlegen(QProcess& p, const QString& verbindung, const QString& hilfsdatei, const QString& schema,
                      const QStringList& zeilen, const QString& kennzeichen) {
    for (const QString& z : zeilen)
        ASSERT_TRUE(speichern(p, hilfsdatei + QStringLiteral(" - ") + z).startsWith(QStringLiteral("gespeichert ")));
    abfragen(
        verbindung,
        QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(hilfsdatei.toUpper()), als_sql_name(schema)));
    abfragen(verbindung, QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'").arg(als_sql_name(schema), kennzeichen));
}

}  // namespace

// The office of the version before last under a long setting typed with its umlauts as letter and
// accent (NFD): its full name fits the server's 63 bytes in the one form (NFC) and not in NFD, so that
// version kept it under the NFD name cut to 63 bytes. A workstation of this version with the setting
// in either form takes it over whole into the name it gives it, every row; nothing empty is made.
TEST_P(Serverschema, EineLangeNfdEinstellungDerVorletztenVersionErreichtJedeZeile) {
    const QString f = QStringLiteral("N") + datei();
    QString nfc = QStringLiteral("B\u00fcro-M\u00fcller-K\u00f6ln-\u00c4hren-H\u00f6fe-");
    while ((nfc + QLatin1Char('/') + f).toUtf8().size() < 63) nfc += QLatin1Char('S');
    const QString nfd = nfc.normalized(QString::NormalizationForm_D);
    ASSERT_EQ((nfc + QLatin1Char('/') + f).toUtf8().size(), 63);
    ASSERT_GT((nfd + QLatin1Char('/') + f).toUtf8().size(), 63);
    const QString alt = schemaname_frueher_gekuerzt((nfd + QLatin1Char('/') + f).toUpper());
    const QString neu = (nfc + QLatin1Char('/') + f).toUpper();
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    for (const QString& einstellung : {nfd, nfc}) {
        SCOPED_TRACE(einstellung.toStdString());
        frueher_hinlegen(p, verbindung_, QStringLiteral("H") + datei(), alt,
                         {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}, SCHEMA_MIT_EINSTELLUNG);
        const QString a = speichern(p, QStringLiteral("%1 %2 B1").arg(f, einstellung));
        EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 3 %1 || Die Datenbank '%2' des Datenbankservers heißt "
                                                "jetzt '%1'")
                                     .arg(neu, alt)))
            << a.toStdString();
        EXPECT_EQ(zeilen_von(verbindung_, neu), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"),
                                                             QStringLiteral("A3"), QStringLiteral("B1")}));
        EXPECT_FALSE(schema_da(alt));
        abfragen(verbindung_, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(als_sql_name(neu)));
    }
    beenden(p);
}

// A setting with "~", past 63 bytes: the version before last kept the office under the name cut to
// 63 bytes, the last one under its digest name. This version refuses the setting, and its words name
// where the data lie and the step; followed either way (a name without "~", or no setting) the next
// opening takes the cut one over whole, and for the digest name the one step (the rename the words
// give, the setting removed) reaches every row without a second refusal. Nothing empty is made.
TEST_P(Serverschema, EineEinstellungMitTildeFuehrtZuDenDatenDerFrueherenVersionen) {
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    const auto tilde = [](const QString& f) {
        QString e = QStringLiteral("GEMEINSAME-DATEN-IM-BUERO-OST-~CUT-");
        while ((e + QLatin1Char('/') + f).toUtf8().size() < 70) e += QLatin1Char('X');
        return e;
    };
    const QStringList zeilen = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")};
    // The version before last, followed both ways.
    for (const QString& weg : {QStringLiteral("-"), QStringLiteral("GEMEINSAME-OST")}) {
        SCOPED_TRACE(weg.toStdString());
        const QString f = QStringLiteral("T%1").arg(weg.size()) + datei();
        const QString einstellung = tilde(f);
        const QString alt = schemaname_frueher_gekuerzt((einstellung + QLatin1Char('/') + f).toUpper());
        frueher_hinlegen(p, verbindung_, QStringLiteral("H") + f, alt, zeilen, SCHEMA_MIT_EINSTELLUNG);
        QString a = speichern(p, QStringLiteral("%1 %2 B1").arg(f, einstellung));
        EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_OEFFNEN)) &&
                    a.contains(QStringLiteral("'%1' (3 Datensätze)").arg(alt)) &&
                    a.contains(QStringLiteral("einen Namen ohne '~' setzen (oder die Einstellung entfernen)")))
            << a.toStdString();
        const QString neu = weg == QStringLiteral("-") ? f.toUpper() : weg + QLatin1Char('/') + f.toUpper();
        a = speichern(p, QStringLiteral("%1 %2 B1").arg(f, weg));
        EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 3 %1 || Die Datenbank '%2' des Datenbankservers heißt "
                                                "jetzt '%1'")
                                     .arg(neu, alt)))
            << a.toStdString();
        EXPECT_EQ(zeilen_von(verbindung_, neu), zeilen + QStringList{QStringLiteral("B1")});
        EXPECT_FALSE(schema_da(alt));
    }
    // The last version: the digest name.
    const QString f = QStringLiteral("TD") + datei();
    const QString einstellung = tilde(f);
    const QString alt = schemaname_bilden((einstellung + QLatin1Char('/') + f).toUpper());
    frueher_hinlegen(p, verbindung_, QStringLiteral("H") + f, alt, zeilen, SCHEMA_MIT_EINSTELLUNG);
    QString a = speichern(p, QStringLiteral("%1 %2 B1").arg(f, einstellung));
    const QString anweisung =
        QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(alt), als_sql_name(f.toUpper()));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_OEFFNEN)) && a.contains(anweisung) &&
                a.contains(QStringLiteral("Einstellung Programmordner auf allen Arbeitsplätzen entfernen")))
        << a.toStdString();
    abfragen(verbindung_, anweisung);
    a = speichern(p, f + QStringLiteral(" - B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 3 %1 ||").arg(f.toUpper()))) << a.toStdString();
    beenden(p);
    EXPECT_EQ(zeilen_von(verbindung_, f.toUpper()), zeilen + QStringList{QStringLiteral("B1")});
}

// The version before last under Programmordner=MIX beside client MIX, both programs with one file:
// one schema "MIX/<file>" with the office's rows and the client's row, marked the program folder's
// only. Its name is the office's earlier name and the client's database name at once: with the
// setting and without it, it is named with both and the one step, never taken over; the step reaches
// every row.
TEST_P(Serverschema, BueroUndMandantInEinerDatenbankWerdenMitBeidenGenannt) {
    const QString f = QStringLiteral("X") + datei(),
                  mix = QStringLiteral("MIX") + QFileInfo(wurzel_.path()).fileName().right(4).toUpper();
    const QString alt = mix + QLatin1Char('/') + f.toUpper();
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"), mix + QStringLiteral(",DEMO"));
    frueher_hinlegen(p, verbindung_, QStringLiteral("H") + datei(), alt,
                     {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("K1")},
                     SCHEMA_MIT_EINSTELLUNG);
    const QString anweisung =
        QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(alt), als_sql_name(f.toUpper()));
    for (const QString& einstellung : {mix, QStringLiteral("-")}) {
        SCOPED_TRACE(einstellung.toStdString());
        const QString a = speichern(p, QStringLiteral("%1 %2 B1").arg(f, einstellung));
        EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) && a.contains(QStringLiteral("'%1'").arg(alt)) &&
                    a.contains(QStringLiteral("Mandant %1").arg(mix)) &&
                    a.contains(QStringLiteral("Daten des Programmordners")) && a.contains(anweisung))
            << a.toStdString();
        EXPECT_TRUE(schema_da(alt));
        EXPECT_FALSE(schema_da(f.toUpper()));
    }
    abfragen(verbindung_, anweisung);
    const QString a = speichern(p, f + QStringLiteral(" - B1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert 4 %1 ||").arg(f.toUpper()))) << a.toStdString();
    beenden(p);
}

// A schema made by hand under a workstation's earlier name ("BIN/<file>", none of this suite's
// tables): named by the workstations of that folder whatever the order in which they decide; when one
// of another folder decided first and made the database, beside it, every time it opens.
TEST_P(Serverschema, EinHandgemachtesSchemaUnterDemFrueherenNamenWirdGenannt) {
    const QString f = QStringLiteral("F") + datei(), bin = QStringLiteral("BIN/") + f.toUpper();
    abfragen(verbindung_, QStringLiteral("CREATE SCHEMA %1").arg(als_sql_name(bin)));
    abfragen(verbindung_, QStringLiteral("CREATE TABLE %1.rechnungen (nr integer)").arg(als_sql_name(bin)));
    QProcess release, binplatz;
    arbeitsplatz_starten(release, wurzel_.path(), QStringLiteral("a/Release"));
    arbeitsplatz_starten(binplatz, wurzel_.path(), QStringLiteral("b/BIN"));
    EXPECT_TRUE(speichern(release, f + QStringLiteral(" - R1")).startsWith(QStringLiteral("gespeichert 0 ")));
    for (int i = 0; i < 2; ++i) {
        const QString a = speichern(binplatz, f + QStringLiteral(" - B%1").arg(i));
        EXPECT_TRUE(a.startsWith(QStringLiteral("gespeichert %1 %2 || ").arg(i + 1).arg(f.toUpper())) &&
                    a.contains(QStringLiteral("'%1'").arg(bin)) &&
                    a.contains(QStringLiteral("keine Datenbank dieses Programms")))
            << a.toStdString();
    }
    for (QProcess* p : {&release, &binplatz}) beenden(*p);
    EXPECT_TRUE(schema_da(bin));
}

namespace {

// A database file of this workstation with rows, at pfad, as an office without a server kept it.
void lokale_datei_anlegen(const QString& pfad, const QStringList& zeilen) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    const Datenbankserver server = datenbankserver();
    datenbankserver_vorgeben(Datenbankserver{});
    {
        Datenbank lokal = Datenbank::anlegen(pfad, {zweite_tabelle()});
        Recordset r = lokal.recordset(QStringLiteral("ZWEITE"));
        for (const QString& z : zeilen) {
            r.neu();
            r.setzen(QStringLiteral("name"), z);
            r.speichern();
        }
    }
    datenbanken_schliessen();
    datenbankserver_vorgeben(server);
}

}  // namespace

// The version before last kept the office of a setting of 70 bytes under its name cut to 63 bytes,
// no file name left in it. Once a workstation with the setting has taken it over (its mark then says
// whose it is), it keeps no other database from being made: a workstation without a setting makes
// its own, one with another setting too, the long setting's workstation makes a file the office
// never had, and a workstation's own file is taken over to the server, without the setting and with
// it; each holds its own rows only, and the office's rows stay where they were taken.
TEST_P(Serverschema, NachDerUebernahmeEinesGekuerztenNamensEntstehtJedeAndereDatenbank) {
    QString lang = QStringLiteral("GEMEINSAMER-PROGRAMMORDNER-") + QFileInfo(wurzel_.path()).fileName().toUpper() +
                   QLatin1Char('-');
    while (lang.toUtf8().size() < 70) lang += QLatin1Char('L');
    const QString a = QStringLiteral("A") + datei();
    const QString alt = schemaname_frueher_gekuerzt((lang + QLatin1Char('/') + a).toUpper());
    const QString neu = schemaname_bilden((lang + QLatin1Char('/') + a).toUpper());
    ASSERT_FALSE(alt.contains(QLatin1Char('/')));
    QProcess p, q;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    frueher_hinlegen(p, verbindung_, QStringLiteral("H") + datei(), alt, {QStringLiteral("A1"), QStringLiteral("A2")},
                     SCHEMA_MIT_EINSTELLUNG);
    const QString r = speichern(p, QStringLiteral("%1 %2 A3").arg(a, lang));
    ASSERT_TRUE(r.startsWith(
        QStringLiteral("gespeichert 2 %1 || Die Datenbank '%2' des Datenbankservers heißt jetzt '%1'").arg(neu, alt)))
        << r.toStdString();
    struct Neu {
        QString datei, einstellung, schema;
        bool lokal;  // the workstation's own file, taken over
    };
    const QString s = QStringLiteral("S") + datei(), t = QStringLiteral("T") + datei();
    const std::vector<Neu> neue = {
        {QStringLiteral("NEU1") + datei(), QStringLiteral("-"), QStringLiteral("NEU1") + datei().toUpper(), false},
        {QStringLiteral("NEU2") + datei(), QStringLiteral("BUERO"), QStringLiteral("BUERO/NEU2") + datei().toUpper(),
         false},
        {QStringLiteral("B") + datei(), lang, schemaname_bilden((lang + QStringLiteral("/B") + datei()).toUpper()),
         false},
        {s, QStringLiteral("-"), s.toUpper(), true},
        {t, lang, schemaname_bilden((lang + QLatin1Char('/') + t).toUpper()), true},
    };
    for (const Neu& n : neue)
        if (n.lokal) lokale_datei_anlegen(wurzel_.path() + QStringLiteral("/b/BIN/") + n.datei, {QStringLiteral("L1")});
    arbeitsplatz_starten(q, wurzel_.path(), QStringLiteral("b/BIN"));
    for (const Neu& n : neue) {
        SCOPED_TRACE(n.schema.toStdString());
        const QString z = speichern(n.lokal ? q : p, QStringLiteral("%1 %2 N1").arg(n.datei, n.einstellung));
        if (n.lokal)
            EXPECT_TRUE(z.startsWith(
                QStringLiteral("gespeichert 1 %1 || Die Datenbank %2 wurde auf den "
                               "Datenbankserver übernommen (Datenbank '%1')")
                    .arg(n.schema, QDir::toNativeSeparators(wurzel_.path() + QStringLiteral("/b/BIN/") + n.datei))))
                << z.toStdString();
        else
            EXPECT_EQ(z.toStdString(), QStringLiteral("gespeichert 0 %1 ||").arg(n.schema).toStdString());
        EXPECT_EQ(zeilen_von(verbindung_, n.schema),
                  n.lokal ? (QStringList{QStringLiteral("L1"), QStringLiteral("N1")}) : QStringList{"N1"});
    }
    for (QProcess* k : {&p, &q}) beenden(*k);
    EXPECT_EQ(zeilen_von(verbindung_, neu),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
}

// A workstation of the office with another setting (a typing slip is enough) beside the office's
// database under BUERO-EINS is asked before the database is made new, the question naming that
// setting marked where it differs; "Nein" makes nothing, not even announced, and says where the office's rows are; "Ja"
// makes it empty beside (asked once, however often the module looks first), and the office's stays as it was.
TEST_P(Serverschema, VorDemAnlegenNebenEinerAnderenEinstellungWirdGefragt) {
    const QString t = QStringLiteral("T1") + datei(), eins = QStringLiteral("BUERO-EINS/") + t.toUpper(),
                  zwei = QStringLiteral("BUERO-ZWEI/") + t.toUpper();
    Datenbankserver s = datenbankserver();
    s.programmordner = QStringLiteral("BUERO-EINS");
    datenbankserver_vorgeben(s);
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    {
        Datenbank db = Datenbank::anlegen(bin + t, {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    datenbanken_schliessen();
    s.programmordner = QStringLiteral("BUERO-ZWEI");
    datenbankserver_vorgeben(s);
    QStringList fragen;
    int antwort = ANTWORT_NEIN;
    meldungsanzeige_setzen([&](const QString& text, int stil, const QString&) {
        fragen << text;
        EXPECT_EQ(stil & 7, MB_JANEIN);
        EXPECT_TRUE(stil & MB_ZWEITER_STANDARD) << "\"Ja\" vorgegeben";
        return antwort;
    });
    Datenbankdefinition def;
    def.pfad = bin + t;
    def.tabellen = {zweite_tabelle()};
    int angekuendigt = 0;
    def.vor_dem_anlegen = [&] { ++angekuendigt; };
    const std::vector<std::function<void()>> wege = {[&] { Datenbank::oeffnen_oder_anlegen(def); },
                                                     [&] { Datenbank::anlegen(def.pfad, def.tabellen); }};
    for (const auto& weg : wege) {
        fragen.clear();
        try {
            weg();
            ADD_FAILURE() << "angelegt";
        } catch (const Datenbankfehler& f) {
            // The user's answer, of which the programs show no box.
            EXPECT_NE(dynamic_cast<const Anlegen_verneint*>(&f), nullptr);
            EXPECT_EQ(f.nummer, DB_DATEI_NICHT_GEFUNDEN);
            EXPECT_TRUE(f.text.contains(QStringLiteral("'%1' (Programmordner=BUERO-EINS)").arg(eins)) &&
                        f.text.contains(QStringLiteral("keine neue Datenbank angelegt")))
                << f.text.toStdString();
        }
        ASSERT_EQ(fragen.size(), 1);
        EXPECT_TRUE(fragen[0].startsWith(QStringLiteral("Programmordner=BUERO-[ZWEI] ")) &&
                    fragen[0].contains(QStringLiteral("\r\nProgrammordner=BUERO-[EINS] ")) &&
                    fragen[0].endsWith(QStringLiteral("Soll die Datenbank trotzdem neu und leer angelegt werden?")))
            << fragen[0].toStdString();
        EXPECT_FALSE(schema_da(zwei));
    }
    EXPECT_EQ(angekuendigt, 0);
    // A module that looks first, then opens or makes it, is asked once.
    antwort = ANTWORT_JA;
    fragen.clear();
    EXPECT_FALSE(Datenbank::vorhanden(def.pfad));
    {
        Datenbank db = Datenbank::oeffnen_oder_anlegen(def);
        EXPECT_TRUE(db.angelegt());
        EXPECT_TRUE(namen(db).isEmpty());
    }
    meldungsanzeige_setzen({});
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(angekuendigt, 1);
    EXPECT_EQ(zeilen_von(verbindung_, eins), QStringList{QStringLiteral("eins")});
    // While it is empty, each start of a program says so once, with both settings marked; no longer
    // once a row is stored.
    {
        Datenbank db = Datenbank::oeffnen(def.pfad);
        const QString hinweis = db.uebernahmebericht();
        EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Programmordner=BUERO-[ZWEI] ")) &&
                    hinweis.contains(QStringLiteral("\r\nProgrammordner=BUERO-[EINS] ")) &&
                    hinweis.endsWith(QStringLiteral("bis hier Daten gespeichert sind.")))
            << hinweis.toStdString();
        EXPECT_TRUE(Datenbank::oeffnen(def.pfad).uebernahmebericht().isEmpty());
    }
    const auto start_sagt = [&] {
        QProcess k;
        k.start(testprogramm_pfad(),
                {QStringLiteral("--kindprozess"), QStringLiteral("arbeitsplatz_oeffnen"), def.pfad, bin, s.server,
                 QString::number(s.port), s.datenbank, s.benutzer, windowsordner(), s.programmordner});
        EXPECT_TRUE(zeile_abwarten(k, "bereit")) << k.readAllStandardError().toStdString();
        k.write("los\n");
        const QString offen = zeile_holen(k, "");
        k.closeWriteChannel();
        EXPECT_TRUE(k.waitForFinished(60000));
        return offen;
    };
    EXPECT_EQ(start_sagt(), QStringLiteral("offen gemeldet"));
    datenbanken_schliessen();
    {
        Datenbank db = Datenbank::oeffnen(def.pfad);
        einfuegen(db, {QStringLiteral("zwei")});
    }
    datenbanken_schliessen();
    EXPECT_EQ(start_sagt(), QStringLiteral("offen still"));
}

// An empty database an earlier version made new under the own name, beside the office's rows under
// the earlier name, is put aside and dropped by the take-over; where another program's view keeps it,
// the refusal names it by the name it has on the server, never by the name it was put aside under,
// which the take-over taken back never left there.
TEST_P(Serverschema, EineLeereWirdUnterIhremNamenAufDemServerGenannt) {
    const QString name = QStringLiteral("E") + datei(), eigen = name.toUpper();
    { Datenbank db = Datenbank::anlegen(arbeitsplatz(QStringLiteral("b/release")) + name, {zweite_tabelle()}); }
    datenbanken_schliessen();
    kennzeichen_setzen(eigen, SCHEMA_NEU_ANGELEGT);
    frueher_anlegen(QStringLiteral("z/BIN"), name, {QStringLiteral("eins")});
    abfragen(verbindung_, QStringLiteral("CREATE VIEW %1.sicht AS SELECT 1 AS x").arg(als_sql_name(eigen)));
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    try {
        Datenbank::oeffnen(bin + name);
        ADD_FAILURE() << "übernommen";
    } catch (const Datenbankfehler& f) {
        EXPECT_TRUE(f.text.contains(QStringLiteral("Die Datenbank '%1', die eine frühere Version leer neu angelegt "
                                                   "hat, sollte bei der Übernahme der Daten wegfallen; ")
                                        .arg(eigen)) &&
                    !f.text.contains(QStringLiteral("_ALT")))
            << f.text.toStdString();
    }
    EXPECT_TRUE(schema_da(eigen));
    EXPECT_EQ(zeilen_von(verbindung_, QStringLiteral("BIN/") + eigen), QStringList{QStringLiteral("eins")});
}

// Two offices whose settings differ only by "ß" and "ss" (two folders the file system tells apart)
// get two databases, each with its own rows only, whichever starts first.
TEST_P(Serverschema, EineEinstellungMitSzUndEineMitSsHabenZweiDatenbanken) {
    const QString sz = QStringLiteral("B\u00fcro-Stra\u00dfe"), ss = QStringLiteral("B\u00fcro-Strasse");
    QProcess p;
    arbeitsplatz_starten(p, wurzel_.path(), QStringLiteral("a/BIN"));
    for (const bool ss_zuerst : {false, true}) {
        SCOPED_TRACE(ss_zuerst);
        const QString f = QStringLiteral("S%1").arg(int(ss_zuerst)) + datei();
        const QString schema_sz = QStringLiteral("B\u00dcRO-STRA\u00dfE/") + f.toUpper(),
                      schema_ss = QStringLiteral("B\u00dcRO-STRASSE/") + f.toUpper();
        for (const QString& e : ss_zuerst ? QStringList{ss, sz} : QStringList{sz, ss}) {
            // The second office is asked, the first's database of the file under another setting: "Ja".
            const QString z = speichern(p, QStringLiteral("%1 %2 %3 ja").arg(f, e, e.right(3)));
            EXPECT_EQ(z.toStdString(),
                      QStringLiteral("gespeichert 0 %1 ||").arg(e == sz ? schema_sz : schema_ss).toStdString());
        }
        EXPECT_EQ(zeilen_von(verbindung_, schema_sz), QStringList{sz.right(3)});
        EXPECT_EQ(zeilen_von(verbindung_, schema_ss), QStringList{ss.right(3)});
    }
    beenden(p);
}

// Two offices whose clients have one key (FIRMA) get a database each, each with its own rows only,
// also where both start at once, and an office whose setting is that key gets its own program
// folder's beside them. A client's database an earlier version named by folder and file only
// ("FIRMA/<file>", its mark without the office) is taken over by the only office on the server, and
// refused to both where the other office's database of its file lies there, naming both offices and
// the step, which reaches its rows.
TEST_P(Serverschema, ZweiBuerosMitDemselbenMandantenHabenZweiDatenbanken) {
    QProcess x, y, firma;
    arbeitsplatz_starten(x, wurzel_.path(), QStringLiteral("a/BIN"), QStringLiteral("FIRMA"));
    arbeitsplatz_starten(y, wurzel_.path(), QStringLiteral("b/BIN"), QStringLiteral("FIRMA"));
    arbeitsplatz_starten(firma, wurzel_.path(), QStringLiteral("c/BIN"));
    const auto von_x = [](const QString& f) { return QStringLiteral("BUERO-X\\FIRMA\\") + f.toUpper(); };
    const auto von_y = [](const QString& f) { return QStringLiteral("BUERO-Y\\FIRMA\\") + f.toUpper(); };
    const QString f = datei(), sx = von_x(f), sy = von_y(f), sp = QStringLiteral("FIRMA/") + f.toUpper();
    EXPECT_EQ(speichern(x, QStringLiteral("FIRMA/%1 BUERO-X X1").arg(f)),
              QStringLiteral("gespeichert 0 %1 ||").arg(sx));
    EXPECT_EQ(speichern(y, QStringLiteral("FIRMA/%1 BUERO-Y Y1").arg(f)),
              QStringLiteral("gespeichert 0 %1 ||").arg(sy));
    EXPECT_EQ(speichern(firma, QStringLiteral("%1 FIRMA P1").arg(f)), QStringLiteral("gespeichert 0 %1 ||").arg(sp));
    EXPECT_EQ(speichern(x, QStringLiteral("FIRMA/%1 BUERO-X X2").arg(f)),
              QStringLiteral("gespeichert 1 %1 ||").arg(sx));
    EXPECT_EQ(zeilen_von(verbindung_, sx), (QStringList{QStringLiteral("X1"), QStringLiteral("X2")}));
    EXPECT_EQ(zeilen_von(verbindung_, sy), QStringList{QStringLiteral("Y1")});
    EXPECT_EQ(zeilen_von(verbindung_, sp), QStringList{QStringLiteral("P1")});

    // Both offices' workstations at once, each handed its line before either is listened to.
    const QString g = QStringLiteral("G") + datei();
    x.write(QStringLiteral("FIRMA/%1 BUERO-X X1\n").arg(g).toUtf8());
    y.write(QStringLiteral("FIRMA/%1 BUERO-Y Y1\n").arg(g).toUtf8());
    EXPECT_EQ(gespeichert_oder_abgelehnt(x), QStringLiteral("gespeichert 0 %1 ||").arg(von_x(g)));
    EXPECT_EQ(gespeichert_oder_abgelehnt(y), QStringLiteral("gespeichert 0 %1 ||").arg(von_y(g)));
    EXPECT_EQ(zeilen_von(verbindung_, von_x(g)), QStringList{QStringLiteral("X1")});
    EXPECT_EQ(zeilen_von(verbindung_, von_y(g)), QStringList{QStringLiteral("Y1")});

    // As the earlier version left a client's database: its name by folder and file, its mark
    // without the office.
    const auto frueher_machen = [&](const QString& h) {
        const QString alt = QStringLiteral("FIRMA/") + h.toUpper();
        EXPECT_TRUE(
            speichern(firma, QStringLiteral("FIRMA/%1 - K1").arg(h)).startsWith(QStringLiteral("gespeichert 0")));
        abfragen(verbindung_, QStringLiteral("ALTER SCHEMA %1 RENAME TO %2")
                                  .arg(als_sql_name(QStringLiteral("FIRMA\\") + h.toUpper()), als_sql_name(alt)));
        kennzeichen_setzen(alt,
                           SCHEMA_NACH_ORDNER + QStringLiteral("; zelvo: Identität Ordner=FIRMA Datei=") + h.toUpper());
        return alt;
    };
    // With other offices on the server, of whatever file, it goes to none unasked: each is named with
    // the statement that gives it to that office.
    const QString allein = QStringLiteral("A") + datei();
    const QString ohne = frueher_machen(allein);
    const QString z = speichern(x, QStringLiteral("FIRMA/%1 BUERO-X X2").arg(allein));
    for (const QString& buero : {QStringLiteral("BUERO-X"), QStringLiteral("BUERO-Y"), QStringLiteral("FIRMA")})
        EXPECT_TRUE(z.startsWith(QStringLiteral("abgelehnt ")) && z.contains(QStringLiteral("Programmordner=") + buero))
            << z.toStdString();
    for (const QString& nach : {von_x(allein), von_y(allein)})
        EXPECT_TRUE(
            z.contains(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(ohne), als_sql_name(nach))))
            << z.toStdString();
    EXPECT_FALSE(schema_da(von_x(allein)));
    EXPECT_EQ(zeilen_von(verbindung_, ohne), QStringList{QStringLiteral("K1")});

    const QString beide = QStringLiteral("B") + datei();
    EXPECT_EQ(speichern(y, QStringLiteral("FIRMA/%1 BUERO-Y Y1").arg(beide)),
              QStringLiteral("gespeichert 0 %1 ||").arg(von_y(beide)));
    const QString alt = frueher_machen(beide);
    const QString a = speichern(x, QStringLiteral("FIRMA/%1 BUERO-X X1").arg(beide));
    const QString schritt =
        QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(alt), als_sql_name(von_x(beide)));
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) && a.contains(QStringLiteral("Programmordner=BUERO-X")) &&
                a.contains(QStringLiteral("Programmordner=BUERO-Y")) && a.contains(schritt))
        << a.toStdString();
    // The office whose own database is there gets no rename onto it: it is told it has its own.
    EXPECT_TRUE(!a.contains(QStringLiteral("RENAME TO %1").arg(als_sql_name(von_y(beide)))) &&
                a.contains(QStringLiteral("hat seine Datenbank '%1' schon").arg(von_y(beide))))
        << a.toStdString();
    EXPECT_FALSE(schema_da(von_x(beide)));
    abfragen(verbindung_, schritt);
    EXPECT_EQ(speichern(x, QStringLiteral("FIRMA/%1 BUERO-X X1").arg(beide)),
              QStringLiteral("gespeichert 1 %1 ||").arg(von_x(beide)));
    EXPECT_EQ(zeilen_von(verbindung_, von_y(beide)), QStringList{QStringLiteral("Y1")});
    for (QProcess* p : {&x, &y, &firma}) beenden(*p);
}

namespace {

// A workstation of the earlier version (tests/frueher/arbeitsplatz.cpp), started as arbeitsplatz_starten
// starts one of this version: its program folder below the test's, a configuration folder of its
// own, the server, the clients named.
void frueher_starten(QProcess& p, const QString& treiber, const QString& wurzel, const QString& programm,
                     const QString& mandanten) {
    const QString ordner = wurzel + QLatin1Char('/') + programm + QLatin1Char('/');
    const QString konfiguration = wurzel + QStringLiteral("/konfiguration-") + QString(programm).replace('/', '-');
    ASSERT_TRUE(QDir().mkpath(ordner) && QDir().mkpath(konfiguration));
    const Datenbankserver server = datenbankserver();
    p.start(treiber, {ordner, konfiguration + QLatin1Char('/'), server.server, QString::number(server.port),
                      server.datenbank, server.benutzer, mandanten});
    ASSERT_EQ(zeile_holen(p, "bereit").toStdString(), "bereit");
}

// Everything the earlier workstation says to a line, up to its outcome, joined by " | " (its
// "angelegt" before it makes a database new among them).
QString frueher_sagt(QProcess& p, const QString& zeile) {
    p.write((zeile + QLatin1Char('\n')).toUtf8());
    QStringList gesagt;
    for (;;) {
        const QString z = zeile_holen(p, "");
        gesagt << z;
        if (z.isEmpty() || z.startsWith(QLatin1String("gespeichert ")) || z.startsWith(QLatin1String("abgelehnt ")))
            return gesagt.join(QStringLiteral(" | "));
    }
}

}  // namespace

// Two offices whose clients have one key shared the client's database under the earlier version
// (its workstations named it by folder and file alone), each with a database of another file on the
// server. After the update both offices are refused it, named with the statement that gives it to
// each, one after the other and both at once, and neither is served the other's rows; the statement
// typed gives it to that office, the other is told where it went (asked, "Nein", before one is made
// new), and the earlier version's workstations of both offices are refused in words and make
// nothing.
TEST_P(Serverschema, EineGeteilteMandantendatenbankGehtNachDemUpdateKeinemBueroUngefragt) {
    const QString treiber = frueher_treiber_pfad(QStringLiteral("frueher_arbeitsplatz"));
    if (treiber.isEmpty()) GTEST_SKIP() << "ohne einen Arbeitsplatz der früheren Version (flacher Klon)";
    eigener_server();
    const QString f = datei(), F = f.toUpper(), geteilt = QStringLiteral("FIRMA/") + F;
    const QString sx = QStringLiteral("BUERO-X\\FIRMA\\") + F, sy = QStringLiteral("BUERO-Y\\FIRMA\\") + F;
    QProcess ax, ay;
    frueher_starten(ax, treiber, wurzel_.path(), QStringLiteral("a/BIN"), QStringLiteral("FIRMA"));
    frueher_starten(ay, treiber, wurzel_.path(), QStringLiteral("b/BIN"), QStringLiteral("FIRMA"));
    EXPECT_EQ(frueher_sagt(ax, QStringLiteral("FIRMA/%1 BUERO-X X1").arg(f)),
              QStringLiteral("angelegt | gespeichert 0 ") + geteilt);
    EXPECT_EQ(frueher_sagt(ay, QStringLiteral("FIRMA/%1 BUERO-Y Y1").arg(f)),
              QStringLiteral("gespeichert 1 ") + geteilt);
    EXPECT_EQ(frueher_sagt(ax, QStringLiteral("BIN/P%1 BUERO-X XP").arg(f)),
              QStringLiteral("angelegt | gespeichert 0 BUERO-X/P") + F);
    EXPECT_EQ(frueher_sagt(ay, QStringLiteral("BIN/Q%1 BUERO-Y YQ").arg(f)),
              QStringLiteral("angelegt | gespeichert 0 BUERO-Y/Q") + F);

    QProcess x, y;
    arbeitsplatz_starten(x, wurzel_.path(), QStringLiteral("c/BIN"), QStringLiteral("FIRMA"));
    arbeitsplatz_starten(y, wurzel_.path(), QStringLiteral("d/BIN"), QStringLiteral("FIRMA"));
    const auto anweisung = [&](const QString& nach) {
        return QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(geteilt), als_sql_name(nach));
    };
    const QString zeile_x = QStringLiteral("FIRMA/%1 BUERO-X X2").arg(f),
                  zeile_y = QStringLiteral("FIRMA/%1 BUERO-Y Y2").arg(f);
    for (const bool zugleich : {false, true}) {
        QStringList antworten;
        if (zugleich) {
            x.write((zeile_x + QLatin1Char('\n')).toUtf8());
            y.write((zeile_y + QLatin1Char('\n')).toUtf8());
            antworten = {gespeichert_oder_abgelehnt(x), gespeichert_oder_abgelehnt(y)};
        } else {
            antworten = {speichern(x, zeile_x), speichern(y, zeile_y)};
        }
        for (const QString& a : antworten)
            EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) &&
                        a.contains(QStringLiteral("Programmordner=BUERO-X")) &&
                        a.contains(QStringLiteral("Programmordner=BUERO-Y")) && a.contains(anweisung(sx)) &&
                        a.contains(anweisung(sy)))
                << zugleich << ": " << a.toStdString();
    }
    EXPECT_FALSE(schema_da(sx));
    EXPECT_FALSE(schema_da(sy));
    EXPECT_EQ(zeilen_von(verbindung_, geteilt), (QStringList{QStringLiteral("X1"), QStringLiteral("Y1")}));

    // The statement for office X, typed: X is served it, Y is told where it went.
    abfragen(verbindung_, anweisung(sx));
    EXPECT_EQ(speichern(x, zeile_x), QStringLiteral("gespeichert 2 %1 ||").arg(sx));
    const QString b = speichern(y, zeile_y);
    EXPECT_TRUE(b.startsWith(QStringLiteral("abgelehnt ")) && b.contains(QLatin1Char('\'') + sx + QLatin1Char('\'')) &&
                b.contains(QStringLiteral("Programmordner=BUERO-X")) && !b.contains(QStringLiteral("angelegt !")))
        << b.toStdString();
    EXPECT_FALSE(schema_da(sy));
    for (QProcess* p : {&ax, &ay}) {
        const QString a = frueher_sagt(*p, QStringLiteral("FIRMA/%1 BUERO-Y A3").arg(f));
        EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) &&
                    a.contains(QLatin1Char('\'') + sx + QLatin1Char('\'')))
            << a.toStdString();
    }
    EXPECT_FALSE(schema_da(geteilt));
    EXPECT_EQ(zeilen_von(verbindung_, sx),
              (QStringList{QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2")}));
    for (QProcess* p : {&ax, &ay, &x, &y}) beenden(*p);
}

// Every client's database this version has, of every way it came there, is refused in words to a
// workstation of the earlier version, which looks for it under its name by folder and file and makes
// nothing beside it: one taken over from that name (the office alone on the server), one made new,
// one made new by a version that did not name the earlier name yet (named once this version finds
// it). This version's workstation goes on finding each; another office's client of the same key makes
// its own where nothing of its went elsewhere, and is told where the taken-over one went.
TEST_P(Serverschema, EinFruehererArbeitsplatzBekommtNieEineLeereNebenDieserVersion) {
    const QString treiber = frueher_treiber_pfad(QStringLiteral("frueher_arbeitsplatz"));
    if (treiber.isEmpty()) GTEST_SKIP() << "ohne einen Arbeitsplatz der früheren Version (flacher Klon)";
    eigener_server();
    const QString t = QStringLiteral("T") + datei(), n = QStringLiteral("N") + datei(),
                  v = QStringLiteral("V") + datei();
    const auto neu_name = [](const QString& buero, const QString& datei) {
        return buero + QStringLiteral("\\MANDANT1\\") + datei.toUpper();
    };
    QProcess alt, m;
    frueher_starten(alt, treiber, wurzel_.path(), QStringLiteral("a/BIN"), QStringLiteral("MANDANT1"));
    arbeitsplatz_starten(m, wurzel_.path(), QStringLiteral("b/BIN"), QStringLiteral("MANDANT1"));
    EXPECT_EQ(frueher_sagt(alt, QStringLiteral("MANDANT1/%1 BUERO-M A1").arg(t)),
              QStringLiteral("angelegt | gespeichert 0 MANDANT1/") + t.toUpper());
    EXPECT_TRUE(speichern(m, QStringLiteral("MANDANT1/%1 BUERO-M M1").arg(t))
                    .startsWith(QStringLiteral("gespeichert 1 %1 ||").arg(neu_name(QStringLiteral("BUERO-M"), t))));
    for (const QString& d : {n, v})
        EXPECT_EQ(speichern(m, QStringLiteral("MANDANT1/%1 BUERO-M M1").arg(d)),
                  QStringLiteral("gespeichert 0 %1 ||").arg(neu_name(QStringLiteral("BUERO-M"), d)));
    // As the version before this one marked what it made new.
    const QString mv = neu_name(QStringLiteral("BUERO-M"), v);
    kennzeichen_setzen(
        mv, SCHEMA_NACH_ORDNER + QStringLiteral("; ") +
                Datenbankidentitaet::von(QStringLiteral("BUERO-M"), false, QStringLiteral("MANDANT1"), v.toUpper())
                    .kennzeichen());
    EXPECT_EQ(speichern(m, QStringLiteral("MANDANT1/%1 BUERO-M M2").arg(v)),
              QStringLiteral("gespeichert 1 %1 ||").arg(mv));
    for (const QString& d : {t, n, v}) {
        SCOPED_TRACE(d.toStdString());
        const QString a = frueher_sagt(alt, QStringLiteral("MANDANT1/%1 BUERO-M A2").arg(d));
        EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt ")) &&
                    a.contains(QLatin1Char('\'') + neu_name(QStringLiteral("BUERO-M"), d) + QLatin1Char('\'')))
            << a.toStdString();
        EXPECT_FALSE(schema_da(QStringLiteral("MANDANT1/") + d.toUpper()));
        EXPECT_TRUE(
            speichern(m, QStringLiteral("MANDANT1/%1 BUERO-M M3").arg(d)).startsWith(QStringLiteral("gespeichert ")));
    }
    // Another office's client of the same key.
    QProcess o;
    arbeitsplatz_starten(o, wurzel_.path(), QStringLiteral("c/BIN"), QStringLiteral("MANDANT1"));
    for (const QString& d : {n, v})
        EXPECT_EQ(speichern(o, QStringLiteral("MANDANT1/%1 BUERO-O O1").arg(d)),
                  QStringLiteral("gespeichert 0 %1 ||").arg(neu_name(QStringLiteral("BUERO-O"), d)));
    const QString gegangen = speichern(o, QStringLiteral("MANDANT1/%1 BUERO-O O1").arg(t));
    EXPECT_TRUE(gegangen.startsWith(QStringLiteral("abgelehnt ")) &&
                gegangen.contains(QLatin1Char('\'') + neu_name(QStringLiteral("BUERO-M"), t) + QLatin1Char('\'')) &&
                gegangen.contains(QStringLiteral("Programmordner=BUERO-M")))
        << gegangen.toStdString();
    EXPECT_FALSE(schema_da(neu_name(QStringLiteral("BUERO-O"), t)));
    EXPECT_EQ(zeilen_von(verbindung_, neu_name(QStringLiteral("BUERO-M"), t)),
              (QStringList{QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("M3")}));
    for (QProcess* p : {&alt, &m, &o}) beenden(*p);
}

// A workstation of the earlier version keeps its client's database of the earlier naming open while
// this version's workstation opens that client: the take-over waits for it. This version's
// workstation is refused in words naming the database and where the earlier one is connected from,
// nothing is renamed, and the earlier workstation goes on reading its rows; once it has ended, the
// next opening takes the database over, while a tool that names itself (as psql does) stays
// connected.
TEST_P(Serverschema, EinOffenerFruehererArbeitsplatzBehaeltSeineDatenbankBisErEndet) {
    const QString treiber = frueher_treiber_pfad(QStringLiteral("frueher_arbeitsplatz"));
    if (treiber.isEmpty()) GTEST_SKIP() << "ohne einen Arbeitsplatz der früheren Version (flacher Klon)";
    eigener_server();
    const QString f = datei(), alt = QStringLiteral("FIRMA/") + f.toUpper(),
                  neu = QStringLiteral("BUERO-X\\FIRMA\\") + f.toUpper();
    QProcess frueh, x;
    frueher_starten(frueh, treiber, wurzel_.path(), QStringLiteral("a/BIN"), QStringLiteral("FIRMA"));
    EXPECT_EQ(frueher_sagt(frueh, QStringLiteral("FIRMA/%1 BUERO-X A1").arg(f)),
              QStringLiteral("angelegt | gespeichert 0 ") + alt);
    frueh.write(QStringLiteral("halten FIRMA/%1 BUERO-X\n").arg(f).toUtf8());
    EXPECT_EQ(zeile_holen(frueh, "").toStdString(), (QStringLiteral("offen ") + alt).toStdString());
    // The earlier workstation runs on this machine: the server shows it from where it shows the
    // test's own connection.
    QSqlQuery wo = abfragen(verbindung_, QStringLiteral("SELECT coalesce(host(inet_client_addr()), '')"));
    const QString adresse = wo.next() && !wo.value(0).toString().isEmpty()
                                ? wo.value(0).toString()
                                : QStringLiteral("dem Rechner des Datenbankservers selbst");

    arbeitsplatz_starten(x, wurzel_.path(), QStringLiteral("c/BIN"), QStringLiteral("FIRMA"));
    const QString zeile = QStringLiteral("FIRMA/%1 BUERO-X X1").arg(f);
    const QString a = speichern(x, zeile);
    EXPECT_TRUE(a.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_OEFFNEN)) &&
                a.contains(QStringLiteral("Die Datenbank '%1' des Datenbankservers ist noch an einem Arbeitsplatz "
                                          "einer früheren Programmversion geöffnet (verbunden von %2)")
                               .arg(alt, adresse)) &&
                a.contains(QStringLiteral("übernimmt sie unter den Namen '%1'").arg(neu)) &&
                a.contains(QStringLiteral("nichts wurde geändert")))
        << a.toStdString();
    EXPECT_FALSE(schema_da(neu));
    EXPECT_TRUE(schema_da(alt));
    frueh.write("lesen\n");
    EXPECT_EQ(zeile_holen(frueh, "").toStdString(), "gelesen A1");

    const QString werkzeug = verbindung_ + QStringLiteral("_psql");
    serververbindung_oeffnen(werkzeug, datenbankserver(), QStringLiteral("psql"));
    frueh.write("ende\n");
    EXPECT_TRUE(frueh.waitForFinished(60000));
    EXPECT_EQ(frueh.exitCode(), 0) << frueh.readAllStandardError().toStdString();
    const QString b = speichern(x, zeile);
    EXPECT_TRUE(b.startsWith(QStringLiteral("gespeichert 1 %1 ||").arg(neu)) &&
                b.contains(QStringLiteral("heißt jetzt")))
        << b.toStdString();
    EXPECT_FALSE(schema_da(alt));
    EXPECT_EQ(zeilen_von(verbindung_, neu), (QStringList{QStringLiteral("A1"), QStringLiteral("X1")}));
    // The earlier workstation started again is refused in words, and makes nothing.
    QProcess wieder;
    frueher_starten(wieder, treiber, wurzel_.path(), QStringLiteral("a/BIN"), QStringLiteral("FIRMA"));
    const QString c = frueher_sagt(wieder, QStringLiteral("FIRMA/%1 BUERO-X A2").arg(f));
    EXPECT_TRUE(c.startsWith(QStringLiteral("abgelehnt %1 ").arg(DB_DATEI_NICHT_GEFUNDEN)) &&
                c.contains(QLatin1Char('\'') + neu + QLatin1Char('\'')))
        << c.toStdString();
    EXPECT_FALSE(schema_da(alt));
    for (QProcess* p : {&wieder, &x}) beenden(*p);
    QSqlDatabase::database(werkzeug, false).close();
    QSqlDatabase::removeDatabase(werkzeug);
}

// A database renamed by hand to one of the office's other names (its earlier name by the program
// folder, "BIN/<file>"), its mark naming exactly its identity: found there by the office's
// workstations, under whatever folder, with every row, and nothing empty made beside it.
TEST_P(Serverschema, EinVonHandUmbenanntesSchemaWirdGefunden) {
    const QString r = QStringLiteral("R4") + datei(), R = r.toUpper();
    const QString bin = arbeitsplatz(QStringLiteral("a/BIN"));
    {
        Datenbank db = Datenbank::anlegen(bin + r, {zweite_tabelle()});
        einfuegen(db, {QStringLiteral("eins")});
    }
    datenbanken_schliessen();
    abfragen(
        verbindung_,
        QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(R), als_sql_name(QStringLiteral("BIN/") + R)));
    for (const QString& ordner : {QStringLiteral("b/release"), QStringLiteral("a/BIN")}) {
        SCOPED_TRACE(ordner.toStdString());
        try {
            Datenbank db = Datenbank::oeffnen(arbeitsplatz(ordner) + r);
            EXPECT_EQ(namen(db), QStringList{QStringLiteral("eins")});
        } catch (const Datenbankfehler& f) {
            ADD_FAILURE() << f.text.toStdString();
        }
    }
    EXPECT_EQ(schemas_auf(verbindung_, R), QStringList{R});
}

// The words: the step for a setting named as a client on every opening road (asked to make the
// database too); a count said unread only where it was tried, with its reason.
TEST(Schemawahl, DieWorteNennenDenSchrittUndNurGezaehlteZahlen) {
    const QStringList mandanten = {QStringLiteral("FIRMA")};
    const QString F = QStringLiteral("ARTIKEL.MDB"), BIN = QStringLiteral("BIN/ARTIKEL.MDB");
    for (const bool anlegen : {false, true}) {
        SCOPED_TRACE(anlegen);
        const Schemawahl w =
            schema_waehlen(Buerofakten{QStringLiteral("FIRMA"), "BIN", {da(F, 3)}, anlegen, false, mandanten}.befund());
        EXPECT_EQ(w.ausgang, Schemaausgang::ablehnen);
        EXPECT_TRUE(w.text.contains(QStringLiteral("bitte die Einstellung auf allen Arbeitsplätzen entfernen")) &&
                    !w.text.contains(QStringLiteral("gibt es schon")))
            << w.text.toStdString();
        EXPECT_EQ(w.schritt.einstellung, QString());
    }
    // The earlier name beside, its count not tried: the words say nothing of a count.
    Schemabefund b =
        Buerofakten{QStringLiteral("FIRMA"), "BIN", {da(F, 3), da(BIN, 2)}, false, false, mandanten}.befund();
    b.ohne_einstellung->zeilen.reset();
    const Schemawahl w = schema_waehlen(b);
    EXPECT_FALSE(w.text.contains(QStringLiteral("ließen sich nicht zählen"))) << w.text.toStdString();
    // Tried and failed: said, with its reason.
    Schemastand z = da(BIN, 0);
    z.zeilen.reset();
    z.gezaehlt = true;
    z.fehlernummer = DB_GESPERRT;
    z.fehler = QStringLiteral("die Tabelle ist gesperrt");
    const Schemawahl n = schema_waehlen(Buerofakten{{}, "BIN", {z}}.befund());
    EXPECT_TRUE(n.text.contains(QStringLiteral("ließen sich nicht zählen: die Tabelle ist gesperrt")))
        << n.text.toStdString();
}

// What the gathering asks of the server about the schemas (which it counts, which it holds, of
// which it asks only whether they are empty: each found so), and the decision made of it.
struct Gezaehlt {
    QStringList gezaehlt, gehalten, leer_gefragt;
    Schemawahl w;
};
Gezaehlt gezaehlt_bei(const Schemaanfrage& a, const std::vector<Schemastand>& katalog) {
    Gezaehlt g;
    g.w = schema_waehlen(befund_bilden(
        a, katalog, true,
        [&g](Schemastand& s, bool halten) {
            g.gezaehlt << s.name;
            if (halten) g.gehalten << s.name;
            s.gezaehlt = true;
            s.zeilen = 2;
        },
        [&g](Schemastand& s) {
            g.leer_gefragt << s.name;
            s.zeilen = 0;
        }));
    return g;
}

Schemaanfrage artikelanfrage(const QString& einstellung = {}) {
    Schemaanfrage a;
    a.des_programmordners = true;
    a.einstellung = einstellung;
    a.datei = QStringLiteral("ARTIKEL.MDB");
    a.ordner = a.programmordner = QStringLiteral("BIN");
    return a;
}

// A schema renamed by hand, its mark naming this database, is weighed (counted, held) only where
// the own name holds nothing; one a take-over put aside under its "_ALT" name keeps the mark, and
// is never held, counted or brought back under the own name.
TEST(Schemawahl, VonHandUmbenannteZaehlenNurOhneEigeneUndNieDieBeiseitegelegten) {
    const QString mark = identitaet_kennzeichen(true, QString(), QStringLiteral("ARTIKEL.MDB"));
    const auto schema = [&](const QString& name) {
        Schemastand s;
        s.name = name;
        s.da = true;
        s.kennzeichen = mark;
        return s;
    };
    const QString EIGEN = QStringLiteral("ARTIKEL.MDB");
    struct Fall {
        const char* was;
        QString daneben;
        bool eigen_da;
        QString ablauf;
        bool gehalten;
    };
    const std::vector<Fall> faelle = {
        {"von Hand, eigene da", QStringLiteral("KOPIE"), true, "finden", false},
        {"von Hand, eigene fehlt", QStringLiteral("KOPIE"), false, "übernehmen kommt KOPIE", true},
        {"_ALT, eigene da", QStringLiteral("ARTIKEL_ALT.MDB"), true, "finden", false},
        {"_ALT2, eigene fehlt", QStringLiteral("ARTIKEL_ALT2.MDB"), false, "ablehnen", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<Schemastand> katalog{schema(f.daneben)};
        if (f.eigen_da) katalog.push_back(schema(EIGEN));
        const Gezaehlt g = gezaehlt_bei(artikelanfrage(), katalog);
        EXPECT_EQ(ablauf(g.w).left(f.ablauf.size()), f.ablauf) << g.w.text.toStdString();
        EXPECT_EQ(g.gezaehlt.contains(f.daneben), f.gehalten);
        EXPECT_EQ(g.gehalten.contains(f.daneben), f.gehalten);
    }
}

// The own database beside the file's databases under other settings: only whether it is empty is
// asked (no count), and not again once its note was said.
TEST(Schemawahl, DieEigeneNebenAnderenEinstellungenWirdNurAufLeereGefragt) {
    const QString EIGEN = QStringLiteral("ARTIKEL.MDB"), BUERO = QStringLiteral("BUERO/ARTIKEL.MDB");
    Schemastand eigen, andere;
    eigen.name = EIGEN;
    eigen.da = true;
    eigen.kennzeichen = identitaet_kennzeichen(true, QString(), EIGEN);
    andere.name = BUERO;
    andere.da = true;
    andere.kennzeichen =
        SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + identitaet_kennzeichen(true, QStringLiteral("BUERO"), EIGEN);
    Schemaanfrage a = artikelanfrage();
    const Gezaehlt g = gezaehlt_bei(a, {eigen, andere});
    EXPECT_EQ(g.leer_gefragt, QStringList{EIGEN});
    EXPECT_FALSE(g.gezaehlt.contains(EIGEN));
    EXPECT_FALSE(g.w.leer_hinweis.isEmpty());
    a.leer_gesagt = true;
    const Gezaehlt danach = gezaehlt_bei(a, {eigen, andere});
    EXPECT_TRUE(danach.leer_gefragt.isEmpty() && !danach.gezaehlt.contains(EIGEN));
    EXPECT_TRUE(danach.w.leer_hinweis.isEmpty());
}

// The version before last cut a setting of 70 bytes to 63 within the setting: every file of the folder
// went into one schema. Taken over with the article database (its mark says from where), the other
// file's database is told where its rows went with it, asked to open or to make it; nothing is made.
TEST(Schemawahl, EineGeteilteGekuerzteDatenbankWirdDerAnderenDateiGenannt) {
    const QString L70 = QString(70, QLatin1Char('L')), L63 = QString(63, QLatin1Char('L'));
    const QString artikel = festname(L70 + QStringLiteral("/ARTIKEL.MDB"));
    for (const bool anlegen : {false, true}) {
        SCOPED_TRACE(anlegen);
        Schemaanfrage a;
        a.anlegen = anlegen;
        a.des_programmordners = true;
        a.einstellung = L70;
        a.datei = QStringLiteral("PREISEBLATT.MDB");
        a.ordner = a.programmordner = QStringLiteral("BIN");
        Schemabefund b = befund_vorbereiten(a);
        schemas_zuordnen(b,
                         {da(artikel, 7, SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + herkunft_kennzeichen(L63))});
        const Schemawahl w = schema_waehlen(b);
        EXPECT_EQ(ablauf(w), QStringLiteral("ablehnen %1").arg(DB_DATEI_NICHT_GEFUNDEN));
        EXPECT_TRUE(w.text.contains(QLatin1Char('\'') + artikel + QLatin1Char('\'')) &&
                    w.text.contains(QLatin1Char('\'') + L63 + QLatin1Char('\'')) &&
                    w.text.contains(QStringLiteral("Es wurde keine neue Datenbank angelegt")))
            << w.text.toStdString();
    }
}
