#pragma once
// What the windows of the customer-service program share: their tool strip, the list
// font, and the address display through the address table.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The tool strip Picture1 with the buttons OK, Hinzufüg., Ändern, Löschen and Neu under
// the given object names, their pictures and captions as the interface settings say.
struct Werkzeugleiste {
    QPushButton* ok = nullptr;
    QPushButton* hinzufuegen = nullptr;
    QPushButton* aendern = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* neu = nullptr;
};
Werkzeugleiste werkzeugleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const char* hinzufuegen,
                                      const char* aendern);

// A key that names an address: neither blank nor 40 NUL characters.
bool adressschluessel_gesetzt(const QString& schluessel);

// The address of a key as its window shows it, read from the address table; false after
// the error box ("Fehler ! <number>") when the address database or the key's row cannot
// be read.
struct Kundendienstadresse {
    QString schluessel, anrede, nachname, vorname, strasse, plz, ort;
};
bool kundendienstadresse_lesen(const QString& schluessel, Kundendienstadresse& adresse);

// A list in Courier New under the object name.
class QListWidget;
QListWidget* kundendienstliste(QWidget* eltern, const QString& name);

// Sets a line edit's text without counting it as the user's change.
void text_setzen(QLineEdit* feld, const QString& text);
