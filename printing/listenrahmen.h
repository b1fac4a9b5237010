#pragma once
// The common run of the accounting lists (trial balance, account statement, cash book,
// journal, charts of accounts, sum list): run start, title, amounts ending at their
// column, the page-break test, follow-up lines, column rules and the end of the run.
// Column positions are centimetres from the left edge of the sheet; y values twips
// unless a name says centimetres.
#include "foundation/druckeinstellungen.h"
#include "platform/geld.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Begins a list: the preview is reset and its first page cleared.
void listenlauf_beginnen(int16_t ziel);
// Ends a list: the footer, the end of the run and the status reset.
void listenlauf_beenden(int16_t ziel);

// Page number and page set-up of a list's page head with its letterhead flag and kind.
// kopf_oben_cm: where the list's column heads stand (their FO_..._OBEN); a page number whose
// place falls among them goes up onto the title line, clear of the heads.
void listenseite_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart, double kopf_oben_cm = -1);
// The same for a list whose title stands at Zeichen_oben and whose column heads stand kopfzeilen
// lines of its font below the title: a page number among the heads goes above the title. The
// target is left in the list's font.
void listenseite_unter_titel_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart, SchriftSatz& schrift,
                                        int kopfzeilen);

// Sets a layout font on the target; fett other than 0 or -1 keeps the font's own flag.
inline constexpr int16_t EIGENES_FETT = 1;
void listenschrift_setzen(int16_t ziel, SchriftSatz& schrift, int16_t fett = EIGENES_FETT);

// The title of a list: the name, a blank, the year of the open books, ", Stand: " and
// today's date "dd.mm.yyyy".
QString listentitel(const QString& name);
// The y (cm) of a title two text lines above the head's reference y: the sample word
// measured in the target's current font.
double titel_y(int16_t ziel, double bezug_cm, const QString& musterwort);
// Prints the title at the left margin, two lines of the current font above the reference y.
void listentitel_drucken(int16_t ziel, double bezug_cm, const QString& musterwort, const QString& titel);

// An amount as the lists print it: two decimals, converted to Euro where set, zero as
// an empty text unless null_zeigen.
QString listenbetrag(double wert, bool null_zeigen = false);
QString listenbetrag(Geld wert, bool null_zeigen = false);
// Where a text must start (cm) so that it ends at the column position (cm).
double rechtsbuendig_cm(int16_t ziel, double spalte_cm, const QString& text);
// Prints the text ending at the column position, on the line y (cm).
void rechtsbuendig_drucken(int16_t ziel, double spalte_cm, double y_cm, const QString& text);

// One field of a body line: its column, its text, and whether the text ends at the column.
struct Listenfeld {
    double spalte_cm = 0;
    QString text;
    bool rechtsbuendig = false;
};
// Prints the fields on one line, all at the y read before the first (trailing blanks cut).
void listenzeile_drucken(int16_t ziel, std::initializer_list<Listenfeld> felder);

// One column of a list for placing it: where the layout puts it (cm), whether its texts end
// there (amounts) or begin there, and the width of its widest text (twips), its head included.
struct Listenspalte {
    double spalte_cm = 0;
    bool rechtsbuendig = false;
    double breite = 0;
};
// The places (cm, in the order given) of a list's columns for the texts the whole list prints.
// A column keeps its stored place while its widest text fits; where the widest text of a column
// of amounts (ending at its place) would come nearer than the gap (twips) to the end of a column
// left of it, it and every column right of it move right by what it needs, so that each keeps
// its head and its rules. Texts beginning at their column move only with the columns before.
// Where that takes a text past the right limit (cm), the moved columns move back left into the
// room the stored gaps leave, never left of their stored places nor so far that two meet.
std::vector<double> spalten_einpassen(const std::vector<Listenspalte>& spalten, double rechts_cm, double abstand);
// The same, measured: each column's texts in the target's current font, one blank as the gap
// and the page's right margin (Rand_rechts) as the limit.
std::vector<double> spalten_einpassen(int16_t ziel, const std::vector<double>& spalten_cm,
                                      const std::vector<bool>& rechtsbuendig, const std::vector<QStringList>& texte);
// The places (cm, in the order given) of a document's columns around its text column (index
// text), whose words wrap and so give room to the others. The columns left of the text are
// placed as spalten_einpassen does, the text beginning where the last of them pushed it; those
// right of it are placed from the right limit (cm) leftwards: each keeps its stored place where
// its widest text ends there a gap (twips) before the next column and within the limit, and
// moves left by what it needs otherwise. text_ende_cm: where the text column then ends, the
// gap before the first column right of it (the limit where there is none).
std::vector<double> spalten_um_text_einpassen(const std::vector<Listenspalte>& spalten, size_t text, double rechts_cm,
                                              double abstand, double& text_ende_cm);
// The width (twips) of a column of amounts measured from a sample text: the sample's, or where
// the widest amount needs more, that amount's and one digit's more, so that it keeps a gap to
// the column before it. In the target's current font.
double betragsspalte_breite(int16_t ziel, const QString& muster, const QStringList& betraege);
// The places (cm) of a list's columns for one run, by the column's index: the layout's stored
// places (read when first asked for) until the run places the columns for the texts it prints,
// those then until the run's end.
class Spaltenlage {
public:
    // gespeichert: the stored places; rechtsbuendig: the columns whose texts end at their place.
    Spaltenlage(std::vector<double> (*gespeichert)(), std::vector<bool> rechtsbuendig);
    // The columns placed for each column's texts, in the target's current font (spalten_einpassen).
    void einpassen(int16_t ziel, const std::vector<QStringList>& texte);
    // The column's place for the run, or its stored one while the run has not placed the columns.
    double operator()(size_t spalte);
    // At the run's end: the next run starts from the stored places again.
    void zuruecksetzen();

private:
    std::vector<double> (*gespeichert_)();
    std::vector<bool> rechtsbuendig_;
    std::vector<double> lage_;
};
// The width of the target's page right of a position (twips): on a printer or a PDF file its
// printable area, on the preview the sheet.
double druckbreite_ab(int16_t ziel, double x);
// The width of a text in the target's current font (twips).
double textbreite(int16_t ziel, const QString& text);

// The line y of the target in centimetres (its current y / 567).
double zeile_y_cm(int16_t ziel);
// True when the current y has passed the page less the bottom margin (cm).
bool seitenumbruch_faellig(int16_t ziel, double unten_cm);

// With Druck_Zeile 1 or -1: each text that is not empty after removing leading blanks
// on a line of its own at x (cm), each at a freshly read y.
void folgezeilen_drucken(int16_t ziel, double x_cm, std::initializer_list<QString> texte);

// Vertical help rules at the column positions from the table top down to y (twips).
void spaltenlinien_ziehen(int16_t ziel, double tabellenkopf, double y, std::initializer_list<double> spalten_cm);
// A rule across the page (x 0 to the page width) at the current y; help rule or plain.
void querlinie_ziehen(int16_t ziel, bool hilfslinie);
// A rule from the left to the right margin at the current y; help rule or plain.
void randlinie_ziehen(int16_t ziel, bool hilfslinie);

// The width (twips) of a sample text of anzahl times the character in the target's font.
double musterbreite(int16_t ziel, QChar zeichen, int anzahl);
// A day number as "dd.mm.yyyy".
QString tagesdatum_text(double tag);

// One body line at the target's current y, read once: texts starting at or ending at a
// position in twips.
class Twipszeile {
public:
    explicit Twipszeile(int16_t ziel);
    void ab(double x, const QString& text) const;
    void bis(double x, const QString& text) const;

private:
    int16_t ziel_;
    double y_;
};
