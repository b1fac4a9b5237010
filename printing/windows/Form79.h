#pragma once
// The print preview: every page of a run, paged at full size in the window's eleven page
// boxes (the eleventh shows the pages from the eleventh on), a reduced whole-page view at a
// chosen scale, and the scroll bars that move either.
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QGroupBox;

namespace druck {

class Seitenbildfeld;

class Form79 : public QWidget {
public:
    explicit Form79(QWidget* eltern = nullptr);
    static constexpr int BILDER = 11;
    // Scale factors of Option2(0) to Option2(5).
    static constexpr std::array<double, 6> FAKTOREN{0.3, 0.5, 0.7, 1, 1.5, 2};

    // The page shown, from 0.
    int angezeigt() const { return angezeigt_; }
    bool zoom() const { return zoom_ != 0; }
    void panel_setzen(const QString& text);
    void neu_zeichnen();

    void befehl2_klick();  // zoom on and off
    void befehl3_klick();  // one page back
    void befehl4_klick();  // one page forward
    void befehl5_klick();  // the scale choice
    void massstab_waehlen(int index);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void seite_zeigen();
    // The box that shows a page.
    Seitenbildfeld* kasten(int seite) const;
    void waagrecht_rollen(int wert);
    void senkrecht_rollen(int wert);
    QWidget* rollobjekt() const;

    std::array<Seitenbildfeld*, BILDER> bild1_{};
    Seitenbildfeld* bild_zoom1_ = nullptr;
    std::array<QRadioButton*, BILDER> option1_{};
    QPushButton *befehl3_ = nullptr, *befehl4_ = nullptr, *befehl5_ = nullptr;
    QLabel *label2_ = nullptr, *label4_ = nullptr;
    QGroupBox* panel1_ = nullptr;
    QScrollBar *hscroll1_ = nullptr, *vscroll1_ = nullptr;
    double seitenbreite_ = 0;  // twips
    double seitenhoehe_ = 0;
    int angezeigt_ = 0;
    int zoom_ = 0;
    uint64_t stand_ = 0;
};

}  // namespace druck
