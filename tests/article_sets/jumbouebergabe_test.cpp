// The set hand-over byte for byte, and the set printout on a recording sink and as a PDF.
#include "jumbotesthilfe.h"

#include "../printing/druckhilfe.h"

#include "article_sets/jumbodruck.h"
#include "article_sets/jumbouebergabe.h"
#include "foundation/druckeinstellungen.h"
#include "platform/codepage.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <QDate>
#include <QFile>
#include <QProcess>

#include <memory>

namespace {

class JumboAblageTest : public JumboTest {
protected:
    void SetUp() override {
        JumboTest::SetUp();
        if (IsSkipped()) return;
        Druckzustand = {};
        druckbeobachter_setzen({});
        druck_ansicht_zuruecksetzen();
        druck_beenden(ZIEL_DRUCKER);
        druckerausgabe_setzen([this] { return std::make_unique<Weiterleitung>(drucker_); });
        vorschauausgabe_setzen(nullptr);
        aktueller_drucker() = DruckerwahlSatz{};
        DruckLayout = {};
        Druck_Linie = 0;
        Jumbodruckschrift = {};
        jumbo_bereit();
        bad_anlegen();
    }
    void TearDown() override {
        druck_beenden(ZIEL_DRUCKER);
        Druckzustand = {};
        druck_ansicht_zuruecksetzen();
        druckerausgabe_setzen({});
        JumboTest::TearDown();
    }
    QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The texts printed on the line of the first text given (on its page), in the order printed.
    QStringList zeile_mit(const QString& text) const {
        const auto& ops = drucker_.operationen;
        qsizetype i = 0;
        while (i < ops.size() && !(ops[i].art == Druckoperationsart::Text && ops[i].text == text)) ++i;
        if (i == ops.size()) return {};
        qsizetype von = i, bis = i;
        while (von > 0 && ops[von - 1].art != Druckoperationsart::NeueSeite) --von;
        while (bis + 1 < ops.size() && ops[bis + 1].art != Druckoperationsart::NeueSeite) ++bis;
        QStringList texte;
        for (qsizetype j = von; j <= bis; ++j)
            if (ops[j].art == Druckoperationsart::Text && ops[j].y1 == ops[i].y1 && !ops[j].text.isEmpty()) texte << ops[j].text;
        return texte;
    }
    // The right edge of the text (twips) as the engine measured it.
    double rechter_rand(const QString& text) const {
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text == text) return op.x1 + schriftmetrik().textbreite(op.schrift, op.text);
        return -1;
    }
    Aufzeichnungsausgabe drucker_;
};

TEST_P(JumboAblageTest, JumboUebergabeErsetztDenAbschnittByteFuerByte) {
    // An article went before: none of its keys may stay behind.
    Warenuebergabe vorher;
    for (int i = 0; i < warenuebergabe_schluessel().size(); ++i) vorher.werte << QStringLiteral("alt%1").arg(i);
    ASSERT_TRUE(warenuebergabe_schreiben(vorher));

    const Jumboauflistung a = jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, QStringLiteral("BAD"));
    QString fehler;
    ASSERT_TRUE(warenuebergabe_schreiben(jumbo_uebergabewerte(QStringLiteral("BAD"), a.summen), QStringLiteral("Langer Text äö"),
                                         QStringLiteral("Badezimmer"), QStringLiteral("komplett"), &fehler))
        << fehler.toStdString();
    const QByteArray erwartet =
        "[Waren_Zwischenspeicher]\r\nSchluessel=BAD\r\nLieferanten_Nr=JUMBO\r\nMaterial= 50\r\nMaterial_GK= 1.35\r\n"
        "Lager= 0\r\nLager_GK=1\r\nFremd= 10\r\nFremd_GK= 1.25\r\nMaschinen= 4\r\nMaschinen_GK= 1.5\r\nLohn= 186\r\n"
        "Lohn_GK= 1.51612903225806\r\nLieferant=JUMBO\r\n";
    EXPECT_EQ(lesen(windowsordner() + QStringLiteral("ABLAGE.INI")), erwartet);
    EXPECT_EQ(lesen(windowsordner() + QStringLiteral("langtext.txt")), QByteArray("Langer Text \xE4\xF6\r\n"));
    EXPECT_EQ(lesen(windowsordner() + QStringLiteral("Kurztext.txt")), QByteArray("Badezimmer\rkomplett\r\n"));
    // What a reader gets for a key the set does not write: its default.
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("ME")), QStringLiteral("Stück"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Bezeichnung1")), QString());
    // The written value times the written factor gives the sales sum.
    EXPECT_NEAR(zahl_lesen(warenuebergabe_lesen(QStringLiteral("Lohn"))) * zahl_lesen(warenuebergabe_lesen(QStringLiteral("Lohn_GK"))),
                a.summen.vk[4], 1e-9);
}

TEST_P(JumboAblageTest, AusdruckMitKostenzeilenFehlendemArtikelUndSummen) {
    Jumbokopf kopf{QStringLiteral("BAD"), QStringLiteral("Badezimmer"), QStringLiteral("komplett")};
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
    EXPECT_EQ(drucker_.beendet, 1);
    const QString titel = QStringLiteral("Jumboverwaltung, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    bool titel_da = false;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.text == titel) {
            titel_da = true;
            EXPECT_EQ(op.x1, 2 * 567);
            EXPECT_EQ(op.y1, 6 * 567);
            EXPECT_TRUE(op.schrift.Fett && op.schrift.Kursiv);
        }
    EXPECT_TRUE(titel_da);
    EXPECT_EQ(zeile_mit(QStringLiteral("Artikelliste")),
              (QStringList{QStringLiteral("Artikelliste"), QStringLiteral("EK"), QStringLiteral("Faktor"), QStringLiteral("Summe"),
                           QStringLiteral("Ge-Summe")}));
    // The screw per piece: 12.50 per 100.
    EXPECT_EQ(zeile_mit(QStringLiteral("Art.:Material-Kosten")).mid(0, 5),
              (QStringList{QStringLiteral("Art.:Material-Kosten"), QStringLiteral(",13"), QStringLiteral("1,2000"),
                           QStringLiteral(",15"), QStringLiteral("30,00")}));
    EXPECT_NEAR(rechter_rand(QStringLiteral("30,00")), 20 * 567, 0.5);
    EXPECT_EQ(zeile_mit(QStringLiteral("Zeit:Lohn-Kosten")),
              (QStringList{QStringLiteral("Zeit:Lohn-Kosten"), QStringLiteral("90,00"), QStringLiteral("135,00"),
                           QStringLiteral("270,00")}));
    EXPECT_NEAR(rechter_rand(QStringLiteral("270,00")), 17 * 567, 0.5);
    EXPECT_EQ(zeile_mit(QStringLiteral("Artikel nicht mehr vorhanden")), QStringList{QStringLiteral("Artikel nicht mehr vorhanden")});
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Material-Kosten")),
              (QStringList{QStringLiteral("Summe-Material-Kosten"), QStringLiteral("50,00"), QStringLiteral("1,3500"),
                           QStringLiteral("67,50")}));
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Lager-Kosten")), QStringList{QStringLiteral("Summe-Lager-Kosten")});
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Lohn-Kosten")),
              (QStringList{QStringLiteral("Summe-Lohn-Kosten"), QStringLiteral("186,00"), QStringLiteral("1,5161"),
                           QStringLiteral("282,00")}));
    // The item line: number, quantity, key and text.
    const QStringList zeile4 = zeile_mit(QStringLiteral(" 4."));
    ASSERT_EQ(zeile4.size(), 4);
    EXPECT_EQ(zeile4.at(3), QStringLiteral("3,0000"));
}

TEST_P(JumboAblageTest, LangerJumboBrichtUmUndGehtAlsPdfHinaus) {
    satz(QStringLiteral("GROSS"));
    for (int i = 0; i < 60; ++i)
        posten(QStringLiteral("GROSS"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 1"), {QStringLiteral("2")});
    Jumbokopf kopf{QStringLiteral("GROSS"), QStringLiteral("Viele Rohre"), {}};
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    int seiten = 0, koepfe = 0;
    for (const Druckoperation& op : drucker_.operationen) {
        if (op.art == Druckoperationsart::NeueSeite) ++seiten;
        if (op.text == QStringLiteral("Viele Rohre")) ++koepfe;
    }
    EXPECT_GE(seiten, 1);
    EXPECT_EQ(koepfe, seiten + 1);
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Material-Kosten")),
              (QStringList{QStringLiteral("Summe-Material-Kosten"), QStringLiteral("600,00"), QStringLiteral("2,0000"),
                           QStringLiteral("1.200,00").remove(QLatin1Char('.'))}));

    // The same set into a PDF file.
    const QString pdf = programmordner() + QStringLiteral("jumbo.pdf");
    druckerausgabe_setzen({});
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = pdf;
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Summe-Material-Kosten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1200,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Viele Rohre")));
}

DATENBANK_MASCHINEN(JumboAblageTest);

}  // namespace
