#include "projects/windows/Form204.h"

#include "projects/projektlisten.h"

#include <QPointer>
#include <QPushButton>

Form204::Form204(QWidget* eltern)
    : Projektlistenfenster(eltern, QStringLiteral("Form204"), QStringLiteral("Ausgabe aller Leistungen"),
                           {QString(), QStringLiteral("Nr."), QStringLiteral("Projekt"), QStringLiteral("Datum"),
                            QString::fromUtf8("Erlöse"), QStringLiteral("Text")},
                           {1, 800, 1200, 1200, 1200, 4500}, {4}, leistungsliste_lesen) {
    setWindowTitle(QStringLiteral("Ausgabe aller Leistungen"));
    befehl1 = ok_;
    Command3D1 = knopf_anlegen(QStringLiteral("Command3D1"), QStringLiteral("Alle"));
    Command3D2 = knopf_anlegen(QStringLiteral("Command3D2"), QStringLiteral("Projekt"));
    connect(Command3D1, &QPushButton::clicked, this, [this] { liste_fuellen(std::nullopt); });
    connect(Command3D2, &QPushButton::clicked, this, &Projektlistenfenster::projekt_fragen);
    liste_fuellen(std::nullopt);
}

namespace {
QPointer<Form204>& leistungsliste_zeiger() {
    static QPointer<Form204> f;
    return f;
}
}  // namespace

void leistungsliste_zeigen(QWidget* eltern) {
    QPointer<Form204>& f = leistungsliste_zeiger();
    if (!f) {
        f = new Form204(eltern);
        f->setAttribute(Qt::WA_DeleteOnClose);
    }
    f->show();
    f->raise();
}

void leistungsliste_entladen() {
    if (QPointer<Form204>& f = leistungsliste_zeiger(); f) delete f.data();
}
