// The general settings dialog Form43.
#include "diensthilfe.h"
#include "mandantenhilfe.h"

#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/mahntexte.h"
#include "foundation/windows/Form43.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class Einstellungsdialog : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
        einstellungen_laden(0);
        Hostmodul h;
        h.hauptfenster_aktualisieren = [this] { ++aufgefrischt_; };
        h.andere_fenster_schliessen = [this](int16_t n) { geschlossen_ = n; };
        hostmodul_einrichten(h);
    }
    void TearDown() override {
        hostmodul_einrichten({});
        Mandantenkontext = {};
        einstellungen_laden(0);
        Mahntext = {};
        DienstTest::TearDown();
    }
    QString mandant(const QString& abschnitt, const QString& schluessel) const {
        return profil_lesen(programmordner() + QStringLiteral("ZELVO0.INI"), abschnitt, schluessel,
                            QStringLiteral("<fehlt>"));
    }
    QString station(const QString& abschnitt, const QString& schluessel) const {
        return profil_lesen(windowsordner() + QStringLiteral("ZELVO_S.INI"), abschnitt, schluessel,
                            QStringLiteral("<fehlt>"));
    }
    static void tippen(QWidget* feld, const QString& text) {
        for (QChar c : text) {
            QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &taste);
        }
    }
    int aufgefrischt_ = 0;
    int geschlossen_ = 0;
};

TEST_F(Einstellungsdialog, LaedtUndSpeichertAlleSchalter) {
    Buchen_Beleg = -1;
    Gitter_Journal = 0;
    Kalk_Save = -1;
    MWST_1 = 19;
    Standard_Uhrzeit = 8.5 / 24;
    Mahntext[2] = QStringLiteral("Bitte zahlen Sie");
    Form43 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("allgem. Programmeinstellungen"));
    EXPECT_EQ(geschlossen_, 43);
    auto* gliederung = f.findChild<QListWidget*>(QStringLiteral("Outline1"));
    ASSERT_EQ(gliederung->count(), 10);
    EXPECT_EQ(gliederung->item(9)->text(), QStringLiteral("Offene Posten"));
    gliederung->setCurrentRow(4);
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Pic_Kenn(4)"))->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("Pic_Kenn(0)"))->isHidden());
    auto* beleg = f.findChild<QCheckBox*>(QStringLiteral("kontroll8"));
    EXPECT_TRUE(beleg->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("kontroll55"))->isChecked());  // not shown, still filled
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text1"))->text(), QStringLiteral("08:30"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text2"))->text(), QStringLiteral("19.00"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text9"))->text(), QStringLiteral("Bitte zahlen Sie"));
    beleg->setChecked(false);
    f.findChild<QCheckBox*>(QStringLiteral("kontroll33"))->setChecked(true);
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll45"))->setChecked(false);
    f.findChild<QLineEdit*>(QStringLiteral("Text15"))->setText(QStringLiteral("Mit freundlichen Grüßen"));
    f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    EXPECT_EQ(Buchen_Beleg, 0);
    EXPECT_EQ(Gitter_Journal, -1);
    EXPECT_EQ(Standard_Uhrzeit, 8.5 / 24);
    EXPECT_EQ(Mahntext[8], QStringLiteral("Mit freundlichen Grüßen"));
    EXPECT_EQ(aufgefrischt_, 1);
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Buchen_Beleg")), QStringLiteral("0"));
    EXPECT_EQ(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Gitter_Journal")), QStringLiteral("-1"));
    EXPECT_EQ(station(QStringLiteral("Allgemein"), QStringLiteral("Kleine_Hilfe")), QStringLiteral("0"));
    EXPECT_EQ(station(QStringLiteral("Sonstiges"), QStringLiteral("DLL_TEST")), QStringLiteral("0"));
    EXPECT_NEAR(zahl_lesen(mandant(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Standard_Uhrzeit"))),
                8.5 / 24, 1e-14);
    // Loading again shows the stored time.
    Standard_Uhrzeit = 0;
    einstellungen_laden(0);
    Form43 g;
    EXPECT_EQ(g.findChild<QLineEdit*>(QStringLiteral("text1"))->text(), QStringLiteral("08:30"));
}

TEST_F(Einstellungsdialog, OhneIconsUndTexteBleibenIcons) {
    Form43 f;
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll58"))->setChecked(false);
    f.findChild<QCheckBox*>(QStringLiteral("Kontroll59"))->setChecked(false);
    ASSERT_TRUE(f.bestaetigen());
    EXPECT_EQ(Menue_Icons_Anzeigen, -1);
    EXPECT_EQ(Menue_Texte_Anzeigen, 0);
    EXPECT_EQ(station(QStringLiteral("Allgemein"), QStringLiteral("Menue_Icons_Anzeigen")), QStringLiteral("-1"));
}

TEST_F(Einstellungsdialog, NachkommastellenUndZahlen) {
    const struct {
        const char* eingabe;
        int16_t erwartet;
    } faelle[] = {{"0", 2}, {"5", 2}, {"", 2}, {"4", 4}, {"1", 1}, {"-3", 2}, {"99999", 2}};
    for (const auto& fall : faelle) {
        Form43 f;
        f.findChild<QLineEdit*>(QStringLiteral("Text17"))->setText(QLatin1String(fall.eingabe));
        ASSERT_TRUE(f.bestaetigen());
        EXPECT_EQ(Kalk_KommaStellen, fall.erwartet) << fall.eingabe;
    }
    Form43 f;
    auto* faktor = f.findChild<QLineEdit*>(QStringLiteral("Text16"));
    faktor->clear();
    tippen(faktor, QStringLiteral("0,55"));
    EXPECT_EQ(faktor->text(), QStringLiteral("0.55"));
    auto* ermaessigt = f.findChild<QLineEdit*>(QStringLiteral("text3"));
    ermaessigt->clear();
    tippen(ermaessigt, QStringLiteral("7,5"));  // no comma filter here
    EXPECT_EQ(ermaessigt->text(), QStringLiteral("7,5"));
    ASSERT_TRUE(f.bestaetigen());
    EXPECT_DOUBLE_EQ(EURO_FAKTOR, 0.55);
    EXPECT_DOUBLE_EQ(MWST_2, 7);
}

TEST_F(Einstellungsdialog, UngueltigeUhrzeitWirdAbgewiesen) {
    Buchen_Beleg = -1;
    Form43 f;
    f.show();
    f.findChild<QCheckBox*>(QStringLiteral("kontroll8"))->setChecked(false);
    f.findChild<QLineEdit*>(QStringLiteral("text1"))->setText(QStringLiteral("25:99"));
    meldungen_.leeren();
    EXPECT_FALSE(f.bestaetigen());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
    EXPECT_EQ(Buchen_Beleg, -1);
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}

TEST_F(Einstellungsdialog, EscapeSchliesstOhneSpeichern) {
    Buchen_Beleg = -1;
    Form43 f;
    f.show();
    f.findChild<QCheckBox*>(QStringLiteral("kontroll8"))->setChecked(false);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Buchen_Beleg, -1);
    EXPECT_EQ(aufgefrischt_, 0);
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("ZELVO0.INI")));
}
