// A workstation of the earlier version on the database server, as its programs open a database:
// its program folder and the place of ZELVO_S.INI, the server (address, port, database, user) and
// the keys of the office's clients (comma-separated, may be empty) as arguments. For each line
// "<folder>/<file> <setting or -> <value>" on its input it opens the database of that folder
// beside the program folder (a client's), making it where the earlier version makes it (said as
// "angelegt" before), stores a row with the value and says "gespeichert <rows before> <schema>";
// refused, it says "abgelehnt <number> <message>". A question of the layer is said as
// "frage <text>" and answered "Nein". "halten <folder>/<file> <setting or ->" opens the database and
// keeps it open, as a program of that version keeps its databases open while it runs ("offen
// <schema>"); "lesen" reads the names of its rows anew from the server ("gelesen <names, comma-
// separated>"); "ende" closes it and ends. It ends when its input ends too.

#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

void sagen(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// The database with the one table ZWEITE (a counter and a name), as this version's tests make it;
// "angelegt" said before it is made.
Datenbankdefinition definition(const QString& pfad) {
    Datenbankdefinition def;
    def.pfad = pfad;
    def.tabellen = {{QStringLiteral("ZWEITE"),
                     {zaehlerfeld(QStringLiteral("nr")), textfeld(QStringLiteral("name"), 40)},
                     {{QStringLiteral("INDEX 1"), {QStringLiteral("name")}, false}}}};
    def.vor_dem_anlegen = [] { sagen(QStringLiteral("angelegt")); };
    return def;
}

// Stores a row with the name wert; the rows there were before.
int64_t zeile_anfuegen(Datenbank& db, const QString& wert) {
    Recordset r = db.recordset(QStringLiteral("ZWEITE"));
    r.neu();
    r.setzen(QStringLiteral("name"), wert);
    r.speichern();
    return db.anzahl(Abfrage{QStringLiteral("ZWEITE"), {}, {}}) - 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 7) return 2;
    ordner_umlenken(a[0], a[1]);
    Datenbankserver s{a[2], a[3].toInt(), a[4], a[5], {}};
    datenbank_mandanten_nennen(a[6].split(QLatin1Char(','), Qt::SkipEmptyParts));
    meldungsanzeige_setzen([](const QString& text, int, const QString&) {
        sagen(QStringLiteral("frage ") + text.simplified());
        return ANTWORT_NEIN;
    });
    sagen(QStringLiteral("bereit"));
    std::optional<Datenbank> gehalten;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, stdin)) {
        const QStringList teile = QString::fromUtf8(zeile).trimmed().split(QLatin1Char(' '));
        if (teile == QStringList{QStringLiteral("ende")}) break;
        const bool halten = teile.size() == 3 && teile[0] == QLatin1String("halten");
        try {
            if (teile == QStringList{QStringLiteral("lesen")}) {
                if (!gehalten) return 2;
                QStringList namen;
                for (Recordset r = gehalten->recordset(QStringLiteral("ZWEITE")); !r.eof(); r.naechster())
                    namen << r.text(QStringLiteral("name"));
                sagen(QStringLiteral("gelesen ") + namen.join(QLatin1Char(',')));
                continue;
            }
            if (teile.size() != 3) return 2;
            const QString& ort = halten ? teile[1] : teile[0];
            const QString& einstellung = halten ? teile[2] : teile[1];
            s.programmordner = einstellung == QLatin1String("-") ? QString() : einstellung;
            datenbankserver_vorgeben(s);
            const QString pfad = QDir::cleanPath(a[0] + QStringLiteral("/../") + ort);
            Datenbank db = Datenbank::oeffnen_oder_anlegen(definition(pfad));
            if (halten) {
                gehalten.emplace(std::move(db));
                sagen(QStringLiteral("offen ") + server_schema(pfad));
                continue;
            }
            const int64_t vorher = zeile_anfuegen(db, teile[2]);
            sagen(QStringLiteral("gespeichert %1 %2").arg(vorher).arg(server_schema(pfad)));
        } catch (const Datenbankfehler& f) {
            sagen(QStringLiteral("abgelehnt %1 %2").arg(f.nummer).arg(f.text.simplified()));
        }
        // Every connection closed after a store, as a program that ends (not while one is held).
        if (!gehalten) datenbanken_schliessen();
    }
    gehalten.reset();
    datenbanken_schliessen();
    return 0;
}
