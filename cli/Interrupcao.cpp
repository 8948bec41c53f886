// SPDX-License-Identifier: MIT
#include "Interrupcao.h"

#include "Progresso.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every signal whose default ends the program and that a run may meet.
constexpr int kSinais[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGTERM, SIGALRM,
                           SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ};

// Read by the handler: only what is safe there (texts in fixed buffers, their lengths as
// sig_atomic_t). Each is changed only while the signals are held, so the handler never sees one
// half-written.
struct TTextoFixo {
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
TTextoFixo fechamento_, temporario_, aviso_;
volatile std::sig_atomic_t pastaDoTemporario_ = -1;
volatile std::sig_atomic_t progresso_ = 0;

volatile std::sig_atomic_t adiado_ = 0;   // a write is waiting for room: a signal is only noted
volatile std::sig_atomic_t pendente_ = 0; // the signal noted meanwhile

// How long the ending may wait for a stalled reader, in all: the run ends well within a second.
constexpr long kPrazoEmMilissegundos = 500;

timespec Prazo()
{
    timespec prazo{};
    ::clock_gettime(CLOCK_MONOTONIC, &prazo);
    prazo.tv_nsec += kPrazoEmMilissegundos * 1000000;
    prazo.tv_sec += prazo.tv_nsec / 1000000000;
    prazo.tv_nsec %= 1000000000;
    return prazo;
}

// Writes what it can of the bytes before `prazo`, a reader's room at a time: true if all went.
// Safe in a signal's handler.
bool EscreverAte(int descritor, const char* bytes, std::size_t n, const timespec& prazo)
{
    while (n > 0) {
        timespec agora{};
        ::clock_gettime(CLOCK_MONOTONIC, &agora);
        const long resta = (prazo.tv_sec - agora.tv_sec) * 1000 + (prazo.tv_nsec - agora.tv_nsec) / 1000000;
        if (resta <= 0)
            return false;
        pollfd vez{descritor, POLLOUT, 0};
        const int prontos = ::poll(&vez, 1, static_cast<int>(resta));
        if (prontos < 0 && errno == EINTR)
            continue;
        if (prontos <= 0)
            return false;
        const ssize_t escritos = ::write(descritor, bytes, std::min<std::size_t>(n, PIPE_BUF));
        if (escritos < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (escritos <= 0)
            return false;
        bytes += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

// Ends the run for the signal, with the signals held: standard output's close (unless a view was
// left torn), the temporary file removed, the warning, then the signal's own death.
[[noreturn]] void Encerrar(int sinal, bool fechar, const timespec& prazo)
{
    if (fechar)
        EscreverAte(STDOUT_FILENO, fechamento_.bytes, static_cast<std::size_t>(fechamento_.tamanho), prazo);
    if (temporario_.tamanho > 0)
        ::unlinkat(pastaDoTemporario_, temporario_.bytes, 0);
    // (A terminal that is not the run's controlling one has no foreground for it to be out of.)
    if (const pid_t primeiroPlano = ::tcgetpgrp(STDERR_FILENO);
        progresso_ && (primeiroPlano < 0 || primeiroPlano == ::getpgrp()))
        EscreverAte(STDERR_FILENO, kApagarALinha.data(), kApagarALinha.size(), prazo);
    EscreverAte(STDERR_FILENO, aviso_.bytes, static_cast<std::size_t>(aviso_.tamanho), prazo);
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
    ::_exit(128 + sinal); // not reached: the signal's default ends the program
}

extern "C" void AoSinal(int sinal, siginfo_t* origem, void*)
{
    // A write past the file-size limit (the kernel's own SIGXFSZ, sent as from the program itself)
    // fails with EFBIG, and is reported as the failed write it is.
    if (sinal == SIGXFSZ && origem != nullptr && origem->si_code == SI_USER && origem->si_pid == ::getpid())
        return;
    // A write waiting for room finishes the ending itself, knowing how far it got.
    if (adiado_) {
        pendente_ = sinal;
        return;
    }
    // The other signals stay held here (the handler's mask), so this runs once, to its end.
    Encerrar(sinal, true, Prazo());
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
    acao.sa_sigaction = AoSinal;
    acao.sa_mask = SinaisDeInterrupcao();
    acao.sa_flags = SA_RESTART | SA_SIGINFO;
    for (const int sinal : kSinais) {
        // A signal the parent set to be ignored (nohup, trap '') stays ignored.
        struct sigaction herdada {};
        if (sigaction(sinal, nullptr, &herdada) == 0 && herdada.sa_handler == SIG_IGN)
            continue;
        sigaction(sinal, &acao, nullptr);
    }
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

void DefinirProgresso(bool desenhado)
{
    progresso_ = desenhado ? 1 : 0;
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

bool EscreverInterrompivel(int descritor, std::string_view bytes)
{
    sigset_t anteriores;
    const sigset_t sinais = SinaisDeInterrupcao();
    sigprocmask(SIG_BLOCK, &sinais, &anteriores);
    // Waiting for room, and only then, the ending signals come, even inside an action.
    sigset_t espera = anteriores;
    for (const int sinal : kSinais)
        sigdelset(&espera, sinal);
    struct stat estado {};
    const bool podeParar = ::fstat(descritor, &estado) == 0 && !S_ISREG(estado.st_mode);
    adiado_ = 1;
    bool escreveu = true;
    while (!bytes.empty()) {
        if (podeParar) {
            pollfd vez{descritor, POLLOUT, 0};
#if defined(__EMSCRIPTEN__)
            // Under node no signal comes to be let in: the wait is for room alone.
            if (::poll(&vez, 1, -1) < 0) {
#else
            if (::ppoll(&vez, 1, nullptr, &espera) < 0) {
#endif
                if (errno != EINTR) {
                    escreveu = false;
                    break;
                }
                if (pendente_ != 0) {
                    adiado_ = 0;
                    const timespec prazo = Prazo();
                    const bool inteiro = EscreverAte(descritor, bytes.data(), bytes.size(), prazo);
                    Encerrar(pendente_, inteiro || descritor != STDOUT_FILENO, prazo);
                }
                continue;
            }
        }
        // A reader's room at a time, so that the write itself never waits with the signals held.
        const ssize_t escritos =
            ::write(descritor, bytes.data(), podeParar ? std::min<std::size_t>(bytes.size(), PIPE_BUF) : bytes.size());
        if (escritos < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (escritos <= 0) {
            if (escritos == 0)
                errno = EIO;
            escreveu = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(escritos));
    }
    const int erro = errno;
    adiado_ = 0;
    sigprocmask(SIG_SETMASK, &anteriores, nullptr);
    errno = erro;
    return escreveu;
}
