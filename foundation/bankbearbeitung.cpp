#include "foundation/bankbearbeitung.h"

#include "foundation/stammdaten.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

bool bank_einfuegen(const QString& name, const QString& blz, const QString& konto, const QString& sachkonto) {
    if (Bankliste.Letzter > BANKLISTE_MAX - 1) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH,
                       QStringLiteral("Eigene Banken-Eingabe"));
        return false;
    }
    if (name.isEmpty() || blz.isEmpty() || konto.isEmpty()) return false;
    const int alt = Bankliste.Letzter;
    const int neu = alt + 1;
    int stelle = neu;
    for (int i = 1; i <= alt; ++i) {
        if (Bankliste.Eintrag[static_cast<size_t>(i)].Name > name) {
            stelle = i;
            break;
        }
    }
    for (int i = alt; i >= stelle; --i)
        Bankliste.Eintrag[static_cast<size_t>(i + 1)] = Bankliste.Eintrag[static_cast<size_t>(i)];
    BankSatz& b = Bankliste.Eintrag[static_cast<size_t>(stelle)];
    b.Name = text_fest(name, 27);
    b.BLZ = text_fest(blz, 8);
    b.Konto = text_fest(konto, 10);
    b.Reserve = 0;
    b.Sachkonto = text_fest(sachkonto, 5);
    Bankliste.Letzter = static_cast<int16_t>(neu);
    return true;
}

void bank_entfernen(int zeile) {
    const int letzter = Bankliste.Letzter;
    if (letzter <= 0 || zeile < 1 || zeile > letzter) return;
    for (int i = zeile; i < letzter; ++i)
        Bankliste.Eintrag[static_cast<size_t>(i)] = Bankliste.Eintrag[static_cast<size_t>(i + 1)];
    BankSatz& b = Bankliste.Eintrag[static_cast<size_t>(letzter)];
    b.Name = text_fest(QString(), 27);
    b.BLZ = text_fest(QString(), 8);
    b.Konto = text_fest(QString(), 10);
    Bankliste.Letzter = static_cast<int16_t>(letzter - 1);
}
