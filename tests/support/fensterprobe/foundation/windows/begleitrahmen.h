// A probe of the window index: the companion programs' shell, which takes its main
// window's caption from the window built on it.
namespace grundlage {

class Begleithauptfenster : public QMainWindow {
    Q_OBJECT
public:
    Begleithauptfenster(const QString& titel, const QString& endefrage, QWidget* eltern = nullptr);
};

}  // namespace grundlage
