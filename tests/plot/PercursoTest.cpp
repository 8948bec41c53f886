// SPDX-License-Identifier: MIT
// The picture's layout, apart from any drawing: when each search is summed up, which searches
// get a label and where, and where the lines between searches go.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Percurso.h"

namespace {

constexpr std::size_t kNivel = 10;    // trials a level, as the results window's search
constexpr std::size_t kPorBusca = 90; // nine levels

// A run of `buscas` searches of one scenario, each of nine levels of ten trials; `mudar` may
// change a trial (told its place in the run) before it is added.
TDadosDoGrafico Corrida(std::size_t buscas, const std::function<void(std::size_t, TLinhaDeRastro&)>& mudar = {})
{
    TDadosDoGrafico dados;
    dados.parametros.Iteracoes = static_cast<int>(kNivel);
    for (std::size_t b = 1; b <= buscas; ++b)
        for (std::size_t t = 0; t < kPorBusca; ++t) {
            TLinhaDeRastro linha;
            linha.cenario = 1;
            linha.busca = static_cast<std::uint64_t>(b);
            linha.tentativa.nivel = static_cast<std::int32_t>(t / kNivel + 1);
            linha.tentativa.temperatura = 1e7L * std::pow(0.0975L, static_cast<long double>(t / kNivel));
            linha.tentativa.sorteouFracao = true;
            linha.tentativa.mantida = true;
            linha.diferentes = {12, 9, 10, 10, 12, 12};
            if (mudar)
                mudar(dados.tentativas.size(), linha);
            dados.Acrescentar(linha);
        }
    return dados;
}

} // namespace

// Every trial shows up to 50 searches; from 51 on each search is summed up, and the axis counts
// searches: one of its units is a whole search.
TEST(Percurso, SumsEachSearchUpFromTheFiftyFirst)
{
    const TPercurso cinquenta = Percorrer(Corrida(50));
    EXPECT_FALSE(cinquenta.resumido);
    EXPECT_EQ(cinquenta.unidadeDoEixo, 1u);
    EXPECT_EQ(cinquenta.buscas.size(), 50u);

    const TPercurso cinquentaEUma = Percorrer(Corrida(51));
    EXPECT_TRUE(cinquentaEUma.resumido);
    EXPECT_EQ(cinquentaEUma.unidadeDoEixo, kPorBusca);
    EXPECT_EQ(cinquentaEUma.tentativas, 51 * kPorBusca);
    EXPECT_EQ(cinquentaEUma.passoDoEixo % kPorBusca, 0u) << "a gridline between two searches";
}

// A line between each two searches while every trial shows; none once they are summed up.
TEST(Percurso, DrawsABoundaryPerSearchOnlyWhileEveryTrialShows)
{
    EXPECT_EQ(FronteirasDasBuscas(Percorrer(Corrida(3))), (std::vector<std::size_t>{90, 180}));
    EXPECT_EQ(FronteirasDasBuscas(Percorrer(Corrida(1))), std::vector<std::size_t>{});
    EXPECT_TRUE(FronteirasDasBuscas(Percorrer(Corrida(51))).empty());
    EXPECT_TRUE(FronteirasDasBuscas(Percorrer(Corrida(300))).empty());
}

struct TEspacamento {
    std::size_t buscas;
    double largura, rotulo;
    std::size_t cada;
};

class RotularACadaTest : public testing::TestWithParam<TEspacamento> {};

// Rooms that are not a whole number of labels: the part of a label that does not fit is no room.
TEST_P(RotularACadaTest, LeavesRoomForEveryLabel)
{
    const TEspacamento e = GetParam();
    EXPECT_EQ(RotularACada(e.buscas, e.largura, e.rotulo), e.cada);
}

INSTANTIATE_TEST_SUITE_P(Espacamentos, RotularACadaTest,
                         testing::Values(TEspacamento{12, 650, 100, 2},  // 6 fit, 6.5 rounded down
                                         TEspacamento{12, 590, 100, 3},  // 5 fit: every 3rd, 4 labels
                                         TEspacamento{12, 1200, 100, 1}, // all fit exactly
                                         TEspacamento{12, 1199, 100, 2}, // one pixel short of all
                                         TEspacamento{3, 910, 300, 1},
                                         TEspacamento{7, 50, 100, 7}, // not even one fits: the first alone
                                         TEspacamento{0, 500, 100, 1}, TEspacamento{5, 500, 0, 1}),
                         [](const testing::TestParamInfo<TEspacamento>& i) {
                             return std::to_string(i.param.buscas) + "_in_" +
                                    std::to_string(static_cast<int>(i.param.largura)) + "_by_" +
                                    std::to_string(static_cast<int>(i.param.rotulo));
                         });

// Over a sweep of runs and widths: the labels never need more room than there is, and one label
// more (a step one shorter) would not fit.
TEST(RotularACada, TakesTheSmallestStepThatFits)
{
    for (std::size_t buscas = 1; buscas <= 120; ++buscas)
        for (const double largura : {95.0, 310.0, 777.5, 910.0}) {
            const double rotulo = 60;
            const std::size_t cada = RotularACada(buscas, largura, rotulo);
            const std::size_t rotulos = (buscas + cada - 1) / cada;
            if (largura >= rotulo) {
                EXPECT_LE(static_cast<double>(rotulos) * rotulo, largura) << buscas << " in " << largura;
            }
            if (cada > 1) {
                EXPECT_GT(static_cast<double>((buscas + cada - 2) / (cada - 1)) * rotulo, largura)
                    << buscas << " in " << largura;
            }
        }
}

// Summed up, every label sits on a gridline of the axis, and they still never overlap.
TEST(Percurso, LabelsSitOnGridlinesOnceSummedUp)
{
    for (const std::size_t buscas : {std::size_t{51}, std::size_t{113}, std::size_t{500}, std::size_t{1000}}) {
        const TPercurso p = Percorrer(Corrida(buscas));
        const double largura = 910, rotulo = 80;
        const std::vector<std::size_t> rotuladas = BuscasRotuladas(p, largura, rotulo);
        ASSERT_FALSE(rotuladas.empty());
        EXPECT_EQ(rotuladas.front(), 0u);
        for (const std::size_t i : rotuladas)
            EXPECT_EQ(p.buscas[i].inicio % p.passoDoEixo, 0u) << "search " << i + 1 << " of " << buscas;
        EXPECT_LE(static_cast<double>(rotuladas.size()) * rotulo, largura) << buscas;
    }
    // While every trial shows, every k-th search.
    const TPercurso tres = Percorrer(Corrida(3));
    EXPECT_EQ(BuscasRotuladas(tres, 910, 80), (std::vector<std::size_t>{0, 1, 2}));
}

// A row of the heat strip: runs of equal values that cover every cell once, in order, two
// neighbours never equal, and never more runs than pixel columns however fine the cells.
TEST(TrechosDaFaixa, MergesRunsAndNeverExceedsAPixelColumnEach)
{
    const auto alternando = [](std::size_t i) { return static_cast<std::int32_t>(8 + i % 5); };
    for (const auto& [n, pixels] : std::vector<std::pair<std::size_t, std::size_t>>{
             {12, 910}, {910, 910}, {911, 910}, {4500, 910}, {60000, 910}, {900000, 397}, {7, 3}}) {
        const std::vector<TTrecho> trechos = TrechosDaFaixa(n, alternando, pixels);
        ASSERT_FALSE(trechos.empty());
        EXPECT_LE(trechos.size(), std::min(n, pixels)) << n << " cells in " << pixels << " px";
        EXPECT_EQ(trechos.front().inicio, 0u);
        EXPECT_EQ(trechos.back().fim, n);
        for (std::size_t k = 1; k < trechos.size(); ++k) {
            EXPECT_EQ(trechos[k].inicio, trechos[k - 1].fim) << n << ", run " << k;
            EXPECT_NE(trechos[k].valor, trechos[k - 1].valor) << n << ", run " << k;
        }
        // Where every cell has a pixel, each run holds its cells' own value.
        if (n <= pixels) {
            for (const TTrecho& t : trechos)
                for (std::size_t i = t.inicio; i < t.fim; ++i)
                    EXPECT_EQ(t.valor, alternando(i));
        }
    }
    const std::vector<std::int32_t> valores{3, 3, 4, 4, 4, 3, 12};
    EXPECT_EQ(TrechosDaFaixa(
                  valores.size(), [&](std::size_t i) { return valores[i]; }, 910),
              (std::vector<TTrecho>{{0, 2, 3}, {2, 5, 4}, {5, 6, 3}, {6, 7, 12}}));
}

// The heat strip's scale spans the counts that occur, and the houses' total is known to be fixed
// or not: over every trial while each shows, over the searches' ends once summed up.
TEST(Percurso, KnowsTheHeatStripsRangeAndTheTotal)
{
    TPercurso p = Percorrer(Corrida(2));
    EXPECT_EQ(std::pair(p.menorDiferenca, p.maiorDiferenca), std::pair(9, 12));
    EXPECT_EQ(std::pair(p.menorTotal, p.maiorTotal), std::pair(std::int64_t{65}, std::int64_t{65}));

    const auto meioDaBusca = [](std::size_t i, TLinhaDeRastro& l) {
        if (i == 100)
            l.diferentes = {3, 9, 10, 10, 12, 12};
    };
    p = Percorrer(Corrida(2, meioDaBusca));
    EXPECT_EQ(std::pair(p.menorDiferenca, p.maiorDiferenca), std::pair(3, 12));
    EXPECT_EQ(std::pair(p.menorTotal, p.maiorTotal), std::pair(std::int64_t{56}, std::int64_t{65}));

    // Summed up, only the searches' ends show: a trial in the middle does not widen the scale.
    p = Percorrer(Corrida(51, [&](std::size_t i, TLinhaDeRastro& l) {
        meioDaBusca(i, l);
        if (i == 51 * kPorBusca - 1)
            l.diferentes = {12, 9, 10, 10, 12, 13};
    }));
    EXPECT_EQ(std::pair(p.menorDiferenca, p.maiorDiferenca), std::pair(9, 13));
    EXPECT_EQ(std::pair(p.menorTotal, p.maiorTotal), std::pair(std::int64_t{65}, std::int64_t{66}));
}

// Each search counts the draws that fell below the threshold an exchange costing one more
// mismatch (+50), or ten more (+500), would have met at the draw's level. At T = 50 / ln 2 those
// thresholds are 1/2 and 1/1024; at T = 50 / ln 4, 1/4 and 1/4^10 (about 9.5e-7).
TEST(Percurso, CountsTheDrawsBelowEachWhatIfThresholdAtTheirLevel)
{
    const long double metade = 50 / std::log(2.0L), quarto = 50 / std::log(4.0L);
    struct Sorteio {
        int busca;
        std::int32_t nivel;
        long double temperatura;
        bool sorteou;
        long double x;
    };
    const std::vector<Sorteio> sorteios{
        {1, 1, metade, true, 0.4L},    // below +50's 1/2, above +500's
        {1, 1, metade, true, 0.0005L}, // below both
        {1, 1, metade, true, 0.7L},    // below neither
        {1, 1, metade, false, 0},      // no draw: the cost fell, and it counts nowhere
        {1, 2, quarto, true, 0.3L},    // below neither at this colder level, below 1/2 at the first
        {1, 2, quarto, true, 0.2L},    // below +50's 1/4
        {1, 2, quarto, true, 5e-7L},   // below both
        {2, 1, metade, true, 0.1L},    // a search of its own
    };
    TDadosDoGrafico dados;
    dados.parametros.Iteracoes = static_cast<int>(kNivel);
    dados.pesos.PesoEstilo = 50;
    for (const Sorteio& s : sorteios) {
        TLinhaDeRastro l{.cenario = 1,
                         .busca = static_cast<std::uint64_t>(s.busca),
                         .tentativa = {},
                         .diferentes = {12, 9, 10, 10, 12, 12}};
        l.tentativa.nivel = s.nivel;
        l.tentativa.temperatura = s.temperatura;
        l.tentativa.sorteouFracao = s.sorteou;
        l.tentativa.x = s.x;
        dados.Acrescentar(l);
    }
    const TPercurso p = Percorrer(dados);
    ASSERT_EQ(p.buscas.size(), 2u);
    EXPECT_EQ(p.buscas[0].sorteadas, 6);
    EXPECT_EQ(std::pair(p.buscas[0].abaixoDeUma, p.buscas[0].abaixoDeDez), std::pair(4, 2));
    EXPECT_EQ(std::pair(p.buscas[1].abaixoDeUma, p.buscas[1].abaixoDeDez), std::pair(1, 0));
    EXPECT_EQ(Parte(p.buscas[0].abaixoDeUma, p.buscas[0].sorteadas), std::optional(4.0 / 6));
    EXPECT_EQ(Parte(0, 0), std::nullopt) << "a search without a draw has no share";
}

namespace {

// A run whose searches differ: draws kept and undone, houses' figures that move, one exchange
// late in the run that changes the cost.
TDadosDoGrafico CorridaVariada(std::size_t buscas)
{
    return Corrida(buscas, [](std::size_t i, TLinhaDeRastro& l) {
        l.tentativa.x = static_cast<long double>((i * 37) % 100) / 100;
        l.tentativa.mantida = i % 3 != 0;
        l.tentativa.sorteouFracao = i % 5 != 0;
        l.diferentes[i % 6] = static_cast<std::int32_t>(i % 13);
        if (i == 60 * kPorBusca + 7)
            l.tentativa.custoNovo = l.tentativa.custoAnterior + 50;
    });
}

void EsperarIguais(const TPercurso& a, const TPercurso& b)
{
    EXPECT_EQ(a.tentativas, b.tentativas);
    EXPECT_EQ(a.resumido, b.resumido);
    EXPECT_EQ(a.passoDoEixo, b.passoDoEixo);
    EXPECT_EQ(a.unidadeDoEixo, b.unidadeDoEixo);
    EXPECT_EQ(a.casas, b.casas);
    EXPECT_EQ(a.custoMudou, b.custoMudou);
    EXPECT_EQ(a.menorDiferenca, b.menorDiferenca);
    EXPECT_EQ(a.maiorDiferenca, b.maiorDiferenca);
    EXPECT_EQ(a.menorTotal, b.menorTotal);
    EXPECT_EQ(a.maiorTotal, b.maiorTotal);
    ASSERT_EQ(a.buscas.size(), b.buscas.size());
    for (std::size_t i = 0; i < a.buscas.size(); ++i) {
        const TBuscaNoPercurso &x = a.buscas[i], &y = b.buscas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(std::tie(x.cenario, x.busca, x.inicio, x.fim, x.sorteadas, x.mantidas, x.abaixoDeUma, x.abaixoDeDez),
                  std::tie(y.cenario, y.busca, y.inicio, y.fim, y.sorteadas, y.mantidas, y.abaixoDeUma, y.abaixoDeDez));
        EXPECT_EQ(x.menorTemperatura, y.menorTemperatura);
        EXPECT_EQ(x.maiorTemperatura, y.maiorTemperatura);
        EXPECT_EQ(x.diferentesAoFim, y.diferentesAoFim);
    }
}

struct TCrescimento {
    std::size_t antes, depois;
};

void PrintTo(const TCrescimento& c, std::ostream* os)
{
    *os << c.antes << " searches, then " << c.depois;
}

class PercorrerDeNovoTest : public ::testing::TestWithParam<TCrescimento> {};

} // namespace

// A run's shape taken on from its shape when it was shorter is the shape walked from the start:
// across the summing up, with the cost changing late, with nothing new, and when the earlier
// shape is of a longer run (walked from the start again).
TEST_P(PercorrerDeNovoTest, EqualsTheWalkFromTheStart)
{
    const auto [antes, depois] = GetParam();
    const TDadosDoGrafico corrida = CorridaVariada(depois);
    const TPercurso inteiro = Percorrer(corrida);
    EsperarIguais(Percorrer(corrida, Percorrer(CorridaVariada(antes))), inteiro);
}

INSTANTIATE_TEST_SUITE_P(Percurso, PercorrerDeNovoTest,
                         ::testing::Values(TCrescimento{0, 2}, TCrescimento{1, 3}, TCrescimento{3, 3},
                                           TCrescimento{49, 51}, TCrescimento{50, 62}, TCrescimento{62, 4}));

// The per-level lines' steps: one a level of each search, each over its own trials, with the
// level's first trial's figures; a change of search or of scenario starts a step, even at the same
// level number.
TEST(Percurso, StepsOnceALevelOfEachSearch)
{
    const auto inicios = [](const std::vector<TDegrau>& degraus) {
        std::vector<std::size_t> v;
        for (const TDegrau& d : degraus)
            v.push_back(d.inicio);
        return v;
    };
    // Two searches of nine levels, the second's fourth level split by a change of scenario.
    constexpr std::size_t kCorte = kPorBusca + 3 * kNivel + 5;
    const std::vector<TDegrau> degraus = Degraus(Corrida(2, [](std::size_t i, TLinhaDeRastro& l) {
        l.tentativa.x = static_cast<long double>(i); // tells each trial apart
        if (i >= kCorte)
            l.cenario = 2;
    }));
    std::vector<std::size_t> esperados;
    for (std::size_t i = 0; i < 2 * kPorBusca; i += kNivel)
        esperados.push_back(i);
    esperados.insert(esperados.begin() + 13, kCorte);
    ASSERT_EQ(inicios(degraus), esperados);
    for (std::size_t k = 0; k < degraus.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(degraus[k].fim, k + 1 < degraus.size() ? degraus[k + 1].inicio : 2 * kPorBusca);
        EXPECT_EQ(degraus[k].primeira.x, static_cast<long double>(degraus[k].inicio));
        EXPECT_EQ(degraus[k].primeira.nivel, static_cast<std::int32_t>((degraus[k].inicio % kPorBusca) / kNivel + 1));
    }
    // Searches of one level each: a step a search.
    const auto umNivel = [](std::size_t, TLinhaDeRastro& l) { l.tentativa.nivel = 1; };
    EXPECT_EQ(inicios(Degraus(Corrida(3, umNivel))), (std::vector<std::size_t>{0, kPorBusca, 2 * kPorBusca}));
}

// Powers of ten as a reader writes them, the exponent raised, its sign too.
TEST(Percurso, WritesPowersOfTenWithRaisedExponents)
{
    const std::vector<std::pair<int, std::string>> casos{{0, "10⁰"},   {1, "10¹"},     {6, "10⁶"},     {-2, "10⁻²"},
                                                         {23, "10²³"}, {-10, "10⁻¹⁰"}, {789, "10⁷⁸⁹"}, {45, "10⁴⁵"}};
    for (const auto& [expoente, texto] : casos)
        EXPECT_EQ(PotenciaDeDez(expoente), texto) << expoente;
}

// The temperature axis spans every search's temperatures in even decades: the button's search
// runs from 10^7 down to about 0.08, so 10^-2 to 10^8; a run of no search keeps 10^0 to 10^2.
TEST(Percurso, LaysTheTemperatureAxisOverEveryTemperatureInEvenDecades)
{
    const TEixoDaTemperatura botao = EixoDaTemperatura(Percorrer(Corrida(3)));
    EXPECT_EQ(std::make_pair(botao.de, botao.ate), std::make_pair(-2, 8));
    const TEixoDaTemperatura vazio = EixoDaTemperatura(TPercurso{});
    EXPECT_EQ(std::make_pair(vazio.de, vazio.ate), std::make_pair(0, 2));
}
