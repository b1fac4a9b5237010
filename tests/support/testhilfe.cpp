#include "testhilfe.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form87a.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Meldungsrecorder::Meldungsrecorder() {
    meldungsanzeige_setzen([this](const QString& text, int stil, const QString& titel) {
        meldungen_.append({text, stil, titel});
        if (!antworten_.empty()) {
            const int a = antworten_.front();
            antworten_.pop_front();
            return a;
        }
        return standardantwort(stil);
    });
}

Meldungsrecorder::~Meldungsrecorder() { meldungsanzeige_setzen({}); }

KurzeSperrwartezeit::KurzeSperrwartezeit() : vorher_(satzdatei_wartezeit()) { satzdatei_wartezeit_setzen(100); }
KurzeSperrwartezeit::~KurzeSperrwartezeit() { satzdatei_wartezeit_setzen(vorher_); }

void Meldungsrecorder::antworten(std::initializer_list<int> antworten) {
    antworten_.insert(antworten_.end(), antworten.begin(), antworten.end());
}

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

void OrdnerTest::TearDown() {
    ordner_umlenken({}, {});
    profil_puffer_leeren();
}

QString OrdnerTest::programmordner() const { return wurzel_.path() + QStringLiteral("/programm/"); }
QString OrdnerTest::windowsordner() const { return wurzel_.path() + QStringLiteral("/windows/"); }

QString OrdnerTest::datei_anlegen(const QString& relativ, const QByteArray& inhalt) const {
    const QString pfad = programmordner() + relativ;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot create " << pfad.toStdString();
    f.write(inhalt);
    return pfad;
}

QByteArray OrdnerTest::datei_lesen(const QString& pfad) const {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString testprogramm_pfad() { return QCoreApplication::applicationFilePath(); }

#include <map>
#include <string>

namespace {
std::map<std::string, Kindaufgabe>& kindaufgaben() {
    static std::map<std::string, Kindaufgabe> m;
    return m;
}
}  // namespace

KindaufgabeEintrag::KindaufgabeEintrag(const char* name, Kindaufgabe aufgabe) { kindaufgaben()[name] = aufgabe; }

int testhilfe_kindprozess(int argc, char** argv) {
    if (argc < 3) return 2;
    auto it = kindaufgaben().find(argv[2]);
    if (it == kindaufgaben().end()) return 3;
    QStringList argumente;
    for (int i = 3; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    return it->second(argumente);
}

namespace {
QList<QPointer<QTimer>>& wartende_helfer() {
    static QList<QPointer<QTimer>> helfer;
    return helfer;
}
}  // namespace

void form87a_beantworten(std::function<void(grundlage::Form87a&)> aktion, int* gezeigt) {
    auto* warten = new QTimer;
    wartende_helfer() << warten;
    auto runden = std::make_shared<int>(0);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, runden, aktion, gezeigt] {
        if (auto* f = dynamic_cast<grundlage::Form87a*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            warten->stop();
            warten->deleteLater();
            ++*gezeigt;
            aktion(*f);
        } else if (++*runden > 2000) {
            warten->stop();
            warten->deleteLater();
        }
    });
    warten->start(5);
}

void form87a_helfer_beenden() {
    for (const QPointer<QTimer>& t : wartende_helfer()) delete t.data();
    wartende_helfer().clear();
}

void zeichen_tippen(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
    }
}

namespace {

class Suchbegriffantwort : public QObject {
public:
    std::function<QString()> begriff;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && ziel->isWidgetType() && ziel->objectName() == QLatin1String("Form35") &&
            static_cast<QWidget*>(ziel)->isWindow()) {
            QPointer<QWidget> fenster = static_cast<QWidget*>(ziel);
            QTimer::singleShot(0, fenster, [this, fenster] {
                auto* box = fenster->findChild<QLineEdit*>(QStringLiteral("Text1"));
                auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("befehl1"));
                if (!box || !ok) return;
                if (begriff) box->setText(begriff());
                ok->click();
            });
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

void suchbegriff_vorgeben(std::function<QString()> begriff) {
    static Suchbegriffantwort* antwort = [] {
        auto* a = new Suchbegriffantwort;
        qApp->installEventFilter(a);
        return a;
    }();
    antwort->begriff = std::move(begriff);
}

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

[[noreturn]] void speichern_bis_zum_tod(const std::function<bool(int)>& speichern, bool vor_umbenennen,
                                        int schreibpipe) {
    if (vor_umbenennen)
        schreibpruefpunkt() = [](const QString&) {
            ::raise(SIGKILL);
            return true;
        };
    for (int i = 0;; ++i) {
        if (!speichern(i)) ::_exit(3);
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
    if (!vor_umbenennen) {
        char c = 0;
        ASSERT_EQ(::read(rohr[0], &c, 1), 1);  // at least one store went through
        ::usleep(static_cast<useconds_t>(zufall.bounded(1000, hoechstens_us)));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(rohr[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

void statuszeile_aufzeichnen(QStringList& status) {
    Hauptfensterzugang z;
    z.statustext_setzen = [&status](const QString& t) { status << t; };
    z.hilfetext_setzen = [&status](const QString& t) { status << QStringLiteral("Hilfe: ") + t; };
    z.hilfezeile_zeigen = [](bool) {};
    hauptfensterzugang_setzen(z);
}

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

void Umask022::aufnehmen() {
    for (const QString& o : ordner_)
        for (const QString& e : QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System))
            modi_[(ist_atomarer_rest(e) ? QStringLiteral("temporär ") : QString()) + e] = modus(QDir(o).filePath(e));
}

std::map<QString, QString> Umask022::modi() {
    aufnehmen();
    return modi_;
}
