#pragma once
// The wait window of the busy state: a picture, two texts, and a hidden panel with
// the source and target of a file copy.
#include <QDialog>

namespace grundlage {

class Form14 : public QDialog {
public:
    explicit Form14(QWidget* eltern = nullptr);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
};

}  // namespace grundlage
