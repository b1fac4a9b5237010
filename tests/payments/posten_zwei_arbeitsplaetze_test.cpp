// The open items, the pending transfers and the own banks on two workstations at once: the
// debtors', creditors', transfers' and master-data windows of A change only the entry A chose;
// the items B's bookings add, and B's new entries, changes and deletes, stay.
#include "fensterhilfe.h"
#include "listenprobe.h"

#include "books/nebendateien.h"
#include "books/offeneposten.h"
#include "foundation/bankbearbeitung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/modulordner.h"
#include "foundation/nebendateiliste.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form41.h"
#include "payments/mahntexte.h"
#include "payments/ueberweisungen.h"
#include "payments/windows/Form86.h"
#include "payments/windows/Form59.h"
#include "payments/windows/Form60.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>

#include <optional>

namespace {

// The client FIRMA at basis, the automatic store on or off.
void mandant_einrichten(const QString& basis, bool automatisch) {
    listenprobe_mandant(basis, automatisch);
    Buchungsjahr = QStringLiteral("2024");
}

// Both lists have the same type, so the conditional yields a reference to the global list itself
// and not a copy; the same holds for the counter below.
auto& posten_von(bool debitor) { return debitor ? Debitorenliste : Kreditorenliste; }
int16_t& letzter_von(bool debitor) { return debitor ? Debitoren_Letzter : Kreditoren_Letzter; }
QString datei_von(bool debitor) {
    return debitor ? debitoren_pfad() + QStringLiteral(".OPD") : kreditoren_pfad() + QStringLiteral(".OPK");
}

// Positions count from 1. The callers take a result below 1 as "no such name" and must test it
// before they index the list.
int stelle_von(bool debitor, const QString& name) {
    return listenprobe_stelle(name, letzter_von(debitor),
                              [debitor](int i) { return posten_von(debitor)[size_t(i)].Name1; });
}

// The pair says what is to happen: a shown item with a new one is a change, a shown item with
// nothing is a deletion. True means that the change was applied and the file written as well.
bool posten_tun(bool debitor, const std::optional<OffenerPostenSatz>& gezeigt,
                const std::optional<OffenerPostenSatz>& neu) {
    bool geschrieben = false;
    // The call stands left of &&, so geschrieben is read only after offene_posten_aendern has set
    // it.
    return offene_posten_aendern(debitor, {gezeigt, neu}, true, &geschrieben).angewandt() && geschrieben;
}

// Builds the probe for one of the two item lists. The lambdas capture debitor and automatisch by
// value because the probe is kept in a static table and outlives this call.
Listenprobe postenprobe(bool debitor, bool automatisch) {
    Listenprobe p;
    // The name becomes the suffix of the test's name, so it has to differ for each of the four
    // combinations and may hold only letters, digits and underscores.
    p.name = debitor ? (automatisch ? "Debitoren" : "Debitoren_beim_Schliessen")
                     : (automatisch ? "Kreditoren" : "Kreditoren_beim_Schliessen");
    p.einrichten = [automatisch](const QString& basis) {
        mandant_einrichten(basis, automatisch);
        mahntext_vorbelegen();
        OP_Debitoren_Pfad = OP_Kreditoren_Pfad = Mandantenkontext.Mandantenordner;
    };
    p.laden = [debitor] {
        if (debitor)
            debitoren_laden(OP_Debitoren_Pfad, Dateinamen.OP_Debitoren, 0);
        else
            kreditoren_laden(OP_Kreditoren_Pfad, Dateinamen.OP_Kreditoren, 0);
    };
    // A new item as a booking puts it into the list.
    p.neu = [debitor](const QString& name, int betrag) {
        // The name serves as document number too, so two items of different names never share a
        // number.
        OffenerPostenEingabe e;
        e.Name1 = name;
        e.Beleg = name;
        e.Forderungsdatum = QStringLiteral("01.03.2024");
        e.Termin = QStringLiteral("31.03.2024");
        e.Forderung = betrag;
        return debitor ? debitor_einfuegen(e) : kreditor_einfuegen(e);
    };
    p.aendern = [debitor](const QString& name, int betrag) {
        const int i = stelle_von(debitor, name);
        if (i < 1) return false;
        // The copy takes the new amount while the list entry stays untouched: the entry goes along
        // as the state that was shown, the copy as the state wanted.
        OffenerPostenSatz s = posten_von(debitor)[size_t(i)];
        s.Forderung = betrag;
        return posten_tun(debitor, posten_von(debitor)[size_t(i)], s);
    };
    p.loeschen = [debitor](const QString& name) {
        const int i = stelle_von(debitor, name);
        // The test of i comes first, so a name that is missing never indexes the list.
        return i >= 1 && posten_tun(debitor, posten_von(debitor)[size_t(i)], std::nullopt);
    };
    // Reads names and amounts from the stored file and not from the lists in memory, so it shows
    // what both workstations left behind.
    p.datei = [debitor] {
        return listenprobe_datei(
            offene_posten_art(debitor), datei_von(debitor), [](const OffenerPostenSatz& s) { return s.Name1; },
            [](const OffenerPostenSatz& s) { return s.Forderung; });
    };
    // The return type is spelled out because the two branches make pointers to different window
    // classes.
    p.oeffnen = [debitor]() -> std::unique_ptr<QWidget> {
        if (debitor) return std::make_unique<zahlungen::Form59>();
        return std::make_unique<zahlungen::Form60>();
    };
    // The item's line of the overview.
    p.waehlen = [debitor](QWidget& f, const QString& name) {
        auto* liste = kind<QListWidget>(&f, debitor ? QStringLiteral("Outline2") : QStringLiteral("List1"));
        const int stelle = stelle_von(debitor, name);
        // Head lines stand between the items, so the row is no position in the list; each line's
        // user data is compared instead.
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->data(Qt::UserRole).toInt() == stelle) liste->setCurrentRow(i);
    };
    p.betragsbox = [debitor](QWidget& f) {
        return kind<QLineEdit>(&f, debitor ? QStringLiteral("Text8") : QStringLiteral("Text4"));
    };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// Same search as stelle_von, over the transfers and by the recipient's name.
int ueberweisung_stelle(const QString& name) {
    return listenprobe_stelle(name, Ueberweisungsliste.Anzahl,
                              [](int i) { return Ueberweisungsliste.Eintrag[size_t(i)].EMPF_NAME; });
}

bool ueberweisung_tun(const std::optional<UeberweisungSatz>& gezeigt, const std::optional<UeberweisungSatz>& neu) {
    // An empty result counts as failure, just like a change that was not applied.
    const std::optional<Ueberweisungsergebnis> r = ueberweisungen_aendern({gezeigt, neu}, true);
    return r && r->angewandt();
}

// The transfers' probe has the same shape as postenprobe, but new entries take the same route as
// changes and deletions, through ueberweisung_tun.
Listenprobe ueberweisungsprobe(bool automatisch) {
    Listenprobe p;
    p.name = automatisch ? "Ueberweisungen" : "Ueberweisungen_beim_Schliessen";
    p.einrichten = [automatisch](const QString& basis) {
        mandant_einrichten(basis, automatisch);
        Ueberweisungen_Pfad = Mandantenkontext.Mandantenordner;
    };
    p.laden = [] { ueberweisungen_einmal_laden(); };
    p.neu = [](const QString& name, int betrag) {
        const std::optional<UeberweisungSatz> s = ueberweisung_bilden(
            QStringLiteral("Stadtsparkasse"), QStringLiteral("37050198"), QStringLiteral("01.03.2024"), name,
            QStringLiteral("4711"), QStringLiteral("10020030"), QStringLiteral("Postbank"), QString::number(betrag),
            QStringLiteral("Miete ") + name, QString(), QString(), QString(), QStringLiteral("Firma"),
            QStringLiteral("1234567"), QString(), QString(), QString(), QStringLiteral("0"));
        // ueberweisung_bilden may return nothing; then nothing is entered and the probe reports
        // failure. The missing shown entry marks this as an addition.
        return s && ueberweisung_tun(std::nullopt, *s);
    };
    p.aendern = [](const QString& name, int betrag) {
        const int i = ueberweisung_stelle(name);
        if (i < 1) return false;
        // As with the open items, the copy is changed and the list entry is passed as the shown
        // state.
        UeberweisungSatz s = Ueberweisungsliste.Eintrag[size_t(i)];
        s.BETRAG = betrag;
        return ueberweisung_tun(Ueberweisungsliste.Eintrag[size_t(i)], s);
    };
    p.loeschen = [](const QString& name) {
        const int i = ueberweisung_stelle(name);
        return i >= 1 && ueberweisung_tun(Ueberweisungsliste.Eintrag[size_t(i)], std::nullopt);
    };
    p.datei = [] {
        return listenprobe_datei(
            ueberweisungen_art(), ueberweisungsdatei_basis() + QStringLiteral(".UEB"),
            [](const UeberweisungSatz& s) { return s.EMPF_NAME; }, [](const UeberweisungSatz& s) { return s.BETRAG; });
    };
    p.oeffnen = [] { return std::make_unique<zahlungen::Form86>(); };
    // Line i - 1 is transfer i.
    p.waehlen = [](QWidget& f, const QString& name) {
        auto* liste = kind<QListWidget>(&f, QStringLiteral("List1"));
        // The signal is emitted directly instead of through a mouse event. The transfer must be in
        // the list, since a position below 1 gives no row: transfer 3 is row 2.
        emit liste->itemClicked(liste->item(ueberweisung_stelle(name) - 1));
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(&f, QStringLiteral("Text12")); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

int bank_stelle(const QString& name) {
    return listenprobe_stelle(name, Bankliste.Letzter, [](int i) { return Bankliste.Eintrag[size_t(i)].Name; });
}

// Nothing shown and a new bank adds, both together change, a shown bank alone deletes.
bool bank_tun(const std::optional<BankSatz>& gezeigt, const std::optional<BankSatz>& neu) {
    const std::optional<Bankergebnis> r = banken_aendern({gezeigt, neu}, true);
    return r && r->angewandt();
}

// The bank's account number stands for the amount of the table.
Listenprobe bankprobe() {
    Listenprobe p;
    p.name = "Banken";
    p.einrichten = [](const QString& basis) {
        // The automatic store is fixed to off here, so the banks have one probe where the other
        // lists have two.
        listenprobe_mandant(basis, false);
        Banken_Pfad = Mandantenkontext.Mandantenordner;
    };
    p.laden = [] { bankliste_lesen(Banken_Pfad, Dateinamen.Banken, 0); };
    p.neu = [](const QString& name, int betrag) {
        return bank_tun(std::nullopt,
                        bank_bilden(name, QStringLiteral("37050198"), QString::number(betrag), QString()));
    };
    p.aendern = [](const QString& name, int betrag) {
        const int i = bank_stelle(name);
        if (i < 1) return false;
        BankSatz b = Bankliste.Eintrag[size_t(i)];
        // The account number is held at a fixed width of 10; p.datei trims it before turning it
        // back into a number, so an amount of 25 comes back as 25.
        b.Konto = text_fest(QString::number(betrag), 10);
        return bank_tun(Bankliste.Eintrag[size_t(i)], b);
    };
    p.loeschen = [](const QString& name) {
        const int i = bank_stelle(name);
        return i >= 1 && bank_tun(Bankliste.Eintrag[size_t(i)], std::nullopt);
    };
    p.datei = [] {
        return listenprobe_datei(
            banken_art(), bankdatei(), [](const BankSatz& b) { return b.Name; },
            [](const BankSatz& b) { return trimmen(b.Konto).toDouble(); });
    };
    // The page of the banks.
    p.oeffnen = [] {
        auto f = std::make_unique<grundlage::Form41>();
        // The banks' page has to be chosen before the window is handed over, because the grid and
        // the account box used below belong to it.
        f->findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
        return f;
    };
    // Row i of the grid is bank i.
    p.waehlen = [](QWidget& f, const QString& name) {
        auto* gitter = f.findChild<QTableWidget*>(QStringLiteral("Gitter(0)"));
        // Unlike the transfers' list no 1 is taken off, as the grid's row number equals the bank's
        // position.
        emit gitter->cellClicked(bank_stelle(name), 0);
    };
    p.betragsbox = [](QWidget& f) { return f.findChild<QLineEdit*>(QStringLiteral("Text13")); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// The table is built once, on the first call. Its order is the meaning of the test parameter: 0
// and 1 are debtors and creditors with the automatic store, 2 and 3 the same without it, 4 and 5
// the transfers, 6 the banks. A new probe also needs the upper bound of the instantiation raised.
const std::vector<Listenprobe>& listenproben() {
    static const std::vector<Listenprobe> proben{postenprobe(true, true),
                                                 postenprobe(false, true),
                                                 postenprobe(true, false),
                                                 postenprobe(false, false),
                                                 ueberweisungsprobe(true),
                                                 ueberweisungsprobe(false),
                                                 bankprobe()};
    return proben;
}

}  // namespace

// The task's name must be the same as the string the test passes to listenprobe_pruefen. Both
// sides take their probe from listenproben(), so they work on the same kind of list.
KINDAUFGABE(postenliste_aendern) { return listenprobe_kind(listenproben(), argumente); }

class PostenZweiArbeitsplaetze : public OrdnerTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The probes fill global lists, counters and paths in this process. Each is reset here
    // whichever probe ran, so that the next parameter or another test does not start with its
    // data.
    void TearDown() override {
        Debitorenliste.fill(OffenerPostenSatz{});
        Kreditorenliste.fill(OffenerPostenSatz{});
        Debitoren_Letzter = Kreditoren_Letzter = 0;
        OP_Debitoren_Pfad.clear();
        OP_Kreditoren_Pfad.clear();
        ueberweisungen_loeschen();
        // Emptying the list is not enough: with Geladen still set, the next
        // ueberweisungen_einmal_laden could take the empty list for the loaded one.
        Ueberweisungsliste.Geladen = false;
        Ueberweisungsliste.Mandantenordner.clear();
        Ueberweisungen_Pfad.clear();
        bankliste_leeren();
        Banken_Pfad.clear();
        Buchungsjahr.clear();
        Auto_Save = 0;
        Mandantenkontext = MandantenkontextSatz();
        // The base class comes last, once no global points at this test's client folder any more.
        OrdnerTest::TearDown();
    }
};

// One body serves all lists; what differs between them lies in the probe that the parameter picks.
TEST_P(PostenZweiArbeitsplaetze, AendernUndLoeschenLassenDiePostenDesAnderenStehen) {
    listenprobe_pruefen(listenproben()[GetParam()], programmordner(), "postenliste_aendern", meldungen_);
}

// The range excludes its end, so 0 to 7 runs the indices 0 to 6, one for each entry of
// listenproben().
INSTANTIATE_TEST_SUITE_P(Posten, PostenZweiArbeitsplaetze, ::testing::Range<size_t>(0, 7),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             // The probe's name replaces the bare index in the test's name: index
                             // 3 appears as Kreditoren_beim_Schliessen.
                             return std::string(listenproben()[i.param].name);
                         });
