/*
 * Reports runtime errors by number through laufzeitfehler_melden and reads the message that was
 * shown. Number 70 has a title and text of its own; the others in the table share a title with the
 * number and a text with the place of the error.
 */
#include "foundation/laufzeitfehlerbericht.h"

#include "diensthilfe.h"

class LaufzeitfehlerberichtTest : public DienstTest {};

TEST_F(LaufzeitfehlerberichtTest, Netzwerkfehler70) {
    // The answer has to be set up before the call, which shows the message and leaves the reply in
    // Antwort.
    meldungen_.antworten({ANTWORT_OK});
    QString kontext = QStringLiteral("(MAIN)");
    int nummer = 70;
    laufzeitfehler_melden(kontext, nummer);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const GezeigteMeldung& m = meldungen_.meldungen()[0];
    EXPECT_EQ(m.titel, QStringLiteral("Netzwerk-Fähigkeit-Fehler !(MAIN)"));
    EXPECT_EQ(m.stil, 16);
    EXPECT_EQ(m.text,
              QStringLiteral("Sie müssen SHARE.EXE vor dem Ausführen von ZELVO NT ausführen. Beenden Sie den "
                             "ZELVO NTund WINDOWs, führen Sie SHARE.EXE aus, und starten WINDOWs und ZELVO NT "
                             "erneut. Starten Sie SHARE.EXE nicht in einer MS-DOS-Shell. Dadurch können andere "
                             "Programme u. U. bis zum nächsten Systemstart nicht mehr ausgeführt werden ! : 70"));
    EXPECT_EQ(Antwort, ANTWORT_OK);
}

TEST_F(LaufzeitfehlerberichtTest, TabelleUndKnoepfe) {
    // The style is 16 plus the value of laufzeitfehler_knoepfe: for 61 that is 16 + 5 = 21, for 76
    // it is 16 + 0 = 16.
    const struct {
        int nummer;
        const char* text;
        int stil;
    } faelle[] = {
        {6, "Überlauf !", 16},
        {53, "Datei nicht gefunden !", 16},
        {61, "Diskette/Festplatte voll !", 21},
        {71, "Diskette/Festplatte nicht bereit !", 21},
        {482, "Druckerfehler !", 21},
        {150, "falsches Codewort !", 16},
        {76, "Pfad nicht gefunden", 16},
    };
    for (const auto& f : faelle) {
        meldungen_.leeren();
        laufzeitfehler_melden(QStringLiteral("Vorab_List"), f.nummer);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.stil, f.stil) << f.nummer;
        EXPECT_EQ(m.titel, QStringLiteral("Fehler !") + QLatin1Char(' ') + QString::number(f.nummer));
        EXPECT_EQ(m.text, QStringLiteral("Ein Fehler ist aufgetreten Vorab_List :\r") + QString::fromUtf8(f.text));
    }
    // 76 has no text in the table, yet the message above still says what happened, so its words
    // come from elsewhere.
    EXPECT_EQ(laufzeitfehler_text(76), QString());
    EXPECT_EQ(laufzeitfehler_knoepfe(76), 0);
    EXPECT_EQ(laufzeitfehler_knoepfe(61), 5);
}
