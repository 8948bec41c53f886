// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "LeitorDeAcoes.h"

namespace {

std::vector<TAcao> LerTodas(TLeitorDeAcoes& leitor)
{
    std::vector<TAcao> acoes;
    while (const auto acao = leitor.Proxima())
        acoes.push_back(*acao);
    return acoes;
}

TEST(TLeitorDeAcoes, WordsSeparatedByBlanksAndLines)
{
    std::istringstream texto("scenario search\n\n  search\tscenario  \nsearch");
    TLeitorDeAcoes leitor(texto);
    EXPECT_EQ(LerTodas(leitor),
              (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca, TAcao::Busca, TAcao::Cenario, TAcao::Busca}));
}

struct Ruim {
    const char* texto;
    std::size_t linha;
    const char* mensagem;
    std::size_t antes; // actions read before the bad word
};

class PalavrasRuins : public ::testing::TestWithParam<Ruim> {};

TEST_P(PalavrasRuins, StopTheReadingAtTheirLine)
{
    std::istringstream texto(GetParam().texto);
    TLeitorDeAcoes leitor(texto);
    std::size_t lidas = 0;
    try {
        while (leitor.Proxima())
            ++lidas;
        FAIL() << "read to the end";
    } catch (const EAcaoInvalida& e) {
        EXPECT_EQ(e.linha, GetParam().linha);
        EXPECT_NE(e.mensagem.find(GetParam().mensagem), std::string::npos) << e.mensagem;
    }
    EXPECT_EQ(lidas, GetParam().antes);
}

INSTANTIATE_TEST_SUITE_P(Cases, PalavrasRuins,
                         ::testing::Values(Ruim{"scenario\nsearch\nsaerch\n", 3, "unknown action 'saerch'", 2},
                                           Ruim{"\n\nsearch scenario", 3, "needs a scenario first", 0},
                                           Ruim{"scenario --stats", 1, "unknown action '--stats'", 1},
                                           Ruim{"# a comment\nscenario sce\x01nario", 2, "'sce\\x01nario'", 1},
                                           Ruim{"\xEF\xBB\xBFsearch", 1, "needs a scenario first", 0}));

TEST(TLeitorDeAcoes, PassesOverAByteOrderMarkAndComments)
{
    std::istringstream texto("\xEF\xBB\xBFscenario # the first\n# a whole line\nsearch#no blank needed\n");
    TLeitorDeAcoes leitor(texto);
    EXPECT_EQ(LerTodas(leitor), (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca}));
}

} // namespace
