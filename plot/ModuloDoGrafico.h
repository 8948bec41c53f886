// SPDX-License-Identifier: MIT
// The picture as a library loaded at run time: a program that draws only now and then (the
// companion, with --plot) loads it when asked and otherwise starts with no GUI library at all.
// Both sides are built from one tree, so they share these declarations and the data's layout;
// the checks refuse a library left over from another build.
#pragma once

#include <string>

#include "DadosDoGrafico.h"

// The library's two entry points, by name, and the number of the calling convention they keep: a
// plain int the loader reads before it calls anything.
inline constexpr const char* kSimboloDaAbi = "casas_grafico_abi";
inline constexpr const char* kSimboloDaVersao = "casas_grafico_versao";
inline constexpr const char* kSimboloDoDesenho = "casas_grafico_desenhar";

// Raised whenever the entry points' signatures or TDadosDoGrafico's layout change.
inline constexpr int kAbiDoGrafico = 1;

// The version of the project that built the library.
using TVersaoDoGrafico = const char* (*)();
// Draws the picture into `bytes`; false, with the reason in `erro`, when it cannot be drawn.
using TDesenhoDoGrafico = bool (*)(const TDadosDoGrafico* dados, TFormatoDoGrafico formato, std::string* bytes,
                                   std::string* erro);
