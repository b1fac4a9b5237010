#include "article_sets/windows/Form137.h"
#include "articles/windows/Form111.h"
#include "articles/windows/Form136.h"
#include "calculation/windows/kalkulationsprogramm.h"

#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "articles/artikelbefehle.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form113.h"
#include "calculation/windows/MDIForm1.h"
#include "calculation/windows/projektauswahl.h"
#include "calculation/windows/summenfrage.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/windows/form80a.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/benachrichtigung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/klang.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"
#include "printing/windows/druckfenster.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace kalkulation {

namespace {

QPointer<form80a> Startmenue;

}  // namespace

bool ungespeichertes_dokument_sichern(Form73* blatt) {
    if (Dokument_gespeichert != 0) return true;
    const int antwort = meldung_zeigen(QStringLiteral("Wollen Sie dieses Dokument abspeichern ?"),
                                       MB_JANEINABBRECHEN + MB_FRAGE, QStringLiteral("Quotarix"));
    if (antwort == ANTWORT_NEIN) return true;
    if (antwort != ANTWORT_JA) return false;
    // A store that did not succeed (disk error, cancelled name) keeps the work where it is.
    return dokument_speichern(blatt, 0);
}

void neues_dokument_fragen(int16_t fragen) {
    if (fragen == -1 && meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"),
                                       MB_JANEIN + MB_FRAGE, QStringLiteral("Quotarix")) != ANTWORT_JA)
        return;
    neues_dokument_beginnen();
}

bool neues_dokument_beginnen() {
    if (!ungespeichertes_dokument_sichern(arbeitsblatt())) return false;
    warten_beginnen();
    // dokument_leeren empties the whole header (the previous customer's address, accounts,
    // object and project too); the date is shown as today.
    dokument_leeren();
    Dokument.Kopf.Datum = 0;
    Dokumentname.clear();
    hauptfenster_titel_setzen(QString());
    if (Form73* blatt = arbeitsblatt()) {
        blatt->arbeitsblatt_auffrischen();
        blatt->eingabefelder_leeren();
        blatt->zeilenart_vorgeben();
    }
    Dokument_gespeichert = -1;
    warten_beenden();
    if (!Mandantenkontext.Mandant.isEmpty()) {
        if (meldung_zeigen(QStringLiteral("Neuen Mandanten ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("Neues Dokument")) ==
            ANTWORT_JA) {
            emit benachrichtigung().mandant_gewechselt();
            hostmodul().mandant_auswaehlen(0);
        }
    } else {
        hostmodul().mandant_auswaehlen(0);
    }
    warten_beginnen();
    rechnungsspalten_lesen();
    if (Form73* blatt = arbeitsblatt()) {
        if (MDIForm1* h = kalkulationshauptfenster()) h->arbeitsblatt_zeigen();
        else blatt->show();
    }
    warten_beenden();
    return true;
}

void hauptfenster_aktualisieren() {
    if (Form73* blatt = arbeitsblatt()) {
        blatt->setWindowTitle(QStringLiteral("Quotarix "));  // the program keeps no year of its own
        blatt->dokumentart_zeigen();
        blatt->dateiliste_zeigen();
    }
    if (MDIForm1* h = kalkulationshauptfenster()) h->aktualisieren();
}

void hauptfenster_titel_setzen(const QString& titel) {
    if (MDIForm1* h = kalkulationshauptfenster())
        h->setWindowTitle(titel.isEmpty() ? KALKULATION_PROGRAMMNAME : titel);
}

void infodatenbank_zeigen() {
    if (Kalk_Info == -1) {
        infodatenbank_oeffnen(false, 1);
        return;
    }
    meldung_zeigen(QStringLiteral("Die Info-Datenbank ist nicht aktiviert !"), MB_KRITISCH, QStringLiteral("Infodatenbank"));
}

void zusatzfenster_zeigen(const QString& name, QWidget* eltern) {
    std::unique_ptr<QDialog> d;
    if (name == QStringLiteral("Form19a")) d = std::make_unique<grundlage::Form19a>(eltern);
    else if (name == QStringLiteral("Form32")) d = std::make_unique<grundlage::Form32>(eltern);
    else if (name == QStringLiteral("Form37")) d = std::make_unique<druck::Form37>(eltern);
    else if (name == QStringLiteral("Form41")) d = std::make_unique<grundlage::Form41>(eltern);
    else if (name == QStringLiteral("Form43")) d = std::make_unique<grundlage::Form43>(eltern);
    else if (name == QStringLiteral("Form106")) d = std::make_unique<druck::Form106>(eltern);
    else if (name == QStringLiteral("Form107")) d = std::make_unique<grundlage::Form107>(eltern);
    if (!d) return;
    // The window is owned here: closing it must not delete it as well (the about box deletes
    // itself on close when shown freely).
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    ModalerDialog = -1;
    d->exec();
    ModalerDialog = 0;
}

void startmenue_zeigen() {
    if (!Startmenue) Startmenue = new form80a(kalkulationshauptfenster());
    Startmenue->show();
    Startmenue->raise();
}

// --- Document commands ------------------------------------------------------------

namespace {

bool speichern_unter(Form73* blatt, int16_t nachbereiten, int16_t modus);

// Where the document dialogs start: the folder asked for where it is one (a kind's folder,
// the client's), else the client's folder, else the program folder; never a folder another
// dialog used last. With the file name of the current document, when it has one.
QString dokumentdialog_start(const QString& ordner) {
    QString start = Programmordner;
    for (const QString& o : {ordner, Mandantenkontext.Mandantenordner}) {
        if (!o.trimmed().isEmpty() && QFileInfo(datei_finden(o)).isDir()) {
            start = o;
            break;
        }
    }
    return QDir(start).filePath(QFileInfo(Dokumentname).fileName());
}

}  // namespace

bool dokument_speichern(Form73* blatt, int16_t nachbereiten) {
    warten_beginnen();
    dokument_berechnen();
    summen_vor_ausgabe_pruefen(Summenanlass::Speichern);
    bool gespeichert = false;
    if (!Dokumentname.isEmpty()) {
        gespeichert = dokumentdatei_schreiben(Dokumentname, nachbereiten);
        if (gespeichert) Dokument_gespeichert = -1;
    } else {
        warten_beenden();
        gespeichert = speichern_unter(blatt, nachbereiten, 0);
    }
    warten_beenden();
    return gespeichert;
}

bool dokument_speichern_unter(Form73* blatt, int16_t nachbereiten, int16_t modus) {
    dokument_berechnen();
    summen_vor_ausgabe_pruefen(Summenanlass::Speichern);
    return speichern_unter(blatt, nachbereiten, modus);
}

namespace {

// The store under another name, the document priced and checked already.
bool speichern_unter(Form73* blatt, int16_t nachbereiten, int16_t modus) {
    const int art = std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE);
    const QString ordner = Dokumentarten[static_cast<size_t>(art)].Ordner;
    QString name;
    if (modus == -1) {
        name = dokumentname_bilden(art, Dokument.Kopf.Dokumentnummer, Dokument.Kopf.Name);
    } else {
        name = dateiauswahl_zeigen(blatt, 7, 2, dokumentdialog_start(ordner), true);
    }
    if (name.trimmed().isEmpty()) return false;
    if (QFileInfo(name).isRelative()) {
        name = dokumentpfad_im_ordner(ordner, name);
        if (name.isEmpty()) return false;
    }
    warten_beginnen();
    const bool gespeichert = dokumentdatei_schreiben(name, nachbereiten);
    if (gespeichert) {
        Dokumentname = name;
        Dokument_gespeichert = -1;
        hauptfenster_titel_setzen(Dokumentname);
    }
    if (blatt) blatt->arbeitsblatt_auffrischen();
    warten_beenden();
    return gespeichert;
}

}  // namespace

void dokument_oeffnen(Form73* blatt) {
    if (!ungespeichertes_dokument_sichern(blatt)) return;
    const QString vorher = Dokumentname;
    // A cancelled dialog leaves no name, so that the next store asks for one.
    Dokumentname = dateiauswahl_zeigen(blatt, 7, 1, dokumentdialog_start(Mandantenkontext.Mandantenordner));
    // A file that could not be read leaves the document and the name it is stored under.
    if (!dokument_laden(Dokumentname, blatt) && !Dokumentname.isEmpty()) Dokumentname = vorher;
}

bool dokument_laden(QString& name, Form73* blatt) {
    if (name.trimmed().isEmpty()) return false;
    warten_beginnen();
    // The file is read into a copy first: a damaged file leaves the document on the sheet.
    const Kalkulationsdokument vorher = Dokument;
    dokument_leeren();
    const bool gelesen = dokumentdatei_lesen(name);
    if (!gelesen) Dokument = vorher;
    // The totals shown are those of the document on the sheet, never of the one before.
    dokumentsummen_berechnen(Dokument);
    kostensummen_berechnen();
    kostenanteile_berechnen();
    if (blatt) {
        blatt->Zeile_geladen = 0;
        blatt->arbeitsblatt_auffrischen();
    }
    if (gelesen) {
        Dokument_gespeichert = -1;
        hauptfenster_titel_setzen(name);
        // An opened document is one the user asked to see.
        if (MDIForm1* h = kalkulationshauptfenster(); h && blatt == h->arbeitsblatt) h->arbeitsblatt_zeigen();
    }
    warten_beenden();
    return gelesen;
}

// --- Start and hooks --------------------------------------------------------------

void geheimeinstellungen_oeffnen() {
    Zugriffscode.clear();
    ModalerDialog = -1;
    {
        grundlage::Form15 abfrage(QApplication::activeWindow());
        abfrage.exec();
    }
    ModalerDialog = 0;
    const bool passt = grundlage::dienstcode_stimmt(Zugriffscode, grundlage::dienstcode());
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
    if (!passt) {
        kein_zugriff_anzeigen();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<grundlage::Form19a*>(w)) w->close();
    auto* f = new grundlage::Form71(QApplication::activeWindow());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
}

void mandantenfenster_entladen() {
    // The windows that hold rows of the client's databases and do not go by themselves,
    // then the databases: the next opening reads the folders of the client then current.
    adressdaten_entladen();
    warenfenster_entladen();
    projektfenster_entladen();
}

void kostenartnamen_zeigen(QWidget* eltern) {
    auto* f = new artikel::Form111(eltern);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowFlag(Qt::Window);
    f->show();
}

}  // namespace kalkulation
