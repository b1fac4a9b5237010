// The reminder scan of the timer, driven by the test's clock, and the pop-up's outcome.
#include "nebendateitest.h"
#include "termintest.h"

#include "books/buecherports.h"
#include "books/buecherdateien.h"
#include "books/dauerbuchungen.h"
#include "books/nebendateien.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "books/termindatei.h"
#include "platform/laufzeit.h"

#include <QFile>

// Drives termine_pruefen with a clock the test sets and checks what one scan shows, enters,
// removes, stores and logs. The fixture puts one standing booking on file and swaps the booking
// window, the host's window call and the main-window signal for recorders, while the pop-up
// recorder comes from TerminTest. A test enters appointments, may queue answers in antworten_, and
// then calls tick, which handles at most one due entry, so several due entries need several ticks.
// The list in memory and the appointment file are then compared with what the recorders saw. The
// hooks and lists are global, so TearDown has to put them back before the fixture goes.
class Terminpruefung : public TerminTest {
protected:
    // The base SetUp has to come first: it empties the appointment list, sets the file names and
    // paths and installs the recording pop-up that the tests read through gezeigt_.
    void SetUp() override {
        TerminTest::SetUp();
        zugriffsrechte_vorbelegen();
        // A time of day is held as a fraction of a day, so 7.0 / 24.0 is 07:00.
        Standard_Uhrzeit = 7.0 / 24.0;
        Dauerbuchen_Pfad = programmordner();
        Dauerbuchungsliste.fill(DauerbuchungSatz{});
        Dauerbuchungen_Anzahl = 1;
        // Entries count from 1, as in Terminliste; slot 0 stays blank and Dauerbuchungen_Anzahl =
        // 1 means that slot 1 is the last one in use.
        DauerbuchungSatz& d = Dauerbuchungsliste[1];
        d.Name = QStringLiteral("Miete");
        d.Faelligkeit = double(tagnummer(QDate(1999, 3, 1)));
        d.Intervallart = 3;
        dauerbuchungen_ablegen();
        // The window records the proposal's Text2 and posts nothing, so the run goes on as if the
        // user had left the entry unposted.
        Buecherports.dauerbuchungsfenster = [this](const Dauerbuchungsvorschlag& v) { angeboten_ << v.Text2; };
        // A fresh host module goes in before its window call is replaced; in the other order the
        // recorder would be overwritten.
        hostmodul_einrichten(Hostmodul{});
        hostmodul().fenster_zeigen = [this](const QString& n) { fenster_ << n; };
        // empfaenger_ is the context object of the connection, so Qt drops the connection when the
        // fixture is destroyed. As the last member it is destroyed first, before the counter the
        // lambda increments.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger_,
                         [this] { ++aktualisiert_; });
        // Zero means that no year is open; the tests use both 1 and -1 for an open one.
        JahrOffen = 1;
    }
    // The standing bookings in memory are their file: written, and read back as the program reads it.
    static void dauerbuchungen_ablegen() {
        // A failed ASSERT leaves this helper, not the test that called it: the reload below is
        // skipped and the caller runs on with the failure recorded.
        ASSERT_TRUE(liste_ersetzen(dauerbuchungen_art(),
                                   Dauerbuchungseintraege{Dauerbuchungsliste, Dauerbuchungen_Anzahl},
                                   dauerbuchungen_pfad() + QStringLiteral(".DBU")));
        dauerbuchungen_laden(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen, 0);
    }
    // The recorders hold this pointer in global hooks, so they are replaced while the fixture
    // still exists. The base TearDown comes last, mirroring SetUp.
    void TearDown() override {
        Dauerbuchungsliste.fill(DauerbuchungSatz{});
        Dauerbuchungen_Anzahl = 0;
        hostmodul().fenster_zeigen = [](const QString&) {};
        Buecherports.dauerbuchungsfenster = nullptr;
        hostmodul_einrichten(Hostmodul{});
        JahrOffen = 0;
        TerminTest::TearDown();
    }
    // One tick at the moment given; the clock stays there.
    void tick(const QDateTime& zeit) {
        // jetzt_ is set before the scan because the hooks of some tests call
        // termine_pruefen(jetzt_) from inside an open window and must see the same moment.
        jetzt_ = zeit;
        termine_pruefen(jetzt_);
    }
    // Builds moments in March 1999 only; tests that need another month or year construct the
    // QDateTime themselves.
    static QDateTime um(int tag, int stunde, int minute, int sekunde = 0) {
        return QDateTime(QDate(1999, 3, tag), QTime(stunde, minute, sekunde));
    }
    bool datei_da() const { return QFile::exists(terminpfad()); }
    // Gives one string per pop-up in the order shown, such as "Der Termin ist vorbei ...|Meier".
    // The text is trimmed so that padding does not matter in the comparison.
    QStringList ueberschriften() const {
        QStringList r;
        for (const Terminmeldung& m : gezeigt_) r << m.Ueberschrift + QLatin1Char('|') + m.Textzeile1.trimmed();
        return r;
    }

    QStringList fenster_, angeboten_;
    // Counts hauptfenster_geaendert signals; the tests expect one for each entry handled and none
    // for an idle tick.
    int aktualisiert_ = 0;
    QObject empfaenger_;
};

TEST_F(Terminpruefung, OhneFaelligeTermineWirdNichtsGeschrieben) {
    tick(um(15, 10, 0));
    // A scan over an empty list must not create the appointment file.
    EXPECT_FALSE(datei_da());
    eintragen("15.03.1999", "10:00", QStringLiteral("Zahnarzt"));
    const QByteArray eingetragen = datei_lesen(terminpfad());  // entered, the file holds it
    for (int s : {0, 6, 59}) tick(um(15, 9, 59, s));
    tick(um(15, 10, 0, 0));  // due at 10:00 and past only after it
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_EQ(datei_lesen(terminpfad()), eingetragen);
    EXPECT_EQ(aktualisiert_, 0);
    tick(um(15, 10, 0, 1));
    ASSERT_EQ(gezeigt_.size(), 1);
    const Terminmeldung& m = gezeigt_[0];
    EXPECT_EQ(m.Ueberschrift, QStringLiteral("Der Termin ist vorbei ..."));
    EXPECT_EQ(m.Datum, QStringLiteral("15.03.1999"));
    EXPECT_EQ(m.Uhrzeit, QStringLiteral("10:00"));
    EXPECT_TRUE(m.vorbei);
    EXPECT_EQ(Terminliste.Anzahl, 0);
    EXPECT_EQ(aktualisiert_, 1);
    // The file must equal what the list in memory would write now, which shows that the removal
    // reached the disk too.
    EXPECT_EQ(datei_lesen(terminpfad()), textzeilen_verbinden(termine_art().zeilen(Terminliste)));
}

// All five entries are past at noon on 15 March, so the ticks work through them in date order, one
// each. The moment stays the same, so progress comes from the number of ticks and not from the
// time.
TEST_F(Terminpruefung, JedeArtEinmalBehandeltEinTerminJeTick) {
    // Nonzero turns on the log TERMINE.TXT that is read at the end; with the base fixture's 0, the
    // next test finds no such file.
    Alte_Termine = -1;
    eintragen("01.03.1999", "07:00", QStringLiteral("Miete"), TERMIN_DAUERBUCHUNG);
    eintragen("02.03.1999", "07:00", QStringLiteral("Sicherung"), TERMIN_DATENSICHERUNG);
    eintragen("03.03.1999", "07:00", QStringLiteral("Meier"), TERMIN_OP_DEBITOREN);
    eintragen("04.03.1999", "07:00", QStringLiteral("Bauer"), TERMIN_OP_KREDITOREN);
    eintragen("05.03.1999", "07:00", QStringLiteral("Frisör"), TERMIN_NORMAL);
    const QDateTime zeit = um(15, 12, 0);
    tick(zeit);  // the standing bookings ran once; their next date is entered
    EXPECT_EQ(angeboten_, QStringList{QStringLiteral("01.03")});
    // The handled entry is gone and its successor stands last, so its date lies after 5 March. It
    // also lies after the 15th, since the later ticks leave it alone.
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Sicherung"), QStringLiteral("Meier"), QStringLiteral("Bauer"),
                                    QStringLiteral("Frisör"), QStringLiteral("DAUERBUCHUNG")}));
    tick(zeit);                                   // the backup notice and window, once
    // Message 0 comes from the booking run of the first tick, message 1 from the backup. ASSERT
    // stops the test here if the count is wrong, as index 1 is read next.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);  // the run asked about the entry it did not post
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Datensicherung"));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Achtung !\rDie Datensicherung kann")));
    EXPECT_EQ(fenster_, QStringList{QStringLiteral("Form46a")});
    // No answers are queued, so each pop-up returns a default Terminantwort and no new reminder is
    // entered.
    for (int i = 0; i < 3; ++i) tick(zeit);
    EXPECT_EQ(ueberschriften(), (QStringList{QStringLiteral("Der Termin ist vorbei ...|Meier"),
                                             QStringLiteral("Der Termin ist vorbei ...|Bauer"),
                                             QStringLiteral("Der Termin ist vorbei ...|Frisör")}));
    EXPECT_EQ(texte(), QStringList{QStringLiteral("DAUERBUCHUNG")});
    EXPECT_EQ(aktualisiert_, 5);
    // Nothing comes twice.
    tick(zeit.addSecs(6));
    EXPECT_EQ(gezeigt_.size(), 3);
    EXPECT_EQ(fenster_.size(), 1);
    EXPECT_EQ(angeboten_.size(), 1);
    // Logged: the plain appointment and the two reminders, not the backup or the standing booking.
    QStringList log;
    // The text is cut from offset 17 of each log line, at most 40 bytes, and decoded as Latin-1 so
    // that the umlaut in "Frisör" compares equal. Empty pieces, such as the one after a final
    // newline, are skipped.
    for (const QByteArray& z : datei_lesen(programmordner() + QStringLiteral("TERMINE.TXT")).split('\n'))
        if (!z.isEmpty()) log << QString::fromLatin1(z.mid(17, 40)).trimmed();
    EXPECT_EQ(log, (QStringList{QStringLiteral("Meier"), QStringLiteral("Bauer"), QStringLiteral("Frisör")}));
}

TEST_F(Terminpruefung, OhneAlteTermineKeinProtokoll) {
    eintragen("05.03.1999", "07:00", QStringLiteral("Frisör"));
    tick(um(15, 12, 0));
    EXPECT_EQ(gezeigt_.size(), 1);
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("TERMINE.TXT")));
}

// With no year open, the booking and the backup are due first but have to wait. The scan must pass
// over them within the same tick, or the ordinary appointment behind them would never get its
// turn.
TEST_F(Terminpruefung, WasNichtBehandeltWerdenKannHaeltDieNaechstenNichtAuf) {
    JahrOffen = 0;
    eintragen("01.03.1999", "07:00", QStringLiteral("Miete"), TERMIN_DAUERBUCHUNG);
    eintragen("02.03.1999", "07:00", QStringLiteral("Sicherung"), TERMIN_DATENSICHERUNG);
    eintragen("03.03.1999", "07:00", QStringLiteral("Frisör"));
    eintragen("20.03.1999", "07:00", QStringLiteral("bald"), TERMIN_NORMAL, {0, 0, -1, 0});
    tick(um(15, 12, 0));
    EXPECT_EQ(ueberschriften(), QStringList{QStringLiteral("Der Termin ist vorbei ...|Frisör")});
    // By noon on the 17th the warning of the appointment on the 20th has been reached, so it is
    // announced although its date is still ahead.
    tick(um(17, 12, 0));
    EXPECT_EQ(gezeigt_.size(), 2);
    EXPECT_EQ(gezeigt_[1].Ueberschrift, QStringLiteral("Der Termin wird angekündigt ..."));
    EXPECT_FALSE(gezeigt_[1].vorbei);
    // What waits for an open year is neither shown nor written again and again.
    const QByteArray vorher = datei_lesen(terminpfad());
    for (int i = 0; i < 3; ++i) tick(um(17, 12, 0, i * 6));
    EXPECT_EQ(gezeigt_.size(), 2);
    EXPECT_EQ(datei_lesen(terminpfad()), vorher);
    EXPECT_TRUE(angeboten_.isEmpty());
    EXPECT_TRUE(fenster_.isEmpty());
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Miete"), QStringLiteral("Sicherung"), QStringLiteral("bald")}));
    // Once a year is open they are handled.
    JahrOffen = -1;
    // Two ticks at the same moment are needed, one for the standing booking and one for the
    // backup.
    tick(um(17, 12, 1));
    tick(um(17, 12, 1));
    EXPECT_EQ(angeboten_.size(), 1);
    EXPECT_EQ(fenster_, QStringList{QStringLiteral("Form46a")});
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("bald"), QStringLiteral("DAUERBUCHUNG")}));
}

TEST_F(Terminpruefung, VorwarnungenJeEinmal) {
    // Two days ahead with "3 Tage" and "1 Woche" on, then "1 Tag" and "10 Minuten" too.
    eintragen("17.03.1999", "10:00", QStringLiteral("Messe"), TERMIN_NORMAL, {-1, 1, -1, -1});
    tick(um(15, 10, 0));
    tick(um(15, 10, 0, 6));
    tick(um(15, 10, 0, 12));
    ASSERT_EQ(gezeigt_.size(), 2);
    // Each announcement clears just its own flag; the two still pending keep their values,
    // including the different signs. The third tick found nothing left to announce.
    EXPECT_EQ(Terminliste.Termin[1].Vorwarnung, (std::array<int16_t, 4>{-1, 1, 0, 0}));
    tick(um(16, 10, 0, 1));  // one day before
    tick(um(16, 10, 0, 7));
    EXPECT_EQ(gezeigt_.size(), 3);
    tick(um(17, 9, 49, 59));  // 10.008 minutes before: not quite yet
    EXPECT_EQ(gezeigt_.size(), 3);
    // A warning fires exactly on its threshold, whereas an appointment counts as past only after
    // its own minute mark, here one second later.
    tick(um(17, 9, 50, 0));
    ASSERT_EQ(gezeigt_.size(), 4);
    for (const Terminmeldung& m : gezeigt_)
        EXPECT_EQ(m.Ueberschrift, QStringLiteral("Der Termin wird angekündigt ..."));
    EXPECT_EQ(Terminliste.Termin[1].Vorwarnung, (std::array<int16_t, 4>{}));
    EXPECT_EQ(Terminliste.Anzahl, 1);  // announced, not removed
    termine_laden(0);
    EXPECT_EQ(Terminliste.Termin[1].Vorwarnung, (std::array<int16_t, 4>{}));  // stored so
    tick(um(17, 10, 0, 1));
    EXPECT_EQ(gezeigt_.size(), 5);
    EXPECT_EQ(Terminliste.Anzahl, 0);
}

// Checks what the list holds after the pop-up is answered with a new reminder. A past entry is
// replaced by the reminder; an announced one stays, with its warning cleared, beside the reminder.
TEST_F(Terminpruefung, WiederBenachrichtigen) {
    struct Fall {
        const char* name;
        QDateTime jetzt;
        bool angekuendigt;  // announced by its warning rather than past
        int intervall;
        QStringList liste;  // date, time and warnings of what the list then holds
    };
    // Intervals in days keep the appointment's 08:00 and move the date on from now: 15 March plus
    // 7 days gives the 22nd. Ten minutes counts from the clock instead, so 23:55 becomes 00:05 the
    // next day. The last number is the kind: the reminder gets 0, while the announced original
    // keeps its 2.
    const Fall faelle[] = {
        {"past, 1 day", um(15, 10, 30), false, 1, {QStringLiteral("16.03.1999 08:00 0000 0")}},
        {"past, 10 minutes at 23:55", um(15, 23, 55), false, 0, {QStringLiteral("16.03.1999 00:05 0000 0")}},
        {"past, 1 week", um(15, 10, 30), false, 3, {QStringLiteral("22.03.1999 08:00 0000 0")}},
        {"announced, 3 days",
         um(14, 8, 30),
         true,
         2,
         {QStringLiteral("15.03.1999 08:00 0000 2"), QStringLiteral("17.03.1999 08:00 0000 0")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp runs once per test and not per row, so each row clears the list and its file
        // itself. The queued answer needs no clearing, as the row's one pop-up takes it off the
        // queue.
        Terminliste.leeren();
        QFile::remove(terminpfad());
        termin_eintragen(QStringLiteral("15.03.1999"), QStringLiteral("08:00"), QStringLiteral("Meier"),
                         QStringLiteral("Forderung:4711"), 0, int16_t(f.angekuendigt ? -1 : 0), 0, 0,
                         TERMIN_OP_DEBITOREN);
        antworten_.push_back({true, f.intervall});
        tick(f.jetzt);
        QStringList liste;
        for (int i = 1; i <= Terminliste.Anzahl; ++i) {
            const TerminSatz& t = Terminliste.Termin[size_t(i)];
            QString w;
            // One digit per warning flag, 1 for any nonzero value, so -1 and 1 look alike here.
            for (int16_t v : t.Vorwarnung) w += QString::number(v != 0);
            liste << termin_datum_text(t) + QLatin1Char(' ') + termin_zeit_text(t) + QLatin1Char(' ') + w +
                         QLatin1Char(' ') + QString::number(t.Art);
            EXPECT_EQ(t.Textzeile1.trimmed(), QStringLiteral("Meier"));
            EXPECT_EQ(t.Textzeile2.trimmed(), QStringLiteral("Forderung:4711"));
        }
        EXPECT_EQ(liste, f.liste);
    }
}

TEST_F(Terminpruefung, SchliessenUeberDenRahmenGibtKeineNeueErinnerung) {
    eintragen("15.03.1999", "08:00", QStringLiteral("erster"));
    eintragen("15.03.1999", "09:00", QStringLiteral("zweiter"));
    antworten_.push_back({true, 1});  // OK with "remind again in 1 day"
    tick(um(15, 10, 30));
    // The first entry comes back for 16 March 08:00 and therefore sorts behind the second one,
    // which is still on 15 March 09:00.
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("zweiter"), QStringLiteral("erster")}));
    // The second pop-up is closed by its frame: it chose nothing, whatever the first did.
    tick(um(15, 10, 30, 6));
    EXPECT_EQ(texte(), QStringList{QStringLiteral("erster")});
}

TEST_F(Terminpruefung, EinTickWaehrendDasFensterOffenIstTutNichts) {
    eintragen("15.03.1999", "08:00", QStringLiteral("erster"));
    eintragen("15.03.1999", "09:00", QStringLiteral("zweiter"), TERMIN_NORMAL);
    int innen = 0;
    // This hook runs inside the pop-up, after it is recorded and before its answer returns. The
    // nested scan must return at once, otherwise it would open a second pop-up and call this hook
    // again.
    meldung_waehrenddessen_ = [&] {
        // The timer fires while the modal pop-up is open.
        ++innen;
        EXPECT_TRUE(terminpruefung_aktiv());
        termine_pruefen(jetzt_);
        // The entry being shown is still in the list while its pop-up is open; it is removed after
        // the answer.
        EXPECT_EQ(Terminliste.Anzahl, 2);
    };
    antworten_.push_back({true, 0});
    tick(um(15, 10, 30));
    EXPECT_EQ(innen, 1);
    EXPECT_EQ(gezeigt_.size(), 1);
    EXPECT_FALSE(terminpruefung_aktiv());
    // Interval 0 put the first entry at 10:40, ten minutes after the tick, so it now follows the
    // one at 09:00.
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("zweiter"), QStringLiteral("erster")}));
}

TEST_F(Terminpruefung, DasBuchungsfensterDesLaufsBietetNichtsZweimalAn) {
    Dauerbuchungsliste[1].Faelligkeit = double(tagnummer(QDate(1999, 2, 1)));
    Dauerbuchungsliste[1].Intervallart = 1;  // five weeks overdue: still due after its step
    // The changed booking is written and reloaded so that file and memory agree before the run
    // starts.
    dauerbuchungen_ablegen();
    eintragen("01.02.1999", "08:00", QStringLiteral("DAUERBUCHUNG"), TERMIN_DAUERBUCHUNG);
    int pruefungen = 0;
    // Replaces the fixture's recorder with one that also scans again. A count of 1 after the tick
    // shows that the nested scan did not open the window a second time.
    Buecherports.dauerbuchungsfenster = [&](const Dauerbuchungsvorschlag& v) {
        angeboten_ << v.Text2;
        ++pruefungen;
        termine_pruefen(jetzt_);  // the timer fires while the modal booking window is open
    };
    tick(um(10, 12, 0));
    EXPECT_EQ(pruefungen, 1);
    EXPECT_EQ(angeboten_, QStringList{QStringLiteral("01.02")});
    EXPECT_FALSE(dauerbuchungslauf_aktiv());
    // The handled date is gone; the date the run entered waits for the next tick.
    ASSERT_EQ(Terminliste.Anzahl, 1);
    // One weekly step leads from 1 to 8 February, which is still before the clock's 10 March, so
    // the new entry is due at once but is left for the following tick.
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("08.02.1999"));
    tick(um(10, 12, 0, 6));
    EXPECT_EQ(angeboten_, (QStringList{QStringLiteral("01.02"), QStringLiteral("08.02")}));
}

// Calls the calculation directly, without a list or pop-up; the date and time come back through
// the last two arguments.
TEST_F(Terminpruefung, ErinnerungsZeitpunkte) {
    QString d, z;
    erinnerung_berechnen(0, um(15, 10, 30), QStringLiteral("08:00"), d, z);
    EXPECT_EQ(d + QLatin1Char(' ') + z, QStringLiteral("15.03.1999 10:40"));
    erinnerung_berechnen(0, QDateTime(QDate(1999, 12, 31), QTime(23, 55)), QStringLiteral("08:00"), d, z);
    EXPECT_EQ(d + QLatin1Char(' ') + z, QStringLiteral("01.01.2000 00:05"));
    // Interval 2 adds three days across the month end, 30 March to 2 April, and takes the time
    // from the appointment, not the clock's 23:59.
    erinnerung_berechnen(2, um(30, 23, 59), QStringLiteral("07:15"), d, z);
    EXPECT_EQ(d + QLatin1Char(' ') + z, QStringLiteral("02.04.1999 07:15"));
    erinnerung_berechnen(7, um(30, 23, 59), QStringLiteral("07:15"), d, z);  // no such interval: one week
    EXPECT_EQ(d, QStringLiteral("06.04.1999"));
}
