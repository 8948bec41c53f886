// SPDX-License-Identifier: MIT
// Where a run's actions come from, one at a time: the command line, or a stream (--actions FILE
// or standard input) of words separated by blanks or line ends, each 'scenario' or 'search'; a
// '#' starts a comment to the end of its line, and a byte-order mark before the first word is
// passed over.
//
// A stream is read through a fixed buffer and each word is acted on as soon as a blank, a line
// end, a '#' or the end of the stream closes it, whatever comes after. A word grows no longer
// than the longest action before it is refused, so no input (an endless device, gigabytes with
// no line end or nothing but blanks) makes the reader hold more than its buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Acao.h"
#include "Argumentos.h"
#include "Falhas.h"

class TLeitorDeAcoes {
public:
    // Fills the buffer with up to `maximo` bytes and says how many; 0 at the end of the stream.
    // Throws EErroDeLeitura when the stream cannot be read.
    using TFonte = std::function<std::size_t(char* destino, std::size_t maximo)>;

    // The request's actions: from the command line, or from the file or standard input it names
    // (opened here; throws EErroDeLeitura when it cannot be opened).
    explicit TLeitorDeAcoes(const TPedido& pedido);
    // The actions of a stream of bytes, named `nome` in messages.
    TLeitorDeAcoes(TFonte fonte, std::string nome);
    ~TLeitorDeAcoes();
    TLeitorDeAcoes(const TLeitorDeAcoes&) = delete;
    TLeitorDeAcoes& operator=(const TLeitorDeAcoes&) = delete;

    // The next action, or nothing at the end. Throws EAcaoInvalida for a word that is not an
    // action (cut short in the message if it is long), or a 'search' before any 'scenario'; and
    // EErroDeLeitura when the stream cannot be read.
    std::optional<TAcao> Proxima();
    // How messages name the source: the file's name, or "standard input".
    const std::string& Nome() const { return nome_; }
    // How much of the actions is done, from 0 to 1, where the whole is known: the command line,
    // or a regular file (standard input too) of known size. Nothing for a pipe or a terminal.
    std::optional<double> Fracao() const;

    // The most bytes of a refused word kept to show in its message.
    static constexpr std::size_t kPalavraMostrada = 48;
    static constexpr std::size_t kTamanhoDoBuffer = 65536;

private:
    // The next word of the stream (its line in linha_); nothing at its end.
    std::optional<std::string> ProximaPalavra();
    bool Encher();

    // From the command line.
    std::vector<TAcao> daLinha_;
    std::size_t proxima_ = 0;
    // From a stream.
    TFonte fonte_;
    std::string nome_;
    int descritor_ = -1;        // opened here, closed here
    std::uint64_t tamanho_ = 0; // of a regular file, from where reading starts; 0 where unknown
    std::uint64_t lidos_ = 0;   // bytes the source has given so far
    std::array<char, kTamanhoDoBuffer> buffer_{};
    std::size_t inicio_ = 0, fim_ = 0;
    bool acabou_ = false;
    bool noInicio_ = true; // nothing read yet: where a byte-order mark may stand
    bool emComentario_ = false;
    std::size_t linha_ = 1;
    bool houveCenario_ = false;
};
