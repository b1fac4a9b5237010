/*
 * Checks three text and file helpers: turning a QVariant into display text, shortening a string,
 * and testing whether a file exists. The fixture's recorded messages serve as a second result,
 * separating silent outcomes from reported ones.
 */
#include "foundation/feldtext.h"

#include "testhilfe.h"

#include <QDate>
#include <QDir>

class FeldtextTest : public OrdnerTest {};

TEST_F(FeldtextTest, FeldtextHolen) {
    EXPECT_EQ(feldtext_holen(QVariant()), QString());
    EXPECT_EQ(feldtext_holen(QVariant(QMetaType::fromType<QString>())), QString());
    // Only trailing blanks are removed; leading ones stay.
    EXPECT_EQ(feldtext_holen(QStringLiteral("  Meier  ")), QStringLiteral("  Meier"));
    EXPECT_EQ(feldtext_holen(QString()), QString());
    EXPECT_EQ(feldtext_holen(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(feldtext_holen(42), QStringLiteral("42"));
    EXPECT_EQ(feldtext_holen(QDate(1997, 4, 3)), QStringLiteral("03.04.1997"));
}

TEST_F(FeldtextTest, TextKuerzen) {
    // Empty input becomes a single blank, even at length 0, whereas "Rechnung" cut to 0 becomes
    // empty.
    const struct {
        const char* text;
        int laenge;
        const char* ergebnis;
    } faelle[] = {{"", 5, " "},
                  {"", 0, " "},
                  {"Rechnung", 4, "Rech"},
                  {"Rechnung", 20, "Rechnung"},
                  {"Rechnung", 0, ""}};
    for (const auto& f : faelle) {
        QString t = QString::fromUtf8(f.text);
        EXPECT_EQ(text_kuerzen(t, f.laenge), QString::fromUtf8(f.ergebnis));
        // The argument itself is changed too, not just the return value.
        EXPECT_EQ(t, QString::fromUtf8(f.ergebnis));
    }
    // Has to precede the call with -1, which adds a message.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    QString t = QStringLiteral("Rechnung");
    // A negative length leaves the text whole and reports one error.
    EXPECT_EQ(text_kuerzen(t, -1), QStringLiteral("Rechnung"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 5"));
}

TEST_F(FeldtextTest, DateiVorhanden) {
    datei_anlegen(QStringLiteral("DATEN/ADRESSEN.MDB"), "x");
    datei_anlegen(QStringLiteral("DATEN/.versteckt"), "x");
    EXPECT_TRUE(datei_vorhanden(programmordner() + QStringLiteral("DATEN/ADRESSEN.MDB")));
    // Case is ignored in folder and file names alike.
    EXPECT_TRUE(datei_vorhanden(programmordner() + QStringLiteral("daten/adressen.mdb")));
    // Folders and hidden files count as absent.
    EXPECT_FALSE(datei_vorhanden(programmordner() + QStringLiteral("DATEN")));
    EXPECT_FALSE(datei_vorhanden(programmordner() + QStringLiteral("DATEN/.versteckt")));
    EXPECT_FALSE(datei_vorhanden(programmordner() + QStringLiteral("DATEN/INFO.MDB")));
    // A wildcard succeeds once some file matches, again ignoring case.
    EXPECT_TRUE(datei_vorhanden(programmordner() + QStringLiteral("DATEN/*.mdb")));
    EXPECT_FALSE(datei_vorhanden(programmordner() + QStringLiteral("DATEN/*.txt")));
    EXPECT_FALSE(datei_vorhanden(QStringLiteral("Q:\\gibt\\es\\nicht.dat")));
    EXPECT_FALSE(datei_vorhanden(QString()));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
