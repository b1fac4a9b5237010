#pragma once
// Statements straight through SQLite's own interface, for the benchmarks that set the
// engine alone beside the suite's path.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

// Runs sql; the engine's message as an exception when it fails.
inline void roh(sqlite3* s, const std::string& sql) {
    char* fehler = nullptr;
    if (sqlite3_exec(s, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        const std::string text = fehler ? fehler : "?";
        sqlite3_free(fehler);
        throw std::runtime_error(text);
    }
}
