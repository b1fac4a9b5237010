#include "books/rechnungsimport.h"

#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFile>

namespace {

struct Uebergabezeile {
    QString Beleg, Datum, Soll, Haben, Betrag, Steuer, Text1, Text2, Text3;
    int Tag = 0, Monat = 0, Steuerziffer = 0, Splitt = 0;
};

Uebergabezeile zeile_zerlegen(const QString& z) {
    const auto spalten = [&](int von, int breite) { return z.mid(von - 1, breite); };
    const auto ziffer = [](const QString& t) { return t.size() == 1 && t[0].isDigit() ? t[0].digitValue() : 0; };
    Uebergabezeile u;
    u.Beleg = spalten(1, 9);
    u.Datum = spalten(10, 5);
    u.Tag = int(zahl_lesen(spalten(10, 2)));
    u.Monat = int(zahl_lesen(spalten(13, 2)));
    u.Soll = spalten(15, 5);
    u.Haben = spalten(20, 5);
    u.Betrag = spalten(25, 15);
    u.Steuerziffer = ziffer(spalten(40, 1));
    u.Steuer = spalten(41, 15);
    u.Text1 = spalten(56, 40);
    u.Text2 = spalten(96, 40);
    u.Text3 = spalten(136, 40);
    u.Splitt = int(zahl_lesen(spalten(176, 1)));
    return u;
}

bool frage(const QString& text, const QString& titel) {
    return meldung_zeigen(text, MB_JANEIN | MB_FRAGE, titel) == ANTWORT_JA;
}

// The VAT booking of a posted line from the tax row its digit names.
void umsatzsteuer_buchen(const Uebergabezeile& u) {
    const int zeile = u.Steuerziffer;
    if (zeile < 1 || zeile > STEUERARTEN_MAX || trimmen(Steuerarten[zeile].Konto).isEmpty()) {
        meldung_zeigen(QStringLiteral("Die Steuerart") + zahl_text(zeile) +
                           QStringLiteral(" ist nicht belegt; es wird keine Umsatzsteuer gebucht !"),
                       MB_AUSRUF, QStringLiteral("Buchen"));
        return;
    }
    const SteuerartSatz& st = Steuerarten[zeile];
    const double betrag = zahl_lesen(u.Betrag);
    const double steuer = cent_runden(betrag * st.Satz / (100 + st.Satz));
    QString soll = text_fest(u.Soll, 5), haben = text_fest(u.Haben, 5);
    if (!konto_pruefen(soll)) return;
    const bool soll_mit = Kontentabelle[Kontoposition.Klasse][Kontoposition.Slot].Art2 == -1;
    if (!konto_pruefen(haben)) return;
    const bool haben_mit = Kontentabelle[Kontoposition.Klasse][Kontoposition.Slot].Art2 == -1;
    if (soll_mit == haben_mit || steuer == 0) {
        statuszeile_setzen(QStringLiteral("Es wird keine Umsatzsteuer gebucht !"), QStringLiteral("keine USt."));
        return;
    }
    const QString text1 = (QStringLiteral("USt:") + u.Text1).left(40);
    if (soll_mit)
        uebergabezeile_buchen(u.Beleg, u.Datum, st.Konto, u.Soll, zahl_text(steuer), text1, u.Text2, u.Text3);
    else
        uebergabezeile_buchen(u.Beleg, u.Datum, u.Haben, st.Konto, zahl_text(steuer), text1, u.Text2, u.Text3);
}

// Puts the lines kept back in front of what was appended meanwhile, and removes the work
// file. Nothing kept back: the hand-over file stays as the appenders left it.
bool uebergabe_zurueckschreiben(const QStringList& rest) {
    const QString pfad = uebergabedatei_pfad();
    QString fehler;
    if (!textzeilen_gesperrt_voranstellen(pfad, rest, &fehler)) {
        meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" wurde nicht gespeichert.\r") + fehler,
                       MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
        return false;
    }
    return QFile::remove(uebergabe_arbeitsdatei_pfad());
}

}  // namespace

QString uebergabedatei_pfad() { return Mandantenkontext.Mandantenordner + QStringLiteral("ZELVO_RU.DAT"); }
QString uebergabe_arbeitsdatei_pfad() { return Mandantenkontext.Mandantenordner + QStringLiteral("ZELVO_RU.ARB"); }

bool uebergabezeile_buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                           const QString& betrag, const QString& text1, const QString& text2, const QString& text3) {
    if (!(zahl_lesen(betrag) > 0)) return false;
    QString s = text_fest(soll, 5), h = text_fest(haben, 5);
    if (!konto_pruefen(s)) return false;
    const KontopositionSatz ps = Kontoposition;
    if (!konto_pruefen(h)) return false;
    const KontopositionSatz ph = Kontoposition;
    journalsatz_fuellen_einfach(beleg, datum, s, h, betrag, text1, text2, text3);
    return buchung_verbuchen(buchungsartcode(IST_B_ART), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                             Journalsatz.Betrag);
}

void rechnungsuebergabe_buchen() {
    if (JahrOffen != 1 || Jahresstatus != 0 || !recht_vorhanden(1)) return;
    const QString pfad = uebergabedatei_pfad(), arbeit = uebergabe_arbeitsdatei_pfad();
    // A work file left by an import that ended early is taken up first.
    if (!QFile::exists(pfad) && !QFile::exists(arbeit)) return;
    if (!frage(QStringLiteral("Ich konnte eine Offene-Posten-Übergabe-Liste finden. Wollen Sie diese bearbeiten ?"),
               QStringLiteral("Übergabe Buchungen"))) {
        if (frage(QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"),
                  QStringLiteral("ZELVO_RU.DAT"))) {
            QFile::remove(arbeit);
            // Under the appenders' lock, so that no line is cut off while it is written.
            if (QFile::exists(pfad)) datei_gesperrt_uebernehmen(pfad, [](const QByteArray&) { return true; });
        }
        return;
    }
    // The lines to work on: those of an earlier work file, then the hand-over file, which
    // is moved aside so that new lines start a new file.
    QStringList zeilen;
    if (QFile::exists(arbeit) && !textdatei_gesperrt_lesen(arbeit, zeilen)) return;
    if (QFile::exists(pfad)) {
        // Read, kept in the work file and removed under the lock the calculation program
        // appends under: a line appended meanwhile waits and starts a new hand-over file.
        QString fehler;
        if (!datei_gesperrt_uebernehmen(
                pfad,
                [&](const QByteArray& inhalt) {
                    const QStringList alle = zeilen + textzeilen_zerlegen(inhalt);
                    if (!textdatei_gesperrt_schreiben(arbeit, alle, &fehler)) return false;
                    zeilen = alle;
                    return true;
                },
                &fehler)) {
            meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht bearbeitet werden.\r") + fehler,
                           MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
            return;
        }
    }
    while (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();

    QStringList uebrig;  // lines not posted, in their order
    qsizetype i = 0;
    bool abgebrochen = false;
    for (; i < zeilen.size(); ++i) {
        const Uebergabezeile u = zeile_zerlegen(zeilen[i]);
        if (u.Splitt != 0) {
            meldung_zeigen(QStringLiteral("Es werden derzeit noch keine Doppelbuchungen in diesem Modul unterstützt !"),
                           MB_AUSRUF, Programmname);
            abgebrochen = true;
            break;
        }
        const QString r = QStringLiteral("\r");
        if (!frage(QStringLiteral("Wollen Sie folgende Buchung durchführen ?") + r + QStringLiteral("Beleg:") + u.Beleg +
                       QStringLiteral(", Datum:") + u.Datum + r + QStringLiteral("Buchung: ") + u.Soll +
                       QLatin1Char('/') + u.Haben + QStringLiteral("  ") + u.Betrag + r + u.Text1 + r + u.Text2 + r +
                       u.Text3,
                   QStringLiteral("Buchen"))) {
            uebrig << zeilen[i];
            continue;
        }
        if (u.Tag < 1 || u.Tag > 31 || u.Monat < 1 || u.Monat > 12) {
            meldung_zeigen(u.Tag < 1 || u.Tag > 31 ? QStringLiteral("Solche Tage gibt es nicht !")
                                                   : QStringLiteral("Solche Monate gibt es nicht !"),
                           MB_KRITISCH, QStringLiteral("Fehler"));
            abgebrochen = true;
            break;
        }
        QString soll = text_fest(u.Soll, 5), haben = text_fest(u.Haben, 5);
        if (!konto_pruefen(soll)) {
            meldung_zeigen(QStringLiteral("Konto:") + u.Soll + QStringLiteral("\rDieses Konto gibt es nicht !"),
                           MB_KRITISCH, QStringLiteral("Fehler"));
            abgebrochen = true;
            break;
        }
        if (!konto_pruefen(haben)) {
            meldung_zeigen(QStringLiteral("Konto:") + u.Haben + QStringLiteral("\rDieses Konto gibt es nicht !"),
                           MB_KRITISCH, QStringLiteral("Fehler"));
            uebrig << zeilen[i];
            continue;
        }
        if (zahl_lesen(u.Betrag) > 0) {
            // The line's booking and its VAT booking reach the disk together, before the
            // line leaves the work file. The user answers between the lines, so the books
            // are not held for the whole import.
            buchungsabschnitt_beginnen();
            const bool gebucht =
                uebergabezeile_buchen(u.Beleg, u.Datum, u.Soll, u.Haben, u.Betrag, u.Text1, u.Text2, u.Text3);
            if (gebucht && u.Steuerziffer != 0) umsatzsteuer_buchen(u);
            if (!buchungsabschnitt_beenden() || !gebucht) {
                abgebrochen = true;  // a failed posting was reported; the line stays
                break;
            }
        }
        // The line is done: the work file keeps only what is left.
        textdatei_gesperrt_schreiben(arbeit, uebrig + zeilen.mid(i + 1));
    }
    if (abgebrochen) {
        uebergabe_zurueckschreiben(uebrig + zeilen.mid(i));
        return;
    }
    const bool loeschen = frage(QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"),
                                QStringLiteral("ZELVO_RU.DAT"));
    uebergabe_zurueckschreiben(loeschen ? QStringList() : uebrig);
}
