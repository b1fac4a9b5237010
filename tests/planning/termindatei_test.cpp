// The appointment list, its file TERMINE.TER and the log TERMINE.TXT.
#include "termintest.h"

#include "books/termindatei.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// Lines joined with CR LF, as the file holds them.
QByteArray zeilen(std::initializer_list<QByteArray> z) {
    // The last line is ended as well, so blocks from separate calls can be joined with + and still
    // read as one file.
    QByteArray r;
    for (const QByteArray& l : z) r += l + "\r\n";
    return r;
}
// Pads with blanks on the right but cuts nothing: a text over 40 bytes keeps its length. The count
// is of bytes, so an umlaut has to be given as its single byte, as in "M\xFCller".
QByteArray text40(const QByteArray& t) { return t.leftJustified(40, ' '); }
// The record at index 0 of the list, which holds no appointment but is written all the same. A
// file with count 3 therefore has four records of 13 lines after its two head lines.
QByteArray leerer_satz() {
    return zeilen({" 0", " 0", text40(""), text40(""), " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
}
// Day 36234 is 15.03.1999, its 10:00 five twelfths of a day; the four warning moments lie
// 10.008 minutes, 1, 3 and 7 days before.
QByteArray zehn_uhr_am_15_maerz(const QByteArray& text1, const QByteArray& text2, std::array<QByteArray, 4> flags,
                                const QByteArray& art) {
    // The order is date, time, two texts, four flags, four warning moments, kind. A number has a
    // blank where its minus sign would stand and no zero before the point. The first moment is
    // 36234.4166666667 - 0.00695 = 36234.4097166667, and 0.00695 days are 10.008 minutes.
    return zeilen({" 36234", " .416666666666667", text40(text1), text40(text2), flags[0], flags[1], flags[2], flags[3],
                   " 36234.4097166667", " 36233.4166666667", " 36231.4166666667", " 36227.4166666667", art});
}

}  // namespace

class Termindatei : public TerminTest {};

TEST_F(Termindatei, LeereListeEinLeererSatz) {
    // One appointment entered and deleted again: the file of the empty list.
    eintragen("01.01.2000", "12:00", QStringLiteral("weg"));
    ASSERT_EQ(Terminliste.Anzahl, 1);
    // The pair is the record as it was and the record to put in its place; nullopt for the second
    // deletes the appointment. The former record is found by its content, so it is passed exactly
    // as the list holds it.
    ASSERT_TRUE(termin_sofort_aendern({Terminliste.Termin[1], std::nullopt}).angewandt());
    EXPECT_EQ(datei_lesen(terminpfad()),
              zeilen({"TERMINE-1", " 0 "}) + leerer_satz());  // the count line with its blank
    // An entry in memory that the file does not know. Reading has to replace the list, not add to
    // it, so the count falls back to 0.
    nur_im_speicher("01.01.2000", "12:00", QStringLiteral("x"));
    termindatei_lesen(programmordner(), QStringLiteral("TERMINE"), 0);
    EXPECT_EQ(Terminliste.Anzahl, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Termindatei, DreiTermineByteFuerByteUndZurueck) {
    // Entered out of order; the second at 10:00 goes after the first of that minute.
    termin_eintragen(QStringLiteral("01.01.2000"), QStringLiteral("12:00"), QStringLiteral("Datensicherung"), {}, 0, 0,
                     0, -1, 1);
    // The four numbers after the texts are the warning flags, the last one is the kind. The 1
    // among the flags is expected in the file as " 1": a flag is stored as given, not turned into
    // -1.
    termin_eintragen(QStringLiteral("15.03.1999"), QStringLiteral("10:00"), QStringLiteral("Zahnarzt Müller"),
                     QStringLiteral("Praxis 3€ Zuzahlung"), -1, 0, 1, 0, 0);
    // The short date has to give the same day number 36234 as 15.03.1999, or this record would
    // differ from the expected bytes and stand in another place.
    termin_eintragen(QStringLiteral("15.3.99"), QStringLiteral("10:00"), QStringLiteral("Steuerberater"), {}, 0, 0, 0,
                     0, 2);
    // Each went into the file as it stood.
    const QByteArray erwartet =
        zeilen({"TERMINE-1", " 3 "}) + leerer_satz() +
        zehn_uhr_am_15_maerz("Zahnarzt M\xFCller", "Praxis 3\x80 Zuzahlung", {"-1", " 0", " 1", " 0"}, " 0") +
        zehn_uhr_am_15_maerz("Steuerberater", "", {" 0", " 0", " 0", " 0"}, " 2") +
        zeilen({" 36526", " .5", text40("Datensicherung"), text40(""), " 0", " 0", " 0", "-1", " 36526.49305",
                " 36525.5", " 36523.5", " 36519.5", " 1"});
    EXPECT_EQ(datei_lesen(terminpfad()), erwartet);

    // A copy, since the list itself is emptied next; without the emptying, a read that did nothing
    // would pass the comparison.
    const Terminlistensatz vorher = Terminliste;
    Terminliste.leeren();
    termindatei_lesen(programmordner(), QStringLiteral("termine"), 0);  // the name in any case
    EXPECT_EQ(Terminliste.Anzahl, 3);
    // Numbers come back to their 15 significant digits, everything else as it was.
    for (int i = 0; i <= 3; ++i) {
        // Starts at 0 because the record before the first appointment goes through the file too
        // and has to come back unchanged.
        const TerminSatz& t = Terminliste.Termin[size_t(i)];
        const TerminSatz& v = vorher.Termin[size_t(i)];
        EXPECT_EQ(termin_datum_text(t) + termin_zeit_text(t), termin_datum_text(v) + termin_zeit_text(v));
        // 10:00 is 0.41666... without end, and the file holds .416666666666667, which is off by
        // about 3e-16.
        EXPECT_NEAR(t.Uhrzeit, v.Uhrzeit, 1e-14);
        // A wider margin than for the time: five of the 15 digits stand before the point here, so
        // only ten decimals are left and rounding can take up to 5e-11.
        for (size_t w = 0; w < 4; ++w) EXPECT_NEAR(t.Vorwarnzeit[w], v.Vorwarnzeit[w], 1e-9);
        EXPECT_EQ(t.Textzeile1, v.Textzeile1);
        EXPECT_EQ(t.Textzeile2, v.Textzeile2);
        EXPECT_EQ(t.Vorwarnung, v.Vorwarnung);
        EXPECT_EQ(t.Art, v.Art);
    }
    // One of them stored again as read: the file is written whole, every number as before.
    ASSERT_TRUE(termin_sofort_aendern({Terminliste.Termin[2], Terminliste.Termin[2]}).angewandt());
    EXPECT_EQ(datei_lesen(terminpfad()), erwartet);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Termindatei, AelteresFormatOhneKennungUndArt) {
    // Count first, 12 lines a record; blanks around numbers, a text longer than 40.
    datei_anlegen(QStringLiteral("TERMINE.TER"),
                  zeilen({"1 "}) + zeilen({" 0", " 0", "", "", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}) +
                      zeilen({"  36234 ", " .416666666666667", QByteArray(45, 'a'), "Zweite", "-1", "0", "0", "0",
                              " 36234.4097166667", " 36233.4166666667", " 36231.4166666667", " 36227.4166666667"}));
    // The first line is "1 " and not "TERMINE-1", which is what tells the older format from the
    // current one. Taking it for the current one would shift every following line.
    termindatei_lesen(programmordner(), QStringLiteral("TERMINE"), 0);
    ASSERT_EQ(Terminliste.Anzahl, 1);
    const TerminSatz& t = Terminliste.Termin[1];
    EXPECT_EQ(termin_datum_text(t), QStringLiteral("15.03.1999"));
    EXPECT_EQ(termin_zeit_text(t), QStringLiteral("10:00"));
    // The file has 45 letters; the text is cut to the 40 of its field, while the shorter "Zweite"
    // is filled up with blanks to the same 40.
    EXPECT_EQ(t.Textzeile1, QString(40, QLatin1Char('a')));
    EXPECT_EQ(t.Textzeile2, text_fest(QStringLiteral("Zweite"), 40));
    EXPECT_EQ(t.Vorwarnung, (std::array<int16_t, 4>{-1, 0, 0, 0}));
    // The older record ends after its 12th line, so there is no kind to read and the appointment
    // gets the normal one.
    EXPECT_EQ(t.Art, TERMIN_NORMAL);
    // A change stores it again in the current version, kind 0 written.
    ASSERT_TRUE(termin_sofort_aendern({t, t}).angewandt());
    EXPECT_EQ(datei_lesen(terminpfad()),
              zeilen({"TERMINE-1", " 1 "}) + leerer_satz() +
                  zehn_uhr_am_15_maerz(QByteArray(40, 'a'), "Zweite", {"-1", " 0", " 0", " 0"}, " 0"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Termindatei, BeschaedigteDateien) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
        int anzahl;        // appointments read
        bool beschaedigt;  // reported as damaged
        int16_t art;       // kind of the first one read
    };
    // Twelve lines without the kind, so that each case can add its own kind line or, to break the
    // file off, none.
    const QByteArray satz = zeilen({" 36234", " .5", "T", "", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
    // In "ends within its records" the count promises 3, the first record is complete with kind 3
    // and the second lacks its kind line: the complete one is kept and the damage reported. A kind
    // of 9 fits its field but is unknown, so it becomes 0 without a message; 99999 does not fit 16
    // bits and is reported as well.
    const Fall faelle[] = {
        {"count beyond the table", zeilen({"TERMINE-1", " 100"}) + leerer_satz(), 0, true, 0},
        {"negative count", zeilen({"TERMINE-1", "-1"}), 0, true, 0},
        {"older file, count beyond", zeilen({" 120"}), 0, true, 0},
        {"ends within its records", zeilen({"TERMINE-1", " 3 "}) + leerer_satz() + satz + " 3\r\n" + satz, 1, true, 3},
        {"unknown kind", zeilen({"TERMINE-1", " 1"}) + leerer_satz() + satz + " 9\r\n", 1, false, 0},
        {"kind beyond 16 bits", zeilen({"TERMINE-1", " 1"}) + leerer_satz() + satz + " 99999\r\n", 1, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.leeren();
        // Put into memory before each read, so that a file refused at its count also has to clear
        // the list. Otherwise the appointments of the client before would show up under this one.
        nur_im_speicher("01.01.2000", "12:00", QStringLiteral("vom Mandanten davor"));
        datei_anlegen(QStringLiteral("TERMINE.TER"), f.inhalt);
        termindatei_lesen(programmordner(), QStringLiteral("TERMINE"), 0);
        EXPECT_EQ(Terminliste.Anzahl, f.anzahl);
        if (f.anzahl > 0) {
            EXPECT_EQ(Terminliste.Termin[1].Textzeile1.trimmed(), QStringLiteral("T"));
            EXPECT_EQ(Terminliste.Termin[1].Art, f.art);
        }
        EXPECT_FALSE(texte().contains(QStringLiteral("vom Mandanten davor")));
        // ASSERT, because the text of the first message is looked at next and would not exist in
        // an empty list.
        ASSERT_EQ(meldungen_.meldungen().size(), f.beschaedigt ? 1 : 0);
        if (f.beschaedigt) {
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("beschädigt")));
        }
    }
}

TEST_F(Termindatei, BeschaedigteZahlenWerdenVorJederUmwandlungAbgelehnt) {
    // Every number line of the one appointment (date, time, four flags, four warning moments,
    // kind) and the count, with inf, NaN and numbers beyond their field.
    const QList<QByteArray> satz = zehn_uhr_am_15_maerz("T", "", {" 0", " 0", " 0", " 0"}, " 1").split('\n');
    // -1 stands for the count line, which is not part of the record. With the two texts left out,
    // 12 lines are tried with 5 bad values each, 60 files in all.
    for (int z = -1; z < 13; ++z) {
        if (z == 2 || z == 3) continue;  // the two texts
        // The first four are no finite number once read; 1e400 is beyond the range of a double.
        // 99999999999 is finite and has to be refused for being too large for its field.
        for (const char* schlecht : {"inf", "NaN", "1e400", "-1.#IND", "99999999999"}) {
            QList<QByteArray> s = satz;
            QByteArray anzahl = " 1";
            if (z < 0)
                anzahl = schlecht;
            else
                s[z] = QByteArray(schlecht) + "\r";
            meldungen_.leeren();
            datei_anlegen(QStringLiteral("TERMINE.TER"), zeilen({"TERMINE-1", anzahl}) + leerer_satz() + s.join('\n'));
            termindatei_lesen(programmordner(), QStringLiteral("TERMINE"), 0);
            // Exactly one message for a file, whichever line is bad: a second one would mean that
            // reading went on and complained again.
            ASSERT_EQ(meldungen_.meldungen().size(), 1) << "Zeile " << z << ": " << schlecht;
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("beschädigt")));
            // No appointment holds a date or time that is none.
            for (int i = 0; i <= Terminliste.Anzahl; ++i) {
                // Index 0 is looked at too, and with a count of 0 it is the one record checked.
                // Being finite is not enough for a date: 99999999999 is finite, so the size is
                // limited on both sides as well.
                EXPECT_TRUE(std::isfinite(Terminliste.Termin[size_t(i)].Datum));
                EXPECT_LE(std::fabs(Terminliste.Termin[size_t(i)].Datum), 2958465);
                EXPECT_TRUE(std::isfinite(Terminliste.Termin[size_t(i)].Uhrzeit));
            }
        }
    }
}

TEST_F(Termindatei, EinMandantOhneDateiBekommtKeineTermineDesVorigen) {
    nur_im_speicher("01.01.2000", "12:00", QStringLiteral("Mandant A"));
    termine_laden(0);  // the client's folder holds no TERMINE.TER
    EXPECT_EQ(Terminliste.Anzahl, 0);
    // The slot itself is empty, not just hidden behind the count of 0.
    EXPECT_EQ(Terminliste.Termin[1], TerminSatz{});
}

TEST_F(Termindatei, EinFehlgeschlagenesSpeichernWirdGemeldet) {
    eintragen("01.01.2000", "12:00", QStringLiteral("alt"));
    // The check that it is not empty matters: a missing file also reads as no bytes, and the later
    // comparisons would then prove nothing.
    const QByteArray vorher = datei_lesen(terminpfad());
    ASSERT_FALSE(vorher.isEmpty());
    // A folder that is not there, then a folder where the file should be: the write fails,
    // the box says so, and the former file stays.
    Termin_Pfad = programmordner() + QStringLiteral("fehlt/");
    eintragen("01.01.2000", "12:00", QStringLiteral("neu"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("wurde nicht gespeichert")));
    EXPECT_EQ(datei_lesen(terminpfad()), vorher);
    // Creates TERMINE.TER as a folder, so the path is complete and exists but cannot be opened as
    // a file for writing.
    QDir().mkpath(programmordner() + QStringLiteral("belegt/TERMINE.TER"));
    Termin_Pfad = programmordner() + QStringLiteral("belegt");
    eintragen("01.01.2000", "12:00", QStringLiteral("neu"));
    // The messages were not cleared in between: this is the one from the missing folder plus the
    // one from the occupied name.
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    Termin_Pfad = programmordner();
    EXPECT_EQ(datei_lesen(terminpfad()), vorher);
}

// The appointments belong to a client: without one, or without a full path to their file,
// neither the file nor the log is written (not into the current folder either), and the box of
// a failed store says why; an appointment entered stays in the list in memory.
TEST_F(Termindatei, OhneMandantOderVollenPfadWirdNichtsGeschrieben) {
    // protokoll: the log TERMINE.TXT, whose name is fixed, is refused too.
    const struct {
        const char* fall;
        const char* mandant;
        QString ordner;
        const char* name;
        QString grund;
        bool protokoll;
    } faelle[] = {
        {"kein Mandant", "", programmordner(), "TERMINE", QStringLiteral("Es ist kein Mandant gewählt."), true},
        {"kein Ordner", "FIRMA", QString(), "TERMINE",
         QStringLiteral("Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade)."), true},
        {"relativer Ordner", "FIRMA", QStringLiteral("termine/"), "TERMINE",
         QStringLiteral("Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade)."), true},
        {"kein Name", "FIRMA", programmordner(), "", QStringLiteral("Die Datei hat keinen Namen."), false},
    };
    // The folder of the relative case really exists below the current one, so writing there would
    // work. Only the check for a full path can refuse it, not a missing folder.
    QDir().mkpath(QStringLiteral("termine"));
    // Dated a day before the entries of the cases, so it stays at index 1 while the list grows by
    // one with each case, and the log is asked for the same appointment each time.
    nur_im_speicher("15.03.1999", "08:00", QStringLiteral("Müller"));
    for (const auto& f : faelle) {
        Mandantenkontext.Mandant = QString::fromLatin1(f.mandant);
        Termin_Pfad = f.ordner;
        Dateinamen.Termin = QString::fromLatin1(f.name);
        meldungen_.leeren();
        // A text of its own for each case, because the list is not emptied between them and an
        // earlier entry would otherwise satisfy the search.
        const QString neu = QStringLiteral("neu ") + QString::fromLatin1(f.fall);
        eintragen("16.03.1999", "08:00", neu);
        EXPECT_TRUE(texte().contains(neu)) << f.fall;
        if (f.protokoll) EXPECT_FALSE(termin_protokollieren(1)) << f.fall;
        // One message for the refused store and one for the refused log. With an empty file name
        // there is only the first, since the log does not use that name and is not tried.
        ASSERT_EQ(meldungen_.meldungen().size(), f.protokoll ? 2 : 1) << f.fall;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) {
            EXPECT_TRUE(m.text.contains(QStringLiteral("wurde nicht gespeichert. ") + f.grund))
                << f.fall << ": " << m.text.toStdString();
        }
        // Hidden files are listed too: an empty name followed by the extension gives ".TER", which
        // counts as hidden on Unix and would be overlooked.
        EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files | QDir::Hidden), QStringList()) << f.fall;
        EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("termine")})
            << f.fall;
        EXPECT_EQ(QDir(QStringLiteral("termine")).entryList(QDir::Files | QDir::Hidden), QStringList()) << f.fall;
    }
    QDir(QStringLiteral("termine")).removeRecursively();
}

TEST_F(Termindatei, ProtokollzeileMit98Zeichen) {
    wochentage_vorbelegen();
    nur_im_speicher("15.03.1999", "08:00", QStringLiteral("Müller"));
    Terminliste.Termin[1].Textzeile2 = text_fest(QStringLiteral("Forderung:4711"), 40);
    const QString zeile = terminprotokoll_zeile(1);
    // 10 for the date, 5 for the time, twice 40 for the texts and 3 blanks between them make 98.
    EXPECT_EQ(zeile.size(), 98);
    EXPECT_EQ(zeile, QStringLiteral("15.03.1999 08:00 ") + text_fest(QStringLiteral("Müller"), 40) + QLatin1Char(' ') +
                         text_fest(QStringLiteral("Forderung:4711"), 40));
    ASSERT_TRUE(termin_protokollieren(1));
    ASSERT_TRUE(termin_protokollieren(1));
    const QByteArray z = datei_lesen(programmordner() + QStringLiteral("TERMINE.TXT"));
    // The second call adds to the log instead of replacing it: two lines of 98 bytes, each with CR
    // LF. The sum holds because the umlaut takes one byte.
    EXPECT_EQ(z.size(), 2 * 100);
    EXPECT_TRUE(z.startsWith("15.03.1999 08:00 M\xFCller "));
    EXPECT_TRUE(z.endsWith("\r\n"));
}

TEST_F(Termindatei, WochentageVonSonntagAn) {
    wochentage_vorbelegen();
    EXPECT_EQ(Wochentagsnamen[1], QStringLiteral("Sonntag"));
    EXPECT_EQ(Wochentagsnamen[7], QStringLiteral("Samstag"));
    // The day number modulo 7 gives the weekday, with 0 for Saturday: 36234 = 7 * 5176 + 2, two
    // days after a Saturday, is a Monday.
    EXPECT_EQ(wochentag_name(0), QStringLiteral("Samstag"));     // 30.12.1899
    EXPECT_EQ(wochentag_name(36234), QStringLiteral("Montag"));  // 15.03.1999
    // The fraction is the time of day and has to be cut off. Rounding 36234.75 would give 36235, a
    // Tuesday.
    EXPECT_EQ(wochentag_name(36234.75), QStringLiteral("Montag"));
}

class Terminliste99 : public TerminTest {};

TEST_F(Terminliste99, HoechstensNeunundneunzig) {
    for (int i = 1; i <= 98; ++i) eintragen("01.01.2000", "10:00", QString::number(i));
    EXPECT_EQ(Terminliste.Anzahl, 98);
    // Earlier than the other 98, so the last free place is filled by an insertion at the front
    // that moves all of them up by one.
    eintragen("01.01.2000", "09:00", QStringLiteral("99."));
    ASSERT_EQ(Terminliste.Anzahl, 99);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const Terminlistensatz voll = Terminliste;
    // Would also belong at the front. If the limit were checked after making room, the whole list
    // would have moved, which the comparison of every slot with the copy would show.
    eintragen("01.01.2000", "08:00", QStringLiteral("zu viel"));
    EXPECT_EQ(Terminliste.Anzahl, 99);
    for (int i = 0; i <= TERMINE_MAX; ++i) EXPECT_EQ(Terminliste.Termin[size_t(i)], voll.Termin[size_t(i)]);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Termineingabe"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
    // Each went into the file: read back, all 99, in order, the equal times in the order entered.
    termine_laden(0);
    ASSERT_EQ(Terminliste.Anzahl, 99);
    EXPECT_EQ(texte().first(), QStringLiteral("99."));
    // The list of texts counts from 0 and begins with "99.", so "1" is at position 1 and "98" at
    // position 98.
    for (int i = 2; i <= 99; ++i) EXPECT_EQ(texte()[i - 1], QString::number(i - 1));
}

TEST_F(Terminliste99, GleicheZeitDahinterFruehereDavor) {
    eintragen("15.03.1999", "10:00", QStringLiteral("erster"));
    eintragen("15.03.1999", "10:00", QStringLiteral("zweiter"));
    eintragen("14.03.1999", "23:59", QStringLiteral("davor"));
    eintragen("15.03.1999", "10:01", QStringLiteral("danach"));
    // Entered last, but it goes behind the two others of 10:00 and before 10:01: a new appointment
    // is placed after those of the same time, so equal times keep the order of entry.
    eintragen("15.03.1999", "10:00", QStringLiteral("dritter"));
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("davor"), QStringLiteral("erster"), QStringLiteral("zweiter"),
                                    QStringLiteral("dritter"), QStringLiteral("danach")}));
}

TEST_F(Terminliste99, VorwarnzeitenAuchOhneVorwarnung) {
    eintragen("15.03.1999", "10:00", QStringLiteral("x"));
    const TerminSatz& t = Terminliste.Termin[1];
    EXPECT_EQ(t.Vorwarnung, (std::array<int16_t, 4>{}));
    // The first moment is 10.008 minutes before, which is 600.48 seconds and gives 09:49:59.520.
    // The others are whole days before at the same time of day.
    const QDateTime erwartet[4] = {
        QDateTime(QDate(1999, 3, 15), QTime(9, 49, 59, 520)), QDateTime(QDate(1999, 3, 14), QTime(10, 0)),
        QDateTime(QDate(1999, 3, 12), QTime(10, 0)), QDateTime(QDate(1999, 3, 8), QTime(10, 0))};
    // The margin of 1e-8 days is just under a millisecond, fine enough to tell 09:49:59.520 from
    // 09:50:00.
    for (int w = 0; w < 4; ++w) EXPECT_NEAR(t.Vorwarnzeit[size_t(w)], datumswert(erwartet[w]), 1e-8) << w;
}

TEST_F(Terminliste99, LeereUndUngueltigeEingaben) {
    // A blank date or time is passed over without a word, while a filled field that is no date or
    // time brings an error message. Neither adds to the list.
    eintragen("", "10:00", QStringLiteral("ohne Datum"));
    eintragen("15.03.1999", " ", QStringLiteral("ohne Zeit"));
    EXPECT_EQ(Terminliste.Anzahl, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    eintragen("31.02.1999", "10:00", QStringLiteral("kein Tag"));
    eintragen("15.03.1999", "25:00", QStringLiteral("keine Zeit"));
    EXPECT_EQ(Terminliste.Anzahl, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 13"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten :\r")));
}

TEST_F(Terminliste99, LoeschenRuecktNachUndLeertDenLetzten) {
    for (const char* t : {"a", "b", "c"}) eintragen("15.03.1999", "10:00", QString::fromLatin1(t));
    // Positions count from 1. The ones behind move down by one and the slot left over at the end
    // is emptied, so no copy of "c" stays behind in slot 3.
    termin_loeschen(1);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(Terminliste.Termin[3], TerminSatz{});
    // The last one: nothing has to move, the slot is just emptied.
    termin_loeschen(2);
    EXPECT_EQ(texte(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(Terminliste.Termin[2], TerminSatz{});
    termin_loeschen(5);  // no such appointment
    EXPECT_EQ(Terminliste.Anzahl, 1);
}
