// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Cenario.h"
#include "FigurasPublicadas.h"
#include "Gravacao.h"
#include "Random.h"
#include "SorteiosDeTeste.h"
#include "Tabela.h"
#include "UObjetos.h"

namespace {

using Linha = std::vector<std::int32_t>;

// Runs a seeded random scenario through placement, evaluation, copying and night swaps, and checks
// the results against published figures. Each TCenario places artists by drawing from the global
// RandomState, and Avaliar then turns that placement into mismatches, house objectives and a total
// cost. The expected numbers hold only if RandomState starts at zero and nothing else draws before
// the scenario is built. Several tests change a solution after building it, so each one builds its
// own.
class SolucaoTest : public ::testing::Test {
protected:
    // Each test builds its TCenario in its body because a fixture member would be constructed
    // before SetUp runs, and so would draw from whatever state the previous test left.
    void SetUp() override { RandomState = 0; }
};

TEST_F(SolucaoTest, FirstPlacementAfterStartMatchesThePublishedTable)
{
    TCenario c;
    const std::vector<Linha> artistas{
        {0, 0, 6, 1, 2, 5, 2, 1, 2, 3, 0, 3}, {0, 6, 0, 2, 7, 2, 6, 2, 5, 6, 5, 2},
        {1, 2, 3, 1, 6, 2, 3, 1, 6, 2, 6, 7}, {3, 7, 6, 0, 1, 1, 4, 0, 4, 0, 6, 5},
        {6, 5, 4, 1, 5, 4, 7, 5, 7, 1, 5, 2}, {0, 6, 3, 7, 4, 4, 7, 5, 2, 0, 5, 7},
    };
    // The counts are asserted, not just expected, because the loops below index by them.
    ASSERT_EQ(c.Solucao->Casas.Count(), 6);
    for (int h = 0; h < 6; ++h) {
        const TCasa& casa = c.Solucao->Casas[h];
        EXPECT_EQ(casa.Nome, "N. da casa: " + std::to_string(h));
        ASSERT_EQ(casa.Noites.Count(), 12);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(casa.Noites[k].Artista, artistas[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)])
                << "house " << h << " night " << k;
            EXPECT_EQ(casa.Noites[k].Estilo, "A: " + std::to_string(k));
        }
    }
    // One draw for each night, 6 * 12 = 72, so naming the houses and styles must not consume any.
    // An extra draw would shift the scenarios that follow.
    EXPECT_EQ(RandomState, EstadoAposSorteios(72));

    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    // The parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(DiferentesDasCasas(*c.Solucao), (Linha{12, 9, 10, 10, 12, 12}));
    Linha objetivos;
    for (int h = 0; h < 6; ++h)
        objetivos.push_back(c.Solucao->Casas[h].Objetivo);
    // Each objective is the mismatches times a weight of 50: 12 * 50 = 600 and 9 * 50 = 450. The
    // six add up to 65 * 50 = 3250.
    EXPECT_EQ(objetivos, (Linha{600, 450, 500, 500, 600, 600}));
    EXPECT_EQ(c.Solucao->Custo, kTotalDoPrimeiroCenario);
    EXPECT_EQ(c.Solucao->Penalidade, 0);
}

TEST_F(SolucaoTest, LaterScenariosContinueTheSequence)
{
    struct Esperado {
        Linha diferentes;
        std::int32_t custo;
    };
    const std::vector<Esperado> cenarios{{{12, 9, 10, 10, 12, 12}, kTotalDoPrimeiroCenario},
                                         {{11, 12, 11, 12, 10, 10}, kTotalDoSegundoCenario},
                                         {{10, 11, 12, 12, 11, 12}, 3400}};
    for (const Esperado& e : cenarios) {
        // Built inside the loop on purpose: RandomState is not reset between passes, so each
        // scenario takes up the draws where the last one stopped. The third has 68 mismatches, and
        // 68 * 50 = 3400.
        TCenario c;
        c.Solucao->Avaliar(*c.Entrada, c.Pesos);
        EXPECT_EQ(DiferentesDasCasas(*c.Solucao), e.diferentes);
        EXPECT_EQ(c.Solucao->Custo, e.custo);
    }
}

TEST_F(SolucaoTest, TableRowsOfTheFirstPlacement)
{
    TCenario c;
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    const std::vector<TLinhaDaTabela> linhas = LinhasDaTabela(*c.Solucao);
    // Stops here on a size mismatch, since the loop indexes both tables by the same row.
    ASSERT_EQ(linhas.size(), kTabelaDoPrimeiroCenario.size());
    for (std::size_t casa = 0; casa < linhas.size(); ++casa)
        EXPECT_EQ(linhas[casa].Colunas(), kTabelaDoPrimeiroCenario[casa]) << "house " << casa;
    EXPECT_EQ(kCabecalhoDaTabela.Colunas(), kCabecalhoDosResultados[0]);
}

TEST_F(SolucaoTest, CreateCopiesOnlyTheNames)
{
    TCenario c;
    TSolucao nova(c.Entrada->Casas);
    ASSERT_EQ(nova.Casas.Count(), 6);
    for (int h = 0; h < 6; ++h) {
        EXPECT_EQ(nova.Casas[h].Nome, c.Entrada->Casas[h].Nome);
        EXPECT_NE(&nova.Casas[h], &c.Entrada->Casas[h]);
        EXPECT_EQ(nova.Casas[h].Noites.Count(), 0);
    }
    EXPECT_EQ(nova.Custo, 0);
    EXPECT_EQ(nova.Penalidade, 0);
}

TEST_F(SolucaoTest, AvaliarTwiceGivesTheSameFigures)
{
    TCenario c;
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    const Linha primeira = DiferentesDasCasas(*c.Solucao);
    const std::int32_t custo = c.Solucao->Custo;
    // The second call must start its counts afresh; adding to the old ones would turn house 0's 12
    // into 24.
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    EXPECT_EQ(DiferentesDasCasas(*c.Solucao), primeira);
    EXPECT_EQ(c.Solucao->Custo, custo);
}

TEST_F(SolucaoTest, ClonarIsAnIndependentDeepCopy)
{
    TCenario c;
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    // Set after Avaliar, so Custo does not include it yet. The copy must carry both values as they
    // stand, not evaluate again.
    c.Solucao->Penalidade = 3;
    std::unique_ptr<TSolucao> copia = c.Solucao->Clonar();
    EXPECT_EQ(copia->Custo, c.Solucao->Custo);
    EXPECT_EQ(copia->Penalidade, 3);
    for (int h = 0; h < 6; ++h) {
        const TCasa& a = c.Solucao->Casas[h];
        const TCasa& b = copia->Casas[h];
        EXPECT_NE(&a, &b);
        EXPECT_EQ(a.Nome, b.Nome);
        EXPECT_EQ(a.Diferentes, b.Diferentes);
        EXPECT_EQ(a.Objetivo, b.Objetivo);
        ASSERT_EQ(a.Noites.Count(), b.Noites.Count());
        for (int k = 0; k < a.Noites.Count(); ++k) {
            EXPECT_NE(&a.Noites[k], &b.Noites[k]);
            EXPECT_EQ(a.Noites[k].Artista, b.Noites[k].Artista);
            EXPECT_EQ(a.Noites[k].Estilo, b.Noites[k].Estilo);
        }
    }

    const Linha antes = DiferentesDasCasas(*c.Solucao);
    // The two nights hold different artists, 1 and 2, so a swap that reached the original through
    // shared nights would show in the checks below.
    copia->TrocarNoites(0, 1, 3, 7);
    copia->Avaliar(*c.Entrada, c.Pesos);
    copia->Penalidade = 0;
    EXPECT_EQ(c.Solucao->Casas[0].Noites[3].Artista, 1);
    EXPECT_EQ(c.Solucao->Casas[1].Noites[7].Artista, 2);
    EXPECT_EQ(c.Solucao->Casas[0].Noites.Count(), 12);
    EXPECT_EQ(DiferentesDasCasas(*c.Solucao), antes);
    EXPECT_EQ(c.Solucao->Penalidade, 3);
}

TEST_F(SolucaoTest, EvaluatingANightWithoutAValidArtistFailsWithTheListError)
{
    TCenario c;
    c.Solucao->Casas[2].Noites[5].Artista = -1;
    try {
        c.Solucao->Avaliar(*c.Entrada, c.Pesos);
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    // Houses are evaluated in order and nothing is rolled back: the error at house 2 leaves house
    // 0 with its new figures.
    EXPECT_EQ(c.Solucao->Casas[0].Diferentes, 12) << "houses before the bad one were evaluated";
}

TEST_F(SolucaoTest, CostArithmeticWrapsAs32Bit)
{
    TCenario c;
    // The first weight multiplies mismatches, the second the penalty count.
    TPesos grandes{1 << 30, INT32_MAX};
    c.Solucao->Penalidade = 2;
    c.Solucao->Avaliar(*c.Entrada, grandes);
    // House 0 has 12 mismatches: 12 * 2^30 is 3 * 2^32, which wraps to 0; house 1 has 9:
    // 9 * 2^30 wraps to 2^30.
    EXPECT_EQ(c.Solucao->Casas[0].Objetivo, 0);
    EXPECT_EQ(c.Solucao->Casas[1].Objetivo, 1 << 30);
    // Mismatches 12, 9, 10, 10, 12, 12 give 0 + 2^30 + 2^31 + 2^31 + 0 + 0 = 2^30 (mod 2^32),
    // and 2 * (2^31 - 1) adds -2.
    EXPECT_EQ(c.Solucao->Custo, (1 << 30) - 2);
}

} // namespace
