// The head, foot and margin layout editor driven headless: what it shows, what OK stores
// (exactly its keys) and what "Abbrechen" leaves.
#include "druckhilfe.h"
#include "fensterhilfe.h"
#include "naechster_start.h"
#include "zahlboxtabelle.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/mandantenkontext.h"
#include "platform/dateien.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form81a.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

// Each test builds a Form81a on the global DruckLayout, Mandantenkontext and Firmenstammdaten, and
// the editor already shows those values once constructed. A test therefore sets its starting
// values before it creates the editor.
class KopfFussEditor : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        // These fields settle which settings file is used, and "M1" returns in its section names,
        // such as [Mandant-M1-Drucken].
        Mandantenkontext.Basispfad = programmordner();
        Mandantenkontext.Mandant = QStringLiteral("M1");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
        Firmenstammdaten.Name1 = QStringLiteral("Muster GmbH");
        Firmenstammdaten.Name2 = QStringLiteral("Werkstatt");
        Firmenstammdaten.Strasse = QStringLiteral("Hauptstr. 1");
        Firmenstammdaten.Ort = QStringLiteral("Bonn");
        // Both globals start at 0, so the -1 that the OK test finds in Druck_Linie can only come
        // from the editor.
        Druck_Linie = 0;
        Druck_Zeile = 0;
        druck::Standarddialog::schrift_waehlen_ersatz = {};
    }
    void TearDown() override {
        // The replacement for the font dialog is static and would outlive the test, so it is
        // emptied before and after each one.
        druck::Standarddialog::schrift_waehlen_ersatz = {};
        Druck_Zeile = 0;
        Druck_Linie = 0;
        Mandantenkontext = MandantenkontextSatz();
        DruckTest::TearDown();
    }
    // The path is built from Mandantenkontext, so this works only until TearDown resets it. The
    // raw bytes keep line ends and blanks comparable.
    QByteArray ini() const { return datei_lesen(mandantendatei_pfad()); }
};

TEST_F(KopfFussEditor, ZeigtDieEinstellungenAufDerSkizze) {
    // The trailing blanks are there to be dropped: Text1 shows "Kopf".
    DruckLayout.Kopfzeile = QStringLiteral("Kopf   ");
    // KOPF_CENTER picks the pressed button and the alignment of Label69: 2 presses GroupPush3D3
    // and aligns right, 0 aligns left.
    DruckLayout.KOPF_CENTER = 2;
    druck::Form81a f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Formular-Generatur für die Druckausgabe"));
    EXPECT_EQ(kind<QLabel>(&f, "Label68")->text(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(kind<QLabel>(&f, "Label70")->text(), QStringLiteral("Hauptstr. 1 Bonn"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text1")->text(), QStringLiteral("Kopf"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text3")->text(), QStringLiteral("4"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text4")->text(), QStringLiteral("20"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text56")->text(), QStringLiteral("2"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text59")->text(), QStringLiteral("5"));
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check3D1")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(&f, "Check3D2")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(&f, "Check1")->isChecked());
    EXPECT_TRUE(kind<QPushButton>(&f, "GroupPush3D3")->isChecked());
    // alignment() also carries the vertical flags, so a single bit is tested instead of the whole
    // value.
    EXPECT_TRUE(kind<QLabel>(&f, "Label69")->alignment() & Qt::AlignRight);
    // The alignment changes at once.
    kind<QPushButton>(&f, "GroupPush3D1")->click();
    // The button writes straight into DruckLayout; OK is not needed for it.
    EXPECT_EQ(DruckLayout.KOPF_CENTER, 0);
    EXPECT_TRUE(kind<QLabel>(&f, "Label69")->alignment() & Qt::AlignLeft);
}

TEST_F(KopfFussEditor, OkSpeichertGenauSeineSchluessel) {
    // Keys of other windows and of other programs stay as the file holds them.
    {
        // The inner block closes the file, and so flushes it, before the editor works on it.
        // Without QIODevice::Text the \r\n are written as they stand.
        QFile d(mandantendatei_pfad());
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("[Mandant-M1-Drucken]\r\nRand_rechts= 7\r\nRand_oben= 9\r\n[Fremd]\r\nWert=1\r\n");
    }
    // The file says 7 and memory says 3. Had OK written this key, the 7 in the file would have
    // become 3.
    DruckLayout.Rand_rechts = 3;
    druck::Form81a f;
    // Typed key by key, the comma turns into a point, so the file gets "Rand_links= 2.5".
    tippen(kind<QLineEdit>(&f, "Text58"), QStringLiteral("2,5"));
    EXPECT_EQ(kind<QLineEdit>(&f, "Text58")->text(), QStringLiteral("2.5"));
    // An emptied box is stored as 0, here as "Rand_unten= 0".
    kind<QLineEdit>(&f, "Text57")->clear();
    // A trailing blank that is entered reaches the file, although the display cuts such blanks.
    kind<QLineEdit>(&f, "Text1")->setText(QStringLiteral("Liste der Firma "));
    kind<QLineEdit>(&f, "Text2")->setText(QStringLiteral("Seitenende"));
    kind<QLineEdit>(&f, "Text4")->setText(QStringLiteral("27.5"));
    // Check2 ends up as -1 in Druck_Linie, while Check3D2 ends up as 1 in Fusszeile_drucken.
    kind<QCheckBox>(&f, "Check2")->setChecked(true);
    kind<QCheckBox>(&f, "Check3D2")->setChecked(true);
    kind<QCheckBox>(&f, "Check3D1")->setChecked(false);
    // Stands in for the font dialog and must be set before Command2 is clicked. Returning true
    // accepts the font: name, size, bold and italic arrive as the four FO_FUSS keys.
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s = {QStringLiteral("Courier New"), 9, 0, -1};
        return true;
    };
    kind<QPushButton>(&f, "Command2")->click();
    kind<QPushButton>(&f, "Command3D1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Rand_oben is replaced where it stood, 9 by the 2 from memory. New keys follow at the end of
    // their section, before [Fremd], and new sections go to the end of the file after an empty
    // line. A number without a minus sign has a blank in its place.
    const QByteArray erwartet =
        "[Mandant-M1-Drucken]\r\n"
        "Rand_rechts= 7\r\n"
        "Rand_oben= 2\r\n"
        "Kopfzeile=Liste der Firma \r\n"
        "Fu\xdf"
        "zeile=Seitenende\r\n"
        "STAMM_DRUCKEN= 0\r\n"
        "ZEICHEN_FIRMA2_FONT=Arial\r\n"
        "ZEICHEN_FIRMA2_SIZE= 10\r\n"
        "ZEICHEN_FIRMA2_BOLD=-1\r\n"
        "ZEICHEN_FIRMA2_ITALIC= 0\r\n"
        "ZEICHEN_FIRMA3_FONT=Arial\r\n"
        "ZEICHEN_FIRMA3_SIZE= 10\r\n"
        "ZEICHEN_FIRMA3_BOLD=-1\r\n"
        "ZEICHEN_FIRMA3_ITALIC= 0\r\n"
        "Rand_links= 2.5\r\n"
        "Rand_unten= 0\r\n"
        "Kopfzeile_oben= 4\r\n"
        "Fusszeile_oben= 27.5\r\n"
        "Kopfzeile_drucken= 0\r\n"
        "Fusszeile_drucken= 1\r\n"
        "Zeichen_oben= 5\r\n"
        "[Fremd]\r\n"
        "Wert=1\r\n"
        "\r\n"
        "[Mandant-M1-Allgemein]\r\n"
        "Druck_Zeile= 0\r\n"
        "Druck_Linie=-1\r\n"
        "\r\n"
        "[Mandant-M1-Formular]\r\n"
        "FO_FUSS_FONT=Courier New\r\n"
        "FO_FUSS_SIZE= 9\r\n"
        "FO_FUSS_BOLD= 0\r\n"
        "FO_FUSS_ITALIC=-1\r\n"
        "KOPF_CENTER= 1\r\n";
    // Both sides are decoded as Latin-1, in which the byte \xdf is "ß", so a mismatch prints as
    // readable text.
    EXPECT_EQ(QString::fromLatin1(ini()).toStdString(), QString::fromLatin1(erwartet).toStdString());
    EXPECT_EQ(DruckLayout.Rand_rechts, 3);  // not shown, not changed
    EXPECT_EQ(DruckLayout.Fusszeile_drucken, 1);
    EXPECT_EQ(Druck_Linie, -1);
}

TEST_F(KopfFussEditor, AbbrechenSpeichertNichtsSchriftGiltAberSofort) {
    druck::Form81a f;
    // Text56 belongs to Rand_oben; the 9 must be gone after "Abbrechen", leaving 2.
    kind<QLineEdit>(&f, "Text56")->setText(QStringLiteral("9"));
    // Only the name is changed, so the other fields of the font stay as the dialog received them.
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s.Name = QStringLiteral("Times New Roman");
        return true;
    };
    kind<QPushButton>(&f, "Command1")->click();
    kind<QPushButton>(&f, "Command3D2")->click();
    // The test itself creates no settings file, so one found here would have been written by the
    // editor.
    EXPECT_FALSE(QFile::exists(mandantendatei_pfad()));
    EXPECT_EQ(DruckLayout.Rand_oben, 2);
    // The chosen font goes into DruckLayout with the dialog's acceptance, and "Abbrechen" does not
    // take it back.
    EXPECT_EQ(DruckLayout.ZEICHEN_FIRMA2.Name, QStringLiteral("Times New Roman"));
}

// The margins and the places of head and foot line, typed and pasted with every text of the
// table: OK stores the number each box read, as the next start reads it from the settings file,
// or nothing with the words beside the box and the editor open.
TEST_F(KopfFussEditor, LaengenGetipptWieEingefuegt) {
    druck::Form81a f;
    // Ties each box to the DruckLayout field it fills; the boxes to run through are taken from the
    // same map, so none lacks its target.
    const std::map<QString, double*> ziele{
        {QStringLiteral("Text56"), &DruckLayout.Rand_oben},     {QStringLiteral("Text57"), &DruckLayout.Rand_unten},
        {QStringLiteral("Text58"), &DruckLayout.Rand_links},    {QStringLiteral("Text59"), &DruckLayout.Zeichen_oben},
        {QStringLiteral("Text3"), &DruckLayout.Kopfzeile_oben}, {QStringLiteral("Text4"), &DruckLayout.Fusszeile_oben}};
    // The first function presses OK, the second reads the settings again, so the compared number
    // has been through the file and not merely stayed in memory.
    const Zahlboxbefehl b = zahlboxbefehl_aus_datei(
        &f, ziele, [&] { kind<QPushButton>(&f, "Command3D1")->click(); },
        [](const Zahlbox&) { druckeinstellungen_lesen(Abschnittsvorsatz()); });
    std::vector<Zahlbox> boxen;
    for (const auto& [name, ziel] : ziele) boxen.push_back(laengenbox(name));
    zahlboxen_durchgehen(&f, boxen, b);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The words of a length that is no number stand beside its box over no other box, label or
// button of the editor.
TEST_F(KopfFussEditor, DieWorteEinerLaengeDeckenNichts) {
    druck::Form81a f;
    // The box handed over is ignored, because the same OK button checks whichever box holds the
    // bad text.
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { kind<QPushButton>(&f, "Command3D1")->click(); });
}

}  // namespace
