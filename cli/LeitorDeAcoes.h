// SPDX-License-Identifier: MIT
// Actions read from a stream as they come (--actions FILE or standard input): words separated
// by blanks or line ends, each 'scenario' or 'search'; a '#' starts a comment to the end of its
// line, and a byte-order mark before the first word is passed over.
#pragma once

#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>

#include "Acao.h"

// A word of the stream that cannot be carried out, with the line it stands on (from 1).
struct EAcaoInvalida {
    std::size_t linha = 0;
    std::string mensagem;
};

class TLeitorDeAcoes {
public:
    explicit TLeitorDeAcoes(std::istream& entrada) : entrada_(entrada) {}

    // The next action, or nothing at the end of the stream. Throws EAcaoInvalida for a word that
    // is not an action, or a 'search' before any 'scenario'; throws std::runtime_error when the
    // stream cannot be read (or what the stream's buffer throws, where badbit is among the
    // stream's exceptions).
    std::optional<TAcao> Proxima();

private:
    std::istream& entrada_;
    std::deque<std::string> palavras_; // of the line read last
    std::size_t linha_ = 0;
    bool houveCenario_ = false;
};
