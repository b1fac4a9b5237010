/*
 * Shows labour times with their minutes and factor, and works out from them a sum for each of
 * three hourly rates. Typing and loading a record both change the two boxes, and each change
 * recalculates the sums from the boxes and the rate labels. The methods whose names begin with
 * zusatz add these two boxes to the base window's showing, checking, storing and emptying. As in
 * the set window, a hand-over sets Uebergabemerker and hides the window, and zeitenfenster_zeigen
 * returns the flag to whoever asked for a selection.
 */
#include "article_sets/windows/Form140.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumbouebergabe.h"
#include "articles/artikelfelder.h"
#include "articles/artikeluebergabe.h"
#include "foundation/benachrichtigung.h"
#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace jumbo {

namespace {

// Becomes null when the window is deleted, so zeitenfenster_zeigen then creates a new one.
QPointer<Form140> zeiten_geladen;

const QList<Jumbostammfenster::Knopf>& zeiten_knoepfe() {
    static const QList<Jumbostammfenster::Knopf> k = {
        {"Command3D1", "Abbrechen", "i_abbrec", "Die Artikelverwaltung wird beendet ...", "Sichern", 0},
        grundlage::hinzufuegen_knopf(),
        grundlage::aendern_knopf(),
        grundlage::loeschen_knopf(),
        {"Command3", "Zwisch-Abl.", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7},
        {"Command4", "Ablage", "i_ablage", "Übergabe an Quotarix ...", "Übergabe", Qt::Key_F8},
        {"SSCommand1", "Suchen", "i_suchen", "", "", 0}};
    return k;
}

}  // namespace

Form140::Form140(QWidget* eltern)
    : Jumbostammfenster(QStringLiteral("Form140"), QStringLiteral("Zeitenverwaltung"), QStringLiteral("Zeitenartikel"),
                        QStringLiteral("Zeiten"), QStringLiteral("ZEITEN"), Zeitendatenbank, zeiten_knoepfe(), eltern) {
    setWindowTitle(QStringLiteral("Zeitenverwaltung"));
    // A change of client unloads the program's window: it reads the old client's database.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { delete zeitenfenster(); });
    // A labour time being edited stays on screen when the list is clicked.
    liste_haelt_aenderung = true;
    auto* g = new QGridLayout;
    zusatz->addLayout(g);
    Text4 = new QLineEdit(this);
    merke(Text4, QStringLiteral("Text4"));
    Text5 = new QLineEdit(this);
    merke(Text5, QStringLiteral("Text5"));
    g->addWidget(new QLabel(QStringLiteral("Lohnwert in Minuten"), this), 0, 0);
    g->addWidget(Text4, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Lohnfaktor"), this), 1, 0);
    g->addWidget(Text5, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Lohn- Verrechnungssatz"), this), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Summe in DM"), this), 2, 2);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), this), 3 + i, 0);
        Label7[i] = new QLabel(this);
        merke(Label7[i], QStringLiteral("Label7(%1)").arg(i));
        Label5[i] = new QLabel(this);
        merke(Label5[i], QStringLiteral("Label5(%1)").arg(i));
        for (QLabel* l : {Label7[i], Label5[i]}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFrameShape(QFrame::Box);
        }
        g->addWidget(Label7[i], 3 + i, 1);
        g->addWidget(Label5[i], 3 + i, 2);
    }
    // Ties each box to the column it is stored in, so that the input length follows the table's
    // definition.
    grundlage::eingabelaengen_setzen(
        this, zeiten_tabelle(),
        {{QStringLiteral("Text4"), QStringLiteral("lohn")}, {QStringLiteral("Text5"), QStringLiteral("f_lohn")}});
    for (QLineEdit* e : {Text4, Text5}) {
        // The minutes and the factor are read as every number box reads them.
        grundlage::zahlbox_einrichten(e, artikel_zahlregel);
        // textEdited fires only for typing, so filling the boxes from a record does not mark it as
        // changed. textChanged fires for both, so the sums are always recalculated.
        connect(e, &QLineEdit::textEdited, this, [this] { geaendert = true; });
        connect(e, &QLineEdit::textChanged, this, &Form140::summen_berechnen);
    }
    // The rates come before laden, because the sums are calculated from the rate labels as soon as
    // a record fills the boxes.
    verrechnungssaetze_zeigen();
    auffrischung_.eingaben_hinzufuegen({Text4, Text5});
    laden();
}

void Form140::verrechnungssaetze_zeigen() {
    for (int i = 0; i < 3; ++i) Label7[i]->setText(betrag_formatieren(Verrechnungssaetze[i], 1, -1, -1, 2));
    // Called by hand because a changed label triggers no recalculation; only the two boxes are
    // connected.
    summen_berechnen();
}

void Form140::summen_berechnen() {
    const Zahlbefund minuten = grundlage::zahlbox_lesen(Text4);
    const Zahlbefund faktor = grundlage::zahlbox_lesen(Text5);
    // A box that holds no number gives no sums.
    const bool lesbar = minuten.genommen() && faktor.genommen();
    for (int i = 0; i < 3; ++i)
        Label5[i]->setText(
            lesbar ? betrag_formatieren(zahl_lesen(Label7[i]->text()) * minuten.wert / 60 * faktor.wert, 0, -1, 0, 2)
                   : QString());
}

void Form140::zusatz_anzeigen(const Recordset& r) {
    // Each setText recalculates the sums through textChanged. After the first one they may still
    // mix the new minutes with the old factor; the second puts that right.
    Text4->setText(betrag_formatieren(zahl_lesen(r.text(QStringLiteral("lohn"))), 1, -1, 0, 4));
    Text5->setText(betrag_formatieren(zahl_lesen(r.text(QStringLiteral("f_lohn"))), 1, -1, 0, 4));
}

// Stops at the first box that is refused, so the user gets one message at a time.
bool Form140::zusatz_pruefen() { return grundlage::zahlbox_pruefen(Text4) && grundlage::zahlbox_pruefen(Text5); }

void Form140::zusatz_setzen(Recordset& r) {
    // The number each box read, in the plain form the columns keep (no zero before it that the
    // column's width would keep in its place).
    const QString lohn = grundlage::zahlbox_text(Text4);
    const QString faktor = grundlage::zahlbox_text(Text5);
    // An empty text leaves the column as it is in the record instead of clearing it. At most 15
    // characters are stored.
    if (!lohn.isEmpty()) r.setzen(QStringLiteral("lohn"), lohn.left(15));
    if (!faktor.isEmpty()) r.setzen(QStringLiteral("f_lohn"), faktor.left(15));
}

void Form140::zusatz_leeren() {
    Text4->clear();
    Text5->clear();
}

bool Form140::uebergeben() {
    // Unreadable boxes stop the hand-over before anything else happens. The values are read
    // further down, after the refresh, which can bring in the labour time as stored.
    if (!zusatz_pruefen()) return false;
    // A labour time another program changed is handed over as stored, unless the user typed.
    if (!auffrischung_.vor_der_uebergabe()) return false;
    QString fehler;
    const Uebergabewerte werte =
        zeit_uebergabewerte(text1(0)->text(), Text4->text(), Text5->text(), text1(1)->text(), text1(2)->text());
    if (!warenuebergabe_schreiben(werte, Text2->toPlainText(), text1(1)->text(), text1(2)->text(), &fehler)) {
        Uebergabemerker = false;
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehler, MB_KRITISCH,
                        QStringLiteral("Zeiten:Übergabe-Fehler !"));
        return false;
    }
    // Must be set before hide(), which ends the exec() in zeitenfenster_zeigen, where the flag is
    // read next.
    Uebergabemerker = true;
    hide();
    return true;
}

Form140* zeitenfenster() { return zeiten_geladen.data(); }

bool zeitenfenster_zeigen(bool auswahl) {
    if (!zeiten_geladen) zeiten_geladen = new Form140;
    Form140* f = zeiten_geladen.data();
    f->auswahl = auswahl;
    f->uebergabe_anbieten(auswahl);
    // The rates as the program holds them now: it loads them anew for every client and when
    // the user stores new ones, while this window stays loaded.
    f->verrechnungssaetze_zeigen();
    if (auswahl) {
        // Cleared before the window opens, so an earlier hand-over cannot pass for this one. The
        // selection mode is reset once the window has closed, with or without a pick.
        Uebergabemerker = false;
        f->exec();
        Zeitenauswahlmodus = 0;
        return Uebergabemerker;
    }
    grundlage::fenster_nach_vorn(f);
    return false;
}

void zeitenfenster_installieren() { Jumbofenster.zeitenfenster_zeigen = zeitenfenster_zeigen; }

}  // namespace jumbo
