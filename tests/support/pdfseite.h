#pragma once
// A printed PDF read back as pages of words with their boxes (poppler's
// pdftotext -bbox-layout), the checks a printed document must pass, and its pages
// turned into pictures (poppler's pdftoppm).
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// One word with its box in points (origin at the page's top-left corner), its page and the
// flow, block and line of the page it belongs to (numbered from 0 on each page).
struct PdfWort {
    QString text;
    QRectF box;
    int seite = 0;  // from 1
    int fluss = 0;
    int block = 0;
    int zeile = 0;  // counted over the whole page, not within the block
};

struct PdfSeite {
    int nummer = 0;                // from 1
    double breite = 0, hoehe = 0;  // points
    QList<PdfWort> woerter;

    // The words of each line joined by one blank, the lines by "\n".
    QString text() const;
    // The words whose boxes lie wholly inside the rectangle (with the tolerance), and
    // the text of the lines they make up.
    QList<PdfWort> woerter_in(const QRectF& rechteck, double toleranz = 0.5) const;
    QString text_in(const QRectF& rechteck, double toleranz = 0.5) const;
    // The first word with exactly this text, or nullptr.
    const PdfWort* wort(const QString& text) const;
    // The words with exactly this text.
    QList<PdfWort> alle(const QString& text) const;
};

struct PdfDokument {
    QList<PdfSeite> seiten;
    QString fehler;  // empty when the file was read
    bool gelesen() const { return fehler.isEmpty(); }
    // All pages' texts, each page ended by "\f".
    QString text() const;
    // The first word with exactly this text on the page (from 1), or nullptr.
    const PdfWort* wort(int seite, const QString& text) const;
    // The words of all pages, page by page.
    QList<PdfWort> woerter() const;
    // The words printed on the line of the first word with exactly this text (the words
    // whose middle lies within half its height of its middle), from left to right, joined by
    // one blank; empty when no page holds the word.
    QString druckzeile(const QString& wort) const;
};

// Runs pdftotext -bbox-layout on the file; a missing tool or file gives the error text.
PdfDokument pdf_lesen(const QString& pfad);

// Two words of different lines whose boxes overlap by more than the tolerance (points,
// taken off each box's edges before comparing: a font's ascent and descent let lines
// set close touch a little), one description per pair; empty when the page is clean.
// Words of one line that overlap count too (text drawn over text on one baseline).
QStringList ueberlappungen(const PdfSeite& seite, double toleranz = 1.0);

// The printable area of a page: the page less the free edge on each side (points).
QRectF bedruckbarer_bereich(const PdfSeite& seite, double rand_pt);
// The words that reach outside the rectangle, one description each; empty when none.
QStringList ausserhalb(const PdfSeite& seite, const QRectF& bereich, double toleranz = 0.5);

// The words that reach into the sheet's edge (points, on every side) or past the right
// margin (points from the sheet's right edge) where that lies further in, one description
// each; empty when none.
QStringList am_rand(const PdfSeite& seite, double blattrand_pt, double rechts_pt);

// Both checks of a page at once: overlaps, then the words outside the printable area with
// that free edge; empty when the page is clean.
QStringList seite_pruefen(const PdfSeite& seite, double rand_pt);

// Points from a printed position in twips, measured from the printable area's corner.
double twips_zu_pt(double twips);

// Renders the pages as PNG files "<praefix>-<n>.png" (n from 1, zero-padded as pdftoppm
// numbers them) at the resolution, grey where asked; returns the files written in page order,
// empty on failure. erste/letzte limit the pages (0: from the first / to the last).
QStringList pdf_als_bilder(const QString& pdf, const QString& praefix, int dpi = 60, bool grau = true, int erste = 0,
                           int letzte = 0);

// Where reference pictures are kept: the folder named by the environment variable
// ZELVO_DRUCKBILDER, empty when it is not set. bilder_ablegen copies the pictures there
// as "<name>-seite<n>.png" (n from 1) and returns the files written; nothing without it.
QString bilderablage();
QStringList bilder_ablegen(const QStringList& bilder, const QString& name);
