// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LeitorJson.h"
#include "LinhasDeTexto.h"
#include "VistaEmCsv.h"
#include "VistaEmJson.h"
#include "VistaEmTabela.h"

namespace {

TFoto Foto()
{
    TFoto f;
    f.passo = 2;
    f.acao = TAcao::Busca;
    f.cenario = 1;
    f.busca = 1;
    f.total = 150;
    f.linhas = {{"Casa 0", "N. da casa: 0", "1", "12", "50"}, {"Casa 1", "a, \"quoted\" name", "2", "12", "100"}};
    return f;
}

// The terminal column at which the n-th field of a table line starts (fields are separated
// by two or more blanks; characters, not bytes, are counted).
std::size_t ColunaDoCampo(const std::string& linha, int n)
{
    std::size_t coluna = 0;
    int campo = 0;
    bool emBranco = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const bool branco = linha[i] == ' ' && i + 1 < linha.size() && linha[i + 1] == ' ';
        if (emBranco && linha[i] != ' ' && ++campo == n)
            return coluna;
        emBranco = branco || (emBranco && linha[i] == ' ');
        if ((static_cast<unsigned char>(linha[i]) & 0xC0) != 0x80)
            ++coluna;
    }
    return std::string::npos;
}

TEST(Vistas, TableColumnsLineUpOnATerminal)
{
    TResumoDaBusca resumo{1, 1, 90, 85, 3, 2, 1, 470};
    const auto linhas = Linhas(ComoTabela(Foto(), &resumo));
    // The title, the header on two lines, two houses, the summary on two lines.
    ASSERT_EQ(linhas.size(), 7u);
    EXPECT_EQ(linhas[0], "scenario 1, after search 1: total 150");
    for (int campo = 1; campo <= 4; ++campo) {
        const std::size_t coluna = ColunaDoCampo(linhas[1], campo);
        EXPECT_EQ(ColunaDoCampo(linhas[3], campo), coluna) << "field " << campo;
        EXPECT_EQ(ColunaDoCampo(linhas[4], campo), coluna) << "field " << campo;
    }
    EXPECT_EQ(linhas[5], "search 1 of scenario 1: 90 trials, 85 kept at equal cost,");
    EXPECT_EQ(linhas[6], "  3 kept at higher cost, 2 undone, 1 new bests, 470 draws");
}

TEST(Vistas, CsvQuotesWhatNeedsQuotingAndCarriesSummaries)
{
    TResumoDaBusca resumo{1, 1, 90, 90, 0, 0, 0, 465};
    const auto linhas = Linhas(ComoCsv(Foto(), &resumo, true));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "2,search,1,1,150,Casa 0,N. da casa: 0,1,12,50,90,90,0,0,0,465");
    EXPECT_EQ(linhas[1], "2,search,1,1,150,Casa 1,\"a, \"\"quoted\"\" name\",2,12,100,90,90,0,0,0,465");
    EXPECT_EQ(Linhas(ComoCsv(Foto(), nullptr, false))[0], "2,search,1,1,150,Casa 0,N. da casa: 0,1,12,50");
}

// Each character that makes a CSV field need quotes does so alone, and a plain field stays bare.
class CampoCsv : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(CampoCsv, IsQuotedExactlyWhenItMustBe)
{
    TFoto foto = Foto();
    foto.linhas.resize(1);
    foto.linhas[0].nome = GetParam().first;
    EXPECT_EQ(ComoCsv(foto, nullptr, false), "2,search,1,1,150,Casa 0," + GetParam().second + ",1,12,50\n");
}

INSTANTIATE_TEST_SUITE_P(Casos, CampoCsv,
                         testing::Values(std::pair<std::string, std::string>{"a\"b", "\"a\"\"b\""},
                                         std::pair<std::string, std::string>{"a,b", "\"a,b\""},
                                         std::pair<std::string, std::string>{"a\nb", "\"a\nb\""},
                                         std::pair<std::string, std::string>{"a\rb", "\"a\rb\""},
                                         std::pair<std::string, std::string>{"plain", "plain"}));

TEST(Vistas, JsonEscapesTextsAndKeepsNumbersAsNumbers)
{
    const TValorJson json = TLeitorJson::Ler(ComoJson(Foto(), nullptr, false));
    EXPECT_EQ(json["total"].numero, "150");
    EXPECT_EQ(json["houses"].lista[1]["nome"].texto, "a, \"quoted\" name");
    EXPECT_EQ(json["houses"].lista[1]["diferentes"].numero, "2");
    EXPECT_FALSE(json.Tem("stats"));
}

// Every object of a run carries the same keys, in the same order: "stats" on each when summaries
// are asked for (null where no search ran), on none otherwise.
TEST(Vistas, EveryJsonObjectOfARunHasTheSameKeys)
{
    TFoto cenario = Foto();
    cenario.acao = TAcao::Cenario;
    cenario.busca = 0;
    const TResumoDaBusca resumo{1, 1, 90, 90, 0, 0, 0, 465};
    for (const bool comResumos : {false, true}) {
        SCOPED_TRACE(comResumos ? "with summaries" : "without");
        const TValorJson aberto = TLeitorJson::Ler(ComoJson(cenario, nullptr, comResumos));
        const TValorJson buscado = TLeitorJson::Ler(ComoJson(Foto(), comResumos ? &resumo : nullptr, comResumos));
        EXPECT_EQ(aberto.Chaves(), buscado.Chaves());
        EXPECT_EQ(aberto["houses"].lista[0].Chaves(), buscado["houses"].lista[0].Chaves());
        EXPECT_EQ(aberto.Tem("stats"), comResumos);
        if (comResumos) {
            EXPECT_EQ(aberto["stats"].tipo, TValorJson::TTipo::Nulo);
            EXPECT_EQ(buscado["stats"]["draws"].numero, "465");
        }
    }
}

} // namespace
