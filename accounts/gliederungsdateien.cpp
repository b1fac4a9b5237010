/*
 * Turns the two balance-sheet structures into a text file of one value per line and reads such a
 * file back. Writers collect a Gliederungsdatei from the global structures, have it turned into
 * lines and hand these to one common write routine. Readers start from the current values, fill a
 * copy and pass it on only when the whole file was accepted. Loading puts the result into the
 * year's Gliederungen, importing puts it into Exportgliederung, and taking over a structure does
 * the import first and then copies the export lines into the year.
 */
#include "accounts/gliederungsdateien.h"

#include "books/buecherdateien.h"
#include "foundation/dateidienste.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFileInfo>

namespace {

// An integer line: the number with its leading blank or minus sign and one blank after
// the digits; the ART line alone has no blank after the digits.
QString gliederung_zahlzeile(int16_t wert) { return zahl_text(wert) + QLatin1Char(' '); }

// The order of these ten lines is the file format: gliederungsdatei_lesen takes them back by
// position alone. The first six are also the complete record of a version 4 file, so the other
// four have to stay at the end.
void kontenart_zeilen_anhaengen(QStringList& zeilen, const KontenartSatz& z) {
    zeilen << kontenart_text(z.TEXT) << zahl_text(z.ART) << kontenart_kennung(z.ART2) << gliederung_zahlzeile(z.ART3)
           << kontenart_info(z.INFO) << gliederung_zahlzeile(z.KOMMENTAR) << gliederung_zahlzeile(z.BERECHNUNG)
           << gliederung_zahlzeile(z.INDEX1) << gliederung_zahlzeile(z.pos_kontenplan)
           << gliederung_zahlzeile(z.INDEX3);
}

// Reads the number at the start of a line into the field; a value that does not fit
// two bytes leaves the field as it was.
void gliederung_zahl_lesen(const QString& zeile, int16_t& feld) {
    try {
        feld = ganzzahl16(zahl_lesen(zeile));
    } catch (const Laufzeitfehler&) {
    }
}

// The tag compared by its character codes in the file's code page.
bool kennung_vor(const QString& kennung, const QString& vergleich) {
    return text_nach_ansi(kennung) < text_nach_ansi(vergleich);
}

QString gliederung_ohne_endung(const QString& gewaehlt) {
    const QString p = pfad_nativ(gewaehlt);
    const qsizetype trenner = p.lastIndexOf(QLatin1Char('/'));
    // The last point counts as an extension only when it stands after the last slash: a.b/plan
    // stays as it is, a.b/plan.txt becomes a.b/plan. With neither point nor slash both searches
    // give -1 and the name is kept.
    const qsizetype punkt = p.lastIndexOf(QLatin1Char('.'));
    return punkt > trenner ? p.left(punkt) : p;
}

bool gliederung_schreiben(const QString& pfad, const QStringList& zeilen) {
    QString fehler;
    warten_beginnen();
    if (!textdatei_gesperrt_schreiben(pfad, zeilen, &fehler)) {
        fehler_anzeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gespeichert werden:") +
                            QLatin1Char('\r') + fehler + QLatin1Char('\r') +
                            QStringLiteral("Die bisherige Datei bleibt unverändert."),
                        MB_KRITISCH, QStringLiteral("Disk-Fehler !"));
        return false;
    }
    warten_beenden();
    return true;
}

// A structure file of two structures with the year's reserve counts.
Gliederungsdatei gliederungsdatei_von(const std::array<Gliederung, 2>& gliederung, int16_t auswahl) {
    // The result serves in both directions: as the content to be written, and as the starting
    // values of a read, where a field the file does not carry keeps what is set here.
    Gliederungsdatei datei;
    datei.gliederung = gliederung;
    datei.reservezahl = {Gliederungen.gliederung[0].reservezahl, Gliederungen.gliederung[1].reservezahl};
    datei.auswahl = auswahl;
    return datei;
}

}  // namespace

QStringList gliederungsdatei_zeilen(const Gliederungsdatei& datei) {
    QStringList zeilen;
    zeilen << KONTENARTEN_KENNUNG_5 << gliederung_zahlzeile(datei.gliederung[0].letzte_zeile)
           << gliederung_zahlzeile(datei.gliederung[1].letzte_zeile) << gliederung_zahlzeile(datei.reservezahl[0])
           << gliederung_zahlzeile(datei.reservezahl[1]) << gliederung_zahlzeile(datei.auswahl);
    for (const Gliederung& g : datei.gliederung) {
        // letzte_zeile is the index of the last line, so 0 writes one line and -1 writes none.
        const int letzte = std::min<int>(g.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
        for (int i = 0; i <= letzte; ++i) kontenart_zeilen_anhaengen(zeilen, g.zeilen[static_cast<size_t>(i)]);
    }
    return zeilen;
}

QStringList gliederung_textexport_zeilen(const std::array<Gliederung, 2>& gliederung) {
    QStringList zeilen;
    const QChar q = QLatin1Char('"');
    for (int s = 0; s < 2; ++s) {
        const Gliederung& g = gliederung[static_cast<size_t>(s)];
        const int letzte = std::min<int>(g.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
        for (int i = 0; i <= letzte; ++i) {
            const KontenartSatz& z = g.zeilen[static_cast<size_t>(i)];
            const QString vorsatz =
                QStringLiteral("KONTEN_ART(") + zahl_text(i) + QLatin1Char(',') + zahl_text(s) + QStringLiteral(").");
            zeilen << vorsatz + QStringLiteral("TEXT=") + q + kontenart_text(z.TEXT) + q
                   << vorsatz + QStringLiteral("ART=") + zahl_text(z.ART)
                   << vorsatz + QStringLiteral("ART2=") + q + kontenart_kennung(z.ART2) + q
                   << vorsatz + QStringLiteral("ART3=") + zahl_text(z.ART3)
                   << vorsatz + QStringLiteral("INFO=") + q + kontenart_info(z.INFO) + q
                   << vorsatz + QStringLiteral("KOMMENTAR=") + zahl_text(z.KOMMENTAR)
                   << vorsatz + QStringLiteral("BERECHNUNG=") + zahl_text(z.BERECHNUNG)
                   << vorsatz + QStringLiteral("INDEX1=") + zahl_text(z.INDEX1)
                   << vorsatz + QStringLiteral("pos_kontenplan=") + zahl_text(z.pos_kontenplan)
                   << vorsatz + QStringLiteral("INDEX3=") + zahl_text(z.INDEX3);
        }
    }
    return zeilen;
}

Gliederungslesung gliederungsdatei_lesen(const QString& pfad, Gliederungsdatei& ziel, QString* fehler) {
    if (!datei_existiert(pfad)) return Gliederungslesung::fehlt;
    QStringList zeilen;
    QString grund;
    if (!textdatei_gesperrt_lesen(pfad, zeilen, &grund)) {
        if (fehler) *fehler = grund;
        return Gliederungslesung::nicht_lesbar;
    }
    // value(0) gives an empty text for a file without lines instead of reaching past the list;
    // that text sorts before the version 4 tag and ends as alte_kennung.
    const QString kennung = zeilen.value(0);
    if (kennung_vor(kennung, KONTENARTEN_KENNUNG_4)) return Gliederungslesung::alte_kennung;
    // The tags are compared by order, not for equality: KONTENARTEN4 is read with six lines per
    // record, KONTENARTEN5 and whatever sorts after it with ten.
    const bool version5 = !kennung_vor(kennung, KONTENARTEN_KENNUNG_5);
    const int felder = version5 ? 10 : 6;

    // The work is done on a copy, so each early return below leaves ziel untouched. The copy also
    // supplies the values for fields a version 4 file lacks and for numbers that do not fit.
    Gliederungsdatei neu = ziel;
    if (zeilen.size() < 6) return Gliederungslesung::unvollstaendig;
    // The counts as they stand in the file, checked against the table before any line.
    std::array<double, 2> anzahl{zahl_lesen(zeilen[1]), zahl_lesen(zeilen[2])};
    // The check has to use the double values: gliederung_zahl_lesen would swallow a count such as
    // 70000 and silently keep the old one. The negated form also refuses a value that is not a
    // number; 250.4 passes, 250.5 does not.
    for (double a : anzahl)
        if (!(a > -0.5 && a < GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE + 0.5)) return Gliederungslesung::zu_viele_zeilen;
    gliederung_zahl_lesen(zeilen[1], neu.gliederung[0].letzte_zeile);
    gliederung_zahl_lesen(zeilen[2], neu.gliederung[1].letzte_zeile);
    gliederung_zahl_lesen(zeilen[3], neu.reservezahl[0]);
    gliederung_zahl_lesen(zeilen[4], neu.reservezahl[1]);
    gliederung_zahl_lesen(zeilen[5], neu.auswahl);

    // Both counts are last indexes, hence the two additions of 1. With 2 and 0 there are four
    // records, which need 6 + 4 * 10 = 46 lines in version 5 and 6 + 4 * 6 = 30 in version 4. This
    // test is what lets the loop below index zeilen without further checks; surplus lines at the
    // end are ignored.
    const qsizetype noetig =
        6 + qsizetype(neu.gliederung[0].letzte_zeile + 1 + neu.gliederung[1].letzte_zeile + 1) * felder;
    if (zeilen.size() < noetig) return Gliederungslesung::unvollstaendig;

    int n = 6;
    // n runs on from the first structure into the second, since nothing in the file separates
    // them. Slots after letzte_zeile keep the content they had in ziel.
    for (Gliederung& g : neu.gliederung) {
        for (int i = 0; i <= g.letzte_zeile; ++i) {
            KontenartSatz& z = g.zeilen[static_cast<size_t>(i)];
            z.TEXT = kontenart_text(zeilen[n++]);
            gliederung_zahl_lesen(zeilen[n++], z.ART);
            z.ART2 = kontenart_kennung(zeilen[n++]);
            gliederung_zahl_lesen(zeilen[n++], z.ART3);
            z.INFO = kontenart_info(zeilen[n++]);
            gliederung_zahl_lesen(zeilen[n++], z.KOMMENTAR);
            // These four lines exist only from version 5 on. Skipping them for version 4 keeps n
            // at the start of the next record and leaves the fields at their former values.
            if (version5) {
                gliederung_zahl_lesen(zeilen[n++], z.BERECHNUNG);
                gliederung_zahl_lesen(zeilen[n++], z.INDEX1);
                gliederung_zahl_lesen(zeilen[n++], z.pos_kontenplan);
                gliederung_zahl_lesen(zeilen[n++], z.INDEX3);
            }
        }
    }
    ziel = neu;
    return Gliederungslesung::gelesen;
}

void gliederungslesung_melden(Gliederungslesung ergebnis, const QString& pfad, const QString& fehler) {
    QString text;
    switch (ergebnis) {
    // Both cases return before the message, so a caller may pass a missing file's result on and
    // nothing is shown.
    case Gliederungslesung::gelesen:
    case Gliederungslesung::fehlt: return;
    case Gliederungslesung::alte_kennung:
        text = QStringLiteral("Die Datei ") + pfad +
               QStringLiteral(" ist keine Kontenarten-Datei und wird nicht gelesen !");
        break;
    case Gliederungslesung::zu_viele_zeilen:
        text =
            QStringLiteral("Die Datei ") + pfad +
            QStringLiteral(" ist beschädigt: eine Gliederung hat mehr als 251 Zeilen. Die Datei wird nicht gelesen !");
        break;
    case Gliederungslesung::unvollstaendig:
        text = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist unvollständig und wird nicht gelesen !");
        break;
    case Gliederungslesung::nicht_lesbar:
        text = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelesen werden:") +
               QLatin1Char('\r') + fehler;
        break;
    }
    fehler_anzeigen(text, MB_KRITISCH, QStringLiteral("Kontenarten"));
}

QString kontenarten_pfad() { return datei_finden(jahresordner() + KONTENARTEN_DATEI); }

bool kontenarten_speichern() {
    // The choice written to the file is the structure in force, which kontenarten_laden puts back
    // into force.
    Gliederungsdatei datei = gliederungsdatei_von(Gliederungen.gliederung, Gliederungen.aktive_gliederung);
    return gliederung_schreiben(kontenarten_pfad(), gliederungsdatei_zeilen(datei));
}

void kontenarten_laden() {
    const QString pfad = kontenarten_pfad();
    // Filled from the year's present state, so that loading a version 4 file changes only the
    // fields which that file holds.
    Gliederungsdatei datei = gliederungsdatei_von(Gliederungen.gliederung, Gliederungen.aktive_gliederung);
    QString fehler;
    const Gliederungslesung e = gliederungsdatei_lesen(pfad, datei, &fehler);
    if (e == Gliederungslesung::alte_kennung) return;  // an older tag is passed over without a word
    if (e != Gliederungslesung::gelesen) {
        gliederungslesung_melden(e, pfad, fehler);
        return;
    }
    Gliederungen.gliederung = datei.gliederung;
    // These assignments must follow the copy of the structures: the reader puts the counts into
    // datei.reservezahl, while the copied structures still carry the former ones.
    Gliederungen.gliederung[0].reservezahl = datei.reservezahl[0];
    Gliederungen.gliederung[1].reservezahl = datei.reservezahl[1];
    // A choice in the file that is not GLIEDERUNG_KOMPLEX counts as the simple structure, so
    // aktive_gliederung cannot take a third value here.
    Gliederungen.aktive_gliederung = datei.auswahl == GLIEDERUNG_KOMPLEX ? GLIEDERUNG_KOMPLEX : GLIEDERUNG_EINFACH;
}

QString gliederungsdatei_name(const QString& gewaehlt) {
    return gliederung_ohne_endung(gewaehlt) + QStringLiteral(".ART");
}

bool gliederung_exportieren(const QString& name) {
    Gliederungsdatei datei = gliederungsdatei_von(Exportgliederung.gliederung, Gliederungen.aktive_gliederung);
    // The extension is appended here, not exchanged: plan.alt is written as plan.alt.ART, whereas
    // gliederungsdatei_name would make plan.ART of it.
    return gliederung_schreiben(pfad_nativ(name) + QStringLiteral(".ART"), gliederungsdatei_zeilen(datei));
}

bool gliederung_als_text_exportieren(const QString& name) {
    return gliederung_schreiben(pfad_nativ(name) + QStringLiteral(".ART"),
                                gliederung_textexport_zeilen(Exportgliederung.gliederung));
}

bool gliederung_importieren_aus(const QString& gewaehlt) {
    warten_beginnen();
    QString pfad = gliederungsdatei_name(gewaehlt);
    // The check gets a copy of its own, so pfad keeps the name whatever happens to the argument.
    QString pruefpfad = pfad;
    if (!dateipfad_pruefen(pruefpfad, 0)) {
        warten_beenden();
        return false;
    }
    pfad = datei_finden(pfad);
    Gliederungsdatei datei = gliederungsdatei_von(Exportgliederung.gliederung, Exportgliederung.angezeigte_gliederung);
    QString fehler;
    const Gliederungslesung e = gliederungsdatei_lesen(pfad, datei, &fehler);
    if (e != Gliederungslesung::gelesen) {
        // A missing file gets no message, so the busy state is ended directly; the other results
        // go to the message routine.
        if (e == Gliederungslesung::fehlt)
            warten_beenden();
        else
            gliederungslesung_melden(e, pfad, fehler);
        return false;
    }
    Exportgliederung.gliederung = datei.gliederung;
    // The reserve counts go into the year's structures even though the lines go into
    // Exportgliederung, because gliederungsdatei_von takes them from there for the next export. An
    // import therefore changes these two values before anything is taken over.
    Gliederungen.gliederung[0].reservezahl = datei.reservezahl[0];
    Gliederungen.gliederung[1].reservezahl = datei.reservezahl[1];
    Exportgliederung.angezeigte_gliederung =
        datei.auswahl == GLIEDERUNG_KOMPLEX ? GLIEDERUNG_KOMPLEX : GLIEDERUNG_EINFACH;
    warten_beenden();
    return true;
}

bool gliederung_importieren(QObject* fenster) {
    const QString gewaehlt = dateiauswahl_zeigen(fenster, 11, 1, Mandantenkontext.Mandantenordner);
    // An empty name means that nothing was chosen. gliederung_uebernehmen has already begun the
    // busy state when it calls this, so it must be ended before leaving.
    if (gewaehlt.isEmpty()) {
        warten_beenden();
        return false;
    }
    return gliederung_importieren_aus(gewaehlt);
}

void exportgliederung_uebernehmen() {
    for (int s = 0; s < 2; ++s) {
        Gliederung& jahr = Gliederungen.gliederung[static_cast<size_t>(s)];
        const Gliederung& export_ = Exportgliederung.gliederung[static_cast<size_t>(s)];
        jahr.letzte_zeile = export_.letzte_zeile;
        // Whole records are copied, but only up to the last line: with letzte_zeile 2 the slots 0
        // to 2 are replaced and later slots keep their old content outside the count. The reserve
        // count is not copied, as the import has already set it.
        for (int i = 0; i <= export_.letzte_zeile && i < GLIEDERUNG_ZEILEN; ++i)
            jahr.zeilen[static_cast<size_t>(i)] = export_.zeilen[static_cast<size_t>(i)];
    }
}

bool gliederung_uebernehmen(QObject* fenster) {
    const int antwort = meldung_zeigen(
        QStringLiteral("Sind Sie sicher, daß Sie eine externe Gliederung übernehmen wollen ? Bedenken Sie, die alte "
                       "Gliederung wird gelöscht !"),
        MB_JANEIN + MB_FRAGE, QStringLiteral("neue Gliederung"));
    if (antwort != ANTWORT_JA) return false;
    warten_beginnen();
    // The import fills Exportgliederung only, so on a cancelled choice or an unreadable file the
    // year's lines are still the old ones.
    if (!gliederung_importieren(fenster)) return false;
    exportgliederung_uebernehmen();
    warten_beenden();
    return true;
}
