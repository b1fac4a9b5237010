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
#include "platform/codepage.h"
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

struct Dateiende {};
struct Wertfehler {
    int nummer;
    QString text;
};

class Briefleser {
public:
    explicit Briefleser(const QByteArray& inhalt) : d_(inhalt) {}
    bool ende() const { return pos_ >= d_.size(); }
    // The next line up to CR LF (a CR or LF alone ends it too).
    QString zeile() {
        if (ende()) throw Dateiende{};
        qsizetype e = pos_;
        while (e < d_.size() && d_[e] != '\r' && d_[e] != '\n') ++e;
        const QString t = ansi_nach_text(d_.constData() + pos_, e - pos_);
        ++zeilennummer_;
        if (e < d_.size() && d_[e] == '\r' && e + 1 < d_.size() && d_[e + 1] == '\n') ++e;
        pos_ = e + 1;
        return t;
    }
    double zahl() { return zahl_lesen(zeile()); }
    int16_t ganzzahl(int von = -32768, int bis = 32767, const char* was = "Der Wert") {
        const double w = zahl();
        if (!std::isfinite(w) || std::nearbyint(w) < von || std::nearbyint(w) > bis)
            throw Wertfehler{9, QStringLiteral("Zeile %1: %2 %3 liegt außerhalb von %4 bis %5.")
                                    .arg(zeilennummer_)
                                    .arg(QString::fromUtf8(was))
                                    .arg(zahl_text_ohne_blank(w))
                                    .arg(von)
                                    .arg(bis)};
        return ganzzahl16(w);
    }
    // A length: digits only (blanks around them), 0 up to the largest 32-bit value.
    qint64 laenge() {
        const QString t = trimmen(zeile());
        bool ok = !t.isEmpty();
        for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 0x80;
        const qint64 n = ok ? t.toLongLong(&ok) : -1;
        if (!ok || n > TEXT_HOECHSTLAENGE)
            throw Wertfehler{13, QStringLiteral("Zeile %1: \"%2\" ist keine Textlänge.").arg(zeilennummer_).arg(t)};
        return n;
    }
    // The next n characters, bytes in code page 1252.
    QString zeichen(qint64 n) {
        if (n > d_.size() - pos_) throw Dateiende{};
        const QString t = ansi_nach_text(d_.constData() + pos_, static_cast<qsizetype>(n));
        pos_ += static_cast<qsizetype>(n);
        return t;
    }
    void ueberspringen(qint64 n) {
        if (n > d_.size() - pos_) throw Dateiende{};
        pos_ += static_cast<qsizetype>(n);
    }

private:
    const QByteArray& d_;
    qsizetype pos_ = 0;
    int zeilennummer_ = 0;
};

}  // namespace

QString briefdatum_text(double tag) {
    const QDate d = datum_aus_tagzahl(tag);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

QString briefname_ohne_endung(const QString& name) {
    const qsizetype trenner = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt > trenner + 1) return name.left(punkt);
    return name;
}

QByteArray briefdatei_inhalt(const BriefdokumentSatz& b, const QString& betreff, const QString& text) {
    Textdateischreiber s;
    s.text(BRIEFDATEI_KENNUNG);
    s.text(BRIEFDATEI_VERSION);
    s.text(BRIEFDATEI_VERSION);
    dokumentkopf_schreiben(s, b.Kopf, b.Zeilenanzahl, b.Dokumentart_Index, {.projekt_nach_plz = true, .fax_als_zahl = true});
    s.zahl(static_cast<double>(betreff.size()));
    s.zahl(static_cast<double>(text.size()));
    // The two texts as they stand: the file gives their lengths.
    s.zeile(betreff);
    s.zeile(text);
    return s.fertig();
}

std::optional<Briefdateifehler> briefdatei_auswerten(const QByteArray& inhalt, BriefdokumentSatz& ziel,
                                                     bool& erkannt) {
    erkannt = false;
    Briefleser l(inhalt);
    BriefdokumentSatz b = ziel;
    Dokumentkopf& k = b.Kopf;
    try {
        if (l.ende() || l.zeile() != BRIEFDATEI_KENNUNG) return std::nullopt;
        if (l.ende() || l.zeile() < QLatin1String("2")) return std::nullopt;
        erkannt = true;
        const QString v = l.zeile();
        b.Zeilenanzahl = l.ganzzahl(-32768, 32767, "Die Zeilenanzahl");
        k.Name = l.zeile();
        k.Strasse = l.zeile();
        if (v >= QLatin1String("5")) {
            k.PLZ = l.zeile();
            k.Projektnummer = l.zeile();
            k.Projektname = l.zeile();
        }
        k.Ort = l.zeile();
        k.Kundennummer = l.zeile();
        k.Dokumentnummer = l.zeile();
        k.Datum = l.zahl();
        if (!std::isfinite(k.Datum)) k.Datum = 0;
        k.Objekt = l.zeile();
        k.Projekt = l.zeile();
        k.Kopf_Reserve = l.ganzzahl();
        k.Name2 = l.zeile();
        k.Anrede = l.zeile();
        k.Fax = l.zeile();
        k.Fax_drucken = l.ganzzahl();
        b.Dokumentart_Index = l.ganzzahl(0, DOKUMENTARTEN_LETZTE, "Die Dokumentart");
        k.Forderungskonto = l.zeile();
        k.Erloeskonto = l.zeile();
        k.Adressschluessel = l.zeile();
        if (v >= QLatin1String("4")) {
            k.Projektnummer = l.zeile();
            k.Projektname = l.zeile();
        }
        const qint64 a = l.laenge();
        const qint64 n = l.laenge();
        b.Betreff = l.zeichen(a);
        if (n > 0) l.ueberspringen(2);
        b.Brieftext = l.zeichen(n);
    } catch (const Dateiende&) {
        if (!erkannt) return std::nullopt;
        return Briefdateifehler{62, fehlertext(62)};
    } catch (const Wertfehler& f) {
        return Briefdateifehler{f.nummer, fehlertext(f.nummer) + QStringLiteral(": ") + f.text};
    } catch (const Laufzeitfehler& f) {
        return Briefdateifehler{f.nummer, f.text};
    }
    ziel = std::move(b);
    return std::nullopt;
}

QString briefschluessel(const BriefdokumentSatz& b, const QString& datei) {
    return (QStringLiteral("DO_") + trimmen(b.Kopf.Name) + QLatin1Char('_') + trimmen(datei.right(8)) +
            QLatin1Char('_') + briefdatum_text(b.Kopf.Datum))
        .left(40);
}

QString briefpfad(const QString& name) {
    const QString n = pfad_nativ(name);
    if (QDir::isAbsolutePath(n)) return n;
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
    if (pfad.isEmpty() || !datei_gesperrt_ersetzen(pfad, inhalt, &fehler, 2000, Dateirechte::nur_besitzer)) {
        warten_beenden();
        datentraegerfehler_melden(75, fehler.isEmpty() ? fehlertext(75) : fehler);
        return false;
    }
    fenstertitel_setzen();
    const BriefdokumentSatz& b = Briefdokument;
    int16_t nachfrage = -1;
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
    const auto f = briefdatei_auswerten(inhalt, Briefdokument, erkannt);
    warten_beenden();
    if (f) {
        datentraegerfehler_melden(f->nummer, QStringLiteral("Die Briefdatei %1 ist beschädigt und wurde nicht geladen.")
                                                     .arg(pfad_nativ(name + RIF)) +
                                                 QLatin1Char('\r') + f->text);
        return false;
    }
    return erkannt;
}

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
    Briefanzeige_aktuell.texte_anzeigen();
    Dokumentkopf& k = Briefdokument.Kopf;
    k.Objekt.clear();
    k.Datum = 0;
    Briefdokument.Zeilenanzahl = 0;
    Briefanzeige_aktuell.kopf_anzeigen();
    Briefdokument.Dokument_gespeichert = 0;
}

bool brief_sichern(QObject* fenster) {
    if (Briefdokument.Briefdatei.isEmpty()) return brief_speichern_unter(fenster);
    QString name = Briefdokument.Briefdatei;
    if (!brief_speichern(name)) return false;
    Briefdokument.Briefdatei = name;
    Briefdokument.Dokument_gespeichert = -1;
    return true;
}

bool brief_speichern_unter(QObject* fenster) {
    const QString gewaehlt = dateiauswahl_zeigen(fenster, 15, 2, Mandantenkontext.Mandantenordner + Briefdokument.Briefdatei);
    if (gewaehlt.isEmpty()) return false;
    QString pfad = briefpfad(gewaehlt);
    if (pfad.isEmpty()) {
        meldung_zeigen(QStringLiteral("Der Name \"%1\" führt aus dem Mandantenordner hinaus.").arg(gewaehlt),
                       MB_OK + MB_KRITISCH, QStringLiteral("Scrivano"));
        return false;
    }
    if (!brief_speichern(pfad)) return false;
    Briefdokument.Briefdatei = pfad;
    fenstertitel_setzen();
    Briefanzeige_aktuell.texte_anzeigen();
    Briefdokument.Dokument_gespeichert = -1;
    return true;
}

bool brief_oeffnen(QObject* fenster) {
    // A changed letter is offered for storing before another one replaces it.
    if (!brief_speicherfrage(fenster, true)) return false;
    const QString gewaehlt = dateiauswahl_zeigen(fenster, 15, 1, Mandantenkontext.Mandantenordner + Briefdokument.Briefdatei);
    if (gewaehlt.isEmpty()) {
        // The letter stays, but no longer under its name: its next store asks for one.
        Briefdokument.Briefdatei.clear();
        return false;
    }
    QString pfad = briefpfad(gewaehlt);
    if (pfad.isEmpty()) return false;
    // Read into a copy first: a file that is no letter or a damaged one leaves the letter
    // on the worksheet as it was, with its own name.
    const BriefdokumentSatz vorher = Briefdokument;
    brief_leeren();
    if (!brief_laden(pfad)) {
        Briefdokument = vorher;
        Briefanzeige_aktuell.kopf_anzeigen();
        return false;
    }
    Briefdokument.Briefdatei = pfad;
    Briefanzeige_aktuell.kopf_anzeigen();
    Briefanzeige_aktuell.texte_anzeigen();
    Briefdokument.Dokument_gespeichert = -1;
    fenstertitel_setzen();
    return true;
}

bool brief_speicherfrage(QObject* fenster, bool mit_abbrechen) {
    if (Briefdokument.Dokument_gespeichert != 0) return true;
    const int antwort = meldung_zeigen(QStringLiteral("Wollen Sie dieses Dokument abspeichern ?"),
                                       (mit_abbrechen ? MB_JANEINABBRECHEN : MB_JANEIN) + MB_FRAGE,
                                       QStringLiteral("Scrivano"));
    if (antwort == ANTWORT_NEIN) return true;
    if (antwort != ANTWORT_JA) return false;
    return brief_sichern(fenster);
}
