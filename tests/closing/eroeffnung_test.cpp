// The opening balance: a closed year, the next year made from it, its closing balances
// taken over as the new year's opening bookings (journal and balances account by account)
// all or nothing, also across a kill, the refusal of a year that is not closed, a
// cancelled takeover that leaves no year behind it, and the closing of an opening balance
// typed by hand against EK.
#include "abschlussjahr.h"

#include "books/buecherports.h"
#include "books/buchen.h"
#include "foundation/hostmodul.h"
#include "books/buchungsspeicher.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahr_oeffnen.h"
#include "books/jahreskopf.h"
#include "books/jahresuebernahme.h"
#include "books/salden.h"
#include "closing/eroeffnung.h"
#include "closing/jahresabschluss.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Eroeffnung : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        alte_jahre_ = Jahresliste;
        Jahresliste = QStringList{QStringLiteral("2023"), QStringLiteral("2024"), QStringLiteral("2025")};
        Mandantenkontext.Jahresindex = 1;
        Buecherports.eroeffnungsbilanz_vorbereiten = [this] { eingelesen_ = eroeffnungsbilanz_einlesen(fehler_); };
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
        meldungen_.leeren();
    }
    void TearDown() override {
        uebernahme_abbrechen();
        Buecherports.eroeffnungsbilanz_vorbereiten = nullptr;
        hostmodul().fenster_zeigen = [](const QString&) {};
        Uebernahmeseiten = {};
        AlterJahresordner.clear();
        NeuesJahr.clear();
        Kennzahlenwerte = KennzahlenwerteSatz();
        Jahresliste = alte_jahre_;
        AbschlussJahr::TearDown();
    }
    // "EBK aus SBK": the chosen year (the context's) opened in the takeover mode.
    bool naechstes_jahr() {
        JahrOffen = 0;
        NeuesJahrModus = -1;
        return jahr_oeffnen(Mandantenkontext.Mandantenordner);
    }
    QString ordner(const char* jahr) const {
        return Mandantenkontext.Mandantenordner + QString::fromLatin1(jahr) + QLatin1Char('/');
    }
    QString kopfstatus() const {
        return Satz(inhalt(QStringLiteral("fkonten.dat")).mid(12 * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE))
            .kurztext(0, KOPFSATZ_LAENGE);
    }
    std::vector<JournalSatz> journal() const {
        const QByteArray j = inhalt(QStringLiteral("FJOURNAL.KON"));
        std::vector<JournalSatz> s;
        for (qsizetype i = JOURNALSATZ_LAENGE; i + JOURNALSATZ_LAENGE <= j.size(); i += JOURNALSATZ_LAENGE)
            s.push_back(JournalSatz::aus_satz(Satz(j.mid(i, JOURNALSATZ_LAENGE))));
        return s;
    }
    QStringList alte_jahre_, gezeigt_;
    bool eingelesen_ = false;
    QString fehler_;
};

TEST_F(Eroeffnung, DasNeueJahrBeginntMitDenSchlusssaldenDesAltenKontoFuerKonto) {
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    ASSERT_EQ(Jahresstatus, -1);
    const SchlusssaldenTabelle alt = Schlusssalden;
    const QByteArray alte_salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    const QByteArray altes_journal = inhalt(QStringLiteral("FJOURNAL.KON"));

    ASSERT_TRUE(naechstes_jahr());
    // The year is built beside its place until it is booked.
    EXPECT_TRUE(jahresordner().endsWith(QStringLiteral("/2025/")));
    EXPECT_NE(jahresordner(), ordner("2025"));
    EXPECT_FALSE(QFileInfo::exists(ordner("2025")));
    EXPECT_TRUE(eingelesen_) << fehler_.toStdString();
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_EQ(kopfstatus(), QStringLiteral(" 2"));
    EXPECT_EQ(NeuesJahrModus, -1);

    // The rows: every balance-sheet main account, on its side, with the side's totals.
    std::map<QString, std::pair<double, double>> zeilen;
    for (int seite = 0; seite <= 1; ++seite)
        for (const Uebernahmezeile& z : Uebernahmeseiten[size_t(seite)].zeilen)
            if (!z.Titel) zeilen[uebernahme_konto(z)] = {z.Links, z.Rechts};
    const std::map<QString, std::pair<double, double>> erwartet = {
        {QStringLiteral("0200 "), {3000, 0}}, {QStringLiteral("1000 "), {349.75, 0}},
        {QStringLiteral("1200 "), {9720, 0}}, {QStringLiteral("1400 "), {1000, 0}},
        {QStringLiteral("1600 "), {0, 2500}}, {QStringLiteral("3000 "), {0, 11569.75}},
    };
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(Uebernahmeseiten[0].summe_links.cent(), 1406975);
    EXPECT_EQ(Uebernahmeseiten[1].summe_rechts.cent(), 1406975);

    int gebucht = 0;
    ASSERT_TRUE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler_, &gebucht))
        << fehler_.toStdString();
    EXPECT_EQ(gebucht, 6);
    EXPECT_EQ(jahresordner(), ordner("2025"));
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2025.NEU")));
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2025.UEB")));
    EXPECT_EQ(Jahresstatus, 0);
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(NeuesJahrModus, 0);
    EXPECT_EQ(kopfstatus(), QStringLiteral(" 0"));

    // The journal: the AKTIV accounts against EBK, EBK against the PASSIV accounts.
    const std::vector<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0].Soll, QStringLiteral("0200 "));
    EXPECT_EQ(j[0].Haben, QStringLiteral("8000 "));
    EXPECT_DOUBLE_EQ(j[0].Betrag, 3000);
    EXPECT_EQ(j[0].Text1, text_fest(QStringLiteral("EBK :0200 /8000 "), 40));
    EXPECT_EQ(j[0].Beleg, text_fest(QStringLiteral("EBK"), 9));
    EXPECT_EQ(j[0].Datum, QStringLiteral("01.01"));
    EXPECT_EQ(j[4].Soll, QStringLiteral("8000 "));
    EXPECT_EQ(j[4].Haben, QStringLiteral("3000 "));
    EXPECT_DOUBLE_EQ(j[4].Betrag, 11569.75);
    EXPECT_EQ(j[4].Text1, text_fest(QStringLiteral("EBK :8000 /3000 "), 40));
    EXPECT_EQ(j[5].Haben, QStringLiteral("1600 "));
    EXPECT_DOUBLE_EQ(j[5].Betrag, 2500);

    // The new year's trial balance equals the old closing balances, account by account;
    // EBK is balanced and the profit-and-loss accounts start at zero.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto()) continue;
            SCOPED_TRACE(k.Nummer.toStdString());
            Jahressummen s;
            try {
                s = jahressummen_lesen(k.Nummer);
            } catch (const Laufzeitfehler& f) {
                ADD_FAILURE() << f.nummer << " " << f.text.toStdString();
                continue;
            }
            if (s.soll != 0 || s.haben != 0) {  // the balance file holds the records written
                const SaldoSatz b = saldo(klasse, slot);
                EXPECT_DOUBLE_EQ(b.SummeSoll, s.soll);
                EXPECT_DOUBLE_EQ(b.SummeHaben, s.haben);
            }
            const bool bilanzkonto = abschlussart(k) == 0 && !ist_unterkonto(k);
            EXPECT_DOUBLE_EQ(cent_runden(s.soll - s.haben), bilanzkonto ? alt[size_t(klasse)][size_t(slot)] : 0.0);
        }
    EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 14069.75);
    // The closed year is untouched.
    EXPECT_EQ(datei_lesen(ordner("2024") + QStringLiteral("FSALDEN.DAT")), alte_salden);
    EXPECT_EQ(datei_lesen(ordner("2024") + QStringLiteral("FJOURNAL.KON")), altes_journal);
    EXPECT_TRUE(gezeigt_.isEmpty());
}

TEST_F(Eroeffnung, AusEinemOffenenJahrWirdNichtsUebernommen) {
    jahr_buchen();
    ASSERT_TRUE(naechstes_jahr());
    EXPECT_FALSE(eingelesen_);
    EXPECT_FALSE(fehler_.isEmpty());
    EXPECT_TRUE(Uebernahmeseiten[0].zeilen.empty());
    EXPECT_TRUE(Uebernahmeseiten[1].zeilen.empty());
    QString fehler;
    EXPECT_FALSE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(Jahresstatus, 2);
}

TEST_F(Eroeffnung, EinAbgebrochenerUebernahmemodusBleibtNichtStehen) {
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    ASSERT_TRUE(naechstes_jahr());
    uebernahme_abbrechen();
    EXPECT_EQ(NeuesJahrModus, 0);
    // The year made for the takeover went with it.
    EXPECT_FALSE(QFileInfo::exists(ordner("2025")));
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2025.NEU")));
    EXPECT_FALSE(QFileInfo::exists(Mandantenkontext.Mandantenordner + QStringLiteral("2025.UEB")));
    EXPECT_EQ(jahresordner(), ordner("2024"));
    EXPECT_EQ(JahrOffen, 0);
    EXPECT_EQ(Mandantenkontext.Jahresindex, 1);
    // Opening the closed year again is an ordinary open: no further year is made.
    buecherzustand_zuruecksetzen();
    eingelesen_ = false;
    ASSERT_TRUE(jahr_oeffnen(Mandantenkontext.Mandantenordner));
    EXPECT_EQ(Jahresstatus, -1);
    EXPECT_FALSE(eingelesen_);
    EXPECT_EQ(jahresordner(), ordner("2024"));
    EXPECT_FALSE(QFileInfo::exists(ordner("2025")));
    // The takeover can be run again, and then goes through.
    buecherzustand_zuruecksetzen();
    ASSERT_TRUE(naechstes_jahr());
    ASSERT_TRUE(eingelesen_) << fehler_.toStdString();
    ASSERT_TRUE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler_))
        << fehler_.toStdString();
    EXPECT_EQ(journal().size(), 6u);
    EXPECT_EQ(kopfstatus(), QStringLiteral(" 0"));
}

// A write that fails anywhere in the takeover (the year's files, its header, the opening
// bookings, the store) leaves no next year and nothing of its making; the takeover then
// runs again and goes through.
TEST_F(Eroeffnung, UebernahmeGanzOderGarNicht) {
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    const QString mandant = Mandantenkontext.Mandantenordner;
    int gescheitert = 0;
    for (int64_t n : {0, 3, 14, 40, 900, 3000, 3400, 3600, 5000, 6900}) {
        SCOPED_TRACE(n);
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2024");
        Mandantenkontext.Jahresindex = 1;
        satzdatei_testfehler_setzen(n, 61);
        bool ok = naechstes_jahr();
        QString fehler;
        if (ok) ok = eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler);
        satzdatei_testfehler_setzen(-1, 0);
        if (!satzdatei_testfehler_ausgeloest()) {
            // Past the last write: the year is complete in its place.
            ASSERT_TRUE(ok) << fehler.toStdString();
            EXPECT_EQ(journal().size(), 6u);
            break;
        }
        ASSERT_FALSE(ok);
        ++gescheitert;
        uebernahme_abbrechen();
        EXPECT_FALSE(QFileInfo::exists(ordner("2025")));
        EXPECT_FALSE(QFileInfo::exists(mandant + QStringLiteral("2025.NEU")));
        EXPECT_FALSE(QFileInfo::exists(mandant + QStringLiteral("2025.UEB")));
        EXPECT_EQ(JahrOffen, 0);
    }
    EXPECT_GE(gescheitert, 5);
    if (!QFileInfo::exists(ordner("2025"))) {
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2024");
        Mandantenkontext.Jahresindex = 1;
        ASSERT_TRUE(naechstes_jahr());
        ASSERT_TRUE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler_))
            << fehler_.toStdString();
    }
    EXPECT_EQ(jahresordner(), ordner("2025"));
    EXPECT_EQ(journal().size(), 6u);
    EXPECT_EQ(kopfstatus(), QStringLiteral(" 0"));
}

TEST_F(Eroeffnung, DatumDerEroeffnungsbuchung) {
    const struct {
        const char* datum;
        bool gueltig;
    } faelle[] = {{"01.01", true},  {"31.12", true},  {"29.02", true},  {"", false},      {"1.1", false},
                  {"32.01", false}, {"00.05", false}, {"01.13", false}, {"ab.cd", false}, {"01.01.2024", false}};
    Buchungsjahr = QStringLiteral("2024");
    for (const auto& f : faelle)
        EXPECT_EQ(eroeffnungsdatum_gueltig(QString::fromLatin1(f.datum)), f.gueltig) << f.datum;
    Buchungsjahr = QStringLiteral("2025");
    EXPECT_FALSE(eroeffnungsdatum_gueltig(QStringLiteral("29.02")));
}

// The closing of an opening balance typed by hand: assets against EBK, EBK against
// liabilities, the difference booked between EBK and EK.
TEST_F(Eroeffnung, AbschlussBuchtDieDifferenzGegenDasEigenkapital) {
    const struct {
        double aktiv, passiv, altes_ek;
        const char *soll, *haben;
    } faelle[] = {
        {10000, 4000, 6000, "8000 ", "3000 "},
        {1000, 3000, -2000, "3000 ", "8000 "},
        {2500, 2500, 0, nullptr, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.altes_ek);
        TearDown();
        SetUp();
        Jahresstatus = 2;
        JahrOffen = 0;
        ASSERT_TRUE(buchen("EBK", "01.01", "1200", "8000", f.aktiv));
        ASSERT_TRUE(buchen("EBK", "01.01", "8000", "1600", f.passiv));
        Eroeffnungsabschluss e;
        QString fehler;
        ASSERT_TRUE(eroeffnungsbilanz_abschluss_buchen(QString(), QStringLiteral("01.01"), nullptr, e, fehler))
            << fehler.toStdString();
        EXPECT_DOUBLE_EQ(e.altes_eigenkapital, f.altes_ek);
        EXPECT_DOUBLE_EQ(Kennzahlenwerte.Altes_Eigenkapital, f.altes_ek);
        EXPECT_EQ(Jahresstatus, 0);
        EXPECT_EQ(JahrOffen, 1);
        EXPECT_EQ(kopfstatus(), QStringLiteral(" 0"));
        const std::vector<JournalSatz> j = journal();
        const SaldoSatz ebk = saldo(8, 0);
        EXPECT_DOUBLE_EQ(ebk.SummeSoll, ebk.SummeHaben);
        if (!f.soll) {
            EXPECT_FALSE(e.gebucht);
            EXPECT_EQ(j.size(), 1u);  // the second line only
            continue;
        }
        ASSERT_EQ(j.size(), 2u);
        EXPECT_TRUE(e.gebucht);
        EXPECT_EQ(j[1].Soll, QString::fromLatin1(f.soll));
        EXPECT_EQ(j[1].Haben, QString::fromLatin1(f.haben));
        EXPECT_DOUBLE_EQ(j[1].Betrag, std::abs(f.altes_ek));
        EXPECT_EQ(j[1].Text1, text_fest(QStringLiteral("AB Eigenkapital"), 40));
        EXPECT_EQ(j[1].Beleg, text_fest(QString(), 9));
        const SaldoSatz ek = saldo(3, 0);
        EXPECT_DOUBLE_EQ(f.altes_ek > 0 ? ek.SummeHaben : ek.SummeSoll, std::abs(f.altes_ek));
    }
}

TEST_F(Eroeffnung, AbschlussOhneEigenkapitalkontoOderAusserhalbDerEroeffnungWirdAbgewiesen) {
    Jahresstatus = 2;
    JahrOffen = 0;
    ASSERT_TRUE(buchen("EBK", "01.01", "1200", "8000", 1000));
    const QByteArray journal_vorher = inhalt(QStringLiteral("FJOURNAL.KON"));
    const QByteArray salden_vorher = inhalt(QStringLiteral("FSALDEN.DAT"));
    Eroeffnungsabschluss e;
    QString fehler;
    const SystemkontenSatz systemkonten = Systemkonten;
    Systemkonten.EK_Slot = 300;  // a cell without an account
    EXPECT_FALSE(
        eroeffnungsbilanz_abschluss_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, e, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Dieses Konto gibt es nicht !"));
    Systemkonten = systemkonten;
    EXPECT_FALSE(eroeffnungsbilanz_abschluss_buchen(QStringLiteral("EBK"), QStringLiteral("01."), nullptr, e, fehler));
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal_vorher);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden_vorher);
    // A year in the normal state has no opening balance to close.
    Jahresstatus = 0;
    EXPECT_FALSE(
        eroeffnungsbilanz_abschluss_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, e, fehler));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal_vorher);
}

// A write that fails anywhere in the closing of the opening balance (the equity booking or
// the store of the year after it) leaves every books file as it was and the opening balance
// open; once the disk takes the writes again the closing goes through.
TEST_F(Eroeffnung, AbschlussGanzOderGarNicht) {
    Jahresstatus = 2;
    JahrOffen = 0;
    ASSERT_TRUE(buchen("EBK", "01.01", "1200", "8000", 10000));
    ASSERT_TRUE(buchen("EBK", "01.01", "8000", "1600", 4000));
    const auto vorher = buecher();
    const size_t buchungen = journal().size();
    const double altes_ek = Kennzahlenwerte.Altes_Eigenkapital;
    bool nach_der_buchung = false;
    // The hook fails the write after n others: the first few writes belong to the copy's mark
    // and the booking, those after to the store of the year.
    for (int64_t n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 40, 400, 2000}) {
        SCOPED_TRACE(n);
        Eroeffnungsabschluss e;
        QString fehler;
        satzdatei_testfehler_setzen(n, 61);
        const bool ok =
            eroeffnungsbilanz_abschluss_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, e, fehler);
        satzdatei_testfehler_setzen(-1, 0);
        // Every hook lies among the closing's own writes (some 3,300).
        ASSERT_TRUE(satzdatei_testfehler_ausgeloest());
        ASSERT_FALSE(ok);
        EXPECT_TRUE(buecher() == vorher);
        EXPECT_EQ(Jahresstatus, 2);
        EXPECT_EQ(JahrOffen, 0);
        EXPECT_FALSE(e.gebucht);
        EXPECT_DOUBLE_EQ(Kennzahlenwerte.Altes_Eigenkapital, altes_ek);
        if (fehler.startsWith(QStringLiteral("Das Jahr konnte nicht gespeichert werden !"))) {
            nach_der_buchung = true;
            EXPECT_TRUE(fehler.contains(QStringLiteral("die Eröffnungsbilanz bleibt offen"))) << fehler.toStdString();
        }
    }
    EXPECT_TRUE(nach_der_buchung);
    Eroeffnungsabschluss e;
    QString fehler;
    ASSERT_TRUE(eroeffnungsbilanz_abschluss_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, e, fehler))
        << fehler.toStdString();
    EXPECT_TRUE(e.gebucht);
    EXPECT_EQ(kopfstatus(), QStringLiteral(" 0"));
    EXPECT_EQ(journal().size(), buchungen + 1);
    // No copy is left behind.
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("EROEFFNUNG.SIK"))));
}

// The takeover killed at any write: the closed year stays as it was, the next year is
// either complete in its place (every opening booking in its journal and account files) or
// not there at all; the next opening removes what the takeover left with one message, and
// the takeover then runs again.
class UebernahmeAbsturz : public Eroeffnung {
protected:
    void SetUp() override {
        Eroeffnung::SetUp();
        jahr_buchen();
        ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
        meldungen_.leeren();
    }

    QString mandant() const { return Mandantenkontext.Mandantenordner; }

    // The closed year as the context to start from, nothing open.
    void altes_jahr_waehlen() {
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2024");
        Mandantenkontext.Jahresindex = 1;
        NeuesJahrModus = 0;
        JahrOffen = 0;
    }

    // "EBK aus SBK" and "EBK bilden" from the closed year.
    bool uebernehmen() {
        altes_jahr_waehlen();
        NeuesJahrModus = -1;
        if (!jahr_oeffnen(mandant())) return false;
        QString fehler;
        return eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler);
    }

    // The takeover in a child of this process; a kill after schreibvorgaenge writes. True
    // when the child was killed; otherwise fertig tells whether the takeover went through.
    // With ganze_dateien the kill comes at the whole-file write after that many others
    // (its content in the temporary file, the rename next).
    bool uebernahme_im_kind(int64_t schreibvorgaenge, bool& fertig, bool ganze_dateien = false) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            buchungsspeicher_schliessen();
            for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
            if (ganze_dateien) {
                schreibpruefpunkt() = [schreibvorgaenge](const QString&) mutable {
                    if (schreibvorgaenge-- == 0) ::raise(SIGKILL);
                    return true;
                };
            } else {
                satzdatei_testfehler_setzen(schreibvorgaenge, -1);
            }
            ::_exit(uebernehmen() ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        fertig = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::map<QString, QByteArray> ordnerinhalt(const QString& o) const {
        std::map<QString, QByteArray> b;
        QDirIterator it(o, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            b[QDir(o).relativeFilePath(p)] = datei_lesen(p);
        }
        return b;
    }

    // The next year opens, is in the normal state and holds every opening booking: six in
    // the journal, each in the account files of both its accounts, EBK balanced.
    void neues_jahr_pruefen() {
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2025");
        Mandantenkontext.Jahresindex = 2;
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(Jahresstatus, 0);
        EXPECT_EQ(JahrOffen, 1);
        const QByteArray j = inhalt(QStringLiteral("FJOURNAL.KON"));
        EXPECT_EQ(j.size(), 7 * JOURNALSATZ_LAENGE);
        double soll = 0, haben = 0;
        int buchungen = 0;
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = kontozelle(klasse, slot);
                if (!k.ist_konto()) continue;
                const Jahressummen s = jahressummen_lesen(k.Nummer);
                soll += s.soll;
                haben += s.haben;
                buchungen +=
                    int(QFileInfo(kontenblatt_pfad(aktuelles_jahr(), k.Nummer)).size() / KONTENBLATTSATZ_LAENGE) - 1;
            }
        EXPECT_EQ(buchungen, 12);  // six bookings, each on two accounts
        EXPECT_DOUBLE_EQ(cent_runden(soll), cent_runden(haben));
        EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 14069.75);
        EXPECT_DOUBLE_EQ(saldo(8, 0).SummeSoll, 14069.75);
    }

    bool reste_da() const {
        return QFileInfo::exists(mandant() + QStringLiteral("2025.NEU")) ||
               QFileInfo::exists(mandant() + QStringLiteral("2025.UEB")) ||
               QFileInfo::exists(mandant() + QStringLiteral("2025.UEB.NEU"));
    }
};

TEST_F(UebernahmeAbsturz, NachEinemKillGibtEsKeinOderEinVollstaendigesNeuesJahr) {
    const auto altes_jahr = ordnerinhalt(ordner("2024"));
    QRandomGenerator zufall(20261214);
    int getoetet = 0, unfertig = 0;
    // The takeover makes the new year's mark, account files and journal in 16 record writes
    // and its header and side files as whole files; the six bookings follow, then the store
    // of the year with its chart in some 3,300 writes: the rounds kill it among all of them.
    for (int runde = 0; runde < 10; ++runde) {
        SCOPED_TRACE(runde);
        const bool ganze_dateien = runde >= 8;
        const int64_t schreibvorgaenge = runde < 3   ? int64_t(zufall.bounded(16))
                                         : runde < 5 ? 16 + int64_t(zufall.bounded(60))
                                         : runde < 8 ? 76 + int64_t(zufall.bounded(3250))
                                                     : int64_t(zufall.bounded(4));
        bool fertig = false;
        const bool kill = uebernahme_im_kind(schreibvorgaenge, fertig, ganze_dateien);
        if (kill) {
            ++getoetet;
        } else {
            EXPECT_TRUE(fertig);
        }
        const bool halb = QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025"));
        if (halb) ++unfertig;
        // The closed year opens as it was; what the takeover left goes, said once.
        meldungen_.leeren();
        altes_jahr_waehlen();
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(Jahresstatus, -1);
        const auto meldungen = meldungen_.meldungen();
        EXPECT_EQ(std::count_if(
                      meldungen.begin(), meldungen.end(),
                      [](const auto& m) { return m.text.contains(QStringLiteral("Übernahme der Eröffnungsbilanz")); }),
                  halb ? 1 : 0);
        EXPECT_FALSE(reste_da());
        buecherzustand_zuruecksetzen();
        EXPECT_TRUE(ordnerinhalt(ordner("2024")) == altes_jahr);
        // The next year is complete in its place or not there; then the takeover runs again.
        if (QFileInfo::exists(ordner("2025"))) {
            neues_jahr_pruefen();
        } else {
            EXPECT_TRUE(kill);
            meldungen_.leeren();
            ASSERT_TRUE(uebernehmen());
            neues_jahr_pruefen();
        }
        buecherzustand_zuruecksetzen();
        QDir(ordner("2025")).removeRecursively();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(getoetet, 10);
    EXPECT_GE(unfertig, 8);
}

// The next year opened while the takeover was killed half-way: it is not there, what was
// built of it goes with one message, and the takeover is not blocked.
TEST_F(UebernahmeAbsturz, DasHalbeNeueJahrBlockiertKeineNeueUebernahme) {
    bool fertig = false;
    ASSERT_TRUE(uebernahme_im_kind(10, fertig));
    ASSERT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025")));
    ASSERT_FALSE(QFileInfo::exists(ordner("2025")));
    meldungen_.leeren();
    buecherzustand_zuruecksetzen();
    Mandantenkontext.Jahresordner = ordner("2025");
    Mandantenkontext.Jahresindex = 2;
    EXPECT_FALSE(jahresdaten_laden());
    EXPECT_FALSE(reste_da());
    ASSERT_GE(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Die Übernahme der Eröffnungsbilanz in das Jahr 2025 wurde nicht zu Ende geführt.")))
        << meldungen_.meldungen()[0].text.toStdString();
    meldungen_.leeren();
    ASSERT_TRUE(uebernehmen());
    EXPECT_TRUE(std::none_of(meldungen_.meldungen().begin(), meldungen_.meldungen().end(), [](const auto& m) {
        return m.text.contains(QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"));
    }));
    neues_jahr_pruefen();
}

// A takeover under way in another program is left alone by an opening here.
TEST_F(UebernahmeAbsturz, EineLaufendeUebernahmeBleibtStehen) {
    altes_jahr_waehlen();
    NeuesJahrModus = -1;
    ASSERT_TRUE(jahr_oeffnen(mandant()));
    ASSERT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025/fkonten.dat")));
    const pid_t pid = ::fork();
    if (pid == 0) {
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        unfertige_uebernahmen_entfernen(mandant());
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025/fkonten.dat")));
    QString fehler;
    ASSERT_TRUE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler))
        << fehler.toStdString();
    EXPECT_FALSE(reste_da());
    neues_jahr_pruefen();
}

}  // namespace
