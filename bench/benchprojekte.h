/*
 * Fills a project database in a temporary folder with projects, cost rows and service rows. The
 * base Benchordner redirects the folders first; then the path and file name are set, which has to
 * happen before the database is made ready. The three tables are filled in a single transaction,
 * and the rows refer to projects by a number computed from their index.
 */
#pragma once
// Projects for the benchmarks of the project program: the project database of a temporary
// folder with 1,000 projects, 100,000 cost rows (quantities 1 to 2.5, material and wages)
// and the service rows asked for, spread over the projects by number.
#include "benchlauf.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "projects/projektdatenbank.h"

struct Benchprojekte : Benchordner {
    explicit Benchprojekte(int leistungen) {
        Projekt_Pfad = pfad;
        Dateinamen.Projekt = QStringLiteral("PROJEKT");
        projektdatenbank_bereitstellen();
        // Wraps at 1000 and pads to four digits: 7 gives "2026-0007" and 1234 gives "2026-0234".
        auto nummer = [](int i) { return QStringLiteral("2026-%1").arg(i % 1000, 4, 10, QLatin1Char('0')); };
        Projektdatenbank.transaktion([&] {
            Recordset p = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
            for (int i = 0; i < 1000; ++i) {
                p.neu();
                p.setzen(QStringLiteral("nummer"), nummer(i));
                p.setzen(QStringLiteral("kurztext"), QStringLiteral("Bauvorhaben %1").arg(i));
                p.speichern();
            }
            Recordset k = Projektdatenbank.recordset(QStringLiteral("KOSTEN"));
            for (int i = 0; i < 100000; ++i) {
                k.neu();
                // As 7 shares no factor with 1000, each project gets exactly 100 cost rows,
                // scattered through the table instead of lying together. Row 143 gives 1001 and so
                // project "2026-0001".
                k.setzen(QStringLiteral("nummer"), nummer(i * 7));
                k.setzen(QStringLiteral("kurztext"), QStringLiteral("Kostenzeile"));
                k.setzen(QStringLiteral("datum"), 46370.0 + i % 300);
                k.setzen(QStringLiteral("material"), QString::number(i % 97) + QStringLiteral(".25"));
                k.setzen(QStringLiteral("lohn"), QString::number(i % 13));
                k.setzen(QStringLiteral("anzahl"), 1 + (i % 4) * 0.5);
                k.speichern();
            }
            Recordset l = Projektdatenbank.recordset(QStringLiteral("LEISTUNGEN"));
            for (int i = 0; i < leistungen; ++i) {
                l.neu();
                // The step 3 also reaches each project once per 1,000 rows; with leistungen 0 the
                // table gets no rows.
                l.setzen(QStringLiteral("nummer"), nummer(i * 3));
                l.setzen(QString::fromUtf8("erlöse"), QString::number(100 + i % 500));
                l.speichern();
            }
        });
    }
};
