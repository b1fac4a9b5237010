// Passes the parent to QDialog and sets a literal caption.
Form5::Form5(QWidget* eltern) : QDialog(eltern) { setWindowTitle(QStringLiteral("Probe")); }
