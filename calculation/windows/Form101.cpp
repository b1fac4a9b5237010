/*
 * Shows the cost overview of the current document and lets the user change its five surcharge
 * factors. The cost sums are computed outside the window; auffrischen fetches their texts and puts
 * them into labels found by object name. Typing in a box goes straight into faktoren_, and
 * berechnen applies those factors to the document, reprices it and refreshes the display. One
 * window at most is tracked, through Offene_Uebersicht, which the two free functions at the end
 * use.
 */
#include "calculation/windows/Form101.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/kalkulationsuebersicht.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace kalkulation {

namespace {

constexpr int FORM101_TWIPS_JE_PIXEL = 15;
// The window deletes itself on closing (WA_DeleteOnClose). QPointer then turns null by itself, so
// the next call opens a new window instead of reaching into a deleted one.
QPointer<Form101> Offene_Uebersicht;

// The object name is what ties a label to its figure: auffrischen looks labels up by it, and a
// name that no longer matches leaves the label empty without any message.
QLabel* form101_label(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

Form101::Form101(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form101"));
    setWindowTitle(QStringLiteral("Kalkulations-Übersicht"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // 7245 / 15 by 5235 / 15 gives 483 by 349 pixels. The size must be set before the window is
    // placed below, which uses width() and height().
    setFixedSize(7245 / FORM101_TWIPS_JE_PIXEL, 5235 / FORM101_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    const auto knopf = [this, leiste](const char* name, const char* bild, const QString& text, const QString& status,
                                      const QString& hilfe) {
        return leistenknopf(this, leiste, name, bild, text, status, hilfe);
    };
    Befehl1 = knopf("Befehl1", "i_abbrec", QStringLiteral("Abbrechen"), QString(), QStringLiteral("OK"));
    befehl2 =
        knopf("befehl2", "i_berech", QStringLiteral("Berechnen"),
              QStringLiteral("Die Übersichtskalk. wird in das Dokument übernommen ..."), QStringLiteral("Berechnen"));
    befehl3 = knopf("befehl3", "i_nadel", QStringLiteral("nadeln"), QStringLiteral("Fenster bleibt im Vordergrund ..."),
                    QStringLiteral("Vordergrund"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(Befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl2, &QPushButton::clicked, this, &Form101::berechnen);
    connect(befehl3, &QPushButton::clicked, this, [this] {
        grundlage::fenster_obenhalten(this);
        befehl3->hide();
    });

    Panel3D1 = new QWidget(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    grundlage::statushilfe_anbinden(Panel3D1, QStringLiteral("Anzeige der Kalkulations-Übersicht ..."),
                                    QStringLiteral("Übersicht"));
    auto* kosten = new QGridLayout(Panel3D1);
    const QStringList koepfe = {QStringLiteral("Kostenart"), QStringLiteral("EK"), QStringLiteral("Zuschl. %"),
                                QStringLiteral("Zuschlag DM"), QStringLiteral("VK")};
    for (int s = 0; s < koepfe.size(); ++s) kosten->addWidget(new QLabel(koepfe[s], Panel3D1), 0, s);
    // One row for each kind of cost, in column order: EK, factor, surcharge, VK. The second name
    // belongs to the input box, the other three to labels.
    const std::array<std::array<const char*, 4>, 5> reihen = {{{"Label39", "label41", "Label84", "Label43"},
                                                               {"Label67", "label42", "Label89", "Label70"},
                                                               {"Label68", "label76", "Label90", "Label71"},
                                                               {"Label69", "label77", "Label91", "Label72"},
                                                               {"Label40", "label78", "Label92", "Label44"}}};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        Kosten_Art[k] =
            form101_label(Panel3D1, QStringLiteral("Kosten_Art(%1)").arg(i), QStringLiteral("EK-") + Kostenarten[k]);
        kosten->addWidget(Kosten_Art[k], i + 1, 0);
        kosten->addWidget(form101_label(Panel3D1, QString::fromLatin1(reihen[k][0])), i + 1, 1);
        auto* box = new QLineEdit(Panel3D1);
        box->setObjectName(QString::fromLatin1(reihen[k][1]));
        box->installEventFilter(this);
        // The check asks faktoren_[k] when it runs, not now, so it follows factors that
        // auffrischen fills in later. k is captured by value, as the loop variable is gone by
        // then.
        kostenpruefung_setzen(box, [this, k] { return faktoren_[k].stellen(); });
        pruefgrund_melden(box, QStringLiteral("Berechnen"));
        // setText fires this signal too. Without lade_, filling a box from the program would read
        // the displayed text back into the factor as if the user had typed it.
        connect(box, &QLineEdit::textChanged, this, [this, k, box] {
            if (!lade_) faktor_lesen(box, faktoren_[k].wert);
        });
        Faktorboxen[k] = box;
        kosten->addWidget(box, i + 1, 2);
        kosten->addWidget(form101_label(Panel3D1, QString::fromLatin1(reihen[k][2])), i + 1, 3);
        kosten->addWidget(form101_label(Panel3D1, QString::fromLatin1(reihen[k][3])), i + 1, 4);
    }
    kosten->addWidget(new QLabel(QStringLiteral("Summe"), Panel3D1), 6, 0);
    int spalte = 1;
    for (const char* name : {"Label46", "Label48", "Label79", "Label47"})
        kosten->addWidget(form101_label(Panel3D1, QString::fromLatin1(name)), 6, spalte++);
    aufbau->addWidget(Panel3D1);

    SSPanel6 = new QWidget(this);
    SSPanel6->setObjectName(QStringLiteral("SSPanel6"));
    auto* deckung = new QGridLayout(SSPanel6);
    deckung->addWidget(new QLabel(QStringLiteral("Deckungsbeitragsrechnung"), SSPanel6), 0, 0, 1, 7);
    const QStringList spalten = {QStringLiteral("Summe"), QStringLiteral("%"),    QStringLiteral("Material"),
                                 QStringLiteral("%"),     QStringLiteral("Lohn"), QStringLiteral("%")};
    for (int s = 0; s < spalten.size(); ++s) deckung->addWidget(new QLabel(spalten[s], SSPanel6), 1, s + 1);
    // An empty name marks a cell without a figure: in the "Zuschlag" row the percentages of
    // Material and Lohn stay blank. The test on *name below keeps nameless labels from being made
    // for them.
    const std::array<std::array<const char*, 6>, 3> zellen = {
        {{"Label10", "Label7", "Label4", "Label6", "Label5", "Label8"},
         {"Label16", "Label13", "Label9", "", "Label11", ""},
         {"Label23", "Label21", "Label18", "Label20", "Label19", "Label22"}}};
    const QStringList zeilen = {QStringLiteral("Nettobetrag"), QStringLiteral("Zuschlag"), QStringLiteral("Summe")};
    for (int r = 0; r < 3; ++r) {
        deckung->addWidget(new QLabel(zeilen[r], SSPanel6), r + 2, 0);
        for (int s = 0; s < 6; ++s) {
            const char* name = zellen[static_cast<size_t>(r)][static_cast<size_t>(s)];
            if (*name) deckung->addWidget(form101_label(SSPanel6, QString::fromLatin1(name)), r + 2, s + 1);
        }
    }
    aufbau->addWidget(SSPanel6);

    // Places the window 6 pixels (100 / 15) from the right edge, centred in height. On a free area
    // of 1920 by 1040 starting at 0,0, right() is 1919, so x is 1919 - 483 - 6 = 1430 and y is
    // (1040 - 349) / 2 = 345. Without a screen the position is left to Qt.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        move(flaeche.right() - width() - 100 / FORM101_TWIPS_JE_PIXEL,
             flaeche.top() + (flaeche.height() - height()) / 2);
    }
    kalkulationsdialoge_schliessen(101);
    // auffrischen only displays, so sums and shares have to be computed before it.
    kostensummen_berechnen();
    kostenanteile_berechnen();
    auffrischen();
}

void Form101::auffrischen() {
    for (const auto& [name, text] : kostensummen_texte())
        if (auto* l = Panel3D1->findChild<QLabel*>(name)) l->setText(text);
    for (const auto& [name, text] : kostenanteile_texte())
        if (auto* l = SSPanel6->findChild<QLabel*>(name)) l->setText(text);
    // The factors are refilled before they are shown, since the boxes take their text from
    // faktoren_.
    uebersichtsfaktoren_fuellen(faktoren_, Kostensumme);
    faktoren_zeigen();
}

// A factor the user has changed keeps its box text, so a refresh during typing does not overwrite
// the input. The earlier value of lade_ is put back rather than false, so a call made while
// loading does not end the loading state early.
void Form101::faktoren_zeigen() {
    const bool vorher = std::exchange(lade_, true);
    for (size_t i = 0; i < faktoren_.size(); ++i)
        if (!faktoren_[i].geaendert()) Faktorboxen[i]->setText(faktoren_[i].text());
    lade_ = vorher;
}

void Form101::berechnen() {
    if (!zahlboxen_pruefen(Faktorboxen, QStringLiteral("es wird nichts berechnet ..."), QStringLiteral("Berechnen")))
        return;
    // From here on every way out has to call warten_beenden; the refusal above returns before
    // waiting starts.
    warten_beginnen();
    // On a copy first: factors that would price a line or the document's sum past the cent limit
    // are refused in words, and the document and the boxes stay as they are.
    Faktorfelder boxen = faktoren_;
    // The lambda changes boxen and the document it is handed, and reports through geaendert
    // whether a factor took effect. faktoren_ takes over boxen only once no limit was exceeded;
    // after a refusal boxen is simply dropped and the user's input stands.
    bool geaendert = false;
    const QString grenze = zeilen_in_grenzen_aendern(
        Dokument, [&](Kalkulationsdokument& k) { geaendert = uebersichtsfaktoren_anwenden(k, boxen); });
    if (!grenze.isEmpty()) {
        // Waiting ends before the message, which otherwise would stand open in the waiting state.
        warten_beenden();
        meldung_zeigen(grenze, MB_OK + MB_AUSRUF, QStringLiteral("Berechnen"));
        return;
    }
    faktoren_ = boxen;
    if (geaendert) {
        Dokument_gespeichert = 0;
        // The net, the VAT and the gross follow the new prices, as storing would give them.
        dokument_berechnen();
        auffrischen();
    }
    warten_beenden();
    if (!geaendert)
        statuszeile_setzen(QStringLiteral("Kein Faktor ist geändert: das Dokument bleibt, wie es ist ..."),
                           QStringLiteral("Berechnen"));
}

// Sees the keys of the factor boxes, where the constructor installs it. Enter is consumed by
// returning true; passed on, it would reach QDialog, which answers it by pressing its default
// button. Other keys and events go the normal way.
bool Form101::eventFilter(QObject* ziel, QEvent* ereignis) {
    auto* feld = qobject_cast<QLineEdit*>(ziel);
    if (feld && ereignis->type() == QEvent::KeyPress) {
        auto* t = static_cast<QKeyEvent*>(ereignis);
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            int16_t taste = 13;
            eingabetaste_filtern(taste);
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// If the window is already open, it is brought forward and eltern is not used. The figures are
// computed again for that case, as its constructor ran earlier and the document may have changed
// since.
void kalkulationsuebersicht_zeigen(QWidget* eltern) {
    if (!Offene_Uebersicht) Offene_Uebersicht = new Form101(eltern);
    grundlage::fenster_nach_vorn(Offene_Uebersicht);
    kostensummen_berechnen();
    kostenanteile_berechnen();
    Offene_Uebersicht->auffrischen();
}

// Unlike kalkulationsuebersicht_zeigen, this does not compute the sums and shares again: the
// caller must have them current. Without an open window it does nothing.
void kalkulationsuebersicht_auffrischen() {
    if (Offene_Uebersicht) Offene_Uebersicht->auffrischen();
}

}  // namespace kalkulation
