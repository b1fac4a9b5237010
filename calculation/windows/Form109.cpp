/*
 * Shows the global Titelliste in a grid and lets the user change one title at a time. A click on a
 * row loads that title into eingabe_, eingabe_zeigen puts it into the boxes, and typing flows back
 * into eingabe_ alone. Dokument is touched only by aendern, which tries the factors, prices the
 * document again, rebuilds the list and clears the choice. The grid row number is also the title's
 * index in Titelliste, with row 0 kept for the headings. While lade_ is set, changes to the boxes
 * count as filling and not as typing.
 */
#include "calculation/windows/Form109.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/titelkalkulation.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kalkulation {

namespace {

// Divisions by it are whole-number ones: the window's 7455 x 4320 gives 497 x 288 pixels, and the
// first column's 500 gives 33.
constexpr int FORM109_TWIPS_JE_PIXEL = 15;
QPointer<Form109> Offene_Titelkalkulation;

// Amounts follow the decimals set for prices, while factors keep four decimals whatever that
// setting is.
QString form109_betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, preis_dezimalen()); }
QString form109_faktor(double wert) { return betrag_formatieren(wert, 0, 0, 0, 4); }

// The flags leave out Qt::ItemIsEditable, which makes the cell read-only but still selectable for
// copying. The table owns the item and deletes the one it replaces. Columns from 2 on hold numbers
// and are set to the right, their headings included.
void form109_zelle(QTableWidget* g, int zeile, int spalte, const QString& text) {
    auto* zelle = new QTableWidgetItem(text);
    zelle->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (spalte >= 2) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(zeile, spalte, zelle);
}

}  // namespace

Form109::Form109(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form109"));
    setWindowTitle(QStringLiteral("Titelkalkulation"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(7455 / FORM109_TWIPS_JE_PIXEL, 4320 / FORM109_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    const auto knopf = [this, leiste](const char* name, const char* bild, const QString& text, const QString& status,
                                      const QString& hilfe) {
        return leistenknopf(this, leiste, name, bild, text, status, hilfe);
    };
    befehl1 = knopf("befehl1", "i_ok", QStringLiteral("OK"), QString(), QStringLiteral("OK"));
    befehl2 = knopf("befehl2", "i_abbrec", QStringLiteral("Abbrechen"), QString(), QStringLiteral("Abbrechen"));
    befehl3 = knopf("befehl3", "i_aender", QStringLiteral("Ändern"), QString(), QString());
    befehl4 = knopf("befehl4", "i_nadel", QStringLiteral("nadeln"),
                    QStringLiteral("Das Modul bleibt im Vordergrund ..."), QStringLiteral("Fest"));
    befehl5 = knopf("befehl5", "i_berech", QStringLiteral("Berechnen"),
                    QStringLiteral("Die Berechnungen werden durchgeführt ..."), QStringLiteral("Berechnen"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    // The answer to the question is not looked at here: the window closes after "Nein" as well.
    connect(befehl1, &QPushButton::clicked, this, [this] {
        berechnen();
        close();
    });
    // Closes without a question and takes nothing back: what "Ändern" has already written to
    // Dokument stays there.
    connect(befehl2, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl3, &QPushButton::clicked, this, &Form109::aendern);
    // The button disappears once used, so the window is pinned at most once in its lifetime.
    connect(befehl4, &QPushButton::clicked, this, [this] {
        grundlage::fenster_obenhalten(this);
        befehl4->hide();
    });
    connect(befehl5, &QPushButton::clicked, this, [this] { berechnen(); });

    gitter = new QTableWidget(this);
    gitter->setObjectName(QStringLiteral("gitter(0)"));
    gitter->setColumnCount(13);
    gitter->verticalHeader()->hide();
    gitter->horizontalHeader()->hide();
    gitter->setColumnWidth(0, 500 / FORM109_TWIPS_JE_PIXEL);
    gitter->setColumnWidth(1, 1800 / FORM109_TWIPS_JE_PIXEL);
    for (int s = 2; s <= 12; ++s) gitter->setColumnWidth(s, 1410 / FORM109_TWIPS_JE_PIXEL);
    // The clicked row goes on unchanged as the title number, which holds only as long as
    // gitter_fuellen puts title t in row t.
    connect(gitter, &QTableWidget::cellClicked, this, [this](int zeile, int) { titel_waehlen(zeile); });
    aufbau->addWidget(gitter, 1);

    auto* bearbeiten = new QGridLayout;
    bearbeiten->addWidget(new QLabel(QStringLiteral("Titel"), this), 0, 0);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    bearbeiten->addWidget(Label7, 0, 1);
    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    // textChanged is also emitted by setText, so without the test on lade_ the filling of the box
    // would count as input.
    connect(Text6, &QLineEdit::textChanged, this, [this] {
        if (!lade_) eingabe_.text = Text6->text();
    });
    bearbeiten->addWidget(Text6, 0, 2, 1, 3);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        Kosten_Art[k] = new QLabel(Kostenarten[k], this);
        Kosten_Art[k]->setObjectName(QStringLiteral("Kosten_Art(%1)").arg(i));
        Text[k] = new QLineEdit(this);
        Text[k]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        zahlfeld_anbinden(Text[k]);
        // The number of places is handed over as a function and not as a value, because eingabe_
        // is replaced with each chosen title while this box is set up just once.
        kostenpruefung_setzen(Text[k], [this, k] { return eingabe_.faktoren[k].stellen(); });
        pruefgrund_melden(Text[k], QStringLiteral("Ändern"));
        // Only typed text is read into the factor. Text set by eingabe_zeigen is kept out, so the
        // stored value is not replaced by one read back from its own display.
        connect(Text[k], &QLineEdit::textChanged, this, [this, k] {
            if (!lade_) faktor_lesen(Text[k], eingabe_.faktoren[k].wert);
        });
        bearbeiten->addWidget(Kosten_Art[k], 1, i);
        bearbeiten->addWidget(Text[k], 2, i);
    }
    aufbau->addLayout(bearbeiten);

    warten_beginnen();
    // The list is built from this document, never left from an earlier one.
    titelliste_aufbauen(Dokument, Dokument.Zeilenanzahl);
    // Comes after the list is built, since it only reads Titelliste and Titelanzahl and computes
    // nothing itself.
    gitter_fuellen();
    warten_beenden();
}

// Replaces the whole grid from Titelliste. The count is held between 0 and TITEL_LETZTER, so the
// loop cannot run past the last title index. Three titles give four rows, and an empty list leaves
// just the headings.
void Form109::gitter_fuellen() {
    const int anzahl = std::clamp<int>(Titelanzahl, 0, TITEL_LETZTER);
    gitter->clearContents();
    gitter->setRowCount(anzahl + 1);
    const QStringList koepfe = {QStringLiteral("Nr."),  QStringLiteral("Titel"), Kostenarten[0], QStringLiteral("GK"),
                                Kostenarten[1],         QStringLiteral("GK"),    Kostenarten[2], QStringLiteral("GK"),
                                Kostenarten[3],         QStringLiteral("GK"),    Kostenarten[4], QStringLiteral("GK"),
                                QStringLiteral("Summe")};
    for (int s = 0; s < koepfe.size(); ++s) form109_zelle(gitter, 0, s, koepfe[s]);
    for (int t = 1; t <= anzahl; ++t) {
        const Titelsumme& e = Titelliste[static_cast<size_t>(t)];
        // The order must match the headings and the 13 columns set in the constructor. Cost kind k
        // has its sum in column 2 + 2k and its factor in column 3 + 2k, so Maschinen (k = 3) fills
        // columns 8 and 9, and GP closes the row in column 12.
        const QStringList werte = {QStringLiteral(" %1").arg(t),
                                   e.Titeltext,
                                   form109_betrag(e.Material_Summe),
                                   form109_faktor(e.Material_Faktor),
                                   form109_betrag(e.Lager_Summe),
                                   form109_faktor(e.Lager_Faktor),
                                   form109_betrag(e.Fremd_Summe),
                                   form109_faktor(e.Fremd_Faktor),
                                   form109_betrag(e.Maschinen_Summe),
                                   form109_faktor(e.Maschinen_Faktor),
                                   form109_betrag(e.Lohn_Summe),
                                   form109_faktor(e.Lohn_Faktor),
                                   form109_betrag(e.GP)};
        for (int s = 0; s < werte.size(); ++s) form109_zelle(gitter, t, s, werte[s]);
    }
}

// Choosing another title replaces eingabe_ at once, so input for the former title that was not
// applied with "Ändern" is dropped. A click on an invalid row keeps both the choice and the input.
void Form109::titel_waehlen(int zeile) {
    // The heading row and rows the list does not hold choose nothing.
    if (!titel_vorhanden(zeile)) return;
    Titelwahl = zeile;
    eingabe_ = titeleingabe_laden(zeile);
    eingabe_zeigen();
}

void Form109::eingabe_zeigen() {
    // setText emits textChanged before it returns, so the flag must be up for the whole filling.
    // The former value is put back at the end instead of false, which keeps an enclosing fill
    // protected.
    const bool vorher = std::exchange(lade_, true);
    // The label shows the title's own Nummer, not its index in the list. The check comes before
    // the access because eingabe_ may hold no title, as after a completed "Ändern", and then the
    // label is emptied.
    Label7->setText(titel_vorhanden(eingabe_.titel)
                        ? QStringLiteral(" %1").arg(Titelliste[static_cast<size_t>(eingabe_.titel)].Nummer)
                        : QString());
    Text6->setText(eingabe_.text);
    // A chosen title shows a zero factor as 0.0000.
    for (size_t i = 0; i < Text.size(); ++i) Text[i]->setText(eingabe_.faktoren[i].text(eingabe_.titel != 0));
    lade_ = vorher;
}

// Runs in a fixed order: title chosen, boxes valid, trial within the limits, and only then the new
// pricing. Each of the first three can end the method with the choice and the typed input still in
// place for another try.
void Form109::aendern() {
    if (!titel_vorhanden(Titelwahl)) return;
    if (!zahlboxen_pruefen(Text, QStringLiteral("es wird nichts geändert ..."), QStringLiteral("Ändern"))) return;
    // On a copy first: factors that would price a line or the document's sum past the cent limit
    // are refused in words; the document, the title list and what was typed stay.
    const Titelsumme eintrag = Titelliste[static_cast<size_t>(Titelwahl)];
    bool geaendert = false;
    // An empty text means that the limits hold. geaendert is captured by reference to bring the
    // result of titelfaktoren_aendern out of the callback, which itself returns nothing.
    const QString grenze = zeilen_in_grenzen_aendern(
        Dokument, [this, &geaendert](Kalkulationsdokument& k) { geaendert = titelfaktoren_aendern(k, eingabe_); });
    if (!grenze.isEmpty()) {
        // The document handed to the callback does not include Titelliste, which is global, so
        // this title's entry is put back separately.
        Titelliste[static_cast<size_t>(Titelwahl)] = eintrag;
        meldung_zeigen(grenze, MB_OK + MB_AUSRUF, QStringLiteral("Ändern"));
        return;
    }
    if (geaendert) {
        // Reached only when titelfaktoren_aendern reported a change; otherwise the saved mark, the
        // prices and the list are left alone.
        Dokument_gespeichert = 0;
        // The title's lines are priced at their new factors at once, with every sum below them,
        // as storing would price them; the list shows the titles as priced now, the title's text
        // as given here.
        dokument_berechnen();
        // Must follow dokument_berechnen, or the list would show sums from before the new factors.
        // The rebuild fills the entries anew, so the typed title text is set again afterwards,
        // once the index has been checked against the new list.
        titelliste_aufbauen(Dokument, Dokument.Zeilenanzahl);
        if (titel_vorhanden(eingabe_.titel)) Titelliste[static_cast<size_t>(eingabe_.titel)].Titeltext = eingabe_.text;
    }
    // With the choice back at 0, another click on "Ändern" ends at its first check until a title
    // is picked again.
    Titelwahl = 0;
    eingabe_ = {};
    eingabe_zeigen();
    gitter_fuellen();
}

bool Form109::berechnen() {
    if (meldung_zeigen(QStringLiteral("Wollen Sie diese Werte durchrechnen und übernehmen ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Titel-Kalkulation")) != ANTWORT_JA)
        return false;
    funktion_fehlt_anzeigen();
    return true;
}

// QDialog rejects the dialog when it receives a pressed Escape, so the key must not reach the base
// class here; otherwise the window would be gone before the release is handled.
void Form109::keyPressEvent(QKeyEvent* ereignis) {
    // Escape is answered when the key is released, as "OK".
    if (ereignis->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(ereignis);
}

void Form109::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        // Goes through the button so that Escape takes the same path as a click on it, the
        // question included.
        befehl1->click();
        return;
    }
    if (ereignis->key() == Qt::Key_Insert) {
        // Modifier keys are not looked at, so Ctrl+Insert copies the grid selection as well as
        // Insert alone. What the clipboard held before is replaced.
        QApplication::clipboard()->setText(gitterauswahl_text(gitter));
        return;
    }
    QDialog::keyReleaseEvent(ereignis);
}

// An open window is closed and built anew, not just raised, because the constructor is where the
// list is made from the current document. Input in the old window that was not applied is lost.
// The pointer can take the new window at once, since the closed one is deleted on its own.
void titelkalkulation_zeigen(QWidget* eltern) {
    if (Offene_Titelkalkulation) Offene_Titelkalkulation->close();
    Offene_Titelkalkulation = new Form109(eltern);
    Offene_Titelkalkulation->show();
}

}  // namespace kalkulation
