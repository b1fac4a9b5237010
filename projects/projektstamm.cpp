/*
 * Reads, searches, writes and deletes project records and hands a project over to files. Amounts
 * pass through a pair of texts, the stored one and the one shown: projektbetraege_lesen builds the
 * pair, and the writing functions compare the typed text with the shown one to tell an untouched
 * box from an edited one. Untouched boxes give back the stored text, so rounding or currency
 * conversion for display does not creep into the data. Deleting a project takes its cost and
 * service rows along in one transaction.
 */
#include "projects/projektstamm.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/schluesselsuche.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDateTime>
#include <QDir>

namespace {

const QString STAMM_PROJEKT = QStringLiteral("PROJEKT");
const QString STAMM_NUMMER = QStringLiteral("nummer");

// Deletes the matching rows one by one, giving loeschen the image of the row just reached. It
// opens no transaction itself; projekt_mit_zeilen_loeschen calls it inside its own.
void projektzeilen_entfernen(Datenbank& db, const QString& tabelle, const std::vector<Bedingung>& bedingungen) {
    Recordset r = db.recordset(Abfrage{tabelle, bedingungen, {}});
    for (r.erster(); !r.eof(); r.naechster()) r.loeschen(r.zeilenbild());
}

}  // namespace

std::vector<Projekteintrag> projektliste_lesen(const Datenbank& db) {
    std::vector<Projekteintrag> liste;
    db.spalten_lesen(Abfrage{STAMM_PROJEKT, {}, {}}, {STAMM_NUMMER, QStringLiteral("kurztext")},
                     [&](int64_t nr, const QVariantList& w) {
                         // Trimmed parts joined by a hyphen, such as "100-Dach"; nr travels along
                         // as the key of the record. No order is asked for, so callers must not
                         // rely on one.
                         liste.push_back({nr, trimmen(feldtext_holen(w.value(0))) + QLatin1Char('-') +
                                                  trimmen(feldtext_holen(w.value(1)))});
                     });
    return liste;
}

std::vector<Projekteintrag> projekte_suchen_lesen(const Datenbank& db, const QString& feld, const QString& begriff) {
    std::vector<Projekteintrag> liste;
    // Only the three fields of the search buttons are searched.
    static const QStringList erlaubt = {STAMM_NUMMER, QStringLiteral("kurztext"), QStringLiteral("langtext")};
    // The field name goes into the query, so a name outside the list ends here with an empty
    // result and no query. Upper and lower case do not matter.
    if (!erlaubt.contains(feld, Qt::CaseInsensitive)) return liste;
    db.spalten_lesen(
        Abfrage{STAMM_PROJEKT, {{feld, Vergleich::Wie, suchbegriff_muster(begriff)}}, {}},
        {STAMM_NUMMER, QStringLiteral("kurztext")}, [&](int64_t nr, const QVariantList& w) {
            liste.push_back({nr, trimmen(feldtext_holen(w.value(0))) + trimmen(feldtext_holen(w.value(1)))});
        });
    return liste;
}

Projektzeilenzahl projektzeilen_zaehlen(const Datenbank& db, const QString& nummer) {
    // The same condition as in projekt_mit_zeilen_loeschen, number trimmed and compared for
    // equality, so the counts in the question match what a deletion would remove at that moment.
    const std::vector<Bedingung> b = {{STAMM_NUMMER, Vergleich::Gleich, trimmen(nummer)}};
    return {db.anzahl(Abfrage{QStringLiteral("KOSTEN"), b, {}}),
            db.anzahl(Abfrage{QStringLiteral("LEISTUNGEN"), b, {}})};
}

QString projekt_loeschfrage(const Projektzeilenzahl& zahl) {
    QString frage = QStringLiteral("Datensatz Löschen ?");
    // One count above zero is enough for the addition, and both are then named, for instance 3
    // cost and 0 service records.
    if (zahl.kosten > 0 || zahl.leistungen > 0)
        frage += QStringLiteral("\r\n\r\nMit dem Projekt werden auch seine ") + QString::number(zahl.kosten) +
                 QStringLiteral(" Kosten- und ") + QString::number(zahl.leistungen) +
                 QStringLiteral(" Leistungs-Datensätze gelöscht.");
    return frage;
}

void projekt_mit_zeilen_loeschen(Datenbank& db, const Zeilenbild& gezeigt) {
    // The order inside matters: the project is checked first, its number is read while the record
    // still exists, the dependent rows go next and the project itself last.
    db.transaktion([&] {
        Recordset projekt = db.recordset(
            Abfrage{STAMM_PROJEKT,
                    {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(gezeigt.schluessel)}},
                    {}});
        // The project as shown, or nothing at all; its rows are those of its number as stored.
        projekt.pruefen(gezeigt);
        const std::vector<Bedingung> zeilen = {{STAMM_NUMMER, Vergleich::Gleich, trimmen(projekt.text(STAMM_NUMMER))}};
        projektzeilen_entfernen(db, QStringLiteral("KOSTEN"), zeilen);
        projektzeilen_entfernen(db, QStringLiteral("LEISTUNGEN"), zeilen);
        projekt.loeschen(gezeigt);
    });
}

QString projektbetrag_anzeigen(const QString& gespeichert) {
    const double wert = zahl_lesen(gespeichert);
    // A converted amount is one of cents; a stored one keeps every decimal its box takes, so
    // that the box takes again what it shows.
    if (EURO_WAEHRUNG == -1 && EURO_FAKTOR != 0) return trimmen(betrag_formatieren(wert, 1, 0, -1, 2));
    // Rounding comes before the test for zero, so an amount too small for the kept decimals shows
    // as an empty box and not as 0.00.
    const double gerundet = dezimal_runden(wert, PROJEKTBETRAG_STELLEN);
    if (gerundet == 0) return {};
    // The loop below drops trailing zeros but leaves two decimals: "12.5000" ends as "12.50" and
    // "12.3450" as "12.345". It counts from the decimal point, so PROJEKTBETRAG_STELLEN must be at
    // least 1; without a point, zeros of the whole number would be cut.
    QString text = QString::number(gerundet, 'f', PROJEKTBETRAG_STELLEN);
    while (text.size() > text.indexOf(QLatin1Char('.')) + 3 && text.endsWith(QLatin1Char('0'))) text.chop(1);
    return text;
}

Projektbetraege projektbetraege_lesen(const Recordset& r) {
    Projektbetraege b;
    // Both texts of a field share one index, and the writing functions depend on that pairing.
    for (size_t i = 0; i < PROJEKTBETRAGSFELDER.size(); ++i) {
        b.gespeichert[i] = r.text(QString::fromUtf8(PROJEKTBETRAGSFELDER[i]));
        b.angezeigt[i] = projektbetrag_anzeigen(b.gespeichert[i]);
    }
    return b;
}

double projektbetrag_wert(const QString& eingabe, const QString& angezeigt, const QString& gespeichert) {
    // An unchanged text stands for the stored value with all its decimals. Reading the shown text
    // instead would lose what the display rounded off.
    if (eingabe == angezeigt) return zahl_lesen(gespeichert);
    const double wert = zahl_lesen(eingabe);
    // What was typed is in the display currency and is divided back: with a factor of 2, 10.00
    // becomes 5.00, rounded to the cent. A factor of 0 is kept away from the division, and the
    // typed number then counts as it is.
    if (EURO_WAEHRUNG == -1 && EURO_FAKTOR != 0) return cent_runden(wert / EURO_FAKTOR);
    return wert;
}

QString projektbetrag_speichern(const QString& eingabe, const QString& angezeigt, const QString& gespeichert) {
    QString text = eingabe;
    // Three cases: an untouched box returns the stored text, a typed amount under the converted
    // display is calculated back, and anything else is kept as typed. A blank entry skips the
    // conversion so that it stays blank and does not become a number.
    if (eingabe == angezeigt)
        text = gespeichert;
    else if (EURO_WAEHRUNG == -1 && !trimmen(eingabe).isEmpty())
        text = trimmen(zahl_text(projektbetrag_wert(eingabe, angezeigt, gespeichert)));
    return text_kuerzen(text, 15);
}

double projekt_jetzt() {
    // The clock is read once. Date and time from two readings could fall on either side of
    // midnight and be a day apart.
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The whole part is the day and the fraction the time of day, out of 86400000 milliseconds:
    // 18:00 is 64800000 of them, so 0.75.
    return static_cast<double>(tagnummer(jetzt.date())) + jetzt.time().msecsSinceStartOfDay() / 86400000.0;
}

Zeilenergebnis projekt_schreiben(Recordset& r, bool neu, const Projekteingaben& e, const Projektbetraege* betraege,
                                 double jetzt, const Zeilenbild* gezeigt) {
    // The lambda only fills the fields; saving is left to zeile_speichern, which also receives
    // gezeigt. The boxes are taken by position in text1: 0 number, 1 short text, 2 to 11 the
    // amounts, 12 the value for fertig.
    return zeile_speichern(
        r, neu,
        [&](Recordset& z) {
            // Cuts each text to the length given with its field, so longer input is shortened
            // before it reaches the record.
            auto text = [&](const char* feld, QString wert, int laenge) {
                z.setzen(QString::fromUtf8(feld), text_kuerzen(wert, laenge));
            };
            text("nummer", e.text1[0], 10);
            text("kurztext", e.text1[1], 40);
            for (size_t i = 0; i < PROJEKTBETRAGSFELDER.size(); ++i) {
                // A new entry over empty fields has nothing stored to keep: what is typed counts.
                const QString angezeigt = betraege ? betraege->angezeigt[i] : QString();
                const QString gespeichert = betraege ? betraege->gespeichert[i] : QString();
                z.setzen(QString::fromUtf8(PROJEKTBETRAGSFELDER[i]),
                         projektbetrag_speichern(e.text1[i + 2], angezeigt, gespeichert));
            }
            text("langtext", e.langtext, 2100);
            z.setzen(QStringLiteral("fertig"), zahl_lesen(e.text1[12]));
            // A set flag is stored as -1, the same value the switches in this code are tested
            // against.
            z.setzen(QStringLiteral("abgerechnet"), e.abgerechnet ? -1 : 0);
            z.setzen(QStringLiteral("datum"), jetzt);
            text("ersatz1", e.kunde, 40);
            text("ersatz2", e.objekt, 40);
        },
        gezeigt);
}

std::optional<Zeilenergebnis> projekt_mit_freier_nummer_schreiben(Recordset& r, bool neu, const Projekteingaben& e,
                                                                  const Projektbetraege* betraege, double jetzt,
                                                                  int64_t ausser_nr, const Zeilenbild* gezeigt) {
    // projekt_schreiben is passed as a callback, so neuen_schluessel_speichern controls when the
    // record is written. The lambda holds references to this call's arguments and must not outlive
    // it.
    return neuen_schluessel_speichern(
        r, STAMM_NUMMER, trimmen(e.text1[0]), [&] { return projekt_schreiben(r, neu, e, betraege, jetzt, gezeigt); },
        ausser_nr);
}

const QStringList& projektuebergabe_schluessel() {
    // projektuebergabe_schreiben picks these keys by position, so a changed order puts values
    // under other keys. It needs thirteen entries: two texts, ten amounts and the date.
    static const QStringList s = {
        QStringLiteral("Schluessel"), QStringLiteral("Material"),  QStringLiteral("Material_GK"),
        QStringLiteral("Lager"),      QStringLiteral("Lager_GK"),  QStringLiteral("Fremd"),
        QStringLiteral("Fremd_GK"),   QStringLiteral("Maschinen"), QStringLiteral("Maschinen_GK"),
        QStringLiteral("Lohn"),       QStringLiteral("Lohn_GK"),   QStringLiteral("Lieferant"),
        QStringLiteral("Datum")};
    return s;
}

bool projektuebergabe_schreiben(const Projekteingaben& e, const Projektbetraege* betraege, const QString& datum,
                                QString* fehler) {
    const QString datei = ini_pfad(QStringLiteral("ZELVO.INI"));
    const QString abschnitt = QStringLiteral("Projekte_Zwischenspeicher");
    const QStringList& schluessel = projektuebergabe_schluessel();
    // All values are collected first and written by a single call, so there is one result to check
    // for the whole section.
    QList<Profilwert> werte;
    werte.append({abschnitt, schluessel.at(0), e.text1[0]});
    werte.append({abschnitt, schluessel.at(1), e.text1[1]});
    for (size_t i = 0; i < PROJEKTBETRAGSFELDER.size(); ++i) {
        // Without stored amounts the shown text counts as empty, so whatever was typed is read as
        // a new entry.
        const double wert = betraege
                                ? projektbetrag_wert(e.text1[i + 2], betraege->angezeigt[i], betraege->gespeichert[i])
                                : projektbetrag_wert(e.text1[i + 2], QString(), QString());
        // To the cent as a rule, with the decimals past the cent that the box kept (never
        // rounded away).
        const int stellen = cent_runden(wert) == wert ? 2 : 4;
        // For example, 12.5 equals its value rounded to the cent and gets two decimals, while
        // 12.345 does not and gets four.
        werte.append({abschnitt, schluessel.at(static_cast<qsizetype>(i) + 2),
                      trimmen(betrag_formatieren(wert, 1, 0, 0, stellen))});
    }
    werte.append({abschnitt, schluessel.at(12), datum});
    QString grund;
    if (!profil_schreiben_mehrere(datei, werte, &grund)) {
        // fehler may be null; the caller then learns of the failure from the return value alone.
        if (fehler)
            *fehler =
                QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden. ") + grund;
        return false;
    }
    nur_besitzer_lesbar(datei, false);
    // The long text goes into a file of its own in the Windows folder, converted to ANSI and
    // closed with a line break even when it is empty.
    const QString langtext = QDir(windowsordner_ermitteln()).filePath(QStringLiteral("langtext.txt"));
    // The INI section is already written at this point, so a false result from here does not mean
    // that nothing was changed.
    if (!datei_atomar_schreiben(langtext, text_nach_ansi(e.langtext + QStringLiteral("\r\n")), &grund,
                                Dateirechte::nur_besitzer)) {
        if (fehler)
            *fehler =
                QStringLiteral("Die Datei ") + langtext + QStringLiteral(" konnte nicht geschrieben werden. ") + grund;
        return false;
    }
    return true;
}
