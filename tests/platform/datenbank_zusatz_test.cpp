// The additions to the database layer: many rows in one go (new ones, or new and changed
// ones by a key), ordered by their indexes as the layer orders text, the literal key
// prefix, and chosen fields of rows read by their keys.
#include "datenbanktest.h"
#include "platform/datenbank_intern.h"
#include "platform/datenbank_zusatz.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

class Datenbankzusatz : public DatenbankTest {
protected:
    Tabellendefinition probe() const {
        return {QStringLiteral("PROBE"),
                {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 12),
                 feld(QStringLiteral("menge"), Feldtyp::Integer)},
                {{QStringLiteral("name"), {QStringLiteral("name")}, false}}};
    }
    // A table of one field of every kind.
    static Tabellendefinition jede_feldart() {
        return {QStringLiteral("ARTEN"),
                {textfeld(QStringLiteral("text"), 10), feld(QStringLiteral("memo"), Feldtyp::Memo),
                 feld(QStringLiteral("byte"), Feldtyp::Byte), feld(QStringLiteral("ganz"), Feldtyp::Integer),
                 feld(QStringLiteral("lang"), Feldtyp::Long), feld(QStringLiteral("einfach"), Feldtyp::Single),
                 feld(QStringLiteral("doppelt"), Feldtyp::Double), feld(QStringLiteral("betrag"), Feldtyp::Waehrung),
                 feld(QStringLiteral("datum"), Feldtyp::Datum), feld(QStringLiteral("ja"), Feldtyp::JaNein),
                 feld(QStringLiteral("daten"), Feldtyp::Binaer)},
                {{QStringLiteral("text"), {QStringLiteral("text")}, false}}};
    }
};

// The changes, each with its row as it is read now in the fields lesen (a row not there with
// Nulls), as a batch makes them from what it read.
std::vector<Zeilenaenderung> wie_gelesen(const Datenbank& db, const QString& tabelle, const QStringList& lesen,
                                         std::vector<Zeilenaenderung> aenderungen) {
    std::vector<int64_t> schluessel;
    for (const Zeilenaenderung& a : aenderungen) schluessel.push_back(a.schluessel);
    std::sort(schluessel.begin(), schluessel.end());
    schluessel.erase(std::unique(schluessel.begin(), schluessel.end()), schluessel.end());
    std::map<int64_t, QVariantList> zeilen;
    zeilen_lesen(db, tabelle, lesen, schluessel, [&zeilen](int64_t k, const QVariantList& w) { zeilen[k] = w; });
    for (Zeilenaenderung& a : aenderungen) {
        a.gelesen_felder = lesen;
        const auto z = zeilen.find(a.schluessel);
        a.gelesen = z != zeilen.end() ? z->second : QVariantList(lesen.size());
    }
    return aenderungen;
}
// A change by its key, its fields and their values.
struct Roh {
    int64_t schluessel;
    QStringList felder;
    QVariantList werte;
};
std::vector<Zeilenaenderung> wie_gelesen(const Datenbank& db, const QString& tabelle, const QStringList& lesen,
                                         const std::vector<Roh>& roh) {
    std::vector<Zeilenaenderung> a;
    for (const Roh& r : roh) {
        Zeilenaenderung z;
        z.schluessel = r.schluessel;
        z.felder = r.felder;
        z.werte = r.werte;
        a.push_back(std::move(z));
    }
    return wie_gelesen(db, tabelle, lesen, std::move(a));
}

TEST_P(Datenbankzusatz, VieleZeilenStehenInDerOrdnungDerSchichtUndGanzOderGarNicht) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("ZUSATZ.MDB")), {probe()});
    // Texts that take every path of the order: plain ASCII, case, trailing blanks, umlauts, ß.
    const QStringList namen = {"Zeh",  "apfel", "Äpfel", "Apfel  ", "Abend", "straße", "Strasse", "Strauß",
                               "über", "Ufer",  "ubahn", "éclair",  "Ecke",  "b",      "B1",      "ä"};
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < namen.size(); ++i) zeilen.push_back({namen[i], i});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    QStringList gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
                     [&gelesen](int64_t, const QVariantList& w) { gelesen << w.at(0).toString(); });
    QStringList soll = namen;
    std::stable_sort(soll.begin(), soll.end(),
                     [](const QString& a, const QString& b) { return jet_vergleichen(a, b) < 0; });
    EXPECT_EQ(gelesen, soll);
    // An equal search through the index finds what the rule calls equal.
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"),
                                {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("APFEL")}},
                                {}}),
              2);
    // A value that does not fit refuses the whole call.
    zeilen = {{QStringLiteral("neu"), 1}, {QStringLiteral("viel zu langer Name"), 2}};
    EXPECT_THROW(
        zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen),
        Datenbankfehler);
    zeilen = {{QStringLiteral("neu"), 1}, {QStringLiteral("Zahl"), 70000}};
    EXPECT_THROW(
        zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen),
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

// Rows kept column by column, as a source of rows without a list of values each.
class Spaltenzeilen final : public Zeilenquelle {
public:
    std::vector<std::vector<QVariant>> spalten;
    size_t anzahl() const override { return spalten.empty() ? 0 : spalten[0].size(); }
    const QVariant& wert(size_t zeile, int spalte) const override {
        return spalten[static_cast<size_t>(spalte)][zeile];
    }
};

TEST_P(Datenbankzusatz, ZeilenEinerQuelleStehenWieAusListenUndGanzOderGarNicht) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("QUELLE.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("menge"), QStringLiteral("name")};
    Spaltenzeilen quelle;
    quelle.spalten = {{3, QVariant(), 1, 2},
                      {QStringLiteral("Äpfel"), QStringLiteral("apfel"), QVariant(), QStringLiteral("Apfel  ")}};
    zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, quelle);
    std::vector<std::pair<QVariant, QVariant>> gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, felder,
                     [&gelesen](int64_t, const QVariantList& w) { gelesen.emplace_back(w.at(0), w.at(1)); });
    const std::vector<std::pair<QVariant, QVariant>> soll = {{1, QVariant()},
                                                             {QVariant(), QStringLiteral("apfel")},
                                                             {2, QStringLiteral("Apfel  ")},
                                                             {3, QStringLiteral("Äpfel")}};
    EXPECT_EQ(gelesen, soll);
    // A refused value in the last row takes back the rows before it.
    quelle.spalten = {{4, 5}, {QStringLiteral("neu"), QStringLiteral("viel zu langer Name")}};
    EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, quelle), Datenbankfehler);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 4);
}

// Rows whose texts the source keeps in UTF-8 (nullopt: Null), handed to the engine where
// they lie; the numbers as values.
class Utf8zeilen final : public Zeilenquelle {
public:
    std::vector<std::optional<std::string>> namen;
    std::vector<int> mengen;
    size_t anzahl() const override { return namen.size(); }
    const QVariant& wert(size_t zeile, int spalte) const override {
        const std::optional<std::string>& n = namen[zeile];
        wert_ = spalte == 1 ? QVariant(mengen[zeile]) : n ? QVariant(QString::fromStdString(*n)) : QVariant();
        return wert_;
    }
    bool utf8(size_t zeile, int spalte, Utf8text& text) const override {
        const std::optional<std::string>& n = namen[zeile];
        if (spalte != 0 || !n) return false;
        text = {n->data(), static_cast<int>(n->size()), QString::fromStdString(*n).size()};
        return true;
    }

private:
    mutable QVariant wert_;
};

TEST_P(Datenbankzusatz, TexteDerQuelleInUtf8StehenWieGegebenUndGanzOderGarNicht) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("UTF8.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge")};
    Utf8zeilen quelle;
    // Twelve characters fit the column, whatever their bytes: umlauts, the euro sign, and a
    // character of two UTF-16 units (eleven characters of twelve units).
    quelle.namen = {"Äpfel", "", std::nullopt, "ÄÖÜäöüßÄÖÜäö", "€€€€€€€€€€€€", "𝄞abcdefghij"};
    quelle.mengen = {1, 2, 3, 4, 5, 6};
    zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, quelle);
    std::vector<std::pair<QVariant, int>> gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("menge")}}}, felder,
                     [&gelesen](int64_t, const QVariantList& w) { gelesen.emplace_back(w.at(0), w.at(1).toInt()); });
    const std::vector<std::pair<QVariant, int>> soll = {{QStringLiteral("Äpfel"), 1},
                                                        {QString(""), 2},
                                                        {QVariant(), 3},
                                                        {QStringLiteral("ÄÖÜäöüßÄÖÜäö"), 4},
                                                        {QStringLiteral("€€€€€€€€€€€€"), 5},
                                                        {QStringLiteral("𝄞abcdefghij"), 6}};
    ASSERT_EQ(gelesen.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(gelesen[i].first.isNull(), soll[i].first.isNull()) << i;
        EXPECT_EQ(gelesen[i].first.toString(), soll[i].first.toString()) << i;
        EXPECT_EQ(gelesen[i].second, soll[i].second) << i;
    }
    // Thirteen characters in the last row (thirteen bytes or more): the call is refused whole.
    quelle.namen = {"neu", "ÄÖÜäöüßÄÖÜäöü"};
    quelle.mengen = {7, 8};
    try {
        zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, quelle);
        ADD_FAILURE() << "Der zu lange Name wurde angenommen.";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, 3163);
        EXPECT_TRUE(f.text.contains(QStringLiteral("13 Zeichen, höchstens 12"))) << f.text.toStdString();
    }
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 6);
}

// The texts go to the engine as UTF-8 written by the layer itself: every length around its
// steps of plain ASCII, umlauts and characters of three and four bytes come back as they were.
TEST_P(Datenbankzusatz, VieleZeilenBehaltenJedesZeichen) {
    const Tabellendefinition t{QStringLiteral("TEXTE"),
                               {zaehlerfeld(QStringLiteral("nr")), feld(QStringLiteral("inhalt"), Feldtyp::Memo)},
                               {}};
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("TEXTE.MDB")), {t});
    QStringList texte = {QString(),
                         QStringLiteral("a"),
                         QStringLiteral("abc"),
                         QStringLiteral("abcd"),
                         QStringLiteral("abcde"),
                         QStringLiteral("abcdefgh"),
                         QStringLiteral("abcdefghi"),
                         QStringLiteral("Müller & Söhne GmbH, Straße 7"),
                         QStringLiteral("ÄÖÜäöüß"),
                         QStringLiteral("Preis 12,50 € netto"),
                         QStringLiteral("Noten 𝄞 und 😀 dazu"),
                         QStringLiteral("1234") + QChar(0xE9) + QStringLiteral("5678")};
    std::vector<QVariantList> zeilen;
    for (const QString& x : texte) zeilen.push_back({x});
    zeilen_anfuegen(db, QStringLiteral("TEXTE"), {QStringLiteral("inhalt")}, zeilen);
    QStringList gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("TEXTE"), {}, {{QStringLiteral("nr")}}}, {QStringLiteral("inhalt")},
                     [&gelesen](int64_t, const QVariantList& w) { gelesen << w.at(0).toString(); });
    EXPECT_EQ(gelesen, texte);
}

TEST_P(Datenbankzusatz, DerPraefixGiltWoertlich) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("PRAEFIX.MDB")), {probe()});
    std::vector<QVariantList> zeilen;
    for (const char* n : {"a*b", "axb", "a?c", "a[1]", "a#2", "A*Z", "o'n", "other"})
        zeilen.push_back({QString::fromUtf8(n), 0});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    const std::vector<std::pair<const char*, int>> faelle = {{"a*", 2}, {"a?", 1}, {"a[", 1}, {"a#", 1},
                                                             {"A", 6},  {"O'", 1}, {"", 8},   {"x", 0}};
    for (const auto& [praefix, anzahl] : faelle) {
        EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"),
                                    praefix_bedingungen(QStringLiteral("name"), QString::fromUtf8(praefix)),
                                    {}}),
                  anzahl)
            << praefix;
    }
}

// The layer's rule for texts written out apart from its code: the ground forms (lower
// case, accents dropped, ß as ss) in code point order, equal ones by their lower case.
int zusatz_regel(const QString& a, const QString& b) {
    const auto ohne_blanks = [](QString t) {
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return t;
    };
    const auto punkte = [](const QString& t) { return t.toUcs4(); };
    const QString x = ohne_blanks(a), y = ohne_blanks(b);
    const QList<uint> gx = punkte(jet_grundform(x)), gy = punkte(jet_grundform(y));
    if (gx != gy) return gx < gy ? -1 : 1;
    const QList<uint> kx = punkte(x.toLower()), ky = punkte(y.toLower());
    if (kx != ky) return kx < ky ? -1 : 1;
    return 0;
}

int zusatz_vorzeichen(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// Texts from letters that take every path of the comparison: ASCII, umlauts and ß (and its
// capital), accents, other scripts, a capital whose lower case is two characters, private
// use, characters beyond the first plane, and trailing blanks.
QStringList zusatz_zufallstexte(int anzahl, bool alle = true) {
    QStringList teile = {"a", "A", "b", "Z", "z", "ä", "Ä", "ae", "ß", "ẞ", "ss", "SS", "é", "E",
                         "ø", "Ł", "i", "Ω", "ω", "Я", "я", "",   "",  "😀", "1",  "-",  " ", "  "};
    if (alle) teile << QStringLiteral("İ") << QStringLiteral("𐐀") << QStringLiteral("𐐨");
    QRandomGenerator z(2712);
    QStringList texte;
    for (int i = 0; i < anzahl; ++i) {
        QString t;
        const int laenge = z.bounded(0, 6);
        for (int k = 0; k < laenge; ++k) t += teile[z.bounded(static_cast<int>(teile.size()))];
        texte << t;
    }
    return texte;
}

TEST(Datenbankzusatzregel, VergleichGleichDerRegelAufJedemWeg) {
    const QStringList texte = zusatz_zufallstexte(400);
    for (const QString& a : texte)
        for (const QString& b : texte)
            ASSERT_EQ(zusatz_vorzeichen(jet_vergleichen(a, b)), zusatz_vorzeichen(zusatz_regel(a, b)))
                << a.toStdString() << " | " << b.toStdString();
}

// The comparison of the database's own UTF-8 texts (the collation of every index) gives the
// rule's answer for every pair: random texts from the letters above, and texts whose common
// beginning ends inside a character, differ only behind an umlaut or in case, or are no
// valid UTF-8 (taken as the program reads them, with replacement characters).
TEST(Datenbankzusatzregel, VergleichDerDateitexteGleichDerRegel) {
    QStringList texte = zusatz_zufallstexte(300);
    texte << QStringLiteral("Dübel M8x40") << QStringLiteral("Dübel M10") << QStringLiteral("DÜBEL")
          << QStringLiteral("dübel") << QStringLiteral("Dubel") << QStringLiteral("Äpfel") << QStringLiteral("äpfel")
          << QStringLiteral("Ä") << QStringLiteral("ä") << QStringLiteral("Ab") << QStringLiteral("Straße 1")
          << QStringLiteral("Strasse 1") << QStringLiteral("STRASSE 2") << QStringLiteral("weiß")
          << QStringLiteral("weiss ") << QStringLiteral("Größe") << QStringLiteral("Grösse") << QStringLiteral("Grosse")
          << QStringLiteral("Ÿ") << QStringLiteral("ÿ") << QStringLiteral("Ǆ") << QStringLiteral("ǆ")
          << QStringLiteral("Ⅻ") << QStringLiteral("ⅻ") << QStringLiteral("ﬀ") << QStringLiteral("ﬀa")
          << QStringLiteral("İa") << QStringLiteral("ıa") << QStringLiteral("Σς") << QStringLiteral("σσ")
          << QStringLiteral("K") << QStringLiteral("k") << QStringLiteral("Å") << QStringLiteral("å")
          << QStringLiteral("é ") << QStringLiteral("e\u0301") << QStringLiteral("a\u00a0") << QStringLiteral("a\t")
          << QStringLiteral("x😀") << QStringLiteral("x😁") << QStringLiteral("x\uffff") << QStringLiteral("x\ue000")
          << QString();
    // Longer texts that differ just before, at and behind the edges of the eight bytes the
    // comparison takes at a time: in case, behind an umlaut (a character cut by the edge), in
    // ß against ss, or only by trailing blanks.
    for (const int n : {6, 7, 8, 9, 15, 16, 17})
        for (const char* ende : {"a", "B", "ä", "Ä", "ö", "ß", "ss", "SS", "é", "a ", "a  ", "", "😀"}) {
            texte << QString(n, QLatin1Char('k')) + QString::fromUtf8(ende);
            texte << QString(n - 1, QLatin1Char('K')) + QStringLiteral("ü") + QString::fromUtf8(ende);
        }
    std::vector<QByteArray> bytes;
    for (const QString& t : texte) bytes.push_back(t.toUtf8());
    const std::vector<QByteArray> kaputt = {"\xc3",         "a\xc3", "a\xc3\xa4\xa4", "\xe2\x82",
                                            "\xed\xa0\x80", "\xff",  "\xc0\xaf"};
    for (const QByteArray& k : kaputt) {
        texte << QString::fromUtf8(k);
        bytes.push_back(k);
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        for (size_t k = 0; k < bytes.size(); ++k) {
            const auto* a = reinterpret_cast<const unsigned char*>(bytes[i].constData());
            const auto* b = reinterpret_cast<const unsigned char*>(bytes[k].constData());
            ASSERT_EQ(
                zusatz_vorzeichen(datenbank_intern::jet_vergleichen_utf8(a, static_cast<int>(bytes[i].size()), b,
                                                                         static_cast<int>(bytes[k].size()))),
                zusatz_vorzeichen(zusatz_regel(texte[static_cast<qsizetype>(i)], texte[static_cast<qsizetype>(k)])))
                << bytes[i].toHex().toStdString() << " | " << bytes[k].toHex().toStdString();
        }
}

TEST_P(Datenbankzusatz, VieleZeilenFuellenDieIndexeDanachUndBleibenGanzOderGarNicht) {
    Tabellendefinition t = probe();
    t.felder.push_back(textfeld(QStringLiteral("code"), 12));
    t.indexe.push_back({QStringLiteral("code"), {QStringLiteral("code")}, true});
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("VIELE.MDB")), {t});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge"), QStringLiteral("code")};
    const QStringList texte = zusatz_zufallstexte(3000, false);
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < texte.size(); ++i)
        zeilen.push_back({texte[i].left(12), i % 1000, QStringLiteral("C%1").arg(i)});
    // A doubled unique value at the end: the index cannot be made, nothing of the load stays.
    zeilen.push_back({QStringLiteral("x"), 1, QStringLiteral("c7")});
    EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, zeilen), Datenbankfehler);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), 0);
    Datenbank frisch = Datenbank::oeffnen(db.pfad());
    EXPECT_EQ(frisch.tabelle(QStringLiteral("PROBE")).indexe, t.indexe);
    zeilen.pop_back();
    zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, zeilen);
    frisch = Datenbank::oeffnen(db.pfad());
    EXPECT_EQ(frisch.tabelle(QStringLiteral("PROBE")).indexe, t.indexe);
    // The order through the index is the rule's, equal texts in the order they came.
    QStringList gelesen;
    frisch.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
                         [&gelesen](int64_t, const QVariantList& w) { gelesen << w.at(0).toString(); });
    QStringList soll;
    for (const QVariantList& z : zeilen) soll << z.at(0).toString();
    std::stable_sort(soll.begin(), soll.end(),
                     [](const QString& a, const QString& b) { return zusatz_regel(a, b) < 0; });
    ASSERT_EQ(gelesen.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i) EXPECT_EQ(zusatz_regel(gelesen[i], soll[i]), 0) << i;
    // The unique index holds again: a doubled code is refused.
    EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, {{QStringLiteral("y"), 1, QStringLiteral("C1")}}),
                 Datenbankfehler);
}

// A load into an empty table holds its indexes back until its end, and another connection
// opening the database meanwhile leaves them to it. A load killed with its indexes held back
// leaves the rows it committed, and the next opening makes the indexes.
TEST_P(Datenbankzusatz, LadungMachtDieIndexeAmEndeAuchNachEinemAbsturz) {
    Tabellendefinition t = probe();
    t.felder.push_back(textfeld(QStringLiteral("code"), 12));
    t.indexe.push_back({QStringLiteral("code"), {QStringLiteral("code"), QStringLiteral("menge")}, false});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge"), QStringLiteral("code")};
    const auto bloecke = [&](const Datenbank& db, int anzahl) {
        for (int b = 0; b < anzahl; ++b) {
            std::vector<QVariantList> zeilen;
            for (int i = 0; i < 1000; ++i)
                zeilen.push_back({QStringLiteral("Name %1").arg(999 - i), b, QStringLiteral("c%1").arg(i)});
            zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, zeilen);
        }
    };
    const auto pruefen = [&](const QString& pfad, int zeilen) {
        Datenbank db = Datenbank::oeffnen(pfad);
        EXPECT_EQ(db.tabelle(QStringLiteral("PROBE")).indexe, t.indexe);
        EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {}, {}}), zeilen);
        EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"),
                                    {{QStringLiteral("name"), Vergleich::Gleich, QStringLiteral("NAME 7")}},
                                    {}}),
                  zeilen / 1000);
        QStringList namen;
        db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("name")},
                         [&namen](int64_t, const QVariantList& w) { namen << w.at(0).toString(); });
        EXPECT_TRUE(std::is_sorted(namen.begin(), namen.end(),
                                   [](const QString& a, const QString& b) { return jet_vergleichen(a, b) < 0; }));
    };
    const QString pfad = db_pfad(QStringLiteral("LADEN.MDB"));
    {
        Datenbank db = Datenbank::anlegen(pfad, {t});
        Ladebetrieb laden(db, QStringLiteral("PROBE"));
        ASSERT_TRUE(laden.indexe_zurueckgehalten());
        bloecke(db, 2);
        EXPECT_TRUE(Datenbank::oeffnen(pfad).tabelle(QStringLiteral("PROBE")).indexe.empty());
        laden.beenden();
    }
    pruefen(pfad, 2000);
    // A table that holds rows, or a load inside a transaction, keeps its indexes.
    {
        Datenbank db = Datenbank::oeffnen(pfad);
        EXPECT_FALSE(Ladebetrieb(db, QStringLiteral("PROBE")).indexe_zurueckgehalten());
        Datenbank leer = Datenbank::anlegen(db_pfad(QStringLiteral("LEER.MDB")), {t});
        leer.transaktion([&] { EXPECT_FALSE(Ladebetrieb(leer, QStringLiteral("PROBE")).indexe_zurueckgehalten()); });
    }
    const QString getoetet = db_pfad(QStringLiteral("GETOETET.MDB"));
    Datenbank::anlegen(getoetet, {t}).schliessen();
    const pid_t pid = ::fork();
    if (pid == 0) {
        Datenbank db = Datenbank::oeffnen(getoetet);
        Ladebetrieb laden(db, QStringLiteral("PROBE"));
        if (!laden.indexe_zurueckgehalten()) ::_exit(2);
        bloecke(db, 3);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    pruefen(getoetet, 3000);
}

TEST_P(Datenbankzusatz, ImAufruferBleibtSeineArbeitUndKeineZeile) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("INNEN.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge")};
    db.transaktion([&] {
        zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, {{QStringLiteral("vorher"), 1}});
        EXPECT_THROW(zeilen_anfuegen(db, QStringLiteral("PROBE"), felder,
                                     {{QStringLiteral("gut"), 2}, {QStringLiteral("viel zu langer Name"), 3}}),
                     Datenbankfehler);
        zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, {{QStringLiteral("nachher"), 4}});
    });
    QStringList gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {}}, {QStringLiteral("name")},
                     [&gelesen](int64_t, const QVariantList& w) { gelesen << w.at(0).toString(); });
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("vorher"), QStringLiteral("nachher")}));
}

TEST_P(Datenbankzusatz, AnfuegenOderAendernNachSchluessel) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("KATALOG.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge")};
    // Into the empty table: a key given twice keeps its first place and its last values.
    Ladeergebnis e = zeilen_anfuegen_oder_aendern(
        db, QStringLiteral("PROBE"), QStringLiteral("name"), felder,
        {{QStringLiteral("Öl"), 1}, {QStringLiteral("Bolzen"), 2}, {QStringLiteral("öl  "), 3}, {QVariant(), 4}});
    EXPECT_EQ(e.angefuegt, 3);
    EXPECT_EQ(e.geaendert, 1);
    // Into the filled table: keys compared as the layer compares texts; both rows of a key
    // change; a row as it is changes nothing but counts.
    Recordset r = db.recordset(QStringLiteral("PROBE"));
    r.neu();
    r.setzen(QStringLiteral("name"), QStringLiteral("BOLZEN"));
    r.setzen(QStringLiteral("menge"), 9);
    r.speichern();
    e = zeilen_anfuegen_oder_aendern(db, QStringLiteral("PROBE"), QStringLiteral("name"), felder,
                                     {{QStringLiteral("bolzen"), 5},
                                      {QStringLiteral("Mutter"), 6},
                                      {QStringLiteral("öl  "), 3},
                                      {QStringLiteral("mutter"), 7}});
    EXPECT_EQ(e.angefuegt, 1);
    EXPECT_EQ(e.geaendert, 3);
    std::vector<std::pair<QString, int>> gelesen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {}}, felder, [&gelesen](int64_t, const QVariantList& w) {
        gelesen.emplace_back(w.at(0).toString(), w.at(1).toInt());
    });
    const std::vector<std::pair<QString, int>> soll = {{QStringLiteral("öl  "), 3},
                                                       {QStringLiteral("bolzen"), 5},
                                                       {QString(), 4},
                                                       {QStringLiteral("bolzen"), 5},
                                                       {QStringLiteral("mutter"), 7}};
    EXPECT_EQ(gelesen, soll);
    // A value that does not fit takes back the whole call.
    EXPECT_THROW(
        zeilen_anfuegen_oder_aendern(db, QStringLiteral("PROBE"), QStringLiteral("name"), felder,
                                     {{QStringLiteral("Öl"), 100}, {QStringLiteral("viel zu langer Name"), 1}}),
        Datenbankfehler);
    EXPECT_EQ(db.anzahl(Abfrage{QStringLiteral("PROBE"), {{QStringLiteral("menge"), Vergleich::Gleich, 100}}, {}}), 0);
    EXPECT_THROW(zeilen_anfuegen_oder_aendern(db, QStringLiteral("PROBE"), QStringLiteral("nr"), felder, {}),
                 Datenbankfehler);
}

TEST_P(Datenbankzusatz, AendernNachZeilenschluesselGanzOderGarNicht) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("AENDERN.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge")};
    zeilen_anfuegen(db, QStringLiteral("PROBE"), felder,
                    {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}});
    const auto zusatz_stand = [&db, &felder] {
        std::vector<std::pair<int64_t, std::pair<QString, int>>> s;
        db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("nr")}}}, felder,
                         [&s](int64_t k, const QVariantList& w) {
                             s.push_back({k, {w.at(0).toString(), w.at(1).toInt()}});
                         });
        return s;
    };
    const auto vorher = zusatz_stand();
    ASSERT_EQ(vorher.size(), 3u);
    const int64_t k1 = vorher[0].first, k2 = vorher[1].first, k3 = vorher[2].first;
    const auto gelesen = [&db, &felder](const std::vector<Roh>& a) {
        return wie_gelesen(db, QStringLiteral("PROBE"), felder, a);
    };
    // Each row in its own fields; a key not there is named and nothing is written for it.
    const Zeilenaenderungsrest rest =
        zeilen_aendern(db, QStringLiteral("PROBE"),
                       gelesen({{k1, {QStringLiteral("name"), QStringLiteral("MENGE")}, {QStringLiteral("x"), 10}},
                                {k2, {QStringLiteral("menge")}, {20}},
                                {k3 + 100, {QStringLiteral("menge")}, {99}},
                                {k3, {}, {}}}));
    EXPECT_EQ(rest.fehlend, std::vector<int64_t>{k3 + 100});
    EXPECT_TRUE(rest.fremd_geaendert.empty());
    const decltype(zusatz_stand()) soll = {{k1, {QStringLiteral("x"), 10}},
                                           {k2, {QStringLiteral("b"), 20}},
                                           {k3, {QStringLiteral("c"), 3}}};
    EXPECT_EQ(zusatz_stand(), soll);
    // A refused value, or a failure at a later row, takes back every row of the call, and
    // in the caller's transaction nothing else.
    try {
        zeilen_aendern(db, QStringLiteral("PROBE"),
                       gelesen({{k1, {QStringLiteral("menge")}, {11}},
                                {k2, {QStringLiteral("name")}, {QStringLiteral("viel zu langer Name")}}}));
        ADD_FAILURE() << "ohne Fehler";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, 3163);
    }
    EXPECT_EQ(zusatz_stand(), soll);
    db.transaktion([&] {
        zeilen_aendern(db, QStringLiteral("PROBE"), gelesen({{k3, {QStringLiteral("menge")}, {30}}}));
        int aenderungen = 0;
        datenbankbeobachter_setzen([&aenderungen](const Datenbankvorgang& v) {
            if (v.art == QLatin1String("aendern") && ++aenderungen == 2)
                throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
        });
        EXPECT_THROW(
            zeilen_aendern(db, QStringLiteral("PROBE"),
                           gelesen({{k1, {QStringLiteral("menge")}, {11}}, {k2, {QStringLiteral("menge")}, {21}}})),
            Datenbankfehler);
        datenbankbeobachter_setzen({});
    });
    const decltype(zusatz_stand()) danach = {{k1, {QStringLiteral("x"), 10}},
                                             {k2, {QStringLiteral("b"), 20}},
                                             {k3, {QStringLiteral("c"), 30}}};
    EXPECT_EQ(zusatz_stand(), danach);
}

// A batch changes a row only as it read it: the rows another program changed (in a field the
// batch writes or in another field it read) or deleted since are left as that program left them
// and given back, every other row is written; a change without the row as read is refused and
// writes nothing.
TEST_P(Datenbankzusatz, AendernNurWoDieZeileNochIstWieGelesen) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("GELESEN.MDB")), {probe()});
    const QStringList felder = {QStringLiteral("name"), QStringLiteral("menge")};
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < 12; ++i) zeilen.push_back({QStringLiteral("n%1").arg(i), i});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), felder, zeilen);
    const auto stand = [&db, &felder] {
        std::map<int64_t, std::pair<QString, int>> s;
        db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {}}, felder, [&s](int64_t k, const QVariantList& w) {
            s[k] = {w.at(0).toString(), w.at(1).toInt()};
        });
        return s;
    };
    std::vector<int64_t> k;
    for (const auto& [schluessel, zeile] : stand()) k.push_back(schluessel);
    ASSERT_EQ(k.size(), 12u);
    // The batch reads every row; then another program changes and deletes some of them.
    std::vector<Roh> roh;
    for (size_t i = 0; i < k.size(); ++i) roh.push_back({k[i], {QStringLiteral("menge")}, {100 + int(i)}});
    const std::vector<Zeilenaenderung> aenderungen = wie_gelesen(db, QStringLiteral("PROBE"), felder, roh);
    enum Fremd { setzen, loeschen };
    const struct {
        size_t zeile;
        Fremd was;
        const char* feld;
        QVariant wert;
    } fremd[] = {
        {2, setzen, "menge", 50},                       // the field the batch writes
        {5, setzen, "name", QStringLiteral("anders")},  // another field the batch read
        {7, loeschen, "", {}},
        {9, setzen, "menge", 9},  // stored as it was: still the row as read
    };
    {
        Datenbank andere = Datenbank::oeffnen(db.pfad());
        for (const auto& f : fremd) {
            Recordset r = andere.recordset(
                Abfrage{QStringLiteral("PROBE"),
                        {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(k[f.zeile])}},
                        {}});
            const Zeilenbild b = r.zeilenbild();
            ASSERT_FALSE(b.leer());
            if (f.was == loeschen) {
                r.loeschen(b);
                continue;
            }
            ASSERT_TRUE(zeile_speichern(
                            r, false, [&f](Recordset& x) { x.setzen(QString::fromLatin1(f.feld), f.wert); }, &b)
                            .gespeichert);
        }
    }
    const Zeilenaenderungsrest rest = zeilen_aendern(db, QStringLiteral("PROBE"), aenderungen);
    EXPECT_EQ(rest.fremd_geaendert, (std::vector<int64_t>{k[2], k[5]}));
    EXPECT_EQ(rest.fehlend, std::vector<int64_t>{k[7]});
    std::map<int64_t, std::pair<QString, int>> soll;
    for (size_t i = 0; i < k.size(); ++i) soll[k[i]] = {QStringLiteral("n%1").arg(i), 100 + int(i)};
    soll[k[2]].second = 50;
    soll[k[5]] = {QStringLiteral("anders"), 5};
    soll.erase(k[7]);
    EXPECT_EQ(stand(), soll);
    // Without the row as read: refused, nothing written.
    for (const QStringList& gelesen_felder : {QStringList(), QStringList{QStringLiteral("menge")}}) {
        try {
            zeilen_aendern(db, QStringLiteral("PROBE"),
                           {{k[0], {QStringLiteral("menge")}, {1}, gelesen_felder, {}, std::nullopt}});
            ADD_FAILURE() << "ohne Fehler";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, DB_KEIN_AKTUELLER_SATZ);
        }
    }
    EXPECT_EQ(stand(), soll);
}

// A batch that keeps of each row it read only the digest of the whole row changes the row only
// while it is that row in every field of every kind: a row another program changed in any one
// field (Null to an empty text or to zero, a letter's case, a trailing blank, a sign, a byte of
// binary data) is left as that program stored it and given back, a deleted one too; a row stored
// again with the values it held is written, as are the rows nobody touched.
TEST_P(Datenbankzusatz, AendernNachAbdruckDerGanzenZeile) {
    Tabellendefinition t = jede_feldart();
    t.felder.push_back(feld(QStringLiteral("ziel"), Feldtyp::Integer));
    t.felder.push_back(textfeld(QStringLiteral("name"), 10));
    QStringList felder;
    for (const Felddefinition& f : t.felder) felder << f.name;
    t.felder.insert(t.felder.begin(), zaehlerfeld(QStringLiteral("nr")));
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("ABDRUCK.MDB")), {t});
    const QVariantList voll = {QStringLiteral("t"),
                               QStringLiteral("m"),
                               7,
                               12,
                               100000,
                               0.5,
                               1.5,
                               12.34,
                               45000.5,
                               -1,
                               QByteArray("ab\0", 3),
                               0,
                               QString()};
    const struct {
        const char* feld;  // nullptr: not changed; "": deleted
        QVariant wert;
        bool leer;      // the row holds Null in every field but ziel
        bool belassen;  // another row now: left as the other program stored it
    } faelle[] = {
        {nullptr, {}, false, false},
        {nullptr, {}, true, false},
        {"text", QStringLiteral("T"), false, true},
        {"text", QStringLiteral(""), true, true},
        {"memo", QStringLiteral("m "), false, true},
        {"byte", 8, false, true},
        {"ganz", 0, true, true},
        {"lang", -100000, false, true},
        {"einfach", 0.25, false, true},
        {"doppelt", 1.25, false, true},
        {"betrag", 12.35, false, true},
        {"datum", 45001.5, false, true},
        {"ja", 0, false, true},
        {"daten", QByteArray("ab\1", 3), false, true},
        {"text", QStringLiteral("t"), false, false},  // stored again as it was
        {"ganz", QVariant(), true, false},            // the same
        {"", {}, false, false},
    };
    std::vector<QVariantList> zeilen;
    for (size_t i = 0; i < std::size(faelle); ++i) {
        QVariantList z = faelle[i].leer ? QVariantList(voll.size()) : voll;
        z[z.size() - 2] = 0;
        z.back() = QStringLiteral("z%1").arg(i);
        zeilen.push_back(z);
    }
    zeilen_anfuegen(db, t.name, felder, zeilen);
    // The batch looks up each row by its name (in other letters) and keeps its digest, then
    // another program changes and deletes some rows.
    std::vector<Zeilenaenderung> aenderungen;
    for (size_t i = 0; i < std::size(faelle); ++i) {
        zeilenabdruecke_suchen(
            db, t.name, QStringLiteral("NAME"), QStringLiteral("Z%1").arg(i), QStringLiteral("name"),
            [&aenderungen](int64_t k, uint64_t abdruck) {
                Zeilenaenderung a;
                a.schluessel = k;
                a.felder = {QStringLiteral("ziel")};
                a.werte = {1};
                a.abdruck = abdruck;
                aenderungen.push_back(std::move(a));
            },
            1);
        ASSERT_EQ(aenderungen.size(), i + 1);
    }
    std::vector<int64_t> fremd, fehlend;
    {
        Datenbank andere = Datenbank::oeffnen(db.pfad());
        for (size_t i = 0; i < std::size(faelle); ++i) {
            const auto& f = faelle[i];
            if (!f.feld) continue;
            const int64_t k = aenderungen[i].schluessel;
            Recordset r = andere.recordset(
                Abfrage{t.name, {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(k)}}, {}});
            const Zeilenbild b = r.zeilenbild();
            ASSERT_FALSE(b.leer());
            if (!*f.feld) {
                r.loeschen(b);
                fehlend.push_back(k);
                continue;
            }
            ASSERT_TRUE(zeile_speichern(
                            r, false, [&f](Recordset& x) { x.setzen(QString::fromLatin1(f.feld), f.wert); }, &b)
                            .gespeichert)
                << f.feld;
            if (f.belassen) fremd.push_back(k);
        }
    }
    const Zeilenaenderungsrest rest = zeilen_aendern(db, t.name, aenderungen);
    EXPECT_EQ(rest.fremd_geaendert, fremd);
    EXPECT_EQ(rest.fehlend, fehlend);
    std::map<int64_t, int> ziel;
    db.spalten_lesen(Abfrage{t.name, {}, {}}, {QStringLiteral("ziel")},
                     [&ziel](int64_t k, const QVariantList& w) { ziel[k] = w.at(0).toInt(); });
    std::map<int64_t, int> soll;
    for (const Zeilenaenderung& a : aenderungen)
        if (std::find(fehlend.begin(), fehlend.end(), a.schluessel) == fehlend.end())
            soll[a.schluessel] = std::find(fremd.begin(), fremd.end(), a.schluessel) == fremd.end() ? 1 : 0;
    EXPECT_EQ(ziel, soll);
}

// Hundreds of rows of every kind of field, added and then changed many at a time: every
// value (Null too) is stored as given, a key changed twice in one call keeps its later
// values, a change of another set of fields between them keeps its place, and a value that
// does not fit in a late row takes back the whole call.
TEST_P(Datenbankzusatz, VieleAenderungenJederFeldartStehenWieGegeben) {
    const Tabellendefinition arten = jede_feldart();
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("ARTEN.MDB")), {arten});
    QStringList felder;
    for (const Felddefinition& f : arten.felder) felder << f.name;
    const auto zeile_fuer = [](int i, int runde) -> QVariantList {
        const int w = i + 1000 * runde;
        if ((i + runde) % 9 == 0) return QVariantList(11);  // every field Null
        return {QStringLiteral("t%1ä").arg(w),
                QStringLiteral("Memo \"%1\" mit 'Zeichen' \\ ß").arg(w),
                w % 256,
                (w % 2 ? -1 : 1) * (w % 32000),
                w * 1000,
                w * 0.5,
                w * 0.125 - 3,
                w * 0.25,
                45000.5 + w,
                w % 2 ? -1 : 0,
                QByteArray::number(w) + QByteArray("\0\x01\xff'", 4)};
    };
    const int anzahl = 450;
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < anzahl; ++i) zeilen.push_back(zeile_fuer(i, 0));
    zeilen_anfuegen(db, QStringLiteral("ARTEN"), felder, zeilen);
    std::vector<int64_t> schluessel;
    db.spalten_lesen(Abfrage{QStringLiteral("ARTEN"), {}, {}}, {},
                     [&](int64_t k, const QVariantList&) { schluessel.push_back(k); });
    ASSERT_EQ(schluessel.size(), static_cast<size_t>(anzahl));
    const auto text_von = [](const QVariantList& z) {
        QStringList t;
        for (const QVariant& w : z) t << (w.isNull() ? QStringLiteral("<null>") : w.toString());
        return t;
    };
    const auto gelesen = [&] {
        std::vector<QStringList> g;
        zeilen_lesen(db, QStringLiteral("ARTEN"), felder, schluessel,
                     [&g, &text_von](int64_t, const QVariantList& w) { g.push_back(text_von(w)); });
        return g;
    };
    std::vector<QStringList> soll;
    for (const QVariantList& z : zeilen) soll.push_back(text_von(z));
    EXPECT_EQ(gelesen(), soll);
    // Every row changed in every field; row 7 twice (its later values win); row 100 in one
    // field after its change, row 300 before it.
    std::vector<Roh> roh;
    for (int i = 0; i < anzahl; ++i) {
        roh.push_back({schluessel[static_cast<size_t>(i)], felder, zeile_fuer(i, 1)});
        soll[static_cast<size_t>(i)] = text_von(zeile_fuer(i, 1));
        if (i == 10) roh.push_back({schluessel[7], felder, zeile_fuer(7, 2)});
        if (i == 250) {
            roh.push_back({schluessel[100], {QStringLiteral("GANZ")}, {4711}});
            roh.push_back({schluessel[300], {QStringLiteral("GANZ")}, {4712}});
        }
    }
    soll[7] = text_von(zeile_fuer(7, 2));
    soll[100][3] = QStringLiteral("4711");
    // Each with its row as read before the call in every field (row 7 twice so).
    std::vector<Zeilenaenderung> aenderungen = wie_gelesen(db, QStringLiteral("ARTEN"), felder, roh);
    EXPECT_TRUE(zeilen_aendern(db, QStringLiteral("ARTEN"), aenderungen).leer());
    EXPECT_EQ(gelesen(), soll);
    // A value out of its field's range in the last part of the call: nothing of the call stays.
    for (Zeilenaenderung& a : aenderungen)
        if (a.felder.size() > 1) a.werte = zeile_fuer(static_cast<int>(a.schluessel % 97), 3);
    aenderungen.back().werte[2] = 256;
    EXPECT_THROW(zeilen_aendern(db, QStringLiteral("ARTEN"), aenderungen), Datenbankfehler);
    EXPECT_EQ(gelesen(), soll);
}

// Changes of a field of a unique index are made in the order given: a value given up by one
// row may be taken by a later one, and a value two rows would hold refuses the whole call.
TEST_P(Datenbankzusatz, AenderungenEinesEindeutigenFeldesInIhrerFolge) {
    Tabellendefinition t = probe();
    t.indexe.front().eindeutig = true;
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("EINDEUTIG.MDB")), {t});
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < 300; ++i) zeilen.push_back({QStringLiteral("n%1").arg(i), i});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    std::vector<int64_t> schluessel;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("menge")}}}, {},
                     [&](int64_t k, const QVariantList&) { schluessel.push_back(k); });
    ASSERT_EQ(schluessel.size(), 300u);
    const auto namen = [&] {
        QStringList n;
        db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("menge")}}}, {QStringLiteral("name")},
                         [&n](int64_t, const QVariantList& w) { n << w.at(0).toString(); });
        return n;
    };
    // Each row takes the name of the next one, which gave it up just before.
    std::vector<Roh> roh;
    QStringList soll;
    for (int i = 299; i >= 0; --i)
        roh.push_back(
            {schluessel[static_cast<size_t>(i)], {QStringLiteral("name")}, {QStringLiteral("n%1").arg(i + 1)}});
    for (int i = 0; i < 300; ++i) soll << QStringLiteral("n%1").arg(i + 1);
    std::vector<Zeilenaenderung> aenderungen = wie_gelesen(db, QStringLiteral("PROBE"), {QStringLiteral("name")}, roh);
    EXPECT_TRUE(zeilen_aendern(db, QStringLiteral("PROBE"), aenderungen).leer());
    EXPECT_EQ(namen(), soll);
    // The same the other way round: the first row would take a name the second still holds.
    std::reverse(aenderungen.begin(), aenderungen.end());
    for (int i = 0; i < 300; ++i) aenderungen[static_cast<size_t>(i)].werte = {QStringLiteral("n%1").arg(i + 2)};
    aenderungen = wie_gelesen(db, QStringLiteral("PROBE"), {QStringLiteral("name")}, std::move(aenderungen));
    try {
        zeilen_aendern(db, QStringLiteral("PROBE"), aenderungen);
        ADD_FAILURE() << "ohne Fehler";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_DOPPELTER_SCHLUESSEL);
    }
    EXPECT_EQ(namen(), soll);
}

// The statements that change many rows at once differ in their count of rows: each is prepared
// for its call alone, and the rows' lookup takes one of a few counts of keys (one for fewer than
// ten). Calls of ever other counts of rows after the first two leave the engine keeping no more
// statements of changes or lookups of rows to change (on the server as it counts them itself).
TEST_P(Datenbankzusatz, AenderungenVielerZeilenBleibenNichtVorbereitet) {
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("BEHALTEN.MDB")), {probe()});
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < 8; ++i) zeilen.push_back({QStringLiteral("n%1").arg(i), i});
    zeilen_anfuegen(db, QStringLiteral("PROBE"), {QStringLiteral("name"), QStringLiteral("menge")}, zeilen);
    std::vector<int64_t> schluessel;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("menge")}}}, {},
                     [&](int64_t k, const QVariantList&) { schluessel.push_back(k); });
    ASSERT_EQ(schluessel.size(), 8u);
    const Verbindung& v = *db.verbindung();
    const auto behaltene = [&] {
        if (auf_server()) {
            QSqlQuery q = datenbank_intern::ausfuehren(
                v, QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '%UPDATE%'"));
            return q.next() ? q.value(0).toLongLong() : -1;
        }
        return static_cast<qlonglong>(std::count_if(v.anweisungen.begin(), v.anweisungen.end(), [](const auto& a) {
            return a.first.contains(QLatin1String("UPDATE"));
        }));
    };
    qlonglong nach_dem_zweiten = -1;
    for (int zahl = 1; zahl <= 8; ++zahl) {
        std::vector<Roh> roh;
        for (int z = 0; z < zahl; ++z)
            roh.push_back({schluessel[static_cast<size_t>(z)], {QStringLiteral("menge")}, {100 * zahl + z}});
        const auto aenderungen = wie_gelesen(db, QStringLiteral("PROBE"), {QStringLiteral("menge")}, roh);
        EXPECT_TRUE(zeilen_aendern(db, QStringLiteral("PROBE"), aenderungen).leer());
        if (zahl == 2) nach_dem_zweiten = behaltene();
    }
    EXPECT_EQ(behaltene(), nach_dem_zweiten);
    QVariantList mengen;
    db.spalten_lesen(Abfrage{QStringLiteral("PROBE"), {}, {{QStringLiteral("name")}}}, {QStringLiteral("menge")},
                     [&](int64_t, const QVariantList& w) { mengen << w.at(0).toInt(); });
    EXPECT_EQ(mengen, (QVariantList{800, 801, 802, 803, 804, 805, 806, 807}));
}

TEST_P(Datenbankzusatz, ZeilenNachSchluesselnInIhrerOrdnung) {
    // A table without a counter: its rows are known by the engine's own row key.
    const Tabellendefinition ohne_zaehler{
        QStringLiteral("LISTE"),
        {textfeld(QStringLiteral("name"), 12), feld(QStringLiteral("menge"), Feldtyp::Integer),
         textfeld(QStringLiteral("rest"), 20)},
        {}};
    Datenbank db = Datenbank::anlegen(db_pfad(QStringLiteral("LESEN.MDB")), {ohne_zaehler});
    std::vector<QVariantList> zeilen;
    for (int i = 0; i < 600; ++i)
        zeilen.push_back({QStringLiteral("z%1").arg(i), i % 7 ? QVariant(i) : QVariant(), QStringLiteral("x")});
    zeilen_anfuegen(db, QStringLiteral("LISTE"),
                    {QStringLiteral("name"), QStringLiteral("menge"), QStringLiteral("rest")}, zeilen);
    std::map<QString, int64_t> schluessel_von;
    db.spalten_lesen(Abfrage{QStringLiteral("LISTE"), {}, {}}, {QStringLiteral("name")},
                     [&](int64_t k, const QVariantList& w) { schluessel_von[w.at(0).toString()] = k; });
    ASSERT_EQ(schluessel_von.size(), 600u);
    // The keys backwards, more than one query's worth, with a row deleted meanwhile and a
    // key that never was.
    std::vector<int64_t> gefragt;
    for (int i = 599; i >= 0; --i) gefragt.push_back(schluessel_von.at(QStringLiteral("z%1").arg(i)));
    const int64_t weg = schluessel_von.at(QStringLiteral("z300"));
    Recordset r = db.recordset(QStringLiteral("LISTE"));
    ASSERT_TRUE(r.gehe_zu(weg));
    r.loeschen(r.zeilenbild());
    gefragt.insert(gefragt.begin() + 10, -5);
    std::vector<std::pair<int64_t, QVariantList>> gelesen;
    zeilen_lesen(db, QStringLiteral("liste"), {QStringLiteral("MENGE"), QStringLiteral("name")}, gefragt,
                 [&gelesen](int64_t k, const QVariantList& w) { gelesen.emplace_back(k, w); });
    ASSERT_EQ(gelesen.size(), 599u);
    int i = 599;
    for (const auto& [k, w] : gelesen) {
        if (i == 300) --i;
        SCOPED_TRACE(i);
        EXPECT_EQ(k, schluessel_von.at(QStringLiteral("z%1").arg(i)));
        ASSERT_EQ(w.size(), 2);
        EXPECT_EQ(w.at(0).isValid(), i % 7 != 0);
        EXPECT_EQ(w.at(0).toInt(), i % 7 ? i : 0);
        EXPECT_EQ(w.at(1).toString(), QStringLiteral("z%1").arg(i));
        --i;
    }
    // A few keys, a field the table lacks.
    gelesen.clear();
    zeilen_lesen(db, QStringLiteral("LISTE"), {QStringLiteral("rest")}, std::vector<int64_t>{gefragt[1]},
                 [&gelesen](int64_t k, const QVariantList& w) { gelesen.emplace_back(k, w); });
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0].second, QVariantList{QStringLiteral("x")});
    try {
        zeilen_lesen(db, QStringLiteral("LISTE"), {QStringLiteral("gibtsnicht")}, gefragt,
                     [](int64_t, const QVariantList&) {});
        ADD_FAILURE() << "ohne Fehler";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_ELEMENT_FEHLT);
    }
}

DATENBANK_MASCHINEN(Datenbankzusatz);

}  // namespace
