// A month's budget plan on two workstations at once: A's window stores only the entries A
// changed onto the month's file as it stands, with the automatic store and on "Speichern".
#include "fenstertest.h"
#include "listenprobe.h"

#include "books/nebendateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "planning/budget.h"
#include "planning/windows/Form29.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QTableWidget>

namespace {

// Describes a budget month to the shared two-workstation check as two probes, one with the
// automatic store and one that stores on F8. Their callbacks set up the client, change an entry
// through the file, read the file back and drive Form29 by keys and signals. They work on the
// globals Budgetliste and Budget_Letzter, so an account's place is looked up again for each step.
// The parameterized test and the KINDAUFGABE draw on the same probe list.
constexpr int JAHR = 2024;
int budgetmonat() { return QDate::currentDate().month(); }

// The folder is read from Mandantenkontext, so listenprobe_mandant must have run before
// Budget_Pfad is set.
void budget_mandant_einrichten(const QString& basis, bool automatisch) {
    listenprobe_mandant(basis, automatisch);
    monatsnamen_vorbelegen();
    Buchungsjahr = QString::number(JAHR);
    Budget_Pfad = Mandantenkontext.Mandantenordner;
}

// The place of the plan's entry of that account; -1 (a failure) for none.
int budgeteintrag_stelle(const QString& konto) {
    return listenprobe_stelle(konto, Budget_Letzter, [](int i) { return Budgetliste[i].Konto; });
}

Dokumentprobe budgetprobe(bool automatisch) {
    Dokumentprobe p;
    p.name = automatisch ? "Budget" : "Budget_beim_Speichern";
    p.einrichten = [automatisch](const QString& basis) { budget_mandant_einrichten(basis, automatisch); };
    p.aendern = [](const QString& konto, int betrag) {
        // Loads the month first, so the amount is changed on the file as it stands now and not on
        // an older copy in memory.
        if (!budget_monat_laden(budgetmonat(), JAHR)) return false;
        const int i = budgeteintrag_stelle(konto);
        if (i < 1) return false;
        Budgetliste[i].BetragSoll = betrag;
        // The store may return true and still list refused entries; one refused entry counts as a
        // failure here.
        QList<Eintragsausgang> abgelehnt;
        return budget_monat_speichern(budgetmonat(), JAHR, &abgelehnt) && abgelehnt.isEmpty();
    };
    p.datei = [] {
        return listenprobe_datei(
            budget_art(), budget_dateipfad(budgetmonat(), JAHR) + QStringLiteral(".BUD"),
            [](const BudgetSatz& s) { return s.Konto; }, [](const BudgetSatz& s) { return s.BetragSoll; });
    };
    p.oeffnen = [](Meldungsrecorder& meldungen) {
        budgetplan_aufbauen(budgetmonat(), JAHR);
        for (const char* konto : {"K03", "K07"}) {
            BudgetSatz s = budget_leereintrag();
            s.Konto = text_fest(QLatin1String(konto), 5);
            s.BetragSoll = 100;
            Budgetliste << s;
        }
        // The last index and not the count: a list of 9 elements has its last entry at 8. Without
        // this the two appended accounts would lie beyond the range that budgeteintrag_stelle
        // searches.
        Budget_Letzter = int16_t(Budgetliste.size() - 1);
        EXPECT_TRUE(budget_monat_speichern(budgetmonat(), JAHR));
        auto f = std::make_unique<planung::Form29>();
        // The answer is queued ahead because sendEvent handles the key before it returns; what is
        // left over is dropped so that it cannot answer a later question.
        meldungen.antworten({ANTWORT_JA});
        taste(f.get(), Qt::Key_F7);
        meldungen.antworten_verwerfen();
        return std::unique_ptr<QWidget>(std::move(f));
    };
    p.waehlen = [](QWidget& f, const QString& konto) {
        emit kind<QTableWidget>(f, QStringLiteral("Gitter"))->cellClicked(budgeteintrag_stelle(konto), 1);
    };
    p.betragsbox = [](QWidget& f) { return kind<QLineEdit>(f, QStringLiteral("text2")); };
    p.aendern_und_speichern = [automatisch](QWidget& f, Meldungsrecorder& meldungen) {
        taste(&f, Qt::Key_F3);
        if (automatisch) return;
        meldungen.antworten({ANTWORT_JA});  // "Planung auf Platte überschreiben ?"
        taste(&f, Qt::Key_F8);
        meldungen.antworten_verwerfen();
    };
    return p;
}

const std::vector<Dokumentprobe>& budgetproben() {
    // The order is also the test parameter: 0 stores automatically, 1 on F8.
    static const std::vector<Dokumentprobe> proben{budgetprobe(true), budgetprobe(false)};
    return proben;
}

}  // namespace

KINDAUFGABE(budget_aendern) { return dokumentprobe_kind(budgetproben(), argumente); }

class BudgetZweiArbeitsplaetze : public OrdnerTest, public ::testing::WithParamInterface<size_t> {
protected:
    void TearDown() override {
        Budgetliste.clear();
        Budget_Letzter = 0;
        Budgetauswahl = BudgetauswahlSatz{};
        Budgetplan_Zeitraum = Budgetzeitraum{};
        Budget_Pfad.clear();
        Buchungsjahr.clear();
        Auto_Save = 0;
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
};

TEST_P(BudgetZweiArbeitsplaetze, SpeichernLaesstDieEintraegeDesAnderenStehen) {
    dokumentprobe_pruefen(budgetproben()[GetParam()], programmordner(), "budget_aendern", meldungen_);
}

// The range ends before 2 and must match the number of probes, since GetParam indexes the vector
// unchecked.
INSTANTIATE_TEST_SUITE_P(Budget, BudgetZweiArbeitsplaetze, ::testing::Range<size_t>(0, 2),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(budgetproben()[i.param].name);
                         });
