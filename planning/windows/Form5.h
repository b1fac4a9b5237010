#pragma once
// The appointment window "Termine": the appointments in a grid, one in the fields, and
// adding, changing, deleting and printing them. Each change goes into the client's
// appointment file as it stands, entry by entry: at once with Auto_Save, else held back and
// stored on the question when the window closes.
#include "books/termine.h"
#include "foundation/windows/eintragswahl.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

namespace grundlage {
class Gitter;
}
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace planung {

class Form5 : public QWidget {
public:
    explicit Form5(QWidget* eltern = nullptr);
    ~Form5() override;

    // The open appointment window, if any.
    static Form5* offen();

    // The commands of the button bar.
    void hinzufuegen();  // befehl3, F2
    void aendern();      // befehl4, F3
    void loeschen();     // befehl2, F4
    void neu();          // befehl5, F5
    void drucken();      // befehl6, F6
    // Row n of the grid (1 to Anzahl) becomes the chosen one and is shown in the fields.
    void zeile_waehlen(int zeile);

    // The chosen appointment's row now, 0 for none.
    int ausgewaehlt();
    bool gespeichert() const { return gespeichert_; }
    int art() const { return art_; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool taste_verarbeiten(int taste);
    void terminliste_anzeigen();
    void terminfelder_leeren();
    // The appointment the fields hold; none (said) when it cannot be filed.
    std::optional<TerminSatz> termin_aus_feldern() const;
    // One change into the appointment file as it stands (at once with Auto_Save, else held back
    // until the window closes); false, said, when it was refused or not stored.
    bool termin_aendern(const std::optional<TerminSatz>& gezeigt, const std::optional<TerminSatz>& neu);
    bool felder_gueltig();
    void datum_verlassen();
    void uhrzeit_verlassen();
    void uhrzeit_taste_los(int taste);

    grundlage::Gitter* gitter0_ = nullptr;
    std::array<QLineEdit*, 5> text_{};       // Text1 to Text4 (index 0 unused)
    std::array<QCheckBox*, 5> kontroll_{};   // kontroll1 to kontroll4 (index 0 unused)
    std::array<QRadioButton*, 5> option_{};  // SSOption1(0) to SSOption1(4)
    QLabel* Bezeichnung6 = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* befehl6 = nullptr;
    bool gespeichert_ = true;
    // The chosen appointment as it was shown: the list may change meanwhile (a reminder
    // entered by the booking window), so it is found again by what it holds.
    grundlage::Eintragswahl<TerminSatz> wahl_;
    int art_ = 0;
    QString datei_;  // the appointment file of the client the window was opened for
    static QPointer<Form5> offen_;
};

}  // namespace planung
