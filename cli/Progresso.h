// SPDX-License-Identifier: MIT
// A line on standard error that tells how a long run goes: the actions done, the searches a
// second, and, where the whole is known, how much is done and the time left. It is drawn only
// on a terminal that nothing else writes to meanwhile, first after half a second (a short run
// draws nothing), then at most five times a second, as wide as the terminal is at that moment
// (a resized window gets lines that fit), and erased at the end. A run in the background (its
// process group not the terminal's) draws nothing and erases nothing, so the shell's prompt and
// what is typed stay; the time a run was stopped (Ctrl+Z) does not count in its rate.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Argumentos.h"

// The line itself, shorter than `colunas`: `segundos` since the run began, and the fraction done
// (0 to 1) where the whole is known.
std::string LinhaDeProgresso(std::uint64_t acoes, std::uint64_t buscas, double segundos, std::optional<double> fracao,
                             std::size_t colunas = 80);

// Whether a run asked for so draws its progress: standard error a terminal that can erase a
// line (TERM set and not "dumb") with no search summaries written to it, standard output not
// the terminal it writes views or a trace to, no output of the run (`saidas`, descriptors) that
// terminal either, and no --quiet.
bool ProgressoNoTerminal(const TPedido& pedido, std::initializer_list<int> saidas = {});

// What erases a drawn line: a message written after it starts on a clean line.
inline constexpr std::string_view kApagarALinha = "\r\033[K";

class TProgresso {
public:
    using TEscrita = std::function<void(std::string_view)>;
    using TRelogio = std::function<double()>; // seconds, from any fixed moment
    // The terminal's width now, in columns; nothing while the run may not draw on it (in the
    // background).
    using TColunas = std::function<std::optional<std::size_t>()>;

    // Draws nothing at all when not `ativo`.
    TProgresso(
        bool ativo, TEscrita escrever, TRelogio relogio, TColunas colunas = [] { return 80; });
    // On standard error, by the steady clock without the time stopped.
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
    TColunas colunas_;
    double inicio_ = 0;
    double ultimoDesenho_ = 0;
    bool desenhado_ = false;
    std::uint64_t acoes_ = 0, buscas_ = 0;
};
