/*
 * Draws the busy pointer as an application-wide override cursor and, in builds with sound, plays
 * local sound files. Each part is handed as a callback to its platform port.
 */
#include "platform/windows/zeigeranzeige.h"

#include "platform/klang.h"
#include "platform/mauszeiger.h"

#include <QApplication>
#include <QCursor>
#include <QUrl>

#ifdef ZELVO_MIT_KLANG
#include <QSoundEffect>
#endif

namespace plattform {

namespace {

void zeiger_zeichnen(int zeiger) {
    // Any value other than the hourglass removes every override on the stack, also those set
    // elsewhere, until the windows show their own pointers again.
    if (zeiger == ZEIGER_SANDUHR) {
        // One override only: the hourglass never stacks.
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

#ifdef ZELVO_MIT_KLANG
void klang_spielen(const QString& datei) {
    // One effect for the program: a new sound replaces one still playing.
    static QSoundEffect* effekt = nullptr;
    if (!effekt) effekt = new QSoundEffect(qApp);
    effekt->stop();
    effekt->setSource(QUrl::fromLocalFile(datei));
    effekt->play();
}
#endif

}  // namespace

void zeigeranzeige_einrichten() { mauszeigeranzeige_setzen(zeiger_zeichnen); }

// Without ZELVO_MIT_KLANG the call stays valid but installs no player.
void klangspieler_einrichten() {
#ifdef ZELVO_MIT_KLANG
    klangspieler_setzen(klang_spielen);
#endif
}

}  // namespace plattform
