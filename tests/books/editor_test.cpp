// The text editor Form27.
#include "testhilfe.h"

#include "druckhilfe.h"

#include "books/kontodienste.h"
#include "books/windows/Form27.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

// Replaces the file dialog by a function that notes each call and answers with a file name set by
// the test, so loading and saving run without a user.
class Editortest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Zugriffsrechte = ZugriffsrechteSatz();
        Zugriffsrechte.Benutzer[0].recht(5) = -1;
        Zugriffsrechte.Benutzer[0].recht(10) = -1;
        // With -1 no file is loaded on opening; the test of the short guide sets 0 for that.
        Editorauswahl = -1;
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int aktion, const QString& start) {
            aufrufe_ << QStringLiteral("%1:%2").arg(aktion).arg(start);
            Dateiauswahlergebnis e;
            e.datei = antwort_;
            // An empty answer stands for a dialog left without a file and comes back with an error
            // number.
            if (antwort_.isEmpty()) e.fehler = 32755;
            return e;
        });
    }
    void TearDown() override {
        // Both functions may refer to the fixture or to locals of a test, so they are taken out
        // before those are destroyed.
        dateiauswahlanzeige_setzen({});
        suchbegriff_vorgeben({});
        Zugriffsrechte = ZugriffsrechteSatz();
        Editorauswahl = 0;
        OrdnerTest::TearDown();
    }
    static QPlainTextEdit* text(buecher::Form27& f, int i) {
        return f.findChild<QPlainTextEdit*>(QStringLiteral("Text%1").arg(i));
    }
    QString antwort_;
    QStringList aufrufe_;
};

TEST_F(Editortest, KurzanleitungWirdBeimOeffnenGeladen) {
    // The literal is split after \xdf because the following e is a hex digit too and would be read
    // as part of the escape. The bytes are Latin-1 with CR LF; the editor shows them as umlauts
    // and single line breaks.
    datei_anlegen(QStringLiteral("ANLEITUN.TXT"),
                  "Erste Zeile\r\nGr\xfc\xdf"
                  "e\r\n");
    Editorauswahl = 0;
    buecher::Form27 f;
    EXPECT_EQ(text(f, 1)->toPlainText(), QStringLiteral("Erste Zeile\nGrüße\n"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("bezeichnung2"))->text(),
              programmordner() + QStringLiteral("ANLEITUN.TXT"));
    // Only page 1 receives the guide; the second text keeps its heading.
    EXPECT_EQ(text(f, 2)->toPlainText(), QStringLiteral("Lagebericht zum Jahresabschluß:"));
    Editorauswahl = -1;
    buecher::Form27 g;
    EXPECT_EQ(text(g, 1)->toPlainText(), QStringLiteral("Programm-Info"));
}

TEST_F(Editortest, SpeichernUndLadenFuegtJeEinenZeilenumbruchAn) {
    buecher::Form27 f;
    antwort_ = programmordner() + QStringLiteral("bericht.txt");
    text(f, 1)->setPlainText(QStringLiteral("Zeile ä"));
    ASSERT_TRUE(f.speichern());
    // The dialog answered in small letters, but file and shown name are in capitals.
    const QString datei = programmordner() + QStringLiteral("BERICHT.TXT");
    EXPECT_EQ(f.aktuelle_datei(), datei);
    EXPECT_EQ(datei_lesen(datei), QByteArray("Zeile \xe4\r\n"));
    f.textdatei_laden(datei, 0);
    // Loading keeps the line break at the end of the file and saving adds another, so each round
    // makes the file two bytes longer.
    ASSERT_TRUE(f.speichern());
    EXPECT_EQ(datei_lesen(datei), QByteArray("Zeile \xe4\r\n\r\n"));
    // An empty text writes a line break only; a file of 0 bytes empties the text.
    text(f, 1)->clear();
    ASSERT_TRUE(f.speichern());
    EXPECT_EQ(datei_lesen(datei), QByteArray("\r\n"));
    datei_anlegen(QStringLiteral("LEER.TXT"), QByteArray());
    text(f, 1)->setPlainText(QStringLiteral("da"));
    f.textdatei_laden(programmordner() + QStringLiteral("LEER.TXT"), 0);
    EXPECT_TRUE(text(f, 1)->toPlainText().isEmpty());
    // A file that is not there empties the text as well.
    text(f, 1)->setPlainText(QStringLiteral("da"));
    // The old text must go, or it could be saved under the name of the missing file.
    f.textdatei_laden(programmordner() + QStringLiteral("FEHLT.TXT"), 0);
    EXPECT_TRUE(text(f, 1)->toPlainText().isEmpty());
}

TEST_F(Editortest, LadenUndSpeichernBrauchenDasRechtDerSeite) {
    // Right 5 belongs to the first page and right 10 to the second; taking away one shows that the
    // page decides which is asked.
    Zugriffsrechte.Benutzer[0].recht(5) = 0;
    buecher::Form27 f;
    antwort_ = programmordner() + QStringLiteral("X.TXT");
    EXPECT_FALSE(f.speichern());
    f.findChild<QPushButton*>(QStringLiteral("befehl5"))->click();
    // The right is checked before the dialog: neither saving nor loading got as far as asking for
    // a file.
    EXPECT_TRUE(aufrufe_.isEmpty());
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("X.TXT")));
    // The management report needs right 10, which the user holds.
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
    EXPECT_EQ(f.seite(), 1);
    EXPECT_TRUE(f.speichern());
    EXPECT_EQ(datei_lesen(programmordner() + QStringLiteral("X.TXT")),
              QByteArray("Lagebericht zum Jahresabschlu\xdf:\r\n"));
}

TEST_F(Editortest, FehlgeschlagenesSpeichernWirdGemeldet) {
    buecher::Form27 f;
    // The folder does not exist, so the file cannot be created; this has to end in one critical
    // message and the result false.
    antwort_ = programmordner() + QStringLiteral("fehlt/X.TXT");
    meldungen_.leeren();
    EXPECT_FALSE(f.speichern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
}

// The search ignores case and starts one character after the start of the selection, so repeating
// it moves on. The hits stand at 0, 6 and 12; from 0 the first one found is 6, then 12.
TEST_F(Editortest, SuchenBeginntHinterDemAnfangDerAuswahl) {
    buecher::Form27 f;
    QString begriff = QStringLiteral("ab");
    suchbegriff_vorgeben([&begriff] { return begriff; });
    auto* t = text(f, 1);
    t->setPlainText(QStringLiteral("AB xx ab yy aB"));
    QTextCursor c = t->textCursor();
    c.setPosition(0);
    // textCursor gives a copy, so the new position counts only once it is set back.
    t->setTextCursor(c);
    f.suchen();
    EXPECT_EQ(t->textCursor().selectionStart(), 6);  // the hit at the first character is skipped
    EXPECT_EQ(t->textCursor().selectedText(), QStringLiteral("ab"));
    f.suchen();
    EXPECT_EQ(t->textCursor().selectionStart(), 12);
    f.suchen();  // no further hit: the selection stays
    EXPECT_EQ(t->textCursor().selectionStart(), 12);
}

// The text goes only after two times yes. A no to the second question keeps it, and the second
// button is the default, so Enter alone deletes nothing.
TEST_F(Editortest, LoeschenFragtZweimal) {
    buecher::Form27 f;
    auto* t = text(f, 1);
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
    f.loeschen();
    EXPECT_EQ(t->toPlainText(), QStringLiteral("Programm-Info"));
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Achtung ! Wollen Sie wirklich den gesamten Text löschen ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Löschen !"));
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    f.loeschen();
    EXPECT_TRUE(t->toPlainText().isEmpty());
}

TEST_F(Editortest, MindesthoeheUndLageImProfil) {
    buecher::Form27 f;
    f.show();
    // With 15 twips to a pixel, 500 twips are 33 pixels, below the least height of 800 / 15 = 53,
    // so the window has to grow back.
    f.resize(400, 500 / 15);
    QApplication::processEvents();
    EXPECT_GE(f.height(), 800 / 15);  // never lower than 800 twips
    EXPECT_FALSE(f.isMaximized());
    // Closing writes the position to the profile, so the values are read only afterwards.
    f.close();
    const QString ini = windowsordner() + QStringLiteral("ZELVO_K.INI");
    EXPECT_NE(profil_lesen(ini, QStringLiteral("Fenster"), QStringLiteral("Projekt_Info_Top"), {}), QString());
    EXPECT_EQ(profil_lesen(ini, QStringLiteral("Fenster"), QStringLiteral("Projekt_Info_WindowState"), {}),
              QStringLiteral("0"));
}

TEST_F(Editortest, DruckenGibtJedeZeileAusUndBeendetDenDruck) {
    // Records the print operations in place of a printer. The output function refers to this local
    // object and is therefore removed at the end of the test.
    Aufzeichnungsausgabe aufzeichnung;
    druckerausgabe_setzen([&aufzeichnung] { return std::make_unique<Weiterleitung>(aufzeichnung); });
    buecher::Form27 f;
    f.findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
    text(f, 2)->setPlainText(QStringLiteral("Lage gut\nAussicht besser"));
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    QStringList texte;
    // Other operations, such as those for layout, are passed over; only the printed lines and
    // their order count.
    for (const Druckoperation& op : aufzeichnung.operationen)
        if (op.art == Druckoperationsart::Text) texte << op.text;
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Lage gut"), QStringLiteral("Aussicht besser")}));
    // Exactly one end of printing: none would leave the job open.
    EXPECT_EQ(aufzeichnung.beendet, 1);
    druckerausgabe_setzen({});
}
