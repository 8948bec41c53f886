// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Cenario.h"
#include "FigurasPublicadas.h"
#include "Gravacao.h"
#include "SorteiosDeTeste.h"

namespace {

using Numeros = std::vector<std::pair<std::uint64_t, std::uint64_t>>; // (scenario, search) of each line or summary

// A run as a front end makes it, every sink taken: scenario, two searches, scenario, a search.
class GravacaoTest : public ::testing::Test {
protected:
    FonteReiniciada fonte;
    TDadosDoGrafico grafico;
    std::vector<TLinhaDeRastro> rastro;
    std::vector<TResumoDaBusca> resumos;
    // The callbacks append to rastro and resumos through this, and grafico is handed over by
    // address. Members are built in declaration order and destroyed in reverse, so these three
    // must stay declared above gravacao to outlive it.
    TGravacao gravacao{{.rastro = [this](const TLinhaDeRastro& l) { rastro.push_back(l); },
                        .estatisticas = [this](const TResumoDaBusca& r) { resumos.push_back(r); },
                        .grafico = &grafico}};
    // Null until Abrir runs, so a test must call Abrir before it touches the scenario or calls
    // Buscar.
    std::unique_ptr<TCenario> cenario;

    // Each call builds a fresh scenario and destroys the one before, so a reference into an
    // earlier Solucao must not be kept across it. The solution is evaluated first, so the record
    // opens on one whose totals are already worked out.
    void Abrir()
    {
        cenario = std::make_unique<TCenario>();
        cenario->Solucao->Avaliar(*cenario->Entrada, cenario->Pesos);
        gravacao.AbrirCenario(*cenario->Solucao, cenario->Pesos);
    }
    // ComecarBusca gives the observer that the search reports its trials to, and TerminarBusca
    // closes the search with the solution as it ended. An exception from the search would skip the
    // closing call, which is the state ASearchThatFailedOnItsWayIsNotCounted builds by hand.
    void Buscar()
    {
        cenario->Buscar(gravacao.ComecarBusca());
        gravacao.TerminarBusca(*cenario->Solucao);
    }
};

// Collapses each stretch of lines with the same numbers into one pair: 90 lines of (1, 1) followed
// by 90 of (1, 2) give two entries. Only neighbours are compared, so a number that came back later
// would appear again and the comparison would show lines out of order. No lines give an empty
// list.
Numeros NumerosDe(const std::vector<TLinhaDeRastro>& linhas)
{
    Numeros n;
    for (const TLinhaDeRastro& l : linhas)
        if (n.empty() || n.back() != std::pair{l.cenario, l.busca})
            n.emplace_back(l.cenario, l.busca);
    return n;
}

TEST_F(GravacaoTest, EverySinkHearsTheRunNumberedAsItRan)
{
    Abrir();
    Buscar();
    Buscar();
    EXPECT_EQ(gravacao.Busca(), 2);
    Abrir();
    EXPECT_EQ(gravacao.Busca(), 0) << "a new scenario counts its searches from none";
    Buscar();

    const Numeros esperados{{1, 1}, {1, 2}, {2, 1}};
    // Three searches of 90 trials. This is an ASSERT because the loops below index rastro up to
    // 269.
    ASSERT_EQ(rastro.size(), 270u) << "90 trials a search";
    EXPECT_EQ(NumerosDe(rastro), esperados);
    ASSERT_EQ(grafico.tentativas.size(), rastro.size()) << "the trace and the picture see the same trials";
    for (std::size_t i = 0; i < rastro.size(); ++i) {
        EXPECT_EQ(grafico.tentativas[i].busca, rastro[i].busca);
        EXPECT_EQ(grafico.tentativas[i].tentativa.sorteios, rastro[i].tentativa.sorteios);
        EXPECT_EQ(grafico.tentativas[i].diferentes, rastro[i].diferentes);
    }

    ASSERT_EQ(resumos.size(), 3u) << "one summary as each search ends";
    for (std::size_t i = 0; i < resumos.size(); ++i) {
        EXPECT_EQ((std::pair{resumos[i].cenario, resumos[i].busca}), esperados[i]);
        EXPECT_EQ(resumos[i].tentativas, 90);
        std::int64_t sorteios = 0;
        // Search i owns the lines from 90 * i up to, but not including, 90 * (i + 1): for i = 1
        // that is 90 to 179.
        for (std::size_t t = 90 * i; t < 90 * (i + 1); ++t)
            sorteios += rastro[t].tentativa.sorteios;
        EXPECT_EQ(resumos[i].sorteios, sorteios) << "the summary sums its own search's draws";
    }
    EXPECT_EQ(resumos[0].sorteios, kSorteiosDaBusca);
    ASSERT_TRUE(gravacao.UltimoResumo());
    EXPECT_EQ(gravacao.UltimoResumo()->cenario, 2);

    // Two openings and three searches make five actions. The picture's search count runs over the
    // whole run, while Busca() restarts with each scenario and stands at 1 here.
    EXPECT_EQ(grafico.acoes, 5);
    EXPECT_EQ(grafico.cenarios, 2);
    EXPECT_EQ(grafico.buscas, 3);
    EXPECT_EQ(grafico.primeiroTotal, kTotalDoPrimeiroCenario);
    // The fixture's cenario is by now the second one, so the last total is compared with that
    // scenario's solution, while the first total still belongs to the scenario opened first.
    EXPECT_EQ(grafico.ultimoTotal, cenario->Solucao->Custo);
    EXPECT_EQ(grafico.noites, 12) << "the built-in houses have twelve nights each";
}

TEST_F(GravacaoTest, ATrialLineCarriesTheHousesAsTheTrialLeftThem)
{
    Abrir();
    const TObservacao observar = gravacao.ComecarBusca();
    // The change goes into a clone, so the scenario's own solution keeps its count. A line filled
    // from that solution, or from a fresh count, would not show 77.
    const auto trabalho = cenario->Solucao->Clonar();
    trabalho->Casas[2].Diferentes = 77; // as the trial's evaluation left it, read as it stands
    observar.Depois(TTentativa{.nivel = 3}, *trabalho);

    ASSERT_EQ(rastro.size(), 1u);
    EXPECT_EQ(rastro[0].tentativa.nivel, 3);
    EXPECT_EQ(rastro[0].diferentes, (std::vector<std::int32_t>{12, 9, 77, 10, 12, 12}));
    // The picture is read with at(), which throws if no trial reached it, so the test fails
    // instead of reading past the end.
    EXPECT_EQ(grafico.tentativas.at(0).diferentes, rastro[0].diferentes);
}

// The summary sorts each trial by what became of its exchange.
TEST_F(GravacaoTest, ASummaryCountsEachKindOfTrial)
{
    Abrir();
    const TObservacao observar = gravacao.ComecarBusca();
    const TSolucao& trabalho = *cenario->Solucao;
    // Each trial starts at the cost the previous one left: 100, 90, 80, 85, 85, then 85 again
    // after each undone exchange. The last falls to 84, below its own start but above the best of
    // 80, so it is no new best.
    const std::vector<TTentativa> tentativas{
        {.custoAnterior = 100, .custoNovo = 90, .mantida = true, .novoMelhor = true, .sorteios = 4},
        {.custoAnterior = 90, .custoNovo = 80, .mantida = true, .novoMelhor = true, .sorteios = 5},
        {.custoAnterior = 80, .custoNovo = 85, .mantida = true, .sorteios = 5},  // higher, kept
        {.custoAnterior = 85, .custoNovo = 85, .mantida = true, .sorteios = 5},  // equal, kept
        {.custoAnterior = 85, .custoNovo = 95, .mantida = false, .sorteios = 6}, // higher, undone
        {.custoAnterior = 85, .custoNovo = 85, .mantida = false, .sorteios = 5}, // equal, undone
        {.custoAnterior = 85, .custoNovo = 84, .mantida = true, .sorteios = 4},  // lower, no new best
    };
    for (const TTentativa& t : tentativas)
        observar.Depois(t, trabalho);
    const TResumoDaBusca r = gravacao.TerminarBusca(trabalho);

    EXPECT_EQ(r.tentativas, 7);
    // The seventh trial lowers the cost and is kept without a new best, so it enters none of the
    // four kinds: 2 + 1 + 1 + 2 is 6 of the 7 trials.
    EXPECT_EQ(r.melhoras, 2);
    EXPECT_EQ(r.mantidasMaiores, 1);
    EXPECT_EQ(r.mantidasIguais, 1);
    // An undone trial counts here whether its cost was higher (95) or equal (85).
    EXPECT_EQ(r.desfeitas, 2);
    EXPECT_EQ(r.sorteios, 34);
}

TEST_F(GravacaoTest, ASearchThatFailedOnItsWayIsNotCounted)
{
    Abrir();
    const TObservacao perdida = gravacao.ComecarBusca();
    // The trial is marked as undone so that a tally carried into the next search would show up as
    // desfeitas = 1.
    perdida.Depois(TTentativa{.mantida = false, .sorteios = 5}, *cenario->Solucao);
    // The failure left TerminarBusca uncalled; the next search starts afresh.
    Buscar();

    ASSERT_EQ(resumos.size(), 1u);
    EXPECT_EQ(resumos[0].busca, 1) << "the next search takes the failed one's number";
    EXPECT_EQ(resumos[0].tentativas, 90) << "and counts only its own trials";
    EXPECT_EQ(resumos[0].desfeitas, 0);
    EXPECT_EQ(gravacao.Busca(), 1);
    EXPECT_EQ(grafico.buscas, 1);
    EXPECT_EQ(rastro.size(), 91u) << "the failed search's trial ran, so it stays written";
}

TEST_F(GravacaoTest, OutOfOrderCallsAreRefused)
{
    EXPECT_THROW(gravacao.ComecarBusca(), std::logic_error) << "no scenario yet";
    Abrir();
    EXPECT_THROW(gravacao.TerminarBusca(*cenario->Solucao), std::logic_error) << "no search began";
    Buscar();
    EXPECT_THROW(gravacao.TerminarBusca(*cenario->Solucao), std::logic_error) << "that search has ended";
    // The refused calls left no mark: one summary and one counted search, both from the single
    // Buscar.
    EXPECT_EQ(resumos.size(), 1u);
    EXPECT_EQ(grafico.buscas, 1);
}

// A record whose numbering starts just below 2^32 (as a very long run's would stand) numbers on
// past it in every sink, and still refuses a search before its first scenario.
TEST(Gravacao, NumbersPastTwoTo32InEverySink)
{
    // 4294967295, the largest 32-bit value, so the next number would turn into 0 in any sink that
    // kept 32 bits. The shifted 1 is 64 bits wide because shifting a 32-bit value by 32 is
    // undefined.
    constexpr std::uint64_t kAntes = (std::uint64_t{1} << 32) - 1;
    FonteReiniciada fonte;
    TDadosDoGrafico grafico;
    std::vector<TLinhaDeRastro> rastro;
    std::vector<TResumoDaBusca> resumos;
    TGravacao gravacao({.rastro = [&](const TLinhaDeRastro& l) { rastro.push_back(l); },
                        .estatisticas = [&](const TResumoDaBusca& r) { resumos.push_back(r); },
                        .grafico = &grafico},
                       kBuscaDoBotao, {.cenarios = kAntes, .buscas = kAntes});
    EXPECT_THROW(gravacao.ComecarBusca(), std::logic_error) << "no scenario opened yet";
    TCenario cenario;
    cenario.Solucao->Avaliar(*cenario.Entrada, cenario.Pesos);
    gravacao.AbrirCenario(*cenario.Solucao, cenario.Pesos);
    EXPECT_EQ(gravacao.Cenario(), kAntes + 1);
    // The first opening advances the scenario number at once but keeps the search count the record
    // was started with; that count moves only when a search ends.
    EXPECT_EQ(gravacao.Busca(), kAntes);
    cenario.Buscar(gravacao.ComecarBusca());
    gravacao.TerminarBusca(*cenario.Solucao);
    EXPECT_EQ(gravacao.Busca(), kAntes + 1);
    ASSERT_EQ(resumos.size(), 1u);
    EXPECT_EQ((std::pair{resumos[0].cenario, resumos[0].busca}), (std::pair{kAntes + 1, kAntes + 1}));
    EXPECT_EQ(NumerosDe(rastro), (Numeros{{kAntes + 1, kAntes + 1}}));
    EXPECT_EQ(grafico.cenarios, kAntes + 1);
    // The next scenario's searches count from nothing, as every scenario's do.
    gravacao.AbrirCenario(*cenario.Solucao, cenario.Pesos);
    EXPECT_EQ(gravacao.Cenario(), kAntes + 2);
    EXPECT_EQ(gravacao.Busca(), 0u);
}

// The picture reads the settings and weights from its data, so they must be the run's own.
TEST(Gravacao, ThePicturesDataCarriesTheRunsSettingsAndWeights)
{
    const TParametrosDaBusca parametros{.Iteracoes = 7, .TempInicial = 500.0, .TempFinal = 1.0, .Alfa = 0.5};
    const TPesos pesos{.PesoEstilo = 30, .PesoPenalidade = 7};
    TDadosDoGrafico grafico;
    // The settings come in with the constructor and the weights with AbrirCenario, so both calls
    // are needed before the picture's data is complete.
    TGravacao gravacao({.grafico = &grafico}, parametros);
    const auto entrada = CriarEntrada();
    auto solucao = CriarSolucao(*entrada);
    solucao->Avaliar(*entrada, pesos);
    gravacao.AbrirCenario(*solucao, pesos);

    EXPECT_EQ(grafico.parametros.Iteracoes, 7);
    EXPECT_EQ(grafico.parametros.TempInicial, 500.0);
    EXPECT_EQ(grafico.parametros.TempFinal, 1.0);
    EXPECT_EQ(grafico.parametros.Alfa, 0.5);
    EXPECT_EQ(grafico.pesos.PesoEstilo, 30);
    EXPECT_EQ(grafico.pesos.PesoPenalidade, 7);

    // A record without a picture leaves the button's settings as the default.
    TDadosDoGrafico padrao;
    // The record is a temporary that opens no scenario and is gone at the end of the statement, so
    // the settings must reach the picture without any further call.
    TGravacao(TDestinosDaGravacao{.grafico = &padrao});
    EXPECT_EQ(padrao.parametros.Iteracoes, kBuscaDoBotao.Iteracoes);
    EXPECT_EQ(padrao.parametros.Alfa, kBuscaDoBotao.Alfa);
}

// The results window keeps a picture and no trace; the companion may keep a trace and no picture.
TEST(Gravacao, EachSinkAloneHearsEveryTrial)
{
    FonteReiniciada fonte;
    TCenario cenario;
    TDadosDoGrafico grafico;
    // The trace and summary sinks are left unset, so the observer and TerminarBusca must work
    // without them.
    TGravacao soGrafico({.grafico = &grafico});
    soGrafico.AbrirCenario(*cenario.Solucao, cenario.Pesos);
    cenario.Buscar(soGrafico.ComecarBusca());
    soGrafico.TerminarBusca(*cenario.Solucao);
    EXPECT_EQ(grafico.tentativas.size(), 90u);
    EXPECT_EQ(grafico.buscas, 1);

    std::size_t linhas = 0;
    // The second record reuses a scenario that has already been searched, which does no harm
    // because only the number of lines is checked.
    TGravacao soRastro({.rastro = [&linhas](const TLinhaDeRastro&) { ++linhas; }});
    soRastro.AbrirCenario(*cenario.Solucao, cenario.Pesos);
    cenario.Buscar(soRastro.ComecarBusca());
    soRastro.TerminarBusca(*cenario.Solucao);
    EXPECT_EQ(linhas, 90u);
}

TEST(Gravacao, MaisNoitesIsTheFullestHouse)
{
    struct Caso {
        std::vector<int> noites; // nights of each house
        std::int32_t mais;
    };
    // The fullest house stands first, in the middle and last in turn, and once is tied; no houses
    // at all, or only empty ones, give 0.
    const std::vector<Caso> casos{{{}, 0}, {{0, 0}, 0}, {{3}, 3}, {{2, 5, 1}, 5}, {{4, 1, 4}, 4}, {{1, 2, 9}, 9}};
    for (const Caso& caso : casos) {
        TSolucao solucao;
        for (const int n : caso.noites) {
            TCasa& casa = solucao.Casas.Add(std::make_unique<TCasa>());
            for (int i = 0; i < n; ++i)
                casa.Noites.Add(std::make_unique<TNoite>());
        }
        EXPECT_EQ(MaisNoites(solucao), caso.mais) << ::testing::PrintToString(caso.noites);
    }
}

} // namespace
