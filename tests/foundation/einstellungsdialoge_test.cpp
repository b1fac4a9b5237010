// The general settings dialog Form43.
#include "knopfplaetze.h"
#include "zahlboxtabelle.h"
#include "zahlboxtest.h"
#include "diensthilfe.h"
#include "mandantenhilfe.h"

#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/einstellungswerte.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/mahntexte.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form43.h"
#include "foundation/modulordner.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Gives the dialog tests a loaded test client and records what the dialog does to its
// surroundings: the number passed when other windows are to be closed and how often the main
// window is told to refresh. The dialogs work on the global settings, so a test sets those before
// it creates its window.
class Einstellungsdialog : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
        einstellungen_laden(0);
        Hostmodul h;
        h.andere_fenster_schliessen = [this](int16_t n) { geschlossen_ = n; };
        hostmodul_einrichten(h);
        // The notifier is shared and outlives the test. With empfaenger_ as the context object, Qt
        // drops the connection when the fixture is destroyed, so the lambda is never called with a
        // dead this.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger_,
                         [this] { ++aufgefrischt_; });
    }
    void TearDown() override {
        hostmodul_einrichten({});
        // Without a client the load below puts the defaults into the globals, so no setting
        // changed in a dialog reaches the next test.
        Mandantenkontext = {};
        einstellungen_laden(0);
        // The reminder texts are emptied separately, as the tests write to them directly.
        Mahntext = {};
        DienstTest::TearDown();
    }
    QString mandant(const QString& abschnitt, const QString& schluessel) const {
        return profil_lesen(programmordner() + QStringLiteral("ZELVO0.INI"), abschnitt, schluessel,
                            QStringLiteral("<fehlt>"));
    }
    QString station(const QString& abschnitt, const QString& schluessel) const {
        return profil_lesen(windowsordner() + QStringLiteral("ZELVO_S.INI"), abschnitt, schluessel,
                            QStringLiteral("<fehlt>"));
    }
    // Sends each character as a key press of its own, so the key handling of the box runs; setText
    // would bypass it. Typing "0,55" this way ends up as "0.55".
    static void tippen(QWidget* feld, const QString& text) {
        for (QChar c : text) {
            QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &taste);
        }
    }
    int aufgefrischt_ = 0;
    QObject empfaenger_;
    int geschlossen_ = 0;
};

TEST_F(Einstellungsdialog, LaedtUndSpeichertAlleSchalter) {
    Buchen_Beleg = -1;
    Gitter_Journal = 0;
    Kalk_Save = -1;
    MWST_1 = 19;
    // A time is kept as a fraction of a day: 8.5 / 24 is about 0.354 and is shown as "08:30".
    Standard_Uhrzeit = 8.5 / 24;
    Mahntext[2] = QStringLiteral("Bitte zahlen Sie");
    grundlage::Form43 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("allgem. Programmeinstellungen"));
    EXPECT_EQ(geschlossen_, 43);
    auto* gliederung = f.findChild<QListWidget*>(QStringLiteral("Outline1"));
    ASSERT_EQ(gliederung->count(), 10);
    EXPECT_EQ(gliederung->item(9)->text(), QStringLiteral("Offene Posten"));
    // Choosing a row shows the panel with the same index and hides the one shown before.
    gliederung->setCurrentRow(4);
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Pic_Kenn(4)"))->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("Pic_Kenn(0)"))->isHidden());
    auto* beleg = f.findChild<QCheckBox*>(QStringLiteral("kontroll8"));
    EXPECT_TRUE(beleg->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("kontroll55"))->isChecked());  // not shown, still filled
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text1"))->text(), QStringLiteral("08:30"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text2"))->text(), QStringLiteral("19.00"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text9"))->text(), QStringLiteral("Bitte zahlen Sie"));
    // Changes in the boxes stay in the window until OK is clicked; only then do they reach the
    // globals and the files.
    beleg->setChecked(false);
    f.findChild<QCheckBox*>(QStringLiteral("kontroll33"))->setChecked(true);
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll45"))->setChecked(false);
    f.findChild<QLineEdit*>(QStringLiteral("Text15"))->setText(QStringLiteral("Mit freundlichen Grüßen"));
    f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    EXPECT_EQ(Buchen_Beleg, 0);
    EXPECT_EQ(Gitter_Journal, -1);
    // The time goes out to the box as text and comes back, and must still be exactly the same
    // number. An unchanged box therefore does not count as a changed setting.
    EXPECT_EQ(Standard_Uhrzeit, 8.5 / 24);
    EXPECT_EQ(Mahntext[8], QStringLiteral("Mit freundlichen Grüßen"));
    EXPECT_EQ(aufgefrischt_, 1);
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Buchen_Beleg")), QStringLiteral("0"));
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Gitter_Journal")),
              QStringLiteral("-1"));
    EXPECT_EQ(station(QStringLiteral("Allgemein"), QStringLiteral("Kleine_Hilfe")), QStringLiteral("0"));
    EXPECT_EQ(station(QStringLiteral("Sonstiges"), QStringLiteral("DLL_TEST")), QStringLiteral("0"));
    // The file holds the fraction as decimal text, so a tiny rounding difference is allowed here.
    EXPECT_NEAR(zahl_lesen(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Standard_Uhrzeit"))),
                8.5 / 24, 1e-14);
    // Loading again shows the stored time.
    Standard_Uhrzeit = 0;
    einstellungen_laden(0);
    grundlage::Form43 g;
    EXPECT_EQ(g.findChild<QLineEdit*>(QStringLiteral("text1"))->text(), QStringLiteral("08:30"));
}

TEST_F(Einstellungsdialog, OhneIconsUndTexteBleibenIcons) {
    grundlage::Form43 f;
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll58"))->setChecked(false);
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll59"))->setChecked(false);
    // A menu with neither icons nor texts would show nothing, so with both boxes off the icons are
    // switched back on, in memory and in the file.
    ASSERT_TRUE(f.bestaetigen());
    EXPECT_EQ(Menue_Icons_Anzeigen, -1);
    EXPECT_EQ(Menue_Texte_Anzeigen, 0);
    EXPECT_EQ(station(QStringLiteral("Allgemein"), QStringLiteral("Menue_Icons_Anzeigen")), QStringLiteral("-1"));
}

TEST_F(Einstellungsdialog, NachkommastellenUndZahlen) {
    // 0 and an empty box keep the usual 2; a count beyond 4 or below 0 is refused in words.
    const struct {
        const char* eingabe;
        int16_t erwartet;  // -1: refused, the setting as it was
    } faelle[] = {{"0", 2}, {"", 2}, {"4", 4}, {"1", 1}, {"5", -1}, {"-3", -1}, {"99999", -1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        // No case expects 3, so finding it afterwards means that the input was refused and the
        // setting left alone.
        Kalk_KommaStellen = 3;
        grundlage::Form43 f;
        f.show();
        auto* stellen = f.findChild<QLineEdit*>(QStringLiteral("Text17"));
        stellen->setText(QLatin1String(fall.eingabe));
        EXPECT_EQ(f.bestaetigen(), fall.erwartet != -1);
        EXPECT_EQ(Kalk_KommaStellen, fall.erwartet == -1 ? 3 : fall.erwartet);
        // The words beside the box appear exactly when the input was refused; an accepted value
        // leaves none.
        EXPECT_EQ(zahlbox_worte(stellen).isEmpty(), fall.erwartet != -1);
    }
    grundlage::Form43 f;
    auto* faktor = f.findChild<QLineEdit*>(QStringLiteral("Text16"));
    faktor->clear();
    tippen(faktor, QStringLiteral("0,55"));
    EXPECT_EQ(faktor->text(), QStringLiteral("0.55"));
    auto* ermaessigt = f.findChild<QLineEdit*>(QStringLiteral("text3"));
    ermaessigt->clear();
    tippen(ermaessigt, QStringLiteral("7,5"));  // a rate is read as the number it is
    EXPECT_EQ(ermaessigt->text(), QStringLiteral("7.5"));
    ASSERT_TRUE(f.bestaetigen());
    EXPECT_DOUBLE_EQ(EURO_FAKTOR, 0.55);
    EXPECT_DOUBLE_EQ(MWST_2, 7.5);
}

TEST_F(Einstellungsdialog, UngueltigeUhrzeitWirdAbgewiesen) {
    Buchen_Beleg = -1;
    grundlage::Form43 f;
    f.show();
    f.findChild<QCheckBox*>(QStringLiteral("kontroll8"))->setChecked(false);
    // Both parts are out of range, the hour above 23 and the minutes above 59.
    f.findChild<QLineEdit*>(QStringLiteral("text1"))->setText(QStringLiteral("25:99"));
    meldungen_.leeren();
    EXPECT_FALSE(f.bestaetigen());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
    // The valid change of the check box is not taken over either: one bad box stops the whole
    // confirmation before any setting is assigned.
    EXPECT_EQ(Buchen_Beleg, -1);
    // Loading in SetUp does not create the file, so its absence shows that nothing was stored.
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

TEST_F(Einstellungsdialog, EscapeSchliesstOhneSpeichern) {
    Buchen_Beleg = -1;
    grundlage::Form43 f;
    f.show();
    f.findChild<QCheckBox*>(QStringLiteral("kontroll8"))->setChecked(false);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Buchen_Beleg, -1);
    EXPECT_EQ(aufgefrischt_, 0);
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

// The module paths dialog Form32.
class Modulpfaddialog : public Einstellungsdialog {
protected:
    void SetUp() override {
        Einstellungsdialog::SetUp();
        Ueberweisungen_Pfad = programmordner();
        Kontokorrentordner = programmordner();
        // Replaces the hooks of the base fixture with an empty set, so geschlossen_ is not
        // recorded in these tests.
        hostmodul_einrichten(Hostmodul());
        QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, &empfaenger_,
                         [this] { ++entladen_; });
    }
    void TearDown() override {
        // These globals are not put back by the load in the base class, so they are cleared here.
        Ueberweisungen_Pfad.clear();
        Kontokorrentordner.clear();
        Ueberweisungen_neu_laden = 0;
        Einstellungsdialog::TearDown();
    }
    // The rows of the window are told apart by the index in the box's name; row 3 is "Text1(3)".
    QLineEdit* zeile(grundlage::Form32& f, int i) {
        return f.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i));
    }
    int entladen_ = 0;
};

TEST_F(Modulpfaddialog, BestaetigenOhneAenderungSpeichertAlles) {
    grundlage::Form32 f;
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("SSCommand1"))->isHidden());
    EXPECT_EQ(zeile(f, 0)->text(), programmordner());
    f.show();
    f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(entladen_, 1);
    // OK also marks the transfers to be loaded again, since their folder may be a different one
    // now.
    EXPECT_EQ(Ueberweisungen_neu_laden, -1);
    // The paths are written even though no box was touched.
    for (const char* s : {"Termin_Pfad", "Afa_Pfad", "Banken_Pfad", "Zeiten_Pfad", "Versicherungen_Pfad"})
        EXPECT_EQ(pfad_nativ(mandant(QStringLiteral("Mandant-FIRMA-Pfade"), QLatin1String(s))), programmordner()) << s;
}

// The folder panel hides "OK" and "Abbrechen", a pick brings back only "OK": the buttons
// shown stay where they stood.
TEST_F(Modulpfaddialog, DieKnoepfeBleibenBeimOrdnerwaehlenStehen) {
    grundlage::Form32 f;
    // Opening the panel for row 0 and closing it with true, which takes the pick, are checked as
    // two separate steps on the same window.
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.auswahl_oeffnen(0); }, {QStringLiteral("befehl1")}));
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.auswahl_schliessen(true); }, {QStringLiteral("befehl1")}));
}

// A folder that is not taken (missing, empty, or named relative to the current folder, where
// the files would go wherever the program was started from) is said once, naming its box, with
// the focus on that box; the window stays open and nothing is stored.
TEST_F(Modulpfaddialog, EinAbgelehnterPfadWirdEinmalGesagt) {
    struct Fall {
        int zeile;
        QString text;
        QString meldung;
    };
    // The relative folder really exists, so the third case is refused for being relative and not
    // for being missing.
    QDir().mkpath(QStringLiteral("daten"));
    const QString fehlt = programmordner() + QStringLiteral("fehlt");
    const std::vector<Fall> faelle = {
        {0, fehlt,
         QStringLiteral("Termin-Pfad stimmt nicht !\r\rFeld \"Termin-Datei\": Pfad (") + fehlt +
             QStringLiteral(") existiert nicht !")},
        {10, QString(),
         QStringLiteral("Artikel-Pfad stimmt nicht !\r\rIm Feld \"Artikelverwaltung\" ist kein Pfad eingetragen.")},
        {3, QStringLiteral("daten/"),
         QStringLiteral(
             "Vorbuchen-Pfad stimmt nicht !\r\rDer Pfad (daten/) im Feld \"Vorbuchen\" ist nicht vollständig "
             "(Muster: C:\\FIBU\\DATEN).")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        grundlage::Form32 f;
        f.show();
        // Rows further down that would be refused as well are not said on top.
        zeile(f, 16)->clear();
        zeile(f, fall.zeile)->setText(fall.text);
        meldungen_.leeren();
        f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
        // Titles and texts go into one list, so a single comparison covers the number of messages,
        // their title and their wording.
        QStringList texte;
        for (const auto& m : meldungen_.meldungen()) texte << m.titel + QLatin1Char('|') + m.text;
        EXPECT_EQ(texte, QStringList{QStringLiteral("Pfade|") + fall.meldung});
        EXPECT_EQ(f.focusWidget(), zeile(f, fall.zeile));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(entladen_, 0);
        EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
    }
    // The three globals whose boxes were refused still hold the folder they were loaded with.
    EXPECT_EQ(Termin_Pfad, programmordner());
    EXPECT_EQ(Waren_Pfad, programmordner());
    EXPECT_EQ(Vorbuchen_Pfad, programmordner());
    // This folder was made in the current directory, outside the program folder, so the test
    // removes it itself.
    QDir(QStringLiteral("daten")).removeRecursively();
}

// "Abbrechen", and Escape as it, leave the window without testing a path, however many boxes
// were emptied, and store nothing.
TEST_F(Modulpfaddialog, AbbrechenMitGeleertenFeldernPrueftNichts) {
    for (const bool taste : {true, false}) {
        SCOPED_TRACE(taste);
        grundlage::Form32 f;
        f.show();
        for (int i = 0; i < 19; ++i) zeile(f, i)->clear();
        meldungen_.leeren();
        if (taste) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to a box and not to the window, as it would with the focus in a row; it
            // still has to close the window.
            QApplication::sendEvent(zeile(f, 4), &esc);
        } else {
            f.findChild<QPushButton*>(QStringLiteral("Command3D2"))->click();
        }
        // With all 19 boxes empty, any path check would have produced a message.
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(entladen_, 0);
    }
    EXPECT_EQ(Waren_Pfad, programmordner());
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

// The boxes of folders this program keeps no setting for (the current-account folder, the
// transfers folder of the companion programs) open empty and may stay so.
TEST_F(Modulpfaddialog, DieEigenenLeerenFelderGehenDurch) {
    Ueberweisungen_Pfad.clear();
    Kontokorrentordner.clear();
    grundlage::Form32 f;
    f.show();
    // Rows 7 and 11 are the boxes of the two folders cleared above. An empty row elsewhere, such
    // as row 10, is refused.
    EXPECT_TRUE(zeile(f, 7)->text().isEmpty());
    EXPECT_TRUE(zeile(f, 11)->text().isEmpty());
    meldungen_.leeren();
    f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(entladen_, 1);
    EXPECT_TRUE(Ueberweisungen_Pfad.isEmpty());
    EXPECT_EQ(pfad_nativ(mandant(QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Waren_Pfad"))),
              programmordner());
}

// With a database server the databases of the addresses, projects, articles, sets and labour
// times live there: their folders need not exist on this machine (settings copied from another
// workstation name its folders). Every other folder must, and without a server those too.
TEST_F(Modulpfaddialog, DatenbankpfadeAufDemServerMuessenHierNichtBestehen) {
    const QString anderswo = QStringLiteral("/gibt/es/hier/nicht/BIN/");
    // The round with a server has to come first: it stores the foreign folder in the five
    // settings, and the refused round after it must leave them as they are. The comparison after
    // the loop relies on both.
    for (const bool server : {true, false}) {
        SCOPED_TRACE(server);
        Datenbankserver s;
        if (server) s.server = QStringLiteral("db.buero.local");
        datenbankserver_vorgeben(s);
        grundlage::Form32 f;
        f.show();
        // These are the five database rows. Row 4 is the first of them, so without a server it is
        // the one named in the message and given the focus.
        for (const int i : {4, 9, 10, 17, 18}) zeile(f, i)->setText(anderswo);
        meldungen_.leeren();
        f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
        if (server) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
            EXPECT_FALSE(f.isVisible());
        } else {
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Nexaro-Pfad stimmt nicht !")));
            EXPECT_EQ(f.focusWidget(), zeile(f, 4));
        }
    }
    // Takes the preset server away again, so that it does not stay in force for later code.
    datenbankserver_vorgeben(std::nullopt);
    for (const QString* ordner : {&Adressen_Pfad, &Projekt_Pfad, &Waren_Pfad, &Jumbo_Pfad, &Zeiten_Pfad})
        EXPECT_EQ(*ordner, anderswo);
    EXPECT_EQ(pfad_nativ(mandant(QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Waren_Pfad"))), anderswo);
    // The box of a file folder is still tested on a server.
    Datenbankserver s;
    s.server = QStringLiteral("db.buero.local");
    datenbankserver_vorgeben(s);
    grundlage::Form32 f;
    f.show();
    zeile(f, 3)->setText(anderswo);
    meldungen_.leeren();
    f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    // Removed right after the click and before the ASSERT, which on failure would leave the test
    // with the server still preset.
    datenbankserver_vorgeben(std::nullopt);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Vorbuchen-Pfad stimmt nicht !")));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Modulpfaddialog, AuswahlUndIhreKnoepfe) {
    const QString ordner = programmordner() + QStringLiteral("vorbuchen");
    QDir().mkpath(ordner);
    QFile d(ordner + QStringLiteral("/VORBUCHE.VOR"));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    grundlage::Form32 f;
    f.show();
    auto* ok = f.findChild<QPushButton*>(QStringLiteral("befehl1"));
    auto* abbrechen = f.findChild<QPushButton*>(QStringLiteral("Command3D2"));
    f.findChild<QPushButton*>(QStringLiteral("Command1(3)"))->click();
    EXPECT_TRUE(ok->isHidden());
    EXPECT_TRUE(abbrechen->isHidden());
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Panel3D1"))->isHidden());
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label11"))->text(), QStringLiteral("(Vorbuchungen)"));
    // Escape during a pick does nothing.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The window must stay open, since closing it would end the whole dialog in the middle of a
    // choice.
    QApplication::sendEvent(&f, &esc);
    EXPECT_TRUE(f.isVisible());
    f.auswahl_ordner_setzen(ordner);
    auto* dateien = f.findChild<QListWidget*>(QStringLiteral("File1"));
    ASSERT_EQ(dateien->count(), 1);
    EXPECT_EQ(dateien->item(0)->text(), QStringLiteral("VORBUCHE.VOR"));
    // Gives up the choice: both buttons come back and row 3 keeps its old folder, although another
    // one was selected in the panel.
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_FALSE(ok->isHidden());
    EXPECT_FALSE(abbrechen->isHidden());
    EXPECT_EQ(zeile(f, 3)->text(), programmordner());
    f.findChild<QPushButton*>(QStringLiteral("Command1(3)"))->click();
    f.auswahl_ordner_setzen(ordner);
    f.findChild<QPushButton*>(QStringLiteral("Command3D1"))->click();
    // The folder was set without a slash at its end and arrives in the row with one.
    EXPECT_EQ(zeile(f, 3)->text(), ordner + QStringLiteral("/"));
    EXPECT_FALSE(ok->isHidden());
    EXPECT_TRUE(abbrechen->isHidden());  // after a pick the bar offers only OK
    // The pick had only reached the box. The setting itself follows with this click.
    ok->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Vorbuchen_Pfad, ordner + QStringLiteral("/"));
}

TEST_F(Modulpfaddialog, AbbrechenSpeichertNichts) {
    grundlage::Form32 f;
    f.show();
    zeile(f, 2)->setText(QStringLiteral("/tmp"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D2"))->click();
    EXPECT_FALSE(f.isVisible());
    // The new text was a usable folder, yet the setting keeps its old value: leaving this way
    // takes nothing from the boxes.
    EXPECT_EQ(Budget_Pfad, programmordner());
    EXPECT_EQ(entladen_, 0);
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

// The rates, the Euro factor and the counts, typed and pasted with every text of the table:
// OK keeps the number each box read, or nothing with the words beside the box and the window
// open.
TEST_F(Einstellungsdialog, ZahlenLesenGetipptWieEingefuegt) {
    grundlage::Form43 f;
    // Maps the name of a box to the setting it fills. Only boxes listed here can be used with the
    // command below, because at() throws for any other name.
    const std::map<QString, double*> ziele{{QStringLiteral("text3"), &MWST_2}};
    Zahlboxbefehl b;
    // Runs before each text. The window is shown again because a successful OK has closed it, and
    // the setting gets -777, a value no entry produces, as a mark.
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) {
        f.show();
        *ziele.at(box.name) = -777;
    };
    b.ausfuehren = [&](const Zahlbox&) { f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click(); };
    // If the mark is still there, OK stored nothing and the result is empty; otherwise it is the
    // number that was stored.
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        if (*ziele.at(box.name) == -777) return std::nullopt;
        return *ziele.at(box.name);
    };
    // A rate through OK (each OK stores every setting, a tenth of a second), read back from the
    // settings file as at the next start; the other rate and the factor as they read.
    zahlboxbefehl_neu_lesen(b, [] { mwst_lesen(Abschnittsvorsatz()); });
    zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("text3"))}, b);
    // With an empty command these two boxes are only read and not sent through OK.
    zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("text2")), freie_zahlbox(QStringLiteral("Text16"))}, {});
    // The decimals of a quantity through OK: a whole number, "2,5" and "12a" refused beside the
    // box, never cut to 2 or 12; the two display maxima read and say alike.
    Zahlboxbefehl stellen = b;
    // The copied command would read the VAT rates again from the file, which says nothing about
    // this setting, so that step is taken out.
    stellen.neu_gelesen = {};
    stellen.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        f.show();
        Kalk_KommaStellen = -77;
    };
    stellen.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        if (Kalk_KommaStellen == -77) return std::nullopt;
        return Kalk_KommaStellen;
    };
    // No decimals asked keeps the two of the default.
    stellen.gespeichert_als = [](double wert) { return wert == 0 ? 2 : wert; };
    zahlboxen_durchgehen(&f, {ganzzahlbox(QStringLiteral("Text17"), 0, 4)}, stellen);
    f.show();
    zahlboxen_pruefen(f, {QStringLiteral("Text18"), QStringLiteral("Text19")}, 0, std::numeric_limits<int32_t>::max(),
                      false);
}

// OK stores what was changed in the window and leaves what another workstation stored since
// the settings were loaded here; a rate changed on both keeps the other's and is said once.
TEST_F(Einstellungsdialog, OkLaesstDieEinstellungenDesAnderenArbeitsplatzes) {
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    // Plays the other workstation: it writes straight into the file after SetUp has loaded the
    // settings, so the globals here still hold the older values.
    for (const auto& [abschnitt, schluessel, wert] :
         {std::tuple{"Allgemein", "MWST_1", " 16"}, std::tuple{"Allgemein", "MWST_2", " 5"},
          std::tuple{"Mandant-FIRMA-Drucken", "Rand_links", " 3.5"}})
        ASSERT_TRUE(profil_schreiben(datei, QLatin1String(abschnitt), QLatin1String(schluessel), QLatin1String(wert)));
    grundlage::Form43 f;
    f.show();
    f.findChild<QCheckBox*>(QStringLiteral("kontroll8"))->click();
    auto* ermaessigt = f.findChild<QLineEdit*>(QStringLiteral("text3"));
    ermaessigt->clear();
    // The rate is now changed on both sides, 10 here and 5 in the file, and the 5 stays. MWST_1 is
    // not touched in the window, so its 16 stays without being mentioned.
    tippen(ermaessigt, QStringLiteral("10"));
    f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    profil_puffer_leeren();
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Buchen_Beleg")), QStringLiteral("0"));
    EXPECT_EQ(mandant(QStringLiteral("Allgemein"), QStringLiteral("MWST_1")), QStringLiteral("16"));
    EXPECT_EQ(mandant(QStringLiteral("Allgemein"), QStringLiteral("MWST_2")), QStringLiteral("5"));
    // The dialog does not show this margin and the load does not read it, but OK stores every
    // group, so it could be overwritten here as well.
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Rand_links")), QStringLiteral("3.5"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Diese Einstellungen wurden inzwischen an einem anderen Arbeitsplatz geändert und nicht "
                             "überschrieben: Allgemein/MWST_2"));
}
