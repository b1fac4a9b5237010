#pragma once
// "Lieferantenliste für Schnittstellen": the suppliers whose catalogues are imported, each
// with its catalogue id (proposed as list id by the import wizards) and its address key.
#include "platform/datenbank.h"

#include <QDialog>

#include <memory>

class Recordset;

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace katalog {

class Form135 : public QDialog {
    Q_OBJECT
public:
    explicit Form135(QWidget* eltern = nullptr);
    ~Form135() override;

    QPushButton* Command3D1 = nullptr;  // OK
    QPushButton* Command3D2 = nullptr;  // Hinzufüg.
    QPushButton* Command3D3 = nullptr;  // Ändern
    QPushButton* Command3D4 = nullptr;  // Löschen
    QPushButton* Command3D5 = nullptr;  // A: address key from the address book
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;  // address key (Schlüssel)
    QLineEdit* Text2 = nullptr;  // catalogue id (Kennung)
    QLabel* Adresse[4] = {};     // name, street, postcode, town

    void lieferantenliste_fuellen();
    void lieferant_anzeigen();
    // False when nothing could be stored (no id, or the database refused the row).
    bool lieferant_speichern(bool als_neue_zeile);
    void lieferant_loeschen();
    void adresszeilen_leeren();
    // "Hinzufüg." (als_neue_zeile) and "Ändern".
    void lieferant_hinzufuegen(bool als_neue_zeile);
    // A click on entry i of the list.
    void eintrag_waehlen(int i);
    bool neu() const { return neu_; }
    bool geaendert() const { return geaendert_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeilen_oeffnen();
    // The rows in Kennung order with the current one (none when the table could not be read).
    std::unique_ptr<Recordset> zeilen_;
    bool zeile_da() const;
    bool neu_ = false;
    // The row as it was read when a display put it into the boxes, empty once they were emptied
    // for a new entry: "Ändern" and "Löschen" act on it only while it is shown and stored so.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    bool geaendert_ = false;
    int gewaehlt_ = -1;
};

}  // namespace katalog
