// SPDX-License-Identifier: MIT
// The progress line: when it is drawn and redrawn, what it says, that it is erased, and how far
// through its actions a run is.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "LeitorDeAcoes.h"
#include "Progresso.h"

namespace {

// A progress line on a fake terminal, by a clock the test moves.
struct Terminal {
    double agora = 100;
    std::vector<std::string> escrito;
    TProgresso Progresso(bool ativo = true)
    {
        return TProgresso(
            ativo, [this](std::string_view t) { escrito.emplace_back(t); }, [this] { return agora; });
    }
};

TEST(Progresso, AShortRunDrawsNothing)
{
    Terminal t;
    {
        TProgresso p = t.Progresso();
        for (int i = 0; i < 1000; ++i) {
            t.agora += TProgresso::kPrimeiroDesenho / 2000;
            p.Avancar(true, 0.5);
        }
    }
    EXPECT_TRUE(t.escrito.empty());
}

TEST(Progresso, DrawsAfterTheFirstDelayAtMostFiveTimesASecondAndErasesAtTheEnd)
{
    Terminal t;
    {
        TProgresso p = t.Progresso();
        // Ten seconds of a search every millisecond, half of them known done at the end.
        for (int i = 1; i <= 10'000; ++i) {
            t.agora += 0.001;
            p.Avancar(i % 2 == 0, i / 20'000.0);
        }
        ASSERT_FALSE(t.escrito.empty());
        EXPECT_LE(t.escrito.size(), 10 / TProgresso::kEntreDesenhos + 1);
        EXPECT_GE(t.escrito.size(), 10 / TProgresso::kEntreDesenhos / 2);
        for (const std::string& linha : t.escrito) {
            EXPECT_EQ(linha.front(), '\r');
            EXPECT_EQ(linha.substr(linha.size() - 3), "\033[K");
        }
    }
    EXPECT_EQ(t.escrito.back(), "\r\033[K");
}

TEST(Progresso, CountsFromTheStartOfTheRun)
{
    Terminal t;
    TProgresso p = t.Progresso();
    // An action every quarter of a second, every other one a search: each is drawn.
    for (int i = 1; i <= 40; ++i) {
        t.agora += 0.25;
        p.Avancar(i % 2 == 0, i / 80.0);
    }
    // Ten seconds, 40 actions, 20 searches, half done: ten seconds to go.
    EXPECT_EQ(t.escrito.size(), 39u);
    EXPECT_EQ(t.escrito.back(), "\rcasas-cli: 40 actions, 2 searches/s, 50% done, 0:10 left\033[K");
}

TEST(Progresso, AnInactiveLineDrawsAndErasesNothing)
{
    Terminal t;
    {
        TProgresso p = t.Progresso(false);
        for (int i = 0; i < 100; ++i) {
            t.agora += 1;
            p.Avancar(true, std::nullopt);
        }
    }
    EXPECT_TRUE(t.escrito.empty());
}

struct Caso {
    std::uint64_t acoes, buscas;
    double segundos;
    std::optional<double> fracao;
    std::string linha;
};

class LinhaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(LinhaTest, SaysWhatIsDoneAndWhatIsLeft)
{
    const Caso& c = GetParam();
    EXPECT_EQ(LinhaDeProgresso(c.acoes, c.buscas, c.segundos, c.fracao), c.linha);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinhaTest,
    ::testing::Values(Caso{10, 9, 2, std::nullopt, "casas-cli: 10 actions, 4 searches/s"},
                      Caso{100, 50, 10, 0.25, "casas-cli: 100 actions, 5 searches/s, 25% done, 0:30 left"},
                      Caso{5, 5, 1, 0.0005, "casas-cli: 5 actions, 5 searches/s, 0% done"},
                      Caso{7200, 7200, 3600, 0.5, "casas-cli: 7200 actions, 2 searches/s, 50% done, 1:00:00 left"},
                      Caso{3, 3, 1, 1.5, "casas-cli: 3 actions, 3 searches/s, 100% done, 0:00 left"}));

// The terminal as the run finds it at each line: its width, or nothing while in the background.
class Largura : public ::testing::TestWithParam<std::optional<std::size_t>> {};

TEST_P(Largura, EachLineFitsTheTerminalAndTheBackgroundGetsNothingNotEvenAnErase)
{
    Terminal t;
    {
        TProgresso p(
            true, [&t](std::string_view texto) { t.escrito.emplace_back(texto); }, [&t] { return t.agora; },
            [] { return GetParam(); });
        for (int i = 0; i < 100; ++i) {
            t.agora += 0.1;
            p.Avancar(true, 0.5);
        }
    }
    if (!GetParam()) {
        EXPECT_TRUE(t.escrito.empty()) << t.escrito.front();
        return;
    }
    ASSERT_GE(t.escrito.size(), 2u);
    for (std::size_t i = 0; i + 1 < t.escrito.size(); ++i) {
        const std::string& linha = t.escrito[i];
        // "\r", the line, then the erase to its end: only the line takes columns.
        EXPECT_LT(linha.size() - std::string_view("\r\033[K").size(), *GetParam()) << linha;
        EXPECT_NE(linha.find("casas-cli:"), std::string::npos) << linha;
    }
    EXPECT_EQ(t.escrito.back(), kApagarALinha);
}

INSTANTIATE_TEST_SUITE_P(Terminais, Largura,
                         ::testing::Values(std::optional<std::size_t>(20), std::optional<std::size_t>(80),
                                           std::optional<std::size_t>(200), std::optional<std::size_t>()));

TEST(LinhaDeProgresso, FitsAnyTerminalLineOf80Columns)
{
    EXPECT_LT(LinhaDeProgresso(~0ull, ~0ull, 1e-9, 0.001).size(), 80u);
}

TEST(Fracao, OfTheCommandLineCountsActions)
{
    TPedido pedido;
    pedido.acoes = {TAcao::Cenario, TAcao::Busca, TAcao::Busca, TAcao::Busca};
    TLeitorDeAcoes leitor(pedido);
    EXPECT_EQ(leitor.Fracao(), 0.0);
    leitor.Proxima();
    EXPECT_EQ(leitor.Fracao(), 0.25);
    while (leitor.Proxima()) {
    }
    EXPECT_EQ(leitor.Fracao(), 1.0);
}

TEST(Fracao, OfARegularFileCountsTheBytesOfTheWordsTaken)
{
    char nome[] = "/tmp/casas-fracao-XXXXXX";
    const int descritor = ::mkstemp(nome);
    ASSERT_GE(descritor, 0);
    ::close(descritor);
    {
        std::ofstream arquivo(nome);
        arquivo << "scenario\n"; // 9 bytes
        for (int i = 0; i < 9999; ++i)
            arquivo << "search\n"; // 7 bytes each: more than the reader's buffer in all
    }
    TPedido pedido;
    pedido.arquivoDeAcoes = nome;
    TLeitorDeAcoes leitor(pedido);
    const double total = 9 + 9999 * 7;
    for (int i = 0; i < 5000; ++i)
        leitor.Proxima();
    // 5000 words taken, and the blank that ended the last.
    EXPECT_NEAR(*leitor.Fracao(), (9 + 4999 * 7) / total, 1.5 / total);
    while (leitor.Proxima()) {
    }
    EXPECT_EQ(leitor.Fracao(), 1.0);
    std::remove(nome);
}

} // namespace
