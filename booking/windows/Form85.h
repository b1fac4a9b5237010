#pragma once
// The cash book "Kassenbuch": the bookings of one day on the cash account with their
// subtotals, the day's totals and the cash stock at the start and the end of the day; the
// cash account is remembered in the client's settings.
#include "booking/kassenbuch.h"

#include <QDialog>

namespace grundlage {
class Gitter;
}
class QLabel;
class QLineEdit;
class QPushButton;

namespace buchen {

class Form85 : public QDialog {
public:
    explicit Form85(QWidget* eltern = nullptr);

    // Checks the account box and remembers the account; false when it names no account.
    bool kassenkonto_pruefen(bool name_zeigen);
    void kassentag_berechnen();         // Command3D2
    void kassenbuch_drucken_starten();  // Command3D3
    void ok();                          // Command3D1

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label9 = nullptr;
    grundlage::Gitter* gitter0_ = nullptr;
    QWidget* Panel3D1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Command3D1 = nullptr;
    QPushButton* Command3D2 = nullptr;
    QPushButton* Command3D3 = nullptr;
};

}  // namespace buchen
