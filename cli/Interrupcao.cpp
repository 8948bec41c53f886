// SPDX-License-Identifier: MIT
#include "Interrupcao.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSinais[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};

// Read by the handler: only what is safe there (fixed buffers, their lengths as sig_atomic_t).
// Each is changed only while the signals are held, so the handler never sees one half-written.
struct TTexto {
    char bytes[PATH_MAX + 256];
    volatile std::sig_atomic_t tamanho = 0;

    void Definir(std::string_view texto)
    {
        const std::size_t n = std::min(texto.size(), sizeof bytes - 1);
        std::copy_n(texto.begin(), n, bytes);
        bytes[n] = '\0';
        tamanho = static_cast<std::sig_atomic_t>(n);
    }
};
TTexto fechamento_, temporario_, aviso_;
volatile std::sig_atomic_t pastaDoTemporario_ = -1;

void Escrever(int descritor, const TTexto& texto)
{
    const auto tamanho = static_cast<std::size_t>(texto.tamanho);
    // Nothing is left to do if this write fails (a closed pipe): the run ends either way.
    if (tamanho > 0) [[maybe_unused]]
        const ssize_t escritos = ::write(descritor, texto.bytes, tamanho);
}

extern "C" void AoSinal(int sinal)
{
    // The other signals stay held here (the handler's mask), so this runs once, to its end.
    Escrever(STDOUT_FILENO, fechamento_);
    if (temporario_.tamanho > 0)
        ::unlinkat(pastaDoTemporario_, temporario_.bytes, 0);
    Escrever(STDERR_FILENO, aviso_);
    // Dies of the signal itself: its default action, let through at once. A SIGPIPE that the
    // close above raised stays held, so the program dies of the signal that stopped it.
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigemptyset(&padrao.sa_mask);
    sigaction(sinal, &padrao, nullptr);
    sigset_t esse;
    sigemptyset(&esse);
    sigaddset(&esse, sinal);
    ::raise(sinal);
    sigprocmask(SIG_UNBLOCK, &esse, nullptr);
}

} // namespace

sigset_t SinaisDeInterrupcao()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    for (const int sinal : kSinais)
        sigaddset(&sinais, sinal);
    return sinais;
}

void InstalarInterrupcao()
{
    struct sigaction acao {};
    acao.sa_handler = AoSinal;
    acao.sa_mask = SinaisDeInterrupcao();
    acao.sa_flags = SA_RESTART;
    for (const int sinal : kSinais)
        sigaction(sinal, &acao, nullptr);
}

void DefinirFechamento(std::string_view fechamento)
{
    fechamento_.Definir(fechamento);
}

void DefinirTemporario(int pasta, std::string_view nome)
{
    pastaDoTemporario_ = pasta;
    temporario_.Definir(nome.size() < PATH_MAX ? nome : std::string_view());
}

void DefinirAviso(std::string_view aviso)
{
    aviso_.Definir(aviso);
}

TAcaoIninterrupta::TAcaoIninterrupta()
{
    const sigset_t sinais = SinaisDeInterrupcao();
    sigprocmask(SIG_BLOCK, &sinais, &anteriores_);
}

TAcaoIninterrupta::~TAcaoIninterrupta()
{
    sigprocmask(SIG_SETMASK, &anteriores_, nullptr);
}
