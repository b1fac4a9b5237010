// The worksheet's menus that add sum lines, ask for surcharges and factors and update the
// prices, driven through the window's own menu items.
#include "kalkulationstest.h"
#include "steuerelemente.h"

#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/hostmodul.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/windows/Form73.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/startschritte.h"
#include "platform/datenbank.h"
#include "platform/eingabebox.h"
#include "platform/meldung.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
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
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Wollen Sie die Preise wirklich anhand der Artikel-Datenbank "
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
    // Inserted at the row after the document: its last line, with no empty row after it.
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(mengenfragen, 1);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Rohr"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 42);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 42);
}

namespace {

void zeile_klicken(Form73& f, int zeile) { tabellenzeile_klicken(f.Gitter0, zeile); }

void eingabetaste(QWidget* w, int k) {
    QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

}  // namespace

// A new document starts at its first row with its own, empty sums; a picked or inserted line
// goes to the row the user is at, with no empty rows, and the user goes on below it; an added
// line goes to the end and is the chosen one, and the next line picked follows it; a click on
// a line or on the empty row after the document changes no line and no kind.
TEST_F(Arbeitsblatt_Eingaben, ZeilenKommenDorthinWoDerBenutzerIst) {
    Waren_Pfad = mandantenordner();
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    Artikeldatenbank_erweitert = false;
    Artikeldatenbank_Datei.clear();
    hostmodul_einrichten(Hostmodul{});
    Artikelfenster.artikelfenster_zeigen = [](bool) {
        Uebergabemerker = warenuebergabe_schreiben({{QStringLiteral("Schluessel"), QStringLiteral("R-15")},
                                                    {QStringLiteral("Material"), QStringLiteral("10")},
                                                    {QStringLiteral("Material_GK"), QStringLiteral("1")}},
                                                   QStringLiteral("Rohr"), QString(), QString());
        return Uebergabemerker;
    };
    Form73 f;
    f.resize(900, 700);
    f.show();
    QApplication::processEvents();
    const auto gitterzeile = [&f] { return f.Gitter0->currentIndex().row() + 1; };
    const auto leer = betrag_formatieren(0.0, 0, -1, -1, 2);

    // The last document: eight lines, its last row chosen, its sums shown.
    dokument_fuellen(std::vector<Dokumentzeile>(8, eingaben_position(10)));
    dokument_berechnen();
    zeile_klicken(f, 8);
    ASSERT_EQ(Aktuelle_Zeile, 8);
    ASSERT_NE(f.Label14->text(), leer);

    // F5: a new document, at its first row, with the empty document's sums.
    Dokument_gespeichert = -1;
    meldungen_.antworten({ANTWORT_JA});
    eingabetaste(f.Gitter0, Qt::Key_F5);
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_EQ(Aktuelle_Zeile, 1);
    EXPECT_EQ(gitterzeile(), 1);
    EXPECT_EQ(f.Label14->text(), leer);
    EXPECT_EQ(f.Label17->text(), leer);

    // A picked article goes to the first row, no empty row after it; the user is below it.
    f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Rohr"));
    EXPECT_EQ(Aktuelle_Zeile, 2);
    EXPECT_EQ(gitterzeile(), 2);
    // A typed line inserted (F7) follows it, and the next pick follows that.
    f.text1_setzen(3, QStringLiteral("Muffe"));
    f.text1_setzen(2, QStringLiteral("2"));
    eingabetaste(f.Text1[2], Qt::Key_F7);
    f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Muffe"));
    EXPECT_EQ(Dokument.zeile(3).Langtext, QStringLiteral("Rohr"));
    // Chosen in the middle, a pick goes there.
    zeile_klicken(f, 2);
    f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 4);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Rohr"));
    EXPECT_EQ(Dokument.zeile(3).Langtext, QStringLiteral("Muffe"));
    EXPECT_EQ(gitterzeile(), 3);
    // A line typed and added (F2) goes to the end and is the chosen line; a pick right after
    // it still follows it, and the user is on the empty row after the pick.
    const auto texte_ab = [](int von) {
        QStringList t;
        for (int n = von; n <= Dokument.Zeilenanzahl; ++n) t << Dokument.zeile(n).Langtext;
        return t;
    };
    f.text1_setzen(3, QStringLiteral("Schelle"));
    eingabetaste(f.Text1[2], Qt::Key_F2);
    EXPECT_EQ(texte_ab(4), (QStringList{"Rohr", "Schelle"}));
    EXPECT_EQ(gitterzeile(), 5);
    EXPECT_EQ(Aktuelle_Zeile, 5);
    EXPECT_EQ(f.Label52->text(), QStringLiteral(" 5"));
    f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    EXPECT_EQ(texte_ab(4), (QStringList{"Rohr", "Schelle", "Rohr"}));
    EXPECT_EQ(gitterzeile(), 7);
    // Chosen by a click, the last line takes a pick before it, as every chosen line does.
    f.text1_setzen(3, QStringLiteral("Bogen"));
    eingabetaste(f.Text1[2], Qt::Key_F2);
    zeile_klicken(f, 7);
    f.findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    EXPECT_EQ(texte_ab(6), (QStringList{"Rohr", "Rohr", "Bogen"}));

    // Clicks: the kind chosen for the next line stays on the empty row; a line with a typed
    // price keeps its kind and its price.
    Dokument.zeile(1).EP = 50;
    dokumentsummen_berechnen();
    f.Combo1->setCurrentIndex(ZA_TEXT);
    const Kalkulationsdokument vorher = Dokument;
    zeile_klicken(f, 9);
    EXPECT_EQ(f.Combo1->currentIndex(), ZA_TEXT);
    EXPECT_EQ(Neue_Zeilenart, ZA_TEXT);
    for (const int n : {1, 2, 3, 1}) zeile_klicken(f, n);
    EXPECT_EQ(Aktuelle_Zeile, 1);
    EXPECT_EQ(f.Combo1->currentIndex(), ZA_POSITION);
    EXPECT_TRUE(Dokument.Zeilen == vorher.Zeilen);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 50);
    Artikelfenster = {};
    hostmodul_einrichten({});
}

// "einfacher Zuschlag" with a negative percentage is a discount of the line above, as the
// engine prices it: through the menu's "Zuschlag", and through the edit panel, where the
// kind shows where the percentage goes and storing the line asks it.
TEST_F(Arbeitsblatt_Eingaben, EinfacherZuschlagMitNegativemProzentsatz) {
    Form73 f;
    dokument_fuellen({eingaben_position(580.32)});
    antworten_ = {QStringLiteral("Rabatt"), QStringLiteral("-5")};
    ausloesen(f, QStringLiteral("&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_ZUSCHLAG);
    EXPECT_NEAR(Dokument.zeile(2).GP, -29.02, 1e-9);  // -29,016 to the cent
    dokument_berechnen();
    EXPECT_NEAR(Dokument.zeile(2).GP, -29.02, 1e-9);

    dokument_fuellen({eingaben_position(200)});
    f.arbeitsblatt_auffrischen();
    auto* text = f.findChild<QPlainTextEdit*>(QStringLiteral("Text1(3)"));
    EXPECT_TRUE(text->placeholderText().isEmpty());
    f.Combo1->setCurrentIndex(ZA_ZUSCHLAG);
    EXPECT_TRUE(text->placeholderText().contains(QStringLiteral("%-Wert (Abschlag mit Minus, z. B. -5)")));
    // The percentage typed into the quantity by mistake is not taken as one: the question is.
    f.text1_setzen(3, QStringLiteral("Nachlass"));
    f.text1_setzen(2, QStringLiteral("-5"));
    fragen_.clear();
    antworten_ = {QStringLiteral("-3")};
    eingabetaste(f.Text1[2], Qt::Key_F2);
    ASSERT_EQ(fragen_.size(), 1);
    EXPECT_TRUE(fragen_[0].startsWith(QStringLiteral("Zuschlag|Es wird ein %-Wert auf die v. g. Position")));
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_ZUSCHLAG);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Nachlass"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, -6);
    // Cancelled, nothing is added.
    f.text1_setzen(3, QStringLiteral("Noch einer"));
    eingabetaste(f.Text1[2], Qt::Key_F2);
    EXPECT_EQ(Dokument.Zeilenanzahl, 2);
    // The line loaded and changed (F3): asked again, the new percentage prices it.
    f.zeile_laden(2);
    antworten_ = {QStringLiteral("-10")};
    eingabetaste(f.Text1[2], Qt::Key_F3);
    EXPECT_EQ(Dokument.zeile(2).Zuschlag_Prozent, QStringLiteral("-10"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, -20);
    EXPECT_DOUBLE_EQ(Nettosumme, 200);
}
