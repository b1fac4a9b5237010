#include "books/buchung_aendern.h"

#include "books/buchen.h"
#include "books/jahreskopf.h"
#include "books/jahresspeicherung.h"
#include "books/startwerte.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>

#include <functional>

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
int64_t kontenblattsatz_der_buchung(const JournalSatz& j, bool soll, KontenblattSatz& k) {
    const int64_t nr = kontenblatt_satznummer(soll ? j.SollSatznummer : j.HabenSatznummer);
    k = KontenblattSatz::aus_satz(buecherdatei(2).lesen(nr));
    if (trimmen(k.Beleg) != trimmen(j.Beleg) || trimmen(k.Datum) != trimmen(j.Datum) ||
        trimmen(k.Gegenkonto) != trimmen(soll ? j.Haben : j.Soll))
        throw Laufzeitfehler(63, fehlertext(63) + QStringLiteral(" (") + zahl_text_ohne_blank(double(nr)) +
                                     QStringLiteral("): der Satz gehört nicht zu dieser Buchung, Datei ") +
                                     QFileInfo(buecherdatei(2).pfad()).fileName());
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

// Rewrites the booking's record of an account file: read, checked, changed, written under
// the file lock.
void kontenblattsatz_umschreiben(const JournalSatz& j, bool soll,
                                 const std::function<void(KontenblattSatz&)>& aendern) {
    kontenblatt_oeffnen_ohne_meldung(aktuelles_jahr(), soll ? j.Soll : j.Haben, 2, false);
    Satzdatei& d = buecherdatei(2);
    {
        // An error is passed on to the caller, which reports it.
        const Sperrwache sperre = Sperrwache::sperren_warten(d);
        KontenblattSatz k;
        const int64_t nr = kontenblattsatz_der_buchung(j, soll, k);
        aendern(k);
        d.schreiben(nr, k.satz());
    }
    buecherdatei_schliessen(2);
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
        if (!gegenbuchung_verbuchen(alt, b.Artcode)) return false;
        journalsatz_fuellen_einfach(a.Beleg, a.Datum, s, h, festkomma_text(betrag, 2), a.Text1, a.Text2, a.Text3);
        if (!buchung_verbuchen(artcode, 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot, betrag)) return false;
    } else {
        // Look both accounts up before the first write: their totals take the difference.
        QString s = alt.Soll, h = alt.Haben;
        KontopositionSatz ps, ph;
        if (!konten_suchen(s, h, ps, ph)) return false;
        const double differenz = cent_differenz(betrag, alt.Betrag);
        if (!saldengrenze_einhalten({{differenz, ps, 1}, {differenz, ph, 2}})) return false;
        // A press's log not yet worked in would later write over the changed balances.
        buchungen_pruefen();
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
            journal_oeffnen(1);
            Satzdatei& d = buecherdatei(1);
            const int64_t nr = int64_t(b.Index) + 1;
            d.satz_sperren_warten(nr, nr);
            d.schreiben(nr, j.satz());
            d.satz_entsperren(nr, nr);
            buecherdatei_schliessen(1);

            const auto felder = [&](KontenblattSatz& k, const QString& gegenkonto, double soll, double haben) {
                k.Buchungsartcode = artcode;
                k.Beleg = j.Beleg;
                k.Datum = j.Datum;
                k.Text1 = j.Text1;
                k.Text2 = j.Text2;
                k.Text3 = j.Text3;
                k.Gegenkonto = gegenkonto;
                k.Sollbetrag = soll;
                k.Habenbetrag = haben;
            };
            kontenblattsatz_umschreiben(alt, true, [&](KontenblattSatz& k) { felder(k, alt.Haben, betrag, 0); });
            kontenblattsatz_umschreiben(alt, false, [&](KontenblattSatz& k) { felder(k, alt.Soll, 0, betrag); });
        } catch (const Laufzeitfehler& f) {
            buecherdatei_schliessen(1);
            buecherdatei_schliessen(2);
            aenderungsfehler_melden(f);
            return false;
        }
        if (differenz != 0) {
            if (!saldo_buchen(differenz, ps.Klasse, ps.Slot, 1)) return false;
            if (!saldo_buchen(differenz, ph.Klasse, ph.Slot, 2)) return false;
        }
    }
    // The change is counted in the year header (records 23 and 24) and the year stored.
    ++Aenderungszaehler;
    Aenderungsdatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    jahresspeicherung_ausfuehren();
    return true;
}
