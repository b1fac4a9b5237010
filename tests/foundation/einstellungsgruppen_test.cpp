/*
 * Checks how groups of settings are read from and stored in INI files: the defaults without a
 * file, the exact stored text, a round trip through a second process, separate clients, values out
 * of range, refused writes, and the number and order of keys. The settings are globals, so a value
 * left by one load or test is still there at the next; tests therefore put in a wrong value before
 * a read whose default they check. A client must be set in Mandantenkontext before
 * Abschnittsvorsatz() is called, because the section prefix follows from it. Client values go to a
 * file in the program folder, workstation values to ZELVO_S.INI in the Windows folder.
 */
#include "foundation/einstellungsgruppen.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Clears the whole context first, so no field of the previous client survives; an empty client
// name leaves it cleared, which is the state "no client open". The base path must end in a slash,
// as the client folder is made by joining: base "/p/" and "FIRMA" give "/p/FIRMA/".
void mandant_setzen(const QString& basis, const QString& mandant, const QString& datei) {
    Mandantenkontext = {};
    if (mandant.isEmpty()) return;
    Mandantenkontext.Basispfad = basis;
    Mandantenkontext.Mandant = mandant;
    Mandantenkontext.Mandantenordner = basis + mandant + QLatin1Char('/');
    Mandantenkontext.Mandantendatei = datei;
}

// Every reader, as a client load and the print windows call them.
void alle_lesen() {
    // For client FIRMA this is "Mandant-FIRMA-", so a group ends up in a section such as
    // [Mandant-FIRMA-Kasse]. The readers called without it take no prefix from the caller.
    const QString v = Abschnittsvorsatz();
    grundeinstellungen_lesen(v);
    gitterbreiten_lesen(v);
    assistent_lesen(v);
    dlltest_lesen();
    pfade_lesen(v);
    formulare_lesen(v);
    mwst_lesen(v);
    kasse_lesen(v);
    sound_lesen(v);
    rechnungskopf_lesen();
    kalkeinstellungen_lesen(v);
    druckeinstellungen_lesen(v);
    // Must follow druckeinstellungen_lesen, because both set Kopfzeile_drucken and
    // Fusszeile_drucken: with the keys missing the first leaves 0 and this one turns them to 1.
    rechnungsspalten_lesen();
}

// Every writer, in the order of the store of all settings, then the three that the
// calculation program and the print windows call.
Speicherergebnis alle_speichern() {
    const QString v = Abschnittsvorsatz();
    // The results are added up instead of checked one by one, so a refused write in one group does
    // not keep the later groups from being stored.
    Speicherergebnis e = grundeinstellungen_speichern(v);
    e += druckeinstellungen_speichern(v);
    e += pfade_speichern(v);
    e += formulare_speichern(v);
    e += seitenzahl_speichern();
    e += mwst_speichern(v);
    e += kasse_speichern(v);
    e += sound_speichern();
    warten_beenden();
    e += kalkeinstellungen_speichern(v);
    e += briefkopf_speichern();
    e += rechnungslayout_speichern();
    e += dlltest_speichern();
    return e;
}

// Every stored value changed to another one in its stored form: numbers by one (whole
// numbers) or by a quarter, texts by an "x" at the end.
QByteArray werte_verstellen(const QByteArray& inhalt) {
    // Matches the stored form of a number: a blank in place of the plus sign, or a minus, and no
    // zero needed before the point. " 19", "-1" and " .529" match; "-DoB-", "7,5" and an empty
    // value do not and are treated as text.
    static const QRegularExpression zahl(QStringLiteral("^ ?-?(\\d+(\\.\\d*)?|\\.\\d+)(E[-+]?\\d+)?$"));
    // Latin-1 maps each byte to the character of the same number and back, so bytes of code page
    // 1252, umlauts included, pass through unchanged.
    QStringList zeilen = QString::fromLatin1(inhalt).split(QStringLiteral("\r\n"));
    for (QString& z : zeilen) {
        const qsizetype gleich = z.indexOf(QLatin1Char('='));
        // Section headers and blank lines stay as they are, so the changed file keeps its sections
        // and keys in place.
        if (z.startsWith(QLatin1Char('[')) || gleich < 0) continue;
        const QString wert = z.mid(gleich + 1);
        QString neu;
        if (zahl.match(wert).hasMatch()) {
            const double w = zahl_lesen(wert);
            // A whole number stays whole, so that it still fits an integer setting: " 19" becomes
            // " 20" and a flag "-1" becomes " 0". With a point a quarter is added: " .529" becomes
            // " .779".
            neu = wert.contains(QLatin1Char('.')) ? zahl_text(w + 0.25) : zahl_text(w + 1);
        } else {
            neu = wert + QLatin1Char('x');
        }
        // z refers to the element in the list, so the change lands in zeilen itself. The key and
        // its "=" are kept.
        z = z.left(gleich + 1) + neu;
    }
    return zeilen.join(QStringLiteral("\r\n")).toLatin1();
}

// A file that cannot be opened gives the same empty result as an empty file; a missing file shows
// up in the comparison that follows, not here.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file as a whole and goes past the profile functions. False means that it could not
// be opened or that fewer bytes than given were taken.
bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(inhalt) == inhalt.size();
}

// The keys of one section in the order in which the profile reader delivers them, so callers can
// check both their number and their sequence.
QStringList schluessel_von(const QString& datei, const QString& abschnitt) {
    QStringList liste;
    for (const auto& [k, w] : profil_abschnitt_lesen(datei, abschnitt)) liste << k;
    return liste;
}

}  // namespace

// Fixture with redirected program and Windows folders. Each test starts without a client; one that
// needs a client calls firma() or mandant_setzen() before its first read or write.
class EinstellungsgruppenTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        mandant_setzen({}, {}, {});
    }
    void TearDown() override {
        warten_beenden();
        // Hooks installed by a test capture its local variables by reference. Those are gone by
        // now, so the hooks must be replaced before anything can call them again.
        hostmodul_einrichten(Hostmodul{});
        mandant_setzen({}, {}, {});
        OrdnerTest::TearDown();
    }
    // The usual client. Its settings file is the one firmendatei() names; the two must be changed
    // together.
    void firma() { mandant_setzen(programmordner(), QStringLiteral("FIRMA"), QStringLiteral("ZELVO0.INI")); }
    QString firmendatei() const { return programmordner() + QStringLiteral("ZELVO0.INI"); }
    // Lies in the Windows folder and does not depend on the client, which is why its flags hold
    // for whatever client is open.
    QString stationsdatei() const { return windowsordner() + QStringLiteral("ZELVO_S.INI"); }
    // Writes the client settings file (code page 1252 bytes).
    void firmendatei_schreiben(const QByteArray& inhalt) {
        // A failed ASSERT leaves just this helper, not the calling test; the test then goes on
        // with the old file contents.
        ASSERT_TRUE(schreiben(firmendatei(), inhalt));
        // The file was written past the profile functions, so their buffer is emptied to make the
        // next read see the new contents.
        profil_puffer_leeren();
    }
};

// ---------------------------------------------------------------------------------------
// Defaults without any file

TEST_F(EinstellungsgruppenTest, GrundeinstellungenOhneDateiGebenDieVorgaben) {
    firma();
    // 7 is none of the expected defaults (-1, 0 or 300), so a reader that left a variable alone
    // would be noticed.
    Steuer = Buchen_Beleg = Gitter_Buchen = Bild_Dienst = 7;
    Sort = Uhr = Buchen_Soll = Buchen_Text = KONTO_ANZEIGE = 7;
    Standard_Uhrzeit = max_Darstellung_Artikel = max_Darstellung_Adressen = 7;
    grundeinstellungen_lesen(Abschnittsvorsatz());
    gitterbreiten_lesen(Abschnittsvorsatz());
    // The booking window keeps document number and date but clears accounts and text.
    EXPECT_EQ(Buchen_Beleg, -1);
    EXPECT_EQ(Buchen_Datum, -1);
    EXPECT_EQ(Buchen_Soll, 0);
    EXPECT_EQ(Buchen_Haben, 0);
    EXPECT_EQ(Buchen_Text, 0);
    EXPECT_EQ(Sort, 0);
    EXPECT_EQ(Steuer, -1);
    EXPECT_EQ(Uhr, 0);
    EXPECT_EQ(Alte_Termine, -1);
    EXPECT_EQ(BS_Termine, -1);
    EXPECT_EQ(Zwi_Bi_erweitert, -1);
    EXPECT_EQ(Auto_Save, -1);
    EXPECT_EQ(Bild_Dienst, -1);
    EXPECT_DOUBLE_EQ(Standard_Uhrzeit, 0);
    EXPECT_DOUBLE_EQ(max_Darstellung_Artikel, 300);
    EXPECT_DOUBLE_EQ(max_Darstellung_Adressen, 300);
    // Every grid shows its grid lines; accounts are shown by number.
    for (int16_t g : {Gitter_Buchen, Gitter_Kontenplan, Gitter_Saldenliste, Gitter_Salden_Summen, Gitter_Summenliste,
                      Gitter_Monat, Gitter_Gesamt_Uebersicht, Gitter_Budget, Gitter_Kontoauszug, Gitter_Journal,
                      Gitter_Termine, Gitter_Nexaro, Gitter_Zwi_Bi, Gitter_Platz, Spalte_Kontoauszug})
        EXPECT_EQ(g, -1);
    EXPECT_EQ(KONTO_ANZEIGE, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Runs without a client: these flags belong to the workstation, so an empty prefix is enough to
// read them.
TEST_F(EinstellungsgruppenTest, OberflaecheOhneZELVO_S_IstAllesAnAusserAnsicht3DUndDllTest) {
    // Each flag starts at a value other than its default: 0 where -1 is expected, 5 where 0 is
    // expected.
    Bitte_Warten = Quick_Menue = Kleine_Hilfe = BS_Hauptmenue = BS_Mitte = BS_Vollbild = 0;
    Menue_Icons_Anzeigen = Menue_Texte_Anzeigen = Anzeige_Assistent_EBK = Anzeige_Assistent_Start = 0;
    Ansicht_3D = DLL_TEST = 5;
    oberflaeche_lesen();
    assistent_lesen(QString());
    dlltest_lesen();
    for (int16_t f : {Bitte_Warten, Quick_Menue, Kleine_Hilfe, BS_Hauptmenue, BS_Mitte, BS_Vollbild,
                      Menue_Icons_Anzeigen, Menue_Texte_Anzeigen, Anzeige_Assistent_EBK, Anzeige_Assistent_Start})
        EXPECT_EQ(f, -1);
    EXPECT_EQ(Ansicht_3D, 0);
    EXPECT_EQ(DLL_TEST, 0);
    // Every settings load reads them again.
    Kleine_Hilfe = 0;
    // Shows that grundeinstellungen_lesen also brings in the interface flags: the 0 set just
    // before must be back at -1.
    grundeinstellungen_lesen(QString());
    EXPECT_EQ(Kleine_Hilfe, -1);
}

TEST_F(EinstellungsgruppenTest, PfadeOhneDateiSindProgrammordnerUndMandantenordner) {
    firma();
    pfade_lesen(Abschnittsvorsatz());
    for (const QString* p :
         {&Termin_Pfad, &Afa_Pfad, &Budget_Pfad, &Vorbuchen_Pfad, &Banken_Pfad, &Koord_Pfad, &Bilanz_Pfad,
          &Adressen_Pfad, &OP_Debitoren_Pfad, &OP_Kreditoren_Pfad, &Dauerbuchen_Pfad, &Projekt_Pfad, &Waren_Pfad,
          &Jumbo_Pfad, &Zeiten_Pfad, &Zeitschriften_Pfad, &Freistellungen_Pfad, &Versicherungen_Pfad})
        EXPECT_EQ(*p, programmordner());
    // The one path in this test whose default is the client folder instead of the program folder,
    // so it changes with the client; with no client open it is empty.
    EXPECT_EQ(Kundendienst_Pfad, programmordner() + QStringLiteral("FIRMA/"));
}

TEST_F(EinstellungsgruppenTest, KasseMwstSoundUndKalkulationOhneDatei) {
    firma();
    // Stands for values left by another client. A missing key must give an empty account and 0,
    // not leave these in force.
    KASSENKONTO = QStringLiteral("99999");
    KASSEX = KASSEY = 4;
    const QString v = Abschnittsvorsatz();
    kasse_lesen(v);
    mwst_lesen(v);
    sound_lesen(v);
    kalkeinstellungen_lesen(v);
    EXPECT_EQ(KASSENKONTO, QString());
    EXPECT_EQ(KASSEX, 0);
    EXPECT_EQ(KASSEY, 0);
    EXPECT_DOUBLE_EQ(MWST_1, 19);
    EXPECT_DOUBLE_EQ(MWST_2, 7);
    EXPECT_EQ(MWST_BRUTTO, -1);
    EXPECT_EQ(SOUND_BEGINN, -1);
    EXPECT_EQ(SOUND_OKOFF, 0);
    EXPECT_EQ(RETURN_BEEP, 0);
    EXPECT_EQ(SOUND_FILE_BEGINN, QStringLiteral("Ding.WAV"));
    EXPECT_EQ(SOUND_FILE_OKOFF, QStringLiteral("Ding.WAV"));
    // No grid lines in the worksheet, registration on, hand-over off, two decimal places.
    EXPECT_EQ(Gitter_Rechnung, 0);
    EXPECT_EQ(Kalk_Info, -1);
    EXPECT_EQ(Kalk_Zelvo, 0);
    EXPECT_EQ(Kalk_KommaStellen, 2);
    EXPECT_EQ(Fibu_Uebergabe, -1);
    EXPECT_EQ(Kalk_Bez_Anzeige, -1);
    EXPECT_EQ(VInt_Leerzeile_nach_Pos, -1);
    EXPECT_EQ(Summe_als_Einzeiler, 0);
    EXPECT_EQ(Kalk_Save, -1);
}

TEST_F(EinstellungsgruppenTest, DruckeinstellungenOhneDatei) {
    firma();
    druckeinstellungen_lesen(Abschnittsvorsatz());
    // A reference, not a copy, so it shows the layout as it is after the read.
    const auto& d = DruckLayout;
    EXPECT_DOUBLE_EQ(d.Rand_links, 2);
    EXPECT_DOUBLE_EQ(d.Rand_rechts, 2);
    EXPECT_DOUBLE_EQ(d.Rand_unten, 2);
    EXPECT_DOUBLE_EQ(d.Rand_oben, 2);
    EXPECT_DOUBLE_EQ(d.Kopfzeile_oben, 4);
    EXPECT_DOUBLE_EQ(d.Fusszeile_oben, 20);
    EXPECT_DOUBLE_EQ(d.Zeichen_oben, 5);
    EXPECT_EQ(d.Kopfzeile_drucken, 0);
    EXPECT_EQ(d.Fusszeile_drucken, 0);
    EXPECT_EQ(d.STAMM_DRUCKEN, -1);
    EXPECT_EQ(d.NLQ, 0);
    EXPECT_EQ(d.Datei_Druck, 0);
    EXPECT_EQ(d.Druck_Option, 0);
    EXPECT_EQ(d.Kopfzeile, QStringLiteral("ZELVO NT"));
    // The default footer is not pinned to one text here; it must be present and no longer than 80
    // characters.
    EXPECT_FALSE(d.Fusszeile.isEmpty());
    EXPECT_LE(d.Fusszeile.size(), 80);
    // The order is font name, size, bold, italic, with -1 for on. A font is stored under four keys
    // in that same order: _FONT, _SIZE, _BOLD and _ITALIC.
    const SchriftSatz arial10_fett{QStringLiteral("Arial"), 10, -1, 0};
    EXPECT_EQ(d.ZEICHEN_FIRMA1, arial10_fett);
    EXPECT_EQ(d.ZEICHEN_FIRMA2, arial10_fett);
    EXPECT_EQ(d.ZEICHEN_FIRMA3, arial10_fett);
    EXPECT_EQ(d.ZEICHEN_TAB, (SchriftSatz{QStringLiteral("Arial"), 8, 0, 0}));
    // The letterhead fonts are current as well.
    EXPECT_EQ(d.RE_KOPF_A1, (SchriftSatz{QStringLiteral("Arial"), 22, -1, 0}));
    EXPECT_EQ(d.RE_KOPF_i3, (SchriftSatz{QStringLiteral("Arial"), 16, 0, 0}));
    EXPECT_EQ(d.RE_KOPF_b2, (SchriftSatz{QStringLiteral("Arial"), 8, 0, 0}));
    EXPECT_EQ(d.RE_KOPF_t1, (SchriftSatz{QStringLiteral("Arial"), 8, 0, 0}));
    EXPECT_EQ(d.RE_KOPF_A5, (SchriftSatz{QStringLiteral("Arial"), 8, -1, 0}));
    EXPECT_EQ(d.RE_KOPF2, (SchriftSatz{QStringLiteral("Arial"), 11, 0, 0}));
    EXPECT_DOUBLE_EQ(d.RE_AN_LINKS, 2.2);
    EXPECT_DOUBLE_EQ(d.RE_AN_OBEN, 3.5);
    EXPECT_DOUBLE_EQ(d.RE_BRIEF_ABSENDER_LINKS, 2.2);
    EXPECT_DOUBLE_EQ(d.RE_BRIEF_ABSENDER_OBEN, 5);
}

TEST_F(EinstellungsgruppenTest, ListenlayoutsOhneDatei) {
    firma();
    // Both start away from their defaults of 0.529 and 0, so the checks at the end prove that the
    // reader set them.
    EURO_FAKTOR = 1;
    EURO_WAEHRUNG = -1;
    formulare_lesen(Abschnittsvorsatz());
    const auto& d = DruckLayout;
    const double sa[] = {d.FO_SA_KONTO,   d.FO_SA_KURZZ,   d.FO_SA_SOLL,    d.FO_SA_HABEN,
                         d.FO_SA_SALDO1S, d.FO_SA_SALDO1H, d.FO_SA_SALDO2S, d.FO_SA_SALDO2H};
    const double erwartet[] = {0, 1.5, 4.5, 6.5, 9.5, 11.5, 14.5, 16.5};
    // The index is added to the failure text because the loop would otherwise not tell which
    // column is wrong; 0 is FO_SA_KONTO and 7 is FO_SA_SALDO2H.
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(sa[i], erwartet[i]) << i;
    for (int16_t kopf : {d.FO_SA_KOPF, d.FO_KA_KOPF, d.FO_KP_KOPF, d.FO_JO_KOPF, d.FO_BI_KOPF}) EXPECT_EQ(kopf, -1);
    const SchriftSatz arial12_fett{QStringLiteral("Arial"), 12, -1, 0}, arial8{QStringLiteral("Arial"), 8, 0, 0};
    for (const SchriftSatz* s :
         {&d.FO_SA_KOPF1, &d.FO_KA_KOPF1, &d.FO_KP_KOPF1, &d.FO_JO_KOPF1, &d.FO_BI_KOPF1, &d.FO_KOPF})
        EXPECT_EQ(*s, arial12_fett);
    for (const SchriftSatz* s : {&d.FO_SA_KOPF2, &d.FO_SA_TAB, &d.FO_KA_TAB, &d.FO_KP_KOPF2, &d.FO_JO_TAB,
                                 &d.FO_BI_KOPF2, &d.FO_FUSS, &d.FO_SEITENZAHL})
        EXPECT_EQ(*s, arial8);
    EXPECT_EQ(d.FO_KP_LISTE, -1);  // the short chart
    EXPECT_DOUBLE_EQ(d.FO_KP_VON, 0);
    EXPECT_DOUBLE_EQ(d.FO_KP_BIS, 8);
    EXPECT_DOUBLE_EQ(d.FO_KP_UNTERK, 54);
    EXPECT_DOUBLE_EQ(d.FO_BI_KURZZ, 32);
    EXPECT_EQ(d.FO_BI_KURZ, 0);
    EXPECT_EQ(d.FO_BI_DR_TEXT, 1);
    EXPECT_EQ(d.KOPF_CENTER, 1);
    EXPECT_DOUBLE_EQ(d.FO_SEITENZAHL_LINKS, 15);
    EXPECT_DOUBLE_EQ(d.FO_SEITENZAHL_OBEN, 5.5);
    EXPECT_EQ(d.Von_Tag, 1);
    EXPECT_EQ(d.Von_Monat, 1);
    EXPECT_EQ(d.Bis_Tag, 31);
    EXPECT_EQ(d.Bis_Monat, 12);
    EXPECT_EQ(STEUER_TEXT, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(EURO_FAKTOR, 0.529);
    EXPECT_EQ(EURO_WAEHRUNG, 0);
    // This text is stored by sound_speichern in [Buchen], yet it is expected here after
    // formulare_lesen alone.
    EXPECT_EQ(BUCHUNG_DOP_TEXT, QStringLiteral("-DoB-"));
}

TEST_F(EinstellungsgruppenTest, RechnungslayoutOhneDatei) {
    firma();
    // The general print settings come first and leave the two print flags at 0, so that the change
    // to 1 below can be put down to rechnungsspalten_lesen.
    druckeinstellungen_lesen(Abschnittsvorsatz());
    EXPECT_EQ(DruckLayout.Kopfzeile_drucken, 0);
    rechnungsspalten_lesen();
    const auto& d = DruckLayout;
    // The document reader switches header and footer lines on when their keys are missing.
    EXPECT_EQ(d.Kopfzeile_drucken, 1);
    EXPECT_EQ(d.Fusszeile_drucken, 1);
    EXPECT_EQ(d.ZEICHEN_FIRMA, (SchriftSatz{QStringLiteral("Arial"), 8, 0, 0}));
    EXPECT_EQ(d.RE_AB_DRUCKEN, -1);
    EXPECT_EQ(d.RE_ab_Seite2_drucken, -1);
    EXPECT_EQ(d.RE_AR_DRUCKEN, 0);
    EXPECT_EQ(d.RE_KOPF_CENTER, 1);
    EXPECT_DOUBLE_EQ(d.RE_RE_LINKS, 1);
    EXPECT_DOUBLE_EQ(d.RE_RE_OBEN, 7);
    EXPECT_DOUBLE_EQ(d.RE_DA_LINKS, 14);
    EXPECT_DOUBLE_EQ(d.RE_KU_LINKS, 14);
    EXPECT_DOUBLE_EQ(d.RE_NR_LINKS, 14);
    EXPECT_DOUBLE_EQ(d.RE_DA_OBEN, 7);
    EXPECT_DOUBLE_EQ(d.RE_KU_OBEN, 7.5);
    EXPECT_DOUBLE_EQ(d.RE_NR_OBEN, 8);
    EXPECT_DOUBLE_EQ(d.RE_PROJEKT_NUMMER_OBEN, 8.5);
    EXPECT_DOUBLE_EQ(d.RE_PROJEKT_NAME_OBEN, 9);
    EXPECT_DOUBLE_EQ(d.RE_MENGE_OBEN, 10);
    EXPECT_DOUBLE_EQ(d.RE_ME2_OBEN, 3);
    EXPECT_DOUBLE_EQ(d.RE_EP_LINKS, 15.95);
    EXPECT_DOUBLE_EQ(d.RE_GP_LINKS, 18.1);
    EXPECT_DOUBLE_EQ(d.RE_BE_LINKS, 6.55);
    // The columns left to right, none over another: position, title (right-aligned),
    // quantity (right-aligned), unit, text; the article number in the text column.
    EXPECT_DOUBLE_EQ(d.RE_POS_LINKS, 2.05);
    EXPECT_DOUBLE_EQ(d.RE_TIT_LINKS, 4.05);
    EXPECT_DOUBLE_EQ(d.RE_MENGE_LINKS, 5.25);
    EXPECT_DOUBLE_EQ(d.RE_MEEINH_LINKS, 5.35);
    // The article number shares the text column at 6.55. The other positions rise towards it:
    // 2.05, 4.05, 5.25, 5.35.
    EXPECT_DOUBLE_EQ(d.RE_AR_LINKS, d.RE_BE_LINKS);
    EXPECT_DOUBLE_EQ(d.RE_RAND_RECHTS, 1);
    EXPECT_EQ(d.RE_TAB, (SchriftSatz{QStringLiteral("Courier New"), 10, 0, 0}));
    EXPECT_EQ(d.RE_Dokument_Art, (SchriftSatz{QStringLiteral("Courier New"), 11, 0, 0}));
    EXPECT_EQ(d.RE_KOPF_A1, (SchriftSatz{QStringLiteral("Arial"), 22, -1, 0}));
}

// ---------------------------------------------------------------------------------------
// Store and load

KINDAUFGABE(einstellungen_umspeichern) {
    // argumente: program folder, Windows folder, client key, settings file,
    //            Windows folder of the new store, settings file of the new store
    Meldungsrecorder meldungen;
    // The child process starts with fresh globals, so what it stores later can come only from the
    // files or from defaults, not from the parent's memory. The folders are redirected before the
    // program folder is worked out.
    ordner_umlenken(argumente[0], argumente[1]);
    Programmordner = programmordner_ermitteln();
    // A stored text that was replaced by the program name, instead of being read from the file,
    // would differ in the parent's byte comparison.
    Programmname = QStringLiteral("ANDERES PROGRAMM");
    mandant_setzen(Programmordner, argumente[2], argumente[3]);
    alle_lesen();
    // Just the Windows folder changes. The program folder stays, so the new client file is created
    // beside the old one under another name, and both can be compared afterwards.
    ordner_umlenken(argumente[0], argumente[4]);
    // Changed only after the load, so that reading used the old file. The client key stays the
    // same, and with it the section prefix; otherwise the two files could not be equal.
    Mandantenkontext.Mandantendatei = argumente[5];
    const Speicherergebnis e = alle_speichern();
    // Exit code 0 needs both: no write refused and no message recorded. A value rejected while
    // loading raises a message, so it also ends in 1.
    return e.ok() && meldungen.meldungen().isEmpty() ? 0 : 1;
}

// Stores the settings, changes the values in the files, lets a second process load and store them
// elsewhere, and compares the bytes. A value that is stored but not read comes back as its default
// and differs from the changed one.
TEST_F(EinstellungsgruppenTest, JederGespeicherteWertKommtInEinemNeuenProzessZurueck) {
    firma();
    // Gives the globals known values, the defaults, since earlier tests in the same process may
    // have changed them.
    alle_lesen();
    ASSERT_TRUE(alle_speichern().ok());
    // Every stored value changed, so that a value that is not read back shows.
    const QByteArray mandant = werte_verstellen(lesen(firmendatei()));
    const QByteArray station = werte_verstellen(lesen(stationsdatei()));
    ASSERT_TRUE(schreiben(firmendatei(), mandant));
    ASSERT_TRUE(schreiben(stationsdatei(), station));
    // Every key of the client file: [Allgemein] with and without prefix, [Artikel], [Nexaro],
    // [Drucken] with the fourth firm font, [Pfade], [Formular], [Kasse], [Sound], [Buchen],
    // [Rechnung], [Rechnungen], and the firm master data with their print flags.
    ASSERT_EQ(mandant.count('='), 35 + 3 + 1 + 1 + 39 + 19 + 143 + 3 + 5 + 1 + 8 + 117 + 20 + 20);

    // The child needs its own Windows folder; with the old one it would overwrite the very
    // workstation file it is compared with.
    const QString neuer_windowsordner = wurzel_.path() + QStringLiteral("/windows2/");
    QDir().mkpath(neuer_windowsordner);
    QProcess p;
    // The arguments after the task name arrive in the child as argumente[0] to argumente[5], so
    // their order here must match the order in which it uses them.
    p.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("einstellungen_umspeichern"),
                                  programmordner(), windowsordner(), QStringLiteral("FIRMA"),
                                  QStringLiteral("ZELVO0.INI"), neuer_windowsordner, QStringLiteral("ZELVO1.INI")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    // The same file again, except the letterhead folder, which every load sets to the program folder.
    QByteArray erwartet = mandant;
    // Stops before the carriage return, so the replacement keeps the line break.
    const QRegularExpression koord(QStringLiteral("Koord_Pfad=[^\r]*"));
    erwartet =
        QString::fromLatin1(erwartet).replace(koord, QStringLiteral("Koord_Pfad=") + programmordner()).toLatin1();
    const QByteArray neu = lesen(programmordner() + QStringLiteral("ZELVO1.INI"));
    // Equal bytes also mean equal order and number format. That works because parent and child
    // store through the same sequence of writers.
    EXPECT_EQ(neu.toStdString(), erwartet.toStdString());
    EXPECT_EQ(lesen(neuer_windowsordner + QStringLiteral("ZELVO_S.INI")).toStdString(), station.toStdString());
}

// Pins the complete file. The account is text and keeps its leading zero, a number that is not
// negative gets a blank in front (" 3"), and -1 gets none. [Sound] and [Buchen] carry no client
// prefix, so clients that share a file share these values.
TEST_F(EinstellungsgruppenTest, KasseUndSoundByteGenau) {
    firma();
    KASSENKONTO = QStringLiteral("01000");
    KASSEX = 3;
    KASSEY = 0;
    SOUND_BEGINN = -1;
    SOUND_OKOFF = 0;
    SOUND_FILE_BEGINN = QStringLiteral("Ding.WAV");
    SOUND_FILE_OKOFF = QStringLiteral("Tada.wav");
    BUCHUNG_DOP_TEXT = QStringLiteral("-DoB-");
    RETURN_BEEP = -1;
    ASSERT_TRUE(kasse_speichern(Abschnittsvorsatz()).ok());
    ASSERT_TRUE(sound_speichern().ok());
    EXPECT_EQ(lesen(firmendatei()).toStdString(),
              "[Mandant-FIRMA-Kasse]\r\nKASSENKONTO=01000\r\nKASSEX= 3\r\nKASSEY= 0\r\n\r\n"
              "[Sound]\r\nSOUND_BEGINN=-1\r\nSOUND_OKOFF= 0\r\nSOUND_FILE_BEGINN=Ding.WAV\r\n"
              "SOUND_FILE_OKOFF=Tada.wav\r\nRETURN_BEEP=-1\r\n\r\n"
              "[Buchen]\r\nBUCHUNG_DOP_TEXT=-DoB-\r\n");
}

// The exact stored text of a few values of every group.
TEST_F(EinstellungsgruppenTest, GespeicherteTexte) {
    firma();
    // Loads the defaults first; values that are not set below, such as MWST_1 or the size of
    // RE_KOPF_B1, are then known too.
    alle_lesen();
    Standard_Uhrzeit = 7.0 / 24;  // 07:00
    Sort = -1;
    Gitter_Gesamt_Uebersicht = 0;
    Ansicht_3D = 0;
    Bitte_Warten = -1;
    Anzeige_Assistent_Start = 0;
    Termin_Pfad = QStringLiteral("/daten/termine/");
    MWST_2 = 7.5;
    Kalk_KommaStellen = 3;
    DruckLayout.Rand_links = 1.5;
    DruckLayout.Von_Tag = 15;
    DruckLayout.FO_SA_KURZZ = 1.75;
    DruckLayout.FO_SEITENZAHL_OBEN = 5.5;
    EURO_WAEHRUNG = -1;
    DruckLayout.RE_KOPF_b1.Name = QStringLiteral("Times New Roman");
    DruckLayout.RE_ab_Seite2_drucken = 0;
    DruckLayout.RE_BE_LINKS = 2.5;
    ASSERT_TRUE(alle_speichern().ok());
    const QByteArray m = lesen(firmendatei());
    const QByteArray s = lesen(stationsdatei());
    // The line breaks around each text make it match a whole line, so neither a longer key nor a
    // longer value can pass. The literal is split after \xDC because the compiler would otherwise
    // take the following "be" as more hex digits.
    for (const char* zeile : {"\r\nStandard_Uhrzeit= .291666666666667\r\n",
                              "\r\nSort=-1\r\n",
                              "\r\nGitter_Gesamt_\xDC"
                              "bersicht= 0\r\n",
                              "\r\nBS_Termine=-1\r\n",
                              "\r\nmax_Darstellung_Artikel= 300\r\n",
                              "\r\nTermin_Pfad=/daten/termine/\r\n",
                              "\r\nMWST_1= 19\r\n",
                              "\r\nMWST_2= 7.5\r\n",
                              "\r\nMWST_BRUTTO=-1\r\n",
                              "\r\nKalk_KommaStellen= 3\r\n",
                              "\r\nRand_links= 1.5\r\n",
                              "\r\nVon_Tag= 15\r\n",
                              "\r\nZEICHEN_FIRMA1_BOLD=-1\r\n",
                              "\r\nFu\xDFzeile=",
                              "\r\nFO_SA_KURZZ= 1.75\r\n",
                              "\r\nFO_SEITENZAHL_OBEN= 5.5\r\n",
                              "\r\nEURO_FAKTOR= .529\r\n",
                              "\r\nEURO_W\xC4HRUNG=-1\r\n",
                              "\r\nRE_KOPF_B1_FONT=Times New Roman\r\n",
                              "\r\nRE_KOPF_B1_SIZE= 8\r\n",
                              "\r\nRE_ab_Seite2_drucken= 0\r\n",
                              "\r\nRE_BE_LINKS= 2.5\r\n",
                              "\r\nRE_Dokument_Art_FONT=Courier New\r\n",
                              "\r\nKASSEX= 0\r\n",
                              "\r\nSOUND_FILE_OKOFF=Ding.WAV\r\n"})
        EXPECT_TRUE(m.contains(zeile)) << zeile;
    // DLL_TEST is checked together with its section header, which also proves that it is the first
    // key of [Sonstiges].
    for (const char* zeile : {"\r\nAnsicht_3D= 0\r\n", "\r\nBitte_Warten=-1\r\n", "\r\nAnzeige_Assistent_Start= 0\r\n",
                              "[Sonstiges]\r\nDLL_TEST= 0\r\n"})
        EXPECT_TRUE(s.contains(zeile)) << zeile;
    EXPECT_TRUE(s.startsWith("[Allgemein]\r\nKleine_Hilfe=-1\r\n"));

    // 08:30 set, stored and loaded again is 08:30.
    Standard_Uhrzeit = 8.5 / 24;
    ASSERT_TRUE(grundeinstellungen_speichern(Abschnittsvorsatz()).ok());
    // Cleared so that the value checked below must come from the file.
    Standard_Uhrzeit = 0;
    grundeinstellungen_lesen(Abschnittsvorsatz());
    // Compared in whole minutes, because the day fraction 8.5 / 24 has no exact decimal text:
    // 0.354166... times 1440 rounds to 510.
    EXPECT_EQ(qRound(Standard_Uhrzeit * 24 * 60), 8 * 60 + 30);
}

TEST_F(EinstellungsgruppenTest, ZahlenFormenBeimLesen) {
    firma();
    // Values as somebody might type them: with and without the leading blank, with a comma, empty,
    // not a number, and with keys in another case.
    firmendatei_schreiben(
        "[Allgemein]\r\nMWST_1=16\r\nMWST_2=7,5\r\n"
        "[Mandant-FIRMA-Drucken]\r\nRand_links=1.5\r\nRand_rechts= 1.5\r\nRand_oben=1,5\r\n"
        "Kopfzeile_drucken=-1\r\nVon_Tag=2.7\r\nBis_Monat=\r\nVon_Monat=abc\r\n"
        "[Mandant-FIRMA-Rechnungen]\r\nre_kopf_b1_font=Verdana\r\nRE_AB_SEITE2_DRUCKEN=0\r\n"
        "[Mandant-FIRMA-Formular]\r\nFO_SA_KOPF=0.5\r\nFO_KA_KOPF=1.5\r\n");
    mwst_lesen(Abschnittsvorsatz());
    EXPECT_DOUBLE_EQ(MWST_1, 16);
    EXPECT_DOUBLE_EQ(MWST_2, 7);  // a comma is no decimal separator
    druckeinstellungen_lesen(Abschnittsvorsatz());
    EXPECT_DOUBLE_EQ(DruckLayout.Rand_links, 1.5);
    EXPECT_DOUBLE_EQ(DruckLayout.Rand_rechts, 1.5);
    // Like MWST_2 above, reading ends at the comma: "1,5" gives 1, while "1.5" gives 1.5 with or
    // without the blank.
    EXPECT_DOUBLE_EQ(DruckLayout.Rand_oben, 1);
    EXPECT_EQ(DruckLayout.Kopfzeile_drucken, -1);
    // The file has this key in lower case, so key names are matched without regard to case.
    EXPECT_EQ(DruckLayout.RE_KOPF_b1.Name, QStringLiteral("Verdana"));
    // Von_Tag to Bis_Monat stand in the [Drucken] section but are read by formulare_lesen, not by
    // druckeinstellungen_lesen.
    formulare_lesen(Abschnittsvorsatz());
    EXPECT_EQ(DruckLayout.Von_Tag, 2);     // the profile-integer read stops at the point
    EXPECT_EQ(DruckLayout.Bis_Monat, 12);  // empty: the default
    EXPECT_EQ(DruckLayout.Von_Monat, 0);   // no number
    EXPECT_EQ(DruckLayout.FO_SA_KOPF, 0);  // flags: nearest, halves to even
    EXPECT_EQ(DruckLayout.FO_KA_KOPF, 2);
    rechnungskopf_lesen();
    EXPECT_EQ(DruckLayout.RE_ab_Seite2_drucken, 0);
    // Text that is not a number, or only partly one, is taken without a message; a value that does
    // not fit its type does raise one.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Afa_Pfad in the same section takes effect, which proves that the section was read and that
// Koord_Pfad alone is ignored. Backslashes of a stored path come back as slashes.
TEST_F(EinstellungsgruppenTest, KoordPfadVonHandHatKeineWirkung) {
    firma();
    firmendatei_schreiben("[Mandant-FIRMA-Pfade]\r\nKoord_Pfad=C:\\ANDERS\\\r\nAfa_Pfad=C:\\FIBU\\AFA\\\r\n");
    pfade_lesen(Abschnittsvorsatz());
    EXPECT_EQ(Koord_Pfad, programmordner());
    EXPECT_EQ(Afa_Pfad, QStringLiteral("C:/FIBU/AFA/"));
}

// ---------------------------------------------------------------------------------------
// Clients

TEST_F(EinstellungsgruppenTest, ZweiMandantenBehaltenIhreWerte) {
    // Stores values for one client, then for another with its own file, and loads each again.
    // Values that leak through the shared globals or into the wrong section would show.
    mandant_setzen(programmordner(), QStringLiteral("FIRMA"), QStringLiteral("ZELVO0.INI"));
    alle_lesen();
    MWST_1 = 16;
    Sort = -1;
    Budget_Pfad = QStringLiteral("/firma/budget/");
    DruckLayout.FO_JO_TEXT = 12;
    Kleine_Hilfe = 0;  // a flag of the workstation
    ASSERT_TRUE(alle_speichern().ok());

    mandant_setzen(programmordner(), QStringLiteral("DEMO"), QStringLiteral("ZELVO1.INI"));
    // Set against the stored 0, so that the 0 expected after the load must come from the
    // workstation file and not from memory.
    Kleine_Hilfe = -1;
    alle_lesen();
    EXPECT_EQ(Kleine_Hilfe, 0);  // in force whatever client is open
    // The second client's file does not exist yet, so the defaults must replace the 16 and the
    // other values still in the globals.
    EXPECT_DOUBLE_EQ(MWST_1, 19);
    EXPECT_EQ(Sort, 0);
    EXPECT_EQ(Budget_Pfad, programmordner());
    MWST_1 = 17;
    Sort = 0;
    Budget_Pfad = QStringLiteral("/demo/budget/");
    DruckLayout.FO_JO_TEXT = 13;
    ASSERT_TRUE(alle_speichern().ok());

    // A third client in the first client's file: its own sections, the unprefixed rates shared.
    mandant_setzen(programmordner(), QStringLiteral("ZWEI"), QStringLiteral("ZELVO0.INI"));
    // The file has no [Mandant-ZWEI-...] sections, so its prefixed groups fall back to defaults.
    // MWST_1 sits in the unprefixed [Allgemein] and therefore gives the first client's 16.
    alle_lesen();
    EXPECT_EQ(Sort, 0);
    EXPECT_DOUBLE_EQ(DruckLayout.FO_JO_TEXT, 11.5);
    EXPECT_DOUBLE_EQ(MWST_1, 16);

    mandant_setzen(programmordner(), QStringLiteral("FIRMA"), QStringLiteral("ZELVO0.INI"));
    alle_lesen();
    EXPECT_DOUBLE_EQ(MWST_1, 16);
    EXPECT_EQ(Sort, -1);
    EXPECT_EQ(Budget_Pfad, QStringLiteral("/firma/budget/"));
    EXPECT_DOUBLE_EQ(DruckLayout.FO_JO_TEXT, 12);

    mandant_setzen(programmordner(), QStringLiteral("DEMO"), QStringLiteral("ZELVO1.INI"));
    // Loads over the first client's values: MWST_1 must go from 16 to 17 and FO_JO_TEXT from 12 to
    // 13.
    alle_lesen();
    EXPECT_DOUBLE_EQ(MWST_1, 17);
    EXPECT_EQ(Sort, 0);
    EXPECT_EQ(Budget_Pfad, QStringLiteral("/demo/budget/"));
    EXPECT_DOUBLE_EQ(DruckLayout.FO_JO_TEXT, 13);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(EinstellungsgruppenTest, OhneMandantGeltenVorgabenUndKeineDateiAendertSich) {
    // A client file of the program folder whose unprefixed sections a read could reach.
    datei_anlegen(QStringLiteral("ZELVO0.INI"),
                  "[Allgemein]\r\nMWST_1= 16\r\nSort=-1\r\n[Drucken]\r\nRand_links= 3\r\n");
    const QByteArray vorher = lesen(firmendatei());
    // Without a client the prefix is empty, so the section names equal the unprefixed ones in the
    // file. A reader that reached it would return 16, -1 and 3 instead of the defaults.
    alle_lesen();
    EXPECT_DOUBLE_EQ(MWST_1, 19);
    EXPECT_EQ(Sort, 0);
    EXPECT_DOUBLE_EQ(DruckLayout.Rand_links, 2);
    EXPECT_EQ(Kundendienst_Pfad, QString());

    MWST_1 = 20;
    Sort = -1;
    Kleine_Hilfe = 0;
    const Speicherergebnis e = alle_speichern();
    // Client values that are not written because no client is open do not count as refused, so the
    // result stays ok.
    EXPECT_TRUE(e.ok());
    // Checks that no new file appeared in the program folder; the next line checks that the
    // existing one kept its bytes.
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"ZELVO0.INI"});
    EXPECT_EQ(lesen(firmendatei()), vorher);
    // The workstation's flags are written all the same.
    EXPECT_TRUE(lesen(stationsdatei()).contains("\r\nKleine_Hilfe= 0\r\n"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Faults

TEST_F(EinstellungsgruppenTest, ZuGrosserWertGibtVorgabeUndMeldungUndDasLesenGehtWeiter) {
    // The previous client's values must not survive a bad value of the next one.
    firma();
    // None of the three equals its default (0, 0 and -1), so a value that was merely left alone
    // would be noticed.
    Sort = -1;
    KASSEX = 5;
    DruckLayout.FO_SA_KOPF = 7;
    firmendatei_schreiben(
        "[Mandant-FIRMA-Allgemein]\r\nSort=40000\r\nSteuer=0\r\n"
        "[Allgemein]\r\nMWST_1= 19\r\n"
        "[Mandant-FIRMA-Kasse]\r\nKASSENKONTO=01600\r\nKASSEX=99999\r\nKASSEY= 4\r\n"
        "[Mandant-FIRMA-Formular]\r\nFO_SA_KOPF=32767.5\r\nFO_KA_KOPF=-32768\r\nFO_KP_KOPF_BOLD=70000\r\n"
        "[Mandant-FIRMA-Drucken]\r\nVon_Tag=40000\r\nBis_Tag=30\r\n");
    const QString v = Abschnittsvorsatz();
    // The values must fit 16 bits, -32768 to 32767. One outside gives the default and a message,
    // and the reader goes on: after Sort=40000, Steuer=0 is still taken.
    grundeinstellungen_lesen(v);
    mwst_lesen(v);
    kasse_lesen(v);
    formulare_lesen(v);
    EXPECT_EQ(Sort, 0);
    EXPECT_EQ(Steuer, 0);
    EXPECT_DOUBLE_EQ(MWST_1, 19);
    EXPECT_EQ(KASSENKONTO, QStringLiteral("01600"));
    EXPECT_EQ(KASSEX, 0);
    EXPECT_EQ(KASSEY, 4);
    // Rounding comes before the range check: 32767.5 goes to the even neighbour 32768, which no
    // longer fits. The lowest value, -32768, is accepted in the next line.
    EXPECT_EQ(DruckLayout.FO_SA_KOPF, -1);
    EXPECT_EQ(DruckLayout.FO_KA_KOPF, -32768);
    // The key FO_KP_KOPF_BOLD belongs to the font FO_KP_KOPF1. Its bad value resets the bold flag
    // alone and raises one message; the font name comes from its own missing key.
    EXPECT_EQ(DruckLayout.FO_KP_KOPF1.Fett, -1);
    EXPECT_EQ(DruckLayout.FO_KP_KOPF1.Name, QStringLiteral("Arial"));
    EXPECT_EQ(DruckLayout.Von_Tag, 1);
    EXPECT_EQ(DruckLayout.Bis_Tag, 30);

    const auto& m = meldungen_.meldungen();
    // Must stop the test if the number differs, because the loop below uses the same index for the
    // five expected texts.
    ASSERT_EQ(m.size(), 5);
    // The messages follow the order of reading: first the order of the calls above, then the order
    // inside formulare_lesen, where Von_Tag comes after the fonts. The value is quoted as it
    // stands in the file.
    const QStringList schluessel = {QStringLiteral("[Mandant-FIRMA-Allgemein] Sort = 40000"),
                                    QStringLiteral("[Mandant-FIRMA-Kasse] KASSEX = 99999"),
                                    QStringLiteral("[Mandant-FIRMA-Formular] FO_SA_KOPF = 32767.5"),
                                    QStringLiteral("[Mandant-FIRMA-Formular] FO_KP_KOPF_BOLD = 70000"),
                                    QStringLiteral("[Mandant-FIRMA-Drucken] Von_Tag = 40000")};
    for (int i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i].titel, QStringLiteral("Fehler ! 6"));
        EXPECT_EQ(m[i].text, QStringLiteral("Ein Fehler ist aufgetreten ! Nr.: 6\r\u00DCberlauf\r") + schluessel[i]);
        EXPECT_EQ(m[i].stil, 0);
    }
}

TEST_F(EinstellungsgruppenTest, AbgelehnteSchreibvorgaengeWerdenGemeldet) {
    firma();
    alle_lesen();
    // The client file cannot be written: a folder has its name.
    ASSERT_TRUE(QDir().mkpath(firmendatei()));
    Speicherergebnis e = kasse_speichern(Abschnittsvorsatz());
    EXPECT_FALSE(e.ok());
    // One refusal per key: the group has KASSENKONTO, KASSEX and KASSEY.
    EXPECT_EQ(e.abgelehnte_schluessel, 3);
    EXPECT_EQ(e.abgelehnte_dateien, QStringList{firmendatei()});
    e += dlltest_speichern();  // the workstation file takes its key
    EXPECT_EQ(e.abgelehnte_schluessel, 3);
    e += mwst_speichern(Abschnittsvorsatz());
    // mwst_speichern adds its four keys, two for [Allgemein] and two for the client's section, so
    // 3 + 4 = 7.
    EXPECT_EQ(e.abgelehnte_schluessel, 7);
    // The keys are counted one by one, but a file that refused several groups is listed once.
    EXPECT_EQ(e.abgelehnte_dateien.size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // the caller reports

    // The writers themselves stay silent, so one call with the summed result gives one message,
    // however many keys were refused.
    einstellungen_schreibfehler_melden(e);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Ein Fehler ist aufgetreten ! Nr.: 75\rFehler beim Zugriff auf Pfad/Datei\r")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(firmendatei()));
    // A result without refusals adds no message, so it can be passed on without checking ok()
    // first.
    einstellungen_schreibfehler_melden(dlltest_speichern());
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

// ---------------------------------------------------------------------------------------
// Key counts and order

TEST_F(EinstellungsgruppenTest, JedeGruppeSpeichertSovieleSchluesselWieBeschrieben) {
    // The groups are stored one after another into the same file, so the counts add up. Moving a
    // call changes the expected numbers after it.
    firma();
    alle_lesen();
    const QString v = Abschnittsvorsatz();
    const QString d = firmendatei();
    // Reads the section again at each call, so it counts what is stored at that moment.
    auto anzahl = [&](const char* abschnitt) { return schluessel_von(d, QString::fromUtf8(abschnitt)).size(); };

    ASSERT_TRUE(grundeinstellungen_speichern(v).ok());
    // Client [Allgemein]: Sort .. Alte_Termine 4, Druck_Zeile .. Buchen_Text 8,
    // BS_Saldenliste .. Bild_Dienst 19, Standard_Uhrzeit 1.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Allgemein"), 4 + 8 + 19 + 1);
    EXPECT_EQ(anzahl("Allgemein"), 1);  // BS_Termine
    EXPECT_EQ(anzahl("Mandant-FIRMA-Artikel"), 1);
    EXPECT_EQ(anzahl("Mandant-FIRMA-Nexaro"), 1);
    // The nine user-interface flags and the two assistant flags.
    EXPECT_EQ(schluessel_von(stationsdatei(), QStringLiteral("Allgemein")).size(), 9 + 2);

    ASSERT_TRUE(druckeinstellungen_speichern(v).ok());
    EXPECT_EQ(anzahl("Mandant-FIRMA-Drucken"), 35);
    ASSERT_TRUE(pfade_speichern(v).ok());
    EXPECT_EQ(anzahl("Mandant-FIRMA-Pfade"), 19);
    ASSERT_TRUE(formulare_speichern(v).ok());
    // [Formular] counted in its table: SA 13, KA 11, KP 14 and 3 fonts, footer and header
    // fonts, KOPF_CENTER, SA and KA fonts, JO 11, BI 16, JO and BI fonts, 3 display keys.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Formular"), 13 + 11 + 14 + 3 * 4 + 2 * 4 + 1 + 6 * 4 + 11 + 16 + 6 * 4 + 3);
    EXPECT_EQ(anzahl("Mandant-FIRMA-Formular"), 137);
    ASSERT_TRUE(seitenzahl_speichern().ok());
    // The page number keys share the section with the lists but have their own writer. Together
    // they make the 143 that the round trip test counts for [Formular].
    EXPECT_EQ(anzahl("Mandant-FIRMA-Formular"), 137 + 6);
    ASSERT_TRUE(mwst_speichern(v).ok());
    // mwst_speichern writes to two places: two keys without prefix, shared by the clients of a
    // file, and two in the client's own section, which brings that from 32 to 34.
    EXPECT_EQ(anzahl("Allgemein"), 1 + 2);
    EXPECT_EQ(anzahl("Mandant-FIRMA-Allgemein"), 32 + 2);
    ASSERT_TRUE(kasse_speichern(v).ok());
    EXPECT_EQ(anzahl("Mandant-FIRMA-Kasse"), 3);
    ASSERT_TRUE(sound_speichern().ok());
    EXPECT_EQ(anzahl("Sound"), 5);
    EXPECT_EQ(anzahl("Buchen"), 1);
    ASSERT_TRUE(kalkeinstellungen_speichern(v).ok());
    EXPECT_EQ(anzahl("Mandant-FIRMA-Allgemein"), 34 + 1);
    EXPECT_EQ(anzahl("Mandant-FIRMA-Rechnung"), 8);
    ASSERT_TRUE(briefkopf_speichern().ok());
    // Sixteen letterhead fonts with four keys each, and four single keys: 68.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Rechnungen"), 16 * 4 + 4);
    ASSERT_TRUE(rechnungslayout_speichern().ok());
    // Head 25, columns 8, margins 4, three fonts; in [Drucken] only the fourth firm font is new.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Rechnungen"), 68 + 25 + 8 + 4 + 3 * 4);
    // The layout writer stores 19 keys in this section. 15 of them are there already and are
    // overwritten; the four of ZEICHEN_FIRMA are added.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Drucken"), 35 + 4);
    // Still 35, although rechnungslayout_speichern writes two keys here: MWST_BRUTTO and
    // KONTO_ANZEIGE already exist from mwst_speichern.
    EXPECT_EQ(anzahl("Mandant-FIRMA-Allgemein"), 35);
    ASSERT_TRUE(dlltest_speichern().ok());
    EXPECT_EQ(schluessel_von(stationsdatei(), QStringLiteral("Sonstiges")), QStringList{"DLL_TEST"});
}

// Starts from a missing file, so the sections hold exactly what this one writer stores; in the
// count test its keys are mixed with those of other writers.
TEST_F(EinstellungsgruppenTest, RechnungslayoutSchreibtSeineTeilmenge) {
    firma();
    alle_lesen();
    ASSERT_TRUE(rechnungslayout_speichern().ok());
    EXPECT_EQ(
        schluessel_von(firmendatei(), QStringLiteral("Mandant-FIRMA-Drucken")),
        (QStringList{"Datei_Druck", "Kopfzeile", QStringLiteral("Fußzeile"), "ZEICHEN_FIRMA_FONT", "ZEICHEN_FIRMA_SIZE",
                     "ZEICHEN_FIRMA_BOLD", "ZEICHEN_FIRMA_ITALIC", "ZEICHEN_TAB_FONT", "ZEICHEN_TAB_SIZE",
                     "ZEICHEN_TAB_BOLD", "ZEICHEN_TAB_ITALIC", "Rand_links", "Rand_rechts", "Rand_unten", "Rand_oben",
                     "Kopfzeile_oben", "Fusszeile_oben", "Kopfzeile_drucken", "Fusszeile_drucken"}));
    const QStringList re = schluessel_von(firmendatei(), QStringLiteral("Mandant-FIRMA-Rechnungen"));
    // 25 head keys, 8 columns, 4 margins and 3 fonts of 4 keys: 25 + 8 + 4 + 12 = 49. The fixed
    // positions below rest on this split.
    ASSERT_EQ(re.size(), 49);
    EXPECT_EQ(re.first(), QStringLiteral("RE_KOPF_CENTER"));
    // Index 24 is the last of the 25 head keys. The 13 entries from there are that key, the 8
    // columns and the 4 margins, so both borders of the column block are checked.
    EXPECT_EQ(re.mid(24, 13), (QStringList{"RE_PROJEKT_OBEN", "RE_MENGE_LINKS", "RE_MEEINH_LINKS", "RE_TIT_LINKS",
                                           "RE_POS_LINKS", "RE_AR_LINKS", "RE_BE_LINKS", "RE_EP_LINKS", "RE_GP_LINKS",
                                           "RE_RAND_UNTEN", "RE_RAND_OBEN", "RE_RAND_LINKS", "RE_RAND_RECHTS"}));
    EXPECT_EQ(re.last(), QStringLiteral("RE_Dokument_Art_ITALIC"));
    EXPECT_EQ(schluessel_von(firmendatei(), QStringLiteral("Mandant-FIRMA-Allgemein")),
              (QStringList{"MWST_BRUTTO", "KONTO_ANZEIGE"}));
    EXPECT_FALSE(warten_aktiv());
}

TEST_F(EinstellungsgruppenTest, PfadeInDerReihenfolgeDesSpeicherns) {
    firma();
    alle_lesen();
    const QString datei = firmendatei();
    Hostmodul h;
    // The hook writes a key of its own, so its place in the section shows when pfade_speichern
    // calls it: between Koord_Pfad and Bilanz_Pfad.
    h.programm_pfade_schreiben = [&] {
        ini_schreiben(Abschnittsvorsatz() + QStringLiteral("Pfade"), QStringLiteral("Überweisungen_Pfad"),
                      programmordner(), datei);
        // An empty result counts as success and is needed for the ok() check below; the 19 keys of
        // the writer and this one make the 20 in the list.
        return Speicherergebnis{};
    };
    hostmodul_einrichten(h);
    const Speicherergebnis e = pfade_speichern(Abschnittsvorsatz());
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(schluessel_von(datei, QStringLiteral("Mandant-FIRMA-Pfade")),
              (QStringList{"Termin_Pfad",
                           "Afa_Pfad",
                           "Budget_Pfad",
                           "Vorbuchen_Pfad",
                           "Banken_Pfad",
                           "Koord_Pfad",
                           QStringLiteral("Überweisungen_Pfad"),
                           "Bilanz_Pfad",
                           "Adressen_Pfad",
                           "Waren_Pfad",
                           "Jumbo_Pfad",
                           "Zeiten_Pfad",
                           "OP_Debitoren_Pfad",
                           "OP_Kreditoren_Pfad",
                           "Dauerbuchen_Pfad",
                           "Projekt_Pfad",
                           "Kundendienst_Pfad",
                           "Zeitschriften_Pfad",
                           "Freistellungen_Pfad",
                           "Versicherungen_Pfad"}));
}

TEST_F(EinstellungsgruppenTest, AllgemeinInDerReihenfolgeDesSpeicherns) {
    firma();
    alle_lesen();
    ASSERT_TRUE(grundeinstellungen_speichern(Abschnittsvorsatz()).ok());
    const QStringList m = schluessel_von(firmendatei(), QStringLiteral("Mandant-FIRMA-Allgemein"));
    // Checks the joints between the blocks instead of all 32 keys: the first block has four
    // entries, so Druck_Zeile opens the second at index 4.
    EXPECT_EQ(m.mid(0, 6), (QStringList{"Sort", "Steuer", "Uhr", "Alte_Termine", "Druck_Zeile", "Druck_Linie"}));
    // Index 11 is the last of the first 4 + 8 keys; BS_Saldenliste then starts the long block at
    // index 12.
    EXPECT_EQ(m.mid(11, 4), (QStringList{"Buchen_Text", "BS_Saldenliste", "Zwi_Bi_erweitert", "Auto_Save"}));
    EXPECT_EQ(m.mid(m.size() - 4),
              (QStringList{"Gitter_Platz", "Spalte_Kontoauszug", "Bild_Dienst", "Standard_Uhrzeit"}));
    EXPECT_EQ(schluessel_von(stationsdatei(), QStringLiteral("Allgemein")),
              (QStringList{"Kleine_Hilfe", "BS_Hauptmenue", "BS_Mitte", "BS_Vollbild", "Menue_Texte_Anzeigen",
                           "Menue_Icons_Anzeigen", "Ansicht_3D", "Bitte_Warten", "Quick_Menue", "Anzeige_Assistent_EBK",
                           "Anzeige_Assistent_Start"}));
    // Stores and reads back in one step. EXPECT_TRUE is used because ASSERT_TRUE returns without a
    // value, which a lambda that returns a list does not allow.
    const QStringList f = [&] {
        EXPECT_TRUE(formulare_speichern(Abschnittsvorsatz()).ok());
        return schluessel_von(firmendatei(), QStringLiteral("Mandant-FIRMA-Formular"));
    }();
    EXPECT_EQ(f.first(), QStringLiteral("FO_SA_OBEN"));
    EXPECT_EQ(f.mid(f.size() - 3), (QStringList{"STEUER_TEXT", "EURO_FAKTOR", QStringLiteral("EURO_WÄHRUNG")}));
    EXPECT_FALSE(warten_aktiv());
}

TEST_F(EinstellungsgruppenTest, RechnungslayoutRuftDieHakenDesProgramms) {
    firma();
    // Runs before the hooks are installed, so this load leaves no entry in the list of calls.
    alle_lesen();
    // Both hooks write into the same list, so it records their order as well as what they saw.
    QStringList aufrufe;
    Hostmodul h;
    // Receives the section prefix from the writer and notes how many keys [..Rechnungen] holds at
    // that moment. The expected 0 means the layout has not stored any of its own yet.
    h.programm_druckeinstellungen_schreiben = [&](const QString& vorsatz) {
        // Before the layout's own keys.
        aufrufe << QStringLiteral("schreiben ") + vorsatz +
                       QString::number(schluessel_von(firmendatei(), vorsatz + QStringLiteral("Rechnungen")).size());
        return Speicherergebnis{};
    };
    h.programm_einstellungen_lesen = [&] {
        // Last: the document layout is read by then.
        aufrufe << QStringLiteral("lesen ") + zahl_text(DruckLayout.RE_GP_LINKS) + zahl_text(KONTO_ANZEIGE);
    };
    hostmodul_einrichten(h);
    DruckLayout.RE_GP_LINKS = 16.5;
    KONTO_ANZEIGE = -1;
    ASSERT_TRUE(rechnungslayout_speichern().ok());
    // Both values are cleared after storing. The reading hook can see 16.5 and -1 only if they
    // have been loaded from the file before it is called.
    DruckLayout.RE_GP_LINKS = 0;
    KONTO_ANZEIGE = 0;
    rechnungsspalten_lesen();
    // The two blanks after "lesen" are the separator and the sign place of 16.5; the -1 follows
    // directly because a negative number has no leading blank.
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("schreiben Mandant-FIRMA-0"), QStringLiteral("lesen  16.5-1")}));
}
