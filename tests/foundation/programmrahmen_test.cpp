// The frame of every program: Qt's own dialogs and buttons speak German, and Enter in a
// dialog presses only the button the user chose, once a press.
#include "testhilfe.h"

#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <utility>

TEST(Programmrahmen, QtSprichtDeutsch) {
    ASSERT_TRUE(grundlage::qt_uebersetzung_laden());
    EXPECT_TRUE(grundlage::qt_uebersetzung_laden());  // a second call loads nothing twice
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
}

namespace {

// A dialog with boxes of every kind and two buttons, "D" first in the focus order, and a
// count of the presses of each button.
struct Enterdialog {
    QDialog dialog;
    QPushButton* datum = nullptr;
    QPushButton* ok = nullptr;
    std::map<QString, int> gedrueckt;

    Enterdialog() {
        auto* aufbau = new QVBoxLayout(&dialog);
        const auto feld = [&](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            aufbau->addWidget(w);
        };
        feld(new QLineEdit, "Text1");
        auto* liste = new QComboBox;
        liste->addItems({QStringLiteral("RECHNUNG"), QStringLiteral("ANGEBOT")});
        feld(liste, "Combo1");
        feld(new QCheckBox(QStringLiteral("Fax:")), "Check1");
        feld(new QSpinBox, "Zahl1");
        feld(new QPlainTextEdit, "Text9");
        datum = new QPushButton(QStringLiteral("D"));
        ok = new QPushButton(QStringLiteral("OK"));
        for (QPushButton* k : {datum, ok}) {
            aufbau->addWidget(k);
            QObject::connect(k, &QPushButton::clicked, &dialog, [this, k] { ++gedrueckt[k->text()]; });
        }
    }
    void zeigen() {
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    void enter(const char* name) {
        QWidget* w = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &los);
    }
};

constexpr const char* ENTERFELDER[] = {"Text1", "Combo1", "Check1", "Zahl1", "Text9"};

}  // namespace

// Enter in a box of a dialog presses no button by itself: not the first button of the
// dialog when it is shown, nor a button that had the focus once.
TEST(Programmrahmen, EnterInEinemFeldDruecktKeinenKnopf) {
    Enterdialog d;
    d.zeigen();
    for (const char* feld : ENTERFELDER) {
        d.enter(feld);
        EXPECT_TRUE(d.gedrueckt.empty()) << feld;
    }
    EXPECT_FALSE(d.datum->isDefault());
    d.datum->setFocus();
    for (const char* feld : ENTERFELDER) d.enter(feld);
    EXPECT_TRUE(d.gedrueckt.empty());
    EXPECT_TRUE(d.dialog.isVisible());
}

// Enter on a button that has the focus presses that one; a default the dialog names is
// pressed from any box.
TEST(Programmrahmen, EnterDruecktDenKnopfMitDemFokusOderDenGenanntenVorgabeknopf) {
    {
        Enterdialog d;
        d.zeigen();
        d.enter("Text1");
        d.datum->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.datum, &druck);
        EXPECT_EQ(d.gedrueckt, (std::map<QString, int>{{QStringLiteral("D"), 1}}));
    }
    Enterdialog d;
    d.ok->setDefault(true);
    d.zeigen();
    for (const char* feld : {"Text1", "Combo1", "Check1", "Zahl1"}) d.enter(feld);
    EXPECT_EQ(d.gedrueckt, (std::map<QString, int>{{QStringLiteral("OK"), 4}}));
    // The buttons of a standard button box (a message box's) stay as Qt makes them.
    QDialog frage;
    auto* aufbau = new QVBoxLayout(&frage);
    aufbau->addWidget(new QLineEdit);
    auto* kasten = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    aufbau->addWidget(kasten);
    frage.show();
    QApplication::processEvents();
    EXPECT_TRUE(kasten->button(QDialogButtonBox::Yes)->autoDefault());
    EXPECT_TRUE(kasten->button(QDialogButtonBox::No)->autoDefault());
}

namespace {

// Enter held down on the widget: the press, five strokes the keyboard repeats (each a release
// and a press marked as repeated), the release.
void enter_halten(QWidget* ziel) {
    const auto senden = [ziel](QEvent::Type art, bool wiederholt) {
        QKeyEvent taste(art, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), wiederholt);
        QApplication::sendEvent(ziel, &taste);
    };
    senden(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        senden(QEvent::KeyRelease, true);
        senden(QEvent::KeyPress, true);
    }
    senden(QEvent::KeyRelease, false);
}

}  // namespace

// Enter held down on a button presses it once, whatever lets Enter press it: the button's own
// filter, the dialog's button with the focus or its named default, Qt's button box, a box
// whose Enter moves on to a button and presses it (on the press or on the release). A text box
// of several lines takes every repeat as a line.
TEST(Programmrahmen, GehaltenesEnterDruecktEinmal) {
    struct Fall {
        const char* name;
        // Builds the window into the dialog; gives the button counted and the control that
        // holds the focus when Enter is held.
        std::function<std::pair<QAbstractButton*, QWidget*>(QDialog&)> aufbau;
    };
    const auto box = [](QDialog& d) {
        auto* feld = new QLineEdit(&d);
        d.layout()->addWidget(feld);
        return feld;
    };
    const auto knopf = [](QDialog& d) {
        auto* k = new QPushButton(QStringLiteral("Buchen"), &d);
        d.layout()->addWidget(k);
        return k;
    };
    const Fall faelle[] = {
        {"Knopf mit eigenem Filter",
         [](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             QPushButton* k =
                 grundlage::dialogknopf(&d, QStringLiteral("befehl1"), QString(), QStringLiteral("Buchen"));
             d.layout()->addWidget(k);
             return {k, k};
         }},
        {"Knopf des Dialogs mit dem Fokus",
         [knopf](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             QPushButton* k = knopf(d);
             return {k, k};
         }},
        {"genannter Vorgabeknopf",
         [box, knopf](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             QLineEdit* feld = box(d);
             QPushButton* k = knopf(d);
             k->setDefault(true);
             return {k, feld};
         }},
        {"Knopf eines Standard-Knopfkastens",
         [](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             auto* kasten = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &d);
             d.layout()->addWidget(kasten);
             return {kasten->button(QDialogButtonBox::Yes), kasten->button(QDialogButtonBox::Yes)};
         }},
        {"Feld, dessen Enter den Knopf drückt",
         [box, knopf](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             QLineEdit* feld = box(d);
             QPushButton* k = knopf(d);
             grundlage::feldschritt_anbinden(feld, {k, nullptr, nullptr, true});
             return {k, feld};
         }},
        {"Feld, dessen Enter den Knopf beim Loslassen drückt",
         [box, knopf](QDialog& d) -> std::pair<QAbstractButton*, QWidget*> {
             QLineEdit* feld = box(d);
             QPushButton* k = knopf(d);
             grundlage::feldschritt_anbinden(feld, {k, nullptr, nullptr, true}, true);
             return {k, feld};
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDialog d;
        new QVBoxLayout(&d);
        const auto [knopf_, fokus] = f.aufbau(d);
        int gedrueckt = 0;
        QObject::connect(knopf_, &QAbstractButton::clicked, &d, [&gedrueckt] { ++gedrueckt; });
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        fokus->setFocus();
        enter_halten(fokus);
        EXPECT_EQ(gedrueckt, 1);
    }
    // Lines typed with Enter held stay lines.
    QDialog d;
    auto* aufbau = new QVBoxLayout(&d);
    auto* text = new QPlainTextEdit(&d);
    aufbau->addWidget(text);
    d.show();
    QApplication::processEvents();
    text->setFocus();
    enter_halten(text);
    EXPECT_EQ(text->toPlainText(), QString(6, QLatin1Char('\n')));
}
