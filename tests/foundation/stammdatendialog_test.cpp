// The master-data dialog Form41: firm data, own banks and info lines.
#include "knopfplaetze.h"
#include "diensthilfe.h"
#include "mandantenhilfe.h"
#include "listenwahl.h"

#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "foundation/bankbearbeitung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

// Form41 works on the same globals as the rest of the program, so a test fills them, opens the
// form, drives it through its object names and looks at the globals or the files afterwards. SetUp
// also supplies a small chart of accounts and counts the change signals.
class Stammdatendialog : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
        einstellungen_laden(0);
        // The default file names supply BANKEN for the bank file, and the folder set next
        // completes its path; the tests read it back under that name.
        dateinamen_vorbelegen();
        Banken_Pfad = programmordner();
        bankliste_leeren();
        Hostmodul h;
        // The chart has accounts in slots 0 and 2 of class 1 only. The gap at slot 1 makes the
        // form skip a free slot instead of stopping there.
        h.kontotext_bilden = [](int16_t slot, int16_t klasse) {
            if (klasse == 1 && slot == 2) return QStringLiteral("1200 ");
            if (klasse == 1 && slot == 0) return QStringLiteral("1000 ");
            return QStringLiteral("     ");
        };
        h.konto_vorhanden = [](int16_t slot, int16_t klasse) { return klasse == 1 && (slot == 0 || slot == 2); };
        // Only 1200 passes the check, so 1000 is offered in the list without being found. The
        // result is set in both cases, since the caller's variable may hold an old value.
        h.konto_pruefen = [](bool& gefunden, QString& text) { gefunden = text.trimmed() == QLatin1String("1200"); };
        h.kontoname_bilden = [] { return QStringLiteral("Bank"); };
        hostmodul_einrichten(h);
        // The receiver object is a member of the fixture, so the connection ends with the test and
        // the lambda cannot touch a fixture that is gone.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, &empfaenger_,
                         [this](Stammdatenart art) {
                             EXPECT_EQ(art, Stammdatenart::bankverbindungen);
                             ++nachbereitet_;
                         });
    }
    void TearDown() override {
        // The host functions are taken out first. The settings are then loaded again after the
        // client is cleared, so that nothing read for this client stays in the globals.
        hostmodul_einrichten({});
        Mandantenkontext = {};
        einstellungen_laden(0);
        bankliste_leeren();
        DienstTest::TearDown();
    }
    // The number has to belong to an existing box, since findChild gives null otherwise. setText
    // sends no textEdited signal, so tests about typing use zeichen_tippen() instead.
    static void setzen(grundlage::Form41& f, int nummer, const QString& text) {
        f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nummer))->setText(text);
    }
    // Fills the three boxes and adds the bank at once. The ledger account is not touched here and
    // comes from whatever Combo1 holds at that moment.
    static void bank(grundlage::Form41& f, const QString& name, const QString& blz, const QString& konto) {
        setzen(f, 11, name);
        setzen(f, 12, blz);
        setzen(f, 13, konto);
        f.hinzufuegen();
    }
    // Entries count from 1, because entry 0 is the empty one. The names are stored 27 characters
    // wide and are trimmed so that they can be compared with plain texts.
    static QStringList namen() {
        QStringList n;
        for (int i = 1; i <= Bankliste.Letzter; ++i) n << Bankliste.Eintrag[static_cast<size_t>(i)].Name.trimmed();
        return n;
    }
    int nachbereitet_ = 0;
    QObject empfaenger_;
};

// The bank page's buttons and "Neu" of the other pages come and go in their own places.
TEST_F(Stammdatendialog, DieKnoepfeBleibenBeimSeitenwechselStehen) {
    grundlage::Form41 f;
    // These four buttons are shown or hidden depending on the page. The first change goes from the
    // firm page to the bank page, the second from there to the info lines.
    const QStringList bank = {QStringLiteral("befehl2"), QStringLiteral("befehl3"), QStringLiteral("befehl4"),
                              QStringLiteral("befehl5")};
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        f, [&] { f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1); }, bank));
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        f, [&] { f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(2); }, bank));
}

TEST_F(Stammdatendialog, FirmendatenLadenUndMitOkSpeichern) {
    // The blanks at both ends are there to show that the box gets the trimmed text.
    Firmenstammdaten.Name1 = QStringLiteral("  Muster & Co  ");
    Firmenstammdaten.Infozeile4 = QStringLiteral("vier");
    Buchungsjahr = QStringLiteral("2024");
    grundlage::Form41 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stammdaten"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Muster & Co"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text21"))->text(), QStringLiteral("vier"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Bezeichnung16"))->text(), QStringLiteral("2024"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text5"))->maxLength(), 8);
    setzen(f, 2, QStringLiteral("Zweite Zeile"));
    setzen(f, 20, QStringLiteral("fünf"));
    setzen(f, 23, QStringLiteral("HRB 1"));
    f.show();
    // Escape stores the firm data and closes.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent to a box and not to the form, as it happens while the user types, so Escape
    // must take effect from inside a box.
    QApplication::sendEvent(f.findChild<QLineEdit*>(QStringLiteral("Text2")), &esc);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Firmenstammdaten.Name2, QStringLiteral("Zweite Zeile"));
    EXPECT_EQ(Firmenstammdaten.Infozeile5, QStringLiteral("fünf"));
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    // Read from the file and not from the struct, which shows that closing with Escape stored the
    // data and did not just take them over.
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Stammdaten"), QStringLiteral("Name2"), {}),
              QStringLiteral("Zweite Zeile"));
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Stammdaten"), QStringLiteral("HGB_Eintrag"), {}),
              QStringLiteral("HRB 1"));
    // Saving the firm data sends the same kind of signal as saving the banks, and sends it once,
    // although no bank was touched.
    EXPECT_EQ(nachbereitet_, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // no bank edit: no question
}

// The sample firm a new client starts with stands as empty boxes with the sample as a hint;
// OK keeps the sample where a box was left empty and stores what was typed.
TEST_F(Stammdatendialog, MusterdatenSindLeereFelderMitHinweis) {
    Firmenstammdaten = firmenstammdaten_muster();
    // Two fields differ from the sample. The town shows its own text, trimmed, and keeps the
    // sample as a hint; the managing director has no hint because his sample text is empty.
    Firmenstammdaten.Ort = QStringLiteral("  Ulm ");
    Firmenstammdaten.Geschaeftsfuehrer = QStringLiteral("M. Graf");
    const FirmenstammdatenSatz muster = firmenstammdaten_muster();
    grundlage::Form41 f;
    auto feld = [&f](int n) { return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); };
    // The box number, the text expected in it and its hint. A field that still equals the sample
    // gives an empty box, so the user does not have to delete the sample before typing.
    const struct {
        int nummer;
        QString text, hinweis;
    } faelle[] = {{1, {}, muster.Name1},         {2, {}, muster.Name2},
                  {4, {}, muster.Postfach},      {6, QStringLiteral("Ulm"), muster.Ort},
                  {8, {}, muster.Steuer_Nummer}, {16, {}, muster.Bank_Konto},
                  {19, {}, muster.Infozeile3},   {22, QStringLiteral("M. Graf"), {}},
                  {23, {}, muster.HGB_Eintrag}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        EXPECT_EQ(feld(fall.nummer)->text(), fall.text);
        EXPECT_EQ(feld(fall.nummer)->placeholderText(), fall.hinweis);
    }
    EXPECT_EQ(muster.Name1, QStringLiteral("Musterfirma GmbH"));
    setzen(f, 1, QStringLiteral("Schreinerei Graf"));
    // This box held a value of its own, so clearing it is a real input and stores an empty town.
    // Text2 was empty from the start because it showed the sample, and there an empty box keeps
    // the sample.
    setzen(f, 6, QString());
    f.bestaetigen();
    EXPECT_EQ(Firmenstammdaten.Name1, QStringLiteral("Schreinerei Graf"));
    EXPECT_EQ(Firmenstammdaten.Name2, muster.Name2);
    EXPECT_EQ(Firmenstammdaten.Ort, QString());
    // Opened again: the name as typed, the sample still a hint only.
    grundlage::Form41 wieder;
    // The second form takes its texts from the globals that OK has just filled.
    EXPECT_EQ(wieder.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Schreinerei Graf"));
    EXPECT_EQ(wieder.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QString());
    EXPECT_EQ(wieder.findChild<QLineEdit*>(QStringLiteral("Text2"))->placeholderText(), muster.Name2);
}

// A box takes what its field keeps; typed or pasted past that, it says so in the status
// line, and a stored text longer than the box is shown and stored whole.
TEST_F(Stammdatendialog, ZuLangerTextWirdNichtStummGekuerzt) {
    // Longer than the 30 characters Text2 takes. The same text is used as a stored value, which
    // has to stay whole, and as typed input, which has to stop.
    const QString lang = QStringLiteral("Sanitär-, Heizungs- und Lüftungsbau Meisterbetrieb");  // 50 characters
    Firmenstammdaten.Name2 = QString();
    Firmenstammdaten.Telefax = lang;
    grundlage::Form41 f;
    auto feld = [&f](int n) { return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); };
    EXPECT_EQ(feld(10)->text(), lang);
    // Typed: the box stops at 30 and the status line tells why.
    status_.clear();
    // One character more than fits: 30 go in and the 31st brings the message.
    zeichen_tippen(feld(2), lang.left(31));
    EXPECT_EQ(feld(2)->text(), lang.left(30));
    EXPECT_EQ(status_, QStringLiteral("Hier sind höchstens 30 Zeichen möglich: der Rest wird nicht übernommen ..."));
    // Pasted into a box without a length of its own: the 254 characters a setting keeps.
    status_.clear();
    // The paste goes through the real clipboard, whose content is replaced here. Of the 300
    // characters 254 stay, and the message names that limit.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('x')));
    feld(17)->paste();
    EXPECT_EQ(feld(17)->text().size(), 254);
    EXPECT_TRUE(status_.contains(QStringLiteral("höchstens 254 Zeichen")));
    // Typing within the length says nothing.
    status_.clear();
    zeichen_tippen(feld(1), QStringLiteral("Graf"));
    EXPECT_TRUE(status_.isEmpty());
    // OK has to store the cut text for the box that was typed in and the full 50 characters for
    // the one that was only shown.
    f.bestaetigen();
    EXPECT_EQ(Firmenstammdaten.Name2, lang.left(30));
    EXPECT_EQ(Firmenstammdaten.Telefax, lang);
}

// Typed past its box's limit, the firm's second line leaves a note beside the box that names
// the limit, where the user is looking; the note goes when the text is shorter again.
TEST_F(Stammdatendialog, ZuLangerTextHinterlaesstEinenHinweisNebenDemFeld) {
    Firmenstammdaten.Name2 = QString();
    grundlage::Form41 f;
    f.show();
    // The note is placed by the position of the box, so the form has to be visible and laid out
    // before its place can be checked.
    QApplication::processEvents();
    auto* zweite = f.findChild<QLineEdit*>(QStringLiteral("Text2"));
    zweite->setFocus();
    EXPECT_EQ(grundlage::laengenhinweis(zweite), nullptr);
    // 38 characters are typed and the box keeps the first 30, up to "Gebäud".
    zeichen_tippen(zweite, QStringLiteral("Elektroinstallation und Gebäudetechnik"));
    EXPECT_EQ(zweite->text(), QStringLiteral("Elektroinstallation und Gebäud"));
    // Beside the box: right under it (or above it), the two overlapping across, in the window.
    QLabel* hinweis = laengenhinweis_pruefen(&f, zweite, 30);
    ASSERT_NE(hinweis, nullptr);
    // Shorter again: the note goes; typed past the limit once more, it comes back.
    QKeyEvent zurueck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(zweite, &zurueck);
    // One character below the limit is enough for the note to go; the user does not have to empty
    // the box.
    EXPECT_EQ(zweite->text().size(), 29);
    EXPECT_EQ(grundlage::laengenhinweis(zweite), nullptr);
    // The first "e" fills the box up to 30 again and is accepted, the second goes past the limit
    // and brings the note back.
    zeichen_tippen(zweite, QStringLiteral("ee"));
    EXPECT_NE(grundlage::laengenhinweis(zweite), nullptr);
    // Another page hides the box and its note with it.
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(2);
    QApplication::processEvents();
    // The pointer was taken before the Backspace, so the label has to live on while its note is
    // gone and be the one used again.
    EXPECT_FALSE(hinweis->isVisible());
}

TEST_F(Stammdatendialog, AbbrechenBehaeltDieFirmendaten) {
    Firmenstammdaten.Name1 = QStringLiteral("Alt");
    grundlage::Form41 f;
    f.show();
    setzen(f, 1, QStringLiteral("Neu"));
    // On the firm page this button is "Abbrechen". It leaves out the saving that Escape does.
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Firmenstammdaten.Name1, QStringLiteral("Alt"));
    // SetUp names the client's file without creating it, so its absence shows that nothing was
    // saved.
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

TEST_F(Stammdatendialog, ProgrammOhneKontonamenZeigtEinLeeresFeld) {
    // A program that finds the account but leaves the account name to the default.
    Hostmodul h;
    // A new Hostmodul replaces the one from SetUp completely, so only the account check is
    // supplied and everything else is left to the defaults.
    h.konto_pruefen = [](bool& gefunden, QString&) { gefunden = true; };
    h.kontoname_bilden = nullptr;
    hostmodul_einrichten(h);
    grundlage::Form41 f;
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
    auto* panel = f.findChild<QLabel*>(QStringLiteral("Panel1"));
    // The old text has to be overwritten: without it, an empty panel could also mean that the form
    // never reacted to the account.
    panel->setText(QStringLiteral("alt"));
    auto* combo = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    combo->setFocus();
    zeichen_tippen(combo->lineEdit(), QStringLiteral("1200"));
    EXPECT_EQ(panel->text(), QString());
}

TEST_F(Stammdatendialog, BankenSortiertEinfuegenUndGrenzen) {
    grundlage::Form41 f;
    auto* gliederung = f.findChild<QListWidget*>(QStringLiteral("Outline1"));
    gliederung->setCurrentRow(1);
    EXPECT_EQ(f.seite(), 1);
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("befehl3"))->isHidden());
    // "Abbrechen" belongs to the firm page and is hidden here, which is why a later test goes back
    // to page 0 before clicking it.
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("befehl2"))->isHidden());
    auto* combo = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // The list holds the existing accounts in slot order, and their texts lose the blank that
    // fills them up to five characters.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("1000"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("1200"));
    zeichen_tippen(combo->lineEdit(), QStringLiteral("1200"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Panel1"))->text(), QStringLiteral("Bank"));
    bank(f, QStringLiteral("Sparkasse"), QStringLiteral("1"), QStringLiteral("11"));
    // The account goes into the entry padded to five characters, although the list shows it as
    // "1200".
    EXPECT_EQ(Bankliste.Eintrag[1].Sachkonto, QStringLiteral("1200 "));
    bank(f, QStringLiteral("Commerzbank"), QStringLiteral("2"), QStringLiteral("22"));
    bank(f, QStringLiteral("Deutsche Bank"), QStringLiteral("3"), QStringLiteral("33"));
    bank(f, QStringLiteral("bank klein"), QStringLiteral("4"), QStringLiteral("44"));
    bank(f, QStringLiteral("Adler"), QStringLiteral("5"), QStringLiteral("55"));
    // The order goes by character code and not by dictionary: capitals come before small letters,
    // so "bank klein" stands after "Sparkasse". Each bank was put into its place when it was
    // added.
    EXPECT_EQ(namen(), (QStringList{"Adler", "Commerzbank", "Deutsche Bank", "Sparkasse", "bank klein"}));
    EXPECT_EQ(f.bankflag(), 0);
    auto* gitter = f.findChild<QTableWidget*>(QStringLiteral("Gitter(0)"));
    // One heading row and five banks. Row n of the grid is therefore entry n of the list, so row 3
    // shows the third bank.
    EXPECT_EQ(gitter->rowCount(), 6);
    EXPECT_EQ(gitter->item(0, 1)->text(), QStringLiteral("BLZ"));
    EXPECT_EQ(gitter->item(3, 0)->text(), QStringLiteral("Deutsche Bank"));
    // An empty box adds nothing and says nothing.
    meldungen_.leeren();
    bank(f, QStringLiteral("Ohne BLZ"), QString(), QStringLiteral("66"));
    EXPECT_EQ(Bankliste.Letzter, 5);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Five more banks with the same bank code and account fill the list from 5 to 10. Equal
    // numbers are no reason to refuse a bank.
    for (int i = 0; i < 5; ++i) bank(f, QStringLiteral("Z%1").arg(i), QStringLiteral("9"), QStringLiteral("9"));
    EXPECT_EQ(Bankliste.Letzter, 10);
    // The list is full, so the eleventh bank is refused with a box and none of the stored ones is
    // pushed out.
    bank(f, QStringLiteral("Elfte"), QStringLiteral("9"), QStringLiteral("9"));
    EXPECT_EQ(Bankliste.Letzter, 10);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Eigene Banken-Eingabe"));
    // The banks were changed and not saved, so closing asks about them. The answer has to be ready
    // before close(), because the question comes up inside that call.
    meldungen_.antworten({ANTWORT_NEIN});
    f.close();
}

TEST_F(Stammdatendialog, AendernLoeschenUndSpeichernBeimSchliessen) {
    grundlage::Form41 f;
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
    bank(f, QStringLiteral("Adler"), QStringLiteral("1"), QStringLiteral("11"));
    bank(f, QStringLiteral("Berg"), QStringLiteral("2"), QStringLiteral("22"));
    bank(f, QStringLiteral("Clever"), QStringLiteral("3"), QStringLiteral("33"));
    // Without a chosen row "Löschen" and "Ändern" do nothing.
    f.loeschen();
    f.aendern();
    EXPECT_EQ(Bankliste.Letzter, 3);
    // Choosing a row fills the boxes with the stored, fixed-width texts.
    f.bankzeile_waehlen(2);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text11"))->text(), QStringLiteral("Berg").leftJustified(27));
    // A change with an empty box is refused and the bank stays.
    meldungen_.leeren();
    // A change with an empty bank code is refused as a whole and with a box, while adding with an
    // empty box stays silent. Row 2 remains chosen, so the next attempt still changes "Berg".
    setzen(f, 12, QString());
    f.aendern();
    EXPECT_EQ(namen(), (QStringList{"Adler", "Berg", "Clever"}));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Eigene Banken-Eingabe"));
    setzen(f, 11, QStringLiteral("Zeder"));
    setzen(f, 12, QStringLiteral("7"));
    f.aendern();
    // The new name moves the bank from the second place to the end. The choice is dropped with it,
    // because row 2 now shows "Clever" and a further change would hit the wrong bank.
    EXPECT_EQ(namen(), (QStringList{"Adler", "Clever", "Zeder"}));
    EXPECT_EQ(f.bankzeile(), 0);
    f.bankzeile_waehlen(1);
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    // F4 deletes the chosen row, here "Adler". The boxes are emptied as well, so the deleted
    // bank's data do not stay there as if still chosen.
    QApplication::sendEvent(&f, &f4);
    EXPECT_EQ(namen(), (QStringList{"Clever", "Zeder"}));
    EXPECT_EQ(f.bankzeile(), 0);
    EXPECT_TRUE(f.findChild<QLineEdit*>(QStringLiteral("Text11"))->text().isEmpty());
    // Closing after "Abbrechen" still asks about the banks.
    f.show();
    meldungen_.leeren();
    // The answer is prepared before the click, as the question is asked while the form closes.
    meldungen_.antworten({ANTWORT_JA});
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(0);
    // "Abbrechen" drops the firm data only. The banks were already changed in the list when their
    // buttons were used, so the form still has to ask whether the file should follow.
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Bankverbindungen abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Bankverbindungen"));
    EXPECT_EQ(nachbereitet_, 1);
    bankliste_leeren();
    // The list is emptied and read again, so the two names and the padded bank code come from the
    // file that answering yes has written.
    bankliste_lesen(programmordner(), QStringLiteral("BANKEN"), 0);
    EXPECT_EQ(namen(), (QStringList{"Clever", "Zeder"}));
    EXPECT_EQ(Bankliste.Eintrag[2].BLZ, QStringLiteral("7       "));
}

// Own banks K01 to K09 (with the tenth, "A-NEU", the list is full), K05 chosen, then "A-NEU"
// added before them all: "Ändern" and "Löschen" touch no stored bank and say why.
TEST_F(Stammdatendialog, BankAendernUndLoeschenNachHinzufuegenWerdenAbgewiesen) {
    // Nine banks are stored before the form opens, which leaves room for exactly one more. The
    // numbers have two digits so that K01 to K09 sort in counting order; "A-NEU" in front then
    // moves K05 from row 5 to row 6.
    for (int i = 1; i < BANKLISTE_MAX; ++i)
        ASSERT_TRUE(banken_aendern({std::nullopt, bank_bilden(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                                                              QStringLiteral("1"), QStringLiteral("11"), QString())},
                                   true));
    // The function for the row turns a name into its grid row: the first bank is row 1, below the
    // heading, and a name that is missing gives -1 + 1 = 0, which means no row.
    const Listenwahlfenster w{"Form41",    namen,     [](const QString& k) { return int(namen().indexOf(k)) + 1; },
                              "Gitter(0)", "Text11",  "",
                              "befehl3",   "befehl4", "befehl5",
                              {}};
    listenwahl_alle_wege(
        w,
        [] {
            // The helper gets a way to open the form instead of an open one. The form starts on
            // the firm page, so the bank page is chosen before it is handed over.
            auto f = std::make_unique<grundlage::Form41>();
            f->findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
            return f;
        },
        meldungen_);
}

TEST_F(Stammdatendialog, EingabetasteLaeuftImRingDerSeite) {
    grundlage::Form41 f;
    f.show();
    // focusWidget() reports the focus of the active window only, so the form has to be shown and
    // made active before the keys can be followed.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    auto feld = [&f](int n) { return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); };
    auto druecken = [](QWidget* w, int taste) {
        QKeyEvent k(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    };
    // Each case is page, starting box, key and the box reached. On page 2 the ring runs 17, 18,
    // 19, 21, 20 and back to 17, because Text21 is the fourth info line and Text20 the fifth. On
    // page 0 the arrow keys go from 8 round to 1 and back.
    const struct {
        int seite, von, taste, nach;
    } faelle[] = {{1, 13, Qt::Key_Return, 11}, {1, 11, Qt::Key_Up, 13},   {2, 17, Qt::Key_Return, 18},
                  {2, 20, Qt::Key_Return, 17}, {2, 19, Qt::Key_Down, 21}, {0, 6, Qt::Key_Return, 9},
                  {0, 8, Qt::Key_Down, 1},     {0, 1, Qt::Key_Up, 8}};
    for (const auto& fall : faelle) {
        f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(fall.seite);
        // The page is changed first, because a box on a hidden page cannot take the focus.
        feld(fall.von)->setFocus();
        druecken(feld(fall.von), fall.taste);
        EXPECT_EQ(QApplication::focusWidget(), feld(fall.nach)) << fall.von << " -> " << fall.nach;
    }
    // Enter in Text8 moves to OK.
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(0);
    // Text8 is where the two keys differ: Down goes on to Text1, as in the cases above, while
    // Enter leaves the ring for the button.
    feld(8)->setFocus();
    druecken(feld(8), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.findChild<QPushButton*>(QStringLiteral("befehl1")));
    // Hiding sends no close event, so the form's steps on closing are not run at the end of this
    // test.
    f.hide();
}
