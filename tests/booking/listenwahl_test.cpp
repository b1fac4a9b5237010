// The booking templates (Form28) and the standing bookings (Form67) hold the chosen entry itself:
// after "Neu" or a "Hinzufüg." that moved the list, "Ändern" and "Löschen" touch no stored entry.
#include "jahrtest.h"
#include "listenwahl.h"

#include "booking/buchungsvorlagen.h"
#include "booking/windows/Form28.h"
#include "booking/windows/Form67.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

namespace {

// Pads to two digits, so 2 gives "K02" and 12 gives "K12". Text order then equals number order;
// unpadded, "K10" would sort before "K2".
QString schluessel_nr(int i) { return QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')); }

// Looks for a line edit of that name first and falls back to the inner edit of a combo box, which
// must be editable because lineEdit() is null otherwise. A failed ASSERT leaves only this helper;
// the calling test runs on.
void tippen(QWidget& f, const char* name, const QString& text) {
    auto* box = f.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!box) {
        auto* kombi = f.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(kombi, nullptr) << name;
        box = kombi->lineEdit();
    }
    // Selecting everything and deleting it empties the field first, so the typed text replaces the
    // old content instead of joining it.
    box->selectAll();
    box->del();
    zeichen_tippen(box, text);
}

}  // namespace

class Listenwahl : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        dateinamen_vorbelegen();
        Vorbuchen_Pfad = programmordner();
        Dauerbuchen_Pfad = Termin_Pfad = programmordner();
        vorbuchungsliste_vorbelegen();
        // The lists and their counts are globals that outlive a test, so both start empty here and
        // the entries below are the only ones.
        Vorbuchungen_Letzter = 0;
        Dauerbuchungsliste.fill({});
        Dauerbuchungen_Anzahl = 0;
        Terminliste.leeren();
        Auto_Save = 0;
        Buchungsjahr = QStringLiteral("2024");
        // Both lists get the same twelve keys, K01 to K12, so one set of steps can serve either
        // window.
        for (int i = 1; i <= 12; ++i) {
            Vorbuchungsfelder v;
            v.Name = schluessel_nr(i);
            v.Soll = QStringLiteral("4210");
            v.Haben = QStringLiteral("1200");
            const Vorlagenergebnis<VorbuchungSatz> r = vorbuchung_einfuegen(v);
            // The result must exist before it can be asked whether the entry was applied. A
            // failure here keeps the test body from running.
            ASSERT_TRUE(r && r->angewandt());
            Dauerbuchungsfelder d;
            d.Name = schluessel_nr(i);
            d.Faelligkeit = d.Datum = QStringLiteral("31.01.2024");
            d.Soll = QStringLiteral("4210");
            d.Haben = QStringLiteral("1200");
            d.Betrag = QStringLiteral("800");
            const Vorlagenergebnis<DauerbuchungSatz> e = dauerbuchung_einfuegen(d);
            ASSERT_TRUE(e && e->angewandt());
        }
    }
    void TearDown() override {
        Vorbuchungen_Letzter = 0;
        Dauerbuchungen_Anzahl = 0;
        Terminliste.leeren();
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
};

TEST_F(Listenwahl, AendernUndLoeschenOhneGezeigtenEintragWerdenAbgewiesen) {
    // Reads the global list anew on each call, so a comparison before and after a click sees the
    // stored state. Entries start at index 1, and the names lose their padding on the right to
    // match the plain keys.
    const auto vorlagen = [] {
        QStringList n;
        for (int i = 1; i <= Vorbuchungen_Letzter; ++i) n << rechts_trimmen(Vorbuchungsliste[size_t(i)].Name);
        return n;
    };
    const auto dauer = [] {
        QStringList n;
        for (int i = 1; i <= Dauerbuchungen_Anzahl; ++i) n << rechts_trimmen(Dauerbuchungsliste[size_t(i)].Name);
        return n;
    };
    // The two position functions count differently: the first key in the list gives 1 for Form28
    // and 0 for Form67, a missing key 0 and -1.
    const struct {
        Listenwahlfenster w;
        std::function<std::unique_ptr<QWidget>()> oeffnen;
    } faelle[] = {
        {{"Form28", vorlagen, [&](const QString& k) { return int(vorlagen().indexOf(k)) + 1; }, "List1", "Text21",
          "befehl5", "befehl2", "befehl4", "befehl3",
          [](QWidget& f) {
              tippen(f, "Kombi1", QStringLiteral("4210"));
              tippen(f, "Kombi2", QStringLiteral("1200"));
          }},
         [] { return std::make_unique<buchen::Form28>(); }},
        {{"Form67", dauer, [&](const QString& k) { return int(dauer().indexOf(k)); }, "List1", "Text1", "befehl5",
          "befehl2", "befehl3", "befehl4",
          [](QWidget& f) {
              // These are the values SetUp stored, so an entry made from them differs from the
              // prepared ones by its key alone.
              tippen(f, "Text2", QStringLiteral("31.01.2024"));
              tippen(f, "Text4", QStringLiteral("31.01.2024"));
              tippen(f, "Text5", QStringLiteral("4210"));
              tippen(f, "Text6", QStringLiteral("1200"));
              tippen(f, "Text7", QStringLiteral("800"));
          }},
         [] { return std::make_unique<buchen::Form67>(); }},
    };
    // Both cases run on one SetUp. The second still finds its twelve entries if the first window
    // changes only its own list.
    for (const auto& fall : faelle) listenwahl_alle_wege(fall.w, fall.oeffnen, meldungen_);
}
