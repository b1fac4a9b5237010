// The worksheet's menus that add sum lines, ask for surcharges and factors and update the
// prices, driven through the window's own menu items.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/hostmodul.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/windows/Form73.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/datenbank.h"
#include "platform/eingabebox.h"
#include "platform/meldung.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace kalkulation;

namespace {

class Arbeitsblatt_Eingaben : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        dokumentarten_vorbelegen();
        eingabeanzeige_setzen([this](const QString& text, const QString& titel, const QString&) {
            fragen_ << titel + QLatin1Char('|') + text;
            return antworten_.isEmpty() ? QString() : antworten_.takeFirst();
        });
    }
    void TearDown() override {
        eingabeanzeige_setzen({});
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Waren_Pfad.clear();
        KalkulationsTest::TearDown();
    }
    static void ausloesen(Form73& f, const QString& pfad) {
        QAction* a = f.menuepunkt(pfad);
        ASSERT_NE(a, nullptr) << pfad.toStdString();
        a->trigger();
    }
    QStringList antworten_;
    QStringList fragen_;
};

Dokumentzeile eingaben_position(double material) {
    Dokumentzeile z = position(1, material, 1);
    z.EP = z.GP = material;
    return z;
}

}  // namespace

TEST_F(Arbeitsblatt_Eingaben, MakroUndEinfuegenUeberDasMenue) {
    Form73 f;
    dokument_fuellen({eingaben_position(60), eingaben_position(40)});
    ausloesen(f, QStringLiteral("&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 8);
    EXPECT_DOUBLE_EQ(Dokument.zeile(8 - 1).GP, 115);
    EXPECT_GE(f.findChild<QTableView*>(QStringLiteral("Gitter(0)"))->model()->rowCount(), 8);

    Aktuelle_Zeile = 1;
    ausloesen(f, QStringLiteral("&Eingaben/&Einfügen/&Titelkopf/-Anfang"));
    EXPECT_EQ(Dokument.zeile(1).Zeilenart, ZA_TITELKOPF);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Titel"));
    EXPECT_EQ(Dokument.Zeilenanzahl, 9);
}

TEST_F(Arbeitsblatt_Eingaben, AbgebrocheneOderFalscheEingabenAendernNichts) {
    Form73 f;
    dokument_fuellen({eingaben_position(200)});
    const Kalkulationsdokument vorher = Dokument;
    ausloesen(f, QStringLiteral("&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag"));
    antworten_ = {QStringLiteral("Fracht"), QStringLiteral("zwei")};
    ausloesen(f, QStringLiteral("&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag"));
    antworten_ = {QStringLiteral("abc")};
    ausloesen(f, QStringLiteral("&Kalkulation/einheitl. &Zuschlag/&Material"));
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(Dokument.zeile(1), vorher.zeile(1));

    antworten_ = {QStringLiteral("Fracht"), QStringLiteral("2,5")};
    ausloesen(f, QStringLiteral("&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Fracht"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 5);

    antworten_ = {QStringLiteral("1,5")};
    ausloesen(f, QStringLiteral("&Kalkulation/einheitl. &Zuschlag/&Material"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 300);
    EXPECT_TRUE(fragen_.last().startsWith(QStringLiteral("Zuschlag|Geben Sie bitte Ihren Materialfaktor")));
}

TEST_F(Arbeitsblatt_Eingaben, EinheitlicherZuschlagJeKostenart) {
    Form73 f;
    const struct {
        const char* punkt;
        double Dokumentzeile::*faktor;
        const char* frage;
    } arten[] = {{"&Material", &Dokumentzeile::Faktor_Material, "Materialfaktor"},
                 {"La&ger", &Dokumentzeile::Faktor_Lager, "Lagerfaktor"},
                 {"&Fremdleistungen", &Dokumentzeile::Faktor_Fremd, "Fremdleistungsfaktor"},
                 {"Ma&schinen", &Dokumentzeile::Faktor_Maschinen, "Maschinenfaktor"},
                 {"&Lohn", &Dokumentzeile::Faktor_Lohn, "Lohnfaktor"}};
    for (const auto& art : arten) {
        dokument_fuellen({eingaben_position(100), eingaben_position(50)});
        antworten_ = {QStringLiteral("1,25")};
        ausloesen(f, QStringLiteral("&Kalkulation/einheitl. &Zuschlag/") + QString::fromUtf8(art.punkt));
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).*art.faktor, 1.25) << art.punkt;
        EXPECT_DOUBLE_EQ(Dokument.zeile(2).*art.faktor, 1.25) << art.punkt;
        EXPECT_TRUE(fragen_.last().contains(QString::fromUtf8(art.frage))) << art.punkt;
    }
}

TEST_F(Arbeitsblatt_Eingaben, PreisupdateNurNachJa) {
    Waren_Pfad = mandantenordner();
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    Artikeldatenbank_erweitert = false;
    Artikeldatenbank_Datei.clear();
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("R-15"));
        r.setzen(QStringLiteral("material"), QStringLiteral("12"));
        r.speichern();
    }
    Form73 f;
    Dokumentzeile z = eingaben_position(5);
    z.Artikelnummer = QStringLiteral("R-15");
    dokument_fuellen({z});
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    ausloesen(f, QStringLiteral("&Kalkulation/Preis&update"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 5);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Preis-Update"));
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Preise wirklich anhand der Artikel-Datenbank "
                                                             "aktualisieren ?\r\nDie alten Werte gehen dabei verloren !"));
    meldungen_.antworten({ANTWORT_JA});
    ausloesen(f, QStringLiteral("&Kalkulation/Preis&update"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 12);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 12);
}

// The article button: a pick closed without a hand-over adds nothing and asks no quantity;
// a hand-over becomes a priced line at the current row with the quantity asked (confirmed
// at its proposal 1).
TEST_F(Arbeitsblatt_Eingaben, ArtikelknopfFuegtNurNachUebergabeEin) {
    Waren_Pfad = mandantenordner();
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    Artikeldatenbank_erweitert = false;
    Artikeldatenbank_Datei.clear();
    int mengenfragen = 0;
    Hostmodul haken;
    haken.menge_abfragen = [&mengenfragen] { ++mengenfragen; };
    hostmodul_einrichten(haken);
    bool uebergeben = false;
    Artikelfenster.artikelfenster_zeigen = [&uebergeben](bool) {
        if (!uebergeben) return false;
        Uebergabemerker = warenuebergabe_schreiben({{QStringLiteral("Schluessel"), QStringLiteral("R-15")},
                                                    {QStringLiteral("Material"), QStringLiteral("10")},
                                                    {QStringLiteral("Material_GK"), QStringLiteral("1.2")},
                                                    {QStringLiteral("Lohn"), QStringLiteral("30")},
                                                    {QStringLiteral("Lohn_GK"), QStringLiteral("1")}},
                                                   QStringLiteral("Rohr"), QString(), QString());
        return Uebergabemerker;
    };
    Form73 f;
    auto* knopf = f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_EQ(mengenfragen, 0);

    uebergeben = true;
    Aktuelle_Zeile = 1;
    Vorbereitete_Zeile.Satzindex = 0;
    knopf->click();
    Artikelfenster = {};
    hostmodul_einrichten({});
    // Inserted at a row past the end, the document reaches one line beyond it.
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(mengenfragen, 1);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Rohr"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 42);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 42);
}
