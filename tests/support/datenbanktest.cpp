#include "datenbanktest.h"

#include "platform/programmstart.h"

#include <QDir>
#include <QFileInfo>

std::optional<Datenbankserver> testserver() {
    const QString host = qEnvironmentVariable("PGHOST");
    const QString port = qEnvironmentVariable("PGPORT");
    if (host.isEmpty() || port.isEmpty()) return std::nullopt;
    Datenbankserver s;
    s.server = host;
    s.port = port.toInt();
    s.datenbank = qEnvironmentVariable("PGDATABASE", QStringLiteral("postgres"));
    s.benutzer = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    return s;
}

void DatenbankTest::SetUp() {
    OrdnerTest::SetUp();
    QDir().mkpath(datenordner());
    if (auf_server()) {
        const auto s = testserver();
        if (!s) GTEST_SKIP() << "kein PostgreSQL-Server: PGHOST/PGPORT sind nicht gesetzt (tools/test startet einen "
                                "mit pg_virtualenv, wenn PostgreSQL installiert ist)";
        datenbankserver_vorgeben(*s);
    } else {
        datenbankserver_vorgeben(Datenbankserver{});
    }
}

void DatenbankTest::TearDown() {
    datenbankserver_vorgeben(std::nullopt);
    datenbankbeobachter_setzen({});
    netzlaufwerkpruefung_setzen({});
    programmstarter_setzen({});
    OrdnerTest::TearDown();
}

QString DatenbankTest::datenordner() const {
    return programmordner() + QFileInfo(wurzel_.path()).fileName() + QLatin1Char('/');
}

std::string testmaschine_name(const ::testing::TestParamInfo<Testmaschine>& info) {
    return info.param == Testmaschine::SQLite ? "SQLite" : "PostgreSQL";
}

void PrintTo(const Felddefinition& f, std::ostream* os) {
    *os << f.name.toStdString() << ":" << static_cast<int>(f.typ) << "(" << f.groesse << ")" << (f.zaehler ? "+" : "");
}

void PrintTo(const Indexdefinition& i, std::ostream* os) {
    *os << i.name.toStdString() << "[" << i.felder.join(QLatin1Char(',')).toStdString() << "]" << (i.eindeutig ? "!" : "");
}

void PrintTo(const Tabellendefinition& t, std::ostream* os) {
    *os << t.name.toStdString() << " {";
    for (const Felddefinition& f : t.felder) {
        PrintTo(f, os);
        *os << " ";
    }
    *os << "} ";
    for (const Indexdefinition& i : t.indexe) {
        PrintTo(i, os);
        *os << " ";
    }
}
