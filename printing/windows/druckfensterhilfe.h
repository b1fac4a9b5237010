#pragma once
// What the windows of the print engine share: the common dialogs (printer set-up, font,
// PDF file), which tests replace, and small input helpers.
#include "foundation/druckeinstellungen.h"
#include "foundation/zahleingabe.h"

#include <QObject>
#include <QString>

#include <functional>

namespace grundlage {
class Diagramm;
}
class QLineEdit;
class QPushButton;
class QWidget;

#include <QList>
#include <QStringList>

namespace druck {

// The common-dialog control of a window (CMDialog1 / cmdialog1). Cancelling is not an
// error: the functions return false and change nothing.
class Standarddialog : public QObject {
public:
    Standarddialog(const QString& name, QWidget* fenster);
    // The printer set-up dialog; the choice becomes the program's current printer.
    bool drucker_einrichten();
    // The font dialog preset with the font; the choice is written into it.
    bool schrift_waehlen(SchriftSatz& schrift);
    // The PDF file to print into, the platform's file dialog opened on the proposal; empty
    // when cancelled.
    QString pdf_datei_waehlen(const QString& vorgabe);

    // Replacements for the real dialogs (tests); empty: the platform's dialogs.
    static inline std::function<bool(QWidget*)> drucker_einrichten_ersatz;
    static inline std::function<bool(SchriftSatz&)> schrift_waehlen_ersatz;
    static inline std::function<QString(const QString&)> pdf_datei_ersatz;

private:
    QWidget* fenster_;
};

// The tool bar Menue_Leiste with the named buttons in a row (returned in that order); a hidden
// button keeps its place.
QWidget* knopfleiste_anlegen(QWidget* eltern, const QStringList& namen, QList<QPushButton*>& knoepfe);
// The bar of the two layout editors: OK, "Abbrechen" (closes the window, nothing stored)
// and "Berechnen" (the printer set-up of the common dialog), with their pictures, captions
// and status-line texts. The caller connects OK.
struct Editorleiste {
    QWidget* leiste = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    QPushButton* berechnen = nullptr;
};
Editorleiste editorleiste_anlegen(QWidget* fenster, Standarddialog* dialog, const QString& berechnen_hilfe);
// A font button of a layout editor: the font dialog preset with the font; the choice is in
// force at once, also when the editor is then left without storing.
void schriftknopf_anbinden(QPushButton* knopf, Standarddialog* dialog, SchriftSatz& schrift);

// A comma typed into the text box becomes a point.
void komma_zu_punkt_anbinden(QLineEdit* feld);
// The rule of a box where a length on the sheet is typed in centimetres (a margin, a place):
// no sign, and no more than the settings file keeps of it in its plain form and shows again,
// at most 4 decimals (fewer where the window shows fewer) and below a thousand million.
Zahlregel laengenregel(int stellen = 4);
// A click on the widget (a label) calls the function.
void klick_anbinden(QWidget* element, std::function<void()> aktion);
// A number with at most two decimals in the German form; a whole number keeps its
// decimal sign ("29,7", "21,").
QString zahl_kurz_formatieren(double wert);
// Prints the graph on the program's current printer (or into its PDF file, asked for as
// every print into a PDF file is).
bool diagramm_drucken(grundlage::Diagramm& graph);

}  // namespace druck
