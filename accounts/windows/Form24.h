#pragma once
// "Konten-Info": one account of the chart in full; its texts, tax settings, structure
// lines, links and address are changed here. The window keeps the cell it loaded.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace konten {

class Form24 : public QDialog {
public:
    explicit Form24(QWidget* eltern = nullptr);
    // The one account info window on Kontoauswahl: made on first use, shown and brought to
    // the front.
    static void zeigen();

    int klasse() const { return klasse_; }
    int slot() const { return slot_; }
    // OK: stores the fields and closes; false (window open) when they were refused.
    bool ok();

protected:
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void art_klick(int struktur, int zeile, bool speichern);
    void seite_zeigen(int seite);
    void adresse_zum_konto();
    void adresse_holen();
    void ust_zeile_gewaehlt(int zeile);

    int klasse_ = 0, slot_ = 0;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPlainTextEdit* Text6 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QRadioButton* spalte_[2] = {nullptr, nullptr};
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* konto1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* adresse_[4] = {nullptr, nullptr, nullptr, nullptr};  // Label16 to Label19
    QList<QWidget*> seiten_;                                     // Pic_Kenn(0) to (3)
    QStringList kontonummern_;                                   // per entry of Combo2 and Combo3 from 1
};

}  // namespace konten
