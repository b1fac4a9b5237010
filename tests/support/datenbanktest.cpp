#include "datenbanktest.h"

#include "foundation/meldungen.h"
#include "platform/mauszeiger.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>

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

namespace {

// The server of this test as four arguments of a second program (server, port, database, user;
// an empty server for the files), and the second program's setting from them.
QStringList serverargumente() {
    const Datenbankserver s = datenbankserver();
    return {s.server, QString::number(s.port), s.datenbank, s.benutzer};
}
void server_aus_argumenten(const QStringList& argumente, int ab) {
    Datenbankserver server;
    server.server = argumente.value(ab);
    server.port = argumente.value(ab + 1).toInt();
    server.datenbank = argumente.value(ab + 2);
    server.benutzer = argumente.value(ab + 3);
    datenbankserver_vorgeben(server);
}

}  // namespace

void paarschreiber_starten(QProcess& p, const QString& pfad, const QString& tabelle, const QString& feld1,
                           const QString& feld2, int64_t schluessel, int dauer_ms) {
    p.start(testprogramm_pfad(),
            QStringList{QStringLiteral("--kindprozess"), QStringLiteral("paarweise_schreiben"), pfad, tabelle, feld1,
                        feld2, QString::number(schluessel), QString::number(dauer_ms)}
                << serverargumente());
}

// The second program of paarschreiber_starten.
KINDAUFGABE(paarweise_schreiben) {
    server_aus_argumenten(argumente, 6);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(argumente[1]);
        if (!r.gehe_zu(argumente[4].toLongLong())) return 2;
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 1; uhr.elapsed() < argumente[5].toInt(); ++i) {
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

Fremdsperre::Fremdsperre(const QString& pfad, const QString& tabelle)
    : frei_(QFileInfo(pfad).absolutePath() + QStringLiteral("/fremdsperre_frei_") +
            QUuid::createUuid().toString(QUuid::Id128).left(12)) {
    p_.start(testprogramm_pfad(),
             QStringList{QStringLiteral("--kindprozess"), QStringLiteral("fremdsperre_halten"), pfad, tabelle, frei_}
                 << serverargumente());
    QByteArray gelesen;
    while (!gelesen.contains("gesperrt")) {
        if (!p_.waitForReadyRead(60000)) {
            ADD_FAILURE() << "die Sperre des anderen Programms fehlt: " << p_.readAllStandardError().toStdString();
            return;
        }
        gelesen += p_.readAllStandardOutput();
    }
}

Fremdsperre::~Fremdsperre() {
    freigeben();
    if (!p_.waitForFinished(60000)) ADD_FAILURE() << "das Programm mit der Sperre endet nicht";
    if (p_.exitCode() != 0) ADD_FAILURE() << p_.readAllStandardError().toStdString();
    QFile::remove(frei_);
}

void Fremdsperre::freigeben() const {
    QFile f(frei_);
    if (!f.exists() && !f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "nicht angelegt: " << frei_.toStdString();
}

// The other program of Fremdsperre: takes the lock, says "gesperrt" and holds it until the file
// named appears.
KINDAUFGABE(fremdsperre_halten) {
    server_aus_argumenten(argumente, 3);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        db.transaktion([&] {
            db.schreiber_sperren(argumente[1]);
            printf("gesperrt\n");
            fflush(stdout);
            // Only against a hang: a test that never lets go ends here after ten minutes.
            for (int i = 0; i < 120000 && !QFileInfo::exists(argumente[2]); ++i) QThread::msleep(5);
        });
    } catch (const Datenbankfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 1;
    }
    return 0;
}

namespace {

// Whether the thread tid sleeps in a system call that waits a time (nanosleep, clock_nanosleep):
// SQLite's wait for a lock.
bool schlaeft(pid_t tid) {
    QFile f(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray nummer = f.readAll().split(' ').value(0).trimmed();
    return nummer == "35" || nummer == "230";
}

}  // namespace

bool beim_sperrwarten(const QString& pfad, const QString& tabelle, const std::function<void()>& arbeit,
                      const std::function<void()>& beim_warten) {
    const pid_t tid = static_cast<pid_t>(::syscall(SYS_gettid));
    const std::optional<Datenbankserver> server =
        datenbankserver().gesetzt() ? std::optional(datenbankserver()) : std::nullopt;
    const QString schema = server ? server_schema(pfad) : QString();
    std::atomic<bool> fertig = false;
    std::atomic<bool> gesehen = false;
    std::thread wache([&] {
        const QString name = QStringLiteral("sperrwache_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            std::optional<QSqlQuery> frage;
            if (server) {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                db.setHostName(server->server);
                db.setPort(server->port);
                db.setDatabaseName(server->datenbank);
                db.setUserName(server->benutzer);
                if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
                frage.emplace(db);
                frage->prepare(QStringLiteral(
                    "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation JOIN pg_namespace n "
                    "ON n.oid = c.relnamespace WHERE NOT l.granted AND n.nspname = ? AND c.relname = ?"));
            }
            const auto wartet = [&] {
                if (!frage) return schlaeft(tid);
                frage->addBindValue(schema);
                frage->addBindValue(tabelle);
                return frage->exec() && frage->next() && frage->value(0).toInt() > 0;
            };
            while (!fertig) {
                if (wartet()) {
                    gesehen = true;
                    beim_warten();
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        if (server) QSqlDatabase::removeDatabase(name);
    });
    arbeit();
    fertig = true;
    wache.join();
    return gesehen;
}

struct Anzeigeaufnahme::Daten {
    mutable std::mutex m;
    int zeiger = ZEIGER_STANDARD;
    QString status;
    QStringList verlauf;
};

Anzeigeaufnahme::Anzeigeaufnahme() : d_(std::make_shared<Daten>()) {
    d_->zeiger = mauszeiger_aktuell();
    mauszeigeranzeige_setzen([d = d_](int zeiger) {
        std::lock_guard<std::mutex> l(d->m);
        d->zeiger = zeiger;
        d->verlauf << QStringLiteral("Zeiger %1").arg(zeiger);
    });
    Hauptfensterzugang z;
    z.statustext_setzen = [d = d_](const QString& t) {
        std::lock_guard<std::mutex> l(d->m);
        d->status = t;
        d->verlauf << QStringLiteral("Status ") + t;
    };
    hauptfensterzugang_setzen(z);
}

Anzeigeaufnahme::~Anzeigeaufnahme() {
    mauszeigeranzeige_setzen({});
    hauptfensterzugang_setzen({});
}

int Anzeigeaufnahme::zeiger() const {
    std::lock_guard<std::mutex> l(d_->m);
    return d_->zeiger;
}

QString Anzeigeaufnahme::status() const {
    std::lock_guard<std::mutex> l(d_->m);
    return d_->status;
}

QStringList Anzeigeaufnahme::verlauf() const {
    std::lock_guard<std::mutex> l(d_->m);
    return d_->verlauf;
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
