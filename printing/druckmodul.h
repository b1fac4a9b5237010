#pragma once
// The print engine every printed output of the suite goes through. The caller passes
// the output target as the first argument of every operation: -1 the printer, 0 the
// screen preview. Positions are twips from the top-left corner of the sheet; layout
// values are centimetres, drawn at cm x 567. The engine emits its operations to the
// sink of the target and tells the status line, the busy pointer and the windows
// through the observer.
#include "foundation/druckeinstellungen.h"
#include "printing/druckausgabe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

inline constexpr int16_t ZIEL_DRUCKER = -1;
inline constexpr int16_t ZIEL_BILDSCHIRM = 0;

// The state of one print run, shared with the list reports.
struct DruckzustandSatz {
    int16_t Seitenbild = 0;     // preview page drawn on, from 0
    int16_t Seitenzaehler = 0;  // page breaks since the run began
    double Seitenbreite = 0;    // twips, set by every page set-up
    double Seitenhoehe = 0;
    double Zeile_y = 0;  // y of the current line
    double Block_y = 0;  // y noted by the engine's own blocks
    int16_t Druckziel_gemerkt = 0;
    int16_t Druckwahl = 0;  // choice of the printer choice: 0 screen, 1 printer
};
inline DruckzustandSatz Druckzustand;
// -1: every page the set-up begins on the printer gets a frame about the whole sheet, as
// the preview pages always do (the "Kontroll-Linie" of the calculation program's form
// generator). Kept for the program run only, off at its start.
inline int16_t Kontroll_Linie = 0;

// What the engine tells the rest of the program. The status line and the pointer go to
// the shared services (statuszeile_setzen, the mouse pointer) unless set here; the
// other empty functions do nothing. The windows of the print engine install theirs
// (druckfenster_einrichten).
struct Druckbeobachter {
    std::function<void(const QString& status, const QString& hilfe)> statuszeile;
    std::function<void()> statusleiste_neu_zeichnen;
    std::function<void(bool sanduhr)> mauszeiger;
    // The printer choice Form94, shown modally with the caption.
    std::function<void(const QString& titel)> druckerauswahl_zeigen;
    // The print setup Form37, shown modally.
    std::function<void()> druckeinrichtung_zeigen;
    // The preview window Form79: loaded (and shown), unloaded, its panel caption, repainted.
    std::function<void()> vorschau_laden;
    std::function<void()> vorschau_entladen;
    std::function<void(const QString& text)> vorschau_panel_setzen;
    std::function<void()> vorschau_neu_zeichnen;
    // The file dialog of a print into a PDF file, asked at the print's first output with
    // the proposal (pdf_vorschlag); empty: cancelled, nothing is printed. Not set: the
    // platform's file dialog (speicherdatei_waehlen) where the program installed one.
    std::function<QString(const QString& vorschlag)> pdfdatei_waehlen;
};

// The status line after a print into a PDF file: "Gedruckt in die PDF-Datei <file>".
QString pdf_statustext(const QString& datei);
// The message after a print into a PDF file the user chose: it names the file.
QString pdf_mitteilungstext(const QString& datei);

// Names the document of the next print (a price list, "Rechnung 4711"): the proposed PDF
// file carries it after the program's name. Without a name the caption passed to
// druckziel_waehlen names it.
void druck_dokument_benennen(const QString& name);
QString druck_dokumentname();

// Before a print into the PDF file of the current printer (nothing to do for a printer):
// a file set since the last print is taken as chosen, else the user is asked for one
// (pdf_datei_erfragen with the observer's dialog, else the platform's); without either
// dialog the current file is used as it is. The file's folder is checked. False:
// cancelled or reported, nothing is printed.
bool druck_pdfdatei_bereitstellen();
// After a file was written into: the status line names it, and a message too when the
// user chose it.
void druck_pdfdatei_melden(const QString& datei);
void druckbeobachter_setzen(Druckbeobachter beobachter);
Druckbeobachter& druckbeobachter();

// The sinks. The printer's sink is made at the first output of a run by the factory
// (default: the current printer, druckerausgabe_erzeugen); the preview's sink is the
// preview pages (vorschauseiten) unless another is set. Tests set recording sinks.
void druckerausgabe_setzen(std::function<std::unique_ptr<Druckausgabe>()> fabrik);
void vorschauausgabe_setzen(Druckausgabe* ausgabe);  // nullptr: the preview pages

// Whether the preview window is loaded.
bool druck_vorschau_geladen();
// Unloads the preview (the window closed by the user).
void druck_vorschau_entladen();

// --- Print run
int16_t druckziel_waehlen(const QString& titel);
void druck_ansicht_zuruecksetzen();
void druck_seite_leeren(int16_t index, int16_t ziel);
void druck_seite_neu(int16_t ziel, int16_t leeren);
void druck_beenden(int16_t ziel);
void druck_status_zuruecksetzen();
void druck_sanduhr_zeigen(int16_t ziel);
void druck_breitdruck_hinweisen(int16_t art);

// --- Primitives
void druck_text_ausgeben(int16_t ziel, double x_cm, double y_cm, const QString& text);
void druck_text_twips_ausgeben(int16_t ziel, double x, double y, const QString& text);
void druck_zeile_ausgeben(int16_t ziel, const QString& text);
void druck_leerzeile_ausgeben(int16_t ziel);
double druck_rechtsbuendig_berechnen(int16_t ziel, double x, const QString& text);
void druck_linie_ziehen(int16_t ziel, double x1, double y1, double x2, double y2, int16_t art);
void druck_hilfslinie_ziehen(int16_t ziel, double x1, double y1, double x2, double y2, int16_t art);
// One column of a table row: its x in cm and its text.
struct Tabellenspalte {
    double x = 0;
    QString text;
};
// Up to nine columns; columns not given are printed as x 0 with an empty text.
void druck_tabellenzeile_ausgeben(int16_t ziel, double y_cm, std::initializer_list<Tabellenspalte> spalten);
void druck_tabellenzeile_ausgeben(int16_t ziel, double y_cm, const std::array<Tabellenspalte, 9>& spalten);
// A name of fewer than three characters prints in Arial, a size of 0 or less at 9 points;
// name and groesse receive what is set.
void druck_schrift_setzen(int16_t ziel, int16_t fett, int16_t kursiv, QString& name, double& groesse,
                          int16_t unterstrichen);
// The font a print sets for a layout's font group (by the rule of druck_schrift_setzen): what a
// window shows in the printed font of a text takes.
Druckschrift druckschrift_der_gruppe(const SchriftSatz& s);
double druck_breite_lesen(int16_t ziel);
double druck_hoehe_lesen(int16_t ziel);
double druck_x_lesen(int16_t ziel);
double druck_y_lesen(int16_t ziel);
// The current font of the target (what the next text is printed in).
Druckschrift druck_schrift_lesen(int16_t ziel);
// Sets the current position of the target (CurrentX / CurrentY), twips.
void druck_position_setzen(int16_t ziel, double x, double y);

// --- Page head and foot (the page set-up with the letterhead: seitenkopf.h)
void druck_seitenzahl_ausgeben(int16_t ziel, int16_t seitenzahl);
void druck_kopfzeile_ausgeben(int16_t ziel, int16_t briefkopf);
void druck_fusszeile_ausgeben(int16_t ziel, double rand_links);
// True when druck_kopfzeile_ausgeben prints the head line (with the letterhead flag -1), and
// when druck_fusszeile_ausgeben prints the foot line (its rule and text at Fusszeile_oben).
bool kopfzeile_wird_gedruckt(int16_t briefkopf);
bool fusszeile_wird_gedruckt();

// The number of the printer's page being printed (1 from the start of a document).
int druck_druckerseite();
