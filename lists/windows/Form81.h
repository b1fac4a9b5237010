#pragma once
// The list layout editor "Formular-Generatur für die Druckausgabe": the layout groups of
// the trial balance, the account statement, the chart of accounts, the journal and the
// balance sheet, one page each: margins and column positions in centimetres, the
// letterhead flag, three fonts and the list options; on the trial balance's page also the
// print period. OK stores exactly these keys of the client's settings.
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace druck {
class Standarddialog;
}

namespace listen {

class Form81 : public QWidget {
public:
    explicit Form81(QWidget* eltern = nullptr);

    void ok();  // Command3D1
    void seite_zeigen(int index);

private:
    struct Feld {
        QLineEdit* feld;
        double* wert;
        int seite;
        bool klasse;  // an account class, a whole number; the others are lengths in centimetres
    };
    struct Schalter {
        QCheckBox* kasten;
        int16_t* wert;
        int16_t an;  // the stored value of a ticked box
    };
    QWidget* seite_anlegen(int index);

    QComboBox* combo1_ = nullptr;
    std::array<QWidget*, 5> pic_kenn_{};
    std::array<QLabel*, 5> firmenskizze_{};
    std::vector<Feld> felder_;
    std::vector<Schalter> schalter_;
    QLineEdit *text23_ = nullptr, *text24_ = nullptr;
    druck::Standarddialog* cmdialog1_ = nullptr;
};

// The keys the editor stores: section (without the client prefix) and key, a font by the
// base name of its four keys.
bool listenlayout_schluessel(const QString& abschnitt, const QString& schluessel);

}  // namespace listen
