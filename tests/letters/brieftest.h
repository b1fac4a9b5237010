#pragma once
// What the letter tests share: fresh folders with the client FIRMA (client settings file
// ZELVO0.INI), an empty letter at its start state, the letter layout at its defaults, the
// info database off.
#include "testhilfe.h"

#include "letters/briefdatei.h"

class BriefTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client folder of FIRMA (with "/").
    QString mandantenordner() const { return programmordner() + QStringLiteral("FIRMA/"); }
};

// A letter with values that show code page, sign and order of the fields.
BriefdokumentSatz musterbrief();
