// The additions to the database layer: many rows in one go, ordered by their indexes as
// the layer orders text, and the literal key prefix.
#include "datenbanktest.h"
#include "platform/datenbank_zusatz.h"

#include <algorithm>

namespace {

class Datenbankzusatz : public DatenbankTest {
protected:
    Tabellendefinition probe() const {
        return {QStringLiteral("PROBE"),
                {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 12), feld(QStringLiteral("menge"), Feldtyp::Integer)},
                {{QStringLiteral("name"), {QStringLiteral("name")}, false}}};
    }
};

TEST_P(Datenbankzusatz, VieleZeilenStehenInDerOrdnungDerSchichtUndGanzOderGarNicht) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("ZUSATZ.MDB")), {probe()});
    // Texts that take every path of the order: plain ASCII, case, trailing blanks, umlauts, ß.
    const QStringList namen = {"Zeh", "apfel", "Äpfel", "Apfel  ", "Abend", "straße", "Strasse", "Strauß", "über",
                               "Ufer", "ubahn", "éclair", "Ecke", "b", "B1", "ä"};
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < namen.size(); ++i) zeilen.push_back({namen[i], i});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    QStringList gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
                     [&gelesen](int64_t, const QVariantList& w) { gelesen << w.at(0).toString(); });
    QStringList soll = namen;
    std::stable_sort(soll.begin(), soll.end(), [](const QString& a, const QString& b) { return jet_vergleichen(a, b) < 0; });
    EXPECT_EQ(gelesen, soll);
    // An equal search through the index finds what the rule calls equal.
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("APFEL")}}, {}}), 2);
    // A value that does not fit refuses the whole call.
    zeilen = {{QStringLiteral("neu"), 1}, {QStringLiteral("viel zu langer Name"), 2}};
    EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen),
                 Datenbankfehler);
    zeilen = {{QStringLiteral("neu"), 1}, {QStringLiteral("Zahl"), 70000}};
    EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen),
                 Datenbankfehler);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), namen.size());
    // New rows through a recordset get counters after the added ones (on the server a refused
    // call may have used up numbers, as any rolled-back insert there does).
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.neu();
    r.setzen(QStringLiteral("name"), QStringLiteral("danach"));
    r.speichern();
    EXPECT_GT(r.letzte_aenderung(), namen.size());
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), namen.size() + 1);
}

TEST_P(Datenbankzusatz, DerPraefixGiltWoertlich) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("PRAEFIX.MDB")), {probe()});
    std::vector<QVariantList> zeilen;
    for (const char* n : {"a*b", "axb", "a?c", "a[1]", "a#2", "A*Z", "o'n", "other"}) zeilen.push_back({QString::fromUtf8(n), 0});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    const std::vector<std::pair<const char*, int>> faelle = {{"a*", 2}, {"a?", 1}, {"a[", 1}, {"a#", 1}, {"A", 6},
                                                            {"O'", 1}, {"", 8}, {"x", 0}};
    for (const auto& [praefix, anzahl] : faelle) {
        EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), praefix_bedingungen(QStringLiteral("name"), QString::fromUtf8(praefix)), {}}),
                  anzahl)
            << praefix;
    }
}

DATENBANK_MASCHINEN(Datenbankzusatz);

}  // namespace
