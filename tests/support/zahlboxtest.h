#pragma once
// The number boxes of a window driven with every text of zahlfaelle.h, typed key by key and
// pasted: the two read alike (the same number or the same refusal), a number the box takes is
// the number of the text, and a refusal has its words in the window beside the box.
#include "zahlfaelle.h"

#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// What a box reads a text as, and what its window says of it when a command uses it.
struct Zahlboxlesung {
    bool genommen = false;
    double wert = 0;
    QString worte;
};

inline Zahlboxlesung zahlbox_lesung(QWidget& fenster, QLineEdit* box) {
    const Zahlbefund b = grundlage::zahlbox_lesen(box);
    Zahlboxlesung g{b.art == Zahlbefund::Art::Zahl, b.wert, {}};
    if (!grundlage::zahlbox_pruefen(box)) {
        const auto* hinweis = fenster.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        g.worte = hinweis && hinweis->isVisible() ? hinweis->text() : QString();
    }
    return g;
}

// Each text into each named box of the window, typed and pasted, and the bounds of the boxes'
// rule with them (the largest number taken, one unit of its last decimal beyond refused, the same
// at the smallest); the boxes take at most `stellen` decimals and nothing larger than `grenze`.
// Each box gets back what it held.
inline void zahlboxen_pruefen(QWidget& fenster, const QStringList& namen, int stellen, double grenze,
                              bool vorzeichen = true) {
    zahlboxen_ohne_zeichengrenze(&fenster);
    for (const QString& name : namen) {
        auto* box = fenster.findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        const QString vorher = box->text();
        std::vector<Zahlfall> faelle = zahlfaelle();
        for (const Zahlfall& fall : zahlfaelle_an_den_grenzen(stellen, grenze, vorzeichen)) faelle.push_back(fall);
        for (const Zahlfall& fall : faelle) {
            SCOPED_TRACE(name.toStdString() + ": \"" + fall.text + "\"");
            zahl_tippen(box, QString::fromUtf8(fall.text));
            const Zahlboxlesung getippt = zahlbox_lesung(fenster, box);
            zahl_einfuegen(box, QString::fromUtf8(fall.text));
            const Zahlboxlesung eingefuegt = zahlbox_lesung(fenster, box);
            EXPECT_EQ(getippt.genommen, eingefuegt.genommen);
            EXPECT_EQ(getippt.wert, eingefuegt.wert);
            EXPECT_EQ(getippt.worte, eingefuegt.worte);
            const std::optional<double> erwartet = zahlfall_erwartet(fall, stellen, grenze, vorzeichen);
            EXPECT_EQ(eingefuegt.genommen ? std::optional(eingefuegt.wert) : std::nullopt, erwartet);
            EXPECT_EQ(eingefuegt.worte.isEmpty(), erwartet.has_value()) << eingefuegt.worte.toStdString();
        }
        zahl_tippen(box, vorher);
    }
}
