// The register windows driven by their controls: the contract registers Form90, Form113
// and Form114, the magazines Form88 and the exemption orders Form89.
#include "fenstertest.h"
#include "listenwahl.h"
#include "zahlboxtabelle.h"
#include "registertest.h"

#include "planning/windows/Form88.h"
#include "planning/windows/Form89.h"
#include "planning/windows/vertragsfenster.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Drives a register window through its named child controls, not through its methods, so a test
// goes the way a user's input goes. The helpers are static where they need no fixture state. Row
// and slot numbers match throughout: row 0 of a grid is the header, so the entry in slot 1 stands
// in row 1.
class Registerfenster_ : public RegisterTest {
protected:
    // Sets the text in one step, without key events. A test that depends on how single keys are
    // treated, such as a comma typed into an amount, has to use tippen instead.
    static void setzen(QWidget& f, int nr, const QString& text) {
        kind<QLineEdit>(f, QStringLiteral("Text%1").arg(nr))->setText(text);
    }
    static QString feld(QWidget& f, int nr) { return kind<QLineEdit>(f, QStringLiteral("Text%1").arg(nr))->text(); }
    // Sends the FocusOut event straight to the control, so the window's check on leaving a field
    // runs at once, even when the window is not shown and the control never had the focus.
    static void verlassen(QWidget* w) {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(w, &e);
    }
    // The number is both the index in the button's name and the payment period: 0 counts the
    // amount once a year, 1 twelve times, 2 52 times, 3 365 times and 5 four times. A real click
    // is used so that handlers of the clicked signal run too, which setChecked would not cause.
    static void periode(QWidget& f, int p) { kind<QRadioButton>(f, QStringLiteral("Option1(%1)").arg(p))->click(); }
    // Texts of one column from top to bottom, without the header row. A cell without an item gives
    // an empty text, so the result keeps one element per entry and a comparison also checks the
    // number of rows.
    static QStringList spalte(QWidget& f, const QString& gitter, int s) {
        auto* g = kind<QTableWidget>(f, gitter);
        QStringList t;
        for (int z = 1; z < g->rowCount(); ++z) t << (g->item(z, s) ? g->item(z, s)->text() : QString());
        return t;
    }
    // Emits the grid's signal directly instead of simulating a mouse click, so no visible window
    // or cell geometry is needed. The grid's own current cell does not move; the window learns the
    // row from the signal alone.
    static void waehlen(QWidget& f, const QString& gitter, int zeile) {
        auto* g = kind<QTableWidget>(f, gitter);
        emit g->cellClicked(zeile, 0);
    }
    // Enters a contract through the fields and presses the add button. Text3 and Text5 keep what
    // they held, so a test may set the date in Text5 beforehand. Whether the entry was accepted is
    // left to the caller to check, because an empty name or a full list adds nothing.
    void vertrag(QWidget& f, const QString& name, const QString& beitrag, int p) {
        setzen(f, 1, name);
        setzen(f, 2, QStringLiteral("Ges"));
        setzen(f, 4, beitrag);
        periode(f, p);
        kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    }
};

TEST_F(Registerfenster_, VertraegeNachNamenMitJahresbeitragUndSumme) {
    planung::Form90 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Versicherungen"));
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(0)"))->isChecked());
    vertrag(f, QStringLiteral("Bank B"), QStringLiteral("10"), 1);    // 10 a month: 120
    vertrag(f, QStringLiteral("Bank A"), QStringLiteral("2"), 3);     // 2 a day: 730
    vertrag(f, QStringLiteral("bank a"), QStringLiteral("100"), 5);   // 100 a quarter: 400
    vertrag(f, QStringLiteral("Bank A"), QStringLiteral("12.5"), 0);  // behind the first Bank A
    vertrag(f, QString(), QStringLiteral("99"), 0);                   // no name: nothing added
    // The order is case-sensitive, capitals before small letters, so "bank a" comes after "Bank
    // B". Equal names keep the order of entry, which the next check shows by their amounts: 730,00
    // was entered before 12,50.
    EXPECT_EQ(spalte(f, QStringLiteral("Gitter(0)"), 0),
              (QStringList{QStringLiteral("Bank A"), QStringLiteral("Bank A"), QStringLiteral("Bank B"),
                           QStringLiteral("bank a")}));
    EXPECT_EQ(spalte(f, QStringLiteral("Gitter(0)"), 2),
              (QStringList{QStringLiteral("730,00"), QStringLiteral("12,50"), QStringLiteral("120,00"),
                           QStringLiteral("400,00")}));
    // The sum runs over yearly amounts, not over the contributions typed: 730 + 12.50 + 120 + 400
    // = 1262.50.
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("1262,50"));
    EXPECT_TRUE(f.geaendert());
    EXPECT_TRUE(feld(f, 1).isEmpty());
    // The other registers keep their own lists.
    planung::Form113 b;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Bausparverträge"));
    EXPECT_EQ(spalte(b, QStringLiteral("Gitter(0)"), 0), QStringList());
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Anzahl, 4);
    EXPECT_EQ(vertragsliste(Vertragsart::Bausparen).Anzahl, 0);
    f.neu();
    // The answer has to be queued before close(), because the question is asked and answered
    // inside that call.
    meldungen_.antworten({ANTWORT_NEIN});
    f.close();
    // No: the changes held back are dropped, nothing is written; the list is the file.
    EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("VERSICHE.VER")));
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Anzahl, 0);
}

TEST_F(Registerfenster_, OffenesFensterSpeichertBeimMandantenDerListe) {
    planung::Form89 f;
    setzen(f, 1, QStringLiteral("Volksbank"));
    kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
    // Another client is chosen while the window is open: its changes still go to the file
    // of the client they were made for.
    const QString firma = ordner();
    mandant_setzen(QStringLiteral("ANDERE"));
    meldungen_.antworten({ANTWORT_JA});
    f.close();
    EXPECT_TRUE(datei_lesen(firma + QStringLiteral("FREISTEL.FRE")).contains("Volksbank"));
    EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("FREISTEL.FRE")));
    // The other client's register opens empty.
    planung::Form89 g;
    EXPECT_EQ(spalte(g, QStringLiteral("gitter(0)"), 0), QStringList());
}

TEST_F(Registerfenster_, LoeschenWirktNurAufDieGewaehlteZeile) {
    // With Auto_Save on, a contract register writes its file after each change, so this test can
    // read the file back without closing the window.
    Auto_Save = -1;
    planung::Form114 f;
    for (const char* n : {"A", "B", "C"}) vertrag(f, QString::fromLatin1(n), QStringLiteral("1"), 0);
    auto* loeschen = kind<QPushButton>(f, QStringLiteral("Befehl4"));
    // Nothing chosen: nothing deleted.
    loeschen->click();
    taste(kind<QLineEdit>(f, QStringLiteral("Text1")), Qt::Key_F4);
    EXPECT_EQ(vertragsliste(Vertragsart::Sparen).Anzahl, 3);
    // The three names are already in sorted order, so row 2 is B.
    waehlen(f, QStringLiteral("Gitter(0)"), 2);
    EXPECT_EQ(feld(f, 1), QStringLiteral("B"));
    loeschen->click();
    EXPECT_EQ(spalte(f, QStringLiteral("Gitter(0)"), 0), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // 0 means that no entry is chosen. Deleting has to reset the choice: C has moved up into row
    // 2, and a choice left at 2 would let the next press delete it.
    EXPECT_EQ(f.ausgewaehlt(), 0);
    // A second press deletes nothing more.
    loeschen->click();
    // The key goes to the window itself this time, not to a field, so both routes of F4 are tried
    // without a choice.
    taste(&f, Qt::Key_F4);
    EXPECT_EQ(vertragsliste(Vertragsart::Sparen).Anzahl, 2);
    // Auto_Save stored after every change: the file holds A and C, the cleared slot is gone.
    vertragsliste(Vertragsart::Sparen) = Vertragsliste{};
    vertraege_lesen(Vertragsart::Sparen, ordner(), QStringLiteral("SPAREN"));
    ASSERT_EQ(vertragsliste(Vertragsart::Sparen).Anzahl, 2);
    EXPECT_EQ(vertragsliste(Vertragsart::Sparen).Slots[2].Name, QStringLiteral("C"));
    EXPECT_FALSE(f.geaendert());
    // Row 0 is the header: no entry.
    waehlen(f, QStringLiteral("Gitter(0)"), 0);
    EXPECT_EQ(f.ausgewaehlt(), 0);
}

TEST_F(Registerfenster_, AendernZeigtDenGespeichertenBetragAuchBeiEuroAnzeige) {
    EURO_WAEHRUNG = -1;
    // The factor applies to the display alone: 100 a month is 1200 a year in the list and 600,00
    // in the grid.
    EURO_FAKTOR = 0.5;
    planung::Form90 f;
    setzen(f, 5, QStringLiteral("01.01.2024"));
    vertrag(f, QStringLiteral("Haftpflicht"), QStringLiteral("100"), 1);
    EXPECT_EQ(spalte(f, QStringLiteral("Gitter(0)"), 2), QStringList{QStringLiteral("600,00")});  // shown converted
    waehlen(f, QStringLiteral("Gitter(0)"), 1);
    // The field shows the stored amount with a leading blank and a decimal point, unlike the grid,
    // which shows a comma. It must stay unconverted, because "Befehl3" reads the field back: a
    // converted 50 would be stored as the new contribution.
    EXPECT_EQ(feld(f, 4), QStringLiteral(" 100.00"));
    EXPECT_EQ(feld(f, 5), QStringLiteral("01.01.2024"));
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->isChecked());
    // Changing without touching the fields keeps the stored contribution.
    kind<QPushButton>(f, QStringLiteral("Befehl3"))->click();
    kind<QPushButton>(f, QStringLiteral("Befehl3"))->click();
    const VertragSatz& s = vertragsliste(Vertragsart::Versicherungen).Slots[1];
    EXPECT_EQ(s.Beitrag, 100);
    EXPECT_EQ(s.Jahresbeitrag, 1200);
    // Dates are stored as a count of days with day 0 on 30.12.1899; 45292 is 01.01.2024, the date
    // typed above.
    EXPECT_EQ(s.Beginn, 45292);
    EXPECT_EQ(s.Name, QStringLiteral("Haftpflicht"));
    meldungen_.antworten({ANTWORT_NEIN});
}

TEST_F(Registerfenster_, DatumsfeldUndGrenzeUndSchliessfrage) {
    planung::Form90 f;
    // A text that is no date: the message, today's date, the focus back.
    setzen(f, 5, QStringLiteral("31.02.2024"));
    verlassen(kind<QLineEdit>(f, QStringLiteral("Text5")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"));
    EXPECT_EQ(feld(f, 5), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    meldungen_.leeren();

    Vertragsliste& liste = vertragsliste(Vertragsart::Versicherungen);
    // Fills the slots directly, starting at 1, since slot 0 holds no entry. The numbers are padded
    // to three digits to keep the list sorted as text: V002 comes before V010, whereas V10 would
    // come before V2.
    for (int i = 1; i <= VERTRAEGE_MAX; ++i)
        liste.Slots[size_t(i)].Name = QStringLiteral("V%1").arg(i, 3, 10, QLatin1Char('0'));
    liste.Anzahl = VERTRAEGE_MAX;
    // The full list is the register's file.
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    setzen(f, 1, QStringLiteral("Zuviel"));
    // F2 in a field adds the entry just as the button "Befehl2" does, so the limit has to hold on
    // this route as well.
    taste(kind<QLineEdit>(f, QStringLiteral("Text1")), Qt::Key_F2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("versicherungen-Eingabe"));
    // A refused entry stays in the field, so the user does not have to type it again. The count
    // and the change mark stay as they were too.
    EXPECT_EQ(feld(f, 1), QStringLiteral("Zuviel"));
    EXPECT_EQ(liste.Anzahl, VERTRAEGE_MAX);
    EXPECT_FALSE(f.geaendert());

    // A store that fails keeps the window open and the changes marked; Yes then stores.
    meldungen_.leeren();
    // Deleting one entry is the change that the close below has to ask about. It also makes the
    // stored result recognisable: one entry fewer than the maximum.
    waehlen(f, QStringLiteral("Gitter(0)"), 100);
    kind<QPushButton>(f, QStringLiteral("Befehl4"))->click();
    ASSERT_TRUE(f.geaendert());
    // The window has to be visible before close(), otherwise isVisible() could not tell a refused
    // close from a successful one.
    f.show();
    // A folder where the file should be: the file cannot be written.
    ASSERT_TRUE(QFile::rename(ordner() + QStringLiteral("VERSICHE.VER"), ordner() + QStringLiteral("VERSICHE.WEG")));
    // The real file is moved aside first, because a folder cannot be created under a name that is
    // taken.
    QDir().mkpath(ordner() + QStringLiteral("VERSICHE.VER"));
    meldungen_.antworten({ANTWORT_JA});
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.geaendert());
    // Two messages: the question answered with Yes, and a second one after the store has failed.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Versicherungs-Liste abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Versicherungen"));
    // The folder has to go first, since QFile::rename does not replace an existing target.
    QDir().rmdir(ordner() + QStringLiteral("VERSICHE.VER"));
    ASSERT_TRUE(QFile::rename(ordner() + QStringLiteral("VERSICHE.WEG"), ordner() + QStringLiteral("VERSICHE.VER")));
    meldungen_.antworten({ANTWORT_JA});
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.geaendert());
    // Reading the file again shows that the second Yes really wrote the deletion, and did not
    // merely clear the change mark.
    vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Anzahl, VERTRAEGE_MAX - 1);
}

TEST_F(Registerfenster_, ZeitschriftMitMehrzeiligerBemerkungUeberDasFenster) {
    Auto_Save = -1;  // the magazine window stores only when it closes
    {
        planung::Form88 f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Zeitschriften-Verwaltung"));
        EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl2"))->text().isEmpty());
        setzen(f, 1, QStringLiteral("c't"));
        setzen(f, 3, QStringLiteral("5.50"));
        // The sample holds what a line-based file could spoil: line breaks, an empty line and a
        // backslash that belongs to the text.
        kind<QPlainTextEdit>(f, QStringLiteral("Text7"))
            ->setPlainText(QStringLiteral("erste Zeile\nzweite \\ Zeile\n\nEnde"));
        periode(f, 1);
        kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
        setzen(f, 1, QStringLiteral("Anzeiger"));
        setzen(f, 3, QStringLiteral("1"));
        periode(f, 2);
        taste(kind<QLineEdit>(f, QStringLiteral("Text3")), Qt::Key_F2);
        // "Anzeiger" was entered second but sorts first: 1 a week gives 52,00, and 5.50 a month
        // gives 66,00, together 118,00.
        EXPECT_EQ(spalte(f, QStringLiteral("gitter(0)"), 2),
                  (QStringList{QStringLiteral("52,00"), QStringLiteral("66,00")}));
        EXPECT_EQ(kind<QLabel>(f, QStringLiteral("label8"))->text(), QStringLiteral("118,00"));
        // Two entries have been added with Auto_Save on and there is still no file, unlike in the
        // contract registers.
        EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("ZEITSCHR.ZEI")));
        meldungen_.antworten({ANTWORT_JA});
        f.close();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Zeitschriften"));
    }
    const QByteArray gespeichert = datei(QStringLiteral("ZEITSCHR.ZEI"));
    // In the file the remark takes up a single line: each line break is written as a backslash and
    // an n, while the backslash before a blank stays single. A raw line break would push the lines
    // after it out of place when the file is read.
    EXPECT_TRUE(gespeichert.contains("\r\nerste Zeile\\nzweite \\ Zeile\\n\\nEnde\r\n")) << gespeichert.toStdString();

    // Read again by a new window: the remark comes back whole, the Euro display leaves the
    // amount field at the stored amount, and an unchanged close rewrites nothing.
    listen_leeren();
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    planung::Form88 g;
    waehlen(g, QStringLiteral("gitter(0)"), 2);
    EXPECT_EQ(kind<QPlainTextEdit>(g, QStringLiteral("Text7"))->toPlainText(),
              QStringLiteral("erste Zeile\nzweite \\ Zeile\n\nEnde"));
    EXPECT_EQ(feld(g, 3), QStringLiteral(" 5.50"));
    // Half of 52,00 and 66,00: the factor reaches the grid, while the amount field checked above
    // stays at 5.50.
    EXPECT_EQ(spalte(g, QStringLiteral("gitter(0)"), 2),
              (QStringList{QStringLiteral("26,00"), QStringLiteral("33,00")}));
    kind<QPushButton>(g, QStringLiteral("befehl3"))->click();
    meldungen_.leeren();
    // A Yes is ready in case the window asks after all. A needless store would then really happen,
    // and its result is compared byte by byte with the earlier file.
    meldungen_.antworten({ANTWORT_JA});
    g.close();
    EXPECT_EQ(datei(QStringLiteral("ZEITSCHR.ZEI")), gespeichert);
}

TEST_F(Registerfenster_, FreistellungenSummeGrenzeUndVerdeckterText) {
    planung::Form89 f;
    const struct {
        const char* bank;
        const char* betrag;
    } auftraege[] = {{"Volksbank", "800"}, {"Sparkasse", "500"}, {"Postbank", "1000,50"}};
    for (const auto& a : auftraege) {
        setzen(f, 1, QString::fromLatin1(a.bank));
        auto* betrag = kind<QLineEdit>(f, QStringLiteral("Text3"));
        betrag->setFocus();
        // Typed key by key, because the comma in "1000,50" is turned into a point while typing;
        // setText would go past that step.
        tippen(betrag, QString::fromLatin1(a.betrag));
        kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
    }
    // Postbank was entered last but sorts first, so it is in slot 1, before Sparkasse and
    // Volksbank. The sum is 1000.50 + 800 + 500 = 2300.50.
    EXPECT_EQ(Freistellungsliste.Slots[1].Betrag, 1000.5);  // the comma typed became a point
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label6"))->text(), QStringLiteral("2300,50"));
    waehlen(f, QStringLiteral("gitter(0)"), 1);
    EXPECT_EQ(feld(f, 3), QStringLiteral("1000.5"));
    // The text goes into the combo box and has to arrive in the entry's Zusatz through "befehl3",
    // with the amount unchanged.
    kind<QComboBox>(f, QStringLiteral("Combo1"))->setEditText(QStringLiteral("verdeckt"));
    kind<QPushButton>(f, QStringLiteral("befehl3"))->click();
    EXPECT_EQ(Freistellungsliste.Slots[1].Betrag, 1000.5);
    EXPECT_EQ(Freistellungsliste.Slots[1].Zusatz, QStringLiteral("verdeckt"));
    // Adding right after a choice takes the chosen order's hidden text over.
    waehlen(f, QStringLiteral("gitter(0)"), 1);
    setzen(f, 1, QStringLiteral("Zweite Bank"));
    kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
    // "Zweite Bank" sorts behind the three others, hence slot 4. The box is empty after adding, so
    // the text does not pass on to a further entry by itself.
    EXPECT_EQ(Freistellungsliste.Slots[4].Zusatz, QStringLiteral("verdeckt"));
    EXPECT_TRUE(kind<QComboBox>(f, QStringLiteral("Combo1"))->currentText().isEmpty());

    // 40 orders at most.
    Freistellungsliste.Anzahl = FREISTELLUNGEN_MAX;
    setzen(f, 1, QStringLiteral("Noch eine"));
    kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Freistellungen-Eingabe"));
    EXPECT_EQ(Freistellungsliste.Anzahl, FREISTELLUNGEN_MAX);
    meldungen_.antworten({ANTWORT_NEIN});
}

TEST_F(Registerfenster_, AeltereFreistellungZeigtTagNull) {
    // The file is written before the window is created, because the window reads its register when
    // it opens. 45292 is the first date of the order; the second one comes out as 0.
    datei_schreiben(QStringLiteral("FREISTEL.FRE"), zeilen_bytes({"FREISTELLUNG1", " 1 ", "", "", " 0", " 0", "", " 0",
                                                                  "Bank", "1", " 800", " 45292", "", " 0"}));
    planung::Form89 f;
    waehlen(f, QStringLiteral("gitter(0)"), 1);
    EXPECT_EQ(feld(f, 4), QStringLiteral("01.01.2024"));
    // A date of 0 is shown as the day the count starts from, not as an empty field.
    EXPECT_EQ(feld(f, 5), QStringLiteral("30.12.1899"));
    // The ring of the fields: up from the first goes to the last, Enter in the last to the first.
    f.show();
    // QApplication::focusWidget() reports the focus of the active window, so the window has to be
    // shown and activated before the focus moves can be checked.
    QApplication::setActiveWindow(&f);
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setFocus();
    taste(kind<QLineEdit>(f, QStringLiteral("Text1")), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), kind<QLineEdit>(f, QStringLiteral("Text5")));
    taste(kind<QLineEdit>(f, QStringLiteral("Text5")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), kind<QLineEdit>(f, QStringLiteral("Text1")));
    // Closing without a change asks nothing.
    f.close();
    // No answer was queued, so a question asked by mistake would show up in this list.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

}  // namespace

namespace {

TEST_F(Registerfenster_, PeriodeAusserhalbDerTabelleWaehltKeineOption) {
    // The entry "Fremd" has a contribution of 10, a yearly amount of 50 and the payment period 9,
    // for which there is no option. 50 is no plain multiple from the table, so it shows whether
    // the stored amount is displayed or a new one is worked out.
    datei_schreiben(
        QStringLiteral("VERSICHE.VER"),
        zeilen_bytes({"VERSICHERUNGEN1", " 1 ", "", "",    "",    " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0",
                      "Fremd",           "",    "", " 10", " 50", " 9", " 0", " 0", " 0", " 0", " 0", " 0"}));
    planung::Form90 f;
    // The grid shows the stored yearly amount; opening the window does not recalculate it.
    EXPECT_EQ(spalte(f, QStringLiteral("Gitter(0)"), 2), QStringList{QStringLiteral("50,00")});
    // Option 2 is set before the entry is chosen. Period 9 matches no button, so the choice leaves
    // this option standing.
    periode(f, 2);
    waehlen(f, QStringLiteral("Gitter(0)"), 1);
    EXPECT_EQ(f.periode(), 2);
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(2)"))->isChecked());
    kind<QPushButton>(f, QStringLiteral("Befehl3"))->click();
    // "Befehl3" takes the period from the option still set, not from the entry: 10 a week gives 10
    // * 52 = 520, and period 2 replaces the 9.
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Slots[1].Jahresbeitrag, 520);
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Slots[1].Zahlperiode, 2);
    meldungen_.antworten({ANTWORT_NEIN});
}

// The entry of a register list with that name, its amount; none when there is none.
template <typename Liste, typename Betrag>
std::optional<double> registerbetrag(const Liste& liste, const QString& name, Betrag betrag) {
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (rechts_trimmen(liste.Slots[size_t(i)].sortiername()) == name) return liste.Slots[size_t(i)].*betrag;
    return std::nullopt;
}

// The amount of a contract, a magazine and an exemption order, typed and pasted with every
// text of the table: "Hinzufüg." keeps the number the box read, or nothing with the words
// beside the box.
TEST_F(Registerfenster_, BetraegeLesenGetipptWieEingefuegt) {
    // The counter and the current name are shared by the three windows. Each attempt gets a new
    // name, N001, N002 and so on, so the search finds the entry of this attempt and not an earlier
    // one with the same amount.
    int nr = 0;
    QString name;
    // Each window's list read back from the file as the window stores it, as at the next start.
    const auto befehl = [&](QWidget& f, const char* knopf, std::function<std::optional<double>()> gespeichert,
                            std::function<void()> neu_laden) {
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
            name = QStringLiteral("N%1").arg(++nr, 3, 10, QLatin1Char('0'));
            setzen(f, 1, name);
        };
        b.ausfuehren = [&f, knopf](const Zahlbox&) { kind<QPushButton>(f, QLatin1String(knopf))->click(); };
        // The function is captured by value, because the parameter is gone once this lambda has
        // returned, while the command calls it later.
        b.gespeichert = [gespeichert](const Zahlbox&) { return gespeichert(); };
        zahlboxbefehl_neu_lesen(b, neu_laden);
        return b;
    };
    {
        planung::Form90 f;
        f.show();
        const Vertragsart art = Vertragsart::Versicherungen;
        zahlboxen_durchgehen(
            &f, {centbox(QStringLiteral("Text4"))},
            befehl(
                f, "Befehl2", [&] { return registerbetrag(vertragsliste(art), name, &VertragSatz::Beitrag); },
                [&] {
                    // Stores through the register's change record, then reads the file into the
                    // same list. Success takes two signs, an empty returned text and ok set, so ok
                    // starts as false. Storing takes the full path with its extension, reading
                    // takes the folder and the base name.
                    bool ok = false;
                    EXPECT_TRUE(vertragsaenderungen(art)
                                    .speichern(vertraege_pfad(art) + QStringLiteral(".VER"), vertragsliste(art), ok)
                                    .isEmpty());
                    EXPECT_TRUE(ok);
                    vertraege_lesen(art, Versicherungen_Pfad, vertraege_basisname(art));
                }));
        f.neu();
        meldungen_.antworten({ANTWORT_NEIN});
    }
    {
        planung::Form88 f;
        f.show();
        zahlboxen_durchgehen(
            &f, {centbox(QStringLiteral("Text3"))},
            befehl(
                f, "befehl2", [&] { return registerbetrag(Zeitschriftenliste, name, &ZeitschriftSatz::Betrag); },
                [] {
                    bool ok = false;
                    EXPECT_TRUE(zeitschriftenaenderungen()
                                    .speichern(zeitschriften_pfad() + QStringLiteral(".ZEI"), Zeitschriftenliste, ok)
                                    .isEmpty());
                    EXPECT_TRUE(ok);
                    zeitschriften_lesen(Zeitschriften_Pfad, Dateinamen.Zeitschriften);
                }));
        meldungen_.antworten({ANTWORT_NEIN});
    }
    planung::Form89 f;
    f.show();
    zahlboxen_durchgehen(
        &f, {centbox(QStringLiteral("Text3"))},
        befehl(
            f, "befehl2", [&] { return registerbetrag(Freistellungsliste, name, &FreistellungSatz::Betrag); },
            [] {
                bool ok = false;
                EXPECT_TRUE(freistellungsaenderungen()
                                .speichern(freistellungen_pfad() + QStringLiteral(".FRE"), Freistellungsliste, ok)
                                .isEmpty());
                EXPECT_TRUE(ok);
                freistellungen_lesen(Freistellungen_Pfad, Dateinamen.Freistellungen);
            }));
    meldungen_.antworten({ANTWORT_NEIN});
}

// Each register chooses its entry as the other list windows do: after "Neu", or after a new
// entry that moves the list, "Ändern" and "Löschen" show no stored entry and say so, no entry
// changed or deleted, the typed name kept.
TEST_F(Registerfenster_, AendernUndLoeschenOhneGewaehltenEintragSagenWarum) {
    // Names in list order, read anew on each call, so a comparison before and after a button press
    // shows an entry added, removed or moved.
    const auto namen = [](auto& liste) {
        QStringList r;
        for (int i = 1; i <= liste.Anzahl; ++i) r << liste.Slots[size_t(i)].sortiername();
        return r;
    };
    // Gives the grid row of a name: the position in the list plus 1 for the header. An unknown
    // name gives -1 + 1 = 0, the header row, which stands for no entry.
    const auto zeile = [namen](auto& liste) {
        return [&liste, namen](const QString& schluessel) { return int(namen(liste).indexOf(schluessel)) + 1; };
    };
    Vertragsliste& vertraege = vertragsliste(Vertragsart::Versicherungen);
    // Twelve entries per register, K01 to K12, padded so that they sort in numeric order. The
    // contract has period 0, once a year, so 10 serves as both contribution and yearly amount.
    for (int i = 1; i <= 12; ++i) {
        const QString k = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        register_einfuegen(vertraege, VertragSatz{k, {}, {}, 10, 10, 0, 0, 0, 0, {}});
        register_einfuegen(Zeitschriftenliste, ZeitschriftSatz{k, {}, 5, {}, {}, 0, 0, 0, {}, 0, 5});
        register_einfuegen(Freistellungsliste, FreistellungSatz{k, {}, 100, 0, 0, {}, 0});
    }
    // The windows read their registers from the files when they open, so the entries have to be
    // stored before the first window is created.
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    ASSERT_TRUE(zeitschriften_speichern(zeitschriften_pfad()));
    ASSERT_TRUE(freistellungen_speichern(freistellungen_pfad()));
    // The buttons are Befehl1..5 in the contract registers, befehl1..5 in the others.
    const auto fenster = [&](const char* name, auto& liste, const char* gitter, bool gross) {
        return Listenwahlfenster{name,
                                 [&liste, namen] { return namen(liste); },
                                 zeile(liste),
                                 gitter,
                                 "Text1",
                                 gross ? "Befehl5" : "befehl5",
                                 gross ? "Befehl2" : "befehl2",
                                 gross ? "Befehl3" : "befehl3",
                                 gross ? "Befehl4" : "befehl4",
                                 {}};
    };
    // Each case holds a function that creates the window, not a window, so listenwahl_alle_wege
    // can open a fresh one when it needs it.
    const std::pair<Listenwahlfenster, std::function<std::unique_ptr<QWidget>()>> faelle[] = {
        {fenster("Form90", vertraege, "Gitter(0)", true), [] { return std::make_unique<planung::Form90>(); }},
        {fenster("Form88", Zeitschriftenliste, "gitter(0)", false), [] { return std::make_unique<planung::Form88>(); }},
        {fenster("Form89", Freistellungsliste, "gitter(0)", false), [] { return std::make_unique<planung::Form89>(); }},
    };
    for (const auto& [w, oeffnen] : faelle) listenwahl_alle_wege(w, oeffnen, meldungen_);
}

}  // namespace
