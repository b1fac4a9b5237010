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
        if (!s)
            GTEST_SKIP() << "kein PostgreSQL-Server: PGHOST/PGPORT sind nicht gesetzt (tools/test startet einen "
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

std::vector<Felddefinition> felder_aus(const QString& liste) {
    std::vector<Felddefinition> felder;
    for (const QString& f : liste.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList teile = f.split(QLatin1Char(':'));
        Felddefinition d;
        d.name = teile.at(0);
        const QString typ = teile.at(1);
        if (typ == QLatin1String("L*")) {
            d.typ = Feldtyp::Long;
            d.zaehler = true;
        } else if (typ == QLatin1String("I")) {
            d.typ = Feldtyp::Integer;
        } else if (typ == QLatin1String("D")) {
            d.typ = Feldtyp::Double;
        } else if (typ == QLatin1String("M")) {
            d.typ = Feldtyp::Memo;
        } else {
            d.typ = Feldtyp::Text;
            d.groesse = teile.at(2).toInt();
        }
        felder.push_back(d);
    }
    return felder;
}

void PrintTo(const Felddefinition& f, std::ostream* os) {
    *os << f.name.toStdString() << ":" << static_cast<int>(f.typ) << "(" << f.groesse << ")" << (f.zaehler ? "+" : "");
}

void PrintTo(const Indexdefinition& i, std::ostream* os) {
    *os << i.name.toStdString() << "[" << i.felder.join(QLatin1Char(',')).toStdString() << "]"
        << (i.eindeutig ? "!" : "");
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
