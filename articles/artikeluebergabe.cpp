/*
 * Turns the inputs of the article window into the values of a hand-over, stores them in an INI
 * section and two text files, and reads single keys back for the window that asked. Values and
 * keys are matched by position alone: the key list, the order in which the values are appended and
 * the place constants have to change together. Writing runs in fixed steps, section first and text
 * files after it, and stops at the first failure without undoing the steps before, so only the
 * returned result tells whether a hand-over is complete.
 */
#include "articles/artikeluebergabe.h"

#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

namespace {
const QString WARENABLAGE = QStringLiteral("ABLAGE.INI");
const QString WARENABSCHNITT = QStringLiteral("Waren_Zwischenspeicher");

QString eingabe1(const Artikeleingaben& e, int i) { return e.value(QStringLiteral("Text1(%1)").arg(i)); }

// Values are given for this many units; without a usable unit they count for one.
double warenuebergabe_preiseinheit(const Artikeleingaben& e) {
    const double einheit = zahl_lesen(e.value(QStringLiteral("Combo8")));
    // A negative unit also gives 1, so the divisions by the result can neither divide by zero nor
    // turn a sign.
    return einheit > 0 ? einheit : 1;
}

// The places of the keys a supplier row replaces.
constexpr int WARENUEBERGABE_LIEFERANTEN_NR = 1;
// These places index werte directly, so a key inserted before one of them in
// warenuebergabe_schluessel() shifts its number.
constexpr int WARENUEBERGABE_MATERIAL = 2;
constexpr int WARENUEBERGABE_MATERIAL_GK = 3;
constexpr int WARENUEBERGABE_LIEFERANT = 12;

bool textdatei(const QString& name, const QString& inhalt, QString* fehler) {
    QString grund;
    // Folder and name are joined without a separator, so the folder path has to end in one.
    const QString pfad = warenuebergabe_ordner() + name;
    // A link put in place of the file is refused, never written through: the hand-over goes
    // nowhere but into the suite's own folder.
    if (datei_atomar_schreiben(pfad, text_nach_ansi(inhalt), &grund, Dateirechte::nur_besitzer)) return true;
    if (fehler)
        *fehler = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht geschrieben werden. ") + grund;
    return false;
}
}  // namespace

const QStringList& warenuebergabe_schluessel() {
    static const QStringList s = {QStringLiteral("Schluessel"),
                                  QStringLiteral("Lieferanten_Nr"),
                                  QStringLiteral("Material"),
                                  QStringLiteral("Material_GK"),
                                  QStringLiteral("Lager"),
                                  QStringLiteral("Lager_GK"),
                                  QStringLiteral("Fremd"),
                                  QStringLiteral("Fremd_GK"),
                                  QStringLiteral("Maschinen"),
                                  QStringLiteral("Maschinen_GK"),
                                  QStringLiteral("Lohn"),
                                  QStringLiteral("Lohn_GK"),
                                  QStringLiteral("Lieferant"),
                                  QStringLiteral("Datum"),
                                  QStringLiteral("Bezeichnung1"),
                                  QStringLiteral("Bezeichnung2"),
                                  QStringLiteral("ME")};
    return s;
}

Warenuebergabe warenuebergabe_aus_eingaben(const Artikeleingaben& e) {
    const double einheit = warenuebergabe_preiseinheit(e);
    Warenuebergabe u;
    u.werte << eingabe1(e, 0) << eingabe1(e, 12);
    // Values and factors alternate at places 2 to 11: i = 0 takes value Text1(1) and factor
    // Text1(2), i = 4 takes Text1(9) and Text1(10). With a unit of 100 a value of 250 is handed
    // over as 2.5, while its factor stays undivided.
    for (int i = 0; i < 5; ++i)
        u.werte << zahl_text(zahl_lesen(eingabe1(e, 2 * i + 1)) / einheit)
                << zahl_text(zahl_lesen(eingabe1(e, 2 * i + 2)));
    u.werte << eingabe1(e, 11) << e.value(QStringLiteral("Panel3D1")) << eingabe1(e, 13) << eingabe1(e, 34)
            << e.value(QStringLiteral("Combo7"));
    u.langtext = e.value(QStringLiteral("Text2"));
    // The two short texts are already among the values as Bezeichnung1 and Bezeichnung2; they are
    // carried again here for Kurztext.txt.
    u.kurztext1 = eingabe1(e, 13);
    u.kurztext2 = eingabe1(e, 34);
    return u;
}

Warenuebergabe warenuebergabe_aus_lieferantenzeile(const Artikeleingaben& e, int zeile) {
    Warenuebergabe u = warenuebergabe_aus_eingaben(e);
    // A row outside 1 to 5 leaves the hand-over of the main supplier unchanged.
    if (zeile < 1 || zeile > 5) return u;
    // Row r: supplier Text1(13 + r), purchase value Text1(17 + 2r), factor Text1(18 + 2r),
    // supplier number Text1(28 + r).
    u.werte[WARENUEBERGABE_LIEFERANT] = eingabe1(e, 13 + zeile);
    // Row 3, for example, takes its supplier from Text1(16), its value from Text1(23), its factor
    // from Text1(24) and its number from Text1(31).
    u.werte[WARENUEBERGABE_MATERIAL] =
        zahl_text(zahl_lesen(eingabe1(e, 17 + 2 * zeile)) / warenuebergabe_preiseinheit(e));
    u.werte[WARENUEBERGABE_MATERIAL_GK] = zahl_text(zahl_lesen(eingabe1(e, 18 + 2 * zeile)));
    u.werte[WARENUEBERGABE_LIEFERANTEN_NR] = zeile == 1 ? eingabe1(e, 12) : eingabe1(e, 28 + zeile);
    return u;
}

QString warenuebergabe_ordner() {
    const QString ordner = windowsordner_ermitteln();
    // Set anew on each call, so textdatei narrows the folder before each file it writes.
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ordner;
}

bool warenuebergabe_schreiben(const Warenuebergabe& u, QString* fehler) {
    QList<QPair<QString, QString>> werte;
    const QStringList& schluessel = warenuebergabe_schluessel();
    // value(i) gives an empty text where werte is too short, so every key is still written.
    for (int i = 0; i < schluessel.size(); ++i) werte.append({schluessel.at(i), u.werte.value(i)});
    return warenuebergabe_schreiben(werte, u.langtext, u.kurztext1, u.kurztext2, fehler);
}

bool warenuebergabe_schreiben(const QList<QPair<QString, QString>>& werte, const QString& langtext,
                              const QString& kurztext1, const QString& kurztext2, QString* fehler) {
    const QString datei = ini_pfad(WARENABLAGE);
    QString grund;
    // Holds grund by reference and so reports the reason left by the step that has just failed. It
    // serves the INI steps only; textdatei words its own failures.
    const auto nicht_geschrieben = [&] {
        if (fehler)
            *fehler = QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden.") +
                      (grund.isEmpty() ? QString() : QLatin1Char(' ') + grund);
        return false;
    };
    // Emptied first, so that no key of an earlier hand-over of another kind stays behind.
    if (QFile::exists(datei) && !profil_abschnitt_loeschen(datei, WARENABSCHNITT, &grund)) return nicht_geschrieben();
    QList<Profilwert> liste;
    for (const auto& [schluessel, wert] : werte) liste.append({WARENABSCHNITT, schluessel, wert});
    if (!profil_schreiben_mehrere(datei, liste, &grund)) return nicht_geschrieben();
    const QString crlf = QStringLiteral("\r\n");
    if (!textdatei(QStringLiteral("langtext.txt"), langtext + crlf, fehler)) return false;
    // A lone carriage return parts the two short texts and CR LF ends the file, so the parting
    // stays even when one of them is empty.
    return textdatei(QStringLiteral("Kurztext.txt"), kurztext1 + QLatin1Char('\r') + kurztext2 + crlf, fehler);
}

QString warenuebergabe_lesen(const QString& schluessel) {
    // The default depends on the key asked for, so a hand-over that writes no ME still reads back
    // with a unit.
    const QString vorgabe =
        schluessel.compare(QStringLiteral("ME"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Stück") : QString();
    return profil_lesen(ini_pfad(WARENABLAGE), QStringLiteral("WAREN_Zwischenspeicher"), schluessel, vorgabe);
}
