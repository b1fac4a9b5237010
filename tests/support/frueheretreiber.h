#pragma once
// The drivers of the earlier version of the suite (tests/frueher/), built by the test build from
// the clone's history: real processes of an earlier workstation beside this version's.
#include <QString>

// The path of the driver name, empty where the clone held no such version and nothing was built
// (a test then skips with words).
QString frueher_treiber_pfad(const QString& name);
