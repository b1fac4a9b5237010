#include "books/rechnungsimport.h"

#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "books/buchungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"
#include "platform/sperrdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <utility>

// --- the decisions ------------------------------------------------------------------------

namespace {

// A line the user confirmed that is not posted: said with its reason, and kept.
Importentscheidung uebergabe_nicht_gebucht(const Uebergabezeile& z, const QString& grund) {
    Importentscheidung e;
    e.ausgang = Importausgang::behalten;
    e.meldung = QStringLiteral("Beleg:") + z.satz.Beleg + QStringLiteral(", Datum:") + z.satz.Datum +
                QStringLiteral("\rDiese Buchung wird nicht durchgeführt: ") + grund +
                QStringLiteral("\rDie Zeile bleibt in der Offene-Posten-Übergabe-Liste.");
    e.stil = MB_AUSRUF;
    e.titel = QStringLiteral("Buchen");
    return e;
}

Importentscheidung uebergabe_fehler(Importausgang ausgang, const QString& text) {
    Importentscheidung e;
    e.ausgang = ausgang;
    e.meldung = text;
    e.stil = MB_KRITISCH;
    e.titel = QStringLiteral("Fehler");
    return e;
}

}  // namespace

std::optional<Importentscheidung> uebergabezeile_vorpruefen(const QString& zeile) {
    // A line cut short (or run into another) holds no column that can be trusted, its split
    // mark neither: named by its text as it stands.
    if (zeile.size() != UEBERGABEZEILE_LAENGE) {
        QString text = zeile;
        for (QChar& c : text)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
        if (text.size() > 60) text = text.left(60) + QStringLiteral(" ...");
        Importentscheidung e;
        e.ausgang = Importausgang::behalten;
        e.meldung = (zeile.size() < UEBERGABEZEILE_LAENGE ? QStringLiteral("Die Zeile hat nur %1")
                                                          : QStringLiteral("Die Zeile hat %1"))
                        .arg(zeile.size()) +
                    QStringLiteral(" statt %1 Zeichen:\r\"").arg(UEBERGABEZEILE_LAENGE) + text +
                    QStringLiteral("\"\rSie wird nicht gebucht und bleibt in der Offene-Posten-Übergabe-Liste.");
        e.stil = MB_AUSRUF;
        e.titel = QStringLiteral("Buchen");
        return e;
    }
    if (uebergabezeile_lesen(zeile).Splittkennung == 0) return std::nullopt;
    Importentscheidung e;
    e.ausgang = Importausgang::abbrechen;
    e.meldung = QStringLiteral("Es werden derzeit noch keine Doppelbuchungen in diesem Modul unterstützt !");
    e.stil = MB_AUSRUF;
    e.titel = Programmname;
    return e;
}

QString uebergabezeile_frage(const Uebergabezeile& z) {
    const RechnungsuebergabeSatz& s = z.satz;
    const QString r = QStringLiteral("\r");
    return QStringLiteral("Wollen Sie folgende Buchung durchführen ?") + r + QStringLiteral("Beleg:") + s.Beleg +
           QStringLiteral(", Datum:") + s.Datum + r + QStringLiteral("Buchung: ") + s.Sollkonto + QLatin1Char('/') +
           s.Habenkonto + QStringLiteral("  ") + s.Betrag + r + s.Buchungstext[0] + r + s.Buchungstext[1] + r +
           s.Buchungstext[2];
}

Importentscheidung uebergabezeile_entscheiden(const Uebergabezeile& z, const Importkontosuche& konten,
                                              const std::array<SteuerartSatz, STEUERARTEN_MAX + 1>& steuerarten) {
    const RechnungsuebergabeSatz& s = z.satz;
    if (z.Tag < 1 || z.Tag > 31)
        return uebergabe_fehler(Importausgang::abbrechen, QStringLiteral("Solche Tage gibt es nicht !"));
    if (z.Monat < 1 || z.Monat > 12)
        return uebergabe_fehler(Importausgang::abbrechen, QStringLiteral("Solche Monate gibt es nicht !"));
    const QString fehlt = QStringLiteral("\rDieses Konto gibt es nicht !");
    const std::optional<Importkonto> soll = konten(s.Sollkonto);
    if (!soll) return uebergabe_fehler(Importausgang::abbrechen, QStringLiteral("Konto:") + s.Sollkonto + fehlt);
    const std::optional<Importkonto> haben = konten(s.Habenkonto);
    if (!haben) return uebergabe_fehler(Importausgang::behalten, QStringLiteral("Konto:") + s.Habenkonto + fehlt);
    const QString betrag = s.Betrag.trimmed();
    if (!z.Betrag)
        return uebergabe_nicht_gebucht(
            z, betrag.isEmpty() ? QStringLiteral("Die Zeile hat keinen Betrag.")
                                : QStringLiteral("Der Betrag \"") + betrag + QStringLiteral("\" ist keine Zahl."));
    if (!(*z.Betrag > 0))
        return uebergabe_nicht_gebucht(
            z, QStringLiteral("Der Betrag ") + betrag + QStringLiteral(" ist nicht größer als 0."));

    Importentscheidung e;
    e.ausgang = Importausgang::buchen;
    e.buchungen.push_back({s.Sollkonto, s.Habenkonto, *z.Betrag, s.Buchungstext[0]});
    const int zeile = s.Steuerschluessel;
    if (zeile == 0) return e;
    if (zeile < 1 || zeile > STEUERARTEN_MAX || trimmen(steuerarten[size_t(zeile)].Konto).isEmpty()) {
        e.meldung = QStringLiteral("Die Steuerart") + zahl_text(zeile) +
                    QStringLiteral(" ist nicht belegt; es wird keine Umsatzsteuer gebucht !");
        e.stil = MB_AUSRUF;
        e.titel = QStringLiteral("Buchen");
        return e;
    }
    const SteuerartSatz& st = steuerarten[size_t(zeile)];
    const double steuer = cent_runden(*z.Betrag * st.Satz / (100 + st.Satz));
    if (soll->Umsatzsteuer == haben->Umsatzsteuer || !(steuer > 0)) {
        e.status = QStringLiteral("Es wird keine Umsatzsteuer gebucht !");
        e.statushilfe = QStringLiteral("keine USt.");
        return e;
    }
    const QString text1 = (QStringLiteral("USt:") + s.Buchungstext[0]).left(40);
    if (soll->Umsatzsteuer)
        e.buchungen.push_back({st.Konto, s.Sollkonto, steuer, text1});
    else
        e.buchungen.push_back({s.Habenkonto, st.Konto, steuer, text1});
    return e;
}

bool uebergabe_im_journal(const Uebergabezeile& z, const std::vector<JournalSatz>& journal) {
    if (!z.Betrag) return false;
    const RechnungsuebergabeSatz& s = z.satz;
    for (const JournalSatz& j : journal)
        if (rechts_trimmen(j.Beleg) == rechts_trimmen(s.Beleg) && j.Datum == s.Datum &&
            trimmen(j.Soll) == trimmen(s.Sollkonto) && trimmen(j.Haben) == trimmen(s.Habenkonto) &&
            std::abs(j.Betrag - *z.Betrag) < 0.005 && rechts_trimmen(j.Text1) == rechts_trimmen(s.Buchungstext[0]))
            return true;
    return false;
}

// --- the import ---------------------------------------------------------------------------

namespace {

QString uebergabe_im_ordner(const char* name) {
    return QDir(Mandantenkontext.Mandantenordner).filePath(QString::fromLatin1(name));
}

// The import of the client's list, held by one program at a time: ZELVO_RU.SPR beside the
// list under a lock of the whole file (flock, which a shared network folder hands on to the
// server) that the system releases when the program ends, however it ends. The holder
// removes the file when it is done; a taker that finds the name on another file by then
// tries again. Never made or opened through a symbolic link.
class Importsperre {
public:
    enum class Stand { genommen, gehalten, fehler };

    Importsperre() = default;
    Importsperre(const Importsperre&) = delete;
    Importsperre& operator=(const Importsperre&) = delete;
    ~Importsperre() {
        if (fd_ < 0) return;
        ::unlink(pfad_.constData());
        ::close(fd_);
    }

    Stand nehmen(QString* fehler) {
        pfad_ = QFile::encodeName(uebergabe_im_ordner("ZELVO_RU.SPR"));
        for (int versuch = 0; versuch < 50; ++versuch) {
            QString grund;
            const int fd =
                gewoehnliche_datei_oeffnen(QFile::decodeName(pfad_), O_RDWR | O_CREAT | O_NOFOLLOW, &grund, 0600);
            if (fd < 0 && errno == EINVAL) {
                if (fehler) *fehler = grund;  // anything but a regular file under the name
                return Stand::fehler;
            }
            if (fd < 0) return gescheitert(errno, fehler);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int err = errno;
                ::close(fd);
                if (err == EWOULDBLOCK) return Stand::gehalten;
                return gescheitert(err, fehler);
            }
            struct stat gehalten {
            }, benannt{};
            if (::fstat(fd, &gehalten) == 0 && ::lstat(pfad_.constData(), &benannt) == 0 &&
                gehalten.st_dev == benannt.st_dev && gehalten.st_ino == benannt.st_ino) {
                fd_ = fd;
                return Stand::genommen;
            }
            ::close(fd);
        }
        return Stand::gehalten;  // other imports took and gave it back meanwhile, again and again
    }

private:
    static Stand gescheitert(int err, QString* fehler) {
        if (fehler) *fehler = fehlertext(fehlernummer_aus_errno(err));
        return Stand::fehler;
    }
    QByteArray pfad_;
    int fd_ = -1;
};

int uebergabe_meldung(const Importentscheidung& e) {
    if (!e.status.isEmpty()) statuszeile_setzen(e.status, e.statushilfe);
    return e.meldung.isEmpty() ? 0 : meldung_zeigen(e.meldung, e.stil, e.titel);
}

bool uebergabe_frage(const QString& text, const QString& titel) {
    return meldung_zeigen(text, MB_JANEIN | MB_FRAGE, titel) == ANTWORT_JA;
}

// The accounts as the chart has them now.
std::optional<Importkonto> uebergabekonto_suchen(const QString& konto) {
    QString k = text_fest(konto, 5);
    if (!konto_pruefen(k)) return std::nullopt;
    return Importkonto{Kontentabelle[Kontoposition.Klasse][Kontoposition.Slot].Art2 == -1};
}

}  // namespace

bool uebergabezeile_buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                           double betrag, const QString& text1, const QString& text2, const QString& text3) {
    if (!(betrag > 0)) return false;
    QString s = text_fest(soll, 5), h = text_fest(haben, 5);
    if (!konto_pruefen(s)) return false;
    const KontopositionSatz ps = Kontoposition;
    if (!konto_pruefen(h)) return false;
    const KontopositionSatz ph = Kontoposition;
    // The amount whole to its cents, never cut to 15 digits.
    journalsatz_fuellen(0, 0, beleg, datum, s, h, Geld::aus_wert(betrag).festkomma_text(), text1, text2, text3, 0, 0, 0,
                        0, 0, 0, 0, {s, {}, {}, {}, h, {}, {}, {}}, {betrag, 0, 0, 0, betrag, 0, 0, 0});
    return buchung_verbuchen(buchungsartcode(IST_B_ART), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                             Journalsatz.Betrag);
}

namespace {

// The step under way of an import, in ZELVO_RU.LAU beside the work file, so that the next
// import finishes it: "BUCHT <line> <lines> <journal records>" while a line is posted (the
// work file then holds <lines> lines and the journal had <journal records> before), and
// "ZURUECK <file number>" while the lines left go back into the hand-over file (which had
// that file number, 0 when there was none).
QString laufdatei_pfad() { return uebergabe_im_ordner("ZELVO_RU.LAU"); }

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

// The journal's records after its first nach.
std::vector<JournalSatz> journal_nach(int64_t nach) {
    std::vector<JournalSatz> saetze;
    QFile f;
    if (!datei_lesend_oeffnen(f, journal_pfad()) || !f.seek(nach * JOURNALSATZ_LAENGE)) return saetze;
    const QByteArray rest = f.readAll();
    for (qsizetype i = 0; i + JOURNALSATZ_LAENGE <= rest.size(); i += JOURNALSATZ_LAENGE)
        saetze.push_back(JournalSatz::aus_satz(Satz(rest.mid(i, JOURNALSATZ_LAENGE))));
    return saetze;
}

// The lines of a list; an empty line holds nothing and is left out.
QStringList zeilen_ohne_leere(QStringList zeilen) {
    zeilen.removeAll(QString());
    return zeilen;
}

// Says that a file of the import cannot be worked on, and why.
void nicht_bearbeitbar(const QString& pfad, const QString& grund) {
    meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht bearbeitet werden.\r") + grund,
                   MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
}

// Finishes the step a killed import left; returns how many lines it found posted already,
// or -1 when a run file stands that cannot be read (said; the import ends, nothing changes).
int unterbrochenen_schritt_beenden() {
    QStringList lauf;
    QString fehler;
    if (!eigene_textdatei_lesen(laufdatei_pfad(), lauf, &fehler)) {
        if (fehler.isEmpty()) return 0;
        nicht_bearbeitbar(laufdatei_pfad(), fehler);
        return -1;
    }
    const QStringList schritt = lauf.value(0).split(QLatin1Char(' '));
    const QString arbeit = uebergabe_arbeitsdatei_pfad(), pfad = rechnungsuebergabe_pfad();
    QStringList zeilen;
    int gebucht = 0;
    if (QFile::exists(arbeit) && textdatei_gesperrt_lesen(arbeit, zeilen)) {
        zeilen = zeilen_ohne_leere(zeilen);
        if (schritt.value(0) == QLatin1String("BUCHT") && schritt.size() == 4) {
            const qsizetype k = schritt[1].toLongLong(), m = schritt[2].toLongLong();
            // The line's booking reached the books (a log of it is worked in first) while the
            // work file still holds it: it leaves the work file now.
            buchungen_pruefen();
            if (zeilen.size() == m && k >= 0 && k < m &&
                uebergabe_im_journal(uebergabezeile_lesen(zeilen[k]), journal_nach(schritt[3].toLongLong()))) {
                zeilen.removeAt(k);
                if (!textdatei_gesperrt_schreiben(arbeit, zeilen, nullptr, 2000, Dateirechte::nur_besitzer)) return 0;
                gebucht = 1;
            }
        } else if (schritt.value(0) == QLatin1String("ZURUECK") && schritt.size() == 2) {
            // The lines left stand in front of a new hand-over file already: the work file goes.
            QStringList neu;
            if (QFile::exists(pfad) && dateinummer(pfad) != schritt[1].toULongLong() &&
                textdatei_gesperrt_lesen(pfad, neu) && neu.mid(0, zeilen.size()) == zeilen)
                QFile::remove(arbeit);
        }
    }
    lauf_beenden();
    return gebucht;
}

// Puts the lines kept back in front of what was appended meanwhile, and removes the work
// file. Nothing kept back: the hand-over file stays as the appenders left it.
bool uebergabe_zurueckschreiben(const QStringList& rest) {
    const QString pfad = rechnungsuebergabe_pfad();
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

QString uebergabe_arbeitsdatei_pfad() { return uebergabe_im_ordner("ZELVO_RU.ARB"); }

void rechnungsuebergabe_buchen() {
    if (JahrOffen != 1 || Jahresstatus != 0 || !recht_vorhanden(1)) return;
    const QString pfad = rechnungsuebergabe_pfad(), arbeit = uebergabe_arbeitsdatei_pfad();
    if (!QFile::exists(pfad) && !QFile::exists(arbeit) && !QFile::exists(laufdatei_pfad())) return;
    // One import at a time: while another holds the list (on this workstation or another),
    // its work file is its own and is not taken for one a killed import left.
    Importsperre sperre;
    QString fehler;
    switch (sperre.nehmen(&fehler)) {
    case Importsperre::Stand::genommen: break;
    case Importsperre::Stand::gehalten:
        meldung_zeigen(QStringLiteral("Die Offene-Posten-Übergabe-Liste wird gerade an einem anderen Arbeitsplatz "
                                      "übernommen !"),
                       MB_INFORMATION, QStringLiteral("Übergabe Buchungen"));
        return;
    case Importsperre::Stand::fehler: nicht_bearbeitbar(uebergabe_im_ordner("ZELVO_RU.SPR"), fehler); return;
    }
    // What an import that ended early left is taken up first: the step it was killed in is
    // finished, and the user is told before anything is offered.
    const bool unterbrochen = QFile::exists(arbeit);
    const int schon_gebucht = unterbrochenen_schritt_beenden();
    if (schon_gebucht < 0) return;
    if (unterbrochen) {
        QStringList offen;
        QString grund;
        const bool gelesen = textdatei_lesen(arbeit, offen, &grund);
        if (!gelesen && !grund.isEmpty()) {
            // No file of a killed import stands there: it is said and left as it is.
            nicht_bearbeitbar(arbeit, grund);
            return;
        }
        const bool rest = gelesen && !zeilen_ohne_leere(offen).isEmpty();
        if (!rest) QFile::remove(arbeit);  // every line was done
        meldung_zeigen(
            QStringLiteral("Die letzte Übernahme der Offene-Posten-Übergabe-Liste wurde unterbrochen.") +
                (schon_gebucht ? QStringLiteral("\rDie zuletzt bestätigte Buchung war schon gebucht; sie wird "
                                                "nicht noch einmal angeboten.")
                               : QString()) +
                (rest ? QStringLiteral("\rDie noch nicht gebuchten Zeilen werden jetzt angeboten.") : QString()),
            MB_INFORMATION, QStringLiteral("Übergabe Buchungen"));
    }
    if (!QFile::exists(pfad) && !QFile::exists(arbeit)) return;
    if (!uebergabe_frage(
            QStringLiteral("Ich konnte eine Offene-Posten-Übergabe-Liste finden. Wollen Sie diese bearbeiten ?"),
            QStringLiteral("Übergabe Buchungen"))) {
        if (uebergabe_frage(QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"),
                            QStringLiteral("ZELVO_RU.DAT"))) {
            QFile::remove(arbeit);
            // Under the appenders' lock, so that no line is cut off while it is written.
            if (QFile::exists(pfad)) datei_gesperrt_uebernehmen(pfad, [](const QByteArray&) { return true; });
        }
        return;
    }
    for (;;) {
        // The lines to work on: those of an earlier work file, else the hand-over file, which
        // becomes the work file in one rename under the appenders' lock, so that a line
        // appended meanwhile waits and starts a new hand-over file.
        const bool frueher = QFile::exists(arbeit);
        if (!frueher && !datei_gesperrt_umbenennen(pfad, arbeit, &fehler)) {
            nicht_bearbeitbar(pfad, fehler);
            return;
        }
        nur_besitzer_lesbar(arbeit, false);
        QStringList zeilen;
        if (!textdatei_gesperrt_lesen(arbeit, zeilen, &fehler)) {
            nicht_bearbeitbar(arbeit, fehler);
            return;
        }
        zeilen = zeilen_ohne_leere(zeilen);

        // The work file always holds the lines kept back followed by those not yet seen.
        QStringList uebrig;  // lines not posted, in their order
        qsizetype i = 0;
        bool abgebrochen = false;
        for (; i < zeilen.size(); ++i) {
            if (const std::optional<Importentscheidung> halt = uebergabezeile_vorpruefen(zeilen[i])) {
                uebergabe_meldung(*halt);
                if (halt->ausgang == Importausgang::behalten) {
                    uebrig << zeilen[i];
                    continue;
                }
                abgebrochen = true;
                break;
            }
            const Uebergabezeile u = uebergabezeile_lesen(zeilen[i]);
            if (!uebergabe_frage(uebergabezeile_frage(u), QStringLiteral("Buchen"))) {
                uebrig << zeilen[i];
                continue;
            }
            const Importentscheidung e = uebergabezeile_entscheiden(u, uebergabekonto_suchen, Steuerarten);
            if (e.ausgang != Importausgang::buchen) {
                uebergabe_meldung(e);
                if (e.ausgang == Importausgang::abbrechen) {
                    abgebrochen = true;
                    break;
                }
                uebrig << zeilen[i];
                continue;
            }
            // The step is noted first: a killed import is finished by the next one, which
            // finds the booking in the journal when it got there.
            if (!lauf_vermerken(QStringLiteral("BUCHT %1 %2 %3")
                                    .arg(uebrig.size())
                                    .arg(uebrig.size() + zeilen.size() - i)
                                    .arg(journal_saetze()))) {
                meldung_zeigen(
                    QStringLiteral("Die Datei ") + laufdatei_pfad() + QStringLiteral(" wurde nicht gespeichert."),
                    MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
                abgebrochen = true;
                break;
            }
            // The line's booking and its VAT booking reach the disk together, before the
            // line leaves the work file. The user answers between the lines, so the books
            // are not held for the whole import.
            buchungsabschnitt_beginnen();
            const RechnungsuebergabeSatz& s = u.satz;
            bool gebucht = false;
            for (const Importbuchung& b : e.buchungen) {
                // A VAT booking is made only after the line's own; its refusal is reported by
                // the posting and leaves the line's booking standing.
                if (!uebergabezeile_buchen(s.Beleg, s.Datum, b.Soll, b.Haben, b.Betrag, b.Text1, s.Buchungstext[1],
                                           s.Buchungstext[2]))
                    break;
                gebucht = true;
            }
            // A press that could not be flushed is repaired by the next opener of the
            // books: the noted step stays, so that the next import takes the line out
            // once its booking is in the journal, and offers it again otherwise.
            if (!buchungsabschnitt_beenden()) return;
            if (!gebucht) {
                lauf_beenden();
                abgebrochen = true;  // a refused posting was reported; the line stays
                break;
            }
            // The line is done: the work file keeps only what is left. Should that fail, the
            // noted step stays, and the next import takes the line out.
            if (!textdatei_gesperrt_schreiben(arbeit, uebrig + zeilen.mid(i + 1), &fehler, 2000,
                                              Dateirechte::nur_besitzer)) {
                meldung_zeigen(
                    QStringLiteral("Die Datei ") + arbeit + QStringLiteral(" wurde nicht gespeichert.\r") + fehler,
                    MB_KRITISCH, QStringLiteral("ZELVO_RU.DAT"));
                return;
            }
            lauf_beenden();
            uebergabe_meldung(e);  // a VAT booking that could not be made
        }
        if (abgebrochen) {
            uebergabe_zurueckschreiben(uebrig + zeilen.mid(i));
            return;
        }
        // An earlier work file done with: the lines handed over since come next.
        if (frueher && uebrig.isEmpty() && QFile::exists(pfad) && QFile::remove(arbeit)) continue;
        const bool loeschen = uebergabe_frage(QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"),
                                              QStringLiteral("ZELVO_RU.DAT"));
        uebergabe_zurueckschreiben(loeschen ? QStringList() : uebrig);
        return;
    }
}
