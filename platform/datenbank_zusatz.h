#pragma once
// Additions to the database layer for the article database, its batch runs and the
// catalogue import: a key prefix as a Jet pattern that takes every character literally,
// many rows in one go (new ones, or new and changed ones by a key), and chosen fields of
// rows read by their keys.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <span>
#include <memory>
#include <optional>
#include <vector>

// A run of many transactions of many rows on one database, as long as the object lives (a
// catalogue import, one transaction a block): the engine keeps more of the database in
// memory from one transaction to the next, and its commits do not wait for the disk; a
// killed program loses nothing committed all the same. beenden() waits once for
// everything committed meanwhile to be on the disk, so what the run reports as done
// survives a power cut; it throws when the disk refuses. Without beenden() the destructor
// sets the engine back alone (nothing is lost by a kill, the last blocks may by a power cut).
//
// Named a table that is empty at the start, the run holds the table's plain indexes back
// and makes them once in beenden() (or the destructor), after its last transaction: the
// database is marked and the indexes dropped in one transaction first, so a kill at any
// moment leaves the committed rows and a mark that the next opening of the database (or
// the next such run) finishes. Not for a table with a unique index, nor while another
// run holds a table of the database so, nor inside a transaction.
class Ladebetrieb {
public:
    explicit Ladebetrieb(const Datenbank& db, const QString& tabelle = QString());
    ~Ladebetrieb();
    Ladebetrieb(const Ladebetrieb&) = delete;
    Ladebetrieb& operator=(const Ladebetrieb&) = delete;
    void beenden();
    // Whether the run holds the indexes of its table back (its rows are then all the table's).
    bool indexe_zurueckgehalten() const { return zurueckgehalten_; }

private:
    void indexe_zurueckhalten(const Datenbank& db, const QString& tabelle);
    std::shared_ptr<Verbindung> v_;
    bool zurueckgehalten_ = false;
};

// The pattern of every text that begins with praefix, each character taken as itself:
// * ? # [ are written as one-character classes, the rest (an apostrophe too) as it is.
// Used with Vergleich::Wie, so letters still compare without regard to case.
QString praefix_muster(const QString& praefix);
// The conditions of "the field begins with praefix" (as praefix_muster), with a range of
// the field around it, so that the engine finds the rows through the field's index.
std::vector<Bedingung> praefix_bedingungen(const QString& feld, const QString& praefix);

// Adds the rows to the table as one whole: each row holds the values of felder in their
// order (a counter field is not named: it is given by the engine). Every value is checked
// as Recordset::setzen checks it (3163, 3349); the first refused row or failed statement
// takes back every row of the call. In a transaction of the caller the rows join it;
// otherwise they go in with a transaction of their own, and a load of many rows into an
// empty table fills its indexes once after the rows (a kill meanwhile leaves the table
// empty with its indexes).
void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const std::vector<QVariantList>& zeilen);

// Rows as their caller keeps them, read value by value where they lie, are a Zeilenquelle
// (datenbank_typen.h).
// Writes text in UTF-8 from ziel on, which has room for three bytes a UTF-16 unit (an unpaired
// surrogate, which no valid text holds, as U+FFFD); gives the end of what it wrote.
char* utf8_schreiben(QStringView text, char* ziel);
// The same as zeilen_anfuegen above for rows of a Zeilenquelle.
void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const Zeilenquelle& zeilen);

// What zeilen_anfuegen_oder_aendern did: rows added, and rows given that changed one
// there (or one given before them in the same call).
struct Ladeergebnis {
    int64_t angefuegt = 0;
    int64_t geaendert = 0;
};
// The same for rows that may be there already (a catalogue read in again): a row whose
// value of schluesselfeld (one of felder; texts compared as the layer compares them) the
// table holds changes every row of that value in the fields named, where they differ; any
// other row is added. A key given twice in one call: its row takes the values of the
// later one. One whole, as zeilen_anfuegen.
Ladeergebnis zeilen_anfuegen_oder_aendern(const Datenbank& db, const QString& tabelle, const QString& schluesselfeld,
                                          const QStringList& felder, const std::vector<QVariantList>& zeilen);

// A whole row in 64 bits, for a batch that must know a row again without keeping it: the
// first 8 bytes of a BLAKE2b hash over every field of the table in the table's order, each value
// in the form the layer reads it (a text as its characters, an empty text apart from Null, a
// whole number as its value, a number as its 8 bytes, binary data as its bytes). The same row
// gives the same digest from every read on either engine; a row changed in any field gives
// another (a chance of 2^-64 that it does not).
// The first rows (at most hoechstens; -1: all) whose field equals wert, as a query's condition
// Vergleich::Gleich finds them (a text without regard to case and trailing blanks), in the order
// of sortierfeld and then the key, each read whole: je_zeile gets each row's key (as
// Datenbank::spalten_lesen gives it) and its digest, not its values. For a batch that looks up
// row after row and must know each row again when it writes it.
void zeilenabdruecke_suchen(const Datenbank& db, const QString& tabelle, const QString& feld, const QVariant& wert,
                            const QString& sortierfeld,
                            const std::function<void(int64_t schluessel, uint64_t abdruck)>& je_zeile,
                            int64_t hoechstens = -1);

// One row to change by its key (the counter or the row's own number, as
// Recordset::schluessel gives it): the fields named get the values given, while the row is as
// its caller read it: the fields of gelesen_felder hold the values of gelesen (as the layer
// reads them: Recordset::wert, zeilen_lesen, Datenbank::spalten_lesen), and the whole row
// has the digest abdruck (as zeilenabdruecke_suchen gave it), where it is given. Either says
// what the caller read; a caller that gives both has both checked.
struct Zeilenaenderung {
    int64_t schluessel = 0;
    QStringList felder;
    QVariantList werte;
    QStringList gelesen_felder;
    QVariantList gelesen;
    std::optional<uint64_t> abdruck;
};
// The changes zeilen_aendern left out, by their keys in the order given: rows no longer there,
// and rows another program changed since they were read.
struct Zeilenaenderungsrest {
    std::vector<int64_t> fehlend;
    std::vector<int64_t> fremd_geaendert;
    bool leer() const { return fehlend.empty() && fremd_geaendert.empty(); }
};
// Changes the rows by their keys, many in one go, each only as it was read: the rows are read
// under the write lock (a part of the keys a query, on a server locked against another
// program's change until the end of the transaction; the whole rows where a change gives a
// digest, else only the fields read) and a row that is gone or no longer holds what its caller
// read is left as it is and given back. A change without the row as read is refused (3021). Each value is checked as
// Recordset::setzen checks it, each row reported as a change of the table (as an Update reports it), and a statement is
// made once for every set of fields. One whole, as zeilen_anfuegen (inside the caller's transaction under a savepoint).
// Several changes of one key in a call are each checked against the row as it was before the
// call; the later values win.
Zeilenaenderungsrest zeilen_aendern(const Datenbank& db, const QString& tabelle,
                                    const std::vector<Zeilenaenderung>& aenderungen);

// Reads only the chosen fields of the rows with the keys given (the counter or the row's
// own number, as Recordset::schluessel and Datenbank::spalten_lesen give it), a few
// hundred rows a query: je_zeile gets each row's key and the values in the order of felder,
// the rows in the order of the keys; a key whose row is no longer there is passed over.
// For a batch that takes the rows of a key list block by block and needs a few fields.
void zeilen_lesen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                  std::span<const int64_t> schluessel,
                  const std::function<void(int64_t schluessel, const QVariantList& werte)>& je_zeile);
