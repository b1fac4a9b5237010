#pragma once
// What the lists of all costs and all services share: the button bar with "OK", "Alle" and
// "Projekt", the grid gitter(0) with its heads, and the fill from a list that was read.
#include "projects/projektlisten.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;
class QTableWidget;

class Projektlistenfenster : public QDialog {
    Q_OBJECT
public:
    QTableWidget* gitter0 = nullptr;  // gitter(0)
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
    QList<int> rechts_;
    Projektliste liste_;
};
