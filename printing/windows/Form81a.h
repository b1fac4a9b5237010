#pragma once
// The head, foot and margin layout editor "Formular-Generatur für die Druckausgabe": the
// margins and the title's y of every list, the page header and footer lines with their
// texts, places and print flags, the firm lines' alignment, the letterhead, help-rule and
// follow-up-line flags and three fonts, on a sketch of a page. OK stores exactly these
// keys of the client's settings; "Abbrechen" stores nothing.
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace druck {

class Standarddialog;

class Form81a : public QWidget {
public:
    explicit Form81a(QWidget* eltern = nullptr);

    void ok();  // Command3D1

private:
    void ausrichten(int kopf_center);

    QLineEdit *text1_ = nullptr, *text2_ = nullptr, *text3_ = nullptr, *text4_ = nullptr;
    QLineEdit *text56_ = nullptr, *text57_ = nullptr, *text58_ = nullptr, *text59_ = nullptr;
    QCheckBox *check1_ = nullptr, *check2_ = nullptr;
    QCheckBox *check3d1_ = nullptr, *check3d2_ = nullptr, *check3d3_ = nullptr;
    std::array<QLabel*, 3> firmenzeilen_{};
    std::array<QPushButton*, 3> ausrichtung_{};
    Standarddialog* cmdialog1_ = nullptr;
};

// The keys the editor stores: section (without the client prefix) and key, a font by the
// base name of its four keys.
bool kopf_fuss_schluessel(const QString& abschnitt, const QString& schluessel);

}  // namespace druck
