#pragma once
// "Zwischenbilanz": the interim balance of the open year side by side (AKTIV, PASSIV,
// profit and loss) with its "Salden", computed, stored, loaded, printed and drawn.
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace abschluss {

class Form57 : public QWidget {
public:
    explicit Form57(QWidget* eltern = nullptr);

    void bilanzseite_zeigen(int seite);
    void zwischenbilanz_anzeigen();
    void abschluss();  // befehl2: compute and show
    void laden();      // befehl4
    void speichern();  // befehl5
    void drucken();    // befehl6
    void grafik();     // befehl3: the ratio graphs
    void summe_umschalten(bool an);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 3> Pic_Kenn{};
    std::array<QTableWidget*, 3> Gitter_{};
    QLabel* Bezeichnung7 = nullptr;
    QCheckBox* Check3D1 = nullptr;
};

}  // namespace abschluss
