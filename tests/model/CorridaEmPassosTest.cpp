// SPDX-License-Identifier: MIT
// A run taken a few trials at a time ends where the run made at once ends, to the bit, whatever
// the slices: the window's live run shows what the companion prints.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Cenario.h"
#include "CorridaEmPassos.h"
#include "InstanciaDoLaboratorio.h"
#include "ProblemaDoCenario.h"
#include "Random.h"
#include "SolucaoDoLaboratorio.h"

namespace {

TProblema Problema(bool gerada, TRegra regra)
{
    // A small generated instance (4 houses, 5 nights, 6 artists, 3 styles), or the built-in one.
    return CriarProblema(
        gerada ? TDescricaoDaInstancia{std::string(kInstanciaGerada), 4, 5, 6, 3, 11} : TDescricaoDaInstancia{}, regra);
}

using TCaso = std::tuple<bool, TRegra, TTipoDeCorrida, const char*>;

class CorridaEmPassosTest : public testing::TestWithParam<TCaso> {};

TEST_P(CorridaEmPassosTest, EndsWhereTheWholeRunEndsWhateverTheSlices)
{
    const auto& [gerada, regra, tipo, texto] = GetParam();
    const TProblema p = Problema(gerada, regra);
    const TEsquema e = LerEsquema(texto);
    const std::uint32_t estado = RandomState;
    for (std::uint32_t semente : {0u, 1u, 7u}) {
        const TResultadoDaCorrida inteira = ExecutarCorrida(p, tipo, e, semente);
        for (std::int64_t fatia : {std::int64_t{1}, std::int64_t{7}, std::int64_t{1000000}}) {
            SCOPED_TRACE("seed " + std::to_string(semente) + ", slices of " + std::to_string(fatia));
            TCorridaEmPassos passos(p, tipo, e, semente);
            EXPECT_EQ(passos.Total(), inteira.Tentativas);
            std::int32_t melhor = passos.Ultimo().melhor;
            std::int64_t feitas = 0, piores = 0;
            while (!passos.Terminada()) {
                const std::int64_t agora = passos.Avancar(fatia);
                ASSERT_GT(agora, 0) << "a run not ended makes a trial when asked";
                feitas += agora;
                EXPECT_LE(passos.Ultimo().melhor, melhor) << "the best never rises";
                EXPECT_LE(passos.Ultimo().melhor, passos.Ultimo().custo);
                melhor = passos.Ultimo().melhor;
                piores += fatia == 1 && passos.Ultimo().piorMantida;
            }
            EXPECT_EQ(passos.Avancar(5), 0) << "an ended run makes no more trials";
            EXPECT_EQ(feitas, inteira.Tentativas);
            EXPECT_EQ(passos.Resultado(), inteira);
            if (fatia == 1) {
                EXPECT_EQ(piores, inteira.PioresMantidas) << "each worse exchange kept is seen as such";
            }
        }
    }
    EXPECT_EQ(RandomState, estado) << "the program's source never moves";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorridaEmPassosTest,
    testing::Combine(testing::Bool(),
                     testing::Values(TRegra::Nenhuma, TRegra::Repeticao, TRegra::Vizinhas, TRegra::Ambas),
                     testing::Values(TTipoDeCorrida::Recozimento, TTipoDeCorrida::Descida, TTipoDeCorrida::Reinicios),
                     // A schedule shorter than the ten restarts, and a longer one.
                     testing::Values("inicial=100,final=1,alfa=0.5,iteracoes=1",
                                     "inicial=300,final=1,alfa=0.8,iteracoes=40")));

TEST(CorridaEmPassosRecusaTest, RefusesWhatTheWholeRunRefuses)
{
    TProblema p = Problema(false, TRegra::Repeticao);
    p.Inicial.Itens().resize(1);
    EXPECT_THROW(TCorridaEmPassos(p, TTipoDeCorrida::Recozimento, TEsquema{}, 0), std::invalid_argument);
    TEsquema e;
    e.Busca.Iteracoes = 0;
    EXPECT_THROW(TCorridaEmPassos(Problema(false, TRegra::Repeticao), TTipoDeCorrida::Descida, e, 0),
                 std::invalid_argument);
}

} // namespace

namespace {

// The program's first scenario is where the built-in instance starts from seed 0: handed to the
// laboratory as it stands, it is that very problem, and reading it draws nothing.
TEST(ProblemaDoCenarioTest, TheFirstScenarioIsTheBuiltInInstanceOfSeedZero)
{
    RandomState = 0;
    TCenario cenario;
    const std::uint32_t estado = RandomState;
    const TProblema p = ProblemaDoCenario(*cenario.Entrada, *cenario.Solucao, TRegra::Vizinhas);
    EXPECT_EQ(RandomState, estado);
    const TProblema embutida = CriarProblema(TDescricaoDaInstancia{}, TRegra::Vizinhas);
    EXPECT_EQ(p.Inicial, embutida.Inicial);
    EXPECT_EQ(p.EstiloDoArtista, embutida.EstiloDoArtista);
    EXPECT_EQ(p.Regra, TRegra::Vizinhas);
    // Nights moved in the scenario are moved in the problem: it starts where the scenario stands.
    cenario.Solucao->TrocarNoites(0, 3, 2, 5);
    TSolucaoDoLaboratorio movida(embutida.Inicial);
    movida.TrocarNoites(0, 3, 2, 5);
    EXPECT_EQ(ProblemaDoCenario(*cenario.Entrada, *cenario.Solucao, TRegra::Vizinhas).Inicial, movida.Casas);
    cenario.Solucao->Casas[0].Noites[0].Artista = -1;
    EXPECT_THROW(ProblemaDoCenario(*cenario.Entrada, *cenario.Solucao, TRegra::Vizinhas), std::invalid_argument);
}

} // namespace
