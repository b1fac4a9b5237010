/*
 * Opens windows that belong to other parts of the program, in three ways. The named dialogs run
 * modally and are owned by the call, the info database is opened through its own function, and the
 * cost-kind names window stays open after the call and deletes itself. Callers need to keep no
 * pointer to any of them.
 */
#include "calculation/windows/zusatzfenster.h"

#include "addresses/infodatenbank.h"
#include "articles/windows/Form111.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/meldung.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"

#include <QDialog>

#include <memory>

namespace kalkulation {

void zusatzfenster_zeigen(const QString& name, QWidget* eltern) {
    std::unique_ptr<QDialog> d;
    if (name == QStringLiteral("Form19a"))
        d = std::make_unique<grundlage::Form19a>(eltern);
    else if (name == QStringLiteral("Form32"))
        d = std::make_unique<grundlage::Form32>(eltern);
    else if (name == QStringLiteral("Form37"))
        d = std::make_unique<druck::Form37>(eltern);
    else if (name == QStringLiteral("Form41"))
        d = std::make_unique<grundlage::Form41>(eltern);
    else if (name == QStringLiteral("Form43"))
        d = std::make_unique<grundlage::Form43>(eltern);
    else if (name == QStringLiteral("Form106"))
        d = std::make_unique<druck::Form106>(eltern);
    else if (name == QStringLiteral("Form107"))
        d = std::make_unique<grundlage::Form107>(eltern);
    // An unknown name opens nothing and leaves ModalerDialog untouched.
    if (!d) return;
    // The window is owned here: closing it must not delete it as well (the about box deletes
    // itself on close when shown freely).
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    // Set only around exec, which returns when the dialog is closed, so the flag reads -1 just
    // while the dialog runs.
    ModalerDialog = -1;
    d->exec();
    ModalerDialog = 0;
}

void infodatenbank_zeigen() {
    // Only -1 counts as on; any other value leads to the notice.
    if (Kalk_Info == -1) {
        infodatenbank_oeffnen(false, 1);
        return;
    }
    meldung_zeigen(QStringLiteral("Die Info-Datenbank ist nicht aktiviert !"), MB_KRITISCH,
                   QStringLiteral("Infodatenbank"));
}

void kostenartnamen_zeigen(QWidget* eltern) {
    auto* f = new artikel::Form111(eltern);
    // Nothing here holds the pointer after show, so the window has to free itself when closed; the
    // parent frees it if it goes first.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowFlag(Qt::Window);
    f->show();
}

}  // namespace kalkulation
