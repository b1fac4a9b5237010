#include "foundation/fenstergeometrie.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dienstfenster.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/Form14.h"
#include "foundation/windows/Form63.h"
#include "foundation/windows/Form70.h"

#include "diensthilfe.h"
#include "foundation/dateidienste.h"
#include "platform/inidatei.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <QTimer>

#include <memory>

namespace {
QWidget* offenes_fenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Clicks befehl1 of the modal window as soon as it is open; records what it saw.
void befehl1_klicken_sobald_offen(const QString& fenstername, QStringList& gesehen) {
    QTimer::singleShot(0, [fenstername, &gesehen] {
        QWidget* f = offenes_fenster(fenstername);
        if (!f) {
            gesehen << QStringLiteral("nicht offen");
            return;
        }
        gesehen << fenstername + QStringLiteral(" ModalerDialog ") + QString::number(ModalerDialog);
        f->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    });
}
}  // namespace

class DienstfensterTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        grundlage::dienstfenster_einrichten();
    }
};

TEST_F(DienstfensterTest, Wartefenster) {
    Bitte_Warten = -1;
    Bildschirmmitte = 9000;
    BS_Mitte = -1;
    warten_beginnen();
    auto* form14 = dynamic_cast<grundlage::Form14*>(offenes_fenster(QStringLiteral("Form14")));
    ASSERT_NE(form14, nullptr);
    EXPECT_NE(form14->findChild<QLabel*>(QStringLiteral("Image1")), nullptr);
    EXPECT_EQ(form14->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Bitte warten, es wird sehr intensiv gearbeitet ..."));
    EXPECT_EQ(form14->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("Bitte haben Sie hierfür etwas Verständnis, aber schneller kann dieser Rechner nicht "
                             "arbeiten ..."));
    auto* panel2 = form14->findChild<QFrame*>(QStringLiteral("Panel2"));
    ASSERT_NE(panel2, nullptr);
    EXPECT_TRUE(panel2->isHidden());
    EXPECT_EQ(panel2->size(), form14->size());
    EXPECT_TRUE(form14->font().bold());
    // Mode 1 with no window to stand over: centred on the screen, across at its middle as the
    // program found it at its start.
    const QRect frame14 = form14->frameGeometry();
    EXPECT_NEAR(frame14.center().y(), QGuiApplication::primaryScreen()->availableGeometry().center().y(), 3)
        << frame14.y() << " " << frame14.height();
    EXPECT_NEAR(frame14.center().x(), 9000 / 15, 3);

    // A file copy shows source and target in the two value labels.
    datei_anlegen(QStringLiteral("q/A.DAT"), "a");
    QString q = programmordner() + QStringLiteral("q"), z = programmordner(), d = QStringLiteral("A.DAT"),
            anzeige = QStringLiteral("B.DAT");
    ASSERT_EQ(datei_kopieren(q, z, d, anzeige, 0, 0), 0);
    EXPECT_EQ(form14->findChild<QLabel*>(QStringLiteral("Label1"))->text(), q + d);
    EXPECT_EQ(form14->findChild<QLabel*>(QStringLiteral("Label2"))->text(), z + anzeige);

    warten_beginnen();  // no second window
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) anzahl += w->objectName() == QLatin1String("Form14");
    EXPECT_EQ(anzahl, 1);
    warten_beenden();
    QCoreApplication::processEvents();
    EXPECT_EQ(offenes_fenster(QStringLiteral("Form14")), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DienstfensterTest, KeinZugriff) {
    Menue_Texte_Anzeigen = -1;
    QStringList gesehen;
    befehl1_klicken_sobald_offen(QStringLiteral("Form70"), gesehen);
    kein_zugriff_anzeigen();
    EXPECT_EQ(gesehen, QStringList{QStringLiteral("Form70 ModalerDialog -1")});
    EXPECT_EQ(ModalerDialog, 0);

    grundlage::Form70 form70;
    auto* befehl1 = form70.findChild<QPushButton*>(QStringLiteral("befehl1"));
    ASSERT_NE(befehl1, nullptr);
    EXPECT_EQ(befehl1->text(), QStringLiteral("OK"));
    ASSERT_NE(form70.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(form70.findChild<QLabel*>()->text(), QStringLiteral("Nöööö, hierzu gibt es leider keinen Zugriff ..."));
    // Centred on the screen, as there is no window to stand over.
    EXPECT_NEAR(form70.geometry().center().y(), QGuiApplication::primaryScreen()->availableGeometry().center().y(), 3);
    // Moving the mouse over the button shows its help text with the default status text.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(befehl1, &bewegung);
    EXPECT_EQ(status_, QStringLiteral("ZELVO NT 5.06-50.696"));
    EXPECT_EQ(hilfe_, QStringLiteral("OK"));
    EXPECT_TRUE(hilfe_sichtbar_);
    // Esc unloads it.
    form70.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form70, &esc);
    EXPECT_FALSE(form70.isVisible());
}

TEST_F(DienstfensterTest, FunktionFehlt) {
    QList<int> geschlossen;
    Hostmodul h;
    h.andere_fenster_schliessen = [&](int16_t n) { geschlossen << n; };
    hostmodul_einrichten(h);
    Menue_Texte_Anzeigen = -1;
    QStringList gesehen;
    befehl1_klicken_sobald_offen(QStringLiteral("Form63"), gesehen);
    funktion_fehlt_anzeigen();
    EXPECT_EQ(gesehen, QStringList{QStringLiteral("Form63 ModalerDialog -1")});
    EXPECT_EQ(geschlossen, QList<int>{63});

    grundlage::Form63 form63;
    EXPECT_EQ(form63.windowTitle(), QStringLiteral("Sorry !"));
    auto* befehl1 = form63.findChild<QPushButton*>(QStringLiteral("befehl1"));
    ASSERT_NE(befehl1, nullptr);
    EXPECT_EQ(befehl1->text(), QStringLiteral("Na ja, ok"));
    QStringList texte;
    for (const QLabel* l : form63.findChildren<QLabel*>()) texte << l->text();
    EXPECT_EQ(texte.value(0), QStringLiteral("Oh, Sorry,"));
    EXPECT_EQ(texte.value(1), QStringLiteral("diese Funktion ist derzeit noch nicht lauffähig. "));
    EXPECT_TRUE(
        texte.value(2).startsWith(QStringLiteral("Sie können aber versichert sein, daß daran gearbeitet wird")));
    form63.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form63, &esc);
    EXPECT_FALSE(form63.isVisible());
}

TEST_F(DienstfensterTest, KnopfbilderUndTexte) {
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(programmordner() + QStringLiteral("i_ok.bmp"), "BMP"));
    {
        grundlage::Form70 ohne;
        auto* befehl1 = ohne.findChild<QPushButton*>(QStringLiteral("befehl1"));
        EXPECT_TRUE(befehl1->icon().isNull());
        EXPECT_EQ(befehl1->text(), QString());
    }
    Menue_Icons_Anzeigen = -1;
    grundlage::Form70 mit;
    auto* befehl1 = mit.findChild<QPushButton*>(QStringLiteral("befehl1"));
    EXPECT_FALSE(befehl1->icon().isNull());
    EXPECT_EQ(befehl1->text(), QString());
    // A FIFO as the picture that stands in for a missing one is not waited on: the button
    // has no picture.
    ASSERT_TRUE(QFile::remove(programmordner() + QStringLiteral("i_ok.bmp")));
    const QString fifo = programmordner() + QStringLiteral("I_NICHTS.BMP");
    fifo_anlegen(fifo);
    std::unique_ptr<grundlage::Form70> ohne_bild;
    EXPECT_TRUE(ohne_warten({fifo}, [&ohne_bild] { ohne_bild = std::make_unique<grundlage::Form70>(); }));
    EXPECT_TRUE(ohne_bild->findChild<QPushButton*>(QStringLiteral("befehl1"))->icon().isNull());
}

TEST_F(DienstfensterTest, EingabetasteInTextfeldern) {
    QLineEdit feld;
    grundlage::eingabetaste_anbinden(&feld);
    int eingaben = 0;
    QObject::connect(&feld, &QLineEdit::returnPressed, [&] { ++eingaben; });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&feld, &enter);
    EXPECT_EQ(eingaben, 0);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&feld, &a);
    EXPECT_EQ(feld.text(), QStringLiteral("a"));
    RETURN_BEEP = -1;
    QApplication::sendEvent(&feld, &enter);
    EXPECT_EQ(eingaben, 1);
}

TEST_F(DienstfensterTest, EingabefeldUndKontenbox) {
    QWidget fenster;
    QLineEdit* feld = grundlage::eingabefeld(&fenster, QStringLiteral("Text1"), 5);
    EXPECT_EQ(feld->parentWidget(), &fenster);
    EXPECT_EQ(feld->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(feld->maxLength(), 5);
    EXPECT_EQ(grundlage::eingabefeld(&fenster, QStringLiteral("Text2"))->maxLength(), QLineEdit().maxLength());
    int eingaben = 0;
    QObject::connect(feld, &QLineEdit::returnPressed, [&] { ++eingaben; });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(feld, &enter);
    EXPECT_EQ(eingaben, 0);  // Enter passes through the filter, as in any bound text box

    QComboBox* box = grundlage::eingabebox(&fenster, QStringLiteral("Kombo3"));
    EXPECT_EQ(box->parentWidget(), &fenster);
    EXPECT_EQ(box->objectName(), QStringLiteral("Kombo3"));
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer(), nullptr);
    box->addItems({QStringLiteral("1200"), QStringLiteral("1210")});
    box->setCurrentIndex(-1);
    // A typed number stays as typed: nothing is completed into it, nothing added to the list.
    for (const char c : {'1', '2'}) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QLatin1Char(c)));
        QApplication::sendEvent(box->lineEdit(), &taste);
    }
    EXPECT_EQ(box->currentText(), QStringLiteral("12"));
    QApplication::sendEvent(box->lineEdit(), &enter);
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentText(), QStringLiteral("12"));
}

TEST_F(DienstfensterTest, GeometrieInTwips) {
    QWidget fenster;
    fenster.setGeometry(100, 50, 400, 300);
    ASSERT_TRUE(grundlage::fenstergeometrie_sichern(&fenster, QStringLiteral("Form2")));
    const QByteArray datei = datei_lesen(windowsordner() + QStringLiteral("ZELVO_K.INI"));
    EXPECT_EQ(datei, QByteArray("[Fenster]\r\nForm2_Top= 750\r\nForm2_Left= 1500\r\nForm2_Width= 6000\r\n"
                                "Form2_Height= 4500\r\nForm2_WindowState= 0\r\n"));

    // Stored by the Windows program: twips, read back as pixels.
    datei_anlegen(QStringLiteral("../windows/ZELVO_K.INI"),
                  "[Fenster]\r\nForm9_Top= 1500\r\nForm9_Left=300\r\nForm9_Width= 9000\r\nForm9_Height=abc\r\n");
    profil_puffer_leeren();
    QWidget zweites;
    zweites.setGeometry(10, 10, 200, 100);
    grundlage::fenstergeometrie_anwenden(&zweites, QStringLiteral("Form9"));
    // A size that is no number keeps the window's own.
    EXPECT_EQ(zweites.geometry(), QRect(20, 100, 600, 100));
}

// The bar of a data window from its table: names and captions in order, a picture only where
// one is named, and the function keys clicking only a visible, usable button wherever in
// the window they are pressed.
TEST_F(DienstfensterTest, DatenfensterleisteAusDerTabelle) {
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(programmordner() + QStringLiteral("i_ok.bmp"), "BMP"));
    Menue_Icons_Anzeigen = -1;
    Menue_Texte_Anzeigen = -1;
    QWidget fenster;
    fenster.resize(600, 200);
    auto* aufbau = new QVBoxLayout(&fenster);
    const grundlage::Knopfleiste leiste =
        grundlage::knopfleiste_anlegen(&fenster, aufbau, QStringLiteral("Menue_Leiste"),
                                       {{"Command3D1", "OK", "i_ok", "Beendet ...", "OK", Qt::Key_F2},
                                        {"neu", "Hinzufüg.", "", "", "", Qt::Key_F3},
                                        {"löschen", "Löschen", "", "", "", Qt::Key_F4}});
    auto* feld = new QLineEdit(&fenster);
    aufbau->addWidget(feld);
    fenster.show();
    ASSERT_EQ(leiste.leiste, fenster.findChild<QWidget*>(QStringLiteral("Menue_Leiste")));
    QStringList namen, texte;
    for (QPushButton* k : leiste.knoepfe) {
        namen << k->objectName();
        texte << k->text();
        EXPECT_EQ(k->parentWidget(), leiste.leiste);
    }
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Command3D1"), QStringLiteral("neu"), QStringLiteral("löschen")}));
    EXPECT_EQ(texte, (QStringList{QStringLiteral("OK"), QStringLiteral("Hinzufüg."), QStringLiteral("Löschen")}));
    EXPECT_FALSE(leiste.knoepfe[0]->icon().isNull());
    EXPECT_TRUE(leiste.knoepfe[1]->icon().isNull());
    EXPECT_EQ(leiste.knopf(QStringLiteral("neu")), leiste.knoepfe[1]);
    EXPECT_EQ(leiste.knopf(QStringLiteral("fehlt")), nullptr);

    QMap<QString, int> klicks;
    for (QPushButton* k : leiste.knoepfe)
        QObject::connect(k, &QPushButton::clicked, [&klicks, k] { ++klicks[k->objectName()]; });
    leiste.knoepfe[1]->setEnabled(false);
    leiste.knoepfe[2]->hide();
    feld->setFocus();
    for (int taste : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(feld, &druck);
    }
    EXPECT_EQ(klicks, (QMap<QString, int>{{QStringLiteral("Command3D1"), 1}}));

    // A button's status text stays while the mouse is over it, even where the window behind
    // gives the status line back; over the bar off the buttons it goes.
    grundlage::statuszeile_leeren_anbinden(&fenster);
    statuszeile_setzen(QString(), QString());
    const QString grundtext = status_;
    const auto bewegen = [](QWidget* w, QPoint wo) {
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(wo), w->mapToGlobal(QPointF(wo)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
    };
    bewegen(leiste.knoepfe[0], QPoint(2, 2));
    EXPECT_EQ(status_, QStringLiteral("Beendet ..."));
    bewegen(leiste.leiste, QPoint(leiste.leiste->width() - 2, 2));
    EXPECT_EQ(status_, grundtext);
}

// A data window without a stored place opens in its designed size; one with a stored place
// gets it, centred on the screen when asked.
TEST_F(DienstfensterTest, DatenfensterPlatzieren) {
    QWidget ohne;
    grundlage::datenfenster_platzieren(&ohne, QStringLiteral("Neu"), 6000, 4500, false);
    EXPECT_EQ(ohne.size(), QSize(400, 300));

    QWidget gespeichert;
    gespeichert.setGeometry(100, 50, 400, 300);
    ASSERT_TRUE(grundlage::fenstergeometrie_sichern(&gespeichert, QStringLiteral("Stamm")));
    profil_puffer_leeren();
    QWidget an_ort;
    grundlage::datenfenster_platzieren(&an_ort, QStringLiteral("Stamm"), 3000, 3000, false);
    EXPECT_EQ(an_ort.geometry(), QRect(100, 50, 400, 300));
    QWidget mittig;
    grundlage::datenfenster_platzieren(&mittig, QStringLiteral("Stamm"));
    EXPECT_EQ(mittig.size(), QSize(400, 300));
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        EXPECT_EQ(mittig.geometry().center(), schirm->availableGeometry().center());
}

// A dialog stands centred over the window it belongs to, with the size it has when it is
// shown: one given the main window over the main window, whichever inner window is active;
// one given a control of an inner window over that inner window; one given none over the
// window the user works in (the active inner window of the main window).
TEST_F(DienstfensterTest, DialogStehtMittigUeberSeinemFenster) {
    QMainWindow haupt;
    auto* bereich = new QMdiArea;
    haupt.setCentralWidget(bereich);
    auto* innen = bereich->addSubWindow(new QWidget);
    auto* knopf = new QPushButton(QStringLiteral("Knopf"), innen->widget());
    innen->setGeometry(120, 100, 220, 160);
    haupt.setGeometry(60, 80, 600, 420);
    haupt.show();
    innen->show();
    bereich->setActiveSubWindow(innen);
    QApplication::processEvents();
    const QRect innenrahmen(innen->mapToGlobal(QPoint(0, 0)), innen->size());
    const struct {
        const char* fall;
        QWidget* eltern;
        QRect bezug;
    } faelle[] = {
        {"main window", &haupt, haupt.frameGeometry()},
        {"control of the inner window", knopf, innenrahmen},
        {"none", nullptr, innenrahmen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDialog dialog(f.eltern);
        grundlage::fenster_positionieren(&dialog, 1, 0);
        // Its controls make it larger than it was as it was placed.
        auto* aufbau = new QVBoxLayout(&dialog);
        auto* gross = new QFrame;
        gross->setMinimumSize(260, 180);
        aufbau->addWidget(gross);
        dialog.show();
        QApplication::processEvents();
        mittig_darueber(dialog.frameGeometry(), f.bezug);
    }
}

// A window opens again where it was closed, its own area's place stored: one with a size of
// its own and one that takes the size of its controls as it is first shown; a place off the
// screen opens inside it.
TEST_F(DienstfensterTest, GespeicherterPlatzBeimNaechstenStart) {
    grundlage::fenstergroesse_einrichten(true);
    const auto aus = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool eigene_groesse : {true, false}) {
        SCOPED_TRACE(eigene_groesse ? "own size" : "size of its controls");
        const auto oeffnen = [eigene_groesse](QPoint platz) {
            auto fenster = std::make_unique<QDialog>();
            auto* aufbau = new QVBoxLayout(fenster.get());
            aufbau->addWidget(new QLabel(QStringLiteral("Saldenliste")));
            if (eigene_groesse) fenster->resize(300, 200);
            grundlage::fensterplatz_setzen(fenster.get(), platz);
            fenster->show();
            QApplication::processEvents();
            return fenster;
        };
        const QPoint erster = frei.topLeft() + QPoint(120, 90);
        QPoint gespeichert;
        {
            auto fenster = oeffnen(erster);
            EXPECT_EQ(fenster->geometry().topLeft(), erster);
            gespeichert = grundlage::fensterplatz(fenster.get());
        }
        EXPECT_EQ(gespeichert, erster);
        {
            auto fenster = oeffnen(gespeichert);
            EXPECT_EQ(grundlage::fensterplatz(fenster.get()), erster);
        }
        auto weg = oeffnen(frei.bottomRight() + QPoint(200, 100));
        im_bildschirm(weg.get(), "stored off the screen");
    }
}

TEST_F(DienstfensterTest, Dateidialog) {
    dateifilter_vorbelegen();
    QDir().mkpath(programmordner() + QStringLiteral("Daten"));
    datei_anlegen(QStringLiteral("Daten/plan.kpl"), "x");
    QString filter, ordner;
    QStringList alle;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            filter = dialog->selectedNameFilter();
            alle = dialog->nameFilters();
            ordner = dialog->directory().absolutePath();
            dialog->selectFile(QStringLiteral("plan.kpl"));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    const QString gewaehlt = dateiauswahl_zeigen(nullptr, 9, 1, programmordner() + QStringLiteral("DATEN/"));
    EXPECT_EQ(filter, QStringLiteral("Kontenplan (*.KPL *.kpl)"));
    ASSERT_EQ(alle.size(), 17);
    EXPECT_EQ(alle[9], QStringLiteral("Projektverwaltung (*.MDB) (*.PRO *.pro)"));
    EXPECT_EQ(alle[16], QStringLiteral("alles (*.*)"));
    EXPECT_EQ(ordner, programmordner() + QStringLiteral("Daten"));
    EXPECT_EQ(gewaehlt, programmordner() + QStringLiteral("Daten/PLAN.KPL"));

    // Cancelled: the empty text and no message.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    });
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 0, 2, programmordner()), QString());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // A start naming a file not yet there (a document to store): its folder, with the name
    // proposed, not the folder another dialog of the program used last.
    QDir().mkpath(programmordner() + QStringLiteral("anderswo"));
    QFileDialog().setDirectory(programmordner() + QStringLiteral("anderswo"));
    QStringList vorgeschlagen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                ordner = dialog->directory().absolutePath();
                vorgeschlagen = dialog->selectedFiles();
                dialog->reject();
            }
    });
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 7, 2, programmordner() + QStringLiteral("Daten/RE1001KUNDE.REC")),
              QString());
    EXPECT_EQ(ordner, programmordner() + QStringLiteral("Daten"));
    EXPECT_EQ(vorgeschlagen, QStringList{programmordner() + QStringLiteral("Daten/RE1001KUNDE.REC")});
}

TEST_F(DienstfensterTest, FensterObenhalten) {
    grundlage::Form70 form70;
    form70.show();
    const QPoint lage = form70.pos();
    fenster_obenhalten(&form70);
    EXPECT_TRUE(form70.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form70.isVisible());
    EXPECT_EQ(form70.pos(), lage);
}

// Closing by name reaches the free windows and the child windows of the main window's MDI
// area; closing all leaves the main window itself open.
TEST_F(DienstfensterTest, FensterNachNamenUndAlleSchliessen) {
    QMainWindow haupt;
    haupt.setObjectName(QStringLiteral("MDIForm1"));
    auto* bereich = new QMdiArea(&haupt);
    haupt.setCentralWidget(bereich);
    haupt.show();
    auto kind = [bereich](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(name));
        QPointer<QMdiSubWindow> s = bereich->addSubWindow(w);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->show();
        return s;
    };
    auto frei = [](const char* name) {
        QPointer<QWidget> w = new QWidget;
        w->setObjectName(QLatin1String(name));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    };
    QPointer<QMdiSubWindow> form2 = kind("Form2"), form22 = kind("Form22"), form17 = kind("Form17");
    QPointer<QWidget> form34 = frei("Form34"), form49 = frei("Form49");
    grundlage::fenster_schliessen({QStringLiteral("Form2"), QStringLiteral("Form22"), QStringLiteral("Form34")});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form2.isNull());
    EXPECT_TRUE(form22.isNull());
    EXPECT_TRUE(form34.isNull());
    ASSERT_FALSE(form17.isNull());
    ASSERT_FALSE(form49.isNull());
    EXPECT_TRUE(form49->isVisible());

    grundlage::alle_fenster_schliessen();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form17.isNull());
    EXPECT_TRUE(form49.isNull());
    EXPECT_TRUE(haupt.isVisible());
}
