// The appointment check of the main window's timer.
#include "testhilfe.h"

#include "books/buecherdateien.h"
#include "books/dauerbuchungen.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QDateTime>

// Runs the timer's appointment check against a fixed point in time and looks at what is left in
// the global Terminliste. SetUp() enters one standing booking and replaces the windows by
// callbacks that note what would have been shown or offered. termin() then adds appointments of
// different kinds, and termine_pruefen() works through those that are due. TearDown() resets the
// globals for the tests that follow.
class Terminpruefung : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Terminliste.clear();
        zugriffsrechte_vorbelegen();
        // A time of day as a fraction of a day: 7 / 24 is 07:00.
        Standard_Uhrzeit = 7.0 / 24.0;
        Dauerbuchen_Pfad = programmordner();
        Dateinamen.Dauerbuchen = QStringLiteral("DAUER");
        Dauerbuchungsliste.fill(DauerbuchungSatz{});
        Dauerbuchungen_Anzahl = 1;
        // Entries count from 1 here, matching Dauerbuchungen_Anzahl = 1.
        DauerbuchungSatz& d = Dauerbuchungsliste[1];
        d.Name = QStringLiteral("Miete");
        d.Soll = QStringLiteral("4100 ");
        d.Haben = QStringLiteral("1200 ");
        d.Betrag = 500;
        // Due on 1 March 2024; with interval kind 3 the next date is one month later, 1 April.
        d.Faelligkeit = double(tagnummer(QDate(2024, 3, 1)));
        d.Intervallart = 3;
        Fensteranzeige = [this](const QString& n) { gezeigt_ << n; };
        // Notes the offer and posts nothing, which is why the run has to ask before it moves the
        // date on.
        Dauerbuchungsfenster = [this](const Dauerbuchungsvorschlag& v) { angeboten_ << v.Text2; };
        Hostmodul h;
        h.hauptfenster_aktualisieren = [this] { ++aktualisiert_; };
        hostmodul_einrichten(h);
    }
    void TearDown() override {
        Terminliste.clear();
        Dauerbuchungsliste.fill(DauerbuchungSatz{});
        Dauerbuchungen_Anzahl = 0;
        // The callbacks hold this fixture's address and live in globals, so they have to be
        // cleared before the object is gone.
        Fensteranzeige = nullptr;
        Dauerbuchungsfenster = nullptr;
        hostmodul_einrichten(Hostmodul{});
        JahrOffen = 0;
        OrdnerTest::TearDown();
    }
    static void termin(const char* datum, int16_t art) {
        termin_eintragen(QString::fromLatin1(datum), QStringLiteral("07:00"), QStringLiteral("T"), QString(), 0, 0, 0, 0,
                         art);
    }
    QStringList gezeigt_, angeboten_;
    int aktualisiert_ = 0;
};

TEST_F(Terminpruefung, OhneJahrGeschiehtNichts) {
    JahrOffen = 0;
    termin("01.03.2024", 4);
    termin("01.03.2024", 1);
    // Both entries are a day overdue, so the closed year is the reason that they stay.
    termine_pruefen(QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
    EXPECT_EQ(Terminliste.size(), 2);
    EXPECT_TRUE(angeboten_.isEmpty());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(aktualisiert_, 0);
}

TEST_F(Terminpruefung, FaelligeDauerbuchungUndDatensicherung) {
    JahrOffen = 1;
    termin("01.03.2024", 2);  // a reminder: announced by the appointment window, stays
    termin("01.03.2024", 4);
    termin("01.03.2024", 4);  // a second date of the same run: the one run covers it
    termin("01.03.2024", 1);
    termin("05.03.2024", 4);  // not yet due
    termine_pruefen(QDateTime(QDate(2024, 3, 2), QTime(8, 0)));

    // One run offered the one due standing booking once; its next date is entered.
    EXPECT_EQ(angeboten_, QStringList{QStringLiteral("01.03")});
    EXPECT_EQ(Dauerbuchungsliste[1].Faelligkeit, double(tagnummer(QDate(2024, 4, 1))));
    // The window posted nothing: the run asked before moving the date on (default: yes).
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Dauerbuchung"));
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Datensicherung"));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Achtung !\r")));
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form46a")});
    EXPECT_EQ(aktualisiert_, 3);
    QStringList rest;
    // Date and kind together show which entries are left and in what order; the new date of the
    // standing booking stands at the end.
    for (const TerminSatz& t : Terminliste) rest << t.Datum + QLatin1Char('/') + QString::number(t.Art);
    EXPECT_EQ(rest, (QStringList{QStringLiteral("01.03.2024/2"), QStringLiteral("05.03.2024/4"),
                                 QStringLiteral("01.04.2024/4")}));
}
