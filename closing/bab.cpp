/*
 * Keeps the cost-allocation sheet in the global BabTabelle: builds its rows from the chart,
 * computes them from the account movements and moves the sheet to and from a text file. Loading or
 * storing records the file and its rows in BabHerkunft; the next store onto the same file merges
 * only the differences from that record, while a rebuild from the chart clears it, so the sheet is
 * then written whole. Reading and computing work on a copy that replaces the table only on
 * success. Writer and reader of the lines share one field order.
 */
#include "closing/bab.h"

#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/startwerte.h"
#include "closing/kontostatistik.h"
#include "closing/schlusssalden.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateiliste.h"
#include "foundation/textdateien.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {
bool ist_guv_konto(const KontoSatz& k) {
    const int art = abschlussart(k);
    return art == 1 || art == -1;
}

// A text field of the file is one line: line breaks typed into a free row become blanks.
QString zeilenfeld(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}
}  // namespace

// Adds up only movements with the code of booking kind 0 and, for monat 1 to 12, of that month.
// Sums are kept as Geld so cents do not drift. Soll 500 and Haben 120 give 380; more Haben than
// Soll gives a negative value.
double bab_kontowert_berechnen(int slot, int klasse, int monat, Kontenblattfehler* fehler) {
    Geld soll, haben;
    const QString normal = Buchungsart[0].Code;
    const Kontenblattergebnis e = kontobewegungen_lesen(kontozelle(klasse, slot).Nummer, [&](const Kontobewegung& b) {
        if (monat != 0 && bewegung_monat(b) != monat) return;
        if (b.Buchungsartcode != normal) return;
        soll += Geld::aus_wert(b.Soll);
        haben += Geld::aus_wert(b.Haben);
    });
    if (fehler != nullptr && !fehler->nehmen(e)) return 0;
    return (soll - haben).wert();
}

void bab_summieren() { bab_summieren(BabTabelle); }

void bab_summieren(BabTabelleSatz& t) {
    // Each column in whole cents.
    std::array<Geld, 8> summen{};
    for (int i = 1; i <= t.anzahl && i <= BABZEILEN; ++i)
        for (size_t s = 0; s < 8; ++s) summen[s] += Geld::aus_wert(t.zeilen[size_t(i)].Werte[s]);
    for (size_t s = 0; s < 8; ++s) t.Summen[s] = summen[s].wert();
}

bool bab_berechnen(int monat) {
    warten_beginnen();
    // Computed apart and taken only when every account file was read.
    BabTabelleSatz t = BabTabelle;
    Kontenblattfehler fehler;
    for (int i = 1; i <= t.anzahl && i <= BABZEILEN; ++i) {
        BabSatz& z = t.zeilen[size_t(i)];
        QString nummer = z.Nummer;
        // konto_pruefen leaves the account's place in Kontoposition, which is read at once, before
        // another check can change it. A number it refuses skips the factor columns as well.
        if (!konto_pruefen(nummer)) continue;
        const int klasse = Kontoposition.Klasse, slot = Kontoposition.Slot;
        if (ist_guv_konto(kontozelle(klasse, slot))) {
            const double v = bab_kontowert_berechnen(slot, klasse, monat, &fehler);
            // The balance goes to one of two columns, both positive: 380 gives 380 and 0, -250
            // gives 0 and 250. 0.0 - v instead of -v keeps a zero balance from becoming -0.
            z.Werte[0] = v > 0 ? v : 0;
            z.Werte[1] = v > 0 ? 0 : 0.0 - v;
        }
        // The percentages refer to whichever of the two columns is filled: with 250 in the second,
        // mode 0 and 40 percent give 100. An account outside profit and loss keeps both columns
        // but has the other six derived from them again.
        const double d = z.Werte[0] > 0 ? z.Werte[0] : z.Werte[1];
        for (size_t s = 0; s < 6; ++s) {
            if (z.Modus[s] == 0)
                z.Werte[s + 2] = d * z.Prozent[s] / 100;
            else if (z.Modus[s] == 1)
                z.Werte[s + 2] = z.Betrag[s];
        }
    }
    warten_beenden();
    if (!fehler.leer()) {
        fehler.melden(QStringLiteral("BAB"), QStringLiteral("Der BAB wird nicht berechnet."));
        return false;
    }
    BabTabelle = std::move(t);
    bab_summieren();
    return true;
}

void bab_zeilen_aufbauen() {
    BabTabelleSatz& t = BabTabelle;
    std::vector<BabSatz> alt(t.zeilen.begin() + 1, t.zeilen.begin() + 1 + std::clamp(t.anzahl, 0, BABZEILEN));
    std::vector<BabSatz> neu;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto() || !ist_guv_konto(k)) continue;
            const QString nummer = text_fest(k.Nummer, 5);
            BabSatz z;
            // The first account row with the same trimmed number hands over factors and values;
            // number and name are then taken from the chart, so a renamed account shows its new
            // name.
            for (const BabSatz& a : alt)
                if (a.Art == 0 && trimmen(a.Nummer) == trimmen(nummer)) {
                    z = a;
                    break;
                }
            z.Nummer = nummer;
            z.Text = text_fest(k.Namen1, 40);
            z.Art = 0;
            neu.push_back(z);
        }
    for (const BabSatz& a : alt)
        if (a.Art != 0) neu.push_back(a);
    t.anzahl = int(std::min<size_t>(neu.size(), BABZEILEN));
    for (int i = 1; i <= t.anzahl; ++i) t.zeilen[size_t(i)] = neu[size_t(i - 1)];
    for (size_t i = size_t(t.anzahl) + 1; i < t.zeilen.size(); ++i) t.zeilen[i] = BabSatz();
    // Rows of the chart in its order: a sheet of no file.
    BabHerkunft = Babherkunft();
}

// The pointer leads into BabTabelle's vector. Computing, loading or storing onto the sheet's own
// file may replace that vector, so the row has to be filled before.
BabSatz* bab_zeile_anhaengen() {
    BabTabelleSatz& t = BabTabelle;
    if (t.anzahl >= BABZEILEN) return nullptr;
    BabSatz& z = t.zeilen[size_t(++t.anzahl)];
    // A slot above the count can still hold a row of an earlier sheet, since loading leaves those
    // alone.
    z = BabSatz();
    return &z;
}

QString bab_dateiname(const QString& name) { return dateiendung_ersetzen(name, QStringLiteral(".BAB")); }

QStringList bab_zeilen(const BabTabelleSatz& t, const QString& datum) {
    const int n = std::clamp(t.anzahl, 0, BABZEILEN);
    // The count leaves out row 0, though its 34 lines are written too: 2 rows give 3 + 34 * 3 + 8
    // = 113 lines, the length babzeilen_lesen demands at least.
    QStringList zeilen{BAB_KENNUNG, datum, zahl_text(n)};
    for (int i = 0; i <= n; ++i) {
        const BabSatz& z = t.zeilen[size_t(i)];
        zeilen << zeilenfeld(z.Nummer) << zeilenfeld(z.Text) << zahl_text(z.Art) << zahl_text(z.Reserve);
        for (double r : z.Reserven) zeilen << zahl_text(r);
        for (size_t g = 0; g < 3; ++g)
            zeilen << zahl_text(z.Modus[2 * g]) << zahl_text(z.Modus[2 * g + 1]) << zahl_text(z.Prozent[2 * g])
                   << zahl_text(z.Prozent[2 * g + 1]) << zahl_text(z.Betrag[2 * g]) << zahl_text(z.Betrag[2 * g + 1]);
        for (double w : z.Werte) zeilen << zahl_text(w);
    }
    for (double s : t.Summen) zeilen << zahl_text(s);
    return zeilen;
}

QByteArray bab_inhalt(const QString& datum) { return textzeilen_verbinden(bab_zeilen(BabTabelle, datum)); }

namespace {

QString babdatum_heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// A sheet file's lines into t (rows above the file's count keep what they held). The whole file
// is checked first: a damaged or foreign one leaves t as it was.
Babladung babzeilen_lesen(const QStringList& zeilen, BabTabelleSatz& ziel) {
    // Compared by sort order, so a later tag such as BAB-1.1 is accepted. value(0) also covers a
    // file without lines, which counts as foreign.
    if (zeilen.value(0) < BAB_KENNUNG) return Babladung::Fremd;
    if (zeilen.size() < 3) return Babladung::Beschaedigt;
    const double n = zahl_lesen(zeilen[2]);
    if (!(n >= 0 && n <= BABZEILEN) || n != std::floor(n)) return Babladung::Beschaedigt;
    const int anzahl = int(n);
    // Surplus lines are tolerated, missing ones are not; after this check the unchecked
    // zeilen[p++] below stays within the list.
    if (zeilen.size() < 3 + BAB_FELDER * (anzahl + 1) + 8) return Babladung::Beschaedigt;
    BabTabelleSatz t = ziel;
    qsizetype p = 3;
    const auto zahl = [&] { return zahl_lesen(zeilen[p++]); };
    // Clamped before the cast, since a double outside the range of int16_t has no defined
    // conversion: 40000 becomes 32767.
    const auto ganz = [&] { return int16_t(std::clamp(std::nearbyint(zahl()), -32768.0, 32767.0)); };
    for (int i = 0; i <= anzahl; ++i) {
        BabSatz& z = t.zeilen[size_t(i)];
        z.Nummer = zeilen[p++];
        z.Text = zeilen[p++];
        z.Art = ganz();
        z.Reserve = ganz();
        for (double& r : z.Reserven) r = zahl();
        for (size_t g = 0; g < 3; ++g) {
            z.Modus[2 * g] = ganz();
            z.Modus[2 * g + 1] = ganz();
            z.Prozent[2 * g] = zahl();
            z.Prozent[2 * g + 1] = zahl();
            z.Betrag[2 * g] = zahl();
            z.Betrag[2 * g + 1] = zahl();
        }
        for (double& w : z.Werte) w = zahl();
    }
    for (double& s : t.Summen) s = zahl();
    t.anzahl = anzahl;
    ziel = std::move(t);
    return Babladung::Gelesen;
}

// The sheet as the file at pfad was read or written: the base of its next store.
void herkunft_setzen(const QString& pfad, const BabTabelleSatz& t) {
    BabHerkunft.datei = pfad;
    BabHerkunft.tabelle = nebendatei_wie_gespeichert(bab_art(), t);
}

}  // namespace

const Nebendateiart<BabTabelleSatz, BabSatz>& bab_art() {
    static const Nebendateiart<BabTabelleSatz, BabSatz> art = [] {
        Nebendateiart<BabTabelleSatz, BabSatz> a;
        a.titel = QStringLiteral("BAB");
        a.hoechstzahl = BABZEILEN;
        a.neu_einsortieren = false;
        a.leer = [] { return BabTabelleSatz(); };
        a.lesen = [](Zeilenleser& l, BabTabelleSatz& t, const QString&) {
            QStringList zeilen;
            for (QString z; !l.ende() && l.zeile(z);) zeilen << z;
            return babzeilen_lesen(zeilen, t) == Babladung::Gelesen;
        };
        a.zeilen = [](const BabTabelleSatz& t) { return bab_zeilen(t, babdatum_heute()); };
        a.eintraege = [](const BabTabelleSatz& t) {
            QList<BabSatz> e;
            for (int i = 1; i <= std::clamp(t.anzahl, 0, BABZEILEN); ++i) e << t.zeilen[size_t(i)];
            return e;
        };
        // Empties every place behind the last entry and sums anew, so the stored sums fit the
        // merged rows; row 0 is left alone.
        a.eintraege_setzen = [](BabTabelleSatz& t, const QList<BabSatz>& e) {
            t.anzahl = int(std::min<qsizetype>(e.size(), BABZEILEN));
            for (size_t i = 1; i < t.zeilen.size(); ++i)
                t.zeilen[i] = int(i) <= t.anzahl ? e[qsizetype(i - 1)] : BabSatz();
            bab_summieren(t);
        };
        a.einfuegestelle = [](const QList<BabSatz>& e, const BabSatz&) { return int(e.size()); };
        // Compares all fields, computed values included, so a row whose amounts changed only
        // through bab_berechnen counts as changed when storing.
        a.gleich = [](const BabSatz& x, const BabSatz& y) { return x == y; };
        // The kind is part of the identity: a free row numbered 4000 is not the account row 4000.
        a.derselbe = [](const BabSatz& x, const BabSatz& y) {
            return x.Art == y.Art && trimmen(x.Nummer) == trimmen(y.Nummer);
        };
        a.fehler_melden = [](const QString&, const QString& fehler) {
            fehler_anzeigen(
                QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...") + QLatin1Char('\r') + fehler,
                MB_OK, QStringLiteral("Fehler !") + zahl_text(75));
        };
        return a;
    }();
    return art;
}

bool bab_speichern(const QString& name, QString* fehler, QList<Eintragsausgang>* abgelehnt) {
    if (name.isEmpty()) return true;
    const QString datei = bab_dateiname(name);
    // The found spelling of the path is used so that it can match the one bab_laden recorded; the
    // comparison below is on the plain text.
    const QString ziel = datei_existiert(datei) ? datei_finden(datei) : datei;
    warten_beginnen();
    bool ok = false;
    if (!BabHerkunft.datei.isEmpty() && ziel == BabHerkunft.datei) {
        // The sheet's own file: the rows changed since it was read, place by place, go onto the
        // file as it stands.
        const BabTabelleSatz& vorher = BabHerkunft.tabelle;
        const BabTabelleSatz& jetzt = BabTabelle;
        const auto zeilen = [](const BabTabelleSatz& t) {
            QList<BabSatz> z;
            for (int i = 1; i <= std::clamp(t.anzahl, 0, BABZEILEN); ++i) z << t.zeilen[size_t(i)];
            return z;
        };
        const QList<Eintragsaenderung<BabSatz>> aenderungen =
            platzweise_aenderungen(bab_art(), zeilen(vorher), zeilen(jetzt));
        Nebendateiart<BabTabelleSatz, BabSatz> art = bab_art();
        QString grund;
        // In this copy a failure fills grund instead of opening a message box; the caller gets the
        // reason through fehler.
        art.fehler_melden = [&grund](const QString&, const QString& f) { grund = f; };
        Nebendateiliste<BabTabelleSatz, BabSatz> liste(art);
        // Goes in as the base the changes were computed against and comes back as the sheet in the
        // file, other workstations' rows included.
        BabTabelleSatz speicher = vorher;
        const QList<Eintragsergebnis<BabSatz>> r = liste.zusammen_aendern(ziel, speicher, aenderungen, &ok);
        if (ok) {
            BabTabelle = std::move(speicher);
            if (abgelehnt)
                for (const Eintragsergebnis<BabSatz>& e : r)
                    if (!e.angewandt()) *abgelehnt << e.ausgang;
        } else if (fehler) {
            *fehler = grund;
        }
    } else {
        ok = datei_atomar_schreiben(ziel, bab_inhalt(babdatum_heute()), fehler);
    }
    warten_beenden();
    // Only a successful store moves the base; after a failure the old one stays and the same
    // changes are found again next time.
    if (ok) herkunft_setzen(ziel, BabTabelle);
    return ok;
}

Babladung bab_laden(const QString& name) {
    if (name.isEmpty()) return Babladung::Fehlt;
    QStringList zeilen;
    const QString datei = datei_finden(bab_dateiname(name));
    warten_beginnen();
    const bool gelesen = textdatei_lesen(datei, zeilen);
    warten_beenden();
    if (!gelesen) return Babladung::Fehlt;
    const Babladung ladung = babzeilen_lesen(zeilen, BabTabelle);
    if (ladung == Babladung::Gelesen) herkunft_setzen(datei, BabTabelle);
    return ladung;
}

bool bab_eingabe_plausibel(const Babfaktoren& f) {
    std::array<double, 12> r{};
    for (size_t i = 0; i < 12; ++i) r[i] = std::nearbyint(f[i]);
    // Percentages a, b (columns 4, 5), c, d (6, 7), e, f (8, 9); amounts g, h, l, m, o, r.
    const double a = r[0], b = r[1], g = r[2], h = r[3], c = r[4], d = r[5], l = r[6], m = r[7], e = r[8], ff = r[9],
                 o = r[10], rr = r[11];
    const bool ohne_aufwandsbetraege = g == 0 && l == 0 && o == 0;
    const bool ohne_ertragsbetraege = h == 0 && m == 0 && rr == 0;
    // The first three patterns give one expense column the full 100 percent, with the other two at
    // 0 and no expense amount: 100 in a with c, e, g, l and o at 0 passes. Patterns five to seven
    // do the same for the income columns.
    return (a == 100 && c == 0 && e == 0 && ohne_aufwandsbetraege) ||
           (c == 100 && a == 0 && e == 0 && ohne_aufwandsbetraege) ||
           (e == 100 && a == 0 && c == 0 && ohne_aufwandsbetraege) ||
           (c == 100 && d == e && a == 0 && ohne_aufwandsbetraege) ||
           (b == 100 && d == 0 && ff == 0 && ohne_ertragsbetraege) ||
           (d == 100 && b == 0 && ff == 0 && ohne_ertragsbetraege) ||
           (ff == 100 && b == 0 && d == 0 && ohne_ertragsbetraege) ||
           (d == 100 && c == ff && b == 0 && ohne_ertragsbetraege) ||
           (l == rr && b == 0 && d == 0 && ff == 0 && h == 0 && m == 0);
}

// The input runs by group, percentages before amounts, while the row keeps percentages and amounts
// in separate arrays: for g = 1, f[4] and f[5] go to Prozent[2] and [3], f[6] and f[7] to
// Betrag[2] and [3].
void bab_faktoren_setzen(BabSatz& zeile, const std::array<int16_t, 6>& modus, const Babfaktoren& f) {
    zeile.Modus = modus;
    for (size_t g = 0; g < 3; ++g) {
        zeile.Prozent[2 * g] = f[4 * g];
        zeile.Prozent[2 * g + 1] = f[4 * g + 1];
        zeile.Betrag[2 * g] = f[4 * g + 2];
        zeile.Betrag[2 * g + 1] = f[4 * g + 3];
    }
}

Babfaktoren bab_faktoren(const BabSatz& zeile) {
    Babfaktoren f{};
    for (size_t g = 0; g < 3; ++g) {
        f[4 * g] = zeile.Prozent[2 * g];
        f[4 * g + 1] = zeile.Prozent[2 * g + 1];
        f[4 * g + 2] = zeile.Betrag[2 * g];
        f[4 * g + 3] = zeile.Betrag[2 * g + 1];
    }
    return f;
}
