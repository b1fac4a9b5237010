// The worksheet's edit panel as one value: the line being edited (Eingabezeile), shown in the
// boxes, changed by their edits, loaded from a line of the grid and kept in step with the
// document when other commands change the line it shows. The number boxes' checks are here too.
#include "calculation/windows/Form73.h"

#include "calculation/windows/arbeitsblattmodell.h"
#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/summenzeilen.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kalkulation {

namespace {

QString ohne_endblanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s+$")));
    return text;
}

// The cost and factor fields of the boxes 5 .. 14.
double& kostenfeld(Dokumentzeile& z, int feld) { return z.*Positionskostenfelder[static_cast<size_t>(feld - 5)]; }
double kostenwert(const Dokumentzeile& z, int feld) { return z.*Positionskostenfelder[static_cast<size_t>(feld - 5)]; }

}  // namespace

QString Form73::text1(int i) const {
    // The document keeps the line breaks of a text as CR LF, as its file does.
    if (i == 3) return Text1_3->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return i >= 0 && i < 16 && Text1[static_cast<size_t>(i)] ? Text1[static_cast<size_t>(i)]->text() : QString();
}

void Form73::text1_setzen(int i, const QString& text) {
    if (i == 3) {
        const QString zeilen = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (Text1_3->toPlainText() != zeilen) Text1_3->setPlainText(zeilen);
        return;
    }
    if (i >= 0 && i < 16 && Text1[static_cast<size_t>(i)]) Text1[static_cast<size_t>(i)]->setText(text);
}

int Form73::mengenstellen() const { return std::max(mengen_dezimalen(), geladen_stellen_[2]); }

int Form73::kostenstellen(int feld) const {
    return std::max(4, geladen_stellen_[static_cast<size_t>(std::clamp(feld, 0, 15))]);
}

void Form73::eingabe_regeln_verbinden() {
    for (int i = 0; i < 16; ++i) {
        if (i == 3)
            connect(Text1_3, &QPlainTextEdit::textChanged, this, [this] { feld_geaendert(3); });
        else
            connect(Text1[static_cast<size_t>(i)], &QLineEdit::textChanged, this, [this, i] { feld_geaendert(i); });
    }
    connect(Text18, &QLineEdit::textChanged, this, [this] { feld_geaendert(16); });
    connect(Combo4, &QComboBox::currentTextChanged, this, [this] { feld_geaendert(17); });
    connect(Combo4, &QComboBox::editTextChanged, this, [this] { feld_geaendert(17); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { feld_geaendert(18); });
    // A number a box refuses says why in the status line.
    for (QLineEdit* feld : {Text1[0], Text1[2], Text1[4], Text1[5], Text1[6], Text1[7], Text1[8], Text1[9], Text1[10],
                            Text1[11], Text1[12], Text1[13], Text1[14]}) {
        const QString hilfewort = feld == Text1[0]   ? QStringLiteral("Titel")
                                  : feld == Text1[2] ? QStringLiteral("Menge")
                                  : feld == Text1[4] ? QStringLiteral("Preis")
                                                     : QStringLiteral("Kosten");
        pruefgrund_melden(feld, hilfewort);
    }
}

void Form73::feld_geaendert(int feld) {
    if (lade_) return;
    bearbeitet_ = true;
    // Why the line could not be stored was said for the line as it was.
    if (QLineEdit* box = std::exchange(zeilengrund_, nullptr)) grundlage::zahlgrund_zeigen(box, {});
    Dokumentzeile& z = wert_.zeile;
    // Only a change of the costs, factors or rate proposes a price anew in an emptied price box.
    bool kosten = false;
    // A number box gives its number while it holds one it takes; else the line keeps the last.
    const auto zahl = [this](int i, double& ziel) {
        const Zahlbefund b = grundlage::zahlbox_lesen(Text1[static_cast<size_t>(i)]);
        if (!b.genommen()) return false;
        ziel = b.wert;
        return true;
    };
    switch (feld) {
    case 0: {
        double titel = 0;
        if (zahl(0, titel)) z.Titel = titel_pruefen(titel);
        break;
    }
    case 1: z.Position = Text1[1]->text(); break;
    case 2: zahl(2, z.Menge); break;
    case 3:
        (z.Textwahl != 0 ? z.Kurztext : z.Langtext) = text1(3);
        text_getippt_ = true;
        break;
    case 4:
        // A price typed is the user's; an emptied box gives the price of the costs again.
        if (Text1[4]->text().trimmed().isEmpty())
            wert_.preis = Preisherkunft::Kosten;
        else if (zahl(4, z.EP))
            wert_.preis = Preisherkunft::Getippt;
        break;
    case 15:
        z.Artikelnummer = Text1[15]->text();
        if (!artikel_geladen_.isEmpty() && z.Artikelnummer.trimmed() != artikel_geladen_) {
            artikelwerte_leeren();
            kosten = true;
        }
        break;
    case 16: z.Lieferantenartikelnummer = Text18->text(); break;
    case 17: z.Mengeneinheit = Combo4->currentText(); break;
    case 18:
        z.Satzindex = static_cast<int16_t>(std::max(0, Combo3->currentIndex()));
        // A price kept as stored gives way to the price of the costs once a cost changes.
        if (wert_.preis == Preisherkunft::Gespeichert) wert_.preis = Preisherkunft::Kosten;
        kosten = true;
        break;
    default:
        zahl(feld, kostenfeld(z, feld));
        if (wert_.preis == Preisherkunft::Gespeichert) wert_.preis = Preisherkunft::Kosten;
        kosten = true;
        break;
    }
    ableitungen_zeigen(kosten);
}

void Form73::panel_zeigen() {
    const bool vorher = std::exchange(lade_, true);
    const Dokumentzeile& z = wert_.zeile;
    const QString nummer = z.Artikelnummer.trimmed();
    Text1[15]->setMaxLength(std::max<int>(ARTIKELNUMMER_LAENGE, static_cast<int>(nummer.size())));
    text1_setzen(15, nummer);
    Combo4->setCurrentText(ohne_endblanks(z.Mengeneinheit));
    // The quantity with every decimal it has, so that what is shown is what prices the line.
    text1_setzen(2, betrag_formatieren(z.Menge, 1, 0, 0, mengen_dezimalen(z.Menge)).trimmed());
    text1_setzen(3, ohne_endblanks(z.Textwahl != 0 ? z.Kurztext : z.Langtext));
    for (int i = 5; i <= 14; ++i) text1_setzen(i, positionsfeld_anzeige(z, i - 5));
    text1_setzen(1, ohne_endblanks(z.Position));
    Text18->setText(ohne_endblanks(z.Lieferantenartikelnummer));
    text1_setzen(0, z.Titel >= 1 ? zahl_text(z.Titel).trimmed() : QString());
    if (z.Satzindex >= 0 && z.Satzindex <= 2) Combo3->setCurrentIndex(z.Satzindex);
    // The list shows the line's kind: showing it changes nothing in the line.
    if (z.Zeilenart >= 0 && z.Zeilenart <= ZEILENART_LETZTE) {
        Combo1->setCurrentIndex(z.Zeilenart);
        Neue_Zeilenart = z.Zeilenart;
    }
    SSOption1[z.Textwahl != 0 ? 1 : 0]->setChecked(true);
    // A price the lines above give (a sum's) is none to type: the box stays empty for it.
    text1_setzen(4, wert_.preis == Preisherkunft::Kosten || preis_berechnet(z.Zeilenart)
                        ? QString()
                        : positionsfeld_text(z.EP, preis_dezimalen()));
    lade_ = vorher;
    ableitungen_zeigen();
}

void Form73::ableitungen_zeigen(bool ep_feld) {
    const bool vorher = std::exchange(lade_, true);
    const Dokumentzeile& z = wert_.zeile;
    const double satz = Dokument.stundensatz(z);
    // A figure computed from a box that holds no number its check takes shows nothing: a kind's
    // sales value from its cost and factor, the price of the costs from every cost and factor,
    // the total from the quantity and the price.
    const auto lesbar = [this](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (const QLineEdit* b = Text1[static_cast<size_t>(i)]; b && !grundlage::zahlbox_lesen(b).genommen())
                return false;
        return true;
    };
    for (int i = 0; i < 5; ++i)
        Verkaufswert[static_cast<size_t>(i)]->setText(
            lesbar(5 + 2 * i, 6 + 2 * i)
                ? verkaufswert_text(i, kostenwert(z, 5 + 2 * i), kostenwert(z, 6 + 2 * i), satz)
                : QString());
    // The price the engine gives the line's values stands in the price box while none is typed.
    const double preis = eingabepreis(Dokument, wert_);
    if (ep_feld && wert_.preis == Preisherkunft::Kosten)
        Text1[4]->setText(lesbar(5, 14) ? betrag_formatieren(preis, 1, 0, 0, preis_dezimalen()) : QString());
    // The total as the line gets it: quantity × unit price (the line's own while it is unchanged).
    double gp = z.GP;
    if (gebunden_ == 0 || bearbeitet_)
        gp = z.Zeilenart == ZA_TEXT || z.Zeilenart == ZA_POSITION ? gesamtpreis(z.Menge, preis) : z.GP;
    Text2->setText(lesbar(2, 14) ? positionsfeld_text(gp, preis_dezimalen()) : QString());
    lade_ = vorher;
}

void Form73::panel_laden(int n) {
    const Dokumentzeile& z = Dokument.zeile(n);
    wert_ = eingabezeile_laden(Dokument, z);
    gebunden_ = n;
    geladen_ = z;
    bearbeitet_ = false;
    text_getippt_ = false;
    // Its costs and supplier's number belong to the article number shown.
    artikel_geladen_ = z.Artikelnummer.trimmed();
    listen_aus_zeile_ = true;
    geladen_stellen_.fill(0);
    geladen_stellen_[2] = dezimalstellen(z.Menge);
    for (int i = 5; i <= 14; ++i) geladen_stellen_[static_cast<size_t>(i)] = dezimalstellen(kostenwert(z, i));
    // A title summary's table stays beside its line.
    if (z.Zeilenart != ZA_TITELZUSAMMENSTELLUNG) Titelzusammenstellung->hide();
    panel_zeigen();
    Label52->setText(zahl_text(Aktuelle_Zeile));
}

void Form73::textwahl_setzen(int wahl) {
    const int n = gewaehlte_zeile();
    if (!zeile_gewaehlt(n, n, QStringLiteral("Lang-/Kurztext"), QStringLiteral("umgestellt"))) {
        // The options show the choice of the line being edited, which stays.
        SSOption1[wert_.zeile.Textwahl != 0 ? 1 : 0]->setChecked(true);
        return;
    }
    // The panel that shows the line keeps showing it: what was typed stays for "Ändern", the
    // text box shows the chosen text of the line being edited, and the other one is kept as
    // typed.
    const bool gezeigt = panel_zeigt_zeile(n);
    Dokumentzeile& z = Dokument.zeile(n);
    z.Textwahl = static_cast<int16_t>(wahl);
    Dokument_gespeichert = 0;
    if (gezeigt && bearbeitet_) {
        // Still the line the panel shows, as it is stored now.
        geladen_ = z;
        zeile_anzeigen(n);
        Dokumentzeile& e = wert_.zeile;
        const QString getippt = e.Textwahl != 0 ? e.Kurztext : e.Langtext;
        const QString gespeichert = e.Textwahl != 0 ? z.Kurztext : z.Langtext;
        e.Textwahl = z.Textwahl;
        const bool vorher = std::exchange(lade_, true);
        text1_setzen(3, ohne_endblanks(e.Textwahl != 0 ? e.Kurztext : e.Langtext));
        SSOption1[e.Textwahl != 0 ? 1 : 0]->setChecked(true);
        lade_ = vorher;
        if (getippt != gespeichert)
            statuszeile_setzen(QStringLiteral("Der getippte %1 bleibt stehen und wird mit \"Ändern\" in Zeile %2 "
                                              "gespeichert ...")
                                   .arg(e.Textwahl != 0 ? QStringLiteral("Langtext") : QStringLiteral("Kurztext"))
                                   .arg(n),
                               QStringLiteral("Lang-/Kurztext"));
        return;
    }
    zeile_anzeigen(n);
    if (gezeigt) {
        panel_laden(n);
        Zeile_geladen = -1;
        return;
    }
    // The line is loaded, so that the panel shows the chosen text.
    panel_loesen();
    zeile_laden(n);
}

void Form73::panel_loesen() {
    gebunden_ = 0;
    Zeile_geladen = 0;
}

void Form73::panel_freigeben() {
    if (gebunden_ == 0) return;
    if (bearbeitet_)
        panel_loesen();
    else
        eingabefelder_leeren();
}

bool Form73::panel_zeigt_zeile(int n) const {
    return n >= 1 && gebunden_ == n && n <= Dokument.Zeilenanzahl && Dokument.zeile(n) == geladen_;
}

void Form73::panel_abgleichen() {
    if (gebunden_ == 0 || lade_) return;
    const int n = gebunden_;
    const bool da = n <= Dokument.Zeilenanzahl;
    if (da && Dokument.zeile(n) == geladen_) return;
    if (!bearbeitet_) {
        // Unchanged in the panel: it shows the line as it is stored now.
        if (da) {
            panel_laden(n);
            return;
        }
        eingabefelder_leeren();
    } else {
        // Typed into: what was typed stays, for a new line; the changed line is chosen no more.
        panel_loesen();
        if (da)
            statuszeile_setzen(QStringLiteral("Zeile %1 wurde inzwischen anders geändert: die Eingabe zeigt sie nicht "
                                              "mehr, das Getippte bleibt für eine neue Zeile stehen ...")
                                   .arg(n),
                               QStringLiteral("Ändern"));
    }
    keine_zeile_waehlen();
}

int Form73::gewaehlte_zeile() const {
    const int n = Aktuelle_Zeile;
    if (n < 1 || n > Dokument.Zeilenanzahl) return 0;
    return Gitter0->selectionModel()->isRowSelected(n - 1, QModelIndex()) ? n : 0;
}

void Form73::keine_zeile_waehlen() {
    panel_freigeben();
    angehaengt_ = 0;
    Gitter0->selectionModel()->clearSelection();
    const int zeilen = modell->rowCount();
    if (zeilen > 0) {
        const int n = std::clamp<int>(Aktuelle_Zeile, 1, zeilen);
        Gitter0->selectionModel()->setCurrentIndex(modell->index(n - 1, 0), QItemSelectionModel::NoUpdate);
    }
    Label52->setText(zahl_text(Aktuelle_Zeile));
}

void Form73::eingabefelder_leeren() {
    panel_loesen();
    bearbeitet_ = false;
    text_getippt_ = false;
    artikel_geladen_.clear();
    geladen_stellen_.fill(0);
    // Nothing of the line taken stays behind the emptied boxes: the unit and hourly rate a
    // loaded line brought give way to the first of their lists (a unit the user chose for the
    // lines he types stays).
    if (listen_aus_zeile_) {
        listen_aus_zeile_ = false;
        const bool vorher = std::exchange(lade_, true);
        if (Combo4->count() > 0) {
            Combo4->setCurrentIndex(0);
            Combo4->setEditText(Combo4->itemText(0));
        }
        Combo3->setCurrentIndex(0);
        lade_ = vorher;
    }
    wert_ = Eingabezeile{};
    wert_.zeile.Zeilenart =
        Combo1->currentIndex() >= 0 ? static_cast<int16_t>(Combo1->currentIndex()) : int16_t(ZA_POSITION);
    wert_.zeile.Mengeneinheit = Combo4->currentText();
    wert_.zeile.Satzindex = static_cast<int16_t>(std::clamp(Combo3->currentIndex(), 0, 2));
    panel_zeigen();
}

void Form73::artikelwerte_leeren() {
    const QString nummer = artikel_geladen_;
    artikel_geladen_.clear();
    Dokumentzeile& z = wert_.zeile;
    for (int i = 5; i <= 14; ++i) {
        kostenfeld(z, i) = 0;
        geladen_stellen_[static_cast<size_t>(i)] = 0;
    }
    z.Lieferantenartikelnummer.clear();
    if (wert_.preis == Preisherkunft::Gespeichert) wert_.preis = Preisherkunft::Kosten;
    const bool vorher = std::exchange(lade_, true);
    for (int i = 5; i <= 14; ++i) text1_setzen(i, QString());
    Text18->clear();
    lade_ = vorher;
    statuszeile_setzen(QStringLiteral("Die Artikel-Nr. ist geändert: die Zeile wird eine getippte Zeile, die Kosten "
                                      "und die Lieferanten-Nr. des Artikels %1 sind aus der Eingabe genommen ...")
                           .arg(nummer),
                       QStringLiteral("Artikel-Nr."));
}

bool Form73::zeilenart_erlaubt(int16_t art, bool art_bleibt) {
    const std::optional<Artfrage> frage = artfrage(Dokument, gebunden_, art);
    return !frage ||
           meldung_zeigen(artfrage_text(Dokument, *frage, art_bleibt), MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD,
                          QStringLiteral("Zeilenart")) == ANTWORT_JA;
}

void Form73::zeilenart_in_zeile(int16_t art) {
    const int n = gebunden_;
    zeilenart_setzen(Dokument, n, art);
    // The document priced whole (every sum, VAT and title line below the line), as the question
    // named it; shown below, once the panel holds the line as it is now.
    dokument_berechnen(Dokument);
    const Dokumentzeile& z = Dokument.zeile(n);
    Dokument_gespeichert = 0;
    geladen_ = z;
    if (!bearbeitet_) {
        panel_laden(n);
    } else {
        wert_.zeile.Zeilenart = art;
        wert_.zeile.GP = z.GP;
        if (wert_.preis == Preisherkunft::Gespeichert) wert_.zeile.EP = z.EP;
        const bool vorher = std::exchange(lade_, true);
        Combo1->setCurrentIndex(art);
        lade_ = vorher;
        Neue_Zeilenart = art;
        ableitungen_zeigen();
    }
    arbeitsblatt_auffrischen();
}

Eingabezeile Form73::neue_zeile() const {
    Eingabezeile e = wert_;
    Dokumentzeile& z = e.zeile;
    const auto verborgen = [this](int i) { return !feld_sichtbar_[static_cast<size_t>(i)]; };
    if (verborgen(0)) z.Titel = 0;
    if (verborgen(1)) z.Position.clear();
    if (verborgen(2)) z.Menge = 0;
    if (verborgen(3)) (z.Textwahl != 0 ? z.Kurztext : z.Langtext).clear();
    for (int i = 5; i <= 14; ++i)
        if (verborgen(i)) kostenfeld(z, i) = 0;
    if (verborgen(15)) z.Artikelnummer.clear();
    if (verborgen(4)) e.preis = Preisherkunft::Kosten;
    // A sum, subtotal or VAT line without words typed for it carries its own.
    QString& text = z.Textwahl != 0 ? z.Kurztext : z.Langtext;
    if (text.trimmed().isEmpty() && !summenzeilentext(z.Zeilenart).isEmpty()) text = summenzeilentext(z.Zeilenart);
    return e;
}

bool Form73::eingabe_speicherbar(const Eingabezeile& e, const QString& befehl) {
    // A box that holds no number it takes (a lone minus sign, a decimal too many, no number):
    // its words beside it.
    for (int i : {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        QLineEdit* box = Text1[static_cast<size_t>(i)];
        if (!grundlage::zahlbox_pruefen(box)) {
            begruendung_zeigen(keine_zahl_text(box->text()), befehl);
            return false;
        }
    }
    // A line a line cannot hold (its quantity, price or total beyond): the words beside the box
    // that makes it so, and in the status line.
    if (const std::optional<Eingabefehler> fehler = eingabefehler(Dokument, e)) {
        QLineEdit* box = fehler->feld == Eingabefehler::Feld::Menge ? Text1[2]
                         : fehler->feld == Eingabefehler::Feld::Preis
                             ? Text1[4]
                             : Text1[static_cast<size_t>(5 + fehler->kostenfeld)];
        grundlage::zahlgrund_zeigen(box, fehler->grund);
        box->setFocus();
        zeilengrund_ = box;
        begruendung_zeigen(fehler->grund, befehl);
        return false;
    }
    return true;
}

Preisantwort Form73::preis_erfragen(const Eingabezeile& e) {
    const std::optional<Preisfrage> frage = preisfrage(Dokument, e);
    if (!frage) return Preisantwort::Bis_zur_Berechnung;
    return meldung_zeigen(preisfrage_text(*frage), MB_JANEIN + MB_FRAGE, QStringLiteral("Einzelpreis")) == ANTWORT_JA
               ? Preisantwort::In_die_Kosten
               : Preisantwort::Bis_zur_Berechnung;
}

}  // namespace kalkulation
