/*
 * Builds a read-only window for one document record and fills it from the shared Inforecordset.
 * The constructor creates empty display fields whose object names are the only link to the data:
 * fuellen looks them up by name and writes the record's values into them. dokument_anzeigen ties
 * the steps together by creating the window, showing it and then filling it. The window deletes
 * itself when closed and stores its geometry on the way out.
 */
#include "addresses/windows/Form_Dokument.h"

#include "addresses/infodatenbank.h"
#include "foundation/formate.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adressen {

namespace {
// The object name is the key by which fuellen finds the label later, so renaming one here without
// changing it there leaves that field empty. The parent owns the label. Its text can be selected
// for copying but not edited.
QLabel* anzeige(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
}  // namespace

QString infosumme_text(double wert) { return trimmen(betrag_formatieren(wert, 1, 0, 0, 2)); }

// A NULL date gives an empty text instead of being converted as a day number. Otherwise the number
// is cut to a whole day before conversion, so 5 March 2024 reads "05.03.2024".
QString infodatum_text(const Recordset& r, const QString& feld) {
    return r.ist_null(feld)
               ? QString()
               : datum_aus_tagnummer(static_cast<int64_t>(r.zahl(feld))).toString(QStringLiteral("dd.MM.yyyy"));
}

Form_Dokument::Form_Dokument(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form_Dokument"));
    setWindowTitle(QStringLiteral("Dokumentenanzeige"));
    // Closing destroys the object, so a pointer to this window must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, aufbau);
    QPushButton* ok =
        grundlage::dialogknopf(this, QStringLiteral("Befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    knoepfe->addWidget(ok);
    knoepfe->addStretch();
    // Goes through close() so that closeEvent runs and the geometry is stored.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* raster = new QGridLayout;
    aufbau->addLayout(raster);
    raster->addWidget(new QLabel(QStringLiteral("Datei"), this), 0, 0);
    raster->addWidget(anzeige(this, "Label23"), 0, 1);
    // The bytes of toUtf8() live only until the end of this statement; that is enough because
    // anzeige turns them into a QString of its own.
    for (int i = 1; i <= 3; ++i)
        raster->addWidget(anzeige(this, QStringLiteral("Label%1").arg(i).toUtf8().constData()), i, 1);
    raster->addWidget(anzeige(this, "Label5"), 4, 1);
    raster->addWidget(new QLabel(QStringLiteral("Nummer"), this), 0, 2);
    raster->addWidget(anzeige(this, "Label10"), 0, 3);
    raster->addWidget(new QLabel(QStringLiteral("Art"), this), 1, 2);
    QLabel* art = anzeige(this, "Label13");
    QFont fett = art->font();
    fett.setBold(true);
    art->setFont(fett);
    art->setStyleSheet(QStringLiteral("background: lightgrey"));
    raster->addWidget(art, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Datum"), this), 2, 2);
    raster->addWidget(anzeige(this, "Label11"), 2, 3);
    raster->addWidget(new QLabel(QStringLiteral("KD-Nr."), this), 3, 2);
    raster->addWidget(anzeige(this, "Label12"), 3, 3);
    raster->addWidget(new QLabel(QStringLiteral("Projekt"), this), 4, 2);
    raster->addWidget(anzeige(this, "Label15"), 4, 3);
    raster->addWidget(new QLabel(QStringLiteral("Objekt"), this), 5, 0);
    // Starts in column 1 and spans one row and three columns, so it fills columns 1 to 3.
    raster->addWidget(anzeige(this, "Text2"), 5, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Projekt"), this), 6, 0);
    raster->addWidget(anzeige(this, "Text3"), 6, 1, 1, 3);
    auto* langtext = new QPlainTextEdit(this);
    langtext->setObjectName(QStringLiteral("Text1"));
    langtext->setReadOnly(true);
    // Without wrapping and in a fixed-width font, text aligned with spaces keeps its columns; long
    // lines scroll sideways.
    langtext->setLineWrapMode(QPlainTextEdit::NoWrap);
    langtext->setFont(QFont(QStringLiteral("Courier New"), 8));
    aufbau->addWidget(langtext, 1);
    auto* unten = new QGridLayout;
    aufbau->addLayout(unten);
    unten->addWidget(new QLabel(QStringLiteral("Summe netto"), this), 0, 0);
    QLabel* netto = anzeige(this, "Label17");
    netto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unten->addWidget(netto, 0, 1);
    unten->addWidget(new QLabel(QStringLiteral("Summe brutto"), this), 0, 2);
    QLabel* brutto = anzeige(this, "Label19");
    brutto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unten->addWidget(brutto, 0, 3);
    // The name "Dokument" is also the one closeEvent stores the geometry under; keep both the
    // same.
    grundlage::datenfenster_platzieren(this, QStringLiteral("Dokument"), 7905, 6345, false);
}

// Returns true only when every field was written. Without a recordset or a matching record the
// fields stay untouched. The search moves the position of the shared recordset, which others using
// it will notice.
bool Form_Dokument::fuellen(int64_t nr) {
    if (!Inforecordset) return false;
    Recordset& r = *Inforecordset;
    try {
        if (!r.gehe_zu(nr)) {
            // A record stored after the last query is not in the set yet, so the query is repeated
            // once before giving up.
            r.neu_abfragen();
            if (!r.gehe_zu(nr)) return false;
        }
        auto setzen = [this](const char* name, const QString& text) {
            if (auto* l = findChild<QLabel*>(QString::fromUtf8(name))) l->setText(rechts_trimmen(text));
        };
        setzen("Label23", r.text(QStringLiteral("Adressat")));
        setzen("Label5", r.text(QStringLiteral("Ort")));
        setzen("Label13", r.text(QStringLiteral("Art")));
        setzen("Label11", infodatum_text(r, QStringLiteral("Datum1")));
        setzen("Label15", r.text(QStringLiteral("reserve2")));
        // Field and widget names are shifted here: field Text1 goes to label Text2, field Text2 to
        // label Text3, while the widget Text1 takes langtext.
        setzen("Text2", r.text(QStringLiteral("Text1")));
        setzen("Text3", r.text(QStringLiteral("Text2")));
        setzen("Label17", infosumme_text(r.zahl(QStringLiteral("Summe_netto"))));
        setzen("Label19", infosumme_text(r.zahl(QStringLiteral("Summe_brutto"))));
        findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
            ->setPlainText(rechts_trimmen(r.text(QStringLiteral("langtext"))));
        return true;
    } catch (const Datenbankfehler&) {
        return false;  // the view stays open with what it could show
    }
}

void Form_Dokument::closeEvent(QCloseEvent* ereignis) {
    grundlage::fenstergeometrie_sichern(this, QStringLiteral("Dokument"));
    QDialog::closeEvent(ereignis);
}

// The window has no parent and appears even when nr is not found, then with empty fields, as the
// result of fuellen is not passed on.
Form_Dokument* dokument_anzeigen(int64_t nr) {
    auto* f = new Form_Dokument();
    f->show();
    f->fuellen(nr);
    return f;
}

}  // namespace adressen
