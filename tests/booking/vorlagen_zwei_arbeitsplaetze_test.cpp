// The pre-booking templates and the standing bookings on two workstations at once: A's window
// changes only the entry A chose; B's new, changed and deleted entries stay as B left them.
#include "listenprobe.h"
#include "steuerelemente.h"

#include "booking/buchungsvorlagen.h"
#include "booking/windows/Form28.h"
#include "booking/windows/Form67.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nebendateiliste.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

// Describes the two lists, templates and standing bookings, as sets of callbacks, so that one
// shared check can run the same two-workstation scenario on either. Each set covers both ways in:
// direct calls that add, change or delete an entry, and a window operated by list click, amount
// box and keys. Both ways find an entry by its name at the moment of use, because its number
// shifts when the other side adds or deletes. Each list is tried with saving at once and with
// saving on closing, which makes four probes, and the test and the task vorlagenliste_aendern draw
// on the same table of them.
void mandant_einrichten(const QString& basis, bool automatisch) {
    listenprobe_mandant(basis, automatisch);
    Vorbuchen_Pfad = Dauerbuchen_Pfad = Termin_Pfad = Mandantenkontext.Mandantenordner;
    Buchungsjahr = QStringLiteral("2024");
}

// The place of the entry of that name among the list's entries 1 to letzter.
template <typename Tabelle>
int stelle_von(const Tabelle& tabelle, int letzter, const QString& name) {
    // Takes any table indexed from 1 whose records have a Name. The callers treat a result below 1
    // as not found.
    return listenprobe_stelle(name, letzter, [&tabelle](int i) { return tabelle[size_t(i)].Name; });
}

// A template of its own so that one function can be handed over for both record types.
template <typename Satz>
QString name_von(const Satz& s) {
    return s.Name;
}

// True only if there is a result and the change took effect; a result alone is not enough.
template <typename Satz>
bool getan(const Vorlagenergebnis<Satz>& r) {
    return r && r->angewandt();
}

// The probe for the templates. The flag alters only the probe's name and the set-up; the callbacks
// are the same for both ways of saving.
Listenprobe vorbuchungsprobe(bool automatisch) {
    Listenprobe p;
    // The name also becomes part of the test's name, where GoogleTest allows only letters, digits
    // and underscores, and it must differ between the probes.
    p.name = automatisch ? "Vorbuchungen" : "Vorbuchungen_beim_Schliessen";
    // The flag is captured by value because the callback runs long after this function has
    // returned.
    p.einrichten = [automatisch](const QString& basis) { mandant_einrichten(basis, automatisch); };
    p.laden = [] { vorbuchungen_laden(Vorbuchen_Pfad, Dateinamen.Vorbuchen, 0); };
    // Everything but the name and the amount is fixed, so a difference found later can come only
    // from those two.
    const auto felder = [](const QString& name, int betrag) {
        Vorbuchungsfelder f;
        f.Name = name;
        f.Soll = QStringLiteral("4210");
        f.Haben = QStringLiteral("1200");
        f.Betrag = QString::number(betrag);
        f.Text1 = QStringLiteral("Miete");
        return f;
    };
    // Reads the global list and its count at every call, so the place is right even after the list
    // has been loaded again.
    const auto stelle = [](const QString& name) { return stelle_von(Vorbuchungsliste, Vorbuchungen_Letzter, name); };
    p.neu = [felder](const QString& name, int betrag) { return getan(vorbuchung_einfuegen(felder(name, betrag))); };
    p.aendern = [felder, stelle](const QString& name, int betrag) {
        const int i = stelle(name);
        // An entry that is gone gives false instead of a call with place 0, which holds the
        // placeholder.
        return i >= 1 && getan(vorbuchung_aendern(i, felder(name, betrag)));
    };
    p.loeschen = [stelle](const QString& name) {
        const int i = stelle(name);
        return i >= 1 && getan(vorbuchung_entfernen(i));
    };
    p.datei = [] {
        // The path comes without its extension, so it is added here. The two functions after it
        // pick the name and the amount out of each record.
        return listenprobe_datei(vorbuchungen_art(), vorbuchungen_pfad() + QStringLiteral(".VOR"),
                                 name_von<VorbuchungSatz>, [](const VorbuchungSatz& s) { return s.Betrag; });
    };
    p.oeffnen = [] { return std::make_unique<buchen::Form28>(); };
    // Line 0 is the placeholder, line i template i.
    p.waehlen = [stelle](QWidget& f, const QString& name) {
        auto* liste = kind<QListWidget>(f, "List1");
        // The click is emitted directly, since setting the current row by code does not emit
        // itemClicked.
        emit liste->itemClicked(liste->item(stelle(name)));
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(f, "Text3"); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// Built like the template probe, with three differences that matter: the dates carry the year, the
// list has no placeholder line, and the amount box is Text7 instead of Text3.
Listenprobe dauerbuchungsprobe(bool automatisch) {
    Listenprobe p;
    p.name = automatisch ? "Dauerbuchungen" : "Dauerbuchungen_beim_Schliessen";
    p.einrichten = [automatisch](const QString& basis) { mandant_einrichten(basis, automatisch); };
    p.laden = [] { dauerbuchungen_laden(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen, 0); };
    const auto felder = [](const QString& name, int betrag) {
        Dauerbuchungsfelder f;
        f.Name = name;
        f.Faelligkeit = QStringLiteral("01.03.2024");
        f.Datum = QStringLiteral("01.02.2024");
        f.Soll = QStringLiteral("4210");
        f.Haben = QStringLiteral("1200");
        f.Betrag = QString::number(betrag);
        f.Intervallart = 3;
        return f;
    };
    const auto stelle = [](const QString& name) { return stelle_von(Dauerbuchungsliste, Dauerbuchungen_Anzahl, name); };
    p.neu = [felder](const QString& name, int betrag) { return getan(dauerbuchung_einfuegen(felder(name, betrag))); };
    p.aendern = [felder, stelle](const QString& name, int betrag) {
        const int i = stelle(name);
        return i >= 1 && getan(dauerbuchung_aendern(i, felder(name, betrag)));
    };
    p.loeschen = [stelle](const QString& name) {
        const int i = stelle(name);
        return i >= 1 && getan(dauerbuchung_entfernen(i));
    };
    p.datei = [] {
        return listenprobe_datei(dauerbuchungen_art(), dauerbuchungen_pfad() + QStringLiteral(".DBU"),
                                 name_von<DauerbuchungSatz>, [](const DauerbuchungSatz& s) { return s.Betrag; });
    };
    p.oeffnen = [] { return std::make_unique<buchen::Form67>(); };
    // Line i - 1 is standing booking i.
    p.waehlen = [stelle](QWidget& f, const QString& name) {
        auto* liste = kind<QListWidget>(f, "List1");
        emit liste->itemClicked(liste->item(stelle(name) - 1));
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(f, "Text7"); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// Built once, on first use, so it does not depend on the order in which globals are initialised.
// Indexes 0 and 1 save at once, 2 and 3 on closing; the range at the end of the file has to match
// the number of entries.
const std::vector<Listenprobe>& listenproben() {
    static const std::vector<Listenprobe> proben{vorbuchungsprobe(true), dauerbuchungsprobe(true),
                                                 vorbuchungsprobe(false), dauerbuchungsprobe(false)};
    return proben;
}

}  // namespace

// Works on the same table of probes as the test. Its name must equal the string passed to
// listenprobe_pruefen.
KINDAUFGABE(vorlagenliste_aendern) { return listenprobe_kind(listenproben(), argumente); }

class VorlagenZweiArbeitsplaetze : public OrdnerTest, public ::testing::WithParamInterface<size_t> {
protected:
    // Empties the lists, paths and settings that the probes leave in globals, for both kinds of
    // list whichever one ran, so that the next test does not start with foreign entries. The base
    // class clears up last.
    void TearDown() override {
        vorbuchungsliste_vorbelegen();
        Dauerbuchungsliste.fill(DauerbuchungSatz{});
        Dauerbuchungen_Anzahl = 0;
        Terminliste.leeren();
        Vorbuchen_Pfad.clear();
        Dauerbuchen_Pfad.clear();
        Buchungsjahr.clear();
        Auto_Save = 0;
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
};

TEST_P(VorlagenZweiArbeitsplaetze, AendernUndLoeschenLassenDieEintraegeDesAnderenStehen) {
    // The parameter is just an index, which picks the probe from the shared table.
    listenprobe_pruefen(listenproben()[GetParam()], programmordner(), "vorlagenliste_aendern", meldungen_);
}

// The upper bound is excluded, so this gives the indexes 0 to 3.
INSTANTIATE_TEST_SUITE_P(Vorlagen, VorlagenZweiArbeitsplaetze, ::testing::Range<size_t>(0, 4),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             // Names each case after its probe instead of its number; index 1, for
                             // example, shows up as Dauerbuchungen.
                             return std::string(listenproben()[i.param].name);
                         });
