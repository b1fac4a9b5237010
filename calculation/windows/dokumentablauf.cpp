#include "calculation/windows/dokumentablauf.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/documents/summenabgleich.h"
#include "calculation/windows/summenfrage.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kalkulation {

bool ungespeichertes_dokument_sichern(QWidget* fenster) {
    if (Dokument_gespeichert != 0) return true;
    const int antwort = meldung_zeigen(QStringLiteral("Wollen Sie dieses Dokument abspeichern ?"),
                                       MB_JANEINABBRECHEN + MB_FRAGE, QStringLiteral("Quotarix"));
    if (antwort == ANTWORT_NEIN) return true;
    if (antwort != ANTWORT_JA) return false;
    // A store that did not succeed (disk error, cancelled name) keeps the work where it is.
    return dokument_speichern(fenster, 0);
}

void neues_dokument_fragen(QWidget* fenster, int16_t fragen) {
    if (fragen == -1 && meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"),
                                       MB_JANEIN + MB_FRAGE, QStringLiteral("Quotarix")) != ANTWORT_JA)
        return;
    neues_dokument_beginnen(fenster);
}

void grundsaetze_uebernehmen() {
    grundsaetze_in_dokument();
    zeitensaetze_setzen(Verrechnungssatz.Grundstundensaetze);
    Anzeige.verrechnungssaetze_auflisten();
}

bool neues_dokument_beginnen(QWidget* fenster) {
    if (!ungespeichertes_dokument_sichern(fenster)) return false;
    warten_beginnen();
    // dokument_leeren empties the whole header (the previous customer's address, accounts,
    // object and project too); the date is shown as today. The document is priced at the
    // base rates stored now, not at those of the document before.
    dokument_leeren();
    grundsaetze_uebernehmen();
    Dokument.Kopf.Datum = 0;
    Dokumentname.clear();
    Anzeige.hauptfenster_titel(QString());
    Anzeige.arbeitsblatt_auffrischen();
    Anzeige.eingabefelder_leeren();
    Anzeige.zeilenart_vorgeben();
    Dokument_gespeichert = -1;
    warten_beenden();
    if (!Mandantenkontext.Mandant.isEmpty()) {
        if (meldung_zeigen(QStringLiteral("Neuen Mandanten ?"), MB_JANEIN + MB_FRAGE,
                           QStringLiteral("Neues Dokument")) == ANTWORT_JA) {
            emit benachrichtigung().mandant_gewechselt();
            hostmodul().mandant_auswaehlen(0);
        }
    } else {
        hostmodul().mandant_auswaehlen(0);
    }
    warten_beginnen();
    rechnungsspalten_lesen();
    // The kind's name in the title font just read.
    Anzeige.dokumenttitel_anzeigen();
    Anzeige.arbeitsblatt_zeigen();
    warten_beenden();
    return true;
}

// --- Document commands ------------------------------------------------------------

namespace {

bool speichern_unter(QWidget* fenster, int16_t nachbereiten, int16_t modus);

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

bool dokument_speichern(QWidget* fenster, int16_t nachbereiten) {
    warten_beginnen();
    dokument_berechnen();
    summen_vor_ausgabe_pruefen(Summenanlass::Speichern);
    bool gespeichert = false;
    if (!Dokumentname.isEmpty()) {
        gespeichert = dokumentdatei_schreiben(Dokumentname, nachbereiten);
        if (gespeichert) Dokument_gespeichert = -1;
    } else {
        warten_beenden();
        gespeichert = speichern_unter(fenster, nachbereiten, 0);
    }
    warten_beenden();
    return gespeichert;
}

bool dokument_speichern_unter(QWidget* fenster, int16_t nachbereiten, int16_t modus) {
    dokument_berechnen();
    summen_vor_ausgabe_pruefen(Summenanlass::Speichern);
    return speichern_unter(fenster, nachbereiten, modus);
}

namespace {

// The store under another name, the document priced and checked already.
bool speichern_unter(QWidget* fenster, int16_t nachbereiten, int16_t modus) {
    const int art = std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE);
    dokumentarten_auffrischen();
    const QString ordner = Dokumentarten[static_cast<size_t>(art)].Ordner;
    QString name;
    if (modus == -1) {
        name = dokumentname_bilden(art, Dokument.Kopf.Dokumentnummer, Dokument.Kopf.Name);
    } else {
        name = dateiauswahl_zeigen(fenster, 7, 2, dokumentdialog_start(ordner), true);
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
        Anzeige.hauptfenster_titel(Dokumentname);
    }
    Anzeige.arbeitsblatt_auffrischen();
    warten_beenden();
    return gespeichert;
}

}  // namespace

void mandant_einstellungen_uebernehmen() {
    mandant_einstellungen_laden(0);
    zeitensaetze_setzen(Verrechnungssatz.Grundstundensaetze);
}

void dokument_oeffnen(QWidget* fenster) {
    if (!ungespeichertes_dokument_sichern(fenster)) return;
    const QString vorher = Dokumentname;
    // A cancelled dialog leaves no name, so that the next store asks for one.
    Dokumentname = dateiauswahl_zeigen(fenster, 7, 1, dokumentdialog_start(Mandantenkontext.Mandantenordner));
    // A file that could not be read leaves the document and the name it is stored under.
    if (!dokument_laden(Dokumentname, fenster) && !Dokumentname.isEmpty()) Dokumentname = vorher;
}

bool dokument_laden(QString& name, QWidget* fenster) {
    if (name.trimmed().isEmpty()) return false;
    warten_beginnen();
    // The file is read into a copy first: a damaged file leaves the document on the sheet.
    const Kalkulationsdokument vorher = Dokument;
    dokument_leeren();
    // A file keeps the rates it stores; one of an early version, which stores none, is priced
    // as a new document is. The document is shown and printed with the client's print
    // settings as they stand now, as a new one is.
    grundsaetze_uebernehmen();
    rechnungsspalten_lesen();
    // A document read counts as stored, or as changed where the reading had to round it.
    const bool gelesen = dokumentdatei_lesen(name);
    std::optional<Summenabgleich> abgleich;
    if (gelesen) {
        // Its rates are named as what they are: the base rate of their place where they are
        // that rate, else the document's own.
        Dokument.Stundensatznamen = stundensatznamen_binden(Dokument.Stundensaetze, Verrechnungssatz);
        // A document read is priced at once, as storing and printing would price it: what it
        // shows now is what they give, its sums add up its lines as shown.
        abgleich = gelesenes_dokument_berechnen(Dokument);
        if (abgleich->abweichend()) Dokument_gespeichert = 0;
    } else {
        // The totals shown are those of the document on the sheet, never of the one before.
        Dokument = vorher;
        dokumentsummen_addieren(Dokument);
        kostensummen_berechnen();
        kostenanteile_berechnen();
    }
    Anzeige.geladene_zeile_vergessen();
    Anzeige.verrechnungssaetze_auflisten();
    Anzeige.arbeitsblatt_auffrischen();
    if (gelesen) {
        Anzeige.hauptfenster_titel(name);
        // An opened document is one the user asked to see.
        Anzeige.arbeitsblatt_zeigen();
    }
    warten_beenden();
    // Amounts it showed as stored that it shows otherwise now are named once, with what the
    // bookkeeping received of it.
    if (abgleich && abgleich->abweichend())
        meldung_zeigen(
            summenabgleich_text(QFileInfo(dokumentname_ohne_endung(name) + QStringLiteral(".REC")).fileName(), Dokument,
                                *abgleich, buchhaltungsstand(Dokument)),
            MB_INFORMATION, QStringLiteral("Summen des Dokumentes"));
    return gelesen;
}

}  // namespace kalkulation
