/*
 * Gives the open-item tests a known starting state in the program's global lists, settings and
 * paths, and puts that state back afterwards. Tests fill the lists through the core's insert and
 * change calls rather than writing the arrays, then drive a window with synthetic key events and
 * list choices. Print choices are answered by a callback, and what was printed is read back from
 * the recorded operations.
 */
#include "postentest.h"

#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mahntexte.h"
#include "foundation/startschritte.h"
#include "foundation/zahleingabe.h"
#include "payments/mahntexte.h"

namespace {
// The lists and the settings the windows read, as a fresh client has them.
void postenzustand_leeren() {
    Debitorenliste.fill(OffenerPostenSatz{});
    Kreditorenliste.fill(OffenerPostenSatz{});
    // The fill only blanks the slots; the counts are separate and must go back to zero with them.
    Debitoren_Letzter = Kreditoren_Letzter = 0;
    Terminliste.leeren();
    Auto_Save = 0;
    EURO_WAEHRUNG = 0;
}
}  // namespace

void PostenTest::SetUp() {
    DruckTestAuf<JahrTest>::SetUp();
    Buchungsjahr = QStringLiteral("2024");
    dateinamen_vorbelegen();
    OP_Debitoren_Pfad = Termin_Pfad = Mandantenkontext.Mandantenordner;
    OP_Kreditoren_Pfad = Mandantenkontext.Mandantenordner;
    postenzustand_leeren();
    mahntext_vorbelegen();
    Druckbeobachter b;
    // The callback captures this fixture, so it must not be called once the fixture is gone.
    // Titles collect in the order the choices were asked for.
    b.druckerauswahl_zeigen = [this](const QString& titel) {
        auswahltitel_ << titel;
        Druckzustand.Druckwahl = 1;  // the printer
    };
    druckbeobachter_setzen(b);
}

void PostenTest::TearDown() {
    // These are globals that outlive the fixture, so without this the next test would start with
    // this one's items.
    postenzustand_leeren();
    Mahntext = {};
    OP_Debitoren_Pfad.clear();
    OP_Kreditoren_Pfad.clear();
    DruckTestAuf<JahrTest>::TearDown();
}

namespace {
// Dates and place are the same for every item, so tests tell items apart by name, Beleg or amount.
OffenerPostenEingabe eingabe(const QString& name1, const QString& name2, const QString& beleg, const QString& betrag) {
    OffenerPostenEingabe e;
    e.Name1 = name1;
    e.Name2 = name2;
    e.Beleg = beleg;
    e.Forderungsdatum = QStringLiteral("01.03.2024");
    e.Termin = QStringLiteral("31.03.2024");
    // The claim as an amount box reads the text ("447,13" is 447.13).
    e.Forderung = zahltext_lesen(betrag, betragsregel(2, BETRAG_CENT_HOECHSTENS)).wert;
    e.Ort = QStringLiteral("Köln");
    return e;
}
}  // namespace

void PostenTest::debitor(const QString& name1, const QString& name2, const QString& beleg, const QString& betrag,
                         const QString& kunde) {
    OffenerPostenEingabe e = eingabe(name1, name2, beleg, betrag);
    e.Kundennummer = kunde;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(debitor_einfuegen(e));
}

void PostenTest::kreditor(const QString& name1, const QString& name2, const QString& beleg, const QString& betrag) {
    OffenerPostenEingabe e = eingabe(name1, name2, beleg, betrag);
    ASSERT_TRUE(kreditor_einfuegen(e));
}

void PostenTest::posten_aendern(bool debitor, int stelle, const std::function<void(OffenerPostenSatz&)>& aendern) {
    // A copy, not a reference: it has to keep the state before the change while the list itself is
    // rewritten.
    const OffenerPostenSatz vorher = (debitor ? Debitorenliste : Kreditorenliste)[size_t(stelle)];
    OffenerPostenSatz nachher = vorher;
    aendern(nachher);
    bool geschrieben = false;
    ASSERT_TRUE(offene_posten_aendern(debitor, {vorher, nachher}, true, &geschrieben).angewandt());
    ASSERT_TRUE(geschrieben);
}

void PostenTest::taste(QWidget* w, int k, const QString& zeichen) {
    QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
}

void PostenTest::tippen(QWidget* w, const QString& zeichen) {
    // Qt's codes for the letters A to Z are those of the capitals, so "a" goes out as Key_A while
    // the event's text stays "a".
    for (QChar c : zeichen)
        taste(w,
              c == QLatin1Char(',')   ? Qt::Key_Comma
              : c == QLatin1Char('.') ? Qt::Key_Period
                                      : c.toUpper().unicode(),
              QString(c));
}

QStringList PostenTest::zeilen(QWidget& f, const char* liste) {
    QStringList r;
    auto* l = kind<QListWidget>(f, QLatin1String(liste));
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

void PostenTest::waehlen(QWidget& f, const char* liste, const QString& enthaelt) {
    auto* l = kind<QListWidget>(f, QLatin1String(liste));
    // The first match wins, so the text should fit one line only. Choosing the row that is already
    // current emits no change signal.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().contains(enthaelt)) {
            l->setCurrentRow(i);
            return;
        }
    ADD_FAILURE() << "no line with " << enthaelt.toStdString();
}

QStringList PostenTest::texte_gedruckt() const {
    QStringList t;
    // Keeps the recorded order and skips operations of other kinds.
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text) t << op.text;
    return t;
}
