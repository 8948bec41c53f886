// SPDX-License-Identifier: MIT
// Where a run's actions come from, in order, one at a time: the command line, or a file (or
// standard input) read with the system's read as lines arrive.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Acao.h"
#include "Argumentos.h"
#include "EntradaDeDescritor.h"
#include "LeitorDeAcoes.h"

class TFonteDeAcoes {
public:
    // Opens the actions file, if there is one; throws EErroDeLeitura when it cannot be opened.
    explicit TFonteDeAcoes(const TPedido& pedido);
    ~TFonteDeAcoes();
    TFonteDeAcoes(const TFonteDeAcoes&) = delete;
    TFonteDeAcoes& operator=(const TFonteDeAcoes&) = delete;

    // The next action, or nothing at the end. Throws EAcaoInvalida for a bad word, and
    // EErroDeLeitura when the file cannot be read.
    std::optional<TAcao> Proxima();
    // How messages name the source: the file's name, or "standard input".
    const std::string& Nome() const { return nome_; }

private:
    const std::vector<TAcao>& daLinha_;
    std::size_t proxima_ = 0;
    std::string nome_;
    int descritor_ = -1;
    bool proprio_ = false; // opened here, closed here
    std::unique_ptr<TEntradaDeDescritor> buffer_;
    std::unique_ptr<std::istream> entrada_;
    std::unique_ptr<TLeitorDeAcoes> leitor_;
};
