#include "books/jahr_oeffnen.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/buchung_aendern.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace {
bool ladefehler(const QString& text) {
    meldung_zeigen(text, MB_AUSRUF, QStringLiteral("Fehler !"));
    return false;
}
}  // namespace

bool jahresdaten_laden() {
    if (JahrOffen) return true;
    if (!QFileInfo::exists(datei_finden(jahresordner() + QStringLiteral("fkonten.dat")))) {
        meldung_zeigen(QStringLiteral("Es gibt noch keine FKONTEN.DAT Datei !"), MB_AUSRUF, QStringLiteral("LADEN: Fehler !"));
        return false;
    }
    QString version, marke;
    try {
        kopfdatei_oeffnen();
        const QString kennung = kopfsatz_lesen(1);
        if (!kennung.startsWith(QStringLiteral("FIBU"))) {
            buecherdatei_schliessen(3);
            return false;
        }
        version = kennung.mid(4, 11);
        Zugriffscode.clear();
        Buchungsjahr = trimmen(kopfsatz_lesen(2));
        marke = kopfsatz_lesen(3);
    } catch (const Laufzeitfehler&) {
        buecherdatei_schliessen(3);
        return false;
    }
    bool angenommen = true;
    if (version < QStringLiteral("4.0")) {
        meldung_zeigen(QStringLiteral("Dies ist eine nicht mögliche Version, und ist leider nicht kompatibel"),
                       MB_INFORMATION, QStringLiteral("Fehler !"));
        angenommen = meldung_zeigen(QStringLiteral("Soll Version 4.02 angenommen werden ?"), MB_JANEIN + MB_FRAGE,
                                    QStringLiteral("Laden")) == ANTWORT_JA;
        if (angenommen) version = QStringLiteral("4.02");
    }
    const bool mit_code = !trimmen(marke).isEmpty();
    zugriffscodes_laden(mit_code);
    if (mit_code && CodeabfrageUmgehen != -1) {
        Zugriffsrechte.Benutzerindex = 3;
        ModalerDialog = -1;
        if (Codeabfrage) Codeabfrage();
        ModalerDialog = 0;
        for (int b = 0; b < 3; ++b)
            if (zugriffscode_gesetzt(b) && zugriffscode_passt(b, rechts_trimmen(Zugriffscode))) Zugriffsrechte.Benutzerindex = int16_t(b);
        Zugriffscode.clear();
    } else {
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffsrechte.Benutzer[0].recht(9) = -1;
    }
    if (CodeabfrageUmgehen == -1) angenommen = true;
    if (!angenommen || Zugriffsrechte.Benutzerindex >= 3) {
        buecherdatei_schliessen(3);
        meldung_zeigen(QStringLiteral("Falsches Codewort !"), MB_AUSRUF, QStringLiteral("Codewort !"));
        return false;
    }
    try {
        Hoechster_Slot = int16_t(zahl_lesen(kopfsatz_lesen(10)));
        Hoechste_Klasse = int16_t(zahl_lesen(kopfsatz_lesen(11)));
        Jahresstatus = int16_t(zahl_lesen(kopfsatz_lesen(13)));
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler&) {
        buecherdatei_schliessen(3);
        return false;
    }
    const QString aeltere = QStringLiteral("Dies ist eine ältere Version! Bitte auf neuen Stand abspeichern!");
    bool geladen = false, umspeichern = false;
    if (version < QStringLiteral("4.03-24.411")) {
        ladefehler(aeltere);
        geladen = kontendatei_lesen_alt();
        umspeichern = true;
    } else if (version < QStringLiteral("4.08")) {
        ladefehler(aeltere);
        geladen = kontendatei_lesen_403();
        umspeichern = true;  // the older chart layout is stored in the current one at once
    } else {
        geladen = kontendatei_lesen();
    }
    if (!geladen) return false;
    if (!saldendatei_oeffnen()) {
        JahrOffen = 0;
        Jahresstatus = 0;
        return ladefehler(QStringLiteral("Datei wird bereits benutzt ! Bitte beenden !"));
    }
    letzte_buchungen_laden();
    if (umspeichern && !jahresdaten_schreiben()) return false;
    if (Jahresstatus != 2) JahrOffen = 1;
    else if (NeuesJahrModus != -1) fenster_zeigen(QStringLiteral("Form12"));
    return true;
}

namespace {
bool naechstes_jahr_anlegen(const QString& mandantenordner) {
    const int index = Mandantenkontext.Jahresindex + 1;
    const QString alter_kopf = datei_finden(jahresordner() + QStringLiteral("fkonten.dat"));
    QString ordner = mandantenordner;
    if (index < 0 || index >= Jahresliste.size() ||
        !jahresordner_anlegen(mandantenordner.left(2), ordner, Jahresliste.at(index))) {
        JahrOffen = 0;
        Jahresstatus = 0;
        return false;
    }
    Mandantenkontext.Jahresindex = int16_t(index);
    // The new header starts as a copy of the loaded year's, so its values carry over.
    QFile::copy(alter_kopf, jahresordner() + QStringLiteral("fkonten.dat"));
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int slot = 0; slot <= Hoechster_Slot && slot < SLOTS; ++slot)
        for (int klasse = 0; klasse <= Hoechste_Klasse && klasse < KLASSEN; ++klasse)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                kontenblatt_anlegen(Kontentabelle[size_t(klasse)][size_t(slot)].Nummer, heute);
    try {
        journal_kopf_schreiben(heute);
    } catch (const Laufzeitfehler&) {
        buecherdatei_schliessen(1);
    }
    JahrOffen = 0;
    Jahresstatus = 2;
    return jahresdaten_schreiben();
}
}  // namespace

bool jahr_oeffnen(const QString& mandantenordner) {
    if (!jahresdaten_laden()) return false;
    if (NeuesJahrModus == -1) return naechstes_jahr_anlegen(mandantenordner);
    return true;
}
