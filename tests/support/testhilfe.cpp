/*
 * Serves the tests as the user, the operating system and the second process they would otherwise
 * need: it answers message boxes and windows, gives each test folders of its own, runs named tasks
 * in child processes and kills a store midway. Much of it hangs callbacks on hooks that hold for
 * the whole process, such as the message display, the checkpoint of a store, the access to the
 * main window and the umask. The objects that set such a hook undo it in their destructors, so
 * their lifetime bounds its effect. Modal windows block their caller, so their answers come from
 * timers or an event filter set up before the window opens.
 */
#include "testhilfe.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"
#include "platform/windows/meldungsfenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The display function holds this object's address, so the recorder has to stay in place until its
// destructor takes the function away. The two texts filtered out first use up none of the queued
// answers and are not shown as real boxes either.
Meldungsrecorder::Meldungsrecorder() {
    meldungsanzeige_setzen([this](const QString& text, int stil, const QString& titel) {
        // Every test is an office of its own on the shared server, whose databases lie beside those
        // of the tests before under other settings: the question before one is made beside them is
        // answered as told, and not counted among the boxes; so is the note of one still empty beside
        // them.
        if (text.endsWith(QStringLiteral(" trotzdem neu und leer angelegt werden?"))) {
            neuanlagefragen_ << text;
            return neuanlage_;
        }
        if (text.endsWith(QStringLiteral(" bis hier Daten gespeichert sind."))) {
            leerhinweise_ << text;
            return standardantwort(stil);
        }
        if (echt_) return echt_zeigen(text, stil, titel);
        meldungen_.append({text, stil, titel});
        return antwort(stil);
    });
}

// Answers are used in the order given; once they run out, the box gets the default of its style.
// With only ANTWORT_NEIN queued, the first box is answered No and the second by its default.
int Meldungsrecorder::antwort(int stil) {
    if (antworten_.empty()) return standardantwort(stil);
    const int a = antworten_.front();
    antworten_.pop_front();
    return a;
}

// The answer is taken and the box recorded before it opens, because the call that shows it returns
// only after the click. The timer keeps the record's index instead of a reference: a further box
// may append to the list and move its elements.
int Meldungsrecorder::echt_zeigen(const QString& text, int stil, const QString& titel) {
    const int gewollt = antwort(stil);
    const qsizetype stelle = meldungen_.size();
    meldungen_.append({text, stil, titel});
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [this, t, stelle, gewollt] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up; the timer then simply tries again 5 ms
        // later.
        if (!box || !box->isVisible()) return;
        // Stopped before the click, so that no later tick gives this answer to the next box.
        t->stop();
        t->deleteLater();
        GezeigteMeldung& m = meldungen_[stelle];
        m.platz = box->frameGeometry();
        if (const QWidget* eltern = box->parentWidget()) {
            m.fenster = eltern->window()->frameGeometry();
            m.fenstername = eltern->window()->objectName();
        }
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != box && w->isVisible()) m.sichtbar << w->objectName();
        // A widget has a window handle only once its native window exists, hence the check before
        // the flags are read.
        m.obenauf = box->windowHandle() && box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        // The texts are compared whole, with the "&" of the shortcut: that alone tells
        // ANTWORT_ABBRECHEN from ANTWORT_ABBRUCH. An answer used with real boxes needs its entry
        // here, since at() throws for a missing one.
        static const std::map<int, QString> knopftexte = {{ANTWORT_OK, QStringLiteral("OK")},
                                                          {ANTWORT_ABBRECHEN, QStringLiteral("Abbrechen")},
                                                          {ANTWORT_ABBRUCH, QStringLiteral("&Abbrechen")},
                                                          {ANTWORT_WIEDERHOLEN, QStringLiteral("&Wiederholen")},
                                                          {ANTWORT_IGNORIEREN, QStringLiteral("&Ignorieren")},
                                                          {ANTWORT_JA, QStringLiteral("&Ja")},
                                                          {ANTWORT_NEIN, QStringLiteral("&Nein")}};
        for (QAbstractButton* k : box->buttons())
            if (k->text() == knopftexte.at(gewollt)) {
                k->click();
                return;
            }
        // Without a click the box would hold the test in its modal loop, so the failure is noted
        // and the default button closes it.
        ADD_FAILURE() << "no button for the answer " << gewollt;
        box->defaultButton()->click();
    });
    t->start(5);
    // The result is what the real box returns, not the answer wanted, so the way from button to
    // return value is tested too.
    return plattform::meldungsfenster_zeigen(text, stil, titel);
}

// Leaves no display function set; one that was set before this recorder does not come back.
Meldungsrecorder::~Meldungsrecorder() { meldungsanzeige_setzen({}); }

// The old waiting time is read before the body overwrites it, so nested objects put the values
// back in the right order.
KurzeSperrwartezeit::KurzeSperrwartezeit() : vorher_(satzdatei_wartezeit()) { satzdatei_wartezeit_setzen(100); }
KurzeSperrwartezeit::~KurzeSperrwartezeit() { satzdatei_wartezeit_setzen(vorher_); }

// Adds to the answers still waiting, so several calls queue up one after the other.
void Meldungsrecorder::antworten(std::initializer_list<int> antworten) {
    antworten_.insert(antworten_.end(), antworten.begin(), antworten.end());
}

// The globals outlive a single test in the process and are therefore set anew for each. The
// folders are made and redirected first, so that the program folder is determined under the
// redirection.
void OrdnerTest::SetUp() {
    ASSERT_TRUE(wurzel_.isValid());
    QDir().mkpath(wurzel_.path() + QStringLiteral("/programm"));
    QDir().mkpath(wurzel_.path() + QStringLiteral("/windows"));
    ordner_umlenken(wurzel_.path() + QStringLiteral("/programm"), wurzel_.path() + QStringLiteral("/windows"));
    Programmordner = programmordner_ermitteln();
    Programmname = QStringLiteral("ZELVO NT");
    Programmversion = QStringLiteral("5.06-50.696");
    Uhr = 0;
    ModalerDialog = 0;
    fehler_loeschen();
    profil_puffer_leeren();
}

// Takes the redirection back and empties the profile buffer, so that nothing held from this test's
// folder is carried into the next.
void OrdnerTest::TearDown() {
    ordner_umlenken({}, {});
    profil_puffer_leeren();
}

QString OrdnerTest::programmordner() const { return wurzel_.path() + QStringLiteral("/programm/"); }
QString OrdnerTest::windowsordner() const { return wurzel_.path() + QStringLiteral("/windows/"); }

// Creates missing folders on the way: "a/b.ini" makes the folder a below the program folder. A
// file already there is overwritten. If it cannot be opened, the test fails but still gets the
// path.
QString OrdnerTest::datei_anlegen(const QString& relativ, const QByteArray& inhalt) const {
    const QString pfad = programmordner() + relativ;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot create " << pfad.toStdString();
    f.write(inhalt);
    return pfad;
}

// A missing or unreadable file gives the same empty result as an empty one; a test that must tell
// them apart has to check for the file itself.
QByteArray OrdnerTest::datei_lesen(const QString& pfad) const {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString testprogramm_pfad() { return QCoreApplication::applicationFilePath(); }

#include <map>
#include <string>

namespace {
// Built at the first call, so entries registered by static objects of other source files find the
// map ready, whatever the order of their initialisation.
std::map<std::string, std::pair<Kindaufgabe, bool>>& kindaufgaben() {
    static std::map<std::string, std::pair<Kindaufgabe, bool>> m;
    return m;
}
}  // namespace

// A second entry under the same name replaces the first without notice.
KindaufgabeEintrag::KindaufgabeEintrag(const char* name, Kindaufgabe aufgabe, bool fenster) {
    kindaufgaben()[name] = {aufgabe, fenster};
}

bool testhilfe_kindprozess_mit_fenstern(int argc, char** argv) {
    if (argc < 3) return false;
    const auto it = kindaufgaben().find(argv[2]);
    return it != kindaufgaben().end() && it->second.second;
}

// The task's name is argv[2], its arguments follow from argv[3]. Exit code 2 means no name was
// given, 3 an unknown name; otherwise the task's own result is returned, so a task that returns 2
// or 3 looks the same to the parent.
int testhilfe_kindprozess(int argc, char** argv) {
    if (argc < 3) return 2;
    auto it = kindaufgaben().find(argv[2]);
    if (it == kindaufgaben().end()) return 3;
    QStringList argumente;
    for (int i = 3; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    return it->second.first(argumente);
}

void melden_und_warten(const char* wort) {
    std::printf("%s\n", wort);
    // Output to a pipe is buffered in blocks; without the flush the parent would wait for a word
    // that is still in this process.
    std::fflush(stdout);
    char zeile[64];
    if (std::fgets(zeile, sizeof zeile, stdin) == nullptr) return;  // the input ended
}

// Collects the output because a word may arrive in pieces, say "BER" and then "EIT\n". All output
// read is used up, including what follows the word. The 60 seconds apply to each wait for more
// output, not to the whole call.
bool zeile_abwarten(QProcess& p, const QByteArray& wort) {
    QByteArray gelesen = p.readAllStandardOutput();
    while (!gelesen.contains(wort + '\n')) {
        if (!p.waitForReadyRead(60000)) return false;
        gelesen += p.readAllStandardOutput();
    }
    return true;
}

// Reads line by line, so the lines after the match stay in the process's buffer for the next call,
// while those before it are dropped. The line comes back without surrounding white space.
QString zeile_holen(QProcess& p, const QByteArray& anfang) {
    for (;;) {
        while (p.canReadLine()) {
            const QByteArray zeile = p.readLine().trimmed();
            if (zeile.startsWith(anfang)) return QString::fromUtf8(zeile);
        }
        if (!p.waitForReadyRead(60000)) {
            ADD_FAILURE() << "keine Zeile " << anfang.constData() << ": " << p.readAllStandardError().toStdString();
            return {};
        }
    }
}

namespace {
// A timer that has deleted itself leaves a null pointer here, so the clean-up does not touch it
// again.
QList<QPointer<QTimer>>& wartende_helfer() {
    static QList<QPointer<QTimer>> helfer;
    return helfer;
}
}  // namespace

// Call it before the form is opened. The minute runs from this call; after it the timer gives up
// without raising the counter, so the test sees from *gezeigt whether the form came. The counter
// has to live until then.
void form87a_beantworten(std::function<void(grundlage::Form87a&)> aktion, int* gezeigt) {
    auto* warten = new QTimer;
    wartende_helfer() << warten;
    const QDeadlineTimer frist(60000);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, frist, aktion, gezeigt] {
        if (auto* f = dynamic_cast<grundlage::Form87a*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            // Stopped before the action runs, as an event loop inside the action would otherwise
            // let the timer answer the same form again.
            warten->stop();
            warten->deleteLater();
            ++*gezeigt;
            aktion(*f);
        } else if (frist.hasExpired()) {
            warten->stop();
            warten->deleteLater();
        }
    });
    warten->start(5);
}

// Ends helpers whose form has not appeared, so that they do not answer one in a later test.
// Deleting a null pointer does nothing.
void form87a_helfer_beenden() {
    for (const QPointer<QTimer>& t : wartende_helfer()) delete t.data();
    wartende_helfer().clear();
}

void fifo_anlegen(const QString& pfad) {
    if (::mkfifo(QFile::encodeName(pfad).constData(), 0600) != 0) ADD_FAILURE() << "mkfifo " << pfad.toStdString();
}

// Opening a FIFO to read blocks until someone opens it to write. A watcher thread gives the action
// the stated seconds, then acts as that writer so that the test goes on instead of hanging; the
// result is false in that case.
bool ohne_warten(const QStringList& fifos, const std::function<void()>& handlung, int sekunden) {
    std::mutex m;
    std::condition_variable fertig_geworden;
    bool fertig = false, gewartet = false;
    std::thread waechter([&] {
        std::unique_lock<std::mutex> l(m);
        // The condition is tested before the first wait as well, so an action that ended before
        // the thread got here is not missed.
        if (fertig_geworden.wait_for(l, std::chrono::seconds(sekunden), [&] { return fertig; })) return;
        gewartet = true;
        while (!fertig) {
            for (const QString& f : fifos) {
                // With O_NONBLOCK the open fails at once when nobody is reading, where it would
                // otherwise block the watcher itself. Closing right away gives the released reader
                // the end of the file.
                const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
            // Repeated every 50 ms, because the action may go on to open the next FIFO. The wait
            // releases the mutex, which lets the end be reported.
            fertig_geworden.wait_for(l, std::chrono::milliseconds(50), [&] { return fertig; });
        }
    });
    // The flag is set under the mutex, so the notice cannot fall between the watcher's test and
    // its sleep. After the join the thread no longer uses the local variables, and gewartet can be
    // read without the lock.
    const auto beenden = [&] {
        {
            std::lock_guard<std::mutex> l(m);
            fertig = true;
        }
        fertig_geworden.notify_all();
        waechter.join();
    };
    try {
        handlung();
    } catch (...) {
        // A thread destroyed before it is joined ends the whole program, so the watcher is joined
        // before the exception travels on.
        beenden();
        throw;
    }
    beenden();
    return !gewartet;
}

// Sends only presses, with the text but key code 0: a control takes the characters, while code
// that looks at the key code or waits for the release sees nothing to act on.
void zeichen_tippen(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
    }
}

QStringList gefuellte_eingaben(const QWidget* fenster, const QStringList& ausser) {
    QStringList gefuellt;
    for (const QLineEdit* e : fenster->findChildren<QLineEdit*>())
        if (!e->text().isEmpty() && !ausser.contains(e->objectName())) gefuellt << e->objectName();
    for (const QPlainTextEdit* e : fenster->findChildren<QPlainTextEdit*>())
        if (!e->toPlainText().isEmpty() && !ausser.contains(e->objectName())) gefuellt << e->objectName();
    return gefuellt;
}

QLabel* laengenhinweis_pruefen(QWidget* fenster, QWidget* box, int grenze) {
    QLabel* hinweis = grundlage::laengenhinweis(box);
    EXPECT_NE(hinweis, nullptr);
    // The expectation above does not end the function, so a missing note is returned as nullptr
    // and the caller has to check for it.
    if (!hinweis) return nullptr;
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("%1 Zeichen").arg(grenze))) << hinweis->text().toStdString();
    // Both rectangles must be in the window's coordinates. bottom() is the last row inside: a box
    // with top 100 and height 20 has bottom 119, and a note touching it from below starts at 120.
    const QRect feld(box->mapTo(fenster, QPoint(0, 0)), box->size());
    const QRect notiz = hinweis->geometry();
    EXPECT_TRUE(notiz.top() == feld.bottom() + 1 || notiz.bottom() + 1 == feld.top())
        << notiz.top() << " " << feld.bottom();
    EXPECT_TRUE(notiz.left() < feld.right() && notiz.right() > feld.left());
    EXPECT_TRUE(fenster->rect().contains(notiz));
    EXPECT_EQ(fenster->children().constLast(), hinweis);  // above the other controls
    return hinweis;
}

namespace {

// Watches the events of the whole application for the window Form35 being shown, then fills its
// box and presses its button. The term is asked for only at that moment, so it may depend on what
// the test did in between.
class Suchbegriffantwort : public QObject {
public:
    std::function<QString()> begriff;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && ziel->isWidgetType() && ziel->objectName() == QLatin1String("Form35") &&
            static_cast<QWidget*>(ziel)->isWindow()) {
            QPointer<QWidget> fenster = static_cast<QWidget*>(ziel);
            // Deferred until the event loop runs again, so that the window has finished showing.
            // With the window as context the call is dropped if the window is gone by then.
            QTimer::singleShot(0, fenster, [this, fenster] {
                auto* box = fenster->findChild<QLineEdit*>(QStringLiteral("Text1"));
                auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("befehl1"));
                if (!box || !ok) return;
                if (begriff) box->setText(begriff());
                ok->click();
            });
        }
        // The show event is passed on; the filter only looks at it.
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

// The filter is installed once and stays for the rest of the process; later calls only exchange
// the function. With an empty function the box keeps its text and the button is still pressed. The
// application object has to exist at the first call.
void suchbegriff_vorgeben(std::function<QString()> begriff) {
    static Suchbegriffantwort* antwort = [] {
        auto* a = new Suchbegriffantwort;
        qApp->installEventFilter(a);
        return a;
    }();
    antwort->begriff = std::move(begriff);
}

// Asks every 5 ms and acts once. There is no time limit, so whatever the two functions refer to
// has to live until the window has been shown.
void sobald_gezeigt(std::function<QWidget*()> fenster, std::function<void(QWidget*)> aktion) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, fenster, aktion] {
        QWidget* f = fenster();
        if (!f || !f->isVisible()) return;
        t->stop();
        t->deleteLater();
        aktion(f);
    });
    t->start(5);
}

namespace {

// Runs in the child and does not return: it stores again and again until a signal ends it. Exit
// code 3 stands for a failed store, 4 for a failed report to the parent. _exit leaves out the exit
// handlers and buffers inherited from the test process.
[[noreturn]] void speichern_bis_zum_tod(const std::function<bool(int)>& speichern, bool vor_umbenennen,
                                        int schreibpipe) {
    if (vor_umbenennen)
        schreibpruefpunkt() = [](const QString&) {
            ::raise(SIGKILL);
            return true;
        };
    for (int i = 0;; ++i) {
        if (!speichern(i)) ::_exit(3);
        // One byte after the first store tells the parent that a complete version exists; later
        // stores report nothing.
        if (i == 0 && ::write(schreibpipe, "1", 1) < 0) ::_exit(4);
    }
}

}  // namespace

void speichern_und_toeten(const std::function<bool(int)>& speichern, bool vor_umbenennen, QRandomGenerator& zufall,
                          int hoechstens_us) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(rohr[0]);
        speichern_bis_zum_tod(speichern, vor_umbenennen, rohr[1]);
    }
    ::close(rohr[1]);
    // Without the checkpoint the parent does the killing, after a random pause from 1000
    // microseconds up to, but not including, hoechstens_us. As its own write end is closed, a
    // child that dies early makes the read return 0 instead of blocking.
    if (!vor_umbenennen) {
        char c = 0;
        ASSERT_EQ(::read(rohr[0], &c, 1), 1);  // at least one store went through
        ::usleep(static_cast<useconds_t>(zufall.bounded(1000, hoechstens_us)));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(rohr[0]);
    // A child that ended through one of its exit codes fails here, because only death by SIGKILL
    // counts.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// The functions keep a reference to the list, so it has to outlive them, up to the point where the
// access is replaced or cleared. Help texts get a prefix to tell them from status texts in the one
// list.
void statuszeile_aufzeichnen(QStringList& status) {
    Hauptfensterzugang z;
    z.statustext_setzen = [&status](const QString& t) { status << t; };
    z.hilfetext_setzen = [&status](const QString& t) { status << QStringLiteral("Hilfe: ") + t; };
    z.hilfezeile_zeigen = [](bool) {};
    hauptfensterzugang_setzen(z);
}

Statuszeilenaufnahme::~Statuszeilenaufnahme() { hauptfensterzugang_setzen({}); }

// Under umask 022 a file created with 0666 gets 644, so a tighter mode in the record shows that
// the code asked for it. The checkpoint takes the modes during a store, while its temporary files
// still exist.
Umask022::Umask022(QStringList ordner) : ordner_(std::move(ordner)), alt_(::umask(022)) {
    schreibpruefpunkt() = [this](const QString&) {
        aufnehmen();
        return true;
    };
}

Umask022::~Umask022() {
    schreibpruefpunkt() = nullptr;
    ::umask(mode_t(alt_));
}

// Gives the permission bits in octal, such as "600", or "fehlt" when the file's status cannot be
// read.
QString Umask022::modus(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? QString::number(st.st_mode & 0777, 8)
                                                                 : QStringLiteral("fehlt");
}

QStringList Umask022::datenbankmodi(const QString& pfad) {
    QStringList modi;
    for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")}) modi << modus(p);
    return modi;
}

// The key is the file name without its folder, so equal names in two folders share an entry. A
// later look overwrites the mode, while files that have since vanished keep their last one.
void Umask022::aufnehmen() {
    for (const QString& o : ordner_)
        for (const QString& e : QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System))
            modi_[(ist_atomarer_rest(e) ? QStringLiteral("temporär ") : QString()) + e] = modus(QDir(o).filePath(e));
}

std::map<QString, QString> Umask022::modi() {
    // Looks once more, so files written since the last checkpoint are included with their present
    // modes.
    aufnehmen();
    return modi_;
}

bool bildschirm_1280x1024() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->geometry() == QRect(0, 0, 1280, 1024);
}

// The screen size is fixed when Qt's platform starts, so this test program is run again as a child
// with an offscreen screen of that size, limited to the tests of the filter.
void mit_bildschirm_1280x1024(const QString& gtest_filter) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString schirm = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile f(schirm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens": [{"name": "S1", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96,
                 "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closed before the start, so that the child reads the whole description and not what has been
    // flushed so far.
    f.close();
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schirm);
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(testprogramm_pfad(), {QStringLiteral("--gtest_filter=") + gtest_filter});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString ausgabe = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ]"))) << ausgabe.toStdString();
    // Skipped tests leave the exit code at 0, so they have to be looked for in the output.
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("[  SKIPPED ]"))) << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("0 tests"))) << ausgabe.toStdString();
}

void im_bildschirm(const QWidget* w, const char* wann) {
    SCOPED_TRACE(w->objectName().toStdString() + " " + wann);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = w->geometry(), r = w->frameGeometry();
    const int titel = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    // Where the platform draws no frame, frameGeometry() equals geometry(), so the style's title
    // bar height is taken off as well and the higher edge counts. A window at top 20 with a title
    // bar of 24 gives -4 and fails on a screen that starts at 0.
    EXPECT_GE(std::min(g.top() - titel, r.top()), frei.top()) << g.top();
    EXPECT_LE(r.bottom(), frei.bottom());
    EXPECT_GE(r.left(), frei.left());
    EXPECT_LE(r.right(), frei.right());
}

void mittig_darueber(const QRect& dialog, const QRect& bezug) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QRect erwartet(QPoint(0, 0), dialog.size());
    erwartet.moveCenter(bezug.center());
    // Centred, but pushed back onto the screen: with 1280 pixels from 0, a dialog 400 wide may
    // start at 880 at most, even if the reference's middle lies at 1200. std::clamp needs its
    // lower bound not above the upper one, so the dialog must fit the available area.
    erwartet.moveLeft(std::clamp(erwartet.left(), frei.left(), frei.right() + 1 - erwartet.width()));
    erwartet.moveTop(std::clamp(erwartet.top(), frei.top(), frei.bottom() + 1 - erwartet.height()));
    const QPoint abstand = dialog.topLeft() - erwartet.topLeft();
    EXPECT_TRUE(std::abs(abstand.x()) <= 4 && std::abs(abstand.y()) <= 4)
        << dialog.x() << "," << dialog.y() << " " << dialog.width() << "x" << dialog.height() << " over " << bezug.x()
        << "," << bezug.y() << " " << bezug.width() << "x" << bezug.height();
    EXPECT_TRUE(frei.contains(dialog)) << dialog.x() << "," << dialog.y();
}
