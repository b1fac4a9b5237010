#include "books/buecherports.h"
#include "books/jahr_oeffnen.h"

#include "books/buchen.h"
#include "books/buechersicherung.h"
#include "books/buchung_aendern.h"
#include "books/buecherdateien.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahr_anlegen.h"
#include "books/jahreskopf.h"
#include "books/jahresuebernahme.h"
#include "books/jahresspeicherung.h"
#include "books/rechnungsimport.h"
#include "books/salden.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <functional>

namespace {

const QString JAHR_AELTERE_VERSION = QStringLiteral("Dies ist eine ältere Version! Bitte auf neuen Stand abspeichern!");

// The error box of the load and of the conversion: the lead text, a line break and the
// error text; the title followed by the error number.
void jahr_fehler_zeigen(const Laufzeitfehler& f, const QString& vorspann, int knoepfe, const QString& titel) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(vorspann + QLatin1Char('\r') + (f.text.isEmpty() ? fehlertext(f.nummer) : f.text), knoepfe,
                    titel + zahl_text(f.nummer));
}

void jahr_ladefehler_zeigen(const Laufzeitfehler& f) {
    jahr_fehler_zeigen(f, QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:"), MB_OK,
                       QStringLiteral("Laden: Fehler !"));
}

// The 40 records of fkonten.dat, read at once under a lock of the whole file, so the lock
// is not held while the code prompt waits for the user. Index = record number.
std::array<QString, 41> jahr_kopf_einlesen() {
    std::array<QString, 41> saetze;
    kopfdatei_oeffnen();
    struct Schliessen {
        ~Schliessen() { buecherdatei_schliessen(3); }
    } schliessen;
    const Sperrwache sperre = Sperrwache::sperren_warten(buecherdatei(3));
    for (int nr = 1; nr <= 40; ++nr) saetze[size_t(nr)] = kopfsatz_lesen(nr);
    return saetze;
}

// Step 8 of the load: the current user of the year (3 = nobody).
void jahr_benutzer_bestimmen(bool mit_code) {
    if (!mit_code) {
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffsrechte.Benutzer[0].recht(9) = -1;
        return;
    }
    ModalerDialog = -1;
    if (Buecherports.codeabfrage) Buecherports.codeabfrage();
    ModalerDialog = 0;
    Zugriffsrechte.Benutzerindex = 3;
    if (generalzugriffscode_passt(Zugriffscode)) {
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffsrechte.Benutzer[0].recht(9) = -1;
    } else {
        const QString eingabe = rechts_trimmen(Zugriffscode);
        for (int b = 0; b < 3; ++b)
            if (zugriffscode_gesetzt(b) && zugriffscode_passt(b, eingabe)) Zugriffsrechte.Benutzerindex = int16_t(b);
    }
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
}

int16_t jahr_kopfzahl16(const QString& text) {
    const double wert = zahl_lesen(text);
    return wert >= -32768 && wert <= 32767 ? int16_t(wert) : int16_t(-1);
}

// Stores the year in the state it was loaded with: in the next-year mode the opening of
// the balance file has already set the state of the year to be made (2), which is not
// the loaded year's.
bool jahr_mit_zustand_speichern(int16_t status, const std::function<bool()>& speichern) {
    const int16_t jetzt = Jahresstatus;
    Jahresstatus = status;
    const bool ok = speichern();
    Jahresstatus = jetzt;
    return ok;
}

bool naechstes_jahr_anlegen(const QString& mandantenordner) {
    warten_beginnen();
    const QString alter_ordner = Mandantenkontext.Jahresordner;
    const int16_t alter_index = Mandantenkontext.Jahresindex;
    // The year is built beside its place and moved there only once it is booked (all or
    // nothing: see books/jahresuebernahme.h).
    if (NeuesJahr.isEmpty() || !uebernahmejahr_beginnen(mandantenordner, NeuesJahr)) {
        JahrOffen = 0;
        Jahresstatus = 0;
        warten_beenden();
        return false;
    }
    Mandantenkontext.Jahresindex = int16_t(Jahresliste.indexOf(trimmen(NeuesJahr)));
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    bool ok = true;
    for (int slot = 0; ok && slot <= Hoechster_Slot && slot < SLOTS; ++slot)
        for (int klasse = 0; ok && klasse <= Hoechste_Klasse && klasse < KLASSEN; ++klasse)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                ok = kontenblatt_anlegen(Kontentabelle[size_t(klasse)][size_t(slot)].Nummer, heute);  // reported
    if (ok) {
        try {
            journal_kopf_schreiben(heute);
        } catch (const Laufzeitfehler& f) {
            buecherdatei_schliessen(1);
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
            ok = false;
        }
    }
    if (ok && Buecherports.kontenarten_speichern) Buecherports.kontenarten_speichern();
    if (ok) steuerarten_speichern();
    JahrOffen = 0;
    Jahresstatus = 2;
    // A year without its header cannot be opened again: nothing is taken over into it.
    ok = ok && jahresdaten_schreiben();
    if (!ok) {
        uebernahmejahr_verwerfen(alter_ordner);
        Mandantenkontext.Jahresindex = alter_index;
        Jahresstatus = 0;
        warten_beenden();
        return false;
    }
    eroeffnungsbilanz_vorbereiten();
    warten_beenden();
    return true;
}

}  // namespace

QString generalzugriffscode() {
    return ini_lesen(QStringLiteral("Sonstiges"), QStringLiteral("Generalzugriffscode"), QStringLiteral("PLUDA-WEN"),
                     QStringLiteral("ZELVO_S.INI"));
}

bool generalzugriffscode_passt(const QString& eingabe) {
    const QString code = generalzugriffscode();
    if (code.isEmpty() || eingabe.isEmpty()) return false;
    QByteArray a = text_nach_ansi(eingabe);
    bool passt = false;
    if (code.startsWith(QStringLiteral("$argon2"))) {
        const QByteArray hash = code.toLatin1();
        passt = sodium_init() >= 0 && crypto_pwhash_str_verify(hash.constData(), a.constData(),
                                                               static_cast<unsigned long long>(a.size())) == 0;
    } else {
        // Exact comparison in constant time.
        const QByteArray b = text_nach_ansi(code);
        unsigned unterschied = a.size() == b.size() ? 0u : 1u;
        const qsizetype laenge = qMax(a.size(), b.size());
        for (qsizetype i = 0; i < laenge; ++i)
            unterschied |= uint8_t(i < a.size() ? a[i] : 0) ^ uint8_t(i < b.size() ? b[i] : 0);
        passt = unterschied == 0;
    }
    if (!a.isEmpty()) sodium_memzero(a.data(), size_t(a.size()));
    return passt;
}

void systemkonten_zuordnen() {
    const auto zuordnen = [](const QString& nummer, int16_t& klasse, int16_t& slot) {
        QString konto = trimmen(nummer);
        if (konto.isEmpty() || !konto_pruefen(konto)) return;
        klasse = Kontoposition.Klasse;
        slot = Kontoposition.Slot;
    };
    SystemkontenSatz& s = Systemkonten;
    zuordnen(Systemkontennummern.EBK, s.EBK_Klasse, s.EBK_Slot);
    zuordnen(Systemkontennummern.GuV, s.GuV_Klasse, s.GuV_Slot);
    zuordnen(Systemkontennummern.EK, s.EK_Klasse, s.EK_Slot);
    zuordnen(Systemkontennummern.SBK, s.SBK_Klasse, s.SBK_Slot);
}

bool jahresdaten_laden(QObject* form) {
    if (JahrOffen) return true;
    // A change of the books that a killed program left half-way is undone before anything
    // of the year is read.
    if (!unterbrochene_aenderungen_zuruecksetzen()) return false;
    // So is a takeover into a next year of the client that was not finished.
    {
        QString o = jahresordner();
        o.chop(1);
        if (o.lastIndexOf(QLatin1Char('/')) >= 0)
            unfertige_uebernahmen_entfernen(o.left(o.lastIndexOf(QLatin1Char('/')) + 1));
    }
    einstellungen_laden(-1);
    direktbearbeitung_code_lesen();
    if (!QFileInfo::exists(datei_finden(jahresordner() + QStringLiteral("fkonten.dat")))) {
        meldung_zeigen(QStringLiteral("Es gibt noch keine FKONTEN.DAT Datei !"), MB_AUSRUF,
                       QStringLiteral("LADEN: Fehler !"));
        return false;
    }
    std::array<QString, 41> kopf;
    try {
        kopf = jahr_kopf_einlesen();
    } catch (const Laufzeitfehler& f) {
        jahr_ladefehler_zeigen(f);
        return false;
    }
    if (!kopf[1].startsWith(QStringLiteral("FIBU"))) return false;
    QString version = kopf[1].mid(4, 11);
    bool angenommen = true;
    if (version < QStringLiteral("4.0")) {
        meldung_zeigen(QStringLiteral("Dies ist eine nicht mögliche Version, und ist leider nicht kompatibel"),
                       MB_INFORMATION, QStringLiteral("Fehler !"));
        angenommen = meldung_zeigen(QStringLiteral("Soll Version 4.02 angenommen werden ?"), MB_JANEIN + MB_FRAGE,
                                    QStringLiteral("Laden")) == ANTWORT_JA;
        if (angenommen) version = QStringLiteral("4.02");
    }
    Zugriffscode.clear();
    Buchungsjahr = trimmen(kopf[2]);
    const bool mit_code = !trimmen(kopf[3]).isEmpty();
    zugriffscodes_laden(mit_code);
    jahr_benutzer_bestimmen(mit_code);
    if (!angenommen || Zugriffsrechte.Benutzerindex >= 3) {
        if (Bild_Dienst == -1)
            kein_zugriff_anzeigen();
        else
            meldung_zeigen(QStringLiteral("Falsches Codewort !"), MB_AUSRUF, QStringLiteral("Codewort !"));
        return false;
    }
    Hoechster_Slot = jahr_kopfzahl16(kopf[10]);
    Hoechste_Klasse = jahr_kopfzahl16(kopf[11]);
    Jahresstatus = jahr_kopfzahl16(kopf[13]);
    const int16_t kopfstatus = Jahresstatus;
    jahreskopfwerte_lesen(kopf, version);

    if (version < QStringLiteral("4.08")) meldung_zeigen(JAHR_AELTERE_VERSION, MB_AUSRUF, QStringLiteral("Fehler !"));
    const int satzlaenge = kontendatei_satzlaenge(version);
    const bool geladen = satzlaenge == KONTOSATZ_LAENGE_ALT   ? kontendatei_lesen_alt()
                         : satzlaenge == KONTOSATZ_LAENGE_403 ? kontendatei_lesen_403()
                                                              : kontendatei_lesen();
    if (!geladen) return false;
    systemkonten_zuordnen();
    if (version < QStringLiteral("4.03-24.415") && !journal_konvertieren(form)) {
        // Without the conversion the journal cannot be read in the current layout: the
        // year is neither opened nor stored in it.
        buecherdatei_schliessen(5);
        JahrOffen = 0;
        meldung_zeigen(QStringLiteral("Keine Konvertierung"), MB_OK, Programmname);
        warten_beenden();
        return false;
    }
    if (!saldendatei_oeffnen()) {
        JahrOffen = 0;
        Jahresstatus = 0;
        meldung_zeigen(QStringLiteral("Datei wird bereits benutzt ! Bitte beenden !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));
        warten_beenden();
        return false;
    }
    // A posting that a killed program left unfinished is repaired before anything is read.
    buchungen_pruefen();
    letzte_buchungen_laden();
    // An older version or chart layout is stored in the current one at once (a chart read
    // in an older layout under a current header was left by a store that did not finish).
    const bool umspeichern = version < QStringLiteral("4.08") || satzlaenge != KONTOSATZ_LAENGE;
    if (umspeichern && !jahr_mit_zustand_speichern(kopfstatus, jahresdaten_schreiben)) {
        // The chart is still in its older layout on disk: the year is not left open for a
        // store of a single account in the current one.
        buecherdatei_schliessen(5);
        JahrOffen = 0;
        Jahresstatus = 0;
        warten_beenden();
        return false;
    }
    if (Jahresstatus != 2)
        JahrOffen = 1;
    else if (NeuesJahrModus != -1)
        fenster_zeigen(QStringLiteral("Form12"));
    warten_beenden();
    return true;
}

bool jahr_oeffnen(const QString& mandantenordner, QObject* form) {
    if (!Mandantenkontext.Jahresordner.isEmpty() && !Mandantenkontext.Jahresordner.endsWith(QLatin1Char('/')))
        Mandantenkontext.Jahresordner += QLatin1Char('/');
    AlterJahresordner = Mandantenkontext.Jahresordner;
    if (NeuesJahrModus == -1) {
        NeuesJahr = jahr_nach(Mandantenkontext.Jahresindex);
    }
    const bool geladen = jahresdaten_laden(form);
    if (NeuesJahrModus == -1) return geladen && naechstes_jahr_anlegen(mandantenordner);
    emit benachrichtigung().hauptfenster_geaendert();
    return geladen;
}

// --- the conversion of the journal of a year older than "4.03-24.415" ---------------------

namespace {

const QString KONVERTIEREN = QStringLiteral("Konvertieren");

void konvertierung_fehler_zeigen(const Laufzeitfehler& f) {
    jahr_fehler_zeigen(f, QStringLiteral("Ein Fehler ist aufgetreten !"), MB_KRITISCH,
                       QStringLiteral("Konvertieren: Fehler !"));
}

// Every account file of the chart made anew with only its header record; the accounts
// keep their creation dates.
void konvertierung_kontenblaetter_erneuern(const QString& heute) {
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString pfad = kontenblatt_pfad(aktuelles_jahr(), k.Nummer);
            if (QFileInfo::exists(pfad)) QFile::remove(pfad);
        }
    meldung_zeigen(QStringLiteral("Die Konten wurden gelöscht !"), MB_INFORMATION, KONVERTIEREN);
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString angelegt = k.Anlegen;
            kontenblatt_anlegen(k.Nummer, heute + QStringLiteral(":anlegt"));
            k.Anlegen = angelegt;
        }
}

// Puts the old journal back in place of the new one after a posting failed.
void konvertierung_zuruecknehmen(const QString& ordner) {
    buecherdatei_schliessen(11);
    buecherdatei_schliessen(1);
    // The next load converts again: nothing of this run is to be repaired.
    buchungsmarke_verwerfen();
    QFile::remove(datei_finden(ordner + QStringLiteral("FJOURNAL.KON")));
    datei_umbenennen(datei_finden(ordner + QStringLiteral("FJOURNAL.OLD")), ordner + QStringLiteral("FJOURNAL.KON"));
}

// True when FJOURNAL.OLD is the old journal of a conversion that did not finish: beside it
// no journal, or one that the conversion began (its header record ":angelegt" in the current
// layout). The caller has seen that the year header still names the older version.
bool konvertierung_abgebrochen(const QString& ordner) {
    const QString alt = datei_finden(ordner + QStringLiteral("FJOURNAL.OLD"));
    if (!datei_existiert(alt) || QFileInfo(alt).size() % ALTJOURNALSATZ_LAENGE != 0) return false;
    const QString journal = datei_finden(ordner + QStringLiteral("FJOURNAL.KON"));
    if (!name_vergeben(journal)) return true;
    QFile neu;
    if (!datei_lesend_oeffnen(neu, journal)) return false;
    const QByteArray erster = neu.read(JOURNALSATZ_LAENGE);
    if (erster.size() < JOURNALSATZ_LAENGE) return erster.isEmpty();
    const JournalSatz kopf = JournalSatz::aus_satz(Satz(erster));
    return trimmen(kopf.Soll).isEmpty() && trimmen(kopf.Haben).isEmpty() &&
           trimmen(kopf.Text1) == QStringLiteral(":angelegt");
}

}  // namespace

bool journal_konvertieren(QObject* form) {
    const QString frage = QStringLiteral("Wegen einer größeren Umstrukturierung, bzw. Verbesserung ") +
                          QStringLiteral("des Programmes, ist es leider nötig, daß das Journal umbenannt ") +
                          QStringLiteral("und alle Konten gelöscht werden. Danach werden alle Buchungen ") +
                          QStringLiteral("erneut aus dem Journal herausgebucht. Wollen Sie in die neue Version ") +
                          QStringLiteral("wechseln? Eine Fortführung ist ansonsten nicht möglich !");
    if (meldung_zeigen(frage, MB_JANEIN + MB_FRAGE, KONVERTIEREN) != ANTWORT_JA) return false;
    const QString ordner = jahresordner();
    const int16_t status = Jahresstatus;
    // The books are made anew from the old journal: a marker a stopped conversion left
    // names files that are replaced, so it is dropped rather than repaired.
    buchungsmarke_verwerfen();
    // A conversion that was stopped (the program killed) before the year was stored in the
    // current version left the old journal as FJOURNAL.OLD: it is put back and converted again.
    if (konvertierung_abgebrochen(ordner)) konvertierung_zuruecknehmen(ordner);
    if (datei_existiert(ordner + QStringLiteral("FJOURNAL.OLD"))) {
        meldung_zeigen(QStringLiteral("Die Datei FJOURNAL.OLD gibt es bereits. Bitte umbenennen oder löschen !"),
                       MB_INFORMATION, KONVERTIEREN);
        return false;
    }
    // Nothing is deleted unless there is an old journal to post the bookings from again.
    const QFileInfo journal(datei_finden(ordner + QStringLiteral("FJOURNAL.KON")));
    if (!journal.exists()) return false;
    if (journal.size() % ALTJOURNALSATZ_LAENGE != 0) {
        meldung_zeigen(
            QStringLiteral("Das Journal FJOURNAL.KON hat nicht das alte Format und wird nicht konvertiert !"),
            MB_AUSRUF, KONVERTIEREN);
        return false;
    }
    QString fehler;
    if (!datei_umbenennen(journal.absoluteFilePath(), ordner + QStringLiteral("FJOURNAL.OLD"), &fehler)) {
        meldung_zeigen(
            QStringLiteral("Das Journal FJOURNAL.KON kann nicht in FJOURNAL.OLD umbenannt werden !\r") + fehler,
            MB_KRITISCH, KONVERTIEREN);
        return false;
    }
    if (datei_existiert(ordner + QStringLiteral("FJOURNAL.KON"))) {
        meldung_zeigen(QStringLiteral("Die Datei FKONTEN.KON existiert immer noch ?"), MB_FRAGE, KONVERTIEREN);
        return false;
    }
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    konvertierung_kontenblaetter_erneuern(heute);
    try {
        journal_kopf_schreiben(heute);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(1);
        konvertierung_fehler_zeigen(f);
        konvertierung_zuruecknehmen(ordner);
        return false;
    }
    if (!saldendatei_oeffnen())
        meldung_zeigen(QStringLiteral("FSALDEN-Datei wird bereits benutzt ! Bitte beenden !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));

    const QString artcode = buchungsartcode(IST_B_ART);
    bool vollstaendig = true;
    buchungslauf_beginnen();
    try {
        altjournal_oeffnen(11);
        Satzdatei& alt = buecherdatei(11);
        alt.sperren_warten();
        const int64_t anzahl = alt.anzahl();
        Satz s(ALTJOURNALSATZ_LAENGE);
        for (int64_t nr = 1; nr <= anzahl && vollstaendig; ++nr) {
            alt.lesen(nr, s);
            const JournalSatz a = JournalSatz::aus_altsatz(s);
            // A record without accounts holds no booking.
            if (!trimmen(a.Soll).isEmpty() || !trimmen(a.Haben).isEmpty()) {
                journalsatz_fuellen(0, 0, a.Beleg, a.Datum, a.Soll, a.Haben, zahl_text(a.Betrag), a.Text1, a.Text2,
                                    a.Text3, 0, 0, 0, 0, 0, 0, 0, {a.Soll, {}, {}, {}, a.Haben, {}, {}, {}},
                                    {a.Betrag, 0, 0, 0, a.Betrag, 0, 0, 0});
                Journalsatz.Betrag = a.Betrag;  // the amount exactly as stored
                // The balances are rebuilt from the account files afterwards: no cell here.
                vollstaendig = buchung_verbuchen(artcode, 0, form, 0, -1, -1, -1, -1, a.Betrag);
            }
            statuszeile_setzen(QStringLiteral("Konv.:") + zahl_text(double(nr - 1)) + QLatin1Char('/') +
                                   zahl_text(double(anzahl - 1)) + QLatin1Char(':') + a.Beleg + QLatin1Char(' ') +
                                   a.Datum + QLatin1Char(' ') + a.Soll + QLatin1Char('/') + a.Haben,
                               QString());
        }
        alt.entsperren();
        buecherdatei_schliessen(11);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(11);
        konvertierung_fehler_zeigen(f);
        vollstaendig = false;
    }
    vollstaendig = buchungslauf_beenden() && vollstaendig;
    if (!vollstaendig) {
        konvertierung_zuruecknehmen(ordner);
        return false;
    }
    salden_aufbauen();
    meldung_zeigen(QStringLiteral("Alle Buchungen sind durchgeführt worden ..."), MB_OK, Programmname);
    meldung_zeigen(QStringLiteral("Bitte lassen Sie den Monatsabschluß erneut durchrechnen, da hier das alte Format "
                                  "nicht mehr unterstützt wird ..."),
                   MB_OK, Programmname);
    // Unless the header says the year is converted, the next load would convert it again:
    // a store that fails puts the old journal back, as a failed posting does.
    if (!jahr_mit_zustand_speichern(status, jahresspeicherung_ausfuehren)) {
        konvertierung_zuruecknehmen(ordner);
        return false;
    }
    return true;
}
