#pragma once
// What the windows of the chart, the bookings, the lists, the closing and the payments share
// with the chart windows: the tool bar, the structure, account and VAT lists, the month
// picker, the one instance of a window and the word to the open chart window (the names of
// control arrays and the twips come with it). It opens no window: each window opens the
// ones it shows through their own headers, and the program opens them by name through
// kontenfenster.h.
#include "foundation/fenstergeometrie.h"         // pixel_aus_twips
#include "foundation/windows/dialogbausteine.h"  // feldname
#include "foundation/windows/kleindialoge.h"     // Suchbegriffdialog, suchbegriff_abfragen

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace konten {

// The tool bar Menue_Leiste of a window with its buttons, each dressed with its picture
// and caption as the settings say; knoepfe receives them in order.
struct Leistenknopf {
    const char* name;
    const char* bild;
    QString text;
};
QWidget* kontenleiste_anlegen(QWidget* fenster, const QList<Leistenknopf>& knoepfe, QList<QPushButton*>& erzeugt);

// The mouse-over help of a copy button: one pair of texts while nothing is marked, the
// other while a source is marked.
void kopierhilfe_anbinden(QWidget* knopf, std::function<bool()> markiert);

// The lines 0 to letzte_zeile of the year's two structures into two lists, three blanks
// before a line of level 1 (position i = line i).
void strukturlisten_fuellen(QListWidget* einfach, QListWidget* komplex);
// The entry erster and then the display text of every used account (class, then slot)
// into both boxes; nummern receives the accounts' numbers (entry i + 1 = nummern[i]).
// treffer: the cell index (klasse * 331 + slot) to look for; its entry position is returned
// (0 when not there).
int kontenboxen_fuellen(QComboBox* a, QComboBox* b, const QString& erster, QStringList& nummern, int treffer = -1,
                        int* treffer_b_zelle = nullptr, int* treffer_b = nullptr);
// "- keine Zuordnung" and the lines 1 to 113 of the VAT return (entry n = line n); with
// nummern each text is preceded by its line number and a blank.
void ustliste_fuellen(QComboBox* box, bool nummern);
// The first name line of the account typed into an account box (as konto_pruefen finds
// it), "?" when there is no such account.
QString kontoname_zur_eingabe(const QString& eingabe);

// The month picker (1..12, 0 the whole year), shown modally with ModalerDialog set: the
// port Kontenports.monatsdialog, or else the month choice Form26. The search-term dialog
// is suchbegriff_abfragen of the small dialogs.
int16_t monat_waehlen();

// The one window of its kind: made on first use (a window that deletes itself on closing
// leaves the pointer empty again).
template <typename Fenster>
Fenster* einzelfenster(QPointer<Fenster>& offen) {
    if (!offen) offen = new Fenster();
    return offen;
}
// Shows the window and brings it to the front.
void nach_vorn(QWidget* fenster);

// The word to the open chart window Form7: a window that created an account with
// "Kontenplan nach Eingabe updaten" asks it to draw its class again.
class Kontenplananzeige : public QObject {
    Q_OBJECT
signals:
    void neu_zeichnen();
};
Kontenplananzeige& kontenplananzeige();

}  // namespace konten
