#include "projects/windows/Form205.h"

#include "addresses/windows/datenfenster.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektbuchungen.h"
#include "projects/projektdatenbank.h"

#include <QDate>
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

QPointer<Form205>& leistungsfenster_zeiger() {
    static QPointer<Form205> f;
    return f;
}

void leistungsfenster_fehler(const QString& text, int nummer) {
    warten_beenden();
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + text, MB_OK, QStringLiteral("Fehler ! ") + QString::number(nummer));
}

}  // namespace

void leistungserfassung_zeigen(QWidget* eltern) {
    QPointer<Form205>& f = leistungsfenster_zeiger();
    if (!f) f = new Form205(eltern);
    f->show();
    f->raise();
}

void leistungserfassung_entladen() {
    if (QPointer<Form205>& f = leistungsfenster_zeiger(); f) delete f.data();
}

Form205::Form205(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form205"));
    setWindowTitle(QStringLiteral("Eingabe der Leistungen"));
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
    const std::pair<const char*, const char*> koepfe[] = {{"Projekt:", "Label14"}, {"Datum", "Label18"}, {"Text", "Label22"}, {"Re-Nr.", "Label23"}};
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
    const std::pair<const char*, int> felder[] = {{"Datum", 10}, {"Rechnung-Nr.:", 40}, {"Erlöse", 15}};
    for (int i = 0; i < 3; ++i) {
        raster->addWidget(new QLabel(QString::fromUtf8(felder[i].first), eingabe), i, 0);
        auto* t = new QLineEdit(eingabe);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        t->setMaxLength(felder[i].second);
        raster->addWidget(t, i, 1);
        Text.append(t);
        feldtasten_anbinden(t, [](bool) { return true; });
        if (i != 1) komma_als_punkt(t);
        connect(t, &QLineEdit::textChanged, this, [this] {
            if (!fuellen_) geaendert_ = true;
        });
    }
    raster->addWidget(new QLabel(QStringLiteral("Text"), eingabe), 3, 0);
    Text4 = new QPlainTextEdit(eingabe);
    Text4->setObjectName(QStringLiteral("Text4"));
    raster->addWidget(Text4, 3, 1);
    auto* navigation = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("<<"), eingabe);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral(">>"), eingabe);
    Command2->setObjectName(QStringLiteral("Command2"));
    navigation->addWidget(Command1);
    navigation->addWidget(Command2);
    raster->addLayout(navigation, 4, 1);
    mitte->addWidget(eingabe, 1);

    connect(Text4, &QPlainTextEdit::textChanged, this, [this] {
        if (!fuellen_) geaendert_ = true;
    });
    connect(Combo1, &QLineEdit::textChanged, this, [this](const QString& nummer) {
        if (!fuellen_) geaendert_ = true;
        Panel3D1->setText(trimmen(nummer).isEmpty() ? QString() : projekt_kurztext_suchen(nummer));
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { Combo1->setText(e->data(Qt::UserRole).toString()); });
    connect(befehl1, &QPushButton::clicked, this, &QWidget::hide);
    connect(befehl2, &QPushButton::clicked, this, [this] { nach_speichern(true); });
    connect(befehl3, &QPushButton::clicked, this, [this] { nach_speichern(false); });
    connect(befehl4, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] {
        felder_leeren(true);
        geaendert_ = false;
    });
    connect(Command1, &QPushButton::clicked, this, [this] { bewegen(-1); });
    connect(Command2, &QPushButton::clicked, this, [this] { bewegen(1); });

    if (!projektdatenbank_sicherstellen()) return;
    try {
        leistungen_ = Projektdatenbank.recordset(Abfrage{QStringLiteral("LEISTUNGEN"), {}, {{QStringLiteral("nummer")}}});
        if (leistungen_->anzahl() == 0) neuanlage_ = true;
        for (const Projektlisteneintrag& e : projektauswahl_lesen(Projektdatenbank)) {
            auto* eintrag = new QListWidgetItem(e.text, List1);
            eintrag->setData(Qt::UserRole, e.nummer);
        }
        if (List1->count() == 0) neuanlage_ = true;
    } catch (const Datenbankfehler& f) {
        leistungsfenster_fehler(f.text, f.nummer);
    }
    geaendert_ = false;
}

void Form205::felder_leeren(bool mit_projekt) {
    fuellen_ = true;
    for (QLineEdit* t : Text) t->clear();
    Text4->clear();
    if (mit_projekt) Combo1->clear();
    fuellen_ = false;
    zeile_gezeigt_ = false;
}

void Form205::leistungssatz_anzeigen() {
    if (!leistungen_ || leistungen_->eof() || leistungen_->bof()) return;
    fuellen_ = true;
    try {
        const Leistungseingaben e = leistungszeile_lesen(*leistungen_, gespeichert_, angezeigt_);
        Combo1->setText(e.nummer);
        Text[0]->setText(e.datum);
        Text[1]->setText(e.re_nr);
        Text[2]->setText(e.erloes);
        Text4->setPlainText(e.text);
        zeile_gezeigt_ = true;
    } catch (const Datenbankfehler& f) {
        leistungsfenster_fehler(f.text, f.nummer);
    }
    fuellen_ = false;
    geaendert_ = false;
}

bool Form205::leistungssatz_speichern(bool neu) {
    if (!geaendert_ && !neuanlage_) return true;
    if (!leistungen_) return false;
    const Leistungseingaben e{Combo1->text(), Text[0]->text(), Text[1]->text(), Text[2]->text(), Text4->toPlainText()};
    if (const QString fehler = leistungseingaben_pruefen(e); !fehler.isEmpty()) {
        meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Problem"));
        if (trimmen(e.nummer).isEmpty())
            List1->setFocus();
        else
            Text[0]->setFocus();
        return false;
    }
    if (!neu && (!zeile_gezeigt_ || leistungen_->eof() || leistungen_->bof())) {
        meldung_zeigen(QStringLiteral("Es ist keine Leistung zum Ändern angezeigt. Bitte mit den Pfeilen eine Zeile wählen "
                                      "oder die Eingabe mit \"Hinzufüg.\" als neue Zeile speichern."),
                       MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    const Zeilenergebnis z = leistungszeile_schreiben(*leistungen_, neu, e, zeile_gezeigt_ ? &gespeichert_ : nullptr,
                                                      zeile_gezeigt_ ? &angezeigt_ : nullptr);
    if (!z.gespeichert) {
        leistungsfenster_fehler(z.text, z.nummer);
        return false;
    }
    if (neu) leistungen_->gehe_zu(z.schluessel);
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

void Form205::nach_speichern(bool neu) {
    if (!leistungssatz_speichern(neu)) return;
    geaendert_ = false;
    neuanlage_ = true;
    if (neu) {
        const QString werte[] = {Combo1->text(), Text[0]->text(), Text4->toPlainText(), Text[1]->text()};
        for (int i = 0; i < 4; ++i) letzter[i]->setText(werte[i]);
    }
    // The project number stays for the next service of the same project.
    felder_leeren(false);
    List1->setFocus();
    geaendert_ = false;
}

void Form205::bewegen(int richtung) {
    if (!leistungen_ || leistungen_->anzahl() == 0) return;
    try {
        if (leistungen_->eof() || leistungen_->bof())
            leistungen_->erster();
        else if (richtung > 0) {
            leistungen_->naechster();
            if (leistungen_->eof()) leistungen_->letzter();
        } else {
            leistungen_->vorheriger();
            if (leistungen_->bof()) leistungen_->erster();
        }
    } catch (const Datenbankfehler& f) {
        leistungsfenster_fehler(f.text, f.nummer);
        return;
    }
    leistungssatz_anzeigen();
}

void Form205::keyPressEvent(QKeyEvent* ereignis) {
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
