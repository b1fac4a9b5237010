#include "articles/windows/artikelfensterhilfe.h"

#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/windows/meldungsfenster.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>

namespace artikel {

Laufanzeige::Laufanzeige(QWidget* eltern, const QString& titel, QLabel* zeile)
    : dialog_(new QProgressDialog(titel, QStringLiteral("Abbrechen"), 0, 0, eltern)),
      zeile_(zeile),
      modal_vorher_(ModalerDialog) {
    dialog_->setObjectName(QStringLiteral("Fortschritt"));
    // The report at the end of the run stands over the window of the run, not over its
    // progress: the progress gives way to every box.
    plattform::wartefenster_kennzeichnen(dialog_);
    dialog_->setWindowTitle(titel);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // The busy state shows no wait window over the progress.
    ModalerDialog = -1;
    dialog_->show();
}

Laufanzeige::~Laufanzeige() {
    ModalerDialog = modal_vorher_;
    delete dialog_;
}

Laufmelder Laufanzeige::melder() {
    return [this](const Laufstand& s) {
        const auto bis = s.gesamt > 0 ? s.gesamt : 1;
        // The bar counts in thousandths, so that any number of articles fits its range.
        dialog_->setMaximum(1000);
        dialog_->setValue(static_cast<int>(s.erledigt * 1000 / bis));
        const QString zeile = zahl_text(static_cast<double>(s.erledigt)) + QLatin1Char(' ') + s.schluessel;
        dialog_->setLabelText(zeile);
        if (zeile_) {
            zeile_->setText(zeile);
            zeile_->repaint();
        }
        QCoreApplication::processEvents();
        return !dialog_->wasCanceled();
    };
}

}  // namespace artikel
