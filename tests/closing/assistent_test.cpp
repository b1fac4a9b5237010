// The EBK assistant form98b driven through its buttons: the pages in the order its buttons
// lead, the windows it opens on the way, the rights it asks for before the system accounts
// and the chart, and the chart load refused once the journal holds bookings.
#include "abschlussjahr.h"
#include "steuerelemente.h"

#include "accounts/kontenplan_export.h"
#include "closing/windows/form98b.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace {

class Assistent : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffsrechte.Benutzer[0].Rechte.fill(-1);
        Hostmodul h;
        h.mandant_auswaehlen = [this](int16_t) {
            ++auswahlen_;
            if (jahr_anlegen_) NeuanlageAngefordert = -1;
        };
        hostmodul_einrichten(h);
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
        Dienstfenster d;
        d.kein_zugriff_zeigen = [this] { ++verweigert_; };
        dienstfenster_setzen(d);
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int index, int, const QString&) {
            ++dialoge_;
            EXPECT_EQ(index, 9);  // "Kontenplan (*.KPL)"
            return Dateiauswahlergebnis{datei_.isEmpty() ? 32755 : 0, datei_, {}};
        });
        meldungen_.leeren();
    }
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        dienstfenster_setzen({});
        hostmodul_einrichten(Hostmodul());
        hostmodul().fenster_zeigen = [](const QString&) {};
        NeuanlageAngefordert = 0;
        zugriffsrechte_leeren();
        AbschlussJahr::TearDown();
    }
    // Clicks the button, which must lie on the page on show.
    void klicken(abschluss::form98b& f, const char* knopf) {
        QPushButton* k = kind<QPushButton>(f, knopf);
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->parentWidget()->objectName(), f.seite()) << knopf;
        k->click();
    }
    // Closes the system-account window the assistant holds open (through its "Abbrechen").
    static void systemkonten_abbrechen(QString& gesehen) {
        QTimer::singleShot(0, [&gesehen] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            gesehen = w->objectName();
            if (auto* k = w->findChild<QPushButton*>(QStringLiteral("SSCommand2"))) k->click();
        });
    }

    QStringList gezeigt_;
    QString datei_;
    int auswahlen_ = 0, verweigert_ = 0, dialoge_ = 0;
    bool jahr_anlegen_ = true;
};

TEST_F(Assistent, DieSeitenInDerReihenfolgeIhrerKnoepfe) {
    abschluss::form98b f;
    f.show();
    EXPECT_EQ(f.seite(), QStringLiteral("Picture6"));
    // Button, the page it leads to, the windows it opened.
    const struct {
        const char *knopf, *seite;
        QStringList fenster;
    } schritte[] = {
        {"SSCommand3", "Picture5", {}},  // a year was made in the selection
        {"SSCommand4", "Picture4", {}},  // "zurück" from the structure leads on to the chart
        {"SSCommand6", "Picture1", {}},
        {"SSCommand2", "Picture6", {}},
        {"SSCommand3", "Picture5", {}},
        {"SSCommand5", "Picture4", {QStringLiteral("form64")}},
        {"SSCommand7", "Picture3", {QStringLiteral("Form13"), QStringLiteral("Form9")}},
        {"SSCommand8", "Picture5", {}},
        {"SSCommand5", "Picture4", {QStringLiteral("form64")}},
        {"SSCommand7", "Picture3", {QStringLiteral("Form13"), QStringLiteral("Form9")}},
        {"SSCommand9", "Picture2", {QStringLiteral("Form41")}},
        {"SSCommand10", "Picture3", {}},
        {"SSCommand9", "Picture2", {QStringLiteral("Form41")}},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.knopf);
        gezeigt_.clear();
        klicken(f, s.knopf);
        EXPECT_EQ(f.seite(), QString::fromLatin1(s.seite));
        EXPECT_EQ(gezeigt_, s.fenster);
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_EQ(auswahlen_, 2);
    // The last page closes the assistant and opens the opening-balance entry.
    gezeigt_.clear();
    klicken(f, "SSCommand11");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form12")});
}

// Master data stored in another window (the firm data, the chart, the structures, the tax
// keys) repaint the open assistant.
TEST_F(Assistent, GespeicherteStammdatenZeichnenDenOffenenAssistentenNeu) {
    struct Malzaehler : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } gemalt;
    abschluss::form98b f;
    f.show();
    QApplication::processEvents();
    f.installEventFilter(&gemalt);
    QApplication::processEvents();
    EXPECT_EQ(gemalt.n, 0);
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::alle, QString());
    QApplication::processEvents();
    EXPECT_GT(gemalt.n, 0);
}

TEST_F(Assistent, OhneJahrAnlegenSchliesstDerAssistentAufDerStartseite) {
    jahr_anlegen_ = false;
    abschluss::form98b f;
    f.show();
    klicken(f, "SSCommand3");
    EXPECT_EQ(auswahlen_, 1);
    EXPECT_EQ(f.seite(), QStringLiteral("Picture6"));
    EXPECT_FALSE(f.isVisible());
}

// The system accounts and the chart change the books of every year to come: they need the
// closing right, as the menu's way to the system accounts does.
TEST_F(Assistent, SystemkontenUndKontenplanNurMitDemRecht) {
    Exportkontentabelle = Kontentabelle;
    datei_ = programmordner() + QStringLiteral("PLAN.KPL");
    ASSERT_TRUE(kontenplan_schreiben(datei_));
    abschluss::form98b f;
    f.show();
    klicken(f, "SSCommand3");
    klicken(f, "SSCommand4");
    klicken(f, "SSCommand6");
    ASSERT_EQ(f.seite(), QStringLiteral("Picture1"));

    Zugriffsrechte.Benutzer[0].recht(10) = 0;
    QString gesehen;
    klicken(f, "SSCommand1");
    EXPECT_EQ(verweigert_, 1);
    EXPECT_EQ(f.seite(), QStringLiteral("Picture1"));
    Zugriffsrechte.Benutzer[0].recht(10) = -1;
    systemkonten_abbrechen(gesehen);
    klicken(f, "SSCommand1");
    EXPECT_EQ(gesehen, QStringLiteral("Form115"));
    EXPECT_EQ(f.seite(), QStringLiteral("Picture5"));

    klicken(f, "SSCommand4");
    Zugriffsrechte.Benutzer[0].recht(10) = 0;
    klicken(f, "SSCommand12");
    EXPECT_EQ(verweigert_, 2);
    EXPECT_EQ(dialoge_, 0);
    EXPECT_EQ(f.seite(), QStringLiteral("Picture4"));
}

// A chart is loaded only while the journal holds no booking; loaded, it replaces the whole
// chart (system accounts included) and keeps every account file there is.
TEST_F(Assistent, KontenplanNurVorDenBuchungen) {
    KontoSatz ebk = Kontentabelle[8][0];
    Exportkontentabelle = Kontentabelle;
    Exportkontentabelle[8][0].Namen1 = text_fest(QStringLiteral("Eröffnung laut Plan"), 40);
    konto(1, 80, "1800", "PB", "Postbank", UMLAUF);
    Exportkontentabelle[1][80] = Kontentabelle[1][80];
    Kontentabelle[1][80] = KontoSatz();
    datei_ = programmordner() + QStringLiteral("PLAN.KPL");
    ASSERT_TRUE(kontenplan_schreiben(datei_));
    Exportkontentabelle = {};

    jahr_buchen();
    const QByteArray bank = inhalt(QStringLiteral("F1200.KON"));
    abschluss::form98b f;
    f.show();
    klicken(f, "SSCommand3");
    klicken(f, "SSCommand4");
    meldungen_.leeren();
    klicken(f, "SSCommand12");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Kontenplan laden"));
    EXPECT_EQ(dialoge_, 0);
    EXPECT_FALSE(Kontentabelle[1][80].ist_konto());
    EXPECT_EQ(Kontentabelle[8][0].Namen1, ebk.Namen1);
    EXPECT_EQ(f.seite(), QStringLiteral("Picture4"));

    // A fresh year: the chart comes in whole, the VAT accounts are asked for next.
    jahr_anlegen();
    ASSERT_TRUE(buchen("1", "01.01", "1200", "8000", 10));  // the account file of 1200 holds a booking
    QFile::remove(pfad(QStringLiteral("FJOURNAL.KON")));    // but the journal none
    {
        // A header of its own, which a new header record would overwrite.
        QFile blatt(pfad(QStringLiteral("F1200.KON")));
        ASSERT_TRUE(blatt.open(QIODevice::ReadWrite));
        blatt.seek(60);
        blatt.write("eigener Kopf");
    }
    const QByteArray bank_gebucht = inhalt(QStringLiteral("F1200.KON"));
    ASSERT_NE(bank_gebucht, bank);
    gezeigt_.clear();
    klicken(f, "SSCommand12");
    EXPECT_EQ(dialoge_, 1);
    EXPECT_EQ(Kontentabelle[1][80].Nummer, QStringLiteral("1800 "));
    EXPECT_EQ(Kontentabelle[8][0].Namen1, text_fest(QStringLiteral("Eröffnung laut Plan"), 40));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("F1800.KON"))));
    EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")), bank_gebucht);  // never written over
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form9")});
    EXPECT_EQ(f.seite(), QStringLiteral("Picture3"));
}

TEST_F(Assistent, OhneGewaehlteDateiBleibtDieKontenplanseite) {
    abschluss::form98b f;
    f.show();
    klicken(f, "SSCommand3");
    klicken(f, "SSCommand4");
    const auto chart = Kontentabelle;
    klicken(f, "SSCommand12");  // the dialog is cancelled
    EXPECT_EQ(dialoge_, 1);
    EXPECT_EQ(f.seite(), QStringLiteral("Picture4"));
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_EQ(Kontentabelle[1][20].Nummer, chart[1][20].Nummer);
}

}  // namespace
