// SPDX-License-Identifier: MIT
// The companion's comparison as its picture receives it: rows named by what they change, each
// run's best cost and the mean best cost at each tenth, the same marks on any number of threads.
#include <gtest/gtest.h>

#include "GraficoDaComparacao.h"

namespace {

// Runs small laboratory comparisons from command-line style arguments and checks what the picture
// makes of them. Pedido parses the arguments, Comparar runs the request on a given number of
// threads, and the result goes on to RotuloDaLinha, ParaDesenhar or MarcasDaComparacao. Expected
// figures are mostly taken from the comparison itself rather than written out, so these tests
// check the hand-over and not the quality of the searches.
TPedidoDoLaboratorio Pedido(const std::vector<std::string>& argumentos)
{
    return LerPedidoDoLaboratorio(argumentos);
}

TEST(GraficoDaComparacao, RowsAreNamedByTheirKindAndWhatTheirScheduleChanges)
{
    const TComparacao c = Comparar(Pedido({"--run", "recozimento", "--run", "descida", "--schedule", "padrao",
                                           "--schedule", "alfa=0.5,penalidade=80", "--seeds", "2"}),
                                   1);
    std::vector<std::string> rotulos;
    for (const TLinhaDaComparacao& l : c.linhas)
        rotulos.push_back(RotuloDaLinha(l));
    // Two kinds under two schedules give four rows, with the kinds varying fastest. The padrao
    // schedule adds nothing to a label, so its rows show the kind alone.
    EXPECT_EQ(rotulos, (std::vector<std::string>{"recozimento", "descida", "recozimento alfa=0.5,penalidade=80",
                                                 "descida alfa=0.5,penalidade=80"}));
}

TEST(GraficoDaComparacao, TheFiguresAreTheRunsOwn)
{
    const TComparacao c = Comparar(
        Pedido({"--run", "recozimento", "--run", "reinicios", "--schedule", "iteracoes=30", "--seeds", "7"}), 2);
    const TComparacaoParaDesenhar d = ParaDesenhar(c);
    ASSERT_EQ(d.linhas.size(), c.linhas.size());
    // The picture has one common start and optimum, taken from the first row; the start is that
    // row's first run's.
    EXPECT_EQ(d.custoInicial, c.linhas[0].corridas[0].CustoInicial);
    EXPECT_EQ(d.otimo.custo, c.linhas[0].otimo.Custo);
    EXPECT_EQ(d.otimo.exato, c.linhas[0].otimo.Exato);
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
        const std::vector<TResultadoDaCorrida>& corridas = c.linhas[i].corridas;
        ASSERT_EQ(d.linhas[i].melhoresCustos.size(), corridas.size());
        for (std::size_t s = 0; s < corridas.size(); ++s)
            EXPECT_EQ(d.linhas[i].melhoresCustos[s], corridas[s].MelhorCusto);
        ASSERT_EQ(d.linhas[i].melhorMedioNosMarcos.size(), static_cast<std::size_t>(kMarcos));
        for (std::size_t k = 0; k < static_cast<std::size_t>(kMarcos); ++k) {
            double soma = 0;
            for (const TResultadoDaCorrida& r : corridas)
                soma += r.Marcos[k];
            // The mean is taken over the row's runs mark by mark: best costs of 3300 and 3200 at
            // one mark would give 3250. The comparison allows for rounding in the last places.
            EXPECT_DOUBLE_EQ(d.linhas[i].melhorMedioNosMarcos[k], soma / double(corridas.size()));
        }
    }
}

TEST(GraficoDaComparacao, ARowWhoseWeightsDifferKeepsItsOwnOptimumAndStart)
{
    const TComparacao c = Comparar(
        Pedido({"--schedule", "padrao", "--schedule", "penalidade=60", "--schedule", "alfa=0.5", "--seeds", "2"}), 1);
    const TComparacaoParaDesenhar d = ParaDesenhar(c);
    // The first row sets the common figures, so its own optionals stay empty.
    EXPECT_FALSE(d.linhas[0].otimo || d.linhas[0].custoInicial);
    // Asserted because the lines below dereference both optionals, which is undefined when they
    // are empty.
    ASSERT_TRUE(d.linhas[1].otimo && d.linhas[1].custoInicial);
    EXPECT_EQ(d.linhas[1].otimo->custo, c.linhas[1].otimo.Custo);
    EXPECT_EQ(*d.linhas[1].custoInicial, c.linhas[1].corridas[0].CustoInicial);
    // Shows that the row needs its own start: under a penalty weight of 60 it costs something else
    // than the common one.
    EXPECT_NE(*d.linhas[1].custoInicial, d.custoInicial);
    EXPECT_FALSE(d.linhas[2].otimo || d.linhas[2].custoInicial); // the same weights as the first
}

TEST(GraficoDaComparacao, TheMarksAreTheSameOnAnyNumberOfThreads)
{
    const TPedidoDoLaboratorio pedido = Pedido({"--run", "descida", "--run", "recozimento", "--seeds", "12"});
    // Five threads may finish the runs in any order, so results must be placed by row and run, not
    // by completion. The loops below compare strokes and texts index by index, which makes a
    // change of order fail too.
    const TMarcasDoLaboratorio uma = MarcasDaComparacao(Comparar(pedido, 1), TIdiomaDoGrafico::Ingles);
    const TMarcasDoLaboratorio outra = MarcasDaComparacao(Comparar(pedido, 5), TIdiomaDoGrafico::Ingles);
    EXPECT_EQ(uma.alternativa, outra.alternativa);
    ASSERT_EQ(uma.tracos.size(), outra.tracos.size());
    for (std::size_t i = 0; i < uma.tracos.size(); ++i)
        EXPECT_EQ(uma.tracos[i].pontos, outra.tracos[i].pontos);
    ASSERT_EQ(uma.textos.size(), outra.textos.size());
    for (std::size_t i = 0; i < uma.textos.size(); ++i)
        EXPECT_EQ(uma.textos[i].texto, outra.textos[i].texto);
    // Two equally empty pictures would pass the comparisons above; this requires real English
    // text.
    EXPECT_NE(uma.alternativa.find("Comparison of the runs."), std::string::npos);
}

} // namespace
