// The appointment window Form5 and the reminder pop-up Form112, driven by their controls.
#include "termintest.h"
#include "knopfplaetze.h"
#include "listenwahl.h"

#include "books/termindatei.h"
#include "planning/windows/Form112.h"
#include "planning/windows/Form5.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTimer>

// Starts each test with three appointments in the order of their dates, so "Zahnarzt", "Steuer"
// and "Messe" have the positions 1 to 3. The grid has its headings in row 0, which makes the row
// number equal to the position in the list.
class Terminfenster : public TerminTest {
protected:
    void SetUp() override {
        TerminTest::SetUp();
        eintragen("15.03.1999", "10:00", QStringLiteral("Zahnarzt"));
        eintragen("16.03.1999", "08:30", QStringLiteral("Steuer"));
        eintragen("17.03.1999", "12:00", QStringLiteral("Messe"));
    }
    // Looks a control up by its object name and reports a missing one by that name. It returns a
    // value, so it can use EXPECT only; the ASSERT macros need a function without a result.
    template <typename T>
    static T* element(QWidget& f, const QString& name) {
        T* e = f.findChild<T*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e;
    }
    // Text1 is the date, Text2 the time, Text3 and Text4 are the two lines of text.
    static QLineEdit* feld(QWidget& f, int i) { return element<QLineEdit>(f, QStringLiteral("Text%1").arg(i)); }
    static void klicken(QWidget& f, const char* name) { element<QPushButton>(f, QLatin1String(name))->click(); }
    // A key pressed and released on the widget, as typing sends it.
    static void taste(QWidget* w, int k, const QString& text = {}) {
        QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &los);
    }
    static void tippen(QWidget* w, const QString& text) {
        // For digits the Unicode value is also the Qt key code: '9' is 0x39, the same as
        // Qt::Key_9. The character goes along as text because a line edit inserts the text and not
        // the key.
        for (QChar c : text)
            taste(w,
                  c == QLatin1Char(',')   ? Qt::Key_Comma
                  : c == QLatin1Char('.') ? Qt::Key_Period
                                          : c.unicode(),
                  QString(c));
    }
    // Qt has a focus widget only while one of its windows is active, so a test that asks for it
    // has to show and activate the window first.
    static bool fokus(QWidget* w) { return QApplication::focusWidget() == w; }
    // Cells without an item count as empty. The blanks are trimmed because the texts are kept
    // filled up to 40 characters.
    static QStringList zeile(QWidget& f, int z) {
        auto* g = element<QTableWidget>(f, QStringLiteral("gitter(0)"));
        QStringList r;
        for (int s = 0; s < g->columnCount(); ++s) r << (g->item(z, s) ? g->item(z, s)->text().trimmed() : QString());
        return r;
    }
    // Includes the row of headings: three appointments give 4.
    static int zeilen(QWidget& f) { return element<QTableWidget>(f, QStringLiteral("gitter(0)"))->rowCount(); }
    // setText sends no key events, so the corrections made while typing are left out and the
    // fields hold exactly what is given.
    static void ausfuellen(QWidget& f, const QString& datum, const QString& zeit, const QString& text) {
        feld(f, 1)->setText(datum);
        feld(f, 2)->setText(zeit);
        feld(f, 3)->setText(text);
        feld(f, 4)->setText(QStringLiteral("zweite Zeile"));
    }
};

TEST_F(Terminfenster, OeffnenZeigtDieListe) {
    planung::Form5 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Termine"));
    EXPECT_EQ(zeilen(f), 4);
    EXPECT_EQ(zeile(f, 0), (QStringList{QStringLiteral("Datum"), QStringLiteral("Tag"), QStringLiteral("Zeit"),
                                        QStringLiteral("Termin"), QString()}));
    EXPECT_EQ(zeile(f, 1), (QStringList{QStringLiteral("15.03.1999"), QStringLiteral("Montag"), QStringLiteral("10:00"),
                                        QStringLiteral("Zahnarzt"), QString()}));
    EXPECT_EQ(zeile(f, 2)[1], QStringLiteral("Dienstag"));
    // isHidden instead of isVisible: the window has not been shown, so isVisible would be false
    // for every button and say nothing about these two.
    EXPECT_TRUE(element<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    EXPECT_TRUE(element<QPushButton>(f, QStringLiteral("befehl2"))->isHidden());
    EXPECT_TRUE(element<QRadioButton>(f, QStringLiteral("SSOption1(0)"))->isChecked());
    EXPECT_EQ(element<QRadioButton>(f, QStringLiteral("SSOption1(4)"))->text(), QStringLiteral("Dauerbuchung"));
    EXPECT_EQ(element<QCheckBox>(f, QStringLiteral("kontroll4"))->text(), QStringLiteral("1 Woche"));
    EXPECT_EQ(feld(f, 1)->maxLength(), 10);
    EXPECT_EQ(feld(f, 2)->maxLength(), 5);
    EXPECT_TRUE(f.gespeichert());
    EXPECT_FALSE(element<QTableWidget>(f, QStringLiteral("gitter(0)"))->showGrid());
    // Set before the second window is built, which takes the setting over when it opens. It is a
    // global value and is put back to 0 at the end for the tests that follow.
    Gitter_Termine = -1;
    planung::Form5 mit_linien;
    EXPECT_TRUE(element<QTableWidget>(mit_linien, QStringLiteral("gitter(0)"))->showGrid());
    Gitter_Termine = 0;
}

// Choosing an appointment shows "Ändern" and "Löschen" in their own places; no other
// button moves.
TEST_F(Terminfenster, DieKnoepfeBleibenBeimWaehlenStehen) {
    planung::Form5 f;
    EXPECT_TRUE(
        knoepfe_bleiben_stehen(f, [&] { f.zeile_waehlen(2); }, {QStringLiteral("befehl2"), QStringLiteral("befehl4")}));
}

TEST_F(Terminfenster, HinzufuegenMitVorwarnungUndArt) {
    // The file as the fixture left it, compared again below to show that adding in the window does
    // not touch it while Auto_Save is off.
    const QByteArray vorher = datei_lesen(terminpfad());
    planung::Form5 f;
    ausfuellen(f, QStringLiteral("16.03.1999"), QStringLiteral("08:30"), QStringLiteral("Bank"));
    element<QCheckBox>(f, QStringLiteral("kontroll2"))->setChecked(true);
    element<QRadioButton>(f, QStringLiteral("SSOption1(1)"))->click();
    // F2 in a text field adds the appointment, just as the button befehl3 does further down.
    taste(feld(f, 3), Qt::Key_F2);
    ASSERT_EQ(Terminliste.Anzahl, 4);
    // "Bank" has the same date and time as "Steuer" at position 2, so it is placed behind it and
    // "Messe" moves on to 4.
    const TerminSatz& t = Terminliste.Termin[3];  // after "Steuer" of the same moment
    EXPECT_EQ(t.Textzeile1.trimmed(), QStringLiteral("Bank"));
    EXPECT_EQ(t.Textzeile2.trimmed(), QStringLiteral("zweite Zeile"));
    // The four check boxes stand for the flags in their order: kontroll2 sets the second, with -1
    // for chosen.
    EXPECT_EQ(t.Vorwarnung, (std::array<int16_t, 4>{0, -1, 0, 0}));
    EXPECT_EQ(t.Art, TERMIN_DATENSICHERUNG);
    EXPECT_EQ(zeilen(f), 5);
    EXPECT_EQ(zeile(f, 3)[3], QStringLiteral("Bank"));
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(feld(f, i)->text().isEmpty());
    // Check boxes and kind stay as they were.
    EXPECT_TRUE(element<QCheckBox>(f, QStringLiteral("kontroll2"))->isChecked());
    EXPECT_EQ(f.art(), 1);
    EXPECT_FALSE(f.gespeichert());
    EXPECT_EQ(datei_lesen(terminpfad()), vorher);  // Auto_Save off: held back until closing
    // Without a time nothing is added, the fields are emptied all the same.
    ausfuellen(f, QStringLiteral("16.03.1999"), QString(), QStringLiteral("ohne Zeit"));
    klicken(f, "befehl3");
    EXPECT_EQ(Terminliste.Anzahl, 4);
    EXPECT_TRUE(feld(f, 3)->text().isEmpty());
}

TEST_F(Terminfenster, AendernUndLoeschenNurMitGewaehlterZeile) {
    planung::Form5 f;
    // No row is chosen yet, so both keys have to leave the list alone although the fields could be
    // read.
    taste(feld(f, 1), Qt::Key_F3);
    taste(feld(f, 1), Qt::Key_F4);
    EXPECT_EQ(Terminliste.Anzahl, 3);
    f.zeile_waehlen(2);
    EXPECT_EQ(feld(f, 1)->text(), QStringLiteral("16.03.1999"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("08:30"));
    EXPECT_EQ(feld(f, 3)->text(), QStringLiteral("Steuer"));
    EXPECT_FALSE(element<QPushButton>(f, QStringLiteral("befehl2"))->isHidden());
    taste(feld(f, 1), Qt::Key_F4);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Zahnarzt"), QStringLiteral("Messe")}));
    EXPECT_EQ(zeilen(f), 3);
    EXPECT_EQ(zeile(f, 2)[3], QStringLiteral("Messe"));  // the former row 3
    // The selection stays at row 2, which now holds "Messe". Pressing F4 again therefore deletes
    // that one.
    EXPECT_EQ(f.ausgewaehlt(), 2);
    // The last row deleted: nothing chosen until another row is.
    taste(feld(f, 1), Qt::Key_F4);
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Zahnarzt")});
    // The row that was chosen no longer exists, and the selection does not fall back to row 1:
    // "Zahnarzt" survives both keys.
    taste(feld(f, 1), Qt::Key_F4);
    taste(feld(f, 1), Qt::Key_F3);
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Zahnarzt")});
}

TEST_F(Terminfenster, AendernPrueftDieFelderBevorEsLoescht) {
    planung::Form5 f;
    f.zeile_waehlen(1);
    feld(f, 2)->clear();
    klicken(f, "befehl4");
    // Changing means taking the old record out and putting the new one in. The time is checked
    // before that, or the empty field would have cost the old appointment.
    EXPECT_EQ(Terminliste.Anzahl, 3);
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung6"))->text(), QStringLiteral("Uhrzeit existiert nicht !"));
    // The new time is on the same day, still before "Steuer" on the 16th, so the changed
    // appointment keeps position 1.
    feld(f, 2)->setText(QStringLiteral("18:15"));
    feld(f, 3)->setText(QStringLiteral("Zahnarzt neu"));
    klicken(f, "befehl4");
    EXPECT_EQ(texte(),
              (QStringList{QStringLiteral("Zahnarzt neu"), QStringLiteral("Steuer"), QStringLiteral("Messe")}));
    EXPECT_EQ(termin_zeit_text(Terminliste.Termin[1]), QStringLiteral("18:15"));
}

TEST_F(Terminfenster, DieGewaehlteBleibtAuchWennDieListeSichAendert) {
    planung::Form5 f;
    f.zeile_waehlen(2);  // "Steuer"
    // The booking window enters a reminder before it while the window is open.
    eintragen("01.03.1999", "07:00", QStringLiteral("Forderung"), TERMIN_OP_DEBITOREN);
    klicken(f, "befehl2");
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Forderung"), QStringLiteral("Zahnarzt"), QStringLiteral("Messe")}));
    // Gone elsewhere meanwhile: nothing is deleted in its place.
    f.zeile_waehlen(3);  // "Messe"
    // Removes the chosen appointment behind the window's back. The button then finds no such
    // record and must not take a neighbour instead; the grid is brought up to date with its
    // headings and two rows.
    termin_loeschen(3);
    klicken(f, "befehl2");
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Forderung"), QStringLiteral("Zahnarzt")}));
    EXPECT_EQ(zeilen(f), 3);
}

// Twelve appointments K01 to K12, K05 chosen, then "Neu": "Ändern" and "Löschen" touch no
// stored appointment and say why.
TEST_F(Terminfenster, AendernUndLoeschenNachNeuWerdenAbgewiesen) {
    Terminliste.leeren();
    // The number is both the day in April and the text, so sorting by date gives K01 to K12 the
    // positions 1 to 12.
    for (int i = 1; i <= 12; ++i)
        eintragen(qPrintable(QStringLiteral("%1.04.1999").arg(i, 2, 10, QLatin1Char('0'))), "09:00",
                  QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')));
    // The members are filled by position. The function for the row adds 1 to the index in the list
    // of texts, so K05 at index 4 gives row 5, and a text that is not there gives -1 + 1 = 0.
    const Listenwahlfenster w{"Form5",
                              texte,
                              [](const QString& k) { return int(texte().indexOf(k)) + 1; },
                              "gitter(0)",
                              "Text3",
                              "befehl5",
                              "",
                              "befehl4",
                              "befehl2",
                              [](QWidget& f) {
                                  // A valid date and time, so that a refusal after "Neu" cannot
                                  // come from empty fields but only from the missing selection.
                                  zeichen_tippen(feld(f, 1), QStringLiteral("20.04.1999"));
                                  zeichen_tippen(feld(f, 2), QStringLiteral("09:00"));
                              }};
    // Gets a function that builds the window instead of a finished window, together with the
    // recorder of the messages, in which the reason for the refusal has to appear.
    listenwahl_alle_wege(
        w, [] { return std::make_unique<planung::Form5>(); }, meldungen_);
}

TEST_F(Terminfenster, AutoSaveSpeichertJedeAenderung) {
    Auto_Save = -1;
    planung::Form5 f;
    f.zeile_waehlen(1);
    klicken(f, "befehl2");
    EXPECT_TRUE(f.gespeichert());
    // Reads the list from the file again, which shows that the deletion was stored and not just
    // made in memory.
    termine_laden(0);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Messe")}));
    // A failed store is said and adds nothing; what was typed stays: a folder stands where
    // the file should be.
    QFile::remove(terminpfad());
    QDir().mkpath(terminpfad());
    ausfuellen(f, QStringLiteral("20.03.1999"), QStringLiteral("09:00"), QStringLiteral("neu"));
    meldungen_.leeren();
    klicken(f, "befehl3");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("wurde nicht gespeichert")))
        << meldungen_.meldungen()[0].text.toStdString();
    // The typed text is kept so that the entry can be tried again, and the list in memory does not
    // hold an appointment that the file lacks.
    EXPECT_EQ(feld(f, 3)->text(), QStringLiteral("neu"));
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Messe")}));
}

TEST_F(Terminfenster, SchliessenFragtEinmal) {
    {
        planung::Form5 f;
        f.zeile_waehlen(1);
        klicken(f, "befehl2");
        // The answer is laid ready before the click, since the question is asked and answered
        // while the click is still being handled.
        meldungen_.antworten({ANTWORT_NEIN});
        klicken(f, "befehl1");
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Termine"));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
        // The change is dropped: the list is the file as it stands.
        EXPECT_EQ(Terminliste.Anzahl, 3);
    }
    // The block above has ended and its window is gone, so no pointer to it may be left as the
    // open one.
    EXPECT_EQ(planung::Form5::offen(), nullptr);
    meldungen_.leeren();
    {
        planung::Form5 f;
        EXPECT_EQ(planung::Form5::offen(), &f);
        f.zeile_waehlen(1);
        taste(feld(f, 1), Qt::Key_F4);
        meldungen_.antworten({ANTWORT_JA});
        // Escape in a field closes the window the way befehl1 does, with the same single question.
        taste(feld(f, 2), Qt::Key_Escape);
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
        // Reading from the file shows that "Ja" wrote the change before the window went.
        termine_laden(0);
        EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Messe")}));
    }
    // Unchanged: closing asks nothing and keeps the place.
    meldungen_.leeren();
    planung::Form5 f;
    f.close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(datei_lesen(windowsordner() + QStringLiteral("ZELVO_K.INI")).contains("Termine_Top="));
}

TEST_F(Terminfenster, ZeitUndDatumBeimTippen) {
    planung::Form5 f;
    // The focus checks need an active window, and activation only takes effect once the waiting
    // events have been handled.
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    feld(f, 2)->setFocus();
    // The point typed in the time field becomes a colon, so a time can be entered from the number
    // pad.
    tippen(feld(f, 2), QStringLiteral("9.30"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("9:30"));
    taste(feld(f, 2), Qt::Key_Return);  // not yet "hh:mm": the focus stays
    EXPECT_TRUE(fokus(feld(f, 2)));
    feld(f, 2)->setText(QStringLiteral("09:30"));
    taste(feld(f, 2), Qt::Key_Return);
    EXPECT_TRUE(fokus(feld(f, 3)));
    EXPECT_TRUE(element<QLabel>(f, QStringLiteral("Bezeichnung6"))->text().isEmpty());
    feld(f, 1)->setFocus();
    // In the date field the comma becomes a point. The day and month keep their single digit until
    // the field is left.
    tippen(feld(f, 1), QStringLiteral("1,2,1999"));
    EXPECT_EQ(feld(f, 1)->text(), QStringLiteral("1.2.1999"));
    // Leaving the field with the arrow key fills the date up to two digits for day and month and
    // moves on to the time.
    taste(feld(f, 1), Qt::Key_Down);
    EXPECT_EQ(feld(f, 1)->text(), QStringLiteral("01.02.1999"));
    EXPECT_TRUE(fokus(feld(f, 2)));
    feld(f, 4)->setFocus();
    // Return in the last text field leads to the button that adds, so that an appointment can be
    // entered from the keyboard alone.
    taste(feld(f, 4), Qt::Key_Return);
    EXPECT_TRUE(fokus(element<QPushButton>(f, QStringLiteral("befehl3"))));
    f.close();
}

TEST_F(Terminfenster, DasPopupSchliesstDasFensterUndFragt) {
    planung::terminfenster_einrichten();
    // Made with new because closing deletes it through WA_DeleteOnClose; a window on the stack
    // would be destroyed a second time at the end of the test.
    auto* f = new planung::Form5;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->zeile_waehlen(3);
    klicken(*f, "befehl2");  // a change not stored
    // The pop-up answers itself: "remind again in 1 day", then OK.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* p = qobject_cast<QDialog*>(w);
            if (!p || p->objectName() != QLatin1String("Form112")) continue;
            // Entry 1 of the list is " 1 Tag". The choice counts only together with Option1(0),
            // since the other option is the one set at the start.
            p->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
            p->findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->setChecked(true);
            p->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
        }
    });
    meldungen_.antworten({ANTWORT_JA});
    // Half an hour after "Zahnarzt" and before "Steuer" on the next morning, so just one
    // appointment is past and just one pop-up appears.
    jetzt_ = QDateTime(QDate(1999, 3, 15), QTime(10, 30));
    termine_pruefen(jetzt_);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Termine abspeichern ?"));
    // Asks for the open window instead of using f, which may already be deleted after the closing.
    EXPECT_EQ(planung::Form5::offen(), nullptr);
    // The past "Zahnarzt" is gone and its new reminder in; the scan stored the list.
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Zahnarzt")}));
    QApplication::processEvents();
    termine_laden(0);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Zahnarzt")}));
    // One day after the 15th. On the 16th the reminder comes after "Steuer" at 08:30 and so has
    // position 2.
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[2]), QStringLiteral("16.03.1999"));
}

TEST_F(Terminfenster, EinMandantenwechselSpeichertInDieDateiDesAltenMandanten) {
    planung::terminfenster_einrichten();
    Auto_Save = 0;
    auto* f = new planung::Form5;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->zeile_waehlen(1);
    klicken(*f, "befehl2");  // "Zahnarzt" deleted, not stored
    // The next client's settings are loaded: its own folder, which holds no appointments.
    const QString alt = terminpfad();
    // The path already points to the next client when the list is loaded, while the window still
    // holds an unsaved change. It must store under the path that was valid for its own list, not
    // under the current one.
    Termin_Pfad = programmordner() + QStringLiteral("zweiter");
    QDir().mkpath(Termin_Pfad);
    meldungen_.antworten({ANTWORT_JA});
    // Loading closes the open window first and with it asks the question. Only then may the list
    // be replaced, or the change would be lost and the new client's list be stored instead.
    termine_laden(0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Termine abspeichern ?"));
    EXPECT_EQ(planung::Form5::offen(), nullptr);
    EXPECT_EQ(Terminliste.Anzahl, 0);
    // The new client had no appointments and must not get a file with those of the first one.
    EXPECT_FALSE(QFile::exists(Termin_Pfad + QStringLiteral("/TERMINE.TER")));
    // The first client's file holds its list with the change.
    Termin_Pfad = programmordner();
    // Loaded through the normal way with the old path set again: "Zahnarzt" is missing, so the
    // deletion reached the right file.
    termine_laden(0);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Steuer"), QStringLiteral("Messe")}));
    EXPECT_EQ(datei_lesen(alt).left(9), QByteArray("TERMINE-1"));
}

TEST_F(Terminfenster, PopupOhneOkWaehltNichts) {
    Terminmeldung m{QStringLiteral("15.03.1999"),
                    QStringLiteral("10:00"),
                    QStringLiteral("Zahnarzt"),
                    QString(),
                    QStringLiteral("Der Termin ist vorbei ..."),
                    true};
    {
        planung::Form112 p(m);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Agendix für Windows"));
        EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("Label8"))->text(), m.Ueberschrift);
        EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("Label6"))->text(), m.Datum);
        EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("Label2"))->text(), m.Textzeile1);
        // "Do not remind again" is set from the start, so a reminder has to be asked for.
        EXPECT_TRUE(p.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->isChecked());
        auto* c = p.findChild<QComboBox*>(QStringLiteral("Combo1"));
        EXPECT_EQ(c->currentText(), QStringLiteral("10 Minuten"));
        EXPECT_EQ(c->itemText(1), QStringLiteral(" 1 Tag"));
        // Both controls are set as for a new reminder, then the window is closed without OK. The
        // answer is taken over by the button only, so nothing is asked for.
        c->setCurrentIndex(3);
        p.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->setChecked(true);
        p.close();  // by the frame
        EXPECT_FALSE(p.antwort().wieder);
    }
    // A fresh pop-up with its settings untouched: OK confirms the option set at the start, and
    // again no new reminder follows.
    planung::Form112 p(m);
    p.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    EXPECT_FALSE(p.antwort().wieder);
}
