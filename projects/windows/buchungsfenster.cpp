/*
 * Carries the entry windows for project bookings: it builds the common widgets, browses the rows
 * of one table and stores the inputs, while the virtual methods supply what is special to a table.
 * The subclass adds its inputs, then calls laden, which opens zeilen_. bewegen moves in it and
 * zeile_anzeigen fills the fields and keeps the row as read in bild_; speichern hands bild_ to
 * schreiben so that a change can be compared with it. geaendert_ marks typed input, fuellen_ mutes
 * that mark while the window writes its own fields, and neuanlage_ lets speichern run without it.
 */
#include "projects/windows/buchungsfenster.h"

#include "addresses/windows/datenfenster.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektbuchungen.h"
#include "projects/projektdatenbank.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace projekte {

Buchungsfenster::Buchungsfenster(QWidget* eltern, const QString& name,
                                 const std::vector<std::pair<const char*, const char*>>& koepfe)
    : QDialog(eltern) {
    setObjectName(name);
    setWindowFlag(Qt::Window);
    auto* aufbau = new QVBoxLayout(this);
    // The buttons come back in the order of this list, which the indexes below rely on.
    // "Hinzufüg.", "Ändern" and "Neu" get no action here; "Neu" is connected further down.
    const grundlage::Knopfleiste leiste = grundlage::knopfleiste_anlegen(
        this, aufbau, QStringLiteral("Menue_Leiste"),
        {{"befehl1", "OK", "i_ok", "", "", 0, [this] { hide(); }},
         {"befehl2", "Hinzufüg.", "i_hinzuf", "", "", Qt::Key_F2},
         {"befehl3", "Ändern", "i_aender", "", "", Qt::Key_F3},
         {"befehl4", "Löschen", "i_loesch", "", "", 0, [] { funktion_fehlt_anzeigen(); }},
         {"befehl5", "Neu", "i_neu", "", "", Qt::Key_F5}});
    befehl1 = leiste.knoepfe[0];
    befehl2 = leiste.knoepfe[1];
    befehl3 = leiste.knoepfe[2];
    befehl4 = leiste.knoepfe[3];
    befehl4->setVisible(false);
    befehl5 = leiste.knoepfe[4];

    auto* letzte = new QWidget(this);
    letzte->setObjectName(QStringLiteral("SSPanel1"));
    auto* letzteraster = new QGridLayout(letzte);
    int spalte = 0;
    // Each head stands in row 0 with its value label below it in the same column. letzter takes
    // the labels in the order of koepfe, and letzte_werte must give its texts in that order.
    for (const auto& [text, label] : koepfe) {
        letzteraster->addWidget(new QLabel(QString::fromUtf8(text), letzte), 0, spalte);
        auto* l = new QLabel(letzte);
        l->setObjectName(QString::fromLatin1(label));
        l->setFrameShape(QFrame::Panel);
        l->setWordWrap(true);
        letzteraster->addWidget(l, 1, spalte++);
        letzter.append(l);
    }
    aufbau->addWidget(letzte);

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    links->addWidget(new QLabel(QStringLiteral("Projekt"), this));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    links->addWidget(List1, 1);
    List1->installEventFilter(this);
    // The number box takes any length; the store keeps the first ten characters.
    Combo1 = new QLineEdit(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    links->addWidget(Combo1);
    Panel3D1 = new QLabel(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::Panel);
    links->addWidget(Panel3D1);

    eingabe_ = new QWidget(this);
    eingabe_->setObjectName(QStringLiteral("SSPanel2"));
    raster_ = new QGridLayout(eingabe_);
    mitte->addWidget(eingabe_, 1);

    // Runs for typed text as well as for setText and clear, so a project picked in the list marks
    // the entry changed and brings up its name, too. While fuellen_ is set the name still follows,
    // but the mark stays off.
    connect(Combo1, &QLineEdit::textChanged, this, [this](const QString& nummer) {
        als_geaendert();
        Panel3D1->setText(trimmen(nummer).isEmpty() ? QString() : projekt_kurztext_suchen(nummer));
    });
    connect(List1, &QListWidget::itemClicked, this, &Buchungsfenster::projekt_waehlen);
    connect(befehl5, &QPushButton::clicked, this, [this] {
        felder_leeren(true);
        geaendert_ = false;
    });
    // The inputs of a window's own row are added as it makes them.
    auffrischung_.einrichten({[this] {
                                  try {
                                      projektliste_fuellen();
                                  } catch (const Datenbankfehler& f) {
                                      fehler_melden(f.text, f.nummer);
                                  }
                              },
                              [this] { return zeilen_ ? &*zeilen_ : nullptr; },
                              [this]() -> int64_t {
                                  return !bild_.leer() && !zeilen_->eof() && !zeilen_->bof() ? zeilen_->schluessel()
                                                                                             : -1;
                              },
                              [this] { zeile_anzeigen(); },
                              [this] {
                                  felder_leeren(true);
                                  geaendert_ = false;
                              },
                              {},
                              [this] { return geaendert_; }},
                             {Combo1});
}

// The name is taken before the field is appended, so it runs one ahead of the index: with two
// fields present the next is "Text3" at Text[2]. The order of the calls thus fixes names and
// indexes, and Text[0] is the field speichern puts the focus on when its check fails.
QLineEdit* Buchungsfenster::eingabefeld_anlegen(int zeile, const char* kopf, int laenge, Eingabeart art) {
    raster_->addWidget(new QLabel(QString::fromUtf8(kopf), eingabe_), zeile, 0);
    auto* t = new QLineEdit(eingabe_);
    t->setObjectName(QStringLiteral("Text%1").arg(Text.size() + 1));
    t->setMaxLength(laenge);
    raster_->addWidget(t, zeile, 1);
    Text.append(t);
    auffrischung_.eingaben_hinzufuegen({t});
    adressen::feldtasten_anbinden(t, [](bool) { return true; });
    if (art == Eingabeart::Datum) grundlage::komma_als_punkt(t);
    // Both number kinds also go into zahlfelder_, which speichern checks before it stores; they
    // differ just in the rule for the box.
    if (art == Eingabeart::Zahl || art == Eingabeart::Menge) {
        grundlage::zahlbox_einrichten(
            t, art == Eingabeart::Menge ? grundlage::hundertstelregel() : grundlage::textfeldregel());
        zahlfelder_.append(t);
    }
    connect(t, &QLineEdit::textChanged, this, &Buchungsfenster::als_geaendert);
    return t;
}

// This field is not in Text, so felder_leeren does not reach it; eigene_felder_leeren has to empty
// it.
QPlainTextEdit* Buchungsfenster::textfeld_anlegen(const QString& name, int zeile) {
    raster_->addWidget(new QLabel(QStringLiteral("Text"), eingabe_), zeile, 0);
    auto* t = new QPlainTextEdit(eingabe_);
    t->setObjectName(name);
    connect(t, &QPlainTextEdit::textChanged, this, &Buchungsfenster::als_geaendert);
    auffrischung_.eingaben_hinzufuegen({t});
    return t;
}

// With an empty table or no projects, neuanlage_ is set, so the first store is tried even if
// nothing was typed. If the database or the table cannot be opened, zeilen_ stays empty, and
// showing, moving and storing stop at that.
void Buchungsfenster::laden(const QString& tabelle) {
    if (!projektdatenbank_sicherstellen()) return;
    try {
        zeilen_ = Projektdatenbank.recordset(Abfrage{tabelle, {}, {{QStringLiteral("nummer")}}});
        if (zeilen_->anzahl() == 0) neuanlage_ = true;
        projektliste_fuellen();
        if (List1->count() == 0) neuanlage_ = true;
    } catch (const Datenbankfehler& f) {
        fehler_melden(f.text, f.nummer);
    }
    geaendert_ = false;
}

// The list is emptied before the read, so a failed read leaves it empty. The error goes to the
// caller; laden and the refresh report it.
void Buchungsfenster::projektliste_fuellen() {
    List1->clear();
    for (const Projektlisteneintrag& e : projektauswahl_lesen(Projektdatenbank)) {
        auto* eintrag = new QListWidgetItem(e.text, List1);
        eintrag->setData(Qt::UserRole, e.nummer);
    }
}

// Setting the text sets off Combo1's textChanged, which marks the entry and looks up the name.
// Picking the project whose number already stands there changes no text and so marks nothing.
void Buchungsfenster::projekt_waehlen() {
    if (QListWidgetItem* e = List1->currentItem()) Combo1->setText(e->data(Qt::UserRole).toString());
}

bool Buchungsfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != List1 || (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    // Enter picks and goes no further (it would press the window's first button).
    if (enter && ereignis->type() == QEvent::KeyPress) return true;
    // Picking waits for the release because the list moves its highlight on the press; at the
    // press the former project would still be current.
    if (ereignis->type() == QEvent::KeyRelease) {
        static const QList<int> bewegend{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                         Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const QString zeichen = taste->text();
        // A typed character moves the highlight to the project it begins.
        const bool suche = !zeichen.isEmpty() && zeichen.at(0).isPrint();
        if (enter || bewegend.contains(taste->key()) || suche) projekt_waehlen();
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Buchungsfenster::fehler_melden(const QString& text, int nummer) {
    warten_beenden();
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + text, MB_OK,
                    QStringLiteral("Fehler ! ") + QString::number(nummer));
}

// clear() emits textChanged, and without fuellen_ the emptied fields would count as typed.
// geaendert_ itself is left alone, so callers reset it. With bild_ empty no row counts as shown,
// and "Ändern" is refused until one is browsed to again.
void Buchungsfenster::felder_leeren(bool mit_projekt) {
    fuellen_ = true;
    for (QLineEdit* t : Text) t->clear();
    eigene_felder_leeren();
    if (mit_projekt) Combo1->clear();
    fuellen_ = false;
    bild_ = {};
}

void Buchungsfenster::zeile_anzeigen() {
    if (!zeilen_ || zeilen_->eof() || zeilen_->bof()) return;
    fuellen_ = true;
    // Fields that a failed read left half filled show no row.
    bild_ = {};
    try {
        anzeigen(*zeilen_);
        // Taken only after anzeigen has filled every field; if it throws, bild_ stays empty and
        // the half-filled fields cannot be stored over the row.
        bild_ = zeilen_->zeilenbild();
    } catch (const Datenbankfehler& f) {
        fehler_melden(f.text, f.nummer);
    }
    fuellen_ = false;
    geaendert_ = false;
    auffrischung_.gezeigt();
}

// Checks in steps and stores nothing until all have passed: number boxes, the window's own check,
// and for a change a shown row. Unchanged inputs without neuanlage_ count as success, so
// nach_speichern then goes on and empties the fields.
bool Buchungsfenster::speichern(bool neu) {
    if (!geaendert_ && !neuanlage_) return true;
    if (!zeilen_) return false;
    // A number box that holds no number says why beside it; nothing is stored.
    for (QLineEdit* t : zahlfelder_)
        if (!grundlage::zahlboxen_genommen({t})) return false;
    if (const QString fehler = eingaben_pruefen(); !fehler.isEmpty()) {
        meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Problem"));
        // Without a project number the focus goes to the list to pick one; any other complaint
        // leads to the first input.
        if (trimmen(Combo1->text()).isEmpty())
            List1->setFocus();
        else
            Text[0]->setFocus();
        return false;
    }
    if (!neu && (bild_.leer() || zeilen_->eof() || zeilen_->bof())) {
        meldung_zeigen(aenderung_fehlt_text(), MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    // Defaults that vor_dem_schreiben puts into fields are not typing; a store that then fails
    // leaves geaendert_ as it was.
    fuellen_ = true;
    vor_dem_schreiben();
    fuellen_ = false;
    // bild_ goes along as the row the user saw; nullptr says that the fields show none, as for an
    // entry typed after "Neu".
    const Zeilenergebnis z = sperrwartend([&] { return schreiben(*zeilen_, neu, bild_.leer() ? nullptr : &bild_); });
    if (!z.gespeichert) {
        // A row changed elsewhere gets its own message, with gespeichertes_zeigen to bring up the
        // stored state. When that report does not apply, the general one follows.
        if (!grundlage::fremde_aenderung_melden(z.nummer, z.text, [this] { gespeichertes_zeigen(); }))
            fehler_melden(z.text, z.nummer);
        return false;
    }
    // Makes the new row the current one, so bewegen goes on from it.
    if (neu) zeilen_->gehe_zu(z.schluessel);
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

// The key is looked for in the rows at hand first and, failing that, after a new query. If the row
// is still not found, the fields and bild_ stay as they were.
void Buchungsfenster::gespeichertes_zeigen() {
    try {
        if (!zeilen_->gehe_zu(bild_.schluessel)) {
            zeilen_->neu_abfragen();
            if (!zeilen_->gehe_zu(bild_.schluessel)) return;
        }
    } catch (const Datenbankfehler& f) {
        fehler_melden(f.text, f.nummer);
        return;
    }
    zeile_anzeigen();
}

// letzte_werte is asked before felder_leeren, while the inputs still hold the entry. neuanlage_ is
// set so that a further click on the emptied fields reaches the checks in speichern instead of
// passing as "nothing changed". With projekt_leeren false the number stays in Combo1 for the next
// entry of the same project.
void Buchungsfenster::nach_speichern(bool neu, bool projekt_leeren) {
    if (!speichern(neu)) return;
    geaendert_ = false;
    neuanlage_ = true;
    if (neu) {
        const QStringList werte = letzte_werte();
        // Stops at the shorter list: with four labels and three texts the fourth label keeps its
        // old text.
        for (int i = 0; i < letzter.size() && i < werte.size(); ++i) letzter[i]->setText(werte[i]);
    }
    felder_leeren(projekt_leeren);
    List1->setFocus();
    geaendert_ = false;
}

// Replaces the inputs with the row reached and drops the changed mark, so whoever wants typed
// input kept has to store it before calling. If the move fails, the fields stay as they are.
void Buchungsfenster::bewegen(int richtung) {
    if (!zeilen_ || zeilen_->anzahl() == 0) return;
    try {
        grundlage::zeile_blaettern(*zeilen_, richtung);
    } catch (const Datenbankfehler& f) {
        fehler_melden(f.text, f.nummer);
        return;
    }
    zeile_anzeigen();
}

void Buchungsfenster::keyPressEvent(QKeyEvent* ereignis) {
    // Escape hides the window as "OK" does: nothing is stored or emptied, and typed inputs are
    // still there at the next showing.
    if (ereignis->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    // F2, F3 and F5 are the bar's; F4 has no function here.
    if (ereignis->key() == Qt::Key_F4) {
        funktion_fehlt_anzeigen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace projekte
