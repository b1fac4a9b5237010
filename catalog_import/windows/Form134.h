#pragma once
// "ELDANorm-Übernahme-Schnittstelle": the wizard that reads an ELDANORM 01/96 catalogue.
#include "catalog_import/windows/katalogassistent.h"

namespace katalog {

class Form134 : public Katalogassistent {
    Q_OBJECT
public:
    explicit Form134(QWidget* eltern = nullptr);
};

}  // namespace katalog
