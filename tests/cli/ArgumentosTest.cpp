// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Argumentos.h"

namespace {

// Checks how a command line becomes a request: accepted ones by the fields of the TPedido
// returned, refused ones by the message of the EArgumentoInvalido thrown. The refusals are rows of
// one table run by a single parameterized test, so a new bad case needs only a new row. The last
// test reads the help text instead, for the words and examples it must hold.
TEST(LerArgumentos, ActionsAndOptionsInAnyOrder)
{
    const TPedido p =
        LerArgumentos({"--format", "json", "scenario", "search", "--trace=t.csv", "search", "--stats", "scenario"});
    // Actions keep their typed order and repeats even with options between them. The values come
    // in both spellings, after a blank and after '='.
    EXPECT_EQ(p.acoes, (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca, TAcao::Busca, TAcao::Cenario}));
    EXPECT_EQ(p.formato, TFormato::Json);
    EXPECT_EQ(p.rastro, "t.csv");
    EXPECT_TRUE(p.estatisticas);
}

TEST(LerArgumentos, HelpAndVersionNeedNoAction)
{
    // No action is given here, yet nothing is thrown, while the empty command line in the table
    // below is refused for that very lack.
    EXPECT_TRUE(LerArgumentos({"--help"}).ajuda);
    EXPECT_TRUE(LerArgumentos({"-h"}).ajuda);
    EXPECT_TRUE(LerArgumentos({"--version"}).versao);
}

// One command line that must be refused. Only a part of the message is compared, so the wording
// around it may change without touching the row.
struct Ruim {
    std::vector<std::string> argumentos;
    std::string mensagem; // a part of the message
};

class ArgumentosRuins : public ::testing::TestWithParam<Ruim> {};

TEST_P(ArgumentosRuins, AreRefusedWithAClearMessage)
{
    try {
        LerArgumentos(GetParam().argumentos);
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // the framework reports it as a failure.
        FAIL() << "accepted";
    } catch (const EArgumentoInvalido& e) {
        EXPECT_NE(e.mensagem.find(GetParam().mensagem), std::string::npos) << e.mensagem;
    }
}

// Some rows mark a boundary. 4294967296 is one more than the largest state, which a later test
// accepts. '--state=-1' reaches the range check, but a separate '-1' is stopped earlier as a
// likely option. After '--', '--stats' is read as an action and so is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentosRuins,
    ::testing::Values(Ruim{{}, "no action"}, Ruim{{"scenaro"}, "unknown action 'scenaro'"},
                      Ruim{{"search"}, "needs a scenario first"},
                      Ruim{{"search", "scenario"}, "needs a scenario first"},
                      Ruim{{"scenario", "--colour"}, "unknown option '--colour'"},
                      Ruim{{"scenario", "--format", "xml"}, "unknown format 'xml'"},
                      Ruim{{"scenario", "--format"}, "--format needs a value"},
                      Ruim{{"scenario", "--trace"}, "--trace needs a value"},
                      Ruim{{"scenario", "--trace="}, "--trace needs a value"}, Ruim{{"--stats"}, "no action"},
                      Ruim{{"--plot", "run.jpg", "scenario", "search"}, "name a .png or .svg"},
                      Ruim{{"--plot", "run", "scenario", "search"}, "name a .png or .svg"},
                      Ruim{{"--plot", "run.png", "scenario", "scenario"}, "nothing to plot"},
                      Ruim{{"--state=-1", "scenario"}, "from 0 to 4294967295"},
                      Ruim{{"--state", "-1", "scenario"}, "'-1' looks like an option"},
                      Ruim{{"--trace", "--stats", "scenario"}, "'--stats' looks like an option"},
                      Ruim{{"--format", "JSON", "scenario"}, "did you mean 'json'?"},
                      Ruim{{"--format", "Csv", "scenario"}, "did you mean 'csv'?"},
                      Ruim{{"--state", "4294967296", "scenario"}, "from 0 to 4294967295"},
                      Ruim{{"--state", "12abc", "scenario"}, "from 0 to 4294967295"},
                      Ruim{{"--actions", "a.txt", "scenario"}, "not both"},
                      Ruim{{"scenario", "--", "--stats"}, "unknown action '--stats'"},
                      Ruim{{"--trace", "t.png", "--plot", "t.png", "scenario", "search"}, "name the same file"}));

TEST(LerArgumentos, ShortOptionsAloneOrTogether)
{
    // Grouped letters work in either order, and the repeated q in '-hqq' is no error.
    for (const auto& juntas : std::vector<std::vector<std::string>>{{"-qh"}, {"-hq"}, {"-q", "-h"}, {"-hqq"}}) {
        const TPedido p = LerArgumentos(juntas);
        EXPECT_TRUE(p.ajuda && p.silencioso) << juntas.front();
    }
    // One unknown letter refuses the whole group, though q alone is valid.
    EXPECT_THROW(LerArgumentos({"-qx", "scenario"}), EArgumentoInvalido);
}

TEST(LerArgumentos, NewOptionsAndTheEndOfOptions)
{
    // The values sit on edges: the largest state, an ending in capitals that still selects SVG
    // while the name stays as typed, and a lone '-', which is a value and not an option.
    const TPedido p =
        LerArgumentos({"--state", "4294967295", "--plot", "Run.SVG", "--trace", "-", "--", "scenario", "search"});
    EXPECT_EQ(p.estado, 4294967295u);
    EXPECT_EQ(p.grafico, "Run.SVG");
    EXPECT_EQ(p.formatoDoGrafico, TFormatoDoGrafico::Svg);
    EXPECT_EQ(p.rastro, "-");
    EXPECT_EQ(p.acoes, (std::vector<TAcao>{TAcao::Cenario, TAcao::Busca}));

    const TPedido deArquivo = LerArgumentos({"--actions=-", "--plot=run.png"});
    EXPECT_EQ(deArquivo.arquivoDeAcoes, "-");
    EXPECT_TRUE(deArquivo.acoes.empty()) << "whether the file holds a search is known only as it is read";
}

TEST(Uso, NamesEveryActionAndOption)
{
    const std::string uso = Uso();
    // A plain substring search: it shows that each word occurs somewhere in the help, not that it
    // has an entry of its own.
    for (const char* palavra : {"scenario", "search", "--format", "--trace", "--stats", "--plot", "--actions",
                                "--state", "--help", "--version", "Exit status"})
        EXPECT_NE(uso.find(palavra), std::string::npos) << palavra;
    // Each option comes with an example of its use.
    for (const char* exemplo : {"casas-cli --format json", "casas-cli --stats", "casas-cli --trace", "casas-cli --plot",
                                "casas-cli --actions -", "casas-cli --state", "casas-cli --stats --"})
        EXPECT_NE(uso.find(exemplo), std::string::npos) << exemplo;
}

} // namespace
