/*
 * Takes texts, lines and page changes and passes them as operations to the printer's sink or the
 * preview's, while keeping position and font for each surface itself. A run goes from
 * druckziel_waehlen over druck_ansicht_zuruecksetzen and the output functions to druck_beenden.
 * The printer's sink is made at first need and its document opened at the first output; once that
 * fails, later output to the printer is dropped until the state is reset. The state is held in one
 * Druckmaschine and in the global Druckzustand, whose Seitenbild selects the preview page.
 */
#include "printing/druckmodul.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/speicherwahl.h"
#include "printing/druckerausgabe.h"
#include "printing/vorschauseiten.h"

#include <QChar>
#include <QDir>

#include <cstdint>
#include <deque>

namespace {
// CurrentX, CurrentY and the font of one drawing surface (the printer or a page box).
struct Zeichenflaeche {
    double x = 0;
    double y = 0;
    Druckschrift schrift;
};

struct Druckmaschine {
    Druckbeobachter beobachter;
    std::function<std::unique_ptr<Druckausgabe>()> druckerfabrik;
    Druckausgabe* vorschauausgabe = nullptr;

    // Printer: the sink of the current document, whether it is open, whether it failed.
    std::unique_ptr<Druckausgabe> drucker;
    // True only after beginnen succeeded. A sink may exist before that, made just to read the page
    // size.
    bool drucker_offen = false;
    bool drucker_gescheitert = false;
    int druckerseite = 1;
    // The PDF file the last document went into, until the status line has named it.
    QString pdf_gemeldet;
    // The document of the print (part of the proposed PDF file's name); named by the caller.
    QString dokumentname;
    // Makes the next druckziel_waehlen keep the given name instead of taking one from the caption,
    // then goes back to false.
    bool dokument_benannt = false;
    Zeichenflaeche druckerflaeche;

    bool vorschau_geladen = false;
    // One surface per preview page, as many as the run has begun.
    std::deque<Zeichenflaeche> bilder;  // a deque: a surface in use stays where it is as pages are added
};

Druckmaschine& maschine() {
    static Druckmaschine m;
    return m;
}

Druckausgabe& vorschauziel() {
    auto& m = maschine();
    return m.vorschauausgabe ? *m.vorschauausgabe : static_cast<Druckausgabe&>(vorschauseiten());
}

// The printer's sink, made at its first use; a print into a PDF file gets its file first
// (a cancelled or refused one fails the run without output).
Druckausgabe& druckersenke() {
    auto& m = maschine();
    if (!m.drucker) {
        // The file has to be settled before the sink is made, as druckerausgabe_erzeugen works
        // from the choice of that moment. A sink is made after a refusal too, because
        // druck_breite_lesen and druck_hoehe_lesen still need its measures. A factory set from
        // outside skips the question.
        if (!m.druckerfabrik && !m.drucker_gescheitert && !druck_pdfdatei_bereitstellen()) m.drucker_gescheitert = true;
        m.drucker = m.druckerfabrik ? m.druckerfabrik() : druckerausgabe_erzeugen();
    }
    return *m.drucker;
}

void vorschau_sicherstellen() {
    auto& m = maschine();
    if (m.vorschau_geladen) return;
    // Set before the callback runs, so that a vorschau_laden that comes back here through a
    // drawing or reading function does not load a second time.
    m.vorschau_geladen = true;
    const QSizeF blatt = drucker_seitengroesse();
    vorschauseiten().einrichten(blatt.width(), blatt.height());
    m.bilder = {};
    if (m.beobachter.vorschau_laden) m.beobachter.vorschau_laden();
}

int16_t bildindex() { return Druckzustand.Seitenbild < 0 ? int16_t(0) : Druckzustand.Seitenbild; }

Zeichenflaeche& bildflaeche(int16_t index) {
    auto& bilder = maschine().bilder;
    const auto i = static_cast<size_t>(index);
    // Index 2 with one surface present makes three. A new surface starts at 0, 0 with the default
    // font, so the font of the page before does not carry over.
    if (i >= bilder.size()) bilder.resize(i + 1);
    return bilder[i];
}

Zeichenflaeche& flaeche(int16_t ziel) {
    auto& m = maschine();
    if (ziel == ZIEL_DRUCKER) return m.druckerflaeche;
    vorschau_sicherstellen();
    return bildflaeche(bildindex());
}

void melden_status(const QString& status, const QString& hilfe) {
    auto& b = maschine().beobachter;
    if (b.statuszeile)
        b.statuszeile(status, hilfe);
    else
        statuszeile_setzen(status, hilfe);
}

void zeiger_setzen(bool sanduhr) {
    auto& b = maschine().beobachter;
    if (b.mauszeiger)
        b.mauszeiger(sanduhr);
    else
        mauszeiger_setzen(sanduhr ? ZEIGER_SANDUHR : ZEIGER_STANDARD);
}

// Opens the printer's document at its first output; one message when it cannot be opened.
bool drucker_bereit() {
    auto& m = maschine();
    if (m.drucker_gescheitert) return false;
    if (m.drucker_offen) return true;
    Druckausgabe& senke = druckersenke();
    // Asked again because druckersenke may have set it just now, when the user cancelled the PDF
    // file or its folder was refused; that has been reported already.
    if (m.drucker_gescheitert) return false;
    if (!senke.beginnen()) {
        m.drucker_gescheitert = true;
        fehler_anzeigen(QStringLiteral("Der Drucker kann nicht angesprochen werden:") + QChar('\r') +
                            senke.fehlertext() + QChar('\r') + QStringLiteral("Es wird nichts gedruckt."),
                        MB_KRITISCH, QStringLiteral("Druck-Fehler !"));
        return false;
    }
    m.drucker_offen = true;
    m.druckerseite = 1;
    return true;
}

void ausgeben(int16_t ziel, Druckoperation op) {
    if (ziel == ZIEL_DRUCKER) {
        if (!drucker_bereit()) return;
        op.seitenbild = 0;
        druckersenke().ausgeben(op);
        return;
    }
    vorschau_sicherstellen();
    op.seitenbild = bildindex();
    vorschauziel().ausgeben(op);
}

void text_drucken(int16_t ziel, const QString& text) {
    Zeichenflaeche& f = flaeche(ziel);
    // An empty text sends no operation but still moves down one line; druck_leerzeile_ausgeben is
    // built on that.
    if (!text.isEmpty()) {
        Druckoperation op;
        op.art = Druckoperationsart::Text;
        op.x1 = f.x;
        op.y1 = f.y;
        op.text = text;
        op.schrift = f.schrift;
        ausgeben(ziel, op);
    }
    // Looked up again, since ausgeben can open dialogs and run callbacks that may turn to another
    // page. With y at 1000 and a line height of 200 the next text starts at 1200, at the left
    // edge.
    Zeichenflaeche& g = flaeche(ziel);
    g.y += schriftmetrik().zeilenhoehe(g.schrift);
    g.x = 0;
}

void layoutschrift_setzen(int16_t ziel, SchriftSatz& s) {
    // Name and size go by reference, so the defaults for empty entries are written into the layout
    // group itself.
    druck_schrift_setzen(ziel, s.Fett, s.Kursiv, s.Name, s.Groesse, 0);
}

bool zeilentext_druckbar(const QString& text, int16_t schalter) {
    // A text of 81 characters is left out altogether, not cut, and the switch has to be exactly 1.
    return !text.isEmpty() && text.size() <= 80 && schalter == 1;
}
}  // namespace

void druckbeobachter_setzen(Druckbeobachter beobachter) { maschine().beobachter = std::move(beobachter); }
Druckbeobachter& druckbeobachter() { return maschine().beobachter; }

void druckerausgabe_setzen(std::function<std::unique_ptr<Druckausgabe>()> fabrik) {
    auto& m = maschine();
    m.druckerfabrik = std::move(fabrik);
    // Drops the sink without beenden, even with a document open; the next output makes one from
    // the new factory, or the built-in one when the factory is empty.
    m.drucker.reset();
    m.drucker_offen = false;
    m.drucker_gescheitert = false;
}

void vorschauausgabe_setzen(Druckausgabe* ausgabe) { maschine().vorschauausgabe = ausgabe; }

bool druck_vorschau_geladen() { return maschine().vorschau_geladen; }

void druck_vorschau_entladen() {
    auto& m = maschine();
    if (!m.vorschau_geladen) return;
    m.vorschau_geladen = false;
    vorschauseiten().leeren();
    m.bilder = {};
    if (m.beobachter.vorschau_entladen) m.beobachter.vorschau_entladen();
}

int druck_druckerseite() { return maschine().druckerseite; }

// --- Print run

namespace {
// The document a caption names: "Ausdruck der Artikelliste ..." names "Artikelliste".
QString dokument_aus_titel(QString titel) {
    // Blanks go before the dots and again after them: "Ausdruck der Artikelliste ... " loses the
    // last blank, then the dots, then the blank in front of them.
    titel = titel.trimmed();
    while (titel.endsWith(QLatin1Char('.'))) titel.chop(1);
    titel = titel.trimmed();
    const QString vorsatz = QStringLiteral("Ausdruck ");
    if (titel.startsWith(vorsatz, Qt::CaseInsensitive)) titel = titel.mid(vorsatz.size()).trimmed();
    static const QStringList artikel{QStringLiteral("der "),   QStringLiteral("des "),  QStringLiteral("eines "),
                                     QStringLiteral("einer "), QStringLiteral("eine "), QStringLiteral("ein "),
                                     QStringLiteral("von ")};
    for (const QString& a : artikel)
        if (titel.startsWith(a, Qt::CaseInsensitive)) titel = titel.mid(a.size()).trimmed();
    return titel;
}
}  // namespace

int16_t druckziel_waehlen(const QString& titel) {
    auto& m = maschine();
    if (!m.dokument_benannt) m.dokumentname = dokument_aus_titel(titel);
    // A name given by druck_dokument_benennen counts for one run; the next one takes its name from
    // the caption again unless it is named anew.
    m.dokument_benannt = false;
    ModalerDialog = -1;
    auto& b = m.beobachter;
    if (b.druckerauswahl_zeigen) b.druckerauswahl_zeigen(titel);
    ModalerDialog = 0;
    return Druckzustand.Druckwahl != 0 ? ZIEL_DRUCKER : ZIEL_BILDSCHIRM;
}

void druck_ansicht_zuruecksetzen() {
    auto& m = maschine();
    if (Druckzustand.Druckziel_gemerkt == 0) druck_vorschau_entladen();
    Druckzustand.Seitenbild = 0;
    Druckzustand.Seitenzaehler = 0;
    // A printer document left open by a run that did not end is dropped with it.
    if (!m.drucker_offen) {
        // Forgets a sink made just for its measures and an earlier failure, so the next output can
        // ask for a PDF file again.
        m.drucker.reset();
        m.drucker_gescheitert = false;
    }
}

void druck_seite_leeren(int16_t index, int16_t ziel) {
    if (ziel != ZIEL_BILDSCHIRM) return;
    if (index < 0) return;
    vorschau_sicherstellen();
    Druckoperation op;
    op.art = Druckoperationsart::SeiteLeeren;
    op.seitenbild = index;
    vorschauziel().ausgeben(op);
    bildflaeche(index).y = 0;
}

void druck_seite_neu(int16_t ziel, int16_t leeren) {
    if (ziel == ZIEL_DRUCKER) {
        auto& m = maschine();
        if (!drucker_bereit()) return;
        Druckoperation op;
        op.art = Druckoperationsart::NeueSeite;
        druckersenke().ausgeben(op);
        ++m.druckerseite;
        // The font stays, as the printer has one surface for all its pages; on the preview a new
        // page brings its own.
        m.druckerflaeche.x = 0;
        m.druckerflaeche.y = 0;
        return;
    }
    // Every page of the preview is a page of its own, however long the run.
    if (Druckzustand.Seitenbild == INT16_MAX) return;
    // Both counters are set to 0 by druck_ansicht_zuruecksetzen and move together here, and
    // neither moves once the page index has reached INT16_MAX.
    ++Druckzustand.Seitenzaehler;
    ++Druckzustand.Seitenbild;
    if (leeren == -1) druck_seite_leeren(Druckzustand.Seitenbild, ziel);
}

void druck_beenden(int16_t ziel) {
    if (ziel != ZIEL_DRUCKER) return;
    auto& m = maschine();
    if (m.drucker_offen && m.drucker) {
        if (!m.drucker->beenden()) {
            fehler_anzeigen(QStringLiteral("Der Ausdruck wurde vom Drucker nicht angenommen:") + QChar('\r') +
                                m.drucker->fehlertext(),
                            MB_KRITISCH, QStringLiteral("Druck-Fehler !"));
        } else if (!m.drucker->zieldatei().isEmpty()) {
            druck_pdfdatei_melden(m.drucker->zieldatei());
        }
    }
    // Comes after the messages, which still read the error text and the file from the sink. The
    // flags go with it, so that the next print starts afresh, with page 1 and the default font.
    m.drucker.reset();
    m.drucker_offen = false;
    m.drucker_gescheitert = false;
    m.druckerseite = 1;
    m.druckerflaeche = {};
    // A printed run can load the preview too, through druck_seitenzahl_ausgeben, so it is unloaded
    // here.
    druck_vorschau_entladen();
}

void druck_status_zuruecksetzen() {
    auto& m = maschine();
    // The first reset after a PDF print still shows the file; its name is then forgotten, and the
    // following reset empties the line.
    melden_status(m.pdf_gemeldet.isEmpty() ? QString() : pdf_statustext(m.pdf_gemeldet), QString());
    m.pdf_gemeldet.clear();
    zeiger_setzen(false);
}

QString pdf_statustext(const QString& datei) {
    return QStringLiteral("Gedruckt in die PDF-Datei ") + QDir::toNativeSeparators(datei);
}

QString pdf_mitteilungstext(const QString& datei) {
    return QStringLiteral("Der Ausdruck steht in der PDF-Datei") + QChar('\r') + QDir::toNativeSeparators(datei);
}

void druck_dokument_benennen(const QString& name) {
    auto& m = maschine();
    m.dokumentname = name;
    m.dokument_benannt = true;
}

QString druck_dokumentname() { return maschine().dokumentname; }

bool druck_pdfdatei_bereitstellen() {
    auto& m = maschine();
    if (aktueller_drucker().Pdf == 0) return true;
    // Without a dialog (a run without windows) the current file is used as it is.
    const bool fragen = m.beobachter.pdfdatei_waehlen || speicheranzeige_vorhanden();
    if (fragen && !pdf_datei_vorgegeben()) {
        // The hourglass gives way to the normal pointer while the dialog is open, and comes back
        // only when a file was chosen.
        zeiger_setzen(false);
        const auto dialog = [&m](const QString& vorschlag) {
            if (m.beobachter.pdfdatei_waehlen) return m.beobachter.pdfdatei_waehlen(vorschlag);
            return speicherdatei_waehlen(PDF_DRUCKERNAME, vorschlag, QStringLiteral("PDF-Datei (*.pdf)"));
        };
        const QString datei = pdf_datei_erfragen(dialog, pdf_vorschlag(m.dokumentname));
        if (datei.isEmpty()) {
            melden_status(QStringLiteral("Der Druck in eine PDF-Datei wurde abgebrochen."), QString());
            return false;
        }
        pdf_datei_merken(datei);
        zeiger_setzen(true);
    }
    // Comes after the test above, which depends on it, and before the folder check: a print that
    // fails on its folder does not leave its file counting as newly chosen.
    pdf_datei_verbrauchen();
    return pdf_ordner_pruefen();
}

void druck_pdfdatei_melden(const QString& datei) {
    auto& m = maschine();
    // The status line names the file, also after the list has reset it.
    m.pdf_gemeldet = datei;
    melden_status(pdf_statustext(datei), QString());
    // A file set by the program is named in the status line alone; the message box is for one the
    // user picked.
    if (pdf_datei_vom_benutzer() && aktueller_drucker().Pdfdatei == datei)
        meldung_zeigen(pdf_mitteilungstext(datei), MB_INFORMATION, QStringLiteral("Druck-Mitteilung"));
}

void druck_sanduhr_zeigen(int16_t) { zeiger_setzen(true); }

void druck_breitdruck_hinweisen(int16_t art) {
    if (art <= 0) return;
    const QChar cr('\r');
    QString text;
    if (art == 1)
        text = QStringLiteral("Gesamtübersicht f. Monatsabschluß") + cr + cr +
               QStringLiteral("Bitte beachten Sie, daß dies ein sehr breiter Ausdruck ist!") + cr +
               QStringLiteral("Wählen Sie entweder ein A3-Papier oder A4-Querformat mit") + cr +
               QStringLiteral("sehr kleiner Schrift.") + cr + cr;
    else if (art == 2)
        text = QString(cr) + cr;
    meldung_zeigen(text, MB_INFORMATION, QStringLiteral("Druck-Mitteilung"));
}

// --- Primitives

void druck_text_ausgeben(int16_t ziel, double x_cm, double y_cm, const QString& text) {
    // 567 twips are one centimetre (1440 / 2.54, rounded): 2.5 cm become 1417.5 twips.
    druck_text_twips_ausgeben(ziel, x_cm * 567, y_cm * 567, text);
}

void druck_text_twips_ausgeben(int16_t ziel, double x, double y, const QString& text) {
    Zeichenflaeche& f = flaeche(ziel);
    f.x = x;
    f.y = y;
    text_drucken(ziel, text);
}

void druck_zeile_ausgeben(int16_t ziel, const QString& text) { text_drucken(ziel, text); }

void druck_leerzeile_ausgeben(int16_t ziel) { text_drucken(ziel, QString()); }

double druck_rechtsbuendig_berechnen(int16_t ziel, double x, const QString& text) {
    // Measured in the surface's current font, which has to be set beforehand. A text 1200 twips
    // wide that should end at 9000 starts at 7800.
    return x - schriftmetrik().textbreite(flaeche(ziel).schrift, text);
}

void druck_linie_ziehen(int16_t ziel, double x1, double y1, double x2, double y2, int16_t art) {
    if (art != 0 && art != 1) return;
    Druckoperation op;
    op.art = art == 0 ? Druckoperationsart::Linie : Druckoperationsart::Rechteck;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    ausgeben(ziel, op);
    // druck_tabellenzeile_ausgeben reads y after its line, so the position has to move to the
    // line's end.
    Zeichenflaeche& f = flaeche(ziel);
    f.x = x2;
    f.y = y2;
}

void druck_hilfslinie_ziehen(int16_t ziel, double x1, double y1, double x2, double y2, int16_t art) {
    if (Druck_Linie != -1) return;
    druck_linie_ziehen(ziel, x1, y1, x2, y2, art);
}

void druck_tabellenzeile_ausgeben(int16_t ziel, double y_cm, const std::array<Tabellenspalte, 9>& spalten) {
    // Each column sets y again, so all stand on one line, although each output moves down. After
    // the last, y is one line below y_cm.
    for (const Tabellenspalte& s : spalten) druck_text_ausgeben(ziel, s.x, y_cm, s.text);
    Druckzustand.Zeile_y = druck_y_lesen(ziel);
    druck_linie_ziehen(ziel, DruckLayout.Rand_links * 567, Druckzustand.Zeile_y,
                       Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567, Druckzustand.Zeile_y, 0);
    Druckzustand.Block_y = druck_y_lesen(ziel) / 567;
    druck_zeile_ausgeben(ziel, QString());
    // With y_cm 2 and a line height of 200, the heads stand at 1134, the rule at 1334, the blank
    // line ends at 1534, and Zeile_y becomes 1549.
    Druckzustand.Zeile_y = druck_y_lesen(ziel) + 15;
    flaeche(ziel).x = 0;
}

void druck_tabellenzeile_ausgeben(int16_t ziel, double y_cm, std::initializer_list<Tabellenspalte> spalten) {
    std::array<Tabellenspalte, 9> alle{};
    size_t i = 0;
    for (const Tabellenspalte& s : spalten) {
        // Columns past the ninth are dropped; missing ones stay empty and print nothing.
        if (i >= alle.size()) break;
        alle[i++] = s;
    }
    druck_tabellenzeile_ausgeben(ziel, y_cm, alle);
}

namespace {

// What a print makes of a font name and size that a layout leaves empty.
void schrift_ergaenzen(QString& name, double& groesse) {
    // A name of one or two characters counts as missing, and so does a size of zero or less.
    if (name.trimmed().size() < 3) name = QStringLiteral("Arial");
    if (groesse <= 0) groesse = 9;
}

}  // namespace

Druckschrift druckschrift_der_gruppe(const SchriftSatz& g) {
    Druckschrift s;
    // Works on a copy, so the layout group keeps its empty entries, unlike with
    // druck_schrift_setzen.
    s.Name = g.Name;
    s.Groesse = g.Groesse;
    schrift_ergaenzen(s.Name, s.Groesse);
    s.Fett = g.Fett != 0;
    s.Kursiv = g.Kursiv != 0;
    return s;
}

void druck_schrift_setzen(int16_t ziel, int16_t fett, int16_t kursiv, QString& name, double& groesse,
                          int16_t unterstrichen) {
    schrift_ergaenzen(name, groesse);
    Druckschrift& s = flaeche(ziel).schrift;
    s.Fett = fett != 0;
    s.Kursiv = kursiv != 0;
    s.Name = name;
    s.Groesse = groesse;
    s.Unterstrichen = unterstrichen != 0;
}

double druck_breite_lesen(int16_t ziel) {
    // Makes the sink if there is none, which can bring up the question for the PDF file, but does
    // not open the document.
    if (ziel == ZIEL_DRUCKER) return druckersenke().seitenbreite();
    vorschau_sicherstellen();
    return vorschauziel().seitenbreite();
}

double druck_hoehe_lesen(int16_t ziel) {
    if (ziel == ZIEL_DRUCKER) return druckersenke().seitenhoehe();
    vorschau_sicherstellen();
    return vorschauziel().seitenhoehe();
}

double druck_x_lesen(int16_t ziel) { return flaeche(ziel).x; }
double druck_y_lesen(int16_t ziel) { return flaeche(ziel).y; }
Druckschrift druck_schrift_lesen(int16_t ziel) { return flaeche(ziel).schrift; }

void druck_position_setzen(int16_t ziel, double x, double y) {
    Zeichenflaeche& f = flaeche(ziel);
    f.x = x;
    f.y = y;
}

// --- Page head and foot

void druck_seitenzahl_ausgeben(int16_t ziel, int16_t seitenzahl) {
    auto& m = maschine();
    layoutschrift_setzen(ziel, DruckLayout.FO_SEITENZAHL);
    int nummer = 0;
    if (ziel == ZIEL_DRUCKER) {
        nummer = m.druckerseite;
        melden_status(QStringLiteral("Ausgabe auf Drucker. Seite :") + zahl_text(nummer), QString());
    } else {
        // Clears the preview page, so this has to come before anything else is drawn on it.
        druck_seite_leeren(Druckzustand.Seitenbild, ziel);
        nummer = Druckzustand.Seitenzaehler + 1;
        melden_status(QStringLiteral("Ausgabe Bildschirm. Seite :") + zahl_text(nummer), QString());
        if (m.beobachter.statusleiste_neu_zeichnen) m.beobachter.statusleiste_neu_zeichnen();
    }
    // The page is reported in the status line and, on the preview, cleared even when no number is
    // wanted.
    if (seitenzahl != -1) return;
    Zeichenflaeche& f = flaeche(ziel);
    f.y = DruckLayout.FO_SEITENZAHL_OBEN * 567;
    f.x = DruckLayout.FO_SEITENZAHL_LINKS * 567;
    text_drucken(ziel, QStringLiteral("Seite: ") + zahl_text(nummer));
    if (ziel == ZIEL_DRUCKER) {
        // The page number also goes to the preview window's panel, which loads it.
        vorschau_sicherstellen();
        if (m.beobachter.vorschau_panel_setzen) m.beobachter.vorschau_panel_setzen(zahl_text(m.druckerseite));
    } else {
        if (m.beobachter.vorschau_panel_setzen)
            m.beobachter.vorschau_panel_setzen(zahl_text(Druckzustand.Seitenzaehler));
        if (m.beobachter.vorschau_neu_zeichnen) m.beobachter.vorschau_neu_zeichnen();
    }
}

void druck_kopfzeile_ausgeben(int16_t ziel, int16_t briefkopf) {
    if (briefkopf != -1) return;
    layoutschrift_setzen(ziel, DruckLayout.FO_KOPF);
    if (!kopfzeile_wird_gedruckt(briefkopf)) return;
    druck_text_ausgeben(ziel, DruckLayout.Rand_links, DruckLayout.Kopfzeile_oben, DruckLayout.Kopfzeile);
    // Just below the head text, in twips, where the rule is drawn. Without a head text Block_y
    // keeps its old value.
    Druckzustand.Block_y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, DruckLayout.Rand_links * 567, Druckzustand.Block_y,
                            Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567, Druckzustand.Block_y, 0);
}

bool kopfzeile_wird_gedruckt(int16_t briefkopf) {
    return briefkopf == -1 && zeilentext_druckbar(DruckLayout.Kopfzeile, DruckLayout.Kopfzeile_drucken);
}

bool fusszeile_wird_gedruckt() { return zeilentext_druckbar(DruckLayout.Fusszeile, DruckLayout.Fusszeile_drucken); }

void druck_fusszeile_ausgeben(int16_t ziel, double rand_links) {
    layoutschrift_setzen(ziel, DruckLayout.FO_FUSS);
    if (zeilentext_druckbar(DruckLayout.Fusszeile, DruckLayout.Fusszeile_drucken)) {
        const double y = DruckLayout.Fusszeile_oben * 567;
        // The rule comes first because it leaves the position at its right end; the text then sets
        // its own and ends on the line below, which Block_y takes. rand_links is in centimetres.
        druck_linie_ziehen(ziel, DruckLayout.Rand_links * 567, y,
                           Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567, y, 0);
        druck_text_ausgeben(ziel, rand_links, DruckLayout.Fusszeile_oben, DruckLayout.Fusszeile);
    }
    Druckzustand.Block_y = druck_y_lesen(ziel);
}
