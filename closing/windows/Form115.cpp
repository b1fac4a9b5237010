/*
 * Edits the four system-account rows in a grid of 4 by 6 text boxes. The constructor fills the
 * boxes from systemkonten_laden, and uebernehmen reads them back in the same row and column order,
 * so felder_ is the link between the rows loaded and the rows handed on. The order in uebernehmen
 * is fixed: two confirmations, then systemkonten_pruefen, then systemkonten_uebernehmen. A hook in
 * Buecherports lets code that holds just the port open the dialog.
 */
#include "closing/windows/Form115.h"

#include "books/buecherports.h"
#include "books/jahr_anlegen.h"
#include "closing/systemkonten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace abschluss {

namespace {

const QString SYSTEMKONTENTITEL = QStringLiteral("System-Konten");

// Object names of the boxes per row and column (number, names, slot, class, short code).
const char* const FELDNAMEN[4][6] = {
    {"Text4", "Text5", "Text12", "Text20", "Text16", "Text21"},  // EBK
    {"Text3", "Text6", "Text11", "Text19", "Text15", "Text22"},  // GuV
    {"Text2", "Text7", "Text10", "Text18", "Text14", "Text23"},  // EK
    {"Text1", "Text8", "Text9", "Text17", "Text13", "Text24"},   // SBK
};
// Longest text per column, in the column order of FELDNAMEN: number 5 characters, each name 40,
// slot 3, class 1, short code 5.
const int BREITEN[6] = {5, 40, 40, 3, 1, 5};

}  // namespace

Form115::Form115(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form115"));
    setWindowTitle(QStringLiteral("Eröffnungsbilanzkonten festlegen"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    leiste->setObjectName(QStringLiteral("Picture1"));
    QPushButton* ok =
        grundlage::dialogknopf(leiste, QStringLiteral("SSCommand1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    QPushButton* abbrechen = grundlage::dialogknopf(leiste, QStringLiteral("SSCommand2"), QStringLiteral("i_abbrec"),
                                                    QStringLiteral("Abbrechen"));
    QPushButton* hilfe = grundlage::dialogknopf(leiste, QStringLiteral("SSCommand3"), QStringLiteral("i_hilfe"),
                                                QStringLiteral("Hilfe"));
    for (QPushButton* k : {ok, abbrechen, hilfe}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    grundlage::statushilfe_anbinden(ok, QStringLiteral("Die System-Konten werden übernommen ..."),
                                    QStringLiteral("Sichern"));
    grundlage::statushilfe_anbinden(abbrechen, QStringLiteral("Es werden keine Änderungen vorgenommen ..."),
                                    QStringLiteral("Abbrechen"));
    grundlage::statuszeile_leeren_anbinden(leiste);
    connect(ok, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { hilfe_zeigen(11500); });

    auto* raster = new QGridLayout;
    // The third heading is empty because the second name continues the designation in the column
    // before it. Headings start at grid column 1, since column 0 holds the row titles.
    const QStringList koepfe = {
        QStringLiteral("Konto- Nr."),     QStringLiteral("Bezeichnung"),    QString(),
        QStringLiteral("Klassen- Zeile"), QStringLiteral("Konten- Klasse"), QStringLiteral("Kurz- zeichen")};
    for (int s = 0; s < 6; ++s) raster->addWidget(new QLabel(koepfe.at(s), this), 0, s + 1);
    const QStringList zeilen = {QStringLiteral("Eröffnungsbilanzkonto"), QStringLiteral("GuV"),
                                QStringLiteral("Eigenkapital"), QStringLiteral("Schlußbilanzkonto")};
    const Systemkontozeilen werte = systemkonten_laden();
    // Index z must mean the same account in zeilen, werte, FELDNAMEN and felder_. Grid row 0 is
    // the heading line, so account z stands in grid row z + 1: SBK, z = 3, in row 4.
    for (int z = 0; z < 4; ++z) {
        raster->addWidget(new QLabel(zeilen.at(z), this), z + 1, 0);
        const Systemkontozeile& w = werte[size_t(z)];
        const QString texte[6] = {w.Nummer, w.Namen1, w.Namen2, w.Slot, w.Klasse, w.Kurzzeichen};
        for (int s = 0; s < 6; ++s) {
            auto* t = new QLineEdit(rechts_trimmen(texte[s]), this);
            t->setObjectName(QString::fromLatin1(FELDNAMEN[z][s]));
            // Set after the text, this also cuts a loaded text that is too long, so what OK reads
            // back fits the column.
            t->setMaxLength(BREITEN[s]);
            felder_[size_t(z)][size_t(s)] = t;
            raster->addWidget(t, z + 1, s + 1);
        }
    }
    spalte->addLayout(raster);
    grundlage::fenster_positionieren(this, 1, -1);
}

void Form115::uebernehmen() {
    // The second question appears only after a yes to the first. Any other answer to either one
    // ends the dialog as rejected, with the boxes not read.
    if (meldung_zeigen(QStringLiteral("Achtung ! Sind Sie sicher, daß Sie diese Änderungen übernehmen möchten ?\r"
                                      "Diese Funktion kann fatale Auswirkungen auf die System-Konten EBK, SBK, GuV "
                                      "und EK haben !!"),
                       MB_JANEIN | MB_KRITISCH, SYSTEMKONTENTITEL) != ANTWORT_JA ||
        meldung_zeigen(QStringLiteral("Achtung ! Eine Gewährleistung für einen korrekten Abschluß kann nicht mehr "
                                      "übernommen werden, wenn die Eröffnungsbilanz bereits eröffnet bzw. "
                                      "abgeschlossen wurde.\rTrotzdem weitermachen ?"),
                       MB_JANEIN | MB_KRITISCH, SYSTEMKONTENTITEL) != ANTWORT_JA) {
        reject();
        return;
    }
    Systemkontozeilen z;
    for (size_t i = 0; i < 4; ++i) {
        const auto& f = felder_[i];
        // The braces fill the members by position, so their declaration order has to match the
        // columns. The values are all strings: swapping two columns would still compile and store
        // them under the wrong member.
        z[i] = {f[0]->text(), f[1]->text(), f[2]->text(), f[3]->text(), f[4]->text(), f[5]->text()};
    }
    QString fehler;
    if (!systemkonten_pruefen(z, fehler)) {
        meldung_zeigen(fehler, MB_KRITISCH, SYSTEMKONTENTITEL);
        return;
    }
    // A failed store of the year is reported by the store; the window closes either way,
    // the positions stay in memory until the year is stored next.
    systemkonten_uebernehmen(z, fehler);
    accept();
}

void Form115::als_systemkontenwahl_einrichten() {
    // Each call builds a new dialog, so the boxes show the rows as they are at that moment. exec
    // holds the caller until the dialog closes; its result is dropped, so the caller is not told
    // whether OK or Abbrechen was pressed.
    Buecherports.systemkontenwahl = [] {
        Form115 f;
        f.exec();
    };
}

}  // namespace abschluss
