// The captions come from setWindowTitle or the companion base's first argument; this constructor
// sets only a size.
Hauptfenster::Hauptfenster() { resize(100, 100); }

Startmenue::Startmenue() { setWindowTitle(QStringLiteral("Start")); }

Planfenster::Planfenster()
    : grundlage::Begleithauptfenster(PLAN_PROGRAMMNAME, QStringLiteral("Wollen Sie den Plan beenden ?")) {
    resize(100, 100);
}

Nebenfenster::Nebenfenster() : Begleithauptfenster(QStringLiteral("Neben NT"), QStringLiteral("Ende ?")) {}
