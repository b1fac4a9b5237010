/*
 * Shows the global Dokument as plain text in a tool window that does not block its caller. The
 * constructor builds the window and fills the box once from textuebersicht_bilden, so later
 * changes to the document do not reach a window already open.
 */
#include "calculation/windows/form132.h"

#include "calculation/documents/textuebersicht.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/windows/fensterdienste.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalkulation {

namespace {
// Sizes are given in twips; at 15 to the pixel, 9645 by 3675 becomes 643 by 245 pixels.
constexpr int FORM132_TWIPS_JE_PIXEL = 15;
}  // namespace

form132::form132(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form132"));
    setWindowTitle(QStringLiteral("Angebots-Übersicht"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing deletes the window, so it must be created with new, and a pointer to it must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(9645 / FORM132_TWIPS_JE_PIXEL, 3675 / FORM132_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    SSCommand1 = leistenknopf(this, leiste, "SSCommand1", "i_ok", QStringLiteral("OK"),
                              QStringLiteral("Das Modul wird beendet ..."), QStringLiteral("OK"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(SSCommand1, &QPushButton::clicked, this, &QDialog::close);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The columns line up only while rows stay unwrapped and characters are equally wide, hence
    // the scroll bars and the monospace hint should Courier New be absent.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont schrift(QStringLiteral("Courier New"), 12);
    schrift.setStyleHint(QFont::Monospace);
    Text1->setFont(schrift);
    aufbau->addWidget(Text1, 1);
    grundlage::fenster_positionieren(this, 1, -1);
    // The box shows the rows as they are built; on this system a row ends with a line feed.
    Text1->setPlainText(textuebersicht_bilden(Dokument).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void textuebersicht_zeigen(QWidget* eltern) {
    auto* f = new form132(eltern);
    f->show();
}

}  // namespace kalkulation
