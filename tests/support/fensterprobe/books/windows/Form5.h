// A probe of the window index: a window named as a form, opened by the main menu.
class QLabel;

class Form5 : public QDialog {
    Q_OBJECT
public:
    explicit Form5(QWidget* eltern = nullptr);
};
