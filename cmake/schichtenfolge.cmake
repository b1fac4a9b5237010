# The one order of the subsystem folders, from the bottom up, with what each folder's logic
# and windows hold, the subfolders' order and the include loops the layering check keeps,
# each with its reason, and the ways up with what each is for. Three readers take it:
#   - the top-level CMakeLists.txt adds the folders in this order (a folder's libraries are
#     defined before those of the folders above it, which link them);
#   - the layering check, cmake/schichten.cmake, checks every include against it;
#   - the map of the house, docs/architektur.md, is made from it by cmake/architektur.cmake
#     (the test Architektur.Aktuell fails while the map is not current, and when a way up of
#     the sources is missing here: cmake/wege.cmake reads them).
# A new subsystem folder is added here at its place, with its two texts; a folder missing
# from the order stands above all of them. The texts hold no semicolon.

set(ZELVO_SCHICHTEN)
set(ZELVO_UNTERSCHICHTEN)
set(ZELVO_BEKANNTE_SCHLEIFEN)
set(ZELVO_SCHLEIFENEINTRAEGE)
set(ZELVO_WEGE_LISTE)

# zelvo_schicht(<folder> LOGIK "<what its logic holds>" FENSTER "<what its windows/ hold>")
macro(zelvo_schicht _zs_ordner)
  cmake_parse_arguments(_zs "" "LOGIK;FENSTER" "" ${ARGN})
  if(NOT _zs_LOGIK OR NOT _zs_FENSTER OR _zs_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "schichtenfolge.cmake: ${_zs_ordner} needs LOGIK \"...\" and FENSTER \"...\", without a semicolon")
  endif()
  list(APPEND ZELVO_SCHICHTEN ${_zs_ordner})
  set(ZELVO_SCHICHT_LOGIK_${_zs_ordner} "${_zs_LOGIK}")
  set(ZELVO_SCHICHT_FENSTER_${_zs_ordner} "${_zs_FENSTER}")
endmacro()

# The names and the reason of an entry: _zs_UNPARSED_ARGUMENTS and _zs_GRUND. A name that is no
# path is a piece of a reason cut at a semicolon.
macro(_zelvo_namen_mit_grund _zs_eintrag)
  cmake_parse_arguments(_zs "" "GRUND" "" ${ARGN})
  foreach(_zs_name ${_zs_UNPARSED_ARGUMENTS})
    if(NOT _zs_name MATCHES "^[A-Za-z0-9_/]+$")
      message(FATAL_ERROR "schichtenfolge.cmake: ${_zs_eintrag} names \"${_zs_name}\" (a semicolon in its reason?)")
    endif()
  endforeach()
endmacro()

# zelvo_unterschichten(<folder> <subfolder>... GRUND "<why>"): the subfolders of a subsystem
# folder in an order of their own; the logic of an earlier one never includes a later one.
macro(zelvo_unterschichten _zs_ordner)
  _zelvo_namen_mit_grund(${_zs_ordner} ${ARGN})
  foreach(_zs_unter ${_zs_UNPARSED_ARGUMENTS})
    list(APPEND ZELVO_UNTERSCHICHTEN ${_zs_ordner}/${_zs_unter})
  endforeach()
  set(ZELVO_UNTERSCHICHTEN_GRUND_${_zs_ordner} "${_zs_GRUND}")
endmacro()

# zelvo_bekannte_schleife(<file> <included file>... GRUND "<why>"): an include loop within a
# folder that is known and still to be untied, by the includes that close it (files without
# their extension; a header and its source count as one file). No new one comes in: a loop
# is untied by moving what the lower file needs below it.
macro(zelvo_bekannte_schleife _zs_von)
  _zelvo_namen_mit_grund(${_zs_von} ${ARGN})
  foreach(_zs_nach ${_zs_UNPARSED_ARGUMENTS})
    list(APPEND ZELVO_BEKANNTE_SCHLEIFEN "${_zs_von}>${_zs_nach}")
  endforeach()
  list(LENGTH ZELVO_SCHLEIFENEINTRAEGE _zs_n)
  list(APPEND ZELVO_SCHLEIFENEINTRAEGE ${_zs_n})
  set(ZELVO_SCHLEIFE_VON_${_zs_n} ${_zs_von})
  set(ZELVO_SCHLEIFE_NACH_${_zs_n} ${_zs_UNPARSED_ARGUMENTS})
  set(ZELVO_SCHLEIFE_GRUND_${_zs_n} "${_zs_GRUND}")
endmacro()

# zelvo_weg(<name> ART <kind> ZWECK "<what it is for, who installs it>"): a way up the
# sources hold (cmake/wege.cmake finds them by kind and names the entry to add), named by its
# struct of calls, interface or class with signals, and otherwise by the variable, accessor or
# setter that holds its one call (a static member as Class::name), of one of these kinds:
#   haken       the hook set: what the shared units ask of every program
#   ports       a folder's struct of ports: what its logic asks of windows or folders above it
#   rahmen      the companion programs' start frame and main window
#   anzeige     the display of a document: what the window that shows it redraws
#   fenster     what a shared service or engine shows through the windows of its folder
#   melder      a notifier of one folder's windows: a window tells the others of its folder
#               that something changed (the notifier of every program is
#               foundation/benachrichtigung.h, read with its signals)
#   ersatz      no way up: a stand-in that only tests and benchmarks set
#   pruefpunkt  no way up: a point where tests look at the program's work or stop it
# A new one is added here at its kind, with its purpose; the map is then made anew.
set(ZELVO_WEGARTEN haken ports rahmen anzeige fenster melder ersatz pruefpunkt)
macro(zelvo_weg _zs_name)
  cmake_parse_arguments(_zw "" "ART;ZWECK" "" ${ARGN})
  if(NOT _zw_ART IN_LIST ZELVO_WEGARTEN OR NOT _zw_ZWECK OR _zw_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "schichtenfolge.cmake: the way ${_zs_name} needs ART <${ZELVO_WEGARTEN}> and ZWECK \"...\", without a semicolon")
  endif()
  list(APPEND ZELVO_WEGE_LISTE ${_zs_name})
  set(ZELVO_WEG_ART_${_zs_name} ${_zw_ART})
  set(ZELVO_WEG_ZWECK_${_zs_name} "${_zw_ZWECK}")
endmacro()

# The bookkeeping folders first: the print engine with the lists' frame below the books; the
# chart, the bookings and the closing each with the printouts of their own data; the lists of
# the side files and the print menu above them; the planning windows' buttons serve the
# payments' windows. Then the companion folders: the articles below the sets,
# the projects and the calculation that price with them, the catalogue import that fills
# them, the letters that take the calculation's documents, and the programs' own folders.
zelvo_schicht(platform
  LOGIK "what the old platform gave: the INI profile store, the code pages 1252 and 437, the old runtime's number, date and text rules, record files and locks, paths and whole-file writes, the database layer over SQLite and PostgreSQL, message box, input box, sound, help and program start as interfaces"
  FENSTER "the message box, the input box, the file dialog for outputs, the mouse pointer and the sounds drawn with the running program's widgets")
zelvo_schicht(foundation
  LOGIK "what every program shares: the client list and client context, the settings groups and their store, master data, number ranges, document kinds, tax keys, access codes, the text side files' loader, the message and file services, the start steps, the hook set (hostmodul.h) and the notifier through which shared units announce a change (benachrichtigung.h)"
  FENSTER "the shared windows and the window kit: client selection, settings and master-data dialogs, number ranges, the wait window, help window and about box, grids, viewers and charts, the data-window kit, the program frame and the companion programs' shell (begleitrahmen)")
zelvo_schicht(printing
  LOGIK "the print engine that every printout goes through, knowing nothing of the books: operations in twips to a sink, the printer and PDF sinks, the preview pages, text fitting and breaking, the page head with the letterhead, the document header and the frame the accounting lists share (listenrahmen)"
  FENSTER "the printer choice, the print set-up, the preview, the letterhead and page layout editors, and what connects the engine to them")
zelvo_schicht(addresses
  LOGIK "the address book shared by every program: the address database ADRESSEN.MDB, the info database INFO.MDB of stored documents, the older address files, the hand-over of a picked address and the ports through which the databases show the address book and the info window (adressenports.h)"
  FENSTER "the address book, the info database and the document view, and what the header dialogs and data windows share")
zelvo_schicht(books
  LOGIK "the books of a client year: record layouts of the year folder's files, posting (buchung_verbuchen), balances and their rebuild, opening and creating years, side files, the appointment list and its file, standing bookings, open items, backups and the invoice import, and the ports the program fills for them (buecherports.h)"
  FENSTER "the month choice, booking change, backup, rights, system report, editor and diagnostics windows, the code prompt of the year load and the closing of the program's windows by name")
zelvo_schicht(accounts
  LOGIK "the chart of accounts of a year: account types and the balance-sheet structures, creating and keeping accounts, the export chart (.KPL) and ready chart tables, the account selection and the annual VAT return's lines, the printouts of the chart, the structures and an account's statement and cash book, and the ports to the address book and the month choice (kontenports.h)"
  FENSTER "the chart window, the short chart, new account, account info, the export chart, the account pick, the two structure editors, and the kit the windows of the bookings, lists, closing and payments share with them (kontenfensterkit)")
zelvo_schicht(booking
  LOGIK "the booking entry's posting logic and templates, the rebuild of a year from its journal, reading the journal, account files, cash book, trial balance and sum lists back, and the printouts of the journal, trial balance, sum list and templates"
  FENSTER "the booking window Form2, the account statement, journal, trial balance, sum list, class totals, cash book, templates, standing bookings and year rebuild windows")
zelvo_schicht(closing
  LOGIK "the closings of a year: opening balance, month closing, interim balance, year-end closing, system accounts, key figures, account statistics and the cost-allocation sheet, and the printouts of the balance sheet and the month closing"
  FENSTER "the closing windows, the analyses and their charts, and the start assistant of a new user (form98b)")
zelvo_schicht(lists
  LOGIK "the lists of the year's side files printed through the print engine: open items, dunning letter, appointments, depreciation and budget"
  FENSTER "the print menu of the books, which starts every accounting list, and the list layout editor")
zelvo_schicht(planning
  LOGIK "the planning of the bookkeeping program: the reminder scan of the appointments, budget, depreciation, the interest and income-tax calculators and the personal-finance registers (contracts, magazines, exemption orders)"
  FENSTER "the appointment, reminder, budget, depreciation, calculator and register windows and the planning windows' button strip")
zelvo_schicht(payments
  LOGIK "payments and taxes: the pending transfers, the DTAUS file for the bank and its run, the transfer database, slips and their layout, posting executed transfers, the open-item lists' work, dunning texts, tax rates and the annual VAT return's computation, and the ports to their windows (zahlungsports.h)"
  FENSTER "the transfer, DTA run, transfer database, open-item, tax rate, VAT return and slip and dunning layout windows")
zelvo_schicht(articles
  LOGIK "the article database ARTIKEL.MDB shared by the article, calculation and project programs: its fields, key lists, discount rates, recalculation, price list and the hand-over of a picked article"
  FENSTER "the article window, the overview list, cost kinds, article texts, discount rates, recalculation, price list and its layout, and what the master windows share")
zelvo_schicht(article_sets
  LOGIK "the sets of articles and labour times (JUMBO.MDB, ZEITEN.MDB): their sums, hand-overs and the set printout"
  FENSTER "the set window, the labour-times window and the quantity prompt")
zelvo_schicht(projects
  LOGIK "the project database Projekt.MDB shared by the project, calculation and letter programs: master data, cost and service rows, sums, overviews, lists and printouts"
  FENSTER "the master data, cost and service entry, lists, overview, view and monitoring windows, and the project pick of the other programs")
zelvo_schicht(calculation
  LOGIK "the calculation document of offers and invoices: the worksheet's document and its pricing (worksheet/), the document kinds, the document file, the printout, the form layout, the settings and the invoice hand-over to the books (documents/)"
  FENSTER "the worksheet with its line grid, the pricing, overview, print, hand-over, layout and settings dialogs, the document commands (new, store, open) that the worksheet and the calculation program's main window and start menu call (dokumentablauf), and the shared windows their menus open (zusatzfenster). The main window and the start menu themselves are the program's, in programs/QUOTR_NT/")
zelvo_schicht(catalog_import
  LOGIK "the supplier catalogue import: one run over a DATANORM or ELDANORM file into the article database"
  FENSTER "the DATANORM and ELDANORM wizards and the supplier list")
zelvo_schicht(letters
  LOGIK "the letter in memory and its file (.RIF), its print layout and its printout through the print engine"
  FENSTER "the letter program's worksheet, letter-head dialog and layout editor, the letter flow (briefablauf) and the project pick")
zelvo_schicht(service
  LOGIK "the customer-service database KundenDi.MDB and the plant types of ANLAGTYP.KDA"
  FENSTER "the service-object, plant-type, maintenance-work and report windows, and the maintenance-work window and about box the program's menus open (kundendienstprogramm)")
zelvo_schicht(launcher
  LOGIK "the launcher bar: the programs it starts, its pictures and its settings in Leiste.INI"
  FENSTER "the options dialog and what the bar's two views share: the program buttons and the picture areas")

zelvo_unterschichten(calculation worksheet documents
  GRUND "the document kinds, file, printout and hand-over work on the worksheet's document and its pricing, never the other way round")


# The ways up, by kind; cmake/wege.cmake reads their calls from the sources.
zelvo_weg(Hostmodul ART haken
  ZWECK "what the shared units ask of every program, whatever program holds them: a window of a higher folder by name, an account pick or check, the program's own settings, paths and texts, the closing of its other windows. Each program installs its set at its start (hostmodul_einrichten), and a hook it leaves empty does nothing")
zelvo_weg(Buecherdienste ART ports
  ZWECK "what the books ask while a year is created, opened and closed: the system-accounts window, a due standing booking in the booking window, the opening-balance takeover, the code prompt, the stores of the chart's structures and of the year. Filled by the bookkeeping program and by the windows of the closing and the books that have them")
zelvo_weg(Kontendienste ART ports
  ZWECK "what the chart and its windows ask of the address book and of the month choice. Filled by adressdienste_einrichten (accounts/adressanbindung.h) at the bookkeeping program's start")
zelvo_weg(Zahlungsdienste ART ports
  ZWECK "what the DTA run asks of the payments' windows: its options dialog and the transfer database window. Filled by the payments' windows (payments_fenster_einrichten)")
zelvo_weg(Adressenfensterports ART ports
  ZWECK "how the address and info databases show the address book and the info window. Filled by the address book's windows (adressfenster_einrichten) at every program's start")
zelvo_weg(Artikelfensterports ART ports
  ZWECK "how the article database shows the article window for a pick. Filled by the article windows (artikelfenster_installieren)")
zelvo_weg(Jumbofensterports ART ports
  ZWECK "how the set and labour-time databases show their windows for a pick. Filled by the set windows")
zelvo_weg(Projektfensterports ART ports
  ZWECK "how the project database shows its master-data window. Filled by the project program at its start")
zelvo_weg(Kundendienstfensterports ART ports
  ZWECK "how the customer-service database shows its service-object window. Filled by the customer-service program at its start")
zelvo_weg(Terminfensterdienste ART ports
  ZWECK "the reminder scan's pop-up: the appointment window closed and the reminder shown, its choice returned. Filled by the planning windows (Form112)")
zelvo_weg(Begleitprogrammrahmen ART rahmen
  ZWECK "the steps of a companion program's start and change of client that are the program's own (its defaults, main window, beginning without a client, settings of the client found, last step), run by the companion shell (begleitprogramm_starten). Set by each companion program's host before the start")
zelvo_weg(Begleithauptfenster ART rahmen
  ZWECK "the main window of the running companion program as its shell keeps it: what its closing asks once the user confirmed the end (false keeps the program running) and what it does when the end is certain. Set by each companion program's main window or host")
zelvo_weg(Kalkulationsanzeige ART anzeige
  ZWECK "what the calculation document's logic has the window that shows it redraw: lines, sums, header, edit panel, caption. The worksheet Form73 installs it, the calculation program's main window the caption and the showing of the worksheet")
zelvo_weg(Briefanzeige ART anzeige
  ZWECK "what the letter's logic has the windows redraw or read: header, the subject and body boxes, the caption, the layout's fonts. The worksheet Form473 installs it, the letter program's main window the caption")
zelvo_weg(Dienstfenster ART fenster
  ZWECK "the windows of the shared services (foundation/meldungen.h): the wait window, the no-access and not-available notices. Installed by the foundation's windows (dienstfenster.cpp)")
zelvo_weg(Hauptfensterzugang ART fenster
  ZWECK "what the shared services write into the running program's main window: the status text, the help line. Installed by the main window (the bookkeeping program's, or the companion shell's)")
zelvo_weg(Druckbeobachter ART fenster
  ZWECK "what the print engine shows while it prints: the status line, the busy pointer, the printer choice, the print set-up, the preview, the PDF file dialog. Installed by the print windows (druckfenster_einrichten)")
zelvo_weg(meldungsanzeige_setzen ART fenster
  ZWECK "the message box of platform/meldung.h drawn with widgets. Installed by the platform's windows, replaced by tests to answer it")
zelvo_weg(eingabeanzeige_setzen ART fenster
  ZWECK "the input box of platform/eingabebox.h drawn with widgets. Installed by the platform's windows")
zelvo_weg(pruefanzeige_setzen ART fenster
  ZWECK "the input box of platform/eingabebox.h that checks its answer (a number asked by foundation/zahleingabe.h), drawn with widgets: a refused answer is said in the box's window, which stays open. Installed by the platform's windows")
zelvo_weg(speicheranzeige_setzen ART fenster
  ZWECK "the file dialog of an output (platform/speicherwahl.h). Installed by the platform's windows")
zelvo_weg(mauszeigeranzeige_setzen ART fenster
  ZWECK "the mouse pointer (platform/mauszeiger.h). Installed by the platform's windows")
zelvo_weg(klangspieler_setzen ART fenster
  ZWECK "the sounds (platform/klang.h). Installed by the platform's windows")
zelvo_weg(datenbank_wartehinweis_setzen ART fenster
  ZWECK "the note of the database layer (platform/datenbank.h) while it opens a lost connection to the server anew, in the status line. Installed by the foundation's program frame (datenbankhinweis_einrichten)")
zelvo_weg(Warteanzeige ART fenster
  ZWECK "the program's waits for its database server (platform/wartezeit.h) drawn with widgets: the windows painted between the slices of a wait, the user's input to them held back, the window that offers to cancel it. Installed by the platform's windows (warteanzeige_einrichten) at every program's start")
zelvo_weg(Datenbankmeldungen ART fenster
  ZWECK "the database layer's word that a lost connection to the server was opened anew (platform/datenbankmeldungen.h), sent once the work that opened it has returned: the data windows read their lists again. Heard by the data windows' refresh (foundation/windows/zeilenauffrischung.h) and the transfers window")
zelvo_weg(hilfeanzeige_setzen ART fenster
  ZWECK "the help window that shows a help context (platform/hilfe.h). Installed by the foundation's help window")
zelvo_weg(dateiauswahlanzeige_setzen ART fenster
  ZWECK "the file choice of the start steps (foundation/startschritte.h). Installed by the foundation's windows")
zelvo_weg(Kontenplananzeige ART melder
  ZWECK "the word of the new-account window Form13 to the open chart window Form7 to draw its class again, after an account was made with the chart to be updated on entry. Both windows are the chart's (accounts/windows/): no way up")
zelvo_weg(Programmstarter ART ersatz
  ZWECK "the start of another program: a process by default, a recording stand-in in tests")
zelvo_weg(druckerausgabe_setzen ART ersatz
  ZWECK "the print engine's output device: the printer by default, a recording one in tests and benchmarks")
zelvo_weg(datenbankbeobachter_setzen ART ersatz
  ZWECK "the database layer's operations watched by tests")
zelvo_weg(netzlaufwerkpruefung_setzen ART ersatz
  ZWECK "whether a database folder lies on a network drive: the file system asked by default, a stand-in in tests")
zelvo_weg(speicherplatzabfrage_setzen ART ersatz
  ZWECK "the free space of a drive: the file system by default, a stand-in in tests")
zelvo_weg(Druckausgabe ART ersatz
  ZWECK "the output device of the preview (vorschauausgabe_setzen): the preview pages by default, a recording one in tests. Its calls are those of every output of the print engine, the printer's too")
zelvo_weg(Standarddialog::drucker_einrichten_ersatz ART ersatz
  ZWECK "the printer set-up dialog of a window's common dialog (printing/windows/druckfensterhilfe.h): the platform's dialog while empty, an answer in tests")
zelvo_weg(Standarddialog::schrift_waehlen_ersatz ART ersatz
  ZWECK "the font dialog of a window's common dialog: the platform's dialog while empty, an answer in tests")
zelvo_weg(Standarddialog::pdf_datei_ersatz ART ersatz
  ZWECK "the file dialog for a PDF output of a window's common dialog: the platform's dialog while empty, an answer in tests")
zelvo_weg(schreibpruefpunkt ART pruefpunkt
  ZWECK "the look at a write before it takes effect, with the file's path (every file written whole, the books' header file, the DTAUS file: schreibpruefpunkt_erlaubt asks it): empty in the programs, set by tests that stop a store in its middle or make it fail")
zelvo_weg(lesepruefpunkt ART pruefpunkt
  ZWECK "the look at a read in one pass after each block, with the file's path (eigene_textzeilen_durchgehen: the search of the hand-over file): empty in the programs, set by tests that watch a program while it reads")
