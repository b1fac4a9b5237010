/*
 * Holds the one handle to the client's project database, describes its three tables and writes
 * project totals back. The look-up and the write-backs first call projektdatenbank_sicherstellen,
 * which returns at once while the database is open and otherwise goes through
 * projektdatenbank_oeffnen to projektdatenbank_bereitstellen. That step works out the path, opens
 * or creates the file and then sets handle, file name and flag, which belong together.
 * projektdatenbank_schliessen has to run at a change of client, since
 * projektdatenbank_sicherstellen does not compare paths. Opening errors are shown in a message,
 * write-back errors are returned as text.
 */
#include "projects/projektdatenbank.h"

#include "foundation/mandantenkontext.h"
#include "foundation/einstellungswerte.h"
#include "foundation/feldtext.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektansicht.h"

#include <QDir>

namespace {

const QString PROJEKT = QStringLiteral("PROJEKT");
const QString KOSTEN = QStringLiteral("KOSTEN");
const QString LEISTUNGEN = QStringLiteral("LEISTUNGEN");
// The order is that of the sums given to projektsummen_zurueckschreiben. projekt_tabelle builds
// its columns from the same list, so layout and write-back use the same names.
const char* const PROJEKT_KO_FELDER[5] = {"KO_material", "KO_lager", "KO_fremd", "KO_maschinen", "KO_lohn"};

// The names are read as UTF-8 because one of them, "erlöse", contains an umlaut.
Felddefinition projekt_text(const char* name, int groesse) { return textfeld(QString::fromUtf8(name), groesse); }
Felddefinition projekt_feld(const char* name, Feldtyp typ) { return feld(QString::fromUtf8(name), typ); }

// "nummer" on nummer and "INDEX 1" on kurztext, in every table of the file.
std::vector<Indexdefinition> projekt_indexe() {
    // A table using these indexes must have both a nummer and a kurztext field.
    return {{QStringLiteral("nummer"), {QStringLiteral("nummer")}, false},
            {QStringLiteral("INDEX 1"), {QStringLiteral("kurztext")}, false}};
}

void projektdatenbank_fehler_melden(const QString& kopf, const Datenbankfehler& f) {
    // Ends the waiting state before the message box stops for the user's answer.
    warten_beenden();
    meldung_zeigen(fehlernr_text(kopf, f.nummer, f.text), MB_KRITISCH, QStringLiteral("Problem"));
}

// Sets fields of every PROJEKT row with that number in one transaction.
Rueckschreibergebnis projekt_felder_schreiben(const QString& nummer,
                                              const std::vector<std::pair<QString, double>>& werte) {
    Rueckschreibergebnis e;
    std::vector<std::pair<QString, QString>> texte;
    // All texts are built and measured before the database is touched, so one oversized total
    // refuses the whole set.
    for (const auto& [name, wert] : werte) {
        const QString text = betragstext(cent_runden(wert));
        // 15 is the size of the amount fields in projekt_tabelle, and the blanks from betragstext
        // count too. 9999999999.99 has 13 characters and just fits with its two blanks;
        // 10000000000.25 comes to 16 and is refused.
        if (text.size() > 15) {
            e.fehler = QStringLiteral("Der Betrag") + text + QStringLiteral("ist zu groß für das Feld ") + name +
                       QStringLiteral(" des Projekts ") + trimmen(nummer) + QLatin1Char('.');
            return e;
        }
        texte.emplace_back(name, text);
    }
    if (!projektdatenbank_sicherstellen()) {
        e.fehler = QStringLiteral("Die Projekt-Datenbank ist nicht geöffnet.");
        return e;
    }
    try {
        int gefunden = 0;
        // One transaction spans all rows found, as several may carry the same number. An error
        // leaves the loop for the catch below, which returns its reason.
        Projektdatenbank.transaktion([&] {
            Recordset r = Projektdatenbank.recordset(
                Abfrage{PROJEKT, {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
            for (; !r.eof(); r.naechster()) {
                // The row image is taken right here, so the comparison for foreign changes refers
                // to the row as this loop reads it and not to an earlier display.
                r.bearbeiten(r.zeilenbild());
                for (const auto& [name, text] : texte) r.setzen(name, text);
                r.speichern();
                ++gefunden;
            }
        });
        // An unknown number raises no database error; without this count it would be reported as
        // written.
        if (gefunden == 0) {
            e.fehler = QStringLiteral("Das Projekt ") + trimmen(nummer) + QStringLiteral(" ist nicht vorhanden.");
            return e;
        }
    } catch (const Datenbankfehler& f) {
        e.fehler = QStringLiteral("Die Summen des Projekts ") + trimmen(nummer) +
                   QStringLiteral(" konnten nicht geschrieben werden: ") + f.text;
        return e;
    }
    // Reached after a complete write; the returns above leave geschrieben false and give a reason.
    e.geschrieben = true;
    return e;
}

}  // namespace

Tabellendefinition projekt_tabelle() {
    Tabellendefinition t{PROJEKT,
                         {zaehlerfeld(QStringLiteral("nr")), projekt_text("nummer", 10), projekt_text("kurztext", 40)},
                         projekt_indexe()};
    // Amounts are text columns of 15 characters, not numbers; the totals among them are stored in
    // the form betragstext gives.
    for (const char* n : {"VOR_material", "VOR_lager", "VOR_fremd", "VOR_maschinen", "VOR_lohn"})
        t.felder.push_back(projekt_text(n, 15));
    for (const char* n : PROJEKT_KO_FELDER) t.felder.push_back(projekt_text(n, 15));
    // Filled by leistungssumme_zurueckschreiben, which uses this name literally.
    t.felder.push_back(projekt_text("Leistungen", 15));
    t.felder.push_back(projekt_feld("langtext", Feldtyp::Memo));
    t.felder.push_back(projekt_feld("datum", Feldtyp::Double));
    t.felder.push_back(projekt_feld("abgerechnet", Feldtyp::Integer));
    t.felder.push_back(projekt_feld("fertig", Feldtyp::Double));
    t.felder.push_back(projekt_text("ersatz1", 40));
    t.felder.push_back(projekt_text("ersatz2", 40));
    return t;
}

Tabellendefinition kosten_tabelle() {
    Tabellendefinition t{KOSTEN,
                         {zaehlerfeld(QStringLiteral("nr")), projekt_text("nummer", 10), projekt_text("kurztext", 120)},
                         projekt_indexe()};
    for (const char* n : {"material", "lager", "fremd", "maschinen", "lohn"}) t.felder.push_back(projekt_text(n, 15));
    t.felder.push_back(projekt_feld("anzahl", Feldtyp::Double));
    t.felder.push_back(projekt_feld("datum", Feldtyp::Double));
    t.felder.push_back(projekt_text("lieferant", 40));
    // Must match BUCHUNG_KENNZEICHEN in projektbuchungen.cpp, through which these flags are
    // written as -1 or 0.
    for (const char* n : {"ken_ab", "Ken_bestellt", "Ken_geliefert", "Ken_abgerechnet"})
        t.felder.push_back(projekt_feld(n, Feldtyp::Integer));
    t.felder.push_back(projekt_text("re_nr", 40));
    t.felder.push_back(projekt_text("ersatz1", 40));
    t.felder.push_back(projekt_text("ersatz2", 40));
    return t;
}

Tabellendefinition leistungen_tabelle() {
    // leistungszeile_schreiben cuts its texts to the sizes of nummer, kurztext and re_nr given
    // here.
    return {LEISTUNGEN,
            {zaehlerfeld(QStringLiteral("nr")), projekt_text("nummer", 10), projekt_text("kurztext", 120),
             projekt_text("re_nr", 40), projekt_text("erlöse", 15), projekt_feld("datum", Feldtyp::Double),
             projekt_text("ersatz1", 40), projekt_text("ersatz2", 40)},
            projekt_indexe()};
}

void projektdatenbank_vorbelegen() {
    Projektdatenbank_Ordner = QDir::currentPath();
    Projektdatenbank_Basisname = QStringLiteral("Projekt");
    // The flag alone is enough to make the next projektdatenbank_bereitstellen open the file
    // again; the handle is not touched here.
    Projektdatenbank_offen = false;
}

QString projektdatei_pfad() {
    // Folder and base name fall back independently of each other, and a setting of blanks counts
    // as empty. With a Projekt_Pfad but no name in either place, the file is Projekt.MDB in that
    // folder.
    QString ordner = trimmen(Projekt_Pfad);
    if (ordner.isEmpty()) ordner = trimmen(Projektdatenbank_Ordner);
    if (ordner.isEmpty()) ordner = QDir::currentPath();
    QString basis = trimmen(Dateinamen.Projekt);
    if (basis.isEmpty()) basis = trimmen(Projektdatenbank_Basisname);
    if (basis.isEmpty()) basis = QStringLiteral("Projekt");
    return programmordner_datenbank(
        datei_finden(QDir(ordner_abschliessen(ordner)).filePath(basis + QStringLiteral(".MDB"))));
}

bool projektdatenbank_bereitstellen() {
    const QString pfad = projektdatei_pfad();
    // Flag, handle and path must all agree. If the settings now lead to another file, that file is
    // opened even though the old one was not closed before.
    if (Projektdatenbank_offen && Projektdatenbank.offen() && Projektdatenbank_Datei == pfad) return true;
    bool neu = false;
    try {
        // Asked before opening, because afterwards the file may exist and the error message could
        // no longer tell a failed creation from a failed opening.
        neu = !Datenbank::vorhanden(pfad);
    } catch (const Datenbankfehler& f) {
        projektdatenbank_fehler_melden(QStringLiteral("Datenbank konnte nicht geöffnet werden!"), f);
        return false;
    }
    Datenbankdefinition def{pfad,
                            {projekt_tabelle(), kosten_tabelle(), leistungen_tabelle()},
                            true,
                            neuanlage_melden()};
    try {
        // Opened into a local handle first: if this throws, the shared handle, its file name and
        // the flag keep their old values.
        Datenbank db = Datenbank::oeffnen_oder_anlegen(def);
        Projektdatenbank = std::move(db);
    } catch (const Datenbankfehler& f) {
        projektdatenbank_fehler_melden(neu ? QStringLiteral("Datenbank konnte nicht angelegt werden!")
                                           : QStringLiteral("Datenbank konnte nicht geöffnet werden!"),
                                       f);
        return false;
    }
    if (!Projektdatenbank.uebernahmebericht().isEmpty())
        meldung_zeigen(Projektdatenbank.uebernahmebericht(), MB_INFORMATION, Projektdatenbank.uebernahmetitel());
    Projektdatenbank_Datei = pfad;
    Projektdatenbank_offen = true;
    return true;
}

bool projektdatenbank_oeffnen(int16_t modus, const std::function<void(bool modal)>& zeigen) {
    if (!projektdatenbank_bereitstellen()) return false;
    const std::function<void(bool)>& fenster = zeigen ? zeigen : Projektfenster.stammdaten_zeigen;
    // With no window to show, or with another modus, the result is still true: it tells about the
    // database, not about the window.
    if ((modus == 0 || modus == 1) && fenster) {
        // The earlier value is put back after the window returns, so a call from within another
        // modal dialog does not clear that dialog's mark.
        const int16_t vorher = ModalerDialog;
        if (modus == 1) ModalerDialog = -1;
        fenster(modus == 1);
        ModalerDialog = vorher;
    }
    return true;
}

bool projektdatenbank_sicherstellen() {
    if (Projektdatenbank_offen && Projektdatenbank.offen()) return true;
    // Modus 2 opens the database without showing the master data window.
    return projektdatenbank_oeffnen(2);
}

void projektdatenbank_schliessen() {
    // Goes first, because the shared project recordset reads from the handle that is replaced
    // next.
    auswertungsprojekte_schliessen();
    Projektdatenbank = Datenbank();
    Projektdatenbank_Datei.clear();
    Projektdatenbank_offen = false;
}

QString projekt_kurztext_suchen(const QString& nummer) {
    if (!projektdatenbank_sicherstellen()) return {};
    try {
        // Stays empty when no row is delivered. An unknown number, a database that is not
        // available and a failed read therefore look alike to the caller.
        QString text;
        Projektdatenbank.spalten_lesen(
            Abfrage{PROJEKT, {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}}, {QStringLiteral("kurztext")},
            [&](int64_t, const QVariantList& w) { text = feldtext_holen(w.value(0)); }, 1);
        return text;
    } catch (const Datenbankfehler&) {
        // The head of a printout or a list goes on without the name.
        return {};
    }
}

// The leading blank comes from zahl_text, the trailing one is added here; both use up space in the
// 15-character fields.
QString betragstext(double wert) { return zahl_text(wert) + QLatin1Char(' '); }

Rueckschreibergebnis projektsummen_zurueckschreiben(const QString& nummer, const std::array<double, 5>& summen) {
    std::vector<std::pair<QString, double>> werte;
    // Pairs by position: summen[0] goes to KO_material, summen[4] to KO_lohn.
    for (size_t i = 0; i < 5; ++i) werte.emplace_back(QString::fromUtf8(PROJEKT_KO_FELDER[i]), summen[i]);
    return projekt_felder_schreiben(nummer, werte);
}

Rueckschreibergebnis leistungssumme_zurueckschreiben(const QString& nummer, double summe) {
    return projekt_felder_schreiben(nummer, {{QStringLiteral("Leistungen"), summe}});
}
