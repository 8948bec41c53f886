// SPDX-License-Identifier: MIT
#include "UObjetos.h"

#include <stdexcept>

#include "Aritmetica32.h"
#include "Random.h"
#include "Recozimento.h"

// Builds the input data, fills a solution with a random placement, costs it, exchanges nights and
// copies it whole. A new solution has only named, empty houses until GerarInicial gives them
// nights; Avaliar then works down through the houses, leaving each one's figures stored beside the
// total. TrocarNoites moves nights without touching any figure, so a cost is current only after
// another Avaliar. TSimAnn hands the search itself to ExecutarRecozimento.
void TCasa::ContarDiferentes(const TEntrada& Entrada)
{
    Diferentes = 0;
    const std::int32_t noites = Noites.Count();
    for (std::int32_t i = 0; i < noites; ++i) {
        const TNoite& noite = Noites[i];
        // Artista serves as an index here, so a night still holding the -1 that GerarDados writes
        // cannot be counted; GerarInicial replaces it with a drawn artist.
        if (noite.Estilo != Entrada.Artistas[noite.Artista].Estilo)
            Diferentes = Somar32(Diferentes, 1);
    }
}

void TCasa::Avaliar(const TEntrada& Entrada, const TPesos& Pesos)
{
    ContarDiferentes(Entrada);
    Objetivo = Multiplicar32(Pesos.PesoEstilo, Diferentes);
}

void TEntrada::GerarDados()
{
    GerarDados(TTamanhoDaEntrada{});
}

void TEntrada::GerarDados(const TTamanhoDaEntrada& tamanho)
{
    // Styles are offset by three: artist 0 gets "A: 3", the style of night 3, so nights 0 to 2
    // match none of the artists made here. Records are appended, so a second call adds to the
    // first one's.
    for (std::int32_t i = 0; i < tamanho.Artistas; ++i)
        Artistas.Add(std::make_unique<TArtista>(
            TArtista{"Nome. do artista: " + std::to_string(i), "A: " + std::to_string(i + 3)}));
    for (std::int32_t k = 0; k < tamanho.Noites; ++k)
        Noites.Add(std::make_unique<TNoite>(TNoite{"A: " + std::to_string(k), -1}));
    for (std::int32_t h = 0; h < tamanho.Casas; ++h) {
        auto casa = std::make_unique<TCasa>();
        casa->Nome = "N. da casa: " + std::to_string(h);
        Casas.Add(std::move(casa));
    }
}

TSolucao::TSolucao(const TList<TCasa>& casas)
{
    const std::int32_t total = casas.Count();
    for (std::int32_t i = 0; i < total; ++i) {
        auto casa = std::make_unique<TCasa>();
        casa->Nome = casas[i].Nome;
        Casas.Add(std::move(casa));
    }
}

void TSolucao::GerarInicial(const TEntrada& Entrada)
{
    const std::int32_t casas = Casas.Count();
    for (std::int32_t c = 0; c < casas; ++c) {
        TList<TNoite>& noites = Casas[c].Noites;
        // Emptied first, so that a repeated call replaces the placement instead of lengthening it.
        noites.Clear();
        const std::int32_t total = Entrada.Noites.Count();
        // Each house receives its own copy of every night of the input, so 3 houses and 4 nights
        // make 12 records and 12 draws, taken house by house.
        for (std::int32_t k = 0; k < total; ++k)
            noites.Add(std::make_unique<TNoite>(TNoite{Entrada.Noites[k].Estilo, Random(Entrada.Artistas.Count())}));
    }
}

void TSolucao::CalcularPenalidade(const TEntrada&) {}

std::int32_t TSolucao::SomarCasas(const TEntrada& Entrada, const TPesos& Pesos)
{
    std::int32_t soma = 0;
    const std::int32_t casas = Casas.Count();
    for (std::int32_t c = 0; c < casas; ++c) {
        Casas[c].Avaliar(Entrada, Pesos);
        soma = Somar32(soma, Casas[c].Objetivo);
    }
    return soma;
}

void TSolucao::Avaliar(const TEntrada& Entrada, const TPesos& Pesos)
{
    // Runs before the sum below because the last step reads Penalidade. With weights 2 and 5,
    // houses with 3 and 1 mismatches and a penalty of 4, Custo is 6 + 2 + 20 = 28.
    CalcularPenalidade(Entrada);
    Custo = SomarCasas(Entrada, Pesos);
    Custo = Somar32(Custo, Multiplicar32(Pesos.PesoPenalidade, Penalidade));
}

void TSolucao::TrocarNoites(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA, std::int32_t NoiteB)
{
    // Every read that can fail comes first, so a bad index leaves both houses as they were.
    TCasa& casaA = Casas[CasaA];
    TNoite& x = casaA.Noites[NoiteA];
    TCasa& casaB = Casas[CasaB];
    TNoite& y = casaB.Noites[NoiteB];
    // Within one house the second position would be read after the first night has left, and
    // a night could be lost; an exchange always involves two houses.
    if (CasaA == CasaB)
        throw std::invalid_argument("TrocarNoites needs two different houses, got house " + std::to_string(CasaA) +
                                    " twice");

    // Remove looks for the record's address, so a night with equal contents is not taken by
    // mistake. Both nights are out before either is added, and each ends up last in its new house,
    // which changes the order but not the counts.
    std::unique_ptr<TNoite> noiteX = casaA.Noites.Remove(x);
    std::unique_ptr<TNoite> noiteY = casaB.Noites.Remove(y);
    casaA.Noites.Add(std::move(noiteY));
    casaB.Noites.Add(std::move(noiteX));
}

std::unique_ptr<TSolucao> TSolucao::Clonar() const
{
    // The constructor makes the same number of houses in the same order, so index c is valid in
    // both solutions below.
    auto copia = std::make_unique<TSolucao>(Casas);
    copia->Penalidade = Penalidade;
    copia->Custo = Custo;
    const std::int32_t casas = Casas.Count();
    for (std::int32_t c = 0; c < casas; ++c) {
        const TCasa& origem = Casas[c];
        TCasa& destino = copia->Casas[c];
        destino.Nome = origem.Nome;
        destino.Diferentes = origem.Diferentes;
        destino.Objetivo = origem.Objetivo;
        const std::int32_t noites = origem.Noites.Count();
        // A fresh record per night, so later exchanges in the copy leave the original alone.
        for (std::int32_t k = 0; k < noites; ++k)
            destino.Noites.Add(std::make_unique<TNoite>(origem.Noites[k]));
    }
    return copia;
}

void TSimAnn::Executar(std::int32_t Iteracoes, std::unique_ptr<TSolucao>& Solucao, double TempInicial, double TempFinal,
                       double Alfa, const TEntrada& Entrada, const TPesos& Pesos)
{
    // Gathers the loose settings into one record and passes no observer; the overload below takes
    // both from its caller.
    ExecutarRecozimento(
        Solucao,
        TParametrosDaBusca{.Iteracoes = Iteracoes, .TempInicial = TempInicial, .TempFinal = TempFinal, .Alfa = Alfa},
        Entrada, Pesos);
}

void TSimAnn::Executar(std::unique_ptr<TSolucao>& Solucao, const TParametrosDaBusca& parametros,
                       const TEntrada& Entrada, const TPesos& Pesos, const TObservacao& observar)
{
    ExecutarRecozimento(Solucao, parametros, Entrada, Pesos, observar);
}
