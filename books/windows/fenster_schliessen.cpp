#include "books/windows/fenster_schliessen.h"

#include "books/windows/hauptfenster_aktualisieren.h"
#include "books/windows/MDIForm1.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace buecher {

void fenster_schliessen(const QStringList& namen) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (namen.contains(w->objectName()) && w->isVisible()) w->close();
    if (MDIForm1* h = hauptfenster())
        for (QMdiSubWindow* s : h->bereich->subWindowList())
            if (s->widget() && namen.contains(s->widget()->objectName())) s->close();
}

void kontoansichten_schliessen() { fenster_schliessen({QStringLiteral("Form17"), QStringLiteral("Form18")}); }

}  // namespace buecher
