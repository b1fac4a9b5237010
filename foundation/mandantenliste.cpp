/*
 * Reads the client list from ZELVO.INI and writes back the entries changed here without
 * overwriting what another user stored meanwhile. The list as last read is kept beside the
 * editable Mandantenliste; storing compares the two and hands each change over together with the
 * value it was based on. Refused entries are reported and the list is read again.
 * mandantenliste_lesen therefore has to run before the first mandantenliste_aendern, as the kept
 * copy starts out empty.
 */
#include "foundation/mandantenliste.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace {

QString mandantenliste_datei() { return Programmordner + QStringLiteral("ZELVO.INI"); }

const QString& mandantenabschnitt() {
    static const QString s = QStringLiteral("Mandanten");
    return s;
}

// "Mand 0", "Pfad 12": the index in the decimal form with its leading blank.
QString listenschluessel(const char* wort, int index) { return QLatin1String(wort) + zahl_text(index); }

// Index 0 gives "FIRMA", 1 to 18 give "Mandant1" to "Mandant18", and from 19 on it is "DEMO".
// Reading and changing both use these defaults, so they have to agree.
QString vorgabe_mandant(int index) {
    if (index == 0) return QStringLiteral("FIRMA");
    if (index >= 19) return QStringLiteral("DEMO");
    return QStringLiteral("Mandant") + QString::number(index);
}

using Mandantenstand = std::array<Mandanteneintrag, MANDANTEN_ANZAHL>;

// The list as this program last read or stored it: what its changes are made against.
Mandantenstand& gelesene_liste() {
    static Mandantenstand liste;
    return liste;
}

// The fields of an entry as the list holds them, from the texts of their keys.
QString basispfad_aus(const QString& gespeichert) { return pfad_nativ(gespeichert); }
QString bemerkung_aus(const QString& gespeichert) { return text_fest(gespeichert, BEMERKUNG_LAENGE); }

Mandantenstand mandantenstand_lesen() {
    const QString datei = mandantenliste_datei();
    Mandantenstand liste;
    // ini_lesen shows a read error itself and gives the empty text.
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i)
        liste[i].Mandant = ini_lesen(mandantenabschnitt(), listenschluessel("Mand", i), vorgabe_mandant(i), datei);
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        liste[i].Basispfad =
            basispfad_aus(ini_lesen(mandantenabschnitt(), listenschluessel("Pfad", i), Programmordner, datei));
        liste[i].Bemerkung =
            bemerkung_aus(ini_lesen(mandantenabschnitt(), listenschluessel("Name", i), QString(), datei));
    }
    return liste;
}

// Remarks are compared in the form bemerkung_aus gives them, so a typed remark and its stored form
// do not count as a change.
bool gleiche_eintraege(const Mandanteneintrag& a, const Mandanteneintrag& b) {
    return a.Mandant == b.Mandant && a.Basispfad == b.Basispfad &&
           bemerkung_aus(a.Bemerkung) == bemerkung_aus(b.Bemerkung);
}

// A refused entry in words: as it was read here, and what the file holds now.
QString ablehnungstext(int index, const Mandanteneintrag& gelesen, const Mandanteneintrag& gespeichert) {
    // Users count from 1: the entry stored under "Mand 4" is called "Eintrag 5".
    const QString eintrag = QStringLiteral("Eintrag ") + QString::number(index + 1);
    const QString name = gelesen.Mandant.isEmpty() ? QStringLiteral("Der leere ") + eintrag
                                                   : QStringLiteral("Der Mandant '") + gelesen.Mandant +
                                                         QStringLiteral("' (") + eintrag + QLatin1Char(')');
    // An empty key counts as deleted only if the entry was filled when it was read; otherwise the
    // text below names what is stored now.
    if (gespeichert.Mandant.isEmpty() && !gelesen.Mandant.isEmpty())
        return name + QStringLiteral(
                          " ist gelöscht: ein anderer Benutzer hat ihn entfernt, nachdem er hier gelesen wurde. "
                          "Diese Änderung wurde nicht gespeichert.");
    return name + QStringLiteral(" ist geändert: ein anderer Benutzer hat dort '") + gespeichert.Mandant +
           QStringLiteral("' mit dem Pfad ") + gespeichert.Basispfad +
           QStringLiteral(" gespeichert, nachdem er hier gelesen wurde. Diese Änderung wurde nicht gespeichert.");
}

}  // namespace

void mandantenliste_lesen() {
    gelesene_liste() = mandantenstand_lesen();
    Mandantenliste = gelesene_liste();
}

bool mandantenliste_aendern() {
    const QString datei = mandantenliste_datei();
    const QString& abschnitt = mandantenabschnitt();
    // This has to be a copy: mandantenliste_lesen replaces the kept list further down, and the
    // refusal texts still need the old entries.
    const Mandantenstand gelesen = gelesene_liste();
    QList<Profilaenderung> aenderungen;
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        const Mandanteneintrag& g = gelesen[static_cast<size_t>(i)];
        const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(i)];
        // Skipping unchanged entries leaves alone what others have stored there.
        if (gleiche_eintraege(g, e)) continue;
        // The file may spell a path differently from the list, so the stored text is converted
        // before it is compared; the remark below is treated likewise.
        const auto als_basispfad = [](const QString& gespeichert, const QString& wert) {
            return basispfad_aus(gespeichert) == wert;
        };
        const auto als_bemerkung = [](const QString& gespeichert, const QString& wert) {
            return bemerkung_aus(gespeichert) == wert;
        };
        // The three keys of an entry carry the same number i, by which a refusal is traced back to
        // its entry.
        aenderungen.append({abschnitt, listenschluessel("Mand", i), g.Mandant, e.Mandant, vorgabe_mandant(i), i});
        aenderungen.append(
            {abschnitt, listenschluessel("Pfad", i), g.Basispfad, e.Basispfad, Programmordner, i, als_basispfad});
        aenderungen.append({abschnitt, listenschluessel("Name", i), bemerkung_aus(g.Bemerkung),
                            bemerkung_aus(e.Bemerkung), QString(), i, als_bemerkung});
    }
    QString fehler;
    const std::optional<QList<Profilablehnung>> abgelehnt = profil_aendern_wie_gezeigt(datei, aenderungen, &fehler);
    // Returning before the list is read again keeps the typed entries and the kept copy, so the
    // same changes can be tried once more.
    if (!abgelehnt) {
        fehler_anzeigen(QStringLiteral("Die Mandantenliste konnte nicht gespeichert werden:") + QLatin1Char('\r') +
                            pfad_nativ(datei) + (fehler.isEmpty() ? QString() : QLatin1Char('\r') + fehler),
                        MB_KRITISCH, QStringLiteral("Fehler !"));
        return false;
    }
    // A set, because several keys of one entry may be refused while it is reported once.
    QSet<int> verweigert;
    for (const Profilablehnung& p : *abgelehnt) verweigert.insert(p.eintrag);
    // Every entry as the file holds it now, another's new clients included; a refused one keeps
    // what was typed.
    const Mandantenstand getippt = Mandantenliste;
    // Overwrites Mandantenliste as well, which is why the typed entries are put aside first.
    mandantenliste_lesen();
    QStringList texte;
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        if (!verweigert.contains(i)) continue;
        const size_t k = static_cast<size_t>(i);
        texte << ablehnungstext(i, gelesen[k], Mandantenliste[k]);
        // Only after the text is built, since that needs the stored entry. The kept copy now holds
        // the file's state and Mandantenliste the typed one, so the next call offers this entry
        // again, based on the newer values.
        Mandantenliste[k] = getippt[k];
    }
    if (!texte.isEmpty()) meldung_zeigen(texte.join(QLatin1Char('\r')), MB_AUSRUF, QStringLiteral("Mandanten"));
    return texte.isEmpty();
}
