/*
 * Supplies year-related helpers: tests on accounts and account numbers, the path and record count
 * of an account's sheet file, and the saving of a single account record. An account number becomes
 * a path only through kontenblatt_pfad_sicher, whose empty result means that the number was
 * refused.
 */
#include "accounts/jahresdienste.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahresspeicherung.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

bool ist_systemkonto(int klasse, int slot) {
    const SystemkontenSatz& s = Systemkonten;
    return (klasse == s.EBK_Klasse && slot == s.EBK_Slot) || (klasse == s.SBK_Klasse && slot == s.SBK_Slot) ||
           (klasse == s.GuV_Klasse && slot == s.GuV_Slot) || (klasse == s.EK_Klasse && slot == s.EK_Slot);
}

bool kontozeichen_zulaessig(const QString& text) {
    // Trailing blanks are not tested, and a blank text passes. Refused are control characters and
    // the characters Windows does not allow in file names.
    for (const QChar c : rechts_trimmen(text)) {
        if (c.unicode() < 32) return false;
        switch (c.unicode()) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|': return false;
        default: break;
        }
    }
    return true;
}

QString kontenblatt_pfad_sicher(const QString& nummer) {
    const QString name = trimmen(nummer.left(7));
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        !kontozeichen_zulaessig(name) || !kontotext_als_dateiname_ok(name))
        return {};
    const QString pfad = kontenblatt_pfad(aktuelles_jahr(), name);
    const QString ordner = QDir::cleanPath(QFileInfo(pfad).absolutePath());
    // The sheet must lie directly in the year folder. Both sides are made absolute and cleaned
    // first, so a closing slash does not upset the comparison.
    if (ordner != QDir::cleanPath(QFileInfo(jahresordner()).absoluteFilePath())) return {};
    return pfad;
}

qint64 kontenblatt_saetze(const QString& nummer) {
    const QString pfad = kontenblatt_pfad_sicher(nummer);
    if (pfad.isEmpty()) return 0;
    const QFileInfo info(pfad);
    // The division drops an incomplete record at the end of the file; a missing file counts as 0.
    return info.exists() ? info.size() / KONTENBLATTSATZ_LAENGE : 0;
}

bool jahresdaten_speichern(int16_t) { return jahresspeicherung_ausfuehren(); }

int frage_zeigen(const QString& text, int stil, const QString& titel) {
    warten_beenden();
    return meldung_zeigen(text, stil, titel);
}

bool kontosatz_sichern(int klasse, int slot) {
    try {
        kontendatei_oeffnen();
        kontosatz_schreiben(slot, klasse);
        // Hands buffered data to the system before closing, while an exception from here still
        // reaches the handler below.
        buecherdatei(3).sync();
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler& f) {
        // The file is closed before the message appears, so it does not stay open while the user
        // reads.
        buecherdatei_schliessen(3);
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
    return true;
}
