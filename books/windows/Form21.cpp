/*
 * Builds a report window of six pages and fills it once, while it is constructed. The constructor
 * first creates the labels under fixed object names, then gathers the figures from the global
 * account table, the size of the journal file and the record delivered by bestand_, and writes
 * them into the labels by name. Steps run through bericht_schritt may fail with a message without
 * stopping the rest. The open year decides whether the correction button shows, and
 * fehlerkorrektur, reached by that button or F2, obeys the same state.
 */
#include "books/windows/Form21.h"

#include "books/buecherdateien.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace buecher {

namespace {
// The object name is the key by which the constructor finds the label again when it fills in the
// values, so it must be unique within the window.
QLabel* bericht_wert(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

// Runs one step of loading and turns a Laufzeitfehler into an error box, so the steps after it
// still run and the window opens with what could be read. The text carried by the error goes
// before the standard text of its number. Exceptions of other types pass through.
void bericht_schritt(const std::function<void()>& tun) {
    try {
        tun();
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
    }
}
}  // namespace

Form21::Form21(QWidget* eltern, std::function<BerichtsbestandSatz()> bestand)
    : QDialog(eltern), bestand_(std::move(bestand)) {
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("REPORT Zelvora"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    // The call hands back the bar through leiste, which is null until then; the buttons and the
    // title below need it as their parent.
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    auto* befehl1 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* befehl3 = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_fehler"),
                                           QStringLiteral("Fehlerkorr."));
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addWidget(befehl3);
    auto* titel = bericht_wert(leiste, QStringLiteral("SSPanel6"));
    leistenaufbau->addWidget(titel, 1);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl3, &QPushButton::clicked, this, [this] { fehlerkorrektur(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Der Report wird verlassen ..."), QString());
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Es wird eine Fehlerkorrektur eingeleitet ..."), QString());

    // The six pages are addressed by index from here on. Their order must match the captions given
    // to gliederung_anbinden further down, or a caption would open the wrong page.
    const grundlage::Gliederungsseiten mitte =
        grundlage::gliederungsseiten_anlegen(this, aufbau, QStringLiteral("Pic_Kenn"), 6);
    QListWidget* outline1 = mitte.gliederung;
    const QList<QWidget*>& seiten = mitte.seiten;
    QList<QGridLayout*> raster;
    for (QWidget* seite : seiten) raster << new QGridLayout(seite);

    // Page "Laufwerke".
    raster[0]->addWidget(new QLabel(QStringLiteral("aktuelles Laufwerk:"), seiten[0]), 0, 0);
    auto* aktuell = bericht_wert(seiten[0], QStringLiteral("Laufwerk_aktuell"));
    raster[0]->addWidget(aktuell, 0, 1);
    raster[0]->addWidget(new QLabel(QStringLiteral("Boot-Laufwerk:"), seiten[0]), 1, 0);
    auto* boot = bericht_wert(seiten[0], QStringLiteral("Laufwerk_boot"));
    // A row's name makes two labels, "ist_" and "max_" plus the name. The maximum is shown as text
    // and is not compared with the count.
    raster[0]->addWidget(boot, 1, 1);
    // Pages "Zelvora" and "Module": one row each with "ist" and "max.".
    struct Zeile {
        int seite;
        const char* name;
        const char* beschriftung;
        int maximum;
    };
    const Zeile zeilen[] = {{1, "Kontenanzahl", "Kontenanzahl:", 3310},
                            {1, "Buchungen", "Buchungen im Speicher:", 1950},
                            {2, "Termine", "Terminanzahl:", 100},
                            {2, "Afa", "Afa-Liste:", 150},
                            {2, "Budget", "Budget-Liste", 3310},
                            {2, "Vorbuchen", "Vorbuchen-Liste:", 100},
                            {2, "Adressen", "Adressenverzeichnis:", 30000},
                            {2, "Debitoren", "Debitoren", 100},
                            {2, "Kreditoren", "Kreditoren", 100},
                            {2, "Dauerbuchungen", "Dauerbuchungen", 100},
                            {2, "Ueberweisungen", "Überweisungen", 100},
                            {2, "Bilanzgliederung", "Bilanzgliederung:", 250}};
    // The next free grid row by page index. Pages 1 and 2 start at 1 because row 0 takes the
    // column heads; the entry for page 0 just keeps the index direct.
    int reihe[3] = {0, 1, 1};
    for (int s = 1; s <= 2; ++s) {
        raster[s]->addWidget(new QLabel(QStringLiteral("ist"), seiten[s]), 0, 1);
        raster[s]->addWidget(new QLabel(QStringLiteral("max."), seiten[s]), 0, 2);
    }
    for (const Zeile& z : zeilen) {
        const int r = reihe[z.seite]++;
        raster[z.seite]->addWidget(new QLabel(QString::fromUtf8(z.beschriftung), seiten[z.seite]), r, 0);
        raster[z.seite]->addWidget(bericht_wert(seiten[z.seite], QStringLiteral("ist_") + QLatin1String(z.name)), r, 1);
        auto* max = bericht_wert(seiten[z.seite], QStringLiteral("max_") + QLatin1String(z.name));
        max->setText(zahl_text(z.maximum));
        raster[z.seite]->addWidget(max, r, 2);
    }
    auto* art = bericht_wert(seiten[2], QStringLiteral("Gliederungsart"));
    // The loop has moved the counter one past the last row, so minus 1 puts the kind of structure
    // beside "Bilanzgliederung", the last row of page 2: ten rows leave the counter at 11, the
    // label goes to row 10. A new row for page 2 must therefore be put before that one. The cash
    // account below takes the free row 3 of page 1.
    raster[2]->addWidget(art, reihe[2] - 1, 3);
    raster[1]->addWidget(new QLabel(QStringLiteral("Kassenkonto"), seiten[1]), reihe[1], 0);
    auto* kasse = bericht_wert(seiten[1], QStringLiteral("Kassenkonto"));
    raster[1]->addWidget(kasse, reihe[1], 1);
    // Page "Abschluß".
    auto* kontroll1 = new QCheckBox(QStringLiteral("Abschluß erfolgt"), seiten[3]);
    kontroll1->setObjectName(QStringLiteral("kontroll1"));
    auto* kontroll2 = new QCheckBox(QStringLiteral("Datei geladen"), seiten[3]);
    kontroll2->setObjectName(QStringLiteral("kontroll2"));
    // The boxes display a state; mouse clicks pass through them and do not change it.
    for (auto* k : {kontroll1, kontroll2}) k->setAttribute(Qt::WA_TransparentForMouseEvents);
    raster[3]->addWidget(kontroll1, 0, 0);
    raster[3]->addWidget(kontroll2, 1, 0);
    // Page "Journal".
    raster[4]->addWidget(new QLabel(QStringLiteral("Änderungsdatum:"), seiten[4]), 0, 0);
    auto* datum = bericht_wert(seiten[4], QStringLiteral("bezeichnung39"));
    raster[4]->addWidget(datum, 0, 1);
    raster[4]->addWidget(new QLabel(QStringLiteral("geänderte Buchungen:"), seiten[4]), 1, 0);
    raster[4]->addWidget(new QLabel(QStringLiteral("bish. Anzahl:"), seiten[4]), 2, 0);
    auto* zaehler = bericht_wert(seiten[4], QStringLiteral("bezeichnung41"));
    raster[4]->addWidget(zaehler, 2, 1);
    auto* hinweis = new QLabel(QStringLiteral("Es wurde öfters gegen das HGB verstoßen, indem Änderungen an den "
                                              "Buchungssätzen vorgenommen wurden."),
                               seiten[4]);
    hinweis->setWordWrap(true);
    raster[4]->addWidget(hinweis, 3, 0, 1, 2);
    // Page "Datenbanken": four panels nothing fills.
    const char* const banken[4] = {"Kontaxa", "Itemora", "Info-Datenbank", "Überweisungen"};
    for (int i = 0; i < 4; ++i) {
        raster[5]->addWidget(new QLabel(QString::fromUtf8(banken[i]), seiten[5]), i, 0);
        raster[5]->addWidget(bericht_wert(seiten[5], QStringLiteral("Datenbank(%1)").arg(i)), i, 1);
    }

    // Loading.
    bericht_schritt([this] { grundlage::fenster_positionieren(this, 0, -1); });
    // Tested against 0 and not against 1, because a set flag may also be -1, as the test of
    // JahrOffen at the end shows.
    kontroll1->setChecked(Jahresstatus != 0);
    kontroll2->setChecked(JahrOffen != 0);
    grundlage::gliederung_anbinden(
        outline1,
        {QStringLiteral("Laufwerke"), QStringLiteral("Zelvora"), QStringLiteral("Module"), QStringLiteral("Abschluß"),
         QStringLiteral("Journal"), QStringLiteral("Datenbanken")},
        seiten);
    // An entry counts as an account when its Frei is 1, whatever the name suggests. The table is
    // indexed by class first, then by slot.
    int konten = 0;
    for (int s = 0; s < SLOTS; ++s)
        for (int k = 0; k < KLASSEN; ++k)
            if (Kontentabelle[static_cast<size_t>(k)][static_cast<size_t>(s)].Frei == 1) ++konten;
    // Stays 0 without an open year or a journal file, and also when opening fails, since the error
    // ends the step before the assignment. The file must be seen to exist before journal_oeffnen
    // is called.
    double buchungen = 0;
    bericht_schritt([&buchungen] {
        // The journal of an open year; no journal is made where there is none.
        const QString pfad = datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON"));
        if (!jahresordner().isEmpty() && QFileInfo(pfad).isFile()) {
            journal_oeffnen(1);
            // The number of records follows from the file size: a file three record lengths long
            // gives 3. The division is done in double, so an incomplete last record is not cut off
            // here.
            buchungen = static_cast<double>(QFileInfo(pfad).size()) / JOURNALSATZ_LAENGE;
        }
    });
    // Calling an empty std::function would throw, hence the default record. The function is called
    // once, so the values below come from one and the same record.
    const BerichtsbestandSatz b = bestand_ ? bestand_() : BerichtsbestandSatz();
    // findChild gives null for an unknown name and the result is used unchecked, so a name passed
    // here must match a row of the table above.
    auto setzen = [this](const char* name, const QString& text) {
        findChild<QLabel*>(QLatin1String(name))->setText(text);
    };
    aktuell->setText(jahresordner());
    boot->setText(Programmordner);
    setzen("ist_Kontenanzahl", zahl_text(konten));
    setzen("ist_Buchungen", zahl_text(buchungen));
    setzen("ist_Termine", zahl_text(b.Termine));
    setzen("ist_Afa", zahl_text(b.Afa));
    setzen("ist_Budget", zahl_text(b.Budget));
    setzen("ist_Vorbuchen", zahl_text(b.Vorbuchungen));
    setzen("ist_Adressen", zahl_text(b.Adressen));
    setzen("ist_Debitoren", zahl_text(b.Debitoren));
    setzen("ist_Kreditoren", zahl_text(b.Kreditoren));
    setzen("ist_Dauerbuchungen", zahl_text(b.Dauerbuchungen));
    setzen("ist_Ueberweisungen", zahl_text(b.Ueberweisungen));
    setzen("ist_Bilanzgliederung", zahl_text(b.Gliederungszeilen));
    // A kind other than 0 or 1 leaves the label empty.
    art->setText(b.Gliederungsart == 0 ? QStringLiteral("einfach")
                                       : (b.Gliederungsart == 1 ? QStringLiteral("komplex") : QString()));
    kasse->setText(b.Kassenkonto);
    datum->setText(b.Aenderungsdatum);
    zaehler->setText(QString::number(b.Aenderungszaehler));
    titel->setText(QStringLiteral("Report für : ") + Buchungsjahr);
    // Hiding the button also switches off F2, because fehlerkorrektur asks for this state.
    befehl3->setVisible(JahrOffen == 1 || JahrOffen == -1);
}

void Form21::fehlerkorrektur() {
    auto* knopf = findChild<QPushButton*>(QStringLiteral("befehl3"));
    // isHidden looks at the button's own state; isVisible would also be false while the window
    // itself is not shown.
    if (knopf->isHidden()) return;
    // The rebuild re-posts the year: only for a user who may post.
    if (!recht_vorhanden(1)) return;
    fenster_zeigen(QStringLiteral("Form72"));
}

void Form21::keyPressEvent(QKeyEvent* ereignis) {
    // Escape closes the window the way the OK button does. The keys handled here return early;
    // others go on to QDialog.
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (ereignis->key() == Qt::Key_F2) {
        fehlerkorrektur();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace buecher
