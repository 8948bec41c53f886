// SPDX-License-Identifier: MIT
// The files a run reads and writes, told apart as the system tells them (device and inode), so
// that a run that would write over its own input, or mix two outputs in one stream that no
// reader could take apart, is refused before anything is written. Only regular files are ever
// "the same file": devices, pipes and terminals are shared by design (/dev/null for all).
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

#include "Argumentos.h"

// Outputs in conflict with the input or with one another.
class TConflitosDeSaida {
public:
    explicit TConflitosDeSaida(const TPedido& pedido);

    // Why the run must not go ahead, if it must not.
    std::optional<std::string> Conflito() const;
    // Whether the trace goes to standard output: "-", or the regular file that standard output
    // already writes to (it then keeps that stream, so nothing tears and nothing is wiped).
    bool RastroNaSaidaPadrao() const;

private:
    struct TIdentidade {
        dev_t dispositivo;
        ino_t inode;
        bool operator==(const TIdentidade&) const = default;
    };
    static std::optional<TIdentidade> DoCaminho(const std::string& caminho);
    static std::optional<TIdentidade> DoDescritor(int descritor);
    static bool Mesmo(const std::optional<TIdentidade>& a, const std::optional<TIdentidade>& b)
    {
        return a && b && *a == *b;
    }

    const TPedido& pedido_;
    std::string nomeDaEntrada_;
    std::optional<TIdentidade> entrada_, saida_, erro_, rastro_, grafico_;
};
