/*
 * Prices one document line in a modal dialog that works on its own copy, wert_, so costs, factors
 * and note reach the document only through OK. The constructor fills ten boxes from the copy; each
 * edit runs feld_geaendert, which writes the number into wert_ and has ableitungen_zeigen renew
 * the labels. uebernehmen checks first the boxes, then the line as a whole, and hands wert_ to
 * position_uebernehmen. The choice of long or short text is the exception: textwahl_setzen writes
 * it into the document at once, and "Abbrechen" does not undo it.
 */
#include "calculation/windows/Form103.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace kalkulation {

namespace {

// 15 twips a pixel, as the other windows are placed.
constexpr int FORM103_TWIPS_JE_PIXEL = 15;

// The object name is more than decoration: ableitungen_zeigen finds the labels it fills by this
// name.
QLabel* form103_label(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

// Zeile is a constant copy, so a later change of Aktuelle_Zeile cannot move an open dialog to
// another line.
Form103::Form103(QWidget* eltern) : QDialog(eltern), Zeile(Aktuelle_Zeile) {
    setObjectName(QStringLiteral("Form103"));
    setWindowTitle(QStringLiteral("Position kalkulieren"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // 7830 / 15 = 522 by 4230 / 15 = 282 pixels; the end of the constructor may enlarge this.
    setFixedSize(7830 / FORM103_TWIPS_JE_PIXEL, 4230 / FORM103_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = new QPushButton(this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    befehl2 = new QPushButton(this);
    befehl2->setObjectName(QStringLiteral("befehl2"));
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(befehl2, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Berechnung wird übernommen ..."),
                                    QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Es werden keine Berechnungen übernommen ..."),
                                    QStringLiteral("Abbrechen"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(befehl1, &QPushButton::clicked, this, &Form103::uebernehmen);
    connect(befehl2, &QPushButton::clicked, this, &QDialog::reject);
    // Closed by OK, by "Abbrechen" or by its close box: the document priced whole, as storing
    // prices it.
    connect(this, &QDialog::finished, this, [] { dokument_berechnen(); });

    Frame3D1 = new QWidget(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    auto* raster = new QGridLayout(Frame3D1);
    // One row per cost kind, cost box first, factor box second. The order must match felder() and
    // Positionskostenfelder, since all three are reached by the same index.
    const std::array<std::array<const char*, 2>, 5> boxnamen = {
        {{"Text14", "Text17"}, {"Text24", "Text27"}, {"Text19", "Text25"}, {"Text23", "Text26"}, {"Text16", "Text18"}}};
    const std::array<const char*, 5> vk_namen = {"Label35", "Label59", "Label60", "Label61", "Label36"};
    std::array<QLineEdit*, 10> boxen{};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        Kosten_Art[k] = form103_label(Frame3D1, QStringLiteral("Kosten_Art(%1)").arg(i), Kostenarten[k]);
        Kosten_Art2[k] = form103_label(Frame3D1, QStringLiteral("Kosten_Art2(%1)").arg(i),
                                       Kostenarten[k] + QStringLiteral("-Faktoren"));
        for (int j = 0; j < 2; ++j) {
            auto* b = new QLineEdit(Frame3D1);
            b->setObjectName(QString::fromLatin1(boxnamen[k][static_cast<size_t>(j)]));
            zahlfeld_anbinden(b);
            // Two boxes a row: row 2, second box gives 2 * 2 + 1 = 5, which is Text25, the factor
            // of the third cost kind.
            const size_t feld = k * 2 + static_cast<size_t>(j);
            // The decimals are looked up when the check runs, not copied now, because stellen_ is
            // filled only when the line is loaded further down.
            kostenpruefung_setzen(b, [this, feld] { return stellen_[feld]; });
            pruefgrund_melden(b, QStringLiteral("Kosten"));
            connect(b, &QLineEdit::textChanged, this, [this, feld] { feld_geaendert(static_cast<int>(feld)); });
            boxen[feld] = b;
        }
        raster->addWidget(Kosten_Art[k], i, 0);
        raster->addWidget(boxen[k * 2], i, 1);
        raster->addWidget(Kosten_Art2[k], i, 2);
        raster->addWidget(boxen[k * 2 + 1], i, 3);
        raster->addWidget(new QLabel(i == 4 ? QStringLiteral("'VK") : QStringLiteral("VK"), Frame3D1), i, 4);
        raster->addWidget(form103_label(Frame3D1, QString::fromLatin1(vk_namen[k])), i, 5);
    }
    Text14 = boxen[0], Text17 = boxen[1], Text24 = boxen[2], Text27 = boxen[3], Text19 = boxen[4];
    Text25 = boxen[5], Text23 = boxen[6], Text26 = boxen[7], Text16 = boxen[8], Text18 = boxen[9];
    raster->addWidget(new QLabel(QStringLiteral("Summe"), Frame3D1), 5, 0);
    raster->addWidget(form103_label(Frame3D1, QStringLiteral("Label31")), 5, 1);
    raster->addWidget(form103_label(Frame3D1, QStringLiteral("Label32")), 5, 5);
    auto* info = new QLabel(QStringLiteral("Info (wird nicht aus- gedruckt)"), Frame3D1);
    info->setWordWrap(true);
    raster->addWidget(info, 6, 0);
    Text20 = new QPlainTextEdit(Frame3D1);
    Text20->setObjectName(QStringLiteral("Text20"));
    Text20->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The note is kept in the field Zuschlag_Prozent, whatever that name suggests. The lade_ test
    // keeps the filling of the box from writing back into the copy.
    connect(Text20, &QPlainTextEdit::textChanged, this, [this] {
        if (!lade_) wert_.Zuschlag_Prozent = positionsnotiz(Text20->toPlainText());
    });
    raster->addWidget(Text20, 6, 1, 1, 3);
    const std::array<const char*, 2> wahltexte = {"Langtext", "Kurztext"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(wahltexte[static_cast<size_t>(i)]), Frame3D1);
        o->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        SSOption1[static_cast<size_t>(i)] = o;
        // clicked comes only from the user, not from setChecked, so preselecting the button below
        // does not write to the document.
        connect(o, &QRadioButton::clicked, this, [this, i] { textwahl_setzen(i); });
        raster->addWidget(o, 6, 4 + i);
    }
    aufbau->addWidget(Frame3D1);
    // Stays hidden unless the line can be priced; then only the two buttons show, and OK ends like
    // "Abbrechen".
    Frame3D1->hide();

    kalkulationsdialoge_schliessen(103);
    // The range is tested first, so Dokument.zeile is not asked for a line outside 1 to
    // ZEILEN_HOECHSTZAHL.
    if (Zeile >= 1 && Zeile <= ZEILEN_HOECHSTZAHL && position_kalkulierbar(Dokument.zeile(Zeile))) {
        Frame3D1->show();
        Frame3D1->raise();
        wert_ = Dokument.zeile(Zeile);
        // setText raises textChanged for each box; without this flag feld_geaendert would read
        // half-filled boxes back into wert_.
        lade_ = true;
        const auto alle = felder();
        for (size_t i = 0; i < alle.size(); ++i) {
            // Set before the text goes in, so that a check of the new text already finds the
            // decimals this value needs.
            stellen_[i] = kostenfeld_stellen(wert_.*Positionskostenfelder[i]);
            alle[i]->setText(positionsfeld_anzeige(wert_, static_cast<int>(i)));
        }
        Text20->setPlainText(wert_.Zuschlag_Prozent);
        lade_ = false;
        // Any other value leaves both buttons unchosen and would lie outside the array of two.
        if (wert_.Textwahl == 0 || wert_.Textwahl == 1)
            SSOption1[static_cast<size_t>(wert_.Textwahl)]->setChecked(true);
        // Needed here because feld_geaendert did nothing during loading, so the labels are still
        // empty.
        ableitungen_zeigen();
    }
    // Of its designed size, or larger where the cost-kind names and their captions need more
    // room at the default font: no caption is cut.
    setFixedSize(size().expandedTo(sizeHint()));
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        // Places the dialog 100 / 15 = 6 pixels from the right edge, centred in height. On a free
        // area of 1920 by 1040 starting at 0, a 522 by 282 dialog lands at 1919 - 522 - 6 = 1391
        // and (1040 - 282) / 2 = 379.
        move(flaeche.right() - width() - 100 / FORM103_TWIPS_JE_PIXEL,
             flaeche.top() + (flaeche.height() - height()) / 2);
    }
}

// Index i here belongs to Positionskostenfelder[i] and stellen_[i]; even places are costs, odd
// ones factors. Changing the order would store numbers in the wrong fields.
std::array<QLineEdit*, 10> Form103::felder() const {
    return {Text14, Text17, Text24, Text27, Text19, Text25, Text23, Text26, Text16, Text18};
}

void Form103::feld_geaendert(int feld) {
    if (lade_) return;
    // Why the line could not be stored was said for the value as it was.
    if (QLineEdit* vorher = std::exchange(zeilengrund_, nullptr);
        vorher && vorher != felder()[static_cast<size_t>(feld)])
        grundlage::zahlgrund_zeigen(vorher, {});
    // A box gives its number while it holds one it takes; else the value keeps the last, and
    // the figures computed from the box show nothing.
    QLineEdit* box = felder()[static_cast<size_t>(feld)];
    if (const Zahlbefund b = grundlage::zahlbox_lesen(box); b.genommen())
        wert_.*Positionskostenfelder[static_cast<size_t>(feld)] = b.wert;
    ableitungen_zeigen();
}

void Form103::ableitungen_zeigen() {
    std::array<bool, 10> lesbar{};
    const auto alle = felder();
    // All ten boxes are read anew on each edit, since a sum depends on more boxes than the one
    // just changed.
    for (size_t i = 0; i < alle.size(); ++i) lesbar[i] = grundlage::zahlbox_lesen(alle[i]).genommen();
    // The texts come paired with label names; a name without a label in the frame is skipped.
    for (const auto& [name, text] : positionskosten_texte(Dokument, wert_, lesbar))
        if (auto* l = Frame3D1->findChild<QLabel*>(name)) l->setText(text);
}

void Form103::uebernehmen() {
    // The constructor's test again, so a dialog whose frame stayed hidden stores nothing and
    // closes as rejected.
    if (Zeile < 1 || Zeile > ZEILEN_HOECHSTZAHL || !position_kalkulierbar(Dokument.zeile(Zeile))) {
        reject();
        return;
    }
    const auto alle = felder();
    // The boxes must be checked before wert_: for an unreadable box wert_ still holds the last
    // good number, and testing wert_ alone would store a value the user no longer sees.
    if (!zahlboxen_pruefen(alle, QStringLiteral("die Zeile wird nicht gespeichert ..."), QStringLiteral("OK"))) return;
    // A line the value makes one a line cannot hold: the words beside the cost or factor that
    // makes it so, and in the status line.
    if (const std::optional<Eingabefehler> fehler = position_pruefen(Dokument, Zeile, wert_)) {
        // Only an error of this sort names a box, by the same index as felder(); any other reason
        // appears in the status line alone.
        if (fehler->feld == Eingabefehler::Feld::Kosten) {
            QLineEdit* box = alle[static_cast<size_t>(fehler->kostenfeld)];
            grundlage::zahlgrund_zeigen(box, fehler->grund);
            box->setFocus();
            // Remembered so that the next edit in another box can take the words away.
            zeilengrund_ = box;
        }
        statuszeile_setzen(fehler->grund, QStringLiteral("OK"));
        return;
    }
    // The line takes the costs as the dialog shows them and the unit price they give; the
    // worksheet prices the document when the dialog has closed. On a line priced from its costs
    // with nothing typed the figures are the same, and nothing changes.
    if (position_uebernehmen(Dokument, Zeile, wert_)) Dokument_gespeichert = 0;
    // accept() raises finished, and the handler from the constructor then prices the whole
    // document.
    accept();
}

void Form103::textwahl_setzen(int wahl) {
    if (Zeile < 1 || Zeile > ZEILEN_HOECHSTZAHL) return;
    // Makes this line the current one again before its text choice is stored and the line is
    // redrawn.
    Aktuelle_Zeile = static_cast<int16_t>(Zeile);
    Dokument.zeile(Zeile).Textwahl = static_cast<int16_t>(wahl);
    Anzeige.zeile_zeigen(Zeile);
    Dokument_gespeichert = 0;
}

void positionskalkulation_zeigen(QWidget* eltern) {
    if (Aktuelle_Zeile <= 0) return;
    // Dialogs still open are found by object name, so renaming the dialog in its constructor would
    // break this.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form103")) w->close();
    auto* dialog = new Form103(eltern);
    // exec() waits for the end of the dialog and deletes it because WA_DeleteOnClose is set; the
    // pointer must not be used afterwards.
    dialog->exec();
}

}  // namespace kalkulation
