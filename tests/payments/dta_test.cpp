// The DTAUS file: records byte for byte, the conversion table, the control totals, the
// checks before a file is written, and the run from the dialog to its printouts.
#include "zahlungstest.h"

#include "erwartung.h"
#include "payments/dta.h"
#include "foundation/bankbearbeitung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "payments/dta_lauf.h"
#include "platform/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fields built apart from the codec: a text left-aligned and blank-filled, a number
// right-aligned and zero-filled.
QByteArray t(const QByteArray& text, int n) { return (text + QByteArray(n, ' ')).left(n); }
QByteArray z(const QByteArray& ziffern, int n) { return (QByteArray(n, '0') + ziffern).right(n); }
QByteArray leer(int n) { return QByteArray(n, ' '); }

const QDate DTA_HEUTE(2026, 12, 13);

QByteArray a_satz(const QByteArray& art = "GK") {
    return "0128A" + art + "37050198" + "00000000" + t("M]LLER & S\\HNE GMBH", 27) + "131226" + leer(4) + "0001234567" +
           leer(10) + leer(48);
}

QByteArray c_satz(const QByteArray& blz, const QByteArray& konto, const QByteArray& schluessel,
                  const QByteArray& pfennig, const QByteArray& name, const QByteArray& verw1,
                  const QByteArray& ag = "M]LLER & S\\HNE,K\\LN") {
    return "0245C" + QByteArray("37050198") + blz + konto + QByteArray(13, '0') + schluessel + " " + pfennig +
           "37050198" + "0001234567" + QByteArray(11, '0') + leer(3) + t(name, 27) + leer(8) + t(ag, 27) +
           t(verw1, 27) + leer(3) + "02" + "02" + t("ZWECK 2", 27) + "02" + t("ZWECK 3", 27) + leer(11);
}

QByteArray e_satz(const QByteArray& anzahl, const QByteArray& summe, const QByteArray& konten, const QByteArray& blz) {
    return "0128E" + leer(5) + anzahl + summe + konten + blz + QByteArray(13, '0') + leer(51);
}

class Dtaus : public ZahlungsTest {
protected:
    QVector<UeberweisungSatz> liste() const {
        QVector<UeberweisungSatz> l;
        for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i) l << Ueberweisungsliste.Eintrag[size_t(i)];
        return l;
    }
    QByteArray bilden(const DtaAuswahlSatz& a, DtaSummenSatz* s = nullptr) const {
        return dtaus_bilden(liste(), Bankliste.Eintrag[1], a, Firmenstammdaten.Name1, DTA_HEUTE, s);
    }
};

}  // namespace

TEST_F(Dtaus, LeererLaufNurKopfUndSchluss) {
    DtaSummenSatz s;
    const QByteArray d = bilden(optionen(), &s);
    EXPECT_EQ(d, a_satz() + e_satz("0000000", QByteArray(13, '0'), QByteArray(17, '0'), QByteArray(17, '0')));
    EXPECT_EQ(d.size(), 256);
    EXPECT_EQ(s.Anzahl, 0);
    EXPECT_EQ(s.Summe, 0);
}

TEST_F(Dtaus, EineUeberweisungByteGenau) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Meier-Straße (Büro)"), 1234.56));
    DtaSummenSatz s;
    const QByteArray d = bilden(optionen(), &s);
    ASSERT_EQ(d.size(), 512);
    EXPECT_EQ(d.left(128), a_satz());
    EXPECT_EQ(d.mid(128, 256), c_satz("10020030", "0001234567", "51000", "00000123456", "MEIER-STRA~E .B]RO.",
                                      "RECHNUNG MEIER-STRA~E .B]RO"));
    EXPECT_EQ(d.right(128), e_satz("0000001", z("123456", 13), z("1234567", 17), z("10020030", 17)));
    EXPECT_EQ(s.Anzahl, 1);
    EXPECT_DOUBLE_EQ(s.Summe, 1234.56);
    EXPECT_EQ(s.Kontensumme, 1234567);
    EXPECT_EQ(s.BLZ_Summe, 10020030);
}

TEST_F(Dtaus, VieleUeberweisungenLaengeUndKontrollsummen) {
    // 0.10 + 0.20 DM are 30 pfennig, not 30.000000000000004.
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 0.10, QStringLiteral("11"), QStringLiteral("10000000")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 0.20, QStringLiteral("22"), QStringLiteral("20000000")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Cäsar"), 0.29, QStringLiteral("9999999999"), QStringLiteral("99999999")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Dora"), 99999999.99, QStringLiteral("1"), QStringLiteral("00000001")));
    DtaSummenSatz s;
    const QByteArray d = bilden(optionen(), &s);
    ASSERT_EQ(d.size(), 256 + 256 * 4);
    EXPECT_EQ(DtaCSatz::aus_satz(d.mid(128, 256)).Pfennig, 10);
    EXPECT_EQ(DtaCSatz::aus_satz(d.mid(128 + 2 * 256, 256)).Pfennig, 29);
    EXPECT_EQ(d.mid(128 + 2 * 256 + 50, 11), QByteArray("00000000029"));
    EXPECT_EQ(DtaCSatz::aus_satz(d.mid(128 + 2 * 256, 256)).EMPF_NAME, t("C[SAR", 27));
    EXPECT_EQ(d.mid(128 + 3 * 256 + 50, 11), QByteArray("09999999999"));
    EXPECT_EQ(d.right(128), e_satz("0000004", z("10000000058", 13), z("10000000033", 17), z("130000000", 17)));
    // The records follow one another with nothing between them.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.mid(128 + i * 256, 5), QByteArray("0245C"));
}

TEST_F(Dtaus, JedeOptionUndJederTextschluessel) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 1));
    struct Fall {
        int16_t lastschrift, bankdiskette, art;
        const char* kopf;
        const char* schluessel;
    };
    const Fall faelle[] = {{1, 0, 0, "LK", "04000"}, {1, 1, 1, "LB", "05000"}, {1, 0, 2, "LK", "05005"},
                           {1, 0, 3, "LK", "05006"}, {1, 0, 4, "LK", "05008"}, {1, 0, 5, "LK", "05015"},
                           {0, 0, 6, "GK", "51000"}, {0, 1, 7, "GB", "53000"}, {0, 0, 8, "GK", "54XXJ"},
                           {0, 0, 9, "GK", "56000"}};
    for (const Fall& f : faelle) {
        DtaAuswahlSatz a = optionen();
        a.Lastschrift = f.lastschrift;
        a.Bankdiskette = f.bankdiskette;
        a.Zahlungsart = f.art;
        EXPECT_EQ(dta_auswahl_pruefen(a, Bankliste.Eintrag[1]), QString()) << f.schluessel;
        const QByteArray d = bilden(a);
        EXPECT_EQ(d.mid(5, 2), QByteArray(f.kopf)) << f.schluessel;
        EXPECT_EQ(d.mid(128 + 44, 5), QByteArray(f.schluessel));
        // A key of the other family is refused.
        a.Lastschrift = f.lastschrift ? 0 : 1;
        EXPECT_NE(dta_auswahl_pruefen(a, Bankliste.Eintrag[1]), QString()) << f.schluessel;
    }
}

TEST_F(Dtaus, Zeichenumsetzung) {
    const std::pair<QString, QString> faelle[] = {
        {QStringLiteral("Müller & Söhne"), QStringLiteral("M]LLER & S\\HNE")},
        {QStringLiteral("Straße 1"), QStringLiteral("STRA~E 1")},
        {QStringLiteral("(Büro)"), QStringLiteral(".B]RO.")},
        {QStringLiteral("ÄÖÜäöüß"), QStringLiteral("[\\][\\]~")},
        {QStringLiteral("abc xyz 0-9 .,&-/+*$%"), QStringLiteral("ABC XYZ 0-9 .,&-/+*$%")},
        {QStringLiteral("é@#€_!\"'"), QStringLiteral("........")},
        {QString(), QString()},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(dta_text_wandeln(ein), aus) << ein.toStdString();
}

TEST_F(Dtaus, FeldregelnDerSaetze) {
    // A recipient name of 30 characters is cut to 27 before the conversion; an account with
    // an inner blank keeps it, zero-filled on the left, and counts its digits.
    DtaCSatz c;
    c.EMPF_NAME = QStringLiteral("Abcdefghijklmnopqrstuvwxyzäöü");
    c.EMPF_KONTO = QStringLiteral("123 456");
    c.EMPF_BLZ = QStringLiteral("123456789");
    const QByteArray s = c.satz();
    EXPECT_EQ(s.size(), 256);
    EXPECT_EQ(s.mid(93, 27), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ["));
    EXPECT_EQ(s.mid(21, 10), QByteArray("000123 456"));
    EXPECT_EQ(s.mid(13, 8), QByteArray("23456789"));
    EXPECT_EQ(ziffernwert(QStringLiteral("123 456")), 123456);
    EXPECT_EQ(ziffernwert(QStringLiteral(" 12a3")), 12);
    EXPECT_EQ(ziffernwert(QString()), 0);
    EXPECT_EQ(betrag_in_pfennig(0.29), 29);
    EXPECT_EQ(betrag_in_pfennig(0.1 + 0.2), 30);
    EXPECT_EQ(betrag_in_pfennig(12.345), 1235);
    // Read back, each record gives what was put in.
    const DtaESatz e = DtaESatz::aus_satz(DtaESatz{12, 345, 6789, 1011}.satz());
    EXPECT_EQ(e.Anzahl, 12);
    EXPECT_EQ(e.Summe, 345);
    EXPECT_EQ(e.Kontensumme, 6789);
    EXPECT_EQ(e.BLZ_Summe, 1011);
    DtaASatz a;
    a.Kennzeichen = QStringLiteral("L");
    a.Absender = QStringLiteral("B");
    a.BLZ = QStringLiteral("37050198");
    a.Datum = DTA_HEUTE;
    a.Konto = QStringLiteral("99");
    const DtaASatz b = DtaASatz::aus_satz(a.satz());
    EXPECT_EQ(b.Kennzeichen + b.Absender, QStringLiteral("LB"));
    EXPECT_EQ(b.Datum, DTA_HEUTE);
    EXPECT_EQ(b.Konto, QStringLiteral("0000000099"));
}

TEST_F(Dtaus, UngueltigeUeberweisungenWerdenErkannt) {
    struct Fall {
        const char* konto;
        const char* blz;
        double betrag;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1234567", "10020030", 1, true},  {"1234567", "1002003", 1, false},   {"1234567", "1002003X", 1, false},
        {"", "10020030", 1, false},        {"123 456", "10020030", 1, false},  {"12-34", "10020030", 1, false},
        {"1234567", "10020030", 0, false}, {"1234567", "10020030", -5, false}, {"1234567", "10020030", 0.004, false},
        {"1234567", "", 1, false},
    };
    for (const Fall& f : faelle) {
        UeberweisungSatz u = UeberweisungSatz::leer();
        u.EMPF_KONTO = text_fest(QLatin1String(f.konto), 10);
        u.EMPF_BLZ = text_fest(QLatin1String(f.blz), 8);
        u.BETRAG = f.betrag;
        EXPECT_EQ(dta_ueberweisung_pruefen(u).isEmpty(), f.gueltig) << f.konto << " " << f.blz << " " << f.betrag;
    }
    BankSatz ohne_blz = Bankliste.Eintrag[1];
    ohne_blz.BLZ = QStringLiteral("        ");
    EXPECT_NE(dta_auswahl_pruefen(optionen(), ohne_blz), QString());
}

TEST_F(Dtaus, FehlerDerBankverbindungNennenDieBank) {
    UeberweisungSatz u = UeberweisungSatz::leer();
    u.EMPF_KONTO = text_fest(QStringLiteral("1234567"), 10);
    u.EMPF_BLZ = text_fest(QStringLiteral("1002003"), 8);
    u.BETRAG = 1;
    EXPECT_EQ(dta_ueberweisung_pruefen(u),
              QStringLiteral("Die Bankleitzahl des Empfängers muß aus 8 Ziffern bestehen !"));
    u.EMPF_BLZ = QStringLiteral("10020030");
    u.EMPF_KONTO = text_fest(QStringLiteral("12-34"), 10);
    EXPECT_EQ(dta_ueberweisung_pruefen(u),
              QStringLiteral("Die Kontonummer des Empfängers darf nur aus Ziffern bestehen !"));
    BankSatz bank = Bankliste.Eintrag[1];
    bank.BLZ = QStringLiteral("1002003X");
    EXPECT_EQ(dta_auswahl_pruefen(optionen(), bank),
              QStringLiteral("Die Bankleitzahl der Auftraggeberbank muß aus 8 Ziffern bestehen !"));
    bank.BLZ = QStringLiteral("10020030");
    bank.Konto = QStringLiteral("12 34");
    EXPECT_EQ(dta_auswahl_pruefen(optionen(), bank),
              QStringLiteral("Die Kontonummer der Auftraggeberbank darf nur aus Ziffern bestehen !"));
}

TEST_F(Dtaus, DateiWirdUnterTemporaeremNamenGeschriebenUndUmbenannt) {
    const QString ordner = programmordner() + QStringLiteral("diskette");
    QFile alt(dtaus_pfad());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alte Datei");
    alt.close();
    {
        Dtausdatei d(ordner);
        d.oeffnen();
        d.schreiben(QByteArray(128, 'A'));
        // Until the E record is on disk and the file renamed, DTAUS0 is the old file.
        EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray("alte Datei"));
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // Given up: the temporary file goes, the old file stays.
    }
    EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray("alte Datei"));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("DTAUS0")});
    dtaus_schreiben(ordner, QByteArray(256, 'X'));
    EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray(256, 'X'));
    EXPECT_EQ(QFileInfo(dtaus_pfad()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A folder that does not exist, or none at all, is error 76.
    for (const QString& o : {programmordner() + QStringLiteral("fehlt"), QString()}) {
        try {
            dtaus_schreiben(o, QByteArray(256, 'X'));
            ADD_FAILURE() << "kein Fehler";
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.nummer, 76);
        }
    }
}

// A link in the place of DTAUS0, dangling or pointing at a file outside the folder, is
// refused naming it: nothing is written through it, and no temporary file stays.
TEST_F(Dtaus, EinLinkStattDerDateiWirdAbgewiesen) {
    const QString ordner = programmordner() + QStringLiteral("diskette/");
    const QString fremd = programmordner() + QStringLiteral("FREMD.DAT");
    for (const bool auf_datei : {false, true}) {
        QFile::remove(dtaus_pfad());
        QFile::remove(fremd);
        if (auf_datei) datei_anlegen(QStringLiteral("FREMD.DAT"), "Datei eines anderen");
        ASSERT_TRUE(QFile::link(fremd, dtaus_pfad()));
        try {
            dtaus_schreiben(ordner, QByteArray(256, 'X'));
            ADD_FAILURE() << "kein Fehler";
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.nummer, 75);
            EXPECT_EQ(f.text, QStringLiteral("Die Datei ") + dtaus_pfad() +
                                  QStringLiteral(" ist eine symbolische Verknüpfung und wird nicht benutzt."));
        }
        EXPECT_EQ(QFileInfo::exists(fremd), auf_datei);
        if (auf_datei) EXPECT_EQ(datei_lesen(fremd), QByteArray("Datei eines anderen"));
        EXPECT_TRUE(QFileInfo(dtaus_pfad()).isSymLink());
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("DTAUS0")});
    }
}

// --- the run ---------------------------------------------------------------------------

TEST_F(Dtaus, LaufSchreibtDateiDruckeUndTraegtEin) {
    jahr_mit_konten();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Zeta"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Alpha"), 20));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Fremd"), 30, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_EQ(dialoge_, 1);
    const QByteArray d = datei_lesen(dtaus_pfad());
    ASSERT_EQ(d.size(), 256 + 2 * 256);
    // In list order (by recipient), only the transfers of the chosen bank.
    EXPECT_EQ(DtaCSatz::aus_satz(d.mid(128, 256)).EMPF_NAME, t("ALPHA", 27));
    EXPECT_EQ(DtaCSatz::aus_satz(d.mid(384, 256)).EMPF_NAME, t("ZETA", 27));
    EXPECT_EQ(DtaESatz::aus_satz(d.right(128)).Summe, 3000);
    EXPECT_EQ(DtaSummen.Anzahl, 2);
    EXPECT_DOUBLE_EQ(DtaSummen.Summe, 30);
    EXPECT_EQ(DtaSummen.Bankindex, 1);
    EXPECT_EQ(datenbank_namen(), QStringList({"Alpha", "Zeta"}));
    EXPECT_EQ(titel(), QStringList({"Datenträgeraustausch", "DTA", "Bericht drucken", "Kontrolliste", "Buchen",
                                    "Überweisungen"}));
    // The message names the file written.
    EXPECT_EQ(kaesten()[1].text, QStringLiteral("Die Überweisungen wurden übertragen ...\rDatei: ") + dtaus_pfad() +
                                     QStringLiteral("\rSumme:30,00\rAnzahl: 2"));
    // Slip, its copy and the control list went to the printer; the list is kept.
    const QStringList gedruckt = texte(drucker_.operationen);
    EXPECT_EQ(gedruckt.count(QStringLiteral("Datenträger-Begleitzettel")), 2);
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("(Kopie)")));
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("Überweisungs-Kontrolliste ") +
                                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 3);
}

// The file of a small run byte for byte as tests/testdaten/dtaus/DTAUS0 holds it: the A
// record of the ordering bank, the transfers of the chosen bank in list order with their
// umlauts and signs converted (the smallest and a large amount, a full account field), the
// E record with its totals; the transfer of the other bank stays out.
TEST_F(Dtaus, DateiDesLaufsWieErwartet) {
    jahr_mit_konten();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Jürgen Weiß & Söhne"), 1234.56));
    ASSERT_TRUE(
        ueberweisung(QStringLiteral("Anton Ölmann"), 0.01, QStringLiteral("9999999999"), QStringLiteral("99999999")));
    ASSERT_TRUE(
        ueberweisung(QStringLiteral("Zahn-Ärzte {GbR}"), 99999.99, QStringLiteral("42"), QStringLiteral("37050198")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Fremd"), 30, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_TRUE(wie_erwartet(datei_lesen(dtaus_pfad()), QStringLiteral("dtaus/DTAUS0")));
}

TEST_F(Dtaus, UngueltigeUeberweisungSchreibtKeineDatei) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Gut"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Kaputt"), 10, QStringLiteral("12 34")));
    QFile alt(dtaus_pfad());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("vorige Datei");
    alt.close();
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray("vorige Datei"));
    EXPECT_TRUE(datenbank_namen().isEmpty());
    ASSERT_EQ(titel(), QStringList({"Datenträgeraustausch", "Überweisungen-DTA"}));
    EXPECT_TRUE(kaesten()[1].text.contains(QStringLiteral("Kaputt")));
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_EQ(DtaSummen.Anzahl, 0);
}

TEST_F(Dtaus, OhneBankOderAbgebrochenWirdNichtsGeschrieben) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    // Cancel at the diskette prompt: no file, totals 0, the choices as the dialog set them.
    antwort(QStringLiteral("Datenträgeraustausch"), ANTWORT_ABBRECHEN);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_FALSE(QFile::exists(dtaus_pfad()));
    EXPECT_EQ(DtaSummen.Anzahl, 0);
    EXPECT_EQ(DtaAuswahl.Auftraggeberbank, text_fest(QStringLiteral("Stadtsparkasse"), 27));
    // Without a bank of one's own: said before any diskette is asked for, with where the bank
    // is set; nothing written, no bank of a run.
    antwort(QStringLiteral("Datenträgeraustausch"), ANTWORT_OK);
    dialog_.Auftraggeberbank.clear();
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_FALSE(QFile::exists(dtaus_pfad()));
    ASSERT_EQ(titel(), QStringList({"Datenträgeraustausch", "Überweisungen-DTA"}));
    EXPECT_TRUE(kaesten()[1].text.startsWith(QStringLiteral("Die gewählte Auftraggeberbank")));
    EXPECT_TRUE(kaesten()[1].text.contains(QStringLiteral("Eingabe > Firmen-Stammdaten")));
    EXPECT_TRUE(kaesten()[1].text.endsWith(QStringLiteral("Es wurde keine Datei geschrieben !")));
    EXPECT_EQ(DtaSummen.Bankindex, 3);
    EXPECT_FALSE(dta_bank_gueltig());
    // No bank entered at all.
    Bankliste.Letzter = 0;
    dialog_ = optionen(QStringLiteral("Stadtsparkasse"));
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_FALSE(QFile::exists(dtaus_pfad()));
    ASSERT_EQ(titel().size(), 3);
    EXPECT_EQ(titel().last(), QStringLiteral("Überweisungen-DTA"));
    EXPECT_TRUE(kaesten().last().text.startsWith(QStringLiteral("Es ist noch keine eigene Bank angegeben.")));
}

TEST_F(Dtaus, BankOhneUeberweisungenGibtKopfUndSchluss) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    dialog_ = optionen(QStringLiteral("Volksbank"));
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    const QByteArray d = datei_lesen(dtaus_pfad());
    ASSERT_EQ(d.size(), 256);
    EXPECT_EQ(d.mid(128 + 10, 7), QByteArray("0000000"));
    EXPECT_EQ(DtaSummen.Bankindex, 2);
}

TEST_F(Dtaus, LoeschenNachDemLaufSpeichertDieLeereListe) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisungen_speichern());
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_JA);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
    // Read again, the executed transfer does not come back.
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
}

// The list the user confirmed to empty is emptied in memory only together with its file:
// a store that fails leaves both as they were (reported), so the next run does not take
// the transfers for done.
TEST_F(Dtaus, EinNichtGespeichertesLeerenLaesstDieListe) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisungen_speichern());
    const QByteArray gespeichert = datei_lesen(ueberweisungsdatei_basis() + QStringLiteral(".UEB"));
    schreibpruefpunkt() = [](const QString&) { return false; };
    EXPECT_FALSE(ueberweisungen_loeschen_und_speichern(ueberweisungen_eintraege()));
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(rechts_trimmen(Ueberweisungsliste.Eintrag[1].EMPF_NAME), QStringLiteral("Anton"));
    EXPECT_EQ(datei_lesen(ueberweisungsdatei_basis() + QStringLiteral(".UEB")), gespeichert);
    ASSERT_FALSE(kaesten().isEmpty());
    EXPECT_TRUE(kaesten().last().text.contains(QStringLiteral("wurde nicht gespeichert")))
        << kaesten().last().text.toStdString();
    EXPECT_TRUE(ueberweisungen_loeschen_und_speichern(ueberweisungen_eintraege()));
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
}

TEST_F(Dtaus, FehlerDerDatenbankEndetDenLaufOhneDatei) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20));
    QFile alt(dtaus_pfad());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("vorige Datei");
    alt.close();
    // The second row cannot be stored: the first goes again, and no file is put in place.
    int zeilen = 0;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("einfuegen") && ++zeilen == 2)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("Datenbank gesperrt"));
    });
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    datenbankbeobachter_setzen({});
    EXPECT_EQ(titel(), QStringList({"Datenträgeraustausch", "Überweisungen-DTA"}));
    EXPECT_EQ(kaesten()[1].text, QStringLiteral("Datenträger-Fehler Datenbank gesperrt"));
    EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray("vorige Datei"));
    EXPECT_EQ(QDir(programmordner() + QStringLiteral("diskette")).entryList(QDir::Files), QStringList{"DTAUS0"});
    EXPECT_TRUE(datenbank_namen().isEmpty());
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 2);
}

TEST_F(Dtaus, DateiFehlerLaesstKeineZeile) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    dialog_.Laufwerk = programmordner() + QStringLiteral("fehlt");
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    ASSERT_EQ(titel(), QStringList({"Datenträgeraustausch", "Überweisungen-DTA"}));
    EXPECT_TRUE(datenbank_namen().isEmpty());
}

TEST_F(Dtaus, DatenbankzeilenDerGeschriebenenUeberweisungen) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 12.5, QStringLiteral("  4711 ")));
    const auto zeilen = dta_datenbankzeilen(liste(), Bankliste.Eintrag[1]);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].EMPF_NAME, QStringLiteral("Anton"));
    EXPECT_EQ(zeilen[0].EMPF_KONTO, QStringLiteral("4711"));
    EXPECT_EQ(zeilen[0].AUFTR_BANK, text_fest(QStringLiteral("Stadtsparkasse"), 27));
    EXPECT_EQ(zeilen[0].AUFTR_BLZ, QStringLiteral("37050198"));
    EXPECT_EQ(zeilen[0].KONTO, QStringLiteral("1234567"));
    EXPECT_EQ(zeilen[0].BUCHEN, -1);
    EXPECT_EQ(zeilen[0].DTA, -1);
    EXPECT_DOUBLE_EQ(zeilen[0].BETRAG, 12.5);
}

// --- a run killed at any step ------------------------------------------------------------

namespace {

// The run in a child of this process, killed at the change of the transfer database or the
// whole-file write after `schritte` others (the rows, the file's rename, the clearing of
// the run's mark, the store of the emptied list). True when it was killed.
bool lauf_im_kind(int schritte) {
    Ueberweisungsdatenbank.schliessen();
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto rest = std::make_shared<int>(schritte);
        const auto schritt = [rest] {
            if ((*rest)-- == 0) ::raise(SIGKILL);
        };
        datenbankbeobachter_setzen([schritt](const Datenbankvorgang&) { schritt(); });
        schreibpruefpunkt() = [schritt](const QString&) {
            schritt();
            return true;
        };
        dta_datei_schreiben_am(nullptr, DTA_HEUTE);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

// After a kill at any step the next opening of the transfer database makes file and rows
// agree: the new DTAUS0 with a row for each of its transfers, or the previous file and no
// row; no temporary file and no marked row stays. The pending list on disk is whole: all
// three transfers, or none once the emptying the user confirmed was stored.
TEST_F(Dtaus, NachEinemKillStimmenDateiUndZeilenUeberein) {
    for (const char* name : {"Anton", "Berta", "Cäsar"}) ASSERT_TRUE(ueberweisung(QString::fromUtf8(name), 10));
    ASSERT_TRUE(ueberweisungen_speichern());
    const QStringList namen{QStringLiteral("Anton"), QStringLiteral("Berta"), QStringLiteral("Cäsar")};
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_JA);
    const QString ordner = programmordner() + QStringLiteral("diskette/");
    const QString liste = ueberweisungsdatei_basis() + QStringLiteral(".UEB");
    const QByteArray volle_liste = datei_lesen(liste);
    int getoetet = 0, mit_datei = 0;
    // Three rows, the rename, three marks cleared, the list: eight steps, and one past them.
    for (int schritte = 0; schritte <= 8; ++schritte) {
        SCOPED_TRACE(schritte);
        QFile alt(dtaus_pfad());
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("vorige Datei");
        alt.close();
        if (lauf_im_kind(schritte)) ++getoetet;
        const qsizetype vorher = kaesten().size();
        ASSERT_TRUE(ueberweisungsdatenbank_bereitstellen());
        const QByteArray d = datei_lesen(dtaus_pfad());
        const bool neu = d != QByteArray("vorige Datei");
        if (neu) {
            ++mit_datei;
            ASSERT_EQ(d.size(), 128 + 3 * 256 + 128);
            EXPECT_EQ(DtaESatz::aus_satz(d.right(128)).Anzahl, 3);
            EXPECT_EQ(datenbank_namen(), namen);
        } else {
            EXPECT_TRUE(datenbank_namen().isEmpty());
        }
        EXPECT_EQ(Ueberweisungsdatenbank.anzahl(
                      Abfrage{UEBERWEISUNGSTABELLE, {{QStringLiteral("reserve1"), Vergleich::NichtNull, {}}}, {}}),
                  0);
        // A run cut off between its stored rows and its end is said once.
        const int gesagt = int(std::count_if(kaesten().begin() + vorher, kaesten().end(), [](const GezeigteMeldung& m) {
            return m.text.startsWith(QStringLiteral("Der DTA-Lauf vom 13.12.2026 wurde nicht zu Ende geführt."));
        }));
        EXPECT_EQ(gesagt, schritte >= 3 && schritte <= 6 ? 1 : 0);
        // Killed before its rows were stored, the run left its temporary file (its owner's
        // alone), which the next run removes; every other is removed at the opening.
        const QStringList dateien = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(dateien.size(), schritte < 3 ? 2 : 1);
        for (const QString& n : dateien) {
            if (neu || n != QStringLiteral("DTAUS0")) {
                EXPECT_EQ(QFileInfo(ordner + n).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
                    << n.toStdString();
            }
        }
        const QByteArray l = datei_lesen(liste);
        EXPECT_TRUE(l == volle_liste || (schritte > 7 && l.size() < volle_liste.size()));
        // The next round starts from the pending list and an empty database.
        Ueberweisungsdatenbank.transaktion([] {
            Recordset r = Ueberweisungsdatenbank.recordset(UEBERWEISUNGSTABELLE);
            for (r.erster(); !r.eof(); r.naechster()) r.loeschen(r.zeilenbild());
        });
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(volle_liste);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("DTAUS0")});
    EXPECT_EQ(getoetet, 8);
    EXPECT_EQ(mit_datei, 5);  // killed past the rename, and the run that went through
}

// Under the usual umask 022 every file with bank data or codes is its owner's alone from
// its first byte: the own-bank list, the pending transfers, the access codes, the DTAUS
// file, and the temporary file each of them is written through (seen at the moment its
// content is complete and its rename is next).
TEST_F(Dtaus, BankdatenGehoerenVomErstenByteAnNurDemBesitzer) {
    const mode_t umask_vorher = ::umask(022);
    const QString bankliste = Mandantenkontext.Mandantenordner + QStringLiteral("EIGENE");
    const QString ueberweisungen = ueberweisungsdatei_basis() + QStringLiteral(".UEB");
    const QString codes = jahresordner() + QStringLiteral("ZC.COD");
    for (const QString& p : {bankliste + QStringLiteral(".BAN"), ueberweisungen, codes, dtaus_pfad()}) QFile::remove(p);
    std::map<QString, mode_t> modi;  // every file of the four, and each temporary file at its write point
    schreibpruefpunkt() = [&modi](const QString& pfad) {
        const QFileInfo ziel(pfad);
        for (const QString& e : QDir(ziel.absolutePath()).entryList(QDir::Files | QDir::Hidden)) {
            if (!ist_atomarer_rest(e, ziel.fileName())) continue;
            struct stat st {};
            if (::stat(QFile::encodeName(ziel.absolutePath() + QLatin1Char('/') + e).constData(), &st) == 0)
                modi[QStringLiteral("temporär ") + ziel.fileName()] = st.st_mode & 0777;
        }
        return true;
    };
    // The own banks go into their file one by one, as the master-data dialog stores them.
    Banken_Pfad = Mandantenkontext.Mandantenordner;
    Dateinamen.Banken = QStringLiteral("EIGENE");
    const QList<BankSatz> banken{Bankliste.Eintrag[1], Bankliste.Eintrag[2]};
    for (const BankSatz& b : banken) EXPECT_TRUE(banken_aendern({std::nullopt, b}, true).has_value());
    ASSERT_EQ(Bankliste.Letzter, 2);
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    EXPECT_TRUE(ueberweisungen_speichern());
    EXPECT_TRUE(zugriffscodes_speichern());
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    dta_datei_schreiben_am(nullptr, DTA_HEUTE);
    schreibpruefpunkt() = nullptr;
    ::umask(umask_vorher);
    for (const QString& p : {bankliste + QStringLiteral(".BAN"), ueberweisungen, codes, dtaus_pfad()}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
        modi[QFileInfo(p).fileName()] = st.st_mode & 0777;
    }
    const QString ban = QStringLiteral("EIGENE.BAN"), ueb = QFileInfo(ueberweisungen).fileName();
    for (const QString& name : {ban, ueb, QStringLiteral("ZC.COD"), QStringLiteral("DTAUS0")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(modi.count(name));
        ASSERT_TRUE(modi.count(QStringLiteral("temporär ") + name));
    }
    for (const auto& [name, modus] : modi) EXPECT_EQ(modus, mode_t(0600)) << name.toStdString();
}
