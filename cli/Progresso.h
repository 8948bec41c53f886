// SPDX-License-Identifier: MIT
// A line on standard error that tells how a long run goes: the actions done, the searches a
// second, and, where the whole is known, how much is done and the time left. It is drawn only
// on a terminal that nothing else writes to meanwhile, first after half a second (a short run
// draws nothing), then at most five times a second, and erased at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Argumentos.h"

// The line itself, at most 80 columns: `segundos` since the run began, and the fraction done
// (0 to 1) where the whole is known.
std::string LinhaDeProgresso(std::uint64_t acoes, std::uint64_t buscas, double segundos, std::optional<double> fracao);

// Whether a run asked for so draws its progress: standard error a terminal that can erase a
// line (TERM set and not "dumb") with no search summaries written to it, standard output not
// the terminal it writes views or a trace to, and no --quiet.
bool ProgressoNoTerminal(const TPedido& pedido);

// What erases a drawn line: a message written after it starts on a clean line.
inline constexpr std::string_view kApagarALinha = "\r\033[K";

class TProgresso {
public:
    using TEscrita = std::function<void(std::string_view)>;
    using TRelogio = std::function<double()>; // seconds, from any fixed moment

    // Draws nothing at all when not `ativo`.
    TProgresso(bool ativo, TEscrita escrever, TRelogio relogio);
    // On standard error, by the steady clock.
    explicit TProgresso(bool ativo);
    ~TProgresso() { Apagar(); }
    TProgresso(const TProgresso&) = delete;
    TProgresso& operator=(const TProgresso&) = delete;

    // One more action done (a search or not); `fracao` is how much of the run is done, if known.
    void Avancar(bool busca, std::optional<double> fracao);
    // Erases the line, if one is drawn, so that what follows starts on a clean line.
    void Apagar();

    static constexpr double kPrimeiroDesenho = 0.5; // seconds before the first line
    static constexpr double kEntreDesenhos = 0.2;   // seconds between two lines at least

private:
    bool ativo_;
    TEscrita escrever_;
    TRelogio relogio_;
    double inicio_ = 0;
    double ultimoDesenho_ = 0;
    bool desenhado_ = false;
    std::uint64_t acoes_ = 0, buscas_ = 0;
};
