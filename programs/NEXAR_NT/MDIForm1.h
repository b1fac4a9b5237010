#pragma once
// The frame window of the address program: it opens the address book and the info
// database. Closing it asks first, unloads the address book and ends the program.
#include "foundation/windows/begleitrahmen.h"

#include <functional>

namespace adressprogramm {

class MDIForm1 : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    // programmende: run when the user confirmed the end; empty: the process ends.
    explicit MDIForm1(std::function<void()> programmende = {}, QWidget* eltern = nullptr);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    std::function<void()> programmende_;
};

}  // namespace adressprogramm
