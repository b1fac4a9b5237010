#include "platform/windows/eingabefenster.h"

#include "platform/eingabebox.h"

#include <QApplication>
#include <QInputDialog>

namespace plattform {

namespace {
QString eingabe_abfragen(const QString& text, const QString& titel, const QString& vorgabe) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(text);
    dialog.setTextValue(vorgabe);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}
}  // namespace

void eingabefenster_einrichten() { eingabeanzeige_setzen(eingabe_abfragen); }

}  // namespace plattform
