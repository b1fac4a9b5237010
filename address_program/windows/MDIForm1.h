#pragma once
// The frame window of the address program: it opens the address book and the info
// database. Closing it asks first, unloads the address book and ends the program.
#include "foundation/windows/begleitrahmen.h"

#include <functional>

namespace adressprogramm {

class MDIForm1 : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* eltern = nullptr);
    // Run when the user confirmed the end, in place of ending the process (tests).
    inline static std::function<void()> Programmende;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

}  // namespace adressprogramm
