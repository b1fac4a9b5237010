/*
 * Keeps the shared names of the cost kinds and the unit texts, and deletes article or discount
 * rows by the beginning of a field. The names reach Kostenarten from the defaults or the client's
 * settings file; changed ones go back through profil_aendern_wie_gezeigt, and the array is then
 * filled anew from the file and the result of that write. Both delete commands first have the
 * article database made ready and then share one dialogue that counts, asks and deletes. Counting
 * and deleting build their query in the same helper, so both follow the same condition.
 */
#include "articles/artikelbefehle.h"

#include "articles/artikeldatenbank.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/datenbank_zusatz.h"
#include "platform/eingabebox.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <cstddef>

namespace {

// The position here is the index into Kostenarten and, plus one, the number in the settings key.
// Another order would pair stored names with the wrong defaults.
const char* const KOSTENARTEN_VORGABE[5] = {"Material-Kosten", "Lager-Kosten", "Fremd-Kosten", "Maschinen-Kosten",
                                            "Lohn-Kosten"};

QString kostenarten_abschnitt() { return Abschnittsvorsatz() + QStringLiteral("Rechnungen"); }
// The array counts from 0 and the keys from 1: index 0 gives KOSTEN_ARTEN1, index 4 gives
// KOSTEN_ARTEN5.
QString kostenarten_schluessel(int i) { return QStringLiteral("KOSTEN_ARTEN") + QString::number(i + 1); }

Abfrage praefixabfrage(const QString& tabelle, const QString& feld, const QString& praefix) {
    return Abfrage{tabelle, praefix_bedingungen(feld, praefix), {}};
}

struct Loeschbefehl {
    QString frage;  // the prompt of the input box
    QString tabelle;
    QString feld;
    QString benennung;  // what the rows are called in the questions
};

// True when rows were deleted.
bool praefix_loeschbefehl(const Loeschbefehl& b, Datenbank& db) {
    const QString antwort = eingabebox_zeigen(b.frage, QString(), QString());
    // An empty answer ends the command before a query is built, so an empty prefix never gets from
    // here to the deletion.
    if (antwort.isEmpty()) return false;
    int64_t anzahl = 0;
    try {
        anzahl = praefix_anzahl(db, b.tabelle, b.feld, antwort);
    } catch (const Datenbankfehler& f) {
        meldung_zeigen(fehlernr_text(QStringLiteral("Die Datensätze konnten nicht gezählt werden!"), f.nummer, f.text),
                       MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    if (anzahl == 0) {
        meldung_zeigen(QStringLiteral("Es gibt keine ") + b.benennung + QStringLiteral(", die mit \"") + antwort +
                           QStringLiteral("\" beginnen !"),
                       MB_INFORMATION, QStringLiteral("Löschen"));
        return false;
    }
    // The number comes from the count above, while the deletion runs the query again by itself.
    // The second button, No, is preselected, so the Enter key alone deletes nothing.
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich ") + QString::number(anzahl) + QLatin1Char(' ') +
                           b.benennung + QStringLiteral(", die mit \"") + antwort +
                           QStringLiteral("\" beginnen, löschen ?"),
                       MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD, QStringLiteral("Löschen")) != ANTWORT_JA)
        return false;
    warten_beginnen();
    try {
        praefix_loeschen(db, b.tabelle, b.feld, antwort);
    } catch (const Datenbankfehler& f) {
        // The waiting state has to end before the message box opens, and on this way out as well
        // as after success.
        warten_beenden();
        meldung_zeigen(
            fehlernr_text(QStringLiteral("Die Datensätze konnten nicht gelöscht werden, es wurde nichts gelöscht!"),
                          f.nummer, f.text),
            MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    warten_beenden();
    return true;
}

}  // namespace

void kostenarten_vorbelegen() {
    for (int i = 0; i < 5; ++i) Kostenarten[static_cast<size_t>(i)] = QString::fromUtf8(KOSTENARTEN_VORGABE[i]);
}

void kostenarten_lesen() {
    const QString abschnitt = kostenarten_abschnitt();
    const QString datei = mandantendatei_pfad();
    for (int i = 0; i < 5; ++i)
        Kostenarten[static_cast<size_t>(i)] =
            ini_lesen(abschnitt, kostenarten_schluessel(i), QString::fromUtf8(KOSTENARTEN_VORGABE[i]), datei);
}

std::optional<QList<Kostenartablehnung>> kostenarten_aendern(const std::array<QString, 5>& gezeigt,
                                                             const std::array<QString, 5>& neu) {
    const QString abschnitt = kostenarten_abschnitt();
    const QString datei = mandantendatei_pfad();
    QList<Profilaenderung> aenderungen;
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Names left alone are not written at all. With "Lohn-Kosten" shown and "Montage" typed at
        // index 4, one change goes out for KOSTEN_ARTEN5, carrying the shown name for the
        // comparison and 4 as its entry.
        if (neu[k] != gezeigt[k])
            aenderungen.append({abschnitt, kostenarten_schluessel(i), gezeigt[k], neu[k],
                                QString::fromUtf8(KOSTENARTEN_VORGABE[i]), i});
    }
    warten_beginnen();
    QString fehler;
    const std::optional<QList<Profilablehnung>> abgelehnt = profil_aendern_wie_gezeigt(datei, aenderungen, &fehler);
    warten_beenden();
    // No value means that nothing was written; a list, even an empty one, means that the write
    // took place and holds the names refused.
    if (!abgelehnt) {
        meldung_zeigen(QStringLiteral("Die Namen der Kosten-Arten konnten nicht gespeichert werden: ") + datei +
                           (fehler.isEmpty() ? QString() : QLatin1Char('\r') + fehler),
                       MB_KRITISCH, QStringLiteral("Problem"));
        return std::nullopt;
    }
    // Every name as the file holds it now; a name stored keeps the blanks it was typed with.
    kostenarten_lesen();
    QList<Kostenartablehnung> r;
    // The order counts: the changed names are first taken as given, then the refused ones are
    // overwritten with what the file holds. The other way round a refused name would look stored.
    for (const Profilaenderung& a : aenderungen) Kostenarten[static_cast<size_t>(a.eintrag)] = a.neu;
    for (const Profilablehnung& p : *abgelehnt) {
        Kostenarten[static_cast<size_t>(p.eintrag)] = p.gespeichert;
        r.append({p.eintrag, p.gespeichert});
    }
    return r;
}

void mengeneinheiten_vorbelegen() {
    // Codes without a unit stay empty texts: 12 gives "cm", 14 gives nothing.
    for (QString& e : Mengeneinheiten) e.clear();
    // Code 21 is a weight like 22 and 23: milligram.
    const std::pair<int, const char*> einheiten[] = {{1, "Stück"}, {2, "lfdm"}, {11, "mm"}, {12, "cm"}, {13, "m"},
                                                     {21, "mg"},   {22, "g"},   {23, "kg"}, {31, "ml"}, {32, "cl"},
                                                     {41, "mm2"},  {42, "cm2"}, {43, "m2"}};
    for (const auto& [code, text] : einheiten) Mengeneinheiten[static_cast<size_t>(code)] = QString::fromUtf8(text);
}

int64_t praefix_anzahl(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& praefix) {
    return db.anzahl(praefixabfrage(tabelle, feld, praefix));
}

int64_t praefix_loeschen(Datenbank& db, const QString& tabelle, const QString& feld, const QString& praefix) {
    int64_t geloescht = 0;
    db.transaktion([&] {
        Recordset r = db.recordset(praefixabfrage(tabelle, feld, praefix));
        for (r.erster(); !r.eof(); r.naechster()) {
            // The image of the current row is taken right before its deletion and handed over with
            // it.
            r.loeschen(r.zeilenbild());
            ++geloescht;
        }
    });
    return geloescht;
}

bool artikel_loeschen() {
    // With 0 for zeigen the database is made ready but no window opens.
    if (!artikeldatenbank_oeffnen(0, 0)) return false;
    return praefix_loeschbefehl(
        {QStringLiteral("Bitte die Schlüssel-Kennung für das Artikel-Löschen eingeben ..."), QStringLiteral("Artikel"),
         QStringLiteral("kurztext"), QStringLiteral("Artikel-Datensätze")},
        Artikeldatenbank);
}

bool rabatte_loeschen() {
    // The rows are deleted through the second handle, so that one has to be open too.
    if (!artikeldatenbank_oeffnen(0, 0) || !Artikeldatenbank2.offen()) return false;
    return praefix_loeschbefehl(
        {QStringLiteral("Bitte die Firma für das Rabatte-Löschen eingeben ..."), QStringLiteral("RABATTE"),
         QStringLiteral("Firma"), QStringLiteral("Rabatt-Datensätze")},
        Artikeldatenbank2);
}
