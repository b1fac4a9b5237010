/*
 * Lets the user edit the tax keys, one row per key with account, rate, text and VAT mark.
 * zeilen_zeigen fills the rows and keeps the same values in gezeigt_ as the state the user saw.
 * Typing an account shows its name beside it at once. ok() checks the rates, turns accounts into
 * their numbers and hands gezeigt_ and the rows to steuersaetze_speichern together, so that keys
 * changed elsewhere are noticed. Every way of closing ends in done(), which announces the tax keys
 * once.
 */
#include "payments/windows/Form9.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/benachrichtigung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/zugriffscodes.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zahlungen {

namespace {

const QString KONTO_FEHLT = QStringLiteral("Dieses Konto gibt es nicht !");

// Gives the row widgets indexed names: form9_name("Text1", 3) becomes "Text1(3)". The index counts
// from 0, while messages to the user count keys from 1.
QString form9_name(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

}  // namespace

Form9::Form9(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Steuersätze festlegen"));
    // The waiting state must be ended on the way out, which the last line of the constructor does.
    // A return added in between would have to end it too.
    warten_beginnen();
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* knoepfe = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_kont_p"),
                                     QStringLiteral("Konten-Pl."));
    knoepfe->addWidget(befehl1);
    knoepfe->addWidget(befehl2);
    knoepfe->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &Form9::ok);
    connect(befehl2, &QPushButton::clicked, this, [this] {
        // Beside a window shown modally the short chart is shown modally as well, so that
        // it can be used at all.
        const bool modal = windowModality() != Qt::NonModal || isModal();
        // The mark is set just for this one call and put back to 0 afterwards, so windows opened
        // later are not affected by it.
        if (modal) ModalerDialog = -1;
        fenster_zeigen(QStringLiteral("Form109"));
        if (modal) ModalerDialog = 0;
    });
    grundlage::statushilfe_anbinden(
        befehl1, QStringLiteral("Die Steuersätze werden gespeichert und das Fenster geschlossen ..."), QString());
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Der Kontenplan kann angesehen werden ..."), QString());
    grundlage::statuszeile_leeren_anbinden(this);

    auto* gitter = new QGridLayout;
    const char* koepfe[] = {"Konto", "", "Satz", "Steuer-Text", "MwSt."};
    for (int s = 0; s < 5; ++s) gitter->addWidget(new QLabel(QString::fromUtf8(koepfe[s]), this), 0, s);
    QStringList konten;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            // The list is gathered once before the rows are built and shared by all of them. An
            // account created while the dialog is open can be typed but is not offered.
            if (k.Frei == 1) konten << text_fest(k.Nummer, 5);
        }
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const size_t n = static_cast<size_t>(i);
        Kombo1[n] = new QComboBox(this);
        Kombo1[n]->setObjectName(form9_name("Kombo1", i));
        Kombo1[n]->setEditable(true);
        // Qt would otherwise append a typed text to the drop-down list when Enter is pressed, and
        // accounts that do not exist would be offered.
        Kombo1[n]->setInsertPolicy(QComboBox::NoInsert);
        Kombo1[n]->setCompleter(nullptr);  // a typed number stays as typed
        Kombo1[n]->addItems(konten);
        // Adding entries selects the first one, so without this line each row would start with the
        // first account of the chart.
        Kombo1[n]->setCurrentIndex(-1);
        Kombo1[n]->lineEdit()->installEventFilter(this);
        Panel1[n] = new QLabel(this);
        Panel1[n]->setObjectName(form9_name("Panel1", i));
        Panel1[n]->setFrameShape(QFrame::Panel);
        Panel1[n]->setFrameShadow(QFrame::Sunken);
        Panel1[n]->setMinimumWidth(fontMetrics().horizontalAdvance(QString(30, QLatin1Char('n'))));
        Text1[n] = new QLineEdit(this);
        Text1[n]->setObjectName(form9_name("Text1", i));
        Text1[n]->installEventFilter(this);
        grundlage::eingabetaste_anbinden(Text1[n]);
        grundlage::zahlbox_einrichten(Text1[n], grundlage::freie_zahlregel());
        Text2[n] = new QLineEdit(this);
        Text2[n]->setObjectName(form9_name("Text2", i));
        Text2[n]->setMaxLength(40);  // the key's text keeps every character typed, a comma too
        MwSt_Kennung[n] = new QCheckBox(this);
        MwSt_Kennung[n]->setObjectName(form9_name("MwSt_Kennung", i));
        gitter->addWidget(Kombo1[n], i + 1, 0);
        gitter->addWidget(Panel1[n], i + 1, 1);
        gitter->addWidget(Text1[n], i + 1, 2);
        gitter->addWidget(Text2[n], i + 1, 3);
        gitter->addWidget(MwSt_Kennung[n], i + 1, 4);
        // The row number is captured by value, since i goes on counting. The connections must
        // exist before zeilen_zeigen runs, because setting the account texts there is what fills
        // the name panels.
        connect(Kombo1[n], &QComboBox::editTextChanged, this, [this, i] { zeile_nachsehen(i); });
        connect(Kombo1[n], &QComboBox::activated, this, [this, i] { zeile_nachsehen(i); });
    }
    aufbau->addLayout(gitter);
    Bezeichnung4 = new QLabel(this);
    Bezeichnung4->setObjectName(QStringLiteral("Bezeichnung4"));
    aufbau->addWidget(Bezeichnung4);

    zeilen_zeigen();
    // Keys whose account the chart does not hold are named at once.
    QStringList fehlende;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const QString konto = trimmen(gezeigt_[size_t(i)].Konto);
        QString nummer;
        // Rows without an account are unused and not reported. Row index 2 with the account 1776
        // is listed as "3 (1776)".
        if (!konto.isEmpty() && !steuerkonto_finden(konto, nummer))
            fehlende << QStringLiteral("%1 (%2)").arg(i + 1).arg(konto);
    }
    if (!fehlende.isEmpty())
        Bezeichnung4->setText(QStringLiteral("Das Konto fehlt im Kontenplan bei Steuerschlüssel ") +
                              fehlende.join(QStringLiteral(", ")) + QStringLiteral(" !"));
    grundlage::fenster_positionieren(this, 0, 0);
    warten_beenden();
}

// Called at opening and again when the user asks for the stored keys after a conflict; in that
// case whatever was typed is replaced. gezeigt_ and the fields must be renewed together, otherwise
// the next save would compare with a state the user did not see.
void Form9::zeilen_zeigen() {
    gezeigt_ = steuersaetze_vorlegen();
    for (size_t n = 0; n < gezeigt_.size(); ++n) {
        Kombo1[n]->setEditText(gezeigt_[n].Konto);
        Text1[n]->setText(gezeigt_[n].Satz);
        Text2[n]->setText(gezeigt_[n].Text);
        MwSt_Kennung[n]->setChecked(gezeigt_[n].MwSt != 0);
    }
}

// Shows the account's name, nothing for an empty box and "?" for an account not found. The name is
// read through the global Kontoposition, which belongs to the last lookup, so it must be read
// right after steuerkonto_finden.
void Form9::zeile_nachsehen(int zeile) {
    QString nummer;
    if (steuerkonto_finden(Kombo1[static_cast<size_t>(zeile)]->currentText(), nummer))
        Panel1[static_cast<size_t>(zeile)]->setText(rechts_trimmen(
            Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)].Namen1));
    else
        Panel1[static_cast<size_t>(zeile)]->setText(
            trimmen(Kombo1[static_cast<size_t>(zeile)]->currentText()).isEmpty() ? QString() : QStringLiteral("?"));
}

// Replaces the typed text by the number of the account found, so a short code turns into its
// number. Setting the text also refreshes the name panel through editTextChanged. An account not
// found stays as typed, with a message at the bottom.
bool Form9::konto_zeigen(int zeile) {
    QComboBox* k = Kombo1[static_cast<size_t>(zeile)];
    QString nummer;
    if (!steuerkonto_finden(k->currentText(), nummer)) {
        Bezeichnung4->setText(KONTO_FEHLT);
        return false;
    }
    k->setEditText(rechts_trimmen(nummer));
    Bezeichnung4->clear();
    return true;
}

void Form9::satz_verlassen(int zeile) {
    QLineEdit* f = Text1[static_cast<size_t>(zeile)];
    // A text that is no rate stays as typed, its words beside it.
    const Zahlbefund b = grundlage::zahlbox_lesen(f);
    // An accepted rate is rewritten in the common display form, so differently typed versions of
    // one rate look alike.
    if (b.genommen()) f->setText(steuersatz_anzeigen(b.wert));
}

// Collects the rows in key order, so that position n lines up with gezeigt_[n]. The VAT mark is
// written as -1 or 0, and zeilen_zeigen accepts any value but 0 as set.
Steuersatzzeilen Form9::zeilen() const {
    Steuersatzzeilen z;
    for (size_t n = 0; n < z.size(); ++n)
        z[n] = {Kombo1[n]->currentText(), grundlage::zahlbox_text(Text1[n]), Text2[n]->text(),
                MwSt_Kennung[n]->isChecked() ? int16_t(-1) : int16_t(0)};
    return z;
}

void Form9::ok() {
    // The rates are checked one after the other, and the first one refused stops the saving before
    // anything has been changed.
    for (QLineEdit* satz : Text1)
        if (!grundlage::zahlboxen_genommen({satz})) return;
    warten_beginnen();
    // Every row with an account shows that account's number (a short code becomes it).
    for (int i = STEUERSATZ_ZEILEN - 1; i >= 0; --i) konto_zeigen(i);
    // Rows without a valid account have just left their message here. It is dropped, because the
    // save reports a missing account itself and names its row.
    Bezeichnung4->clear();
    const Steuersatzausgang a = steuersaetze_speichern(gezeigt_, zeilen());
    warten_beenden();
    if (a.ergebnis == Steuersatzergebnis::gespeichert) {
        // accept() closes the dialog through done(). In the other outcomes the dialog stays open
        // with the rows as typed.
        gezeigt_ = steuersaetze_vorlegen();  // the keys as stored now
        accept();
    } else if (a.ergebnis == Steuersatzergebnis::fremd_geaendert) {
        // What was typed stays unless the user asks to see the keys as stored.
        Kombo1[static_cast<size_t>(a.zeile)]->setFocus();
        // Reloading also renews gezeigt_, so the next save starts from the keys as they are stored
        // now.
        grundlage::fremde_aenderung_melden(Eintragsausgang::fremd_geaendert, [this] { zeilen_zeigen(); });
    } else if (a.ergebnis == Steuersatzergebnis::konto_fehlt) {
        Bezeichnung4->setText(KONTO_FEHLT);
        Kombo1[static_cast<size_t>(a.zeile)]->setFocus();
        meldung_zeigen(QStringLiteral("Es wurden Konten, angegeben, die noch nicht existieren !"), MB_OK | MB_AUSRUF,
                       QStringLiteral("Fehler !"));
    }
    // A failed write was reported by the write itself; the rows stay for another try.
}

// accept() and reject() both arrive here. The mark limits the notice to one per dialog, and it is
// sent whether or not something was saved.
void Form9::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        emit benachrichtigung().stammdaten_geaendert(Stammdatenart::steuersaetze, QString());
    }
    QDialog::done(ergebnis);
}

bool Form9::eventFilter(QObject* ziel, QEvent* ereignis) {
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const size_t n = static_cast<size_t>(i);
        // Events can arrive while the constructor is still adding rows. The rows are created in
        // order, so the first gap means that none follow, and a null box must not be asked for its
        // line edit.
        if (!Kombo1[n] || !Text1[n]) break;  // rows still being built
        if (ziel == Kombo1[n]->lineEdit()) {
            if (ereignis->type() == QEvent::KeyRelease) {
                QLineEdit* f = Kombo1[n]->lineEdit();
                if (f->text().size() > 5) f->setText(f->text().left(5));
            } else if (ereignis->type() == QEvent::FocusOut) {
                konto_zeigen(i);
            }
        } else if (ziel == Text1[n] && ereignis->type() == QEvent::FocusOut) {
            satz_verlassen(i);
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form9::keyPressEvent(QKeyEvent* ereignis) {
    // Escape saves like the OK button. Passed on to QDialog, it would reject the dialog and drop
    // the input. If the save is refused, the dialog stays open.
    if (ereignis->key() == Qt::Key_Escape) {
        ok();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace zahlungen
