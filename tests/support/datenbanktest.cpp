#include "datenbanktest.h"

#include "platform/programmstart.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <limits>

#include <poll.h>
#include <unistd.h>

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

void paarschreiber_starten(QProcess& p, const QString& pfad, const QString& tabelle, const QString& feld1,
                           const QString& feld2, int64_t schluessel) {
    const Datenbankserver s = datenbankserver();
    p.start(testprogramm_pfad(),
            {QStringLiteral("--kindprozess"), QStringLiteral("paarweise_schreiben"), pfad, tabelle, feld1, feld2,
             QString::number(schluessel), s.server, QString::number(s.port), s.datenbank, s.benutzer});
}

std::set<int64_t> lesen_waehrend_paarschreiber(QProcess& schreiber, const std::function<int64_t()>& lesen,
                                               int64_t mindestens) {
    std::set<int64_t> gesehen;
    const QDeadlineTimer frist(120000);
    for (int i = 0; gesehen.size() < 3 || *gesehen.rbegin() < mindestens; ++i) {
        gesehen.insert(lesen());
        if (i % 64 != 0) continue;
        if (schreiber.state() == QProcess::NotRunning || schreiber.waitForFinished(0)) break;
        if (frist.hasExpired()) {
            ADD_FAILURE() << "the row read " << i << " times gave " << gesehen.size() << " numbers, the highest "
                          << *gesehen.rbegin();
            break;
        }
    }
    schreiber.closeWriteChannel();
    if (schreiber.state() != QProcess::NotRunning) EXPECT_TRUE(schreiber.waitForFinished(60000));
    return gesehen;
}

// The second program of paarschreiber_starten.
KINDAUFGABE(paarweise_schreiben) {
    Datenbankserver server;
    server.server = argumente.value(5);
    server.port = argumente.value(6).toInt();
    server.datenbank = argumente.value(7);
    server.benutzer = argumente.value(8);
    datenbankserver_vorgeben(server);
    // Its input closed (or a line on it) ends it.
    const auto eingabe_zu = [] {
        pollfd ein{STDIN_FILENO, POLLIN, 0};
        return ::poll(&ein, 1, 0) > 0;
    };
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(argumente[1]);
        if (!r.gehe_zu(argumente[4].toLongLong())) return 2;
        for (int i = 1; !eingabe_zu(); ++i) {
            r.bearbeiten();
            r.setzen(argumente[2], QString::number(i));
            r.setzen(argumente[3], QString::number(i));
            r.speichern();
        }
    } catch (const Datenbankfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 1;
    }
    return 0;
}

namespace {

QSqlQuery abfragen(const QString& verbindung, const QString& sql, const QVariantList& werte = {}) {
    QSqlQuery q(QSqlDatabase::database(verbindung));
    if (werte.isEmpty()) {
        if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    q.prepare(sql);
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

}  // namespace

Serveranweisungen::Serveranweisungen(const Datenbankserver& server)
    : name_(QStringLiteral("zaehlung_") + QUuid::createUuid().toString(QUuid::Id128).left(12)),
      leser_(QStringLiteral("statistik_") + name_) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), leser_);
    db.setHostName(server.server);
    db.setPort(server.port);
    db.setDatabaseName(server.datenbank);
    db.setUserName(server.benutzer);
    if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
    abfragen(leser_, QStringLiteral("CREATE DATABASE ") + name_);
    Datenbankserver eigen = server;
    eigen.datenbank = name_;
    datenbankserver_vorgeben(eigen);
}

Serveranweisungen::~Serveranweisungen() {
    datenbanken_schliessen();
    abfragen(leser_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    QSqlDatabase::database(leser_).close();
    QSqlDatabase::removeDatabase(leser_);
}

int64_t Serveranweisungen::zaehlen() {
    for (const QString& n : QSqlDatabase::connectionNames()) {
        if (n == leser_) continue;
        const QSqlDatabase db = QSqlDatabase::database(n, false);
        if (!db.isOpen() || db.driverName() != QLatin1String("QPSQL") || db.databaseName() != name_) continue;
        abfragen(n, QStringLiteral("SELECT pg_stat_force_next_flush() FROM (SELECT 1 FROM pg_namespace LIMIT 1) AS x"));
        ++eigene_;
    }
    abfragen(leser_, QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    QSqlQuery q = abfragen(
        leser_, QStringLiteral("SELECT xact_commit + xact_rollback FROM pg_stat_database WHERE datname = ?"), {name_});
    return (q.next() ? q.value(0).toLongLong() : 0) - eigene_;
}

int64_t Serveranweisungen::von(const std::function<void()>& arbeit, int laeufe) {
    int64_t wenigste = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < laeufe; ++i) {
        const int64_t vorher = zaehlen();
        arbeit();
        wenigste = std::min(wenigste, zaehlen() - vorher);
    }
    return wenigste;
}
