// A probe of the window index that must fail: one window name declared in two folders
// without a namespace.
class Form5 : public QDialog {
    Q_OBJECT
};
