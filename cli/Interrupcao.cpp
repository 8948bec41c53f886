// SPDX-License-Identifier: MIT
#include "Interrupcao.h"

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

// Read by the handler: only what is safe there (a fixed buffer, its length as sig_atomic_t).
char fechamento_[16];
volatile std::sig_atomic_t tamanhoDoFechamento_ = 0;

sigset_t Sinais()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    return sinais;
}

extern "C" void AoSinal(int sinal)
{
    const auto tamanho = static_cast<std::size_t>(tamanhoDoFechamento_);
    if (tamanho > 0) {
        // Nothing is left to do if this write fails: the run ends either way.
        [[maybe_unused]] const ssize_t escritos = ::write(STDOUT_FILENO, fechamento_, tamanho);
    }
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

} // namespace

void InstalarInterrupcao()
{
    struct sigaction acao {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
}

void DefinirFechamento(std::string_view fechamento)
{
    const std::size_t tamanho = std::min(fechamento.size(), sizeof fechamento_);
    std::copy_n(fechamento.begin(), tamanho, fechamento_);
    tamanhoDoFechamento_ = static_cast<std::sig_atomic_t>(tamanho);
}

TAcaoIninterrupta::TAcaoIninterrupta()
{
    const sigset_t sinais = Sinais();
    sigprocmask(SIG_BLOCK, &sinais, nullptr);
}

TAcaoIninterrupta::~TAcaoIninterrupta()
{
    const sigset_t sinais = Sinais();
    sigprocmask(SIG_UNBLOCK, &sinais, nullptr);
}
