/*
 * Creates a client's first year on disk: the folders, one sheet per account in the table, the
 * journal head, the year header fkonten.dat and the access codes. mandant_anlegen drives the steps
 * and the others do the writing, sharing Kontentabelle, Systemkonten and Mandantenkontext. The
 * system accounts are chosen before the header is written, because the header records their
 * numbers. A step that returns false ends the run, and what was created up to then stays on disk.
 */
#include "books/buecherports.h"
#include "books/jahr_anlegen.h"

#include "books/buchungsspeicher.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahreskopf.h"
#include "books/jahresordner.h"
#include "books/jahresuebernahme.h"
#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {
QString heute_text() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Only the first 7 characters, trimmed, are judged. "." and ".." are refused separately because
// they name a folder, not a file.
bool kontoname_sicher(const QString& nummer) {
    const QString name = trimmen(nummer.left(7));
    return kontotext_als_dateiname_ok(name) && name != QStringLiteral(".") && name != QStringLiteral("..");
}

// A position outside the table gives an empty text, so the matching header record is written empty
// instead of reading past the array.
QString kontonummer_an(int16_t klasse, int16_t slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return {};
    return Kontentabelle[size_t(klasse)][size_t(slot)].Nummer;
}

}  // namespace

bool kontenblatt_anlegen(const QString& konto, const QString& datum) {
    QString nummer = konto;
    // konto_pruefen works on the copy, as it takes a string it may modify; its result decides
    // further down whether Kontoposition may be used.
    const bool gefunden = konto_pruefen(nummer);
    if (!kontoname_sicher(nummer)) {
        fehler_anzeigen(QStringLiteral("Die Kontonummer '") + rechts_trimmen(nummer) +
                            QStringLiteral("' kann keine Kontodatei benennen !"),
                        MB_KRITISCH, QStringLiteral("Fehler !"));
        return false;
    }
    KontenblattSatz kopf;
    kopf.Buchungsartcode = QString(5, QLatin1Char(' '));
    kopf.Beleg = text_fest(QStringLiteral("ZEL-VO"), 9);
    // Callers may pass more than a date: from "05.03.2024:anlegt" only "05.03" goes into this
    // field.
    kopf.Datum = text_fest(datum.left(5), 5);
    kopf.Gegenkonto = QString(5, QLatin1Char(' '));
    kopf.Text1 = text_fest(datum + QStringLiteral(": angelegt"), 40);
    kopf.Text2 = kopf.Text3 = QString(40, QLatin1Char(' '));
    for (QString& s : kopf.Splittkonten) s = QString(5, QLatin1Char(' '));
    try {
        kontenblatt_oeffnen_ohne_meldung(aktuelles_jahr(), nummer, 2, true);
        Satzdatei& d = buecherdatei(2);
        d.schreiben(1, kopf.satz());
        // The sheet is flushed here only when buchungslauf_spaeter_sichern does not take over its
        // path.
        if (!buchungslauf_spaeter_sichern(d.pfad())) d.sync();
        buecherdatei_schliessen(2);
    } catch (const Laufzeitfehler& f) {
        // A failure can leave channel 2 open, so it is closed before the message appears.
        buecherdatei_schliessen(2);
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + f.text, MB_KRITISCH,
                        QStringLiteral("Buchenanlegen: Fehler !") + zahl_text(f.nummer));
        return false;
    }
    // An account not in the table still gets its sheet, but has no entry to mark. The mark is set
    // in memory; this method does not store it.
    if (gefunden) {
        KontoSatz& k = Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)];
        k.Anlegen = heute_text().left(8);
    }
    return true;
}

// A sheet that cannot be made has already shown its own message, and the loop goes on with the
// next account.
void konten_dateien_anlegen() {
    const QString heute = heute_text();
    Buchungsdatum = heute.left(5);
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                kontenblatt_anlegen(Kontentabelle[size_t(klasse)][size_t(slot)].Nummer,
                                    heute + QStringLiteral(":anlegt"));
    try {
        journal_kopf_schreiben(heute);
    } catch (const Laufzeitfehler&) {
        buecherdatei_schliessen(1);
    }
}

// Builds the header completely in memory, replaces the file in one step and then stores the
// accounts. False can therefore also mean that the new header is in place but konten_speichern
// failed.
bool jahresdaten_schreiben() {
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("fkonten.dat"));
    // 41 places for 40 records, so that the index equals the record number; place 0 is never
    // written.
    std::array<QString, 41> r;
    // Runs first, so the assignments below win over whatever it put into the same places.
    jahreskopfwerte_eintragen(r);
    r[1] = QStringLiteral("FIBU") + VERSIONSKENNUNG;
    r[2] = Buchungsjahr.isEmpty() ? aktuelles_jahr() : Buchungsjahr;
    r[3] = zugriffsmarke();
    // A year built for a takeover is named by the place it moves to.
    const QString ziel = uebernahmejahr_zielordner();
    // The path is stored with backslashes: "X:/A/2024/" becomes "X:\A\2024\".
    r[7] = QString(ziel.isEmpty() ? jahresordner() : ziel).replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (const int nr : {8, 9, 17, 20, 39, 40}) r[size_t(nr)] = QStringLiteral("0");
    // Records 10 and 11 hold the highest index, not the count: with 100 slots, record 10 would
    // read 99.
    r[10] = zahl_text(SLOTS - 1);
    r[11] = zahl_text(KLASSEN - 1);
    r[12] = zahl_text(0);
    r[13] = zahl_text(Jahresstatus);
    const SystemkontenSatz& s = Systemkonten;
    r[35] = kontonummer_an(s.EBK_Klasse, s.EBK_Slot);
    r[36] = kontonummer_an(s.GuV_Klasse, s.GuV_Slot);
    r[37] = kontonummer_an(s.EK_Klasse, s.EK_Slot);
    r[38] = kontonummer_an(s.SBK_Klasse, s.SBK_Slot);
    QByteArray inhalt;
    for (int nr = 1; nr <= 40; ++nr) {
        Satz satz(KOPFSATZ_LAENGE);
        const QString& text = r[size_t(nr)];
        // A text longer than KOPFSATZ_LAENGE - 2 is written as empty, not cut. Each record keeps
        // its full length, so record n starts at byte (n - 1) * KOPFSATZ_LAENGE.
        satz.setze_kurztext(0, KOPFSATZ_LAENGE, text.size() > KOPFSATZ_LAENGE - 2 ? QString() : text);
        inhalt += satz.daten();
    }
    buecherdatei_schliessen(3);
    QString fehler;
    bool ok = true;
    try {
        // The old header stays locked while the new one takes its place: a reader that
        // holds the lock finishes first, and never sees a header half written.
        if (QFileInfo::exists(pfad)) {
            statuszeile_setzen(QStringLiteral("Alte FKONTEN.DAT wurde gelöscht !"), QString());
            kopfdatei_oeffnen();
            buecherdatei(3).sperren_warten();
        }
        // The header says whether the year has an access code: its owner's alone from the first byte.
        ok = datei_atomar_schreiben(pfad, inhalt, &fehler, Dateirechte::nur_besitzer);
        // Closed only after the replacement, since closing earlier would give up the lock while
        // the old header is still in place.
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(3);
        ok = false;
        // An error without a text of its own is described through its number.
        fehler = f.text.isEmpty() ? fehlertext(f.nummer) : f.text;
    }
    if (!ok) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 75, fehler);
        return false;
    }
    return konten_speichern();
}

// Needs NeuanlageIndex to point at the new client and Mandantenkontext.Jahresindex at a year in
// Jahresliste. True means that every step which reports a result succeeded.
bool mandant_anlegen(int flag) {
    if (NeuanlageIndex < 0 || NeuanlageIndex >= MANDANTEN_ANZAHL) return false;
    // A refused year, key or base folder ends here with nothing created; an existing client
    // folder was reported and is used.
    const int index = Mandantenkontext.Jahresindex;
    if (index < 0 || index >= Jahresliste.size() || !jahr_als_ordner_zulaessig(trimmen(Jahresliste.at(index))))
        return false;
    if (mandantenordner_bereitstellen() == Mandantenordnerstand::abgelehnt) return false;
    const QString mandant = trimmen(Mandantenliste[size_t(NeuanlageIndex)].Mandant);
    // The context keeps the key in capitals, while the folder is looked up with the spelling of
    // the list: for "Abc" these are "ABC" and "Abc".
    Mandantenkontext.Mandant = mandant.toUpper();
    QString ordner = datei_finden(Mandantenkontext.Basispfad + mandant) + QLatin1Char('/');
    Mandantenkontext.Mandantenordner = ordner;
    if (!jahresordner_anlegen(Mandantenkontext.Basispfad.left(2), ordner, Jahresliste.at(index))) return false;
    // The first year of a client starts without another year's header values.
    jahreskopfwerte_leeren();
    try {
        ModalerDialog = -1;
        // Must come before jahresdaten_schreiben, which reads Systemkonten for records 35 to 38.
        // Without an installed port, Systemkonten stays as it is.
        if (Buecherports.systemkontenwahl) Buecherports.systemkontenwahl();
        ModalerDialog = 0;
        konten_dateien_anlegen();
        if (!jahresdaten_schreiben()) return false;
        if (!zugriffscodes_speichern()) return false;  // reported
    } catch (const Laufzeitfehler& f) {
        // An error thrown inside the selection skips the reset above, so the modal mark is cleared
        // here too.
        ModalerDialog = 0;
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + f.text, MB_KRITISCH,
                        QStringLiteral("FIBU:Jahr-Anlegen2 !") + zahl_text(f.nummer));
        return false;
    }
    // Only the value -1 opens the window; with any other flag the year is created just the same.
    if (flag == -1) fenster_zeigen(QStringLiteral("Form12"));
    return true;
}
