#include "calculation/windows/Form110.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/summenfrage.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/meldung.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <optional>

namespace kalkulation {

namespace {

QPointer<Form110> Offene_Uebergabe;

// The document on the worksheet as its hand-over note names it.
Uebergabedokument dokument_der_uebergabe() {
    return {Dokument.Dokumentart_Index, Dokument.Kopf.Dokumentnummer, Dokument.Kopf.Datum};
}

QLineEdit* uebergabe_textfeld(QWidget* eltern, const char* name, int laenge) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setMaxLength(laenge);
    return t;
}

}  // namespace

Form110::Form110(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form110"));
    setWindowTitle(QStringLiteral("Übergabe an Zelvora"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = leistenknopf(this, leiste, "befehl1", "i_ok", QStringLiteral("OK"),
                           QStringLiteral("Übergabe der Rechnung ..."), QStringLiteral("Übergabe"));
    befehl2 = leistenknopf(this, leiste, "befehl2", "i_abbrec", QStringLiteral("Abbrechen"), QString(),
                           QStringLiteral("Abbrechen"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(befehl1, &QPushButton::clicked, this, [this] { rechnung_uebergeben(); });
    connect(befehl2, &QPushButton::clicked, this, &QDialog::close);

    aufbau->addWidget(new QLabel(QStringLiteral("Buchung für den Zelvora:"), this));
    auto* felder = new QGridLayout;
    Text1 = uebergabe_textfeld(this, "Text1", 9);
    Text2 = uebergabe_textfeld(this, "Text2", 5);
    Text7 = uebergabe_textfeld(this, "Text7", 5);
    Text8 = uebergabe_textfeld(this, "Text8", 5);
    Text3 = uebergabe_textfeld(this, "Text3", 15);
    // The widest amount the hand-over line's columns hold.
    grundlage::zahlbox_einrichten(Text3, [] { return betragsregel(2, 99999999999.99); });
    Text4 = uebergabe_textfeld(this, "Text4", 40);
    Text5 = uebergabe_textfeld(this, "Text5", 40);
    Text6 = uebergabe_textfeld(this, "Text6", 40);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    const auto zeile = [&](int z, const QString& text, QWidget* feld) {
        if (!text.isEmpty()) felder->addWidget(new QLabel(text, this), z, 0);
        felder->addWidget(feld, z, 1);
    };
    zeile(0, QStringLiteral("Beleg"), Text1);
    beleg_hinweis = new QLabel(this);
    beleg_hinweis->setObjectName(QStringLiteral("beleg_hinweis"));
    beleg_hinweis->setWordWrap(true);
    beleg_hinweis->hide();
    felder->addWidget(beleg_hinweis, 0, 2, 4, 1);
    zeile(1, QStringLiteral("Datum"), Text2);
    zeile(2, QStringLiteral("Soll-Konto"), Text7);
    zeile(3, QStringLiteral("Haben-Konto"), Text8);
    zeile(4, QStringLiteral("Betrag"), Text3);
    felder->addWidget(List1, 4, 2, 4, 1);
    zeile(5, QStringLiteral("Text"), Text4);
    zeile(6, QString(), Text5);
    zeile(7, QString(), Text6);
    aufbau->addLayout(felder);
    grundlage::fenster_positionieren(this, 1, 0);
    vorbelegen();
}

namespace {

// The booking the document on the worksheet gives, its totals as the document stands now
// (never those of an earlier computation); the tax key is the user's choice.
RechnungsuebergabeSatz dokument_als_buchung() {
    dokumentsummen_berechnen();
    const Dokumentkopf& k = Dokument.Kopf;
    RechnungsuebergabeSatz s;
    // A credit note lowers the customer's debt: revenue on the debit side, the receivable on
    // the credit side, the amount without its sign, and the kind named in the text.
    const bool mindert = dokumentart_mindert_forderung(Dokument.Dokumentart_Index);
    // The number as typed; an earlier version stored a proposed one with a leading blank.
    const QString nummer = k.Dokumentnummer.trimmed();
    s.Beleg = nummer;
    if (k.Datum != 0)
        s.Datum = QDate(1899, 12, 30).addDays(static_cast<qint64>(k.Datum)).toString(QStringLiteral("dd.MM.yy"));
    const double betrag = mindert ? std::abs(Bruttosumme) : Bruttosumme;
    s.Betrag = betrag == 0 ? QString() : betrag_formatieren(betrag, 1, 0, 0, preis_dezimalen());
    s.Buchungstext = {uebergabe_buchungstext(Dokument.Dokumentart_Index, nummer),
                      QStringLiteral("Com.:") + k.Name + QLatin1Char('/') + k.Projektnummer, k.Objekt.trimmed()};
    s.Sollkonto = (mindert ? k.Erloeskonto : k.Forderungskonto).trimmed();
    s.Habenkonto = (mindert ? k.Forderungskonto : k.Erloeskonto).trimmed();
    return s;
}

}  // namespace

void Form110::felder_fuellen(const RechnungsuebergabeSatz& s, const RechnungsuebergabeSatz* bisher) {
    // With what was filled before: a field the user changed keeps the change. A field holds
    // what fits its length ("dd.mm" of the date).
    RechnungsuebergabeSatz gezeigt;
    const auto setzen = [](QLineEdit* feld, const QString& wert, const QString* alt, QString& merken) {
        merken = wert.left(feld->maxLength());
        if (!alt || feld->text() == *alt) feld->setText(merken);
    };
    setzen(Text1, s.Beleg, bisher ? &bisher->Beleg : nullptr, gezeigt.Beleg);
    setzen(Text2, s.Datum, bisher ? &bisher->Datum : nullptr, gezeigt.Datum);
    setzen(Text3, s.Betrag, bisher ? &bisher->Betrag : nullptr, gezeigt.Betrag);
    setzen(Text7, s.Sollkonto, bisher ? &bisher->Sollkonto : nullptr, gezeigt.Sollkonto);
    setzen(Text8, s.Habenkonto, bisher ? &bisher->Habenkonto : nullptr, gezeigt.Habenkonto);
    const std::array<QLineEdit*, 3> texte = {Text4, Text5, Text6};
    for (size_t i = 0; i < texte.size(); ++i)
        setzen(texte[i], s.Buchungstext[i], bisher ? &bisher->Buchungstext[i] : nullptr, gezeigt.Buchungstext[i]);
    vorbelegt_ = gezeigt;
    dokument_ = dokument_der_uebergabe();
    // A number the Beleg cannot hold whole: what the bookkeeping receives of it.
    const bool ganz = uebergabe_beleg_ganz(dokument_.Nummer);
    if (!ganz)
        beleg_hinweis->setText(
            QStringLiteral("Die Dokumentnummer \"%1\" hat mehr als %2 Zeichen: die Buchhaltung erhält nur den Beleg "
                           "\"%3\".")
                .arg(vermerknummer(dokument_.Nummer), QString::number(UEBERGABE_BELEG_BREITE),
                     uebergabe_beleg(dokument_.Nummer)));
    beleg_hinweis->setVisible(!ganz);
    summenfehler_ = summen_pruefen(Dokument);
}

void Form110::vorbelegen() {
    warten_beginnen();
    // The keys of the year the calculation works in: the context's, else the client's latest.
    steuerarten_lesen_aus(arbeitsjahr_ordner(), -1);
    felder_fuellen(dokument_als_buchung(), nullptr);
    // Only the keys the line can carry (one digit): a key above 9 would be booked without tax.
    List1->addItem(QStringLiteral("0-ohne"));
    for (int n = 1; n <= UEBERGABE_STEUERSCHLUESSEL_LETZTER; ++n)
        List1->addItem(QString::number(n) + QLatin1Char('-') + Steuerarten[static_cast<size_t>(n)].Text1.trimmed());
    List1->setCurrentRow(-1);
    List1->clearSelection();
    warten_beenden();
}

RechnungsuebergabeSatz Form110::satz() const {
    RechnungsuebergabeSatz s;
    s.Beleg = Text1->text();
    s.Datum = Text2->text();
    s.Sollkonto = Text7->text();
    s.Habenkonto = Text8->text();
    s.Betrag = Text3->text();
    const QList<QListWidgetItem*> gewaehlt = List1->selectedItems();
    s.Steuerschluessel = gewaehlt.isEmpty() ? 0 : List1->row(gewaehlt.first());
    s.Buchungstext = {Text4->text(), Text5->text(), Text6->text()};
    return s;
}

namespace {

// The question before a line whose Beleg a line still waiting in the hand-over file holds too.
// Only a number that stands whole in a Beleg with room to spare names its own line for certain;
// a Beleg that fills its columns (a longer number cut to it among them) may be that of another
// document, and the question says so instead of claiming a second posting.
QString wartende_zeile_frage(const WartendeUebergabezeile& wartend, const QString& beleg,
                             const Uebergabedokument& dokument) {
    const RechnungsuebergabeSatz& z = wartend.Zeile.satz;
    const QString steht = z.Beleg.trimmed();
    const QString name = dokument_bezeichnung(dokument.Dokumentart, dokument.Nummer);
    const QString nummer = vermerknummer(dokument.Nummer);
    QString text =
        QStringLiteral("In ") + rechnungsuebergabe_pfad() +
        QStringLiteral(" steht in Zeile %1 schon eine Buchungszeile mit dem Beleg \"").arg(wartend.Zeilennummer) +
        steht + QStringLiteral("\":\rDatum:") + z.Datum + QStringLiteral(", Buchung: ") + z.Sollkonto.trimmed() +
        QLatin1Char('/') + z.Habenkonto.trimmed() + QStringLiteral("  ") + z.Betrag.trimmed() + QLatin1Char('\r') +
        z.Buchungstext[0].trimmed();
    if (steht == nummer && nummer.size() < UEBERGABE_BELEG_BREITE)
        return text + QStringLiteral("\rNoch einmal übergeben, wird ") + name +
               QStringLiteral(" zweimal gebucht.\rSoll das Dokument trotzdem noch einmal übergeben werden ?");
    const QString breite = QString::number(UEBERGABE_BELEG_BREITE);
    if (!uebergabe_beleg_ganz(dokument.Nummer) && steht == uebergabe_beleg(dokument.Nummer))
        text += QStringLiteral(
                    "\rDie Buchungszeile nimmt vom Beleg nur %1 Zeichen auf: von der Dokumentnummer \"%2\" "
                    "erhält die Buchhaltung \"%3\".")
                    .arg(breite, nummer, steht);
    else if (steht.size() >= UEBERGABE_BELEG_BREITE)
        text += QStringLiteral(
                    "\rDer Beleg füllt alle %1 Zeichen der Buchungszeile: von einer längeren Dokumentnummer "
                    "stehen dort ebenso nur die ersten %1.")
                    .arg(breite);
    text += QStringLiteral("\rOb diese Zeile von ") + name +
            QStringLiteral(
                " stammt oder von einem anderen Dokument mit demselben Beleg, ist in der Übergabedatei nicht "
                "zu erkennen.");
    if (steht == uebergabe_beleg(beleg))
        text += QStringLiteral("\rIn der Buchhaltung trügen beide Buchungen den Beleg \"") + steht +
                QStringLiteral("\"; mit einem anderen Beleg im Feld \"Beleg\" bleiben sie dort zu unterscheiden.");
    return text + QStringLiteral("\rSoll das Dokument trotzdem übergeben werden ?");
}

}  // namespace

bool Form110::uebergabe_bestaetigen() const {
    // A line of this document the bookkeeping program has not taken yet is posted when it is
    // imported, whatever the record of handed-over documents says (emptied, renewed, never
    // written): a second line is a second posting, appended only on the user's word. The file
    // may hold the lines of months: the busy pointer shows from the first moment of its search.
    const RechnungsuebergabeSatz s = satz();
    std::optional<WartendeUebergabezeile> wartend;
    QString fehler;
    warten_beginnen();
    const bool gelesen = wartende_uebergabezeile_suchen(dokument_.Dokumentart, dokument_.Nummer,
                                                        {s.Beleg, dokument_.Nummer}, wartend, &fehler);
    warten_beenden();
    if (gelesen && !wartend)
        return meldung_zeigen(QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"),
                              MB_JANEIN + MB_FRAGE, QStringLiteral("Übernahme")) == ANTWORT_JA;
    const QString text = gelesen ? wartende_zeile_frage(*wartend, s.Beleg, dokument_)
                                 : QStringLiteral("Ob eine Buchungszeile von ") +
                                       dokument_bezeichnung(dokument_.Dokumentart, dokument_.Nummer) +
                                       QStringLiteral(" schon in ") + rechnungsuebergabe_pfad() +
                                       QStringLiteral(" steht, kann nicht geprüft werden:\r") + fehler +
                                       QStringLiteral("\rSoll das Dokument trotzdem übergeben werden ?");
    return meldung_zeigen(text, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, QStringLiteral("Übernahme")) == ANTWORT_JA;
}

bool Form110::rechnung_uebergeben() {
    // The window stays open beside the worksheet: the document it was filled from, mended
    // meanwhile (printed again after its totals were put right), is handed over as it stands
    // now. Another document on the worksheet leaves the fields as they are.
    const Uebergabedokument jetzt = dokument_der_uebergabe();
    if (jetzt.Dokumentart == dokument_.Dokumentart && jetzt.Nummer.trimmed() == dokument_.Nummer.trimmed() &&
        jetzt.Datum == dokument_.Datum)
        felder_fuellen(dokument_als_buchung(), &vorbelegt_);
    if (!grundlage::zahlbox_pruefen(Text3)) return false;
    // Whichever way the window was opened: totals that do not hold together are named here,
    // where the line is written, and nothing goes over unless the user says so.
    if (!summenfehler_fragen(summenfehler_, Summenanlass::Uebergeben)) return false;
    if (!uebergabe_bestaetigen()) return false;
    QString fehler;
    if (!rechnung_uebergeben_und_vermerken(satz(), dokument_, QDate::currentDate(), &fehler)) {
        meldung_zeigen(QStringLiteral("Die Rechnung konnte nicht übergeben werden !\r") + fehler, MB_KRITISCH,
                       QStringLiteral("Übernahme"));
        return false;
    }
    meldung_zeigen(QStringLiteral("Der Übertrag ist erfolgt !"), MB_OK);
    close();
    return true;
}

namespace {

enum class Verzeichniswahl { erneuert, trotzdem, nichts };

// A record that cannot be read offers its way out beside the question: renewed, the document is
// asked about as the renewed record says; kept as it is, the document may be handed over all
// the same; by default nothing happens.
Verzeichniswahl verzeichnis_erneuern_fragen(const Uebergabestand& stand, const QString& dokument) {
    const QString sicherung = vermerkverzeichnis_sicherung(QDate::currentDate());
    // What renewal means: an emptied record has no note left to take over.
    const QString erneuerung =
        stand.leer ? QStringLiteral("Die leere Datei wird unter dem Namen ") + sicherung +
                         QStringLiteral(
                             " aufbewahrt, an ihre Stelle tritt ein neues Verzeichnis ohne Vermerk. Jedes "
                             "Dokument gilt danach als nie übergeben, auch ein schon übergebenes; steht "
                             "seine Buchungszeile noch in ") +
                         rechnungsuebergabe_pfad() + QStringLiteral(", wird vor seiner Übergabe gefragt.")
                   : QStringLiteral("Die Datei wird unter dem Namen ") + sicherung +
                         QStringLiteral(
                             " aufbewahrt, ihre lesbaren Vermerke gehen in ein neues Verzeichnis über. Ein "
                             "Dokument, dessen Vermerk nicht lesbar ist, gilt danach als nie übergeben.");
    const int antwort = meldung_zeigen(
        stand.grund + QStringLiteral("\rOb ") + dokument +
            QStringLiteral(" schon an Zelvora übergeben wurde, ist daher nicht bekannt.\rDas Verzeichnis kann "
                           "erneuert werden: ") +
            erneuerung +
            QStringLiteral("\rSoll das Verzeichnis jetzt erneuert werden ? Mit \"Nein\" bleibt es, wie es ist, und "
                           "das Dokument wird trotzdem noch einmal übergeben; mit \"Abbrechen\" geschieht nichts."),
        MB_JANEINABBRECHEN | MB_FRAGE | MB_DRITTER_STANDARD, QStringLiteral("Übergabe an Zelvora"));
    if (antwort == ANTWORT_NEIN) return Verzeichniswahl::trotzdem;
    if (antwort != ANTWORT_JA) return Verzeichniswahl::nichts;
    QString fehler;
    if (vermerkverzeichnis_erneuern(sicherung, &fehler)) return Verzeichniswahl::erneuert;
    meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Übergabe an Zelvora"));
    return Verzeichniswahl::nichts;
}

}  // namespace

void fibu_uebergabe_zeigen() {
    if (Kalk_Zelvo != -1) return;
    // Handed over before, or perhaps (a hand-over begun and never confirmed, notes that cannot
    // be read): said, and opened only on the user's word (No is the default).
    const QString dokument = dokument_bezeichnung(Dokument.Dokumentart_Index, Dokument.Kopf.Dokumentnummer);
    Uebergabestand stand = uebergeben_am(dokument_der_uebergabe());
    if (stand.art == Uebergabestand::Art::unbekannt && stand.erneuerbar) {
        switch (verzeichnis_erneuern_fragen(stand, dokument)) {
        case Verzeichniswahl::nichts: return;
        case Verzeichniswahl::trotzdem: stand = {}; break;
        case Verzeichniswahl::erneuert: stand = uebergeben_am(dokument_der_uebergabe()); break;
        }
    }
    if (stand.art != Uebergabestand::Art::nie) {
        const QString tag = stand.am.isValid() ? QStringLiteral("am ") +
                                                     stand.am.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ')
                                               : QString();
        QString text;
        if (stand.art == Uebergabestand::Art::uebergeben) {
            text = dokument + QStringLiteral(" wurde ") + tag + QStringLiteral("schon an Zelvora übergeben.");
        } else if (stand.art == Uebergabestand::Art::begonnen) {
            // The booking's document number as the window proposes it.
            const QString beleg = uebergabe_beleg(Dokument.Kopf.Dokumentnummer);
            text = QStringLiteral("Die Übergabe von ") + dokument + QStringLiteral(" an Zelvora wurde ") + tag +
                   QStringLiteral(
                       "begonnen, aber nicht als erfolgt vermerkt. Ob das Dokument die Buchhaltung "
                       "erreicht hat, ist daher nicht bekannt.\rBitte prüfen Sie, ob die Buchungszeile mit "
                       "dem Beleg \"") +
                   beleg + QStringLiteral("\" in ") + rechnungsuebergabe_pfad() +
                   QStringLiteral(" steht oder im Zelvora schon gebucht ist.");
        } else {
            text = stand.grund + QStringLiteral("\rOb ") + dokument +
                   QStringLiteral(" schon an Zelvora übergeben wurde, ist daher nicht bekannt.");
        }
        text += QStringLiteral("\rSoll das Dokument noch einmal übergeben werden ?");
        if (meldung_zeigen(text, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, QStringLiteral("Übergabe an Zelvora")) !=
            ANTWORT_JA)
            return;
    }
    if (Offene_Uebergabe) Offene_Uebergabe->close();
    Offene_Uebergabe = new Form110(arbeitsblatt());
    Offene_Uebergabe->show();
}

void fibu_uebergabe_waehlen() {
    if (Kalk_Zelvo != -1) {
        meldung_zeigen(QStringLiteral("Die Übergabe an Zelvora ist ausgeschaltet.\r\nSie wird unter \"Optionen\" / "
                                      "\"Einstellungen\", Seite \"QUOTRIX\", mit \"Übergabe an Zelvora aktivieren\" "
                                      "eingeschaltet."),
                       MB_OK | MB_INFORMATION, QStringLiteral("Übergabe an Zelvora"));
        return;
    }
    fibu_uebergabe_zeigen();
}

}  // namespace kalkulation
