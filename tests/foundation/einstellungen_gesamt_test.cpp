/*
 * Loads and stores the whole set of program settings and checks the order of the steps, the
 * defaults, the error messages and the behaviour when two workstations share the files. Values are
 * put into the client file and the workstation file, einstellungen_laden brings them into global
 * variables and einstellungen_speichern writes them back. Host hooks called between the steps note
 * which groups are already loaded or written, which makes the order visible. As the settings are
 * globals, the fixture loads once more without a client after each test to bring them back to
 * their defaults.
 */
#include "foundation/einstellungen_gesamt.h"

#include "diensthilfe.h"
#include "mandantenhilfe.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "platform/codepage.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDir>

#include <functional>
#include <vector>

class EinstellungenGesamtTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        Mandantenkontext = {};
    }
    void TearDown() override {
        // The settings back to their defaults, without the test's hooks.
        hostmodul_einrichten({});
        // The client has to be cleared before the load; with a client set, the load would bring
        // that client's values back instead of the defaults.
        Mandantenkontext = {};
        einstellungen_laden(0);
        DienstTest::TearDown();
    }
    void firma() { testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI")); }
    QString firmendatei() const { return programmordner() + QStringLiteral("ZELVO0.INI"); }
    QString stationsdatei() const { return windowsordner() + QStringLiteral("ZELVO_S.INI"); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and reports its own failures as well.
    void setzen(const QString& datei, const QString& abschnitt, const QString& schluessel, const QString& wert) {
        ASSERT_TRUE(profil_schreiben(datei, abschnitt, schluessel, wert));
    }
    bool vorhanden(const QString& datei, const QString& abschnitt, const QString& schluessel) {
        // The fallback text is one that no setting holds; getting it back means that the key is
        // missing.
        return profil_lesen(datei, abschnitt, schluessel, QStringLiteral("<fehlt>")) != QLatin1String("<fehlt>");
    }
};

namespace {

// Which groups hold the marker values of the client file at this moment.
QString geladene_gruppen() {
    QString s;
    if (Sort == 1) s += u'G';                                         // general settings
    if (Gitter_Buchen == 5) s += u'B';                                // grid lines
    if (Anzeige_Assistent_Start == 3) s += u'A';                      // assistant flags
    if (Firmenstammdaten.Name1 == QLatin1String("Marke")) s += u'S';  // firm master data
    if (Banken_Pfad == QLatin1String("/marke/")) s += u'P';           // data paths
    if (DruckLayout.FO_SA_OBEN == 9) s += u'F';                       // list layouts
    if (MWST_1 == 9) s += u'M';                                       // VAT rates
    if (KASSENKONTO == QLatin1String("9999")) s += u'K';              // cash book
    if (SOUND_BEGINN == 9) s += u'O';                                 // sounds
    if (Nummernkreise.Beleg == 9) s += u'N';                          // number ranges
    if (DruckLayout.RE_AB_OBEN == 9) s += u'R';                       // document head
    return s;
}

}  // namespace

TEST_F(EinstellungenGesamtTest, DieLadeschritteInIhrerReihenfolge) {
    firma();
    const QString f = firmendatei();
    setzen(f, QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Sort"), QStringLiteral(" 1"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Gitter_Buchen"), QStringLiteral(" 5"));
    // The assistant flag is the one marker kept in the workstation file. It needs no client, which
    // is why its letter A outlasts the load without one at the end of this test.
    setzen(stationsdatei(), QStringLiteral("Allgemein"), QStringLiteral("Anzeige_Assistent_Start"),
           QStringLiteral(" 3"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Stammdaten"), QStringLiteral("Name1"), QStringLiteral("Marke"));
    // Stored with backslashes, while the marker test expects "/marke/": paths are turned to
    // forward slashes on loading.
    setzen(f, QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Banken_Pfad"), QStringLiteral("\\marke\\"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Formular"), QStringLiteral("FO_SA_OBEN"), QStringLiteral(" 9"));
    setzen(f, QStringLiteral("Allgemein"), QStringLiteral("MWST_1"), QStringLiteral(" 9"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Kasse"), QStringLiteral("KASSENKONTO"), QStringLiteral("9999"));
    setzen(f, QStringLiteral("Sound"), QStringLiteral("SOUND_BEGINN"), QStringLiteral(" 9"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Nummern"), QStringLiteral("Beleg"), QStringLiteral(" 9"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Rechnungen"), QStringLiteral("RE_AB_OBEN"), QStringLiteral(" 9"));
    profil_puffer_leeren();

    QStringList aufrufe;
    Hostmodul h;
    h.programm_einstellungen_lesen = [&] { aufrufe << QStringLiteral("einstellungen ") + geladene_gruppen(); };
    h.programm_pfade_lesen = [&] { aufrufe << QStringLiteral("pfade ") + geladene_gruppen(); };
    h.programm_texte_lesen = [&](const QString& v) {
        aufrufe << QStringLiteral("texte ") + v + u' ' + geladene_gruppen();
    };
    h.programm_dateien_laden = [&](int16_t flag) {
        aufrufe << QStringLiteral("dateien ") + QString::number(flag) + u' ' + geladene_gruppen();
    };
    // Must not run during a load. If it did, its entry would appear in the list and the comparison
    // below would fail.
    h.programm_pfade_schreiben = [&] {
        aufrufe << QStringLiteral("geschrieben!");
        return Speicherergebnis{};
    };
    hostmodul_einrichten(h);
    // The argument is handed on to programm_dateien_laden, as the "dateien -1" below and the
    // "dateien 0" of the second load show.
    einstellungen_laden(-1);
    // General settings, grid lines and assistant flags are loaded before the first hook, master
    // data and paths before the second, and five more groups before the texts hook. The document
    // head, R, comes only just before the files are loaded. A program hook may rely on the groups
    // in its entry and on no others.
    EXPECT_EQ(aufrufe, (QStringList{"einstellungen GBA", "pfade GBASP", "texte Mandant-FIRMA- GBASPFMKON",
                                    "dateien -1 GBASPFMKONR"}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Koord_Pfad is always the program folder after a load.
    EXPECT_EQ(Koord_Pfad, Programmordner);

    // Without a client every per-client setting takes its default, group by group: at each
    // hook the groups still to come hold the client's values.
    aufrufe.clear();
    Mandantenkontext = {};
    einstellungen_laden(0);
    // Letters now vanish as the groups take their defaults: G and B are gone at the first hook, S
    // and P at the second. The texts entry has two blanks in a row because the section prefix is
    // empty without a client.
    EXPECT_EQ(aufrufe, (QStringList{"einstellungen ASPFMKONR", "pfade AFMKONR", "texte  AR", "dateien 0 A"}));
    EXPECT_EQ(Nummernkreise.Beleg, 1);
}

TEST_F(EinstellungenGesamtTest, EinFalscherWertHaeltDasLadenNichtAuf) {
    firma();
    const QString f = firmendatei();
    // Both 99999 here and 70000 below lie beyond 32767, the largest 16-bit number.
    setzen(f, QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Sort"), QStringLiteral(" 99999"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Kasse"), QStringLiteral("KASSEX"), QStringLiteral(" 70000"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Stammdaten"), QStringLiteral("Name1"), QStringLiteral("Marke"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Nummern"), QStringLiteral("Beleg"), QStringLiteral(" 9"));
    setzen(f, QStringLiteral("Mandant-FIRMA-Rechnungen"), QStringLiteral("RE_AB_OBEN"), QStringLiteral(" 9"));
    profil_puffer_leeren();
    bool dateien = false;
    Hostmodul h;
    // Thrown in the middle of the load. It has to be caught and shown there, or the groups that
    // follow would never be read.
    h.programm_pfade_lesen = [] { throw Laufzeitfehler(5); };
    h.programm_dateien_laden = [&](int16_t) { dateien = true; };
    hostmodul_einrichten(h);
    // A value that is neither in the file nor the default, so the 0 expected below shows that the
    // default was assigned and not the old value kept.
    Sort = 7;
    einstellungen_laden(0);
    // Each bad value takes its default with a message; an error in a hook is shown too.
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Sort")));
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Fehler ! 5"));
    EXPECT_TRUE(meldungen_.meldungen()[2].text.contains(QStringLiteral("KASSEX")));
    EXPECT_EQ(Sort, 0);
    // The master data are read after the bad Sort, and the number ranges and the document head
    // after the bad KASSEX, so these three values show that the load went on each time.
    EXPECT_EQ(Firmenstammdaten.Name1, QStringLiteral("Marke"));
    EXPECT_EQ(Nummernkreise.Beleg, 9);
    EXPECT_EQ(DruckLayout.RE_AB_OBEN, 9);
    EXPECT_TRUE(dateien);
}

TEST_F(EinstellungenGesamtTest, DieSpeicherschritteInIhrerReihenfolge) {
    firma();
    einstellungen_laden(0);
    const QString f = firmendatei();
    // Which groups are in the files at this moment.
    const auto geschrieben = [&] {
        profil_puffer_leeren();
        QString s;
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Sort"))) s += u'G';
        if (vorhanden(stationsdatei(), QStringLiteral("Allgemein"), QStringLiteral("Quick_Menue"))) s += u'U';
        if (vorhanden(stationsdatei(), QStringLiteral("Allgemein"), QStringLiteral("Anzeige_Assistent_EBK"))) s += u'A';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Standard_Uhrzeit"))) s += u'T';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Stammdaten_Dr"), QStringLiteral("HGB_Eintrag"))) s += u'S';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Bis_Monat"))) s += u'D';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Koord_Pfad"))) s += u'P';
        // The small p belongs to the same section as the P above. Koord_Pfad is there when the
        // paths hook runs and Bilanz_Pfad only at the next hook, so the program's own paths are
        // written in the middle of this group.
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Bilanz_Pfad"))) s += u'p';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Formular"), QStringLiteral("FO_SA_OBEN"))) s += u'F';
        if (vorhanden(f, QStringLiteral("Allgemein"), QStringLiteral("MWST_2"))) s += u'M';
        if (vorhanden(f, QStringLiteral("Mandant-FIRMA-Kasse"), QStringLiteral("KASSEY"))) s += u'K';
        if (vorhanden(f, QStringLiteral("Sound"), QStringLiteral("RETURN_BEEP"))) s += u'O';
        return s;
    };
    QStringList aufrufe;
    Hostmodul h;
    h.programm_pfade_schreiben = [&] {
        aufrufe << QStringLiteral("pfade ") + geschrieben();
        return Speicherergebnis{};
    };
    h.programm_einstellungen_schreiben = [&](const QString& v) {
        aufrufe << QStringLiteral("einstellungen ") + v + u' ' + geschrieben();
        return Speicherergebnis{};
    };
    h.programm_texte_schreiben = [&](const QString& v) {
        aufrufe << QStringLiteral("texte ") + v + u' ' + geschrieben();
        return Speicherergebnis{};
    };
    hostmodul_einrichten(h);
    EXPECT_TRUE(einstellungen_speichern());
    // The texts hook finds the same groups as the settings hook: nothing tracked here is written
    // between the two.
    EXPECT_EQ(aufrufe, (QStringList{"pfade GUATSDP", "einstellungen Mandant-FIRMA- GUATSDPpFMKO",
                                    "texte Mandant-FIRMA- GUATSDPpFMKO"}));
    EXPECT_FALSE(warten_aktiv());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(EinstellungenGesamtTest, GespeichertUndGeladenKommtAllesZurueck) {
    firma();
    einstellungen_laden(0);
    Sort = -1;
    Gitter_Journal = 0;
    Quick_Menue = -1;
    Firmenstammdaten.Name2 = QStringLiteral("Zweite Zeile");
    Druckschalter.Ort = 1;
    Termin_Pfad = programmordner() + QStringLiteral("termine/");
    MWST_2 = 7;
    KASSEX = 3;
    SOUND_BEGINN = 0;
    DruckLayout.FO_SA_OBEN = 2.5;
    ASSERT_TRUE(einstellungen_speichern());
    // Everything changed above is overwritten with something else before loading, so a value that
    // is right afterwards can only come from the files.
    Sort = 0;
    Gitter_Journal = -1;
    Quick_Menue = 0;
    Firmenstammdaten = {};
    Druckschalter = {};
    Termin_Pfad.clear();
    MWST_2 = 0;
    KASSEX = 0;
    SOUND_BEGINN = -1;
    DruckLayout.FO_SA_OBEN = 0;
    profil_puffer_leeren();
    einstellungen_laden(0);
    EXPECT_EQ(Sort, -1);
    EXPECT_EQ(Gitter_Journal, 0);
    EXPECT_EQ(Quick_Menue, -1);
    EXPECT_EQ(Firmenstammdaten.Name2, QStringLiteral("Zweite Zeile"));
    EXPECT_EQ(Druckschalter.Ort, 1);
    EXPECT_EQ(Termin_Pfad, programmordner() + QStringLiteral("termine/"));
    EXPECT_EQ(MWST_2, 7);
    EXPECT_EQ(KASSEX, 3);
    EXPECT_EQ(SOUND_BEGINN, 0);
    EXPECT_EQ(DruckLayout.FO_SA_OBEN, 2.5);
}

TEST_F(EinstellungenGesamtTest, OhneMandantNurDieStationsdatei) {
    einstellungen_laden(0);
    Quick_Menue = -1;
    ASSERT_TRUE(einstellungen_speichern());
    // With no client there is no client file to write to, and the store must not create one in the
    // program folder. Only the workstation file gets its keys.
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files), QStringList());
    profil_puffer_leeren();
    EXPECT_EQ(profil_lesen(stationsdatei(), QStringLiteral("Allgemein"), QStringLiteral("Quick_Menue"), QString()),
              QStringLiteral("-1"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(EinstellungenGesamtTest, AbgelehnteSchreibvorgaengeWerdenEinmalGemeldet) {
    firma();
    einstellungen_laden(0);
    // Changed only after the load, so the settings in memory are good and just the writes fail, as
    // the folder does not exist.
    Mandantenkontext.Mandantendatei = QStringLiteral("fehlt/ZELVO0.INI");
    bool texte = false;
    Hostmodul h;
    h.programm_texte_schreiben = [&](const QString&) {
        texte = true;
        // A refused write of the program's own is reported with the others, in the one box.
        return speicherergebnis_aus(false, QStringLiteral("MAHNTEXT.INI"), 1);
    };
    hostmodul_einrichten(h);
    EXPECT_FALSE(einstellungen_speichern());
    // However many writes are refused, there is one message, and it names each file concerned.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("ZELVO0.INI")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("MAHNTEXT.INI")));
    // Every write was tried: the workstation file got its keys, and the hooks ran.
    EXPECT_TRUE(texte);
    profil_puffer_leeren();
    EXPECT_TRUE(vorhanden(stationsdatei(), QStringLiteral("Allgemein"), QStringLiteral("Bitte_Warten")));
}

TEST_F(EinstellungenGesamtTest, DerEndklangErtoentZweimal) {
    firma();
    einstellungen_laden(0);
    Bitte_Warten = -1;
    SOUND_OKOFF = -1;
    SOUND_FILE_OKOFF = QStringLiteral("ende.wav");
    // Drops what was recorded before, so that the count below covers the store alone.
    klaenge_.clear();
    ASSERT_TRUE(einstellungen_speichern());
    ASSERT_EQ(klaenge_.size(), 2);
    EXPECT_TRUE(klaenge_[0].endsWith(QStringLiteral("ende.wav")));
    EXPECT_EQ(klaenge_[1], klaenge_[0]);
    Bitte_Warten = 0;
    SOUND_OKOFF = 0;
}

// Workstation A loads, workstation B stores settings into the same files, A stores: with
// nothing changed here both files stay byte for byte as B left them; then A's own changes are
// stored, except where B changed the key too, which keeps B's value and is said once. This holds
// for keys the load read ([Allgemein], master data, the workstation file) and for the groups it
// leaves unread (the print settings, read where they are used).
TEST_F(EinstellungenGesamtTest, EinAndererArbeitsplatzBehaeltWasErGeaendertHat) {
    firma();
    const QString f = firmendatei();
    const QString s = stationsdatei();
    setzen(f, QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Rand_links"), QStringLiteral(" 2.5"));
    profil_puffer_leeren();
    // Memory now holds a margin of 0 while the file has 2.5. As the load does not read this group,
    // the store must not take that 0 for a change made here.
    DruckLayout = {};  // never read here
    einstellungen_laden(0);
    // A's first store fills what is missing and leaves the margin stored before.
    ASSERT_TRUE(einstellungen_speichern());
    EXPECT_EQ(profil_lesen(f, QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Rand_links"), {}),
              QStringLiteral("2.5"));
    // A key that is missing from the file is written with the value in memory, here 0.
    EXPECT_EQ(profil_lesen(f, QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Rand_oben"), {}),
              QStringLiteral("0"));

    struct Fall {
        QString datei, abschnitt, schluessel;
        QString von_b;                    // stored by B; empty: B leaves the key
        std::function<void()> aendern_a;  // A's change; none: A leaves the key
        QString erwartet;
    };
    // Each row says what B stores, what A changes and what the file must hold at the end. B's
    // numbers have a leading blank and the expected ones have none, because reading drops it.
    const std::vector<Fall> faelle = {
        {f, "Allgemein", "MWST_1", " 16", {}, "16"},
        {f, "Mandant-FIRMA-Stammdaten", "Name1", "Huber KG", {}, "Huber KG"},
        {f, "Mandant-FIRMA-Drucken", "Rand_links", " 3.5", {}, "3.5"},
        {f, "Mandant-FIRMA-Drucken", "Rand_oben", " 4", {}, "4"},
        {f, "Mandant-FIRMA-Formular", "FO_SA_OBEN", " 9", {}, "9"},
        {f, "Mandant-FIRMA-Pfade", "Banken_Pfad", "/banken/", {}, "/banken/"},
        {s, "Allgemein", "Quick_Menue", " 0", {}, "0"},
        {f, "Mandant-FIRMA-Kasse", "KASSENKONTO", {}, [] { KASSENKONTO = QStringLiteral("1600"); }, "1600"},
        {f, "Mandant-FIRMA-Allgemein", "Sort", {}, [] { Sort = -1; }, "-1"},
        // Changed on both: B's value stays.
        {f, "Allgemein", "MWST_2", " 5", [] { MWST_2 = 10; }, "5"},
        {f, "Mandant-FIRMA-Stammdaten", "Ort", "Bremen", [] { Firmenstammdaten.Ort = QStringLiteral("Kiel"); },
         "Bremen"},
    };
    for (const Fall& fall : faelle)
        if (!fall.von_b.isEmpty()) setzen(fall.datei, fall.abschnitt, fall.schluessel, fall.von_b);
    const QByteArray mandant = datei_lesen(f);
    const QByteArray station = datei_lesen(s);
    // A's first store after B's writes. B's values differ from those in A's memory, but A has
    // changed nothing since its own last load or store, so not a byte may be written.
    EXPECT_TRUE(einstellungen_speichern());
    EXPECT_EQ(datei_lesen(f).toStdString(), mandant.toStdString());
    EXPECT_EQ(datei_lesen(s).toStdString(), station.toStdString());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // A's changes are made only now, since the store above had to run without any.
    for (const Fall& fall : faelle)
        if (fall.aendern_a) fall.aendern_a();
    EXPECT_TRUE(einstellungen_speichern());
    profil_puffer_leeren();
    for (const Fall& fall : faelle)
        EXPECT_EQ(profil_lesen(fall.datei, fall.abschnitt, fall.schluessel, QStringLiteral("<fehlt>")).toStdString(),
                  fall.erwartet.toStdString())
            << fall.abschnitt.toStdString() << '/' << fall.schluessel.toStdString();
    // Both conflicts share one message. Ort comes before MWST_2, against the order of the table,
    // because the master data are stored before the VAT rates.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Diese Einstellungen wurden inzwischen an einem anderen Arbeitsplatz geändert und nicht "
                             "überschrieben: Mandant-FIRMA-Stammdaten/Ort, Allgemein/MWST_2"));
}
