// The connections of the database layer and the databases they hold: opening, creating
// and closing, whichever engine holds the database, and the tables as read from it.
#include "platform/datenbank.h"

#include "platform/datenbank_intern.h"
#include "platform/dateien.h"
#include "platform/mauszeiger.h"
#include "platform/wartezeit.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

using namespace datenbank_intern;

// --- connections ------------------------------------------------------------------------------------------

namespace {

// Every connection of the program, so that all can be closed before the program ends.
std::mutex& verbindungen_sperre() {
    static std::mutex m;
    return m;
}
std::vector<std::weak_ptr<Verbindung>>& alle_verbindungen() {
    static std::vector<std::weak_ptr<Verbindung>> v;
    return v;
}

void verbindung_schliessen(Verbindung& v) {
    if (v.geschlossen) return;
    if (v.ladesperre >= 0) {
        try {
            v.dialekt->ladesperre_geben(v);
        } catch (const Datenbankfehler&) {
            // The server gives the lock back with the connection anyway.
        }
    }
    v.geschlossen = true;
    if (v.dialekt) v.dialekt->anweisungen_freigeben(v);
    qt_verbindung_entfernen(v.name);
    datei_freigegeben(v);
}

int& wartezeit_ms() {
    static int ms = 10000;
    return ms;
}

struct Wiederverbindung {
    int versuche = 4;
    int pause_ms = 500;
    std::function<void(const QString&)> hinweis;
};
Wiederverbindung& wiederverbindung() {
    static Wiederverbindung w;
    return w;
}

QString neuer_verbindungsname() {
    static QAtomicInteger<quint64> zaehler;
    return QStringLiteral("zelvo_db_%1").arg(++zaehler);
}

}  // namespace

Verbindung::~Verbindung() { verbindung_schliessen(*this); }

void datenbanken_schliessen() {
    std::vector<std::shared_ptr<Verbindung>> offen;
    {
        std::lock_guard<std::mutex> l(verbindungen_sperre());
        for (const auto& w : alle_verbindungen())
            if (auto v = w.lock()) offen.push_back(std::move(v));
        alle_verbindungen().clear();
    }
    for (const auto& v : offen) verbindung_schliessen(*v);
}

void datenbank_wartezeit_setzen(int millisekunden) { wartezeit_ms() = std::max(0, millisekunden); }

void datenbank_wiederverbindung_setzen(int versuche, int pause_ms) {
    wiederverbindung().versuche = std::max(1, versuche);
    wiederverbindung().pause_ms = std::max(0, pause_ms);
}

void datenbank_wartehinweis_setzen(std::function<void(const QString& hinweis)> anzeige) {
    wiederverbindung().hinweis = std::move(anzeige);
}

namespace datenbank_intern {

int wartezeit() { return wartezeit_ms(); }
int verbindungsversuche() { return wiederverbindung().versuche; }
int verbindungspause_ms() { return wiederverbindung().pause_ms; }

void wartehinweis_zeigen(const QString& hinweis) {
    if (wiederverbindung().hinweis) wiederverbindung().hinweis(hinweis);
}

Wartehinweis::Wartehinweis(const QString& text) : zeiger_(mauszeiger_aktuell()) {
    mauszeiger_setzen(ZEIGER_SANDUHR);
    wartehinweis_zeigen(text);
    warten_ = std::make_unique<Wartezeit>(text);
}

Wartehinweis::~Wartehinweis() {
    warten_.reset();
    wartehinweis_zeigen(QString());
    mauszeiger_setzen(zeiger_);
}

void qt_verbindung_entfernen(const QString& name) {
    {
        QSqlDatabase d = QSqlDatabase::database(name, false);
        // The connection's notifications reach it no more (the driver may outlive it).
        if (QSqlDriver* treiber = d.driver()) QObject::disconnect(treiber, &QSqlDriver::notification, nullptr, nullptr);
        if (d.isOpen()) d.close();
    }
    QSqlDatabase::removeDatabase(name);
}

namespace {
std::mutex& gehaltene_sperre() {
    static std::mutex m;
    return m;
}
// The connections of this program on each file, by device and file number.
std::map<std::pair<uint64_t, uint64_t>, int>& gehaltene_dateien() {
    static std::map<std::pair<uint64_t, uint64_t>, int> d;
    return d;
}
std::optional<std::pair<uint64_t, uint64_t>> dateikennung(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return std::nullopt;
    return std::pair<uint64_t, uint64_t>(uint64_t(st.st_dev), uint64_t(st.st_ino));
}
}  // namespace

void datei_gehalten(Verbindung& v) {
    if (v.gehaltene_datei) return;
    v.gehaltene_datei = dateikennung(v.pfad);
    if (!v.gehaltene_datei) return;
    std::lock_guard<std::mutex> l(gehaltene_sperre());
    ++gehaltene_dateien()[*v.gehaltene_datei];
}

void datei_freigegeben(Verbindung& v) {
    if (!v.gehaltene_datei) return;
    std::lock_guard<std::mutex> l(gehaltene_sperre());
    auto it = gehaltene_dateien().find(*v.gehaltene_datei);
    if (it != gehaltene_dateien().end() && --it->second <= 0) gehaltene_dateien().erase(it);
    v.gehaltene_datei.reset();
}

bool datei_von_engine_gehalten(const QString& pfad) {
    const auto kennung = dateikennung(pfad);
    if (!kennung) return false;
    std::lock_guard<std::mutex> l(gehaltene_sperre());
    return gehaltene_dateien().count(*kennung) > 0;
}

void datei_nur_eigentuemer(const QString& pfad) { nur_besitzer_lesbar(pfad, true); }

void nur_eigentuemer_machen(const QString& pfad) {
    for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")})
        nur_besitzer_lesbar(p, false);
}

std::weak_ptr<Verbindung> verbindung_von(const Verbindung& v) {
    std::lock_guard<std::mutex> l(verbindungen_sperre());
    for (const auto& w : alle_verbindungen())
        if (auto x = w.lock(); x.get() == &v) return w;
    return {};
}

std::shared_ptr<Verbindung> verbinden(const QString& pfad, bool server, bool vertraulich) {
    auto v = std::make_shared<Verbindung>();
    v->name = neuer_verbindungsname();
    v->pfad = pfad;
    v->maschine = server ? Datenbankmaschine::PostgreSQL : Datenbankmaschine::SQLite;
    v->dialekt = &dialekt_von(v->maschine);
    {
        std::lock_guard<std::mutex> l(verbindungen_sperre());
        auto& alle = alle_verbindungen();
        alle.erase(std::remove_if(alle.begin(), alle.end(), [](const auto& w) { return w.expired(); }), alle.end());
        alle.push_back(v);
    }
    // Every connection is closed while the application object still stands. Qt ends its own
    // connections in a routine of its own, registered when its list of drivers is first
    // used, and runs such routines last in, first out: ours is registered after it, so it
    // runs first and finalizes the statements kept on each connection before closing it.
    // (Closed by Qt first, SQLite refuses the close while they are open, and the connection
    // with its cache and its log stays behind.)
    static std::once_flag nachlauf;
    if (QCoreApplication::instance())
        std::call_once(nachlauf, [] {
            QSqlDatabase::drivers();
            qAddPostRoutine(datenbanken_schliessen);
        });
    v->dialekt->verbinden(*v, vertraulich);
    return v;
}

}  // namespace datenbank_intern

// --- Datenbank ------------------------------------------------------------------------------------------

Datenbank::~Datenbank() = default;
Datenbank::Datenbank(Datenbank&&) noexcept = default;
Datenbank& Datenbank::operator=(Datenbank&&) noexcept = default;

namespace {

// The engine that holds the databases of this workstation: the server when the settings
// name one, else the files.
bool auf_server() { return datenbankserver().gesetzt(); }
const Dialekt& ablage() {
    return dialekt_von(auf_server() ? Datenbankmaschine::PostgreSQL : Datenbankmaschine::SQLite);
}

}  // namespace

bool Datenbank::vorhanden(const QString& pfad) { return QFileInfo(pfad).isFile() || ablage().vorhanden(pfad); }

namespace {

Datenbank datenbank_oeffnen(const QString& pfad, bool vertraulich, Oeffnungsbericht& bericht,
                            const std::function<std::shared_ptr<Verbindung>&(Datenbank&)>& zugang) {
    const Dialekt& engine = ablage();
    // A database file is never used through a link (written, taken over or moved aside).
    if (ist_verknuepfung(pfad)) werfen(DB_DATEI_NICHT_OEFFNEN, verknuepfung_text(pfad));
    if (QFileInfo(pfad).isFile() && ist_jet_datei(pfad)) {
        engine.ablage_pruefen(pfad);
        bericht.anfuegen(jet_uebernehmen(pfad, auf_server(), vertraulich), true);
    }
    Datenbank d;
    std::shared_ptr<Verbindung>& v = zugang(d);
    v = engine.oeffnen(pfad, vertraulich, bericht);
    ausstehende_indexe_anlegen(*v);
    return d;
}

}  // namespace

Datenbank Datenbank::oeffnen(const QString& pfad) {
    Oeffnungsbericht bericht;
    Datenbank d =
        datenbank_oeffnen(pfad, false, bericht, [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
    d.bericht_ = bericht.text;
    d.uebernommen_ = bericht.uebernommen;
    return d;
}

QString Datenbank::uebernahmetitel() const {
    return uebernommen_ ? QStringLiteral("Datenbank übernommen") : QStringLiteral("Hinweis zur Datenbank");
}

namespace {

Datenbank datenbank_anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen, bool vertraulich,
                            const std::function<std::shared_ptr<Verbindung>&(Datenbank&)>& zugang) {
    melden(QStringLiteral("anlegen"), pfad, QString());
    Datenbank d;
    zugang(d) = ablage().anlegen(pfad, tabellen, vertraulich);
    return d;
}

}  // namespace

Datenbank Datenbank::anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen) {
    return datenbank_anlegen(pfad, tabellen, false, [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
}

Datenbank Datenbank::anlegen(const Datenbankdefinition& def) {
    return datenbank_anlegen(def.pfad, def.tabellen, def.vertraulich,
                             [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
}

Datenbank Datenbank::oeffnen_oder_anlegen(const Datenbankdefinition& def) {
    auto zugang = [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; };
    if (!vorhanden(def.pfad)) {
        if (def.vor_dem_anlegen) def.vor_dem_anlegen();
        try {
            Datenbank d = datenbank_anlegen(def.pfad, def.tabellen, def.vertraulich, zugang);
            d.angelegt_ = true;
            return d;
        } catch (const Warten_abgebrochen&) {
            // The user ended the wait: nothing was made, and nothing is looked at again.
            throw;
        } catch (const Datenbankfehler&) {
            // Made meanwhile by another workstation of the server (or taken over under its
            // name): opened as it is. A creation that failed left nothing.
            if (!vorhanden(def.pfad)) throw;
        }
    }
    Oeffnungsbericht bericht;
    Datenbank d = datenbank_oeffnen(def.pfad, def.vertraulich, bericht, zugang);
    d.bericht_ = bericht.text;
    d.uebernommen_ = bericht.uebernommen;
    // Tables the module has since gained are added to an older database.
    if (!d.nur_lesen() && def.fehlende_tabellen_anlegen)
        for (const Tabellendefinition& t : def.tabellen)
            if (!d.tabelle_vorhanden(t.name)) d.tabelle_anlegen(t);
    return d;
}

bool Datenbank::nur_lesen() const { return v_ && v_->nur_lesen; }

void Datenbank::schliessen() { v_.reset(); }

const QString& Datenbank::pfad() const {
    static const QString leer;
    return v_ ? v_->pfad : leer;
}

Datenbankmaschine Datenbank::maschine() const { return v_ ? v_->maschine : Datenbankmaschine::SQLite; }

// --- the tables of a database ------------------------------------------------------------------------

const Verbindung& datenbank_intern::offen_pruefen(const std::shared_ptr<Verbindung>& v) {
    if (!v) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    return *v;
}

namespace {
// The table names and definitions are read from the engine once per connection, and
// anew after this connection changed a table. On SQLite they are kept for the process by
// file as well, with the file's schema version: a database opened again reads one number
// instead of its catalogue, and a change of its tables by any program reads it anew.
struct Dateitabellen {
    qlonglong version = -1;
    QStringList namen;
    std::unordered_map<QString, Tabellendefinition> definitionen;
};
std::mutex& dateitabellen_sperre() {
    static std::mutex m;
    return m;
}
std::unordered_map<QString, Dateitabellen>& dateitabellen() {
    static std::unordered_map<QString, Dateitabellen> d;
    return d;
}
// The file by its path and its inode: a database made anew under the same name is
// another file.
QString dateischluessel(const Verbindung& v) {
    struct stat st {};
    const qulonglong inode = ::stat(QFile::encodeName(v.pfad).constData(), &st) == 0 ? st.st_ino : 0;
    return QFileInfo(v.pfad).absoluteFilePath() + QLatin1Char(':') + QString::number(inode);
}

const QStringList& tabellen_gemerkt(const Verbindung& v) {
    if (v.tabellennamen) return *v.tabellennamen;
    const qlonglong version = v.dialekt->schemastand(v);
    if (version >= 0) {
        std::lock_guard<std::mutex> l(dateitabellen_sperre());
        Dateitabellen& d = dateitabellen()[dateischluessel(v)];
        if (d.version == version && version >= 0) {
            v.tabellennamen = d.namen;
            v.definitionen = d.definitionen;
        } else {
            d = Dateitabellen{version, v.dialekt->tabellen_lesen(v), {}};
            v.tabellennamen = d.namen;
            v.definitionen.clear();
        }
        v.schema_version = version;
        return *v.tabellennamen;
    }
    v.schema_version = -1;
    v.tabellennamen = v.dialekt->tabellen_lesen(v);
    return *v.tabellennamen;
}
}  // namespace

const Tabellendefinition& datenbank_intern::tabelle_gemerkt(const Verbindung& v, const QString& name) {
    const QString schluessel = name.toLower();
    tabellen_gemerkt(v);
    auto it = v.definitionen.find(schluessel);
    if (it == v.definitionen.end()) {
        QString echt;
        for (const QString& n : *v.tabellennamen)
            if (n.compare(name, Qt::CaseInsensitive) == 0) echt = n;
        if (echt.isEmpty())
            werfen(DB_TABELLE_NICHT_GEFUNDEN, QStringLiteral("Die Tabelle '%1' wurde nicht gefunden.").arg(name));
        it = v.definitionen.emplace(schluessel, v.dialekt->tabelle_lesen(v, echt)).first;
        if (v.schema_version >= 0) {
            std::lock_guard<std::mutex> l(dateitabellen_sperre());
            Dateitabellen& d = dateitabellen()[dateischluessel(v)];
            if (d.version == v.schema_version) d.definitionen[schluessel] = it->second;
        }
    }
    return it->second;
}
void Verbindung::definitionen_vergessen() const {
    tabellennamen.reset();
    definitionen.clear();
    if (schema_version >= 0) {
        std::lock_guard<std::mutex> l(dateitabellen_sperre());
        dateitabellen().erase(dateischluessel(*this));
    }
}

QStringList Datenbank::tabellennamen() const { return tabellen_gemerkt(offen_pruefen(v_)); }

bool Datenbank::tabelle_vorhanden(const QString& name) const {
    for (const QString& n : tabellennamen())
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

Tabellendefinition Datenbank::tabelle(const QString& name) const { return tabelle_gemerkt(offen_pruefen(v_), name); }

void Datenbank::tabelle_anlegen(const Tabellendefinition& t) {
    offen_pruefen(v_);
    if (tabelle_vorhanden(t.name))
        werfen(DB_TABELLE_VORHANDEN, QStringLiteral("Die Tabelle '%1' ist bereits vorhanden.").arg(t.name));
    melden(*v_, QStringLiteral("tabelle"), t.name);
    v_->definitionen_vergessen();
    transaktion([&] { tabelle_erzeugen(*v_, t); });
}

void Datenbank::feld_anfuegen(const QString& tabelle_name, const Felddefinition& f) {
    const Tabellendefinition t = tabelle(tabelle_name);
    if (t.feld(f.name)) werfen(DB_FELD_VORHANDEN, QStringLiteral("Das Feld '%1' ist bereits vorhanden.").arg(f.name));
    if (f.zaehler) werfen(DB_ALLGEMEIN, QStringLiteral("Ein Zählerfeld kann nicht angefügt werden."));
    melden(*v_, QStringLiteral("feld"), t.name);
    v_->definitionen_vergessen();
    v_->dialekt->tabelle_aendern_vorbereiten(*v_);
    ausfuehren(*v_, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(name_sql(t.name), name_sql(f.name), v_->dialekt->spaltentyp(f)));
}

void Datenbank::tabelle_umbenennen(const QString& alt, const QString& neu) {
    const Tabellendefinition t = tabelle(alt);
    if (tabelle_vorhanden(neu))
        werfen(DB_TABELLE_VORHANDEN, QStringLiteral("Die Tabelle '%1' ist bereits vorhanden.").arg(neu));
    melden(*v_, QStringLiteral("tabelle"), t.name);
    v_->definitionen_vergessen();
    transaktion([&] { v_->dialekt->tabelle_umbenennen(*v_, t, neu); });
}

void Datenbank::transaktion(const std::function<void()>& arbeit) {
    transaktion_ausfuehren(const_cast<Verbindung&>(offen_pruefen(v_)), arbeit);
}

void Datenbank::schreiber_sperren(const QString& tabelle_name) {
    const Verbindung& v = offen_pruefen(v_);
    if (v.transaktionstiefe == 0)
        werfen(DB_ALLGEMEIN, QStringLiteral("Die Schreibsperre gilt nur in einer Transaktion."));
    const QString sql = v.dialekt->schreiber_sperren(name_sql(tabelle(tabelle_name).name));
    if (!sql.isEmpty()) ausfuehren(v, sql);
}
