#include "books/windows/codeabfrage.h"

#include "books/jahr_oeffnen.h"
#include "foundation/windows/Form15.h"

#include <QApplication>

namespace buecher {

void codeabfrage_einrichten() {
    Codeabfrage = [] {
        grundlage::Form15 abfrage(QApplication::activeWindow());
        abfrage.exec();
    };
}

}  // namespace buecher
