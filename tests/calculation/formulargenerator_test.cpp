// The form generator Form78 driven by its control names: positions typed with a comma and
// stored through OK with the calculation printout and the print patterns of the document
// kinds; cancelling stores nothing but keeps the sender boxes, the control line and the
// fonts for the run; a failed write keeps the window open; a new program run reads the
// stored layout back, also after a store killed at any moment.
#include "kalkulationstest.h"
#include "zahlboxtabelle.h"
#include "zahlboxtest.h"
#include "steuerelemente.h"

#include "mandantenhilfe.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/formularlayout.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/Form78.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/zahleingabe.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>

#include <array>
#include <map>
#include <optional>
#include <vector>

using namespace kalkulation;

namespace {

// The start of the calculation program with a client: the settings of the client, the
// document layout and the document kinds, as a new program run reads them.
void formular_programmlauf_laden() {
    Hostmodul hooks = kalkulation_hostmodul();
    kalkulation_hostmodul_einrichten(hooks);
    dateinamen_vorbelegen();
    rechnungsspalten_lesen();
    mandant_einstellungen_laden(0);
}

// What the form generator edits, as "name=value" lines.
QMap<QString, QString> formular_werte() {
    QMap<QString, QString> w;
    const DruckLayoutSatz& l = DruckLayout;
    const auto zahl = [&w](const char* name, double wert) {
        w.insert(QString::fromLatin1(name), QString::number(wert));
    };
    zahl("RE_RAND_UNTEN", l.RE_RAND_UNTEN);
    zahl("RE_RAND_LINKS", l.RE_RAND_LINKS);
    zahl("RE_TIT_LINKS", l.RE_TIT_LINKS);
    zahl("RE_ME2_OBEN", l.RE_ME2_OBEN);
    zahl("RE_MEEINH_LINKS", l.RE_MEEINH_LINKS);
    zahl("RE_AB_DRUCKEN", l.RE_AB_DRUCKEN);
    zahl("RE_ab_Seite2_drucken", l.RE_ab_Seite2_drucken);
    w.insert(QStringLiteral("RE_Dokument_Art"),
             l.RE_Dokument_Art.Name + QLatin1Char(' ') + QString::number(l.RE_Dokument_Art.Groesse));
    zahl("re_kalk_mat", Kalkulationsdruck.re_kalk_mat);
    zahl("re_kalk_mat_drucken", Kalkulationsdruck.re_kalk_mat_drucken);
    zahl("Kontroll_Linie", Kontroll_Linie);
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        const DokumentartSatz& d = Dokumentarten[static_cast<size_t>(i)];
        w.insert(QStringLiteral("Muster%1").arg(i),
                 QStringLiteral("%1 %2 %3 %4").arg(d.Layouttyp).arg(d.Weitere[0]).arg(d.Weitere[1]).arg(d.Weitere[2]));
    }
    for (size_t n = 0; n < Formularschalter.size(); ++n)
        w.insert(QStringLiteral("Schalter%1").arg(n), QStringLiteral("%1 %2 %3")
                                                          .arg(Formularschalter[n][0])
                                                          .arg(Formularschalter[n][1])
                                                          .arg(Formularschalter[n][2]));
    return w;
}

// A second process as a new run of the program: the program folder and the folder that
// stands for the Windows folder of the arguments, the client FIRMA, the layout loaded.
void neuer_programmlauf(const QStringList& argumente) {
    ordner_umlenken(argumente.value(0), argumente.value(1));
    Programmordner = programmordner_ermitteln();
    testmandant_setzen(Programmordner, QStringLiteral("ZELVO0.INI"));
    formular_programmlauf_laden();
}

}  // namespace

// Arguments: the program folder and the folder that stands for the Windows folder.
KINDAUFGABE(formular_neuer_lauf) {
    neuer_programmlauf(argumente);
    QTextStream aus(stdout);
    const QMap<QString, QString> w = formular_werte();
    for (auto it = w.cbegin(); it != w.cend(); ++it) aus << it.key() << '=' << it.value() << '\n';
    return 0;
}

// Arguments as above. Stores the layout again and again, each time with the number of the
// store as the bottom margin, the material column and the invoice's pattern, and writes
// the number once the store is done; it ends only when it is killed.
KINDAUFGABE(formular_speichern_bis_zum_tod) {
    neuer_programmlauf(argumente);
    QTextStream aus(stdout);
    for (int k = 1;; ++k) {
        DruckLayout.RE_RAND_UNTEN = k;
        Kalkulationsdruck.re_kalk_mat = k;
        Ausgabemusterwahl wahl = ausgabemuster_lesen();
        const auto muster = static_cast<size_t>(k % 4);
        wahl.muster[5] = static_cast<int16_t>(muster);
        wahl.schalter[muster] = {int16_t(k % 2 ? -1 : 0), int16_t(k % 3 ? -1 : 0), -1};
        ausgabemuster_uebernehmen(wahl);
        if (!formularlayout_speichern().ok()) return 3;
        aus << k << '\n';
        aus.flush();
    }
}

namespace {

class FormulargeneratorTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        RETURN_BEEP = 0;
        Kontroll_Linie = 0;
        formular_programmlauf_laden();
        Firmenstammdaten = {};
        Firmenstammdaten.Name1 = QStringLiteral("Malerbetrieb Graf");
        Firmenstammdaten.Name2 = QStringLiteral("Inh. M. Graf");
        Firmenstammdaten.Strasse = QStringLiteral("Hauptstraße 3");
        Firmenstammdaten.PLZ = QStringLiteral("79098");
        Firmenstammdaten.Ort = QStringLiteral("Freiburg");
        Dienstfenster dienste;
        dienste.funktion_fehlt_zeigen = [this] { ++nicht_verfuegbar_; };
        dienstfenster_setzen(dienste);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        druck::Standarddialog::schrift_waehlen_ersatz = {};
        druck::Standarddialog::drucker_einrichten_ersatz = {};
        dienstfenster_setzen({});
        hostmodul_einrichten({});
        Kontroll_Linie = 0;
        KalkulationsTest::TearDown();
    }

    Form78* oeffnen() {
        auto* f = new Form78;
        f->show();
        return f;
    }
    static QString gespeichert(const QString& abschnitt, const char* schluessel) {
        profil_puffer_leeren();
        return ini_lesen(Abschnittsvorsatz() + abschnitt, QString::fromLatin1(schluessel), QStringLiteral("fehlt"),
                         mandantendatei_pfad());
    }
    static void tippen(QWidget* feld, const QString& text) {
        for (QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, c == QLatin1Char(',') ? Qt::Key_Comma : 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
        }
    }
    static void muster_waehlen(Form78& f, int art, int muster) {
        QComboBox* c = kind<QComboBox>(f, QStringLiteral("Combo1(%1)").arg(art).toLatin1().constData());
        c->setCurrentIndex(muster);
    }

    int nicht_verfuegbar_ = 0;
};

TEST_F(FormulargeneratorTest, ZeigtDieLadewerteUndOkSpeichertLayoutKalkulationUndMuster) {
    DruckLayout.RE_RAND_LINKS = 1.234;  // a hidden margin with more decimals than shown
    DruckLayout.RE_TIT_LINKS = 0;       // a zero, shown as an empty field
    Dokumentarten[9].Layouttyp = 7;     // a pattern no list offers, from a foreign file
    Dokumentarten[9].Weitere = {0, -1, 0};
    QPointer<Form78> f = oeffnen();

    // Two decimals, a zero as an empty field; the three margins are there but hidden.
    EXPECT_EQ(f->Text[7]->text(), QStringLiteral("7.00"));
    EXPECT_EQ(f->Text[20]->text(), QStringLiteral("7.50"));
    EXPECT_EQ(f->Text[10]->text(), QString());
    EXPECT_EQ(f->Text[38]->text(), QStringLiteral("3.00"));
    EXPECT_EQ(f->Text[2]->text(), QStringLiteral("1.23"));
    for (int n : {1, 2, 3}) EXPECT_TRUE(f->Text[static_cast<size_t>(n)]->isHidden()) << n;
    EXPECT_EQ(kind<QComboBox>(*f, "Combo1(7)")->currentText(), QStringLiteral("Muster 3-Kostenaufstellung"));
    EXPECT_EQ(kind<QComboBox>(*f, "Combo1(9)")->currentIndex(), -1);
    EXPECT_TRUE(kind<QCheckBox>(*f, "Check2")->isChecked());
    EXPECT_TRUE(f->Absenderprobe[0]->isVisibleTo(f));
    QStringList probe;
    for (QLabel* l : f->Absenderprobe[0]->findChildren<QLabel*>()) probe << l->text();
    EXPECT_EQ(probe, (QStringList{QStringLiteral("Malerbetrieb Graf"), QStringLiteral("Inh. M. Graf"),
                                  QStringLiteral("Hauptstraße 3,79098 Freiburg")}));

    // A comma becomes a point, also in the unit column; Enter does not close the window.
    QLineEdit* rand = kind<QLineEdit>(*f, "Text4");
    rand->clear();
    tippen(rand, QStringLiteral("2,5"));
    EXPECT_EQ(rand->text(), QStringLiteral("2.5"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(rand, &enter);
    EXPECT_TRUE(f->isVisible());
    QLineEdit* einheit = kind<QLineEdit>(*f, "Text47");
    einheit->clear();
    tippen(einheit, QStringLiteral("3,25"));
    kind<QLineEdit>(*f, "Text28")->setText(QStringLiteral("8.75"));
    kind<QCheckBox>(*f, "SSCheck4")->setChecked(false);

    // "Rechnung" and "Angebot" on pattern 3 with only the title switch of its panel.
    f->Outline1->setCurrentRow(3);
    EXPECT_TRUE(f->Pic_Kenn[3]->isVisible());
    EXPECT_FALSE(f->Pic_Kenn[0]->isVisible());
    muster_waehlen(*f, 5, 2);
    muster_waehlen(*f, 0, 2);
    kind<QCheckBox>(*f, "Check_Artikel(2)")->setChecked(false);
    kind<QCheckBox>(*f, "Check_Pos(2)")->setChecked(false);
    kind<QCheckBox>(*f, "Check_Titel(2)")->setChecked(true);
    kind<QCheckBox>(*f, "Check_Pos(1)")->setChecked(false);
    // A position that is no number is said beside its box, and OK stores nothing.
    QLineEdit* oben = kind<QLineEdit>(*f, "Text19");
    oben->clear();
    tippen(oben, QStringLiteral("4abc"));
    const QString rand_vorher = gespeichert(QStringLiteral("Rechnungen"), "RE_RAND_UNTEN");
    kind<QPushButton>(*f, "Command3D1")->click();
    ASSERT_FALSE(f.isNull());
    const auto* hinweis = f->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), keine_zahl_grund());
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_RAND_UNTEN"), rand_vorher);
    oben->clear();
    tippen(oben, QStringLiteral("4"));
    kind<QPushButton>(*f, "Command3D1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_RAND_UNTEN"), QStringLiteral("2.5"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_MEEINH_LINKS"), QStringLiteral("3.25"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_ME2_OBEN"), QStringLiteral("4"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_TIT_LINKS"), QStringLiteral("0"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_RAND_LINKS"), QStringLiteral("1.234"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnungen"), "RE_RE_OBEN"), QStringLiteral("7"));
    EXPECT_EQ(gespeichert(QStringLiteral("RE_KALK"), "re_kalk_mat"), QStringLiteral("8.75"));
    EXPECT_EQ(gespeichert(QStringLiteral("RE_KALK"), "re_kalk_mat_drucken"), QStringLiteral("0"));
    EXPECT_EQ(gespeichert(QStringLiteral("RE_KALK"), "re_kalk_lohn_drucken"), QStringLiteral("-1"));

    // Every kind on pattern 3 has its panel's switches (Artikel, Pos, Titel), the other
    // kinds keep theirs; the kind with the unknown pattern keeps pattern and switches.
    const std::array<int16_t, 3> panel3{0, 0, -1}, panel1{-1, -1, -1}, panel2{-1, 0, -1};
    EXPECT_EQ(Dokumentarten[5].Layouttyp, 2);
    EXPECT_EQ(Dokumentarten[5].Weitere, panel3);
    EXPECT_EQ(Dokumentarten[0].Weitere, panel3);
    EXPECT_EQ(Dokumentarten[7].Weitere, panel3);
    EXPECT_EQ(Dokumentarten[1].Weitere, panel1);
    EXPECT_EQ(Dokumentarten[2].Weitere, panel2);
    EXPECT_EQ(Dokumentarten[9].Layouttyp, 7);
    EXPECT_EQ(Dokumentarten[9].Weitere, (std::array<int16_t, 3>{0, -1, 0}));
    EXPECT_EQ(Formularschalter[2], panel3);

    // The kinds file is the one the program loads at its start.
    EXPECT_EQ(dokumentartendatei_pfad(), programmordner() + QStringLiteral("KOORD"));
    const auto vorher = Dokumentarten;
    const auto schalter_vorher = Formularschalter;
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
    Formularschalter = {};
    QString ordner = programmordner();
    dokumentarten_lesen(ordner, QStringLiteral("KOORD"), 0);
    for (size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(Dokumentarten[i].Layouttyp, vorher[i].Layouttyp) << i;
        EXPECT_EQ(Dokumentarten[i].Weitere, vorher[i].Weitere) << i;
        EXPECT_EQ(Dokumentarten[i].Name, vorher[i].Name) << i;
    }
    EXPECT_EQ(Formularschalter, schalter_vorher);
}

TEST_F(FormulargeneratorTest, AbbrechenSpeichertNichtsDieKaestchenUndSchriftenGeltenFuerDenLauf) {
    QPointer<Form78> f = oeffnen();
    // The sender box of each page acts at once and shows or hides its sample.
    kind<QCheckBox>(*f, "Check2")->setChecked(false);
    EXPECT_EQ(DruckLayout.RE_AB_DRUCKEN, 0);
    EXPECT_FALSE(f->Absenderprobe[0]->isVisibleTo(f));
    kind<QCheckBox>(*f, "SSCheck14")->setChecked(false);
    EXPECT_EQ(DruckLayout.RE_ab_Seite2_drucken, 0);
    EXPECT_FALSE(f->Absenderprobe[1]->isVisibleTo(f));
    kind<QCheckBox>(*f, "Check4")->setChecked(true);
    EXPECT_EQ(Kontroll_Linie, -1);
    // A font chosen replaces the group at once; a cancelled dialog keeps it.
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        EXPECT_EQ(s.Name, QStringLiteral("Courier New"));
        EXPECT_EQ(s.Groesse, 11);
        s = {QStringLiteral("Arial"), 14, -1, 0};
        return true;
    };
    kind<QPushButton>(*f, "Command3")->click();
    EXPECT_EQ(DruckLayout.RE_Dokument_Art, (SchriftSatz{QStringLiteral("Arial"), 14, -1, 0}));
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s.Name = QStringLiteral("Times New Roman");
        return false;
    };
    kind<QPushButton>(*f, "Command5")->click();
    EXPECT_EQ(DruckLayout.RE_TAB.Name, QStringLiteral("Courier New"));
    // The printer set-up and the letterhead layout beside it, which does not wait.
    int einrichtungen = 0;
    druck::Standarddialog::drucker_einrichten_ersatz = [&einrichtungen](QWidget*) {
        ++einrichtungen;
        return false;
    };
    kind<QPushButton>(*f, "Command3D3")->click();
    EXPECT_EQ(einrichtungen, 1);
    kind<QPushButton>(*f, "Command3D4")->click();
    auto* briefkopf = f->findChild<QDialog*>(QStringLiteral("Form106"));
    ASSERT_NE(briefkopf, nullptr);
    EXPECT_TRUE(briefkopf->isVisible());
    EXPECT_FALSE(briefkopf->isModal());
    briefkopf->close();
    // The two "S" buttons of the calculation page are not available.
    kind<QPushButton>(*f, "Command1")->click();
    kind<QPushButton>(*f, "Command6")->click();
    EXPECT_EQ(nicht_verfuegbar_, 2);
    kind<QLineEdit>(*f, "Text7")->setText(QStringLiteral("9"));
    muster_waehlen(*f, 5, 3);
    kind<QPushButton>(*f, "Command3D2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());

    // Nothing written; the typed position and the pattern are not taken.
    EXPECT_FALSE(QFile::exists(mandantendatei_pfad()));
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("KOORD.REA")));
    EXPECT_EQ(DruckLayout.RE_RE_OBEN, 7);
    EXPECT_EQ(Dokumentarten[5].Layouttyp, 0);
    // Opened again in this run: the boxes as left.
    f = oeffnen();
    EXPECT_FALSE(kind<QCheckBox>(*f, "Check2")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(*f, "SSCheck14")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(*f, "Check4")->isChecked());
    EXPECT_EQ(f->Text[7]->text(), QStringLiteral("7.00"));
    f->close();
}

TEST_F(FormulargeneratorTest, EinNeuerProgrammlaufLiestDasGespeicherteLayout) {
    QPointer<Form78> f = oeffnen();
    f->Text[4]->setText(QStringLiteral("2.5"));
    f->Text[2]->setText(QStringLiteral("1.5"));
    f->Text[19]->setText(QStringLiteral("3.75"));
    f->Text[28]->setText(QStringLiteral("8.5"));
    kind<QCheckBox>(*f, "SSCheck4")->setChecked(false);
    kind<QCheckBox>(*f, "SSCheck14")->setChecked(false);
    kind<QCheckBox>(*f, "Check4")->setChecked(true);
    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s = {QStringLiteral("Times New Roman"), 16, 0, 0};
        return true;
    };
    kind<QPushButton>(*f, "Command3")->click();
    muster_waehlen(*f, 5, 1);
    kind<QCheckBox>(*f, "Check_Artikel(1)")->setChecked(false);
    ASSERT_TRUE(f->speichern());
    const QMap<QString, QString> hier = formular_werte();

    QProcess lauf;
    lauf.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("formular_neuer_lauf"),
                                     programmordner(), windowsordner()});
    ASSERT_TRUE(lauf.waitForFinished(60000));
    ASSERT_EQ(lauf.exitCode(), 0) << lauf.readAllStandardError().toStdString();
    QMap<QString, QString> neu;
    for (const QString& zeile :
         QString::fromUtf8(lauf.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        neu.insert(zeile.section(QLatin1Char('='), 0, 0), zeile.section(QLatin1Char('='), 1));
    // Everything stored comes back; the control line belongs to the run that set it.
    EXPECT_EQ(neu.value(QStringLiteral("RE_RAND_UNTEN")), QStringLiteral("2.5"));
    EXPECT_EQ(neu.value(QStringLiteral("RE_RAND_LINKS")), QStringLiteral("1.5"));
    EXPECT_EQ(neu.value(QStringLiteral("RE_ME2_OBEN")), QStringLiteral("3.75"));
    EXPECT_EQ(neu.value(QStringLiteral("RE_ab_Seite2_drucken")), QStringLiteral("0"));
    EXPECT_EQ(neu.value(QStringLiteral("RE_Dokument_Art")), QStringLiteral("Times New Roman 16"));
    EXPECT_EQ(neu.value(QStringLiteral("re_kalk_mat")), QStringLiteral("8.5"));
    EXPECT_EQ(neu.value(QStringLiteral("Muster5")), QStringLiteral("1 0 -1 -1"));
    EXPECT_EQ(neu.value(QStringLiteral("Muster2")), QStringLiteral("1 0 -1 -1"));
    EXPECT_EQ(neu.value(QStringLiteral("Kontroll_Linie")), QStringLiteral("0"));
    for (auto it = hier.cbegin(); it != hier.cend(); ++it) {
        if (it.key() == QStringLiteral("Kontroll_Linie")) continue;
        EXPECT_EQ(neu.value(it.key()), it.value()) << it.key().toStdString();
    }

    // The same load in this process: the window shows what was stored.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DruckLayout = {};
    Kalkulationsdruck = {};
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
    Formularschalter = {};
    formular_programmlauf_laden();
    f = oeffnen();
    EXPECT_EQ(f->Text[4]->text(), QStringLiteral("2.50"));
    EXPECT_EQ(f->Text[19]->text(), QStringLiteral("3.75"));
    EXPECT_EQ(f->Text[28]->text(), QStringLiteral("8.50"));
    EXPECT_FALSE(kind<QCheckBox>(*f, "SSCheck4")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(*f, "SSCheck14")->isChecked());
    EXPECT_EQ(kind<QComboBox>(*f, "Combo1(5)")->currentIndex(), 1);
    EXPECT_FALSE(kind<QCheckBox>(*f, "Check_Artikel(1)")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(*f, "Check_Pos(1)")->isChecked());
    f->close();
}

TEST_F(FormulargeneratorTest, EinGetoeteterSpeichervorgangLaesstLesbareDateienMitDemLetztenOderNaechstenStand) {
    QRandomGenerator zufall(78);
    for (int runde = 0; runde < 6; ++runde) {
        QProcess lauf;
        lauf.start(testprogramm_pfad(),
                   {QStringLiteral("--kindprozess"), QStringLiteral("formular_speichern_bis_zum_tod"), programmordner(),
                    windowsordner()});
        ASSERT_TRUE(lauf.waitForStarted(60000));
        // At least one store went through, then a kill at some moment of the next ones.
        ASSERT_TRUE(lauf.waitForReadyRead(60000)) << lauf.readAllStandardError().toStdString();
        QThread::msleep(static_cast<unsigned long>(zufall.bounded(1, 120)));
        lauf.kill();
        ASSERT_TRUE(lauf.waitForFinished(60000));
        ASSERT_EQ(lauf.exitStatus(), QProcess::CrashExit) << lauf.readAllStandardError().toStdString();
        const QStringList gemeldet =
            QString::fromUtf8(lauf.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(gemeldet.isEmpty());
        const int k = gemeldet.last().toInt();
        ASSERT_GT(k, 0);

        // The next start reads whole files without a word: each value of the last
        // acknowledged store or of the one that was cut off.
        meldungen_.leeren();
        DruckLayout = {};
        Kalkulationsdruck = {};
        for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
        Formularschalter = {};
        formular_programmlauf_laden();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << runde;
        const QList<double> stand{double(k), double(k + 1)};
        EXPECT_TRUE(stand.contains(DruckLayout.RE_RAND_UNTEN))
            << runde << ": " << k << " " << DruckLayout.RE_RAND_UNTEN;
        EXPECT_TRUE(stand.contains(Kalkulationsdruck.re_kalk_mat)) << runde << ": " << k;
        const int muster = Dokumentarten[5].Layouttyp;
        EXPECT_TRUE(muster == k % 4 || muster == (k + 1) % 4) << runde << ": " << k << " " << muster;
        ASSERT_TRUE(muster >= 0 && muster < 4);
        EXPECT_EQ(Dokumentarten[5].Weitere, Formularschalter[static_cast<size_t>(muster)]) << runde;
        EXPECT_EQ(Dokumentarten[6].Name, QStringLiteral("ZEITVORGABE"));
    }
}

TEST_F(FormulargeneratorTest, EinFehlgeschlagenesSchreibenLaesstDasFensterOffen) {
    // The kinds file's folder is a file: the kinds cannot be written.
    datei_anlegen(QStringLiteral("kein_ordner"), "x");
    Koord_Pfad = programmordner() + QStringLiteral("kein_ordner/");
    QPointer<Form78> f = oeffnen();
    EXPECT_FALSE(f->speichern());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(meldungen_.meldungen().isEmpty());
    f->close();
}

TEST_F(FormulargeneratorTest, DasDruckmenueDesArbeitsblattsZeigtIhnOhneZuWarten) {
    Form73 blatt;
    QAction* punkt = blatt.menuepunkt(QStringLiteral("&Projekt/&Drucken .../&Formulargenerator"));
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(punkt->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    punkt->trigger();
    auto* f = blatt.findChild<Form78*>(QStringLiteral("Form78"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Formular-Generator für Rechnungen"));
    // Once open, the entry brings the same window to the front.
    f->Text[7]->setText(QStringLiteral("8"));
    punkt->trigger();
    EXPECT_EQ(blatt.findChildren<Form78*>().size(), 1);
    EXPECT_EQ(f->Text[7]->text(), QStringLiteral("8"));
    EXPECT_EQ(nicht_verfuegbar_, 0);
    f->close();
}

}  // namespace

// Every position box of the form generator reads a text typed key by key as pasted.
TEST_F(FormulargeneratorTest, DiePositionenLesenGetipptWieEingefuegt) {
    QPointer<Form78> f = oeffnen();
    QStringList namen;
    for (int n = 1; n <= 47; ++n) namen << QStringLiteral("Text%1").arg(n);
    zahlboxen_pruefen(*f, namen, 2, 99999999.99);
    f->close();
}

// The first and the last position of the document layout, one of its head and one of the
// calculation printout, typed and pasted with every text of the table and the bounds of their
// rule: OK stores the number each box read, as the next start reads it from the settings file
// (the window closes), or nothing with the words beside the box and the window open.
TEST_F(FormulargeneratorTest, DiePositionenWerdenGespeichertWieDerNaechsteStartSieLiest) {
    QPointer<Form78> f;
    const std::map<QString, double*> ziele{{QStringLiteral("Text1"), &DruckLayout.RE_RAND_OBEN},
                                           {QStringLiteral("Text9"), &DruckLayout.RE_DA_OBEN},
                                           {QStringLiteral("Text28"), &Kalkulationsdruck.re_kalk_mat},
                                           {QStringLiteral("Text47"), &DruckLayout.RE_MEEINH_LINKS}};
    constexpr double MARKE = -777;
    Zahlboxbefehl b;
    // OK closes the window: each case that stored has a window of its own.
    b.fenster = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (f.isNull() || !f->isVisible()) f = oeffnen();
        return static_cast<QWidget*>(f.data());
    };
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) { *ziele.at(box.name) = MARKE; };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(*f, "Command3D1")->click(); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        double& ziel = *ziele.at(box.name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ziel == MARKE) {
            EXPECT_TRUE(f && f->isVisible());
            return std::nullopt;
        }
        EXPECT_TRUE(f.isNull() || !f->isVisible());
        // What the next start reads of the client's settings.
        ziel = -555;
        profil_puffer_leeren();
        rechnungsspalten_lesen();
        QString abschnitt;
        kalkulationsdruck_einstellungen_lesen(abschnitt);
        return ziel;
    };
    std::vector<Zahlbox> boxen;
    for (const auto& [name, ziel] : ziele) boxen.push_back({name, 2, 99999999.99, true});
    zahlboxen_durchgehen(b.fenster(), boxen, b);
    if (f) f->close();
}

// The words of a position that is no number stand beside its box, its page shown, over no other
// box, label or button of the form generator.
TEST_F(FormulargeneratorTest, DieWorteEinerPositionDeckenNichts) {
    QPointer<Form78> f = oeffnen();
    zahlhinweise_decken_nichts(f, [&](QLineEdit*) { kind<QPushButton>(*f, "Command3D1")->click(); });
    ASSERT_FALSE(f.isNull());
    f->close();
}
