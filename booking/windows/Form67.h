#pragma once
// The standing bookings "Dauerbuchungen": the list by name, one entry in the fields, and
// adding, changing and deleting entries; each entry added enters its appointment.
#include "booking/buchungsvorlagen.h"
#include "foundation/windows/eintragswahl.h"

#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace buchen {

class Form67 : public QWidget {
public:
    explicit Form67(QWidget* eltern = nullptr);

    // The commands of the button bar.
    void hinzufuegen();  // befehl2
    void aendern();      // befehl3
    void loeschen();     // befehl4
    void neu();          // befehl5
    // The clicked list line (0-based) becomes the chosen entry and is shown.
    void eintrag_waehlen(int zeile);
    // The chosen entry's place now (1 to the count), 0 for none.
    int gewaehlt();
    bool unveraendert() const { return unveraendert_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Dauerbuchungsfelder felder() const;
    void liste_fuellen();
    void felder_leeren();
    void geaendert();
    // Whether a change was made; a refusal by the file as it stands is said, what was typed stays.
    bool angewandt(const Vorlagenergebnis<DauerbuchungSatz>& r);

    std::array<QLineEdit*, 11> text_{};  // Text1 to Text10 (index 0 unused)
    std::array<QRadioButton*, 7> option_{};
    QListWidget* List1 = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* befehl5 = nullptr;
    grundlage::Eintragswahl<Dauerbuchungsfelder> wahl_;  // the chosen entry as read
    bool unveraendert_ = true;
};

}  // namespace buchen
