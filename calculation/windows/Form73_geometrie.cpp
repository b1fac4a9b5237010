// Where the worksheet stands and how wide its grid columns are, kept in ZELVO_K.INI
// [Fenster] under the keys "Rechnung_..." in twips.
#include "calculation/windows/Form73.h"

#include "calculation/windows/arbeitsblattmodell.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QAbstractItemModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace kalkulation {

namespace {

const QString FENSTERDATEI = QStringLiteral("ZELVO_K.INI");
// Default widths in twips, one per grid column in grid order, used where the INI holds no
// "Rechnung_Gitter" key for that column. The array length is tied to GITTER_SPALTEN, and the loop
// below indexes it with the column number.
const std::array<int, GITTER_SPALTEN> Spaltenbreiten = {1, 500, 500, 700, 1000, 200, 5409, 1200, 1410, 230};

}  // namespace

void Form73::geometrie_lesen() {
    // The default passes through int16_t on its way in, so a default above 32767 twips would not
    // arrive as written.
    const auto zahl = [](const QString& schluessel, int vorgabe) {
        return static_cast<int>(
            ini_ganzzahl_lesen(QStringLiteral("Fenster"), schluessel, static_cast<int16_t>(vorgabe), FENSTERDATEI));
    };
    const int breite = zahl(QStringLiteral("Rechnung_Width"), 9975);
    const int hoehe = zahl(QStringLiteral("Rechnung_Height"), 6345);
    const int oben = zahl(QStringLiteral("Rechnung_Top"), 1040);
    // Left has to be read after Width, because its default centres the window: with the default
    // width of 9975 it is the screen's middle minus 4987.
    const int links = zahl(QStringLiteral("Rechnung_Left"), grundlage::bildschirmmitte_ermitteln() - breite / 2);
    setGeometry(pixel_aus_twips(std::max(0, links)), pixel_aus_twips(std::max(0, oben)),
                pixel_aus_twips(std::max(1500, breite)), pixel_aus_twips(std::max(1500, hoehe)));
    // Without a stored state the window opens maximized. A stored 1 (minimized) is not restored;
    // the window then opens with the normal geometry set above.
    const int zustand = zahl(QStringLiteral("Rechnung_WindowState"), 2);
    if (zustand == 2) setWindowState(Qt::WindowMaximized);
    for (int s = 0; s < GITTER_SPALTEN; ++s)
        Gitter0->setColumnWidth(s, std::max(1, pixel_aus_twips(zahl(QStringLiteral("Rechnung_Gitter%1").arg(s),
                                                                    Spaltenbreiten[static_cast<size_t>(s)]))));
    // Every amount shows whole: the number columns follow the rows drawn.
    zahlspalten_einpassen(0, Gitter0->model()->rowCount() - 1);
    // Both connections hold on to the model the grid has now, so the model must be set before this
    // method runs.
    connect(
        Gitter0->model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& oben, const QModelIndex& unten) { zahlspalten_einpassen(oben.row(), unten.row()); });
    connect(Gitter0->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int von, int bis) { zahlspalten_einpassen(von, bis); });
}

void Form73::zahlspalten_einpassen(int von, int bis) {
    // The margin a cell keeps on each side of its text, as the grid's style draws it.
    const int rand = 2 * (Gitter0->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Gitter0) + 1) + 2;
    const QFontMetrics metrik = Gitter0->fontMetrics();
    for (const int spalte : {4, 7, 8}) {
        // Starting from the present width means a column only ever grows here; a column the user
        // has widened keeps its width.
        int breite = Gitter0->columnWidth(spalte);
        // Model rows count from 0 while zeilenzelle is asked for r + 1. With an empty model bis is
        // -1 and the loop does not run.
        for (int r = std::max(0, von); r <= bis; ++r)
            breite = std::max(breite, metrik.horizontalAdvance(zeilenzelle(r + 1, spalte).trimmed()) + rand);
        if (breite > Gitter0->columnWidth(spalte)) Gitter0->setColumnWidth(spalte, breite);
    }
}

void Form73::geometrie_schreiben() {
    const auto schreiben = [](const QString& schluessel, int wert) {
        ini_schreiben(QStringLiteral("Fenster"), schluessel, zahl_text(wert), FENSTERDATEI);
    };
    QWidget* rahmen = parentWidget() ? parentWidget() : this;
    const int zustand = rahmen->isMaximized() ? 2 : rahmen->isMinimized() ? 1 : 0;
    // Position and size are written only in the normal state, so closing a maximized window leaves
    // the last normal geometry in the INI.
    if (zustand == 0) {
        schreiben(QStringLiteral("Rechnung_Top"), twips_aus_pixel(rahmen->y()));
        schreiben(QStringLiteral("Rechnung_Width"), twips_aus_pixel(rahmen->width()));
        schreiben(QStringLiteral("Rechnung_Height"), twips_aus_pixel(rahmen->height()));
        schreiben(QStringLiteral("Rechnung_Left"), twips_aus_pixel(rahmen->x()));
    }
    schreiben(QStringLiteral("Rechnung_WindowState"), zustand);
    for (int s = 0; s < GITTER_SPALTEN; ++s)
        schreiben(QStringLiteral("Rechnung_Gitter%1").arg(s), twips_aus_pixel(Gitter0->columnWidth(s)));
}

}  // namespace kalkulation
