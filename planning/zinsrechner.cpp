#include "planning/zinsrechner.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"
#include "foundation/formate.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The numeric value of a part of a date text, as the day number takes it.
int datumsteil(const QString& teil) { return int(std::floor(zahl_lesen(teil))); }

bool im_jahr(int tag) { return tag >= 0 && tag < TAGESTABELLE_SLOTS; }

// The interest number D × balance / 100 of the decimal value, rounded towards minus infinity:
// in whole cents of the balance, D × cents / 10000 (the double of 125 × -1046.40 / 100 lies
// a little below -1308 and would give -1309).
int64_t zinszahl(int64_t tage, double saldo) {
    const int64_t cent = in_cent(saldo);
    if (tage <= 0 || std::abs(cent) > std::numeric_limits<int64_t>::max() / tage)
        return static_cast<int64_t>(std::floor(double(tage) * saldo / 100));
    const int64_t p = tage * cent;
    return p >= 0 ? p / 10000 : -((-p + 9999) / 10000);
}

// One period: D days at the balance; the interest number rounded towards minus infinity.
void zinszahl_addieren(Zinsergebnis& e, Zinszeile& zeile, int64_t tage, double saldo) {
    e.Tage += double(tage);
    const int64_t z = zinszahl(tage, saldo);
    zeile.Tage = tage;
    zeile.Soll = z < 0 ? 0 : z;
    zeile.Haben = z < 0 ? z : 0;
    e.Zinszahlen_Soll += double(zeile.Soll);
    e.Zinszahlen_Haben += double(zeile.Haben);
}

// The bookings of the account's file, read under a shared lock. An account without a file
// has no bookings; the calculator makes no file.
Kontenblattergebnis buchungen_lesen(const QString& konto, std::vector<Zinsbuchung>& buchungen) {
    const Kontenblattergebnis e = konto_durchlaufen(konto, Kontenblattsperre::lesend, Kontenblattfehlend::leer,
                                                    [&buchungen](const Kontenblattzeile& z) {
                                                        buchungen.push_back({z.datum(), z.soll(), z.haben()});
                                                    });
    if (!e.ok) buchungen.clear();
    return e;
}

}  // namespace

int zinstag(const QString& datum) { return datumsteil(datum.mid(0, 2)) + 30 * (datumsteil(datum.mid(3, 2)) - 1); }

int zinsdatum_pruefen(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d\\d)\\.(\\d\\d)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return -1;
    const int tag = m.captured(1).toInt(), monat = m.captured(2).toInt();
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return -1;
    return zinstag(text);
}

Zinsausgang zinszahlen_aus_buchungen(const std::vector<Zinsbuchung>& buchungen, const Zinseingabe& eingabe,
                                     Zinsergebnis& ergebnis, QString& meldung) {
    const int von = zinsdatum_pruefen(eingabe.Von), bis = zinsdatum_pruefen(eingabe.Bis);
    if (von < 0 || bis < 0) {
        meldung = QStringLiteral(
            "Bitte geben Sie \"Datum von:\" und \"Datum bis:\" als TT.MM ein (Tag 1 bis 31, Monat 1 bis 12) !");
        return Zinsausgang::datum_falsch;
    }
    if (bis < von) {
        meldung = QStringLiteral("\"Datum bis:\" liegt vor \"Datum von:\" !");
        return Zinsausgang::datum_falsch;
    }
    const double zins_soll = zahl_lesen(eingabe.Zins_Soll), zins_haben = zahl_lesen(eingabe.Zins_Haben);

    Tagestabelle tage{};
    for (size_t nr = 0; nr < buchungen.size(); ++nr) {
        const Zinsbuchung& b = buchungen[nr];
        const int tag = zinstag(b.Datum);
        if (!im_jahr(tag)) {
            // A record without amount (the file's header) changes no balance.
            if (b.Soll == 0 && b.Haben == 0) continue;
            meldung = QStringLiteral("Die Buchung in Satz ") + QString::number(nr + 1) +
                      QStringLiteral(" hat das Datum \"") + b.Datum +
                      QStringLiteral("\", das in keinem Monat des Jahres liegt ! Es wird nichts berechnet.");
            return Zinsausgang::buchung_falsch;
        }
        // The day's sums and the running balance in whole cents.
        Tagessatz& t = tage[size_t(tag)];
        t.Soll = (Geld::aus_wert(t.Soll) + Geld::aus_wert(b.Soll)).wert();
        t.Haben = (Geld::aus_wert(t.Haben) + Geld::aus_wert(b.Haben)).wert();
        t.Datum = b.Datum;
    }
    Geld saldo;
    for (Tagessatz& t : tage) {
        saldo += Geld::aus_wert(t.Soll) - Geld::aus_wert(t.Haben);
        t.Saldo = saldo.wert();
    }

    Zinsergebnis e;
    int vorige = von;
    for (int d = von; d <= bis; ++d) {
        if (tage[size_t(d)].Saldo == tage[size_t(d - 1)].Saldo) continue;
        Zinszeile z;
        zinszahl_addieren(e, z, d - vorige, tage[size_t(d - 1)].Saldo);
        z.Datum = tage[size_t(d)].Datum;
        z.Saldo = tage[size_t(d)].Saldo;
        e.Zeilen.push_back(z);
        vorige = d;
    }
    Zinszeile schluss;
    zinszahl_addieren(e, schluss, bis - vorige, tage[size_t(bis)].Saldo);
    schluss.Datum = eingabe.Bis;
    schluss.Saldo = tage[size_t(bis)].Saldo;
    e.Zeilen.push_back(schluss);
    e.Zinsen_Soll = e.Zinszahlen_Soll * zins_soll / 360;
    e.Zinsen_Haben = e.Zinszahlen_Haben * zins_haben / 360;
    ergebnis = std::move(e);
    return Zinsausgang::berechnet;
}

Zinsausgang zinszahlen_berechnen(const Zinseingabe& eingabe, Zinsergebnis& ergebnis, QString& meldung) {
    QString konto = eingabe.Konto;
    if (!konto_pruefen(konto)) return Zinsausgang::konto_fehlt;
    // The dates first: a wrong date reads no file.
    if (zinsdatum_pruefen(eingabe.Von) < 0 || zinsdatum_pruefen(eingabe.Bis) < 0)
        return zinszahlen_aus_buchungen({}, eingabe, ergebnis, meldung);
    std::vector<Zinsbuchung> buchungen;
    const Kontenblattergebnis gelesen = buchungen_lesen(konto, buchungen);
    if (!gelesen.ok) {
        meldung = gelesen.meldung() + QStringLiteral(" (Nr.") + zahl_text(gelesen.fehlernummer) + QStringLiteral(")");
        return Zinsausgang::lesefehler;
    }
    return zinszahlen_aus_buchungen(buchungen, eingabe, ergebnis, meldung);
}

std::array<QString, 5> zinszeile_texte(const Zinszeile& zeile) {
    return {zeile.Datum, betrag_formatieren(zeile.Saldo, 1, -1, -1, 2), zahl_text(double(zeile.Tage)),
            betrag_formatieren(double(zeile.Soll), 1, -1, -1, 2),
            betrag_formatieren(double(zeile.Haben), 1, -1, -1, 2)};
}
