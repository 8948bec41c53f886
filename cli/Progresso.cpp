// SPDX-License-Identifier: MIT
#include "Progresso.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

double Agora()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Carriage return, the line, and an erase to its end: each line is drawn over the last.
constexpr std::string_view kVoltar = "\r";
constexpr std::string_view kApagarAteOFim = "\033[K";

} // namespace

std::string LinhaDeProgresso(std::uint64_t acoes, std::uint64_t buscas, double segundos, std::optional<double> fracao)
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
    return linha.substr(0, 79);
}

bool ProgressoNoTerminal(const TPedido& pedido)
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
    return !(escreveNaSaida && ::isatty(STDOUT_FILENO));
}

TProgresso::TProgresso(bool ativo, TEscrita escrever, TRelogio relogio)
    : ativo_(ativo), escrever_(std::move(escrever)), relogio_(std::move(relogio))
{
    if (ativo_)
        inicio_ = relogio_();
}

TProgresso::TProgresso(bool ativo) : TProgresso(ativo, EscreverNoErroPadrao, Agora) {}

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
    escrever_(std::string(kVoltar) + LinhaDeProgresso(acoes_, buscas_, decorrido, fracao) +
              std::string(kApagarAteOFim));
    ultimoDesenho_ = agora;
    desenhado_ = true;
}

void TProgresso::Apagar()
{
    if (!desenhado_)
        return;
    escrever_(kApagarALinha);
    desenhado_ = false;
}
