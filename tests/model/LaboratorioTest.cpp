// SPDX-License-Identifier: MIT
// The laboratory beside the program: its rules, instances, schedules and runs, and the proof
// that using it never moves the program's figures or draws.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Cenario.h"
#include "CorridaDoLaboratorio.h"
#include "FigurasPublicadas.h"
#include "InstanciaDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"
#include "SolucaoDoLaboratorio.h"
#include "SorteiosDeTeste.h"

namespace {

// Houses written as artists; every night wants style 0. Artists 0 and 1 play style 0, artist
// 2 style 1, artist 3 style 0.
TProblema Problema(TRegra regra, const std::vector<std::vector<std::int32_t>>& artistas)
{
    // Fills the problem by hand, without CriarProblema, so that houses may differ in length and
    // hold exactly the artists a case needs.
    TProblema p;
    p.Regra = regra;
    // Indexed by artist number, which is why artists 0, 1 and 3 count as equal to a rule about
    // styles and differ to a rule about repeats.
    p.EstiloDoArtista = {0, 0, 1, 0};
    p.Estilos = 2;
    for (const auto& casa : artistas) {
        TCasaDoLaboratorio c;
        // Each night is the pair of the artist playing and the style wanted, here 0 throughout.
        for (std::int32_t a : casa)
            c.Noites.Itens().push_back({a, 0});
        p.Inicial.Itens().push_back(c);
    }
    return p;
}

struct CasoDePenalidade {
    TRegra regra;
    std::vector<std::vector<std::int32_t>> casas;
    std::int32_t penalidade;
};

class PenalidadeTest : public ::testing::TestWithParam<CasoDePenalidade> {};

// Counts on the placement as written, with no evaluation, weights or search involved, so the
// expected numbers are plain occurrences and not costs.
TEST_P(PenalidadeTest, CountsWhatTheRuleNames)
{
    const CasoDePenalidade& c = GetParam();
    const TProblema p = Problema(c.regra, c.casas);
    EXPECT_EQ(ContarPenalidade(p, p.Inicial), c.penalidade);
}

// Repeats are counted per house: in {0, 1, 0} and {1, 0} artist 0 has one extra night, and its
// night in the other house adds nothing. The last case adds both rules: extra nights of artists 0
// and 2 make 2, and the neighbours 0-0, 3-1 and 2-2 make 3.
INSTANTIATE_TEST_SUITE_P(
    Regras, PenalidadeTest,
    ::testing::Values(CasoDePenalidade{TRegra::Nenhuma, {{0, 0, 0}, {1, 1}}, 0},
                      // Two extra nights of artist 0 in the first house, one of artist 1 in the second.
                      CasoDePenalidade{TRegra::Repeticao, {{0, 0, 0}, {1, 1}}, 3},
                      CasoDePenalidade{TRegra::Repeticao, {{0, 1, 0}, {1, 0}}, 1},
                      // Artists 0, 1 and 3 share a style: neighbours count, the same artist apart does not.
                      CasoDePenalidade{TRegra::Vizinhas, {{0, 1, 2, 3}, {2, 2}}, 2},
                      CasoDePenalidade{TRegra::Vizinhas, {{0, 2, 0, 2}, {1}}, 0},
                      CasoDePenalidade{TRegra::Ambas, {{0, 0, 2}, {3, 1, 2, 2}}, 2 + 3}));

// Leaves everything but the seed at the description's defaults, which give the built-in instance;
// seed 0 is the start that matches the program's first scenario.
TProblema Embutida(TRegra regra, std::uint32_t semente = 0)
{
    TDescricaoDaInstancia d;
    d.Semente = semente;
    return CriarProblema(d, regra);
}

// How many of the exchanges possible from the starting placement change its cost.
int TrocasQueMudamOCusto(const TProblema& p)
{
    // Evaluated once, as the cost that the exchanges below are compared with.
    TSolucaoDoLaboratorio inicial(p.Inicial);
    inicial.Avaliar(p, kPesos);
    int mudam = 0;
    // Walks ordered pairs of different houses, so an exchange is met twice, once from either side.
    // The callers ask just whether the result is zero, which the doubling does not alter.
    for (std::int32_t a = 0; a < p.Inicial.Count(); ++a)
        for (std::int32_t b = 0; b < p.Inicial.Count(); ++b)
            for (std::int32_t nA = 0; a != b && nA < p.Inicial[a].Noites.Count(); ++nA)
                for (std::int32_t nB = 0; nB < p.Inicial[b].Noites.Count(); ++nB) {
                    // A fresh copy for each exchange keeps them independent; exchanging on one
                    // shared solution would pile the changes up and compare the wrong placements.
                    TSolucaoDoLaboratorio s = inicial;
                    s.TrocarNoites(a, b, nA, nB);
                    // The cost is read after a new evaluation, since the exchange has altered the
                    // placement.
                    s.Avaliar(p, kPesos);
                    mudam += s.Custo != inicial.Custo;
                }
    return mudam;
}

TEST(EmbutidaTest, StartsWhereTheProgramsFirstScenarioDoesAndOnlyARuleMakesExchangesCount)
{
    const TProblema nenhuma = Embutida(TRegra::Nenhuma);
    TSolucaoDoLaboratorio s(nenhuma.Inicial);
    s.Avaliar(nenhuma, kPesos);
    EXPECT_EQ(s.Custo, kTotalDoPrimeiroCenario);
    EXPECT_EQ(TrocasQueMudamOCusto(nenhuma), 0) << "as in the program, no exchange changes the cost";
    // The counterpart of the zero above: with a rule on, some exchange must change the cost,
    // otherwise a search would have nothing to choose between.
    for (TRegra regra : {TRegra::Repeticao, TRegra::Vizinhas, TRegra::Ambas})
        EXPECT_GT(TrocasQueMudamOCusto(Embutida(regra)), 0) << NomeDaRegra(regra);
}

TEST(EmbutidaTest, TheSeedDrawsAnotherStart)
{
    EXPECT_NE(Embutida(TRegra::Nenhuma, 1).Inicial, Embutida(TRegra::Nenhuma, 0).Inicial);
    // The rule takes no part in drawing the placement, so runs under different rules can be
    // compared from the same start.
    EXPECT_EQ(Embutida(TRegra::Nenhuma, 7).Inicial, Embutida(TRegra::Repeticao, 7).Inicial);
}

// Equal descriptions must give equal placements, and changing the seed alone must give another
// one.
TEST(InstanciaTest, GeneratedInstanceHasItsSizesAndRepeatsFromItsSeed)
{
    TDescricaoDaInstancia d{.Nome = "gerada", .Casas = 4, .Noites = 5, .Artistas = 7, .Estilos = 3, .Semente = 42};
    const TProblema p = CriarProblema(d, TRegra::Vizinhas);
    ASSERT_EQ(p.Inicial.Count(), 4);
    for (const TCasaDoLaboratorio& casa : p.Inicial.Itens())
        EXPECT_EQ(casa.Noites.Count(), 5);
    EXPECT_EQ(p.EstiloDoArtista.size(), 7u);
    EXPECT_NO_THROW(ValidarProblema(p));
    EXPECT_EQ(CriarProblema(d, TRegra::Vizinhas).Inicial, p.Inicial);
    d.Semente = 43;
    EXPECT_NE(CriarProblema(d, TRegra::Vizinhas).Inicial, p.Inicial);
}

// The message is a fragment looked for within the exception's text, so wording around it may
// change without breaking a case.
struct CasoDeInstanciaRecusada {
    TDescricaoDaInstancia descricao;
    std::string mensagem;
};

class InstanciaRecusadaTest : public ::testing::TestWithParam<CasoDeInstanciaRecusada> {};

TEST_P(InstanciaRecusadaTest, SaysWhatIsWrong)
{
    try {
        CriarProblema(GetParam().descricao, TRegra::Repeticao);
        // Reached when nothing was thrown. The catch takes std::invalid_argument alone, so another
        // exception type fails the test as well.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mensagem), std::string::npos) << e.what();
    }
}

// Sizes mostly sit just outside their range, such as 1 house where 2 is the least. The case with 7
// houses gives no name, so it keeps the built-in instance, whose sizes are fixed.
INSTANTIATE_TEST_SUITE_P(
    Tamanhos, InstanciaRecusadaTest,
    ::testing::Values(CasoDeInstanciaRecusada{{.Nome = "outra"}, "unknown instance 'outra'"},
                      CasoDeInstanciaRecusada{{.Casas = 7}, "choose 'gerada' for other sizes"},
                      CasoDeInstanciaRecusada{{.Nome = "gerada", .Casas = 1}, "houses must lie between 2 and 32"},
                      CasoDeInstanciaRecusada{{.Nome = "gerada", .Noites = 0}, "nights must lie between 1 and 32"},
                      CasoDeInstanciaRecusada{{.Nome = "gerada", .Artistas = 257}, "artists must lie between"},
                      CasoDeInstanciaRecusada{{.Nome = "gerada", .Estilos = -1}, "styles must lie between"}));

TEST(EsquemaTest, DefaultIsTheProgramsSearchAndTextRoundTrips)
{
    const TEsquema padrao = LerEsquema("padrao");
    // Multiplying 10000000 by 0.0975 per level leaves about 0.082 at the ninth level and 0.008 at
    // the tenth, already under the end of 0.01. Nine levels of ten trials give 90.
    EXPECT_EQ(ContarTentativas(padrao), 90) << "the program's nine levels of ten trials";
    EXPECT_EQ(EscreverEsquema(padrao), "inicial=10000000,final=0.01,alfa=0.0975,iteracoes=10,estilo=50,penalidade=100");
    // The keys come in another order than EscreverEsquema writes them and some are missing; both
    // must be accepted.
    const TEsquema lido = LerEsquema("alfa=0.9,iteracoes=3,penalidade=7,inicial=100.5");
    EXPECT_EQ(lido.Busca.Alfa, 0.9);
    EXPECT_EQ(lido.Busca.TempInicial, 100.5);
    EXPECT_EQ(lido.Busca.TempFinal, 0.01) << "keys not given keep the default";
    EXPECT_EQ(lido.Pesos.PesoPenalidade, 7);
    const TEsquema volta = LerEsquema(EscreverEsquema(lido));
    EXPECT_EQ(EscreverEsquema(volta), EscreverEsquema(lido));
    // Equal texts could hide digits lost in writing, so the number itself is compared too.
    EXPECT_EQ(volta.Busca.Alfa, lido.Busca.Alfa);
}

class EsquemaRecusadoTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(EsquemaRecusadoTest, SaysWhatIsWrong)
{
    try {
        LerEsquema(GetParam().first);
        FAIL() << "accepted " << GetParam().first;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().second), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, EsquemaRecusadoTest,
                         ::testing::Values(std::pair{"", "is not key=value"}, std::pair{"lento", "is not key=value"},
                                           std::pair{"alfa=1", "Alfa must lie strictly between 0 and 1"},
                                           std::pair{"alfa=0", "Alfa must lie strictly between 0 and 1"},
                                           std::pair{"alfa=x", "alfa must be a finite number"},
                                           std::pair{"inicial=nan", "inicial must be a finite number"},
                                           std::pair{"inicial=inf", "inicial must be a finite number"},
                                           std::pair{"final=-1,inicial=1", "TempFinal must not be negative"},
                                           std::pair{"inicial=0.001", "start temperature must lie above its end"},
                                           std::pair{"iteracoes=0", "at least one trial per level"},
                                           std::pair{"iteracoes=2.5", "iteracoes must be a whole number"},
                                           std::pair{"estilo=-1", "weights must not be negative"},
                                           std::pair{"cor=1", "no key 'cor'"},
                                           std::pair{"alfa=0.999999,iteracoes=1000", "more than 100000000 trials"}));

TEST(CorridaTest, EveryKindMakesTheSchedulesTrialsAndRepeatsFromItsSeed)
{
    const TProblema p = Embutida(TRegra::Repeticao);
    // From 500 down to 1 by 0.9 takes 59 levels, so 1180 trials of 20 per level: short, yet enough
    // for every kind to improve on the start.
    const TEsquema e = LerEsquema("inicial=500,final=1,alfa=0.9,iteracoes=20");
    const std::int64_t tentativas = ContarTentativas(e);
    // The kinds come from the table of names, so one added there is tested here without a change.
    for (TTipoDeCorrida tipo : ValoresDaTabela(kNomesDosTipos)) {
        SCOPED_TRACE(std::string(NomeDoTipo(tipo)));
        const TResultadoDaCorrida r = ExecutarCorrida(p, tipo, e, 5);
        EXPECT_EQ(r.Tentativas, tentativas);
        EXPECT_EQ(r.Marcos.size(), static_cast<std::size_t>(kMarcos));
        // The last mark is the best cost at the end of the run, which ties the recorded progress
        // to the result.
        EXPECT_EQ(r.Marcos.back(), r.MelhorCusto);
        EXPECT_LT(r.MelhorCusto, r.CustoInicial) << "with the rule on, every kind improves on the start";
        EXPECT_LE(r.MelhorCusto, r.CustoFinal);
        // No run may beat the optimum. It is computed with the schedule's own weights, because
        // costs under other weights could not be compared.
        EXPECT_GE(r.MelhorCusto, CalcularOtimo(p, e.Pesos).Custo);
        EXPECT_EQ(ExecutarCorrida(p, tipo, e, 5), r);
        EXPECT_NE(ExecutarCorrida(p, tipo, e, 6), r) << "another seed, another run";
        if (tipo != TTipoDeCorrida::Recozimento) {
            EXPECT_EQ(r.PioresMantidas, 0) << "a descent never keeps a worse exchange";
        }
    }
    // Shows that the counter does move when worse exchanges are kept, so the zeros demanded of the
    // descents mean something.
    EXPECT_GT(ExecutarCorrida(p, TTipoDeCorrida::Recozimento, e, 5).PioresMantidas, 0);
}

// The program's scenarios and search, with laboratory runs of every kind between them: the
// published figures and the draws of each click stay exactly as without the laboratory.
TEST(ProgramaIntactoTest, LaboratoryRunsBetweenScenariosMoveNoFigureAndNoDraw)
{
    // Runs every kind and the optimum and drops the results; what matters is what they leave
    // behind in the program's random state.
    const auto laboratorio = [] {
        const TProblema p = Embutida(TRegra::Ambas, 3);
        for (TTipoDeCorrida tipo : ValoresDaTabela(kNomesDosTipos))
            ExecutarCorrida(p, tipo, LerEsquema("inicial=100,final=1,alfa=0.5,iteracoes=30"), 9);
        CalcularOtimo(p, kPesos);
    };
    // RandomState is the program's global generator state. Starting from 0 makes the published
    // figures apply, and the laboratory runs first to show that it leaves the state at 0.
    RandomState = 0;
    laboratorio();
    EXPECT_EQ(RandomState, 0u);
    TCenario primeiro;
    primeiro.Solucao->Avaliar(*primeiro.Entrada, primeiro.Pesos);
    EXPECT_EQ(primeiro.Solucao->Custo, kTotalDoPrimeiroCenario);
    // Placed between the scenario and its search, where a single draw taken by the laboratory
    // would shift those of the search.
    laboratorio();
    primeiro.Buscar();
    // The expected state is that after the draws of one scenario and one search, counted from 0,
    // with none added for the laboratory.
    EXPECT_EQ(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
    laboratorio();
    TCenario segundo;
    segundo.Solucao->Avaliar(*segundo.Entrada, segundo.Pesos);
    // The second scenario's total depends on the draws spent before it, so it confirms the
    // sequence by its effect as well as by the state.
    EXPECT_EQ(segundo.Solucao->Custo, kTotalAposUmaBusca);
    EXPECT_EQ(RandomState, EstadoAposSorteios(2 * kSorteiosDoCenario + kSorteiosDaBusca));
}

} // namespace
