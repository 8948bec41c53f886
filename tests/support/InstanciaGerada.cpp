// SPDX-License-Identifier: MIT
#include "InstanciaGerada.h"

#include <string>

// Builds the instance by index alone, so equal sizes give equal contents; a size of zero or less
// leaves its list empty.
std::unique_ptr<TEntrada> GerarInstancia(TamanhoInstancia tamanho)
{
    auto entrada = TEntrada::Create();
    // With 8 artists the styles run from "A: 3" to "A: 10", so of 12 nights, 0, 1, 2 and 11 match
    // no artist.
    for (std::int32_t i = 0; i < tamanho.artistas; ++i)
        entrada->Artistas.Add(std::make_unique<TArtista>(
            TArtista{"Nome. do artista: " + std::to_string(i), "A: " + std::to_string(i + 3)}));
    // -1 is no artist's index: the night starts unassigned.
    for (std::int32_t k = 0; k < tamanho.noites; ++k)
        entrada->Noites.Add(std::make_unique<TNoite>(TNoite{"A: " + std::to_string(k), -1}));
    for (std::int32_t h = 0; h < tamanho.casas; ++h) {
        auto casa = std::make_unique<TCasa>();
        casa->Nome = "N. da casa: " + std::to_string(h);
        entrada->Casas.Add(std::move(casa));
    }
    return entrada;
}

std::unique_ptr<TSolucao> GerarSolucao(const TEntrada& entrada)
{
    // Create receives the houses alone; the nights and artists come in with GerarInicial.
    auto solucao = TSolucao::Create(entrada.Casas);
    solucao->GerarInicial(entrada);
    return solucao;
}
