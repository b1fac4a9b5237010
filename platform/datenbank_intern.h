#pragma once
// Inside the database layer: the connection shared by a database and its recordsets,
// and the SQL pieces that differ between the two engines.
#include "platform/datenbank.h"

#include <QSqlDatabase>
#include <QSqlQuery>

struct Verbindung {
    QString name;  // Qt's connection name
    QString pfad;
    Datenbankmaschine maschine = Datenbankmaschine::SQLite;
    QString schema;  // on the server
    int transaktionstiefe = 0;
    ~Verbindung();
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
};

namespace datenbank_intern {

[[noreturn]] void werfen(int nummer, const QString& text);
// Runs one statement with bound values; a failure becomes a Datenbankfehler.
QSqlQuery ausfuehren(const Verbindung& v, const QString& sql, const QVariantList& werte = {},
                     bool vorwaerts = true);
QString name_sql(const QString& name);
// Runs arbeit in one transaction of the connection (joining one already open).
void transaktion_ausfuehren(Verbindung& v, const std::function<void()>& arbeit);
void melden(const QString& art, const QString& datei, const QString& tabelle);

// A new connection to the engine that holds pfad (no table read, no file check).
std::shared_ptr<Verbindung> verbinden(const QString& pfad, bool server);
// Creates the tables of a new database on an open connection.
void tabellen_anlegen(Verbindung& v, const std::vector<Tabellendefinition>& tabellen);
// Rows into a new table in one statement each, on an open transaction.
void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const std::vector<QVariantList>& zeilen,
                      bool zaehler_mit);
// After rows were added with their own counter values: the next counter follows them.
void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t);

int jet_vergleichen(QStringView a, QStringView b);
// A Jet pattern as PostgreSQL's SIMILAR TO reads it (escape "\\"), in lower case.
QString jet_muster_similar(const QString& muster);

bool schema_vorhanden(const Verbindung& v);
// A free name beside pfad that says it is the old file: ADRESSEN_alt_Jet.MDB, then ..._alt_Jet2.MDB.
QString alter_dateiname(const QString& pfad, const QString& zusatz);

// A file whose first bytes say it is a Jet database.
bool ist_jet_datei(const QString& pfad);
// Takes the Jet file at pfad over into the database of that name (see
// datenbank_jet.cpp); throws without changing anything when it cannot.
void jet_uebernehmen(const QString& pfad, bool server);

}  // namespace datenbank_intern
