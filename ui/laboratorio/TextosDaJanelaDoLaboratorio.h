// SPDX-License-Identifier: MIT
// The laboratory window's own words: written in English in the code, as the other windows' are,
// and shown in European Portuguese from the windows' catalogue, in a context of the
// laboratory's own. The room sits below the other windows, so it puts the catalogue in place
// itself, the first time a word is asked for.
#pragma once

#include <QString>

QString TextoDoLaboratorio(const char* ingles);

// Puts the catalogue in place now: the window's layout asks its captions of it as it is built.
void InstalarCatalogoDoLaboratorio();
