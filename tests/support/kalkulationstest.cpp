/*
 * Gives the calculation globals known values for each test and fills the global Dokument with
 * lines. position and zeile_der_art make single lines, dokument_fuellen places them, and
 * geaenderte_zeilen compares the document with a copy taken earlier. fruehere_rechnung_uebergeben
 * reads its date from Dokument, so fruehere_rechnung_fuellen has to run before it.
 */
#include "kalkulationstest.h"

#include "mandantenhilfe.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

#include <tuple>

// These globals outlive a test, so each is assigned anew here. TearDown resets only a few of them;
// a new global that tests change belongs in this list.
void KalkulationsTest::SetUp() {
    OrdnerTest::SetUp();
    QDir().mkpath(mandantenordner());
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
    Dokument = Kalkulationsdokument{};
    Dokument.Stundensaetze = {60, 80, 45};
    Dokument_gespeichert = -1;
    Neue_Zeilenart = ZA_POSITION;
    Aktuelle_Zeile = 0;
    Anzeige = {};
    Dokumentname.clear();
    Nettosumme = Bruttosumme = 0;
    MWST_1 = 15;
    Kalk_Info = 0;
    Kalk_KommaStellen = 2;
    EURO_WAEHRUNG = 0;
    EURO_FAKTOR = 0.529;
    Adressen_Pfad = programmordner();
    Verrechnungssatz = {};
    Kalkulationsdruck = {};
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
}

void KalkulationsTest::TearDown() {
    Mandantenkontext = {};
    EURO_WAEHRUNG = 0;
    Anzeige = {};
    OrdnerTest::TearDown();
}

// EP and GP keep their defaults, since nothing is calculated here; a test that needs prices sets
// them or runs the calculation.
Dokumentzeile position(double menge, double material, double faktor) {
    Dokumentzeile z;
    z.Zeilenart = ZA_POSITION;
    z.Menge = menge;
    z.Material = material;
    z.Faktor_Material = faktor;
    return z;
}

Dokumentzeile zeile_der_art(int16_t art, const QString& langtext) {
    Dokumentzeile z;
    z.Zeilenart = art;
    z.Langtext = langtext;
    return z;
}

// GoogleTest finds this overload by its name and argument type and uses it when a comparison of
// lines fails.
void PrintTo(const Dokumentzeile& z, std::ostream* os) {
    const auto t = [](const QString& s) {
        // Line breaks become "|", which keeps a document line on one line of the message: "A", CR
        // LF, "B" prints as A|B.
        return QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString();
    };
    *os << "{Art " << z.Zeilenart << ", Nr \"" << t(z.Artikelnummer) << "\", Lief \"" << t(z.Lieferantenartikelnummer)
        << "\", ME \"" << t(z.Mengeneinheit) << "\", Lang \"" << t(z.Langtext) << "\", Kurz \"" << t(z.Kurztext)
        << "\", Wahl " << z.Textwahl << ", Titel " << z.Titel << ", Pos \"" << t(z.Position) << "\", Menge " << z.Menge
        << ", Mat " << z.Material << "x" << z.Faktor_Material << ", Lager " << z.Lager << "x" << z.Faktor_Lager
        << ", Fremd " << z.Fremd << "x" << z.Faktor_Fremd << ", Masch " << z.Maschinen << "x" << z.Faktor_Maschinen
        << ", Lohn " << z.Lohn << "x" << z.Faktor_Lohn << " Satz " << z.Satzindex << ", EP " << z.EP << ", GP " << z.GP
        << ", EK " << z.EK_Summe << ", Zuschlag \"" << t(z.Zuschlag_Prozent) << "\", Mark " << z.Markiert
        << ", Reserve " << z.Zeilen_Reserve1 << "/" << z.Zeilen_Reserve2 << "}";
}

// Changes the lines and their count only; the head and the kind of document stay as they were.
void dokument_fuellen(const std::vector<Dokumentzeile>& zeilen) {
    // The document counts from 1, the vector from 0. With three lines, zeile(1) to zeile(3) are
    // set and the clearing below starts at Zeilen[4].
    for (size_t i = 0; i < zeilen.size(); ++i) Dokument.zeile(int(i) + 1) = zeilen[i];
    // The slots past the last line are empty, as in every document.
    for (size_t i = zeilen.size() + 1; i < Dokument.Zeilen.size(); ++i) Dokument.Zeilen[i] = Dokumentzeile{};
    Dokument.Zeilenanzahl = static_cast<int16_t>(zeilen.size());
}

void fruehere_rechnung_fuellen() {
    const std::tuple<double, double, const char*> posten[] = {{1.5, 0.37, "Dübel"},
                                                              {1.5, 0.37, "Haken"},
                                                              {0.75, 12.34, "Kabel"},
                                                              {0.5, 5.05, "Schelle"}};
    std::vector<Dokumentzeile> zeilen;
    double netto = 0;
    for (const auto& [menge, preis, text] : posten) {
        Dokumentzeile z = position(menge, preis, 1);
        z.Langtext = QString::fromUtf8(text);
        z.EP = preis;
        // Left unrounded on purpose of the data: rounded to cents, the four totals would be 0.56,
        // 0.56, 9.26 and 2.53, giving 12.91 instead of 12.89.
        z.GP = menge * preis;
        netto += z.GP;
        zeilen.push_back(z);
    }
    Dokumentzeile summe = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
    summe.EP = summe.GP = netto;
    Dokumentzeile mwst = zeile_der_art(ZA_MWST, QStringLiteral("MwSt. 15 %"));
    mwst.EP = mwst.GP = netto * 0.15;
    Dokumentzeile brutto = zeile_der_art(ZA_SUMME, QStringLiteral("Gesamt"));
    brutto.EP = brutto.GP = netto + mwst.GP;
    zeilen.insert(zeilen.end(), {summe, mwst, brutto});
    dokument_fuellen(zeilen);
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Dokumentnummer = QStringLiteral("R-103");
    Dokument.Kopf.Datum = static_cast<double>(tagnummer(QDate(2026, 3, 2)));
}

// Number and amount are fixed texts, not taken from Dokument, so a change to the items or number
// in fruehere_rechnung_fuellen must be repeated here.
bool fruehere_rechnung_uebergeben() {
    RechnungsuebergabeSatz satz;
    satz.Beleg = QStringLiteral("R-103");
    satz.Betrag = QStringLiteral("14.82");
    return rechnung_uebergeben_und_vermerken(satz, {DA_RECHNUNG, QStringLiteral("R-103"), Dokument.Kopf.Datum},
                                             QDate(2026, 3, 3));
}

std::vector<int> geaenderte_zeilen(const std::vector<Dokumentzeile>& vorher) {
    std::vector<int> anders;
    for (size_t n = 0; n < vorher.size() && n < Dokument.Zeilen.size(); ++n)
        if (!(Dokument.Zeilen[n] == vorher[n])) anders.push_back(static_cast<int>(n));
    return anders;
}

void box_tippen(QLineEdit* box, const QString& text) {
    box->clear();
    for (QChar c : text) {
        // Only the comma carries a key code; other characters arrive with key 0 and are known by
        // their text alone. "2,5" sends three presses, the second as Key_Comma, and no releases.
        QKeyEvent druck(QEvent::KeyPress, c == QLatin1Char(',') ? Qt::Key_Comma : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &druck);
    }
}
