#pragma once
// Rebuilding a year from its journal: a new, empty folder receives the account files of
// the chart, a fresh journal, the structures, the tax keys, the year header and an empty
// balance file, and every booking of the source folder's journal is posted again through
// the books core, with the booking kind it was first posted with. The source folder is only read. After a
// completed run the new folder is the open year's folder.
#include <QString>

#include <functional>

// One line of the run's progress display.
using Fortschrittsanzeige = std::function<void(const QString& zeile)>;

// True when the name can become the new folder: one non-empty path component, not "."
// or "..", no separator and no character a file name may not hold.
bool neuer_ordnername_zulaessig(const QString& name);

// The run from the evaluation of the paths on: quelle is the folder whose journal is read,
// ziel the folder in which the folder name is made. Refusals and errors are shown as
// boxes; true only when every booking was posted again.
bool journal_neu_buchen(const QString& quelle, const QString& ziel, const QString& name,
                        const Fortschrittsanzeige& fortschritt);
