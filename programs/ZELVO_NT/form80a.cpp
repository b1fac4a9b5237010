/*
 * Lets the user pick a first step by radio button and carries it out on "Weiter >>". The index of
 * the clicked button is kept in gewaehlt, and weiter() branches on it to the client choice, the
 * help or a window of the menus. The main window's timer Zeit2 is stopped when the assistant is
 * built and started again by weiter(), by closing and by the destructor. startassistent_zeigen
 * keeps a single visible assistant.
 */
#include "programs/ZELVO_NT/form80a.h"

#include "books/buecherdateien.h"
#include "books/windows/fenster_schliessen.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "programs/ZELVO_NT/programmablauf.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace buchhaltungsprogramm {

namespace {

void zeituhr(bool an) {
    MDIForm1* h = hauptfenster();
    // Without a loaded main window there is no timer to switch, so the assistant can also be built
    // alone.
    if (!h) return;
    if (an)
        h->Zeit2->start();
    else
        h->Zeit2->stop();
}

}  // namespace

form80a::form80a(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("form80a"));
    setWindowTitle(QStringLiteral("Start Assistent"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);
    // Four characters of the version are shown: "5.06-50.696" would give "ZELVO NT 5.06".
    Label2 = new QLabel(QStringLiteral("ZELVO NT ") + Programmversion.left(4), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap bild = grundlage::symbolbild_laden(QStringLiteral("i_assist"));
    // A picture that cannot be loaded leaves the label empty.
    if (!bild.isNull()) Image1->setPixmap(bild.scaled(64, 64));
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(Label2);
    aufbau->addWidget(Image1);
    const char* texte[] = {"Anlegen eines neuen Buchungsjahres",
                           "Fortsetzen eines bestehenden Buchungsjahres",
                           "Wie beginne ich ... ?",
                           "EBK aus Schlußbilanz erstellen ",
                           nullptr,
                           "Assistent zur Eröffnungsbilanz EBK",
                           "erst mal nichts ... einfach kucken ..."};
    for (int i = 0; i < 7; ++i) {
        // The null text keeps the later buttons on their numbers: the opening-balance assistant
        // stays 5, as weiter() expects, and Option1[4] remains a null pointer.
        if (!texte[i]) continue;
        auto* o = new QRadioButton(QString::fromUtf8(texte[i]), this);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        // gewaehlt starts at 0, so pressing the button without a choice follows the path of option
        // 0.
        connect(o, &QRadioButton::clicked, this, [this, i] { gewaehlt = i; });
        aufbau->addWidget(o);
        Option1[static_cast<size_t>(i)] = o;
    }
    SSCommand1 = new QPushButton(QStringLiteral("Weiter >>"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    grundlage::statushilfe_anbinden(SSCommand1, QStringLiteral("Sie können die ausgewählte Option nun starten ..."),
                                    QStringLiteral("weiter >>"));
    connect(SSCommand1, &QPushButton::clicked, this, [this] { weiter(); });
    aufbau->addWidget(SSCommand1, 0, Qt::AlignRight);
    grundlage::fenster_positionieren(this, 1, 0);
    buecher::andere_fenster_schliessen(80);
    grundlage::fenster_obenhalten(this);
    zeituhr(false);
}

// Covers an assistant deleted without being closed, for instance together with its parent.
form80a::~form80a() { zeituhr(true); }

void form80a::closeEvent(QCloseEvent* ereignis) {
    zeituhr(true);
    QDialog::closeEvent(ereignis);
}

void form80a::weiter() {
    // True means a year is open and the user has been told so; the caller then does nothing more.
    auto fibu_da = [] {
        if (JahrOffen == 0) return false;
        meldung_zeigen(QStringLiteral("Es existiert bereits eine FIBU !"), MB_AUSRUF, QStringLiteral("Mitteilung !"));
        return true;
    };
    switch (gewaehlt) {
    case 0:
    case 1:
        if (!fibu_da()) {
            // Deletion on close is deferred to the event loop, so the rest of this method still
            // runs; it touches no member after this.
            close();
            buchhaltung_mandant_auswaehlen();
        }
        break;
    case 2: hilfe_zeigen(1025); break;
    // The right is tested first, so the message about an open year appears only to users who hold
    // it.
    case 3:
        // The takeover posts the opening balance: right 10.
        if (recht_vorhanden(10) && !fibu_da()) {
            close();
            menuefenster_zeigen(QStringLiteral("Form69"), 0, false);
        }
        break;
    case 5:
        close();
        menuefenster_zeigen(QStringLiteral("form98b"), 10, true);
        break;
    default: close(); break;
    }
    zeituhr(true);
}

void startassistent_zeigen() {
    // A closed assistant awaiting deletion can still be in this list; the visibility test passes
    // over it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<form80a*>(w); f && f->isVisible()) {
            f->raise();
            return;
        }
    auto* f = new form80a(hauptfenster());
    f->setWindowFlag(Qt::Window);
    f->show();
}

}  // namespace buchhaltungsprogramm
