#pragma once
// The text side files of a client: pre-booking templates (.VOR), standing bookings
// (.DBU), open items of debtors (.OPD) and creditors (.OPK), the depreciation list (.AFA)
// and the budget of one month (.BUD); their records, the tables in memory, the readers
// and writers, and the routines that clear entries.
//
// A reader first empties its table, so nothing of a client read before stays; a count
// beyond the table, a missing line or a number that is none or does not fit its field
// (inf, NaN, 1e400, a date beyond the year 9999) is refused with a message and nothing is
// read. A writer replaces the file whole through a temporary file and reports a failed
// write; a file refused on reading is kept aside (<file>.beschaedigt) before it is replaced.
// The lists that windows and bookings change entry by entry (open items, assets) are
// changed only through foundation/nebendateiliste.h: the file as it stands, one entry at a time.
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// One pre-booking template.
struct VorbuchungSatz {
    QString Name;   // 40
    QString Datum;  // 5, "dd.mm" or empty
    QString Soll;   // 5
    QString Haben;  // 5
    double Betrag = 0;
    QString Text1, Text2, Text3;  // 40 each
    int16_t Buchungsart = 0;
    int16_t Frei1 = 0;
    int16_t Frei2 = 0;
    int16_t Steuerzeile = 0;
    bool operator==(const VorbuchungSatz&) const = default;
};

// One standing booking.
struct DauerbuchungSatz {
    QString Name;      // 40
    double Datum = 0;  // day number
    QString Beleg;     // 9
    QString Soll;      // 5
    QString Haben;     // 5
    double Betrag = 0;
    QString Text1, Text2, Text3;  // 40 each
    double Faelligkeit = 0;       // day number of the next due date
    int16_t Intervallart = 0;     // 0 daily ... 6 yearly
    bool operator==(const DauerbuchungSatz&) const = default;
};

// One open item of a debtor or a creditor.
struct OffenerPostenSatz {
    QString Anrede, Adressschluessel, PLZ, Name1, Name2, Titel, Strasse, Ort, Telefon, Telefax, Kundennummer, Bemerkung;
    QString Beleg;               // 20
    double Forderungsdatum = 0;  // day number
    double Termin = 0;           // day number
    double Forderung = 0;
    double Gezahlt = 0;
    QString Bemerkungen;  // 80
    int16_t Mahnstufe = 0;
    int16_t Frei1 = 0;
    int16_t Frei2 = 0;
    QString KontoSoll, KontoHaben, AusgleichSoll, AusgleichHaben;
    bool operator==(const OffenerPostenSatz&) const = default;
};

// One asset of the depreciation list.
struct AfaSatz {
    QString Objekt;              // 40
    QString Anlagenkonto;        // 5
    QString Abschreibungskonto;  // 5
    double Anschaffungstag = 0;  // day number
    double Anschaffungswert = 0;
    int16_t Laufzeit = 0;
    double SatzProzent = 0;
    double SatzDM = 0;
    int16_t Methode = 0;          // 0 linear, 1 degressiv
    int16_t Halbjahresregel = 0;  // -1 / 0
    int16_t Frei = 0;
    bool operator==(const AfaSatz&) const = default;
};

// One row of a month's budget.
struct BudgetSatz {
    QString Konto;        // 5
    QString Kurzzeichen;  // 5
    double BetragSoll = 0;
    double BetragIst = 0;
    QString Text1, Text2, Text3;  // 40 each
    int16_t Zeile = 0;
    bool operator==(const BudgetSatz&) const = default;
};

// Capacities: the last index (or, for standing bookings, the count) is at most this.
constexpr int VORBUCHUNGEN_MAX = 100;
constexpr int DAUERBUCHUNGEN_MAX = 100;
constexpr int OFFENE_POSTEN_MAX = 100;
constexpr int AFA_MAX = 150;
constexpr int BUDGET_MAX = 3310;

// The tables and their last index (standing bookings: entries 1 to the count).
inline std::array<VorbuchungSatz, VORBUCHUNGEN_MAX + 1> Vorbuchungsliste;
inline int16_t Vorbuchungen_Letzter = 0;
inline std::array<DauerbuchungSatz, DAUERBUCHUNGEN_MAX + 1> Dauerbuchungsliste;
inline int16_t Dauerbuchungen_Anzahl = 0;
inline std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1> Debitorenliste;
inline int16_t Debitoren_Letzter = 0;
inline std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1> Kreditorenliste;
inline int16_t Kreditoren_Letzter = 0;
inline std::array<AfaSatz, AFA_MAX + 1> Afaliste;
inline int16_t Afa_Letzter = 0;
inline QList<BudgetSatz> Budgetliste;  // entries 0 to Budget_Letzter
inline int16_t Budget_Letzter = 0;

// What the budget file keeps of the budget window's structure list: the last row index of
// the balance-sheet structure selected at the time, which of the two structures that is
// (an account's row is Art1 of the first, Art3 of the second), and the selection of each
// row of the list. The budget window and the structure screens keep it up to date.
struct BudgetauswahlSatz {
    int16_t LetzteZeile = -1;
    int16_t Gliederung = 0;  // 0 the first, 1 the second structure
    QList<bool> Zeilen;      // one per row of the list
};
inline BudgetauswahlSatz Budgetauswahl;

// A list of a side file as its reader fills it: the records and the last index (or count).
template <typename Satz, size_t N>
struct Nebenliste {
    std::array<Satz, N> saetze{};
    int16_t letzter = 0;
};
using OffenePostenliste = Nebenliste<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>;
using Afaeintraege = Nebenliste<AfaSatz, AFA_MAX + 1>;
using Vorbuchungseintraege = Nebenliste<VorbuchungSatz, VORBUCHUNGEN_MAX + 1>;
using Dauerbuchungseintraege = Nebenliste<DauerbuchungSatz, DAUERBUCHUNGEN_MAX + 1>;

// The open items of the debtors (debitor) or the creditors, the assets, the pre-booking
// templates and the standing bookings, changed entry by entry in their files as they stand
// (foundation/nebendateiliste.h): a new entry goes to the place of its name (name 1, the object), a changed one too.
// With sofort the change goes into the file at once, else it is checked against the file and held back until
// ..._speichern. Afterwards the list in memory (Debitorenliste, Kreditorenliste, Afaliste) is the file as it stands
// with the changes held back over it. geschrieben: false when the file could not be read or written (said in the
// writer's box).
using Postenaenderung = Eintragsaenderung<OffenerPostenSatz>;
using Postenergebnis = Eintragsergebnis<OffenerPostenSatz>;
Postenergebnis offene_posten_aendern(bool debitor, const Postenaenderung& a, bool sofort, bool* geschrieben = nullptr);
// Stores the held-back changes into the file as it stands; those refused meanwhile come back.
QList<Postenergebnis> offene_posten_speichern(bool debitor, bool& ok);
bool offene_posten_offen(bool debitor);
// Drops the held-back changes: the list is the file as it stands.
void offene_posten_verwerfen(bool debitor);
// How the open items lie in their files (the kind of list of nebendateiliste.h).
const Nebendateiart<OffenePostenliste, OffenerPostenSatz>& offene_posten_art(bool debitor);

using Afaaenderung = Eintragsaenderung<AfaSatz>;
using Afaergebnis = Eintragsergebnis<AfaSatz>;
Afaergebnis afa_aendern(const Afaaenderung& a, bool sofort, bool* geschrieben = nullptr);
QList<Afaergebnis> afa_speichern(bool& ok);
bool afa_offen();
void afa_verwerfen();
const Nebendateiart<Afaeintraege, AfaSatz>& afa_art();

Eintragsergebnis<VorbuchungSatz> vorbuchungen_aendern(const Eintragsaenderung<VorbuchungSatz>& a, bool sofort,
                                                      bool* geschrieben = nullptr);
QList<Eintragsergebnis<VorbuchungSatz>> vorbuchungen_speichern(bool& ok);
bool vorbuchungen_offen();
void vorbuchungen_verwerfen();
const Nebendateiart<Vorbuchungseintraege, VorbuchungSatz>& vorbuchungen_art();

Eintragsergebnis<DauerbuchungSatz> dauerbuchungen_aendern(const Eintragsaenderung<DauerbuchungSatz>& a, bool sofort,
                                                          bool* geschrieben = nullptr);
QList<Eintragsergebnis<DauerbuchungSatz>> dauerbuchungen_speichern(bool& ok);
bool dauerbuchungen_offen();
void dauerbuchungen_verwerfen();
const Nebendateiart<Dauerbuchungseintraege, DauerbuchungSatz>& dauerbuchungen_art();

// The empty choice of the pre-booking list, entry 0.
inline const QString KEINE_VORBUCHUNG = QStringLiteral("- keine -");
void vorbuchungsliste_vorbelegen();

// Readers: folder (with or without its "/"), base name, message flag of datei_pruefen.
void vorbuchungen_laden(const QString& ordner, const QString& name, int16_t meldung);
void dauerbuchungen_laden(const QString& ordner, const QString& name, int16_t meldung);
void debitoren_laden(const QString& ordner, const QString& name, int16_t meldung);
void kreditoren_laden(const QString& ordner, const QString& name, int16_t meldung);
void afa_laden(const QString& ordner, const QString& name, int16_t meldung);
// flag -1: interactive (busy state, the message on an older file).
void budget_laden(const QString& ordner, const QString& name, int16_t flag);

// The budget's writer: the path without extension. True when the file was written.
bool budget_speichern(const QString& pfad);

// An entry of no account: blank fields, amounts 0.
BudgetSatz budget_leereintrag();

// A month's budget file as it lies on disk: the entries 0 to the last (entry 0 belongs to no
// account) and the selection of the structure rows kept after them: the structure's last row
// index and one flag per row (none in a file without that block).
struct Budgetdatei {
    QList<BudgetSatz> eintraege;
    bool mit_auswahl = false;
    int16_t auswahl_letzte = -1;
    QList<bool> auswahl;
    bool alte_fassung = false;  // "BUDGET": each entry's structure line taken from the chart
};
// How a month's plan lies in its file (the kind of list of nebendateiliste.h): an entry is known
// by its account; a changed entry keeps its place.
const Nebendateiart<Budgetdatei, BudgetSatz>& budget_art();
// The plan in memory (Budgetliste, Budget_Letzter and the structure selection) as its file holds it.
Budgetdatei budgetdatei_aus_speicher();
// The plan's changes onto the month's file as it stands (pfad without extension), in order and
// in one write, each entry found as gelesen (the plan as this file gave it) holds it; another
// workstation's entries and changes of other accounts stay. With auswahl_uebernehmen the
// structure selection of memory replaces the file's, else the file's stays. Afterwards
// Budgetliste, Budget_Letzter and the selection are the file as it stands; the refused changes
// come back. geschrieben: false when the file could not be read or written (said).
QList<Eintragsergebnis<BudgetSatz>> budget_aendern(const QString& pfad, const Budgetdatei& gelesen,
                                                   const QList<Eintragsaenderung<BudgetSatz>>& aenderungen,
                                                   bool auswahl_uebernehmen, bool& geschrieben);

// The path without extension of a list kind in its folder of the data-path settings.
QString vorbuchungen_pfad();
QString dauerbuchungen_pfad();
QString debitoren_pfad();
QString kreditoren_pfad();
QString afa_pfad();

void dauerbuchung_leeren(int index);
// Clears a cell of the Kontentabelle (the account fields; the rest keeps its values).
void kontosatz_leeren(int slot, int klasse);

// The file tags this program writes.
inline const QString KENNUNG_VOR = QStringLiteral("12");
inline const QString KENNUNG_DBU = QStringLiteral("DAUERBUCHEN");
inline const QString KENNUNG_DBU2 = QStringLiteral("11");
inline const QString KENNUNG_OPD = QStringLiteral("DEPITOREN7");
inline const QString KENNUNG_OPK = QStringLiteral("KREDITOREN7");
inline const QString KENNUNG_AFA = QStringLiteral("11");
inline const QString KENNUNG_BUD = QStringLiteral("BUDGET2");
