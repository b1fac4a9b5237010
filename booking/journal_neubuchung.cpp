#include "booking/journal_neubuchung.h"

#include "accounts/gliederungsdateien.h"
#include "accounts/jahresdienste.h"
#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "books/buecherdateien.h"
#include "books/rechnungsimport.h"
#include "foundation/dateidienste.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

const QString neubuchung_titel = QStringLiteral("Fehlerkorrektur");

// A step of the run that failed and was reported already.
struct Neubuchung_Abbruch {};

QString neubuchung_ordner(const QString& pfad) {
    QString p = pfad_nativ(pfad);
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

bool neubuchung_gleicher_ordner(const QString& a, const QString& b) {
    if (QDir::cleanPath(a) == QDir::cleanPath(b)) return true;
    const QString ka = QFileInfo(a).canonicalFilePath(), kb = QFileInfo(b).canonicalFilePath();
    return !ka.isEmpty() && ka == kb;
}

// The booking kinds of the source year: each booking's kind code stands in its record of
// the Soll (or the Haben) account file. The files are opened once, read-only.
class Neubuchung_Quellkonten {
public:
    explicit Neubuchung_Quellkonten(QString ordner) : ordner_(std::move(ordner)) {}

    // The kind code of the record, or "" when the file or the record cannot be read.
    QString artcode(const QString& konto, double satznummer) {
        if (!(satznummer >= 1)) return {};
        Satzdatei* d = datei(konto);
        if (d == nullptr || satznummer > double(d->anzahl())) return {};
        try {
            // Only the record's kind code, read from its bytes.
            Satz s(KONTENBLATTSATZ_LAENGE);
            d->lesen(int64_t(satznummer), s);
            // A header record (blank code) names no kind.
            const QString code = s.text(0, 5);
            return trimmen(code).isEmpty() ? QString() : code;
        } catch (const Laufzeitfehler&) {
            return {};
        }
    }

private:
    Satzdatei* datei(const QString& konto) {
        const QString name = trimmen(konto.left(7));
        auto it = dateien_.find(name);
        if (it == dateien_.end()) {
            it = dateien_.emplace(name, Satzdatei()).first;
            if (kontotext_als_dateiname_ok(name) && name != QStringLiteral(".") && name != QStringLiteral("..")) {
                const QString pfad = datei_finden(ordner_ + QStringLiteral("F") + name + QStringLiteral(".KON"));
                try {
                    if (QFileInfo(pfad).isFile()) it->second.oeffnen_lesend(pfad, KONTENBLATTSATZ_LAENGE);
                } catch (const Laufzeitfehler&) {
                }
            }
        }
        return it->second.offen() ? &it->second : nullptr;
    }

    QString ordner_;
    std::map<QString, Satzdatei> dateien_;
};

// The counter side of a split line: the split placeholder, which is none of the record's
// split accounts.
bool neubuchung_splittplatzhalter(const JournalSatz& j, const QString& konto) {
    if (j.Splittkennung == 0) return false;
    const QString t = trimmen(konto);
    for (const QString& k : j.Splittkonten)
        if (trimmen(k) == t) return false;
    return true;
}

// Looks an account of the journal up; the position of its own cell, else (-1, -1). The
// split placeholder names no account and is no missing one.
KontopositionSatz neubuchung_position(const JournalSatz& j, const QString& konto) {
    QString text = text_fest(konto, 5);
    if (!konto_pruefen(text)) {
        if (neubuchung_splittplatzhalter(j, konto)) return {-1, -1};
        meldung_zeigen(QStringLiteral("Dieses Konto gibt es nicht !"), MB_KRITISCH, QStringLiteral("Fehler"));
        return {-1, -1};
    }
    // A short code that matched another account's cell names no file of this booking.
    if (text != text_fest(konto, 5)) return {-1, -1};
    return Kontoposition;
}

void neubuchung_pruefen(bool ok) {
    if (!ok) throw Neubuchung_Abbruch{};
}

void neubuchung_im_lauf(Satzdatei& journal, const QString& quelle, const Fortschrittsanzeige& zeigen, bool mit_anzeige);

// Steps 8 to 12 of the run: the new folder is the open year's folder already.
void neubuchung_ausfuehren(Satzdatei& journal, const QString& quelle, const Fortschrittsanzeige& zeigen,
                           bool mit_anzeige) {
    // One run from the first account file made to the last booking: everything it writes
    // is flushed together at its end.
    buchungslauf_beginnen();
    try {
        neubuchung_im_lauf(journal, quelle, zeigen, mit_anzeige);
    } catch (...) {
        buchungslauf_beenden();
        throw;
    }
    neubuchung_pruefen(buchungslauf_beenden());
}

void neubuchung_im_lauf(Satzdatei& journal, const QString& quelle, const Fortschrittsanzeige& zeigen,
                        bool mit_anzeige) {
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto()) continue;
            const QString nummer = k.Nummer, kurz = k.Kurzzeichen;
            neubuchung_pruefen(kontenblatt_anlegen(nummer, heute));
            zeigen(QStringLiteral("Konto ") + nummer + QLatin1Char(' ') + kurz + QStringLiteral(" wurde angelegt ..."));
        }
    journal_kopf_schreiben(heute);
    zeigen(QStringLiteral("neues JOURNAL wurde angelegt ..."));
    neubuchung_pruefen(kontenarten_speichern());
    zeigen(QStringLiteral("Kontenarten wurden gesichert ..."));
    neubuchung_pruefen(steuerarten_speichern());
    zeigen(QStringLiteral("Steuersätze wurden gesichert ..."));
    neubuchung_pruefen(jahresdaten_speichern());
    zeigen(QStringLiteral("Datei wurde zwischengespeichert ..."));
    // An empty balance file: the postings sum each account's totals as posting does.
    QString fehler;
    if (!datei_atomar_schreiben(jahresordner() + QStringLiteral("FSALDEN.DAT"), QByteArray(SALDENDATEI_LAENGE, '\0'),
                                &fehler)) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 75, fehler, MB_OK);
        throw Neubuchung_Abbruch{};
    }
    zeigen(QStringLiteral("altes Journal wurde geöffnet ..."));

    Neubuchung_Quellkonten quellkonten(quelle);
    const QString code_in_kraft = buchungsartcode(IST_B_ART);
    const int64_t anzahl = journal.anzahl();
    Satz satz(JOURNALSATZ_LAENGE);
    // Record 1 is the journal's header when it names no accounts; a journal without one
    // loses no booking.
    int64_t erster = 1;
    if (anzahl >= 1) {
        journal.lesen(1, satz);
        const JournalSatz kopf = JournalSatz::aus_satz(satz);
        if (trimmen(kopf.Soll).isEmpty() && trimmen(kopf.Haben).isEmpty()) erster = 2;
    }
    // The journal read in blocks of records, each decoded into the same record.
    QByteArray block;
    JournalSatz j;
    for (int64_t erster_im_block = erster; erster_im_block <= anzahl;) {
        const int64_t im_block =
            journal.lesen_mehrere(erster_im_block, std::min<int64_t>(512, anzahl - erster_im_block + 1), block);
        if (im_block <= 0) break;
        for (int64_t i = 0; i < im_block; ++i) {
            const int64_t nr = erster_im_block + i;
            std::memcpy(satz.daten().data(), block.constData() + i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE);
            j.lesen(satz);
            const KontopositionSatz soll = neubuchung_position(j, j.Soll);
            const KontopositionSatz haben = neubuchung_position(j, j.Haben);
            if (mit_anzeige)
                zeigen(QStringLiteral("Buchung (") + zahl_text(double(nr - erster + 1)) + QStringLiteral("): ") +
                       text_fest(j.Text1, 40) + QStringLiteral(" wurde gelesen ..."));
            journalsatz_fuellen(0, 0, j.Beleg, j.Datum, j.Soll, j.Haben, QString(), j.Text1, j.Text2, j.Text3,
                                j.Splittkennung, j.Markierung, j.Frei1, j.Frei2, j.Frei3, j.Frei4, j.Frei5,
                                j.Splittkonten, j.Splittbetraege);
            // The amount as stored, not through a text.
            Journalsatz.Betrag = j.Betrag;
            // Each booking keeps the kind it was posted with.
            QString code = quellkonten.artcode(j.Soll, j.SollSatznummer);
            if (code.isEmpty()) code = quellkonten.artcode(j.Haben, j.HabenSatznummer);
            if (code.isEmpty()) code = code_in_kraft;
            neubuchung_pruefen(buchung_verbuchen(code, 0, nullptr, j.Splittkennung, soll.Klasse, soll.Slot,
                                                 haben.Klasse, haben.Slot, j.Betrag));
        }
        erster_im_block += im_block;
    }
}

}  // namespace

bool neuer_ordnername_zulaessig(const QString& name) {
    return !name.isEmpty() && name == trimmen(name) && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           kontozeichen_zulaessig(name);
}

bool journal_neu_buchen(const QString& quelle_text, const QString& ziel_text, const QString& name_text,
                        const Fortschrittsanzeige& fortschritt) {
    const auto zeigen = [&fortschritt](const QString& zeile) {
        if (fortschritt) fortschritt(zeile);
    };
    zeigen(QStringLiteral("Auswerten der Pfade ..."));
    const QString quelle = neubuchung_ordner(quelle_text);
    zeigen(QStringLiteral("Quelle = ") + quelle);
    const QString ziel = neubuchung_ordner(ziel_text);
    const QString name = trimmen(name_text);
    zeigen(QStringLiteral("Ziel = ") + ziel + name);
    if (neubuchung_gleicher_ordner(quelle, ziel)) {
        meldung_zeigen(
            QStringLiteral("Ziel- und Quelle sind gleich ! Das möchte ich aus Sicherheitsgründen nicht tun !"),
            MB_KRITISCH, neubuchung_titel);
        return false;
    }
    // The new folder is one folder of its own directly in the target folder.
    if (!neuer_ordnername_zulaessig(name)) {
        meldung_zeigen(
            QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !"),
            MB_KRITISCH, neubuchung_titel);
        return false;
    }
    if (!pfad_pruefen(ziel, 1)) return false;
    zeigen(QStringLiteral("Quellen-Datei überprüfen !"));
    if (!datei_existiert(quelle + QStringLiteral("fkonten.dat"))) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Verzeichnis leider keine ") + QStringLiteral("ZELVO NT") +
                           QStringLiteral("-Datei finden !"),
                       MB_FRAGE, neubuchung_titel);
        return false;
    }
    zeigen(QStringLiteral("Hurra, habe Datei gefunden ..."));

    // The source journal, read-only and held against appends for the whole run.
    Satzdatei journal;
    try {
        journal.oeffnen_lesend(datei_finden(quelle + QStringLiteral("FJOURNAL.KON")), JOURNALSATZ_LAENGE);
        journal.lesesperre_warten();
        // A journal whose last record was cut in the middle is not posted again in part.
        if (journal.laenge_bytes() % JOURNALSATZ_LAENGE != 0)
            throw Laufzeitfehler(59,
                                 QStringLiteral("Das Journal ist beschädigt (") + fehlertext(59) + QLatin1Char(')'));
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer,
                         f.text + QStringLiteral(": ") + quelle + QStringLiteral("FJOURNAL.KON"), MB_OK);
        return false;
    }

    const QString neu = ziel + name + QLatin1Char('/');
    if (QFileInfo::exists(datei_finden(ziel + name))) {
        meldung_zeigen(QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));
        return false;
    }
    if (!QDir(ziel).mkdir(name)) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 75, fehlertext(75) + QStringLiteral(": ") + neu, MB_OK);
        return false;
    }

    // From here on every file of the year is addressed in the new folder.
    const MandantenkontextSatz kontext_vorher = Mandantenkontext;
    const auto kontentabelle_vorher = std::make_unique<decltype(Kontentabelle)>(Kontentabelle);
    for (const int nr : {1, 2, 3, 5, 6, 11}) buecherdatei_schliessen(nr);
    Mandantenkontext.Jahresordner = neu;
    zeigen(QStringLiteral("ALT:") + quelle);
    zeigen(QStringLiteral("NEU:") + neu);

    bool ok = false;
    try {
        neubuchung_ausfuehren(journal, quelle, zeigen, bool(fortschritt));
        zeigen(QStringLiteral("Alle Buchungen sind durchgeführt worden ..."));
        journal.entsperren();
        journal.schliessen();
        zeigen(QStringLiteral("Die Dateien wurden geschlossen ..."));
        ok = true;
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten ...") + QLatin1Char('\r') + f.text, MB_OK,
                       QStringLiteral("Fehler !") + zahl_text(f.nummer));
    } catch (const Neubuchung_Abbruch&) {
    }
    for (const int nr : {1, 2, 3, 5, 6, 11}) buecherdatei_schliessen(nr);
    if (!ok) {
        // The run stopped: the program goes on with the year it had open; what was
        // written to the new folder stays there.
        Mandantenkontext = kontext_vorher;
        Kontentabelle = *kontentabelle_vorher;
        kontenindex_erneuern();
        return false;
    }
    meldung_zeigen(QStringLiteral("Das Journal wurde ausgelesen und erneut komplett gebucht !"), MB_INFORMATION,
                   neubuchung_titel);
    return true;
}
