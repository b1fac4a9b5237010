#include "printing/briefkopf.h"

#include "foundation/dateidienste.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/dokumentkopf.h"
#include "printing/druckmodul.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>

namespace {
struct Briefkopfelement {
    int index;
    QString (*text)();
    int16_t DruckschalterSatz::*schalter;
    SchriftSatz DruckLayoutSatz::*schrift;
    double x, y;
};

const FirmenstammdatenSatz& fs() { return Firmenstammdaten; }

// The elements in their print order, with their default places.
const std::array<Briefkopfelement, 17>& briefkopfelemente() {
    using D = DruckschalterSatz;
    using L = DruckLayoutSatz;
    static const std::array<Briefkopfelement, 17> elemente{{
        {0, [] { return fs().Name1; }, &D::Name1, &L::RE_KOPF_A1, 14.5, 0},
        {1, [] { return fs().Name2; }, &D::Name2, &L::RE_KOPF_A2, 14.5, 0.8},
        {2, [] { return fs().Strasse; }, &D::Strasse, &L::RE_KOPF_A3, 14.5, 1.4},
        {3, [] { return fs().PLZ + QLatin1Char(' ') + fs().Ort; }, &D::Ort, &L::RE_KOPF_A4, 14.5, 1.9},
        {4, [] { return QStringLiteral("Bank: ") + fs().Bank_Name; }, &D::Bank_Name, &L::RE_KOPF_b1, 14, 28.5},
        {5, [] { return QStringLiteral("BLZ: ") + fs().Bank_BLZ; }, &D::Bank_Name, &L::RE_KOPF_b2, 14, 28.8},
        {7, [] { return QStringLiteral("Konto: ") + fs().Bank_Konto; }, &D::Bank_Name, &L::RE_KOPF_b3, 14, 29.1},
        {8, [] { return QStringLiteral("Telefon :") + fs().Telefon; }, &D::Telefon, &L::RE_KOPF_t1, 0, 28.5},
        {9, [] { return QStringLiteral("Telefax :") + fs().Telefax; }, &D::Telefax, &L::RE_KOPF_t1, 0, 28.8},
        {10, [] { return fs().Infozeile1; }, &D::Infozeile1, &L::RE_KOPF_i1, 0, 0},
        {11, [] { return fs().Infozeile2; }, &D::Infozeile2, &L::RE_KOPF_i2, 0, 0.5},
        {12, [] { return fs().Infozeile3; }, &D::Infozeile3, &L::RE_KOPF_i3, 0, 1},
        {13, [] { return fs().Infozeile4; }, &D::Infozeile4, &L::RE_KOPF_i4, 0, 1.5},
        {14, [] { return fs().Infozeile5; }, &D::Infozeile5, &L::RE_KOPF_i5, 0, 2},
        {15, [] { return fs().Geschaeftsfuehrer; }, &D::Geschaeftsfuehrer, &L::RE_KOPF_t2, 8, 28.5},
        {16, [] { return fs().HGB_Eintrag; }, &D::HGB_Eintrag, &L::RE_KOPF_t2, 8, 28.8},
        {17, [] { return fs().Steuer_Nummer; }, &D::Steuer_Nummer, &L::RE_KOPF_t2, 8, 29.1},
    }};
    return elemente;
}

void briefkopfschrift_setzen(int16_t ziel, SchriftSatz& s) {
    druck_schrift_setzen(ziel, s.Fett, s.Kursiv, s.Name, s.Groesse, 0);
}

bool schalter_an(int16_t wert) { return wert == 1 || wert == -1; }
}  // namespace

void briefkopf_positionen_vorgeben() {
    for (const Briefkopfelement& e : briefkopfelemente())
        BriefkopfPositionen[static_cast<size_t>(e.index)] = {e.x, e.y};
}

void briefkopf_positionen_lesen(const QString& ordner, const QString& basisname, int16_t meldung) {
    if (!datei_pruefen(ordner, basisname + QStringLiteral(".STA"), meldung)) return;
    const QString pfad = datei_finden(QDir(ordner).filePath(basisname + QStringLiteral(".STA")));
    QStringList zeilen;
    if (!QFileInfo(pfad).isFile() || !textdatei_lesen(pfad, zeilen)) return;
    if (zeilen.size() < 2 || zeilen[0].section(QLatin1Char(','), 0, 0).trimmed() != QLatin1String("2")) return;
    const double letzter = zahl_lesen(zeilen[1]);
    int zeile = 2;
    for (int i = 0; i <= letzter && zeile + 1 < zeilen.size(); ++i, zeile += 2) {
        if (i >= static_cast<int>(BriefkopfPositionen.size())) continue;
        BriefkopfPositionen[static_cast<size_t>(i)] = {zahl_lesen(zeilen[zeile]), zahl_lesen(zeilen[zeile + 1])};
    }
}

QStringList briefkopf_positionen_zeilen() {
    QStringList zeilen;
    zeilen << QStringLiteral("2") << zahl_text(static_cast<double>(BriefkopfPositionen.size() - 1)) + QLatin1Char(' ');
    for (const Briefkopfposition& p : BriefkopfPositionen) zeilen << zahl_text(p.x) << zahl_text(p.y);
    return zeilen;
}

bool briefkopf_positionen_schreiben(const QString& pfad_ohne_endung) {
    const QString pfad = pfad_ohne_endung + QStringLiteral(".STA");
    QString fehler;
    if (textdatei_schreiben(pfad, briefkopf_positionen_zeilen(), &fehler)) return true;
    fehler_anzeigen(QStringLiteral("Die Briefkopf-Positionen konnten nicht gespeichert werden:") + QChar('\r') + pfad +
                        QChar('\r') + fehler,
                    MB_KRITISCH, QStringLiteral("Disk-Fehler !"));
    return false;
}

QString briefkopf_ordner() {
    const QFileInfo programm(Programmordner);
    if (!Programmordner.isEmpty() && programm.isDir() && programm.isWritable()) return Programmordner;
    QString ordner = windowsordner_ermitteln();
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return ordner;
}

QString briefkopf_pfad() { return QDir(briefkopf_ordner()).filePath(KOORD_BASISNAME); }

void druck_firmenkopf_ausgeben(int16_t ziel) {
    for (const Briefkopfelement& e : briefkopfelemente()) {
        if (!schalter_an(Druckschalter.*(e.schalter))) continue;
        briefkopfschrift_setzen(ziel, DruckLayout.*(e.schrift));
        const Briefkopfposition& p = BriefkopfPositionen[static_cast<size_t>(e.index)];
        druck_text_ausgeben(ziel, p.x, p.y, e.text());
    }
}

void druck_anschriftkopf_ausgeben(int16_t ziel, const QString& anrede, const QString& name, const QString& name2,
                                  const QString& strasse, const QString& plz, const QString& ort,
                                  const QString& zusatz, const QString& datum, const QString& kundennummer,
                                  const QString& belegnummer, const QString& projektnummer,
                                  const QString& projektname) {
    DruckLayoutSatz& l = DruckLayout;
    briefkopfschrift_setzen(ziel, l.RE_KOPF2);
    const double links = l.RE_AN_LINKS * 567;
    auto blockzeile = [&](const QString& text) { druck_text_twips_ausgeben(ziel, links, druck_y_lesen(ziel), text); };
    druck_text_ausgeben(ziel, l.RE_AN_LINKS, l.RE_AN_OBEN, anrede);
    blockzeile(name);
    if (!name2.trimmed().isEmpty()) blockzeile(name2);
    blockzeile(strasse);
    druck_text_twips_ausgeben(ziel, 0, druck_y_lesen(ziel), QString());
    blockzeile(plz + QLatin1Char(' ') + ort);
    if (Dokumentkopf.Fax == -1) blockzeile(zusatz);
    druck_text_ausgeben(ziel, l.RE_DA_LINKS, l.RE_DA_OBEN, QStringLiteral("Datum :") + datum);
    if (!projektnummer.trimmed().isEmpty())
        druck_text_ausgeben(ziel, l.RE_PROJEKT_NUMMER_LINKS, l.RE_PROJEKT_NUMMER_OBEN,
                            QStringLiteral("Projekt-Nr   :") + projektnummer);
    if (!projektname.trimmed().isEmpty())
        druck_text_ausgeben(ziel, l.RE_PROJEKT_NAME_LINKS, l.RE_PROJEKT_NAME_OBEN,
                            QStringLiteral("Projekt-Name :") + projektname);
    if (!kundennummer.trimmed().isEmpty())
        druck_text_ausgeben(ziel, l.RE_KU_LINKS, l.RE_KU_OBEN, QStringLiteral("KD-Nr.:") + kundennummer);
    if (!belegnummer.trimmed().isEmpty())
        druck_text_ausgeben(ziel, l.RE_NR_LINKS, l.RE_NR_OBEN, QStringLiteral("Nummer:") + belegnummer);
    briefkopfschrift_setzen(ziel, l.RE_KOPF_A5);
    const FirmenstammdatenSatz& f = Firmenstammdaten;
    druck_text_ausgeben(ziel, l.RE_BRIEF_ABSENDER_LINKS, l.RE_BRIEF_ABSENDER_OBEN,
                        f.Name1 + QStringLiteral(", ") + f.Name2 + QStringLiteral(", ") + f.Strasse +
                            QStringLiteral(", ") + f.PLZ + QLatin1Char(' ') + f.Ort);
    Druckzustand.Block_y = druck_y_lesen(ziel);
}
