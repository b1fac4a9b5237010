Hauptfenster::Hauptfenster() { resize(100, 100); }

Startmenue::Startmenue() { setWindowTitle(QStringLiteral("Start")); }
