#pragma once
// "DATANORM-Übernahme-Schnittstelle": the wizard that reads a DATANORM 4.0 catalogue.
#include "catalog_import/windows/katalogassistent.h"

namespace katalog {

class Form137a : public Katalogassistent {
    Q_OBJECT
public:
    explicit Form137a(QWidget* eltern = nullptr);
};

}  // namespace katalog
