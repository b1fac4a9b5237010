/*
 * Gives database tests an engine and a place of their own, and lets them provoke locks, broken
 * connections and concurrent writers. The server comes from PGHOST and PGPORT; the first request
 * creates one database for the whole test program, kept in a static record, handed to child
 * programs through the environment and dropped at exit. The fixture then separates its tests by
 * the name of their folder. Second programs are this test program started again with a task name,
 * the task's arguments and the server's data in a fixed order. A throwaway cluster can be set up,
 * stopped and restarted apart from the shared server.
 */
#include "datenbanktest.h"

#include "foundation/meldungen.h"
#include "platform/datenbank_schemawahl.h"
#include "platform/mauszeiger.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/syscall.h>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The name of the database of this test program's own, in the environment of the programs it starts.
constexpr const char* EIGENE_TESTDATENBANK = "ZELVO_TESTDATENBANK";

// An empty name means that no database has been chosen yet. The process number stays 0 when the
// name was inherited or is that of the cluster's own database, so that such a database is not
// dropped here.
struct Eigene_testdatenbank {
    QByteArray server, port, benutzer, grunddatenbank, name;
    pid_t angelegt_von = 0;
};

// The record is built at the first call, before the exit handler is registered, and is therefore
// destroyed after that handler has run.
Eigene_testdatenbank& eigene_testdatenbank() {
    static Eigene_testdatenbank d;
    return d;
}

// One statement on the cluster's own database, through the server's client library (also while the
// program ends, when Qt's drivers may be gone).
bool im_cluster_ausfuehren(const Eigene_testdatenbank& d, const QByteArray& sql) {
    const char* const schluessel[] = {"host", "port", "dbname", "user", nullptr};
    const char* const werte[] = {d.server.constData(), d.port.constData(), d.grunddatenbank.constData(),
                                 d.benutzer.constData(), nullptr};
    // The last argument 0 makes the library take dbname literally instead of reading it as a
    // connection string.
    PGconn* c = PQconnectdbParams(schluessel, werte, 0);
    bool gelungen = false;
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, sql.constData());
        gelungen = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    // A connection that failed must be released too, so this stands outside the check.
    PQfinish(c);
    return gelungen;
}

void eigene_testdatenbank_loeschen() {
    const Eigene_testdatenbank& d = eigene_testdatenbank();
    // Only by the program that made it: a forked child that ends leaves it to its parent.
    if (d.angelegt_von != ::getpid()) return;
    // FORCE ends sessions still open in the database; without it the server would refuse the drop.
    im_cluster_ausfuehren(d, "DROP DATABASE IF EXISTS \"" + d.name + "\" WITH (FORCE)");
}

// Settles the name once per process: a name already chosen, then one inherited from the starting
// program, then a newly created database, and last the cluster's own database. The lock keeps two
// threads from creating one each.
QString testdatenbank(const QString& server, const QString& port, const QString& benutzer) {
    static std::mutex sperre;
    const std::lock_guard<std::mutex> l(sperre);
    Eigene_testdatenbank& d = eigene_testdatenbank();
    if (!d.name.isEmpty()) return QString::fromUtf8(d.name);
    const QByteArray geerbt = qgetenv(EIGENE_TESTDATENBANK);
    if (!geerbt.isEmpty()) {
        // Only the name is taken over; the server fields and the creator stay empty, so the drop
        // at exit is left to the program that created the database.
        d.name = geerbt;
        return QString::fromUtf8(d.name);
    }
    d.server = server.toUtf8();
    d.port = port.toUtf8();
    d.benutzer = benutzer.toUtf8();
    d.grunddatenbank = qEnvironmentVariable("PGDATABASE", QStringLiteral("postgres")).toUtf8();
    // Process number and eight random hex digits, for instance zelvo_test_4711_1a2b3c4d, keep
    // programs that run at once apart, even where a process number comes round again.
    const QByteArray name = "zelvo_test_" + QByteArray::number(::getpid()) + '_' +
                            QUuid::createUuid().toString(QUuid::Id128).left(8).toUtf8();
    if (!im_cluster_ausfuehren(d, "CREATE DATABASE \"" + name + '"')) {
        std::fprintf(stderr,
                     "testserver: no database of this test program's own could be made; its tests use %s, "
                     "shared with the programs that run at once\n",
                     d.grunddatenbank.constData());
        // The creator stays 0 here, which keeps the exit handler away from the cluster's own
        // database.
        d.name = d.grunddatenbank;
        return QString::fromUtf8(d.name);
    }
    d.name = name;
    d.angelegt_von = ::getpid();
    // Programs started from now on inherit the variable and work in the same database as this one.
    qputenv(EIGENE_TESTDATENBANK, name);
    std::atexit(eigene_testdatenbank_loeschen);
    return QString::fromUtf8(d.name);
}

// The databases of single tests (eigener_testserver), dropped with the program's own.
std::vector<QByteArray>& einzelne_testdatenbanken() {
    static std::vector<QByteArray> namen;
    return namen;
}

// Exit handlers run in reverse order of registration, so these databases go before the program's
// own. The statements run in the cluster's base database and need none of the dropped ones.
void einzelne_testdatenbanken_loeschen() {
    const Eigene_testdatenbank& d = eigene_testdatenbank();
    for (const QByteArray& name : einzelne_testdatenbanken())
        im_cluster_ausfuehren(d, "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
}

}  // namespace

// Gives a single test a database beside the program's own. On failure it records a test failure
// and returns the server passed in, so the caller still gets usable connection data.
Datenbankserver eigener_testserver(const Datenbankserver& server) {
    const Eigene_testdatenbank& d = eigene_testdatenbank();
    const QByteArray name = "zelvo_einzeln_" + QByteArray::number(::getpid()) + '_' +
                            QUuid::createUuid().toString(QUuid::Id128).left(8).toUtf8();
    // The creating process is the one whose record holds host, port and user; where the name was
    // inherited, those fields are empty and no statement could be sent with them.
    if (d.angelegt_von != ::getpid() || !im_cluster_ausfuehren(d, "CREATE DATABASE \"" + name + '"')) {
        ADD_FAILURE() << "no database of the test's own could be made on the test server";
        return server;
    }
    // Asking for the list first builds it before the handler is registered, so it still exists
    // when the handler reads it. The list is empty just once, which gives one registration.
    if (einzelne_testdatenbanken().empty()) std::atexit(einzelne_testdatenbanken_loeschen);
    einzelne_testdatenbanken().push_back(name);
    Datenbankserver s = server;
    s.datenbank = QString::fromUtf8(name);
    return s;
}

// Both variables must be set, otherwise there is no server and nothing is created. The first
// successful call creates the program's database as a side effect.
std::optional<Datenbankserver> testserver() {
    const QString host = qEnvironmentVariable("PGHOST");
    const QString port = qEnvironmentVariable("PGPORT");
    if (host.isEmpty() || port.isEmpty()) return std::nullopt;
    Datenbankserver s;
    s.server = host;
    s.port = port.toInt();
    s.benutzer = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    s.datenbank = testdatenbank(host, port, s.benutzer);
    return s;
}

// Returns false only for PostgreSQL without a server, and then leaves the server setting as it
// was. buero becomes the program folder's name on the server, which keeps tests in the one
// database apart.
bool testmaschine_vorgeben(Testmaschine m, const QString& buero) {
    if (m == Testmaschine::SQLite) {
        // SQLite is chosen by giving an empty server, which differs from giving nullopt as the
        // tear-down does to take the choice back.
        datenbankserver_vorgeben(Datenbankserver{});
        return true;
    }
    const auto s = testserver();
    if (!s) return false;
    Datenbankserver eigen = *s;
    eigen.programmordner = buero;
    datenbankserver_vorgeben(eigen);
    return true;
}

const char* kein_testserver() {
    return "kein PostgreSQL-Server: PGHOST/PGPORT sind nicht gesetzt (tools/test startet einen mit pg_virtualenv, "
           "wenn PostgreSQL installiert ist)";
}

void DatenbankTest::SetUp() {
    OrdnerTest::SetUp();
    // The folder has to exist before a test opens a database in it; mkpath also succeeds when it
    // is already there.
    QDir().mkpath(datenordner());
    // The databases of the program folder go by the name of this test's own folder: every
    // test is an office of its own on the one server.
    if (!testmaschine_vorgeben(GetParam(), QFileInfo(wurzel_.path()).fileName())) GTEST_SKIP() << kein_testserver();
}

void DatenbankTest::TearDown() {
    // A test that shortened the wait for a lock and stopped half way leaves the next the usual one.
    datenbank_wartezeit_setzen(10000);
    // The server setting, observer and hooks are process-wide, so whatever a test put there would
    // otherwise reach the next one.
    datenbankserver_vorgeben(std::nullopt);
    datenbankbeobachter_setzen({});
    netzlaufwerkpruefung_setzen({});
    programmstarter_setzen({});
    OrdnerTest::TearDown();
}

// A test root ending in "abc" gives the subfolder "abc/" of the program folder. The closing slash
// lets callers append a file name directly.
QString DatenbankTest::datenordner() const {
    return programmordner() + QFileInfo(wurzel_.path()).fileName() + QLatin1Char('/');
}

// The result becomes part of the test's name, where googletest allows letters, digits and
// underscores.
std::string testmaschine_name(const ::testing::TestParamInfo<Testmaschine>& info) {
    return info.param == Testmaschine::SQLite ? "SQLite" : "PostgreSQL";
}

// Reads fields parted by spaces, their parts by colons. "nr:L* preis:D kurztext:T:40" gives a
// counting Long, a Double and a Text of size 40. A type must follow the name, since the second
// part is read without a check.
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
            // Every type not matched above ends here as Text and needs a third part with its size.
            d.typ = Feldtyp::Text;
            d.groesse = teile.at(2).toInt();
        }
        felder.push_back(d);
    }
    return felder;
}

// googletest finds these overloads by the argument's type and uses them in failure messages. A
// counting field is marked with a plus sign, and its type appears as the enum's number.
void PrintTo(const Felddefinition& f, std::ostream* os) {
    *os << f.name.toStdString() << ":" << static_cast<int>(f.typ) << "(" << f.groesse << ")" << (f.zaehler ? "+" : "");
}

// A unique index x on a and b prints as x[a,b]! and one that is not unique lacks the exclamation
// mark.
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

// Six strings in the order in which server_aus_argumenten reads them back; a change here needs the
// same change there. The last one says whether the database at pfad belongs to the program folder.
QStringList serverargumente(const QString& pfad) {
    const Datenbankserver s = datenbankserver();
    return {s.server,         QString::number(s.port),
            s.datenbank,      s.benutzer,
            s.programmordner, datenbank_des_programmordners(pfad) ? QStringLiteral("1") : QStringLiteral("0")};
}

// ab is the position of the first of the six strings, so with 5 the flag is read at 10. Missing
// arguments read as empty text, a missing port as 0.
void server_aus_argumenten(const QStringList& argumente, qsizetype ab, const QString& pfad) {
    Datenbankserver server;
    server.server = argumente.value(ab);
    server.port = argumente.value(ab + 1).toInt();
    server.datenbank = argumente.value(ab + 2);
    server.benutzer = argumente.value(ab + 3);
    server.programmordner = argumente.value(ab + 4);
    datenbankserver_vorgeben(server);
    if (argumente.value(ab + 5) == QLatin1String("1")) datenbank_des_programmordners(pfad, true);
}

void paarschreiber_starten(QProcess& p, const QString& pfad, const QString& tabelle, const QString& feld1,
                           const QString& feld2, int64_t schluessel) {
    // The task sees the words after its name from index 0: path 0, table 1, fields 2 and 3, key 4,
    // server data from 5.
    p.start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess"), QStringLiteral("paarweise_schreiben"),
                                             pfad, tabelle, feld1, feld2, QString::number(schluessel)}
                                     << serverargumente(pfad));
}

// Reads again and again while the other program writes, until at least three different numbers
// were seen and the highest has reached mindestens. It also stops when the writer has ended or two
// minutes are over. The caller gets the set of numbers and judges them.
std::set<int64_t> lesen_waehrend_paarschreiber(QProcess& schreiber, const std::function<int64_t()>& lesen,
                                               int64_t mindestens) {
    std::set<int64_t> gesehen;
    const QDeadlineTimer frist(120000);
    // The size is tested first, so the highest number is not asked of an empty set.
    for (int i = 0; gesehen.size() < 3 || *gesehen.rbegin() < mindestens; ++i) {
        gesehen.insert(lesen());
        // Writer and time limit are looked at on passes 0, 64, 128 and so on, which keeps the
        // reads close together.
        if (i % 64 != 0) continue;
        // No event loop runs here, so the wait of 0 ms is what lets QProcess notice that the
        // writer has ended.
        if (schreiber.state() == QProcess::NotRunning || schreiber.waitForFinished(0)) break;
        if (frist.hasExpired()) {
            ADD_FAILURE() << "the row read " << i << " times gave " << gesehen.size() << " numbers, the highest "
                          << *gesehen.rbegin();
            break;
        }
    }
    // The writer watches its standard input; closing it is the signal to finish the current round
    // and exit with its connection closed in order.
    schreiber.closeWriteChannel();
    if (schreiber.state() != QProcess::NotRunning) EXPECT_TRUE(schreiber.waitForFinished(60000));
    return gesehen;
}

// The second program of paarschreiber_starten.
KINDAUFGABE(paarweise_schreiben) {
    server_aus_argumenten(argumente, 5, argumente[0]);
    // Its input closed (or a line on it) ends it.
    const auto eingabe_zu = [] {
        // A time limit of 0 makes this a mere look. A closed pipe is reported as a hang-up even
        // though only POLLIN was asked for, so the result is above 0 in both cases.
        pollfd ein{STDIN_FILENO, POLLIN, 0};
        return ::poll(&ein, 1, 0) > 0;
    };
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        Recordset r = db.recordset(argumente[1]);
        // Exit code 2 stands for a missing row, 1 for a database error and 0 for an orderly end.
        if (!r.gehe_zu(argumente[4].toLongLong())) return 2;
        // Both fields get the same number in one save, so a reader that finds 7 in one and 8 in
        // the other has seen half of a change.
        for (int i = 1; !eingabe_zu(); ++i) {
            r.bearbeiten(r.zeilenbild());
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
    // Starts the holder of the lock; the constructor returns once that program reports the lock,
    // so a test can rely on it from the next statement on.
    p_.start(testprogramm_pfad(),
             QStringList{QStringLiteral("--kindprozess"), QStringLiteral("fremdsperre_halten"), pfad, tabelle, frei_}
                 << serverargumente(pfad));
    QByteArray gelesen;
    // Output may arrive in pieces, so it is collected and the whole is searched. Each wait lasts
    // up to a minute; after a failure the object still exists and its destructor deals with the
    // process.
    while (!gelesen.contains("gesperrt")) {
        if (!p_.waitForReadyRead(60000)) {
            ADD_FAILURE() << "die Sperre des anderen Programms fehlt: " << p_.readAllStandardError().toStdString();
            return;
        }
        gelesen += p_.readAllStandardOutput();
    }
}

// The release has to come first, since the other program waits for it, and the file may go only
// after that program has ended, or it could miss the signal.
Fremdsperre::~Fremdsperre() {
    freigeben();
    if (!p_.waitForFinished(60000)) ADD_FAILURE() << "das Programm mit der Sperre endet nicht";
    if (p_.exitCode() != 0) ADD_FAILURE() << p_.readAllStandardError().toStdString();
    QFile::remove(frei_);
}

// The existence of the file is the signal, its content does not matter. A second call finds it
// there and does nothing, so the destructor may follow an explicit release.
void Fremdsperre::freigeben() const {
    QFile f(frei_);
    if (!f.exists() && !f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "nicht angelegt: " << frei_.toStdString();
}

// The other program of Fremdsperre: takes the lock, says "gesperrt" and holds it until the file
// named appears.
KINDAUFGABE(fremdsperre_halten) {
    // Path, table and release file take the indexes 0 to 2, so the server data begin at 3.
    server_aus_argumenten(argumente, 3, argumente[0]);
    try {
        Datenbank db = Datenbank::oeffnen(argumente[0]);
        // The lock is held for as long as this function runs inside the transaction; leaving it
        // ends the transaction and with it the lock.
        db.transaktion([&] {
            db.schreiber_sperren(argumente[1]);
            printf("gesperrt\n");
            // Standard output to a pipe is buffered in blocks; without the flush the waiting test
            // would not see the word while the lock is held.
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
    // The file begins with the number of the system call the thread is in. A running thread gives
    // the word "running", which matches neither number.
    const QByteArray nummer = f.readAll().split(' ').value(0).trimmed();
    return nummer == "35" || nummer == "230";
}

}  // namespace

// Runs arbeit on the calling thread while a second thread watches for it to wait on a lock. At the
// first sighting beim_warten is called, once and on the watching thread. Returns whether a wait
// was seen.
bool beim_sperrwarten(const QString& pfad, const QString& tabelle, const std::function<void()>& arbeit,
                      const std::function<void()>& beim_warten) {
    // Taken here because inside the watcher the call would give the watcher's own thread number.
    const pid_t tid = static_cast<pid_t>(::syscall(SYS_gettid));
    const std::optional<Datenbankserver> server =
        datenbankserver().gesetzt() ? std::optional(datenbankserver()) : std::nullopt;
    const QString schema = server ? server_schema(pfad) : QString();
    std::atomic<bool> fertig = false;
    std::atomic<bool> gesehen = false;
    std::thread wache([&] {
        // A Qt database connection may be used only by the thread that created it, so the watcher
        // opens its own, under a name no other connection has.
        const QString name = QStringLiteral("sperrwache_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            // The inner block destroys the query and the connection object before removeDatabase
            // below, which Qt requires.
            std::optional<QSqlQuery> frage;
            if (server) {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                db.setHostName(server->server);
                db.setPort(server->port);
                db.setDatabaseName(server->datenbank);
                db.setUserName(server->benutzer);
                db.setConnectOptions(QStringLiteral("application_name=verwaltung"));
                if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
                frage.emplace(db);
                // Counts lock requests not yet granted on this table in this schema, so waits on
                // the tables of other tests in the same database do not match.
                frage->prepare(QStringLiteral(
                    "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation JOIN pg_namespace n "
                    "ON n.oid = c.relnamespace WHERE NOT l.granted AND n.nspname = ? AND c.relname = ?"));
            }
            const auto wartet = [&] {
                // Without a server there is no lock table to ask, so the state of the working
                // thread itself is the sign.
                if (!frage) return schlaeft(tid);
                frage->addBindValue(schema);
                frage->addBindValue(tabelle);
                return frage->exec() && frage->next() && frage->value(0).toInt() > 0;
            };
            while (!fertig) {
                if (wartet()) {
                    // beim_warten may let go of the lock while arbeit is still blocked on it,
                    // which is what lets arbeit go on.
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
    // Ends the watcher when no wait was ever seen. Only after the join is gesehen final and
    // beim_warten sure to have returned.
    fertig = true;
    wache.join();
    return gesehen;
}

// The hooks hold shared ownership of this record, so a copy of a hook that outlives the recorder
// still writes to valid memory. The mutex covers calls from other threads.
struct Anzeigeaufnahme::Daten {
    mutable std::mutex m;
    int zeiger = ZEIGER_STANDARD;
    QString status;
    QStringList verlauf;
};

Anzeigeaufnahme::Anzeigeaufnahme() : d_(std::make_shared<Daten>()) {
    // Starts from the pointer shown now, so zeiger() is right before the first change.
    d_->zeiger = mauszeiger_aktuell();
    mauszeigeranzeige_setzen([d = d_](int zeiger) {
        std::lock_guard<std::mutex> l(d->m);
        d->zeiger = zeiger;
        d->verlauf << QStringLiteral("Zeiger %1").arg(zeiger);
    });
    // Pointer changes and status texts go into the same list, which shows their order against each
    // other, for instance "Zeiger 1" followed by "Status Text".
    Hauptfensterzugang z;
    z.statustext_setzen = [d = d_](const QString& t) {
        std::lock_guard<std::mutex> l(d->m);
        d->status = t;
        d->verlauf << QStringLiteral("Status ") + t;
    };
    hauptfensterzugang_setzen(z);
}

// Leaves empty hooks behind rather than those in place before the recorder, so two recorders must
// not be nested.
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

// The copy is made under the lock, so the caller's list stays as it is when further entries
// arrive.
QStringList Anzeigeaufnahme::verlauf() const {
    std::lock_guard<std::mutex> l(d_->m);
    return d_->verlauf;
}

// Registers the connection under name, even if opening fails; the caller closes it and removes it.
// A failure is recorded in the test and not returned.
void serververbindung_oeffnen(const QString& name, const Datenbankserver& s, const QString& programm) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(s.server);
    db.setPort(s.port);
    db.setDatabaseName(s.datenbank);
    db.setUserName(s.benutzer);
    db.setConnectOptions(QStringLiteral("application_name=") + programm);
    if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
}

QSqlQuery abfragen(const QString& verbindung, const QString& sql, const QVariantList& werte) {
    QSqlQuery q(QSqlDatabase::database(verbindung));
    // Without values the text is sent directly, because PostgreSQL cannot prepare statements such
    // as CREATE DATABASE or COMMENT. After an error the query returned has no rows, so next()
    // gives false.
    if (werte.isEmpty()) {
        if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    q.prepare(sql);
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

// Takes the identity entries out of the comments of all schemas whose name contains teil and
// leaves their other entries in place. strpos takes the text literally, where LIKE would read an
// underscore as a wildcard. Schemas without a comment do not come up.
void identitaeten_entfernen(const QString& verbindung, const QString& teil) {
    std::vector<std::pair<QString, QString>> marken;
    QSqlQuery q =
        abfragen(verbindung,
                 QStringLiteral("SELECT n.nspname, d.description FROM pg_namespace n JOIN pg_description d ON "
                                "d.objoid = n.oid AND d.classoid = 'pg_namespace'::regclass WHERE "
                                "strpos(n.nspname, ?) > 0"),
                 {teil});
    while (q.next()) marken.emplace_back(q.value(0).toString(), q.value(1).toString());
    for (const auto& [schema, marke] : marken) {
        // A comment is a list parted by "; ": "a; zelvo: Identität 5; b" becomes "a; b".
        QStringList teile = marke.split(QStringLiteral("; "));
        if (teile.contains(SCHEMA_NICHT_UEBERNOMMEN))
            teile.removeIf([](const QString& t) {
                // The mark made for an empty origin, less its last character, serves as the prefix
                // by which marks with a real origin are found.
                return t == SCHEMA_NICHT_UEBERNOMMEN || t.startsWith(herkunft_kennzeichen(QString()).chopped(1));
            });
        teile.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("zelvo: Identität ")); });
        // COMMENT takes no bound values, so the text goes in as a literal with its single quotes
        // doubled. If no entry is left, NULL removes the comment altogether.
        const QString text = teile.join(QStringLiteral("; ")).replace(QLatin1Char('\''), QStringLiteral("''"));
        abfragen(verbindung,
                 QStringLiteral("COMMENT ON SCHEMA \"%1\" IS %2")
                     .arg(QString(schema).replace(QLatin1Char('"'), QStringLiteral("\"\"")),
                          text.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + text + QLatin1Char('\'')));
    }
}

// Gives the test a database whose transaction counter moves by this test's work alone. The reading
// connection stays in the original database, so its own queries do not count.
Serveranweisungen::Serveranweisungen(const Datenbankserver& server)
    : name_(QStringLiteral("zaehlung_") + QUuid::createUuid().toString(QUuid::Id128).left(12)),
      leser_(QStringLiteral("statistik_") + name_) {
    serververbindung_oeffnen(leser_, server);
    abfragen(leser_, QStringLiteral("CREATE DATABASE ") + name_);
    Datenbankserver eigen = server;
    eigen.datenbank = name_;
    datenbankserver_vorgeben(eigen);
}

Serveranweisungen::~Serveranweisungen() {
    // The program's connections go first, then the database, then the reader, which is still
    // needed to send the drop.
    datenbanken_schliessen();
    abfragen(leser_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    QSqlDatabase::database(leser_).close();
    QSqlDatabase::removeDatabase(leser_);
}

// Gives the transactions of the counting database so far, less those made by counting. A server
// process passes on its figures with a delay, so each open connection to that database is first
// told to deliver them.
int64_t Serveranweisungen::zaehlen() {
    for (const QString& n : QSqlDatabase::connectionNames()) {
        if (n == leser_) continue;
        // The second argument keeps Qt from opening a closed connection just because it is looked
        // at.
        const QSqlDatabase db = QSqlDatabase::database(n, false);
        if (!db.isOpen() || db.driverName() != QLatin1String("QPSQL") || db.databaseName() != name_) continue;
        abfragen(n, QStringLiteral("SELECT pg_stat_force_next_flush() FROM (SELECT 1 FROM pg_namespace LIMIT 1) AS x"));
        // The statement above is a transaction in the counted database too. With 120 on the server
        // and 5 of these, the result is 115.
        ++eigene_;
    }
    // Drops the statistics the reader's session may have kept, so that the next query sees the new
    // figures.
    abfragen(leser_, QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    QSqlQuery q = abfragen(
        leser_, QStringLiteral("SELECT xact_commit + xact_rollback FROM pg_stat_database WHERE datname = ?"), {name_});
    return (q.next() ? q.value(0).toLongLong() : 0) - eigene_;
}

// Takes the smallest count of several runs, so extra statements of a single run, such as a first
// one that fills a cache, do not show: 5, 3 and 3 give 3. Without a run the result is the highest
// int64_t.
int64_t Serveranweisungen::von(const std::function<void()>& arbeit, int laeufe) {
    int64_t wenigste = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < laeufe; ++i) {
        const int64_t vorher = zaehlen();
        arbeit();
        wenigste = std::min(wenigste, zaehlen() - vorher);
    }
    return wenigste;
}

// --- a cluster of the test program's own ------------------------------------------------------

namespace {

// The folder of the installed server's programs (initdb, pg_ctl): the one pg_virtualenv names,
// else the newest of Debian's, else those on the path.
QString serverprogramme() {
    const QString pg_config = qEnvironmentVariable("PG_CONFIG");
    // The variable counts only if initdb lies beside the program it names, since client packages
    // bring pg_config without the server.
    if (!pg_config.isEmpty() && QFileInfo::exists(QFileInfo(pg_config).dir().filePath(QStringLiteral("initdb"))))
        return QFileInfo(pg_config).absolutePath();
    QStringList fassungen = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, 16 comes before 9; as text it would be the other way round. Folder
    // names that are not numbers count as 0 and come last.
    std::sort(fassungen.begin(), fassungen.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& f : fassungen) {
        const QString ordner = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(f);
        if (QFileInfo::exists(ordner + QStringLiteral("/initdb"))) return ordner;
    }
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    return initdb.isEmpty() ? QString() : QFileInfo(initdb).absolutePath();
}

// A port of this machine that no program listens on now.
int freier_port() {
    // Binding to port 0 lets the system pick a free one, and getsockname tells which. The socket
    // is closed again so that the server can take the port; 0 stands for failure.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// The server refuses to run as root: run as its own user then.
const passwd* serverbenutzer() { return ::geteuid() == 0 ? ::getpwnam("postgres") : nullptr; }

}  // namespace

// Goes from the server's programs over folder, port, initdb and settings to the running server.
// Each step that fails puts its reason into grund and returns false; once ordner_ is set, the
// destructor removes what was made.
bool Wegwerfcluster::einrichten(QString& grund) {
    programme_ = serverprogramme();
    if (programme_.isEmpty()) {
        grund = QStringLiteral("initdb des PostgreSQL-Servers nicht gefunden");
        return false;
    }
    if (::geteuid() == 0 && !serverbenutzer()) {
        grund = QStringLiteral("als root ohne den Benutzer postgres");
        return false;
    }
    QTemporaryDir ordner;
    // The local object would delete the folder on return, but the cluster lives in it until the
    // destructor.
    ordner.setAutoRemove(false);
    port_ = freier_port();
    if (!ordner.isValid() || port_ == 0) {
        grund = QStringLiteral("kein temporärer Ordner oder kein freier Port");
        return false;
    }
    ordner_ = ordner.path();
    const QString passwort = qEnvironmentVariable("PGPASSWORD");
    // The superuser is the user that server() names, so the connection data given out fit the new
    // cluster. Syncing to disk is left out because the data are thrown away.
    QStringList argumente{QStringLiteral("-D"),          ordner_ + QStringLiteral("/daten"),
                          QStringLiteral("-U"),          server().benutzer,
                          QStringLiteral("-E"),          QStringLiteral("UTF8"),
                          QStringLiteral("--no-locale"), QStringLiteral("--no-sync")};
    // With PGPASSWORD set, the cluster gets that same password, so clients that take it from the
    // environment are let in.
    if (passwort.isEmpty()) {
        argumente << QStringLiteral("--auth=trust");
    } else {
        QFile datei(ordner_ + QStringLiteral("/passwort"));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(passwort.toUtf8() + '\n') < 0) {
            grund = QStringLiteral("das Kennwort der Probe ließ sich nicht ablegen");
            return false;
        }
        datei.close();
        argumente << QStringLiteral("--auth=scram-sha-256") << QStringLiteral("--pwfile") << datei.fileName();
    }
    if (const passwd* pw = serverbenutzer()) {
        // The folder is open to its owner alone, and initdb will run as postgres, so the owner has
        // to change first. The password file exists only when a password is set, which is why a
        // failure counts for the folder alone.
        for (const QString& p : {ordner_, ordner_ + QStringLiteral("/passwort")})
            if (::chown(QFile::encodeName(p).constData(), pw->pw_uid, pw->pw_gid) != 0 && p == ordner_) {
                grund = QStringLiteral("der Ordner des Clusters ließ sich nicht dem Benutzer postgres geben");
                return false;
            }
    }
    QString ausgabe;
    if (!serverprogramm(QStringLiteral("initdb"), argumente, ausgabe)) {
        grund = QStringLiteral("initdb: ") + ausgabe;
        return false;
    }
    // Only this machine reaches it, by TCP alone (a socket file's path may be longer than the
    // system allows, whatever the temporary folder is called).
    QFile einstellungen(ordner_ + QStringLiteral("/daten/postgresql.conf"));
    // Appending is enough, because the last of several lines for one setting holds in
    // postgresql.conf. Switching off the syncs trades survival of a crash for speed.
    if (!einstellungen.open(QIODevice::Append) ||
        einstellungen.write(QStringLiteral("listen_addresses = '127.0.0.1'\nport = %1\nunix_socket_directories = ''\n"
                                           "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n")
                                .arg(port_)
                                .toUtf8()) < 0) {
        grund = QStringLiteral("postgresql.conf ließ sich nicht ergänzen");
        return false;
    }
    // Closing writes out the buffered lines before the server reads them.
    einstellungen.close();
    if (!starten()) {
        grund = fehler_;
        return false;
    }
    return true;
}

Wegwerfcluster::~Wegwerfcluster() {
    // An immediate stop leaves out the orderly shutdown, which is wasted on data deleted next; the
    // server has to be down before its folder goes.
    if (laeuft_) pg_ctl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
    if (!ordner_.isEmpty()) QDir(ordner_).removeRecursively();
}

Datenbankserver Wegwerfcluster::server() const {
    Datenbankserver s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = port_;
    s.datenbank = QStringLiteral("postgres");
    s.benutzer = qEnvironmentVariable("PGUSER", QStringLiteral("postgres"));
    return s;
}

// Runs one of the server's programs to its end and hands back both its output streams as one text.
// Success needs a normal end with exit code 0.
bool Wegwerfcluster::serverprogramm(const QString& programm, const QStringList& argumente, QString& ausgabe) const {
    QProcess p;
    // The cluster's folder belongs to the user the program runs as, who may have no access to the
    // test's current directory.
    p.setWorkingDirectory(ordner_);
    if (const passwd* pw = serverbenutzer())
        p.setChildProcessModifier([uid = pw->pw_uid, gid = pw->pw_gid] {
            // Groups and group id must change before the user id, since afterwards the right to do
            // so is gone. _exit ends the forked child without the parent's exit handlers; 126 then
            // counts as failure.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
        });
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme_ + QLatin1Char('/') + programm, argumente);
    // The 360 seconds lie above the 300 that pg_ctl gets, so pg_ctl reaches its own limit first
    // and can still report it.
    const bool gelungen = p.waitForFinished(360000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    ausgabe = QString::fromLocal8Bit(p.readAll());
    return gelungen;
}

bool Wegwerfcluster::pg_ctl(const QStringList& argumente) {
    // -w: pg_ctl returns once the server is up (accepting connections) or down, at most after -t.
    QString ausgabe;
    const QStringList vorn{QStringLiteral("-D"), ordner_ + QStringLiteral("/daten"),
                           QStringLiteral("-l"), ordner_ + QStringLiteral("/protokoll"),
                           QStringLiteral("-w"), QStringLiteral("-t"),
                           QStringLiteral("300")};
    const bool gelungen = serverprogramm(QStringLiteral("pg_ctl"), vorn + argumente, ausgabe);
    if (!gelungen) {
        QFile protokoll(ordner_ + QStringLiteral("/protokoll"));
        // The cause of a failed start usually stands in the server's log and not in pg_ctl's
        // output, so both are kept. One arg call with all three texts leaves percent signs inside
        // them alone.
        fehler_ =
            QStringLiteral("pg_ctl %1: %2 %3")
                .arg(argumente.join(QLatin1Char(' ')), ausgabe,
                     protokoll.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(protokoll.readAll()) : QString());
    }
    return gelungen;
}

bool Wegwerfcluster::anhalten() {
    const bool gelungen = pg_ctl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast")});
    // After a failed stop the mark stays set, and the destructor tries again.
    if (gelungen) laeuft_ = false;
    return gelungen;
}

bool Wegwerfcluster::starten() {
    laeuft_ = pg_ctl({QStringLiteral("start")});
    return laeuft_;
}

bool Wegwerfcluster::neu_starten() {
    // The port stands in postgresql.conf, so connection data handed out before still fit after the
    // restart. The fast mode cuts off open sessions instead of waiting for them.
    laeuft_ = pg_ctl({QStringLiteral("restart"), QStringLiteral("-m"), QStringLiteral("fast")});
    return laeuft_;
}

// Ends this program's open connections to the server s from the server's side and returns how many
// there were. Qt's connection objects stay as they are, so the program learns of the loss at its
// next use.
int serververbindungen_beenden(const Datenbankserver& s) {
    // The server's process and the client's socket of each connection.
    std::vector<std::pair<int, int>> verbindungen;
    for (const QString& n : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(n, false);
        if (!db.isOpen() || db.driverName() != QLatin1String("QPSQL") || db.hostName() != s.server ||
            db.port() != s.port)
            continue;
        const QVariant h = db.driver()->handle();
        // The driver's handle is a variant around libpq's pointer; its type name is checked before
        // the cast, and a connection with another kind of handle is passed over.
        if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0) continue;
        PGconn* c = *static_cast<PGconn* const*>(h.constData());
        // One ended before and not used since (its program has not yet seen it) is left alone.
        pollfd p{PQsocket(c), POLLRDHUP, 0};
        if (PQstatus(c) == CONNECTION_OK && ::poll(&p, 1, 0) == 0)
            verbindungen.emplace_back(PQbackendPID(c), PQsocket(c));
    }
    // The connection that sends the orders is opened after the list is complete, so it does not
    // end itself.
    const QString name = QStringLiteral("beenden_") + QUuid::createUuid().toString(QUuid::Id128);
    serververbindung_oeffnen(name, s);
    for (const auto& [prozess, socket] : verbindungen) {
        // Waits until the server's process has ended.
        QSqlQuery q =
            abfragen(name, QStringLiteral("SELECT pg_terminate_backend(CAST(? AS integer), 60000)"), {prozess});
        // With a time limit given, the function returns true only once the process is really gone;
        // the limit here is 60 seconds.
        EXPECT_TRUE(q.next() && q.value(0).toBool()) << prozess;
    }
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
    // The end of the process and the arrival of its hang-up at the client are two events; waiting
    // for the second makes the loss certain to be visible at the next use.
    for (const auto& [prozess, socket] : verbindungen) {
        pollfd p{socket, POLLRDHUP, 0};
        EXPECT_EQ(::poll(&p, 1, 60000), 1) << "the server never closed the connection of its process " << prozess;
    }
    return static_cast<int>(verbindungen.size());
}

// False also for a name Qt does not know, so a removed connection does not count as a cut one.
bool serververbindung_vom_client_getrennt(const QString& name) {
    // The driver counts a connection open while its client has it for sound.
    return QSqlDatabase::contains(name) && !QSqlDatabase::database(name, false).isOpen();
}

// A missing row gives an empty image instead of an error.
Zeilenbild zeilenbild_von(const Datenbank& db, const QString& tabelle, int64_t schluessel) {
    Recordset r = db.recordset(tabelle);
    return r.gehe_zu(schluessel) ? r.zeilenbild() : Zeilenbild{};
}

// Deletes row by row, each with its current image, and moves on after each deletion. An empty
// table is at its end at once and stays untouched.
void tabelle_leeren(Datenbank& db, const QString& tabelle) {
    Recordset alle = db.recordset(tabelle);
    while (!alle.eof()) {
        alle.loeschen(alle.zeilenbild());
        alle.naechster();
    }
}
