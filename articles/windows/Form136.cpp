/*
 * Keeps one text editor window in memory: the OK button only hides it, so its content is still
 * there when it is shown again. A file dialog supplies the path for laden or speichern, which
 * convert between the bytes of the file and Text6 and report a failure in their own box. laden
 * also leaves the property geladen_lang behind, which the length limit set up in the constructor
 * reads. The pointer behind geladene_texte connects the constructor with the two free functions
 * that show and delete the window.
 */
#include "articles/windows/Form136.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace artikel {

namespace {
constexpr int FILTER_TEXTDATEIEN = 13;
constexpr int TEXT_HOECHSTENS = 1000;

// The QPointer turns null by itself when the window is destroyed, by its parent or by
// artikeltexte_entladen, so the next artikeltexte_zeigen builds a new window instead of using a
// dead pointer.
QPointer<Form136>& geladene_texte() {
    static QPointer<Form136> fenster;
    return fenster;
}

void dateifehler(int nummer, const QString& text) {
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + text, MB_KRITISCH,
                    QStringLiteral("Fehler ! ") + QString::number(nummer));
}
}  // namespace

Form136::Form136(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form136"));
    setWindowTitle(QStringLiteral("Artikel-Texte"));
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste_l = new QHBoxLayout(leiste);
    Command3D1 = new QPushButton(QStringLiteral("OK"), leiste);
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    befehl2 = new QPushButton(QStringLiteral("Laden"), leiste);
    befehl2->setObjectName(QStringLiteral("befehl2"));
    befehl3 = new QPushButton(QStringLiteral("Speichern"), leiste);
    befehl3->setObjectName(QStringLiteral("befehl3"));
    leiste_l->addWidget(Command3D1);
    leiste_l->addStretch();
    leiste_l->addWidget(befehl2);
    leiste_l->addWidget(befehl3);
    haupt->addWidget(leiste);
    auto* form = new QFormLayout;
    haupt->addLayout(form, 1);
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    form->addRow(QStringLiteral("Bezeichnung"), Text5);
    Text6 = new QPlainTextEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    QFont fest(QStringLiteral("Courier New"), 10);
    fest.setStyleHint(QFont::TypeWriter);
    Text6->setFont(fest);
    form->addRow(QStringLiteral("Text"), Text6);
    // The limit holds for typing; a longer file is loaded whole.
    connect(Text6, &QPlainTextEdit::textChanged, this, [this] {
        if (!Text6->hasFocus()) return;
        const QString t = Text6->toPlainText();
        // If a paste brings the text to 1003 characters, the first 1000 stay and the last three
        // go, wherever the paste was made. A long file lifts the limit until a file of at most
        // 1000 characters is loaded.
        if (t.size() > TEXT_HOECHSTENS && !property("geladen_lang").toBool()) {
            // setPlainText would raise textChanged again from inside this handler. It also puts
            // the cursor at the start, hence the move to the end.
            QSignalBlocker sperre(Text6);
            Text6->setPlainText(t.left(TEXT_HOECHSTENS));
            Text6->moveCursor(QTextCursor::End);
        }
    });
    grundlage::knopf_einkleiden(Command3D1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(befehl2, QStringLiteral("i_load"), QStringLiteral("Laden"));
    grundlage::knopf_einkleiden(befehl3, QStringLiteral("i_save"), QStringLiteral("Speichern"));
    // The stored state and size (the design size by default); the place is always the
    // middle of the screen.
    resize(pixel_aus_twips(7725), pixel_aus_twips(6735));
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Artikel_Texte"));
    // Needs the final size, so it follows the resize and the stored geometry. On a free area of
    // 1920 by 1040 at 0,0 a window of 500 by 400 gets its corner at 959 - 249 = 710 and 519 - 199
    // = 320.
    if (!isMaximized() && !isMinimized()) {
        if (const QScreen* schirm = QGuiApplication::primaryScreen())
            move(schirm->availableGeometry().center() - rect().center());
    }
    geladene_texte() = this;
    connect(Command3D1, &QPushButton::clicked, this, &QWidget::hide);
    connect(befehl2, &QPushButton::clicked, this, [this] {
        const QString datei = dateiauswahl_zeigen(this, FILTER_TEXTDATEIEN, 1, Mandantenkontext.Mandantenordner);
        if (!datei.isEmpty()) laden(datei);
    });
    connect(befehl3, &QPushButton::clicked, this, [this] {
        const QString datei = dateiauswahl_zeigen(this, FILTER_TEXTDATEIEN, 2, Mandantenkontext.Mandantenordner, true);
        if (!datei.isEmpty()) speichern(datei);
    });
}

// The QWidget part still exists here, so the geometry can be read. The key must stay the one the
// constructor applies.
Form136::~Form136() { grundlage::fenstergeometrie_sichern(this, QStringLiteral("Artikel_Texte")); }

void artikeltexte_entladen() { delete geladene_texte().data(); }

// The parent counts only in the call that creates the window; later calls bring the existing one
// forward. Qt::Window makes it a window of its own although it has a parent.
void artikeltexte_zeigen(QWidget* eltern) {
    Form136* texte = geladene_texte().data();
    if (!texte) {
        texte = new Form136(eltern);
        texte->setWindowFlag(Qt::Window);
    }
    texte->show();
    texte->raise();
}

bool Form136::laden(const QString& datei) {
    warten_beginnen();
    QFile f;
    QString grund;
    if (!datei_lesend_oeffnen(f, datei, &grund)) {
        // The wait ends before the box opens, so the user does not answer it in the waiting state.
        // Text6 and Text5 are still untouched here.
        warten_beenden();
        dateifehler(53, QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht gelesen werden: ") +
                            (grund.isEmpty() ? fehlertext(53) : grund));
        return false;
    }
    const QString text = ansi_nach_text(f.readAll());
    f.close();
    // Must be set before setPlainText, whose textChanged handler reads it and would otherwise
    // judge the new text by the flag of the previous file.
    setProperty("geladen_lang", text.size() > TEXT_HOECHSTENS);
    Text6->setPlainText(text);
    Text5->setText(datei);
    warten_beenden();
    return true;
}

bool Form136::speichern(const QString& datei) {
    warten_beginnen();
    QString grund;
    // The lines of the text end in CR LF, as the file had them.
    QString text = Text6->toPlainText();
    // toPlainText separates lines with a bare LF, so no CR is doubled: the lines A and B are
    // written as A CR LF B CR LF.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const bool ok = datei_atomar_schreiben(datei, text_nach_ansi(text + QStringLiteral("\r\n")), &grund);
    warten_beenden();
    if (!ok)
        dateifehler(75,
                    QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht geschrieben werden: ") + grund);
    return ok;
}

}  // namespace artikel
