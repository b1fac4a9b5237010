#pragma once
// A header that names the record without including its header.
inline int kopf_wert(const Probezeile& z) { return z.wert; }
