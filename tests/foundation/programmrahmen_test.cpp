// The frame of every program: Qt's own dialogs and buttons speak German, and Enter in a
// dialog presses only the button the user chose, once a press.
#include "testhilfe.h"
#include "tastenhilfe.h"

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
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <string>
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

// Enter held down on a button presses it once, whatever lets Enter press it: the button's own
// filter, the dialog's button with the focus or its named default, Qt's button box, a box
// whose Enter moves on to a button and presses it (on the press or on the release); so in
// every form the repeats come in, and a press of its own 300 ms later presses again. A text
// box of several lines takes every repeat as a line, a text box every repeat of Space as a
// blank.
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
    for (const Wiederholung w : ALLE_WIEDERHOLUNGEN) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", " + wiederholungsname(w));
            QDialog d;
            new QVBoxLayout(&d);
            const auto [knopf_, fokus] = f.aufbau(d);
            int gedrueckt = 0;
            QObject::connect(knopf_, &QAbstractButton::clicked, &d, [&gedrueckt] { ++gedrueckt; });
            d.show();
            d.activateWindow();
            QApplication::processEvents();
            fokus->setFocus();
            Tastenhand enter{Qt::Key_Return, QStringLiteral("\r"), w, fokus};
            enter.halten();
            EXPECT_EQ(gedrueckt, 1);
            // A press of its own 300 ms later presses it again.
            enter.warten(300);
            enter.halten(0);
            EXPECT_EQ(gedrueckt, 2);
        }
        // Lines and blanks typed with the key held stay lines and blanks.
        SCOPED_TRACE(wiederholungsname(w));
        QDialog d;
        auto* aufbau = new QVBoxLayout(&d);
        auto* text = new QPlainTextEdit(&d);
        auto* zeile = new QLineEdit(&d);
        aufbau->addWidget(text);
        aufbau->addWidget(zeile);
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        text->setFocus();
        Tastenhand{Qt::Key_Return, QStringLiteral("\r"), w, text}.halten();
        EXPECT_EQ(text->toPlainText(), QString(6, QLatin1Char('\n')));
        Tastenhand{Qt::Key_Space, QStringLiteral(" "), w, text}.halten();
        EXPECT_EQ(text->toPlainText(), QString(6, QLatin1Char('\n')) + QString(6, QLatin1Char(' ')));
        zeile->setFocus();
        Tastenhand{Qt::Key_Space, QStringLiteral(" "), w, zeile}.halten();
        EXPECT_EQ(zeile->text(), QString(6, QLatin1Char(' ')));
    }
}

namespace {

// Builds a button of the kind into the dialog, counts its signal and gives the button.
template <typename Knopf>
std::function<QWidget*(QDialog&, int&)> gezaehlter_knopf(const char* text, void (QAbstractButton::*signal)(bool)) {
    return [text, signal](QDialog& d, int& zaehler) -> QWidget* {
        auto* k = new Knopf(QString::fromUtf8(text), &d);
        d.layout()->addWidget(k);
        QObject::connect(k, signal, &d, [&zaehler] { ++zaehler; });
        return k;
    };
}

}  // namespace

// Space held on a button that has the focus presses it once (a button is pressed when Space
// is released), an F key held runs its shortcut once; a press of its own 300 ms later acts
// again.
TEST(Programmrahmen, GehaltenesLeerzeichenUndFunktionstasteWirkenEinmal) {
    struct Fall {
        const char* name;
        int taste;
        // Builds the control into the dialog, counts its acts in the counter and gives the
        // widget that holds the focus.
        std::function<QWidget*(QDialog&, int&)> aufbau;
    };
    const Fall faelle[] = {
        {"Knopf", Qt::Key_Space, gezaehlter_knopf<QPushButton>("Buchen", &QAbstractButton::clicked)},
        {"Kontrollkästchen", Qt::Key_Space, gezaehlter_knopf<QCheckBox>("Fax:", &QAbstractButton::toggled)},
        {"Kurzbefehl F5 über einem Feld", Qt::Key_F5,
         [](QDialog& d, int& zaehler) -> QWidget* {
             auto* feld = new QLineEdit(&d);
             d.layout()->addWidget(feld);
             auto* kurz = new QShortcut(QKeySequence(Qt::Key_F5), &d);
             QObject::connect(kurz, &QShortcut::activated, &d, [&zaehler] { ++zaehler; });
             return feld;
         }},
    };
    for (const Wiederholung w : ALLE_WIEDERHOLUNGEN) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", " + wiederholungsname(w));
            QDialog d;
            new QVBoxLayout(&d);
            int gewirkt = 0;
            QWidget* fokus = f.aufbau(d, gewirkt);
            d.show();
            d.activateWindow();
            QApplication::processEvents();
            fokus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), fokus);
            Tastenhand hand{f.taste, f.taste == Qt::Key_Space ? QStringLiteral(" ") : QString(), w, fokus};
            hand.halten();
            EXPECT_EQ(gewirkt, 1);
            hand.warten(300);
            hand.halten(0);
            EXPECT_EQ(gewirkt, 2);
        }
    }
}

// Enter held on a button that opens a second dialog opens it once, and the strokes that come
// to the second dialog press none of its buttons, marked or not. (Presses alone, with no
// release between them, count as held only in the window that had the press: once another
// window has the keyboard, a release may have gone where the program could not see it.)
TEST(Programmrahmen, GehaltenesEnterOeffnetDenZweitenDialogEinmal) {
    for (const Wiederholung w : {Wiederholung::markiert, Wiederholung::gleiche_zeit}) {
        SCOPED_TRACE(wiederholungsname(w));
        QDialog d;
        new QVBoxLayout(&d);
        QPushButton* oeffnen = grundlage::dialogknopf(&d, QStringLiteral("befehl1"), QString(), QStringLiteral("Neu"));
        d.layout()->addWidget(oeffnen);
        Tastenhand enter{Qt::Key_Return, QStringLiteral("\r"), w, oeffnen};
        int geoeffnet = 0;
        int im_zweiten = 0;
        QObject::connect(oeffnen, &QPushButton::clicked, &d, [&] {
            ++geoeffnet;
            QDialog zweiter(&d);
            auto* aufbau = new QVBoxLayout(&zweiter);
            auto* feld = new QLineEdit(&zweiter);
            auto* ok = new QPushButton(QStringLiteral("OK"), &zweiter);
            ok->setDefault(true);
            aufbau->addWidget(feld);
            aufbau->addWidget(ok);
            QObject::connect(ok, &QPushButton::clicked, &zweiter, [&im_zweiten] { ++im_zweiten; });
            QTimer::singleShot(0, &zweiter, [&] {
                // The second dialog takes the keyboard while the key is still held.
                zweiter.activateWindow();
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), feld);
                enter.wiederholen(5);
                enter.loslassen();
                zweiter.reject();
            });
            zweiter.exec();
        });
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        oeffnen->setFocus();
        enter.druecken();
        EXPECT_EQ(geoeffnet, 1);
        EXPECT_EQ(im_zweiten, 0);
    }
}
