/*
 * Lets the user pick a service object, lists its pieces of maintenance work, and adds, changes or
 * deletes rows of WARTUNG_ANLAGEN. A click in List1 moves objekte_ and refills List2; a click in
 * List2 moves arbeiten_ and loads that row into the boxes together with its image bild_. Changes
 * and deletions are checked against bild_, so the boxes, the cursor and the image must belong to
 * the same row. Signal handlers set geaendert_ to -1 on every text change, including those made by
 * the code itself, so whoever fills or empties the boxes resets it afterwards. neu_ marks a
 * pending new entry and liste_ a work list that must be read again after storing.
 */
#include "service/windows/Form133.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/kundendienstbausteine.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kundendienst {

namespace {

// A time typed as "hh:mm" or "hh:mm:ss"; invalid otherwise.
QTime uhrzeit_lesen(const QString& text) {
    // The first form that fits wins, and a lone hour counts too: "14" fails the first three forms
    // and is read by "H" as 14:00.
    const QString t = text.trimmed();
    for (const char* form : {"H:mm", "H:mm:ss", "H:m", "H"}) {
        const QTime z = QTime::fromString(t, QString::fromLatin1(form));
        if (z.isValid()) return z;
    }
    // A null QTime, which wartung_speichern detects with isValid() and reports to the user.
    return {};
}

// A cost or quantity as the boxes show it: amount with two decimals in the file form.
QString kosten_zeigen(const QString& gespeichert, bool null_zeigen) {
    // null_zeigen only selects the third argument, -1 or 0. wartung_anzeigen passes false for the
    // costs, while it formats the quantity itself with -1.
    return betrag_formatieren(zahl_lesen(gespeichert), 1, null_zeigen ? -1 : 0, 0, 2).trimmed();
}

}  // namespace

// Builds and connects all widgets before it reads a table, because the list methods need Text1,
// List1 and List2. A failed read ends the constructor early and leaves a complete window with
// empty or partly filled lists.
Form133::Form133(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form133"));
    setWindowTitle(QStringLiteral("Wartungsarbeiten"));
    beim_mandantenwechsel_schliessen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto [aufbau, leiste, raster] =
        listenfenster_anlegen(this, QStringLiteral("Wartungs-Nummer  Wartungs-Kurzzeichen"), List1, 4);
    // The position in Text1 is the field number used throughout the class, so all twelve boxes are
    // created, even the one that is replaced below.
    for (int i = 0; i <= 11; ++i) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1 << f;
    }
    // The description spans several lines; Text1(4) stays as the name of its box.
    Text1_4 = new QPlainTextEdit(this);
    Text1_4->setObjectName(QStringLiteral("Text1(4)"));
    // The single-line box gives up its name, since the length table below means the multi-line box
    // when it says Text1(4). It stays in the list, hidden, so that the fields after it keep their
    // numbers.
    Text1[4]->setObjectName(QStringLiteral("Text1_4_zeile"));
    Text1[4]->hide();
    raster->addWidget(Text1[0], 0, 1);
    raster->addWidget(Text1[1], 0, 2);
    Label4 = adressetikett(this, QStringLiteral("Label4"));
    Label3 = adressetikett(this, QStringLiteral("Label3"));
    Label2 = adressetikett(this, QStringLiteral("Label2"));
    Label1 = adressetikett(this, QStringLiteral("Label1"));
    raster->addWidget(Label4, 1, 1, 1, 2);
    raster->addWidget(Label3, 2, 1, 1, 2);
    raster->addWidget(Label2, 3, 1);
    raster->addWidget(Label1, 3, 2);
    auto* filter = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("alle auflisten") : QStringLiteral("nach Projekt"), this);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1 << o;
        filter->addWidget(o);
    }
    // Matches filter_, which starts at 1. setChecked() does not emit clicked, so no list is read
    // here.
    Option1[1]->setChecked(true);
    raster->addLayout(filter, 4, 1, 1, 2);
    raster->addWidget(
        new QLabel(QStringLiteral("Wartungs-Nummer  Wartungs-Kurzzeichen  Menge  Artikel-Bezeichnung"), this), 5, 0, 1,
        3);
    List2 = kundendienstliste(this, QStringLiteral("List2"));
    raster->addWidget(List2, 6, 0, 1, 3);
    auto* eingabe = new QGridLayout;
    aufbau->addLayout(eingabe);
    const QList<QPair<QString, QWidget*>> felder = {{QStringLiteral("Datum"), Text1[2]},
                                                    {QStringLiteral("Uhrzeit"), Text1[3]},
                                                    {QStringLiteral("Wartungs- arbeiten"), Text1_4},
                                                    {QStringLiteral("Artikel: Menge"), Text1[5]},
                                                    {QStringLiteral("Artikel-Kurztext"), Text1[6]},
                                                    {QStringLiteral("Materialkosten"), Text1[7]},
                                                    {QStringLiteral("Lagerkosten"), Text1[8]},
                                                    {QStringLiteral("Fremdleistungen"), Text1[9]},
                                                    {QStringLiteral("Maschinenkost."), Text1[10]},
                                                    {QStringLiteral("Lohnkosten"), Text1[11]}};
    // Two label and box pairs go into each grid row: entry 5, "Materialkosten", lands in row 2
    // with its label in column 2 and its box in column 3.
    for (int i = 0; i < felder.size(); ++i) {
        eingabe->addWidget(new QLabel(felder[i].first, this), i / 2, (i % 2) * 2);
        eingabe->addWidget(felder[i].second, i / 2, (i % 2) * 2 + 1);
    }
    // Quantity and costs are number boxes that take what the window shows again, to the
    // hundredth (a work is stored from its boxes: a decimal more would be lost at its next
    // change), and what its column keeps (a cost is a text of 15 characters).
    for (int i : {5, 7, 8, 9, 10, 11}) grundlage::zahlbox_einrichten(Text1[i], grundlage::hundertstelregel());

    // textChanged also fires for setText(), not just for typing. Number and short text (0 and 1)
    // are columns of List2 as well, so a change there also asks for the list to be read again.
    for (int i = 0; i < Text1.size(); ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] {
            geaendert_ = -1;
            if (i <= 1) liste_ = -1;
        });
    connect(Text1_4, &QPlainTextEdit::textChanged, this, [this] { geaendert_ = -1; });
    // Nothing resets geaendert_ here, so a number or short text that the pick has changed counts
    // as input, and "Hinzufügen" goes on to store it.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (!objekte_ || !e) return;
        objekte_->finde_erste({{QStringLiteral("nr"), Vergleich::Gleich, e->data(Qt::UserRole)}});
        letzter_objektindex_ = List1->row(e);
        wartung_objekt_anzeigen();
    });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (!arbeiten_ || !e) return;
        // The cursor has to move first: wartung_anzeigen reads the current row, and a later change
        // or deletion works on it too.
        arbeiten_->finde_erste({{QStringLiteral("nr"), Vergleich::Gleich, e->data(Qt::UserRole)}});
        letzter_arbeitsindex_ = List2->row(e);
        wartung_anzeigen();
        // The work chosen is shown as stored: no new entry is pending, and the commands act
        // on it.
        neu_ = 0;
        // Comes last, because filling the boxes has just set it to -1.
        geaendert_ = 0;
    });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            filter_ = static_cast<int16_t>(i);
            wartungsliste_fuellen();
        });
    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::close);
    std::vector<std::pair<QString, QString>> laengen = {{QStringLiteral("Text1(0)"), QStringLiteral("nummer")},
                                                        {QStringLiteral("Text1(1)"), QStringLiteral("kurztext")},
                                                        {QStringLiteral("Text1(4)"), QStringLiteral("arbeiten")},
                                                        {QStringLiteral("Text1(6)"), QStringLiteral("Materialtext")}};
    // Boxes 7 to 11 take the five cost columns in the order of ARBEITSKOSTENFELDER, for example
    // Text1(9) the one at index 2. Displaying and storing rely on the same order.
    for (int i = 0; i < 5; ++i)
        laengen.emplace_back(QStringLiteral("Text1(%1)").arg(7 + i), QString::fromLatin1(ARBEITSKOSTENFELDER[i]));
    grundlage::eingabelaengen_setzen(this, wartung_anlagen_tabelle(), laengen);
    // modus -1 stores a new row, 0 changes the row shown. The first argument tells hinzufuegen
    // whether the list must be read again in any case.
    connect(leiste.hinzufuegen, &QPushButton::clicked, this, [this] { hinzufuegen(true, -1); });
    connect(leiste.aendern, &QPushButton::clicked, this, [this] { hinzufuegen(false, 0); });
    // Emptying the boxes raises geaendert_, hence the reset. bild_ is empty afterwards, so
    // "Ändern" and "Löschen" find no row shown until one is picked.
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        felder_leeren();
        geaendert_ = 0;
    });
    connect(leiste.loeschen, &QPushButton::clicked, this, &Form133::loeschen);
    struct Hilfe {
        QPushButton* knopf;
        const char* status;
        const char* hilfe;
    };
    for (const Hilfe& h : {Hilfe{leiste.ok, "Das Modul wird verlassen ...", "OK"},
                           Hilfe{leiste.hinzufuegen, "Eine Wartungsarbeit wird hinzugefügt ...", "Hinzufügen"},
                           Hilfe{leiste.aendern, "Die ausgewählte Arbeit wird geändert ...", "Ändern"},
                           Hilfe{leiste.loeschen, "Die ausgewählte Arbeit wird gelöscht ...", "Löschen"},
                           Hilfe{leiste.neu, "Felder für Neueingabe freimachen ...", "Neu"}}) {
        // The texts contain umlauts in plain char literals, so they are converted as UTF-8 and not
        // as Latin-1.
        grundlage::statushilfe_anbinden(h.knopf, QString::fromUtf8(h.status), QString::fromUtf8(h.hilfe));
    }
    // Moving the mouse off the buttons over the window gives the status line back.
    grundlage::statuszeile_leeren_anbinden(this);

    // Load: the objects by number, then the work of the object shown (none until one is picked).
    objekte_ = kundendienstobjekte_lesen(QStringLiteral("nummer"));
    if (!objekte_) return;
    try {
        if (!objekte_->eof()) kundendienstobjekte_auflisten(List1, *objekte_);
        filter_ = 1;
        // Reads the table unfiltered to see whether any work exists at all. If there is some,
        // wartungsliste_fuellen replaces this recordset; if not, it remains the one the first
        // piece of work is stored through.
        arbeiten_ = Kundendienstdatenbank.recordset(
            Abfrage{QStringLiteral("WARTUNG_ANLAGEN"), {}, {{QStringLiteral("nummer")}}});
    } catch (const Laufzeitfehler&) {
        return;
    }
    if (arbeiten_->eof()) {
        // With an empty table the window starts as a pending new entry: loeschen refuses, and
        // after the first store the cursor goes to the last row.
        neu_ = -1;
        return;
    }
    wartungsliste_fuellen();
    geaendert_ = 0;
}

// Field 4 is redirected to the multi-line box, so callers can use the field numbers without
// knowing that Text1[4] is only a hidden placeholder.
QString Form133::feldtext(int i) const { return i == 4 ? Text1_4->toPlainText() : Text1[i]->text(); }

void Form133::feld_setzen(int i, const QString& text) {
    if (i == 4)
        Text1_4->setPlainText(text);
    else
        Text1[i]->setText(text);
}

// Replaces only number, short text and address; date, costs and the other boxes keep their
// contents. Since the boxes then no longer show one stored row, bild_ is emptied before the list
// is refilled.
void Form133::wartung_objekt_anzeigen() {
    if (!objekte_ || objekte_->bof() || objekte_->eof()) return;
    Text1[0]->setText(feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
    Text1[1]->setText(feldtext_holen(objekte_->wert(QStringLiteral("kurztext"))));
    // The two address keys appear in no box. They are kept here because wartung_speichern writes
    // them into the row.
    objektschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Objekt_Adresse")));
    rechnungsschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Rechnungs_Adresse")));
    rechnungsadresse_zeigen(rechnungsschluessel_, Label4, Label3, Label2, Label1);
    bild_ = {};
    wartungsliste_fuellen();
}

// Reads arbeiten_ anew and rebuilds List2 from it. The loop leaves the cursor past the last row,
// so arbeit_aktuell() is false afterwards, and a caller that still needs a row must go back to it
// by key.
void Form133::wartungsliste_fuellen() {
    if (!Kundendienstdatenbank.offen()) return;
    warten_beginnen();
    // The filter follows the number in the box and not the cursor of objekte_, so a number that
    // was typed or loaded from a piece of work selects as well.
    const QString nummer = Text1[0]->text();
    Abfrage abfrage{QStringLiteral("WARTUNG_ANLAGEN"), {}, {{QStringLiteral("nummer")}}};
    // The work of the object shown: its number compared as the database compares text.
    if (filter_ == 1) abfrage.bedingungen.push_back({QStringLiteral("nummer"), Vergleich::Gleich, nummer});
    List2->clear();
    try {
        arbeiten_ = Kundendienstdatenbank.recordset(abfrage);
        for (arbeiten_->erster(); !arbeiten_->eof(); arbeiten_->naechster()) {
            const QString menge = betrag_formatieren(arbeiten_->zahl(QStringLiteral("anzahl")), 0, -1, 0, 2);
            // Number and short text are cut and then padded, which keeps the columns straight: 16,
            // 27 and 15 characters with a blank after each put the article text at offset 61, as
            // long as the quantity fits its 15.
            auto* e = new QListWidgetItem(
                arbeiten_->text(QStringLiteral("nummer")).left(16).leftJustified(16) + QLatin1Char(' ') +
                arbeiten_->text(QStringLiteral("kurztext")).left(27).leftJustified(27) + QLatin1Char(' ') +
                menge.rightJustified(15) + QLatin1Char(' ') + arbeiten_->text(QStringLiteral("Materialtext")));
            // The click handler finds the row by this key, since the visible text is cut and may
            // occur more than once.
            e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(arbeiten_->schluessel()));
            List2->addItem(e);
        }
    } catch (const Laufzeitfehler&) {
    }
    // Also reached after a failed read, because the catch above ends the exception; the list then
    // holds the rows read so far.
    warten_beenden();
}

// Loads the current row of arbeiten_ into the boxes and does nothing without one. It raises
// geaendert_ on the way, so its callers set the flag back to 0.
void Form133::wartung_anzeigen() {
    if (!arbeiten_ || arbeiten_->bof() || arbeiten_->eof()) return;
    // Inputs that a failed read left half filled show no piece of work.
    bild_ = {};
    Text1[0]->setText(rechts_trimmen(arbeiten_->text(QStringLiteral("nummer"))));
    Text1[1]->setText(rechts_trimmen(arbeiten_->text(QStringLiteral("kurztext"))));
    for (int i = 0; i < 5; ++i)
        Text1[7 + i]->setText(kosten_zeigen(arbeiten_->text(QString::fromLatin1(ARBEITSKOSTENFELDER[i])), false));
    Text1[5]->setText(betrag_formatieren(arbeiten_->zahl(QStringLiteral("anzahl")), 1, -1, 0, 2).trimmed());
    const QDate datum = datum_aus_seriell(arbeiten_->zahl(QStringLiteral("Datum")));
    // A date that is not valid leaves the box empty, and a later store then fills in the present
    // day.
    Text1[2]->setText(datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yy")) : QString());
    const QTime zeit = uhrzeit_aus_seriell(arbeiten_->zahl(QStringLiteral("Wartungs_Zeit")));
    // Seconds are not shown: 08:15:30 appears as 08:15, and a later change passes on 08:15:00.
    Text1[3]->setText(zeit.isValid() ? zeit.toString(QStringLiteral("hh:mm")) : QString());
    feld_setzen(4, rechts_trimmen(arbeiten_->text(QStringLiteral("arbeiten"))));
    Text1[6]->setText(rechts_trimmen(arbeiten_->text(QStringLiteral("Materialtext"))));
    // Taken last, when every box is filled; from here on "Ändern" and "Löschen" have a row to
    // compare with.
    bild_ = arbeiten_->zeilenbild();
}

// Checks the inputs one after the other, gathers them in a Wartungszeile and shows the row again
// once it is stored. A refused input returns early with geaendert_ still set, by which hinzufuegen
// recognises that nothing was stored.
void Form133::wartung_speichern(int16_t modus) {
    if (neu_ == 0 && geaendert_ == 0) return;
    if (Text1[0]->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kurztext eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text1[0]->setFocus();
        return;
    }
    if (!arbeiten_) return;
    // A change goes only into the piece of work the inputs show.
    if (modus != -1 && !grundlage::zeile_zum_aendern_gezeigt(!bild_.leer() && arbeit_aktuell(), Text1[0])) return;
    // Checked one box at a time, so the first refused number ends the store before date and time
    // are filled in.
    for (int i : {5, 7, 8, 9, 10, 11})
        if (!grundlage::zahlboxen_genommen({Text1[i]})) return;
    // Blank date and time are the present ones; what is typed must name a date and a time
    // before anything of the row is begun.
    const QDateTime jetzt = QDateTime::currentDateTime();
    if (Text1[2]->text().trimmed().isEmpty()) Text1[2]->setText(jetzt.date().toString(QStringLiteral("dd.MM.yy")));
    if (Text1[3]->text().trimmed().isEmpty()) Text1[3]->setText(jetzt.time().toString(QStringLiteral("hh:mm")));
    const QDate datum = datum_lesen(Text1[2]->text());
    if (!datum.isValid()) {
        meldung_zeigen(QStringLiteral("Das Datum \"%1\" ist kein gültiges Datum (TT.MM.JJ).").arg(Text1[2]->text()),
                       MB_KRITISCH, QStringLiteral("Problem"));
        Text1[2]->setFocus();
        return;
    }
    const QTime zeit = uhrzeit_lesen(Text1[3]->text());
    if (!zeit.isValid()) {
        meldung_zeigen(QStringLiteral("Die Uhrzeit \"%1\" ist keine gültige Uhrzeit (hh:mm).").arg(Text1[3]->text()),
                       MB_KRITISCH, QStringLiteral("Problem"));
        Text1[3]->setFocus();
        return;
    }
    Wartungszeile z;
    z.nummer = Text1[0]->text();
    z.kurztext = Text1[1]->text();
    // Box 7 + i belongs to cost i, the same assignment wartung_anzeigen uses.
    for (int i = 0; i < 5; ++i) z.kosten[i] = grundlage::zahlbox_text(Text1[7 + i]);
    z.anzahl = grundlage::zahlbox_text(Text1[5]);
    z.datum = datum;
    z.zeit = zeit;
    z.arbeiten = feldtext(4);
    z.materialtext = Text1[6]->text();
    z.objektadresse = objektschluessel_;
    z.rechnungsadresse = rechnungsschluessel_;
    // The image goes along only for a change; a new row has no earlier state to be compared with.
    const Zeilenergebnis e = sperrwartend(
        [&] { return wartungszeile_speichern(*arbeiten_, modus == -1, z, modus == -1 ? nullptr : &bild_); });
    if (!e.gespeichert) {
        // The result tells whether the failure was reported as a foreign change; any other error
        // goes to the general error box.
        if (!grundlage::fremde_aenderung_melden(e.nummer, e.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Fehler !"), e.nummer, e.text);
        return;
    }
    if (neu_ != 0) arbeiten_->letzter();
    wartung_anzeigen();
    if (liste_ == -1) {
        // The list is read anew; the stored row stays the one shown.
        const int64_t nr = arbeiten_->eof() || arbeiten_->bof() ? -1 : arbeiten_->schluessel();
        // Replaces arbeiten_ and leaves it past its last row, so the key taken beforehand is
        // needed to return to the stored row. -1 means there was none.
        wartungsliste_fuellen();
        if (nr >= 0) arbeiten_->gehe_zu(nr);
    }
    // Both flags are cleared only after the display, which has raised geaendert_ again.
    geaendert_ = 0;
    neu_ = 0;
}

void Form133::gespeichertes_zeigen() {
    try {
        // The key is copied first, because wartung_anzeigen empties bild_. If the row is no longer
        // found in the list, the boxes stay as they are.
        const int64_t nr = bild_.schluessel;
        wartungsliste_fuellen();
        if (arbeiten_ && arbeiten_->gehe_zu(nr)) wartung_anzeigen();
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return;
    }
    geaendert_ = 0;
}

// Emptying the boxes sets geaendert_ and liste_ through the signal handlers; each caller resets
// geaendert_ itself.
void Form133::felder_leeren() {
    for (int i = 0; i <= 11; ++i) feld_setzen(i, QString());
    bild_ = {};
    Text1[0]->setFocus();
}

// Serves both "Hinzufügen" and "Ändern": stores if something was changed, then empties the boxes
// for a new entry and lets liste_nach_speichern decide whether a row of the list is selected
// again.
void Form133::hinzufuegen(bool neu_liste, int16_t modus) {
    if (neu_liste) liste_ = -1;
    if (geaendert_ != 0) wartung_speichern(modus);
    // A store refused for its date, time or number keeps what was typed.
    if (geaendert_ != 0) return;
    // Read before the boxes are emptied and the list is handled; -1 says that no row is current.
    const int64_t gespeichert = arbeit_aktuell() ? arbeiten_->schluessel() : -1;
    neu_ = -1;
    felder_leeren();
    geaendert_ = 0;
    // "Hinzufüg.": the inputs stay empty for the next piece of work, none of the list shown in
    // them while they count as a new entry; "Ändern" in a long list shows the work chosen last.
    grundlage::liste_nach_speichern(List2, letzter_arbeitsindex_, gespeichert, neu_liste, [this](int platz) {
        List2->setCurrentRow(platz);
        // setCurrentRow() alone does not emit itemClicked. Sending it runs the same handler as a
        // mouse click, which moves the cursor, fills the boxes and ends the new-entry state set
        // above.
        emit List2->itemClicked(List2->item(platz));
    });
}

void Form133::loeschen() {
    liste_ = -1;
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neu_ != 0 || bild_.leer()) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    // An image alone is not enough: the cursor must stand on a row as well, which it does not
    // after the list has been read again.
    if (!grundlage::zeile_zum_loeschen_gezeigt(arbeit_aktuell())) return;
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return;
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { arbeiten_->loeschen(bild_); });
        // Steps off the deleted row, to the next one or, at the end, back to the previous one.
        arbeiten_->naechster();
        if (arbeiten_->eof()) arbeiten_->vorheriger();
    } catch (const Laufzeitfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return;
    }
    // Asks arbeiten_, which under filter_ 1 holds only the rows of one number, so work of other
    // objects may still exist.
    if (arbeiten_->anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        // The window stays, empty and ready for the next piece of work.
        felder_leeren();
        List2->clear();
        neu_ = -1;
        geaendert_ = 0;
        return;
    }
    // With a current object its number, address and work are shown again, otherwise only the list
    // is read. A full read leaves no row current, so another deletion needs a new pick.
    if (objekte_ && !objekte_->bof() && !objekte_->eof())
        wartung_objekt_anzeigen();
    else
        wartungsliste_fuellen();
    geaendert_ = 0;
}

}  // namespace kundendienst
