#pragma once
// The print menu "Druckermenue": one button per list of the books, the account box of the
// account statement, and the tool bar with the print setup, the letterhead and the two
// layout editors. A list button tests the user's right for that list, asks what the list
// needs (account, month, class range and period), asks printer or screen and prints.
#include <QWidget>

#include <cstdint>

class QComboBox;
class QPushButton;

namespace listen {

class Form4a : public QWidget {
public:
    explicit Form4a(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPushButton* knopf(const char* name, const QString& text, int links, int oben, int breite, int hoehe);
    void listenknopf(const char* label, const QString& text, const char* name, int links, int oben, int recht,
                     void (Form4a::*aktion)());
    void kontoauszug();
    void alle_konten();
    void saldenliste();
    void journal();
    void kontenplan();
    void vorbuchungen();
    void termine();
    void afaliste();
    void zwischenbilanz();  // Command5
    void jahresabschluss();
    void bilanzgliederung();
    void monatsaufstellung();
    void gesamtuebersicht();
    void op_debitoren();
    void op_kreditoren();
    void nicht_vorhanden();

    QComboBox* combo1_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace listen
