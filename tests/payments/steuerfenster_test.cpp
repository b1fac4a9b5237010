// The tax rates window driven by its controls: the keys as loaded, typing as the window
// mends it, OK refused while a filled row names no account, nothing stored without OK, a
// failed write reported with the keys kept as they were.
#include "jahrtest.h"
#include "zahlboxtabelle.h"
#include "fensterhilfe.h"

#include "foundation/globale.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/zugriffscodes.h"
#include "foundation/steuerarten.h"
#include "payments/windows/Form9.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

using namespace zahlungen;

namespace {

void verlassen(QWidget* w) {
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &aus);
}

void loslassen(QWidget* w) {
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w, &los);
}

SteuerartSatz schluessel(const char* konto, double satz, const char* text, int16_t mwst) {
    SteuerartSatz s;
    s.Konto = text_fest(QString::fromLatin1(konto), 5);
    s.Satz = satz;
    s.Text1 = text_fest(QString::fromUtf8(text), 40);
    s.Text2 = text_fest(QStringLiteral("zwei"), 40);
    s.Text3 = text_fest(QString(), 40);
    s.MwSt = mwst;
    return s;
}

}  // namespace

class Steuerfenster : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1200"), QStringLiteral("BANK"));
        konto_eintragen(1, 1, QStringLiteral("1576"), QStringLiteral("VST19"));
        konto_eintragen(1, 2, QStringLiteral("1776"), QStringLiteral("UST19"));
        jahr_anlegen();
        steuerarten_vorbelegen();
        Steuerarten[1] = schluessel("1576", 19, "Vorsteuer 19 %", 0);
        Steuerarten[2] = schluessel("1776", 19, "Umsatzsteuer 19 %", -1);
        for (int i = 3; i <= STEUERARTEN_MAX; ++i) Steuerarten[static_cast<size_t>(i)] = schluessel("", 0, "", 0);
        Steuerarten[9] = schluessel("1200", 5, "neun", 0);  // beyond the window's rows
        ASSERT_TRUE(steuerarten_speichern());
        gespeichert_ = inhalt(QStringLiteral("STEUERN.ART"));
        hostmodul_einrichten({});
        QObject::connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, &empfaenger_,
                         [this](Stammdatenart art) {
                             EXPECT_EQ(art, Stammdatenart::steuersaetze);
                             ++nachbereitet_;
                         });
    }
    void TearDown() override {
        hostmodul_einrichten({});
        steuerarten_vorbelegen();
        JahrTest::TearDown();
    }
    static QLineEdit* konto(Form9& f, int i) { return f.Kombo1[static_cast<size_t>(i)]->lineEdit(); }
    QByteArray gespeichert_;
    int nachbereitet_ = 0;
    QObject empfaenger_;
};

TEST_F(Steuerfenster, ZeigtDieSchluesselEinsBisAcht) {
    Form9 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Steuersätze festlegen"));
    auto* k0 = kind<QComboBox>(&f, QStringLiteral("Kombo1(0)"));
    ASSERT_EQ(k0->count(), 3);  // every account of the chart
    EXPECT_EQ(k0->itemText(1), QStringLiteral("1576 "));
    EXPECT_EQ(k0->currentText(), QStringLiteral("1576"));
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Panel1(0)"))->text(), QStringLiteral("Konto 1576"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(0)"))->text(), QStringLiteral(" 19.00"));
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text2(1)"))->text(), QStringLiteral("Umsatzsteuer 19 %"));
    EXPECT_FALSE(kind<QCheckBox>(&f, QStringLiteral("MwSt_Kennung(0)"))->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(&f, QStringLiteral("MwSt_Kennung(1)"))->isChecked());
    EXPECT_EQ(kind<QComboBox>(&f, QStringLiteral("Kombo1(2)"))->currentText(), QString());
    EXPECT_EQ(kind<QLineEdit>(&f, QStringLiteral("Text1(2)"))->text(), QString());  // a rate of 0 shows nothing
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Panel1(2)"))->text(), QString());
    EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("Kombo1(7)")), nullptr);
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Kombo1(8)")), nullptr);
}

TEST_F(Steuerfenster, EingabenWieGetipptUndMitOkGespeichert) {
    Form9 f;
    // A short code becomes the account's number once the field is left.
    tippen(konto(f, 2), QStringLiteral("UST19"));
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Panel1(2)"))->text(), QStringLiteral("Konto 1776"));
    verlassen(konto(f, 2));
    EXPECT_EQ(konto(f, 2)->text(), QStringLiteral("1776"));
    EXPECT_EQ(f.Bezeichnung4->text(), QString());
    // A comma typed in the rate is a point; leaving the field shows two decimals.
    tippen(f.Text1[2], QStringLiteral("16,5"));
    EXPECT_EQ(f.Text1[2]->text(), QStringLiteral("16.5"));
    verlassen(f.Text1[2]);
    EXPECT_EQ(f.Text1[2]->text(), QStringLiteral(" 16.50"));
    // The key's text keeps its comma.
    tippen(f.Text2[2], QStringLiteral("Vorsteuer 7,5 %"));
    EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("Vorsteuer 7,5 %"));
    f.MwSt_Kennung[2]->setChecked(true);
    // An account text longer than five characters is cut on key release; not an account.
    tippen(konto(f, 3), QStringLiteral("1200999"));
    loslassen(konto(f, 3));
    EXPECT_EQ(konto(f, 3)->text(), QStringLiteral("12009"));
    verlassen(konto(f, 3));
    EXPECT_EQ(f.Bezeichnung4->text(), QStringLiteral("Dieses Konto gibt es nicht !"));
    konto(f, 3)->clear();
    // Key 1 emptied: stored as an empty key.
    konto(f, 0)->clear();
    f.Text1[0]->clear();
    f.Text2[0]->clear();

    f.befehl1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(nachbereitet_, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Steuerarten[1].Konto, QStringLiteral("     "));
    EXPECT_EQ(Steuerarten[1].Satz, 0);
    EXPECT_EQ(Steuerarten[1].Text1, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(Steuerarten[3].Konto, QStringLiteral("1776 "));
    EXPECT_EQ(Steuerarten[3].Satz, 16.5);
    EXPECT_EQ(Steuerarten[3].Text1, text_fest(QStringLiteral("Vorsteuer 7,5 %"), 40));
    EXPECT_EQ(Steuerarten[3].MwSt, -1);
    EXPECT_EQ(Steuerarten[2].Text2, text_fest(QStringLiteral("zwei"), 40));  // the further texts stay
    EXPECT_EQ(Steuerarten[9].Konto, QStringLiteral("1200 "));                // and the keys beyond 8

    // What the file holds: read back into a fresh table.
    steuerarten_vorbelegen();
    steuerarten_lesen(0);
    EXPECT_EQ(Steuerarten[2].Konto, QStringLiteral("1776 "));
    EXPECT_EQ(Steuerarten[3].Konto, QStringLiteral("1776 "));
    EXPECT_EQ(Steuerarten[3].Satz, 16.5);
    EXPECT_EQ(Steuerarten[3].Text1, text_fest(QStringLiteral("Vorsteuer 7,5 %"), 40));
    EXPECT_EQ(Steuerarten[3].MwSt, -1);
    EXPECT_EQ(Steuerarten[1].Konto, QStringLiteral("     "));
    EXPECT_EQ(Steuerarten[9].Satz, 5);
}

TEST_F(Steuerfenster, OkVerweigertSolangeEineGefuellteZeileKeinKontoNennt) {
    struct Fall {
        int zeile;
        const char* konto;
        const char* satz;
        const char* text;
    };
    // Any row decides, not only the first; an account that does not exist, and a rate or a
    // text without an account.
    for (const Fall& fall : {Fall{0, "9999", "", ""}, Fall{5, "47", " 7.00", "Vorsteuer 7 %"}, Fall{7, "", "19", ""},
                             Fall{4, "", "", "nur Text"}}) {
        SCOPED_TRACE(fall.zeile);
        meldungen_.leeren();
        const auto vorher = Steuerarten;
        Form9 f;
        f.show();
        konto(f, fall.zeile)->setText(QString::fromLatin1(fall.konto));
        f.Text1[static_cast<size_t>(fall.zeile)]->setText(QString::fromLatin1(fall.satz));
        f.Text2[static_cast<size_t>(fall.zeile)]->setText(QString::fromLatin1(fall.text));
        f.Text2[1]->setText(QStringLiteral("geändert"));
        f.befehl1->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text,
                  QStringLiteral("Es wurden Konten, angegeben, die noch nicht existieren !"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler !"));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_OK | MB_AUSRUF);
        EXPECT_EQ(f.Bezeichnung4->text(), QStringLiteral("Dieses Konto gibt es nicht !"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(nachbereitet_, 0);
        EXPECT_EQ(Steuerarten[2].Text1, vorher[2].Text1);
        EXPECT_EQ(Steuerarten[1].Konto, vorher[1].Konto);
        EXPECT_EQ(inhalt(QStringLiteral("STEUERN.ART")), gespeichert_);
        f.hide();
    }
}

TEST_F(Steuerfenster, OhneOkNichtsGespeichertEscIstOk) {
    {
        Form9 f;
        f.show();
        f.Text1[1]->setText(QStringLiteral("7"));
        f.close();
        EXPECT_EQ(nachbereitet_, 1);
        EXPECT_EQ(Steuerarten[2].Satz, 19);
        EXPECT_EQ(inhalt(QStringLiteral("STEUERN.ART")), gespeichert_);
    }
    Form9 f;
    f.show();
    f.Text1[1]->setText(QStringLiteral("7"));
    taste(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Steuerarten[2].Satz, 7);
    EXPECT_NE(inhalt(QStringLiteral("STEUERN.ART")), gespeichert_);
}

// Another workstation stores keys while this window shows them: a change of key 1 here leaves
// its keys 2 and 5 as stored; a change of key 2, which it changed too, is refused in the
// database layer's words, what was typed stays and nothing is written; asked to, the window
// then shows the keys as stored.
TEST_F(Steuerfenster, NurGeaenderteZeilenUndKeineUeberEineFremdGeaenderte) {
    // The other workstation's store: the file as it holds it, the keys here left as they were.
    const auto anderer_arbeitsplatz = [](double satz2) {
        steuerarten_lesen(0);
        const auto hier = Steuerarten;
        Steuerarten[2].Satz = satz2;
        Steuerarten[5] = schluessel("1200", 3, "fünf", 0);
        ASSERT_TRUE(steuerarten_speichern());
        Steuerarten = hier;
    };
    const auto gespeichert = [] {
        steuerarten_vorbelegen();
        steuerarten_lesen(0);
        return Steuerarten;
    };
    {
        Form9 f;
        f.show();
        anderer_arbeitsplatz(16);
        tippen(f.Text1[0], QStringLiteral("17"));
        f.befehl1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen()[0].text.toStdString();
        const auto k = gespeichert();
        EXPECT_EQ(k[1].Satz, 17);
        EXPECT_EQ(k[2].Satz, 16);
        EXPECT_EQ(k[5].Konto, QStringLiteral("1200 "));
        EXPECT_EQ(k[5].Text1, text_fest(QStringLiteral("fünf"), 40));
    }
    for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        SCOPED_TRACE(antwort);
        Form9 f;
        f.show();
        anderer_arbeitsplatz(antwort == ANTWORT_NEIN ? 10 : 12);
        const QByteArray vorher = inhalt(QStringLiteral("STEUERN.ART"));
        // Key 1, changed here too and by nobody else, goes with the refused store: not in the
        // file, not in the keys in use.
        f.Text1[0]->clear();
        tippen(f.Text1[0], QStringLiteral("5"));
        f.Text1[1]->clear();
        tippen(f.Text1[1], QStringLiteral("7"));
        meldungen_.leeren();
        meldungen_.antworten({antwort});
        f.befehl1->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT)));
        EXPECT_EQ(inhalt(QStringLiteral("STEUERN.ART")), vorher);
        EXPECT_EQ(Steuerarten[1].Satz, 17);
        EXPECT_EQ(f.Text1[1]->text(), antwort == ANTWORT_NEIN ? QStringLiteral("7") : QStringLiteral(" 12.00"));
    }
}

TEST_F(Steuerfenster, SchreibfehlerGemeldetUndDieSchluesselBleiben) {
    // Where the file should go stands a folder: the rename over it fails.
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("STEUERN.ART"))));
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("STEUERN.ART"))));
    Form9 f;
    f.show();
    f.Text1[0]->setText(QStringLiteral("16"));
    f.befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("STEUERN.ART")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Steuerarten[1].Satz, 19);
    EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("16"));
}

TEST_F(Steuerfenster, KurzkontenplanNebenDemFensterModalWennDiesesModalIst) {
    QList<std::pair<QString, int16_t>> gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt.append({name, ModalerDialog}); };
    Form9 f;
    f.show();
    f.befehl2->click();
    f.setWindowModality(Qt::ApplicationModal);
    f.befehl2->click();
    hostmodul().fenster_zeigen = [](const QString&) {};
    EXPECT_EQ(gezeigt,
              (QList<std::pair<QString, int16_t>>{{QStringLiteral("Form109"), 0}, {QStringLiteral("Form109"), -1}}));
    EXPECT_EQ(ModalerDialog, 0);
    EXPECT_EQ(inhalt(QStringLiteral("STEUERN.ART")), gespeichert_);  // nothing handed back, nothing stored
}

TEST_F(Steuerfenster, NenntDieSchluesselDerenKontoDemKontenplanFehlt) {
    // The keys of a program start name 2600 and 4800, which this chart lacks.
    {
        Form9 f;
        EXPECT_TRUE(kind<QLabel>(&f, QStringLiteral("Bezeichnung4"))->text().isEmpty());
    }
    Steuerarten[3] = schluessel("2600", 7, "Vorsteuer 7 %", 0);
    Steuerarten[4] = schluessel("4800", 7, "Mehrwertsteuer 7 %", -1);
    Form9 f;
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Bezeichnung4"))->text(),
              QStringLiteral("Das Konto fehlt im Kontenplan bei Steuerschlüssel 3 (2600), 4 (4800) !"));
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Panel1(2)"))->text(), QStringLiteral("?"));
    EXPECT_EQ(kind<QLabel>(&f, QStringLiteral("Panel1(4)"))->text(), QString());  // an empty row
    EXPECT_FALSE(kind<QLabel>(&f, QStringLiteral("Panel1(0)"))->text().isEmpty());
}

// The rate boxes typed and pasted with every text of the table: OK keeps the number the box
// read as the key's rate, or nothing with the words beside the box and the window open.
TEST_F(Steuerfenster, SaetzeLesenGetipptWieEingefuegt) {
    Form9 f;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) {
        f.show();
        const int zeile = box.name.mid(6, 1).toInt();
        for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
            konto(f, i)->setText(QStringLiteral("1200"));
            f.Text1[size_t(i)]->setText(QStringLiteral("1"));
        }
        Steuerarten[size_t(zeile + 1)].Satz = -777;  // what OK does not store stays
    };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(&f, QStringLiteral("befehl1"))->click(); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const double satz = Steuerarten[size_t(box.name.mid(6, 1).toInt() + 1)].Satz;
        if (satz == -777) return std::nullopt;
        return satz;
    };
    // Read back from the year's tax file OK wrote, as at the next start.
    zahlboxbefehl_neu_lesen(b, [] { steuerarten_lesen(0); });
    // The first and the last row: the rows between are the same boxes.
    zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("Text1(0)")), freie_zahlbox(QStringLiteral("Text1(7)"))}, b);
}
