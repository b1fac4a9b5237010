#pragma once
// What the catalogue wizards and the supplier list share: the white lines of an address
// and their filling from an address picked in the address book.
#include <QString>

class QLabel;
class QWidget;
struct Adressuebergabe;

namespace katalog {

// A white, sunken line of text with the object name.
QLabel* weisse_zeile(QWidget* eltern, const QString& name);
// Name (surname, a blank, first name), street, postcode and town of the hand-over.
void adresszeilen_zeigen(QLabel* const (&zeilen)[4], const Adressuebergabe& adresse);

}  // namespace katalog
