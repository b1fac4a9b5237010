#include "foundation/windows/zeilenauffrischung.h"

#include "foundation/meldungen.h"
#include "platform/datenbank.h"
#include "platform/datenbankmeldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/wartezeit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace grundlage {

QStringList eingabewerte(const QList<QPointer<QWidget>>& eingaben) {
    QStringList werte;
    werte.reserve(eingaben.size());
    for (const QPointer<QWidget>& w : eingaben) {
        if (auto* l = qobject_cast<QLineEdit*>(w.data()))
            werte << l->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w.data()))
            werte << p->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w.data()))
            werte << t->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w.data()))
            werte << c->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w.data()); b && b->isCheckable())
            werte << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else
            werte << QString();
    }
    return werte;
}

Zeilenauffrischung::Zeilenauffrischung(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
    fenster->installEventFilter(this);
    connect(&datenbankmeldungen(), &Datenbankmeldungen::wiederverbunden, this, [this] { nach_wiederverbindung(); });
}

void Zeilenauffrischung::nach_wiederverbindung() {
    if (!fenster_->isVisible()) return;  // shown again, it is refreshed then
    const QWidget* modal = QApplication::activeModalWidget();
    if (laeuft_ || warten_aktiv() || Wartezeit::laeuft() || (modal && modal != fenster_)) {
        if (!std::exchange(wiederverbindung_wartet_, true))
            QTimer::singleShot(100, this, [this] {
                wiederverbindung_wartet_ = false;
                nach_wiederverbindung();
            });
        return;
    }
    auffrischen();
}

void Zeilenauffrischung::einrichten(Zeilenfenster fenster, const QList<QWidget*>& eingaben) {
    f_ = std::move(fenster);
    eingaben_.clear();
    eingaben_hinzufuegen(eingaben);
}

void Zeilenauffrischung::eingaben_hinzufuegen(const QList<QWidget*>& eingaben) {
    for (QWidget* w : eingaben) {
        eingaben_ << QPointer<QWidget>(w);
        // Before any row was shown an input holds what the window's loading put in.
        if (!werte_gemerkt_) leerwerte_.insert(w, eingabewerte({QPointer<QWidget>(w)}).value(0));
    }
    // A row shown before these inputs came counts them as shown.
    if (werte_gemerkt_) gezeigt();
}

void Zeilenauffrischung::gezeigt() {
    gezeigte_werte_ = eingabewerte(eingaben_);
    werte_gemerkt_ = true;
}

void Zeilenauffrischung::eingaben_leeren() {
    for (const QPointer<QWidget>& w : std::as_const(eingaben_)) {
        const QString wert = leerwerte_.value(w.data());
        if (auto* l = qobject_cast<QLineEdit*>(w.data())) {
            l->setText(wert);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w.data())) {
            p->setPlainText(wert);
        } else if (auto* t = qobject_cast<QTextEdit*>(w.data())) {
            t->setPlainText(wert);
        } else if (auto* c = qobject_cast<QComboBox*>(w.data())) {
            const int eintrag = leerwerte_.contains(w.data()) ? c->findText(wert) : 0;
            c->setCurrentIndex(eintrag < c->count() ? eintrag : -1);
            if (c->isEditable() && c->currentText() != wert && leerwerte_.contains(w.data())) c->setEditText(wert);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w.data()); b && b->isCheckable()) {
            b->setChecked(wert == QLatin1String("1"));
        } else if (auto* a = qobject_cast<QLabel*>(w.data())) {
            a->setText(wert);  // a value of the row the window only shows (a date of change)
        }
    }
}

bool Zeilenauffrischung::nichts_eingegeben() const {
    if (f_.geaendert && f_.geaendert()) return false;
    return werte_gemerkt_ && eingabewerte(eingaben_) == gezeigte_werte_;
}

bool Zeilenauffrischung::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == fenster_) {
        switch (ereignis->type()) {
        case QEvent::Show:
            if (!std::exchange(erstes_zeigen_, false)) auffrischen();
            nach_aktivierung_ = false;
            break;
        case QEvent::WindowDeactivate: {
            // Left for another program or another window: activated again, it is refreshed.
            // A message or prompt in front of it, and the wait window of a busy state (the
            // refresh's own among them), change no row.
            const QWidget* modal = QApplication::activeModalWidget();
            nach_aktivierung_ = (!modal || modal == fenster_) && !warten_aktiv();
            break;
        }
        case QEvent::WindowActivate:
            if (std::exchange(nach_aktivierung_, false) && fenster_->isVisible()) auffrischen();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(ziel, ereignis);
}

namespace {

// The refresh runs once at a time: its own message activates the window again when it goes.
class Lauf {
public:
    explicit Lauf(bool& laeuft) : laeuft_(laeuft) { laeuft_ = true; }
    ~Lauf() { laeuft_ = false; }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

private:
    bool& laeuft_;
};

}  // namespace

int64_t Zeilenauffrischung::gezeigte_nr(Recordset* r) const {
    try {
        return r ? f_.gezeigte_nr() : -1;
    } catch (const Laufzeitfehler&) {
        return -1;
    }
}

Zeilenstand Zeilenauffrischung::auffrischen() {
    if (laeuft_ || !f_.liste_lesen) return Zeilenstand::Keine;
    const Lauf lauf(laeuft_);
    warten_beginnen();
    // The shown row and its place, before the list's search reads the recordset anew.
    Recordset* r = f_.recordset();
    const int64_t nr = gezeigte_nr(r);
    const int64_t platz = nr >= 0 ? r->position() : -1;
    f_.liste_lesen();
    const Zeilenstand stand = zeile_auffrischen(nr, platz);
    if (f_.markieren) f_.markieren();
    warten_beenden();
    return stand;
}

bool Zeilenauffrischung::vor_der_uebergabe() {
    if (laeuft_ || !f_.recordset) return true;
    const Lauf lauf(laeuft_);
    Recordset* r = f_.recordset();
    const int64_t nr = gezeigte_nr(r);
    const Zeilenstand stand = zeile_auffrischen(nr, nr >= 0 ? r->position() : -1);
    if (stand == Zeilenstand::Geloescht && f_.markieren) f_.markieren();
    return stand != Zeilenstand::Geloescht;
}

Zeilenstand Zeilenauffrischung::zeile_auffrischen(int64_t nr, int64_t platz) {
    Recordset* r = f_.recordset();
    if (!r || nr < 0) return Zeilenstand::Keine;
    if (!nichts_eingegeben()) {
        // The typed row stays the recordset's current one, wherever the list's search left it.
        // A move that fails just now loses nothing: the inputs stay as typed either way.
        try {
            r->gehe_zu(nr);
        } catch (const Laufzeitfehler&) {
        }
        return Zeilenstand::Eingegeben;
    }
    try {
        // The move by key reaches the row again: the recordset asks once whether the database
        // changed since the row was read, reads it anew when it did, and serves every field
        // the window then shows from that one read.
        const bool erreicht = r->gehe_zu(nr);
        if (erreicht && r->vorhanden()) {
            f_.anzeigen();
            return Zeilenstand::Gelesen;
        }
        meldung_zeigen(QStringLiteral("Der angezeigte Datensatz wurde inzwischen von einem anderen Programm gelöscht."),
                       MB_INFORMATION, QStringLiteral("Hinweis"));
        naechste_zeile_zeigen(*r, erreicht, platz);
        return Zeilenstand::Geloescht;
    } catch (const Laufzeitfehler& f) {
        statuszeile_setzen(QStringLiteral("Der angezeigte Datensatz konnte nicht neu gelesen werden: ") +
                               (f.text.isEmpty() ? fehlertext(f.nummer) : f.text),
                           QString());
        return Zeilenstand::Nicht_lesbar;
    }
}

void Zeilenauffrischung::naechste_zeile_zeigen(Recordset& r, bool an_der_stelle, int64_t platz) {
    // The recordset was read anew without the row: the row now at its place follows it.
    if (!an_der_stelle) {
        r.erster();
        for (int64_t i = 0; i < platz && !r.eof(); ++i) r.naechster();
    }
    for (; !r.eof() && !r.bof(); r.naechster())
        if (r.vorhanden()) {
            f_.anzeigen();
            return;
        }
    for (r.letzter(); !r.bof() && !r.eof(); r.vorheriger())
        if (r.vorhanden()) {
            f_.anzeigen();
            return;
        }
    f_.leeren();
}

}  // namespace grundlage
