#pragma once
// "Bilanzkennzahlen": the key figures of the open year for the whole year or a month on six
// pages (general, simple return, return ratios with their bars, cash flow, efficiency,
// liquidity), and the entry of the old equity.
#include <QWidget>

#include <array>
#include <cstdint>

namespace grundlage {
class Diagramm;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace abschluss {

class Form49 : public QWidget {
public:
    explicit Form49(QWidget* eltern = nullptr);

    void kennzahlen_allgemein_zeigen(int16_t periode);
    void rentabilitaet_zeigen();
    void liquiditaet_zeigen();
    void kennzahlenseite_zeigen(int seite);
    // The period list: 0 the whole year, 1..12 that month; the three pages are filled anew.
    void periode_waehlen(int periode);
    // "Ä": the old equity into the box; taking it (the box loses the focus) refills pages 0, 1, 3, 4.
    void eigenkapital_bearbeiten();
    void eigenkapital_uebernehmen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QLabel* feld(const QString& name) const;
    void setzen(const QString& name, double wert, bool betrag, bool null_zeigen = false);

    QComboBox* Combo1 = nullptr;
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 6> Pic_Kenn{};
    QLineEdit* Text1 = nullptr;
    grundlage::Diagramm* bild1 = nullptr;
    QLabel *gewinn_ = nullptr, *verlust_ = nullptr;
};

}  // namespace abschluss
