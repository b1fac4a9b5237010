/*
 * Turns transfers into the bytes of the DTAUS file and puts them on disk. The record structs write
 * and read themselves through Dtasatz, which starts blank and takes fields at fixed offsets.
 * dtaus_bilden joins the A record, the C records and the E record and gathers the totals on the
 * way; it rejects nothing, so dta_auswahl_pruefen and dta_ueberweisung_pruefen must run before it.
 * Dtausdatei needs the order oeffnen, schreiben, abschliessen; stopping earlier drops the
 * temporary file.
 */
#include "payments/dta.h"

#include "platform/geld.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The characters of the DTAUS set that stand for themselves, as a table of the ASCII codes.
constexpr std::array<bool, 128> zeichenvorrat_bauen() {
    std::array<bool, 128> t{};
    for (const char* c = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,&-/+*$%"; *c; ++c) t[size_t(*c)] = true;
    return t;
}
constexpr std::array<bool, 128> ZEICHENVORRAT = zeichenvorrat_bauen();

// The field forms of the layouts: a number right-aligned and zero-filled (a longer value
// loses its leftmost characters), a text left-aligned and blank-filled.
QString als_zahl(const QString& text, int n) { return (QString(n, u'0') + trimmen(text)).right(n); }
QString als_text(const QString& text, int n) { return (text + QString(n, u' ')).left(n); }
QString ganzzahl_feld(int64_t wert, int n) { return als_zahl(QString::number(wert), n); }

// One record being built or read: fields at their 0-based offsets, in code page 1252.
class Dtasatz {
public:
    explicit Dtasatz(int laenge) : b_(laenge, ' ') {}
    // Cuts or pads the input to the record length, so a truncated record yields blank fields,
    // which ganzzahl reads as 0.
    explicit Dtasatz(const QByteArray& b, int laenge) : b_(b.left(laenge)) { b_.resize(laenge, ' '); }
    Dtasatz& fest(int offset, const char* wert) { return roh(offset, wert); }
    // Padding comes before the conversion, which keeps the length: 12345 in a field of 10 becomes
    // 0000012345.
    Dtasatz& zahl(int offset, int n, const QString& text) { return roh(offset, dta_text_wandeln(als_zahl(text, n))); }
    Dtasatz& text(int offset, int n, const QString& text) { return roh(offset, dta_text_wandeln(als_text(text, n))); }
    Dtasatz& ungewandelt(int offset, int n, const QString& text) { return roh(offset, als_text(text, n)); }
    QString lesen(int offset, int n) const { return ansi_nach_text(b_.mid(offset, n)); }
    int64_t ganzzahl(int offset, int n) const { return b_.mid(offset, n).trimmed().toLongLong(); }
    const QByteArray& daten() const { return b_; }

private:
    // Replaces as many bytes as it puts in, so the record keeps its length and the later offsets
    // hold. The field must lie inside the record.
    Dtasatz& roh(int offset, const QString& wert) {
        const QByteArray w = text_nach_ansi(wert);
        b_.replace(offset, w.size(), w);
        return *this;
    }
    QByteArray b_;
};

// The folder of the file with "/" at its end.
QString ordner_abschluss_dta(const QString& ordner) {
    QString p = pfad_nativ(trimmen(ordner));
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

// Digits of other scripts fail too. An empty text also fails, which is how a missing account
// number is caught.
bool nur_ziffern(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The bank code (8 digits) and the account number (digits only) of a bank connection;
// wessen names whose it is in the message.
QString bankverbindung_pruefen(const QString& blz, const QString& konto, const QString& wessen) {
    const QString b = trimmen(blz);
    if (b.size() != 8 || !nur_ziffern(b))
        return QStringLiteral("Die Bankleitzahl ") + wessen + QStringLiteral(" muß aus 8 Ziffern bestehen !");
    if (!nur_ziffern(trimmen(konto)))
        return QStringLiteral("Die Kontonummer ") + wessen + QStringLiteral(" darf nur aus Ziffern bestehen !");
    return {};
}

}  // namespace

// Rejects both the initial index 0 and the value Letzter + 1, which the run stores when it finds
// no bank.
bool dta_bank_gueltig() { return DtaSummen.Bankindex >= 1 && DtaSummen.Bankindex <= Bankliste.Letzter; }

int eigene_bank_suchen(const QString& name) {
    if (name.isEmpty()) return -1;
    // The search starts at 1. The stored name is brought to 27 characters, so a shorter name must
    // be passed padded in the same way to match.
    for (int i = 1; i <= Bankliste.Letzter && i <= BANKLISTE_MAX; ++i)
        if (text_fest(Bankliste.Eintrag[size_t(i)].Name, 27) == name) return i;
    return -1;
}

// Upper case comes first, then the table, then the replacements, so ü turns into Ü and only then
// into ]: "Müller" gives "M]LLER". The fixed field widths depend on one character replacing one.
QString dta_text_wandeln(const QString& text) {
    QString t = text;
    for (QChar& c : t) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c == u'ä')
            c = u'Ä';
        else if (c == u'ö')
            c = u'Ö';
        else if (c == u'ü')
            c = u'Ü';
        if (c.unicode() < ZEICHENVORRAT.size() && ZEICHENVORRAT[c.unicode()]) continue;
        if (c == u'Ä')
            c = u'[';
        else if (c == u'Ö')
            c = u'\\';
        else if (c == u'Ü')
            c = u']';
        else if (c == u'ß')
            c = u'~';
        else
            c = u'.';
    }
    return t;
}

// "12 34-5" gives 1234: the blank is skipped and the hyphen ends the reading. A double holds whole
// numbers exactly up to 2 to the power of 53, far above a 10-digit account number.
double ziffernwert(const QString& text) {
    double wert = 0;
    for (QChar c : text) {
        if (c == u' ') continue;
        if (c < u'0' || c > u'9') break;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

int64_t betrag_in_pfennig(double betrag) { return in_cent(betrag); }

QByteArray DtaASatz::satz() const {
    Dtasatz s(DTA_A_LAENGE);
    s.fest(0, "0128").fest(4, "A").ungewandelt(5, 1, Kennzeichen).ungewandelt(6, 1, Absender).zahl(7, 8, BLZ);
    s.fest(15, "00000000").text(23, 27, Name).ungewandelt(50, 6, Datum.toString(QStringLiteral("ddMMyy")));
    s.zahl(60, 10, Konto);
    return s.daten();
}

DtaASatz DtaASatz::aus_satz(const QByteArray& satz) {
    const Dtasatz s(satz, DTA_A_LAENGE);
    DtaASatz a;
    a.Kennzeichen = s.lesen(5, 1);
    a.Absender = s.lesen(6, 1);
    a.BLZ = s.lesen(7, 8);
    a.Name = s.lesen(23, 27);
    a.Datum = QDate::fromString(s.lesen(50, 6), QStringLiteral("ddMMyy"));
    // The two-digit year is read as 19yy, so years before 1930 move up a century: 150325 is first
    // 1925 and becomes 2025, while 150395 stays 1995. The window is 1930 to 2029.
    if (a.Datum.isValid() && a.Datum.year() < 1930) a.Datum = a.Datum.addYears(100);
    a.Konto = s.lesen(60, 10);
    return a;
}

QByteArray DtaCSatz::satz() const {
    Dtasatz s(DTA_C_LAENGE);
    s.fest(0, "0245").fest(4, "C").zahl(5, 8, Erstbeauftragt_BLZ).zahl(13, 8, EMPF_BLZ).zahl(21, 10, EMPF_KONTO);
    // 1234.56 DM is 123456 pfennig and fills the field as 00000123456. More than 11 digits would
    // lose the leading ones, hence the upper limit in dta_ueberweisung_pruefen.
    s.fest(31, "0000000000000").ungewandelt(44, 5, Textschluessel).ungewandelt(50, 11, ganzzahl_feld(Pfennig, 11));
    s.zahl(61, 8, Auftr_BLZ).zahl(69, 10, Auftr_Konto).fest(79, "00000000000");
    s.text(93, 27, EMPF_NAME).text(128, 27, AG).text(155, 27, VERW1);
    s.fest(185, "02").fest(187, "02").text(189, 27, VERW2).fest(216, "02").text(218, 27, VERW3);
    return s.daten();
}

// Fields come back as the record holds them, with leading zeros and padding, and no step here
// turns ] back into Ü. The result need not equal the struct that was written.
DtaCSatz DtaCSatz::aus_satz(const QByteArray& satz) {
    const Dtasatz s(satz, DTA_C_LAENGE);
    DtaCSatz c;
    c.Erstbeauftragt_BLZ = s.lesen(5, 8);
    c.EMPF_BLZ = s.lesen(13, 8);
    c.EMPF_KONTO = s.lesen(21, 10);
    c.Textschluessel = s.lesen(44, 5);
    c.Pfennig = s.ganzzahl(50, 11);
    c.Auftr_BLZ = s.lesen(61, 8);
    c.Auftr_Konto = s.lesen(69, 10);
    c.EMPF_NAME = s.lesen(93, 27);
    c.AG = s.lesen(128, 27);
    c.VERW1 = s.lesen(155, 27);
    c.VERW2 = s.lesen(189, 27);
    c.VERW3 = s.lesen(218, 27);
    return c;
}

QByteArray DtaESatz::satz() const {
    Dtasatz s(DTA_E_LAENGE);
    s.fest(0, "0128").fest(4, "E").zahl(10, 7, QString::number(Anzahl)).zahl(17, 13, QString::number(Summe));
    s.zahl(30, 17, QString::number(Kontensumme)).zahl(47, 17, QString::number(BLZ_Summe)).fest(64, "0000000000000");
    return s.daten();
}

DtaESatz DtaESatz::aus_satz(const QByteArray& satz) {
    const Dtasatz s(satz, DTA_E_LAENGE);
    DtaESatz e;
    e.Anzahl = s.ganzzahl(10, 7);
    e.Summe = s.ganzzahl(17, 13);
    e.Kontensumme = s.ganzzahl(30, 17);
    e.BLZ_Summe = s.ganzzahl(47, 17);
    return e;
}

QString dta_auswahl_pruefen(const DtaAuswahlSatz& auswahl, const BankSatz& bank) {
    // The range is tested first because zahlungsart_lastschrift answers false for an unknown index
    // such as 10, which would then pass for a credit transfer.
    if (auswahl.Zahlungsart < 0 || auswahl.Zahlungsart >= int(Textschluessel.size()))
        return QStringLiteral("Die Zahlungsart ist unbekannt !");
    const bool lastschrift = auswahl.Lastschrift != 0;
    if (lastschrift != zahlungsart_lastschrift(auswahl.Zahlungsart))
        return lastschrift ? QStringLiteral("Zu einer Lastschrift gehört eine Lastschrift-Zahlungsart !")
                           : QStringLiteral("Zu einer Gutschrift gehört eine Gutschrift-Zahlungsart !");
    return bankverbindung_pruefen(bank.BLZ, bank.Konto, QStringLiteral("der Auftraggeberbank"));
}

QString dta_ueberweisung_pruefen(const UeberweisungSatz& u) {
    const QString bank = bankverbindung_pruefen(u.EMPF_BLZ, u.EMPF_KONTO, QStringLiteral("des Empfängers"));
    if (!bank.isEmpty()) return bank;
    // The negated comparison also refuses NaN. An amount of 0.004 is above 0 but rounds to 0
    // pfennig, which the second test catches.
    if (!(u.BETRAG > 0) || betrag_in_pfennig(u.BETRAG) < 1) return QStringLiteral("Der Betrag muß größer als 0 sein !");
    if (betrag_in_pfennig(u.BETRAG) > 99999999999LL) return QStringLiteral("Der Betrag ist zu groß !");
    return {};
}

// Builds the file in memory and touches no disk. Without transfers it is the A and E records
// alone, 256 bytes. Two sets of totals run side by side: s in DM for the caller, e in pfennig for
// the trailer.
QByteArray dtaus_bilden(const QVector<UeberweisungSatz>& ueberweisungen, const BankSatz& bank,
                        const DtaAuswahlSatz& auswahl, const QString& firmenname, const QDate& heute,
                        DtaSummenSatz* summen) {
    QByteArray datei;
    datei.reserve(DTA_A_LAENGE + DTA_E_LAENGE + DTA_C_LAENGE * ueberweisungen.size());
    DtaASatz a;
    a.Kennzeichen = auswahl.Lastschrift == 0 ? QStringLiteral("G") : QStringLiteral("L");
    a.Absender = auswahl.Bankdiskette == 0 ? QStringLiteral("K") : QStringLiteral("B");
    a.BLZ = bank.BLZ;
    a.Name = firmenname;
    a.Datum = heute;
    a.Konto = bank.Konto;
    datei += a.satz();

    // Keeps the index inside the table even for a choice that was not checked.
    const int art = std::clamp<int>(auswahl.Zahlungsart, 0, int(Textschluessel.size()) - 1);
    DtaSummenSatz s;
    DtaESatz e;
    for (const UeberweisungSatz& u : ueberweisungen) {
        DtaCSatz c;
        c.Erstbeauftragt_BLZ = bank.BLZ;
        c.EMPF_BLZ = u.EMPF_BLZ;
        c.EMPF_KONTO = u.EMPF_KONTO;
        c.Textschluessel = QLatin1String(Textschluessel[size_t(art)].schluessel);
        c.Pfennig = betrag_in_pfennig(u.BETRAG);
        c.Auftr_BLZ = bank.BLZ;
        c.Auftr_Konto = bank.Konto;
        c.EMPF_NAME = u.EMPF_NAME;
        c.AG = u.AG;
        c.VERW1 = u.VERW1;
        c.VERW2 = u.VERW2;
        c.VERW3 = u.VERW3;
        datei += c.satz();
        ++s.Anzahl;
        s.Summe = (Geld::aus_wert(s.Summe) + Geld::aus_wert(u.BETRAG)).wert();
        s.Kontensumme += ziffernwert(u.EMPF_KONTO);
        s.BLZ_Summe += ziffernwert(u.EMPF_BLZ);
        // Adds the same rounded pfennig that the C record carries, so adding up the records gives
        // exactly the trailer's sum.
        e.Summe += c.Pfennig;
    }
    e.Anzahl = ueberweisungen.size();
    // Both sums are whole numbers held in a double: accounts 12345 and 67890 give 80235. The
    // record needs them as integers.
    e.Kontensumme = static_cast<int64_t>(std::llround(s.Kontensumme));
    e.BLZ_Summe = static_cast<int64_t>(std::llround(s.BLZ_Summe));
    datei += e.satz();
    // Bankindex is left as it was, since the position in Bankliste is not known here; the caller
    // has to set it.
    if (summen) {
        summen->Anzahl = s.Anzahl;
        summen->Summe = s.Summe;
        summen->Kontensumme = s.Kontensumme;
        summen->BLZ_Summe = s.BLZ_Summe;
        summen->Ueberweisungen = ueberweisungen;
    }
    return datei;
}

Dtausdatei::Dtausdatei(const QString& ordner) : ordner_(ordner_abschluss_dta(ordner)) {}

// Cleans up after a write that an exception cut short. After abschliessen there is nothing left to
// remove.
Dtausdatei::~Dtausdatei() { verwerfen(); }

// The source is left without descriptor and temporary name, so its destructor neither closes the
// file nor deletes it under the new owner.
Dtausdatei::Dtausdatei(Dtausdatei&& andere) noexcept
    : ordner_(std::move(andere.ordner_)),
      temp_(std::exchange(andere.temp_, {})),
      fd_(std::exchange(andere.fd_, -1)),
      laenge_(std::exchange(andere.laenge_, 0)) {}

Dtausdatei& Dtausdatei::operator=(Dtausdatei&& andere) noexcept {
    // Assigning an object to itself would otherwise discard its own file.
    if (this != &andere) {
        verwerfen();
        ordner_ = std::move(andere.ordner_);
        temp_ = std::exchange(andere.temp_, {});
        fd_ = std::exchange(andere.fd_, -1);
        laenge_ = std::exchange(andere.laenge_, 0);
    }
    return *this;
}

QString Dtausdatei::zielpfad() const { return ordner_ + QStringLiteral("DTAUS0"); }

// The temporary file lies in the target folder because a rename replaces the target in one step
// only within one file system.
void Dtausdatei::oeffnen() {
    verwerfen();
    const QFileInfo info(ordner_);
    if (ordner_.isEmpty() || !info.isDir()) throw Laufzeitfehler(76);
    // Never in place of a link: the file it points to would stay the bank's file.
    verknuepfung_abweisen(zielpfad());
    for (int versuch = 0; versuch < 20; ++versuch) {
        temp_ = ordner_ + QStringLiteral(".DTAUS0.") + QString::number(QRandomGenerator::global()->generate(), 16) +
                QStringLiteral(".tmp");
        // O_EXCL refuses a name that exists, so a file of another run is not overwritten; a new
        // random name is then tried, up to 20 times. Other errors end the loop, as a new name
        // would not help.
        fd_ = ::open(QFile::encodeName(temp_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0) break;
        if (errno != EEXIST) break;
    }
    // Held while it is written and until it has its name: a cleaner leaves it alone.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    if (fd_ < 0) {
        // errno is saved before another call can change it. The name is cleared because this
        // object created no such file, and verwerfen would otherwise unlink somebody else's.
        const int err = errno;
        temp_.clear();
        throw Laufzeitfehler(fehlernummer_aus_errno(err));
    }
    laenge_ = 0;
}

void Dtausdatei::schreiben(const QByteArray& daten) {
    if (fd_ < 0) throw Laufzeitfehler(52);
    const char* p = daten.constData();
    qsizetype rest = daten.size();
    while (rest > 0) {
        // pwrite may take fewer bytes than asked: if 512 of 768 go out, the other 256 follow at
        // offset 512. laenge_ carries over between calls, so repeated calls append.
        const ssize_t n = ::pwrite(fd_, p, size_t(rest), laenge_);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        }
        if (n == 0) throw Laufzeitfehler(61);
        p += n;
        rest -= n;
        laenge_ += n;
    }
}

void Dtausdatei::abschliessen() {
    if (fd_ < 0) throw Laufzeitfehler(52);
    // The bytes must be on disk before the rename, or a crash could leave DTAUS0 with incomplete
    // contents.
    if (::fsync(fd_) != 0) throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    if (!schreibpruefpunkt_erlaubt(zielpfad())) throw Laufzeitfehler(57);
    // Tested again because a link may have appeared since oeffnen. If a step up to the rename
    // throws, the temporary file stays until verwerfen removes it.
    verknuepfung_abweisen(zielpfad());
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(zielpfad()).constData()) != 0)
        throw Laufzeitfehler(fehlernummer_aus_errno(errno));
    // That name no longer exists; clearing it keeps a later verwerfen from trying to unlink it.
    temp_.clear();
    const int ordner = ::open(QFile::encodeName(ordner_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);  // the rename on disk; a folder that cannot be synced keeps it in the cache
        ::close(ordner);
    }
    ::close(fd_);
    fd_ = -1;
}

// Works in any state and more than once. It removes the temporary file alone and ignores a failed
// unlink, so the destructor can rely on it.
void Dtausdatei::verwerfen() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
    temp_.clear();
}

void dtaus_schreiben(const QString& ordner, const QByteArray& daten) {
    Dtausdatei datei(ordner);
    datei.oeffnen();
    datei.schreiben(daten);
    datei.abschliessen();
}
