/*
 * Turns a help context number into a page of the help folder and shows it in one reusable browser
 * window. The installed handler looks the page up through hilfeseite and answers a missing page
 * with a message instead of a window.
 */
#include "books/windows/hilfefenster.h"

#include "platform/hilfe.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

QString hilfeseite(const QString& hilfeordner, int kontext) {
    const QString seite = hilfeordner + QLatin1Char('/') + QString::number(kontext) + QStringLiteral(".html");
    return QFileInfo(seite).isFile() ? seite : QString();
}

void hilfefenster_einrichten(const QString& hilfeordner) {
    hilfeanzeige_setzen([hilfeordner](int kontext) {
        const QString seite = hilfeseite(hilfeordner, kontext);
        if (seite.isEmpty()) {
            meldung_zeigen(QStringLiteral("Zu diesem Thema gibt es keine Hilfe."), MB_INFORMATION, QStringLiteral("Hilfe"));
            return;
        }
        // The window deletes itself when closed, which sets this pointer to null, so the next
        // request creates a new one; an open window just changes its page.
        static QPointer<QTextBrowser> fenster;
        if (!fenster) {
            fenster = new QTextBrowser;
            fenster->setObjectName(QStringLiteral("Hilfefenster"));
            fenster->setAttribute(Qt::WA_DeleteOnClose);
            fenster->resize(520, 380);
        }
        fenster->setSource(QUrl::fromLocalFile(seite));
        fenster->setWindowTitle(QStringLiteral("ZELVO NT - Hilfe"));
        fenster->show();
        fenster->raise();
    });
}
