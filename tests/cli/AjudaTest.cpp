// SPDX-License-Identifier: MIT
// What --help and --version say, and how: within 80 columns, every option that the parser takes
// and none that it refuses, where to report faults, and the licence.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Argumentos.h"
#include "LinhasDeTexto.h"
#include "Versao.h"

namespace {

// Columns on a terminal: one per character, not per byte ("Solução" is 7 wide).
std::size_t Colunas(const std::string& linha)
{
    std::size_t colunas = 0;
    for (const char c : linha)
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u)
            ++colunas;
    return colunas;
}

TEST(Ajuda, NoLineIsWiderThan80Columns)
{
    for (const std::string& texto : {Uso(), Versao()})
        for (const std::string& linha : Linhas(texto)) {
            EXPECT_LE(Colunas(linha), 80u) << linha;
            EXPECT_EQ(linha.find('\t'), std::string::npos) << linha;
        }
}

// Every option listed (an indented word starting with '-', in the Options paragraph) is one the
// parser takes: the help cannot name an option that is refused.
TEST(Ajuda, EveryOptionListedIsTaken)
{
    std::vector<std::string> opcoes;
    bool emOpcoes = false;
    for (const std::string& linha : Linhas(Uso())) {
        if (linha == "Options:")
            emOpcoes = true;
        else if (linha.empty())
            emOpcoes = false;
        else if (emOpcoes && linha.rfind("  -", 0) == 0) {
            std::istringstream palavras(linha);
            for (std::string palavra; palavras >> palavra && palavra[0] == '-';)
                opcoes.push_back(palavra.back() == ',' ? palavra.substr(0, palavra.size() - 1) : palavra);
        }
    }
    ASSERT_GE(opcoes.size(), 10u);
    for (const std::string& opcao : opcoes) {
        std::vector<std::string> argumentos{opcao};
        if (opcao == "--format")
            argumentos.push_back("csv");
        else if (opcao == "--trace" || opcao == "--actions")
            argumentos.push_back("arquivo");
        else if (opcao == "--plot")
            argumentos.push_back("run.png");
        else if (opcao == "--state")
            argumentos.push_back("1");
        if (opcao != "--actions")
            argumentos.insert(argumentos.end(), {"scenario", "search"});
        EXPECT_NO_THROW(LerArgumentos(argumentos)) << opcao;
    }
}

TEST(Ajuda, EndsWithWhereToReportFaultsAndTheHomePage)
{
    const std::vector<std::string> linhas = Linhas(Uso());
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[linhas.size() - 2].rfind("Report bugs to: <https://", 0), 0u) << linhas[linhas.size() - 2];
    EXPECT_EQ(linhas.back().rfind("Casas home page: <https://", 0), 0u) << linhas.back();
    EXPECT_EQ(linhas.back().back(), '>');
}

TEST(Versao, GivesTheVersionCopyrightAndLicence)
{
    const std::vector<std::string> linhas = Linhas(Versao());
    ASSERT_EQ(linhas.size(), 5u) << Versao();
    EXPECT_EQ(linhas[0], std::string("casas-cli ") + CASAS_VERSION);
    EXPECT_EQ(linhas[1].rfind("Copyright (C) 2", 0), 0u) << linhas[1];
    EXPECT_NE(linhas[2].find("MIT"), std::string::npos) << linhas[2];
    EXPECT_EQ(linhas[3].rfind("This is free software", 0), 0u);
    EXPECT_NE(linhas[4].find("NO WARRANTY"), std::string::npos);
}

TEST(LerArgumentos, QuietInBothSpellings)
{
    EXPECT_FALSE(LerArgumentos({"scenario"}).silencioso);
    EXPECT_TRUE(LerArgumentos({"--quiet", "scenario"}).silencioso);
    EXPECT_TRUE(LerArgumentos({"scenario", "-q"}).silencioso);
}

} // namespace
