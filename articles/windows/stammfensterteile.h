#pragma once
// What the article window and the master windows of the article sets and labour times
// share: the button bar with its pictures, status texts and keys, the key list filled from
// its entries, the window's stored place, the point for a comma typed into a number, and
// Return and the arrow keys moving between the inputs.
#include "articles/artikelliste.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QEvent;
class QLineEdit;
class QListWidget;
class QWidget;

// One button of the bar: its control name, its text, its picture (empty: none), its status
// and help texts (both empty: none) and its key (0: none).
struct Stammknopf {
    const char* name;
    const char* text;
    const char* bild;
    const char* status;
    const char* hilfe;
    int taste;
};

// The bar "Menue_Leiste" of fenster with the buttons in their order, each named through
// merke; a button's key clicks it while it is visible. The caller connects the buttons.
QWidget* knopfleiste_bauen(QWidget* fenster, const QList<Stammknopf>& knoepfe,
                           const std::function<void(QWidget* element, const QString& name)>& merke);

// The entries as the lines of the key list, each with its row number, none chosen.
void schluesselliste_fuellen(QListWidget* liste, const std::vector<Artikeleintrag>& eintraege);

// Puts the window where it was last (by the stem of its geometry keys) and, unless it
// opens maximised, in the middle of the screen.
void stammfenster_platzieren(QWidget* fenster, const QString& fenstername);

// A comma typed into a number input becomes a point, the cursor staying where it was.
void komma_als_punkt(QLineEdit* eingabe, const QString& text);

// For a key press in an input: 1 for Return, Enter and Down (the next input), -1 for Up
// (the previous one), 0 for any other event.
int eingabetaste_richtung(const QEvent* ereignis);
