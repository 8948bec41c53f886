// SPDX-License-Identifier: MIT
// What casas-cli is asked to do, read from its command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Acao.h"

enum class TFormato { Tabela, Csv, Json };

struct TPedido {
    std::vector<TAcao> acoes;
    TFormato formato = TFormato::Tabela;
    std::optional<std::string> rastro; // --trace FILE
    bool estatisticas = false;         // --stats
    bool ajuda = false;                // --help
    bool versao = false;               // --version
};

// Thrown for a command line that cannot be carried out; the message says why.
struct EArgumentoInvalido {
    std::string mensagem;
};

// Reads the arguments (without the program's name). Every argument is checked before anything
// runs, so a bad one leaves nothing done and nothing written.
TPedido LerArgumentos(const std::vector<std::string>& argumentos);

// The short usage shown with --help and after a bad argument.
std::string Uso();
