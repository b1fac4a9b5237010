#pragma once
// The key lists of the article window: all articles or those whose field holds a search
// term, at most as many as the setting allows, sorted by key.
#include "platform/datenbank.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Artikeleintrag {
    int64_t nr = 0;
    QString schluessel;
};

// The search kinds 0..8 of the window's search panel.
inline constexpr int SUCHART_KOMPLETT = 8;
// The field a search kind looks in (kind 1 also in A_Bezeichnung2); empty for 8 and any
// other number.
QString suchart_feld(int suchart);

// The entries of a search kind: kind 8 all articles, 0..7 those whose field contains the
// term anywhere, every character of it taken literally and letters without regard to
// case. The first hoechstens rows in table order are taken, then sorted by key.
std::vector<Artikeleintrag> artikelliste_lesen(const Datenbank& db, int suchart, const QString& begriff,
                                               int64_t hoechstens);

// What a row meets to be in the list of a search kind and term: one set of conditions for
// each field the kind looks in (kind 1 two), a row of the list meets one of them. One empty
// set for kind 8 and any other number (every article).
std::vector<std::vector<Bedingung>> suchart_bedingungen(int suchart, const QString& begriff);

// The place of the first entry that the quick-find text finds: its start, or with a
// leading "*" anywhere in the key, letters without regard to case; -1 for none.
int schnellsuche(const std::vector<Artikeleintrag>& liste, const QString& text);
// The place of the entry of the row nr; -1 when the list holds none.
int listenplatz(const std::vector<Artikeleintrag>& liste, int64_t nr);
