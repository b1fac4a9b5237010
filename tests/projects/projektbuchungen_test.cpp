// The cost and service entry by their controls: a new row stored with "Hinzufüg." (empty
// amounts as "0", an empty date as today), "Ändern" only on a row the arrows showed, the
// amounts kept in the stored currency with the Euro display on, the article and supplier
// picks that take only a hand-over, and the service entry that keeps the project number.
#include "projekttest.h"
#include "zahlboxtabelle.h"
#include "naechster_start.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/globale.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form202.h"
#include "projects/windows/Form205.h"
#include "projects/windows/Form206.h"

#include <QCheckBox>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace projekte;

namespace {

class Projektbuchungen : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau"));
        projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Altbau"));
        meldungen_.leeren();
    }
    void TearDown() override {
        Artikelfenster = {};
        Adressenfenster.adressbuch_zeigen = {};
        ProjektTest::TearDown();
    }
    template <class T>
    static T* kind(QWidget& f, const char* name) {
        return f.findChild<T*>(QString::fromUtf8(name));
    }
    // A key pressed and released in the widget.
    static void taste(QWidget* w, int schluessel, const QString& text = QString()) {
        QKeyEvent druck(QEvent::KeyPress, schluessel, Qt::NoModifier, text);
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, schluessel, Qt::NoModifier, text);
        QApplication::sendEvent(w, &los);
    }
    // The project list of the cost or service entry picks by keys as by a click.
    static void projekt_mit_tasten_waehlen(Buchungsfenster& f) {
        f.show();
        ASSERT_EQ(f.List1->count(), 2);
        f.List1->setCurrentRow(0);
        taste(f.List1, Qt::Key_Down);
        EXPECT_EQ(f.Combo1->text(), QStringLiteral("P2"));
        EXPECT_EQ(f.Panel3D1->text(), QStringLiteral("Altbau"));
        taste(f.List1, Qt::Key_Up);
        EXPECT_EQ(f.Combo1->text(), QStringLiteral("P1"));
        // A key that does not move the highlight picks nothing.
        f.Combo1->clear();
        taste(f.List1, Qt::Key_F4);
        EXPECT_TRUE(f.Combo1->text().isEmpty());
        // Enter picks and leaves the window open.
        taste(f.List1, Qt::Key_Return);
        EXPECT_EQ(f.Combo1->text(), QStringLiteral("P1"));
        EXPECT_TRUE(f.isVisible());
        // A longer number is taken whole and stored cut to ten characters.
        f.Combo1->setText(QStringLiteral("P1-2026-Nord"));
        EXPECT_EQ(f.Combo1->text(), QStringLiteral("P1-2026-Nord"));
    }
    // The first KOSTEN or LEISTUNGEN row with that text.
    static QString feld_von(const QString& tabelle, const QString& text, const QString& feld) {
        Recordset r =
            Projektdatenbank.recordset(Abfrage{tabelle, {{QStringLiteral("kurztext"), Vergleich::Gleich, text}}, {}});
        return r.eof() ? QStringLiteral("<keine Zeile>") : r.text(feld);
    }
};

TEST_F(Projektbuchungen, KostenHinzufuegenUndNurEineGezeigteZeileAendern) {
    Form202 f;
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(0)->text(), QStringLiteral("P1\tNeubau"));
    // Without a project nothing is stored and nothing typed is lost.
    kind<QLineEdit>(f, "Text5")->setText(QStringLiteral("12.5"));
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("Bitte Projekt-Nr. eingeben!"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text5")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 0);
    // A project picked in the list; stored with "Hinzufüg.".
    f.List1->setCurrentRow(1);
    emit f.List1->itemClicked(f.List1->item(1));
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("P2"));
    EXPECT_EQ(f.Panel3D1->text(), QStringLiteral("Altbau"));
    kind<QLineEdit>(f, "Text2")->setText(QStringLiteral("2.5"));
    kind<QPlainTextEdit>(f, "Text10")->setPlainText(QStringLiteral("Holz"));
    kind<QCheckBox>(f, "Check3D2")->setChecked(true);
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 1);
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("nummer")),
              QStringLiteral("P2"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("material")),
              QStringLiteral("12.5"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("lager")), QStringLiteral("0"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("anzahl")).toDouble(), 2.5);
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("Ken_bestellt")).toInt(), -1);
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("datum")).toDouble(),
              static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    EXPECT_EQ(kind<QLabel>(f, "Label14")->text(), QStringLiteral("P2"));
    EXPECT_TRUE(f.Combo1->text().isEmpty());
    // "Ändern" with no row shown by the arrows: refused, no row overwritten.
    meldungen_.leeren();
    f.Combo1->setText(QStringLiteral("P1"));
    kind<QPlainTextEdit>(f, "Text10")->setPlainText(QStringLiteral("Stein"));
    kind<QPushButton>(f, "befehl3")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().front().text.contains(QStringLiteral("Hinzufüg.")));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("nummer")),
              QStringLiteral("P2"));
    // Shown by the arrows, the row is changed in place.
    kind<QPushButton>(f, "Command5")->click();
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("P2"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text2")->text(), QStringLiteral("2.50"));
    kind<QLineEdit>(f, "Text4")->setText(QStringLiteral("RE-7"));
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 1);
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("re_nr")),
              QStringLiteral("RE-7"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("material")),
              QStringLiteral("12.5"));
}

// A cost typed without a quantity counts once: its box gets "1" as the empty amounts get
// "0", the cost row holds 1, and the overall overview counts the cost; a typed quantity is
// kept as typed.
TEST_F(Projektbuchungen, KostenOhneAnzahlZaehlenEinmalInDerGesamtuebersicht) {
    projekttest_leistung(QStringLiteral("P1"), QStringLiteral("Schlussrechnung"), QStringLiteral("375.74"));
    Form202 f;
    f.List1->setCurrentRow(0);
    emit f.List1->itemClicked(f.List1->item(0));
    auto* material = kind<QLineEdit>(f, "Text5");
    material->setFocus();
    for (const QChar c : QStringLiteral("62,75")) taste(material, 0, QString(c));
    EXPECT_EQ(material->text(), QStringLiteral("62.75"));
    kind<QPlainTextEdit>(f, "Text10")->setPlainText(QStringLiteral("Einkauf Holz"));
    kind<QPushButton>(f, "befehl2")->click();
    EXPECT_EQ(kind<QLabel>(f, "Label15")->text(), QStringLiteral("1"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Einkauf Holz"), QStringLiteral("anzahl")).toDouble(),
              1);
    kind<QPushButton>(f, "Command6")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text2")->text(), QStringLiteral("1.00"));
    // Typed quantities stay as typed, none among them too.
    for (const char* anzahl : {"3", "0"}) {
        f.Combo1->setText(QStringLiteral("P2"));
        kind<QLineEdit>(f, "Text2")->setText(QString::fromLatin1(anzahl));
        kind<QPlainTextEdit>(f, "Text10")->setPlainText(QStringLiteral("Menge ") + QString::fromLatin1(anzahl));
        kind<QPushButton>(f, "befehl2")->click();
        EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Menge ") + QString::fromLatin1(anzahl),
                           QStringLiteral("anzahl"))
                      .toDouble(),
                  QString::fromLatin1(anzahl).toDouble());
    }
    Form206 uebersicht;
    QTableWidget* g = uebersicht.findChild<QTableWidget*>(QStringLiteral("gitter(0)"));
    ASSERT_NE(g, nullptr);
    const auto zelle = [g](int z, int s) { return g->item(z, s) ? g->item(z, s)->text() : QString(); };
    ASSERT_EQ(zelle(1, 1), QStringLiteral("P1"));
    EXPECT_EQ(zelle(1, 3), QStringLiteral("62,75"));
    EXPECT_EQ(zelle(1, 8), QStringLiteral("62,75"));
    EXPECT_EQ(zelle(1, 9), QStringLiteral("375,74"));
    EXPECT_EQ(zelle(1, 10), QStringLiteral("312,99"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_material")), QStringLiteral(" 62.75 "));
}

TEST_F(Projektbuchungen, KostenbetraegeMitEuroAnzeigeInDerGespeichertenWaehrung) {
    projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Beton"), 1, {QStringLiteral("100"), QStringLiteral("10")});
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    Form202 f;
    kind<QPushButton>(f, "Command6")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text5")->text(), QStringLiteral("50.00"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text2")->text(), QStringLiteral("1.00"));
    kind<QLineEdit>(f, "Text6")->setText(QStringLiteral("7.5"));
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Beton"), QStringLiteral("material")),
              QStringLiteral("100"));
    EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Beton"), QStringLiteral("lager")),
              QStringLiteral("15"));
}

TEST_F(Projektbuchungen, ArtikelUndLieferantNurAusEinerUebergabe) {
    Form202 f;
    // The article window closed without a hand-over: every field as it was.
    Uebergabemerker = true;
    Artikelfenster.artikelfenster_zeigen = [](bool auswahl) {
        EXPECT_TRUE(auswahl);
        return false;
    };
    kind<QLineEdit>(f, "Text5")->setText(QStringLiteral("1"));
    kind<QPushButton>(f, "Command4")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text5")->text(), QStringLiteral("1"));
    // A hand-over fills supplier, amounts and text.
    Artikelfenster.artikelfenster_zeigen = [](bool) {
        Warenuebergabe u;
        u.werte = QStringList(warenuebergabe_schluessel().size());
        u.werte[warenuebergabe_schluessel().indexOf(QStringLiteral("Material"))] = QStringLiteral(" 4.25");
        u.werte[warenuebergabe_schluessel().indexOf(QStringLiteral("Lieferant"))] = QStringLiteral("GROSS");
        u.langtext = QStringLiteral("Schraube\r\nverzinkt");
        EXPECT_TRUE(warenuebergabe_schreiben(u));
        Uebergabemerker = true;
        return true;
    };
    kind<QPushButton>(f, "Command4")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text5")->text().trimmed(), QStringLiteral("4.25"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text3")->text(), QStringLiteral("GROSS"));
    EXPECT_EQ(kind<QPlainTextEdit>(f, "Text10")->toPlainText(), QStringLiteral("Schraube\nverzinkt"));
    // The address book closed without a choice leaves the supplier.
    QStringList werte(adressuebergabe_schluessel().size());
    werte[0] = QStringLiteral("ANDERER");
    ASSERT_TRUE(adressuebergabe_schreiben(werte));
    Adressenfenster.adressbuch_zeigen = [](bool) { return false; };
    kind<QPushButton>(f, "Command3")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text3")->text(), QStringLiteral("GROSS"));
}

TEST_F(Projektbuchungen, DieProjektlisteWaehltMitPfeiltastenUndEnterUndDieNummerWirdBeimSpeichernGekuerzt) {
    {
        Form202 kosten;
        projekt_mit_tasten_waehlen(kosten);
        kind<QPlainTextEdit>(kosten, "Text10")->setPlainText(QStringLiteral("Holz"));
        kind<QPushButton>(kosten, "befehl2")->click();
        EXPECT_EQ(feld_von(QStringLiteral("KOSTEN"), QStringLiteral("Holz"), QStringLiteral("nummer")),
                  QStringLiteral("P1-2026-No"));
        // After the store the focus is on the list, and the arrows pick from there.
        EXPECT_TRUE(kosten.Combo1->text().isEmpty());
        taste(kosten.List1, Qt::Key_Down);
        EXPECT_EQ(kosten.Combo1->text(), QStringLiteral("P2"));
    }
    Form205 leistungen;
    projekt_mit_tasten_waehlen(leistungen);
    kind<QPlainTextEdit>(leistungen, "Text4")->setPlainText(QStringLiteral("Abschlag"));
    kind<QPushButton>(leistungen, "befehl2")->click();
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Abschlag"), QStringLiteral("nummer")),
              QStringLiteral("P1-2026-No"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Projektbuchungen, LeistungenBehaltenDieProjektnummer) {
    Form205 f;
    f.Combo1->setText(QStringLiteral("P1"));
    kind<QLineEdit>(f, "Text1")->setText(QStringLiteral("15.12.26"));
    kind<QLineEdit>(f, "Text3")->setText(QStringLiteral("1500"));
    kind<QPlainTextEdit>(f, "Text4")->setPlainText(QStringLiteral("Abschlag"));
    kind<QPushButton>(f, "befehl2")->click();
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("P1"));
    EXPECT_TRUE(kind<QLineEdit>(f, "Text3")->text().isEmpty());
    kind<QLineEdit>(f, "Text1")->setText(QStringLiteral("32.12.26"));
    kind<QPlainTextEdit>(f, "Text4")->setPlainText(QStringLiteral("Schluss"));
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);  // no such day: refused, the entry kept
    EXPECT_EQ(kind<QPlainTextEdit>(f, "Text4")->toPlainText(), QStringLiteral("Schluss"));
    kind<QLineEdit>(f, "Text1")->clear();
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(projekttest_zeilen(QStringLiteral("LEISTUNGEN")), 2);
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Abschlag"), QString::fromUtf8("erlöse")),
              QStringLiteral("1500"));
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Abschlag"), QStringLiteral("datum")).toDouble(),
              static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 15))));
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Schluss"), QString::fromUtf8("erlöse")),
              QStringLiteral(" "));
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Schluss"), QStringLiteral("nummer")),
              QStringLiteral("P1"));
    // "<<" on the first row shows it again; "Ändern" then changes that row.
    kind<QPushButton>(f, "Command2")->click();
    kind<QPushButton>(f, "Command1")->click();
    kind<QPushButton>(f, "Command1")->click();
    EXPECT_EQ(kind<QPlainTextEdit>(f, "Text4")->toPlainText(), QStringLiteral("Abschlag"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text3")->text(), QStringLiteral("1500.00"));
    kind<QLineEdit>(f, "Text2")->setText(QStringLiteral("RE-1"));
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("LEISTUNGEN")), 2);
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Abschlag"), QStringLiteral("re_nr")),
              QStringLiteral("RE-1"));
    EXPECT_EQ(feld_von(QStringLiteral("LEISTUNGEN"), QStringLiteral("Abschlag"), QString::fromUtf8("erlöse")),
              QStringLiteral("1500"));
}

}  // namespace

// The quantity and the amounts of a cost row and the revenue of a service row, typed and pasted
// with every text of the table: "Hinzufüg." keeps the number the box read, or nothing with the
// words beside the box. What is stored is read back as at the next start (the database opened
// anew); the quantity, which the window stores as it shows it, is shown again as that number
// when the row is shown.
TEST_F(Projektbuchungen, BetraegeLesenGetipptWieEingefuegt) {
    int nr = 0;
    QString kurztext;
    const auto gespeichert = [&](const QString& tabelle, const QString& spalte) {
        return zahl_beim_naechsten_start(Projektdatenbank, tabelle, QStringLiteral("kurztext"), kurztext, spalte);
    };
    const Zahlregel r = grundlage::textfeldregel();
    {
        Form202 f;
        f.show();
        const QMap<QString, QString> spalten{{QStringLiteral("Text2"), QStringLiteral("anzahl")},
                                             {QStringLiteral("Text5"), QStringLiteral("material")},
                                             {QStringLiteral("Text9"), QStringLiteral("lohn")}};
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
            kurztext = QStringLiteral("K%1").arg(++nr);
            f.Combo1->setText(QStringLiteral("P1"));
            kind<QPlainTextEdit>(f, "Text10")->setPlainText(kurztext);
        };
        b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, "befehl2")->click(); };
        b.gespeichert = [&](const Zahlbox& box) {
            const std::optional<double> wert = gespeichert(QStringLiteral("KOSTEN"), spalten.value(box.name));
            if (wert && box.name == QLatin1String("Text2")) {
                // The row stored last is the last one.
                kind<QPushButton>(f, "Command6")->click();
                EXPECT_EQ(kind<QPlainTextEdit>(f, "Text10")->toPlainText(), kurztext);
                EXPECT_EQ(grundlage::zahlbox_lesen(kind<QLineEdit>(f, "Text2")).wert, *wert);
            }
            return wert;
        };
        // The first and the last amount stand for the three between them.
        const Zahlregel menge = grundlage::hundertstelregel();
        zahlboxen_durchgehen(&f,
                             {{QStringLiteral("Text2"), menge.stellen, menge.grenze, menge.vorzeichen},
                              {QStringLiteral("Text5"), r.stellen, r.grenze, r.vorzeichen},
                              {QStringLiteral("Text9"), r.stellen, r.grenze, r.vorzeichen}},
                             b);
    }
    Form205 f;
    f.show();
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        kurztext = QStringLiteral("L%1").arg(++nr);
        f.Combo1->setText(QStringLiteral("P1"));
        kind<QPlainTextEdit>(f, "Text4")->setPlainText(kurztext);
    };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, "befehl2")->click(); };
    b.gespeichert = [&](const Zahlbox&) {
        return gespeichert(QStringLiteral("LEISTUNGEN"), QString::fromUtf8("erlöse"));
    };
    zahlboxen_durchgehen(&f, {{QStringLiteral("Text3"), r.stellen, r.grenze, r.vorzeichen}}, b);
}
