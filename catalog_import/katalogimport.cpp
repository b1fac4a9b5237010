/*
 * Reads a catalogue file line by line and turns its records into new, changed and deleted articles
 * and discount groups, written to the store in blocks. The line reader cuts and decodes the bytes,
 * the format interprets a line, and the record run gives the format the article it asks for, to be
 * filled with values. A lookup goes through a filter of the column's known values, the entries of
 * the current block and then the table, so that several records about one article end up in one
 * entry. Entries live until their block is written; the filters last for the whole run.
 */
#include "catalog_import/katalogimport.h"

#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/datenbank_zusatz.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <new>

namespace {

// The enum value of a column is the index here, so a column inserted into the enum needs its name
// at the same place, or the names after it shift to the wrong columns.
const char* const KATALOGSPALTEN_NAMEN[KATALOGSPALTEN] = {"kurztext",
                                                          "material",
                                                          "f_material",
                                                          "lieferant",
                                                          "ersatz1",
                                                          "ersatz2",
                                                          "A_Status",
                                                          "A_EAN",
                                                          "A_Hersteller_Artikel_Nummer",
                                                          "A_Grosshaendler_Artikel_Nr",
                                                          "A_Bezeichnung1",
                                                          "A_Bezeichnung2",
                                                          "A_Typenbezeichnung",
                                                          "A_Herstellername",
                                                          "B_Ursprung",
                                                          "B_Ursprungsland",
                                                          "B_UrsprungBRD",
                                                          "B_Zolltarif",
                                                          "B_Masseinheit",
                                                          "B_Warengruppe",
                                                          "B_Katalog",
                                                          "B_Gewicht",
                                                          "B_VE",
                                                          "B_Verpackungsart",
                                                          "B_ME",
                                                          "B_Schalter_Multiplikator",
                                                          "B_Wert_Multiplikator",
                                                          "B_Mengeneinheit2",
                                                          "B_Preiskennzeichen",
                                                          "B_Preiseinheit",
                                                          "B_Preis",
                                                          "B_Waehrung",
                                                          "B_Gueltig",
                                                          "B_Preisgruppe",
                                                          "B_Rabattgruppe",
                                                          "B_Rabattsatz",
                                                          "B_Kennziffer",
                                                          "B_Rabattsatz2",
                                                          "B_Kennziffer2",
                                                          "B_Rabattsatz_Multi",
                                                          "B_Kennziffer3",
                                                          "B_Rabattsatz_Multi2",
                                                          "B_Kennung_Rohstoff",
                                                          "B_Matchcode",
                                                          "D40_LangTextKennung"};

// The columns the run finds articles by, in the order of its key memories.
constexpr Katalogspalte KATALOG_SUCHSPALTEN[4] = {Katalogspalte::kurztext, Katalogspalte::A_EAN,
                                                  Katalogspalte::A_Hersteller_Artikel_Nummer,
                                                  Katalogspalte::A_Grosshaendler_Artikel_Nr};

// Gives the position that nach_wert and filter_ use for a lookup column. Another column gives -1,
// which the callers use as an index without a check, so articles may be looked up by these four
// columns alone.
int katalog_suchindex(Katalogspalte s) {
    for (int i = 0; i < 4; ++i)
        if (KATALOG_SUCHSPALTEN[i] == s) return i;
    return -1;
}

// The columns listed here are stored as whole numbers: zahl_setzen rounds their values and holds
// them to 16 bits. Other numeric columns keep their fraction.
bool katalog_ganzzahlspalte(Katalogspalte s) {
    switch (s) {
    case Katalogspalte::A_Status:
    case Katalogspalte::B_Gewicht:
    case Katalogspalte::B_Schalter_Multiplikator:
    case Katalogspalte::B_Preiskennzeichen:
    case Katalogspalte::B_Preiseinheit:
    case Katalogspalte::B_Kennziffer:
    case Katalogspalte::B_Kennziffer2:
    case Katalogspalte::B_Kennziffer3: return true;
    default: return false;
    }
}

// An FNV-1a style hash over UTF-16 units. Equal keys must arrive in the same normal form, as "AB1"
// and "ab1" hash differently.
uint64_t katalog_hash(const QString& norm) {
    uint64_t h = 1469598103934665603ull;
    for (const QChar c : norm) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    // Multiplication carries upwards only, so the high bits are folded down: the filter picks its
    // word and its first bit from the low 27 bits.
    return h ^ (h >> 29);
}

// The umlauts of DOS code page 437 as the bytes of code page 1252 that stand for them.
struct KatalogUmlauttabelle {
    unsigned char b[256];
    KatalogUmlauttabelle() {
        // Bytes not named below keep their value. The conversion is for DOS files: in a text
        // already in code page 1252 byte 132 is a low quotation mark and would become ä.
        for (int i = 0; i < 256; ++i) b[i] = static_cast<unsigned char>(i);
        b[132] = 0xE4;  // ä
        b[148] = 0xF6;  // ö
        b[129] = 0xFC;  // ü
        b[225] = 0xDF;  // ß
        b[142] = 0xC4;  // Ä
        b[153] = 0xD6;  // Ö
        b[154] = 0xDC;  // Ü
    }
};
const KatalogUmlauttabelle& katalog_umlaute() {
    static const KatalogUmlauttabelle t;
    return t;
}

// The character of each byte of a line: code page 1252, with the DOS umlauts first turned
// into its letters or not.
struct KatalogZeichentabelle {
    char16_t z[256];
    explicit KatalogZeichentabelle(bool umlaute) {
        for (int i = 0; i < 256; ++i)
            z[i] = ansi_nach_zeichen(umlaute ? katalog_umlaute().b[i] : static_cast<unsigned char>(i)).unicode();
    }
};
const KatalogZeichentabelle& katalog_zeichen(bool umlaute) {
    // Built together at the first call, so that decoding costs one table access per byte and the
    // umlaut switch is looked at once per line.
    static const KatalogZeichentabelle mit(true), ohne(false);
    return umlaute ? mit : ohne;
}

// The length of the line at p (up to n bytes): up to its first LF, CR or end-of-file
// character (0x1A). Eight bytes at a time as long as none of them is below 0x1B.
qsizetype katalog_zeilenlaenge(const char* p, qsizetype n) {
    qsizetype i = 0;
    constexpr uint64_t EINS = 0x0101010101010101ull, HOCH = 0x8080808080808080ull;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copied instead of read through a cast pointer, since a line may start at any address.
        std::memcpy(&w, p + i, sizeof w);
        // A byte below 0x1B borrows and gets its high bit set, while ~w rules out bytes of 0x80
        // and more, such as umlauts. A borrow can mark a neighbour wrongly, but only when a real
        // hit lies below it, so the test as a whole is exact. A tab also stops it; the loop below
        // then goes on byte by byte and passes over the tab.
        if ((w - EINS * 0x1B) & ~w & HOCH) break;  // a byte below 0x1B among the eight
    }
    while (i < n && p[i] != '\n' && p[i] != '\r' && p[i] != '\x1a') ++i;
    return i;
}

}  // namespace

QString katalogspalte_name(Katalogspalte s) { return QString::fromLatin1(KATALOGSPALTEN_NAMEN[static_cast<int>(s)]); }

// The form in which keys are compared, hashed and used in the lookup tables: no blanks at the end,
// lower case. "AB12 " and "ab12" become the same key.
QString katalogschluessel_norm(const QString& text) {
    // Most keys are plain digits and capitals: those are lowered here without a detour.
    const qsizetype n = text.size();
    // Empty texts and those ending in a blank take the general way at the end. The short way must
    // give the same result as that one, or a key would not be found again.
    if (n > 0 && text.at(n - 1) != u' ') {
        bool einfach = true, gross = false;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                einfach = false;
                break;
            }
            gross = gross || (u >= 'A' && u <= 'Z');
        }
        if (einfach) {
            // Nothing to change: the returned string shares its data with the caller's, without a
            // new allocation.
            if (!gross) return text;
            QString k(n, Qt::Uninitialized);
            char16_t* z = reinterpret_cast<char16_t*>(k.data());
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t u = text.at(i).unicode();
                z[i] = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
            }
            return k;
        }
    }
    return rechts_trimmen(text).toLower();
}

// Writes a price with at most two decimals, without trailing zeros and without a zero before the
// point: 12.5 gives 1250 hundredths and "12.5", 0.05 gives 5 and ".05", 3 gives 300 and "3".
QString katalog_preistext(double wert) {
    // Whole hundredths as the number text gives them, without the formatting of a double.
    const double hundertstel = wert * 100;
    const double gerundet = std::nearbyint(hundertstel);
    // The tolerance takes up binary rounding, as 19.99 * 100 may miss 1999 by a tiny amount. A
    // value with more decimals, such as 1.234 with 123.4 hundredths, goes to the general number
    // text, and so does one too large for this exact treatment.
    if (std::fabs(hundertstel - gerundet) > 1e-9 * std::max(1.0, std::fabs(hundertstel)) || std::fabs(gerundet) >= 1e13)
        return zahl_text_ohne_blank(wert);
    int64_t c = static_cast<int64_t>(gerundet);
    // Without this case zero would give an empty text, since neither the whole part nor the rest
    // would be written.
    if (c == 0) return QStringLiteral("0");
    const bool minus = c < 0;
    if (minus) c = -c;
    const int64_t ganz = c / 100;
    const int rest = static_cast<int>(c % 100);
    QString t;
    if (minus) t += QLatin1Char('-');
    if (ganz > 0) t += QString::number(ganz);
    if (rest != 0) {
        t += QLatin1Char('.');
        // The tens digit is written even when it is 0: a rest of 5 must become ".05", not ".5".
        t += QLatin1Char(static_cast<char>('0' + rest / 10));
        if (rest % 10) t += QLatin1Char(static_cast<char>('0' + rest % 10));
    }
    return t;
}

QString katalogdatei_pfad(const QString& ordner, const QString& datei) {
    // Backslashes become slashes and one separator is put between the parts: "C:\Daten" and
    // "a.txt" give "C:/Daten/a.txt". An empty folder leaves the file name alone, not a path from
    // the root.
    QString o = ordner;
    o.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (o.isEmpty() || o.endsWith(QLatin1Char('/'))) return o + datei;
    return o + QLatin1Char('/') + datei;
}

// --- the values of an article -------------------------------------------------------------------

Artikelaenderung::Platz& Artikelaenderung::platz(Katalogspalte s) {
    // Finds the slot of a column or appends one. stelle holds the index into plaetze, negative
    // while the column is not set, and gesetzt gets the column's bit at the same time;
    // block_schreiben relies on that bit to see whether there is anything to change. A reference
    // to a slot can become invalid when a further column is appended.
    int8_t& i = stelle[static_cast<size_t>(s)];
    if (i < 0) {
        if (plaetze.empty()) plaetze.reserve(24);
        i = static_cast<int8_t>(plaetze.size());
        plaetze.emplace_back();
        gesetzt |= uint64_t(1) << static_cast<int>(s);
    }
    return plaetze[static_cast<size_t>(i)];
}

// A column that was not set gives an invalid QVariant, one set to null a null QString. The two
// differ: the first is not part of the change, the second is a value of it.
QVariant Artikelaenderung::wert(Katalogspalte s) const {
    const int8_t i = stelle[static_cast<size_t>(s)];
    if (i < 0) return {};
    const Platz& p = plaetze[static_cast<size_t>(i)];
    switch (p.art) {
    case Platz::Text: return QString::fromUtf8(texte.data() + p.anfang, p.bytes);
    case Platz::Nulltext: return QString();
    case Platz::Ganz: return static_cast<int>(p.zahl);
    case Platz::Zahl: return p.zahl;
    }
    return {};
}

// The text form of any kind of value. Unset and null both give a null string here, so a caller
// that must tell them apart asks hat() first.
QString Artikelaenderung::text(Katalogspalte s) const {
    const int8_t i = stelle[static_cast<size_t>(s)];
    if (i < 0) return {};
    const Platz& p = plaetze[static_cast<size_t>(i)];
    if (p.art == Platz::Text) return QString::fromUtf8(texte.data() + p.anfang, p.bytes);
    return p.art == Platz::Nulltext ? QString() : wert(s).toString();
}

// Hands out the stored bytes without a copy. The pointer goes into the shared text buffer and is
// valid only until the next text is set on this article. False for an unset column, a null text or
// a number; the outputs are then left as they were.
bool Artikelaenderung::utf8(Katalogspalte s, const char*& daten, int& bytes, int& zeichen) const {
    const int8_t i = stelle[static_cast<size_t>(s)];
    if (i < 0 || plaetze[static_cast<size_t>(i)].art != Platz::Text) return false;
    const Platz& p = plaetze[static_cast<size_t>(i)];
    daten = texte.data() + p.anfang;
    bytes = p.bytes;
    zeichen = p.zeichen;
    return true;
}

void Artikelaenderung::text_setzen(Katalogspalte s, QStringView t) {
    Platz& p = platz(s);
    // Null and empty are kept apart: an empty text that is not null goes on below and is stored as
    // a text of 0 bytes.
    if (t.isNull()) {
        p.art = Platz::Nulltext;
        return;
    }
    // A text set again is written anew behind the others (the old bytes stay unused).
    if (texte.capacity() < 256) texte.reserve(256);
    const size_t alt = texte.size();
    // Three bytes per UTF-16 unit is the most UTF-8 can need, as a surrogate pair takes four bytes
    // for two units. The room is cut to the real length afterwards: "Öl" gets 6 bytes and keeps 3.
    texte.resize(alt + static_cast<size_t>(t.size()) * 3);
    const char* ende = utf8_schreiben(t, texte.data() + alt);
    const auto bytes = static_cast<size_t>(ende - (texte.data() + alt));
    texte.resize(alt + bytes);
    p.art = Platz::Text;
    // An offset and not a pointer, because the buffer may move when it grows for a later text.
    p.anfang = static_cast<int32_t>(alt);
    p.bytes = static_cast<int32_t>(bytes);
    p.zeichen = static_cast<int32_t>(t.size());
}

void Artikelaenderung::zahl_setzen(Katalogspalte s, double zahl, bool ganz) {
    Platz& p = platz(s);
    p.art = ganz ? Platz::Ganz : Platz::Zahl;
    p.zahl = zahl;
}

// --- the report ---------------------------------------------------------------------------------

QString Katalogbericht::text() const {
    // The two lines of main figures appear even with zeros; the others are added when there is
    // something to tell.
    QStringList z;
    z << QStringLiteral("Gelesene Zeilen: %1, gezählte Datensätze: %2").arg(zeilen).arg(saetze);
    z << QStringLiteral("Artikel neu: %1, geändert: %2, gelöscht: %3").arg(hinzugefuegt).arg(geaendert).arg(geloescht);
    if (loeschen_ohne_artikel) z << QStringLiteral("Löschsätze ohne Artikel: %1").arg(loeschen_ohne_artikel);
    if (verschwunden)
        z << QStringLiteral("Inzwischen von einem anderen Programm gelöscht, nicht geändert: %1").arg(verschwunden);
    if (fremd_geaendert) {
        QString t = QStringLiteral("Inzwischen von einem anderen Programm geändert, so belassen: %1 (%2")
                        .arg(fremd_geaendert)
                        .arg(QStringList(fremd_geaenderte.begin(), fremd_geaenderte.end()).join(QStringLiteral(", ")));
        // The list of names is capped while the count goes on, so the dots say that there are more
        // than those named: 5 counted with 3 kept gives three names and the dots. The rejected
        // lines below work the same way.
        if (fremd_geaendert > static_cast<int64_t>(fremd_geaenderte.size())) t += QStringLiteral(", ...");
        z << t + QLatin1Char(')');
    }
    if (rabatte_hinzugefuegt || rabatte_geaendert)
        z << QStringLiteral("Rabattgruppen neu: %1, geändert: %2").arg(rabatte_hinzugefuegt).arg(rabatte_geaendert);
    if (abgewiesen) {
        QStringList n;
        for (const int64_t i : abgewiesene_zeilen) n << QString::number(i);
        QString t =
            QStringLiteral("Abgewiesene Datensätze: %1 (Zeile %2").arg(abgewiesen).arg(n.join(QStringLiteral(", ")));
        if (abgewiesen > static_cast<int64_t>(abgewiesene_zeilen.size())) t += QStringLiteral(", ...");
        z << t + QLatin1Char(')');
    }
    if (nicht_uebernommen) z << QStringLiteral("Gelesen, aber nicht übernommen: %1").arg(nicht_uebernommen);
    if (leerzeilen) z << QStringLiteral("Leerzeilen: %1").arg(leerzeilen);
    if (gekuerzt) z << QStringLiteral("Auf die Feldlänge gekürzte Werte: %1").arg(gekuerzt);
    if (zuschlag_ohne_faktor)
        z << QStringLiteral("Rabatt von 100 % oder mehr, Faktor nicht geändert: %1").arg(zuschlag_ohne_faktor);
    if (letzte_zeile_ohne_ende) z << QStringLiteral("Die letzte Zeile der Datei hat kein Zeilenende.");
    if (!fehler.isEmpty()) z << QStringLiteral("Fehler: ") + fehler;
    if (abgebrochen) z << QStringLiteral("Das Einlesen wurde vorzeitig beendet.");
    return z.join(QLatin1Char('\n'));
}

// --- the line reader ---------------------------------------------------------------------------

struct Katalogzeilen::Daten {
    QFile datei;
    QString grund;  // why the file was not opened
    bool umlaute = false;
    std::function<bool(char)> nur_satzart;
    QByteArray puffer;
    qsizetype pos = 0;  // start of the unread part of puffer
    // Bytes handed out so far with their line ends, not bytes loaded; the progress compares it
    // with groesse.
    int64_t verbraucht = 0;
    int64_t groesse = 0;
    bool ende = false;  // nothing more to read from the file
    bool ohne_ende = false;
    bool eof_zeichen = false;
    static constexpr qsizetype STUECK = 1 << 20;

    // Appends the next piece of the file to the unread rest and returns whether anything was
    // added. The rest moves to the front and the buffer may be reallocated, so pointers into it
    // and the value of pos taken before the call are void, even when it returns false.
    bool nachladen() {
        if (ende) return false;
        // The unread rest to the front of the same room: no new buffer for every piece.
        const qsizetype alt = puffer.size() - pos;
        if (pos > 0) {
            char* anfang = puffer.data();
            if (alt > 0) std::memmove(anfang, anfang + pos, static_cast<size_t>(alt));
            puffer.truncate(alt);
            pos = 0;
        }
        // A second piece of room is reserved so that an unread rest of changing length does not
        // force a new allocation at the next call.
        if (puffer.capacity() < alt + STUECK) puffer.reserve(alt + 2 * STUECK);
        puffer.resize(alt + STUECK);
        const qint64 n = datei.read(puffer.data() + alt, STUECK);
        if (n <= 0) {
            // The room made for the read is taken away again first; its bytes did not come from
            // the file and would otherwise be read as lines.
            puffer.resize(alt);
            ende = true;
            // A read error is thrown and not treated as the end of the file, since a catalogue
            // read in part would otherwise count as complete.
            if (n < 0) throw Laufzeitfehler(57, datei.errorString());
            return false;
        }
        puffer.resize(alt + n);
        return true;
    }
};

// A file that cannot be opened is remembered with its reason; the caller has to ask offen() before
// reading lines.
Katalogzeilen::Katalogzeilen(const QString& pfad, bool umlaute_wandeln) : d_(new Daten) {
    d_->umlaute = umlaute_wandeln;
    // A catalogue is any file the user names: a FIFO or a device there is refused, not waited on.
    if (datei_lesend_oeffnen(d_->datei, pfad, &d_->grund))
        d_->groesse = d_->datei.size();
    else if (d_->grund.isEmpty())
        d_->grund = fehlertext(53);
}

Katalogzeilen::~Katalogzeilen() = default;

bool Katalogzeilen::offen() const { return d_->datei.isOpen(); }
QString Katalogzeilen::fehler() const { return d_->grund.isEmpty() ? d_->datei.errorString() : d_->grund; }
int64_t Katalogzeilen::gelesen() const { return d_->verbraucht; }
int64_t Katalogzeilen::groesse() const { return d_->groesse; }
bool Katalogzeilen::ohne_zeilenende() const { return d_->ohne_ende; }
bool Katalogzeilen::dateiendezeichen() const { return d_->eof_zeichen; }
// Sets the test for the kinds of record that are decoded in full. It must be set before the first
// line is read; without it lines are decoded whole.
void Katalogzeilen::ganz_lesen(std::function<bool(char)> art) { d_->nur_satzart = std::move(art); }

bool Katalogzeilen::naechste(QString& zeile) {
    Daten& d = *d_;
    // The end-of-file character ends the catalogue even if more bytes follow it in the file.
    if (d.eof_zeichen) return false;
    for (;;) {
        // Taken anew in each pass, because nachladen moves the buffer.
        const char* anfang = d.puffer.constData() + d.pos;
        const qsizetype rest = d.puffer.size() - d.pos;
        const qsizetype i = katalog_zeilenlaenge(anfang, rest);
        // No line end in the buffer and more to come in the file means loading a piece and
        // scanning the line again from its start. Once the file has ended, a rest without a line
        // end is the last line.
        if (i < rest || (d.ende && rest > 0)) {
            // A line end (or the file's end inside a line, or the end-of-file character).
            qsizetype laenge = i;
            qsizetype weiter = i;
            if (i < rest) {
                if (anfang[i] == '\x1a') {
                    d.eof_zeichen = true;
                    // With text before the character the line is still handed out and the next
                    // call returns false; with none there is no further line.
                    if (laenge == 0) {
                        d.verbraucht += 1;
                        return false;
                    }
                } else if (anfang[i] == '\r') {
                    // CR LF: the LF may still be in the file.
                    if (i + 1 >= rest && !d.ende) {
                        if (d.nachladen()) continue;
                    }
                    // nachladen shifts the rest even when it finds nothing more, so the pointer
                    // must be renewed before the byte after the CR is looked at.
                    anfang = d.puffer.constData() + d.pos;
                    // In "ABC" CR LF the line end is at 3 and reading goes on at 5; a lone CR also
                    // ends a line, and reading goes on at 4.
                    weiter = (i + 1 < d.puffer.size() - d.pos && anfang[i + 1] == '\n') ? i + 2 : i + 1;
                } else {
                    weiter = i + 1;
                }
            } else {
                d.ohne_ende = true;
            }
            // An empty line is left out of the test, as its first byte would belong to the line
            // end. For a kind not read in full the format gets a line of one character.
            if (d.nur_satzart && laenge > 0 && !d.nur_satzart(anfang[0])) {
                // A record that is only counted: its kind is all that is read of it.
                ansi_nach_text(anfang, 1, zeile);
            } else {
                const char16_t* t = katalog_zeichen(d.umlaute).z;
                // The caller passes the same string for line after line, so its memory can be used
                // again.
                zeile.resize(laenge);
                char16_t* z = reinterpret_cast<char16_t*>(zeile.data());
                for (qsizetype k = 0; k < laenge; ++k) z[k] = t[static_cast<unsigned char>(anfang[k])];
            }
            d.pos += weiter;
            d.verbraucht += weiter;
            return true;
        }
        if (!d.nachladen()) {
            // With a rest left the loop runs once more: ende is now set, and the rest goes out as
            // the last line.
            if (d.puffer.size() - d.pos == 0) return false;
        }
    }
}

// --- the running import --------------------------------------------------------------------------

struct Katalogsatzlauf::Eintrag {
    // All that the current block does to one article. When the block is written, verworfen counts
    // before loeschen, and loeschen before the choice between new and existing by zeile.
    Artikelaenderung a;
    int64_t zeile = -1;      // the existing row's key; -1 for a new article
    bool loeschen = false;   // delete the existing row
    bool verworfen = false;  // a new article deleted again within the block
};

struct Katalogsatzlauf::Block {
    // A deque because the tables below, zuletzt and the references given to the format point to
    // its elements: appending to a deque leaves them in place, a vector could move them. The same
    // holds for rabatte.
    std::deque<Eintrag> eintraege;
    // Normalised value to entry, one table for each lookup column. A value may be out of date
    // after a later record changed the column, so reading goes through im_block_suchen, which
    // checks it.
    std::array<std::unordered_map<QString, Eintrag*>, 4> nach_wert;
    // One entry for one table row: a row found first by its EAN and later by its manufacturer's
    // number must not get two changes in the same block.
    std::unordered_map<int64_t, Eintrag*> nach_zeile;
    std::deque<Rabattaenderung> rabatte;
    std::unordered_map<QString, Rabattaenderung*> rabatt_nach_schluessel;
    Eintrag* zuletzt = nullptr;
    explicit Block(size_t groesse) {
        nach_wert[0].reserve(groesse);
        nach_zeile.reserve(64);
    }
    bool leer() const { return eintraege.empty() && rabatte.empty(); }
    // Empty for the next block: the articles' memory goes, the lookup tables keep their
    // room (made once for the run, not again for every block).
    void leeren() {
        for (auto& m : nach_wert) m.clear();
        nach_zeile.clear();
        rabatt_nach_schluessel.clear();
        eintraege.clear();
        rabatte.clear();
        zuletzt = nullptr;
    }
};

// Bits of the hashes of every value of one lookup column: no bit, no such value. Both bits
// of a value lie in one word, so that a value costs one access to memory, not two; the
// words are zero pages of the system until first written.
struct Katalogsatzlauf::Schluesselfilter {
    // Must remain a power of two, since wort() masks with WORTE - 1. The size applies to each
    // column that is looked up, so a run using all four takes up to four times as much.
    static constexpr uint64_t WORTE = uint64_t(1) << 21;  // 16 MB
    struct Freigabe {
        // The memory comes from calloc and must go back through free; the default delete[] would
        // not match it.
        void operator()(uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint64_t[], Freigabe> worte{static_cast<uint64_t*>(std::calloc(WORTE, sizeof(uint64_t)))};
    Schluesselfilter() {
        if (!worte) throw std::bad_alloc();
    }
    // Bits 6 to 26 of the hash choose the word and the lowest six the first bit in it: a hash of
    // 200 gives word 3 and bit 8.
    static uint64_t& wort(uint64_t* w, uint64_t h) { return w[(h >> 6) & (WORTE - 1)]; }
    static uint64_t bits(uint64_t h) {
        // The second bit comes from the top six bits of a product, which gives 0 to 63. It may
        // fall on the first one; the value then has one bit and the test is just a little weaker.
        return uint64_t(1) << (h & 63) | uint64_t(1) << (h * 0x9E3779B97F4A7C15ull >> 58);
    }
    void hinzu(const QString& norm) {
        const uint64_t h = katalog_hash(norm);
        wort(worte.get(), h) |= bits(h);
    }
    // False is certain, true only likely, as other values may have set the same bits; a hit has to
    // be confirmed by the block or the table. Bits are not cleared when an article is deleted,
    // which costs a useless search but gives no wrong answer.
    bool vielleicht(const QString& norm) const {
        const uint64_t h = katalog_hash(norm);
        const uint64_t b = bits(h);
        return (wort(worte.get(), h) & b) == b;
    }
};

// merkmal is kept as a pointer, so the caller's string has to outlive the run and keeps what is
// put into it.
Katalogsatzlauf::Katalogsatzlauf(const Katalogeinstellungen& e, Katalogspeicher& s, Katalogrueckmeldung& r,
                                 QString& merkmal)
    : e_(e),
      speicher_(s),
      rueck_(r),
      merkmal_(&merkmal),
      block_(new Block(static_cast<size_t>(std::max(1, e.blockgroesse)))) {
    standardfaktor_ = zahl_lesen(e.standardfaktor);
    faktortext_ = text_fest(zahl_text(standardfaktor_), 15);
    heute_ = e.heute.isValid() ? e.heute : QDate::currentDate();
    // Read once for the run. A width of 0 or less marks a column the table lacks, and the setters
    // then drop its values.
    for (int i = 0; i < KATALOGSPALTEN; ++i)
        breiten_[static_cast<size_t>(i)] = s.spaltenbreite(static_cast<Katalogspalte>(i));
}

Katalogsatzlauf::~Katalogsatzlauf() = default;

void Katalogsatzlauf::abweisen() {
    ++bericht_.abgewiesen;
    // Only the first line numbers are kept, so that a file full of bad records does not fill the
    // report; the count stays exact.
    if (bericht_.abgewiesene_zeilen.size() < Katalogbericht::ZEILENNUMMERN)
        bericht_.abgewiesene_zeilen.push_back(zeilennummer_);
}

void Katalogsatzlauf::status(int zeile, const QString& text) {
    // Only stored here; it reaches the page after the record or before a question. Rows outside 0
    // to 11 are ignored.
    if (zeile >= 0 && zeile < 12) status_[static_cast<size_t>(zeile)] = text;
}

bool Katalogsatzlauf::frage(const QString& text, int stil, const QString& titel) {
    // Shown first, so that the user sees the record the question is about and not the one last
    // displayed.
    rueck_.status(status_);
    return rueck_.frage(text, stil, titel);
}

void Katalogsatzlauf::text_setzen(Artikelaenderung& a, Katalogspalte s, QStringView text) {
    const int breite = breiten_[static_cast<size_t>(s)];
    if (breite <= 0) return;  // a column the table of an older layout lacks
    // Counted in UTF-16 units. Cutting a view copies nothing, and a null text passes through
    // unchanged and stays null.
    if (text.size() > breite) {
        ++bericht_.gekuerzt;
        text = text.left(breite);
    }
    a.text_setzen(s, text);
}

void Katalogsatzlauf::zahl_setzen(Artikelaenderung& a, Katalogspalte s, double zahl) {
    if (breiten_[static_cast<size_t>(s)] <= 0) return;
    if (katalog_ganzzahlspalte(s)) {
        const double r = std::nearbyint(zahl);
        // A value outside 16 bits, such as 40000, is counted and left out, not cut to the limit:
        // the column then keeps what it had. The finite test also catches numbers that are not a
        // number.
        if (!std::isfinite(r) || r < -32768 || r > 32767) {
            ++bericht_.gekuerzt;
            return;
        }
        a.zahl_setzen(s, r, true);
    } else {
        a.zahl_setzen(s, zahl, false);
    }
}

// Needs a normalised value and a lookup column. It finds what the current block knows; articles of
// earlier blocks are found through the table.
Katalogsatzlauf::Eintrag* Katalogsatzlauf::im_block_suchen(Katalogspalte s, const QString& norm) {
    const int i = katalog_suchindex(s);
    auto& m = block_->nach_wert[static_cast<size_t>(i)];
    const auto it = m.find(norm);
    if (it == m.end()) return nullptr;
    Eintrag* e = it->second;
    // The article may have got another value since (a later record changed it).
    if (e->verworfen || (e->a.hat(s) && katalogschluessel_norm(trimmen(e->a.text(s))) != norm)) return nullptr;
    return e;
}

void Katalogsatzlauf::merken(Eintrag& e, Katalogspalte s, const QString& wert) {
    const int i = katalog_suchindex(s);
    const QString norm = katalogschluessel_norm(trimmen(wert));
    // Blank values are not remembered, or all articles without an EAN would be taken for the same
    // one.
    if (norm.isEmpty()) return;
    // emplace keeps an entry already there, so with a duplicate value the first article goes on
    // being found.
    block_->nach_wert[static_cast<size_t>(i)].emplace(norm, &e);
    // The filter must learn the value as well: once the block is written, only the filter and the
    // table know of the article. A column not yet looked up has no filter and gets the value with
    // its first reading.
    if (filter_[static_cast<size_t>(i)]) filter_[static_cast<size_t>(i)]->hinzu(norm);
}

// The first call for a column reads all its values from the table once; after that, a value that
// is not there is answered without a database search. This pays off for catalogues with many new
// articles.
bool Katalogsatzlauf::vielleicht_vorhanden(Katalogspalte s, const QString& norm) {
    const int i = katalog_suchindex(s);
    auto& f = filter_[static_cast<size_t>(i)];
    if (!f) {
        f = std::make_unique<Schluesselfilter>();
        Schluesselfilter* ziel = f.get();
        speicher_.werte_lesen(s, [ziel](const QString& w) {
            const QString n = katalogschluessel_norm(trimmen(w));
            if (!n.isEmpty()) ziel->hinzu(n);
        });
        // From now on the block knows its articles by this column too.
        for (Eintrag& e : block_->eintraege)
            if (!e.verworfen && e.a.hat(s)) merken(e, s, e.a.text(s));
    }
    return f->vielleicht(norm);
}

// Returns the values of the article that has this value in column s, or of a new one. The
// reference is good until the block is written. An empty value finds nothing and gives a new
// article at each call. With mit_schluessel a new article gets its key here; without it the key is
// left unset.
Artikelaenderung& Katalogsatzlauf::artikel(Katalogspalte s, const QString& wert, bool mit_schluessel) {
    // A value longer than its column is stored cut, and so it is looked for.
    const int breite = breiten_[static_cast<size_t>(s)];
    // A value without blanks at its ends that fits its column (most keys) as it is.
    const bool passt =
        !wert.isEmpty() && wert.front() != u' ' && wert.back() != u' ' && (breite <= 0 || wert.size() <= breite);
    // Trimmed again after the cut, since the cut can leave a blank at the end: with a width of 5,
    // "AB12 34" is cut to "AB12 " and becomes "AB12".
    const QString w = passt ? wert : breite > 0 ? trimmen(trimmen(wert).left(breite)) : trimmen(wert);
    const QString norm = katalogschluessel_norm(w);
    Block& b = *block_;
    // First the memory of keys (made at the first lookup by this column, when it also
    // learns the block's articles), then the block, then the table.
    const bool vielleicht = !norm.isEmpty() && vielleicht_vorhanden(s, norm);
    Eintrag* e = norm.isEmpty() ? nullptr : im_block_suchen(s, norm);
    if (!e && vielleicht) {
        const int64_t zeile = speicher_.suchen(s, w);
        if (zeile >= 0) {
            // The row may already be in the block, found through another column; its entry is then
            // used again, so that both records add to one change.
            const auto it = b.nach_zeile.find(zeile);
            if (it != b.nach_zeile.end()) {
                e = it->second;
            } else {
                e = &b.eintraege.emplace_back();
                e->zeile = zeile;
                b.nach_zeile.emplace(zeile, e);
            }
            // Spares the table search next time. An entry that has set this column itself is left
            // out, because im_block_suchen would turn it down for its new value.
            if (!e->a.hat(s)) block_->nach_wert[static_cast<size_t>(katalog_suchindex(s))].emplace(norm, e);
        }
    }
    if (!e) {
        e = &b.eintraege.emplace_back();
        if (mit_schluessel && s != Katalogspalte::kurztext) {
            // The key is the list's mark followed by the number searched for: with a mark of "X"
            // and 4711 it is "X4711". It is remembered at once, so that a later record can find
            // the article by its key too.
            const QString schluessel = trimmen(e_.listenkennung + w);
            text_setzen(e->a, Katalogspalte::kurztext, schluessel);
            merken(*e, Katalogspalte::kurztext, schluessel);
        } else if (mit_schluessel) {
            text_setzen(e->a, Katalogspalte::kurztext, w);
        }
        // A new row is found by what it was looked for within the block (an article record
        // stores its key as it looked it up).
        if (!norm.isEmpty()) {
            block_->nach_wert[static_cast<size_t>(katalog_suchindex(s))].emplace(norm, e);
            if (auto& f = filter_[static_cast<size_t>(katalog_suchindex(s))]) f->hinzu(norm);
        }
    }
    // A record for a row marked for deletion earlier in the block takes the deletion back: the row
    // stays and is changed.
    e->loeschen = false;
    // The run picks this up after the record to learn the values the format is still going to set.
    b.zuletzt = e;
    return e->a;
}

// Marks an article for deletion and returns whether there was one; the row itself goes when the
// block is written. The key is trimmed and cut just as artikel() does it, or a key longer than its
// column would not be found.
bool Katalogsatzlauf::artikel_loeschen(const QString& schluessel) {
    const QString w = trimmen(trimmen(schluessel).left(breiten_[static_cast<size_t>(Katalogspalte::kurztext)]));
    const QString norm = katalogschluessel_norm(w);
    Block& b = *block_;
    if (norm.isEmpty()) {
        ++bericht_.loeschen_ohne_artikel;
        return false;
    }
    const bool vielleicht = vielleicht_vorhanden(Katalogspalte::kurztext, norm);
    Eintrag* e = im_block_suchen(Katalogspalte::kurztext, norm);
    if (e) {
        if (e->zeile < 0) {
            // Added within this block and deleted again: it never reaches the table.
            e->verworfen = true;
            // Counted here because block_schreiben passes over discarded entries. Rows of the
            // table are counted there.
            ++bericht_.geloescht;
        } else {
            e->loeschen = true;
            // Values set before the deletion are dropped, so that they do not come back if a later
            // record takes the deletion back.
            e->a = {};
        }
        // A later record with this key has to start afresh: after a discarded article with a new
        // entry, after a deleted row by way of the table and nach_zeile.
        b.nach_wert[0].erase(norm);
        return true;
    }
    if (vielleicht) {
        const int64_t zeile = speicher_.suchen(Katalogspalte::kurztext, w);
        if (zeile >= 0) {
            // The row remains in the table until the block is written, so a second delete record
            // finds it again. It meets the same entry, and the deletion is counted once.
            const auto it = b.nach_zeile.find(zeile);
            if (it != b.nach_zeile.end()) {
                e = it->second;
            } else {
                e = &b.eintraege.emplace_back();
                e->zeile = zeile;
                b.nach_zeile.emplace(zeile, e);
            }
            e->loeschen = true;
            e->a = {};
            return true;
        }
    }
    ++bericht_.loeschen_ohne_artikel;
    return false;
}

Rabattaenderung& Katalogsatzlauf::rabatt(const QString& firma, const QString& gruppe) {
    const QString f = trimmen(firma).left(40);
    const QString g = trimmen(gruppe).left(40);
    // The zero character separates the two parts; without it firm "AB" with group "C" and firm "A"
    // with group "BC" would share a key.
    const QString schluessel = katalogschluessel_norm(f) + QChar(0) + katalogschluessel_norm(g);
    Block& b = *block_;
    const auto it = b.rabatt_nach_schluessel.find(schluessel);
    // A repeated group gets the same change again, so that what the later record sets replaces the
    // earlier values.
    if (it != b.rabatt_nach_schluessel.end()) return *it->second;
    Rabattaenderung& r = b.rabatte.emplace_back();
    r.firma = f;
    r.warengruppe = g;
    b.rabatt_nach_schluessel.emplace(schluessel, &r);
    return r;
}

// Sorts the entries into rows to delete, new articles and changes, hands them to the store in one
// call and empties the block. The lists hold pointers into the block, so it must not be emptied
// before the store has returned.
void Katalogsatzlauf::block_schreiben() {
    Block& b = *block_;
    if (!b.leer()) {
        Katalogspeicher::Block k;
        int64_t neu = 0, geaendert = 0, geloescht = 0;
        for (const Eintrag& e : b.eintraege) {
            if (e.verworfen) continue;
            if (e.loeschen) {
                k.loeschen.push_back(e.zeile);
                ++geloescht;
            } else if (e.zeile < 0) {
                k.neu.push_back(&e.a);
                // Counted apart from the report at first: if the store throws, the articles of
                // this block do not appear as written.
                ++neu;
            } else if (e.a.gesetzt) {
                k.aendern.emplace_back(e.zeile, &e.a);
                ++geaendert;
            }
        }
        for (const Rabattaenderung& r : b.rabatte) k.rabatte.push_back(&r);
        const Katalogspeicher::Rabattergebnis r = speicher_.block_schreiben(k);
        bericht_.hinzugefuegt += neu;
        // Articles left as they are were not changed.
        const auto fremd = static_cast<int64_t>(r.artikel_fremd_geaendert.size());
        // Of 10 changes handed over, with 2 rows altered elsewhere and 1 gone, 7 count as changed.
        bericht_.geaendert += geaendert - fremd - r.artikel_verschwunden;
        bericht_.verschwunden += r.artikel_verschwunden;
        bericht_.fremd_geaendert += fremd;
        for (const QString& n : r.artikel_fremd_geaendert)
            if (bericht_.fremd_geaenderte.size() < Katalogbericht::ZEILENNUMMERN)
                bericht_.fremd_geaenderte.push_back(n);
        bericht_.geloescht += geloescht;
        bericht_.rabatte_hinzugefuegt += r.hinzugefuegt;
        bericht_.rabatte_geaendert += r.geaendert;
    }
    block_->leeren();
    blocksaetze_ = 0;
}

// --- the run -------------------------------------------------------------------------------

Katalogbericht Katalogimport::ausfuehren(const QString& pfad, const Katalogeinstellungen& e, QString& merkmal) {
    // Drives the run: a line goes to the format, its article is entered in the lookup tables, and
    // a full block is written with progress shown and the user's cancel asked for. Runtime errors
    // from the loop end up in the report instead of reaching the caller.
    Katalogsatzlauf lauf(e, speicher_, rueck_, merkmal);
    Katalogbericht& b = lauf.bericht_;
    Katalogzeilen zeilen(pfad, e.umlaute_wandeln);
    zeilen.ganz_lesen([this](char art) { return format_.ganz_lesen(art); });
    if (!zeilen.offen()) {
        b.fehler = zeilen.fehler();
        b.abgebrochen = true;
        return b;
    }
    const int blockgroesse = std::max(1, e.blockgroesse);
    int64_t bloecke = 0;
    try {
        QString zeile;
        bool weiter = true;
        while (zeilen.naechste(zeile)) {
            ++lauf.zeilennummer_;
            ++b.zeilen;
            if (zeile.isEmpty()) {
                ++b.leerzeilen;
                continue;
            }
            // The page is refreshed for the first record of a block and while fewer than three are
            // counted, as doing it for all lines would slow down a large file.
            lauf.status_zeigen_ = lauf.blocksaetze_ == 0 || b.saetze < 3;
            weiter = format_.satz(lauf, zeile);
            // What the record set in its article's lookup columns finds it again (the
            // columns the run has looked articles up by).
            if (Katalogsatzlauf::Eintrag* z = lauf.block_->zuletzt) {
                for (size_t i = 0; i < 4; ++i) {
                    const Katalogspalte s = KATALOG_SUCHSPALTEN[i];
                    // Without a filter the column has not been used for lookups yet;
                    // vielleicht_vorhanden enters the block's articles when it first is.
                    if (!lauf.filter_[i] || !z->a.hat(s)) continue;
                    const QString text = z->a.text(s);
                    const QString norm = katalogschluessel_norm(trimmen(text));
                    // Found under it as this very article already (the common case): nothing to learn.
                    const auto& m = lauf.block_->nach_wert[i];
                    if (const auto it = m.find(norm); it != m.end() && it->second == z && !z->verworfen) continue;
                    // A value another article of the block is already found by stays with that
                    // one.
                    if (!lauf.im_block_suchen(s, norm)) lauf.merken(*z, s, text);
                }
                // Cleared so that a following line that touches no article does not handle this
                // one again.
                lauf.block_->zuletzt = nullptr;
            }
            if (lauf.status_zeigen_) rueck_.status(lauf.status_);
            // The record that ended the run was still processed; it goes out with the last write
            // below.
            if (!weiter) break;
            if (++lauf.blocksaetze_ >= blockgroesse) {
                lauf.block_schreiben();
                ++bloecke;
                rueck_.fortschritt(b, zeilen.gelesen(), zeilen.groesse());
                // With the continue question on it comes once, after the first block: from
                // then on the run is ended with the cancel of the progress.
                const bool nein = bloecke == 1 && e.abbruchabfrage &&
                                  !lauf.frage(QStringLiteral("Soll das Einlesen fortgesetzt werden ?"),
                                              MB_JANEIN | MB_FRAGE, format_.titel());
                if (nein || rueck_.abbrechen()) {
                    weiter = false;
                    break;
                }
            }
        }
        // What was handled before an answer No stays, as each record is kept when handled.
        lauf.block_schreiben();
        // An error while reading skips this and the write above, so the records since the last
        // full block are left out.
        speicher_.abschliessen();
        b.letzte_zeile_ohne_ende = zeilen.ohne_zeilenende();
        b.dateiendezeichen = zeilen.dateiendezeichen();
        b.abgebrochen = !weiter;
        b.bis_zum_ende = weiter;
        rueck_.fortschritt(b, zeilen.gelesen(), zeilen.groesse());
    } catch (const Laufzeitfehler& f) {
        // An error without a text of its own gets the general text for its number, so that the
        // report does not show a bare number.
        b.fehler = QStringLiteral("%1 %2").arg(f.nummer).arg(f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
        b.abgebrochen = true;
        b.bis_zum_ende = false;
    }
    return b;
}
