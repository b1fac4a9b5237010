// The article window's rows: the inputs filled from the current row and collected again,
// storing, deleting, browsing and choosing a row from the key list.
#include "articles/windows/Form130.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace artikel {

void Form130::eingaben_leeren(int bis) {
    for (int i = 0; i <= bis; ++i) text1_[i]->clear();
    text2_programm_ = true;
    Text2->clear();
    text2_programm_ = false;
    text2_gezeigt_.clear();
    text2_gezeigt_eben_.clear();
    angezeigt_.clear();
    gespeichert_.clear();
    bild_ = {};
}

void Form130::eingaben_setzen(const Artikeleingaben& e) {
    for (auto it = e.begin(); it != e.end(); ++it) {
        QWidget* w = steuer_.value(it.key());
        if (auto* l = qobject_cast<QLineEdit*>(w))
            l->setText(it.value());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(it.value());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            text2_programm_ = true;
            p->setPlainText(it.value());
            text2_programm_ = false;
            text2_gezeigt_ = it.value();
            text2_gezeigt_eben_ = p->toPlainText();
        } else if (auto* h = qobject_cast<QCheckBox*>(w))
            h->setChecked(it.value() == QLatin1String("1"));
        else if (auto* b = qobject_cast<QLabel*>(w))
            b->setText(it.value());
    }
}

Artikeleingaben Form130::eingaben() const {
    Artikeleingaben e;
    for (auto it = text1_.begin(); it != text1_.end(); ++it)
        e.insert(QStringLiteral("Text1(%1)").arg(it.key()), it.value()->text());
    for (const Artikelfeld& f : artikelfelder()) {
        QWidget* w = steuer_.value(f.steuerelement);
        if (auto* l = qobject_cast<QLineEdit*>(w))
            e.insert(f.steuerelement, l->text());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            e.insert(f.steuerelement, c->currentText());
        else if (qobject_cast<QPlainTextEdit*>(w))
            e.insert(f.steuerelement, langtext());
        else if (auto* h = qobject_cast<QCheckBox*>(w))
            e.insert(f.steuerelement, h->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* b = qobject_cast<QLabel*>(w))
            e.insert(f.steuerelement, b->text());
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

void Form130::artikel_anzeigen() {
    for (int i = 0; i <= 25; ++i) text1_[i]->clear();
    bild_ = {};
    try {
        if (!rs_) throw Datenbankfehler(DB_KEIN_AKTUELLER_SATZ, fehlertext(DB_KEIN_AKTUELLER_SATZ));
        angezeigt_.clear();
        gespeichert_ = artikel_gespeicherte_zahlen(*rs_);
        angezeigt_ = artikel_anzeigetexte(*rs_);
        eingaben_setzen(angezeigt_);
        bild_ = rs_->zeilenbild();
    } catch (const Laufzeitfehler& f) {
        darstellungsfehler_zeigen(f);
    }
    preise_berechnen();
    auffrischung_.gezeigt();
}

bool Form130::zahlenfelder_pruefen() {
    for (const Artikelfeld& f : artikelfelder()) {
        if (!artikel_zahlenfeld(f.steuerelement) && !artikel_ganzzahlfeld(f.steuerelement)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(steuer_.value(f.steuerelement)); e && !grundlage::zahlbox_pruefen(e))
            return false;
    }
    return true;
}

bool Form130::artikel_speichern(bool als_neu) {
    if (!eingabe_leer && !geaendert) return true;
    // A number input that holds no number is said beside it, and nothing is stored.
    if (!zahlenfelder_pruefen()) return false;
    QString feld;
    const QString problem = artikeleingaben_pruefen(eingaben(), &feld);
    if (!problem.isEmpty()) {
        meldung_zeigen(problem, MB_KRITISCH, QStringLiteral("Problem"));
        if (QWidget* w = steuer_.value(feld)) w->setFocus();
        return false;
    }
    // Into the shown article, an amount left as the display rounded it keeps its decimals and
    // a key left as shown stays as stored.
    const Artikeleingaben e = als_neu ? eingaben() : artikeleingaben_ohne_unveraenderte(eingaben(), angezeigt_);
    Zeilenergebnis z;
    if (!rs_) {
        z.nummer = DB_KEIN_AKTUELLER_SATZ;
    } else {
        // Keys are not unique among the stored articles: an article under a key stored already
        // is added only when the user says so, and the articles stored under it stay as they are.
        const auto gespeichert = grundlage::eintrag_speichern(
            *rs_, als_neu, QStringLiteral("kurztext"), text1_[0]->text(),
            [this, &e, als_neu] { return artikelzeile_speichern(*rs_, als_neu, e, als_neu ? nullptr : &bild_); },
            text1_[0]);
        if (!gespeichert) return false;
        z = *gespeichert;
    }
    if (!z.gespeichert) {
        if (grundlage::fremde_aenderung_melden(z.nummer, z.text, [this] { gespeichertes_zeigen(); })) return false;
        fehler_anzeigen(
            QStringLiteral("Eingabe nicht korrekt. Ein Fehler ist aufgetreten :\r") + fehlertext_von(z.nummer, z.text),
            MB_KRITISCH, QStringLiteral("Artikel:Sichern-Fehler ! ") + QString::number(z.nummer));
        return false;
    }
    // A new article becomes the shown one.
    if (als_neu) rs_->gehe_zu(rs_->letzte_aenderung());
    artikel_anzeigen();
    if (schluessel_geaendert) {
        if (suchart == SUCHART_KOMPLETT)
            artikelliste_fuellen();
        else
            artikel_suchen(suchart);
    }
    geaendert = false;
    eingabe_leer = false;
    return true;
}

void Form130::artikelsatz_loeschen() {
    warten_beginnen();
    schluessel_geaendert = true;
    // Inputs that show no article (just emptied or stored) delete nothing: the current
    // article is shown again.
    if (eingabe_leer || bild_.leer()) {
        artikel_anzeigen();
        eingabe_leer = false;
        geaendert = false;
        warten_beenden();
        return;
    }
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA) {
        warten_beenden();
        return;
    }
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { rs_->loeschen(bild_); });
        rs_->naechster();
        if (rs_->eof()) rs_->vorheriger();
    } catch (const Laufzeitfehler& f) {
        warten_beenden();
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + fehlertext_von(f.nummer, f.text),
                            MB_KRITISCH, QStringLiteral("Artikel:Löschen ! ") + QString::number(f.nummer));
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

void Form130::darstellungsfehler_zeigen(const Laufzeitfehler& f) {
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + fehlertext_von(f.nummer, f.text), MB_KRITISCH,
                    QStringLiteral("Artikel:DARSTELLEN ! ") + QString::number(f.nummer));
}

void Form130::gespeichertes_zeigen() {
    try {
        if (!rs_ || !rs_->gehe_zu(bild_.schluessel)) return;
    } catch (const Laufzeitfehler& f) {
        darstellungsfehler_zeigen(f);
        return;
    }
    artikel_anzeigen();
    geaendert = false;
    eingabe_leer = false;
}

void Form130::blaettern(int richtung) {
    // A changed article is stored into the shown row only when the user says so.
    if (geaendert && !eingabe_leer && !bild_.leer() && rs_ && rs_->anzahl() > 0) {
        const int antwort = meldung_zeigen(QStringLiteral("Die Änderungen des angezeigten Artikels speichern ?"),
                                           MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE"));
        if (antwort == ANTWORT_JA && !artikel_speichern(false)) return;
    }
    if (rs_) {
        try {
            grundlage::zeile_blaettern(*rs_, richtung);
        } catch (const Laufzeitfehler& f) {
            // The article shown stays, and so does the dynaset's place on it.
            darstellungsfehler_zeigen(f);
            return;
        }
    }
    artikel_anzeigen();
    geaendert = false;
    // The key list marks the article shown now, not one a refresh marked before the move.
    gezeigten_eintrag_markieren();
}

void Form130::liste_gewaehlt() {
    warten_beginnen();
    schluessel_geaendert = false;
    QListWidgetItem* item = List1->currentItem();
    try {
        // An article another program deleted meanwhile is not found: the current one stays.
        if (item && rs_)
            grundlage::zeile_ansteuern(*rs_, [this, item] { rs_->gehe_zu(item->data(Qt::UserRole).toLongLong()); });
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten:\r") + fehlertext_von(f.nummer, f.text), MB_KRITISCH,
                        QStringLiteral("Artikel:List1 ! ") + QString::number(f.nummer));
        // The article shown stays marked, with the dynaset on it.
        gezeigten_eintrag_markieren();
        warten_beenden();
        return;
    }
    listenposition = List1->currentRow();
    artikel_anzeigen();
    geaendert = false;
    warten_beenden();
}

}  // namespace artikel
