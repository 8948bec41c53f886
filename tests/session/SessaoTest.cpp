// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "FigurasPublicadas.h"
#include "Random.h"
#include "Sessao.h"
#include "VistaEmCsv.h"
#include "VistaEmJson.h"
#include "VistaEmTabela.h"

namespace {

// Drives a session through sequences of scenario and search actions and holds the snapshots it
// returns to the published figures. The first test checks the last snapshot of each sequence; the
// second attaches a trace callback and checks the search summary and the lines gathered for every
// trial. Both depend on the global RandomState: the expected figures hold only for draws that
// start from 0, so it must be set before a session runs its first action.
std::vector<std::string> Diferentes(const TFoto& foto)
{
    std::vector<std::string> d;
    for (const auto& linha : foto.linhas)
        d.push_back(linha.diferentes);
    return d;
}

class SessaoTest : public ::testing::Test {
protected:
    void SetUp() override { RandomState = 0; }
};

TEST_F(SessaoTest, ScenariosAndSearchesGiveTheProgramsFigures)
{
    struct Caso {
        std::vector<TAcao> acoes;
        std::int32_t total;
        std::vector<std::string> diferentes;
    };
    // Each total is 50 times the sum of its row: 12+9+10+10+12+12 = 65 gives 3250, and
    // 11+12+11+12+10+10 = 66 gives 3300. A search between two scenarios uses up draws, so the
    // second scenario differs.
    const std::vector<Caso> casos{
        {{TAcao::Cenario}, kTotalDoPrimeiroCenario, {"12", "9", "10", "10", "12", "12"}},
        {{TAcao::Cenario, TAcao::Cenario}, kTotalDoSegundoCenario, {"11", "12", "11", "12", "10", "10"}},
        {{TAcao::Cenario, TAcao::Cenario, TAcao::Cenario}, 3400, {"10", "11", "12", "12", "11", "12"}},
        {{TAcao::Cenario, TAcao::Busca, TAcao::Cenario}, kTotalAposUmaBusca, {"11", "11", "11", "11", "11", "12"}},
        {{TAcao::Cenario, TAcao::Busca, TAcao::Busca}, kTotalDoPrimeiroCenario, {"12", "9", "10", "10", "12", "12"}},
    };
    for (const Caso& caso : casos) {
        // SetUp runs once per test, not per case, so each case has to rewind the random source
        // itself.
        RandomState = 0;
        TSessao sessao;
        TFoto ultima;
        for (TAcao a : caso.acoes)
            ultima = sessao.Executar(a);
        EXPECT_EQ(ultima.total, caso.total);
        EXPECT_EQ(Diferentes(ultima), caso.diferentes);
        EXPECT_EQ(ultima.passo, static_cast<int>(caso.acoes.size()));
    }
}

TEST_F(SessaoTest, StatisticsAndTraceOfASearch)
{
    std::vector<TLinhaDeRastro> rastro;
    // The callback holds rastro by reference, so rastro is declared first and outlives the
    // session.
    TSessao sessao({.rastro = [&](const TLinhaDeRastro& l) { rastro.push_back(l); }});
    sessao.Executar(TAcao::Cenario);
    EXPECT_FALSE(sessao.UltimoResumo());
    sessao.Executar(TAcao::Busca);
    ASSERT_TRUE(sessao.UltimoResumo());
    const TResumoDaBusca primeira = *sessao.UltimoResumo();
    EXPECT_EQ(primeira.busca, 1);
    EXPECT_EQ(primeira.tentativas, 90);
    EXPECT_EQ(primeira.mantidasIguais, 90);
    EXPECT_EQ(primeira.mantidasMaiores + primeira.desfeitas + primeira.melhoras, 0);
    EXPECT_EQ(primeira.sorteios, kSorteiosDaBusca);
    sessao.Executar(TAcao::Busca);
    EXPECT_EQ(sessao.UltimoResumo()->busca, 2);
    // Two searches of 90 trials each; the assertion also guards the indices 0 and 179 used below.
    ASSERT_EQ(rastro.size(), 180u);
    // After each trial only the two houses of the exchange can read differently, and the sum
    // stays what the scenario started with: 12 + 9 + 10 + 10 + 12 + 12.
    // Each search starts from the scenario's solution again, since nothing better turned up.
    const std::vector<std::int32_t> inicio{12, 9, 10, 10, 12, 12};
    std::vector<std::int32_t> antes;
    // Zero matches no search number here, so the first line also loads antes from inicio.
    std::uint64_t busca = 0;
    for (const TLinhaDeRastro& l : rastro) {
        if (l.busca != busca)
            antes = inicio;
        busca = l.busca;
        ASSERT_EQ(l.diferentes.size(), 6u);
        for (std::int32_t h = 0; h < 6; ++h)
            if (h != l.tentativa.a && h != l.tentativa.b) {
                EXPECT_EQ(l.diferentes[static_cast<std::size_t>(h)], antes[static_cast<std::size_t>(h)]);
            }
        EXPECT_EQ(std::accumulate(l.diferentes.begin(), l.diferentes.end(), 0), 65);
        antes = l.diferentes;
    }
    const std::string primeiro = std::to_string(kTotalDoPrimeiroCenario);
    EXPECT_EQ(ComoRastro(rastro[0]), "1,1,1,10000000,4,1,1,10," + primeiro + "," + primeiro +
                                         ",78419555,0.78419555,1,kept,no," + primeiro + "\n");
    EXPECT_EQ(rastro[179].busca, 2);
    EXPECT_EQ(rastro[179].tentativa.nivel, 9);
}

} // namespace
