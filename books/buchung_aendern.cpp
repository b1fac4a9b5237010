#include "books/buchung_aendern.h"

#include "books/buchen.h"
#include "books/buchungsprotokoll.h"
#include "books/buchungsspeicher.h"
#include "books/jahreskopf.h"
#include "books/jahresspeicherung.h"
#include "books/startwerte.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>

namespace {

const QString AENDERUNG_GESPERRT =
    QStringLiteral("Es wurde bereits ein Jahresabschluß durchgeführt; deswegen sind keine Änderungen mehr möglich !");

void aenderungsfehler_melden(const Laufzeitfehler& f) {
    fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
}

// A change whose balances would pass the limit of the balance file is refused before the
// first write, in the words of the booking.
struct Saldenzugang {
    double betrag;
    const KontopositionSatz& position;
    int seite;
};
bool saldengrenze_einhalten(std::initializer_list<Saldenzugang> zugaenge) {
    try {
        for (const Saldenzugang& z : zugaenge) {
            const QString grund = saldengrenze_pruefen(z.betrag, z.position.Klasse, z.position.Slot, z.seite);
            if (grund.isEmpty()) continue;
            fehler_anzeigen(QStringLiteral("Die Buchung wurde nicht ausgeführt:") + QLatin1Char('\r') + grund,
                            MB_KRITISCH, QStringLiteral("Buchungen ändern"));
            return false;
        }
    } catch (const Laufzeitfehler& f) {
        aenderungsfehler_melden(f);
        return false;
    }
    return true;
}

bool konten_suchen(QString& soll, QString& haben, KontopositionSatz& ps, KontopositionSatz& ph) {
    soll = text_fest(soll, 5);
    haben = text_fest(haben, 5);
    const bool s_ok = konto_pruefen(soll);
    ps = Kontoposition;
    if (!s_ok) meldung_zeigen(QStringLiteral("Dieses Konto gibt es nicht !"), MB_KRITISCH, QStringLiteral("Fehler"));
    const bool h_ok = konto_pruefen(haben);
    ph = Kontoposition;
    if (!h_ok) meldung_zeigen(QStringLiteral("Dieses Konto gibt es nicht !"), MB_KRITISCH, QStringLiteral("Fehler"));
    return s_ok && h_ok;
}

// Posts the mirror of the journal record: the sides exchanged, Text 3 "(STORNO)".
bool gegenbuchung_verbuchen(const JournalSatz& j, const QString& artcode) {
    QString soll = j.Haben, haben = j.Soll;
    KontopositionSatz ps, ph;
    if (!konten_suchen(soll, haben, ps, ph)) return false;
    std::array<QString, 8> konten;
    std::array<double, 8> betraege{};
    for (int i = 0; i < 4; ++i) {
        konten[i] = j.Splittkonten[i + 4];
        konten[i + 4] = j.Splittkonten[i];
        betraege[i] = j.Splittbetraege[i + 4];
        betraege[i + 4] = j.Splittbetraege[i];
    }
    journalsatz_fuellen(0, 0, j.Beleg, j.Datum, soll, haben, zahl_text(j.Betrag), j.Text1, j.Text2,
                        QStringLiteral("(STORNO)"), j.Splittkennung, j.Markierung, j.Frei1, j.Frei2, j.Frei3, j.Frei4,
                        j.Frei5, konten, betraege);
    Journalsatz.Betrag = j.Betrag;
    return buchung_verbuchen(artcode, 0, nullptr, j.Splittkennung, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot, j.Betrag);
}

// The record number a journal record names in the account file open as file 2: a whole
// number from 2 (record 1 is the file's header) to the file's record count. A damaged or
// foreign number is error 63 naming the file; nothing is read or written with it.
int64_t kontenblatt_satznummer(double satznummer) {
    const Satzdatei& d = buecherdatei(2);
    if (!(satznummer >= 2 && satznummer <= double(d.anzahl())) || satznummer != std::floor(satznummer))
        throw Laufzeitfehler(63, fehlertext(63) + QStringLiteral(" (") + zahl_text_ohne_blank(satznummer) +
                                     QStringLiteral(") im Journal für die Datei ") + QFileInfo(d.pfad()).fileName());
    return int64_t(satznummer);
}

// The record of the booking j on its Soll (or Haben) side, read from the open file 2: the
// record must carry the booking's document, date and other account, so a number that
// points at another booking's record is refused as well.
void kontenblattsatz_gehoert_zur_buchung(const JournalSatz& j, bool soll, const KontenblattSatz& k, double nr) {
    if (trimmen(k.Beleg) != trimmen(j.Beleg) || trimmen(k.Datum) != trimmen(j.Datum) ||
        trimmen(k.Gegenkonto) != trimmen(soll ? j.Haben : j.Soll))
        throw Laufzeitfehler(63, fehlertext(63) + QStringLiteral(" (") + zahl_text_ohne_blank(nr) +
                                     QStringLiteral("): der Satz gehört nicht zu dieser Buchung, Datei ") +
                                     kontenblatt_name(soll ? j.Soll : j.Haben));
}

int64_t kontenblattsatz_der_buchung(const JournalSatz& j, bool soll, KontenblattSatz& k) {
    const int64_t nr = kontenblatt_satznummer(soll ? j.SollSatznummer : j.HabenSatznummer);
    k = KontenblattSatz::aus_satz(buecherdatei(2).lesen(nr));
    kontenblattsatz_gehoert_zur_buchung(j, soll, k, double(nr));
    return nr;
}

// Checks the booking's record in its account file before anything is written.
KontenblattSatz kontenblattsatz_pruefen(const JournalSatz& j, bool soll) {
    kontenblatt_oeffnen_ohne_meldung(aktuelles_jahr(), soll ? j.Soll : j.Haben, 2, false);
    KontenblattSatz k;
    kontenblattsatz_der_buchung(j, soll, k);
    buecherdatei_schliessen(2);
    return k;
}

// The journal record of the booking, as it stands under the lock, must be the one the
// window showed, but for the mark a view sets in place at any time: a booking another
// workstation changed since is refused before anything is written.
void wie_gezeigt_pruefen(const JournalSatz& gezeigt, const QByteArray& steht) {
    if (ohne_marke(JournalSatz::aus_satz(Satz(steht)).satz().daten()) != ohne_marke(gezeigt.satz().daten()))
        throw Laufzeitfehler(63, fehlertext(63) + QStringLiteral(": die Buchung wurde inzwischen "
                                                                 "geändert (FJOURNAL.KON)"));
}

}  // namespace

void direktbearbeitung_code_lesen() {
    Direktbearbeitung_Code = ini_lesen(QStringLiteral("Sonstiges"), QStringLiteral("Direktbearbeitung_Code"),
                                       QStringLiteral("KORVU"), QStringLiteral("ZELVO_S.INI"));
}

bool direktbearbeitung_code_passt(const QString& eingabe) {
    const QByteArray a = eingabe.toUtf8(), b = Direktbearbeitung_Code.toUtf8();
    if (b.isEmpty()) return false;  // an empty setting opens nothing
    unsigned unterschied = a.size() == b.size() ? 0u : 1u;
    const qsizetype laenge = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < laenge; ++i)
        unterschied |= uint8_t(i < a.size() ? a[i] : 0) ^ uint8_t(i < b.size() ? b[i] : 0);
    return unterschied == 0;
}

QString buchungsartcode(int16_t art) {
    const int16_t zeile = art >= 0 && art <= Buchungsart_Letzter ? art : int16_t(0);
    return Buchungsart[static_cast<size_t>(zeile)].Code;
}

bool buchung_lesen(int index, GewaehlteBuchung& b) {
    try {
        journal_oeffnen(1);
        const int64_t nr = int64_t(index) + 1;  // record 1 is the journal header
        if (index < 1 || nr > buecherdatei(1).anzahl()) throw Laufzeitfehler(63);
        b.Index = index;
        b.Journal = JournalSatz::aus_satz(buecherdatei(1).lesen(nr));
        buecherdatei_schliessen(1);
        b.Artcode = buchungsartcode(0);
        // Both record numbers 0 name no records (the journal's header); a booking's are
        // checked against its account files, both sides.
        if (b.Journal.SollSatznummer != 0 || b.Journal.HabenSatznummer != 0) {
            kontenblattsatz_pruefen(b.Journal, false);
            b.Artcode = kontenblattsatz_pruefen(b.Journal, true).Buchungsartcode;
        }
        return true;
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(1);
        buecherdatei_schliessen(2);
        aenderungsfehler_melden(f);
        return false;
    }
}

bool storno_buchen(const GewaehlteBuchung& b) {
    if (Jahresstatus != 0) {
        meldung_zeigen(AENDERUNG_GESPERRT, MB_AUSRUF, QStringLiteral("Änderungen"));
        return false;
    }
    if (!recht_vorhanden(1)) return false;
    if (meldung_zeigen(QStringLiteral("Wollen Sie hierfür eine STORNO-Buchung erstellen ?"), MB_JANEIN | MB_FRAGE,
                       QStringLiteral("STORNO ?")) != ANTWORT_JA)
        return false;
    return gegenbuchung_verbuchen(b.Journal, b.Artcode);
}

bool buchung_aendern(const GewaehlteBuchung& b, const Buchungsaenderung& a) {
    const JournalSatz& alt = b.Journal;
    if (alt.Splittkennung != 0) {
        meldung_zeigen(
            QStringLiteral("Bei einer Doppelbuchung kann derzeit keine Storno-Buchung durchgeführt werden !"), MB_OK,
            Programmname);
        return false;
    }
    if (Jahresstatus != 0 && Jahresstatus != 2) {
        meldung_zeigen(AENDERUNG_GESPERRT, MB_AUSRUF, QStringLiteral("Änderungen"));
        return false;
    }
    if (alt.SollSatznummer <= 0 && alt.HabenSatznummer <= 0) {
        meldung_zeigen(QStringLiteral("Hier ist eine Änderung nicht möglich !"), MB_AUSRUF, QStringLiteral("Fehler !"));
        return false;
    }
    if (!recht_vorhanden(1)) return false;
    if (meldung_zeigen(QStringLiteral("Wollen Sie die Änderungen durchführen ?"), MB_JANEIN | MB_FRAGE,
                       QStringLiteral("Buchungen ändern")) != ANTWORT_JA)
        return false;

    const double betrag = cent_runden(zahl_lesen(a.Betrag));
    const QString soll_neu = a.Soll.trimmed().isEmpty() ? alt.Soll : text_fest(a.Soll, 5);
    const QString haben_neu = a.Haben.trimmed().isEmpty() ? alt.Haben : text_fest(a.Haben, 5);
    const QString artcode = buchungsartcode(a.Buchungsart);

    if (trimmen(soll_neu) != trimmen(alt.Soll) || trimmen(haben_neu) != trimmen(alt.Haben)) {
        // Another account: the booking is reversed and made anew on the new accounts.
        QString s = soll_neu, h = haben_neu;
        KontopositionSatz ps, ph;
        if (!konten_suchen(s, h, ps, ph)) return false;
        if (!saldengrenze_einhalten({{betrag, ps, 1}, {betrag, ph, 2}})) return false;
        // Both as one press: a kill leaves neither or both, a failed part writes neither. The
        // press holds the journal locked from the check of the record shown on.
        buchungsabschnitt_beginnen();
        bool ok = true;
        try {
            buchung_ersetzen({{QString(), int64_t(b.Index) + 1,
                               [&alt](const QByteArray& steht) {
                                   wie_gezeigt_pruefen(alt, steht);
                                   return steht;
                               }}},
                             QString(), 0, QString(), 0, 0);
        } catch (const Laufzeitfehler& f) {
            aenderungsfehler_melden(f);
            ok = false;
        }
        ok = ok && gegenbuchung_verbuchen(alt, b.Artcode);
        if (ok) {
            journalsatz_fuellen_einfach(a.Beleg, a.Datum, s, h, festkomma_text(betrag, 2), a.Text1, a.Text2, a.Text3);
            ok = buchung_verbuchen(artcode, 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot, betrag);
        }
        if (!ok) buchungsabschnitt_verwerfen();
        if (!buchungsabschnitt_beenden() || !ok) return false;
    } else {
        // Look both accounts up before the first write: their totals take the difference.
        QString s = alt.Soll, h = alt.Haben;
        KontopositionSatz ps, ph;
        if (!konten_suchen(s, h, ps, ph)) return false;
        const double differenz = (Geld::aus_wert(betrag) - Geld::aus_wert(alt.Betrag)).wert();
        if (!saldengrenze_einhalten({{differenz, ps, 1}, {differenz, ph, 2}})) return false;
        try {
            // Both records the journal names are checked before the first write.
            kontenblattsatz_pruefen(alt, true);
            kontenblattsatz_pruefen(alt, false);
            JournalSatz j = alt;
            j.Beleg = text_fest(a.Beleg, 9);
            j.Datum = text_fest(a.Datum, 5);
            j.Betrag = betrag;
            j.Text1 = text_fest(a.Text1, 40);
            j.Text2 = text_fest(a.Text2, 40);
            j.Text3 = text_fest(a.Text3, 40);
            j.Splittbetraege[0] = j.Splittbetraege[0] != 0 ? betrag : j.Splittbetraege[0];
            j.Splittbetraege[4] = j.Splittbetraege[4] != 0 ? betrag : j.Splittbetraege[4];

            // The three records in place and the difference on both totals, as one press:
            // a kill leaves the books as before or after. Each record is checked again as it
            // stands under the lock.
            const auto kontenblattsatz = [&](bool soll, double sollbetrag, double habenbetrag) {
                return [&alt, &j, &artcode, soll, sollbetrag, habenbetrag](const QByteArray& steht) {
                    KontenblattSatz k = KontenblattSatz::aus_satz(Satz(steht));
                    kontenblattsatz_gehoert_zur_buchung(alt, soll, k, soll ? alt.SollSatznummer : alt.HabenSatznummer);
                    k.Buchungsartcode = artcode;
                    k.Beleg = j.Beleg;
                    k.Datum = j.Datum;
                    k.Text1 = j.Text1;
                    k.Text2 = j.Text2;
                    k.Text3 = j.Text3;
                    k.Gegenkonto = soll ? alt.Haben : alt.Soll;
                    k.Sollbetrag = sollbetrag;
                    k.Habenbetrag = habenbetrag;
                    return k.satz().daten();
                };
            };
            const std::vector<Satzaenderung> saetze = {
                {QString(), int64_t(b.Index) + 1,
                 [&alt, &j](const QByteArray& steht) {
                     wie_gezeigt_pruefen(alt, steht);
                     JournalSatz neu = j;
                     neu.Markierung = JournalSatz::aus_satz(Satz(steht)).Markierung;  // the view's mark stays
                     return neu.satz().daten();
                 }},
                {alt.Soll, int64_t(alt.SollSatznummer), kontenblattsatz(true, betrag, 0)},
                {alt.Haben, int64_t(alt.HabenSatznummer), kontenblattsatz(false, 0, betrag)}};
            const auto saldo_zelle = [](const KontopositionSatz& p) {
                return p.Klasse >= 0 && p.Klasse < KLASSEN && p.Slot >= 0 && p.Slot < SLOTS &&
                               Kontentabelle[size_t(p.Klasse)][size_t(p.Slot)].ist_konto()
                           ? zellensatz(p.Klasse, p.Slot)
                           : 0;
            };
            buchung_ersetzen(saetze, alt.Soll, saldo_zelle(ps), alt.Haben, saldo_zelle(ph), differenz);
        } catch (const Laufzeitfehler& f) {
            buecherdatei_schliessen(1);
            buecherdatei_schliessen(2);
            aenderungsfehler_melden(f);
            return false;
        }
    }
    // The change is counted in the year header (records 23 and 24) and the year stored.
    ++Aenderungszaehler;
    Aenderungsdatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    jahresspeicherung_ausfuehren();
    return true;
}
