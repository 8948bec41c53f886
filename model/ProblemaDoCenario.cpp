// SPDX-License-Identifier: MIT
#include "ProblemaDoCenario.h"

#include <map>
#include <stdexcept>
#include <string>

#include "InstanciaDoLaboratorio.h"

// Turns a scenario's solution into a laboratory problem: the built-in instance supplies everything
// but the starting placement, which is rebuilt from the solution house by house, in night order.
// Style names become numbers through a map built from the scenario's input, and input that does
// not fit the built-in sizes throws std::invalid_argument.
TProblema ProblemaDoCenario(const TEntrada& entrada, const TSolucao& solucao, TRegra regra)
{
    TProblema p = CriarProblema(TDescricaoDaInstancia{}, regra);
    // The styles numbered as the built-in instance numbers them: in the order they first appear
    // among the artists, then among the nights.
    std::map<std::string, std::int32_t> numeros;
    // The size is read before the insertion, so a new style takes the next number and a repeated
    // one keeps its first: styles A, B, A, C give 0, 1, 0, 2.
    for (std::int32_t i = 0; i < entrada.Artistas.Count(); ++i)
        numeros.try_emplace(entrada.Artistas[i].Estilo, static_cast<std::int32_t>(numeros.size()));
    for (std::int32_t k = 0; k < entrada.Noites.Count(); ++k)
        numeros.try_emplace(entrada.Noites[k].Estilo, static_cast<std::int32_t>(numeros.size()));
    if (static_cast<std::int32_t>(numeros.size()) != p.Estilos ||
        entrada.Artistas.Count() != static_cast<std::int32_t>(p.EstiloDoArtista.size()))
        throw std::invalid_argument("the scenario's instance is not the built-in one");

    TCasasDoLaboratorio casas;
    for (std::int32_t h = 0; h < solucao.Casas.Count(); ++h) {
        TCasaDoLaboratorio casa;
        const TList<TNoite>& noites = solucao.Casas[h].Noites;
        for (std::int32_t k = 0; k < noites.Count(); ++k) {
            const TNoite& noite = noites[k];
            const auto estilo = numeros.find(noite.Estilo);
            // Tested before the push below, which dereferences the iterator.
            if (noite.Artista < 0 || noite.Artista >= entrada.Artistas.Count() || estilo == numeros.end())
                throw std::invalid_argument("night " + std::to_string(k) + " of house " + std::to_string(h) +
                                            " has no artist or style of the built-in instance");
            casa.Noites.Itens().push_back({noite.Artista, estilo->second});
        }
        casas.Itens().push_back(std::move(casa));
    }
    // Replaces the placement drawn by CriarProblema, so validation must come after it.
    p.Inicial = std::move(casas);
    ValidarProblema(p);
    return p;
}
