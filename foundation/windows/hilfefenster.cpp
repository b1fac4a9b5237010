#include "foundation/windows/hilfefenster.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <cerrno>

namespace grundlage {

namespace {

// A page of the folder as the suite reads every file: a symbolic link under its name is
// refused, as is anything but a regular file (a FIFO there is never waited on); empty when it
// cannot be read.
bool hilfedatei_lesen(const QUrl& adresse, QByteArray& inhalt, bool* keine_datei = nullptr) {
    QString grund;
    const bool gelesen = adresse.isLocalFile() && eigene_datei_lesen(adresse.toLocalFile(), inhalt, &grund);
    if (keine_datei) *keine_datei = !gelesen && errno == EINVAL && !grund.isEmpty();
    if (!gelesen && keine_datei && *keine_datei) {
        // Said by its name: it is no missing page, and no notice of one mends it.
        meldung_zeigen(grund, MB_AUSRUF, Programmname + QStringLiteral(" - Hilfe"));
    }
    return gelesen;
}

// A page that cannot be shown: one that is no regular file was said by its name, any other
// shows the notice that the function is not available.
void seite_fehlt(bool keine_datei) {
    if (!keine_datei) funktion_fehlt_anzeigen();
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
        if (hilfedatei_lesen(name.isRelative() ? source().resolved(name) : name, inhalt)) return inhalt;
        // Never nothing: the document would open the file itself (through a link, and waiting
        // on a FIFO), and so would the picture it then looks for. A picture that cannot be
        // read shows as the window system shows a missing one.
        if (art != QTextDocument::ImageResource) return QByteArray();
        static const QImage fehlt = [] {
            QImage bild(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
            if (bild.isNull()) {
                bild = QImage(1, 1, QImage::Format_ARGB32);
                bild.fill(Qt::transparent);
            }
            return bild;
        }();
        return fehlt;
    }
    void doSetSource(const QUrl& name, QTextDocument::ResourceType art) override {
        const QUrl ziel = name.isRelative() ? source().resolved(name) : name;
        QByteArray inhalt;
        bool keine_datei = false;
        if (!hilfedatei_lesen(ziel.adjusted(QUrl::RemoveFragment), inhalt, &keine_datei)) {
            seite_fehlt(keine_datei);
            return;
        }
        QTextBrowser::doSetSource(name, art);
    }
};

}  // namespace

QString hilfeseite(const QString& hilfeordner, int kontext, bool* keine_datei) {
    const QString seite = hilfeordner + QLatin1Char('/') + QString::number(kontext) + QStringLiteral(".html");
    QByteArray inhalt;
    bool gesagt = false;
    const bool gelesen = hilfedatei_lesen(QUrl::fromLocalFile(seite), inhalt, &gesagt);
    if (keine_datei) *keine_datei = gesagt;
    return gelesen ? seite : QString();
}

QString programmhilfe_ordner() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/hilfe/") +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void hilfefenster_einrichten(const QString& hilfeordner) {
    hilfeanzeige_setzen([hilfeordner](int kontext) {
        bool keine_datei = false;
        const QString seite = hilfeseite(hilfeordner, kontext, &keine_datei);
        if (seite.isEmpty()) {
            seite_fehlt(keine_datei);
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
