#include "projects/windows/Form202.h"

#include "addresses/adressuebergabe.h"
#include "addresses/windows/datenfenster.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/meldungen.h"
#include "foundation/uebergabetexte.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<Form202>& kostenfenster_zeiger() {
    static QPointer<Form202> f;
    return f;
}

void kostenfenster_fehler(const QString& text, int nummer) {
    warten_beenden();
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + text, MB_OK, QStringLiteral("Fehler ! ") + QString::number(nummer));
}

}  // namespace

void kostenerfassung_zeigen(QWidget* eltern) {
    QPointer<Form202>& f = kostenfenster_zeiger();
    if (!f) f = new Form202(eltern);
    f->show();
    f->raise();
}

void kostenerfassung_entladen() {
    if (QPointer<Form202>& f = kostenfenster_zeiger(); f) delete f.data();
}

Form202::Form202(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form202"));
    setWindowTitle(QStringLiteral("Eingabe der Kosten"));
    setWindowFlag(Qt::Window);
    auto* aufbau = new QVBoxLayout(this);
    Datenfensterleiste leiste(this, aufbau);
    befehl1 = leiste.knopf("befehl1", "i_ok", "OK");
    befehl2 = leiste.knopf("befehl2", "i_hinzuf", "Hinzufüg.");
    befehl3 = leiste.knopf("befehl3", "i_aender", "Ändern");
    befehl4 = leiste.knopf("befehl4", "i_loesch", "Löschen");
    befehl4->setVisible(false);
    befehl5 = leiste.knopf("befehl5", "i_neu", "Neu");
    leiste.abschliessen();

    auto* letzte = new QWidget(this);
    letzte->setObjectName(QStringLiteral("SSPanel1"));
    auto* letzteraster = new QGridLayout(letzte);
    const std::pair<const char*, const char*> koepfe[] = {{"Projekt:", "Label14"}, {"Anzahl", "Label15"}, {"Datum", "Label18"},
                                                          {"Lieferant", "Label19"}, {"Text", "Label22"}, {"Re-Nr.", "Label23"}};
    int spalte = 0;
    for (const auto& [text, name] : koepfe) {
        letzteraster->addWidget(new QLabel(QString::fromUtf8(text), letzte), 0, spalte);
        auto* l = new QLabel(letzte);
        l->setObjectName(QString::fromLatin1(name));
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
    Combo1 = new QLineEdit(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMaxLength(10);
    links->addWidget(Combo1);
    Panel3D1 = new QLabel(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::Panel);
    links->addWidget(Panel3D1);

    auto* eingabe = new QWidget(this);
    eingabe->setObjectName(QStringLiteral("SSPanel2"));
    auto* raster = new QGridLayout(eingabe);
    const std::pair<const char*, int> felder[] = {{"Datum", 10},           {"Anzahl", 15},          {"Lieferant", 40},
                                                  {"Rechnung-Nr.:", 40},   {"Material-Kosten", 15}, {"Lager-Kosten", 15},
                                                  {"Fremdleistungen", 15}, {"Maschinen + Geräte", 15}, {"Montagekosten", 15}};
    for (int i = 0; i < 9; ++i) {
        raster->addWidget(new QLabel(QString::fromUtf8(felder[i].first), eingabe), i, 0);
        auto* t = new QLineEdit(eingabe);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        t->setMaxLength(felder[i].second);
        raster->addWidget(t, i, 1);
        Text.append(t);
        feldtasten_anbinden(t, [](bool) { return true; });
        if (i != 2 && i != 3) komma_als_punkt(t);
        connect(t, &QLineEdit::textChanged, this, [this] {
            if (!fuellen_) geaendert_ = true;
        });
    }
    Command3 = new QPushButton(QStringLiteral("A"), eingabe);
    Command3->setObjectName(QStringLiteral("Command3"));
    raster->addWidget(Command3, 2, 2);
    raster->addWidget(new QLabel(QStringLiteral("Text"), eingabe), 9, 0);
    Text10 = new QPlainTextEdit(eingabe);
    Text10->setObjectName(QStringLiteral("Text10"));
    raster->addWidget(Text10, 9, 1, 1, 2);
    const char* marken[] = {"Auftragsbestätigung erteilt", "Ware bestellt", "Ware ausgeliefert", "Ware abgerechnet"};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(marken[i]), eingabe);
        c->setObjectName(QStringLiteral("Check3D%1").arg(i + 1));
        raster->addWidget(c, 10 + i / 2, i % 2);
        Check3D.append(c);
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!fuellen_) geaendert_ = true;
        });
    }
    Command4 = new QPushButton(QStringLiteral("&Itemora"), eingabe);
    Command4->setObjectName(QStringLiteral("Command4"));
    raster->addWidget(Command4, 12, 0);
    auto* navigation = new QHBoxLayout;
    const std::pair<const char*, const char*> knoepfe[] = {{"Command5", "<<"}, {"Command1", "<"}, {"Command2", ">"}, {"Command6", ">>"}};
    QList<QPushButton*> nav;
    for (const auto& [name, text] : knoepfe) {
        auto* k = new QPushButton(QString::fromLatin1(text), eingabe);
        k->setObjectName(QString::fromLatin1(name));
        navigation->addWidget(k);
        nav.append(k);
    }
    Command5 = nav[0];
    Command1 = nav[1];
    Command2 = nav[2];
    Command6 = nav[3];
    raster->addLayout(navigation, 12, 1, 1, 2);
    mitte->addWidget(eingabe, 1);

    connect(Text10, &QPlainTextEdit::textChanged, this, [this] {
        if (!fuellen_) geaendert_ = true;
    });
    connect(Combo1, &QLineEdit::textChanged, this, [this](const QString& nummer) {
        if (!fuellen_) geaendert_ = true;
        Panel3D1->setText(trimmen(nummer).isEmpty() ? QString() : projekt_kurztext_suchen(nummer));
    });
    connect(List1, &QListWidget::itemClicked, this, [this] { projekt_waehlen(); });
    connect(befehl1, &QPushButton::clicked, this, &QWidget::hide);
    connect(befehl2, &QPushButton::clicked, this, &Form202::hinzufuegen);
    connect(befehl3, &QPushButton::clicked, this, &Form202::aendern);
    connect(befehl4, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] {
        felder_leeren(true);
        geaendert_ = false;
    });
    connect(Command3, &QPushButton::clicked, this, &Form202::lieferant_holen);
    connect(Command4, &QPushButton::clicked, this, &Form202::artikel_holen);
    connect(Command5, &QPushButton::clicked, this, [this] { bewegen(-2); });
    connect(Command1, &QPushButton::clicked, this, [this] { bewegen(-1); });
    connect(Command2, &QPushButton::clicked, this, [this] { bewegen(1); });
    connect(Command6, &QPushButton::clicked, this, [this] { bewegen(2); });

    if (!projektdatenbank_sicherstellen()) return;
    try {
        kosten_ = Projektdatenbank.recordset(Abfrage{QStringLiteral("KOSTEN"), {}, {{QStringLiteral("nummer")}}});
        if (kosten_->anzahl() == 0) neuanlage_ = true;
        projektliste_fuellen();
        if (List1->count() == 0) neuanlage_ = true;
    } catch (const Datenbankfehler& f) {
        kostenfenster_fehler(f.text, f.nummer);
    }
    geaendert_ = false;
}

void Form202::projektliste_fuellen() {
    List1->clear();
    for (const Projektlisteneintrag& e : projektauswahl_lesen(Projektdatenbank)) {
        auto* eintrag = new QListWidgetItem(e.text, List1);
        eintrag->setData(Qt::UserRole, e.nummer);
    }
}

void Form202::projekt_waehlen() {
    if (QListWidgetItem* e = List1->currentItem()) Combo1->setText(e->data(Qt::UserRole).toString());
}

Kosteneingaben Form202::eingaben() const {
    Kosteneingaben e;
    e.nummer = Combo1->text();
    e.datum = Text[0]->text();
    e.anzahl = Text[1]->text();
    e.lieferant = Text[2]->text();
    e.re_nr = Text[3]->text();
    for (size_t i = 0; i < 5; ++i) e.betraege[i] = Text[static_cast<int>(i) + 4]->text();
    e.text = Text10->toPlainText();
    for (size_t i = 0; i < 4; ++i) e.kennzeichen[i] = Check3D[static_cast<int>(i)]->isChecked();
    return e;
}

void Form202::felder_leeren(bool mit_projekt) {
    fuellen_ = true;
    for (QLineEdit* t : Text) t->clear();
    Text10->clear();
    for (QCheckBox* c : Check3D) c->setChecked(false);
    if (mit_projekt) Combo1->clear();
    fuellen_ = false;
    zeile_gezeigt_ = false;
}

void Form202::kostensatz_anzeigen() {
    if (!kosten_ || kosten_->eof() || kosten_->bof()) return;
    fuellen_ = true;
    try {
        const Kosteneingaben e = kostenzeile_lesen(*kosten_, betraege_);
        Combo1->setText(e.nummer);
        Text[0]->setText(e.datum);
        Text[1]->setText(e.anzahl);
        Text[2]->setText(e.lieferant);
        Text[3]->setText(e.re_nr);
        for (int i = 0; i < 5; ++i) Text[i + 4]->setText(e.betraege[static_cast<size_t>(i)]);
        Text10->setPlainText(e.text);
        for (int i = 0; i < 4; ++i) Check3D[i]->setChecked(e.kennzeichen[static_cast<size_t>(i)]);
        zeile_gezeigt_ = true;
    } catch (const Datenbankfehler& f) {
        kostenfenster_fehler(f.text, f.nummer);
    }
    fuellen_ = false;
    geaendert_ = false;
}

bool Form202::kostensatz_speichern(bool neu) {
    if (!geaendert_ && !neuanlage_) return true;
    if (!kosten_) return false;
    const Kosteneingaben e = eingaben();
    if (const QString fehler = kosteneingaben_pruefen(e); !fehler.isEmpty()) {
        meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Problem"));
        if (trimmen(e.nummer).isEmpty())
            List1->setFocus();
        else
            Text[0]->setFocus();
        return false;
    }
    if (!neu && (!zeile_gezeigt_ || kosten_->eof() || kosten_->bof())) {
        meldung_zeigen(QStringLiteral("Es ist keine Kostenzeile zum Ändern angezeigt. Bitte mit den Pfeilen eine Zeile wählen "
                                      "oder die Eingabe mit \"Hinzufüg.\" als neue Zeile speichern."),
                       MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    // The stored date and the amounts "0" are what the fields then show.
    fuellen_ = true;
    if (trimmen(Text[0]->text()).isEmpty()) Text[0]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    for (int i = 4; i < 9; ++i)
        if (trimmen(Text[i]->text()).isEmpty()) Text[i]->setText(QStringLiteral("0"));
    fuellen_ = false;
    const Zeilenergebnis z = kostenzeile_schreiben(*kosten_, neu, eingaben(), zeile_gezeigt_ ? &betraege_ : nullptr);
    if (!z.gespeichert) {
        kostenfenster_fehler(z.text, z.nummer);
        return false;
    }
    if (neu) kosten_->gehe_zu(z.schluessel);
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

void Form202::hinzufuegen() {
    if (!kostensatz_speichern(true)) return;
    geaendert_ = false;
    neuanlage_ = true;
    const QString werte[] = {Combo1->text(), Text[1]->text(), Text[0]->text(), Text[2]->text(), Text10->toPlainText(), Text[3]->text()};
    for (int i = 0; i < 6; ++i) letzter[i]->setText(werte[i]);
    felder_leeren(true);
    List1->setFocus();
    geaendert_ = false;
}

void Form202::aendern() {
    if (!kostensatz_speichern(false)) return;
    geaendert_ = false;
    neuanlage_ = true;
    felder_leeren(true);
    List1->setFocus();
    geaendert_ = false;
}

void Form202::bewegen(int richtung) {
    if (!kosten_ || kosten_->anzahl() == 0) return;
    try {
        if (richtung == -2) kosten_->erster();
        if (richtung == 2) kosten_->letzter();
        if (richtung == -1 || richtung == 1) {
            if (kosten_->eof() || kosten_->bof()) kosten_->erster();
            else if (richtung == 1) {
                kosten_->naechster();
                if (kosten_->eof()) kosten_->letzter();
            } else {
                kosten_->vorheriger();
                if (kosten_->bof()) kosten_->erster();
            }
        }
    } catch (const Datenbankfehler& f) {
        kostenfenster_fehler(f.text, f.nummer);
        return;
    }
    kostensatz_anzeigen();
}

void Form202::artikel_holen() {
    Uebergabemerker = false;
    if (!artikeldatenbank_oeffnen(-1, -1) || !Uebergabemerker) return;
    warten_beginnen();
    Text[2]->setText(warenuebergabe_lesen(QStringLiteral("Lieferant")));
    const char* schluessel[] = {"Material", "Lager", "Fremd", "Maschinen", "Lohn"};
    for (int i = 0; i < 5; ++i) Text[i + 4]->setText(warenuebergabe_lesen(QString::fromLatin1(schluessel[i])));
    const int16_t zeilen = uebergabetext_lesen(0);
    QStringList text;
    for (int i = 1; i <= zeilen && i < Uebergabetexte.size(); ++i) text << Uebergabetexte.at(i);
    Text10->setPlainText(text.join(QLatin1Char('\n')));
    warten_beenden();
}

void Form202::lieferant_holen() {
    // Only an address handed over now counts.
    if (const std::optional<Adressuebergabe> a = adresse_waehlen()) Text[2]->setText(a->wert(QStringLiteral("Schluessel")));
}

void Form202::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (!funktionstaste(ereignis, {{Qt::Key_F2, befehl2}, {Qt::Key_F3, befehl3}, {Qt::Key_F5, befehl5}})) {
        if (ereignis->key() == Qt::Key_F4) {
            funktion_fehlt_anzeigen();
            return;
        }
        QDialog::keyPressEvent(ereignis);
    }
}
