#pragma once
// The article program's main window "Itemora": the companion programs' frame with the
// article program's menus and toolbar.
#include "foundation/windows/begleitrahmen.h"

namespace artikelprogramm {

class Artikelhauptfenster : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    explicit Artikelhauptfenster(QWidget* eltern = nullptr);
};

// Unloads the open catalogue wizards (DATANORM, ELDANORM) and supplier lists: they hold the
// article database of the current client.
void katalogfenster_entladen();

// The windows of the article program's menus that come with later parts of the program;
// each shows the notice that the function is not available yet. Listed for the tests.
QStringList artikelmenue_ausstehend();

}  // namespace artikelprogramm
