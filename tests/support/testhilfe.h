#pragma once
// What the tests share: fresh folders for the program folder and the folder that
// stands for the Windows folder, and a message box that records and answers.
#include "platform/meldung.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <utility>

namespace grundlage {
class Form87a;
}

struct GezeigteMeldung {
    GezeigteMeldung(QString t = {}, int s = 0, QString ti = {}) : text(std::move(t)), stil(s), titel(std::move(ti)) {}
    QString text;
    int stil = 0;
    QString titel;
    // With echte_boxen: the frame the box took on the screen, and the window it stood over
    // (its frame and object name; none for a box without a window).
    QRect platz;
    QRect fenster;
    QString fenstername;
    // The object names of the program's other windows on the screen while the box stood.
    QStringList sichtbar;
    // Whether the box was kept above the other windows, as the window system got it: what sets
    // it in front of a window kept above them (a start menu).
    bool obenauf = false;
};

// Records every box; answers with the queued answers, then with the default button.
class Meldungsrecorder {
public:
    Meldungsrecorder();
    ~Meldungsrecorder();
    void antworten(std::initializer_list<int> antworten);
    // From now on (an) each box is the program's own, shown modally where the program shows
    // it, and answered by a click on its button once it is seen.
    void echte_boxen(bool an) { echt_ = an; }
    const QList<GezeigteMeldung>& meldungen() const { return meldungen_; }
    void leeren() { meldungen_.clear(); }
    // Drops the answers still queued: the next boxes get their default button.
    void antworten_verwerfen() { antworten_.clear(); }
    // The answer to the question of the database layer before it makes a database of the program
    // folder beside the file's databases under other settings (not recorded; "Ja" unless told).
    void neuanlage_beantworten(int antwort) { neuanlage_ = antwort; }
    // The words of those questions so far.
    const QStringList& neuanlagefragen() const { return neuanlagefragen_; }
    // The notes of an empty database beside those (not recorded among the boxes either).
    const QStringList& leerhinweise() const { return leerhinweise_; }

private:
    int antwort(int stil);
    int echt_zeigen(const QString& text, int stil, const QString& titel);
    QList<GezeigteMeldung> meldungen_;
    std::deque<int> antworten_;
    bool echt_ = false;
    int neuanlage_ = ANTWORT_JA;
    QStringList neuanlagefragen_;
    QStringList leerhinweise_;
};

// While a test holds a record file as another program would, a waiting lock gives up after a
// tenth of a second instead of two: the refusal is what the test looks at, not the wait.
class KurzeSperrwartezeit {
public:
    KurzeSperrwartezeit();
    ~KurzeSperrwartezeit();
    KurzeSperrwartezeit(const KurzeSperrwartezeit&) = delete;
    KurzeSperrwartezeit& operator=(const KurzeSperrwartezeit&) = delete;

private:
    int vorher_;
};

// An environment variable set for the scope and put back afterwards.
struct Umgebung {
    QByteArray name;
    bool war_gesetzt;
    QByteArray alt;
    Umgebung(const char* n, const QByteArray& wert)
        : name(n), war_gesetzt(qEnvironmentVariableIsSet(n)), alt(qgetenv(n)) {
        qputenv(n, wert);
    }
    ~Umgebung() {
        if (war_gesetzt)
            qputenv(name.constData(), alt);
        else
            qunsetenv(name.constData());
    }
};

// The help folder the build puts beside the programs for one of them (hilfe/<PROGRAM>/), with
// the pages of its help window.
inline QString programmhilfe_der_ausgabe(const char* programm) {
    return QStringLiteral(ZELVO_HILFEAUSGABE "/") + QString::fromLatin1(programm);
}

// Points the program folder and the Windows folder at fresh temporary folders,
// records message boxes, and resets the shared state of the foundation.
class OrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString programmordner() const;  // with trailing "/"
    QString windowsordner() const;   // with trailing "/"
    // Writes a file below the program folder (relative path) in code page 1252.
    QString datei_anlegen(const QString& relativ, const QByteArray& inhalt) const;
    QByteArray datei_lesen(const QString& pfad) const;

    QTemporaryDir wurzel_;
    Meldungsrecorder meldungen_;
};

// The path of the running test executable (to start it again as a second process).
QString testprogramm_pfad();

// Work a test runs in a second process: the test executable started again with
// "--kindprozess NAME ARGS...". Register with KINDAUFGABE(NAME) { ... return 0; }.
#include <QStringList>

#include <map>
using Kindaufgabe = int (*)(const QStringList& argumente);
struct KindaufgabeEintrag {
    KindaufgabeEintrag(const char* name, Kindaufgabe aufgabe, bool fenster = false);
};
#define KINDAUFGABE(name)                                                            \
    static int kindaufgabe_##name(const QStringList& argumente);                     \
    static KindaufgabeEintrag kindaufgabe_eintrag_##name(#name, kindaufgabe_##name); \
    static int kindaufgabe_##name(const QStringList& argumente)
// The same for work with windows: the process has the application object of a program with
// windows (headless as the tests are), so that it can show them.
#define KINDAUFGABE_MIT_FENSTERN(name)                                                     \
    static int kindaufgabe_##name(const QStringList& argumente);                           \
    static KindaufgabeEintrag kindaufgabe_eintrag_##name(#name, kindaufgabe_##name, true); \
    static int kindaufgabe_##name(const QStringList& argumente)
// In such a process: says the word on its output as a line, then waits until a line comes on
// its input, or its input ends (the test that started it is gone). The test waits for the word
// (zeile_abwarten) and lets it go on with a line (QProcess::write).
void melden_und_warten(const char* wort);
class QProcess;
// Waits until the process has written the line (the word and its end); false when it ended or
// gave nothing for a minute.
bool zeile_abwarten(QProcess& p, const QByteArray& wort);
// The next line of the process that begins so, the lines before it passed over (empty, and a
// failure of the test, when the process ends first or stays silent for a minute).
QString zeile_holen(QProcess& p, const QByteArray& anfang);

// Acts on the companion programs' client window once it is shown modally and counts it in
// gezeigt; gives up when it has not come within a minute. form87a_helfer_beenden stops the
// helpers still waiting (at the end of a test).
void form87a_beantworten(std::function<void(grundlage::Form87a&)> aktion, int* gezeigt);
void form87a_helfer_beenden();

class QRandomGenerator;
// A store killed in a forked child of the test: the child stores with speichern(0),
// speichern(1), ... until it dies (a failed store ends it with code 3). With vor_umbenennen
// it kills itself at its first store's last step, the new content in the temporary file and
// the rename next; otherwise it is killed 1 to hoechstens_us microseconds (drawn from zufall)
// after its first store went through. A child that does not end by SIGKILL fails the test
// (call it with ASSERT_NO_FATAL_FAILURE).
void speichern_und_toeten(const std::function<bool(int)>& speichern, bool vor_umbenennen, QRandomGenerator& zufall,
                          int hoechstens_us);

// Records what the main window's status line shows into status: its texts, and help texts
// as "Hilfe: " and the text (whether the help line shows is not recorded).
void statuszeile_aufzeichnen(QStringList& status);
// The same for the life of the object: texte holds what the status line showed; the main
// window's access is taken away again at its end.
struct Statuszeilenaufnahme {
    Statuszeilenaufnahme() { statuszeile_aufzeichnen(texte); }
    ~Statuszeilenaufnahme();
    Statuszeilenaufnahme(const Statuszeilenaufnahme&) = delete;
    Statuszeilenaufnahme& operator=(const Statuszeilenaufnahme&) = delete;
    QStringList texte;
};

// Answers the search-term prompt Form35 from now on, each time it is shown: types the term
// begriff gives into its box and presses "OK"; with an empty function the prompt is
// confirmed as it is shown. The prompt is the real window, shown modally by the code under
// test. The function stays for the later tests of the program: a fixture whose function
// refers to its own members or locals gives an empty one back in its TearDown.
void suchbegriff_vorgeben(std::function<QString()> begriff);

class QWidget;
// Runs the action on the window fenster gives once it is shown (a window shown modally by
// the code under test); looks every 5 ms.
void sobald_gezeigt(std::function<QWidget*()> fenster, std::function<void(QWidget*)> aktion);

// Files as a usual system makes them: the umask 022 for the life of the object, which
// also records the mode of every file of the folders given as it stands at each write
// point of a whole-file write (its temporary file complete, the rename next): temporary
// files as "temporär <name>", the others by name, each with the mode last seen. modus()
// gives the permission bits of a file as octal text ("600"), "fehlt" for a missing one.
class Umask022 {
public:
    explicit Umask022(QStringList ordner = {});
    ~Umask022();
    Umask022(const Umask022&) = delete;
    Umask022& operator=(const Umask022&) = delete;
    static QString modus(const QString& pfad);
    // The modes of a database file and of its side files -wal and -shm.
    static QStringList datenbankmodi(const QString& pfad);
    // The modes seen at the write points, and of the folders' files at this call.
    std::map<QString, QString> modi();

private:
    void aufnehmen();
    QStringList ordner_;
    std::map<QString, QString> modi_;
    unsigned alt_;
};

// Types text into a widget key by key, as the user does (each character one key press).
void zeichen_tippen(QWidget* feld, const QString& text);
// The object names of the inputs of fenster (line boxes and text areas) that hold text, but
// for those named in ausser.
QStringList gefuellte_eingaben(const QWidget* fenster, const QStringList& ausser = {});

// Makes a FIFO at pfad (a failure of the test when it cannot).
void fifo_anlegen(const QString& pfad);
// Runs handlung, which must wait on none of the FIFOs named: when it has not returned after
// sekunden, a reader that waits on one of them is let go (the FIFO is opened for writing and
// closed again, so that the reader sees an empty file) until handlung returns, and false is
// given. The test fails by a time limit of its own instead of hanging the suite.
bool ohne_warten(const QStringList& fifos, const std::function<void()>& handlung, int sekunden = 60);

class QLabel;
// The note a box shows when text was typed past its limit, checked as the user must see it:
// shown, naming the limit ("30 Zeichen"), right under the box (or right above it), across it,
// inside the window and above its other controls. Null (and a failure) when there is none.
QLabel* laengenhinweis_pruefen(QWidget* fenster, QWidget* box, int grenze);

// A screen of 1280 x 1024 pixels: a test that needs it runs in a process of its own started
// with that screen. bildschirm_1280x1024 says whether this process has it;
// mit_bildschirm_1280x1024 runs the tests the filter names in such a process and fails
// unless they all ran and passed.
bool bildschirm_1280x1024();
void mit_bildschirm_1280x1024(const QString& gtest_filter);
// The frame of the window, its title bar included, inside the screen's free area.
void im_bildschirm(const QWidget* w, const char* wann);
// The frame of a dialog or box (dialog) centred over the frame of the window it belongs to
// (bezug) as far as the screen's free area allows (a few pixels off), and inside that area.
void mittig_darueber(const QRect& dialog, const QRect& bezug);
