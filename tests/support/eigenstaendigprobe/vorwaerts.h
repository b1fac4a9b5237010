#pragma once
// The record only declared.
struct Probezeile;
