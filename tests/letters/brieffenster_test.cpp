// The letter program's windows driven by object name: typing marks the letter, quitting
// asks and a store that did not happen keeps the program open, a new letter asks and
// forgets the former file, the letter-head dialog, the layout editor storing what it
// edits, and the road of one letter through the real windows from an empty folder.
#include "brieftest.h"
#include "naechster_start.h"
#include "zahlboxtabelle.h"
#include "eintragsprobe.h"

#include "druckhilfe.h"

#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/hilfefenster.h"
#include "foundation/windows/kleindialoge.h"
#include "letters/brieflayout.h"
#include "letters/windows/brieffenster.h"
#include "letters/windows/briefprojektwahl.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SCRIV_NT/briefstartmenue.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "printing/windows/druckfenster.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTimer>

#include <map>
#include <utility>
#include <functional>

using namespace briefprogramm;
using namespace schreibprogramm;

namespace {

template <class T>
T* kind(QWidget* f, const QString& name) {
    T* k = f->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

QWidget* offenes_fenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

class BrieffensterTest : public DruckTestAuf<BriefTest> {
protected:
    void SetUp() override {
        DruckTestAuf<BriefTest>::SetUp();
        // The client choice is the test's: by default it keeps the client.
        brief_hostmodul_einrichten(haken());
        dateifilter_vorbelegen();
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int index, int aktion, const QString&) {
            dateidialoge_ << QStringLiteral("%1/%2").arg(index).arg(aktion);
            Dateiauswahlergebnis e;
            if (dateiantworten_.isEmpty()) {
                e.fehler = 32755;
            } else {
                e.datei = dateiantworten_.takeFirst();
            }
            return e;
        });
    }
    void TearDown() override {
        if (haupt_) {
            meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
            haupt_->close();
            delete haupt_;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QDialog")) delete w;
        dateiauswahlanzeige_setzen({});
        projektdatenbank_schliessen();
        Projektfenster = {};
        Projekt_Pfad.clear();
        Adressdatenbank = Datenbank();
        hostmodul_einrichten(Hostmodul{});
        grundlage::Begleitrahmen = {};
        DruckTestAuf<BriefTest>::TearDown();
    }
    // The program's hook set with the test's client choice.
    static Hostmodul haken(std::function<void()> mandantenwahl = [] {}) {
        Hostmodul h = brief_hostmodul();
        h.mandant_auswaehlen = [mandantenwahl = std::move(mandantenwahl)](int16_t) { mandantenwahl(); };
        return h;
    }
    Briefhauptfenster* hauptfenster() {
        haupt_ = new Briefhauptfenster;
        haupt_->show();
        blatt_ = haupt_->arbeitsblatt();
        return haupt_;
    }
    // Keys sent to a box one by one, as the keyboard sends them.
    static void tasten(QWidget* box, const QString& text) {
        for (QChar c : text) {
            const int taste = c == QLatin1Char('\n') ? int(Qt::Key_Return) : int(Qt::Key_unknown);
            const QString t = c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c);
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, t);
            QApplication::sendEvent(box, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, t);
            QApplication::sendEvent(box, &los);
        }
    }
    void tippen(QPlainTextEdit* box, const QString& text) { tasten(box, text); }
    QStringList fragen() const {
        QStringList f;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) f << m.text;
        return f;
    }

    QPointer<Briefhauptfenster> haupt_;
    Form473* blatt_ = nullptr;
    QStringList dateiantworten_;
    QStringList dateidialoge_;
};

}  // namespace

TEST_F(BrieffensterTest, TippenMarktDenBriefUndBeendenFragtNach) {
    hauptfenster();
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);
    tippen(blatt_->word_text, QStringLiteral("Guten Tag"));
    EXPECT_EQ(Briefdokument.Brieftext, QStringLiteral("Guten Tag"));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);

    // "No" at the first question keeps everything open.
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(haupt_->close());
    EXPECT_TRUE(haupt_->isVisible());
    // Yes, then Yes to storing, but the file dialog is cancelled: nothing stored, the
    // program stays open with the letter.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    EXPECT_FALSE(haupt_->close());
    EXPECT_EQ(fragen(), QStringList({QStringLiteral("Wollen Sie wirklich den Scrivano beenden ?"),
                                     QStringLiteral("Wollen Sie dieses Dokument abspeichern ?")}));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);
    EXPECT_EQ(blatt_->word_text->toPlainText(), QStringLiteral("Guten Tag"));

    // The worksheet's "Quit" asks as well; Cancel keeps it.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_ABBRECHEN});
    blatt_->eintrag(QStringLiteral("Quit"))->trigger();
    EXPECT_EQ(fragen(), QStringList({QStringLiteral("Wollen Sie dieses Dokument abspeichern ?")}));
    EXPECT_TRUE(blatt_->isVisible());

    // Yes and a name: stored, and the window closes.
    dateiantworten_ << mandantenordner() + QStringLiteral("GRUSS");
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    EXPECT_TRUE(haupt_->close());
    EXPECT_EQ(dateidialoge_.last(), QStringLiteral("15/2"));
    EXPECT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("GRUSS.RIF")));
}

// A worksheet closed by its "Quit" and opened again keeps the main window's caption in step
// with the letter's file, and its "Starthilfe ..." opens the start menu over it.
TEST_F(BrieffensterTest, EinWiederGeoeffnetesArbeitsblattNenntDieDateiImTitel) {
    hauptfenster();
    QPointer<Form473> erstes = blatt_;
    blatt_->eintrag(QStringLiteral("Quit"))->trigger();  // nothing changed: nothing asked
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(erstes.isNull());
    blatt_ = haupt_->arbeitsblatt();
    tippen(blatt_->word_betreff, QStringLiteral("Zweiter Anlauf"));
    dateiantworten_ << mandantenordner() + QStringLiteral("ZWEITER");
    blatt_->eintrag(QStringLiteral("speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("ZWEITER.RIF")));
    EXPECT_EQ(haupt_->windowTitle(), QStringLiteral("Scrivano: ") + mandantenordner() + QStringLiteral("ZWEITER"));
    blatt_->eintrag(QStringLiteral("Starthilfe ..."))->trigger();
    auto* m = qobject_cast<Briefstartmenue*>(offenes_fenster(QStringLiteral("form80a")));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parent(), blatt_);
    m->close();
}

TEST_F(BrieffensterTest, EinNeuerBriefFragtUndVergisstDieAlteDatei) {
    hauptfenster();
    tippen(blatt_->word_betreff, QStringLiteral("Erster Brief"));
    dateiantworten_ << mandantenordner() + QStringLiteral("ERSTER");
    blatt_->eintrag(QStringLiteral("speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("ERSTER.RIF")));
    EXPECT_EQ(haupt_->windowTitle(), QStringLiteral("Scrivano: ") + mandantenordner() + QStringLiteral("ERSTER"));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);
    const QByteArray erster = datei_lesen(mandantenordner() + QStringLiteral("ERSTER.RIF"));

    tippen(blatt_->word_text, QStringLiteral("noch nicht gespeichert"));
    // "neu": asked, then the changed letter is offered; Cancel keeps it.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_ABBRECHEN});
    blatt_->eintrag(QStringLiteral("neu"))->trigger();
    EXPECT_EQ(blatt_->word_text->toPlainText(), QStringLiteral("noch nicht gespeichert"));
    // No to storing: the new letter begins empty, without the former file's name.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
    blatt_->eintrag(QStringLiteral("neu"))->trigger();
    EXPECT_EQ(fragen(), QStringList({QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"),
                                     QStringLiteral("Wollen Sie dieses Dokument abspeichern ?")}));
    EXPECT_TRUE(blatt_->word_text->toPlainText().isEmpty());
    EXPECT_TRUE(Briefdokument.Briefdatei.isEmpty());
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);
    EXPECT_EQ(blatt_->Label26->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    // The first store of the new letter asks for a name: the former file stays as it was.
    tippen(blatt_->word_text, QStringLiteral("zweiter"));
    blatt_->eintrag(QStringLiteral("speichern"))->trigger();
    EXPECT_EQ(datei_lesen(mandantenordner() + QStringLiteral("ERSTER.RIF")), erster);
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);
}

// A new letter after one that was opened takes none of its references: no address key,
// no accounts, no object, no project. Stored, its file holds none, and the info database
// registers it under no address key.
TEST_F(BrieffensterTest, EinNeuerBriefNimmtKeineBezuegeDesVorigen) {
    Kalk_Info = -1;
    const BriefdokumentSatz alt = musterbrief();
    datei_anlegen(QStringLiteral("FIRMA/ALT.RIF"), briefdatei_inhalt(alt, alt.Betreff, alt.Brieftext));
    hauptfenster();
    dateiantworten_ << mandantenordner() + QStringLiteral("ALT.RIF");
    haupt_->eintrag(QStringLiteral("Öffnen"))->trigger();
    ASSERT_EQ(Briefdokument.Kopf.Adressschluessel, QStringLiteral("MUELLER"));
    ASSERT_EQ(Briefdokument.Kopf.Forderungskonto, QStringLiteral("10000"));

    meldungen_.antworten({ANTWORT_JA});
    blatt_->eintrag(QStringLiteral("neu"))->trigger();
    const Dokumentkopf& k = Briefdokument.Kopf;
    for (const QString* feld : {&k.Adressschluessel, &k.Forderungskonto, &k.Erloeskonto, &k.Objekt, &k.Projekt,
                                &k.Projektnummer, &k.Projektname, &k.Name, &k.Kundennummer})
        EXPECT_TRUE(feld->isEmpty()) << feld->toStdString();
    EXPECT_TRUE(blatt_->Label1->text().isEmpty());

    tippen(blatt_->word_betreff, QStringLiteral("Neuer Brief"));
    dateiantworten_ << mandantenordner() + QStringLiteral("NEU");
    blatt_->eintrag(QStringLiteral("speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("NEU.RIF")));
    BriefdokumentSatz gelesen;
    bool erkannt = false;
    ASSERT_FALSE(briefdatei_auswerten(datei_lesen(mandantenordner() + QStringLiteral("NEU.RIF")), gelesen, erkannt));
    ASSERT_TRUE(erkannt);
    const Dokumentkopf& g = gelesen.Kopf;
    for (const QString* feld :
         {&g.Adressschluessel, &g.Forderungskonto, &g.Erloeskonto, &g.Objekt, &g.Projekt, &g.Projektnummer})
        EXPECT_TRUE(feld->isEmpty()) << feld->toStdString();
    int registriert = 0;
    for (Recordset info = Infodatenbank.recordset(QStringLiteral("Info_DB")); !info.eof(); info.naechster()) {
        if (info.text(QStringLiteral("Text1")) != QStringLiteral("Neuer Brief")) continue;
        ++registriert;
        EXPECT_TRUE(info.text(QStringLiteral("reserve1")).isEmpty());
        EXPECT_TRUE(info.text(QStringLiteral("reserve2")).isEmpty());
    }
    EXPECT_EQ(registriert, 1);
}

// The worksheet's two hidden menus are there but never shown: "&Bearbeiten" with its greyed
// "HighEdit", and "Menue" with its five entries, each of which gives the not-available notice.
TEST_F(BrieffensterTest, DieVerstecktenMenuesSindDaAberNichtZuSehen) {
    hauptfenster();
    QStringList sichtbar, versteckt;
    for (QAction* a : blatt_->menues->actions()) (a->isVisible() ? sichtbar : versteckt) << a->text();
    EXPECT_EQ(sichtbar, QStringList({"&Projekt", "&Eingaben", "Optionen", " &?"}));
    EXPECT_EQ(versteckt, QStringList({"&Bearbeiten", "Menue"}));
    QAction* highedit = blatt_->eintrag(QStringLiteral("HighEdit"));
    ASSERT_NE(highedit, nullptr);
    EXPECT_FALSE(highedit->isEnabled());
    auto* menue = blatt_->menues->findChild<QMenu*>(QStringLiteral("Menue"));
    ASSERT_NE(menue, nullptr);
    Eintragsprobe probe(meldungen_);
    QStringList eintraege;
    for (QAction* a : menue->actions()) {
        eintraege << a->text();
        EXPECT_EQ(probe.ausloesen(a).nicht_verfuegbar, 1) << a->text().toStdString();
    }
    EXPECT_EQ(eintraege, QStringList({"Schriftart", "Ausrichtung", "Ausschneiden", "Kopieren", "Einfügen"}));
}

TEST_F(BrieffensterTest, DerBriefkopfdialogUebernimmtDenKopf) {
    hauptfenster();
    Briefdokument.Kopf.Name = QStringLiteral("  Meier  ");
    Briefdokument.Kopf.Datum = 0;
    blatt_->eintrag(QStringLiteral("Adresse"))->trigger();
    auto* d = qobject_cast<form404*>(offenes_fenster(QStringLiteral("form404")));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("Meier"));
    EXPECT_EQ(d->Text6->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    d->Text3->setText(QStringLiteral("Bonn"));
    d->Text16->setText(QStringLiteral("53111"));
    d->Text9->setPlainText(QStringLiteral("Betreff\nzweite Zeile"));
    d->Check3D1->setChecked(true);
    d->befehl1->click();
    EXPECT_EQ(Briefdokument.Kopf.Name, QStringLiteral("Meier"));
    EXPECT_EQ(Briefdokument.Kopf.Fax_drucken, -1);
    EXPECT_EQ(Briefdokument.Betreff, QStringLiteral("Betreff\r\nzweite Zeile"));
    EXPECT_EQ(blatt_->word_betreff->toPlainText(), QStringLiteral("Betreff\nzweite Zeile"));
    EXPECT_EQ(blatt_->name1[4]->text(), QStringLiteral("53111 Bonn"));
    EXPECT_EQ(blatt_->name1[1]->text(), QStringLiteral("Meier"));
    EXPECT_DOUBLE_EQ(Briefdokument.Kopf.Datum, static_cast<double>(tagnummer(QDate::currentDate())));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);
}

// Enter in any box of the letter-head dialog presses no button: the date typed stays,
// however the date button "D" stands in the focus order, and OK takes it into the head.
TEST_F(BrieffensterTest, EnterImBriefkopfdialogLaesstDasGetippteDatum) {
    hauptfenster();
    const double getippt = static_cast<double>(tagnummer(QDate(2021, 9, 17)));
    for (const char* name : {"Text7", "Text1", "Text15", "Text2", "Text16", "Text3", "Text4", "Text6", "Text10",
                             "Text8", "Check3D1", "Text9"}) {
        SCOPED_TRACE(name);
        Briefdokument.Kopf.Datum = 0;
        Briefdokument.Dokument_gespeichert = -1;
        blatt_->eintrag(QStringLiteral("Adresse"))->trigger();
        QPointer<form404> d = qobject_cast<form404*>(offenes_fenster(QStringLiteral("form404")));
        ASSERT_NE(d, nullptr);
        d->activateWindow();
        QApplication::processEvents();
        d->Text6->clear();
        tasten(d->Text6, QStringLiteral("17.09.21"));
        QWidget* feld = kind<QWidget>(d, QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        tasten(feld, QStringLiteral("\n"));
        EXPECT_EQ(d->Text6->text(), QStringLiteral("17.09.21"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);
        d->befehl1->click();
        EXPECT_TRUE(!d || !d->isVisible());
        EXPECT_EQ(Briefdokument.Kopf.Datum, getippt);
    }
}

// "P" picks a project in the project window; closed without a pick, the boxes stay.
TEST_F(BrieffensterTest, DerBriefkopfdialogWaehltEinProjekt) {
    Projekt_Pfad = mandantenordner();
    Dateinamen.Projekt = QStringLiteral("PROJEKT");
    briefprogramm::projektwahl_einrichten();
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    for (const auto& [nummer, kurztext] : {std::pair{"P1", "Neubau"}, std::pair{"P2", "Altbau"}}) {
        Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        r.neu();
        r.setzen(QStringLiteral("nummer"), QString::fromLatin1(nummer));
        r.setzen(QStringLiteral("kurztext"), QString::fromLatin1(kurztext));
        r.speichern();
    }
    const auto sobald = [](std::function<void(projekte::Form201*)> aktion) {
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [t, aktion] {
            projekte::Form201* f = projekte::projektstammfenster();
            if (!f || !f->isVisible()) return;
            t->stop();
            t->deleteLater();
            aktion(f);
        });
        t->start(5);
    };
    hauptfenster();
    Briefdokument.Kopf.Projektnummer = QStringLiteral("ALT");
    blatt_->eintrag(QStringLiteral("Adresse"))->trigger();
    auto* d = qobject_cast<form404*>(offenes_fenster(QStringLiteral("form404")));
    ASSERT_NE(d, nullptr);
    sobald([](projekte::Form201* f) {
        emit f->List1->itemDoubleClicked(f->List1->findItems(QStringLiteral("P2"), Qt::MatchStartsWith).value(0));
    });
    d->Command2->click();
    EXPECT_EQ(d->Text5->text(), QStringLiteral("P2"));
    EXPECT_EQ(d->Text10->text(), QStringLiteral("Altbau"));
    d->Text5->setText(QStringLiteral("ALT"));
    d->Text10->setText(QStringLiteral("Alt"));
    sobald([](projekte::Form201* f) { f->close(); });
    d->Command2->click();
    EXPECT_EQ(d->Text5->text(), QStringLiteral("ALT"));
    EXPECT_EQ(d->Text10->text(), QStringLiteral("Alt"));
    d->befehl1->click();
    EXPECT_EQ(Briefdokument.Kopf.Projektnummer, QStringLiteral("ALT"));
    // Ending the program unloads the project window and closes its database.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
    haupt_->close();
    EXPECT_FALSE(Projektdatenbank_offen);
}

TEST_F(BrieffensterTest, DerFormularGeneratorSpeichertWasErBearbeitet) {
    hauptfenster();
    blatt_->layouteditor_oeffnen();
    auto* f = qobject_cast<Form478*>(offenes_fenster(QStringLiteral("Form478")));
    ASSERT_NE(f, nullptr);
    f->Text4->clear();
    tasten(f->Text4, QStringLiteral("2,5"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("2.5"));
    f->Text11->setText(QStringLiteral("4"));
    f->Text9->setText(QString());
    f->Text20->setText(QStringLiteral("7.25"));
    f->Check2->setChecked(true);
    f->Check4->setChecked(true);
    f->Command3D1->click();
    const QString datei = mandantendatei_pfad();
    EXPECT_DOUBLE_EQ(
        zahl_lesen(ini_lesen(QStringLiteral("Mandant-FIRMA-WORD"), QStringLiteral("WO_TEX_OBEN"), {}, datei)), 4);
    // The positions of the document layout are stored too, and read back as confirmed.
    DruckLayout.RE_RAND_UNTEN = 0;
    DruckLayout.RE_KU_OBEN = 0;
    DruckLayout.RE_AB_DRUCKEN = 0;
    rechnungsspalten_lesen();
    rechnungskopf_lesen();
    EXPECT_DOUBLE_EQ(DruckLayout.RE_RAND_UNTEN, 2.5);
    EXPECT_DOUBLE_EQ(DruckLayout.RE_KU_OBEN, 7.25);
    EXPECT_DOUBLE_EQ(DruckLayout.RE_DA_OBEN, 0);
    EXPECT_EQ(DruckLayout.RE_AB_DRUCKEN, -1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Opened again in this run: the boxes as last confirmed, zero as an empty box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    blatt_->layouteditor_oeffnen();
    f = qobject_cast<Form478*>(offenes_fenster(QStringLiteral("Form478")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Check2->isChecked());
    EXPECT_TRUE(f->Check4->isChecked());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("2.50"));
    EXPECT_EQ(f->Text9->text(), QString());
    f->Command3D2->click();
}

// The layout editor's "S" buttons take the font chosen in their dialog into the letter
// layout, and the worksheet's boxes show it at once; a dialog left without a choice changes
// nothing.
TEST_F(BrieffensterTest, DieGewaehlteSchriftGiltSofortImArbeitsblatt) {
    hauptfenster();
    const SchriftSatz text = Brieflayout.WO_TEXT;
    Form478 f(blatt_, [](QFont& schrift, QWidget*) {
        schrift.setPointSizeF(15);
        schrift.setBold(true);
        return true;
    });
    f.Command4->click();
    EXPECT_DOUBLE_EQ(Brieflayout.WO_BETR.Groesse, 15);
    EXPECT_EQ(Brieflayout.WO_BETR.Fett, -1);
    EXPECT_TRUE(blatt_->word_betreff->font().bold());
    EXPECT_DOUBLE_EQ(blatt_->word_betreff->font().pointSizeF(), 15);
    EXPECT_FALSE(blatt_->word_text->font().bold());
    Form478 g(blatt_, [](QFont& schrift, QWidget*) {
        schrift.setPointSizeF(30);
        return false;
    });
    g.Command5->click();
    EXPECT_EQ(Brieflayout.WO_TEXT, text);
    EXPECT_FALSE(blatt_->word_text->font().bold());
}

TEST_F(BrieffensterTest, DieTextfelderFolgenDerBreiteBisZehntausendTwips) {
    Form473 blatt;
    blatt.show();
    blatt.resize(600, 500);  // 9000 twips: frame 8640, boxes 8400
    EXPECT_EQ(blatt.word_text->width(), 560);
    EXPECT_EQ(blatt.word_betreff->width(), 560);
    blatt.resize(900, 500);  // wider than 10300 twips: boxes 10000
    EXPECT_EQ(blatt.word_text->width(), 667);
    EXPECT_EQ(blatt.word_betreff->width(), 667);
}

TEST_F(BrieffensterTest, DasStartmenueZeigtDenKnopfDerWahl) {
    hauptfenster();
    haupt_->eintrag(QStringLiteral("Starthilfe ..."))->trigger();
    auto* m = qobject_cast<Briefstartmenue*>(offenes_fenster(QStringLiteral("form80a")));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Zelvora  Office NT"));
    EXPECT_FALSE(m->befehl1[0]->isHidden());
    EXPECT_FALSE(m->befehl1[5]->isHidden());
    EXPECT_TRUE(m->befehl1[3]->isHidden());
    // "Wie beginne ich ... ?" shows the page of its topic in the help window.
    {
        grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe("SCRIV_NT"));
        const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
        Eintragsprobe probe(meldungen_);
        const Eintragswirkung w = probe.ausfuehren([m] {
            m->Option1[2]->click();
            m->befehl1[2]->click();
        });
        hilfeanzeige_setzen({});
        EXPECT_EQ(w.nicht_verfuegbar, 0);
        EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Hilfefenster")});
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    // Without a slide viewer in the settings the presentations are not offered.
    m->Option1[3]->click();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m->befehl1[size_t(i)]->isHidden()) << i;
    m->ausfuehren(3);
    EXPECT_TRUE(m->isVisible());
    // With one (a program by its full path) each presentation starts it with its file.
    const QString betrachter = testprogramm_pfad();
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Sonstiges"), QStringLiteral("Praesentationsprogramm"), betrachter,
                                 QStringLiteral("ZELVO_S.INI")));
    m->Option1[2]->click();
    EXPECT_FALSE(m->befehl1[2]->isHidden());
    m->Option1[4]->click();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m->befehl1[size_t(i)]->isHidden(), i != 4) << i;
    m->Option1[3]->click();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m->befehl1[size_t(i)]->isHidden(), i != 3) << i;
    QStringList gestartet;
    Programmstarter starter;
    starter.starten = [&gestartet](const QString& p, const QStringList& a) {
        gestartet << p << a;
        return false;
    };
    programmstarter_setzen(starter);
    m->befehl1[3]->click();
    programmstarter_setzen({});
    ASSERT_EQ(gestartet.size(), 2);
    EXPECT_EQ(gestartet[0], QFileInfo(betrachter).absoluteFilePath());
    EXPECT_EQ(gestartet[1], QDir(Programmordner).filePath(QStringLiteral("zelvo.ppt")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Es ist ein Fehler aufgetreten :\r")));
    EXPECT_FALSE(m->isVisible());
    // A bare name is no full path: the button stays hidden.
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Sonstiges"), QStringLiteral("Praesentationsprogramm"),
                                 QStringLiteral("pptview"), QStringLiteral("ZELVO_S.INI")));
    m->Option1[4]->click();
    EXPECT_TRUE(m->befehl1[4]->isHidden());
}

// A command line naming a client opens it without the client choice.
TEST_F(BrieffensterTest, DieKontextzeileWaehltDenMandanten) {
    Mandantenkontext = {};
    bool gewaehlt = false;
    const Hostmodul h = haken([&gewaehlt] { gewaehlt = true; });
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Mandant-FIRMA-WORD"), QStringLiteral("WO_BET_OBEN"),
                                 QStringLiteral(" 4.5"), programmordner() + QStringLiteral("ZELVO0.INI")));
    haupt_ = briefprogramm_starten(programmordner() + QStringLiteral(",FIRMA,2026"), h);
    blatt_ = haupt_->arbeitsblatt();
    EXPECT_FALSE(gewaehlt);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    EXPECT_DOUBLE_EQ(Brieflayout.WO_BET_OBEN, 4.5);
    // Without one the client choice opens first, and the worksheet shows an empty letter.
    meldungen_.antworten({ANTWORT_JA});
    haupt_->close();
    delete haupt_;
    Briefdokument = BriefdokumentSatz{};
    haupt_ = briefprogramm_starten(QString(), h);
    EXPECT_TRUE(gewaehlt);
    EXPECT_TRUE(haupt_->arbeitsblatt()->word_text->toPlainText().isEmpty());
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);
}

// A command line that names no client is reported, and one read after a new beginning of
// this run counts as none: either way a new letter begins with the client choice, the
// frame comes up with the worksheet only once the client is chosen, the splash window is
// gone and the busy state over.
TEST_F(BrieffensterTest, OhneGueltigeKontextzeileBeginntEinNeuerBrief) {
    struct Fall {
        QString zeile;
        int16_t neubeginn;
        bool gemeldet;
    };
    const Fall faelle[] = {
        {QStringLiteral("FIRMA"), 0, true},
        {programmordner() + QStringLiteral(",FIRMA,2026"), -1, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile.toStdString());
        Mandantenkontext = {};
        Briefdokument = BriefdokumentSatz{};
        Briefdokument.Neubeginn = fall.neubeginn;
        meldungen_.leeren();
        int gewaehlt = 0;
        bool frame_bei_wahl = true;
        haupt_ = briefprogramm_starten(fall.zeile, haken([&] {
                                           ++gewaehlt;
                                           frame_bei_wahl = briefhauptfenster() && briefhauptfenster()->isVisible();
                                       }));
        ASSERT_NE(haupt_, nullptr);
        EXPECT_EQ(gewaehlt, 1);
        EXPECT_FALSE(frame_bei_wahl);
        EXPECT_TRUE(haupt_->isVisible());
        EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
        EXPECT_EQ(Briefdokument.Neubeginn, -1);
        EXPECT_FALSE(warten_aktiv());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(dynamic_cast<grundlage::ZELVO_Titelbild*>(w) && w->isVisible());
        bool gemeldet = false;
        for (const GezeigteMeldung& m : meldungen_.meldungen())
            gemeldet = gemeldet || m.text.contains(QStringLiteral("nennt nicht Pfad, Mandant und Jahr"));
        EXPECT_EQ(gemeldet, fall.gemeldet);
        meldungen_.antworten({ANTWORT_JA});
        haupt_->close();
        delete haupt_;
    }
}

// One letter from an empty folder: the program starts, a client is chosen, the address
// comes from the address book, subject and body are typed, the letter is stored,
// registered, printed and opened again, and quitting asks nothing more to store.
TEST_F(BrieffensterTest, EinBriefVonAnfangBisEnde) {
    Mandantenkontext = {};
    Kalk_Info = -1;
    const QString basis = programmordner();
    haupt_ = briefprogramm_starten(QString(), haken([basis] {
                                       QDir().mkpath(basis + QStringLiteral("FIRMA"));
                                       QString zeile = basis + QStringLiteral(",FIRMA,2026");
                                       ASSERT_TRUE(mandantenkontext_setzen(zeile, -1));
                                   }));
    ASSERT_NE(haupt_, nullptr);
    blatt_ = haupt_->arbeitsblatt();
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    Kalk_Info = -1;
    EXPECT_EQ(haupt_->windowTitle(), QStringLiteral("SCRV NT"));
    Adressen_Pfad = mandantenordner();
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    {
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), QStringLiteral("MEIER"));
        r.setzen(QStringLiteral("anrede"), QStringLiteral("Herrn"));
        r.setzen(QStringLiteral("nachname"), QStringLiteral("Meier"));
        r.setzen(QStringLiteral("vorname"), QStringLiteral("Hans"));
        r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße 5"));
        r.setzen(QStringLiteral("plz1"), QStringLiteral("50667"));
        r.setzen(QStringLiteral("ort1"), QStringLiteral("Köln"));
        r.speichern();
    }
    meldungen_.leeren();

    // The address from the address book.
    blatt_->eintrag(QStringLiteral("Adresse"))->trigger();
    auto* kopf = qobject_cast<form404*>(offenes_fenster(QStringLiteral("form404")));
    ASSERT_NE(kopf, nullptr);
    QTimer::singleShot(0, [] {
        QWidget* buch = offenes_fenster(QStringLiteral("Form330"));
        ASSERT_NE(buch, nullptr);
        buch->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    });
    kopf->befehl2->click();
    EXPECT_EQ(kopf->Text1->text(), QStringLiteral("Meier Hans"));
    EXPECT_EQ(kopf->Text3->text(), QStringLiteral("Köln"));
    EXPECT_EQ(kopf->Label13->text(), QStringLiteral("MEIER"));
    kopf->befehl1->click();
    EXPECT_EQ(Briefdokument.Kopf.Adressschluessel, QStringLiteral("MEIER"));
    EXPECT_EQ(blatt_->name1[3]->text(), QStringLiteral("Hauptstraße 5"));

    tippen(blatt_->word_betreff, QStringLiteral("Ihre Anfrage"));
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("Ein Satz des Briefes, der lang genug ist. ");
    tippen(blatt_->word_text, QStringLiteral("Sehr geehrter Herr Meier,\n") + text);
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);

    dateiantworten_ << mandantenordner() + QStringLiteral("ANFRAGE.RIF");
    blatt_->eintrag(QStringLiteral("speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(mandantenordner() + QStringLiteral("ANFRAGE.RIF")));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);
    Recordset info = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    ASSERT_FALSE(info.eof());
    EXPECT_EQ(info.text(QStringLiteral("reserve1")), QStringLiteral("MEIER"));
    EXPECT_EQ(info.text(QStringLiteral("Text1")), QStringLiteral("Ihre Anfrage"));

    // Printed: the wrapped body below the subject.
    Druckbeobachter b = druckbeobachter();
    b.druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };
    druckbeobachter_setzen(b);
    blatt_->eintrag(QStringLiteral("drucken"))->trigger();
    EXPECT_NE(text_suchen(seiten()[0], QStringLiteral("Ihre Anfrage")), nullptr);
    EXPECT_NE(text_suchen(seiten()[0], QStringLiteral("Sehr geehrter Herr Meier,")), nullptr);
    EXPECT_NE(text_suchen(seiten()[0], QStringLiteral("Meier Hans")), nullptr);
    EXPECT_GT(texte(seiten()[0]).filter(QStringLiteral("Ein Satz")).size(), 3);

    // Opened again into a new letter: everything comes back.
    const QString erwartet = blatt_->word_text->toPlainText();
    meldungen_.antworten({ANTWORT_JA});
    blatt_->eintrag(QStringLiteral("neu"))->trigger();
    EXPECT_TRUE(blatt_->word_text->toPlainText().isEmpty());
    dateiantworten_ << mandantenordner() + QStringLiteral("ANFRAGE.RIF");
    meldungen_.antworten({ANTWORT_NEIN});
    haupt_->eintrag(QStringLiteral("Öffnen"))->trigger();
    EXPECT_EQ(blatt_->word_text->toPlainText(), erwartet);
    EXPECT_EQ(blatt_->word_betreff->toPlainText(), QStringLiteral("Ihre Anfrage"));
    EXPECT_EQ(blatt_->name1[1]->text(), QStringLiteral("Meier Hans"));
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, -1);

    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(haupt_->close());
    EXPECT_EQ(fragen(), QStringList({QStringLiteral("Wollen Sie wirklich den Scrivano beenden ?")}));
    EXPECT_NE(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Kalk_Hauptmenue_WindowState"), QStringLiteral("x"),
                        ini_pfad(QStringLiteral("ZELVO_K.INI"))),
              QStringLiteral("x"));
}

// Every print into a PDF file asks for its file: the second proposes a name not yet taken,
// and a file chosen again is replaced only when the user agrees.
TEST_F(BrieffensterTest, JederDruckInEinePdfDateiFragtNachDerDatei) {
    // A firm with its own address: the print gives no letterhead notice.
    firma_eintragen();
    ASSERT_TRUE(stammdaten_schreiben().ok());
    hauptfenster();
    druck::druckfenster_einrichten(haupt_->bereich);
    Druckbeobachter b = druckbeobachter();
    b.druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };
    druckbeobachter_setzen(b);
    Pdfdialog pdf(programmordner() + QStringLiteral("heim"));
    tippen(blatt_->word_betreff, QStringLiteral("Angebot Elektro"));
    blatt_->eintrag(QStringLiteral("drucken"))->trigger();
    ASSERT_EQ(pdf.vorschlaege.size(), 1);
    const QString erste = pdf.vorschlaege[0];
    EXPECT_EQ(QFileInfo(erste).absolutePath(), programmordner() + QStringLiteral("heim/Documents"));
    const QString programm = QString(Programmname).replace(QLatin1Char(' '), QLatin1Char('_'));
    EXPECT_TRUE(QFileInfo(erste).fileName().startsWith(programm)) << erste.toStdString();
    ASSERT_TRUE(QFile::exists(erste));
    ASSERT_EQ(fragen(), QStringList{pdf_mitteilungstext(erste)});
    // Dated back, so that a write of it shows whatever the clock says.
    const QDateTime geschrieben(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile datei(erste);
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(geschrieben, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(erste).lastModified(), geschrieben);

    // The second print proposes another name; the first file chosen again, "Nein": the
    // dialog comes again, and the file it then gets is written, the first one kept.
    meldungen_.leeren();
    pdf.antworten << erste;
    meldungen_.antworten({ANTWORT_NEIN});
    blatt_->eintrag(QStringLiteral("drucken"))->trigger();
    ASSERT_EQ(pdf.vorschlaege.size(), 3);
    EXPECT_NE(pdf.vorschlaege[1], erste);
    EXPECT_FALSE(pdf.vorschlaege[1].isEmpty());
    const QString zweite = pdf.vorschlaege[2];
    EXPECT_NE(zweite, erste);
    EXPECT_TRUE(QFile::exists(zweite));
    EXPECT_EQ(QFileInfo(erste).lastModified(), geschrieben);
    ASSERT_EQ(fragen().size(), 2);
    EXPECT_TRUE(fragen()[0].contains(QDir::toNativeSeparators(erste)));
    EXPECT_TRUE(fragen()[0].contains(QStringLiteral("besteht bereits")));
    EXPECT_EQ(fragen()[1], pdf_mitteilungstext(zweite));

    // "Ja" replaces it.
    meldungen_.leeren();
    QFile::remove(zweite);
    pdf.antworten << erste;
    meldungen_.antworten({ANTWORT_JA});
    blatt_->eintrag(QStringLiteral("drucken"))->trigger();
    EXPECT_EQ(pdf.vorschlaege.size(), 4);
    EXPECT_FALSE(QFile::exists(zweite));
    ASSERT_EQ(fragen().size(), 2);
    EXPECT_EQ(fragen()[1], pdf_mitteilungstext(erste));
    EXPECT_NE(QFileInfo(erste).lastModified(), geschrieben);
}

// Every entry of the main window (its menu, its toolbar and the worksheet's menus inside
// it) does what it is for: a window (the help window with its page for help), a question or
// message, a file dialog, a new letter, or the not-available notice (bold and underline);
// none does nothing, none ends the program, and the about box opens and closes.
TEST_F(BrieffensterTest, JederEintragDesHauptfenstersTutEtwas) {
    grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe("SCRIV_NT"));
    hauptfenster();
    Eintragsprobe probe(meldungen_);
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    QList<QPair<QString, QAction*>> eintraege = menueeintraege(haupt_->menuBar());
    werkzeugeintraege_anhaengen(eintraege, haupt_->Toolbar1);
    // The worksheet's "&Quit" unloads it with its menus: it comes last.
    QPair<QString, QAction*> schluss;
    for (const auto& e : menueeintraege(blatt_->menues)) {
        if (e.first == QStringLiteral("&Projekt/&Quit"))
            schluss = {QStringLiteral("Blatt/") + e.first, e.second};
        else
            eintraege.append({QStringLiteral("Blatt/") + e.first, e.second});
    }
    ASSERT_NE(schluss.second, nullptr);
    eintraege.append(schluss);
    const QStringList pfade = eintragspfade(eintraege);
    for (const char* p :
         {"Blatt/ &?/&Info", "Blatt/ &?/&Hilfe", "Toolbar1/Hilfe", "Toolbar1/Fettschrift", "Datei/Ende"})
        ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        Briefdokument.Kopf.Name = QStringLiteral("Alt");
        const qsizetype dialoge = dateidialoge_.size();
        const qsizetype gedruckt = drucker_.operationen.size() + status_.size();
        QPointer<Form473> blatt = blatt_;
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        const bool neuer_brief = Briefdokument.Kopf.Name.isEmpty();
        const bool blatt_zu = !blatt || !blatt->isVisible();
        const bool druck = drucker_.operationen.size() + status_.size() > gedruckt;
        EXPECT_TRUE(w.etwas() || dateidialoge_.size() > dialoge || neuer_brief || blatt_zu || druck);
        EXPECT_TRUE(haupt_->isVisible());
        if (pfad.endsWith(QStringLiteral("&Hilfe")) || pfad == QStringLiteral("Toolbar1/Hilfe"))
            EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Hilfefenster")});
        if (pfad == QStringLiteral("Toolbar1/Fettschrift") || pfad == QStringLiteral("Toolbar1/Unterstreichen"))
            EXPECT_EQ(w.nicht_verfuegbar, 1);
        if (pfad == QStringLiteral("Blatt/ &?/&Info")) EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Form19a")});
        if (pfad == QStringLiteral("Blatt/&Projekt/&Quit")) EXPECT_TRUE(blatt_zu);
        if (pfad.endsWith(QStringLiteral("rucken"))) EXPECT_TRUE(druck);
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    hilfeanzeige_setzen({});
}

// The positions of the layout editor, typed and pasted with every text of the table: OK keeps
// the number each box read, or nothing with the words beside the box and the editor open. What
// OK stored is read back from the settings files as at the next start, and the editor opened
// again shows it as that number: the editor stores every position as its box shows it.
TEST_F(BrieffensterTest, PositionenLesenGetipptWieEingefuegt) {
    hauptfenster();
    const auto schriftwahl = [](QFont&, QWidget*) { return false; };
    Form478 f(blatt_, schriftwahl);
    // Two positions of the document layout (one of them hidden) and two of the letter's own.
    const std::map<QString, double*> ziele{{QStringLiteral("Text1"), &DruckLayout.RE_RAND_OBEN},
                                           {QStringLiteral("Text5"), &DruckLayout.RE_AN_OBEN},
                                           {QStringLiteral("Text8"), &Brieflayout.WO_TEX_LINKS},
                                           {QStringLiteral("Text26"), &Brieflayout.WO_BET_LINKS}};
    // The next start reads the letter's layout; the editor opened then reads the document layout
    // and shows both.
    const Zahlboxbefehl b = zahlboxbefehl_aus_datei(
        &f, ziele, [&] { f.Command3D1->click(); },
        [&](const Zahlbox& box) {
            brieflayout_lesen();
            Form478 wieder(blatt_, schriftwahl);
            EXPECT_EQ(grundlage::zahlbox_lesen(wieder.findChild<QLineEdit*>(box.name)).wert, *ziele.at(box.name));
        });
    std::vector<Zahlbox> boxen;
    for (const auto& [name, ziel] : ziele) boxen.push_back(laengenbox(name, 2));
    zahlboxen_durchgehen(&f, boxen, b);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
