// The set hand-over byte for byte, and the set printout on a recording sink and as a PDF.
#include "jumbotesthilfe.h"

#include "druckhilfe.h"
#include "druckseiten.h"

#include "article_sets/jumbodruck.h"
#include "article_sets/jumbouebergabe.h"
#include "article_sets/windows/Form139.h"
#include "articles/windows/Form130.h"
#include "articles/preisliste.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/mandantenkontext.h"
#include "printing/briefkopf.h"
#include "platform/codepage.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QFile>

#include <memory>

namespace {

class JumboAblageTest : public DruckTestAuf<JumboTest> {
protected:
    void SetUp() override {
        DruckTestAuf<JumboTest>::SetUp();
        if (IsSkipped()) return;
        Jumbodruckschrift = {};
        PreislistenLayout = {};
        PreislistenLayout_gelesen = false;
        jumbo_bereit();
        bad_anlegen();
    }
    void TearDown() override {
        Jumbodruckschrift = {};
        PreislistenLayout = {};
        PreislistenLayout_gelesen = false;
        DruckTestAuf<JumboTest>::TearDown();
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
            if (ops[j].art == Druckoperationsart::Text && ops[j].y1 == ops[i].y1 && !ops[j].text.isEmpty())
                texte << ops[j].text;
        return texte;
    }
    // The right edge of the text (twips) as the engine measured it.
    double rechter_rand(const QString& text) const {
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text == text)
                return op.x1 + schriftmetrik().textbreite(op.schrift, op.text);
        return -1;
    }
};

TEST_P(JumboAblageTest, JumboUebergabeErsetztDenAbschnittByteFuerByte) {
    // An article went before: none of its keys may stay behind.
    Warenuebergabe vorher;
    for (int i = 0; i < warenuebergabe_schluessel().size(); ++i) vorher.werte << QStringLiteral("alt%1").arg(i);
    ASSERT_TRUE(warenuebergabe_schreiben(vorher));

    const Jumboauflistung a = jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, QStringLiteral("BAD"));
    QString fehler;
    ASSERT_TRUE(warenuebergabe_schreiben(jumbo_uebergabewerte(QStringLiteral("BAD"), a.summen),
                                         QStringLiteral("Langer Text äö"), QStringLiteral("Badezimmer"),
                                         QStringLiteral("komplett"), &fehler))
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
    EXPECT_NEAR(zahl_lesen(warenuebergabe_lesen(QStringLiteral("Lohn"))) *
                    zahl_lesen(warenuebergabe_lesen(QStringLiteral("Lohn_GK"))),
                a.summen.vk[4], 1e-9);
}

// One price, one rounding: an article whose purchase price has more decimals than its input
// shows (5.064, shown as 5.06) at the factor 1.5 has the VK 7.596. The article window, its
// hand-over, the set window, the set printout and the price list all price it so and show
// 7,60 (the rounded 5.06 x 1.5 would give 7,59).
TEST_P(JumboAblageTest, EinPreisZeigtUeberallDieselbeRundung) {
    artikel(QStringLiteral("TÜR"), {QStringLiteral("5.064")});
    {
        Recordset r =
            Artikeldatenbank.recordset(Abfrage{QStringLiteral("Artikel"),
                                               {{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("TÜR")}},
                                               {}});
        ASSERT_FALSE(r.eof());
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("f_material"), QStringLiteral("1.5"));
        r.setzen(QStringLiteral("Liste"), -1);
        r.speichern();
    }
    artikel::Form130 a;
    const auto treffer = a.List1->findItems(QStringLiteral("TÜR"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    a.List1->setCurrentItem(treffer.first());
    EXPECT_EQ(a.findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->text(), QStringLiteral("5.06"));
    EXPECT_EQ(a.findChild<QLabel*>(QStringLiteral("zw_summe(0)"))->text(), QStringLiteral("7,60"));
    EXPECT_EQ(a.Text4->text(), QStringLiteral(" 7.60"));
    a.findChild<QPushButton*>(QStringLiteral("Befehl8_130"))->click();
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("5.064"));
    // A value typed anew is priced as typed.
    auto* ek = a.findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
    ek->setText(QStringLiteral("5.06"));
    ek->setText(QStringLiteral("5.060"));
    EXPECT_EQ(a.findChild<QLabel*>(QStringLiteral("zw_summe(0)"))->text(), QStringLiteral("7,59"));

    satz(QStringLiteral("T"), QStringLiteral("Tür"));
    posten(QStringLiteral("T"), JUMBO_ART_ARTIKEL, QStringLiteral("TÜR"), QStringLiteral(" 1"),
           {QStringLiteral("1.5")});
    jumbo::Form139 j;
    const auto satztreffer = j.List1->findItems(QStringLiteral("T"), Qt::MatchExactly);
    ASSERT_EQ(satztreffer.size(), 1);
    j.List1->setCurrentItem(satztreffer.first());
    ASSERT_GE(j.Gitter[0]->rowCount(), 2);
    EXPECT_EQ(j.Gitter[0]->item(1, 6)->text(), QStringLiteral("7,60"));
    EXPECT_EQ(j.Gitter[1]->item(1, 7)->text(), QStringLiteral("7,60"));

    jumbo_drucken(ZIEL_DRUCKER, Jumbokopf{QStringLiteral("T"), QStringLiteral("Tür"), QString()});
    EXPECT_EQ(zeile_mit(QStringLiteral("Art.:Material-Kosten")).mid(3, 2),
              (QStringList{QStringLiteral("7,60"), QStringLiteral("7,60")}));
    drucker_.operationen.clear();
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;  // the key on each line
    preisliste_drucken(ZIEL_DRUCKER);
    EXPECT_TRUE(zeile_mit(QStringLiteral("TÜR")).contains(QStringLiteral("7,60")))
        << zeile_mit(QStringLiteral("TÜR")).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(JumboAblageTest, AusdruckMitKostenzeilenFehlendemArtikelUndSummen) {
    Jumbokopf kopf{QStringLiteral("BAD"), QStringLiteral("Badezimmer"), QStringLiteral("komplett")};
    DruckLayout.Rand_rechts = 0;  // the columns at their places, up to 20 cm
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
    EXPECT_EQ(drucker_.beendet, 1);
    const QString titel =
        QStringLiteral("Jumboverwaltung, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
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
              (QStringList{QStringLiteral("Artikelliste"), QStringLiteral("EK"), QStringLiteral("Faktor"),
                           QStringLiteral("Summe"), QStringLiteral("Ge-Summe")}));
    // The screw per piece: 12.50 per 100.
    EXPECT_EQ(zeile_mit(QStringLiteral("Art.:Material-Kosten")).mid(0, 5),
              (QStringList{QStringLiteral("Art.:Material-Kosten"), QStringLiteral("0,13"), QStringLiteral("1,2000"),
                           QStringLiteral("0,15"), QStringLiteral("30,00")}));
    EXPECT_NEAR(rechter_rand(QStringLiteral("30,00")), 20 * 567, 0.5);
    EXPECT_EQ(zeile_mit(QStringLiteral("Zeit:Lohn-Kosten")),
              (QStringList{QStringLiteral("Zeit:Lohn-Kosten"), QStringLiteral("90,00"), QStringLiteral("135,00"),
                           QStringLiteral("270,00")}));
    EXPECT_NEAR(rechter_rand(QStringLiteral("270,00")), 17 * 567, 0.5);
    EXPECT_EQ(zeile_mit(QStringLiteral("Artikel nicht mehr vorhanden")),
              QStringList{QStringLiteral("Artikel nicht mehr vorhanden")});
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Material-Kosten")),
              (QStringList{QStringLiteral("Summe-Material-Kosten"), QStringLiteral("50,00"), QStringLiteral("1,3500"),
                           QStringLiteral("67,50")}));
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Lager-Kosten")), QStringList{QStringLiteral("Summe-Lager-Kosten")});
    EXPECT_EQ(zeile_mit(QStringLiteral("Summe-Lohn-Kosten")),
              (QStringList{QStringLiteral("Summe-Lohn-Kosten"), QStringLiteral("186,00"), QStringLiteral("1,5161"),
                           QStringLiteral("282,00")}));
    // The item line, left to right: number, quantity, key and text.
    const QStringList zeile4 = zeile_mit(QStringLiteral(" 4."));
    ASSERT_EQ(zeile4.size(), 4);
    EXPECT_EQ(zeile4.at(1), QStringLiteral("3,0000"));
    EXPECT_EQ(zeile4.at(3).trimmed(), QStringLiteral("Gelöscht"));

    // With a right margin that the last column would pass, the columns close up towards the
    // first (2 cm) until the last ends at the margin.
    DruckLayout.Rand_rechts = 3;
    drucker_.operationen.clear();
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    const double rand = drucker_.seitenbreite() - 3 * 567;
    const double faktor = (rand / 567 - 2) / (20 - 2);
    EXPECT_NEAR(rechter_rand(QStringLiteral("30,00")), rand, 0.5);
    EXPECT_NEAR(rechter_rand(QStringLiteral("270,00")), (2 + 15 * faktor) * 567, 0.5);
    EXPECT_LE(rechter_rand(QStringLiteral("Ge-Summe")), rand + 0.5);
}

// Without the price-list layout read every set prints in Arial 9; once the program read it,
// in its head and table fonts, a size beyond what the fixed columns hold at that size.
TEST_P(JumboAblageTest, DerAusdruckNimmtDieSchriftenDerPreislistenEinstellung) {
    Jumbokopf kopf{QStringLiteral("BAD"), QStringLiteral("Badezimmer"), QStringLiteral("komplett")};
    auto schrift_von = [this](const QString& text) {
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text == text) return op.schrift;
        return Druckschrift{QStringLiteral("fehlt"), 0};
    };
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    for (const char* text : {"Badezimmer", "Art.:Material-Kosten", "Summe-Material-Kosten"}) {
        EXPECT_EQ(schrift_von(QString::fromUtf8(text)).Name, QStringLiteral("Arial")) << text;
        EXPECT_EQ(schrift_von(QString::fromUtf8(text)).Groesse, 9) << text;
    }
    EXPECT_EQ(schrift_von(QStringLiteral("30,00")).Groesse, 9);

    preisliste_layout_lesen();
    PreislistenLayout.AR_LISTE_TAB_FONT = QStringLiteral("Times New Roman");
    PreislistenLayout.AR_LISTE_TAB_SIZE = 10;
    PreislistenLayout.AR_LISTE_TAB_BOLD = 0;
    PreislistenLayout.AR_LISTE_TAB_ITALIC = -1;
    PreislistenLayout.AR_LISTE_KOPF_FONT = QStringLiteral("Courier New");  // size 22 by default
    drucker_.operationen.clear();
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    // The head font for the set's texts and the item and cost rows, and so for the totals
    // after them; the table font, set at the end of the page head, for the totals of a set
    // without items.
    for (const char* text : {"Badezimmer", "30,00", "Summe-Material-Kosten"})
        EXPECT_EQ(schrift_von(QString::fromUtf8(text)), (Druckschrift{QStringLiteral("Courier New"), 10})) << text;
    drucker_.operationen.clear();
    jumbo_drucken(ZIEL_DRUCKER, {QStringLiteral("LEER"), QString(), QString()});
    EXPECT_EQ(schrift_von(QStringLiteral("Summe-Material-Kosten")),
              (Druckschrift{QStringLiteral("Times New Roman"), 10, false, true}));
}

// A set of several pages as a customer gets it, with the firm's letterhead (all five info
// lines filled, once at their default places and once as a client stored them with the lines
// closer than their type's height) and the price-list fonts at their defaults: long keys and
// texts with umlauts, four- and five-digit values. Every page is clean and every amount
// printed is one of the data's.
TEST_P(JumboAblageTest, GrosserJumboAlsPdfSauberUndMitDenBetraegenDerDaten) {
    // The settings as the article program reads them at its start and for the price list.
    druckeinstellungen_lesen(Abschnittsvorsatz());
    formulare_lesen(Abschnittsvorsatz());
    briefkopf_positionen_vorgeben();
    preisliste_layout_lesen();
    firma_mit_fuenf_infozeilen_eintragen();
    Firmenstammdaten.Name1 = QStringLiteral("Müller & Söhne Haustechnik GmbH & Co. KG");  // longer than its room
    satz(QStringLiteral("HEIZUNG-EFH"), QStringLiteral("Heizungsanlage Einfamilienhaus"));
    const std::array<qint64, 4> faktoren_hundertstel{100, 125, 150, 200};
    std::array<qint64, 5> ek{}, vk{};
    QStringList erwartet;
    auto betrag = [](qint64 cent) {
        return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
    };
    auto wert = [&](qint64 cent) { return betrag(cent).replace(QLatin1Char(','), QLatin1Char('.')); };
    for (int i = 0; i < 24; ++i) {
        const QString schluessel = QStringLiteral("HZ-%1-Ä").arg(100000 + i * 7);
        QStringList werte(5);
        std::array<qint64, 5> v{};
        for (size_t k : {size_t{0}, size_t{2}, size_t{3}}) {
            v[k] = 4 * (25000 + ((i + 1) * (static_cast<int>(k) + 3) * 7919) % 300000);  // 1000,00 to 12999,96
            werte[static_cast<qsizetype>(k)] = wert(v[k]);
        }
        artikel(schluessel, werte);
        const qint64 menge = 1 + i % 3;
        QStringList faktoren;
        std::array<qint64, 5> f{};
        for (size_t k = 0; k < 5; ++k) {
            f[k] = faktoren_hundertstel[(static_cast<size_t>(i) + k) % 4];
            faktoren << QString::number(static_cast<double>(f[k]) / 100);
        }
        posten(QStringLiteral("HEIZUNG-EFH"), JUMBO_ART_ARTIKEL, schluessel, QString::number(menge), faktoren,
               QStringLiteral("Brennwertkessel, Zubehör und Abgasführung für Gebäude über 200 m² Wohnfläche"));
        for (size_t k = 0; k < 5; ++k) {
            if (v[k] == 0) continue;
            const qint64 vf = v[k] * f[k] / 100;
            erwartet << betrag(v[k]) << betrag(vf) << betrag(menge * vf);
            ek[k] += menge * v[k];
            vk[k] += menge * vf;
        }
    }
    for (size_t k = 0; k < 5; ++k)
        if (ek[k] != 0) erwartet << betrag(ek[k]) << betrag(vk[k]);
    erwartet.sort();

    const QString pdf = pdf_drucken_nach(QStringLiteral("jumbo.pdf"));
    DruckLayout.RE_AB_DRUCKEN = -1;
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "KOORD.STA gespeichert" : "Briefkopf an seinen Vorgaben");
        briefkopf_positionen_setzen(gespeichert, programmordner());
        jumbo_drucken(ZIEL_DRUCKER,
                      {QStringLiteral("HEIZUNG-EFH"),
                       QStringLiteral("Heizungsanlage Einfamilienhaus mit Brennwerttechnik und "
                                      "Solarunterstützung"),
                       QStringLiteral("Größe für 180 bis 220 m² Wohnfläche, Fußbodenheizung im Erdgeschoß")});
        ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
        const PdfDokument d = pdf_blaetter_pruefen(pdf);
        if (!gespeichert) pdf_fuer_druckbilder(pdf, QStringLiteral("jumbo"));
        ASSERT_GE(d.seiten.size(), 2);
        EXPECT_EQ(pdf_betraege(d), erwartet);
        for (const PdfSeite& s : d.seiten) {
            SCOPED_TRACE(s.nummer);
            EXPECT_NE(s.wort(QStringLiteral("Ge-Summe")), nullptr);
            EXPECT_TRUE(s.text().contains(QStringLiteral("Seite: %1").arg(s.nummer)));
        }
    }
}

TEST_P(JumboAblageTest, LangerJumboBrichtUmUndGehtAlsPdfHinaus) {
    satz(QStringLiteral("GROSS"));
    for (int i = 0; i < 60; ++i)
        posten(QStringLiteral("GROSS"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 1"),
               {QStringLiteral("2")});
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
    const QString pdf = pdf_drucken_nach(QStringLiteral("jumbo.pdf"));
    jumbo_drucken(ZIEL_DRUCKER, kopf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdf_lesen(pdf).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Summe-Material-Kosten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1200,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Viele Rohre")));
}

DATENBANK_MASCHINEN(JumboAblageTest);

}  // namespace
