/*
 * Shows a project list in a read-only grid. The derived window passes in heads, widths and a
 * reader function; filling calls that reader and keeps the result in the window, while the table
 * model holds only a pointer to it and builds cell texts on request. Each fill therefore takes the
 * list away from the model, replaces it and hands it back.
 */
#include "projects/windows/projektlistenfenster.h"

#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/eingabebox.h"
#include "projects/projektdatenbank.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace projekte {

Projektlistenmodell::Projektlistenmodell(const QStringList& koepfe, const QList<int>& rechts, QObject* eltern)
    : QAbstractTableModel(eltern), koepfe_(koepfe), rechts_(rechts) {}

int Projektlistenmodell::rowCount(const QModelIndex& eltern) const {
    // The table is flat: a cell has no rows below it.
    if (eltern.isValid()) return 0;
    // Head and sum row count even without a list; the sum row is then blank.
    return liste_ ? static_cast<int>(liste_->zeilen.size()) + 2 : 2;
}

int Projektlistenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(koepfe_.size());
}

// Grid column s shows value s - 1 of a row, as column 0 stays empty. With three rows read, grid
// row 0 is the heads, rows 1 to 3 are entries 0 to 2, row 4 is the sum and anything further is
// empty.
QString Projektlistenmodell::zelle(int zeile, int spalte) const {
    if (zeile < 0 || spalte <= 0 || spalte >= koepfe_.size()) return {};
    if (zeile == 0) return koepfe_[spalte];
    if (!liste_) return {};
    const int n = static_cast<int>(liste_->zeilen.size());
    if (zeile <= n) return liste_->zeilen[static_cast<size_t>(zeile - 1)].value(spalte - 1);
    return zeile == n + 1 ? liste_->summe.value(spalte - 1) : QString();
}

QVariant Projektlistenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    if (rolle == Qt::DisplayRole) return zelle(index.row(), index.column());
    // The numbers in rechts_ count the hidden column 0; the heads in row 0 keep the default
    // alignment.
    if (rolle == Qt::TextAlignmentRole && index.row() > 0 && rechts_.contains(index.column()))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

// The model does not own the list: it must stay alive and unchanged until the next call. The reset
// makes the view ask for the row count again.
void Projektlistenmodell::zeigen(const Projektliste* liste) {
    beginResetModel();
    liste_ = liste;
    endResetModel();
}

Projektlistenfenster::Projektlistenfenster(QWidget* eltern, const QString& name, const QString& titel,
                                           const QStringList& koepfe, const QList<int>& breiten,
                                           const QList<int>& rechts, Leser leser)
    : QDialog(eltern), leser_(std::move(leser)) {
    setObjectName(name);
    setWindowTitle(titel);
    setWindowFlag(Qt::Window);
    resize(531, 327);
    auto* aufbau = new QVBoxLayout(this);
    leiste_ = grundlage::menueleiste_anlegen(this, aufbau);
    ok_ = grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leiste_->addWidget(ok_);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    modell_ = new Projektlistenmodell(koepfe, rechts, this);
    gitter0 = new QTableView(this);
    gitter0->setObjectName(QStringLiteral("gitter(0)"));
    gitter0->horizontalHeader()->hide();
    gitter0->verticalHeader()->hide();
    // Every row as high as the font: the view then never measures the rows one by one.
    gitter0->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter0->verticalHeader()->setDefaultSectionSize(gitter0->fontMetrics().height() + 4);
    gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter0->setWordWrap(false);
    gitter0->setModel(modell_);
    aufbau->addWidget(gitter0, 1);
    // This has to follow setModel, since the header has no columns to size before it. A width of
    // 1500 becomes 100 pixels; a column without an entry in breiten gets 0.
    for (int s = 0; s < koepfe.size(); ++s) gitter0->setColumnWidth(s, breiten.value(s) / 15);  // twips to pixels
    gitter0->setColumnHidden(0, true);
}

QPushButton* Projektlistenfenster::knopf_anlegen(const QString& name, const QString& text) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    k->setIcon(grundlage::symbolbild_icon(QStringLiteral("i_nichts")));
    leiste_->addWidget(k);
    return k;
}

void Projektlistenfenster::liste_fuellen(const std::optional<QString>& nummer) {
    warten_beginnen();
    // A database that cannot be opened lists no row (its opening said why).
    static const Datenbank keine;
    // The model points at liste_, so it lets go before the assignment replaces the rows under it.
    modell_->zeigen(nullptr);
    liste_ = leser_(projektdatenbank_sicherstellen() ? Projektdatenbank : keine, nummer);
    modell_->zeigen(&liste_);
    warten_beenden();
}

void Projektlistenfenster::projekt_fragen() {
    const QString nummer = eingabebox_zeigen(QStringLiteral("Welches Projekt wollen Sie auflisten ?"),
                                             QStringLiteral("Projekt"), QString());
    // The number is passed on even when empty, so this path does not ask the reader for the list
    // of all projects.
    liste_fuellen(nummer);
}

}  // namespace projekte
