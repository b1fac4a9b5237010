#pragma once
// The letter program's main window "SCRV NT" with the worksheet Form473 inside. Its caption
// is the letter's file (Briefanzeige_aktuell.titel_setzen, which it installs).
#include "foundation/windows/begleitrahmen.h"

#include <QPointer>

class QAction;

namespace briefprogramm {
class Form473;
}

namespace schreibprogramm {

class Briefhauptfenster : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    explicit Briefhauptfenster(QWidget* eltern = nullptr);
    ~Briefhauptfenster() override;

    QAction* eintrag(const QString& text) const;  // menu "Datei" item or toolbar button by its text
    // The worksheet (created when missing) and shown inside the window.
    briefprogramm::Form473* arbeitsblatt();

private:
    // Cleared when the worksheet goes, also while this window itself is being destroyed.
    QPointer<briefprogramm::Form473> blatt_;
};
Briefhauptfenster* briefhauptfenster();

}  // namespace schreibprogramm
