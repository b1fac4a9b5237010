#include "programs/NEXAR_NT/MDIForm1.h"

#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "programs/NEXAR_NT/adressprogramm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include <utility>

namespace adressprogramm {

MDIForm1::MDIForm1(std::function<void()> programmende, QWidget* eltern)
    : Begleithauptfenster(QStringLiteral("Kontaxa"), QStringLiteral("Wollen Sie wirklich den Kontaxa beenden ?"),
                          eltern),
      programmende_(std::move(programmende)) {
    Label1->setText(QStringLiteral("Kontaxa für Windows NT"));
    auto adressbuch = [] { adressbuch_anzeigen(0, -1); };

    QMenu* datei = menue(nullptr, QStringLiteral("Datei"));
    punkt(datei, QStringLiteral("Neu / Neuer Mandant"), [] {
        grundlage::neuer_mandant_beginnen(-1);
        einstellungen_laden(0);
    })->setObjectName(QStringLiteral("datei_neu"));
    datei->addSeparator();
    punkt(datei, QStringLiteral("Nexaroverwaltung"), adressbuch)->setObjectName(QStringLiteral("ad_am"));
    punkt(datei, QStringLiteral("Info-Datenbank"), [] {
        infodatenbank_oeffnen(false, 1);
    })->setObjectName(QStringLiteral("d_info"));
    datei->addSeparator();
    punkt(datei, QStringLiteral("Quit"), [this] { close(); })->setObjectName(QStringLiteral("ad_quit"));
    QMenu* hilfe = menue(nullptr, QStringLiteral(" &?"));
    punkt(hilfe, QStringLiteral("Info"), [] { infofenster_zeigen(); })->setObjectName(QStringLiteral("ad_info"));

    // "Neu", "Öffnen", "Save" and "Drucken" have nothing to do in this program: they are
    // shown but cannot be pressed, as in the article program.
    for (const char* leer : {"Neu", "Öffnen", "Save", "Drucken"})
        werkzeugknopf(QString::fromUtf8(leer), {})->setEnabled(false);
    Toolbar1->addSeparator();
    werkzeugknopf(QStringLiteral("Kontaxa"), adressbuch);
    werkzeugknopf(QStringLiteral("Hilfe"), [] { infofenster_zeigen(); });

    // Over the help line the status bar shows the program's version and date.
    grundlage::statushilfe_ersetzen(Picture1, QStringLiteral("5.06-07.047 07.03.1997"), QString());

    // The confirmed end unloads the address book and closes its database.
    beim_beenden = [] { adressdaten_entladen(); };
}

void MDIForm1::closeEvent(QCloseEvent* ereignis) {
    Begleithauptfenster::closeEvent(ereignis);
    if (!ereignis->isAccepted()) return;
    if (programmende_)
        programmende_();
    else
        QCoreApplication::quit();
}

}  // namespace adressprogramm
