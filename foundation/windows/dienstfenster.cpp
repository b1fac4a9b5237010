/*
 * Fills a table of callbacks and hands it to the message services, which reach the wait window,
 * two notices and the file dialog through it. The wait window is a single shared instance: showing
 * it creates it when none exists, file names are written into it only while it is there, and
 * unloading deletes it. The notices live just for one modal call. The file dialog returns either
 * the chosen path or an error number in its result.
 */
#include "foundation/windows/dienstfenster.h"

#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form14.h"
#include "foundation/windows/Form63.h"
#include "foundation/windows/Form70.h"
#include "platform/dateien.h"
#include "platform/windows/meldungsfenster.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QStringList>

namespace grundlage {

namespace {

// The QPointer turns null when the window is deleted, so a later show builds a new one and a
// second unload deletes nothing.
QPointer<Form14>& offenes_wartefenster() {
    static QPointer<Form14> f;
    return f;
}

// "description|pattern|..." as the dialog's filters; patterns in both cases.
QStringList namensfilter(const QString& filtertext) {
    const QStringList teile = filtertext.split(QLatin1Char('|'));
    QStringList filter;
    // Parts are read in pairs, and a last part without a partner is dropped. "Kontenplan
    // (*.KPL)|*.KPL" becomes "Kontenplan (*.KPL *.kpl)".
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile[i];
        const QString& muster = teile[i + 1];
        QString beide = muster;
        if (muster.toLower() != muster) beide += QLatin1Char(' ') + muster.toLower();
        // "Kontenplan (*.KPL)" names its own pattern: it gets both cases in place.
        const QString eigenes = QStringLiteral(" (") + muster + QLatin1Char(')');
        if (beschreibung.endsWith(eigenes)) beschreibung.chop(eigenes.size());
        filter << beschreibung + QStringLiteral(" (") + beide + QLatin1Char(')');
    }
    return filter;
}

Dateiauswahlergebnis dateidialog_zeigen(QObject* fenster, const QString& filtertext, int filterindex, int aktion,
                                        const QString& startordner) {
    // Over the window that asked, else over the window the program works in.
    auto* eltern = qobject_cast<QWidget*>(fenster);
    QFileDialog dialog(eltern ? eltern : plattform::meldungsbezug());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filter = namensfilter(filtertext);
    dialog.setNameFilters(filter);
    // The index counts from 1; with 0 or a number past the list no filter is selected here.
    if (filterindex >= 1 && filterindex <= filter.size()) dialog.selectNameFilter(filter[filterindex - 1]);
    // A start naming a file opens its folder with the name proposed: a folder that does not
    // exist would leave the dialog where any dialog of the program was last.
    const QFileInfo start(datei_finden(startordner));
    if (start.isDir()) {
        dialog.setDirectory(start.absoluteFilePath());
    } else if (!startordner.isEmpty()) {
        dialog.setDirectory(start.absolutePath());
        if (!start.fileName().isEmpty()) dialog.selectFile(start.fileName());
    }
    // Action 2 saves and accepts a name that does not exist yet; other values open an existing
    // file.
    dialog.setAcceptMode(aktion == 2 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(aktion == 2 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Dateiauswahlergebnis e;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // Cancelling and accepting without a file end alike, with datei left unassigned.
        e.fehler = 32755;
        return e;
    }
    e.datei = dialog.selectedFiles().constFirst();
    return e;
}

}  // namespace

void dienstfenster_einrichten() {
    Dienstfenster d;
    d.wartefenster_zeigen = [] {
        if (!offenes_wartefenster()) offenes_wartefenster() = new Form14();
        Form14* f = offenes_wartefenster();
        f->show();
        // Paints at once instead of waiting for the event loop, which a busy caller may not reach.
        f->repaint();
    };
    d.wartefenster_entladen = [] { delete offenes_wartefenster().data(); };
    d.wartefenster_dateien_zeigen = [](const QString& von, const QString& bis) {
        Form14* f = offenes_wartefenster();
        if (!f) return;
        // The labels are found by object name, so these names must match those in Form14.
        f->findChild<QLabel*>(QStringLiteral("Label1"))->setText(von);
        f->findChild<QLabel*>(QStringLiteral("Label2"))->setText(bis);
        f->repaint();
    };
    d.kein_zugriff_zeigen = [] {
        Form70 f(plattform::meldungsbezug());
        f.exec();
    };
    d.funktion_fehlt_zeigen = [] {
        Form63 f(plattform::meldungsbezug());
        f.exec();
    };
    dienstfenster_setzen(std::move(d));
    dateiauswahlanzeige_setzen(dateidialog_zeigen);
}

}  // namespace grundlage
