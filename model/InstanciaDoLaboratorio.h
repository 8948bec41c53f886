// SPDX-License-Identifier: MIT
// The laboratory's instances, each made whole from a name, sizes and a seed: the program's own
// built-in instance ("embutida"), or one generated at any size within limits ("gerada"). The
// seed drives the laboratory's own source, never the program's, and the same description gives
// the same problem on every build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ProblemaDoLaboratorio.h"

inline constexpr std::string_view kInstanciaEmbutida = "embutida";
inline constexpr std::string_view kInstanciaGerada = "gerada";

// The sizes a generated instance may have: small enough that its optimum is found at once.
inline constexpr std::int32_t kMaximoDeCasas = 32;
inline constexpr std::int32_t kMaximoDeNoites = 32;
inline constexpr std::int32_t kMaximoDeArtistas = 256;
inline constexpr std::int32_t kMaximoDeEstilos = 256;

struct TDescricaoDaInstancia {
    std::string Nome{kInstanciaEmbutida};
    // The built-in instance's sizes, which it alone cannot change.
    std::int32_t Casas = 6;
    std::int32_t Noites = 12; // nights of the programme: every house starts with one of each
    std::int32_t Artistas = 8;
    std::int32_t Estilos = 12;
    std::uint32_t Semente = 0; // the laboratory source's first state for the starting draws
};

// The built-in instance keeps the program's artists, nights and styles; its starting placement
// is drawn as a click on "Solução Inicial" draws it (house by house, night by night, one artist
// each), so seed 0 starts where the program's first scenario does. A generated instance first
// draws each artist's style, then each night's, then the placement the same way. Bad names or
// sizes are refused with std::invalid_argument, naming what is wrong.
TProblema CriarProblema(const TDescricaoDaInstancia& descricao, TRegra regra);
