// The booking window driven by its controls' names: single bookings with their VAT line,
// split bookings, the open item of a debtor booking, the keys and the previews; after
// each booking the bytes of the books.
#include "accounts/kontenports.h"
#include "books/buecherports.h"
#include "booking/windows/Form2.h"
#include "foundation/hostmodul.h"

#include "accounts/nachbardienste.h"
#include "books/dauerbuchungen.h"
#include "books/nebendateien.h"
#include "books/offeneposten.h"
#include "books/rechnungsimport.h"
#include "books/termine.h"
#include "foundation/windows/gitter.h"
#include "buchungstest.h"
#include "zahlboxtabelle.h"
#include "knopfplaetze.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/nummernkreise.h"
#include "foundation/zugriffscodes.h"
#include "platform/inidatei.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"
#include "books/buecherdateien.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTimer>

#include <memory>

class Buchungsfenster : public BuchungsTest {
protected:
    void SetUp() override {
        BuchungsTest::SetUp();
        Steuer = -1;
        Buchen_Beleg = Buchen_Datum = Buchen_Soll = Buchen_Haben = Buchen_Text = 0;
    }
    void TearDown() override {
        fenster_.reset();
        Steuer = 0;
        Kontenports.adresse_lesen = nullptr;
        Vorbuchungen_Letzter = 0;
        BuchungsTest::TearDown();
    }
    buchen::Form2& oeffnen() {
        fenster_ = std::make_unique<buchen::Form2>();
        fenster_->show();
        QApplication::setActiveWindow(fenster_.get());
        return *fenster_;
    }
    template <typename T = QWidget>
    T* feld(const char* name) const {
        T* w = fenster_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void text(const char* name, const char* wert) {
        if (auto* k = fenster_->findChild<QComboBox*>(QLatin1String(name)))
            k->setEditText(QString::fromUtf8(wert));
        else
            feld<QLineEdit>(name)->setText(QString::fromUtf8(wert));
    }
    void taste(int code, QWidget* ziel = nullptr) {
        QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(ziel ? ziel : fenster_.get(), &druck);
        QKeyEvent los(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(ziel ? ziel : fenster_.get(), &los);
    }
    QString zelle(int gitter, int zeile, int spalte) const {
        auto* g = fenster_->findChild<grundlage::Gitter*>(QStringLiteral("gitter(%1)").arg(gitter));
        return g && g->item(zeile, spalte) ? g->item(zeile, spalte)->text() : QStringLiteral("<none>");
    }
    QStringList zeile(int gitter, int z) const {
        QStringList l;
        for (int s = 0; s < (gitter == 0 ? 6 : 7); ++s) l << zelle(gitter, z, s);
        return l;
    }
    // 100 booked to the cash account 1000 from 1200 on 01.03, before the window opens.
    static void kasse_mit_hundert() {
        Einzelbuchungsdaten d;
        d.Datum = QStringLiteral("01.03");
        d.Soll = QStringLiteral("1000");
        d.Haben = QStringLiteral("1200");
        d.Betrag = 100;
        ASSERT_EQ(einzelbuchung_buchen(d, nullptr), Buchungsausgang::Gebucht);
    }
    void einzelbuchung_eingeben(const char* soll, const char* haben, const char* betrag, int schluessel) {
        text("Text1", "RE-17");
        text("Text2", "15.03");
        text("Kombo3", soll);
        text("Kombo4", haben);
        text("Text5", betrag);
        text("Text6", "Ware");
        text("Text7", "Zeile 2");
        feld<QListWidget>("List5")->setCurrentRow(schluessel);
    }
    // A debtor booking whose open item asks for a reminder on 15.04.2024: the item's panel
    // open with Meier of the address book and the reminder's date typed, then its "Termin".
    void posten_mit_termin_eingeben() {
        Kontentabelle[1][4].Adressschluessel = text_fest(QStringLiteral("K1"), 40);
        Kontenports.adresse_lesen = [](const QString& schluessel, AdresseSatz& a) {
            if (schluessel != QLatin1String("K1")) return false;
            a.NACHNAME = QStringLiteral("Meier");
            a.VORNAME = QStringLiteral("Anna");
            a.ort1 = QStringLiteral("Kiel");
            return true;
        };
        oeffnen();
        einzelbuchung_eingeben("1400", "8000", "119", 8);
        ASSERT_TRUE(feld("SSPanel1")->isVisible());
        EXPECT_EQ(fenster_->op_art(), 1);
        EXPECT_EQ(feld<QLabel>("Bezeichnung21")->text(), QStringLiteral("Schuldner"));
        EXPECT_EQ(feld<QLineEdit>("Text9")->text(), QStringLiteral("Meier"));
        EXPECT_EQ(feld<QLineEdit>("Text10")->text(), QStringLiteral("Anna"));
        EXPECT_EQ(feld<QLineEdit>("Text11")->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        text("Text11", "15.04.2024");
        text("Text15", "RE-17/OP");
        feld<QPushButton>("Befehl8")->click();
        ASSERT_EQ(Terminliste.Anzahl, 1);
        EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("15.04.2024"));
        EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("Meier Anna"));
        EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile2), QStringLiteral("Forderung:RE-17"));
        EXPECT_EQ(Terminliste.Termin[1].Art, 2);
    }
    std::unique_ptr<buchen::Form2> fenster_;
};

TEST_F(Buchungsfenster, OeffnetMitAllenFeldernImEinzelmodus) {
    buchen::Form2& f = oeffnen();
    for (const char* name :
         {"Menue_Leiste",  "befehl4",       "befehl3",       "befehl5",       "befehl10",      "befehl1",
          "befehl2",       "befehl6",       "Command3D1",    "Command3D3",    "Command3D2",    "SSPanel2",
          "SSPanel3",      "SSPanel4",      "Pic_Kenn(0)",   "Pic_Kenn(1)",   "Pic_Kenn(2)",   "Kombo1",
          "Option3D1(0)",  "Option3D1(1)",  "option1(0)",    "option1(1)",    "option1(2)",    "Picture1",
          "Text1",         "Text2",         "Kombo3",        "Kombo4",        "Text5",         "List5",
          "Text3",         "Label27",       "Text6",         "Text7",         "Text8",         "Command2",
          "Command4",      "Command6",      "Command9",      "Label28",       "Bezeichnung10", "Bezeichnung11",
          "Bezeichnung15", "Bezeichnung16", "Bezeichnung17", "Bezeichnung18", "Label1",        "Picture6",
          "Text4",         "Text12",        "Combo_S(0)",    "Combo_S(3)",    "Betrag_S(0)",   "Betrag_S(3)",
          "Combo_H(0)",    "Combo_H(3)",    "Betrag_H(0)",   "Betrag_H(3)",   "Text_3(0)",     "Text_3(3)",
          "Text13",        "Text14",        "Bezeichnung25", "Command3",      "Command5",      "Command8",
          "SSPanel1",      "Bezeichnung21", "Text9",         "Text10",        "Text11",        "Bezeichnung22",
          "Text15",        "Label2",        "Befehl8",       "Befehl7",       "Befehl9",       "Command1",
          "Command7",      "gitter(0)",     "Bez20",         "gitter(1)",     "CMDialog1"})
        EXPECT_NE(f.findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Buchen 2024"));
    EXPECT_TRUE(feld("befehl5")->isVisible());
    EXPECT_FALSE(feld("befehl10")->isVisible());
    EXPECT_FALSE(feld("Picture6")->isVisible());
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
    EXPECT_FALSE(feld("Label1")->isVisible());
    EXPECT_TRUE(feld("Pic_Kenn(0)")->isVisible());
    EXPECT_FALSE(feld("Pic_Kenn(1)")->isVisible());
    EXPECT_TRUE(feld("List5")->isVisible());  // VAT automatic from the setting
    EXPECT_TRUE(feld<QRadioButton>("Option3D1(1)")->isChecked());
    EXPECT_TRUE(feld<QRadioButton>("option1(0)")->isChecked());
    auto* l = feld<QListWidget>("List5");
    ASSERT_EQ(l->count(), 13);
    EXPECT_EQ(l->item(0)->text(), QStringLiteral("0-ohne"));
    EXPECT_EQ(l->item(8)->text(), QStringLiteral("8-Umsatzsteuer 19"));
    auto* k = feld<QComboBox>("Kombo3");
    QStringList konten;
    for (int i = 0; i < k->count(); ++i) konten << trimmen(k->itemText(i));
    EXPECT_EQ(konten, (QStringList{"1000", "1200", "1400", "1570", "1600", "1770", "4000", "4210", "8000"}));
    EXPECT_EQ(feld<QComboBox>("Kombo1")->count(), 1);
}

// Each kind of VAT line the examples give, booked through the window with F2.
TEST_F(Buchungsfenster, EinzelbuchungMitSteuerzeile) {
    const struct {
        const char *soll, *haben, *betrag;
        int schluessel;
        const char *ust_soll, *ust_haben, *ust;
    } faelle[] = {
        {"4000", "1000", "115", 1, "1570", "4000", "15.00"},  // debit account with the flag
        {"4000", "1000", "100", 1, "1570", "4000", "13.04"},
        {"1200", "8000", "107,00", 2, "8000", "1770", "7.00"},  // credit account with the flag
        {"1200", "8000", "119", 8, "8000", "1770", "19.00"},    // key 8
        {"4000", "8000", "100", 1, nullptr, nullptr, nullptr},  // both with the flag
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.soll << " " << c.haben << " " << c.betrag);
        fenster_.reset();
        TearDown();
        SetUp();
        oeffnen();
        einzelbuchung_eingeben(c.soll, c.haben, c.betrag, c.schluessel);
        fenster_->buchung_vorschau_zeigen();
        const double betrag = zahl_lesen(QString::fromLatin1(c.betrag).replace(u',', u'.'));
        const QString b = QString::number(betrag, 'f', 2);
        EXPECT_EQ(zeile(1, 0), (QStringList{"RE-17", "15.03", c.soll, b, c.haben, b, "Ware"}));
        if (c.ust)
            EXPECT_EQ(zeile(1, 1), (QStringList{"RE-17", "15.03", c.ust_soll, c.ust, c.ust_haben, c.ust, "USt:Ware"}));
        else
            EXPECT_EQ(zeile(1, 1), (QStringList{"", "", "", "", "", "", ""}));
        taste(Qt::Key_F2);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        std::vector<Erwartet> e{{"RE-17", "15.03", c.soll, c.haben, betrag, "Ware", "Zeile 2"}};
        if (c.ust)
            e.push_back({"RE-17", "15.03", c.ust_soll, c.ust_haben, zahl_lesen(QString::fromLatin1(c.ust)), "USt:Ware",
                         "Zeile 2"});
        buecher_pruefen(e);
        // The last booking in the grid, the fields and the preview cleared, the date noted.
        EXPECT_EQ(zelle(0, 4, 5).trimmed(), QString::fromLatin1(c.ust ? "USt:Ware" : "Ware"));
        EXPECT_EQ(zelle(0, 4, 2).trimmed(), QString::fromLatin1(c.ust ? c.ust_soll : c.soll));
        EXPECT_TRUE(feld<QLineEdit>("Text5")->text().isEmpty());
        EXPECT_TRUE(feld<QComboBox>("Kombo3")->currentText().isEmpty());
        EXPECT_EQ(zeile(1, 0), (QStringList{"", "", "", "", "", "", ""}));
        EXPECT_EQ(fenster_->focusWidget(), feld("Text1"));
        EXPECT_EQ(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Letzte_Buchung"), {}, mandantendatei_pfad()),
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
}

TEST_F(Buchungsfenster, EinzelbuchungMitFehlernBuchtNichtsUndBehaeltDieFelder) {
    oeffnen();
    einzelbuchung_eingeben("4000", "4711", "115", 1);
    taste(Qt::Key_F2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Dieses Konto gibt es nicht !"));
    text("Kombo4", "1000");
    text("Text5", "");
    meldungen_.leeren();
    taste(Qt::Key_F2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte positiven Betrag eingeben (123.45) ..."));
    // A text that is no number is refused in words beside the box, kept as typed.
    text("Text5", "1.234.56");
    meldungen_.leeren();
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld<QLineEdit>("Text5")->text(), QStringLiteral("1.234.56"));
    auto* hinweis = fenster_->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(feld<QLineEdit>("Text6")->text(), QStringLiteral("Ware"));
    nichts_gebucht();
}

TEST_F(Buchungsfenster, UnbekanntesSollKontoVerbirgtDenBuchenKnopf) {
    oeffnen();
    einzelbuchung_eingeben("4711", "1000", "115", 1);
    EXPECT_FALSE(feld("befehl5")->isVisible());
    EXPECT_EQ(feld<QLabel>("Bezeichnung10")->text(), QStringLiteral("?"));
    // The window says why it does not book.
    EXPECT_TRUE(feld("buchen_hinweis")->isVisible());
    EXPECT_EQ(feld<QLabel>("buchen_hinweis")->text(), QStringLiteral("Das Soll-Konto \"4711\" gibt es nicht !"));
    taste(Qt::Key_F2);  // F2 books only through a visible button
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    nichts_gebucht();
    text("Kombo3", "WE");
    text("Kombo4", "4712");
    fenster_->buchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("buchen_hinweis")->text(), QStringLiteral("Das Haben-Konto \"4712\" gibt es nicht !"));
    text("Kombo4", "1000");
    fenster_->buchung_vorschau_zeigen();
    EXPECT_FALSE(feld("buchen_hinweis")->isVisible());
    EXPECT_TRUE(feld("befehl5")->isVisible());
    EXPECT_EQ(trimmen(feld<QLabel>("Bezeichnung10")->text()), QStringLiteral("Konto 4000"));
}

TEST_F(Buchungsfenster, BuchtMitDerArtSeinerEigenenAuswahl) {
    oeffnen();
    IST_B_ART = 1;  // another window changed the program-wide kind
    einzelbuchung_eingeben("4210", "1200", "50", 0);
    taste(Qt::Key_F2);
    buecher_pruefen({{"RE-17", "15.03", "4210", "1200", 50, "Ware", "Zeile 2"}});
    feld<QRadioButton>("option1(2)")->click();
    EXPECT_EQ(IST_B_ART, 2);
    einzelbuchung_eingeben("4210", "1200", "10", 0);
    taste(Qt::Key_F2);
    EXPECT_EQ(satz_bytes(QStringLiteral("F4210.KON"), KONTENBLATTSATZ_LAENGE, 3).left(5), QByteArray("00010"));
}

TEST_F(Buchungsfenster, Splittbuchung) {
    oeffnen();
    text("Text1", "SP-1");
    text("Text2", "20.04");
    feld<QPushButton>("Command9")->click();
    EXPECT_TRUE(fenster_->splittmodus());
    EXPECT_FALSE(feld("Picture1")->isVisible());
    EXPECT_TRUE(feld("Picture6")->isVisible());
    EXPECT_EQ(feld<QLineEdit>("Text4")->text(), QStringLiteral("SP-1"));  // carried over
    EXPECT_EQ(feld<QComboBox>("Combo_S(2)")->count(), 9);
    text("Combo_S(0)", "4000");
    text("Betrag_S(0)", "100");
    text("Combo_H(0)", "1200");
    text("Betrag_H(0)", "150");
    text("Text_3(0)", "Zeile 0");
    text("Combo_S(1)", "MIE");
    text("Betrag_S(1)", "50,00");
    text("Text13", "Aufteilung");
    text("Text14", "April");
    fenster_->splittbuchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("Bezeichnung25")->text(), QStringLiteral("Soll = 150.00 / Haben = 150.00"));
    EXPECT_EQ(zeile(1, 0), (QStringList{"SP-1", "20.04", "4000", "100.00", "1200", "150.00", "Zeile 0"}));
    EXPECT_EQ(zeile(1, 1), (QStringList{"", "", "MIE", "50.00", "", "", ""}));
    ASSERT_TRUE(feld("befehl10")->isVisible());
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    buecher_pruefen(beispielsplitt("SP-1", "20.04", "Zeile 0", ""));
    EXPECT_TRUE(feld<QLineEdit>("Betrag_S(0)")->text().isEmpty());
    EXPECT_TRUE(feld<QLabel>("Bezeichnung25")->text().isEmpty());
    EXPECT_EQ(fenster_->focusWidget(), feld("Text4"));
    // Back to single mode and again: each split list still holds every account once.
    feld<QPushButton>("Command8")->click();
    EXPECT_FALSE(feld("befehl5")->isVisible());  // the preview finds no debit account
    EXPECT_FALSE(feld("befehl10")->isVisible());
    feld<QPushButton>("Command9")->click();
    EXPECT_EQ(feld<QComboBox>("Combo_H(3)")->count(), 9);
}

// "Buchen" of the single and of the split booking each keep their place when the mode
// changes: no other button of the bar moves.
TEST_F(Buchungsfenster, DieKnoepfeBleibenBeimWechselDerBuchungsartStehen) {
    oeffnen();
    einzelbuchung_eingeben("4210", "1200", "10", 0);
    fenster_->buchung_vorschau_zeigen();
    ASSERT_TRUE(feld("befehl5")->isVisible());
    const QStringList wechseln = {QStringLiteral("befehl5"), QStringLiteral("befehl10")};
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        *fenster_, [&] { feld<QPushButton>("Command9")->click(); }, wechseln));
    // One "Buchen" stands where the other stood.
    const QMap<QString, QRect> splitt = knopfplaetze(*fenster_);
    EXPECT_TRUE(knoepfe_bleiben_stehen(*fenster_, [&] { feld<QPushButton>("Command8")->click(); }, {}));
    fenster_->buchung_vorschau_zeigen();
    EXPECT_EQ(knopfplaetze(*fenster_).value(QStringLiteral("befehl5")), splitt.value(QStringLiteral("befehl10")));
}

// An amount from 10^12 up to the box's bound is shown in the preview as typed, never a cent low,
// and posted so.
TEST_F(Buchungsfenster, GrosserBetragInDerVorschauAufDenCent) {
    oeffnen();
    einzelbuchung_eingeben("4000", "1200", "", 0);
    for (const char* betrag : {"8877818088808.85", "9999999999999.99", "9999999999001.11"}) {
        SCOPED_TRACE(betrag);
        feld<QLineEdit>("Text5")->clear();
        zeichen_tippen(feld<QLineEdit>("Text5"), QString::fromLatin1(betrag));
        fenster_->buchung_vorschau_zeigen();
        EXPECT_EQ(zelle(1, 0, 3), QString::fromLatin1(betrag));
        EXPECT_EQ(zelle(1, 0, 5), QString::fromLatin1(betrag));
    }
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), JOURNALSATZ_LAENGE);
    EXPECT_EQ(festkomma_text(JournalSatz::aus_satz(Satz(journal)).Betrag, 2), QStringLiteral("9999999999001.11"));
}

// A split balanced to the cent shows its "Buchen" from 10^13 on and is posted: two debit lines
// against two credit lines whose sides agree in whole cents, though their double sums differ in
// the 15th digit; one cent off it stays hidden.
TEST_F(Buchungsfenster, GrosseSplittbuchungAufDenCentGleich) {
    oeffnen();
    feld<QPushButton>("Command9")->click();
    text("Text4", "SP-2");
    text("Text12", "20.04");
    const struct {
        const char *konto, *box, *betrag;
    } zeilen[] = {{"Combo_S(0)", "Betrag_S(0)", "8877818088808.85"},
                  {"Combo_S(1)", "Betrag_S(1)", "6788498663729.50"},
                  {"Combo_H(0)", "Betrag_H(0)", "7209003680632.24"},
                  {"Combo_H(1)", "Betrag_H(1)", "8457313071906.11"}};
    const char* konten[] = {"4000", "4210", "1200", "8000"};
    for (size_t i = 0; i < 4; ++i) {
        text(zeilen[i].konto, konten[i]);
        zeichen_tippen(feld<QLineEdit>(zeilen[i].box), QString::fromLatin1(zeilen[i].betrag));
    }
    fenster_->splittbuchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("Bezeichnung25")->text(),
              QStringLiteral("Soll = 15666316752538.35 / Haben = 15666316752538.35"));
    ASSERT_TRUE(feld("befehl10")->isVisible());
    // One cent more on a credit line: the sides differ and the button hides.
    taste(Qt::Key_Backspace, feld<QLineEdit>("Betrag_H(1)"));
    zeichen_tippen(feld<QLineEdit>("Betrag_H(1)"), QStringLiteral("2"));
    fenster_->splittbuchung_vorschau_zeigen();
    EXPECT_FALSE(feld("befehl10")->isVisible());
    taste(Qt::Key_Backspace, feld<QLineEdit>("Betrag_H(1)"));
    zeichen_tippen(feld<QLineEdit>("Betrag_H(1)"), QStringLiteral("1"));
    fenster_->splittbuchung_vorschau_zeigen();
    ASSERT_TRUE(feld("befehl10")->isVisible());
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 4 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(festkomma_text(SaldoSatz::aus_satz(Satz(saldo(8, 0))).SummeHaben, 2), QStringLiteral("8457313071906.11"));
}

// A split line of more than cents is refused in words beside its box, never rounded to a sum
// that balances: the preview shows no figure of it and no sums, F2 books nothing, the fields
// stay as typed. Sums that differ are refused with the message.
TEST_F(Buchungsfenster, AbgewieseneSplittbuchung) {
    oeffnen();
    feld<QPushButton>("Command9")->click();
    text("Text12", "20.04");
    text("Combo_S(0)", "4000");
    text("Betrag_S(0)", "10.004");
    text("Combo_H(0)", "1200");
    text("Betrag_H(0)", "10.00");
    fenster_->splittbuchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("Bezeichnung25")->text(), QString());
    EXPECT_EQ(zeile(1, 0).value(3), QString());
    EXPECT_EQ(zeile(1, 0).value(5), QStringLiteral("10.00"));
    ASSERT_TRUE(feld("befehl10")->isVisible());
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    auto* hinweis = fenster_->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Der Betrag hat höchstens 2 Nachkommastellen ..."));
    EXPECT_EQ(feld<QLineEdit>("Betrag_S(0)")->text(), QStringLiteral("10.004"));  // fields kept
    nichts_gebucht();

    text("Betrag_S(0)", "10.01");
    fenster_->splittbuchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("Bezeichnung25")->text(), QStringLiteral("Soll = 10.01 / Haben = 10.00"));
    EXPECT_FALSE(feld("befehl10")->isVisible());
    fenster_->splittbuchung_ausfuehren();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Die Soll- und Haben-Seite haben keine gleiche Summe !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchen"));
    nichts_gebucht();
}

TEST_F(Buchungsfenster, DebitorenbuchungMitOffenemPostenUndTermin) {
    ASSERT_NO_FATAL_FAILURE(posten_mit_termin_eingeben());
    EXPECT_TRUE(QFile::exists(programmordner() + QStringLiteral("TERMINE.TER")));  // the client's file
    feld<QPushButton>("Befehl7")->click();
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
    EXPECT_EQ(fenster_->op_art(), 0);
    ASSERT_EQ(Debitoren_Letzter, 1);
    EXPECT_EQ(Debitorenliste[1].Name1, QStringLiteral("Meier"));
    EXPECT_EQ(Debitorenliste[1].Ort, QStringLiteral("Kiel"));
    EXPECT_EQ(rechts_trimmen(Debitorenliste[1].Beleg), QStringLiteral("RE-17/OP"));
    EXPECT_EQ(Debitorenliste[1].Forderung, 119);
    EXPECT_EQ(Debitorenliste[1].Forderungsdatum, double(tagnummer(QDate(2024, 3, 15))));
    EXPECT_EQ(Debitorenliste[1].Termin, double(tagnummer(QDate(2024, 4, 15))));
    EXPECT_EQ(rechts_trimmen(Debitorenliste[1].Bemerkungen), QStringLiteral("WareZeile 2"));
    EXPECT_TRUE(QFile::exists(programmordner() + QStringLiteral("FIRMA.OPD")));
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    buecher_pruefen({{"RE-17", "15.03", "1400", "8000", 119, "Ware", "Zeile 2"},
                     {"RE-17", "15.03", "8000", "1770", 19, "USt:Ware", "Zeile 2"}});
}

// Without the appointments' folder and base name (as before the client's data paths are read)
// the reminder stays in the list, but no file is written, least of all "<current folder>/.TER":
// the box of the failed store says why. The posting itself goes on.
TEST_F(Buchungsfenster, TerminOhneDateipfadWirdNichtGeschriebenUndGemeldet) {
    Termin_Pfad.clear();
    Dateinamen.Termin.clear();
    ASSERT_NO_FATAL_FAILURE(posten_mit_termin_eingeben());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral(
        "Die Datei .TER wurde nicht gespeichert. Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade).")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral(".TER")));
    feld<QPushButton>("Befehl7")->click();
    ASSERT_EQ(Debitoren_Letzter, 1);
    meldungen_.leeren();
    taste(Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    buecher_pruefen({{"RE-17", "15.03", "1400", "8000", 119, "Ware", "Zeile 2"},
                     {"RE-17", "15.03", "8000", "1770", 19, "USt:Ware", "Zeile 2"}});
}

TEST_F(Buchungsfenster, BuchenBeiOffenemPanelFragtVorDemVerlustDesPostens) {
    oeffnen();
    einzelbuchung_eingeben("1400", "8000", "119", 8);
    ASSERT_TRUE(feld("SSPanel1")->isVisible());
    meldungen_.antworten({ANTWORT_NEIN});
    taste(Qt::Key_F2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_TRUE(feld("SSPanel1")->isVisible());
    nichts_gebucht();
    meldungen_.antworten({ANTWORT_JA});
    taste(Qt::Key_F2);
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
    EXPECT_EQ(Debitoren_Letzter, 0);  // booked without an open item
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
}

TEST_F(Buchungsfenster, KreditorOeffnetDasPanelAlsGlaeubiger) {
    oeffnen();
    text("Kombo3", "1400");
    text("Kombo4", "1600");  // the reaction of the credit field runs last
    EXPECT_EQ(fenster_->op_art(), 2);
    EXPECT_EQ(feld<QLabel>("Bezeichnung21")->text(), QStringLiteral("Gläubiger"));
    feld<QPushButton>("Befehl9")->click();
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
    text("Kombo3", "1600");  // a creditor on the debit side opens nothing
    text("Kombo4", "1400");
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
}

TEST_F(Buchungsfenster, EnterUndPfeiltastenWandern) {
    oeffnen();
    text("Kombo3", "4000");  // with the VAT automatic on, the button shows once the accounts are known
    text("Kombo4", "1000");
    const struct {
        const char* von;
        int taste;
        const char* nach;
    } faelle[] = {
        {"Text1", Qt::Key_Return, "Text2"},   {"Text1", Qt::Key_Down, "Text2"},     {"Text2", Qt::Key_Return, "Kombo3"},
        {"Text2", Qt::Key_Up, "Text1"},       {"Kombo3", Qt::Key_Return, "Kombo4"}, {"Kombo4", Qt::Key_Return, "Text5"},
        {"Text5", Qt::Key_Return, "List5"},   {"Text5", Qt::Key_Up, "Kombo4"},      {"List5", Qt::Key_Return, "Text6"},
        {"Text3", Qt::Key_Down, "Text6"},     {"Text6", Qt::Key_Down, "Text7"},     {"Text6", Qt::Key_Up, "List5"},
        {"Text7", Qt::Key_Up, "Text6"},       {"Text7", Qt::Key_Return, "Text8"},   {"Text8", Qt::Key_Up, "Text7"},
        {"Text8", Qt::Key_Return, "befehl5"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.von << " " << c.taste);
        feld(c.von)->setFocus();
        taste(c.taste, feld(c.von));
        EXPECT_EQ(fenster_->focusWidget(), feld(c.nach));
    }
    // VAT automatic off (F7): the amount goes on to the first text, and back.
    taste(Qt::Key_F7);
    EXPECT_FALSE(fenster_->steuerautomatik());
    EXPECT_FALSE(feld("List5")->isVisible());
    EXPECT_TRUE(feld<QRadioButton>("Option3D1(0)")->isChecked());
    EXPECT_TRUE(feld("Pic_Kenn(1)")->isVisible());
    feld("Text5")->setFocus();
    taste(Qt::Key_Down, feld("Text5"));
    EXPECT_EQ(fenster_->focusWidget(), feld("Text6"));
    taste(Qt::Key_Up, feld("Text6"));
    EXPECT_EQ(fenster_->focusWidget(), feld("Text5"));
    // With the open-item panel in use the last text goes on to the name; the panel's fields.
    taste(Qt::Key_F5);
    EXPECT_EQ(fenster_->op_art(), 1);
    EXPECT_EQ(fenster_->focusWidget(), feld("Text9"));
    const struct {
        const char* von;
        int taste;
        const char* nach;
    } panel[] = {{"Text8", Qt::Key_Down, "Text9"},      {"Text9", Qt::Key_Return, "Text10"},
                 {"Text10", Qt::Key_Down, "Text11"},    {"Text11", Qt::Key_Return, "Text15"},
                 {"Text15", Qt::Key_Return, "Befehl7"}, {"Text15", Qt::Key_Down, "Text15"},
                 {"Text15", Qt::Key_Up, "Text10"},      {"Text9", Qt::Key_Up, "Text8"}};
    for (const auto& c : panel) {
        SCOPED_TRACE(testing::Message() << c.von << " " << c.taste);
        feld(c.von)->setFocus();
        taste(c.taste, feld(c.von));
        EXPECT_EQ(fenster_->focusWidget(), feld(c.nach));
    }
    taste(Qt::Key_F6);
    EXPECT_EQ(fenster_->op_art(), 2);
    taste(Qt::Key_F4);  // Neu DS hides the panel
    EXPECT_EQ(fenster_->op_art(), 0);
    EXPECT_FALSE(feld("SSPanel1")->isVisible());
    // The split entry.
    feld<QPushButton>("Command9")->click();
    const struct {
        const char* von;
        int taste;
        const char* nach;
    } splitt[] = {{"Text4", Qt::Key_Return, "Text12"},           {"Text4", Qt::Key_Up, "Text14"},
                  {"Text12", Qt::Key_Down, "Combo_S(0)"},        {"Combo_S(1)", Qt::Key_Return, "Betrag_S(1)"},
                  {"Betrag_S(1)", Qt::Key_Down, "Combo_H(1)"},   {"Betrag_S(1)", Qt::Key_Up, "Combo_S(1)"},
                  {"Combo_H(1)", Qt::Key_Return, "Betrag_H(1)"}, {"Betrag_H(1)", Qt::Key_Return, "Text_3(1)"},
                  {"Text_3(1)", Qt::Key_Return, "Combo_S(2)"},   {"Text_3(3)", Qt::Key_Down, "Text13"},
                  {"Text13", Qt::Key_Up, "Text_3(3)"},           {"Text14", Qt::Key_Return, "befehl10"}};
    for (const auto& c : splitt) {
        SCOPED_TRACE(testing::Message() << c.von << " " << c.taste);
        feld(c.von)->setFocus();
        taste(c.taste, feld(c.von));
        EXPECT_EQ(fenster_->focusWidget(), feld(c.nach));
    }
}

TEST_F(Buchungsfenster, F3LeertDieEinzelfelderUndEscSchliesst) {
    oeffnen();
    einzelbuchung_eingeben("4000", "1000", "115", 1);
    taste(Qt::Key_F3);
    for (const char* n : {"Text1", "Text2", "Text5", "Text6", "Text7"})
        EXPECT_TRUE(feld<QLineEdit>(n)->text().isEmpty()) << n;
    EXPECT_TRUE(feld<QComboBox>("Kombo4")->currentText().isEmpty());
    fenster_->move(100, 200);
    taste(Qt::Key_Escape);
    EXPECT_FALSE(fenster_->isVisible());
    EXPECT_EQ(
        trimmen(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Buchen_Top"), {}, QStringLiteral("ZELVO_K.INI"))),
        QString::number(fenster_->geometry().y() * 15));
    nichts_gebucht();
}

TEST_F(Buchungsfenster, EnterAufDemBuchenKnopfBucht) {
    oeffnen();
    einzelbuchung_eingeben("4210", "1200", "50", 0);
    fenster_->buchung_vorschau_zeigen();
    ASSERT_TRUE(feld("befehl5")->isVisible());
    feld("befehl5")->setFocus();
    taste(Qt::Key_Return, feld("befehl5"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    buecher_pruefen({{"RE-17", "15.03", "4210", "1200", 50, "Ware", "Zeile 2"}});
    EXPECT_TRUE(feld<QLineEdit>("Text5")->text().isEmpty());
    EXPECT_EQ(fenster_->focusWidget(), feld("Text1"));
}

TEST_F(Buchungsfenster, OeffnetGenauDortWoEsGeschlossenWurde) {
    for (const QPoint ort : {QPoint(100, 200), QPoint(37, 411)}) {
        oeffnen();
        fenster_->move(ort);
        const QPoint flaeche = fenster_->geometry().topLeft();  // the window's own area, inside its frame
        taste(Qt::Key_Escape);
        oeffnen();
        EXPECT_EQ(fenster_->geometry().topLeft(), flaeche);
        taste(Qt::Key_Escape);
        oeffnen();
        EXPECT_EQ(fenster_->geometry().topLeft(), flaeche);  // and again: no step from opening to opening
        taste(Qt::Key_Escape);
    }
}

TEST_F(Buchungsfenster, KontostaendeUndKassenwarnung) {
    kasse_mit_hundert();
    oeffnen();
    text("Kombo3", "4210");
    text("Kombo4", "KA");
    EXPECT_EQ(trimmen(feld<QLabel>("Bezeichnung11")->text()), QStringLiteral("Konto 1000"));
    EXPECT_EQ(trimmen(feld<QLabel>("Bezeichnung16")->text()), QStringLiteral("100.00"));
    text("Text5", "150");
    EXPECT_EQ(feld<QLabel>("Bezeichnung18")->text(), QStringLiteral("-50,00"));
    EXPECT_EQ(feld<QLabel>("Bezeichnung17")->text(), QStringLiteral("150,00"));
    EXPECT_TRUE(feld("Label1")->isVisible());
    text("Text5", "50");
    EXPECT_FALSE(feld("Label1")->isVisible());
    text("Kombo4", "1200");  // a bank account below zero gives no cash warning
    text("Text5", "150");
    EXPECT_FALSE(feld("Label1")->isVisible());
}

// The balances after the booking and the preview line read the amount as the box reads it: a
// text the box refuses ("-5", "+5", "12a", "1,005") shows no figure, never the number another
// rule reads in it; a German amount shows its figure.
TEST_F(Buchungsfenster, DieVorschauLiestDenBetragWieDieBox) {
    kasse_mit_hundert();
    oeffnen();
    text("Text1", "RE-1");
    text("Text2", "15.03");
    text("Kombo3", "4210");
    text("Kombo4", "KA");
    auto* betrag = feld<QLineEdit>("Text5");
    for (const char* eingabe : {"-5", "+5", "12a", "1,005"}) {
        SCOPED_TRACE(eingabe);
        zahl_tippen(betrag, QString::fromLatin1(eingabe));
        fenster_->buchung_vorschau_zeigen();
        EXPECT_EQ(feld<QLabel>("Bezeichnung17")->text(), QString());
        EXPECT_EQ(feld<QLabel>("Bezeichnung18")->text(), QString());
        EXPECT_FALSE(feld("Label1")->isVisible());
        EXPECT_EQ(zeile(1, 0), (QStringList{"", "", "", "", "", "", ""}));
    }
    zahl_tippen(betrag, QStringLiteral("1.234,56"));
    fenster_->buchung_vorschau_zeigen();
    EXPECT_EQ(feld<QLabel>("Bezeichnung17")->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(feld<QLabel>("Bezeichnung18")->text(), QStringLiteral("-1134,56"));
    EXPECT_TRUE(feld("Label1")->isVisible());
    EXPECT_EQ(zeile(1, 0), (QStringList{"RE-1", "15.03", "4210", "1234.56", "KA", "1234.56", ""}));
}

TEST_F(Buchungsfenster, ImGeschlossenenJahrKeinBuchenKnopf) {
    Jahresstatus = -1;
    oeffnen();
    einzelbuchung_eingeben("4000", "1000", "115", 1);
    EXPECT_FALSE(feld("befehl5")->isVisible());
    EXPECT_TRUE(feld("buchen_hinweis")->isVisible());
    EXPECT_EQ(feld<QLabel>("buchen_hinweis")->text(),
              QStringLiteral("Dieses Jahr ist abgeschlossen: es kann nicht mehr gebucht werden !"));
    taste(Qt::Key_F2);
    feld<QPushButton>("Command9")->click();
    EXPECT_FALSE(feld("befehl10")->isVisible());
    nichts_gebucht();
}

TEST_F(Buchungsfenster, VorlageFuelltDieFelder) {
    Vorbuchungen_Letzter = 1;
    VorbuchungSatz& v = Vorbuchungsliste[1];
    v = VorbuchungSatz{};
    v.Name = QStringLiteral("Miete");
    v.Soll = QStringLiteral("4210 ");
    v.Haben = QStringLiteral("1200 ");
    v.Betrag = 800;
    v.Text1 = QStringLiteral("Miete Büro");
    v.Steuerzeile = 8;
    v.Buchungsart = 0;
    oeffnen();
    auto* k = feld<QComboBox>("Kombo1");
    ASSERT_EQ(k->count(), 2);
    EXPECT_EQ(k->itemText(1), text_fest(QStringLiteral("Miete"), 40) + QStringLiteral(": ") +
                                  text_fest(QStringLiteral("Miete Büro"), 40));
    text("Text2", "01.05");
    k->activated(1);
    EXPECT_EQ(feld<QLineEdit>("Text2")->text(), QStringLiteral("01.05"));  // blank template date keeps it
    EXPECT_EQ(feld<QComboBox>("Kombo3")->currentText(), QStringLiteral("4210 "));
    EXPECT_EQ(feld<QLineEdit>("Text5")->text(), QStringLiteral(" 800"));
    EXPECT_EQ(feld<QLineEdit>("Text6")->text(), QStringLiteral("Miete Büro"));
    EXPECT_EQ(feld<QListWidget>("List5")->currentRow(), 8);
    EXPECT_EQ(feld<QLineEdit>("Text3")->text(), QStringLiteral(" 19.00"));
}

// The standing-booking run shows the window modally with the booking preset.
TEST_F(Buchungsfenster, DauerbuchungslaufZeigtDasFensterVorbelegt) {
    Dauerbuchungen_Anzahl = 1;
    DauerbuchungSatz& d = Dauerbuchungsliste[1];
    d = DauerbuchungSatz{};
    d.Name = QStringLiteral("Miete");
    d.Beleg = QStringLiteral("DB-1");
    d.Soll = QStringLiteral("4210");
    d.Haben = QStringLiteral("1200");
    d.Betrag = 800;
    d.Text1 = QStringLiteral("Miete");
    d.Faelligkeit = double(tagnummer(QDate(2024, 5, 1)));
    d.Intervallart = 3;
    Dauerbuchen_Pfad = programmordner();
    Dateinamen.Dauerbuchen = QStringLiteral("FIRMA");
    Buecherports.dauerbuchungsfenster = buchen::dauerbuchung_im_buchungsfenster;
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<buchen::Form2*>(QApplication::activeModalWidget());
        if (!f) return;
        gezeigt = true;
        EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("befehl1"))->isHidden());
        EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QStringLiteral(" 800.00"));
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(f, &f2);
        f->close();
    });
    dauerbuchungen_ausfuehren(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    Buecherports.dauerbuchungsfenster = nullptr;
    Dauerbuchungen_Anzahl = 0;
    Dauerbuchen_Pfad.clear();
    EXPECT_TRUE(QFile::exists(programmordner() + QStringLiteral("FIRMA.DBU")));
    EXPECT_TRUE(gezeigt);
    buecher_pruefen({{"DB-1", "01.05", "4210", "1200", 800, "Miete"}});
}

// A refused booking ends without the end sound; a posted one plays it.
TEST_F(Buchungsfenster, EndklangNurNachEinerBuchung) {
    QStringList gespielt;
    klangspieler_setzen([&gespielt](const QString& datei) { gespielt << datei; });
    Bitte_Warten = -1;
    SOUND_OKOFF = -1;
    SOUND_FILE_OKOFF = QStringLiteral("ok.wav");
    oeffnen();
    gespielt.clear();
    einzelbuchung_eingeben("4210", "1200", "0", 0);
    taste(Qt::Key_F2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte positiven Betrag eingeben (123.45) ..."));
    EXPECT_TRUE(gespielt.isEmpty());
    EXPECT_FALSE(warten_aktiv());
    text("Text5", "10");
    taste(Qt::Key_F2);
    ASSERT_EQ(gespielt.size(), 1);
    EXPECT_TRUE(gespielt[0].endsWith(QStringLiteral("ok.wav")));
    klangspieler_setzen({});
    Bitte_Warten = 0;
    SOUND_OKOFF = 0;
    SOUND_FILE_OKOFF.clear();
}

TEST_F(Buchungsfenster, OffenerPostenOhneBuchungWirdBeimSchliessenGemeldet) {
    oeffnen();
    einzelbuchung_eingeben("1400", "8000", "119", 8);
    text("Text9", "Meier");
    feld<QPushButton>("Befehl7")->click();
    EXPECT_EQ(Debitoren_Letzter, 1);
    meldungen_.leeren();
    feld<QPushButton>("befehl4")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Der Offene Posten ist gespeichert, die Buchung dazu wurde aber nicht ausgeführt !"));
    nichts_gebucht();
}

// The open item of a booking whose debtor has an item with that document number in the list
// already (typed in the open-item window, say) is asked about first, No the default: No puts no
// second item in and leaves the list as it was, and the booking posts without it; Yes puts the
// second one in.
TEST_F(Buchungsfenster, OffenerPostenMitVorhandenemBelegFragtErst) {
    OffenerPostenEingabe vorhanden;
    vorhanden.Name1 = QStringLiteral("Meier");
    vorhanden.Beleg = QStringLiteral("RE-17");
    vorhanden.Forderung = 119;
    ASSERT_TRUE(debitor_einfuegen(vorhanden));
    for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        SCOPED_TRACE(antwort);
        oeffnen();
        einzelbuchung_eingeben("1400", "8000", "119", 8);
        ASSERT_TRUE(feld("SSPanel1")->isVisible());
        text("Text9", "Meier");
        text("Text10", "");
        text("Text15", "RE-17");
        meldungen_.leeren();
        meldungen_.antworten({antwort});
        feld<QPushButton>("Befehl7")->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.text, QStringLiteral("Für Meier steht der Beleg \"RE-17\" schon in der Liste der offenen Posten !"
                                         "\rSoll ein zweiter Posten mit diesem Beleg aufgenommen werden ?"));
        EXPECT_EQ(m.titel, QStringLiteral("Debitoren-Eingabe"));
        EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
        ASSERT_EQ(Debitoren_Letzter, antwort == ANTWORT_JA ? 2 : 1);
        for (int i = 1; i <= Debitoren_Letzter; ++i) {
            EXPECT_EQ(rechts_trimmen(Debitorenliste[size_t(i)].Beleg), QStringLiteral("RE-17"));
            EXPECT_EQ(Debitorenliste[size_t(i)].Forderung, 119);
        }
        if (antwort == ANTWORT_JA) break;
        // The booking goes on, without a second item and without asking about one.
        meldungen_.leeren();
        taste(Qt::Key_F2);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(Debitoren_Letzter, 1);
        EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
    }
}

// "OP" shows the open items of the debtors, only with the right of the open-item lists.
TEST_F(Buchungsfenster, OpZeigtDieDebitorenMitDemRechtDerListen) {
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    int verweigert = 0;
    Dienstfenster d;
    d.kein_zugriff_zeigen = [&verweigert] { ++verweigert; };
    dienstfenster_setzen(d);
    zugriffsrechte_vorbelegen();
    oeffnen();
    feld<QPushButton>("Command6")->click();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form59")});
    Zugriffsrechte.Benutzer[0].recht(8) = 0;
    feld<QPushButton>("Command6")->click();
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(verweigert, 1);
    hostmodul().fenster_zeigen = [](const QString&) {};
    dienstfenster_setzen({});
    zugriffsrechte_vorbelegen();
}

TEST_F(Buchungsfenster, KontenfelderDatumUndBelegnummer) {
    oeffnen();
    // An account field keeps its first 5 characters when a key is released.
    auto* k = feld<QComboBox>("Kombo3");
    k->setEditText(QStringLiteral("4000xyz"));
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(k, &los);
    EXPECT_EQ(k->currentText(), QStringLiteral("4000x"));
    // Leaving the date field completes the date.
    auto* datum = feld<QLineEdit>("Text2");
    datum->setFocus();
    datum->setText(QStringLiteral("5.3"));
    feld("Text1")->setFocus();
    EXPECT_EQ(datum->text(), QStringLiteral("05.03"));
    // A date of another year is refused by name and stays as typed, to be mended.
    const QString jahr = Buchungsjahr;
    Buchungsjahr = QStringLiteral("2024");
    meldungen_.leeren();
    datum->setFocus();
    datum->setText(QStringLiteral("15.03.2023"));
    feld("Text1")->setFocus();
    EXPECT_EQ(datum->text(), QStringLiteral("15.03.2023"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("2023")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("2024")));
    // Typed with the open year it is taken.
    meldungen_.leeren();
    datum->setFocus();
    datum->setText(QStringLiteral("15.03.2024"));
    feld("Text1")->setFocus();
    EXPECT_EQ(datum->text(), QStringLiteral("15.03"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    Buchungsjahr = jahr;
    // "N" gives out the next document number after the one stored, not after the one this
    // workstation read at its start: another workstation gave out numbers up to 50 meanwhile.
    const QString mandantendatei = Mandantenkontext.Mandantendatei;
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
    const QString nummern = Abschnittsvorsatz() + QStringLiteral("Nummern");
    ASSERT_TRUE(profil_schreiben(mandantendatei_pfad(), nummern, QStringLiteral("Beleg"), QStringLiteral(" 50")));
    Nummernkreise.Beleg = 41;
    feld<QPushButton>("Command2")->click();
    EXPECT_EQ(Nummernkreise.Beleg, 51);
    EXPECT_EQ(feld<QLineEdit>("Text1")->text(), QStringLiteral(" 51"));
    EXPECT_EQ(profil_lesen(mandantendatei_pfad(), nummern, QStringLiteral("Beleg"), {}), QStringLiteral("51"));
    Mandantenkontext.Mandantendatei = mandantendatei;
    Nummernkreise = NummernkreiseSatz();
}

// The journal records written since `vorher` records.
static std::vector<JournalSatz> neue_journalsaetze(const QByteArray& journal, qsizetype vorher) {
    std::vector<JournalSatz> s;
    for (qsizetype i = vorher; i < journal.size() / JOURNALSATZ_LAENGE; ++i)
        s.push_back(JournalSatz::aus_satz(Satz(journal.mid(i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE))));
    return s;
}

// Every amount box of the booking window, typed and pasted with every text of the table: a
// single booking and a split line book the number the box read, which is kept to the cent, or
// nothing with the words beside the box ("1,005" is refused, never booked as 1,01); the rate
// box reads alike.
TEST_F(Buchungsfenster, BetragsfelderLesenGetipptWieEingefuegt) {
    oeffnen();
    const auto journal = [this] { return inhalt(QStringLiteral("FJOURNAL.KON")); };
    qsizetype vorher = 0;
    const auto bucht = [](double wert) { return wert > 0; };
    // Every case books into the balances as they were before the first: the box's bound
    // booked again and again would pass what the balance file keeps to the cent.
    const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    const auto salden_zuruecksetzen = [&] {
        QFile f(pfad(QStringLiteral("FSALDEN.DAT")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(salden), salden.size());
        ASSERT_TRUE(f.resize(salden.size()));
    };
    Zahlboxbefehl einzeln;
    einzeln.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        meldungen_.leeren();
        salden_zuruecksetzen();
        vorher = journal().size() / JOURNALSATZ_LAENGE;
        einzelbuchung_eingeben("4000", "1200", "", 0);
    };
    einzeln.ausfuehren = [&](const Zahlbox&) { taste(Qt::Key_F2); };
    einzeln.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        const std::vector<JournalSatz> s = neue_journalsaetze(journal(), vorher);
        if (s.empty()) return std::nullopt;
        EXPECT_EQ(s.size(), 1u);
        return s.front().Betrag;
    };
    einzeln.speichert = bucht;
    zahlboxen_durchgehen(fenster_.get(), {centbox(QStringLiteral("Text5"), false)}, einzeln);
    zahlboxen_durchgehen(fenster_.get(), {freie_zahlbox(QStringLiteral("Text3"))}, {});

    // A split line against a line that balances it.
    feld<QPushButton>("Command9")->click();
    ASSERT_TRUE(fenster_->splittmodus());
    Zahlboxbefehl splitt;
    splitt.vorbereiten = [&](const Zahlbox& b, const Zahlfall& fall) {
        meldungen_.leeren();
        salden_zuruecksetzen();
        vorher = journal().size() / JOURNALSATZ_LAENGE;
        const bool soll = b.name.startsWith(QLatin1String("Betrag_S"));
        const QString zeile = b.name.mid(b.name.indexOf(u'('));
        const QString gegen = (soll ? QStringLiteral("Betrag_H") : QStringLiteral("Betrag_S")) + zeile;
        text("Text12", "20.04");
        for (int i = 0; i < 4; ++i)
            for (const char* n : {"Combo_S", "Betrag_S", "Combo_H", "Betrag_H"})
                text(qPrintable(grundlage::feldname(n, i)), "");
        text(qPrintable(QStringLiteral("Combo_S") + zeile), "4000");
        text(qPrintable(QStringLiteral("Combo_H") + zeile), "1200");
        // The other side holds the number the box is to read, or 1 where it reads none.
        const std::optional<double> w = zahlfall_erwartet(fall, b.stellen, b.grenze, b.vorzeichen);
        text(qPrintable(gegen), qPrintable(w ? QString::number(*w, 'f', 2) : QStringLiteral("1")));
    };
    splitt.ausfuehren = [&](const Zahlbox&) {
        // As leaving the box does.
        fenster_->splittbuchung_vorschau_zeigen();
        taste(Qt::Key_F2);
    };
    splitt.gespeichert = [&](const Zahlbox& b) -> std::optional<double> {
        const bool soll = b.name.startsWith(QLatin1String("Betrag_S"));
        for (const JournalSatz& j : neue_journalsaetze(journal(), vorher))
            if (trimmen(soll ? j.Soll : j.Haben) == QLatin1String(soll ? "4000" : "1200")) return j.Betrag;
        return std::nullopt;
    };
    splitt.speichert = bucht;
    std::vector<Zahlbox> boxen;
    for (int i = 0; i < 4; ++i)
        for (const char* n : {"Betrag_S", "Betrag_H"}) boxen.push_back(centbox(grundlage::feldname(n, i), false));
    zahlboxen_durchgehen(fenster_.get(), boxen, splitt);
}

// A single booking typed in full, left for split mode by its amount box: F2 books the split
// alone, and back in single mode the single booking alone.
TEST_F(Buchungsfenster, JederModusBuchtNurSeineEigeneBuchung) {
    oeffnen();
    einzelbuchung_eingeben("4000", "1200", "", 0);
    zahl_tippen(feld<QLineEdit>("Text5"), QStringLiteral("70"));
    feld<QPushButton>("Command9")->click();
    EXPECT_TRUE(feld("befehl5")->isHidden());
    text("Text12", "20.04");
    text("Combo_S(0)", "4000");
    text("Combo_H(0)", "1200");
    zahl_tippen(feld<QLineEdit>("Betrag_S(0)"), QStringLiteral("30"));
    zahl_tippen(feld<QLineEdit>("Betrag_H(0)"), QStringLiteral("30"));
    fenster_->splittbuchung_vorschau_zeigen();
    taste(Qt::Key_F2);
    const QByteArray nach_splitt = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(nach_splitt.size(), 2 * JOURNALSATZ_LAENGE);  // the split's two lines
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(JournalSatz::aus_satz(Satz(nach_splitt.mid(i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE))).Betrag, 30);
    // Back in single mode, leaving a split amount box.
    zahl_tippen(feld<QLineEdit>("Betrag_S(1)"), QStringLiteral("5"));
    feld<QPushButton>("Command8")->click();
    EXPECT_TRUE(feld("befehl10")->isHidden());
    text("Text1", "RE-17");
    text("Text2", "15.03");
    taste(Qt::Key_F2);
    const QByteArray nach_einzel = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(nach_einzel.size(), 3 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(JournalSatz::aus_satz(Satz(nach_einzel.right(JOURNALSATZ_LAENGE))).Betrag, 70);
}

// The words of an amount that is no number stand beside its box over no other box, label or
// button of the booking window, in single and in split mode.
TEST_F(Buchungsfenster, DieWorteEinesBetragsDeckenNichts) {
    oeffnen();
    const auto gezeigt = [](const QLineEdit* box) { return box->isVisible(); };
    einzelbuchung_eingeben("4000", "1200", "", 0);
    zahlhinweise_decken_nichts(
        fenster_.get(), [&](QLineEdit*) { taste(Qt::Key_F2); }, gezeigt);
    feld<QPushButton>("Command9")->click();
    ASSERT_TRUE(fenster_->splittmodus());
    text("Text12", "20.04");
    zahlhinweise_decken_nichts(
        fenster_.get(), [&](QLineEdit*) { taste(Qt::Key_F2); }, gezeigt);
    EXPECT_TRUE(inhalt(QStringLiteral("FJOURNAL.KON")).isEmpty());
}

// Typed into key by key, an account the chart does not hold and an amount the window refuses
// among it, the booking window keeps its width, so that no box moves under the pointer; the
// note why there is no "Buchen" and the words beside the amount stand whole, over nothing else.
TEST_F(Buchungsfenster, BleibtBeimTippenSoBreitWieEsIst) {
    oeffnen();
    QApplication::processEvents();
    const int breite = fenster_->width();
    const auto tippen = [&](const char* name, const char* text) {
        QLineEdit* box = fenster_->findChild<QLineEdit*>(QLatin1String(name));
        if (!box) box = feld<QComboBox>(name)->lineEdit();
        box->setFocus();
        zahlfall_taste(box, Qt::Key_A, Qt::ControlModifier);
        zahlfall_taste(box, Qt::Key_Delete, Qt::NoModifier);
        for (const QChar c : QString::fromUtf8(text)) {
            zahlfall_taste(box, zahlfall_tastencode(c), Qt::NoModifier, QString(c));
            QApplication::processEvents();
            EXPECT_EQ(fenster_->width(), breite) << name << " \"" << text << "\" up to " << QString(c).toStdString();
        }
    };
    const auto ganz = [&](const char* name) {
        const auto* l = feld<QLabel>(name);
        ASSERT_TRUE(l->isVisible()) << name;
        EXPECT_TRUE(hinweis_ganz(fenster_.get(), l)) << name;
        // Every line of the words within the label's width.
        const QRect innen = l->contentsRect();
        const QRect worte =
            l->fontMetrics().boundingRect(QRect(0, 0, innen.width(), 100000), Qt::TextWordWrap, l->text());
        EXPECT_LE(worte.width(), innen.width()) << name;
        EXPECT_LE(worte.height(), innen.height()) << name;
    };
    tippen("Text1", "RE-17");
    tippen("Text2", "15.03");
    tippen("Kombo3", "4711");
    tippen("Kombo4", "Haben");
    ganz("buchen_hinweis");
    EXPECT_EQ(feld<QLabel>("buchen_hinweis")->text(), QStringLiteral("Das Soll-Konto \"4711\" gibt es nicht !"));
    tippen("Kombo3", "4000");
    EXPECT_EQ(feld<QLabel>("buchen_hinweis")->text(), QStringLiteral("Das Haben-Konto \"Haben\" gibt es nicht !"));
    ganz("buchen_hinweis");
    tippen("Kombo4", "1200");
    EXPECT_FALSE(feld("buchen_hinweis")->isVisible());
    tippen("Text5", "1,005");
    taste(Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(fenster_->width(), breite);
    ganz("Zahlhinweis");
    EXPECT_TRUE(hinweis_neben(feld<QLabel>("Zahlhinweis"), feld<QLineEdit>("Text5")));
    tippen("Text5", "12a");
    tippen("Text6", "Ware");
    EXPECT_EQ(fenster_->width(), breite);
    EXPECT_TRUE(inhalt(QStringLiteral("FJOURNAL.KON")).isEmpty());
}
