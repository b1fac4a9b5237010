#pragma once
// Account types and the two balance-sheet structures of a year: the line record, the
// structure set in force (Gliederungen) and its export twin (Exportgliederung), the
// designation codes, the default content and the type of an account.
#include "books/buecherdateien.h"

#include <QString>

#include <array>
#include <cstdint>

// Widths of the text fields of a line.
constexpr int KONTENART_TEXT_BREITE = 40;
constexpr int KONTENART_KENNUNG_BREITE = 5;
constexpr int KONTENART_INFO_BREITE = 160;
// The highest line index of a structure: 251 lines at most.
constexpr int GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE = 250;
constexpr int GLIEDERUNG_ZEILEN = GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE + 1;
// The two structures: 0 simple ("einfach"), 1 complex ("komplex").
constexpr int GLIEDERUNG_EINFACH = 0;
constexpr int GLIEDERUNG_KOMPLEX = 1;

// One line of a structure. Texts are kept at their full width, padded with blanks.
struct KontenartSatz {
    QString TEXT = QString(KONTENART_TEXT_BREITE, QLatin1Char(' '));
    int16_t ART = 0;  // closing: 0 SBK, 1 GuV, 2 Unterkonto, 3 System
    QString ART2 = QString(KONTENART_KENNUNG_BREITE, QLatin1Char(' '));  // Kontenkennung
    int16_t ART3 = 0;       // section: 0 AKTIV, 1 PASSIV, 2 GuV, 3 ohne Gliederung
    int16_t KOMMENTAR = 0;  // level: 4 Bilanzgruppe, 3 Obergruppe, 2 Hauptgruppe, 1 Untergruppe
    QString INFO = QString(KONTENART_INFO_BREITE, QLatin1Char(' '));
    int16_t BERECHNUNG = 0;  // 0 normale Auflistung, 1 +, 2 -, 3 =
    int16_t INDEX1 = 0;
    int16_t pos_kontenplan = 0;  // marker of the structure editor's re-pointing
    int16_t INDEX3 = 0;          // -1: the line's subtotal is shown

    bool operator==(const KontenartSatz&) const = default;
};

// A text cut or padded to the field's width.
QString kontenart_text(const QString& text);
QString kontenart_kennung(const QString& text);
QString kontenart_info(const QString& text);

// One structure: lines 0 to letzte_zeile.
struct Gliederung {
    std::array<KontenartSatz, GLIEDERUNG_ZEILEN> zeilen;
    int16_t letzte_zeile = 0;
    int16_t reservezahl = 0;

    // Line i; an index outside the table gives nullptr.
    KontenartSatz* zeile(int i);
    const KontenartSatz* zeile(int i) const;
    int anzahl() const { return letzte_zeile + 1; }
};

// The structure set of the open year.
struct GliederungenSatz {
    std::array<Gliederung, 2> gliederung;
    int16_t aktive_gliederung = GLIEDERUNG_KOMPLEX;
};
inline GliederungenSatz Gliederungen;

// Its export twin: the structure shown by the export structure editor instead of the
// one in force. Its reservezahl values are those of Gliederungen.
struct ExportgliederungSatz {
    std::array<Gliederung, 2> gliederung;
    int16_t angezeigte_gliederung = 0;
};
inline ExportgliederungSatz Exportgliederung;

// The designation codes.
struct KontenkennungSatz {
    QString name;     // 15 characters as listed
    QString kennung;  // 5 characters
};
constexpr int KONTENKENNUNGEN_ANZAHL = 7;
inline std::array<KontenkennungSatz, KONTENKENNUNGEN_ANZAHL> Kontenkennungen;

inline const QString KENNUNG_NORMAL = QStringLiteral("00001");
inline const QString KENNUNG_DEBITOR_KURZ = QStringLiteral("00010");
inline const QString KENNUNG_DEBITOR_LANG = QStringLiteral("00011");
inline const QString KENNUNG_KREDITOR_KURZ = QStringLiteral("00100");
inline const QString KENNUNG_KREDITOR_LANG = QStringLiteral("00101");
inline const QString KENNUNG_KASSE = QStringLiteral("01000");
inline const QString KENNUNG_BANK = QStringLiteral("01001");

// The default content: simple structure lines 0 to 33, complex structure lines 0 to 69
// and its profit-and-loss lines 70 to 88, then the counts, the structure in force (the
// complex one) and the designation codes. Lines beyond the new counts stay as they are.
void standardgliederung_anlegen();
void einfache_gliederung_anlegen();
void komplexe_gliederung_anlegen();
void guv_gliederung_anlegen();
void kontenkennungen_vorbelegen();

// The structure in force and its number (0 or 1: any value but 1 counts as 0).
int aktive_gliederungsnummer();
Gliederung& aktive_gliederung_bearbeiten();
const Gliederung& aktive_gliederung();

// The list text of a line: the indent of its level (4 none, 3 two blanks, 2 four, 1 six,
// 0 eight, any other ten) and the 40-character TEXT.
QString kontenart_zeilentext(const KontenartSatz& zeile);
// The list text of line i of the structure in force (empty outside the table).
QString gliederungszeile_text(int i);
// The list texts of lines 0 to letzte_zeile of a structure, position i = line i.
QStringList gliederung_zeilentexte(const Gliederung& g);

// Row 0..6 of Kontenkennungen whose code equals the text (the last match), -1 for none.
int kontenkennung_zeile(const QString& kennung);
// The name of the row whose code equals the text, empty when no row has it.
QString kontenkennung_name(const QString& kennung);

// The type of an account: line Art3 of structure 1 while structure 1 is in force, else
// line Art1 of structure 0. nullptr when the index lies outside the line table (an index
// beyond letzte_zeile gives whatever that line holds).
const KontenartSatz* kontenart_des_kontos(const KontoSatz& konto);
const KontenartSatz* kontenart_der_zelle(int klasse, int slot);
// The account's type line index in the structure in force, and setting it.
int16_t kontenart_index(const KontoSatz& konto);
void kontenart_index_setzen(KontoSatz& konto, int16_t index);
// The index field of an account for a given structure (Art1 for 0, Art3 for 1).
int16_t& kontenart_index_feld(KontoSatz& konto, int gliederung);
// The designation code of the account's type (trimmed; empty when it has none).
QString kontenkennung_des_kontos(const KontoSatz& konto);

// What the codes mean to the booking window and the analysis.
bool kennung_ist_debitor(const QString& kennung);   // 00010, 00011
bool kennung_ist_kreditor(const QString& kennung);  // 00100, 00101
bool kennung_ist_kasse(const QString& kennung);     // 01000
bool kennung_ist_bank(const QString& kennung);      // 01001
