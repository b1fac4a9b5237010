/*
 * Creates an account in the Kontentabelle and holds the checks for its number and short code,
 * which the editing of the export chart uses as well. The first refusal decides the result, and no
 * cell is written before the user's right, both texts, a free slot and the account file have been
 * checked. Then the cell is filled, the account file made and the record saved; if either of these
 * last steps fails, the cell gets its former content back.
 */
#include "accounts/konto_neu.h"

#include "accounts/jahresdienste.h"
#include "accounts/kontoauswahl.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

bool kontonummer_pruefen(const QString& nummer) {
    QString n = text_fest(nummer, 5);
    // The account's file is named after the number, so it must pass as a file name before its
    // characters are looked at.
    if (!dateiname_pruefen(n)) return false;
    if (!kontozeichen_zulaessig(n)) {
        fehler_anzeigen(QStringLiteral("Die Kontonummer enthält ein unzulässiges Zeichen !"), MB_KRITISCH,
                        QStringLiteral("Filenamen"));
        return false;
    }
    // The month closing keeps its sheets F<month>.KON and FGUV.KON beside the account files.
    if (kontonummer_ist_monatsblatt(n)) {
        fehler_anzeigen(QStringLiteral("Diese Kontonummer ist für die Blätter des Monatsabschlusses reserviert !"),
                        MB_KRITISCH, QStringLiteral("Filenamen"));
        return false;
    }
    return true;
}

bool kurzzeichen_pruefen(const QString& kurzzeichen) {
    // No file is named after the short code, so only its characters are tested.
    if (kontozeichen_zulaessig(text_fest(kurzzeichen, 5))) return true;
    fehler_anzeigen(QStringLiteral("Das Kurzzeichen enthält ein unzulässiges Zeichen !"), MB_KRITISCH,
                    QStringLiteral("Kurzzeichen"));
    return false;
}

namespace {
// Any cell, used or not, whose number or short code equals the text (5 characters,
// exact, with case). A blank text is never found.
bool im_kontenplan(const QString& text) {
    const QString t = text_fest(text, 5);
    if (trimmen(t).isEmpty()) return false;
    // Unlike the check for the export chart, this one leaves out no cell, because a new account
    // has none of its own yet.
    for (const auto& klasse : Kontentabelle)
        for (const KontoSatz& k : klasse)
            if (text_fest(k.Nummer, 5) == t || text_fest(k.Kurzzeichen, 5) == t) return true;
    return false;
}
}  // namespace

Anlegeergebnis konto_anlegen(const NeuesKonto& e, int& klasse, int& slot) {
    if (!recht_vorhanden(3)) {
        kein_zugriff_anzeigen();
        return Anlegeergebnis::kein_recht;
    }
    if (!kontonummer_pruefen(e.Nummer)) return Anlegeergebnis::nummer_ungueltig;
    // No message is shown here for a number in use; the caller learns of it from the result alone.
    if (im_kontenplan(e.Nummer)) return Anlegeergebnis::nummer_vorhanden;
    if (!kurzzeichen_pruefen(e.Kurzzeichen)) return Anlegeergebnis::kurzzeichen_ungueltig;
    if (im_kontenplan(e.Kurzzeichen)) return Anlegeergebnis::kurzzeichen_vorhanden;

    klasse = e.Klasse;
    // A class out of range is not refused but becomes class 0, and the caller gets the corrected
    // value back through klasse.
    if (klasse < 0 || klasse >= KLASSEN) klasse = 0;
    aktuelle_klasse = static_cast<int16_t>(klasse);
    // -1 stands for "none found": it keeps the loop running until the first free cell and marks a
    // full class afterwards.
    slot = -1;
    for (int s = 0; s < SLOTS && slot < 0; ++s)
        if (Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(s)].Frei == 0) slot = s;
    if (slot < 0) {
        fehler_anzeigen(QStringLiteral("Konnte dieses Konto nicht anlegen !"), MB_AUSRUF, QStringLiteral("Fehler !"));
        return Anlegeergebnis::klasse_voll;
    }
    const QString nummer = text_fest(e.Nummer, 5);
    // A file left by an earlier account of this number would hand its bookings to the new one, so
    // more than one record stops the creation.
    if (kontenblatt_saetze(nummer) > 1) {
        fehler_anzeigen(QStringLiteral("Die Kontodatei dieser Nummer enthält noch Buchungen eines früheren Kontos !") +
                            QLatin1Char('\r') + QStringLiteral("Das Konto wird nicht angelegt."),
                        MB_KRITISCH, QStringLiteral("Fehler !"));
        return Anlegeergebnis::kontodatei_belegt;
    }

    KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    // Must be copied before the first assignment, since k refers to the live cell and both failure
    // paths restore from this copy.
    const KontoSatz vorher = k;
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    k.Nummer = nummer;
    k.Kurzzeichen = text_fest(e.Kurzzeichen, 5);
    k.Namen1 = text_fest(e.Namen1, 40);
    k.Namen2 = text_fest(e.Namen2, 40);
    k.Namen3 = text_fest(e.Namen3, 40);
    k.Frei = 1;
    k.Art1 = e.Art1;
    k.Art3 = e.Art3;
    k.Art2 = e.Steuer ? -1 : 0;
    k.Anlegen = heute.left(8);
    k.Unterkonto = text_fest(e.Unterkonto, 5);
    k.Erloeskonto = text_fest(e.Erloeskonto, 5);
    k.UStKennung = e.UstZeilennummer;
    k.UStSpalte = e.UstSpalte;
    k.Adressschluessel = text_fest(e.Adressschluessel, 40);

    // The file comes before the record, so no record is saved for an account whose file could not
    // be made.
    if (!kontenblatt_anlegen(nummer, heute)) {
        k = vorher;
        return Anlegeergebnis::schreibfehler;
    }
    if (!kontosatz_sichern(klasse, slot)) {
        k = vorher;
        return Anlegeergebnis::schreibfehler;
    }
    return Anlegeergebnis::angelegt;
}
