/*
 * Lets the user pick the document kind, the print columns and the copies, then sends the
 * calculation document to a print target. druckausgabe_zeigen prices the document and replaces an
 * open dialog; the constructor fills the kind list and calls art_gewaehlt, which writes the kind
 * into Dokument and loads its flags and copies into the boxes. drucken takes the other direction:
 * boxes into the shared switches and the kind's entry in Dokumentarten, then pricing, the totals
 * check, closing and printing. Dokument and Dokumentarten are shared state, so "Abbrechen" does
 * not bring back the kind the document had before.
 */
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/summenfrage.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kalkulation {

namespace {

// Becomes null by itself when the dialog is deleted after closing, so druckausgabe_zeigen can test
// it without meeting a dead pointer.
QPointer<Form102> Offener_Druckdialog;

QCheckBox* form102_kasten(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// A tick is stored as -1, not 1: art_gewaehlt compares the flags with -1, so a stored 1 would come
// back as an empty box.
int16_t form102_schalter(const QCheckBox* k) { return k->isChecked() ? int16_t(-1) : int16_t(0); }

}  // namespace

Form102::Form102(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form102"));
    setWindowTitle(QStringLiteral("Druckausgabe"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog frees itself once closed; nobody else has to delete it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    knoepfe->addWidget(befehl1);
    knoepfe->addWidget(befehl2);
    knoepfe->addStretch(1);
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Es wird gedruckt ..."), QStringLiteral("Drucken"));
    grundlage::statushilfe_anbinden(befehl2, QString(), QStringLiteral("Abbrechen"));
    grundlage::statushilfe_anbinden(leiste, QString(), QString());

    auto* feld = new QGridLayout;
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    feld->addWidget(Combo1, 0, 0, 1, 2);
    Label85 = new QLabel(this);
    Label85->setObjectName(QStringLiteral("Label85"));
    feld->addWidget(Label85, 1, 0, 1, 2);
    CheckD1 = form102_kasten(this, "CheckD1", QStringLiteral("Menge"));
    CheckD2 = form102_kasten(this, "CheckD2", QStringLiteral("EP"));
    CheckD3 = form102_kasten(this, "CheckD3", QStringLiteral("GP"));
    CheckD4 = form102_kasten(this, "CheckD4", QStringLiteral("Kalk"));
    auto* schalter = new QHBoxLayout;
    for (QCheckBox* k : {CheckD1, CheckD2, CheckD3, CheckD4}) schalter->addWidget(k);
    feld->addLayout(schalter, 2, 0, 1, 2);
    auto* kopien = new QLabel(QStringLiteral("Kopien"), this);
    kopien->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The copies are a whole number read by the one reader: "2,5" or "12a" is refused in words.
    grundlage::zahlbox_einrichten(Text1, kopienregel());
    feld->addWidget(kopien, 3, 0);
    feld->addWidget(Text1, 3, 1);
    SSCheck2 = form102_kasten(this, "SSCheck2", QStringLiteral("Gesamtpreise unterdrücken, aber keine Summe"));
    SSCheck1 = form102_kasten(this, "SSCheck1", QStringLiteral("Einzelpreise unterdrücken"));
    SSCheck3 = form102_kasten(this, "SSCheck3", QStringLiteral("Menge unterdrücken"));
    // Their options stay off: the boxes are neither shown nor changed.
    for (QCheckBox* k : {SSCheck1, SSCheck3}) {
        k->setEnabled(false);
        k->hide();
    }
    feld->addWidget(SSCheck2, 4, 0, 1, 2);
    feld->addWidget(SSCheck1, 5, 0, 1, 2);
    feld->addWidget(SSCheck3, 6, 0, 1, 2);
    aufbau->addLayout(feld);
    aufbau->addStretch(1);

    connect(befehl1, &QPushButton::clicked, this, &Form102::drucken);
    connect(befehl2, &QPushButton::clicked, this, &QDialog::close);

    // Loading: the other dialogs closed, the window centred over the window it was opened
    // from (as every dialog of the suite, where the user's eyes are), the print settings read,
    // the kinds listed with the document's kind chosen.
    kalkulationsdialoge_schliessen(102);
    adjustSize();
    grundlage::fenster_positionieren(this, 1, -1);
    grundlage::fenster_obenhalten(this);
    druckeinstellungen_lesen(Abschnittsvorsatz());
    // The kinds are refreshed before the loop below copies their names into the list.
    dokumentarten_auffrischen();
    // An entry's place in the list is the kind's index in Dokumentarten, so art_gewaehlt can use
    // the list index directly. Sorting or skipping entries would break that.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) Combo1->addItem(Dokumentarten[static_cast<size_t>(i)].Name);
    // Connected only after the list is filled: the first addItem makes entry 0 current and signals
    // it, which would turn the document into kind 0 just by opening the dialog.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form102::art_gewaehlt);
    // activated also comes when the user picks the entry already shown, which loads the kind's
    // flags and copies again. On a real change both signals arrive; the second run finds the kind
    // already set and only refills the boxes.
    connect(Combo1, &QComboBox::activated, this, &Form102::art_gewaehlt);
    // An index outside the list falls back to kind 0. With -1 in the document, art_gewaehlt(0)
    // then sees a difference, stores 0 and marks the document as unsaved.
    const int art = Dokument.Dokumentart_Index >= 0 && Dokument.Dokumentart_Index <= DOKUMENTARTEN_LETZTE
                        ? Dokument.Dokumentart_Index
                        : 0;
    Combo1->setCurrentIndex(art);
    // Called directly as well, because setCurrentIndex signals nothing when the entry is already
    // current, as entry 0 is after filling; the boxes would then stay empty.
    art_gewaehlt(art);
}

void Form102::art_gewaehlt(int index) {
    // A combo box reports -1 when nothing is chosen; that must not reach the array access below.
    if (index < 0 || index > DOKUMENTARTEN_LETZTE) return;
    // Only a real change marks the document unsaved and renews the title, so opening the dialog on
    // a document with a valid kind leaves its saved state alone.
    if (Dokument.Dokumentart_Index != index) {
        Dokument.Dokumentart_Index = static_cast<int16_t>(index);
        Dokument_gespeichert = 0;
        Anzeige.dokumenttitel_anzeigen();
    }
    const DokumentartSatz& a = Dokumentarten[static_cast<size_t>(index)];
    Label85->setText(a.Name);
    CheckD1->setChecked(a.Druckoption[Menge_drucken] == -1);
    CheckD2->setChecked(a.Druckoption[EP_drucken] == -1);
    CheckD3->setChecked(a.Druckoption[GP_drucken] == -1);
    CheckD4->setChecked(a.Druckoption[Kalk_drucken] == -1);
    Text1->setText(zahl_text(a.Kopien));
}

void Form102::drucken() {
    // Nothing is stored before the copies are accepted: a refused entry leaves switches and kind
    // flags as they were.
    if (!grundlage::zahlboxen_genommen({Text1})) return;
    // Read into a local now, since the dialog is closed before the number is needed.
    const auto kopien = static_cast<int16_t>(grundlage::zahlbox_lesen(Text1).wert);
    // SSCheck3 and SSCheck1 are hidden and disabled by the constructor and nothing here ticks
    // them, so both switches become 0; only SSCheck2 follows the user.
    Menge_unterdruecken = form102_schalter(SSCheck3);
    Einzelpreise_unterdruecken = form102_schalter(SSCheck1);
    Gesamtpreise_unterdruecken = form102_schalter(SSCheck2);
    const int16_t art = Dokument.Dokumentart_Index;
    // The ticks go into the shared kind entry before the totals are checked, so they stay there
    // even if the user answers No. The copies are not written back; they count for this print
    // alone.
    if (art >= 0 && art <= DOKUMENTARTEN_LETZTE) {
        DokumentartSatz& a = Dokumentarten[static_cast<size_t>(art)];
        a.Druckoption[Menge_drucken] = form102_schalter(CheckD1);
        a.Druckoption[EP_drucken] = form102_schalter(CheckD2);
        a.Druckoption[GP_drucken] = form102_schalter(CheckD3);
        // "Kalk" counts like the other three: a box the user changes changes the print.
        a.Druckoption[Kalk_drucken] = form102_schalter(CheckD4);
    }
    // Priced before the check below, so that the check and the print both work on current figures.
    dokument_berechnen();
    // Totals that do not hold together are said before anything is printed; No keeps the
    // dialog open for the document to be mended.
    if (!summen_vor_ausgabe_pruefen(Summenanlass::Drucken)) return;
    // With WA_DeleteOnClose, close() only schedules the deletion, so the method may go on. From
    // here it uses locals and the shared document, not the boxes; keep it that way.
    close();
    druck_dokument_benennen(dokument_bezeichnung(Dokument.Dokumentart_Index, Dokument.Kopf.Dokumentnummer));
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Dokumentes ..."));
    Druckzustand.Druckziel_gemerkt = ziel;
    // Copies are for paper: a print into a PDF file writes the document once, into one file.
    int16_t anzahl = 1;
    // With 3 typed, a paper printer gets 3, a printer whose Pdf is not 0 gets min(3, 1) = 1, and
    // any other target keeps the 1 set above.
    if (ziel == ZIEL_DRUCKER) anzahl = aktueller_drucker().Pdf == 0 ? kopien : std::min<int16_t>(kopien, 1);
    dokument_drucken(ziel, Dokument.Dokumentart_Index, anzahl);
    emit benachrichtigung().hauptfenster_geaendert();
}

// The order matters: the document is priced, the old dialog closed, the new one shown, and only
// then the kind is tested, because the constructor may have replaced an invalid kind by 0.
void druckausgabe_zeigen(QWidget* fenster, const std::function<void()>& rechnungsuebergabe) {
    dokument_berechnen();
    if (Offener_Druckdialog) Offener_Druckdialog->close();
    Offener_Druckdialog = new Form102(fenster);
    Offener_Druckdialog->show();
    if (Dokument.Dokumentart_Index != DA_RECHNUNG) return;
    // A function passed by the caller replaces the default hand-over; the two never both run.
    if (rechnungsuebergabe)
        rechnungsuebergabe();
    else
        fibu_uebergabe_zeigen();
    // The hand-over opened with it stands below it, not hidden under it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form110") && w->isVisible())
            grundlage::neben_fenster_stellen(w, Offener_Druckdialog);
}

}  // namespace kalkulation
