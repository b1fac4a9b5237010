#pragma once
// What the article window and the master windows of the article sets and labour times
// share beside the data-window kit: the key list filled from its entries, Return and the
// arrow keys moving between the inputs, and the search panel shown in front of the other
// controls.
#include "articles/artikelliste.h"

#include <QString>

#include <vector>

class QEvent;
class QListWidget;
class QWidget;

namespace artikel {

// The entries as the lines of the key list, each with its row number, none chosen.
void schluesselliste_fuellen(QListWidget* liste, const std::vector<Artikeleintrag>& eintraege);

// For a key press in an input: 1 for Return, Enter and Down (the next input), -1 for Up
// (the previous one), 0 for any other event.
int eingabetaste_richtung(const QEvent* ereignis);

// The search panel: a child of the window outside its layouts, so that showing it never
// makes the window larger. Shown in front of the other controls at the anchor's top left
// corner (moved up or left as far as the window needs to hold it whole); hidden when shown.
void suchpanel_anlegen(QWidget* panel);
void suchpanel_umschalten(QWidget* panel, const QWidget* anker);

}  // namespace artikel
