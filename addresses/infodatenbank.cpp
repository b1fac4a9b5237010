/*
 * Keeps the register of stored documents in INFO.MDB: it opens or creates the database, holds one
 * shared recordset on it and writes its rows. The database has to be open before the recordset,
 * and a change of file drops the recordset first. Rows arrive on two ways: the info window stores
 * through infozeile_speichern, while dokument_registrieren opens the database itself, looks the
 * key up and writes directly. Opening, creating and registering turn database errors into a
 * message and false; inforecordset_oeffnen and infozeile_speichern have no handler of their own.
 */
#include "addresses/infodatenbank.h"

#include "addresses/adressablage.h"
#include "addresses/adressenports.h"
#include "foundation/mandantenkontext.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>

Tabellendefinition info_tabelle() {
    const Feldtyp D = Feldtyp::Double;
    // The text widths are repeated as cut lengths in dokument_registrieren, so a change of width
    // has to be made in both places. The dates are day numbers, hence Double columns.
    return {
        QStringLiteral("Info_DB"),
        {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("Adressat"), 40),
         textfeld(QStringLiteral("Ort"), 40), textfeld(QStringLiteral("Art"), 15),
         textfeld(QStringLiteral("Datei"), 255), feld(QStringLiteral("Summe_netto"), D),
         feld(QStringLiteral("Summe_brutto"), D), feld(QStringLiteral("Datum1"), D), feld(QStringLiteral("Datum2"), D),
         textfeld(QStringLiteral("Text1"), 80), textfeld(QStringLiteral("Text2"), 80),
         textfeld(QStringLiteral("Text3"), 80), feld(QStringLiteral("langtext"), Feldtyp::Memo),
         textfeld(QStringLiteral("reserve1"), 40), textfeld(QStringLiteral("reserve2"), 40),
         textfeld(QStringLiteral("reserve3"), 40), textfeld(QStringLiteral("reserve4"), 40)},
        {{QStringLiteral("Adressat"), {QStringLiteral("Adressat")}, false},
         {QStringLiteral("datei"), {QStringLiteral("Datei")}, false}}};
}

namespace {

const QString INFO = QStringLiteral("Info_DB");

void oeffnungsfehler(const Datenbankfehler& f) {
    meldung_zeigen(fehlernr_text(QStringLiteral("Datenbank konnte nicht geöffnet werden!"), f.nummer, f.text, true),
                   MB_KRITISCH, QStringLiteral("Problem"));
}

}  // namespace

bool infodatenbank_anlegen() {
    try {
        // Infodatenbank_Datei has to be set by now. If the creation throws, the assignment does
        // not happen and the database held before stays in place.
        Infodatenbank = Datenbank::anlegen(Datenbankdefinition{Infodatenbank_Datei, {info_tabelle()}, false, {}});
        return true;
    } catch (const Datenbankfehler& f) {
        oeffnungsfehler(f);
        return false;
    }
}

void inforecordset_oeffnen() {
    // The assignment replaces the recordset held before, and with it the current row; whoever
    // shares it has to position it again.
    Inforecordset = Infodatenbank.recordset(Abfrage{INFO, {}, {{QStringLiteral("Adressat")}}});
}

bool infodatenbank_oeffnen(bool modal, int16_t modus) {
    Info_Zeilenumbruch = QStringLiteral("\r\n");
    try {
        // The path is worked out at every call, so a changed address folder is noticed here and
        // not only at the next program start.
        Infodatenbank_Datei =
            programmordner_datenbank(QDir(adressordner_ermitteln()).filePath(QStringLiteral("INFO.MDB")));
        // The database open on this file is kept; another file (a changed folder) is opened.
        const bool schon_offen = Infodatenbank.offen() && Infodatenbank.pfad() == Infodatenbank_Datei;
        if (!schon_offen) {
            // The recordset belongs to the file being left. Kept, it would pass the later tests
            // for an existing recordset and show rows of the old database.
            Inforecordset.reset();
            Datenbankdefinition def{Infodatenbank_Datei, {info_tabelle()}, false, neuanlage_melden()};
            Infodatenbank = Datenbank::oeffnen_oder_anlegen(def);
            uebernahmebericht_zeigen(Infodatenbank);
        }
        // With the port installed the window's constructor opens the recordset; without it only
        // mode 2 does so here. Any other mode leaves it at the opened database.
        if (Adressenfenster.infofenster_zeigen) {
            if (modus == 1 || modus == 2) Adressenfenster.infofenster_zeigen(modal, modus);
        } else if (modus == 2 && !Inforecordset) {
            inforecordset_oeffnen();
        }
        return true;
    } catch (const Datenbankfehler& f) {
        oeffnungsfehler(f);
        return false;
    }
}

Zeilenergebnis infozeile_speichern(Recordset& r, bool neu, const Infozeile& z, const Zeilenbild* gezeigt) {
    // The callback only fills columns; the start and the storing of the row are left to
    // zeile_speichern.
    return zeile_speichern(
        r, neu,
        [&z](Recordset& rs) {
            for (const auto& [spalte, text] : z.texte)
                if (!text.isEmpty()) rs.setzen(spalte, text);
            rs.setzen(QStringLiteral("Summe_netto"), z.summe_netto);
            rs.setzen(QStringLiteral("Summe_brutto"), z.summe_brutto);
            if (z.datum1) rs.setzen(QStringLiteral("Datum1"), *z.datum1);
            rs.setzen(QStringLiteral("Datum2"), z.datum2);
            rs.setzen(QStringLiteral("langtext"), z.langtext.isEmpty() ? QStringLiteral(" ") : z.langtext);
        },
        gezeigt);
}

bool dokument_registrieren(const QString& datei, const QString& schluessel, const QString& ort, double datum,
                           const QString& text1, const QString& text2, const QString& text3, const QString& langtext,
                           int16_t dokumentart, double summe_netto, double summe_brutto, const QString& adresse,
                           int16_t& nachfrage, const QString& projekt) {
    // Registration switched off counts as success, so the caller goes on without a message.
    if (Kalk_Info != -1) return true;
    if (!infodatenbank_oeffnen(false, 2)) return false;
    try {
        // A window that already existed does not run its constructor again, so after a change of
        // file the recordset can still be missing here.
        if (!Inforecordset) inforecordset_oeffnen();
        Recordset& r = *Inforecordset;
        // Cut like the column, so that a key of 50 characters finds the row stored under its first
        // 40. Keys that differ only after the 40th count as the same.
        const QString adressat = schluessel.left(40);
        // The rows of the key in the order they were added; the last one is updated.
        Recordset gleiche =
            Infodatenbank.recordset(Abfrage{INFO, {{QStringLiteral("Adressat"), Vergleich::Gleich, adressat}}, {}});
        int64_t anzahl = 0, letzte_nr = -1;
        for (; !gleiche.eof(); gleiche.naechster()) {
            ++anzahl;
            letzte_nr = gleiche.schluessel();
        }
        bool neu = anzahl == 0;
        if (anzahl > 0) {
            // The answer goes back through the reference, so a caller that passes the same
            // variable again is not asked a second time. "Nein" does not cancel: it adds a further
            // row under the same key.
            if (nachfrage == -1)
                nachfrage = static_cast<int16_t>(meldung_zeigen(QStringLiteral("Datei updaten ?"), MB_JANEIN | MB_FRAGE,
                                                                QStringLiteral("Datei in InfoDatenbank")));
            neu = nachfrage == ANTWORT_NEIN;
        }
        if (neu) {
            statuszeile_setzen(QStringLiteral("Neuer Datensatz ..."), QStringLiteral("Neu"));
            r.neu();
        } else {
            statuszeile_setzen(QStringLiteral("Update Datensatz ..."), QStringLiteral("Update"));
            // A row another program added since the recordset was read is found after a new read.
            if (!r.gehe_zu(letzte_nr)) {
                r.neu_abfragen();
                if (!r.gehe_zu(letzte_nr))
                    throw Datenbankfehler(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
            }
            // No window has shown this row, so the image it is edited against is the one just
            // read.
            r.bearbeiten(r.zeilenbild());
        }
        // An empty value is skipped, so an update keeps what the column held; a longer one is cut,
        // for example 60 characters of Ort to 40.
        auto text_setzen = [&r](const char* feld, const QString& wert, int breite) {
            if (!wert.isEmpty()) r.setzen(QString::fromUtf8(feld), wert.left(breite));
        };
        text_setzen("Adressat", schluessel, 40);
        text_setzen("Ort", ort, 40);
        // The range test guards the array access; a kind outside it leaves Art untouched.
        if (dokumentart >= 0 && dokumentart <= DOKUMENTARTEN_LETZTE)
            text_setzen("Art", Dokumentarten[static_cast<size_t>(dokumentart)].Name, 15);
        text_setzen("Datei", datei, 255);
        r.setzen(QStringLiteral("Summe_netto"), summe_netto);
        r.setzen(QStringLiteral("Summe_brutto"), summe_brutto);
        r.setzen(QStringLiteral("Datum1"), datum);
        r.setzen(QStringLiteral("Datum2"), static_cast<double>(tagnummer(QDate::currentDate())));
        text_setzen("Text1", text1, 80);
        text_setzen("Text2", text2, 80);
        text_setzen("Text3", text3, 80);
        text_setzen("langtext", langtext, 2500);
        text_setzen("reserve1", adresse, 40);
        text_setzen("reserve2", projekt, 40);
        r.speichern();
        if (anzahl == 0) r.letzter();
        return true;
    } catch (const Datenbankfehler& f) {
        // The recordset is shared with the info window, so a row left half edited would be met by
        // its next user.
        if (Inforecordset && Inforecordset->im_bearbeiten()) Inforecordset->abbrechen();
        meldung_zeigen(
            fehlernr_text(QStringLiteral("Das Dokument konnte nicht in der Info-Datenbank registriert werden!"),
                          f.nummer, f.text),
            MB_KRITISCH, QStringLiteral("Datei in InfoDatenbank"));
        return false;
    }
}
