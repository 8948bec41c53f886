// SPDX-License-Identifier: MIT
// A view as the page's results window takes it after each click: its total, then a line per
// house of the table's five texts, tab-separated. Built by appending the texts the model already
// has, and split by the page in one pass: no JSON to write or parse on the way of a click.
//   "3250\nCasa 0\tN. da casa: 0\t12\t12\t600\nCasa 1\t…"
#pragma once

#include <string>

#include "Sessao.h"

// Throws std::logic_error for a text the page could not split back: one with a tab or a line
// break in it (the built-in names have none).
std::string ComoTextoDaJanela(const TFoto& foto);
