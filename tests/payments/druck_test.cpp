// The slip layout in the client settings, the slips at its positions, the accompanying
// slip and the control list, each on the recording printer sink.
#include "zahlungstest.h"

#include "druckseiten.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "payments/ueberweisungsdruck.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks the layout of the transfer slips in the client's settings file and the three printouts
// built on the transfers: the slips, the control list and the accompanying slip. Slips are printed
// from the global transfer list at the positions in UeberweisungsLayout, while the control list
// and the accompanying slip take their data from DtaSummen, which the tests fill by hand in place
// of a DTA run. After the slips, the control list, the posting offer and the question whether to
// empty the list follow, as far as a run's bank is known. Most checks read the operations recorded
// by drucker_; some read a PDF or the preview sink. The layout, the euro settings and the DTA data
// are globals that the tests set before printing.
class Ueberweisungsdruck : public ZahlungsTest {
protected:
    void SetUp() override {
        ZahlungsTest::SetUp();
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
        // Answers the question after the slips with No, so the list is still there for the checks.
        // A test that wants it emptied registers Yes.
        antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    }
    void TearDown() override {
        EURO_WAEHRUNG = 0;
        // The euro settings are global, and a changed factor would convert the amounts of later
        // tests.
        EURO_FAKTOR = euro_faktor_;
        ZahlungsTest::TearDown();
    }
    // Variant n puts field k at x = 5 (n - 1) + 0.5 k cm, y = k + 0.1 n cm.
    static void layout_setzen() {
        for (int n = 0; n < 3; ++n) {
            int k = 0;
            for (const Belegfeld& f : belegfelder()) {
                // The loop counts n from 0, the formula above from 1. Field k = 3 of the second
                // variant (n = 1) lands at x = 5 + 1.5 = 6.5 cm and y = 3 + 0.2 = 3.2 cm. The
                // whole part of y gives the field and its tenths the variant, so no two fields
                // share a position.
                UeberweisungsLayout.Variante[size_t(n)].*f.links = 5 * n + 0.5 * k;
                UeberweisungsLayout.Variante[size_t(n)].*f.oben = k + 0.1 * (n + 1);
                ++k;
            }
        }
    }
    // Finds a text by its position in centimetres and returns the first match, or null. When
    // several sheets use the same positions, this is the text of the first slip.
    static const Druckoperation* an(const QVector<Druckoperation>& ops, double x_cm, double y_cm) {
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.x1 - x_cm * 567) < 1e-6 &&
                std::abs(op.y1 - y_cm * 567) < 1e-6)
                return &op;
        return nullptr;
    }
    // Taken when the fixture is constructed, before SetUp or a test body can change the factor.
    double euro_faktor_ = EURO_FAKTOR;
    // Counts the page breaks, not the pages: three sheets give 2 and a single one gives 0.
    int seiten() const {
        return int(std::count_if(drucker_.operationen.begin(), drucker_.operationen.end(),
                                 [](const Druckoperation& op) { return op.art == Druckoperationsart::NeueSeite; }));
    }
};

// A label of 36 characters and its value right-aligned in 20.
QString wertzeile(const char* bezeichnung, const char* wert) {
    // Converted first so that the padding counts characters and not UTF-8 bytes. "1234,50" has 7
    // characters and gets 13 blanks; a value may have 20 at most.
    const QString w = QString::fromUtf8(wert);
    return QString::fromUtf8(bezeichnung) + QString(20 - w.size(), u' ') + w;
}

// Returns the index of a field in belegfelder(), the same k that layout_setzen() uses for its
// positions, or -1 for an unknown name.
int feldnummer(const char* name) {
    int k = 0;
    for (const Belegfeld& f : belegfelder()) {
        if (qstrcmp(f.name, name) == 0) return k;
        ++k;
    }
    return -1;
}

}  // namespace

TEST_F(Ueberweisungsdruck, LayoutOhneAbschnittIstNullUndCourier) {
    // Values that differ from the defaults, so that the read has to overwrite them even though the
    // settings hold no section for the layout.
    UeberweisungsLayout.Variante[1].EMPF_OBEN = 7;
    UeberweisungsLayout.KOPF_FONT = QStringLiteral("Arial");
    ueberweisungsformular_lesen();
    EXPECT_EQ(UeberweisungsLayout.Variante[1].EMPF_OBEN, 0);
    EXPECT_EQ(UeberweisungsLayout.KOPF_FONT, QStringLiteral("Courier New"));
    EXPECT_EQ(UeberweisungsLayout.SEITENVORSCHUB, 0);
}

TEST_F(Ueberweisungsdruck, LayoutGeschriebenUndGelesen) {
    layout_setzen();
    // 1 and -1 both have to count as "print the bank" after reading; the third variant stays at 0.
    UeberweisungsLayout.Variante[0].DR_BANK = 1;
    UeberweisungsLayout.Variante[1].DR_BANK = -1;
    UeberweisungsLayout.SEITENVORSCHUB = -1;
    UeberweisungsLayout.SEITE_LAENGE = 2.5;
    UeberweisungsLayout.KOPF_SIZE = 12;
    ASSERT_TRUE(ueberweisungsformular_schreiben());
    const QString abschnitt = QStringLiteral("Mandant-FIRMA-Ueberweisungen");
    const auto werte = profil_abschnitt_lesen(mandantendatei_pfad(), abschnitt);
    // The number and the order of the keys are checked along with the values, so a new or moved
    // key shows up here.
    ASSERT_EQ(werte.size(), 87);
    EXPECT_EQ(werte[0].first, QStringLiteral("FO_UW1_BANK_OBEN"));
    EXPECT_EQ(werte[26].first, QStringLiteral("FO_UW_SEITE_LAENGE"));
    EXPECT_EQ(werte[26].second, QStringLiteral("2.5"));
    EXPECT_EQ(werte[28].first, QStringLiteral("FO_UW_SEITENVORSCHUB"));
    EXPECT_EQ(werte[32].first, QStringLiteral("FO_UW_KOPF_FONT"));
    EXPECT_EQ(werte[86].first, QStringLiteral("FO_UW3_DR_BANK"));
    // The stored line: a blank before a value that is not negative, none before -1.
    const QByteArray datei = datei_lesen(mandantendatei_pfad());
    EXPECT_TRUE(datei.contains("FO_UW_SEITE_LAENGE= 2.5\r\n"));
    EXPECT_TRUE(datei.contains("FO_UW_SEITENVORSCHUB=-1\r\n"));
    // The size key is written with a dot, the font key with an underscore. The names have to stay
    // as they are, or stored layouts are no longer found.
    EXPECT_TRUE(datei.contains("FO_UW_KOPF.SIZE= 12\r\n"));
    const UeberweisungsLayoutSatz vorher = UeberweisungsLayout;
    // Cleared so that the values compared below can only come from the file.
    UeberweisungsLayout = {};
    ueberweisungsformular_lesen();
    for (int n = 0; n < 3; ++n)
        for (const Belegfeld& f : belegfelder()) {
            EXPECT_DOUBLE_EQ(UeberweisungsLayout.Variante[size_t(n)].*f.oben, vorher.Variante[size_t(n)].*f.oben);
            EXPECT_DOUBLE_EQ(UeberweisungsLayout.Variante[size_t(n)].*f.links, vorher.Variante[size_t(n)].*f.links);
        }
    EXPECT_TRUE(UeberweisungsLayout.Variante[0].bank_drucken());
    EXPECT_TRUE(UeberweisungsLayout.Variante[1].bank_drucken());
    EXPECT_FALSE(UeberweisungsLayout.Variante[2].bank_drucken());
    EXPECT_EQ(UeberweisungsLayout.SEITE_LAENGE, 2.5);
    // A decimal comma reads as the number before it, text as 0.
    ini_schreiben(abschnitt, QStringLiteral("FO_UW2_EMPF_OBEN"), QStringLiteral("2,5"), mandantendatei_pfad());
    ini_schreiben(abschnitt, QStringLiteral("FO_UW2_EMPF_LINKS"), QStringLiteral("abc"), mandantendatei_pfad());
    // With a decimal point the fraction is kept, and a negative position is accepted.
    ini_schreiben(abschnitt, QStringLiteral("FO_UW2_AG_LINKS"), QStringLiteral("-1.5"), mandantendatei_pfad());
    ueberweisungsformular_lesen();
    EXPECT_EQ(UeberweisungsLayout.Variante[1].EMPF_OBEN, 2);
    EXPECT_EQ(UeberweisungsLayout.Variante[1].EMPF_LINKS, 0);
    EXPECT_EQ(UeberweisungsLayout.Variante[1].AG_LINKS, -1.5);
}

TEST_F(Ueberweisungsdruck, BelegeMitSeitenvorschubAnDenPositionen) {
    layout_setzen();
    // Only the second variant prints the ordering bank; the checks on the bank field below rely on
    // this.
    UeberweisungsLayout.Variante[1].DR_BANK = -1;
    UeberweisungsLayout.SEITENVORSCHUB = -1;
    for (const char* n : {"Anton", "Berta", "Cäsar"}) ASSERT_TRUE(ueberweisung(QString::fromUtf8(n), 1234.5));
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    const auto& ops = drucker_.operationen;
    // With the page feed on, a break stands between two slips and none after the last.
    EXPECT_EQ(seiten(), 2);  // three sheets
    // Slot 1 is Anton, whose slip is the first one printed and so the one an() finds.
    const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[1];
    const std::pair<const char*, QString> felder[] = {
        {"DATUM", QStringLiteral("01.12.24")},
        {"EMPF", u.EMPF_NAME},
        {"KONTO_EMP", u.EMPF_KONTO},
        {"BLZ", u.EMPF_BLZ},
        {"KREDIT", u.EMPF_BANK},
        {"BETRAG", QStringLiteral("1234,50")},
        {"VERW1", u.VERW1},
        {"VERW2", u.VERW2},
        {"AG", u.AG},
        {"KONTO", u.KONTO},
        {"BETRAG2", QStringLiteral("1234,50")},
    };
    for (int n = 0; n < 3; ++n)
        for (const auto& [feld, text] : felder) {
            const int k = feldnummer(feld);
            // The same formula as in layout_setzen(), with n counted from 0.
            const Druckoperation* op = an(ops, 5 * n + 0.5 * k, k + 0.1 * (n + 1));
            ASSERT_NE(op, nullptr) << feld << " " << n;
            EXPECT_EQ(op->text, text) << feld << " " << n;
        }
    // The ordering bank only in the variant that prints it.
    const int bank = feldnummer("BANK");
    EXPECT_EQ(an(ops, 5 + 0.5 * bank, bank + 0.2)->text, u.AUFTR_BANK);
    EXPECT_EQ(an(ops, 0.5 * bank, bank + 0.1), nullptr);
    EXPECT_EQ(an(ops, 10 + 0.5 * bank, bank + 0.3), nullptr);
    // 2 bank fields + 33 fields a slip.
    EXPECT_EQ(texte(ops).size(), 3 * 35);
    EXPECT_EQ(kaesten()[0].text, QStringLiteral("Die Überweisungen wurden gedruckt ...\rAnzahl: 3"));
    // No DTA run in this program run: no control list, no posting offer; No keeps the list.
    EXPECT_EQ(titel(), QStringList({"Überweisungen", "Überweisungen"}));
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 3);
}

// A client without a slip layout (every position 0): from the menu and printed directly, no
// slip is printed, no target asked for and the list stays; the words say so and where the
// layout is set up.
TEST_F(Ueberweisungsdruck, OhneLayoutWirdNichtsGedrucktUndGesagtWo) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 1234.5));
    ASSERT_TRUE(ueberweisungen_speichern());
    QStringList gewaehlt;
    // The current observer is copied and only one callback replaced, so the others stay in force.
    Druckbeobachter b = druckbeobachter();
    b.druckerauswahl_zeigen = [&](const QString& t) { gewaehlt << t; };
    druckbeobachter_setzen(b);
    const QString worte = QStringLiteral(
        "Für die Überweisungsträger ist kein Formular eingerichtet (alle Positionen stehen auf 0): es wird "
        "nichts gedruckt.\rEingerichtet wird es unter \"Eingabe / Überweisungen / drucken ... / "
        "Druckereinrichtung ÜW\" ...");
    // Both ways into printing have to refuse by themselves: the menu before it asks for a printer,
    // the direct call before it prints.
    for (const bool menue : {true, false}) {
        SCOPED_TRACE(menue ? "Menü" : "direkt");
        // Sets all positions to 0, which is how a missing layout is recognised.
        UeberweisungsLayout = {};
        const qsizetype vorher = kaesten().size();
        if (menue)
            ueberweisungen_ausdrucken(nullptr);
        else
            ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
        EXPECT_TRUE(gewaehlt.isEmpty());
        EXPECT_TRUE(texte(drucker_.operationen).isEmpty());
        // One box per way: the message replaces the question about emptying the list.
        ASSERT_EQ(kaesten().size(), vorher + 1);
        EXPECT_EQ(kaesten().back().text.toStdString(), worte.toStdString());
        EXPECT_EQ(kaesten().back().titel, QStringLiteral("Überweisungen"));
        EXPECT_EQ(Ueberweisungsliste.Anzahl, 1);
    }
    // One position set is a layout: the slip is printed.
    UeberweisungsLayout.Variante[2].EMPF_LINKS = 3;
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    EXPECT_FALSE(texte(drucker_.operationen).isEmpty());
}

TEST_F(Ueberweisungsdruck, BelegeUntereinanderUndEuro) {
    layout_setzen();
    // Without a page feed the slips follow one another on the same page, each 10 cm below the one
    // before.
    UeberweisungsLayout.SEITE_LAENGE = 10;
    EURO_WAEHRUNG = -1;
    // With the euro on, the second amount field is multiplied by the factor: 100 * 0.5 gives
    // 50,00.
    EURO_FAKTOR = 0.5;
    for (const char* n : {"Anton", "Berta", "Cäsar"}) ASSERT_TRUE(ueberweisung(QString::fromUtf8(n), 100));
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    const int k = feldnummer("EMPF");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(an(drucker_.operationen, 0.5 * k, k + 0.1 + 10 * i)->text,
                  Ueberweisungsliste.Eintrag[size_t(i + 1)].EMPF_NAME);
    EXPECT_EQ(seiten(), 0);
    const int b = feldnummer("BETRAG2");
    // Second amount of the third slip in the second variant: 0.2 cm for the variant and 20 cm for
    // the two slips above it.
    EXPECT_EQ(an(drucker_.operationen, 5 + 0.5 * b, b + 0.2 + 20)->text, QStringLiteral("50,00"));
    // The conversion affects the print only; the stored amount stays 100.
    EXPECT_EQ(Ueberweisungsliste.Eintrag[3].BETRAG, 100);
}

TEST_F(Ueberweisungsdruck, NachDemDruckKontrollisteBuchungUndLoeschen) {
    layout_setzen();
    jahr_mit_konten();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisungen_speichern());
    // These three lines stand in for a finished DTA run: its options, its bank and the transfers
    // it wrote. Without them neither the control list nor the posting offer would follow the
    // slips.
    DtaAuswahl = optionen();
    DtaSummen.Bankindex = 1;
    DtaSummen.Ueberweisungen = {Ueberweisungsliste.Eintrag[1]};
    antwort(QStringLiteral("Buchen"), ANTWORT_JA);
    // Takes the place of the No from SetUp, so the list is emptied at the end.
    antwort(QStringLiteral("Überweisungen"), ANTWORT_JA);
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    // The order matters: the message about the printed slips, the control list, the posting and
    // only then the question about emptying, since the posting still needs the transfers and their
    // marks.
    EXPECT_EQ(titel(), QStringList({"Überweisungen", "Kontrolliste", "Buchen", "Überweisungen"}));
    EXPECT_TRUE(texte(drucker_.operationen)
                    .contains(QStringLiteral("Bank:") + text_fest(QStringLiteral("Stadtsparkasse"), 27)));
    EXPECT_EQ(journalbuchungen(), 1);
    // Emptied and stored at once: read again, nothing comes back.
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
    // Forces a new read from the file, which shows that the emptied list was stored and not only
    // cleared in memory.
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
}

TEST_F(Ueberweisungsdruck, KeinKontrolllisteNachLaufOhneBank) {
    layout_setzen();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    DtaAuswahl = optionen();
    DtaSummen.Bankindex = 3;  // the run found no bank: one past the last
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    // Only the message about the slips and the question about emptying are left.
    EXPECT_EQ(titel(), QStringList({"Überweisungen", "Überweisungen"}));
    // Printed directly with such an index, neither printout prints anything.
    drucker_.operationen.clear();
    // 3 lies past the last bank, 0 and -1 before the first. The printouts check the index
    // themselves and do not rely on the caller.
    kontrolliste_drucken(ZIEL_DRUCKER, 3);
    begleitzettel_drucken(ZIEL_DRUCKER, 0, 0);
    begleitzettel_drucken(ZIEL_DRUCKER, -1, 0);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}

TEST_F(Ueberweisungsdruck, Begleitzettel) {
    DtaAuswahl = optionen();
    // No transfers are entered here: the slip prints the totals as the run left them and does not
    // add anything up again.
    DtaSummen.Anzahl = 2;
    DtaSummen.Summe = 1234.5;
    DtaSummen.Kontensumme = 1234567;
    DtaSummen.BLZ_Summe = 20040060;
    // A margin other than 0, to show that the slip is printed from the left edge (x1 == 0) all the
    // same.
    DruckLayout.Rand_links = 2.5;
    begleitzettel_drucken(ZIEL_DRUCKER, 1, 0);
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The complete slip from top to bottom. The font checks below use the positions in this list:
    // 5 is the bank, 16 the firm's name and 21 the word under the signature line.
    const QStringList erwartet{
        QStringLiteral("Datenträger-Begleitzettel"),
        QString(25, u'-'),
        QStringLiteral("(Ausfertigung für das Institut)"),
        QStringLiteral("Belegloser Datenträgeraustausch"),
        QStringLiteral("Sammel-Überweisungsauftrag an "),
        text_fest(QStringLiteral("Stadtsparkasse"), 27),
        QStringLiteral("Name der Datenträgeraustausch-Datei:    DTAUS0"),
        QStringLiteral("Verwendeter Datenträger            :    MS-DOS"),
        QStringLiteral("Erstellungsdatum                   :    ") + heute,
        wertzeile("Anzahl der Datensätze C (Stückzahl):", " 2"),
        wertzeile("Summe DM der Datensätze C          :", "1234,50"),
        wertzeile("Kontrollsumme der Kontonummern     :", " 1234567"),
        wertzeile("Kontrollsumme der Bankleitzahlen   :", " 20040060"),
        wertzeile("Bankleitzahl des Absenders         :", "37050198"),
        wertzeile("Kontonummer des Absenders          :", "1234567"),
        QStringLiteral("Name:"),
        QString(35, u' ') + QStringLiteral("Müller & Söhne GmbH"),
        QString(35, u' ') + QStringLiteral("Hauptstraße 1"),
        QString(35, u' ') + QStringLiteral("50667 Köln"),
        QStringLiteral("Köln, ") + heute,
        QString(57, u'-'),
        QString(23, u' ') + QStringLiteral("Unterschrift"),
    };
    const auto& ops = drucker_.operationen;
    EXPECT_EQ(texte(ops), erwartet);
    // Starts above the page so that the first text passes; from then on a text has to stand lower
    // than the one before it.
    double y = -1;
    for (const Druckoperation& op : ops) {
        if (op.art != Druckoperationsart::Text) continue;
        EXPECT_EQ(op.x1, 0) << op.text.toStdString();
        EXPECT_GT(op.y1, y) << op.text.toStdString();
        y = op.y1;
    }
    EXPECT_EQ(text_suchen(ops, erwartet[0])->schrift, schrift(QStringLiteral("Courier New"), 12));
    EXPECT_EQ(text_suchen(ops, erwartet[5])->schrift, schrift(QStringLiteral("Courier New"), 12, true));
    EXPECT_EQ(text_suchen(ops, erwartet[16])->schrift, schrift(QStringLiteral("Courier New"), 14, true));
    EXPECT_EQ(text_suchen(ops, erwartet[21])->schrift, schrift(QStringLiteral("Courier New"), 10, true));
    // The firm's stored left margin stays as it was.
    EXPECT_EQ(DruckLayout.Rand_links, 2.5);
    drucker_.operationen.clear();
    begleitzettel_drucken(ZIEL_DRUCKER, 1, 1);
    // The last argument chooses the copy: 0 is the one for the bank, 1 is marked as a copy. The
    // mark is the third text.
    EXPECT_EQ(texte(drucker_.operationen)[2], QStringLiteral("(Kopie)"));
}

// An amount below one on the papers that go to the bank, read back from their PDF files:
// both amount fields of the slips and cheques, the control list and the accompanying slip's sum, each
// with the zero before its comma.
TEST_F(Ueberweisungsdruck, BetraegeUnterEinsMitDerNullImPdf) {
    // From here on the prints go to this PDF file. A new print replaces the one before, so the
    // words have to be read again after each.
    const QString pdf = pdf_drucken_nach(QStringLiteral("bank.pdf"));
    // Reads the file anew at each call and returns the words of all pages in one list; a file that
    // cannot be read fails the test here.
    const auto woerter = [&pdf] {
        const PdfDokument d = pdf_lesen(pdf);
        EXPECT_TRUE(d.gelesen()) << d.fehler.toStdString();
        QStringList w;
        for (const PdfSeite& s : d.seiten)
            for (const PdfWort& wort : s.woerter) w << wort.text;
        return w;
    };
    layout_setzen();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 0.5));
    ueberweisungen_drucken(nullptr, ZIEL_DRUCKER);
    QStringList w = woerter();
    EXPECT_EQ(w.count(QStringLiteral("0,50")), 3 * 2);  // both amount fields of the three variants
    EXPECT_FALSE(w.contains(QStringLiteral(",50")));

    // The control list prints the transfers of the run, not the global list.
    DtaSummen.Ueberweisungen = {Ueberweisungsliste.Eintrag[1]};
    kontrolliste_drucken(ZIEL_DRUCKER, 1);
    w = woerter();
    // One transfer and one amount: the words of the slips are no longer in the file.
    EXPECT_EQ(w.count(QStringLiteral("0,50")), 1);
    EXPECT_FALSE(w.contains(QStringLiteral(",50")));

    DtaAuswahl = optionen();
    DtaSummen.Anzahl = 1;
    // Differs from the transfer's 0.50, so the word found can only be the sum.
    DtaSummen.Summe = 0.75;
    begleitzettel_drucken(ZIEL_DRUCKER, 1, 0);
    w = woerter();
    EXPECT_EQ(w.count(QStringLiteral("0,75")), 1);
    EXPECT_FALSE(w.contains(QStringLiteral(",75")));
}

TEST_F(Ueberweisungsdruck, KontrollisteNurDerGeschriebenenUeberweisungen) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 1234.5, QStringLiteral("4711"), QStringLiteral("10020030")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 7, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    // Only Anton was written by the run. Berta is in the list too, but belongs to another bank and
    // must not be printed.
    DtaSummen.Ueberweisungen = {Ueberweisungsliste.Eintrag[1]};
    kontrolliste_drucken(ZIEL_DRUCKER, 1);
    const QStringList t = texte(drucker_.operationen);
    // As wide as the name column, so the further lines of a transfer start under its purpose.
    const QString einzug(28, u' ');
    // The first line of a transfer has 28 characters for the name, 28 for the purpose, 8 blanks
    // and 11 for the amount: "1234,50" has 7 characters and gets 4 blanks in front. The account
    // number is padded to 10.
    const QStringList erwartet{
        QStringLiteral("Überweisungs-Kontrolliste ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
        QStringLiteral("Bank:") + text_fest(QStringLiteral("Stadtsparkasse"), 27),
        QStringLiteral("BLZ :37050198"),
        text_fest(QStringLiteral("Anton"), 28) + text_fest(QStringLiteral("Rechnung Anton"), 28) + QString(8, u' ') +
            QStringLiteral("    1234,50"),
        einzug + text_fest(QStringLiteral("Zweck 2"), 28),
        einzug + text_fest(QStringLiteral("Zweck 3"), 28),
        einzug + text_fest(QStringLiteral("Bank des Empfängers"), 27),
        einzug + QStringLiteral("BLZ:10020030 Konto:4711      "),
    };
    EXPECT_EQ(t, erwartet);
    EXPECT_EQ(text_suchen(drucker_.operationen, erwartet[0])->schrift,
              schrift(QStringLiteral("Courier New"), 14, true));
    EXPECT_EQ(text_suchen(drucker_.operationen, erwartet[3])->schrift, schrift(QStringLiteral("Courier New"), 10));
}

TEST_F(Ueberweisungsdruck, KontrollisteSeitenumbrueche) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ueberweisung(QStringLiteral("N%1").arg(i), 1));
    // The slots of the list count from 1.
    for (int i = 1; i <= 3; ++i) DtaSummen.Ueberweisungen << Ueberweisungsliste.Eintrag[size_t(i)];
    // The page feed of the slips applies to the control list as well.
    UeberweisungsLayout.SEITENVORSCHUB = -1;
    kontrolliste_drucken(ZIEL_DRUCKER, 1);
    EXPECT_EQ(seiten(), 2);  // header and first transfer on page 1, each further on its own
    // A long list breaks when the next transfer would start below the bottom margin; the
    // header is not repeated.
    drucker_.operationen.clear();
    UeberweisungsLayout.SEITENVORSCHUB = 0;
    // Added to the three already there, which makes 63 transfers.
    for (int i = 0; i < 60; ++i) DtaSummen.Ueberweisungen << Ueberweisungsliste.Eintrag[1];
    DruckLayout.Rand_unten = 2;
    Druck_Linie = -1;
    kontrolliste_drucken(ZIEL_DRUCKER, 1);
    // Without a page break the loops below would have nothing to check.
    EXPECT_GT(seiten(), 0);
    // With rules on, a frame down to the last line closes each full page.
    for (qsizetype i = 0; i < drucker_.operationen.size(); ++i)
        if (drucker_.operationen[i].art == Druckoperationsart::NeueSeite) {
            // The frame is looked up at i - 1, so a page break must not be the first operation.
            ASSERT_GT(i, 0);
            const Druckoperation& rahmen = drucker_.operationen[i - 1];
            EXPECT_EQ(rahmen.art, Druckoperationsart::Rechteck);
            // 11906 by 16838 units is an A4 page, 21.0 by 29.7 cm at 567 units to the centimetre.
            EXPECT_EQ(rahmen.x2, 11906);
            // The frame has to reach below the bottom margin line, 16838 - 1134 = 15704.
            EXPECT_GT(rahmen.y2, 16838 - 2 * 567);
        }
    EXPECT_EQ(texte(drucker_.operationen).filter(QStringLiteral("Kontrolliste")).size(), 1);
    double y = 0;
    for (const Druckoperation& op : drucker_.operationen) {
        if (op.art == Druckoperationsart::NeueSeite) {
            // y is the last text before the break. It has to lie below 15704 - 400 = 15304, so a
            // page is not broken while there is still room for a transfer.
            EXPECT_GT(y + 400, 16838 - 2 * 567);
            // The next page starts from the top again; the last page has no break after it and is
            // not checked.
            y = 0;
        } else if (op.art == Druckoperationsart::Text) {
            y = op.y1;
        }
    }
}

TEST_F(Ueberweisungsdruck, BelegeAufDerVorschauJeSeite) {
    Aufzeichnungsausgabe vorschau;
    // The preview is handed over as a pointer to a local object, so it has to be taken back before
    // the test ends.
    vorschauausgabe_setzen(&vorschau);
    layout_setzen();
    UeberweisungsLayout.SEITENVORSCHUB = -1;
    for (const char* n : {"Anton", "Berta", "Cäsar"}) ASSERT_TRUE(ueberweisung(QString::fromUtf8(n), 1));
    ueberweisungen_drucken(nullptr, ZIEL_BILDSCHIRM);
    const int k = feldnummer("EMPF");
    QList<int16_t> seitenbilder;
    // Picks the recipient field of the first variant, one text per slip, by its horizontal
    // position.
    for (const Druckoperation& op : vorschau.operationen)
        if (op.art == Druckoperationsart::Text && op.x1 == 0.5 * k * 567) seitenbilder << op.seitenbild;
    // The page images count from 0, and the page feed puts each slip on its own.
    EXPECT_EQ(seitenbilder, QList<int16_t>({0, 1, 2}));
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    vorschauausgabe_setzen(nullptr);
}

// Every amount of the control list is printed whole: one that fits keeps the list's 11
// characters, a wider one widens its line and stands a blank apart from the purpose before it.
TEST_F(Ueberweisungsdruck, KontrollisteDruecktJedenBetragGanz) {
    struct Fall {
        double betrag;
        const char* gedruckt;
    };
    // "99999999,99" has exactly 11 characters and is the widest amount that fits. 100000000,00 has
    // 12, so it gets one blank in front and the line grows by two characters.
    const Fall faelle[] = {{999999999.99, " 999999999,99"},
                           {100000000, " 100000000,00"},
                           {99999999.99, "99999999,99"},
                           {1234.5, "    1234,50"},
                           {0.5, "       0,50"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gedruckt);
        // Emptied for each case, so that the new transfer is in slot 1 again.
        Ueberweisungsliste = {};
        ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), f.betrag));
        DtaSummen.Ueberweisungen = {Ueberweisungsliste.Eintrag[1]};
        drucker_.operationen.clear();
        kontrolliste_drucken(ZIEL_DRUCKER, 1);
        // Index 3 is the first line of the transfer, after the title, the bank and its code.
        // value() gives an empty string if the line is missing, so the comparison fails instead of
        // reading past the end.
        EXPECT_EQ(texte(drucker_.operationen).value(3), text_fest(QStringLiteral("Anton"), 28) +
                                                            text_fest(QStringLiteral("Rechnung Anton"), 28) +
                                                            QString(8, u' ') + QString::fromLatin1(f.gedruckt));
    }
}

// The control list of 100 transfers of the largest amount a transfer takes and the
// accompanying slip with their sum, read back from their PDF files: each amount and the sum
// whole, no word over another or outside the printable area.
TEST_F(Ueberweisungsdruck, HundertGroessteBetraegeGanzImPdf) {
    const QString pdf = pdf_drucken_nach(QStringLiteral("kontrolliste.pdf"));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), UEBERWEISUNG_BETRAG_HOECHSTENS));
    // One transfer is entered and copied 100 times, since the control list reads only the run's
    // transfers.
    DtaSummen.Ueberweisungen = QVector<UeberweisungSatz>(100, Ueberweisungsliste.Eintrag[1]);
    kontrolliste_drucken(ZIEL_DRUCKER, 1);
    PdfDokument d = pdf_seiten_pruefen(pdf);
    // The list has to cover more than one page, so the check of the pages includes page breaks.
    EXPECT_GT(d.seiten.size(), 1);
    // The amounts of all pages together: 100 of them, none shortened or split into several words.
    EXPECT_EQ(pdf_betraege(d), QStringList(100, QStringLiteral("999999999,99")));

    DtaAuswahl = optionen();
    DtaSummen.Anzahl = 100;
    // 100 times 999999999.99 is 99999999999.00. Printed, this takes 14 characters and still fits
    // the 20 of the value column.
    DtaSummen.Summe = 99999999999;
    begleitzettel_drucken(ZIEL_DRUCKER, 1, 0);
    d = pdf_seiten_pruefen(pdf);
    EXPECT_EQ(pdf_betraege(d), QStringList{QStringLiteral("99999999999,00")});
}
