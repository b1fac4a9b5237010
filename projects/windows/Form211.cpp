/*
 * Builds the monitoring window and fills its eight document lists for the project clicked in the
 * base class's list. The base class moves the shared recordset Auswertungsprojekte and then calls
 * projekt_gewaehlt; from there projektueberwachung_anzeigen takes address keys and number from the
 * current row, shows the addresses and hands the number on. projektueberwachung_fuellen reads the
 * register once and spreads the entries over List2, each item carrying the number a double click
 * opens.
 */
#include "projects/windows/Form211.h"

#include "addresses/infodatenbank.h"
#include "addresses/windows/Form_Dokument.h"
#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektansicht.h"
#include "projects/windows/projektfenster.h"

#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace projekte {

namespace {

// Entry i here, List2(i) and listen[i] of the documents read belong together; a title moved alone
// would head another kind's documents.
const char* const UEBERWACHUNG_SEITEN[] = {"Angebote",      "Auftragsbest.", "Anfragen",     "Bestellungen",
                                           "Lieferscheine", "Rechnungen",    "Gutschriften", "Dokumente"};

}  // namespace

Form211::Form211(QWidget* eltern) : Auswertungsfenster(eltern, QStringLiteral("Form211")) {
    setWindowTitle(QString::fromUtf8("Projektüberwachung"));
    resize(570, 433);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(8.25);
    for (int i = 0; i < 8; ++i) {
        auto* liste = new QListWidget(SSTab2);
        liste->setObjectName(QStringLiteral("List2(%1)").arg(i));
        liste->setFont(schrift);
        SSTab2->addTab(liste, QString::fromUtf8(UEBERWACHUNG_SEITEN[i]));
        List2.append(liste);
        connect(liste, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* eintrag) {
            if (eintrag) adressen::dokument_anzeigen(eintrag->data(Qt::UserRole).toLongLong());
        });
    }
    SSTab2->setCurrentIndex(7);
    aufbau_->addWidget(SSTab2, 1);
    auswertungsprojekte_laden();
}

// Without a current row the window keeps what it showed. All three fields are read before anything
// is displayed, so a failed read changes neither addresses nor lists.
void Form211::projektueberwachung_anzeigen() {
    if (!Auswertungsprojekte || Auswertungsprojekte->eof() || Auswertungsprojekte->bof()) return;
    QString nummer;
    try {
        kontakt_ = feldtext_holen(Auswertungsprojekte->wert(QStringLiteral("ersatz1")));
        objekt_ = feldtext_holen(Auswertungsprojekte->wert(QStringLiteral("ersatz2")));
        nummer = feldtext_holen(Auswertungsprojekte->wert(QStringLiteral("nummer")));
    } catch (const Datenbankfehler&) {
        return;
    }
    projektadressen_anzeigen();
    projektueberwachung_fuellen(nummer);
}

void Form211::projektueberwachung_fuellen(const QString& nummer) {
    // Its opening reports a register that cannot be opened.
    if (!infodatenbank_oeffnen(false, 2)) return;
    warten_beginnen();
    const Projektdokumente d = projektdokumente_lesen(Infodatenbank, nummer);
    // clear() deletes the items of the project shown before, so a kind without documents ends as
    // an empty list.
    for (size_t i = 0; i < d.listen.size(); ++i) {
        QListWidget* liste = List2[static_cast<int>(i)];
        liste->clear();
        for (const Dokumenteintrag& e : d.listen[i]) {
            auto* eintrag = new QListWidgetItem(e.zeile, liste);
            eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(e.nr));
        }
    }
    // The wait ends before the message, and the lists already hold what the read returned despite
    // its error.
    warten_beenden();
    if (!d.fehler.isEmpty())
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + d.fehler, MB_KRITISCH,
                        QStringLiteral("Projekte:Beleg-Update !") + zahl_text(d.fehlernummer));
}

void projektueberwachung_zeigen(QWidget* eltern) { projektfenster_zeigen<Form211>(eltern, false); }

void projektueberwachung_entladen() { projektfenster_entladen<Form211>(); }

}  // namespace projekte
