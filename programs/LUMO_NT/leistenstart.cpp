/*
 * Opens the one window of the launcher, chosen by the stored view.
 */
#include "programs/LUMO_NT/leistenstart.h"

#include "launcher/leiste.h"
#include "programs/LUMO_NT/Form1.h"
#include "programs/LUMO_NT/Form2.h"

namespace startleistenprogramm {

QWidget* leiste_oeffnen() {
    QWidget* fenster = nullptr;
    switch (ansicht_lesen()) {
    case ANSICHT_KURZ: fenster = new Form1; break;
    case ANSICHT_DETAIL: fenster = new Form2; break;
    default: return nullptr;
    }
    // main quits on the window's destroyed signal, so closing must delete it.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->show();
    return fenster;
}

}  // namespace startleistenprogramm
