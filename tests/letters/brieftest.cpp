/*
 * Puts the global letter state to a known start before each test and clears much of it again
 * afterwards, so that one test's letter does not leak into the next. It also builds a filled
 * sample letter, returned by value and independent of those globals.
 */
#include "brieftest.h"

#include "mandantenhilfe.h"

#include "addresses/infodatenbank.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "letters/brieflayout.h"

#include <QDir>

void BriefTest::SetUp() {
    // The base goes first here and last in TearDown, so the steps of this class run inside its
    // setup.
    OrdnerTest::SetUp();
    QDir().mkpath(mandantenordner());
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
    Briefdokument = BriefdokumentSatz{};
    Briefanzeige_aktuell = Briefanzeige{};
    Brieflayout = BrieflayoutSatz{};
    Briefrahmen_drucken = 0;
    Kalk_Info = 0;
    Adressen_Pfad = programmordner();
    // Taken by reference, so the entries themselves are emptied and not copies.
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
}

void BriefTest::TearDown() {
    // The info database closes with the test, before the program's end takes the SQL
    // driver away.
    Inforecordset.reset();
    Infodatenbank = Datenbank();
    Mandantenkontext = {};
    Briefanzeige_aktuell = Briefanzeige{};
    Briefdokument = BriefdokumentSatz{};
    OrdnerTest::TearDown();
}

BriefdokumentSatz musterbrief() {
    BriefdokumentSatz b;
    Dokumentkopf& k = b.Kopf;
    // No two text fields hold the same value, so a swapped pair shows up.
    k.Anrede = QStringLiteral("Herrn");
    k.Name = QStringLiteral("Jürgen Müller");
    k.Name2 = QStringLiteral("Müller & Söhne");
    k.Strasse = QStringLiteral("Hauptstraße 5");
    k.PLZ = QStringLiteral("53111");
    k.Ort = QStringLiteral("Bonn");
    k.Kundennummer = QStringLiteral("K-17");
    k.Dokumentnummer = QStringLiteral("D 9");
    k.Fax = QStringLiteral("0228 123");
    k.Fax_drucken = -1;
    k.Datum = 46370;
    // Latin-1 has ü and ß but no euro sign, so this field tells it from Windows-1252.
    k.Objekt = QStringLiteral("Objekt €");
    k.Projekt = QStringLiteral("Projekt");
    k.Projektnummer = QStringLiteral("P-9");
    k.Projektname = QStringLiteral("Neubau");
    k.Forderungskonto = QStringLiteral("10000");
    k.Erloeskonto = QStringLiteral("8400");
    k.Adressschluessel = QStringLiteral("MUELLER");
    k.Kopf_Reserve = -2;
    b.Betreff = QStringLiteral("Ihr Angebot vom 1.12.");
    b.Brieftext = QStringLiteral("Sehr geehrter Herr Müller,\r\n\r\nvielen Dank.");
    return b;
}
