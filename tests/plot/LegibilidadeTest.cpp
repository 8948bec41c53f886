// SPDX-License-Identifier: MIT
// The picture readable at every size the window takes and every density of run: no two texts
// lie over each other, none runs off the picture, and a text shortened to fit has its whole
// text beside it and in the picture's description, which a screen reader hears.
#include <gtest/gtest.h>

#include "CorridaDeTeste.h"
#include "Disposicao.h"
#include "Grafico.h"
#include "Percurso.h"

namespace {

struct TTamanho {
    const char* nome;
    double largura, altura;
};

// The window's default and minimum sizes (662 wide), and the pictures of two common screens.
constexpr TTamanho kTamanhos[] = {
    {"default", 662, 560}, {"minimum", 662, 450}, {"800x600", 800, 600}, {"1024x768", 1024, 768}};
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
        ASSERT_GT(textos.size(), 20u);
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const TTextoDoDesenho& t = *textos[i];
            // The box holds the text as measured: a text wider than its box would spill over.
            const double comprimento = t.vertical ? t.caixa.altura : t.caixa.largura;
            EXPECT_LE(MedidaDeTabela(t.texto, t.tamanho, t.negrito), comprimento + 0.01) << Onde(t);
            EXPECT_GE(t.caixa.x, 0) << Onde(t);
            EXPECT_LE(t.caixa.Direita(), d.largura) << Onde(t);
            if (t.texto.ends_with("…")) {
                EXPECT_FALSE(t.inteiro.empty()) << Onde(t);
                EXPECT_NE(d.descricao.find(t.inteiro), std::string::npos) << Onde(t) << " not in the description";
            }
            for (std::size_t k = i + 1; k < textos.size(); ++k)
                EXPECT_FALSE(t.caixa.Cruza(textos[k]->caixa)) << Onde(t) << " overlaps " << Onde(*textos[k]);
        }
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
