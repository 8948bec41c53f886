// SPDX-License-Identifier: MIT
// The counts of a run (actions, scenarios, searches) past 2^31 and 2^32, reached through the
// session's starting counts rather than by running billions of actions: every view, the
// picture's data and the page's picture carry them as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DadosDoGrafico.h"
#include "GraficoJson.h"
#include "LeitorJson.h"
#include "Random.h"
#include "Sessao.h"
#include "VistaEmCsv.h"
#include "VistaEmJson.h"
#include "VistaEmTabela.h"

namespace {

// Each case starts a session one below a limit N, opens a scenario and runs one search, so the
// counts land on N or N + 1 without billions of actions. The two resulting snapshots, the search's
// summary, the trial rows and the picture's data are then checked as numbers and as written text.
constexpr std::uint64_t k2a31 = std::uint64_t{1} << 31;
// The 1 is widened before the shift, since shifting a 32-bit int by 32 is undefined.
constexpr std::uint64_t k2a32 = std::uint64_t{1} << 32;

class Contagens : public testing::TestWithParam<std::uint64_t> {
protected:
    // The generator's state is global, so resetting it gives both cases the same starting state.
    void SetUp() override { RandomState = 0; }
};

TEST_P(Contagens, PassTheLimitsOf32BitsInEveryView)
{
    // Just below the limit: the scenario and the search step over it.
    const std::uint64_t antes = GetParam() - 1;
    // Declared before the session, which is given a reference and a pointer to them, so that they
    // outlive it.
    std::vector<TLinhaDeRastro> rastro;
    TDadosDoGrafico dados;
    TSessao sessao({.rastro = [&](const TLinhaDeRastro& l) { rastro.push_back(l); }, .grafico = &dados},
                   {.passos = antes, .gravacao = {.cenarios = antes, .buscas = antes}});
    const TFoto aberto = sessao.Executar(TAcao::Cenario);
    EXPECT_EQ(aberto.passo, GetParam());
    EXPECT_EQ(aberto.cenario, GetParam());
    EXPECT_EQ(aberto.busca, antes);
    const TFoto buscado = sessao.Executar(TAcao::Busca);
    const std::string n = std::to_string(GetParam()), mais1 = std::to_string(GetParam() + 1);
    EXPECT_EQ(buscado.passo, GetParam() + 1);
    EXPECT_EQ(buscado.busca, GetParam());
    ASSERT_TRUE(sessao.UltimoResumo());
    const TResumoDaBusca& resumo = *sessao.UltimoResumo();
    EXPECT_EQ(resumo.cenario, GetParam());
    EXPECT_EQ(resumo.busca, GetParam());

    // The reader keeps numbers as text, so the digits are compared exactly, with no rounding.
    const TValorJson json = TLeitorJson::Ler(ComoJson(buscado, &resumo, true));
    EXPECT_EQ(json["step"].numero, mais1);
    EXPECT_EQ(json["scenario"].numero, n);
    EXPECT_EQ(json["search"].numero, n);
    // The expected starts run past the last digit to a separator, so a longer number cannot match.
    // For 2^32 the CSV row starts "4294967297,search,4294967296,4294967296,"; cut to 32 bits it
    // would start "1,search,0,0,".
    const auto comeca = [](const std::string& texto, const std::string& inicio) {
        return testing::AssertionResult(texto.starts_with(inicio)) << texto;
    };
    EXPECT_TRUE(comeca(ComoCsv(buscado, nullptr, false), mais1 + ",search," + n + "," + n + ","));
    EXPECT_TRUE(comeca(ComoTabela(buscado, nullptr), "scenario " + n + ", after search " + n + ": total"));
    EXPECT_TRUE(comeca(ResumoDaBusca(resumo), "search " + n + " of scenario " + n + ":"));
    ASSERT_FALSE(rastro.empty());
    EXPECT_TRUE(comeca(ComoRastro(rastro.back()), n + "," + n + ","));

    // The starting counts do not enter these two: two actions and one search ran here, while the
    // scenario keeps its full number.
    EXPECT_EQ(dados.acoes, 2u);
    EXPECT_EQ(dados.cenarios, GetParam());
    EXPECT_EQ(dados.buscas, 1u);
    ASSERT_FALSE(dados.tentativas.Buscas().empty());
    EXPECT_EQ(dados.tentativas.Buscas().back().cenario, GetParam());
    EXPECT_EQ(dados.tentativas.Buscas().back().busca, GetParam());
    EXPECT_EQ(dados.tentativas.begin().Cenario(), GetParam());
    EXPECT_EQ(dados.tentativas.begin().Busca(), GetParam());
    // The page's picture, as its reader takes it.
    const TValorJson grafico = TLeitorJson::Ler(GraficoComoJson(dados));
    EXPECT_EQ(grafico["cenario"].numero, n);
    EXPECT_NE(grafico["titulo"].texto.find(n), std::string::npos) << grafico["titulo"].texto;
}

INSTANTIATE_TEST_SUITE_P(Limites, Contagens, testing::Values(k2a31, k2a32),
                         [](const testing::TestParamInfo<std::uint64_t>& caso) {
                             return caso.param == k2a31 ? std::string("Past2To31") : std::string("Past2To32");
                         });

} // namespace
