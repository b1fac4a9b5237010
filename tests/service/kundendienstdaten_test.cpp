#include "kundendiensttest.h"
#include "datenbanktest.h"

#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "service/kundendienstdaten.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>

#include <array>

#include <sys/stat.h>
#include <utility>
#include <vector>

class KundendienstdatenTest : public KundendienstTest {};
DATENBANK_MASCHINEN(KundendienstdatenTest);

namespace {
// The fields of a table in one line, each its name and a mark of its kind.
QString feldfolge(const Tabellendefinition& t) {
    QStringList felder;
    for (const Felddefinition& f : t.felder) {
        if (f.zaehler)
            felder << f.name + QLatin1Char('+');
        else if (f.typ == Feldtyp::Text)
            felder << f.name + QLatin1Char('$') + QString::number(f.groesse);
        else if (f.typ == Feldtyp::Double)
            felder << f.name + QLatin1Char('#');
        else if (f.typ == Feldtyp::Integer)
            felder << f.name + QLatin1Char('%');
        else
            felder << f.name + QLatin1Char('?');
    }
    return felder.join(QLatin1Char(' '));
}
}  // namespace

TEST_P(KundendienstdatenTest, FehlendeDatenbankWirdMitVierLeerenTabellenAngelegtUndDannStillGeoeffnet) {
    // Without a separator at its end the folder gives the same file.
    Kundendienst_Pfad = datenordner().chopped(1);
    ASSERT_TRUE(kundendienstdatenbank_oeffnen(2));
    EXPECT_EQ(Kundendienstdatenbank_Datei, QDir::toNativeSeparators(datenordner() + QStringLiteral("KUNDENDI.MDB")));
    EXPECT_EQ(Kundendienst_Pfad, datenordner());
    EXPECT_EQ(Kundendienstdatenbank_offen, -1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Information"));

    for (const Tabellendefinition& soll : kundendienst_tabellen()) {
        EXPECT_EQ(Kundendienstdatenbank.tabelle(soll.name), soll);
        EXPECT_EQ(zeilen(soll.name), 0) << soll.name.toStdString();
    }
    // The layouts field by field as the old file has them.
    EXPECT_EQ(kd_tabelle().felder.size(), 23u);
    EXPECT_EQ(wartung_anlagen_tabelle().felder.size(), 24u);
    EXPECT_EQ(wartung_ausgef_tabelle().felder.size(), 21u);
    EXPECT_EQ(stoerungs_meldung_tabelle().felder.size(), 26u);
    EXPECT_EQ(*wartung_anlagen_tabelle().feld(QStringLiteral("arbeiten")), textfeld(QStringLiteral("arbeiten"), 120));
    EXPECT_EQ(*stoerungs_meldung_tabelle().feld(QStringLiteral("PLZ")), textfeld(QStringLiteral("PLZ"), 8));
    // Both tables of work in their order: name, then "$" and the width of a text, "#" a
    // Double, "%" an Integer, "+" the counter.
    EXPECT_EQ(feldfolge(wartung_anlagen_tabelle()),
              QStringLiteral("nr+ nummer$40 kurztext$40 material$15 lager$15 fremd$15 maschinen$15 lohn$15 anzahl# "
                             "Datum# arbeiten$120 Techniker$40 Index0% nächster_Termin# Objekt_Adresse$50 "
                             "Wartungs_Zeit# Rechnungs_Adresse$40 Materialtext$40 ersatz1$40 ersatz2$40 ersatz3$40 "
                             "ersatz4$40 Index1% Index2%"));
    EXPECT_EQ(feldfolge(wartung_ausgef_tabelle()),
              QStringLiteral("nr+ nummer$10 kurztext$40 material$15 lager$15 fremd$15 maschinen$15 lohn$15 anzahl# "
                             "datum# arbeiten$40 Techniker$40 Objekt_Adresse$50 Wartungs_Zeit# Rechnungs_Adresse$40 "
                             "ersatz1$40 ersatz2$40 ersatz3$40 ersatz4$40 Index1% Index2%"));
    EXPECT_TRUE(feldfolge(stoerungs_meldung_tabelle())
                    .endsWith(QStringLiteral(" Wartungs_Kunde% ersatz1$40 ersatz2$40 Index1% Index2%")));

    // Running numbers start at 1; numbers and short texts may repeat.
    EXPECT_EQ(objekt_anlegen(QStringLiteral("A1"), QStringLiteral("Heizung")), 1);
    EXPECT_EQ(objekt_anlegen(QStringLiteral("A1"), QStringLiteral("Heizung")), 2);

    // Opened again (another client's run of the program): no message, the rows are there.
    kundendienstdatenbank_schliessen();
    meldungen_.leeren();
    ASSERT_TRUE(kundendienstdatenbank_oeffnen(2));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 2);
}

TEST_P(KundendienstdatenTest, EinFehlerBeimAnlegenLaesstKeineHalbeDatenbankUndMeldetSich) {
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("anlegen")) throw Datenbankfehler(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("voll"));
    });
    EXPECT_FALSE(kundendienstdatenbank_oeffnen(2));
    EXPECT_EQ(Kundendienstdatenbank_offen, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text,
              QStringLiteral("Datenbank konnte nicht angelegt werden!\r\nFehlernr : 3051 voll"));
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Problem"));
    datenbankbeobachter_setzen({});
    // The next call tries again and succeeds.
    EXPECT_TRUE(kundendienstdatenbank_oeffnen(2));
    EXPECT_TRUE(Kundendienstdatenbank.tabelle_vorhanden(QStringLiteral("STÖRUNGS_MELDUNG")));
}

TEST_P(KundendienstdatenTest, EinerAlterDatenbankFehlendeTabellenKommenHinzu) {
    // A file of an older installation with the object table alone.
    Kundendienst_Pfad = datenordner();
    Datenbank::anlegen(datenordner() + QStringLiteral("KundenDi.MDB"), {kd_tabelle()});
    ASSERT_TRUE(kundendienstdatenbank_oeffnen(2));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    for (const Tabellendefinition& soll : kundendienst_tabellen())
        EXPECT_EQ(Kundendienstdatenbank.tabelle(soll.name), soll);
}

TEST_P(KundendienstdatenTest, ObjektGehtMitSeinenArbeitenInEinerTransaktion) {
    const int64_t heizung = objekt_anlegen(QStringLiteral("H-1"), QStringLiteral("Heizung"), 3);
    const int64_t klima = objekt_anlegen(QStringLiteral("K-1"), QStringLiteral("Klima"), 2);
    EXPECT_EQ(objektarbeiten_zaehlen(QStringLiteral("H-1"), heizung), 3);

    // A failing step leaves object and work as they were.
    int loeschungen = 0;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("loeschen") && ++loeschungen == 4)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    const auto bild = [](int64_t nr) { return zeilenbild_von(Kundendienstdatenbank, QStringLiteral("KD"), nr); };
    EXPECT_THROW(objekt_loeschen(bild(heizung)), Datenbankfehler);
    datenbankbeobachter_setzen({});
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 2);
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 5);

    // The object as it was shown before another program changed it, or none shown: refused,
    // nothing goes.
    const Zeilenbild vorher = bild(heizung);
    {
        Recordset r = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        ASSERT_TRUE(r.gehe_zu(heizung));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("Heizung alt"));
        r.speichern();
    }
    const std::vector<std::pair<Zeilenbild, int>> abgewiesen = {{vorher, DB_VON_ANDEREM_GEAENDERT},
                                                                {Zeilenbild{}, DB_KEIN_AKTUELLER_SATZ}};
    for (const auto& [gezeigt, nummer] : abgewiesen) {
        try {
            objekt_loeschen(gezeigt);
            ADD_FAILURE() << "deleted over a row not as shown";
        } catch (const Datenbankfehler& f) {
            EXPECT_EQ(f.nummer, nummer);
        }
        EXPECT_EQ(zeilen(QStringLiteral("KD")), 2);
        EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 5);
    }

    objekt_loeschen(bild(heizung));
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 2);

    // While a second object carries the same number, the work stays: it is that object's too.
    const int64_t zweites = objekt_anlegen(QStringLiteral("K-1"), QStringLiteral("Klima Halle 2"));
    EXPECT_EQ(objektarbeiten_zaehlen(QStringLiteral("K-1"), klima), 0);
    objekt_loeschen(bild(klima));
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 2);
    EXPECT_EQ(objektarbeiten_zaehlen(QStringLiteral("k-1  "), zweites), 2);
}

// What the object and work windows collected reaches the columns through the stores: a new
// row, the current row changed in place, and a refused row that stores nothing.
TEST_P(KundendienstdatenTest, ObjektUndArbeitWerdenSpaltengenauGespeichert) {
    ASSERT_TRUE(kundendienstdatenbank_bereitstellen());
    Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
    Objektzeile o{QStringLiteral("H-1"),
                  QStringLiteral("Heizung"),
                  {QStringLiteral("Keller"), QStringLiteral("Dach"), QString(), QString(45, QLatin1Char('B'))},
                  {true, false, false, true},
                  QStringLiteral("KUNDE1"),
                  QStringLiteral("RECHNUNG1")};
    const QDateTime jetzt(QDate(2026, 3, 9), QTime(14, 30));
    const Zeilenergebnis neu = objektzeile_speichern(kd, true, o, jetzt);
    ASSERT_TRUE(neu.gespeichert) << neu.text.toStdString();
    ASSERT_TRUE(kd.gehe_zu(neu.schluessel));
    // The number, the object's key, as typed; the other texts padded to their places.
    const QList<QPair<const char*, QVariant>> objekt = {
        {"nummer", QStringLiteral("H-1")},
        {"kurztext", text_fest(QStringLiteral("Heizung"), 40)},
        {"Bereich1", text_fest(QStringLiteral("Keller"), 40)},
        {"Bereich3", QString(40, QLatin1Char(' '))},
        {"Bereich4", QString(40, QLatin1Char('B'))},
        {"KD1_Option", -1},
        {"KD2_Option", 0},
        {"KD4_Option", -1},
        {"datum", zeitpunkt_seriell(jetzt)},
        {"Objekt_Adresse", text_fest(QStringLiteral("KUNDE1"), 40)},
        {"Rechnungs_Adresse", text_fest(QStringLiteral("RECHNUNG1"), 40)}};
    for (const auto& [feld, wert] : objekt) EXPECT_EQ(kd.wert(QString::fromUtf8(feld)), wert) << feld;

    // A number stored padded by an earlier version stays as stored while the window keeps it.
    kd.bearbeiten(kd.zeilenbild());
    kd.setzen(QStringLiteral("nummer"), text_fest(QStringLiteral("H-1"), 40));
    kd.speichern();
    o.kurztext = QStringLiteral("Heizung Halle 2");
    o.optionen = {};
    o.nummer_behalten = true;
    const Zeilenbild gezeigt = kd.zeilenbild();
    ASSERT_TRUE(objektzeile_speichern(kd, false, o, jetzt, &gezeigt).gespeichert);
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_EQ(kd.text(QStringLiteral("nummer")), text_fest(QStringLiteral("H-1"), 40));
    EXPECT_EQ(rechts_trimmen(kd.text(QStringLiteral("kurztext"))), QStringLiteral("Heizung Halle 2"));
    EXPECT_EQ(kd.wert(QStringLiteral("KD1_Option")).toInt(), 0);

    Recordset arbeiten = Kundendienstdatenbank.recordset(QStringLiteral("WARTUNG_ANLAGEN"));
    Wartungszeile w{
        QStringLiteral("H-1"),
        QStringLiteral("Brenner"),
        {QStringLiteral("12.5"), QString(), QStringLiteral("1234567890123456789"), QString(), QStringLiteral("80")},
        QStringLiteral("2.5"),
        QDate(2026, 3, 9),
        QTime(7, 45),
        QString(130, QLatin1Char('x')),
        QStringLiteral("Düse"),
        QStringLiteral("KUNDE1"),
        QStringLiteral("RECHNUNG1")};
    // No current row to change: refused, nothing stored.
    const Zeilenergebnis abgelehnt = wartungszeile_speichern(arbeiten, false, w);
    EXPECT_FALSE(abgelehnt.gespeichert);
    EXPECT_EQ(abgelehnt.nummer, DB_KEIN_AKTUELLER_SATZ);
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 0);

    const Zeilenergebnis arbeit = wartungszeile_speichern(arbeiten, true, w);
    ASSERT_TRUE(arbeit.gespeichert) << arbeit.text.toStdString();
    ASSERT_TRUE(arbeiten.gehe_zu(arbeit.schluessel));
    const QList<QPair<const char*, QVariant>> wartung = {
        {"nummer", text_fest(QStringLiteral("H-1"), 40)},
        {"kurztext", text_fest(QStringLiteral("Brenner"), 40)},
        {"material", text_fest(QStringLiteral("12.5"), 15)},
        {"lager", QString(15, QLatin1Char(' '))},
        {"fremd", QStringLiteral("123456789012345")},
        {"lohn", text_fest(QStringLiteral("80"), 15)},
        {"anzahl", 2.5},
        {"Datum", datum_seriell(QDate(2026, 3, 9))},
        {"Wartungs_Zeit", uhrzeit_seriell(QTime(7, 45))},
        {"arbeiten", QString(120, QLatin1Char('x'))},
        {"Materialtext", text_fest(QStringLiteral("Düse"), 40)},
        {"Objekt_Adresse", text_fest(QStringLiteral("KUNDE1"), 40)},
        {"Rechnungs_Adresse", text_fest(QStringLiteral("RECHNUNG1"), 40)}};
    for (const auto& [feld, wert] : wartung) EXPECT_EQ(arbeiten.wert(QString::fromUtf8(feld)), wert) << feld;
}

// --- plant types ---------------------------------------------------------------------------

// A text file in the client folder: no database engine takes part.
// Pieces of work with the largest and the smallest numbers the window's boxes take (quantity
// and costs to the hundredth, below a thousand million), in the plain form the boxes give:
// written, and read back as the next start reads them (the database opened anew), every row
// there and every number equal.
TEST_P(KundendienstdatenTest, DieGroesstenZahlenDerBoxenHinUndZurueck) {
    ASSERT_TRUE(kundendienstdatenbank_bereitstellen());
    const std::array<QString, 4> werte{QStringLiteral("999999999.99"), QStringLiteral("-999999999.99"),
                                       QStringLiteral("0.01"), QStringLiteral("-0.01")};
    Recordset arbeiten = Kundendienstdatenbank.recordset(QStringLiteral("WARTUNG_ANLAGEN"));
    for (size_t v = 0; v < werte.size(); ++v) {
        Wartungszeile w;
        w.nummer = QStringLiteral("G-1");
        w.materialtext = QStringLiteral("Arbeit %1").arg(v);
        w.anzahl = werte[v];
        for (size_t i = 0; i < 5; ++i) w.kosten[i] = werte[(v + i + 1) % werte.size()];
        w.datum = QDate(2026, 3, 9);
        w.zeit = QTime(7, 45);
        ASSERT_TRUE(wartungszeile_speichern(arbeiten, true, w).gespeichert);
    }
    Datenbank neu = Datenbank::oeffnen(Kundendienstdatenbank.pfad());
    for (size_t v = 0; v < werte.size(); ++v) {
        SCOPED_TRACE(v);
        Recordset r = neu.recordset(
            Abfrage{QStringLiteral("WARTUNG_ANLAGEN"),
                    {{QStringLiteral("Materialtext"), Vergleich::Gleich, QStringLiteral("Arbeit %1").arg(v)}},
                    {}});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.zahl(QStringLiteral("anzahl")), zahl_lesen(werte[v]));
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(zahl_lesen(r.text(QString::fromLatin1(ARBEITSKOSTENFELDER[i]))),
                      zahl_lesen(werte[(v + i + 1) % werte.size()]))
                << ARBEITSKOSTENFELDER[i];
    }
}

class AnlagentypenTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = datenordner();
        Anlagentypen = {};
    }
    QString datenordner() const { return programmordner(); }
};

namespace {
// Every plant type changed from the table as it is to the one given, in one store.
bool typen_speichern(const Anlagentypliste& neu) {
    QList<Eintragsaenderung<Anlagentypeintrag>> a;
    for (int i = 0; i < 5; ++i)
        a.append({Anlagentypeintrag{i, Anlagentypen[size_t(i)]}, Anlagentypeintrag{i, neu[size_t(i)]}});
    bool geschrieben = false;
    for (const auto& r : anlagentypen_aendern(a, &geschrieben))
        if (!r.angewandt()) return false;
    return geschrieben;
}
QByteArray datei_inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}
}  // namespace

TEST_F(AnlagentypenTest, DateiWirdByteFuerByteGeschriebenUndGleichGelesen) {
    ASSERT_TRUE(typen_speichern({{{QStringLiteral("Heizung"), QStringLiteral("Öl")},
                                  {QStringLiteral(" Lüftung, \"Halle\" "), QStringLiteral("mit Filter, 2 St.")},
                                  {QStringLiteral("Klima"), QString()},
                                  {QString(), QStringLiteral("€-Zähler")},
                                  {QStringLiteral("fünfte"), QStringLiteral("bleibt")}}}));
    const QByteArray erwartet = QByteArray(
        "KD-Anlagen-Typen-01\r\n 4 \r\nHeizung\r\n\xD6l\r\n"
        " L\xFC"
        "ftung, \"Halle\" \r\nmit Filter, 2 St.\r\nKlima\r\n\r\n"
        "\r\n\x80-Z\xE4hler\r\nf\xFCnfte\r\nbleibt\r\n");
    EXPECT_EQ(datei_inhalt(datenordner() + QStringLiteral("ANLAGTYP.KDA")), erwartet);

    const auto geschrieben = Anlagentypen;
    Anlagentypen = {};
    anlagentypen_lesen();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Anlagentypen[i].name, geschrieben[i].name) << i;
        EXPECT_EQ(Anlagentypen[i].option, geschrieben[i].option) << i;
    }
}

TEST_F(AnlagentypenTest, KennungUndLetzterIndexEntscheidenWasGelesenWird) {
    const QString pfad = datenordner() + QStringLiteral("anlagtyp.kda");  // the name in any case
    const QByteArray zeilen = "a\r\nA\r\nb\r\nB\r\nc\r\nC\r\nd\r\nD\r\ne\r\nE\r\nf\r\nF\r\n";
    struct Fall {
        QByteArray kopf;
        QString erwartet;  // the names after reading, entries kept as "-"
        int meldungen;
    };
    const Fall faelle[] = {
        {"KD-Anlagen-Typen-02\r\n 4 \r\n", QStringLiteral("abcde"), 0},  // a later version reads alike
        {"KD-Anlagen-Typen-00\r\n 4 \r\n", QStringLiteral("-----"), 0},  // an older one is ignored
        {"\"KD-Anlagen-Typen-01\",x\r\n 2 \r\n", QStringLiteral("abc--"), 0},
        {"KD-Anlagen-Typen-01\r\n 5 \r\n", QStringLiteral("abcde"), 1},  // a sixth entry has no place
        {"KD-Anlagen-Typen-01\r\n-1 \r\n", QStringLiteral("-----"), 0},
        {"KD-Anlagen-Typen-01\n 1.6\n", QStringLiteral("abc--"), 0},        // the number rule of every text file
        {"KD-Anlagen-Typen-01\r\n1.#INF\r\n", QStringLiteral("-----"), 0},  // no number
    };
    for (const Fall& f : faelle) {
        for (AnlagentypSatz& s : Anlagentypen) s = {QStringLiteral("-"), QStringLiteral("-")};
        meldungen_.leeren();
        ASSERT_TRUE(schreiben(pfad, f.kopf + zeilen));
        anlagentypen_lesen();
        QString namen;
        for (const AnlagentypSatz& s : Anlagentypen) namen += s.name;
        EXPECT_EQ(namen, f.erwartet) << f.kopf.toStdString();
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen) << f.kopf.toStdString();
        if (f.erwartet[0] == QLatin1Char('a')) {
            EXPECT_EQ(Anlagentypen[0].option, QStringLiteral("A"));
        }
    }
    // No file: the table keeps what it has.
    QFile::remove(pfad);
    Anlagentypen[0].name = QStringLiteral("bleibt");
    anlagentypen_lesen();
    EXPECT_EQ(Anlagentypen[0].name, QStringLiteral("bleibt"));
}

TEST_F(AnlagentypenTest, EinMisslungenesSchreibenBehaeltDieAlteDatei) {
    Anlagentypliste typen{};
    typen[0].name = QStringLiteral("alt");
    ASSERT_TRUE(typen_speichern(typen));
    const QString pfad = datenordner() + QStringLiteral("ANLAGTYP.KDA");
    const QByteArray vorher = datei_inhalt(pfad);
    typen[0].name = QStringLiteral("neu");
    schreibpruefpunkt() = [](const QString&) { return false; };
    EXPECT_FALSE(typen_speichern(typen));
    EXPECT_EQ(Anlagentypen[0].name, QStringLiteral("alt"));
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(datei_inhalt(pfad), vorher);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(
        meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Die Anlagen-Typen konnten nicht gespeichert")));
    EXPECT_TRUE(QDir(datenordner()).entryList(QDir::Files | QDir::Hidden).contains(QStringLiteral("ANLAGTYP.KDA")));
    EXPECT_EQ(QDir(datenordner()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Under the usual umask 022 the customer-service database and its side files are their
// owner's alone from their first byte; an older one readable by all is tightened when the
// program opens it.
TEST_P(KundendienstdatenTest, DateienGehoerenNurDemBesitzer) {
    if (auf_server()) GTEST_SKIP() << "no files: the database lives on the server";
    Umask022 umask;
    objekt_anlegen(QStringLiteral("A1"), QStringLiteral("Heizung"), 1);
    const QString pfad = Kundendienstdatenbank_Datei;
    EXPECT_EQ(Umask022::datenbankmodi(pfad),
              (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("600")}));
    kundendienstdatenbank_schliessen();
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0644), 0);
    ASSERT_TRUE(kundendienstdatenbank_bereitstellen());
    EXPECT_EQ(Umask022::modus(pfad), QStringLiteral("600"));
}
