#include "platform/windows/meldungsfenster.h"

#include "platform/meldung.h"
#include "platform/windows/eingabefenster.h"
#include "platform/windows/speicherfenster.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace plattform {

QWidget* meldungsbezug() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    QWidget* einziges = nullptr;
    int sichtbar = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized()) continue;
        const Qt::WindowType art = w->windowType();
        if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::SplashScreen || art == Qt::Desktop) continue;
        if (qobject_cast<QMainWindow*>(w)) return w;
        einziges = w;
        ++sichtbar;
    }
    return sichtbar == 1 ? einziges : nullptr;
}

QPoint meldungsplatz(const QSize& groesse, const QRect& fenster, const QRect& bildschirm) {
    const QPoint mitte = fenster.isValid() ? fenster.center() : bildschirm.center();
    QRect platz(QPoint(0, 0), groesse);
    platz.moveCenter(mitte);
    if (bildschirm.isValid()) {
        if (platz.right() > bildschirm.right()) platz.moveRight(bildschirm.right());
        if (platz.bottom() > bildschirm.bottom()) platz.moveBottom(bildschirm.bottom());
        if (platz.left() < bildschirm.left()) platz.moveLeft(bildschirm.left());
        if (platz.top() < bildschirm.top()) platz.moveTop(bildschirm.top());
    }
    return platz.topLeft();
}

namespace {

// The box centred on its window once it has its size, whatever the window system would do.
class Meldungsbox : public QMessageBox {
public:
    explicit Meldungsbox(QWidget* bezug) : QMessageBox(bezug), bezug_(bezug) {}

protected:
    void showEvent(QShowEvent* ereignis) override {
        QMessageBox::showEvent(ereignis);
        const QScreen* schirm = bezug_ ? bezug_->screen() : screen();
        const QRect bildschirm = schirm ? schirm->availableGeometry() : QRect();
        move(meldungsplatz(frameGeometry().size(), bezug_ ? bezug_->frameGeometry() : QRect(), bildschirm));
    }

private:
    QPointer<QWidget> bezug_;
};

int zeigen(const QString& text, int stil, const QString& titel) {
    Meldungsbox box(meldungsbezug());
    box.setWindowTitle(titel);
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(t);
    switch (stil & 0x70) {
    case MB_KRITISCH: box.setIcon(QMessageBox::Critical); break;
    case MB_FRAGE: box.setIcon(QMessageBox::Question); break;
    case MB_AUSRUF: box.setIcon(QMessageBox::Warning); break;
    case MB_INFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Knopf {
        QString text;
        QMessageBox::ButtonRole rolle;
        int antwort;
    };
    QList<Knopf> knoepfe;
    const auto ok = Knopf{QStringLiteral("OK"), QMessageBox::AcceptRole, ANTWORT_OK};
    const auto abbrechen = Knopf{QStringLiteral("Abbrechen"), QMessageBox::RejectRole, ANTWORT_ABBRECHEN};
    const auto ja = Knopf{QStringLiteral("&Ja"), QMessageBox::YesRole, ANTWORT_JA};
    const auto nein = Knopf{QStringLiteral("&Nein"), QMessageBox::NoRole, ANTWORT_NEIN};
    const auto wiederholen = Knopf{QStringLiteral("&Wiederholen"), QMessageBox::AcceptRole, ANTWORT_WIEDERHOLEN};
    switch (stil & 7) {
    case MB_OKABBRECHEN: knoepfe = {ok, abbrechen}; break;
    case MB_ABBRUCHWIEDERHOLENIGNORIEREN:
        knoepfe = {{QStringLiteral("&Abbrechen"), QMessageBox::RejectRole, ANTWORT_ABBRUCH},
                   wiederholen,
                   {QStringLiteral("&Ignorieren"), QMessageBox::AcceptRole, ANTWORT_IGNORIEREN}};
        break;
    case MB_JANEINABBRECHEN: knoepfe = {ja, nein, abbrechen}; break;
    case MB_JANEIN: knoepfe = {ja, nein}; break;
    case MB_WIEDERHOLENABBRECHEN: knoepfe = {wiederholen, abbrechen}; break;
    default: knoepfe = {ok}; break;
    }
    QList<QPushButton*> gesetzt;
    for (const Knopf& k : knoepfe) gesetzt.append(box.addButton(k.text, k.rolle));
    const int standard = std::min<int>((stil & 768) >> 8, static_cast<int>(gesetzt.size()) - 1);
    box.setDefaultButton(gesetzt[standard]);
    box.exec();
    for (qsizetype i = 0; i < gesetzt.size(); ++i)
        if (box.clickedButton() == gesetzt[i]) return knoepfe[i].antwort;
    return (stil & 7) == MB_OK ? ANTWORT_OK : ANTWORT_ABBRECHEN;
}

}  // namespace

void meldungsfenster_einrichten() {
    meldungsanzeige_setzen(zeigen);
    eingabefenster_einrichten();
    speicherfenster_einrichten();
}

}  // namespace plattform
