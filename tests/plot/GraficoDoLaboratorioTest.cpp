// SPDX-License-Identifier: MIT
// The laboratory's pictures as laid out: their series are the run's own figures reduced to the
// pixel columns, and no two texts meet at any size the layout supports.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "CorridaEmPassos.h"
#include "GraficoDoLaboratorio.h"
#include "InstanciaDoLaboratorio.h"

namespace {

// Each run is recorded trial by trial, and those raw steps become the yardstick for what the
// summary and the pixel columns report. Gravar feeds every step both to a plain vector and to the
// bounded summary, so the series tests can recompute a column's figures independently and compare.
// The layout tests hand recorded or made-up figures to the drawing functions and check the
// returned marks, measuring boxes with the same text measure the layout used. The rest pins the
// refusals, the quartiles and the temperatures a run is described with.
TEsquema Esquema(std::int32_t iteracoes, double alfa)
{
    TEsquema e;
    e.Busca.Iteracoes = iteracoes;
    e.Busca.Alfa = alfa;
    return e;
}

// A run of the built-in instance under the rule "repeticao", every trial kept.
struct TCorridaGravada {
    // Trial numbers start at 1, so trial t sits at index t - 1; the tests below rely on this to
    // find a column's last trial.
    std::vector<TPassoDaCorrida> passos;
    TResumoDaCorrida resumo;
};

// A negative ate records the run to its end, while 0 records nothing and leaves a summary that
// knows just the total and the starting cost. Advancing by one trial at a time matters: a larger
// stride would leave the trials in between out of both records.
TCorridaGravada Gravar(TTipoDeCorrida tipo, const TEsquema& esquema, std::uint32_t semente, std::int64_t ate = -1)
{
    const TProblema problema = CriarProblema(TDescricaoDaInstancia{}, TRegra::Repeticao);
    TCorridaEmPassos corrida(problema, tipo, esquema, semente);
    // The summary takes its starting cost from Ultimo() before the first Avancar, so this has to
    // come before the loop.
    TCorridaGravada g{{}, TResumoDaCorrida(corrida.Total(), corrida.Ultimo().custo)};
    while (!corrida.Terminada() && (ate < 0 || corrida.Ultimo().tentativa < ate)) {
        corrida.Avancar(1);
        g.passos.push_back(corrida.Ultimo());
        g.resumo.Anotar(corrida.Ultimo());
    }
    return g;
}

TEST(SerieDaCorrida, EachColumnHoldsExactlyItsTrialsFigures)
{
    // 1800 trials, fewer than the summary's stretches: each stretch is one trial, so a column
    // of k stretches is k trials in a row.
    const TCorridaGravada g = Gravar(TTipoDeCorrida::Recozimento, Esquema(20, 0.5), 3);
    ASSERT_LE(g.passos.size(), static_cast<std::size_t>(TResumoDaCorrida::kTrechos));
    // One column swallows the whole run, 7 does not divide 1800 evenly, 300 gives six trials each,
    // and 5000 exceeds the trials, so the columns are capped at one per trial.
    for (std::int32_t colunas : {1, 7, 300, 5000}) {
        const std::vector<TColunaDaCorrida> cols = ColunasDaCorrida(g.resumo, colunas);
        const std::size_t n = g.passos.size(), c = std::min<std::size_t>(cols.size(), n);
        ASSERT_EQ(cols.size(), std::min<std::size_t>(static_cast<std::size_t>(colunas), n));
        for (std::size_t k = 0; k < c; ++k) {
            // Half-open ranges by integer division leave no gap and no overlap: with n = 1800 and
            // c = 7 the first is [0, 257), the next [257, 514) and the last [1542, 1800). Since c
            // never exceeds n, no range is empty and ate - 1 is a valid index.
            const std::size_t de = k * n / c, ate = (k + 1) * n / c;
            std::int32_t menor = std::numeric_limits<std::int32_t>::max(), maior = 0;
            std::int64_t piores = 0;
            for (std::size_t i = de; i < ate; ++i) {
                menor = std::min(menor, g.passos[i].custo);
                maior = std::max(maior, g.passos[i].custo);
                piores += g.passos[i].piorMantida;
            }
            // The trial number, best cost and temperature are the state at the column's end,
            // whereas the cost extremes and the count of worse exchanges gather over all its
            // trials.
            EXPECT_EQ(cols[k].ultima, g.passos[ate - 1].tentativa);
            EXPECT_EQ(cols[k].menorCusto, menor);
            EXPECT_EQ(cols[k].maiorCusto, maior);
            EXPECT_EQ(cols[k].melhor, g.passos[ate - 1].melhor);
            EXPECT_EQ(cols[k].pioresMantidas, piores);
            EXPECT_DOUBLE_EQ(cols[k].temperatura, static_cast<double>(g.passos[ate - 1].temperatura));
        }
    }
}

TEST(SerieDaCorrida, ALongRunKeepsItsExtremesInABoundedSummary)
{
    const TCorridaGravada g = Gravar(TTipoDeCorrida::Recozimento, Esquema(200, 0.9), 11);
    // With more than ten trials per stretch the summary has to merge trials, which the shorter run
    // above never makes it do.
    ASSERT_GT(g.passos.size(), 10u * TResumoDaCorrida::kTrechos);
    EXPECT_EQ(g.resumo.Trechos().size(), static_cast<std::size_t>(TResumoDaCorrida::kTrechos));
    const std::vector<TColunaDaCorrida> cols = ColunasDaCorrida(g.resumo, 640);
    std::int32_t menor = std::numeric_limits<std::int32_t>::max(), maior = 0;
    std::int64_t piores = 0;
    for (const TPassoDaCorrida& p : g.passos) {
        menor = std::min(menor, p.custo);
        maior = std::max(maior, p.custo);
        piores += p.piorMantida;
    }
    // Starting one above the true minimum keeps the later equality from holding by default: some
    // column must really carry that cost.
    std::int32_t menorNasColunas = menor + 1, maiorNasColunas = 0;
    std::int64_t pioresNasColunas = 0;
    for (const TColunaDaCorrida& c : cols) {
        const TPassoDaCorrida& naUltima = g.passos[static_cast<std::size_t>(c.ultima - 1)];
        EXPECT_EQ(c.melhor, naUltima.melhor);
        // Only bounds are checked per column, as the merged stretches' edges are not recomputed
        // here; the totals after the loop make the extremes exact.
        EXPECT_LE(c.menorCusto, naUltima.custo);
        EXPECT_GE(c.maiorCusto, naUltima.custo);
        menorNasColunas = std::min(menorNasColunas, c.menorCusto);
        maiorNasColunas = std::max(maiorNasColunas, c.maiorCusto);
        pioresNasColunas += c.pioresMantidas;
    }
    EXPECT_EQ(menorNasColunas, menor);
    EXPECT_EQ(maiorNasColunas, maior);
    // Equal sums show that merging neither drops nor double-counts a worse exchange; the check
    // that piores is positive keeps this from passing as 0 == 0.
    EXPECT_EQ(pioresNasColunas, piores);
    EXPECT_GT(piores, 0); // annealing on this rule does keep worse exchanges
    EXPECT_EQ(cols.back().ultima, static_cast<std::int64_t>(g.passos.size()));
}

TEST(SerieDaCorrida, TheSummaryRefusesTrialsOutOfOrder)
{
    TResumoDaCorrida r(10, 100);
    TPassoDaCorrida p;
    p.tentativa = 2;
    // The first trial noted may be number 2: a gap is accepted, and just a repeat or a number past
    // the total is refused below.
    r.Anotar(p);
    EXPECT_THROW(r.Anotar(p), std::invalid_argument);
    // This is later than trial 2, so the order is right, but it lies beyond the total of 10.
    p.tentativa = 11;
    EXPECT_THROW(r.Anotar(p), std::invalid_argument);
    EXPECT_THROW(TResumoDaCorrida(0, 1), std::invalid_argument);
}

TEST(CaixaDosCustos, QuartilesInterpolate)
{
    // The input is unsorted on purpose. Once sorted, the quartiles of five values fall on whole
    // positions 1, 2 and 3, so no interpolation is needed and exact comparison works.
    const TCaixaDosCustos k = ResumirCustos({5, 1, 4, 2, 3});
    EXPECT_EQ(std::make_tuple(k.menor, k.primeiroQuartil, k.mediana, k.terceiroQuartil, k.maior),
              std::make_tuple(1.0, 2.0, 3.0, 4.0, 5.0));
    // Here the first quartile lies a quarter of the way between the two values: 10 + 0.25 * 10 =
    // 12.5.
    const TCaixaDosCustos d = ResumirCustos({10, 20});
    EXPECT_DOUBLE_EQ(d.mediana, 15);
    EXPECT_DOUBLE_EQ(d.primeiroQuartil, 12.5);
}

// Every two texts apart, and every text inside the picture.
void EsperarTextosSeparados(const TMarcasDoLaboratorio& m, const TMedidaDeTexto& medida)
{
    // Without any text the loop would check nothing and the test would pass emptily.
    ASSERT_FALSE(m.textos.empty());
    std::vector<TCaixaDoTexto> caixas;
    for (const TTextoDaMarca& t : m.textos) {
        const TCaixaDoTexto c = CaixaDoTexto(t, medida);
        EXPECT_GE(c.esquerda, -0.01) << t.texto;
        EXPECT_GE(c.topo, -0.01) << t.texto;
        EXPECT_LE(c.direita, m.largura + 0.01) << t.texto;
        EXPECT_LE(c.base, m.altura + 0.01) << t.texto;
        // Comparing with the earlier boxes alone covers each pair once. Boxes are pushed in the
        // order of m.textos, so index i also names the other text in the message.
        for (std::size_t i = 0; i < caixas.size(); ++i) {
            const TCaixaDoTexto& o = caixas[i];
            // The comparisons are strict, so boxes that merely touch, one ending at 50 where the
            // next begins, do not count as meeting.
            const bool encontram =
                c.esquerda < o.direita && o.esquerda < c.direita && c.topo < o.base && o.topo < c.base;
            EXPECT_FALSE(encontram) << "'" << t.texto << "' meets '" << m.textos[i].texto << "'";
        }
        caixas.push_back(c);
    }
}

using TTamanho = std::tuple<double, double, double, TIdiomaDoGrafico>;
class TextosDoGrafico : public testing::TestWithParam<TTamanho> {
protected:
    TFormaDoGrafico Forma() const
    {
        // Never below the least the layout allows, and 0 for that least.
        const auto [largura, altura, tamanho, idioma] = GetParam();
        return {std::max(largura, MenorLargura(tamanho)), std::max(altura, MenorAltura(tamanho)), tamanho, idioma};
    }
    // The same measure goes to the layout and to the check; a different one would judge boxes the
    // layout never planned for.
    TMedidaEstimada medida;
};

TEST_P(TextosDoGrafico, NoTwoTextsOfALiveRunMeet)
{
    const TCorridaParaDesenhar corrida{"recozimento", {3200, true}, 1000, 1};
    // These are the picture before any trial, one partway through, and the finished run.
    for (std::int64_t ate : {0, 37, -1}) {
        const TCorridaGravada g = Gravar(TTipoDeCorrida::Recozimento, Esquema(30, 0.9), 5, ate);
        SCOPED_TRACE(ate);
        EsperarTextosSeparados(DesenharCorrida(g.resumo, corrida, Forma(), medida), medida);
    }
    const TCorridaGravada d = Gravar(TTipoDeCorrida::Descida, Esquema(30, 0.9), 5);
    EsperarTextosSeparados(DesenharCorrida(d.resumo, {"descida", {3150, false}, 0, 0}, Forma(), medida), medida);
}

TEST_P(TextosDoGrafico, NoTwoTextsOfAComparisonMeet)
{
    TComparacaoParaDesenhar c;
    c.custoInicial = 4100;
    c.otimo = {3200, false};
    const std::vector<std::string> rotulos{
        "recozimento", "descida", "reinicios alfa=0.95,iteracoes=400,inicial=5000,final=0.01", "recozimento alfa=0.5"};
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        std::vector<std::int32_t> finais;
        // Multiplying by 37 modulo 300 scatters twenty distinct costs, and each row shifts by 50:
        // row 1 at k = 9 gives 3200 + 50 + 33 = 3283.
        for (std::int32_t k = 0; k < 20; ++k)
            finais.push_back(3200 + static_cast<std::int32_t>(i) * 50 + (k * 37) % 300);
        std::vector<double> marcos;
        for (std::int32_t k = 0; k < 10; ++k)
            marcos.push_back(4000 - 80.0 * k - 10.0 * static_cast<double>(i));
        c.linhas.push_back({rotulos[i], finais, marcos, {}, {}});
    }
    const TMarcasDoLaboratorio m = DesenharComparacao(c, Forma(), medida);
    // The picture may come back taller than asked, so the text check uses the height it returns
    // rather than the one requested.
    EXPECT_GE(m.altura, Forma().altura);
    EsperarTextosSeparados(m, medida);
    // A row whose weights give it an optimum of its own.
    c.linhas[2].otimo = TReferenciaDoOtimo{2900, true};
    // Both of this row's references fall outside the shared 3200 to 4100, and the texts must still
    // stay apart.
    c.linhas[2].custoInicial = 5000;
    const TMarcasDoLaboratorio proprios = DesenharComparacao(c, Forma(), medida);
    EsperarTextosSeparados(proprios, medida);
    EXPECT_NE(proprios.alternativa.find(c.linhas[2].rotulo + ": "), std::string::npos);
    EXPECT_NE(proprios.alternativa.find("2900"), std::string::npos);
    // Shrinking to one row also drops the row with its own references, leaving the smallest
    // comparison tried here.
    c.linhas.resize(1);
    EsperarTextosSeparados(DesenharComparacao(c, Forma(), medida), medida);
}

// The product is 3 * 3 * 3 * 2 = 54 forms, each run through both tests; the zeros are raised to
// the least size for the text size in use.
INSTANTIATE_TEST_SUITE_P(Tamanhos, TextosDoGrafico,
                         testing::Combine(testing::Values(0.0, 640.0, 1280.0), testing::Values(0.0, 480.0, 900.0),
                                          testing::Values(9.0, 12.0, 16.0),
                                          testing::Values(TIdiomaDoGrafico::Portugues, TIdiomaDoGrafico::Ingles)));

TEST(GraficoDoLaboratorio, SaysALowerBoundIsOneAndRefusesSizesItCannotPlace)
{
    const TMedidaEstimada medida;
    const TCorridaGravada g = Gravar(TTipoDeCorrida::Descida, Esquema(10, 0.9), 1);
    const auto tem = [](const TMarcasDoLaboratorio& m, const std::string& palavra) {
        return std::any_of(m.textos.begin(), m.textos.end(),
                           [&](const TTextoDaMarca& t) { return t.texto.find(palavra) != std::string::npos; });
    };
    const TMarcasDoLaboratorio limite = DesenharCorrida(g.resumo, {"descida", {3000, false}, 0, 0}, {}, medida);
    EXPECT_TRUE(tem(limite, "limite inferior 3000"));
    // The same number must not also be labelled as the optimum, since a bound is not known to be
    // reached.
    EXPECT_FALSE(tem(limite, "ótimo 3000"));
    EXPECT_NE(limite.alternativa.find("limite inferior"), std::string::npos);
    const TMarcasDoLaboratorio otimo =
        DesenharCorrida(g.resumo, {"descida", {3000, true}, 0, 0}, {640, 480, 12, TIdiomaDoGrafico::Ingles}, medida);
    EXPECT_TRUE(tem(otimo, "optimum 3000"));
    // The picture just drawn used 640 by 480 at text size 12, so the narrower width is what is
    // refused here, and the larger text size in the next check.
    EXPECT_THROW(DesenharCorrida(g.resumo, {"descida", {3000, true}, 0, 0}, {300, 480, 12}, medida),
                 std::invalid_argument);
    EXPECT_THROW(DesenharCorrida(g.resumo, {"descida", {3000, true}, 0, 0}, {640, 480, 30}, medida),
                 std::invalid_argument);
}

} // namespace

namespace {

TEST(DescricaoDaCorrida, TemperaturesAreThoseOfTheRunsFirstAndLastLevels)
{
    for (const TEsquema& esquema : {TEsquema{}, Esquema(20, 0.5), Esquema(7, 0.93)}) {
        const TCorridaGravada g = Gravar(TTipoDeCorrida::Recozimento, esquema, 1);
        const TCorridaParaDesenhar d =
            DescreverCorrida(TTipoDeCorrida::Recozimento, esquema, {3000, 0, true}, g.resumo.Total());
        EXPECT_EQ(d.tipo, "recozimento");
        EXPECT_DOUBLE_EQ(d.temperaturaInicial, static_cast<double>(g.passos.front().temperatura));
        // The ratio makes the tolerance relative: a last temperature can be very small, and an
        // absolute margin would then hide a real difference.
        EXPECT_NEAR(d.temperaturaFinal / static_cast<double>(g.passos.back().temperatura), 1.0, 1e-9);
    }
    // A descent has no temperature, so the description gives 0, and the inexact mark of the
    // reference must pass through unchanged.
    const TCorridaParaDesenhar descida = DescreverCorrida(TTipoDeCorrida::Descida, TEsquema{}, {3000, 0, false}, 90);
    EXPECT_EQ(descida.temperaturaInicial, 0);
    EXPECT_FALSE(descida.otimo.exato);
}

} // namespace
