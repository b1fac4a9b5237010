// Opening a year from files built byte by byte: the header values kept in memory and
// written back unchanged, the older versions with their messages, the lock on the header,
// the settings and the main-window refresh, the master access code as a setting, the
// prompt window, a year put back by hand from its backup, the next year, and the conversion
// of an old journal.
#include "jahrtest.h"

#include "books/buecherports.h"
#include "books/buchung_aendern.h"
#include "books/datensicherung.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "books/jahresuebernahme.h"
#include "books/jahreskopf.h"
#include "books/jahresspeicherung.h"
#include "books/salden.h"
#include "books/windows/codeabfrage.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form15.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTimer>

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace {

struct Altbuchung {
    const char* beleg;
    const char* datum;
    const char* soll;
    const char* haben;
    double betrag;
    const char* text;
};

// One record of the old journal (168 bytes) at its offsets; the record numbers it carries
// are those of the old account files.
QByteArray altsatz(const Altbuchung& b, double soll_nr, double haben_nr) {
    Bytes s(ALTJOURNALSATZ_LAENGE);
    s.f64(0, soll_nr).f64(8, haben_nr).text(16, 9, b.beleg).text(25, 5, b.datum).text(30, 5, b.soll);
    s.text(35, 5, b.haben).f64(40, b.betrag).text(48, 40, b.text).text(88, 40, "").text(128, 40, "");
    return s.daten();
}

// The journal record posting makes of an old booking: both record numbers, the split
// fields Soll 1 and Haben 1, the rest blank or 0.
QByteArray neusatz(const Altbuchung& b, double soll_nr, double haben_nr) {
    Bytes s(JOURNALSATZ_LAENGE);
    s.roh(0, altsatz(b, soll_nr, haben_nr));
    for (int i = 0; i < 8; ++i) s.text(194 + 5 * i, 5, i == 0 ? b.soll : i == 4 ? b.haben : "");
    s.f64(234, b.betrag).f64(234 + 4 * 8, b.betrag);
    return s.daten();
}

QByteArray journalkopf(const QByteArray& datum) {
    Bytes s(JOURNALSATZ_LAENGE);
    s.text(16, 9, "").text(25, 5, datum.left(5)).text(30, 5, "").text(35, 5, "");
    s.text(48, 40, ":angelegt").text(88, 40, "").text(128, 40, "");
    for (int i = 0; i < 8; ++i) s.text(194 + 5 * i, 5, "");
    return s.daten();
}

QByteArray heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1(); }

// Three bookings of an old journal, with the record numbers of the old account files.
const std::array<Altbuchung, 3> ALTBUCHUNGEN = {Altbuchung{"R-1", "05.03", "1200", "8400", 119.99, "Erloes"},
                                                Altbuchung{"K-2", "06.03", "1000", "1200", 50, "Bar"},
                                                Altbuchung{"R-3", "07.03", "1200", "8400", 0.1 + 0.2, "krumm"}};
QByteArray altjournal_beispiel() {
    QByteArray b;
    for (size_t i = 0; i < ALTBUCHUNGEN.size(); ++i) b += altsatz(ALTBUCHUNGEN[i], 7 + double(i), 9 + double(i));
    return b;
}
// The journal the conversion makes of it.
QByteArray neujournal_beispiel() {
    return journalkopf(heute()) + neusatz(ALTBUCHUNGEN[0], 2, 2) + neusatz(ALTBUCHUNGEN[1], 2, 3) +
           neusatz(ALTBUCHUNGEN[2], 4, 3);
}

}  // namespace

class JahrOeffnen : public JahrTest {
protected:
    KurzeSperrwartezeit kurz_;
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_leeren();
        zugriffsrechte_vorbelegen();
        alte_jahre_ = Jahresliste;
        jahresliste_fuellen();
        Mandantenkontext.Jahresindex = int16_t(Jahresliste.indexOf(QStringLiteral("2024")));
        Dienstfenster d;
        d.kein_zugriff_zeigen = [this] { ++verweigert_; };
        dienstfenster_setzen(d);
    }
    void TearDown() override {
        Buecherports.codeabfrage = nullptr;
        Buecherports.kontenarten_speichern = nullptr;
        Buecherports.eroeffnungsbilanz_vorbereiten = nullptr;
        hostmodul().fenster_zeigen = [](const QString&) {};
        hostmodul_einrichten(Hostmodul{});
        dienstfenster_setzen(Dienstfenster{});
        Direktbearbeitung_Code = QStringLiteral("KORVU");
        Zugriffscode.clear();
        zugriffsrechte_leeren();
        AlterJahresordner.clear();
        NeuesJahr.clear();
        Jahresliste = alte_jahre_;
        Datensicherung = DatensicherungSatz();
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }

    void konten_eintragen() {
        konto_eintragen(0, 0, QStringLiteral("0100"));
        konto_eintragen(1, 0, QStringLiteral("1000"));
        konto_eintragen(1, 5, QStringLiteral("1200"));
        konto_eintragen(8, 3, QStringLiteral("8400"));
        konto_eintragen(8, 6, QStringLiteral("9000"));  // EBK
        konto_eintragen(8, 7, QStringLiteral("9998"));  // GuV
        konto_eintragen(3, 1, QStringLiteral("3000"));  // EK
        konto_eintragen(8, 8, QStringLiteral("9999"));  // SBK
    }

    // The header texts of a year of that version with a value in every kept record.
    std::array<QString, 41> kopf(const QString& version) const {
        std::array<QString, 41> r;
        r[1] = QStringLiteral("FIBU") + version;
        r[2] = QStringLiteral("2024");
        QString pfad = jahresordner();
        pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
        r[7] = pfad.size() > 38 ? QString() : pfad;
        const char* zahlen[] = {nullptr, nullptr, nullptr, nullptr, " 1.5", " 2",  "-3",        nullptr,    "0",
                                "0",     " 330",  " 9",    " 0",    " 0",   " 14", " 15",       " 1600.25", "0",
                                " 18",   " 19",   "0",     " 21",   " 22",  " 7",  "03.04.2024"};
        for (int nr = 4; nr <= 24; ++nr)
            if (zahlen[nr]) r[size_t(nr)] = QString::fromLatin1(zahlen[nr]);
        for (int nr = 25; nr <= 34; ++nr) r[size_t(nr)] = zahl_text(nr);
        r[35] = QStringLiteral("9000 ");
        r[36] = QStringLiteral("9998 ");
        r[37] = QStringLiteral("3000 ");
        r[38] = QStringLiteral("9999 ");
        r[39] = r[40] = QStringLiteral("0");
        return r;
    }
    // 40 records of 40 bytes: a 2-byte length, the characters, zero bytes after them.
    static QByteArray kopfbytes(const std::array<QString, 41>& r) {
        QByteArray b;
        for (int nr = 1; nr <= 40; ++nr) {
            const QByteArray text = r[size_t(nr)].toLatin1();
            b += Bytes(KOPFSATZ_LAENGE).i16(0, int16_t(text.size())).roh(2, text).daten();
        }
        return b;
    }
    void datei_schreiben(const QString& name, const QByteArray& inhalt) {
        ASSERT_TRUE(datei_atomar_schreiben(pfad(name), inhalt));
    }
    // A year on disk: the chart in the layout of the version, account files with their
    // header, the journal as given, FSALDEN.DAT; then memory as after a program start.
    void jahr_bereitstellen(const QString& version, const QByteArray& journal = {}) {
        konten_eintragen();
        QByteArray rel;
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s) {
                const KontoSatz& z = Kontentabelle[size_t(k)][size_t(s)];
                rel += version < QStringLiteral("4.03-24.411") ? z.satz_alt().daten()
                       : version < QStringLiteral("4.08")      ? z.satz_403().daten()
                                                               : z.satz().daten();
            }
        datei_schreiben(QStringLiteral("fkonten.rel"), rel);
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s)
                if (Kontentabelle[size_t(k)][size_t(s)].ist_konto())
                    datei_schreiben(QStringLiteral("F") + rechts_trimmen(Kontentabelle[size_t(k)][size_t(s)].Nummer) +
                                        QStringLiteral(".KON"),
                                    kontenblatt_kopf("01.01.2024"));
        datei_schreiben(QStringLiteral("FJOURNAL.KON"), journal);
        QFile::remove(pfad(QStringLiteral("FJOURNAL.OLD")));
        datei_schreiben(QStringLiteral("FSALDEN.DAT"), QByteArray(SALDENDATEI_LAENGE, '\0'));
        datei_schreiben(QStringLiteral("fkonten.dat"), kopfbytes(kopf(version)));
        zugriffsrechte_vorbelegen();
        ASSERT_TRUE(zugriffscodes_speichern());
        buecherzustand_zuruecksetzen();
        meldungen_.leeren();
    }
    int zaehle(const QString& text) const {
        int n = 0;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) n += m.text == text ? 1 : 0;
        return n;
    }
    void code_geben(const QString& code) {
        ASSERT_TRUE(zugriffscode_setzen(1, code));
        ASSERT_TRUE(zugriffscodes_speichern());
        std::array<QString, 41> r = kopf(QStringLiteral("5.06-50.696"));
        r[3] = zugriffsmarke();
        datei_schreiben(QStringLiteral("fkonten.dat"), kopfbytes(r));
    }
    SaldoSatz saldo(int klasse, int slot) const {
        return SaldoSatz::aus_satz(
            Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot))));
    }

    QStringList alte_jahre_;
    int verweigert_ = 0;
};

const QString AELTERE = QStringLiteral("Dies ist eine ältere Version! Bitte auf neuen Stand abspeichern!");

TEST_F(JahrOeffnen, KopfwerteImSpeicherUndByteGleichZurueckgeschrieben) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    const QByteArray vorher = inhalt(QStringLiteral("fkonten.dat"));
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Jahreswerte, (std::array<double, 7>{1.5, 2, -3, 14, 15, 21, 22}));
    EXPECT_EQ(Kennzahlenwerte.Gewinn_Verlust, 1600.25);
    EXPECT_EQ(Kennzahlenwerte.Neues_Eigenkapital, 18);
    EXPECT_EQ(Kennzahlenwerte.Altes_Eigenkapital, 19);
    EXPECT_EQ(Kennzahlenwerte.Summe_Aktiv, 25);
    EXPECT_EQ(Kennzahlenwerte.Aufwendungen, 28);
    EXPECT_EQ(Kennzahlenwerte.Kasse, 34);
    EXPECT_EQ(Aenderungszaehler, 7);
    EXPECT_EQ(Aenderungsdatum, QStringLiteral("03.04.2024"));
    EXPECT_EQ(Systemkontennummern.GuV, QStringLiteral("9998 "));
    // The system accounts take the cells the header names.
    EXPECT_EQ((std::make_pair(Systemkonten.EBK_Klasse, Systemkonten.EBK_Slot)),
              (std::make_pair<int16_t, int16_t>(8, 6)));
    EXPECT_EQ((std::make_pair(Systemkonten.GuV_Klasse, Systemkonten.GuV_Slot)),
              (std::make_pair<int16_t, int16_t>(8, 7)));
    EXPECT_EQ((std::make_pair(Systemkonten.EK_Klasse, Systemkonten.EK_Slot)), (std::make_pair<int16_t, int16_t>(3, 1)));
    EXPECT_EQ((std::make_pair(Systemkonten.SBK_Klasse, Systemkonten.SBK_Slot)),
              (std::make_pair<int16_t, int16_t>(8, 8)));
    // The store writes every value back as it was read.
    datei_schreiben(QStringLiteral("fkonten.dat"), QByteArray());
    ASSERT_TRUE(jahresdaten_schreiben());
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")), vorher);
}

TEST_F(JahrOeffnen, SystemkontoOhneTrefferBehaeltSeinenPlatz) {
    konten_eintragen();
    Systemkontennummern = {QStringLiteral(" 9000"), QStringLiteral("7777"), QString(), QStringLiteral("9999 ")};
    systemkonten_zuordnen();
    EXPECT_EQ(Systemkonten.EBK_Slot, 6);
    EXPECT_EQ((std::make_pair(Systemkonten.GuV_Klasse, Systemkonten.GuV_Slot)),
              (std::make_pair<int16_t, int16_t>(8, 2)));
    EXPECT_EQ((std::make_pair(Systemkonten.EK_Klasse, Systemkonten.EK_Slot)), (std::make_pair<int16_t, int16_t>(3, 0)));
    EXPECT_EQ(Systemkonten.SBK_Slot, 8);
}

TEST_F(JahrOeffnen, AeltereVersionenMeldenUndUeberspringenKopfsaetze) {
    struct Fall {
        const char* version;
        int meldungen;     // "ältere Version" messages
        bool aenderungen;  // records 23 and 24 read
        bool kennzahlen;   // records 25 to 38 read
    };
    for (const Fall& f :
         {Fall{"4.00-99.999", 3, false, false}, Fall{"4.01-00.000", 2, true, false}, Fall{"4.02-00.000", 1, true, true},
          Fall{"4.03-24.415", 1, true, true}, Fall{"5.06-50.696", 0, true, true}}) {
        SCOPED_TRACE(f.version);
        jahr_bereitstellen(QString::fromLatin1(f.version));
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(zaehle(AELTERE), f.meldungen);
        EXPECT_EQ(Jahreswerte[0], 1.5);
        EXPECT_EQ(Kennzahlenwerte.Altes_Eigenkapital, 19);
        EXPECT_EQ(Aenderungszaehler, f.aenderungen ? 7 : 0);
        EXPECT_EQ(Kennzahlenwerte.Kasse, f.kennzahlen ? 34 : 0);
        EXPECT_EQ(Systemkonten.EBK_Slot, f.kennzahlen ? 6 : 0);
        // Every older year is stored at once in the current layout.
        EXPECT_EQ(Satz(inhalt(QStringLiteral("fkonten.dat")).left(KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE),
                  QStringLiteral("FIBU5.06-50.696"));
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).size(), qint64(KONTENZELLEN) * KONTOSATZ_LAENGE);
        EXPECT_EQ(rechts_trimmen(Kontentabelle[1][5].Nummer), QStringLiteral("1200"));
        EXPECT_EQ(JahrOffen, 1);
    }
}

TEST_F(JahrOeffnen, KopfdateiIstBeimLesenGesperrt) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    {
        Satzdatei andere;  // another program holds the header
        andere.oeffnen(pfad(QStringLiteral("fkonten.dat")), KOPFSATZ_LAENGE);
        andere.sperren();
        EXPECT_FALSE(jahresdaten_laden());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Laden: Fehler ! 70"));
        EXPECT_EQ(JahrOffen, 0);
    }
    meldungen_.leeren();
    EXPECT_TRUE(jahresdaten_laden());
    EXPECT_EQ(JahrOffen, 1);
}

TEST_F(JahrOeffnen, KopfdateiIstBeimSchreibenGesperrt) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    ASSERT_TRUE(jahresdaten_laden());
    const QByteArray vorher = inhalt(QStringLiteral("fkonten.dat"));
    Jahresstatus = -1;
    {
        Satzdatei andere;  // another program reads the header meanwhile
        andere.oeffnen(pfad(QStringLiteral("fkonten.dat")), KOPFSATZ_LAENGE);
        andere.sperren();
        meldungen_.leeren();
        EXPECT_FALSE(jahresdaten_schreiben());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")), vorher);
    }
    ASSERT_TRUE(jahresdaten_schreiben());
    EXPECT_EQ(Satz(satz_bytes(QStringLiteral("fkonten.dat"), KOPFSATZ_LAENGE, 13)).kurztext(0, KOPFSATZ_LAENGE),
              QStringLiteral("-1"));
}

TEST_F(JahrOeffnen, AeltererStandBleibtZuWennDasUmspeichernScheitert) {
    jahr_bereitstellen(QStringLiteral("4.05-00.000"));
    const QByteArray kopf_vorher = inhalt(QStringLiteral("fkonten.dat"));
    const QByteArray rel_vorher = inhalt(QStringLiteral("fkonten.rel"));
    // Once the header is read another program holds it: the store in the current layout fails.
    auto andere = std::make_shared<Satzdatei>();
    const QString kopfpfad = pfad(QStringLiteral("fkonten.dat"));
    meldungsanzeige_setzen([andere, kopfpfad](const QString&, int stil, const QString&) {
        if (!andere->offen()) {
            andere->oeffnen(kopfpfad, KOPFSATZ_LAENGE);
            andere->sperren();
        }
        return stil == MB_JANEIN + MB_FRAGE ? ANTWORT_JA : ANTWORT_OK;
    });
    EXPECT_FALSE(jahresdaten_laden());
    meldungsanzeige_setzen({});
    andere->schliessen();
    EXPECT_EQ(JahrOffen, 0);
    EXPECT_FALSE(buecherdatei(5).offen());
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")), kopf_vorher);
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")), rel_vorher);
}

// The conversion of an older chart stopped at each of its writes, by a failure (reported)
// or by a kill of the program: the next load opens the year with all its accounts.
class Kontenumstellung : public JahrOeffnen {
protected:
    void TearDown() override {
        schreibpruefpunkt() = nullptr;
        JahrOeffnen::TearDown();
    }
    // After a fresh start: the year opens with every account of the chart, stored in the
    // current layout under the current version.
    void oeffnet_mit_allen_konten() {
        buecherzustand_zuruecksetzen();
        schreibpruefpunkt() = nullptr;
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(JahrOffen, 1);
        int konten = 0;
        for (const auto& klasse : Kontentabelle)
            for (const KontoSatz& k : klasse) konten += k.ist_konto() ? 1 : 0;
        EXPECT_EQ(konten, 8);
        for (const auto& [klasse, slot, nummer] :
             {std::tuple{0, 0, "0100"}, std::tuple{1, 5, "1200"}, std::tuple{8, 8, "9999"}, std::tuple{3, 1, "3000"}}) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            EXPECT_EQ(rechts_trimmen(k.Nummer), QLatin1String(nummer));
            EXPECT_EQ(rechts_trimmen(k.Namen1), QStringLiteral("Konto ") + QLatin1String(nummer));
        }
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).size(), qint64(KONTENZELLEN) * KONTOSATZ_LAENGE);
        EXPECT_EQ(Satz(inhalt(QStringLiteral("fkonten.dat")).left(KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE),
                  QStringLiteral("FIBU5.06-50.696"));
    }
};

TEST_F(Kontenumstellung, EinFehlschlagBeiJedemSchreibenVerliertKeinKonto) {
    for (const char* version : {"4.05-00.000", "4.03-24.415", "4.02-00.000"}) {
        // How many writes a load makes (the whole-file writes of header and chart, and the
        // record writes of a chart already in the current layout).
        jahr_bereitstellen(QString::fromLatin1(version));
        int alle = 0;
        schreibpruefpunkt() = [&alle](const QString&) { return ++alle > 0; };
        ASSERT_TRUE(jahresdaten_laden());
        schreibpruefpunkt() = nullptr;
        ASSERT_GE(alle, 2);
        std::set<int> faelle{1, 2, 3, 4, alle / 2, alle - 1, alle};
        for (const int n : faelle) {
            if (n < 1 || n > alle) continue;
            SCOPED_TRACE(std::string(version) + " write " + std::to_string(n) + " of " + std::to_string(alle));
            jahr_bereitstellen(QString::fromLatin1(version));
            int schreiben = 0;
            schreibpruefpunkt() = [&schreiben, n](const QString&) { return ++schreiben != n; };
            EXPECT_FALSE(jahresdaten_laden());
            oeffnet_mit_allen_konten();
        }
    }
}

// A header of the current version over a chart still in the older layout, and an older
// header over a chart already converted: both read by the chart's size, and stored.
TEST_F(Kontenumstellung, KopfUndKontenplanNachAbgebrochenemSpeichern) {
    jahr_bereitstellen(QStringLiteral("4.05-00.000"));
    datei_schreiben(QStringLiteral("fkonten.dat"), kopfbytes(kopf(QStringLiteral("5.06-50.696"))));
    oeffnet_mit_allen_konten();
    jahr_bereitstellen(QStringLiteral("4.05-00.000"));
    konten_eintragen();
    ASSERT_TRUE(konten_speichern());  // the converted chart, the header still the old one
    EXPECT_EQ(Satz(inhalt(QStringLiteral("fkonten.dat")).left(KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE),
              QStringLiteral("FIBU4.05-00.000"));
    oeffnet_mit_allen_konten();
}

// Arguments: program folder, Windows folder, n. The program is killed at the n-th of its
// steps that change files: each write of the books' stores, the message after the account
// files of a journal conversion were deleted, each booking the conversion posted.
// Exit 77: killed there; 0: the load ran through before that step.
KINDAUFGABE(jahr_laden_bis_schritt) {
    ordner_umlenken(argumente.value(0), argumente.value(1));
    Programmordner = programmordner_ermitteln();
    Programmname = QStringLiteral("ZELVO NT");
    static int schritte = 0;
    static int bis = 0;
    bis = argumente.value(2).toInt();
    const auto schritt = [] {
        if (++schritte == bis) std::_Exit(77);
    };
    meldungsanzeige_setzen([schritt](const QString& text, int stil, const QString&) {
        if (text == QStringLiteral("Die Konten wurden gelöscht !")) schritt();
        return stil == MB_JANEIN + MB_FRAGE ? ANTWORT_JA : ANTWORT_OK;
    });
    Hauptfensterzugang zugang;
    zugang.statustext_setzen = [schritt](const QString& text) {
        if (text.startsWith(QStringLiteral("Konv.:"))) schritt();
    };
    hauptfensterzugang_setzen(zugang);
    schreibpruefpunkt() = [schritt](const QString&) {
        schritt();
        return true;
    };
    for (int j = 1990; j <= 2024; ++j) Jahresliste << QString::number(j);
    Mandantenkontext.Basispfad = Programmordner;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = Programmordner + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = Programmordner + QStringLiteral("FIRMA/2024/");
    Mandantenkontext.Jahresindex = int16_t(Jahresliste.indexOf(QStringLiteral("2024")));
    zugriffsrechte_vorbelegen();
    return jahresdaten_laden() ? 0 : 1;
}

TEST_F(Kontenumstellung, EinAbbruchBeiJedemSchrittVerliertKeinKontoUndKeineBuchung) {
    struct Fall {
        const char* version;
        QByteArray journal;  // the old journal, converted with the year (empty: none)
    };
    for (const Fall& f : {Fall{"4.05-00.000", {}}, Fall{"4.02-00.000", altjournal_beispiel()}}) {
        bool durchgelaufen = false;
        int abbrueche = 0;
        // The steps up to the first record writes of a chart already converted.
        for (int n = 1; !durchgelaufen && n <= 8; ++n) {
            SCOPED_TRACE(std::string(f.version) + " killed at step " + std::to_string(n));
            jahr_bereitstellen(QString::fromLatin1(f.version), f.journal);
            QProcess kind;
            kind.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("jahr_laden_bis_schritt"),
                                             programmordner(), windowsordner(), QString::number(n)});
            ASSERT_TRUE(kind.waitForFinished(60000));
            ASSERT_TRUE(kind.exitCode() == 77 || kind.exitCode() == 0) << kind.readAllStandardError().toStdString();
            durchgelaufen = kind.exitCode() == 0;
            abbrueche += durchgelaufen ? 0 : 1;
            oeffnet_mit_allen_konten();
            if (!f.journal.isEmpty()) {
                EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), neujournal_beispiel());
                EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.OLD")), f.journal);
                EXPECT_EQ(saldo(1, 5).SummeHaben, 50);
            }
        }
        EXPECT_EQ(abbrueche, f.journal.isEmpty() ? 2 : 8) << f.version;
    }
}

TEST_F(JahrOeffnen, LaedtEinstellungenUndFrischtDasHauptfensterAuf) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    int gelesen = 0, aufgefrischt = 0, offen_beim_auffrischen = -9;
    int16_t dateiflag = 0;
    Hostmodul h;
    h.programm_einstellungen_lesen = [&] { ++gelesen; };
    h.programm_dateien_laden = [&](int16_t flag) { dateiflag = flag; };
    hostmodul_einrichten(h);
    QObject empfaenger;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger, [&] {
        ++aufgefrischt;
        offen_beim_auffrischen = JahrOffen;
    });
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Sonstiges"), QStringLiteral("Direktbearbeitung_Code"),
                                 QStringLiteral("Umbuchen-9"), QStringLiteral("ZELVO_S.INI")));
    ASSERT_TRUE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(dateiflag, -1);
    EXPECT_EQ(aufgefrischt, 1);
    EXPECT_EQ(offen_beim_auffrischen, 1);  // refreshed after the year opened
    EXPECT_EQ(Direktbearbeitung_Code, QStringLiteral("Umbuchen-9"));
    EXPECT_EQ(AlterJahresordner, jahresordner());
    // An open year is not loaded again; the window is refreshed all the same.
    ASSERT_TRUE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(aufgefrischt, 2);
    // A load that stops early refreshes the window too.
    buecherzustand_zuruecksetzen();
    datei_schreiben(QStringLiteral("fkonten.dat"), QByteArray(40 * KOPFSATZ_LAENGE, 'x'));
    EXPECT_FALSE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    EXPECT_EQ(aufgefrischt, 3);
    EXPECT_EQ(offen_beim_auffrischen, 0);
}

TEST_F(JahrOeffnen, GeneralzugriffscodeIstEineEinstellung) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    code_geben(QStringLiteral("zweiter"));
    char hash[crypto_pwhash_STRBYTES];
    ASSERT_GE(sodium_init(), 0);
    ASSERT_EQ(crypto_pwhash_str(hash, "Notfall-2", 9, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    struct Fall {
        const char* einstellung;  // nullptr: no key, the default holds
        const char* eingabe;
        int benutzer;
    };
    for (const Fall& f :
         {Fall{nullptr, "PLUDA-WEN", 0}, Fall{nullptr, "pluda-wen", 3}, Fall{"", "PLUDA-WEN", 3},
          Fall{"Notfall-1", "Notfall-1", 0}, Fall{"Notfall-1", "PLUDA-WEN", 3}, Fall{hash, "Notfall-2", 0},
          Fall{hash, "Notfall-3", 3}, Fall{hash, hash, 3}, Fall{"Notfall-1", "zweiter", 1}}) {
        SCOPED_TRACE(std::string(f.einstellung ? f.einstellung : "(default)") + " / " + f.eingabe);
        if (f.einstellung) {
            ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Sonstiges"), QStringLiteral("Generalzugriffscode"),
                                         QString::fromLatin1(f.einstellung), QStringLiteral("ZELVO_S.INI")));
        }
        buecherzustand_zuruecksetzen();
        zugriffsrechte_leeren();
        verweigert_ = 0;
        int gefragt = 0;
        Buecherports.codeabfrage = [&] {
            ++gefragt;
            Zugriffscode = QString::fromLatin1(f.eingabe);
        };
        EXPECT_EQ(jahresdaten_laden(), f.benutzer < 3);
        EXPECT_EQ(gefragt, 1);
        EXPECT_EQ(Zugriffsrechte.Benutzerindex, f.benutzer);
        EXPECT_TRUE(Zugriffscode.isEmpty());
        if (f.benutzer == 0) {
            EXPECT_EQ(Zugriffsrechte.Benutzer[0].recht(9), -1);
        }
        EXPECT_EQ(verweigert_, f.benutzer == 3 ? 1 : 0);  // the no-access window (Bild_Dienst -1)
    }
}

TEST_F(JahrOeffnen, DieProgrammabfrageZeigtForm15) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    code_geben(QStringLiteral("zweiter"));
    buecher::codeabfrage_einrichten();
    ASSERT_TRUE(Buecherports.codeabfrage);
    bool gezeigt = false;
    QTimer::singleShot(0, [&gezeigt] {
        auto* f = qobject_cast<grundlage::Form15*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        gezeigt = true;
        f->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("zweiter"));
        f->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    });
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 1);
}

// A backup put back by hand as the backup window's restore help says: with the program ended,
// the year folder named in DATENS_FI.DAT renamed aside and made anew empty, the files the index
// lists checked by their sizes and copied into it from the year folder of the backup. The year
// opens as it stood at the backup (an account and a booking made since are not in it) and takes
// bookings again.
TEST_F(JahrOeffnen, EineVonHandZurueckgeholteSicherungOeffnetIhrenStand) {
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    ASSERT_TRUE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("8400"), 100));
    Buchungsjahr = QStringLiteral("2024");
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
    dateinamen_vorbelegen();
    kontext_setzen();  // the default names set the year folder to the program folder
    const QString ziel = wurzel_.path() + QStringLiteral("/stick/");
    ASSERT_TRUE(QDir().mkpath(ziel));
    Datensicherung = DatensicherungSatz();
    Datensicherung.Ziellaufwerk = ziel;
    Datensicherung.Konten_Pfad = jahresordner();
    Datensicherung.Programmpfad = programmordner();
    sicherungsliste_aufbauen();
    ASSERT_TRUE(datensicherung_ausfuehren());
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    // After the backup a new account with a booking.
    konto_eintragen(1, 7, QStringLiteral("1300"));
    ASSERT_TRUE(jahresdaten_schreiben());
    datei_schreiben(QStringLiteral("F1300.KON"), kontenblatt_kopf("01.01.2024"));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("03.01"), QStringLiteral("1300"), QStringLiteral("8400"), 55));
    buecherzustand_zuruecksetzen();

    const QString jahr = jahresordner();
    QStringList index;
    ASSERT_TRUE(textdatei_lesen(ziel + QStringLiteral("FIRMA/DATENS_FI.DAT"), index));
    ASSERT_EQ(index.value(0), QStringLiteral("DATENSICHERUNG_KONTEN1"));
    ASSERT_EQ(index.value(1), jahr);
    QString ohne_trenner = jahr;
    ohne_trenner.chop(1);
    ASSERT_TRUE(QDir().rename(ohne_trenner, ohne_trenner + QStringLiteral(".ALT")));
    ASSERT_TRUE(QDir().mkpath(jahr));
    const int anzahl = index.value(3).trimmed().toInt();
    ASSERT_GT(anzahl, 0);
    ASSERT_EQ(index.size(), 4 + 2 * anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const QString name = index[4 + 2 * i];
        const QString gesichert = ziel + QStringLiteral("FIRMA/2024/") + name;
        EXPECT_EQ(QFileInfo(gesichert).size(), index[5 + 2 * i].trimmed().toLongLong()) << name.toStdString();
        ASSERT_TRUE(QFile::copy(gesichert, jahr + name)) << name.toStdString();
    }
    meldungen_.leeren();
    ASSERT_TRUE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
    EXPECT_FALSE(Kontentabelle[1][7].ist_konto());
    EXPECT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("04.01"), QStringLiteral("1200"), QStringLiteral("8400"), 7));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), journal.size() + JOURNALSATZ_LAENGE);
}

class NaechstesJahr : public JahrOeffnen {
protected:
    void SetUp() override {
        JahrOeffnen::SetUp();
        Mandantenkontext.Jahresindex = int16_t(Jahresliste.indexOf(QStringLiteral("2023")));
        QDir(Mandantenkontext.Jahresordner).removeRecursively();  // the year to be made
        Mandantenkontext.Jahresordner = Mandantenkontext.Mandantenordner + QStringLiteral("2023/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        jahr_bereitstellen(QStringLiteral("5.06-50.696"));
        hostmodul_einrichten(Hostmodul());
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
        QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger_,
                         [this] { ++aufgefrischt_; });
    }
    void TearDown() override {
        uebernahmejahr_verwerfen(QString());
        JahrOeffnen::TearDown();
    }
    bool oeffnen() {
        NeuesJahrModus = -1;
        const bool ok = jahr_oeffnen(Mandantenkontext.Mandantenordner);
        NeuesJahrModus = 0;
        return ok;
    }
    // The new year is built beside its place until its opening balance is taken over.
    QString neu(const QString& name) const {
        return Mandantenkontext.Mandantenordner + QStringLiteral("2024.NEU/2024/") + name;
    }
    QStringList gezeigt_;
    int aufgefrischt_ = 0;
    QObject empfaenger_;
};

TEST_F(NaechstesJahr, WirdAusDemGeladenenJahrGemacht) {
    const QString alt = jahresordner();
    QString ordner_beim_speichern;
    int vorbereitet = 0;
    Buecherports.kontenarten_speichern = [&] {
        ordner_beim_speichern = jahresordner();
        return true;
    };
    Buecherports.eroeffnungsbilanz_vorbereiten = [&] { ++vorbereitet; };
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(AlterJahresordner, alt);
    EXPECT_EQ(NeuesJahr, QStringLiteral("2024"));
    EXPECT_EQ(jahresordner(), neu(QString()));
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2024")));
    EXPECT_EQ(ordner_beim_speichern, jahresordner());
    EXPECT_EQ(vorbereitet, 1);
    EXPECT_EQ(aufgefrischt_, 0);  // the takeover refreshes, not the load
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_EQ(JahrOffen, 0);
    EXPECT_TRUE(QFileInfo::exists(neu(QStringLiteral("STEUERN.ART"))));
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("FJOURNAL.KON"))), journalkopf(heute()));
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("F1200.KON"))).size(), KONTENBLATTSATZ_LAENGE);
    // The new header holds the loaded year's values, the new year and the state 2.
    std::array<QString, 41> r = kopf(QStringLiteral("5.06-50.696"));
    QString pfad = Mandantenkontext.Mandantenordner + QStringLiteral("2024/");  // where it moves to
    pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
    r[7] = pfad.size() > 38 ? QString() : pfad;
    r[13] = QStringLiteral(" 2");
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("fkonten.dat"))), kopfbytes(r));
}

TEST_F(NaechstesJahr, AuchNachDemLetztenJahrDerListe) {
    // From the last listed year: the year after it is made and joins the list.
    const QString letztes = Jahresliste.last();
    const QString danach = QString::number(letztes.toInt() + 1);
    Mandantenkontext.Jahresindex = int16_t(Jahresliste.size() - 1);
    Mandantenkontext.Jahresordner = Mandantenkontext.Mandantenordner + letztes + QLatin1Char('/');
    QDir().mkpath(Mandantenkontext.Jahresordner);
    jahr_bereitstellen(QStringLiteral("5.06-50.696"));
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(NeuesJahr, danach);
    EXPECT_EQ(Jahresliste.last(), danach);
    EXPECT_EQ(Mandantenkontext.Jahresindex, Jahresliste.size() - 1);
    EXPECT_EQ(jahresordner(),
              Mandantenkontext.Mandantenordner + danach + QStringLiteral(".NEU/") + danach + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(jahresordner() + QStringLiteral("fkonten.dat")));
    EXPECT_EQ(Jahresstatus, 2);
}

TEST_F(NaechstesJahr, DieSaldendateiDesVorjahresBleibtUnberuehrt) {
    QByteArray salden(SALDENDATEI_LAENGE, '\0');
    SaldoSatz s;
    s.SummeSoll = 500;
    s.SaldoSoll = 500;
    salden.replace(qsizetype(zellensatz(1, 5) - 1) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE, s.satz().daten());
    datei_schreiben(QStringLiteral("FSALDEN.DAT"), salden);
    const QString vorjahr = pfad(QStringLiteral("FSALDEN.DAT"));
    ASSERT_TRUE(oeffnen());
    // A rebuild of the balances in the new year works on the new year's file.
    EXPECT_TRUE(salden_aufbauen());
    EXPECT_EQ(datei_lesen(vorjahr), salden);
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("FSALDEN.DAT"))).size(), SALDENDATEI_LAENGE);
}

TEST_F(NaechstesJahr, EinAeltererVorjahresstandWirdMitSeinemZustandGespeichert) {
    // A previous year of an older layout is stored in the current one as it is loaded:
    // the opening balance of the new year leaves its state as it was.
    const QString vorjahresordner = jahresordner();
    for (const char* version : {"4.05-00.000", "4.02-00.000"}) {  // the second with its journal converted
        SCOPED_TRACE(version);
        QDir(Mandantenkontext.Mandantenordner + QStringLiteral("2024")).removeRecursively();
        Mandantenkontext.Jahresindex = int16_t(Jahresliste.indexOf(QStringLiteral("2023")));
        Mandantenkontext.Jahresordner = vorjahresordner;
        jahr_bereitstellen(QString::fromLatin1(version));
        const QString vorjahr = pfad(QStringLiteral("fkonten.dat"));
        ASSERT_TRUE(oeffnen());
        const QByteArray kopf = datei_lesen(vorjahr);
        ASSERT_EQ(kopf.size(), 40 * KOPFSATZ_LAENGE);
        EXPECT_EQ(Satz(kopf.left(KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE), QStringLiteral("FIBU5.06-50.696"));
        EXPECT_EQ(Satz(kopf.mid(12 * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE),
                  QStringLiteral(" 0"));
        EXPECT_EQ(Jahresstatus, 2);  // the new year's
        EXPECT_EQ(Satz(datei_lesen(neu(QStringLiteral("fkonten.dat"))).mid(12 * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE))
                      .kurztext(0, KOPFSATZ_LAENGE),
                  QStringLiteral(" 2"));
    }
}

TEST_F(NaechstesJahr, OhneKopfDesNeuenJahresKeineUebernahme) {
    int vorbereitet = 0;
    // Something in the new folder stands where its header would be written.
    Buecherports.kontenarten_speichern = [this] { return QDir().mkpath(neu(QStringLiteral("fkonten.dat/x"))); };
    Buecherports.eroeffnungsbilanz_vorbereiten = [&] { ++vorbereitet; };
    EXPECT_FALSE(oeffnen());
    EXPECT_EQ(vorbereitet, 0);
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_FALSE(meldungen_.meldungen().isEmpty());  // the failed store was reported
    // Nothing of the year that could not be made stays behind.
    EXPECT_EQ(QDir(Mandantenkontext.Mandantenordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("2023")});
}

TEST_F(NaechstesJahr, OhneAbschlussmodulWirdGespeichertUndDieUebernahmeVerlangt) {
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form69")});
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("fkonten.dat"))).size(), 40 * KOPFSATZ_LAENGE);
    EXPECT_EQ(datei_lesen(neu(QStringLiteral("fkonten.rel"))).size(), qint64(KONTENZELLEN) * KONTOSATZ_LAENGE);
}

TEST_F(NaechstesJahr, NachAbgelehntemLadenWirdNichtsGemacht) {
    code_geben(QStringLiteral("zweiter"));
    buecherzustand_zuruecksetzen();
    int gespeichert = 0, vorbereitet = 0;
    Buecherports.kontenarten_speichern = [&] { return ++gespeichert > 0; };
    Buecherports.eroeffnungsbilanz_vorbereiten = [&] { ++vorbereitet; };
    Buecherports.codeabfrage = [] { Zugriffscode = QStringLiteral("falsch"); };
    EXPECT_FALSE(oeffnen());
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2024")));
    EXPECT_EQ(gespeichert, 0);
    EXPECT_EQ(vorbereitet, 0);
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_EQ(verweigert_, 1);
}

// --- the journal of an old year ---------------------------------------------------------

class Journalkonvertierung : public JahrOeffnen {
protected:
    const std::array<Altbuchung, 3>& buchungen_ = ALTBUCHUNGEN;
    QByteArray altjournal() const { return altjournal_beispiel(); }
};

TEST_F(Journalkonvertierung, AltesJournalWirdByteGenauUmgebucht) {
    const QByteArray alt = altjournal();
    jahr_bereitstellen(QStringLiteral("4.03-24.413"), alt);
    // Stale account files of the old layout: made anew by the conversion.
    datei_schreiben(QStringLiteral("F1200.KON"), kontenblatt_kopf("01.01.2024") + QByteArray(5 * 286, 'A'));
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.OLD")), alt);
    // Record numbers in the account files: the header is record 1 of each.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), neujournal_beispiel());
    const QByteArray f1200 = inhalt(QStringLiteral("F1200.KON"));
    ASSERT_EQ(f1200.size(), 4 * KONTENBLATTSATZ_LAENGE);
    const KontenblattSatz kopfsatz = KontenblattSatz::aus_satz(Satz(f1200.left(KONTENBLATTSATZ_LAENGE)));
    EXPECT_EQ(rechts_trimmen(kopfsatz.Beleg), QStringLiteral("ZEL-VO"));
    EXPECT_EQ(
        KontenblattSatz::aus_satz(Satz(f1200.mid(2 * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE))).Habenbetrag, 50);
    // Every account's totals, and nothing in cell (0, 0).
    EXPECT_DOUBLE_EQ(saldo(1, 5).SummeSoll, cent_runden(119.99 + 0.3));
    EXPECT_DOUBLE_EQ(saldo(1, 5).SummeHaben, 50);
    EXPECT_DOUBLE_EQ(saldo(8, 3).SummeHaben, cent_runden(119.99 + 0.3));
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 50);
    EXPECT_EQ(saldo(0, 0).SummeSoll, 0);
    EXPECT_EQ(saldo(0, 0).SummeHaben, 0);
    for (const char* text : {"Die Konten wurden gelöscht !", "Alle Buchungen sind durchgeführt worden ..."})
        EXPECT_EQ(zaehle(QString::fromUtf8(text)), 1) << text;
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(rechts_trimmen(LetzteBuchungen[2].Beleg), QStringLiteral("R-3"));
    EXPECT_EQ(Satz(inhalt(QStringLiteral("fkonten.dat")).left(KOPFSATZ_LAENGE)).kurztext(0, KOPFSATZ_LAENGE),
              QStringLiteral("FIBU5.06-50.696"));
}

TEST_F(Journalkonvertierung, OhneKonvertierungBleibtAllesUndDasJahrZu) {
    struct Fall {
        const char* name;
        QByteArray journal;
        bool alt_vorhanden;
        int antwort;
        const char* meldung;  // besides "Keine Konvertierung"; nullptr: only the question
    };
    const QByteArray alt = altjournal();
    for (const Fall& f : {Fall{"Nein", alt, false, ANTWORT_NEIN, nullptr},
                          Fall{"FJOURNAL.OLD", alt, true, ANTWORT_JA,
                               "Die Datei FJOURNAL.OLD gibt es bereits. Bitte umbenennen oder löschen !"},
                          Fall{"kein altes Format", alt + QByteArray(10, 'x'), false, ANTWORT_JA,
                               "Das Journal FJOURNAL.KON hat nicht das alte Format und wird nicht konvertiert !"}}) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad(QStringLiteral("FJOURNAL.OLD")));
        jahr_bereitstellen(QStringLiteral("4.02-00.000"), f.journal);
        if (f.alt_vorhanden) datei_schreiben(QStringLiteral("FJOURNAL.OLD"), QByteArray("frueher"));
        const QByteArray kopf_vorher = inhalt(QStringLiteral("fkonten.dat"));
        const QByteArray rel_vorher = inhalt(QStringLiteral("fkonten.rel"));
        const QByteArray f1200_vorher = inhalt(QStringLiteral("F1200.KON"));
        int frage = 0;
        meldungen_.antworten({ANTWORT_OK, ANTWORT_OK, f.antwort});
        EXPECT_FALSE(jahresdaten_laden());
        for (const GezeigteMeldung& m : meldungen_.meldungen())
            frage += m.titel == QStringLiteral("Konvertieren") && m.stil == MB_JANEIN + MB_FRAGE;
        EXPECT_EQ(frage, 1);
        if (f.meldung) {
            EXPECT_EQ(zaehle(QString::fromUtf8(f.meldung)), 1);
        }
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Keine Konvertierung"));
        EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), f.journal);
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")), kopf_vorher);
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")), rel_vorher);
        EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")), f1200_vorher);
        EXPECT_EQ(QFileInfo::exists(pfad(QStringLiteral("FJOURNAL.OLD"))), f.alt_vorhanden);
        EXPECT_EQ(JahrOffen, 0);
    }
}

TEST_F(Journalkonvertierung, FehlgeschlageneBuchungStelltDasAlteJournalWiederHer) {
    // The second booking names an account whose file cannot be written.
    const std::array<Altbuchung, 2> b = {Altbuchung{"R-1", "05.03", "1200", "8400", 10, "gut"},
                                         Altbuchung{"R-2", "06.03", "1200", "7000", 20, "weg"}};
    const QByteArray alt = altsatz(b[0], 2, 2) + altsatz(b[1], 3, 2);
    jahr_bereitstellen(QStringLiteral("4.02-00.000"), alt);
    QDir().mkpath(pfad(QStringLiteral("F7000.KON")));  // a folder where the file would be
    EXPECT_FALSE(jahresdaten_laden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), alt);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("FJOURNAL.OLD"))));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Keine Konvertierung"));
    EXPECT_EQ(JahrOffen, 0);
    // Once the cause is gone the conversion runs through.
    QDir().rmdir(pfad(QStringLiteral("F7000.KON")));
    buecherzustand_zuruecksetzen();
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.OLD")), alt);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
}

// A conversion killed in the middle of its run left the old journal as FJOURNAL.OLD, the
// new journal's header and the marker of its bulk run: the next load converts again, and
// there is nothing to repair or to say about the run that was stopped.
TEST_F(Journalkonvertierung, EineAbgebrocheneKonvertierungHinterlaesstKeineReparatur) {
    const QByteArray alt = altjournal();
    jahr_bereitstellen(QStringLiteral("4.03-24.413"), alt);
    ASSERT_TRUE(QFile::rename(pfad(QStringLiteral("FJOURNAL.KON")), pfad(QStringLiteral("FJOURNAL.OLD"))));
    datei_schreiben(QStringLiteral("FJOURNAL.KON"), neujournal_beispiel().left(JOURNALSATZ_LAENGE));
    QByteArray marke("ZELVOLAU");
    marke += QByteArray("\x01\0\0\0\0\0\0\0", 8) + QByteArray(16, '\0');
    marke += QByteArray("F1200.KON") + QByteArray(7, ' ') + QByteArray("\x01\0\0\0\0\0\0\0", 8);
    datei_schreiben(QStringLiteral("FBUCHEN.LAU"), marke);
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.OLD")), alt);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), neujournal_beispiel());
    EXPECT_EQ(zaehle(QStringLiteral("Alle Buchungen sind durchgeführt worden ...")), 1);
    for (const auto& m : meldungen_.meldungen())
        EXPECT_FALSE(m.text.startsWith(QStringLiteral("Das letzte Buchen"))) << m.text.toStdString();
    EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVO"));
}

TEST_F(Journalkonvertierung, FehlgeschlageneSpeicherungStelltDasAlteJournalWiederHer) {
    const QByteArray alt = altjournal();
    jahr_bereitstellen(QStringLiteral("4.02-00.000"), alt);
    const QByteArray kopf_vorher = inhalt(QStringLiteral("fkonten.dat"));
    Buecherports.jahr_speichern = [] { return false; };
    EXPECT_FALSE(jahresdaten_laden());
    Buecherports.jahr_speichern = nullptr;
    // The header still names the old version: the old journal is back for the next load.
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")), kopf_vorher);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), alt);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("FJOURNAL.OLD"))));
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Keine Konvertierung"));
    EXPECT_EQ(JahrOffen, 0);
    buecherzustand_zuruecksetzen();
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.OLD")), alt);
}
