#include "calculation/windows/form104.h"

#include "addresses/adressuebergabe.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/rechnungsuebergabesatz.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kalkulation {

namespace {

QLineEdit* kopfdialog_feld(QWidget* eltern, const QString& name) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    return f;
}

QPushButton* kopfdialog_knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// A rate as the dialogs show it: plain, 2 decimals, zero as 0.00.
QString kopfdialog_satz_text(double satz) { return trimmen(betrag_formatieren(satz, 1, 1, 0, 2)); }

// A rate box, read as every number box reads it ("72,50" and "1.072,50" as such): a rate has
// the two decimals it is shown with.
void kopfdialog_satzbox(QLineEdit* feld) {
    grundlage::zahlbox_einrichten(feld, [] { return betragsregel(2, BETRAG_HOECHSTENS); });
}

// The rate boxes as OK takes them: a box that holds no number is said beside it, and nothing
// is taken.
bool kopfdialog_saetze_pruefen(const std::array<QLineEdit*, 3>& boxen) {
    return std::all_of(boxen.begin(), boxen.end(), [](QLineEdit* b) { return grundlage::zahlbox_pruefen(b); });
}

double kopfdialog_satz_lesen(const QLineEdit* feld) { return grundlage::zahlbox_lesen(feld).wert; }

// The number shown for a kind, and stored when it is taken: its digits, without the blank a
// number text carries before a number that is not negative.
QString kopfdialog_nummer_text(int32_t nummer) { return QString::number(nummer); }

// The number reaches the books through the hand-over line: a character the line cannot carry
// (a tab or another control character, a character outside code page 1252) is said and
// marked in the box, and the header is not taken.
bool kopfdialog_nummer_pruefen(QLineEdit* feld) {
    const QString text = feld->text();
    const qsizetype i = uebergabe_fremdes_zeichen(text);
    if (i < 0) return true;
    const QChar c = text[i];
    const bool steuerzeichen = uebergabetext(QString(c)) == QStringLiteral(" ");
    const qsizetype laenge = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString zeichen = c == QLatin1Char('\t') ? QStringLiteral("einen Tabulator")
                            : steuerzeichen        ? QStringLiteral("ein Steuerzeichen (Code %1)").arg(c.unicode())
                                            : QStringLiteral("das Zeichen \"") + text.mid(i, laenge) + QLatin1Char('"');
    meldung_zeigen(QStringLiteral("Die Dokumentnummer enthält ") + zeichen +
                       QStringLiteral(" !\rDie Übergabe an Zelvora und die Buchhaltung nehmen nur die Zeichen des "
                                      "Windows-Zeichensatzes auf, ohne Tabulator und andere Steuerzeichen; dort stünde "
                                      "statt dessen ") +
                       (steuerzeichen ? QStringLiteral("ein Leerzeichen") : QStringLiteral("\"?\"")) +
                       QStringLiteral(".\rBitte ändern Sie die Dokumentnummer."),
                   MB_OK + MB_AUSRUF, QStringLiteral("Dokumentnummer"));
    feld->setFocus();
    feld->setSelection(int(i), int(laenge));
    return false;
}

// A number longer than the Beleg of the hand-over line reaches the books cut: said, with what
// the books receive, when it is typed for an invoice or a credit note while the hand-over is
// on; "Nein" keeps the dialog open with the part the line loses marked.
bool kopfdialog_nummer_fuer_uebergabe(QLineEdit* feld, int art) {
    if (Kalk_Zelvo != -1 || (art != DA_RECHNUNG && art != DA_GUTSCHRIFT)) return true;
    const QString nummer = feld->text();
    if (uebergabe_beleg_ganz(nummer)) return true;
    const QString getragen = uebergabetext(nummer.trimmed());
    const QString text = QStringLiteral(
                             "Die Dokumentnummer \"%1\" hat %2 Zeichen, die Buchungszeile der Übergabe an "
                             "Zelvora nimmt nur %3 auf: die Buchhaltung erhält den Beleg \"%4\".\r"
                             "Soll die Nummer so übernommen werden ?")
                             .arg(getragen, QString::number(getragen.size()), QString::number(UEBERGABE_BELEG_BREITE),
                                  uebergabe_beleg(nummer));
    if (meldung_zeigen(text, MB_JANEIN + MB_FRAGE, QStringLiteral("Dokumentnummer")) == ANTWORT_JA) return true;
    feld->setFocus();
    feld->setSelection(UEBERGABE_BELEG_BREITE, int(nummer.size()) - UEBERGABE_BELEG_BREITE);
    return false;
}

QPointer<form104> Offener_Kopfdialog;

}  // namespace

form104::form104(QWidget* eltern) : adressen::Adresseneingabe(eltern) {
    setObjectName(QStringLiteral("form104"));
    setWindowTitle(QStringLiteral("Adresseneingabe + Verrechnungssätze"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    adressfelder_anlegen(formular);
    Text8 = eingabefeld(QStringLiteral("Text8"));
    Text4 = eingabefeld(QStringLiteral("Text4"));
    Text5 = eingabefeld(QStringLiteral("Text5"));
    Text6 = eingabefeld(QStringLiteral("Text6"));
    Text13 = eingabefeld(QStringLiteral("Text13"));
    Text14 = eingabefeld(QStringLiteral("Text14"));
    // The project's number and name as the project database stores them.
    grundlage::eingabelaengen_setzen(
        this, projekt_tabelle(),
        {{QStringLiteral("Text13"), QStringLiteral("nummer")}, {QStringLiteral("Text14"), QStringLiteral("kurztext")}});
    Text11 = eingabefeld(QStringLiteral("Text11"));
    Text12 = eingabefeld(QStringLiteral("Text12"));
    Text9 = eingabefeld(QStringLiteral("Text9"));
    Text10 = eingabefeld(QStringLiteral("Text10"));
    schluesselfeld_anlegen();
    Check3d1 = new QCheckBox(QStringLiteral("Fax:"), this);
    Check3d1->setObjectName(QStringLiteral("Check3d1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    datumsknopf_anlegen();
    Command2 = kopfdialog_knopf(this, "Command2", QStringLiteral("P"));
    Command3 = kopfdialog_knopf(this, "Command3", QStringLiteral("Übernahme aus Grund- Verrechnungs- sätze"));
    knoepfe_anlegen();

    formular->addRow(QStringLiteral("Schlüssel"), Label13);
    formular->addRow(Check3d1, Text8);
    formular->addRow(QStringLiteral("Kunden-Nr."), Text4);
    auto* nummer = new QVBoxLayout;
    nummer->addWidget(Combo1);
    nummer->addWidget(Text5);
    formular->addRow(QStringLiteral("Doku- menten- Nummer"), nummer);
    formular->addRow(QStringLiteral("Datum"), nebeneinander(Text6, Command1));
    auto* projekt = new QHBoxLayout;
    projekt->addWidget(Text13);
    projekt->addWidget(Command2);
    auto* projektspalte = new QVBoxLayout;
    projektspalte->addLayout(projekt);
    projektspalte->addWidget(Text14);
    formular->addRow(QStringLiteral("Projekt:"), projektspalte);
    formular->addRow(QStringLiteral("Buchung"), nebeneinander(Text11, Text12));
    formular->addRow(QStringLiteral("Objekt"), Text9);
    formular->addRow(QStringLiteral("Projekt"), Text10);
    aufbau->addLayout(formular);

    auto* saetze = new QGridLayout;
    saetze->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 1);
    saetze->addWidget(new QLabel(QStringLiteral("Stundenverrechnungssatz"), this), 0, 2);
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<size_t>(i);
        saetze->addWidget(new QLabel(QString::number(i + 1) + QLatin1Char('.'), this), i + 1, 0);
        Stundensatz_Bezeichnung[u] = new QLabel(this);
        Stundensatz_Bezeichnung[u]->setObjectName(QStringLiteral("Stundensatz_Bezeichnung(%1)").arg(i));
        Stundensatz[u] = kopfdialog_feld(this, QStringLiteral("Stundensatz(%1)").arg(i));
        kopfdialog_satzbox(Stundensatz[u]);
        saetze->addWidget(Stundensatz_Bezeichnung[u], i + 1, 1);
        saetze->addWidget(Stundensatz[u], i + 1, 2);
    }
    saetze->addWidget(Command3, 1, 3, 3, 1);
    aufbau->addLayout(saetze);
    knopfleiste_einfuegen(aufbau);
    kopfdialog_tasten_binden();

    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { projekt_holen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { grundsaetze_uebernehmen(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Adresse wird übernommen ..."), QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(
        befehl2, QStringLiteral("Die Adressenverwaltung kann wegen einer Adresse ausgerufen werden ..."),
        QStringLiteral("Nexaroverwaltung"));
    grundlage::statushilfe_anbinden(Command1, QStringLiteral("Das aktuelle Datum wird übernommen ..."),
                                    QStringLiteral("Datum"));

    grundlage::fenster_positionieren(this, 1, 0);
    kalkulationsdialoge_schliessen(104);
    nummern_lesen(Abschnittsvorsatz());
    Dokumentkopf& k = Dokument.Kopf;
    anschrift_anzeigen(kopfanschrift(k));
    Text5->setText(trimmen(k.Dokumentnummer));
    // A stored header or a pick keeps what the project's columns hold, and the box says so.
    grundlage::begrenzt_setzen(Text13, trimmen(k.Projektnummer));
    grundlage::begrenzt_setzen(Text14, trimmen(k.Projektname));
    Text11->setText(trimmen(k.Forderungskonto));
    Text12->setText(trimmen(k.Erloeskonto));
    Text9->setText(trimmen(k.Objekt));
    Text10->setText(trimmen(k.Projekt));
    Check3d1->setChecked(k.Fax_drucken != 0);
    datum_anzeigen(k.Datum);
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        Combo1->addItem(trimmen(Dokumentarten[static_cast<size_t>(i)].Name));
    Combo1->setCurrentIndex(-1);
    connect(Combo1, &QComboBox::activated, this, [this](int i) { art_waehlen(i); });
    // The document's rates with their own names, which the base rates changed since do not rename.
    satznamen_ = Dokument.Stundensatznamen;
    satzwerte_ = Dokument.Stundensaetze;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<size_t>(i);
        Stundensatz_Bezeichnung[u]->setText(satznamen_[u]);
        Stundensatz[u]->setText(kopfdialog_satz_text(Dokument.Stundensaetze[u]));
    }
}

void form104::kopfdialog_tasten_binden() {
    // The boxes from top to bottom: Tab, Up, Down and Enter go from one to the next, so
    // Enter in a box never presses OK on a half-typed header.
    const std::array<QWidget*, 19> reihe = {
        Text7,  Text1,  Text15, Text2,  Text16, Text3,  Text8,          Text4,          Text5,         Text6,
        Text13, Text14, Text11, Text12, Text9,  Text10, Stundensatz[0], Stundensatz[1], Stundensatz[2]};
    for (size_t i = 0; i + 1 < reihe.size(); ++i) QWidget::setTabOrder(reihe[i], reihe[i + 1]);
    // The rates keep what their boxes do with the keys; the date takes a comma as its point.
    for (size_t i = 0; i + 3 < reihe.size(); ++i)
        grundlage::feldschritt_anbinden(reihe[i], {reihe[i + 1], reihe[i + 1], i > 0 ? reihe[i - 1] : nullptr, false});
    grundlage::komma_als_punkt(Text6);
}

void form104::art_waehlen(int index) {
    if (index < 0 || index > DOKUMENTARTEN_LETZTE) return;
    // Only shown here: the number is drawn by OK, so a dialog closed without OK or a
    // kind chosen twice leaves no gap in the range.
    nummern_lesen(Abschnittsvorsatz());
    gewaehlte_art_ = index;
    vorgeschlagene_nummer_ = kopfdialog_nummer_text(Nummernkreise.Rechnung[static_cast<size_t>(index)]);
    Text5->setText(vorgeschlagene_nummer_);
}

bool form104::uebernehmen() {
    if (!kopfdialog_saetze_pruefen(Stundensatz) || !kopfdialog_nummer_pruefen(Text5)) return false;
    if (!kopfdialog_saetze_in_grenzen()) return false;
    Dokumentkopf& k = Dokument.Kopf;
    // The number as typed, without blanks around it.
    Text5->setText(Text5->text().trimmed());
    // Said once, when the number or the kind is new.
    if ((gewaehlte_art_ >= 0 || Text5->text() != k.Dokumentnummer.trimmed()) &&
        !kopfdialog_nummer_fuer_uebergabe(Text5, gewaehlte_art_ >= 0 ? gewaehlte_art_ : Dokument.Dokumentart_Index))
        return false;
    if (gewaehlte_art_ >= 0) {
        // The counter is drawn only for the number it proposed; a number typed over the
        // proposal is the document's number and leaves the counter as it is.
        if (Text5->text() == vorgeschlagene_nummer_) {
            const std::optional<int32_t> nummer = dokumentnummer_ziehen(gewaehlte_art_);
            if (!nummer) return false;
            Text5->setText(kopfdialog_nummer_text(*nummer));
        }
        Dokument.Dokumentart_Index = static_cast<int16_t>(gewaehlte_art_);
        gewaehlte_art_ = -1;
    }
    kopfanschrift_setzen(k, anschrift());
    k.Dokumentnummer = Text5->text();
    // A number typed by hand is used from now on: the next proposal of the kind follows it
    // (a failed note is reported; the document keeps its number).
    dokumentnummer_vermerken(Dokument.Dokumentart_Index, k.Dokumentnummer);
    k.Objekt = Text9->text();
    k.Projekt = Text10->text();
    k.Forderungskonto = Text11->text();
    k.Erloeskonto = Text12->text();
    k.Projektnummer = Text13->text();
    k.Projektname = Text14->text();
    k.Fax_drucken = Check3d1->isChecked() ? -1 : 0;
    datum_uebernehmen(k.Datum);
    for (int i = 0; i < 3; ++i)
        Dokument.Stundensaetze[static_cast<size_t>(i)] = kopfdialog_satz_lesen(Stundensatz[static_cast<size_t>(i)]);
    // A name holds for the rate it came with; a rate typed otherwise is the document's own.
    Verrechnungssaetze herkunft;
    herkunft.Grundstundensaetze = satzwerte_;
    herkunft.Stundensatznamen = satznamen_;
    satznamen_ = stundensatznamen_binden(Dokument.Stundensaetze, herkunft);
    const bool umbenannt = Dokument.Stundensatznamen != satznamen_;
    Dokument.Stundensatznamen = satznamen_;
    if (umbenannt) Anzeige.verrechnungssaetze_auflisten();
    Dokument_gespeichert = 0;
    dokument_berechnen();
    emit benachrichtigung().hauptfenster_geaendert();
    Anzeige.kopfdaten_anzeigen();
    close();
    return true;
}

bool form104::kopfdialog_saetze_in_grenzen() {
    // A copy priced at the rates as typed: the document and its figures stay as they are.
    Kalkulationsdokument probe = zeilen_kopieren(Dokument);
    for (size_t i = 0; i < Stundensatz.size(); ++i) probe.Stundensaetze[i] = kopfdialog_satz_lesen(Stundensatz[i]);
    const QString grenze = dokumentgrenze_pruefen(probe);
    if (grenze.isEmpty()) return true;
    meldung_zeigen(grenze, MB_OK + MB_AUSRUF, QStringLiteral("Verrechnungssätze"));
    for (size_t i = 0; i < Stundensatz.size(); ++i)
        if (probe.Stundensaetze[i] != Dokument.Stundensaetze[i]) {
            Stundensatz[i]->setFocus();
            Stundensatz[i]->selectAll();
            break;
        }
    return false;
}

void form104::adresse_ergaenzen(const Adressuebergabe& a) {
    Text11->setText(a.wert(QStringLiteral("konto_ford")));
    Text12->setText(a.wert(QStringLiteral("konto_erlöse")));
}

void form104::projekt_holen() {
    if (const auto p = projekte::projekt_waehlen()) {
        grundlage::begrenzt_setzen(Text13, p->first);
        grundlage::begrenzt_setzen(Text14, p->second);
    }
}

void form104::grundsaetze_uebernehmen() {
    // Into the dialog's rate boxes only: OK takes them and prices the document, closing the
    // dialog without OK leaves the document as it was.
    satznamen_ = Verrechnungssatz.Stundensatznamen;
    satzwerte_ = Verrechnungssatz.Grundstundensaetze;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<size_t>(i);
        Stundensatz[u]->setText(kopfdialog_satz_text(Verrechnungssatz.Grundstundensaetze[u]));
        Stundensatz_Bezeichnung[u]->setText(satznamen_[u]);
    }
}

Form115::Form115(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form115"));
    setWindowTitle(QStringLiteral("Grund-Stundenverrechnungssätze"));
    auto* aufbau = new QVBoxLayout(this);
    auto* gitter = new QGridLayout;
    gitter->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("Stundenverrechnungssatz"), this), 0, 2);
    grundverrechnungssaetze_lesen();
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<size_t>(i);
        gitter->addWidget(new QLabel(QString::number(i + 1) + QLatin1Char('.'), this), i + 1, 0);
        Text2[u] = kopfdialog_feld(this, QStringLiteral("Text2(%1)").arg(i));
        Text1[u] = kopfdialog_feld(this, QStringLiteral("Text1(%1)").arg(i));
        kopfdialog_satzbox(Text1[u]);
        Text2[u]->setText(Verrechnungssatz.Stundensatznamen[u]);
        Text1[u]->setText(kopfdialog_satz_text(Verrechnungssatz.Grundstundensaetze[u]));
        gitter->addWidget(Text2[u], i + 1, 1);
        gitter->addWidget(Text1[u], i + 1, 2);
    }
    aufbau->addLayout(gitter);
    auto* leiste = new QHBoxLayout;
    Befehl1 = kopfdialog_knopf(this, "Befehl1", QStringLiteral("OK"));
    Befehl2 = kopfdialog_knopf(this, "Befehl2", QStringLiteral("Abbrechen"));
    grundlage::knopf_einkleiden(Befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(Befehl2, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    leiste->addWidget(Befehl1);
    leiste->addWidget(Befehl2);
    leiste->addStretch();
    aufbau->addLayout(leiste);
    connect(Befehl1, &QPushButton::clicked, this, [this] {
        if (uebernehmen()) accept();
    });
    connect(Befehl2, &QPushButton::clicked, this, &QDialog::reject);
    grundlage::fenster_positionieren(this, 1, -1);
    kalkulationsdialoge_schliessen(43);
}

bool Form115::uebernehmen() {
    if (!kopfdialog_saetze_pruefen(Text1)) return false;
    const Verrechnungssaetze vorher = Verrechnungssatz;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<size_t>(i);
        Verrechnungssatz.Grundstundensaetze[u] = kopfdialog_satz_lesen(Text1[u]);
        Verrechnungssatz.Stundensatznamen[u] = Text2[u]->text();
    }
    const Speicherergebnis ergebnis = grundverrechnungssaetze_schreiben();
    if (ergebnis.ok()) {
        // The labour-times window prices a time at the rates stored now.
        zeitensaetze_setzen(Verrechnungssatz.Grundstundensaetze);
        return true;
    }
    einstellungen_schreibfehler_melden(ergebnis);
    // Not stored: the program keeps what the settings file holds.
    Verrechnungssatz = vorher;
    return false;
}

void kopfdialog_zeigen(QWidget* eltern) {
    if (!Offener_Kopfdialog) {
        Offener_Kopfdialog = new form104(eltern);
        Offener_Kopfdialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    grundlage::fenster_nach_vorn(Offener_Kopfdialog);
}

void grundsaetze_dialog_zeigen(QWidget* eltern) {
    {
        Form115 d(eltern);
        ModalerDialog = -1;
        d.exec();
        ModalerDialog = 0;
    }
    Anzeige.verrechnungssaetze_auflisten();
}

}  // namespace kalkulation
