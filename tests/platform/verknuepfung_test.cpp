// No writer of the platform layer writes, appends, empties, makes or gives rights through a
// symbolic link, and no own work file is read back through one: a link planted under the
// name a writer uses, dangling or pointing at a file outside the client folder, is refused
// with a reason that names the link, and nothing outside the folder changes.
#include "platform/datenbank.h"
#include "platform/datenbank_zusatz.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"
#include "platform/sperrdatei.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

// What a file outside the folder holds: its bytes and its mode (a link: where it points).
struct Dateistand {
    // Empty also for an entry that cannot be opened for reading, such as a directory, so an empty
    // value alone does not prove an empty file.
    QByteArray inhalt;
    mode_t modus = 0;
    // The test compares two whole maps of these, and std::map compares its values with this
    // operator. Bytes and mode both count, so a bare change of rights is a difference too.
    bool operator==(const Dateistand& o) const { return inhalt == o.inhalt && modus == o.modus; }
};
// GoogleTest finds this function by its name and argument type when a comparison fails. It prints
// the size instead of the bytes, as a target can be a whole database. The mode appears in octal,
// 0644 as 644, and std::dec sets the stream back for whatever is printed next.
void PrintTo(const Dateistand& d, std::ostream* os) {
    *os << "{" << d.inhalt.size() << " bytes, mode " << std::oct << d.modus << std::dec << "}";
}

// Takes a snapshot of one folder, without descending into subfolders. Names are the keys, so
// comparing two snapshots reveals an added or missing entry as well as changed bytes or rights.
// The folder must end in a slash, because names are appended to it directly. Hidden and System
// widen the listing to dot files and to entries such as broken links.
std::map<QString, Dateistand> ordnerstand(const QString& ordner) {
    std::map<QString, Dateistand> stand;
    for (const QString& name :
         QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString pfad = ordner + name;
        struct stat st {};
        // lstat describes the entry itself, where stat would follow a link and report the rights
        // of its target. An entry that has vanished since the listing is left out.
        if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0) continue;
        QFile f(pfad);
        // The mask keeps the permission bits with setuid, setgid and sticky and drops the file
        // type: 0100644 is stored as 0644.
        stand[name] = {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), mode_t(st.st_mode & 07777)};
    }
    return stand;
}

// The smallest table the database cases need: a counter, a text field they can fill, and an index
// on that field. The index gives the load in datenbank_ladesperre something it could hold back.
Tabellendefinition linktabelle() {
    return {QStringLiteral("PROBE"),
            {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 20)},
            {{QStringLiteral("name"), {QStringLiteral("name")}, false}}};
}

// The outcome of a write: refused or not, and the reason given.
struct Ergebnis {
    bool ok = false;
    QString fehler;
};
using Schreibweise = std::function<Ergebnis(const QString& ordner)>;

// A writer: the name in the client folder the link is planted at, the call, and what the
// folder holds before (a file to rename or copy, a database beside whose log the link is).
struct Schreiber {
    // Becomes part of the test's name, so it must be unique in the list and consist of ASCII
    // letters, digits and underscores.
    const char* name;
    const char* datei;
    Schreibweise schreiben;
    // Runs before the link is planted and may be empty, which the test checks. It must not leave
    // anything under the name in datei, because the link could then not be created.
    std::function<void(const QString& ordner)> vorbereiten = {};
    // Has an effect only with Linkart::auf_eine_datei. These calls expect a database, so a real
    // one as the target rules out that they fail merely because the target is a text file.
    bool ziel_datenbank = false;  // the link points at another client's database
    bool meldet = true;           // the call is refused (a lock that only spares time is not)
};

// For functions that return success and fill in a reason. The callback gets the reason field by
// reference, and the cases pass its address on as the error argument.
Ergebnis mit_fehler(const std::function<bool(QString&)>& f) {
    Ergebnis e;
    e.ok = f(e.fehler);
    return e;
}
// For calls that report by throwing Laufzeitfehler. Number 75 yields the plain text; another
// number, say 53, puts "Fehler 53 statt 75: " in front of it, so that the output shows which error
// came. Other exception types pass through.
Ergebnis laufzeit(const std::function<void()>& f) {
    try {
        f();
        return {true, {}};
    } catch (const Laufzeitfehler& e) {
        return {false, e.nummer == 75 ? e.text : QStringLiteral("Fehler %1 statt 75: ").arg(e.nummer) + e.text};
    }
}
// Like laufzeit, but for Datenbankfehler and without looking at a number. It also catches the
// error that the datenbank_ladesperre case throws itself.
Ergebnis datenbank(const std::function<void()>& f) {
    try {
        f();
        return {true, {}};
    } catch (const Datenbankfehler& e) {
        return {false, e.text};
    }
}
// Opening for writing follows links, so this has to run before the link stands at that name. A
// short write counts as a failure too. ADD_FAILURE marks the test as failed but does not end it.
void datei_machen(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) ADD_FAILURE() << pfad.toStdString();
}

QString txt(const char* t) { return QString::fromUtf8(t); }

// The position in this list is the test parameter, used both to run a case and to name it. As a
// local static the list is built on first use, so it is ready whenever the suite's registration
// asks for its size, and references into it stay valid for the whole run.
const std::vector<Schreiber>& alle_schreiber() {
    static const std::vector<Schreiber> s = {
        {"datei_atomar_schreiben", "ZELVO_RU.ARB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) { return datei_atomar_schreiben(o + txt("ZELVO_RU.ARB"), "neu", &f); });
         }},
        {"datei_atomar_schreiben_nur_besitzer", "ZELVO_RU.LAU",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datei_atomar_schreiben(o + txt("ZELVO_RU.LAU"), "neu", &f, Dateirechte::nur_besitzer);
             });
         }},
        {"datei_neu_schreiben", "ZELVO_RU.UEB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datei_neu_schreiben(o + txt("ZELVO_RU.UEB"), "neu", &f, Dateirechte::nur_besitzer);
             });
         }},
        {"textdatei_schreiben", "EXPORT.TXT",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return textdatei_schreiben(o + txt("EXPORT.TXT"), {txt("neu")}, &f); });
         }},
        {"datei_gesperrt_ersetzen", "FIBU.GLI",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return datei_gesperrt_ersetzen(o + txt("FIBU.GLI"), "neu", &f, 200); });
         }},
        {"textdatei_gesperrt_schreiben", "ZELVO_RU.ARB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return textdatei_gesperrt_schreiben(o + txt("ZELVO_RU.ARB"), {txt("neu")}, &f, 200,
                                                     Dateirechte::nur_besitzer);
             });
         }},
        {"textzeile_gesperrt_anhaengen", "ZELVO_RU.DAT",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return textzeile_gesperrt_anhaengen(o + txt("ZELVO_RU.DAT"), txt("neu"), &f, 200);
             });
         }},
        {"textzeile_gesperrt_anhaengen_nur_besitzer", "ZELVO_RU.DAT",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return textzeile_gesperrt_anhaengen(o + txt("ZELVO_RU.DAT"), txt("neu"), &f, 200,
                                                     Dateirechte::nur_besitzer);
             });
         }},
        {"textzeilen_gesperrt_voranstellen", "ZELVO_RU.DAT",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return textzeilen_gesperrt_voranstellen(o + txt("ZELVO_RU.DAT"), {txt("neu")}, &f, 200,
                                                         Dateirechte::nur_besitzer);
             });
         }},
        {"datei_gesperrt_umschreiben", "ZELVO_RU.UEB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datei_gesperrt_umschreiben(
                     o + txt("ZELVO_RU.UEB"),
                     [](QByteArray& inhalt, QString*) {
                         // The callback accepts and supplies new bytes. A refusal therefore cannot
                         // stem from it, and a rewrite through the link would leave "neu" in the
                         // target.
                         inhalt = "neu";
                         return true;
                     },
                     &f, 200, Dateirechte::nur_besitzer);
             });
         }},
        {"datei_gesperrt_umbenennen_auf_link", "ZELVO_RU.ARB",
         [](const QString& o) {
             // Here the source is a real file made beforehand and the link occupies the new name.
             // The next case turns this round: the link is the source and the new name is free.
             return mit_fehler([&](QString& f) {
                 return datei_gesperrt_umbenennen(o + txt("ZELVO_RU.DAT"), o + txt("ZELVO_RU.ARB"), &f, 200);
             });
         },
         [](const QString& o) { datei_machen(o + txt("ZELVO_RU.DAT"), "eigene Zeile\r\n"); }},
        {"datei_gesperrt_umbenennen_vom_link", "ZELVO_RU.DAT",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datei_gesperrt_umbenennen(o + txt("ZELVO_RU.DAT"), o + txt("ZELVO_RU.ARB"), &f, 200);
             });
         }},
        {"datei_gesperrt_uebernehmen", "ZELVO_RU.DAT",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 // The callback agrees to whatever it is given, so a refusal can only come from
                 // the function itself.
                 return datei_gesperrt_uebernehmen(
                     o + txt("ZELVO_RU.DAT"), [](const QByteArray&) { return true; }, &f, 200);
             });
         }},
        {"datei_gesperrt_lesen", "ZELVO_RU.ARB",
         [](const QString& o) {
             // The bytes read are discarded. Reading leaves no trace in the other folder, so for
             // the reading cases the refusal and its reason are the real check.
             QByteArray inhalt;
             return mit_fehler(
                 [&](QString& f) { return datei_gesperrt_lesen(o + txt("ZELVO_RU.ARB"), inhalt, &f, 200); });
         }},
        {"textdatei_gesperrt_lesen", "ZELVO_RU.ARB",
         [](const QString& o) {
             QStringList zeilen;
             return mit_fehler(
                 [&](QString& f) { return textdatei_gesperrt_lesen(o + txt("ZELVO_RU.ARB"), zeilen, &f, 200); });
         }},
        {"eigene_textdatei_lesen", "ZELVO_RU.LAU",
         [](const QString& o) {
             QStringList zeilen;
             return mit_fehler([&](QString& f) { return eigene_textdatei_lesen(o + txt("ZELVO_RU.LAU"), zeilen, &f); });
         }},
        {"datei_atomar_kopieren_auf_link", "FJOURNAL.KON",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return datei_atomar_kopieren(o + txt("KOPIE.QLL"), o + txt("FJOURNAL.KON"), &f); });
         },
         [](const QString& o) { datei_machen(o + txt("KOPIE.QLL"), "eigene Buchungen"); }},
        {"datei_atomar_kopieren_vom_link", "FJOURNAL.KON",
         [](const QString& o) {
             // The copy would land in the client's own folder, which the snapshot does not cover.
             // Only the expected refusal reveals that another client's bytes were read through the
             // link.
             return mit_fehler(
                 [&](QString& f) { return datei_atomar_kopieren(o + txt("FJOURNAL.KON"), o + txt("KOPIE.ZIE"), &f); });
         }},
        {"datei_neu_kopieren_auf_link", "FJOURNAL.KON",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return datei_neu_kopieren(o + txt("KOPIE.QLL"), o + txt("FJOURNAL.KON"), &f); });
         },
         [](const QString& o) { datei_machen(o + txt("KOPIE.QLL"), "eigene Buchungen"); }},
        {"datei_neu_kopieren_vom_link", "FJOURNAL.KON",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return datei_neu_kopieren(o + txt("FJOURNAL.KON"), o + txt("KOPIE.ZIE"), &f); });
         }},
        {"datei_umbenennen", "FJOURNAL.OLD",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return datei_umbenennen(o + txt("FJOURNAL.KON"), o + txt("FJOURNAL.OLD"), &f); });
         },
         [](const QString& o) { datei_machen(o + txt("FJOURNAL.KON"), "eigenes Journal"); }},
        {"nur_besitzer_lesbar_anlegen", "ZELVO_RU.DAT",
         [](const QString& o) {
             // With a dangling link, a file created through it would turn up as a new entry in the
             // other folder. With an existing target, rights narrowed through the link would
             // differ from the 0644 the test sets.
             return mit_fehler([&](QString& f) { return nur_besitzer_lesbar(o + txt("ZELVO_RU.DAT"), true, &f); });
         }},
        {"nur_besitzer_lesbar", "ZELVO_RU.ARB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) { return nur_besitzer_lesbar(o + txt("ZELVO_RU.ARB"), false, &f); });
         }},
        {"satzdatei_anlegen", "FKASSE.KON",
         [](const QString& o) {
             return laufzeit([&] {
                 Satzdatei d;
                 d.oeffnen(o + txt("FKASSE.KON"), 4, true);
                 // Reached only if opening did not throw. The write then makes the mistake
                 // visible: four bytes at position 0 would replace the start of the target's text.
                 d.schreiben_bytes(0, "neu!", 4);
             });
         }},
        {"satzdatei_oeffnen", "FSALDEN.DAT",
         [](const QString& o) {
             return laufzeit([&] {
                 Satzdatei d;
                 d.oeffnen(o + txt("FSALDEN.DAT"), 4, false);
                 d.leeren();
             });
         }},
        {"satzdatei_lesend", "FBUCHEN.LAU",
         [](const QString& o) {
             return laufzeit([&] {
                 Satzdatei d;
                 d.oeffnen_lesend(o + txt("FBUCHEN.LAU"), 4);
             });
         }},
        {"profil_schreiben", "ZELVO0.INI",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return profil_schreiben(o + txt("ZELVO0.INI"), txt("A"), txt("B"), txt("2"), &f); });
         }},
        {"profil_schreiben_mehrere", "ZELVO0.INI",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return profil_schreiben_mehrere(o + txt("ZELVO0.INI"), {{txt("A"), txt("C"), txt("3")}}, &f);
             });
         }},
        {"profil_zaehler_ziehen", "ZELVO0.INI",
         [](const QString& o) {
             Ergebnis e;
             // This function returns an optional instead of a bool; an empty one counts as
             // refused.
             e.ok = profil_zaehler_ziehen(o + txt("ZELVO0.INI"), txt("A"), txt("B"), 1, 100, &e.fehler).has_value();
             return e;
         }},
        {"profil_schluessel_loeschen", "ZELVO0.INI",
         [](const QString& o) {
             // The target text holds section A with key B, so a deletion carried out through the
             // link would really change it. The case that deletes the section relies on the same
             // text.
             return mit_fehler(
                 [&](QString& f) { return profil_schluessel_loeschen(o + txt("ZELVO0.INI"), txt("A"), txt("B"), &f); });
         }},
        {"profil_abschnitt_loeschen", "ZELVO0.INI",
         [](const QString& o) {
             return mit_fehler(
                 [&](QString& f) { return profil_abschnitt_loeschen(o + txt("ZELVO0.INI"), txt("A"), &f); });
         }},
        {"datenbankdatei_kopieren_auf_link", "ARTIKEL.WAR",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datenbankdatei_kopieren(o + txt("ARTIKEL.MDB"), o + txt("ARTIKEL.WAR"), &f);
             });
         },
         [](const QString& o) { Datenbank::anlegen(o + txt("ARTIKEL.MDB"), {linktabelle()}); }},
        {"datenbankdatei_kopieren_vom_link",
         "ARTIKEL.MDB",
         [](const QString& o) {
             return mit_fehler([&](QString& f) {
                 return datenbankdatei_kopieren(o + txt("ARTIKEL.MDB"), o + txt("ARTIKEL.WAR"), &f);
             });
         },
         {},
         true},
        {"datenbank_anlegen", "ARTIKEL.MDB",
         [](const QString& o) {
             return datenbank([&] { Datenbank::anlegen(o + txt("ARTIKEL.MDB"), {linktabelle()}); });
         }},
        {"datenbank_oeffnen",
         "ARTIKEL.MDB",
         [](const QString& o) {
             return datenbank([&] {
                 // The refusal is expected from opening. The statements after it run only if the
                 // link was followed, and then store a record.
                 Datenbank db = Datenbank::oeffnen(o + txt("ARTIKEL.MDB"));
                 Recordset r = db.recordset(txt("PROBE"));
                 r.neu();
                 r.setzen(txt("name"), txt("neu"));
                 r.speichern();
             });
         },
         {},
         true},
        {"datenbank_protokoll", "ARTIKEL.MDB-wal",
         [](const QString& o) {
             return datenbank([&] {
                 // The database itself is genuine; only the name SQLite uses for its write-ahead
                 // log is taken by the link. The record is stored so that the log is really
                 // needed. The preparation must leave no such log behind, or the link could not be
                 // planted.
                 Datenbank db = Datenbank::oeffnen(o + txt("ARTIKEL.MDB"));
                 Recordset r = db.recordset(txt("PROBE"));
                 r.neu();
                 r.setzen(txt("name"), txt("neu"));
                 r.speichern();
             });
         },
         [](const QString& o) { Datenbank::anlegen(o + txt("ARTIKEL.MDB"), {linktabelle()}); }},
        {"datenbank_gemeinsamer_speicher", "ARTIKEL.MDB-shm",
         [](const QString& o) {
             // Here reading the table names is enough, without storing a record. The link stands
             // at the name of SQLite's shared-memory file, beside a genuine database.
             return datenbank([&] { Datenbank::oeffnen(o + txt("ARTIKEL.MDB")).tabellennamen(); });
         },
         [](const QString& o) { Datenbank::anlegen(o + txt("ARTIKEL.MDB"), {linktabelle()}); }},
        // The lock of a load that holds indexes back only spares time: under a link the load
        // goes on with its indexes.
        {"datenbank_ladesperre", "ARTIKEL.MDB-laden",
         [](const QString& o) {
             return datenbank([&] {
                 Datenbank db = Datenbank::oeffnen(o + txt("ARTIKEL.MDB"));
                 Ladebetrieb lauf(db, txt("PROBE"));
                 // Holding indexes back would mean the lock was obtained through the link.
                 // Throwing turns that into ok = false, which fails the test, since this entry has
                 // meldet = false and must succeed.
                 if (lauf.indexe_zurueckgehalten())
                     throw Datenbankfehler(0, txt("die Sperre kam durch die Verknüpfung"));
                 lauf.beenden();
             });
         },
         [](const QString& o) { Datenbank::anlegen(o + txt("ARTIKEL.MDB"), {linktabelle()}); }, false, false},
    };
    return s;
}

// The two kinds catch different mistakes: a dangling link shows whether a writer creates the
// target, a link to an existing file whether it changes bytes or rights.
enum class Linkart { ins_leere, auf_eine_datei };

// The parameter pairs an index into alle_schreiber() with a kind of link. Both folders lie side by
// side under the program folder, so what a writer legitimately does in its own folder never shows
// in the snapshot of the other.
class Verknuepfungen : public OrdnerTest, public ::testing::WithParamInterface<std::tuple<size_t, Linkart>> {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        // Set for the duration of one test; TearDown withdraws it with std::nullopt before the
        // base class cleans up.
        datenbankserver_vorgeben(Datenbankserver{});
        ASSERT_TRUE(QDir().mkpath(mandant()));
        ASSERT_TRUE(QDir().mkpath(fremd()));
    }
    void TearDown() override {
        datenbankserver_vorgeben(std::nullopt);
        OrdnerTest::TearDown();
    }
    // The closing slash is required here and in fremd(), because file names are appended without a
    // separator.
    QString mandant() const { return programmordner() + QStringLiteral("FIRMA/"); }
    QString fremd() const { return programmordner() + QStringLiteral("ANDERE/"); }
};

// The order matters: prepare the folder, create the target, plant the link, take the snapshot,
// then call the writer. A snapshot taken earlier would count the test's own preparations as
// changes.
TEST_P(Verknuepfungen, WerdenAbgewiesenUndDasZielBleibtWieEsWar) {
    const Schreiber& s = alle_schreiber()[std::get<0>(GetParam())];
    const bool auf_datei = std::get<1>(GetParam()) == Linkart::auf_eine_datei;
    KurzeSperrwartezeit kurz;
    if (s.vorbereiten) s.vorbereiten(mandant());
    // The target: another client's file (an INI text every writer could take for its own,
    // readable by others, so that a change of rights shows), or its database; or nothing.
    const QString ziel = fremd() + QStringLiteral("ZIEL");
    if (auf_datei) {
        if (s.ziel_datenbank) {
            Datenbank::anlegen(ziel, {linktabelle()});
        } else {
            datei_machen(ziel, "[A]\r\nB=1\r\n");
        }
        // Sets the mode regardless of the umask. Under umask 077 the file would start as 0600, and
        // a writer narrowing the rights to the owner would go unnoticed.
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0644), 0);
    }
    const QString link = mandant() + QString::fromLatin1(s.datei);
    // QFile::link does not overwrite an existing name, but it does accept a target that is
    // missing, which the dangling case needs.
    ASSERT_TRUE(QFile::link(ziel, link));
    const auto vorher = ordnerstand(fremd());
    const Ergebnis e = s.schreiben(mandant());

    if (s.meldet) {
        EXPECT_FALSE(e.ok);
        // The reason must contain the full path of the link, not merely the file name, so that the
        // user can find it.
        EXPECT_TRUE(e.fehler.contains(link)) << e.fehler.toStdString();
        EXPECT_TRUE(e.fehler.contains(QStringLiteral("symbolische Verknüpfung"))) << e.fehler.toStdString();
    } else {
        EXPECT_TRUE(e.ok) << e.fehler.toStdString();
    }
    // Nothing outside the client folder was made, changed or given other rights, and the
    // link is as it was.
    EXPECT_EQ(ordnerstand(fremd()), vorher);
    // Catches a writer that replaces the link with a regular file, for instance by renaming a
    // temporary file over it. The other folder would stay unchanged then, but symLinkTarget()
    // would return an empty string.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), ziel);
}

// Builds the readable part of the test name: index 0 with a dangling link gives
// "datei_atomar_schreiben_ins_Leere".
std::string schreibername(const ::testing::TestParamInfo<std::tuple<size_t, Linkart>>& info) {
    return std::string(alle_schreiber()[std::get<0>(info.param)].name) +
           (std::get<1>(info.param) == Linkart::ins_leere ? "_ins_Leere" : "_auf_eine_Datei");
}

// Runs each writer with both kinds of link. The upper end of Range is exclusive and taken from the
// list, so a new entry in alle_schreiber() gets its two tests without a change here.
INSTANTIATE_TEST_SUITE_P(Schreiber, Verknuepfungen,
                         ::testing::Combine(::testing::Range<size_t>(0, alle_schreiber().size()),
                                            ::testing::Values(Linkart::ins_leere, Linkart::auf_eine_datei)),
                         schreibername);

}  // namespace
