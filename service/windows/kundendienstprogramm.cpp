#include "service/windows/kundendienstprogramm.h"

#include "addresses/adressdateien_alt.h"
#include "addresses/windows/Form131.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form87.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form132.h"
#include "service/windows/Form133.h"
#include "service/windows/Form134.h"
#include "service/windows/Form93.h"
#include "service/windows/MDIForm1.h"

#include <QApplication>
#include <QPointer>

namespace {
QPointer<Form133> wartungsfenster;
}

Form133* wartungsfenster_zeigen() {
    if (!wartungsfenster) {
        wartungsfenster = new Form133;
        wartungsfenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    wartungsfenster->show();
    return wartungsfenster;
}

void infofenster_zeigen() {
    auto* info = new Form19a(kundendiensthauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

void kundendienstfenster_schliessen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form93*>(w) || qobject_cast<Form133*>(w) || qobject_cast<Form134*>(w) ||
            qobject_cast<Form135*>(w)) {
            w->hide();
            w->deleteLater();
        }
    }
}

void kundendienstfenster_einrichten() {
    Kundendienstfenster.objektfenster_zeigen = [](bool modal) { objektfenster_zeigen(modal); };
    Kundendienstfenster.fenster_schliessen = [] { kundendienstfenster_schliessen(); };
}

Hostmodul kundendienst_hostmodul() {
    Hostmodul h = begleitmodul_hostmodul(Begleitprogramm::Kundendienst);
    h.hauptfenster_aktualisieren = [] {
        if (MDIForm1* f = kundendiensthauptfenster()) f->aktualisieren();
    };
    // The client window of the bookkeeping program stands in for the companion programs' own.
    h.mandant_auswaehlen = [](int16_t) {
        NeuanlageAngefordert = 0;
        {
            Form87 f(kundendiensthauptfenster());
            f.exec();
        }
        if (NeuanlageAngefordert == -1) mandantenordner_anlegen();
    };
    h.programm_dateien_laden = [](int16_t meldung) {
        adressdatei_alt_lesen(Adressen_Pfad, Dateinamen.Adressen, meldung);
    };
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK, Programmname);
        return QStringLiteral("?");
    };
    h.konto_pruefen = [](bool& gefunden, QString& kontotext) {
        meldung_zeigen(QStringLiteral("In diesem Modul leider nicht verfügbar ..."), MB_KRITISCH,
                       QStringLiteral("Konto-Check"));
        gefunden = false;
        kontotext.clear();
    };
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    h.geheimeinstellungen_oeffnen = [] {
        meldung_zeigen(QStringLiteral("Leider in diesem Modul nicht verfügbar !"), MB_INFORMATION,
                       QStringLiteral("Sorry"));
    };
    return h;
}

void kundendienst_mandant_wechseln() {
    // The windows and the database of the old client go before the client changes.
    kundendienstdatenbank_schliessen();
    hostmodul().mandant_auswaehlen(0);
    warten_beginnen();
    einstellungen_laden(0);
    warten_beenden();
    hostmodul().hauptfenster_aktualisieren();
}

int kundendienstprogramm_ausfuehren(QApplication& app, const QStringList& argumente) {
    Hostmodul hooks = kundendienst_hostmodul();
    adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    kundendienstfenster_einrichten();

    programmpfad_ermitteln();
    dateinamen_vorbelegen();
    oberflaeche_lesen();
    const QString kontextzeile = argumente.join(QLatin1Char(' ')).trimmed();
    if (!kontextzeile.isEmpty()) {
        QString zeile = kontextzeile;
        mandantenkontext_setzen(zeile, 0);
    }
    // Dialogs are always centred in this program.
    BS_Mitte = -1;
    dateinamen_vorbelegen();
    einstellungen_laden(0);
    monatsnamen_vorbelegen();
    jahresliste_fuellen();
    dateifilter_vorbelegen();
    zugriffsrechte_vorbelegen();
    mandantenliste_lesen();

    auto* fenster = new MDIForm1;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->show();
    bool gesetzt = false;
    if (!kontextzeile.isEmpty()) {
        QString zeile = kontextzeile;
        gesetzt = mandantenkontext_setzen(zeile, -1);
    }
    if (!gesetzt) hostmodul().mandant_auswaehlen(0);
    einstellungen_laden(0);
    hostmodul().hauptfenster_aktualisieren();
    return app.exec();
}
