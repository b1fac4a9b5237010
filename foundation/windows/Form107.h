#pragma once
// "Nummernkreisvergabe": the running numbers of the client. Page 0 shows the document
// kinds' ranges in the grid gitter(0) and changes one with Ändern; page 1 the last booking
// document number, page 2 the last customer number. OK stores the numbers changed here, each
// only where the settings file still holds the number the window showed.
#include "foundation/nummernkreise.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace grundlage {

class Form107 : public QDialog {
public:
    explicit Form107(QWidget* eltern = nullptr);

    QFrame* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Abbrechen
    QPushButton* befehl3 = nullptr;  // Ändern
    QTreeWidget* Outline1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QFrame* Pic_Kenn[3] = {};
    QTableWidget* gitter = nullptr;  // gitter(0)
    QLabel* Panel3D1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;

private:
    void gitter_fuellen();
    void seite_zeigen();
    void zeile_waehlen(int zeile);
    void aendern();
    void uebernehmen();
    // The number shown under a key of the client's numbers.
    int32_t& gezeigte_nummer(const QString& schluessel);

    int gewaehlte_zeile_ = 0;
    // The numbers as the window showed them, and the kinds' ranges as changed here.
    NummernkreiseSatz gezeigt_;
    decltype(NummernkreiseSatz::Rechnung) rechnung_{};
};

}  // namespace grundlage
