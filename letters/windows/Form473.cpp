/*
 * The letter worksheet: a window with the addressee and reference fields of the current letter,
 * edit boxes for subject and body, and the menu that starts the other commands. Briefdokument
 * holds the letter; kopf_anzeigen and texte_anzeigen copy it into the widgets, and an edit returns
 * through texte_uebernehmen, which also marks the letter as changed. Code outside the window
 * reaches it through the functions in Briefanzeige_aktuell, which the constructor binds and the
 * destructor takes away. They must be bound before the layout is read, since that read applies the
 * fonts to the boxes.
 */
#include "letters/windows/brieffenster.h"

#include "addresses/infodatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "letters/windows/briefablauf.h"
#include "letters/briefdruck.h"
#include "letters/brieflayout.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckausgabe.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace briefprogramm {

namespace {

// Turns a menu text into the label a user sees: "öff&nen" becomes "öffnen" and " &?" becomes "?".
QString ohne_kaufmanns_und(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// A modeless window of this program, one at a time per kind.
template <typename F>
void nichtmodal_zeigen(QWidget* eltern, const QString& name) {
    // The search goes by object name, so the window class F must give itself the very name passed
    // here; otherwise a second window opens beside the first. A hidden window does not count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return;
        }
    auto* f = new F(eltern);
    // A closed window is deleted, so the next call builds a new one with fresh contents.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::NonModal);
    f->show();
}

}  // namespace

// Builds the menu and widgets first, then binds the display functions, and reads the layout and
// shows the letter last, because those steps write into the widgets.
Form473::Form473(QWidget* eltern, std::function<void(QWidget* eltern)> startmenue_zeigen)
    : QWidget(eltern), startmenue_zeigen_(std::move(startmenue_zeigen)) {
    setObjectName(QStringLiteral("Form473"));
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    auto* aufbau = new QVBoxLayout(this);
    menues = new QMenuBar(this);
    menues->setObjectName(QStringLiteral("menues"));
    aufbau->setMenuBar(menues);
    menues_anlegen();

    auto* kopf = new QGridLayout;
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    auto* block = new QVBoxLayout(Shape1);
    for (int i = 0; i < 5; ++i) {
        name1[size_t(i)] = new QLabel(Shape1);
        name1[size_t(i)]->setObjectName(QStringLiteral("name1(%1)").arg(i));
        // A QLabel has no double-click signal, so eventFilter watches the five address lines and
        // opens the address dialog from there.
        name1[size_t(i)]->installEventFilter(this);
        block->addWidget(name1[size_t(i)]);
    }
    kopf->addWidget(Shape1, 0, 0, 4, 1);
    auto beschriftung = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label5 = beschriftung("Label5", QStringLiteral("Kd-Nummer"));
    Label3 = beschriftung("Label3", {});
    Label2 = beschriftung("Label2", QStringLiteral("Projekt-Nr."));
    Label1 = beschriftung("Label1", {});
    Label4 = beschriftung("Label4", {});
    Label7 = beschriftung("Label7", QStringLiteral("Datum"));
    Label26 = beschriftung("Label26", {});
    kopf->addWidget(Label5, 0, 1);
    kopf->addWidget(Label3, 0, 2);
    kopf->addWidget(Label2, 1, 1);
    kopf->addWidget(Label1, 1, 2);
    kopf->addWidget(Label4, 1, 3);
    kopf->addWidget(Label7, 2, 1);
    kopf->addWidget(Label26, 2, 2);
    aufbau->addLayout(kopf);

    SSFrame1 = new QFrame(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setFrameShape(QFrame::StyledPanel);
    // Without tracking, a widget gets mouse moves only while a button is held, and eventFilter
    // would not see the pointer merely passing over the frame.
    SSFrame1->setMouseTracking(true);
    SSFrame1->installEventFilter(this);
    auto* rahmen = new QVBoxLayout(SSFrame1);
    word_betreff = new QPlainTextEdit(SSFrame1);
    word_betreff->setObjectName(QStringLiteral("word_betreff"));
    word_betreff->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    word_betreff->setMaximumHeight(90);
    word_text = new QPlainTextEdit(SSFrame1);
    word_text->setObjectName(QStringLiteral("word_text"));
    word_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rahmen->addWidget(word_betreff);
    rahmen->addWidget(word_text, 1);
    aufbau->addWidget(SSFrame1, 1);

    // Every edit of subject or body is part of the letter and marks it as changed.
    connect(word_betreff, &QPlainTextEdit::textChanged, this, [this] { texte_uebernehmen(); });
    connect(word_text, &QPlainTextEdit::textChanged, this, [this] { texte_uebernehmen(); });

    // These functions capture this window, so they may be called only while it lives.
    // brieflayout_lesen below already uses schriften_anwenden.
    Briefanzeige_aktuell.kopf_anzeigen = [this] { kopf_anzeigen(); };
    Briefanzeige_aktuell.texte_anzeigen = [this] { texte_anzeigen(); };
    Briefanzeige_aktuell.betreff_box = [this] { return betreff_box(); };
    Briefanzeige_aktuell.text_box = [this] { return text_box(); };
    Briefanzeige_aktuell.schriften_anwenden = [this] { schriften_anwenden(); };

    grundlage::fensterlage_anwenden(this, QStringLiteral("Brief"));
    brieflayout_lesen();
    // -1 means stored, 0 changed. Showing the texts below does not reset it, because
    // texte_anzeigen holds off texte_uebernehmen while it fills the boxes.
    Briefdokument.Dokument_gespeichert = -1;
    kopf_anzeigen();
    texte_anzeigen();
    grundlage::briefart_vorbelegen();
}

Form473::~Form473() {
    // Its own displays go; the caption stays the main window's, which outlives a worksheet
    // closed and opened again.
    auto titel_setzen = std::move(Briefanzeige_aktuell.titel_setzen);
    // The whole record is replaced, so no function that captured this window is left behind. The
    // caption function was moved out first and goes back in afterwards.
    Briefanzeige_aktuell = Briefanzeige{};
    Briefanzeige_aktuell.titel_setzen = std::move(titel_setzen);
}

// Adds a menu entry and ties its action to this window, so the connection ends with it. The entry
// is returned so that callers can set a shortcut or grey it; an empty aktion leaves it without
// effect.
QAction* Form473::punkt(QMenu* menue, const QString& text, std::function<void()> aktion) {
    QAction* a = menue->addAction(text);
    if (aktion) connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    return a;
}

void Form473::menues_anlegen() {
    QMenu* projekt = menues->addMenu(QStringLiteral("&Projekt"));
    QAction* neu = punkt(projekt, QStringLiteral("&neu"), [this] { neuer_brief(); });
    neu->setShortcut(QKeySequence(Qt::Key_F5));
    punkt(projekt, QStringLiteral("öff&nen"), [this] { brief_oeffnen(this); });
    punkt(projekt, QStringLiteral("Info-Datenbank"), [] {
        // Switches in this program hold -1 for on; here a value other than -1 leads to the notice
        // instead of the database.
        if (Kalk_Info == -1)
            infodatenbank_oeffnen(false, 1);
        else
            meldung_zeigen(QStringLiteral("Die Info-Datenbank ist nicht aktiviert !"), MB_OK + MB_KRITISCH,
                           QStringLiteral("Infodatenbank"));
    });
    punkt(projekt, QStringLiteral("&speichern"), [this] { brief_sichern(this); });
    punkt(projekt, QStringLiteral("speichern &als"), [this] { brief_speichern_unter(this); });
    QMenu* drucken = projekt->addMenu(QStringLiteral("Drucken ..."));
    punkt(drucken, QStringLiteral("&drucken"), [this] {
        briefdruck_starten(this);
    })->setShortcut(QKeySequence(Qt::Key_F6));
    punkt(drucken, QStringLiteral("Brief&kopf"),
          [this] { nichtmodal_zeigen<druck::Form106>(this, QStringLiteral("Form106")); });
    punkt(drucken, QStringLiteral("&Formular-Generator"), [this] {
        layouteditor_oeffnen();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    punkt(drucken, QStringLiteral("Druckereinrichtung"),
          [this] { nichtmodal_zeigen<druck::Form37>(this, QStringLiteral("Form37")); });
    QMenu* stamm = projekt->addMenu(QStringLiteral("Stammdaten"));
    punkt(stamm, QStringLiteral("eigene Adresse"),
          [this] { nichtmodal_zeigen<grundlage::Form41>(this, QStringLiteral("Form41")); });
    punkt(projekt, QStringLiteral("&Quit"), [this] {
        // Inside the main window the frame of the worksheet closes with it.
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
            rahmen->close();
        else
            close();
    });

    // Hidden in the design: no command shows it, and its one entry is greyed.
    QMenu* bearbeiten = menues->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten"));
    punkt(bearbeiten, QStringLiteral("HighEdit"), [] { funktion_fehlt_anzeigen(); })->setEnabled(false);
    bearbeiten->menuAction()->setVisible(false);

    QMenu* eingaben = menues->addMenu(QStringLiteral("&Eingaben"));
    punkt(eingaben, QStringLiteral("&Adresse"), [this] { kopfdialog_oeffnen(); });

    QMenu* optionen = menues->addMenu(QStringLiteral("Optionen"));
    // The dialogs opened from this menu are temporaries run by exec, so each lives exactly until
    // it is closed and the handler waits for that.
    punkt(optionen, QStringLiteral("Pfade eingeben"), [this] { grundlage::Form32(this).exec(); });
    punkt(optionen, QStringLiteral("Einstellungen"), [this] { grundlage::Form43(this).exec(); });
    // The number ranges the letter program reads with the client's settings, as the calculation program offers them.
    punkt(optionen, QStringLiteral("Nummernkreisvergabe"), [this] { grundlage::Form107(this).exec(); });

    QMenu* hilfe = menues->addMenu(QStringLiteral(" &?"));
    punkt(hilfe, QStringLiteral("&Hilfe"), [] { hilfe_zeigen(1110); });
    punkt(hilfe, QStringLiteral("Starthilfe ..."), [this] {
        // The caller may pass no start menu function; the entry then does nothing.
        if (startmenue_zeigen_) startmenue_zeigen_(this);
    });
    punkt(hilfe, QStringLiteral("&Info"), [this] {
        // Owned here: the about box must not delete itself on close as well.
        grundlage::Form19a info(this);
        info.setAttribute(Qt::WA_DeleteOnClose, false);
        info.exec();
    });

    // Hidden in the design as well. Its entries have no command of their own (the letter's
    // text keeps no character formats; the boxes cut, copy and paste by their keys), so
    // they give the not-available notice.
    QMenu* menue = menues->addMenu(QStringLiteral("Menue"));
    menue->setObjectName(QStringLiteral("Menue"));
    for (const char* text : {"Schriftart", "Ausrichtung", "Ausschneiden", "Kopieren", "Einfügen"})
        punkt(menue, QString::fromUtf8(text), [] { funktion_fehlt_anzeigen(); });
    menue->menuAction()->setVisible(false);
}

// Finds a menu entry by its visible label, for example "speichern als" for "speichern &als". The
// comparison minds upper and lower case, the first match in the menu tree wins, and the result is
// null when no entry fits, so the caller must check it.
QAction* Form473::eintrag(const QString& text) const {
    for (QAction* a : menues->findChildren<QAction*>())
        if (ohne_kaufmanns_und(a->text()) == text) return a;
    return nullptr;
}

void Form473::kopf_anzeigen() {
    // Not const, because a missing date is written into the letter below. That alone does not mark
    // the letter as changed.
    Dokumentkopf& k = Briefdokument.Kopf;
    name1[0]->setText(k.Anrede);
    name1[1]->setText(k.Name);
    name1[2]->setText(k.Name2);
    name1[3]->setText(k.Strasse);
    name1[4]->setText(k.PLZ + QLatin1Char(' ') + k.Ort);
    Label3->setText(k.Kundennummer);
    Label1->setText(k.Projektnummer);
    Label4->setText(k.Projektname);
    // A letter without a date is shown (and stored) with today's.
    if (k.Datum == 0) k.Datum = static_cast<double>(tagnummer(QDate::currentDate()));
    Label26->setText(briefdatum_text(k.Datum));
}

namespace {
// Prepares stored text for the edit boxes, which work with a bare \n. The pairs must go first:
// "a\r\nb" becomes "a\nb", whereas replacing the single \r first would give "a\n\nb" and an extra
// empty line.
QString fuer_box(const QString& t) {
    QString r = trimmen(t);
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}
// The way back to the stored form, where a line ends with \r\n. It expects text with bare \n, as
// toPlainText returns it; a \r already before the \n would be doubled.
QString aus_box(const QString& t) {
    QString r = t;
    r.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return r;
}
}  // namespace

void Form473::texte_anzeigen() {
    // setPlainText sends textChanged at once. Without this flag, filling the subject would run
    // texte_uebernehmen, which copies both boxes: the old body still in its box would overwrite
    // Briefdokument.Brieftext before the next line reads it, and the letter would count as
    // changed.
    anzeigen_ = true;
    word_betreff->setPlainText(fuer_box(Briefdokument.Betreff));
    word_text->setPlainText(fuer_box(Briefdokument.Brieftext));
    anzeigen_ = false;
}

QString Form473::betreff_box() const { return aus_box(word_betreff->toPlainText()); }
QString Form473::text_box() const { return aus_box(word_text->toPlainText()); }

// Runs on an edit in either box and takes over both, so subject and body in Briefdokument always
// match the screen apart from trimming. The trimmed text goes only into the letter; the boxes are
// not rewritten, so the cursor stays where the user types.
void Form473::texte_uebernehmen() {
    if (anzeigen_) return;
    Briefdokument.Betreff = trimmen(betreff_box());
    Briefdokument.Brieftext = trimmen(text_box());
    Briefdokument.Dokument_gespeichert = 0;
}

void Form473::schriften_anwenden() {
    auto anwenden = [](QPlainTextEdit* box, const SchriftSatz& s) {
        QFont f(Schriftmetrik::familie(s.Name));
        // QFont accepts only sizes above zero; with a stored 0 or less the box keeps the default
        // size.
        if (s.Groesse > 0) f.setPointSizeF(s.Groesse);
        f.setBold(s.Fett != 0);
        f.setItalic(s.Kursiv != 0);
        box->setFont(f);
    };
    anwenden(word_text, Brieflayout.WO_TEXT);
    anwenden(word_betreff, Brieflayout.WO_BETR);
}

void Form473::neuer_brief() {
    // Two questions guard the current letter: this one asks whether to begin anew at all, the next
    // whether to store changes. The letter is replaced only after both let it pass.
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Neu")) != ANTWORT_JA)
        return;
    // The changed letter is offered for storing first; Cancel or a failed store keeps it.
    if (!brief_speicherfrage(this, true)) return;
    brief_neu_beginnen();
}

void Form473::kopfdialog_oeffnen() {
    // Shown without waiting: the function returns while the dialog is still open, and the dialog
    // deletes itself on closing.
    auto* d = new form404(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
}

void Form473::layouteditor_oeffnen() {
    auto* d = new Form478(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
}

void Form473::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (isMinimized()) return;
    // Twips at 15 a pixel: the frame follows the window; the boxes follow the frame up to
    // 10300 twips and stand 10000 twips wide beyond it.
    const int rahmen = width() * 15 - 360;
    int boxen = -1;
    if (rahmen < 10300) boxen = std::max(rahmen - 240, 600);
    if (rahmen > 10300) boxen = 10000;
    if (boxen < 0) return;
    const int pixel = qRound(boxen / 15.0);
    word_betreff->setFixedWidth(pixel);
    word_text->setFixedWidth(pixel);
}

void Form473::closeEvent(QCloseEvent* ereignis) {
    // The window's place is stored before the question, so it is kept even when the user cancels
    // and the window stays open. The name "Brief" must match the one the constructor reads it
    // with.
    grundlage::fensterlage_sichern(this, QStringLiteral("Brief"));
    if (!brief_speicherfrage(this, true)) {
        // Cancel or a failed store ends here: the ignored event keeps the worksheet and its letter
        // open.
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

bool Form473::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (QLabel* l : name1)
            if (objekt == l) {
                kopfdialog_oeffnen();
                // True ends the event here, so the label itself does not handle the double click
                // as well.
                return true;
            }
    }
    // Moving over the frame empties both texts of the status line. The event is not consumed and
    // goes on to the base class.
    if (objekt == SSFrame1 && ereignis->type() == QEvent::MouseMove) statuszeile_setzen(QString(), QString());
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace briefprogramm
