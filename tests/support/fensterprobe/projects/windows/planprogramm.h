// A probe of the window index: the name of the probe's companion program.
inline const QString PLAN_PROGRAMMNAME = QStringLiteral("PLAN NT");
