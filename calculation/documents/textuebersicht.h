#pragma once
// The document as plain text in fixed columns, as the text overview form132 shows it: the
// address block, customer and document number, object and project, then every line with
// quantity, text, unit price and total. Every row ends with CR LF.
#include <QString>

struct Kalkulationsdokument;

// Every row of a line's text is shown: a long text is not cut after some rows.
QString textuebersicht_bilden(const Kalkulationsdokument& d);
