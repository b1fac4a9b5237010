#include "foundation/windows/hilfefenster.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/hilfe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace grundlage {

QString hilfeseite(const QString& hilfeordner, int kontext) {
    const QString seite = hilfeordner + QLatin1Char('/') + QString::number(kontext) + QStringLiteral(".html");
    return QFileInfo(seite).isFile() ? seite : QString();
}

QString programmhilfe_ordner() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/hilfe/") +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void hilfefenster_einrichten(const QString& hilfeordner) {
    hilfeanzeige_setzen([hilfeordner](int kontext) {
        const QString seite = hilfeseite(hilfeordner, kontext);
        if (seite.isEmpty()) {
            funktion_fehlt_anzeigen();
            return;
        }
        static QPointer<QTextBrowser> fenster;
        if (!fenster) {
            fenster = new QTextBrowser;
            fenster->setObjectName(QStringLiteral("Hilfefenster"));
            fenster->setAttribute(Qt::WA_DeleteOnClose);
            fenster->resize(520, 380);
        }
        fenster->setSource(QUrl::fromLocalFile(seite));
        fenster->setWindowTitle(Programmname + QStringLiteral(" - Hilfe"));
        fenster->show();
        fenster->raise();
    });
}

}  // namespace grundlage
