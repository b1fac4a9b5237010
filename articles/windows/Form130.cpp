#include "articles/windows/Form130.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form131a.h"
#include "articles/windows/stammfensterteile.h"
#include "foundation/benachrichtigung.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/schluesselsuche.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace artikel {

namespace {

QPointer<Form130> geladenes_fenster;

// The characters an input can take: the smallest column it is stored into (0: no limit).
int artikelfenster_eingabebreite(const Tabellendefinition& t, const Artikelfeld& f) {
    if (f.speicherung != Artikelspeicherung::Text) return 0;
    int breite = 0;
    for (const QString& ziel : f.speicherfelder.isEmpty() ? QStringList{f.feld} : f.speicherfelder) {
        const Felddefinition* fd = t.feld(ziel);
        if (fd && fd->typ == Feldtyp::Text && fd->groesse > 0)
            breite = breite > 0 ? std::min(breite, fd->groesse) : fd->groesse;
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
    return QStringList{t(a.NACHNAME) + QLatin1Char(' ') + t(a.VORNAME),
                       t(a.STRASSE),
                       t(a.PLZ1) + QLatin1Char(' ') + t(a.ort1),
                       t(a.TELEFON),
                       t(a.TELEFAX),
                       QStringLiteral("KD:") + t(a.KUNDENNR)};
}

}  // namespace

Form130::Form130(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form130"));
    setWindowTitle(QStringLiteral("Artikelverwaltung"));
    aufbauen();
    // The stored size and state; the window always opens in the middle of the screen.
    grundlage::datenfenster_platzieren(this, QStringLiteral("Artikel"));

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
    QList<QWidget*> zeileneingaben;
    for (QLineEdit* e : std::as_const(text1_)) zeileneingaben << e;
    for (const Artikelfeld& f : artikelfelder())
        if (QWidget* w = steuer_.value(f.steuerelement); w && !zeileneingaben.contains(w)) zeileneingaben << w;
    auffrischung_.einrichten(
        {[this] {
             if (suchart == SUCHART_KOMPLETT)
                 artikelliste_fuellen();
             else
                 suchliste_lesen(suchart, suchbegriff_);
         },
         [this] { return rs_.get(); }, [this]() -> int64_t { return !bild_.leer() && rs_ ? rs_->schluessel() : -1; },
         [this] {
             artikel_anzeigen();
             geaendert = false;
         },
         [this] {
             eingaben_leeren(33);
             eingabe_leer = true;
             geaendert = false;
         },
         [this] { gezeigten_eintrag_markieren(); }, [this] { return geaendert; }},
        zeileneingaben);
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
            // A number input keeps no count of characters: its rule bounds the number, and the
            // plain form it stores fits the column.
            if (e && breite > 0 && !grundlage::ist_zahlbox(e)) e->setMaxLength(breite);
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
    // A change of client unloads the program's window: it reads the old client's database.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { artikelfenster_entladen(); });
}

Form130::~Form130() { grundlage::fenstergeometrie_sichern(this, QStringLiteral("Artikel")); }

QWidget* Form130::steuerelement(const QString& name) const { return steuer_.value(name); }

QString Form130::fehlertext_von(int nummer, const QString& text) { return text.isEmpty() ? fehlertext(nummer) : text; }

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

void Form130::artikel_suchen(int art) { suchliste_lesen(art, Suchbegriff); }

void Form130::suchliste_lesen(int art, const QString& begriff) {
    suchbegriff_ = begriff;
    warten_beginnen();
    try {
        liste_zeigen(artikelliste_lesen(Artikeldatenbank, art, begriff, listengrenze()));
    } catch (const Laufzeitfehler&) {
        liste_zeigen({});
    }
    warten_beenden();
}

void Form130::preise_berechnen() {
    Artikeleingaben e;
    for (int i = 1; i <= 10; ++i) e.insert(QStringLiteral("Text1(%1)").arg(i), text1_[i]->text());
    const Artikelpreis p = artikelpreis_rechnen(rechenwerte(e), MWST_1);
    // A value or factor that holds no number gives no prices: they stay empty; so does a gross
    // price or its discount, from which the material value comes.
    bool lesbar = true;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60, 61})
        lesbar = lesbar && grundlage::zahlbox_lesen(text1_[i]).genommen();
    for (int i = 0; i < 5; ++i) zw_summe[i]->setText(lesbar ? betrag_formatieren(p.vk[i], 0, 0, -1) : QString());
    Text4->setText(lesbar ? betrag_formatieren(p.summe, 1, -1, -1) : QString());
    Label8->setText(lesbar ? betrag_formatieren(p.brutto, 0, 0, -1) : QString());
}

void Form130::artikelseite_zeigen(int seite) {
    seiten->setCurrentIndex(seite);
    if (Outline1->currentRow() != seite) Outline1->setCurrentRow(seite);
}

void Form130::hinzufuegen() {
    schluessel_geaendert = true;
    if (artikel_speichern(true)) nach_dem_speichern();
}

void Form130::aendern() {
    // Only the article the inputs show is changed: after "Neu" or a store the inputs may
    // hold a new article, which is never written over another one.
    if ((geaendert || eingabe_leer) && bild_.leer()) {
        meldung_zeigen(
            QStringLiteral("Es wird kein Artikel angezeigt, der geändert werden kann. Ein neuer Artikel wird mit "
                           "\"Hinzufüg.\" gespeichert."),
            MB_KRITISCH, QStringLiteral("Problem"));
        text1_[0]->setFocus();
        return;
    }
    // The article stays shown as it is stored now, the new price included.
    if (!artikel_speichern(false)) return;
    gezeigten_eintrag_markieren();
    text1_[0]->setFocus();
}

void Form130::nach_dem_speichern() {
    // The inputs stay empty for the next article: no article of the list is shown or chosen
    // in them. A long list goes back to where it was, its entry in sight.
    geaendert = false;
    eingabe_leer = true;
    eingaben_leeren(33);
    geaendert = false;
    text1_[0]->setFocus();
    grundlage::liste_fuer_naechsten_eintrag(List1, listenposition);
}

void Form130::gezeigten_eintrag_markieren() {
    int zeile = -1;
    try {
        const qlonglong nr = !bild_.leer() && rs_ ? rs_->schluessel() : -1;
        for (int i = 0; nr >= 0 && i < List1->count() && zeile < 0; ++i)
            if (List1->item(i)->data(Qt::UserRole).toLongLong() == nr) zeile = i;
    } catch (const Laufzeitfehler&) {
        zeile = -1;
    }
    schnellsuche_laeuft_ = true;
    List1->setCurrentRow(zeile);
    schnellsuche_laeuft_ = false;
    if (zeile >= 0) listenposition = zeile;
}

grundlage::Zeilenstand Form130::auffrischen() { return auffrischung_.auffrischen(); }

void Form130::neu_eingeben() {
    // A new article: every input as the window was loaded (the price unit "1", the first
    // quantity unit), so that no text, price or mark of the article shown before is stored
    // with it unless typed again.
    eingaben_leeren(33);
    auffrischung_.eingaben_leeren();
    SSPanel2->hide();
    text1_[0]->setFocus();
    geaendert = false;
}

void Form130::schnellsuche_geaendert(const QString& text) {
    if (schnellsuche_laeuft_) return;
    grundlage::schnellsuche_ausfuehren(Text3, text, [this](const QString& t) { return schnellsuche_finden(t); });
}

std::optional<bool> Form130::schnellsuche_finden(const QString& text) {
    const int treffer = text.isEmpty() ? -1 : schnellsuche(liste_, text);
    if (text.isEmpty() || treffer >= 0) {
        if (treffer >= 0 && List1->currentRow() != treffer) List1->setCurrentRow(treffer);
        return true;
    }
    // The list was read earlier: the key may be one another program added since, or one
    // beyond the list's limit. The articles as stored now are asked; what the text finds
    // there is shown, and marked in the list when a list read anew holds it. Nothing found:
    // the text stays as typed and the status line says so.
    std::optional<Schluesseltreffer> gespeichert;
    try {
        // A search list looks only among the articles its search finds, the first key of all
        // its fields.
        for (const std::vector<Bedingung>& auch :
             rs_ ? suchart_bedingungen(suchart, suchbegriff_) : std::vector<std::vector<Bedingung>>{}) {
            const auto gefunden = schnellsuche_gespeichert(Artikeldatenbank, QStringLiteral("Artikel"),
                                                           QStringLiteral("kurztext"), text, auch);
            if (gefunden && (!gespeichert || jet_vergleichen(gefunden->schluessel, gespeichert->schluessel) < 0))
                gespeichert = gefunden;
        }
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten:\r") + fehlertext_von(f.nummer, f.text), MB_KRITISCH,
                        QStringLiteral("Artikel:Text3 ! ") + QString::number(f.nummer));
        return std::nullopt;
    }
    if (gespeichert) gespeicherten_treffer_zeigen(gespeichert->nr);
    return gespeichert.has_value();
}

void Form130::gespeicherten_treffer_zeigen(int64_t nr) {
    // Only a list below its limit can take a row added since: a full one holds the first
    // rows of the table.
    if (static_cast<int64_t>(liste_.size()) < listengrenze()) {
        if (suchart == SUCHART_KOMPLETT)
            artikelliste_fuellen();
        else
            suchliste_lesen(suchart, suchbegriff_);
    }
    const int platz = listenplatz(liste_, nr);
    try {
        if (platz < 0 && !rs_->gehe_zu(nr)) return;
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten:\r") + fehlertext_von(f.nummer, f.text), MB_KRITISCH,
                        QStringLiteral("Artikel:List1 ! ") + QString::number(f.nummer));
        return;
    }
    schnellsuche_laeuft_ = true;
    List1->setCurrentRow(platz);
    schnellsuche_laeuft_ = false;
    if (platz >= 0) {
        liste_gewaehlt();
        return;
    }
    schluessel_geaendert = false;
    artikel_anzeigen();
    geaendert = false;
}

Artikeleingaben Form130::rechenwerte(const Artikeleingaben& e) const {
    return artikeleingaben_ungerundet(e, angezeigt_, gespeichert_);
}

bool Form130::artikel_uebergeben() {
    // A number input that holds no number hands over nothing.
    if (!zahlenfelder_pruefen()) return false;
    // An article another program changed is handed over as stored, unless the user typed.
    if (!auffrischung_.vor_der_uebergabe()) return false;
    return uebergeben(warenuebergabe_aus_eingaben(rechenwerte(eingaben())));
}

void Form130::uebergabe_anbieten(bool an) {
    QList<QWidget*> knoepfe{steuer_.value(QStringLiteral("Befehl8_130"))};
    for (int r = 3; r <= 7; ++r) knoepfe << steuer_.value(QStringLiteral("SSCommand%1").arg(r));
    grundlage::uebergabeknoepfe_anbieten(knoepfe, an, QStringLiteral("Übergabe an Quotarix ..."));
}

bool Form130::lieferant_uebergeben(int zeile) {
    if (!auffrischung_.vor_der_uebergabe()) return false;
    warten_beginnen();
    const Warenuebergabe u = warenuebergabe_aus_lieferantenzeile(rechenwerte(eingaben()), zeile);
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
            if (const auto gefunden = artikelfenster_adresszeilen(schluessel))
                zeilen = *gefunden;
            else
                zeilen[0] = QStringLiteral("Keine Adresse zu diesem Schlüssel");
        } catch (const Laufzeitfehler& f) {
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehlertext_von(f.nummer, f.text),
                            MB_KRITISCH, QStringLiteral("Fehler ! ") + QString::number(f.nummer));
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
        if (richtung > 0)
            focusNextChild();
        else
            focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

Form130* artikelfenster() { return geladenes_fenster.data(); }

void artikelfenster_installieren() {
    Artikelfenster.artikelfenster_zeigen = [](bool auswahl) {
        if (!geladenes_fenster) geladenes_fenster = new Form130;
        Form130* f = geladenes_fenster.data();
        // "Ablage" hands over only to the window that waits for the pick.
        f->uebergabe_anbieten(auswahl);
        if (auswahl) {
            Uebergabemerker = false;
            Auswahlmodus = true;
            f->exec();
            Auswahlmodus = false;
            return Uebergabemerker;
        }
        Auswahlmodus = false;
        grundlage::fenster_nach_vorn(f);
        return false;
    };
}

void artikelfenster_entladen() {
    delete geladenes_fenster.data();
    artikeluebersichten_entladen();
}

}  // namespace artikel
