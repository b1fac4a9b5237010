#include "articles/windows/Form130.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form131a.h"
#include "articles/windows/stammfensterteile.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

QPointer<Form130> geladenes_fenster;

const char* const SUCHKNOEPFE[] = {"in Schlüssel suchen",  "in Kurztext suchen",    "in Langtext suchen",
                                    "in EAN-Code suchen",   "in GH-Code suchen",     "in Herst.-Nr.suchen",
                                    "nach Hersteller suchen", "nach MatchCode suchen", "Komplettliste"};

constexpr qsizetype ARTIKELFENSTER_LANGTEXT_HOECHSTENS = 2400;

bool ist_zahlenfeld(int i) { return (i >= 1 && i <= 10) || (i >= 19 && i <= 28) || i == 60 || i == 61; }

QString fehlertext_von(const Laufzeitfehler& f) { return f.text.isEmpty() ? fehlertext(f.nummer) : f.text; }

// The characters an input can take: the smallest column it is stored into (0: no limit).
int artikelfenster_eingabebreite(const Tabellendefinition& t, const Artikelfeld& f) {
    if (f.speicherung != Artikelspeicherung::Text) return 0;
    int breite = 0;
    for (const QString& ziel : f.speicherfelder.isEmpty() ? QStringList{f.feld} : f.speicherfelder) {
        const Felddefinition* fd = t.feld(ziel);
        if (fd && fd->typ == Feldtyp::Text && fd->groesse > 0) breite = breite > 0 ? std::min(breite, fd->groesse) : fd->groesse;
    }
    return breite;
}

// A supplier key that names no address: blank, or the null characters of an empty field.
bool artikelfenster_lieferant_leer(const QString& schluessel) {
    for (const QChar c : schluessel)
        if (c != QLatin1Char(' ') && c != QChar(0)) return false;
    return true;
}

// The six lines of the address panel for a supplier key; nullopt when no address has it.
std::optional<QStringList> artikelfenster_adresszeilen(const QString& schluessel) {
    AdresseSatz a;
    if (!adresse_lesen(schluessel, a)) return std::nullopt;
    const auto t = [](const QString& wert) { return rechts_trimmen(wert); };
    return QStringList{t(a.NACHNAME) + QLatin1Char(' ') + t(a.VORNAME), t(a.STRASSE),
                       t(a.PLZ1) + QLatin1Char(' ') + t(a.ort1),     t(a.TELEFON),
                       t(a.TELEFAX),                                 QStringLiteral("KD:") + t(a.KUNDENNR)};
}

}  // namespace

Form130::Form130(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form130"));
    setWindowTitle(QStringLiteral("Artikelverwaltung"));
    aufbauen();
    // The stored size and state; the window always opens in the middle of the screen.
    stammfenster_platzieren(this, QStringLiteral("Artikel"));

    // Loading: the units, the pages, the price units and the cost kinds, then the dynaset.
    warten_beginnen();
    mengeneinheiten_vorbelegen();
    artikelseite_zeigen(0);
    Combo8->addItems(preiseinheiten());
    Combo8->setCurrentIndex(0);
    for (int code = 0; code <= 50; ++code)
        if (!Mengeneinheiten[code].isEmpty()) Combo7->addItem(Mengeneinheiten[code]);
    Combo7->setCurrentIndex(0);
    for (int i = 0; i < 5; ++i) Kosten_Art[i]->setText(Kostenarten[i]);
    try {
        rs_ = std::make_unique<Recordset>(
            Artikeldatenbank.recordset(Abfrage{QStringLiteral("Artikel"), {}, {{QStringLiteral("kurztext")}}}));
    } catch (const Laufzeitfehler&) {
        rs_.reset();
    }
    // Typing stops at the size of the column an input is stored into, so that nothing typed
    // is cut off unseen.
    if (rs_) {
        for (const Artikelfeld& f : artikelfelder()) {
            const int breite = artikelfenster_eingabebreite(rs_->definition(), f);
            QWidget* w = steuer_.value(f.steuerelement);
            QLineEdit* e = qobject_cast<QLineEdit*>(w);
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) e = c->lineEdit();
            if (e && breite > 0) e->setMaxLength(breite);
        }
    }
    if (!rs_ || rs_->anzahl() == 0) {
        eingabe_leer = true;
    } else {
        artikelliste_fuellen();
        artikel_anzeigen();
        geaendert = false;
    }
    warten_beenden();
}

Form130::~Form130() { fenstergeometrie_sichern(this, QStringLiteral("Artikel")); }

QWidget* Form130::steuerelement(const QString& name) const { return steuer_.value(name); }

void Form130::aufbauen() {
    auto merke = [this](QWidget* w, const QString& name) {
        w->setObjectName(name);
        steuer_.insert(name, w);
        return w;
    };
    for (int i = 0; i <= 65; ++i) {
        auto* e = new QLineEdit(this);
        merke(e, QStringLiteral("Text1(%1)").arg(i));
        text1_.insert(i, e);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, e, i](const QString& t) {
            if (ist_zahlenfeld(i)) komma_als_punkt(e, t);
            geaendert = true;
            if (i == 0) schluessel_geaendert = true;
            if (i == 60 || i == 61) text1_[1]->setText(materialwert_aus_brutto(text1_[60]->text(), text1_[61]->text()));
        });
        connect(e, &QLineEdit::textChanged, this, [this, i] {
            preise_berechnen();
            if (i == 11 && SSPanel2) SSPanel2->hide();
        });
    }
    text1_[0]->setMaxLength(50);
    text1_[13]->setMaxLength(40);
    text1_[34]->setMaxLength(40);
    for (int i : {14, 19, 20, 29}) text1_[i]->setReadOnly(true);
    QFont fest(QStringLiteral("Monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    text1_[13]->setFont(fest);
    text1_[34]->setFont(fest);

    auto* haupt = new QVBoxLayout(this);
    static const QList<Stammknopf> knoepfe = {
        {"Command3D1", "Abbrechen", "i_abbrec", "Die Artikelverwaltung wird beendet ...", "Sichern", 0},
        {"neu", "Hinzufüg.", "i_hinzuf", "Ein neuer Datensatz wird hinzugefügt ...", "hinzufügen", Qt::Key_F2},
        {"Command3D3", "Ändern", "i_aender", "Ein Datensatz wird geändert ...", "Ändern", Qt::Key_F3},
        {"löschen", "Löschen", "i_loesch", "Ein Datensatz wird gelöscht ...", "löschen", Qt::Key_F4},
        {"Command3D4", "Neu", "i_neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", Qt::Key_F5},
        {"Command3D2", "Security", "", "Die Kalkulationswerte werden vor neugierigen Blicken geschützt ...", "Security",
         Qt::Key_F6},
        {"Command3", "Zwisch-Abl.", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7},
        {"Befehl8_130", "Ablage", "i_ablage", "Übergabe an Quotarix ...", "Übergabe", Qt::Key_F8},
        {"Befehl9_130", "Suchen", "i_suchen", "Im Artikelstamm suchen ...", "Suchen", Qt::Key_F9}};
    haupt->addWidget(knopfleiste_bauen(this, knoepfe, merke));
    QHash<QString, QPushButton*> k;
    for (const Stammknopf& knopf : knoepfe)
        k.insert(QString::fromUtf8(knopf.name), qobject_cast<QPushButton*>(steuer_.value(QString::fromUtf8(knopf.name))));
    connect(k[QStringLiteral("Command3D1")], &QPushButton::clicked, this, &Form130::abbrechen);
    connect(k[QStringLiteral("neu")], &QPushButton::clicked, this, &Form130::hinzufuegen);
    connect(k[QStringLiteral("Command3D3")], &QPushButton::clicked, this, &Form130::aendern);
    connect(k[QStringLiteral("löschen")], &QPushButton::clicked, this, &Form130::artikelsatz_loeschen);
    connect(k[QStringLiteral("Command3D4")], &QPushButton::clicked, this, &Form130::neu_eingeben);
    connect(k[QStringLiteral("Command3D2")], &QPushButton::clicked, this, [this] { Picture2->setVisible(!Picture2->isVisible()); });
    connect(k[QStringLiteral("Command3")], &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(text1_[0]->text() + QLatin1Char(' ') + langtext() + QStringLiteral("\r\n"));
    });
    connect(k[QStringLiteral("Befehl8_130")], &QPushButton::clicked, this, [this] { artikel_uebergeben(); });
    connect(k[QStringLiteral("Befehl9_130")], &QPushButton::clicked, this, [this] {
        SSPanel1->setVisible(!SSPanel1->isVisible());
        if (SSPanel1->isVisible()) SSPanel1->raise();
    });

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
    connect(kopf, &QPushButton::clicked, this, [this] { List1->setMinimumWidth(List1->minimumWidth() < 137 * 2060 / 2055 ? 213 : 137); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && !schnellsuche_laeuft_) liste_gewaehlt();
    });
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
        b->setAutoDefault(false);
        const int r = richtung;
        connect(b, &QPushButton::clicked, this, [this, r] { blaettern(r); });
        oben->addWidget(b, 0, spalte++);
    }
    oben->addWidget(new QLabel(QStringLiteral("Artikel- Kurztext"), this), 1, 0);
    oben->addWidget(text1_[13], 1, 1, 1, 5);
    SSCheck1 = new QCheckBox(QStringLiteral("Liste"), this);
    merke(SSCheck1, QStringLiteral("SSCheck1"));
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
        const qsizetype grenze = std::max(ARTIKELFENSTER_LANGTEXT_HOECHSTENS, text2_laenge_);
        if (!text2_programm_ && laenge > grenze) {
            QTextCursor c = Text2->textCursor();
            const int bis = c.position();
            c.setPosition(std::max(0, bis - static_cast<int>(laenge - grenze)));
            c.setPosition(bis, QTextCursor::KeepAnchor);
            text2_programm_ = true;
            c.removeSelectedText();
            text2_programm_ = false;
        }
        text2_laenge_ = Text2->toPlainText().size();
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
            suchart = art;
            SSPanel1->hide();
            if (art == SUCHART_KOMPLETT) {
                warten_beginnen();
                artikelliste_fuellen();
                warten_beenden();
                return;
            }
            if (Suchbegriffdialog) Suchbegriffdialog();
            else suchbegriff_abfragen(Suchbegriff);
            artikel_suchen(art);
        });
    }
    SSPanel1->hide();
    rechts->addWidget(SSPanel1);

    auto* unten = new QHBoxLayout;
    rechts->addLayout(unten, 1);
    Outline1 = new QListWidget(this);
    merke(Outline1, QStringLiteral("Outline1"));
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
    }
    auto kasten = [&](const char* name, QWidget* eltern) {
        auto* e = new QLineEdit(eltern);
        merke(e, QString::fromUtf8(name));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { geaendert = true; });
        return e;
    };

    // Material: the cost table and the supplier, unit and group inputs.
    auto* g = new QGridLayout(seite[0]);
    const char* koepfe[] = {"Kostenart", "Brutto", "Rabatt%", "EK", "Zu-Fakt.", "VK"};
    for (int s = 0; s < 6; ++s) g->addWidget(new QLabel(QString::fromUtf8(koepfe[s]), seite[0]), 0, s);
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i] = new QLabel(seite[0]);
        merke(Kosten_Art[i], QStringLiteral("Kosten_Art(%1)").arg(i));
        g->addWidget(Kosten_Art[i], i + 1, 0);
        if (i == 0) {
            g->addWidget(text1_[60], 1, 1);
            g->addWidget(text1_[61], 1, 2);
        }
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
    statushilfe_anbinden(command9, QStringLiteral("Adressenverwaltung aufrufen, um den Adressenschlüssel zu hinterlegen ..."),
                         QStringLiteral("Adressenschlüssel"));
    // The supplier is the key of an address picked from the address book, taken only
    // when an address was handed over.
    command9_ = command9;
    command9->installEventFilter(this);
    connect(command9, &QPushButton::clicked, this, [this] {
        SSPanel2->hide();
        if (const auto adresse = adresse_waehlen()) {
            text1_[11]->setText(adresse->wert(QStringLiteral("Schluessel")));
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
    Picture2->setGeometry(160, 24, 217, 102);
    Picture2->hide();
    // The supplier's address: six lines over the page, hidden until "A" is right-clicked.
    auto* adresse = new QFrame(seite[0]);
    adresse->setFrameStyle(QFrame::Panel | QFrame::Raised);
    adresse->setAutoFillBackground(true);
    SSPanel2 = merke(adresse, QStringLiteral("SSPanel2"));
    auto* adresse_l = new QVBoxLayout(adresse);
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
        merke(b, QStringLiteral("SSCommand%1").arg(r + 3));
        const int zeile = r + 1;
        connect(b, &QPushButton::clicked, this, [this, zeile] { lieferant_uebergeben(zeile); });
        if (r < 4) g1->addWidget(b, r + 1, 5);
        else b->hide();
    }
    // Lieferanten, Berechnungen, Weiteres: label and input in rows.
    auto formular = [&](QWidget* s, const QList<QPair<const char*, QWidget*>>& zeilen) {
        auto* f = new QFormLayout(s);
        for (const auto& [text, w] : zeilen) f->addRow(QString::fromUtf8(text), w);
    };
    formular(seite[2], {{"EAN-Code", text1_[35]}, {"GH-Code", text1_[36]}, {"Hersteller-Nr.", text1_[37]},
                        {"Typbezeichnung des Herstellers", text1_[38]}, {"Herstellername", text1_[39]},
                        {"Matchcode", text1_[40]}, {"Ursprungsland", kasten("Combo4", seite[2])},
                        {"Ursprung", kasten("Combo5", seite[2])}, {"Ursprung BRD", kasten("Combo13", seite[2])},
                        {"Zolltarif-Nr.", text1_[41]}, {"Katalogseite", text1_[42]}});
    formular(seite[3], {{"Gewicht", text1_[43]}, {"Verpackungs- menge", text1_[44]},
                        {"Verpackungs- art", kasten("Combo6", seite[3])}, {"bes.-Maßeinheit", text1_[45]},
                        {"Schalter/Multiplikator", text1_[46]}, {"Zahlenwert Multiplikator", text1_[47]},
                        {"ME 2 (Altern.)", kasten("Combo3", seite[3])}, {"Preiskennzeichen", kasten("Combo9", seite[3])},
                        {"Währung", kasten("Combo10", seite[3])}, {"Preisgruppe", text1_[48]},
                        {"Kennziffer Rabatt", text1_[50]}, {"Rabattsatz Multiplikator", text1_[51]},
                        {"Kennziffer Rabatt", text1_[52]}, {"Kennung Rohstoffzuschlag", kasten("Combo11", seite[3])}});
    auto* text7 = kasten("Text7", seite[4]);
    auto* text8 = kasten("Text8", seite[4]);
    text7->setReadOnly(true);
    text8->setReadOnly(true);
    formular(seite[4], {{"Status", kasten("Combo14", seite[4])}, {"Rabattsatz Multi", text1_[53]},
                        {"Kennziffer Rabatt", text1_[54]}, {"Rabattsatz2-Multi", text1_[55]},
                        {"erreichter Tiefstpreis", text7}, {"Lagerort", text8}});
    // The inputs that play no part stay hidden.
    for (int i : {18, 27, 28, 33, 49, 56, 57, 58, 59, 62, 63, 64, 65}) text1_[i]->hide();
}

int64_t Form130::listengrenze() const {
    const double grenze = max_Darstellung_Artikel > 0 ? max_Darstellung_Artikel : 300;
    return static_cast<int64_t>(grenze) + 1;
}

int64_t Form130::anzahl() const { return rs_ ? rs_->anzahl() : 0; }

void Form130::liste_zeigen(std::vector<Artikeleintrag> liste) {
    schnellsuche_laeuft_ = true;
    liste_ = std::move(liste);
    schluesselliste_fuellen(List1, liste_);
    schnellsuche_laeuft_ = false;
}

void Form130::artikelliste_fuellen() {
    suchart = SUCHART_KOMPLETT;
    warten_beginnen();
    try {
        liste_zeigen(artikelliste_lesen(Artikeldatenbank, SUCHART_KOMPLETT, QString(), listengrenze()));
    } catch (const Laufzeitfehler&) {
        liste_zeigen({});
    }
    warten_beenden();
}

void Form130::artikel_suchen(int art) {
    warten_beginnen();
    try {
        liste_zeigen(artikelliste_lesen(Artikeldatenbank, art, Suchbegriff, listengrenze()));
    } catch (const Laufzeitfehler&) {
        liste_zeigen({});
    }
    warten_beenden();
}

void Form130::eingaben_leeren(int bis) {
    for (int i = 0; i <= bis; ++i) text1_[i]->clear();
    text2_programm_ = true;
    Text2->clear();
    text2_programm_ = false;
    text2_gezeigt_.clear();
    text2_gezeigt_eben_.clear();
    angezeigt_.clear();
    zeile_gezeigt_ = false;
}

void Form130::eingaben_setzen(const Artikeleingaben& e) {
    for (auto it = e.begin(); it != e.end(); ++it) {
        QWidget* w = steuer_.value(it.key());
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(it.value());
        else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(it.value());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            text2_programm_ = true;
            p->setPlainText(it.value());
            text2_programm_ = false;
            text2_gezeigt_ = it.value();
            text2_gezeigt_eben_ = p->toPlainText();
        } else if (auto* h = qobject_cast<QCheckBox*>(w)) h->setChecked(it.value() == QLatin1String("1"));
        else if (auto* b = qobject_cast<QLabel*>(w)) b->setText(it.value());
    }
}

Artikeleingaben Form130::eingaben() const {
    Artikeleingaben e;
    for (auto it = text1_.begin(); it != text1_.end(); ++it) e.insert(QStringLiteral("Text1(%1)").arg(it.key()), it.value()->text());
    for (const Artikelfeld& f : artikelfelder()) {
        QWidget* w = steuer_.value(f.steuerelement);
        if (auto* l = qobject_cast<QLineEdit*>(w)) e.insert(f.steuerelement, l->text());
        else if (auto* c = qobject_cast<QComboBox*>(w)) e.insert(f.steuerelement, c->currentText());
        else if (qobject_cast<QPlainTextEdit*>(w)) e.insert(f.steuerelement, langtext());
        else if (auto* h = qobject_cast<QCheckBox*>(w)) e.insert(f.steuerelement, h->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* b = qobject_cast<QLabel*>(w)) e.insert(f.steuerelement, b->text());
    }
    return e;
}

QString Form130::langtext() const {
    // The box shows every line break as a break of its own: a text left as shown keeps its
    // breaks as stored, a changed one gets CR LF at each.
    const QString text = Text2->toPlainText();
    if (text == text2_gezeigt_eben_) return text2_gezeigt_;
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void Form130::preise_berechnen() {
    Artikeleingaben e;
    for (int i = 1; i <= 10; ++i) e.insert(QStringLiteral("Text1(%1)").arg(i), text1_[i]->text());
    const Artikelpreis p = artikelpreis_rechnen(e, MWST_1);
    for (int i = 0; i < 5; ++i) zw_summe[i]->setText(betrag_formatieren(p.vk[i], 0, 0, -1, 2));
    Text4->setText(betrag_formatieren(p.summe, 1, -1, -1, 2));
    Label8->setText(betrag_formatieren(p.brutto, 0, 0, -1, 2));
}

void Form130::artikel_anzeigen() {
    for (int i = 0; i <= 25; ++i) text1_[i]->clear();
    zeile_gezeigt_ = false;
    try {
        if (!rs_) throw Datenbankfehler(DB_KEIN_AKTUELLER_SATZ, fehlertext(DB_KEIN_AKTUELLER_SATZ));
        angezeigt_.clear();
        angezeigt_ = artikel_anzeigetexte(*rs_);
        eingaben_setzen(angezeigt_);
        zeile_gezeigt_ = !rs_->eof() && !rs_->bof();
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + fehlertext_von(f), MB_KRITISCH,
                        QStringLiteral("Artikel:DARSTELLEN ! ") + QString::number(f.nummer));
    }
    preise_berechnen();
}

void Form130::artikelseite_zeigen(int seite) {
    seiten->setCurrentIndex(seite);
    if (Outline1->currentRow() != seite) Outline1->setCurrentRow(seite);
}

bool Form130::artikel_speichern(bool als_neu) {
    if (!eingabe_leer && !geaendert) return true;
    // Into the shown article, an amount left as the display rounded it keeps its decimals.
    const Artikeleingaben e = als_neu ? eingaben() : artikeleingaben_ohne_gerundete(eingaben(), angezeigt_);
    QString feld;
    const QString problem = artikeleingaben_pruefen(e, &feld);
    if (!problem.isEmpty()) {
        meldung_zeigen(problem, MB_KRITISCH, QStringLiteral("Problem"));
        if (QWidget* w = steuer_.value(feld)) w->setFocus();
        return false;
    }
    try {
        if (!rs_) throw Datenbankfehler(DB_KEIN_AKTUELLER_SATZ, fehlertext(DB_KEIN_AKTUELLER_SATZ));
        if (als_neu) rs_->neu();
        else rs_->bearbeiten();
        artikeleingaben_setzen(*rs_, e);
        rs_->speichern();
    } catch (const Laufzeitfehler& f) {
        if (rs_ && rs_->im_bearbeiten()) rs_->abbrechen();
        fehler_anzeigen(QStringLiteral("Eingabe nicht korrekt. Ein Fehler ist aufgetreten :\r") + fehlertext_von(f),
                        MB_KRITISCH, QStringLiteral("Artikel:Sichern-Fehler ! ") + QString::number(f.nummer));
        return false;
    }
    // A new article becomes the shown one.
    if (als_neu) rs_->gehe_zu(rs_->letzte_aenderung());
    artikel_anzeigen();
    if (schluessel_geaendert) {
        if (suchart == SUCHART_KOMPLETT) artikelliste_fuellen();
        else artikel_suchen(suchart);
    }
    geaendert = false;
    eingabe_leer = false;
    return true;
}

void Form130::hinzufuegen() {
    schluessel_geaendert = true;
    if (artikel_speichern(true)) nach_dem_speichern();
}

void Form130::aendern() {
    // Only the article the inputs show is changed: after "Neu" or a store the inputs may
    // hold a new article, which is never written over another one.
    if ((geaendert || eingabe_leer) && !zeile_gezeigt_) {
        meldung_zeigen(QStringLiteral("Es wird kein Artikel angezeigt, der geändert werden kann. Ein neuer Artikel wird mit "
                                      "\"Hinzufüg.\" gespeichert."),
                       MB_KRITISCH, QStringLiteral("Problem"));
        text1_[0]->setFocus();
        return;
    }
    if (artikel_speichern(false)) nach_dem_speichern();
}

void Form130::nach_dem_speichern() {
    // The inputs are emptied for the next article; a long list goes back to where it was.
    geaendert = false;
    eingabe_leer = true;
    eingaben_leeren(33);
    geaendert = false;
    text1_[0]->setFocus();
    if (List1->count() > 20 && listenposition < List1->count()) {
        List1->setCurrentRow(listenposition);
        liste_gewaehlt();
    }
}

void Form130::neu_eingeben() {
    eingaben_leeren(33);
    text1_[0]->setFocus();
    geaendert = false;
}

void Form130::artikelsatz_loeschen() {
    warten_beginnen();
    schluessel_geaendert = true;
    // Inputs that show no article (just emptied or stored) delete nothing: the current
    // article is shown again.
    if (eingabe_leer || !zeile_gezeigt_) {
        artikel_anzeigen();
        eingabe_leer = false;
        geaendert = false;
        warten_beenden();
        return;
    }
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA) {
        warten_beenden();
        return;
    }
    try {
        rs_->loeschen();
        rs_->naechster();
        if (rs_->eof()) rs_->vorheriger();
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + fehlertext_von(f), MB_KRITISCH,
                        QStringLiteral("Artikel:Löschen ! ") + QString::number(f.nummer));
        warten_beenden();
        return;
    }
    if (rs_->anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        eingaben_leeren(12);
        liste_zeigen({});
    } else {
        artikelliste_fuellen();
        artikel_anzeigen();
        geaendert = false;
    }
    warten_beenden();
}

void Form130::blaettern(int richtung) {
    // A changed article is stored into the shown row only when the user says so.
    if (geaendert && !eingabe_leer && zeile_gezeigt_ && rs_ && rs_->anzahl() > 0) {
        const int antwort = meldung_zeigen(QStringLiteral("Die Änderungen des angezeigten Artikels speichern ?"),
                                           MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE"));
        if (antwort == ANTWORT_JA && !artikel_speichern(false)) return;
    }
    if (rs_) {
        try {
            switch (richtung) {
            case -2: rs_->erster(); break;
            case -1:
                rs_->vorheriger();
                if (rs_->bof()) rs_->erster();
                break;
            case 1:
                rs_->naechster();
                if (rs_->eof()) rs_->letzter();
                break;
            default:
                rs_->letzter();
                if (rs_->eof()) rs_->erster();
                break;
            }
        } catch (const Laufzeitfehler&) {
        }
    }
    artikel_anzeigen();
    geaendert = false;
}

void Form130::liste_gewaehlt() {
    warten_beginnen();
    schluessel_geaendert = false;
    QListWidgetItem* item = List1->currentItem();
    try {
        // An article another program deleted meanwhile is not found: the current one stays.
        if (item && rs_) rs_->gehe_zu(item->data(Qt::UserRole).toLongLong());
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten:\r") + fehlertext_von(f), MB_KRITISCH,
                        QStringLiteral("Artikel:List1 ! ") + QString::number(f.nummer));
        warten_beenden();
        return;
    }
    listenposition = List1->currentRow();
    artikel_anzeigen();
    geaendert = false;
    warten_beenden();
}

void Form130::schnellsuche_geaendert(const QString& text) {
    if (schnellsuche_laeuft_ || text.isEmpty()) return;
    const int treffer = schnellsuche(liste_, text);
    if (treffer >= 0) {
        if (List1->currentRow() != treffer) List1->setCurrentRow(treffer);
        return;
    }
    // Nothing found: the last character typed goes again.
    schnellsuche_laeuft_ = true;
    Text3->setText(text.left(text.size() - 1));
    schnellsuche_laeuft_ = false;
}

bool Form130::artikel_uebergeben() { return uebergeben(warenuebergabe_aus_eingaben(eingaben())); }

bool Form130::lieferant_uebergeben(int zeile) {
    warten_beginnen();
    const Warenuebergabe u = warenuebergabe_aus_lieferantenzeile(eingaben(), zeile);
    warten_beenden();
    return uebergeben(u);
}

void Form130::lieferantenadresse_umschalten() {
    if (!SSPanel2->isHidden()) {
        SSPanel2->hide();
        return;
    }
    // Lines of another supplier never stay: without an address the panel says so.
    QStringList zeilen(6);
    const QString schluessel = text1_[11]->text();
    if (!artikelfenster_lieferant_leer(schluessel)) {
        try {
            if (const auto gefunden = artikelfenster_adresszeilen(schluessel)) zeilen = *gefunden;
            else zeilen[0] = QStringLiteral("Keine Adresse zu diesem Schlüssel");
        } catch (const Laufzeitfehler& f) {
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehlertext_von(f), MB_KRITISCH,
                            QStringLiteral("Fehler ! ") + QString::number(f.nummer));
        }
    }
    for (int z = 0; z < 6; ++z) adresszeilen[z]->setText(zeilen.at(z));
    SSPanel2->adjustSize();
    SSPanel2->move(text1_[11]->x(), text1_[11]->geometry().bottom() + 2);
    SSPanel2->show();
    SSPanel2->raise();
}

bool Form130::uebergeben(const Warenuebergabe& u) {
    uebergabetexte.clear();
    for (int i = 0; i <= 34; ++i) uebergabetexte << text1_[i]->text();
    QString fehler;
    if (!warenuebergabe_schreiben(u, &fehler)) {
        Uebergabemerker = false;
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehler, MB_KRITISCH,
                        QStringLiteral("Artikel:Übergabe-Fehler !"));
        return false;
    }
    Uebergabemerker = true;
    hide();
    return true;
}

void Form130::abbrechen() {
    // The edit is discarded: the next showing shows the article as stored.
    geaendert = false;
    Uebergabemerker = false;
    if (rs_ && rs_->anzahl() > 0 && !rs_->eof() && !rs_->bof()) {
        artikel_anzeigen();
        geaendert = false;
    }
    hide();
}

void Form130::reject() { abbrechen(); }

void Form130::closeEvent(QCloseEvent* ereignis) {
    // The close box unloads the window without a hand-over; the next opening loads it anew.
    Uebergabemerker = false;
    ereignis->accept();
    if (geladenes_fenster == this) geladenes_fenster = nullptr;
    deleteLater();
}

bool Form130::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == command9_ && ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
        lieferantenadresse_umschalten();
        return true;
    }
    if (const int richtung = eingabetaste_richtung(ereignis)) {
        if (richtung > 0) focusNextChild();
        else focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

Form130* artikelfenster() { return geladenes_fenster.data(); }

void artikelfenster_installieren() {
    Artikelfenster.artikelfenster_zeigen = [](bool auswahl) {
        if (!geladenes_fenster) geladenes_fenster = new Form130;
        Form130* f = geladenes_fenster.data();
        if (auswahl) {
            Uebergabemerker = false;
            Auswahlmodus = true;
            f->exec();
            Auswahlmodus = false;
            return Uebergabemerker;
        }
        Auswahlmodus = false;
        f->show();
        f->raise();
        return false;
    };
    // With the article window go the overview lists: both show rows of the database.
    Artikelfenster.artikelfenster_entladen = [] {
        delete geladenes_fenster.data();
        artikeluebersichten_entladen();
    };
}
