// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cenario.h"
#include "FigurasPublicadas.h"
#include "Gravacao.h"
#include "Recozimento.h"
#include "SolucaoEspia.h"
#include "SorteiosDeTeste.h"

namespace {

// Checks the annealing search end to end: which trials it makes, what it draws from the shared
// generator, when it announces costs and which arguments it refuses. The fixture builds a fresh
// scenario c, whose placement uses the first 72 draws, so the draws and states expected of a
// search count on from there. fonte is declared before c because members are constructed in that
// order and the scenario draws while it is being built. SetUp runs after both and only empties the
// spy's log.
class SimAnnTest : public ::testing::Test {
protected:
    void SetUp() override { TSolucaoEspia::diario = {}; }
    FonteReiniciada fonte;
    TCenario c;
    // The costs the run announces before its trials: what the results window's label shows.
    std::vector<std::int32_t> anunciados;
    // The lambda holds a pointer to this fixture, so anunciar must not outlive the test.
    TObservacao anunciar{.antes = [this](std::int32_t custo) { anunciados.push_back(custo); }, .depois = {}};
};

// Nine temperature levels of ten trials make the 90. The total is 65 mismatches at 50 each, 3250;
// the exchanges leave it unchanged and a new best must be strictly lower, so the pointer stays the
// same.
TEST_F(SimAnnTest, ButtonRunOnFirstScenarioMakesNinetyTrialsAndKeepsTheSolution)
{
    TSolucao* antes = c.Solucao.get();
    c.Buscar(anunciar);
    EXPECT_EQ(c.Solucao.get(), antes) << "nothing better exists, so the caller keeps its object";
    EXPECT_EQ(c.Solucao->Custo, kTotalDoPrimeiroCenario);
    EXPECT_EQ(DiferentesDasCasas(*c.Solucao), (std::vector<std::int32_t>{12, 9, 10, 10, 12, 12}))
        << "the caller's houses keep their nights";
    EXPECT_EQ(anunciados, std::vector<std::int32_t>(90, kTotalDoPrimeiroCenario)) << "before every trial";
    // 72 draws for the scenario and 90 * 5 + 15 = 465 for the search put the generator 537 steps
    // from its start.
    EXPECT_EQ(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca))
        << "90 trials of 5 draws plus 15 repeated draws of b";
}

TEST_F(SimAnnTest, FirstTrialDrawsAndEveryExchangeIsKept)
{
    auto espia = TSolucaoEspia::De(*c.Solucao, false);
    ExecutarRecozimento(espia, kBuscaDoBotao, *c.Entrada, c.Pesos);

    const auto& trocas = TSolucaoEspia::diario.trocas;
    // An undo would be logged as a further exchange, so exactly 90 entries mean that no trial was
    // reversed.
    ASSERT_EQ(trocas.size(), 90u) << "one exchange per trial and never an undo";
    EXPECT_EQ(trocas[0], (std::array<std::int32_t, 4>{4, 1, 1, 10}));
    for (const auto& t : trocas)
        EXPECT_NE(t[0], t[1]);

    // Draws 73 to 78 of the program: a = 4, b = 4, b = 1, nA = 1, nB = 10, then r = 78419555.
    RandomState = EstadoAposSorteios(72);
    EXPECT_EQ(Random(6), 4);
    EXPECT_EQ(Random(6), 4);
    EXPECT_EQ(Random(6), 1);
    EXPECT_EQ(Random(12), 1);
    EXPECT_EQ(Random(12), 10);
    EXPECT_EQ(Random(100000000), 78419555);
}

TEST_F(SimAnnTest, ObserverSeesEveryTrialOfTheButtonRun)
{
    std::vector<TTentativa> tentativas;
    c.Buscar(
        TObservacao{.antes = {}, .depois = [&](const TTentativa& t, const TSolucao&) { tentativas.push_back(t); }});
    ASSERT_EQ(tentativas.size(), 90u);
    const TTentativa& primeira = tentativas[0];
    EXPECT_EQ(primeira.nivel, 1);
    EXPECT_EQ(primeira.temperatura, 10000000.0L);
    EXPECT_EQ(std::vector<std::int32_t>({primeira.a, primeira.b, primeira.nA, primeira.nB}),
              std::vector<std::int32_t>({4, 1, 1, 10}));
    EXPECT_TRUE(primeira.sorteouFracao);
    EXPECT_EQ(primeira.r, 78419555);
    // 0.78419555 to a 64-bit mantissa, written exactly so that a wider long double reads the same value.
    EXPECT_EQ(primeira.x, 0xc.8c10a20eb3212a2p-4L);
    // An unchanged cost gives e^0 = 1, and x = r / 100000000 stays below that, so the exchange is
    // kept.
    EXPECT_EQ(primeira.y, 1.0L);
    EXPECT_EQ(primeira.sorteios, 6) << "a, b twice, nA, nB, r";

    std::int64_t sorteios = 0;
    for (std::size_t i = 0; i < tentativas.size(); ++i) {
        const TTentativa& t = tentativas[i];
        EXPECT_EQ(t.nivel, static_cast<std::int32_t>(i / 10) + 1);
        EXPECT_EQ(t.custoAnterior, kTotalDoPrimeiroCenario);
        EXPECT_EQ(t.custoNovo, kTotalDoPrimeiroCenario);
        EXPECT_TRUE(t.mantida);
        EXPECT_FALSE(t.novoMelhor);
        EXPECT_EQ(t.melhorCusto, kTotalDoPrimeiroCenario);
        sorteios += t.sorteios;
    }
    EXPECT_EQ(sorteios, kSorteiosDaBusca);
    // Trial 80 opens the last level, so equal temperatures here show that cooling happens between
    // levels, not between trials.
    EXPECT_EQ(tentativas.back().temperatura, tentativas[80].temperatura);
}

TEST_F(SimAnnTest, SecondScenarioAfterOneRunContinuesTheSequence)
{
    // The search uses draws 73 to 537, so the second scenario starts at draw 538 and gets 67
    // mismatches, against 66 when it directly follows the first.
    c.Buscar();
    TCenario segundo;
    segundo.Solucao->Avaliar(*segundo.Entrada, segundo.Pesos);
    EXPECT_EQ(DiferentesDasCasas(*segundo.Solucao), (std::vector<std::int32_t>{11, 11, 11, 11, 11, 12}));
    EXPECT_EQ(segundo.Solucao->Custo, kTotalAposUmaBusca);
}

TEST_F(SimAnnTest, CoolingScheduleOfTheButtonHasNineLevels)
{
    const std::vector<const char*> esperadas{"10000000",   "975000",     "95062.5",     "9268.59375",  "903.687891",
                                             "88.1095693", "8.59068301", "0.837591593", "0.0816651804"};
    std::vector<std::string> temperaturas;
    // Each step multiplies the temperature by 0.0975: 10000000 becomes 975000, and so on. After
    // the ninth level, 0.0816651804, comes about 0.00796, which is below the end of 0.01 and stops
    // the loop.
    TEsfriamento e(10000000.0, 0.01, 0.0975);
    for (; e.HaNivel(); e.Esfriar()) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%.9Lg", e.Temperatura());
        temperaturas.emplace_back(texto);
    }
    EXPECT_EQ(temperaturas, std::vector<std::string>(esperadas.begin(), esperadas.end()));
    EXPECT_NEAR(static_cast<double>(e.Temperatura()), 0.00796, 0.00001);
}

// A named set of arguments that leaves no trial to run. GoogleTest finds PrintTo by
// argument-dependent lookup and prints the name in place of the raw bytes.
struct SemTentativa {
    const char* nome;
    TParametrosDaBusca parametros;
    friend void PrintTo(const SemTentativa& p, std::ostream* os) { *os << p.nome; }
};

class SimAnnSemTentativa : public SimAnnTest, public ::testing::WithParamInterface<SemTentativa> {};

TEST_P(SimAnnSemTentativa, OnlyEvaluatesAndDrawsNothing)
{
    const SemTentativa p = GetParam();
    TSolucao* antes = c.Solucao.get();
    const std::uint32_t estado = RandomState;
    // Spoiled on purpose: finding the real total afterwards proves that the evaluation ran
    // although no trial did.
    c.Solucao->Custo = -1;
    TSimAnn().Executar(c.Solucao, p.parametros, *c.Entrada, c.Pesos, anunciar);
    EXPECT_EQ(c.Solucao.get(), antes);
    EXPECT_EQ(c.Solucao->Custo, kTotalDoPrimeiroCenario) << "the caller's solution is evaluated all the same";
    EXPECT_EQ(RandomState, estado);
    EXPECT_TRUE(anunciados.empty());
}

// A level needs a temperature strictly above the end, so equal bounds give none, and neither does
// a NaN start, since ordering comparisons with NaN are false. The last two cases have levels but
// no trials in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimAnnSemTentativa,
    ::testing::Values(
        SemTentativa{"StartEqualsEnd", {.Iteracoes = 10, .TempInicial = 0.01, .TempFinal = 0.01, .Alfa = 0.0975}},
        SemTentativa{"StartBelowEnd", {.Iteracoes = 10, .TempInicial = 1.0, .TempFinal = 2.0, .Alfa = 0.0975}},
        // With no level to run the other arguments are never used, so they end today.
        SemTentativa{"NoLevelBadAlfa", {.Iteracoes = 10, .TempInicial = 1.0, .TempFinal = 2.0, .Alfa = 5.0}},
        SemTentativa{
            "NaNStart",
            {.Iteracoes = 10, .TempInicial = std::numeric_limits<double>::quiet_NaN(), .TempFinal = 0.01, .Alfa = 0.5}},
        SemTentativa{"ZeroIterations", {.Iteracoes = 0, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0975}},
        SemTentativa{"NegativeIterations",
                     {.Iteracoes = -5, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0975}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Arguments that the search must reject up front. casas is how many of the scenario's six houses
// to keep.
struct Parado {
    const char* nome;
    TParametrosDaBusca parametros;
    std::int32_t casas;
    const char* argumento; // named by the error's message
    friend void PrintTo(const Parado& p, std::ostream* os) { *os << p.nome; }
};

class SimAnnQueNaoTerminaria : public SimAnnTest, public ::testing::WithParamInterface<Parado> {};

TEST_P(SimAnnQueNaoTerminaria, IsRefusedBeforeAnythingIsDrawnOrChanged)
{
    const Parado p = GetParam();
    while (c.Solucao->Casas.Count() > p.casas)
        c.Solucao->Casas.Remove(c.Solucao->Casas[c.Solucao->Casas.Count() - 1]);
    TSolucao* antes = c.Solucao.get();
    // A marker that evaluation would overwrite, so finding it intact shows that the check comes
    // before any work on the solution.
    c.Solucao->Custo = -7;
    const std::uint32_t estado = RandomState;
    try {
        TSimAnn().Executar(c.Solucao, p.parametros, *c.Entrada, c.Pesos, anunciar);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(p.argumento), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.Solucao.get(), antes);
    EXPECT_EQ(c.Solucao->Custo, -7) << "not even evaluated";
    EXPECT_EQ(RandomState, estado);
    EXPECT_TRUE(anunciados.empty());
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// With one house, b could never differ from a. An Alfa of 1 keeps the temperature where it is, an
// infinite start stays infinite when multiplied by 0.0975, and an end of -1 is never reached while
// the temperature shrinks towards 0. The Alfa cases cover both excluded ends, 0 and 1, values
// beyond them, and NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimAnnQueNaoTerminaria,
    ::testing::Values(
        Parado{
            "OneHouse", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0975}, 1, "Solucao"},
        Parado{"NoHouse", {.Iteracoes = 1, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0975}, 0, "Solucao"},
        Parado{"AlfaOne", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 1.0}, 6, "Alfa"},
        Parado{"AlfaAboveOne", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 1.5}, 6, "Alfa"},
        Parado{"AlfaZero", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0}, 6, "Alfa"},
        Parado{
            "AlfaNegative", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = -0.5}, 6, "Alfa"},
        Parado{"AlfaNaN", {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = kNaN}, 6, "Alfa"},
        Parado{"NegativeEnd",
               {.Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = -1.0, .Alfa = 0.0975},
               6,
               "TempFinal"},
        Parado{"InfiniteStart",
               {.Iteracoes = 10, .TempInicial = kInf, .TempFinal = 0.01, .Alfa = 0.0975},
               6,
               "TempInicial"},
        // Without trials the loop over levels still has to end.
        Parado{
            "NoTrialsAlfaOne", {.Iteracoes = 0, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 1.0}, 6, "Alfa"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(SimAnnTest, FewerThanTwoHousesWithoutTrialsStillEnds)
{
    // One house is refused when there are trials to run, but accepted with zero iterations, as no
    // pair of houses has to be drawn.
    while (c.Solucao->Casas.Count() > 1)
        c.Solucao->Casas.Remove(c.Solucao->Casas[c.Solucao->Casas.Count() - 1]);
    EXPECT_NO_THROW(TSimAnn().Executar(0, c.Solucao, 10000000.0, 0.01, 0.0975, *c.Entrada, c.Pesos));
}

TEST_F(SimAnnTest, AHouseWithoutNightsFailsWithTheListError)
{
    // Built from the house list, the solution has the names but no nights. Random(0) gives
    // position 0, which an empty list does not have, hence the index in the message.
    TSolucao vazia(c.Entrada->Casas);
    auto solucao = vazia.Clonar();
    try {
        BuscarComoOBotao(solucao, *c.Entrada, c.Pesos, anunciar);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
    EXPECT_EQ(anunciados.size(), 1u) << "announced once, before the trial that failed";
}

TEST_F(SimAnnTest, EmptyCallerVariableIsRefused)
{
    std::unique_ptr<TSolucao> nada;
    EXPECT_THROW(TSimAnn().Executar(10, nada, 10000000.0, 0.01, 0.0975, *c.Entrada, c.Pesos), std::invalid_argument);
}

} // namespace
