#include "payments/windows/postenfenster.h"

#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace zahlungen {

Postenfenster::Postenfenster(QWidget* eltern, Angaben angaben) : QWidget(eltern), angaben_(std::move(angaben)) {}

QWidget* Postenfenster::werkzeugleiste_anlegen(QVBoxLayout* spalte,
                                               std::initializer_list<planung::Planungsknopf> knoepfe) {
    QWidget* leiste = nullptr;
    QHBoxLayout* reihe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    planung::planungsknoepfe_anlegen(this, leiste, reihe, knoepfe);
    befehl3_ = leiste->findChild<QPushButton*>(QStringLiteral("befehl3"));
    befehl4_ = leiste->findChild<QPushButton*>(QStringLiteral("befehl4"));
    return leiste;
}

void Postenfenster::uebersicht_anlegen(QVBoxLayout* spalte, const Uebersichtsnamen& n) {
    spalte->addWidget(beschriftung(this, QString::fromUtf8(n.ueberschrift), QLatin1String(n.ueberschrift_name)));
    auto* koepfe = new QHBoxLayout;
    for (const Spaltenkopf& k : n.koepfe)
        koepfe->addWidget(beschriftung(this, QLatin1String(k.text), QLatin1String(k.name)), k.breite);
    spalte->addLayout(koepfe);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QLatin1String(n.liste));
    spalte->addWidget(liste_, 1);
    auto* summenzeile = new QHBoxLayout;
    summenzeile->addWidget(beschriftung(this, QStringLiteral("Summe"), QLatin1String(n.summe_beschriftung)));
    summe_ = beschriftung(this, QString(), QLatin1String(n.summe));
    summe_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summenzeile->addWidget(summe_, 1);
    spalte->addLayout(summenzeile);
}

void Postenfenster::seiten_anlegen(QVBoxLayout* spalte, const QStringList& eintraege, const QList<QWidget*>& seiten) {
    auto* unten = new QHBoxLayout;
    auto* Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setFixedWidth(pixel_aus_twips(1575));
    unten->addWidget(Outline1);
    // The pages lie one over the other, in a place as large as the largest needs: the window
    // neither grows nor moves when another page is chosen.
    auto* stapel = new QWidget(this);
    auto* lagen = new QStackedLayout(stapel);
    lagen->setStackingMode(QStackedLayout::StackAll);
    lagen->setContentsMargins(0, 0, 0, 0);
    for (QWidget* s : seiten) lagen->addWidget(s);
    unten->addWidget(stapel, 1);
    spalte->addLayout(unten, 1);
    grundlage::gliederung_anbinden(Outline1, eintraege, seiten);
}

QLabel* Postenfenster::beschriftung(QWidget* eltern, const QString& text, const QString& name) {
    auto* l = new QLabel(text, eltern);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* Postenfenster::anzeige(QWidget* eltern, const QString& name) {
    QLabel* l = beschriftung(eltern, QString(), name);
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    return l;
}

QLineEdit* Postenfenster::textfeld(QWidget* eltern, int nr, int laenge) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QStringLiteral("Text%1").arg(nr));
    if (laenge > 0) t->setMaxLength(laenge);
    return t;
}

QLineEdit* Postenfenster::feld(int nr) const { return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nr)); }

void Postenfenster::einrichten() {
    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::Monospace);
    liste_->setFont(fest);
    connect(liste_, &QListWidget::currentRowChanged, this, &Postenfenster::zeile_gewaehlt);
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { zeile_gewaehlt(liste_->row(i)); });
    liste_anzeigen();
    befehl3_->hide();
    befehl4_->hide();
    resize(pixel_aus_twips(angaben_.breite), pixel_aus_twips(angaben_.hoehe));
    move(pixel_aus_twips(Bildschirmmitte - angaben_.breite / 2), pixel_aus_twips(1040));
    grundlage::fenstergeometrie_anwenden(this, angaben_.geometrie);
}

namespace {
// The item at place i of the kind's list as it stands in memory.
auto posten_an(Postenart art) {
    return [art](int i) { return postenliste(art)[size_t(i)]; };
}
}  // namespace

int Postenfenster::ausgewaehlt() {
    const int stelle = wahl_.stelle(1, postenanzahl(angaben_.art), posten_an(angaben_.art));
    return stelle < 1 ? -1 : stelle;
}

void Postenfenster::liste_anzeigen() {
    const Postenuebersicht u = postenuebersicht(angaben_.art);
    baut_ = true;
    liste_->clear();
    for (const Postenzeile& z : u.zeilen) {
        auto* eintrag = new QListWidgetItem(z.text, liste_);
        eintrag->setData(Qt::UserRole, z.posten);
    }
    const auto& posten = postenliste(angaben_.art);
    angezeigt_ = QList<OffenerPostenSatz>(posten.begin(), posten.begin() + postenanzahl(angaben_.art) + 1);
    // The chosen item's line stays marked. Without a choice the first line is current but
    // unmarked, so that the list taking the focus (when the window becomes active) chooses
    // no line by itself: only a line the user picks is chosen.
    const int stelle = ausgewaehlt();
    int zeile = -1;
    for (int i = 0; stelle > 0 && i < liste_->count(); ++i)
        if (liste_->item(i)->data(Qt::UserRole).toInt() == stelle) zeile = i;
    if (zeile >= 0)
        liste_->setCurrentRow(zeile);
    else
        liste_->setCurrentRow(liste_->count() > 0 ? 0 : -1, QItemSelectionModel::NoUpdate);
    baut_ = false;
    summe_wert_ = u.summe;
    summe_->setText(betragtext_b(u.summe));
}

void Postenfenster::zeile_gewaehlt(int zeile) {
    if (baut_ || zeile < 0 || zeile >= liste_->count()) return;
    const int posten = liste_->item(zeile)->data(Qt::UserRole).toInt();
    if (posten < 1 || posten >= angezeigt_.size()) {
        wahl_.beenden();
        felder_leeren();
        return;
    }
    // The line stands for the item as it was shown; where that item stands now is looked
    // up, since the booking window may have put items into the list meanwhile.
    wahl_.waehlen(angezeigt_[posten]);
    if (gewaehlte_stelle() < 1) return;
    felder_zeigen(wahl_.eintrag());
    befehl3_->show();
    befehl4_->show();
    nach_auswahl();
}

int Postenfenster::gewaehlte_stelle() {
    if (!wahl_.gewaehlt()) return -1;
    const int stelle = ausgewaehlt();
    if (stelle < 1) {
        meldung_zeigen(QStringLiteral("Der gewählte Posten steht nicht mehr in der Liste !"), MB_AUSRUF,
                       angaben_.fragetitel);
        liste_anzeigen();
        return -1;
    }
    return stelle;
}

void Postenfenster::neu() {
    felder_leeren();
    wahl_.beenden();
    liste_anzeigen();
}

bool Postenfenster::sofort() const { return Auto_Save == -1; }

bool Postenfenster::ausfuehren(const Postenaenderung& a) {
    const bool debitor = ist_debitor(angaben_.art);
    bool gelesen = false;
    const Postenergebnis r = offene_posten_aendern(debitor, a, sofort(), &gelesen);
    if (!gelesen) return false;  // said by the writer; the boxes stay as typed
    if (r.ausgang == Eintragsausgang::voll) {
        posten_maximum_melden(debitor);
        return true;  // the window goes on as after an insert
    }
    if (!r.angewandt()) {
        // Another workstation changed or deleted the item: what was typed stays, unless the user
        // asks for the item as stored.
        grundlage::fremde_aenderung_melden(r.ausgang, [this, &r] {
            wahl_.waehlen(*r.gespeichert);
            felder_zeigen(*r.gespeichert);
        });
        if (r.ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden();
        liste_anzeigen();
        return false;
    }
    return true;
}

void Postenfenster::hinzufuegen() {
    OffenerPostenEingabe e;
    if (!felder_lesen(e)) return;
    // A full list refuses the item with its message; the window goes on as after an insert.
    const bool voll = postenanzahl(angaben_.art) >= OFFENE_POSTEN_MAX;
    const std::optional<OffenerPostenSatz> p = posten_bilden(ist_debitor(angaben_.art), e);
    if (!p && !voll) return;
    if (p && !ausfuehren({std::nullopt, *p})) return;
    felder_leeren();
    nach_aenderung();
}

void Postenfenster::aendern() {
    if (!grundlage::zeile_zum_aendern_gezeigt(wahl_.gewaehlt(), feldfolge_.value(0))) return;
    // The fields are read and the item is put in anew; a refused entry leaves the old item.
    OffenerPostenEingabe e;
    if (!felder_lesen(e)) return;
    const OffenerPostenSatz gezeigt = wahl_.eintrag();
    const std::optional<OffenerPostenSatz> p = posten_bilden(ist_debitor(angaben_.art), e, &gezeigt);
    if (!p || !ausfuehren({gezeigt, *p})) return;
    felder_leeren();
    nach_aenderung();
}

void Postenfenster::loeschen() {
    if (!grundlage::zeile_zum_loeschen_gezeigt(wahl_.gewaehlt())) return;
    if (!ausfuehren({wahl_.eintrag(), std::nullopt})) return;
    nach_aenderung();
}

void Postenfenster::nach_aenderung() {
    // The rows have moved: nothing is chosen until the user chooses again.
    wahl_.beenden();
    liste_anzeigen();
    gespeichert_ = !offene_posten_offen(ist_debitor(angaben_.art));
}

void Postenfenster::feldfolge_setzen(const QList<QWidget*>& felder) {
    feldfolge_ = felder;
    for (QWidget* f : felder) f->installEventFilter(this);
}

void Postenfenster::datumsfeld_pruefen(QLineEdit* feld) {
    QString text = feld->text();
    feld->setText(datum_pruefen(text, 0));
}

bool Postenfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A field with a status text shows it while it has the focus.
    if ((ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) &&
        objekt->property("statustext").isValid()) {
        if (ereignis->type() == QEvent::FocusIn)
            statuszeile_setzen(objekt->property("statustext").toString(), objekt->property("statushilfe").toString());
        else
            statuszeile_setzen(QString(), QString());
    }
    if (ereignis->type() == QEvent::KeyRelease) {
        const int i = feldfolge_.indexOf(static_cast<QWidget*>(objekt));
        const int letzter = int(feldfolge_.size()) - 1;
        if (i >= 0 && i < letzter) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down)
                feldfolge_[i + 1]->setFocus();
            else if (taste == Qt::Key_Up)
                feldfolge_[i == 0 ? letzter : i - 1]->setFocus();
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool Postenfenster::event(QEvent* ereignis) {
    // Coming back to the window shows the list as it is now (the booking window may have
    // added items); the chosen item stays chosen.
    if (ereignis->type() == QEvent::WindowActivate && liste_) liste_anzeigen();
    return QWidget::event(ereignis);
}

void Postenfenster::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: hinzufuegen(); return;
    case Qt::Key_F3: aendern(); return;
    case Qt::Key_F4: loeschen(); return;
    default:
        if (!taste(ereignis->key())) QWidget::keyPressEvent(ereignis);
    }
}

void Postenfenster::closeEvent(QCloseEvent* ereignis) {
    grundlage::fenstergeometrie_sichern(this, angaben_.geometrie);
    const bool debitor = ist_debitor(angaben_.art);
    if (!gespeichert_ && meldung_zeigen(angaben_.frage, MB_JANEIN + MB_FRAGE, angaben_.fragetitel) == ANTWORT_JA) {
        warten_beginnen();
        bool ok = false;
        const QList<Postenergebnis> abgelehnt = offene_posten_speichern(debitor, ok);
        warten_beenden();
        // A list that could not be written stays in the open window, still marked as changed.
        if (!ok) {
            ereignis->ignore();
            return;
        }
        QList<Eintragsausgang> ausgaenge;
        for (const Postenergebnis& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, angaben_.fragetitel);
    } else if (!gespeichert_) {
        // The changes held back are dropped: the list is the file as it stands.
        offene_posten_verwerfen(debitor);
    }
    gespeichert_ = true;
    ereignis->accept();
}

}  // namespace zahlungen
