/*
 * Checks how a context line of base path, client and year, parted by commas, becomes the shared
 * Mandantenkontext with its folders, client file and year index. mandantenkontext_setzen also
 * writes the line back with the client in capitals. A refused line must change neither the line
 * nor the context and must show one message. mandantenordner_anlegen instead takes its input from
 * the entry of Mandantenliste that NeuanlageIndex points to.
 */
#include "foundation/mandantenkontext.h"

#include "diensthilfe.h"
#include "foundation/dokumentartsatz.h"

#include <QDir>

namespace {
// Compares field by field to prove that a refused line left the context alone. A field added to
// the record has to be added here too, or a change to it would go unnoticed.
bool mandantenkontext_gleich(const MandantenkontextSatz& a, const MandantenkontextSatz& b) {
    return a.Basispfad == b.Basispfad && a.Mandant == b.Mandant && a.Mandantenordner == b.Mandantenordner &&
           a.Jahresordner == b.Jahresordner && a.Mandantendatei == b.Mandantendatei && a.Jahresindex == b.Jahresindex;
}
}  // namespace

class MandantenkontextTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        // The list is read before each test, so entries that a test overwrites do not carry over.
        mandantenliste_lesen();
        QDir().mkpath(programmordner() + QStringLiteral("daten"));
        // Kept without a separator at the end; the tests add one where they need it. The folder is
        // created because a base path that does not exist is refused.
        basis_ = programmordner() + QStringLiteral("daten");
    }
    QString basis_;
};

TEST_F(MandantenkontextTest, GueltigeKontextzeile) {
    // A different folder first, so the loop below proves that setting the context replaced it in
    // each document kind.
    dokumentartenordner_setzen(QStringLiteral("/vorher/"));
    QString zeile = basis_ + QStringLiteral(",firma,1997");
    // Only the base folder exists at this point; the folders for client and year are not needed
    // for the line to be accepted.
    ASSERT_TRUE(mandantenkontext_setzen(zeile, -1));
    EXPECT_EQ(zeile, basis_ + QStringLiteral(",FIRMA,1997"));
    EXPECT_EQ(Mandantenkontext.Basispfad, basis_ + QStringLiteral("/"));
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    EXPECT_EQ(Mandantenkontext.Mandantenordner, basis_ + QStringLiteral("/FIRMA/"));
    EXPECT_EQ(Mandantenkontext.Jahresordner, basis_ + QStringLiteral("/FIRMA/1997/"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO0.INI"));
    // The index counts from 1990: 1997 gives 7, and 2024 further down gives 34.
    EXPECT_EQ(Mandantenkontext.Jahresindex, 7);
    for (const DokumentartSatz& d : Dokumentarten) EXPECT_EQ(d.Ordner, basis_ + QStringLiteral("/FIRMA/"));
    EXPECT_EQ(Abschnittsvorsatz(), QStringLiteral("Mandant-FIRMA-"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // A base path with its separator gets no second one.
    zeile = basis_ + QStringLiteral("/,firma,2024");
    ASSERT_TRUE(mandantenkontext_setzen(zeile, -1));
    EXPECT_EQ(Mandantenkontext.Jahresordner, basis_ + QStringLiteral("/FIRMA/2024/"));
    EXPECT_EQ(Mandantenkontext.Jahresindex, 34);
}

TEST_F(MandantenkontextTest, BasispfadBehaeltSeineSchreibweise) {
    // Folders are found without regard to case; existing ones keep their spelling on disk.
    QDir().mkpath(basis_ + QStringLiteral("/Kunden/Firma/1997"));
    // Typed as KUNDEN while the folder on disk is Kunden: the context takes the spelling of the
    // disk.
    QString zeile = basis_ + QStringLiteral("/KUNDEN,Firma,1997");
    ASSERT_TRUE(mandantenkontext_setzen(zeile, -1));
    EXPECT_EQ(Mandantenkontext.Basispfad, basis_ + QStringLiteral("/Kunden/"));
    // The client's key is in capitals even though its folder keeps the name Firma.
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    EXPECT_EQ(Mandantenkontext.Mandantenordner, basis_ + QStringLiteral("/Kunden/Firma/"));
    EXPECT_EQ(Mandantenkontext.Jahresordner, basis_ + QStringLiteral("/Kunden/Firma/1997/"));
    // In the line itself only the client changes; the base path stays as it was typed.
    EXPECT_EQ(zeile, basis_ + QStringLiteral("/KUNDEN,FIRMA,1997"));
}

TEST_F(MandantenkontextTest, SucheInDerMandantenliste) {
    // The same client twice in different case: the search ignores case and the lowest index wins,
    // so "meier" leads to ZELVO3.INI and not to ZELVO12.INI.
    Mandantenliste[3].Mandant = QStringLiteral("Meier");
    Mandantenliste[12].Mandant = QStringLiteral("MEIER");
    // Blanks around a name in the list do not count in the comparison.
    Mandantenliste[7].Mandant = QStringLiteral("  Huber ");
    const struct {
        const char* mandant;
        int16_t suchen;
        const char* datei;
    } faelle[] = {
        {"meier", -1, "ZELVO3.INI"},    {"HUBER", -1, "ZELVO7.INI"},  {"demo", -1, "ZELVO19.INI"},
        {"SCHULZE", -1, "ZELVO22.INI"}, {"MEIER", 0, "vom Aufrufer"},
    };
    for (const auto& f : faelle) {
        // Set before each case. With suchen 0 the list is not searched and this value must
        // survive, with -1 it must be replaced.
        Mandantenkontext.Mandantendatei = QStringLiteral("vom Aufrufer");
        QString zeile = basis_ + QLatin1Char(',') + QString::fromUtf8(f.mandant) + QStringLiteral(",2000");
        ASSERT_TRUE(mandantenkontext_setzen(zeile, f.suchen)) << f.mandant;
        EXPECT_EQ(Mandantenkontext.Mandantendatei, QString::fromUtf8(f.datei)) << f.mandant;
    }
}

TEST_F(MandantenkontextTest, VerweigerteKontextzeilenAendernNichts) {
    QString gut = basis_ + QStringLiteral(",FIRMA,1997");
    ASSERT_TRUE(mandantenkontext_setzen(gut, -1));
    const MandantenkontextSatz vorher = Mandantenkontext;
    // A plain file, for the line further down whose base path exists but is no folder.
    datei_anlegen(QStringLiteral("eine_datei"), "x");
    const QString b = basis_;
    // The lines fail for different reasons: too few or too many parts, a client that is empty or
    // holds a path, drive, blank or dot, a year that is not four digits or lies before 1990, and a
    // base path that is relative, missing, a file or led by a blank.
    const QString zeilen[] = {
        QStringLiteral("ohne Komma"),
        b + QStringLiteral(",FIRMA"),
        b + QStringLiteral(",..,1997"),
        b + QStringLiteral(",../ANDERE,1997"),
        b + QStringLiteral(",A/B,1997"),
        b + QStringLiteral(",A\\B,1997"),
        b + QStringLiteral(",C:,1997"),
        b + QStringLiteral(", FIRMA,1997"),
        b + QStringLiteral(",FIRMA.ALT,1997"),
        b + QStringLiteral(",,1997"),
        b + QStringLiteral(",FIRMA,97"),
        b + QStringLiteral(",FIRMA,1989"),
        b + QStringLiteral(",FIRMA,1997,X"),
        b + QStringLiteral(",FIRMA,../../1997"),
        b + QStringLiteral(",FIRMA,"),
        QStringLiteral("daten,FIRMA,1997"),
        QStringLiteral("C:\\DATEN,FIRMA,1997"),
        b + QStringLiteral("/fehlt,FIRMA,1997"),
        programmordner() + QStringLiteral("eine_datei,FIRMA,1997"),
        QStringLiteral(" ") + b + QStringLiteral(",FIRMA,1997"),
    };
    for (const QString& z : zeilen) {
        meldungen_.leeren();
        // A copy goes in, because the function may write to the line; after a refusal it must come
        // back as typed.
        QString zeile = z;
        EXPECT_FALSE(mandantenkontext_setzen(zeile, -1)) << z.toStdString();
        EXPECT_EQ(zeile, z);
        EXPECT_TRUE(mandantenkontext_gleich(Mandantenkontext, vorher)) << z.toStdString();
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << z.toStdString();
        EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
    }
    // The client "../ANDERE" would have landed beside the base folder; nothing may have been
    // created there.
    EXPECT_FALSE(QDir(basis_ + QStringLiteral("/..")).exists(QStringLiteral("ANDERE")));
}

TEST_F(MandantenkontextTest, Mandantendateiname) {
    // The numbers run from 0 to 29; outside that range the name is empty.
    EXPECT_EQ(mandantendatei_name(0), QStringLiteral("ZELVO0.INI"));
    EXPECT_EQ(mandantendatei_name(22), QStringLiteral("ZELVO22.INI"));
    EXPECT_EQ(mandantendatei_name(29), QStringLiteral("ZELVO29.INI"));
    EXPECT_EQ(mandantendatei_name(30), QString());
    EXPECT_EQ(mandantendatei_name(-1), QString());
}

TEST_F(MandantenkontextTest, MandantenordnerAnlegen) {
    // Name, base path and NeuanlageIndex must all be set before the call, which has no parameters
    // of its own.
    Mandantenliste[4].Mandant = QStringLiteral("Neu");
    Mandantenliste[4].Basispfad = basis_ + QStringLiteral("/");
    NeuanlageIndex = 4;
    ASSERT_TRUE(mandantenordner_anlegen());
    // The new folder is spelled as in the list, not in capitals as the key in the context is.
    EXPECT_EQ(QDir(basis_).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Neu")});
    EXPECT_EQ(Mandantenkontext.Basispfad, basis_ + QStringLiteral("/"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Again, and in another case: the client exists, nothing is created.
    Mandantenliste[4].Mandant = QStringLiteral("NEU");
    // The search for an existing client ignores case, so NEU finds the folder Neu.
    EXPECT_FALSE(mandantenordner_anlegen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Diesen Mandanten gibt es bereits !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Anlegen"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 64);
    EXPECT_EQ(QDir(basis_).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Neu")});

    // A key that is no folder name, or a base that does not exist, creates nothing.
    for (const auto& [mandant, pfad] : {std::pair{QStringLiteral("../raus"), basis_},
                                        std::pair{QStringLiteral("Gut"), basis_ + QStringLiteral("/fehlt")}}) {
        meldungen_.leeren();
        Mandantenliste[4].Mandant = mandant;
        Mandantenliste[4].Basispfad = pfad;
        EXPECT_FALSE(mandantenordner_anlegen());
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
    }
    // After all refusals the base folder still holds only the one client.
    EXPECT_EQ(QDir(basis_).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Neu")});
    // "../raus" would have led out of the base folder into the program folder, so that is where
    // the test looks.
    EXPECT_FALSE(QDir(programmordner()).exists(QStringLiteral("raus")));
}
