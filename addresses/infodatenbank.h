#pragma once
// The info database INFO.MDB: the register of the documents the companion programs store
// (table Info_DB), its one shared recordset and the registration of a document.
#include "platform/datenbank.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

Tabellendefinition info_tabelle();

inline Datenbank Infodatenbank;
inline QString Infodatenbank_Datei;
inline QString Info_Zeilenumbruch = QStringLiteral("\r\n");
// The shared recordset "Info_DB ordered by Adressat", opened by each load of the info
// window and used by the registration, the info window and the document view.
inline std::optional<Recordset> Inforecordset;

// Opens (or creates) INFO.MDB and acts on modus (1 show the window, 2 load it hidden; the
// window is the port Adressenfenster.infofenster_zeigen, addresses/adressenports.h).
// False after its message when the database could not be opened or created.
bool infodatenbank_oeffnen(bool modal, int16_t modus);
bool infodatenbank_anlegen();
// Opens the shared recordset anew (what the window's load does).
void inforecordset_oeffnen();

// One row of the info window: its texts by column (empty ones left as the row has them),
// the sums, the document's date (none: left as it is), the day of the change and the
// long text (an empty one stored as one blank).
struct Infozeile {
    std::vector<std::pair<QString, QString>> texte;
    double summe_netto = 0, summe_brutto = 0;
    std::optional<double> datum1;
    double datum2 = 0;
    QString langtext;
};
// Stores the row as a new one or over the recordset's current one (over the row as the window
// showed it, gezeigt, while it is stored so: see Recordset::bearbeiten).
Zeilenergebnis infozeile_speichern(Recordset& r, bool neu, const Infozeile& z, const Zeilenbild* gezeigt = nullptr);

// Registers one document (see the callers in the calculation and letter programs).
// nachfrage: -1 asks when the key is registered (the answer 6 or 7 is written back),
// 6 and 7 act as that answer, any other value updates the last row of the key. A
// failure is reported to the user; false then.
bool dokument_registrieren(const QString& datei, const QString& schluessel, const QString& ort, double datum,
                           const QString& text1, const QString& text2, const QString& text3, const QString& langtext,
                           int16_t dokumentart, double summe_netto, double summe_brutto, const QString& adresse,
                           int16_t& nachfrage, const QString& projekt);
