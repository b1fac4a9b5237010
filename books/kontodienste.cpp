/*
 * Works on the shared chart Kontentabelle, indexed by class first and slot second, and on a few
 * records shared with the windows. Accounts are read from it as short texts or as a list of
 * numbers, and deleting one takes its file, its cell and its balance record in that order. For the
 * month closing, three texts go into the shared Monatsblattsatz, which is then written to file 6.
 * Account numbers are checked against the sheet names by comparing the file names both would get.
 */
#include "books/kontodienste.h"

#include "books/buchen.h"
#include "books/salden.h"
#include "foundation/formate.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFile>

QString kontotext_bilden(int slot, int klasse) {
    if (slot < 0 || slot >= SLOTS || klasse < 0 || klasse >= KLASSEN) return QString(5, QLatin1Char(' '));
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    return text_fest(KONTO_ANZEIGE == -1 ? k.Kurzzeichen : k.Nummer, 5);
}

QStringList kontenliste() {
    QStringList l;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            if (k.ist_konto()) l << k.Nummer;
        }
    return l;
}

bool monatsblatt_texte_schreiben(int satznummer, const QString& text1, const QString& text2, const QString& text3) {
    Monatsblattsatz.Text1 = text_fest(text1, 40);
    Monatsblattsatz.Text2 = text_fest(text2, 40);
    Monatsblattsatz.Text3 = text_fest(text3, 40);
    try {
        buecherdatei(6).schreiben(satznummer, Monatsblattsatz.satz());
        return true;
    } catch (const Laufzeitfehler&) {
        return false;  // no box here: the month closing that writes the sheet reports it
    }
}

QStringList monatsblattnamen() {
    // The months sit at index 1 to 12, so the list needs 13 entries; a shorter one, or one with an
    // empty first month, is preset before mid(1, 12) copies from it.
    if (Monatsnamen.size() < 13 || Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    QStringList namen = Monatsnamen.mid(1, 12);
    namen << QStringLiteral("GUV");
    return namen;
}

bool kontonummer_ist_monatsblatt(const QString& nummer) {
    const QString datei = kontenblatt_name(nummer);
    for (const QString& blatt : monatsblattnamen())
        if (kontenblatt_name(blatt).compare(datei, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void editor_oeffnen(int16_t auswahl) {
    Editorauswahl = auswahl;
    fenster_zeigen(QStringLiteral("Form27"));
}

bool konto_loeschen(int slot, int klasse) {
    if (slot < 0 || slot >= SLOTS || klasse < 0 || klasse >= KLASSEN) return false;
    KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    // The path is built from the number, so the file has to go before the number is blanked below.
    // A number that gives no usable file name skips this step.
    if (kontotext_als_dateiname_ok(k.Nummer)) {
        const QString pfad = kontenblatt_pfad(aktuelles_jahr(), k.Nummer);
        if (QFile::exists(pfad)) QFile::remove(pfad);
    }
    k.Klasse = 0;
    k.Frei = 0;
    k.Art2 = 0;
    k.Nummer = QString(5, QLatin1Char(' '));
    k.Kurzzeichen = QString(5, QLatin1Char(' '));
    k.Namen1 = k.Namen2 = k.Namen3 = QString(40, QLatin1Char(' '));
    k.Unterkonto = QString(5, QLatin1Char(' '));
    k.Anlegen = QString(8, QLatin1Char(' '));
    // saldo_loeschen takes the class first and the slot second, the reverse of this function's own
    // parameters.
    return saldo_loeschen(klasse, slot);
}

QString kontoname_der_position() {
    if (Kontoposition.Klasse < 0 || Kontoposition.Klasse >= KLASSEN || Kontoposition.Slot < 0 ||
        Kontoposition.Slot >= SLOTS)
        return QString();
    return Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)]
        .Namen1.left(40);
}
