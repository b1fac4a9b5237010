#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"
#include "calculation/windows/form132.h"

#include "articles/artikelbefehle.h"
#include "articles/windows/Form136.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form101.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form103.h"
#include "calculation/windows/Form105.h"
#include "calculation/windows/Form108.h"
#include "calculation/windows/Form109.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form113.h"
#include "calculation/windows/Form78.h"
#include "calculation/windows/Form141.h"
#include "calculation/windows/arbeitsblattmodell.h"
#include "calculation/windows/kalkulationsprogramm.h"
#include "calculation/windows/projektauswahl.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/worksheet/dokumentweit.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/preisupdate.h"
#include "calculation/worksheet/summenzeilen.h"
#include "foundation/dateiliste.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/eingabebox.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kalkulation {

namespace {

Form73* Laufendes_Arbeitsblatt = nullptr;

const QString FENSTERDATEI = QStringLiteral("ZELVO_K.INI");
const std::array<int, GITTER_SPALTEN> Spaltenbreiten = {1, 500, 500, 700, 1000, 200, 5409, 1200, 1410, 230};

QLabel* wertlabel(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// Numbers are typed with "." as decimal point: a typed comma becomes a point, and Enter
// passes the suite's Enter filter before it moves on to the next box.
class Zahlfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* t = static_cast<QKeyEvent*>(ereignis);
        auto* feld = qobject_cast<QLineEdit*>(ziel);
        if (!feld) return false;
        if (t->text() == QStringLiteral(",")) {
            feld->insert(QStringLiteral("."));
            return true;
        }
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            int16_t taste = 13;
            eingabetaste_filtern(taste);
            QWidget* naechstes = feld->nextInFocusChain();
            while (naechstes && naechstes != feld &&
                   (!naechstes->isVisible() || !naechstes->isEnabled() || !(naechstes->focusPolicy() & Qt::TabFocus)))
                naechstes = naechstes->nextInFocusChain();
            if (naechstes) naechstes->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }
};

bool t_modifiers_frei(const QKeyEvent* t) { return (t->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

Form73* arbeitsblatt() { return Laufendes_Arbeitsblatt; }

Form73::Form73(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form73"));
    Laufendes_Arbeitsblatt = this;
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    if (Kostenarten[0].isEmpty()) kostenarten_vorbelegen();
    aufbauen();
    menues_aufbauen();
    anzeige_einrichten();
    regeln_verbinden();
    // The window sees every key first: the function keys work from every control on it.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // Loading: geometry, buttons, state, grid columns, lists, the document drawn.
    geometrie_lesen();
    knopf_einkleiden(Command9, QStringLiteral("i_nichts"), QStringLiteral("Leerzeile"));
    const std::array<std::pair<QPushButton*, std::pair<const char*, const char*>>, 7> knoepfe = {{
        {command1, {"i_abbrec", "Abbrechen"}},
        {command2, {"i_hinzuf", "Hinzufüg."}},
        {command3, {"i_aender", "Ändern"}},
        {command4, {"i_loesch", "Löschen"}},
        {command5, {"i_neu", "Neu"}},
        {command6, {"i_drucke", "Drucken"}},
        {command7, {"i_einf", "Einfügen"}},
    }};
    for (const auto& [k, bild] : knoepfe)
        knopf_einkleiden(k, QString::fromLatin1(bild.first), QString::fromUtf8(bild.second));
    Dokument_gespeichert = -1;
    Zeile_geladen = 0;
    Aktuelle_Zeile = 1;
    Gitter0->setShowGrid(Gitter_Rechnung != 0);
    Neue_Zeilenart = ZA_POSITION;
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i]->setText(QStringLiteral("EK-") + Kostenarten[static_cast<size_t>(i)]);
        Kosten_Art2[i]->setText(Kostenarten[static_cast<size_t>(i)] + QStringLiteral("-Faktor"));
    }
    lade_ = true;
    for (const QString& name : Zeilenartnamen) Combo1->addItem(name);
    Combo1->setCurrentIndex(Neue_Zeilenart);
    mengeneinheiten_vorbelegen();
    for (const QString& einheit : Mengeneinheiten)
        if (!einheit.isEmpty()) Combo4->addItem(einheit);
    Combo4->setCurrentIndex(0);
    lade_ = false;
    verrechnungssaetze_auflisten();
    eingabefelder_sichtbar_setzen(Neue_Zeilenart);
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) Combo2->addItem(Dokumentarten[static_cast<size_t>(i)].Name);
    Combo2->setCurrentIndex(std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE));
    dokumentart_zeigen();
    ansicht_setzen(Kalkulationsansicht);
    arbeitsblatt_auffrischen();
    dateiliste_zeigen();
}

Form73::~Form73() {
    if (Laufendes_Arbeitsblatt == this) {
        Laufendes_Arbeitsblatt = nullptr;
        Anzeige = {};
    }
}

void Form73::aufbauen() {
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(2, 2, 2, 2);
    aufbau->setSpacing(2);

    // Tool strip.
    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    leiste->setContentsMargins(0, 0, 0, 0);
    command1 = knopf(Menue_Leiste, QStringLiteral("command1"));
    command2 = knopf(Menue_Leiste, QStringLiteral("command2"));
    command3 = knopf(Menue_Leiste, QStringLiteral("command3"));
    command4 = knopf(Menue_Leiste, QStringLiteral("command4"));
    command5 = knopf(Menue_Leiste, QStringLiteral("command5"));
    command6 = knopf(Menue_Leiste, QStringLiteral("command6"));
    command7 = knopf(Menue_Leiste, QStringLiteral("command7"));
    Command9 = knopf(Menue_Leiste, QStringLiteral("Command9"), QStringLiteral("Leerzeile"));
    for (QPushButton* k : {command1, command2, command3, command4, command5, command6, command7, Command9}) {
        k->setMinimumSize(65, 36);
        k->setFocusPolicy(Qt::NoFocus);
        leiste->addWidget(k);
    }
    auto* umschalter = new QVBoxLayout;
    SSCommand2 = knopf(Menue_Leiste, QStringLiteral("SSCommand2"), QStringLiteral("▲"));
    SSCommand3 = knopf(Menue_Leiste, QStringLiteral("SSCommand3"), QStringLiteral("▼"));
    for (QPushButton* k : {SSCommand2, SSCommand3}) {
        k->setFixedSize(25, 18);
        k->setFocusPolicy(Qt::NoFocus);
        umschalter->addWidget(k);
    }
    leiste->addLayout(umschalter);
    leiste->addWidget(new QLabel(QStringLiteral("Anzahl"), Menue_Leiste));
    Label51 = wertlabel(Menue_Leiste, QStringLiteral("Label51"));
    leiste->addWidget(Label51);
    leiste->addWidget(new QLabel(QStringLiteral("Zeile"), Menue_Leiste));
    Label52 = wertlabel(Menue_Leiste, QStringLiteral("Label52"));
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
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; }"));
    auto* adresse = new QVBoxLayout(Shape1);
    adresse->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        name1[i] = new QLabel(Shape1);
        name1[i]->setObjectName(QStringLiteral("name1(%1)").arg(i));
        name1[i]->setMinimumWidth(220);
        name1[i]->installEventFilter(this);
        adresse->addWidget(name1[i]);
    }
    kopf->addWidget(Shape1);
    auto* daten = new QGridLayout;
    Label3 = wertlabel(Kopfblock, QStringLiteral("Label3"));
    Label4 = wertlabel(Kopfblock, QStringLiteral("Label4"));
    Label26 = wertlabel(Kopfblock, QStringLiteral("Label26"));
    Label10 = wertlabel(Kopfblock, QStringLiteral("Label10"));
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
    QFont gross = Label2->font();
    gross.setPointSize(16);
    gross.setBold(true);
    Label2->setFont(gross);
    Combo2 = new QComboBox(Kopfblock);
    Combo2->setObjectName(QStringLiteral("Combo2"));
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
    Gitter0->setSelectionBehavior(QAbstractItemView::SelectRows);
    Gitter0->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gitter0->verticalHeader()->setDefaultSectionSize(Gitter0->fontMetrics().height() + 4);
    Gitter0->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Gitter0->setWordWrap(false);
    Gitter0->installEventFilter(this);
    Gitter0->viewport()->installEventFilter(this);
    gitterrahmen->addWidget(Gitter0);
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
    reihe1->addWidget(Combo1);
    Command10 = knopf(Frame3D2, QStringLiteral("Command10"), QStringLiteral("&No/Al"));
    reihe1->addWidget(Command10);
    const std::array<std::pair<const char*, const char*>, 5> einfuegen = {{
        {"Befehl_Einfügen_Itemora", "&Artikel"},
        {"Befehl_Einfügen_Texte", "&Text"},
        {"Befehl_Einfügen_Setrano", "&Jumbo"},
        {"Befehl_Einfügen_Artikel_Zeit", "&Zeit"},
        {"Befehl_Einfügen_Horavo", "Art+Zeit"},
    }};
    for (size_t i = 0; i < einfuegen.size(); ++i) {
        Einfuegeknoepfe[i] = knopf(Frame3D2, QString::fromUtf8(einfuegen[i].first), QString::fromUtf8(einfuegen[i].second));
        reihe1->addWidget(Einfuegeknoepfe[i]);
    }
    Einfuegeknoepfe[0]->setStyleSheet(QStringLiteral("background: yellow;"));
    reihe1->addStretch();
    Label14 = wertlabel(Frame3D2, QStringLiteral("Label14"));
    Label17 = wertlabel(Frame3D2, QStringLiteral("Label17"));
    for (QLabel* l : {Label14, Label17}) {
        l->setStyleSheet(QStringLiteral("background: white;"));
        l->setMinimumWidth(110);
        reihe1->addWidget(l);
    }
    panel->addLayout(reihe1);

    auto* zeile = new QGridLayout;
    const std::array<const char*, 6> ueberschriften = {"Titel", "Position", "Menge", "Bezeichnung", "EP", "GP"};
    for (int i = 0; i < 6; ++i) zeile->addWidget(new QLabel(QString::fromLatin1(ueberschriften[static_cast<size_t>(i)]), Frame3D2), 0, i);
    for (int i = 0; i < 16; ++i) {
        if (i == 3) continue;
        Text1[i] = new QLineEdit(Frame3D2);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    }
    Text1_3 = new QPlainTextEdit(Frame3D2);
    Text1_3->setObjectName(QStringLiteral("Text1(3)"));
    Text1_3->setFont(QFont(QStringLiteral("Courier New"), 9));
    Text1_3->setTabChangesFocus(true);
    Text1_3->setFixedHeight(41);
    Text1[2]->setMaxLength(16);
    Text1[4]->setMaxLength(16);
    Text1[15]->setMaxLength(30);
    Text2 = new QLineEdit(Frame3D2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(16);
    Text1[0]->setMaximumWidth(50);
    Text1[1]->setMaximumWidth(70);
    Text1[2]->setMaximumWidth(90);
    zeile->addWidget(Text1[0], 1, 0);
    zeile->addWidget(Text1[1], 1, 1);
    zeile->addWidget(Text1[2], 1, 2);
    zeile->addWidget(Text1_3, 1, 3);
    zeile->addWidget(Text1[4], 1, 4);
    zeile->addWidget(Text2, 1, 5);
    SSCommand1 = knopf(Frame3D2, QStringLiteral("SSCommand1"), QStringLiteral("⇕"));
    SSCommand1->hide();
    Command3D1 = knopf(Frame3D2, QStringLiteral("Command3D1"), QStringLiteral("▲"));
    zeile->addWidget(SSCommand1, 1, 6);
    zeile->addWidget(Command3D1, 1, 7);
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
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i] = new QLabel(Kostenbereich);
        Kosten_Art[i]->setObjectName(QStringLiteral("Kosten_Art(%1)").arg(i));
        Kosten_Art2[i] = new QLabel(Kostenbereich);
        Kosten_Art2[i]->setObjectName(QStringLiteral("Kosten_Art2(%1)").arg(i));
        Verkaufswert[i] = wertlabel(Kostenbereich, QStringLiteral("Label%1").arg(30 + i));
        kosten->addWidget(Kosten_Art[i], i + 1, 0);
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
        SSOption1[i] = new QRadioButton(i == 0 ? QStringLiteral("Langtext") : QStringLiteral("Kurztext"), Kostenbereich);
        SSOption1[i]->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        rechts->addWidget(SSOption1[i]);
    }
    SSOption1[0]->setChecked(true);
    rechts->addWidget(new QLabel(QStringLiteral("Artikel-Nr."), Kostenbereich));
    rechts->addWidget(Text1[15]);
    rechts->addWidget(new QLabel(QStringLiteral("Artikel-Nr. Lieferant:"), Kostenbereich));
    Text18 = new QLineEdit(Kostenbereich);
    Text18->setObjectName(QStringLiteral("Text18"));
    rechts->addWidget(Text18);
    rechts->addStretch();
    kosten->addLayout(rechts, 0, 7, 6, 1);
    Titelzusammenstellung = new QFrame(Kostenbereich);
    Titelzusammenstellung->setObjectName(QStringLiteral("Titelzusammenstellung"));
    auto* titel = new QVBoxLayout(Titelzusammenstellung);
    titel->addWidget(new QLabel(QStringLiteral("Titelzusammenstellung"), Titelzusammenstellung));
    Gitter1 = new QTableWidget(0, 7, Titelzusammenstellung);
    Gitter1->setObjectName(QStringLiteral("Gitter(1)"));
    Gitter1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titel->addWidget(Gitter1);
    Titelzusammenstellung->hide();
    kosten->addWidget(Titelzusammenstellung, 0, 8, 6, 1);
    panel->addWidget(Kostenbereich);
    aufbau->addWidget(Frame3D2);

    auto* filter = new Zahlfilter(this);
    for (int i = 0; i < 16; ++i)
        if (Text1[i]) Text1[i]->installEventFilter(filter);
    Text2->installEventFilter(filter);
    Text18->installEventFilter(filter);

    // Mouse-over help.
    statushilfe_anbinden(command1, QStringLiteral("Die Rechnungsverwaltung wird verlassen ..."), QString());
    statushilfe_anbinden(command2, QStringLiteral("Eine neue Zeile wird der Rechnung hinzugefügt ..."), QStringLiteral("Hinzufügen"));
    statushilfe_anbinden(command3, QStringLiteral("Eine bestehende Zeile wird geändert ..."), QStringLiteral("Ändern"));
    statushilfe_anbinden(command4, QStringLiteral("Eine bestehende Zeile wird (heraus-)gelöscht ..."), QStringLiteral("Löschen"));
    statushilfe_anbinden(command5, QStringLiteral("Ein bestehendes Dokument wird gelöscht ..."), QStringLiteral("Neu"));
    statushilfe_anbinden(command6, QStringLiteral("Ein Dokument wird ausgedruckt ..."), QStringLiteral("Drucken"));
    statushilfe_anbinden(command7, QStringLiteral("Eine neue Zeile wird eingefügt ..."), QStringLiteral("Einfügen"));
    statushilfe_anbinden(Command9, QStringLiteral("Es wird eine Leerzeile eingefügt ..."), QStringLiteral("Leerzeile"));
    for (QPushButton* k : {SSCommand2, SSCommand3})
        statushilfe_anbinden(k, QStringLiteral("Änderung der Darstellung (Adresse/Kalkulation) ..."), QStringLiteral("Darstellung"));
    statushilfe_anbinden(Command3D1, QStringLiteral("Die Darstellung Tabelle/Pos. wird geändert (incl. Kalkulation)..."),
                         QStringLiteral("Kalkulationsdarstellung"));
    statushilfe_anbinden(SSCommand1, QStringLiteral("Text als Vollbild darstellen ..."), QStringLiteral("Text-Vollbild"));
    statushilfe_anbinden(Command10, QStringLiteral("Die aktuelle Position wird von Alternativ in Normal bzw. umgekehrt gewandelt ..."),
                         QStringLiteral("Normalpos./Alternativpos."));
    statushilfe_anbinden(Einfuegeknoepfe[0], QStringLiteral("Ein Artikel wird in das Dokument eingefügt ..."), QStringLiteral("Artikel EINFÜGEN"));
    statushilfe_anbinden(Einfuegeknoepfe[1], QStringLiteral("Ein Text wird in das Dokument eingefügt ..."), QStringLiteral("Text EINFÜGEN"));
    statushilfe_anbinden(Einfuegeknoepfe[2], QStringLiteral("Ein Jumbo wird in das Dokument eingefügt ..."), QStringLiteral("Jumbo EINFÜGEN"));
    statushilfe_anbinden(Einfuegeknoepfe[3], QStringLiteral("Eine Zeit wird in das Dokument eingefügt ..."), QStringLiteral("Zeit EINFÜGEN"));
    statushilfe_anbinden(Einfuegeknoepfe[4], QStringLiteral("Ein Artikel und eine Zeit werden in das Dokument eingefügt ..."),
                         QStringLiteral("Artikel+Zeit EINFÜGEN"));
    statushilfe_anbinden(Gitter0->viewport(), QStringLiteral("Eine Zeile wird angezeigt (bei Tastendruck eine eingefügt) ..."),
                         QStringLiteral("Dokument"));
    statushilfe_anbinden(Label2, QStringLiteral("Die Dokumentenart kann mit einem Klick geändert werden ..."), QStringLiteral("Dokumentenart"));
    for (QWidget* w : {static_cast<QWidget*>(Menue_Leiste), static_cast<QWidget*>(SSFrame1), static_cast<QWidget*>(Frame3D2)})
        statuszeile_leeren_anbinden(w);
}

QAction* Form73::punkt(QMenu* menue, const QString& pfad, const QString& text, std::function<void()> aktion) {
    QAction* a = menue->addAction(text);
    if (aktion) connect(a, &QAction::triggered, this, std::move(aktion));
    punkte_.insert(pfad + QLatin1Char('/') + text, a);
    return a;
}

QAction* Form73::menuepunkt(const QString& pfad) const { return punkte_.value(pfad, nullptr); }

namespace {

// "&Zuschlag": the text and the percentage asked first; cancelled or not a number adds nothing.
void zuschlag_befehl() {
    const QString text = eingabebox_zeigen(QStringLiteral("Text für Zu-/Abschlag :"), QStringLiteral("Zuschlag"),
                                           QStringLiteral("Zuschlag"));
    if (text.isEmpty()) return;
    const std::optional<double> prozent = eingabezahl_lesen(eingabebox_zeigen(
        QStringLiteral("Es wird ein %-Wert auf die v. g. Position eingegeben. Bitte den Zu-/Abschlag in % eingeben:"),
        QStringLiteral("Zuschlag"), QStringLiteral("1")));
    if (!prozent) return;
    zuschlag_anhaengen(text, *prozent);
}

}  // namespace

void Form73::ware_einfuegen(Uebernahmeart art) {
    if (!ware_waehlen(art)) return;
    warten_beginnen();
    vorbereitete_zeile_uebernehmen(art);
    if (art == Uebernahmeart::Artikel_mit_Zeit) {
        warten_beenden();
        // The time chosen second gives the wage only; closed without one, nothing is added.
        if (!ware_waehlen(Uebernahmeart::Zeit)) return;
        warten_beginnen();
        vorbereitete_zeile_lohn_uebernehmen();
    } else {
        Vorbereitete_Zeile.Menge = menge_erfragen();
    }
    vorbereitete_zeile_einsetzen();
    warten_beenden();
}

void Form73::textbaustein_einfuegen() {
    const QString datei = dateiauswahl_zeigen(this, 13, 1, Mandantenkontext.Mandantenordner);
    if (datei.isEmpty()) return;
    warten_beginnen();
    QString fehler;
    if (vorbereitete_zeile_textbaustein(datei, &fehler)) vorbereitete_zeile_einsetzen();
    else fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehler, MB_OK, QStringLiteral("Fehler ! 53"));
    warten_beenden();
}

void Form73::menues_aufbauen() {
    Menueleiste = new QMenuBar(this);
    Menueleiste->setObjectName(QStringLiteral("Menueleiste"));
    Menueleiste->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(Menueleiste);
    // An item whose window comes with a later part of the program.
    const auto fehlt = [] { funktion_fehlt_anzeigen(); };

    const QString P = QStringLiteral("&Projekt");
    QMenu* projekt = Menueleiste->addMenu(P);
    punkt(projekt, P, QStringLiteral("&Neu"), [] { neues_dokument_fragen(-1); });
    punkt(projekt, P, QStringLiteral("Öffn&en"), [this] {
        dokument_oeffnen(this);
        kostensummen_berechnen();
        kostenanteile_berechnen();
    });
    punkt(projekt, P, QStringLiteral("&Info-Datenbank"), [] { infodatenbank_zeigen(); });
    projekt->addSeparator();
    punkt(projekt, P, QStringLiteral("&Speichern"), [this] { dokument_speichern(this, 0); });
    punkt(projekt, P, QStringLiteral("Speichern &als ..."), [this] { dokument_speichern_unter(this, -1, 0); });
    punkt(projekt, P, QStringLiteral("Speichern &als (QUOTRIX-Format) ..."), [this] { dokument_speichern_unter(this, -1, -1); });
    const QString PD = P + QStringLiteral("/&Drucken ...");
    QMenu* drucken = projekt->addMenu(QStringLiteral("&Drucken ..."));
    punkt(drucken, PD, QStringLiteral("&drucken"), [this] { druckausgabe_zeigen(this); });
    punkt(drucken, PD, QStringLiteral("Druck in Textfeld"), [this] { textuebersicht_zeigen(this); });
    punkt(drucken, PD, QStringLiteral("&Briefkopf"), [this] { zusatzfenster_zeigen(QStringLiteral("Form106"), this); });
    punkt(drucken, PD, QStringLiteral("&Formulargenerator"), [this] { formulargenerator_zeigen(this); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    punkt(drucken, PD, QStringLiteral("Druckereinrichtung"), [this] { zusatzfenster_zeigen(QStringLiteral("Form37"), this); });
    const QString PS = P + QStringLiteral("/&Stammdaten");
    QMenu* stamm = projekt->addMenu(QStringLiteral("&Stammdaten"));
    punkt(stamm, PS, QStringLiteral("&eigene Adresse"), [this] { zusatzfenster_zeigen(QStringLiteral("Form41"), this); });
    punkt(stamm, PS, QStringLiteral("&Artikelverwaltung"), [] { artikelverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Jumboverwaltung"), [] { jumboverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Projektverwaltung"), [] { projektverwaltung_zeigen(); });
    punkt(stamm, PS, QStringLiteral("&Texteverwaltung"), [this] { artikel::artikeltexte_zeigen(this); });
    punkt(stamm, PS, QStringLiteral("&Zeitenverwaltung"), [] { zeitenverwaltung_zeigen(); });
    punkt(projekt, P, QStringLiteral("&Ausgabemöglichkeiten"), [this] { ausgabemoeglichkeiten_zeigen(this); });
    projekt->addSeparator();
    for (int i = 0; i < 9; ++i) {
        datei1[static_cast<size_t>(i)] = punkt(projekt, P, QStringLiteral("datei1(%1)").arg(i), [this, i] {
            if (!ungespeichertes_dokument_sichern(this)) return;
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
    punkt(editieren, BE, QStringLiteral("&Hinzufügen"), [this] { zeile_hinzufuegen(false); });
    punkt(editieren, BE, QStringLiteral("&Einfügen"), [this] { zeile_einfuegen_befehl(false); });
    punkt(editieren, BE, QStringLiteral("Än&dern"), [this] { zeile_aendern_befehl(false); });
    punkt(editieren, BE, QStringLiteral("&Löschen"), [this] { zeilen_loeschen_befehl(false); });
    punkt(editieren, BE, QStringLiteral("L&eerzeile"), [this] { leerzeile_befehl(false); });
    punkt(bearbeiten, B, QStringLiteral("Position kopieren"), [this] { position_kopieren(); });
    Position_einfuegen = punkt(bearbeiten, B, QStringLiteral("Position einfügen"), [this] { position_einfuegen(); });
    Position_einfuegen->setEnabled(false);
    QMenu* nummern = bearbeiten->addMenu(QStringLiteral("&Durchnummerieren"));
    punkt(nummern, B + QStringLiteral("/&Durchnummerieren"), QStringLiteral("&positionsweise"), [] {
        warten_beginnen();
        positionen_durchnummerieren(Dokument);
        Anzeige.arbeitsblatt_auffrischen();
        warten_beenden();
    });
    punkt(bearbeiten, B, QStringLiteral("Dokument &ansehen"), [this] {
        show();
        raise();
        activateWindow();
    });
    const QString BA = B + QStringLiteral("/An&sicht");
    QMenu* ansicht = bearbeiten->addMenu(QStringLiteral("An&sicht"));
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
    punkt(berechnen, EHB, QStringLiteral("&Mehrwertsteuer aus Netto errechnen"), [] { mehrwertsteuer_anhaengen(false); });
    punkt(berechnen, EHB, QStringLiteral("&Mehrwertsteuer aus Brutto errechnen"), [] { mehrwertsteuer_anhaengen(true); });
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
    const auto einfuegen = [](int16_t art, const QString& text) {
        if (sonderzeile_einfuegen(art, text) && (art == ZA_TITELKOPF || art == ZA_TITELSUMME)) dokument_berechnen();
    };
    punkt(einf, EE, QStringLiteral("&Artikel"), [this] { ware_einfuegen(Uebernahmeart::Artikel); });
    punkt(einf, EE, QStringLiteral("&Jumbo"), [this] { ware_einfuegen(Uebernahmeart::Jumbo); });
    punkt(einf, EE, QStringLiteral("&Zeit-Kalkulation"), [this] { ware_einfuegen(Uebernahmeart::Zeit); });
    punkt(einf, EE, QStringLiteral("Artikel mit Zeiten&kalkulation"), [this] { ware_einfuegen(Uebernahmeart::Artikel_mit_Zeit); });
    punkt(einf, EE, QStringLiteral("&Textbausteine"), [this] { textbaustein_einfuegen(); });
    punkt(einf, EE, QStringLiteral("&Titelkopf/-Anfang"), [einfuegen] { einfuegen(ZA_TITELKOPF, QStringLiteral("Titel")); });
    punkt(einf, EE, QStringLiteral("Titelsumme/-&Ende"), [einfuegen] { einfuegen(ZA_TITELSUMME, QStringLiteral("Titelsumme")); });
    punkt(einf, EE, QStringLiteral("Seiten&vorschub"), [einfuegen] { einfuegen(ZA_SEITENVORSCHUB, QString()); });
    punkt(einf, EE, QStringLiteral("Strich &-"), [einfuegen] { einfuegen(ZA_STRICH, QString()); });
    punkt(einf, EE, QStringLiteral("Strich &="), [einfuegen] { einfuegen(ZA_DOPPELSTRICH, QString()); });

    const QString K = QStringLiteral("&Kalkulation");
    QMenu* kalk = Menueleiste->addMenu(K);
    punkt(kalk, K, QStringLiteral("&positionsweise Kalkulation"), [this] { positionskalkulation_zeigen(this); });
    QMenu* zuschlag = kalk->addMenu(QStringLiteral("einheitl. &Zuschlag"));
    const QString zuschlagsarten[] = {QStringLiteral("&Material"), QStringLiteral("La&ger"), QStringLiteral("&Fremdleistungen"),
                                      QStringLiteral("Ma&schinen"), QStringLiteral("&Lohn")};
    for (int i = 0; i < 5; ++i)
        punkt(zuschlag, K + QStringLiteral("/einheitl. &Zuschlag"), zuschlagsarten[i], [i] {
            const std::optional<double> faktor =
                eingabezahl_lesen(eingabebox_zeigen(faktorfrage(i), QStringLiteral("Zuschlag"), QStringLiteral("1")));
            // Cancelled or not a number: the document stays as it is.
            if (!faktor) return;
            einheitlichen_faktor_setzen(Dokument, i, *faktor);
            Anzeige.zeile_zeigen(Dokument.Zeilenanzahl);
            dokumentsummen_berechnen();
            Anzeige.arbeitsblatt_auffrischen();
        });
    punkt(kalk, K, QStringLiteral("Objekt-&Verrechnungssätze"), [this] { kopfdialog_zeigen(this); });
    punkt(kalk, K, QStringLiteral("&Titelkalkulation"), [this] { titelkalkulation_zeigen(this); });
    punkt(kalk, K, QStringLiteral("Preis&update"), [] {
        if (meldung_zeigen(QStringLiteral("Wollen Sie die Preise wirklich anhand der Artikel-Datenbank aktualisieren ?\r\n"
                                          "Die alten Werte gehen dabei verloren !"),
                           MB_JANEIN + MB_FRAGE, QStringLiteral("Preis-Update")) == ANTWORT_JA)
            preise_aktualisieren();
    });
    punkt(kalk, K, QStringLiteral("neu &berechnen"), [] { dokument_berechnen(); });
    int16_t wahl = 0;
    for (const char* t : {"Positionen in &Langtext-Anzeige ändern", "Positionen in &Kurztext-Anzeige ändern"})
        punkt(kalk, K, QString::fromUtf8(t), [w = wahl++] {
            warten_beginnen();
            textwahl_alle_setzen(Dokument, w);
            Anzeige.arbeitsblatt_auffrischen();
            warten_beenden();
        });
    punkt(kalk, K, QStringLiteral("Kalkulations-Über&sicht"), [this] { kalkulationsuebersicht_zeigen(this); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    punkt(kalk, K, QStringLiteral("Kalkulations&gesamtübersicht"), [this] { kalkulationsgesamtuebersicht_zeigen(this); });
    punkt(kalk, K, QStringLiteral("Materialliste erstellen"), [this] { (new Form141(this))->show(); })->setEnabled(false);

    const QString O = QStringLiteral("&Optionen");
    QMenu* optionen = Menueleiste->addMenu(O);
    punkt(optionen, O, QStringLiteral("&Pfade einstellen, allgemein"), [this] { zusatzfenster_zeigen(QStringLiteral("Form32"), this); });
    punkt(optionen, O, QStringLiteral("Pfade einstellen für &Dokumente"), [this] { dokumentordner_zeigen(this, false); });
    punkt(optionen, O, QStringLiteral("&Einstellungen"), [this] { zusatzfenster_zeigen(QStringLiteral("Form43"), this); });
    punkt(optionen, O, QStringLiteral("&Nummernkreisvergabe"), [this] { zusatzfenster_zeigen(QStringLiteral("Form107"), this); });
    punkt(optionen, O, QStringLiteral("&Kostenarten bestimmen"), [this] { kostenartnamen_zeigen(this); });
    punkt(optionen, O, QStringLiteral("Grund-Stunden&verrechnungssätze"), [this] { grundsaetze_dialog_zeigen(this); });

    const QString F = QStringLiteral("&Finanzbuchhaltung");
    QMenu* fibu = Menueleiste->addMenu(F);
    punkt(fibu, F, QStringLiteral("Übergabe an &Zelvora"), [] { fibu_uebergabe_waehlen(); });

    const QString H = QStringLiteral("&?");
    QMenu* hilfe = Menueleiste->addMenu(H);
    punkt(hilfe, H, QStringLiteral("&Hilfe"), [] { hilfe_zeigen(1110); });
    punkt(hilfe, H, QStringLiteral("&Starthilfe ..."), [] { startmenue_zeigen(); });
    punkt(hilfe, H, QStringLiteral("&Info"), [this] { zusatzfenster_zeigen(QStringLiteral("Form19a"), this); });

    // Tool strip and panel buttons.
    connect(command1, &QPushButton::clicked, this, [this] { schliessen(); });
    connect(command2, &QPushButton::clicked, this, [this] { zeile_hinzufuegen(); });
    connect(command3, &QPushButton::clicked, this, [this] { zeile_aendern_befehl(); });
    connect(command4, &QPushButton::clicked, this, [this] { zeilen_loeschen_befehl(); });
    connect(command5, &QPushButton::clicked, this, [this] { neues_dokument_leiste(); });
    connect(command6, &QPushButton::clicked, this, [this] {
        Zeile_geladen = 0;
        druckausgabe_zeigen(this);
    });
    connect(command7, &QPushButton::clicked, this, [this] { zeile_einfuegen_befehl(); });
    connect(Command9, &QPushButton::clicked, this, [this] { leerzeile_befehl(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { ansicht_wechseln(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { vollbild_umschalten(); });
    connect(Command10, &QPushButton::clicked, this, [this] { normal_alternativ(); });
    const Uebernahmeart arten[] = {Uebernahmeart::Artikel, Uebernahmeart::Artikel, Uebernahmeart::Jumbo,
                                   Uebernahmeart::Zeit, Uebernahmeart::Artikel_mit_Zeit};
    for (size_t i = 0; i < Einfuegeknoepfe.size(); ++i) {
        // Button 1 is the text module.
        if (i == 1) connect(Einfuegeknoepfe[i], &QPushButton::clicked, this, [this] { textbaustein_einfuegen(); });
        else connect(Einfuegeknoepfe[i], &QPushButton::clicked, this, [this, art = arten[i]] { ware_einfuegen(art); });
    }
}

void Form73::anzeige_einrichten() {
    Anzeige.zeile_zeigen = [this](int n) { zeile_anzeigen(n); };
    Anzeige.zeilenanzahl_zeigen = [this] {
        modell->zeilen_abgleichen();
        Label51->setText(zahl_text(Dokument.Zeilenanzahl));
    };
    Anzeige.kopfdaten_anzeigen = [this] { kopfdaten_anzeigen(); };
    Anzeige.eingabefelder_leeren = [this] { eingabefelder_leeren(); };
    Anzeige.arbeitsblatt_auffrischen = [this] { arbeitsblatt_auffrischen(); };
    Anzeige.summen_zeigen = [this] { summen_zeigen(); };
    Anzeige.verrechnungssaetze_auflisten = [this] { verrechnungssaetze_auflisten(); };
    Anzeige.dokumenttitel_anzeigen = [this] {
        hauptfenster_titel_setzen(Dokumentname);
        dokumentart_zeigen();
        // The kind's name in the font the printed title has.
        const SchriftSatz& s = DruckLayout.RE_Dokument_Art;
        if (s.Name.trimmed().isEmpty() || s.Groesse <= 0) return;
        QFont schrift(s.Name);
        schrift.setPointSizeF(s.Groesse);
        schrift.setBold(s.Fett != 0);
        schrift.setItalic(s.Kursiv != 0);
        Label2->setFont(schrift);
    };
}

// --- The edit panel's rules -------------------------------------------------------

QString Form73::betrag_feld(double wert, int stellen) const {
    return betrag_formatieren(wert, 1, 0, 0, stellen).trimmed();
}

QString Form73::text1(int i) const {
    // The document keeps the line breaks of a text as CR LF, as its file does.
    if (i == 3) return Text1_3->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return i >= 0 && i < 16 && Text1[static_cast<size_t>(i)] ? Text1[static_cast<size_t>(i)]->text() : QString();
}

void Form73::text1_setzen(int i, const QString& text) {
    if (i == 3) {
        const QString zeilen = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (Text1_3->toPlainText() != zeilen) Text1_3->setPlainText(zeilen);
        return;
    }
    if (i >= 0 && i < 16 && Text1[static_cast<size_t>(i)]) Text1[static_cast<size_t>(i)]->setText(text);
}

void Form73::regeln_verbinden() {
    for (int i = 0; i < 5; ++i) {
        for (int j : {5 + 2 * i, 6 + 2 * i})
            connect(Text1[static_cast<size_t>(j)], &QLineEdit::textChanged, this, [this, i] { kostenzeile_rechnen(i); });
    }
    connect(Text2, &QLineEdit::textChanged, this, [this] { verkaufswert_summe(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] {
        if (!lade_) kostenzeile_rechnen(4);
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (lade_ || index < 0) return;
        Neue_Zeilenart = static_cast<int16_t>(index);
        if (Zeile_geladen == -1 && Aktuelle_Zeile >= 1 && Aktuelle_Zeile <= Dokument.Zeilenanzahl) {
            Dokument.zeile(Aktuelle_Zeile).Zeilenart = Neue_Zeilenart;
            position_berechnen(Aktuelle_Zeile, text1(4), Neue_Zeilenart);
            Dokument_gespeichert = 0;
            zeile_anzeigen(Aktuelle_Zeile);
        }
    });
    for (int i = 0; i < 2; ++i)
        connect(SSOption1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { textwahl_setzen(i); });
    connect(Gitter0, &QTableView::clicked, this, [this](const QModelIndex& index) { zeile_laden(index.row() + 1); });
    connect(Gitter0, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { markierung_umschalten(index.row() + 1); });
    connect(Combo2, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        Dokument.Dokumentart_Index = static_cast<int16_t>(index);
        Dokument_gespeichert = 0;
        dokumentart_zeigen();
    });
}

void Form73::kostenzeile_rechnen(int i) {
    const double kosten = zahl_lesen(text1(5 + 2 * i));
    const double faktor = zahl_lesen(text1(6 + 2 * i));
    double wert = kosten * faktor;
    if (i == 4) {
        const int satz = std::clamp(Combo3->currentIndex(), 0, 2);
        wert = Dokument.Stundensaetze[static_cast<size_t>(satz)] * kosten / 60 * faktor;
    }
    // The live sales value in its plain number form, the blank before a positive value kept.
    Verkaufswert[static_cast<size_t>(i)]->setText(betrag_formatieren(wert, 1, 0, 0, 2));
    verkaufswert_summe();
}

void Form73::verkaufswert_summe() {
    double summe = 0;
    for (QLabel* l : Verkaufswert) summe += zahl_lesen(l->text());
    Text1[4]->setText(betrag_formatieren(summe, 1, 0, 0, 2));
}

void Form73::eingabefelder_sichtbar_setzen(int16_t art) {
    std::array<bool, 16> sichtbar{};
    bool listen = false;
    switch (art) {
    case ZA_POSITION:
    case ZA_ALTERNATIV:
        sichtbar.fill(true);
        listen = true;
        break;
    case ZA_TEXT:
    case ZA_MWST:
    case ZA_SUMME:
    case ZA_LOSKOPF:
    case ZA_LOSSUMME:
    case ZA_ZUSCHLAG:
        sichtbar[3] = true;
        break;
    case ZA_TITELKOPF:
    case ZA_TITELSUMME:
    case ZA_TITELZUSAMMENSTELLUNG:
        sichtbar[0] = sichtbar[3] = true;
        break;
    default:
        break;
    }
    for (int i = 0; i < 16; ++i) {
        QWidget* w = i == 3 ? static_cast<QWidget*>(Text1_3) : Text1[static_cast<size_t>(i)];
        w->setVisible(sichtbar[static_cast<size_t>(i)]);
    }
    Combo3->setVisible(listen);
    Combo4->setVisible(listen);
}

Eingabefelder Form73::eingabefelder() const {
    Eingabefelder f;
    for (int i = 0; i < 16; ++i) f.Text1[static_cast<size_t>(i)] = text1(i);
    f.Text18 = Text18->text();
    f.Combo4 = Combo4->currentText();
    f.Combo3 = static_cast<int16_t>(std::max(0, Combo3->currentIndex()));
    return f;
}

void Form73::zeile_laden(int n) {
    if (n < 1) return;
    Aktuelle_Zeile = static_cast<int16_t>(std::min(n, ZEILEN_HOECHSTZAHL));
    Label52->setText(zahl_text(Aktuelle_Zeile));
    const Dokumentzeile z = Dokument.zeile(Aktuelle_Zeile);
    if (z.Zeilenart == ZA_TITELZUSAMMENSTELLUNG && Aktuelle_Zeile <= Dokument.Zeilenanzahl) {
        titelzusammenstellung_zeigen();
        return;
    }
    Titelzusammenstellung->hide();
    Zeile_geladen = -1;
    const int mengenstellen = std::clamp<int>(Kalk_KommaStellen, 1, 4);
    text1_setzen(15, z.Artikelnummer.trimmed());
    Combo4->setCurrentText(QString(z.Mengeneinheit).remove(QRegularExpression(QStringLiteral("\\s+$"))));
    text1_setzen(2, betrag_formatieren(z.Menge, 1, 0, 0, mengenstellen).trimmed());
    QString text = z.Textwahl != 0 ? z.Kurztext : z.Langtext;
    text.remove(QRegularExpression(QStringLiteral("\\s+$")));
    text1_setzen(3, text);
    text1_setzen(4, betrag_feld(z.EP, 2));
    Text2->setText(betrag_feld(z.GP, 2));
    const std::array<std::pair<double, int>, 10> kosten = {{{z.Material, 2}, {z.Faktor_Material, 4}, {z.Lager, 2},
                                                            {z.Faktor_Lager, 4}, {z.Fremd, 2}, {z.Faktor_Fremd, 4},
                                                            {z.Maschinen, 2}, {z.Faktor_Maschinen, 4}, {z.Lohn, 2},
                                                            {z.Faktor_Lohn, 4}}};
    for (int i = 0; i < 10; ++i) text1_setzen(5 + i, betrag_feld(kosten[static_cast<size_t>(i)].first, kosten[static_cast<size_t>(i)].second));
    text1_setzen(1, QString(z.Position).remove(QRegularExpression(QStringLiteral("\\s+$"))));
    Text18->setText(QString(z.Lieferantenartikelnummer).remove(QRegularExpression(QStringLiteral("\\s+$"))));
    text1_setzen(0, z.Titel >= 1 ? zahl_text(z.Titel).trimmed() : QString());
    if (z.Zeilenart >= 0 && z.Zeilenart <= ZEILENART_LETZTE) Combo1->setCurrentIndex(z.Zeilenart);
    if (z.Satzindex >= 0 && z.Satzindex <= 2) Combo3->setCurrentIndex(z.Satzindex);
    Label52->setText(zahl_text(Aktuelle_Zeile));
    const int wahl = z.Textwahl != 0 ? 1 : 0;
    if (!SSOption1[static_cast<size_t>(wahl)]->isChecked()) {
        SSOption1[static_cast<size_t>(wahl)]->setChecked(true);
    }
}

void Form73::titelzusammenstellung_zeigen() {
    warten_beginnen();
    Titelzusammenstellung->show();
    dokument_berechnen();
    QStringList koepfe{QStringLiteral("Titel")};
    for (const QString& k : Kostenarten) koepfe << k;
    koepfe << QStringLiteral("Summe");
    Gitter1->setHorizontalHeaderLabels(koepfe);
    const int anzahl = std::clamp<int>(Titelanzahl, 0, TITEL_LETZTER);
    Gitter1->setRowCount(anzahl);
    const auto zelle = [](double w) { return betrag_formatieren(w, 0, 0, -1, 2); };
    for (int i = 1; i <= anzahl; ++i) {
        const Titelsumme& t = Titelliste[static_cast<size_t>(i)];
        const std::array<QString, 7> texte = {t.Titeltext, zelle(t.Material_bewertet), zelle(t.Lager_bewertet),
                                              zelle(t.Fremd_bewertet), zelle(t.Maschinen_bewertet),
                                              zelle(t.Lohn_bewertet), zelle(t.GP)};
        for (int s = 0; s < 7; ++s) {
            auto* item = new QTableWidgetItem(texte[static_cast<size_t>(s)]);
            if (s > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Gitter1->setItem(i - 1, s, item);
        }
    }
    warten_beenden();
}

void Form73::normal_alternativ() {
    Neue_Zeilenart = static_cast<int16_t>(std::max(0, Combo1->currentIndex()));
    eingabefelder_sichtbar_setzen(Neue_Zeilenart);
    if (Zeile_geladen != -1) return;
    if (Neue_Zeilenart == ZA_POSITION) Neue_Zeilenart = ZA_ALTERNATIV;
    else if (Neue_Zeilenart == ZA_ALTERNATIV) Neue_Zeilenart = ZA_POSITION;
    if (Aktuelle_Zeile < 1 || Aktuelle_Zeile > Dokument.Zeilenanzahl) return;
    Dokument.zeile(Aktuelle_Zeile).Zeilenart = Neue_Zeilenart;
    position_berechnen(Aktuelle_Zeile, text1(4), Neue_Zeilenart);
    Dokument_gespeichert = 0;
    zeile_anzeigen(Aktuelle_Zeile);
    dokumentsummen_berechnen();
}

void Form73::textwahl_setzen(int wahl) {
    const int n = Gitter0->currentIndex().isValid() ? Gitter0->currentIndex().row() + 1 : Aktuelle_Zeile;
    if (n < 1 || n > Dokument.Zeilenanzahl) return;
    Aktuelle_Zeile = static_cast<int16_t>(n);
    Dokument.zeile(n).Textwahl = static_cast<int16_t>(wahl);
    zeile_anzeigen(n);
    zeile_laden(n);
    Dokument_gespeichert = 0;
}

void Form73::markierung_umschalten(int n) {
    if (n < 1 || n > Dokument.Zeilenanzahl) return;
    Aktuelle_Zeile = static_cast<int16_t>(n);
    Dokumentzeile& z = Dokument.zeile(n);
    z.Markiert = z.Markiert == -1 ? 0 : -1;
    zeile_anzeigen(n);
    Dokument_gespeichert = 0;
}

// --- Selection and line commands --------------------------------------------------

std::pair<int, int> Form73::auswahl() const {
    int von = 0;
    int bis = 0;
    const QModelIndexList zeilen = Gitter0->selectionModel()->selectedRows();
    for (const QModelIndex& i : zeilen) {
        const int n = i.row() + 1;
        von = von == 0 ? n : std::min(von, n);
        bis = std::max(bis, n);
    }
    if (von == 0) {
        const int n = Gitter0->currentIndex().isValid() ? Gitter0->currentIndex().row() + 1 : Aktuelle_Zeile;
        von = bis = n;
    }
    return {von, bis};
}

void Form73::zeilen_waehlen(int von, int bis, int aktuell) {
    const int zeilen = modell->rowCount();
    von = std::clamp(von, 1, zeilen);
    bis = std::clamp(bis, 1, zeilen);
    aktuell = std::clamp(aktuell, 1, zeilen);
    QItemSelection bereich(modell->index(std::min(von, bis) - 1, 0), modell->index(std::max(von, bis) - 1, GITTER_SPALTEN - 1));
    Gitter0->selectionModel()->setCurrentIndex(modell->index(aktuell - 1, 0), QItemSelectionModel::NoUpdate);
    Gitter0->selectionModel()->select(bereich, QItemSelectionModel::ClearAndSelect);
    Aktuelle_Zeile = static_cast<int16_t>(aktuell);
    Label52->setText(zahl_text(Aktuelle_Zeile));
}

void Form73::zeile_hinzufuegen(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    Dokument_gespeichert = 0;
    zeile_anhaengen(eingabefelder());
    Gitter0->setFocus();
}

void Form73::zeile_aendern_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Aktuelle_Zeile < 1 || Aktuelle_Zeile > Dokument.Zeilenanzahl) return;
    Dokument_gespeichert = 0;
    zeile_aendern(Aktuelle_Zeile, eingabefelder());
    Gitter0->setFocus();
}

void Form73::zeile_einfuegen_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return;
    }
    Dokument_gespeichert = 0;
    Vorbereitete_Zeile.Artikelnummer = text1(15);
    Vorbereitete_Zeile.Menge = zahl_lesen(text1(2));
    Vorbereitete_Zeile.Langtext = text1(3);
    Vorbereitete_Zeile.EP = zahl_lesen(text1(4));
    Vorbereitete_Zeile.GP = Vorbereitete_Zeile.Menge * Vorbereitete_Zeile.EP;
    Vorbereitete_Zeile.Zeilenart = Neue_Zeilenart;
    eingabefelder_leeren();
    const int n = std::max<int>(Aktuelle_Zeile, 1);
    zeile_einfuegen(n);
    zeile_anzeigen(n);
    dokumentsummen_berechnen();
    arbeitsblatt_auffrischen();
    Gitter0->setFocus();
}

void Form73::zeilen_loeschen_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Dokument.Zeilenanzahl <= 0) return;
    const auto [von, bis] = auswahl();
    const int vorher = Dokument.Zeilenanzahl;
    if (zeilen_loeschen(Dokument, von, bis) == 0) return;
    Dokument_gespeichert = 0;
    Aktuelle_Zeile = static_cast<int16_t>(std::clamp<int>(std::min(von, bis), 1, std::max<int>(Dokument.Zeilenanzahl, 1)));
    Anzeige.zeilenanzahl_zeigen();
    dokumentsummen_berechnen();
    arbeitsblatt_auffrischen(-1, vorher + 1);
    zeilen_waehlen(Aktuelle_Zeile, Aktuelle_Zeile, Aktuelle_Zeile);
}

void Form73::leerzeile_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return;
    }
    const auto [von, bis] = auswahl();
    if (von == bis) {
        Aktuelle_Zeile = static_cast<int16_t>(std::max(von, 1));
        sonderzeile_einfuegen(ZA_POSITION, QString());
        Dokument_gespeichert = 0;
        return;
    }
    Dokumentzeile& v = Vorbereitete_Zeile;
    v.Artikelnummer.clear();
    v.Menge = 0;
    v.Langtext.clear();
    v.EP = v.GP = 0;
    v.Zeilenart = ZA_POSITION;
    if (leiste) {
        v.Material = v.Faktor_Material = v.Lager = v.Faktor_Lager = v.Fremd = v.Faktor_Fremd = 0;
        v.Maschinen = v.Faktor_Maschinen = v.Lohn = v.Faktor_Lohn = 0;
        v.Satzindex = 0;
        v.Lieferantenartikelnummer.clear();
    }
    eingabefelder_leeren();
    for (int n = von; n <= bis; ++n) {
        Aktuelle_Zeile = static_cast<int16_t>(n);
        if (!zeile_einfuegen(n)) break;
    }
    Aktuelle_Zeile = static_cast<int16_t>(std::min(bis + 1, ZEILEN_HOECHSTZAHL));
    Dokument_gespeichert = 0;
    zeile_anzeigen(Aktuelle_Zeile);
    dokumentsummen_berechnen();
    arbeitsblatt_auffrischen();
}

void Form73::position_kopieren() {
    if (Aktuelle_Zeile <= 0) return;
    Vorbereitete_Zeile = Dokument.zeile(Aktuelle_Zeile);
    Position_einfuegen->setEnabled(true);
}

void Form73::position_einfuegen() {
    if (Aktuelle_Zeile <= 0 || !Position_einfuegen->isEnabled()) return;
    warten_beginnen();
    if (zeile_einfuegen(Aktuelle_Zeile)) {
        dokument_berechnen();
        zeile_anzeigen(Aktuelle_Zeile);
        Dokument_gespeichert = 0;
        dokumentsummen_berechnen();
        arbeitsblatt_auffrischen();
    }
    warten_beenden();
}

void Form73::neues_dokument_leiste() {
    Zeile_geladen = 0;
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Neu")) != ANTWORT_JA)
        return;
    if (!ungespeichertes_dokument_sichern(this)) return;
    // The header's project, accounts and address key go with the customer too: a new
    // document takes nothing of the previous one, nor its file name.
    dokument_leeren();
    Dokumentname.clear();
    hauptfenster_titel_setzen(QString());
    arbeitsblatt_auffrischen();
    eingabefelder_leeren();
    Aktuelle_Zeile = 1;
    Dokument_gespeichert = 0;
}

// --- Drawing the document ---------------------------------------------------------

void Form73::zeile_anzeigen(int n) { modell->zeile_neu(n); }

void Form73::arbeitsblatt_auffrischen(int teil, int bis) {
    kopfdaten_anzeigen();
    Label51->setText(zahl_text(Dokument.Zeilenanzahl));
    modell->zeilen_abgleichen();
    summen_zeigen();
    modell->alle_neu(teil != 0 ? bis : 0);
}

void Form73::kopfdaten_anzeigen() {
    const Dokumentkopf& k = Dokument.Kopf;
    name1[0]->setText(k.Anrede);
    name1[1]->setText(k.Name);
    name1[2]->setText(k.Name2);
    name1[3]->setText(k.Strasse);
    name1[4]->setText(k.PLZ + QLatin1Char(' ') + k.Ort);
    Label3->setText(k.Kundennummer);
    Label4->setText(k.Dokumentnummer);
    Label10->setText(k.Projektnummer);
    if (Dokument.Kopf.Datum == 0) Dokument.Kopf.Datum = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    Label26->setText(QDate(1899, 12, 30).addDays(static_cast<qint64>(Dokument.Kopf.Datum)).toString(QStringLiteral("dd.MM.yy")));
}

void Form73::summen_zeigen() {
    for (const auto& [name, text] : dokumentsummen_texte()) {
        if (name == QStringLiteral("Label14")) Label14->setText(text);
        else if (name == QStringLiteral("Label17")) Label17->setText(text);
    }
    kalkulationsuebersicht_auffrischen();
}

void Form73::eingabefelder_leeren() {
    for (int i = 0; i < 16; ++i) text1_setzen(i, QString());
}

void Form73::verrechnungssaetze_auflisten() {
    lade_ = true;
    Combo3->clear();
    for (const QString& name : Verrechnungssatz.Stundensatznamen) Combo3->addItem(name);
    Combo3->setCurrentIndex(0);
    lade_ = false;
}

void Form73::dokumentart_zeigen() {
    const int art = std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE);
    if (Combo2->count() > art) Combo2->setCurrentIndex(art);
    Label2->setText(Dokumentarten[static_cast<size_t>(art)].Name);
}

void Form73::dateiliste_zeigen() {
    for (int i = 0; i < 8; ++i) {
        const QString eintrag = Dateiliste[static_cast<size_t>(i)].trimmed();
        datei1[static_cast<size_t>(i)]->setText(eintrag);
        datei1[static_cast<size_t>(i)]->setVisible(!eintrag.isEmpty());
    }
    const QString letzter = Dateiliste[8].trimmed();
    datei1[8]->setText(letzter.isEmpty() ? QStringLiteral("Dateiliste") : letzter);
    datei1[8]->setEnabled(!letzter.isEmpty());
}

// --- Views ------------------------------------------------------------------------

void Form73::ansicht_setzen(int16_t ansicht) {
    Kalkulationsansicht = ansicht == -1 ? -1 : 0;
    const bool kalkulation = Kalkulationsansicht == -1;
    Kopfblock->setVisible(!kalkulation);
    Kostenbereich->setVisible(kalkulation);
    Command3D1->setText(kalkulation ? QStringLiteral("▼") : QStringLiteral("▲"));
    if (!Titelzusammenstellung->isVisible()) {
        if (SSCommand1->isHidden()) {
            SSCommand1->show();
        } else {
            SSCommand1->hide();
            Text1_3->setFixedHeight(41);
        }
    }
}

void Form73::ansicht_wechseln() { ansicht_setzen(Kalkulationsansicht == -1 ? 0 : -1); }

void Form73::vollbild_umschalten() {
    if (Text1_3->height() < 47) {
        Text1_3->setFixedHeight(142);
        SSCommand1->setText(QStringLiteral("⇓"));
    } else {
        Text1_3->setFixedHeight(41);
        SSCommand1->setText(QStringLiteral("⇕"));
    }
}

void Form73::resizeEvent(QResizeEvent* ereignis) { QWidget::resizeEvent(ereignis); }

// --- Keys, clipboard, closing -----------------------------------------------------

void Form73::gitter_kopieren() {
    const auto [von, bis] = auswahl();
    QStringList zeilen;
    for (int n = von; n <= bis; ++n) {
        QStringList zellen;
        for (int s = 1; s < GITTER_SPALTEN; ++s) zellen << zeilenzelle(n, s);
        zeilen << zellen.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(zeilen.join(QStringLiteral("\r\n")));
}

void Form73::keyPressEvent(QKeyEvent* ereignis) {
    if (t_modifiers_frei(ereignis) && funktionstaste(ereignis)) return;
    QWidget::keyPressEvent(ereignis);
}

void Form73::taste_im_gitter(QKeyEvent* ereignis) {
    const int n = Gitter0->currentIndex().isValid() ? Gitter0->currentIndex().row() + 1 : 0;
    if (n > 0) zeile_laden(n);
}

bool Form73::funktionstaste(QKeyEvent* t) {
    switch (t->key()) {
    case Qt::Key_Escape:
        if (!command1->isVisible()) return false;
        schliessen();
        return true;
    case Qt::Key_F2:
        zeile_hinzufuegen();
        return true;
    case Qt::Key_F3:
        zeile_aendern_befehl();
        return true;
    case Qt::Key_F4:
        zeilen_loeschen_befehl();
        return true;
    case Qt::Key_F5:
        neues_dokument_leiste();
        return true;
    case Qt::Key_F6:
        command6->click();
        return true;
    case Qt::Key_F7:
        zeile_einfuegen_befehl();
        return true;
    case Qt::Key_F8:
        leerzeile_befehl();
        return true;
    default:
        return false;
    }
}

bool Form73::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (!Gitter0 || !Combo2) return QWidget::eventFilter(ziel, ereignis);  // still being built
    if (ereignis->type() == QEvent::KeyPress && t_modifiers_frei(static_cast<QKeyEvent*>(ereignis)) &&
        funktionstaste(static_cast<QKeyEvent*>(ereignis)))
        return true;
    if (ziel == Gitter0) {
        if (ereignis->type() == QEvent::KeyPress) {
            auto* t = static_cast<QKeyEvent*>(ereignis);
            if (t->key() == Qt::Key_Insert) {
                gitter_kopieren();
                return true;
            }
            // A printable key moves into the panel box of the current column and is typed there.
            if (!t->text().isEmpty() && t->text().at(0).isPrint()) {
                static const std::array<int, GITTER_SPALTEN> ziele = {1, 2, 3, 4, -1, -1, -1, -1, -1, -1};
                const int spalte = Gitter0->currentIndex().isValid() ? Gitter0->currentIndex().column() : 0;
                const int feld = ziele[static_cast<size_t>(std::clamp(spalte, 0, GITTER_SPALTEN - 1))];
                if (feld < 0) return false;
                if (feld == 3) {
                    Text1_3->setFocus();
                    Text1_3->insertPlainText(t->text());
                } else {
                    Text1[static_cast<size_t>(feld)]->setFocus();
                    Text1[static_cast<size_t>(feld)]->insert(t->text());
                }
                return true;
            }
        } else if (ereignis->type() == QEvent::KeyRelease) {
            auto* t = static_cast<QKeyEvent*>(ereignis);
            if (t->key() == Qt::Key_Up || t->key() == Qt::Key_Down || t->key() == Qt::Key_PageUp ||
                t->key() == Qt::Key_PageDown || t->key() == Qt::Key_Home || t->key() == Qt::Key_End)
                taste_im_gitter(t);
        }
    } else if (ziel == Gitter0->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        if (m->button() == Qt::RightButton && m->modifiers() == Qt::NoModifier) {
            const QModelIndex i = Gitter0->indexAt(m->position().toPoint());
            if (i.isValid()) Aktuelle_Zeile = static_cast<int16_t>(i.row() + 1);
            positionskalkulation_zeigen(this);
            return true;
        }
    } else if (ziel == Label2 && ereignis->type() == QEvent::MouseButtonPress) {
        Combo2->show();
        Combo2->setFocus();
    } else if (ereignis->type() == QEvent::FocusIn && (ziel == Combo1 || ziel == Combo2)) {
        if (ziel == Combo1) statuszeile_setzen(QStringLiteral("Anzeigemodus der aktuellen Zeile ..."), QStringLiteral("Zeilenart"));
        else statuszeile_setzen(QStringLiteral("Die Dokumentenart wird festgelegt ..."), QStringLiteral("Dokumentenart"));
    } else if (ziel == Combo2 && ereignis->type() == QEvent::FocusOut) {
        Combo2->hide();
        dokumentart_zeigen();
    } else if (ereignis->type() == QEvent::MouseButtonDblClick) {
        // A double click on the address block opens the header dialog.
        for (QLabel* l : name1)
            if (ziel == l) {
                kopfdialog_zeigen(this);
                return true;
            }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form73::geometrie_lesen() {
    const auto zahl = [](const QString& schluessel, int vorgabe) {
        return static_cast<int>(ini_ganzzahl_lesen(QStringLiteral("Fenster"), schluessel, static_cast<int16_t>(vorgabe), FENSTERDATEI));
    };
    const int breite = zahl(QStringLiteral("Rechnung_Width"), 9975);
    const int hoehe = zahl(QStringLiteral("Rechnung_Height"), 6345);
    const int oben = zahl(QStringLiteral("Rechnung_Top"), 1040);
    const int links = zahl(QStringLiteral("Rechnung_Left"), bildschirmmitte_ermitteln() - breite / 2);
    setGeometry(pixel_aus_twips(std::max(0, links)), pixel_aus_twips(std::max(0, oben)), pixel_aus_twips(std::max(1500, breite)),
                pixel_aus_twips(std::max(1500, hoehe)));
    const int zustand = zahl(QStringLiteral("Rechnung_WindowState"), 2);
    if (zustand == 2) setWindowState(Qt::WindowMaximized);
    for (int s = 0; s < GITTER_SPALTEN; ++s)
        Gitter0->setColumnWidth(s, std::max(1, pixel_aus_twips(zahl(QStringLiteral("Rechnung_Gitter%1").arg(s),
                                                                    Spaltenbreiten[static_cast<size_t>(s)]))));
}

void Form73::geometrie_schreiben() {
    const auto schreiben = [](const QString& schluessel, int wert) {
        ini_schreiben(QStringLiteral("Fenster"), schluessel, zahl_text(wert), FENSTERDATEI);
    };
    QWidget* rahmen = parentWidget() ? parentWidget() : this;
    const int zustand = rahmen->isMaximized() ? 2 : rahmen->isMinimized() ? 1 : 0;
    if (zustand == 0) {
        schreiben(QStringLiteral("Rechnung_Top"), twips_aus_pixel(rahmen->y()));
        schreiben(QStringLiteral("Rechnung_Width"), twips_aus_pixel(rahmen->width()));
        schreiben(QStringLiteral("Rechnung_Height"), twips_aus_pixel(rahmen->height()));
        schreiben(QStringLiteral("Rechnung_Left"), twips_aus_pixel(rahmen->x()));
    }
    schreiben(QStringLiteral("Rechnung_WindowState"), zustand);
    for (int s = 0; s < GITTER_SPALTEN; ++s)
        schreiben(QStringLiteral("Rechnung_Gitter%1").arg(s), twips_aus_pixel(Gitter0->columnWidth(s)));
}

void Form73::schliessen() {
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) rahmen->close();
    else close();
}

bool Form73::schliessen_erlaubt() {
    geometrie_schreiben();
    return ungespeichertes_dokument_sichern(this);
}

void Form73::closeEvent(QCloseEvent* ereignis) {
    if (!schliessen_erlaubt()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

}  // namespace kalkulation
