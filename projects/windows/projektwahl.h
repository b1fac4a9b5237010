#pragma once
// The project pick of the programs that take a project into a header: the calculation's
// document head and the letter head. The project window is shown modally; a double click
// on a project hands its number and name over.
#include <QString>

#include <optional>
#include <utility>

namespace projekte {

// The project database's defaults, at the start of a program that picks.
void projektwahl_vorbereiten();

// The pick: number and name of the project handed over, each within its column of the
// project table (number 10, name 40 characters), as the header's boxes take them; nothing
// when the window was left without a pick or the database could not be opened.
std::optional<std::pair<QString, QString>> projekt_waehlen();

}  // namespace projekte
