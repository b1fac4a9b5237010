#pragma once
// The launcher bar: the programs it starts, its picture areas, its settings in Leiste.INI
// and the start of a program or an accessory.
//
// A program of the suite is started from the installation folder (the folder of the
// launcher's own executable) by its file name and an empty argument list, never through a
// shell; the started program opens its client through its own start-up. An accessory (the
// clock, the text program) is a program the user configured by its absolute path in
// Leiste.INI [Zubehoer]; without one its picture area is not shown.
#include <QList>
#include <QString>

// The settings file of the bar, addressed by bare name: it lies in the folder that stands
// for the Windows folder.
inline const QString LEISTE_INI = QStringLiteral("Leiste.INI");
inline const QString LEISTE_FENSTER = QStringLiteral("Fenster");
inline const QString LEISTE_ZUBEHOER = QStringLiteral("Zubehoer");

// The views of Ansicht.
inline constexpr int ANSICHT_KURZ = 0;    // the short bar Form1
inline constexpr int ANSICHT_DETAIL = 1;  // the detail window Form2

// One program of the bar: the same eight in both views.
struct Leistenprogramm {
    int nummer = 0;        // 1..8
    QString knopf;         // "SSCommand1"
    QString beschriftung;  // the text on the button
    QString dateiname;     // the program file in the installation folder
    QString hinweistext;   // the hover text of its picture area on Form2
};
// The eight programs by number (entry 0 is program 1).
const QList<Leistenprogramm>& leistenprogramme();
const Leistenprogramm& leistenprogramm(int nummer);
// The order of the buttons from the top, on Form1 and in the panel of Form2.
const QList<int>& leistenreihenfolge();

enum class Zubehoer { Keins, Uhr, Schreibprogramm };

// One picture area of the detail window Form2.
struct Bildbereich {
    QString name;                         // "Image3"
    QString hinweistext;                  // shown on a mouse move; empty: none
    int programm = 0;                     // the program the area stands for (1..8); 0: none
    bool startet = false;                 // a click starts that program
    Zubehoer zubehoer = Zubehoer::Keins;  // started on a click
    int hinweis_links = 250;              // twips from the mouse to the hover label's left
};
const QList<Bildbereich>& bildbereiche();

// The whole-number read of the bar's settings (the old integer profile function): the
// digits at the start of the value; the default for a missing key or an empty value;
// 0 for a value that is negative or no number.
int leiste_zahl_lesen(const QString& abschnitt, const QString& schluessel, int vorgabe,
                      const QString& datei = LEISTE_INI);
// Writes one value as it stands; false when the file could not be written.
bool leiste_ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert,
                          const QString& datei = LEISTE_INI);

// Ansicht of [Fenster], default 1; any other value than 0 or 1 means no window.
int ansicht_lesen();
// Writes Ansicht as the number with its leading blank (" 0", " 1").
bool ansicht_schreiben(int ansicht);

// The place of the short bar in twips: Leiste_Top, Leiste_Left and Leiste_WindowState
// are read (default 0), Leiste_Width, Leiste_Height, Leiste_Top and Leiste_Left written.
struct Leistenlage {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
};
Leistenlage leistenlage_lesen();
// The four keys in one write, in the order Width, Height, Top, Left; false when the file
// could not be written (it is then unchanged).
bool leistenlage_schreiben(const Leistenlage& lage);

// The full path of a program of the bar in the installation folder.
QString leistenprogramm_pfad(const QString& dateiname);

// Starts a program of the bar by its file name with an empty argument list. A program that
// cannot be started is reported in the message "Fehler !" with the error number, its text
// and the full command; false then. The bar goes on either way.
bool programm_starten(const QString& name);

// The configured command of an accessory: the absolute path in Leiste.INI [Zubehoer]
// (Uhr, Schreibprogramm); empty when none is set or the value is not an absolute path.
QString zubehoer_befehl(Zubehoer zubehoer);
// Starts an accessory by its command; a failure is reported in the message
// "Datei_Laden:Fehler"; false then.
bool zubehoer_starten(const QString& befehl);
