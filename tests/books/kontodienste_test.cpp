// Account text, grid cells, the account box, month-closing texts and deleting an account.
#include "jahrtest.h"

#include "books/gitterzellen.h"
#include "books/kontodienste.h"
#include "books/salden.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "foundation/windows/gitter.h"
#include "foundation/hostmodul.h"
#include "foundation/zugriffscodes.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"

#include <QComboBox>
#include <QFile>
#include <QWidget>

// Runs the account services against the in-memory chart and the record files and reads each result
// back from a widget, a global, a hook or the raw bytes on disk. Accounts go in through
// konto_eintragen as (group, row), while the services take the pair the other way round: the entry
// (2, 7) is asked for as (7, 2). Several tests change globals such as KONTO_ANZEIGE,
// Monatsblattsatz or the host hooks, so each sets what it relies on before the call.
class Kontodienste : public JahrTest {};

// The text comes back five characters wide in both settings, so "2000" gains one blank and "AB"
// three.
TEST_F(Kontodienste, KontotextNachEinstellung) {
    konto_eintragen(2, 7, QStringLiteral("2000"), QStringLiteral("AB"));
    konto_eintragen(2, 8, QStringLiteral("2010"));
    KONTO_ANZEIGE = 0;
    EXPECT_EQ(kontotext_bilden(7, 2), QStringLiteral("2000 "));
    KONTO_ANZEIGE = -1;
    EXPECT_EQ(kontotext_bilden(7, 2), QStringLiteral("AB   "));
    EXPECT_EQ(kontotext_bilden(8, 2), QStringLiteral("     "));  // no short code: five blanks
    KONTO_ANZEIGE = 1;                                           // only -1 switches to the short code
    EXPECT_EQ(kontotext_bilden(7, 2), QStringLiteral("2000 "));
}

TEST_F(Kontodienste, GitterzelleUndKontenliste) {
    QWidget form;
    auto* g = new grundlage::Gitter(3, 3, &form);
    // The grid is found by its object name, where the number in brackets is the index passed as
    // first argument. The form owns the grid and deletes it.
    g->setObjectName(QStringLiteral("gitter(1)"));
    gitter_zelle_setzen(1, &form, 2, 1, QStringLiteral("x"));
    ASSERT_NE(g->item(2, 1), nullptr);
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("x"));
    // The arguments run row, then column: the call with 2, 1 fills item(2, 1) and leaves Row at 2
    // and Col at 1.
    EXPECT_EQ(g->property("Col").toInt(), 1);
    EXPECT_EQ(g->property("Row").toInt(), 2);
    // No grid of that index, or a cell outside: nothing changes.
    gitter_zelle_setzen(0, &form, 0, 0, QStringLiteral("y"));
    // Row 5 lies outside the 3 by 3 grid, and the call after it has no form to search.
    gitter_zelle_setzen(1, &form, 5, 0, QStringLiteral("y"));
    gitter_zelle_setzen(1, nullptr, 0, 0, QStringLiteral("y"));
    EXPECT_EQ(g->item(0, 0), nullptr);

    QWidget haupt;
    auto* box = new QComboBox(&haupt);
    box->setObjectName(QStringLiteral("Combo2"));
    // A leftover entry shows that filling empties the box first, even when the chart has no
    // account to add.
    box->addItem(QStringLiteral("alt"));
    buchhaltungsprogramm::kontenliste_fuellen(&haupt);
    EXPECT_EQ(box->count(), 0);  // a chart without accounts
    // Entered out of order on purpose: the list follows the chart's group and row, so 1/2 and 1/9
    // come before 3/0.
    konto_eintragen(3, 0, QStringLiteral("3000"));
    konto_eintragen(1, 9, QStringLiteral("1090"));
    konto_eintragen(1, 2, QStringLiteral("1020"));
    buchhaltungsprogramm::kontenliste_fuellen(&haupt);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("1020 "));
    EXPECT_EQ(box->itemText(1), QStringLiteral("1090 "));
    EXPECT_EQ(box->itemText(2), QStringLiteral("3000 "));
}

TEST_F(Kontodienste, MonatsblattTexte) {
    // The writer uses the file open under number 6, so this must be open before the call. Closing
    // it below both lets the bytes be read back and sets up the refused call.
    buecherdatei(6).oeffnen(pfad(QStringLiteral("FMONAT.KON")), KONTENBLATTSATZ_LAENGE);
    Monatsblattsatz = KontenblattSatz();
    Monatsblattsatz.Beleg = QStringLiteral("M01");
    EXPECT_TRUE(
        monatsblatt_texte_schreiben(2, QStringLiteral("eins"), QStringLiteral("zwei"), QString(50, QLatin1Char('d'))));
    buecherdatei_schliessen(6);
    // Without the open sheet nothing is written, and the caller learns it.
    EXPECT_FALSE(monatsblatt_texte_schreiben(3, QStringLiteral("drei"), QString(), QString()));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const QByteArray s = satz_bytes(QStringLiteral("FMONAT.KON"), KONTENBLATTSATZ_LAENGE, 2);
    ASSERT_EQ(s.size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(s.mid(13, 9), QByteArray("M01      "));
    // The three texts lie back to back, 40 bytes each, at 48, 88 and 128. Short ones are filled
    // with blanks, and the 50 letters d are cut to 40.
    EXPECT_EQ(s.mid(48, 40), QByteArray("eins").append(QByteArray(36, ' ')));
    EXPECT_EQ(s.mid(88, 4), QByteArray("zwei"));
    EXPECT_EQ(s.mid(128, 40), QByteArray(40, 'd'));
}

TEST_F(Kontodienste, EditorOeffnen) {
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    editor_oeffnen(-1);
    // The hook above holds a reference to the local list, so it is replaced before the list goes
    // out of scope.
    hostmodul().fenster_zeigen = [](const QString&) {};
    EXPECT_EQ(Editorauswahl, -1);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form27")});
}

TEST_F(Kontodienste, KontoLoeschenLaesstKeineSaldenZurueck) {
    konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
    konto_eintragen(8, 4, QStringLiteral("8400"));
    jahr_anlegen();
    // A marker value that shows which fields the deletion leaves alone.
    Kontentabelle[1][0].Art3 = 4;
    ASSERT_TRUE(
        buchen(QStringLiteral("B"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"), 42));
    ASSERT_TRUE(konto_loeschen(0, 1));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("F1000.KON"))));
    const KontoSatz& k = Kontentabelle[1][0];
    EXPECT_FALSE(k.ist_konto());
    EXPECT_EQ(k.Nummer, QStringLiteral("     "));
    EXPECT_EQ(k.Kurzzeichen, QStringLiteral("     "));
    EXPECT_EQ(k.Art3, 4);  // fields the clearing does not name keep their values
    // The trial balance no longer carries the deleted account's totals.
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 0)), QByteArray(32, '\0'));
    // The other side of the posting keeps its totals: 42 as a double at bytes 8 and 24, zeros
    // elsewhere.
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(8, 4)),
              Bytes(32).f64(8, 42).f64(24, 42).daten());
}

TEST_F(Kontodienste, HooksDesProgramms) {
    konto_eintragen(2, 7, QStringLiteral("2000"), QStringLiteral("AB"));
    const Hostmodul h = buchhaltung_hostmodul();
    bool gefunden = false;
    QString text = QStringLiteral("AB");
    // Both arguments are passed by reference: the short code AB is found and replaced by the
    // account's number text.
    h.konto_pruefen(gefunden, text);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(text, QStringLiteral("2000 "));
    EXPECT_EQ(h.kontotext_bilden(7, 2), QStringLiteral("2000 "));
    // Only the cell that holds the account holds one; a cell beyond the chart none.
    EXPECT_TRUE(h.konto_vorhanden(7, 2));
    EXPECT_FALSE(h.konto_vorhanden(8, 2));
    EXPECT_FALSE(h.konto_vorhanden(331, 2));
    EXPECT_FALSE(h.konto_vorhanden(7, 10));
    QWidget form;
    auto* g = new grundlage::Gitter(2, 2, &form);
    g->setObjectName(QStringLiteral("gitter(0)"));
    h.gitter_zelle_setzen(0, &form, 1, 1, QStringLiteral("z"));
    ASSERT_NE(g->item(1, 1), nullptr);
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("z"));
}
