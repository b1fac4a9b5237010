/*
 * Carries one picked address from the address book to the window that asked for it, by way of a
 * section of ABLAGE.INI. Writer and reader share nothing but the key list, whose order ties each
 * value to its key. A pick runs in a fixed order: empty the section, show the book, read, empty
 * again. The header and text-block helpers at the end work only on values already read and leave
 * the file alone.
 */
#include "addresses/adressuebergabe.h"

#include "addresses/adressdatenbank.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include <QFile>

namespace {
const QString ABLAGE = QStringLiteral("ABLAGE.INI");
const QString ABSCHNITT = QStringLiteral("Nexaro_Zwischenspeicher");

void schreibfehler_melden(const QString& datei, const QString& grund = {}) {
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\rDie Datei ") + datei +
                        QStringLiteral(" konnte nicht geschrieben werden.") +
                        (grund.isEmpty() ? QString() : QLatin1Char('\r') + grund),
                    0, QStringLiteral("Nexaro-Übergabe: Fehler ! 75"));
}
}  // namespace

const QStringList& adressuebergabe_schluessel() {
    // The position is the contract: value i belongs to key i in writing, reading and lookup, so a
    // key inserted in the middle shifts the values of every caller that builds its list by
    // position.
    static const QStringList schluessel = {
        QStringLiteral("Schluessel"), QStringLiteral("anrede"),       QStringLiteral("nachname"),
        QStringLiteral("vorname"),    QStringLiteral("titel"),        QStringLiteral("straße"),
        QStringLiteral("plz1"),       QStringLiteral("ort1"),         QStringLiteral("postfach"),
        QStringLiteral("plz2"),       QStringLiteral("ort2"),         QStringLiteral("telefon"),
        QStringLiteral("telefax"),    QStringLiteral("geburtsdatum"), QStringLiteral("beruf"),
        QStringLiteral("kundennr"),   QStringLiteral("zahlungsziel"), QStringLiteral("branche"),
        QStringLiteral("konto_ford"), QStringLiteral("konto_erlöse"), QStringLiteral("bank"),
        QStringLiteral("blz"),        QStringLiteral("konto")};
    return schluessel;
}

bool adressuebergabe_schreiben(const QStringList& werte) {
    const QString datei = ini_pfad(ABLAGE);
    // The file holds names and bank data: it is made for its owner alone before the first
    // value is written, and every rewrite keeps (and, for an older file, sets) that. A link
    // in its place is refused, nothing is made or changed through it.
    QString grund;
    nur_besitzer_lesbar(datei, true);
    QList<Profilwert> liste;
    const QStringList& schluessel = adressuebergabe_schluessel();
    // value(i) gives an empty text past the end, so a short list still writes all 23 keys: with 20
    // values, bank, blz and konto are written empty. Values beyond the 23rd are ignored.
    for (int i = 0; i < schluessel.size(); ++i) liste.append({ABSCHNITT, schluessel.at(i), werte.value(i)});
    const bool gespeichert = profil_schreiben_mehrere(datei, liste, &grund);
    nur_besitzer_lesbar(datei, false);
    if (!gespeichert) schreibfehler_melden(datei, grund);
    return gespeichert;
}

QString Adressuebergabe::wert(const QString& schluessel) const {
    const QStringList& schluesselliste = adressuebergabe_schluessel();
    // The place found in the key list is the place in werte: "PLZ1" matches plz1 at 6 and returns
    // value 6. A hand-over that was never filled gives empty texts.
    for (int i = 0; i < schluesselliste.size(); ++i)
        if (schluesselliste.at(i).compare(schluessel, Qt::CaseInsensitive) == 0) return werte.value(i);
    return QString();
}

Adressuebergabe adressuebergabe_einlesen() {
    const QString datei = ini_pfad(ABLAGE);
    Adressuebergabe a;
    // A missing key is appended as an empty text too; skipping it would shift the values after it.
    for (const QString& s : adressuebergabe_schluessel()) a.werte.append(profil_lesen(datei, ABSCHNITT, s, QString()));
    return a;
}

void adressuebergabe_entfernen() {
    const QString datei = ini_pfad(ABLAGE);
    QString grund;
    // A file that does not exist counts as emptied and raises no message.
    if (QFile::exists(datei) && !profil_abschnitt_loeschen(datei, ABSCHNITT, &grund))
        schreibfehler_melden(datei, grund);
}

std::optional<Adressuebergabe> adresse_waehlen() {
    // Emptied first as well: whatever the section holds afterwards is this pick's address.
    adressuebergabe_entfernen();
    if (!adressbuch_anzeigen(-1, -1)) return std::nullopt;
    Adressuebergabe a = adressuebergabe_einlesen();
    // The address is already in memory, so a failed emptying is reported but does not lose the
    // pick.
    adressuebergabe_entfernen();
    return a;
}

Kopfanschrift kopfanschrift(const Adressuebergabe& a) {
    Kopfanschrift k;
    k.Anrede = a.wert(QStringLiteral("Anrede"));
    k.Name = a.wert(QStringLiteral("Nachname")) + QLatin1Char(' ') + a.wert(QStringLiteral("Vorname"));
    k.Name2 = a.wert(QStringLiteral("Titel"));
    k.Strasse = a.wert(QStringLiteral("Straße"));
    k.PLZ = a.wert(QStringLiteral("Plz1"));
    k.Ort = a.wert(QStringLiteral("Ort1"));
    k.Kundennummer = a.wert(QStringLiteral("kundennr"));
    k.Fax = a.wert(QStringLiteral("Telefax"));
    k.Schluessel = a.wert(QStringLiteral("Schluessel"));
    return k;
}

QString adressblock(const QString& anrede, const QString& nachname, const QString& vorname, const QString& titel,
                    const QString& strasse, const QString& plz, const QString& ort, const QString& zeilenende,
                    bool letzte_offen) {
    // The doubled zeilenende makes the empty line between street and place; an empty title keeps
    // its line as well.
    return anrede + zeilenende + nachname + QLatin1Char(' ') + vorname + zeilenende + titel + zeilenende + strasse +
           zeilenende + zeilenende + plz + QLatin1Char(' ') + ort + (letzte_offen ? QString() : zeilenende);
}
