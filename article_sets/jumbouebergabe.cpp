/*
 * Builds the name and value pairs with which a set or a labour time is handed over in the form of
 * an article. Both functions only return the list and store nothing.
 */
#include "article_sets/jumbouebergabe.h"

#include "platform/laufzeit.h"

Uebergabewerte jumbo_uebergabewerte(const QString& schluessel, const Jumbosummen& s) {
    static const char* const arten[5] = {"Material", "Lager", "Fremd", "Maschinen", "Lohn"};
    Uebergabewerte w;
    w.append({QStringLiteral("Schluessel"), schluessel});
    w.append({QStringLiteral("Lieferanten_Nr"), QStringLiteral("JUMBO")});
    for (int k = 0; k < 5; ++k) {
        const QString name = QString::fromUtf8(arten[k]);
        w.append({name, zahl_text(s.ek[k])});
        // Sums of ek 200 and vk 300 give the factor 1.5, so value times factor yields the sales
        // sum again. The test for 0 keeps the division from running without a purchase sum.
        w.append({name + QStringLiteral("_GK"), s.ek[k] == 0 ? QStringLiteral("1") : zahl_text(s.vk[k] / s.ek[k])});
    }
    w.append({QStringLiteral("Lieferant"), QStringLiteral("JUMBO")});
    return w;
}

// Only the wage kind is named; the other cost kinds do not appear in the list.
Uebergabewerte zeit_uebergabewerte(const QString& schluessel, const QString& minuten, const QString& faktor,
                                   const QString& kurztext1, const QString& kurztext2) {
    return {{QStringLiteral("Schluessel"), schluessel},
            {QStringLiteral("Lieferanten_Nr"), QStringLiteral("Zeiten")},
            {QStringLiteral("Lohn"), minuten},
            {QStringLiteral("Lohn_GK"), faktor},
            {QStringLiteral("Lieferant"), QStringLiteral("Zeiten")},
            {QStringLiteral("Bezeichnung1"), kurztext1},
            {QStringLiteral("Bezeichnung2"), kurztext2}};
}
