#pragma once
// The short view of the launcher bar: the eight program buttons stacked from the top, a
// small picture and the options button. Its place is kept in Leiste.INI; closing it ends
// the program.
#include <QWidget>

namespace startleistenprogramm {

class Form1 : public QWidget {
public:
    explicit Form1(QWidget* eltern = nullptr);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

}  // namespace startleistenprogramm
