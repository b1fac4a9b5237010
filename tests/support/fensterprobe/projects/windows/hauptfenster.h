// A probe of the window index: windows whose names are not those of forms, one through a
// base of its own, two on the companion shell (their captions given to it as a constant of
// the folder and as a literal), and a widget that is no window.
class Rahmen : public QMainWindow {
    Q_OBJECT
};

class Hauptfenster final : public Rahmen {
    Q_OBJECT
public:
    Hauptfenster();
};

class Startmenue : public QDialog {
    Q_OBJECT
public:
    Startmenue();
};

class Planfenster : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    Planfenster();
};

class Nebenfenster : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    Nebenfenster();
};

class Zeichnung : public QWidget {
    Q_OBJECT
};
