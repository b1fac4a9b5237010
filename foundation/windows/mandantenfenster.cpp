/*
 * Supplies the building blocks from which windows for choosing and editing clients are put
 * together: a grid of 21 buttons, a folder panel, checks of the client's name and the question
 * about saving. Button numbers are also indexes into the global Mandantenliste, from which the
 * captions come. The panel decides nothing itself: it reports clicks through callbacks, and the
 * window answers by calling its methods. A client's name becomes a folder name, so the field check
 * and the final check apply the same folder rule, differing only on empty text and length.
 */
#include "foundation/windows/mandantenfenster.h"

#include "foundation/dateidienste.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace grundlage {

// The layout comes back without a parent, so the caller has to insert it into the window. Captions
// count from 1, the callback from 0: the button "15" has i = 14, sits in row 2, column 0 and calls
// klick(14).
QGridLayout* mandantenknoepfe_anlegen(QWidget* fenster, std::array<QPushButton*, 21>& knoepfe,
                                      const std::function<void(int)>& klick) {
    auto* raster = new QGridLayout;
    for (int i = 0; i < static_cast<int>(knoepfe.size()); ++i) {
        auto* k = new QPushButton(QString::number(i + 1), fenster);
        k->setObjectName(QStringLiteral("knopf1(%1)").arg(i));
        // klick is copied into the lambda because the signal arrives long after this call has
        // ended. With fenster as context the connection ends when the window does.
        QObject::connect(k, &QPushButton::clicked, fenster, [klick, i] { klick(i); });
        raster->addWidget(k, i / 7, i % 7);
        knoepfe[static_cast<size_t>(i)] = k;
    }
    return raster;
}

// All buttons are set back to the normal font first, so the previous choice needs no remembering.
// gewaehlt must lie between 0 and 20, as the array access does not check it.
void mandantenknoepfe_markieren(const std::array<QPushButton*, 21>& knoepfe, int gewaehlt) {
    for (size_t k = 0; k < knoepfe.size(); ++k) {
        QPushButton* knopf = knoepfe[k];
        QFont f = knopf->font();
        f.setPointSizeF(8.25);
        f.setBold(false);
        knopf->setFont(f);
        const QString schluessel = Mandantenliste[k].Mandant;
        // An entry without a key leaves the caption alone, so an unused button keeps the number it
        // was created with.
        if (!schluessel.isEmpty()) knopf->setText(schluessel);
    }
    QPushButton* knopf = knoepfe[static_cast<size_t>(gewaehlt)];
    QFont f = knopf->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    knopf->setFont(f);
}

// All widgets hang below panel1 and so belong to the window; this object only keeps pointers to
// them. The panel starts hidden until zeigen is called.
Mandantenordnertafel::Mandantenordnertafel(QWidget* fenster, const QString& abbrechen_text,
                                           const QString& uebernehmen_hilfe) {
    panel1 = new QFrame(fenster);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setFrameShape(QFrame::StyledPanel);
    // Shown in front of the client's fields.
    panel1->setAutoFillBackground(true);
    auto* aufbau = new QVBoxLayout(panel1);
    Drive1 = new QComboBox(panel1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(panel1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    modell_ = ordnerbaum_einrichten(Drive1, Dir1);
    befehl3 = dialogknopf(panel1, QStringLiteral("befehl3"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Befehl6 = dialogknopf(panel1, QStringLiteral("Befehl6"), QStringLiteral("i_abbrec"), abbrechen_text);
    statushilfe_anbinden(befehl3, QStringLiteral("Der eingestellte Pfad wird übernommen ..."), uebernehmen_hilfe);
    statushilfe_anbinden(Befehl6, QStringLiteral("Es wird kein Pfad übernommen ..."), QString());
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(befehl3);
    knoepfe->addWidget(Befehl6);
    aufbau->addWidget(Drive1);
    aufbau->addWidget(Dir1);
    aufbau->addLayout(knoepfe);
    panel1->hide();
}

void Mandantenordnertafel::zeigen(const QString& basispfad) {
    panel1->show();
    // Siblings overlap in stacking order, so the panel has to be lifted above fields created after
    // it.
    panel1->raise();
    const QString basis = pfad_nativ(basispfad);
    // If the base path is not an existing folder, the tree keeps its earlier selection instead of
    // losing it.
    if (QFileInfo(basis).isDir()) Dir1->setCurrentIndex(modell_->index(QDir::cleanPath(basis)));
}

// Without a selection the result is empty, which waehlen in turn refuses silently.
QString Mandantenordnertafel::ordner() const {
    const QModelIndex i = Dir1->currentIndex();
    return i.isValid() ? modell_->filePath(i) : QString();
}

// Empty text returns false without a message, whereas a path that is not an existing folder is
// reported as error 71. In both cases the selection in the tree stays as it was.
bool Mandantenordnertafel::waehlen(const QString& ordner) {
    if (ordner.isEmpty()) return false;
    if (!QFileInfo(ordner).isDir()) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 71, fehlertext(71), MB_OK);
        return false;
    }
    Dir1->setCurrentIndex(modell_->index(QDir::cleanPath(ordner)));
    return true;
}

// OK calls uebernehmen with true, cancel with false; hiding the panel is left to the callback. Two
// of the lambdas hold this, so the object must outlive the connections.
void Mandantenordnertafel::anbinden(QObject* fenster, const std::function<void(bool)>& uebernehmen,
                                    const std::function<void(const QString&)>& waehlen) {
    QObject::connect(befehl3, &QPushButton::clicked, fenster, [uebernehmen] { uebernehmen(true); });
    QObject::connect(Befehl6, &QPushButton::clicked, fenster, [uebernehmen] { uebernehmen(false); });
    // Inside this method the parameter waehlen hides the member function of the same name, so a
    // click reaches the window's callback and not the panel directly.
    QObject::connect(Drive1, &QComboBox::activated, fenster, [this, waehlen](int i) { waehlen(Drive1->itemText(i)); });
    QObject::connect(Dir1, &QTreeView::clicked, fenster, [this, waehlen] { waehlen(ordner()); });
}

// Says the refusal itself, so a caller only has to stop on false. Besides an empty name, two dots
// in a row are refused anywhere, as in "A..B".
bool mandant_als_ordner_pruefen(const QString& mandant) {
    if (!mandant.isEmpty() && ordnername_zulaessig(mandant) && !mandant.contains(QLatin1String(".."))) return true;
    meldung_zeigen(QStringLiteral("Der Mandant '") + mandant + QStringLiteral("' ist als Ordnername nicht zulässig !"),
                   MB_AUSRUF, QStringLiteral("Mandant !"));
    return false;
}

void mandantenfeld_pruefen(QLineEdit* feld) {
    struct Stand {
        QString gezeigt;  // what the box showed before the edit under way
        bool gesagt = false;
    };
    // Both lambdas share this state, which lives until the field's connections are gone.
    auto stand = std::make_shared<Stand>();
    stand->gezeigt = feld->text();
    const auto zulaessig = [](const QString& text) {
        // Empty text is allowed while typing, otherwise the box could not be cleared;
        // mandant_als_ordner_pruefen refuses it later.
        return text.size() <= MANDANT_LAENGE &&
               (text.isEmpty() || (ordnername_zulaessig(text) && !text.contains(QLatin1String(".."))));
    };
    // Every change the box keeps, the window's own included; a change the edit check below has
    // already taken back arrives after it with the old text and is passed over.
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld, stand](const QString& text) {
        if (text == feld->text()) stand->gezeigt = text;
    });
    // An edit arrives before its change: what it would make is refused, back to what was shown.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld, stand, zulaessig](const QString& text) {
        if (zulaessig(text)) return;
        const QString zurueck = stand->gezeigt;
        // Moves the cursor back by the number of characters added. With "ABC" shown and a dot
        // typed after the A, the text is "A.BC" and the cursor at 2, so 2 - (4 - 3) = 1. Both
        // limits keep the position inside the restored text.
        const int platz = std::max(0, feld->cursorPosition() - static_cast<int>(text.size() - zurueck.size()));
        // setText sends textChanged but not textEdited, so this check does not call itself.
        feld->setText(zurueck);
        feld->setCursorPosition(std::min(platz, static_cast<int>(zurueck.size())));
        if (stand->gesagt) return;
        // Set before the message opens, so edits arriving meanwhile cannot open a second one.
        // Later refusals in this field are taken back silently.
        stand->gesagt = true;
        meldung_zeigen(
            QStringLiteral("'") + text +
                QStringLiteral("' ist als Mandant nicht möglich: ein Mandant wird ein Ordner und hat höchstens ") +
                QString::number(MANDANT_LAENGE) +
                QStringLiteral(" Zeichen, ohne Leerzeichen, Punkt, Komma und Pfadzeichen."),
            MB_AUSRUF, QStringLiteral("Mandant !"));
    });
}

// An empty path stays empty, since a lone "/" would mean the root folder. "C:/Daten" becomes
// "C:/Daten/"; a path already ending in either kind of separator is unchanged.
QString basispfad_mit_trenner(QString pfad) {
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('/');
    return pfad;
}

void mandantenliste_sichern_fragen(bool veraendert) {
    if (!veraendert) return;
    // Any answer but yes skips the saving only; nothing here takes the changes back.
    if (meldung_zeigen(QStringLiteral("Wollen Sie die Mandanten abspeichern ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Sichern")) != ANTWORT_JA)
        return;
    // Both early returns lie before this call, so they leave no waiting state open.
    warten_beginnen();
    mandantenliste_aendern();
    warten_beenden();
}

}  // namespace grundlage
