// SPDX-License-Identifier: MIT
// The streams a run reads and writes, told apart by what their descriptors are (the same file,
// pipe or terminal, whatever names reach it: /dev/stdout, /proc/self/fd/1, links), so that a run
// that would write over its own input, or mix two outputs in one stream that no reader could
// take apart, is refused before anything is written. The input conflicts only as a regular file:
// a terminal or /dev/null may be read and written by one run. /dev/null and its kin are never
// one sink with anything.
#pragma once

#include <optional>
#include <string>

#include "Argumentos.h"
#include "Destino.h"

class TConflitosDeSaida {
public:
    // `rastro` and `grafico` are the opened --trace and --plot files, when given and not "-".
    TConflitosDeSaida(const TPedido& pedido, const TDestino* rastro, const TDestino* grafico);

    // Why the run must not go ahead, if it must not.
    std::optional<std::string> Conflito() const;
    // Whether the trace goes to standard output: "-", or what standard output already writes
    // to (it then keeps that stream, so nothing tears and nothing is wiped).
    bool RastroNaSaidaPadrao() const;

private:
    static bool Mesmo(const std::optional<TIdentidade>& a, const std::optional<TIdentidade>& b)
    {
        return a && b && *a == *b;
    }

    const TPedido& pedido_;
    // Where the two files are, or will be: one place however their paths are spelled.
    std::optional<TLugar> lugarDoRastro_, lugarDoGrafico_;
    std::string nomeDaEntrada_;
    std::optional<TIdentidade> entrada_, saida_, erro_, rastro_, grafico_;
};
