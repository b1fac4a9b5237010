#include "testhilfe.h"

#include "foundation/globale.h"
#include "foundation/windows/Form87a.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <memory>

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

void form87a_beantworten(std::function<void(Form87a&)> aktion, int* gezeigt) {
    auto* warten = new QTimer;
    wartende_helfer() << warten;
    auto runden = std::make_shared<int>(0);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, runden, aktion, gezeigt] {
        if (auto* f = dynamic_cast<Form87a*>(QApplication::activeModalWidget()); f && f->isVisible()) {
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
