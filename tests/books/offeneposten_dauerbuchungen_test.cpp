// Open items in name order with their reminders, and the run of due standing bookings.
#include "jahrtest.h"
#include "nebendateitest.h"

#include "books/buecherports.h"
#include "books/dauerbuchungen.h"
#include "books/nebendateien.h"
#include "books/offeneposten.h"
#include "books/termindatei.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>

// Fixture for the open item tests. Items live in global lists that count from 1, with the last
// used slot in a counter beside each list, and each item is also written to a file. SetUp
// therefore has to reset memory, files and paths before a test may rely on slot 1 being the first
// item it inserted.
class OffenePosten : public JahrTest {
protected:
    // An item goes into its list's file at once: both files in the client's folder.
    void SetUp() override {
        JahrTest::SetUp();
        listen_leeren();
        Terminliste.leeren();
        dateinamen_vorbelegen();
        OP_Debitoren_Pfad = OP_Kreditoren_Pfad = Termin_Pfad = Mandantenkontext.Mandantenordner;
    }
    void TearDown() override {
        // The paths are globals and outlive the fixture, so they are emptied here and the next
        // test does not start with this one's client folder.
        OP_Debitoren_Pfad.clear();
        OP_Kreditoren_Pfad.clear();
        JahrTest::TearDown();
    }
    // Both lists empty, in memory and in their files.
    static void listen_leeren() {
        // Contents and counter belong together: the counter alone says how many slots are in use,
        // so clearing only one of the two would leave a list that contradicts itself.
        Debitorenliste.fill({});
        Debitoren_Letzter = 0;
        Kreditorenliste.fill({});
        Kreditoren_Letzter = 0;
        // QFile::remove merely returns false when there is no such file, so this also works before
        // the first item has been written.
        QFile::remove(debitoren_pfad() + QStringLiteral(".OPD"));
        QFile::remove(kreditoren_pfad() + QStringLiteral(".OPK"));
    }
    // Builds an input that is accepted as it stands; a test then changes just the field it is
    // about. The document number follows from the name, so two items of the same name share a
    // number unless the test sets its own.
    static OffenerPostenEingabe eingabe(const QString& name, double forderung = 100) {
        OffenerPostenEingabe e;
        e.Name1 = name;
        e.Beleg = QStringLiteral("R-") + name;
        e.Forderungsdatum = QStringLiteral("03.02.2024");
        e.Termin = QStringLiteral("03.03.2024");
        e.Gezahlt = 0;
        e.Forderung = forderung;
        return e;
    }
};

// The order goes by character code, not by alphabet: capitals come before small letters, so
// "adler" lands behind "Zeller" and not beside "Adler".
TEST_F(OffenePosten, EinfuegenNachNamenInZeichenfolge) {
    for (const char* name : {"Bauer", "Adler", "Bauer", "Zeller", "adler"}) {
        OffenerPostenEingabe e = eingabe(QString::fromLatin1(name));
        // Each its own invoice: the two Bauer items differ in their document numbers.
        e.Beleg = QStringLiteral("R-%1").arg(Debitoren_Letzter + 1);
        // The counter before the insert records the order of entry: the two Bauer items get
        // "Bauer0" and "Bauer2", because Adler was entered between them. That is what makes two
        // equal names distinguishable after sorting.
        e.Bemerkungen = QString::fromLatin1(name) + QString::number(Debitoren_Letzter);
        ASSERT_TRUE(debitor_einfuegen(e));
    }
    ASSERT_EQ(Debitoren_Letzter, 5);
    const QStringList erwartet{"Adler", "Bauer", "Bauer", "Zeller", "adler"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Debitorenliste[i].Name1, erwartet[i - 1]);
    // The first Bauer stays before the second.
    EXPECT_EQ(rechts_trimmen(Debitorenliste[2].Bemerkungen), QStringLiteral("Bauer0"));
    EXPECT_EQ(rechts_trimmen(Debitorenliste[3].Bemerkungen), QStringLiteral("Bauer2"));
    // Adler was entered second and so carries R-2, yet stands in slot 1. The number is stored at a
    // fixed width of 20, hence the padded comparison.
    EXPECT_EQ(Debitorenliste[1].Beleg, text_fest(QStringLiteral("R-2"), 20));
    // The input holds dates as dd.MM.yyyy text, the stored item holds them as day numbers in a
    // double.
    EXPECT_DOUBLE_EQ(Debitorenliste[1].Forderungsdatum, double(tagnummer(QDate(2024, 2, 3))));
    EXPECT_DOUBLE_EQ(Debitorenliste[1].Termin, double(tagnummer(QDate(2024, 3, 3))));
}

TEST_F(OffenePosten, BetraegeUndLeeresDatum) {
    OffenerPostenEingabe e = eingabe(QStringLiteral("Kunz"), 1234.5);
    e.Gezahlt = 34.5;
    // An empty claim date means today. The insert also writes that date back into the caller's
    // input, which is why e itself is checked afterwards and not only the stored item.
    e.Forderungsdatum.clear();
    e.Bemerkungen = QString(100, QLatin1Char('x'));
    ASSERT_TRUE(kreditor_einfuegen(e));
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(e.Forderungsdatum, heute);
    const OffenerPostenSatz& p = Kreditorenliste[1];
    EXPECT_DOUBLE_EQ(p.Forderung, 1234.5);
    EXPECT_DOUBLE_EQ(p.Gezahlt, 34.5);
    EXPECT_DOUBLE_EQ(p.Forderungsdatum, double(tagnummer(QDate::currentDate())));
    // A remark longer than its field is cut, not refused: 80 of the 100 characters remain.
    EXPECT_EQ(p.Bemerkungen.size(), 80);
}

TEST_F(OffenePosten, UngueltigeEingabeAbgelehnt) {
    // Adler is in the list first so that a wrongly accepted "Aaron" would show twice: the counter
    // would go to 2 and slot 1 would no longer hold Adler.
    OffenerPostenEingabe adler = eingabe(QStringLiteral("Adler"));
    ASSERT_TRUE(debitor_einfuegen(adler));
    // Each case spoils one field and keeps the others valid, so a failure points at one check:
    // 12.005 as the claim, 0.125 as the paid amount, 31 February as the due date.
    struct Fall {
        double forderung;
        double gezahlt;
        const char* termin;
    };
    // An amount of more than cents is refused, never rounded; so is a date that is none.
    for (const Fall& f : {Fall{12.005, 0, "01.03.2024"}, Fall{12, 0.125, "01.03.2024"}, Fall{12, 0, "31.02.2024"}}) {
        SCOPED_TRACE(testing::Message() << f.forderung << " " << f.gezahlt << " " << f.termin);
        meldungen_.leeren();
        OffenerPostenEingabe e = eingabe(QStringLiteral("Aaron"), f.forderung);
        e.Gezahlt = f.gezahlt;
        e.Termin = QString::fromLatin1(f.termin);
        EXPECT_FALSE(debitor_einfuegen(e));
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(Debitoren_Letzter, 1);
        EXPECT_EQ(Debitorenliste[1].Name1, QStringLiteral("Adler"));
    }
}

// An item with neither a name nor an amount is refused, on either list, with the reason;
// a name alone or an amount alone makes an item.
TEST_F(OffenePosten, OhneNamenUndBetragAbgelehnt) {
    struct Fall {
        const char* name1;
        const char* name2;
        double forderung;
        double gezahlt;
        bool aufgenommen;
    };
    // Names of blanks alone count as empty. The second name is enough by itself, and so is a paid
    // amount of 2 with a claim of 0.
    const Fall faelle[] = {
        {"", "", 0, 0, false},     {"   ", " ", 0, 0, false}, {"", "Hans", 0, 0, true},
        {"Meier", "", 0, 0, true}, {"", "", 12.5, 0, true},   {"", "", 0, 2, true},
    };
    for (const bool debitoren : {true, false}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << (debitoren ? "Debitor '" : "Kreditor '") << f.name1 << "' '" << f.name2
                                            << "' " << f.forderung << " " << f.gezahlt);
            // The expected counter of 0 or 1 holds only if the case starts with an empty list, so
            // the item accepted by the case before has to go, from memory and from the file.
            listen_leeren();
            meldungen_.leeren();
            OffenerPostenEingabe e = eingabe(QString::fromLatin1(f.name1), f.forderung);
            e.Name2 = QString::fromLatin1(f.name2);
            e.Gezahlt = f.gezahlt;
            EXPECT_EQ(debitoren ? debitor_einfuegen(e) : kreditor_einfuegen(e), f.aufgenommen);
            EXPECT_EQ(debitoren ? Debitoren_Letzter : Kreditoren_Letzter, f.aufgenommen ? 1 : 0);
            if (f.aufgenommen) {
                EXPECT_TRUE(meldungen_.meldungen().isEmpty());
                continue;
            }
            // Fatal on purpose, since the next lines read element 0, which does not exist if no
            // message was shown.
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_EQ(meldungen_.meldungen()[0].text,
                      QStringLiteral("Ein Posten ohne Namen und ohne Betrag wird nicht aufgenommen !"));
            EXPECT_EQ(meldungen_.meldungen()[0].titel,
                      debitoren ? QStringLiteral("Debitoren-Eingabe") : QStringLiteral("Kreditoren-Eingabe"));
        }
    }
}

TEST_F(OffenePosten, MaximumErreicht) {
    // Only the counter is raised, the slots stay empty: the limit is judged by the counter, and
    // 100 is the last value it may reach.
    Debitoren_Letzter = 100;
    OffenerPostenEingabe e = eingabe(QStringLiteral("A"));
    EXPECT_FALSE(debitor_einfuegen(e));
    EXPECT_EQ(Debitoren_Letzter, 100);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Debitoren-Eingabe"));
}

TEST_F(OffenePosten, Erinnerungstermine) {
    // A time of day is a fraction of a day: 9.5 / 24 is 09:30, the time both reminders receive
    // because the calls pass only a date.
    Standard_Uhrzeit = 9.5 / 24;
    forderung_termin_anlegen(QStringLiteral("Müller  "), QStringLiteral("GmbH"), QStringLiteral("4711"),
                             QStringLiteral("15.03.2024"));
    verbindlichkeit_termin_anlegen(QStringLiteral("Bauer"), QStringLiteral(""), QStringLiteral("E-1"),
                                   QStringLiteral("01.03.2024"));
    // Without a due date there is nothing to be reminded of, so the third call adds no entry and
    // the count stays at 2.
    forderung_termin_anlegen(QStringLiteral("Ohne"), QStringLiteral("Termin"), QStringLiteral("1"), QString());
    ASSERT_EQ(Terminliste.Anzahl, 2);
    // Sorted by date: the liability of 01.03. first.
    EXPECT_EQ(Terminliste.Termin[1].Textzeile1, text_fest(QStringLiteral("Bauer "), 40));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile2), QStringLiteral("Verbindlichkeit:E-1"));
    EXPECT_EQ(Terminliste.Termin[1].Art, 3);
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[2]), QStringLiteral("15.03.2024"));
    EXPECT_EQ(termin_zeit_text(Terminliste.Termin[2]), QStringLiteral("09:30"));
    // The blanks behind "Müller  " are dropped before the second name is joined with a single
    // blank.
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[2].Textzeile1), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[2].Textzeile2), QStringLiteral("Forderung:4711"));
    EXPECT_EQ(Terminliste.Termin[2].Art, 2);
}

// Fixture for the run of standing bookings. The window that would show a due booking is replaced
// by a hook that records each proposal in angeboten_, so a test can check what was offered and in
// which order without any dialog.
class Dauerbuchungen : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        dateinamen_vorbelegen();
        Dauerbuchen_Pfad = Termin_Pfad = programmordner();
        Dauerbuchungsliste.fill({});
        Dauerbuchungen_Anzahl = 0;
        Terminliste.leeren();
        Standard_Uhrzeit = 8.0 / 24;
        zugriffsrechte_vorbelegen();
        Buecherports.dauerbuchungsfenster = [this](const Dauerbuchungsvorschlag& v) {
            // While the window is open the run must have marked a modal dialog with -1; the first
            // test below checks that the mark is back at 0 afterwards.
            EXPECT_EQ(ModalerDialog, -1);
            angeboten_.append(v);
        };
    }
    void TearDown() override {
        // The hook captures this fixture and sits in a global, so it must be gone before the
        // fixture is destroyed.
        Buecherports.dauerbuchungsfenster = nullptr;
        JahrTest::TearDown();
    }
    void eintrag(int i, const QDate& faellig, int16_t art, double betrag = 800) {
        DauerbuchungSatz& s = Dauerbuchungsliste[i];
        s.Name = text_fest(QStringLiteral("Miete %1").arg(i), 40);
        s.Beleg = QStringLiteral("D%1").arg(i);
        s.Soll = QStringLiteral("4210");
        s.Haben = QStringLiteral("1200");
        s.Betrag = betrag;
        s.Text1 = QStringLiteral("Miete Büro %1").arg(i);
        s.Faelligkeit = double(tagnummer(faellig));
        s.Intervallart = art;
        // The counter follows the highest slot set, so entries may be set in any order. std::max
        // needs the explicit int because the counter is an int16_t and i is an int.
        Dauerbuchungen_Anzahl = int16_t(std::max<int>(Dauerbuchungen_Anzahl, i));
        // The list is its file: written, and read back as the program reads it.
        ASSERT_TRUE(liste_ersetzen(dauerbuchungen_art(),
                                   Dauerbuchungseintraege{Dauerbuchungsliste, Dauerbuchungen_Anzahl},
                                   dauerbuchungen_pfad() + QStringLiteral(".DBU")));
        dauerbuchungen_laden(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen, 0);
    }
    QList<Dauerbuchungsvorschlag> angeboten_;
};

TEST(Dauerbuchungsschritte, Intervalle) {
    struct Fall {
        QDate von;
        int16_t art;
        QDate nach;
    };
    // Steps are 0 a day, 1 a week, 2 two weeks, 3 a month, 4 a quarter, 5 half a year, 6 a year,
    // and 9 also gives a year. A day the target month lacks becomes its last day: 31.01.2024 goes
    // to 29.02. The former day is not remembered, so 29.02. goes on to 29.03. and not to the 31st.
    const Fall faelle[] = {
        {{2024, 1, 31}, 0, {2024, 2, 1}},   {{2024, 1, 5}, 1, {2024, 1, 12}},   {{2024, 12, 28}, 1, {2025, 1, 4}},
        {{2024, 1, 5}, 2, {2024, 1, 19}},   {{2024, 1, 31}, 3, {2024, 2, 29}},  {{2023, 1, 31}, 3, {2023, 2, 28}},
        {{2024, 2, 29}, 3, {2024, 3, 29}},  {{2024, 12, 15}, 3, {2025, 1, 15}}, {{2023, 11, 30}, 4, {2024, 2, 29}},
        {{2024, 11, 30}, 4, {2025, 2, 28}}, {{2024, 8, 31}, 5, {2025, 2, 28}},  {{2024, 2, 29}, 6, {2025, 2, 28}},
        {{2024, 3, 1}, 9, {2025, 3, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von.toString(Qt::ISODate).toStdString() + " art " + std::to_string(f.art));
        EXPECT_EQ(naechste_faelligkeit(f.von, f.art), f.nach);
    }
}

TEST_F(Dauerbuchungen, FaelligeWerdenNacheinanderAngeboten) {
    const QDate heute(2024, 3, 10);
    eintrag(1, heute, 3, 0);                    // due today: offered after midnight
    eintrag(2, heute.addDays(1), 3);            // tomorrow: not
    eintrag(3, QDate(2024, 1, 31), 1, 1234.5);  // overdue: one step
    // The moment of the run is passed in, so the outcome does not depend on the clock of the
    // machine.
    dauerbuchungen_ausfuehren(QDateTime(heute, QTime(0, 0, 1)));
    ASSERT_EQ(angeboten_.size(), 2);
    // The entry was set with plain "D1" and "4210"; the proposal carries them padded to 9 and 5
    // characters.
    EXPECT_EQ(angeboten_[0].Text1, QStringLiteral("D1       "));
    EXPECT_EQ(angeboten_[0].Text2, QStringLiteral("10.03"));
    EXPECT_EQ(angeboten_[0].Kombo3, QStringLiteral("4210 "));
    EXPECT_EQ(angeboten_[0].Kombo4, QStringLiteral("1200 "));
    EXPECT_EQ(angeboten_[0].Text5, QString());  // amount 0: empty field
    EXPECT_EQ(angeboten_[0].Text6, text_fest(QStringLiteral("Miete Büro 1"), 40));
    EXPECT_EQ(angeboten_[1].Text5, QStringLiteral(" 1234.50"));  // style 1: the file form
    EXPECT_EQ(angeboten_[1].Text2, QStringLiteral("31.01"));
    EXPECT_EQ(ModalerDialog, 0);

    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[1].Faelligkeit, double(tagnummer(QDate(2024, 4, 10))));
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[2].Faelligkeit, double(tagnummer(QDate(2024, 3, 11))));
    // An overdue entry moves one interval from its old due date, not from today: 31.01. plus a
    // week is 07.02., which is still before 10.03. and so is due again in the next run.
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[3].Faelligkeit, double(tagnummer(QDate(2024, 2, 7))));
    // The next appointments, sorted by date.
    ASSERT_EQ(Terminliste.Anzahl, 2);
    // Entry 3 was handled after entry 1, but its appointment stands first because the list is
    // ordered by date.
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("07.02.2024"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("DAUERBUCHUNG"));
    EXPECT_EQ(Terminliste.Termin[1].Textzeile2, text_fest(QStringLiteral("Miete Büro 3"), 40));
    EXPECT_EQ(Terminliste.Termin[1].Art, 4);
    EXPECT_EQ(termin_zeit_text(Terminliste.Termin[1]), QStringLiteral("08:00"));
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[2]), QStringLiteral("10.04.2024"));

    // The advanced dates are stored: read again, the same run offers nothing more than the
    // overdue entry's next period.
    dauerbuchungen_laden(programmordner(), QStringLiteral("DAUERBUC"), 0);
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[1].Faelligkeit, double(tagnummer(QDate(2024, 4, 10))));
    angeboten_.clear();
    dauerbuchungen_ausfuehren(QDateTime(heute, QTime(0, 0, 1)));
    ASSERT_EQ(angeboten_.size(), 1);
    EXPECT_EQ(angeboten_[0].Text2, QStringLiteral("07.02"));
}

TEST_F(Dauerbuchungen, OhneBuchungsrechtOderFensterNichts) {
    eintrag(1, QDate(2024, 1, 1), 3);
    const double vorher = Dauerbuchungsliste[1].Faelligkeit;
    Zugriffsrechte.Benutzer[0].recht(1) = 0;
    dauerbuchungen_ausfuehren(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    // The right is given back before the second run, so that this time only the missing window can
    // be what stops it.
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    Buecherports.dauerbuchungsfenster = nullptr;
    dauerbuchungen_ausfuehren(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_TRUE(angeboten_.isEmpty());
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[1].Faelligkeit, vorher);
    EXPECT_TRUE(Terminliste.Anzahl == 0);
}

TEST_F(Dauerbuchungen, TerminlisteVollUndSortiert) {
    for (int i = 0; i < TERMINE_MAX; ++i)
        termin_eintragen(QStringLiteral("01.01.2024"), QStringLiteral("10:00"), QString::number(i), {}, 0, 0, 0, 0, 4);
    ASSERT_EQ(Terminliste.Anzahl, TERMINE_MAX);
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1),
              QStringLiteral("0"));  // same moment: after the earlier ones
    // Entries of the same moment keep their order of entry, so number i stands in slot i + 1 and
    // slot 99 holds "98".
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[99].Textzeile1), QStringLiteral("98"));
    // At 09:00 this entry would go to the very front if it were taken; the full list refuses it
    // with a message and drops nothing to make room.
    termin_eintragen(QStringLiteral("01.01.2024"), QStringLiteral("09:00"), QStringLiteral("x"), {}, 0, 0, 0, 0, 4);
    EXPECT_EQ(Terminliste.Anzahl, TERMINE_MAX);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Termineingabe"));
    // The entries went into the client's file: it goes, and the list with it.
    QFile::remove(termindatei_pfad() + QStringLiteral(".TER"));
    Terminliste.leeren();
    termin_eintragen(QStringLiteral("02.01.2024"), QStringLiteral("10:00"), QString(50, QLatin1Char('a')), {}, 0, 0, 0,
                     0, 2);
    termin_eintragen(QStringLiteral("02.01.2024"), QStringLiteral("09:59"), QStringLiteral("b"), {}, 0, 0, 0, 0, 2);
    // An entry without a time is not taken, so three calls leave two entries.
    termin_eintragen(QStringLiteral("02.01.2024"), QString(), QStringLiteral("c"), {}, 0, 0, 0, 0, 2);
    ASSERT_EQ(Terminliste.Anzahl, 2);
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("b"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[2].Textzeile1).size(), 40);
}

TEST_F(Dauerbuchungen, EineNichtGebuchteWirdNurNachRueckfrageWeitergesetzt) {
    const QDateTime jetzt(QDate(2024, 3, 10), QTime(12, 0));
    eintrag(1, QDate(2024, 3, 1), 3);
    eintrag(2, QDate(2024, 3, 5), 3);
    // The window posts the second entry (its journal grows) and not the first.
    Buecherports.dauerbuchungsfenster = [this](const Dauerbuchungsvorschlag& v) {
        angeboten_.append(v);
        // The proposal's date has no year, so "05.03" identifies the second entry; for the first
        // the hook returns without touching the journal.
        if (v.Text2 != QStringLiteral("05.03")) return;
        QFile journal(jahresordner() + QStringLiteral("FJOURNAL.KON"));
        ASSERT_TRUE(journal.open(QIODevice::Append));
        // One record of blanks is enough: the run takes the entry as posted because the journal
        // has grown, whatever the record holds.
        journal.write(QByteArray(JOURNALSATZ_LAENGE, ' '));
    };
    // The question comes up inside the run, so its answer has to be queued beforehand.
    meldungen_.antworten({ANTWORT_NEIN});
    dauerbuchungen_ausfuehren(jetzt);
    ASSERT_EQ(angeboten_.size(), 2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);  // only for the entry not posted
    EXPECT_EQ(
        meldungen_.meldungen()[0].text,
        QStringLiteral(
            "Die Dauerbuchung \"Miete 1\" wurde nicht gebucht. Soll die nächste Fälligkeit trotzdem gesetzt werden ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Dauerbuchung"));
    // No: the first stays due, without a new appointment; the posted one moved on.
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[1].Faelligkeit, double(tagnummer(QDate(2024, 3, 1))));
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[2].Faelligkeit, double(tagnummer(QDate(2024, 4, 5))));
    ASSERT_EQ(Terminliste.Anzahl, 1);
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("05.04.2024"));
    // The next run offers it again; yes moves it on.
    angeboten_.clear();
    meldungen_.antworten({ANTWORT_JA});
    dauerbuchungen_ausfuehren(jetzt);
    ASSERT_EQ(angeboten_.size(), 1);
    // Yes moves the entry from its old due date, 01.03. to 01.04., although the run takes place on
    // 10.03. The second entry is now due on 05.04. and is therefore not offered again.
    EXPECT_DOUBLE_EQ(Dauerbuchungsliste[1].Faelligkeit, double(tagnummer(QDate(2024, 4, 1))));
}
