// A probe of the window index: windows whose names are not those of forms, one through a
// base of its own, and a widget that is no window.
class Rahmen : public QMainWindow {
    Q_OBJECT
};

class Hauptfenster final : public Rahmen {
    Q_OBJECT
public:
    Hauptfenster();
};

class Startmenue
    : public QDialog {
    Q_OBJECT
public:
    Startmenue();
};

class Zeichnung : public QWidget {
    Q_OBJECT
};
