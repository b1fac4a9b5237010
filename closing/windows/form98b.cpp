/*
 * Builds a six-page stack from one table and moves through it by page name, each step running from
 * a button click. A step first writes a progress line, then opens the window that does the work,
 * waits for it to go, and only then turns to the next page. The opening-balance step differs: it
 * closes the assistant first and does not wait. The waiting is done with a local event loop, so
 * the rest of the program stays responsive while a step is still on the call stack. Page and
 * button names are the keys that tie table, connections and steps together.
 */
#include "closing/windows/form98b.h"

#include "books/windows/fenster_schliessen.h"
#include "closing/eroeffnung.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form12.h"
#include "foundation/benachrichtigung.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace abschluss {

namespace {

// The right that guards the system accounts and the chart.
constexpr int RECHT_ABSCHLUSS = 10;

// The object name is set along with the text so that labels can be found by name later; word wrap
// is needed because the window has a fixed size and the texts run over several lines.
QLabel* assistenztext(QWidget* eltern, const char* name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

// Shows a window of the program by name, modal, and waits until it is gone.
void assistent_fenster_zeigen(const QString& name) {
    // The flag covers only the call that opens the window; it is back at 0 before the waiting
    // starts.
    ModalerDialog = -1;
    fenster_zeigen(name);
    ModalerDialog = 0;
    // A guarded pointer, because the window may delete itself when it closes: it then turns null
    // and the loop below ends instead of touching a dead object.
    QPointer<QWidget> fenster;
    // The window is looked up among the visible top-level widgets by its object name. If none
    // matches, the pointer stays null and the function returns at once, so the caller goes
    // straight on to its next page. While waiting, the loop sleeps until an event arrives rather
    // than spinning.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) fenster = w;
    while (fenster && fenster->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A refusal is reported to the user here, so callers just return on false; they do so before
// changing text or page.
bool assistent_recht() {
    if (recht_vorhanden(RECHT_ABSCHLUSS)) return true;
    kein_zugriff_anzeigen();
    return false;
}

}  // namespace

// The order matters: the page loop must have created the buttons before they are looked up by name
// and connected. Grid row 0 holds the heading, row 1 the pages, rows 2 and 3 the two status
// labels, with the picture beside rows 1 to 3.
form98b::form98b(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form98b"));
    setWindowTitle(QStringLiteral("EBK Assistent"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* raster = new QGridLayout(this);
    raster->addWidget(assistenztext(this, "Label1",
                                    QStringLiteral("Assistent für Eröffnungsbilanz, Kontenanlegen, Bilanzgliederung, "
                                                   "Steuersätze,...")),
                      0, 0, 1, 2);
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setPixmap(grundlage::symbolbild_laden(QStringLiteral("i_assist")));
    bild->setScaledContents(true);
    raster->addWidget(bild, 1, 0, 3, 1);

    seiten_ = new QStackedWidget(this);
    raster->addWidget(seiten_, 1, 1);
    const QString systemtext = QStringLiteral(
        "müssen die Systemkonten festgelegt werden. Hierfür wird nun das Fenster für die Systemkonten aufgerufen. Die "
        "Standard-Werte können einfach übernommen werden, wenn Sie mit dem Kontenrahmen IKR (Industriekontenrahmen) "
        "arbeiten möchten. Ansonsten müssen Sie die Anpassung manuell durchführen ...");
    // One entry per page: its object name, up to two texts, the button on the left and up to two
    // on the right. A null name marks an unused place and is skipped below. The first entry is the
    // page shown at the start, since a stacked widget makes the first page added its current one.
    const struct {
        const char* name;
        std::array<std::pair<const char*, QString>, 2> texte;
        const char *links, *links_text;
        std::array<std::pair<const char*, const char*>, 2> rechts;
    } seiten[] = {
        {"Picture6",
         {{{"Label3", QStringLiteral("Als erstes muß ein Mandant und ein Buchungsjahr ausgewählt werden. ")},
           {"Label8", QStringLiteral("Weiterhin ") + systemtext}}},
         nullptr,
         nullptr,
         {{{"SSCommand3", "&Weiter >>"}, {nullptr, nullptr}}}},
        {"Picture1",
         {{{"Label2", QStringLiteral("Nun ") + systemtext}, {nullptr, {}}}},
         "SSCommand2",
         "<< zurück",
         {{{"SSCommand1", "Weiter >>"}, {nullptr, nullptr}}}},
        {"Picture5",
         {{{"Label4", QStringLiteral("Als nächstes muß die Bilanzgliederung angewählt werden, bzw. die "
                                     "Standard-Bilanzgliederung übernommen werden ...")},
           {nullptr, {}}}},
         "SSCommand4",
         "<< zurück",
         {{{"SSCommand5", "Weiter >>"}, {nullptr, nullptr}}}},
        {"Picture4",
         {{{"Label10", QStringLiteral("Möchten Sie einen vorhandenen Kontenplan laden ? Dann müssen Sie noch die "
                                      "Steuerkonten festlegen.")},
           {"Label5", QStringLiteral(" Oder wollen Sie einen eigenen Kontenplan erstellen ?")}}},
         "SSCommand6",
         "<< zurück",
         {{{"SSCommand12", "Kontenplan laden >>"}, {"SSCommand7", "Kontenplan selber erstellen >>"}}}},
        {"Picture3",
         {{{"Label6", QStringLiteral("Nun werden die Firmen-Stammdaten für Absendern, etc. angelegt ...")},
           {nullptr, {}}}},
         "SSCommand8",
         "<< zurück",
         {{{"SSCommand9", "Weiter >>"}, {nullptr, nullptr}}}},
        {"Picture2",
         {{{"Label7", QStringLiteral("Das Buchungsjahr mit Mandant ist nun angelegt. Nun müssen Sie nur noch die "
                                     "Eröffnungsbilanz buchen. ")},
           {"Label12", QStringLiteral("Die Eröffnungsbilanz können Sie auch ZWISCHENSPEICHERN, d. h. diese muß nicht "
                                      "sofort abgeschlossen werden. Benutzen Sie hierzu den linken Button (Symbol mit "
                                      "der Diskette) ...")}}},
         "SSCommand10",
         "<< zurück",
         {{{"SSCommand11", "Weiter >>"}, {nullptr, nullptr}}}},
    };
    for (const auto& s : seiten) {
        auto* seite = new QWidget(seiten_);
        seite->setObjectName(QString::fromLatin1(s.name));
        auto* spalte = new QVBoxLayout(seite);
        for (const auto& [name, text] : s.texte)
            if (name) spalte->addWidget(assistenztext(seite, name, text));
        auto* knoepfe = new QHBoxLayout;
        // Adds to the button row of the page being built, so the order of the calls around the
        // stretch decides which buttons sit left and which right.
        const auto knopf = [&](const char* name, const char* text) {
            auto* k = new QPushButton(QString::fromUtf8(text), seite);
            k->setObjectName(QString::fromLatin1(name));
            knoepfe->addWidget(k);
            return k;
        };
        if (s.links) knopf(s.links, s.links_text);
        knoepfe->addStretch(1);
        for (const auto& [name, text] : s.rechts)
            if (name) knopf(name, text);
        spalte->addLayout(knoepfe);
        seiten_->addWidget(seite);
    }
    raster->addWidget(assistenztext(this, "Label9", QStringLiteral("Der Zelvora arbeitet ...")), 2, 1);
    label11_ = assistenztext(this, "Label11", QString());
    raster->addWidget(label11_, 3, 1);

    // Looks the button up by object name among all descendants, so a name has to be unique across
    // all the pages and must match the table above exactly.
    const auto verbinden = [this](const char* name, const std::function<void()>& aktion) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this, aktion);
    };
    verbinden("SSCommand3", [this] { mandant_waehlen(); });
    verbinden("SSCommand1", [this] { systemkonten(); });
    verbinden("SSCommand2", [this] { zeigen("Picture6"); });
    verbinden("SSCommand5", [this] { gliederung(); });
    verbinden("SSCommand4", [this] { zeigen("Picture4"); });
    verbinden("SSCommand12", [this] { kontenplan_laden(); });
    verbinden("SSCommand7", [this] { kontenplan_anlegen(); });
    verbinden("SSCommand6", [this] { zeigen("Picture1"); });
    verbinden("SSCommand9", [this] { stammdaten(); });
    verbinden("SSCommand8", [this] { zeigen("Picture5"); });
    verbinden("SSCommand11", [this] { eroeffnungsbilanz(); });
    verbinden("SSCommand10", [this] { zeigen("Picture3"); });
    grundlage::statushilfe_anbinden(findChild<QPushButton*>(QStringLiteral("SSCommand1")),
                                    QStringLiteral("Sie können die ausgewählte Option nun starten ..."),
                                    QStringLiteral("weiter >>"));

    // Loading: the other windows go; the assistant sits in the lower right corner.
    buecher::andere_fenster_schliessen(98);
    // Twips are turned into pixels at 15 to one: 6495 / 15 = 433 wide and 3390 / 15 = 226 high.
    // The 510 / 15 = 34 pixels below keep a strip free at the bottom; on a 1920 x 1080 screen the
    // window lands at 1487, 820.
    setFixedSize(6495 / 15, 3390 / 15);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        move(r.width() - width(), r.height() - height() - 510 / 15);
    }
    // The assistant shows the master data as the windows it opens store them.
    connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, this, [this] { update(); });
    // Sent after the connection above is made, so the assistant receives this first notice too.
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::alle, QString());
}

QString form98b::seite() const { return seiten_->currentWidget()->objectName(); }

// Searches only inside the page stack; a name that is not found leaves the current page as it is.
void form98b::zeigen(const char* seite) {
    if (auto* w = seiten_->findChild<QWidget*>(QString::fromLatin1(seite))) seiten_->setCurrentWidget(w);
}

void form98b::fortschritt(const QString& text) { label11_->setText(text); }

// The global flag is cleared before the selection opens, so a value left from an earlier run
// cannot be taken for a new year made now. The selection reports back through that flag and not
// through a return value.
void form98b::mandant_waehlen() {
    fortschritt(QStringLiteral("Bitte Mandant und Buchungsjahr auswählen ..."));
    NeuanlageAngefordert = 0;
    // "Jahr anlegen" in the selection makes the client's folder and the year (with the
    // choice of its system accounts).
    hostmodul().mandant_auswaehlen(0);
    // A new year already had its system accounts chosen during creation, so the page for them,
    // Picture1, is skipped.
    if (NeuanlageAngefordert == -1) {
        zeigen("Picture5");
        return;
    }
    // No new year was made, so there is nothing to lead through: the stack is put back to its
    // first page and the assistant closes.
    zeigen("Picture6");
    close();
}

// Goes on to the structure page however the dialog was left; its result is not looked at.
void form98b::systemkonten() {
    if (!assistent_recht()) return;
    fortschritt(QStringLiteral("Bitte die Systemkonten anwählen ..."));
    ModalerDialog = -1;
    {
        // The inner block destroys the dialog before the modal flag is reset.
        Form115 f(this);
        f.exec();
    }
    ModalerDialog = 0;
    zeigen("Picture5");
}

void form98b::gliederung() {
    fortschritt(QStringLiteral("Die Bilanzgliederung wird erstellt ..."));
    assistent_fenster_zeigen(QStringLiteral("form64"));
    zeigen("Picture4");
}

// Unlike the other steps this one can fail: without a loaded chart the user stays on Picture4 and
// can try again or choose to make one by hand. The VAT accounts are asked for only after a
// successful load, because they are picked from that chart.
void form98b::kontenplan_laden() {
    if (!assistent_recht()) return;
    // A chart replaced under bookings would no longer match them: refused with its message.
    fortschritt(QStringLiteral("Bitte Datei mit Kontenplan auswählen ..."));
    // With the pages hidden, no step button can be clicked while the file is chosen and loaded;
    // the status labels lie outside the stack, so the progress text stays visible. The pages must
    // be shown again on both outcomes, hence before the result is tested.
    seiten_->hide();
    const bool geladen = eroeffnung_kontenplan_waehlen(
        this, [this] { fortschritt(QStringLiteral("Der Kontenplan wird angelegt ...")); });
    seiten_->show();
    if (!geladen) {
        zeigen("Picture4");
        return;
    }
    fortschritt(QStringLiteral("Bitte legen Sie die Umsatzsteuerkonten fest ..."));
    assistent_fenster_zeigen(QStringLiteral("Form9"));
    zeigen("Picture3");
}

// Runs two windows one after the other: the second opens only when the first is gone, so the
// accounts entered there come before the choice of the VAT accounts.
void form98b::kontenplan_anlegen() {
    fortschritt(QStringLiteral("Bitte Kontenplan anlegen ..."));
    assistent_fenster_zeigen(QStringLiteral("Form13"));
    assistent_fenster_zeigen(QStringLiteral("Form9"));
    zeigen("Picture3");
}

void form98b::stammdaten() {
    fortschritt(QStringLiteral("Stammdaten bitte eingeben ..."));
    assistent_fenster_zeigen(QStringLiteral("Form41"));
    zeigen("Picture2");
}

// Closes the assistant before opening the window and does not wait for it, so the opening balance
// is worked on without the assistant in front.
void form98b::eroeffnungsbilanz() {
    close();
    fenster_zeigen(QStringLiteral("Form12"));
}

}  // namespace abschluss
