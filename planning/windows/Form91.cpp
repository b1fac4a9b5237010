/*
 * Calculates the interest of one account for a period from a debit and a credit rate. The entries
 * go as a Zinseingabe to the free function zinszahlen_berechnen; its rows fill the grid and its
 * totals the labels below. The account box is checked separately, on each change of its text by
 * konto_zeigen and on leaving it by konto_verlassen. Both read the global Kontoposition directly
 * after a successful konto_pruefen, and no other account check may come between the two.
 */
#include "planning/windows/Form91.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/gitter.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "planning/zinsrechner.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace planung {

namespace {

// Used for captions and for result labels alike; the latter start without text and are filled
// later.
QLabel* zinsfeld(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// A box of the window: a rate (a number box) or a date ("dd.mm", a comma typed as a point).
QLineEdit* zinseingabe(QWidget* eltern, const QString& name, bool satz) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    grundlage::eingabetaste_anbinden(t);
    if (satz)
        grundlage::zahlbox_einrichten(t, grundlage::freie_zahlregel());
    else
        grundlage::komma_als_punkt(t);
    return t;
}

}  // namespace

Form91::Form91(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form91"));
    setWindowTitle(QStringLiteral("Konto-Korrent-Berechnung"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    QPushButton* Befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("Befehl1"), QStringLiteral("i_abbrec"),
                                                  QStringLiteral("Abbrechen"));
    QPushButton* Befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("Befehl2"), QStringLiteral("i_berech"),
                                                  QStringLiteral("Berechnen"));
    knoepfe->addWidget(Befehl1);
    knoepfe->addWidget(Befehl2);
    knoepfe->addStretch(1);
    connect(Befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(Befehl2, &QPushButton::clicked, this, [this] { zinszahlen_berechnen(); });

    auto* raster = new QGridLayout;
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Without this, Enter would add whatever was typed to the list of accounts.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Text1 = zinseingabe(this, QStringLiteral("Text1"), true);
    Text2 = zinseingabe(this, QStringLiteral("Text2"), true);
    Text3 = zinseingabe(this, QStringLiteral("Text3"), false);
    Text4 = zinseingabe(this, QStringLiteral("Text4"), false);
    // Pairs each caption with its entry widget in row order. It copies the pointers, so Combo1 and
    // Text1 to Text4 must be created before it.
    const struct {
        const char* name;
        const char* text;
        QWidget* feld;
    } eingaben[] = {{"Label1", "Konto", Combo1},
                    {"Label2", "Zinsen-Soll", Text1},
                    {"Label3", "Zinsen-Haben", Text2},
                    {"Label4", "Datum von:", Text3},
                    {"Label5", "Datum bis:", Text4}};
    int z = 0;
    for (const auto& e : eingaben) {
        raster->addWidget(zinsfeld(this, QString::fromLatin1(e.name), QString::fromUtf8(e.text)), z, 0);
        // z++ stands in the second call on purpose: caption and field use the same row, and the
        // count moves on after both.
        raster->addWidget(e.feld, z++, 1);
    }
    Bezeichnung10 = zinsfeld(this, QStringLiteral("Bezeichnung10"));
    raster->addWidget(Bezeichnung10, 0, 2);
    gitter_ = new grundlage::Gitter(1, 5, this);
    gitter_->setObjectName(QStringLiteral("gitter(0)"));
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    // The grid's own headers are hidden, so the headings are ordinary cells in row 0. Results must
    // start at row 1 to leave them standing.
    const QStringList kopf = {QStringLiteral("Datum"), QStringLiteral("Summe"), QStringLiteral("Tage"),
                              QStringLiteral("# S"), QStringLiteral("# H")};
    const int breiten[] = {697, 1000, 1000, 1000, 1000};
    for (int s = 0; s < 5; ++s) {
        gitter_->setColumnWidth(s, pixel_aus_twips(breiten[s]));
        auto* zelle = new QTableWidgetItem(kopf[s]);
        zelle->setTextAlignment((s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        gitter_->setItem(0, s, zelle);
    }
    // Starts in row 1 and spans four rows, beside the rates and dates. Row 0 of that column
    // belongs to the account name.
    raster->addWidget(gitter_, 1, 2, 4, 1);
    spalte->addLayout(raster);

    auto* summen = new QGridLayout;
    // The numbers run by row: 1 and 2 are the interest numbers and interest of the debit side, 3
    // and 4 those of the credit side, 5 the days.
    Bezeichnung1 = zinsfeld(this, QStringLiteral("Bezeichnung1"));
    Bezeichnung2 = zinsfeld(this, QStringLiteral("Bezeichnung2"));
    Bezeichnung3 = zinsfeld(this, QStringLiteral("Bezeichnung3"));
    Bezeichnung4 = zinsfeld(this, QStringLiteral("Bezeichnung4"));
    Bezeichnung5 = zinsfeld(this, QStringLiteral("Bezeichnung5"));
    for (QLabel* l : {Bezeichnung1, Bezeichnung2, Bezeichnung3, Bezeichnung4, Bezeichnung5})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summen->addWidget(zinsfeld(this, QStringLiteral("Label6"), QStringLiteral("Zinszahlen/Zinsen-Soll")), 0, 0);
    summen->addWidget(Bezeichnung1, 0, 1);
    summen->addWidget(Bezeichnung2, 0, 2);
    summen->addWidget(zinsfeld(this, QStringLiteral("Label7"), QStringLiteral("Zinszahlen/Zinsen-Haben")), 1, 0);
    summen->addWidget(Bezeichnung3, 1, 1);
    summen->addWidget(Bezeichnung4, 1, 2);
    summen->addWidget(zinsfeld(this, QStringLiteral("Label8"), QStringLiteral("Tage")), 2, 0);
    summen->addWidget(Bezeichnung5, 2, 1);
    QLabel* hinweis = zinsfeld(this, QStringLiteral("Label9"),
                               QStringLiteral("Es besteht hier noch keine absolute Sicherheit, ob dieses Modul richtig "
                                              "rechnet. Dies muß noch sehr gründlich nachgeprüft werden."));
    hinweis->setWordWrap(true);
    summen->addWidget(hinweis, 0, 3, 3, 1);
    spalte->addLayout(summen);

    // The accounts of the chart, as the program lists them.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                Combo1->addItem(kontotext_bilden(slot, klasse));
    // Adding the first item to an empty combo box selects it. The choice and the text are reset so
    // that the window opens with no account, and this happens before the connect below, so
    // konto_zeigen is not run by the filling.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { konto_zeigen(); });
    Combo1->installEventFilter(this);
    // An editable combo box contains a line edit of its own, so the end of the entry may be
    // reported by either widget. Both are watched.
    if (Combo1->lineEdit()) Combo1->lineEdit()->installEventFilter(this);
    grundlage::fenster_positionieren(this, 0, -1);
}

// Looks the account up while it is being typed. An entry not yet recognised changes nothing here,
// so the name found before stays until another matches or the box is left. The checked text is
// dropped, since rewriting the box would disturb the typing.
void Form91::konto_zeigen() {
    QString konto = Combo1->currentText();
    if (konto_pruefen(konto))
        Bezeichnung10->setText(
            text_fest(Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1, 40));
}

// The final check on leaving the box. Unlike konto_zeigen it puts the text back as konto_pruefen
// left it, and reports an unknown account by "?" and a message in the status line, which is
// emptied first so that an earlier message does not linger.
void Form91::konto_verlassen() {
    statuszeile_setzen(QString(), QString());
    QString konto = Combo1->currentText();
    if (konto_pruefen(konto)) {
        const QString name = Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1;
        // setEditText would otherwise signal a text change and send the same account through
        // konto_zeigen again.
        QSignalBlocker sperre(Combo1);
        Combo1->setEditText(konto);
        Bezeichnung10->setText(text_fest(name, 40));
    } else {
        statuszeile_setzen(QStringLiteral("Dieses Konto gibt es nicht !"), QString());
        Bezeichnung10->setText(QStringLiteral("?"));
    }
}

// Reacts when the focus goes out of the box, but not while the combo box still holds it. The event
// is passed on in either case, because the widgets need it for their own focus handling.
bool Form91::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusOut && (ziel == Combo1 || ziel == Combo1->lineEdit()) && !Combo1->hasFocus())
        konto_verlassen();
    return QWidget::eventFilter(ziel, ereignis);
}

// Checks the two rates, calculates, and shows the result. Each early return comes before the first
// write to the grid, so a refused calculation leaves the figures of the previous one on display.
void Form91::zinszahlen_berechnen() {
    if (!grundlage::zahlboxen_genommen({Text1, Text2})) return;
    warten_beginnen();
    const Zinseingabe eingabe{Combo1->currentText(), grundlage::zahlbox_text(Text1), grundlage::zahlbox_text(Text2),
                              Text3->text(), Text4->text()};
    Zinsergebnis e;
    QString meldung;
    // The :: selects the free function; the plain name would mean this method. It fills e and
    // meldung by reference, and the return value decides which of them is used.
    const Zinsausgang ausgang = ::zinszahlen_berechnen(eingabe, e, meldung);
    // Ends the waiting state before any of the returns below and before the message box opens, so
    // no path leaves it switched on.
    warten_beenden();
    // Returns without a message of its own, unlike the other failures, which show the text in
    // meldung.
    if (ausgang == Zinsausgang::konto_fehlt) return;
    if (ausgang != Zinsausgang::berechnet) {
        meldung_zeigen(meldung, MB_OK + MB_AUSRUF, QStringLiteral("Konto-Korrent-Berechnung"));
        return;
    }
    // One row more than the result for the headings: three result rows give 4, with Zeilen[0] in
    // grid row 1. A shorter result drops the surplus rows of an earlier one, and an empty one
    // leaves just the headings.
    gitter_->setRowCount(int(e.Zeilen.size()) + 1);
    for (int r = 0; r < int(e.Zeilen.size()); ++r) {
        const auto texte = zinszeile_texte(e.Zeilen[size_t(r)]);
        for (int s = 0; s < 5; ++s) {
            auto* zelle = new QTableWidgetItem(texte[size_t(s)]);
            zelle->setTextAlignment((s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // setItem takes ownership of the new cell and deletes the one it replaces, so repeated
            // calculations do not pile up items.
            gitter_->setItem(r + 1, s, zelle);
        }
    }
    // The totals are taken from the result as calculated, not added up from the grid's texts. They
    // are written after the rows, so rows and totals come from the same calculation.
    Bezeichnung5->setText(betrag_formatieren(e.Tage, 0, -1, 0, 2));
    Bezeichnung1->setText(betrag_formatieren(e.Zinszahlen_Soll, 0, -1, -1, 2));
    Bezeichnung3->setText(betrag_formatieren(e.Zinszahlen_Haben, 0, -1, -1, 2));
    Bezeichnung2->setText(betrag_formatieren(e.Zinsen_Soll, 0, -1, -1, 2));
    Bezeichnung4->setText(betrag_formatieren(e.Zinsen_Haben, 0, -1, -1, 2));
}

}  // namespace planung
