/*
 * Holds the way of the document kinds between memory and their file. Reading empties the table,
 * lets the host program fill in its defaults and then lays the file's values over them. It also
 * remembers folder, name and state of the file, which dokumentarten_auffrischen uses to read again
 * after a change from elsewhere. Reader and writer must keep the same order of lines, since the
 * values carry no names.
 */
#include "foundation/dokumentarten.h"

#include "foundation/dateidienste.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

namespace {

// Where the table was read from last, and its file then.
QString dokumentarten_ordner;
QString dokumentarten_name;
Dateiquelle dokumentarten_quelle;

void dokumentarten_leeren() {
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
    for (auto& zeile : Formularschalter) zeile = {};
    // Has to come after the reset above, which blanks the folders too.
    dokumentartenordner_setzen(Mandantenkontext.Mandantenordner);
}

}  // namespace

Zahlregel kopienregel() { return ganzzahlregel(QStringLiteral("Die Zahl der Kopien"), 0, KOPIEN_HOECHSTENS); }

QString dokument_bezeichnung(int16_t art, const QString& nummer) {
    // A kind outside 0 to DOKUMENTARTEN_LETZTE counts as one without a name, so the number alone
    // is returned.
    const QString name = art >= 0 && art <= DOKUMENTARTEN_LETZTE ? Dokumentarten[art].Name.trimmed() : QString();
    const QString n = nummer.trimmed();
    if (name.isEmpty() || n.isEmpty()) return name + n;
    return name + QLatin1Char(' ') + n;
}

void dokumentarten_lesen(QString& ordner, const QString& name, int16_t meldung) {
    // Emptied first: nothing of the client read before stays; the program's defaults
    // stand for whatever the file does not hold.
    dokumentarten_leeren();
    hostmodul().dokumentarten_vorbelegen();
    const QString datei = name + QStringLiteral(".REA");
    // Remembered before it is read: a write meanwhile is read at the next refresh.
    dokumentarten_ordner = ordner;
    dokumentarten_name = name;
    dokumentarten_quelle.merken(ordner.isEmpty() ? QString() : ordner_abschliessen(ordner) + datei);
    if (!datei_pruefen(ordner, datei, meldung)) return;
    ordner = ordner_abschliessen(ordner);
    const QString pfad = ordner + datei;
    Zeilenleser leser;
    QString tag;
    if (!leser.oeffnen(pfad, tag)) return;
    if (tag.isEmpty() || !kennung_ab(tag, QStringLiteral("1"))) return;
    int16_t letzter = 0;
    if (!leser.anzahl(letzter, DOKUMENTARTEN_LETZTE, pfad)) return;
    const bool ab2 = kennung_ab(tag, QStringLiteral("2"));
    const bool ab3 = kennung_ab(tag, QStringLiteral("3"));
    const bool ab4 = kennung_ab(tag, QStringLiteral("4"));
    // letzter is an index, not a count: 3 means the four kinds 0 to 3. The kinds after it keep
    // their defaults.
    for (int i = 0; i <= letzter; ++i) {
        DokumentartSatz& d = Dokumentarten[static_cast<size_t>(i)];
        leser.zeile(d.Name);
        for (int16_t& o : d.Druckoption) leser.ganzzahl(o);
        leser.zeile(d.Kurzzeichen);
        leser.ganzzahl(d.Kopien);
        if (ab2) {
            leser.ganzzahl(d.Layouttyp);
            for (int16_t& w : d.Weitere) leser.ganzzahl(w);
        }
        if (ab4) {
            QString o;
            // The folder is replaced just when its line could be read; otherwise the one set
            // before stays.
            if (leser.zeile(o)) d.Ordner = pfad_nativ(o);
        }
    }
    if (ab3)
        for (auto& zeile : Formularschalter)
            for (int16_t& s : zeile) leser.ganzzahl(s);
    // Reported once at the end; what was read up to then stays in the table.
    if (!leser.schaden().isEmpty()) datei_beschaedigt_melden(pfad, leser.schaden());
}

bool dokumentarten_speichern(const QString& pfad) {
    // The version tag and the last index lead the file, as the reader expects them; the whole
    // table is written, whatever version it was read from.
    QStringList zeilen{QStringLiteral("4"), zahl_text(DOKUMENTARTEN_LETZTE)};
    for (const DokumentartSatz& d : Dokumentarten) {
        zeilen << d.Name;
        for (int16_t o : d.Druckoption) zeilen << zahl_text(o);
        zeilen << d.Kurzzeichen << zahl_text(d.Kopien) << zahl_text(d.Layouttyp);
        for (int16_t w : d.Weitere) zeilen << zahl_text(w);
        zeilen << d.Ordner;
    }
    // The switches follow after the last kind, four layout types with three each, so 12 lines.
    for (const auto& zeile : Formularschalter)
        for (int16_t s : zeile) zeilen << zahl_text(s);
    const bool ok = textdatei_sichern(pfad + QStringLiteral(".REA"), zeilen);
    // The file the table came from, as written now, is no change of another program.
    if (ok && !dokumentarten_quelle.pfad.isEmpty() &&
        datei_finden(pfad + QStringLiteral(".REA")) == datei_finden(dokumentarten_quelle.pfad))
        dokumentarten_quelle.merken(dokumentarten_quelle.pfad);
    return ok;
}

void dokumentarten_auffrischen() {
    if (!dokumentarten_quelle.veraendert()) return;
    // A copy, because dokumentarten_lesen changes the folder variable it is given and sets
    // dokumentarten_ordner itself.
    QString ordner = dokumentarten_ordner;
    dokumentarten_lesen(ordner, dokumentarten_name, 0);
}
