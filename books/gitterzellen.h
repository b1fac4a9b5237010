#pragma once
// The cells of the books windows' grids, written through their properties.
#include <QObject>
#include <QString>

// One cell of a grid: the grid is any object with the properties Col, Row and Text (the
// books windows' Gitter); Col is set first, then Row, then Text. No grid: nothing changes.
void gitterzelle_schreiben(QObject* gitter, int zeile, int spalte, const QString& text);
// The member "gitter(index)" of the form's grid array.
void gitter_zelle_setzen(int gitterindex, QObject* form, int zeile, int spalte, const QString& text);
