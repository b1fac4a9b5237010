#include "service/windows/Form134.h"

#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "service/kundendienstdaten.h"
#include "service/windows/kundendienstbausteine.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<Form134> berichtfenster;
QPointer<Form135> stoerungsfenster;

QLabel* berichtsetikett(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

// The entry boxes of a report, with their labels, in a grid beside the lists.
QList<QLineEdit*> berichtsfelder(QWidget* fenster, QGridLayout* raster, int erste_zeile, const QStringList& namen) {
    QList<QLineEdit*> felder;
    for (int i = 0; i < namen.size(); ++i) {
        auto* f = new QLineEdit(fenster);
        f->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        felder << f;
        if (!namen[i].isEmpty()) raster->addWidget(new QLabel(namen[i], fenster), erste_zeile + i, 1);
        raster->addWidget(f, erste_zeile + i, 2);
    }
    return felder;
}

std::optional<Recordset> objekte_oeffnen() {
    if (Kundendienstdatenbank_offen == 0) kundendienstdatenbank_oeffnen(2);
    if (!Kundendienstdatenbank.offen()) return std::nullopt;
    try {
        return Kundendienstdatenbank.recordset(Abfrage{QStringLiteral("KD"), {}, {{QStringLiteral("kurztext")}}});
    } catch (const Laufzeitfehler&) {
        return std::nullopt;
    }
}

}  // namespace

Form134::Form134(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form134"));
    setWindowTitle(QStringLiteral("Wartungsberichte"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    const Werkzeugleiste leiste = werkzeugleiste_anlegen(this, aufbau, "Befehl2", "Befehl3");
    auto* raster = new QGridLayout;
    aufbau->addLayout(raster);
    raster->addWidget(new QLabel(QStringLiteral("Nummer  Kurzzeichen"), this), 0, 0);
    List1 = kundendienstliste(this, QStringLiteral("List1"));
    raster->addWidget(List1, 1, 0, 6, 1);
    Text1 = berichtsfelder(this, raster, 0,
                           {QString(), QString(), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                            QStringLiteral("Wartungs- arbeiten"), QStringLiteral("druchgeführt durch Techniker:"),
                            QStringLiteral("Zeit in Minuten")});
    Label4 = berichtsetikett(this, QStringLiteral("Label4"));
    Label3 = berichtsetikett(this, QStringLiteral("Label3"));
    Label2 = berichtsetikett(this, QStringLiteral("Label2"));
    Label1 = berichtsetikett(this, QStringLiteral("Label1"));
    for (int i = 0; i < 4; ++i) raster->addWidget(QList<QLabel*>{Label4, Label3, Label2, Label1}[i], 7 + i, 2);
    List2 = kundendienstliste(this, QStringLiteral("List2"));
    aufbau->addWidget(new QLabel(QStringLiteral("Wartungs-Nummer  Wartungs-Kurzzeichen  Menge  Artikel-Bezeichnung"),
                                 this));
    aufbau->addWidget(List2);

    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        for (QLineEdit* f : Text1) f->clear();
        Text1[0]->setFocus();
        geaendert_ = 0;
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (geaendert_ != 0 || !objekte_ || !e) return;
        objekte_->finde_erste({{QStringLiteral("nr"), Vergleich::Gleich, e->data(Qt::UserRole)}});
        letzter_index_ = List1->row(e);
        bericht_objekt_anzeigen();
    });

    objekte_ = objekte_oeffnen();
    if (!objekte_ || objekte_->eof()) return;
    bericht_objektliste_fuellen();
    geaendert_ = 0;
}

void Form134::bericht_objektliste_fuellen() {
    warten_beginnen();
    List1->clear();
    for (objekte_->erster(); !objekte_->eof(); objekte_->naechster()) {
        auto* e = new QListWidgetItem(objekte_->text(QStringLiteral("nummer")).left(20).leftJustified(20) +
                                      QLatin1Char(' ') + objekte_->text(QStringLiteral("kurztext")));
        e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(objekte_->schluessel()));
        List1->addItem(e);
    }
    warten_beenden();
}

void Form134::bericht_objekt_anzeigen() {
    if (!objekte_ || objekte_->bof() || objekte_->eof()) return;
    text_setzen(Text1[0], feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
    text_setzen(Text1[1], feldtext_holen(objekte_->wert(QStringLiteral("kurztext"))));
    objektschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Objekt_Adresse")));
    rechnungsschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Rechnungs_Adresse")));
    bericht_adresse_anzeigen();
}

void Form134::bericht_adresse_anzeigen() {
    warten_beginnen();
    if (adressschluessel_gesetzt(rechnungsschluessel_)) {
        Kundendienstadresse a;
        if (kundendienstadresse_lesen(rechnungsschluessel_, a)) {
            Label4->setText(a.nachname + QLatin1Char(' ') + a.vorname);
            Label3->setText(a.strasse);
            Label2->setText(a.plz);
            Label1->setText(a.ort);
        }
    } else {
        for (QLabel* l : {Label4, Label3, Label2, Label1}) l->clear();
    }
    warten_beenden();
}

Form135::Form135(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form135"));
    setWindowTitle(QStringLiteral("Störungsmeldungen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    const Werkzeugleiste leiste = werkzeugleiste_anlegen(this, aufbau, "Befehl2", "Befehl3");
    auto* raster = new QGridLayout;
    aufbau->addLayout(raster);
    raster->addWidget(new QLabel(QStringLiteral("Nummer  Kurzzeichen"), this), 0, 0);
    List1 = kundendienstliste(this, QStringLiteral("List1"));
    raster->addWidget(List1, 1, 0, 12, 1);
    Text1 = berichtsfelder(this, raster, 0,
                           {QStringLiteral("Ströungs-Nr./ Kurzzeichen"), QString(), QStringLiteral("Anrede"),
                            QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Straße"),
                            QStringLiteral("PLZ/Ort"), QString(), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                            QStringLiteral("Störungs- meldung"), QStringLiteral("eingeteilter Techniker"),
                            QStringLiteral("geschätzte Zeit")});
    for (const char* name : {"Command2", "Command1"}) {
        auto* a = new QPushButton(QStringLiteral("A"), this);
        a->setObjectName(QString::fromLatin1(name));
        raster->addWidget(a, name[7] == '2' ? 0 : 6, 3);
    }
    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        for (QLineEdit* f : Text1) f->clear();
        Text1[0]->setFocus();
        geaendert_ = 0;
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (geaendert_ != 0 || !e) return;
        letzter_index_ = List1->row(e);
        stoerung_anzeigen(e->data(Qt::UserRole));
    });

    objekte_ = objekte_oeffnen();
    if (!objekte_ || objekte_->eof()) return;
    stoerungsliste_fuellen();
    // The first object by short text.
    text_setzen(Text1[0], feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
    text_setzen(Text1[1], feldtext_holen(objekte_->wert(QStringLiteral("kurztext"))));
    geaendert_ = 0;
}

void Form135::stoerungsliste_fuellen() {
    List1->clear();
    try {
        Kundendienstdatenbank.spalten_lesen(Abfrage{QStringLiteral("STÖRUNGS_MELDUNG"), {}, {}},
                                            {QStringLiteral("Nummer"), QStringLiteral("Kurztext")},
                                            [this](int64_t nr, const QVariantList& werte) {
                                                auto* e = new QListWidgetItem(feldtext_holen(werte[0]) +
                                                                              QLatin1Char(' ') +
                                                                              feldtext_holen(werte[1]));
                                                e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(nr));
                                                List1->addItem(e);
                                            });
    } catch (const Laufzeitfehler&) {
    }
}

// A fault report picked in the list: its own number and short text, found by its running number.
void Form135::stoerung_anzeigen(const QVariant& nr) {
    try {
        Recordset meldung = Kundendienstdatenbank.recordset(
            Abfrage{QStringLiteral("STÖRUNGS_MELDUNG"), {{QStringLiteral("nr"), Vergleich::Gleich, nr}}, {}});
        if (meldung.eof()) return;
        text_setzen(Text1[0], feldtext_holen(meldung.wert(QStringLiteral("Nummer"))));
        text_setzen(Text1[1], feldtext_holen(meldung.wert(QStringLiteral("Kurztext"))));
    } catch (const Laufzeitfehler&) {
    }
}

Form134* wartungsberichte_zeigen() {
    if (!berichtfenster) {
        berichtfenster = new Form134;
        berichtfenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    berichtfenster->show();
    return berichtfenster;
}

Form135* stoerungsmeldungen_zeigen() {
    if (!stoerungsfenster) {
        stoerungsfenster = new Form135;
        stoerungsfenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    stoerungsfenster->show();
    return stoerungsfenster;
}
