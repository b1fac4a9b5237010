/*
 * Stores a calculation document as a text file of one value per line and reads it back, in the
 * current form and an older one. Writing builds the whole content in memory, replaces the file
 * under a lock and then registers the document with a summary. Reading parses into a copy, rounds
 * quantities with too many decimals and only then replaces the target. The fields have no names in
 * the file, so writer and reader must agree on their order, and version tests decide which fields
 * are present. The global Dokument is what the file functions store and load.
 */
#include "calculation/documents/dokumentdatei.h"

#include "addresses/infodatenbank.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/textdateischreiber.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/dateidienste.h"
#include "foundation/dateiliste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The two markers after the short and after the long text of a line (0xB0 and 0xA7 five times).
const QString MARKE_KURZTEXT = QString(5, QChar(0xB0));
const QString MARKE_LANGTEXT = QString(5, QChar(0xA7));
const QString ENDUNG = QStringLiteral(".REC");

// ---------------------------------------------------------------------------------------
// Writing

// A text of several lines, each line of its own; a line that reads as one of the markers
// gets a blank after it, so that it stays text.
void mehrzeilig_schreiben(Textdateischreiber& s, const QString& t, bool langtext) {
    qsizetype anfang = 0;
    const qsizetype n = t.size();
    while (true) {
        // An empty text still writes one empty line, which bis_marke reads back as an empty text.
        qsizetype ende = anfang;
        while (ende < n && t[ende] != QLatin1Char('\r') && t[ende] != QLatin1Char('\n')) ++ende;
        QString teil = t.mid(anfang, ende - anfang);
        // The long marker needs no blank inside a short text, because the short text is read up to
        // the short marker only.
        if (teil == MARKE_KURZTEXT || (langtext && teil == MARKE_LANGTEXT)) teil += QLatin1Char(' ');
        s.zeile(teil);
        if (ende >= n) break;
        // A CR directly followed by LF counts as one break and is skipped as two characters; a
        // single CR or LF is skipped as one.
        anfang = ende + (t[ende] == QLatin1Char('\r') && ende + 1 < n && t[ende + 1] == QLatin1Char('\n') ? 2 : 1);
        if (anfang >= n) break;  // a break at the very end ends the text
    }
}

// ---------------------------------------------------------------------------------------
// Reading

// One of the first three lines: its first item (blanks and enclosing quotes dropped); empty past the end.
QString kopffeld(Zeilenleser& l) {
    QString f;
    if (!l.ende()) l.posten(f);
    return f;
}

// Lines up to the marker, joined by the separator; lines equal to ohne are left out.
QString bis_marke(Zeilenleser& l, const QString& marke, const QString& trenner, const QString& ohne) {
    QString t;
    bool erste = true;
    while (true) {
        // Only the marker or an exception ends this loop, so a file without the marker cannot come
        // back as a complete text.
        const QString z = l.zeile_pflicht();
        if (z == marke) return t;
        // A real text line that looks like this marker was written with a blank after it, so it
        // does not match and is kept.
        if (!ohne.isEmpty() && z == ohne) continue;
        // The flag, not an empty t, tells the first line: the lines "" and "a" must give a
        // separator followed by "a", or leading empty lines would be lost.
        if (!erste) t += trenner;
        t += z;
        erste = false;
    }
}

void kopf_lesen(Zeilenleser& l, Kalkulationsdokument& d, const QString& v, bool aktuell) {
    auto ab = [&v, aktuell](const char* version) {
        const QString mindestens = QString::fromLatin1(version);
        // For the current form, fields introduced up to "30" are taken as present without asking
        // v, because dokumentdatei_auswerten tests only the first version line there, while v is
        // the second. Later fields such as "32" or "34" still depend on v.
        return (aktuell && mindestens <= QLatin1String("30")) || kennung_ab(v, mindestens);
    };
    dokumentkopf_lesen(l, d.Kopf, d.Zeilenanzahl, d.Dokumentart_Index,
                       {.plz = ab("33"),
                        .name2_anrede = ab("12"),
                        .fax = ab("23"),
                        .dokumentart = ab("24"),
                        .konten = ab("26"),
                        .adressschluessel = ab("28"),
                        .projekt = ab("32")});
    if (ab("34"))
        for (double& s : d.Stundensaetze) s = l.zahl_pflicht();
}

// The surcharge and the further costs of a line (stock, outside work, machines), each with its factor.
void zuschlaege_lesen(Zeilenleser& l, Dokumentzeile& z) {
    z.Zuschlag_Prozent = l.zeile_pflicht();
    z.Lager = l.zahl_pflicht();
    z.Faktor_Lager = l.zahl_pflicht();
    z.Fremd = l.zahl_pflicht();
    z.Faktor_Fremd = l.zahl_pflicht();
    z.Maschinen = l.zahl_pflicht();
    z.Faktor_Maschinen = l.zahl_pflicht();
}

// The order has to match the line loop of dokumentdatei_inhalt. That writer puts out Satzindex and
// Mengeneinheit unconditionally, so the version it writes must pass the tests for "34" and "35"
// here; otherwise every following field would be read one line off.
void zeile_aktuell_lesen(Zeilenleser& l, Dokumentzeile& z, const QString& v) {
    z.Artikelnummer = l.zeile_pflicht();
    z.Menge = l.zahl_pflicht();
    z.Material = l.zahl_pflicht();
    z.Faktor_Material = l.zahl_pflicht();
    z.Lohn = l.zahl_pflicht();
    if (kennung_ab(v, QStringLiteral("34"))) z.Satzindex = l.ganzzahl_pflicht(0, 2, "Der Stundensatz");
    z.Faktor_Lohn = l.zahl_pflicht();
    z.EP = l.zahl_pflicht();
    z.GP = l.zahl_pflicht();
    z.Zeilenart = l.ganzzahl_pflicht(0, ZEILENART_LETZTE, "Die Zeilenart");
    zuschlaege_lesen(l, z);
    z.Position = l.zeile_pflicht();
    if (kennung_ab(v, QStringLiteral("35"))) z.Mengeneinheit = l.zeile_pflicht();
    z.Titel = titel_pruefen(l.zahl_pflicht());
    z.Lieferantenartikelnummer = l.zeile_pflicht();
    z.Markiert = l.ganzzahl_pflicht();
    z.Zeilen_Reserve1 = l.ganzzahl_pflicht();
    z.Zeilen_Reserve2 = l.ganzzahl_pflicht();
    z.Textwahl = l.ganzzahl_pflicht();
    // The short text gets its breaks back as a single CR, the long text as CR LF, whichever kind
    // the text had when it was written.
    z.Kurztext = bis_marke(l, MARKE_KURZTEXT, QStringLiteral("\r"), {});
    z.Langtext = bis_marke(l, MARKE_LANGTEXT, QStringLiteral("\r\n"), MARKE_KURZTEXT);
}

// In the older form the text is a single line after the quantity, without markers, and goes into
// Langtext; there is no short text to read.
void zeile_alt_lesen(Zeilenleser& l, Dokumentzeile& z, const QString& v) {
    auto ab = [&v](const char* version) { return kennung_ab(v, QString::fromLatin1(version)); };
    z.Artikelnummer = l.zeile_pflicht();
    z.Menge = l.zahl_pflicht();
    z.Langtext = l.zeile_pflicht();
    z.Material = l.zahl_pflicht();
    z.Faktor_Material = l.zahl_pflicht();
    z.Lohn = l.zahl_pflicht();
    z.Faktor_Lohn = l.zahl_pflicht();
    z.EP = l.zahl_pflicht();
    z.GP = l.zahl_pflicht();
    z.Zeilenart = l.ganzzahl_pflicht(0, ZEILENART_LETZTE, "Die Zeilenart");
    if (ab("19")) zuschlaege_lesen(l, z);
    if (ab("23")) {
        z.Position = l.zeile_pflicht();
        z.Titel = titel_pruefen(l.zahl_pflicht());
    }
    // The tests follow the order of the fields in the file, not of the versions, so "35" stands
    // before "29".
    if (ab("35")) z.Mengeneinheit = l.zeile_pflicht();
    if (ab("29")) z.Lieferantenartikelnummer = l.zeile_pflicht();
}

// A field of the summary: cut or filled to the width, right-aligned fields keep their right end.
QString links(const QString& t, int breite) { return text_fest(t, breite); }
// Too long a text loses its left end: "1234567" at width 5 gives "34567", while "12" gets three
// blanks before it.
QString rechts(const QString& t, int breite) {
    return t.size() >= breite ? t.right(breite) : QString(breite - t.size(), QLatin1Char(' ')) + t;
}

QString erste_zeile(const QString& t) {
    // Only a CR ends the first line here; a text without one is returned whole.
    const qsizetype cr = t.indexOf(QLatin1Char('\r'));
    return cr >= 0 ? t.left(cr) : t;
}

// The quantities with more decimals than a document keeps, rounded half up to that many; a
// position's total follows its quantity.
QList<Mengenrundung> mengen_runden(Kalkulationsdokument& d) {
    QList<Mengenrundung> gerundet;
    // Starts at 1, as slot 0 is the spare slot and not part of the document.
    for (int n = 1; n <= d.Zeilenanzahl; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if (dezimalstellen(z.Menge) <= MENGEN_DEZIMALEN_HOECHSTENS) continue;
        const double vorher = z.Menge;
        z.Menge = dezimal_runden(z.Menge, MENGEN_DEZIMALEN_HOECHSTENS);
        // Only an ordinary position has its total recomputed; lines of other kinds keep the total
        // they were stored with.
        if (z.Zeilenart == ZA_POSITION) z.GP = gesamtpreis(z.Menge, z.EP);
        gerundet.append({n, vorher, z.Menge});
    }
    return gerundet;
}

// A quantity in the note: with every decimal it has, decimal comma, a zero before it.
QString menge_in_meldung(double wert) {
    return betrag_mit_vornull(zahl_text(wert).trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
}

// Makes a text usable as part of a file name: after trimming, each character that is not a letter,
// digit, blank, hyphen or underscore becomes an underscore, so "12/7.a" gives "12_7_a". Letters
// are meant in the Unicode sense, so umlauts stay.
QString zeichen_erlaubt(const QString& t) {
    QString r = trimmen(t);
    for (QChar& c : r)
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')))
            c = QLatin1Char('_');
    return r;
}

}  // namespace

void datentraegerfehler_melden(int nummer, const QString& text) {
    fehler_setzen(nummer, text);
    fehler_anzeigen(QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...") + QLatin1Char('\r') + text, 16,
                    QStringLiteral("Fehler !") + zahl_text(nummer));
}

QString dokumentname_ohne_endung(const QString& name) {
    const qsizetype trenner = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // The length test counts only what follows the last separator, so a file called just ".REC"
    // keeps its name instead of becoming empty. "A1.rec" becomes "A1", as case does not matter.
    if (name.size() - trenner - 1 > ENDUNG.size() && name.endsWith(ENDUNG, Qt::CaseInsensitive))
        return name.left(name.size() - ENDUNG.size());
    return name;
}

// The counterpart of dokumentkopf_lesen; a field added or moved in one has to be added or moved in
// the other. The line count goes first because the reader needs it to know how many lines follow
// the header.
void dokumentkopf_schreiben(Textdateischreiber& s, const Dokumentkopf& k, int16_t zeilenanzahl, int16_t dokumentart,
                            Kopfform form) {
    s.zahl(zeilenanzahl);
    s.text(k.Name);
    s.text(k.Strasse);
    s.text(k.PLZ);
    // In this form the project fields appear twice, here and again at the end of the header.
    if (form.projekt_nach_plz) {
        s.text(k.Projektnummer);
        s.text(k.Projektname);
    }
    s.text(k.Ort);
    s.text(k.Kundennummer);
    s.text(k.Dokumentnummer);
    s.zahl(k.Datum);
    s.text(k.Objekt);
    s.text(k.Projekt);
    s.zahl(k.Kopf_Reserve);
    s.text(k.Name2);
    s.text(k.Anrede);
    s.text(k.Fax);
    if (form.fax_als_zahl)
        s.zeile(zahl_text_ohne_blank(k.Fax_drucken));
    else
        s.ganzzahl(k.Fax_drucken);
    s.zahl(dokumentart);
    s.text(k.Forderungskonto);
    s.text(k.Erloeskonto);
    s.text(k.Adressschluessel);
    s.text(k.Projektnummer);
    s.text(k.Projektname);
}

// Reads the fields in the order of dokumentkopf_schreiben. inhalt tells which groups the file has;
// a group it leaves out is not read, and k keeps what it held there. A flag that does not fit the
// file shifts all fields after it.
void dokumentkopf_lesen(Zeilenleser& l, Dokumentkopf& k, int16_t& zeilenanzahl, int16_t& dokumentart,
                        const Kopfinhalt& inhalt) {
    // The count is checked against the caller's range at once, because the line slots are later
    // indexed by it.
    zeilenanzahl = l.ganzzahl_pflicht(inhalt.zeilen_von, inhalt.zeilen_bis, "Die Zeilenanzahl");
    k.Name = l.zeile_pflicht();
    k.Strasse = l.zeile_pflicht();
    if (inhalt.plz) k.PLZ = l.zeile_pflicht();
    if (inhalt.projekt_nach_plz) {
        k.Projektnummer = l.zeile_pflicht();
        k.Projektname = l.zeile_pflicht();
    }
    k.Ort = l.zeile_pflicht();
    k.Kundennummer = l.zeile_pflicht();
    k.Dokumentnummer = l.zeile_pflicht();
    k.Datum = l.zahl_pflicht();
    k.Objekt = l.zeile_pflicht();
    k.Projekt = l.zeile_pflicht();
    k.Kopf_Reserve = l.ganzzahl_pflicht();
    if (inhalt.name2_anrede) {
        k.Name2 = l.zeile_pflicht();
        k.Anrede = l.zeile_pflicht();
    }
    if (inhalt.fax) {
        k.Fax = l.zeile_pflicht();
        k.Fax_drucken = l.ganzzahl_pflicht();
    }
    // Limited to the known kinds, since the value serves as an index into the table of document
    // kinds.
    if (inhalt.dokumentart) dokumentart = l.ganzzahl_pflicht(0, DOKUMENTARTEN_LETZTE, "Die Dokumentart");
    if (inhalt.konten) {
        k.Forderungskonto = l.zeile_pflicht();
        k.Erloeskonto = l.zeile_pflicht();
    }
    if (inhalt.adressschluessel) k.Adressschluessel = l.zeile_pflicht();
    if (inhalt.projekt) {
        k.Projektnummer = l.zeile_pflicht();
        k.Projektname = l.zeile_pflicht();
    }
}

QByteArray dokumentdatei_inhalt(const Kalkulationsdokument& d) {
    Textdateischreiber s(256 + qsizetype(d.Zeilenanzahl + 1) * 200);
    s.text(DOKUMENTDATEI_KENNUNG);
    // The version stands twice because the reader takes two lines: the first serves to recognise
    // the form, the second to decide which fields are present.
    s.text(DOKUMENTDATEI_VERSION);
    s.text(DOKUMENTDATEI_VERSION);
    dokumentkopf_schreiben(s, d.Kopf, d.Zeilenanzahl, d.Dokumentart_Index, {});
    for (double satz : d.Stundensaetze) s.zahl(satz);
    const Dokumentzeile leer;
    // Slot 0 is written as an empty line so that nothing left in it reaches the file, yet it
    // cannot be dropped: the reader also runs from 0 to Zeilenanzahl. A document of 3 lines
    // therefore has 4 blocks.
    for (int n = 0; n <= d.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = n == 0 ? leer : d.zeile(n);
        s.text(z.Artikelnummer);
        s.zahl(z.Menge);
        s.betrag(z.Material);
        s.zahl(z.Faktor_Material);
        s.zahl(z.Lohn);
        s.zahl(z.Satzindex);
        s.zahl(z.Faktor_Lohn);
        s.betrag(z.EP);
        s.betrag(z.GP);
        s.zahl(z.Zeilenart);
        s.text(z.Zuschlag_Prozent);
        s.betrag(z.Lager);
        s.zahl(z.Faktor_Lager);
        s.betrag(z.Fremd);
        s.zahl(z.Faktor_Fremd);
        s.betrag(z.Maschinen);
        s.zahl(z.Faktor_Maschinen);
        s.text(z.Position);
        s.text(z.Mengeneinheit);
        s.zahl(z.Titel);
        s.text(z.Lieferantenartikelnummer);
        s.ganzzahl(z.Markiert);
        s.ganzzahl(z.Zeilen_Reserve1);
        s.ganzzahl(z.Zeilen_Reserve2);
        s.ganzzahl(z.Textwahl);
        mehrzeilig_schreiben(s, z.Kurztext, false);
        s.zeile(MARKE_KURZTEXT);
        mehrzeilig_schreiben(s, z.Langtext, true);
        s.zeile(MARKE_LANGTEXT);
    }
    return s.fertig();
}

// Three outcomes are possible. No error with erkannt false means the content is no such document,
// no error with erkannt true means ziel was replaced, and a returned error means reading broke
// off. In the first and last case ziel is unchanged.
std::optional<Dokumentdateifehler> dokumentdatei_auswerten(const QByteArray& inhalt, Kalkulationsdokument& ziel,
                                                           bool& erkannt, QList<Mengenrundung>* gerundet) {
    erkannt = false;
    Zeilenleser l(inhalt);
    const QString art = kopffeld(l);
    const QString v1 = kopffeld(l);
    const QString v2 = kopffeld(l);
    const bool aktuell = art == DOKUMENTDATEI_KENNUNG && kennung_ab(v1, QStringLiteral("30"));
    // The older form needs both version lines from "10" on, the current one only the first from
    // "30" on.
    const bool alt = art == DOKUMENTDATEI_KENNUNG_ALT && kennung_ab(v1, QStringLiteral("10")) &&
                     kennung_ab(v2, QStringLiteral("10"));
    if (!aktuell && !alt) return std::nullopt;
    erkannt = true;
    // Read into a copy: the document is taken only when the whole file was read.
    Kalkulationsdokument d = ziel;
    try {
        if (aktuell) {
            kopf_lesen(l, d, v2, true);
            for (int n = 0; n <= d.Zeilenanzahl; ++n) zeile_aktuell_lesen(l, d.zeile(n), v2);
        } else {
            kopf_lesen(l, d, v2, false);
            for (int n = 0; n <= d.Zeilenanzahl; ++n) zeile_alt_lesen(l, d.zeile(n), v2);
        }
    } catch (const Zeilenfehler& f) {
        // Error 62 is reported with its standard text alone; other errors add the detail the
        // reader gave.
        if (f.nummer == 62) return Dokumentdateifehler{62, fehlertext(62)};
        return Dokumentdateifehler{f.nummer, fehlertext(f.nummer) + QStringLiteral(": ") + f.text};
    }
    // The spare slot is never part of the document, whatever the file holds there, and the
    // slots past its last line hold nothing of the document read before.
    zeile_leeren(d.zeile(0));
    for (int n = d.Zeilenanzahl + 1; n <= ZEILEN_HOECHSTZAHL; ++n) zeile_leeren(d.zeile(n));
    // Rounding works on the finished copy, so ziel receives quantities and totals that already fit
    // together.
    const QList<Mengenrundung> mengen = mengen_runden(d);
    if (gerundet) *gerundet = mengen;
    ziel = std::move(d);
    return std::nullopt;
}

QString mengenrundung_text(const QString& datei, const QList<Mengenrundung>& gerundet) {
    constexpr int GENANNT = 20;
    // Both places marked %2 are filled by the single number given after the file name.
    QString t = QStringLiteral(
                    "Die Datei %1 hält Mengen mit mehr als %2 Nachkommastellen. Sie werden auf %2 Stellen "
                    "gerundet, wie die Mengenspalte sie zeigt und druckt, und die Gesamtpreise dieser "
                    "Zeilen mit den gerundeten Mengen berechnet:")
                    .arg(datei)
                    .arg(MENGEN_DEZIMALEN_HOECHSTENS);
    // At most 20 lines are named and the rest only counted: 23 rounded quantities give 20 entries
    // and "... und 3 weitere Zeilen".
    for (qsizetype i = 0; i < gerundet.size() && i < GENANNT; ++i) {
        const Mengenrundung& r = gerundet[i];
        t += QStringLiteral("\rZeile %1: %2 wird %3")
                 .arg(r.zeile)
                 .arg(menge_in_meldung(r.gespeichert), menge_in_meldung(r.gerundet));
    }
    if (gerundet.size() > GENANNT) t += QStringLiteral("\r... und %1 weitere Zeilen").arg(gerundet.size() - GENANNT);
    return t + QStringLiteral("\rIn der Datei bleiben die Mengen, bis das Dokument gespeichert wird.");
}

QString dokumentuebersicht(const Kalkulationsdokument& d) {
    const QString b15(15, QLatin1Char(' ')), b40(40, QLatin1Char(' '));
    auto menge = [](double w) { return rechts(betrag_formatieren(w, 1, 0, 0, mengen_dezimalen()), 15); };
    auto preis = [](double w) { return rechts(betrag_formatieren(w, 1, 0, 0, preis_dezimalen()), 15); };
    QString u;
    // Always 50 lines, whatever Zeilenanzahl says, so slots past the last line are shown too. That
    // is one reason why dokumentdatei_auswerten clears them.
    for (int n = 1; n <= 50; ++n) {
        const Dokumentzeile& z = d.zeile(n);
        const QString t = links(erste_zeile(z.Langtext), 40);
        const QString sp = QStringLiteral(" ");
        switch (z.Zeilenart) {
        // The columns are 15 for the quantity, 40 for the text and 15 for each price, with a blank
        // on both sides of the text: 87 characters in all. Lines without a quantity or unit price
        // fill the place with blanks to stay aligned.
        case ZA_POSITION: u += menge(z.Menge) + sp + t + sp + preis(z.EP) + preis(z.GP); break;
        case ZA_ALTERNATIV: u += menge(z.Menge) + sp + t + sp + preis(z.EP) + QStringLiteral("     - NEP -"); break;
        case ZA_ZWISCHENSUMME:
            u += b15 + sp + links(QStringLiteral("Zwischen-Summe"), 40) + sp + preis(z.EP) + preis(z.GP);
            break;
        case ZA_MWST:
            u += b15 + sp + links(QStringLiteral("Mehrwertsteuer"), 40) + sp + preis(z.EP) + preis(z.GP);
            break;
        case ZA_SUMME: u += b15 + sp + links(QStringLiteral("Summe"), 40) + sp + preis(z.EP) + preis(z.GP); break;
        case ZA_STRICH: u += b15 + sp + b40 + sp + b15 + QString(15, QLatin1Char('-')); break;
        case ZA_DOPPELSTRICH: u += b15 + sp + b40 + sp + b15 + QString(15, QLatin1Char('=')); break;
        case ZA_TEXT:
        case ZA_LOSKOPF:
        case ZA_LOSSUMME:
        case ZA_TITELKOPF: u += b15 + sp + t; break;
        // Any kind not named above is shown as a title sum, so a new kind needs a case of its own.
        default: u += b15 + sp + links(QStringLiteral("Titelsumme"), 40) + sp + b15 + preis(z.GP); break;
        }
        u += QStringLiteral("\r\n");
    }
    return u;
}

QString infoschluessel(const Kalkulationsdokument& d) {
    // Short code, number, underscore and name, cut to 40 characters at the end: code "RE", number
    // "1024" and name "Bau" give "RE1024_Bau". A long name loses its tail while code and number
    // stay in front.
    return (dokumentart_kuerzel(d.Dokumentart_Index) + trimmen(d.Kopf.Dokumentnummer) + QLatin1Char('_') + d.Kopf.Name)
        .left(40);
}

// Stores the global Dokument under name, which comes back to the caller without its ending. True
// means the file was replaced; when that fails, the title, the file list and the registration are
// left alone.
bool dokumentdatei_schreiben(QString& name, int16_t nachbereiten) {
    name = dokumentname_ohne_endung(name);
    warten_beginnen();
    const QString pfad = pfad_nativ(name + ENDUNG);
    QString fehler;
    if (!datei_gesperrt_ersetzen(pfad, dokumentdatei_inhalt(Dokument), &fehler, 2000, Dateirechte::nur_besitzer)) {
        datentraegerfehler_melden(57, fehler.isEmpty() ? fehlertext(57) : fehler);
        return false;
    }
    // -1 asks for the follow-up work of a normal store: refreshing the title and adding the name
    // to the file list. The registration below happens in either case.
    if (nachbereiten == -1) {
        Anzeige.dokumenttitel_anzeigen();
        dateiliste_ergaenzen(name);
    }
    const Kalkulationsdokument& d = Dokument;
    int16_t nachfrage = 0;
    dokument_registrieren(name, infoschluessel(d), d.Kopf.Ort, d.Kopf.Datum, d.Kopf.Objekt, d.Kopf.Projekt,
                          d.zeile(1).Langtext, dokumentuebersicht(d), d.Dokumentart_Index, Nettosumme, Bruttosumme,
                          d.Kopf.Adressschluessel, nachfrage, d.Kopf.Projektnummer);
    warten_beenden();
    return true;
}

// Loads a file into the global Dokument. False stands for a failed path check, an error or content
// that is no document; the last of these is not reported here, so the caller has to deal with it.
bool dokumentdatei_lesen(QString& name) {
    warten_beginnen();
    name = dokumentname_ohne_endung(name);
    QString pfad = pfad_nativ(name + ENDUNG);
    // The check works on a copy, so the path read below stays the one built from name.
    QString geprueft = pfad;
    if (!dateipfad_pruefen(geprueft, 1)) {
        warten_beenden();
        return false;
    }
    // What a killed store left in the folder (the whole new version of a document) goes.
    atomare_reste_entfernen(QFileInfo(pfad).absolutePath());
    QByteArray inhalt;
    QString fehler;
    if (!datei_gesperrt_lesen(pfad, inhalt, &fehler)) {
        datentraegerfehler_melden(57, fehler.isEmpty() ? fehlertext(57) : fehler);
        return false;
    }
    bool erkannt = false;
    QList<Mengenrundung> gerundet;
    // Dokument can be passed directly, because the evaluation replaces it only after complete
    // success; a damaged file leaves the open document as it was.
    if (const auto f = dokumentdatei_auswerten(inhalt, Dokument, erkannt, &gerundet)) {
        datentraegerfehler_melden(f->nummer, f->text);
        return false;
    }
    if (erkannt) {
        // Rounded quantities make the document differ from its file, so it then counts as not
        // saved (0) instead of saved (-1).
        Dokument_gespeichert = gerundet.isEmpty() ? int16_t(-1) : int16_t(0);
        Anzeige.dokumenttitel_anzeigen();
    }
    // The wait state ends before the note on rounding, which waits for the user.
    warten_beenden();
    if (erkannt && !gerundet.isEmpty())
        meldung_zeigen(mengenrundung_text(QFileInfo(pfad).fileName(), gerundet), MB_INFORMATION,
                       QStringLiteral("Menge"));
    return erkannt;
}

// The parts are cleaned one by one and joined without a separator: short code "RE", number "12/7"
// and name "Bau & Co" give "RE12_7Bau _ Co". The whole is cut to 200 characters.
QString dokumentname_bilden(int dokumentart, const QString& nummer, const QString& name) {
    return (zeichen_erlaubt(dokumentart_kuerzel(dokumentart)) + zeichen_erlaubt(nummer) + zeichen_erlaubt(name))
        .left(200);
}

QString dokumentpfad_im_ordner(const QString& ordner, const QString& name) {
    const QString n = pfad_nativ(name);
    // An absolute name is returned as it is, without regard to ordner.
    if (QDir::isAbsolutePath(n)) return n;
    const QString basis = QDir::cleanPath(pfad_nativ(ordner));
    const QString pfad = QDir::cleanPath(QDir(basis).filePath(n));
    // The path is cleaned before it is compared, so "../x" no longer starts with the folder and
    // gives an empty result, while "a/../b" stays inside as "b". The slash added to basis keeps a
    // neighbour such as "docs2" from passing as part of "docs". An empty name leads to the folder
    // itself and is refused as well.
    if (!pfad.startsWith(basis + QLatin1Char('/')) || QFileInfo(pfad).fileName().isEmpty()) return {};
    return pfad;
}
