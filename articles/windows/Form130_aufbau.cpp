// The article window's controls: the button bar, the key list with its quick find, the
// search panel and the five pages with their inputs.
#include "articles/windows/Form130.h"

#include "addresses/adressuebergabe.h"
#include "articles/artikelfelder.h"
#include "articles/windows/stammfensterteile.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace artikel {

namespace {

// The position in the array is the search kind: the panel's loop takes the caption for kind art
// from here and passes the same number to artikel_suchen. The loop runs up to and including
// SUCHART_KOMPLETT, so the full list must stay the last caption and the array must reach that
// index.
const char* const SUCHKNOEPFE[] = {"in Schlüssel suchen",    "in Kurztext suchen",    "in Langtext suchen",
                                   "in EAN-Code suchen",     "in GH-Code suchen",     "in Herst.-Nr.suchen",
                                   "nach Hersteller suchen", "nach MatchCode suchen", "Komplettliste"};

// Counted in characters of the box, where a line break is one. langtext() turns each break of a
// changed text into CR LF, so 2400 characters with 10 breaks leave the window as 2410.
constexpr qsizetype ARTIKELFENSTER_LANGTEXT_HOECHSTENS = 2400;

}  // namespace

// Builds the widgets once and wires them to the window's procedures. The Text1 inputs come first,
// as children of the dialog, and move to their page when a layout takes them up. Handlers are
// connected before some panels exist, so they must read the member pointers when they run, not
// while the window is built. No article is read here; the inputs stay empty until artikel_anzeigen
// fills them.
void Form130::aufbauen() {
    // Gives a control its name and enters it in steuer_ under that name. eingaben_setzen and
    // eingaben find their controls through this table, so a control of an article field that is
    // not registered here is neither filled nor collected.
    auto merke = [this](QWidget* w, const QString& name) {
        w->setObjectName(name);
        steuer_.insert(name, w);
        return w;
    };
    // All 66 indexes must exist, the hidden inputs included: artikel_anzeigen clears 0 to 25 and
    // eingaben_leeren runs over a range, both without testing for a missing input. On this hash,
    // [] with an unknown index would insert a null pointer.
    for (int i = 0; i <= 65; ++i) {
        auto* e = new QLineEdit(this);
        merke(e, QStringLiteral("Text1(%1)").arg(i));
        text1_.insert(i, e);
        e->installEventFilter(this);
        // A number input reads what is typed as every number box does; what it cannot read is
        // said beside it, and storing refuses it.
        if (artikel_zahlenfeld(e->objectName())) grundlage::zahlbox_einrichten(e, artikel_zahlregel);
        // The rule gets a copy of the name, since it is asked long after this loop has gone on to
        // the next input.
        if (artikel_ganzzahlfeld(e->objectName()))
            grundlage::zahlbox_einrichten(e, [n = e->objectName()] { return artikel_ganzzahlregel(n); });
        // textEdited comes only from the user's typing, not from setText, so filling the inputs
        // with an article does not mark them as changed here.
        connect(e, &QLineEdit::textEdited, this, [this, i] {
            geaendert = true;
            // Text1(0) is the article's key. After storing, artikel_speichern reads this mark and
            // fills the key list again, or repeats the last search, so that the list shows the new
            // key.
            if (i == 0) schluessel_geaendert = true;
            if (i == 60 || i == 61) {
                // The material value follows the gross price and its discount; while either
                // holds no number it shows nothing.
                const Artikeleingaben w = rechenwerte({{QStringLiteral("Text1(60)"), text1_[60]->text()},
                                                       {QStringLiteral("Text1(61)"), text1_[61]->text()}});
                // Both boxes have to be readable: with a valid gross price and letters in the
                // discount, the material value is emptied instead of being worked out from half
                // the input.
                const bool lesbar =
                    grundlage::zahlbox_lesen(text1_[60]).genommen() && grundlage::zahlbox_lesen(text1_[61]).genommen();
                // Setting Text1(1) by program sends its textChanged but no textEdited. The prices
                // therefore follow through the handler below, without another mark as changed.
                text1_[1]->setText(lesbar ? materialwert_aus_brutto(w.value(QStringLiteral("Text1(60)")),
                                                                    w.value(QStringLiteral("Text1(61)")))
                                          : QString());
            }
        });
        // textChanged also comes when the program sets a text, so the prices follow a displayed
        // article as well as typing. An address shown for the old supplier key is hidden as soon
        // as Text1(11) changes. SSPanel2 is null until the first page is built, hence the test.
        connect(e, &QLineEdit::textChanged, this, [this, i] {
            preise_berechnen();
            if (i == 11 && SSPanel2) SSPanel2->hide();
        });
    }
    text1_[0]->setMaxLength(50);
    text1_[13]->setMaxLength(40);
    text1_[34]->setMaxLength(40);
    // These four form the first supplier row of "Kalk-Werte 2" (14 + 0, 19 + 0, 20 + 0 and 29 + 0
    // in the loop there). The user can't type into them, but setText still fills them.
    for (int i : {14, 19, 20, 29}) text1_[i]->setReadOnly(true);
    QFont fest(QStringLiteral("Monospace"));
    // Where no font named "Monospace" is installed, the hint makes Qt look for another typewriter
    // font.
    fest.setStyleHint(QFont::TypeWriter);
    text1_[13]->setFont(fest);
    text1_[34]->setFont(fest);

    auto* haupt = new QVBoxLayout(this);
    // The actions capture only this and look up SSPanel1, Picture2 and the other widgets when a
    // button is pressed. That is why the bar can be created before them.
    const grundlage::Knopfleiste leiste = grundlage::knopfleiste_anlegen(
        this, haupt, QStringLiteral("Menue_Leiste"),
        {{"Command3D1", "Abbrechen", "i_abbrec", "Die Artikelverwaltung wird beendet ...", "Sichern", 0,
          [this] { abbrechen(); }},
         grundlage::hinzufuegen_knopf([this] { hinzufuegen(); }),
         grundlage::aendern_knopf([this] { aendern(); }),
         grundlage::loeschen_knopf([this] { artikelsatz_loeschen(); }),
         {"Command3D4", "Neu", "i_neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", Qt::Key_F5,
          [this] { neu_eingeben(); }},
         {"Command3D2", "Security", "", "Die Kalkulationswerte werden vor neugierigen Blicken geschützt ...",
          "Security", Qt::Key_F6, [this] { Picture2->setVisible(!Picture2->isVisible()); }},
         {"Command3", "Zwisch-Abl.", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7,
          [this] {
              // Takes the key and long text as they stand in the inputs, stored or not, with a
              // blank between them and a CR LF at the end.
              QApplication::clipboard()->setText(text1_[0]->text() + QLatin1Char(' ') + langtext() +
                                                 QStringLiteral("\r\n"));
          }},
         {"Befehl8_130", "Ablage", "i_ablage", "Übergabe an Quotarix ...", "Übergabe", Qt::Key_F8,
          [this] { artikel_uebergeben(); }},
         {"Befehl9_130", "Suchen", "i_suchen", "Im Artikelstamm suchen ...", "Suchen", Qt::Key_F9,
          [this] { suchpanel_umschalten(SSPanel1, steuer_.value(QStringLiteral("SSPanel4"))); }}});
    merke(leiste.leiste, leiste.leiste->objectName());
    // The bar has already named its buttons; entering them under those names makes them available
    // through steuerelement().
    for (QPushButton* b : leiste.knoepfe) merke(b, b->objectName());

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    auto* kopf = new QPushButton(QStringLiteral("Schlüssel"), this);
    kopf->setFlat(true);
    merke(kopf, QStringLiteral("SSPanel3"));
    links->addWidget(kopf);
    List1 = new QListWidget(this);
    merke(List1, QStringLiteral("List1"));
    List1->setMinimumWidth(137);
    links->addWidget(List1, 1);
    Text3 = new QLineEdit(this);
    merke(Text3, QStringLiteral("Text3"));
    links->addWidget(Text3);
    connect(kopf, &QPushButton::clicked, this,
            [this] { List1->setMinimumWidth(List1->minimumWidth() < 137 * 2060 / 2055 ? 213 : 137); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // The row is -1 when the list loses its current entry, for instance on being emptied; then
        // there is nothing to load. While the quick find runs, a moved mark must not load an
        // article either.
        if (zeile >= 0 && !schnellsuche_laeuft_) liste_gewaehlt();
    });
    // A click on the row that is already current sends no currentRowChanged, so this connection is
    // what reads that article again. A click on another row runs liste_gewaehlt through both
    // signals.
    connect(List1, &QListWidget::itemClicked, this, [this] { liste_gewaehlt(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        if (Auswahlmodus) artikel_uebergeben();
    });
    connect(Text3, &QLineEdit::textChanged, this, &Form130::schnellsuche_geaendert);

    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts, 1);
    auto* titel = new QLabel(QStringLiteral("Artikel"), this);
    merke(titel, QStringLiteral("SSPanel4"));
    rechts->addWidget(titel);
    auto* oben = new QGridLayout;
    rechts->addLayout(oben);
    oben->addWidget(new QLabel(QStringLiteral("Schlüssel"), this), 0, 0);
    oben->addWidget(text1_[0], 0, 1);
    const QList<QPair<const char*, int>> blaetter = {{"<<", -2}, {"<", -1}, {">", 1}, {">>", 2}};
    int spalte = 2;
    for (const auto& [text, richtung] : blaetter) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        // In a dialog, Enter in an input would otherwise press an auto-default button, and
        // browsing would start in the middle of typing.
        b->setAutoDefault(false);
        // A plain copy, because a name from a structured binding can't be captured by a lambda
        // before C++20.
        const int r = richtung;
        connect(b, &QPushButton::clicked, this, [this, r] { blaettern(r); });
        oben->addWidget(b, 0, spalte++);
    }
    oben->addWidget(new QLabel(QStringLiteral("Artikel- Kurztext"), this), 1, 0);
    oben->addWidget(text1_[13], 1, 1, 1, 5);
    SSCheck1 = new QCheckBox(QStringLiteral("Liste"), this);
    merke(SSCheck1, QStringLiteral("SSCheck1"));
    // clicked comes from the user only; setChecked in eingaben_setzen does not send it.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { geaendert = true; });
    oben->addWidget(SSCheck1, 2, 0);
    oben->addWidget(text1_[34], 2, 1, 1, 5);
    oben->addWidget(new QLabel(QStringLiteral("Langtext"), this), 3, 0);
    Text2 = new QPlainTextEdit(this);
    merke(Text2, QStringLiteral("Text2"));
    Text2->setFont(fest);
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        // Typing stops at the limit: what was just typed beyond it goes again. A longer
        // stored text is shown and kept whole.
        const qsizetype laenge = Text2->toPlainText().size();
        // The limit is the larger of 2400 and the length after the last change. A stored text of
        // 3000 characters takes no more than 3000, and once it is cut to 2900, no more than 2900.
        const qsizetype grenze = std::max(ARTIKELFENSTER_LANGTEXT_HOECHSTENS, text2_laenge_);
        if (!text2_programm_ && laenge > grenze) {
            QTextCursor c = Text2->textCursor();
            const int bis = c.position();
            // Selects the surplus just before the cursor, where the typed or pasted text ends.
            // Example: 5 characters pasted at position 10 of a text of 2399 give 2404 with the
            // cursor at 15; the surplus is 4, so positions 11 to 15 are removed.
            c.setPosition(std::max(0, bis - static_cast<int>(laenge - grenze)));
            c.setPosition(bis, QTextCursor::KeepAnchor);
            // removeSelectedText sends textChanged again, into this same handler; the flag keeps
            // that inner call from trimming.
            text2_programm_ = true;
            c.removeSelectedText();
            text2_programm_ = false;
        }
        // Measured again, since the text may just have been shortened. Program changes are counted
        // too, which is how a longer stored text raises the limit.
        text2_laenge_ = Text2->toPlainText().size();
        // This is also set when the program fills the box. Code that shows an article must
        // therefore reset geaendert after artikel_anzeigen, as blaettern, liste_gewaehlt and
        // artikel_speichern do.
        geaendert = true;
    });
    oben->addWidget(Text2, 3, 1, 1, 5);

    SSPanel1 = new QWidget(this);
    merke(SSPanel1, QStringLiteral("SSPanel1"));
    auto* such_l = new QVBoxLayout(SSPanel1);
    for (int art = 0; art <= SUCHART_KOMPLETT; ++art) {
        auto* b = new QPushButton(QString::fromUtf8(SUCHKNOEPFE[art]), SSPanel1);
        b->setAutoDefault(false);
        b->setObjectName(QStringLiteral("Suchknopf(%1)").arg(art));
        such_l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, art] {
            // Kept beyond this click: after a changed key is stored, artikel_speichern uses it to
            // choose between the full list and the same kind of search.
            suchart = art;
            SSPanel1->hide();
            if (art == SUCHART_KOMPLETT) {
                warten_beginnen();
                artikelliste_fuellen();
                warten_beenden();
                return;
            }
            grundlage::suchbegriff_abfragen(Suchbegriff);
            artikel_suchen(art);
        });
    }
    suchpanel_anlegen(SSPanel1);

    auto* unten = new QHBoxLayout;
    rechts->addLayout(unten, 1);
    Outline1 = new QListWidget(this);
    merke(Outline1, QStringLiteral("Outline1"));
    // The row number is the page number handed to artikelseite_zeigen, so the order here must
    // match the pages built below: "Weiteres" is row 4 and Pic_Kenn(4).
    Outline1->addItems({QStringLiteral("Material"), QStringLiteral("Kalk-Werte 2"), QStringLiteral("Lieferanten"),
                        QStringLiteral("Berechnungen"), QStringLiteral("Weiteres")});
    Outline1->setMaximumWidth(120);
    unten->addWidget(Outline1);
    connect(Outline1, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i >= 0) artikelseite_zeigen(i);
    });
    seiten = new QStackedWidget(this);
    unten->addWidget(seiten, 1);
    QWidget* seite[5];
    for (int i = 0; i < 5; ++i) {
        seite[i] = new QWidget(seiten);
        merke(seite[i], QStringLiteral("Pic_Kenn(%1)").arg(i));
        seiten->addWidget(seite[i]);
        // A number input that refuses its text shows its page first.
        grundlage::seite_anmelden(seite[i], Outline1, i);
    }
    // Makes an input outside the Text1 array. Several carry a Combo name but are line edits;
    // eingaben_setzen and eingaben go by the widget's type, so this works. Typing marks the
    // article as changed but does not recalculate the prices.
    auto kasten = [&](const char* name, QWidget* eltern) {
        auto* e = new QLineEdit(eltern);
        merke(e, QString::fromUtf8(name));
        e->installEventFilter(this);
        if (artikel_ganzzahlfeld(e->objectName()))
            grundlage::zahlbox_einrichten(e, [n = e->objectName()] { return artikel_ganzzahlregel(n); });
        connect(e, &QLineEdit::textEdited, this, [this] { geaendert = true; });
        return e;
    };

    // Material: the cost table and the supplier, unit and group inputs.
    auto* g = new QGridLayout(seite[0]);
    const char* koepfe[] = {"Kostenart", "Brutto", "Rabatt%", "EK", "Zu-Fakt.", "VK"};
    for (int s = 0; s < 6; ++s) g->addWidget(new QLabel(QString::fromUtf8(koepfe[s]), seite[0]), 0, s);
    // Row i holds the purchase value in Text1(2i + 1) and the surcharge factor in Text1(2i + 2):
    // row 0 uses 1 and 2, row 4 uses 9 and 10. Only row 0 has a gross price and discount.
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i] = new QLabel(seite[0]);
        merke(Kosten_Art[i], QStringLiteral("Kosten_Art(%1)").arg(i));
        g->addWidget(Kosten_Art[i], i + 1, 0);
        if (i == 0) {
            g->addWidget(text1_[60], 1, 1);
            g->addWidget(text1_[61], 1, 2);
        }
        // Stands in the discount column of the last cost row, directly before Text1(9), so that
        // input is labelled as minutes.
        if (i == 4) g->addWidget(new QLabel(QStringLiteral("Minuten:"), seite[0]), 5, 2);
        g->addWidget(text1_[2 * i + 1], i + 1, 3);
        g->addWidget(text1_[2 * i + 2], i + 1, 4);
        zw_summe[i] = new QLabel(seite[0]);
        merke(zw_summe[i], QStringLiteral("zw_summe(%1)").arg(i));
        g->addWidget(zw_summe[i], i + 1, 5);
    }
    g->addWidget(new QLabel(QStringLiteral("Summe"), seite[0]), 6, 0);
    Text4 = new QLineEdit(seite[0]);
    Text4->setReadOnly(true);
    merke(Text4, QStringLiteral("Text4"));
    g->addWidget(Text4, 6, 5);
    Label8 = new QLabel(seite[0]);
    merke(Label8, QStringLiteral("Label8"));
    g->addWidget(Label8, 7, 5);
    g->addWidget(new QLabel(QStringLiteral("Lieferant"), seite[0]), 0, 6);
    g->addWidget(text1_[11], 1, 6);
    auto* command9 = new QPushButton(QStringLiteral("A"), seite[0]);
    merke(command9, QStringLiteral("Command9"));
    grundlage::statushilfe_anbinden(
        command9, QStringLiteral("Adressenverwaltung aufrufen, um den Adressenschlüssel zu hinterlegen ..."),
        QStringLiteral("Adressenschlüssel"));
    // The supplier is the key of an address picked from the address book, taken only
    // when an address was handed over.
    command9_ = command9;
    // clicked reports the left button only, so a right click on "A" has to be caught by the event
    // filter.
    command9->installEventFilter(this);
    connect(command9, &QPushButton::clicked, this, [this] {
        SSPanel2->hide();
        if (const auto adresse = adresse_waehlen()) {
            grundlage::begrenzt_setzen(text1_[11], adresse->wert(QStringLiteral("Schluessel")));
            // The key was set by program, which sends no textEdited, so the change is marked by
            // hand.
            geaendert = true;
        }
    });
    g->addWidget(command9, 1, 7);
    g->addWidget(new QLabel(QStringLiteral("Lieferanten-Nummer"), seite[0]), 2, 6);
    g->addWidget(text1_[12], 3, 6);
    g->addWidget(new QLabel(QStringLiteral("Änderung"), seite[0]), 4, 6);
    Panel3D1 = new QLabel(seite[0]);
    merke(Panel3D1, QStringLiteral("Panel3D1"));
    g->addWidget(Panel3D1, 5, 6);
    g->addWidget(new QLabel(QStringLiteral("Warengr."), seite[0]), 6, 6);
    Combo1 = new QComboBox(seite[0]);
    merke(Combo1, QStringLiteral("Combo1"));
    connect(Combo1, &QComboBox::activated, this, [this] { geaendert = true; });
    g->addWidget(Combo1, 7, 6);
    g->addWidget(new QLabel(QStringLiteral("Preiseinheit"), seite[0]), 8, 0);
    Combo8 = new QComboBox(seite[0]);
    Combo8->setEditable(true);
    merke(Combo8, QStringLiteral("Combo8"));
    // A price unit or quantity unit chosen or typed marks the article as changed.
    connect(Combo8, &QComboBox::activated, this, [this] { geaendert = true; });
    // activated reports a chosen entry, not each typed character, so the box's line edit is
    // connected as well.
    connect(Combo8->lineEdit(), &QLineEdit::textEdited, this, [this] { geaendert = true; });
    g->addWidget(Combo8, 8, 1);
    g->addWidget(new QLabel(QStringLiteral("Mengeneinh."), seite[0]), 8, 2);
    Combo7 = new QComboBox(seite[0]);
    Combo7->setEditable(true);
    merke(Combo7, QStringLiteral("Combo7"));
    connect(Combo7, &QComboBox::activated, this, [this] { geaendert = true; });
    connect(Combo7->lineEdit(), &QLineEdit::textEdited, this, [this] { geaendert = true; });
    g->addWidget(Combo7, 8, 3);
    g->addWidget(new QLabel(QStringLiteral("Rabatt-Gruppe"), seite[0]), 8, 4);
    g->addWidget(kasten("Combo12", seite[0]), 8, 5);
    auto* r_knopf = new QPushButton(QStringLiteral("R"), seite[0]);
    merke(r_knopf, QStringLiteral("Command15"));
    g->addWidget(r_knopf, 8, 6);
    Picture2 = new QWidget(seite[0]);
    merke(Picture2, QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    // Lies outside the grid at a fixed place. Being created after the cost table with a filled
    // background, it covers that part of the page when "Security" shows it.
    Picture2->setGeometry(160, 24, 217, 102);
    Picture2->hide();
    // The supplier's address: six lines over the page, hidden until "A" is right-clicked.
    auto* adresse = new QFrame(seite[0]);
    adresse->setFrameStyle(QFrame::Panel | QFrame::Raised);
    adresse->setAutoFillBackground(true);
    SSPanel2 = merke(adresse, QStringLiteral("SSPanel2"));
    auto* adresse_l = new QVBoxLayout(adresse);
    // The order is that of adresszeilen: index 0 is Label6, index 2 is Label56.
    const char* adressnamen[] = {"Label6", "Label7", "Label56", "Label57", "Label58", "Label59"};
    for (int z = 0; z < 6; ++z) {
        adresszeilen[z] = new QLabel(adresse);
        merke(adresszeilen[z], QString::fromLatin1(adressnamen[z]));
        adresse_l->addWidget(adresszeilen[z]);
    }
    adresse->hide();

    // Kalk-Werte 2: four supplier rows (the fifth is hidden).
    auto* g1 = new QGridLayout(seite[1]);
    const char* k1[] = {"Lieferant", "EK", "Faktor", "Lief.-Nummer"};
    for (int s = 0; s < 4; ++s) g1->addWidget(new QLabel(QString::fromUtf8(k1[s]), seite[1]), 0, s + 1);
    // The supplier inputs lie in three runs of indexes. Row r = 3 takes Text1(17), Text1(25),
    // Text1(26) and Text1(32); the fifth row would be 18, 27, 28 and 33, which the last loop
    // hides.
    for (int r = 0; r < 4; ++r) {
        g1->addWidget(new QLabel(QStringLiteral("Lieferant %1").arg(r + 1), seite[1]), r + 1, 0);
        g1->addWidget(text1_[14 + r], r + 1, 1);
        g1->addWidget(text1_[19 + 2 * r], r + 1, 2);
        g1->addWidget(text1_[20 + 2 * r], r + 1, 3);
        g1->addWidget(text1_[29 + r], r + 1, 4);
    }
    // At the end of each supplier row its hand-over; the fifth row is hidden with its button.
    for (int r = 0; r < 5; ++r) {
        auto* b = new QPushButton(QStringLiteral("Ablage"), seite[1]);
        b->setAutoDefault(false);
        // Names start at 3 while rows count from 1: r = 0 gives SSCommand3 for supplier 1, r = 4
        // gives SSCommand7 for supplier 5.
        merke(b, QStringLiteral("SSCommand%1").arg(r + 3));
        const int zeile = r + 1;
        connect(b, &QPushButton::clicked, this, [this, zeile] { lieferant_uebergeben(zeile); });
        if (r < 4)
            g1->addWidget(b, r + 1, 5);
        else
            b->hide();
    }
    // Lieferanten, Berechnungen, Weiteres: label and input in rows.
    auto formular = [&](QWidget* s, const QList<QPair<const char*, QWidget*>>& zeilen) {
        // Adding a row moves its input from the dialog to the page, so an input can stand on one
        // page only.
        auto* f = new QFormLayout(s);
        for (const auto& [text, w] : zeilen) f->addRow(QString::fromUtf8(text), w);
    };
    formular(seite[2], {{"EAN-Code", text1_[35]},
                        {"GH-Code", text1_[36]},
                        {"Hersteller-Nr.", text1_[37]},
                        {"Typbezeichnung des Herstellers", text1_[38]},
                        {"Herstellername", text1_[39]},
                        {"Matchcode", text1_[40]},
                        {"Ursprungsland", kasten("Combo4", seite[2])},
                        {"Ursprung", kasten("Combo5", seite[2])},
                        {"Ursprung BRD", kasten("Combo13", seite[2])},
                        {"Zolltarif-Nr.", text1_[41]},
                        {"Katalogseite", text1_[42]}});
    formular(seite[3], {{"Gewicht", text1_[43]},
                        {"Verpackungs- menge", text1_[44]},
                        {"Verpackungs- art", kasten("Combo6", seite[3])},
                        {"bes.-Maßeinheit", text1_[45]},
                        {"Schalter/Multiplikator", text1_[46]},
                        {"Zahlenwert Multiplikator", text1_[47]},
                        {"ME 2 (Altern.)", kasten("Combo3", seite[3])},
                        {"Preiskennzeichen", kasten("Combo9", seite[3])},
                        {"Währung", kasten("Combo10", seite[3])},
                        {"Preisgruppe", text1_[48]},
                        {"Kennziffer Rabatt", text1_[50]},
                        {"Rabattsatz Multiplikator", text1_[51]},
                        {"Kennziffer Rabatt", text1_[52]},
                        {"Kennung Rohstoffzuschlag", kasten("Combo11", seite[3])}});
    // Created ahead of the table of rows because both still have to be made read-only; they show
    // values the user can't type.
    auto* text7 = kasten("Text7", seite[4]);
    auto* text8 = kasten("Text8", seite[4]);
    text7->setReadOnly(true);
    text8->setReadOnly(true);
    formular(seite[4], {{"Status", kasten("Combo14", seite[4])},
                        {"Rabattsatz Multi", text1_[53]},
                        {"Kennziffer Rabatt", text1_[54]},
                        {"Rabattsatz2-Multi", text1_[55]},
                        {"erreichter Tiefstpreis", text7},
                        {"Lagerort", text8}});
    // The inputs that play no part stay hidden.
    for (int i : {18, 27, 28, 33, 49, 56, 57, 58, 59, 62, 63, 64, 65}) text1_[i]->hide();
}

}  // namespace artikel
