// SPDX-License-Identifier: MIT
#include "Tabela.h"

// Turns a solution into rows of text, one per house in index order. Figures are read as stored,
// never recomputed, and a solution without houses gives no rows; the header is kept apart from
// them.
const TLinhaDaTabela kCabecalhoDaTabela = {"CASAS", "NOME", "N\u00b0 de artista com estilo diferente da casa",
                                           "N\u00b0 de noites", "Fnc. Objetivo"};

std::vector<TLinhaDaTabela> LinhasDaTabela(const TSolucao& solucao)
{
    std::vector<TLinhaDaTabela> linhas;
    const std::int32_t casas = solucao.Casas.Count();
    for (std::int32_t h = 0; h < casas; ++h) {
        const TCasa& casa = solucao.Casas[h];
        linhas.push_back({"Casa " + std::to_string(h), casa.Nome, std::to_string(casa.Diferentes),
                          std::to_string(casa.Noites.Count()), std::to_string(casa.Objetivo)});
    }
    return linhas;
}
