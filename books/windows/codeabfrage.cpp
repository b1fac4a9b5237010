/*
 * Sets the port's access-code prompt to a modal Form15, which holds the caller until it is closed.
 */
#include "books/windows/codeabfrage.h"

#include "books/buecherports.h"
#include "foundation/windows/Form15.h"

#include <QApplication>

namespace buecher {

void codeabfrage_einrichten() {
    Buecherports.codeabfrage = [] {
        grundlage::Form15 abfrage(QApplication::activeWindow());
        abfrage.exec();
    };
}

}  // namespace buecher
