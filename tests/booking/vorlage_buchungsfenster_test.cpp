// A template made in the template editor Form28, picked in the booking window Form2.
#include "booking/buchungsvorlagen.h"
#include "booking/windows/Form2.h"
#include "booking/windows/Form28.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "buchungstest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// Follows one template from the editor to the booking window and checks that each field arrives
// where a booking needs it. The two windows are not connected directly: the editor puts the
// template into the global Vorbuchungsliste, and Form2 offers it from there. The editor therefore
// has to be closed with its changes kept before Form2 is built. The fixture empties the list and
// sets IST_B_ART to 0, so the single template and an unchanged kind can be told apart from
// leftovers.
class VorlageImBuchungsfenster : public BuchungsTest {
protected:
    void SetUp() override {
        BuchungsTest::SetUp();
        dateinamen_vorbelegen();
        Vorbuchen_Pfad = programmordner();
        vorbuchungsliste_vorbelegen();
        Vorbuchungen_Letzter = 0;
        IST_B_ART = 0;
    }
    void TearDown() override {
        Vorbuchungen_Letzter = 0;
        IST_B_ART = 0;
        BuchungsTest::TearDown();
    }
};

TEST_F(VorlageImBuchungsfenster, EineImEditorAngelegteVorlageFuelltDasBuchungsfenster) {
    {
        buchen::Form28 editor;
        editor.findChild<QLineEdit*>(QStringLiteral("Text21"))->setText(QStringLiteral("Miete"));
        // The account is given by letters instead of a number and must reach the booking window in
        // that form, padded to five characters.
        editor.findChild<QComboBox*>(QStringLiteral("Kombi1"))->setEditText(QStringLiteral("MIE"));
        editor.findChild<QComboBox*>(QStringLiteral("Kombi2"))->setEditText(QStringLiteral("1200"));
        editor.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("800.5"));
        editor.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("Miete Büro"));
        editor.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
        editor.findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow(8);
        editor.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
        ASSERT_EQ(Vorbuchungen_Letzter, 1);
        // Yes is queued before closing, because the question is asked during close(). With No the
        // list would be read from the file again and the template would be lost.
        meldungen_.antworten({ANTWORT_JA});
        editor.close();
    }
    EXPECT_EQ(IST_B_ART, 0);  // the editor changed no kind of the program
    buchen::Form2 f;
    f.show();
    QApplication::setActiveWindow(&f);
    auto* vorlagen = f.findChild<QComboBox*>(QStringLiteral("Kombo1"));
    ASSERT_NE(vorlagen, nullptr);
    // One line ahead of the templates, then the template at index 1. The count is asserted because
    // the next lines use that index.
    ASSERT_EQ(vorlagen->count(), 2);
    EXPECT_EQ(vorlagen->itemText(1), QStringLiteral("Miete").leftJustified(40) + QStringLiteral(": ") +
                                         QStringLiteral("Miete Büro").leftJustified(40));
    // The editor's date field was left empty. A date typed before the choice shows that such a
    // template doesn't overwrite it.
    f.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("01.05"));
    // The signal is sent by hand because QComboBox emits activated only for a user's choice, not
    // when the index is set by code.
    vorlagen->activated(1);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(),
              QStringLiteral("01.05"));  // no date in the template
    EXPECT_EQ(f.findChild<QComboBox*>(QStringLiteral("Kombo3"))->currentText(), QStringLiteral("MIE  "));
    EXPECT_EQ(f.findChild<QComboBox*>(QStringLiteral("Kombo4"))->currentText(), QStringLiteral("1200 "));
    // The text is read as a number, so the check does not depend on how the box formats the
    // amount.
    EXPECT_EQ(zahl_lesen(f.findChild<QLineEdit*>(QStringLiteral("Text5"))->text()), 800.5);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text6"))->text(), QStringLiteral("Miete Büro"));
    EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("List5"))->currentRow(), 8);
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("option1(1)"))->isChecked());
    meldungen_.antworten({ANTWORT_NEIN, ANTWORT_NEIN});
}
