#include "payments/ueberweisungen.h"

#include "foundation/dateidienste.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateilader.h"
#include "foundation/modulordner.h"
#include "foundation/startschritte.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/textdateien.h"
#include "payments/dta.h"
#include "platform/codepage.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/inidatei.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

constexpr int16_t KENNUNG = 19;

// The text tag of the file as a number: "9" is older than "19" (a text comparison
// would take it for newer).
// The number of a file tag; -1 for a tag that is no number of this program's files (a
// tag beyond them, inf, NaN) rather than a conversion of it.
int kennung_zahl(const QString& kennung) {
    double wert = 0;
    if (!zahl_endlich_lesen(kennung, wert) || wert < 0 || wert > 9999) return -1;
    return static_cast<int>(wert);
}

// Character-code order of the 1252 bytes; a text that is the start of a longer one is smaller.
bool groesser(const QString& gespeichert, const QString& neu) {
    return text_nach_ansi(gespeichert) > text_nach_ansi(neu);
}

void satz_schreiben(QStringList& z, const UeberweisungSatz& s) {
    z << text_fest(s.AUFTR_BANK, 27) << text_fest(s.AUFTR_BLZ, 8) << zahl_text(s.DATUM) << text_fest(s.EMPF_NAME, 27)
      << text_fest(s.EMPF_KONTO, 10) << text_fest(s.EMPF_BLZ, 8) << text_fest(s.EMPF_BANK, 27) << zahl_text(s.BETRAG)
      << text_fest(s.VERW1, 27) << text_fest(s.VERW2, 27) << text_fest(s.VERW3, 27) << text_fest(s.VERW4, 27)
      << text_fest(s.AG, 27) << text_fest(s.KONTO, 10) << zahl_text(s.Reserve1) << zahl_text(s.Reserve2)
      << text_fest(s.BELEG, 9) << text_fest(s.SOLL, 5) << text_fest(s.HABEN, 5) << zahl_text(s.BUCHEN);
}

void satz_lesen(Zeilenleser& l, UeberweisungSatz& s, int kennung) {
    l.text(s.AUFTR_BANK, 27);
    l.text(s.AUFTR_BLZ, 8);
    l.tagnummer(s.DATUM);
    l.text(s.EMPF_NAME, 27);
    l.text(s.EMPF_KONTO, 10);
    l.text(s.EMPF_BLZ, 8);
    l.text(s.EMPF_BANK, 27);
    l.zahl(s.BETRAG, -UEBERWEISUNG_BETRAG_HOECHSTENS, UEBERWEISUNG_BETRAG_HOECHSTENS);
    l.text(s.VERW1, 27);
    l.text(s.VERW2, 27);
    if (kennung >= 19) {
        l.text(s.VERW3, 27);
        l.text(s.VERW4, 27);
    }
    l.text(s.AG, 27);
    l.text(s.KONTO, 10);
    l.ganzzahl(s.Reserve1);
    l.ganzzahl(s.Reserve2);
    if (kennung >= 18) {
        l.text(s.BELEG, 9);
        l.text(s.SOLL, 5);
        l.text(s.HABEN, 5);
        l.ganzzahl(s.BUCHEN);
    }
}

// A transfers file is bank data: readable by its owner alone.
void nur_fuer_besitzer(const QString& pfad) { nur_besitzer_lesbar(datei_finden(pfad), false); }

// Forgets a list that belongs to another client than the open one, and the last DTA run,
// whose bank and transfers were that client's.
void liste_dem_mandanten_zuordnen() {
    if (Ueberweisungsliste.Mandantenordner == Mandantenkontext.Mandantenordner) return;
    DtaAuswahl = {};
    DtaSummen = {};
    ueberweisungen_loeschen();
    Ueberweisungsliste.Geladen = false;
    Ueberweisungsliste.Mandantenordner = Mandantenkontext.Mandantenordner;
}

const QString EINGABE_TITEL = QStringLiteral("Überweisungen-Eingabe");

// Reads a file's lines into the list: false for a file of another kind or a count refused.
// Fields an older file lacks keep what their slot held.
bool ueberweisungsdatei_stand_lesen(Zeilenleser& l, UeberweisungslisteSatz& k, const QString& pfad) {
    QString tag;
    l.posten(tag);
    const int kennung = kennung_zahl(tag);
    if (kennung < 0) {
        // A tag beyond every tag of these files is damage, not an older file.
        datei_beschaedigt_melden(pfad, QStringLiteral("Zeile 1: die Kennung \"") + tag +
                                           QStringLiteral("\" ist keine Kennung dieser Dateien"));
        return false;
    }
    if (kennung < 14) return false;
    int16_t anzahl = 0;
    if (!l.anzahl(anzahl, UEBERWEISUNGEN_MAX, pfad)) return false;
    for (int i = 0; i <= anzahl; ++i) satz_lesen(l, k.Eintrag[size_t(i)], kennung);
    // Slots beyond the count read hold nothing.
    for (int i = anzahl + 1; i <= k.Anzahl && i <= UEBERWEISUNGEN_MAX; ++i)
        k.Eintrag[size_t(i)] = UeberweisungSatz::leer();
    k.Anzahl = anzahl;
    return true;
}

QStringList listenzeilen(const UeberweisungslisteSatz& l) {
    QStringList z;
    z << QString::number(KENNUNG) << zahlposten(l.Anzahl);
    for (int i = 0; i <= l.Anzahl && i <= UEBERWEISUNGEN_MAX; ++i) satz_schreiben(z, l.Eintrag[size_t(i)]);
    return z;
}

QList<UeberweisungSatz> listeneintraege(const UeberweisungslisteSatz& l) {
    QList<UeberweisungSatz> e;
    for (int i = 1; i <= l.Anzahl && i <= UEBERWEISUNGEN_MAX; ++i) e << l.Eintrag[size_t(i)];
    return e;
}

void fehler_sagen(const QString& datei, const QString& fehler) {
    speicherfehler_zeigen(datei, fehler, MB_KRITISCH, QStringLiteral("Überweisungen: Fehler !"));
}

// How the pending transfers lie in their file: sorted by recipient, a new one behind every
// one whose name, by the code-page bytes, does not sort after it; one transfer is known
// again by its recipient when another workstation changed it. The file is bank data: its
// owner's alone.
Nebendateiliste<UeberweisungslisteSatz, UeberweisungSatz>& ueberweisungsaenderungen() {
    static Nebendateiliste<UeberweisungslisteSatz, UeberweisungSatz> liste([] {
        return Nebendateiart<UeberweisungslisteSatz, UeberweisungSatz>{
            .titel = QStringLiteral("Überweisungen"),
            .rechte = Dateirechte::nur_besitzer,
            .hoechstzahl = UEBERWEISUNGEN_MAX,
            .neu_einsortieren = true,
            .leer =
                [] {
                    UeberweisungslisteSatz l;
                    l.Eintrag.fill(UeberweisungSatz::leer());
                    return l;
                },
            .lesen = ueberweisungsdatei_stand_lesen,
            .zeilen = listenzeilen,
            .eintraege = listeneintraege,
            .eintraege_setzen =
                [](UeberweisungslisteSatz& l, const QList<UeberweisungSatz>& e) {
                    for (int i = 1; i <= UEBERWEISUNGEN_MAX; ++i)
                        l.Eintrag[size_t(i)] = i <= e.size() ? e[i - 1] : UeberweisungSatz::leer();
                    l.Anzahl = int16_t(e.size());
                },
            .einfuegestelle =
                [](const QList<UeberweisungSatz>& e, const UeberweisungSatz& neu) {
                    const QString name = rechts_trimmen(neu.EMPF_NAME);
                    for (qsizetype i = 0; i < e.size(); ++i)
                        if (groesser(e[i].EMPF_NAME, name)) return int(i);
                    return int(e.size());
                },
            .gleich = [](const UeberweisungSatz& x, const UeberweisungSatz& y) { return x == y; },
            .derselbe = [](const UeberweisungSatz& x,
                           const UeberweisungSatz& y) { return trimmen(x.EMPF_NAME) == trimmen(y.EMPF_NAME); },
            .fehler_melden = fehler_sagen,
        };
    }());
    return liste;
}

// A change of the list in memory: what it keeps beside the transfers (read in this run, its
// client) stays.
template <typename Tun>
auto im_speicher(const Tun& tun) {
    const bool geladen = Ueberweisungsliste.Geladen;
    const QString mandant = Ueberweisungsliste.Mandantenordner;
    auto r = tun(Ueberweisungsliste);
    Ueberweisungsliste.Geladen = geladen;
    Ueberweisungsliste.Mandantenordner = mandant;
    return r;
}

// The file of the list with its extension; empty (said) for a list of another client or
// without a transfers folder.
QString listendatei() {
    if (Ueberweisungsliste.Mandantenordner.isEmpty())
        Ueberweisungsliste.Mandantenordner = Mandantenkontext.Mandantenordner;
    if (Ueberweisungsliste.Mandantenordner != Mandantenkontext.Mandantenordner) {
        // A list of another client is never stored into this client's folder.
        meldung_zeigen(
            QStringLiteral("Die Überweisungen gehören zu einem anderen Mandanten und werden nicht gespeichert !"),
            MB_KRITISCH, QStringLiteral("Überweisungen"));
        return {};
    }
    const QString basis = ueberweisungsdatei_basis();
    if (basis.isEmpty()) {
        meldung_zeigen(
            QStringLiteral("Für die Überweisungen ist kein Verzeichnis angegeben ! Bitte unter Datei-Pfade eintragen."),
            MB_KRITISCH, QStringLiteral("Überweisungen"));
        return {};
    }
    return basis + QStringLiteral(".UEB");
}

// A change another workstation's change or delete made impossible, in the database layer's words.
void ablehnung_melden(Eintragsausgang a) {
    if (a == Eintragsausgang::fremd_geaendert)
        meldung_zeigen(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT), MB_AUSRUF, QStringLiteral("Überweisungen"));
    if (a == Eintragsausgang::fremd_geloescht)
        meldung_zeigen(datenbank_fehlertext(DB_SATZ_GELOESCHT), MB_AUSRUF, QStringLiteral("Überweisungen"));
}

}  // namespace

Zahlregel ueberweisungsbetragsregel() { return betragsregel(2, UEBERWEISUNG_BETRAG_HOECHSTENS, true); }

std::optional<UeberweisungSatz> ueberweisung_bilden(
    const QString& auftr_bank, const QString& auftr_blz, const QString& datum, const QString& empf_name,
    const QString& empf_konto, const QString& empf_blz, const QString& empf_bank, const QString& betrag,
    const QString& verw1, const QString& verw2, const QString& verw3, const QString& verw4, const QString& ag,
    const QString& konto, const QString& beleg, const QString& soll, const QString& haben, const QString& buchen) {
    // An amount the file would not read back (a row of the transfer database stored before
    // this bound, say) is not taken: every transfer of the list would be out of reach.
    const double wert = zahl_lesen(betrag);
    if (!(std::fabs(wert) <= UEBERWEISUNG_BETRAG_HOECHSTENS)) {
        meldung_zeigen(ueberweisungsbetragsregel().grenze_text, MB_KRITISCH, EINGABE_TITEL);
        return std::nullopt;
    }
    UeberweisungSatz s = UeberweisungSatz::leer();
    s.AUFTR_BANK = text_fest(auftr_bank, 27);
    s.AUFTR_BLZ = text_fest(auftr_blz, 8);
    const QDate tag = datum_lesen(datum);
    s.DATUM = static_cast<double>(tagnummer(tag.isValid() ? tag : QDate::currentDate()));
    s.EMPF_NAME = text_fest(empf_name, 27);
    s.EMPF_KONTO = text_fest(empf_konto, 10);
    s.EMPF_BLZ = text_fest(empf_blz, 8);
    s.EMPF_BANK = text_fest(empf_bank, 27);
    s.BETRAG = wert;
    s.VERW1 = text_fest(verw1, 27);
    s.VERW2 = text_fest(verw2, 27);
    s.VERW3 = text_fest(verw3, 27);
    s.VERW4 = text_fest(verw4, 27);
    s.AG = text_fest(ag, 27);
    s.KONTO = text_fest(konto, 10);
    s.BELEG = text_fest(beleg, 9);
    s.SOLL = text_fest(soll, 5);
    s.HABEN = text_fest(haben, 5);
    try {
        s.BUCHEN = ganzzahl16(zahl_lesen(buchen));
    } catch (const Laufzeitfehler&) {
        s.BUCHEN = 0;  // only -1 and 0 are passed; anything else is no posting flag
    }
    return s;
}

void ueberweisungen_loeschen() {
    ueberweisungsaenderungen().vergessen();
    UeberweisungslisteSatz& l = Ueberweisungsliste;
    for (int i = 0; i <= l.Anzahl && i <= UEBERWEISUNGEN_MAX; ++i) l.Eintrag[size_t(i)] = UeberweisungSatz::leer();
    l.Anzahl = 0;
}

QList<UeberweisungSatz> ueberweisungen_eintraege() { return listeneintraege(Ueberweisungsliste); }

const Nebendateiart<UeberweisungslisteSatz, UeberweisungSatz>& ueberweisungen_art() {
    return ueberweisungsaenderungen().art();
}

std::optional<Ueberweisungsergebnis> ueberweisungen_aendern(const Ueberweisungsaenderung& a, bool sofort) {
    const QString ziel = listendatei();
    if (ziel.isEmpty()) return std::nullopt;
    bool geschrieben = false;
    const Ueberweisungsergebnis r = im_speicher([&](UeberweisungslisteSatz& l) {
        return ueberweisungsaenderungen().aendern(ziel, l, a, sofort, &geschrieben);
    });
    if (!geschrieben) return std::nullopt;
    if (sofort) nur_fuer_besitzer(ziel);
    if (r.ausgang == Eintragsausgang::voll) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, EINGABE_TITEL);
        return std::nullopt;
    }
    return r;
}

bool ueberweisungen_lesen() {
    const QString ziel = listendatei();
    return !ziel.isEmpty() &&
           im_speicher([&](UeberweisungslisteSatz& l) { return ueberweisungsaenderungen().lesen(ziel, l); });
}

bool ueberweisungen_offen() {
    const QString ziel = ueberweisungsdatei_basis();
    return !ziel.isEmpty() && ueberweisungsaenderungen().offen(ziel + QStringLiteral(".UEB"));
}

bool ueberweisungen_speichern(QList<Eintragsausgang>* abgelehnt) {
    const QString ziel = listendatei();
    if (ziel.isEmpty()) return false;
    bool ok = false;
    const QList<Ueberweisungsergebnis> nicht =
        im_speicher([&](UeberweisungslisteSatz& l) { return ueberweisungsaenderungen().speichern(ziel, l, ok); });
    if (ok) nur_fuer_besitzer(ziel);
    QList<Eintragsausgang> ausgaenge;
    for (const Ueberweisungsergebnis& r : nicht) ausgaenge << r.ausgang;
    if (abgelehnt)
        *abgelehnt = ausgaenge;
    else
        for (const Eintragsausgang a : ausgaenge) ablehnung_melden(a);
    return ok;
}

bool ueberweisungen_loeschen_und_speichern(const QList<UeberweisungSatz>& gezeigt) {
    // Each transfer as it was shown, or as the posting of this run marked it (the list in
    // memory holds it so), goes from the file as it stands, all in one write: a kill leaves
    // all of them pending or none. One another workstation changed or deleted meanwhile stays
    // as it left it (said), and one it added stays.
    const QString ziel = listendatei();
    if (ziel.isEmpty()) return false;
    const QList<UeberweisungSatz> jetzt = ueberweisungen_eintraege();
    QList<Ueberweisungsaenderung> alle;
    for (const UeberweisungSatz& u : gezeigt) {
        UeberweisungSatz gebucht = u;
        gebucht.Reserve1 = -1;
        alle.append({!jetzt.contains(u) && jetzt.contains(gebucht) ? gebucht : u, std::nullopt});
    }
    bool geschrieben = false;
    const QList<Ueberweisungsergebnis> ergebnisse = im_speicher([&](UeberweisungslisteSatz& l) {
        return ueberweisungsaenderungen().zusammen_aendern(ziel, l, alle, &geschrieben);
    });
    if (!geschrieben) return false;
    nur_fuer_besitzer(ziel);
    for (const Ueberweisungsergebnis& r : ergebnisse)
        if (!r.angewandt()) ablehnung_melden(r.ausgang);
    return true;
}

QStringList ueberweisungsdatei_zeilen() { return listenzeilen(Ueberweisungsliste); }

void ueberweisungsdatei_lesen(const QString& ordner, const QString& name, int16_t meldung) {
    // Read into a copy: fields an older file lacks keep what their slot held.
    UeberweisungslisteSatz neu = Ueberweisungsliste;
    const auto ladung =
        nebendatei_laden(ordner, name + QStringLiteral(".UEB"), meldung, neu, neu, ueberweisungsdatei_stand_lesen);
    if (ladung == Nebendateiladung::gelesen) Ueberweisungsliste = std::move(neu);
}

QString ueberweisungsdatei_basis() {
    if (trimmen(Ueberweisungen_Pfad).isEmpty()) return {};
    return ordner_abschliessen(pfad_nativ(Ueberweisungen_Pfad)) + Dateinamen.Ueberweisungen;
}

void ueberweisungen_einmal_laden() {
    liste_dem_mandanten_zuordnen();
    if (Ueberweisungen_neu_laden == -1) {
        Ueberweisungsliste.Geladen = false;
        Ueberweisungen_neu_laden = 0;
    }
    if (Ueberweisungsliste.Geladen) return;
    if (!trimmen(Ueberweisungen_Pfad).isEmpty()) {
        // What a killed store of the list left (it holds payments) goes before the list is read.
        atomare_reste_entfernen(ordner_abschliessen(pfad_nativ(Ueberweisungen_Pfad)),
                                Dateinamen.Ueberweisungen + QStringLiteral(".UEB"));
        ueberweisungsdatei_lesen(Ueberweisungen_Pfad, Dateinamen.Ueberweisungen, 0);
        // The changes a window holds back stay over the file read.
        if (ueberweisungen_offen()) ueberweisungen_lesen();
    }
    Ueberweisungsliste.Geladen = true;
}

void ueberweisungen_pfade_lesen() {
    liste_dem_mandanten_zuordnen();
    const QString vorgabe = Mandantenkontext.Mandantenordner;
    const QString datei = mandantendatei_pfad();
    const QString abschnitt = Abschnittsvorsatz() + QStringLiteral("Pfade");
    const QString schluessel = QStringLiteral("Überweisungen_Pfad");
    const auto gespeichert = einstellung_gespeichert(datei, abschnitt, schluessel);
    const QString gelesen = ini_lesen(abschnitt, schluessel, vorgabe, datei);
    Ueberweisungen_Pfad = trimmen(gelesen).isEmpty() ? vorgabe : pfad_nativ(gelesen);
    einstellung_gezeigt_merken(datei, abschnitt, schluessel, gespeichert, Ueberweisungen_Pfad);
}

Speicherergebnis ueberweisungen_pfade_schreiben() {
    warten_beginnen();
    const Speicherergebnis ergebnis = einstellungen_schreiben_wie_gezeigt(
        mandantendatei_pfad(),
        {{Abschnittsvorsatz() + QStringLiteral("Pfade"), QStringLiteral("Überweisungen_Pfad"), Ueberweisungen_Pfad}});
    warten_beenden();
    return ergebnis;
}
