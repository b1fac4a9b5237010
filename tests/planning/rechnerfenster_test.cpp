// The calculator windows driven by their controls: the interest calculator Form91 over a
// fixture account and the income-tax splitting window Form83.
#include "fenstertest.h"
#include "zahlboxtabelle.h"
#include "zinsjahr.h"

#include "planning/windows/Form83.h"
#include "planning/windows/Form91.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class Rechnerfenster : public Zinsjahr {
protected:
    static QString text(QWidget& f, const QString& name) { return kind<QLabel>(f, name)->text(); }
    static QStringList zeile(QWidget& f, int z) {
        auto* g = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
        QStringList t;
        for (int s = 0; s < g->columnCount(); ++s) t << (g->item(z, s) ? g->item(z, s)->text() : QString());
        return t;
    }
};

TEST_F(Rechnerfenster, ZinsenEinesKontosImFenster) {
    ASSERT_TRUE(bank(QStringLiteral("01.01"), 10000));
    ASSERT_TRUE(bank(QStringLiteral("16.03"), -4000));
    planung::Form91 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Konto-Korrent-Berechnung"));
    auto* konto = kind<QComboBox>(f, QStringLiteral("Combo1"));
    EXPECT_EQ(konto->count(), 2);
    EXPECT_EQ(zeile(f, 0), (QStringList{"Datum", "Summe", "Tage", "# S", "# H"}));
    konto->setEditText(QStringLiteral("BANK"));
    EXPECT_EQ(rechts_trimmen(text(f, QStringLiteral("Bezeichnung10"))), QStringLiteral("Konto 1200"));
    tippen(kind<QLineEdit>(f, QStringLiteral("Text1")), QStringLiteral("10,5"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text1"))->text(), QStringLiteral("10.5"));
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    kind<QLineEdit>(f, QStringLiteral("Text2"))->setText(QStringLiteral("2"));
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("01.01"));
    kind<QLineEdit>(f, QStringLiteral("Text4"))->setText(QStringLiteral("30.06"));
    kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    EXPECT_EQ(zeile(f, 1), (QStringList{"01.01", " 10000.00", " 0", "0.00", "0.00"}));
    EXPECT_EQ(zeile(f, 2), (QStringList{"16.03", " 6000.00", " 75", " 7500.00", "0.00"}));
    EXPECT_EQ(zeile(f, 3), (QStringList{"30.06", " 6000.00", " 104", " 6240.00", "0.00"}));
    EXPECT_EQ(kind<QTableWidget>(f, QStringLiteral("gitter(0)"))->rowCount(), 4);
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung5")), QStringLiteral("179,00"));
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung1")), QStringLiteral("13740,00"));
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung2")), QStringLiteral("381,67"));
    // A zero total in the display form of the old runtime ("#,00" groups, shows no comma).
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung3")), QStringLiteral("00"));
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung4")), QStringLiteral("00"));

    // An empty date is refused with a message; the table keeps what it showed.
    kind<QLineEdit>(f, QStringLiteral("Text3"))->clear();
    kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Konto-Korrent-Berechnung"));
    EXPECT_EQ(zeile(f, 2), (QStringList{"16.03", " 6000.00", " 75", " 7500.00", "0.00"}));

    // A second calculation with fewer changes shows only its own rows.
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("01.04"));
    kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    EXPECT_EQ(kind<QTableWidget>(f, QStringLiteral("gitter(0)"))->rowCount(), 2);
    EXPECT_EQ(zeile(f, 1), (QStringList{"30.06", " 6000.00", " 89", " 5340.00", "0.00"}));

    // An account not in the chart: "?" on leaving the box, and "Berechnen" changes nothing.
    konto->setEditText(QStringLiteral("4711"));
    QFocusEvent raus(QEvent::FocusOut);
    QApplication::sendEvent(konto, &raus);
    EXPECT_EQ(text(f, QStringLiteral("Bezeichnung10")), QStringLiteral("?"));
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("01.01"));
    kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    EXPECT_EQ(zeile(f, 1), (QStringList{"30.06", " 6000.00", " 89", " 5340.00", "0.00"}));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(Rechnerfenster, SplittingMitTastenUndKomma) {
    planung::Form83 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Einkommens-Steuer-Splitting"));
    auto* einkommen = kind<QLineEdit>(f, QStringLiteral("Text1"));
    tippen(einkommen, QStringLiteral("50000,50"));
    EXPECT_EQ(einkommen->text(), QStringLiteral("50000.50"));
    // Enter does not calculate; F2 in the field does.
    taste(einkommen, Qt::Key_Return);
    EXPECT_TRUE(text(f, QStringLiteral("Label5")).isEmpty());
    taste(einkommen, Qt::Key_F2);
    EXPECT_EQ(text(f, QStringLiteral("Label5")), QStringLiteral(" 11084"));
    EXPECT_EQ(text(f, QStringLiteral("Label8")), QStringLiteral(" 38916.5"));
    EXPECT_EQ(text(f, QStringLiteral("Label6")), QStringLiteral(" 8208"));
    EXPECT_EQ(text(f, QStringLiteral("Label9")), QStringLiteral(" 41792.5"));
    einkommen->clear();
    kind<QPushButton>(f, QStringLiteral("Command3D2"))->click();
    for (const char* l : {"Label5", "Label6", "Label8", "Label9"})
        EXPECT_EQ(text(f, QString::fromLatin1(l)), QStringLiteral(" 0"));
    f.show();
    taste(einkommen, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// A German amount as the window shows it ("381,67").
static double angezeigt(const QString& t) { return zahl_lesen(QString(t).remove(u'.').replace(u',', u'.')); }

// The income and both interest rates, typed and pasted with every text of the table: the
// figures are computed from the number each box read, or nothing is computed and the words
// stand beside the box.
TEST_F(Rechnerfenster, ZahlenLesenGetipptWieEingefuegt) {
    {
        planung::Form83 f;
        f.show();
        Zahlboxbefehl b;
        b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, QStringLiteral("Command3D2"))->click(); };
        // Tax and net income add up to the income the figures were computed from.
        b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
            if (text(f, QStringLiteral("Label5")).isEmpty()) return std::nullopt;
            return zahl_lesen(text(f, QStringLiteral("Label5"))) + zahl_lesen(text(f, QStringLiteral("Label8")));
        };
        zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("Text1"))}, b);
    }
    ASSERT_TRUE(bank(QStringLiteral("01.01"), 10000));
    ASSERT_TRUE(bank(QStringLiteral("16.03"), -4000));
    planung::Form91 f;
    f.show();
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        kind<QComboBox>(f, QStringLiteral("Combo1"))->setEditText(QStringLiteral("BANK"));
        kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("01.01"));
        kind<QLineEdit>(f, QStringLiteral("Text4"))->setText(QStringLiteral("30.06"));
        for (const char* l : {"Bezeichnung2", "Bezeichnung5"}) kind<QLabel>(f, QLatin1String(l))->clear();
    };
    b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, QStringLiteral("Befehl2"))->click(); };
    // The debit interest of 13740 interest numbers at the debit rate; the credit rate counts
    // for no day of this account: its figures are computed or not.
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        if (text(f, QStringLiteral("Bezeichnung5")).isEmpty()) return std::nullopt;
        return box.name == QLatin1String("Text1") ? angezeigt(text(f, QStringLiteral("Bezeichnung2"))) : 0.0;
    };
    zahlboxen_durchgehen(
        &f, {freie_zahlbox(QStringLiteral("Text1"))},
        {b.vorbereiten, b.ausfuehren, b.gespeichert, [](double satz) { return cent_runden(13740 * satz / 360); }});
    const auto vorbereiten = b.vorbereiten;
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall& fall) {
        kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("10"));
        vorbereiten(box, fall);
    };
    zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("Text2"))},
                         {b.vorbereiten, b.ausfuehren, b.gespeichert, [](double) { return 0.0; }});
}

}  // namespace
