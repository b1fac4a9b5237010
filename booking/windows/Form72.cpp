/*
 * Lets the user post a year's journal again into a new folder. Two folder trees over one shared
 * file system model supply source and target, and a text box supplies the name of the new folder.
 * Starting the run checks the booking right, asks about a backup, reads the three inputs and hands
 * them to journal_neu_buchen. During the run the choices and notices give way to a progress text,
 * which is fed through a callback. All of this happens inside the click or key handler, so the
 * window handles no ordinary events of its own in between.
 */
#include "booking/windows/Form72.h"

#include "booking/journal_neubuchung.h"
#include "books/buecherdateien.h"
#include "books/windows/fenster_schliessen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace buchen {

namespace {
// Runs a step and turns a Laufzeitfehler into an error box, so the caller carries on after it. The
// error's own text is preferred; if it is empty, the general text for its number is shown. Other
// exceptions pass through.
void form72_schritt(const std::function<void()>& tun) {
    try {
        tun();
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
    }
}

QTreeView* form72_ordnerliste(QWidget* eltern, const QString& name, QFileSystemModel* modell) {
    auto* baum = new QTreeView(eltern);
    baum->setObjectName(name);
    baum->setModel(modell);
    // Leaves only column 0, the folder name. The model has to be set first, because the columns
    // come from it.
    for (int s = 1; s < modell->columnCount(); ++s) baum->hideColumn(s);
    baum->setHeaderHidden(true);
    return baum;
}

QLabel* form72_hinweis(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}
}  // namespace

Form72::Form72(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form72"));
    setWindowTitle(QStringLiteral("Fehlerkorrektur"));
    // Replaces the window flags as a whole, so only the title bar and the close button are
    // requested.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_berech"),
                                     QStringLiteral("Berechnen"));
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addWidget(befehl2);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl2, &QPushButton::clicked, this, [this] { berechnen(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Das Fenster wird geschlossen ..."), QString());
    grundlage::statushilfe_anbinden(
        befehl2, QStringLiteral("Es wird eine neue Berechnung (auf Grundlage des Journales) durchgeführt ..."),
        QStringLiteral("Neu-Berechnung"));

    // One model serves both trees, while each view keeps its own current folder. The filter admits
    // folders only and leaves out the entries "." and "..".
    modell_ = new QFileSystemModel(this);
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modell_->setRootPath(QDir::rootPath());
    auto* listen = new QHBoxLayout;
    auto* rahmen1 = new QGroupBox(QStringLiteral("alter Dateipfad:"), this);
    rahmen1->setObjectName(QStringLiteral("SSFrame1"));
    Verzeichnis1 = form72_ordnerliste(rahmen1, QStringLiteral("Verzeichnis1"), modell_);
    (new QVBoxLayout(rahmen1))->addWidget(Verzeichnis1);
    auto* rahmen2 = new QGroupBox(QStringLiteral("neuer Dateipfad:"), this);
    rahmen2->setObjectName(QStringLiteral("SSFrame2"));
    Verzeichnis2 = form72_ordnerliste(rahmen2, QStringLiteral("Verzeichnis2"), modell_);
    auto* rahmen2_aufbau = new QVBoxLayout(rahmen2);
    rahmen2_aufbau->addWidget(Verzeichnis2);
    auto* name_zeile = new QHBoxLayout;
    auto* bezeichnung3 = form72_hinweis(rahmen2, QStringLiteral("Bezeichnung3"), QStringLiteral("neuer Pfad:"));
    Text1 = new QLineEdit(rahmen2);
    Text1->setObjectName(QStringLiteral("Text1"));
    name_zeile->addWidget(bezeichnung3);
    name_zeile->addWidget(Text1, 1);
    rahmen2_aufbau->addLayout(name_zeile);
    SSFrame1 = rahmen1;
    SSFrame2 = rahmen2;
    listen->addWidget(rahmen1);
    listen->addWidget(rahmen2);
    aufbau->addLayout(listen, 1);

    Bezeichnung1 =
        form72_hinweis(this, QStringLiteral("Bezeichnung1"),
                       QStringLiteral("Die Programmierer dieses Produktes haben zwar alles menschlich möglich getan, "
                                      "um Fehler in diesem Programm zu vermeiden, doch NOBODY IS PERFECT !"));
    Bezeichnung2 = form72_hinweis(
        this, QStringLiteral("Bezeichnung2"),
        QStringLiteral("Darum gibt es diese Routine, mit der alle Buchungen aus dem Journal erneut durchgeführt werden "
                       "können, jedoch ist hierbei zu beachten, daß dabei in einem neuen Verzeichnis keine Konten oder "
                       "ähnliche Dateien enthalten sein dürfen, da dies wieder zu Fehlern führen könnte !"));
    Bezeichnung5 = form72_hinweis(this, QStringLiteral("Bezeichnung5"),
                                  QStringLiteral("Bitte benutzen Sie diese Funktion nur im absoluten Notfall !"));
    QFont warnung(QStringLiteral("Times New Roman"), 14);
    warnung.setBold(true);
    Bezeichnung5->setFont(warnung);
    Bezeichnung5->setStyleSheet(QStringLiteral("color: yellow; background-color: red;"));
    Bezeichnung4 = form72_hinweis(this, QStringLiteral("Bezeichnung4"), QString());
    // The helper switches wrapping on; here it is taken back so that every progress message keeps
    // to one line.
    Bezeichnung4->setWordWrap(false);
    Bezeichnung4->hide();
    aufbau->addWidget(Bezeichnung1);
    aufbau->addWidget(Bezeichnung2);
    aufbau->addWidget(Bezeichnung5);
    aufbau->addWidget(Bezeichnung4, 1);

    // The lists start on the open year's folder and the folder that holds it.
    QString jahr = jahresordner();
    // Without an open year the program's current folder takes its place, so both trees still get a
    // starting point.
    if (jahr.isEmpty()) jahr = QDir::currentPath();
    ordner_waehlen(1, jahr);
    // The path is cleaned first because a closing slash would count as an empty last part:
    // "/daten/1999/" would give "/daten/1999" again, while the cleaned path gives "/daten".
    ordner_waehlen(2, QFileInfo(QDir::cleanPath(jahr)).absolutePath());
    // If placing the window fails, the error is shown and the dialog still opens.
    form72_schritt([this] { grundlage::fenster_positionieren(this, 1, -1); });
}

// Returns the full path of the current folder; 1 means the left tree and any other number the
// right one. With nothing chosen the result is an empty string.
QString Form72::ordner(int liste) const {
    const QTreeView* baum = liste == 1 ? Verzeichnis1 : Verzeichnis2;
    const QModelIndex i = baum->currentIndex();
    return i.isValid() ? modell_->filePath(i) : QString();
}

// Moves the tree to the given folder and scrolls it into view. A path that is not an existing
// folder is ignored, and the former choice stays.
void Form72::ordner_waehlen(int liste, const QString& pfad) {
    QTreeView* baum = liste == 1 ? Verzeichnis1 : Verzeichnis2;
    const QString sauber = QDir::cleanPath(pfad);
    if (!QFileInfo(sauber).isDir()) return;
    const QModelIndex i = modell_->index(sauber);
    baum->setCurrentIndex(i);
    baum->scrollTo(i);
}

// Keeps the last four messages and shows them one below the other: when the fifth arrives, the
// first drops out and the second becomes the top line.
void Form72::fortschritt_zeigen(const QString& zeile) {
    zeilen_.append(zeile);
    while (zeilen_.size() > 4) zeilen_.removeFirst();
    QString text;
    for (const QString& z : std::as_const(zeilen_)) text += QLatin1Char('\n') + z;
    // Every message already begins with a line break, so this further one leaves two breaks above
    // the first message.
    Bezeichnung4->setText(QLatin1Char('\n') + text);
    // Paints at once. A normal update would wait for the event loop, which does not get its turn
    // while berechnen is still at work.
    Bezeichnung4->repaint();
}

// Swaps between the two views: true shows only the progress text, false brings back the folder
// choice and the notices. The buttons are not touched.
void Form72::ansicht_umschalten(bool lauf) {
    SSFrame1->setVisible(!lauf);
    SSFrame2->setVisible(!lauf);
    Bezeichnung1->setVisible(!lauf);
    Bezeichnung2->setVisible(!lauf);
    Bezeichnung5->setVisible(!lauf);
    Bezeichnung4->setVisible(lauf);
}

// Both the button and F2 end up here, so the checks stand in this method and not at the callers.
// Each refusal returns before anything in the window has changed.
void Form72::berechnen() {
    // Posting again needs the booking right, whoever opened the window.
    if (!recht_vorhanden(1)) {
        kein_zugriff_anzeigen();
        return;
    }
    if (meldung_zeigen(QStringLiteral("Haben Sie eine Datensicherung durchgeführt ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Fehlerkorrektur")) != ANTWORT_JA)
        return;
    // The inputs are copied into local values before the view switches, and the run works with
    // these copies.
    const QString quelle = ordner(1), ziel = ordner(2), name = Text1->text();
    // Removes the messages of an earlier run, which would otherwise stand above the new ones.
    zeilen_.clear();
    ansicht_umschalten(true);
    fortschritt_zeigen(QStringLiteral("Kontoauszug und Journal schließen ..."));
    // The open account views are closed before the journal is posted again, as the progress line
    // just shown announces.
    buecher::kontoansichten_schliessen();
    journal_neu_buchen(quelle, ziel, name, [this](const QString& z) { fortschritt_zeigen(z); });
    ansicht_umschalten(false);
    SSFrame1->lower();
    SSFrame2->lower();
}

// Escape closes the window and F2 starts the run as the button does; all other keys keep their
// usual meaning in a dialog.
void Form72::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (ereignis->key() == Qt::Key_F2) {
        berechnen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace buchen
