// SPDX-License-Identifier: MIT
#include "ProblemaDoLaboratorio.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "Aritmetica32.h"

namespace {

// A negative index would turn into a huge one here, so callers rely on the ranges that
// ValidarProblema checks.
std::size_t Indice(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// Nights of an artist already placed earlier in the same house.
std::int32_t ContarRepeticoes(const TCasaDoLaboratorio& casa, std::vector<std::int32_t>& contagem)
{
    // Needs contagem all zeros on entry, with an entry for each artist. An artist with n nights
    // adds n - 1: artists 3, 5, 3, 3 give 2.
    std::int32_t repeticoes = 0;
    for (const TNoiteDoLaboratorio& noite : casa.Noites.Itens())
        if (++contagem[Indice(noite.Artista)] > 1)
            ++repeticoes;
    // Clears only the entries this house touched, so the cost follows its nights and not the
    // number of artists. Without it the next house would count these nights as its own.
    for (const TNoiteDoLaboratorio& noite : casa.Noites.Itens())
        contagem[Indice(noite.Artista)] = 0;
    return repeticoes;
}

// Consecutive nights whose artists share a style.
std::int32_t ContarVizinhas(const TProblema& problema, const TCasaDoLaboratorio& casa)
{
    // Compares the artists' styles, not the styles the nights want. Starting at 1 leaves a
    // one-night house at 0, and a run of three equal styles gives 2.
    std::int32_t vizinhas = 0;
    const std::vector<TNoiteDoLaboratorio>& noites = casa.Noites.Itens();
    for (std::size_t k = 1; k < noites.size(); ++k)
        if (problema.EstiloDoArtista[Indice(noites[k - 1].Artista)] ==
            problema.EstiloDoArtista[Indice(noites[k].Artista)])
            ++vizinhas;
    return vizinhas;
}

} // namespace

// The counting functions index by artist without checking, so a problem has to pass here before it
// is counted.
void ValidarProblema(const TProblema& problema)
{
    const std::int32_t casas = problema.Inicial.Count();
    if (casas < 2)
        throw std::invalid_argument("a problem needs at least two houses to exchange nights between, has " +
                                    std::to_string(casas));
    const auto artistas = static_cast<std::int32_t>(problema.EstiloDoArtista.size());
    for (std::int32_t estilo : problema.EstiloDoArtista)
        if (estilo < 0 || estilo >= problema.Estilos)
            throw std::invalid_argument("an artist's style " + std::to_string(estilo) + " is not below " +
                                        std::to_string(problema.Estilos));
    for (std::int32_t c = 0; c < casas; ++c) {
        // A draw among 0 nights still returns position 0, which an empty house does not have.
        if (problema.Inicial[c].Noites.Count() == 0)
            throw std::invalid_argument("house " + std::to_string(c) + " has no night");
        for (const TNoiteDoLaboratorio& noite : problema.Inicial[c].Noites.Itens()) {
            // With no artists at all, the first night is refused here.
            if (noite.Artista < 0 || noite.Artista >= artistas)
                throw std::invalid_argument("a night's artist " + std::to_string(noite.Artista) + " is not below " +
                                            std::to_string(artistas));
            if (noite.Estilo < 0 || noite.Estilo >= problema.Estilos)
                throw std::invalid_argument("a night's style " + std::to_string(noite.Estilo) + " is not below " +
                                            std::to_string(problema.Estilos));
        }
    }
}

std::int32_t ContarDiferentes(const TProblema& problema, const TCasasDoLaboratorio& casas)
{
    std::int32_t diferentes = 0;
    for (const TCasaDoLaboratorio& casa : casas.Itens())
        for (const TNoiteDoLaboratorio& noite : casa.Noites.Itens())
            if (problema.EstiloDoArtista[Indice(noite.Artista)] != noite.Estilo)
                diferentes = Somar32(diferentes, 1);
    return diferentes;
}

std::int32_t ContarPenalidade(const TProblema& problema, const TCasasDoLaboratorio& casas,
                              std::vector<std::int32_t>& contagem)
{
    // Under Ambas both flags hold, and one pair can count twice: the same artist on two
    // consecutive nights adds 1 as a repetition and 1 as neighbours. Under Nenhuma neither holds
    // and the result is 0.
    const bool repeticao = problema.Regra == TRegra::Repeticao || problema.Regra == TRegra::Ambas;
    const bool vizinhas = problema.Regra == TRegra::Vizinhas || problema.Regra == TRegra::Ambas;
    // A larger buffer is kept as it is, so one buffer can serve problems of different sizes as
    // long as it is all zeros. Rules without repetition never touch it.
    if (repeticao && contagem.size() < problema.EstiloDoArtista.size())
        contagem.assign(problema.EstiloDoArtista.size(), 0);
    std::int32_t penalidade = 0;
    for (const TCasaDoLaboratorio& casa : casas.Itens()) {
        if (repeticao)
            penalidade = Somar32(penalidade, ContarRepeticoes(casa, contagem));
        if (vizinhas)
            penalidade = Somar32(penalidade, ContarVizinhas(problema, casa));
    }
    return penalidade;
}

std::int32_t ContarPenalidade(const TProblema& problema, const TCasasDoLaboratorio& casas)
{
    // Allocates a new buffer at each call when repetitions count; repeated counting should use the
    // overload that takes one.
    std::vector<std::int32_t> contagem;
    return ContarPenalidade(problema, casas, contagem);
}
