#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"
#include "platform/sperrdatei.h"
#include "platform/speicherwahl.h"
#include "platform/windows/speicherfenster.h"

#include "testhilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <string>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class DateienTest : public OrdnerTest {};

TEST_F(DateienTest, GrossKleinschreibungWirdBeimFindenUebergangen) {
    datei_anlegen(QStringLiteral("FIRMA/1997/FJOURNAL.KON"), "x");
    const QString gefunden = datei_finden(programmordner() + QStringLiteral("firma/1997/fjournal.kon"));
    EXPECT_EQ(gefunden, programmordner() + QStringLiteral("FIRMA/1997/FJOURNAL.KON"));
    EXPECT_EQ(datei_finden(programmordner() + QStringLiteral("FIRMA\\1997\\Fjournal.Kon")), gefunden);
    EXPECT_TRUE(datei_existiert(programmordner() + QStringLiteral("Firma/1997/fjournal.KON")));
    EXPECT_FALSE(datei_existiert(programmordner() + QStringLiteral("Firma/1997")));  // a folder
    EXPECT_EQ(datei_finden(programmordner() + QStringLiteral("firma/fehlt.dat")),
              programmordner() + QStringLiteral("firma/fehlt.dat"));
}

TEST_F(DateienTest, AtomaresSchreibenUndTextdateien) {
    const QString pfad = programmordner() + QStringLiteral("TEXT.VOR");
    ASSERT_TRUE(
        textdatei_schreiben(pfad, {QStringLiteral("VORBUCHUNGEN2"), QStringLiteral(" 1"), QStringLiteral("Büro")}));
    EXPECT_EQ(datei_lesen(pfad), QByteArray("VORBUCHUNGEN2\r\n 1\r\nB\xFCro\r\n"));
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(pfad, zeilen));
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("VORBUCHUNGEN2"), QStringLiteral(" 1"), QStringLiteral("Büro")}));
    EXPECT_FALSE(textdatei_lesen(programmordner() + QStringLiteral("fehlt.txt"), zeilen));
    EXPECT_TRUE(zeilen.isEmpty());
    QString fehler;
    EXPECT_FALSE(datei_atomar_schreiben(programmordner() + QStringLiteral("fehlt/x.txt"), "x", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(datei_lesen(pfad), QByteArray("VORBUCHUNGEN2\r\n 1\r\nB\xFCro\r\n"));
}

// The rights of a file written whole: a replaced file keeps its own, a new one gets what
// the umask gives, an owner-only one is 0600 whatever stood before, and the temporary file
// has them already when its content is complete.
// A line appended always begins a line of its own: a last line the file does not end is
// ended first (a CR that lost its LF gets it), whatever the file's lines end with otherwise,
// and a mark of a cut line, when given, goes behind a line cut off before its end.
// When the second file written with the line fails, the file ends as it did, torn or not.
TEST_F(DateienTest, AngehaengteZeileStehtAufEigenerZeile) {
    struct Fall {
        const char* name;
        QByteArray vorher;
        QByteArray nachher;
    };
    const Fall faelle[] = {
        {"neu", "", "neu\r\n"},
        {"ganze Zeile", "alt\r\n", "alt\r\nneu\r\n"},
        {"abgerissen", "al", "al\r\nneu\r\n"},
        {"CR ohne LF", "alt\r", "alt\r\nneu\r\n"},
        {"nur LF", "alt\n", "alt\nneu\r\n"},
        {"nur CR", "a\rb\r", "a\rb\r\nneu\r\n"},
    };
    const QString pfad = programmordner() + QStringLiteral("ANHANG.TXT");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad);
        if (!f.vorher.isEmpty()) datei_anlegen(QStringLiteral("ANHANG.TXT"), f.vorher);
        bool danach_gerufen = false;
        const auto danach_ok = [&] {
            danach_gerufen = true;
            return true;
        };
        // The second file fails: nothing of the line, nor of the ending, stays.
        QString fehler;
        if (!f.vorher.isEmpty()) {
            EXPECT_FALSE(textzeile_gesperrt_anhaengen(pfad, QStringLiteral("neu"), &fehler, 200,
                                                      Dateirechte::wie_bisher, [] { return false; }));
            EXPECT_EQ(datei_lesen(pfad), f.vorher);
        }
        ASSERT_TRUE(
            textzeile_gesperrt_anhaengen(pfad, QStringLiteral("neu"), &fehler, 200, Dateirechte::wie_bisher, danach_ok))
            << fehler.toStdString();
        EXPECT_TRUE(danach_gerufen);
        EXPECT_EQ(datei_lesen(pfad), f.nachher);
        // With a mark of a cut line: written behind a line cut off only, before its end.
        QFile::remove(pfad);
        if (!f.vorher.isEmpty()) datei_anlegen(QStringLiteral("ANHANG.TXT"), f.vorher);
        ASSERT_TRUE(textzeile_gesperrt_anhaengen(pfad, QStringLiteral("neu"), &fehler, 200, Dateirechte::wie_bisher, {},
                                                 {}, "\x1A"));
        QByteArray markiert = f.nachher;
        if (!f.vorher.isEmpty() && !f.vorher.endsWith('\r') && !f.vorher.endsWith('\n'))
            markiert.insert(f.vorher.size(), '\x1A');
        EXPECT_EQ(datei_lesen(pfad), markiert);
    }
}

// A line confirmed once the second file took its part: written over where it differs, the
// rest of the file as it was. A confirmation that cannot be written leaves the line as it was
// appended, and the append still succeeds; a second file that fails takes the line back and
// confirms nothing.
TEST_F(DateienTest, AngehaengteZeileWirdBestaetigt) {
    const QString pfad = programmordner() + QStringLiteral("ANHANG.TXT");
    struct Fall {
        const char* name;
        bool danach;                   // what the second file gives
        int fehlender_schreibvorgang;  // the write that fails (0 the line's, 1 the confirmation's), -1 none
        bool ok;
        QByteArray nachher;
    };
    const Fall faelle[] = {
        {"bestätigt", true, -1, true, "alt\r\nE 1 neu\r\n"},
        {"Bestätigung nicht geschrieben", true, 1, true, "alt\r\nB 1 neu\r\n"},
        {"zweite Datei gescheitert", false, -1, false, "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad);
        datei_anlegen(QStringLiteral("ANHANG.TXT"), "alt");
        QByteArray waehrenddessen;  // the file as the second file's write finds it
        satzdatei_testfehler_setzen(f.fehlender_schreibvorgang, 61);
        const bool ok = textzeile_gesperrt_anhaengen(
            pfad, QStringLiteral("B 1 neu"), nullptr, 200, Dateirechte::wie_bisher,
            [&] {
                waehrenddessen = datei_lesen(pfad);
                return f.danach;
            },
            QStringLiteral("E 1 neu"));
        satzdatei_testfehler_setzen(-1, 0);
        if (f.fehlender_schreibvorgang >= 0) EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
        EXPECT_EQ(ok, f.ok);
        EXPECT_EQ(waehrenddessen, QByteArray("alt\r\nB 1 neu\r\n"));
        EXPECT_EQ(datei_lesen(pfad), f.nachher);
    }
}

// A file rewritten under its lock: a content left as it is is not written (the file stays the
// same file), a changed one replaces it whole, a refusal leaves it and gives its reason, and a
// missing file is made empty first only when asked.
TEST_F(DateienTest, GesperrtUmschreibenErsetztNurWasSichAendert) {
    const QString pfad = programmordner() + QStringLiteral("UMSCHRIFT.TXT");
    struct Fall {
        const char* name;
        bool vorhanden, anlegen;
        std::function<bool(QByteArray&, QString*)> umschreiben;
        bool ok;
        QByteArray nachher;  // the file after; empty and not ok: none
        bool selbe_datei;    // whether the name still holds the file that stood
    };
    const Fall faelle[] = {
        {"gelassen", true, false, [](QByteArray&, QString*) { return true; }, true, "alt", true},
        {"geändert", true, false,
         [](QByteArray& i, QString*) {
             i += "+neu";
             return true;
         },
         true, "alt+neu", false},
        {"abgelehnt", true, false,
         [](QByteArray& i, QString* f) {
             i = "halb";
             *f = QStringLiteral("nein");
             return false;
         },
         false, "alt", true},
        {"fehlt", false, false, [](QByteArray&, QString*) { return true; }, false, {}, false},
        {"fehlt, angelegt", false, true,
         [](QByteArray& i, QString*) {
             i = "neu";
             return true;
         },
         true, "neu", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad);
        if (f.vorhanden) datei_anlegen(QStringLiteral("UMSCHRIFT.TXT"), "alt");
        const Dateistand vorher = dateistand(pfad);
        QString fehler;
        EXPECT_EQ(datei_gesperrt_umschreiben(pfad, f.umschreiben, &fehler, 200, Dateirechte::wie_bisher, f.anlegen),
                  f.ok);
        EXPECT_EQ(f.ok, fehler.isEmpty()) << fehler.toStdString();
        if (QByteArray(f.name) == "abgelehnt") EXPECT_EQ(fehler, QStringLiteral("nein"));
        EXPECT_EQ(QFile::exists(pfad), f.ok || f.vorhanden);
        if (QFile::exists(pfad)) {
            EXPECT_EQ(datei_lesen(pfad), f.nachher);
            const Dateistand nachher = dateistand(pfad);
            EXPECT_EQ(nachher.geraet == vorher.geraet && nachher.knoten == vorher.knoten, f.selbe_datei);
        }
    }
}

// A file made under a name nothing holds yet: whole from its first byte, owner-only when
// asked; a name that is taken is refused and what stands there stays.
TEST_F(DateienTest, NeuSchreibenErsetztNichts) {
    const mode_t umask_vorher = ::umask(022);
    const QString pfad = programmordner() + QStringLiteral("ZELVO_RU.UEB");
    bool vor_dem_umbenennen = true;  // whether the name stood while the content was written
    schreibpruefpunkt() = [&](const QString& p) {
        vor_dem_umbenennen = name_vergeben(p);
        return true;
    };
    QString fehler;
    ASSERT_TRUE(datei_neu_schreiben(pfad, "Kennzeile\r\n", &fehler, Dateirechte::nur_besitzer)) << fehler.toStdString();
    schreibpruefpunkt() = nullptr;
    EXPECT_FALSE(vor_dem_umbenennen);
    EXPECT_EQ(datei_lesen(pfad), QByteArray("Kennzeile\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Taken already, or made by another program while the content was written: refused, and
    // what stands there stays.
    EXPECT_FALSE(datei_neu_schreiben(pfad, "andere", &fehler));
    EXPECT_EQ(fehler, fehlertext(58));
    EXPECT_EQ(datei_lesen(pfad), QByteArray("Kennzeile\r\n"));
    const QString zweite = programmordner() + QStringLiteral("ZWEITE.UEB");
    schreibpruefpunkt() = [&](const QString&) {
        datei_anlegen(QStringLiteral("ZWEITE.UEB"), "schneller");
        return true;
    };
    fehler.clear();
    EXPECT_FALSE(datei_neu_schreiben(zweite, "langsam", &fehler));
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(fehler, fehlertext(58));
    EXPECT_EQ(datei_lesen(zweite), QByteArray("schneller"));
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")),
              QStringList());
    ::umask(umask_vorher);
}

TEST_F(DateienTest, AtomaresSchreibenGibtDieRechteVomErstenByteAn) {
    const mode_t umask_vorher = ::umask(022);
    const auto modus = [](const QString& p) {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? mode_t(st.st_mode & 0777) : mode_t(-1);
    };
    const QString neu = programmordner() + QStringLiteral("NEU.TXT");
    const QString alt = programmordner() + QStringLiteral("ALT.TXT");
    const QString bank = programmordner() + QStringLiteral("BANK.BAN");
    datei_anlegen(QStringLiteral("ALT.TXT"), "alt");
    ::chmod(QFile::encodeName(alt).constData(), 0640);
    datei_anlegen(QStringLiteral("BANK.BAN"), "alt");
    mode_t temp_modus = 0;
    schreibpruefpunkt() = [&](const QString& pfad) {
        for (const QString& e : QDir(programmordner()).entryList(QDir::Files | QDir::Hidden))
            if (ist_atomarer_rest(e, QFileInfo(pfad).fileName())) temp_modus = modus(programmordner() + e);
        return true;
    };
    const struct {
        const QString& pfad;
        Dateirechte rechte;
        mode_t erwartet;
    } faelle[] = {{neu, Dateirechte::wie_bisher, 0644},
                  {alt, Dateirechte::wie_bisher, 0640},
                  {bank, Dateirechte::nur_besitzer, 0600}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        temp_modus = 0;
        ASSERT_TRUE(datei_atomar_schreiben(f.pfad, "neu", nullptr, f.rechte));
        EXPECT_EQ(datei_lesen(f.pfad), QByteArray("neu"));
        EXPECT_EQ(modus(f.pfad), f.erwartet);
        // Owner only from the first byte; the others get their rights before the rename.
        EXPECT_EQ(temp_modus, f.rechte == Dateirechte::nur_besitzer || f.pfad == alt ? f.erwartet : mode_t(0644));
    }
    schreibpruefpunkt() = nullptr;
    ::umask(umask_vorher);
}

// The temporary files a killed write left are removed by the next write of the same file
// (or a sweep of the folder); one that a write under way holds, and other files, stay.
TEST_F(DateienTest, ResteAbgebrochenerSchreibvorgaengeGehen) {
    const QString ordner = programmordner();
    datei_anlegen(QStringLiteral(".A.TXT.1a2b.tmp"), "Rest");
    datei_anlegen(QStringLiteral(".B.TXT.3c4d.tmp"), "Rest");
    datei_anlegen(QStringLiteral(".B.TXT.5e6f.tmp"), "laufend");
    datei_anlegen(QStringLiteral("B.TXT.tmp"), "fremd");
    datei_anlegen(QStringLiteral(".B.TXT.xyz.tmp"), "fremd");
    const int gehalten = ::open(QFile::encodeName(ordner + QStringLiteral(".B.TXT.5e6f.tmp")).constData(), O_RDONLY);
    ASSERT_GE(gehalten, 0);
    ASSERT_EQ(::flock(gehalten, LOCK_EX), 0);
    ASSERT_TRUE(datei_atomar_schreiben(ordner + QStringLiteral("A.TXT"), "neu"));
    EXPECT_FALSE(QFileInfo::exists(ordner + QStringLiteral(".A.TXT.1a2b.tmp")));
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral(".B.TXT.3c4d.tmp")));
    EXPECT_EQ(atomare_reste_entfernen(ordner), 1);
    EXPECT_FALSE(QFileInfo::exists(ordner + QStringLiteral(".B.TXT.3c4d.tmp")));
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral(".B.TXT.5e6f.tmp")));
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral("B.TXT.tmp")));
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral(".B.TXT.xyz.tmp")));
    ::close(gehalten);
    EXPECT_EQ(atomare_reste_entfernen(ordner, QStringLiteral("B.TXT")), 1);
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".B.TXT.xyz.tmp"), QStringLiteral("A.TXT"), QStringLiteral("B.TXT.tmp")}));
}

// A copy into a folder of copies being built: content and rights of the source, a name that
// is taken stays as it is.
TEST_F(DateienTest, NeuKopierenNimmtInhaltUndRechteUndUeberschreibtNichts) {
    const QString quelle = programmordner() + QStringLiteral("FJOURNAL.KON");
    QByteArray inhalt(3 << 20, '\0');
    for (qsizetype i = 0; i < inhalt.size(); ++i) inhalt[i] = char(i % 251);
    datei_anlegen(QStringLiteral("FJOURNAL.KON"), inhalt);
    ASSERT_EQ(::chmod(QFile::encodeName(quelle).constData(), 0640), 0);
    QDir().mkpath(programmordner() + QStringLiteral("BAU"));
    const QString ziel = programmordner() + QStringLiteral("BAU/FJOURNAL.KON");
    QString fehler;
    ASSERT_TRUE(datei_neu_kopieren(quelle, ziel, &fehler)) << fehler.toStdString();
    EXPECT_EQ(datei_lesen(ziel), inhalt);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ziel).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A second copy to the same name is refused and leaves the first.
    datei_anlegen(QStringLiteral("ANDERS.KON"), "anders");
    EXPECT_FALSE(datei_neu_kopieren(programmordner() + QStringLiteral("ANDERS.KON"), ziel, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(datei_lesen(ziel), inhalt);
    // A missing source: nothing is made.
    EXPECT_FALSE(datei_neu_kopieren(programmordner() + QStringLiteral("FEHLT.KON"),
                                    programmordner() + QStringLiteral("BAU/FEHLT.KON"), &fehler));
    EXPECT_FALSE(QFileInfo::exists(programmordner() + QStringLiteral("BAU/FEHLT.KON")));
}

// Every reader (and the record files, read and written under their locks) takes only a
// regular file: a FIFO under the name is neither waited on (a writer may never come) nor
// read, a folder is not taken either; each says so with the name, and nothing is made in
// its place. A regular file beside them reads as before.
TEST_F(DateienTest, NurGewoehnlicheDateienWerdenGenommen) {
    struct Leser {
        const char* name;
        std::function<bool(const QString& pfad, QString& fehler)> lesen;
    };
    const auto satzdatei = [](const std::function<void(Satzdatei&)>& oeffnen, QString& fehler) {
        try {
            Satzdatei d;
            oeffnen(d);
            return true;
        } catch (const Laufzeitfehler& e) {
            fehler = e.nummer == 75 ? e.text : QStringLiteral("Fehler %1 statt 75").arg(e.nummer);
            return false;
        }
    };
    const std::vector<Leser> leser = {
        {"textdatei_lesen",
         [](const QString& p, QString& f) {
             QStringList z;
             return textdatei_lesen(p, z, &f);
         }},
        {"datei_lesen",
         [](const QString& p, QString& f) {
             QByteArray b;
             return ::datei_lesen(p, b, &f);
         }},
        {"eigene_textdatei_lesen",
         [](const QString& p, QString& f) {
             QStringList z;
             return eigene_textdatei_lesen(p, z, &f);
         }},
        {"datei_lesend_oeffnen",
         [](const QString& p, QString& f) {
             QFile d;
             return datei_lesend_oeffnen(d, p, &f);
         }},
        {"eigene_textzeilen_durchgehen",
         [](const QString& p, QString& f) {
             return eigene_textzeilen_durchgehen(
                 p, [](QByteArrayView) { return true; }, &f);
         }},
        {"textdatei_gesperrt_lesen",
         [](const QString& p, QString& f) {
             QStringList z;
             return textdatei_gesperrt_lesen(p, z, &f, 200);
         }},
        {"textzeile_gesperrt_anhaengen",
         [](const QString& p, QString& f) { return textzeile_gesperrt_anhaengen(p, QStringLiteral("neu"), &f, 200); }},
        {"satzdatei_oeffnen",
         [&](const QString& p, QString& f) { return satzdatei([&](Satzdatei& d) { d.oeffnen(p, 4, true); }, f); }},
        {"satzdatei_lesend",
         [&](const QString& p, QString& f) { return satzdatei([&](Satzdatei& d) { d.oeffnen_lesend(p, 4); }, f); }},
        {"profil_schreiben",
         [](const QString& p, QString& f) {
             return profil_schreiben(p, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"), &f);
         }},
        {"datei_atomar_kopieren",
         [this](const QString& p, QString& f) {
             return datei_atomar_kopieren(p, programmordner() + QStringLiteral("KOPIE.DAT"), &f);
         }},
    };
    const QString fifo = programmordner() + QStringLiteral("ZELVO_RU.LAU");
    const QString ordner = programmordner() + QStringLiteral("ZELVO.INI");
    const QString datei = programmordner() + QStringLiteral("ZELVO_RU.DAT");
    fifo_anlegen(fifo);
    ASSERT_TRUE(QDir().mkpath(ordner));
    datei_anlegen(QStringLiteral("ZELVO_RU.DAT"), "[A]\r\nB=1\r\n");
    KurzeSperrwartezeit kurz;
    for (const Leser& l : leser) {
        for (const QString& pfad : {fifo, ordner}) {
            SCOPED_TRACE(std::string(l.name) + " " + QFileInfo(pfad).fileName().toStdString());
            QString fehler;
            bool ok = true;
            EXPECT_TRUE(ohne_warten({fifo}, [&] { ok = l.lesen(pfad, fehler); }));
            EXPECT_FALSE(ok);
            EXPECT_EQ(fehler, keine_datei_text(pfad));
        }
        QString fehler;
        EXPECT_TRUE(l.lesen(datei, fehler)) << l.name << ": " << fehler.toStdString();
    }
    // What stands under the names is as it was, and nothing was copied from them.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    EXPECT_TRUE(QDir(ordner).isEmpty());
    EXPECT_EQ(datei_lesen(programmordner() + QStringLiteral("KOPIE.DAT")), datei_lesen(datei));
    // The INI reader takes a FIFO or a folder for a missing file: the default, at once.
    for (const QString& pfad : {fifo, ordner}) {
        QString wert;
        EXPECT_TRUE(ohne_warten({fifo}, [&] {
            wert = profil_lesen(pfad, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("vorgabe"));
        }));
        EXPECT_EQ(wert, QStringLiteral("vorgabe"));
    }
    // A FIFO under the name of a whole-file write's rest is no such rest: it stays.
    const QString rest = programmordner() + QStringLiteral(".ZELVO_RU.DAT.1f.tmp");
    fifo_anlegen(rest);
    int entfernt = -1;
    EXPECT_TRUE(ohne_warten(
        {rest}, [&] { entfernt = atomare_reste_entfernen(programmordner(), QStringLiteral("ZELVO_RU.DAT")); }));
    EXPECT_EQ(entfernt, 0);
    EXPECT_TRUE(name_vergeben(rest));
    EXPECT_EQ(keine_datei_text(QStringLiteral("C:\\FIBU\\HILFE.HTM")),
              QStringLiteral("Die Datei C:/FIBU/HILFE.HTM ist keine gewöhnliche Datei und wird nicht benutzt."));
}

// A file gone through line by line in blocks gives the lines a whole read gives, whatever
// block boundary a line or its CR LF falls on, a line longer than a block among them, and the
// last line without its end; the reader stops where it is told, and takes a missing file and
// a link as eigene_datei_lesen does.
TEST_F(DateienTest, ZeilenweiseDurchgegangenWieGanzGelesen) {
    QByteArray inhalt;
    for (int i = 0; inhalt.size() < 300000; ++i)
        inhalt += QByteArray(i % 97, char('a' + i % 26)) + (i % 3 ? "\r\n" : "\n") + (i == 500 ? "\n" : "");
    inhalt += QByteArray(70000, '\xE4') + "\r\n\r\n" + "ohne Ende\r";
    datei_anlegen(QStringLiteral("LANG.DAT"), inhalt);
    const QString pfad = programmordner() + QStringLiteral("lang.dat");
    QStringList zeilen;
    int bloecke = 0;
    lesepruefpunkt() = [&bloecke](const QString&) { ++bloecke; };
    ASSERT_TRUE(eigene_textzeilen_durchgehen(pfad, [&zeilen](QByteArrayView z) {
        zeilen << ansi_nach_text(z.constData(), z.size());
        return true;
    }));
    lesepruefpunkt() = {};
    EXPECT_EQ(zeilen, textzeilen_zerlegen(inhalt));
    EXPECT_GT(bloecke, 4);
    int gegeben = 0;
    ASSERT_TRUE(eigene_textzeilen_durchgehen(pfad, [&gegeben](QByteArrayView) { return ++gegeben < 3; }));
    EXPECT_EQ(gegeben, 3);
    QString fehler = QStringLiteral("?");
    EXPECT_FALSE(eigene_textzeilen_durchgehen(
        programmordner() + QStringLiteral("fehlt.dat"), [](QByteArrayView) { return true; }, &fehler));
    EXPECT_TRUE(fehler.isEmpty());
    const QString link = programmordner() + QStringLiteral("LINK.DAT");
    ASSERT_TRUE(QFile::link(programmordner() + QStringLiteral("LANG.DAT"), link));
    EXPECT_FALSE(eigene_textzeilen_durchgehen(
        link, [](QByteArrayView) { return true; }, &fehler));
    EXPECT_EQ(fehler, verknuepfung_text(link));
}

TEST_F(DateienTest, OrdnerUndPfade) {
    EXPECT_EQ(programmordner_ermitteln(), programmordner());
    EXPECT_EQ(windowsordner_ermitteln(), windowsordner());
    EXPECT_EQ(ini_pfad(QStringLiteral("ABLAGE.INI")), windowsordner() + QStringLiteral("ABLAGE.INI"));
    EXPECT_EQ(ini_pfad(QStringLiteral("C:\\FIBU\\ZELVO.INI")), QStringLiteral("C:/FIBU/ZELVO.INI"));
}

TEST(Meldung, StandardantwortenDerStile) {
    EXPECT_EQ(standardantwort(MB_OK), ANTWORT_OK);
    EXPECT_EQ(standardantwort(MB_JANEIN + MB_FRAGE), ANTWORT_JA);
    EXPECT_EQ(standardantwort(MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD), ANTWORT_NEIN);
    EXPECT_EQ(standardantwort(MB_JANEINABBRECHEN + MB_DRITTER_STANDARD), ANTWORT_ABBRECHEN);
    Meldungsrecorder r;
    r.antworten({ANTWORT_NEIN});
    EXPECT_EQ(meldung_zeigen(QStringLiteral("Programm beenden ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("ZELVO")),
              ANTWORT_NEIN);
    EXPECT_EQ(meldung_zeigen(QStringLiteral("b"), MB_OK, QStringLiteral("t")), ANTWORT_OK);
    ASSERT_EQ(r.meldungen().size(), 2);
    EXPECT_EQ(r.meldungen()[0].text, QStringLiteral("Programm beenden ?"));
    EXPECT_EQ(r.meldungen()[0].stil, 36);
}

// The file dialog for storing an output opens on the proposal and gives back an existing
// file without asking itself: the caller asks in the suite's words. Without a display
// installed the proposal is taken.
TEST_F(DateienTest, DerSpeicherdialogOeffnetBeimVorschlagUndFragtNichtSelbst) {
    EXPECT_EQ(speicherdatei_waehlen(QStringLiteral("PDF-Datei"), QStringLiteral("/x/a.pdf"), QString()),
              QStringLiteral("/x/a.pdf"));
    const QString vorhanden = datei_anlegen(QStringLiteral("Ablage/liste.pdf"), "%PDF");
    plattform::speicherfenster_einrichten();
    QString ordner, titel;
    bool gefragt = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ordner = dialog->directory().absolutePath();
        titel = dialog->windowTitle();
        // A question of the dialog's own is noted and both are closed.
        QTimer::singleShot(200, dialog, [dialog, &gefragt] {
            if (QWidget* frage = QApplication::activeModalWidget(); frage && frage != dialog) {
                gefragt = true;
                frage->close();
                dialog->reject();
            }
        });
        QMetaObject::invokeMethod(dialog, "accept");  // as the "Speichern" button does
    });
    const QString datei =
        speicherdatei_waehlen(QStringLiteral("PDF-Datei"), vorhanden, QStringLiteral("PDF-Datei (*.pdf)"));
    speicheranzeige_setzen({});
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(datei, vorhanden);
    EXPECT_EQ(ordner, programmordner() + QStringLiteral("Ablage"));
    EXPECT_EQ(titel, QStringLiteral("PDF-Datei"));
}

TEST(Meldung, FehlernummerImText) {
    EXPECT_EQ(
        fehlernr_text(QStringLiteral("Datenbank konnte nicht angelegt werden!"), 3044, QStringLiteral("Pfad ungültig")),
        QStringLiteral("Datenbank konnte nicht angelegt werden!\r\nFehlernr : 3044 Pfad ungültig"));
    EXPECT_EQ(fehlernr_text(QStringLiteral("Datenbank konnte nicht geöffnet werden!"), 3024,
                            QStringLiteral("Datei fehlt"), true),
              QStringLiteral("Datenbank konnte nicht geöffnet werden!\r\nFehlernr :3024 Datei fehlt"));
    EXPECT_EQ(fehlernr_text(QString(), -1, QString()), QStringLiteral("\r\nFehlernr : -1 "));
}
