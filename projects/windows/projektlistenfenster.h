#pragma once
// What the lists of all costs and all services share: the button bar with "OK", "Alle" and
// "Projekt", the grid gitter(0) with its heads, and the fill from a list that was read. The
// grid shows the rows read through a table model that makes each cell's text only when it
// is drawn, so a list of a hundred thousand rows opens at once.
#include "projects/projektlisten.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;
class QTableView;

namespace projekte {

// The grid's rows: the heads in row 0, the rows of the list, the sum row last; column 0
// empty. Read only.
class Projektlistenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    Projektlistenmodell(const QStringList& koepfe, const QList<int>& rechts, QObject* eltern);
    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    // Shows that list in place of the last one.
    void zeigen(const Projektliste* liste);
    // The text of a cell as the grid shows it.
    QString zelle(int zeile, int spalte) const;

private:
    QStringList koepfe_;
    QList<int> rechts_;
    const Projektliste* liste_ = nullptr;
};

class Projektlistenfenster : public QDialog {
    Q_OBJECT
public:
    QTableView* gitter0 = nullptr;  // gitter(0)
    // The last list shown.
    const Projektliste& liste() const { return liste_; }
    // Fills the grid with all rows, or with the rows of one project.
    void liste_fuellen(const std::optional<QString>& nummer);
    // "Projekt": asks for the number; cancelling lists no row.
    void projekt_fragen();

protected:
    using Leser = std::function<Projektliste(const Datenbank&, const std::optional<QString>&)>;
    Projektlistenfenster(QWidget* eltern, const QString& name, const QString& titel, const QStringList& koepfe,
                         const QList<int>& breiten, const QList<int>& rechts, Leser leser);
    QPushButton* knopf_anlegen(const QString& name, const QString& text);
    QPushButton* ok_ = nullptr;
    class QHBoxLayout* leiste_ = nullptr;

private:
    Leser leser_;
    Projektliste liste_;
    Projektlistenmodell* modell_ = nullptr;
};

}  // namespace projekte
