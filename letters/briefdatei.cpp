/*
 * Turns the one letter in memory into the content of its file and back, and stores, loads and
 * empties it. briefdatei_inhalt and briefdatei_auswerten handle bytes alone and must keep the same
 * order of fields; brief_speichern and brief_laden add the path, the locked file access and the
 * messages. The content to store comes from the boxes of Briefanzeige_aktuell, so boxes and letter
 * have to be brought into line whenever the letter is replaced or emptied.
 */
#include "letters/briefdatei.h"

#include "addresses/infodatenbank.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/textdateischreiber.h"
#include "foundation/dateidienste.h"
#include "foundation/dokumentarten.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

const QString RIF = QStringLiteral(".RIF");
// The longest text a letter file may hold in subject or body (what fits in 32 bits).
constexpr qint64 TEXT_HOECHSTLAENGE = 0x7FFFFFFF;

// A length: digits only (blanks around them), 0 up to the largest 32-bit value.
qint64 textlaenge(Zeilenleser& l) {
    const QString t = trimmen(l.zeile_pflicht());
    bool ok = !t.isEmpty();
    // isDigit also accepts digits of other scripts, hence the ASCII limit. Signs fail here too, so
    // "-5" and "+5" are both refused.
    for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 0x80;
    // A number too long for 64 bits clears ok, and 2147483648 parses but exceeds the limit; both
    // end in error 13.
    const qint64 n = ok ? t.toLongLong(&ok) : -1;
    if (!ok || n > TEXT_HOECHSTLAENGE)
        throw Zeilenfehler{13, QStringLiteral("Zeile %1: \"%2\" ist keine Textlänge.").arg(l.zeilennummer()).arg(t)};
    return n;
}

}  // namespace

QString briefdatum_text(double tag) {
    const QDate d = datum_aus_tagzahl(tag);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

QString briefname_ohne_endung(const QString& name) {
    const qsizetype trenner = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // The dot must lie behind the last separator and not be the first character of the file name:
    // "C:\a.b\brief" and ".RIF" stay whole, "brief.v2.RIF" becomes "brief.v2".
    if (punkt > trenner + 1) return name.left(punkt);
    return name;
}

QByteArray briefdatei_inhalt(const BriefdokumentSatz& b, const QString& betreff, const QString& text) {
    Textdateischreiber s;
    s.text(BRIEFDATEI_KENNUNG);
    // Written twice on purpose of the format: the reader takes the first as the file version and
    // the second as the field version.
    s.text(BRIEFDATEI_VERSION);
    s.text(BRIEFDATEI_VERSION);
    dokumentkopf_schreiben(s, b.Kopf, b.Zeilenanzahl, b.Dokumentart_Index,
                           {.projekt_nach_plz = true, .fax_als_zahl = true});
    // The lengths leave out the line end that follows each text; the reader skips the one after
    // the subject separately.
    s.zahl(static_cast<double>(betreff.size()));
    s.zahl(static_cast<double>(text.size()));
    // The two texts as they stand: the file gives their lengths.
    s.zeile(betreff);
    s.zeile(text);
    return s.fertig();
}

std::optional<Briefdateifehler> briefdatei_auswerten(const QByteArray& inhalt, BriefdokumentSatz& ziel, bool& erkannt) {
    erkannt = false;
    Zeilenleser l(inhalt);
    BriefdokumentSatz b = ziel;
    try {
        if (l.ende() || l.zeile_pflicht() != BRIEFDATEI_KENNUNG) return std::nullopt;
        // Versions are compared as text, which orders them correctly only while they have a single
        // digit: "10" would sort before "2".
        if (l.ende() || l.zeile_pflicht() < QLatin1String("2")) return std::nullopt;
        erkannt = true;
        const QString v = l.zeile_pflicht();
        // The field version decides which head fields are expected: "3" has neither option, "4"
        // has projekt alone, "5" has all three. A wrong choice would shift the lines read after
        // it.
        const bool mit_plz = v >= QLatin1String("5");
        dokumentkopf_lesen(l, b.Kopf, b.Zeilenanzahl, b.Dokumentart_Index,
                           {.plz = mit_plz,
                            .projekt_nach_plz = mit_plz,
                            .projekt = v >= QLatin1String("4"),
                            .zeilen_von = -32768,
                            .zeilen_bis = 32767});
        const qint64 a = textlaenge(l);
        const qint64 n = textlaenge(l);
        b.Betreff = l.zeichen_pflicht(a);
        // With an empty body nothing more is read, so a file that ends right after the subject is
        // still accepted.
        if (n > 0) l.zeichen_pflicht(2);  // the CR LF after the subject
        b.Brieftext = l.zeichen_pflicht(n);
    } catch (const Zeilenfehler& f) {
        if (f.nummer == 62) {
            // Content that ends before the tag and version were recognised counts as a foreign
            // file, not as a damaged letter.
            if (!erkannt) return std::nullopt;
            return Briefdateifehler{62, fehlertext(62)};
        }
        return Briefdateifehler{f.nummer, fehlertext(f.nummer) + QStringLiteral(": ") + f.text};
    }
    ziel = std::move(b);
    return std::nullopt;
}

QString briefschluessel(const BriefdokumentSatz& b, const QString& datei) {
    // The fixed parts, eight file characters and the date take 21 characters, so a name longer
    // than 19 pushes the end of the date out of the 40. "Muster" with the file "Angebot1" gives
    // "DO_Muster_Angebot1_" and the date.
    return (QStringLiteral("DO_") + trimmen(b.Kopf.Name) + QLatin1Char('_') + trimmen(datei.right(8)) +
            QLatin1Char('_') + briefdatum_text(b.Kopf.Datum))
        .left(40);
}

QString briefpfad(const QString& name) {
    const QString n = pfad_nativ(name);
    if (QDir::isAbsolutePath(n)) return n;
    // A relative name is taken from the client folder, not from the current directory. The result
    // can be empty, so it needs a test before use.
    return dokumentpfad_im_ordner(Mandantenkontext.Mandantenordner, n);
}

void fenstertitel_setzen() {
    Briefanzeige_aktuell.titel_setzen(QStringLiteral("Scrivano: ") + Briefdokument.Briefdatei);
}

bool brief_speichern(QString& name) {
    name = briefname_ohne_endung(name);
    const QString pfad = pfad_nativ(name + RIF);
    warten_beginnen();
    QString fehler;
    const QByteArray inhalt =
        briefdatei_inhalt(Briefdokument, Briefanzeige_aktuell.betreff_box(), Briefanzeige_aktuell.text_box());
    // An empty path skips the write and leaves fehler empty, so the general text of error 75 is
    // shown.
    if (pfad.isEmpty() || !datei_gesperrt_ersetzen(pfad, inhalt, &fehler, 2000, Dateirechte::nur_besitzer)) {
        // The waiting state ends before the message appears; a new way out of this function has to
        // end it as well.
        warten_beenden();
        datentraegerfehler_melden(75, fehler.isEmpty() ? fehlertext(75) : fehler);
        return false;
    }
    // The caption is built from Briefdokument.Briefdatei, not from name, so a newly chosen name
    // must be in the letter before this call.
    fenstertitel_setzen();
    const BriefdokumentSatz& b = Briefdokument;
    int16_t nachfrage = -1;
    // Registered only after the file was replaced, so a failed store leaves no entry for it. The
    // key gets the name without extension, or ".RIF" would use up half of its eight file
    // characters.
    dokument_registrieren(name, briefschluessel(b, name), b.Kopf.Ort, b.Kopf.Datum, b.Betreff, QString(), QString(),
                          b.Brieftext, b.Dokumentart_Index, 0, 0, b.Kopf.Adressschluessel, nachfrage,
                          b.Kopf.Projektnummer);
    warten_beenden();
    return true;
}

bool brief_laden(QString& name) {
    warten_beginnen();
    name = briefname_ohne_endung(name);
    const QString pfad = pfad_nativ(name + RIF);
    // The check gets its own copy; reading and messages go on with pfad unchanged.
    QString geprueft = pfad;
    if (!dateipfad_pruefen(geprueft, -1)) {
        warten_beenden();
        return false;
    }
    // What a killed store left in the folder (the whole new version of a letter) goes.
    atomare_reste_entfernen(QFileInfo(pfad).absolutePath());
    QByteArray inhalt;
    QString fehler;
    if (!datei_gesperrt_lesen(pfad, inhalt, &fehler)) {
        warten_beenden();
        datentraegerfehler_melden(57, fehler.isEmpty() ? fehlertext(57) : fehler);
        return false;
    }
    bool erkannt = false;
    // The live letter can be passed directly, because the evaluation assigns it only after the
    // last field was read.
    const auto f = briefdatei_auswerten(inhalt, Briefdokument, erkannt);
    warten_beenden();
    if (f) {
        datentraegerfehler_melden(
            f->nummer,
            QStringLiteral("Die Briefdatei %1 ist beschädigt und wurde nicht geladen.").arg(pfad_nativ(name + RIF)) +
                QLatin1Char('\r') + f->text);
        return false;
    }
    // Errors have returned above, so erkannt alone now tells whether the letter was taken. The
    // windows are not refreshed here; that is left to the caller.
    return erkannt;
}

// Subject, body, file name, address key, accounts, Objekt and Projekt stay as they are;
// brief_neu_beginnen clears those as well.
void brief_leeren() {
    warten_beginnen();
    Dokumentkopf& k = Briefdokument.Kopf;
    k.Name.clear();
    k.Name2.clear();
    k.Anrede.clear();
    k.Strasse.clear();
    k.PLZ.clear();
    k.Ort.clear();
    k.Kundennummer.clear();
    k.Dokumentnummer.clear();
    k.Fax.clear();
    k.Projektname.clear();
    k.Projektnummer.clear();
    k.Datum = static_cast<double>(tagnummer(QDate::currentDate()));
    k.Fax_drucken = 0;
    Briefdokument.Zeilenanzahl = 0;
    Briefanzeige_aktuell.kopf_anzeigen();
    warten_beenden();
}

void brief_neu_beginnen() {
    brief_leeren();
    // A new letter takes nothing of the previous one: not its texts, and not its file, so
    // that its first store asks for a name instead of overwriting the previous letter.
    Briefdokument.Betreff.clear();
    Briefdokument.Brieftext.clear();
    Briefdokument.Briefdatei.clear();
    // Must follow the clearing: the boxes are what a store writes, so old text left in them would
    // end up in the new letter's file.
    Briefanzeige_aktuell.texte_anzeigen();
    // Nor the references that tie a letter to its addressee: the address key under which
    // it is registered, the accounts, the object and the project go with the address.
    Dokumentkopf& k = Briefdokument.Kopf;
    k.Objekt.clear();
    k.Projekt.clear();
    k.Forderungskonto.clear();
    k.Erloeskonto.clear();
    k.Adressschluessel.clear();
    // Replaces today's date set by brief_leeren. The head was already shown there, so it is shown
    // a second time below with the fields cleared since.
    k.Datum = 0;
    Briefdokument.Zeilenanzahl = 0;
    Briefanzeige_aktuell.kopf_anzeigen();
    // Set last, so the state is 0 whatever the refreshing of the windows did to it; the new letter
    // thus counts as not yet stored.
    Briefdokument.Dokument_gespeichert = 0;
}
