// The document kinds' defaults and patterns, and the calculation program's own settings of
// a client: the printout layout, the base hourly rates and the load of all settings.
#include "kalkulationstest.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/dokumentarten.h"
#include "foundation/mandantenkontext.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "printing/briefkopf.h"

#include <QFile>

namespace {

// Gives the settings tests one place to write the client's settings file by hand and to name its
// path. The tests work on the program's globals, so each one sets or spoils the values it checks
// before it calls a reader or a writer.
class EinstellungenTest : public KalkulationsTest {
protected:
    // The first test hangs a function into the host module. It is replaced by an empty one here,
    // before the base class clears up, so no later test runs with that hook.
    void TearDown() override {
        hostmodul_einrichten(Hostmodul{});
        KalkulationsTest::TearDown();
    }
    QString datei() const { return programmordner() + QStringLiteral("ZELVO0.INI"); }
    // Replaces the whole file. The text goes out as Latin-1 and without text mode, so the \r\n in
    // the test strings reach the disk unchanged. A failed ASSERT leaves only this helper; the test
    // itself goes on.
    void schreiben(const QString& inhalt) {
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt.toLatin1());
    }
};

// One row of a kind as text: name, EP, Menge, GP, Kalk, short code, copies, pattern,
// article, position, title.
QString zeile(const DokumentartSatz& d) {
    // The folder is not part of the row, because it depends on the test's directories; the test
    // compares it on its own.
    QStringList t{d.Name};
    for (int16_t o : d.Druckoption) t << QString::number(o);
    t << d.Kurzzeichen << QString::number(d.Kopien) << QString::number(d.Layouttyp);
    for (int16_t w : d.Weitere) t << QString::number(w);
    return t.join(QLatin1Char('|'));
}

}  // namespace

TEST_F(EinstellungenTest, DieZehnVorgabeartenUndIhreOrdner) {
    Programmordner = programmordner();
    // Set before the defaults are filled in, because each of the ten rows is expected to carry
    // this folder.
    dokumentartenordner_setzen(mandantenordner());
    dokumentarten_vorbelegen();
    // The order is the index of the kind, which other code uses directly: 5 is RECHNUNG, 7 is
    // KALKULATION. The latter reads: four print options on (-1), short code KA, one copy, pattern
    // 2, three switches on.
    const QStringList erwartet{"ANGEBOT|-1|-1|-1|0|AN|2|0|-1|-1|-1",
                               "ANFRAGE|0|-1|0|0|AF|1|0|-1|-1|-1",
                               "BESTELLUNG|-1|-1|0|0|BE|2|1|-1|-1|-1",
                               "LEISTUNGSVERZEICHNIS|0|-1|0|0|LV|2|0|-1|-1|-1",
                               "LIEFERSCHEIN|0|-1|0|0|LS|2|0|-1|-1|-1",
                               "RECHNUNG|-1|-1|-1|0|RE|3|0|-1|-1|-1",
                               "ZEITVORGABE|0|-1|0|0|ZV|1|0|-1|-1|-1",
                               "KALKULATION|-1|-1|-1|-1|KA|1|2|-1|-1|-1",
                               "AUFTRAGSBESTÄTIGUNG|-1|-1|-1|0|AB|2|3|-1|-1|-1",
                               "GUTSCHRIFT|-1|-1|-1|0|GU|2|0|-1|-1|-1"};
    // DOKUMENTARTEN_LETZTE is the last valid index, not the number of kinds, hence <=.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        EXPECT_EQ(zeile(Dokumentarten[size_t(i)]), erwartet[i]);
        EXPECT_EQ(Dokumentarten[size_t(i)].Ordner, mandantenordner()) << i;
    }
    // One entry per pattern with the switches for article, position and title; -1 is on, 0 is off.
    for (const auto& muster : Formularschalter) EXPECT_EQ(muster, (std::array<int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(Musternamen[2], QStringLiteral("Muster 3-Kostenaufstellung"));

    // The reader of the foundation takes them for a client without its file.
    Hostmodul h;
    h.dokumentarten_vorbelegen = dokumentarten_vorbelegen;
    hostmodul_einrichten(h);
    // Emptied first, so that the row compared below can only come from the reader calling the
    // hook.
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
    QString ordner = mandantenordner();
    dokumentarten_lesen(ordner, QStringLiteral("KOORD"), 0);
    EXPECT_EQ(zeile(Dokumentarten[7]), erwartet[7]);
    EXPECT_EQ(dokumentart_kuerzel(5), QStringLiteral("RE"));
    // Blanks around a short code are dropped when it is read through dokumentart_kuerzel; the
    // stored field may keep them.
    Dokumentarten[5].Kurzzeichen = QStringLiteral(" R ");
    EXPECT_EQ(dokumentart_kuerzel(5), QStringLiteral("R"));
    // 10 is one past the last kind and yields an empty text.
    EXPECT_EQ(dokumentart_kuerzel(10), QString());
}

TEST_F(EinstellungenTest, EinMusterAendertNurDieArtenDieEsNutzen) {
    dokumentarten_vorbelegen();
    // By the default table seven kinds use pattern 0 and take these switches. BESTELLUNG (1),
    // KALKULATION (2) and AUFTRAGSBESTÄTIGUNG (3) must keep -1, -1, -1.
    Formularschalter[0] = {0, -1, 0};
    muster_anwenden();
    for (const DokumentartSatz& d : Dokumentarten)
        EXPECT_EQ(d.Weitere,
                  d.Layouttyp == 0 ? (std::array<int16_t, 3>{0, -1, 0}) : (std::array<int16_t, 3>{-1, -1, -1}))
            << d.Name.toStdString();
}

TEST_F(EinstellungenTest, OhneAbschnittGeltenDieVorgaben) {
    // Values unlike the defaults, so the checks fail if a reader leaves a missing key's variable
    // untouched.
    Kalkulationsdruck.re_kalk_mat = 99;
    Verrechnungssatz.Grundstundensaetze = {1, 2, 3};
    QString abschnitt;
    kalkulationsdruck_einstellungen_lesen(abschnitt);
    grundverrechnungssaetze_lesen();
    EXPECT_EQ(abschnitt, QStringLiteral("Mandant-FIRMA-"));
    const Kalkulationsdrucklayout& l = Kalkulationsdruck;
    const double spalten[] = {l.re_kalk_mat,   l.re_kalk_f_mat,   l.re_kalk_lager, l.re_kalk_f_lager,
                              l.re_kalk_fremd, l.re_kalk_f_fremd, l.re_kalk_masch, l.re_kalk_f_masch,
                              l.re_kalk_lohn,  l.re_kalk_f_lohn};
    // Same order as the columns above. The gaps alternate between 1.2 and 1.7, from 3.7 to 16.5.
    const double vorgaben[] = {3.7, 4.9, 6.6, 7.8, 9.5, 10.7, 12.4, 13.6, 15.3, 16.5};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spalten[i], vorgaben[i]);
    EXPECT_EQ(l.re_kalk_ep, 2);
    EXPECT_EQ(l.re_kalk_gp, 18);
    EXPECT_EQ(l.re_kalk_f_lohn_drucken, -1);
    EXPECT_EQ(Verrechnungssatz.Grundstundensaetze, (std::array<double, 3>{60, 60, 60}));
    // The default names count from 1, the array from 0.
    EXPECT_EQ(Verrechnungssatz.Stundensatznamen[2], QStringLiteral("Standard3"));
}

TEST_F(EinstellungenTest, StundensaetzeWieSieGeschriebenStehen) {
    schreiben(
        QStringLiteral("[Mandant-FIRMA-RE_KALK]\r\nRE_Grund_Verrechnungssatz1= 45.5\r\n"
                       "RE_Grund_Verrechnungssatz2=45,5\r\nRE_Grund_Verrechnungssatz3=abc\r\n"
                       "RE_VerRechnungssatz_Bezeichnung1=Meister\r\nre_kalk_lohn= 12.25\r\n"
                       "re_kalk_lohn_drucken= 0\r\nre_kalk_ep_drucken= 70000\r\n"));
    QString abschnitt;
    grundverrechnungssaetze_lesen();
    kalkulationsdruck_einstellungen_lesen(abschnitt);
    // Reading stops at the first character that does not belong to a number with a decimal point:
    // "45,5" gives 45. "abc" gives 0 and not the default 60, which is for a missing key.
    EXPECT_EQ(Verrechnungssatz.Grundstundensaetze, (std::array<double, 3>{45.5, 45, 0}));
    EXPECT_EQ(Verrechnungssatz.Stundensatznamen[0], QStringLiteral("Meister"));
    EXPECT_EQ(Verrechnungssatz.Stundensatznamen[1], QStringLiteral("Standard2"));
    EXPECT_EQ(Kalkulationsdruck.re_kalk_lohn, 12.25);
    EXPECT_EQ(Kalkulationsdruck.re_kalk_lohn_drucken, 0);
    EXPECT_EQ(Kalkulationsdruck.re_kalk_ep_drucken, -1);  // beyond 16 bits: the default

    // Without a client the sections have no prefix.
    Mandantenkontext.Mandant.clear();
    // abschnitt still holds the prefix of FIRMA from the call before, so the empty result shows
    // that it is overwritten.
    kalkulationsdruck_einstellungen_lesen(abschnitt);
    EXPECT_EQ(abschnitt, QString());
}

TEST_F(EinstellungenTest, DieSchreiberSchreibenZahltexte) {
    // Only a few values are changed; the others are expected with their defaults, such as
    // re_kalk_mat= 3.7.
    Kalkulationsdruck.re_kalk_gp = 7.5;
    Kalkulationsdruck.re_kalk_mat_drucken = 0;
    Verrechnungssatz.Grundstundensaetze = {52.5, 0.5, -1};
    Verrechnungssatz.Stundensatznamen[1] = QStringLiteral("Geselle Ü");
    QString abschnitt;
    ASSERT_TRUE(kalkulationsdruck_einstellungen_schreiben(abschnitt).ok());
    ASSERT_TRUE(grundverrechnungssaetze_schreiben().ok());
    Kalk_KommaStellen = 2;
    Kalk_Info = -1;
    ASSERT_TRUE(programm_einstellungen_schreiben(Abschnittsvorsatz()).ok());
    QStringList z;
    ASSERT_TRUE(textdatei_lesen(datei(), z));
    // A number that is not negative has a blank where the minus would stand: " 7.5" but "-1". A
    // fraction below one loses its leading zero, so 0.5 becomes " .5".
    const QStringList soll{"[Mandant-FIRMA-RE_KALK]", "re_kalk_titel= 1",      "re_kalk_pos= 2",
                           "re_kalk_menge= 3",        "re_kalk_artikel= 4",    "re_kalk_artikel_drucken=-1",
                           "re_kalk_bez= 5",          "re_kalk_ep= 2",         "re_kalk_ep_drucken=-1",
                           "re_kalk_gp= 7.5",         "re_kalk_gp_drucken=-1", "re_kalk_mat= 3.7",
                           "re_kalk_mat_drucken= 0"};
    // Only the first 13 lines are compared, in order. The printout layout therefore has to be
    // written before the rates, which share its section.
    EXPECT_EQ(z.mid(0, soll.size()), soll);
    // These may stand anywhere in the file; the section they belong to is not checked here.
    for (const char* s :
         {"RE_Grund_Verrechnungssatz1= 52.5", "RE_Grund_Verrechnungssatz2= .5", "RE_Grund_Verrechnungssatz3=-1",
          "RE_VerRechnungssatz_Bezeichnung2=Geselle Ü", "Kalk_KommaStellen= 2", "Kalk_Info=-1"})
        EXPECT_TRUE(z.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(z.contains(QStringLiteral("[Mandant-FIRMA-Rechnung]")));
    EXPECT_TRUE(z.contains(QStringLiteral("[Mandant-FIRMA-Allgemein]")));
}

TEST_F(EinstellungenTest, EinAndererMandantBringtSeineStundensaetze) {
    // The clients differ in the first rate only. The other two are missing for both and come out
    // as 60.
    schreiben(
        QStringLiteral("[Mandant-FIRMA-RE_KALK]\r\nRE_Grund_Verrechnungssatz1= 70\r\n"
                       "[Mandant-ZWEI-RE_KALK]\r\nRE_Grund_Verrechnungssatz1= 90\r\n"));
    // The program's files in the program folder: the document kinds with a name of their
    // own for the invoice, the letterhead positions and the banks.
    Programmordner = programmordner();
    Dateinamen.Koord = QStringLiteral("KOORD");
    Dateinamen.Banken = QStringLiteral("BANKEN");
    dokumentarten_vorbelegen();
    // A name unlike the default RECHNUNG, saved to the file and then cleared before each load,
    // proves that the load read the file.
    Dokumentarten[DA_RECHNUNG].Name = QStringLiteral("FAKTURA");
    ASSERT_TRUE(dokumentarten_speichern(programmordner() + QStringLiteral("KOORD")));
    ASSERT_TRUE(briefkopf_positionen_schreiben(programmordner() + QStringLiteral("KOORD")));
    bankliste_leeren();
    datei_anlegen(QStringLiteral("BANKEN.BAN"), textzeilen_verbinden(bankdatei_zeilen(Bankliste)));
    int aufgefrischt = 0, aufgelistet = 0;
    // Context object of the connection: when it is destroyed at the end of the test, the lambda
    // with its reference to the local counter is disconnected.
    QObject empfaenger;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger,
                     [&aufgefrischt] { ++aufgefrischt; });
    Anzeige.verrechnungssaetze_auflisten = [&aufgelistet] { ++aufgelistet; };
    // A document is on the worksheet with rates of its own.
    Dokument.Stundensaetze = {1, 2, 3};
    Dokumentarten[DA_RECHNUNG].Name.clear();
    mandant_einstellungen_laden(1);
    // The load puts the client's rates into the open document as well, replacing its own 1, 2, 3.
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{70, 60, 60}));
    EXPECT_EQ(Kalkulationsabschnitt, QStringLiteral("Mandant-FIRMA-"));
    EXPECT_EQ(Dokumentarten[DA_RECHNUNG].Name, QStringLiteral("FAKTURA"));
    // Changing the client name is enough: the next load takes its section from it, and the first
    // rate goes from 70 to 90. The kinds file is named by Dateinamen, so FAKTURA returns for this
    // client too.
    Mandantenkontext.Mandant = QStringLiteral("ZWEI");
    Dokumentarten[DA_RECHNUNG].Name.clear();
    mandant_einstellungen_laden(1);
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{90, 60, 60}));
    EXPECT_EQ(Dokumentarten[DA_RECHNUNG].Name, QStringLiteral("FAKTURA"));
    // Two loads, so one refresh of the main window and one new list of the rates for each.
    EXPECT_EQ(aufgefrischt, 2);
    EXPECT_EQ(aufgelistet, 2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
