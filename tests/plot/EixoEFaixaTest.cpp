// SPDX-License-Identifier: MIT
// The trial axis's step and the heat strip's columns, read as numbers off the layout: where a
// tick falls and which cell a pixel column shows are what a reader of the picture reads.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "Catalogo.h"
#include "Percurso.h"

namespace {

constexpr std::size_t kNivel = 10;    // trials a level, as the results window's search
constexpr std::size_t kPorBusca = 90; // nine levels

TDadosDoGrafico Buscas(std::size_t buscas)
{
    TDadosDoGrafico dados;
    dados.parametros.Iteracoes = static_cast<int>(kNivel);
    for (std::size_t i = 0; i < buscas * kPorBusca; ++i) {
        TLinhaDeRastro linha;
        linha.cenario = 1;
        linha.busca = static_cast<std::uint64_t>(i / kPorBusca + 1);
        linha.tentativa.nivel = static_cast<std::int32_t>(i % kPorBusca / kNivel + 1);
        linha.diferentes = {12, 9, 10, 10, 12, 12};
        dados.Acrescentar(linha);
    }
    return dados;
}

struct TPassoEsperado {
    std::size_t buscas;
    std::size_t passo; // trials between two ticks
};

void PrintTo(const TPassoEsperado& p, std::ostream* os)
{
    *os << p.buscas << " searches of " << kPorBusca << " trials";
}

class PassoDoEixoTest : public testing::TestWithParam<TPassoEsperado> {};

} // namespace

// At most a dozen ticks, each on a whole number of levels that divides a search (10, 30 or 90
// trials) or on a round number of searches; a run that needs exactly twelve takes them.
TEST_P(PassoDoEixoTest, TakesTheFinestRoundStepOfAtMostTwelveTicks)
{
    const TPassoEsperado e = GetParam();
    const TPercurso p = Percorrer(Buscas(e.buscas));
    EXPECT_EQ(p.passoDoEixo, e.passo);
    EXPECT_LE(p.tentativas / p.passoDoEixo, 12u);
}

INSTANTIATE_TEST_SUITE_P(Percurso, PassoDoEixoTest,
                         testing::Values(TPassoEsperado{1, 10},    // 9 ticks of a level
                                         TPassoEsperado{2, 30},    // 18 levels: too many ticks
                                         TPassoEsperado{4, 30},    // 360 trials: exactly 12 ticks of 3 levels
                                         TPassoEsperado{5, 90},    // 15 ticks of 3 levels: a search each
                                         TPassoEsperado{12, 90},   // exactly 12 searches
                                         TPassoEsperado{13, 180},  // two searches a tick
                                         TPassoEsperado{24, 180},  // exactly 12 ticks of two searches
                                         TPassoEsperado{25, 450},  // five searches a tick
                                         TPassoEsperado{60, 450},  // summed up: exactly 12 ticks of five
                                         TPassoEsperado{61, 900}), // ten searches a tick
                         [](const testing::TestParamInfo<TPassoEsperado>& i) {
                             return std::to_string(i.param.buscas) + "_searches";
                         });

namespace {

struct TFaixaEsperada {
    const char* nome;
    std::vector<std::int32_t> celulas;
    std::size_t pixels;
    std::vector<TTrecho> trechos;
};

void PrintTo(const TFaixaEsperada& f, std::ostream* os)
{
    *os << f.nome;
}

class ColunaDaFaixaTest : public testing::TestWithParam<TFaixaEsperada> {};

} // namespace

// A pixel column finer than its cells shows its last cell: the house's figure at the end of what
// the column covers, so a change in a column's last cell is seen and one in its first is not.
TEST_P(ColunaDaFaixaTest, ShowsEachColumnsLastCell)
{
    const TFaixaEsperada& f = GetParam();
    EXPECT_EQ(TrechosDaFaixa(
                  f.celulas.size(), [&](std::size_t i) { return f.celulas.at(i); }, f.pixels),
              f.trechos);
}

INSTANTIATE_TEST_SUITE_P(
    TrechosDaFaixa, ColunaDaFaixaTest,
    testing::Values(TFaixaEsperada{"LastCellDiffers", {3, 3, 3, 3, 3, 3, 3, 3, 3, 7}, 5, {{0, 8, 3}, {8, 10, 7}}},
                    TFaixaEsperada{"FirstCellDiffers", {7, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 5, {{0, 10, 3}}},
                    TFaixaEsperada{"EachColumnsLastCell",
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   5,
                                   {{0, 2, 2}, {2, 4, 4}, {4, 6, 6}, {6, 8, 8}, {8, 10, 10}}},
                    // Seven cells over three columns: 2, 2 and 3 cells.
                    TFaixaEsperada{"UnevenColumns", {1, 2, 3, 4, 5, 6, 7}, 3, {{0, 2, 2}, {2, 4, 4}, {4, 7, 7}}},
                    TFaixaEsperada{"ACellAPixel", {5, 5, 6}, 3, {{0, 2, 5}, {2, 3, 6}}}),
    [](const testing::TestParamInfo<TFaixaEsperada>& i) { return std::string(i.param.nome); });

// Numbers as each language writes them: a decimal comma in Portuguese, a minus sign (U+2212)
// rather than a hyphen, no sign on a value that rounds to zero, and even the most negative whole
// number written out.
TEST(Catalogo, NumbersAreWrittenAsTheLanguageWritesThem)
{
    EXPECT_EQ(Decimal(TIdioma::Portugues, 0.25, 2), "0,25");
    EXPECT_EQ(Decimal(TIdioma::Ingles, 0.25, 2), "0.25");
    EXPECT_EQ(Decimal(TIdioma::Portugues, -1.5, 1), "−1,5");
    EXPECT_EQ(Decimal(TIdioma::Ingles, -0.001, 2), "0.00");
    EXPECT_EQ(Inteiro(-60), "−60");
    EXPECT_EQ(Inteiro(std::numeric_limits<long long>::min()), "−9223372036854775808");
    EXPECT_EQ(Dizer(TIdioma::Portugues, {"%2 de %1, %3", "%2 of %1, %3"}, {"a", "%1"}), "%1 de a, %3");
    EXPECT_EQ(Contar(TIdioma::Ingles, 1, frase::kBusca, frase::kBuscas), "1 search");
    EXPECT_EQ(Contar(TIdioma::Portugues, 2, frase::kBusca, frase::kBuscas), "2 buscas");
}
