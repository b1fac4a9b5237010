// The standing-booking window Form67 and the editing of the standing bookings.
#include "jahrtest.h"
#include "zahlboxtabelle.h"
#include "knopfplaetze.h"

#include "booking/buchungsvorlagen.h"
#include "booking/windows/Form67.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The tests work the window through its widgets by object name: befehl2 adds, befehl3 changes and
// befehl4 deletes. They then read the result from the global Dauerbuchungsliste, whose entries
// count from 1 up to Dauerbuchungen_Anzahl, and from Terminliste. Both are shared by the whole
// process, so SetUp empties them before each test.
class Dauerbuchungsfenster : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        dateinamen_vorbelegen();
        Dauerbuchen_Pfad = Termin_Pfad = programmordner();
        Dauerbuchungsliste.fill({});
        Dauerbuchungen_Anzahl = 0;
        Dauerbuchung_Intervall = 0;
        Terminliste.leeren();
        // A time is a fraction of a day, so 8.0 / 24 is the 08:00 that the appointments show.
        Standard_Uhrzeit = 8.0 / 24;
        // With 0 the list reaches the file only when closing is answered with Yes; the test that
        // needs immediate storing sets -1 itself.
        Auto_Save = 0;
    }
    void TearDown() override {
        Auto_Save = 0;
        Terminliste.leeren();
        Dauerbuchungen_Anzahl = 0;
        JahrTest::TearDown();
    }
    // setText sends no key events, so what the window does with typed characters is not exercised
    // here; tests about typing use zeichen_tippen instead.
    static void setzen(buchen::Form67& f, int feld, const QString& text) {
        f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(feld))->setText(text);
    }
    static QString feld(buchen::Form67& f, int feld) {
        return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(feld))->text();
    }
    // The due date goes into both date fields, 2 and 4. No interval is chosen, so the entry takes
    // whichever one the window currently holds.
    static void eintragen(buchen::Form67& f, const QString& name, const QString& faellig,
                          const QString& betrag = QStringLiteral("800")) {
        setzen(f, 1, name);
        setzen(f, 2, faellig);
        setzen(f, 3, QStringLiteral("D1"));
        setzen(f, 4, faellig);
        setzen(f, 5, QStringLiteral("4210"));
        setzen(f, 6, QStringLiteral("1200"));
        setzen(f, 7, betrag);
        setzen(f, 8, QStringLiteral("Miete Büro"));
    }
    static void klicken(buchen::Form67& f, const char* name) {
        f.findChild<QPushButton*>(QLatin1String(name))->click();
    }
    static QStringList namen() {
        QStringList n;
        // Names are stored padded to 40 characters, so the blanks are cut off before comparing.
        for (int i = 1; i <= Dauerbuchungen_Anzahl; ++i) n << rechts_trimmen(Dauerbuchungsliste[size_t(i)].Name);
        return n;
    }
};

TEST_F(Dauerbuchungsfenster, HinzufuegenSortiertTraegtDenTerminEinUndLeertDieFelder) {
    buchen::Form67 f;
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("befehl3"))->isHidden());
    // The order is by character code, so capitals come before small letters and "miete" ends up
    // behind "Zins". The second "Miete" checks that an equal name is kept as an entry of its own.
    for (const char* name : {"Zins", "Miete", "miete", "Miete"}) {
        eintragen(f, QString::fromUtf8(name), QStringLiteral("31.01.2024"));
        klicken(f, "befehl2");
    }
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Miete"), QStringLiteral("Miete"), QStringLiteral("Zins"),
                                    QStringLiteral("miete")}));
    auto* liste = f.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_EQ(liste->count(), 4);
    // The list box counts from 0 and the global list from 1, so item 2 is entry 3.
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("Zins").leftJustified(40));
    const DauerbuchungSatz& s = Dauerbuchungsliste[1];
    EXPECT_EQ(s.Faelligkeit, double(tagnummer(QDate(2024, 1, 31))));
    EXPECT_EQ(s.Datum, double(tagnummer(QDate(2024, 1, 31))));
    EXPECT_EQ(s.Beleg, QStringLiteral("D1").leftJustified(9));
    EXPECT_EQ(s.Betrag, 800);
    EXPECT_EQ(s.Intervallart, 3);  // the fields were emptied with "monatlich" after the first
    // Entry 4 is "miete", the third one added, so it too was entered after the first emptying of
    // the fields.
    EXPECT_EQ(Dauerbuchungsliste[4].Intervallart, 3);
    ASSERT_EQ(Terminliste.Anzahl, 4);
    // The four appointments come from the same date and text, so it does not matter which of them
    // is first.
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("31.01.2024"));
    EXPECT_EQ(termin_zeit_text(Terminliste.Termin[1]), QStringLiteral("08:00"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("DAUERBUCHUNG"));
    EXPECT_EQ(Terminliste.Termin[1].Textzeile2, QStringLiteral("Miete Büro").leftJustified(40));
    EXPECT_EQ(Terminliste.Termin[1].Art, 4);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(feld(f, i).isEmpty()) << i;
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("SSOption1(3)"))->isChecked());
    // The additions are not in the file yet, so the window still counts as changed.
    EXPECT_FALSE(f.unveraendert());

    // Without a next due date nothing is added and nothing shown.
    meldungen_.leeren();
    eintragen(f, QStringLiteral("Leasing"), QString());
    // eintragen put the empty date into field 4 as well; filling it again leaves the next due date
    // as the only thing missing.
    setzen(f, 4, QStringLiteral("01.02.2024"));
    klicken(f, "befehl2");
    EXPECT_EQ(Dauerbuchungen_Anzahl, 4);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld(f, 1), QStringLiteral("Leasing"));
}

// Typed key by key: the document number keeps its comma, the amount takes it as its point.
// Choosing a standing booking shows "Ändern" and "Löschen" in their own places; no other
// button moves.
TEST_F(Dauerbuchungsfenster, DieKnoepfeBleibenBeimWaehlenStehen) {
    buchen::Form67 f;
    eintragen(f, QStringLiteral("Beitrag"), QStringLiteral("05.01.1998"), QStringLiteral("12.34"));
    klicken(f, "befehl2");
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    // The lambda picks row 0 of the list box, the only entry.
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.eintrag_waehlen(0); },
                                       {QStringLiteral("befehl3"), QStringLiteral("befehl4")}));
}

TEST_F(Dauerbuchungsfenster, BelegBehaeltSeinKommaDerBetragNimmtEsAlsPunkt) {
    buchen::Form67 f;
    eintragen(f, QStringLiteral("Miete"), QStringLiteral("31.01.2024"), QString());
    // eintragen has already put "D1" here, and typing would add to it. The amount was passed empty
    // for the same reason.
    f.findChild<QLineEdit*>(QStringLiteral("Text3"))->clear();
    zeichen_tippen(f.findChild<QLineEdit*>(QStringLiteral("Text3")), QStringLiteral("RE 7,2"));
    zeichen_tippen(f.findChild<QLineEdit*>(QStringLiteral("Text7")), QStringLiteral("800,5"));
    EXPECT_EQ(feld(f, 3), QStringLiteral("RE 7,2"));
    EXPECT_EQ(feld(f, 7), QStringLiteral("800.5"));
    klicken(f, "befehl2");
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    EXPECT_EQ(Dauerbuchungsliste[1].Beleg, QStringLiteral("RE 7,2").leftJustified(9));
    EXPECT_EQ(Dauerbuchungsliste[1].Betrag, 800.5);
}

TEST_F(Dauerbuchungsfenster, DasIntervallBleibtUeberDasSchliessenUndEinLeeresPflichtfeldLoeschtNichts) {
    {
        buchen::Form67 f;
        f.findChild<QRadioButton*>(QStringLiteral("SSOption1(1)"))->click();
        // The answer must be ready before close(), which asks its question while it runs.
        meldungen_.antworten({ANTWORT_NEIN});
        f.close();
    }
    buchen::Form67 f;
    // The new window shows no interval as chosen, yet the entry added below gets 1: the last click
    // outlives the window even though its button is not checked.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(f.findChild<QRadioButton*>(QStringLiteral("SSOption1(%1)").arg(i))->isChecked());
    eintragen(f, QStringLiteral("Beitrag"), QStringLiteral("05.01.1998"), QStringLiteral("12.34"));
    klicken(f, "befehl2");
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    EXPECT_EQ(Dauerbuchungsliste[1].Intervallart, 1);  // the interval last clicked

    // Shown and changed untouched: the amount keeps its cents; a second appointment.
    f.eintrag_waehlen(0);
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("befehl3"))->isHidden());
    // The name comes back with its padding, because the stored 40 characters are shown as they
    // are.
    EXPECT_EQ(feld(f, 1), QStringLiteral("Beitrag").leftJustified(40));
    EXPECT_EQ(feld(f, 2), QStringLiteral("05.01.1998"));
    EXPECT_EQ(feld(f, 7), QStringLiteral("12.34"));
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("SSOption1(1)"))->isChecked());
    klicken(f, "befehl3");
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    EXPECT_EQ(Dauerbuchungsliste[1].Betrag, 12.34);
    EXPECT_EQ(Dauerbuchungsliste[1].Intervallart, 1);
    EXPECT_EQ(Terminliste.Anzahl, 2);
    // gewaehlt() is 0 when no entry is chosen and otherwise counts from 1. After a successful
    // change the choice is gone, so the entry must be picked again before the next step.
    EXPECT_EQ(f.gewaehlt(), 0);

    // A change with the amount emptied is refused: the entry stays, nothing else changes.
    f.eintrag_waehlen(0);
    setzen(f, 7, QString());
    meldungen_.leeren();
    klicken(f, "befehl3");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Dauerbuchung"));
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    EXPECT_EQ(Dauerbuchungsliste[1].Betrag, 12.34);
    // The refused change keeps the choice, which the delete button below relies on.
    EXPECT_EQ(f.gewaehlt(), 1);
    EXPECT_EQ(Terminliste.Anzahl, 2);

    // Deleting asks; No keeps the entry, Yes removes it and leaves its appointments.
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, "befehl4");
    EXPECT_EQ(Dauerbuchungen_Anzahl, 1);
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, "befehl4");
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie diese Dauerbuchung wirklich löschen ?"));
    EXPECT_EQ(Dauerbuchungen_Anzahl, 0);
    // The freed place is blanked as well, not merely left out of the count.
    EXPECT_TRUE(trimmen(Dauerbuchungsliste[1].Name).isEmpty());
    EXPECT_EQ(Terminliste.Anzahl, 2);
}

TEST_F(Dauerbuchungsfenster, HundertEintraegeSindDasMaximum) {
    for (int i = 1; i <= DAUERBUCHUNGEN_MAX; ++i) {
        // Three digits with leading zeros keep the names in sorted order, from E001 on.
        Dauerbuchungsliste[size_t(i)].Name = text_fest(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')), 40);
        Dauerbuchungsliste[size_t(i)].Betrag = i;
    }
    Dauerbuchungen_Anzahl = DAUERBUCHUNGEN_MAX;
    // A full copy taken before the window exists. The new entry "A" would sort ahead of E001, so
    // even a partial insertion would shift names and show up in the comparison below.
    const auto vorher = Dauerbuchungsliste;
    buchen::Form67 f;
    eintragen(f, QStringLiteral("A"), QStringLiteral("01.01.2024"));
    klicken(f, "befehl2");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen().first().stil, MB_AUSRUF);
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Dauerbuchungen"));
    EXPECT_EQ(Dauerbuchungen_Anzahl, DAUERBUCHUNGEN_MAX);
    for (int i = 1; i <= DAUERBUCHUNGEN_MAX; ++i) EXPECT_EQ(Dauerbuchungsliste[size_t(i)].Name, vorher[size_t(i)].Name);
    // The refusal has to come before the appointment is entered, or one would be left without its
    // standing booking.
    EXPECT_TRUE(Terminliste.Anzahl == 0);
}

TEST_F(Dauerbuchungsfenster, SpeichernBeimSchliessenOderSofortUndDieLage) {
    const QString datei = programmordner() + QStringLiteral("DAUERBUC.DBU");
    {
        buchen::Form67 f;
        eintragen(f, QStringLiteral("Miete"), QStringLiteral("01.03.2024"));
        klicken(f, "befehl2");
        // Adding alone writes nothing while Auto_Save is 0.
        EXPECT_FALSE(QFile::exists(datei));
        // Moved to a known place, since closing also stores the window's position.
        f.move(150, 300);
        meldungen_.antworten({ANTWORT_JA});
        f.close();
        EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die Dauerbuchungen abspeichern ?"));
    }
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(
        ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Dauerbuchen_Left"), {}, QStringLiteral("ZELVO_K.INI")),
        QStringLiteral("2250"));
    EXPECT_EQ(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Dauerbuchen_WindowState"), {},
                        QStringLiteral("ZELVO_K.INI")),
              QStringLiteral("0"));
    // Memory is emptied first, so what is found after loading can only come from the file.
    Dauerbuchungsliste.fill({});
    Dauerbuchungen_Anzahl = 0;
    dauerbuchungen_laden(programmordner(), QStringLiteral("DAUERBUC"), 0);
    ASSERT_EQ(Dauerbuchungen_Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Dauerbuchungsliste[1].Name), QStringLiteral("Miete"));

    // With Auto_Save each change is stored at once and closing asks nothing.
    Auto_Save = -1;
    meldungen_.leeren();
    buchen::Form67 f;
    // The second window opens where the first was closed, so the stored twips are turned back into
    // the same pixels.
    EXPECT_EQ(f.x(), 150);
    EXPECT_EQ(f.y(), 300);
    f.eintrag_waehlen(0);
    klicken(f, "befehl4");
    EXPECT_TRUE(f.unveraendert());
    f.close();
    EXPECT_EQ(meldungen_.meldungen().size(), 1);  // only the delete question
    // Loading again shows that the deletion reached the file and not just the list in memory.
    dauerbuchungen_laden(programmordner(), QStringLiteral("DAUERBUC"), 0);
    EXPECT_EQ(Dauerbuchungen_Anzahl, 0);
}

TEST_F(Dauerbuchungsfenster, EnterFuehrtImRingWeiterUndDieDatenFolgenEinander) {
    buchen::Form67 f;
    f.show();
    // Qt reports a focus widget only for the active window, so the checks below need the window
    // shown and activated.
    QApplication::setActiveWindow(&f);
    auto* faellig = f.findChild<QLineEdit*>(QStringLiteral("Text2"));
    faellig->setFocus();
    faellig->setText(QStringLiteral("05.01.1998"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(faellig, &enter);
    EXPECT_EQ(feld(f, 2), QStringLiteral("05.01.1998"));
    // Field 4 was empty; Enter in the due date carries the date over to it and moves on to field
    // 3.
    EXPECT_EQ(feld(f, 4), QStringLiteral("05.01.1998"));
    EXPECT_EQ(QApplication::focusWidget(), f.findChild<QLineEdit*>(QStringLiteral("Text3")));
    QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    auto* name = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    // The event goes straight to field 1, whether or not it has the focus. Up from the first field
    // leads to the last one, Text10, which closes the ring.
    QApplication::sendEvent(name, &hoch);
    EXPECT_EQ(QApplication::focusWidget(), f.findChild<QLineEdit*>(QStringLiteral("Text10")));
    // A date field that is no date becomes today's date after the message.
    faellig->setText(QStringLiteral("31.02.2024"));
    // The date is checked when the field loses the focus, so it must first have it; moving to the
    // name field then triggers the check.
    faellig->setFocus();
    name->setFocus();
    EXPECT_EQ(feld(f, 2), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"));
    meldungen_.antworten({ANTWORT_NEIN});
}

// The standing booking's amount typed and pasted with every text of the table: "Hinzufüg."
// keeps the number the box read, or nothing with the words beside the box.
TEST_F(Dauerbuchungsfenster, BetragLiestGetipptWieEingefuegt) {
    buchen::Form67 f;
    f.show();
    // Each case gets its own name, D001, D002 and so on. Entries from earlier cases stay in the
    // sorted list, so a position would not tell which one belongs to the current case.
    int nr = 0;
    QString name;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        name = QStringLiteral("D%1").arg(++nr, 3, 10, QLatin1Char('0'));
        // Everything except the amount is filled in, so only the amount can decide whether the
        // entry is accepted.
        eintragen(f, name, QStringLiteral("31.01.2024"), QString());
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, "befehl2"); };
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        for (int i = 1; i <= Dauerbuchungen_Anzahl; ++i)
            if (rechts_trimmen(Dauerbuchungsliste[size_t(i)].Name) == name) return Dauerbuchungsliste[size_t(i)].Betrag;
        // No entry under this name means the button refused the amount, which differs from a
        // stored 0.
        return std::nullopt;
    };
    // Read back from the file as the window stores it, as at the next start.
    zahlboxbefehl_neu_lesen(b, [] {
        bool ok = false;
        // Saving and loading use the same folder and name, so the list is replaced by what the
        // file kept and an amount altered on the way would be noticed.
        EXPECT_TRUE(dauerbuchungen_speichern(ok).isEmpty());
        EXPECT_TRUE(ok);
        dauerbuchungen_laden(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen, 0);
    });
    zahlboxen_durchgehen(&f, {centbox(QStringLiteral("Text7"))}, b);
}

// The words of an amount "Hinzufügen" refuses stand beside its box, whole and over nothing else,
// at every size and font of the window: at a large font the room below the amount's row is
// as tall as the words, and the window grows by all of it.
TEST_F(Dauerbuchungsfenster, DieWorteDesBetragsStehenNebenSeinerBox) {
    buchen::Form67 f;
    // The helper goes through the window's sizes and fonts; the lambda only supplies the click
    // that makes the window judge the amount and show its words.
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { klicken(f, "befehl2"); });
}
