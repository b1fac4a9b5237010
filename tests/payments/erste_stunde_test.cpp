// The first hour of a new user, over the bookkeeping program's own windows, once with each
// ready chart: the start assistant, a new client with a year of the current calendar year,
// the chart loaded in the opening-balance window the program leads into, the year opened
// again with the whole chart and its tax keys, four bookings with 19 % and 7 % VAT, the
// trial balance printed into a PDF file and read back, the VAT return without any account
// tied by hand, the year closed with equity on the liabilities side and the next year
// opened from its closing balances.
#include "testhilfe.h"
#include "pdfseite.h"

#include "books/buecherports.h"
#include "accounts/kontoauswahl.h"
#include "accounts/ust_erklaerung.h"
#include "accounts/windows/Form24.h"
#include "booking/windows/Form36k.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "programs/ZELVO_NT/form80a.h"
#include "foundation/windows/gitter.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form12.h"
#include "closing/windows/Form16.h"
#include "closing/windows/Form69.h"
#include "booking/buchungslogik.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/steuerarten.h"
#include "foundation/windows/Form87.h"
#include "foundation/zugriffscodes.h"
#include "payments/windows/Form9.h"
#include "payments/windows/Form97.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/windows/druckfenster.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form94.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "programs/ZELVO_NT/fensterliste.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace zahlungen;

namespace {

// Acts on the modal window of that type once it is shown (it may come after other modal
// windows of the same press); gives up when it has not come within a minute.
template <typename T>
void modal_beantworten(std::function<void(T&)> aktion, bool* erledigt) {
    auto* warten = new QTimer;
    const QDeadlineTimer frist(60000);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, frist, aktion, erledigt] {
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            warten->stop();
            warten->deleteLater();
            *erledigt = true;
            aktion(*f);
        } else if (frist.hasExpired()) {
            warten->stop();
            warten->deleteLater();
        }
    });
    warten->start(5);
}

template <typename T>
T* fenster_namens(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* f = dynamic_cast<T*>(w)) return f;
    return nullptr;
}

// The row of the trial balance grid whose first cell names the account.
QStringList saldenzeile(QWidget* saldenliste, const QString& konto) {
    auto* g = saldenliste->findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    for (int r = 0; g && r < g->rowCount(); ++r) {
        const QTableWidgetItem* i = g->item(r, 0);
        if (!i || i->text().trimmed() != konto) continue;
        QStringList zeile;
        for (int c = 0; c < g->columnCount(); ++c)
            zeile << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
        return zeile;
    }
    return {};
}

KontopositionSatz stelle(const QString& konto) {
    QString k = konto;
    EXPECT_TRUE(konto_pruefen(k)) << konto.toStdString();
    return Kontoposition;
}

int konten_im_plan() {
    int n = 0;
    for (const auto& klasse : Kontentabelle)
        for (const KontoSatz& k : klasse) n += k.ist_konto() ? 1 : 0;
    return n;
}

// The accounts of the road in one ready chart.
struct Kontenrahmen {
    const char* datei;
    const char *bank, *erl19, *erl7, *ust19, *ust7, *vst19, *vst7, *ware19, *ware7;
};
void PrintTo(const Kontenrahmen& r, std::ostream* aus) { *aus << r.datei; }

const Kontenrahmen RAHMEN[] = {
    {"SKR03.KPL", "1200", "8400", "8300", "1776", "1771", "1576", "1571", "3400", "3300"},
    {"SKR04.KPL", "1800", "4400", "4300", "3806", "3801", "1406", "1401", "5400", "5300"},
};

}  // namespace

class ErsteStunde : public OrdnerTest, public ::testing::WithParamInterface<Kontenrahmen> {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        JahrOffen = 0;
        Jahresstatus = 0;
        Mandantenkontext = {};
        Neustart_Kennung = false;
        buchhaltung_hostmodul_einrichten();
        buchhaltung_ports_einrichten();
        hostmodul().fenster_zeigen = [](const QString& name) {
            if (!fensterliste_zeigen(name, buchhaltungsprogramm::hauptfenster())) funktion_fehlt_anzeigen();
        };
        abschluss::Form115::als_systemkontenwahl_einrichten();
        abschluss::Form69::einrichten();
        pdf_ = programmordner() + QStringLiteral("Saldenliste.pdf");
        druck::Standarddialog::pdf_datei_ersatz = [this](const QString&) { return pdf_; };
        // The ready chart lies beside the programs.
        plan_ = programmordner() + QLatin1String(GetParam().datei);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_PROGRAMMAUSGABE "/") + QLatin1String(GetParam().datei), plan_));
    }
    void TearDown() override {
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets()) offen << w;
        for (const QPointer<QWidget>& w : offen)
            if (w && !w->parentWidget()) delete w.data();
        druck::Standarddialog::pdf_datei_ersatz = nullptr;
        Buecherports.systemkontenwahl = nullptr;
        Buecherports.eroeffnungsbilanz_vorbereiten = nullptr;
        hostmodul().fenster_zeigen = [](const QString&) {};
        hostmodul_einrichten(Hostmodul{});
        for (int n = 1; n <= 6; ++n) buecherdatei_schliessen(n);
        JahrOffen = 0;
        Buchungsjahr.clear();
        NeuesJahrModus = 0;
        NeuesJahr.clear();
        steuerarten_vorbelegen();
        ust_betraege_leeren();
        Mandantenkontext = {};
        OrdnerTest::TearDown();
    }
    // The client window: client entry 0, the key MUSTER, the given year; then its button.
    static void mandantenwahl(bool anlegen, int jahr, bool* erledigt) {
        modal_beantworten<grundlage::Form87>(
            [anlegen, jahr](grundlage::Form87& f) {
                f.knopf_klicken(0);
                if (anlegen) {
                    f.Text3->setText(QStringLiteral("MUSTER"));
                    emit f.Text3->textEdited(f.Text3->text());
                    emit f.Text3->editingFinished();
                }
                f.jahr_klicken(jahr - ERSTES_JAHR);
                (anlegen ? f.befehl5 : f.befehl1)->click();
            },
            erledigt);
    }
    // One booking in the booking window: gross amount, tax key, F2.
    void buchen(QWidget* fenster, const char* beleg, const char* soll, const char* haben, const char* betrag,
                int schluessel) {
        SCOPED_TRACE(beleg);
        fenster->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QLatin1String(beleg));
        fenster->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("02.01"));
        fenster->findChild<QComboBox*>(QStringLiteral("Kombo3"))->setEditText(QLatin1String(soll));
        fenster->findChild<QComboBox*>(QStringLiteral("Kombo4"))->setEditText(QLatin1String(haben));
        fenster->findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QLatin1String(betrag));
        fenster->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QStringLiteral("Erste Stunde"));
        fenster->findChild<QListWidget*>(QStringLiteral("List5"))->setCurrentRow(schluessel);
        meldungen_.leeren();
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(fenster, &f2);
        for (const GezeigteMeldung& m : meldungen_.meldungen())
            ADD_FAILURE() << m.titel.toStdString() << ": " << m.text.toStdString();
        EXPECT_EQ(fenster->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(),
                  QString());  // booked: the fields emptied
    }
    QString pdf_, plan_;
};

TEST_P(ErsteStunde, VomStartassistentenBisInsNaechsteJahr) {
    const Kontenrahmen& r = GetParam();
    const auto k = [](const char* t) { return QLatin1String(t); };
    const int jahreszahl = QDate::currentDate().year();
    const QString jahr = QString::number(jahreszahl);
    programm_start(QString());
    buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster();
    ASSERT_NE(h, nullptr);
    druck::druckfenster_einrichten(h->bereich);
    auto* assistent = fenster_namens<buchhaltungsprogramm::form80a>(QStringLiteral("form80a"));
    ASSERT_NE(assistent, nullptr);

    // 1. "Anlegen eines neuen Buchungsjahres": the client window, a new client, this year;
    //    the system accounts as offered. The program leads into the opening balance.
    bool gewaehlt = false, systemkonten = false;
    mandantenwahl(true, jahreszahl, &gewaehlt);
    modal_beantworten<abschluss::Form115>([](abschluss::Form115& f) { f.uebernehmen(); }, &systemkonten);
    assistent->Option1[0]->click();
    assistent->SSCommand1->click();
    ASSERT_TRUE(gewaehlt);
    EXPECT_TRUE(systemkonten);
    const QString ordner = programmordner() + QStringLiteral("MUSTER/") + jahr + QLatin1Char('/');
    ASSERT_TRUE(QFile::exists(ordner + QStringLiteral("fkonten.dat")));

    // 2. There the ready chart is loaded ("Kontenplan laden", the file chosen beside the
    //    programs) and the window closed: the chart is the year's at once.
    {
        auto* eroeffnung = fenster_namens<QWidget>(QStringLiteral("Form12"));
        ASSERT_NE(eroeffnung, nullptr);
        int dialoge = 0;
        const QString plan = plan_;
        dateiauswahlanzeige_setzen([&dialoge, plan](QObject*, const QString&, int, int, const QString&) {
            ++dialoge;
            return Dateiauswahlergebnis{0, plan, {}};
        });
        auto* laden = eroeffnung->findChild<QPushButton*>(QStringLiteral("Befehl8"));
        ASSERT_NE(laden, nullptr);
        meldungen_.leeren();
        laden->click();
        dateiauswahlanzeige_setzen({});
        EXPECT_EQ(dialoge, 1);
        EXPECT_TRUE(laden->isHidden());  // once only
        for (const GezeigteMeldung& m : meldungen_.meldungen()) ADD_FAILURE() << m.text.toStdString();
        meldungen_.leeren();
        eroeffnung->close();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // nothing left unstored to ask about
    }

    // "Laden": the year opens in the main window with the whole chart, an account file for
    //    every account, and the chart's VAT accounts on the tax keys.
    Kontentabelle = {};
    steuerarten_vorbelegen();
    gewaehlt = false;
    mandantenwahl(false, jahreszahl, &gewaehlt);
    h->ausloesen(QStringLiteral("p_laden"));
    ASSERT_TRUE(gewaehlt);
    ASSERT_EQ(JahrOffen, 1);
    ASSERT_EQ(Buchungsjahr, jahr);
    EXPECT_EQ(konten_im_plan(), 112);
    for (const char* konto : {r.bank, r.erl19, r.erl7, r.ust19, r.ust7, r.vst19, r.vst7, r.ware19, r.ware7}) {
        QString t = k(konto);
        EXPECT_TRUE(konto_pruefen(t)) << konto;
        EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("F%1.KON").arg(k(konto)))) << konto;
    }
    const struct {
        const char* konto;
        double satz;
        int16_t mwst;
    } schluessel[] = {{r.vst19, 19, 0}, {r.ust19, 19, -1}, {r.vst7, 7, 0}, {r.ust7, 7, -1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(trimmen(Steuerarten[size_t(i + 1)].Konto), k(schluessel[i].konto));
        EXPECT_EQ(Steuerarten[size_t(i + 1)].Satz, schluessel[i].satz);
        EXPECT_EQ(Steuerarten[size_t(i + 1)].MwSt, schluessel[i].mwst);
    }
    // The tax rates window shows them with their accounts' names and misses none.
    h->ausloesen(QStringLiteral("e_steuer"));
    auto* steuer = fenster_namens<Form9>(QStringLiteral("Form9"));
    ASSERT_NE(steuer, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steuer->Kombo1[size_t(i)]->currentText(), k(schluessel[i].konto));
        EXPECT_NE(steuer->Panel1[size_t(i)]->text(), QStringLiteral("?"));
        EXPECT_FALSE(steuer->Panel1[size_t(i)]->text().isEmpty());
    }
    EXPECT_TRUE(steuer->Bezeichnung4->text().isEmpty()) << steuer->Bezeichnung4->text().toStdString();
    steuer->close();

    // 3. Four bookings: revenue at 19 % and 7 %, goods bought at 19 % and 7 %.
    h->ausloesen(QStringLiteral("e_buchen"));
    QWidget* fenster = fenster_namens<QWidget>(QStringLiteral("Form2"));
    ASSERT_NE(fenster, nullptr);
    buchen(fenster, "RE-1", r.bank, r.erl19, "119,00", 2);
    buchen(fenster, "RE-2", r.bank, r.erl7, "107,00", 4);
    buchen(fenster, "ER-1", r.ware19, r.bank, "59,50", 1);
    buchen(fenster, "ER-2", r.ware7, r.bank, "21,40", 3);
    fenster->close();

    // 4. The trial balance: account, short code, debit and credit totals, debit and credit balance.
    h->ausloesen(QStringLiteral("d_salden"));
    QWidget* salden = fenster_namens<QWidget>(QStringLiteral("Form22"));
    ASSERT_NE(salden, nullptr);
    const auto saldo = [salden](const QString& konto) {
        salden->findChild<QPushButton*>(QStringLiteral("Befehl7(%1)").arg(konto.left(1)))->click();  // its class
        return saldenzeile(salden, konto);
    };
    EXPECT_EQ(saldo(k(r.bank)), (QStringList{k(r.bank), "BANK", "226,00", "80,90", "145,10", ""}));
    EXPECT_EQ(saldo(k(r.ust19)), (QStringList{k(r.ust19), "UST19", "", "19,00", "", "19,00"}));
    EXPECT_EQ(saldo(k(r.ust7)), (QStringList{k(r.ust7), "UST7", "", "7,00", "", "7,00"}));
    EXPECT_EQ(saldo(k(r.vst19)), (QStringList{k(r.vst19), "VST19", "9,50", "", "9,50", ""}));
    EXPECT_EQ(saldo(k(r.erl19)), (QStringList{k(r.erl19), "ERL19", "19,00", "119,00", "", "100,00"}));

    //    Printed into a PDF file chosen in the printer choice, and read back.
    bool bereich = false, drucker = false;
    modal_beantworten<buchen::Form36k>(
        [](buchen::Form36k& f) {
            f.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
            f.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(9);
            f.befehl1_klick();
        },
        &bereich);
    modal_beantworten<druck::Form94>(
        [](druck::Form94& f) {
            f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
            f.findChild<QRadioButton*>(QStringLiteral("pdf_datei"))->click();
            f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
        },
        &drucker);
    salden->findChild<QPushButton*>(QStringLiteral("befehl5"))->click();
    EXPECT_TRUE(bereich);
    EXPECT_TRUE(drucker);
    ASSERT_TRUE(QFile::exists(pdf_));
    const PdfDokument woerter = pdf_lesen(pdf_);
    auto pdfzeile = [&woerter](const QString& konto) {
        QStringList zeile;
        for (const PdfWort& k : woerter.woerter())
            if (k.text == konto)
                for (const PdfWort& w : woerter.woerter())
                    if (w.seite == k.seite && qAbs(w.box.top() - k.box.top()) < 2 && w.box.left() > k.box.left())
                        zeile << w.text;
        return zeile;
    };
    EXPECT_EQ(pdfzeile(k(r.bank)), (QStringList{"BANK", "226,00", "80,90", "145,10", "145,10"}));
    // The page number stands clear of the column heads and of every other word.
    const PdfWort* seitenzahl = woerter.wort(1, QStringLiteral("Seite:"));
    ASSERT_NE(seitenzahl, nullptr);
    for (const PdfWort& w : woerter.seiten[0].woerter)
        if (&w != seitenzahl && qAbs(w.box.top() - seitenzahl->box.top()) < 9 &&
            w.box.left() < seitenzahl->box.right() + 30 && w.box.right() > seitenzahl->box.left() &&
            w.text != QStringLiteral("1"))
            ADD_FAILURE() << "Seite: at " << seitenzahl->box.left() << "," << seitenzahl->box.top() << " meets "
                          << w.text.toStdString() << " at " << w.box.left() << "," << w.box.top();
    EXPECT_EQ(pdfzeile(k(r.erl19)), (QStringList{"ERL19", "19,00", "119,00", "100,00", "100,00"}));
    salden->close();

    // 5. The VAT return from the chart's own ties: revenue and tax per rate, the input tax
    //    of both rates on its one-column line, 26.00 - 10.90 to pay.
    h->ausloesen(QStringLiteral("eing_umsatzsteuer"));
    auto* erklaerung = fenster_namens<Form97>(QStringLiteral("Form97"));
    ASSERT_NE(erklaerung, nullptr);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    erklaerung->befehl6->click();
    auto zelle = [erklaerung](int g, int erste, int zeile, int c) {
        const QTableWidgetItem* i = erklaerung->gitter[size_t(g)]->item(zeile - erste + 1, c);
        return i ? i->text() : QString();
    };
    EXPECT_EQ(zelle(1, 32, 44, 2), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(1, 32, 44, 3), QStringLiteral("19,00"));
    EXPECT_EQ(zelle(1, 32, 37, 2), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(1, 32, 37, 3), QStringLiteral("7,00"));
    EXPECT_EQ(zelle(1, 32, 60, 3), QStringLiteral("26,00"));
    EXPECT_EQ(zelle(2, 62, 62, 2), QStringLiteral("10,90"));
    EXPECT_EQ(zelle(4, 92, 113, 2), QStringLiteral("15,10"));
    erklaerung->close();

    // 6. The year closed: the profit of 130.00 in equity, which stands on the PASSIV side;
    //    assets and liabilities with equity alike.
    h->ausloesen(QStringLiteral("b_endg_sbk"));
    auto* abschluss = fenster_namens<abschluss::Form16>(QStringLiteral("Form16"));
    ASSERT_NE(abschluss, nullptr);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK, ANTWORT_OK, ANTWORT_OK, ANTWORT_OK});
    abschluss->findChild<QPushButton*>(QStringLiteral("Befehl5"))->click();
    ASSERT_EQ(Jahresstatus, -1);
    const auto seite = [abschluss](int s) {
        abschluss->seite_waehlen(s);
        QMap<QString, QString> zeilen;
        auto* g = abschluss->findChild<QTableWidget*>(QStringLiteral("Gitter(%1)").arg(s));
        for (int z = 1; g && z < g->rowCount(); ++z)
            if (g->item(z, 0))
                zeilen[g->item(z, 0)->text().trimmed().left(5).trimmed()] =
                    (g->item(z, 1) ? g->item(z, 1)->text() : QString()) + QLatin1Char('|') +
                    (g->item(z, 2) ? g->item(z, 2)->text() : QString());
        const double summe = std::max(zahl_lesen(abschluss->findChild<QLabel*>(QStringLiteral("Bezeichnung2"))
                                                     ->text()
                                                     .replace(QLatin1Char(','), QLatin1Char('.'))),
                                      zahl_lesen(abschluss->findChild<QLabel*>(QStringLiteral("Bezeichnung3"))
                                                     ->text()
                                                     .replace(QLatin1Char(','), QLatin1Char('.'))));
        return std::pair{zeilen, summe};
    };
    const auto [aktiv, aktivsumme] = seite(0);
    const auto [passiv, passivsumme] = seite(1);
    EXPECT_TRUE(aktiv.contains(k(r.bank)));
    EXPECT_TRUE(aktiv.contains(k(r.vst19)));
    EXPECT_FALSE(aktiv.contains(QStringLiteral("3000")));
    EXPECT_FALSE(aktiv.contains(QStringLiteral("8000")));
    ASSERT_TRUE(passiv.contains(QStringLiteral("3000")));
    EXPECT_TRUE(passiv.value(QStringLiteral("3000")).contains(QStringLiteral("130,00")))
        << passiv.value(QStringLiteral("3000")).toStdString();
    EXPECT_TRUE(passiv.contains(k(r.ust19)));
    EXPECT_DOUBLE_EQ(aktivsumme, 156.0);
    EXPECT_DOUBLE_EQ(passivsumme, 156.0);
    abschluss->close();

    // 7. The next year from the closing balances: the program begun anew, "EBK aus
    //    Schlußbilanz erstellen" in the start assistant, the closed year chosen in the client
    //    window, its balances booked as the new year's opening balances.
    meldungen_.leeren();
    meldungen_.antworten_verwerfen();
    meldungen_.antworten({ANTWORT_JA});
    h->ausloesen(QStringLiteral("p_neu"));
    ASSERT_EQ(JahrOffen, 0);
    assistent = fenster_namens<buchhaltungsprogramm::form80a>(QStringLiteral("form80a"));
    ASSERT_NE(assistent, nullptr);
    assistent->Option1[3]->click();
    assistent->SSCommand1->click();
    auto* uebernahme = fenster_namens<abschluss::Form69>(QStringLiteral("Form69"));
    ASSERT_NE(uebernahme, nullptr);
    gewaehlt = false;
    mandantenwahl(false, jahreszahl, &gewaehlt);
    meldungen_.leeren();
    uebernahme->findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    ASSERT_TRUE(gewaehlt);
    meldungen_.antworten_verwerfen();
    meldungen_.antworten({ANTWORT_OK, ANTWORT_OK, ANTWORT_OK});
    // A user who may set the access codes is asked for the code afterwards; the prompt
    // closes through its button.
    QTimer zugangscode;
    QObject::connect(&zugangscode, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == QLatin1String("Form15"))
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("befehl1"))) b->click();
    });
    zugangscode.start(10);
    uebernahme->findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    zugangscode.stop();
    const QString naechstes = programmordner() + QStringLiteral("MUSTER/%1/").arg(jahreszahl + 1);
    ASSERT_TRUE(QFile::exists(naechstes + QStringLiteral("fkonten.dat")));
    EXPECT_EQ(Buchungsjahr, QString::number(jahreszahl + 1));
    EXPECT_EQ(konten_im_plan(), 112);
    const struct {
        const char* konto;
        double stand;
    } eroeffnet[] = {{r.bank, 145.10}, {r.vst19, 9.50}, {r.ust19, -19.0}, {"3000", -130.0}};
    for (const auto& e : eroeffnet) {
        SCOPED_TRACE(e.konto);
        const KontopositionSatz p = stelle(k(e.konto));
        double stand = 0;
        ASSERT_TRUE(kontostand_lesen(p.Klasse, p.Slot, stand));
        EXPECT_NEAR(stand, e.stand, 0.005);
    }
    // The revenue account starts the year at nothing.
    double erloes = 0;
    const KontopositionSatz p = stelle(k(r.erl19));
    if (kontostand_lesen(p.Klasse, p.Slot, erloes)) EXPECT_EQ(erloes, 0);
}

INSTANTIATE_TEST_SUITE_P(Kontenrahmen, ErsteStunde, ::testing::ValuesIn(RAHMEN),
                         [](const ::testing::TestParamInfo<Kontenrahmen>& i) {
                             return QString::fromLatin1(i.param.datei).left(5).toStdString();
                         });
