#pragma once
// The document commands of the calculation worksheet as the worksheet, the main window and
// the start menu call them: the beginning of a new document, store, store under, open and
// load. They work on the document and show it through the document's display
// (kalkulationsdokument.h, Anzeige); fenster is the window the file dialogs belong to.
#include <QString>

#include <cstdint>

class QWidget;

namespace kalkulation {

// With -1 asks "Wollen Sie wirklich ein neues Dokument beginnen ?" first.
void neues_dokument_fragen(QWidget* fenster, int16_t fragen);
// The new document: an unsaved document is offered for storing first (Cancel, or a
// store that did not succeed, keeps it: false); then the document and its file name are
// emptied and the client is chosen again when the user wants to; last the worksheet shown.
bool neues_dokument_beginnen(QWidget* fenster);
// The store question of an unsaved document ("Wollen Sie dieses Dokument abspeichern ?",
// Yes/No/Cancel): true when the work may go on (stored, not wanted, or nothing to store).
bool ungespeichertes_dokument_sichern(QWidget* fenster);

// dokument_speichern stores under Dokumentname, or asks for a name when there is none; true
// only when the file was written (then Dokument_gespeichert is -1). modus 0: the name from
// the file dialog, -1: built from the document.
bool dokument_speichern(QWidget* fenster, int16_t nachbereiten);
bool dokument_speichern_unter(QWidget* fenster, int16_t nachbereiten, int16_t modus);
// The client's settings loaded (mandant_einstellungen_laden), and the base hourly rates among
// them handed to the labour-times window: what the program runs at its start, at a change of
// client and when a new document chose one.
void mandant_einstellungen_uebernehmen();
// The base rates the client's settings hold now (read anew) become the document's hourly
// rates and the labour-times window's, and the worksheet lists their names: what a new
// document, the program's start and a file that stores no rates begin with.
void grundsaetze_uebernehmen();
// The file dialog, then dokument_laden; a cancelled dialog changes nothing but the name.
void dokument_oeffnen(QWidget* fenster);
// Empties the document and reads the file; true when the file was taken (the worksheet is
// then shown).
bool dokument_laden(QString& name, QWidget* fenster);

}  // namespace kalkulation
