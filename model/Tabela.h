// SPDX-License-Identifier: MIT
// The results table as texts: its header row and one row per house of a solution, five
// columns each, numbers as plain decimal digits. The results window and the command-line
// companion show the same table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "UObjetos.h"

// One row of the table, a text per column.
struct TLinhaDaTabela {
    std::string casa;       // "Casa h"
    std::string nome;       // the house's Nome
    std::string diferentes; // nights whose artist's style differs from the night's
    std::string noites;     // the house's number of nights
    std::string objetivo;   // the house's weighted objective

    // The texts in the table's column order, for a front end that lays them out.
    std::array<std::string_view, 5> Colunas() const { return {casa, nome, diferentes, noites, objetivo}; }
    bool operator==(const TLinhaDaTabela&) const = default;
};

// "CASAS", "NOME", "N° de artista com estilo diferente da casa", "N° de noites", "Fnc. Objetivo"
// (UTF-8; the character after each N is the degree sign).
extern const TLinhaDaTabela kCabecalhoDaTabela;

// For the house at index h: "Casa h", its Nome, Diferentes, number of nights and Objetivo, as
// they stand (evaluate the solution first).
std::vector<TLinhaDaTabela> LinhasDaTabela(const TSolucao& solucao);
