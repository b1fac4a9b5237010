/*
 * Prints the paper side of the transfers: slips laid over a configurable form, the cover note for
 * a DTA file and the control list of a run. The slips come from the pending list
 * Ueberweisungsliste, while the cover note and the control list read DtaSummen, so a DTA run must
 * have filled it first. Printing the slips starts a fixed sequence: the optional control list,
 * then the offer to post, then the offer to delete. Slip fields are placed by the positions in
 * UeberweisungsLayout; the other two papers are written line by line from the current height.
 */
#include "payments/ueberweisungsdruck.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "payments/dta.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungen_buchen.h"
#include "payments/ueberweisungslayout.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"

#include <QDate>
#include <QList>

#include <algorithm>

namespace {

QString heute_text() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
// An amount on a paper for the bank: the display form, below one with its zero.
QString betragstext(const double& betrag) { return betrag_mit_vornull(betrag_formatieren(betrag, 0, -1, -1, 2)); }

// Columns on these papers are made by padding with blanks, so they line up only in a fixed-pitch
// font such as this one.
void schrift(int16_t ziel, double groesse, bool fett) {
    QString name = QStringLiteral("Courier New");
    druck_schrift_setzen(ziel, fett ? -1 : 0, 0, name, groesse, 0);
}

// One line at the left edge and the current height; the position moves to the next line.
void zeile(int16_t ziel, const QString& text = {}) { druck_text_twips_ausgeben(ziel, 0, druck_y_lesen(ziel), text); }

// Bank numbers count from 1, so 0 and negative values are refused. The upper bound is checked
// against both the filled part of the list and its capacity before the number is used as an index.
bool bank_in_liste(int bank) { return bank >= 1 && bank <= Bankliste.Letzter && bank <= BANKLISTE_MAX; }

// What a slip field receives from the transfer.
QString feldinhalt(const char* feld, const UeberweisungSatz& u) {
    // BETRAG and BETRAG2 are two places on the slip for the same amount. A name not listed here
    // gives an empty text rather than an error.
    const QString f = QLatin1String(feld);
    if (f == QLatin1String("BANK")) return u.AUFTR_BANK;
    if (f == QLatin1String("AUFTR_BLZ")) return u.AUFTR_BLZ;
    if (f == QLatin1String("DATUM"))
        return datum_aus_tagnummer(static_cast<int64_t>(u.DATUM)).toString(QStringLiteral("dd.MM.yy"));
    if (f == QLatin1String("EMPF")) return u.EMPF_NAME;
    if (f == QLatin1String("KONTO_EMP")) return u.EMPF_KONTO;
    if (f == QLatin1String("BLZ")) return u.EMPF_BLZ;
    if (f == QLatin1String("KREDIT")) return u.EMPF_BANK;
    if (f == QLatin1String("BETRAG") || f == QLatin1String("BETRAG2")) return betragstext(u.BETRAG);
    if (f == QLatin1String("VERW1")) return u.VERW1;
    if (f == QLatin1String("VERW2")) return u.VERW2;
    if (f == QLatin1String("AG")) return u.AG;
    if (f == QLatin1String("KONTO")) return u.KONTO;
    return {};
}

// The name must match exactly, including case. An unknown name falls back to the first field and
// would print at that field's position, so the names used in beleg_drucken must agree with
// belegfelder().
const Belegfeld& belegfeld(const char* name) {
    for (const Belegfeld& f : belegfelder())
        if (qstrcmp(f.name, name) == 0) return f;
    return belegfelder()[0];
}

// Prints one slip; versatz moves all its fields down by the same amount, and the horizontal
// positions stay as set.
void beleg_drucken(int16_t ziel, const UeberweisungSatz& u, double versatz) {
    const UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    // The field entry holds member pointers, so the same name yields its position in whichever
    // variant is passed.
    auto feld = [&](const char* name, const UeberweisungsvarianteSatz& v) {
        const Belegfeld& f = belegfeld(name);
        druck_text_ausgeben(ziel, v.*f.links, versatz + v.*f.oben, feldinhalt(name, u));
    };
    // The ordering bank's name and code appear only in variants that ask for them; the fields in
    // the next loop go to every variant.
    for (const UeberweisungsvarianteSatz& v : l.Variante) {
        if (!v.bank_drucken()) continue;
        feld("BANK", v);
        feld("AUFTR_BLZ", v);
    }
    for (const char* name :
         {"DATUM", "EMPF", "KONTO_EMP", "BLZ", "KREDIT", "BETRAG", "VERW1", "VERW2", "AG", "KONTO", "BETRAG2"})
        for (const UeberweisungsvarianteSatz& v : l.Variante) feld(name, v);
}

}  // namespace

bool ueberweisungslayout_eingerichtet() {
    if (!ueberweisungslayout_leer(UeberweisungsLayout)) return true;
    meldung_zeigen(QStringLiteral("Für die Überweisungsträger ist kein Formular eingerichtet (alle Positionen "
                                  "stehen auf 0): es wird nichts gedruckt.\rEingerichtet wird es unter \"Eingabe / "
                                  "Überweisungen / drucken ... / Druckereinrichtung ÜW\" ..."),
                   MB_AUSRUF, QStringLiteral("Überweisungen"));
    return false;
}

// The pending list must already be loaded, as ueberweisungen_ausdrucken does. aufrufer is used
// only for the posting at the end.
void ueberweisungen_drucken(QObject* aufrufer, int16_t ziel) {
    if (!ueberweisungslayout_eingerichtet()) return;
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    const UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    // The transfers as printed: those the printout may remove afterwards.
    const QList<UeberweisungSatz> gezeigt = ueberweisungen_eintraege();
    // Entries count from 1, so the loop starts there, and the number is capped at the list's
    // capacity.
    const int anzahl = std::min<int>(Ueberweisungsliste.Anzahl, UEBERWEISUNGEN_MAX);
    double versatz = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[size_t(i)];
        statuszeile_setzen(QStringLiteral("Datensatz: ") + zahl_text(i) + QLatin1Char(' ') + u.EMPF_NAME, QString());
        beleg_drucken(ziel, u, versatz);
        // With -1 the offset stays 0 and three slips need two feeds. Otherwise the slips follow
        // each other without a feed: with SEITE_LAENGE 10 the third starts at 20, and a field set
        // at 3 lands at 23.
        if (l.SEITENVORSCHUB == -1) {
            // A sheet for each slip; the last one needs no feed after it.
            if (i < anzahl) druck_seite_neu(ziel, -1);
        } else {
            versatz += l.SEITE_LAENGE;
        }
    }
    druck_beenden(ziel);
    meldung_zeigen(QStringLiteral("Die Überweisungen wurden gedruckt ...") + QLatin1Char('\r') +
                       QStringLiteral("Anzahl:") + zahl_text(anzahl),
                   MB_INFORMATION, QStringLiteral("Überweisungen"));
    if ((DtaAuswahl.Kontrolliste == -1 || DtaAuswahl.Kontrolliste == 1) && dta_bank_gueltig()) {
        meldung_zeigen(QStringLiteral("Bitte Papier für die Kontrolliste einlegen und anpassen !"), MB_KRITISCH,
                       QStringLiteral("Kontrolliste"));
        // The control list gets its own target, which may differ from that of the slips.
        const int16_t liste = druckziel_waehlen(QStringLiteral("Ausdruck der Überweisungs-Kontrolliste ..."));
        kontrolliste_drucken(liste, DtaSummen.Bankindex);
    }
    // Posting must come before deletion, because it rereads the transfer file and takes its
    // entries from there.
    ueberweisungen_verbuchen(aufrufer);
    // Any answer but yes keeps the transfers. On yes the copy taken before printing is passed on,
    // not the list as posting left it.
    if (meldung_zeigen(QStringLiteral("Sollen alle Überweisungen gelöscht werden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Überweisungen")) == ANTWORT_JA)
        ueberweisungen_loeschen_und_speichern(gezeigt);
}

void ueberweisungen_ausdrucken(QObject* aufrufer) {
    ueberweisungen_einmal_laden();
    ueberweisungsformular_lesen();
    // Checked before the target is chosen, so nobody picks a printer for an empty form.
    // ueberweisungen_drucken checks again for callers that come to it directly.
    if (!ueberweisungslayout_eingerichtet()) return;
    ueberweisungen_drucken(aufrufer, druckziel_waehlen(QStringLiteral("Ausdruck der Überweisungen ...")));
}

// A bank number outside the list prints nothing and gives no message. Only kopie 1 is labelled as
// the copy; every other value gives the bank's own.
void begleitzettel_drucken(int16_t ziel, int16_t bank, int16_t kopie) {
    if (!bank_in_liste(bank)) return;
    const BankSatz& b = Bankliste.Eintrag[size_t(bank)];
    const FirmenstammdatenSatz& f = Firmenstammdaten;
    // The slip starts at the left edge; the firm's stored margin stays as it is.
    double rand_links = DruckLayout.Rand_links;
    druck_seite_einrichten(0, DtaAuswahl.Absenderkopf == -1 ? -1 : 0, ziel, 3, rand_links, DruckLayout.Rand_oben, -1);
    schrift(ziel, 12, false);
    zeile(ziel);
    zeile(ziel, QStringLiteral("Datenträger-Begleitzettel"));
    zeile(ziel, QString(25, u'-'));
    zeile(ziel, kopie == 1 ? QStringLiteral("(Kopie)") : QStringLiteral("(Ausfertigung für das Institut)"));
    zeile(ziel);
    zeile(ziel, QStringLiteral("Belegloser Datenträgeraustausch"));
    zeile(ziel);
    zeile(ziel, QStringLiteral("Sammel-Überweisungsauftrag an "));
    schrift(ziel, 12, true);
    zeile(ziel, text_fest(b.Name, 27));
    schrift(ziel, 12, false);
    zeile(ziel);
    zeile(ziel, QStringLiteral("Name der Datenträgeraustausch-Datei:    DTAUS0"));
    zeile(ziel, QStringLiteral("Verwendeter Datenträger            :    MS-DOS"));
    zeile(ziel, QStringLiteral("Erstellungsdatum                   :    ") + heute_text());
    zeile(ziel);
    const DtaSummenSatz& s = DtaSummen;
    const std::pair<const char*, QString> werte[] = {
        {"Anzahl der Datensätze C (Stückzahl):", zahl_text(s.Anzahl)},
        {"Summe DM der Datensätze C          :", betragstext(s.Summe)},
        {"Kontrollsumme der Kontonummern     :", zahl_text(s.Kontensumme)},
        {"Kontrollsumme der Bankleitzahlen   :", zahl_text(s.BLZ_Summe)},
        {"Bankleitzahl des Absenders         :", trimmen(b.BLZ)},
        {"Kontonummer des Absenders          :", trimmen(b.Konto)},
    };
    // Each label is 36 characters long and each value is right-aligned in 20, so the figures end
    // together at column 56. The labels contain umlauts and are therefore decoded as UTF-8 before
    // being joined.
    for (const auto& [bezeichnung, wert] : werte)
        zeile(ziel, QString::fromUtf8(bezeichnung) + zahl_rechtsbuendig(wert, 20));
    zeile(ziel);
    zeile(ziel, QStringLiteral("Name:"));
    schrift(ziel, 14, true);
    const QString einzug(35, u' ');
    zeile(ziel, einzug + f.Name1);
    zeile(ziel, einzug + f.Strasse);
    zeile(ziel, einzug + f.PLZ + QLatin1Char(' ') + f.Ort);
    zeile(ziel);
    zeile(ziel);
    zeile(ziel, f.Ort + QStringLiteral(", ") + heute_text());
    zeile(ziel);
    zeile(ziel);
    zeile(ziel);
    schrift(ziel, 10, true);
    zeile(ziel, QString(57, u'-'));
    zeile(ziel, QString(23, u' ') + QStringLiteral("Unterschrift"));
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void kontrolliste_drucken(int16_t ziel, int16_t bank) {
    if (!bank_in_liste(bank)) return;
    const BankSatz& b = Bankliste.Eintrag[size_t(bank)];
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    // Without an earlier page set-up the target's own sheet counts.
    if (Druckzustand.Seitenhoehe <= 0 || Druckzustand.Seitenbreite <= 0) {
        // The page break below is measured against this height; left at 0, it would force a feed
        // before every entry.
        Druckzustand.Seitenbreite = druck_breite_lesen(ziel);
        Druckzustand.Seitenhoehe = druck_hoehe_lesen(ziel);
    }
    druck_position_setzen(ziel, 0, 0);
    schrift(ziel, 14, true);
    zeile(ziel);
    zeile(ziel, QStringLiteral("Überweisungs-Kontrolliste ") + heute_text());
    zeile(ziel);
    zeile(ziel, QStringLiteral("Bank:") + text_fest(b.Name, 27));
    zeile(ziel, QStringLiteral("BLZ :") + text_fest(b.BLZ, 8));
    zeile(ziel);
    schrift(ziel, 10, false);
    // The transfers of the run itself are listed, not the pending list, which may have changed
    // since.
    const QVector<UeberweisungSatz>& liste = DtaSummen.Ueberweisungen;
    const QString einzug(28, u' ');
    for (qsizetype n = 0; n < liste.size(); ++n) {
        const UeberweisungSatz& u = liste[n];
        const double y = druck_y_lesen(ziel);
        // With Seitenhoehe 16000 and Rand_unten 2 the limit is 16000 - 1134 = 14866, so an entry
        // due at 14900 moves to a new page. The test runs once per entry, so this break never
        // separates its six lines.
        if (y > Druckzustand.Seitenhoehe - DruckLayout.Rand_unten * 567) {
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
            druck_seite_neu(ziel, 0);
        }
        const QString nummer = zahl_text(double(n + 1));
        statuszeile_setzen(QStringLiteral("Datensatz: ") + nummer + QLatin1Char(' ') + u.EMPF_NAME,
                           QStringLiteral("Datensatz:") + nummer);
        // Recipient and first purpose line take 28 characters each, then 8 blanks and the amount
        // right-aligned in 11, 75 in all. The indent of 28 sets the following lines under the
        // purpose column.
        zeile(ziel, text_fest(u.EMPF_NAME, 28) + text_fest(u.VERW1, 28) + QString(8, u' ') +
                        zahl_rechtsbuendig(betragstext(u.BETRAG), 11));
        zeile(ziel, einzug + text_fest(u.VERW2, 28));
        zeile(ziel, einzug + text_fest(u.VERW3, 28));
        zeile(ziel);
        zeile(ziel, einzug + text_fest(u.EMPF_BANK, 27));
        zeile(ziel, einzug + QStringLiteral("BLZ:") + text_fest(u.EMPF_BLZ, 8) + QStringLiteral(" Konto:") +
                        text_fest(u.EMPF_KONTO, 10));
        // The slips' feed setting applies here too: with -1 each entry has its own page, and no
        // feed follows the last.
        if (UeberweisungsLayout.SEITENVORSCHUB == -1 && n + 1 < liste.size()) druck_seite_neu(ziel, -1);
    }
    druck_beenden(ziel);
}
