// The two layout editors driven headless: the list layout editor's pages, fields and
// period, what each editor stores (exactly its keys), and lists printed after a change.
#include "listentest.h"
#include "fensterhilfe.h"
#include "naechster_start.h"
#include "zahlboxtabelle.h"

#include "booking/saldenliste.h"
#include "booking/saldenliste_druck.h"
#include "booking/vorbuchungsliste_druck.h"
#include "books/nebendateien.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/mandantenkontext.h"
#include "lists/windows/Form81.h"
#include "printing/listenrahmen.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form81a.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

// The tests share two stores, the global DruckLayout and the settings file at
// mandantendatei_pfad(). An editor takes its start values from DruckLayout, and its OK button
// writes the file. A test therefore sets DruckLayout before it builds a form, and reads the file
// back when it wants to prove what was stored.
class Layouteditoren : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
        Firmenstammdaten.Name1 = QStringLiteral("Muster GmbH");
        // The replacement for the font dialog is static and outlives a test. It is emptied before
        // and after each one, so that a font chosen in one test cannot answer the dialog in the
        // next.
        druck::Standarddialog::schrift_waehlen_ersatz = {};
    }
    void TearDown() override {
        druck::Standarddialog::schrift_waehlen_ersatz = {};
        ListenTest::TearDown();
    }
    // The print settings as the next start reads them from the file.
    static void einstellungen_neu_lesen() {
        // Emptied first, so that a value the editor left in memory but did not write to the file
        // cannot pass for a stored one.
        DruckLayout = {};
        formulare_lesen(Abschnittsvorsatz());
        druckeinstellungen_lesen(Abschnittsvorsatz());
    }
    // Latin-1 maps each byte to one character, so line ends and blanks reach the comparison just
    // as they stand in the file.
    QString ini() const { return QString::fromLatin1(datei_lesen(mandantendatei_pfad())); }
    void ini_schreiben(const QByteArray& text) const {
        // Opened without the Text flag, so "\r\n" is written unchanged on each platform. The
        // destructor closes the file, which makes the text readable as soon as the helper returns.
        QFile d(mandantendatei_pfad());
        // A failed ASSERT leaves just this helper; the calling test still runs on.
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(text);
    }
};

TEST_F(Layouteditoren, ListenlayoutZeigtSeitenFelderUndDenGespeichertenZeitraum) {
    // Set before the form is built, because the boxes are checked right after construction. Day 1
    // and month 4 must come out padded as "01.04".
    DruckLayout.Von_Tag = 1;
    DruckLayout.Von_Monat = 4;
    DruckLayout.Bis_Tag = 30;
    DruckLayout.Bis_Monat = 9;
    DruckLayout.FO_JO_KOPF = 0;
    listen::Form81 f;
    auto* combo = kind<QComboBox>(&f, "Combo1");
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(4), QStringLiteral("Bilanz"));
    // isHidden() is asked instead of isVisible(): this form is never shown, so isVisible() would
    // be false for the current page as well.
    EXPECT_FALSE(kind<QWidget>(&f, "Pic_Kenn(0)")->isHidden());
    EXPECT_TRUE(kind<QWidget>(&f, "Pic_Kenn(3)")->isHidden());
    // A place is shown with two decimals, a point and a leading blank where a minus would stand:
    // 1.5 becomes " 1.50".
    EXPECT_EQ(kind<QLineEdit>(&f, "Text1")->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text6")->text(), QStringLiteral(" 1.50"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text33")->text(), QStringLiteral(" 54.00"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text23")->text(), QStringLiteral("01.04"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text24")->text(), QStringLiteral("30.09"));
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check1")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(&f, "Check5")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check4")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check10")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(&f, "Check11")->isChecked());

    // Switching pages keeps what was typed on another page.
    tippen(kind<QLineEdit>(&f, "Text7"), QStringLiteral("12,5"));
    // The typed comma has already become a point here, before a page change or OK.
    EXPECT_EQ(kind<QLineEdit>(&f, "Text7")->text(), QStringLiteral("12.5"));
    combo->setCurrentIndex(3);
    EXPECT_TRUE(kind<QWidget>(&f, "Pic_Kenn(0)")->isHidden());
    EXPECT_FALSE(kind<QWidget>(&f, "Pic_Kenn(3)")->isHidden());
    // The journal's left margin reads a German number as every other place does.
    tippen(kind<QLineEdit>(&f, "Text38"), QStringLiteral("2,5"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text38")->text(), QStringLiteral("2.5"));
    combo->setCurrentIndex(0);
    EXPECT_EQ(kind<QLineEdit>(&f, "Text7")->text(), QStringLiteral("12.5"));
    // Leaving by this button must drop the 12.5 typed for FO_SA_SOLL, so the value in memory stays
    // 4.5. No settings file was written before, so its absence shows that neither opening nor
    // leaving the editor creates one.
    kind<QPushButton>(&f, "Command3D2")->click();
    EXPECT_EQ(DruckLayout.FO_SA_SOLL, 4.5);
    EXPECT_FALSE(QFile::exists(mandantendatei_pfad()));
}

TEST_F(Layouteditoren, ListenlayoutOkSpeichertGenauSeineSchluessel) {
    // Three keys the editor does not own, placed in the two sections it writes to. They have to
    // survive with their values and stay ahead of the added keys. FO_SEITENZAHL_LINKS shares the
    // FO_ prefix with the editor's own keys, so replacing by prefix would be noticed.
    ini_schreiben(
        "[Mandant-FIRMA-Formular]\r\nKOPF_CENTER= 2\r\nFO_SEITENZAHL_LINKS= 3\r\n"
        "[Mandant-FIRMA-Drucken]\r\nRand_links= 9\r\n");
    listen::Form81 f;
    tippen(kind<QLineEdit>(&f, "Text7"), QStringLiteral("12,5"));
    // An emptied place is stored as 0, here FO_SA_HABEN= 0. The period boxes behave differently:
    // left empty, they keep the old date.
    kind<QLineEdit>(&f, "Text8")->clear();
    tippen(kind<QLineEdit>(&f, "Text9"), QStringLiteral("7"));
    kind<QLineEdit>(&f, "Text26")->setText(QStringLiteral("2"));
    // Switches are changed in both directions. The file holds them in two forms, -1 or 0 as in
    // FO_BI_KURZ=-1, and 1 or 0 as in FO_BI_DR_SOLL= 1.
    kind<QCheckBox>(&f, "Check4")->setChecked(false);
    kind<QCheckBox>(&f, "Check8")->setChecked(false);
    kind<QCheckBox>(&f, "Check11")->setChecked(true);
    // One end of the period is changed: 30.06 is split into Bis_Tag= 30 and Bis_Monat= 6, while
    // Von_Tag and Von_Monat keep their 1.
    kind<QLineEdit>(&f, "Text24")->setText(QStringLiteral("30.06"));
    // Stands in for the font dialog and must be in place before Command14 is clicked. The fields
    // are name, size, bold and italic, with -1 for on.
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s = {QStringLiteral("Times New Roman"), 10, 0, -1};
        return true;
    };
    // This button changes the font FO_JO_KOPF2; the other fonts stay Arial in the expected text.
    // The choice has to come before the click on OK, which writes it.
    kind<QPushButton>(&f, "Command14")->click();
    kind<QPushButton>(&f, "Command3D1")->click();
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());

    // Builds the four lines of one font. Numbers carry a blank in place of a plus sign, so
    // FO_JO_KOPF2 with 10, 0, 1 gives "_SIZE= 10", "_BOLD= 0" and "_ITALIC=-1". Each later arg()
    // call fills the lowest marker still left, so the order of the calls must follow %3, %4, %5.
    const auto schrift = [](const char* basis, const char* name, int groesse, int fett, int kursiv) {
        return QStringLiteral("%1_FONT=%2\r\n%1_SIZE= %3\r\n%1_BOLD=%4\r\n%1_ITALIC=%5\r\n")
            .arg(QLatin1String(basis), QLatin1String(name))
            .arg(groesse)
            .arg(fett ? QStringLiteral("-1") : QStringLiteral(" 0"),
                 kursiv ? QStringLiteral("-1") : QStringLiteral(" 0"));
    };
    // The complete file, in the order of writing, so a missing, extra or moved key fails the test.
    // Fractions below one have no leading zero (.5), and whole numbers no decimals.
    const QString erwartet =
        QStringLiteral(
            "[Mandant-FIRMA-Formular]\r\n"
            "KOPF_CENTER= 2\r\n"
            "FO_SEITENZAHL_LINKS= 3\r\n"
            "FO_SA_OBEN= 1\r\nFO_SA_UNTEN= 2\r\nFO_SA_LINKS= 1\r\nFO_SA_KONTO_OBEN= 5\r\nFO_SA_KOPF=-1\r\n"
            "FO_SA_KONTO= 0\r\nFO_SA_KURZZ= 1.5\r\nFO_SA_SOLL= 12.5\r\nFO_SA_HABEN= 0\r\n"
            "FO_SA_SALDO1S= 7\r\nFO_SA_SALDO1H= 11.5\r\nFO_SA_SALDO2S= 14.5\r\nFO_SA_SALDO2H= 16.5\r\n"
            "FO_KA_OBEN= 1\r\nFO_KA_UNTEN= 2\r\nFO_KA_LINKS= 0\r\nFO_KA_BELEG_OBEN= 5\r\nFO_KA_KOPF=-1\r\n"
            "FO_KA_BELEG= 0\r\nFO_KA_DATUM= 2\r\nFO_KA_GEGEN= 4\r\nFO_KA_SOLL= 6.5\r\nFO_KA_HABEN= 9\r\n"
            "FO_KA_TEXT= 12.5\r\n"
            "FO_KP_OBEN= .5\r\nFO_KP_VON= 2\r\nFO_KP_BIS= 8\r\nFO_KP_UNTEN= 2\r\nFO_KP_LINKS= 1\r\n"
            "FO_KP_NR_OBEN= 5\r\nFO_KP_NR= 0\r\nFO_KP_KURZZ= 2\r\nFO_KP_UNTERK= 54\r\nFO_KP_BEZ= 4\r\n"
            "FO_KP_STEUERK= 10.5\r\nFO_KP_KONTEN_ART= 11\r\nFO_KP_LISTE= 0\r\nFO_KP_KOPF=-1\r\n") +
        schrift("FO_KP_KOPF", "Arial", 12, 1, 0) + schrift("FO_KP_KOPF2", "Arial", 8, 0, 0) +
        schrift("FO_KP_TAB", "Arial", 8, 0, 0) + schrift("FO_SA_KOPF", "Arial", 12, 1, 0) +
        schrift("FO_SA_KOPF2", "Arial", 8, 0, 0) + schrift("FO_SA_TAB", "Arial", 8, 0, 0) +
        schrift("FO_KA_KOPF", "Arial", 12, 1, 0) + schrift("FO_KA_KOPF2", "Arial", 8, 0, 0) +
        schrift("FO_KA_TAB", "Arial", 8, 0, 0) +
        QStringLiteral(
            "FO_JO_OBEN= 1\r\nFO_JO_UNTEN= 2\r\nFO_JO_LINKS= 1\r\nFO_JO_BELEG_OBEN= 5\r\nFO_JO_KOPF=-1\r\n"
            "FO_JO_BELEG= 1\r\nFO_JO_DATUM= 3\r\nFO_JO_BETRAG= 11\r\nFO_JO_SOLL= 5\r\nFO_JO_HABEN= 7\r\n"
            "FO_JO_TEXT= 11.5\r\n"
            "FO_BI_OBEN= 1\r\nFO_BI_UNTEN= 2\r\nFO_BI_LINKS= 1\r\nFO_BI_KONTO_OBEN= 5\r\nFO_BI_KOPF=-1\r\n"
            "FO_BI_KONTO= 0\r\nFO_BI_KURZZ= 32\r\nFO_BI_SOLL= 11\r\nFO_BI_HABEN= 13.5\r\nFO_BI_SUMME= 16\r\n"
            "FO_BI_TEXT= 2\r\nFO_BI_KURZ=-1\r\nFO_BI_DR_SOLL= 1\r\nFO_BI_DR_HABEN= 1\r\n"
            "FO_BI_DR_SUMME= 0\r\nFO_BI_DR_TEXT= 1\r\n") +
        schrift("FO_JO_KOPF", "Arial", 12, 1, 0) + schrift("FO_JO_KOPF2", "Times New Roman", 10, 0, 1) +
        schrift("FO_JO_TAB", "Arial", 8, 0, 0) + schrift("FO_BI_KOPF", "Arial", 12, 1, 0) +
        schrift("FO_BI_KOPF2", "Arial", 8, 0, 0) + schrift("FO_BI_TAB", "Arial", 8, 0, 0) +
        QStringLiteral(
            "[Mandant-FIRMA-Drucken]\r\n"
            "Rand_links= 9\r\n"
            "Von_Tag= 1\r\nVon_Monat= 1\r\nBis_Tag= 30\r\nBis_Monat= 6\r\n");
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(ini().toStdString(), erwartet.toStdString());
}

// The first and the last place of the list layout, and the two that once took every key, typed
// and pasted with every text of the table: OK stores the number each box read, as the next start
// reads it from the settings file, or nothing with the words beside the box (its page shown) and
// the editor open.
TEST_F(Layouteditoren, ListenlayoutPositionenGetipptWieEingefuegt) {
    listen::Form81 f;
    // The pointers lead into the global DruckLayout, so they see the values that formulare_lesen
    // puts there after OK. The account classes are doubles as well; that they must be whole is a
    // rule of their boxes, not of the field type.
    const std::map<QString, double*> ziele{
        {QStringLiteral("Text1"), &DruckLayout.FO_SA_OBEN},        {QStringLiteral("Text38"), &DruckLayout.FO_JO_LINKS},
        {QStringLiteral("Text56"), &DruckLayout.FO_KP_KONTEN_ART}, {QStringLiteral("Text55"), &DruckLayout.FO_BI_SUMME},
        {QStringLiteral("Text26"), &DruckLayout.FO_KP_VON},        {QStringLiteral("Text27"), &DruckLayout.FO_KP_BIS}};
    // Bundles what the table run needs for each text: the form, the target of each box, the click
    // on OK and the reading back from the file.
    const Zahlboxbefehl b = zahlboxbefehl_aus_datei(
        &f, ziele, [&] { kind<QPushButton>(&f, "Command3D1")->click(); },
        [](const Zahlbox&) { formulare_lesen(Abschnittsvorsatz()); });
    // The account classes from and to are whole numbers: "2,5" is refused typed and pasted alike.
    zahlboxen_durchgehen(&f,
                         {laengenbox(QStringLiteral("Text1")), laengenbox(QStringLiteral("Text38")),
                          laengenbox(QStringLiteral("Text56")), laengenbox(QStringLiteral("Text55")),
                          ganzzahlbox(QStringLiteral("Text26"), 0, 9), ganzzahlbox(QStringLiteral("Text27"), 0, 9)},
                         b);
    // A refused number is reported beside its box, so no message box may have been recorded.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The words of a place that is no number stand beside its box, its page shown, over no other
// box, label or button of the list layout.
TEST_F(Layouteditoren, ListenlayoutWorteDeckenNichts) {
    listen::Form81 f;
    // The box handed in is ignored, because one OK button checks them all.
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { kind<QPushButton>(&f, "Command3D1")->click(); });
}

TEST_F(Layouteditoren, ListenlayoutBehaeltDenZeitraumOderWeistEinFalschesDatumAb) {
    DruckLayout.Von_Tag = 15;
    DruckLayout.Von_Monat = 3;
    DruckLayout.Bis_Tag = 20;
    DruckLayout.Bis_Monat = 11;
    {
        // Left empty: the stored period stays.
        listen::Form81 f;
        kind<QLineEdit>(&f, "Text23")->clear();
        kind<QLineEdit>(&f, "Text24")->clear();
        kind<QPushButton>(&f, "Command3D1")->click();
    }
    EXPECT_EQ(DruckLayout.Von_Tag, 15);
    EXPECT_EQ(DruckLayout.Von_Monat, 3);
    EXPECT_EQ(DruckLayout.Bis_Tag, 20);
    EXPECT_EQ(DruckLayout.Bis_Monat, 11);
    // The kept period is also written out, although both boxes were empty.
    EXPECT_TRUE(ini().contains(QStringLiteral("Von_Tag= 15\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("Bis_Monat= 11\r\n")));
    {
        // A day that does not exist: refused, the window stays, nothing is stored.
        listen::Form81 f;
        // Shown for real, since the test later tells by isVisible() whether OK closed the window.
        f.show();
        // Another page is chosen first, so that finding Pic_Kenn(0) shown afterwards proves the
        // refusal itself turned back to it.
        kind<QComboBox>(&f, "Combo1")->setCurrentIndex(2);
        // A valid change next to the wrong date. It must not be stored on its own: FO_SA_SOLL
        // stays 4.5 in memory, and also after the file is read again.
        kind<QLineEdit>(&f, "Text7")->setText(QStringLiteral("3"));
        kind<QLineEdit>(&f, "Text24")->setText(QStringLiteral("31.11"));
        kind<QPushButton>(&f, "Command3D1")->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(kind<QWidget>(&f, "Pic_Kenn(0)")->isHidden());
        EXPECT_EQ(DruckLayout.FO_SA_SOLL, 4.5);
        EXPECT_EQ(DruckLayout.Bis_Tag, 20);
        formulare_lesen(Abschnittsvorsatz());
        EXPECT_EQ(DruckLayout.FO_SA_SOLL, 4.5);
        // Mended, it is stored.
        kind<QLineEdit>(&f, "Text24")->setText(QStringLiteral("30.11"));
        kind<QPushButton>(&f, "Command3D1")->click();
        EXPECT_FALSE(f.isVisible());
    }
    // Cleared before reading, so the values below come from the file: the mended end day 30, the
    // start day 15 kept from before, and the 3 that was refused along with the date.
    DruckLayout = {};
    formulare_lesen(Abschnittsvorsatz());
    EXPECT_EQ(DruckLayout.Bis_Tag, 30);
    EXPECT_EQ(DruckLayout.Von_Tag, 15);
    EXPECT_EQ(DruckLayout.FO_SA_SOLL, 3);
}

TEST_F(Layouteditoren, EineListeNachDerAenderungDrucktImNeuenLayout) {
    konto_eintragen(1, 0, QStringLiteral("1000"));
    konto_eintragen(8, 0, QStringLiteral("8400"));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 123.45));
    {
        listen::Form81 f;
        kind<QLineEdit>(&f, "Text7")->setText(QStringLiteral("8"));
        kind<QLineEdit>(&f, "Text5")->setText(QStringLiteral("1.25"));
        kind<QPushButton>(&f, "Command3D1")->click();
    }
    // The list has to print from what the file holds, not from what the form left in memory.
    einstellungen_neu_lesen();
    saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
    const Druckoperation* konto = text_suchen(drucker_.operationen, QStringLiteral("1000"));
    const Druckoperation* soll = text_suchen(drucker_.operationen, QStringLiteral("123,45"));
    ASSERT_TRUE(konto && soll);
    // Places are in cm and the output in twips, 567 to the cm. The account number starts at 1.25 *
    // 567 = 708.75, while the amount is right-aligned and ends at 8 * 567 = 4536.
    EXPECT_NEAR(konto->x1, 1.25 * 567, 1e-6);
    EXPECT_NEAR(ende(*soll), 8 * 567, 1);

    {
        druck::Form81a f;
        kind<QLineEdit>(&f, "Text58")->setText(QStringLiteral("3"));
        kind<QLineEdit>(&f, "Text59")->setText(QStringLiteral("6.5"));
        kind<QPushButton>(&f, "Command3D1")->click();
    }
    einstellungen_neu_lesen();
    // The recorder keeps adding operations, so without this the searches below would also run over
    // the first list.
    drucker_.operationen.clear();
    // Holds the index of the last entry, not a count: 0 means one entry, at index 0.
    Vorbuchungen_Letzter = 0;
    Vorbuchungsliste[0].Name = QStringLiteral("Miete");
    vorbuchungsliste_drucken(ZIEL_DRUCKER);
    const Druckoperation* titel = text_suchen(drucker_.operationen, listentitel(QStringLiteral("Vorbuchungen")));
    const Druckoperation* miete = text_suchen(drucker_.operationen, QStringLiteral("Miete"));
    ASSERT_TRUE(titel && miete);
    // The left place 3 applies to the title and the entries alike, both at 3 * 567 = 1701; the top
    // place 6.5 puts the title at 3685.5.
    EXPECT_NEAR(titel->x1, 3 * 567, 1e-6);
    EXPECT_NEAR(titel->y1, 6.5 * 567, 1e-6);
    EXPECT_NEAR(miete->x1, 3 * 567, 1e-6);
}

}  // namespace
