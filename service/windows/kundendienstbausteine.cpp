#include "service/windows/kundendienstbausteine.h"

#include "addresses/adressdatenbank.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/laufzeit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

Werkzeugleiste werkzeugleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const char* hinzufuegen,
                                      const char* aendern) {
    auto* leiste = new QWidget(fenster);
    leiste->setObjectName(QStringLiteral("Picture1"));
    auto* reihe = new QHBoxLayout(leiste);
    reihe->setContentsMargins(0, 0, 0, 0);
    aufbau->addWidget(leiste);
    Werkzeugleiste w;
    w.ok = dialogknopf(leiste, QStringLiteral("Befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    w.hinzufuegen = dialogknopf(leiste, QString::fromLatin1(hinzufuegen), QStringLiteral("i_hinzuf"),
                                QStringLiteral("Hinzufüg."));
    w.aendern = dialogknopf(leiste, QString::fromLatin1(aendern), QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    w.loeschen = dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_loesch"), QStringLiteral("Löschen"));
    w.neu = dialogknopf(leiste, QStringLiteral("befehl5"), QStringLiteral("i_neu"), QStringLiteral("Neu"));
    for (QPushButton* k : {w.ok, w.hinzufuegen, w.aendern, w.loeschen, w.neu}) reihe->addWidget(k);
    reihe->addStretch();
    return w;
}

bool adressschluessel_gesetzt(const QString& schluessel) {
    return !schluessel.trimmed().isEmpty() && schluessel != QString(40, QChar(0));
}

bool kundendienstadresse_lesen(const QString& schluessel, Kundendienstadresse& adresse) {
    auto fehler = [](int nummer, const QString& text) {
        fehler_anzeigen(QStringLiteral("Fehler ! ") + zahl_text(nummer) + QStringLiteral("\r\n") + text, 16,
                        QStringLiteral("Fehler !") + zahl_text(nummer));
        return false;
    };
    try {
        if (!adressdatenbank_bereitstellen()) return false;
        AdresseSatz satz;
        if (!adresse_lesen(schluessel, satz)) return fehler(3021, fehlertext(3021));
        adresse.schluessel = satz.SCHLUESSEL;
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

QListWidget* kundendienstliste(QWidget* eltern, const QString& name) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Courier New")));
    return l;
}

void text_setzen(QLineEdit* feld, const QString& text) {
    const QSignalBlocker sperre(feld);
    feld->setText(text);
}
