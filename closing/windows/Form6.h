#pragma once
// "Monatsabschluß": closes months of the open year, shows the month table of the open year
// and of the two years before it, opens a month's closing sheet in the account statement,
// prints the month statement and opens the month graphs and the overview by month.
#include <QStringList>
#include <QWidget>

#include <array>

namespace grundlage {
class Gitter;
}
class QLabel;
class QListWidget;
class QPushButton;

namespace abschluss {

class Form6 : public QWidget {
public:
    explicit Form6(QWidget* eltern = nullptr);

    void berechnen();       // befehl1, F2
    void alle_erstellen();  // befehl5, F3
    void laden();           // befehl2, F7
    void drucken();         // befehl3, F6
    // Fills page k (0 the open year, 1 and 2 the years before) from its year's table.
    void monatstabelle_zeigen(int seite);
    // A click on the year list: fills and shows that page.
    void seite_waehlen(int seite);
    int seite() const { return seite_; }
    const QStringList& jahre() const { return jahre_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void blatt_zeigen(const QString& name);
    void gitter_doppelklick(int gitter, int zeile);
    void kopieren();

    int seite_ = 0;
    QStringList jahre_;
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 3> Pic_Kenn{};
    std::array<QLabel*, 3> Bezeichnung_{};
    std::array<grundlage::Gitter*, 6> Gitter_{};
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr, *befehl3 = nullptr, *befehl4 = nullptr, *befehl5 = nullptr,
                *befehl6 = nullptr, *befehl7 = nullptr;
};

}  // namespace abschluss
