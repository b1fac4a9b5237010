/*
 * Keeps the list of depreciated assets in a window: a click on a list row fills the boxes and the
 * schedule, and the boxes are read back to add, change or book. The path for a store is
 * eingabe_lesen, which checks the boxes, then ausfuehren, which hands the old and the new record
 * to afa_aendern, then nach_aenderung, which ends the choice and notes whether changes are still
 * open. The chosen asset lives in wahl_ as a record, not as a row number, and is looked up again
 * before a change or deletion. Open changes are stored or dropped when the window closes.
 */
#include "planning/windows/Form30.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/zugriffscodes.h"
#include "lists/afaliste_druck.h"
#include "planning/abschreibung.h"
#include "planning/windows/planungsknoepfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace planung {

namespace {

// Entry i is the label of feld(i + 1): 0 to 5 describe the asset, 6 to 8 the booking. The
// constructor lays the two groups out in separate loops, so a new entry in between shifts both.
const QString AFA_NAME_TEXTE[9] = {QStringLiteral("Objekt"),
                                   QStringLiteral("Tag der Anschaffung"),
                                   QStringLiteral("Anschaffungs- wert"),
                                   QStringLiteral("Laufzeit"),
                                   QStringLiteral("Abschreibungs- satz in %"),
                                   QStringLiteral("Abschreibungs- satz DM"),
                                   QStringLiteral("Beleg"),
                                   QStringLiteral("Datum"),
                                   QStringLiteral("Betrag")};

// Fixes the remaining arguments so that amounts and rates are written alike throughout the window.
// Only null_zeigen varies: -1 for the value and rate amount of a stored asset, 0 for the rate and
// for what the window calculates itself.
QString afa_feldbetrag(double wert, int null_zeigen) { return betrag_formatieren(wert, 1, null_zeigen, 0, 2); }

// The note beside a box the asset needs that was left empty.
const QString AFA_LUECKE = QStringLiteral("afa_luecke");

}  // namespace

// Builds the widgets first, then the connections, then fills in the data. The order matters: the
// key steps and handlers take pointers to boxes that must exist by then, and filling the account
// boxes already runs the connected handlers.
Form30::Form30(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("Afa-Liste"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    planungsknoepfe_anlegen(
        this, leiste, knoepfe,
        {{"befehl1", "i_ok", "OK", "Hier verlassen Sie die AFA-Liste ...", "", {}},
         {"befehl2", "i_hinzuf", "Hinzufüg.", "Es werden neue Objekte in die Liste aufgenommen ...", "Hinzufügen",
          [this] { hinzufuegen(); }},
         {"befehl4", "i_aender", "Ändern", "Es werden bestehende Objekte geändert ...", "Ändern",
          [this] { aendern(); }},
         {"befehl3", "i_loesch", "Löschen", "Bestehende Objekte werden aus der Liste herausgelöscht ...", "Löschen",
          [this] { loeschen(); }},
         {"befehl6", "i_neu", "Neu", "Die Textfelder werden gelöscht ...", "Löschen", [this] { neu(); }},
         {"befehl7", "i_drucke", "Drucken", "Die AFA-Liste kann auf dem Drucker ausgegeben werden ...", "Drucken",
          [this] { drucken(); }},
         {"befehl5", "i_kont_p", "Kontenpl.", "Der aktuelle Kontenplan wird angezeigt ...", "Kontenplan",
          [this] { kontenplan(); }},
         {"Befehl8", "i_buchen", "Buchen", "Hier buchen Sie eine Abschreibung ...", "Buchen",
          [this] { afa_buchen(); }}});
    // These three are kept because they are shown or hidden later. The names must match those
    // given above letter for letter, capital B of Befehl8 included, as findChild returns null
    // otherwise and the later hide() would go through it.
    befehl3 = leiste->findChild<QPushButton*>(QStringLiteral("befehl3"));
    befehl4 = leiste->findChild<QPushButton*>(QStringLiteral("befehl4"));
    Befehl8 = leiste->findChild<QPushButton*>(QStringLiteral("Befehl8"));

    auto* raster = new QGridLayout;
    spalte->addLayout(raster, 1);
    auto* schluessel = new QLabel(QStringLiteral("Schlüssel"), this);
    schluessel->setObjectName(QStringLiteral("SSPanel2"));
    raster->addWidget(schluessel, 0, 0);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    grundlage::statushilfe_anbinden(List1, QStringLiteral("Wählen Sie ein Objekt aus ..."), QString());
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { afa_tabelle_berechnen(List1->row(i)); });
    raster->addWidget(List1, 1, 0, 12, 1);
    auto* eingaben = new QLabel(QStringLiteral("AFA-Eingaben"), this);
    eingaben->setObjectName(QStringLiteral("SSPanel3"));
    raster->addWidget(eingaben, 0, 1, 1, 3);

    const QString status[9] = {QStringLiteral("Name des Onjektes ..."),
                               QStringLiteral("Bitte Anschaffungsdatum (TT.MM.JJ) eingeben ..."),
                               QStringLiteral("Bitte Anschaffungswert (123.45) eingeben ..."),
                               QStringLiteral("Bitte die Laufzeit in Jahren angeben ..."),
                               QStringLiteral("Bitte Abschreibungssatz eingeben (wird normal vorgegeben) ..."),
                               QStringLiteral("Bitte DM-Betrag angeben (wird normal vorgegeben)..."),
                               QString(),
                               QString(),
                               QString()};
    // i counts from 0 while feld counts from 1, so i == 3 sets up feld(4), the useful life, and i
    // == 8 sets up feld(9), the amount to book.
    for (int i = 0; i < 9; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        grundlage::eingabetaste_anbinden(t);
        if (i == 1) grundlage::komma_als_punkt(t);
        // Value, rate amount and the amount to book are amounts kept to the cent, the rate in
        // percent a number; the useful life is whole years, at most as many as a schedule has.
        if (i == 2 || i == 5 || i == 8) grundlage::zahlbox_einrichten(t, grundlage::centregel());
        if (i == 4) grundlage::zahlbox_einrichten(t, grundlage::freie_zahlregel());
        if (i == 3) grundlage::zahlbox_einrichten(t, grundlage::zahlregel(0, AFA_LAUFZEIT_MAX, false));
        if (!status[i].isEmpty()) grundlage::statushilfe_anbinden(t, status[i], QString());
        texte_[i] = t;
    }
    feld(1)->setMaxLength(40);
    // Editable, so that an account can be typed as well as picked. NoInsert keeps Enter from
    // adding the typed text to the items, which stay the accounts of the chart; readers therefore
    // use currentText, not the index.
    auto kombo = [this](const char* name) {
        auto* k = new QComboBox(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setEditable(true);
        k->setInsertPolicy(QComboBox::NoInsert);
        return k;
    };
    Kombo2 = kombo("Kombo2");
    Kombo3 = kombo("Kombo3");
    Bezeichnung11 = new QLabel(this);
    Bezeichnung11->setObjectName(QStringLiteral("Bezeichnung11"));
    Bezeichnung12 = new QLabel(this);
    Bezeichnung12->setObjectName(QStringLiteral("Bezeichnung12"));
    // z is the next free grid row and is raised with the last widget of a row. The asset boxes
    // take rows 1 to 6, the accounts 7 and 8, the method 9, the schedule 10 to 12 and the booking
    // 13 to 16; List1 spans rows 1 to 12 and so ends beside the schedule box.
    int z = 1;
    for (int i : {0, 1, 2, 3, 4, 5}) {
        raster->addWidget(new QLabel(AFA_NAME_TEXTE[i], this), z, 1);
        raster->addWidget(feld(i + 1), z++, 2, 1, 2);
    }
    raster->addWidget(new QLabel(QStringLiteral("Anlagen-Konto"), this), z, 1);
    raster->addWidget(Kombo2, z, 2);
    raster->addWidget(Bezeichnung11, z++, 3);
    raster->addWidget(new QLabel(QStringLiteral("Abschreibungs-Konto"), this), z, 1);
    raster->addWidget(Kombo3, z, 2);
    raster->addWidget(Bezeichnung12, z++, 3);
    optionen_[0] = new QRadioButton(QStringLiteral("linear"), this);
    optionen_[1] = new QRadioButton(QStringLiteral("degressiv"), this);
    for (int i = 0; i < 2; ++i) {
        optionen_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        grundlage::statushilfe_anbinden(
            optionen_[i], QStringLiteral("Bitte Abschreibungsart wählen (Berechnungsverfahren)..."), QString());
        raster->addWidget(optionen_[i], z, 1 + i);
    }
    // Radio buttons of one parent exclude each other, so from here on exactly one is checked.
    // eingabe relies on that and asks only the second one.
    optionen_[0]->setChecked(true);
    kontroll1 = new QCheckBox(QStringLiteral("Halbjahresreg."), this);
    kontroll1->setObjectName(QStringLiteral("kontroll1"));
    grundlage::statushilfe_anbinden(
        kontroll1, QStringLiteral("Wählen Sie hier eine evtl. Halbjahresregelung (Kauf nach dem 31.6.) ..."),
        QString());
    raster->addWidget(kontroll1, z++, 3);
    auto* tabelle = new QLabel(QStringLiteral("AFA-Tabelle"), this);
    tabelle->setObjectName(QStringLiteral("Bezeichnung8"));
    raster->addWidget(tabelle, z++, 1);
    auto* kopf =
        new QLabel(QStringLiteral("Jahr              AB                        Afa                      EB"), this);
    kopf->setObjectName(QStringLiteral("Bezeichnung9"));
    raster->addWidget(kopf, z++, 1, 1, 3);
    Kombo1 = new QComboBox(this);
    Kombo1->setObjectName(QStringLiteral("Kombo1"));
    // The schedule lines are text set in columns, which line up only in a font of fixed width; the
    // style hint asks for another such font where this one is not installed.
    QFont fest(QStringLiteral("Liberation Mono"));
    fest.setStyleHint(QFont::Monospace);
    Kombo1->setFont(fest);
    // A schedule whose amounts widen its columns widens the box that shows its chosen line.
    Kombo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grundlage::statushilfe_anbinden(Kombo1, QStringLiteral("Hier können Sie die Abschreibungstabelle auflisten ..."),
                                    QString());
    raster->addWidget(Kombo1, z++, 1, 1, 3);
    auto* buchen = new QLabel(QStringLiteral("Buchen der Abschreibung"), this);
    buchen->setObjectName(QStringLiteral("Label6"));
    raster->addWidget(buchen, z++, 1, 1, 3);
    for (int i : {6, 7, 8}) {
        raster->addWidget(new QLabel(AFA_NAME_TEXTE[i], this), z, 1);
        raster->addWidget(feld(i + 1), z++, 2, 1, 2);
    }

    // activated comes only from a pick by the user, so filling the schedule in eintrag_zeigen does
    // not touch the amount to book. With no asset chosen ausgewaehlt gives -1 and the slot is 0,
    // which ends here. The picked line itself is not read: a linear asset offers its SatzDM for
    // each line, a degressive one leaves the amount to be typed.
    connect(Kombo1, qOverload<int>(&QComboBox::activated), this, [this](int) {
        const int slot = ausgewaehlt() + 1;
        if (slot < 1) return;
        const AfaSatz& s = Afaliste[size_t(slot)];
        feld(9)->setText(afa_degressiv(s.Methode) ? QString() : afa_feldbetrag(s.SatzDM, 0));
    });
    // textEdited is sent for typing but not for setText. That lets these handlers write into the
    // boxes without calling each other, and lets eintrag_zeigen show the stored rates without
    // having them recalculated.
    connect(feld(4), &QLineEdit::textEdited, this, &Form30::laufzeit_geaendert);
    connect(feld(4), &QLineEdit::editingFinished, this, &Form30::laufzeit_verlassen);
    connect(feld(3), &QLineEdit::textEdited, this, &Form30::wert_geaendert);
    // Enter (and Down where the field has it) moves on, Up moves back.
    auto* hinzufuegen_knopf = findChild<QPushButton*>(QStringLiteral("befehl2"));
    // Enter runs through name, date, useful life, value, rate, rate amount, voucher, date, Kombo3,
    // Kombo2, amount and the add button. The useful life thus comes before the value, unlike on
    // the screen. The two account boxes get no arrow targets, since Up and Down step through the
    // items of a combo box.
    const auto schritt = [](QWidget* weiter, QWidget* zurueck) {
        return grundlage::Feldschritt{weiter, weiter, zurueck, false};
    };
    feldschritt_anbinden(feld(1), grundlage::Feldschritt{feld(2), nullptr, nullptr, false});
    feldschritt_anbinden(feld(2), schritt(feld(4), Kombo2));
    feldschritt_anbinden(feld(4), schritt(feld(3), feld(2)));
    feldschritt_anbinden(feld(3), schritt(feld(5), feld(4)));
    feldschritt_anbinden(feld(5), schritt(feld(6), feld(3)));
    feldschritt_anbinden(feld(6), schritt(feld(7), feld(5)));
    feldschritt_anbinden(feld(7), schritt(feld(8), feld(6)));
    feldschritt_anbinden(feld(8), schritt(Kombo3, feld(7)));
    feldschritt_anbinden(Kombo3, grundlage::Feldschritt{Kombo2, nullptr, nullptr, false});
    feldschritt_anbinden(Kombo2, grundlage::Feldschritt{feld(9), nullptr, nullptr, false});
    feldschritt_anbinden(feld(9), schritt(hinzufuegen_knopf, Kombo2));
    connect(feld(2), &QLineEdit::editingFinished, this, [this] {
        statuszeile_setzen(QString(), QString());
        if (feld(2)->text().isEmpty()) return;
        QString text = feld(2)->text();
        feld(2)->setText(datum_pruefen(text, 0));
    });
    // currentTextChanged also follows setEditText, so the account name is right after typing,
    // picking, showing an asset and emptying the boxes alike.
    connect(Kombo2, &QComboBox::currentTextChanged, this, [this] { konto_zeigen(Kombo2, Bezeichnung11); });
    // A note on a box left empty goes once the box is filled.
    for (int i = 1; i <= 6; ++i) connect(feld(i), &QLineEdit::textChanged, this, [this] { luecke_verbergen(); });
    connect(Kombo2, &QComboBox::currentTextChanged, this, [this] { luecke_verbergen(); });
    connect(Kombo3, &QComboBox::currentTextChanged, this, [this] { konto_zeigen(Kombo3, Bezeichnung12); });

    // Opening.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto()) {
                // The arguments run slot, class, while Kontentabelle is indexed class, slot. Each
                // text has to begin with the account number, because konto_zeigen works on five
                // characters of it.
                const QString text = kontotext_bilden(slot, klasse);
                Kombo2->addItem(text);
                Kombo3->addItem(text);
            }
    // Qt selects the first item added to an empty box. Without this the window would open with the
    // first account already entered in both boxes.
    Kombo2->setCurrentIndex(-1);
    Kombo3->setCurrentIndex(-1);
    afaliste_anzeigen();
    // Change and delete appear only once eintrag_zeigen shows an asset. F3 and F4 work without the
    // buttons, so aendern and loeschen check the choice themselves.
    befehl4->hide();
    befehl3->hide();
    feld(8)->setText(QDate::currentDate().toString(QStringLiteral("dd.MM")));
    feld(7)->setText(QStringLiteral("AFA/SBK"));
    // keyPressEvent has no key for booking, so hiding the button is enough to take it out of the
    // user's reach.
    if (Jahresstatus == -1) Befehl8->hide();
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::fenster_positionieren(this, 1, 0);
}

namespace {
// Gives wahl_ access to the list by place, counted from 1. It hands out a copy, so nothing done
// with the result alters Afaliste.
AfaSatz afa_an(int platz) { return Afaliste[size_t(platz)]; }
// The count is held within 0 to AFA_MAX before it serves as the end of a search; a negative count
// gives 0, an empty list.
int afa_letzter() { return std::clamp<int>(Afa_Letzter, 0, AFA_MAX); }
}  // namespace

// Turns the place of the chosen asset, from 1, into a row of List1, from 0: place 3 is row 2.
// Gives -1 when no place is found.
int Form30::ausgewaehlt() {
    const int platz = wahl_.stelle(1, afa_letzter(), afa_an);
    return platz < 1 ? -1 : platz - 1;
}

// Row i - 1 must show slot i, with no slot left out and no sorting, since a clicked row is turned
// back into its slot by adding 1.
void Form30::afaliste_anzeigen() {
    List1->clear();
    for (int i = 1; i <= std::clamp<int>(Afa_Letzter, 0, AFA_MAX); ++i) List1->addItem(Afaliste[size_t(i)].Objekt);
}

// The account boxes lose only their typed text, because clear() would remove the accounts to pick
// from; Kombo1 does lose its lines, which belong to the asset shown. The method, the half-year box
// and the choice in wahl_ stay, so callers end the choice themselves.
void Form30::afafelder_leeren() {
    for (QLineEdit* t : texte_) t->clear();
    Kombo2->setEditText(QString());
    Kombo3->setEditText(QString());
    Kombo1->clear();
    feld(1)->setFocus();
}

// Row 0 is slot 1. A row outside the present list is passed over, so Afaliste is not read beyond
// Afa_Letzter.
void Form30::afa_tabelle_berechnen(int zeile) {
    if (zeile < 0 || zeile + 1 > Afa_Letzter) return;
    eintrag_zeigen(Afaliste[size_t(zeile + 1)]);
}

// Makes the record the chosen one and shows it. It serves a click in the list and also the case of
// an asset changed elsewhere, where it gets the stored record; choosing that one makes the next
// change start from it and not from the outdated one.
void Form30::eintrag_zeigen(const AfaSatz& s) {
    wahl_.waehlen(s);
    feld(1)->setText(rechts_trimmen(s.Objekt));
    feld(2)->setText(datum_aus_tagnummer(int64_t(s.Anschaffungstag)).toString(QStringLiteral("dd.MM.yyyy")));
    Kombo2->setEditText(rechts_trimmen(s.Anlagenkonto));
    Kombo3->setEditText(rechts_trimmen(s.Abschreibungskonto));
    feld(3)->setText(afa_feldbetrag(s.Anschaffungswert, -1));
    feld(4)->setText(zahl_text(s.Laufzeit));
    feld(5)->setText(afa_feldbetrag(s.SatzProzent, 0));
    feld(6)->setText(afa_feldbetrag(s.SatzDM, -1));
    optionen_[afa_degressiv(s.Methode) ? 1 : 0]->setChecked(true);
    kontroll1->setChecked(s.Halbjahresregel != 0);
    // A degressive asset has no fixed amount to offer. For a linear one the box keeps its content
    // until a schedule line is picked.
    if (afa_degressiv(s.Methode)) feld(9)->clear();
    befehl4->show();
    befehl3->show();
    Kombo1->clear();
    // The :: is needed: the member of the same name, which takes a row, would otherwise hide the
    // function that calculates the schedule.
    Kombo1->addItems(afa_tabellenzeilen(::afa_tabelle_berechnen(s)));
    if (Kombo1->count() > 0) Kombo1->setCurrentIndex(0);
}

// The values are matched by position, so their order must follow the members of AfaEingabe; the
// two accounts side by side are easily swapped unnoticed. The method is 1 for degressive and 0 for
// linear.
AfaEingabe Form30::eingabe() const {
    return {feld(1)->text(),
            feld(2)->text(),
            Kombo2->currentText(),
            Kombo3->currentText(),
            grundlage::zahlbox_text(feld(3)),
            grundlage::zahlbox_text(feld(4)),
            grundlage::zahlbox_text(feld(5)),
            grundlage::zahlbox_text(feld(6)),
            int16_t(optionen_[1]->isChecked() ? 1 : 0),
            kontroll1->isChecked()};
}

// Finds the box that a missing entry is reported at. Kombo3 has no entry here, so a missing
// depreciation account is not pointed out this way. The last return serves a value outside the
// enumeration.
QWidget* Form30::box(AfaFeld f) const {
    switch (f) {
    case AfaFeld::Objekt: return feld(1);
    case AfaFeld::Datum: return feld(2);
    case AfaFeld::Wert: return feld(3);
    case AfaFeld::Laufzeit: return feld(4);
    case AfaFeld::SatzProzent: return feld(5);
    case AfaFeld::SatzDM: return feld(6);
    case AfaFeld::Anlagenkonto: return Kombo2;
    }
    return feld(1);
}

// Gives a record only if all three checks pass: the number boxes hold numbers their rules take, no
// needed box is empty, and afa_eingabe_lesen accepts the whole. On nothing the caller must leave
// list and boxes as they are.
std::optional<AfaSatz> Form30::eingabe_lesen() {
    if (!grundlage::zahlboxen_genommen({feld(3), feld(4), feld(5), feld(6)})) return std::nullopt;
    const AfaEingabe e = eingabe();
    // A box the asset needs that is empty is named beside it; nothing is stored.
    if (const std::optional<AfaFeld> luecke = afa_eingabe_luecke(e)) {
        // Indexed by the number of the AfaFeld, so the names must stand in the order of the
        // enumeration.
        static const QString namen[] = {QStringLiteral("Objekt"),
                                        QStringLiteral("Tag der Anschaffung"),
                                        QStringLiteral("Anschaffungswert"),
                                        QStringLiteral("Laufzeit"),
                                        QStringLiteral("Abschreibungssatz in %"),
                                        QStringLiteral("Abschreibungssatz DM"),
                                        QStringLiteral("Anlagen-Konto")};
        QWidget* b = box(*luecke);
        grundlage::boxhinweis_zeigen(b, AFA_LUECKE,
                                     QStringLiteral("Bitte \"") + namen[int(*luecke)] +
                                         QStringLiteral("\" angeben: ohne diese Angabe wird das Objekt nicht "
                                                        "gespeichert."));
        b->setFocus();
        return std::nullopt;
    }
    AfaSatz s;
    if (!afa_eingabe_lesen(e, s)) return std::nullopt;
    return s;
}

// Clears the note at all seven boxes, whichever of them changed, so no record is needed of where
// the last one was shown.
void Form30::luecke_verbergen() {
    for (AfaFeld f : {AfaFeld::Objekt, AfaFeld::Datum, AfaFeld::Wert, AfaFeld::Laufzeit, AfaFeld::SatzProzent,
                      AfaFeld::SatzDM, AfaFeld::Anlagenkonto})
        grundlage::boxhinweis_verbergen(box(f), AFA_LUECKE);
}

// Carries out one change and is true only if it was applied. The pair in a decides the kind: no
// old record adds, no new record deletes, both together replace. Callers empty the boxes only on
// true, so a refused entry can be corrected and sent again.
bool Form30::ausfuehren(const Afaaenderung& a) {
    bool gelesen = false;
    const Afaergebnis r = afa_aendern(a, Auto_Save == -1, &gelesen);
    if (!gelesen) return false;  // said by the writer; the boxes stay as typed
    if (r.ausgang == Eintragsausgang::voll) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("AFA-Eingabe"));
        afaliste_anzeigen();
        return false;
    }
    if (!r.angewandt()) {
        // Another workstation changed or deleted the asset: what was typed stays, unless the
        // user asks for the asset as stored.
        grundlage::fremde_aenderung_melden(r.ausgang, [this, &r] { eintrag_zeigen(*r.gespeichert); });
        // An asset that is gone cannot remain the chosen one. The list is then rebuilt in either
        // case, as it may differ from what the window last showed.
        if (r.ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden();
        afaliste_anzeigen();
        return false;
    }
    return true;
}

// The limit is checked before the boxes are read, so nobody is asked to complete an entry that has
// no room. ausfuehren handles a full list once more, as the writer can report it too.
void Form30::afa_eintrag_hinzufuegen() {
    if (Afa_Letzter >= AFA_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("AFA-Eingabe"));
    } else if (const std::optional<AfaSatz> s = eingabe_lesen()) {
        if (ausfuehren({std::nullopt, *s})) afafelder_leeren();
    }
    afaliste_anzeigen();
}

void Form30::nach_aenderung() {
    // The rows have moved: nothing is chosen until the user chooses again.
    wahl_.beenden(List1);
    befehl4->hide();
    befehl3->hide();
    // closeEvent asks about storing only while this is false.
    gespeichert_ = !afa_offen();
}

// The choice ends even when the entry was refused: the typed text stays in the boxes, but to
// change or delete an asset it must be chosen again.
void Form30::hinzufuegen() {
    afa_eintrag_hinzufuegen();
    nach_aenderung();
}

// Touches the boxes and the choice only; no asset is altered.
void Form30::neu() {
    afafelder_leeren();
    wahl_.beenden(List1);
}

void Form30::aendern() {
    const int platz = wahl_.zum_aendern(1, afa_letzter(), afa_an, feld(1));
    if (platz < 1) return;
    // The fields are checked before the chosen asset is replaced, so a refused entry
    // never loses it.
    const std::optional<AfaSatz> s = eingabe_lesen();
    // The chosen record goes along as the old one, so it must be taken before nach_aenderung ends
    // the choice. The boxes are emptied only after success.
    if (!s || !ausfuehren({wahl_.eintrag(), *s})) return;
    afafelder_leeren();
    afaliste_anzeigen();
    nach_aenderung();
}

// Names the asset by the chosen record and does not read the boxes, so text typed over since then
// has no influence on what is deleted.
void Form30::loeschen() {
    const int platz = wahl_.zum_loeschen(1, afa_letzter(), afa_an);
    if (platz < 1) return;
    if (!ausfuehren({wahl_.eintrag(), std::nullopt})) return;
    afaliste_anzeigen();
    afafelder_leeren();
    nach_aenderung();
}

void Form30::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der AFA-Liste ..."));
    afaliste_drucken(ziel);
}

void Form30::kontenplan() { fenster_zeigen(QStringLiteral("Form109")); }

// Books what the boxes hold, whether or not an asset is chosen. The depreciation account comes
// first and the asset account second, the reverse of eingabe. Only the amount is checked here
// beforehand.
void Form30::afa_buchen() {
    if (!grundlage::zahlboxen_genommen({feld(9)})) return;
    ::afa_buchen({Kombo3->currentText(), Kombo2->currentText(), grundlage::zahlbox_text(feld(9)), feld(7)->text(),
                  feld(8)->text(), feld(1)->text()},
                 this);
}

// The number a box holds, none while it holds no number its rule takes.
static std::optional<double> zahl_der_box(const QLineEdit* box) {
    const Zahlbefund b = grundlage::zahlbox_lesen(box);
    return b.genommen() ? std::optional(b.wert) : std::nullopt;
}

// A number as the rate boxes show it while the user types: a leading blank and the point, as
// the runtime writes it, but never in the exponent form a number box does not read.
static QString satztext(double wert) {
    const QString t = zahl_text(wert);
    if (!t.contains(QLatin1Char('E'))) return t;
    // Written with 15 decimals and then stripped: 0.00001 becomes 0.000010000000000 and then
    // 0.00001. The loop stops at the point, so zeros before it survive, and a point left at the
    // end goes next.
    QString f = QString::number(wert, 'f', 15);
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    if (f.endsWith(QLatin1Char('.'))) f.chop(1);
    return wert < 0 ? f : QLatin1Char(' ') + f;
}

// Runs at each key in the useful life and derives rate and rate amount. With a value of 1200 and 5
// years the rate is 100 / 5 = 20 and the amount 1200 / 5 = 240. Neither the method nor the
// half-year box enters into it.
void Form30::laufzeit_geaendert() {
    // A text on its way to a number ("-", "1.0", a blank before the digits) is left as typed;
    // an empty box and 0 become 1, which the next key replaces.
    const QString text = feld(4)->text();
    const Zahlbefund b = grundlage::zahlbox_lesen(feld(4));
    const bool null = text.isEmpty() || (b.art == Zahlbefund::Art::Zahl && b.wert == 0);
    if (!null && b.art != Zahlbefund::Art::Zahl) {
        // The rate and its amount come from the useful life: while it holds no number they
        // show none.
        feld(5)->clear();
        feld(6)->clear();
        return;
    }
    if (null) {
        // Selected, so that the next key typed replaces it.
        feld(4)->setText(QStringLiteral("1"));
        feld(4)->selectAll();
    }
    // 0 has become 1 by now, so both divisions below are defined.
    const double jahre = null ? 1 : b.wert;
    feld(5)->setText(satztext(100 / jahre));
    // The rate amount follows the useful life too; none while the value holds no number.
    const std::optional<double> wert = zahl_der_box(feld(3));
    feld(6)->setText(wert ? afa_feldbetrag(*wert / jahre, 0) : QString());
}

// Repeats the calculation when the box is left or Enter is pressed, now with the rate in the form
// of an amount: 3 years show 33.33 instead of the long fraction shown while typing. A rate typed
// by hand is replaced as well.
void Form30::laufzeit_verlassen() {
    statuszeile_setzen(QString(), QString());
    const std::optional<double> jahre = zahl_der_box(feld(4));
    const std::optional<double> wert = zahl_der_box(feld(3));
    if (!jahre) {
        feld(5)->clear();
        feld(6)->clear();
        return;
    }
    // Nothing can be divided by 0 years; rate and amount stay as they are.
    if (*jahre == 0) return;
    feld(5)->setText(afa_feldbetrag(100 / *jahre, 0));
    feld(6)->setText(wert ? afa_feldbetrag(*wert / *jahre, 0) : QString());
}

// Renews only the rate amount, since the rate in percent depends on the useful life alone. With 0
// years the amount is left as it stands.
void Form30::wert_geaendert() {
    const std::optional<double> jahre = zahl_der_box(feld(4));
    const std::optional<double> wert = zahl_der_box(feld(3));
    // The rate amount as the box keeps it, to the cent; none while the value or the useful life
    // holds no number.
    if (!jahre || !wert)
        feld(6)->clear();
    else if (*jahre != 0)
        feld(6)->setText(afa_feldbetrag(*wert / *jahre, 0));
}

// Kontoposition is shared and may be read only directly after konto_pruefen has accepted the
// account, which the order of the conditional ensures. An empty account shows no name, an unknown
// one a question mark.
void Form30::konto_zeigen(QComboBox* kombo, QLabel* name) {
    QString konto = text_fest(kombo->currentText(), 5);
    if (trimmen(konto).isEmpty()) {
        name->clear();
        return;
    }
    name->setText(konto_pruefen(konto)
                      ? rechts_trimmen(Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1)
                      : QStringLiteral("?"));
}

// Handled keys return without the base class, so they do not travel on to a parent. Escape goes
// through close() and thereby through the question in closeEvent.
void Form30::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: hinzufuegen(); return;
    case Qt::Key_F3: aendern(); return;
    case Qt::Key_F4: loeschen(); return;
    case Qt::Key_F5: neu(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_F7: kontenplan(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

// Any answer but yes leads to the second branch and drops the open changes. With nothing open
// neither branch runs and the window just closes.
void Form30::closeEvent(QCloseEvent* ereignis) {
    if (!gespeichert_ && meldung_zeigen(QStringLiteral("Wollen Sie die AFA abspeichern ?"), MB_JANEIN + MB_FRAGE,
                                        QStringLiteral("AFA-Liste")) == ANTWORT_JA) {
        warten_beginnen();
        bool ok = false;
        const QList<Afaergebnis> abgelehnt = afa_speichern(ok);
        warten_beenden();
        // If storing failed the window stays open and gespeichert_ stays false, so the changes are
        // kept and the next attempt to close asks again.
        if (!ok) {
            ereignis->ignore();
            return;
        }
        // Single changes can be refused although the store as a whole succeeded. They are
        // reported, but do not keep the window open.
        QList<Eintragsausgang> ausgaenge;
        for (const Afaergebnis& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, QStringLiteral("AFA-Liste"));
    } else if (!gespeichert_) {
        // The changes held back are dropped: the list is the file as it stands.
        afa_verwerfen();
    }
    gespeichert_ = true;
    ereignis->accept();
}

}  // namespace planung
