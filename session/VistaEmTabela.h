// SPDX-License-Identifier: MIT
// What the results window shows after an action as text for a terminal: the houses' table
// aligned in columns that fit 80 of them, and a search's figures in words.
#pragma once

#include <string>

#include "Sessao.h"

// An action's view, aligned for a terminal; with a search summary when one is given.
std::string ComoTabela(const TFoto& foto, const TResumoDaBusca* resumo);

// A search's figures in a line of text, as the table shows them under its view.
std::string ResumoDaBusca(const TResumoDaBusca& resumo);
