#pragma once
// The names the worksheet shows for the five cost kinds and the units of its unit list,
// with the article database's defaults until that database's own tables are loaded.
#include <QString>

#include <array>

// Index 0 material, 1 storage, 2 bought-in services, 3 machines, 4 labour.
inline std::array<QString, 5> Kostenartnamen = {QStringLiteral("Material-Kosten"), QStringLiteral("Lager-Kosten"),
                                                QStringLiteral("Fremd-Kosten"), QStringLiteral("Maschinen-Kosten"),
                                                QStringLiteral("Lohn-Kosten")};

// The unit names by their two-digit code 0 .. 50 (codes without a name are empty).
std::array<QString, 51> mengeneinheiten();
