#include "printing/briefkopf.h"

#include "foundation/dateidienste.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/globale.h"
#include "foundation/stammdaten.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/dokumentkopf.h"
#include "printing/druckeinpassung.h"
#include "printing/druckmodul.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
using Stamm = FirmenstammdatenSatz;

// The least distance of a letterhead line from the printable area's edge, in twips: 1 mm,
// so that with the 4.2 mm a printer (and the PDF sheet) leaves blank nothing of the
// letterhead prints within 5 mm of the sheet's edge.
constexpr double BRIEFKOPF_MINDESTABSTAND = 0.1 * 567;

struct Briefkopfelement {
    int index;
    const char* vorsatz;            // the label before the value
    QString (*wert)(const Stamm&);  // the firm's value; an empty value prints nothing
    int16_t DruckschalterSatz::*schalter;
    SchriftSatz DruckLayoutSatz::*schrift;
    double x, y;
};

// The elements in their print order, with their default places: lines above each other
// stand at least their type's height apart, and each keeps 5 mm from the sheet's edge on a
// printer that leaves the outer 4.2 mm blank, as the PDF sheet does (on A4 the foot ends that
// far above the sheet's bottom without moving).
const std::array<Briefkopfelement, 17>& briefkopfelemente() {
    using D = DruckschalterSatz;
    using L = DruckLayoutSatz;
    static const std::array<Briefkopfelement, 17> elemente{{
        {0, "", [](const Stamm& f) { return f.Name1; }, &D::Name1, &L::RE_KOPF_A1, 14.5, 0.1},
        {1, "", [](const Stamm& f) { return f.Name2; }, &D::Name2, &L::RE_KOPF_A2, 14.5, 1},
        {2, "", [](const Stamm& f) { return f.Strasse; }, &D::Strasse, &L::RE_KOPF_A3, 14.5, 1.5},
        {3, "", [](const Stamm& f) { return (f.PLZ + QLatin1Char(' ') + f.Ort).trimmed(); }, &D::Ort, &L::RE_KOPF_A4,
         14.5, 2},
        {4, "Bank: ", [](const Stamm& f) { return f.Bank_Name; }, &D::Bank_Name, &L::RE_KOPF_b1, 14, 27.7},
        {5, "BLZ: ", [](const Stamm& f) { return f.Bank_BLZ; }, &D::Bank_Name, &L::RE_KOPF_b2, 14, 28.05},
        {7, "Konto: ", [](const Stamm& f) { return f.Bank_Konto; }, &D::Bank_Name, &L::RE_KOPF_b3, 14, 28.4},
        {8, "Telefon :", [](const Stamm& f) { return f.Telefon; }, &D::Telefon, &L::RE_KOPF_t1, 0.1, 27.7},
        {9, "Telefax :", [](const Stamm& f) { return f.Telefax; }, &D::Telefax, &L::RE_KOPF_t1, 0.1, 28.05},
        {10, "", [](const Stamm& f) { return f.Infozeile1; }, &D::Infozeile1, &L::RE_KOPF_i1, 0.1, 0.1},
        {11, "", [](const Stamm& f) { return f.Infozeile2; }, &D::Infozeile2, &L::RE_KOPF_i2, 0.1, 0.75},
        {12, "", [](const Stamm& f) { return f.Infozeile3; }, &D::Infozeile3, &L::RE_KOPF_i3, 0.1, 1.4},
        {13, "", [](const Stamm& f) { return f.Infozeile4; }, &D::Infozeile4, &L::RE_KOPF_i4, 0.1, 2.05},
        {14, "", [](const Stamm& f) { return f.Infozeile5; }, &D::Infozeile5, &L::RE_KOPF_i5, 0.1, 2.7},
        {15, "", [](const Stamm& f) { return f.Geschaeftsfuehrer; }, &D::Geschaeftsfuehrer, &L::RE_KOPF_t2, 8, 27.7},
        {16, "", [](const Stamm& f) { return f.HGB_Eintrag; }, &D::HGB_Eintrag, &L::RE_KOPF_t2, 8, 28.05},
        {17, "", [](const Stamm& f) { return f.Steuer_Nummer; }, &D::Steuer_Nummer, &L::RE_KOPF_t2, 8, 28.4},
    }};
    return elemente;
}

void briefkopfschrift_setzen(int16_t ziel, SchriftSatz& s) {
    druck_schrift_setzen(ziel, s.Fett, s.Kursiv, s.Name, s.Groesse, 0);
}

bool schalter_an(int16_t wert) { return wert == 1 || wert == -1; }

// Whether two boxes (a letterhead line, a head block) share some width and some height.
template <class A, class B>
bool ueberdecken(const A& a, const B& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

// Moves a box down to just below each of the boxes it would overprint, until it meets none.
template <class A, class Liste>
void unter_die_anderen(A& a, const Liste& andere) {
    for (bool verschoben = true; verschoben;) {
        verschoben = false;
        for (const auto& o : andere)
            if (ueberdecken(a, o)) {
                a.y = o.y + o.hoehe;
                verschoben = true;
            }
    }
}

// Lines that begin at one x in one half of the page stand as a column (the firm's name and
// address, the bank lines): where one of them would run past the right edge, every line of
// the column ends at that edge (none begins within the sheet's 5 mm edge), so that the
// column stays aligned; a line that fits moves right, never left into the lines beside it.
void spalten_an_rand(QList<Briefkopfzeile>& zeilen, double rechts, double hoehe) {
    const auto spalte = [hoehe](const Briefkopfzeile& a, const Briefkopfzeile& b) {
        return a.x == b.x && (a.y > hoehe / 2) == (b.y > hoehe / 2);
    };
    QList<bool> am_rand;
    for (const Briefkopfzeile& z : zeilen) {
        bool zu_breit = false;
        for (const Briefkopfzeile& o : zeilen) zu_breit = zu_breit || (spalte(o, z) && o.x + o.breite > rechts);
        am_rand.append(zu_breit);
    }
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (am_rand[i]) zeilen[i].x = std::max(BRIEFKOPF_MINDESTABSTAND, rechts - zeilen[i].breite);
}

// A line that would overprint one above it (their widths meet and it begins before that
// one's type ends) moves down to just below it, as the address head's sender line gives
// way to the address window; the lines are taken from the top, in the table's order
// where they stand at one height.
void ueberdruck_vermeiden(QList<Briefkopfzeile>& zeilen) {
    QList<qsizetype> folge;
    for (qsizetype i = 0; i < zeilen.size(); ++i) folge.append(i);
    std::stable_sort(folge.begin(), folge.end(),
                     [&zeilen](qsizetype a, qsizetype b) { return zeilen[a].y < zeilen[b].y; });
    QList<Briefkopfzeile> gesetzt;
    for (qsizetype i : folge) {
        unter_die_anderen(zeilen[i], gesetzt);
        gesetzt.append(zeilen[i]);
    }
}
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

Druckschrift druckschrift_aus(const SchriftSatz& s) {
    Druckschrift d;
    d.Name = s.Name;
    d.Groesse = s.Groesse;
    d.Fett = s.Fett != 0;
    d.Kursiv = s.Kursiv != 0;
    return d;
}

QList<Briefkopfzeile> briefkopf_planen(double breite, double hoehe) {
    const FirmenstammdatenSatz daten = firmenstammdaten_ohne_muster(Firmenstammdaten);
    const Schriftmetrik& m = schriftmetrik();
    QList<Briefkopfzeile> zeilen;
    for (const Briefkopfelement& e : briefkopfelemente()) {
        if (!schalter_an(Druckschalter.*(e.schalter))) continue;
        const QString wert = e.wert(daten).trimmed();
        if (wert.isEmpty()) continue;
        Briefkopfzeile z;
        z.text = QString::fromUtf8(e.vorsatz) + wert;
        z.schrift = DruckLayout.*(e.schrift);
        const Druckschrift d = druckschrift_aus(z.schrift);
        const Briefkopfposition& p = BriefkopfPositionen[static_cast<size_t>(e.index)];
        z.x = p.x * 567;
        z.y = p.y * 567;
        z.hoehe = m.zeilenhoehe(d);
        z.breite = m.textbreite(d, z.text);
        zeilen.append(z);
    }
    // No line begins in the sheet's outer 5 mm, which many printers leave blank, wherever it
    // was placed (a stored place at the printable area's very corner moves in by a millimetre).
    for (Briefkopfzeile& z : zeilen) {
        z.x = std::max(z.x, BRIEFKOPF_MINDESTABSTAND);
        z.y = std::max(z.y, BRIEFKOPF_MINDESTABSTAND);
    }
    // A line that would run past the page's right margin ends at it, and so do the lines
    // standing at its place in its half of the page.
    if (breite > 0) spalten_an_rand(zeilen, seiten_rechter_rand(breite), hoehe);
    ueberdruck_vermeiden(zeilen);
    // The lines in the lower half keep their distances and move up together as far as
    // the last of them needs to end on the page.
    double ueberstand = 0;
    for (const Briefkopfzeile& z : zeilen)
        if (z.y > hoehe / 2) ueberstand = std::max(ueberstand, z.y + z.hoehe - (hoehe - BRIEFKOPF_MINDESTABSTAND));
    if (ueberstand > 0)
        for (Briefkopfzeile& z : zeilen)
            if (z.y > hoehe / 2) z.y -= ueberstand;
    return zeilen;
}

double zeilen_grenze(int16_t ziel, bool mit_briefkopf, double rand_unten_cm, const SchriftSatz& schrift) {
    const double hoehe = druck_hoehe_lesen(ziel);
    double grenze = hoehe - 567 * rand_unten_cm;
    if (mit_briefkopf) {
        const double zeile = schriftmetrik().zeilenhoehe(druckschrift_aus(schrift));
        grenze = std::min(grenze, briefkopf_fuss_oben(druck_breite_lesen(ziel), hoehe) - 2 * zeile);
    }
    return grenze;
}

double briefkopf_fuss_oben(double breite, double hoehe) {
    double oben = hoehe;
    for (const Briefkopfzeile& z : briefkopf_planen(breite, hoehe))
        if (z.y > hoehe / 2) oben = std::min(oben, z.y);
    return oben;
}

void kopfbloecke_unter_briefkopf(double breite, double hoehe, QList<Kopfblock>& bloecke,
                                 const QList<Kopfblock>& feste) {
    QList<Kopfblock> im_weg;
    for (const Briefkopfzeile& z : briefkopf_planen(breite, hoehe))
        if (z.y <= hoehe / 2) im_weg.append({z.x, z.y, z.breite, z.hoehe});
    QList<qsizetype> folge;
    for (qsizetype i = 0; i < bloecke.size(); ++i) folge.append(i);
    std::stable_sort(folge.begin(), folge.end(),
                     [&bloecke](qsizetype a, qsizetype b) { return bloecke[a].y < bloecke[b].y; });
    for (qsizetype i : folge) {
        Kopfblock& b = bloecke[i];
        const double vorher = b.y;
        unter_die_anderen(b, im_weg);
        if (b.y == vorher) continue;
        for (double y = vorher; b.y != y;) {
            y = b.y;
            unter_die_anderen(b, feste);
            unter_die_anderen(b, im_weg);
        }
        im_weg.append(b);
    }
}

void kopfbloecke_trennen(QList<Kopfblock>& bloecke, const QList<Kopfblock>& feste) {
    QList<qsizetype> folge;
    for (qsizetype i = 0; i < bloecke.size(); ++i) folge.append(i);
    std::stable_sort(folge.begin(), folge.end(),
                     [&bloecke](qsizetype a, qsizetype b) { return bloecke[a].y < bloecke[b].y; });
    QList<Kopfblock> gesetzt = feste;
    for (qsizetype i : folge) {
        unter_die_anderen(bloecke[i], gesetzt);
        gesetzt.append(bloecke[i]);
    }
}

Kopfblock seitenzahl_block() {
    const SchriftSatz& s = DruckLayout.FO_SEITENZAHL;
    Druckschrift schrift = druckschrift_aus(s);
    if (schrift.Name.trimmed().size() < 3) schrift.Name = QStringLiteral("Arial");
    if (schrift.Groesse <= 0) schrift.Groesse = 9;
    const Schriftmetrik& m = schriftmetrik();
    return {DruckLayout.FO_SEITENZAHL_LINKS * 567, DruckLayout.FO_SEITENZAHL_OBEN * 567,
            m.textbreite(schrift, QStringLiteral("Seite: 9999")), m.zeilenhoehe(schrift)};
}

namespace {
bool briefkopf_hinweis_gegeben = false;
}

void briefkopf_hinweis_zuruecksetzen() { briefkopf_hinweis_gegeben = false; }

void druck_firmenkopf_ausgeben(int16_t ziel) {
    if (firmenstammdaten_sind_muster(Firmenstammdaten) && !briefkopf_hinweis_gegeben) {
        briefkopf_hinweis_gegeben = true;
        meldung_zeigen(QStringLiteral("Die eigene Firmenanschrift ist noch nicht erfasst: der Briefkopf bleibt "
                                      "leer.") +
                           QChar('\r') +
                           QStringLiteral("Bitte tragen Sie sie unter \u201EProjekt - Stammdaten - eigene "
                                          "Adresse\u201C ein."),
                       MB_OK + MB_INFORMATION, QStringLiteral("Briefkopf"));
    }
    for (Briefkopfzeile& z : briefkopf_planen(druck_breite_lesen(ziel), druck_hoehe_lesen(ziel))) {
        briefkopfschrift_setzen(ziel, z.schrift);
        druck_text_twips_ausgeben(ziel, z.x, z.y, z.text);
    }
}

void druck_anschriftkopf_ausgeben(int16_t ziel, const QString& anrede, const QString& name, const QString& name2,
                                  const QString& strasse, const QString& plz, const QString& ort, const QString& zusatz,
                                  const QString& datum, const QString& kundennummer, const QString& belegnummer,
                                  const QString& projektnummer, const QString& projektname) {
    DruckLayoutSatz& l = DruckLayout;
    const Schriftmetrik& m = schriftmetrik();
    double unten = 0;
    auto vermerken = [&] { unten = std::max(unten, druck_y_lesen(ziel)); };
    // The one-line sender stands above the recipient in the address window: at its own
    // place where that lies above the window, else at the window's top, the address
    // then following one sender line lower.
    const FirmenstammdatenSatz f = firmenstammdaten_ohne_muster(Firmenstammdaten);
    QStringList absenderteile;
    for (const QString& teil : {f.Name1, f.Name2, f.Strasse, (f.PLZ + QLatin1Char(' ') + f.Ort)})
        if (!teil.trimmed().isEmpty()) absenderteile << teil.trimmed();
    const double absender_hoehe = m.zeilenhoehe(druckschrift_aus(l.RE_KOPF_A5));
    double anschrift_oben = l.RE_AN_OBEN * 567;
    double absender_x = l.RE_BRIEF_ABSENDER_LINKS * 567, absender_y = l.RE_BRIEF_ABSENDER_OBEN * 567;
    if (!absenderteile.isEmpty() && absender_y + absender_hoehe > anschrift_oben) {
        absender_x = l.RE_AN_LINKS * 567;
        absender_y = anschrift_oben;
        anschrift_oben += absender_hoehe;
    }
    briefkopfschrift_setzen(ziel, l.RE_KOPF2);
    const double links = l.RE_AN_LINKS * 567;
    auto blockzeile = [&](const QString& text) { druck_text_twips_ausgeben(ziel, links, druck_y_lesen(ziel), text); };
    druck_text_twips_ausgeben(ziel, links, anschrift_oben, anrede);
    blockzeile(name);
    if (!name2.trimmed().isEmpty()) blockzeile(name2);
    blockzeile(strasse);
    druck_text_twips_ausgeben(ziel, 0, druck_y_lesen(ziel), QString());
    blockzeile(plz + QLatin1Char(' ') + ort);
    if (Dokumentkopf.Fax == -1) blockzeile(zusatz);
    vermerken();
    Anschriftblock_unten = unten;
    // The head lines beside the address; a long one ends at the page's right margin.
    auto kopfzeile = [&](double x_cm, double y_cm, const QString& text) {
        double x = x_cm * 567;
        const double w = m.textbreite(druckschrift_aus(l.RE_KOPF2), text);
        const double breite = druck_breite_lesen(ziel);
        if (breite > 0 && x + w > seiten_rechter_rand(breite)) x = std::max(0.0, seiten_rechter_rand(breite) - w);
        druck_text_twips_ausgeben(ziel, x, y_cm * 567, text);
        vermerken();
    };
    kopfzeile(l.RE_DA_LINKS, l.RE_DA_OBEN, QStringLiteral("Datum :") + datum);
    if (!projektnummer.trimmed().isEmpty())
        kopfzeile(l.RE_PROJEKT_NUMMER_LINKS, l.RE_PROJEKT_NUMMER_OBEN,
                  QStringLiteral("Projekt-Nr   :") + projektnummer);
    if (!projektname.trimmed().isEmpty())
        kopfzeile(l.RE_PROJEKT_NAME_LINKS, l.RE_PROJEKT_NAME_OBEN, QStringLiteral("Projekt-Name :") + projektname);
    if (!kundennummer.trimmed().isEmpty())
        kopfzeile(l.RE_KU_LINKS, l.RE_KU_OBEN, QStringLiteral("KD-Nr.:") + kundennummer);
    if (!belegnummer.trimmed().isEmpty())
        kopfzeile(l.RE_NR_LINKS, l.RE_NR_OBEN, QStringLiteral("Nummer:") + belegnummer);
    briefkopfschrift_setzen(ziel, l.RE_KOPF_A5);
    if (!absenderteile.isEmpty()) {
        druck_text_twips_ausgeben(ziel, absender_x, absender_y, absenderteile.join(QStringLiteral(", ")));
        vermerken();
    }
    // What follows the head (a dunning list's texts) begins below all of it.
    druck_position_setzen(ziel, druck_x_lesen(ziel), std::max(unten, druck_y_lesen(ziel)));
    Druckzustand.Block_y = druck_y_lesen(ziel);
    Anschriftkopf_unten = unten;
}
