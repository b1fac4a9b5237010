// The worksheet's menus that add sum lines, ask for surcharges and factors and update the
// prices, driven through the window's own menu items.
#include "kalkulationstest.h"
#include "pruefabfrage.h"
#include "steuerelemente.h"
#include "zahlboxtest.h"
#include "zahlfaelle.h"

#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/hostmodul.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/windows/Form73.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/startschritte.h"
#include "foundation/zahleingabe.h"
#include "platform/datenbank.h"
#include "platform/eingabebox.h"
#include "platform/meldung.h"
#include "platform/windows/eingabefenster.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
        pruefanzeige_setzen({});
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

// The uniform factors' and the surcharge's input boxes, through their real window: each of the
// texts typed and pasted gives the number the edit panel reads for it ("1.250" is 1,25), or is
// refused in words in the box's window, which stays open with its buttons in place, and the
// document stays as it was.
TEST_F(Arbeitsblatt_Eingaben, EingabefelderLesenZahlenWieDasEingabefeld) {
    plattform::eingabefenster_einrichten();
    // The surcharge's text is answered as told; its percentage is asked in the real window.
    eingabeanzeige_setzen([](const QString&, const QString&, const QString&) { return QStringLiteral("Fracht"); });
    Form73 f;
    const struct {
        const char* punkt;
        double Dokumentzeile::*faktor;  // none: the surcharge line's percentage
    } abfragen[] = {{"&Kalkulation/einheitl. &Zuschlag/&Material", &Dokumentzeile::Faktor_Material},
                    {"&Kalkulation/einheitl. &Zuschlag/La&ger", &Dokumentzeile::Faktor_Lager},
                    {"&Kalkulation/einheitl. &Zuschlag/&Fremdleistungen", &Dokumentzeile::Faktor_Fremd},
                    {"&Kalkulation/einheitl. &Zuschlag/Ma&schinen", &Dokumentzeile::Faktor_Maschinen},
                    {"&Kalkulation/einheitl. &Zuschlag/&Lohn", &Dokumentzeile::Faktor_Lohn},
                    {"&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag", nullptr}};
    std::vector<Zahlfall> faelle = zahlfaelle();
    faelle.push_back({"1.250", 1.25, 2});
    faelle.push_back({"0.850", 0.85, 2});
    for (const auto& abfrage : abfragen)
        for (const Zahlfall& fall : faelle)
            for (const Zahlweg weg : {Zahlweg::getippt, Zahlweg::eingefuegt}) {
                SCOPED_TRACE(std::string(abfrage.punkt) + ": \"" + fall.text + "\" " + zahlweg_name(weg));
                dokument_fuellen({eingaben_position(100)});
                const Kalkulationsdokument vorher = Dokument;
                Pruefabfrage antwort;
                pruefabfrage_beantworten(QString::fromUtf8(fall.text), weg, antwort);
                ausloesen(f, QString::fromUtf8(abfrage.punkt));
                ASSERT_TRUE(antwort.gezeigt);
                const std::optional<double> erwartet = zahlfall_erwartet(fall, 4, BETRAG_HOECHSTENS, true);
                if (!erwartet) {
                    EXPECT_TRUE(antwort.blieb_offen);
                    EXPECT_FALSE(antwort.worte.isEmpty());
                    EXPECT_TRUE(antwort.worte_ganz) << antwort.worte.toStdString();
                    EXPECT_TRUE(antwort.knoepfe_fest);
                    EXPECT_EQ(Dokument.Zeilenanzahl, vorher.Zeilenanzahl);
                    EXPECT_EQ(Dokument.zeile(1), vorher.zeile(1));
                    continue;
                }
                EXPECT_FALSE(antwort.blieb_offen) << antwort.worte.toStdString();
                if (abfrage.faktor) {
                    EXPECT_DOUBLE_EQ(Dokument.zeile(1).*abfrage.faktor, *erwartet);
                } else {
                    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
                    EXPECT_DOUBLE_EQ(zahl_lesen(Dokument.zeile(2).Zuschlag_Prozent), *erwartet);
                }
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
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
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

// --- The line being edited in the panel ----------------------------------------------

namespace {

int tastencode(QChar c) {
    if (c == QLatin1Char(',')) return Qt::Key_Comma;
    if (c == QLatin1Char('.')) return Qt::Key_Period;
    if (c == QLatin1Char('-')) return Qt::Key_Minus;
    if (c == QLatin1Char(' ')) return Qt::Key_Space;
    return c.toUpper().unicode();
}

// What a box holds selected (Ctrl+A) and typed over key by key; an empty text empties it.
void schreiben(QWidget* box, const QString& text) {
    box->setFocus();
    taste_druecken(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) taste_druecken(box, Qt::Key_Backspace);
    for (QChar c : text) taste_druecken(box, tastencode(c), Qt::NoModifier, QString(c));
}

// What a box holds selected and replaced by the clipboard's text (Ctrl+V).
void einfuegen(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    taste_druecken(box, Qt::Key_A, Qt::ControlModifier);
    taste_druecken(box, Qt::Key_V, Qt::ControlModifier);
}

// An amount as the grid shows it ("1.234,56"), as a number.
double gezeigt(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

Dokumentzeile datendose(double menge) {
    Dokumentzeile z = position(menge, 12.412, 1.3);
    z.Artikelnummer = QStringLiteral("DD-CAT6");
    z.Langtext = QStringLiteral("Datendose Cat 6");
    z.Mengeneinheit = QStringLiteral("Stück");
    return z;
}

Dokumentzeile montage(double menge) {
    Dokumentzeile z = position(menge, 0, 0);
    z.Fremd = 58;
    z.Faktor_Fremd = 1;
    z.Langtext = QStringLiteral("Montage");
    return z;
}

}  // namespace

// The worksheet shown in the calculation view (the cost rows in sight); the article button
// takes the article the test sets (its number, material and factor), quantity 1.
class Eingabezeile_Test : public Arbeitsblatt_Eingaben {
protected:
    void SetUp() override {
        Arbeitsblatt_Eingaben::SetUp();
        Waren_Pfad = mandantenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        // The quantity prompt confirmed at its proposal 1.
        hostmodul_einrichten(Hostmodul{});
        Artikelfenster.artikelfenster_zeigen = [this](bool) {
            QList<QPair<QString, QString>> werte = {{QStringLiteral("Schluessel"), nummer_},
                                                    {QStringLiteral("Material"), material_},
                                                    {QStringLiteral("Material_GK"), faktor_}};
            if (!lohn_.isEmpty())
                werte << qMakePair(QStringLiteral("Lohn"), lohn_)
                      << qMakePair(QStringLiteral("Lohn_GK"), QStringLiteral("1"));
            Uebergabemerker = warenuebergabe_schreiben(werte, QStringLiteral("Datendose Cat 6"), kurztext_, QString());
            return Uebergabemerker;
        };
        Kalkulationsansicht = -1;
        blatt_ = std::make_unique<Form73>();
        blatt_->resize(1100, 800);
        blatt_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        blatt_.reset();
        Artikelfenster = {};
        hostmodul_einrichten({});
        Kalkulationsansicht = 0;
        Kalk_KommaStellen = 2;
        Arbeitsblatt_Eingaben::TearDown();
    }
    Form73& f() { return *blatt_; }
    QLineEdit* box(int i) { return f().Text1[static_cast<size_t>(i)]; }
    QWidget* textbox() { return f().Text1_3; }
    void klicken(int zeile) { tabellenzeile_klicken(f().Gitter0, zeile); }
    void knopf(const char* name) { kind<QPushButton>(f(), name)->click(); }
    void neu_berechnen() { f().menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger(); }
    QString zelle(int zeile, int spalte) { return f().Gitter0->model()->index(zeile - 1, spalte).data().toString(); }
    // The document set and drawn.
    void dokument(const std::vector<Dokumentzeile>& zeilen) {
        dokument_fuellen(zeilen);
        dokument_berechnen();
        f().arbeitsblatt_auffrischen();
    }
    // The empty row after the document clicked and a line typed into the emptied panel.
    void neue_zeile(const QString& text, const QString& menge, const QString& preis) {
        klicken(Dokument.Zeilenanzahl + 1);
        schreiben(textbox(), text);
        schreiben(box(2), menge);
        schreiben(box(4), preis);
    }
    int fragen() const {
        int n = 0;
        for (const auto& m : meldungen_.meldungen()) n += m.titel == QStringLiteral("Einzelpreis");
        return n;
    }

    std::unique_ptr<Form73> blatt_;
    QString nummer_ = QStringLiteral("DD-CAT6");
    QString material_ = QStringLiteral("12.412");
    QString faktor_ = QStringLiteral("1.3");
    QString lohn_;      // wage minutes of the article (none when empty)
    QString kurztext_;  // the article's short text (none when empty)
};

// A second "Ändern" changes exactly the line the panel shows, or nothing: pressed again with
// nothing typed, with a quantity typed into the panel after the first, and right after
// "Hinzufüg.". No line loses its text, price, total or article number, and no price is asked
// about: none was typed.
TEST_F(Eingabezeile_Test, ZweitesAendernAendertNurDieGezeigteZeile) {
    struct Fall {
        const char* name;
        std::function<void()> folge;
        int zeile;     // the line changed (0: none)
        double menge;  // its quantity after the sequence
    };
    const Fall faelle[] = {
        {"zweimal ohne Eingabe",
         [this] {
             klicken(1);
             schreiben(box(2), QStringLiteral("5"));
             knopf("command3");
             knopf("command3");
         },
         1, 5},
        {"Menge in die Eingabe getippt",
         [this] {
             klicken(1);
             schreiben(box(2), QStringLiteral("5"));
             knopf("command3");
             schreiben(box(2), QStringLiteral("4"));
             knopf("command3");
         },
         1, 4},
        {"nach Hinzufügen",
         [this] {
             klicken(Dokument.Zeilenanzahl + 1);
             schreiben(textbox(), QStringLiteral("Kabelkanal"));
             schreiben(box(2), QStringLiteral("2"));
             schreiben(box(5), QStringLiteral("7.5"));
             schreiben(box(6), QStringLiteral("1"));
             knopf("command2");
             knopf("command3");
         },
         0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dokument({datendose(4), montage(3), zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
        ASSERT_DOUBLE_EQ(Dokument.zeile(1).GP, 64.56);
        const Kalkulationsdokument vorher = Dokument;
        meldungen_.leeren();
        fall.folge();
        EXPECT_EQ(fragen(), 0);
        for (int n = 1; n <= 3; ++n) {
            const Dokumentzeile& z = Dokument.zeile(n);
            const Dokumentzeile& v = vorher.zeile(n);
            EXPECT_EQ(z.Langtext, v.Langtext) << n;
            EXPECT_EQ(z.Artikelnummer, v.Artikelnummer) << n;
            EXPECT_DOUBLE_EQ(z.EP, v.EP) << n;
            EXPECT_DOUBLE_EQ(z.Material, v.Material) << n;
            EXPECT_DOUBLE_EQ(z.Menge, n == fall.zeile ? fall.menge : v.Menge) << n;
            EXPECT_DOUBLE_EQ(z.GP, z.Menge * z.EP) << n;
        }
        if (fall.zeile == 0) {
            ASSERT_EQ(Dokument.Zeilenanzahl, 4);
            EXPECT_EQ(Dokument.zeile(4).Langtext, QStringLiteral("Kabelkanal"));
            EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 15);
        }
        // The changed (or added) line is the chosen one, and the panel shows it as stored.
        const int gezeigt = fall.zeile == 0 ? 4 : fall.zeile;
        EXPECT_EQ(f().gewaehlte_zeile(), gezeigt);
        EXPECT_EQ(f().gezeigte_zeile(), gezeigt);
        EXPECT_DOUBLE_EQ(zahl_lesen(box(2)->text()), Dokument.zeile(gezeigt).Menge);
        EXPECT_EQ(f().text1(3), Dokument.zeile(gezeigt).Langtext);
        EXPECT_DOUBLE_EQ(Nettosumme, Dokument.zeile(1).GP + Dokument.zeile(2).GP + Dokument.zeile(4).GP);
    }
}

// "Ändern" acts only on the line the panel shows: with no line chosen, or with a line chosen
// that the panel does not show, it says why and changes nothing.
TEST_F(Eingabezeile_Test, AendernOhneGezeigteZeileSagtWarum) {
    Statuszeilenaufnahme status;
    dokument({datendose(4), montage(3)});
    const Kalkulationsdokument vorher = Dokument;
    // Inserted: no line is chosen, the panel is empty.
    neue_zeile(QStringLiteral("Zuschnitt"), QStringLiteral("1"), QString());
    klicken(1);
    schreiben(textbox(), QStringLiteral("Zuschnitt"));
    knopf("command7");
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(f().gewaehlte_zeile(), 0);
    EXPECT_EQ(f().gezeigte_zeile(), 0);
    schreiben(box(2), QStringLiteral("9"));
    const Kalkulationsdokument eingefuegt = Dokument;
    status.texte.clear();
    knopf("command3");
    EXPECT_TRUE(Dokument.Zeilen == eingefuegt.Zeilen);
    EXPECT_TRUE(status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("Keine Zeile gewählt")));
    // A line chosen without the panel showing it (chosen as the keyboard's Shift does).
    klicken(2);
    f().zeilen_waehlen(3, 3, 3);
    schreiben(box(2), QStringLiteral("9"));
    status.texte.clear();
    knopf("command3");
    EXPECT_TRUE(Dokument.Zeilen == eingefuegt.Zeilen);
    EXPECT_TRUE(
        status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("Die Eingabe zeigt nicht die gewählte Zeile")));
    EXPECT_EQ(Dokument.zeile(2), vorher.zeile(1));
    EXPECT_EQ(Dokument.zeile(3), vorher.zeile(2));
}

namespace {

bool zeilen_gleich(const Kalkulationsdokument& a, const Kalkulationsdokument& b) {
    if (a.Zeilenanzahl != b.Zeilenanzahl) return false;
    for (int n = 1; n <= a.Zeilenanzahl; ++n)
        if (!(a.zeile(n) == b.zeile(n))) return false;
    return true;
}

// An invoice: two positions, the discount "Nachlass 5 %" as a position of 1 × -28,63 above the
// net sum, the VAT and the gross sum, a rule and an empty position.
std::vector<Dokumentzeile> rechnung_mit_nachlass() {
    Dokumentzeile nachlass = position(1, 0, 0);
    nachlass.Fremd = -28.63;
    nachlass.Faktor_Fremd = 1;
    nachlass.Langtext = QStringLiteral("Nachlass 5 %");
    return {datendose(10),
            montage(7),
            nachlass,
            zeile_der_art(ZA_SUMME, QStringLiteral("Summe netto")),
            zeile_der_art(ZA_MWST, QStringLiteral("MwSt.")),
            zeile_der_art(ZA_SUMME, QStringLiteral("Gesamt")),
            zeile_der_art(ZA_STRICH),
            position(0, 0, 0)};
}

}  // namespace

// A kind chosen for the line the panel shows goes into it at once only when that moves no money.
// The discount line clicked by mistake and "Summe" chosen: asked first (No the default), naming
// the line, its amount and the net and gross before and after; No leaves the line, no line is
// chosen then, and the kind stays for the next line typed; Yes converts. "&No/Al" asks the same,
// and its No changes nothing. A rule made a double rule, an empty position a text line: no
// question.
TEST_F(Eingabezeile_Test, ZeilenartMitGeldWirdErstGefragt) {
    struct Fall {
        const char* name;
        int zeile;
        int16_t gewaehlt;  // the kind chosen in the list (-1: "&No/Al" pressed)
        int antwort;       // 0: no question
        int16_t art;       // the line's kind afterwards
    };
    const Fall faelle[] = {
        {"Summe, Nein", 3, ZA_SUMME, ANTWORT_NEIN, ZA_POSITION}, {"Summe, Ja", 3, ZA_SUMME, ANTWORT_JA, ZA_SUMME},
        {"No/Al, Nein", 3, -1, ANTWORT_NEIN, ZA_POSITION},       {"Strich =", 7, ZA_DOPPELSTRICH, 0, ZA_DOPPELSTRICH},
        {"leere Position als Text", 8, ZA_TEXT, 0, ZA_TEXT},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dokument(rechnung_mit_nachlass());
        ASSERT_DOUBLE_EQ(Nettosumme, 538.77);
        ASSERT_DOUBLE_EQ(Bruttosumme, 619.59);
        const Kalkulationsdokument vorher = Dokument;
        klicken(fall.zeile);
        meldungen_.leeren();
        meldungen_.antworten_verwerfen();
        if (fall.antwort) meldungen_.antworten({fall.antwort});
        if (fall.gewaehlt < 0)
            knopf("Command10");
        else
            f().Combo1->setCurrentIndex(fall.gewaehlt);
        EXPECT_EQ(Dokument.zeile(fall.zeile).Zeilenart, fall.art);
        if (fall.antwort == 0) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_EQ(f().gezeigte_zeile(), fall.zeile);
            continue;
        }
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.titel, QStringLiteral("Zeilenart"));
        EXPECT_EQ(m.stil, MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Zeile 3 \"Nachlass 5 %\" (-28,63) wird zur Zeilenart")))
            << m.text.toStdString();
        if (fall.gewaehlt == ZA_SUMME)  // the net sum, priced without the discount
            EXPECT_TRUE(m.text.contains(
                QStringLiteral("Netto vorher 538,77, nachher 567,40; Brutto vorher 619,59, nachher 652,51")))
                << m.text.toStdString();
        if (fall.antwort == ANTWORT_JA) {
            EXPECT_DOUBLE_EQ(Nettosumme, 567.40);
            EXPECT_EQ(f().gezeigte_zeile(), 3);
            EXPECT_EQ(f().gewaehlte_zeile(), 3);
            continue;
        }
        EXPECT_TRUE(zeilen_gleich(Dokument, vorher));
        EXPECT_DOUBLE_EQ(Nettosumme, 538.77);
        if (fall.gewaehlt < 0) {
            // Nothing changed: the panel still shows the line.
            EXPECT_EQ(f().gezeigte_zeile(), 3);
            EXPECT_EQ(f().gewaehlte_zeile(), 3);
            continue;
        }
        // The kind shown is the next typed line's; the panel shows no line, none is chosen.
        EXPECT_EQ(f().Combo1->currentIndex(), ZA_SUMME);
        EXPECT_EQ(f().gezeigte_zeile(), 0);
        EXPECT_EQ(f().gewaehlte_zeile(), 0);
        schreiben(textbox(), QStringLiteral("Endsumme"));
        knopf("command2");
        ASSERT_EQ(Dokument.Zeilenanzahl, vorher.Zeilenanzahl + 1);
        EXPECT_EQ(Dokument.zeile(Dokument.Zeilenanzahl).Zeilenart, ZA_SUMME);
        EXPECT_EQ(Dokument.zeile(3), vorher.zeile(3));
    }
}

// "Ändern" with quantity, text, price and article number emptied in the panel would leave an
// empty line: asked first, naming the line and "Löschen" as the way to remove a line; No (the
// default) changes nothing, Yes stores the empty line.
TEST_F(Eingabezeile_Test, GeleertesAendernFragtErst) {
    for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        SCOPED_TRACE(antwort);
        dokument({datendose(4), montage(3)});
        const Kalkulationsdokument vorher = Dokument;
        ASSERT_DOUBLE_EQ(Nettosumme, 238.56);
        klicken(1);
        for (int i : {2, 4, 15}) schreiben(box(i), QString());
        schreiben(textbox(), QString());
        meldungen_.leeren();
        meldungen_.antworten({antwort});
        knopf("command3");
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.titel, QStringLiteral("Ändern"));
        EXPECT_EQ(m.stil, MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD);
        EXPECT_TRUE(m.text.contains(QStringLiteral("Zeile 1 \"Datendose Cat 6\" (64,56)"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("mit \"Löschen\" entfernt"))) << m.text.toStdString();
        if (antwort == ANTWORT_NEIN) {
            EXPECT_TRUE(zeilen_gleich(Dokument, vorher));
            EXPECT_DOUBLE_EQ(Nettosumme, 238.56);
        } else {
            EXPECT_TRUE(Dokument.zeile(1).Langtext.isEmpty());
            EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 0);
            EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 0);
            EXPECT_DOUBLE_EQ(Nettosumme, 174);
        }
    }
    // Whichever boxes take the text or the amount away: the discount of -15,00 above the VAT with
    // its quantity and text emptied, or one of them. Asked with the line, its amount and the net
    // and gross before and after; No keeps the line, Yes stores it. A quantity changed, not
    // emptied: no question.
    struct Fall {
        const char* name;
        std::vector<int> geleert;  // 2 the quantity, 3 the text
        const char* verliert;      // nullptr: no question
    };
    const Fall faelle[] = {{"Menge und Bezeichnung", {2, 3}, "ihren Text und ihren Betrag"},
                           {"Menge", {2}, "ihren Betrag"},
                           {"Bezeichnung", {3}, "ihren Text"},
                           {"Menge 2", {}, nullptr}};
    for (const Fall& fall : faelle) {
        for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
            SCOPED_TRACE(std::string(fall.name) + (antwort == ANTWORT_JA ? " Ja" : " Nein"));
            Dokumentzeile nachlass = montage(1);
            nachlass.Fremd = -15;
            nachlass.Langtext = QStringLiteral("Nachlass");
            dokument({montage(5), nachlass, zeile_der_art(ZA_SUMME, QStringLiteral("Netto")),
                      zeile_der_art(ZA_MWST, QStringLiteral("MwSt.")),
                      zeile_der_art(ZA_SUMME, QStringLiteral("Gesamt"))});
            ASSERT_DOUBLE_EQ(Nettosumme, 275);
            const Kalkulationsdokument vorher = Dokument;
            klicken(2);
            for (const int i : fall.geleert) schreiben(i == 3 ? textbox() : static_cast<QWidget*>(box(i)), QString());
            if (!fall.verliert) schreiben(box(2), QStringLiteral("2"));
            meldungen_.leeren();
            meldungen_.antworten_verwerfen();
            meldungen_.antworten({antwort});
            knopf("command3");
            if (!fall.verliert) {
                EXPECT_TRUE(meldungen_.meldungen().isEmpty());
                EXPECT_DOUBLE_EQ(Nettosumme, 260);
                break;
            }
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            const GezeigteMeldung& m = meldungen_.meldungen()[0];
            EXPECT_EQ(m.titel, QStringLiteral("Ändern"));
            EXPECT_EQ(m.stil, MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD);
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Zeile 2 \"Nachlass\" (-15,00) verliert mit dieser "
                                                         "Eingabe %1.")
                                              .arg(QString::fromUtf8(fall.verliert))))
                << m.text.toStdString();
            const bool betrag = fall.geleert.front() == 2;
            const QString netto = betrag ? QStringLiteral(
                                               "Netto vorher 275,00, nachher 290,00; Brutto vorher 316,25, "
                                               "nachher 333,50")
                                         : QStringLiteral(
                                               "Netto vorher 275,00, nachher 275,00; Brutto vorher 316,25, "
                                               "nachher 316,25");
            EXPECT_TRUE(m.text.contains(netto)) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(QStringLiteral("mit \"Löschen\" entfernt"))) << m.text.toStdString();
            if (antwort == ANTWORT_NEIN) {
                EXPECT_TRUE(zeilen_gleich(Dokument, vorher));
                EXPECT_DOUBLE_EQ(Nettosumme, 275);
            } else {
                EXPECT_DOUBLE_EQ(Nettosumme, betrag ? 290 : 275);
                // The gross sum line follows at once.
                EXPECT_EQ(zelle(5, 8), betrag ? QStringLiteral("333,50") : QStringLiteral("316,25"));
            }
        }
    }
}

// A picked article line of material 12,412 × 1,3 is priced 16,14, and keeps 16,14 through a
// change of its quantity, text and unit and through "neu berechnen", without a question: the
// panel prices it from the costs as stored, every decimal of them shown.
TEST_F(Eingabezeile_Test, ArtikelpreisBleibtOhneFrage) {
    f().findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    ASSERT_DOUBLE_EQ(Dokument.zeile(1).EP, 16.14);
    ASSERT_DOUBLE_EQ(Dokument.zeile(1).GP, 16.14);
    klicken(1);
    EXPECT_EQ(box(5)->text(), QStringLiteral("12.412"));
    EXPECT_EQ(box(4)->text(), QStringLiteral(" 16.14"));
    EXPECT_EQ(kind<QLabel>(f(), "Label30")->text(), QStringLiteral(" 16.14"));
    meldungen_.leeren();
    schreiben(box(2), QStringLiteral("5"));
    knopf("command3");
    schreiben(textbox(), QStringLiteral("Datendose Cat 6 reinweiß"));
    f().Combo4->setCurrentText(QStringLiteral("Satz"));
    knopf("command3");
    EXPECT_EQ(fragen(), 0);
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(z.Material, 12.412);
    EXPECT_DOUBLE_EQ(z.EP, 16.14);
    EXPECT_DOUBLE_EQ(z.GP, 80.7);
    EXPECT_EQ(z.Mengeneinheit, QStringLiteral("Satz"));
    EXPECT_EQ(z.Langtext, QStringLiteral("Datendose Cat 6 reinweiß"));
    neu_berechnen();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 16.14);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 80.7);
    // The line shown added once more: the same price, no question.
    knopf("command2");
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 16.14);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 12.412);
    EXPECT_EQ(fragen(), 0);
}

// Three costs of 0,333 typed (no price typed): the line's price is what "neu berechnen" gives
// (1,00), without a question; "Ändern" with nothing typed then changes nothing.
TEST_F(Eingabezeile_Test, DreiKostenVonEinemDrittel) {
    klicken(1);
    schreiben(textbox(), QStringLiteral("Kleinteile"));
    schreiben(box(2), QStringLiteral("3"));
    for (int i : {5, 7, 9}) {
        schreiben(box(i), QStringLiteral("0,333"));
        schreiben(box(i + 1), QStringLiteral("1"));
    }
    EXPECT_EQ(box(5)->text(), QStringLiteral("0.333"));
    EXPECT_EQ(box(4)->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("3"));
    meldungen_.leeren();
    knopf("command2");
    EXPECT_EQ(fragen(), 0);
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    const Dokumentzeile gespeichert = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(gespeichert.Material, 0.333);
    EXPECT_DOUBLE_EQ(gespeichert.EP, 1);
    EXPECT_DOUBLE_EQ(gespeichert.GP, 3);
    neu_berechnen();
    const Dokumentzeile berechnet = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(berechnet.EP, gespeichert.EP);
    EXPECT_DOUBLE_EQ(berechnet.GP, gespeichert.GP);
    klicken(1);
    EXPECT_DOUBLE_EQ(zahl_lesen(box(9)->text()), 0.333);
    knopf("command3");
    EXPECT_EQ(Dokument.zeile(1), berechnet);
    EXPECT_EQ(fragen(), 0);
}

// The article number box takes what an article key takes: a number of 42 characters goes
// into the line whole, by "Hinzufüg.", "Ändern" and "Einfügen"; a line keeps a number longer
// than the box takes, read from a file, whole too.
TEST_F(Eingabezeile_Test, LangeArtikelnummerBleibtGanz) {
    const QString nummer = QStringLiteral("ELEKTRO-NYM-J-3X1,5-RING-100M-GRAU-2024-AB");
    ASSERT_EQ(nummer.size(), 42);
    klicken(1);
    schreiben(box(15), nummer);
    EXPECT_EQ(box(15)->text(), nummer);
    schreiben(textbox(), QStringLiteral("Mantelleitung"));
    schreiben(box(2), QStringLiteral("1"));
    schreiben(box(5), QStringLiteral("89"));
    schreiben(box(6), QStringLiteral("1.2"));
    knopf("command2");
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(Dokument.zeile(1).Artikelnummer, nummer);
    klicken(1);
    EXPECT_EQ(box(15)->text(), nummer);
    schreiben(box(2), QStringLiteral("2"));
    knopf("command3");
    EXPECT_EQ(Dokument.zeile(1).Artikelnummer, nummer);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 89);
    knopf("command7");
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(1).Artikelnummer, nummer);
    EXPECT_EQ(Dokument.zeile(2).Artikelnummer, nummer);

    const QString lang = nummer + QStringLiteral("-ERSATZTEIL-ALT");
    Dokument.zeile(2).Artikelnummer = lang;
    f().arbeitsblatt_auffrischen();
    klicken(2);
    EXPECT_EQ(box(15)->text(), lang);
    schreiben(box(2), QStringLiteral("3"));
    knopf("command3");
    EXPECT_EQ(Dokument.zeile(2).Artikelnummer, lang);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Menge, 3);
}

// "Ändern" and "Einfügen" ask about a typed price as "Hinzufüg." does, once per command, and
// their No gives the line the price of its costs at once, as "Hinzufüg." does: every command
// prices the document as storing does (these lines have no costs: 0). Yes keeps the typed price
// in the costs. The other lines stay as they are.
TEST_F(Eingabezeile_Test, NeinBeimAendernWieBeimHinzufuegen) {
    const auto getippt = [this](const char* knopfname, int antwort = ANTWORT_NEIN) {
        meldungen_.leeren();
        meldungen_.antworten({antwort});
        knopf(knopfname);
        EXPECT_EQ(fragen(), 1) << knopfname;
    };
    neue_zeile(QStringLiteral("Montage"), QStringLiteral("4"), QStringLiteral("58"));
    getippt("command2");
    neue_zeile(QStringLiteral("Montage Nacharbeit"), QStringLiteral("4"), QStringLiteral("60"));
    getippt("command2", ANTWORT_JA);
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 0);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 240);
    const Dokumentzeile zweite = Dokument.zeile(2);

    klicken(1);
    EXPECT_EQ(box(4)->text(), QString());
    schreiben(box(4), QStringLiteral("60"));
    getippt("command3");
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 0);
    EXPECT_EQ(Dokument.zeile(2), zweite);
    EXPECT_DOUBLE_EQ(Nettosumme, 240);

    klicken(1);
    schreiben(textbox(), QStringLiteral("Montage Zusatz"));
    schreiben(box(2), QStringLiteral("4"));
    schreiben(box(4), QStringLiteral("70"));
    getippt("command7");
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Montage Zusatz"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 0);
    EXPECT_EQ(Dokument.zeile(3), zweite);

    // A quantity changed on the line priced from its costs keeps its price, and asks nothing.
    klicken(3);
    schreiben(box(2), QStringLiteral("5"));
    meldungen_.leeren();
    knopf("command3");
    EXPECT_EQ(fragen(), 0);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 300);
    EXPECT_DOUBLE_EQ(Nettosumme, 300);
}

// Every number box reads its whole text when a command uses it, typed or pasted alike, and
// stores what it shows: a German number is read as such, never as a smaller number; a text that
// is no number a line holds (not finite, beyond what a total holds to the cent, a decimal more
// than the grid shows, no number at all) is refused in words beside the box, the box as typed
// and no line stored.
TEST_F(Eingabezeile_Test, ZahlenfelderNehmenNurWasEineZeileHaelt) {
    struct Fall {
        const char* eingabe;
        int feld;           // 2 quantity, 4 unit price
        bool einfuegen;     // pasted, else typed
        int stellen;        // the document's quantity decimals
        const char* steht;  // what the box then shows
        const char* worte;  // the refusal beside the box; none: stored
    };
    const char* const keine_zahl = "Keine Zahl: ";
    const char* const menge2 = "Die Menge hat höchstens 2 Nachkommastellen ...";
    const char* const preis2 = "Preise haben höchstens 2 Nachkommastellen ...";
    const Fall faelle[] = {
        {"1e400", 2, false, 2, "1e400", keine_zahl},
        {"1e400", 2, true, 2, "1e400", keine_zahl},
        {"1e400", 4, true, 2, "1e400", keine_zahl},
        {"1e15", 2, false, 2, "1e15", keine_zahl},
        {"1e15", 4, false, 2, "1e15", keine_zahl},
        {"1.000,5", 2, false, 2, "1000.5", nullptr},
        {"1.000,5", 2, true, 2, "1000.5", nullptr},
        {"1.000,5", 4, true, 2, "1000.5", nullptr},
        {"1.000,5", 2, false, 4, "1000.5", nullptr},
        {"1.000,5", 4, false, 2, "1000.5", nullptr},
        {"-2", 2, false, 2, "-2", nullptr},
        {"-2", 4, true, 2, "-2", nullptr},
        {"-", 2, false, 2, "-", keine_zahl},
        {"0,125", 2, false, 2, "0.125", menge2},
        {"0,125", 2, true, 2, "0.125", menge2},
        {"0,125", 4, false, 2, "0.125", preis2},
        {"1.004", 2, false, 2, "1.004", menge2},
        {"1.004", 2, true, 2, "1.004", menge2},
        {"1.004", 2, false, 4, "1.004", nullptr},
        {"1.004", 4, true, 2, "1.004", preis2},
        {"99999999", 2, false, 2, "99999999", "Die Menge ist höchstens 9.999.999,9999 ..."},
        {"999999999", 4, false, 2, "999999999", "Beträge sind höchstens 99.999.999,99 ..."},
    };
    for (const Fall& fall : faelle) {
        const QString eingabe = QString::fromLatin1(fall.eingabe);
        SCOPED_TRACE(std::string(fall.eingabe) + (fall.einfuegen ? " eingefügt in " : " getippt in ") +
                     std::to_string(fall.feld) + " bei " + std::to_string(fall.stellen) + " Stellen");
        Kalk_KommaStellen = static_cast<int16_t>(fall.stellen);
        dokument({});
        klicken(1);
        schreiben(textbox(), QStringLiteral("Posten"));
        schreiben(box(fall.feld == 2 ? 4 : 2), QStringLiteral("1"));
        schreiben(box(fall.feld), QString());
        if (fall.einfuegen)
            einfuegen(box(fall.feld), eingabe);
        else
            schreiben(box(fall.feld), eingabe);
        const QString steht = box(fall.feld)->text();
        EXPECT_EQ(steht, QString::fromLatin1(fall.steht));
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA});
        knopf("command2");
        const auto* hinweis = f().findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        const QString worte = hinweis && hinweis->isVisible() ? hinweis->text() : QString();
        if (fall.worte) {
            EXPECT_TRUE(worte.startsWith(QString::fromUtf8(fall.worte))) << worte.toStdString();
            EXPECT_EQ(box(fall.feld)->text(), steht);
            EXPECT_EQ(Dokument.Zeilenanzahl, 0);
            continue;
        }
        EXPECT_TRUE(worte.isEmpty()) << worte.toStdString();
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        const Dokumentzeile& z = Dokument.zeile(1);
        const double wert = fall.feld == 2 ? z.Menge : z.EP;
        EXPECT_TRUE(std::isfinite(z.Menge) && std::isfinite(z.EP) && std::isfinite(z.GP));
        EXPECT_DOUBLE_EQ(wert, zahl_lesen(steht));
        EXPECT_DOUBLE_EQ(gezeigt(zelle(1, fall.feld == 2 ? 4 : 7)), wert);
        EXPECT_NEAR(gezeigt(zelle(1, 8)), z.Menge * z.EP, 0.005 + 1e-9);
    }

    Statuszeilenaufnahme status;
    // A quantity and a price each within its box whose total a line cannot hold to the cent:
    // refused with the reason, nothing stored.
    dokument({});
    klicken(1);
    schreiben(box(2), QStringLiteral("9999999"));
    schreiben(box(4), QStringLiteral("99999999"));
    status.texte.clear();
    meldungen_.antworten_verwerfen();
    meldungen_.antworten({ANTWORT_JA});
    knopf("command2");
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_TRUE(status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("mehr als 99.999.999,99")));
}

// Every number box of the edit panel reads a text typed key by key as the same text pasted, to
// the number its rule takes or to the same refusal: no box cuts a pasted text to another number.
TEST_F(Eingabezeile_Test, PanelfelderLesenGetipptWieEingefuegt) {
    zahlboxen_pruefen(f(), {QStringLiteral("Text1(0)")}, 0, TITEL_LETZTER, false);
    zahlboxen_pruefen(f(), {QStringLiteral("Text1(2)")}, mengen_dezimalen(), MENGE_HOECHSTENS);
    zahlboxen_pruefen(f(), {QStringLiteral("Text1(4)")}, 2, BETRAG_HOECHSTENS);
    zahlboxen_pruefen(f(), {QStringLiteral("Text1(5)"), QStringLiteral("Text1(14)")}, 4, BETRAG_HOECHSTENS);
}

// The words beside a panel box that holds no number stand whole inside the worksheet at its
// usual size and over no button; the total shows nothing while a box it is computed from holds
// no number ("12a" is no quantity of 12).
TEST_F(Eingabezeile_Test, DerHinweisStehtGanzUndDieSummeBleibtLeer) {
    for (const QSize groesse : {QSize(1100, 800), f().minimumSizeHint()}) {
        SCOPED_TRACE(std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()));
        f().resize(groesse);
        QApplication::processEvents();
        dokument({});
        klicken(1);
        schreiben(textbox(), QStringLiteral("Posten"));
        zahl_tippen(box(4), QStringLiteral("27,6"));
        for (const int feld : {2, 4, 5, 14}) {
            SCOPED_TRACE(feld);
            zahl_tippen(box(2), QStringLiteral("12"));
            if (feld != 2) zahl_tippen(box(feld), QStringLiteral("27,6"));
            EXPECT_FALSE(f().Text2->text().trimmed().isEmpty());
            zahl_tippen(box(feld), QStringLiteral("12a"));
            QApplication::processEvents();
            const auto* hinweis = f().findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
            ASSERT_NE(hinweis, nullptr);
            EXPECT_TRUE(hinweis->isVisible());
            EXPECT_EQ(hinweis->text(), keine_zahl_grund());
            EXPECT_TRUE(hinweis_ganz(&f(), hinweis))
                << hinweis->geometry().y() << "+" << hinweis->height() << " in " << f().height();
            EXPECT_TRUE(hinweis_neben(hinweis, box(feld)));
            EXPECT_EQ(f().Text2->text().trimmed(), QString());
            zahl_tippen(box(feld), QStringLiteral("1"));
        }
    }
}

namespace {

// A line but for what a calculation sets: its price (that of its costs, to which a price typed
// and answered No gives way), its total and purchase sum.
Dokumentzeile ohne_berechnung(Dokumentzeile z) {
    z.EP = z.GP = z.EK_Summe = 0;
    return z;
}

// The row at which one line came into the document (the others as they were, or as a
// calculation leaves them), 0 for none.
int eingefuegt_bei(const Kalkulationsdokument& vorher, bool berechnet) {
    if (Dokument.Zeilenanzahl != vorher.Zeilenanzahl + 1) return 0;
    const auto gleich = [&](const Dokumentzeile& a, const Dokumentzeile& b) {
        return berechnet ? ohne_berechnung(a) == ohne_berechnung(b) : a == b;
    };
    int n = 1;
    while (n <= vorher.Zeilenanzahl && gleich(Dokument.zeile(n), vorher.zeile(n))) ++n;
    for (int i = n; i <= vorher.Zeilenanzahl; ++i)
        if (!gleich(Dokument.zeile(i + 1), vorher.zeile(i))) return 0;
    return n;
}

}  // namespace

// A line whose total a line cannot hold (the largest price or material with the quantity 2):
// "Hinzufüg." adds nothing and says why in words beside the box that makes it so (the price
// box, or the material box for a price its costs give), over nothing else; the next edit takes
// the words back, and a quantity the line holds is added.
TEST_F(Eingabezeile_Test, EineSummeOhnePlatzWirdNebenIhrerBoxAbgelehnt) {
    for (const int feld : {4, 5}) {
        SCOPED_TRACE(feld);
        dokument({});
        klicken(1);
        schreiben(textbox(), QStringLiteral("Posten"));
        zahl_tippen(box(2), QStringLiteral("2"));
        zahl_tippen(box(feld), QStringLiteral("99.999.999,99"));
        if (feld == 5) zahl_tippen(box(6), QStringLiteral("1"));
        meldungen_.antworten_verwerfen();
        meldungen_.antworten({ANTWORT_NEIN});
        knopf("command2");
        QApplication::processEvents();
        EXPECT_EQ(Dokument.Zeilenanzahl, 0);
        const auto* hinweis = f().findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_EQ(
            hinweis->text(),
            QStringLiteral("Menge × Einzelpreis ergibt mehr als 99.999.999,99: die Zeile wird nicht gespeichert ..."));
        EXPECT_TRUE(hinweis_neben(hinweis, box(feld)));
        EXPECT_TRUE(hinweis_ganz(&f(), hinweis));
        zahl_tippen(box(2), QStringLiteral("1"));
        EXPECT_FALSE(hinweis->isVisible());
        knopf("command2");
        EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    }
}

// A sum line of 108.716.049,46, more than a price box takes, added through the menu: its price
// is computed, so the price box shows no number beside words that refuse it; its text can still
// be changed and is stored with the sum it keeps.
TEST_F(Eingabezeile_Test, GrosseSummenzeileOhneAbgelehntenPreisUndAenderbar) {
    dokument({eingaben_position(BETRAG_HOECHSTENS), eingaben_position(8716049.47)});
    f().menuepunkt(QStringLiteral("&Eingaben/&Hinzufügen/&Summen/&Gesamtsumme"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    ASSERT_EQ(Dokument.zeile(3).Zeilenart, ZA_SUMME);
    ASSERT_DOUBLE_EQ(Dokument.zeile(3).GP, 108716049.46);
    const auto hinweis = [this] {
        const auto* h = f().findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        return h && h->isVisible() ? h->text() : QString();
    };
    klicken(3);
    EXPECT_EQ(box(4)->text().trimmed(), QString());
    EXPECT_EQ(hinweis().toStdString(), "");
    schreiben(textbox(), QStringLiteral("Gesamtsumme netto"));
    knopf("command3");
    QApplication::processEvents();
    EXPECT_EQ(hinweis().toStdString(), "");
    EXPECT_TRUE(meldungen_.meldungen().empty());
    EXPECT_EQ(Dokument.zeile(3).Langtext, QStringLiteral("Gesamtsumme netto"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 108716049.46);
    EXPECT_DOUBLE_EQ(gezeigt(zelle(3, 8)), 108716049.46);
}

// "12a" in a cost or factor box of the panel: the figures computed from it show nothing (the
// sales value of its kind, the price its costs give in the price box, the total), while the
// other kinds' sales values stand; a number in its place brings them back.
TEST_F(Eingabezeile_Test, KeineVorschauAusEinemAbgelehntenText) {
    const auto gezeigt = [this](int art) { return f().Verkaufswert[static_cast<size_t>(art)]->text().trimmed(); };
    for (int feld = 5; feld <= 14; ++feld) {
        SCOPED_TRACE(feld);
        dokument({});
        klicken(1);
        schreiben(textbox(), QStringLiteral("Posten"));
        zahl_tippen(box(2), QStringLiteral("2"));
        for (int i = 5; i <= 14; ++i) zahl_tippen(box(i), i % 2 == 1 ? QStringLiteral("10") : QStringLiteral("1,2"));
        const int art = (feld - 5) / 2;
        ASSERT_FALSE(gezeigt(art).isEmpty());
        ASSERT_FALSE(box(4)->text().trimmed().isEmpty());
        ASSERT_FALSE(f().Text2->text().trimmed().isEmpty());
        zahl_tippen(box(feld), QStringLiteral("12a"));
        EXPECT_EQ(gezeigt(art), QString());
        EXPECT_EQ(box(4)->text(), QString());
        EXPECT_EQ(f().Text2->text().trimmed(), QString());
        for (int andere = 0; andere < 5; ++andere)
            if (andere != art) EXPECT_FALSE(gezeigt(andere).isEmpty()) << andere;
        zahl_tippen(box(feld), feld % 2 == 1 ? QStringLiteral("10") : QStringLiteral("1,2"));
        EXPECT_FALSE(gezeigt(art).isEmpty());
        EXPECT_FALSE(box(4)->text().trimmed().isEmpty());
        EXPECT_FALSE(f().Text2->text().trimmed().isEmpty());
    }
}

// Seeded random sequences of clicks on the grid, box edits, hourly rates chosen, answers, marks
// (a double click) and the commands "Hinzufüg.", "Ändern", "Einfügen", "Löschen", "Position
// kopieren", the article pick and "neu berechnen", through the window. After every step: no
// line changed that the panel did not show; the panel shows the chosen line as stored, or no
// line is chosen; every line's number, price and quantity are those the grid shows, and shown
// quantity × shown price = shown total to the cent; "neu berechnen" changes no price that the
// line's costs give (a typed price answered Yes is one); a picked line has the hourly rate,
// title and position the panel showed, no mark, and the price of its costs at that rate.
TEST_F(Eingabezeile_Test, ZufaelligeFolgenHaltenEingabeUndZeilenEinig) {
    enum class Schritt {
        Klick,
        Leerzeile,
        Feld,
        Satz,
        Hinzufuegen,
        Aendern,
        Einfuegen,
        Loeschen,
        Berechnen,
        Markieren,
        Kopieren,
        Artikel
    };
    lohn_ = QStringLiteral("20");
    const QStringList mengen = {"1", "2", "4", "0.5", "12.5", "3.25", "-1", ""};
    const QStringList texte = {"Kabel", "Dose", "Montage", "Rahmen 1fach", ""};
    const QStringList preise = {"", "58", "16.14", "0.37", "120"};
    const QStringList kosten = {"12.412", "0.333", "10", "2.6", ""};
    const QStringList faktoren = {"1", "1.3", "1.2", ""};
    const QStringList nummern = {"", "R-4711", "DD-CAT6", "ELEKTRO-NYM-J-3X1,5-RING-100M-GRAU-2024-AB"};
    const QStringList titel = {"", "1", "2", "12"};
    const QStringList positionen = {"", "1.)", "2a", "10.)"};
    for (const quint32 saat : {11u, 2718u, 31415u}) {
        QRandomGenerator zufall(saat);
        dokument({});
        klicken(1);
        QStringList protokoll;
        bool getippt = false;  // a box edited since the panel showed a line as stored
        std::deque<Schritt> plan;
        for (int schritt = 0; schritt < 400 && !HasFailure(); ++schritt) {
            const Kalkulationsdokument vorher = Dokument;
            const int gezeigt_vorher = f().gezeigte_zeile();
            const int gewaehlt_vorher = f().gewaehlte_zeile();
            const std::pair<int, int> auswahl = f().auswahl();
            const QString menge_vorher = box(2)->text();
            const QString preis_vorher = box(4)->text();
            const QString nummer_vorher = box(15)->text();
            const int satz_vorher = f().Combo3->currentIndex();
            const int16_t titel_vorher = titel_pruefen(zahl_lesen(box(0)->text()));
            const QString position_vorher = box(1)->text();
            const bool ja = zufall.bounded(2) == 0;
            meldungen_.leeren();
            meldungen_.antworten_verwerfen();
            meldungen_.antworten({ja ? ANTWORT_JA : ANTWORT_NEIN});
            // The next step: one planned by an earlier one (a line clicked, some boxes typed, the
            // line changed or a new one added), else one at random.
            if (plan.empty()) {
                const int wurf = static_cast<int>(zufall.bounded(100));
                if (wurf < 15)
                    plan = {Schritt::Klick, Schritt::Feld, Schritt::Feld, Schritt::Aendern};
                else if (wurf < 22)
                    plan = {Schritt::Leerzeile, Schritt::Feld, Schritt::Feld, Schritt::Feld, Schritt::Hinzufuegen};
                else
                    plan = {wurf < 33   ? Schritt::Klick
                            : wurf < 55 ? Schritt::Feld
                            : wurf < 59 ? Schritt::Satz
                            : wurf < 64 ? Schritt::Hinzufuegen
                            : wurf < 73 ? Schritt::Aendern
                            : wurf < 80 ? Schritt::Einfuegen
                            : wurf < 86 ? Schritt::Loeschen
                            : wurf < 89 ? Schritt::Berechnen
                            : wurf < 91 ? Schritt::Markieren
                            : wurf < 93 ? Schritt::Kopieren
                                        : Schritt::Artikel};
            }
            const Schritt art = plan.front();
            plan.pop_front();
            QString schrittname;
            bool befehl = true;
            int markiert = 0;  // the line a double click marked or unmarked
            switch (art) {
            case Schritt::Klick:
            case Schritt::Leerzeile: {
                const int zeile = art == Schritt::Leerzeile || Dokument.Zeilenanzahl == 0
                                      ? Dokument.Zeilenanzahl + 1
                                      : static_cast<int>(zufall.bounded(1, Dokument.Zeilenanzahl + 2));
                schrittname = QStringLiteral("Klick %1").arg(zeile);
                klicken(zeile);
                if (zeile <= Dokument.Zeilenanzahl) getippt = false;
                break;
            }
            case Schritt::Feld: {
                const int feld = std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 9, 10, 15}[zufall.bounded(10)];
                const QStringList& werte = feld == 0                ? titel
                                           : feld == 1              ? positionen
                                           : feld == 2              ? mengen
                                           : feld == 3              ? texte
                                           : feld == 4              ? preise
                                           : feld == 5 || feld == 9 ? kosten
                                           : feld == 15             ? nummern
                                                                    : faktoren;
                const QString wert = werte[static_cast<qsizetype>(zufall.bounded(static_cast<quint32>(werte.size())))];
                schrittname = QStringLiteral("Feld %1 = \"%2\"").arg(feld).arg(wert);
                schreiben(feld == 3 ? textbox() : static_cast<QWidget*>(box(feld)), wert);
                getippt = true;
                befehl = false;
                break;
            }
            case Schritt::Satz: {
                const int satz = static_cast<int>(zufall.bounded(3));
                schrittname = QStringLiteral("Satz %1").arg(satz);
                f().Combo3->setCurrentIndex(satz);
                getippt = true;
                befehl = false;
                break;
            }
            case Schritt::Markieren:
            case Schritt::Kopieren:
                if (Dokument.Zeilenanzahl == 0) {
                    schrittname = QStringLiteral("Klick 1");
                    klicken(1);
                    break;
                }
                markiert = static_cast<int>(zufall.bounded(1, Dokument.Zeilenanzahl + 1));
                getippt = false;
                if (art == Schritt::Kopieren) {
                    schrittname = QStringLiteral("Kopieren %1").arg(markiert);
                    klicken(markiert);
                    f().menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger();
                    markiert = 0;
                } else {
                    schrittname = QStringLiteral("Markieren %1").arg(markiert);
                    tabellenzeile_doppelklicken(f().Gitter0, markiert);
                }
                break;
            case Schritt::Hinzufuegen:
                schrittname = QStringLiteral("Hinzufüg.");
                knopf("command2");
                break;
            case Schritt::Aendern:
                schrittname = QStringLiteral("Ändern");
                knopf("command3");
                break;
            case Schritt::Einfuegen:
                schrittname = QStringLiteral("Einfügen");
                knopf("command7");
                break;
            case Schritt::Loeschen:
                schrittname = QStringLiteral("Löschen");
                knopf("command4");
                break;
            case Schritt::Berechnen:
                schrittname = QStringLiteral("neu berechnen");
                neu_berechnen();
                break;
            case Schritt::Artikel:
                schrittname = QStringLiteral("Artikel");
                f().findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
                break;
            }
            protokoll << schrittname + (meldungen_.meldungen().isEmpty() ? QString() : ja ? " (Ja)" : " (Nein)");
            SCOPED_TRACE(
                QStringLiteral("Saat %1, Schritt %2: %3")
                    .arg(saat)
                    .arg(schritt)
                    .arg(protokoll.mid(std::max<qsizetype>(0, protokoll.size() - 8)).join(QStringLiteral(" | ")))
                    .toStdString());
            // The questions asked and their answers: the first gets the answer queued, a second
            // its default button (No).
            bool preis_gefragt = false, preis_ja = false, leer_gefragt = false, leer_ja = false;
            for (qsizetype i = 0; i < meldungen_.meldungen().size(); ++i) {
                const QString& t = meldungen_.meldungen()[i].titel;
                (t == QStringLiteral("Einzelpreis") ? preis_gefragt : leer_gefragt) = true;
                (t == QStringLiteral("Einzelpreis") ? preis_ja : leer_ja) = i == 0 && ja;
            }
            const int n = Dokument.Zeilenanzahl;

            // The line a store put into the document: the quantity the panel showed, the price
            // of its costs (every command prices the document as storing does), which is the
            // price typed when that was not asked about or was carried into the costs.
            const auto neue_zeile_pruefen = [&](int z) {
                const Dokumentzeile& neu = Dokument.zeile(z);
                EXPECT_DOUBLE_EQ(neu.Menge, zahl_lesen(menge_vorher));
                EXPECT_EQ(neu.Artikelnummer.trimmed(), nummer_vorher.trimmed());
                EXPECT_NEAR(neu.EP, einheitspreis(Dokument, neu), 1e-9);
                if (!preis_vorher.trimmed().isEmpty() && (!preis_gefragt || preis_ja))
                    EXPECT_NEAR(neu.EP, zahl_lesen(preis_vorher), 0.005);
            };
            if (markiert != 0) {
                Kalkulationsdokument erwartet = vorher;
                erwartet.zeile(markiert).Markiert = vorher.zeile(markiert).Markiert == -1 ? 0 : -1;
                EXPECT_TRUE(zeilen_gleich(Dokument, erwartet));
            } else if (!befehl || schrittname.startsWith(QStringLiteral("Klick")) ||
                       schrittname.startsWith(QStringLiteral("Kopieren"))) {
                EXPECT_TRUE(zeilen_gleich(Dokument, vorher));
            } else if (schrittname == QStringLiteral("Hinzufüg.")) {
                ASSERT_EQ(n, vorher.Zeilenanzahl + 1);
                for (int z = 1; z < n; ++z) EXPECT_EQ(Dokument.zeile(z), vorher.zeile(z)) << z;
                neue_zeile_pruefen(n);
                EXPECT_EQ(f().gewaehlte_zeile(), n);
                getippt = false;
            } else if (schrittname == QStringLiteral("Ändern")) {
                // Only the line the panel shows, only when something was typed there, and not when
                // taking its text or amount away was answered No.
                const bool darf =
                    gewaehlt_vorher != 0 && gezeigt_vorher == gewaehlt_vorher && getippt && (!leer_gefragt || leer_ja);
                ASSERT_EQ(n, vorher.Zeilenanzahl);
                for (int z = 1; z <= n; ++z)
                    if (!darf || z != gezeigt_vorher) EXPECT_EQ(Dokument.zeile(z), vorher.zeile(z)) << z;
                if (darf) {
                    neue_zeile_pruefen(gezeigt_vorher);
                    EXPECT_EQ(f().gewaehlte_zeile(), gezeigt_vorher);
                    getippt = false;
                }
            } else if (schrittname == QStringLiteral("Einfügen") || schrittname == QStringLiteral("Artikel")) {
                // The pick prices the document as a calculation does.
                const int z = eingefuegt_bei(vorher, schrittname == QStringLiteral("Artikel"));
                ASSERT_GE(z, 1);
                if (schrittname == QStringLiteral("Einfügen")) {
                    neue_zeile_pruefen(z);
                } else {
                    // From a clean line: the rate, title and position the panel showed, no mark.
                    const Dokumentzeile& neu = Dokument.zeile(z);
                    EXPECT_EQ(neu.Satzindex, satz_vorher);
                    EXPECT_EQ(neu.Titel, titel_vorher);
                    EXPECT_EQ(neu.Position, position_vorher);
                    EXPECT_EQ(neu.Markiert, 0);
                    EXPECT_DOUBLE_EQ(neu.EP, einheitspreis(Dokument, neu));
                    EXPECT_DOUBLE_EQ(neu.EP, cent_runden(16.1356 + Dokument.Stundensaetze[size_t(satz_vorher)] / 3));
                }
                EXPECT_EQ(f().gewaehlte_zeile(), 0);
            } else if (schrittname == QStringLiteral("Löschen")) {
                const auto [von, bis] = auswahl;
                Kalkulationsdokument erwartet = vorher;
                if (von >= 1 && von <= vorher.Zeilenanzahl) zeilen_loeschen(erwartet, von, bis);
                EXPECT_TRUE(zeilen_gleich(Dokument, erwartet));
                if (von >= 1 && von <= vorher.Zeilenanzahl) EXPECT_EQ(f().gewaehlte_zeile(), 0);
            } else if (schrittname == QStringLiteral("neu berechnen")) {
                ASSERT_EQ(n, vorher.Zeilenanzahl);
                for (int z = 1; z <= n; ++z) {
                    const Dokumentzeile& a = vorher.zeile(z);
                    Dokumentzeile b = Dokument.zeile(z);
                    if (std::fabs(a.EP - einheitspreis(vorher, a)) < 0.005) EXPECT_DOUBLE_EQ(b.EP, a.EP) << z;
                    b.EP = a.EP;
                    b.GP = a.GP;
                    b.EK_Summe = a.EK_Summe;
                    EXPECT_EQ(b, a) << z;
                }
            }

            // The panel and the grid's choice agree; after a command, with nothing typed since,
            // the panel shows the chosen line as it is stored.
            const int gewaehlte = f().gewaehlte_zeile();
            const int gezeigte = f().gezeigte_zeile();
            EXPECT_TRUE((gewaehlte == 0 && gezeigte == 0) || (gewaehlte >= 1 && gewaehlte == gezeigte))
                << gewaehlte << " " << gezeigte;
            if (befehl && !getippt && gezeigte >= 1) {
                const Dokumentzeile& z = Dokument.zeile(gezeigte);
                EXPECT_EQ(box(15)->text(), z.Artikelnummer.trimmed());
                EXPECT_DOUBLE_EQ(zahl_lesen(box(2)->text()), z.Menge);
                EXPECT_NEAR(zahl_lesen(box(4)->text()), z.EP, 0.005);
                EXPECT_EQ(f().text1(3), z.Langtext);
                EXPECT_NEAR(zahl_lesen(f().Text2->text()), z.GP, 0.005 + 1e-9);
            }
            // Every line as the grid shows it.
            for (int z = 1; z <= n; ++z) {
                const Dokumentzeile& d = Dokument.zeile(z);
                ASSERT_TRUE(std::isfinite(d.Menge) && std::isfinite(d.EP) && std::isfinite(d.GP)) << z;
                EXPECT_LE(std::fabs(d.GP), BETRAG_HOECHSTENS) << z;
                EXPECT_EQ(zelle(z, 3), d.Artikelnummer) << z;
                EXPECT_DOUBLE_EQ(gezeigt(zelle(z, 4)), d.Menge) << z;
                EXPECT_DOUBLE_EQ(gezeigt(zelle(z, 7)), d.EP) << z;
                EXPECT_NEAR(gezeigt(zelle(z, 4)) * gezeigt(zelle(z, 7)), gezeigt(zelle(z, 8)), 0.005 + 1e-9) << z;
            }
        }
    }
}

namespace {

// An amount of a label or cell as a number ("1.234,56").
double betrag_von(const QLabel* l) { return gezeigt(l->text()); }

}  // namespace

// "Ja" to a kind change shows the document priced whole at once, the figures the question named:
// the first position made "nur einfacher Text" leaves the subtotal, the sum, the VAT, the gross
// sum and both totals at what storing gives.
TEST_F(Eingabezeile_Test, ZeilenartJaZeigtSummenUndMwStSofort) {
    dokument({montage(1), montage(2), zeile_der_art(ZA_ZWISCHENSUMME, QStringLiteral("Zwischen-Summe")),
              zeile_der_art(ZA_SUMME, QStringLiteral("Summe")), zeile_der_art(ZA_MWST, QStringLiteral("MwSt.")),
              zeile_der_art(ZA_SUMME, QStringLiteral("Summe"))});
    ASSERT_DOUBLE_EQ(Nettosumme, 174);
    klicken(1);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    f().Combo1->setCurrentIndex(ZA_TEXT);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(
        QStringLiteral("Netto vorher 174,00, nachher 116,00; Brutto vorher 200,10, nachher 133,40")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_EQ(Dokument.zeile(1).Zeilenart, ZA_TEXT);
    for (const auto& [zeile, betrag] : {std::pair{3, 116.0}, {4, 116.0}, {5, 17.4}, {6, 133.4}})
        EXPECT_DOUBLE_EQ(gezeigt(zelle(zeile, 8)), betrag) << zeile;
    EXPECT_DOUBLE_EQ(betrag_von(f().Label14), 116);
    EXPECT_DOUBLE_EQ(betrag_von(f().Label17), 133.4);
}

// The overview's "Berechnen" with a factor typed key by key prices the document whole: the net
// and gross follow the lines, and the VAT and sum lines with them.
TEST_F(Eingabezeile_Test, UebersichtMitGetipptemFaktorPreistDasDokument) {
    dokument({datendose(4), montage(3), zeile_der_art(ZA_SUMME, QStringLiteral("Summe")),
              zeile_der_art(ZA_MWST, QStringLiteral("MwSt.")), zeile_der_art(ZA_SUMME, QStringLiteral("Summe"))});
    f().menuepunkt(QStringLiteral("&Kalkulation/Kalkulations-Über&sicht"))->trigger();
    auto* uebersicht = f().findChild<QDialog*>(QStringLiteral("Form101"));
    ASSERT_NE(uebersicht, nullptr);
    auto* material = uebersicht->findChild<QLineEdit*>(QStringLiteral("label41"));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->text(), QStringLiteral("1.3000"));
    schreiben(material, QStringLiteral("2"));
    kind<QPushButton>(*uebersicht, "befehl2")->click();
    // 12,412 × 2 = 24,82; 4 × 24,82 + 3 × 58 = 273,28; VAT 40,99; gross 314,27.
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 99.28);
    EXPECT_DOUBLE_EQ(betrag_von(f().Label14), 273.28);
    EXPECT_DOUBLE_EQ(betrag_von(f().Label17), 314.27);
    EXPECT_DOUBLE_EQ(gezeigt(zelle(3, 8)), 273.28);
    EXPECT_DOUBLE_EQ(gezeigt(zelle(4, 8)), 40.99);
    EXPECT_DOUBLE_EQ(gezeigt(zelle(5, 8)), 314.27);
    uebersicht->close();
}

// The position dialog opened on a line whose unit price is not set yet shows the price of its
// costs (material 10,00 × 1,25 and 30 minutes × 1 at 80,00 an hour: 52,50); OK with nothing
// typed sets it, and the worksheet shows the line and the sums priced: 2 × 52,50 = 105,00.
TEST_F(Eingabezeile_Test, PositionsdialogOkSetztDenEinheitspreis) {
    Dokumentzeile z = position(2, 10, 1.25);
    z.Lohn = 30;
    z.Faktor_Lohn = 1;
    z.Satzindex = 1;
    z.Langtext = QStringLiteral("Leuchte");
    dokument_fuellen({z});
    Dokument.Stundensaetze[1] = 80;
    f().arbeitsblatt_auffrischen();
    ASSERT_DOUBLE_EQ(Dokument.zeile(1).EP, 0);
    klicken(1);
    QString gezeigt_summe;
    QTimer::singleShot(0, [&gezeigt_summe] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        gezeigt_summe = dialog->findChild<QLabel*>(QStringLiteral("Label32"))->text();
        kind<QPushButton>(*dialog, "befehl1")->click();
    });
    f().menuepunkt(QStringLiteral("&Kalkulation/&positionsweise Kalkulation"))->trigger();
    EXPECT_EQ(gezeigt_summe, QStringLiteral("52,50"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 52.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 105);
    EXPECT_EQ(zelle(1, 7), QStringLiteral("52,50"));
    EXPECT_EQ(zelle(1, 8), QStringLiteral("105,00"));
    EXPECT_DOUBLE_EQ(betrag_von(f().Label14), 105);
}

namespace {

// What a command gives a line and no pricing changes: its kind, both texts (a title summary's
// long text is its title's where its number names one, which the pricing takes) and the text
// choice, the article and supplier's numbers, the unit, the reserve, and on a line priced from
// its own costs (a text line or a position) the costs and factors.
Dokumentzeile folge_kennung(const Dokumentzeile& z) {
    Dokumentzeile k;
    k.Zeilenart = z.Zeilenart;
    if (z.Zeilenart != ZA_TITELZUSAMMENSTELLUNG) k.Langtext = z.Langtext;
    k.Kurztext = z.Kurztext;
    k.Textwahl = z.Textwahl;
    k.Artikelnummer = z.Artikelnummer;
    k.Lieferantenartikelnummer = z.Lieferantenartikelnummer;
    k.Mengeneinheit = z.Mengeneinheit;
    k.Zeilen_Reserve2 = z.Zeilen_Reserve2;
    if (z.Zeilenart == ZA_TEXT || position_kalkulierbar(z)) {
        k.Material = z.Material;
        k.Faktor_Material = z.Faktor_Material;
        k.Lager = z.Lager;
        k.Faktor_Lager = z.Faktor_Lager;
        k.Fremd = z.Fremd;
        k.Faktor_Fremd = z.Faktor_Fremd;
        k.Maschinen = z.Maschinen;
        k.Faktor_Maschinen = z.Faktor_Maschinen;
        k.Lohn = z.Lohn;
        k.Faktor_Lohn = z.Faktor_Lohn;
    }
    return k;
}

std::vector<Dokumentzeile> folge_kennungen(const Kalkulationsdokument& d) {
    std::vector<Dokumentzeile> k;
    for (int n = 1; n <= d.Zeilenanzahl; ++n) k.push_back(folge_kennung(d.zeile(n)));
    return k;
}

// The first index (from 0) of the one block of lines that came in (jetzt longer) or went (jetzt
// shorter), all others as they were, compared by kennung; nothing when no block explains it.
std::optional<size_t> folge_block(const std::vector<Dokumentzeile>& vorher, const std::vector<Dokumentzeile>& jetzt) {
    const bool mehr = jetzt.size() > vorher.size();
    const std::vector<Dokumentzeile>& lang = mehr ? jetzt : vorher;
    const std::vector<Dokumentzeile>& kurz = mehr ? vorher : jetzt;
    const size_t k = lang.size() - kurz.size();
    for (size_t p = 0; p <= kurz.size(); ++p) {
        bool passt = true;
        for (size_t i = 0; i < kurz.size() && passt; ++i) passt = kurz[i] == lang[i < p ? i : i + k];
        if (passt) return p;
    }
    return std::nullopt;
}

// Every figure the sheet shows: the EP and GP cells of every row and the net and gross totals.
QStringList gezeigte_zahlen(Form73& f) {
    QStringList t{f.Label14->text(), f.Label17->text()};
    const QAbstractItemModel* m = f.Gitter0->model();
    for (int z = 0; z < std::min(m->rowCount(), Dokument.Zeilenanzahl + 1); ++z)
        t << m->index(z, 7).data().toString() << m->index(z, 8).data().toString();
    return t;
}

}  // namespace

// Seeded random sequences of 3,000 actions through the window: clicks, box edits typed key by
// key, "Hinzufüg.", "Ändern", "Einfügen", "Löschen", "Leerzeile", kinds chosen in the list and
// "&No/Al" (answered Ja or Nein), sum, VAT, surcharge and title lines from the menus, the article
// pick, the position dialog with a factor typed (OK or "Abbrechen"), the overview's and the title
// dialog's factors typed and applied, "Leerzeile" over a selection, "Position
// kopieren" and "Position einfügen" with other commands between. After every action the
// document is its own fresh pricing (a copy priced by dokument_bepreisen equals it line by line),
// every amount the grid shows is that line's, the totals are the copy's net and gross, and the
// pricing that storing runs first changes no figure the sheet shows. Every line holds what its
// command gave it, against a model built from nothing: a blank line nothing, a pick the item
// handed over, a pasted line the line copied, a sum, VAT, surcharge or title line its kind and
// text; commands that change no line change none, and a deletion removes one block; the slots
// past the last line are empty and the grid shows nothing past it.
TEST_F(Eingabezeile_Test, ZufaelligeFolgenZeigenDasDokumentWieGespeichert) {
    const QStringList mengen = {"1", "2", "0.5", "3.25", "-1", ""};
    const QStringList texte = {"Kabel", "Dose", ""};
    const QStringList preise = {"", "58", "0.37"};
    const QStringList kosten = {"12.412", "0.333", "10", ""};
    const QStringList faktoren = {"1", "1.3", "2", ""};
    const int16_t arten[] = {ZA_TEXT,        ZA_POSITION, ZA_ALTERNATIV, ZA_ZWISCHENSUMME, ZA_MWST,
                             ZA_SUMME,       ZA_ZUSCHLAG, ZA_TITELKOPF,  ZA_TITELSUMME,    ZA_TITELZUSAMMENSTELLUNG,
                             ZA_DOPPELSTRICH};
    const QStringList menues = {"&Eingaben/&Hinzufügen/&Summen/&Gesamtsumme",
                                "&Eingaben/&Hinzufügen/&Summen/&Zwischensumme",
                                "&Eingaben/&Hinzufügen/&Berechnen/&Mehrwertsteuer aus Netto errechnen",
                                "&Eingaben/&Hinzufügen/&Berechnen/&Mehrwertsteuer aus Brutto errechnen",
                                "&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag",
                                "&Eingaben/&Hinzufügen/&Summen/Titel&kopf",
                                "&Eingaben/&Hinzufügen/&Summen/&Titelsumme",
                                "&Eingaben/&Hinzufügen/&Summen/Titel&zusammenstellung",
                                "&Eingaben/&Einfügen/&Titelkopf/-Anfang",
                                "&Eingaben/&Einfügen/Titelsumme/-&Ende",
                                "&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe",
                                "&Kalkulation/einheitl. &Zuschlag/&Material",
                                "&Kalkulation/neu &berechnen",
                                "&Bearbeiten/Position einfügen",
                                "&Bearbeiten/Position kopieren"};
    // The article picked hands over its short text too.
    kurztext_ = QStringLiteral("Dose RJ45");
    // The line the model builds from nothing for a pick (the kind the panel gives it apart).
    Dokumentzeile artikelzeile;
    artikelzeile.Artikelnummer = nummer_;
    artikelzeile.Mengeneinheit = QStringLiteral("Stück");
    artikelzeile.Langtext = QStringLiteral("Datendose Cat 6");
    artikelzeile.Kurztext = kurztext_ + QStringLiteral("\r\n");  // its two short-text lines, the second empty
    artikelzeile.Material = 12.412;
    artikelzeile.Faktor_Material = 1.3;
    // The line "Position kopieren" took (the window keeps it from one sequence to the next).
    std::optional<Dokumentzeile> kopiert;
    int hoechst = 0;
    int schritte = 0;
    // How often the model built a line of each kind of command: each must have been met.
    int leer = 0, mehrfach_leer = 0, gewaehlt = 0, eingefuegt = 0;
    for (const quint32 saat : {7u, 1913u, 40507u}) {
        QRandomGenerator zufall(saat);
        dokument({});
        klicken(1);
        QStringList protokoll;
        std::vector<Dokumentzeile> modell;
        const auto wahl = [&zufall](const QStringList& l) {
            return l[static_cast<qsizetype>(zufall.bounded(static_cast<quint32>(l.size())))];
        };
        for (int schritt = 0; schritt < 1000 && !HasFailure(); ++schritt, ++schritte) {
            const bool ja = zufall.bounded(2) == 0;
            meldungen_.leeren();
            meldungen_.antworten_verwerfen();
            meldungen_.antworten({ja ? ANTWORT_JA : ANTWORT_NEIN});
            antworten_ = {QStringLiteral("Rabatt"), zufall.bounded(2) ? QStringLiteral("-5") : QStringLiteral("1,5")};
            const int n = Dokument.Zeilenanzahl;
            const int zeile = static_cast<int>(zufall.bounded(1, n + 2));
            const int wurf = static_cast<int>(zufall.bounded(100));
            QString name;
            if (n > 24 && wurf < 30) {
                // A long document loses a line: the sheet stays small, each step quick.
                name = QStringLiteral("Klick %1, Löschen").arg(zeile);
                klicken(zeile);
                knopf("command4");
            } else if (wurf < 12) {
                name = QStringLiteral("Klick %1").arg(zeile);
                klicken(zeile);
            } else if (wurf < 36) {
                const int feld = std::array<int, 7>{2, 3, 4, 5, 6, 9, 14}[zufall.bounded(7)];
                const QString wert = wahl(feld == 2                ? mengen
                                          : feld == 3              ? texte
                                          : feld == 4              ? preise
                                          : feld == 5 || feld == 9 ? kosten
                                                                   : faktoren);
                name = QStringLiteral("Feld %1 = \"%2\"").arg(feld).arg(wert);
                schreiben(feld == 3 ? textbox() : static_cast<QWidget*>(box(feld)), wert);
            } else if (wurf < 58) {
                const char* knoepfe[] = {"command2", "command2", "command3", "command3",
                                         "command7", "command4", "Command9"};
                const char* k = knoepfe[zufall.bounded(7)];
                name = QString::fromLatin1(k);
                // "Leerzeile" now and then over a selection of rows.
                if (name == QStringLiteral("Command9") && n >= 2 && zufall.bounded(2) == 0) {
                    const int von = static_cast<int>(zufall.bounded(1, n + 1));
                    const int bis = std::min(n + 1, von + static_cast<int>(zufall.bounded(1, 4)));
                    f().zeilen_waehlen(von, bis, von);
                }
                knopf(k);
            } else if (wurf < 68) {
                const int16_t art = arten[zufall.bounded(static_cast<quint32>(std::size(arten)))];
                name = QStringLiteral("Klick %1, Zeilenart %2").arg(zeile).arg(art);
                klicken(zeile);
                f().Combo1->setCurrentIndex(art);
            } else if (wurf < 71) {
                name = QStringLiteral("Klick %1, No/Al").arg(zeile);
                klicken(zeile);
                knopf("Command10");
            } else if (wurf < 83) {
                const QString pfad = wahl(menues);
                name = pfad;
                // The uniform factor's input box is answered with a factor.
                if (pfad.contains(QStringLiteral("einheitl.")))
                    antworten_ = {zufall.bounded(2) ? QStringLiteral("1,2") : QStringLiteral("0,8")};
                // A line is copied (or, half the times before pasting, the line copied earlier
                // stays): what the copy takes is the line at the current row, where it is one.
                const bool kopieren = pfad.endsWith(QStringLiteral("Position kopieren")) ||
                                      (pfad.endsWith(QStringLiteral("Position einfügen")) && zufall.bounded(2) == 0);
                if (kopieren) {
                    if (Aktuelle_Zeile >= 1 && Aktuelle_Zeile <= Dokument.Zeilenanzahl)
                        kopiert = folge_kennung(Dokument.zeile(Aktuelle_Zeile));
                    f().menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger();
                }
                if (!pfad.endsWith(QStringLiteral("Position kopieren"))) f().menuepunkt(pfad)->trigger();
            } else if (wurf < 85) {
                name = QStringLiteral("Artikel");
                f().findChild<QPushButton*>(QStringLiteral("Befehl_Einfügen_Itemora"))->click();
            } else if (wurf < 89) {
                // The position dialog of a line, a factor typed, OK or "Abbrechen".
                const QString faktor = wahl(faktoren);
                name = QStringLiteral("Klick %1, Position kalkulieren %2 (%3)")
                           .arg(zeile)
                           .arg(faktor, ja ? "OK" : "Abbrechen");
                klicken(zeile);
                QTimer::singleShot(0, [faktor, ja] {
                    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!dialog) return;
                    if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text17")); box && box->isVisible())
                        schreiben(box, faktor);
                    kind<QPushButton>(*dialog, ja ? "befehl1" : "befehl2")->click();
                });
                f().menuepunkt(QStringLiteral("&Kalkulation/&positionsweise Kalkulation"))->trigger();
                // A line not chosen opens no dialog: the timer finds none.
                QApplication::processEvents();
            } else if (wurf < 95) {
                const int reihe = static_cast<int>(zufall.bounded(5));
                const QString faktor = wahl(faktoren);
                name = QStringLiteral("Übersicht %1 = \"%2\"").arg(reihe).arg(faktor);
                f().menuepunkt(QStringLiteral("&Kalkulation/Kalkulations-Über&sicht"))->trigger();
                auto* uebersicht = f().findChild<QDialog*>(QStringLiteral("Form101"));
                ASSERT_NE(uebersicht, nullptr);
                const char* boxen[] = {"label41", "label42", "label76", "label77", "label78"};
                schreiben(uebersicht->findChild<QLineEdit*>(QString::fromLatin1(boxen[reihe])), faktor);
                kind<QPushButton>(*uebersicht, "befehl2")->click();
                kind<QPushButton>(*uebersicht, "Befehl1")->click();
            } else {
                const QString faktor = wahl(faktoren);
                name = QStringLiteral("Titelkalkulation \"%1\"").arg(faktor);
                f().menuepunkt(QStringLiteral("&Kalkulation/&Titelkalkulation"))->trigger();
                auto* titel = f().findChild<QDialog*>(QStringLiteral("Form109"));
                ASSERT_NE(titel, nullptr);
                auto* gitter = titel->findChild<QTableView*>(QStringLiteral("gitter(0)"));
                if (gitter->model()->rowCount() > 1) {
                    tabellenzeile_klicken(gitter, 1, 1);
                    schreiben(titel->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(1 + zufall.bounded(5))),
                              faktor);
                    kind<QPushButton>(*titel, "befehl3")->click();
                }
                titel->close();
            }
            protokoll << name + (meldungen_.meldungen().isEmpty() ? QString() : ja ? " (Ja)" : " (Nein)");
            SCOPED_TRACE(
                QStringLiteral("Saat %1, Schritt %2: %3")
                    .arg(saat)
                    .arg(schritt)
                    .arg(protokoll.mid(std::max<qsizetype>(0, protokoll.size() - 10)).join(QStringLiteral(" | ")))
                    .toStdString());

            // The document is its own fresh pricing, and the sheet shows it.
            Kalkulationsdokument kopie{
                Dokument.Kopf,          {Dokument.Zeilen.begin(), Dokument.Zeilen.begin() + Dokument.Zeilenanzahl + 1},
                Dokument.Zeilenanzahl,  Dokument.Dokumentart_Index,
                Dokument.Stundensaetze, {}};
            const Dokumentsummen summen = dokument_bepreisen(kopie);
            for (int z = 1; z <= Dokument.Zeilenanzahl; ++z) {
                const Dokumentzeile& d = Dokument.zeile(z);
                ASSERT_EQ(d, kopie.zeile(z)) << z;
                const QString ep = zelle(z, 7), gp = zelle(z, 8);
                if (d.Zeilenart == ZA_POSITION || d.Zeilenart == ZA_ALTERNATIV)
                    EXPECT_NEAR(gezeigt(ep), d.EP, 0.005) << z;
                if (gesamtpreis_gezeigt(d.Zeilenart)) EXPECT_NEAR(gezeigt(gp), d.GP, 0.005) << z;
            }
            EXPECT_NEAR(betrag_von(f().Label14), summen.netto, 0.005);
            EXPECT_NEAR(betrag_von(f().Label17), summen.brutto, 0.005);
            // Storing prices first: that changes no figure.
            const QStringList vorher = gezeigte_zahlen(f());
            dokument_berechnen();
            EXPECT_EQ(gezeigte_zahlen(f()), vorher);

            // Every line is what its command gave it.
            const std::vector<Dokumentzeile> jetzt = folge_kennungen(Dokument);
            static const QRegularExpression nur_klick(QStringLiteral("^Klick \\d+$"));
            const bool aendert_keine_zeile = name.startsWith(QStringLiteral("Feld")) ||
                                             nur_klick.match(name).hasMatch() ||
                                             name == QStringLiteral("&Kalkulation/neu &berechnen") ||
                                             name == QStringLiteral("&Bearbeiten/Position kopieren");
            const bool einfuegend = name == QStringLiteral("Command9") || name == QStringLiteral("Artikel") ||
                                    name == QStringLiteral("&Bearbeiten/Position einfügen");
            if (jetzt.size() == modell.size()) {
                if (aendert_keine_zeile || einfuegend) EXPECT_TRUE(jetzt == modell);
            } else if (jetzt.size() > modell.size()) {
                const std::optional<size_t> p = folge_block(modell, jetzt);
                ASSERT_TRUE(p.has_value()) << "keine Einfügung erklärt die Zeilen";
                const size_t k = jetzt.size() - modell.size();
                for (size_t i = *p; i < *p + k; ++i) {
                    SCOPED_TRACE(i + 1);
                    const Dokumentzeile& neu = jetzt[i];
                    Dokumentzeile erwartet;  // from nothing
                    if (name == QStringLiteral("Artikel")) {
                        EXPECT_EQ(k, 1u);
                        ++gewaehlt;
                        erwartet = artikelzeile;
                        if (neu.Zeilenart == ZA_ALTERNATIV) erwartet.Zeilenart = ZA_ALTERNATIV;
                    } else if (name == QStringLiteral("&Bearbeiten/Position einfügen")) {
                        ASSERT_TRUE(kopiert.has_value());
                        ++eingefuegt;
                        erwartet = *kopiert;
                    } else if (name.startsWith(QStringLiteral("&Eingaben/"))) {
                        erwartet.Zeilenart = neu.Zeilenart;
                        erwartet.Langtext = neu.Langtext;
                        EXPECT_NE(neu.Zeilenart, ZA_POSITION);
                    } else if (name == QStringLiteral("command2") || name == QStringLiteral("command7")) {
                        erwartet = neu;  // typed: the panel's line, checked above
                    } else {
                        EXPECT_EQ(name, QStringLiteral("Command9"));
                        ++leer;
                        if (k > 1) ++mehrfach_leer;
                    }
                    EXPECT_EQ(folge_kennung(erwartet), neu);
                }
            } else {
                EXPECT_TRUE(name.contains(QStringLiteral("command4")) || name.contains(QStringLiteral("Löschen")));
                EXPECT_TRUE(folge_block(modell, jetzt).has_value()) << "keine Löschung erklärt die Zeilen";
            }
            modell = jetzt;
            // Nothing past the last line: its slots are empty, the grid shows only the empty row.
            const int zeilen = Dokument.Zeilenanzahl;
            hoechst = std::max(hoechst, zeilen);
            for (int z = zeilen + 1; z <= hoechst + 1; ++z) EXPECT_EQ(Dokument.zeile(z), Dokumentzeile{}) << z;
            EXPECT_EQ(Dokument.zeile(0), Dokumentzeile{});
            ASSERT_EQ(f().Gitter0->model()->rowCount(), zeilen + 1);
            for (int s = 0; s < f().Gitter0->model()->columnCount(); ++s)
                EXPECT_TRUE(zelle(zeilen + 1, s).isEmpty()) << s;
        }
    }
    EXPECT_GE(schritte, 3000);
    EXPECT_GT(leer, 0);
    EXPECT_GT(mehrfach_leer, 0);
    EXPECT_GT(gewaehlt, 0);
    EXPECT_GT(eingefuegt, 0);
}

// Asking whether a position may become a title summary prices a copy: "Nein" leaves the
// program's title list as it was, and the document with it.
TEST_F(Eingabezeile_Test, TitelzusammenstellungGefragtUndNeinAendertKeineTitelliste) {
    dokument({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), montage(1),
              zeile_der_art(ZA_TITELSUMME, QStringLiteral("Titelsumme")),
              zeile_der_art(ZA_TITELKOPF, QStringLiteral("Elektro")), montage(2)});
    titelliste_aufbauen(Dokument, 1);
    ASSERT_EQ(Titelanzahl, 1);
    const Titelsumme erster = Titelliste[1];
    const Kalkulationsdokument vorher = Dokument;
    klicken(5);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    f().Combo1->setCurrentIndex(ZA_TITELZUSAMMENSTELLUNG);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Zeilenart"));
    EXPECT_EQ(Titelanzahl, 1);
    EXPECT_EQ(Titelliste[1].Titeltext, erster.Titeltext);
    EXPECT_DOUBLE_EQ(Titelliste[1].GP, erster.GP);
    EXPECT_TRUE(Titelliste[2].Titeltext.isEmpty());
    EXPECT_TRUE(zeilen_gleich(Dokument, vorher));
}

// A VAT, sum or subtotal line added through the panel after a discount line carries its own
// words, never the discount's that the panel showed: chosen right after "Hinzufüg." of the
// discount, after the empty row is clicked, and one after the other (the VAT, then the sum).
// Words typed for the line are its own.
TEST_F(Eingabezeile_Test, SummenzeilenNachEinemNachlassTragenIhrenEigenenText) {
    const QString nachlass = QStringLiteral("Nachlass 2 % auf Heizkörper");
    struct Neu {
        int16_t art;
        const char* getippt;  // typed into the text box after the kind is chosen (nullptr: nothing)
        const char* text;     // the added line's text
    };
    struct Fall {
        const char* name;
        bool leerzeile;  // the empty row after the document clicked before each kind is chosen
        std::vector<Neu> zeilen;
    };
    const Fall faelle[] = {
        {"MwSt., dann Summe", false, {{ZA_MWST, nullptr, "Mehrwertsteuer"}, {ZA_SUMME, nullptr, "Summe"}}},
        {"Summe, MwSt., Summe nach Klick auf die leere Zeile",
         true,
         {{ZA_SUMME, nullptr, "Summe"}, {ZA_MWST, nullptr, "Mehrwertsteuer"}, {ZA_SUMME, nullptr, "Summe"}}},
        {"Zwischen-Summe", false, {{ZA_ZWISCHENSUMME, nullptr, "Zwischen-Summe"}}},
        {"MwSt. mit getipptem Text", false, {{ZA_MWST, "MwSt. 19 %", "MwSt. 19 %"}, {ZA_SUMME, nullptr, "Summe"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dokument({});
        meldungen_.leeren();
        meldungen_.antworten_verwerfen();
        neue_zeile(QStringLiteral("Heizkörper Typ 22 600x1000"), QStringLiteral("2"), QStringLiteral("240"));
        meldungen_.antworten({ANTWORT_JA});
        knopf("command2");
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        // The discount as a new user types it: its kind, its words, the percentage asked.
        klicken(Dokument.Zeilenanzahl + 1);
        f().Combo1->setCurrentIndex(ZA_ZUSCHLAG);
        schreiben(textbox(), nachlass);
        antworten_ = {QStringLiteral("-2")};
        knopf("command2");
        ASSERT_EQ(Dokument.Zeilenanzahl, 2);
        ASSERT_EQ(Dokument.zeile(2).Zeilenart, ZA_ZUSCHLAG);
        ASSERT_EQ(Dokument.zeile(2).Langtext, nachlass);
        for (const Neu& neu : fall.zeilen) {
            if (fall.leerzeile) klicken(Dokument.Zeilenanzahl + 1);
            f().Combo1->setCurrentIndex(neu.art);
            if (neu.getippt) schreiben(textbox(), QString::fromUtf8(neu.getippt));
            const int vorher = Dokument.Zeilenanzahl;
            knopf("command2");
            ASSERT_EQ(Dokument.Zeilenanzahl, vorher + 1) << Zeilenartnamen[size_t(neu.art)].toStdString();
            const Dokumentzeile& z = Dokument.zeile(Dokument.Zeilenanzahl);
            EXPECT_EQ(z.Zeilenart, neu.art);
            EXPECT_EQ(z.Langtext.toStdString(), neu.text) << Zeilenartnamen[size_t(neu.art)].toStdString();
            EXPECT_EQ(zelle(Dokument.Zeilenanzahl, 6).toStdString(), neu.text);
        }
        // The discount keeps its words.
        EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_ZUSCHLAG);
        EXPECT_EQ(Dokument.zeile(2).Langtext, nachlass);
    }
}
