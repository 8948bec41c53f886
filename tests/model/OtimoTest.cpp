// SPDX-License-Identifier: MIT
// The laboratory's optimum against every placement of tiny problems, and what the runs teach:
// a slow schedule finds the optimum, a search at temperature 0 can be trapped where annealing
// is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "InstanciaDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"

namespace {

// The least penalty over every order of the problem's nights dealt into its houses' sizes:
// every placement that exchanges can reach.
std::int32_t PenalidadePorExaustao(const TProblema& p)
{
    std::vector<TNoiteDoLaboratorio> noites;
    for (const TCasaDoLaboratorio& casa : p.Inicial.Itens())
        noites.insert(noites.end(), casa.Noites.Itens().begin(), casa.Noites.Itens().end());
    const auto menor = [](const TNoiteDoLaboratorio& x, const TNoiteDoLaboratorio& y) {
        return x.Artista != y.Artista ? x.Artista < y.Artista : x.Estilo < y.Estilo;
    };
    std::sort(noites.begin(), noites.end(), menor);
    TCasasDoLaboratorio casas = p.Inicial;
    std::vector<std::int32_t> contagem;
    std::int32_t minimo = ContarPenalidade(p, casas, contagem);
    do {
        std::size_t k = 0;
        for (TCasaDoLaboratorio& casa : casas.Itens())
            for (TNoiteDoLaboratorio& noite : casa.Noites.Itens())
                noite = noites[k++];
        minimo = std::min(minimo, ContarPenalidade(p, casas, contagem));
    } while (std::next_permutation(noites.begin(), noites.end(), menor));
    return minimo;
}

struct Minusculo {
    std::int32_t casas, noites, artistas, estilos;
    std::uint32_t semente;
};

class OtimoTest : public ::testing::TestWithParam<std::tuple<Minusculo, TRegra>> {};

TEST_P(OtimoTest, EqualsExhaustiveSearchOrBoundsItWhereNotExact)
{
    const auto& [m, regra] = GetParam();
    const TProblema p = CriarProblema({.Nome = "gerada",
                                       .Casas = m.casas,
                                       .Noites = m.noites,
                                       .Artistas = m.artistas,
                                       .Estilos = m.estilos,
                                       .Semente = m.semente},
                                      regra);
    const TPesos pesos{.PesoEstilo = 3, .PesoPenalidade = 10};
    const TOtimo otimo = CalcularOtimo(p, pesos);
    const std::int32_t exaustao = PenalidadePorExaustao(p);
    EXPECT_EQ(otimo.Custo, 3 * ContarDiferentes(p, p.Inicial) + 10 * otimo.Penalidade);
    if (regra == TRegra::Ambas) {
        EXPECT_FALSE(otimo.Exato);
        EXPECT_LE(otimo.Penalidade, exaustao);
    } else {
        EXPECT_TRUE(otimo.Exato);
        EXPECT_EQ(otimo.Penalidade, exaustao);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Minusculos, OtimoTest,
    ::testing::Combine(::testing::Values(Minusculo{2, 3, 2, 2, 1}, Minusculo{2, 4, 3, 2, 2}, Minusculo{3, 2, 3, 2, 3},
                                         Minusculo{2, 4, 2, 3, 4}, Minusculo{4, 2, 4, 2, 5}, Minusculo{2, 3, 5, 2, 6},
                                         Minusculo{3, 2, 2, 2, 7}, Minusculo{2, 4, 4, 4, 8}),
                       ::testing::Values(TRegra::Nenhuma, TRegra::Repeticao, TRegra::Vizinhas, TRegra::Ambas)));

TEST(OtimoDaEmbutidaTest, BuiltInInstanceHasAnExactOptimumUnderItsStart)
{
    for (TRegra regra : {TRegra::Repeticao, TRegra::Vizinhas}) {
        const TProblema p = CriarProblema({}, regra);
        const TOtimo otimo = CalcularOtimo(p, kPesos);
        EXPECT_TRUE(otimo.Exato);
        // Eight artists for twelve nights: every house repeats at least four.
        if (regra == TRegra::Repeticao) {
            EXPECT_EQ(otimo.Penalidade, 6 * 4);
        }
        EXPECT_LT(otimo.Penalidade, ContarPenalidade(p, p.Inicial)) << NomeDaRegra(regra);
    }
}

// How many of the seeds' runs end at the optimum.
int NoOtimo(const TProblema& p, TTipoDeCorrida tipo, const TEsquema& e, std::uint32_t sementes)
{
    const std::int32_t otimo = CalcularOtimo(p, e.Pesos).Custo;
    int vezes = 0;
    for (std::uint32_t s = 0; s < sementes; ++s)
        vezes += ExecutarCorrida(p, tipo, e, s).MelhorCusto == otimo;
    return vezes;
}

class CozimentoLentoTest : public ::testing::TestWithParam<std::tuple<std::uint32_t, TRegra>> {};

TEST_P(CozimentoLentoTest, ReachesTheOptimumInMostSeeds)
{
    const auto& [semente, regra] = GetParam();
    const TProblema p = CriarProblema(
        {.Nome = "gerada", .Casas = 3, .Noites = 4, .Artistas = 4, .Estilos = 3, .Semente = semente}, regra);
    const TEsquema lento = LerEsquema("inicial=300,final=5,alfa=0.95,iteracoes=40");
    EXPECT_GE(NoOtimo(p, TTipoDeCorrida::Recozimento, lento, 20), 16);
}

INSTANTIATE_TEST_SUITE_P(Pequenos, CozimentoLentoTest,
                         ::testing::Combine(::testing::Values(11u, 12u, 13u),
                                            ::testing::Values(TRegra::Repeticao, TRegra::Vizinhas)));

// Two houses of three nights; artist 0 plays style 1, artist 1 style 0. The first house holds
// two style-0 nights side by side, the second keeps them apart: one pair, where the best is
// none (both houses 0, 1, 0). Every exchange that does not raise the cost leads only to
// placements that still hold a pair, so a search that never goes uphill stays at one.
TProblema Armadilha()
{
    TProblema p;
    p.Regra = TRegra::Vizinhas;
    p.EstiloDoArtista = {1, 0};
    p.Estilos = 2;
    for (const std::vector<std::int32_t>& casa : {std::vector<std::int32_t>{0, 1, 1}, {1, 0, 1}}) {
        TCasaDoLaboratorio c;
        for (std::int32_t a : casa)
            c.Noites.Itens().push_back({a, a == 0 ? 1 : 0});
        p.Inicial.Itens().push_back(c);
    }
    return p;
}

TEST(ArmadilhaTest, TemperatureZeroStaysStuckWhereAnnealingEscapes)
{
    const TProblema p = Armadilha();
    const TEsquema e = LerEsquema("inicial=300,final=5,alfa=0.95,iteracoes=40");
    const TOtimo otimo = CalcularOtimo(p, e.Pesos);
    ASSERT_TRUE(otimo.Exato);
    ASSERT_EQ(otimo.Penalidade, 0);
    ASSERT_EQ(ContarPenalidade(p, p.Inicial), 1);
    for (std::uint32_t s = 0; s < 20; ++s)
        EXPECT_EQ(ExecutarCorrida(p, TTipoDeCorrida::Descida, e, s).MelhorCusto, e.Pesos.PesoPenalidade)
            << "seed " << s;
    EXPECT_GE(NoOtimo(p, TTipoDeCorrida::Recozimento, e, 20), 16);
}

} // namespace
