#pragma once
// The engine a database benchmark runs on: SQLite, or the PostgreSQL server of
// PGHOST/PGPORT (PGUSER, PGDATABASE) when they are set, as inside pg_virtualenv.
#include "platform/datenbank.h"

#include <QtGlobal>

#include <cstdint>

inline bool server_vorhanden() {
    return !qEnvironmentVariable("PGHOST").isEmpty() && !qEnvironmentVariable("PGPORT").isEmpty();
}

// Arg 0: SQLite; 1: the server.
inline void maschine_waehlen(int64_t art) {
    if (art == 0) {
        datenbankserver_vorgeben(Datenbankserver{});
        return;
    }
    Datenbankserver s;
    s.server = qEnvironmentVariable("PGHOST");
    s.port = qEnvironmentVariable("PGPORT").toInt();
    s.datenbank = qEnvironmentVariable("PGDATABASE", QStringLiteral("postgres"));
    s.benutzer = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    datenbankserver_vorgeben(s);
}
