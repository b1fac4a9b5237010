/*
 * Creates the booking window as a bare widget named Form2.
 */
#include "booking/windows/form2.h"

Form2::Form2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
}
