// SPDX-License-Identifier: MIT
// The picture readable at every size the window takes and every density of run: no two texts
// lie over each other, none runs off the picture, and a text shortened to fit has its whole
// text beside it and in the picture's description, which a screen reader hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CorridaDeTeste.h"
#include "Disposicao.h"
#include "Grafico.h"
#include "MedidasDoGrafico.h"
#include "Percurso.h"

namespace {

struct TTamanho {
    const char* nome;
    double largura, altura;
};

// The window's default size, a shorter one, the least with the legends' column (where some
// panels give way), the least of all (the cost alone, at twice the scale on a small screen), and
// the pictures of two common screens.
constexpr TTamanho kTamanhos[] = {{"default", 662, 560}, {"short", 662, 450},   {"legends", 480, 260},
                                  {"minimum", 360, 150}, {"800x600", 800, 600}, {"1024x768", 1024, 768}};
constexpr int kDensidades[] = {1, 3, 10, 50, 51, 300};

using TCaso = std::tuple<TTamanho, int>;

class LegibilidadeTest : public testing::TestWithParam<TCaso> {};

std::string Onde(const TTextoDoDesenho& t)
{
    return "\"" + t.texto + "\" at " + std::to_string(t.caixa.x) + "," + std::to_string(t.caixa.y) + " (" +
           std::to_string(t.caixa.largura) + "x" + std::to_string(t.caixa.altura) + ")";
}

} // namespace

TEST_P(LegibilidadeTest, NoTextOverlapsAnotherOrIsCutWithoutItsWholeText)
{
    const auto [tamanho, buscas] = GetParam();
    const TDadosDoGrafico dados = CorridaDeTeste(buscas);
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        const TDesenho d = DesenhoDasJanelas(dados, Percorrer(dados), {tamanho.largura, tamanho.altura}, idioma);
        std::vector<const TTextoDoDesenho*> textos;
        for (const TMarca& marca : d.marcas)
            if (const auto* t = std::get_if<TTextoDoDesenho>(&marca))
                textos.push_back(t);
        // The cost alone, in a picture too narrow for legends, still has its titles, axes and labels.
        const bool semLegendas = TMedidasDoGrafico{tamanho.largura, tamanho.altura}.SemLegendas();
        ASSERT_GT(textos.size(), semLegendas ? 10u : 20u);
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const TTextoDoDesenho& t = *textos[i];
            // The box holds the text as measured: a text wider than its box would spill over.
            const double comprimento = t.vertical ? t.caixa.altura : t.caixa.largura;
            EXPECT_LE(MedidaDeTabela(t.texto, t.tamanho, t.negrito), comprimento + 0.01) << Onde(t);
            EXPECT_GE(t.caixa.x, 0) << Onde(t);
            EXPECT_LE(t.caixa.Direita(), d.largura) << Onde(t);
            // At the window's default size every text stands whole.
            if (tamanho.nome == std::string("default")) {
                EXPECT_FALSE(t.texto.ends_with("…")) << Onde(t) << " shortened at the default size";
            }
            if (t.texto.ends_with("…")) {
                EXPECT_FALSE(t.inteiro.empty()) << Onde(t);
                EXPECT_NE(d.descricao.find(t.inteiro), std::string::npos) << Onde(t) << " not in the description";
            }
            for (std::size_t k = i + 1; k < textos.size(); ++k)
                EXPECT_FALSE(t.caixa.Cruza(textos[k]->caixa)) << Onde(t) << " overlaps " << Onde(*textos[k]);
            EXPECT_LE(t.caixa.Baixo(), d.altura + 0.01) << Onde(t);
        }
    }
}

// The cost, the lesson of the picture, has a panel at every size; a panel that a short picture
// leaves out is named in its description, so that a reader learns what is missing and why.
TEST_P(LegibilidadeTest, ShowsTheCostAndNamesWhatItLeavesOut)
{
    const auto [tamanho, buscas] = GetParam();
    const TDadosDoGrafico dados = CorridaDeTeste(buscas);
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        const TPercurso percurso = Percorrer(dados);
        const TDesenho d = DesenhoDasJanelas(dados, percurso, {tamanho.largura, tamanho.altura}, idioma);
        // The same run, with plot areas as wide (so summed up alike), and wide enough for the
        // legends' column and tall enough for every part.
        const double largura = TMedidasDoGrafico{tamanho.largura, tamanho.altura}.Plano() + kEsquerda + kDireita;
        const TDesenho grande = DesenhoDasJanelas(dados, percurso, {largura, 2000}, idioma);
        ASSERT_EQ(grande.paineis.size(), 5u);
        ASSERT_FALSE(d.paineis.empty());
        EXPECT_TRUE(d.paineis.front().titulo.starts_with(idioma == TIdioma::Portugues ? "Custo" : "Cost"))
            << d.paineis.front().titulo;
        for (const TPainelDisposto& painel : grande.paineis) {
            const bool mostrado = std::any_of(d.paineis.begin(), d.paineis.end(),
                                              [&](const TPainelDisposto& p) { return p.titulo == painel.titulo; });
            EXPECT_TRUE(mostrado || d.descricao.find(painel.titulo) != std::string::npos)
                << "\"" << painel.titulo << "\" neither shown nor said";
        }
        const bool dizFora =
            d.descricao.find(idioma == TIdioma::Portugues ? "ficam de fora" : "left out") != std::string::npos;
        EXPECT_EQ(dizFora, d.paineis.size() < grande.paineis.size()) << d.descricao;
        // A picture too narrow for the legends' column tells the cost's legend in words: each
        // entry the wide picture writes right of the cost's plot area.
        if (!TMedidasDoGrafico{tamanho.largura, tamanho.altura}.SemLegendas())
            continue;
        const TCaixa& custo = grande.paineis.front().area;
        int entradas = 0;
        for (const TMarca& marca : grande.marcas)
            if (const auto* t = std::get_if<TTextoDoDesenho>(&marca);
                t && t->caixa.x > custo.Direita() && t->caixa.y >= custo.y && t->caixa.Baixo() <= custo.Baixo()) {
                ++entradas;
                EXPECT_NE(d.descricao.find(t->texto), std::string::npos) << "legend \"" << t->texto << "\" not said";
            }
        EXPECT_GE(entradas, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Grafico, LegibilidadeTest,
                         testing::Combine(testing::ValuesIn(kTamanhos), testing::ValuesIn(kDensidades)),
                         [](const testing::TestParamInfo<TCaso>& i) {
                             return std::string(std::get<0>(i.param).nome == std::string("800x600") ? "s800x600"
                                                : std::get<0>(i.param).nome == std::string("1024x768")
                                                    ? "s1024x768"
                                                    : std::get<0>(i.param).nome) +
                                    "_" + std::to_string(std::get<1>(i.param)) + "_searches";
                         });

// What a screen reader hears tells, as the picture shows, how hot the searches start and how cold
// they end: the levels and the chance of keeping an exchange one mismatch costlier at the run's
// hottest first level and coldest last one, in the picture's own numbers.
TEST(DescricaoDoGrafico, TellsTheLevelsAndTheChanceAtEitherEnd)
{
    const TDadosDoGrafico dados = CorridaDeTeste(3);
    const auto chance = [](long double t) {
        return Decimal(TIdioma::Portugues, static_cast<double>(std::exp(-kCustoDeUmaDiferenca / t)), 2);
    };
    const std::string esperada = "Cada busca desce " + std::to_string(kNiveisPorBusca) +
                                 " níveis de temperatura; a chance de manter uma troca que custe +50 é " +
                                 chance(TemperaturaDeTeste(3, 1)) + " no primeiro nível e " +
                                 chance(TemperaturaDeTeste(1, kNiveisPorBusca)) + " no último";
    const TDesenho d = DesenhoDasJanelas(dados, Percorrer(dados), {662, 560}, TIdioma::Portugues);
    EXPECT_NE(d.descricao.find(esperada), std::string::npos) << d.descricao << "\nwants: " << esperada;
}
