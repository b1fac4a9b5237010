/*
 * Holds the fixed table of program names and version dates. One lookup serves both the date and
 * the name check, and setting the program constants takes its date from there.
 */
#include "foundation/programmkennungen.h"

#include "foundation/globale.h"

namespace {

struct Programmkennung {
    const char* name;
    const char* datum;
};

// Every program of the suite but the launcher bar, which has no about box.
constexpr Programmkennung PROGRAMME[] = {
    {"ZELVO NT", "08.03.1997"},   {"QUOTRIX NT", "04.03.1997"}, {"ITMO NT", "07.03.1997"},
    {"TSKV NT", "09.03.1997"},    {"SCRV NT", "08.03.1997"},    {"SRVTS NT -Alpha-", "07.03.1997"},
    {"Kontaxa NT", "07.03.1997"},
};

// Blanks around the name are ignored, but case and inner blanks must match. The pointer leads into
// the constant table, so it stays valid; nullptr means no such program.
const Programmkennung* suchen(const QString& name) {
    const QString n = name.trimmed();
    for (const Programmkennung& p : PROGRAMME)
        if (n == QLatin1String(p.name)) return &p;
    return nullptr;
}

}  // namespace

QString versionsdatum_von(const QString& programmname) {
    const Programmkennung* p = suchen(programmname);
    return p ? QString::fromLatin1(p->datum) : QString();
}

bool ist_programmname(const QString& text) { return suchen(text) != nullptr; }

void programmkonstanten_setzen(const QString& name, const QString& version) {
    Programmname = name;
    Programmversion = version;
    // A name outside the table leaves the date empty, while name and version are set all the same.
    Versionsdatum = versionsdatum_von(name);
}
