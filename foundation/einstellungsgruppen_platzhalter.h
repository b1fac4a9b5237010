#pragma once
// Stand-ins for what the document-layout reader and writer call and that is not built
// yet: reading and storing the firm master data. They do nothing; the real procedures
// replace this file.
#include <QString>

void stammdaten_lesen();
void stammdaten_speichern();
