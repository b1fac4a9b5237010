#pragma once
// Stand-ins for what the document-layout reader and writer call and that is not built
// yet: the firm master data and two hook procedures of the program's host module.
// They do nothing; the real procedures replace this file.
#include <QString>

void stammdaten_lesen();
void stammdaten_speichern();
void programm_einstellungen_lesen();
void programm_druckeinstellungen_schreiben(const QString& vorsatz);
