#pragma once
// "Artikel-Übersichtsliste": every article in one table with its texts and the value and
// factor of each cost kind, read as the rows are shown (the rows themselves read anew when
// the window is shown again or activated); beside it the hidden list table that "Ablage"
// fills from the chosen articles and puts on the clipboard.
#include <QWidget>

class Artikeluebersicht;
class QPushButton;
class QTableView;
class QTableWidget;

namespace artikel {

class Form131a : public QWidget {
    Q_OBJECT
public:
    explicit Form131a(QWidget* eltern = nullptr);
    ~Form131a() override;
    QTableView* DBGrid1 = nullptr;
    Artikeluebersicht* modell = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QTableWidget* gitter0 = nullptr;  // gitter(0)

    // Fills the list table with the articles of the chosen rows of the table (in key order,
    // at most 1500), below its header row.
    void gitter_fuellen();
    // "Ablage": the list table filled anew and its text on the clipboard, one line a row
    // (cells separated by tabs); empty when no article is chosen.
    void ablage();
    // Shown again or activated (the window's refresh), the table holds the articles as stored
    // now: rows another program added or deleted come or go, the chosen article and the
    // place scrolled to stay.
    void zeilen_auffrischen();
};

// Unloads every open overview list (as a change of client does, the notifier's
// mandant_gewechselt: the next opening reads the new client's database).
void artikeluebersichten_entladen();

}  // namespace artikel
