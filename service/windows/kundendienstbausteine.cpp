/*
 * Builds and fills the parts the customer-service windows have in common. The layout helpers
 * create named widgets under the given window, which becomes their parent; the reading helpers
 * turn an address row or the KD recordset into label texts and list entries.
 * rechnungsadresse_zeigen tests the key before it reads, and kundendienstobjekte_lesen supplies
 * the recordset that kundendienstobjekte_auflisten walks through. A Laufzeitfehler raised by the
 * address read or the KD query ends here as false or an empty optional.
 */
#include "service/windows/kundendienstbausteine.h"

#include "addresses/adressdatenbank.h"
#include "foundation/benachrichtigung.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "platform/laufzeit.h"
#include "service/kundendienstdaten.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kundendienst {

Werkzeugleiste werkzeugleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const char* hinzufuegen,
                                      const char* aendern) {
    const grundlage::Knopfleiste leiste = grundlage::knopfleiste_anlegen(fenster, aufbau, QStringLiteral("Picture1"),
                                                                         {{"Befehl1", "OK", "i_ok"},
                                                                          {hinzufuegen, "Hinzufüg.", "i_hinzuf"},
                                                                          {aendern, "Ändern", "i_aender"},
                                                                          {"befehl4", "Löschen", "i_loesch"},
                                                                          {"befehl5", "Neu", "i_neu"}});
    // Matched by position: the order of the buttons above must be that of the fields in
    // Werkzeugleiste, or a window would connect the wrong button.
    return {leiste.knoepfe[0], leiste.knoepfe[1], leiste.knoepfe[2], leiste.knoepfe[3], leiste.knoepfe[4]};
}

Listenfensteraufbau listenfenster_anlegen(QWidget* fenster, const QString& ueberschrift, QListWidget*& liste,
                                          int listenzeilen) {
    Listenfensteraufbau a;
    a.aufbau = new QVBoxLayout(fenster);
    a.leiste = werkzeugleiste_anlegen(fenster, a.aufbau, "Befehl2", "Befehl3");
    a.raster = new QGridLayout;
    a.aufbau->addLayout(a.raster);
    a.raster->addWidget(new QLabel(ueberschrift, fenster), 0, 0);
    liste = kundendienstliste(fenster, QStringLiteral("List1"));
    // The heading holds row 0, so with listenzeilen 5 the list covers rows 1 to 5; the columns
    // from 1 on stay free for the caller.
    a.raster->addWidget(liste, 1, 0, listenzeilen, 1);
    return a;
}

void beim_mandantenwechsel_schliessen(QWidget* fenster) {
    // With the window as context object the connection ends when the window is deleted, so the
    // captured pointer is not used after that.
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, fenster, [fenster] {
        fenster->hide();
        fenster->deleteLater();
    });
}

bool adressschluessel_gesetzt(const QString& schluessel) {
    // trimmed() does not remove NUL characters, hence the second test. It matches exactly 40 of
    // them; 39 would count as a set key.
    return !schluessel.trimmed().isEmpty() && schluessel != QString(40, QChar(0));
}

bool kundendienstadresse_lesen(const QString& schluessel, Kundendienstadresse& adresse) {
    auto fehler = [](int nummer, const QString& text) {
        // zahl_text puts a blank before a positive number, so 3021 gives the title "Fehler !
        // 3021".
        fehler_anzeigen(QStringLiteral("Fehler ! ") + zahl_text(nummer) + QStringLiteral("\r\n") + text, 16,
                        QStringLiteral("Fehler !") + zahl_text(nummer));
        return false;
    };
    try {
        if (!adressdatenbank_bereitstellen()) return false;
        AdresseSatz satz;
        // adresse is filled only after this read succeeds, so a missing row leaves the caller's
        // struct untouched.
        if (!adresse_lesen(schluessel, satz)) return fehler(3021, fehlertext(3021));
        adresse.schluessel = satz.SCHLUESSEL;
        adresse.anrede = satz.ANREDE;
        adresse.nachname = satz.NACHNAME;
        adresse.vorname = satz.VORNAME;
        adresse.strasse = satz.STRASSE;
        adresse.plz = satz.PLZ1;
        adresse.ort = satz.ort1;
        return true;
    } catch (const Laufzeitfehler& f) {
        return fehler(f.nummer, f.text);
    }
}

QLabel* adressetikett(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

void rechnungsadresse_zeigen(const QString& schluessel, QLabel* name, QLabel* strasse, QLabel* plz, QLabel* ort) {
    // kundendienstadresse_lesen turns a Laufzeitfehler into false, so warten_beenden is still
    // reached after a failed read.
    warten_beginnen();
    if (adressschluessel_gesetzt(schluessel)) {
        Kundendienstadresse a;
        if (kundendienstadresse_lesen(schluessel, a)) {
            name->setText(a.nachname + QLatin1Char(' ') + a.vorname);
            strasse->setText(a.strasse);
            plz->setText(a.plz);
            ort->setText(a.ort);
        }
    } else {
        for (QLabel* l : {name, strasse, plz, ort}) l->clear();
    }
    warten_beenden();
}

QListWidget* kundendienstliste(QWidget* eltern, const QString& name) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    // The fixed character width lines up the columns that kundendienstobjekte_auflisten pads with
    // blanks.
    l->setFont(QFont(QStringLiteral("Courier New")));
    return l;
}

std::optional<Recordset> kundendienstobjekte_lesen(const QString& ordnung) {
    if (Kundendienstdatenbank_offen == 0) kundendienstdatenbank_oeffnen(2);
    // Asked again after the attempt to open, which may have failed.
    if (!Kundendienstdatenbank.offen()) return std::nullopt;
    try {
        return Kundendienstdatenbank.recordset(Abfrage{QStringLiteral("KD"), {}, {{ordnung}}});
    } catch (const Laufzeitfehler&) {
        return std::nullopt;
    }
}

void kundendienstobjekte_auflisten(QListWidget* liste, Recordset& objekte) {
    warten_beginnen();
    liste->clear();
    for (objekte.erster(); !objekte.eof(); objekte.naechster()) {
        // "A-17" gets 16 blanks and a number of 25 characters loses its last 5, so the short text
        // starts at the 22nd character in each entry.
        auto* e = new QListWidgetItem(objekte.text(QStringLiteral("nummer")).left(20).leftJustified(20) +
                                      QLatin1Char(' ') + objekte.text(QStringLiteral("kurztext")));
        // Lets a window find the row again even when the number shown was cut.
        e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(objekte.schluessel()));
        liste->addItem(e);
    }
    warten_beenden();
}

void text_setzen(QLineEdit* feld, const QString& text) {
    const QSignalBlocker sperre(feld);
    feld->setText(text);
}

void eingabefelder_leeren(const QList<QLineEdit*>& felder) {
    // Unlike text_setzen this lets the change signals through.
    for (QLineEdit* f : felder) f->clear();
    // The list must hold at least one field.
    felder[0]->setFocus();
}

}  // namespace kundendienst
