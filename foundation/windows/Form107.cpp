#include "foundation/windows/Form107.h"

#include "foundation/dokumentarten.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace grundlage {

namespace {

// Twips of the old layout in pixels, at 15 twips a pixel.
int form107_px(int twips) { return twips / 15; }

QLabel* form107_beschriftung(const QString& text, int x, int y, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->move(form107_px(x), form107_px(y));
    return l;
}

QLineEdit* form107_textfeld(const char* name, int x, int y, QWidget* eltern) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(form107_px(x), form107_px(y), form107_px(1500), form107_px(315));
    eingabetaste_anbinden(t);
    return t;
}

// A running number is a whole number from 0 to the largest a number range holds.
Zahlregel nummernregel() { return ganzzahlregel(QStringLiteral("Die Nummer"), 0, std::numeric_limits<int32_t>::max()); }

// The running number a box holds as its reader reads it; none while the box holds a text its
// rule refuses, which is then said beside the box.
std::optional<int32_t> laufende_nummer(QLineEdit* feld) {
    if (!zahlboxen_genommen({feld})) return std::nullopt;
    return static_cast<int32_t>(zahlbox_lesen(feld).wert);
}

}  // namespace

Form107::Form107(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form107"));
    setWindowTitle(QStringLiteral("Nummernkreisvergabe"));
    setModal(true);
    setFixedSize(form107_px(8340), form107_px(4530));

    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    Menue_Leiste->setGeometry(0, 0, form107_px(8340), form107_px(630));
    Menue_Leiste->setAutoFillBackground(true);
    Menue_Leiste->setStyleSheet(QStringLiteral("QFrame#Menue_Leiste { background: #c0c0c0; }"));
    const auto knopf = [this](const char* name, int x) {
        auto* b = new QPushButton(Menue_Leiste);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(form107_px(x), 0, form107_px(975), form107_px(615));
        b->setAutoDefault(false);
        // A mouse move over a button is the button's, not the button bar's.
        b->setAttribute(Qt::WA_NoMousePropagation);
        return b;
    };
    befehl1 = knopf("befehl1", 0);
    befehl2 = knopf("befehl2", 960);
    befehl3 = knopf("befehl3", 1920);

    SSPanel2 = new QLabel(QStringLiteral("Kennzahlen"), this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel2->setAlignment(Qt::AlignCenter);
    SSPanel2->setGeometry(0, form107_px(720), form107_px(1815), form107_px(315));
    SSPanel1 = new QLabel(QStringLiteral("Nummernkreis"), this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setAlignment(Qt::AlignCenter);
    SSPanel1->setGeometry(form107_px(1920), form107_px(720), form107_px(6375), form107_px(315));

    Outline1 = new QTreeWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    Outline1->setRootIsDecorated(false);
    Outline1->setGeometry(0, form107_px(1080), form107_px(1815), form107_px(3375));

    for (int i = 0; i < 3; ++i) {
        Pic_Kenn[i] = new QFrame(this);
        Pic_Kenn[i]->setObjectName(QStringLiteral("Pic_Kenn(%1)").arg(i));
        Pic_Kenn[i]->setFrameStyle(QFrame::Box);
        Pic_Kenn[i]->setGeometry(form107_px(1920), form107_px(1080), form107_px(6375), form107_px(3375));
        Pic_Kenn[i]->setVisible(i == 0);
    }
    gitter = new QTableWidget(DOKUMENTARTEN_LETZTE + 1, 3, Pic_Kenn[0]);
    gitter->setObjectName(QStringLiteral("gitter(0)"));
    gitter->setGeometry(form107_px(120), form107_px(120), form107_px(6135), form107_px(2430));
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter->horizontalHeader()->setVisible(false);
    gitter->verticalHeader()->setVisible(false);
    form107_beschriftung(QStringLiteral("Ausdruck"), 120, 2700, Pic_Kenn[0]);
    Panel3D1 = new QLabel(Pic_Kenn[0]);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3D1->setGeometry(form107_px(1200), form107_px(2640), form107_px(3000), form107_px(315));
    QLabel* letzte = form107_beschriftung(QStringLiteral("letzte Nummer"), 120, 3030, Pic_Kenn[0]);
    Text2 = form107_textfeld("Text2", 1200, 2980, Pic_Kenn[0]);
    // The two boxes stand right of their captions, where the captions need more room at the
    // default font than the old layout gave them.
    const int boxen_links = std::max(Text2->x(), letzte->x() + letzte->sizeHint().width() + form107_px(90));
    for (QWidget* box : {static_cast<QWidget*>(Panel3D1), static_cast<QWidget*>(Text2)})
        box->move(boxen_links, box->y());
    form107_beschriftung(QStringLiteral("letzter Buchungsbeleg"), 240, 360, Pic_Kenn[1]);
    Text1 = form107_textfeld("Text1", 2400, 300, Pic_Kenn[1]);
    form107_beschriftung(QStringLiteral("Kundennummer"), 240, 360, Pic_Kenn[2]);
    Text3 = form107_textfeld("Text3", 2400, 300, Pic_Kenn[2]);
    // The running numbers are whole numbers read by the one reader: "2,5" or "12a" is refused in
    // words beside the box and nothing is taken.
    for (QLineEdit* box : {Text1, Text2, Text3}) zahlbox_einrichten(box, nummernregel());

    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(befehl2, &QPushButton::clicked, this, &QDialog::reject);
    connect(befehl3, &QPushButton::clicked, this, [this] { aendern(); });
    connect(Outline1, &QTreeWidget::currentItemChanged, this, [this] { seite_zeigen(); });
    connect(gitter, &QTableWidget::currentCellChanged, this, [this](int zeile) { zeile_waehlen(zeile); });
    statushilfe_anbinden(befehl1, QStringLiteral("Die Werte werden gesichert ..."), QStringLiteral("Sichern"));
    statushilfe_anbinden(befehl2, QStringLiteral("Das Modul wird geschlossen ..."), QStringLiteral("Abbrechen"));
    statuszeile_leeren_anbinden(befehl3);
    statuszeile_leeren_anbinden(Menue_Leiste);

    // The load: every step goes on after an error.
    fenster_positionieren(this, 1, -1);
    knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    knopf_einkleiden(befehl2, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    knopf_einkleiden(befehl3, QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    Outline1->clear();
    for (const char* seite : {"Quotarix", "Zelvora", "Kontaxa"})
        new QTreeWidgetItem(Outline1, QStringList{QString::fromLatin1(seite)});
    Outline1->setCurrentItem(Outline1->topLevelItem(0));
    nummern_lesen(Abschnittsvorsatz());
    gezeigt_ = Nummernkreise;
    rechnung_ = Nummernkreise.Rechnung;
    Text1->setText(zahl_text(Nummernkreise.Beleg));
    Text3->setText(zahl_text(Nummernkreise.KD));
    gitter->setColumnWidth(0, form107_px(1));
    gitter->setColumnWidth(1, form107_px(4326));
    gitter->setColumnWidth(2, form107_px(1500));
    gitter_fuellen();
}

void Form107::gitter_fuellen() {
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        try {
            hostmodul().gitter_zelle_setzen(0, this, i, 1, Dokumentarten[static_cast<size_t>(i)].Name);
            hostmodul().gitter_zelle_setzen(0, this, i, 2, zahl_text(rechnung_[static_cast<size_t>(i)]));
        } catch (const Laufzeitfehler&) {
            // A cell that cannot be set is skipped.
        }
    }
}

void Form107::seite_zeigen() {
    const int seite = Outline1->indexOfTopLevelItem(Outline1->currentItem());
    for (int i = 0; i < 3; ++i) Pic_Kenn[i]->setVisible(false);
    if (seite >= 0 && seite < 3) Pic_Kenn[seite]->setVisible(true);
    befehl3->setVisible(seite == 0);
}

void Form107::zeile_waehlen(int zeile) {
    if (zeile < 0 || zeile > DOKUMENTARTEN_LETZTE) return;
    gewaehlte_zeile_ = zeile;
    Text2->setText(QString::number(rechnung_[static_cast<size_t>(zeile)]));
    Panel3D1->setText(Dokumentarten[static_cast<size_t>(zeile)].Name);
}

void Form107::aendern() {
    const std::optional<int32_t> nummer = laufende_nummer(Text2);
    if (!nummer) return;
    rechnung_[static_cast<size_t>(gewaehlte_zeile_)] = *nummer;
    gitter_fuellen();
}

int32_t& Form107::gezeigte_nummer(const QString& schluessel) {
    if (schluessel == QLatin1String("Beleg")) return gezeigt_.Beleg;
    if (schluessel == QLatin1String("KD")) return gezeigt_.KD;
    for (size_t i = 0; i + 1 < gezeigt_.Rechnung.size(); ++i)
        if (schluessel == rechnungsschluessel(static_cast<int>(i))) return gezeigt_.Rechnung[i];
    return gezeigt_.Rechnung.back();
}

void Form107::uebernehmen() {
    // A box on a page not shown brings its page forward, so that its words are seen.
    for (const auto& [box, seite] : {std::pair{Text1, 1}, std::pair{Text3, 2}})
        if (!zahlbox_lesen(box).genommen()) {
            Outline1->setCurrentItem(Outline1->topLevelItem(seite));
            break;
        }
    const std::optional<int32_t> beleg = laufende_nummer(Text1);
    if (!beleg) return;
    const std::optional<int32_t> kd = laufende_nummer(Text3);
    if (!kd) return;
    // Only what was changed here is stored, each against the number shown: a number another
    // workstation gave out or set meanwhile is not put back.
    QList<Nummernaenderung> aenderungen;
    QList<QString> benennungen;
    const auto vormerken = [&](const QString& schluessel, int32_t gezeigt, int32_t neu, const QString& benennung) {
        if (neu == gezeigt) return;
        aenderungen.append({schluessel, gezeigt, neu});
        benennungen.append(benennung);
    };
    vormerken(QStringLiteral("Beleg"), gezeigt_.Beleg, *beleg, QStringLiteral("letzter Buchungsbeleg"));
    vormerken(QStringLiteral("KD"), gezeigt_.KD, *kd, QStringLiteral("Kundennummer"));
    for (size_t i = 0; i < rechnung_.size(); ++i)
        vormerken(rechnungsschluessel(static_cast<int>(i)), gezeigt_.Rechnung[i], rechnung_[i],
                  Dokumentarten[i].Name.trimmed());
    const std::optional<QList<Nummernablehnung>> abgelehnt = nummern_aendern(aenderungen);
    // Not stored: what was typed stays for another try.
    if (!abgelehnt) return;
    for (const Nummernaenderung& a : aenderungen) gezeigte_nummer(a.schluessel) = a.neu;
    if (abgelehnt->isEmpty()) {
        accept();
        return;
    }
    // A refused number keeps what was typed; the window now counts the number stored as shown,
    // so that OK once more stores what was typed over it, as the user was told.
    QStringList texte;
    for (const Nummernablehnung& n : *abgelehnt) {
        for (qsizetype i = 0; i < aenderungen.size(); ++i)
            if (aenderungen[i].schluessel == n.schluessel)
                texte << QStringLiteral("Die Nummer '") + benennungen[i] +
                             QStringLiteral("' ist geändert: ein anderer Benutzer hat") + zahl_text(n.gespeichert) +
                             QStringLiteral(" gespeichert, nachdem sie hier gelesen wurde. Ihre Eingabe") +
                             zahl_text(aenderungen[i].neu) + QStringLiteral(" wurde nicht gespeichert.");
        gezeigte_nummer(n.schluessel) = n.gespeichert;
    }
    meldung_zeigen(texte.join(QLatin1Char('\r')), MB_AUSRUF, QStringLiteral("Datensatz geändert"));
}

}  // namespace grundlage
