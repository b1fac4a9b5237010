#include "books/salden.h"

#include "books/buchen.h"
#include "books/kontodienste.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QVariant>

namespace {

// A two-character part of a date as the locale-free conversion reads it; false when it
// holds no number at all.
bool datumsteil(const QString& teil, int& wert) {
    const QString t = trimmen(teil);
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')) return false;
    if (t.size() == 2 && c.isDigit() && t.at(1).isDigit()) {
        wert = (c.unicode() - '0') * 10 + (t.at(1).unicode() - '0');
        return true;
    }
    wert = static_cast<int>(zahl_lesen(t));
    return true;
}

Satzdatei& saldendatei() {
    Satzdatei& d = buecherdatei(5);
    if (!d.offen()) d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    return d;
}

QString saldenbetrag(double wert, int null_zeigen) { return betrag_formatieren(wert, 0, null_zeigen, -1, 2); }

}  // namespace

bool datumsschluessel(const QString& datum, int& schluessel) {
    int tag = 0, monat = 0;
    if (!datumsteil(datum.mid(0, 2), tag) || !datumsteil(datum.mid(3, 2), monat)) return false;
    schluessel = tag + monat * 31;
    return true;
}

void kontosummen_berechnen(int16_t speichern, const QString& konto, int slot, int klasse, int von_tag,
                           int von_monat, int bis_tag, int bis_monat) {
    Kontosummen = {0, 0};
    const bool zelle = trimmen(konto).isEmpty();
    if (zelle && (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS)) return;
    const QString name =
        zelle ? Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].Nummer : konto;
    for (MonatssummenSatz& m : Monatssummen) m.Werte = {0, 0, 0, 0};
    Laufsaldo = 0;
    const int von = von_tag + von_monat * 31;
    const int bis = bis_tag + bis_monat * 31;
    double soll = 0, haben = 0;
    try {
        kontenblatt_oeffnen_ohne_meldung(aktuelles_jahr(), name, 2, false);
        Satzdatei& d = buecherdatei(2);
        d.sperren_warten();
        try {
            const int64_t anzahl = d.anzahl();
            Satz s(KONTENBLATTSATZ_LAENGE);
            int schluessel = 0, monat = 0;
            for (int64_t nr = 1; nr <= anzahl; ++nr) {
                d.lesen(nr, s);
                const QString datum = s.text(22, 5);
                int k = 0;
                if (datumsschluessel(datum, k)) schluessel = k;
                if (schluessel < von || schluessel > bis) continue;
                const double sb = s.zahl(32);
                const double hb = s.zahl(40);
                Laufsaldo = cent_runden(Laufsaldo + sb - hb);
                soll = cent_runden(soll + sb);
                haben = cent_runden(haben + hb);
                int m = 0;
                if (datumsteil(datum.mid(3, 2), m)) monat = m;
                if (monat >= 0 && monat <= 12) {
                    auto& w = Monatssummen[static_cast<size_t>(monat)].Werte;
                    w[2] = cent_runden(w[2] + sb);
                    w[3] = cent_runden(w[3] + hb);
                }
            }
        } catch (...) {
            d.entsperren();
            throw;
        }
        d.entsperren();
    } catch (const Laufzeitfehler&) {
        // An account file that cannot be read gives what was summed so far (0 when missing).
    }
    buecherdatei_schliessen(2);
    Kontosummen = {soll, haben};
    if (zelle && speichern == -1) {
        Saldosatz = SaldoSatz();
        Saldosatz.SummeSoll = soll;
        Saldosatz.SummeHaben = haben;
        saldo_ausgleichen();
        saldendatei().schreiben(zellensatz(klasse, slot), Saldosatz.satz());
    }
}

bool salden_aufbauen() {
    warten_beginnen();
    bool ok = true;
    try {
        Satzdatei& d = saldendatei();
        // The whole file stays locked while it is rebuilt: a posting of another program
        // waits for its record instead of having its update overwritten.
        d.sperren_warten();
        try {
            const Satz leer(SALDOSATZ_LAENGE);
            for (int klasse = 0; klasse < KLASSEN; ++klasse) {
                for (int slot = 0; slot < SLOTS; ++slot) {
                    if (Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].ist_konto())
                        kontosummen_berechnen(-1, QString(), slot, klasse, 0, 0, 31, 13);
                    else
                        d.schreiben(zellensatz(klasse, slot), leer);
                }
            }
            d.sync();
        } catch (...) {
            d.entsperren();
            throw;
        }
        d.entsperren();
    } catch (const Laufzeitfehler&) {
        ok = false;
    }
    warten_beenden();
    return ok;
}

void salden_neu_aufbauen() { salden_aufbauen(); }

void saldendatei_pruefen() {
    try {
        const Satzdatei& d = saldendatei();
        if (d.anzahl() * SALDOSATZ_LAENGE != SALDENDATEI_LAENGE ||
            QFileInfo(d.pfad()).size() != SALDENDATEI_LAENGE)
            salden_neu_aufbauen();
    } catch (const Laufzeitfehler&) {
    }
}

bool saldo_loeschen(int klasse, int slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
    try {
        if (!datei_existiert(jahresordner() + QStringLiteral("FSALDEN.DAT"))) return true;
        Satzdatei& d = saldendatei();
        const int r = zellensatz(klasse, slot);
        d.satz_sperren_warten(r, r);
        try {
            d.schreiben(r, Satz(SALDOSATZ_LAENGE));
            d.sync();
        } catch (...) {
            d.satz_entsperren(r, r);
            throw;
        }
        d.satz_entsperren(r, r);
        return true;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
}

void saldenliste_zelle_setzen(QObject* form, int zeile, int spalte, const QString& text) {
    if (form == nullptr) return;
    gitterzelle_schreiben(form->findChild<QObject*>(QStringLiteral("Gitter(0)")), zeile, spalte, text);
}

void saldenliste_fuellen(int16_t& klasse, QObject* form) {
    Kontosummen = {0, 0};
    if (klasse > 9 || klasse < 0) klasse = 0;
    try {
        Satzdatei& d = saldendatei();
        Satz s(SALDOSATZ_LAENGE);
        for (int slot = 0; slot < SLOTS; ++slot) {
            d.lesen(zellensatz(klasse, slot), s);
            const SaldoSatz z = SaldoSatz::aus_satz(s);
            Kontosummen[0] += z.SummeSoll;
            Kontosummen[1] += z.SummeHaben;
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            saldenliste_zelle_setzen(form, slot + 1, 0, k.Nummer);
            saldenliste_zelle_setzen(form, slot + 1, 1, k.Kurzzeichen);
            saldenliste_zelle_setzen(form, slot + 1, 2, saldenbetrag(z.SummeSoll, 0));
            saldenliste_zelle_setzen(form, slot + 1, 3, saldenbetrag(z.SummeHaben, 0));
            saldenliste_zelle_setzen(form, slot + 1, 4, saldenbetrag(z.SaldoSoll, 0));
            saldenliste_zelle_setzen(form, slot + 1, 5, saldenbetrag(z.SaldoHaben, 0));
        }
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(QStringLiteral("Es ist ein Fehler aufgetreten: ") + QLatin1Char('\r') + aktueller_fehler().text,
                        MB_INFORMATION, QStringLiteral("Salden-Auflisten: Fehler !") + zahl_text(f.nummer));
    }
    if (form == nullptr) return;
    const auto beschriften = [form](const char* name, double wert) {
        if (QObject* o = form->findChild<QObject*>(QLatin1String(name)))
            o->setProperty("text", saldenbetrag(wert, -1));
    };
    beschriften("Bezeichnung1", Kontosummen[0]);
    beschriften("Bezeichnung8", Kontosummen[1]);
    if (Kontosummen[0] > Kontosummen[1]) {
        beschriften("Bezeichnung9", Kontosummen[0] - Kontosummen[1]);
        beschriften("Bezeichnung10", 0);
    } else {
        beschriften("Bezeichnung9", 0);
        beschriften("Bezeichnung10", Kontosummen[1] - Kontosummen[0]);
    }
}
