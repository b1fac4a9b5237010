#pragma once
// The table test of the number boxes of a window: every text of zahlfaelle() and the bounds of
// each box's own rule typed key by key and pasted into the box, the window's command run on it,
// and checked: typed and pasted read alike, as the box's rule says; a text the box does not take
// is said in words beside the box in its window, stays as it was given and nothing is stored; a
// number the box takes is stored as that number, and read back so where the program reads its
// file anew.
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "hinweislage.h"
#include "zahlfaelle.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A number box of the window and its rule: decimals, largest amount, sign, smallest number. The
// name is that of a line edit, or of an editable combo box whose edit the number is typed into.
struct Zahlbox {
    QString name;
    int stellen;
    double grenze;
    bool vorzeichen;
    double mindestens = -HUGE_VAL;
};

// The rules of the boxes: any number a double keeps to 15 decimals, an amount to the cent (without
// a sign where vorzeichen says so), and a whole number from von to bis (a count, a day, a class).
inline Zahlbox freie_zahlbox(const QString& name, bool vorzeichen = true) {
    return {name, grundlage::ZAHLBOX_STELLEN, grundlage::ZAHLBOX_HOECHSTENS, vorzeichen};
}
inline Zahlbox centbox(const QString& name, bool vorzeichen = true) {
    return {name, 2, BETRAG_CENT_HOECHSTENS, vorzeichen};
}
inline Zahlbox ganzzahlbox(const QString& name, int von, int bis) { return {name, 0, double(bis), false, double(von)}; }
// A length on the printed sheet in centimetres as a settings file keeps it in its plain form and
// a layout window shows it again: no sign, at most 4 decimals (or fewer), below a thousand million.
inline Zahlbox laengenbox(const QString& name, int stellen = 4) { return {name, stellen, 999999999.9999, false}; }

// What the table does with a window: before each case the other fields are filled (the case
// is given, so that a box beside it can balance it); then the text is given and the command
// run; gespeichert says what the command stored of the box (none: nothing stored since
// vorbereiten).
struct Zahlboxbefehl {
    std::function<void(const Zahlbox&, const Zahlfall&)> vorbereiten;
    std::function<void(const Zahlbox&)> ausfuehren;
    std::function<std::optional<double>(const Zahlbox&)> gespeichert;
    // The number the store keeps of the number typed (rounded to cents where it rounds).
    std::function<double(double)> gespeichert_als = [](double wert) { return wert; };
    // Whether the command stores a number the box took: a booking refuses an amount that is
    // 0 in cents with its own message.
    std::function<bool(double)> speichert = [](double) { return true; };
    // The window of each case, where the command closes it when it takes the number (none: the
    // window the table was given).
    std::function<QWidget*()> fenster = {};
    // What the program reads of the box anew, as at its next start, from the file the command
    // stored into, with the program's own reader (none: nothing of the box there). Where it is
    // given, each number the command stored must be read back so, equal: a file its own
    // program wrote is never refused.
    std::function<std::optional<double>(const Zahlbox&)> neu_gelesen = {};
};

// The cases at the bounds of the box's own rule (zahlfaelle_an_den_grenzen): its largest number
// taken and stored, one unit of its last decimal beyond refused; the same at its smallest.
inline std::vector<Zahlfall> zahlbox_grenzfaelle(const Zahlbox& b) {
    return zahlfaelle_an_den_grenzen(b.stellen, b.grenze, b.vorzeichen, b.mindestens);
}

// Every case a box is given: the texts of zahlfaelle() and the box's own bounds.
inline std::vector<Zahlfall> zahlbox_faelle(const Zahlbox& b) {
    std::vector<Zahlfall> faelle = zahlfaelle();
    const std::vector<Zahlfall> grenzen = zahlbox_grenzfaelle(b);
    faelle.insert(faelle.end(), grenzen.begin(), grenzen.end());
    return faelle;
}

// The largest number the box's own rule takes at `stellen` decimals, as a German number
// ("9.999.999.999.999,99"), found by halving over the box's reader; none where it takes not even
// 0. What a window's largest number is, whatever its rule says in words.
inline std::optional<QString> zahlbox_groesste(const QLineEdit* box, int stellen) {
    const auto* pruefung = dynamic_cast<const grundlage::Zahlpruefung*>(box->validator());
    if (!pruefung) return std::nullopt;
    const auto text = [stellen](long long einheiten) {
        QString t = QString::number(einheiten).rightJustified(stellen + 1, QLatin1Char('0'));
        if (stellen > 0) t.insert(t.size() - stellen, QLatin1Char('.'));
        return zahlfalltext_deutsch(t, stellen);
    };
    const auto nimmt = [&](long long einheiten) {
        return pruefung->lesen(text(einheiten)).art == Zahlbefund::Art::Zahl;
    };
    if (!nimmt(0)) return std::nullopt;
    long long unten = 0;                         // taken
    long long oben = 1000000000000000000LL + 1;  // above every rule's bound
    while (oben - unten > 1) {
        const long long mitte = unten + (oben - unten) / 2;
        (nimmt(mitte) ? unten : oben) = mitte;
    }
    return text(unten);
}

// The command of a window whose boxes each store into a number held in memory (ziele, by box
// name): before each case the window is shown and the number marked as not stored; after the
// command run by befehl a number still marked was not stored, and the window is still open.
// gelesen gives what the store keeps of a number stored (the number itself where none is given,
// or say the value its settings file holds).
inline Zahlboxbefehl zahlboxbefehl_markiert(QWidget* fenster, std::map<QString, double*> ziele,
                                            std::function<void()> befehl,
                                            std::function<double(const Zahlbox&)> gelesen = {}) {
    static constexpr double MARKE = -777;
    Zahlboxbefehl b;
    b.vorbereiten = [fenster, ziele](const Zahlbox& box, const Zahlfall&) {
        fenster->show();
        *ziele.at(box.name) = MARKE;
    };
    b.ausfuehren = [befehl](const Zahlbox&) { befehl(); };
    b.gespeichert = [fenster, ziele, gelesen](const Zahlbox& box) -> std::optional<double> {
        const double wert = *ziele.at(box.name);
        if (wert == MARKE) {
            EXPECT_TRUE(fenster->isVisible());
            return std::nullopt;
        }
        return gelesen ? gelesen(box) : wert;
    };
    return b;
}

// The table reads back as at the next start where the command stores into a table in memory
// that a file keeps: neu_laden stores the table as the window's store does (where the command
// did not store it already) and reads its file anew into it with the program's own reader;
// what gespeichert then finds there is what the program reads of the box.
inline void zahlboxbefehl_neu_lesen(Zahlboxbefehl& befehl, std::function<void()> neu_laden) {
    befehl.neu_gelesen = [gespeichert = befehl.gespeichert, neu_laden](const Zahlbox& box) {
        neu_laden();
        return gespeichert(box);
    };
}

inline QLineEdit* zahlbox_finden(QWidget* fenster, const QString& name) {
    auto* box = fenster->findChild<QLineEdit*>(name);
    if (!box)
        if (auto* kombo = fenster->findChild<QComboBox*>(name)) box = kombo->lineEdit();
    EXPECT_NE(box, nullptr) << name.toStdString();
    return box;
}

// The words beside the box, empty when none are shown.
inline QString zahlbox_worte(QLineEdit* box) {
    for (auto* l : box->window()->findChildren<QLabel*>(QStringLiteral("Zahlhinweis")))
        if (l->isVisible() && !l->text().isEmpty()) return l->text();
    return {};
}

// One case given one way: what the box read, what was stored, the words said.
struct Zahlboxergebnis {
    Zahlbefund::Art art = Zahlbefund::Art::Leer;
    double wert = 0;
    std::optional<double> gespeichert;
};

inline Zahlboxergebnis zahlfall_geben(QWidget* fenster, const std::vector<Zahlbox>& boxen, const Zahlbox& b,
                                      const Zahlfall& fall, Zahlweg weg, const Zahlboxbefehl& befehl) {
    SCOPED_TRACE(testing::Message() << b.name.toStdString() << " " << zahlweg_name(weg) << " \"" << fall.text << "\"");
    Zahlboxergebnis e;
    if (befehl.fenster) fenster = befehl.fenster();
    // A command may close its window: the box is looked at only while it is there.
    QPointer<QLineEdit> box = zahlbox_finden(fenster, b.name);
    if (!box) return e;
    // The other boxes of the table hold nothing, whatever an earlier case left in them.
    for (const Zahlbox& andere : boxen)
        if (QLineEdit* a = zahlbox_finden(fenster, andere.name); a && a != box) a->clear();
    if (befehl.vorbereiten) befehl.vorbereiten(b, fall);
    zahl_geben(box, QString::fromUtf8(fall.text), weg);
    const QString gegeben = box->text();
    const Zahlbefund gelesen = grundlage::zahlbox_lesen(box);
    e.art = gelesen.art;
    e.wert = gelesen.wert;
    const std::optional<double> erwartet = zahlfall_erwartet(fall, b.stellen, b.grenze, b.vorzeichen, b.mindestens);
    if (erwartet) {
        EXPECT_EQ(gelesen.art, Zahlbefund::Art::Zahl);
        EXPECT_NEAR(gelesen.wert, *erwartet, std::fabs(*erwartet) * 1e-15);
    } else {
        EXPECT_FALSE(gelesen.genommen()) << gegeben.toStdString();
    }
    if (!befehl.ausfuehren) return e;
    befehl.ausfuehren(b);
    e.gespeichert = befehl.gespeichert(b);
    if (befehl.neu_gelesen && e.gespeichert) {
        const std::optional<double> neu = befehl.neu_gelesen(b);
        EXPECT_TRUE(neu.has_value()) << "read anew as at the next start";
        if (neu) EXPECT_NEAR(*neu, *e.gespeichert, std::fabs(*e.gespeichert) * 1e-15);
    }
    if (erwartet) {
        if (box) EXPECT_TRUE(zahlbox_worte(box).isEmpty()) << zahlbox_worte(box).toStdString();
        EXPECT_EQ(e.gespeichert.has_value(), befehl.speichert(*erwartet));
        if (e.gespeichert) {
            const double soll = befehl.gespeichert_als(*erwartet);
            EXPECT_NEAR(*e.gespeichert, soll, std::fabs(soll) * 1e-15);
        }
    } else {
        // Refused in words beside the box, the box as it was, nothing stored.
        if (!box) {
            ADD_FAILURE() << "the window closed on a text it refused";
            return e;
        }
        EXPECT_EQ(zahlbox_worte(box), gelesen.grund);
        EXPECT_FALSE(gelesen.grund.isEmpty());
        EXPECT_EQ(box->text(), gegeben);
        EXPECT_FALSE(e.gespeichert.has_value()) << *e.gespeichert;
    }
    return e;
}

// Every case typed and pasted into every box, the box's own bounds with them, both ways compared.
inline void zahlboxen_durchgehen(QWidget* fenster, const std::vector<Zahlbox>& boxen, const Zahlboxbefehl& befehl) {
    zahlboxen_ohne_zeichengrenze(fenster);
    for (const Zahlbox& b : boxen)
        for (const Zahlfall& fall : zahlbox_faelle(b)) {
            const Zahlboxergebnis getippt = zahlfall_geben(fenster, boxen, b, fall, Zahlweg::getippt, befehl);
            const Zahlboxergebnis eingefuegt = zahlfall_geben(fenster, boxen, b, fall, Zahlweg::eingefuegt, befehl);
            SCOPED_TRACE(testing::Message() << b.name.toStdString() << " \"" << fall.text << "\"");
            EXPECT_EQ(getippt.art == Zahlbefund::Art::Zahl, eingefuegt.art == Zahlbefund::Art::Zahl);
            EXPECT_EQ(getippt.wert, eingefuegt.wert);
            EXPECT_EQ(getippt.gespeichert, eingefuegt.gespeichert);
        }
}

// The words of every number box of the window (each box the one reader checks, but one hidden
// by itself, read-only or disabled, or one that `nimmt` leaves out): "12a" typed into the box,
// the window's check run as the window runs it (pruefen, given the box), and the words must
// stand beside the box, whole inside their window and over no other control of it, at the
// window's size, at the smallest it allows and with a 20-point font. Each box gets back what it
// held.
inline void zahlhinweise_decken_nichts(QWidget* fenster, const std::function<void(QLineEdit*)>& pruefen,
                                       const std::function<bool(const QLineEdit*)>& nimmt = {}) {
    fenster->show();
    QApplication::processEvents();
    in_jeder_lage(fenster, [&] {
        int geprueft = 0;
        for (QLineEdit* box : fenster->findChildren<QLineEdit*>()) {
            if (!dynamic_cast<const grundlage::Zahlpruefung*>(box->validator()) || box->isHidden() ||
                box->isReadOnly() || !box->isEnabled() || (nimmt && !nimmt(box)))
                continue;
            // The edit of a combo box by the combo box's name.
            SCOPED_TRACE(
                (box->objectName().isEmpty() ? box->parentWidget()->objectName() : box->objectName()).toStdString());
            const QString vorher = box->text();
            zahl_tippen(box, QStringLiteral("12a"));
            pruefen(box);
            QApplication::processEvents();
            ++geprueft;
            const QLabel* hinweis = nullptr;
            for (const QLabel* l : box->window()->findChildren<QLabel*>(QStringLiteral("Zahlhinweis")))
                if (l->isVisible()) hinweis = l;
            EXPECT_TRUE(box->isVisible());
            if (hinweis) {
                // The box's own words for a text that is no number (a whole-number box names what it asks).
                const QString worte = grundlage::zahlbox_lesen(box).grund;
                EXPECT_FALSE(worte.isEmpty());
                EXPECT_EQ(hinweis->text(), worte);
                EXPECT_TRUE(hinweis_ganz(hinweis->parentWidget(), hinweis));
                EXPECT_TRUE(hinweis_neben(hinweis, box));
            } else {
                ADD_FAILURE() << "no words beside the box";
            }
            zahl_tippen(box, vorher);
        }
        EXPECT_GT(geprueft, 0);
    });
}
