// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Interrupcao.h"

namespace {

constexpr int kSinais[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGTERM, SIGALRM,
                           SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ};

bool Retido(int sinal)
{
    sigset_t mascara;
    sigprocmask(SIG_BLOCK, nullptr, &mascara);
    return sigismember(&mascara, sinal) == 1;
}

TEST(TAcaoIninterrupta, HoldsEverySignalInsideAndLetsThemComeAfter)
{
    for (const int sinal : kSinais)
        ASSERT_FALSE(Retido(sinal)) << sinal;
    {
        TAcaoIninterrupta fora;
        {
            TAcaoIninterrupta dentro;
            for (const int sinal : kSinais)
                EXPECT_TRUE(Retido(sinal)) << "inside: " << sinal;
        }
        // A section inside another gives back what it found: still held.
        for (const int sinal : kSinais)
            EXPECT_TRUE(Retido(sinal)) << "after the inner section: " << sinal;
    }
    for (const int sinal : kSinais)
        EXPECT_FALSE(Retido(sinal)) << "after: " << sinal;
}

// In a child: standard output into a pipe, the handlers installed, a JSON array's close and a
// temporary file registered, then the signal. The parent sees what a shell would.
struct TFim {
    int sinal = 0;           // the signal the child died of; 0 if it exited
    std::string escrito;     // on its standard output
    bool temporarioRestante; // the temporary file still there
};

TFim Interromper(int sinal, bool leitorFechado)
{
    char temporario[] = "/tmp/casas-interrupcao-XXXXXX";
    const int arquivo = ::mkstemp(temporario);
    EXPECT_GE(arquivo, 0);
    ::close(arquivo);
    int tubo[2];
    EXPECT_EQ(::pipe(tubo), 0);
    if (leitorFechado)
        ::close(tubo[0]);
    const pid_t filho = ::fork();
    if (filho == 0) {
        const struct rlimit semNucleo {
            0, 0
        }; // SIGQUIT's default action would dump a core
        ::setrlimit(RLIMIT_CORE, &semNucleo);
        ::dup2(tubo[1], STDOUT_FILENO);
        ::close(tubo[1]);
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDERR_FILENO);
        InstalarInterrupcao();
        {
            TAcaoIninterrupta ininterrupta;
            DefinirFechamento("\n]\n");
            DefinirTemporario(AT_FDCWD, temporario);
            DefinirAviso("not written\n");
        }
        ::raise(sinal);
        ::_exit(0);
    }
    ::close(tubo[1]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    TFim fim{WIFSIGNALED(estado) ? WTERMSIG(estado) : 0, {}, ::access(temporario, F_OK) == 0};
    if (!leitorFechado) {
        char bytes[64];
        for (ssize_t n; (n = ::read(tubo[0], bytes, sizeof bytes)) > 0;)
            fim.escrito.append(bytes, static_cast<std::size_t>(n));
        ::close(tubo[0]);
    }
    ::unlink(temporario);
    return fim;
}

class Sinais : public ::testing::TestWithParam<int> {};

TEST_P(Sinais, CloseTheOutputRemoveTheTemporaryFileAndKillWithTheSignal)
{
    const TFim fim = Interromper(GetParam(), false);
    EXPECT_EQ(fim.sinal, GetParam());
    EXPECT_EQ(fim.escrito, "\n]\n");
    EXPECT_FALSE(fim.temporarioRestante);
}

// Standard output is a pipe nobody reads: writing the close raises SIGPIPE, but the program
// still dies of the signal that stopped it, as the shell should be told.
TEST_P(Sinais, DieOfTheirOwnSignalWhenTheOutputIsClosed)
{
    const TFim fim = Interromper(GetParam(), true);
    EXPECT_EQ(fim.sinal, GetParam());
    EXPECT_FALSE(fim.temporarioRestante);
}

INSTANTIATE_TEST_SUITE_P(Todos, Sinais, ::testing::ValuesIn(kSinais),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(sigabbrev_np(i.param)); });

} // namespace
