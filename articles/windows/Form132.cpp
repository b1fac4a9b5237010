/*
 * Collects the title, head and foot texts and the price parts for a printed article list, then
 * starts the print. The boxes are filled from the shared PreislistenLayout record when the window
 * is built, and on OK they are written back into it, tested for space on the page, stored and
 * printed, in that order. A refused text puts the earlier record back. One window is kept behind a
 * QPointer, through which it is shown and unloaded.
 */
#include "articles/windows/Form132.h"

#include "articles/artikeldatenbank.h"
#include "articles/preisliste.h"
#include "articles/windows/artikelfensterhilfe.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace artikel {

namespace {

// The program's one price-list window, when loaded.
QPointer<Form132>& preislistenfenster() {
    static QPointer<Form132> fenster;
    return fenster;
}

}  // namespace

Form132::Form132(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form132"));
    setWindowTitle(QStringLiteral("Artikelliste drucken"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setSizeConstraint(QLayout::SetFixedSize);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    SSCommand1 = grundlage::dialogknopf(this, QStringLiteral("SSCommand1"), QStringLiteral("i_abbrec"),
                                        QStringLiteral("Abbrechen"));
    SSCommand2 =
        grundlage::dialogknopf(this, QStringLiteral("SSCommand2"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leiste->addWidget(SSCommand1);
    leiste->addWidget(SSCommand2);
    leiste->addStretch();

    const auto textfeld = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromUtf8(name));
        // The limit also cuts a longer text set by the program, not just one typed.
        f->setMaxLength(254);
        return f;
    };
    auto* form = new QFormLayout;
    aufbau->addLayout(form);
    Text3 = textfeld("Text3");
    form->addRow(QStringLiteral("Bezeichnung der Artikel-Liste"), Text3);

    auto* anteile = new QGroupBox(QStringLiteral("Der Preis der Artikelliste besteht aus:"), this);
    auto* anteile_l = new QHBoxLayout(anteile);
    // The index ties caption, box and price part together: box 2, "Fremdleistungen", sets
    // Preisanteile[2] in drucken. Reordering the captions alone would make a box switch another
    // part than it names.
    const char* const arten[] = {"Material", "Lager", "Fremdleistungen", "Maschinen", "Lohn"};
    for (size_t i = 0; i < Check.size(); ++i) {
        Check[i] = new QCheckBox(QString::fromUtf8(arten[i]), anteile);
        Check[i]->setObjectName(QStringLiteral("Check(%1)").arg(i));
        Check[i]->setChecked(true);
        anteile_l->addWidget(Check[i]);
    }
    aufbau->addWidget(anteile);

    // The kind of list and of lines are shown as the list is printed: a sales list of the
    // short texts.
    auto* optionen = new QHBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral("Preise"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(QStringLiteral("Liste"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f1 = new QVBoxLayout(Frame1);
    auto* f2 = new QVBoxLayout(Frame2);
    const char* const preise[] = {"EK-Liste", "VK-Liste"};
    const char* const listen[] = {"Kurztext-Liste", "Langtext-Liste"};
    for (size_t i = 0; i < 2; ++i) {
        // Radio buttons exclude each other within one parent, so each pair needs its own frame to
        // hold its own choice.
        SSOption[i] = new QRadioButton(QString::fromUtf8(preise[i]), Frame1);
        SSOption[i]->setObjectName(QStringLiteral("SSOption(%1)").arg(i));
        f1->addWidget(SSOption[i]);
        SSOption2[i] = new QRadioButton(QString::fromUtf8(listen[i]), Frame2);
        SSOption2[i]->setObjectName(QStringLiteral("SSOption2(%1)").arg(i));
        f2->addWidget(SSOption2[i]);
    }
    SSOption[1]->setChecked(true);
    SSOption2[0]->setChecked(true);
    // Disabling a frame disables the buttons in it; drucken does not read them.
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    optionen->addWidget(Frame1);
    optionen->addWidget(Frame2);
    aufbau->addLayout(optionen);

    auto* texte = new QFormLayout;
    aufbau->addLayout(texte);
    // Created in the order shown, not by number, because Tab follows the order of creation by
    // default.
    Text1 = textfeld("Text1");
    Text5 = textfeld("Text5");
    Text2 = textfeld("Text2");
    Text4 = textfeld("Text4");
    texte->addRow(QStringLiteral("Text vor Artikel-Liste"), Text1);
    texte->addRow(QString(), Text5);
    texte->addRow(QStringLiteral("Text nach Artikel-Liste"), Text2);
    texte->addRow(QString(), Text4);

    grundlage::fenster_positionieren(this, 1, -1);
    // Has to come before the boxes are filled, as l below refers to the shared record itself and
    // not to a copy.
    preisliste_layout_lesen();
    const PreislistenLayoutSatz& l = PreislistenLayout;
    Text3->setText(l.AR_LISTE_BEZEICHNUNG);
    Text1->setText(l.AR_LISTE_KOPF_TEXT1);
    Text5->setText(l.AR_LISTE_KOPF_TEXT2);
    Text2->setText(l.AR_LISTE_FUSS_TEXT1);
    Text4->setText(l.AR_LISTE_FUSS_TEXT2);

    // Closing writes nothing back: the texts reach the layout only through drucken.
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);
    connect(SSCommand2, &QPushButton::clicked, this, &Form132::drucken);
}

bool Form132::drucken() {
    PreislistenLayoutSatz& l = PreislistenLayout;
    // The space test takes no arguments, so the new texts must already stand in the shared record
    // when it runs. This copy is what a refusal goes back to.
    const PreislistenLayoutSatz vorher = l;
    l.AR_LISTE_BEZEICHNUNG = Text3->text();
    l.AR_LISTE_KOPF_TEXT1 = Text1->text();
    l.AR_LISTE_KOPF_TEXT2 = Text5->text();
    l.AR_LISTE_FUSS_TEXT1 = Text2->text();
    l.AR_LISTE_FUSS_TEXT2 = Text4->text();
    // The texts are printed whole, wrapped where a line cannot hold them; texts that would
    // leave no room for the articles are refused, and nothing is stored or printed.
    if (!preisliste_seite_hat_platz()) {
        // Put back before the message opens, so that the refused texts are not in the shared
        // record while it waits for an answer.
        l = vorher;
        meldung_zeigen(QStringLiteral("Titel und Texte vor und nach der Artikel-Liste füllen in ihrer Schrift (%1, %2 "
                                      "Punkt) die ganze Seite: für die Artikel bleibt kein Platz.\rBitte kürzen Sie "
                                      "die Texte oder wählen Sie unter \"Formular-Einstellungen\" eine kleinere "
                                      "Schrift.")
                           .arg(l.AR_LISTE_KOPF_FONT, zahl_text_ohne_blank(l.AR_LISTE_KOPF_SIZE)),
                       MB_OK + MB_AUSRUF, QStringLiteral("Artikelliste drucken"));
        // Starts with the title and moves on only to a strictly longer text, so the earlier one
        // wins a tie. Lengths 40, 120, 120, 10 and 0 put the focus in Text1.
        QLineEdit* laengster = Text3;
        for (QLineEdit* t : {Text1, Text5, Text2, Text4})
            if (t->text().size() > laengster->text().size()) laengster = t;
        laengster->setFocus();
        laengster->selectAll();
        return false;
    }
    // Taken after the space test, so a refused attempt leaves the price parts of the last print.
    for (size_t i = 0; i < Check.size(); ++i) Preisanteile[i] = Check[i]->isChecked();
    // A layout that could not be stored has been reported; the list prints with it all the same.
    preisliste_layout_schreiben();
    // The layout is written before the target is asked for; the answer does not undo that, and the
    // method returns true whatever it is.
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Artikelliste ..."));
    preisliste_drucken(ziel);
    return true;
}

void preisliste_zeigen(QWidget* eltern) {
    // If the article database does not open, no window appears. The overview list's "Drucken"
    // button comes through here too.
    if (!artikeldatenbank_oeffnen(0, 0)) return;
    einzelfenster_zeigen(preislistenfenster(), eltern);
}

// Deleting a null pointer does nothing, so this may be called with no window loaded; afterwards
// the QPointer is null again.
void preislistenfenster_entladen() { delete preislistenfenster().data(); }

}  // namespace artikel
