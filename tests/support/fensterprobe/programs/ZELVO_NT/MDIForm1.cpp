// A probe of the window index: the bookkeeping program's main menu with one entry.
MDIForm1::MDIForm1(QWidget* eltern) : QMainWindow(eltern) {
    QMenu* datei = menue(nullptr, QStringLiteral("datei"), QStringLiteral("&Datei"));
    fensterpunkt(datei, QStringLiteral("d_probe"), QStringLiteral("&Probe"), 0, QStringLiteral("Form5"));
}
