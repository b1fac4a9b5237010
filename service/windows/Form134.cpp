/*
 * Provides two display windows, one for service objects with their billing address and one for
 * fault reports; neither writes to the database. Both are built from the same helpers, which
 * create the numbered boxes and disable the buttons for adding, changing and deleting. The
 * constructors read the data once, and "OK" merely hides the window, so showEvent reads again when
 * it reappears. neu_geladen_ keeps the first showing from repeating the constructor's read.
 */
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

#include <utility>

namespace kundendienst {

namespace {

// A QPointer becomes null by itself when its window is deleted, so these never point to a window
// that is gone.
QPointer<Form134> berichtfenster;
QPointer<Form135> stoerungsfenster;

// The entry boxes of a report, with their labels, in a grid beside the lists.
QList<QLineEdit*> berichtsfelder(QWidget* fenster, QGridLayout* raster, int erste_zeile, const QStringList& namen) {
    // The position in namen is the field number: label and box i share row erste_zeile + i. An
    // empty name gives a box without a label but still takes its number and row, so in Form134
    // "Datum" is Text1(2) in row 2.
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

// The buttons of the tool strip that store nothing here are greyed out, and the window says
// where reports are entered.
void nur_anzeige(QWidget* fenster, QVBoxLayout* aufbau, const Werkzeugleiste& leiste, const QString& text) {
    // "OK" and "Neu" stay enabled, because they only hide the window or empty its boxes.
    for (QPushButton* k : {leiste.hinzufuegen, leiste.aendern, leiste.loeschen}) k->setEnabled(false);
    auto* hinweis = new QLabel(text, fenster);
    hinweis->setObjectName(QStringLiteral("Hinweis"));
    hinweis->setWordWrap(true);
    // Index 1 puts the notice directly after the first item of the window's layout.
    aufbau->insertWidget(1, hinweis);
}

}  // namespace

// The lists, boxes and connections exist before the objects are read, so a failed or empty read
// still leaves a usable window with an empty list.
Form134::Form134(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form134"));
    setWindowTitle(QStringLiteral("Wartungsberichte"));
    beim_mandantenwechsel_schliessen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto [aufbau, leiste, raster] = listenfenster_anlegen(this, QStringLiteral("Nummer  Kurzzeichen"), List1, 6);
    nur_anzeige(this, aufbau, leiste,
                QStringLiteral("Hier werden die Objekte nur angezeigt. Wartungsberichte werden unter \"Eingaben\" / "
                               "\"Wartungstermine\" eingegeben."));
    Text1 = berichtsfelder(
        this, raster, 0,
        {QString(), QString(), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Wartungs- arbeiten"),
         QStringLiteral("druchgeführt durch Techniker:"), QStringLiteral("Zeit in Minuten")});
    Label4 = adressetikett(this, QStringLiteral("Label4"));
    Label3 = adressetikett(this, QStringLiteral("Label3"));
    Label2 = adressetikett(this, QStringLiteral("Label2"));
    Label1 = adressetikett(this, QStringLiteral("Label1"));
    // The seven boxes fill rows 0 to 6, so the address follows in rows 7 to 10, from Label4 at the
    // top down to Label1.
    for (int i = 0; i < 4; ++i) raster->addWidget(QList<QLabel*>{Label4, Label3, Label2, Label1}[i], 7 + i, 2);
    List2 = kundendienstliste(this, QStringLiteral("List2"));
    aufbau->addWidget(
        new QLabel(QStringLiteral("Wartungs-Nummer  Wartungs-Kurzzeichen  Menge  Artikel-Bezeichnung"), this));
    aufbau->addWidget(List2);

    // Hiding keeps the window and its contents for the next showing, unlike Form133, where "OK"
    // closes.
    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        eingabefelder_leeren(Text1);
        geaendert_ = 0;
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (geaendert_ != 0 || !objekte_ || !e) return;
        // Moves the shared cursor to the object clicked, because bericht_objekt_anzeigen takes no
        // argument and reads the current row.
        objekte_->finde_erste({{QStringLiteral("nr"), Vergleich::Gleich, e->data(Qt::UserRole)}});
        letzter_index_ = List1->row(e);
        bericht_objekt_anzeigen();
    });

    objekte_ = kundendienstobjekte_lesen(QStringLiteral("kurztext"));
    if (!objekte_ || objekte_->eof()) return;
    kundendienstobjekte_auflisten(List1, *objekte_);
    geaendert_ = 0;
}

// Brings the object list up to date whenever the window is shown again.
void Form134::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // exchange() reads and clears the flag in one step: while it is set the read is skipped, and
    // the next showing gets past this test. Without objekte_ there is nothing to query again.
    if (std::exchange(neu_geladen_, false) || !objekte_) return;
    try {
        objekte_->neu_abfragen();
        kundendienstobjekte_auflisten(List1, *objekte_);
    } catch (const Laufzeitfehler&) {
        // After a failed read the list is emptied rather than left with entries that may no longer
        // match objekte_.
        List1->clear();
    }
}

// Fills only the first two boxes and the address labels from the current object; the remaining
// boxes are left as they are.
void Form134::bericht_objekt_anzeigen() {
    if (!objekte_ || objekte_->bof() || objekte_->eof()) return;
    text_setzen(Text1[0], feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
    text_setzen(Text1[1], feldtext_holen(objekte_->wert(QStringLiteral("kurztext"))));
    objektschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Objekt_Adresse")));
    rechnungsschluessel_ = feldtext_holen(objekte_->wert(QStringLiteral("Rechnungs_Adresse")));
    // The address shown is the one found by the billing key; the object's own address key is only
    // kept.
    rechnungsadresse_zeigen(rechnungsschluessel_, Label4, Label3, Label2, Label1);
}

// Has the same structure as Form134, but its list holds fault reports, while objekte_ serves only
// to preset the first two boxes and to decide whether anything is loaded.
Form135::Form135(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form135"));
    setWindowTitle(QStringLiteral("Störungsmeldungen"));
    beim_mandantenwechsel_schliessen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto [aufbau, leiste, raster] = listenfenster_anlegen(this, QStringLiteral("Nummer  Kurzzeichen"), List1, 12);
    nur_anzeige(this, aufbau, leiste,
                QStringLiteral("Hier werden die Störungsmeldungen nur angezeigt. Berichte werden unter \"Eingaben\" / "
                               "\"Wartungstermine\" eingegeben."));
    Text1 = berichtsfelder(
        this, raster, 0,
        {QStringLiteral("Ströungs-Nr./ Kurzzeichen"), QString(), QStringLiteral("Anrede"), QStringLiteral("Name"),
         QStringLiteral("Vorname"), QStringLiteral("Straße"), QStringLiteral("PLZ/Ort"), QString(),
         QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Störungs- meldung"),
         QStringLiteral("eingeteilter Techniker"), QStringLiteral("geschätzte Zeit")});
    for (const char* name : {"Command2", "Command1"}) {
        auto* a = new QPushButton(QStringLiteral("A"), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(false);
        // "Command" has seven letters, so name[7] is the digit: Command2 goes beside box 0 in row
        // 0, Command1 beside "PLZ/Ort" in row 6.
        raster->addWidget(a, name[7] == '2' ? 0 : 6, 3);
    }
    connect(leiste.ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(leiste.neu, &QPushButton::clicked, this, [this] {
        eingabefelder_leeren(Text1);
        geaendert_ = 0;
    });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (geaendert_ != 0 || !e) return;
        letzter_index_ = List1->row(e);
        // Passes the key on directly; no cursor is moved, since the reports are not kept in a
        // recordset of the window.
        stoerung_anzeigen(e->data(Qt::UserRole));
    });

    objekte_ = kundendienstobjekte_lesen(QStringLiteral("kurztext"));
    // Without any service object the list of fault reports stays empty as well.
    if (!objekte_ || objekte_->eof()) return;
    stoerungsliste_fuellen();
    // The first object by short text.
    text_setzen(Text1[0], feldtext_holen(objekte_->wert(QStringLiteral("nummer"))));
    text_setzen(Text1[1], feldtext_holen(objekte_->wert(QStringLiteral("kurztext"))));
    geaendert_ = 0;
}

void Form135::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (std::exchange(neu_geladen_, false) || !objekte_) return;
    stoerungsliste_fuellen();
}

// Reads just the two columns shown and adds a line per row, with no sort order requested. If the
// read fails midway, the lines added so far remain.
void Form135::stoerungsliste_fuellen() {
    List1->clear();
    try {
        Kundendienstdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("STÖRUNGS_MELDUNG"), {}, {}}, {QStringLiteral("Nummer"), QStringLiteral("Kurztext")},
            [this](int64_t nr, const QVariantList& werte) {
                auto* e = new QListWidgetItem(feldtext_holen(werte[0]) + QLatin1Char(' ') + feldtext_holen(werte[1]));
                // Keeps the running number with the line, as stoerung_anzeigen looks the report up
                // by it.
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
        // A report that has been deleted since the list was read leaves the boxes unchanged.
        if (meldung.eof()) return;
        text_setzen(Text1[0], feldtext_holen(meldung.wert(QStringLiteral("Nummer"))));
        text_setzen(Text1[1], feldtext_holen(meldung.wert(QStringLiteral("Kurztext"))));
    } catch (const Laufzeitfehler&) {
    }
}

// The static pointer is handed over so that the helper can work with the one window of this kind;
// the function below does the same for fault reports.
Form134* wartungsberichte_zeigen() { return einzelfenster_zeigen(berichtfenster); }

Form135* stoerungsmeldungen_zeigen() { return einzelfenster_zeigen(stoerungsfenster); }

}  // namespace kundendienst
