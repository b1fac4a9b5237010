/*
 * Works out the balance of each profit-and-loss account for the asked periods and stores it twice:
 * as a sheet in account-file format and as one row of the month table. monatsabschluesse_rechnen
 * drives the run: it checks that the stored table can be read, sums the accounts once through
 * periodensummen_lesen, then goes period by period through monatsblatt_schreiben,
 * monatszeile_bilden and monatszeile_speichern. The order matters, because both readings must
 * succeed before anything is written, and a row is formed only after its sheet is on disk.
 * Monatstabelle and Monatstabelle_Jahr mirror the table last stored or read.
 */
#include "closing/monatsabschluss.h"

#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "closing/erfolgsauswertung.h"
#include "foundation/dateidienste.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"
#include "platform/sperrdatei.h"

#include <QDate>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

const QString MONATSTABELLE_DATEI = QStringLiteral("FMONATAB.MON");
// The reader steps by this count, so it must match the number of lines monatstabelle_zeilen puts
// out for a row, in the same order; row 2 starts at list index 10.
constexpr int ZEILEN_JE_MONAT = 5;

// The sums of one account over the thirteen periods, from one read of its file, in cents.
struct Periodensummen {
    std::array<Geld, 13> soll{}, haben{};
};

// The result has one entry per account at the same index as in konten, which
// monatsabschluesse_rechnen uses to pair sums with accounts. The entries count only if fehler
// comes back empty; otherwise some of them may be incomplete.
std::vector<Periodensummen> periodensummen_lesen(const std::vector<Erfolgskonto>& konten, Kontenblattfehler& fehler) {
    std::vector<Periodensummen> summen(konten.size());
    fehler = erfolgskonten_lesen(konten, [&summen](size_t i, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        Periodensummen& s = summen[i];
        const Geld soll = Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Sollbetrag)),
                   haben = Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Habenbetrag));
        // The year counts every normal booking whatever its date, a month those of its month.
        s.soll[0] += soll;
        s.haben[0] += haben;
        // A booking with an unreadable or impossible month stays in the year alone, so the year
        // can differ from the twelve months together: 50 dated in month 13 adds to index 0 and
        // nowhere else.
        int monat = 0;
        if (satzmonat(satz, monat) && monat >= 1 && monat <= 12) {
            s.soll[size_t(monat)] += soll;
            s.haben[size_t(monat)] += haben;
        }
    });
    return summen;
}

KontenblattSatz blattsatz(const QString& text1) {
    KontenblattSatz s;
    s.Buchungsartcode = QStringLiteral("01000");
    s.Text1 = text1;
    return s;
}

// The account whose file the sheet's file would be, or nullptr.
const KontoSatz* konto_mit_blattdatei(const QString& blattname) {
    // The comparison is between the file names formed from both names, ignoring case, because a
    // clash of files is what counts, not equal account numbers.
    const QString datei = kontenblatt_name(blattname);
    for (const auto& klasse : Kontentabelle)
        for (const KontoSatz& k : klasse)
            if (k.ist_konto() && kontenblatt_name(k.Nummer).compare(datei, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

// Writes the sheet of one period; false (reported) when it could not be written.
bool monatsblatt_schreiben(const QString& blattname, int periode, const std::vector<Blattzeile>& zeilen) {
    // This check comes before any write: replacing the file here would destroy the account's
    // bookings.
    if (const KontoSatz* k = konto_mit_blattdatei(blattname)) {
        fehler_anzeigen(QStringLiteral("Das Monatsblatt ") + kontenblatt_name(blattname) +
                            QStringLiteral(" wäre die Kontodatei des Kontos ") + trimmen(k->Nummer) +
                            QStringLiteral(" !") + QLatin1Char('\r') + QStringLiteral("Der Monatsabschluß ") +
                            blattname + QStringLiteral(" wird nicht durchgeführt."),
                        MB_KRITISCH, QStringLiteral("Monatsabschluß"));
        return false;
    }
    const QString pfad = datei_finden(jahresordner() + kontenblatt_name(blattname));
    if (QFileInfo::exists(pfad))
        statuszeile_setzen(QStringLiteral("Habe ") + QFileInfo(pfad).fileName() + QStringLiteral(" gelöscht ..."),
                           QString());
    const QByteArray inhalt =
        monatsblatt_inhalt(blattname, periode, zeilen, QDate::currentDate().toString(QStringLiteral("dd.MM")));
    QString fehler;
    // The new sheet takes the old one's place at once: a reader sees the old or the new one.
    if (datei_gesperrt_ersetzen(pfad, inhalt, &fehler)) return true;
    fehler_anzeigen(QStringLiteral("Das Monatsblatt ") + kontenblatt_name(blattname) +
                        QStringLiteral(" konnte nicht geschrieben werden !") + QLatin1Char('\r') + fehler,
                    MB_KRITISCH, QStringLiteral("Monatsabschluß"));
    return false;
}

QString heute_lang() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

QString monatsblatt_name(int periode) {
    if (periode < 1 || periode > 12) return QStringLiteral("GUV");
    // The list starts at zero, so period 1 takes entry 0 and period 12 entry 11.
    return monatsblattnamen().value(periode - 1);
}

QString jahresordner_des_jahres(const QString& jahr) {
    const QString j = trimmen(jahr);
    // The open year uses its folder as already set; other years are built from the client folder,
    // or from base path and client name when that is empty. With base path "daten", client "abc"
    // and year 2001 the path looked up is daten/abc/2001.
    if (!jahresordner().isEmpty() && j == aktuelles_jahr()) return jahresordner();
    QString ordner = Mandantenkontext.Mandantenordner;
    if (ordner.isEmpty()) {
        ordner = Mandantenkontext.Basispfad;
        if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
        ordner += Mandantenkontext.Mandant;
    }
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return datei_finden(ordner + j) + QLatin1Char('/');
}

MonatsabschlussSatz monatszeile_bilden(Geld summe_soll, Geld summe_haben, const QString& datum) {
    MonatsabschlussSatz z;
    z.SummeSoll = summe_soll.wert();
    z.SummeHaben = summe_haben.wert();
    // Only one of the two balances is set: sums of 1200 and 1500 give SaldoHaben 300. Equal sums
    // take the second branch and leave both at zero.
    if (summe_soll > summe_haben)
        z.SaldoSoll = (summe_soll - summe_haben).wert();
    else
        z.SaldoHaben = (summe_haben - summe_soll).wert();
    z.Datum = text_fest(datum, 10);
    return z;
}

QByteArray monatsblatt_inhalt(const QString& blattname, int periode, const std::vector<Blattzeile>& zeilen,
                              const QString& tag_monat) {
    QByteArray inhalt;
    const QString kopf[5] = {QStringLiteral("Monatsabschluß, Monat: ") + blattname,
                             QStringLiteral("Summe aller Kontenbewegungen in einem Monat"),
                             QStringLiteral("aufgelistet nach AUFWAND's und ERTRAG's-Konten"),
                             QString(40, QLatin1Char('-')), QStringLiteral("AUSGABEN   EINNAHMEN")};
    for (const QString& t : kopf) inhalt += blattsatz(t).satz().daten();
    for (const Blattzeile& z : zeilen) {
        // An exact test against zero works because monatsabschluesse_rechnen takes the balances
        // from whole cents.
        if (z.Saldo == 0) continue;
        KontenblattSatz s = blattsatz(QStringLiteral("Monatsabschluß:") + text_fest(z.Nummer, 5) +
                                      QStringLiteral("   ") + text_fest(z.Kurzzeichen, 5));
        s.Beleg = periode >= 1 && periode <= 12 ? monatsblatt_name(periode) : QString();
        s.Datum = tag_monat;
        // The sign picks the column and amounts are stored positive: -250 becomes 250 in
        // Habenbetrag.
        if (z.Saldo > 0)
            s.Sollbetrag = z.Saldo;
        else
            s.Habenbetrag = -z.Saldo;
        s.Text2 = z.Namen1;
        inhalt += s.satz().daten();
    }
    return inhalt;
}

QStringList monatstabelle_zeilen(const MonatstabelleSatz& tabelle) {
    QStringList zeilen;
    for (const MonatsabschlussSatz& z : tabelle)
        zeilen << Geld::aus_wert(z.SummeSoll).zahlform() << Geld::aus_wert(z.SummeHaben).zahlform()
               << Geld::aus_wert(z.SaldoSoll).zahlform() << Geld::aus_wert(z.SaldoHaben).zahlform()
               << text_fest(z.Datum, 10);
    return zeilen;
}

MonatstabelleSatz monatstabelle_aus_zeilen(const QStringList& zeilen) {
    MonatstabelleSatz t;
    // value() gives an empty string past the end of the list, so a short or empty file still fills
    // thirteen rows instead of failing.
    for (int m = 0; m < 13; ++m) {
        const int a = m * ZEILEN_JE_MONAT;
        MonatsabschlussSatz& z = t[size_t(m)];
        z.SummeSoll = zahl_lesen(zeilen.value(a));
        z.SummeHaben = zahl_lesen(zeilen.value(a + 1));
        z.SaldoSoll = zahl_lesen(zeilen.value(a + 2));
        z.SaldoHaben = zahl_lesen(zeilen.value(a + 3));
        z.Datum = text_fest(zeilen.value(a + 4), 10);
    }
    return t;
}

bool monatszeile_speichern(int periode, const std::optional<MonatsabschlussSatz>& zeile) {
    // Read afresh under the file's lock: another workstation's closing of another period since
    // this run began stays as it stored it.
    MonatstabelleSatz gespeichert{};
    QString fehler;
    const bool ok = datei_gesperrt_umschreiben(
        datei_finden(jahresordner() + MONATSTABELLE_DATEI),
        [&](QByteArray& inhalt, QString*) {
            gespeichert = monatstabelle_aus_zeilen(textzeilen_zerlegen(inhalt));
            // With no row, or a period outside the table, the rows go back unchanged and the call
            // still counts as a success.
            if (zeile && periode >= 0 && periode <= 12) gespeichert[size_t(periode)] = *zeile;
            inhalt = textzeilen_verbinden(monatstabelle_zeilen(gespeichert));
            return true;
        },
        &fehler, -1, Dateirechte::wie_bisher, true);
    if (ok) {
        // gespeichert holds what the callback wrote, other workstations' rows included. Memory
        // takes it over only after success, so a failed write leaves the shown table as it was.
        Monatstabelle = gespeichert;
        Monatstabelle_Jahr = aktuelles_jahr();
        return true;
    }
    fehler_anzeigen(QStringLiteral("Die Monatstabelle ") + MONATSTABELLE_DATEI +
                        QStringLiteral(" konnte nicht gespeichert werden !") + QLatin1Char('\r') + fehler,
                    MB_KRITISCH, QStringLiteral("Monatsabschluß"));
    return false;
}

bool monatsabschluss_lesen(const QString& jahr, int16_t meldung) {
    const QString ordner = jahresordner_des_jahres(jahr);
    statuszeile_setzen(ordner + MONATSTABELLE_DATEI, QString());
    if (!datei_pruefen(ordner, MONATSTABELLE_DATEI, -1)) {
        if (meldung == -1)
            meldung_zeigen(QStringLiteral("Kann leider keinen Jahresabschluß finden !"), MB_OK + MB_FRAGE,
                           QStringLiteral("Monatsabschluß"));
        return false;
    }
    // Lines go into a local list first, so each failure returns before the table in memory is
    // touched.
    QStringList zeilen;
    QString fehler;
    if (!textdatei_gesperrt_lesen(datei_finden(ordner + MONATSTABELLE_DATEI), zeilen, &fehler)) {
        fehler_anzeigen(QStringLiteral("Die Monatstabelle ") + ordner + MONATSTABELLE_DATEI +
                            QStringLiteral(" kann nicht gelesen werden !") + QLatin1Char('\r') + fehler,
                        MB_KRITISCH, QStringLiteral("Monatsabschluß"));
        return false;
    }
    Monatstabelle = monatstabelle_aus_zeilen(zeilen);
    // Year and rows are set together, because the printed list takes its title year from
    // Monatstabelle_Jahr.
    Monatstabelle_Jahr = trimmen(jahr);
    return true;
}

bool monatsabschluesse_rechnen(const std::vector<Abschlussperiode>& perioden,
                               const std::function<void(int periode)>& nach_periode) {
    // A table that cannot be read stops the run before anything is written.
    const QString tabellenpfad = datei_finden(jahresordner() + MONATSTABELLE_DATEI);
    // A missing file is no obstacle: the first stored row creates it.
    if (QFileInfo::exists(tabellenpfad)) {
        QStringList zeilen;
        QString fehler;
        if (!textdatei_gesperrt_lesen(tabellenpfad, zeilen, &fehler)) {
            fehler_anzeigen(QStringLiteral("Die Monatstabelle ") + MONATSTABELLE_DATEI +
                                QStringLiteral(" kann nicht gelesen werden !") + QLatin1Char('\r') + fehler +
                                QLatin1Char('\r') + QStringLiteral("Der Monatsabschluß wird nicht durchgeführt."),
                            MB_KRITISCH, QStringLiteral("Monatsabschluß"));
            return false;
        }
    }

    const std::vector<Erfolgskonto> konten = erfolgskonten();
    Kontenblattfehler fehlerhaft;
    // One pass serves all periods, so every sheet of a run rests on the same reading of the
    // bookings.
    const std::vector<Periodensummen> summen = periodensummen_lesen(konten, fehlerhaft);
    if (!fehlerhaft.leer()) {
        // Figures without an account would replace sound ones: nothing is written. The files
        // are named first, then what follows for the closing.
        fehlerhaft.melden(QStringLiteral("Monatsabschluß"), QString());
        fehler_anzeigen(QStringLiteral("Nicht alle Kontodateien konnten gelesen werden.") + QLatin1Char('\r') +
                            QStringLiteral("Der Monatsabschluß wird nicht durchgeführt."),
                        MB_KRITISCH, QStringLiteral("Monatsabschluß"));
        return false;
    }
    const QString heute = heute_lang();
    for (const Abschlussperiode& p : perioden) {
        // A period outside 0 to 12 would index past the sums; it is skipped without a sheet, a row
        // or a callback.
        if (p.Periode < 0 || p.Periode > 12) continue;
        const size_t periode = size_t(p.Periode);
        std::vector<Blattzeile> zeilen;
        zeilen.reserve(konten.size());
        for (size_t i = 0; i < konten.size(); ++i) {
            const KontoSatz& k = konten[i].satz();
            // Accounts without a balance are listed too; monatsblatt_inhalt drops them and they
            // add nothing to the sums below.
            zeilen.push_back(
                {k.Nummer, k.Kurzzeichen, k.Namen1, (summen[i].soll[periode] - summen[i].haben[periode]).wert()});
        }
        // Stays empty when the sheet fails, which makes monatszeile_speichern keep the old row.
        std::optional<MonatsabschlussSatz> zeile;
        if (monatsblatt_schreiben(p.Blattname, p.Periode, zeilen)) {
            // The row sums the sheet's lines in their order, as a new reading of the sheet would.
            Geld soll, haben;
            for (const Blattzeile& z : zeilen) {
                const Geld saldo = Geld::aus_wert(z.Saldo);
                // Subtracting a negative balance raises haben: balances 300, -500 and 50 give soll
                // 350 and haben 500, from which monatszeile_bilden makes a profit of 150.
                if (saldo > Geld()) soll += saldo;
                if (saldo < Geld()) haben -= saldo;
            }
            zeile = monatszeile_bilden(soll, haben, heute);
        }
        // Stored after every period, only its own row, as each closing of one period would store it.
        if (!monatszeile_speichern(p.Periode, zeile)) return false;
        if (nach_periode) nach_periode(p.Periode);
    }
    return true;
}

void monatsabschluss_rechnen(const QString& blattname, int16_t periode) {
    monatsabschluesse_rechnen({{blattname, periode}});
}
