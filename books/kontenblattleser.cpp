/*
 * Reads account files in blocks and hands their records one by one to a callback.
 * konto_durchlaufen turns an account into a path, kontenblatt_durchlaufen opens and locks the file
 * and turns errors into a result, and kontenblatt_saetze_durchlaufen does the reading. A caller
 * with several files passes each result to Kontenblattfehler::nehmen and calls melden once at the
 * end.
 */
#include "books/kontenblattleser.h"

#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

QString Kontenblattzeile::datum() const { return ansi_nach_text(daten + Kontenblattfeld::Datum, 5); }

QString Kontenblattzeile::buchungsartcode() const {
    return ansi_nach_text(daten + Kontenblattfeld::Buchungsartcode, 5);
}

// QByteArray copies the bytes, so the decoded record does not depend on the read buffer.
KontenblattSatz Kontenblattzeile::satz() const {
    return KontenblattSatz::aus_satz(Satz(QByteArray(daten, KONTENBLATTSATZ_LAENGE)));
}

QString Kontenblattergebnis::meldung() const {
    return buecherdatei_fehlermeldung(QStringLiteral("Die Kontodatei"), datei, fehlernummer);
}

// The pointer in zeile leads into a buffer that the next block overwrites, so leser must copy what
// it wants to keep.
int64_t kontenblatt_saetze_durchlaufen(const Satzdatei& d, const std::function<void(const Kontenblattzeile&)>& leser,
                                       int64_t ab) {
    // 512 records of 286 bytes make 146,432 bytes for each read.
    constexpr int64_t BLOCK = 512;
    const int64_t anzahl = ganze_saetze(d);
    QByteArray block;
    Kontenblattzeile zeile;
    int64_t gelesen = 0;
    // A start below 1 is raised to 1; a start behind the last record gives no call and the result
    // 0.
    for (int64_t erster = std::max<int64_t>(ab, 1); erster <= anzahl;) {
        // The last block is shortened: 1000 records from 1 on are read as 512 and then 488.
        const int64_t gewollt = std::min(BLOCK, anzahl - erster + 1);
        const int64_t n = d.lesen_mehrere(erster, gewollt, block);
        // Under the lock the file does not shrink: fewer records than counted is a read
        // error, never the end of the bookings.
        if (n < gewollt) throw Laufzeitfehler(62);
        for (int64_t i = 0; i < n; ++i) {
            zeile.daten = block.constData() + i * KONTENBLATTSATZ_LAENGE;
            zeile.nummer = erster + i;
            leser(zeile);
        }
        gelesen += n;
        erster += n;
    }
    return gelesen;
}

Kontenblattergebnis kontenblatt_durchlaufen(const QString& pfad, Kontenblattsperre sperre, Kontenblattfehlend fehlend,
                                            const std::function<void(const Kontenblattzeile&)>& leser, int64_t ab) {
    Kontenblattergebnis e;
    e.datei = pfad;
    // Marks the shared result as failed and returns a copy, so datei and vorhanden keep what was
    // known by then.
    const auto fehler = [&e](int nummer) {
        e.ok = false;
        e.fehlernummer = nummer;
        return e;
    };
    Satzdatei d;
    try {
        // The exclusive lock is a write lock, so that file is opened for writing; nothing is
        // made when it is missing.
        if (sperre == Kontenblattsperre::ausschliesslich)
            d.oeffnen(pfad, KONTENBLATTSATZ_LAENGE, false);
        else
            d.oeffnen_lesend(pfad, KONTENBLATTSATZ_LAENGE);
    } catch (const Laufzeitfehler& f) {
        // Error 53 is the missing file. With leer the result stays ok, and only vorhanden tells it
        // from a file without bookings.
        if (f.nummer == 53 && fehlend == Kontenblattfehlend::leer) return e;
        return fehler(f.nummer);
    }
    e.vorhanden = true;
    try {
        // Declared after d, so it is destroyed first: the lock is released before the file closes,
        // also when leser throws. With keine it stays empty.
        std::optional<Sperrwache> wache;
        if (sperre == Kontenblattsperre::lesend)
            wache = Sperrwache::lesesperre_warten(d);
        else if (sperre == Kontenblattsperre::ausschliesslich)
            wache = Sperrwache::sperren(d);
        e.saetze = kontenblatt_saetze_durchlaufen(d, leser, ab);
    } catch (const Laufzeitfehler& f) {
        return fehler(f.nummer);
    }
    return e;
}

Kontenblattergebnis konto_durchlaufen(const QString& konto, Kontenblattsperre sperre, Kontenblattfehlend fehlend,
                                      const std::function<void(const Kontenblattzeile&)>& leser, int64_t ab) {
    const QString name = trimmen(konto);
    if (name.isEmpty() || !kontotext_als_dateiname_ok(name)) {
        Kontenblattergebnis e;
        // The path is filled in although nothing is opened, so that a message can name the file.
        e.datei = jahresordner() + kontenblatt_name(name);
        if (fehlend == Kontenblattfehlend::fehler) {
            e.ok = false;
            e.fehlernummer = 53;
        }
        return e;
    }
    return kontenblatt_durchlaufen(kontenblatt_pfad(aktuelles_jahr(), name), sperre, fehlend, leser, ab);
}

// The three lists grow together, so one index gives the path, reason and number of the same
// failure.
bool Kontenblattfehler::nehmen(const Kontenblattergebnis& e) {
    if (e.ok) return true;
    dateien_ << e.datei;
    gruende_ << fehlertext(e.fehlernummer);
    nummern_ << e.fehlernummer;
    return false;
}

// One failure gives the usual single sentence; several give a heading and a line "path (reason)"
// for each. Without a failure the text is empty, even when folge is given.
QString Kontenblattfehler::meldung(const QString& folge) const {
    if (dateien_.isEmpty()) return {};
    QString text = dateien_.size() == 1 ? buecherdatei_fehlermeldung(QStringLiteral("Die Kontodatei"), dateien_.first(),
                                                                     nummern_.first())
                                        : QStringLiteral("Die Kontodateien können nicht gelesen werden:");
    if (dateien_.size() > 1)
        for (qsizetype i = 0; i < dateien_.size(); ++i)
            text += QLatin1Char('\r') + QDir::toNativeSeparators(dateien_[i]) + QStringLiteral(" (") + gruende_[i] +
                    QLatin1Char(')');
    if (!folge.isEmpty()) text += QLatin1Char('\r') + folge;
    return text;
}

// Shows nothing when no walk failed, so it can be called after every run.
void Kontenblattfehler::melden(const QString& titel, const QString& folge) const {
    if (dateien_.isEmpty()) return;
    meldung_zeigen(meldung(folge), MB_KRITISCH, titel);
}
