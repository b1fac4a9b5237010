/*
 * Checks the message and wait-state services against what the fixture records: message boxes,
 * pointer shapes, window events, sounds and the status line. Behaviour is steered by global
 * switches, set to -1 for on and 0 for off, which a test sets before the call it examines. The
 * wait state is the shared thread: warten_beginnen opens it, and both warten_beenden and
 * fehler_anzeigen close it. The remaining tests cover window placement, the Enter key filter, the
 * search for symbol pictures and the modal notice windows.
 */
#include "foundation/meldungen.h"

#include "diensthilfe.h"
#include "platform/laufzeit.h"

#include <QDir>

class MeldungenTest : public DienstTest {};

TEST_F(MeldungenTest, StandardFehlerbox) {
    // With an empty text the box supplies the words belonging to the error number, and without a
    // style it uses 16. The number is appended to the title, giving "Fehler ! 53".
    fehlerbox_zeigen(QStringLiteral("Fehler !"), 53, QString());
    // A given text replaces the standard words. The last argument is appended as it stands, so the
    // caller brings the line break "\r" along.
    fehlerbox_zeigen(QStringLiteral("Pfad-Test !"), 76, QStringLiteral("Pfad nicht gefunden"), 16,
                     QStringLiteral("\r/daten"));
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 53"));
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Ein Fehler ist aufgetreten :\rDatei nicht gefunden"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Pfad-Test ! 76"));
    EXPECT_EQ(meldungen_.meldungen()[1].text,
              QStringLiteral("Ein Fehler ist aufgetreten :\rPfad nicht gefunden\r/daten"));
}

TEST_F(MeldungenTest, Fehler75UndUhr) {
    fehler_setzen(75);
    QString text = QStringLiteral("Ein Fehler ist aufgetreten :");
    // The prompt is passed by reference: for error 75 the reason is appended to the caller's own
    // string, and the box shows that longer text.
    fehler_anzeigen(text, 16, QStringLiteral("Fehler ! 75"));
    EXPECT_EQ(text, QStringLiteral("Ein Fehler ist aufgetreten :(keine Zugriffsberechtigung)"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, text);

    // With Uhr set nothing is shown, but the prompt still grows and the busy state ends.
    Uhr = -1;
    // Started here so that the end of the busy state can be seen even though no box appears.
    warten_beginnen();
    QString zweiter = QStringLiteral("X");
    fehler_anzeigen(zweiter, 16, QStringLiteral("Fehler ! 75"));
    EXPECT_EQ(zweiter, QStringLiteral("X(keine Zugriffsberechtigung)"));
    // Still the one message from the first call.
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_FALSE(warten_aktiv());
    EXPECT_EQ(mauszeiger_aktuell(), 0);

    // Another error number adds nothing.
    Uhr = 0;
    fehler_setzen(53);
    QString dritter = QStringLiteral("Y");
    fehler_anzeigen(dritter, 16, QStringLiteral("Fehler ! 53"));
    EXPECT_EQ(dritter, QStringLiteral("Y"));
}

TEST_F(MeldungenTest, WartezustandVerschachteltNicht) {
    Bitte_Warten = -1;
    SOUND_OKOFF = -1;
    SOUND_FILE_OKOFF = QStringLiteral("Ding.WAV");
    datei_anlegen(QStringLiteral("ding.wav"), "RIFF");
    warten_beginnen();
    // The second begin sets the pointer and shows the window again but counts nothing, so a single
    // end is enough. Code that nests waits loses the busy state at the inner end.
    warten_beginnen();
    EXPECT_TRUE(warten_aktiv());
    warten_beenden();
    EXPECT_FALSE(warten_aktiv());
    EXPECT_EQ(zeiger_, (QList<int>{11, 11, 0}));
    EXPECT_EQ(ereignisse_, (QStringList{QStringLiteral("Form14 zeigen"), QStringLiteral("Form14 zeigen"),
                                        QStringLiteral("Form14 entladen")}));
    // The end sound is the file of the program folder, found without regard to case.
    EXPECT_EQ(klaenge_, QStringList{programmordner() + QStringLiteral("ding.wav")});
}

TEST_F(MeldungenTest, WartezustandOhneWartefenster) {
    // Without Bitte_Warten: only the pointer, never the window nor the sound.
    SOUND_OKOFF = -1;
    SOUND_FILE_OKOFF = QStringLiteral("Ding.WAV");
    warten_beginnen();
    warten_beenden();
    EXPECT_EQ(zeiger_, (QList<int>{11, 0}));
    EXPECT_TRUE(ereignisse_.isEmpty());
    EXPECT_TRUE(klaenge_.isEmpty());

    // While a modal dialog is open the wait window stays away, its unload still runs.
    Bitte_Warten = -1;
    SOUND_OKOFF = 0;
    ModalerDialog = -1;
    warten_beginnen();
    warten_beenden();
    // Begin shows nothing because of ModalerDialog, but the end does not look at that flag and
    // unloads the window regardless.
    EXPECT_EQ(ereignisse_, QStringList{QStringLiteral("Form14 entladen")});
    EXPECT_TRUE(klaenge_.isEmpty());
}

TEST_F(MeldungenTest, WartenBeendenOhneBeginn) {
    // An end without a begin is harmless: the pointer is set to 0 once more, no window is unloaded
    // and the status line keeps the fixture's initial mark.
    warten_beenden();
    EXPECT_EQ(zeiger_, QList<int>{0});
    EXPECT_TRUE(ereignisse_.isEmpty());
    EXPECT_EQ(status_, QStringLiteral("<nie gesetzt>"));
}

TEST_F(MeldungenTest, FehlerAnzeigenBeendetWartezustandMitKlang) {
    Bitte_Warten = -1;
    SOUND_OKOFF = -1;
    // A full path this time, where the tests above give a bare file name to be looked up in the
    // program folder.
    SOUND_FILE_OKOFF = programmordner() + QStringLiteral("ENDE.WAV");
    warten_beginnen();
    // Showing an error ends the wait state just as warten_beenden does, with pointer, window and
    // sound, so the caller needs no end of its own.
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :"), 16, QStringLiteral("Fehler ! 5"));
    EXPECT_FALSE(warten_aktiv());
    EXPECT_EQ(zeiger_.last(), 0);
    EXPECT_EQ(ereignisse_.last(), QStringLiteral("Form14 entladen"));
    EXPECT_EQ(klaenge_.size(), 1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(MeldungenTest, Statuszeile) {
    QString status;
    // An empty status is replaced by program name and version, also in the caller's variable.
    statuszeile_setzen(status, QString());
    EXPECT_EQ(status, QStringLiteral("ZELVO NT 5.06-50.696"));
    EXPECT_EQ(status_, QStringLiteral("ZELVO NT 5.06-50.696"));
    EXPECT_FALSE(hilfe_sichtbar_);

    // A help text of one blank counts as text and makes the help visible; only an empty one hides
    // it.
    statuszeile_setzen(QStringLiteral("Bucht den Beleg"), QStringLiteral(" "));
    EXPECT_EQ(status_, QStringLiteral("Bucht den Beleg"));
    EXPECT_EQ(hilfe_, QStringLiteral(" "));
    EXPECT_TRUE(hilfe_sichtbar_);

    statuszeile_setzen(QString(), QString());
    EXPECT_FALSE(hilfe_sichtbar_);
    EXPECT_EQ(hilfe_, QStringLiteral(" "));  // the caption stays, only hidden

    // Without a main window the status line does nothing and says nothing.
    hauptfensterzugang_setzen({});
    QString ohne = QStringLiteral("x");
    statuszeile_setzen(ohne, QStringLiteral("y"));
    EXPECT_EQ(ohne, QStringLiteral("x"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(MeldungenTest, FensterlageInTwips) {
    Bildschirmmitte = 9600;
    // Top depends on modus: 1140 for 1, 200 for 0, and the given 500 plus 100 for 2; a set halten
    // takes 100 off each. Left is centred only where BS_Mitte is -1 or 1 in these cases: modus 1
    // uses Bildschirmmitte, 9600 - 4000 / 2 = 7600, and modus 0 half of the width passed in, 12000
    // / 2 - 2000 = 4000. With modus 2, or BS_Mitte 0 or 2, Left stays 777.
    const struct {
        int bs_mitte, modus, halten, top, left;
    } faelle[] = {
        {-1, 1, 0, 1140, 9600 - 2000}, {1, 1, -1, 1040, 9600 - 2000}, {0, 1, 0, 1140, 777},
        {-1, 0, 0, 200, 6000 - 2000},  {0, 0, -1, 100, 777},          {-1, 2, 0, 600, 777},
        {-1, 2, -1, 500, 777},         {2, 1, 0, 1140, 777},
    };
    for (const auto& f : faelle) {
        // Set anew for each case, since the calculation reads this global and not an argument.
        BS_Mitte = static_cast<int16_t>(f.bs_mitte);
        Fensterlage lage;
        lage.Top = 500;
        lage.Left = 777;
        lage.Width = 4000;
        fensterlage_berechnen(lage, f.modus, f.halten, 12000);
        EXPECT_EQ(lage.Top, f.top) << f.bs_mitte << " " << f.modus << " " << f.halten;
        EXPECT_EQ(lage.Left, f.left) << f.bs_mitte << " " << f.modus << " " << f.halten;
    }
}

TEST_F(MeldungenTest, Eingabetaste) {
    int16_t taste = 13;
    // Enter is swallowed twice over, in the return value and in the variable passed by reference.
    EXPECT_EQ(eingabetaste_filtern(taste), 0);
    EXPECT_EQ(taste, 0);
    for (int16_t andere : {8, 27, 65, 10}) {
        // A copy, because the filter may change its argument and the original is needed for the
        // comparison.
        int16_t t = andere;
        EXPECT_EQ(eingabetaste_filtern(t), andere);
    }
    // With RETURN_BEEP set Enter passes through unchanged.
    RETURN_BEEP = -1;
    taste = 13;
    EXPECT_EQ(eingabetaste_filtern(taste), 13);
}

TEST_F(MeldungenTest, Symbolbild) {
    // With no picture of that name the answer is the path of the substitute picture, which this
    // test never creates.
    EXPECT_EQ(symbolbild_suchen(QStringLiteral("i_ok")), programmordner() + QStringLiteral("I_NICHTS.BMP"));
    datei_anlegen(QStringLiteral("I_OK.bmp"), "BM");
    // Found without regard to case, and returned in the spelling the file has on disk.
    EXPECT_EQ(symbolbild_suchen(QStringLiteral("i_ok")), programmordner() + QStringLiteral("I_OK.bmp"));
    datei_anlegen(QStringLiteral("i_ok.ico"), "ICO");
    // Both files exist now, and the .ico wins over the .bmp.
    EXPECT_EQ(symbolbild_suchen(QStringLiteral("i_ok")), programmordner() + QStringLiteral("i_ok.ico"));
    // The program folder gets its trailing separator back.
    Programmordner.chop(1);
    EXPECT_EQ(symbolbild_suchen(QStringLiteral("i_abbrec")), programmordner() + QStringLiteral("I_NICHTS.BMP"));
    EXPECT_EQ(Programmordner, programmordner());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(MeldungenTest, HinweisfensterModal) {
    kein_zugriff_anzeigen();
    funktion_fehlt_anzeigen();
    EXPECT_EQ(ereignisse_, (QStringList{QStringLiteral("Form70 modal -1"), QStringLiteral("Form63 modal -1")}));
    EXPECT_EQ(ModalerDialog, 0);
    // A failing window still leaves the flag cleared.
    Dienstfenster kaputt;
    // The error must not leave kein_zugriff_anzeigen: it is called below without a catch, and a
    // flag left at -1 would keep later wait windows away.
    kaputt.kein_zugriff_zeigen = [] { throw Laufzeitfehler(5); };
    dienstfenster_setzen(kaputt);
    kein_zugriff_anzeigen();
    EXPECT_EQ(ModalerDialog, 0);
}
