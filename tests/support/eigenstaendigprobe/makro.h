#pragma once
// A macro of the tree.
#define PROBE_BREITE 7
