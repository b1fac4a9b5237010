// The check of a document's totals before it goes out: a table of documents priced by the
// engine as their lines say, with the line each fault names; and the worksheet's store and
// hand-over commands, which say so before they store or hand over.
#include "kalkulationstest.h"
#include "knopfplaetze.h"
#include "steuerelemente.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/windows/Form73.h"
#include "foundation/rechnungsuebergabesatz.h"
#include "calculation/worksheet/summenpruefung.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QFrame>
#include <QMap>

#include <optional>
#include <utility>
#include <vector>

using namespace kalkulation;

namespace {

class Summenpruefung : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        MWST_1 = 19;
    }
};

Dokumentzeile p(double preis) { return position(1, preis, 1); }
Dokumentzeile art(int16_t a) { return zeile_der_art(a, QString()); }
Dokumentzeile zuschlag(const char* prozent) {
    Dokumentzeile z = zeile_der_art(ZA_ZUSCHLAG, QStringLiteral("Nachlass"));
    z.Zuschlag_Prozent = QString::fromLatin1(prozent);
    return z;
}
Dokumentzeile alternativ(double preis) {
    Dokumentzeile z = position(1, preis, 1);
    z.Zeilenart = ZA_ALTERNATIV;
    return z;
}
Dokumentzeile mwst_aus_brutto() {
    Dokumentzeile z = zeile_der_art(ZA_MWST);
    z.Zeilen_Reserve1 = MWST_AUS_BRUTTO;
    return z;
}

// The positions, a subtotal, a discount typed as a position, a subtotal over the discount
// alone, the VAT from it and the total: the gross falls below the net.
std::vector<Dokumentzeile> rabatt_unter_zwischensumme() {
    return {p(500), p(80.32), art(ZA_ZWISCHENSUMME), p(-29.02), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)};
}

void berechnet(const std::vector<Dokumentzeile>& zeilen) {
    dokument_fuellen(zeilen);
    dokument_berechnen(Dokument);
}

}  // namespace

TEST_F(Summenpruefung, JedeMwstDecktAlleNettopositionenDarueber) {
    struct Fall {
        const char* name;
        std::vector<Dokumentzeile> zeilen;
        std::optional<Summenfehlerart> art;
        int zeile;
        int mwst_zeile;
    };
    using A = Summenfehlerart;
    const Fall faelle[] = {
        {"Rabatt unter eigener Zwischensumme", rabatt_unter_zwischensumme(), A::Mwst_deckt_nicht, 6, 6},
        {"MwSt. direkt unter einer Position", {p(100), p(50), art(ZA_MWST)}, A::Mwst_deckt_nicht, 3, 3},
        {"zweite Zwischensumme ohne die erste",
         {p(10), art(ZA_ZWISCHENSUMME), p(20), art(ZA_ZWISCHENSUMME), art(ZA_MWST)},
         A::Mwst_deckt_nicht,
         5,
         5},
        {"zweite MwSt. auf die Summe mit der ersten",
         {p(100), art(ZA_SUMME), art(ZA_MWST), art(ZA_SUMME), art(ZA_MWST)},
         A::Mwst_deckt_nicht,
         5,
         5},
        {"zweite MwSt. auf dieselben Positionen",
         {p(100), art(ZA_SUMME), art(ZA_MWST), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)},
         A::Mwst_doppelt,
         5,
         3},
        {"Position unter der MwSt.",
         {p(100), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME), p(50)},
         A::Position_unter_mwst,
         5,
         3},
        {"Abschlag über der MwSt.",
         {p(200), zuschlag("-5"), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)},
         A::Zuschlag_ohne_summe,
         2,
         4},
        {"Makro Summe + MwSt. + Summe",
         {p(100), p(50), art(ZA_STRICH), art(ZA_SUMME), art(ZA_MWST), art(ZA_STRICH), art(ZA_SUMME),
          art(ZA_DOPPELSTRICH)},
         std::nullopt,
         0,
         0},
        {"eine Zwischensumme über allem",
         {p(100), p(50), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)},
         std::nullopt,
         0,
         0},
        {"Rabatt als Position vor der Summe",
         {p(500), p(80.32), p(-29.02), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)},
         std::nullopt,
         0,
         0},
        {"MwSt. aus Brutto", {p(119), art(ZA_SUMME), mwst_aus_brutto()}, std::nullopt, 0, 0},
        {"Alternativposition bleibt außen vor",
         {p(100), alternativ(30), art(ZA_ZWISCHENSUMME), art(ZA_MWST)},
         std::nullopt,
         0,
         0},
        {"Skonto-Hinweis unter der Summe",
         {p(100), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME), zuschlag("-2")},
         std::nullopt,
         0,
         0},
        {"Textzeile unter der MwSt.",
         {p(100), art(ZA_SUMME), art(ZA_MWST), zeile_der_art(ZA_TEXT, QStringLiteral("Danke"))},
         std::nullopt,
         0,
         0},
        {"ohne MwSt.", {p(100), p(50), art(ZA_SUMME), p(7)}, std::nullopt, 0, 0},
        {"leer mit MwSt.", {art(ZA_SUMME), art(ZA_MWST)}, std::nullopt, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        berechnet(f.zeilen);
        const std::optional<Summenfehler> fehler = summen_pruefen(Dokument);
        ASSERT_EQ(fehler.has_value(), f.art.has_value());
        if (!fehler) continue;
        EXPECT_EQ(fehler->art, *f.art);
        EXPECT_EQ(fehler->zeile, f.zeile);
        EXPECT_EQ(fehler->mwst_zeile, f.mwst_zeile);
    }
}

// The invoice: net 551,30, VAT -5,51 from the subtotal over the discount alone,
// gross 545,79. The engine prices it as the lines say; the check names the VAT line and
// both amounts.
TEST_F(Summenpruefung, DieBruttosummeUnterDerNettosummeWirdMitIhrerZeileGenannt) {
    berechnet(rabatt_unter_zwischensumme());
    EXPECT_NEAR(Nettosumme, 551.30, 1e-9);
    EXPECT_NEAR(Dokument.zeile(6).GP, -5.51, 1e-9);  // -5,5138 to the cent
    EXPECT_LT(Bruttosumme, Nettosumme);
    const std::optional<Summenfehler> fehler = summen_pruefen(Dokument);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->bezugsart, ZA_ZWISCHENSUMME);
    EXPECT_EQ(summenfehler_text(*fehler),
              QStringLiteral("Die MwSt. in Zeile 6 wird aus Zeile 5 (Zwischen-Summe: -29,02) berechnet, die Positionen "
                             "darüber ergeben aber netto 551,30.\rSo stimmen MwSt. und Brutto-Summe nicht: die MwSt. "
                             "gehört unter eine Summe aller Positionen."));
    berechnet({p(100), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME), p(0.5)});
    EXPECT_EQ(summenfehler_text(*summen_pruefen(Dokument)),
              QStringLiteral("Die Position in Zeile 5 (0,50) steht unter der MwSt. in Zeile 3: sie ist in der "
                             "Netto-Summe, aber in keiner MwSt. und nicht in der Brutto-Summe."));
}

// Storing says so and stores all the same (nothing typed is lost); the hand-over from the
// menu opens its window without a word, and its OK asks: No hands nothing over.
TEST_F(Summenpruefung, SpeichernUndUebergebenSagenEsVorher) {
    dokumentarten_vorbelegen();
    for (DokumentartSatz& d : Dokumentarten) d.Ordner = mandantenordner();
    Form73 blatt;
    berechnet(rabatt_unter_zwischensumme());
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Dokumentnummer = QStringLiteral("1001");
    Dokument.Kopf.Name = QStringLiteral("Kunde");
    blatt.menuepunkt(QStringLiteral("&Projekt/Speichern &als (QUOTRIX-Format) ..."))->trigger();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Summen des Dokumentes"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_OK + MB_AUSRUF);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Die MwSt. in Zeile 6")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("Das Dokument wird trotzdem gespeichert.")));
    EXPECT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("RE1001Kunde.REC")));
    EXPECT_EQ(Dokument_gespeichert, -1);

    const int16_t vorher = Kalk_Zelvo;
    Kalk_Zelvo = -1;
    const auto uebergabe = []() -> QWidget* {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form110") && w->isVisible()) return w;
        return nullptr;
    };
    const auto bestaetigen = [&uebergabe] {
        QWidget* f = uebergabe();
        if (!f) return;
        f->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    };
    meldungen_.leeren();
    blatt.menuepunkt(QStringLiteral("&Finanzbuchhaltung/Übergabe an &Zelvora"))->trigger();
    for (const GezeigteMeldung& m : meldungen_.meldungen()) EXPECT_NE(m.titel, QStringLiteral("Summen des Dokumentes"));
    ASSERT_NE(uebergabe(), nullptr);
    meldungen_.leeren();
    bestaetigen();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_AUSRUF + MB_ZWEITER_STANDARD);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("Trotzdem an Zelvora übergeben ?")));
    EXPECT_NE(uebergabe(), nullptr);
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));

    // Mended (the discount above the one subtotal), the OK asks only its own question.
    berechnet({p(500), p(80.32), p(-29.02), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)});
    // The worksheet's gross is the total printed below the VAT, above the net.
    EXPECT_NEAR(Bruttosumme, Dokument.zeile(6).GP, 1e-9);
    EXPECT_GT(Bruttosumme, Nettosumme);
    meldungen_.leeren();
    blatt.menuepunkt(QStringLiteral("&Projekt/Speichern &als (QUOTRIX-Format) ..."))->trigger();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    bestaetigen();
    for (const GezeigteMeldung& m : meldungen_.meldungen()) EXPECT_NE(m.titel, QStringLiteral("Summen des Dokumentes"));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Der Übertrag ist erfolgt !"));
    EXPECT_EQ(uebergabe(), nullptr);
    Kalk_Zelvo = vorher;
}

// The worksheet says it too, below its sums: a recompute of the discount below a subtotal of
// its own shows the fault with its line; the layout mended, the note is gone; a position added
// below the VAT, which changes no sum, is said at once.
TEST_F(Summenpruefung, DasArbeitsblattZeigtEsBeiDenSummen) {
    Form73 blatt;
    blatt.show();
    QApplication::processEvents();
    auto* hinweis = blatt.findChild<QLabel*>(QStringLiteral("Summenhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->isVisible());
    dokument_fuellen(
        {p(500), p(72.56), art(ZA_ZWISCHENSUMME), p(-28.63), art(ZA_ZWISCHENSUMME), art(ZA_MWST), art(ZA_SUMME)});
    blatt.arbeitsblatt_auffrischen();
    blatt.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
    EXPECT_EQ(blatt.Label14->text(), betrag_formatieren(543.93, 0, -1, -1, 2));
    EXPECT_EQ(blatt.Label17->text(), betrag_formatieren(538.49, 0, -1, -1, 2));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(),
              QStringLiteral("Die MwSt. in Zeile 6 wird aus Zeile 5 (Zwischen-Summe: -28,63) berechnet, die Positionen "
                             "darüber ergeben aber netto 543,93.\nSo stimmen MwSt. und Brutto-Summe nicht: die MwSt. "
                             "gehört unter eine Summe aller Positionen."));
    // The first subtotal deleted: the sums wait for the recompute, and until then the note says
    // nothing of them.
    blatt.zeilen_waehlen(3, 3, 3);
    blatt.findChild<QPushButton*>(QStringLiteral("command4"))->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 6);
    EXPECT_FALSE(hinweis->isVisible());
    blatt.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().isEmpty());
    EXPECT_EQ(blatt.Label17->text(), betrag_formatieren(647.28, 0, -1, -1, 2));

    blatt.text1_setzen(3, QStringLiteral("Nachtrag"));
    blatt.text1_setzen(2, QStringLiteral("1"));
    blatt.text1_setzen(5, QStringLiteral("40"));
    blatt.text1_setzen(6, QStringLiteral("1"));
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(blatt.Gitter0, &f2);
    ASSERT_EQ(Dokument.Zeilenanzahl, 7);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(
        hinweis->text().startsWith(QStringLiteral("Die Position in Zeile 7 (40,00) steht unter der MwSt. in Zeile 5")))
        << hinweis->text().toStdString();
}

namespace {

// The places of the edit panel's controls in the worksheet, by name, the note left out.
QMap<QString, QRect> panelplaetze(Form73& blatt) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<QString, QRect> plaetze;
    for (QWidget* w : blatt.Frame3D2->findChildren<QWidget*>())
        if (w->isVisibleTo(&blatt) && !w->objectName().isEmpty() && w != blatt.Summenhinweis)
            plaetze.insert(w->objectName(), QRect(w->mapTo(&blatt, QPoint(0, 0)), w->size()));
    return plaetze;
}

// A line added as the user adds it: its kind chosen in the line-kind box, a position's text,
// quantity and price typed, and F2.
void zeile_hinzufuegen(Form73& blatt, int16_t art, double preis = 0) {
    blatt.Combo1->setCurrentIndex(art);
    if (art == ZA_POSITION) {
        blatt.text1_setzen(3, QStringLiteral("Posten"));
        blatt.text1_setzen(2, QStringLiteral("1"));
        blatt.text1_setzen(5, QString::number(preis, 'f', 2));
        blatt.text1_setzen(6, QStringLiteral("1"));
    }
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(blatt.Gitter0, &f2);
}

}  // namespace

// The note says only what is true, and its place stays free. A sound layout typed line by line
// through the line-kind box (every line priced with the document as it is added): no note while
// it grows nor after "neu berechnen". The VAT from a subtotal over the discount alone: the fault
// from the moment the VAT line is added. No control of the panel moves when the note comes or
// goes.
TEST_F(Summenpruefung, DerHinweisNurBeiBerechnetenSummenUndOhneDassSichEtwasBewegt) {
    // A window of its own as large as a worksheet is on a screen of 1280 x 1024.
    Form73 blatt;
    blatt.setWindowState(Qt::WindowNoState);
    blatt.resize(1200, 900);
    blatt.show();
    QApplication::processEvents();
    const QMap<QString, QRect> plaetze = panelplaetze(blatt);
    ASSERT_TRUE(plaetze.contains(QStringLiteral("Combo1")));
    const auto pruefen = [&](bool hinweis, const char* wann) {
        SCOPED_TRACE(wann);
        EXPECT_EQ(blatt.Summenhinweis->isVisible(), hinweis) << blatt.Summenhinweis->text().toStdString();
        const QMap<QString, QRect> jetzt = panelplaetze(blatt);
        QMap<QString, QRect> beide;
        for (auto i = jetzt.cbegin(); i != jetzt.cend(); ++i)
            if (plaetze.contains(i.key())) beide.insert(i.key(), plaetze.value(i.key()));
        QMap<QString, QRect> gleich = jetzt;
        for (auto i = jetzt.cbegin(); i != jetzt.cend(); ++i)
            if (!plaetze.contains(i.key())) gleich.remove(i.key());
        EXPECT_EQ(knopfplaetze_text(gleich), knopfplaetze_text(beide));
    };
    const struct {
        const char* name;
        std::vector<std::pair<int16_t, double>> zeilen;
        bool hinweis;  // once the VAT line is in
    } faelle[] = {
        {"eine Zwischensumme über allem",
         {{ZA_POSITION, 500}, {ZA_POSITION, 80.32}, {ZA_ZWISCHENSUMME, 0}, {ZA_MWST, 0}, {ZA_SUMME, 0}},
         false},
        {"MwSt. aus der Zwischensumme über dem Rabatt",
         {{ZA_POSITION, 500},
          {ZA_POSITION, 80.32},
          {ZA_ZWISCHENSUMME, 0},
          {ZA_POSITION, -29.02},
          {ZA_ZWISCHENSUMME, 0},
          {ZA_MWST, 0},
          {ZA_SUMME, 0}},
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dokument_fuellen({});
        blatt.arbeitsblatt_auffrischen();
        bool mwst = false;
        for (const auto& [art, preis] : f.zeilen) {
            zeile_hinzufuegen(blatt, art, preis);
            mwst = mwst || art == ZA_MWST;
            pruefen(f.hinweis && mwst, "beim Hinzufügen");
        }
        ASSERT_EQ(Dokument.Zeilenanzahl, int(f.zeilen.size()));
        blatt.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
        pruefen(f.hinweis, "neu berechnet");
    }
    EXPECT_TRUE(blatt.Summenhinweis->text().startsWith(
        QStringLiteral("Die MwSt. in Zeile 6 wird aus Zeile 5 (Zwischen-Summe: -29,02) berechnet")))
        << blatt.Summenhinweis->text().toStdString();
}
