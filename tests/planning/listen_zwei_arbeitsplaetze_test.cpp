// The depreciation list and the registers on two workstations at once: A's window changes
// only the entry A chose, B's new, changed and deleted entries stay as B left them.
#include "fenstertest.h"
#include "listenprobe.h"

#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "books/termindatei.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nebendateiliste.h"
#include "foundation/startschritte.h"
#include "planning/freistellungen.h"
#include "planning/vertraege.h"
#include "planning/windows/Form30.h"
#include "planning/windows/Form5.h"
#include "planning/windows/Form88.h"
#include "planning/windows/Form89.h"
#include "planning/windows/vertragsfenster.h"
#include "planning/zeitschriften.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QTableWidget>

namespace {

// The client FIRMA at basis; every list in its folder.
void mandant_einrichten(const QString& basis, bool automatisch) {
    // Must come first: the paths below are copied from the client context.
    listenprobe_mandant(basis, automatisch);
    Afa_Pfad = Zeitschriften_Pfad = Freistellungen_Pfad = Versicherungen_Pfad = Termin_Pfad =
        Mandantenkontext.Mandantenordner;
    Jahresstatus = 0;
}

// An asset whose figures fit together: five years of life, 20 percent, and a yearly amount of a
// fifth of the value. The division is one of integers, so 100 gives 20 and 103 gives 20 as well.
AfaSatz anlage(const QString& name, int wert) {
    AfaSatz s;
    s.Objekt = text_fest(name, 40);
    s.Anlagenkonto = QStringLiteral("0200 ");
    s.Abschreibungskonto = QStringLiteral("4830 ");
    s.Anschaffungstag = double(tagnummer(QDate(2024, 1, 2)));
    s.Anschaffungswert = wert;
    s.Laufzeit = 5;
    s.SatzProzent = 20;
    s.SatzDM = wert / 5;
    return s;
}

// The pair tells what happens: no shown entry means a new one, no new entry means a deletion, both
// together mean a change. The result is true only if the change was applied and the file was
// written too.
bool afa_tun(const std::optional<AfaSatz>& gezeigt, const std::optional<AfaSatz>& neu) {
    bool geschrieben = false;
    return afa_aendern({gezeigt, neu}, true, &geschrieben).angewandt() && geschrieben;
}

// Afa_Letzter is the last place in use; entries count from 1, which is why callers treat a place
// below 1 as not found.
int afa_stelle(const QString& name) {
    return listenprobe_stelle(name, Afa_Letzter, [](int i) { return Afaliste[size_t(i)].Objekt; });
}

Listenprobe afaprobe(bool automatisch) {
    Listenprobe p;
    p.name = automatisch ? "Afa" : "Afa_beim_Schliessen";
    p.einrichten = [automatisch](const QString& basis) { mandant_einrichten(basis, automatisch); };
    p.laden = [] { afa_laden(Afa_Pfad, Dateinamen.Afa, 0); };
    p.neu = [](const QString& name, int betrag) { return afa_tun(std::nullopt, anlage(name, betrag)); };
    p.aendern = [](const QString& name, int betrag) {
        const int i = afa_stelle(name);
        if (i < 1) return false;
        // The change is made on a copy, because afa_tun needs the entry as it was beside the entry
        // as it shall be. Changing Afaliste directly would lose the state to compare with.
        AfaSatz s = Afaliste[size_t(i)];
        s.Anschaffungswert = betrag;
        return afa_tun(Afaliste[size_t(i)], s);
    };
    p.loeschen = [](const QString& name) {
        const int i = afa_stelle(name);
        // The test of i comes first in the condition: a place of -1 cast to size_t would index far
        // outside the list.
        return i >= 1 && afa_tun(Afaliste[size_t(i)], std::nullopt);
    };
    // Reads the file and not Afaliste, so the check sees what was really stored. The two lambdas
    // pick the name and the amount out of each record.
    p.datei = [] {
        return listenprobe_datei(
            afa_art(), afa_pfad() + QStringLiteral(".AFA"), [](const AfaSatz& s) { return s.Objekt; },
            [](const AfaSatz& s) { return s.Anschaffungswert; });
    };
    p.oeffnen = [] { return std::make_unique<planung::Form30>(); };
    p.waehlen = [](QWidget& f, const QString& name) {
        auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
        // The list box counts its rows from 0 and Afaliste its entries from 1, so the entry at
        // place 3 is row 2.
        emit liste->itemClicked(liste->item(afa_stelle(name) - 1));
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(f, QStringLiteral("Text3")); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// An appointment: its first text line is its name, its second the amount.
int termin_stelle(const QString& name) {
    return listenprobe_stelle(name, Terminliste.Anzahl, [](int i) { return Terminliste.Termin[size_t(i)].Textzeile1; });
}

// An empty name leaves neu without a value, which makes the call a deletion. Otherwise the
// appointment is built anew with the date and time that p.neu also uses, so a change differs from
// the old entry in the amount alone.
bool termin_tun(const std::optional<TerminSatz>& gezeigt, const QString& name, int betrag) {
    std::optional<TerminSatz> neu;
    if (!name.isEmpty())
        neu = termin_satz(QStringLiteral("01.03.2024"), QStringLiteral("10:00"), name, QString::number(betrag), {},
                          TERMIN_NORMAL);
    bool geschrieben = false;
    return termine_aendern(termindatei_pfad(), {gezeigt, neu}, true, &geschrieben).angewandt() && geschrieben;
}

Listenprobe terminprobe(bool automatisch) {
    Listenprobe p;
    p.name = automatisch ? "Termine" : "Termine_beim_Schliessen";
    p.einrichten = [automatisch](const QString& basis) { mandant_einrichten(basis, automatisch); };
    p.laden = [] { termine_laden(0); };
    // A new appointment as every writer files one: into the file as it stands.
    p.neu = [](const QString& name, int betrag) {
        // The outcome is read from the count: if it stands at 4 before and 5 after, the
        // appointment was entered.
        const int vorher = Terminliste.Anzahl;
        termin_eintragen(QStringLiteral("01.03.2024"), QStringLiteral("10:00"), name, QString::number(betrag), 0, 0, 0,
                         0, TERMIN_NORMAL);
        return Terminliste.Anzahl > vorher;
    };
    p.aendern = [](const QString& name, int betrag) {
        const int i = termin_stelle(name);
        return i >= 1 && termin_tun(Terminliste.Termin[size_t(i)], name, betrag);
    };
    p.loeschen = [](const QString& name) {
        const int i = termin_stelle(name);
        return i >= 1 && termin_tun(Terminliste.Termin[size_t(i)], QString(), 0);
    };
    // The amount is kept as text in the second line, so it is trimmed and converted; a text that
    // is no number counts as 0.
    p.datei = [] {
        return listenprobe_datei(
            termine_art(), termindatei_pfad() + QStringLiteral(".TER"),
            [](const TerminSatz& s) { return s.Textzeile1; },
            [](const TerminSatz& s) { return trimmen(s.Textzeile2).toDouble(); });
    };
    p.oeffnen = [] { return std::make_unique<planung::Form5>(); };
    p.waehlen = [](QWidget& f, const QString& name) {
        // Unlike the list box of the assets, the grid takes the place unchanged as its row.
        emit kind<QTableWidget>(f, QStringLiteral("gitter(0)"))->cellClicked(termin_stelle(name), 0);
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(f, QStringLiteral("Text4")); };
    p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
    p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
    return p;
}

// A register: its list, its changes and file, the window, the grid and the amount box, and how
// an entry of a name and an amount is made and read.
template <typename Satz, int Max, typename Fenster>
struct Registerprobe {
    const char* name;
    // Returns the global list itself by reference, since tun and the lookups must work on the list
    // the window uses and not on a copy.
    std::function<Registerliste<Satz, Max>&()> liste;
    std::function<Nebendateiliste<Registerliste<Satz, Max>, Satz>&()> aenderungen;
    // A function and not a stored path: the probes are built once, while the folder is set later,
    // each time einrichten runs.
    std::function<QString()> datei;
    std::function<void()> laden;
    const char* gitter;
    const char* betragsbox;
    std::function<Satz(const QString&, int)> satz;
    std::function<double(const Satz&)> betrag;
    // Sets the amount in an existing entry and leaves its other fields alone, so that a change can
    // be told from a new entry.
    std::function<void(Satz&, int)> betrag_setzen;

    bool tun(const std::optional<Satz>& gezeigt, const std::optional<Satz>& neu) const {
        // aendern gets the list by reference and may touch its Herkunft, the mark of the folder
        // and file the list belongs to. The old mark is put back, whether the change was applied
        // or not.
        const QString herkunft = liste().Herkunft;
        bool geschrieben = false;
        const bool ok = aenderungen().aendern(datei(), liste(), {gezeigt, neu}, true, &geschrieben).angewandt();
        liste().Herkunft = herkunft;
        return ok && geschrieben;
    }
    // Compares by sortiername(), the same name that p.datei reads from the stored records, so list
    // and file speak of the same entry.
    int stelle(const QString& n) const {
        return listenprobe_stelle(n, liste().Anzahl, [this](int i) { return liste().Slots[size_t(i)].sortiername(); });
    }

    Listenprobe probe(bool automatisch) const {
        // The callbacks hold a copy of the whole description. The Registerprobe objects are locals
        // of the lambda that builds the probe list and are gone when the probes run, so capturing
        // this would leave dangling pointers.
        const Registerprobe r = *this;
        Listenprobe p;
        p.name = name;
        p.einrichten = [automatisch](const QString& basis) { mandant_einrichten(basis, automatisch); };
        p.laden = laden;
        p.neu = [r](const QString& n, int b) { return r.tun(std::nullopt, r.satz(n, b)); };
        p.aendern = [r](const QString& n, int b) {
            const int i = r.stelle(n);
            if (i < 1) return false;
            // Copied before the amount is set, so the slot still holds the shown state when tun
            // receives both.
            Satz s = r.liste().Slots[size_t(i)];
            r.betrag_setzen(s, b);
            return r.tun(r.liste().Slots[size_t(i)], s);
        };
        p.loeschen = [r](const QString& n) {
            const int i = r.stelle(n);
            return i >= 1 && r.tun(r.liste().Slots[size_t(i)], std::nullopt);
        };
        p.datei = [r] {
            return listenprobe_datei(
                r.aenderungen().art(), r.datei(), [](const Satz& s) { return s.sortiername(); }, r.betrag);
        };
        // The window type is a template parameter, so each register opens its own window through
        // the same callback.
        p.oeffnen = [] { return std::make_unique<Fenster>(); };
        p.waehlen = [r](QWidget& f, const QString& n) {
            emit kind<QTableWidget>(f, QLatin1String(r.gitter))->cellClicked(r.stelle(n), 0);
        };
        p.betragsbox = [r](QWidget& f) { return kind<QLineEdit>(f, QLatin1String(r.betragsbox)); };
        p.aendern_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F3); };
        p.loeschen_druecken = [](QWidget& f) { listenprobe_taste(f, Qt::Key_F4); };
        return p;
    }
};

const std::vector<Listenprobe>& listenproben() {
    // Built once, on the first call, by a lambda that is run on the spot. Later calls return the
    // same vector, so the test names, the tests and the child task agree on the indices.
    static const std::vector<Listenprobe> proben = [] {
        const Registerprobe<ZeitschriftSatz, ZEITSCHRIFTEN_MAX, planung::Form88> zeitschriften{
            "Zeitschriften",
            []() -> Zeitschriftenliste_t& { return Zeitschriftenliste; },
            zeitschriftenaenderungen,
            [] { return zeitschriften_pfad() + QStringLiteral(".ZEI"); },
            [] { zeitschriften_lesen(Zeitschriften_Pfad, Dateinamen.Zeitschriften); },
            "gitter(0)",
            "Text3",
            [](const QString& n, int b) {
                ZeitschriftSatz s;
                s.Zeitschrift = n;
                // Both amounts are set alike here and in the change below; the comparison reads
                // Betrag.
                s.Betrag = s.Jahresbetrag = b;
                return s;
            },
            [](const ZeitschriftSatz& s) { return s.Betrag; },
            [](ZeitschriftSatz& s, int b) { s.Betrag = s.Jahresbetrag = b; }};
        const Registerprobe<FreistellungSatz, FREISTELLUNGEN_MAX, planung::Form89> freistellungen{
            "Freistellungen",
            []() -> Freistellungsliste_t& { return Freistellungsliste; },
            freistellungsaenderungen,
            [] { return freistellungen_pfad() + QStringLiteral(".FRE"); },
            [] { freistellungen_lesen(Freistellungen_Pfad, Dateinamen.Freistellungen); },
            "gitter(0)",
            "Text3",
            [](const QString& n, int b) {
                FreistellungSatz s;
                s.Bank = n;
                s.Betrag = b;
                return s;
            },
            [](const FreistellungSatz& s) { return s.Betrag; },
            [](FreistellungSatz& s, int b) { s.Betrag = b; }};
        // Being constexpr, it can be used in the lambdas below without a capture.
        constexpr Vertragsart art = Vertragsart::Versicherungen;
        // Insurances stand for the contract registers, which share VertragSatz and are told apart
        // by Vertragsart. The grid's name begins with a capital here, and findChild compares names
        // with their case.
        const Registerprobe<VertragSatz, VERTRAEGE_MAX, planung::Form90> versicherungen{
            "Versicherungen",
            []() -> Vertragsliste& { return vertragsliste(art); },
            []() -> Nebendateiliste<Vertragsliste, VertragSatz>& { return vertragsaenderungen(art); },
            [] { return vertraege_pfad(art) + QStringLiteral(".VER"); },
            [] { vertraege_lesen(art, Versicherungen_Pfad, vertraege_basisname(art)); },
            "Gitter(0)",
            "Text4",
            [](const QString& n, int b) {
                VertragSatz s;
                s.Name = n;
                s.Beitrag = s.Jahresbeitrag = b;
                return s;
            },
            [](const VertragSatz& s) { return s.Beitrag; },
            [](VertragSatz& s, int b) { s.Beitrag = s.Jahresbeitrag = b; }};
        // The places are the test parameters: 0 and 1 are the assets, 2 to 4 the registers with
        // the automatic store, 5 to 7 the same registers without it, 8 and 9 the appointments.
        std::vector<Listenprobe> alle{afaprobe(true), afaprobe(false), zeitschriften.probe(true),
                                      freistellungen.probe(true), versicherungen.probe(true)};
        // Each register also with its changes held back until the window closes.
        Listenprobe z = zeitschriften.probe(false), f = freistellungen.probe(false), v = versicherungen.probe(false);
        // probe() gives both variants the same name, but test names within a suite must differ, so
        // the second set is renamed.
        z.name = "Zeitschriften_beim_Schliessen";
        f.name = "Freistellungen_beim_Schliessen";
        v.name = "Versicherungen_beim_Schliessen";
        alle.insert(alle.end(), {z, f, v, terminprobe(true), terminprobe(false)});
        return alle;
    }();
    return proben;
}

}  // namespace

// The name must stay equal to the text that the test below passes to listenprobe_pruefen.
KINDAUFGABE(planungsliste_aendern) { return listenprobe_kind(listenproben(), argumente); }

class ListenZweiArbeitsplaetze : public OrdnerTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The lists, paths and switches are globals and outlast a test, so they are emptied here lest
    // the next probe start with foreign entries. The base class is torn down last.
    void TearDown() override {
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
        Zeitschriftenliste = {};
        Freistellungsliste = {};
        vertragsliste(Vertragsart::Versicherungen) = {};
        Terminliste.leeren();
        Termin_Pfad.clear();
        Afa_Pfad.clear();
        Zeitschriften_Pfad.clear();
        Freistellungen_Pfad.clear();
        Versicherungen_Pfad.clear();
        Auto_Save = 0;
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
};

TEST_P(ListenZweiArbeitsplaetze, AendernUndLoeschenLassenDieEintraegeDesAnderenStehen) {
    listenprobe_pruefen(listenproben()[GetParam()], programmordner(), "planungsliste_aendern", meldungen_);
}

// The upper bound is exclusive and has to equal the size of listenproben(): a probe added there
// without raising 10 would not run, and a smaller list would be indexed past its end.
INSTANTIATE_TEST_SUITE_P(Listen, ListenZweiArbeitsplaetze, ::testing::Range<size_t>(0, 10),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(listenproben()[i.param].name);
                         });
