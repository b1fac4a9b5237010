#pragma once
// The price-list layout window "Formular-Einstellungen": the positions of title, head and
// foot lines and columns on a drawing of the page, the bottom margin, the fonts of head and
// table, and whether the article key is printed.
#include <QDialog>
#include <QHash>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace artikel {

class Form133 : public QDialog {
    Q_OBJECT
public:
    explicit Form133(QWidget* eltern = nullptr);

    // The number boxes by name ("Text6", "Text11", ...).
    QLineEdit* zahlfeld(const QString& name) const { return felder_.value(name); }

    QPushButton* Command3D1 = nullptr;  // OK
    QPushButton* Command3D2 = nullptr;  // Abbrechen
    QPushButton* Command3D3 = nullptr;  // Druck-Opt.
    QPushButton* Command3D4 = nullptr;  // Briefkopf
    QPushButton* Command4 = nullptr;    // head font
    QPushButton* Command5 = nullptr;    // table font
    QCheckBox* Check2 = nullptr;        // "Absender ausdrucken"
    QCheckBox* Check3 = nullptr;        // print the article key
    QCheckBox* Check4 = nullptr;        // "Kontroll-Linie"

    // OK: the boxes into the layout, stored, the window closed. False when not stored.
    bool uebernehmen();

private:
    QHash<QString, QLineEdit*> felder_;
};

// Shows the program's price-list layout window.
void formular_einstellungen_zeigen(QWidget* eltern);
// Unloads it (a change of client: it holds the old client's layout).
void formularfenster_entladen();

}  // namespace artikel
