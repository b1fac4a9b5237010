// The dunning letter's default wording and the dunning layout window Form81c: the margins
// it stores, the letter lines it only shows.
#include "postentest.h"
#include "zahlboxtabelle.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/mahntexte.h"
#include "foundation/mandantenkontext.h"
#include "payments/mahntexte.h"
#include "payments/windows/Form81c.h"
#include "platform/laufzeit.h"

#include <QFile>

#include <map>

using namespace zahlungen;

namespace {

class Mahntexte : public PostenTest {};

TEST_F(Mahntexte, VorgabenZeileFuerZeile) {
    Mahntext = {};
    mahntext_vorbelegen();
    const char* erwartet[9] = {"",
                               "Sehr geehrte Damen und Herren,",
                               "Die unten aufgeführten Rechnungen sind bereits überfällig. Da auch wir unseren",
                               "Verpflichtungen pünktlich nachkommen müssen, bitten wir Sie um umgehenden Aus-",
                               "gleich dieser Posten.",
                               "Diese Aufstellung berücksichtigt Buchungen bis zum o. g. Datum.",
                               "Sollten Sie die fälligen Beträge bereits angewiesen haben, so betrachten Sie ",
                               "bitte dieses Schreiben als gegenstandslos.",
                               "Mit freundlichen Grüßen"};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(Mahntext[size_t(n)], QString::fromUtf8(erwartet[n])) << n;
}

TEST_F(Mahntexte, LayoutfensterSpeichertDieRaenderNichtDieZeilen) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    DruckLayout.Rand_links = 1;
    DruckLayout.Rand_oben = 2;
    Form81c f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Formular-Generatur für Mahnungen"));
    EXPECT_EQ(kind(f, QStringLiteral("Text58"))->text(), QStringLiteral(" 1"));
    EXPECT_EQ(kind(f, QStringLiteral("Mahntext(6)"))->text(), Mahntext[6]);
    auto* links = kind(f, QStringLiteral("Text58"));
    links->clear();
    tippen(links, QStringLiteral("2,5"));
    EXPECT_EQ(links->text(), QStringLiteral("2.5"));
    kind(f, QStringLiteral("Text56"))->clear();
    kind(f, QStringLiteral("Mahntext(1)"))->setText(QStringLiteral("Hallo"));
    klicken(f, "Command3D1");
    EXPECT_EQ(DruckLayout.Rand_links, 2.5);
    EXPECT_EQ(DruckLayout.Rand_oben, 0);
    EXPECT_EQ(Mahntext[1], QStringLiteral("Sehr geehrte Damen und Herren,"));
    EXPECT_EQ(zahl_lesen(ini_lesen(QStringLiteral("Mandant-FIRMA-Drucken"), QStringLiteral("Rand_links"), QString(),
                                   mandantendatei_pfad())),
              2.5);
    // Abbrechen stores nothing.
    Form81c g;
    kind(g, QStringLiteral("Text58"))->setText(QStringLiteral("7"));
    klicken(g, "Command3D2");
    EXPECT_EQ(DruckLayout.Rand_links, 2.5);
}

// The first and the last of the four margins, typed and pasted with every text of the table: OK
// stores the number each box read, or nothing with the words beside the box and the window open.
TEST_F(Mahntexte, RaenderGetipptWieEingefuegt) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    Form81c f;
    const std::map<QString, double*> ziele{{QStringLiteral("Text56"), &DruckLayout.Rand_oben},
                                           {QStringLiteral("Text57"), &DruckLayout.Rand_unten},
                                           {QStringLiteral("Text58"), &DruckLayout.Rand_links},
                                           {QStringLiteral("Text59"), &DruckLayout.Zeichen_oben}};
    const Zahlboxbefehl b = zahlboxbefehl_markiert(&f, ziele, [&] { klicken(f, "Command3D1"); });
    zahlboxen_durchgehen(&f, {laengenbox(QStringLiteral("Text56")), laengenbox(QStringLiteral("Text59"))}, b);
}

// The words of a margin that is no number stand beside its box over no other box, label or
// button of the window.
TEST_F(Mahntexte, DieWorteEinesRandesDeckenNichts) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    Form81c f;
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { klicken(f, "Command3D1"); });
}

}  // namespace
