// A probe of the window index: a window of the same name as a window of another folder, in
// its folder's namespace.
namespace projekte {

class Form5 : public QDialog {
    Q_OBJECT
public:
    explicit Form5(QWidget* eltern = nullptr);
};

}  // namespace projekte
