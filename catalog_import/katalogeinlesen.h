#pragma once
// The two runs as the wizards start them: the settings of the wizard's options page, the
// wizard's status page as the run's feedback, the client's article database as its store.
#include "catalog_import/katalogimport.h"

#include <cstdint>

// The settings of the next run, filled by the wizard from its controls.
inline Katalogeinstellungen Katalogeinstellung;
// The wizard's status page while a run goes; without one the run asks nothing (every
// question is taken as Yes) and shows nothing.
inline Katalogrueckmeldung* Katalogstatus = nullptr;
// What the last run did (shown on the done page).
inline Katalogbericht Letzter_Katalogbericht;
// The version mark of the last ELDANORM header read; kept from one run to the next.
inline QString Eldanorm_Versionsmerkmal;

// Reads the catalogue file datei of the folder into the article database. -1 when the
// file was read to its end; 0 when it does not exist (Letzter_Katalogbericht.datei_fehlt),
// or the run ended early (by the user, a question or an error, which was reported).
// The drive is not used: the folder is a full path.
int16_t datanorm_einlesen(const QString& laufwerk, const QString& ordner, const QString& datei);
// The same for ELDANORM (the wizard closes the article window after a run that reached
// the end).
int16_t eldanorm_einlesen(const QString& laufwerk, const QString& ordner, const QString& datei);
