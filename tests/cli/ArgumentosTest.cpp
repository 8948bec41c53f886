// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Argumentos.h"

namespace {

TEST(LerArgumentos, ActionsAndOptionsInAnyOrder)
{
    const TPedido p =
        LerArgumentos({"--format", "json", "scenario", "search", "--trace=t.csv", "search", "--stats", "scenario"});
    EXPECT_EQ(p.acoes, (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca, TAcao::Busca, TAcao::Cenario}));
    EXPECT_EQ(p.formato, TFormato::Json);
    EXPECT_EQ(p.rastro, "t.csv");
    EXPECT_TRUE(p.estatisticas);
}

TEST(LerArgumentos, HelpAndVersionNeedNoAction)
{
    EXPECT_TRUE(LerArgumentos({"--help"}).ajuda);
    EXPECT_TRUE(LerArgumentos({"-h"}).ajuda);
    EXPECT_TRUE(LerArgumentos({"--version"}).versao);
}

struct Ruim {
    std::vector<std::string> argumentos;
    std::string mensagem; // a part of the message
};

class ArgumentosRuins : public ::testing::TestWithParam<Ruim> {};

TEST_P(ArgumentosRuins, AreRefusedWithAClearMessage)
{
    try {
        LerArgumentos(GetParam().argumentos);
        FAIL() << "accepted";
    } catch (const EArgumentoInvalido& e) {
        EXPECT_NE(e.mensagem.find(GetParam().mensagem), std::string::npos) << e.mensagem;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArgumentosRuins,
                         ::testing::Values(Ruim{{}, "no action"}, Ruim{{"scenaro"}, "unknown action 'scenaro'"},
                                           Ruim{{"search"}, "needs a scenario first"},
                                           Ruim{{"search", "scenario"}, "needs a scenario first"},
                                           Ruim{{"scenario", "--colour"}, "unknown option '--colour'"},
                                           Ruim{{"scenario", "--format", "xml"}, "unknown format 'xml'"},
                                           Ruim{{"scenario", "--format"}, "--format needs a value"},
                                           Ruim{{"scenario", "--trace"}, "--trace needs a value"},
                                           Ruim{{"scenario", "--trace="}, "--trace needs a file name"},
                                           Ruim{{"--stats"}, "no action"}));

TEST(Uso, NamesEveryActionAndOption)
{
    const std::string uso = Uso();
    for (const char* palavra : {"scenario", "search", "--format", "--trace", "--stats", "--help", "--version"})
        EXPECT_NE(uso.find(palavra), std::string::npos) << palavra;
}

} // namespace
