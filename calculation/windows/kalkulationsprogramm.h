#pragma once
// The calculation program QUOTR_NT: the beginning of a new document, the main-window
// refresh and the document commands (store, store under, open, load) as the worksheet and
// the main window call them.
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace kalkulation {

class Form73;

inline const QString KALKULATION_PROGRAMMNAME = QStringLiteral("QUOTRIX NT");

// With -1 asks "Wollen Sie wirklich ein neues Dokument beginnen ?" first.
void neues_dokument_fragen(int16_t fragen);
// The new document: an unsaved document is offered for storing first (Cancel, or a
// store that did not succeed, keeps it: false); then the document and its file name are
// emptied and the client is chosen again when the user wants to.
bool neues_dokument_beginnen();
// The store question of an unsaved document ("Wollen Sie dieses Dokument abspeichern ?",
// Yes/No/Cancel): true when the work may go on (stored, not wanted, or nothing to store).
bool ungespeichertes_dokument_sichern(Form73* arbeitsblatt);

// The databases of the current client (articles, sets, times, addresses, projects) closed,
// with the article texts: the program's listener of a change of client (the notifier's
// mandant_gewechselt, also at the program's end), at which their windows go by themselves.
void mandantenfenster_entladen();
// The client choice the program's hook mandant_auswaehlen shows in place of the client window
// Form87a (when set).
inline std::function<void()> Mandantenauswahl;
// The worksheet's caption, document kind and file list and the main window brought up to
// date: the program's listener of the notifier's hauptfenster_geaendert.
void hauptfenster_aktualisieren();

// The info database window when the info database is on, else its notice.
void infodatenbank_zeigen();
// The shared windows the menus open by name: Form19a, Form32, Form37, Form41, Form43,
// Form106, Form107 (modal).
void zusatzfenster_zeigen(const QString& name, QWidget* eltern);
// The start menu form80a, not modal.
void startmenue_zeigen();
// The article program's cost-kind names window, modeless.
void kostenartnamen_zeigen(QWidget* eltern);
// The main window's caption (the document name).
void hauptfenster_titel_setzen(const QString& titel);

// The document commands. dokument_speichern stores under Dokumentname, or asks for a
// name when there is none; true only when the file was written (then Dokument_gespeichert
// is -1). modus 0: the name from the file dialog, -1: built from the document.
bool dokument_speichern(Form73* arbeitsblatt, int16_t nachbereiten);
bool dokument_speichern_unter(Form73* arbeitsblatt, int16_t nachbereiten, int16_t modus);
// The file dialog, then dokument_laden; a cancelled dialog changes nothing but the name.
void dokument_oeffnen(Form73* arbeitsblatt);
// Empties the document and reads the file; true when the file was taken.
bool dokument_laden(QString& name, Form73* arbeitsblatt);

// The service window behind the access-code prompt.
void geheimeinstellungen_oeffnen();

}  // namespace kalkulation
