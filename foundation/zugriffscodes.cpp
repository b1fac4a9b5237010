/*
 * Holds the codes and rights of a year's three users in the global Zugriffsrechte and carries them
 * between there and ZC.COD. Reading goes through codezeilen_lesen, which turns the older formats
 * and the current one into hashed codes and numbered rights; writing goes through codezeilen in
 * the current format. Once the users are loaded, recht_vorhanden answers from memory for the user
 * in Benutzerindex. Typed codes pass through code_hashen to be stored and through
 * zugriffscode_passt to be compared. Mandantenkontext.Jahresordner must be set before the open
 * year's file is loaded, changed or saved.
 */
#include "foundation/zugriffscodes.h"

#include "foundation/dateidienste.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The scrambling factor of the older files: 255 times it has four digits at most.
constexpr int WANDELFAKTOR = 37;

// File order of the 33 rights lines of a user.
constexpr std::array<int, RECHTE_ANZAHL> RECHTE_DATEIFOLGE = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                              24, 25, 26, 27, 28, 12, 13, 29, 30, 14, 15,
                                                              16, 17, 31, 18, 19, 32, 20, 21, 22, 33, 23};

// sodium_init() gives 1 when the library was already set up, so 0 and 1 both count as ready. The
// static keeps the first answer, a failure too, for the rest of the run.
bool sodium_bereit() {
    static const bool bereit = sodium_init() >= 0;
    return bereit;
}

// The bytes of a typed code that the hash covers: trailing blanks removed, 50 characters
// at most, in the Windows code page.
QByteArray codebytes(const QString& text) { return text_nach_ansi(rechts_trimmen(text.left(ZUGRIFFSCODE_LAENGE))); }

// sodium_memzero is not optimised away, as a plain memset before the release could be. The array
// must be the only holder of its bytes: data() of a shared QByteArray detaches, and only the new
// copy would be wiped.
void bytes_loeschen(QByteArray& b) {
    if (!b.isEmpty()) sodium_memzero(b.data(), static_cast<size_t>(b.size()));
    b.clear();
}

// A line whose reading raises a Laufzeitfehler counts as 0, so a spoiled line denies its right and
// the rest of the file can still be read.
int16_t rechtwert(const QString& zeile) {
    try {
        return ganzzahl16(zahl_lesen(trimmen(zeile)));
    } catch (const Laufzeitfehler&) {
        return 0;
    }
}

void benutzer_leeren(ZugriffscodeSatz& b) {
    b.Code.clear();
    b.Rechte.fill(0);
}

// No user and no right: a coded year whose codes cannot be read stays closed.
void jahr_sperren() {
    for (ZugriffscodeSatz& b : Zugriffsrechte.Benutzer) benutzer_leeren(b);
    // 3 lies outside the users 0 to 2, so recht_vorhanden says no before it looks at any flag.
    Zugriffsrechte.Benutzerindex = 3;
}

}  // namespace

void fenster_zeigen(const QString& fenstername) { hostmodul().fenster_zeigen(fenstername); }

void zugriffsrechte_vorbelegen() {
    Zugriffsrechte.Benutzerindex = 0;
    ZugriffscodeSatz& b = Zugriffsrechte.Benutzer[0];
    b.Code.clear();
    // -1 is the one value recht_vorhanden takes as granted; a 1 here would deny the right.
    b.Rechte.fill(-1);
}

// Benutzerindex stays as it was. With every flag at 0, recht_vorhanden denies whichever user it
// points at.
void zugriffsrechte_leeren() {
    for (ZugriffscodeSatz& b : Zugriffsrechte.Benutzer) benutzer_leeren(b);
    // Overwritten before it is released: clear() alone would let go of the buffer with the typed
    // characters still in it.
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
}

bool recht_vorhanden(int recht) {
    const int i = Zugriffsrechte.Benutzerindex;
    // Both ranges are checked first: a locked year has index 3, and recht() indexes with at(),
    // which throws for a number outside 1 to 33.
    if (i < 0 || i > 2 || recht < 1 || recht > RECHTE_ANZAHL) return false;
    return Zugriffsrechte.Benutzer[static_cast<size_t>(i)].recht(recht) == -1;
}

QString zugriffscode_wandeln(const QString& text, int richtung) {
    QString ergebnis;
    if (richtung == -1) {
        const QByteArray b = text_nach_ansi(text);
        // The byte is widened as unsigned, since char may be signed: "A" (65) becomes "2405", and
        // a byte of 252 becomes "9324" instead of a negative number. The padding to four digits is
        // what lets the way back cut the text into equal groups.
        for (const char c : b)
            ergebnis += QStringLiteral("%1").arg(static_cast<unsigned char>(c) * WANDELFAKTOR, 4, 10, QLatin1Char('0'));
    } else if (richtung == 0) {
        // Goes back in groups of four digits: "2405" / 37 is 65, "A" again. A group that cannot be
        // read or falls outside 0 to 255 is left out, and the groups behind it are still decoded.
        for (qsizetype i = 0; i < text.size(); i += 4) {
            try {
                const int code = ganzzahl16(zahl_lesen(text.mid(i, 4)) / WANDELFAKTOR);
                if (code >= 0 && code <= 255) ergebnis += ansi_nach_zeichen(static_cast<unsigned char>(code));
            } catch (const Laufzeitfehler&) {
            }
        }
    }
    return ergebnis;
}

namespace {
// The salted hash of a typed code; an empty code gives an empty text. False on failure.
bool code_hashen(const QString& klartext, QString& hash) {
    QByteArray b = codebytes(klartext);
    // Tested after codebytes has trimmed, so a text of blanks counts as no code. This path needs
    // no libsodium, so a code can be removed even when the library did not start.
    if (b.isEmpty()) {
        hash.clear();
        return true;
    }
    if (!sodium_bereit()) return false;
    char puffer[crypto_pwhash_STRBYTES];
    // The text made here holds the salt and the cost settings beside the hash and ends in a zero
    // byte. Each call draws a new salt, so the same code gives a different text every time: stored
    // codes can be checked with crypto_pwhash_str_verify, not by hashing again and comparing. The
    // call fails when the memory it needs cannot be had.
    const int r = crypto_pwhash_str(puffer, b.constData(), static_cast<unsigned long long>(b.size()),
                                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Wiped before the result is looked at, so the typed bytes go on success and on failure alike.
    bytes_loeschen(b);
    if (r != 0) return false;
    hash = QString::fromLatin1(puffer);
    return true;
}
}  // namespace

bool zugriffscode_setzen(int benutzer, const QString& klartext) {
    if (benutzer < 0 || benutzer > 2) return false;
    // Hashed into a local text first, so a failure cannot leave the user with an empty or
    // half-made code.
    QString hash;
    if (!code_hashen(klartext, hash)) return false;
    Zugriffsrechte.Benutzer[static_cast<size_t>(benutzer)].Code = hash;
    return true;
}

bool zugriffscode_passt(int benutzer, const QString& eingabe) {
    if (benutzer < 0 || benutzer > 2) return false;
    const ZugriffscodeSatz& z = Zugriffsrechte.Benutzer[static_cast<size_t>(benutzer)];
    QByteArray b = codebytes(eingabe);
    bool passt = false;
    // An empty stored code is no hash that could be verified, so it is compared by emptiness: for
    // a user without a code, "" and "   " both match, anything else does not.
    if (z.Code.isEmpty()) {
        passt = b.isEmpty();
    } else if (sodium_bereit()) {
        const QByteArray hash = z.Code.toLatin1();
        // Salt and cost are taken from the stored text itself, so hashes made with other cost
        // settings can still be checked. Without libsodium this is not reached and passt stays
        // false.
        passt =
            crypto_pwhash_str_verify(hash.constData(), b.constData(), static_cast<unsigned long long>(b.size())) == 0;
    }
    bytes_loeschen(b);
    return passt;
}

bool zugriffscode_gesetzt(int benutzer) {
    return benutzer >= 0 && benutzer <= 2 && !Zugriffsrechte.Benutzer[static_cast<size_t>(benutzer)].Code.isEmpty();
}

bool jahr_hat_zugriffscode() { return zugriffscode_gesetzt(0) || zugriffscode_gesetzt(1) || zugriffscode_gesetzt(2); }

QString zugriffsmarke() { return jahr_hat_zugriffscode() ? ZUGRIFFSMARKE : QString(); }

namespace {
// The users of a codes file read from its lines into benutzer (which keeps what an older format
// does not hold); returns its format tag, "" when the file is of another kind, short or damaged
// (benutzer then as it was). Codes of the older formats are hashed as they are read.
QString codezeilen_lesen(Zeilenleser& l, Zugriffsbenutzer& benutzer) {
    QString kopf;
    if (!l.zeile(kopf)) return {};
    const QString kennung = trimmen(kopf);
    // The tags are compared as text: an empty first line or anything else sorting before "CODE1"
    // is refused, and a tag sorting behind "CODE3" is read in that format's layout.
    if (kennung < QLatin1String("CODE1")) return {};
    const bool code3 = kennung >= QLatin1String("CODE3");
    const bool code2 = kennung >= QLatin1String("CODE2");
    // Every value is read before anything is changed: a short or damaged file changes nothing.
    Zugriffsbenutzer neu = benutzer;
    for (ZugriffscodeSatz& b : neu) {
        QString codezeile;
        if (!l.zeile(codezeile)) return {};
        if (code3) {
            b.Code = trimmen(codezeile);
            // Hashes made by crypto_pwhash_str begin with "$". Any other text in this place could
            // never match a typed code, so the whole file counts as damaged.
            if (!b.Code.isEmpty() && !b.Code.startsWith(QLatin1Char('$'))) return {};
        } else {
            QString klartext = zugriffscode_wandeln(codezeile, 0);
            const bool ok = code_hashen(klartext, b.Code);
            // The decoded code is overwritten before the result is tested, so it does not outlive
            // a failed hashing either.
            klartext.fill(QChar(0));
            if (!ok) return {};
        }
        // A CODE1 user has 10 rights lines, rights 1 to 10 in plain order; rights 11 to 33 stay as
        // the caller passed them in. From CODE2 on there are 33 lines in the order of
        // RECHTE_DATEIFOLGE, where the twelfth line, for example, is right 24.
        const int anzahl = code2 ? RECHTE_ANZAHL : 10;
        for (int i = 0; i < anzahl; ++i) {
            QString zeile;
            if (!l.zeile(zeile)) return {};
            b.recht(code2 ? RECHTE_DATEIFOLGE[static_cast<size_t>(i)] : i + 1) = rechtwert(zeile);
        }
    }
    benutzer = neu;
    return kennung;
}

// The lines of ZC.COD for the users: "CODE3", then each user's code and rights.
QStringList codezeilen(const Zugriffsbenutzer& benutzer) {
    QStringList zeilen{QStringLiteral("CODE3")};
    for (const ZugriffscodeSatz& b : benutzer) {
        zeilen << b.Code;
        // The same order as codezeilen_lesen uses, so what is written reads back unchanged. With
        // one code line and 33 rights for each user the file has 1 + 3 * 34 = 103 lines.
        for (const int r : RECHTE_DATEIFOLGE) zeilen << zahl_text(b.recht(r));
    }
    return zeilen;
}
}  // namespace

QString zugriffscodes_einlesen(const QString& pfad) {
    QStringList zeilen;
    if (!textdatei_lesen(pfad, zeilen)) return {};
    Zeilenleser l(zeilen);
    return codezeilen_lesen(l, Zugriffsrechte.Benutzer);
}

namespace {
// ZC.COD (or the older "Z C.COD") of a year folder ending in "/"; empty when there is none.
QString codedatei_finden(const QString& ordner) {
    // ZC.COD is asked for first and wins when both names are present.
    if (datei_pruefen(ordner, QStringLiteral("ZC.COD"), -1)) return datei_finden(ordner + QStringLiteral("ZC.COD"));
    if (datei_pruefen(ordner, QStringLiteral("Z C.COD"), -1)) return datei_finden(ordner + QStringLiteral("Z C.COD"));
    return {};
}
}  // namespace

bool rechte_ohne_jahr_bestimmen() {
    // This sets only user 0, so users 1 and 2 are emptied by hand; otherwise codes of a year
    // opened before could linger when there is no file. The full rights given here also show
    // through a CODE1 file, which sets no more than rights 1 to 10.
    zugriffsrechte_vorbelegen();
    benutzer_leeren(Zugriffsrechte.Benutzer[1]);
    benutzer_leeren(Zugriffsrechte.Benutzer[2]);
    const QString ordner = arbeitsjahr_ordner();
    if (ordner.isEmpty()) return false;
    const QString pfad = codedatei_finden(ordner);
    if (pfad.isEmpty()) return false;
    // The order matters: zugriffscodes_einlesen has to fill Zugriffsrechte before
    // jahr_hat_zugriffscode looks there.
    if (zugriffscodes_einlesen(pfad).isEmpty() || jahr_hat_zugriffscode()) {
        jahr_sperren();
        return true;
    }
    // No code: user 0 with the rights the year gives it, as the bookkeeping program has them.
    Zugriffsrechte.Benutzerindex = 0;
    // Right 9 is granted whatever the file says; the other rights stay as read.
    Zugriffsrechte.Benutzer[0].recht(9) = -1;
    return false;
}

void zugriffscodes_laden(bool jahr_mit_code) {
    // codedatei_finden appends the file name directly, so the folder has to end in "/".
    const QString ordner = Mandantenkontext.Jahresordner.endsWith(QLatin1Char('/'))
                               ? Mandantenkontext.Jahresordner
                               : Mandantenkontext.Jahresordner + QLatin1Char('/');
    statuszeile_setzen(QStringLiteral("Versuche ZC.COD zu laden ..."), QString());
    const QString pfad = codedatei_finden(ordner);
    if (!pfad.isEmpty()) {
        const QString kennung = zugriffscodes_einlesen(pfad);
        if (kennung.isEmpty()) {
            // A failed reading has left the users in memory untouched, so a year marked as coded
            // must be emptied here.
            if (jahr_mit_code) jahr_sperren();
            return;
        }
        // The older formats held the codes reversibly: stored again as hashes at once, the file
        // read afresh under its lock.
        if (kennung < QLatin1String("CODE3")) {
            Zugriffsbenutzer stand;
            // The users are hashed anew under the lock, with other salts than a moment ago, so
            // memory takes over the stored ones to equal the file. If that fails, the users read
            // first stay, their codes already hashed.
            if (zugriffscodes_stand(stand)) Zugriffsrechte.Benutzer = stand;
        }
        return;
    }
    if (jahr_mit_code) {
        meldung_zeigen(QStringLiteral("Die Zugriffsberechtigungen dieses Jahres fehlen. Das Jahr bleibt gesperrt."),
                       MB_KRITISCH, QStringLiteral("Fehler !"));
        jahr_sperren();
        return;
    }
    meldung_zeigen(QStringLiteral("Zugriffsberechtigungen wurden gelöscht."), MB_KRITISCH, QStringLiteral("Fehler !"));
    // Emptying comes first, since it would also wipe the code set next. User 0 then gets the code
    // last typed at the prompt, which must not have been cleared yet, and right 9 alone. This
    // changes memory, not the file.
    for (ZugriffscodeSatz& b : Zugriffsrechte.Benutzer) benutzer_leeren(b);
    zugriffscode_setzen(0, Zugriffscode);
    Zugriffsrechte.Benutzer[0].recht(9) = -1;
    meldung_zeigen(QStringLiteral("Es wird nur der erste Zugriffscode gestattet. Alle weitere Zugriffsberechtigungen "
                                  "wurden gestrichen !"),
                   MB_KRITISCH, QStringLiteral("Fehler !"));
}

namespace {
QString jahresordner_abgeschlossen() { return ordner_abschliessen(Mandantenkontext.Jahresordner); }

Nebendateiliste<Zugriffsbenutzer, Zugriffseintrag>& codeliste() {
    static Nebendateiliste<Zugriffsbenutzer, Zugriffseintrag> liste(zugriffscodes_art());
    return liste;
}
}  // namespace

QString zugriffscodes_datei() {
    const QString pfad = jahresordner_abgeschlossen() + QStringLiteral("ZC.COD");
    return datei_existiert(pfad) ? datei_finden(pfad) : pfad_nativ(pfad);
}

const Nebendateiart<Zugriffsbenutzer, Zugriffseintrag>& zugriffscodes_art() {
    static const Nebendateiart<Zugriffsbenutzer, Zugriffseintrag> art = [] {
        Nebendateiart<Zugriffsbenutzer, Zugriffseintrag> a;
        a.titel = QStringLiteral("Zugriffscodes");
        a.rechte = Dateirechte::nur_besitzer;
        feste_plaetze_einrichten(a);
        a.leer = [] { return Zugriffsrechte.Benutzer; };
        // Only whether there is a tag counts here. On false the users in b are unchanged, as
        // codezeilen_lesen assigns them last.
        a.lesen = [](Zeilenleser& l, Zugriffsbenutzer& b, const QString&) { return !codezeilen_lesen(l, b).isEmpty(); };
        a.zeilen = codezeilen;
        a.fehler_melden = [](const QString& ziel, const QString& fehler) { speicherfehler_zeigen(ziel, fehler); };
        return a;
    }();
    return art;
}

bool zugriffscodes_stand(Zugriffsbenutzer& benutzer) {
    benutzer = Zugriffsrechte.Benutzer;
    const QString ziel = zugriffscodes_datei();
    // While ZC.COD is missing, the older name is read and stored as ZC.COD.
    QByteArray ersatz;
    if (!datei_existiert(ziel)) {
        const QString alt = datei_finden(jahresordner_abgeschlossen() + QStringLiteral("Z C.COD"));
        // The older file is tried out on a copy first, so ZC.COD is not created from a file that
        // holds no readable codes.
        Zugriffsbenutzer probe = benutzer;
        if (alt.isEmpty() || !datei_gesperrt_lesen(alt, ersatz, nullptr, 2000) ||
            !nebendatei_stand(zugriffscodes_art(), ersatz, alt, probe) || ersatz.isEmpty())
            return false;
    }
    bool gelesen = false;
    QString fehler;
    const bool ok = datei_gesperrt_umschreiben(
        ziel,
        [&](QByteArray& inhalt, QString*) {
            // An empty ZC.COD under the lock is filled from the older file's bytes. If another
            // workstation has stored it in the meantime, its content goes first.
            const QByteArray stand = inhalt.isEmpty() ? ersatz : inhalt;
            Zugriffsbenutzer b = Zugriffsrechte.Benutzer;
            Zeilenleser l(stand);
            const QString kennung = codezeilen_lesen(l, b);
            if (kennung.isEmpty()) return true;  // another kind or damaged: left as it is
            gelesen = true;
            benutzer = b;
            // The older formats held the codes reversibly: stored again as hashes at once.
            if (kennung < QLatin1String("CODE3") || inhalt.isEmpty()) inhalt = textzeilen_verbinden(codezeilen(b));
            return true;
        },
        &fehler, 2000, Dateirechte::nur_besitzer, !ersatz.isEmpty());
    if (!ok) {
        speicherfehler_zeigen(ziel, fehler);
        // The callback may already have handed out the users it read before the write failed, so
        // they are taken back.
        benutzer = Zugriffsrechte.Benutzer;
        return false;
    }
    if (!gelesen) benutzer = Zugriffsrechte.Benutzer;
    return gelesen;
}

QList<Eintragsergebnis<Zugriffseintrag>> zugriffscodes_aendern(
    const QList<Eintragsaenderung<Zugriffseintrag>>& aenderungen, bool* geschrieben) {
    // The change is made on a copy, so memory keeps the old users until the file has taken the new
    // ones.
    Zugriffsbenutzer benutzer = Zugriffsrechte.Benutzer;
    bool ok = false;
    const auto ergebnisse = codeliste().zusammen_aendern(zugriffscodes_datei(), benutzer, aenderungen, &ok);
    if (ok) Zugriffsrechte.Benutzer = benutzer;
    if (geschrieben) *geschrieben = ok;
    return ergebnisse;
}

bool zugriffscode_verschluesseln(const QString& klartext, QString& code) { return code_hashen(klartext, code); }

// Writes memory over the whole file without looking at what it holds now, so users stored by
// another workstation would be lost. Changes to an existing year belong in zugriffscodes_aendern.
bool zugriffscodes_speichern() {
    QByteArray inhalt = textzeilen_verbinden(codezeilen(Zugriffsrechte.Benutzer));
    const QString pfad = zugriffscodes_datei();
    if (datei_atomar_schreiben(pfad, inhalt, nullptr, Dateirechte::nur_besitzer)) return true;
    speicherfehler_zeigen(pfad);
    return false;
}

// Without the right nothing opens and no message appears; the three functions below behave the
// same way.
void journal_zeigen() {
    if (recht_vorhanden(8)) fenster_zeigen(QStringLiteral("Form18"));
}
void saldenliste_zeigen() {
    if (recht_vorhanden(2)) fenster_zeigen(QStringLiteral("Form22"));
}
void kontenplan_zeigen() {
    if (recht_vorhanden(3)) fenster_zeigen(QStringLiteral("Form7"));
}
void statistik_zeigen() {
    if (recht_vorhanden(7)) fenster_zeigen(QStringLiteral("Form8"));
}
