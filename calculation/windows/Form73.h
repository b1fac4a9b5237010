#pragma once
// The worksheet "Arbeitsblatt": the one calculation document of the program with its
// header block, the line grid Gitter(0), the edit panel in which a line is typed or
// changed (with the live preview of its sales values), the tool strip of line commands
// and the worksheet's menus. The window draws the document through the display ports of
// the document model, which it installs while it exists. Its widgets and menus are built
// in Form73_aufbau.cpp, its placement and column widths kept in Form73_geometrie.cpp; the
// pricing of what is typed comes from the calculation logic.
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/warenuebernahme.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/zeilenbefehle.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

namespace kalkulation {

class Arbeitsblattmodell;

// The article number box takes what the article key of the article database takes.
inline constexpr int ARTIKELNUMMER_LAENGE = 50;

// -1: the view "Dokument + Kalkulation", 0: the view "Adresse + Dokument".
inline int16_t Kalkulationsansicht = 0;

class Form73 : public QWidget {
public:
    // startmenue_zeigen: what "&Starthilfe ..." opens, the program's start menu; empty: nothing.
    explicit Form73(QWidget* eltern = nullptr, std::function<void()> startmenue_zeigen = {});
    ~Form73() override;

    // Tool strip.
    QFrame* Menue_Leiste = nullptr;
    QPushButton* command1 = nullptr;  // close
    QPushButton* command2 = nullptr;  // add line
    QPushButton* command3 = nullptr;  // change line
    QPushButton* command4 = nullptr;  // delete
    QPushButton* command5 = nullptr;  // new document
    QPushButton* command6 = nullptr;  // print
    QPushButton* command7 = nullptr;  // insert line
    QPushButton* Command9 = nullptr;  // blank line
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label52 = nullptr;
    // Header block.
    QFrame* Kopfblock = nullptr;
    std::array<QLabel*, 5> name1{};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label26 = nullptr;
    QComboBox* Combo2 = nullptr;
    // Grid.
    QFrame* SSFrame1 = nullptr;
    QTableView* Gitter0 = nullptr;  // object name "Gitter(0)"
    Arbeitsblattmodell* modell = nullptr;
    // Edit panel.
    QFrame* Frame3D2 = nullptr;
    QFrame* Kostenbereich = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command3D1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    std::array<QPushButton*, 5> Einfuegeknoepfe{};
    std::array<QLineEdit*, 16> Text1{};  // Text1[3] is null: the text box is Text1_3
    QPlainTextEdit* Text1_3 = nullptr;   // object name "Text1(3)"
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text18 = nullptr;
    std::array<QLabel*, 5> Verkaufswert{};  // Label30 .. Label34
    std::array<QLabel*, 5> Kosten_Art{};
    std::array<QLabel*, 5> Kosten_Art2{};
    std::array<QRadioButton*, 2> SSOption1{};
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;
    // Below the sums, while the document's totals do not hold together: what is wrong, and
    // in which line (hidden while they hold).
    QLabel* Summenhinweis = nullptr;
    QFrame* Titelzusammenstellung = nullptr;
    QTableWidget* Gitter1 = nullptr;  // object name "Gitter(1)"
    // Menus.
    QMenuBar* Menueleiste = nullptr;
    QAction* Position_einfuegen = nullptr;
    std::array<QAction*, 9> datei1{};

    // -1 after a click put a grid row's line into the panel (a kind chosen then goes into that
    // line at once); the line commands reset it.
    int16_t Zeile_geladen = 0;

    // A menu item by its caption path ("&Projekt/&Speichern"), nullptr when there is none.
    QAction* menuepunkt(const QString& pfad) const;

    // The line being edited, as the boxes show it, and the row whose line it is (0: a new line,
    // no line of the grid).
    const Eingabezeile& eingabezeile() const { return wert_; }
    int gezeigte_zeile() const { return gebunden_; }
    // The text of an edit box 0 .. 15 (the multi-line text box for 3); set as the user types
    // it: the line being edited takes it.
    QString text1(int i) const;
    void text1_setzen(int i, const QString& text);

    // The selected lines: first and last row, the first the smaller one.
    std::pair<int, int> auswahl() const;
    // Selects rows von .. bis (as the mouse or Shift+arrows do) with the current row at
    // `aktuell` (von or bis).
    void zeilen_waehlen(int von, int bis, int aktuell);
    // Aktuelle_Zeile as the grid's current row, the place of the next insert, with no line
    // chosen: a line the panel showed as stored leaves it, a line typed there stays.
    void aktuelle_zeile_zeigen();
    // The line chosen in the grid: Aktuelle_Zeile when it is a selected row of the document,
    // else 0.
    int gewaehlte_zeile() const;

    // A grid row clicked: the line goes into the panel (a title summary shows its table).
    void zeile_laden(int n);
    // The commands of the tool strip (leiste: the tool-strip variant) and menus.
    void zeile_hinzufuegen(bool leiste = true);
    void zeile_aendern_befehl(bool leiste = true);
    void zeile_einfuegen_befehl(bool leiste = true);
    void zeilen_loeschen_befehl(bool leiste = true);
    void leerzeile_befehl(bool leiste = true);
    void position_kopieren();
    // "&positionsweise Kalkulation" and the right mouse button on the grid: the position
    // dialog for the chosen line.
    void positionskalkulation_befehl();
    // "&Artikel", "&Jumbo", "&Zeit" and "Art+Zeit": the pick window opens for a pick; a
    // hand-over becomes a line at the current row (a pick closed without one adds nothing).
    void ware_einfuegen(Uebernahmeart art);
    // "&Textbausteine" and "&Text": a text file chosen in the file dialog becomes a text line
    // at the current row (a cancelled dialog adds nothing).
    void textbaustein_einfuegen();
    void position_einfuegen();
    // The line-type switch "&No/Al".
    void normal_alternativ();
    void textwahl_setzen(int wahl);
    void markierung_umschalten(int n);
    void ansicht_setzen(int16_t ansicht);
    void ansicht_wechseln();
    void vollbild_umschalten();
    // Which boxes the line type shows.
    void eingabefelder_sichtbar_setzen(int16_t art);

    // The document drawn: header labels, line count, totals, rows.
    void arbeitsblatt_auffrischen(int teil = 0, int bis = 0);
    void zeile_anzeigen(int n);
    void kopfdaten_anzeigen();
    void summen_zeigen();
    // The panel emptied for a new line (it shows no line of the grid).
    void eingabefelder_leeren();
    // The note below the sums from the lines as priced now: shown while the totals do not
    // hold together, gone when they hold.
    void summenhinweis_zeigen();
    // The panel of a new document: the next line typed is a "Normal-Position".
    void zeilenart_vorgeben();
    void verrechnungssaetze_auflisten();
    void dokumentart_zeigen();
    void dateiliste_zeigen();

    // Closes the worksheet (its frame inside the main window).
    void schliessen();
    // The closing question; true when the window may close.
    bool schliessen_erlaubt();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void aufbauen();
    void menues_aufbauen();
    void anzeige_einrichten();
    void regeln_verbinden();
    void geometrie_lesen();
    void geometrie_schreiben();
    // The number columns (quantity, unit price, total) widened where an amount of rows
    // von .. bis (from 0) would not show whole; never narrowed.
    void zahlspalten_einpassen(int von, int bis);
    // The line being edited (Form73_eingabe.cpp): the boxes' rules, the panel shown from the
    // value, loaded from a line and kept in step with the document.
    void eingabe_regeln_verbinden();
    void feld_geaendert(int feld);  // 0 .. 15 the boxes Text1, 16 Text18, 17 Combo4, 18 Combo3
    void panel_zeigen();
    // The sales values and the total from the value; ep_feld: the price of the costs into the
    // price box too, while no price is typed there.
    void ableitungen_zeigen(bool ep_feld = true);
    void panel_laden(int n);
    // The panel no longer shows a line of the grid; what it holds stays as a new line.
    void panel_loesen();
    // The same, but a line the panel showed unchanged leaves it.
    void panel_freigeben();
    // After the document changed: a line shown unchanged is shown as stored now; a line being
    // edited that changed or went beneath the panel leaves the grid's choice.
    void panel_abgleichen();
    // The panel shows line n, as loaded (and perhaps edited since), and line n is as loaded.
    bool panel_zeigt_zeile(int n) const;
    void keine_zeile_waehlen();
    // A kind chosen for the line the panel shows goes into that line at once.
    void zeilenart_in_zeile(int16_t art);
    // Whether the kind may go into the line the panel shows: a change that moves money is asked
    // first (art_bleibt: No keeps the kind chosen for the next line typed).
    bool zeilenart_erlaubt(int16_t art, bool art_bleibt);
    // The line being edited as a new line: a box the line's kind hides gives nothing.
    Eingabezeile neue_zeile() const;
    // True when the line being edited can be stored; else says why (befehl: the command).
    bool eingabe_speicherbar(const Eingabezeile& e, const QString& befehl);
    // The typed-price question, when the line has one.
    Preisantwort preis_erfragen(const Eingabezeile& e);
    void artikelwerte_leeren();
    void titelzusammenstellung_zeigen();
    void gitter_kopieren();
    void taste_im_gitter(QKeyEvent* ereignis);
    bool funktionstaste(QKeyEvent* taste);
    // A surcharge line typed into the panel gets its percentage asked (bisher: the one it
    // has); false when the question was cancelled: nothing is stored then.
    bool zuschlag_erfragen(Eingabezeile& felder, const QString& bisher);
    void zeilenart_hinweis();
    // A command that cannot act says why in the status line. The mouse-over help of the
    // control under the mouse leaves it standing until the mouse leaves that control.
    void begruendung_zeigen(const QString& text, const QString& hilfewort);
    // True when rows von .. bis hold a line of the document; otherwise says why, with what
    // the command would have done to the line ("gelöscht") and its name in the help line,
    // and gives false.
    bool zeile_gewaehlt(int von, int bis, const QString& befehl, const QString& getan);
    // Line n chosen as the only selected row and shown in the panel as stored.
    void zeile_zeigen_und_waehlen(int n);
    // Before a line is inserted at the current row: while the line just added by
    // "Hinzufügen" is still the chosen one, the new line follows it at the end.
    void einfuegestelle_bestimmen();

    QAction* punkt(QMenu* menue, const QString& pfad, const QString& text, std::function<void()> aktion);

    // The decimals a number box takes: the quantity the document's (or those of the loaded
    // quantity), costs and factors 4 (or those of the loaded value).
    int mengenstellen() const;
    int kostenstellen(int feld) const;

    bool lade_ = false;
    // The line being edited; the row it was loaded from (0: none) and that line as it was
    // then; whether a box changed it since.
    Eingabezeile wert_;
    int gebunden_ = 0;
    Dokumentzeile geladen_;
    bool bearbeitet_ = false;
    // Whether the text box holds words typed since the panel last showed a line or was emptied:
    // a sum, subtotal or VAT line takes only those, else its own.
    bool text_getippt_ = false;
    // The article number whose costs and supplier's number the panel holds since a line was
    // loaded (empty: none); they go when the user changes or empties that number.
    QString artikel_geladen_;
    // The decimals of the loaded values in the boxes (0: none loaded).
    std::array<int, 16> geladen_stellen_{};
    // The unit and hourly rate lists show those of a loaded line, not ones the user chose.
    bool listen_aus_zeile_ = false;
    // The edit boxes the line's kind shows (eingabefelder_sichtbar_setzen); a hidden one
    // gives nothing to the line.
    std::array<bool, 16> feld_sichtbar_{};
    // The line "Hinzufügen" appended and chose (0: none, or another row chosen since).
    int angehaengt_ = 0;
    // The line "Position kopieren" copied, which "Position einfügen" inserts (none: nothing
    // copied yet).
    std::optional<Dokumentzeile> kopierte_zeile_;
    // The control the mouse was over when a command said why it could not act.
    QPointer<QObject> begruendung_ort_;
    // The box beside which a command said why the line cannot be stored (its total or price
    // beyond what a line holds): the words go with the next edit of the panel.
    QPointer<QLineEdit> zeilengrund_;
    QHash<QString, QAction*> punkte_;
    std::function<void()> startmenue_zeigen_;
};

// The worksheet of the running program, nullptr while none exists.
Form73* arbeitsblatt();

// The percentage of a surcharge line ("Zu-/Abschlag", a discount with a minus sign) asked
// in the input box of the "&Zuschlag" command; nothing when cancelled or not a number.
std::optional<double> zuschlag_prozent_fragen(const QString& vorschlag);

}  // namespace kalkulation
