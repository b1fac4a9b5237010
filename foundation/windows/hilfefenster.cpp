#include "foundation/windows/hilfefenster.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace grundlage {

namespace {

// A page of the folder as the suite reads every file: a symbolic link under its name is
// refused; empty when it cannot be read.
bool hilfedatei_lesen(const QUrl& adresse, QByteArray& inhalt) {
    return adresse.isLocalFile() && eigene_datei_lesen(adresse.toLocalFile(), inhalt);
}

// The help window: the pages, the pages their links lead to and what they show are read as
// hilfedatei_lesen reads them. A link to a page that cannot be read says so as a missing
// page does, and the window keeps the page it shows.
class Hilfebetrachter : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int art, const QUrl& name) override {
        QByteArray inhalt;
        if (!hilfedatei_lesen(name.isRelative() ? source().resolved(name) : name, inhalt)) return {};
        return inhalt;
    }
    void doSetSource(const QUrl& name, QTextDocument::ResourceType art) override {
        const QUrl ziel = name.isRelative() ? source().resolved(name) : name;
        QByteArray inhalt;
        if (!hilfedatei_lesen(ziel.adjusted(QUrl::RemoveFragment), inhalt)) {
            funktion_fehlt_anzeigen();
            return;
        }
        QTextBrowser::doSetSource(name, art);
    }
};

}  // namespace

QString hilfeseite(const QString& hilfeordner, int kontext) {
    const QString seite = hilfeordner + QLatin1Char('/') + QString::number(kontext) + QStringLiteral(".html");
    QByteArray inhalt;
    return hilfedatei_lesen(QUrl::fromLocalFile(seite), inhalt) ? seite : QString();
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
        // Help asked for in a modal window belongs to that window: it stands in front of it
        // and takes the keys and the mouse while the window stays open, over it and inside
        // the screen. Help from a main window stands on its own.
        QWidget* eigner = QApplication::activeModalWidget();
        static QPointer<QTextBrowser> fenster;
        if (fenster && fenster->parentWidget() != eigner) delete fenster.data();
        if (!fenster) {
            fenster = new Hilfebetrachter(eigner);
            fenster->setWindowFlag(Qt::Window);
            fenster->setObjectName(QStringLiteral("Hilfefenster"));
            fenster->setAttribute(Qt::WA_DeleteOnClose);
            fenster->resize(520, 380);
            if (eigner) fenster_ueber_bezug_zentrieren(fenster);
        }
        fenster->setSource(QUrl::fromLocalFile(seite));
        fenster->setWindowTitle(Programmname + QStringLiteral(" - Hilfe"));
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

}  // namespace grundlage
