/*
 * Runs a plain text editor with two pages: a button bar on top, a list that switches pages, and a
 * length and path line below. seite_ follows the list's current row, and text_() turns it into the
 * text box that searching, printing, clearing and saving work on; loading is told its page by the
 * caller. Both pages share datei_, the path last chosen, which the save dialog is offered. On disk
 * the text is ANSI with CRLF line ends, in the boxes it is Unicode with LF. Window position and
 * state come from an INI file in the constructor and go back there in closeEvent().
 */
#include "books/windows/Form27.h"

#include "books/kontodienste.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace buecher {

namespace {
const QString editor_ini = QStringLiteral("ZELVO_K.INI");
const QString editor_abschnitt = QStringLiteral("Fenster");
// At 1440 twips to the inch this is a little over half an inch, about 53 pixels on a 96 dpi
// screen.
constexpr int editor_mindesthoehe = 800;  // twips
}  // namespace

Form27::Form27(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Editor"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    const char* const knoepfe[6][3] = {{"befehl1", "i_ok", "OK"},          {"befehl2", "i_suchen", "Suchen"},
                                       {"befehl3", "i_drucke", "Drucken"}, {"befehl4", "i_loesch", "Löschen"},
                                       {"befehl5", "i_load", "Laden"},     {"befehl6", "i_save", "Speichern"}};
    QList<QPushButton*> k;
    for (const auto& d : knoepfe) {
        k << grundlage::dialogknopf(leiste, QLatin1String(d[0]), QLatin1String(d[1]), QString::fromUtf8(d[2]));
        leistenaufbau->addWidget(k.last());
    }
    leistenaufbau->addStretch(1);
    // close() runs closeEvent(), which stores the window position and state; the texts are neither
    // saved nor asked about.
    connect(k[0], &QPushButton::clicked, this, &QDialog::close);
    connect(k[1], &QPushButton::clicked, this, [this] { suchen(); });
    connect(k[2], &QPushButton::clicked, this, [this] { drucken(); });
    connect(k[3], &QPushButton::clicked, this, [this] { loeschen(); });
    connect(k[4], &QPushButton::clicked, this, [this] {
        // The right is checked here and not inside textdatei_laden(), so the constructor can load
        // the guide for a user without it.
        if (darf_dateien()) textdatei_laden(QString(), seite_);
    });
    connect(k[5], &QPushButton::clicked, this, [this] { speichern(); });
    grundlage::statushilfe_anbinden(
        k[0], QStringLiteral("Die Programm-Info werden verlassen (es wird nicht gesichert !) ..."), QString());

    const grundlage::Gliederungsseiten mitte =
        grundlage::gliederungsseiten_anlegen(this, aufbau, QStringLiteral("Pic_Kenn"), 2, 1);
    QListWidget* outline1 = mitte.gliederung;
    const QList<QWidget*>& seiten = mitte.seiten;
    Text1 = new QPlainTextEdit(QStringLiteral("Programm-Info"), seiten[0]);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(QStringLiteral("Lagebericht zum Jahresabschluß:"), seiten[1]);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (int i = 0; i < 2; ++i) {
        auto* l = new QVBoxLayout(seiten[i]);
        l->addWidget(i == 0 ? Text1 : Text2);
    }
    // A text edit gets focus events itself but mouse events through its viewport, so eventFilter()
    // has to be installed on both.
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    // Without tracking, move events would arrive only while a mouse button is held down.
    Text1->viewport()->setMouseTracking(true);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Länge in Bytes:"), this));
    bezeichnung1 = new QLabel(this);
    bezeichnung1->setObjectName(QStringLiteral("bezeichnung1"));
    bezeichnung1->setMouseTracking(true);
    bezeichnung1->installEventFilter(this);
    bezeichnung2 = new QLabel(this);
    bezeichnung2->setObjectName(QStringLiteral("bezeichnung2"));
    unten->addWidget(bezeichnung1);
    unten->addWidget(bezeichnung2, 1);
    mitte.spalte->addLayout(unten);

    // Loading.
    Fenstergeometrie lage;
    lage.Top =
        static_cast<int>(ini_ganzzahl_lesen(editor_abschnitt, QStringLiteral("Projekt_Info_Top"), 1040, editor_ini));
    // The fallback centres the window in twips: with the screen middle at 14400 and a width worth
    // 9600, the left edge is 14400 - 4800 = 9600.
    lage.Left = static_cast<int>(
        ini_ganzzahl_lesen(editor_abschnitt, QStringLiteral("Projekt_Info_Left"),
                           static_cast<int16_t>(Bildschirmmitte - twips_aus_pixel(width()) / 2), editor_ini));
    lage.WindowState = static_cast<int>(
        ini_ganzzahl_lesen(editor_abschnitt, QStringLiteral("Projekt_Info_WindowState"), 0, editor_ini));
    grundlage::fensterplatz_setzen(this, QPoint(pixel_aus_twips(lage.Left), pixel_aus_twips(lage.Top)));
    // The codes are those closeEvent() writes: 0 normal, 1 minimised, 2 maximised. Other values
    // leave the window normal.
    if (lage.WindowState == 2) setWindowState(Qt::WindowMaximized);
    if (lage.WindowState == 1) setWindowState(Qt::WindowMinimized);
    connect(outline1, &QListWidget::currentRowChanged, this, [this](int zeile) { seite_ = zeile; });
    grundlage::gliederung_anbinden(outline1, {QStringLiteral("Programmhilfe"), QStringLiteral("Lagebericht")}, seiten);
    // Fixes the starting page after the list is set up, whatever row signals that has sent to the
    // handler above.
    seite_ = 0;
    if (Editorauswahl == 0) textdatei_laden(Programmordner + QStringLiteral("ANLEITUN.TXT"), 0);
}

// Row 1 alone means the second page; each other value, also the -1 of a list without a current
// row, falls back to Text1.
QPlainTextEdit* Form27::text_() const { return seite_ == 1 ? Text2 : Text1; }

bool Form27::darf_dateien() const { return recht_vorhanden(seite_ == 1 ? 10 : 5); }

// Reads the whole file before touching the page, so a failed read leaves the old text and the old
// path label in place. The target box comes from the parameter seite, not from seite_.
void Form27::textdatei_laden(const QString& pfad_ein, int seite) {
    QString pfad = pfad_ein;
    if (pfad.isEmpty()) pfad = dateiauswahl_zeigen(this, 13, 1, Mandantenkontext.Mandantenordner);
    // Set before the check for an empty path, so a cancelled file choice also empties the
    // remembered path.
    datei_ = pfad;
    if (pfad.isEmpty()) return;
    warten_beginnen();
    QString text;
    // The check gets a copy, which keeps pfad exactly as chosen for opening and for the label.
    QString ordner = pfad;
    try {
        if (dateipfad_pruefen(ordner, 1)) {
            QFile d;
            QString grund;
            // EINVAL becomes error 75 with the reason given by the open call; any other failure is
            // reported under the number belonging to EACCES.
            if (!datei_lesend_oeffnen(d, datei_finden(pfad_nativ(pfad)), &grund))
                throw errno == EINVAL ? Laufzeitfehler(75, grund) : Laufzeitfehler(fehlernummer_aus_errno(EACCES));
            const QByteArray inhalt = d.readAll();
            // readAll() has no failure value of its own: after a read error it may return a short
            // or empty array, so the error state must be asked for separately.
            if (d.error() != QFileDevice::NoError) throw Laufzeitfehler(57);
            text = ansi_nach_text(inhalt);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
    } catch (const Laufzeitfehler& f) {
        // This path returns early and would miss the warten_beenden() at the end; ending the wait
        // first also keeps it from lasting while the message is open.
        warten_beenden();
        fehler_setzen(f.nummer, fehlertext(f.nummer));
        meldung_zeigen(QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...") + QLatin1Char('\r') +
                           (f.text.isEmpty() ? fehlertext(f.nummer) : f.text),
                       MB_OK, QStringLiteral("Fehler !") + zahl_text(f.nummer));
        return;
    }
    bezeichnung2->setText(pfad);
    (seite == 1 ? Text2 : Text1)->setPlainText(text);
    warten_beenden();
}

// Returns false when the right is missing, the file choice is cancelled or the write fails. After
// a failed write datei_ already holds the new path, so the next attempt is offered it again, while
// the label still shows the old one.
bool Form27::speichern() {
    if (!darf_dateien()) return false;
    const QString pfad = dateiauswahl_zeigen(this, 13, 2, datei_);
    if (pfad.isEmpty()) return false;
    datei_ = pfad;
    warten_beginnen();
    // toPlainText() separates lines with LF, so the break is added first and then all are widened
    // together: "a", LF, "b" is written as "a", CRLF, "b", CRLF.
    QString inhalt = text_()->toPlainText() + QLatin1Char('\n');
    inhalt.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QString fehler;
    const bool gut = datei_atomar_schreiben(pfad_nativ(pfad), text_nach_ansi(inhalt), &fehler);
    warten_beenden();
    if (!gut) {
        meldung_zeigen(QStringLiteral("Der Text konnte nicht gespeichert werden:") + QLatin1Char('\r') + pfad +
                           QLatin1Char('\r') + fehler,
                       MB_KRITISCH, QStringLiteral("Speichern !"));
        return false;
    }
    bezeichnung2->setText(pfad);
    return true;
}

void Form27::suchen() {
    // The prompt has no way out without a term: it always answers.
    grundlage::suchbegriff_abfragen(suchbegriff_);
    if (suchbegriff_.isEmpty()) return;
    QPlainTextEdit* t = text_();
    QTextCursor c = t->textCursor();
    // Starts one past the beginning of the selection, so repeating the search moves on: after a
    // hit at position 10 it continues at 11. It does not wrap round; without a further hit the
    // selection stays as it is.
    const int ab = c.selectionStart() + 1;
    const QString inhalt = t->toPlainText();
    const qsizetype stelle = inhalt.indexOf(suchbegriff_, ab, Qt::CaseInsensitive);
    if (stelle < 0) return;
    // The first call puts the anchor at the start of the hit, the second moves the position to its
    // end and so selects it. The next search reads that start back through selectionStart().
    c.setPosition(static_cast<int>(stelle));
    c.setPosition(static_cast<int>(stelle + suchbegriff_.size()), QTextCursor::KeepAnchor);
    t->setTextCursor(c);
}

// Both questions have the second button as default, and a No to the first skips the second.
// clear() also drops the undo history, so the text cannot be brought back in the box; the file on
// disk is not touched.
void Form27::loeschen() {
    const int stil = MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD;
    if (meldung_zeigen(QStringLiteral("Achtung ! Wollen Sie wirklich den gesamten Text löschen ?"), stil,
                       QStringLiteral("Text löschen")) == ANTWORT_JA &&
        meldung_zeigen(QStringLiteral("Sind Sie sich absolut sicher ?"), stil, QStringLiteral("Löschen !")) ==
            ANTWORT_JA)
        text_()->clear();
    text_()->setFocus();
}

// split() gives one empty string for an empty text, so a blank line is sent even then before the
// print is ended.
void Form27::drucken() {
    // One print of the whole text: each of its lines on a line of its own.
    for (const QString& zeile : text_()->toPlainText().split(QLatin1Char('\n')))
        druck_zeile_ausgeben(ZIEL_DRUCKER, zeile);
    druck_beenden(ZIEL_DRUCKER);
}

void Form27::closeEvent(QCloseEvent* ereignis) {
    // Position and state are stored in the units and codes the constructor reads; a change here
    // needs the same change there.
    const int zustand = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    const QPoint platz = grundlage::fensterplatz(this);
    ini_schreiben(editor_abschnitt, QStringLiteral("Projekt_Info_Top"), zahl_text(twips_aus_pixel(platz.y())),
                  editor_ini);
    ini_schreiben(editor_abschnitt, QStringLiteral("Projekt_Info_Left"), zahl_text(twips_aus_pixel(platz.x())),
                  editor_ini);
    ini_schreiben(editor_abschnitt, QStringLiteral("Projekt_Info_WindowState"), zahl_text(zustand), editor_ini);
    QDialog::closeEvent(ereignis);
}

void Form27::keyPressEvent(QKeyEvent* ereignis) {
    // Takes the same way out as the OK button, so Escape stores the window position too.
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Form27::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // A minimised window must be left alone, since the reset to Qt::WindowNoState below would
    // bring it back up.
    if (isMinimized()) return;
    // The limit is compared in twips and set in pixels; the width is kept.
    if (twips_aus_pixel(height()) < editor_mindesthoehe) {
        setWindowState(Qt::WindowNoState);
        resize(width(), pixel_aus_twips(editor_mindesthoehe));
    }
}

bool Form27::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The length is counted when the mouse moves over the label, not while typing, so the number
    // shown can be older than the text.
    if (ziel == bezeichnung1 && ereignis->type() == QEvent::MouseMove)
        bezeichnung1->setText(zahl_text(static_cast<double>(text_()->toPlainText().size())));
    if (ziel == Text1 && ereignis->type() == QEvent::FocusIn)
        statuszeile_setzen(
            QStringLiteral("Verwalten der Programm-Informationen (lesen, ändern, hinzufügen,...), wie ein "
                           "normaler Text-Editor"),
            QString());
    if ((ziel == Text1 && ereignis->type() == QEvent::FocusOut) ||
        (ziel == Text1->viewport() && ereignis->type() == QEvent::MouseMove))
        statuszeile_setzen(QString(), QString());
    return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace buecher
