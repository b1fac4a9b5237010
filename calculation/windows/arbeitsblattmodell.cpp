/*
 * Presents the calculation document as a table without holding any cell text: each cell is worked
 * out from the global Dokument when the view asks for it. The model's one piece of state is the
 * row count it last announced to the view. Code that changes the document therefore calls one of
 * the refresh methods afterwards; they first bring that count in line with the document, then
 * report which cells to redraw. Until then the view goes on working with the old count.
 */
#include "calculation/windows/arbeitsblattmodell.h"

#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"

#include <algorithm>

namespace kalkulation {

namespace {

// The index is the column number used in the cases of zeilenzelle; column 0 has neither a heading
// nor cell text.
const std::array<QString, GITTER_SPALTEN> Spaltenkoepfe = {QString(),
                                                           QStringLiteral("Tit."),
                                                           QStringLiteral("Pos."),
                                                           QStringLiteral("Art."),
                                                           QStringLiteral("Menge"),
                                                           QStringLiteral("MeEinh."),
                                                           QStringLiteral("Bezeichnung"),
                                                           QStringLiteral("EP"),
                                                           QStringLiteral("GP"),
                                                           QStringLiteral("K")};

QString betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, preis_dezimalen()); }

}  // namespace

// Takes the line number from 1, while model rows count from 0. The range check also covers rows
// the view still asks for after the document has shrunk.
QString zeilenzelle(int n, int spalte) {
    // The entry row after the last line holds no line: it shows nothing.
    if (n < 1 || n > Dokument.Zeilenanzahl) return {};
    const Dokumentzeile& z = Dokument.zeile(n);
    switch (spalte) {
    case 1: return z.Titel >= 1 ? zahl_text(z.Titel) : QString();
    case 2: return z.Position + QStringLiteral("  ");
    case 3: return z.Artikelnummer;
    case 4: return betrag_formatieren(z.Menge, 0, 0, 0, mengen_dezimalen(z.Menge));
    // A unit appears only beside a quantity, so a position with quantity 0 leaves both its unit
    // and its meaning open to the EP column alone.
    case 5:
        return (z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) && z.Menge != 0 ? z.Mengeneinheit
                                                                                            : QString();
    case 6:
        // A page break is marked, with the words it holds after the mark.
        if (z.Zeilenart == ZA_SEITENVORSCHUB) {
            const QString text = zeilentext(z);
            return QStringLiteral("( - MANUELLER SEITENVORSCHUB - )") +
                   (text.trimmed().isEmpty() ? QString() : QLatin1Char(' ') + text);
        }
        return zeilentext(z);
    case 7: return position_kalkulierbar(z) ? betrag(z.EP) : QString();
    case 8:
        // Kinds that show a total are settled here; the switch below is reached only by the
        // others, which show a mark or nothing.
        if (gesamtpreis_gezeigt(z.Zeilenart)) return betrag(z.GP);
        switch (z.Zeilenart) {
        case ZA_ALTERNATIV: return z.EP > 0 ? QStringLiteral("NEP") : QString();
        case ZA_STRICH: return QStringLiteral("----------");
        case ZA_DOPPELSTRICH: return QStringLiteral("==========");
        default: return {};
        }
    // Only -1 counts as marked; another nonzero value shows nothing.
    case 9: return z.Markiert == -1 ? QStringLiteral("X") : QString();
    default: return {};
    }
}

Arbeitsblattmodell::Arbeitsblattmodell(QObject* eltern) : QAbstractTableModel(eltern) {
    zeilen_ = Dokument.Zeilenanzahl + 1;
}

int Arbeitsblattmodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int Arbeitsblattmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : GITTER_SPALTEN; }

QVariant Arbeitsblattmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    if (rolle == Qt::DisplayRole) {
        // The text of a cell shows its first line (a line ends at CR, LF or both, as a short
        // text read from a file ends at CR alone), " ..." when more text follows; the edit
        // panel shows the whole text.
        const QString text = zeilenzelle(index.row() + 1, index.column());
        // "Rohr\r\nDN 50" stops at 4 and shows "Rohr ..."; "Rohr\r\n" has only blanks after the
        // break and shows "Rohr".
        qsizetype umbruch = 0;
        while (umbruch < text.size() && text[umbruch] != QLatin1Char('\r') && text[umbruch] != QLatin1Char('\n'))
            ++umbruch;
        if (umbruch == text.size()) return text;
        return text.left(umbruch) + (text.mid(umbruch).trimmed().isEmpty() ? QString() : QStringLiteral(" ..."));
    }
    if (rolle == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case 2:
        case 4:
        case 7:
        case 8:
        case 9: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant Arbeitsblattmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle == Qt::DisplayRole) {
        if (richtung == Qt::Horizontal)
            return abschnitt >= 0 && abschnitt < GITTER_SPALTEN ? Spaltenkoepfe[abschnitt] : QString();
        // Row headings are the document's line numbers, so the entry row already carries the
        // number its line will get.
        return abschnitt + 1;
    }
    if (rolle == Qt::TextAlignmentRole && richtung == Qt::Horizontal) {
        if (abschnitt == 4 || abschnitt == 7 || abschnitt == 8) return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue((abschnitt == 2 || abschnitt == 9 ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    }
    return {};
}

void Arbeitsblattmodell::zeilen_abgleichen() {
    // The clamp leaves out the entry row once the document is full, as no further line could be
    // typed.
    const int soll = std::clamp<int>(Dokument.Zeilenanzahl + 1, 1, ZEILEN_HOECHSTZAHL);
    if (soll > zeilen_) {
        // Qt requires the begin call before the count changes and the end call after it. With 5
        // lines zeilen_ is 6; growing to 7 lines gives soll 8 and announces rows 6 to 7.
        beginInsertRows({}, zeilen_, soll - 1);
        zeilen_ = soll;
        endInsertRows();
    } else if (soll < zeilen_) {
        // Rows always go at the end, wherever the line was deleted, so the rows that moved up need
        // alle_neu to be redrawn.
        beginRemoveRows({}, soll, zeilen_ - 1);
        zeilen_ = soll;
        endRemoveRows();
    }
}

void Arbeitsblattmodell::zeile_neu(int n) {
    zeilen_abgleichen();
    // Checked after the count was matched, so the entry row is accepted and a line that has just
    // gone is ignored.
    if (n < 1 || n > zeilen_) return;
    emit dataChanged(index(n - 1, 0), index(n - 1, GITTER_SPALTEN - 1));
}

void Arbeitsblattmodell::alle_neu(int bis) {
    zeilen_abgleichen();
    // A bis beyond the last row is cut to it, since index() gives an invalid index for a row that
    // does not exist.
    const int letzte = bis > 0 ? std::min(bis, zeilen_) : zeilen_;
    if (letzte < 1) return;
    emit dataChanged(index(0, 0), index(letzte - 1, GITTER_SPALTEN - 1));
}

}  // namespace kalkulation
