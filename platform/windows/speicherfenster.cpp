#include "platform/windows/speicherfenster.h"

#include "platform/speicherwahl.h"

#include <QApplication>
#include <QFileDialog>

namespace plattform {

namespace {
// The dialog does not ask before overwriting: the caller asks in the suite's own words,
// also when a test answers the dialog.
QString speicherdatei_abfragen(const QString& titel, const QString& vorschlag, const QString& dateityp) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titel, vorschlag, dateityp, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
}  // namespace

void speicherfenster_einrichten() { speicheranzeige_setzen(speicherdatei_abfragen); }

}  // namespace plattform
