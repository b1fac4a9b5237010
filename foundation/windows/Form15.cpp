/*
 * Asks for an access code in a modal window and hands it over through the global Zugriffscode. The
 * OK button and the Enter key both lead to uebernehmen, which stores the text, marks the prompt as
 * answered and closes it through accept and done. Until that mark is set, done and reject leave
 * the window open. zugriffscode_aendern runs the prompt, compares the code with the users' rights
 * and empties the global again at the end.
 */
#include "foundation/windows/Form15.h"

#include "foundation/globale.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace grundlage {

Form15::Form15(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Form15"));
    setModal(true);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* hinweis = new QLabel(QStringLiteral("Bitte geben Sie Ihre Zugriffsberechtigung ein:"), this);
    hinweis->setObjectName(QStringLiteral("Label1"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 88; }"));
    Text1->setMaxLength(ZUGRIFFSCODE_LAENGE);

    befehl1 = new QPushButton(QStringLiteral("OK"), this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    befehl1->setDefault(true);
    befehl1->setAutoDefault(true);
    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    eingabetaste_anbinden(Text1);
    // The window sees the keys first: Enter anywhere confirms (installed last, asked first).
    Text1->installEventFilter(this);
    befehl1->installEventFilter(this);

    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addWidget(hinweis, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(Text1);
    spalte->addWidget(befehl1, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint());
}

void Form15::showEvent(QShowEvent* ereignis) {
    // The start assistant gives way to the prompt.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QLatin1String("form80a") && w->isVisible()) w->close();
    // The prompt stays empty: a pre-filled row of "X" would tell the code's length.
    Text1->clear();
    fenster_positionieren(this, 1, 0);
    QDialog::showEvent(ereignis);
    Text1->setFocus();
}

// Enter is consumed here, so the box or button with the focus does not act on it a second time.
// Other events go on to QDialog.
bool Form15::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            uebernehmen();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form15::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        uebernehmen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Form15::uebernehmen() {
    Zugriffscode = Text1->text();
    Text1->clear();
    // The mark has to be set before accept, since accept runs through done, which returns without
    // closing while the mark is false.
    uebernommen_ = true;
    accept();
}

void Form15::done(int ergebnis) {
    // Closes only through its button or the Enter key.
    if (!uebernommen_) return;
    QDialog::done(ergebnis);
}

// Escape and a close request from the window system end up here, so the empty body keeps the
// prompt open.
void Form15::reject() {}

void zugriffscode_aendern() {
    Zugriffscode.clear();
    // ModalerDialog is -1 while the prompt exists; the inner block destroys the prompt before the
    // value goes back to 0.
    ModalerDialog = -1;
    {
        Form15 abfrage;
        abfrage.exec();
    }
    ModalerDialog = 0;
    for (int u = 0; u < 3; ++u) {
        // The code is compared only for a user whose right 9 is -1. The first match opens Form65
        // and ends the loop, so two users with the same code open it once; without a match nothing
        // is shown.
        if (Zugriffsrechte.Benutzer[static_cast<size_t>(u)].recht(9) == -1 && zugriffscode_passt(u, Zugriffscode)) {
            fenster_zeigen(QStringLiteral("Form65"));
            break;
        }
    }
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
}

}  // namespace grundlage
