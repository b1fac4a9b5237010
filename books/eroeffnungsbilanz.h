#pragma once
// The opening-balance takeover that follows the making of the next year. The closing
// module installs its preparation as the port Buecherports.eroeffnungsbilanz_vorbereiten
// (closing balances of the previous year into the takeover window Form69); until it is
// installed the year is stored and Form69 is asked for by name.

void eroeffnungsbilanz_vorbereiten();
