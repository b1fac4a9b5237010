/*
 * Wires the bookkeeping program to the shared modules and carries it through start, change of
 * client and restart. The callbacks and ports have to be in place before the start sequence runs,
 * because that sequence can already open a year and show windows. Control then goes through
 * presets, stored settings and the main window to either the client given by the context line or
 * an assistant. A change of client passes through the same sequence again inside the running
 * process, after the data in memory has been emptied. The parts work on shared global state,
 * chiefly JahrOffen, Mandantenkontext and the data tables, so the order of the assignments
 * matters.
 */
#include "programs/ZELVO_NT/buchhaltungshost.h"

#include "accounts/gliederungsdateien.h"
#include "accounts/kontenarten.h"
#include "accounts/kontenplan_export.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "accounts/windows/kontenfenster.h"
#include "addresses/adressdatenbank.h"
#include "books/buecherports.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "books/jahreskopf.h"
#include "books/gitterzellen.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "books/dauerbuchungen.h"
#include "books/termindatei.h"
#include "books/termine.h"
#include "books/windows/codeabfrage.h"
#include "books/windows/fenster_schliessen.h"
#include "books/windows/Form21.h"
#include "books/windows/Form27.h"
#include "books/windows/Form46a.h"
#include "programs/ZELVO_NT/form80a.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mahntexte.h"
#include "payments/mahntexte.h"
#include "payments/ueberweisungen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/speicherergebnis.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/steuerarten.h"
#include "foundation/windows/Form87.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/inidatei.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"
#include "printing/windows/druckfensterhilfe.h"
#include "payments/windows/Form92.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form69.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/Form43.h"
#include "programs/ZELVO_NT/fensterliste.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form131.h"
#include "booking/windows/Form2.h"
#include "payments/ueberweisungsdatenbank.h"
#include "planning/terminpruefung.h"
#include "planning/windows/Form112.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <utility>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Follow-up to a choice of client, used by the start with a context line and handed to Form87 as
// its callback. With gesetzt false no year is opened, but the main window is still refreshed and
// its account box refilled.
void jahr_nach_wahl(bool gesetzt) {
    if (gesetzt) jahr_oeffnen(Mandantenkontext.Mandantenordner);
    if (buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster()) {
        buchhaltungsprogramm::hauptfenster_aktualisieren(*h);
        h->kontenliste_fuellen();
    }
    // Tested only after jahr_oeffnen, so that it sees the new state. Both 1 and -1 pass here,
    // whereas 0 or a missing right 1 skips the posting.
    if ((JahrOffen == 1 || JahrOffen == -1) && recht_vorhanden(1)) rechnungsuebergabe_buchen();
}

// The windows the menus open by name; a name not listed shows the not-available notice.
void fenster_nach_namen(const QString& name) {
    // The address book and the info register are single windows of their own.
    if (name == QLatin1String("Form330")) {
        adressbuch_oeffnen(0, -1);
        return;
    }
    if (name == QLatin1String("Form131")) {
        infodatenbank_oeffnen(false, 1);
        return;
    }
    if (name == QLatin1String("Form111")) {
        ueberweisungsdatenbank_oeffnen(0, 1);
        return;
    }
    if (name == QLatin1String("zugriffscode_aendern")) {
        grundlage::zugriffscode_aendern();
        return;
    }
    // The names handled above return early and never reach the list. The notice appears only when
    // the list reports false for the name.
    if (!fensterliste_zeigen(name, buchhaltungsprogramm::hauptfenster())) funktion_fehlt_anzeigen();
}

}  // namespace

// Entry point of the program. The installers come first because programm_start may already open a
// year or a window; the print windows come last because they need the MDI area of the main window,
// which programm_start creates.
void buchhaltung_starten(const QString& kontextzeile) {
    buchhaltung_hostmodul_einrichten();
    buchhaltung_ports_einrichten();
    adressdienste_einrichten();
    adressen::adressfenster_einrichten();
    abschluss::Form115::als_systemkontenwahl_einrichten();
    abschluss::Form69::einrichten();
    Buecherports.dauerbuchungsfenster = buchen::dauerbuchung_im_buchungsfenster;
    planung::terminfenster_einrichten();
    Buecherports.kontenarten_speichern = kontenarten_speichern;
    zahlungen::payments_fenster_einrichten();
    programm_start(kontextzeile);
    if (buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster())
        druck::druckfenster_einrichten(h->bereich);
}

// Builds the table of callbacks but installs nothing; buchhaltung_hostmodul_einrichten does that.
// The lambdas capture nothing and read the global state when they are called, so the table can be
// built before any client is chosen.
Hostmodul buchhaltung_hostmodul() {
    Hostmodul h;
    // The accounts of the books: looked up, named and picked in the chart.
    h.konto_pruefen = [](bool& gefunden, QString& kontotext) { gefunden = konto_pruefen(kontotext); };
    h.kontotext_bilden = [](int16_t platz, int16_t klasse) { return kontotext_bilden(platz, klasse); };
    h.konto_vorhanden = [](int16_t platz, int16_t klasse) {
        // The range check must stand before the table access: a klasse of -1 cast to size_t would
        // become a huge index, but the short circuit returns false first. The parameters come as
        // slot, then class, while the table is indexed by class, then slot.
        return platz >= 0 && platz < SLOTS && klasse >= 0 && klasse < KLASSEN &&
               Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(platz)].ist_konto();
    };
    h.kontoname_bilden = kontoname_der_position;
    h.konto_auswaehlen = konten::konto_auswaehlen;
    h.gitter_zelle_setzen = [](int16_t index, QObject* fenster, int zeile, int spalte, const QString& text) {
        gitter_zelle_setzen(index, fenster, zeile, spalte, text);
    };
    // The folder of the transfer lists is stored with the client's paths.
    h.programm_pfade_lesen = ueberweisungen_pfade_lesen;
    h.programm_pfade_schreiben = ueberweisungen_pfade_schreiben;
    h.andere_fenster_schliessen = buecher::andere_fenster_schliessen;
    h.mandant_auswaehlen = [](int16_t) { buchhaltung_mandant_auswaehlen(); };
    // The section is the prefix plus "OP", so a prefix "A" reads Mahntext1 to Mahntext8 from
    // section "AOP". For each key the stored value and the text now in memory are remembered
    // together. Entry 0 of Mahntext is not touched.
    h.programm_texte_lesen = [](const QString& vorsatz) {
        const QString datei = mandantendatei_pfad();
        const QString abschnitt = vorsatz + QStringLiteral("OP");
        for (int n = 1; n <= 8; ++n) {
            const QString schluessel = QStringLiteral("Mahntext") + QString::number(n);
            QString& text = Mahntext[static_cast<size_t>(n)];
            const auto gespeichert = einstellung_gespeichert(datei, abschnitt, schluessel);
            text = ini_lesen(abschnitt, schluessel, text, datei);
            einstellung_gezeigt_merken(datei, abschnitt, schluessel, gespeichert, text);
        }
    };
    // Must use the same file, section and key names as programm_texte_lesen, otherwise the values
    // remembered there no longer belong to the keys written here.
    h.programm_texte_schreiben = [](const QString& vorsatz) {
        // The eight texts in one write; a refused write reaches the caller, which reports it.
        QList<Profilwert> werte;
        for (int n = 1; n <= 8; ++n)
            werte.append({vorsatz + QStringLiteral("OP"), QStringLiteral("Mahntext") + QString::number(n),
                          Mahntext[static_cast<size_t>(n)]});
        return einstellungen_schreiben_wie_gezeigt(mandantendatei_pfad(), werte);
    };
    // The flag goes unchanged to the loaders that take it; the account kinds are loaded without it
    // and the tax kinds with a fixed 0.
    h.programm_dateien_laden = [](int16_t flag) {
        termine_laden(flag);
        afa_laden(Afa_Pfad, Dateinamen.Afa, flag);
        vorbuchungen_laden(Vorbuchen_Pfad, Dateinamen.Vorbuchen, flag);
        bankliste_lesen(Banken_Pfad, Dateinamen.Banken, flag);
        debitoren_laden(OP_Debitoren_Pfad, Dateinamen.OP_Debitoren, flag);
        kreditoren_laden(OP_Kreditoren_Pfad, Dateinamen.OP_Kreditoren, flag);
        dauerbuchungen_laden(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen, flag);
        // The defaults first: a client without its own positions gets no other client's.
        briefkopf_positionen_vorgeben();
        briefkopf_positionen_lesen(Koord_Pfad, Dateinamen.Koord, flag);
        kontenarten_laden();
        steuerarten_lesen(0);
    };
    h.geheimeinstellungen_oeffnen = [] { grundlage::geheimeinstellungen_anbieten(); };
    h.fehlersuche_zeigen = [] { fenster_zeigen(QStringLiteral("form76b")); };
    h.fenster_zeigen = fenster_nach_namen;
    // The dialog object is a temporary that lives just for this call.
    h.druckereinrichtung_zeigen = [](QWidget* fenster) {
        druck::Standarddialog(QStringLiteral("CMDialog1"), fenster).drucker_einrichten();
    };
    return h;
}

// Each call adds another pair of connections, so this belongs to the process start alone.
// programm_neu_starten calls programm_start directly and so does not double them.
void buchhaltung_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    // The window is looked up at each signal instead of being captured, so the connection stays
    // valid when the main window is closed or replaced.
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm, [] {
        if (buchhaltungsprogramm::MDIForm1* f = buchhaltungsprogramm::hauptfenster())
            buchhaltungsprogramm::hauptfenster_aktualisieren(*f);
    });
    // A change of client or data folders: the address and info databases close (the address
    // book and the info window go by themselves) and the transfer database window goes.
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, [] {
        adressdaten_entladen();
        grundlage::fenster_schliessen({QStringLiteral("Form111")});
    });
}

// Runs the presets first, then the stored settings, then the main window, and last the opening of
// a client or an assistant. It also serves the restart, so it must cope with a main window that
// already exists.
void programm_start(const QString& kontextzeile) {
    // One handler covers the start: an error shows its box and the next step runs.
    auto schritt = [](const std::function<void()>& arbeit) {
        // Only Laufzeitfehler is caught; other exceptions leave programm_start. The rest of the
        // failed step is skipped.
        try {
            arbeit();
        } catch (const Laufzeitfehler& f) {
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + f.text, MB_OK,
                            QStringLiteral("MAIN: Fehler !") + zahl_text(f.nummer));
        }
    };
    Bildschirmmitte = grundlage::bildschirmmitte_ermitteln();
    schritt(programmpfad_ermitteln);
    Anzeige_Assistent_Start = -1;
    Anzeige_Assistent_EBK = 0;
    schritt(dlltest_lesen);
    schritt(laufzeitdateien_pruefen);
    // The title window deletes itself on closing. The QPointer then turns null, which the check
    // before the later close() relies on.
    QPointer<grundlage::ZELVO_Titelbild> titel = new grundlage::ZELVO_Titelbild;
    titel->setAttribute(Qt::WA_DeleteOnClose);
    titel->show();
    Bild_Dienst = -1;
    CodeabfrageUmgehen = 0;
    druckrand_vorbelegen();
    Jahresstatus = 0;
    schritt(dateinamen_vorbelegen);
    schritt(oberflaeche_lesen);
    schritt(briefkopf_positionen_vorgeben);
    schritt(mahntext_vorbelegen);
    // A time of day as a fraction of 24 hours: 7.0 / 24.0 is about 0.2917, seven in the morning.
    // With integer literals the division would give 0.
    Standard_Uhrzeit = 7.0 / 24.0;
    schritt(systemkonten_vorbelegen);
    schritt(exportkontenplan_uebernehmen);
    schritt(buchungsarten_vorbelegen);
    schritt(monatsnamen_vorbelegen);
    // Not run through schritt, since that would show an error box.
    try {
        standardgliederung_anlegen();  // a table filler in memory: errors inside are passed over
    } catch (const Laufzeitfehler&) {
    }
    jahresliste_fuellen();
    schritt(vorbuchungsliste_vorbelegen);
    schritt(dateifilter_vorbelegen);
    schritt(zugriffsrechte_vorbelegen);
    schritt(steuerarten_vorbelegen);
    MWST_1 = 19;
    MWST_2 = 7;
    NeuesJahrModus = 0;
    // The presets above have to come before this call; a preset assigned later would overwrite a
    // loaded value.
    schritt([] { einstellungen_laden(0); });
    schritt(mandantenliste_lesen);
    schritt(ust_zeilen_aufbauen);

    buchhaltungsprogramm::MDIForm1* haupt = buchhaltungsprogramm::hauptfenster();
    // The connection is made only together with a new window, so a restart that finds the old one
    // does not refill the account box twice per signal. With haupt as context object the
    // connection ends with the window, and the captured pointer is not used after that.
    if (!haupt) {
        haupt = new buchhaltungsprogramm::MDIForm1;
        haupt->setAttribute(Qt::WA_DeleteOnClose);
        // A changed chart (a new account) reaches the main window's account box.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, haupt,
                         [haupt] { haupt->kontenliste_fuellen(); });
    }
    haupt->show();
    buchhaltungsprogramm::hauptfenster_aktualisieren(*haupt);
    statuszeile_setzen(QStringLiteral("Programmstart ..."), QString());

    // After a restart the context line is ignored, so the client of the first start is not opened
    // again.
    QString zeile = Neustart_Kennung ? QString() : kontextzeile;
    // A line without a comma counts as none: "abc" is cleared, "a,b" goes on to
    // mandantenkontext_setzen.
    if (!zeile.contains(QLatin1Char(','))) zeile.clear();
    if (!zeile.isEmpty()) {
        // zeile is captured by reference so that a refused context clears it and the assistant
        // branch below runs. If the step throws instead, zeile stays filled and no assistant
        // follows the error box.
        schritt([&zeile] {
            if (mandantenkontext_setzen(zeile, -1))
                jahr_nach_wahl(true);
            else
                zeile.clear();
        });
    }
    if (zeile.isEmpty()) {
        schritt([] {
            // The start assistant takes precedence; the second flag is looked at only when the
            // first is not -1.
            if (Anzeige_Assistent_Start == -1)
                buchhaltungsprogramm::startassistent_zeigen();
            else if (Anzeige_Assistent_EBK == -1)
                buchhaltungsprogramm::menuefenster_zeigen(QStringLiteral("form98b"), 0, false);
        });
    }
    if (SOUND_BEGINN == -1) klang_abspielen(SOUND_FILE_BEGINN);
    if (titel) titel->close();
    haupt->show();
}

// With JahrOffen at 1 the program first restarts in place, so the dialog opens over emptied data.
// The dialog reports its choice through jahr_nach_wahl.
void buchhaltung_mandant_auswaehlen() {
    if (JahrOffen == 1) programm_neu_starten();
    ModalerDialog = -1;
    {
        // The inner block destroys the dialog before ModalerDialog goes back to 0.
        grundlage::Form87 f(buchhaltungsprogramm::hauptfenster(), jahr_nach_wahl);
        f.exec();
    }
    ModalerDialog = 0;
    // Checked after the dialog is gone and the modal mark is cleared, so creating a client does
    // not run inside the selection.
    if (NeuanlageAngefordert == -1) mandant_anlegen(-1);
}

// Restarts without a new process: empties the data in memory, closes the windows and runs
// programm_start again. The callbacks and signal connections stay as they are.
void programm_neu_starten() {
    warten_beginnen();
    // The texts, class, free flag and second kind of every cell; the other fields stay.
    for (auto& klasse : Kontentabelle)
        for (KontoSatz& zelle : klasse) {
            zelle.Nummer.clear();
            zelle.Kurzzeichen.clear();
            zelle.Namen1.clear();
            zelle.Namen2.clear();
            zelle.Namen3.clear();
            zelle.Unterkonto.clear();
            zelle.Anlegen.clear();
            zelle.Klasse = 0;
            zelle.Frei = 0;
            zelle.Art2 = 0;
        }
    Afaliste.fill(AfaSatz{});
    // The upper bound is inclusive: a count of 3 clears entries 0 to 3. The second condition keeps
    // the index within DAUERBUCHUNGEN_MAX.
    for (int i = 0; i <= Dauerbuchungen_Anzahl && i <= DAUERBUCHUNGEN_MAX; ++i) Dauerbuchungsliste[size_t(i)] = {};
    LetzteBuchungen.fill(LetzteBuchungSatz{});
    // Reset before the windows close and programm_start runs, so both already find no year open.
    JahrOffen = 0;
    Buchungsjahr.clear();
    Mandantenkontext.Mandant.clear();
    Mandantenkontext.Jahresordner.clear();
    Zugriffscode.clear();
    zugriffsrechte_leeren();
    grundlage::alle_fenster_schliessen();
    // After the windows: the appointment window stores its changes into the client's file first.
    Terminliste.leeren();
    // Must be set before programm_start, which reads it to decide whether a context line counts.
    Neustart_Kennung = true;
    programm_start(QString());
    if (buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster())
        buchhaltungsprogramm::hauptfenster_aktualisieren(*h);
    warten_beenden();
}

// Takes a snapshot of the current counts; later changes to the lists do not reach the returned
// record.
buecher::BerichtsbestandSatz berichtsbestand_ermitteln() {
    buecher::BerichtsbestandSatz b;
    b.Termine = Terminliste.Anzahl;
    b.Afa = Afa_Letzter;
    b.Budget = Budget_Letzter;
    b.Vorbuchungen = Vorbuchungen_Letzter;
    b.Debitoren = Debitoren_Letzter;
    b.Kreditoren = Kreditoren_Letzter;
    b.Dauerbuchungen = Dauerbuchungen_Anzahl;
    b.Gliederungsart = Gliederungen.aktive_gliederung;
    // Only 0 and 1 are used as an index here. With another value, such as 2, the kind is still
    // reported, but the line count keeps the record's initial value.
    if (b.Gliederungsart == 0 || b.Gliederungsart == 1)
        b.Gliederungszeilen = Gliederungen.gliederung[static_cast<size_t>(b.Gliederungsart)].letzte_zeile;
    // Every state other than 0 counts as open here, -1 included. With no year open both change
    // fields keep their initial values.
    if (JahrOffen != 0) {
        // The booking changes of the year as its header holds them (records 23 and 24,
        // kept in memory while the year is open).
        b.Aenderungszaehler = Aenderungszaehler;
        // Trailing blanks go first, then at most ten characters remain: 12 characters ending in 4
        // blanks become 8, and 16 without trailing blanks are cut to 10.
        b.Aenderungsdatum = rechts_trimmen(Aenderungsdatum).left(10);
    }
    return b;
}

// Called by buchhaltung_starten before programm_start, so the code query is set up before a client
// can be opened.
void buchhaltung_ports_einrichten() { buecher::codeabfrage_einrichten(); }
