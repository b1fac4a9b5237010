#pragma once
// What the windows of the customer-service program share: their tool strip, the list
// font, the object list, and the address display through the address table.
#include "platform/datenbank.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kundendienst {

// The tool strip Picture1 (a bar of the data-window kit) with the buttons OK, Hinzufüg.,
// Ändern, Löschen and Neu, the second and third under the given object names.
struct Werkzeugleiste {
    QPushButton* ok = nullptr;
    QPushButton* hinzufuegen = nullptr;
    QPushButton* aendern = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* neu = nullptr;
};
Werkzeugleiste werkzeugleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const char* hinzufuegen,
                                      const char* aendern);

// The layout the work and report windows begin with: the window's column with the tool
// strip (Befehl2 and Befehl3), then a grid with the object list List1 under its heading in
// the first column, over the given number of rows.
struct Listenfensteraufbau {
    QVBoxLayout* aufbau = nullptr;
    Werkzeugleiste leiste;
    QGridLayout* raster = nullptr;
};
Listenfensteraufbau listenfenster_anlegen(QWidget* fenster, const QString& ueberschrift, QListWidget*& liste,
                                          int listenzeilen);

// A window that holds rows of the database closes at a change of client (the notifier's
// mandant_gewechselt): hidden at once, deleted once control is back in the event loop.
void beim_mandantenwechsel_schliessen(QWidget* fenster);

// A key that names an address: neither blank nor 40 NUL characters.
bool adressschluessel_gesetzt(const QString& schluessel);

// The address of a key as its window shows it, read from the address table; false after
// the error box ("Fehler ! <number>") when the address database or the key's row cannot
// be read.
struct Kundendienstadresse {
    QString schluessel, anrede, nachname, vorname, strasse, plz, ort;
};
bool kundendienstadresse_lesen(const QString& schluessel, Kundendienstadresse& adresse);

// An empty label under the object name, for a line of an address.
QLabel* adressetikett(QWidget* eltern, const QString& name);
// The invoice address of a key in four labels: surname and first name, street, postcode,
// town. A key that names no address empties them; one whose address cannot be read (after
// the error box) leaves them as they were.
void rechnungsadresse_zeigen(const QString& schluessel, QLabel* name, QLabel* strasse, QLabel* plz, QLabel* ort);

// A list in Courier New under the object name.
QListWidget* kundendienstliste(QWidget* eltern, const QString& name);

// The objects of KD in the given order, the database opened first when it is not open;
// none when it is not available or cannot be read.
std::optional<Recordset> kundendienstobjekte_lesen(const QString& ordnung);
// Fills the list with every object of the recordset, each as its number in 20 places and
// its short text, with its running number as the entry's data.
void kundendienstobjekte_auflisten(QListWidget* liste, Recordset& objekte);

// Sets a line edit's text without counting it as the user's change.
void text_setzen(QLineEdit* feld, const QString& text);
// Empties the entry boxes and puts the cursor into the first.
void eingabefelder_leeren(const QList<QLineEdit*>& felder);

// Shows the one window of its kind, made first when there is none; it goes when closed.
template <class Fenster>
Fenster* einzelfenster_zeigen(QPointer<Fenster>& fenster) {
    if (!fenster) {
        fenster = new Fenster;
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fenster->show();
    return fenster;
}

}  // namespace kundendienst
