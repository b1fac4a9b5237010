#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"

#include "articles/artikelbefehle.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form101.h"
#include "calculation/windows/Form103.h"
#include "calculation/windows/arbeitsblattmodell.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/positionskalkulation.h"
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
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QDate>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalkulation {

namespace {

Form73* Laufendes_Arbeitsblatt = nullptr;

bool t_modifiers_frei(const QKeyEvent* t) { return (t->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

Form73* arbeitsblatt() { return Laufendes_Arbeitsblatt; }

Form73::Form73(QWidget* eltern, std::function<void()> startmenue_zeigen)
    : QWidget(eltern), startmenue_zeigen_(std::move(startmenue_zeigen)) {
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
    grundlage::knopf_einkleiden(Command9, QStringLiteral("i_nichts"), QStringLiteral("Leerzeile"));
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
        grundlage::knopf_einkleiden(k, QString::fromLatin1(bild.first), QString::fromUtf8(bild.second));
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
    eingabefelder_leeren();
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) Combo2->addItem(Dokumentarten[static_cast<size_t>(i)].Name);
    Combo2->setCurrentIndex(std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE));
    dokumentart_zeigen();
    ansicht_setzen(Kalkulationsansicht);
    arbeitsblatt_auffrischen();
    dateiliste_zeigen();
}

Form73::~Form73() {
    // The panel's boxes call back into this window (their checks ask it for their decimals,
    // their signals reach its slots): a box that loses the keyboard while the window's children
    // go reaches it no more.
    for (QLineEdit* feld : Text1) {
        if (!feld) continue;
        feld->setValidator(nullptr);
        feld->blockSignals(true);
    }
    if (Text1_3) Text1_3->blockSignals(true);
    if (Laufendes_Arbeitsblatt == this) {
        Laufendes_Arbeitsblatt = nullptr;
        // Its own displays go; the caption and the showing stay the main window's.
        Kalkulationsanzeige leer;
        leer.hauptfenster_titel = std::move(Anzeige.hauptfenster_titel);
        leer.arbeitsblatt_zeigen = std::move(Anzeige.arbeitsblatt_zeigen);
        Anzeige = std::move(leer);
    }
}

void Form73::ware_einfuegen(Uebernahmeart art) {
    // The picked line takes the title, position, hourly rate and text choice the panel shows,
    // nothing of a line inserted, copied or picked before.
    const Dokumentzeile gezeigt = neue_zeile().zeile;
    if (!ware_waehlen(art)) return;
    warten_beginnen();
    Dokumentzeile neu = warenzeile_bilden(art, gezeigt);
    if (art == Uebernahmeart::Artikel_mit_Zeit) {
        warten_beenden();
        // The time chosen second gives the wage only; closed without one, nothing is added.
        if (!ware_waehlen(Uebernahmeart::Zeit)) return;
        warten_beginnen();
        warenzeile_lohn_uebernehmen(neu);
    } else {
        neu.Menge = menge_erfragen(neu);
    }
    // A line that cannot be stored (a quantity or total beyond what a line holds) is not added.
    if (const std::optional<QString> grund = eingabe_pruefen(Dokument, Eingabezeile{neu})) {
        warten_beenden();
        meldung_zeigen(*grund, MB_OK + MB_AUSRUF, QStringLiteral("Einfügen"));
        return;
    }
    einfuegestelle_bestimmen();
    warenzeile_einsetzen(neu);
    warten_beenden();
}

void Form73::textbaustein_einfuegen() {
    const QString datei = dateiauswahl_zeigen(this, 13, 1, Mandantenkontext.Mandantenordner);
    if (datei.isEmpty()) return;
    warten_beginnen();
    QString fehler;
    if (const std::optional<Dokumentzeile> neu = textbausteinzeile_bilden(datei, &fehler)) {
        einfuegestelle_bestimmen();
        warenzeile_einsetzen(*neu);
    } else {
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehler, MB_OK,
                        QStringLiteral("Fehler ! 53"));
    }
    warten_beenden();
}

void Form73::anzeige_einrichten() {
    Anzeige.zeile_zeigen = [this](int n) { zeile_anzeigen(n); };
    Anzeige.zeilenanzahl_zeigen = [this] {
        modell->zeilen_abgleichen();
        Label51->setText(zahl_text(Dokument.Zeilenanzahl));
    };
    Anzeige.kopfdaten_anzeigen = [this] { kopfdaten_anzeigen(); };
    Anzeige.eingabefelder_leeren = [this] {
        eingabefelder_leeren();
        keine_zeile_waehlen();
    };
    Anzeige.arbeitsblatt_auffrischen = [this] { arbeitsblatt_auffrischen(); };
    Anzeige.summen_zeigen = [this] { summen_zeigen(); };
    Anzeige.verrechnungssaetze_auflisten = [this] { verrechnungssaetze_auflisten(); };
    Anzeige.aktuelle_zeile_zeigen = [this] { aktuelle_zeile_zeigen(); };
    Anzeige.zeilenart_vorgeben = [this] { zeilenart_vorgeben(); };
    Anzeige.geladene_zeile_vergessen = [this] { keine_zeile_waehlen(); };
    Anzeige.dokumenttitel_anzeigen = [this] {
        Anzeige.hauptfenster_titel(Dokumentname);
        dokumentart_zeigen();
    };
}

// --- The edit panel's rules -------------------------------------------------------

void Form73::regeln_verbinden() {
    eingabe_regeln_verbinden();
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        zeilenart_hinweis();
        if (index == ZA_ZUSCHLAG && !lade_)
            statuszeile_setzen(QStringLiteral("Der %-Wert des Zu-/Abschlags wird beim Hinzufügen, Einfügen oder Ändern "
                                              "der Zeile abgefragt (Abschlag mit Minus, z. B. -5) ..."),
                               QStringLiteral("Zuschlag"));
        if (lade_ || index < 0) return;
        Neue_Zeilenart = static_cast<int16_t>(index);
        // Chosen for the line the panel shows, the kind goes into that line at once (asked first
        // when that moves money); for a new line it is the new line's.
        if (Zeile_geladen == -1 && panel_zeigt_zeile(gewaehlte_zeile())) {
            if (zeilenart_erlaubt(Neue_Zeilenart, true)) {
                zeilenart_in_zeile(Neue_Zeilenart);
                return;
            }
            // No: the line stays as it is and is chosen no more; the kind shown is the next
            // typed line's.
            const int n = gebunden_;
            keine_zeile_waehlen();
            begruendung_zeigen(QStringLiteral("Zeile %1 bleibt, wie sie ist; die Zeilenart \"%2\" gilt für die "
                                              "nächste getippte Zeile ...")
                                   .arg(n)
                                   .arg(Zeilenartnamen[static_cast<size_t>(Neue_Zeilenart)]),
                               QStringLiteral("Zeilenart"));
        }
        wert_.zeile.Zeilenart = Neue_Zeilenart;
        bearbeitet_ = true;
        // A sum, subtotal or VAT line is built from nothing: it keeps no words of the line the panel
        // showed last; without words typed for it, it carries its own (neue_zeile).
        if (!summenzeilentext(Neue_Zeilenart).isEmpty() && !text_getippt_) {
            (wert_.zeile.Textwahl != 0 ? wert_.zeile.Kurztext : wert_.zeile.Langtext).clear();
            const bool vorher = std::exchange(lade_, true);
            text1_setzen(3, QString());
            lade_ = vorher;
        }
    });
    for (int i = 0; i < 2; ++i)
        connect(SSOption1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { textwahl_setzen(i); });
    connect(Gitter0, &QTableView::clicked, this, [this](const QModelIndex& index) { zeile_laden(index.row() + 1); });
    connect(Gitter0, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { markierung_umschalten(index.row() + 1); });
    connect(Combo2, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        Dokument.Dokumentart_Index = static_cast<int16_t>(index);
        Dokument_gespeichert = 0;
        dokumentart_zeigen();
    });
}

void Form73::eingabefelder_sichtbar_setzen(int16_t art) {
    // Every kind takes the words typed for it (zeile_aus_eingabe), so every kind offers the
    // text box; a position the rest, a title line its title.
    std::array<bool, 16> sichtbar{};
    sichtbar[3] = true;
    bool listen = false;
    switch (art) {
    case ZA_POSITION:
    case ZA_ALTERNATIV:
        sichtbar.fill(true);
        listen = true;
        break;
    case ZA_TITELKOPF:
    case ZA_TITELSUMME:
    case ZA_TITELZUSAMMENSTELLUNG: sichtbar[0] = true; break;
    default: break;
    }
    feld_sichtbar_ = sichtbar;
    for (int i = 0; i < 16; ++i) {
        QWidget* w = i == 3 ? static_cast<QWidget*>(Text1_3) : Text1[static_cast<size_t>(i)];
        w->setVisible(sichtbar[static_cast<size_t>(i)]);
    }
    Combo3->setVisible(listen);
    Combo4->setVisible(listen);
}

void Form73::zeile_laden(int n) {
    if (n < 1) return;
    n = std::min(n, ZEILEN_HOECHSTZAHL);
    // The row clicked is the chosen one (a range chosen with it stays).
    if (n <= modell->rowCount() && !Gitter0->selectionModel()->isRowSelected(n - 1, QModelIndex()))
        zeilen_waehlen(n, n, n);
    angehaengt_ = 0;
    Aktuelle_Zeile = static_cast<int16_t>(n);
    Label52->setText(zahl_text(Aktuelle_Zeile));
    if (Aktuelle_Zeile > Dokument.Zeilenanzahl) {
        // The empty row after the document holds no line: it only says where the next line
        // goes. A line the panel showed unchanged leaves it; what is typed there and the kind
        // chosen stay.
        Titelzusammenstellung->hide();
        panel_freigeben();
        return;
    }
    // The title summary shows its table beside the line, which the panel shows as any other, so
    // that what is typed for it (its long or short text, its title) is stored with "Ändern". The
    // table is priced first: the line the panel shows is the line as the pricing leaves it.
    if (Dokument.zeile(Aktuelle_Zeile).Zeilenart == ZA_TITELZUSAMMENSTELLUNG) titelzusammenstellung_zeigen();
    panel_laden(Aktuelle_Zeile);
    Zeile_geladen = -1;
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
        const std::array<QString, 7> texte = {t.Titeltext,
                                              zelle(t.Material_bewertet),
                                              zelle(t.Lager_bewertet),
                                              zelle(t.Fremd_bewertet),
                                              zelle(t.Maschinen_bewertet),
                                              zelle(t.Lohn_bewertet),
                                              zelle(t.GP)};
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
    if (Neue_Zeilenart == ZA_POSITION)
        Neue_Zeilenart = ZA_ALTERNATIV;
    else if (Neue_Zeilenart == ZA_ALTERNATIV)
        Neue_Zeilenart = ZA_POSITION;
    // Into the line the panel shows, which it then shows with its new kind; a change that moves
    // money is asked first, and No leaves everything as it was.
    if (!panel_zeigt_zeile(gewaehlte_zeile())) return;
    if (!zeilenart_erlaubt(Neue_Zeilenart, false)) {
        Neue_Zeilenart = static_cast<int16_t>(std::max(0, Combo1->currentIndex()));
        return;
    }
    zeilenart_in_zeile(Neue_Zeilenart);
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
    // No row selected: no line is chosen (the current row only says where the next line goes).
    return {von, bis};
}

void Form73::zeilen_waehlen(int von, int bis, int aktuell) {
    angehaengt_ = 0;
    const int zeilen = modell->rowCount();
    von = std::clamp(von, 1, zeilen);
    bis = std::clamp(bis, 1, zeilen);
    aktuell = std::clamp(aktuell, 1, zeilen);
    QItemSelection bereich(modell->index(std::min(von, bis) - 1, 0),
                           modell->index(std::max(von, bis) - 1, GITTER_SPALTEN - 1));
    Gitter0->selectionModel()->setCurrentIndex(modell->index(aktuell - 1, 0), QItemSelectionModel::NoUpdate);
    Gitter0->selectionModel()->select(bereich, QItemSelectionModel::ClearAndSelect);
    Aktuelle_Zeile = static_cast<int16_t>(aktuell);
    Label52->setText(zahl_text(Aktuelle_Zeile));
}

bool Form73::zuschlag_erfragen(Eingabezeile& felder, const QString& bisher) {
    if (felder.zeile.Zeilenart != ZA_ZUSCHLAG) return true;
    const std::optional<double> prozent =
        zuschlag_prozent_fragen(bisher.trimmed().isEmpty() ? QStringLiteral("1") : bisher.trimmed());
    if (!prozent) return false;
    felder.zeile.Zuschlag_Prozent = zahl_text(*prozent);
    return true;
}

void Form73::zeilenart_hinweis() {
    // Where a surcharge's percentage goes: asked when the line is stored; which words a title
    // summary shows.
    const int art = Combo1->currentIndex();
    Text1_3->setPlaceholderText(
        art == ZA_ZUSCHLAG ? QStringLiteral("Text des Zu-/Abschlags; den %-Wert (Abschlag mit Minus, z. B. -5) "
                                            "fragt das Programm beim Hinzufügen, Einfügen oder Ändern ab.")
        : art == ZA_TITELZUSAMMENSTELLUNG
            ? QStringLiteral("Text der Zeile, solange ihre Nummer unter \"Titel\" keinen Titel mit Namen nennt; "
                             "sonst zeigt sie den Namen und die Summe dieses Titels.")
        : !summenzeilentext(static_cast<int16_t>(art)).isEmpty()
            ? QStringLiteral("Ohne getippten Text steht in der Zeile \"%1\".")
                  .arg(summenzeilentext(static_cast<int16_t>(art)))
            : QString());
}

void Form73::zeile_hinzufuegen(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    Eingabezeile felder = neue_zeile();
    if (!zuschlag_erfragen(felder, QString())) return;
    if (!eingabe_speicherbar(felder, QStringLiteral("Hinzufügen"))) return;
    const Preisantwort antwort = preis_erfragen(felder);
    Dokument_gespeichert = 0;
    if (zeile_anhaengen(felder, antwort)) {
        // The added line is the chosen one, shown in the panel as stored: "Ändern", "Löschen"
        // and "Position kopieren" act on it. A line inserted or picked next still follows it at
        // the end.
        Aktuelle_Zeile = Dokument.Zeilenanzahl;
        zeile_zeigen_und_waehlen(Aktuelle_Zeile);
        angehaengt_ = Aktuelle_Zeile;
    }
    Gitter0->setFocus();
}

void Form73::zeile_zeigen_und_waehlen(int n) {
    modell->zeilen_abgleichen();
    zeilen_waehlen(n, n, n);
    Gitter0->scrollTo(modell->index(n - 1, 0));
    // A unit chosen for the lines the user types stays chosen for the next one.
    const bool listen = listen_aus_zeile_;
    panel_laden(n);
    listen_aus_zeile_ = listen;
}

void Form73::aktuelle_zeile_zeigen() {
    modell->zeilen_abgleichen();
    keine_zeile_waehlen();
    if (modell->rowCount() > 0)
        Gitter0->scrollTo(modell->index(std::clamp<int>(Aktuelle_Zeile, 1, modell->rowCount()) - 1, 0));
}

void Form73::einfuegestelle_bestimmen() {
    const int n = angehaengt_;
    angehaengt_ = 0;
    if (n == 0 || n != Aktuelle_Zeile || n != Dokument.Zeilenanzahl || auswahl() != std::pair{n, n}) return;
    zeilen_waehlen(n + 1, n + 1, n + 1);
}

bool Form73::zeile_gewaehlt(int von, int bis, const QString& befehl, const QString& getan) {
    if (von > bis) std::swap(von, bis);
    if (bis >= 1 && von <= Dokument.Zeilenanzahl) return true;
    begruendung_zeigen(Dokument.Zeilenanzahl <= 0
                           ? QStringLiteral("Das Dokument hat noch keine Zeile, die %1 werden kann ...").arg(getan)
                           : QStringLiteral("Keine Zeile gewählt: bitte erst die Zeile anklicken, die %1 werden "
                                            "soll ...")
                                 .arg(getan),
                       befehl);
    return false;
}

void Form73::begruendung_zeigen(const QString& text, const QString& hilfewort) {
    statuszeile_setzen(text, hilfewort);
    begruendung_ort_ = QApplication::widgetAt(QCursor::pos());
}

void Form73::zeile_aendern_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    const auto [von, bis] = auswahl();
    if (!zeile_gewaehlt(von, bis, QStringLiteral("Ändern"), QStringLiteral("geändert"))) return;
    // Only the line the panel shows, and only while it is the chosen one.
    const int n = gewaehlte_zeile();
    if (!panel_zeigt_zeile(n)) {
        begruendung_zeigen(
            gebunden_ != 0 && gebunden_ == n
                ? QStringLiteral("Zeile %1 wurde geändert, seit die Eingabe sie zeigt: bitte die Zeile "
                                 "erneut anklicken ...")
                      .arg(n)
                : QStringLiteral("Die Eingabe zeigt nicht die gewählte Zeile: bitte die Zeile anklicken, "
                                 "die geändert werden soll ..."),
            QStringLiteral("Ändern"));
        return;
    }
    Eingabezeile felder = wert_;
    if (!zuschlag_erfragen(felder, geladen_.Zeilenart == ZA_ZUSCHLAG ? geladen_.Zuschlag_Prozent : QString())) return;
    if (!bearbeitet_ && felder == wert_) {
        begruendung_zeigen(
            QStringLiteral("In der Eingabe ist nichts geändert: Zeile %1 bleibt, wie sie ist ...").arg(n),
            QStringLiteral("Ändern"));
        return;
    }
    if (!eingabe_speicherbar(felder, QStringLiteral("Ändern"))) return;
    const Preisantwort antwort = preis_erfragen(felder);
    // A line loses its text or amount only when the user says so: "Löschen" removes a line.
    if (const std::optional<Leerfrage> frage = leerfrage(Dokument, n, felder, antwort);
        frage && meldung_zeigen(leerfrage_text(*frage), MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD,
                                QStringLiteral("Ändern")) != ANTWORT_JA) {
        begruendung_zeigen(QStringLiteral("Zeile %1 bleibt, wie sie ist ...").arg(n), QStringLiteral("Ändern"));
        return;
    }
    Dokument_gespeichert = 0;
    // The changed line stays the chosen one and is shown as stored.
    panel_loesen();
    zeile_aendern(n, felder, antwort);
    zeile_zeigen_und_waehlen(n);
    Gitter0->setFocus();
}

void Form73::zeile_einfuegen_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return;
    }
    Eingabezeile felder = neue_zeile();
    if (!zuschlag_erfragen(felder, QString())) return;
    if (!eingabe_speicherbar(felder, QStringLiteral("Einfügen"))) return;
    const Preisantwort antwort = preis_erfragen(felder);
    einfuegestelle_bestimmen();
    Dokument_gespeichert = 0;
    const Dokumentzeile neu = zeile_aus_eingabe(felder, antwort);
    // The panel is emptied for the next line; the user goes on below the inserted line, with no
    // line chosen.
    eingabefelder_leeren();
    const int n = einfuegezeile(Dokument, std::max<int>(Aktuelle_Zeile, 1));
    zeile_einfuegen(n, neu);
    // The new line, a surcharge among them, and every sum and VAT below it priced at once.
    dokument_berechnen();
    Gitter0->setFocus();
}

void Form73::zeilen_loeschen_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    const auto [von, bis] = auswahl();
    if (!zeile_gewaehlt(von, bis, QStringLiteral("Löschen"), QStringLiteral("gelöscht"))) return;
    const int vorher = Dokument.Zeilenanzahl;
    // The panel showed a line that goes now: it is empty for the next line, with nothing of the
    // deleted line behind it.
    panel_loesen();
    if (zeilen_loeschen(Dokument, von, bis) == 0) return;
    Dokument_gespeichert = 0;
    // The next line goes where the deleted ones stood; no line is chosen.
    Aktuelle_Zeile = static_cast<int16_t>(std::clamp<int>(von, 1, Dokument.Zeilenanzahl + 1));
    Anzeige.zeilenanzahl_zeigen();
    dokument_berechnen();
    arbeitsblatt_auffrischen(-1, vorher + 1);
    eingabefelder_leeren();
    keine_zeile_waehlen();
}

void Form73::leerzeile_befehl(bool leiste) {
    if (leiste) Zeile_geladen = 0;
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return;
    }
    einfuegestelle_bestimmen();
    auto [von, bis] = auswahl();
    // No line chosen: the blank line goes where the next line goes.
    if (von == 0) von = bis = std::max<int>(Aktuelle_Zeile, 1);
    if (von == bis) {
        Aktuelle_Zeile = static_cast<int16_t>(std::max(von, 1));
        sonderzeile_einfuegen(ZA_POSITION, QString());
        Dokument_gespeichert = 0;
        return;
    }
    eingabefelder_leeren();
    // Each an empty line of its own: nothing of a line picked, copied or inserted before.
    for (int n = von; n <= bis; ++n) {
        Aktuelle_Zeile = static_cast<int16_t>(n);
        if (!zeile_einfuegen(n, Dokumentzeile{})) break;
    }
    Aktuelle_Zeile = static_cast<int16_t>(std::min(bis + 1, ZEILEN_HOECHSTZAHL));
    Dokument_gespeichert = 0;
    dokument_berechnen();
    keine_zeile_waehlen();
}

void Form73::position_kopieren() {
    if (!zeile_gewaehlt(Aktuelle_Zeile, Aktuelle_Zeile, QStringLiteral("Position kopieren"), QStringLiteral("kopiert")))
        return;
    kopierte_zeile_ = Dokument.zeile(Aktuelle_Zeile);
    Position_einfuegen->setEnabled(true);
}

void Form73::position_einfuegen() {
    if (Aktuelle_Zeile <= 0 || !kopierte_zeile_) return;
    einfuegestelle_bestimmen();
    warten_beginnen();
    // The line copied, as it was copied, whatever was picked or inserted since.
    if (zeile_einfuegen(Aktuelle_Zeile, *kopierte_zeile_)) {
        Dokument_gespeichert = 0;
        dokument_berechnen();
    }
    warten_beenden();
}

void Form73::positionskalkulation_befehl() {
    if (!zeile_gewaehlt(Aktuelle_Zeile, Aktuelle_Zeile, QStringLiteral("positionsweise Kalkulation"),
                        QStringLiteral("kalkuliert")))
        return;
    positionskalkulation_zeigen(this);
}

void Form73::zeilenart_vorgeben() {
    // Not the kind of the line last clicked in the document before (a VAT or sum line), nor
    // the GP and the supplier's number that the emptied boxes leave standing.
    Zeile_geladen = 0;
    Combo1->setCurrentIndex(ZA_POSITION);
    Text2->clear();
    Text18->clear();
}

// --- Drawing the document ---------------------------------------------------------

void Form73::zeile_anzeigen(int n) {
    modell->zeile_neu(n);
    if (n == gebunden_) panel_abgleichen();
}

void Form73::arbeitsblatt_auffrischen(int teil, int bis) {
    kopfdaten_anzeigen();
    Label51->setText(zahl_text(Dokument.Zeilenanzahl));
    modell->zeilen_abgleichen();
    summen_zeigen();
    modell->alle_neu(teil != 0 ? bis : 0);
    panel_abgleichen();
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
    Label26->setText(
        QDate(1899, 12, 30).addDays(static_cast<qint64>(Dokument.Kopf.Datum)).toString(QStringLiteral("dd.MM.yy")));
}

void Form73::summen_zeigen() {
    for (const auto& [name, text] : dokumentsummen_texte()) {
        if (name == QStringLiteral("Label14"))
            Label14->setText(text);
        else if (name == QStringLiteral("Label17"))
            Label17->setText(text);
    }
    summenhinweis_zeigen();
    kalkulationsuebersicht_auffrischen();
}

void Form73::summenhinweis_zeigen() {
    // Said where the sums are, before the document is printed, handed over or stored; only of
    // sums priced from the lines as they stand: after a change they wait for "neu berechnen",
    // and the note says nothing of them.
    const std::optional<Summenfehler> fehler = summen_berechnet(Dokument) ? summen_pruefen(Dokument) : std::nullopt;
    Summenhinweis->setText(fehler ? summenfehler_text(*fehler).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                  : QString());
    Summenhinweis->setVisible(fehler.has_value());
}

void Form73::verrechnungssaetze_auflisten() {
    // The document's rates by their own names.
    lade_ = true;
    Combo3->clear();
    for (const QString& name : Dokument.Stundensatznamen) Combo3->addItem(name);
    Combo3->setCurrentIndex(0);
    lade_ = false;
}

void Form73::dokumentart_zeigen() {
    const int art = std::clamp<int>(Dokument.Dokumentart_Index, 0, DOKUMENTARTEN_LETZTE);
    if (Combo2->count() > art) Combo2->setCurrentIndex(art);
    Label2->setText(Dokumentarten[static_cast<size_t>(art)].Name);
    // The kind's name in the font the printed title has, in a new document as in one opened.
    const Druckschrift d = druckschrift_der_gruppe(DruckLayout.RE_Dokument_Art);
    QFont schrift(Schriftmetrik::familie(d.Name));
    schrift.setPointSizeF(d.Groesse);
    schrift.setBold(d.Fett);
    schrift.setItalic(d.Kursiv);
    Label2->setFont(schrift);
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
    case Qt::Key_F2: zeile_hinzufuegen(); return true;
    case Qt::Key_F3: zeile_aendern_befehl(); return true;
    case Qt::Key_F4: zeilen_loeschen_befehl(); return true;
    case Qt::Key_F5: command5->click(); return true;
    case Qt::Key_F6: command6->click(); return true;
    case Qt::Key_F7: zeile_einfuegen_befehl(); return true;
    case Qt::Key_F8: leerzeile_befehl(); return true;
    default: return false;
    }
}

bool Form73::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (!Gitter0 || !Combo2) return QWidget::eventFilter(ziel, ereignis);  // still being built
    if (begruendung_ort_ && (ereignis->type() == QEvent::MouseMove || ereignis->type() == QEvent::Leave)) {
        // Why a command could not act stays in the status line while the mouse rests on the
        // control it was over; a move beyond it gives the mouse-over help back.
        auto* ort = qobject_cast<QWidget*>(begruendung_ort_.data());
        if (ereignis->type() == QEvent::Leave) {
            if (ziel == ort) begruendung_ort_ = nullptr;
        } else if (const auto* m = static_cast<QMouseEvent*>(ereignis);
                   ort && m->buttons() == Qt::NoButton &&
                   ort->rect().contains(ort->mapFromGlobal(m->globalPosition().toPoint()))) {
            return true;
        } else {
            begruendung_ort_ = nullptr;
        }
    }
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
            // The row pressed is chosen and shown, as by a click, and its position priced.
            if (i.isValid()) zeile_laden(i.row() + 1);
            positionskalkulation_befehl();
            return true;
        }
    } else if (ziel == Label2 && ereignis->type() == QEvent::MouseButtonPress) {
        Combo2->show();
        Combo2->setFocus();
    } else if (ereignis->type() == QEvent::FocusIn && (ziel == Combo1 || ziel == Combo2)) {
        if (ziel == Combo1)
            statuszeile_setzen(QStringLiteral("Anzeigemodus der aktuellen Zeile ..."), QStringLiteral("Zeilenart"));
        else
            statuszeile_setzen(QStringLiteral("Die Dokumentenart wird festgelegt ..."),
                               QStringLiteral("Dokumentenart"));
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

void Form73::schliessen() {
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
        rahmen->close();
    else
        close();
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
