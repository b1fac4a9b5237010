/*
 * Fills a new table on each call, so a caller may change its copy freely.
 */
#include "calculation/windows/kalkulationsvorgaben.h"

std::array<QString, 51> mengeneinheiten() {
    std::array<QString, 51> e;
    e[1] = QStringLiteral("Stück");
    e[2] = QStringLiteral("lfdm");
    e[11] = QStringLiteral("mm");
    e[12] = QStringLiteral("cm");
    e[13] = QStringLiteral("m");
    // "mm" stands under 11 and 21, so a name alone does not give back its code.
    e[21] = QStringLiteral("mm");
    e[22] = QStringLiteral("g");
    e[23] = QStringLiteral("kg");
    e[31] = QStringLiteral("ml");
    e[32] = QStringLiteral("cl");
    e[41] = QStringLiteral("mm2");
    e[42] = QStringLiteral("cm2");
    e[43] = QStringLiteral("m2");
    return e;
}
