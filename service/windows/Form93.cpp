/*
 * Shows the service objects of table KD one at a time in input fields, beside a list to pick from,
 * and stores, adds and deletes them. The recordset objekte_ holds the current row. objekt_anzeigen
 * copies that row into the inputs and keeps a picture of it in bild_, which changing and deleting
 * later check against the database. geaendert_ marks unsaved typing and neu_ a pending new entry,
 * both as 0 or -1. Filling the inputs from code also sets geaendert_, so it has to be put back to
 * 0 after each display or clearing.
 */
#include "service/windows/Form93.h"

#include "addresses/adressuebergabe.h"
#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/kundendienstbausteine.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace kundendienst {

namespace {

// Becomes null by itself when the window is deleted, so objektfenster() never hands out a dangling
// pointer and the next objektfenster_zeigen builds a fresh window.
QPointer<Form93> offenes_fenster;

// The object name matters beyond styling: the constructor ties input lengths to the fields through
// names such as "Text1(0)".
QLineEdit* zeile(QWidget* eltern, const QString& name, bool nur_lesen = false) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setReadOnly(nur_lesen);
    return f;
}

// One address tab: key, salutation, surname, first name, street, postcode, town.
QWidget* adressseite(QWidget* eltern, const QList<QLineEdit*>& felder, QPushButton* waehlen) {
    // The grid takes the seven fields by position, so the caller's list must be in exactly this
    // order. The lists in objektadressen_anzeigen use the same order.
    auto* seite = new QWidget(eltern);
    auto* form = new QGridLayout(seite);
    form->addWidget(new QLabel(QStringLiteral("Schlüssel"), seite), 0, 0);
    form->addWidget(felder[0], 0, 1);
    form->addWidget(waehlen, 0, 2);
    form->addWidget(new QLabel(QStringLiteral("Anrede"), seite), 1, 0);
    form->addWidget(felder[1], 1, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Name"), seite), 2, 0);
    form->addWidget(felder[2], 2, 1);
    form->addWidget(felder[3], 2, 2);
    form->addWidget(new QLabel(QStringLiteral("Straße"), seite), 3, 0);
    form->addWidget(felder[4], 3, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Ort"), seite), 4, 0);
    form->addWidget(felder[5], 4, 1);
    form->addWidget(felder[6], 4, 2);
    return seite;
}

}  // namespace

// Builds the widgets first, then connects them, sets up the refresh and loads last. The order
// counts: objekt_anzeigen at the end writes into the fields and calls auffrischung_, so both must
// be ready by then. Without an open database or a readable table the constructor returns early and
// objekte_ stays empty, which aktuell() reports as no current row.
Form93::Form93(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form93"));
    setWindowTitle(QStringLiteral("Kundendienst-Verwaltung"));
    beim_mandantenwechsel_schliessen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    const Werkzeugleiste leiste = werkzeugleiste_anlegen(this, aufbau, "befehl2", "befehl3");
    auto* befehl6 = new QPushButton(this);
    befehl6->setObjectName(QStringLiteral("befehl6"));
    befehl6->setVisible(false);

    auto* oben = new QHBoxLayout;
    aufbau->addLayout(oben);
    auto* links = new QVBoxLayout;
    oben->addLayout(links);
    links->addWidget(new QLabel(QStringLiteral("Nummer      Kurzzeichen"), this));
    List1 = kundendienstliste(this, QStringLiteral("List1"));
    links->addWidget(List1);

    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts);
    // The six fields are made in one go so that the index stays their meaning, though 0 and 1 go
    // into the head line and 2 to 5 onto the plant page further down.
    for (int i = 0; i <= 5; ++i) Text1 << zeile(this, QStringLiteral("Text1(%1)").arg(i));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Schlüssel"), this));
    kopf->addWidget(Text1[0]);
    auto* command1 = new QPushButton(QStringLiteral("N"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    kopf->addWidget(command1);
    kopf->addWidget(Text1[1]);
    rechts->addLayout(kopf);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Text22 = zeile(this, QStringLiteral("Text22"));
    Text23 = zeile(this, QStringLiteral("Text23"));
    Text24 = zeile(this, QStringLiteral("Text24"));
    Text27 = zeile(this, QStringLiteral("Text27"));
    Text25 = zeile(this, QStringLiteral("Text25"));
    Text26 = zeile(this, QStringLiteral("Text26"));
    Text28 = zeile(this, QStringLiteral("Text28"));
    Text29 = zeile(this, QStringLiteral("Text29"), true);
    Text30 = zeile(this, QStringLiteral("Text30"), true);
    Text31 = zeile(this, QStringLiteral("Text31"), true);
    Text35 = zeile(this, QStringLiteral("Text35"), true);
    Text32 = zeile(this, QStringLiteral("Text32"), true);
    Text33 = zeile(this, QStringLiteral("Text33"), true);
    Text34 = zeile(this, QStringLiteral("Text34"), true);
    auto* command3 = new QPushButton(QStringLiteral("..."), this);
    command3->setObjectName(QStringLiteral("Command3"));
    auto* command4 = new QPushButton(QStringLiteral("..."), this);
    command4->setObjectName(QStringLiteral("Command4"));
    SSTab1->addTab(adressseite(SSTab1, {Text22, Text23, Text24, Text27, Text25, Text26, Text28}, command3),
                   QStringLiteral("Rechnungsanschrift"));
    SSTab1->addTab(adressseite(SSTab1, {Text29, Text30, Text31, Text35, Text32, Text33, Text34}, command4),
                   QStringLiteral("Rechnungsanschrift"));
    rechts->addWidget(SSTab1);

    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* anlagen = new QWidget(SSTab2);
    auto* anlagenraster = new QGridLayout(anlagen);
    // Row i joins the caption, the description and the option of one plant type. The description
    // sits two places further on in Text1: plant type 3 uses Text1[5], which holds Bereich4.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(anlagen);
        l->setObjectName(QStringLiteral("Label11(%1)").arg(i));
        Label11 << l;
        auto* c = new QCheckBox(anlagen);
        c->setObjectName(QStringLiteral("SSCheck1(%1)").arg(i));
        SSCheck1 << c;
        anlagenraster->addWidget(l, i, 0);
        anlagenraster->addWidget(Text1[2 + i], i, 1);
        anlagenraster->addWidget(c, i, 2);
    }
    SSTab2->addTab(anlagen, QStringLiteral("Anlagen-Kurzbeschreibung"));
    auto* intervalle = new QWidget(SSTab2);
    auto* intervallspalte = new QVBoxLayout(intervalle);
    const QStringList namen = {QStringLiteral("täglich"), QStringLiteral("wöchentlich"), QStringLiteral("monatlich"),
                               QStringLiteral("Quartal"), QStringLiteral("Halbjahr"),    QStringLiteral("jährlich")};
    for (int i = 0; i < namen.size(); ++i) {
        auto* o = new QRadioButton(namen[i], intervalle);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1 << o;
        intervallspalte->addWidget(o);
    }
    SSTab2->addTab(intervalle, QStringLiteral("Wartungsintervalle"));
    rechts->addWidget(SSTab2);

    auto* frame1 = new QGroupBox(QStringLiteral("bisherige Dokumente und Projekte"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* dokumente = new QHBoxLayout(frame1);
    List2 = kundendienstliste(frame1, QStringLiteral("List2"));
    List3 = kundendienstliste(frame1, QStringLiteral("List3"));
    dokumente->addWidget(List2);
    dokumente->addWidget(List3);
    aufbau->addWidget(frame1);

    // textChanged also fires when code calls setText, not just when the user types. Number and
    // short text are what the list shows, so a change to field 0 or 1 also sets liste_, and
    // objekt_speichern then rebuilds the list.
    for (int i = 0; i < Text1.size(); ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] {
            geaendert_ = -1;
            if (i <= 1) liste_ = -1;
        });
    grundlage::eingabelaengen_setzen(this, kd_tabelle(),
                                     {{QStringLiteral("Text1(0)"), QStringLiteral("nummer")},
                                      {QStringLiteral("Text1(1)"), QStringLiteral("kurztext")},
                                      {QStringLiteral("Text1(2)"), QStringLiteral("Bereich1")},
                                      {QStringLiteral("Text1(3)"), QStringLiteral("Bereich2")},
                                      {QStringLiteral("Text1(4)"), QStringLiteral("Bereich3")},
                                      {QStringLiteral("Text1(5)"), QStringLiteral("Bereich4")}});
    // itemClicked comes only from a real click, not from setCurrentRow. That is why hinzufuegen
    // calls liste_geklickt itself after selecting a row.
    connect(List1, &QListWidget::itemClicked, this, &Form93::liste_geklickt);
    // The second argument is the storing mode: -1 writes the inputs as a new object, 0 writes them
    // into the object shown.
    connect(leiste.hinzufuegen, &QPushButton::clicked, this, [this] { hinzufuegen(true, -1); });
    connect(leiste.aendern, &QPushButton::clicked, this, [this] { hinzufuegen(false, 0); });
    // Emptying the fields fires their change signal, so the flag is reset after the clearing and
    // not before it.
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        felder_leeren();
        geaendert_ = 0;
    });
    connect(leiste.loeschen, &QPushButton::clicked, this, &Form93::loeschen);
    // Hiding is not closing: a window shown modeless stays loaded with its state and comes back as
    // it was. Under exec() hiding ends the dialog's loop, and exec() then deletes the window
    // because of WA_DeleteOnClose.
    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(befehl6, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    connect(command1, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    connect(command3, &QPushButton::clicked, this, [this] { adresse_waehlen(false); });
    connect(command4, &QPushButton::clicked, this, [this] { adresse_waehlen(true); });

    // The address fields are not in this list, because their content follows from the two address
    // keys and is drawn by objektadressen_anzeigen.
    QList<QWidget*> zeileneingaben(Text1.begin(), Text1.end());
    for (QCheckBox* h : std::as_const(SSCheck1)) zeileneingaben << h;
    // The refresh works through these callbacks: reload types and list, hand over the recordset,
    // name the shown row, redraw it, empty the inputs, and tell whether something is unsaved. The
    // row callback answers -1 when no stored object is shown, which is the case for a pending new
    // entry, an empty bild_ or a recordset without a current row.
    auffrischung_.einrichten(
        {[this] {
             anlagentypen_lesen();
             anlagentypen_zeigen();
             objektliste_fuellen();
         },
         [this] { return objekte_ ? &*objekte_ : nullptr; },
         [this]() -> int64_t { return neu_ != 0 || bild_.leer() || !aktuell() ? -1 : objekte_->schluessel(); },
         [this] {
             objekt_anzeigen();
             geaendert_ = 0;
         },
         [this] {
             felder_leeren();
             neu_ = -1;
             geaendert_ = 0;
         },
         {},
         [this] { return geaendert_ != 0; }},
        zeileneingaben);
    // Load: the database, the plant types, the objects by short text.
    if (Kundendienstdatenbank_offen == 0) kundendienstdatenbank_oeffnen(2);
    anlagentypen_lesen();
    anlagentypen_zeigen();
    if (!Kundendienstdatenbank.offen()) return;
    try {
        // This recordset is sorted by short text while the query behind the list asks for no
        // order. A list row is therefore not a recordset position, and the two are matched by the
        // key nr.
        objekte_ = Kundendienstdatenbank.recordset(Abfrage{QStringLiteral("KD"), {}, {{QStringLiteral("kurztext")}}});
    } catch (const Laufzeitfehler&) {
        return;
    }
    // With an empty table the window starts as a new entry, so there is no shown row that a change
    // or a deletion could act on.
    if (objekte_->eof()) {
        neu_ = -1;
        return;
    }
    objektliste_fuellen();
    objekt_anzeigen();
    geaendert_ = 0;
}

void Form93::anlagentypen_zeigen() {
    for (int i = 0; i < 4; ++i) {
        Label11[i]->setText(Anlagentypen[i].name);
        SSCheck1[i]->setText(Anlagentypen[i].option);
    }
}

void Form93::objektliste_fuellen() {
    List1->clear();
    try {
        // The list was cleared before this read, so a failure leaves it with the rows read up to
        // then, without a message.
        Kundendienstdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("KD"), {}, {}}, {QStringLiteral("nummer"), QStringLiteral("kurztext")},
            [this](int64_t nr, const QVariantList& werte) {
                // The number is cut or padded to 11 characters and followed by a blank, so the
                // short text starts at the thirteenth. "K12" gets eight blanks of padding, while a
                // number of 14 characters loses its last three here, in the display only.
                auto* e = new QListWidgetItem(feldtext_holen(werte[0]).left(11).leftJustified(11) + QLatin1Char(' ') +
                                              feldtext_holen(werte[1]));
                // The row key travels with the entry because the text cannot identify an object:
                // numbers may occur twice and may be cut.
                e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(nr));
                List1->addItem(e);
            });
    } catch (const Laufzeitfehler&) {
    }
}

// Copies the recordset's current row into the window; without a current row nothing changes. The
// setText calls mark the inputs as changed, so the callers set geaendert_ to 0 afterwards.
void Form93::objekt_anzeigen() {
    if (!aktuell()) return;
    // Inputs that a failed read left half filled show no object.
    bild_ = {};
    try {
        // Kept as displayed, without outer blanks, so that objekt_speichern can tell an untouched
        // number from an edited one by plain comparison.
        nummer_gezeigt_ = trimmen(feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
        Text1[0]->setText(nummer_gezeigt_);
        Text1[1]->setText(trimmen(feldtext_holen(objekte_->wert(QStringLiteral("kurztext")))));
        for (int i = 0; i < 4; ++i) {
            Text1[2 + i]->setText(trimmen(feldtext_holen(objekte_->wert(QStringLiteral("Bereich%1").arg(i + 1)))));
            SSCheck1[i]->setChecked(objekte_->zahl(QStringLiteral("KD%1_Option").arg(i + 1)) != 0);
        }
        objektschluessel_ = trimmen(objekte_->text(QStringLiteral("Objekt_Adresse")));
        rechnungsschluessel_ = trimmen(objekte_->text(QStringLiteral("Rechnungs_Adresse")));
        // Taken last, after the other reads have succeeded. If one of them throws, bild_ stays
        // empty, and both changing and deleting then refuse to act on the half-filled inputs.
        bild_ = objekte_->zeilenbild();
    } catch (const Laufzeitfehler&) {
    }
    objektadressen_anzeigen();
    List2->clear();
    List3->clear();
    auffrischung_.gezeigt();
}

// Draws both address pages from objektschluessel_ and rechnungsschluessel_, looking the address up
// anew each time. A key that is not set blanks its page.
void Form93::objektadressen_anzeigen() {
    warten_beginnen();
    // Text27 and Text35 hold the first name and so stand between surname and street, out of
    // numeric order. The position in these lists must match the position in werte below.
    const QList<QLineEdit*> objektfelder = {Text22, Text23, Text24, Text27, Text25, Text26, Text28};
    const QList<QLineEdit*> rechnungsfelder = {Text29, Text30, Text31, Text35, Text32, Text33, Text34};
    for (int teil = 0; teil < 2; ++teil) {
        const QString& schluessel = teil == 0 ? objektschluessel_ : rechnungsschluessel_;
        const QList<QLineEdit*>& felder = teil == 0 ? objektfelder : rechnungsfelder;
        if (!adressschluessel_gesetzt(schluessel)) {
            for (QLineEdit* f : felder) text_setzen(f, QString());
            continue;
        }
        Kundendienstadresse a;
        // Leaves the loop instead of the method, so that warten_beenden still runs and the waiting
        // state does not stay on.
        if (!kundendienstadresse_lesen(schluessel, a)) break;
        const QStringList werte = {a.schluessel, a.anrede, a.nachname, a.vorname, a.strasse, a.plz, a.ort};
        for (int i = 0; i < felder.size(); ++i) text_setzen(felder[i], werte[i]);
    }
    warten_beenden();
}

// Moves the recordset to the clicked object and shows it. With unsaved input the click changes
// nothing in the fields, so typing is not overwritten. hinzufuegen also calls this and must have
// set geaendert_ to 0 before.
void Form93::liste_geklickt(QListWidgetItem* eintrag) {
    liste_ = 0;
    if (geaendert_ != 0 || !eintrag) return;
    if (!objekte_) return;
    try {
        grundlage::zeile_ansteuern(*objekte_, [this, eintrag] {
            objekte_->finde_erste({{QStringLiteral("nr"), Vergleich::Gleich, eintrag->data(Qt::UserRole)}});
        });
    } catch (const Laufzeitfehler& f) {
        // The object shown stays, with the recordset on it.
        fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, f.text);
        return;
    }
    // Remembered only once the row was found; hinzufuegen passes it on to choose the entry to show
    // after storing.
    letzter_index_ = List1->row(eintrag);
    objekt_anzeigen();
    geaendert_ = 0;
    // The object chosen is shown: no new entry is pending, and the commands act on it.
    neu_ = 0;
}

// Leaves neu_ and geaendert_ to the caller. Clearing the fields sets geaendert_, so a caller that
// wants it at 0 has to reset it after this call.
void Form93::felder_leeren() {
    // Every input and option of the object shown before, and its two addresses: nothing of it
    // goes into a new entry.
    auffrischung_.eingaben_leeren();
    nummer_gezeigt_.clear();
    // Both keys go before objektadressen_anzeigen runs, since it would otherwise draw the old
    // addresses again.
    objektschluessel_.clear();
    rechnungsschluessel_.clear();
    objektadressen_anzeigen();
    List2->clear();
    List3->clear();
    // With no picture of a stored row, "Ändern" and "Löschen" find nothing to act on.
    bild_ = {};
    Text1[0]->setFocus();
}

// Serves both "Hinzufüg." and "Ändern": stores what is unsaved, empties the inputs for a new
// entry, and lets liste_nach_speichern decide whether a list entry is shown again.
void Form93::hinzufuegen(bool neu_liste, int16_t modus) {
    if (neu_liste) liste_ = -1;
    // The save runs only when something changed. If it fails or the user declines, the method
    // stops here and the inputs keep what was typed.
    if (geaendert_ != 0 && !objekt_speichern(modus)) return;
    // Read while the recordset still stands on the object just stored or shown; -1 means there is
    // none.
    const int64_t gespeichert = aktuell() ? objekte_->schluessel() : -1;
    geaendert_ = 0;
    // The entry counts as new from here on. If the callback below shows a list entry,
    // liste_geklickt sets neu_ back to 0; otherwise the empty inputs wait for the next object.
    neu_ = -1;
    felder_leeren();
    geaendert_ = 0;
    // "Hinzufüg.": the inputs stay empty for the next object, none of the list shown in them
    // while they count as a new entry; "Ändern" in a long list shows the object chosen last.
    grundlage::liste_nach_speichern(List1, letzter_index_, gespeichert, neu_liste, [this](int platz) {
        List1->setCurrentRow(platz);
        liste_geklickt(List1->item(platz));
    });
}

// Checks the inputs, gathers them into an Objektzeile and has eintrag_speichern write it. After a
// success the stored row is read back and shown. On a false result nothing of the typing has been
// cleared, except where a change by someone else led to the stored row being shown instead.
bool Form93::objekt_speichern(int16_t modus) {
    if (neu_ == 0 && geaendert_ == 0) return true;
    // An object without its key is not stored: said with the box's name, what was typed stays.
    if (Text1[0]->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Schlüssel eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text1[0]->setFocus();
        return false;
    }
    if (!objekte_) return true;
    // A change goes only into the object the inputs show.
    if (modus != -1 && !grundlage::zeile_zum_aendern_gezeigt(!bild_.leer() && aktuell(), Text1[0])) return false;
    Objektzeile z;
    z.nummer = Text1[0]->text();
    // Into the shown object its number goes only when it was changed: a number stored with
    // blanks by an earlier version stays as stored until then.
    z.nummer_behalten = modus != -1 && z.nummer == nummer_gezeigt_;
    z.kurztext = Text1[1]->text();
    for (int i = 0; i < 4; ++i) {
        z.bereiche[i] = Text1[2 + i]->text();
        z.optionen[i] = SSCheck1[i]->isChecked();
    }
    z.objektadresse = objektschluessel_;
    z.rechnungsadresse = rechnungsschluessel_;
    // Runs only when eintrag_speichern calls it, so the time stamp is that of the storing and not
    // of the question before it. The picture goes along for a change only, as a new object has no
    // earlier state to compare with.
    const auto speichern = [this, &z, modus] {
        return objektzeile_speichern(*objekte_, modus == -1, z, QDateTime::currentDateTime(),
                                     modus == -1 ? nullptr : &bild_);
    };
    // Numbers are not unique among the stored objects: an object under a number stored already
    // is added only when the user says so.
    const auto ergebnis =
        grundlage::eintrag_speichern(*objekte_, modus == -1, QStringLiteral("nummer"), z.nummer, speichern, Text1[0]);
    // No result means that the storing was not tried: the user declined a duplicate number, or the
    // number could not be looked up.
    if (!ergebnis) return false;
    const Zeilenergebnis& e = *ergebnis;
    if (!e.gespeichert) {
        // Nothing stored: the inputs stay for another try.
        if (!grundlage::fremde_aenderung_melden(e.nummer, e.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Fehler !"), e.nummer, e.text);
        return false;
    }
    if (neu_ != 0) objekte_->letzter();
    // Reading the row back renews bild_ and nummer_gezeigt_. Without that the next change would be
    // compared with the state before this one.
    objekt_anzeigen();
    if (liste_ == -1) objektliste_fuellen();
    geaendert_ = 0;
    neu_ = 0;
    return true;
}

// Deletes the object shown together with its maintenance jobs, after a question that names their
// count, and then shows a neighbouring row. The key comes from bild_, not from the recordset's
// current position.
void Form93::loeschen() {
    liste_ = -1;
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neu_ != 0 || bild_.leer()) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    if (!grundlage::zeile_zum_loeschen_gezeigt(aktuell())) return;
    // The row shown is the one deleted: a read that failed may have left the recordset on
    // another one.
    const int64_t nr = bild_.schluessel;
    // Stays 0 when counting fails, and the question then simply lacks the sentence about the jobs.
    int64_t arbeiten = 0;
    try {
        if (objekte_->gehe_zu(nr)) arbeiten = objektarbeiten_zaehlen(objekte_->text(QStringLiteral("nummer")), nr);
    } catch (const Laufzeitfehler&) {
    }
    // Noted before the deletion, because afterwards the row is gone and its place is needed to
    // find the neighbour.
    const int64_t stelle = objekte_->position();
    QString frage = QStringLiteral("Datensatz Löschen ?");
    if (arbeiten == 1)
        frage += QStringLiteral("\r\nMit dem Objekt wird seine Wartungsarbeit gelöscht.");
    else if (arbeiten > 1)
        frage += QStringLiteral("\r\nMit dem Objekt werden seine %1 Wartungsarbeiten gelöscht.").arg(arbeiten);
    if (meldung_zeigen(frage, MB_JANEIN + MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA) return;
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { objekt_loeschen(bild_); });
        // The recordset is queried again so that the count and the positions below no longer
        // include the deleted row.
        objekte_->neu_abfragen();
    } catch (const Laufzeitfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return;
    }
    if (objekte_->anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        // The window stays, empty and ready for the next object.
        felder_leeren();
        List1->clear();
        neu_ = -1;
        geaendert_ = 0;
        return;
    }
    // The row after the deleted one, or the one before it at the end.
    const int64_t zeile = std::min(stelle, objekte_->anzahl() - 1);
    // Positions count from 0. With five rows, deleting position 1 shows the new position 1, the
    // former next row; deleting position 4 leaves four rows, so min(4, 3) gives 3, the new last
    // one.
    objekte_->erster();
    for (int64_t i = 0; i < zeile; ++i) objekte_->naechster();
    objekt_anzeigen();
    geaendert_ = 0;
    objektliste_fuellen();
}

// Replaces the inputs with the object as it is stored now, giving up what was typed. If the
// recordset does not know the row, it is queried again and searched once more. The search has to
// come first, because objekt_anzeigen empties bild_ and with it the key.
void Form93::gespeichertes_zeigen() {
    try {
        grundlage::zeile_ansteuern(*objekte_, [this] {
            if (!objekte_->gehe_zu(bild_.schluessel)) {
                objekte_->neu_abfragen();
                objekte_->gehe_zu(bild_.schluessel);
            }
        });
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return;
    }
    objekt_anzeigen();
    objektliste_fuellen();
    geaendert_ = 0;
}

// Only the key is taken from the chosen address; the page is then filled by looking that key up. A
// cancelled choice leaves everything as it was. The leading :: is needed because this method hides
// the free function of the same name.
void Form93::adresse_waehlen(bool rechnung) {
    const std::optional<Adressuebergabe> uebergabe = ::adresse_waehlen();
    if (!uebergabe) return;
    (rechnung ? rechnungsschluessel_ : objektschluessel_) = trimmen(uebergabe->wert(QStringLiteral("Schluessel")));
    // Set by hand, since only the Text1 fields report changes on their own.
    geaendert_ = -1;
    objektadressen_anzeigen();
}

Form93* objektfenster() { return offenes_fenster.data(); }

// Reuses a window that is still loaded, even a hidden one, together with its inputs. In the modal
// case the call returns only after the window has been left.
void objektfenster_zeigen(bool modal) {
    if (!offenes_fenster) {
        offenes_fenster = new Form93;
        offenes_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (modal)
        offenes_fenster->exec();
    else
        offenes_fenster->show();
}

}  // namespace kundendienst
