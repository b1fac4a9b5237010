// The template editor Form28 and the editing of the booking templates.
#include "jahrtest.h"
#include "zahlboxtabelle.h"
#include "knopfplaetze.h"

#include "booking/buchungsvorlagen.h"
#include "booking/windows/Form28.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// Exercises the template editor by setting its named widgets, clicking its buttons or sending
// keys, and then checking both the widgets and the global table behind them. Templates occupy
// entries 1 to Vorbuchungen_Letzter of Vorbuchungsliste, in name order, while entry 0 holds the
// placeholder "- keine -". The editor, the table and the settings Auto_Save and IST_B_ART are
// shared through globals, so the fixture sets them before each test and a window is built only
// after the table is in the wanted state. Saving follows one of two paths: at once when Auto_Save
// is -1, or through a question on closing when it is 0.
class Vorbuchungsfenster : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        dateinamen_vorbelegen();
        Vorbuchen_Pfad = programmordner();
        vorbuchungsliste_vorbelegen();
        Vorbuchungen_Letzter = 0;
        Auto_Save = 0;
        IST_B_ART = 0;
        Buchungsjahr = QStringLiteral("2024");
        // These two accounts are the ones the tests count on: the account boxes must offer exactly
        // two lines, and the short form "MI" typed later must lead to account 4210.
        konto_eintragen(4, 21, QStringLiteral("4210"), QStringLiteral("MI"));
        konto_eintragen(1, 20, QStringLiteral("1200"), QStringLiteral("BA"));
    }
    // The globals outlive the test object, so they are put back here before the base class clears
    // up. The table itself is filled anew by the next SetUp.
    void TearDown() override {
        Auto_Save = 0;
        IST_B_ART = 0;
        Vorbuchungen_Letzter = 0;
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
    // Finds a widget by its object name. EXPECT is used because ASSERT returns without a value and
    // so can't stand in a function that returns a pointer; a wrong name is therefore reported by
    // name and the null pointer still goes back to the caller.
    template <typename T>
    static T* kind(buchen::Form28& f, const QString& name) {
        T* w = f.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Fills the fields but commits nothing; a click on befehl2 or F2 must follow. Kombi1 is the
    // Soll account and Kombi2 the Haben account, and the date is given as day and month without a
    // year.
    static void eintragen(buchen::Form28& f, const QString& name, const QString& betrag,
                          const QString& text1 = QStringLiteral("Text")) {
        kind<QLineEdit>(f, QStringLiteral("Text21"))->setText(name);
        kind<QLineEdit>(f, QStringLiteral("Text7"))->setText(QStringLiteral("01.02"));
        kind<QComboBox>(f, QStringLiteral("Kombi1"))->setEditText(QStringLiteral("4210"));
        kind<QComboBox>(f, QStringLiteral("Kombi2"))->setEditText(QStringLiteral("1200"));
        kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(betrag);
        kind<QLineEdit>(f, QStringLiteral("Text4"))->setText(text1);
    }
    // click() works on a button whose window was not shown, which many of these tests rely on, but
    // it does nothing on a disabled button. The numbers used here: 2 adds, 3 deletes, 4 changes, 5
    // starts afresh.
    static void klicken(buchen::Form28& f, int nr) {
        kind<QPushButton>(f, QStringLiteral("befehl%1").arg(nr))->click();
    }
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the result can be checked on the next line.
    static void taste(QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static QStringList namen() {
        QStringList n;
        // Counting starts at 1 to leave out the placeholder. Names are stored padded to a fixed
        // width, so the blanks are cut off before comparing.
        for (int i = 1; i <= Vorbuchungen_Letzter; ++i) n << rechts_trimmen(Vorbuchungsliste[size_t(i)].Name);
        return n;
    }
};

TEST_F(Vorbuchungsfenster, LeereListeUndDerPlatzhalter) {
    buchen::Form28 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vorbuchen-Liste 2024"));
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    ASSERT_EQ(liste->count(), 1);
    // A line is the name padded to 29 characters, the separator ": " and the text padded to 40, so
    // the placeholder line is 29 + 2 + 40 = 71 characters long.
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("- keine -").leftJustified(29) + QStringLiteral(": ") +
                                          QStringLiteral("- keine -").leftJustified(40));
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl2"))->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Kombi1"))->count(), 2);
    // The thirteen lines are the keys 0 to 12, so a row number in List2 is also the key that is
    // stored.
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List2"))->count(), 13);
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List2"))->item(0)->text(), QStringLiteral("0-ohne"));
    f.eintrag_waehlen(0);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text21"))->text(), QStringLiteral("- keine -"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text4"))->text(), QStringLiteral("- keine -"));
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    klicken(f, 4);
    klicken(f, 3);
    EXPECT_EQ(Vorbuchungen_Letzter, 0);
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[0].Name), QStringLiteral("- keine -"));
    EXPECT_TRUE(f.unveraendert());
}

// Choosing a template shows "Hinzufüg." and "Ändern" in their own places: "Löschen" and the
// buttons after it stay where they stood.
TEST_F(Vorbuchungsfenster, DieKnoepfeBleibenBeimWaehlenStehen) {
    buchen::Form28 f;
    // Choosing the placeholder is enough to bring up both buttons, so the test needs no stored
    // template.
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.eintrag_waehlen(0); },
                                       {QStringLiteral("befehl2"), QStringLiteral("befehl4")}));
}

TEST_F(Vorbuchungsfenster, VorlagenStehenNachDemNamenUndDieFelderWerdenGeleert) {
    buchen::Form28 f;
    const struct {
        const char* name;
        const char* betrag;
    } neue[] = {{"Zins", "1"}, {"Miete", "2"}, {"Miete", "3"}, {"miete", "4"}};
    for (const auto& n : neue) {
        // Adding empties the fields, so every round has to fill in all of them again.
        eintragen(f, QString::fromLatin1(n.name), QString::fromLatin1(n.betrag));
        // The table grows as Zins; then Miete 2, Zins; then Miete 3, Miete 2, Zins; and last miete
        // goes to the end, because the code of "m" is higher than that of "Z".
        klicken(f, 2);
    }
    // The newer "Miete" stands before the stored one; the small letter after "Zins".
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Miete"), QStringLiteral("Miete"), QStringLiteral("Zins"),
                                    QStringLiteral("miete")}));
    EXPECT_EQ(Vorbuchungsliste[1].Betrag, 3);
    EXPECT_EQ(Vorbuchungsliste[2].Betrag, 2);
    // The account is stored padded to five characters, hence the blank after 4210.
    EXPECT_EQ(Vorbuchungsliste[1].Soll, QStringLiteral("4210 "));
    EXPECT_EQ(Vorbuchungsliste[1].Datum, QStringLiteral("01.02"));
    // Four templates and the placeholder line.
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->count(), 5);
    EXPECT_TRUE(kind<QLineEdit>(f, QStringLiteral("Text21"))->text().isEmpty());
    EXPECT_TRUE(kind<QComboBox>(f, QStringLiteral("Kombi1"))->currentText().isEmpty());
    // With Auto_Save at 0 the additions exist only in memory, so the window must count as changed.
    EXPECT_FALSE(f.unveraendert());

    // A required field missing: nothing added, nothing shown.
    eintragen(f, QStringLiteral("Porto"), QStringLiteral("5"));
    // Only the Haben account is emptied; the other fields stay valid, so the refusal can come from
    // nothing else. Adding refuses silently, whereas changing an entry with an empty required
    // field shows a message.
    kind<QComboBox>(f, QStringLiteral("Kombi2"))->setEditText(QString());
    klicken(f, 2);
    EXPECT_EQ(Vorbuchungen_Letzter, 4);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Vorbuchungsfenster, AendernMitLeeremPflichtfeldWirdAbgewiesenUndNichtsGehtVerloren) {
    buchen::Form28 f;
    eintragen(f, QStringLiteral("Miete"), QStringLiteral("12.5"));
    klicken(f, 2);
    f.eintrag_waehlen(1);
    // The typed 12.5 comes back with two decimals.
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text3"))->text(), QStringLiteral("12.50"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text21"))->text(), QStringLiteral("Miete"));
    kind<QLineEdit>(f, QStringLiteral("Text21"))->clear();
    klicken(f, 4);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Vorbuchen-Eingabe"));
    ASSERT_EQ(Vorbuchungen_Letzter, 1);
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[1].Name), QStringLiteral("Miete"));
    // The choice must survive the refusal, because the next click on "Ändern" is meant for the
    // same entry.
    EXPECT_EQ(f.gewaehlt(), 1);

    // A real change takes its new place by name; no entry is chosen afterwards.
    kind<QLineEdit>(f, QStringLiteral("Text21"))->setText(QStringLiteral("Büromiete"));
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("0"));
    klicken(f, 4);
    ASSERT_EQ(Vorbuchungen_Letzter, 1);
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[1].Name), QStringLiteral("Büromiete"));
    // A change may move the entry to another place in the name order, so the old number is not
    // kept as the choice. The entry has to be chosen again before its fields can be checked.
    EXPECT_EQ(f.gewaehlt(), -1);
    f.eintrag_waehlen(1);
    EXPECT_TRUE(kind<QLineEdit>(f, QStringLiteral("Text3"))->text().isEmpty());  // amount 0: empty
}

TEST_F(Vorbuchungsfenster, DieBuchungsartBleibtImEditor) {
    IST_B_ART = 0;
    buchen::Form28 f;
    kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->click();
    // The editor keeps the kind for itself; the global IST_B_ART belongs to the booking window and
    // must stay 0 even while the editor shows 1.
    EXPECT_EQ(IST_B_ART, 0);
    eintragen(f, QStringLiteral("Eröffnung Bank"), QStringLiteral("100"));
    kind<QListWidget>(f, QStringLiteral("List2"))->setCurrentRow(9);  // keys 7 to 12 are kept too
    klicken(f, 2);
    EXPECT_EQ(Vorbuchungsliste[1].Buchungsart, 1);
    EXPECT_EQ(Vorbuchungsliste[1].Steuerzeile, 9);
    // Switching to the other kind first makes sure that the check below sees what choosing the
    // template set, not what was left from the earlier click.
    kind<QRadioButton>(f, QStringLiteral("Option1(0)"))->click();
    f.eintrag_waehlen(1);
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List2"))->currentRow(), 9);
    // Showing a template leaves the kind the booking window posts with.
    EXPECT_EQ(IST_B_ART, 0);
    EXPECT_EQ(f.buchungsart(), 1);
    klicken(f, 5);
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_EQ(f.gewaehlt(), -1);  // "Neu" ends the choice

    // Out-of-range values that reach the table are stored as 0.
    Vorbuchungsfelder v;
    v.Name = QStringLiteral("X");
    v.Soll = QStringLiteral("4210");
    v.Haben = QStringLiteral("1200");
    v.Buchungsart = 3;
    // One past the last key, 12. The fields go straight to vorbuchung_einfuegen because the
    // editor's list has no such row.
    v.Steuerzeile = 13;
    meldungen_.leeren();
    const Vorlagenergebnis<VorbuchungSatz> r = vorbuchung_einfuegen(v);
    // Both parts are needed: r says that there is a result, angewandt that the entry was really
    // put in.
    ASSERT_TRUE(r && r->angewandt());
    // "X" sorts after "Eröffnung Bank" and so lands at place 2.
    EXPECT_EQ(Vorbuchungsliste[2].Buchungsart, 0);
    EXPECT_EQ(Vorbuchungsliste[2].Steuerzeile, 0);
    // Exactly one message, for the kind 3; the key 13 is set to 0 without one.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("IST_B_ART ist zu groß: 3"));
}

TEST_F(Vorbuchungsfenster, HundertVorlagenSindDasMaximum) {
    // The table is filled directly and before the window is built, so that the editor already
    // opens with a full list.
    for (int i = 1; i <= VORBUCHUNGEN_MAX; ++i)
        Vorbuchungsliste[size_t(i)].Name = text_fest(QStringLiteral("V%1").arg(i), 40);
    Vorbuchungen_Letzter = VORBUCHUNGEN_MAX;
    buchen::Form28 f;
    eintragen(f, QStringLiteral("A"), QStringLiteral("1"));
    klicken(f, 2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen().first().stil, MB_KRITISCH);
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Vorbuchen-Eingabe"));
    EXPECT_EQ(Vorbuchungen_Letzter, VORBUCHUNGEN_MAX);
    // "A" would have sorted in front of "V1", so an insertion that ran in spite of the limit would
    // show here as a shifted first entry.
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[1].Name), QStringLiteral("V1"));
    // All templates and the placeholder line.
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->count(), VORBUCHUNGEN_MAX + 1);
}

TEST_F(Vorbuchungsfenster, LoeschenOhneFrageGespeichertErstBeimSchliessenOderSofort) {
    const QString datei = programmordner() + QStringLiteral("VORBUCHE.VOR");
    {
        buchen::Form28 f;
        eintragen(f, QStringLiteral("Miete"), QStringLiteral("1"));
        klicken(f, 2);
        eintragen(f, QStringLiteral("Porto"), QStringLiteral("2"));
        klicken(f, 2);
        f.eintrag_waehlen(1);
        // Miete stands at 1 and Porto at 2, so deleting the chosen entry leaves Porto. No question
        // is asked, and with Auto_Save at 0 no file is written yet.
        klicken(f, 3);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(namen(), QStringList{QStringLiteral("Porto")});
        EXPECT_FALSE(QFile::exists(datei));
        // No: the changes are dropped and not written; the list is the file as it stands.
        meldungen_.antworten({ANTWORT_NEIN});
        // The question comes up inside close(), so the answer has to be queued before this call.
        f.close();
        EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die Vorbuchungen abspeichern ?"));
        EXPECT_FALSE(QFile::exists(datei));
        // The list is taken from the file again, and as no file exists yet, Porto is gone as well.
        EXPECT_EQ(namen(), QStringList());
    }
    {
        buchen::Form28 f;
        eintragen(f, QStringLiteral("Porto"), QStringLiteral("2"));
        klicken(f, 2);
        eintragen(f, QStringLiteral("Zins"), QStringLiteral("3"));
        klicken(f, 2);
        meldungen_.antworten({ANTWORT_JA});
        f.close();
    }
    ASSERT_TRUE(QFile::exists(datei));
    // Reading the file back replaces the table in memory, so the next check proves what was
    // written and not what the editor left behind.
    vorbuchungen_laden(programmordner(), QStringLiteral("VORBUCHE"), 0);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Porto"), QStringLiteral("Zins")}));

    // From here each change is written at once. The deletion of Porto therefore leaves the window
    // unchanged, and closing it asks nothing.
    Auto_Save = -1;
    meldungen_.leeren();
    buchen::Form28 f;
    f.eintrag_waehlen(1);
    klicken(f, 3);
    EXPECT_TRUE(f.unveraendert());
    f.close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    vorbuchungen_laden(programmordner(), QStringLiteral("VORBUCHE"), 0);
    EXPECT_EQ(namen(), QStringList{QStringLiteral("Zins")});
}

TEST_F(Vorbuchungsfenster, TastenUndDieAufteilungsansicht) {
    buchen::Form28 f;
    f.show();
    // Focus moves only count in an active window, and focusWidget() would give no useful answer
    // without one.
    QApplication::setActiveWindow(&f);
    auto* datum = kind<QLineEdit>(f, QStringLiteral("Text7"));
    datum->setFocus();
    datum->setText(QStringLiteral("1.02"));
    taste(datum, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), datum);  // four characters: the focus stays
    datum->setText(QStringLiteral("01.02"));
    taste(datum, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), kind<QComboBox>(f, QStringLiteral("Kombi1")));
    // Leaving the Soll field shows Hinzufüg. and Ändern; the account's name is shown.
    kind<QComboBox>(f, QStringLiteral("Kombi1"))->setEditText(QStringLiteral("MI"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung9"))->text(), QStringLiteral("Konto 4210").leftJustified(40));
    // The focus was on Kombi1 after the Return key, so moving it to the name field is what makes
    // the Soll field lose it.
    kind<QLineEdit>(f, QStringLiteral("Text21"))->setFocus();
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl2"))->isHidden());

    // The split view hides the commands; F2 does nothing there.
    kind<QPushButton>(f, QStringLiteral("Command1"))->click();
    EXPECT_TRUE(kind<QWidget>(f, QStringLiteral("Picture4"))->isHidden());
    EXPECT_FALSE(kind<QWidget>(f, QStringLiteral("Picture3"))->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl2"))->isHidden());
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl7"))->isHidden());
    // The fields are filled completely, so F2 would add the template if it were active. The count
    // of 0 thus comes from the split view and not from a missing field.
    eintragen(f, QStringLiteral("Miete"), QStringLiteral("1"));
    taste(&f, Qt::Key_F2);
    EXPECT_EQ(Vorbuchungen_Letzter, 0);
    kind<QPushButton>(f, QStringLiteral("Command2"))->click();
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl6"))->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl8"))->isHidden());
    // The same key with the same fields adds the template once the normal view is back.
    taste(&f, Qt::Key_F2);
    EXPECT_EQ(Vorbuchungen_Letzter, 1);
    meldungen_.antworten({ANTWORT_NEIN});
}

// The template's amount typed and pasted with every text of the table: "Hinzufüg." keeps the
// number the box read, or nothing with the words beside the box.
TEST_F(Vorbuchungsfenster, BetragLiestGetipptWieEingefuegt) {
    buchen::Form28 f;
    f.show();
    // The counter and the current name are shared by the callbacks below, which hold them by
    // reference; they must live until zahlboxen_durchgehen returns.
    int nr = 0;
    QString name;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        // Each case gets a name of its own, padded with zeros, such as V007 for the seventh, so
        // that its amount can be found again among the templates of the earlier cases.
        name = QStringLiteral("V%1").arg(++nr, 3, 10, QLatin1Char('0'));
        eintragen(f, name, QString());
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, 2); };
    // Looks for the template by name, since its place depends on the sorting. No match means that
    // the command refused the amount and kept nothing, which nullopt reports as different from an
    // amount of 0.
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        for (int i = 1; i <= Vorbuchungen_Letzter; ++i)
            if (rechts_trimmen(Vorbuchungsliste[size_t(i)].Name) == name) return Vorbuchungsliste[size_t(i)].Betrag;
        return std::nullopt;
    };
    // Read back from the file as the window stores it, as at the next start.
    zahlboxbefehl_neu_lesen(b, [] {
        bool ok = false;
        // Success takes both an empty error text and the flag set to true. Loading afterwards
        // overwrites the table, so the amount compared is the one from the file.
        EXPECT_TRUE(vorbuchungen_speichern(ok).isEmpty());
        EXPECT_TRUE(ok);
        vorbuchungen_laden(Vorbuchen_Pfad, Dateinamen.Vorbuchen, 0);
    });
    zahlboxen_durchgehen(&f, {centbox(QStringLiteral("Text3"))}, b);
}
