// SPDX-License-Identifier: MIT
// The windows' own words, beside the captions their layouts store (which stay exactly as stored,
// whatever the locale): written in English in the code, as the companion's are, and shown in
// European Portuguese, the windows' one language, from the program's catalogue, which is put in
// place when the first word is asked for.
#pragma once

#include <QString>

QString Texto(const char* ingles);

// Puts the catalogue in place now, before any word is asked for: the failure texts that a window's
// error box shows are looked up in it too.
void InstalarCatalogoDasJanelas();
