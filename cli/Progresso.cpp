// SPDX-License-Identifier: MIT
#include "Progresso.h"

#include "Destino.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// "1:05" or "2:03:05": a time left as a clock shows it.
std::string Duracao(double segundos)
{
    const auto total = static_cast<std::uint64_t>(std::llround(std::clamp(segundos, 0.0, 1e8)));
    char texto[32];
    if (total >= 3600)
        std::snprintf(texto, sizeof texto, "%llu:%02llu:%02llu", static_cast<unsigned long long>(total / 3600),
                      static_cast<unsigned long long>(total / 60 % 60), static_cast<unsigned long long>(total % 60));
    else
        std::snprintf(texto, sizeof texto, "%llu:%02llu", static_cast<unsigned long long>(total / 60),
                      static_cast<unsigned long long>(total % 60));
    return texto;
}

void EscreverNoErroPadrao(std::string_view texto)
{
    // Straight to the descriptor, past stdio's buffer; a progress line that cannot be written is
    // no failure of the run.
    while (!texto.empty()) {
        const ssize_t escritos = ::write(STDERR_FILENO, texto.data(), texto.size());
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0)
            return;
        texto.remove_prefix(static_cast<std::size_t>(escritos));
    }
}

volatile std::sig_atomic_t continuacoes_ = 0; // SIGCONTs so far

extern "C" void AoContinuar(int)
{
    continuacoes_ = continuacoes_ + 1;
}

// The steady clock, less the time the run was stopped: a gap between two readings in which the
// run was continued (SIGCONT) counts for nothing.
double Agora()
{
    static double parado = 0, anterior = 0;
    static std::sig_atomic_t vistas = 0;
    const double agora = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (const std::sig_atomic_t continuacoes = continuacoes_; continuacoes != vistas) {
        vistas = continuacoes;
        parado += agora - anterior;
    }
    anterior = agora;
    return agora - parado;
}

// Standard error's terminal width, while the run is in its foreground; read at each line, so a
// resized window gets lines that fit.
std::optional<std::size_t> ColunasDoTerminal()
{
    // A terminal that is not the run's controlling one has no foreground for it to be out of.
    const pid_t primeiroPlano = ::tcgetpgrp(STDERR_FILENO);
    if (primeiroPlano >= 0 && primeiroPlano != ::getpgrp())
        return std::nullopt;
    winsize tamanho{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &tamanho) != 0 || tamanho.ws_col == 0)
        return 80;
    return tamanho.ws_col;
}

// Carriage return, the line, and an erase to its end: each line is drawn over the last.
constexpr std::string_view kVoltar = "\r";
constexpr std::string_view kApagarAteOFim = "\033[K";

} // namespace

std::string LinhaDeProgresso(std::uint64_t acoes, std::uint64_t buscas, double segundos, std::optional<double> fracao,
                             std::size_t colunas)
{
    char texto[160];
    const double porSegundo = segundos > 0 ? static_cast<double>(buscas) / segundos : 0;
    int n = std::snprintf(texto, sizeof texto, "casas-cli: %llu actions, %.0f searches/s",
                          static_cast<unsigned long long>(acoes), porSegundo);
    std::string linha(texto, static_cast<std::size_t>(std::max(n, 0)));
    if (fracao) {
        const double f = std::clamp(*fracao, 0.0, 1.0);
        n = std::snprintf(texto, sizeof texto, ", %.0f%% done", std::floor(f * 100));
        linha.append(texto, static_cast<std::size_t>(std::max(n, 0)));
        // Until a little is done, the time left would be a guess.
        if (f >= 0.001 && segundos > 0)
            linha += ", " + Duracao(segundos * (1 - f) / f) + " left";
    }
    // One column short of the width: a line that filled it would wrap on some terminals.
    return linha.substr(0, colunas > 0 ? colunas - 1 : 0);
}

bool ProgressoNoTerminal(const TPedido& pedido, std::initializer_list<int> saidas)
{
    // With no views, search summaries go to standard error, and a line drawn there would tear them.
    const bool resumosNoErro = pedido.estatisticas && pedido.formato == TFormato::Nenhum;
    if (pedido.silencioso || resumosNoErro || !::isatty(STDERR_FILENO))
        return false;
    const char* terminal = std::getenv("TERM");
    if (terminal == nullptr || *terminal == '\0' || std::strcmp(terminal, "dumb") == 0)
        return false;
    // Views or a trace written to the same terminal would be torn by the line drawn over them.
    const bool escreveNaSaida = pedido.formato != TFormato::Nenhum || (pedido.rastro && *pedido.rastro == kPadrao);
    if (escreveNaSaida && ::isatty(STDOUT_FILENO))
        return false;
    // Nor over an output that is this very terminal (--trace /dev/tty).
    const std::optional<TIdentidade> oTerminal = IdentidadeDoDescritor(STDERR_FILENO);
    return std::none_of(saidas.begin(), saidas.end(),
                        [&oTerminal](int saida) { return saida >= 0 && IdentidadeDoDescritor(saida) == oTerminal; });
}

TProgresso::TProgresso(bool ativo, TEscrita escrever, TRelogio relogio, TColunas colunas)
    : ativo_(ativo), escrever_(std::move(escrever)), relogio_(std::move(relogio)), colunas_(std::move(colunas))
{
    if (ativo_)
        inicio_ = relogio_();
}

TProgresso::TProgresso(bool ativo) : TProgresso(ativo, EscreverNoErroPadrao, Agora, ColunasDoTerminal)
{
    if (ativo) {
        struct sigaction acao {};
        acao.sa_handler = AoContinuar;
        sigemptyset(&acao.sa_mask);
        acao.sa_flags = SA_RESTART;
        sigaction(SIGCONT, &acao, nullptr);
        Agora();
    }
}

void TProgresso::Avancar(bool busca, std::optional<double> fracao)
{
    if (!ativo_)
        return;
    ++acoes_;
    if (busca)
        ++buscas_;
    const double agora = relogio_();
    const double decorrido = agora - inicio_;
    if (decorrido < kPrimeiroDesenho || (desenhado_ && agora - ultimoDesenho_ < kEntreDesenhos))
        return;
    const std::optional<std::size_t> colunas = colunas_();
    if (!colunas)
        return;
    escrever_(std::string(kVoltar) + LinhaDeProgresso(acoes_, buscas_, decorrido, fracao, *colunas) +
              std::string(kApagarAteOFim));
    ultimoDesenho_ = agora;
    desenhado_ = true;
}

void TProgresso::Apagar()
{
    if (!desenhado_)
        return;
    // From the background, an erase would wipe the shell's prompt and what is typed after it.
    if (colunas_())
        escrever_(kApagarALinha);
    desenhado_ = false;
}
