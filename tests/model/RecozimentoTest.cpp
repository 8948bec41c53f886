// SPDX-License-Identifier: MIT
// The loop's improvement and undo paths, driven by weighted solutions whose cost changes when
// nights move (the program's own instance never changes the cost).
#include <gtest/gtest.h>

#include <algorithm>

#include "Recozimento.h"
#include "SolucaoEspia.h"
#include "SorteiosDeTeste.h"

namespace {

using Casas = std::vector<std::vector<std::int32_t>>;
using Troca = std::array<std::int32_t, 4>;

class RecozimentoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RandomState = 0;
        TSolucaoEspia::diario = {};
    }
    void TearDown() override { EXPECT_EQ(TSolucaoEspia::diario.vivas, 0) << "a copy was never released"; }

    // One level of the given number of trials at temperature T.
    void Executar(std::unique_ptr<TSolucaoEspia>& s, std::int32_t tentativas, double T)
    {
        ExecutarRecozimento(s, {.Iteracoes = tentativas, .TempInicial = T, .TempFinal = T * 0.5, .Alfa = 0.1}, entrada,
                            pesos);
    }

    const TEntrada entrada{};
    const TPesos pesos{50, 100};
};

Casas Ordenadas(Casas casas)
{
    for (auto& c : casas)
        std::sort(c.begin(), c.end());
    return casas;
}

TEST_F(RecozimentoTest, AStrictlyLowerCostReplacesTheCallersSolutionByACopy)
{
    // Both nights start away from home (cost 100); the one possible exchange sends them home.
    auto s = TSolucaoEspia::Ponderada({{1}, {0}});
    const TSolucaoEspia* original = s.get();
    Executar(s, 1, 1.0e7);

    ASSERT_NE(s.get(), original);
    EXPECT_EQ(s->Custo, 0);
    EXPECT_EQ(s->Artistas(), (Casas{{0}, {1}}));
    ASSERT_EQ(TSolucaoEspia::diario.trocas.size(), 1u) << "a lowering exchange is never undone";
    // Released: the caller's original (with its nights as they were), then the work copy.
    ASSERT_EQ(TSolucaoEspia::diario.finais.size(), 2u);
    EXPECT_EQ(TSolucaoEspia::diario.finais[0], (Casas{{1}, {0}}));
    EXPECT_EQ(TSolucaoEspia::diario.finais[1], (Casas{{0}, {1}}));
    EXPECT_EQ(TSolucaoEspia::diario.vivas, 1);
    s.reset();
}

TEST_F(RecozimentoTest, ALoweringTrialDrawsNoFraction)
{
    // From the starting state Random(2) gives 0, 0, 1: a, a repeated b, b; then two positions.
    auto s = TSolucaoEspia::Ponderada({{1}, {0}});
    Executar(s, 1, 1.0e7);
    EXPECT_EQ(RandomState, EstadoAposSorteios(5));
}

TEST_F(RecozimentoTest, ACostEqualToTheBestIsNoNewBest)
{
    // At a huge temperature every rise stays, so the cost goes 0, 100, 0, 100 ...: it comes back
    // down to the best cost again and again without ever going below it.
    auto s = TSolucaoEspia::Ponderada({{0}, {1}});
    const TSolucaoEspia* original = s.get();
    Executar(s, 20, 1.0e30);
    EXPECT_EQ(s.get(), original);
    EXPECT_EQ(s->Artistas(), (Casas{{0}, {1}}));
    EXPECT_EQ(TSolucaoEspia::diario.trocas.size(), 20u) << "nothing undone";
    EXPECT_EQ(TSolucaoEspia::diario.finais.size(), 1u) << "only the work copy was released";
}

TEST_F(RecozimentoTest, AnUndoneExchangeGivesEachHouseItsNightsBack)
{
    // Every night starts at home, so every exchange raises the cost, and at a tiny temperature
    // every rise is undone.
    auto s = TSolucaoEspia::Ponderada({{0, 0, 0}, {1, 1, 1}});
    Executar(s, 25, 1.0e-30);
    const auto& trocas = TSolucaoEspia::diario.trocas;
    ASSERT_EQ(trocas.size(), 50u);
    for (std::size_t i = 0; i < trocas.size(); i += 2) {
        const Troca& ida = trocas[i];
        EXPECT_EQ(trocas[i + 1], (Troca{ida[1], ida[0], 2, 2})) << "trial " << i / 2;
    }
    ASSERT_EQ(TSolucaoEspia::diario.finais.size(), 1u);
    EXPECT_EQ(Ordenadas(TSolucaoEspia::diario.finais[0]), (Casas{{0, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(s->Artistas(), (Casas{{0, 0, 0}, {1, 1, 1}}));
}

// At T = 10000000 a rise of 50 (two nights leave home at weight 25) stays when r / 100000000 < e^(-50 / 10000000), that
// is for r up to 99999500, and is undone from 99999501 on.
class LimiarDeAceitacao : public RecozimentoTest,
                          public ::testing::WithParamInterface<std::pair<std::int32_t, bool>> {};

TEST_P(LimiarDeAceitacao, RiseOfFiftyAtTenMillion)
{
    const auto [r, fica] = GetParam();
    // The trial draws a, b (as often as it takes), nA, nB and then r: find a start from which
    // its last draw is one that gives r. About 43 states give each r; try them in turn.
    bool encontrado = false;
    for (std::uint32_t estadoDoR = EstadoQueSorteia(r, 100000000); !encontrado; ++estadoDoR) {
        RandomState = EstadoAntesDeSorteios(1, estadoDoR);
        if (Random(100000000) != r)
            break;
        for (std::uint64_t antes = 5; antes < 12 && !encontrado; ++antes) {
            TSolucaoEspia::diario = {};
            RandomState = EstadoAntesDeSorteios(antes, estadoDoR);
            auto s = TSolucaoEspia::Ponderada({{0}, {1}, {2}});
            ExecutarRecozimento(s, {.Iteracoes = 1, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 1e-12},
                                entrada, TPesos{25, 100});
            if (RandomState != estadoDoR)
                continue;
            encontrado = true;
            EXPECT_EQ(TSolucaoEspia::diario.trocas.size(), fica ? 1u : 2u);
            EXPECT_EQ(s->Custo, 0) << "a rise is never a new best";
        }
    }
    EXPECT_TRUE(encontrado);
}

INSTANTIATE_TEST_SUITE_P(Threshold, LimiarDeAceitacao,
                         ::testing::Values(std::make_pair(0, true), std::make_pair(99999500, true),
                                           std::make_pair(99999501, false), std::make_pair(99999999, false)));

} // namespace
