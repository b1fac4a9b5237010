// The open-item windows of debtors (Form59) and creditors (Form60) driven by their
// control names: the overview with head lines and total, adding by typing, changing and
// deleting the chosen item (found again when the list changed under the window), the
// dunning letter, storing and the closing question, and the creditors' postcodes.
#include "postentest.h"
#include "zahlboxtabelle.h"
#include "knopfplaetze.h"
#include "tastenhilfe.h"
#include "listenwahl.h"

#include "accounts/kontenports.h"
#include "accounts/nachbardienste.h"
#include "books/termine.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "payments/windows/Form59.h"
#include "payments/windows/Form60.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"
#include "printing/windows/druckfenster.h"
#include "foundation/windows/datenfensterkit.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableWidget>

#include <memory>
#include <string>

using namespace zahlungen;

namespace {

QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// The debtors' or the creditors' window.
std::unique_ptr<Postenfenster> postenfenster(bool debitoren) {
    if (debitoren) return std::make_unique<Form59>();
    return std::make_unique<Form60>();
}

// A click of the left mouse button at p of the widget.
void mausklick(QWidget* w, QPoint p) {
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

class Postenfenster59 : public PostenTest {
protected:
    // The grid's rows below the head row: their document numbers.
    static QStringList gitterbelege(Form59& f) {
        auto* g = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
        QStringList r;
        for (int z = 1; z < g->rowCount(); ++z) r << (g->item(z, 0) ? g->item(z, 0)->text() : QString());
        return r;
    }
    static QStringList belege() {
        QStringList r;
        for (int i = 1; i <= Debitoren_Letzter; ++i) r << rechts_trimmen(Debitorenliste[size_t(i)].Beleg);
        return r;
    }
    QString opd() const { return Mandantenkontext.Mandantenordner + QStringLiteral("DEBITORE.OPD"); }
};

TEST_F(Postenfenster59, LeereListeOhneWahlTunAendernLoeschenNichtsDieMahnlisteSagtWarum) {
    Form59 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Offene Posten-Liste (Debitoren)"));
    EXPECT_TRUE(zeilen(f, "Outline2").isEmpty());
    EXPECT_EQ(f.summe(), 0);
    EXPECT_EQ(zeilen(f, "Outline1"), (QStringList{QStringLiteral("Offene Posten"), QStringLiteral("Adresse"),
                                                  QStringLiteral("alle Forderungen")}));
    auto* stufen = kind<QComboBox>(f, QStringLiteral("Combo1"));
    ASSERT_EQ(stufen->count(), 11);
    EXPECT_EQ(stufen->itemText(0), QStringLiteral(" 0"));
    EXPECT_EQ(stufen->itemText(10), QStringLiteral(" 10"));
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl3"))->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    // With items but nothing chosen: F3, F4 and F6 change and print nothing, each says why.
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    f.liste_anzeigen();
    for (int k : {Qt::Key_F3, Qt::Key_F4}) taste(&f, k);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, grundlage::keine_zeile_zum_aendern_text());
    EXPECT_EQ(meldungen_.meldungen()[1].text, grundlage::keine_zeile_zum_loeschen_text());
    meldungen_.leeren();
    taste(&f, Qt::Key_F6);
    EXPECT_EQ(Debitoren_Letzter, 1);
    EXPECT_TRUE(f.gespeichert());
    EXPECT_EQ(drucker_.begonnen, 0);
    EXPECT_TRUE(auswahltitel_.isEmpty());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Bitte zuerst einen Posten des Schuldners in der Liste wählen !"));
}

TEST_F(Postenfenster59, HinzufuegenAusDenGetipptenFeldern) {
    Form59 f;
    text(f, 1)->setText(QStringLiteral("Meier"));
    text(f, 2)->setText(QStringLiteral("Hans"));
    text(f, 3)->setText(QStringLiteral("R-1"));
    text(f, 4)->setText(QStringLiteral("01.03.2024"));
    tippen(text(f, 8), QStringLiteral("12,50"));
    EXPECT_EQ(text(f, 8)->text(), QStringLiteral("12.50"));
    tippen(text(f, 6), QStringLiteral("2"));
    kind<QComboBox>(f, QStringLiteral("Combo1"))->setCurrentIndex(2);
    text(f, 19)->setText(QStringLiteral("50667"));
    text(f, 15)->setText(QStringLiteral("Herrn"));
    klicken(f, "befehl2");
    ASSERT_EQ(Debitoren_Letzter, 1);
    const OffenerPostenSatz& p = Debitorenliste[1];
    EXPECT_EQ(p.Name1, QStringLiteral("Meier"));
    EXPECT_DOUBLE_EQ(p.Forderung, 12.5);
    EXPECT_DOUBLE_EQ(p.Gezahlt, 2);
    EXPECT_EQ(tagesdatum_text(p.Termin), heute());  // an empty "Termin" is today
    EXPECT_EQ(tagesdatum_text(p.Forderungsdatum), QStringLiteral("01.03.2024"));
    EXPECT_EQ(p.Mahnstufe, 2);
    EXPECT_EQ(p.PLZ, QStringLiteral("50667"));
    EXPECT_EQ(p.Anrede, QStringLiteral("Herrn"));
    // A head line with surname and first name, the item line with due date and remainder.
    EXPECT_EQ(zeilen(f, "Outline2"),
              (QStringList{text_fest(QStringLiteral("Meier Hans"), 40),
                           QString(25, QLatin1Char(' ')) + heute() + QString(5, QLatin1Char(' ')) +
                               QString(8, QLatin1Char(' ')) + QStringLiteral("10,50")}));
    EXPECT_DOUBLE_EQ(f.summe(), 10.5);
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung10"))->text(), QStringLiteral("10,50"));
    EXPECT_TRUE(text(f, 1)->text().isEmpty());
    EXPECT_FALSE(f.gespeichert());
    EXPECT_FALSE(QFile::exists(opd()));
}

TEST_F(Postenfenster59, KopfzeileJeNachnameUndDasGitterNurDesGewaehltenSchuldners) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("100"));
    debitor(QStringLiteral("Meier"), QStringLiteral("Otto"), QStringLiteral("R-2"), QStringLiteral("20"));
    debitor(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("R-3"), QStringLiteral("30"));
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-4"), QStringLiteral("40"));
    Debitorenliste[2].Gezahlt = 120;  // R-1 overpaid: stays with -20
    Form59 f;
    const QStringList z = zeilen(f, "Outline2");
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], text_fest(QStringLiteral("Adam Eva"), 40));
    // One head line for all Meiers, with the first Meier item's first name.
    EXPECT_EQ(z[2], text_fest(QStringLiteral("Meier Hans"), 40));
    EXPECT_DOUBLE_EQ(f.summe(), 30 - 20 + 20 + 40);
    // Choosing Otto's item: his fields, his single claim in the grid.
    waehlen(f, "Outline2", QStringLiteral(" 20,00"));
    EXPECT_EQ(f.ausgewaehlt(), 3);
    EXPECT_EQ(text(f, 2)->text(), QStringLiteral("Otto"));
    EXPECT_EQ(text(f, 17)->text(), QStringLiteral("Otto"));
    EXPECT_EQ(text(f, 8)->text(), QStringLiteral(" 20.00"));
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl3"))->isHidden());
    EXPECT_EQ(gitterbelege(f), QStringList{QStringLiteral("R-2")});
    // Hans's items, both, in list order; the overpaid one shows -20.
    waehlen(f, "Outline2", QStringLiteral("40,00"));
    EXPECT_EQ(gitterbelege(f), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-4")}));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label9"))->text(), QStringLiteral("Meier"));
    auto* g = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
    EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral("Rest-Ford."));
    EXPECT_EQ(g->item(1, 4)->text(), QStringLiteral("-20.00"));
    // A head line ends the choice and empties the fields; Löschen then does nothing.
    waehlen(f, "Outline2", QStringLiteral("Adam Eva"));
    EXPECT_EQ(f.ausgewaehlt(), -1);
    EXPECT_TRUE(text(f, 1)->text().isEmpty());
    taste(&f, Qt::Key_F4);
    EXPECT_EQ(Debitoren_Letzter, 4);
}

TEST_F(Postenfenster59, AendernStelltHinterGleicheNamenLoeschenNurEinmal) {
    for (const char* b : {"R-1", "R-2", "R-3"})
        debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QLatin1String(b), QStringLiteral("10"));
    Form59 f;
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);  // the first item, R-1
    ASSERT_EQ(f.ausgewaehlt(), 1);
    klicken(f, "befehl3");
    EXPECT_EQ(belege(), (QStringList{QStringLiteral("R-2"), QStringLiteral("R-3"), QStringLiteral("R-1")}));
    EXPECT_EQ(f.ausgewaehlt(), -1);
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(2);  // R-3
    taste(&f, Qt::Key_F4);
    taste(&f, Qt::Key_F4);
    EXPECT_EQ(belege(), (QStringList{QStringLiteral("R-2"), QStringLiteral("R-1")}));
    // The fields still show the removed item, so that Hinzufügen puts it back.
    EXPECT_EQ(text(f, 3)->text(), QStringLiteral("R-3"));
    taste(&f, Qt::Key_F2);
    EXPECT_EQ(belege(), (QStringList{QStringLiteral("R-2"), QStringLiteral("R-1"), QStringLiteral("R-3")}));
}

// Twelve items K01 to K12 of one debtor (creditor), K05 chosen, then "Neu": "Ändern" and
// "Löschen" touch no stored item and say why.
TEST_F(Postenfenster59, AendernUndLoeschenNachNeuWerdenAbgewiesen) {
    for (int i = 1; i <= 12; ++i) {
        const QString beleg = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), beleg, QStringLiteral("10"));
        kreditor(QStringLiteral("Meier"), QStringLiteral("Hans"), beleg, QStringLiteral("10"));
    }
    const auto belege_von = [](const auto& liste, int letzter) {
        QStringList r;
        for (int i = 1; i <= letzter; ++i) r << rechts_trimmen(liste[size_t(i)].Beleg);
        return r;
    };
    const auto debitorenbelege = [&] { return belege_von(Debitorenliste, Debitoren_Letzter); };
    const auto kreditorenbelege = [&] { return belege_von(Kreditorenliste, Kreditoren_Letzter); };
    // The head line of the one name stands above the items.
    const struct {
        Listenwahlfenster w;
        bool debitoren;
    } faelle[] = {
        {{"Form59",
          debitorenbelege,
          [&](const QString& k) { return int(debitorenbelege().indexOf(k)) + 1; },
          "Outline2",
          "Text3",
          "befehl8",
          "",
          "befehl3",
          "befehl4",
          {}},
         true},
        {{"Form60",
          kreditorenbelege,
          [&](const QString& k) { return int(kreditorenbelege().indexOf(k)) + 1; },
          "List1",
          "Text2",
          "befehl5",
          "",
          "befehl3",
          "befehl4",
          {}},
         false},
    };
    for (const auto& fall : faelle)
        listenwahl_alle_wege(
            fall.w, [&] { return std::unique_ptr<QWidget>(postenfenster(fall.debitoren)); }, meldungen_);
}

TEST_F(Postenfenster59, DieWahlBleibtBeimPostenWennDieBuchungEinenEinfuegt) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    debitor(QStringLiteral("Zander"), QStringLiteral("Ute"), QStringLiteral("R-2"), QStringLiteral("10"));
    Form59 f;
    waehlen(f, "Outline2", QStringLiteral("Meier Hans"));
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
    ASSERT_EQ(text(f, 3)->text(), QStringLiteral("R-1"));
    // The booking window puts an item in front while the window is open.
    debitor(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("B-7"), QStringLiteral("5"));
    klicken(f, "befehl4");
    EXPECT_EQ(belege(), (QStringList{QStringLiteral("B-7"), QStringLiteral("R-2")}));
    // An item that left the list meanwhile is neither changed nor deleted.
    f.liste_anzeigen();
    waehlen(f, "Outline2", QStringLiteral("Zander Ute"));
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(3);
    ASSERT_EQ(text(f, 3)->text(), QStringLiteral("R-2"));
    posten_aendern(true, 2, [](OffenerPostenSatz& p) { p.Gezahlt = 5; });  // changed by another window
    meldungen_.leeren();
    klicken(f, "befehl4");
    EXPECT_EQ(belege(), (QStringList{QStringLiteral("B-7"), QStringLiteral("R-2")}));
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(meldungen_.meldungen().last().text.startsWith(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT)))
        << meldungen_.meldungen().last().text.toStdString();
}

TEST_F(Postenfenster59, MahnlisteDesGewaehltenSchuldnersAufDemDrucker) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("80"),
            QStringLiteral("K1"));
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("X-9"), QStringLiteral("999"),
            QStringLiteral("K2"));
    Form59 f;
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
    taste(&f, Qt::Key_F6);
    EXPECT_EQ(auswahltitel_, QStringList{QStringLiteral("Ausdruck einer Mahnliste ...")});
    const QStringList t = texte_gedruckt();
    EXPECT_TRUE(t.contains(QStringLiteral("Mahnliste MeierHans, Stand: ") + heute()));
    EXPECT_TRUE(t.contains(QStringLiteral("Sehr geehrte Damen und Herren,")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Mit freundlichen Grüßen")));
    EXPECT_TRUE(t.contains(text_fest(QStringLiteral("R-1"), 20)));
    EXPECT_FALSE(t.contains(text_fest(QStringLiteral("X-9"), 20)));
    EXPECT_EQ(Debitorenliste[1].Mahnstufe, 0);
}

// The window as the user meets it: an item typed in and added, then another window in
// front; the first click back on the item's line (the window becomes active with it) opens
// the item, and it stays chosen, so that the dunning letter prints.
TEST_F(Postenfenster59, HinzugefuegterPostenOeffnetSichBeimKlickInsWiederAktiveFenster) {
    Form59 f;
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    text(f, 1)->setFocus();
    tippen(text(f, 1), QStringLiteral("Meier"));
    tippen(text(f, 2), QStringLiteral("Hans"));
    tippen(text(f, 3), QStringLiteral("R-7"));
    tippen(text(f, 8), QStringLiteral("12,50"));
    klicken(f, "befehl2");
    ASSERT_EQ(Debitoren_Letzter, 1);
    auto* liste = kind<QListWidget>(f, QStringLiteral("Outline2"));
    ASSERT_EQ(liste->count(), 2);
    liste->setFocus();  // the list had the focus when the user went to another window
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(f.isActiveWindow());

    // The press reaches the list first; the window becomes active right after it.
    mausklick(liste->viewport(), liste->visualItemRect(liste->item(1)).center());
    f.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(f.isActiveWindow());
    EXPECT_EQ(f.ausgewaehlt(), 1);
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(text(f, 3)->text(), QStringLiteral("R-7"));
    EXPECT_EQ(text(f, 8)->text(), QStringLiteral(" 12.50"));
    EXPECT_EQ(liste->currentRow(), 1);
    taste(&f, Qt::Key_F6);
    EXPECT_EQ(auswahltitel_, QStringList{QStringLiteral("Ausdruck einer Mahnliste ...")});
    EXPECT_TRUE(texte_gedruckt().contains(text_fest(QStringLiteral("R-7"), 20)));

    // Without a choice, the list taking the focus with the window chooses nothing: typed
    // fields stay.
    klicken(f, "befehl8");
    waehlen(f, "Outline2", QStringLiteral("Meier"));  // the head line ends the choice
    EXPECT_EQ(f.ausgewaehlt(), -1);
    tippen(text(f, 1), QStringLiteral("Neu"));
    liste->setFocus();
    anderes.activateWindow();
    QApplication::processEvents();
    f.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Neu"));
    EXPECT_EQ(f.ausgewaehlt(), -1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// An item loaded into the fields and "Hinzufüg." held down with its key (Enter, keypad
// Enter, Space, or F2 over it), in every form the window system sends the repeats in: the
// item, in the list already, is asked about once and added once, and once into the file. A press of its own 300 ms
// later acts again, on the emptied fields: an item without name and amount is refused with the reason, nothing is added
// or written.
TEST_F(Postenfenster59, GehaltenesHinzufuegenFuegtEinmalHinzuLeeresNie) {
    struct Taste {
        int code;
        const char* text;
    };
    Auto_Save = -1;
    for (const Wiederholung w : ALLE_WIEDERHOLUNGEN) {
        for (const Taste t : {Taste{Qt::Key_Return, "\r"}, Taste{Qt::Key_Enter, "\r"}, Taste{Qt::Key_Space, " "},
                              Taste{Qt::Key_F2, ""}}) {
            SCOPED_TRACE(std::to_string(t.code) + ", " + wiederholungsname(w));
            Debitorenliste.fill(OffenerPostenSatz{});
            Debitoren_Letzter = 0;
            QFile::remove(opd());
            meldungen_.leeren();
            debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1001"), QStringLiteral("447,13"));
            Form59 f;
            f.show();
            f.activateWindow();
            QApplication::processEvents();
            waehlen(f, "Outline2", QStringLiteral("447,13"));
            ASSERT_EQ(text(f, 3)->text(), QStringLiteral("1001"));
            auto* hinzufuegen = kind<QPushButton>(f, QStringLiteral("befehl2"));
            EXPECT_EQ(hinzufuegen->text(), QStringLiteral("Hinzufüg."));
            hinzufuegen->setFocus();
            Tastenhand hand{t.code, QString::fromLatin1(t.text), w, hinzufuegen};
            // The item is in the list already: asked once, and added once on Yes.
            meldungen_.antworten({ANTWORT_JA});
            hand.halten();
            EXPECT_EQ(Debitoren_Letzter, 2);
            EXPECT_DOUBLE_EQ(f.summe(), 894.26);
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Für Meier Hans steht der Beleg")));

            meldungen_.leeren();
            hinzufuegen->setFocus();
            hand.warten(300);
            hand.halten(0);
            EXPECT_EQ(Debitoren_Letzter, 2);
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_EQ(meldungen_.meldungen()[0].text,
                      QStringLiteral("Ein Posten ohne Namen und ohne Betrag wird nicht aufgenommen !"));
            EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Debitoren-Eingabe"));
            f.close();
            debitoren_laden(OP_Debitoren_Pfad, QStringLiteral("DEBITORE"), 0);
            ASSERT_EQ(Debitoren_Letzter, 2);
            for (int i : {1, 2}) EXPECT_EQ(rechts_trimmen(Debitorenliste[size_t(i)].Beleg), QStringLiteral("1001"));
        }
    }
}

// "Hinzufüg." on empty fields, in either window, adds nothing, writes nothing and says why.
TEST_F(Postenfenster59, LeererPostenWirdInBeidenFensternAbgewiesen) {
    Auto_Save = -1;
    for (const bool debitoren : {true, false}) {
        SCOPED_TRACE(debitoren ? "Debitoren" : "Kreditoren");
        meldungen_.leeren();
        const std::unique_ptr<Postenfenster> f = postenfenster(debitoren);
        klicken(*f, "befehl2");
        EXPECT_EQ(debitoren ? Debitoren_Letzter : Kreditoren_Letzter, 0);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text,
                  QStringLiteral("Ein Posten ohne Namen und ohne Betrag wird nicht aufgenommen !"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel,
                  debitoren ? QStringLiteral("Debitoren-Eingabe") : QStringLiteral("Kreditoren-Eingabe"));
        EXPECT_FALSE(QFile::exists(Mandantenkontext.Mandantenordner +
                                   (debitoren ? QStringLiteral("DEBITORE.OPD") : QStringLiteral("KREDITOR.OPK"))));
    }
}

// A debtor whose items are all paid gets no dunning letter, and is told so.
TEST_F(Postenfenster59, MahnlisteOhneOffeneForderungDruecktNichts) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("80"));
    posten_aendern(true, 1, [](OffenerPostenSatz& p) { p.Gezahlt = 80; });
    debitor(QStringLiteral("Schulz"), QStringLiteral("Eva"), QStringLiteral("R-2"), QStringLiteral("5"));
    Form59 f;
    auto* liste = kind<QListWidget>(f, QStringLiteral("Outline2"));
    liste->setCurrentRow(1);
    ASSERT_EQ(f.ausgewaehlt(), 1);
    taste(&f, Qt::Key_F6);
    EXPECT_EQ(drucker_.begonnen, 0);
    EXPECT_TRUE(auswahltitel_.isEmpty());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Der Schuldner hat keine offene Forderung: es gibt nichts zu mahnen !"));
    liste->setCurrentRow(3);
    taste(&f, Qt::Key_F6);
    EXPECT_EQ(drucker_.begonnen, 1);
}

// On a screen of 1280 x 1024: the second "Mahnliste" box (nothing to dun) stands over the
// open-items window, which the main window in the screen's corner opened, and inside the screen.
TEST_F(Postenfenster59, MahnlisteOhneForderungMeldetSichUeberDemFenster) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("80"));
    Debitorenliste[1].Gezahlt = 80;
    QMainWindow haupt;
    haupt.setObjectName(QStringLiteral("MDIForm1"));
    haupt.setGeometry(0, 0, 640, 480);
    haupt.show();
    haupt.activateWindow();
    QApplication::processEvents();
    Form59 f(&haupt);
    f.setWindowFlag(Qt::Window);
    f.show();
    f.move(620, 420);
    // The window system left the main window the active one: the key pressed in the
    // open-items window says where the user works.
    haupt.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &haupt);
    ASSERT_FALSE(f.frameGeometry().contains(haupt.frameGeometry().center()));
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
    ASSERT_EQ(f.ausgewaehlt(), 1);
    meldungen_.echte_boxen(true);
    taste(&f, Qt::Key_F6);
    meldungen_.echte_boxen(false);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const GezeigteMeldung& m = meldungen_.meldungen()[0];
    EXPECT_EQ(m.titel, QStringLiteral("Mahnliste"));
    EXPECT_EQ(m.text, QStringLiteral("Der Schuldner hat keine offene Forderung: es gibt nichts zu mahnen !"));
    EXPECT_EQ(m.fenstername, QStringLiteral("Form59"));
    EXPECT_TRUE(f.frameGeometry().contains(m.platz.center())) << m.platz.x() << "," << m.platz.y();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(m.platz));
}

// On a screen of 1280 x 1024, as the program's frame sets the windows up: the print choice of
// the dunning list ("Ausdruck einer Mahnliste ...") stands centred over the open-items window
// it was asked from, wherever that stands, and inside the screen.
TEST_F(Postenfenster59, MahnlisteDruckwahlStehtMittigUeberDemFenster) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    const auto aus = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("80"));
    // The program's own print choice, looked at while it is shown and closed; then the print
    // goes to the recording printer.
    const Druckbeobachter aufzeichnung = druckbeobachter();
    druck::druckfenster_einrichten();
    const auto druckwahl = druckbeobachter().druckerauswahl_zeigen;
    QMainWindow haupt;
    haupt.setObjectName(QStringLiteral("MDIForm1"));
    haupt.setGeometry(0, 0, 640, 480);
    haupt.show();
    Form59 f(&haupt);
    f.setWindowFlag(Qt::Window);
    f.show();
    // The choice's frame and the open-items window's as the choice is shown.
    QRect gesehen, fenster;
    Druckbeobachter b = aufzeichnung;
    b.druckerauswahl_zeigen = [&](const QString& titel) {
        sobald_gezeigt(
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("Form94") && w->isVisible()) return w;
                return static_cast<QWidget*>(nullptr);
            },
            [&gesehen, &fenster, &f](QWidget* wahl) {
                gesehen = wahl->frameGeometry();
                fenster = f.frameGeometry();
                wahl->close();
            });
        druckwahl(titel);
        auswahltitel_ << titel;
        Druckzustand.Druckwahl = 1;
    };
    druckbeobachter_setzen(b);
    const auto zurueck = qScopeGuard([&aufzeichnung] { druckbeobachter_setzen(aufzeichnung); });
    // The window opens larger than half the screen: at the left and at the bottom right.
    for (const QPoint ort : {QPoint(10, 40), QPoint(140, 270)}) {
        SCOPED_TRACE(testing::Message() << ort.x() << "," << ort.y());
        f.move(ort);
        QApplication::processEvents();
        kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
        ASSERT_EQ(f.ausgewaehlt(), 1);
        gesehen = {};
        auswahltitel_.clear();
        taste(&f, Qt::Key_F6);
        EXPECT_EQ(auswahltitel_, QStringList{QStringLiteral("Ausdruck einer Mahnliste ...")});
        ASSERT_TRUE(gesehen.isValid());
        mittig_darueber(gesehen, fenster);
    }
}

TEST(Bildschirm1280x1024, MahnlisteDruckwahl) {
    mit_bildschirm_1280x1024(QStringLiteral("Postenfenster59.MahnlisteDruckwahlStehtMittigUeberDemFenster"));
}

TEST(Bildschirm1280x1024, MahnlisteOhneForderung) {
    mit_bildschirm_1280x1024(QStringLiteral("Postenfenster59.MahnlisteOhneForderungMeldetSichUeberDemFenster"));
}

// Remarks of several lines, typed into the window, come back from the file as typed, and
// the fields after them and the next item keep their values.
TEST_F(Postenfenster59, BemerkungenMitZeilenumbruchUeberstehenSpeichernUndLaden) {
    Auto_Save = -1;
    {
        Form59 f;
        text(f, 1)->setText(QStringLiteral("Meier"));
        text(f, 3)->setText(QStringLiteral("R-1"));
        text(f, 8)->setText(QStringLiteral("12.50"));
        kind<QPlainTextEdit>(f, QStringLiteral("Text7"))->setPlainText(QStringLiteral("erste Zeile\nzweite \\n"));
        kind<QPlainTextEdit>(f, QStringLiteral("Text14"))->setPlainText(QStringLiteral("Hof\nHinterhaus"));
        text(f, 9)->setText(QStringLiteral("Weg 1"));
        klicken(f, "befehl2");
        text(f, 1)->setText(QStringLiteral("Zorn"));
        text(f, 3)->setText(QStringLiteral("R-2"));
        text(f, 8)->setText(QStringLiteral("7"));
        klicken(f, "befehl2");
        ASSERT_TRUE(f.gespeichert());
    }
    const QByteArray datei = datei_lesen(opd());
    EXPECT_TRUE(datei.contains("erste Zeile\\nzweite \\\\n")) << datei.toStdString();
    Debitorenliste.fill(OffenerPostenSatz{});
    Debitoren_Letzter = 0;
    debitoren_laden(OP_Debitoren_Pfad, QStringLiteral("DEBITORE"), -1);
    ASSERT_EQ(Debitoren_Letzter, 2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    Form59 g;
    kind<QListWidget>(g, QStringLiteral("Outline2"))->setCurrentRow(1);
    EXPECT_EQ(kind<QPlainTextEdit>(g, QStringLiteral("Text7"))->toPlainText(),
              QStringLiteral("erste Zeile\nzweite \\n"));
    EXPECT_EQ(kind<QPlainTextEdit>(g, QStringLiteral("Text14"))->toPlainText(), QStringLiteral("Hof\nHinterhaus"));
    EXPECT_EQ(text(g, 8)->text(), QStringLiteral(" 12.50"));
    EXPECT_EQ(text(g, 9)->text(), QStringLiteral("Weg 1"));
    EXPECT_EQ(Debitorenliste[2].Name1, QStringLiteral("Zorn"));
    EXPECT_DOUBLE_EQ(Debitorenliste[2].Forderung, 7);
}

TEST_F(Postenfenster59, SpeichernNachAutoSaveOderSchliessfrage) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    {
        // Auto_Save: every change writes the file, closing asks nothing.
        Auto_Save = -1;
        Form59 f;
        kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
        klicken(f, "befehl4");
        EXPECT_TRUE(f.gespeichert());
        EXPECT_TRUE(QFile::exists(opd()));
        EXPECT_TRUE(f.close());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    }
    debitoren_laden(OP_Debitoren_Pfad, QStringLiteral("DEBITORE"), 0);
    EXPECT_EQ(Debitoren_Letzter, 0);
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-2"), QStringLiteral("10"));
    Auto_Save = 0;
    {
        // Without it: the question; No drops the change: the list is the file as it stands.
        Form59 f;
        kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
        klicken(f, "befehl4");
        meldungen_.antworten({ANTWORT_NEIN});
        EXPECT_TRUE(f.close());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Debitoren abspeichern ?"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("DEBITOREN"));
        EXPECT_EQ(Debitoren_Letzter, 1);
    }
    meldungen_.leeren();
    {
        // A write that fails is reported; the window stays open with its changes unstored.
        debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-3"), QStringLiteral("10"));
        Form59 f;
        kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
        klicken(f, "befehl4");
        OP_Debitoren_Pfad = programmordner() + QStringLiteral("fehlt/");
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_FALSE(f.close());
        EXPECT_FALSE(f.gespeichert());
        EXPECT_GE(meldungen_.meldungen().size(), 2);
        OP_Debitoren_Pfad = Mandantenkontext.Mandantenordner;
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(f.close());
    }
    EXPECT_TRUE(QFile::exists(opd()));
}

TEST_F(Postenfenster59, FalscheEingabenVerlierenKeinenPosten) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    Form59 f;
    f.show();
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
    // A dunning level above 10 is refused in words beside its box before anything changes.
    kind<QComboBox>(f, QStringLiteral("Combo1"))->setEditText(QStringLiteral("11"));
    klicken(f, "befehl3");
    klicken(f, "befehl2");
    EXPECT_EQ(belege(), QStringList{QStringLiteral("R-1")});
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(zahlbox_worte(kind<QComboBox>(f, QStringLiteral("Combo1"))->lineEdit()),
              QStringLiteral("Die Mahnstufe ist eine ganze Zahl von 0 bis 10 ..."));
    // An amount that is no number: Ändern keeps the old item in its place.
    kind<QComboBox>(f, QStringLiteral("Combo1"))->setEditText(QStringLiteral(" 1"));
    text(f, 8)->setText(QStringLiteral("zehn"));
    klicken(f, "befehl3");
    ASSERT_EQ(Debitoren_Letzter, 1);
    EXPECT_DOUBLE_EQ(Debitorenliste[1].Forderung, 10);
    EXPECT_EQ(Debitorenliste[1].Mahnstufe, 0);
    EXPECT_TRUE(f.gespeichert());
}

TEST_F(Postenfenster59, DerHundertersteWirdAbgewiesenDieFelderGeleert) {
    for (int i = 1; i <= OFFENE_POSTEN_MAX; ++i)
        debitor(QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), QString(), QStringLiteral("R"),
                QStringLiteral("1"));
    Form59 f;
    text(f, 1)->setText(QStringLiteral("Zuviel"));
    klicken(f, "befehl2");
    EXPECT_EQ(Debitoren_Letzter, OFFENE_POSTEN_MAX);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Debitoren-Eingabe"));
    EXPECT_TRUE(text(f, 1)->text().isEmpty());
    // Ändern on the full list works: the old item goes first.
    kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
    text(f, 3)->setText(QStringLiteral("NEU"));
    klicken(f, "befehl3");
    EXPECT_EQ(Debitoren_Letzter, OFFENE_POSTEN_MAX);
    EXPECT_EQ(rechts_trimmen(Debitorenliste[1].Beleg), QStringLiteral("NEU"));
}

TEST_F(Postenfenster59, EuroAnzeigeRechnetNurDieAnzeigeUm) {
    EURO_WAEHRUNG = -1;
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("100"));
    Form59 f;
    EXPECT_EQ(zeilen(f, "Outline2")[1].right(5), QStringLiteral("52,90"));
    for (int i = 0; i < 2; ++i) {
        kind<QListWidget>(f, QStringLiteral("Outline2"))->setCurrentRow(1);
        EXPECT_EQ(text(f, 8)->text(), QStringLiteral(" 100.00"));
        EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung15"))->text(), QStringLiteral(" 52.90"));
        klicken(f, "befehl3");
    }
    EXPECT_DOUBLE_EQ(Debitorenliste[1].Forderung, 100);
}

TEST_F(Postenfenster59, TerminNeuUndFeldfolge) {
    Form59 f;
    text(f, 1)->setText(QStringLiteral("Meier"));
    text(f, 2)->setText(QStringLiteral("Hans"));
    text(f, 3)->setText(QStringLiteral("R-1"));
    klicken(f, "Befehl7");  // no due date: no appointment
    EXPECT_EQ(Terminliste.Anzahl, 0);
    text(f, 5)->setText(QStringLiteral("15.04.2024"));
    klicken(f, "Befehl7");
    ASSERT_EQ(Terminliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("Meier Hans"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile2), QStringLiteral("Forderung:R-1"));
    EXPECT_EQ(Terminliste.Termin[1].Art, 2);
    EXPECT_TRUE(f.gespeichert());
    // Neu keeps the dunning level and the address key, empties every text field.
    kind<QComboBox>(f, QStringLiteral("Combo1"))->setCurrentIndex(3);
    text(f, 18)->setText(QStringLiteral("Dr."));
    taste(&f, Qt::Key_F5);
    for (int nr : {1, 2, 3, 5, 18}) EXPECT_TRUE(text(f, nr)->text().isEmpty()) << nr;
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1"))->currentText(), QStringLiteral(" 3"));
    // Enter and Down move on through the fields of the first page, Up moves back.
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    const QList<QWidget*> folge{text(f, 1), text(f, 2), text(f, 3), text(f, 4),
                                text(f, 5), text(f, 8), text(f, 6), kind<QPlainTextEdit>(f, QStringLiteral("Text7"))};
    for (int i = 0; i + 1 < folge.size(); ++i) {
        folge[i]->setFocus();
        taste(folge[i], i % 2 ? Qt::Key_Down : Qt::Key_Return);
        EXPECT_TRUE(folge[i + 1]->hasFocus()) << i;
    }
    folge[0]->setFocus();
    taste(folge[0], Qt::Key_Up);
    EXPECT_TRUE(folge.last()->hasFocus());
}

TEST_F(Postenfenster59, AnschriftAusDemAdressbuch) {
    Kontenports.adressbuch_anzeigen = [](int16_t, int16_t) {
        const std::pair<const char*, const char*> werte[] = {
            {"Anrede", "Herrn"}, {"Nachname", "Meier"}, {"Vorname", "Hans"},  {"Straße", "Ring 3"},
            {"PLZ1", "50667"},   {"Ort1", "Köln"},      {"kundennr", "K-42"}, {"Titel", "Dr."}};
        for (const auto& [k, w] : werte)
            ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QString::fromUtf8(k), QString::fromUtf8(w),
                          QStringLiteral("ABLAGE.INI"));
        return true;
    };
    Form59 f;
    klicken(f, "Command3D1");
    Kontenports.adressbuch_anzeigen = nullptr;
    EXPECT_EQ(text(f, 15)->text(), QStringLiteral("Herrn"));
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(text(f, 16)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(text(f, 17)->text(), QStringLiteral("Hans"));
    EXPECT_EQ(text(f, 9)->text(), QStringLiteral("Ring 3"));
    EXPECT_EQ(text(f, 19)->text(), QStringLiteral("50667"));
    EXPECT_EQ(text(f, 10)->text(), QStringLiteral("Köln"));
    EXPECT_EQ(text(f, 13)->text(), QStringLiteral("K-42"));
    EXPECT_EQ(text(f, 18)->text(), QStringLiteral("Dr."));
    // Nothing is stored until Hinzufügen; then the item sorts by the surname.
    EXPECT_EQ(Debitoren_Letzter, 0);
    klicken(f, "befehl2");
    EXPECT_EQ(zeilen(f, "Outline2")[0], text_fest(QStringLiteral("Meier Hans"), 40));
    EXPECT_EQ(Debitorenliste[1].Kundennummer, QStringLiteral("K-42"));
}

TEST_F(Postenfenster59, StatuszeileBeimFeldUndBuchenNochNichtVorhanden) {
    QStringList status;
    Hauptfensterzugang z;
    z.statustext_setzen = [&status](const QString& t) { status << t; };
    z.hilfetext_setzen = [&status](const QString& t) { status << QStringLiteral("Hilfe:") + t; };
    hauptfensterzugang_setzen(z);
    int fehlt = 0;
    Dienstfenster d;
    d.funktion_fehlt_zeigen = [&fehlt] { ++fehlt; };
    dienstfenster_setzen(d);
    Form59 f;
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    text(f, 3)->setFocus();
    EXPECT_TRUE(status.contains(QStringLiteral("Bitte Beleg-Nummer eingeben (bis 9 Stellen) ...")));
    kind<QPushButton>(f, QStringLiteral("Befehl7"))->setFocus();
    EXPECT_TRUE(
        status.contains(QString::fromUtf8("Speichern Sie diesen Termin in der Terminverwaltung (kein Vergessen)... ")));
    EXPECT_TRUE(status.contains(QStringLiteral("Hilfe:Termine")));
    // "Buchen" of the settlement group books nothing yet.
    klicken(f, "Command1");
    EXPECT_EQ(fehlt, 1);
    EXPECT_TRUE(f.gespeichert());
    hauptfensterzugang_setzen({});
    dienstfenster_setzen({});
}

class Postenfenster60 : public PostenTest {};

// Choosing an item shows "Ändern" and "Löschen" in their own places: the buttons after them
// stay where they stood ("Mahnliste" does not give way to "Löschen"), and so they stay when
// Löschen ends the choice.
TEST_F(Postenfenster60, DieKnoepfeBeiderFensterBleibenBeimWaehlenStehen) {
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-2"), QStringLiteral("20"));
    kreditor(QStringLiteral("Bauer"), QStringLiteral("Eva"), QStringLiteral("E-1"), QStringLiteral("5"));
    kreditor(QStringLiteral("Bauer"), QStringLiteral("Eva"), QStringLiteral("E-2"), QStringLiteral("6"));
    Form59 debitoren;
    Form60 kreditoren;
    const struct {
        QWidget* fenster;
        const char* liste;
        QString posten;
    } faelle[] = {{&debitoren, "Outline2", QStringLiteral("10,00")}, {&kreditoren, "List1", QStringLiteral("5,00")}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster->objectName().toStdString());
        const QStringList wechseln = {QStringLiteral("befehl3"), QStringLiteral("befehl4")};
        EXPECT_TRUE(knoepfe_bleiben_stehen(
            *f.fenster, [&] { waehlen(*f.fenster, f.liste, f.posten); }, wechseln));
        EXPECT_TRUE(knoepfe_bleiben_stehen(*f.fenster, [&] { klicken(*f.fenster, "befehl4"); }, {}));
        EXPECT_FALSE(kind<QPushButton>(*f.fenster, QStringLiteral("befehl4"))->isHidden());
    }
    EXPECT_EQ(Debitoren_Letzter, 1);
    EXPECT_EQ(Kreditoren_Letzter, 1);
}

// On a screen of 1280 x 1024, each window opened over the main window as the program opens
// it, with an item of a short and of a long name chosen: every button stands where it stood
// and the window neither grows nor moves, whichever page is chosen ("alle Forderungen" with
// its grid among them) and when the first page comes back.
TEST_F(Postenfenster60, DieKnoepfeBeiderFensterBleibenBeimSeitenwechselStehen) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    const auto ohne_filter = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    Bildschirmmitte = grundlage::bildschirmmitte_ermitteln();
    QMainWindow haupt;
    haupt.setObjectName(QStringLiteral("MDIForm1"));
    haupt.setGeometry(0, 0, 1280, 990);
    haupt.show();
    const QString lang = QStringLiteral("Schwarzenbach-Oberhausen GmbH");
    // Each item found by its amount: 10 the short name's, 20 the long one's.
    debitor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("R-1"), QStringLiteral("10"));
    kreditor(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("E-1"), QStringLiteral("10"));
    debitor(lang, lang, QStringLiteral("R-2"), QStringLiteral("20"));
    kreditor(lang, lang, QStringLiteral("E-2"), QStringLiteral("20"));
    const auto geometrie = [](const QWidget& w) {
        const QRect r = w.frameGeometry();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    for (const QString& betrag : {QStringLiteral("10,00"), QStringLiteral("20,00")}) {
        Form59 debitoren(&haupt);
        Form60 kreditoren(&haupt);
        const struct {
            QWidget* fenster;
            const char* liste;
            int seiten;
        } faelle[] = {{&debitoren, "Outline2", 3}, {&kreditoren, "List1", 2}};
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fenster->objectName().toStdString() + " " + betrag.toStdString());
            f.fenster->setWindowFlag(Qt::Window);
            f.fenster->show();
            QApplication::processEvents();
            const std::string ort = geometrie(*f.fenster);
            EXPECT_TRUE(knoepfe_bleiben_stehen(*f.fenster, [&] { waehlen(*f.fenster, f.liste, betrag); },
                                               {QStringLiteral("befehl3"), QStringLiteral("befehl4")}));
            EXPECT_EQ(geometrie(*f.fenster), ort);
            const std::string erste_seite = knopfplaetze_text(knopfplaetze(*f.fenster));
            auto* seiten = kind<QListWidget>(*f.fenster, QStringLiteral("Outline1"));
            for (int seite = 1; seite <= f.seiten; ++seite) {
                SCOPED_TRACE(seite % f.seiten);
                EXPECT_TRUE(knoepfe_bleiben_stehen(*f.fenster, [&] { seiten->setCurrentRow(seite % f.seiten); }, {}));
                EXPECT_EQ(geometrie(*f.fenster), ort);
                im_bildschirm(f.fenster, "nach dem Seitenwechsel");
            }
            EXPECT_EQ(knopfplaetze_text(knopfplaetze(*f.fenster)), erste_seite);
            f.fenster->hide();
        }
    }
}

TEST(Bildschirm1280x1024, OffenePostenSeitenwechsel) {
    mit_bildschirm_1280x1024(QStringLiteral("Postenfenster60.DieKnoepfeBeiderFensterBleibenBeimSeitenwechselStehen"));
}

TEST_F(Postenfenster60, PostleitzahlUeberstehtSpeichernUndLaden) {
    kreditor(QStringLiteral("Bauer"), QStringLiteral("Eva"), QStringLiteral("E-1"), QStringLiteral("5"));
    Form60 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Offene Posten-Liste (Kreditoren)"));
    text(f, 1)->setText(QStringLiteral("Zulieferer"));
    text(f, 7)->setText(QStringLiteral("Eva"));
    text(f, 2)->setText(QStringLiteral("E-2"));
    text(f, 4)->setText(QStringLiteral("99.90"));
    text(f, 19)->setText(QStringLiteral("01067"));
    text(f, 6)->setText(QStringLiteral("Dresden"));
    taste(&f, Qt::Key_F2);
    // Same first name, different surnames: two head lines.
    EXPECT_EQ(zeilen(f, "List1")[0], text_fest(QStringLiteral("Bauer Eva"), 40));
    EXPECT_EQ(zeilen(f, "List1")[2], text_fest(QStringLiteral("Zulieferer Eva"), 40));
    kind<QListWidget>(f, QStringLiteral("List1"))->setCurrentRow(3);
    EXPECT_EQ(text(f, 19)->text(), QStringLiteral("01067"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung17"))->text(), QStringLiteral("99,90"));
    taste(&f, Qt::Key_F6);  // no dunning list here
    EXPECT_EQ(drucker_.begonnen, 0);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(f.close());
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Kreditoren abspeichern ?"));
    kreditoren_laden(OP_Kreditoren_Pfad, QStringLiteral("KREDITOR"), 0);
    ASSERT_EQ(Kreditoren_Letzter, 2);
    EXPECT_EQ(Kreditorenliste[2].PLZ, QStringLiteral("01067"));
    EXPECT_EQ(Kreditorenliste[2].Mahnstufe, 0);
}

TEST_F(Postenfenster60, AendernBehaeltNameUndAnschriftTerminAlsVerbindlichkeit) {
    kreditor(QStringLiteral("Bauer"), QStringLiteral("Eva"), QStringLiteral("E-1"), QStringLiteral("5"));
    posten_aendern(false, 1, [](OffenerPostenSatz& p) { p.Strasse = QStringLiteral("Weg 1"); });
    Form60 f;
    for (int i = 0; i < 3; ++i) {
        kind<QListWidget>(f, QStringLiteral("List1"))->setCurrentRow(1);
        taste(&f, Qt::Key_F3);
    }
    ASSERT_EQ(Kreditoren_Letzter, 1);
    EXPECT_EQ(Kreditorenliste[1].Name1, QStringLiteral("Bauer"));
    EXPECT_EQ(Kreditorenliste[1].Name2, QStringLiteral("Eva"));
    EXPECT_EQ(Kreditorenliste[1].Strasse, QStringLiteral("Weg 1"));
    EXPECT_EQ(Kreditorenliste[1].Ort, QStringLiteral("Köln"));
    kind<QListWidget>(f, QStringLiteral("List1"))->setCurrentRow(1);
    klicken(f, "Befehl6");
    ASSERT_EQ(Terminliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile2), QStringLiteral("Verbindlichkeit:E-1"));
    EXPECT_EQ(Terminliste.Termin[1].Art, 3);
    // Neu (F5) empties the fields and the remaining debt.
    taste(&f, Qt::Key_F5);
    EXPECT_TRUE(text(f, 1)->text().isEmpty());
    EXPECT_TRUE(kind<QLabel>(f, QStringLiteral("bezeichnung17"))->text().isEmpty());
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Bezeichnung15"))->text(), QStringLiteral("Summe"));
}

// An item whose name lines and document number an item of the list holds already is the same
// invoice once more: "Hinzufüg." asks first, in either window, naming both (No the default).
// No keeps the list, its total and the typed fields as they were; Yes adds the second item.
// "Ändern" of another item to that number asks the same; the number of another name, and a
// second item without a number, go in without a word.
TEST_F(Postenfenster60, DoppelterBelegEinesNamensFragtErst) {
    struct Fenster {
        Postenart art;
        int name1, name2, beleg, betrag;  // the fields' numbers
        const char* liste;
        QString titel;
    };
    const Fenster fenster[] = {{Postenart::Debitoren, 1, 2, 3, 8, "Outline2", QStringLiteral("Debitoren-Eingabe")},
                               {Postenart::Kreditoren, 1, 7, 2, 4, "List1", QStringLiteral("Kreditoren-Eingabe")}};
    for (const Fenster& w : fenster) {
        SCOPED_TRACE(w.titel.toStdString());
        const bool debitoren = w.art == Postenart::Debitoren;
        for (const auto& [name1, name2, beleg, betrag] : {std::array<const char*, 4>{"Meier", "Hans", "R-1", "10"},
                                                          std::array<const char*, 4>{"Zander", "Ute", "R-2", "30"}}) {
            if (debitoren)
                debitor(QLatin1String(name1), QLatin1String(name2), QLatin1String(beleg), QLatin1String(betrag));
            else
                kreditor(QLatin1String(name1), QLatin1String(name2), QLatin1String(beleg), QLatin1String(betrag));
        }
        const std::unique_ptr<Postenfenster> f = postenfenster(debitoren);
        const auto belege = [&w] {
            QStringList r;
            for (int i = 1; i <= postenanzahl(w.art); ++i)
                r << postenliste(w.art)[size_t(i)].Name1 + QLatin1Char('/') +
                         rechts_trimmen(postenliste(w.art)[size_t(i)].Beleg);
            return r;
        };
        const QStringList vorher = belege();
        const auto eingeben = [&](const char* name1, const char* name2, const char* beleg, const char* betrag) {
            text(*f, w.name1)->setText(QLatin1String(name1));
            text(*f, w.name2)->setText(QLatin1String(name2));
            text(*f, w.beleg)->setText(QLatin1String(beleg));
            text(*f, w.betrag)->setText(QLatin1String(betrag));
        };
        const QString frage = QStringLiteral(
            "Für Meier Hans steht der Beleg \"R-1\" schon in der Liste der offenen Posten !\rSoll ein zweiter "
            "Posten mit diesem Beleg aufgenommen werden ?");

        // The same invoice typed again, the document number with blanks around it: No.
        meldungen_.leeren();
        eingeben("Meier", "Hans", " R-1 ", "10");
        meldungen_.antworten({ANTWORT_NEIN});
        taste(f.get(), Qt::Key_F2);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, frage);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, w.titel);
        EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
        EXPECT_EQ(belege(), vorher);
        EXPECT_DOUBLE_EQ(f->summe(), 40);
        EXPECT_EQ(text(*f, w.beleg)->text(), QStringLiteral(" R-1 "));
        EXPECT_TRUE(f->gespeichert());

        // "Ändern" of the other item to that number: No keeps it as it was.
        waehlen(*f, w.liste, QStringLiteral("30,00"));
        ASSERT_EQ(text(*f, w.beleg)->text(), QStringLiteral("R-2"));
        text(*f, w.name1)->setText(QStringLiteral("Meier"));
        text(*f, w.name2)->setText(QStringLiteral("Hans"));
        text(*f, w.beleg)->setText(QStringLiteral("R-1"));
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_NEIN});
        taste(f.get(), Qt::Key_F3);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, frage);
        EXPECT_EQ(belege(), vorher);
        EXPECT_DOUBLE_EQ(f->summe(), 40);

        // Asked again and Yes: the second item, and the total with it.
        meldungen_.leeren();
        eingeben("Meier", "Hans", "R-1", "10");
        meldungen_.antworten({ANTWORT_JA});
        klicken(*f, "befehl2");
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(belege(), (QStringList{QStringLiteral("Meier/R-1"), QStringLiteral("Meier/R-1"),
                                         QStringLiteral("Zander/R-2")}));
        EXPECT_DOUBLE_EQ(f->summe(), 50);

        // Another name with the number, and two items without one: no question.
        meldungen_.leeren();
        eingeben("Meier", "Anna", "R-1", "5");
        klicken(*f, "befehl2");
        for (int i = 0; i < 2; ++i) {
            eingeben("Meier", "Hans", "", "1");
            klicken(*f, "befehl2");
        }
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(postenanzahl(w.art), 6);
        EXPECT_DOUBLE_EQ(f->summe(), 57);
        f->close();
    }
}

TEST_F(Postenfenster60, GroesseBleibtNachDemSchliessen) {
    {
        Form60 f;
        f.resize(700, 500);
        EXPECT_TRUE(f.close());
    }
    Form60 g;
    EXPECT_EQ(g.size(), QSize(700, 500));
}

}  // namespace

// The claim and the payments of an item, typed and pasted with every text of the table, in the
// debtors' and the creditors' window, and the debtor's dunning level: "Hinzufüg." keeps the
// number each box read, or nothing with the words beside the box (an amount of more than cents
// is refused, never rounded; a level of "2,5" or "12a" too).
TEST_F(Postenfenster59, BetraegeLesenGetipptWieEingefuegt) {
    for (const bool debitoren : {true, false}) {
        SCOPED_TRACE(debitoren ? "Debitoren" : "Kreditoren");
        const std::unique_ptr<Postenfenster> f = postenfenster(debitoren);
        f->show();
        // Name and document number of each window; its claim and its payments.
        const int beleg = debitoren ? 3 : 2;
        const QString forderung = debitoren ? QStringLiteral("Text8") : QStringLiteral("Text4");
        int nr = 0;
        QString belegnummer;
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
            belegnummer = QStringLiteral("R-%1").arg(++nr);
            text(*f, 1)->setText(QStringLiteral("Meier"));
            text(*f, beleg)->setText(belegnummer);
        };
        b.ausfuehren = [&](const Zahlbox&) { klicken(*f, "befehl2"); };
        b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
            const int letzter = debitoren ? Debitoren_Letzter : Kreditoren_Letzter;
            for (int i = 1; i <= letzter; ++i) {
                const OffenerPostenSatz& p = (debitoren ? Debitorenliste : Kreditorenliste)[size_t(i)];
                if (rechts_trimmen(p.Beleg) != belegnummer) continue;
                if (box.name == QLatin1String("Combo1")) return p.Mahnstufe;
                return box.name == forderung ? p.Forderung : p.Gezahlt;
            }
            return std::nullopt;
        };
        // Read back from the file as the window stores it, as at the next start.
        zahlboxbefehl_neu_lesen(b, [&] {
            bool ok = false;
            EXPECT_TRUE(offene_posten_speichern(debitoren, ok).isEmpty());
            EXPECT_TRUE(ok);
            if (debitoren)
                debitoren_laden(OP_Debitoren_Pfad, Dateinamen.OP_Debitoren, 0);
            else
                kreditoren_laden(OP_Kreditoren_Pfad, Dateinamen.OP_Kreditoren, 0);
        });
        std::vector<Zahlbox> boxen{centbox(forderung),
                                   centbox(debitoren ? QStringLiteral("Text6") : QStringLiteral("Text5"))};
        if (debitoren) boxen.push_back(ganzzahlbox(QStringLiteral("Combo1"), 0, 10));
        zahlboxen_durchgehen(f.get(), boxen, b);
    }
}

// The words of the claim, the payments and the dunning level, refused by "Hinzufüg.", stand
// beside their box over nothing else of the debtors' and the creditors' window, whole, at every
// size and font of the window.
TEST_F(Postenfenster59, DieWorteDerZahlboxenStehenNebenIhrerBox) {
    for (const bool debitoren : {true, false}) {
        SCOPED_TRACE(debitoren ? "Debitoren" : "Kreditoren");
        const std::unique_ptr<Postenfenster> f = postenfenster(debitoren);
        zahlhinweise_decken_nichts(f.get(), [&](QLineEdit*) { klicken(*f, "befehl2"); });
    }
}

// Every remaining claim typed into the debtors' window is shown in the overview whole, with its
// sign: one that fits keeps its 13 characters, a wider one widens its line and stands a blank
// apart from the due date; the sum under the list is whole too.
TEST_F(Postenfenster59, UebersichtZeigtJedenBetragGanzMitVorzeichen) {
    struct Fall {
        const char* getippt;
        const char* gezeigt;
    };
    const Fall faelle[] = {{"9999999999999,99", " 9999999999999,99"}, {"-9999999999999,99", " -9999999999999,99"},
                           {"10000000000", " 10000000000,00"},        {"-1000000000", " -1000000000,00"},
                           {"-999999999,99", "-999999999,99"},        {"12,5", "        12,50"}};
    Form59 f;
    int nr = 0;
    for (const Fall& fall : faelle) {
        text(f, 1)->setText(QStringLiteral("Meier"));
        text(f, 3)->setText(QStringLiteral("R-%1").arg(++nr));
        tippen(text(f, 8), QString::fromLatin1(fall.getippt));
        klicken(f, "befehl2");
    }
    ASSERT_EQ(Debitoren_Letzter, nr);
    const QStringList z = zeilen(f, "Outline2");
    for (const Fall& fall : faelle)
        EXPECT_TRUE(z.contains(QString(25, QLatin1Char(' ')) + heute() + QString(5, QLatin1Char(' ')) +
                               QString::fromLatin1(fall.gezeigt)))
            << fall.gezeigt << "\n"
            << z.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung10"))->text(), QStringLiteral("8000000012,51"));
}
