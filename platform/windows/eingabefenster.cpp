/*
 * Asks the user for one line of text in a modal dialog, either plainly or with a check that can
 * refuse the answer. The plain form uses the stock input dialog. The checked form has a dialog of
 * its own, which stays open until the check gives no reason against the text or the user cancels.
 * Both are handed to the input box port as callbacks, and both answer a cancel with a null string.
 */
#include "platform/windows/eingabefenster.h"

#include "platform/eingabebox.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace plattform {

namespace {
QString eingabe_abfragen(const QString& text, const QString& titel, const QString& vorgabe) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(text);
    dialog.setTextValue(vorgabe);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

// The prompt with its box, then its buttons, then the words of a refused answer: the words
// come below the buttons, and the window grows to show them whole, so that the buttons stay
// where they are as the words come and go.
class Pruefdialog : public QDialog {
public:
    // The check is taken by value and kept in the dialog, since it runs again at each press of OK.
    Pruefdialog(const QString& text, const QString& titel, const QString& vorgabe, Eingabepruefung pruefung)
        : QDialog(QApplication::activeWindow()), pruefung_(std::move(pruefung)) {
        setObjectName(QStringLiteral("Eingabefenster"));
        setWindowTitle(titel);
        auto* aufbau = new QVBoxLayout(this);
        auto* frage = new QLabel(text, this);
        frage->setObjectName(QStringLiteral("Frage"));
        frage->setWordWrap(true);
        aufbau->addWidget(frage);
        box_ = new QLineEdit(vorgabe, this);
        box_->setObjectName(QStringLiteral("Eingabe"));
        box_->selectAll();
        aufbau->addWidget(box_);
        auto* leiste = new QHBoxLayout;
        leiste->addStretch(1);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        // Enter in the box presses the default button and so runs the check too.
        ok->setDefault(true);
        auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
        abbrechen->setObjectName(QStringLiteral("Abbrechen"));
        leiste->addWidget(ok);
        leiste->addWidget(abbrechen);
        aufbau->addLayout(leiste);
        hinweis_ = new QLabel(this);
        hinweis_->setObjectName(QStringLiteral("Zahlhinweis"));
        hinweis_->setWordWrap(true);
        hinweis_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
        // A hidden widget takes no room in the layout, so the window opens without a gap below the
        // buttons.
        hinweis_->hide();
        aufbau->addWidget(hinweis_);
        // Takes up the spare height at the bottom, so that the rows above are not pulled apart
        // when the window is taller than they need.
        aufbau->addStretch(1);
        // OK leads to the check and not straight to accept(), so that the dialog cannot be
        // accepted by this button with a refused text.
        connect(ok, &QPushButton::clicked, this, &Pruefdialog::pruefen);
        connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
        // As wide as the plain input box, for the words to wrap in.
        setMinimumWidth(std::max(sizeHint().width(), 360));
        box_->setFocus();
    }
    QString antwort() const { return box_->text(); }

private:
    // An empty reason means that the text is accepted. Otherwise the reason is shown, the typed
    // text stays for correction and the focus returns to the box.
    void pruefen() {
        const QString grund = pruefung_(box_->text());
        if (grund.isEmpty()) {
            accept();
            return;
        }
        hinweis_->setText(grund);
        hinweis_->show();
        // The layout must take in the label just shown before its height is asked for.
        layout()->activate();
        // Wrapped text needs more height the narrower the window is, so the height is worked out
        // for the present width. A window 120 high that needs 150 grows to 150; one that is
        // already high enough keeps its size, also when a shorter reason follows.
        const int hoehe = layout()->totalHeightForWidth(width());
        if (hoehe > height()) resize(width(), hoehe);
        box_->setFocus();
    }
    Eingabepruefung pruefung_;
    QLineEdit* box_ = nullptr;
    QLabel* hinweis_ = nullptr;
};

QString eingabe_pruefend_abfragen(const QString& text, const QString& titel, const QString& vorgabe,
                                  const Eingabepruefung& pruefung) {
    Pruefdialog dialog(text, titel, vorgabe, pruefung);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.antwort();
}
}  // namespace

void eingabefenster_einrichten() {
    eingabeanzeige_setzen(eingabe_abfragen);
    pruefanzeige_setzen(eingabe_pruefend_abfragen);
}

}  // namespace plattform
