/*
 * Drives the transfer tests: SetUp brings the global state to a known start, with an empty
 * transfer list, two own banks and company data, and replaces both the message boxes and the
 * options dialog by handlers that record each call in the fixture. A test then writes the accounts
 * with jahr_mit_konten, adds transfers, runs the code under test and compares the recorded boxes,
 * the journal count or the database rows. Because the lists and settings are globals shared with
 * other tests, TearDown clears them again before the base fixture takes down its folders.
 */
#include "zahlungstest.h"

#include "payments/zahlungsports.h"
#include "books/buecherdateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/nebendateiliste.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

void ZahlungsTest::SetUp() {
    DruckTestAuf<JahrTest>::SetUp();
    // The box is recorded before its answer is looked up, so boxes without a prepared answer
    // appear in kaesten_ too; those get the default button of their style.
    meldungsanzeige_setzen([this](const QString& text, int stil, const QString& titel) {
        kaesten_.append({text, stil, titel});
        const auto a = antworten_.find(titel);
        return a != antworten_.end() ? *a : standardantwort(stil);
    });
    Buchungsjahr = QStringLiteral("2024");
    dateinamen_vorbelegen();
    Ueberweisungen_Pfad = Mandantenkontext.Mandantenordner;
    Ueberweisungen_neu_laden = 0;
    Ueberweisungsliste.Eintrag.fill(UeberweisungSatz::leer());
    Ueberweisungsliste.Anzahl = 0;
    Ueberweisungsliste.Geladen = true;
    Ueberweisungsliste.Mandantenordner = Mandantenkontext.Mandantenordner;
    UeberweisungsLayout = {};
    DtaAuswahl = {};
    DtaSummen = {};
    bankliste_leeren();
    // Entries count from 1: Letzter is the index of the last bank, and slot 0 stays unused.
    Bankliste.Letzter = 2;
    Bankliste.Eintrag[1] = {text_fest(QStringLiteral("Stadtsparkasse"), 27), QStringLiteral("37050198"),
                            text_fest(QStringLiteral("1234567"), 10), 0, QStringLiteral("1200 ")};
    Bankliste.Eintrag[2] = {text_fest(QStringLiteral("Volksbank"), 27), QStringLiteral("37060193"),
                            text_fest(QStringLiteral("7654321"), 10), 0, QStringLiteral("1210 ")};
    Firmenstammdaten.Name1 = QStringLiteral("Müller & Söhne GmbH");
    Firmenstammdaten.Strasse = QStringLiteral("Hauptstraße 1");
    Firmenstammdaten.PLZ = QStringLiteral("50667");
    Firmenstammdaten.Ort = QStringLiteral("Köln");
    QDir().mkpath(programmordner() + QStringLiteral("diskette"));
    // dialog_ is read when the run asks, not here, so a test can still change it after SetUp.
    Zahlungsports.optionen_abfragen = [this](DtaAuswahlSatz& a) {
        ++dialoge_;
        a = dialog_;
        return true;
    };
    // The transfer database exists already, so a run announces no new one.
    ASSERT_TRUE(ueberweisungsdatenbank_anlegen());
    dialog_ = optionen();
    Druckzustand.Druckwahl = 1;  // every print choice answers "printer"
}

void ZahlungsTest::TearDown() {
    // The handlers hold this fixture's pointer, so they must go before the fixture does.
    Zahlungsports = {};
    Ueberweisungsdatenbank.schliessen();
    meldungsanzeige_setzen({});
    ueberweisungen_loeschen();  // the changes held back forgotten too
    Ueberweisungsliste.Eintrag.fill(UeberweisungSatz::leer());
    Ueberweisungsliste.Anzahl = 0;
    Auto_Save = 0;
    Ueberweisungsliste.Geladen = false;
    Ueberweisungsliste.Mandantenordner.clear();
    Ueberweisungen_Pfad.clear();
    Banken_Pfad.clear();
    bankliste_leeren();
    Buchungsjahr.clear();
    DtaAuswahl = {};
    DtaSummen = {};
    DruckTestAuf<JahrTest>::TearDown();
}

void ZahlungsTest::jahr_mit_konten() {
    konto_eintragen(1, 0, QStringLiteral("1200"), QStringLiteral("BANK"));
    konto_eintragen(1, 1, QStringLiteral("1600"), QStringLiteral("KRED"));
    konto_eintragen(4, 0, QStringLiteral("4900"), QStringLiteral("KOST"));
    jahr_anlegen();
    JahrOffen = 1;
    Jahresstatus = 0;
}

bool ZahlungsTest::ueberweisung(const QString& name, double betrag, const QString& konto, const QString& blz,
                                const QString& bank, const QString& soll, const QString& haben) {
    // Texts are derived from the name: "Schmidt" gives "Rechnung Schmidt" and the voucher
    // "B-Schmi". No record means false, before the list is touched.
    const std::optional<UeberweisungSatz> s = ueberweisung_bilden(
        bank, QStringLiteral("37050198"), QStringLiteral("01.12.2024"), name, konto, blz,
        QStringLiteral("Bank des Empfängers"), zahl_text(betrag), QStringLiteral("Rechnung ") + name,
        QStringLiteral("Zweck 2"), QStringLiteral("Zweck 3"), QString(), QStringLiteral("Müller & Söhne,Köln"),
        QStringLiteral("1234567"), QStringLiteral("B-") + name.left(5), soll, haben, QStringLiteral("-1"));
    if (!s) return false;
    // No old record beside the new one means an insert; Auto_Save -1 asks for it to be stored at
    // once.
    const std::optional<Ueberweisungsergebnis> r = ueberweisungen_aendern({std::nullopt, *s}, Auto_Save == -1);
    return r && r->angewandt();
}

DtaAuswahlSatz ZahlungsTest::optionen(const QString& bank) const {
    DtaAuswahlSatz a;
    a.Auftraggeberbank = text_fest(bank, 27);
    a.Laufwerk = programmordner() + QStringLiteral("diskette");
    a.Zahlungsart = 6;
    a.Begleitzettel_Kopie = -1;
    a.Absenderkopf = 0;
    a.Kontrolliste = -1;
    return a;
}

QStringList ZahlungsTest::titel() const {
    QStringList t;
    for (const GezeigteMeldung& m : kaesten_) t << m.titel;
    return t;
}

int ZahlungsTest::journalbuchungen() const {
    // A journal file that does not exist has size 0 and so counts as no bookings.
    return int(QFileInfo(pfad(QStringLiteral("FJOURNAL.KON"))).size() / JOURNALSATZ_LAENGE);
}

QStringList ZahlungsTest::datenbank_namen() const {
    QStringList namen;
    // A database that does not exist yields an empty list instead of being opened.
    if (!Datenbank::vorhanden(ueberweisungsdatenbank_pfad())) return namen;
    Datenbank db = Datenbank::oeffnen(ueberweisungsdatenbank_pfad());
    for (Recordset r = db.recordset(UEBERWEISUNGSTABELLE); !r.eof(); r.naechster())
        namen << r.text(QStringLiteral("EMPF_NAME"));
    return namen;
}
