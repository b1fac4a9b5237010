#include "addresses/windows/datenfenster.h"

#include "foundation/windows/dialogbausteine.h"
#include "platform/datenbank.h"
#include "platform/meldung.h"
#include "foundation/windows/fensterdienste.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Datenfensterleiste::Datenfensterleiste(QWidget* fenster, QVBoxLayout* aufbau) {
    knoepfe_ = menueleiste_anlegen(fenster, aufbau, &leiste_);
    statuszeile_leeren_anbinden(leiste_);
}

QPushButton* Datenfensterleiste::knopf(const char* name, const char* bild, const char* text, const char* status,
                                       const char* hilfe) {
    QPushButton* k = dialogknopf(leiste_, QString::fromUtf8(name), QString::fromUtf8(bild), QString::fromUtf8(text));
    knoepfe_->addWidget(k);
    if (status && hilfe) statushilfe_anbinden(k, QString::fromUtf8(status), QString::fromUtf8(hilfe));
    return k;
}

void Datenfensterleiste::abschliessen() { knoepfe_->addStretch(); }

QLineEdit* listenspalte(QWidget* fenster, QVBoxLayout* spalte, const QString& kopfname, QAbstractItemView* liste) {
    auto* kopf = new QLabel(QStringLiteral("Schlüssel"), fenster);
    kopf->setObjectName(kopfname);
    spalte->addWidget(kopf);
    liste->setObjectName(QStringLiteral("List1"));
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(liste, 1);
    auto* suche = new QLineEdit(fenster);
    suche->setObjectName(QStringLiteral("Text3"));
    spalte->addWidget(suche);
    return suche;
}

bool funktionstaste(const QKeyEvent* ereignis, std::initializer_list<std::pair<int, QPushButton*>> tasten) {
    for (const auto& [taste, knopf] : tasten) {
        if (ereignis->key() != taste) continue;
        if (knopf && knopf->isVisible() && knopf->isEnabled()) knopf->click();
        return true;
    }
    return false;
}

Loeschergebnis datensatz_loeschen(Recordset& r) {
    if (r.eof() || r.bof()) return Loeschergebnis::Nein;
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA)
        return Loeschergebnis::Nein;
    const int64_t platz = r.position();
    r.loeschen();
    if (r.anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        return Loeschergebnis::Leer;
    }
    r.erster();
    for (int64_t i = 0; i < platz && !r.eof(); ++i) r.naechster();
    if (r.eof()) r.letzter();
    return Loeschergebnis::Ja;
}
