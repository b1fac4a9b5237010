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
#include <QRegularExpression>
#include <QSet>

#include <cmath>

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

}  // namespace
