#pragma once
// The names of the databases on the server, and which schema serves a database. The naming is
// described here alone; the functions that make the names are declared below and in
// datenbank.h (server_schema, server_schema_frueher).
//
// A NAME. Every database file becomes one schema, named by what the database is, the same on every
// workstation of the office whatever its folders are called:
// - a database of the program folder (the office's: one in the program folder, or one a module
//   names so) by its file name ("ARTIKEL.MDB"), or with the setting Programmordner by the setting
//   and its file name ("BUERO/ARTIKEL.MDB");
// - a client's by the office's setting, the client's key (its folder's name) and its file name
//   ("BUERO\FIRMA\KUNDENDI.MDB", without a setting "FIRMA\KUNDENDI.MDB"; earlier versions named
//   it by its folder and file alone, "FIRMA/KUNDENDI.MDB").
// The full name is upper case; the setting is read in one Unicode form (NFC: an umlaut as one
// character, however it was typed), so a setting typed either way names one database, and the keys
// of the clients are compared in that form. The server holds names of 63 bytes of UTF-8: a full
// name that fits is the name, exactly as every earlier version made it. A longer one
// (schemaname_bilden) keeps the front of the folder's part, then "~" and the first 8 hexadecimal
// digits of the SHA-256 of the whole full name, then "/" (a client's "\") and the file name where
// that leaves at least 8 bytes of the front ("LLLL…~3f2a9c1e/ARTIKEL.MDB"); otherwise the front of
// the whole and the digest. So two databases never share a name, and a setting that holds "~" is
// refused: it could name another setting's database. The tests hold a table of these names written out.
//
// EARLIER NAMES. The same database had other names in earlier versions, each looked at under the
// one lock before anything is decided:
// - the earlier naming by the folder the settings name for the database (server_schema_frueher,
//   "BIN/ARTIKEL.MDB"), or, where nothing lies there, by the program folder's own name, and by the
//   folders of other workstations ("<folder>/ARTIKEL.MDB"): the workstation's own earlier name is
//   taken over; another folder's is only named, since nothing tells whether it was a program
//   folder or a folder a client's database lay in;
// - a name cut to 63 bytes (schemaname_frueher_gekuerzt, schemanamen_gekuerzt): marked the office's,
//   it is taken over whole (a database of the same folder whose rows went with it finds the mark of
//   where it came from, and is told); with rows under the own name too, or without the mark, it is
//   named with the step, and nothing is opened (one that ends as a database's file does is that
//   file's whole name);
// - the name under a setting that is now refused, marked as the office's database: one with "~"
//   taken over into the name the workstation now gives it, whole; one under a client's key is that
//   client's database name too (the client's rows may lie in it), so it is only named, with both and
//   the one step;
// - the name under the setting in another Unicode form, marked so: taken over.
// - a client's name by folder and file without its office ("FIRMA/KUNDENDI.MDB", as earlier versions
//   named it): taken over into "BUERO\FIRMA\KUNDENDI.MDB" only where the server holds the databases
//   of this office alone (every database's mark counted, whatever its file: offices whose clients
//   have one key shared it; a database of the program folder that a version before the marks of
//   identity made under a setting counts by the setting its name holds, where the name holds it
//   whole); otherwise refused to every office, naming the offices and for each the
//   rename that gives it to that office, none for an office whose own database of the client is
//   there already (its rows are taken in by hand: nothing is renamed onto a name that is taken), and
//   served to none until then. Once given to an office (taken over, or renamed by the statement), its
//   mark says where it came from: another office that looks for it under that name is told where it
//   went, and asked before one is made new for it;
// - a schema under a name none of these, whose mark names exactly this database's identity (renamed
//   by hand): the only one is taken back under the own name; several are named, none opened.
// A schema counts as one of these names only when it is a database of this suite: it holds tables
// this layer made (the row key's index "<table>$$schluessel", or the count "$stand"). A schema of
// anything else is never taken over, renamed, dropped, written into or counted; under a name the
// workstation would take (its own, its earlier one, a cut one) it is named, and nothing is made.
//
// MARKS. The comment of a schema says what it is: SCHEMA_MIT_EINSTELLUNG, a database of the
// program folder under a setting; SCHEMA_NACH_ORDNER, one named by its folder (a client's);
// SCHEMA_NEU_ANGELEGT, written by an earlier version on every schema it made new; none, the office's
// by its file name or one of the earlier naming. A schema taken over keeps its marks (a mark of
// being made new aside) and gets the mark of where it came from (herkunft_kennzeichen); the
// database that went by that name is then told where it lies, and never made new empty beside it.
// Every schema this version makes, finds or takes over gets the mark of its identity besides
// (Datenbankidentitaet, below), in place of any identity an earlier version wrote.
//
// EARLIER WORKSTATIONS. The versions before this one look for a client's database under its name by
// folder and file ("FIRMA/KUNDENDI.MDB") and make it new and empty where nothing lies there; each of
// them refuses in words where a schema's mark says it was taken over from that name. So every
// client's database this version makes new, or finds under its own name while its mark names no
// office (given to the office by hand), carries that mark too: a workstation of an earlier version
// is told where the database lies, never given an empty one beside it. A database made new carries
// SCHEMA_NICHT_UEBERNOMMEN besides: nothing of the earlier name lies in it, and another office's
// database of that name is not said to have gone there. Nothing else is left under the earlier name:
// a schema there would be what those versions open (or name as something else), never the mark that
// tells them where the database went.
// Those versions take no lock while a database is open, and name their sessions on the server with no
// program; every session of this version names itself ("zelvo …"). A take-over renames or drops
// schemas a workstation of an earlier version may have open: its next access would meet a missing
// table. So while the server's database has another session that names no program (an earlier
// workstation, or a program that does not say what it is), no take-over is done: this workstation
// is refused in words, naming where the session comes from, and nothing is renamed; the next opening
// once those programs ended takes it over (Schemafall::frueher_geoeffnet).
//
// EVERY EARLIER NAME OF A SETTING. The two versions before this one named a database of the program
// folder under a setting by the setting's characters as typed, in whichever Unicode form, upper
// case: the one before last cut that full name to 63 bytes ("…/A" of "…/A01.MDB"; past the
// setting's own end every file of the folder shared one name), the last one made the name with the
// digest as this version does, of the form typed. For the setting in either form, those names are
// looked for (schemanamen_gekuerzt, the digest name of the other form among the folders' names), a
// setting with "~" or a client's key included. One marked as the program folder's and this suite's
// is taken over whole into the name this version gives, or where that cannot be, named with the one
// step that reaches it; nothing is made beside it. A setting with "~" is refused whatever lies
// there, and its refusal names where the data lie and the step: without the setting (or under a
// name without "~") a workstation finds a cut name whose "~" shows (marked the program folder's,
// whatever its shape) and takes it over; one whose "~" the digest hides is renamed by whoever looks
// after the server. A schema under a client's key and the file's name ("MIX/A01.MDB") is both the
// office's earlier name and that client's database name: the client's rows may lie in it with the
// office's, so it is named with both and the one step, never taken over.
//
// THE DECISION. The facts are gathered under the one lock of the database that every workstation
// takes, whatever its folders are called and whatever its settings say (datenbank_schemaname.cpp);
// which schema of the server is which of the names is sorted out here (schemas_zuordnen), and
// schema_waehlen decides from the facts alone and asks no server, so every workstation that sees the
// same facts decides the same. The decision returns its outcome and, for a refusal, the one step
// that reaches the data as data (Schemaschritt: the renames for whoever looks after the server, the
// setting to set, the program folder whose program opens it); the words are made from that data
// apart from the decision (schemawahl_worte, datenbank_schemaworte.cpp).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

inline const QString SCHEMA_MIT_EINSTELLUNG = QStringLiteral("zelvo: Programmordner");
inline const QString SCHEMA_NACH_ORDNER = QStringLiteral("zelvo: nach ihrem Ordner benannt");
inline const QString SCHEMA_NEU_ANGELEGT = QStringLiteral("zelvo: neu angelegt");
// The mark of a schema taken over from the name alt: "zelvo: übernommen aus 'alt'".
QString herkunft_kennzeichen(const QString& alt);
// Beside the mark of the earlier name on a client's database made new: nothing was taken over.
inline const QString SCHEMA_NICHT_UEBERNOMMEN = QStringLiteral("zelvo: leer begonnen, nichts übernommen");
// WHOSE IT IS. Every database on the server has one identity, of which its name, the lock every
// workstation takes before it decides over it, its mark and the comparison are all made
// (Datenbankidentitaet): the office (the setting Programmordner as typed, in the one form NFC, or
// none), what the database is (the program folder's, or a client's with the client's key) and the
// file. A database of the program folder is named "BUERO/ARTIKEL.MDB" (or "ARTIKEL.MDB" without the
// setting), a client's "BUERO\FIRMA\KUNDENDI.MDB" (or "FIRMA\KUNDENDI.MDB"): a program folder
// under the setting X and client X's folder are two identities, and two offices' clients of one
// key are two. The mark of a schema this version makes or takes over, written in the transaction
// that makes or takes it over: "zelvo: Identität Programmordner=BUERO Datei=ARTIKEL.MDB", a
// client's "zelvo: Identität Programmordner=BUERO Ordner=FIRMA Datei=KUNDENDI.MDB" ("%", blank
// and ";" written as "%25", "%20", "%3B"). The mark an earlier version wrote on a client's
// database ("Ordner=FIRMA Datei=KUNDENDI.MDB") names no office: it is read as that, a database
// without a known identity, whose office the decision must find. A schema with another identity is
// never taken over, served, counted or named, and never keeps a database from being made beside it.
struct Datenbankidentitaet {
    QString buero;  // the setting Programmordner as typed, NFC (empty: none)
    bool des_programmordners = false;
    QString mandant;  // a client's key (its folder's name)
    QString datei;    // the file's name
    // Whether the office is known: a client's mark of an earlier version names none.
    bool buero_bekannt = true;

    QString kennzeichen() const;
    // As identities are compared (empty: none that can be compared, the office unknown).
    QString schluessel() const;
    // The full name before the server's 63 bytes are minded, and the schema's name.
    QString voller_name() const;
    QString schemaname() const;
    // The keys of the locks a workstation takes in this order before it decides over the database:
    // the one earlier versions took (a client's: its name by folder and file; the program folder's:
    // its file), then the one of the name.
    QStringList sperren() const;
    // The identity a mark names, where it names one.
    static std::optional<Datenbankidentitaet> lesen(const QString& kommentar);
    // The program folder's database (mandant empty) or client mandant's of the office buero.
    static Datenbankidentitaet von(const QString& buero, bool des_programmordners, const QString& mandant,
                                   const QString& datei);
};
// The name earlier versions gave a database by the folder it lies in ("FIRMA/KUNDENDI.MDB").
QString name_nach_ordner(const QString& ordner, const QString& datei);
// The setting's part of a name, upper case, "ß" kept apart from "ss" as the file system keeps it.
QString einstellung_gross(const QString& einstellung);

// A session of another program on the server's database that names no program (the workstations of
// earlier versions name none; every program of this version names itself, and so do the tools of
// whoever looks after the server): it may have any of the server's databases open, under the name it
// had then. Where it comes from, as the server shows it.
struct Unbenannte_sitzung {
    QString adresse;     // the client's address (empty: the server does not show it)
    bool lokal = false;  // connected on the server's own machine, through its socket
};

// What the server holds under one name.
struct Schemastand {
    QString name;
    bool da = false;
    QString kennzeichen;  // the schema's comment
    // Its rows (the layer's own table "$stand" aside), where they were read; a count that could
    // not be read leaves it empty and says why in fehler (with the error's number).
    std::optional<int64_t> zeilen;
    int fehlernummer = 0;
    QString fehler;
    // Whether it is a database of this suite: it holds tables this layer made. A mark alone does
    // not make it one.
    bool der_suite = true;
    // Whether its rows were counted (zeilen, or fehler saying why not): a count not tried is
    // never said to be unreadable.
    bool gezaehlt = false;
    // The identity its mark names (Datenbankidentitaet::schluessel; empty: none, an earlier
    // version's), and its office where the mark names one (none: the mark names none).
    QString identitaet;
    std::optional<QString> buero;
};

struct Schemabefund {
    // What the caller asks: to make the database (Datenbank::anlegen), or to open it.
    bool anlegen = false;
    // A database of the program folder (the office's), or one named by its folder (a client's).
    bool des_programmordners = false;
    // The setting Programmordner of this workstation, in its one Unicode form (empty: none), for a
    // database of the program folder; buero: the same for every database (a client's office).
    QString einstellung;
    QString buero;
    // The database under the name this workstation gives it (server_schema).
    Schemastand eigen;
    // Under the file name alone, while the setting gives the database another name.
    std::optional<Schemastand> ohne_einstellung;
    // Under the earlier naming of this workstation: by the folder the settings name for it, or,
    // where nothing lies under that name, by the program folder's own name (where that is another).
    std::optional<Schemastand> frueher;
    // The database's file under the names of other folders (a database of the program folder
    // only): of the earlier naming of another workstation's program folder, made under another
    // setting, or a client's.
    std::vector<Schemastand> anderswo;
    // The keys of the office's clients (the names of their folders, upper case, in the one form).
    QStringList mandanten;
    // The names of the server's schemas that a name put aside may not take.
    QStringList vergeben;
    // Under the names an earlier version gave the database by cutting a name past the server's
    // 63 bytes (one cut name may have served several databases of a folder).
    std::vector<Schemastand> gekuerzt;
    // Schemas whose mark says they were taken over from the own name (herkunft_kennzeichen).
    std::vector<Schemastand> weitergegeben;
    // A database file of this workstation at the database's path (to be taken over), its path as
    // the user knows it and its rows (empty: they could not be counted).
    bool lokale_datei = false;
    QString dateipfad;
    std::optional<int64_t> dateizeilen;
    // The database's file name, upper case (empty: the own name's last part).
    QString datei;
    // The name of the folder the settings name for the database (a client's folder: its key).
    QString ordner;
    // Under the name an earlier version gave a setting with "ß" (upper case "SS"), which is also the
    // name of the setting written with "ss": no identity tells whose it is.
    std::optional<Schemastand> ss_frueher;
    // This file's databases of the program folder under other settings, or under none (their
    // identity says so): named, and asked about before one is made new.
    std::vector<Schemastand> andere_einstellungen;
    // Where the setting is refused (a client's key, a "~"): the facts a workstation without it
    // gathers from the same catalogue (befund_bilden), whose decision is the step the refusal
    // gives. Facts made otherwise lack it: the step is then only to remove the setting.
    std::shared_ptr<const Schemabefund> ohne_einstellung_befund;
    // The offices (settings as typed, "" for none) other than this one of which databases lie on the
    // server, of whatever file (their marks say so).
    QStringList andere_bueros;
    // A client's database: schemas of other offices whose mark says they were taken over from its
    // earlier name (given to that office, with what lay in it).
    std::vector<Schemastand> bei_anderem_buero;
    // Schemas under names none of the database's, whose mark names exactly its identity (renamed by
    // hand).
    std::vector<Schemastand> von_hand;
    // The other sessions on the server's database that name no program: while there is one, nothing
    // is renamed or dropped (a workstation of an earlier version would find its tables gone at its
    // next access, and be told only a table was missing).
    std::vector<Unbenannte_sitzung> unbenannte_sitzungen;
};
// The identity of the database the facts are about.
Datenbankidentitaet identitaet(const Schemabefund& b);
// The setting of a mark's identity of a database of the program folder as typed (empty: none);
// nothing where the mark names no such identity.
std::optional<QString> identitaet_einstellung(const QString& kennzeichen);

// What the facts are gathered for, before the server is asked: the workstation's setting and
// folders, the database's file.
struct Schemaanfrage {
    bool anlegen = false;
    bool des_programmordners = false;
    QString einstellung;     // Programmordner, in the one Unicode form (empty: none), of every database
    QString datei;           // the file's name
    QString ordner;          // the name of the folder the settings name for the database
    QString programmordner;  // the name of the program folder itself
    QStringList mandanten;   // the clients' keys, upper case, in the one form
    // A database file of this workstation at the database's path, its path and rows (see Schemabefund).
    bool lokale_datei = false;
    QString dateipfad;
    std::optional<int64_t> dateizeilen;
    // The note that the own database is empty beside the file's databases under other settings was
    // said in this program already (Schemawahl::leer_hinweis): whether it is empty is not asked again.
    bool leer_gesagt = false;
    // The other sessions on the server's database that name no program (see Schemabefund).
    std::vector<Unbenannte_sitzung> unbenannte_sitzungen;
};
// The facts with every name filled in and nothing there yet; frueher_programm: the earlier name by
// the program folder's own name, where that is another (taken as frueher where nothing lies under
// the folder the settings name).
Schemabefund befund_vorbereiten(const Schemaanfrage& anfrage, std::optional<Schemastand>* frueher_programm = nullptr);
// The names the facts ask the server about by name (the rest is found by a name's end or a mark).
QStringList befund_namen(const Schemabefund& befund, const std::optional<Schemastand>& frueher_programm);
// The schemas the server holds (any superset of those of the facts' names, those whose names end in
// "/<file>", whose mark names a take-over, or that are marked the program folder's under a name of
// 59 to 63 bytes) sorted into the facts: each under the name it is, the rest left aside.
void schemas_zuordnen(Schemabefund& befund, const std::vector<Schemastand>& gelesen,
                      const std::optional<Schemastand>& frueher_programm = std::nullopt);

// The facts the decision reads, made of the request and the server's catalogue alone (the schemas it
// holds, as schemas_zuordnen takes them), the one way the program and the tests gather them: the rows
// of the schemas the decision weighs are asked of zaehlen (which fills Schemastand::zeilen, or says
// why not), with whether the schema is to be held to the end of the transaction (sperren: it may be
// taken over). A schema that is not this suite's is never counted, nor held. Where only whether it
// is empty is weighed, that is asked of leer_fragen (which sets Schemastand::zeilen to 0 where the
// schema holds no row, and leaves it empty otherwise); without it, it is counted.
Schemabefund befund_bilden(const Schemaanfrage& anfrage, const std::vector<Schemastand>& katalog, bool sperren,
                           const std::function<void(Schemastand&, bool halten)>& zaehlen,
                           const std::function<void(Schemastand&)>& leer_fragen = {});

// The one step that reaches the data, as the one who reads the words takes it: first the renames by
// whoever looks after the server (ALTER SCHEMA von RENAME TO nach, in this order), then the setting
// Programmordner on every workstation, then a program of the named program folder opens the
// database (and takes it over).
struct Schemaschritt {
    std::vector<std::pair<QString, QString>> umbenennen;
    // The setting to set (empty: remove it); none: it stays. frei: any name the words describe (one
    // without "~", no client's key) serves, and einstellung holds one such; or, where it is empty,
    // the one the other workstations have, of which the words can say only how it begins.
    std::optional<QString> einstellung;
    bool frei = false;
    QString programm_ordner;
    // First the programs of earlier versions are ended at every workstation where they still run
    // (the sessions that name no program end with them).
    bool fruehere_beenden = false;
    bool leer() const { return umbenennen.empty() && !einstellung && programm_ordner.isEmpty() && !fruehere_beenden; }
};

// What the words of a decision tell (schemawahl_worte).
enum class Schemafall {
    nichts,                       // nothing to say
    umbenannt,                    // kommt came under the own name
    beide_uebernommen,            // the own name put aside (or gone), the earlier one came under it
    beide_beiseite,               // the earlier one put aside, the own one serves
    leere_ersetzt,                // an empty own one aside (or gone), the office's of another name came
    nicht_zaehlbar,               // a take-over whose rows could not be counted: nothing changed
    schon_da,                     // asked to make it, the server holds it under da_unter
    einstellung_nennt_fehlendes,  // the setting names a name the server lacks, the data lie without it
    anderswo,                     // the data under other folders' names (genannt)
    gemischt,                     // the office's and a client's in one schema
    fremd,                        // a schema of something else under a name the workstation would take
    tilde,                        // the setting holds "~"
    mandant,                      // the setting is a client's key
    anderer_art,                  // the client's name holds the office's database
    gekuerzt,                     // a cut name of an earlier version, not the office's by its mark
    gekuerzt_zweimal,             // the own name and a cut one, both with rows
    weitergegeben,                // the own name was taken over into another one
    andere_identitaet,            // the own name holds the database of another identity
    ss_mehrdeutig,                // the earlier name of a setting with "ß" is also the one of "ss"
    andere_einstellungen,         // the file's databases lie under other settings only (asked, or said)
    nicht_gefunden,               // nothing anywhere, and nothing may be made
    ohne_buero,                   // a client's database of an earlier version, other offices on the server
    von_hand_mehrere,             // several schemas renamed by hand carry this identity
    bei_anderem_buero,            // the client's earlier database was given to another office
    frueher_geoeffnet,            // a take-over while a workstation of an earlier version is connected
};

enum class Schemaausgang {
    finden,             // the schema of the own name serves
    uebernehmen,        // schemas are renamed (and one may go), then the own name serves
    anlegen,            // nothing under any name: made new under the own name
    datei_uebernehmen,  // nothing under any name: the workstation's file goes into the own name
    ablehnen,           // nothing changes; the error says why
};

// What a schema under another folder's name (Schemabefund::anderswo) is to a database of the
// program folder, by its name, its marks and the client list.
enum class Anderswo {
    nichts,                  // none of its names: a client's, another setting's, none of this suite's
    andere_einstellung,      // made under a setting this workstation lacks: said, with the setting
    anders_geschrieben,      // made under this workstation's setting in another Unicode form
    abgelehnte_einstellung,  // the office's, under a setting now refused (a client's key, a "~")
    gemischt,                // the same, marked a client's too: the client's rows lie in it
    frueher_benannt,         // of the earlier naming of a folder that may have been a program folder
};
struct Schemawahl {
    Schemaausgang ausgang = Schemaausgang::ablehnen;
    // uebernehmen, in this order: the schema put aside (renamed from, to), the one that comes
    // under the own name, and an empty one made new that goes (by its name after the renames).
    QString beiseite_von;
    QString beiseite_nach;
    QString kommt;
    QString loeschen;
    // The rows each schema named above held before (by its name before the renames).
    std::vector<std::pair<QString, int64_t>> zeilen;
    // The report of what was done or found (empty: nothing to say), or the error of ablehnen;
    // uebernommen: the report tells of a database taken over (else it is a note only).
    int fehlernummer = 0;
    QString text;
    bool uebernommen = false;
    // Whether the server holds the database under one of its names (the decision makes none), and
    // under which (the one that serves, or the first of those the error names).
    bool vorhanden = false;
    QString da_unter;
    // The mark of the schema under the own name once it is done (finden, uebernehmen, anlegen,
    // datei_uebernehmen).
    QString kennzeichen;
    // What the words tell, the schemas they name (the first the one the data lie in), and for a
    // refusal the one step that reaches the data, with any other step that reaches them too (auch).
    Schemafall fall = Schemafall::nichts;
    QStringList genannt;
    Schemaschritt schritt;
    std::vector<Schemaschritt> auch;
    // Besides: the workstation's own file named (its rows beside the server's), the schemas of a
    // setting now refused or cut named beside the one that serves, a schema of something else under
    // the workstation's earlier name named beside it.
    bool datei_genannt = false;
    QStringList daneben;
    QString fremd_daneben;
    // anlegen while the file's databases lie under other settings: the question asked first, and the
    // error if it is answered "Nein" (nothing is made then).
    QString frage;
    QString nein;
    // finden while the database holds no rows and the file's databases lie under other settings: the
    // note said once in each start of the program (leer_neben_anderen_hinweis).
    QString leer_hinweis;
    // What each schema named above (genannt, daneben, kommt) is to this database, as the decision
    // found it: the words read it from here and work out nothing again.
    std::vector<std::pair<QString, Anderswo>> arten;
    Anderswo art(const QString& name) const {
        for (const auto& [n, a] : arten)
            if (n == name) return a;
        return Anderswo::nichts;
    }
};

// The name of a schema for the full name of a database ("FOLDER/FILE" or "FILE", upper case, in
// the one Unicode form): see the naming above.
QString schemaname_bilden(const QString& voll);
// The name an earlier version gave it: cut to 63 bytes.
QString schemaname_frueher_gekuerzt(const QString& voll);
// The names the version before last gave a database of the program folder under the setting
// (either Unicode form, "~" too) by cutting: one for each form whose full name passes 63 bytes (a cut
// that ends as a database's file does is another database's whole name, and left out).
QStringList schemanamen_gekuerzt(const QString& einstellung, const QString& datei);
// Whether a name can be one the version before last cut from "<setting>/<file>" of a setting with
// "~": it holds a "~" that no digest made, and where it holds "/" it ends in a front part of the file.
bool gekuerzt_mit_tilde(const QString& name, const QString& datei);
// Whether a name can be one the version before last cut from "<setting>/<file>": 59 to 63 bytes, and
// where it holds "/" it ends in a front part of the file.
bool gekuerzte_form(const QString& name, const QString& datei);
// The words of a decision, made from its data and the facts (datenbank_schemaworte.cpp): from a table
// of one row for each kind of outcome (Schemawahl::fall), the sentence's pattern and the parts it names.
QString schemawahl_worte(const Schemabefund& befund, const Schemawahl& wahl);
// The question before a database of the program folder is made new while the file's databases lie
// under other settings only (Schemafall::andere_einstellungen): first the setting as typed beside the
// nearest other one (the fewest characters apart; "ohne Einstellung Programmordner" for none), the
// characters in which two settings differ marked "[ ]" (einstellungen_markiert), then what "Ja" does,
// in a few lines.
QString anlegen_frage(const Schemabefund& befund);
// The question before a client's database is made new while its earlier database was given to
// another office (Schemafall::bei_anderem_buero): where it went, what "Nein" leaves to do, and
// whether to make it new and empty all the same.
QString bei_anderem_buero_frage(const Schemabefund& befund, const Schemawahl& wahl);
std::pair<QString, QString> einstellungen_markiert(const QString& hier, const QString& dort);
// The note while the database under this workstation's setting holds no rows and the file's
// databases lie under other settings: the same first lines, then that it is empty, and that the
// note comes at each start until a row is stored (Schemawahl::leer_hinweis).
QString leer_neben_anderen_hinweis(const Schemabefund& befund);
// A row of that table: the kind of outcome, the sentence's pattern, and how many parts of the outcome
// and its step it names ("%1" the first).
struct Schemawortzeile {
    Schemafall fall = Schemafall::nichts;
    QString muster;
    int teile = 0;
};
std::vector<Schemawortzeile> schemawahl_wortzeilen();
// A step as the words give it, and as a sentence of its own.
QString schemaschritt_worte(const Schemaschritt& schritt);
// A schema's name as a statement takes it: in double quotes, a double quote doubled.
QString als_sql_name(const QString& name);
// A name in the one form in which names are compared: NFC, upper case.
QString name_einheitlich(const QString& name);

Anderswo anderswo_art(const Schemabefund& befund, const Schemastand& schema);
// Whether the decision may take a schema of that kind over (its tables are held while counted).
inline bool uebernehmbar(Anderswo art) {
    return art == Anderswo::anders_geschrieben || art == Anderswo::abgelehnte_einstellung;
}
// Whether the schema under the earlier naming of the folder the settings name is this database's,
// to be taken over: never one under a client's folder's name, nor one that workstations with the
// setting Programmordner work with.
bool frueher_uebernehmbar(const Schemabefund& befund);

// The decision from the facts alone.
Schemawahl schema_waehlen(const Schemabefund& befund);
