/*
 * Builds the settings dialog from two tables, one of check boxes and one of text boxes, each row
 * naming the page its widget belongs to. The constructor creates the widgets, sets the number
 * rules, ties the ten pages to the list on the left and then copies the global settings into the
 * boxes. Nothing flows back until bestaetigen has accepted the number boxes and the time of day;
 * then it writes the globals, closes the window, saves and announces the change. Widgets are not
 * held in members but looked up by object name, so the names in the tables are the link between
 * building, loading and storing.
 */
#include "foundation/windows/Form43.h"

#include "foundation/benachrichtigung.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mahntexte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <limits>

namespace grundlage {

namespace {
// One check box bound straight to a global. The same row drives creation, loading and storing, so
// a new switch needs just a new row here.
struct Schalter43 {
    // Index into the ten pages built by the constructor, 0 to 9; it is used unchecked as a list
    // index.
    int seite;
    // Object name for findChild, which is case-sensitive and yields null for an unknown name. The
    // results are used without a null check, so names must be unique and any literal elsewhere
    // must match exactly, including the mixed "kontroll" and "Kontroll".
    const char* name;
    const char* text;
    // The live setting itself, not a copy: nonzero loads as checked, and storing writes -1 for
    // checked and 0 for unchecked.
    int16_t* wert;
    // False hides the box but keeps it in the tables' loops, so its setting is still written on
    // OK.
    bool sichtbar;
};

// Within a page the rows appear in table order. Kontroll58 and Kontroll59 must stay neighbours,
// because the caption inserted before the first one heads both.
const Schalter43 schalter43[] = {
    {0, "kontroll8", "Beleg-Text nicht löschen", &Buchen_Beleg, true},
    {0, "kontroll9", "Datums-Text nicht löschen", &Buchen_Datum, true},
    {0, "kontroll10", "Soll-Konto nicht löschen", &Buchen_Soll, true},
    {0, "kontroll11", "Haben-Konto nicht löschen", &Buchen_Haben, true},
    {0, "kontroll12", "Buchungs-Text nicht löschen", &Buchen_Text, true},
    {0, "Kontroll21", "Saldenliste bei Buchung korrigieren", &BS_Saldenliste, true},
    {0, "Kontroll35", "Kurzzeichen statt Kontonummer anzeigen", &KONTO_ANZEIGE, true},
    {0, "Kontroll2", "Steuer-Automatik", &Steuer, true},
    {1, "kontroll16", "2. und 3. Textzeile drucken", &Druck_Zeile, true},
    {1, "kontroll30", "Linien ausdrucken", &Druck_Linie, true},
    {2, "kontroll22", "Buchen", &Gitter_Buchen, true},
    {2, "kontroll23", "Kontenplan", &Gitter_Kontenplan, true},
    {2, "kontroll24", "Saldenliste", &Gitter_Saldenliste, true},
    {2, "kontroll25", "Salden-Summen", &Gitter_Salden_Summen, true},
    {2, "kontroll26", "Summenliste", &Gitter_Summenliste, true},
    {2, "kontroll27", "Monatsabschluß", &Gitter_Monat, true},
    {2, "kontroll39", "Terminverwaltung", &Gitter_Termine, true},
    {2, "kontroll42", "Zwischenbilanz", &Gitter_Zwi_Bi, true},
    {2, "kontroll28", "Gesamt-Übersicht", &Gitter_Gesamt_Uebersicht, true},
    {2, "kontroll29", "Budget", &Gitter_Budget, true},
    {2, "kontroll32", "Kontoauszug", &Gitter_Kontoauszug, true},
    {2, "kontroll33", "Journal", &Gitter_Journal, true},
    {2, "kontroll40", "Nexaro", &Gitter_Nexaro, true},
    {2, "kontroll31", "Zwischen-Summe im Kontoauszug", &Spalte_Kontoauszug, true},
    {2, "Kontroll43", "Abstand zwischen Tabellen", &Gitter_Platz, true},
    {3, "kontroll17", "Untere Info-Leiste anzeigen", &BS_Hauptmenue, true},
    {3, "kontroll18", "Fenster in Bildschirmmitte", &BS_Mitte, true},
    {3, "kontroll19", "Werkzeugleiste anzeigen", &BS_Vollbild, true},
    {3, "kontroll20", "geöffnette Fenster anzeigen", &BS_Termine, false},
    {3, "Kontroll45", "kleine Hilfen im Hauptmenue anzeigen", &Kleine_Hilfe, true},
    {3, "Kontroll52", "3D-Ansicht der Fenster und Dialoge (unsinnig in Win 95)", &Ansicht_3D, false},
    {3, "Kontroll58", "Icons darstellen", &Menue_Icons_Anzeigen, true},
    {3, "Kontroll59", "Texte darstellen", &Menue_Texte_Anzeigen, true},
    {4, "Kontroll37", "Ton für Arbeitsbeginn", &SOUND_BEGINN, true},
    {4, "Kontroll38", "Ton für Berechnungsende", &SOUND_OKOFF, true},
    {4, "kontroll54", "Ausgabe als Eurowährung", &EURO_WAEHRUNG, true},
    {5, "Kontroll4", "alte Termine speichern", &Alte_Termine, true},
    {5, "Kontroll41", "Beep nach Return", &RETURN_BEEP, true},
    {5, "Kontroll44", "erweiterte Modus für Zwischenbilanz", &Zwi_Bi_erweitert, true},
    {5, "Kontroll46", "Autosave bei Moduleingabe", &Auto_Save, true},
    {5, "Kontroll47", "Assistent für EBK anzeigen", &Anzeige_Assistent_EBK, true},
    {5, "Kontroll48", "Start-Assistent anzeigen", &Anzeige_Assistent_Start, true},
    {5, "Kontroll51", "\"Bitte warten ...\" anzeigen", &Bitte_Warten, true},
    {5, "Kontroll53", "Quick-Menue anzeigen", &Quick_Menue, true},
    {5, "Kontroll56", "DLL und VBX-Test durchführen", &DLL_TEST, true},
    {6, "kontroll36", "Gitternetz für Quotarix", &Gitter_Rechnung, true},
    {6, "kontroll34", "Warenverwaltung brutto rechnen (incl. MwSt.)", &MWST_BRUTTO, false},
    {6, "Kontroll49", "Info-Datenbank anzeigen", &Kalk_Info, true},
    {6, "kontroll50", "Übergabe an Zelvora aktivieren", &Kalk_Zelvo, true},
    {6, "kontroll55", "Dateiname aus Objekt-Infos übernehmen ", &Kalk_Save, false},
    {6, "Kontroll57", "Bezeichnungszeile darstellen", &Kalk_Bez_Anzeige, true},
    {6, "Kontroll60", "Nach Position erscheint eine Leerzeile", &VInt_Leerzeile_nach_Pos, true},
    {6, "Kontroll61", "Summe wird als Einzeiler dargestellt.", &Summe_als_Einzeiler, true},
};

// A text box of a page: its name, page, label and maximum length (0: none).
struct Feld43 {
    // Page index as in Schalter43; page 8 gets no entry from either table.
    int seite;
    const char* name;
    const char* beschriftung;
    int laenge;
};
// Unlike the switches, these rows hold no pointer to a setting: a new text box also needs its own
// line for loading in the constructor and for storing in bestaetigen. Text8 to Text15 must keep
// consecutive numbers, as they are addressed by computed name.
const Feld43 felder43[] = {
    {4, "text1", "Standard-Uhrzeit:", 0},
    {4, "text2", "normaler MwSt.-Satz", 0},
    {4, "text3", "ermäßigter MwSt.-Satz", 0},
    {4, "text4", "Standard-Steuer-Listentext", 0},
    {4, "Text5", "Datei:", 0},
    {4, "Text6", "Datei:", 0},
    {4, "Text7", "Text f. Doppelbuchung", 5},
    {4, "Text16", "Faktor für Eurowährung", 0},
    {6, "Text17", "Nachkommastellen bei Mengenangabe", 0},
    {7, "Text18", "max. Anzahl der dargestellten Artikel (weniger ist für eine schnellere Darstellung)", 0},
    {7, "Text19", "max. Anzahl der dargestellten Adressen (weniger ist für eine schnellere Darstellung)", 0},
    {9, "Text8", "Text vor Mahnliste", 0},
    {9, "Text9", "", 0},
    {9, "Text10", "", 0},
    {9, "Text11", "", 0},
    {9, "Text12", "Text nach Mahnliste", 0},
    {9, "Text13", "", 0},
    {9, "Text14", "", 0},
    {9, "Text15", "", 0},
};

// Used for the rates with 2 places, the factor with 4 and the two display maxima with 0.
QString einstellung_zahl_zeigen(double wert, int stellen) {
    return trimmen(betrag_formatieren(wert, 1, -1, 0, stellen));
}

// "hh:mm" (or "hh:mm:ss") as a fraction of a day; false when the text is no time of day.
bool uhrzeit_lesen(const QString& text, double& tagesanteil) {
    // The forms are tried in turn and the first valid one wins. "8:30" is 30600000 ms, divided by
    // the 86400000 ms of a day about 0.3542.
    const QString t = trimmen(text);
    for (const char* form : {"h:mm", "hh:mm", "h:mm:ss", "hh:mm:ss"}) {
        const QTime zeit = QTime::fromString(t, QLatin1String(form));
        if (zeit.isValid()) {
            tagesanteil = zeit.msecsSinceStartOfDay() / 86400000.0;
            return true;
        }
    }
    // tagesanteil is left untouched here, so callers must check the result before using it.
    return false;
}
// The boxes of rates, the factor and the counts: number boxes.
const char* const ZAHLFELDER43[] = {"text2", "text3", "Text16", "Text17", "Text18", "Text19"};

}  // namespace

// The order matters: pages before the boxes placed on them, and boxes before the rules and values
// that find them by name. Qt's parent ownership frees all widgets with the dialog.
Form43::Form43(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form43"));
    setWindowTitle(QStringLiteral("allgem. Programmeinstellungen"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = menueleiste_anlegen(this, aufbau, &leiste);
    auto* befehl1 = dialogknopf(leiste, QStringLiteral("Befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* befehl2 =
        dialogknopf(leiste, QStringLiteral("Befehl2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    auto* command1 =
        dialogknopf(leiste, QStringLiteral("Command1"), QStringLiteral("i_druckw"), QStringLiteral("Druck-Opt"));
    for (auto* k : {befehl1, befehl2, command1}) leistenaufbau->addWidget(k);
    leistenaufbau->addStretch(1);
    statuszeile_leeren_anbinden(leiste);
    statushilfe_anbinden(befehl1,
                         QStringLiteral("Die Einstellungen werden abgespeichert, und das Fenster wird geschlossen ..."),
                         QString());
    statushilfe_anbinden(
        befehl2,
        QStringLiteral("Die Einstellungen werden nicht abgespeichert, das Fenster wird aber doch geschlossen ..."),
        QString());
    statushilfe_anbinden(command1, QStringLiteral("Es können Druckereinstellungen getätigt werden ..."),
                         QStringLiteral("Druckereinstellungen"));
    // The result is not needed here: on false the window simply stays open with what was typed.
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    // Cancelling needs no restoring, since the globals have not been touched while the dialog was
    // open.
    connect(befehl2, &QPushButton::clicked, this, &QDialog::reject);
    connect(command1, &QPushButton::clicked, this, [this] { hostmodul().druckereinrichtung_zeigen(this); });

    auto* kopf = new QHBoxLayout;
    auto* panel1 = new QLabel(QStringLiteral("Möglichkeiten"), this);
    panel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* panel2 = new QLabel(QStringLiteral("Einstellungen"), this);
    panel2->setObjectName(QStringLiteral("SSPanel2"));
    kopf->addWidget(panel1);
    kopf->addWidget(panel2, 1);
    aufbau->addLayout(kopf);
    auto* mitte = new QHBoxLayout;
    auto* outline1 = new QListWidget(this);
    outline1->setObjectName(QStringLiteral("Outline1"));
    outline1->setMaximumWidth(150);
    mitte->addWidget(outline1);
    QList<QWidget*> seiten;
    QList<QFormLayout*> seitenaufbau;
    auto* seitenspalte = new QVBoxLayout;
    // Ten pages, stacked in one column; their index is the page number in both tables and must
    // match the order of the titles passed to gliederung_anbinden, for example 4 for "Vorgaben".
    for (int i = 0; i < 10; ++i) {
        QWidget* s = dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        seitenaufbau << new QFormLayout(s);
        seiten << s;
        seitenspalte->addWidget(s);
    }
    mitte->addLayout(seitenspalte, 1);
    aufbau->addLayout(mitte);

    for (const Schalter43& s : schalter43) {
        auto* k = new QCheckBox(QString::fromUtf8(s.text), seiten[s.seite]);
        k->setObjectName(QLatin1String(s.name));
        // A caption row without a setting of its own, placed just before the first of the two menu
        // display boxes.
        if (QLatin1String(s.name) == QLatin1String("Kontroll58"))
            seitenaufbau[s.seite]->addRow(new QLabel(QStringLiteral("Darstellung der Menue-Icons"), seiten[s.seite]));
        seitenaufbau[s.seite]->addRow(k);
        if (!s.sichtbar) k->setVisible(false);
    }
    for (const Feld43& f : felder43) {
        auto* t = new QLineEdit(seiten[f.seite]);
        t->setObjectName(QLatin1String(f.name));
        // A length of 0 must not be passed on, because QLineEdit would then accept no characters.
        // The limit also cuts text set by code: a longer BUCHUNG_DOP_TEXT loads as its first 5
        // characters.
        if (f.laenge > 0) t->setMaxLength(f.laenge);
        seitenaufbau[f.seite]->addRow(QString::fromUtf8(f.beschriftung), t);
    }
    for (const char* name : ZAHLFELDER43)
        zahlbox_einrichten(findChild<QLineEdit*>(QLatin1String(name)), freie_zahlregel());
    // The decimals of a quantity and the two display maxima are counts: whole numbers, "2,5" or
    // "12a" refused in words beside the box.
    zahlbox_einrichten(findChild<QLineEdit*>(QStringLiteral("Text17")),
                       ganzzahlregel(QStringLiteral("Die Zahl der Nachkommastellen"), 0, 4));
    for (const char* name : {"Text18", "Text19"})
        zahlbox_einrichten(findChild<QLineEdit*>(QLatin1String(name)),
                           ganzzahlregel(QStringLiteral("Die Anzahl"), 0, std::numeric_limits<int32_t>::max()));

    // Loading.
    fenster_positionieren(this, 1, -1);
    hostmodul().andere_fenster_schliessen(43);
    gliederung_anbinden(
        outline1,
        {QStringLiteral("Buchen"), QStringLiteral("Drucker"), QStringLiteral("Gitter"), QStringLiteral("Oberfläche"),
         QStringLiteral("Vorgaben"), QStringLiteral("Sonstiges"), QStringLiteral("QUOTRIX"), QStringLiteral("Artikel"),
         QStringLiteral("Schnittstellen"), QStringLiteral("Offene Posten")},
        seiten);
    // Hidden boxes are loaded as well; otherwise they would stay unchecked and OK would reset
    // their settings to 0.
    for (const Schalter43& s : schalter43) {
        auto* k = findChild<QCheckBox*>(QLatin1String(s.name));
        // The exception: this box is not loaded and stays unchecked, so OK writes 0 to Ansicht_3D.
        if (QLatin1String(s.name) == QLatin1String("Kontroll52")) {
            k->hide();
            continue;
        }
        k->setChecked(*s.wert != 0);
    }
    auto feld = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); };
    // The fraction of a day is rounded to the nearest minute: 0.5 gives 720, shown as 12:00. A
    // value just below 1, such as 0.9999, rounds to 1440; the modulo turns it into 00:00, where
    // QTime(24, 0) would be invalid and show nothing. Seconds are not shown, so 8:30:45 comes back
    // as 08:31, and the next OK stores that.
    const int minuten = static_cast<int>(std::floor(Standard_Uhrzeit * 1440.0 + 0.5)) % 1440;
    feld("text1")->setText(QTime(minuten / 60, minuten % 60).toString(QStringLiteral("hh:mm")));
    feld("text2")->setText(einstellung_zahl_zeigen(MWST_1, 2));
    feld("text3")->setText(einstellung_zahl_zeigen(MWST_2, 2));
    feld("Text16")->setText(einstellung_zahl_zeigen(EURO_FAKTOR, 4));
    feld("Text18")->setText(einstellung_zahl_zeigen(max_Darstellung_Artikel, 0));
    feld("Text19")->setText(einstellung_zahl_zeigen(max_Darstellung_Adressen, 0));
    feld("Text17")->setText(zahl_text(Kalk_KommaStellen));
    feld("text4")->setText(STEUER_TEXT);
    feld("Text5")->setText(SOUND_FILE_BEGINN);
    feld("Text6")->setText(SOUND_FILE_OKOFF);
    feld("Text7")->setText(BUCHUNG_DOP_TEXT);
    // Mahntext is used from index 1: entry 1 goes to Text8 and entry 8 to Text15. By the labels, 1
    // to 4 stand before the list and 5 to 8 after it.
    for (int i = 1; i <= 8; ++i) findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 7))->setText(Mahntext[i]);
}

// All checks come before the first assignment, so a refusal returns false with every setting
// unchanged and the window open. The number boxes are tested one at a time, stopping at the first
// that is refused.
bool Form43::bestaetigen() {
    // A rate, factor or count that is no number says why beside its box; nothing is stored.
    for (const char* name : ZAHLFELDER43)
        if (!zahlboxen_genommen({findChild<QLineEdit*>(QLatin1String(name))})) return false;
    auto feld = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name))->text(); };
    // Reads the bare value without looking at errors, which is sound only after the loop above has
    // accepted the boxes.
    auto zahl = [this](const char* name) { return zahlbox_lesen(findChild<QLineEdit*>(QLatin1String(name))).wert; };
    double uhrzeit = 0;
    // The time is no number box and so needs its own check, still ahead of any write.
    if (!uhrzeit_lesen(feld("text1"), uhrzeit)) {
        meldung_zeigen(QStringLiteral("Die Standard-Uhrzeit ist keine gültige Uhrzeit (hh:mm) !"), MB_KRITISCH,
                       QStringLiteral("Programmeinstellungen"));
        return false;
    }
    // From here on the globals change, and no path below returns false.
    for (const Schalter43& s : schalter43) *s.wert = findChild<QCheckBox*>(QLatin1String(s.name))->isChecked() ? -1 : 0;
    // With both switched off the menu would show neither icons nor texts, so icons are turned back
    // on. This must follow the loop, which has just written both values.
    if (Menue_Icons_Anzeigen == 0 && Menue_Texte_Anzeigen == 0) Menue_Icons_Anzeigen = -1;
    // An empty box or 0 keeps the usual 2 decimals.
    const auto stellen = static_cast<int16_t>(zahl("Text17"));
    Kalk_KommaStellen = stellen == 0 ? int16_t(2) : stellen;
    Standard_Uhrzeit = uhrzeit;
    MWST_1 = zahl("text2");
    MWST_2 = zahl("text3");
    EURO_FAKTOR = zahl("Text16");
    max_Darstellung_Artikel = zahl("Text18");
    max_Darstellung_Adressen = zahl("Text19");
    STEUER_TEXT = feld("text4");
    SOUND_FILE_BEGINN = feld("Text5");
    SOUND_FILE_OKOFF = feld("Text6");
    BUCHUNG_DOP_TEXT = feld("Text7");
    // The same shift by 7 as on loading; the two loops must be changed together.
    for (int i = 1; i <= 8; ++i) Mahntext[i] = findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 7))->text();
    // The dialog is closed before saving, so a write error is reported after it has gone, and the
    // method still returns true.
    accept();
    einstellungen_speichern();
    einstellungen_schreibfehler_melden(dlltest_speichern());
    // Sent last, so that receivers find the new values already in the globals.
    emit benachrichtigung().hauptfenster_geaendert();
    return true;
}

// Escape discards the input just as the cancel button does; other keys go on to QDialog, which
// keeps its usual handling of Enter.
void Form43::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace grundlage
