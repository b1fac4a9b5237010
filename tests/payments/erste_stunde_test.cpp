// The first hour of a new user, over the bookkeeping program's own windows: the start
// assistant, a new client with a year of the current calendar year, the ready SKR 03 chart
// taken into it, the tax keys set in the tax rates window, one booking of 119.00 with 19 %
// VAT, the trial balance, the VAT return and the trial balance printed into a PDF file.
#include "testhilfe.h"
#include "../printing/pdfwoerter.h"

#include "accounts/kontoauswahl.h"
#include "accounts/ust_erklaerung.h"
#include "accounts/windows/Form24.h"
#include "accounts/windows/kontenfenster.h"
#include "booking/windows/Form36k.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/windows/form80a.h"
#include "books/windows/gitter.h"
#include "books/windows/hauptfenster_aktualisieren.h"
#include "books/windows/MDIForm1.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form12.h"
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
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

// Acts on the modal window of that type once it is shown (it may come after other modal
// windows of the same press); gives up after some 2,000 looks.
template <typename T>
void modal_beantworten(std::function<void(T&)> aktion, bool* erledigt) {
    auto* warten = new QTimer;
    auto runden = std::make_shared<int>(0);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, runden, aktion, erledigt] {
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            warten->stop();
            warten->deleteLater();
            *erledigt = true;
            aktion(*f);
        } else if (++*runden > 2000) {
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
    auto* g = saldenliste->findChild<Gitter*>(QStringLiteral("Gitter(0)"));
    for (int r = 0; g && r < g->rowCount(); ++r) {
        const QTableWidgetItem* i = g->item(r, 0);
        if (!i || i->text().trimmed() != konto) continue;
        QStringList zeile;
        for (int c = 0; c < g->columnCount(); ++c) zeile << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
        return zeile;
    }
    return {};
}

KontopositionSatz stelle(const char* konto) {
    QString k = QString::fromLatin1(konto);
    EXPECT_TRUE(konto_pruefen(k)) << konto;
    return Kontoposition;
}

}  // namespace

class ErsteStunde : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        JahrOffen = 0;
        Jahresstatus = 0;
        Mandantenkontext = {};
        Neustart_Kennung = false;
        Hostmodul h = buchhaltung_hostmodul();
        kontenhooks_eintragen(h);
        hostmodul_einrichten(h);
        buchhaltung_ports_einrichten();
        Fensteranzeige = [](const QString& name) {
            if (!fensterliste_zeigen(name, hauptfenster())) funktion_fehlt_anzeigen();
        };
        Form115::als_systemkontenwahl_einrichten();
        pdf_ = programmordner() + QStringLiteral("Saldenliste.pdf");
        Standarddialog::pdf_datei_ersatz = [this](const QString&) { return pdf_; };
        // The ready chart lies beside the programs.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_PROGRAMMAUSGABE "/SKR03.KPL"), programmordner() + QStringLiteral("SKR03.KPL")));
    }
    void TearDown() override {
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets()) offen << w;
        for (const QPointer<QWidget>& w : offen)
            if (w && !w->parentWidget()) delete w.data();
        Standarddialog::pdf_datei_ersatz = nullptr;
        Systemkontenwahl = nullptr;
        Fensteranzeige = nullptr;
        hostmodul_einrichten(Hostmodul{});
        Mandantenwahl_geladen = nullptr;
        for (int n = 1; n <= 6; ++n) buecherdatei_schliessen(n);
        JahrOffen = 0;
        Buchungsjahr.clear();
        steuerarten_vorbelegen();
        ust_betraege_leeren();
        Mandantenkontext = {};
        OrdnerTest::TearDown();
    }
    // The client window: client entry 0, the key MUSTER, the current year; then its button.
    static void mandantenwahl(bool anlegen, bool* erledigt) {
        modal_beantworten<Form87>(
            [anlegen](Form87& f) {
                f.knopf_klicken(0);
                if (anlegen) {
                    f.Text3->setText(QStringLiteral("MUSTER"));
                    emit f.Text3->textEdited(f.Text3->text());
                    emit f.Text3->editingFinished();
                }
                f.jahr_klicken(QDate::currentDate().year() - ERSTES_JAHR);
                (anlegen ? f.befehl5 : f.befehl1)->click();
            },
            erledigt);
    }
    QString pdf_;
};

TEST_F(ErsteStunde, VomStartassistentenBisZurGedrucktenSaldenliste) {
    const QString jahr = QString::number(QDate::currentDate().year());
    programm_start(QString());
    MDIForm1* h = hauptfenster();
    ASSERT_NE(h, nullptr);
    druckfenster_einrichten(h->bereich);
    auto* assistent = fenster_namens<form80a>(QStringLiteral("form80a"));
    ASSERT_NE(assistent, nullptr);

    // 1. "Anlegen eines neuen Buchungsjahres": the client window, a new client, this year;
    //    the system accounts as offered.
    bool gewaehlt = false, systemkonten = false;
    mandantenwahl(true, &gewaehlt);
    modal_beantworten<Form115>([](Form115& f) { f.uebernehmen(); }, &systemkonten);
    assistent->Option1[0]->click();
    assistent->SSCommand1->click();
    ASSERT_TRUE(gewaehlt);
    EXPECT_TRUE(systemkonten);
    const QString ordner = programmordner() + QStringLiteral("MUSTER/") + jahr + QLatin1Char('/');
    ASSERT_TRUE(QFile::exists(ordner + QStringLiteral("fkonten.dat")));
    if (QWidget* eb = fenster_namens<QWidget>(QStringLiteral("Form12"))) eb->close();

    // "Laden": the year opens in the main window.
    gewaehlt = false;
    mandantenwahl(false, &gewaehlt);
    h->ausloesen(QStringLiteral("p_laden"));
    ASSERT_TRUE(gewaehlt);
    ASSERT_EQ(JahrOffen, 1);
    ASSERT_EQ(Buchungsjahr, jahr);

    // 2. The ready SKR 03 chart taken into the year in the opening-balance window
    //    ("Kontenplan laden", the file chosen beside the programs): every cell of it over
    //    the year's chart, an account file for every account.
    {
        int dialoge = 0;
        const QString plan = programmordner() + QStringLiteral("SKR03.KPL");
        dateiauswahlanzeige_setzen([&dialoge, plan](QObject*, const QString&, int, int, const QString&) {
            ++dialoge;
            return Dateiauswahlergebnis{0, plan, {}};
        });
        Form12 eroeffnung;
        auto* laden = eroeffnung.findChild<QPushButton*>(QStringLiteral("Befehl8"));
        ASSERT_NE(laden, nullptr);
        laden->click();
        dateiauswahlanzeige_setzen({});
        EXPECT_EQ(dialoge, 1);
        EXPECT_TRUE(laden->isHidden());  // once only
        for (const char* konto : {"1200", "8400", "1776", "1576"})
            EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("F%1.KON").arg(QLatin1String(konto)))) << konto;
    }

    // 3. The tax keys set to the chart's VAT accounts in the tax rates window.
    h->ausloesen(QStringLiteral("e_steuer"));
    auto* steuer = fenster_namens<Form9>(QStringLiteral("Form9"));
    ASSERT_NE(steuer, nullptr);
    const char* schluessel[][3] = {{"1576", " 19.00", "Vorsteuer 19 %"}, {"1776", " 19.00", "Umsatzsteuer 19 %"},
                                   {"1571", " 7.00", "Vorsteuer 7 %"},   {"1771", " 7.00", "Umsatzsteuer 7 %"}};
    for (int i = 0; i < 4; ++i) {
        steuer->Kombo1[size_t(i)]->setEditText(QString::fromLatin1(schluessel[i][0]));
        steuer->Text1[size_t(i)]->setText(QString::fromLatin1(schluessel[i][1]));
        steuer->Text2[size_t(i)]->setText(QString::fromUtf8(schluessel[i][2]));
        steuer->MwSt_Kennung[size_t(i)]->setChecked(i % 2 == 1);
        EXPECT_FALSE(steuer->Panel1[size_t(i)]->text().isEmpty()) << i;
    }
    steuer->befehl1->click();
    EXPECT_EQ(Steuerarten[2].Konto, QStringLiteral("1776 "));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("STEUERN.ART")));

    // The revenue account and its output tax tied to line 44 ("other rates") of the VAT
    // return, in the account-info window.
    for (const auto& [konto, spalte] : {std::pair{"8400", 0}, std::pair{"1776", 1}}) {
        const KontopositionSatz p = stelle(konto);
        Kontoauswahl.Klasse = p.Klasse;
        Kontoauswahl.Slot = p.Slot;
        Form24 info;
        info.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(44);
        info.findChild<QRadioButton*>(QStringLiteral("Option_spalte(%1)").arg(spalte))->click();
        ASSERT_TRUE(info.ok());
    }

    // 4. One booking of 119.00 gross, bank against revenue, tax key 2.
    h->ausloesen(QStringLiteral("e_buchen"));
    QWidget* buchen = fenster_namens<QWidget>(QStringLiteral("Form2"));
    ASSERT_NE(buchen, nullptr);
    buchen->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("RE-1"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("02.01"));
    buchen->findChild<QComboBox*>(QStringLiteral("Kombo3"))->setEditText(QStringLiteral("1200"));
    buchen->findChild<QComboBox*>(QStringLiteral("Kombo4"))->setEditText(QStringLiteral("8400"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("119,00"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QStringLiteral("Erste Rechnung"));
    buchen->findChild<QListWidget*>(QStringLiteral("List5"))->setCurrentRow(2);
    meldungen_.leeren();
    {
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(buchen, &f2);
    }
    for (const GezeigteMeldung& m : meldungen_.meldungen()) ADD_FAILURE() << m.titel.toStdString() << ": " << m.text.toStdString();
    EXPECT_EQ(buchen->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QString());  // booked: the fields emptied

    // 5. The trial balance: 119.00 on the bank, 100.00 net revenue, 19.00 output tax.
    h->ausloesen(QStringLiteral("d_salden"));
    QWidget* salden = fenster_namens<QWidget>(QStringLiteral("Form22"));
    ASSERT_NE(salden, nullptr);
    salden->findChild<QPushButton*>(QStringLiteral("Befehl7(1)"))->click();
    const QStringList bank = saldenzeile(salden, QStringLiteral("1200"));
    const QStringList ust = saldenzeile(salden, QStringLiteral("1776"));
    salden->findChild<QPushButton*>(QStringLiteral("Befehl7(8)"))->click();
    const QStringList erloes = saldenzeile(salden, QStringLiteral("8400"));
    // Account, short code, debit and credit totals, debit and credit balance.
    EXPECT_EQ(bank, (QStringList{"1200", "BANK", "119,00", "", "119,00", ""}));
    EXPECT_EQ(ust, (QStringList{"1776", "UST19", "", "19,00", "", "19,00"}));
    EXPECT_EQ(erloes, (QStringList{"8400", "ERL19", "19,00", "119,00", "", "100,00"}));

    // 6. The VAT return shows the 19.00.
    h->ausloesen(QStringLiteral("eing_umsatzsteuer"));
    auto* erklaerung = fenster_namens<Form97>(QStringLiteral("Form97"));
    ASSERT_NE(erklaerung, nullptr);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    erklaerung->befehl6->click();
    auto zelle = [erklaerung](int g, int r, int c) {
        const QTableWidgetItem* i = erklaerung->gitter[size_t(g)]->item(r, c);
        return i ? i->text() : QString();
    };
    EXPECT_EQ(zelle(1, 44 - 32 + 1, 2), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(1, 44 - 32 + 1, 3), QStringLiteral("19,00"));
    EXPECT_EQ(zelle(4, 113 - 92 + 1, 2), QStringLiteral("19,00"));
    erklaerung->close();

    // 7. The trial balance printed into a PDF file chosen in the printer choice.
    bool bereich = false, drucker = false;
    modal_beantworten<Form36k>(
        [](Form36k& f) {
            f.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
            f.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(8);
            f.befehl1_klick();
        },
        &bereich);
    modal_beantworten<Form94>(
        [](Form94& f) {
            f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
            f.findChild<QRadioButton*>(QStringLiteral("pdf_datei"))->click();
            f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
        },
        &drucker);
    salden->findChild<QPushButton*>(QStringLiteral("befehl5"))->click();
    EXPECT_TRUE(bereich);
    EXPECT_TRUE(drucker);
    ASSERT_TRUE(QFile::exists(pdf_));
    // Each account's line of the PDF: short code, the year's totals, the period's amount and
    // the balance.
    const QList<Wort> woerter = woerter_lesen(pdf_);
    auto pdfzeile = [&woerter](const QString& konto) {
        QStringList zeile;
        for (const Wort& k : woerter)
            if (k.text == konto)
                for (const Wort& w : woerter)
                    if (w.seite == k.seite && qAbs(w.y - k.y) < 2 && w.x > k.x) zeile << w.text;
        return zeile;
    };
    EXPECT_EQ(pdfzeile(QStringLiteral("1200")), (QStringList{"BANK", "119,00", "119,00", "119,00"}));
    EXPECT_EQ(pdfzeile(QStringLiteral("1776")), (QStringList{"UST19", "19,00", "19,00", "19,00"}));
    EXPECT_EQ(pdfzeile(QStringLiteral("8400")), (QStringList{"ERL19", "19,00", "119,00", "100,00", "100,00"}));
}
