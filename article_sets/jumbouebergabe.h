#pragma once
// The hand-over of a set and of a labour time to the window that picked it: the section
// Waren_Zwischenspeicher of ABLAGE.INI (emptied first) with the keys of its kind, and the
// two text files, in the format of the article hand-over.
#include "article_sets/jumborechnung.h"

#include <QList>
#include <QPair>
#include <QString>

using Uebergabewerte = QList<QPair<QString, QString>>;

// A set as one article: its purchase sums per cost kind and its average factors ("1" for a
// kind without sum), supplier "JUMBO".
Uebergabewerte jumbo_uebergabewerte(const QString& schluessel, const Jumbosummen& summen);
// A labour time: its minutes and wage factor as typed, supplier "Zeiten", its two texts.
Uebergabewerte zeit_uebergabewerte(const QString& schluessel, const QString& minuten, const QString& faktor,
                                   const QString& kurztext1, const QString& kurztext2);
