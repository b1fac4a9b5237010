/*
 * Shows the document register as a list grouped by kind beside the input boxes, and adds, changes
 * and deletes its rows through the shared Inforecordset. The list is read by a recordset of its
 * own and carries row numbers; a chosen line moves Inforecordset to its number, and
 * infosatz_anzeigen fills the boxes and keeps the row's image in bild_. Together geaendert_,
 * neuanlage_ and bild_ decide whether input is stored, refused or may be replaced. The closing
 * part installs the ports that create this window and the address book on demand and delete them
 * at a change of client or at program end.
 */
#include "addresses/windows/Form131.h"

#include "addresses/infodatenbank.h"
#include "addresses/windows/Form330.h"
#include "addresses/windows/Form_Dokument.h"
#include "addresses/windows/datenfenster.h"
#include "foundation/benachrichtigung.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "addresses/adressdatenbank.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace adressen {

namespace {

// Describes one input box; its index in the table is also the box's index in Text1.
struct Infofeld {
    const char* beschriftung;
    const char* spalte;  // nullptr: shown only
    int eingabe;         // 0: no limit
};
// The order is fixed, since the window addresses the boxes by number: 0 to 3 and 8 to 11 are
// texts, 4 and 5 the sums, 6 and 7 the dates. Moving an entry means changing those numbers
// wherever they are used.
const Infofeld INFOFELDER[12] = {{"Schlüssel/Adressat", "Adressat", 40},
                                 {"Ort", "Ort", 40},
                                 {"Art", "Art", 15},
                                 {"Dateiname", "Datei", 255},
                                 {"Summe", "Summe_netto", 15},
                                 {"Summe", "Summe_brutto", 0},
                                 {"Datum (Erstell./Akt.)", "Datum1", 15},
                                 {"Datum (Erstell./Akt.)", "Datum2", 0},
                                 {"Text", "Text1", 40},
                                 {"Text", "Text2", 40},
                                 {"Text", "Text3", 40},
                                 {"Projekt-Nummer", "reserve2", 40}};

}  // namespace

Form131::Form131(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form131"));
    setWindowTitle(QStringLiteral("InfoDatenbank"));
    // Closing deletes the window, which clears the QPointer infofenster; the next request builds a
    // new one that reads the register afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    grundlage::knopfleiste_anlegen(
        this, aufbau, QStringLiteral("Menue_Leiste"),
        {{"Command3D1", "OK", "i_ok", "Die Info-Datenbank wird beendet ...", "OK", 0, [this] { ok(); }},
         {"neu", "Hinzufüg.", "i_hinzuf", "Ein Datensatz wird hinzugefügt ...", "Hinzufügen", Qt::Key_F2,
          [this] { hinzufuegen(); }},
         {"Command3D3", "Ändern", "i_aender", "Der ausgewählte Datensatz wird geändert ...", "Ändern", Qt::Key_F3,
          [this] { aendern(); }},
         {"löschen", "Löschen", "i_loesch", "Der ausgewählte Datensatz wird gelöscht ...", "Löschen", Qt::Key_F4,
          [this] { infosatz_loeschen(); }},
         {"Command3D4", "Neu", "i_neu", "Es wird Platz für einen neuen Datensatz gemacht ...", "Neu", Qt::Key_F5,
          [this] {
              // Clearing also drops the row image, so what is typed next can be added but not
              // stored over the row shown before. The recordset itself does not move.
              felder_leeren(true);
              Text1[0]->setFocus();
              geaendert_ = false;
          }},
         {"befehl2", "", "", "", "", 0, [this] { infoliste_fuellen(); }},
         {"Command3", "Zwisch.Abl.", "i_clip", "Der Datensatz wird in die Zwischenablage übernommen ...",
          "Zwischenablage", Qt::Key_F7,
          [this] {
              QApplication::clipboard()->setText(Text1[0]->text() + QLatin1Char(' ') + Text2->toPlainText() +
                                                 Info_Zeilenumbruch);
          }},
         {"SSCommand1", "Suchen", "i_suchen", "", "", 0, [] { funktion_fehlt_anzeigen(); }}});

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    List1 = new QListWidget(this);
    // Text3 is the quick-find box of the list and not the column of that name; likewise Text1 is
    // the set of twelve boxes and Text2 the long text.
    Text3 = listenspalte(this, links, QStringLiteral("SSPanel3"), List1, 3315);
    // Controls the window carries without a use: the hidden "<<" and ">>" and a search
    // panel that is never shown.
    for (const auto& [name, text] : {std::pair{"Command1", "<<"}, std::pair{"Command2", ">>"}}) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromUtf8(name));
        k->hide();
    }
    auto* suchfeld = new QWidget(this);
    suchfeld->setObjectName(QStringLiteral("SSPanel1"));
    auto* suchknoepfe = new QVBoxLayout(suchfeld);
    for (const char* text :
         {"Komplettliste", "in Langtext suchen", "in Text3 suchen", "in Text2 suchen", "in Text1 suchen",
          "in Summe suchen", "in Dateiname suchen", "in Art suchen", "in Ort suchen", "in Schlüssel suchen"})
        suchknoepfe->addWidget(new QPushButton(QString::fromUtf8(text), suchfeld));
    suchfeld->hide();
    auto* rechts = new QGridLayout;
    mitte->addLayout(rechts, 1);
    auto* info = new QLabel(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("SSPanel2"));
    rechts->addWidget(info, 0, 0, 1, 2);
    // The count has to match INFOFELDER. Grid row 0 holds the heading, so box i sits in row i + 1.
    for (int i = 0; i < 12; ++i) {
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        if (INFOFELDER[i].eingabe > 0) feld->setMaxLength(INFOFELDER[i].eingabe);
        rechts->addWidget(new QLabel(QString::fromUtf8(INFOFELDER[i].beschriftung), this), i + 1, 0);
        rechts->addWidget(feld, i + 1, 1);
        feldtasten_anbinden(feld, [](bool) { return true; });
        // The sums are number boxes of amounts to the cent, as the window shows them again and
        // stores them; the dates take a comma as their point; the texts keep every character.
        if (i == 4 || i == 5) grundlage::zahlbox_einrichten(feld, grundlage::centregel());
        if (i == 6 || i == 7) grundlage::komma_als_punkt(feld);
        // textChanged also fires for setText. Without the test of fuellen_ each row shown would
        // count as typed over, and zeile_gewaehlt would then refuse every further choice.
        connect(feld, &QLineEdit::textChanged, this, [this] {
            if (!fuellen_) geaendert_ = true;
        });
        Text1.append(feld);
    }
    rechts->addWidget(new QLabel(QStringLiteral("Nexaro"), this), 13, 0);
    auto* schluessel = new QLabel(this);
    // infosatz_anzeigen finds this label by its object name to show reserve1, the address key that
    // the registration stores; renaming it breaks that lookup.
    schluessel->setObjectName(QStringLiteral("Label3"));
    schluessel->setFrameShape(QFrame::Box);
    rechts->addWidget(schluessel, 13, 1);
    rechts->addWidget(new QLabel(QStringLiteral("Langtext"), this), 14, 0);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(QFont(QStringLiteral("Courier New")));
    rechts->addWidget(Text2, 14, 1);
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires this handler again from within. The nested run meets at most 2400
        // characters and does not cut again, so the recursion ends after one step.
        if (Text2->toPlainText().size() > 2400) Text2->setPlainText(Text2->toPlainText().left(2400));
        if (!fuellen_) geaendert_ = true;
    });

    // itemClicked comes only from the user's mouse. A line set by the program does not load its
    // row, which is why waehlen below calls zeile_gewaehlt itself.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* z) { zeile_gewaehlt(List1->row(z)); });
    // Gives the place of the first matching line or -1: "AB" needs a line that begins with it,
    // "*AB" one that holds it anywhere, both without regard to case. A lone "*" leaves an empty
    // search text and so matches the first line. Lines of kinds take part as well, but choosing
    // one loads nothing.
    const auto finden = [this](const QString& text) {
        // The rows stand indented under the lines of their kinds: entries are compared trimmed.
        const bool irgendwo = text.startsWith(QLatin1Char('*'));
        const QString teil = (irgendwo ? text.mid(1) : text).toCaseFolded();
        for (int i = 0; i < List1->count(); ++i) {
            const QString zeile = trimmen(List1->item(i)->text()).toCaseFolded();
            if (irgendwo ? zeile.contains(teil) : zeile.startsWith(teil)) return i;
        }
        return -1;
    };
    const auto waehlen = [this](int zeile) {
        List1->setCurrentRow(zeile);
        zeile_gewaehlt(zeile);
    };
    // A text the list holds nowhere is looked for once more in the register as stored now
    // (another program may have registered a document since the list was read).
    schnellsuche_anbinden(Text3, finden, waehlen, [this, finden, waehlen](const QString& text) {
        // Refilling the list deletes its items, so the marked line is remembered by row number.
        // Its place would not do, since newly registered rows can shift it.
        const int64_t nr = List1->currentItem() ? List1->currentItem()->data(Qt::UserRole).toLongLong() : -1;
        infoliste_fuellen();
        const int zeile = finden(text);
        if (zeile >= 0) {
            waehlen(zeile);
            return true;
        }
        // Still no match: the refill dropped the mark, so it is set again, without loading the
        // row.
        listeneintrag_markieren(List1, nr);
        return false;
    });

    QList<QWidget*> zeileneingaben(Text1.begin(), Text1.end());
    zeileneingaben << Text2;
    // The window hands the refresh its parts as callbacks: reading the list, the recordset, the
    // number of the row shown, showing that row, emptying the inputs for a new entry, and whether
    // input is unsaved.
    auffrischung_.einrichten({[this] { infoliste_auffrischen(); },
                              [] { return Inforecordset ? &*Inforecordset : nullptr; },
                              [this]() -> int64_t {
                                  // -1 stands for no stored row on show. The recordset may well
                                  // have a current row while the inputs are empty for a new entry,
                                  // so its number alone would mislead.
                                  if (neuanlage_ || bild_.leer() || Inforecordset->eof() || Inforecordset->bof())
                                      return -1;
                                  return Inforecordset->schluessel();
                              },
                              [this] {
                                  infosatz_anzeigen();
                                  geaendert_ = false;
                              },
                              [this] {
                                  // The row image goes with the inputs, and neuanlage_ marks that
                                  // what follows is a new entry.
                                  felder_leeren(true);
                                  neuanlage_ = true;
                                  geaendert_ = false;
                              },
                              {},
                              [this] { return geaendert_; }},
                             zeileneingaben);
    grundlage::datenfenster_platzieren(this, QStringLiteral("INFO_DB"), 8880, 6615, true);
    try {
        // Needs Infodatenbank open, which infodatenbank_oeffnen sees to before it calls the port.
        // From here on the registration works on this same recordset.
        inforecordset_oeffnen();
        if (Inforecordset->anzahl() == 0) {
            // An empty register has no row to show, so the window starts out waiting for a new
            // entry.
            neuanlage_ = true;
            return;
        }
        infoliste_fuellen();
        // This recordset is ordered by Adressat alone and the list by Art first, so the row shown
        // at the start need not be the list's first.
        Inforecordset->erster();
        infosatz_anzeigen();
        geaendert_ = false;
    } catch (const Datenbankfehler& f) {
        meldung_zeigen(fehlernr_text(QStringLiteral("Datenbank konnte nicht geöffnet werden!"), f.nummer, f.text, true),
                       MB_KRITISCH, QStringLiteral("Problem"));
    }
}

void Form131::infoliste_fuellen() {
    List1->clear();
    try {
        // A recordset of its own leaves the position of Inforecordset, and so the row on show,
        // untouched. The order by Art is what keeps the rows of one kind together under their
        // line.
        Recordset r = Infodatenbank.recordset(
            Abfrage{QStringLiteral("Info_DB"), {}, {{QStringLiteral("Art")}, {QStringLiteral("Adressat")}}});
        QString vorher;
        for (; !r.eof(); r.naechster()) {
            const QString art = r.text(QStringLiteral("Art"));
            // Only the first five characters separate the kinds: "Brief" and "Briefkopf" would
            // share one line, named after whichever comes first. As vorher starts empty, rows
            // without a kind at the top get no line of their own.
            if (art.left(5) != vorher.left(5)) {
                auto* gruppe = new QListWidgetItem(rechts_trimmen(art), List1);
                // -1 marks a line that is no row; zeile_gewaehlt turns negative numbers away.
                gruppe->setData(Qt::UserRole, -1);
            }
            vorher = art;
            auto* zeile =
                new QListWidgetItem(QStringLiteral("    ") + rechts_trimmen(r.text(QStringLiteral("Adressat"))), List1);
            // The row number stays valid when the list is refilled or sorted differently, which
            // the line's place does not.
            zeile->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.schluessel()));
        }
    } catch (const Datenbankfehler&) {
        // the list shows what was read
    }
}

grundlage::Zeilenstand Form131::auffrischen() { return auffrischung_.auffrischen(); }

void Form131::infoliste_auffrischen() {
    infoliste_fuellen();
    // Rows registered while none was shown: the current one (or the first) is shown.
    Recordset* r = Inforecordset ? &*Inforecordset : nullptr;
    // Goes on only when nothing is typed and no stored row is on show; otherwise a refresh would
    // replace what the user is looking at or working on.
    if (!r || geaendert_ || !(neuanlage_ || r->eof() || r->bof())) return;
    try {
        // After a start with an empty register the recordset stands on no row, so it is moved to
        // the first once there are any.
        if ((r->eof() || r->bof()) && r->anzahl() > 0) r->erster();
        if (r->eof() || r->bof()) return;
        neuanlage_ = false;
        infosatz_anzeigen();
        geaendert_ = false;
    } catch (const Datenbankfehler& f) {
        statuszeile_setzen(fehlernr_text(QStringLiteral("Info:"), f.nummer, f.text, true), QString());
    }
}

void Form131::zeile_gewaehlt(int zeile) {
    // Unsaved input blocks the choice without a message: loading another row would overwrite it.
    if (geaendert_ || zeile < 0 || !Inforecordset) return;
    const qlonglong nr = List1->item(zeile)->data(Qt::UserRole).toLongLong();
    if (nr < 0) return;
    bool gefunden = false;
    try {
        grundlage::zeile_ansteuern(*Inforecordset, [nr, &gefunden] { gefunden = Inforecordset->gehe_zu(nr); });
    } catch (const Datenbankfehler& f) {
        // The entry shown stays, with the recordset on it.
        statuszeile_setzen(fehlernr_text(QStringLiteral("Info:"), f.nummer, f.text, true), QString());
        return;
    }
    // The row can be gone since the list was read, for example deleted by another program; the
    // inputs then stay as they are.
    if (!gefunden) return;
    // Remembered for nach_speichern, which passes it on when the list is set again after a store.
    letzter_listenplatz_ = zeile;
    infosatz_anzeigen();
    geaendert_ = false;
    // The entry chosen is shown: no new entry is pending, and the commands act on it.
    neuanlage_ = false;
}

// Without a current row the boxes stay as they are. geaendert_ is not reset here, so callers do
// that themselves once the row is shown.
void Form131::infosatz_anzeigen() {
    if (!Inforecordset || Inforecordset->eof() || Inforecordset->bof()) return;
    const Recordset& r = *Inforecordset;
    fuellen_ = true;
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11})
        Text1[i]->setText(trimmen(r.text(QString::fromUtf8(INFOFELDER[i].spalte))));
    Text1[4]->setText(infosumme_text(r.zahl(QStringLiteral("Summe_netto"))));
    Text1[5]->setText(infosumme_text(r.zahl(QStringLiteral("Summe_brutto"))));
    Text1[6]->setText(infodatum_text(r, QStringLiteral("Datum1")));
    Text1[7]->setText(infodatum_text(r, QStringLiteral("Datum2")));
    findChild<QLabel*>(QStringLiteral("Label3"))->setText(r.text(QStringLiteral("reserve1")));
    Text2->setPlainText(r.text(QStringLiteral("langtext")));
    // Taken from the very row that fills the boxes. Later changes and deletions pass this image
    // along, so it has to be renewed with every showing.
    bild_ = r.zeilenbild();
    fuellen_ = false;
    auffrischung_.gezeigt();
}

// True means stored or nothing to store; false means the input stays in the boxes after a message.
// With neu the input becomes a new row, without it the row on show is overwritten.
bool Form131::infosatz_speichern(bool neu) {
    if (!neuanlage_ && !geaendert_) return true;
    if (Text1[0]->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Adressat eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text1[0]->setFocus();
        return false;
    }
    // Tested before anything is stored, because the values are read further down without another
    // check.
    if (!grundlage::zahlboxen_genommen({Text1[4], Text1[5]})) return false;
    if (!Inforecordset) inforecordset_oeffnen();
    Recordset& r = *Inforecordset;
    // Emptying the inputs does not move the recordset, so a current row does not prove that it is
    // the one on show; the image has to exist as well.
    const bool aktueller_satz = !r.eof() && !r.bof();
    // A change goes only into the row the inputs show.
    if (!neu && !grundlage::zeile_zum_aendern_gezeigt(!bild_.leer() && aktueller_satz, Text1[0])) return false;
    if (Text2->toPlainText().isEmpty()) Text2->setPlainText(QStringLiteral(" "));
    Infozeile zeile;
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11})
        zeile.texte.emplace_back(QString::fromUtf8(INFOFELDER[i].spalte), Text1[i]->text());
    zeile.summe_netto = grundlage::zahlbox_lesen(Text1[4]).wert;
    zeile.summe_brutto = grundlage::zahlbox_lesen(Text1[5]).wert;
    const QDate heute = QDate::currentDate();
    // Three cases: an empty box takes today, a readable date its own day number, and an unreadable
    // one leaves datum1 unset, so that the column is not written.
    if (trimmen(Text1[6]->text()).isEmpty()) {
        zeile.datum1 = static_cast<double>(tagnummer(heute));
    } else if (const QDate d = datum_lesen(Text1[6]->text()); d.isValid()) {
        zeile.datum1 = static_cast<double>(tagnummer(d));
    }
    zeile.datum2 = static_cast<double>(tagnummer(heute));
    zeile.langtext = Text2->toPlainText();
    const bool als_neu = neu || !aktueller_satz;
    // The image goes along only for an update, since a new row has no earlier state to compare
    // with.
    const Zeilenergebnis e =
        sperrwartend([&] { return infozeile_speichern(r, als_neu, zeile, als_neu ? nullptr : &bild_); });
    if (!e.gespeichert) {
        // A change made by someone else is reported with the offer of gespeichertes_zeigen; other
        // errors come back as false and get the general message.
        if (!grundlage::fremde_aenderung_melden(e.nummer, e.text, [this] { gespeichertes_zeigen(); }))
            datenfehler_zeigen(e.text, e.nummer, QStringLiteral("Info:Sichern !"));
        return false;
    }
    try {
        if (neuanlage_ || !aktueller_satz) r.letzter();
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Info:Sichern !"));
        return false;
    }
    infosatz_anzeigen();
    infoliste_fuellen();
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

// With projekt false, box 11 keeps its project number, so that several entries for one project can
// follow each other. The row image is dropped in either case.
void Form131::felder_leeren(bool projekt) {
    fuellen_ = true;
    for (int i = 0; i < Text1.size(); ++i)
        if (projekt || i != 11) Text1[i]->clear();
    Text2->clear();
    fuellen_ = false;
    bild_ = {};
}

void Form131::nach_speichern(bool hinzugefuegt) {
    // Read first, because the callback below can move the recordset to another row.
    const int64_t gespeichert =
        Inforecordset && !Inforecordset->eof() && !Inforecordset->bof() ? Inforecordset->schluessel() : -1;
    // Has to be cleared before the list is set: zeile_gewaehlt ignores a choice while input counts
    // as unsaved. A row loaded that way also takes neuanlage_ back.
    geaendert_ = false;
    neuanlage_ = true;
    felder_leeren(false);
    Text1[0]->setFocus();
    // After "Hinzufüg." the inputs stay empty for the next entry, none of the list chosen.
    grundlage::liste_nach_speichern(List1, letzter_listenplatz_, gespeichert, hinzugefuegt, [this](int platz) {
        List1->setCurrentRow(platz);
        zeile_gewaehlt(platz);
    });
}

void Form131::hinzufuegen() {
    // Without typed changes nothing is stored and the inputs are just emptied. If a store fails
    // although a key is given, the function ends here and the input stays for correction.
    if (geaendert_ && !infosatz_speichern(true) && !Text1[0]->text().isEmpty()) return;
    nach_speichern(true);
}

void Form131::aendern() {
    // The same course as in hinzufuegen, but the input goes over the row on show.
    if (geaendert_ && !infosatz_speichern(false) && !Text1[0]->text().isEmpty()) return;
    nach_speichern(false);
}

void Form131::infosatz_loeschen() {
    if (!Inforecordset) return;
    Recordset& r = *Inforecordset;
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neuanlage_ || bild_.leer()) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    try {
        // Nein leaves everything as it is. Leer clears list and inputs, and with them the image,
        // so that a further deletion is refused. After any other result the row the recordset now
        // stands on is shown.
        const Loeschergebnis e = datensatz_loeschen(r, bild_);
        if (e == Loeschergebnis::Nein) return;
        if (e == Loeschergebnis::Leer) {
            felder_leeren(true);
            List1->clear();
            geaendert_ = false;
            return;
        }
        infosatz_anzeigen();
        geaendert_ = false;
        infoliste_fuellen();
    } catch (const Datenbankfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            datenfehler_zeigen(f, QStringLiteral("Info:Löschen !"));
    }
}

// Replaces the input with the row as it is stored now, after someone else changed it.
void Form131::gespeichertes_zeigen() {
    try {
        // The key comes from the old image, so the row has to be looked up before
        // infosatz_anzeigen renews bild_.
        zeile_aufsuchen(*Inforecordset, bild_.schluessel);
        infosatz_anzeigen();
        infoliste_fuellen();
        geaendert_ = false;
        neuanlage_ = false;
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Info:Sichern !"));
    }
}

void Form131::ok() {
    // Changes of the shown row are stored into that row, and only when the user wants them.
    if (geaendert_) {
        const int antwort = meldung_zeigen(QStringLiteral("Sollen die Änderungen gespeichert werden ?"),
                                           MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE"));
        // A refused or failed store keeps the window open with its input; the answer no falls
        // through and drops the changes.
        if (antwort == ANTWORT_JA && !infosatz_speichern(false)) return;
    }
    geaendert_ = false;
    close();
}

// Esc goes through close(), so that closeEvent runs and the window's place is kept; other keys are
// left to QDialog.
void Form131::keyPressEvent(QKeyEvent* ereignis) {
    // Esc leaves without storing.
    const auto verlassen = [this] {
        geaendert_ = false;
        close();
    };
    if (ereignis->key() == Qt::Key_Escape)
        verlassen();
    else
        QDialog::keyPressEvent(ereignis);
}

void Form131::closeEvent(QCloseEvent* ereignis) {
    grundlage::datenfenster_lage_sichern(this, QStringLiteral("INFO_DB"));
    QDialog::closeEvent(ereignis);
}

namespace {

// Both pointers turn null by themselves when their window is deleted, so the ports can tell
// whether to build a new one.
QPointer<Form330> adressbuch;
QPointer<Form131> infofenster;

void adressfenster_entladen() {
    delete adressbuch.data();
    // Deleting a widget sends no close event, so the place that closeEvent would keep is saved
    // here first.
    if (infofenster) grundlage::datenfenster_lage_sichern(infofenster, QStringLiteral("INFO_DB"));
    delete infofenster.data();
}

// The address book and the info window go at a change of client (they read the old
// client's databases), each listening with itself as context.
void mit_dem_mandanten_entladen(QObject* fenster) {
    // With the window as context the connection ends when it is deleted. Either window's signal
    // unloads both, and a window built later connects itself again.
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, fenster,
                     [] { adressfenster_entladen(); });
}

}  // namespace

void adressfenster_einrichten() {
    Adressenfenster.adressbuch_zeigen = [](bool auswahl) {
        // Built at the first request and connected once; a book that still exists is used again.
        if (!adressbuch) mit_dem_mandanten_entladen(adressbuch = new Form330());
        if (!auswahl) {
            adressbuch->frei_zeigen();
            return false;
        }
        if (adressbuch->isVisible()) {
            meldung_zeigen(QStringLiteral("Kann die Adressenverwaltung nur einmal anzeigen ! Sie müssen die "
                                          "Adressenverwaltung schließen, damit er für eine Adressenübernahme geöffnet "
                                          "werden kann ..."),
                           MB_KRITISCH, QStringLiteral("NEXARO"));
            // The open book comes to the front, so that the user can close it.
            grundlage::fenster_nach_vorn(adressbuch);
            return false;
        }
        return adressbuch->auswaehlen();
    };
    // The end of the program unloads them as well, so they keep their places.
    static bool beim_ende = false;
    // A repeated call installs the ports anew but connects the program's end only once. Without an
    // application object the flag stays false, so that a later call can still connect.
    if (!beim_ende && QCoreApplication::instance()) {
        beim_ende = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { adressfenster_entladen(); });
    }
    Adressenfenster.infofenster_zeigen = [](bool modal, int16_t modus) {
        if (!infofenster) mit_dem_mandanten_entladen(infofenster = new Form131());
        // Mode 2 wants the recordset and no visible window; for a new window the constructor has
        // already opened it.
        if (modus == 2) {
            if (!infofenster->isVisible()) infofenster->verborgen_geladen();
            infofenster->hide();
        } else if (modal) {
            // Shown again, the window reads itself anew; one already shown is read anew here.
            if (infofenster->isVisible()) infofenster->auffrischen();
            // exec() returns only when the dialog has ended, so the flag covers exactly that time.
            // Closing deletes the window, so infofenster is not used after it.
            ModalerDialog = -1;
            infofenster->exec();
            ModalerDialog = 0;
        } else {
            if (infofenster->isVisible()) infofenster->auffrischen();
            grundlage::fenster_nach_vorn(infofenster);
        }
    };
}

}  // namespace adressen
