#pragma once
// The template editor "Vorbuchen-Liste": the booking templates of the open year, one shown
// in the fields, adding, changing and deleting templates, storing and printing the list.
#include "booking/buchungsvorlagen.h"
#include "foundation/windows/eintragswahl.h"

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace buchen {

class Form28 : public QWidget {
public:
    explicit Form28(QWidget* eltern = nullptr);

    void hinzufuegen();  // befehl2
    void aendern();      // befehl4
    void loeschen();     // befehl3
    void neu();          // befehl5
    void drucken();      // befehl6
    // The clicked list line (line n is entry n) becomes the chosen entry and is shown.
    void eintrag_waehlen(int zeile);
    // The chosen entry's line now, -1 for none.
    int gewaehlt();
    bool unveraendert() const { return unveraendert_; }
    // The booking kind the editor gives a new template (its own, not the program's).
    int16_t buchungsart() const { return buchungsart_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Vorbuchungsfelder felder() const;
    void liste_fuellen();
    void felder_leeren();
    void geaendert();
    // Whether a change was made; a refusal by the file as it stands is said, what was typed stays.
    bool angewandt(const Vorlagenergebnis<VorbuchungSatz>& r);
    void konto_zeigen(QComboBox* feld, QLabel* name);
    void aufteilung_zeigen(bool einfach);
    void eingaben_leeren();

    QLineEdit* Text21 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text3 = nullptr;
    std::array<QLineEdit*, 3> texte_{};  // Text4 to Text6
    QComboBox* Kombi1 = nullptr;
    QComboBox* Kombi2 = nullptr;
    QLabel* bezeichnung9 = nullptr;
    QLabel* bezeichnung10 = nullptr;
    std::array<QRadioButton*, 3> option_{};
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture4 = nullptr;
    std::array<QPushButton*, 9> befehl_{};             // befehl1 to befehl8 (index 0 unused)
    grundlage::Eintragswahl<Vorbuchungsfelder> wahl_;  // the chosen template as read
    bool unveraendert_ = true;
    int16_t buchungsart_ = 0;
};

}  // namespace buchen
