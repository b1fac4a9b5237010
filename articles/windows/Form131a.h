#pragma once
// "Artikel-Übersichtsliste": every article in one table with its texts and the value and
// factor of each cost kind, read as the rows are shown.
#include <QWidget>

class Artikeluebersicht;
class QPushButton;
class QTableView;

class Form131a : public QWidget {
    Q_OBJECT
public:
    explicit Form131a(QWidget* eltern = nullptr);
    QTableView* DBGrid1 = nullptr;
    Artikeluebersicht* modell = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
};
