#pragma once
// The run of a supplier catalogue import: one pass over the file, line by line with a
// buffer of fixed size, the records handed to the handlers of their format, and the
// articles and discount groups they yield written block by block, each block in one
// transaction. What the run did is summed up in a Katalogbericht at its end.
//
// The handlers (datanorm.h, eldanorm.h) see the run through a Katalogsatzlauf: they find
// or open an article, set its columns, count, refuse, ask. The run keeps the articles of
// the current block in memory and decides for each whether it is new (appended in one go)
// or an existing row (changed in place); it finds existing rows through a Katalogspeicher.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The columns of Artikel a catalogue fills.
enum class Katalogspalte : int {
    kurztext,
    material,
    f_material,
    lieferant,
    ersatz1,
    ersatz2,
    A_Status,
    A_EAN,
    A_Hersteller_Artikel_Nummer,
    A_Grosshaendler_Artikel_Nr,
    A_Bezeichnung1,
    A_Bezeichnung2,
    A_Typenbezeichnung,
    A_Herstellername,
    B_Ursprung,
    B_Ursprungsland,
    B_UrsprungBRD,
    B_Zolltarif,
    B_Masseinheit,
    B_Warengruppe,
    B_Katalog,
    B_Gewicht,
    B_VE,
    B_Verpackungsart,
    B_ME,
    B_Schalter_Multiplikator,
    B_Wert_Multiplikator,
    B_Mengeneinheit2,
    B_Preiskennzeichen,
    B_Preiseinheit,
    B_Preis,
    B_Waehrung,
    B_Gueltig,
    B_Preisgruppe,
    B_Rabattgruppe,
    B_Rabattsatz,
    B_Kennziffer,
    B_Rabattsatz2,
    B_Kennziffer2,
    B_Rabattsatz_Multi,
    B_Kennziffer3,
    B_Rabattsatz_Multi2,
    B_Kennung_Rohstoff,
    B_Matchcode,
    D40_LangTextKennung,
};
constexpr int KATALOGSPALTEN = static_cast<int>(Katalogspalte::D40_LangTextKennung) + 1;
// The column's name in the table.
QString katalogspalte_name(Katalogspalte s);

// What a record sets in one article: the values of the columns it names (kept side by
// side in the order they were first set, so an article costs only what it holds). Texts
// are kept in UTF-8 one after the other in one piece, as the engine takes them.
struct Artikelaenderung {
    // Where a column's value lies: a text in texte (its bytes and its length in UTF-16
    // units), a null text, a whole number or a number.
    struct Platz {
        enum Art : uint8_t { Text, Nulltext, Ganz, Zahl } art = Nulltext;
        int32_t anfang = 0;  // the text's first byte
        int32_t bytes = 0;
        int32_t zeichen = 0;
        double zahl = 0;
    };
    std::string texte;
    std::vector<Platz> plaetze;
    std::array<int8_t, KATALOGSPALTEN> stelle = katalog_keine_stellen();
    uint64_t gesetzt = 0;  // one bit a column
    static_assert(KATALOGSPALTEN <= 64, "gesetzt holds one bit a column");
    bool hat(Katalogspalte s) const { return gesetzt >> static_cast<int>(s) & 1u; }
    // The value as a QVariant (invalid: not set; a text as a QString, null or not).
    QVariant wert(Katalogspalte s) const;
    QString text(Katalogspalte s) const;
    // The text of s in UTF-8 where it lies; false when s holds no text or a null one.
    bool utf8(Katalogspalte s, const char*& daten, int& bytes, int& zeichen) const;
    void text_setzen(Katalogspalte s, QStringView t);
    void zahl_setzen(Katalogspalte s, double zahl, bool ganz);

private:
    Platz& platz(Katalogspalte s);
    static std::array<int8_t, KATALOGSPALTEN> katalog_keine_stellen() {
        std::array<int8_t, KATALOGSPALTEN> a;
        a.fill(-1);
        return a;
    }
};

// One discount group of a supplier: RABATTE found by (Firma, Warengruppe).
struct Rabattaenderung {
    QString firma;         // empty: the row has no Firma
    QString warengruppe;   // the group alone
    QString bezeichnung1;  // empty: unchanged
    QString bezeichnung2;  // empty: unchanged
    QString kennziffer;    // empty: unchanged
    QString satz;          // empty: unchanged
};

// The settings of a run, as the wizard's options page holds them.
struct Katalogeinstellungen {
    QString lieferant;      // address key of the supplier, may be empty
    QString listenkennung;  // prefix of every article key
    QString standardfaktor = QStringLiteral("1");
    int schluesselwahl = 2;        // ELDANORM: 0 EAN, 1 manufacturer's, 2 wholesaler's number
    bool umlaute_wandeln = false;  // DOS 437 umlauts of the file become the letters
    bool abbruchabfrage = true;    // the continue question after the first block
    bool zuschlag = false;         // ELDANORM: factor from the discount rate
    QDate heute;                   // the import day (B_Gueltig); invalid: today
    // Records a block holds at most before it is written.
    int blockgroesse = 20000;
};

// What a run did, shown on the done page.
struct Katalogbericht {
    int64_t zeilen = 0;                       // lines read (empty ones included)
    int64_t saetze = 0;                       // records counted (the kinds that count)
    int64_t hinzugefuegt = 0;                 // articles added
    int64_t geaendert = 0;                    // articles changed
    int64_t geloescht = 0;                    // articles deleted by delete records
    int64_t verschwunden = 0;                 // articles to change that another program deleted meanwhile
    int64_t fremd_geaendert = 0;              // articles to change that another program changed meanwhile
    std::vector<QString> fremd_geaenderte;    // the article numbers of the first of them
    int64_t loeschen_ohne_artikel = 0;        // delete records that named no article
    int64_t abgewiesen = 0;                   // records refused
    std::vector<int64_t> abgewiesene_zeilen;  // line numbers of the first refused ones
    int64_t rabatte_hinzugefuegt = 0;
    int64_t rabatte_geaendert = 0;
    int64_t leerzeilen = 0;
    int64_t nicht_uebernommen = 0;        // records the run reads and stores nothing of
    int64_t gekuerzt = 0;                 // values cut to their column
    int64_t zuschlag_ohne_faktor = 0;     // ELDANORM rates of 100 % or more: factor kept
    bool letzte_zeile_ohne_ende = false;  // the file ends inside a line
    bool dateiendezeichen = false;        // the file ends with the end-of-file character
    bool abgebrochen = false;             // ended early (user, question, error)
    bool datei_fehlt = false;             // the file does not exist
    bool bis_zum_ende = false;            // read to the end of the file
    QString fehler;                       // the error that ended the run, if any
    // Up to this many refused line numbers are kept.
    static constexpr size_t ZEILENNUMMERN = 20;
    // The summary in the user's words, one fact a line.
    QString text() const;
};

// Where the run finds and writes articles and discount groups (the article database;
// tests may put a stand-in there).
class Katalogspeicher {
public:
    virtual ~Katalogspeicher() = default;
    // The widths of the text columns of Artikel and RABATTE (0: the table lacks it).
    virtual int spaltenbreite(Katalogspalte s) const = 0;
    // Every value of a lookup column of Artikel (for the run's memory of keys).
    virtual void werte_lesen(Katalogspalte s, const std::function<void(const QString&)>& je_wert) const = 0;
    // The first row in key order whose column equals wert (case and trailing blanks
    // ignored); its row key, or -1.
    virtual int64_t suchen(Katalogspalte s, const QString& wert) const = 0;
    // A block: new rows, changes of existing rows, deleted rows and discount groups,
    // all or nothing. Gives the numbers of discount rows added and changed.
    struct Block {
        std::vector<const Artikelaenderung*> neu;
        std::vector<std::pair<int64_t, const Artikelaenderung*>> aendern;
        std::vector<int64_t> loeschen;
        std::vector<const Rabattaenderung*> rabatte;
    };
    struct Rabattergebnis {
        int64_t hinzugefuegt = 0;
        int64_t geaendert = 0;
        // Articles of the block's changes left as they are: gone meanwhile, or changed by
        // another program since they were looked up (their article numbers).
        int64_t artikel_verschwunden = 0;
        std::vector<QString> artikel_fremd_geaendert;
    };
    virtual Rabattergebnis block_schreiben(const Block& block) = 0;
    // After the last block: what the blocks wrote is on the disk when this returns.
    virtual void abschliessen() {}
};

// What the run tells the user and asks; the wizard installs its own.
class Katalogrueckmeldung {
public:
    virtual ~Katalogrueckmeldung() = default;
    // The twelve status lines (0 to 11) of the record shown.
    virtual void status(const std::array<QString, 12>& zeilen) {}
    // A question with Yes and No (true: Yes); stil as meldung_zeigen takes it.
    virtual bool frage(const QString& text, int stil, const QString& titel) { return true; }
    // After each block: the counts so far and the bytes read of the file.
    virtual void fortschritt(const Katalogbericht& bericht, int64_t gelesen, int64_t gesamt) {}
    // Asked after each block: true ends the run there (the blocks written stay).
    virtual bool abbrechen() { return false; }
};

class Katalogsatzlauf;

// A catalogue format: its handler of one line, called for every line that is not empty.
class Katalogformat {
public:
    virtual ~Katalogformat() = default;
    // The title of the run's questions ("DATANORM", "ELDANORM").
    virtual QString titel() const = 0;
    // Handles one line. False ends the run (the record's question was answered No).
    virtual bool satz(Katalogsatzlauf& lauf, const QString& zeile) = 0;
    // Whether a line of this kind is read whole; false: the handler sees its kind alone.
    virtual bool ganz_lesen(char art) const { return true; }
};

// The running import as the handlers see it.
class Katalogsatzlauf {
public:
    const Katalogeinstellungen& einstellungen() const { return e_; }
    // The line number (1-based) of the line being handled.
    int64_t zeilennummer() const { return zeilennummer_; }
    // The counter of the counted records; zaehlen adds one.
    int64_t zaehler() const { return bericht_.saetze; }
    void zaehlen() { ++bericht_.saetze; }
    // The record is refused (nothing of it is stored); its line number is kept.
    void abweisen();
    // The record is read and nothing of it stored.
    void nicht_uebernehmen() { ++bericht_.nicht_uebernommen; }
    void zuschlag_ohne_faktor() { ++bericht_.zuschlag_ohne_faktor; }

    // The article whose column s equals wert (trimmed): one of this block, or an
    // existing row, or a new one; a new one gets the key list id + wert when mit_schluessel.
    Artikelaenderung& artikel(Katalogspalte s, const QString& wert, bool mit_schluessel);
    // Deletes the article of that key; false when there is none.
    bool artikel_loeschen(const QString& schluessel);
    // The discount group of (firma, group) for this block, found or opened.
    Rabattaenderung& rabatt(const QString& firma, const QString& gruppe);

    // Sets a text column cut to the column's width (cuts are counted); an integer column
    // from a number (out of range: not written, counted).
    void text_setzen(Artikelaenderung& a, Katalogspalte s, QStringView text);
    void zahl_setzen(Artikelaenderung& a, Katalogspalte s, double zahl);

    // Whether the handler should fill the status lines for this record (the first of a
    // block and the questions' records; the others are not shown).
    bool status_zeigen() const { return status_zeigen_; }
    void status(int zeile, const QString& text);
    // Shows the status lines and asks (Yes/No).
    bool frage(const QString& text, int stil, const QString& titel);
    // Numbers kept by a format from one run to the next (the ELDANORM version mark).
    QString& merkmal() { return *merkmal_; }

    double standardfaktor() const { return standardfaktor_; }
    // Its number text filled with blanks to 15 characters, as f_material takes it.
    const QString& faktortext() const { return faktortext_; }
    QDate heute() const { return heute_; }

private:
    friend class Katalogimport;
    Katalogsatzlauf(const Katalogeinstellungen& e, Katalogspeicher& s, Katalogrueckmeldung& r, QString& merkmal);
    struct Eintrag;
    struct Block;
    Eintrag* im_block_suchen(Katalogspalte s, const QString& norm);
    void merken(Eintrag& e, Katalogspalte s, const QString& wert);
    bool vielleicht_vorhanden(Katalogspalte s, const QString& norm);
    void block_schreiben();

    const Katalogeinstellungen& e_;
    Katalogspeicher& speicher_;
    Katalogrueckmeldung& rueck_;
    QString* merkmal_;
    Katalogbericht bericht_;
    int64_t zeilennummer_ = 0;
    bool status_zeigen_ = true;
    std::array<QString, 12> status_;
    double standardfaktor_ = 1;
    QString faktortext_;
    QDate heute_;
    std::array<int, KATALOGSPALTEN> breiten_{};
    std::unique_ptr<Block> block_;
    // The run's memory of the keys that exist: a bit field per lookup column, filled from
    // the table at its first use; a hit is confirmed by a search.
    struct Schluesselfilter;
    std::array<std::unique_ptr<Schluesselfilter>, 4> filter_;
    int64_t blocksaetze_ = 0;

public:
    ~Katalogsatzlauf();
};

// A key as the database compares it (case and trailing blanks ignored), for the run's memory.
QString katalogschluessel_norm(const QString& text);
// The number text of an amount without its leading blank ("12.5", ".85", "0"), as
// zahl_text_ohne_blank gives it, made fast for amounts of whole hundredths.
QString katalog_preistext(double wert);

// The run: reads the file at pfad once and hands each line to the format.
class Katalogimport {
public:
    Katalogimport(Katalogformat& format, Katalogspeicher& speicher, Katalogrueckmeldung& rueck)
        : format_(format), speicher_(speicher), rueck_(rueck) {}
    Katalogbericht ausfuehren(const QString& pfad, const Katalogeinstellungen& e, QString& merkmal);

private:
    Katalogformat& format_;
    Katalogspeicher& speicher_;
    Katalogrueckmeldung& rueck_;
};

// The folder and file name joined: a separator only when the folder does not end with one
// ("\" or "/"); a stored "\" reads as a separator.
QString katalogdatei_pfad(const QString& ordner, const QString& datei);

// The line reader of the run: the file in pieces of fixed size, split at line ends (LF,
// CR LF or CR), decoded from code page 1252 (with the DOS umlauts turned into the letters
// when asked). Reading stops at the end-of-file character 0x1A.
class Katalogzeilen {
public:
    Katalogzeilen(const QString& pfad, bool umlaute_wandeln);
    ~Katalogzeilen();
    // False when the file cannot be opened (fehler() says why).
    bool offen() const;
    QString fehler() const;
    // The next line; false at the end of the file.
    bool naechste(QString& zeile);
    int64_t gelesen() const;  // bytes consumed
    int64_t groesse() const;
    bool ohne_zeilenende() const;  // the last line had no line end
    bool dateiendezeichen() const;
    // Lines whose first byte art says false are handed over as that one character.
    void ganz_lesen(std::function<bool(char)> art);

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
