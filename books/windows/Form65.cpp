/*
 * Lets the user edit the access codes and rights of three users and stores the changes on
 * confirmation. The window keeps two copies of the users: gezeigt_ is the state last loaded or
 * stored, bearbeitet_ takes each click on a right at once. Typed codes stay in their boxes, marked
 * in geaendert_, until bestaetigen encrypts them. That method sends the differing users as pairs
 * of old and new state, then brings both copies up to date for the accepted ones and handles the
 * refused ones one by one.
 */
#include "books/windows/Form65.h"

#include "books/jahresspeicherung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace buecher {

namespace {
// One check box. A null status means that the box shows no text when it gets the focus; hilfe is
// read only when status is set.
struct Rechtekasten {
    int recht;
    const char* name;
    const char* text;
    const char* status;
    const char* hilfe;
};
// Row i describes rechte_[i], so the order here is the order on screen. The object names do not
// follow the right numbers: right 12 sits on "SSCheck17".
const Rechtekasten rechtekaesten[23] = {
    {1, "SSCheck1", "Buchen", "Die Zulassung zum Buchen wird erteilt ...", ""},
    {2, "SSCheck2", "Saldenliste", "Die Zulassung für die Saldenliste wird erteilt ...", ""},
    {3, "SSCheck3", "Kontenplan", "Der Kontenplan wird freigegeben ...", ""},
    {4, "SSCheck4", "Kontoauszug", "Der Kontoauszug kann gesichtet werden ...", ""},
    {5, "SSCheck5", "Einstellungen", "Einstellungen können geändert werden ...", ""},
    {6, "SSCheck6", "Drucken", "Druckausgaben werden gestattet ...", ""},
    {7, "SSCheck7", "Grafiken", "Grafiken können gesichtet werden ...", "Grafik"},
    {8, "SSCheck8", "Auswertungen", "div. Auswertungen können gemacht werden ...", ""},
    {9, "SSCheck9", "Code-Vergabe", "Berechtigung Codes zu verteilen (normal nur Nr.1)...", ""},
    {10, "SSCheck10", "Schlußbilanz", "Die Zulassung zur SBK wird erteilt ...", ""},
    {11, "SSCheck11", "Rechnungen", nullptr, nullptr},
    {12, "SSCheck17", "Artikelverw.", nullptr, nullptr},
    {13, "SSCheck18", "Terminverw.", nullptr, nullptr},
    {14, "SSCheck21", "Datensicher.", nullptr, nullptr},
    {15, "SSCheck22", "Stammdaten", nullptr, nullptr},
    {16, "SSCheck23", "Steuersätze", nullptr, nullptr},
    {17, "SSCheck24", "Bilanzglied.", nullptr, nullptr},
    {18, "SSCheck26", "Export-Dat.", nullptr, nullptr},
    {19, "SSCheck27", "Kassenbuch", nullptr, nullptr},
    {20, "SSCheck29", "Tabellenkalk.", nullptr, nullptr},
    {21, "SSCheck30", "Adressenverw.", nullptr, nullptr},
    {22, "SSCheck31", "Überweisung.", nullptr, nullptr},
    {23, "SSCheck33", "Projektverw.", nullptr, nullptr},
};
const char* const codestatus[3] = {"Der 1. Zugriffscode (alle Zulassungen)...",
                                   "Der 2. Zugriffscode (geringere Priorität)...",
                                   "3. Zugriffscode (geringste Priorität)..."};

// Focus in and out of a control: the status text and an action.
class Fokusbeobachter : public QObject {
public:
    Fokusbeobachter(QObject* eltern, std::function<void()> hinein, std::function<void()> hinaus)
        : QObject(eltern), hinein_(std::move(hinein)), hinaus_(std::move(hinaus)) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        // Either function may be empty and is then skipped, which lets a control react to one
        // direction only.
        if (ereignis->type() == QEvent::FocusIn && hinein_) hinein_();
        if (ereignis->type() == QEvent::FocusOut && hinaus_) hinaus_();
        return false;
    }

private:
    std::function<void()> hinein_, hinaus_;
};
}  // namespace

const std::array<int, 23>& Form65::rechtenummern() {
    // Built from rechtekaesten on the first call, which leaves the table as the one place that
    // ties boxes to rights.
    static const std::array<int, 23> nummern = [] {
        std::array<int, 23> n{};
        for (int i = 0; i < 23; ++i) n[i] = rechtekaesten[i].recht;
        return n;
    }();
    return nummern;
}

Form65::Form65(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form65"));
    setWindowTitle(QStringLiteral("Verteilung von Zugriffsrechten"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die vorgenannten Einstellungen werden übernommen ..."),
                                    QString());

    auto* rahmen = new QGroupBox(QStringLiteral("Zugriffscode"), this);
    rahmen->setObjectName(QStringLiteral("SSFrame1"));
    auto* raster = new QGridLayout(rahmen);
    // The style sheet property takes the character as a decimal code, so each box masks its input
    // with a letter of its own.
    const char* const ersatz[3] = {"88", "89", "90"};  // X, Y, Z
    for (int u = 0; u < 3; ++u) {
        codes_[u] = new QLineEdit(rahmen);
        codes_[u]->setObjectName(QStringLiteral("Text%1").arg(u + 1));
        codes_[u]->setEchoMode(QLineEdit::Password);
        codes_[u]->setStyleSheet(
            QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(QLatin1String(ersatz[u])));
        codes_[u]->setMaxLength(ZUGRIFFSCODE_LAENGE);
        grundlage::eingabetaste_anbinden(codes_[u]);
        codes_[u]->installEventFilter(this);
        // Fires for changes made in code as well, clear() included, so whoever empties a box has
        // to reset the flag afterwards.
        connect(codes_[u], &QLineEdit::textChanged, this, [this, u] { geaendert_[u] = true; });
        codes_[u]->installEventFilter(new Fokusbeobachter(
            codes_[u],
            [this, u] {
                statuszeile_setzen(QString::fromUtf8(codestatus[u]), QString());
                // Entering a code box makes its user current, so the check boxes show the rights
                // of the user whose code is being typed.
                benutzer_waehlen(u);
            },
            [] { statuszeile_setzen(QString(), QString()); }));
        option1_[u] = new QRadioButton(QStringLiteral("%1.").arg(u + 1), rahmen);
        option1_[u]->setObjectName(QStringLiteral("Option1(%1)").arg(u));
        // clicked comes only from the user, not from setChecked, so benutzer_waehlen can check the
        // button without calling itself again.
        connect(option1_[u], &QRadioButton::clicked, this, [this, u] { benutzer_waehlen(u); });
        option1_[u]->installEventFilter(new Fokusbeobachter(
            option1_[u], [] { statuszeile_setzen(QStringLiteral("Code-Priorität wurde angewählt ..."), QString()); },
            [] { statuszeile_setzen(QString(), QString()); }));
        raster->addWidget(option1_[u], u, 0);
        raster->addWidget(codes_[u], u, 1);
    }
    aufbau->addWidget(rahmen);

    auto* kaesten = new QGridLayout;
    for (int i = 0; i < 23; ++i) {
        const Rechtekasten& r = rechtekaesten[i];
        rechte_[i] = new QCheckBox(QString::fromUtf8(r.text), this);
        rechte_[i]->setObjectName(QLatin1String(r.name));
        rechte_[i]->installEventFilter(this);
        // Twelve boxes to a column: i = 11 ends the first column, i = 12 starts the second at row
        // 0.
        kaesten->addWidget(rechte_[i], i % 12, i / 12);
        const int recht = r.recht;
        connect(rechte_[i], &QCheckBox::clicked, this, [this, recht](bool an) {
            if (zeigt_) return;
            // Written for the user current at the time of the click. A granted right is -1 and a
            // withdrawn one 0, the values rechte_zeigen relies on.
            bearbeitet_[static_cast<size_t>(benutzer_)].recht(recht) = an ? -1 : 0;
        });
        if (r.status) {
            const QString status = QString::fromUtf8(r.status);
            const QString hilfe = QString::fromUtf8(r.hilfe);
            // "Code-Vergabe" keeps its status text when it loses the focus.
            const bool leeren = recht != 9;
            rechte_[i]->installEventFilter(new Fokusbeobachter(
                rechte_[i], [status, hilfe] { statuszeile_setzen(status, hilfe); },
                leeren ? std::function<void()>([] { statuszeile_setzen(QString(), QString()); })
                       : std::function<void()>()));
        } else if (recht <= 13 || recht >= 20) {
            // Of the boxes without a status text, those for rights 11 to 13 and 20 to 23 still
            // clear the status line when left; those for 14 to 19 get no observer.
            rechte_[i]->installEventFilter(
                new Fokusbeobachter(rechte_[i], {}, [] { statuszeile_setzen(QString(), QString()); }));
        }
    }
    aufbau->addLayout(kaesten);

    // Loading: the users as the file holds them now.
    zugriffscodes_stand(gezeigt_);
    // From here on gezeigt_ is the baseline for finding changes, and clicks alter only
    // bearbeitet_.
    bearbeitet_ = gezeigt_;
    grundlage::fenster_positionieren(this, 1, -1);
    benutzer_waehlen(0);
    geaendert_ = {false, false, false};
}

// Only -1 counts as granted; any other value leaves the box unchecked. zeigt_ keeps the click
// handler from writing into bearbeitet_ meanwhile.
void Form65::rechte_zeigen() {
    zeigt_ = true;
    const ZugriffscodeSatz& b = bearbeitet_[static_cast<size_t>(benutzer_)];
    for (int i = 0; i < 23; ++i) rechte_[i]->setChecked(b.recht(rechtekaesten[i].recht) == -1);
    zeigt_ = false;
}

void Form65::benutzer_waehlen(int benutzer) {
    if (benutzer < 0 || benutzer > 2) return;
    benutzer_ = benutzer;
    option1_[benutzer]->setChecked(true);
    rechte_zeigen();
}

// Works in phases: collect the changes, store them together, update the accepted users, then
// report the refused ones. A code that cannot be encrypted ends it before anything is stored.
void Form65::bestaetigen() {
    QList<Eintragsaenderung<Zugriffseintrag>> aenderungen;
    for (int u = 0; u < 3; ++u) {
        const size_t i = static_cast<size_t>(u);
        // The new code goes into a copy, so a failed attempt leaves bearbeitet_ as it was. A box
        // that was not changed keeps the code already held.
        ZugriffscodeSatz neu = bearbeitet_[i];
        if (geaendert_[i] && !zugriffscode_verschluesseln(codes_[i]->text(), neu.Code)) {
            meldung_zeigen(QStringLiteral("Der Zugriffscode konnte nicht gesetzt werden !"), MB_KRITISCH,
                           QStringLiteral("Zugriffscode"));
            return;
        }
        // Rights are compared by value: one switched on and off again is no change. A touched code
        // box counts even if the same code was typed.
        if (geaendert_[i] || neu.Rechte != gezeigt_[i].Rechte)
            aenderungen.append({Zugriffseintrag{u, gezeigt_[i]}, Zugriffseintrag{u, neu}});
    }
    bool geschrieben = false;
    const auto ergebnisse = zugriffscodes_aendern(aenderungen, &geschrieben);
    if (!geschrieben) return;  // said; the window keeps what was typed
    // Every user not refused is now shown as stored; a refused one keeps what was typed.
    std::array<bool, 3> abgelehnt{};
    // Result k belongs to change k, not to user k. If only users 0 and 2 changed, k = 1 means user
    // 2, hence the way through Nummer.
    for (qsizetype k = 0; k < ergebnisse.size(); ++k)
        if (!ergebnisse[k].angewandt()) abgelehnt[static_cast<size_t>(aenderungen[k].neu->Nummer)] = true;
    for (size_t i = 0; i < 3; ++i) {
        if (abgelehnt[i]) continue;
        // Both copies take the stored state, also for users without a change, so the next
        // confirmation compares against what is stored now.
        gezeigt_[i] = bearbeitet_[i] = Zugriffsrechte.Benutzer[i];
        codes_[i]->clear();
        // Has to follow clear(), whose textChanged signal sets the flag again.
        geaendert_[i] = false;
    }
    jahresspeicherung_ausfuehren();
    emit benachrichtigung().hauptfenster_geaendert();
    bool alle = true;
    for (qsizetype k = 0; k < ergebnisse.size(); ++k) {
        const Eintragsergebnis<Zugriffseintrag>& r = ergebnisse[k];
        if (r.angewandt()) continue;
        alle = false;
        const int u = aenderungen[k].neu->Nummer;
        // The refused user is made current before the message, so the window shows the entry it is
        // about.
        benutzer_waehlen(u);
        // The action holds copies of u and r and so does not depend on the local lists. When it
        // runs, it drops what was typed for this user and loads the stored state; otherwise the
        // typed values stay.
        grundlage::fremde_aenderung_melden(r.ausgang, [this, u, r] {
            const size_t i = static_cast<size_t>(u);
            gezeigt_[i] = bearbeitet_[i] = r.gespeichert ? r.gespeichert->Satz : Zugriffsrechte.Benutzer[i];
            codes_[i]->clear();
            geaendert_[i] = false;
            benutzer_waehlen(u);
        });
    }
    // After a refusal the window stays open on the last refused user.
    if (alle)
        close();
    else
        rechte_zeigen();
}

// Watches the code boxes and check boxes. Return and Enter confirm the dialog; returning true
// stops the key there, so the box does not handle it as well.
bool Form65::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            bestaetigen();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// Covers Return and Enter where no filter caught them, as on the radio buttons. QDialog does not
// get these keys, since it would click its default button.
void Form65::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        bestaetigen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace buecher
