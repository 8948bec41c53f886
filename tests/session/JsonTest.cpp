// SPDX-License-Identifier: MIT
// Every JSON the program writes, read back by a strict reader: whatever a text holds, the
// result parses and gives the text again (bytes that are not UTF-8 as the replacement
// character), in the companion's views, the laboratory's comparison and the page's picture.
#include <gtest/gtest.h>

#include <string>

#include "ComparacaoDoLaboratorio.h"
#include "GraficoJson.h"
#include "Json.h"
#include "LeitorJson.h"
#include "PedidoDoLaboratorio.h"
#include "Random.h"
#include "SaidaDoLaboratorio.h"
#include "Sessao.h"
#include "VistaEmJson.h"

namespace {

struct TCasoDeTexto {
    const char* nome;
    std::string dado;
    std::string lido; // what a reader gets back
    friend void PrintTo(const TCasoDeTexto& caso, std::ostream* os) { *os << caso.nome; }
};

std::string TodosOsDeControle()
{
    std::string t;
    for (char c = 1; c < 0x20; ++c)
        t += c;
    return t;
}

const std::string kSubstituto = "\xEF\xBF\xBD"; // U+FFFD

class TextoEmJson : public testing::TestWithParam<TCasoDeTexto> {};

TEST_P(TextoEmJson, ReadsBackAsTheTextItself)
{
    const TCasoDeTexto& caso = GetParam();
    EXPECT_EQ(TLeitorJson::Ler(TextoJson(caso.dado)).texto, caso.lido);
}

TEST_P(TextoEmJson, ReadsBackFromTheCompanionsView)
{
    TFoto foto;
    foto.linhas = {{"Casa 0", GetParam().dado, "1", "12", "50"}};
    const TValorJson vista = TLeitorJson::Ler(ComoJson(foto, nullptr, true));
    EXPECT_EQ(vista["houses"].lista[0]["nome"].texto, GetParam().lido);
}

TEST_P(TextoEmJson, ReadsBackFromTheLaboratorysComparison)
{
    // The instance's name is written as given; the comparison's figures are those of any name.
    static const TPedidoDoLaboratorio pedidoFeito = LerPedidoDoLaboratorio({"--format", "json", "--seeds", "2"});
    static const TComparacao comparacao = Comparar(pedidoFeito, 1);
    TPedidoDoLaboratorio pedido = pedidoFeito;
    pedido.instancia.Nome = GetParam().dado;
    const TValorJson lido = TLeitorJson::Ler(EscreverComparacao(comparacao, pedido));
    EXPECT_EQ(lido["instance"]["name"].texto, GetParam().lido);
    EXPECT_EQ(lido["rows"].lista.size(), comparacao.linhas.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoEmJson,
    testing::Values(TCasoDeTexto{"plain", "Casa 0", "Casa 0"},
                    TCasoDeTexto{"quotes_and_backslashes", "a \"b\" \\c\\ \\\"", "a \"b\" \\c\\ \\\""},
                    TCasoDeTexto{"control_characters", TodosOsDeControle() + "\x7F", TodosOsDeControle() + "\x7F"},
                    TCasoDeTexto{"a_nul_inside", std::string("a\0b", 3), std::string("a\0b", 3)},
                    TCasoDeTexto{"non_ascii", "Solução N° \xF0\x9F\x8F\xA0", "Solução N° \xF0\x9F\x8F\xA0"},
                    TCasoDeTexto{"line_separators", "a\xE2\x80\xA8z\xE2\x80\xA9", "a\xE2\x80\xA8z\xE2\x80\xA9"},
                    TCasoDeTexto{"a_cut_sequence", "a\xC3", "a" + kSubstituto},
                    TCasoDeTexto{"a_stray_byte", "\x80z\xFF", kSubstituto + "z" + kSubstituto},
                    TCasoDeTexto{"an_overlong_slash", "\xC0\xAF", kSubstituto + kSubstituto},
                    TCasoDeTexto{"a_surrogate", "\xED\xA0\x80", kSubstituto + kSubstituto + kSubstituto},
                    TCasoDeTexto{"past_the_last_code_point", "\xF4\x90\x80\x80",
                                 kSubstituto + kSubstituto + kSubstituto + kSubstituto}),
    [](const testing::TestParamInfo<TCasoDeTexto>& caso) { return caso.param.nome; });

// The writer puts separators where they belong, in either spacing, and refuses what would not
// be JSON.
TEST(Json, WritesNestedValuesInEitherSpacing)
{
    const auto escrever = [](TJson::TEspacamento espacamento) {
        TJson j(espacamento);
        j.AbrirObjeto().Chave("a").AbrirLista().Inteiro(1).Inteiro(-2).Decimal("0.50").FecharLista();
        j.Chave("b").AbrirObjeto().FecharObjeto().Chave("c").Nulo().Chave("d").Logico(false).FecharObjeto();
        return j.Escrito();
    };
    EXPECT_EQ(escrever(TJson::TEspacamento::Legivel), "{\"a\": [1, -2, 0.50], \"b\": {}, \"c\": null, \"d\": false}");
    EXPECT_EQ(escrever(TJson::TEspacamento::Compacto), "{\"a\":[1,-2,0.50],\"b\":{},\"c\":null,\"d\":false}");
    EXPECT_EQ(TLeitorJson::Ler(escrever(TJson::TEspacamento::Legivel))["a"].lista[2].numero, "0.50");

    for (const char* naoDecimal : {"", "-", "1.", ".5", "01", "1e5", "NaN", "12a"}) {
        TJson j;
        EXPECT_THROW(j.Decimal(naoDecimal), std::invalid_argument) << naoDecimal;
    }
    TJson j;
    EXPECT_THROW(j.FecharObjeto(), std::logic_error);
    j.AbrirObjeto().Chave("a");
    EXPECT_THROW(j.FecharObjeto(), std::logic_error);
}

// The page's picture, of a search and with none yet, is JSON its reader takes, its Portuguese
// texts whole.
TEST(Json, ThePagesPictureReadsBack)
{
    RandomState = 0;
    TDadosDoGrafico dados;
    TSessao sessao(TDestinosDaGravacao{.grafico = &dados});
    sessao.Executar(TAcao::Cenario);
    EXPECT_EQ(TLeitorJson::Ler(GraficoComoJson(dados))["descricao"].texto, "Ainda sem busca neste cenário.");
    sessao.Executar(TAcao::Busca);
    const TValorJson grafico = TLeitorJson::Ler(GraficoComoJson(dados));
    EXPECT_EQ(grafico["titulo"].texto, "Recozimento simulado: 1 busca do cenário 1");
    EXPECT_EQ(grafico["buscas"].numero, "1");
    EXPECT_FALSE(grafico["marcas"].lista.empty());
}

} // namespace
