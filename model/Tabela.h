// SPDX-License-Identifier: MIT
// The results table as texts: its header row and one row per house of a solution, five
// columns each, numbers as plain decimal digits. The results window and the command-line
// companion show the same table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "UObjetos.h"

using TLinhaDaTabela = std::array<std::string, 5>;

// "CASAS", "NOME", "N° de artista com estilo diferente da casa", "N° de noites", "Fnc. Objetivo"
// (UTF-8; the character after each N is the degree sign).
extern const TLinhaDaTabela kCabecalhoDaTabela;

// For the house at index h: "Casa h", its Nome, Diferentes, number of nights and Objetivo, as
// they stand (evaluate the solution first).
std::vector<TLinhaDaTabela> LinhasDaTabela(const TSolucao& solucao);
