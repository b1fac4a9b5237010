// Every document kind printed into a PDF file with the content of a real job (a firm with
// its letterhead and info lines, a customer with a long name, long texts with umlauts, a
// set, a labour line, amounts from below one to five digits, several pages and the closing
// sums) and read back as the words' boxes: nothing drawn over anything, nothing off the
// printable area, nothing within 5 mm of the sheet's edge or past the right margin, the
// firm's letterhead block aligned, the recipient inside the address window, every amount
// the document's, those below one with their zero. Each kind once with the default
// letterhead and once with one a client stored with its lines closer than their type's
// height (its lines used as stored, also where they stand in the sheet's edge). With
// ZELVO_DRUCKBILDER naming a folder, the first two pages of each kind with the default
// letterhead are kept there as pictures. Every kind also with amounts up to the worksheet
// boxes' bounds: each printed whole, nothing over anything, all within the margins.
#include "kalkulationstest.h"

#include "druckhilfe.h"
#include "druckseiten.h"

#include "articles/artikelbefehle.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"

#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr double RAND_PT = PDF_RAND_PT;
double cm_pt(double cm) { return cm * 567 / 20.0; }

QString betrag(double wert, int dezimalen = 2) {
    return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, 0, dezimalen));
}

struct Leistung {
    const char* position;
    double menge;
    const char* einheit;
    const char* artikel;
    const char* text;
    double ep;
};

// The positions of an electrical installation; amounts from a few euros to five digits.
const Leistung LEISTUNGEN[] = {
    {"1.1", 1, "Stck", "SW2000000",
     "Zählerschrank für 3 Zähler, Aufputz, komplett verdrahtet mit Hauptleitungsabzweigklemmen, "
     "Überspannungsschutz Typ 1+2 und Sammelschienensystem 5-polig",
     2845.6},
    {"1.2", 50, "m", "NYY5X16", "Kabel NYY-J 5x16 mm², in vorhandene Kabeltrasse einziehen und befestigen", 14.85},
    {"1.3", 120, "m", "NYM3X15",
     "Mantelleitung NYM-J 3x1,5 mm² unter Putz verlegen, einschließlich Schlitze stemmen und "
     "schließen",
     4.35},
    {"1.4", 24, "Stck", "GIRA-SDOSE", "Schalterdose Ø 68 mm tief, in Mauerwerk setzen", 6.9},
    {"1.5", 1, "Psch", "UV-ARZT",
     "Unterverteilung Praxisbereich, 4-reihig, mit 36 Leitungsschutzschaltern, 4 Fehlerstrom-"
     "schutzschaltern 40/0,03 A und Beschriftung nach Plan",
     12480},
    {"1.6", 18, "Stck", "LED-PAN60", "LED-Einbaupanel 600x600 mm, 4000 K, UGR < 19, für Behandlungsräume", 189.5},
    {"1.7", 6, "Stck", "NOTL-EX", "Sicherheitsleuchte mit Piktogramm „Notausgang“, Einzelbatterie 3 h", 234.75},
    {"1.8", 30, "m", "KK60X40", "Kabelkanal PVC reinweiß 60x40 mm mit Oberteil und Trennsteg", 11.2},
    {"1.9", 12, "Stck", "STD-2FACH", "Schuko-Steckdose 2fach, reinweiß glänzend, mit erhöhtem Berührungsschutz", 21.4},
    {"1.10", 4, "Stck", "RWM-VN", "Rauchwarnmelder, vernetzbar, mit 10-Jahres-Batterie", 48.9},
    {"1.11", 1, "Stck", "ERDUNG-FE", "Fundamenterder Bandstahl 30x3,5 mm anschließen und messen", 385},
    {"1.12", 60, "m", "CAT7-DUP", "Datenkabel Cat.7 Duplex S/FTP verlegen, beidseitig auflegen und messen", 3.95},
    {"1.13", 200, "Stck", "KB-200", "Kabelbinder 200x4,8 mm schwarz, UV-beständig", 0.4},
};

// A document printed into a PDF file with the program's layout at its defaults and a real firm.
class DokumentPdfTest : public DruckTestAuf<KalkulationsTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KalkulationsTest>::SetUp();
        pdf_ = pdf_drucken_nach(QStringLiteral("dokument.pdf"));
        rechnungsspalten_lesen();  // the program's document layout at its defaults
        firma_eintragen();
        Kalk_Bez_Anzeige = -1;
        VInt_Leerzeile_nach_Pos = 0;
        Kalk_KommaStellen = 2;
        Menge_unterdruecken = Einzelpreise_unterdruecken = Gesamtpreise_unterdruecken = 0;
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremdleistung"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
        Kalkulationsdruck = {};
        dokumentarten_vorbelegen();
    }

    QString pdf_;
};

// The document kind, and whether the client stored its letterhead.
class DruckbildTest : public DokumentPdfTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override {
        DokumentPdfTest::SetUp();
        if (std::get<1>(GetParam())) {
            datei_anlegen(QStringLiteral("KOORD.STA"), FRUEHERER_BRIEFKOPF);
            briefkopf_positionen_lesen(programmordner(), KOORD_BASISNAME, 0);
        }
    }

    // The job: a title with twelve positions, a set, a labour line and a note, the title's
    // sum, and the closing net sum, VAT and gross sum between their rules.
    void auftrag_fuellen(int16_t art) {
        Dokument.Dokumentart_Index = art;
        Dokumentkopf& k = Dokument.Kopf;
        k.Anrede = QStringLiteral("Herrn");
        k.Name = QStringLiteral("Dipl.-Ing. Jürgen Weißmüller");
        k.Name2 = QStringLiteral("Ingenieurbüro für Gebäudetechnik");
        k.Strasse = QStringLiteral("Königsberger Straße 117");
        k.PLZ = QStringLiteral("83024");
        k.Ort = QStringLiteral("Rosenheim");
        k.Kundennummer = QStringLiteral("10452");
        k.Dokumentnummer = QStringLiteral("1001");
        k.Datum = static_cast<double>(tagnummer(QDate(2026, 12, 14)));
        k.Projektnummer = QStringLiteral("P-2026-031");
        k.Projektname = QStringLiteral("Ärztehaus Färberanger");
        k.Objekt = QStringLiteral("Neubau Ärztehaus, Am Färberanger 3, 83024 Rosenheim");
        k.Projekt = QStringLiteral("Elektroinstallation 2. Bauabschnitt");

        std::vector<Dokumentzeile> zeilen;
        double netto = 0, titelnetto = 0;
        auto position_anfuegen = [&](Dokumentzeile z, double ep) {
            z.EP = ep;
            z.GP = std::round(z.Menge * ep * 100) / 100;
            z.Material = std::round(ep * 55) / 100;
            z.Faktor_Material = 1.25;
            z.Lohn = 12.5;
            z.Faktor_Lohn = 1.1;
            z.EK_Summe = std::round(z.Menge * z.Material * 100) / 100;
            z.Lieferantenartikelnummer = QStringLiteral("L-") + z.Artikelnummer;
            netto += z.GP;
            titelnetto += z.GP;
            zeilen.push_back(z);
        };
        auto titel_anfangen = [&](int nummer, const QString& text) {
            Dokumentzeile titel = zeile_der_art(ZA_TITELKOPF, text);
            titel.Titel = static_cast<int16_t>(nummer);
            titel.Position = QString::number(nummer);
            zeilen.push_back(titel);
            titelnetto = 0;
        };
        auto titel_schliessen = [&](int nummer) {
            Dokumentzeile titelsumme = zeile_der_art(ZA_TITELSUMME, QStringLiteral("Summe Titel %1").arg(nummer));
            titelsumme.GP = titelnetto;
            zeilen.push_back(titelsumme);
        };
        // Two titles of the same positions: the job runs over several pages.
        for (int t = 1; t <= 2; ++t) {
            titel_anfangen(t, t == 1 ? QStringLiteral("Unterverteilung, Leitungen und Beleuchtung Erdgeschoss")
                                     : QStringLiteral("Unterverteilung, Leitungen und Beleuchtung Obergeschoss"));
            for (const Leistung& l : LEISTUNGEN) {
                Dokumentzeile z = position(l.menge, 0, 0);
                z.Position = QString::fromUtf8(l.position).replace(0, 1, QString::number(t));
                z.Mengeneinheit = QString::fromUtf8(l.einheit);
                z.Artikelnummer = QString::fromUtf8(l.artikel);
                z.Langtext = QString::fromUtf8(l.text);
                position_anfuegen(z, l.ep);
            }
            if (t == 1) titel_schliessen(t);
        }
        // A set taken over with its short text only.
        Dokumentzeile satz = position(2, 0, 0);
        satz.Position = QStringLiteral("2.13");
        satz.Mengeneinheit = QStringLiteral("Satz");
        satz.Artikelnummer = QStringLiteral("SET-ZP3");
        satz.Satzindex = 1;
        satz.Kurztext = QStringLiteral("Zählerplatz-Set: Zählerfeld, APZ-Feld, Sammelschiene und Berührungsschutz");
        position_anfuegen(satz, 1365.4);
        // The labour line.
        Dokumentzeile lohn = position(38.5, 0, 0);
        lohn.Position = QStringLiteral("2.14");
        lohn.Mengeneinheit = QStringLiteral("Std.");
        lohn.Satzindex = 2;
        lohn.Langtext = QStringLiteral("Montagestunde Elektroinstallateur (Geselle), einschließlich An- und Abfahrt");
        position_anfuegen(lohn, 58);
        zeilen.push_back(zeile_der_art(ZA_TEXT, QStringLiteral("Alle Leitungen werden nach DIN VDE 0100 verlegt und "
                                                               "geprüft; die Prüfprotokolle übergeben wir mit der "
                                                               "Schlussrechnung.")));
        titel_schliessen(2);
        Dokumentzeile summe = zeile_der_art(ZA_SUMME, QStringLiteral("Summe netto"));
        summe.GP = netto;
        summe.EK_Summe = 0;
        Dokumentzeile mwst = zeile_der_art(ZA_MWST, QStringLiteral("MwSt. 19 %"));
        mwst.GP = std::round(netto * 19) / 100;
        Dokumentzeile brutto = zeile_der_art(ZA_SUMME, QStringLiteral("Gesamtsumme"));
        brutto.GP = netto + mwst.GP;
        for (const Dokumentzeile& z :
             {zeile_der_art(ZA_STRICH), summe, mwst, zeile_der_art(ZA_STRICH), brutto, zeile_der_art(ZA_DOPPELSTRICH)})
            zeilen.push_back(z);
        dokument_fuellen(zeilen);
    }

    // Every amount the document may print in its columns, as printed.
    static QSet<QString> erwartete_betraege() {
        QSet<QString> soll;
        std::array<double, 5> summen{};
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
            const Dokumentzeile& z = Dokument.zeile(n);
            for (double w : {z.EP, z.GP, z.Material, z.EK_Summe, z.Lohn, z.Lohn * z.Menge, z.Menge}) soll << betrag(w);
            for (double w : {z.Faktor_Material, z.Faktor_Lohn}) soll << betrag(w, 4);
            if (z.Zeilenart == ZA_POSITION) {
                summen[0] += z.Menge * z.Material;
                summen[4] += z.Menge * z.Lohn;
            }
            if (z.Zeilenart == ZA_SUMME)
                for (double s : summen) soll << betrag(s);
        }
        soll.remove(QString());
        return soll;
    }
};

TEST_P(DruckbildTest, JedeSeiteOhneUeberdeckungImRandUndMitDenBetraegenDesDokuments) {
    const int16_t art = static_cast<int16_t>(std::get<0>(GetParam()));
    const bool gespeichert = std::get<1>(GetParam());
    if (gespeichert) ASSERT_EQ(BriefkopfPositionen[11].y, 0.5);  // as the client stored it
    Summe_als_Einzeiler = art % 2 == 0 ? -1 : 0;                 // both forms of the closing sums
    auftrag_fuellen(art);
    ASSERT_TRUE(dokument_in_pdf_drucken(pdf_));
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen()[0].text.toStdString();
    const PdfDokument dok = pdf_lesen(pdf_);
    ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
    EXPECT_GE(dok.seiten.size(), 2);

    static const QRegularExpression betragsform(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}(\\d{2})?$"));
    static const QRegularExpression ohne_null(QStringLiteral("^-?[,.]\\d"));  // ",40", "-.50"
    const QSet<QString> soll = erwartete_betraege();
    QString alles;
    for (const PdfSeite& s : dok.seiten) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(s.nummer).toStdString());
        const QStringList befunde = seite_pruefen(s, RAND_PT) + raender_pruefen(s);
        EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
        for (const PdfWort& w : s.woerter) {
            if (betragsform.match(w.text).hasMatch()) EXPECT_TRUE(soll.contains(w.text)) << w.text.toStdString();
            EXPECT_FALSE(ohne_null.match(w.text).hasMatch()) << w.text.toStdString();
        }
        EXPECT_NE(s.wort(QStringLiteral("Seite:")), nullptr);
        alles += s.text() + QLatin1Char('\n');
    }

    // The head: the recipient inside the address window below the sender line, the
    // document's own number and date beside it.
    const PdfSeite& eins = dok.seiten[0];
    const QRectF fenster(RAND_PT + cm_pt(DruckLayout.RE_AN_LINKS), RAND_PT + cm_pt(DruckLayout.RE_AN_OBEN), cm_pt(8.5),
                         cm_pt(4.5));
    const QString im_fenster = eins.text_in(fenster);
    EXPECT_TRUE(
        im_fenster.contains(QStringLiteral("Herrn\nDipl.-Ing. Jürgen Weißmüller\nIngenieurbüro für "
                                           "Gebäudetechnik\nKönigsberger Straße 117\n83024 Rosenheim")))
        << im_fenster.toStdString();
    const PdfWort* absender = eins.wort(QStringLiteral("GmbH,"));  // the sender line's
    const PdfWort* herrn = eins.wort(QStringLiteral("Herrn"));
    ASSERT_NE(herrn, nullptr);
    ASSERT_NE(absender, nullptr);
    EXPECT_LT(absender->box.bottom(), herrn->box.top() + 1);
    EXPECT_GE(absender->box.top(), fenster.top() - 0.5);
    // The firm's name and address stand aligned; the project's name ends at the right margin.
    firmenblock_pruefen(eins);
    EXPECT_NE(eins.wort(QStringLiteral("Nummer:1001")), nullptr);
    EXPECT_NE(eins.wort(QStringLiteral("Datum")), nullptr);
    double projektname_ende = 0;  // the object line holds the word too, further left
    for (const PdfWort& w : eins.alle(QStringLiteral("Färberanger")))
        projektname_ende = std::max(projektname_ende, w.box.right());
    EXPECT_NEAR(projektname_ende, eins.breite - rechter_rand_pt(), 0.5);
    EXPECT_TRUE(alles.contains(QStringLiteral("Datum :14.12.26")));
    EXPECT_TRUE(eins.text().contains(Dokumentarten[size_t(art)].Name)) << eins.text().toStdString();
    // The letterhead from the master data, no sample firm.
    EXPECT_TRUE(alles.contains(QStringLiteral("Elektro Sonnleitner GmbH")));
    EXPECT_TRUE(alles.contains(QStringLiteral("Bank: Sparkasse Rosenheim-Bad Aibling")));
    EXPECT_FALSE(alles.contains(QStringLiteral("Muster")));

    // Every text of the job, the set's among them, and the totals it prints.
    // The texts of the lines, in the text column, in reading order: every character of
    // each text in its order (a word too long for the column breaks at its margin).
    QString spalte;
    for (const PdfSeite& s : dok.seiten) {
        QList<PdfWort> w = s.woerter;
        std::stable_sort(w.begin(), w.end(), [](const PdfWort& a, const PdfWort& b) {
            return std::round(a.box.top()) != std::round(b.box.top()) ? a.box.top() < b.box.top()
                                                                      : a.box.left() < b.box.left();
        });
        for (const PdfWort& x : w)
            if (x.box.left() >= RAND_PT + cm_pt(DruckLayout.RE_BE_LINKS) - 0.5 && !betragsform.match(x.text).hasMatch())
                spalte += x.text;
    }
    const auto in_folge = [&spalte](const QString& text) {
        qsizetype ab = 0;
        for (const QChar c : text) {
            if (c.isSpace()) continue;
            ab = spalte.indexOf(c, ab);
            if (ab < 0) return false;
            ++ab;
        }
        return true;
    };
    for (const Leistung& l : LEISTUNGEN) EXPECT_TRUE(in_folge(QString::fromUtf8(l.text))) << l.text;
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n)
        if (Dokument.zeile(n).Satzindex == 1) EXPECT_TRUE(in_folge(Dokument.zeile(n).Kurztext));  // the set's
    EXPECT_TRUE(alles.contains(QStringLiteral("Montagestunde")));

    // The text column is wide enough for an invoice text (its widest line holds more than
    // 32 characters), and a text wraps only at a blank or after a hyphen: every word of a
    // line in the column is a word of the lines' texts or a part of one between its hyphens.
    QSet<QString> ganze, teile;
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n)
        for (const QString& w : (Dokument.zeile(n).Langtext + QLatin1Char(' ') + Dokument.zeile(n).Kurztext)
                                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            ganze.insert(w);
            QList<qsizetype> schnitte{0};
            for (qsizetype i = 1; i + 1 < w.size(); ++i)
                if (w[i] == QLatin1Char('-')) schnitte.append(i + 1);
            schnitte.append(w.size());
            for (qsizetype von = 0; von < schnitte.size(); ++von)
                for (qsizetype bis = von + 1; bis < schnitte.size(); ++bis)
                    teile.insert(w.mid(schnitte[von], schnitte[bis] - schnitte[von]));
        }
    const double spalte_links = RAND_PT + cm_pt(DruckLayout.RE_BE_LINKS);
    qsizetype breiteste = 0;
    for (const PdfSeite& s : dok.seiten) {
        QMap<int, QStringList> zeilen;  // the column's words of each line, and where the line begins
        QMap<int, double> anfang;
        for (const PdfWort& x : s.woerter) {
            if (x.box.left() < spalte_links - 0.5 || betragsform.match(x.text).hasMatch()) continue;
            const int y = int(std::round(x.box.top()));
            zeilen[y] << x.text;
            anfang[y] = std::min(anfang.value(y, 1e9), x.box.left());
        }
        for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it) {
            if (std::abs(anfang[it.key()] - spalte_links) > 1) continue;
            breiteste = std::max(breiteste, it.value().join(QLatin1Char(' ')).size());
            for (const QString& wort : it.value()) {
                if (teile.contains(wort)) continue;
                for (const QString& w : ganze)
                    EXPECT_FALSE(w.contains(wort))
                        << '"' << wort.toStdString() << "\" broken out of \"" << w.toStdString() << '"';
            }
        }
    }
    EXPECT_GT(breiteste, 32);

    const DokumentartSatz& a = Dokumentarten[size_t(art)];
    // The cable ties' unit price below one, with its zero.
    if (a.Druckoption[EP_drucken] == -1 && art != DA_BESTELLUNG && art != DA_ZEITVORGABE)
        EXPECT_TRUE(alles.contains(QStringLiteral("0,40"))) << alles.toStdString();
    if (a.Druckoption[GP_drucken] == -1 && a.Druckoption[Kalk_drucken] != -1 && art != DA_ZEITVORGABE) {
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
            const Dokumentzeile& z = Dokument.zeile(n);
            if (z.Zeilenart == ZA_POSITION) EXPECT_TRUE(alles.contains(betrag(z.GP))) << n;
        }
        const Dokumentzeile& brutto = Dokument.zeile(Dokument.Zeilenanzahl - 1);
        if (Summe_als_Einzeiler == -1) {
            // The framed line in the point form.
            EXPECT_TRUE(alles.contains(QStringLiteral("Summe brutto:")));
            EXPECT_TRUE(alles.contains(betrag_formatieren(brutto.GP, 1, -1, 0, 2).trimmed())) << alles.toStdString();
            EXPECT_FALSE(alles.contains(betrag(brutto.GP)));
        } else {
            EXPECT_TRUE(alles.contains(betrag(brutto.GP)));
        }
    }
    if (art == DA_BESTELLUNG) EXPECT_TRUE(alles.contains(QStringLiteral("Artikel-Nr.:L-SW2000000")));

    const QStringList bilder = pdf_als_bilder(pdf_, programmordner() + QStringLiteral("seite"), 60, true, 1, 2);
    ASSERT_EQ(bilder.size(), 2);
    if (!gespeichert)
        bilder_ablegen(bilder, QStringLiteral("dokument%1-%2").arg(art).arg(dokumentart_kuerzel(art).toLower()));
}

INSTANTIATE_TEST_SUITE_P(AlleArten, DruckbildTest,
                         ::testing::Combine(::testing::Range(0, DOKUMENTARTEN_LETZTE + 1), ::testing::Bool()));

// Lines of seven and eight digits before the comma and at the worksheet boxes' bounds
// (9.999.999,9999 x 99.999.999,99, also negative): every kind prints each quantity, unit price
// and total whole with its sign, its columns apart from each other and from the text, every
// word within the margins; the calculation printout its cost line too, every cost column filled.
class GrossbetragsdruckTest : public DokumentPdfTest, public ::testing::WithParamInterface<int> {};

TEST_P(GrossbetragsdruckTest, JederBetragGanzUndFreiInnerhalbDerRaender) {
    const int16_t art = static_cast<int16_t>(GetParam());
    Dokument.Dokumentart_Index = art;
    Dokument.Kopf.Name = QStringLiteral("Bauherrengemeinschaft Färberanger");
    struct Fall {
        double menge, ep;
    };
    const Fall faelle[] = {{1, 87654321.09},
                           {3, 1234567.89},
                           {-1, 2345678.9},
                           {MENGE_HOECHSTENS, BETRAG_HOECHSTENS},
                           {-MENGE_HOECHSTENS, BETRAG_HOECHSTENS}};
    std::vector<Dokumentzeile> zeilen;
    QStringList mengen, eps, gps, kosten;
    double netto = 0;
    for (const Fall& f : faelle) {
        Dokumentzeile z = position(f.menge, 0, 0);
        z.Position = QStringLiteral("1.%1").arg(zeilen.size() + 1);
        z.Mengeneinheit = QStringLiteral("Stck");
        z.Langtext = QStringLiteral("Schaltanlage Niederspannung mit Einspeisung, Kupplung und Abgängen");
        z.EP = z.Material = f.ep;
        z.GP = z.EK_Summe = std::round(f.menge * f.ep * 100) / 100;
        netto += z.GP;
        mengen << betrag(f.menge, mengen_dezimalen(f.menge));
        // The calculation printout's cost line: every kind of cost and its factor.
        if (art == DA_KALKULATION) {
            z.Lager = z.Fremd = z.Maschinen = z.Lohn = f.ep;
            z.Faktor_Material = z.Faktor_Lager = z.Faktor_Fremd = z.Faktor_Maschinen = z.Faktor_Lohn = 1.25;
            kosten << betrag(f.ep) << betrag(1.25, 4);
            if (f.menge > 0) eps << betrag(z.EP);
        } else {
            eps << betrag(z.EP);
        }
        gps << betrag(z.GP);
        zeilen.push_back(z);
    }
    Dokumentzeile summe = zeile_der_art(ZA_SUMME, QStringLiteral("Summe netto"));
    summe.GP = summe.EK_Summe = netto;
    gps << betrag(netto);
    zeilen.push_back(zeile_der_art(ZA_STRICH));
    zeilen.push_back(summe);
    dokument_fuellen(zeilen);

    ASSERT_TRUE(dokument_in_pdf_drucken(pdf_));
    const PdfDokument dok = pdf_lesen(pdf_);
    ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
    QSet<QString> woerter;
    for (const PdfSeite& s : dok.seiten) {
        const QStringList befunde = seite_pruefen(s, RAND_PT) + raender_pruefen(s);
        EXPECT_TRUE(befunde.isEmpty()) << "page " << s.nummer << ":\n" << befunde.join(QLatin1Char('\n')).toStdString();
        for (const PdfWort& w : s.woerter) woerter << w.text;
    }
    const DokumentartSatz& a = Dokumentarten[size_t(art)];
    QStringList soll;
    if (a.Druckoption[Menge_drucken] == -1) soll << mengen;
    if (a.Druckoption[EP_drucken] == -1) soll << eps;
    if (a.Druckoption[GP_drucken] == -1) soll << gps;
    soll << kosten;
    for (const QString& b : soll) EXPECT_TRUE(woerter.contains(b)) << b.toStdString() << " not printed whole";
    pdf_fuer_druckbilder(pdf_, QStringLiteral("grossbetraege-") + dokumentart_kuerzel(art).toLower());
}

INSTANTIATE_TEST_SUITE_P(AlleArten, GrossbetragsdruckTest, ::testing::Range(0, DOKUMENTARTEN_LETZTE + 1));

// --- Sums in whole cents -------------------------------------------------------------------

// The largest amount the document's 8-byte numbers keep to the cent, in cents.
constexpr int64_t GRENZE_CENT = 3518437208883199;

// Quantity (whole ten-thousandths) × price (whole cents), rounded half away from zero to the
// cent, in whole numbers: the whole units times the price, and the rest rounded.
int64_t produkt_cent(int64_t menge_e4, int64_t preis_cent) {
    const bool minus = (menge_e4 < 0) != (preis_cent < 0);
    const int64_t m = std::abs(menge_e4), p = std::abs(preis_cent);
    const int64_t c = m / 10000 * p + (m % 10000 * p + 5000) / 10000;
    return minus ? -c : c;
}
// Percent (whole) of cents, half away from zero.
int64_t prozent_cent(int64_t cent, int64_t prozent) {
    const int64_t c = (std::abs(cent) * prozent + 50) / 100;
    return cent < 0 ? -c : c;
}
// Cents as the closing sum block prints them ("-1234.56") and as the columns print them
// ("-1234,56").
QString punktform(int64_t cent) {
    const int64_t b = std::abs(cent);
    return QStringLiteral("%1%2.%3")
        .arg(cent < 0 ? QStringLiteral("-") : QString())
        .arg(b / 100)
        .arg(b % 100, 2, 10, QLatin1Char('0'));
}
QString spaltenform(int64_t cent) {
    return QStringLiteral("%1%2,%3")
        .arg(cent < 0 ? QStringLiteral("-") : QString())
        .arg(std::abs(cent) / 100)
        .arg(std::abs(cent) % 100, 2, 10, QLatin1Char('0'));
}

struct Posten {
    int64_t menge_e4;  // ten-thousandths
    int64_t preis_e4;  // ten-thousandths of a euro (a material cost has up to four decimals)
};

// A position's cost times its quantity in cents, half away from zero: a price of whole cents at
// any size, a cost of four decimals at everyday sizes (product below 2^63 ten-thousandths
// squared).
int64_t kosten_cent(const Posten& p) {
    if (p.preis_e4 % 100 == 0) return produkt_cent(p.menge_e4, p.preis_e4 / 100);
    const int64_t e8 = p.menge_e4 * p.preis_e4;
    const int64_t c = (std::abs(e8) + 500000) / 1000000;
    return e8 < 0 ? -c : c;
}

// A position of the quantity at that material cost, factor f: its unit price is the cost's.
Dokumentzeile posten_zeile(const Posten& p, double faktor = 1) {
    Dokumentzeile z =
        position(static_cast<double>(p.menge_e4) / 10000, static_cast<double>(p.preis_e4) / 10000, faktor);
    z.Mengeneinheit = QStringLiteral("Stck");
    z.Langtext = QStringLiteral("Heizkörper Typ 22");
    return z;
}

// Three positions of seeded random quantities (up to four decimals) and prices (whole cents up
// to the price box's bound) whose totals stay within a quarter of the limit each.
std::vector<Posten> zufallsposten(QRandomGenerator& zufall) {
    std::vector<Posten> p;
    for (int i = 0; i < 3; ++i) {
        const int64_t preis = 1 + static_cast<int64_t>(zufall.bounded(static_cast<quint64>(9999999999)));
        const double hoechstens =
            std::min(99999999999.0, static_cast<double>(GRENZE_CENT / 4) * 100.0 / static_cast<double>(preis));
        int64_t menge = 1 + static_cast<int64_t>(zufall.bounded(static_cast<quint64>(std::max(1.0, hoechstens))));
        while (produkt_cent(menge, preis) > GRENZE_CENT / 4) menge /= 2;
        p.push_back({menge, preis * 100});
    }
    return p;
}

// The closing sum block of offers, invoices, credit notes, the calculation and the order, read
// back from the PDF: the net printed is the lines' totals added in whole cents, the VAT 15 % of
// it to the cent, the gross their sum; at the amounts the issue names (a net of
// 10.000.000.000.001,10 and of 9.999.999.999.001,11), a credit note, and seeded random amounts
// up to the limit.
TEST_F(DokumentPdfTest, SummenblockDruecktNettoMwStUndBruttoAufDenCent) {
    Summe_als_Einzeiler = -1;
    struct Fall {
        int16_t art;
        std::vector<Posten> posten;  // empty: seeded random
    };
    const std::vector<Fall> faelle = {
        {DA_RECHNUNG, {{10000, 100000000000011000}}},
        {DA_ANGEBOT, {{10000, 99999999990011100}}},
        {DA_GUTSCHRIFT, {{-10000, 27913578900}}},
        {DA_RECHNUNG, {{12345, 123456789000}, {-5000, 50500}, {7500, 123400}}},
        {DA_RECHNUNG, {}},
        {DA_ANGEBOT, {}},
        {DA_GUTSCHRIFT, {}},
        {DA_KALKULATION, {}},
        {DA_BESTELLUNG, {}},
    };
    QRandomGenerator zufall(138);
    for (const Fall& fall : faelle) {
        const std::vector<Posten> posten = fall.posten.empty() ? zufallsposten(zufall) : fall.posten;
        std::vector<Dokumentzeile> zeilen;
        int64_t netto = 0;
        for (Posten p : posten) {
            if (fall.art == DA_GUTSCHRIFT && fall.posten.empty()) p.menge_e4 = -p.menge_e4;
            zeilen.push_back(posten_zeile(p));
            netto += produkt_cent(p.menge_e4, p.preis_e4 / 100);
        }
        const int64_t mwst = prozent_cent(netto, 15);
        zeilen.push_back(zeile_der_art(ZA_STRICH));
        zeilen.push_back(zeile_der_art(ZA_SUMME, QStringLiteral("Summe")));
        zeilen.push_back(zeile_der_art(ZA_MWST, QStringLiteral("Mehrwertsteuer")));
        zeilen.push_back(zeile_der_art(ZA_STRICH));
        zeilen.push_back(zeile_der_art(ZA_SUMME, QStringLiteral("Summe")));
        zeilen.push_back(zeile_der_art(ZA_DOPPELSTRICH));
        Dokument.Dokumentart_Index = fall.art;
        dokument_fuellen(zeilen);
        dokument_bepreisen(Dokument);
        const QString soll =
            punktform(netto) + QLatin1Char(' ') + punktform(mwst) + QLatin1Char(' ') + punktform(netto + mwst);
        SCOPED_TRACE(QStringLiteral("kind %1, sums %2").arg(fall.art).arg(soll).toStdString());
        ASSERT_TRUE(dokument_in_pdf_drucken(pdf_));
        const PdfDokument dok = pdf_lesen(pdf_);
        ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
        EXPECT_EQ(dok.druckzeile(punktform(netto)).toStdString(), soll.toStdString());
        for (const PdfSeite& s : dok.seiten) {
            const QStringList befunde = seite_pruefen(s, RAND_PT);
            EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The calculation printout and the order printout of one document print the same material
// sum: each position's cost times its quantity rounded to the cent, as the document prices its
// purchase sums, added in whole cents (two positions of material 0,125 give 0,26 on both, and
// 1,5 × 0,37 twice, 0,75 × 12,34 and 0,5 × 5,05 give 12,91), also at seeded random amounts up to
// the limit. The material factor 3 keeps the unit prices and totals apart from the costs.
TEST_F(DokumentPdfTest, KalkulationUndBestellungDruckenDieselbenKostensummen) {
    Summe_als_Einzeiler = 0;
    Dokumentarten[DA_BESTELLUNG].Druckoption[GP_drucken] = -1;  // the order prints its purchase sums
    const std::vector<std::vector<Posten>> feste = {
        {{10000, 1250}, {10000, 1250}},
        {{15000, 3700}, {15000, 3700}, {7500, 123400}, {5000, 50500}},
        {{-10000, 1250}, {30000, 1250}},
    };
    QRandomGenerator zufall(1380);
    std::vector<std::vector<Posten>> faelle = feste;
    for (int i = 0; i < 2; ++i) faelle.push_back(zufallsposten(zufall));
    for (const std::vector<Posten>& posten : faelle) {
        std::vector<Dokumentzeile> zeilen;
        int64_t material = 0;
        double ungerundet = 0;  // what adding the unrounded products gives
        for (const Posten& p : posten) {
            zeilen.push_back(posten_zeile(p, 3));
            material += kosten_cent(p);
            ungerundet += static_cast<double>(p.menge_e4) / 10000 * (static_cast<double>(p.preis_e4) / 10000);
        }
        zeilen.push_back(zeile_der_art(ZA_STRICH));
        zeilen.push_back(zeile_der_art(ZA_SUMME, QStringLiteral("Gesamtsumme")));
        const QString soll = spaltenform(material);
        const QString falsch = betrag(ungerundet);
        for (const int16_t art : {int16_t(DA_KALKULATION), int16_t(DA_BESTELLUNG)}) {
            SCOPED_TRACE(QStringLiteral("kind %1, material %2").arg(art).arg(soll).toStdString());
            Dokument.Dokumentart_Index = art;
            dokument_fuellen(zeilen);
            dokument_bepreisen(Dokument);
            ASSERT_TRUE(dokument_in_pdf_drucken(pdf_));
            const PdfDokument dok = pdf_lesen(pdf_);
            ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
            QSet<QString> woerter;
            for (const PdfSeite& s : dok.seiten) {
                const QStringList befunde = seite_pruefen(s, RAND_PT);
                EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
                for (const PdfWort& w : s.woerter) woerter << w.text;
            }
            EXPECT_TRUE(woerter.contains(soll)) << dok.text().toStdString();
            if (falsch != soll) EXPECT_FALSE(woerter.contains(falsch)) << falsch.toStdString();
        }
    }
}

}  // namespace
