#include "payments/zahlungsports.h"
#include "payments/ueberweisungsdatenbank.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "foundation/meldungen.h"
#include "foundation/modulordner.h"
#include "foundation/nebendateiliste.h"
#include "foundation/textdateien.h"
#include "payments/dta.h"
#include "payments/ueberweisungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// The text columns in the order of the row, with the member that holds each.
struct Textspalte {
    const char* name;
    int breite;
    QString UeberweisungsdatenbankSatz::*wert;
};
using S = UeberweisungsdatenbankSatz;
const std::array<Textspalte, 15>& textspalten() {
    static const std::array<Textspalte, 15> spalten{{
        {"EMPF_NAME", 27, &S::EMPF_NAME},
        {"EMPF_KONTO", 10, &S::EMPF_KONTO},
        {"EMPF_BLZ", 8, &S::EMPF_BLZ},
        {"EMPF_BANK", 27, &S::EMPF_BANK},
        {"AUFTR_BANK", 27, &S::AUFTR_BANK},
        {"AUFTR_BLZ", 8, &S::AUFTR_BLZ},
        {"VERW1", 27, &S::VERW1},
        {"VERW2", 27, &S::VERW2},
        {"VERW3", 27, &S::VERW3},
        {"VERW4", 27, &S::VERW4},
        {"AG", 27, &S::AG},
        {"KONTO", 10, &S::KONTO},
        {"BELEG", 9, &S::BELEG},
        {"SOLL", 5, &S::SOLL},
        {"HABEN", 5, &S::HABEN},
    }};
    return spalten;
}

QString spalte(const char* name) { return QString::fromLatin1(name); }

void datenbankfehler_zeigen(const QString& was, const QString& titel, const Datenbankfehler& f) {
    meldung_zeigen(fehlernr_text(was, f.nummer, f.text), MB_KRITISCH, titel);
}

}  // namespace

Tabellendefinition ueberweisungen_tabelle() {
    const auto text = [](const char* name) { return textfeld(spalte(name), ueberweisungsfeld_breite(spalte(name))); };
    const Feldtyp D = Feldtyp::Double, I = Feldtyp::Integer;
    return {UEBERWEISUNGSTABELLE,
            {zaehlerfeld(QStringLiteral("nr")),
             text("EMPF_NAME"),
             text("EMPF_KONTO"),
             text("EMPF_BLZ"),
             text("EMPF_BANK"),
             text("AUFTR_BANK"),
             text("AUFTR_BLZ"),
             feld(QStringLiteral("DATUM"), D),
             feld(QStringLiteral("BETRAG"), D),
             text("VERW1"),
             text("VERW2"),
             text("VERW3"),
             text("VERW4"),
             text("AG"),
             text("KONTO"),
             text("BELEG"),
             text("SOLL"),
             text("HABEN"),
             feld(QStringLiteral("BUCHEN"), I),
             feld(QStringLiteral("DTA"), I),
             feld(QStringLiteral("angelegt"), D),
             textfeld(QStringLiteral("reserve1"), 40),
             textfeld(QStringLiteral("reserve2"), 40),
             feld(QStringLiteral("bemerkung"), Feldtyp::Memo)},
            {{QStringLiteral("EMPF_NAME"), {QStringLiteral("EMPF_NAME")}, false},
             {QStringLiteral("AUFTR_BANK"), {QStringLiteral("AUFTR_BANK")}, false},
             {QStringLiteral("EMPF_BANK"), {QStringLiteral("EMPF_NAME"), QStringLiteral("AUFTR_BANK")}, false}}};
}

int ueberweisungsfeld_breite(const QString& feld) {
    for (const Textspalte& s : textspalten())
        if (feld.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return s.breite;
    return 0;
}

QString ueberweisungsdatenbank_pfad() {
    const QString basis = ueberweisungsdatei_basis();
    return basis.isEmpty() ? QString() : basis + QStringLiteral(".MDB");
}

Datenbankdefinition ueberweisungsdatenbank_definition() {
    // Names, banks and accounts: the file and its side files are for their owner alone.
    return {ueberweisungsdatenbank_pfad(), {ueberweisungen_tabelle()}, true, {}};
}

bool ueberweisungsdatenbank_anlegen() {
    try {
        Ueberweisungsdatenbank = Datenbank::anlegen(ueberweisungsdatenbank_definition());
        return true;
    } catch (const Datenbankfehler& f) {
        Ueberweisungsdatenbank.schliessen();
        datenbankfehler_zeigen(QStringLiteral("Datenbank konnte nicht angelegt werden!"),
                               QStringLiteral("Überweisungen-anlegen:Problem"), f);
        return false;
    }
}

bool ueberweisungsdatenbank_bereitstellen() {
    const QString pfad = ueberweisungsdatenbank_pfad();
    if (pfad.isEmpty()) {
        meldung_zeigen(
            QStringLiteral("Für die Überweisungen ist kein Verzeichnis angegeben ! Bitte unter Datei-Pfade eintragen."),
            MB_KRITISCH, QStringLiteral("Überweisungen"));
        return false;
    }
    bool beim_anlegen = false;
    try {
        if (Ueberweisungsdatenbank.offen() && Ueberweisungsdatenbank.pfad() == pfad) return true;
        Ueberweisungsdatenbank.schliessen();
        Datenbankdefinition def = ueberweisungsdatenbank_definition();
        def.vor_dem_anlegen = neuanlage_melden(&beim_anlegen);
        Ueberweisungsdatenbank = Datenbank::oeffnen_oder_anlegen(def);
        uebernahmebericht_zeigen(Ueberweisungsdatenbank);
        // A DTA run that a kill stopped: its file and rows are made to agree.
        dta_laeufe_pruefen();
        return true;
    } catch (const Datenbankfehler& f) {
        Ueberweisungsdatenbank.schliessen();
        if (beim_anlegen)
            datenbankfehler_zeigen(QStringLiteral("Datenbank konnte nicht angelegt werden!"),
                                   QStringLiteral("Überweisungen-anlegen:Problem"), f);
        else
            datenbankfehler_zeigen(QStringLiteral("Datenbank konnte nicht geöffnet werden!"),
                                   QStringLiteral("DB-Überweisungen anlegen:Problem"), f);
        return false;
    }
}

void ueberweisungsdatenbank_oeffnen(int16_t modal, int16_t modus) {
    if (!ueberweisungsdatenbank_bereitstellen() || modus != 1) return;
    ueberweisungen_einmal_laden();
    if (Zahlungsports.ueberweisungsdatenbank_zeigen) Zahlungsports.ueberweisungsdatenbank_zeigen(modal == -1);
}

UeberweisungsdatenbankSatz ueberweisungszeile_lesen(const Recordset& r) {
    UeberweisungsdatenbankSatz z;
    z.nr = r.schluessel();
    for (const Textspalte& s : textspalten()) z.*s.wert = rechts_trimmen(r.text(spalte(s.name)));
    z.DATUM = r.zahl(QStringLiteral("DATUM"));
    z.BETRAG = r.zahl(QStringLiteral("BETRAG"));
    z.BUCHEN = static_cast<int16_t>(r.zahl(QStringLiteral("BUCHEN")));
    z.DTA = static_cast<int16_t>(r.zahl(QStringLiteral("DTA")));
    return z;
}

void ueberweisungszeile_setzen(Recordset& r, const UeberweisungsdatenbankSatz& z) {
    for (const Textspalte& s : textspalten()) r.setzen(spalte(s.name), rechts_trimmen(z.*s.wert));
    r.setzen(QStringLiteral("DATUM"), z.DATUM);
    r.setzen(QStringLiteral("BETRAG"), z.BETRAG);
    r.setzen(QStringLiteral("BUCHEN"), z.BUCHEN);
    r.setzen(QStringLiteral("DTA"), z.DTA);
}

namespace {

// The mark of the rows of a run whose file is not yet known to be in place: the tag and
// the check sum of the file's bytes in reserve1, the file's folder in bemerkung.
const QString LAUFKENNUNG = QStringLiteral("DTAUS-LAUF ");
const QString LAUFFELD = QStringLiteral("reserve1");
const QString ORDNERFELD = QStringLiteral("bemerkung");

QString laufmarke(const QByteArray& daten) {
    return LAUFKENNUNG +
           QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex().left(28));
}

Abfrage markierte_zeilen(const QString& marke = QString()) {
    if (marke.isEmpty())
        return Abfrage{UEBERWEISUNGSTABELLE, {{LAUFFELD, Vergleich::Wie, LAUFKENNUNG + QLatin1Char('*')}}, {}};
    return Abfrage{UEBERWEISUNGSTABELLE, {{LAUFFELD, Vergleich::Gleich, marke}}, {}};
}

// Clears the mark of the run's rows (the file is in place) or removes them (it is not),
// in one transaction.
void laufzeilen_erledigen(const QString& marke, bool behalten) {
    Ueberweisungsdatenbank.transaktion([&] {
        Recordset r = Ueberweisungsdatenbank.recordset(markierte_zeilen(marke));
        for (r.erster(); !r.eof(); r.naechster()) {
            const Zeilenbild gelesen = r.zeilenbild();
            if (behalten) {
                r.bearbeiten(gelesen);
                r.setzen(LAUFFELD, QVariant());
                r.setzen(ORDNERFELD, QVariant());
                r.speichern();
            } else {
                r.loeschen(gelesen);
            }
        }
    });
}

bool datei_ist_lauf(const QString& pfad, const QString& marke) {
    QByteArray inhalt;
    return datei_lesen(pfad, inhalt) && laufmarke(inhalt) == marke;
}

}  // namespace

void dta_laeufe_pruefen() {
    if (!Ueberweisungsdatenbank.offen()) return;
    struct Lauf {
        QString marke, ordner;
        double datum = 0;
    };
    QVector<Lauf> laeufe;
    Ueberweisungsdatenbank.spalten_lesen(
        markierte_zeilen(), {LAUFFELD, ORDNERFELD, QStringLiteral("DATUM")}, [&](int64_t, const QVariantList& w) {
            const Lauf l{w.value(0).toString(), w.value(1).toString(), w.value(2).toDouble()};
            for (const Lauf& da : laeufe)
                if (da.marke == l.marke && da.ordner == l.ordner) return;
            laeufe.append(l);
        });
    for (const Lauf& l : laeufe) {
        const QString ordner = ordner_abschliessen(l.ordner);
        // A run under way holds its temporary file until the file has its name.
        atomare_reste_entfernen(ordner, QStringLiteral("DTAUS0"));
        bool laeuft = false;
        for (const QString& e : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
            laeuft = laeuft || ist_atomarer_rest(e, QStringLiteral("DTAUS0"));
        if (laeuft) continue;
        const bool da = datei_ist_lauf(ordner + QStringLiteral("DTAUS0"), l.marke);
        try {
            laufzeilen_erledigen(l.marke, da);
        } catch (const Datenbankfehler& f) {
            datenbankfehler_zeigen(QStringLiteral("Ein unterbrochener DTA-Lauf kann nicht bereinigt werden!"),
                                   QStringLiteral("Überweisungen-DTA"), f);
            continue;
        }
        const QString tag = datum_aus_tagnummer(int64_t(l.datum)).toString(QStringLiteral("dd.MM.yyyy"));
        meldung_zeigen(
            da ? QStringLiteral("Der DTA-Lauf vom %1 wurde nicht zu Ende geführt.\r"
                                "Die Datei DTAUS0 in %2 ist vollständig; ihre Überweisungen sind in der "
                                "Datenbank eingetragen und stehen noch in der Liste der Überweisungen.")
                     .arg(tag, ordner)
               : QStringLiteral("Der DTA-Lauf vom %1 wurde nicht zu Ende geführt.\r"
                                "Die Datei DTAUS0 wurde nicht geschrieben; ihre Überweisungen wurden aus der "
                                "Datenbank genommen und stehen noch in der Liste der Überweisungen.")
                     .arg(tag),
            MB_AUSRUF, QStringLiteral("Überweisungen-DTA"));
    }
}

Zeilenergebnis ueberweisungszeile_speichern(Recordset& r, bool neu, const UeberweisungsdatenbankSatz& z,
                                            const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu, [&z](Recordset& rs) { ueberweisungszeile_setzen(rs, z); }, gezeigt);
}

void dtaus_mit_datenbank_schreiben(const QString& ordner, const QByteArray& daten,
                                   const QVector<UeberweisungsdatenbankSatz>& zeilen, const QDate& heute) {
    if (!ueberweisungsdatenbank_bereitstellen())
        throw Datenbankfehler(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die Überweisungs-Datenbank ist nicht geöffnet."));
    // What an earlier run left half-way is settled before this one starts.
    dta_laeufe_pruefen();
    // The file first goes to its temporary file (held by this run), then the rows with the
    // mark of the run, then the file takes its name, then the mark goes. A kill leaves either
    // marked rows whose file is not in place (taken back by the next opening) or marked rows
    // whose file is (kept): file and rows agree.
    Dtausdatei datei(ordner);
    const QString lauf_ordner = ordner_abschliessen(pfad_nativ(QFileInfo(datei.zielpfad()).absolutePath()));
    // A temporary file a killed run left before it stored its rows holds the payments too.
    atomare_reste_entfernen(lauf_ordner, QStringLiteral("DTAUS0"));
    datei.oeffnen();
    datei.schreiben(daten);
    const QString marke = laufmarke(daten);
    Ueberweisungsdatenbank.transaktion([&] {
        // A recordset of no row: the new rows only are added through it.
        Recordset r = Ueberweisungsdatenbank.recordset(
            Abfrage{UEBERWEISUNGSTABELLE, {{QStringLiteral("nr"), Vergleich::IstNull, {}}}, {}});
        for (UeberweisungsdatenbankSatz z : zeilen) {
            for (const Textspalte& s : textspalten()) z.*s.wert = rechts_trimmen(z.*s.wert).left(s.breite);
            z.DATUM = double(tagnummer(heute));
            r.neu();
            ueberweisungszeile_setzen(r, z);
            r.setzen(LAUFFELD, marke);
            r.setzen(ORDNERFELD, lauf_ordner);
            r.speichern();
        }
    });
    try {
        datei.abschliessen();
    } catch (...) {
        // The file is not in place: its rows go again (or, failing that, with the next opening).
        datei.verwerfen();
        try {
            laufzeilen_erledigen(marke, false);
        } catch (const Datenbankfehler&) {
        }
        throw;
    }
    try {
        laufzeilen_erledigen(marke, true);
    } catch (const Datenbankfehler&) {
        // File and rows are in place; the next opening clears the mark.
    }
    if (Zahlungsports.ueberweisungsdatenbank_erweitert) Zahlungsports.ueberweisungsdatenbank_erweitert();
}

bool ueberweisung_erneut_einfuegen(const UeberweisungsdatenbankSatz& z) {
    ueberweisungen_einmal_laden();
    // Dated today; the row's own booking data, never what another entry left behind.
    const std::optional<UeberweisungSatz> s =
        ueberweisung_bilden(z.AUFTR_BANK, z.AUFTR_BLZ, QString(), z.EMPF_NAME, z.EMPF_KONTO, z.EMPF_BLZ, z.EMPF_BANK,
                            zahl_text(z.BETRAG), z.VERW1, z.VERW2, z.VERW3, QString(), z.AG, z.KONTO, z.BELEG, z.SOLL,
                            z.HABEN, zahl_text(z.BUCHEN == 0 ? 0 : -1));
    if (!s) return false;
    // Into the file as it stands at once.
    const std::optional<Ueberweisungsergebnis> r = ueberweisungen_aendern({std::nullopt, *s}, true);
    return r && r->angewandt();
}

bool ueberweisung_uebergeben(const UeberweisungsdatenbankSatz& z) {
    const QStringList& schluessel = adressuebergabe_schluessel();
    QStringList werte;
    for (const QString& k : schluessel) {
        if (k == QLatin1String("nachname"))
            werte << z.EMPF_NAME;
        else if (k == QLatin1String("bank"))
            werte << z.EMPF_BANK;
        else if (k == QLatin1String("blz"))
            werte << z.EMPF_BLZ;
        else if (k == QLatin1String("konto"))
            werte << z.EMPF_KONTO;
        else
            werte << QString();
    }
    return adressuebergabe_schreiben(werte);
}
