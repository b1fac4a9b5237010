// The transfer entry window, the slip layout editor and the transfer database window,
// driven by their controls' names.
#include "zahlungstest.h"
#include "zahlboxtabelle.h"

#include "datenbanktest.h"
#include "fensterhilfe.h"
#include "fremdaenderung.h"
#include "listenwahl.h"
#include "testhilfe.h"
#include "accounts/kontenports.h"
#include "accounts/nachbardienste.h"
#include "addresses/adressuebergabe.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "platform/dateien.h"
#include "foundation/mandantenkontext.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "payments/windows/Form111.h"
#include "payments/windows/Form81b.h"
#include "payments/windows/Form86.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>
#include <map>
#include <optional>

using namespace zahlungen;

namespace {

// A box where the amount of a transfer is typed: to the cent, signed, no more than the
// transfers file and the bank file keep.
Zahlbox ueberweisungsbox(const QString& name) { return {name, 2, UEBERWEISUNG_BETRAG_HOECHSTENS, true}; }

class Fenster : public ZahlungsTest {
protected:
    void SetUp() override {
        ZahlungsTest::SetUp();
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
        Auto_Save = 0;
    }
    void TearDown() override {
        Kontenports.adressbuch_anzeigen = nullptr;
        ZahlungsTest::TearDown();
    }
    // No transfer pending: the list in memory and its file emptied.
    static void keine_ueberweisungen() {
        ueberweisungen_loeschen();
        QFile::remove(ueberweisungsdatei_basis() + QStringLiteral(".UEB"));
    }
    static QString uebergabe(const QString& schluessel) {
        return profil_lesen(ini_pfad(QStringLiteral("ABLAGE.INI")), QStringLiteral("Nexaro_Zwischenspeicher"),
                            schluessel, QString());
    }
    // A row of the transfer database, as the DTA run would have entered it.
    static void zeile_eintragen(const QString& name, double betrag, const QString& soll = QStringLiteral("1600")) {
        UeberweisungsdatenbankSatz z;
        z.EMPF_NAME = name;
        z.EMPF_KONTO = QStringLiteral("4711");
        z.EMPF_BLZ = QStringLiteral("10020030");
        z.EMPF_BANK = QStringLiteral("Postbank");
        z.AUFTR_BANK = QStringLiteral("Stadtsparkasse");
        z.AUFTR_BLZ = QStringLiteral("37050198");
        z.KONTO = QStringLiteral("1234567");
        z.VERW1 = QStringLiteral("Miete ") + name;
        z.BETRAG = betrag;
        z.BELEG = QStringLiteral("B-7");
        z.SOLL = soll;
        z.HABEN = QStringLiteral("1200");
        z.BUCHEN = -1;
        Recordset r = Ueberweisungsdatenbank.recordset(UEBERWEISUNGSTABELLE);
        r.neu();
        ueberweisungszeile_setzen(r, z);
        r.speichern();
    }
    // The amount of the recipient's transfer as the program reads the transfers file at its
    // next start (the list emptied and read anew), none where the file holds no such transfer.
    static std::optional<double> neu_gelesen(const QString& name) {
        ueberweisungen_loeschen();
        Ueberweisungsliste.Geladen = false;
        ueberweisungen_einmal_laden();
        for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
            if (trimmen(Ueberweisungsliste.Eintrag[size_t(i)].EMPF_NAME) == name)
                return Ueberweisungsliste.Eintrag[size_t(i)].BETRAG;
        return std::nullopt;
    }
    static QList<UeberweisungsdatenbankSatz> zeilen() {
        QList<UeberweisungsdatenbankSatz> z;
        for (Recordset r = Ueberweisungsdatenbank.recordset(UEBERWEISUNGSTABELLE); !r.eof(); r.naechster())
            z << ueberweisungszeile_lesen(r);
        return z;
    }
};

// The transfer database window's fixture on each engine: the database in a folder named as the
// test's own, so that on the one server each test has a database of its own.
class FensterZweiArbeitsplaetze : public Fenster, public ::testing::WithParamInterface<Testmaschine> {
protected:
    void SetUp() override {
        Fenster::SetUp();
        const QString eigen = QFileInfo(wurzel_.path()).fileName();
        if (!testmaschine_vorgeben(GetParam(), eigen)) GTEST_SKIP() << kein_testserver();
        Ueberweisungsdatenbank.schliessen();
        Ueberweisungen_Pfad = programmordner() + eigen + QLatin1Char('/');
        QDir().mkpath(Ueberweisungen_Pfad);
        ASSERT_TRUE(ueberweisungsdatenbank_anlegen());
    }
    void TearDown() override {
        Fenster::TearDown();
        datenbankserver_vorgeben(std::nullopt);
    }
};
DATENBANK_MASCHINEN(FensterZweiArbeitsplaetze);

}  // namespace

// --- entry window -------------------------------------------------------------------------

TEST_F(Fenster, EingabeBankwahlFuelltIhreFelder) {
    Form86 f;
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text9"))->text(), QStringLiteral("Müller & Söhne GmbH,Köln"));
    EXPECT_EQ(kind<QListWidget>(&f, QStringLiteral("List1"))->count(), 0);
    auto* bank = kind<QComboBox>(&f, QStringLiteral("text1"));
    ASSERT_EQ(bank->count(), 2);
    bank->setCurrentIndex(1);
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text2"))->text(), QStringLiteral("37060193"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text10"))->text(), QStringLiteral("7654321"));
    EXPECT_EQ(kind<QComboBox>(&f, QStringLiteral("Combo2"))->currentText(), QStringLiteral("1210"));
    // A typed name that is no bank of the list takes the empty bank.
    bank->setEditText(QStringLiteral("Irgendeine"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text2"))->text(), QString());
}

TEST_F(Fenster, EingabeBetragDeutschGelesen) {
    const struct {
        const char* getippt;  // typed key by key: a comma arrives as a point
        const char* gesetzt;  // put in whole (pasted): German form stays
        double betrag;        // 0: refused, nothing added
    } faelle[] = {{"12,50", nullptr, 12.5}, {nullptr, "1.234,50", 1234.5}, {"7", nullptr, 7},
                  {nullptr, "1.234.50", 0}, {nullptr, "12,345", 0},        {nullptr, "zwölf", 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt ? fall.getippt : fall.gesetzt);
        keine_ueberweisungen();
        Form86 f;
        kind<QLineEdit>(&f, QStringLiteral("Text4"))->setText(QStringLiteral("Anton"));
        kind<QLineEdit>(&f, QStringLiteral("Text5"))->setText(QStringLiteral("4711"));
        auto* betrag = kind<QLineEdit>(&f, QStringLiteral("Text12"));
        if (fall.getippt)
            tippen(betrag, QString::fromUtf8(fall.getippt));
        else
            betrag->setText(QString::fromUtf8(fall.gesetzt));
        kind<QPushButton>(&f, QStringLiteral("befehl2"))->click();
        if (fall.betrag == 0) {
            EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
            EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text4"))->text(),
                      QStringLiteral("Anton"));  // kept to correct
        } else {
            ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
            EXPECT_DOUBLE_EQ(Ueberweisungsliste.Eintrag[1].BETRAG, fall.betrag);
            EXPECT_EQ(kind<QListWidget>(&f, QStringLiteral("List1"))->count(), 1);
        }
        f.close();
    }
}

TEST_F(Fenster, EingabeAdressePickNurNachWahl) {
    // The section still holds an earlier address; a cancelled pick takes nothing of it.
    adressuebergabe_schreiben({QString(),
                               QString(),
                               QStringLiteral("Alt"),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("Altbank"),
                               QStringLiteral("11111111"),
                               QStringLiteral("999")});
    bool waehlen = false;
    Kontenports.adressbuch_anzeigen = [&](int16_t, int16_t) {
        if (!waehlen) return false;
        QStringList w(23);
        w[2] = QStringLiteral("Meier");
        w[3] = QStringLiteral("Hans");
        w[20] = QStringLiteral("Volksbank Süd");
        w[21] = QStringLiteral("60090100");
        w[22] = QStringLiteral("123456");
        return adressuebergabe_schreiben(w);
    };
    Form86 f;
    kind<QPushButton>(&f, QStringLiteral("befehl8"))->click();
    for (const char* feld : {"Text4", "Text5", "Text6", "Text11"})
        EXPECT_EQ(kind<QLineEdit>(&f, QString::fromLatin1(feld))->text(), QString()) << feld;
    waehlen = true;
    kind<QPushButton>(&f, QStringLiteral("befehl8"))->click();
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text4"))->text(), QStringLiteral("Meier Hans"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text11"))->text(), QStringLiteral("Volksbank Süd"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text6"))->text(), QStringLiteral("60090100"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text5"))->text(), QStringLiteral("123456"));
    // Read once: the section is empty again.
    EXPECT_EQ(uebergabe(QStringLiteral("nachname")), QString());
    EXPECT_EQ(grundlage::laengenhinweis(kind<QLineEdit>(&f, QStringLiteral("Text4"))), nullptr);

    // A name longer than the box: it keeps the beginning the file keeps, and says so beside it.
    f.show();
    Kontenports.adressbuch_anzeigen = [&](int16_t, int16_t) {
        QStringList w(23);
        w[2] = QStringLiteral("Meier-Lüdenscheid-Wattenscheid");
        w[3] = QStringLiteral("Hans");
        w[20] = QStringLiteral("Volksbank Süd");
        w[21] = QStringLiteral("60090100");
        w[22] = QStringLiteral("123456");
        return adressuebergabe_schreiben(w);
    };
    kind<QPushButton>(&f, QStringLiteral("befehl8"))->click();
    auto* empfaenger = kind<QLineEdit>(&f, QStringLiteral("Text4"));
    EXPECT_EQ(empfaenger->text(), QStringLiteral("Meier-Lüdenscheid-Wattensch"));
    QLabel* hinweis = laengenhinweis_pruefen(&f, empfaenger, 27);
    if (hinweis) EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nicht übernommen")));
    EXPECT_EQ(grundlage::laengenhinweis(kind<QLineEdit>(&f, QStringLiteral("Text11"))), nullptr);
}

// A character the transfers file cannot keep in its code page ("Ł", "ź" of "Łódź") is named
// beside the box that holds it, typed, pasted or taken from the address book; "Hinzufüg." and
// "Ändern" store nothing while a box holds one and mark it in its box, instead of storing "?" in
// its place. Corrected, the text is stored as shown and read back so.
TEST_F(Fenster, ZeichenDieDieUeberweisungsdateiNichtHaeltWerdenGesagtUndNichtGespeichert) {
    Auto_Save = -1;
    Form86 f;
    f.show();
    Kontenports.adressbuch_anzeigen = [](int16_t, int16_t) {
        QStringList w(23);
        w[2] = QStringLiteral("Bank");
        w[20] = QStringLiteral("Łódź");
        w[21] = QStringLiteral("60090100");
        w[22] = QStringLiteral("123456");
        return adressuebergabe_schreiben(w);
    };
    enum class Weg { getippt, eingefuegt, adressbuch };
    struct Fall {
        const char* box;
        Weg weg;
        QString UeberweisungSatz::*feld;
    };
    const Fall faelle[] = {
        {"Text4", Weg::getippt, &UeberweisungSatz::EMPF_NAME},
        {"Text7", Weg::eingefuegt, &UeberweisungSatz::VERW1},
        {"Text11", Weg::adressbuch, &UeberweisungSatz::EMPF_BANK},
    };
    const auto hinweis = [](QLineEdit* e) {
        QLabel* h = grundlage::boxhinweis(e, QStringLiteral("Zeichensatzhinweis"));
        return h && h->isVisible() ? h->text() : QString();
    };
    const auto gesagt = [&hinweis](QLineEdit* e, const QString& zeichen) {
        const QString h = hinweis(e);
        EXPECT_TRUE(h.contains(QStringLiteral("\"") + zeichen + QStringLiteral("\"")) &&
                    h.contains(QStringLiteral("Überweisungsdatei")))
            << h.toStdString();
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.box);
        keine_ueberweisungen();
        kind<QPushButton>(&f, QStringLiteral("befehl5"))->click();
        auto* e = kind<QLineEdit>(&f, QString::fromLatin1(fall.box));
        if (fall.weg != Weg::adressbuch) tippen(kind<QLineEdit>(&f, QStringLiteral("Text4")), QStringLiteral("Maier"));
        tippen(kind<QLineEdit>(&f, QStringLiteral("Text5")), QStringLiteral("4711"));
        tippen(kind<QLineEdit>(&f, QStringLiteral("Text12")), QStringLiteral("10"));
        if (fall.weg == Weg::getippt) {
            tippen(e, QStringLiteral("Łódź"));
        } else if (fall.weg == Weg::eingefuegt) {
            QApplication::clipboard()->setText(QStringLiteral("Łódź"));
            e->setFocus();
            e->clear();
            e->paste();
        } else {
            kind<QPushButton>(&f, QStringLiteral("befehl8"))->click();
        }
        ASSERT_EQ(e->text(), QStringLiteral("Łódź"));
        gesagt(e, QStringLiteral("Ł"));
        kind<QPushButton>(&f, QStringLiteral("befehl2"))->click();
        EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
        EXPECT_EQ(e->text(), QStringLiteral("Łódź"));
        EXPECT_EQ(f.focusWidget(), e);
        EXPECT_EQ(e->selectedText(), QStringLiteral("Ł"));
        // "L" typed over the marked character: the next one is named, then none.
        taste(e, Qt::Key_L, QStringLiteral("L"));
        gesagt(e, QStringLiteral("ź"));
        taste(e, Qt::Key_End);
        taste(e, Qt::Key_Backspace);
        taste(e, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_EQ(hinweis(e), QString());
        kind<QPushButton>(&f, QStringLiteral("befehl2"))->click();
        ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
        ASSERT_TRUE(neu_gelesen(fall.feld == &UeberweisungSatz::EMPF_NAME ? QStringLiteral("Lódz")
                                : fall.weg == Weg::adressbuch             ? QStringLiteral("Bank")
                                                                          : QStringLiteral("Maier")));
        EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].*fall.feld), QStringLiteral("Lódz"));
    }
    // "Ändern" of the transfer shown keeps it as it is while a box holds such a character.
    f.zeile_waehlen(0);
    auto* zweck = kind<QLineEdit>(&f, QStringLiteral("Text8"));
    tippen(zweck, QStringLiteral("Gdańsk"));
    gesagt(zweck, QStringLiteral("ń"));
    kind<QPushButton>(&f, QStringLiteral("befehl3"))->click();
    EXPECT_EQ(f.focusWidget(), zweck);
    EXPECT_EQ(zweck->selectedText(), QStringLiteral("ń"));
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].VERW2), QString());
    f.close();
    Auto_Save = 0;
}

// Every text box of the slip takes no more characters than the transfers file and the bank file
// keep of its field, typed key by key or pasted, and says so beside the box: what it shows is
// what "Hinzufüg." stores, what the file gives at the next start, what the box shows again and
// what the bank file carries.
TEST_F(Fenster, EingabeTextboxenNehmenNurWasDieDateienHalten) {
    Auto_Save = -1;
    Form86 f;
    f.show();
    using U = UeberweisungSatz;
    struct Box {
        const char* name;
        int laenge;
        QString U::*feld;
    };
    // The bank box first: a bank typed there fills the ordering bank's code, account and
    // ledger account.
    const Box boxen[] = {
        {"text1", 27, &U::AUFTR_BANK}, {"Text2", 8, &U::AUFTR_BLZ}, {"Text4", 27, &U::EMPF_NAME},
        {"Text5", 10, &U::EMPF_KONTO}, {"Text6", 8, &U::EMPF_BLZ},  {"Text11", 27, &U::EMPF_BANK},
        {"Text7", 27, &U::VERW1},      {"Text8", 27, &U::VERW2},    {"Text14", 27, &U::VERW3},
        {"Text9", 27, &U::AG},         {"Text10", 10, &U::KONTO},   {"Text13", 9, &U::BELEG},
        {"Combo1", 5, &U::SOLL},       {"Combo2", 5, &U::HABEN},
    };
    const auto box = [&f](const char* name) -> QLineEdit* {
        QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    };
    for (const bool eingefuegt : {false, true}) {
        SCOPED_TRACE(eingefuegt ? "pasted" : "typed");
        keine_ueberweisungen();
        kind<QPushButton>(&f, QStringLiteral("befehl5"))->click();
        std::map<const char*, QString> gezeigt;
        int nr = 0;
        for (const Box& b : boxen) {
            SCOPED_TRACE(b.name);
            QLineEdit* e = box(b.name);
            ASSERT_NE(e, nullptr);
            // 31 characters, a purpose line as an invoice gives it.
            const QString text = QStringLiteral("%1 Rechnung 4711 vom 10.12.2026").arg(++nr, 2, 10, QLatin1Char('0'));
            e->setFocus();
            if (eingefuegt) {
                QApplication::clipboard()->setText(text);
                e->clear();
                e->paste();
            } else {
                tippen(e, text);
            }
            EXPECT_EQ(e->text(), text.left(b.laenge));
            QLabel* hinweis = laengenhinweis_pruefen(&f, e, b.laenge);
            if (hinweis) EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nicht übernommen")));
            gezeigt[b.name] = e->text();
        }
        tippen(kind<QLineEdit>(&f, QStringLiteral("Text12")), QStringLiteral("10"));
        kind<QPushButton>(&f, QStringLiteral("befehl2"))->click();
        ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
        // At the next start the file gives every field as its box showed it.
        ASSERT_TRUE(neu_gelesen(gezeigt["Text4"]).has_value());
        const U u = Ueberweisungsliste.Eintrag[1];
        for (const Box& b : boxen) EXPECT_EQ(rechts_trimmen(u.*b.feld), gezeigt[b.name]) << b.name;
        f.zeile_waehlen(0);
        for (const Box& b : boxen) EXPECT_EQ(box(b.name)->text(), gezeigt[b.name]) << b.name;
        // The bank file carries the texts whole, in its own characters.
        BankSatz bank;
        bank.BLZ = QStringLiteral("37050198");
        bank.Konto = QStringLiteral("1234567");
        const QByteArray datei =
            dtaus_bilden({u}, bank, DtaAuswahlSatz{}, QStringLiteral("Firma"), QDate(2026, 12, 10));
        ASSERT_EQ(datei.size(), DTA_A_LAENGE + DTA_C_LAENGE + DTA_E_LAENGE);
        const DtaCSatz c = DtaCSatz::aus_satz(datei.mid(DTA_A_LAENGE, DTA_C_LAENGE));
        for (const auto& [feld, name] : {std::pair{&DtaCSatz::EMPF_NAME, "Text4"},
                                         {&DtaCSatz::AG, "Text9"},
                                         {&DtaCSatz::VERW1, "Text7"},
                                         {&DtaCSatz::VERW2, "Text8"},
                                         {&DtaCSatz::VERW3, "Text14"}})
            EXPECT_EQ(rechts_trimmen(c.*feld), dta_text_wandeln(gezeigt[name])) << name;
    }
    f.close();
    Auto_Save = 0;
}

TEST_F(Fenster, EingabeAendernOhneBetragVerliertNichts) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20));
    Form86 f;
    f.zeile_waehlen(0);
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text12"))->text(), QStringLiteral(" 10.00"));
    kind<QLineEdit>(&f, QStringLiteral("Text12"))->clear();
    kind<QPushButton>(&f, QStringLiteral("befehl3"))->click();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 2);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].EMPF_NAME), QStringLiteral("Anton"));
    // With the amount: the changed recipient takes its sorted place; the choice is gone.
    kind<QLineEdit>(&f, QStringLiteral("Text12"))->setText(QStringLiteral("15.00"));
    kind<QLineEdit>(&f, QStringLiteral("Text4"))->setText(QStringLiteral("Zacharias"));
    kind<QPushButton>(&f, QStringLiteral("befehl3"))->click();
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 2);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[2].EMPF_NAME), QStringLiteral("Zacharias"));
    EXPECT_DOUBLE_EQ(Ueberweisungsliste.Eintrag[2].BETRAG, 15);
    EXPECT_EQ(f.ausgewaehlt(), 0);
    // Closing with Auto_Save off asks whether to store; Yes writes the file.
    antwort(QStringLiteral("Überweisungen"), ANTWORT_JA);
    f.close();
    EXPECT_TRUE(titel().contains(QStringLiteral("Überweisungen")));
    EXPECT_TRUE(QFile::exists(ueberweisungsdatei_basis() + QStringLiteral(".UEB")));
}

TEST_F(Fenster, EingabeEnterKetteUndDatum) {
    Form86 f;
    f.show();
    QApplication::setActiveWindow(&f);
    const auto feld = [&](const char* name) { return kind<QLineEdit>(&f, QString::fromLatin1(name)); };
    feld("Text14")->setFocus();
    taste(feld("Text14"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), feld("Text9"));
    taste(feld("Text9"), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), feld("Text14"));
    taste(feld("Text14"), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), feld("Text8"));
    taste(feld("Text10"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), kind<QPushButton>(&f, QStringLiteral("befehl2")));
    // The date is completed when it is left; an impossible one gives today after its message.
    feld("Text3")->setFocus();
    feld("Text3")->setText(QStringLiteral("3.12.24"));
    feld("Text4")->setFocus();
    EXPECT_EQ(feld("Text3")->text(), QStringLiteral("03.12.2024"));
    feld("Text3")->setFocus();
    feld("Text3")->setText(QStringLiteral("31.02.2024"));
    feld("Text4")->setFocus();
    EXPECT_EQ(feld("Text3")->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(kaesten().isEmpty());
}

TEST_F(Fenster, EingabeSummeDerBankSolangeGedrueckt) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20.5));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Cäsar"), 99, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    ASSERT_TRUE(ueberweisungen_speichern());
    Form86 f;
    f.resize(900, 700);
    f.show();
    auto* liste = kind<QListWidget>(&f, QStringLiteral("List1"));
    const QPoint zeile1 = liste->visualItemRect(liste->item(1)).center();
    QMouseEvent druck(QEvent::MouseButtonPress, zeile1, liste->viewport()->mapToGlobal(zeile1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &druck);
    EXPECT_TRUE(kind<QWidget>(&f, QStringLiteral("Label15"))->isVisible());
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Label16"))->text(), QStringLiteral("30,50"));
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Label17"))->text(), text_fest(QStringLiteral("Stadtsparkasse"), 27));
    QMouseEvent los(QEvent::MouseButtonRelease, zeile1, liste->viewport()->mapToGlobal(zeile1), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &los);
    EXPECT_FALSE(kind<QWidget>(&f, QStringLiteral("Label15"))->isVisible());
    // With Auto_Save every change is stored at once and closing asks nothing.
    Auto_Save = -1;
    f.zeile_waehlen(2);
    kind<QPushButton>(&f, QStringLiteral("befehl4"))->click();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 2);
    f.close();
    EXPECT_TRUE(kaesten().isEmpty());
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 2);
}

// --- slip layout editor -------------------------------------------------------------------

TEST_F(Fenster, LayoutEditorSpeichertGenauSeineSchluessel) {
    const QString abschnitt = QStringLiteral("Mandant-FIRMA-Ueberweisungen");
    const char* const felder[] = {"BANK",   "AUFTR_BLZ", "DATUM", "EMPF", "BLZ",   "KONTO_EMP", "KREDIT",
                                  "BETRAG", "VERW1",     "VERW2", "AG",   "KONTO", "BETRAG2"};
    QStringList erwartet;
    const auto variante = [&](int n) {
        for (const char* f : felder)
            erwartet << QStringLiteral("FO_UW%1_%2_OBEN").arg(n).arg(QLatin1String(f))
                     << QStringLiteral("FO_UW%1_%2_LINKS").arg(n).arg(QLatin1String(f));
    };
    variante(1);
    erwartet << "FO_UW_SEITE_LAENGE"
             << "FO_UW1_DR_BANK"
             << "FO_UW_SEITENVORSCHUB"
             << "FO_UW_KOPF_BOLD"
             << "FO_UW_KOPF_ITALIC"
             << "FO_UW_KOPF.SIZE"
             << "FO_UW_KOPF_FONT";
    variante(2);
    erwartet << "FO_UW2_DR_BANK";
    variante(3);
    erwartet << "FO_UW3_DR_BANK";
    {
        // Abbrechen stores nothing.
        Form81b f;
        kind<QPushButton>(&f, QStringLiteral("Command3D2"))->click();
        EXPECT_TRUE(profil_abschnitt_lesen(mandantendatei_pfad(), abschnitt).isEmpty());
    }
    Form81b f;
    kind<QListWidget>(&f, QStringLiteral("Outline1"))->setCurrentRow(1);
    EXPECT_TRUE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(1)"))->isVisibleTo(&f));
    EXPECT_FALSE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(0)"))->isVisibleTo(&f));
    tippen(kind<QLineEdit>(&f, QStringLiteral("Text52")), QStringLiteral("2,5"));  // variant 2, bank x
    kind<QCheckBox>(&f, QStringLiteral("Check2"))->setChecked(true);
    kind<QPushButton>(&f, QStringLiteral("Command3D1"))->click();
    QStringList geschrieben;
    QHash<QString, QString> werte;
    // (The reader gives the values without the blank that stands before a number in the file.)
    for (const auto& [k, w] : profil_abschnitt_lesen(mandantendatei_pfad(), abschnitt)) {
        geschrieben << k;
        werte.insert(k, w);
    }
    EXPECT_EQ(geschrieben, erwartet);
    EXPECT_EQ(werte.value(QStringLiteral("FO_UW2_BANK_LINKS")), QStringLiteral("2.5"));
    EXPECT_EQ(werte.value(QStringLiteral("FO_UW2_DR_BANK")), QStringLiteral("1"));
    EXPECT_EQ(werte.value(QStringLiteral("FO_UW1_DR_BANK")), QStringLiteral("0"));
    EXPECT_EQ(werte.value(QStringLiteral("FO_UW_KOPF_FONT")), QStringLiteral("Courier New"));
}

TEST_F(Fenster, LayoutEditorRundetUndBehaeltSeitenlaenge) {
    const QString a = QStringLiteral("Mandant-FIRMA-Ueberweisungen");
    ini_schreiben(a, QStringLiteral("FO_UW1_BANK_OBEN"), QStringLiteral(" 2.456"), mandantendatei_pfad());
    ini_schreiben(a, QStringLiteral("FO_UW3_DR_BANK"), QStringLiteral("-1"), mandantendatei_pfad());
    ini_schreiben(a, QStringLiteral("FO_UW_SEITE_LAENGE"), QStringLiteral(" 10"), mandantendatei_pfad());
    ini_schreiben(a, QStringLiteral("FO_UW_SEITENVORSCHUB"), QStringLiteral("-1"), mandantendatei_pfad());
    Form81b f;
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text2"))->text(), QStringLiteral(" 2.46"));
    EXPECT_TRUE(kind<QCheckBox>(&f, QStringLiteral("Check3"))->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(&f, QStringLiteral("Check3D1"))->isChecked());
    tippen(kind<QLineEdit>(&f, QStringLiteral("Text1")), QStringLiteral("3,5"));
    kind<QPushButton>(&f, QStringLiteral("Command3D1"))->click();
    const auto wert = [&](const char* k) {
        return ini_lesen(a, QString::fromLatin1(k), QString(), mandantendatei_pfad());
    };
    EXPECT_EQ(wert("FO_UW1_BANK_OBEN"), QStringLiteral("2.46"));
    EXPECT_EQ(wert("FO_UW1_BANK_LINKS"), QStringLiteral("3.5"));
    EXPECT_EQ(wert("FO_UW3_DR_BANK"), QStringLiteral("1"));
    EXPECT_EQ(wert("FO_UW_SEITE_LAENGE"), QStringLiteral("10"));
    EXPECT_EQ(wert("FO_UW_SEITENVORSCHUB"), QStringLiteral("-1"));
}

// The first and the last position of the slips, typed and pasted with every text of the table:
// OK stores the number each box read, to the hundredth, in the settings file, or nothing with
// the words beside the box (its page shown) and the editor open.
TEST_F(Fenster, LayoutEditorPositionenGetipptWieEingefuegt) {
    Form81b f;
    const std::map<QString, double*> ziele{{QStringLiteral("Text1"), &UeberweisungsLayout.Variante[0].BANK_LINKS},
                                           {QStringLiteral("Text61"), &UeberweisungsLayout.Variante[2].BETRAG2_OBEN}};
    // What the settings file holds of the box's number.
    const auto gelesen = [](const Zahlbox& box) {
        return ini_zahl_lesen(QStringLiteral("Mandant-FIRMA-Ueberweisungen"),
                              box.name == QLatin1String("Text1") ? QStringLiteral("FO_UW1_BANK_LINKS")
                                                                 : QStringLiteral("FO_UW3_BETRAG2_OBEN"),
                              QString(), mandantendatei_pfad());
    };
    const Zahlboxbefehl b = zahlboxbefehl_markiert(
        &f, ziele, [&] { kind<QPushButton>(&f, QStringLiteral("Command3D1"))->click(); }, gelesen);
    const auto stelle = [](const char* name) { return laengenbox(QLatin1String(name), 2); };
    zahlboxen_durchgehen(&f, {stelle("Text1"), stelle("Text61")}, b);
}

// The words of a position that is no number stand beside its box, its page shown, over no other
// box, label or button of the editor.
TEST_F(Fenster, LayoutEditorWorteDeckenNichts) {
    Form81b f;
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { kind<QPushButton>(&f, QStringLiteral("Command3D1"))->click(); });
}

// --- transfer database window ---------------------------------------------------------------

// Twelve transfers and twelve rows of the database, K01 to K12, K05 chosen: after "Neu" (or a
// "Hinzufüg." that moved the transfers) "Ändern" and "Löschen" touch no stored one and say why.
TEST_F(Fenster, AendernUndLoeschenOhneGezeigtenEintragWerdenAbgewiesen) {
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(ueberweisung(name, 10));
        zeile_eintragen(name, 10);
    }
    const auto empfaenger = [] {
        QStringList n;
        for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
            n << rechts_trimmen(Ueberweisungsliste.Eintrag[size_t(i)].EMPF_NAME);
        return n;
    };
    const auto datenbank = [] {
        QStringList n;
        for (const UeberweisungsdatenbankSatz& z : zeilen()) n << z.EMPF_NAME;
        return n;
    };
    const struct {
        Listenwahlfenster w;
        std::function<std::unique_ptr<QWidget>()> oeffnen;
    } faelle[] = {
        {{"Form86", empfaenger, [&](const QString& k) { return int(empfaenger().indexOf(k)); }, "List1", "Text4",
          "befehl5", "befehl2", "befehl3", "befehl4",
          [](QWidget& f) {
              zeichen_tippen(kind<QLineEdit>(&f, QStringLiteral("Text5")), QStringLiteral("4711"));
              zeichen_tippen(kind<QLineEdit>(&f, QStringLiteral("Text12")), QStringLiteral("10"));
          }},
         [] { return std::make_unique<Form86>(); }},
        // The list shows a line for each recipient (in the order of their names) with the rows below.
        {{"Form111",
          datenbank,
          [&](const QString& k) { return int(datenbank().indexOf(k)); },
          "Outline1",
          "Text1(0)",
          "Command3D4",
          "",
          "Command3D3",
          "löschen",
          {}},
         [] { return std::make_unique<Form111>(); }},
    };
    for (const auto& fall : faelle) listenwahl_alle_wege(fall.w, fall.oeffnen, [this] { return kaesten(); });
}

TEST_F(Fenster, DatenbankAendernImSatz) {
    zeile_eintragen(QStringLiteral("Anton"), 10);
    Form111 f;
    auto* betrag = kind<QLineEdit>(&f, QStringLiteral("Text1(4)"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Anton"));
    EXPECT_EQ(betrag->text(), QStringLiteral(" 10.00"));
    EXPECT_TRUE(kind<QCheckBox>(&f, QStringLiteral("Kontroll1"))->isChecked());
    tippen(betrag, QStringLiteral("12,5"));
    EXPECT_EQ(betrag->text(), QStringLiteral("12.5"));
    kind<QPushButton>(&f, QStringLiteral("Command3D3"))->click();
    auto z = zeilen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_DOUBLE_EQ(z[0].BETRAG, 12.5);
    EXPECT_EQ(z[0].SOLL, QStringLiteral("1600"));  // the columns the window does not show stay
    // OK with edits of a shown row asks, and stores into that row; No drops them.
    f.vor();
    tippen(betrag, QStringLiteral("20"));
    antwort(QStringLiteral("Überweisungs-Datenbank"), ANTWORT_NEIN);
    kind<QPushButton>(&f, QStringLiteral("Command1"))->click();
    z = zeilen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_DOUBLE_EQ(z[0].BETRAG, 12.5);
    tippen(betrag, QStringLiteral("30"));
    antwort(QStringLiteral("Überweisungs-Datenbank"), ANTWORT_JA);
    kind<QPushButton>(&f, QStringLiteral("Command3D1"))->click();
    z = zeilen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_DOUBLE_EQ(z[0].BETRAG, 30);
}

// Another workstation changed, renamed or deleted the transfer A shows: A's "Ändern" and
// "Löschen" are refused in words, the other's transfer stands, and what A typed stays.
TEST_P(FensterZweiArbeitsplaetze, DatenbankAendernUndLoeschenUeberEineFremdeAenderungAbgewiesen) {
    std::unique_ptr<Form111> f;
    const auto zweck = [&f] { return kind<QLineEdit>(f.get(), QStringLiteral("Text1(5)")); };
    Fremdaenderungsfenster w;
    w.pfad = Ueberweisungsdatenbank.pfad();
    w.tabelle = UEBERWEISUNGSTABELLE;
    w.feld = QStringLiteral("VERW1");
    w.wert = QStringLiteral("Von B");
    w.schluesselfeld = QStringLiteral("EMPF_NAME");
    w.neuer_schluessel = QStringLiteral("Zorro");
    w.anlegen = [] {
        zeile_eintragen(QStringLiteral("Anton"), 10);
        const int64_t nr = Ueberweisungsdatenbank.recordset(UEBERWEISUNGSTABELLE).schluessel();
        zeile_eintragen(QStringLiteral("Berta"), 20);
        return nr;
    };
    w.zeigen = [&] {
        f = std::make_unique<Form111>();
        ASSERT_EQ(zweck()->text(), QStringLiteral("Miete Anton"));
    };
    w.tippen = [&] {
        zweck()->selectAll();
        tippen(zweck(), QStringLiteral("Von A"));
    };
    w.getipptes_steht = [&] { return zweck()->text() == QStringLiteral("Von A"); };
    w.druecken = [&] { kind<QPushButton>(f.get(), QStringLiteral("Command3D3"))->click(); };
    w.schliessen = [&] { f.reset(); };
    const auto leeren = [this] { kaesten_leeren(); };
    const auto texte = [this] {
        QStringList t;
        for (const GezeigteMeldung& m : kaesten()) t << m.text;
        return t;
    };
    fremdaenderungen_pruefen(w, leeren, texte);
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { kind<QPushButton>(f.get(), QStringLiteral("löschen"))->click(); },
                                 [&] { return zweck()->text() == QStringLiteral("Miete Anton"); }),
                             leeren, texte);
}

TEST_F(Fenster, DatenbankSatzGanzOderGarNicht) {
    zeile_eintragen(QStringLiteral("Anton"), 10);
    Form111 f;
    kind<QLineEdit>(&f, QStringLiteral("Text1(5)"))->setText(QStringLiteral("Neuer Zweck"));
    kind<QLineEdit>(&f, QStringLiteral("Text1(4)"))->setText(QStringLiteral("55"));
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("aendern")) throw Datenbankfehler(DB_GESPERRT, QStringLiteral("Datensatz gesperrt"));
    });
    kind<QPushButton>(&f, QStringLiteral("Command3D3"))->click();
    datenbankbeobachter_setzen({});
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_DOUBLE_EQ(z[0].BETRAG, 10);
    EXPECT_EQ(z[0].VERW1, QStringLiteral("Miete Anton"));
    ASSERT_FALSE(kaesten().isEmpty());
    EXPECT_TRUE(kaesten().last().titel.startsWith(QStringLiteral("Nexaro-Form: Fehler !")));
    // The fields stay as typed, for another try.
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(5)"))->text(), QStringLiteral("Neuer Zweck"));
    EXPECT_TRUE(f.geaendert());
}

TEST_F(Fenster, DatenbankLeerNeuerSatzUndLoeschen) {
    Form111 f;
    EXPECT_TRUE(f.neu_modus());
    // A recipient of more than 27 characters cannot be typed: the box holds the column's width.
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->maxLength(), 27);
    kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Berta"));
    kind<QPushButton>(&f, QStringLiteral("neu"))->click();
    ASSERT_EQ(zeilen().size(), 1);
    // "Löschen" right after "Hinzufüg." shows no row: refused in words, what was typed stays.
    tippen(kind<QLineEdit>(&f, QStringLiteral("Text1(0)")), QStringLiteral("Cäsar"));
    kind<QPushButton>(&f, QStringLiteral("löschen"))->click();
    ASSERT_EQ(kaesten().size(), 1);
    EXPECT_EQ(kaesten()[0].text, grundlage::keine_zeile_zum_loeschen_text());
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Cäsar"));
    ASSERT_EQ(zeilen().size(), 1);
    // The last row shown and deleted: the notice and an empty window.
    f.eintrag_waehlen(kind<QTreeWidget>(&f, QStringLiteral("Outline1"))->topLevelItem(0)->child(0));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Berta"));
    antwort(QStringLiteral("FRAGE"), ANTWORT_JA);
    kind<QPushButton>(&f, QStringLiteral("löschen"))->click();
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_EQ(titel().mid(1), QStringList({"FRAGE", "Hinweis"}));
    EXPECT_EQ(kind<QTreeWidget>(&f, QStringLiteral("Outline1"))->topLevelItemCount(), 0);
}

TEST_F(Fenster, DatenbankListeUndUebergabe) {
    zeile_eintragen(QStringLiteral("Müller"), 10);
    zeile_eintragen(QStringLiteral("Anton"), 20);
    zeile_eintragen(QStringLiteral("Müller"), 30);
    Form111 f;
    auto* liste = kind<QTreeWidget>(&f, QStringLiteral("Outline1"));
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    EXPECT_EQ(liste->topLevelItem(1)->text(0), QStringLiteral("Müller"));
    EXPECT_EQ(liste->topLevelItem(1)->childCount(), 2);
    // A recipient entry empties the fields; a purpose entry shows its row.
    f.eintrag_waehlen(liste->topLevelItem(1));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QString());
    f.eintrag_waehlen(liste->topLevelItem(0)->child(0));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Anton"));
    // Typing in the search box selects; a character without a match stays and the entry
    // stays marked; a recipient recorded after the list was read is found.
    tippen(kind<QLineEdit>(&f, QStringLiteral("Text3")), QStringLiteral("mü"));
    EXPECT_EQ(liste->currentItem(), liste->topLevelItem(1));
    kind<QLineEdit>(&f, QStringLiteral("Text3"))->setText(QStringLiteral("müx"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text3"))->text(), QStringLiteral("müx"));
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text(0), QStringLiteral("Müller"));
    zeile_eintragen(QStringLiteral("Zeller"), 5);
    kind<QLineEdit>(&f, QStringLiteral("Text3"))->setText(QStringLiteral("ze"));
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text(0), QStringLiteral("Zeller"));
    // The hand-over: recipient and his bank data under the keys of their meaning.
    kind<QPushButton>(&f, QStringLiteral("Command4"))->click();
    EXPECT_EQ(uebergabe(QStringLiteral("nachname")), QStringLiteral("Anton"));
    EXPECT_EQ(uebergabe(QStringLiteral("bank")), QStringLiteral("Postbank"));
    EXPECT_EQ(uebergabe(QStringLiteral("blz")), QStringLiteral("10020030"));
    EXPECT_EQ(uebergabe(QStringLiteral("konto")), QStringLiteral("4711"));
    EXPECT_EQ(uebergabe(QStringLiteral("anrede")), QString());
}

TEST_F(Fenster, DatenbankErneutMitEigenenKonten) {
    zeile_eintragen(QStringLiteral("Anton"), 10, QStringLiteral("4900"));
    // The entry window is open with another transfer's posting data typed in.
    auto* eingabe = new Form86;
    eingabe->setAttribute(Qt::WA_DeleteOnClose);
    eingabe->show();
    kind<QComboBox>(eingabe, QStringLiteral("Combo1"))->setEditText(QStringLiteral("1600"));
    Form111 f;
    kind<QPushButton>(&f, QStringLiteral("Command5"))->click();
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
    const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[1];
    EXPECT_EQ(rechts_trimmen(u.EMPF_NAME), QStringLiteral("Anton"));
    EXPECT_EQ(rechts_trimmen(u.SOLL), QStringLiteral("4900"));
    EXPECT_EQ(rechts_trimmen(u.HABEN), QStringLiteral("1200"));
    EXPECT_EQ(rechts_trimmen(u.BELEG), QStringLiteral("B-7"));
    EXPECT_EQ(u.BUCHEN, -1);
    EXPECT_DOUBLE_EQ(u.BETRAG, 10);
    EXPECT_EQ(u.DATUM, double(tagnummer(QDate::currentDate())));
    EXPECT_TRUE(QFile::exists(ueberweisungsdatei_basis() + QStringLiteral(".UEB")));
    EXPECT_EQ(Form86::offen(), nullptr);
    // Without a recipient nothing is taken.
    kind<QPushButton>(&f, QStringLiteral("Command3D4"))->click();
    kind<QPushButton>(&f, QStringLiteral("Command5"))->click();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(titel().last(), QStringLiteral("Überweisungen übertragen"));
}

// "Überweisung erneut durchführen" with a recipient the transfers file cannot keep ("Łódź GmbH"):
// the character is named beside the box, as on the slip, and nothing goes into the list or its
// file, not as "?" either; corrected, the transfer is taken as shown.
TEST_F(Fenster, DatenbankErneutMitZeichenDieDieUeberweisungsdateiNichtHaelt) {
    zeile_eintragen(QStringLiteral("Anton"), 10);
    Form111 f;
    f.show();
    auto* empfaenger = kind<QLineEdit>(&f, QStringLiteral("Text1(0)"));
    empfaenger->setFocus();
    empfaenger->selectAll();
    empfaenger->del();
    tippen(empfaenger, QStringLiteral("Łódź GmbH"));
    kind<QPushButton>(&f, QStringLiteral("Command5"))->click();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
    EXPECT_FALSE(QFile::exists(ueberweisungsdatei_basis() + QStringLiteral(".UEB")));
    const QLabel* hinweis = grundlage::boxhinweis(empfaenger, QStringLiteral("Zeichensatzhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("\"Ł\"")) &&
                hinweis->text().contains(QStringLiteral("Überweisungsdatei")))
        << hinweis->text().toStdString();
    EXPECT_EQ(empfaenger->selectedText(), QStringLiteral("Ł"));
    EXPECT_EQ(empfaenger->text(), QStringLiteral("Łódź GmbH"));
    empfaenger->setText(QStringLiteral("Lodz GmbH"));
    kind<QPushButton>(&f, QStringLiteral("Command5"))->click();
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].EMPF_NAME), QStringLiteral("Lodz GmbH"));
}

// A row of the database whose amount the transfers file does not keep (stored before that
// bound) is not taken into the list: the window says the bound beside the amount, the list's
// insert in a message; the list and its file stay as they were.
TEST_F(Fenster, DatenbankBetragJenseitsDerBankdateiNichtUebernommen) {
    const QString worte = QStringLiteral("Der Betrag ist höchstens 999.999.999,99 ...");
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20));
    ASSERT_TRUE(ueberweisungen_speichern());
    const QString datei = ueberweisungsdatei_basis() + QStringLiteral(".UEB");
    const QByteArray vorher = datei_lesen(datei);
    zeile_eintragen(QStringLiteral("Anton"), 1000000000);
    Form111 f;
    f.show();
    kind<QPushButton>(&f, QStringLiteral("Command5"))->click();
    EXPECT_EQ(zahlbox_worte(kind<QLineEdit>(&f, QStringLiteral("Text1(4)"))), worte);
    EXPECT_TRUE(kaesten().isEmpty());
    EXPECT_FALSE(ueberweisung_erneut_einfuegen(zeilen().value(0)));
    ASSERT_EQ(kaesten().size(), 1);
    EXPECT_EQ(kaesten()[0].text, worte);
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].EMPF_NAME), QStringLiteral("Berta"));
    EXPECT_EQ(datei_lesen(datei), vorher);
    EXPECT_EQ(neu_gelesen(QStringLiteral("Berta")), 20);
}

// The amount of a transfer, typed and pasted with every text of the table and the bounds of
// the transfers file, in the entry window and in the database window: "Hinzufüg." and "Ändern"
// keep the number the box read to the cent, the entry window's transfer read back so from the
// file as at the next start, or nothing with the words beside the box.
TEST_F(Fenster, BetraegeLesenGetipptWieEingefuegt) {
    const auto cent = [](double wert) { return cent_runden(wert); };
    {
        // Every transfer added is stored at once.
        Auto_Save = -1;
        Form86 f;
        f.show();
        int nr = 0;
        QString name;
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
            ueberweisungen_loeschen();
            name = QStringLiteral("E%1").arg(++nr);
            kind<QLineEdit>(&f, QStringLiteral("Text4"))->setText(name);
            kind<QLineEdit>(&f, QStringLiteral("Text5"))->setText(QStringLiteral("4711"));
        };
        b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(&f, QStringLiteral("befehl2"))->click(); };
        b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
            for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
                if (trimmen(Ueberweisungsliste.Eintrag[size_t(i)].EMPF_NAME) == name)
                    return Ueberweisungsliste.Eintrag[size_t(i)].BETRAG;
            return std::nullopt;
        };
        b.gespeichert_als = cent;
        b.neu_gelesen = [&](const Zahlbox&) { return neu_gelesen(name); };
        zahlboxen_durchgehen(&f, {ueberweisungsbox(QStringLiteral("Text12"))}, b);
        f.close();
        Auto_Save = 0;
    }
    zeile_eintragen(QStringLiteral("Anton"), 10);
    Form111 f;
    f.show();
    auto* betrag = kind<QLineEdit>(&f, QStringLiteral("Text1(4)"));
    Zahlboxbefehl b;
    // The row holds 777 before each case, so that a case that stores nothing leaves it.
    // "Ändern" leaves the window on a new entry: the row is shown again before each step.
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        f.vor();
        zahl_tippen(betrag, QStringLiteral("777"));
        kind<QPushButton>(&f, QStringLiteral("Command3D3"))->click();
        ASSERT_EQ(zeilen().value(0).BETRAG, 777);
        f.vor();
    };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(&f, QStringLiteral("Command3D3"))->click(); };
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        const auto z = zeilen();
        EXPECT_EQ(z.size(), 1);
        if (z.isEmpty() || z[0].BETRAG == 777) return std::nullopt;
        return z[0].BETRAG;
    };
    b.gespeichert_als = cent;
    zahlboxen_durchgehen(&f, {ueberweisungsbox(QStringLiteral("Text1(4)"))}, b);
}

// A full list of transfers of the largest amount the entry window takes: stored, every one
// read back from the transfers file as at the next start, and the bank file made of them keeps
// each amount and their total.
TEST_F(Fenster, GroessteBetraegeNachDemNeustartAlleDaUndImBankdateiSatz) {
    Auto_Save = -1;
    Form86 f;
    f.show();
    auto* betrag = kind<QLineEdit>(&f, QStringLiteral("Text12"));
    const std::optional<QString> groesste = zahlbox_groesste(betrag, 2);
    ASSERT_TRUE(groesste.has_value());
    const double wert = zahl_lesen(zahltext_angleichen(*groesste));
    for (int i = 1; i <= UEBERWEISUNGEN_MAX; ++i) {
        kind<QLineEdit>(&f, QStringLiteral("Text4"))->setText(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')));
        kind<QLineEdit>(&f, QStringLiteral("Text5"))->setText(QStringLiteral("4711"));
        kind<QLineEdit>(&f, QStringLiteral("Text6"))->setText(QStringLiteral("10020030"));
        zahl_tippen(betrag, *groesste);
        kind<QPushButton>(&f, QStringLiteral("befehl2"))->click();
    }
    ASSERT_EQ(Ueberweisungsliste.Anzahl, UEBERWEISUNGEN_MAX);
    for (int i = 1; i <= UEBERWEISUNGEN_MAX; ++i) {
        const QString name = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(neu_gelesen(name), wert);
    }
    ASSERT_EQ(Ueberweisungsliste.Anzahl, UEBERWEISUNGEN_MAX);
    QVector<UeberweisungSatz> liste;
    for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i) {
        liste << Ueberweisungsliste.Eintrag[size_t(i)];
        EXPECT_EQ(dta_ueberweisung_pruefen(liste.last()), QString());
    }
    const QByteArray datei =
        dtaus_bilden(liste, Bankliste.Eintrag[1], optionen(), QStringLiteral("Firma"), QDate(2024, 12, 2), nullptr);
    ASSERT_EQ(datei.size(), DTA_A_LAENGE + UEBERWEISUNGEN_MAX * DTA_C_LAENGE + DTA_E_LAENGE);
    const long long cent = std::llround(wert * 100);
    for (int i = 0; i < UEBERWEISUNGEN_MAX; ++i)
        EXPECT_EQ(DtaCSatz::aus_satz(datei.mid(DTA_A_LAENGE + i * DTA_C_LAENGE, DTA_C_LAENGE)).Pfennig, cent);
    EXPECT_EQ(DtaESatz::aus_satz(datei.right(DTA_E_LAENGE)).Summe, UEBERWEISUNGEN_MAX * cent);
    f.close();
}
