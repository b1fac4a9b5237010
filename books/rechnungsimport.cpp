#include "books/rechnungsimport.h"

#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "books/buchungsspeicher.h"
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
#include <QFileInfo>

#include <sys/stat.h>

#include <cmath>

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

// The step under way of an import, in ZELVO_RU.LAU beside the work file, so that the next
// import finishes it: "BUCHT <line> <lines> <journal records>" while a line is posted (the
// work file then holds <lines> lines and the journal had <journal records> before), and
// "ZURUECK <file number>" while the lines left go back into the hand-over file (which had
// that file number, 0 when there was none).
QString laufdatei_pfad() { return Mandantenkontext.Mandantenordner + QStringLiteral("ZELVO_RU.LAU"); }

bool lauf_vermerken(const QString& schritt) {
    return textdatei_schreiben(laufdatei_pfad(), {schritt}, nullptr, Dateirechte::nur_besitzer);
}

void lauf_beenden() { QFile::remove(laufdatei_pfad()); }

uint64_t dateinummer(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? uint64_t(st.st_ino) : 0;
}

QString journal_pfad() { return datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON")); }

int64_t journal_saetze() { return QFileInfo(journal_pfad()).size() / JOURNALSATZ_LAENGE; }

// Whether the journal holds the line's booking after its first nach records.
bool im_journal(const Uebergabezeile& u, int64_t nach) {
    QFile f(journal_pfad());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(nach * JOURNALSATZ_LAENGE)) return false;
    const QByteArray rest = f.readAll();
    const double betrag = zahl_lesen(u.Betrag);
    for (qsizetype i = 0; i + JOURNALSATZ_LAENGE <= rest.size(); i += JOURNALSATZ_LAENGE) {
        const JournalSatz j = JournalSatz::aus_satz(Satz(rest.mid(i, JOURNALSATZ_LAENGE)));
        if (rechts_trimmen(j.Beleg) == rechts_trimmen(u.Beleg) && j.Datum == u.Datum &&
            trimmen(j.Soll) == trimmen(u.Soll) && trimmen(j.Haben) == trimmen(u.Haben) &&
            std::abs(j.Betrag - betrag) < 0.005 && rechts_trimmen(j.Text1) == rechts_trimmen(u.Text1))
            return true;
    }
    return false;
}

QStringList zeilen_ohne_leere(QStringList zeilen) {
    while (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

// Finishes the step a killed import left; returns how many lines it found posted already.
int unterbrochenen_schritt_beenden() {
    QStringList lauf;
    if (!eigene_textdatei_lesen(laufdatei_pfad(), lauf)) return 0;
    const QStringList schritt = lauf.value(0).split(QLatin1Char(' '));
    const QString arbeit = uebergabe_arbeitsdatei_pfad(), pfad = uebergabedatei_pfad();
    QStringList zeilen;
    int gebucht = 0;
    if (QFile::exists(arbeit) && textdatei_gesperrt_lesen(arbeit, zeilen)) {
        zeilen = zeilen_ohne_leere(zeilen);
        if (schritt.value(0) == QLatin1String("BUCHT") && schritt.size() == 4) {
            const qsizetype k = schritt[1].toLongLong(), m = schritt[2].toLongLong();
            // The line's booking reached the books (a log of it is worked in first) while the
            // work file still holds it: it leaves the work file now.
            buchungen_pruefen();
            if (zeilen.size() == m && k >= 0 && k < m && im_journal(zeile_zerlegen(zeilen[k]), schritt[3].toLongLong())) {
                zeilen.removeAt(k);
                if (!textdatei_gesperrt_schreiben(arbeit, zeilen, nullptr, 2000, Dateirechte::nur_besitzer)) return 0;
                gebucht = 1;
            }
        } else if (schritt.value(0) == QLatin1String("ZURUECK") && schritt.size() == 2) {
            // The lines left stand in front of a new hand-over file already: the work file goes.
            QStringList neu;
            if (QFile::exists(pfad) && dateinummer(pfad) != schritt[1].toULongLong() && textdatei_gesperrt_lesen(pfad, neu) &&
                neu.mid(0, zeilen.size()) == zeilen)
                QFile::remove(arbeit);
        }
    }
    lauf_beenden();
    return gebucht;
}

// Puts the lines kept back in front of what was appended meanwhile, and removes the work
// file. Nothing kept back: the hand-over file stays as the appenders left it.
bool uebergabe_zurueckschreiben(const QStringList& rest) {
    const QString pfad = uebergabedatei_pfad();
    if (!rest.isEmpty()) {
        QString fehler;
        if (!lauf_vermerken(QStringLiteral("ZURUECK ") + QString::number(dateinummer(pfad))) ||
            !textzeilen_gesperrt_voranstellen(pfad, rest, &fehler, 2000, Dateirechte::nur_besitzer)) {
            meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" wurde nicht gespeichert.\r") + fehler,
                           MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
            lauf_beenden();
            return false;
        }
    }
    const bool ok = !QFile::exists(uebergabe_arbeitsdatei_pfad()) || QFile::remove(uebergabe_arbeitsdatei_pfad());
    lauf_beenden();
    return ok;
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
    // What an import that ended early left is taken up first: the step it was killed in is
    // finished, and the user is told before anything is offered.
    const bool unterbrochen = QFile::exists(arbeit);
    const int schon_gebucht = unterbrochenen_schritt_beenden();
    if (unterbrochen) {
        QStringList offen;
        const bool rest = textdatei_lesen(arbeit, offen) && !zeilen_ohne_leere(offen).isEmpty();
        if (!rest) QFile::remove(arbeit);  // every line was done
        meldung_zeigen(QStringLiteral("Die letzte Übernahme der Offene-Posten-Übergabe-Liste wurde unterbrochen.") +
                           (schon_gebucht ? QStringLiteral("\rDie zuletzt bestätigte Buchung war schon gebucht; sie wird "
                                                           "nicht noch einmal angeboten.")
                                          : QString()) +
                           (rest ? QStringLiteral("\rDie noch nicht gebuchten Zeilen werden jetzt angeboten.") : QString()),
                       MB_INFORMATION, QStringLiteral("Übergabe Buchungen"));
    }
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
    const QString r = QStringLiteral("\r");
    for (;;) {
        // The lines to work on: those of an earlier work file, else the hand-over file, which
        // becomes the work file in one rename under the appenders' lock, so that a line
        // appended meanwhile waits and starts a new hand-over file.
        const bool frueher = QFile::exists(arbeit);
        QString fehler;
        if (!frueher && !datei_gesperrt_umbenennen(pfad, arbeit, &fehler)) {
            meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht bearbeitet werden.\r") + fehler,
                           MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
            return;
        }
        nur_besitzer_lesbar(arbeit, false);
        QStringList zeilen;
        if (!textdatei_gesperrt_lesen(arbeit, zeilen, &fehler)) {
            meldung_zeigen(QStringLiteral("Die Datei ") + arbeit + QStringLiteral(" kann nicht bearbeitet werden.\r") +
                               fehler,
                           MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
            return;
        }
        zeilen = zeilen_ohne_leere(zeilen);

        // The work file always holds the lines kept back followed by those not yet seen.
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
            if (!frage(QStringLiteral("Wollen Sie folgende Buchung durchführen ?") + r + QStringLiteral("Beleg:") +
                           u.Beleg + QStringLiteral(", Datum:") + u.Datum + r + QStringLiteral("Buchung: ") + u.Soll +
                           QLatin1Char('/') + u.Haben + QStringLiteral("  ") + u.Betrag + r + u.Text1 + r + u.Text2 +
                           r + u.Text3,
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
                // The step is noted first: a killed import is finished by the next one, which
                // finds the booking in the journal when it got there.
                if (!lauf_vermerken(QStringLiteral("BUCHT %1 %2 %3")
                                        .arg(uebrig.size())
                                        .arg(uebrig.size() + zeilen.size() - i)
                                        .arg(journal_saetze()))) {
                    meldung_zeigen(QStringLiteral("Die Datei ") + laufdatei_pfad() +
                                       QStringLiteral(" wurde nicht gespeichert."),
                                   MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
                    abgebrochen = true;
                    break;
                }
                // The line's booking and its VAT booking reach the disk together, before the
                // line leaves the work file. The user answers between the lines, so the
                // books are not held for the whole import.
                buchungsabschnitt_beginnen();
                const bool gebucht =
                    uebergabezeile_buchen(u.Beleg, u.Datum, u.Soll, u.Haben, u.Betrag, u.Text1, u.Text2, u.Text3);
                if (gebucht && u.Steuerziffer != 0) umsatzsteuer_buchen(u);
                // A press that could not be flushed is repaired by the next opener of the
                // books: the noted step stays, so that the next import takes the line out
                // once its booking is in the journal, and offers it again otherwise.
                if (!buchungsabschnitt_beenden()) return;
                if (!gebucht) {
                    lauf_beenden();
                    abgebrochen = true;  // a refused posting was reported; the line stays
                    break;
                }
            }
            // The line is done: the work file keeps only what is left. Should that fail, the
            // noted step stays, and the next import takes the line out.
            if (!textdatei_gesperrt_schreiben(arbeit, uebrig + zeilen.mid(i + 1), &fehler, 2000,
                                              Dateirechte::nur_besitzer)) {
                meldung_zeigen(QStringLiteral("Die Datei ") + arbeit + QStringLiteral(" wurde nicht gespeichert.\r") +
                                   fehler,
                               MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
                return;
            }
            lauf_beenden();
        }
        if (abgebrochen) {
            uebergabe_zurueckschreiben(uebrig + zeilen.mid(i));
            return;
        }
        // An earlier work file done with: the lines handed over since come next.
        if (frueher && uebrig.isEmpty() && QFile::exists(pfad) && QFile::remove(arbeit)) continue;
        const bool loeschen = frage(QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"),
                                    QStringLiteral("ZELVO_RU.DAT"));
        uebergabe_zurueckschreiben(loeschen ? QStringList() : uebrig);
        return;
    }
}
