// The opening-balance entry window Form12 and the takeover window Form69, driven through
// their controls.
#include "knopfplaetze.h"
#include "zahlboxtabelle.h"
#include "abschlussjahr.h"
#include "steuerelemente.h"

#include "books/buecherports.h"
#include "accounts/kontenplan_export.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahresspeicherung.h"
#include "books/jahr_oeffnen.h"
#include "closing/eroeffnung.h"
#include "closing/jahresabschluss.h"
#include "closing/windows/Form12.h"
#include "closing/windows/Form69.h"
#include "closing/windows/kostenrechnung.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/formate.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/einstellungswerte.h"
#include "foundation/windows/dienstfenster.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

class Eroeffnungsfenster : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        Jahresstatus = 2;
        JahrOffen = 0;
        meldungen_.leeren();
    }
    QString kopfzustand() const {
        return Satz(inhalt(QStringLiteral("fkonten.dat")).mid(12 * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE))
            .kurztext(0, KOPFSATZ_LAENGE);
    }
    int buchungen() const { return int(inhalt(QStringLiteral("FJOURNAL.KON")).size() / JOURNALSATZ_LAENGE); }
    JournalSatz letzte() const {
        const QByteArray j = inhalt(QStringLiteral("FJOURNAL.KON"));
        return JournalSatz::aus_satz(Satz(j.right(JOURNALSATZ_LAENGE)));
    }
    // The year's chart with the account 1800 "Postbank" as a chart file PLAN.KPL; the year
    // itself without it. Empty when the file could not be written.
    QString plan_mit_postbank() {
        konto(1, 80, "1800", "PB", "Postbank", UMLAUF);
        Exportkontentabelle = Kontentabelle;
        Kontentabelle[1][80] = KontoSatz();
        const QString plan = programmordner() + QStringLiteral("PLAN.KPL");
        const bool geschrieben = kontenplan_schreiben(plan);
        Exportkontentabelle = {};
        return geschrieben ? plan : QString();
    }
    static void zeile(abschluss::Form12& f, const char* datum, const char* soll, const char* haben,
                      const char* betrag) {
        kind<QLineEdit>(f, "Text5")->setText(QString::fromLatin1(datum));
        kind<QComboBox>(f, "Combo1")->setEditText(QString::fromLatin1(soll));
        kind<QComboBox>(f, "Combo2")->setEditText(QString::fromLatin1(haben));
        kind<QLineEdit>(f, "Text3")->setText(QString::fromLatin1(betrag));
    }
};

TEST_F(Eroeffnungsfenster, DeutscheBetraegeWerdenRichtigGebuchtOderAbgewiesen) {
    const struct {
        const char* betrag;
        double gebucht;     // 0: refused
        const char* steht;  // what the box shows when refused: the text as typed, a comma as a point
    } faelle[] = {{"1.234,50", 1234.50, nullptr},
                  {"1234,5", 1234.50, nullptr},
                  {"1234.50", 1234.50, nullptr},
                  {"12.345.678,90", 12345678.90, nullptr},
                  {"1.234.50", 0, "1.234.50"},
                  {"12,345", 0, "12.345"},
                  {"1.23,50", 0, "1.23,50"},
                  {"abc", 0, "abc"},
                  {"", 0, ""}};
    abschluss::Form12 f;
    f.show();
    EXPECT_EQ(kind<QLineEdit>(f, "Text6")->text(), QStringLiteral("EBK"));
    EXPECT_EQ(kind<QLabel>(f, "label5")->text(), QStringLiteral("8000 "));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.betrag);
        meldungen_.leeren();
        const int vorher = buchungen();
        zeile(f, "01.01", "1200", "EBK", fall.betrag);
        ASSERT_TRUE(kind<QPushButton>(f, "befehl3")->isVisible());
        EXPECT_EQ(kind<QLabel>(f, "Label10")->text(), QStringLiteral("Eröffnungsbilanz"));
        kind<QPushButton>(f, "befehl3")->click();
        if (fall.gebucht == 0) {
            EXPECT_EQ(buchungen(), vorher);
            EXPECT_EQ(kind<QLineEdit>(f, "Text3")->text(), QString::fromLatin1(fall.steht));
            // A text that is no amount is refused in words beside the box; an empty box by the
            // message of the booking.
            auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
            if (*fall.betrag) {
                ASSERT_NE(hinweis, nullptr);
                EXPECT_TRUE(hinweis->isVisible());
                EXPECT_FALSE(hinweis->text().isEmpty());
                EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            } else {
                EXPECT_EQ(meldungen_.meldungen().size(), 1);
            }
            continue;
        }
        ASSERT_EQ(buchungen(), vorher + 1);
        const JournalSatz j = letzte();
        EXPECT_DOUBLE_EQ(j.Betrag, fall.gebucht);
        EXPECT_EQ(j.Soll, QStringLiteral("1200 "));
        EXPECT_EQ(j.Haben, QStringLiteral("8000 "));
        EXPECT_EQ(j.Text1, text_fest(QStringLiteral("Anfangsbestand"), 40));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        // Neither box ticked: both accounts and the amount are empty for the next line.
        EXPECT_TRUE(kind<QComboBox>(f, "Combo1")->currentText().isEmpty());
        EXPECT_TRUE(kind<QComboBox>(f, "Combo2")->currentText().isEmpty());
        EXPECT_TRUE(kind<QLineEdit>(f, "Text3")->text().isEmpty());
    }
}

// "EBK-Buchen" comes with two accounts, and "Kontenplan laden" goes with the first booking,
// each in its own place: no other button of the bar moves.
TEST_F(Eroeffnungsfenster, DieKnoepfeBleibenBeimBuchenStehen) {
    abschluss::Form12 f;
    ASSERT_TRUE(
        knoepfe_bleiben_stehen(f, [&] { zeile(f, "01.01", "1200", "EBK", "100"); }, {QStringLiteral("befehl3")}));
    EXPECT_TRUE(
        knoepfe_bleiben_stehen(f, [&] { kind<QPushButton>(f, "befehl3")->click(); }, {QStringLiteral("Befehl8")}));
    EXPECT_EQ(buchungen(), 1);
}

TEST_F(Eroeffnungsfenster, EineZeileOhneGueltigesDatumWirdAbgewiesen) {
    abschluss::Form12 f;
    f.show();
    for (const char* datum : {"", "32.01", "1.1", "30.02", "xx.yy"}) {
        SCOPED_TRACE(datum);
        meldungen_.leeren();
        zeile(f, datum, "1200", "8000", "100");
        kind<QPushButton>(f, "befehl3")->click();
        EXPECT_EQ(buchungen(), 0);
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
    }
    // An account that does not exist: no booking and no EBK-Buchen.
    zeile(f, "01.01", "9999", "8000", "100");
    EXPECT_FALSE(kind<QPushButton>(f, "befehl3")->isVisible());
    EXPECT_EQ(kind<QLabel>(f, "Label9")->text(), QStringLiteral("?"));
}

TEST_F(Eroeffnungsfenster, EnterUndPfeiltastenWandernUndDasDatumWirdBeimVerlassenGeprueft) {
    abschluss::Form12 f;
    f.show();
    zeile(f, "01.01", "1200", "8000", "");  // both accounts known: "EBK-Buchen" is there to go to
    const struct {
        const char* von;
        int taste;
        const char* nach;
    } faelle[] = {
        {"Text5", Qt::Key_Return, "Text6"},   {"Text5", Qt::Key_Down, "Text6"},    {"Text5", Qt::Key_Up, "Text4"},
        {"Text6", Qt::Key_Return, "Combo1"},  {"Text6", Qt::Key_Up, "Text5"},      {"Combo1", Qt::Key_Return, "Combo2"},
        {"Combo1", Qt::Key_Up, "Text6"},      {"Combo2", Qt::Key_Return, "Text3"}, {"Combo2", Qt::Key_Up, "Combo1"},
        {"Text3", Qt::Key_Return, "Text4"},   {"Text3", Qt::Key_Up, "Combo2"},     {"Text4", Qt::Key_Down, "Text1"},
        {"Text4", Qt::Key_Up, "Text3"},       {"Text1", Qt::Key_Return, "Text2"},  {"Text1", Qt::Key_Up, "Text4"},
        {"Text2", Qt::Key_Return, "befehl3"}, {"Text2", Qt::Key_Down, "Text5"},    {"Text2", Qt::Key_Up, "Text1"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.von) + " " + std::to_string(c.taste));
        QWidget* von = kind<QWidget>(f, c.von);
        von->setFocus();
        QKeyEvent e(QEvent::KeyPress, c.taste, Qt::NoModifier);
        QApplication::sendEvent(von, &e);
        ASSERT_NE(f.focusWidget(), nullptr);
        EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.nach));
    }
    // Down in an account field keeps its own use (the list).
    QWidget* combo = kind<QWidget>(f, "Combo1");
    combo->setFocus();
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(combo, &runter);
    EXPECT_EQ(f.focusWidget(), combo);

    // Leaving the date completes it to "dd.mm" of the year; a wrong one is said and replaced.
    auto* datum = kind<QLineEdit>(f, "Text5");
    const auto verlassen = [datum] {
        QFocusEvent aus(QEvent::FocusOut);
        QApplication::sendEvent(datum, &aus);
    };
    datum->setText(QStringLiteral("3.2"));
    verlassen();
    EXPECT_EQ(datum->text(), QStringLiteral("03.02"));
    meldungen_.leeren();
    datum->setText(QStringLiteral("31.02"));
    verlassen();
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_NE(datum->text(), QStringLiteral("31.02"));

    // F3 makes a new account (and the lists learn it), F4 empties the fields.
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    for (int taste : {Qt::Key_F3, Qt::Key_F4}) {
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(&f, &e);
    }
    hostmodul().fenster_zeigen = [](const QString&) {};
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form13")});
    EXPECT_TRUE(datum->text().isEmpty());
    EXPECT_TRUE(kind<QComboBox>(f, "Combo1")->currentText().isEmpty());
}

// Leaving an account field puts the account's number there or says it does not exist;
// "EBK-Buchen" appears once both fields name accounts. The status line follows the focus
// and the mouse; an account field holds five characters; a comma in the date is its point.
TEST_F(Eroeffnungsfenster, KontofelderStatuszeileUndEingaben) {
    QStringList status;
    statuszeile_aufzeichnen(status);
    abschluss::Form12 f;
    f.show();
    auto* soll = kind<QComboBox>(f, "Combo1");
    auto* haben = kind<QComboBox>(f, "Combo2");
    auto* buchen = kind<QPushButton>(f, "befehl3");
    const auto senden = [](QWidget* w, QEvent::Type art) {
        QFocusEvent e(art);
        QApplication::sendEvent(w, &e);
    };

    soll->setEditText(QStringLiteral("BK"));  // the bank's short code
    senden(soll, QEvent::FocusOut);
    EXPECT_EQ(soll->currentText(), QStringLiteral("1200"));
    EXPECT_FALSE(buchen->isVisibleTo(&f));  // the credit field is still empty

    haben->setEditText(QStringLiteral("9999"));
    status.clear();
    senden(haben, QEvent::FocusOut);
    EXPECT_EQ(status.mid(status.size() - 2),
              (QStringList{QStringLiteral("Dieses Konto gibt es nicht !"), QStringLiteral("Hilfe: ?")}));
    EXPECT_FALSE(buchen->isVisibleTo(&f));
    EXPECT_EQ(haben->currentText(), QStringLiteral("9999"));

    haben->setEditText(QStringLiteral("EBK"));
    senden(haben, QEvent::FocusOut);
    EXPECT_EQ(haben->currentText(), QStringLiteral("8000"));
    EXPECT_EQ(soll->currentText(), QStringLiteral("1200"));
    EXPECT_TRUE(buchen->isVisibleTo(&f));

    // Focus texts and a mouse-over text.
    const struct {
        const char *feld, *text;
    } fokus[] = {{"Text5", "Datumsformat : TT.MM"},
                 {"Text3", "Bitte positiven Betrag eingeben ... (123.45)"},
                 {"Combo2", "Bitte HABEN-Konto angeben ..."},
                 {"Befehl8", "Ein bestehender Kontenplan wird von Diskette geladen ..."}};
    for (const auto& c : fokus) {
        status.clear();
        senden(kind<QWidget>(f, c.feld), QEvent::FocusIn);
        EXPECT_EQ(status.value(0), QString::fromUtf8(c.text)) << c.feld;
    }
    status.clear();
    auto* normal = kind<QPushButton>(f, "befehl11");
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), normal->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(normal, &bewegung);
    EXPECT_EQ(status.mid(0, 2), (QStringList{QStringLiteral("Es werden die normalen Buchungen durchgeführt ..."),
                                             QStringLiteral("Hilfe: Buchen")}));
    hauptfensterzugang_setzen({});

    // Five characters at most in an account field, a comma typed into the date is a point.
    soll->setEditText(QStringLiteral("1234567"));
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(soll, &los);
    EXPECT_EQ(soll->currentText(), QStringLiteral("12345"));
    auto* datum = kind<QLineEdit>(f, "Text5");
    datum->clear();
    datum->setFocus();
    for (const QChar c : QStringLiteral("03,02")) {
        QKeyEvent taste(QEvent::KeyPress, c == QLatin1Char(',') ? int(Qt::Key_Comma) : Qt::Key_0 + c.digitValue(),
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(datum, &taste);
    }
    EXPECT_EQ(datum->text(), QStringLiteral("03.02"));
}

// The chart is loaded once, before the first booking, and keeps every account file there is.
TEST_F(Eroeffnungsfenster, KontenplanNurEinmalUndVorDenBuchungen) {
    const QString plan = plan_mit_postbank();
    ASSERT_FALSE(plan.isEmpty());
    int dialoge = 0;
    dateiauswahlanzeige_setzen([&](QObject*, const QString&, int index, int, const QString&) {
        ++dialoge;
        EXPECT_EQ(index, 9);  // "Kontenplan (*.KPL)"
        return Dateiauswahlergebnis{0, plan, {}};
    });
    const QByteArray bank = inhalt(QStringLiteral("F1200.KON"));
    ASSERT_FALSE(bank.isEmpty());
    {
        abschluss::Form12 f;
        f.show();
        ASSERT_TRUE(kind<QPushButton>(f, "Befehl8")->isVisible());
        EXPECT_TRUE(kind<QLabel>(f, "Label13")->isVisible());
        const int konten = kind<QComboBox>(f, "Combo1")->count();
        kind<QPushButton>(f, "Befehl8")->click();
        EXPECT_EQ(dialoge, 1);
        EXPECT_EQ(Kontentabelle[1][80].Nummer, QStringLiteral("1800 "));
        EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("F1800.KON"))));
        EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")), bank);  // an existing account file stays as it is
        EXPECT_FALSE(kind<QPushButton>(f, "Befehl8")->isVisible());
        EXPECT_FALSE(kind<QLabel>(f, "Label13")->isVisible());
        EXPECT_EQ(kind<QComboBox>(f, "Combo1")->count(), konten + 1);  // the account lists know the new account
    }
    {
        // Reopened: the chart can still be loaded until the first booking of the window.
        abschluss::Form12 f;
        f.show();
        ASSERT_TRUE(kind<QPushButton>(f, "Befehl8")->isVisible());
        for (const char* soll : {"1200", "1800"}) {
            zeile(f, "01.01", soll, "8000", "100");
            kind<QPushButton>(f, "befehl3")->click();
        }
        EXPECT_FALSE(kind<QPushButton>(f, "Befehl8")->isVisible());
    }
    // With bookings in the journal a second chart is refused; nothing is loaded.
    Kontentabelle[1][80] = KontoSatz();
    abschluss::Form12 f;
    f.show();
    ASSERT_TRUE(kind<QPushButton>(f, "Befehl8")->isVisible());  // fewer than five records
    meldungen_.leeren();
    kind<QPushButton>(f, "Befehl8")->click();
    EXPECT_EQ(dialoge, 1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Kontenplan laden"));
    EXPECT_FALSE(Kontentabelle[1][80].ist_konto());
    dateiauswahlanzeige_setzen({});
}

TEST_F(Eroeffnungsfenster, GeladenerKontenplanIstSofortDerDesJahresOderGarNicht) {
    const QString plan = plan_mit_postbank();
    ASSERT_FALSE(plan.isEmpty());
    dateiauswahlanzeige_setzen([&](QObject*, const QString&, int, int, const QString&) {
        return Dateiauswahlergebnis{0, plan, {}};
    });
    const QByteArray kontenplan = inhalt(QStringLiteral("fkonten.rel"));
    {
        // The year cannot be stored: the chart, the account files and the stored year stay
        // as they were.
        Buecherports.jahr_speichern = [] { return false; };
        abschluss::Form12 f;
        f.show();
        kind<QPushButton>(f, "Befehl8")->click();
        Buecherports.jahr_speichern = nullptr;
        EXPECT_FALSE(Kontentabelle[1][80].ist_konto());
        EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("F1800.KON"))));
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")), kontenplan);
        EXPECT_TRUE(kind<QPushButton>(f, "Befehl8")->isVisible());  // it may be tried again
    }
    // Loaded, the chart is stored with the year at once: a year read anew holds it.
    abschluss::Form12 f;
    f.show();
    kind<QPushButton>(f, "Befehl8")->click();
    ASSERT_TRUE(Kontentabelle[1][80].ist_konto());
    EXPECT_FALSE(kontenplan.contains("1800 PB   Postbank"));
    EXPECT_TRUE(inhalt(QStringLiteral("fkonten.rel")).contains("1800 PB   Postbank"));
    EXPECT_EQ(kopfzustand(), QStringLiteral(" 2"));  // the year keeps its state
    dateiauswahlanzeige_setzen({});

    // A line typed in full but not booked: closing the window asks; "Nein" keeps it open.
    zeile(f, "01.01", "1800", "8000", "100");
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    f.close();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_TRUE(f.isVisible());
    meldungen_.antworten({ANTWORT_JA});
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Eroeffnungsfenster, KontonummernLassenSichTippen) {
    // Typed key by key, every account field keeps the number as typed: no list entry is
    // completed into it.
    abschluss::Form12 f;
    f.show();
    for (const char* name : {"Combo1", "Combo2"}) {
        SCOPED_TRACE(name);
        auto* feld = kind<QComboBox>(f, name);
        feld->setFocus();
        feld->setEditText(QString());
        for (const QChar c : QStringLiteral("1200")) {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld->lineEdit(), &druck);
            QApplication::sendEvent(feld->lineEdit(), &los);
        }
        EXPECT_EQ(feld->currentText(), QStringLiteral("1200"));
    }
}

TEST_F(Eroeffnungsfenster, CheckboxHaeltDasKonto) {
    abschluss::Form12 f;
    f.show();
    kind<QCheckBox>(f, "Check2")->setChecked(true);
    zeile(f, "01.01", "1200", "8000", "100");
    kind<QPushButton>(f, "befehl3")->click();
    ASSERT_EQ(buchungen(), 1);
    EXPECT_TRUE(kind<QComboBox>(f, "Combo1")->currentText().isEmpty());
    EXPECT_EQ(kind<QComboBox>(f, "Combo2")->currentText(), QStringLiteral("8000 "));
}

TEST_F(Eroeffnungsfenster, SaveEndeNurImEroeffnungszustand) {
    {
        Jahresstatus = 0;
        JahrOffen = 1;
        abschluss::Form12 f;
        f.show();
        EXPECT_FALSE(kind<QPushButton>(f, "Befehl7")->isEnabled());
        EXPECT_FALSE(kind<QPushButton>(f, "befehl1")->isEnabled());
        f.eroeffnungsbilanz_zwischenspeichern();  // as F-keys or a stale click would
        EXPECT_EQ(Jahresstatus, 0);
        EXPECT_EQ(JahrOffen, 1);
        EXPECT_EQ(kopfzustand(), QStringLiteral(" 0"));
    }
    Jahresstatus = 2;
    JahrOffen = 0;
    abschluss::Form12 f;
    f.show();
    ASSERT_TRUE(kind<QPushButton>(f, "Befehl7")->isEnabled());
    const QString jahresordner = Mandantenkontext.Jahresordner;
    kind<QPushButton>(f, "Befehl7")->click();
    EXPECT_FALSE(f.isVisible());
    // No year is open any more; the stored one keeps its opening balance for the next opening.
    EXPECT_TRUE(Mandantenkontext.Jahresordner.isEmpty());
    EXPECT_EQ(Jahresstatus, 0);
    EXPECT_EQ(JahrOffen, 0);
    Mandantenkontext.Jahresordner = jahresordner;
    EXPECT_EQ(kopfzustand(), QStringLiteral(" 2"));
}

TEST_F(Eroeffnungsfenster, AbschlussNachZweiFragen) {
    abschluss::Form12 f;
    f.show();
    zeile(f, "01.01", "1200", "8000", "10.000,00");
    kind<QPushButton>(f, "befehl3")->click();
    zeile(f, "01.01", "8000", "1600", "4.000,00");
    kind<QPushButton>(f, "befehl3")->click();
    ASSERT_EQ(buchungen(), 2);
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_EQ(buchungen(), 2);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_OK});
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(Jahresstatus, 0);
    EXPECT_EQ(kopfzustand(), QStringLiteral(" 0"));
    ASSERT_EQ(buchungen(), 3);
    EXPECT_EQ(letzte().Soll, QStringLiteral("8000 "));
    EXPECT_EQ(letzte().Haben, QStringLiteral("3000 "));
    EXPECT_DOUBLE_EQ(letzte().Betrag, 6000);
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(meldungen_.meldungen()[2].text, QStringLiteral("Die Eröffnungsbilanz ist abgeschlossen !"));
    EXPECT_FALSE(f.isVisible());
}

// The takeover through its window: the closed year chosen in the client selection, the
// rows shown, the opening balance booked; and a takeover left without booking.
class Uebernahmefenster : public Eroeffnungsfenster {
protected:
    void SetUp() override {
        Eroeffnungsfenster::SetUp();
        Jahresstatus = 0;
        JahrOffen = 1;
        alte_jahre_ = Jahresliste;
        Jahresliste = QStringList{QStringLiteral("2023"), QStringLiteral("2024"), QStringLiteral("2025")};
        Mandantenkontext.Jahresindex = 1;
        abschluss::Form69::einrichten();
        Hostmodul h;
        h.mandant_auswaehlen = [this](int16_t) {
            if (jahr_anlegen_) NeuanlageAngefordert = -1;  // left with "Jahr anlegen"
            if (!waehlen_) return;                         // left without a year
            JahrOffen = 0;
            jahr_oeffnen(Mandantenkontext.Mandantenordner);
        };
        hostmodul_einrichten(h);
    }
    void TearDown() override {
        Buecherports.eroeffnungsbilanz_vorbereiten = nullptr;
        hostmodul_einrichten(Hostmodul());
        Jahresliste = alte_jahre_;
        AlterJahresordner.clear();
        NeuesJahr.clear();
        Eroeffnungsfenster::TearDown();
    }
    QStringList alte_jahre_;
    bool waehlen_ = true, jahr_anlegen_ = false;
};

TEST_F(Uebernahmefenster, SbkEinlesenUndEbkBilden) {
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    meldungen_.leeren();
    abschluss::Form69 f;
    f.show();
    EXPECT_FALSE(kind<QPushButton>(f, "befehl3")->isEnabled());
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(Jahresstatus, 2);
    EXPECT_FALSE(kind<QPushButton>(f, "befehl2")->isEnabled());
    auto* g = kind<QTableWidget>(f, "Gitter(0)");
    ASSERT_GT(g->rowCount(), 2);
    EXPECT_EQ(kind<QLabel>(f, "bezeichnung7")->text(), betrag_formatieren(14069.75, 0, 0, -1, 2));
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung4")->text(), kind<QLabel>(f, "bezeichnung7")->text());
    EXPECT_TRUE(kind<QLabel>(f, "Bezeichnung3")->text().trimmed().isEmpty());
    meldungen_.antworten({ANTWORT_OK, ANTWORT_OK});
    // A user who may set the access codes is asked for the code afterwards.
    Zugriffsrechte.Benutzerindex = 0;
    Zugriffsrechte.Benutzer[0].recht(9) = -1;
    QString abfrage;
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&abfrage] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String("Form15")) return;
        abfrage = w->objectName();
        kind<QPushButton>(*w, "befehl1")->click();  // the prompt closes through its button only
    });
    antwort.start(10);
    kind<QPushButton>(f, "befehl3")->click();
    antwort.stop();
    EXPECT_EQ(abfrage, QStringLiteral("Form15"));
    EXPECT_EQ(Jahresstatus, 0);
    EXPECT_EQ(NeuesJahrModus, 0);
    EXPECT_EQ(buchungen(), 1 + 6);  // the header record and six opening bookings
    EXPECT_FALSE(f.isVisible());
    const auto& m = meldungen_.meldungen();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const auto& x) {
        return x.text == QStringLiteral("Aus Sicherheitsgründen, müssen Sie die Zugriffscodes neu aktivieren ...");
    }));
    zugriffsrechte_leeren();
}

// On a screen of 1280 x 1024, as the program's frame sets its windows up, the wait window on:
// each message of the booking stands centred over the takeover window, the first as the
// second, wherever the window stands, and no wait window stays behind them.
TEST_F(Uebernahmefenster, BuchungsmeldungenStehenMittigUeberDemFenster) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    grundlage::dienstfenster_einrichten();
    Bitte_Warten = -1;
    const auto aus = qScopeGuard([] {
        grundlage::fenstergroesse_einrichten(false);
        dienstfenster_setzen({});
        Bitte_Warten = 0;
    });
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    abschluss::Form69 f;
    f.show();
    QApplication::processEvents();
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(Jahresstatus, 2);
    f.move(700, 380);  // half off the screen's lower right
    QApplication::processEvents();
    meldungen_.leeren();
    meldungen_.echte_boxen(true);
    meldungen_.antworten({ANTWORT_OK, ANTWORT_OK});
    const QRect fenster = f.frameGeometry();
    // The access-code prompt that may follow closes through its button.
    QTimer zugangscode;
    QObject::connect(&zugangscode, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == QLatin1String("Form15")) kind<QPushButton>(*w, "befehl1")->click();
    });
    zugangscode.start(10);
    kind<QPushButton>(f, "befehl3")->click();
    zugangscode.stop();
    meldungen_.echte_boxen(false);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Eröffnungsbilanz wurde aus der SBK übernommen und abgeschlossen !"));
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        SCOPED_TRACE(m.text.toStdString());
        EXPECT_EQ(m.fenstername, QStringLiteral("Form69"));
        mittig_darueber(m.platz, fenster);
        EXPECT_FALSE(m.sichtbar.contains(QStringLiteral("Form14"))) << m.sichtbar.join(u' ').toStdString();
    }
    EXPECT_EQ(meldungen_.meldungen()[0].platz, meldungen_.meldungen()[1].platz);
    EXPECT_EQ(Jahresstatus, 0);
}

TEST(Bildschirm1280x1024, BuchungsmeldungenDerUebernahme) {
    mit_bildschirm_1280x1024(QStringLiteral("Uebernahmefenster.BuchungsmeldungenStehenMittigUeberDemFenster"));
}

TEST_F(Uebernahmefenster, JahrAnlegenInDerAuswahlIstKeineUebernahme) {
    jahr_anlegen_ = true;
    waehlen_ = false;
    abschluss::Form69 f;
    f.show();
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(
        meldungen_.meldungen()[0].text,
        QStringLiteral("Also, ein neues Jahr kann ich hier nicht gebrauchen ! Bitte ein bestehendes Jahr laden !"));
    EXPECT_EQ(NeuesJahrModus, 0);
    EXPECT_TRUE(kind<QPushButton>(f, "befehl2")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(f, "befehl3")->isEnabled());
    NeuanlageAngefordert = 0;
}

TEST_F(Uebernahmefenster, AbgebrochenOhneUebernahmemodus) {
    {
        waehlen_ = false;
        abschluss::Form69 f;
        f.show();
        kind<QPushButton>(f, "befehl2")->click();
        EXPECT_EQ(NeuesJahrModus, 0);  // the selection was left without a year
        EXPECT_TRUE(kind<QPushButton>(f, "befehl2")->isEnabled());
    }
    // Chosen, then the window closed without booking.
    jahr_buchen();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    waehlen_ = true;
    abschluss::Form69 f;
    f.show();
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_EQ(NeuesJahrModus, -1);
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(NeuesJahrModus, 0);
    EXPECT_EQ(Jahresstatus, 2);
}

}  // namespace

namespace {

TEST_F(Eroeffnungsfenster, KostenrechnungZeigtDenHinweisUndNurAbbrechenWirkt) {
    int hinweise = 0;
    Dienstfenster d;
    d.funktion_fehlt_zeigen = [&hinweise] { ++hinweise; };
    dienstfenster_setzen(d);
    for (int n : {117, 118}) {
        SCOPED_TRACE(n);
        hinweise = 0;
        std::unique_ptr<QDialog> f(n == 117 ? static_cast<QDialog*>(new abschluss::Form117) : new abschluss::Form118);
        f->show();
        EXPECT_EQ(hinweise, 1);  // the notice that the function is missing
        EXPECT_EQ(kind<QPushButton>(*f, "Befehl2")->text(),
                  n == 117 ? QStringLiteral("Hinzufügen") : QStringLiteral("Hinzufüg."));
        for (const char* b : {"Befehl2", "Befehl3", "Befehl4", "befehl5", "befehl6"}) kind<QPushButton>(*f, b)->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(hinweise, 1);
        kind<QPushButton>(*f, "Befehl1")->click();
        EXPECT_FALSE(f->isVisible());
    }
    dienstfenster_setzen(Dienstfenster());
}

// Each window takes its place and size from its own keys (in twips), the other its design
// size; neither writes them back.
TEST_F(Eroeffnungsfenster, KostenrechnungLiestIhreFensterschluessel) {
    const QString ini = QStringLiteral("ZELVO_K.INI"), abschnitt = QStringLiteral("Fenster");
    for (const auto& [schluessel, wert] : {std::pair{"KuL_Top", "1500"}, std::pair{"KuL_Left", "300"},
                                           std::pair{"KuL_Width", "12000"}, std::pair{"KuL_Height", "4500"}})
        ini_schreiben(abschnitt, QLatin1String(schluessel), QLatin1String(wert), ini);
    const QByteArray gespeichert = datei_lesen(windowsordner() + ini);
    Dienstfenster d;
    d.funktion_fehlt_zeigen = [] {};
    dienstfenster_setzen(d);
    {
        abschluss::Form117 f;
        f.show();
        EXPECT_EQ(f.geometry(), QRect(20, 100, 800, 300));
        f.move(200, 200);
        kind<QPushButton>(f, "Befehl1")->click();
    }
    {
        abschluss::Form118 f;
        f.show();
        EXPECT_EQ(f.geometry().size(), QSize(600, 405));  // 9000 x 6075 twips
        EXPECT_EQ(f.geometry().y(), 1040 / 15);
        kind<QPushButton>(f, "Befehl1")->click();
    }
    EXPECT_EQ(datei_lesen(windowsordner() + ini), gespeichert);
    dienstfenster_setzen(Dienstfenster());
}

}  // namespace

// The amount of an opening-balance line, typed and pasted with every text of the table:
// "EBK-Buchen" books the number the box read, to the cent, or nothing with the words beside
// the box.
TEST_F(Eroeffnungsfenster, BetragLiestGetipptWieEingefuegt) {
    abschluss::Form12 f;
    f.show();
    int vorher = 0;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        meldungen_.leeren();
        vorher = buchungen();
        zeile(f, "01.01", "1200", "EBK", "");
    };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, "befehl3")->click(); };
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        if (buchungen() == vorher) return std::nullopt;
        EXPECT_EQ(buchungen(), vorher + 1);
        return letzte().Betrag;
    };
    // A line of 0 cents is refused by the booking with its message.
    b.speichert = [](double wert) { return cent_runden(wert) != 0; };
    zahlboxen_durchgehen(&f, {centbox(QStringLiteral("Text3"))}, b);
}
