// The discount-rate window and the recalculation window driven by their controls.
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form141.h"
#include "articles/windows/Form142.h"
#include "artikeltesthilfe.h"
#include "zahlboxtest.h"
#include "datenbanktest.h"
#include "fremdaenderung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/datenbank_zusatz.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <memory>
#include <utility>

using namespace artikel;

namespace {

// Sends one key press per character, with key code 0 and the character as its text, so the field's
// own key handling runs as it would for a user; setText would go round it. sendEvent returns only
// after delivery, so the text can be checked at once. The characters go in at the cursor or
// replace a selection, so clear or select old content first.
void rabattfenster_tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}

// Delivers the focus event straight to the widget without moving the real focus, so the handlers
// for entering and leaving a field run even though the window was never shown. Send FocusIn before
// typing and FocusOut after it: the first settles which kind a rate has, the second fills in the
// other field.
void rabattfenster_fokus(QWidget* w, QEvent::Type art) {
    QFocusEvent e(art, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// Compares the text of column 0, first with the supplier lines and then with the children of the
// matching one. An empty group returns the supplier line itself, and no match returns nullptr. The
// tree owns the item, so look it up again after a store instead of keeping the pointer.
QTreeWidgetItem* rabattfenster_zeile(QTreeWidget* baum, const QString& lieferant, const QString& gruppe = {}) {
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* l = baum->topLevelItem(i);
        if (l->text(0) != lieferant) continue;
        if (gruppe.isEmpty()) return l;
        for (int k = 0; k < l->childCount(); ++k)
            if (l->child(k)->text(0) == gruppe) return l->child(k);
    }
    return nullptr;
}

// The helpers write to and read from Artikeldatenbank directly, past the windows. Discount rows
// have to exist before a Form141 is constructed, because the tests expect the outline to be filled
// as soon as the constructor returns.
class Rabattfenster_Test : public ArtikelTest {
protected:
    // The kind decides how the rate is read: "1" is a percentage taken off, "2" a factor on the
    // price. Kind 1 with 30 and kind 2 with 0.7 therefore mean the same discount. The rate is
    // passed as text with a decimal point.
    void rabatt(const QString& firma, const QString& gruppe, const QString& art, const QString& satz) {
        testrabatt_anlegen(Artikeldatenbank, firma, gruppe, art, satz);
    }
    // Sets only these four fields. "material" stays unset, so a value found there later must come
    // from a calculation, and an empty one shows that the article was passed over.
    void artikel(const QString& schluessel, const QString& gruppe, const QString& preis, const QString& rabattsatz) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), schluessel);
        r.setzen(QStringLiteral("B_Rabattgruppe"), gruppe);
        r.setzen(QStringLiteral("B_Preis"), preis);
        r.setzen(QStringLiteral("B_Rabattsatz"), rabattsatz);
        r.speichern();
    }
    // Opens a new recordset for each call, so it reads what is stored now and not what a window or
    // an older recordset holds. A missing article is reported as a test failure, but the function
    // still goes on to read the field.
    QString artikelfeld(const QString& schluessel, const QString& feld) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        EXPECT_TRUE(r.finde_erste({{QStringLiteral("kurztext"), Vergleich::Gleich, schluessel}}));
        return r.text(feld);
    }
    int64_t rabattzeilen() { return Artikeldatenbank.anzahl(Abfrage{QStringLiteral("RABATTE"), {}, {}}); }
};

TEST_P(Rabattfenster_Test, GliederungZeigtLieferantenUndGruppenUndDieGewaehlteZeile) {
    // Zorn is stored before Abel on purpose: finding Abel at the top shows that the outline is
    // ordered by supplier and not by the order of entry.
    rabatt(QStringLiteral("Zorn"), QStringLiteral("AB"), QStringLiteral("1"), QStringLiteral("30"));
    rabatt(QStringLiteral("Abel"), QStringLiteral("F40"), QStringLiteral("2"), QStringLiteral("0.6"));
    Form141 f;
    ASSERT_EQ(f.Outline1->topLevelItemCount(), 2);
    EXPECT_EQ(f.Outline1->topLevelItem(0)->text(0), QStringLiteral("Abel"));
    // The value -1 under UserRole marks a supplier line, which stands for no single discount row.
    // Selecting such a line empties the fields, as checked further down.
    EXPECT_EQ(f.Outline1->topLevelItem(0)->data(0, Qt::UserRole).toInt(), -1);
    // The first row in supplier order is shown, as percentage and factor.
    EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Abel"));
    // Abel's row holds the factor 0.6, so the percentage is (1 - 0.6) * 100 = 40. Both numbers are
    // shown with a leading blank and four decimals, and the factor has no zero before its point.
    EXPECT_EQ(f.Text1[5]->text(), QStringLiteral(" 40.0000"));
    EXPECT_EQ(f.Text1[6]->text(), QStringLiteral(" .6000"));
    EXPECT_TRUE(f.Option1[1]->isChecked());
    EXPECT_EQ(f.Text1[4]->text(), QStringLiteral("2"));
    // The kind cannot be typed: the field is disabled and follows the rate field that was entered,
    // 1 for the percentage and 2 for the factor.
    EXPECT_FALSE(f.Text1[4]->isEnabled());

    // Calls the selection handler directly instead of clicking in the tree. This row is stored as
    // a percentage, so here the factor is the derived number: 1 - 30 / 100 = .7000.
    f.gliederung_gewaehlt(rabattfenster_zeile(f.Outline1, QStringLiteral("Zorn"), QStringLiteral("AB")));
    EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("AB"));
    EXPECT_EQ(f.Text1[5]->text(), QStringLiteral(" 30.0000"));
    EXPECT_EQ(f.Text1[6]->text(), QStringLiteral(" .7000"));
    EXPECT_TRUE(f.Option1[0]->isChecked());

    // A supplier line empties the fields; "Ändern" then has no row to store into.
    f.gliederung_gewaehlt(rabattfenster_zeile(f.Outline1, QStringLiteral("Zorn")));
    for (QLineEdit* feld : f.Text1) EXPECT_TRUE(feld->text().isEmpty());
    rabattfenster_tippen(f.Text1[0], QStringLiteral("Neu"));
    f.SSCommand3->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Hinzufüg.")));
    EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Neu"));
    // Reads the table back in supplier order. Finding Abel and then Zorn shows that the refused
    // "Neu" has overwritten neither row.
    Recordset r =
        Artikeldatenbank.recordset(Abfrage{QStringLiteral("RABATTE"), {}, {{QStringLiteral("Firma"), false}}});
    EXPECT_EQ(r.text(QStringLiteral("Firma")), QStringLiteral("Abel"));
    r.naechster();
    EXPECT_EQ(r.text(QStringLiteral("Firma")), QStringLiteral("Zorn"));
}

TEST_P(Rabattfenster_Test, EingebenHinzufuegenAendernUndLoeschen) {
    Form141 f;  // an empty table: a new row is awaited
    EXPECT_TRUE(f.neuer_satz);
    EXPECT_EQ(f.Outline1->topLevelItemCount(), 0);

    // Leaving the percentage shows the factor; the kind follows the field entered.
    rabattfenster_fokus(f.Text1[5], QEvent::FocusIn);
    rabattfenster_tippen(f.Text1[5], QStringLiteral("25"));
    rabattfenster_fokus(f.Text1[5], QEvent::FocusOut);
    // The factor is derived when the percentage loses the focus: 1 - 25 / 100 = .7500. Entering
    // the percentage field has also set the kind to 1.
    EXPECT_EQ(f.Text1[6]->text(), QStringLiteral(" .7500"));
    EXPECT_EQ(f.Text1[4]->text(), QStringLiteral("1"));
    rabattfenster_tippen(f.Text1[1], QStringLiteral("M1"));

    // Without a supplier the store is refused and the entry stays.
    f.SSCommand2->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte Kurztext eingeben!"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Problem"));
    EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("M1"));
    EXPECT_EQ(rabattzeilen(), 0);

    rabattfenster_tippen(f.Text1[0], QStringLiteral("Meier"));
    f.SSCommand2->click();
    ASSERT_EQ(rabattzeilen(), 1);
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("RABATTE"));
    EXPECT_EQ(r.text(QStringLiteral("Firma")), QStringLiteral("Meier"));
    EXPECT_EQ(r.text(QStringLiteral("Kennziffer")), QStringLiteral("1"));
    EXPECT_EQ(r.text(QStringLiteral("Satz")), QStringLiteral("25"));
    // A field left empty is stored as null and not as an empty text, while "datum" gets a value
    // although nothing was typed for it.
    EXPECT_TRUE(r.ist_null(QStringLiteral("Bezeichnung1")));
    EXPECT_FALSE(r.ist_null(QStringLiteral("datum")));
    EXPECT_NE(rabattfenster_zeile(f.Outline1, QStringLiteral("Meier"), QStringLiteral("M1")), nullptr);
    // A successful store empties the fields for the next row, whereas the refused one above kept
    // its entry.
    EXPECT_TRUE(f.Text1[0]->text().isEmpty());

    // The shown row changed: its factor typed, stored as kind 2.
    f.gliederung_gewaehlt(rabattfenster_zeile(f.Outline1, QStringLiteral("Meier"), QStringLiteral("M1")));
    rabattfenster_fokus(f.Text1[6], QEvent::FocusIn);
    // Selecting the row has filled this field with the derived factor. Without clearing it, the
    // typed characters would be mixed into the old number.
    f.Text1[6]->clear();
    rabattfenster_tippen(f.Text1[6], QStringLiteral("0,8"));
    rabattfenster_fokus(f.Text1[6], QEvent::FocusOut);
    EXPECT_EQ(f.Text1[5]->text(), QStringLiteral(" 20.0000"));
    f.SSCommand3->click();
    // r was opened before the change, so it has to be queried again before its fields show the new
    // state. The row has gone from kind 1 with 25 to kind 2 with 0.8, and the comma that was typed
    // is stored as a point.
    r.neu_abfragen();
    EXPECT_EQ(r.text(QStringLiteral("Kennziffer")), QStringLiteral("2"));
    EXPECT_EQ(r.text(QStringLiteral("Satz")), QStringLiteral("0.8"));
    // A factor pasted with zeros before it, longer than the column: stored as the number it reads.
    f.gliederung_gewaehlt(rabattfenster_zeile(f.Outline1, QStringLiteral("Meier"), QStringLiteral("M1")));
    zahl_einfuegen(f.Text1[6], QStringLiteral("0000000000000001,5"));
    f.SSCommand3->click();
    r.neu_abfragen();
    EXPECT_EQ(r.text(QStringLiteral("Satz")), QStringLiteral("1.5"));

    // "Löschen" after a store shows the row first; asked again it deletes the last row.
    f.SSCommand4->click();
    EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("Meier"));
    // Drops the messages recorded so far so that the indexes below count from this deletion. The
    // answer has to be queued before the click, because the question is asked while the click is
    // being handled.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    f.SSCommand4->click();
    EXPECT_EQ(rabattzeilen(), 0);
    // Two messages are expected: the question answered with yes, then the notice that no row is
    // left, which appears because the deleted row was the only one.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Datensatz Löschen ?"));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Keine weiteren Datensätze vorhanden"));
    EXPECT_EQ(f.Outline1->topLevelItemCount(), 0);
}

// Rows entered one after the other as percentages stay percentages: the kind the options
// show after "Hinzufüg." is the kind the next row is stored with.
TEST_P(Rabattfenster_Test, DieKennungBleibtVonZeileZuZeileWieGewaehlt) {
    Form141 f;
    const std::pair<const char*, const char*> zeilen[] = {{"G1", "10"}, {"G2", "15"}, {"G3", "20"}};
    for (const auto& [gruppe, satz] : zeilen) {
        rabattfenster_tippen(f.Text1[0], QStringLiteral("Meier"));
        rabattfenster_tippen(f.Text1[1], QString::fromLatin1(gruppe));
        rabattfenster_fokus(f.Text1[5], QEvent::FocusIn);
        rabattfenster_tippen(f.Text1[5], QString::fromLatin1(satz));
        rabattfenster_fokus(f.Text1[5], QEvent::FocusOut);
        f.SSCommand2->click();
        // Checked after the store, because emptying the fields for the next row is the moment at
        // which the chosen kind could be lost.
        EXPECT_TRUE(f.Option1[0]->isChecked()) << gruppe;
    }
    ASSERT_EQ(rabattzeilen(), 3);
    // Ordered by group, so the rows come back as G1, G2, G3 and can be compared with the input
    // list step by step.
    Recordset r =
        Artikeldatenbank.recordset(Abfrage{QStringLiteral("RABATTE"), {}, {{QStringLiteral("Warengruppe"), false}}});
    for (const auto& [gruppe, satz] : zeilen) {
        EXPECT_EQ(r.text(QStringLiteral("Warengruppe")), QString::fromLatin1(gruppe));
        EXPECT_EQ(r.text(QStringLiteral("Kennziffer")), QStringLiteral("1")) << gruppe;
        EXPECT_EQ(r.text(QStringLiteral("Satz")), QString::fromLatin1(satz)) << gruppe;
        r.naechster();
    }
}

TEST_P(Rabattfenster_Test, BerechnenUndNeuBerechnenAendernDieArtikelUndBerichten) {
    rabatt(QStringLiteral("Abel"), QStringLiteral("G10"), QStringLiteral("1"), QStringLiteral("10"));
    // AB1 belongs to a group with a 10 percent row, so its material price becomes 200 * (1 - 0.10)
    // = 180. XAB belongs to G99, which has no discount row; its own rate of 15 must not lead to a
    // material price here.
    artikel(QStringLiteral("AB1"), QStringLiteral("G10"), QStringLiteral("200"), QString());
    artikel(QStringLiteral("XAB"), QStringLiteral("G99"), QStringLiteral("200"), QStringLiteral("15"));
    {
        Form141 f;
        meldungen_.antworten({ANTWORT_JA});
        f.SSCommand6->click();
        EXPECT_EQ(artikelfeld(QStringLiteral("AB1"), QStringLiteral("material")), QStringLiteral("180.0000"));
        EXPECT_EQ(artikelfeld(QStringLiteral("AB1"), QStringLiteral("B_Rabattsatz")), QStringLiteral("10.00"));
        ASSERT_EQ(meldungen_.meldungen().size(), 2);
        EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Die Rabatt-Berechnung ist beendet.")));
        // The last article's group has no row: the result line is empty, not AB1's.
        EXPECT_TRUE(f.Label10->text().isEmpty()) << f.Label10->text().toStdString();
        EXPECT_TRUE(f.Label8->text().endsWith(QStringLiteral("XAB"))) << f.Label8->text().toStdString();
        // With a last article of a group that has a row, the line shows group, row and rate.
        artikel(QStringLiteral("ZZ1"), QStringLiteral("G10"), QStringLiteral("50"), QString());
        meldungen_.antworten({ANTWORT_JA});
        f.SSCommand6->click();
        EXPECT_EQ(artikelfeld(QStringLiteral("ZZ1"), QStringLiteral("material")), QStringLiteral("45.0000"));
        EXPECT_EQ(f.Label10->text(), QStringLiteral("G10 10  10"));
        EXPECT_TRUE(f.Label9->text().isEmpty());
        EXPECT_TRUE(f.Label11->text().isEmpty());
    }
    meldungen_.leeren();
    Form142 g;
    EXPECT_EQ(g.Text2->text(), QStringLiteral("1"));
    // The window is never shown in this test, so isVisible would be false in any case. isVisibleTo
    // asks whether the label would appear if its window did.
    EXPECT_FALSE(g.Label2->isVisibleTo(&g));
    rabattfenster_tippen(g.Text1, QStringLiteral("AB"));
    g.Text2->clear();
    rabattfenster_tippen(g.Text2, QStringLiteral("1,5"));
    EXPECT_EQ(g.Text2->text(), QStringLiteral("1.5"));
    meldungen_.antworten({ANTWORT_JA});
    g.Command4->click();
    // Recalculated from the price and the rate stored by the run before: 200 less 10 percent. The
    // factor 1.5 is not multiplied in but stored beside it in f_material. This run writes the
    // number as " 180", not with four decimals.
    EXPECT_EQ(artikelfeld(QStringLiteral("AB1"), QStringLiteral("material")), QStringLiteral(" 180"));
    EXPECT_EQ(artikelfeld(QStringLiteral("AB1"), QStringLiteral("f_material")), QStringLiteral(" 1.5"));
    // "AB" selects articles whose key begins with it. XAB only contains it, and with its price of
    // 200 and its rate of 15 it would have received a material price if it had been selected.
    EXPECT_TRUE(artikelfeld(QStringLiteral("XAB"), QStringLiteral("material")).isEmpty());
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Die Neu-Berechnung ist beendet.")));
    // The window stays for the next group and says that the run has ended, with its report.
    EXPECT_TRUE(g.Label2->isVisibleTo(&g));
    // Message and label carry the same report but break lines differently, \r\n against \n. The
    // comparison works on a copy because replace changes the string it is called on.
    EXPECT_EQ(g.Label2->text(),
              QString(meldungen_.meldungen()[1].text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_P(Rabattfenster_Test, AbbrechenImFortschrittHaeltNachDemBlockAn) {
    std::vector<QVariantList> zeilen;
    // The keys run from Z0000 to Z1199, padded with zeros so that text order equals number order;
    // without the padding, Z10 would come before Z2. Material starts at 1, so an article that was
    // recalculated, now " 100", differs from an untouched one.
    for (int i = 0; i < 1200; ++i)
        zeilen.push_back(
            {QStringLiteral("Z%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("100"), QStringLiteral("1")});
    zeilen_anfuegen(Artikeldatenbank, QStringLiteral("Artikel"),
                    {QStringLiteral("kurztext"), QStringLiteral("B_Preis"), QStringLiteral("material")}, zeilen);
    Form142 g;
    g.Text1->setText(QStringLiteral("Z"));
    // The user presses "Abbrechen" in the progress display while the first block is written.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art != QLatin1String("aendern")) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == QLatin1String("Fortschritt"))
                p->cancel();
    });
    meldungen_.antworten({ANTWORT_JA});
    g.Command4->click();
    // The observer is not tied to this window, so it is removed as soon as the run is over, before
    // the checks below use the database.
    datenbankbeobachter_setzen({});
    EXPECT_EQ(artikelfeld(QStringLiteral("Z0499"), QStringLiteral("material")), QStringLiteral(" 100"));
    EXPECT_EQ(artikelfeld(QStringLiteral("Z0500"), QStringLiteral("material")), QStringLiteral("1"));
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    const QString bericht = meldungen_.meldungen()[1].text;
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Die Neu-Berechnung wurde abgebrochen."))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("die ersten 500 von 1200 Artikeln (bis \"Z0499\")")))
        << bericht.toStdString();
    EXPECT_TRUE(g.Label2->text().startsWith(QStringLiteral("Die Neu-Berechnung wurde abgebrochen.\n")))
        << g.Label2->text().toStdString();
    // The progress display is gone with the run.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("Fortschritt"));
}

DATENBANK_MASCHINEN(Rabattfenster_Test);

}  // namespace

// The rate and the factor of the discount-rate window and the surcharge factor of the new
// calculation read a text typed key by key as pasted.
TEST_P(Rabattfenster_Test, ZahlenfelderLesenGetipptWieEingefuegt) {
    Form141 f;
    f.show();
    zahlboxen_pruefen(f, {QStringLiteral("Text1(5)"), QStringLiteral("Text1(6)")}, 4, 99999999.99);
    Form142 g;
    g.show();
    zahlboxen_pruefen(g, {QStringLiteral("Text2")}, 4, 99999999.99);
}

// Another workstation changed, renamed or deleted the discount row A shows: A's "Ändern" and
// "Löschen" are refused in words, the other's row stands, and what A typed stays.
TEST_P(Rabattfenster_Test, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    // Held by pointer because the callbacks below create and destroy the window repeatedly. They
    // capture f by reference and use whichever window exists when they are called, so f has to
    // outlive both checks.
    std::unique_ptr<Form141> f;
    Fremdaenderungsfenster w;
    w.pfad = Artikeldatenbank.pfad();
    w.tabelle = QStringLiteral("RABATTE");
    w.feld = QStringLiteral("Satz");
    // The other workstation's values differ from those created below, 33 against the rate 10 and
    // ZZ against M1 to M3, so its change can be told from the original row.
    w.wert = QStringLiteral("33");
    w.schluesselfeld = QStringLiteral("Warengruppe");
    w.neuer_schluessel = QStringLiteral("ZZ");
    // Creates three rows and returns the key of the middle one, so the row under test has a
    // neighbour on either side.
    w.anlegen = [this] {
        for (const char* gruppe : {"M1", "M2", "M3"})
            rabatt(QStringLiteral("Meier"), QString::fromLatin1(gruppe), QStringLiteral("1"), QStringLiteral("10"));
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("RABATTE"));
        EXPECT_TRUE(r.finde_erste({{QStringLiteral("Warengruppe"), Vergleich::Gleich, QStringLiteral("M2")}}));
        return r.schluessel();
    };
    w.zeigen = [&] {
        f = std::make_unique<Form141>();
        f->gliederung_gewaehlt(rabattfenster_zeile(f->Outline1, QStringLiteral("Meier"), QStringLiteral("M2")));
        ASSERT_EQ(f->Text1[1]->text(), QStringLiteral("M2"));
    };
    w.tippen = [&] {
        // Selecting first makes the typed name replace "Meier"; otherwise it would be added to the
        // old text.
        f->Text1[0]->selectAll();
        rabattfenster_tippen(f->Text1[0], QStringLiteral("Schulz"));
    };
    w.getipptes_steht = [&] {
        return f->Text1[0]->text() == QStringLiteral("Schulz") && f->Text1[1]->text() == QStringLiteral("M2");
    };
    w.druecken = [&] { f->SSCommand3->click(); };
    w.schliessen = [&] { f.reset(); };
    fremdaenderungen_pruefen(w, meldungen_);
    // The same checks with the delete button in place of "Ändern". Here the fields must still show
    // the row as it was loaded, Meier and M2, and not the typed "Schulz".
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { f->SSCommand4->click(); },
                                 [&] {
                                     return f->Text1[0]->text() == QStringLiteral("Meier") &&
                                            f->Text1[1]->text() == QStringLiteral("M2");
                                 }),
                             meldungen_);
}
