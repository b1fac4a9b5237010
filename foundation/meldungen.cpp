/*
 * Routes messages, the busy state and status texts to windows that install themselves as
 * callbacks, so the calls work before any window exists. One shared state holds the callbacks, the
 * busy flag, the last status and help text and the nesting depth of waiting stores. Error reports
 * end the busy state before their box opens. The lock-wait note reads the recorded texts back to
 * restore the status line, so a text meant to survive it must go through statuszeile_setzen.
 */
#include "foundation/meldungen.h"

#include "foundation/globale.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/wartezeit.h"

namespace {
struct Dienstzustand {
    bool beschaeftigt = false;
    // What the status line shows (its text and help text as last set), and how deep stores
    // that may wait for a lock are nested.
    QString statustext;
    QString hilfetext;
    int sperrwarten = 0;
    Dienstfenster fenster;
    Hauptfensterzugang hauptfenster;
};
// Built on first use, so a callback can be installed even during static initialization.
Dienstzustand& dienste() {
    static Dienstzustand z;
    return z;
}

// Runs a step of a service whose errors are ignored.
template <typename F>
void fehlerfrei(F&& schritt) {
    // Swallows exceptions of every type. Callers wrap each step separately, so that a failing one
    // does not stop those after it.
    try {
        schritt();
    } catch (...) {
    }
}
}  // namespace

void fehler_anzeigen(QString& text, int knoepfe, const QString& titel) {
    fehlerfrei([] { warten_beenden(); });
    // Tests the globally reported error, not an argument. The suffix is added before Uhr is
    // tested, so the caller's text receives it even when no box appears.
    if (aktueller_fehler().nummer == 75) text += QStringLiteral("(keine Zugriffsberechtigung)");
    if (Uhr != 0) return;
    fehlerfrei([&] { meldung_zeigen(text, knoepfe, titel); });
}

void fehler_anzeigen(const QString& text, int knoepfe, const QString& titel) {
    // The named copy selects the overload taking a non-const reference; passing text itself would
    // call this function again without end.
    QString kopie = text;
    fehler_anzeigen(kopie, knoepfe, titel);
}

void fehlerbox_zeigen(const QString& kontext, int nummer, const QString& fehlertext_, int knoepfe,
                      const QString& zusatz) {
    // Must come first: the prompt below and the check for number 75 both read aktueller_fehler().
    // With 75 the access suffix ends up behind zusatz.
    fehler_setzen(nummer, fehlertext_);
    QString text =
        QStringLiteral("Ein Fehler ist aufgetreten :") + QLatin1Char('\r') + aktueller_fehler().text + zusatz;
    fehler_anzeigen(text, knoepfe, kontext + zahl_text(nummer));
}

void warten_beginnen() {
    mauszeiger_setzen(ZEIGER_SANDUHR);
    dienste().beschaeftigt = true;
    // Pointer and flag are already set here, so warten_aktiv() is true even when no wait window is
    // shown.
    if (Bitte_Warten == 0 || ModalerDialog != 0) return;
    if (dienste().fenster.wartefenster_zeigen) fehlerfrei(dienste().fenster.wartefenster_zeigen);
}

void warten_beenden() {
    mauszeiger_setzen(ZEIGER_STANDARD);
    dienste().beschaeftigt = false;
    if (Bitte_Warten == 0) return;
    // ModalerDialog is not tested as it is in warten_beginnen: a dialog opened since then must not
    // keep the wait window loaded.
    if (dienste().fenster.wartefenster_entladen) fehlerfrei(dienste().fenster.wartefenster_entladen);
    if (SOUND_OKOFF == 0) return;
    fehlerfrei([] { klang_abspielen(SOUND_FILE_OKOFF); });
}

bool warten_aktiv() { return dienste().beschaeftigt; }

void statuszeile_setzen(QString& statustext, const QString& hilfetext) {
    if (statustext.isEmpty()) statustext = Programmname + QLatin1Char(' ') + Programmversion;
    // Recorded even without a main window, since Sperrwartehinweis restores from here.
    dienste().statustext = statustext;
    dienste().hilfetext = hilfetext;
    const Hauptfensterzugang& h = dienste().hauptfenster;
    if (h.statustext_setzen) fehlerfrei([&] { h.statustext_setzen(statustext); });
    if (!hilfetext.isEmpty()) {
        if (h.hilfetext_setzen) fehlerfrei([&] { h.hilfetext_setzen(hilfetext); });
        if (h.hilfezeile_zeigen) fehlerfrei([&] { h.hilfezeile_zeigen(true); });
    } else {
        if (h.hilfezeile_zeigen) fehlerfrei([&] { h.hilfezeile_zeigen(false); });
    }
}

void statuszeile_setzen(const QString& statustext, const QString& hilfetext) {
    QString kopie = statustext;
    statuszeile_setzen(kopie, hilfetext);
}

QString sperrwartetext() {
    // Rounds up to whole seconds: 2000 ms gives 2, 2001 ms gives 3, and 1 ms gives 1 with the
    // singular word.
    const int sekunden = (datenbank_wartezeit() + 999) / 1000;
    return QStringLiteral(
               "Es wird gespeichert ... Hält ein anderes Programm die Daten gesperrt, wird bis zu %1 %2 auf die "
               "Freigabe gewartet.")
        .arg(sekunden)
        .arg(sekunden == 1 ? QStringLiteral("Sekunde") : QStringLiteral("Sekunden"));
}

Sperrwartehinweis::Sperrwartehinweis() {
    // The depth is counted before the return, because the destructor lowers it for inner objects
    // too. Only the object that finds 0 saves and later restores.
    if (dienste().sperrwarten++ > 0) return;
    aussen_ = true;
    zeiger_ = mauszeiger_aktuell();
    // Saved before statuszeile_setzen below overwrites both recorded texts.
    status_ = dienste().statustext;
    hilfe_ = dienste().hilfetext;
    mauszeiger_setzen(ZEIGER_SANDUHR);
    statuszeile_setzen(sperrwartetext(), QString());
    // The store may wait inside the engine, where nothing is painted: the note stands first.
    fenster_jetzt_malen();
}

Sperrwartehinweis::~Sperrwartehinweis() {
    --dienste().sperrwarten;
    if (!aussen_) return;
    mauszeiger_setzen(zeiger_);
    statuszeile_setzen(status_, hilfe_);
}

// Does not record the text, so a Sperrwartehinweis ending later brings back the last text of
// statuszeile_setzen, not this note.
void statushinweis_zeigen(const QString& hinweis) {
    const QString text = hinweis.isEmpty() ? Programmname + QLatin1Char(' ') + Programmversion : hinweis;
    const Hauptfensterzugang& h = dienste().hauptfenster;
    if (h.statustext_setzen) fehlerfrei([&] { h.statustext_setzen(text); });
}

// Width must be filled in beforehand. With Bildschirmmitte 6000 and Width 4000, modus 1 gives Left
// 4000; Top is 1040, or 1140 when halten is 0. Without centring Left keeps its value.
void fensterlage_berechnen(Fensterlage& lage, int modus, int halten, int hauptfensterbreite) {
    const bool mitte = BS_Mitte == 1 || BS_Mitte == -1;
    if (modus == 1) {
        lage.Top = 1040;
        if (mitte) lage.Left = Bildschirmmitte - lage.Width / 2;
    } else if (modus == 0) {
        lage.Top = 100;
        if (mitte) lage.Left = hauptfensterbreite / 2 - lage.Width / 2;
    }
    if (halten == 0) lage.Top += 100;
}

int16_t eingabetaste_filtern(int16_t& taste) {
    if (taste == 13 && RETURN_BEEP == 0) taste = 0;
    return taste;
}

QString symbolbild_suchen(const QString& bildname) {
    try {
        // Changes the global itself, so the separator is added once and stays for later users.
        if (!Programmordner.endsWith(QLatin1Char('/'))) Programmordner += QLatin1Char('/');
        const QString ico = bildname + QStringLiteral(".ICO");
        if (datei_existiert(Programmordner + ico)) return datei_finden(Programmordner + ico);
        const QString bmp = bildname + QStringLiteral(".BMP");
        if (datei_existiert(Programmordner + bmp)) return datei_finden(Programmordner + bmp);
        return datei_finden(Programmordner + QStringLiteral("I_NICHTS.BMP"));
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("PICTURE-LADEN !"), f.nummer, f.text);
        // After the error box the caller gets the bare folder, not a picture file.
        return Programmordner;
    }
}

void kein_zugriff_anzeigen() {
    ModalerDialog = -1;
    // While ModalerDialog is set, warten_beginnen opens no wait window. As fehlerfrei lets no
    // exception out, the reset below is reached.
    if (dienste().fenster.kein_zugriff_zeigen) fehlerfrei(dienste().fenster.kein_zugriff_zeigen);
    ModalerDialog = 0;
}

void funktion_fehlt_anzeigen() {
    ModalerDialog = -1;
    if (dienste().fenster.funktion_fehlt_zeigen) fehlerfrei(dienste().fenster.funktion_fehlt_zeigen);
    ModalerDialog = 0;
}

std::function<void()> neuanlage_melden(bool* angelegt) {
    return [angelegt] {
        // The pointer is kept in the returned function, so its target must live until that has
        // run. It is set before the notice is shown.
        if (angelegt) *angelegt = true;
        meldung_zeigen(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"), MB_INFORMATION,
                       QStringLiteral("Information"));
    };
}

// Replaces the whole set: a callback left empty in the new one is no longer served.
void dienstfenster_setzen(Dienstfenster fenster) { dienste().fenster = std::move(fenster); }

// Texts set earlier are not sent to the new window; it shows the next one set.
void hauptfensterzugang_setzen(Hauptfensterzugang zugang) { dienste().hauptfenster = std::move(zugang); }

// The wait window's value labels show the file being copied (used by datei_kopieren).
void wartefenster_dateien_zeigen(const QString& von, const QString& bis) {
    if (dienste().fenster.wartefenster_dateien_zeigen)
        fehlerfrei([&] { dienste().fenster.wartefenster_dateien_zeigen(von, bis); });
}
