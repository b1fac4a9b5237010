// A workstation of the earlier version at a year's books: it opens the year (the chart read, then
// what the year load does with the press log or a bulk run's marker) and, when asked, posts one
// booking from 1000 to 8400. Every message box it would show is written to the output as one line
// "MELDUNG <title>: <text>" (line breaks as " / "); at the end "GEBUCHT" or "ABGEWIESEN" for the
// booking, and "ENDE".
//
// Arguments: the folder that holds the client folder FIRMA (its year 2024 is opened), then
// "oeffnen" or "buchen <document>".
#include "books/buchen.h"
#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "foundation/mandantenkontext.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

void zeile(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() < 2) return 2;
    meldungsanzeige_setzen([](const QString& text, int stil, const QString& titel) {
        QString t = text;
        t.replace(QLatin1Char('\r'), QStringLiteral(" / "));
        t.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        zeile(QStringLiteral("MELDUNG ") + titel + QStringLiteral(": ") + t);
        return standardantwort(stil);
    });
    const QString basis = argumente[0].endsWith(QLatin1Char('/')) ? argumente[0] : argumente[0] + QLatin1Char('/');
    Mandantenkontext.Basispfad = basis;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = basis + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = basis + QStringLiteral("FIRMA/2024/");
    if (!kontendatei_lesen()) return 3;
    buchungen_pruefen();
    if (argumente[1] == QStringLiteral("buchen")) {
        QString soll = QStringLiteral("1000"), haben = QStringLiteral("8400");
        if (!konto_pruefen(soll)) return 4;
        const KontopositionSatz ps = Kontoposition;
        if (!konto_pruefen(haben)) return 4;
        const KontopositionSatz ph = Kontoposition;
        journalsatz_fuellen_einfach(argumente.value(2), QStringLiteral("09.02"), soll, haben, QStringLiteral("7.00"),
                                    QStringLiteral("Frueher"));
        const bool gebucht = buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse,
                                               ph.Slot, Journalsatz.Betrag);
        zeile(gebucht ? QStringLiteral("GEBUCHT") : QStringLiteral("ABGEWIESEN"));
    }
    buchungsspeicher_schliessen();
    zeile(QStringLiteral("ENDE"));
    return 0;
}
