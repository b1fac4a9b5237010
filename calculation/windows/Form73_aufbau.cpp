// The worksheet's widgets and menus: the tool strip, the header block, the line grid, the
// edit panel with its cost rows and title summary, the mouse-over help, the menu bar and
// the buttons' commands.
#include "calculation/windows/Form73.h"

#include "articles/windows/Form136.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/arbeitsblattmodell.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/Form101.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form103.h"
#include "calculation/windows/form104.h"
#include "calculation/windows/Form105.h"
#include "calculation/windows/Form108.h"
#include "calculation/windows/Form109.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form113.h"
#include "calculation/windows/form132.h"
#include "calculation/windows/Form141.h"
#include "calculation/windows/Form78.h"
#include "calculation/windows/projektauswahl.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/windows/zusatzfenster.h"
#include "calculation/worksheet/dokumentweit.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/preisupdate.h"
#include "calculation/worksheet/summenpruefung.h"
#include "calculation/worksheet/summenzeilen.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/dateiliste.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/eingabebox.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// The label belongs to eltern through Qt's parent ownership, so callers keep a plain pointer and
// do not delete it. Placing it in a layout stays with the caller. The minimum width of 80 can be
// raised afterwards, as is done for Label14 and Label17.
QLabel* arbeitsblatt_wertlabel(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The object name is set apart from the caption, so a button can be found by name even while it
// has no text. The strip's command1 to command7 are created here without a caption, because text
// defaults to an empty string.
QPushButton* arbeitsblatt_knopf(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// Numbers are typed with "." as decimal point: a typed comma becomes a point (not in the
// two article numbers, which are texts), and Enter passes the suite's Enter filter before it
// moves on to the next box.
class Arbeitsblatt_Zahlfilter : public QObject {
public:
    // The boxes in textfelder have to exist before the filter is constructed, since their
    // addresses are copied into the list here. A null or later replaced box would simply not
    // match, and its commas would then be turned into points.
    Arbeitsblatt_Zahlfilter(QObject* eltern, QList<const QObject*> textfelder)
        : QObject(eltern), textfelder_(std::move(textfelder)) {}
    // Returning true swallows the key press, so the line edit does not see it; returning false
    // lets the box handle the key as usual. Events other than key presses, and targets that are
    // not a QLineEdit, pass through untouched.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* t = static_cast<QKeyEvent*>(ereignis);
        auto* feld = qobject_cast<QLineEdit*>(ziel);
        if (!feld) return false;
        // The test looks at the character produced and not at the key code, so a comma from the
        // main keys and one from the number pad are treated alike. In the exempted text boxes the
        // comma falls through to the ordinary handling further down.
        if (t->text() == QStringLiteral(",") && !textfelder_.contains(ziel)) {
            // "1.000" and then a comma: the points were thousands separators, read as such.
            static const QRegularExpression tausender(QStringLiteral("^\\s*-?[1-9]\\d{0,2}(\\.\\d{3})+\\s*$"));
            // The thousands reading applies just when the comma is typed at the very end with
            // nothing selected. "1.000" and "12.345.678" match. "0.125" does not, because the
            // first group may not start with 0, and "1.5" does not, because three digits must
            // follow each point.
            if (feld->cursorPosition() == feld->text().size() && !feld->hasSelectedText() &&
                tausender.match(feld->text()).hasMatch()) {
                // "1.000" becomes "1000." here: the grouping points go first and one decimal point
                // is appended after that. Appending before the removal would lose the decimal
                // point as well.
                const QString ohne = feld->text().trimmed().remove(QLatin1Char('.')) + QLatin1Char('.');
                // Selecting everything and inserting replaces the content as an edit, which can be
                // undone and passes a validator set on the box. Calling setText would clear the
                // undo history and skip the validation.
                feld->selectAll();
                feld->insert(ohne);
            } else {
                // The point goes in at the cursor and replaces selected text, as a typed character
                // would. "12" followed by a comma gives "12.".
                feld->insert(QStringLiteral("."));
            }
            return true;
        }
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            int16_t taste = 13;
            eingabetaste_filtern(taste);
            // The focus chain is a ring, so the search ends at the latest when it is back at feld.
            // Hidden and disabled widgets and those without Tab focus are passed over, which also
            // skips the tool strip buttons with their NoFocus policy.
            QWidget* naechstes = feld->nextInFocusChain();
            while (naechstes && naechstes != feld &&
                   (!naechstes->isVisible() || !naechstes->isEnabled() || !(naechstes->focusPolicy() & Qt::TabFocus)))
                naechstes = naechstes->nextInFocusChain();
            // With TabFocusReason a line edit selects its content on entry, so the next number
            // typed replaces the old one. If no other widget qualifies, naechstes is feld itself
            // and the focus stays where it is.
            if (naechstes) naechstes->setFocus(Qt::TabFocusReason);
            // The key press ends here, so the line edit does not emit returnPressed for Enter.
            // Code that is to react to Enter in one of these boxes has to hook in before this
            // point or follow the focus change.
            return true;
        }
        return false;
    }

private:
    // These pointers are compared with the event's target and not dereferenced, so the filter
    // neither owns the boxes nor keeps them alive.
    QList<const QObject*> textfelder_;
};

// The line-kind list opens as a plain list below its box (above it where the screen leaves no
// room below), every kind in view: the same place on the screen picks the same kind each
// time. Styles that lay the list over the box put the current kind over it instead.
class Zeilenartenliste_Stil : public QProxyStyle {
public:
    // One hint is answered here, and all others go on to the wrapped style, so the box otherwise
    // looks like the rest of the program. The 0 also matters for setMaxVisibleItems on Combo1: Qt
    // ignores that setting for a non-editable box whose style answers this hint with true.
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* element,
                  QStyleHintReturn* rueckgabe) const override {
        if (hinweis == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hinweis, option, element, rueckgabe);
    }
};

// The note under the sums keeps its place whether it shows a text or none: as high at the
// panel's width as the longest text it can show needs, so that no control of the panel
// moves when it comes or goes.
class Summenhinweiszeile : public QLabel {
public:
    // The texts that may appear are collected once, with carriage returns turned into line feeds,
    // so that each of their line breaks counts as a line when the height is measured. Keeping the
    // size while hidden is what reserves the place when no note is shown.
    explicit Summenhinweiszeile(QWidget* eltern) : QLabel(eltern) {
        setWordWrap(true);
        for (const QString& t : summenfehler_texte_groesste())
            platz_.append(QString(t).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // The policy is read, changed and set back as a whole, because sizePolicy() returns a
        // copy. Building a new policy instead would drop the settings the label already has.
        QSizePolicy p = sizePolicy();
        p.setRetainSizeWhenHidden(true);
        setSizePolicy(p);
    }
    // The layout asks for heightForWidth just when this answers true. It holds for an empty label
    // too, so the reserved height does not depend on a text being set.
    bool hasHeightForWidth() const override { return true; }
    // The result is the larger of two heights: what QLabel needs for the text shown, and what the
    // longest known note needs at this width. With 48 pixels reserved, a text needing 32 still
    // gives 48, while one needing 64 gives 64, so an unexpectedly long text is not cut off.
    int heightForWidth(int breite) const override {
        // Measured once per width and text (every layout of the panel asks, at a few widths in
        // turn), again when the font changes.
        if (text() != gemessen_text_) {
            // A new text makes the final heights stale, but not the reserved ones in platz_hoehe_,
            // which depend on width and font alone. Those are kept, so changing the note does not
            // measure all the long texts again.
            gemessen_text_ = text();
            gemessen_.clear();
        }
        if (const auto i = gemessen_.constFind(breite); i != gemessen_.cend()) return *i;
        // The margins are taken off the width before wrapping and added to the height afterwards.
        // Leaving out either step would make the reserved place too small for the longest note.
        const QMargins r = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
        // The lower bound of 1 keeps the rectangle valid when the layout asks with a width smaller
        // than the margins: a width of 5 with 4 on each side would otherwise give -3. The height
        // is practically unlimited, so wrapped text is measured in full.
        const QRect innen(0, 0, std::max(1, breite - r.left() - r.right()), QWIDGETSIZE_MAX);
        // The index operator creates the entry with 0, and 0 means not measured yet. The reference
        // stays valid until the return, because nothing else is added to platz_hoehe_ in between;
        // the result goes into the other hash.
        int& platz = platz_hoehe_[breite];
        if (platz == 0)
            for (const QString& t : platz_)
                platz = std::max(
                    platz, fontMetrics().boundingRect(innen, Qt::TextWordWrap, t).height() + r.top() + r.bottom());
        // Both parts are stored as one value, so a repeated question for the same width and text
        // is answered by the lookup above without touching the font metrics.
        return gemessen_[breite] = std::max(QLabel::heightForWidth(breite), platz);
    }

protected:
    // Both caches hold pixel heights that depend on the font, so they are emptied before QLabel
    // handles the change; anything it asks for while doing so is measured with the new font. The
    // note texts themselves stay.
    void changeEvent(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
            platz_hoehe_.clear();
            gemessen_.clear();
        }
        QLabel::changeEvent(ereignis);
    }

private:
    // The texts to reserve room for, filled in the constructor and not changed afterwards.
    QStringList platz_;
    // Heights by width: of the longest notes, and of the text shown.
    mutable QHash<int, int> platz_hoehe_;
    // The final height by width, valid for the text in gemessen_text_. The caches are mutable
    // because heightForWidth is const in Qt and still has to fill them.
    mutable QHash<int, int> gemessen_;
    mutable QString gemessen_text_;
};

// "&Zuschlag": the text and the percentage asked first; cancelled or not a number adds nothing.
void zuschlag_befehl() {
    // The text is asked first, and an empty answer ends the command before the percentage question
    // appears. The document is touched by the last call alone, so leaving at either question
    // changes nothing.
    const QString text = eingabebox_zeigen(QStringLiteral("Text für Zu-/Abschlag :"), QStringLiteral("Zuschlag"),
                                           QStringLiteral("Zuschlag"));
    if (text.isEmpty()) return;
    const std::optional<double> prozent = zuschlag_prozent_fragen(QStringLiteral("1"));
    if (!prozent) return;
    zuschlag_anhaengen(text, *prozent);
}

}  // namespace

// The proposal is a parameter because callers start from different values; the menu command passes
// "1". An empty result means there is no usable number, and the caller has to test for it before
// dereferencing.
std::optional<double> zuschlag_prozent_fragen(const QString& vorschlag) {
    return zahl_abfragen(
        QStringLiteral("Es wird ein %-Wert auf die v. g. Position eingegeben. Bitte den Zu-/Abschlag in % eingeben:"),
        QStringLiteral("Zuschlag"), vorschlag, prozentregel());
}

// Builds the window from top to bottom: strip, header, grid, edit panel, then the key filter and
// the help texts, which need the finished widgets. It has to run before menues_aufbauen, which
// relies on the QVBoxLayout installed here and connects the buttons. Parents own the widgets; the
// members are plain pointers to them.
void Form73::aufbauen() {
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(2, 2, 2, 2);
    aufbau->setSpacing(2);

    // Tool strip.
    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    leiste->setContentsMargins(0, 0, 0, 0);
    command1 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command1"));
    command2 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command2"));
    command3 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command3"));
    command4 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command4"));
    command5 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command5"));
    command6 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command6"));
    command7 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("command7"));
    Command9 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("Command9"), QStringLiteral("Leerzeile"));
    // Without a focus policy, a click on the strip leaves the keyboard focus in the box being
    // edited, and neither Tab nor the Enter filter stops at these buttons.
    for (QPushButton* k : {command1, command2, command3, command4, command5, command6, command7, Command9}) {
        k->setMinimumSize(65, 36);
        k->setFocusPolicy(Qt::NoFocus);
        leiste->addWidget(k);
    }
    auto* umschalter = new QVBoxLayout;
    SSCommand2 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("SSCommand2"), QStringLiteral("▲"));
    SSCommand3 = arbeitsblatt_knopf(Menue_Leiste, QStringLiteral("SSCommand3"), QStringLiteral("▼"));
    // Two buttons of 18 pixels stacked give 36, the minimum height of the other strip buttons,
    // apart from the layout's spacing. Both lead to the same command, ansicht_wechseln.
    for (QPushButton* k : {SSCommand2, SSCommand3}) {
        k->setFixedSize(25, 18);
        k->setFocusPolicy(Qt::NoFocus);
        umschalter->addWidget(k);
    }
    leiste->addLayout(umschalter);
    leiste->addWidget(new QLabel(QStringLiteral("Anzahl"), Menue_Leiste));
    Label51 = arbeitsblatt_wertlabel(Menue_Leiste, QStringLiteral("Label51"));
    leiste->addWidget(Label51);
    leiste->addWidget(new QLabel(QStringLiteral("Zeile"), Menue_Leiste));
    Label52 = arbeitsblatt_wertlabel(Menue_Leiste, QStringLiteral("Label52"));
    leiste->addWidget(Label52);
    leiste->addStretch();
    aufbau->addWidget(Menue_Leiste);

    // Header block.
    Kopfblock = new QFrame(this);
    Kopfblock->setObjectName(QStringLiteral("Kopfblock"));
    auto* kopf = new QHBoxLayout(Kopfblock);
    kopf->setContentsMargins(0, 0, 0, 0);
    auto* Shape1 = new QFrame(Kopfblock);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // The selector names the frame by its object name. QLabel derives from QFrame, so a rule for
    // QFrame alone would reach the address labels inside as well. Renaming the object without
    // changing this text would lose the white background.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; }"));
    auto* adresse = new QVBoxLayout(Shape1);
    adresse->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        name1[i] = new QLabel(Shape1);
        name1[i]->setObjectName(QStringLiteral("name1(%1)").arg(i));
        name1[i]->setMinimumWidth(220);
        // A QLabel has no clicked signal, so the form itself watches the events of the address
        // lines. The same goes for Label2 below.
        name1[i]->installEventFilter(this);
        adresse->addWidget(name1[i]);
    }
    kopf->addWidget(Shape1);
    auto* daten = new QGridLayout;
    Label3 = arbeitsblatt_wertlabel(Kopfblock, QStringLiteral("Label3"));
    Label4 = arbeitsblatt_wertlabel(Kopfblock, QStringLiteral("Label4"));
    Label26 = arbeitsblatt_wertlabel(Kopfblock, QStringLiteral("Label26"));
    Label10 = arbeitsblatt_wertlabel(Kopfblock, QStringLiteral("Label10"));
    daten->addWidget(new QLabel(QStringLiteral("Kd-Nummer"), Kopfblock), 0, 0);
    daten->addWidget(Label3, 0, 1);
    daten->addWidget(new QLabel(QStringLiteral("Nr."), Kopfblock), 1, 0);
    daten->addWidget(Label4, 1, 1);
    daten->addWidget(new QLabel(QStringLiteral("Datum"), Kopfblock), 2, 0);
    daten->addWidget(Label26, 2, 1);
    daten->addWidget(new QLabel(QStringLiteral("Projekt:"), Kopfblock), 3, 0);
    daten->addWidget(Label10, 3, 1);
    kopf->addLayout(daten);
    auto* art = new QVBoxLayout;
    Label2 = new QLabel(Kopfblock);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumSize(300, 40);
    Label2->installEventFilter(this);
    Combo2 = new QComboBox(Kopfblock);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // The box shares a column with Label2 and starts hidden, so at first the header shows the
    // label alone. A hidden widget takes no room in the layout.
    Combo2->hide();
    Combo2->installEventFilter(this);
    art->addWidget(Label2);
    art->addWidget(Combo2);
    kopf->addLayout(art, 1);
    aufbau->addWidget(Kopfblock);

    // Grid.
    SSFrame1 = new QFrame(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    auto* gitterrahmen = new QVBoxLayout(SSFrame1);
    gitterrahmen->setContentsMargins(0, 0, 0, 0);
    modell = new Arbeitsblattmodell(this);
    Gitter0 = new QTableView(SSFrame1);
    Gitter0->setObjectName(QStringLiteral("Gitter(0)"));
    Gitter0->setModel(modell);
    // Whole rows and one unbroken block: a selection can be described by its first and last row.
    // Code that reads the selection as a range depends on both settings together.
    Gitter0->setSelectionBehavior(QAbstractItemView::SelectRows);
    Gitter0->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Cells are not edited in place; a line is changed through the edit panel below the grid.
    Gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height comes from the font at the time of building, for example 16 + 4 = 20 pixels,
    // and the Fixed mode keeps it from being dragged or fitted to the content. A later change of
    // the grid's font needs this set again.
    Gitter0->verticalHeader()->setDefaultSectionSize(Gitter0->fontMetrics().height() + 4);
    Gitter0->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Gitter0->setWordWrap(false);
    // Both objects need the filter: key presses arrive at the table view, while mouse events
    // arrive at its viewport. With just one of them the form would miss half of the input.
    Gitter0->installEventFilter(this);
    Gitter0->viewport()->installEventFilter(this);
    gitterrahmen->addWidget(Gitter0);
    // The stretch of 1 gives the grid the spare height of the window; strip, header and panel keep
    // the height they need.
    aufbau->addWidget(SSFrame1, 1);

    // Edit panel.
    Frame3D2 = new QFrame(this);
    Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
    Frame3D2->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(Frame3D2);
    panel->setContentsMargins(4, 4, 4, 4);
    auto* reihe1 = new QHBoxLayout;
    Combo1 = new QComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* listenstil = new Zeilenartenliste_Stil;
    // setStyle does not take ownership of a style, so the box is made its parent and deletes it
    // together with itself. Without this line the style object would leak.
    listenstil->setParent(Combo1);
    Combo1->setStyle(listenstil);
    // The line kinds count from 0, so the last one plus 1 is their number. Qt's default of 10
    // visible entries would make a longer list scroll, and the place of a kind on the screen would
    // change.
    Combo1->setMaxVisibleItems(ZEILENART_LETZTE + 1);
    reihe1->addWidget(Combo1);
    Command10 = arbeitsblatt_knopf(Frame3D2, QStringLiteral("Command10"), QStringLiteral("&No/Al"));
    reihe1->addWidget(Command10);
    const std::array<std::pair<const char*, const char*>, 5> einfuegen = {{
        {"Befehl_Einfügen_Itemora", "&Artikel"},
        {"Befehl_Einfügen_Texte", "&Text"},
        {"Befehl_Einfügen_Setrano", "&Jumbo"},
        {"Befehl_Einfügen_Artikel_Zeit", "&Zeit"},
        {"Befehl_Einfügen_Horavo", "Art+Zeit"},
    }};
    // The order of this list is a fixed index used again elsewhere: 0 article, 1 text, 2 Jumbo, 3
    // time, 4 article with time. The help texts below and the button connections in
    // menues_aufbauen address the buttons by these numbers, so a reordering has to be made in all
    // three places.
    for (size_t i = 0; i < einfuegen.size(); ++i) {
        // The names and captions are stored as UTF-8 bytes and need fromUtf8: the object names
        // contain an umlaut, which a Latin-1 conversion would split into two characters.
        Einfuegeknoepfe[i] =
            arbeitsblatt_knopf(Frame3D2, QString::fromUtf8(einfuegen[i].first), QString::fromUtf8(einfuegen[i].second));
        reihe1->addWidget(Einfuegeknoepfe[i]);
    }
    Einfuegeknoepfe[0]->setStyleSheet(QStringLiteral("background: yellow;"));
    reihe1->addStretch();
    Label14 = arbeitsblatt_wertlabel(Frame3D2, QStringLiteral("Label14"));
    Label17 = arbeitsblatt_wertlabel(Frame3D2, QStringLiteral("Label17"));
    for (QLabel* l : {Label14, Label17}) {
        l->setStyleSheet(QStringLiteral("background: white;"));
        l->setMinimumWidth(110);
        reihe1->addWidget(l);
    }
    panel->addLayout(reihe1);
    Summenhinweis = new Summenhinweiszeile(Frame3D2);
    Summenhinweis->setObjectName(QStringLiteral("Summenhinweis"));
    Summenhinweis->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    Summenhinweis->hide();
    panel->addWidget(Summenhinweis);

    auto* zeile = new QGridLayout;
    // The article number stands beside the line's text in both views: a line taken from an
    // article shows whose costs the panel holds.
    const std::array<const char*, 7> ueberschriften = {"Titel", "Position", "Menge",      "Bezeichnung",
                                                       "EP",    "GP",       "Artikel-Nr."};
    for (int i = 0; i < 7; ++i)
        zeile->addWidget(new QLabel(QString::fromLatin1(ueberschriften[static_cast<size_t>(i)]), Frame3D2), 0, i);
    // The index is the field's meaning throughout the form: 0 title, 1 position, 2 quantity, 4
    // unit price, 5 to 14 the cost rows, 15 the article number. Unless a tab order is set, the
    // focus chain follows the order of creation, so moving this creation also changes where Tab
    // and Enter lead.
    for (int i = 0; i < 16; ++i) {
        // The description is several lines long and lives in Text1_3, a different widget class.
        // Text1[3] gets no box here, so loops over the array must test the pointer.
        if (i == 3) continue;
        Text1[i] = new QLineEdit(Frame3D2);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    }
    Text1_3 = new QPlainTextEdit(Frame3D2);
    Text1_3->setObjectName(QStringLiteral("Text1(3)"));
    Text1_3->setFont(QFont(QStringLiteral("Courier New"), 9));
    // Tab moves on to the next box instead of being written into the description. Enter and the
    // comma stay ordinary characters here, since the number filter is not installed on this
    // widget.
    Text1_3->setTabChangesFocus(true);
    Text1_3->setFixedHeight(41);
    // Every number box takes only what a line stores as shown: a quantity or price no more
    // decimals than the grid and the printout show, nothing larger than a total holds to the
    // cent, one number and nothing else.
    mengenpruefung_setzen(Text1[2], [this] { return mengenstellen(); });
    grundlage::zahlpruefung_setzen(
        Text1[4], new Zahlenpruefung([] { return 2; }, BETRAG_HOECHSTENS, true,
                                     [] { return QStringLiteral("Preise haben höchstens 2 Nachkommastellen ..."); },
                                     betragsgrenze_text(), Text1[4]));
    // These are the five cost rows with two boxes each. The lambda copies i, because the loop
    // variable no longer exists when the check later asks for the decimals of its box.
    for (int i = 5; i <= 14; ++i) kostenpruefung_setzen(Text1[i], [this, i] { return kostenstellen(i); });
    const QString titelgrenze = QStringLiteral("Der Titel ist eine ganze Zahl von 0 bis 999 ...");
    // A title is a whole number, so the decimals are 0. The same sentence serves as the message
    // for decimals and for the range, and the lambda holds its own copy of it because the local
    // string ends with this method.
    grundlage::zahlpruefung_setzen(
        Text1[0], new Zahlenpruefung([] { return 0; }, TITEL_LETZTER, false, [titelgrenze] { return titelgrenze; },
                                     titelgrenze, Text1[0]));
    // The article number is text and gets a length limit in place of a number check. It is also
    // one of the two boxes in which a typed comma stays a comma.
    Text1[15]->setMaxLength(ARTIKELNUMMER_LAENGE);
    // The total is quantity × unit price, shown as computed; it is not typed.
    Text2 = new QLineEdit(Frame3D2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(16);
    Text2->setReadOnly(true);
    Text1[0]->setMaximumWidth(50);
    Text1[1]->setMaximumWidth(70);
    Text1[2]->setMaximumWidth(90);
    // The boxes stand in row 1 under their headings in row 0, so the column numbers have to match
    // the order of ueberschriften. The two buttons in columns 7 and 8 have no heading.
    zeile->addWidget(Text1[0], 1, 0);
    zeile->addWidget(Text1[1], 1, 1);
    zeile->addWidget(Text1[2], 1, 2);
    zeile->addWidget(Text1_3, 1, 3);
    zeile->addWidget(Text1[4], 1, 4);
    zeile->addWidget(Text2, 1, 5);
    Text1[15]->setMaximumWidth(130);
    zeile->addWidget(Text1[15], 1, 6);
    SSCommand1 = arbeitsblatt_knopf(Frame3D2, QStringLiteral("SSCommand1"), QStringLiteral("⇕"));
    SSCommand1->hide();
    Command3D1 = arbeitsblatt_knopf(Frame3D2, QStringLiteral("Command3D1"), QStringLiteral("▲"));
    zeile->addWidget(SSCommand1, 1, 7);
    zeile->addWidget(Command3D1, 1, 8);
    // The description column takes the spare width; title, position, quantity and article number
    // are capped by their maximum widths.
    zeile->setColumnStretch(3, 1);
    panel->addLayout(zeile);

    Kostenbereich = new QFrame(Frame3D2);
    Kostenbereich->setObjectName(QStringLiteral("Kostenbereich"));
    auto* kosten = new QGridLayout(Kostenbereich);
    kosten->setContentsMargins(0, 0, 0, 0);
    kosten->addWidget(new QLabel(QStringLiteral("Mengeneinh."), Kostenbereich), 0, 0);
    Combo4 = new QComboBox(Kostenbereich);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setEditable(true);
    kosten->addWidget(Combo4, 0, 1);
    // Each cost row i uses the boxes 5 + 2i and 6 + 2i: row 0 has Text1[5] and Text1[6], row 4 has
    // Text1[13] and Text1[14]. Its sales value carries the object name Label30 to Label34. The
    // grid row is i + 1, because row 0 holds the unit of quantity.
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i] = new QLabel(Kostenbereich);
        Kosten_Art[i]->setObjectName(QStringLiteral("Kosten_Art(%1)").arg(i));
        Kosten_Art2[i] = new QLabel(Kostenbereich);
        Kosten_Art2[i]->setObjectName(QStringLiteral("Kosten_Art2(%1)").arg(i));
        Verkaufswert[i] = arbeitsblatt_wertlabel(Kostenbereich, QStringLiteral("Label%1").arg(30 + i));
        kosten->addWidget(Kosten_Art[i], i + 1, 0);
        // The box was created as a child of Frame3D2, and adding it to this layout makes
        // Kostenbereich its parent. Hiding Kostenbereich therefore hides the cost boxes too, and
        // the Enter filter then skips them.
        kosten->addWidget(Text1[5 + 2 * i], i + 1, 1);
        kosten->addWidget(Kosten_Art2[i], i + 1, 2);
        kosten->addWidget(Text1[6 + 2 * i], i + 1, 3);
        kosten->addWidget(new QLabel(QStringLiteral("VK"), Kostenbereich), i + 1, 4);
        kosten->addWidget(Verkaufswert[i], i + 1, 5);
    }
    Combo3 = new QComboBox(Kostenbereich);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    kosten->addWidget(Combo3, 5, 6);
    auto* rechts = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        SSOption1[i] =
            new QRadioButton(i == 0 ? QStringLiteral("Langtext") : QStringLiteral("Kurztext"), Kostenbereich);
        SSOption1[i]->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        rechts->addWidget(SSOption1[i]);
    }
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    // Index 0 is the long text and 1 the short text, the same numbers the Kalkulation menu passes
    // to textwahl_alle_setzen.
    SSOption1[0]->setChecked(true);
    rechts->addWidget(new QLabel(QStringLiteral("Artikel-Nr. Lieferant:"), Kostenbereich));
    Text18 = new QLineEdit(Kostenbereich);
    Text18->setObjectName(QStringLiteral("Text18"));
    rechts->addWidget(Text18);
    rechts->addStretch();
    // Spans all six rows, the unit row and the five cost rows, so the column's height does not
    // stretch a single row. The title summary in column 8 does the same.
    kosten->addLayout(rechts, 0, 7, 6, 1);
    Titelzusammenstellung = new QFrame(Kostenbereich);
    Titelzusammenstellung->setObjectName(QStringLiteral("Titelzusammenstellung"));
    auto* titel = new QVBoxLayout(Titelzusammenstellung);
    titel->addWidget(new QLabel(QStringLiteral("Titelzusammenstellung"), Titelzusammenstellung));
    // Starts with seven columns and no rows, inside a frame that is hidden at first; building the
    // window puts no title data into it.
    Gitter1 = new QTableWidget(0, 7, Titelzusammenstellung);
    Gitter1->setObjectName(QStringLiteral("Gitter(1)"));
    Gitter1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titel->addWidget(Gitter1);
    Titelzusammenstellung->hide();
    kosten->addWidget(Titelzusammenstellung, 0, 8, 6, 1);
    panel->addWidget(Kostenbereich);
    aufbau->addWidget(Frame3D2);

    // One filter object serves all the line edits, and the form owns it. Text1[15] and Text18 are
    // the two article numbers exempt from the comma rule; both must already exist here, because
    // the list stores their addresses. The position box Text1[1] is not exempt, so "1,2" typed
    // there becomes "1.2".
    auto* filter = new Arbeitsblatt_Zahlfilter(this, {Text1[15], Text18});
    for (int i = 0; i < 16; ++i)
        if (Text1[i]) Text1[i]->installEventFilter(filter);
    Text2->installEventFilter(filter);
    Text18->installEventFilter(filter);

    // Mouse-over help.
    grundlage::statushilfe_anbinden(command1, QStringLiteral("Die Rechnungsverwaltung wird verlassen ..."), QString());
    grundlage::statushilfe_anbinden(command2, QStringLiteral("Eine neue Zeile wird der Rechnung hinzugefügt ..."),
                                    QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(command3, QStringLiteral("Eine bestehende Zeile wird geändert ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(command4, QStringLiteral("Eine bestehende Zeile wird (heraus-)gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(command5, QStringLiteral("Ein bestehendes Dokument wird gelöscht ..."),
                                    QStringLiteral("Neu"));
    grundlage::statushilfe_anbinden(command6, QStringLiteral("Ein Dokument wird ausgedruckt ..."),
                                    QStringLiteral("Drucken"));
    grundlage::statushilfe_anbinden(command7, QStringLiteral("Eine neue Zeile wird eingefügt ..."),
                                    QStringLiteral("Einfügen"));
    grundlage::statushilfe_anbinden(Command9, QStringLiteral("Es wird eine Leerzeile eingefügt ..."),
                                    QStringLiteral("Leerzeile"));
    for (QPushButton* k : {SSCommand2, SSCommand3})
        grundlage::statushilfe_anbinden(k, QStringLiteral("Änderung der Darstellung (Adresse/Kalkulation) ..."),
                                        QStringLiteral("Darstellung"));
    grundlage::statushilfe_anbinden(Command3D1,
                                    QStringLiteral("Die Darstellung Tabelle/Pos. wird geändert (incl. Kalkulation)..."),
                                    QStringLiteral("Kalkulationsdarstellung"));
    grundlage::statushilfe_anbinden(
        Text2, QStringLiteral("Der Gesamtpreis ist Menge × Einzelpreis: er wird berechnet, nicht getippt ..."),
        QStringLiteral("GP"));
    grundlage::statushilfe_anbinden(SSCommand1, QStringLiteral("Text als Vollbild darstellen ..."),
                                    QStringLiteral("Text-Vollbild"));
    grundlage::statushilfe_anbinden(
        Command10, QStringLiteral("Die aktuelle Position wird von Alternativ in Normal bzw. umgekehrt gewandelt ..."),
        QStringLiteral("Normalpos./Alternativpos."));
    grundlage::statushilfe_anbinden(Einfuegeknoepfe[0],
                                    QStringLiteral("Ein Artikel wird in das Dokument eingefügt ..."),
                                    QStringLiteral("Artikel EINFÜGEN"));
    grundlage::statushilfe_anbinden(Einfuegeknoepfe[1], QStringLiteral("Ein Text wird in das Dokument eingefügt ..."),
                                    QStringLiteral("Text EINFÜGEN"));
    grundlage::statushilfe_anbinden(Einfuegeknoepfe[2], QStringLiteral("Ein Jumbo wird in das Dokument eingefügt ..."),
                                    QStringLiteral("Jumbo EINFÜGEN"));
    grundlage::statushilfe_anbinden(Einfuegeknoepfe[3], QStringLiteral("Eine Zeit wird in das Dokument eingefügt ..."),
                                    QStringLiteral("Zeit EINFÜGEN"));
    grundlage::statushilfe_anbinden(Einfuegeknoepfe[4],
                                    QStringLiteral("Ein Artikel und eine Zeit werden in das Dokument eingefügt ..."),
                                    QStringLiteral("Artikel+Zeit EINFÜGEN"));
    // The help is bound to the viewport, since that is the widget under the mouse inside a table
    // view; the view itself lies behind it.
    grundlage::statushilfe_anbinden(Gitter0->viewport(),
                                    QStringLiteral("Eine Zeile wird angezeigt (bei Tastendruck eine eingefügt) ..."),
                                    QStringLiteral("Dokument"));
    grundlage::statushilfe_anbinden(Label2,
                                    QStringLiteral("Die Dokumentenart kann mit einem Klick geändert werden ..."),
                                    QStringLiteral("Dokumentenart"));
    for (QWidget* w :
         {static_cast<QWidget*>(Menue_Leiste), static_cast<QWidget*>(SSFrame1), static_cast<QWidget*>(Frame3D2)})
        grundlage::statuszeile_leeren_anbinden(w);
}

// Creates an entry, connects it and files it under its path and text, ampersands included, for
// example "&Projekt/&Neu". The menu owns the action. An empty aktion leaves the entry unconnected,
// and a second entry with the same key would replace the first in punkte_. The action is returned
// so that callers can add a shortcut or disable it.
QAction* Form73::punkt(QMenu* menue, const QString& pfad, const QString& text, std::function<void()> aktion) {
    QAction* a = menue->addAction(text);
    if (aktion) connect(a, &QAction::triggered, this, std::move(aktion));
    punkte_.insert(pfad + QLatin1Char('/') + text, a);
    return a;
}

// The path must match the captions letter for letter, with ampersands and dots, as in
// "&Projekt/&Drucken .../&drucken". Anything else gives a null pointer, so changing a caption also
// changes the key by which its entry is found.
QAction* Form73::menuepunkt(const QString& pfad) const { return punkte_.value(pfad, nullptr); }

// Builds the menu bar and then connects the strip and panel buttons. It needs aufbauen to have
// run: the layout is cast to QVBoxLayout without a check, and the buttons must exist to be
// connected.
void Form73::menues_aufbauen() {
    Menueleiste = new QMenuBar(this);
    Menueleiste->setObjectName(QStringLiteral("Menueleiste"));
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a bar
    // shared by the whole screen.
    Menueleiste->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(Menueleiste);
    const QString P = QStringLiteral("&Projekt");
    QMenu* projekt = Menueleiste->addMenu(P);
    // The action is kept in a local variable because the strip's command5 is connected to it
    // further down.
    QAction* neu = punkt(projekt, P, QStringLiteral("&Neu"), [this] { neues_dokument_fragen(this, -1); });
    // The cost sums and then the cost shares are calculated after the opening returns, whether or
    // not a document was loaded, since no result is tested here.
    punkt(projekt, P, QStringLiteral("Öffn&en"), [this] {
        dokument_oeffnen(this);
        kostensummen_berechnen();
        kostenanteile_berechnen();
    });
    punkt(projekt, P, QStringLiteral("&Info-Datenbank"), [] { infodatenbank_zeigen(); });
    projekt->addSeparator();
    punkt(projekt, P, QStringLiteral("&Speichern"), [this] { dokument_speichern(this, 0); });
    punkt(projekt, P, QStringLiteral("Speichern &als ..."), [this] { dokument_speichern_unter(this, -1, 0); });
    // The last argument alone tells the two save-as entries apart: 0 in the ordinary one and -1 in
    // this one.
    punkt(projekt, P, QStringLiteral("Speichern &als (QUOTRIX-Format) ..."),
          [this] { dokument_speichern_unter(this, -1, -1); });
    const QString PD = P + QStringLiteral("/&Drucken ...");
    QMenu* drucken = projekt->addMenu(QStringLiteral("&Drucken ..."));
    punkt(drucken, PD, QStringLiteral("&drucken"), [this] { druckausgabe_zeigen(this); });
    punkt(drucken, PD, QStringLiteral("Druck in Textfeld"), [this] { textuebersicht_zeigen(this); });
    punkt(drucken, PD, QStringLiteral("&Briefkopf"), [this] { zusatzfenster_zeigen(QStringLiteral("Form106"), this); });
    punkt(drucken, PD, QStringLiteral("&Formulargenerator"), [this] {
        formulargenerator_zeigen(this);
    })->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    punkt(drucken, PD, QStringLiteral("Druckereinrichtung"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form37"), this); });
    const QString PS = P + QStringLiteral("/&Stammdaten");
    QMenu* stamm = projekt->addMenu(QStringLiteral("&Stammdaten"));
    punkt(stamm, PS, QStringLiteral("&eigene Adresse"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form41"), this); });
    punkt(stamm, PS, QStringLiteral("&Artikelverwaltung"), [] { artikelverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Jumboverwaltung"), [] { jumboverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Projektverwaltung"), [] { projektverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Texteverwaltung"), [this] { artikel::artikeltexte_zeigen(this); });
    punkt(stamm, PS, QStringLiteral("&Zeitenverwaltung"), [] { zeitenverwaltung_zeigen(); });
    punkt(projekt, P, QStringLiteral("&Ausgabemöglichkeiten"), [this] { ausgabemoeglichkeiten_zeigen(this); });
    projekt->addSeparator();
    for (int i = 0; i < 9; ++i) {
        // The nine entries are created once with placeholder captions. Each lambda copies its
        // index and reads Dateiliste at the click, so a changed list takes effect without
        // rebuilding the menu. The key in punkte_ keeps the placeholder text even if the caption
        // is changed later.
        datei1[static_cast<size_t>(i)] = punkt(projekt, P, QStringLiteral("datei1(%1)").arg(i), [this, i] {
            // Unsaved work comes first: when this answers false, the command ends before
            // Dokumentname is changed, and the open document stays as it is.
            if (!ungespeichertes_dokument_sichern(this)) return;
            // Dokumentname already holds the new name while dokument_laden runs, so the old one is
            // remembered and put back if loading fails. Otherwise the document on the screen would
            // carry the name of a file that was not loaded.
            const QString vorher = Dokumentname;
            Dokumentname = Dateiliste[static_cast<size_t>(i)];
            if (!dokument_laden(Dokumentname, this)) Dokumentname = vorher;
        });
        datei1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("datei1(%1)").arg(i));
    }
    projekt->addSeparator();
    punkt(projekt, P, QStringLiteral("&Quit"), [this] { schliessen(); });

    const QString B = QStringLiteral("&Bearbeiten");
    QMenu* bearbeiten = Menueleiste->addMenu(B);
    const QString BE = B + QStringLiteral("/&Editieren");
    QMenu* editieren = bearbeiten->addMenu(QStringLiteral("&Editieren"));
    // The Editieren entries pass false, while the strip buttons call the same methods without an
    // argument. Changing a default argument therefore affects the buttons and not these entries.
    punkt(editieren, BE, QStringLiteral("&Hinzufügen"), [this] { zeile_hinzufuegen(false); });
    punkt(editieren, BE, QStringLiteral("&Einfügen"), [this] { zeile_einfuegen_befehl(false); });
    punkt(editieren, BE, QStringLiteral("Än&dern"), [this] { zeile_aendern_befehl(false); });
    punkt(editieren, BE, QStringLiteral("&Löschen"), [this] { zeilen_loeschen_befehl(false); });
    punkt(editieren, BE, QStringLiteral("L&eerzeile"), [this] { leerzeile_befehl(false); });
    punkt(bearbeiten, B, QStringLiteral("Position kopieren"), [this] { position_kopieren(); });
    // Kept as a member, unlike most entries, so that it can be enabled later; it starts disabled.
    Position_einfuegen = punkt(bearbeiten, B, QStringLiteral("Position einfügen"), [this] { position_einfuegen(); });
    Position_einfuegen->setEnabled(false);
    QMenu* nummern = bearbeiten->addMenu(QStringLiteral("&Durchnummerieren"));
    punkt(nummern, B + QStringLiteral("/&Durchnummerieren"), QStringLiteral("&positionsweise"), [] {
        // The waiting state has to be ended on every way out, so there is no early return between
        // the two calls. The sheet is refreshed after the renumbering, because the change is made
        // in Dokument and not in the grid.
        warten_beginnen();
        positionen_durchnummerieren(Dokument);
        Anzeige.arbeitsblatt_auffrischen();
        warten_beenden();
    });
    punkt(bearbeiten, B, QStringLiteral("Dokument &ansehen"), [this] {
        // show alone does not bring forward a window that is already visible behind others; raise
        // lifts it, and activateWindow asks for the keyboard focus.
        show();
        raise();
        activateWindow();
    });
    const QString BA = B + QStringLiteral("/An&sicht");
    QMenu* ansicht = bearbeiten->addMenu(QStringLiteral("An&sicht"));
    // By the two captions, 0 is the view with the address and -1 the view with the calculation.
    punkt(ansicht, BA, QStringLiteral("A&dresse + Dokument"), [this] { ansicht_setzen(0); });
    punkt(ansicht, BA, QStringLiteral("Dokument + &Kalkulation"), [this] { ansicht_setzen(-1); });

    const QString E = QStringLiteral("&Eingaben");
    QMenu* eingaben = Menueleiste->addMenu(E);
    punkt(eingaben, E, QStringLiteral("&Adresse"), [this] { kopfdialog_zeigen(this); });
    const QString EH = E + QStringLiteral("/&Hinzufügen");
    QMenu* hinzu = eingaben->addMenu(QStringLiteral("&Hinzufügen"));
    QMenu* summen = hinzu->addMenu(QStringLiteral("&Summen"));
    const QString EHS = EH + QStringLiteral("/&Summen");
    punkt(summen, EHS, QStringLiteral("&Gesamtsumme"), [] { gesamtsumme_anhaengen(); });
    punkt(summen, EHS, QStringLiteral("&Zwischensumme"), [] { zwischensumme_anhaengen(); });
    punkt(summen, EHS, QStringLiteral("Titel&kopf"), [] { panelzeile_anhaengen(ZA_TITELKOPF); });
    punkt(summen, EHS, QStringLiteral("&Titelsumme"), [] { panelzeile_anhaengen(ZA_TITELSUMME); });
    punkt(summen, EHS, QStringLiteral("Titel&zusammenstellung"), [] { titelzusammenstellung_anhaengen(); });
    QMenu* berechnen = hinzu->addMenu(QStringLiteral("&Berechnen"));
    const QString EHB = EH + QStringLiteral("/&Berechnen");
    // The argument is the difference between the two tax entries: false calculates from the net
    // amount, true from the gross amount.
    punkt(berechnen, EHB, QStringLiteral("&Mehrwertsteuer aus Netto errechnen"),
          [] { mehrwertsteuer_anhaengen(false); });
    punkt(berechnen, EHB, QStringLiteral("&Mehrwertsteuer aus Brutto errechnen"),
          [] { mehrwertsteuer_anhaengen(true); });
    punkt(berechnen, EHB, QStringLiteral("&Zuschlag"), [] { zuschlag_befehl(); });
    QMenu* makro = hinzu->addMenu(QStringLiteral("&Makro"));
    const QString EHM = EH + QStringLiteral("/&Makro");
    punkt(makro, EHM, QStringLiteral("&Summe + MwSt. + Summe"), [] { makro_summe_mwst_summe(); });
    punkt(makro, EHM, QStringLiteral("nur Summe (Nettosumme ohne MwSt.)"), [] { makro_nur_summe(); });
    punkt(makro, EHM, QStringLiteral("Summe + MwSt. aus &Brutto"), [] { makro_summe_mwst_aus_brutto(); });
    punkt(hinzu, EH, QStringLiteral("Seiten&vorschub"), [] { panelzeile_anhaengen(ZA_SEITENVORSCHUB); });
    punkt(hinzu, EH, QStringLiteral("Strich &-"), [] { panelzeile_anhaengen(ZA_STRICH); });
    punkt(hinzu, EH, QStringLiteral("Strich &="), [] { panelzeile_anhaengen(ZA_DOPPELSTRICH); });
    const QString EE = E + QStringLiteral("/&Einfügen");
    QMenu* einf = eingaben->addMenu(QStringLiteral("&Einfügen"));
    // Shared by the five special lines at the end of this menu. The place is determined first,
    // because sonderzeile_einfuegen takes no position as an argument. Each action gets its own
    // copy of this lambda, which holds just the form's pointer and so outlives this method without
    // harm.
    const auto einfuegen = [this](int16_t art, const QString& text) {
        einfuegestelle_bestimmen();
        // The inserted line and every sum below it are priced at once.
        sonderzeile_einfuegen(art, text);
    };
    punkt(einf, EE, QStringLiteral("&Artikel"), [this] { ware_einfuegen(Uebernahmeart::Artikel); });
    punkt(einf, EE, QStringLiteral("&Jumbo"), [this] { ware_einfuegen(Uebernahmeart::Jumbo); });
    punkt(einf, EE, QStringLiteral("&Zeit-Kalkulation"), [this] { ware_einfuegen(Uebernahmeart::Zeit); });
    punkt(einf, EE, QStringLiteral("Artikel mit Zeiten&kalkulation"),
          [this] { ware_einfuegen(Uebernahmeart::Artikel_mit_Zeit); });
    punkt(einf, EE, QStringLiteral("&Textbausteine"), [this] { textbaustein_einfuegen(); });
    punkt(einf, EE, QStringLiteral("&Titelkopf/-Anfang"),
          [einfuegen] { einfuegen(ZA_TITELKOPF, QStringLiteral("Titel")); });
    punkt(einf, EE, QStringLiteral("Titelsumme/-&Ende"),
          [einfuegen] { einfuegen(ZA_TITELSUMME, QStringLiteral("Titelsumme")); });
    // A page feed and the two rules are inserted with an empty text; the line kind alone tells
    // them apart.
    punkt(einf, EE, QStringLiteral("Seiten&vorschub"), [einfuegen] { einfuegen(ZA_SEITENVORSCHUB, QString()); });
    punkt(einf, EE, QStringLiteral("Strich &-"), [einfuegen] { einfuegen(ZA_STRICH, QString()); });
    punkt(einf, EE, QStringLiteral("Strich &="), [einfuegen] { einfuegen(ZA_DOPPELSTRICH, QString()); });

    const QString K = QStringLiteral("&Kalkulation");
    QMenu* kalk = Menueleiste->addMenu(K);
    punkt(kalk, K, QStringLiteral("&positionsweise Kalkulation"), [this] { positionskalkulation_befehl(); });
    QMenu* zuschlag = kalk->addMenu(QStringLiteral("einheitl. &Zuschlag"));
    // The position in this list is the cost kind's number, 0 for material up to 4 for wages. The
    // same number goes to faktorfrage and to einheitlichen_faktor_setzen, so the order must not
    // change on its own. The lambda copies the number and does not refer to the local list.
    const QString zuschlagsarten[] = {QStringLiteral("&Material"), QStringLiteral("La&ger"),
                                      QStringLiteral("&Fremdleistungen"), QStringLiteral("Ma&schinen"),
                                      QStringLiteral("&Lohn")};
    for (int i = 0; i < 5; ++i)
        punkt(zuschlag, K + QStringLiteral("/einheitl. &Zuschlag"), zuschlagsarten[i], [i] {
            // The proposal is 1, the factor that leaves a multiplied value unchanged.
            const std::optional<double> faktor =
                zahl_abfragen(faktorfrage(i), QStringLiteral("Zuschlag"), QStringLiteral("1"), faktorregel());
            // Cancelled: the document stays as it is.
            if (!faktor) return;
            // An empty string means the factor was accepted; any other text is the reason for
            // refusing it. The reason is then shown and the command ends, so the document is
            // recalculated after an accepted factor and not after a refused one.
            const QString grenze = einheitlichen_faktor_setzen(Dokument, i, *faktor);
            if (!grenze.isEmpty()) {
                meldung_zeigen(grenze, MB_AUSRUF, QStringLiteral("Zuschlag"));
                return;
            }
            dokument_berechnen();
        });
    // Opens the same dialog as the Adresse entry of the Eingaben menu, so a change to
    // kopfdialog_zeigen affects both.
    punkt(kalk, K, QStringLiteral("Objekt-&Verrechnungssätze"), [this] { kopfdialog_zeigen(this); });
    punkt(kalk, K, QStringLiteral("&Titelkalkulation"), [this] { titelkalkulation_zeigen(this); });
    punkt(kalk, K, QStringLiteral("Preis&update"), [] {
        // Just an explicit yes starts the update; any other answer leaves the prices alone. The
        // question matters because the old prices are overwritten.
        if (meldung_zeigen(
                QStringLiteral("Wollen Sie die Preise wirklich anhand der Artikel-Datenbank aktualisieren ?\r\n"
                               "Die alten Werte gehen dabei verloren !"),
                MB_JANEIN + MB_FRAGE, QStringLiteral("Preis-Update")) == ANTWORT_JA)
            preise_aktualisieren();
    });
    punkt(kalk, K, QStringLiteral("neu &berechnen"), [] { dokument_berechnen(); });
    // Counts the two entries below: the first lambda takes 0 for the long text, the second 1 for
    // the short text. The value is copied when the lambda is created, so the later increment does
    // not reach it, and swapping the captions would swap their meaning.
    int16_t wahl = 0;
    for (const char* t : {"Positionen in &Langtext-Anzeige ändern", "Positionen in &Kurztext-Anzeige ändern"})
        punkt(kalk, K, QString::fromUtf8(t), [w = wahl++] {
            warten_beginnen();
            textwahl_alle_setzen(Dokument, w);
            Anzeige.arbeitsblatt_auffrischen();
            warten_beenden();
        });
    punkt(kalk, K, QStringLiteral("Kalkulations-Über&sicht"), [this] {
        kalkulationsuebersicht_zeigen(this);
    })->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    punkt(kalk, K, QStringLiteral("Kalkulations&gesamtübersicht"),
          [this] { kalkulationsgesamtuebersicht_zeigen(this); });
    punkt(kalk, K, QStringLiteral("Materialliste erstellen"), [this] {
        (new Form141(this))->show();
    })->setEnabled(false);

    const QString O = QStringLiteral("&Optionen");
    QMenu* optionen = Menueleiste->addMenu(O);
    punkt(optionen, O, QStringLiteral("&Pfade einstellen, allgemein"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form32"), this); });
    punkt(optionen, O, QStringLiteral("Pfade einstellen für &Dokumente"),
          [this] { dokumentordner_zeigen(this, false); });
    punkt(optionen, O, QStringLiteral("&Einstellungen"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form43"), this); });
    punkt(optionen, O, QStringLiteral("&Nummernkreisvergabe"),
          [this] { zusatzfenster_zeigen(QStringLiteral("Form107"), this); });
    punkt(optionen, O, QStringLiteral("&Kostenarten bestimmen"), [this] { kostenartnamen_zeigen(this); });
    punkt(optionen, O, QStringLiteral("Grund-Stunden&verrechnungssätze"), [this] { grundsaetze_dialog_zeigen(this); });

    const QString F = QStringLiteral("&Finanzbuchhaltung");
    QMenu* fibu = Menueleiste->addMenu(F);
    // The recalculation depends on Kalk_Zelvo being -1; with any other value the window starts
    // from the figures the document already holds.
    punkt(fibu, F, QStringLiteral("Übergabe an &Zelvora"), [] {
        // Priced as it stands before the window takes its booking from it; the window names
        // totals that do not hold together when it is confirmed.
        if (Kalk_Zelvo == -1) dokument_berechnen();
        fibu_uebergabe_waehlen();
    });

    const QString H = QStringLiteral("&?");
    QMenu* hilfe = Menueleiste->addMenu(H);
    punkt(hilfe, H, QStringLiteral("&Hilfe"), [] { hilfe_zeigen(1110); });
    // The start menu is reached through a callback, and the entry does nothing as long as none has
    // been set.
    punkt(hilfe, H, QStringLiteral("&Starthilfe ..."), [this] {
        if (startmenue_zeigen_) startmenue_zeigen_();
    });
    punkt(hilfe, H, QStringLiteral("&Info"), [this] { zusatzfenster_zeigen(QStringLiteral("Form19a"), this); });

    // Tool strip and panel buttons.
    connect(command1, &QPushButton::clicked, this, [this] { schliessen(); });
    // The lambda drops the checked flag that clicked carries. Connected directly, a method with a
    // bool parameter would receive that flag in place of its own default argument.
    connect(command2, &QPushButton::clicked, this, [this] { zeile_hinzufuegen(); });
    connect(command3, &QPushButton::clicked, this, [this] { zeile_aendern_befehl(); });
    connect(command4, &QPushButton::clicked, this, [this] { zeilen_loeschen_befehl(); });
    // The tool strip's "Neu" (and F5) is the menu's: the same question, and the new document
    // begins as stored.
    connect(command5, &QPushButton::clicked, neu, &QAction::trigger);
    connect(command6, &QPushButton::clicked, this, [this] {
        Zeile_geladen = 0;
        druckausgabe_zeigen(this);
    });
    connect(command7, &QPushButton::clicked, this, [this] { zeile_einfuegen_befehl(); });
    connect(Command9, &QPushButton::clicked, this, [this] { leerzeile_befehl(); });
    // Both strip arrows and the panel's Command3D1 run the same switch, so none of them stands for
    // one fixed view.
    connect(SSCommand2, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { vollbild_umschalten(); });
    connect(Command10, &QPushButton::clicked, this, [this] { normal_alternativ(); });
    // Runs parallel to Einfuegeknoepfe: 0 article, 2 Jumbo, 3 time, 4 article with time. The entry
    // at index 1 is a filler that is not read, because that button inserts a text module; leaving
    // it out would shift the others by one.
    const Uebernahmeart arten[] = {Uebernahmeart::Artikel, Uebernahmeart::Artikel, Uebernahmeart::Jumbo,
                                   Uebernahmeart::Zeit, Uebernahmeart::Artikel_mit_Zeit};
    // The kind is copied into each lambda, because the local list is gone by the time a button is
    // clicked.
    for (size_t i = 0; i < Einfuegeknoepfe.size(); ++i) {
        // Button 1 is the text module.
        if (i == 1)
            connect(Einfuegeknoepfe[i], &QPushButton::clicked, this, [this] { textbaustein_einfuegen(); });
        else
            connect(Einfuegeknoepfe[i], &QPushButton::clicked, this, [this, art = arten[i]] { ware_einfuegen(art); });
    }
}

}  // namespace kalkulation
