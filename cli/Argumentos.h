// SPDX-License-Identifier: MIT
// What casas-cli is asked to do, read from its command line, and its help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Acao.h"
#include "DadosDoGrafico.h"

enum class TFormato { Tabela, Csv, Json, JsonLines, Nenhum };

// "-" in place of a file name: standard input or output.
inline constexpr std::string_view kPadrao = "-";

struct TPedido {
    std::vector<TAcao> acoes;                  // the actions on the command line
    std::optional<std::string> arquivoDeAcoes; // --actions FILE: actions read from FILE
    TFormato formato = TFormato::Tabela;       // --format
    std::optional<std::string> rastro;         // --trace FILE
    std::optional<std::string> grafico;        // --plot FILE
    TFormatoDoGrafico formatoDoGrafico{};      // from the --plot file's extension
    std::uint32_t estado = 0;                  // --state N: the random source's first state
    bool estatisticas = false;                 // --stats
    bool silencioso = false;                   // --quiet: no progress line
    bool ajuda = false;                        // --help
    bool versao = false;                       // --version
};

// Thrown for a command line that cannot be carried out; the message says why.
struct EArgumentoInvalido {
    std::string mensagem;
};

// Reads the arguments (without the program's name). Every argument is checked before anything
// runs, so a bad one leaves nothing done and nothing written.
TPedido LerArgumentos(const std::vector<std::string>& argumentos);

// The help: every action and option, examples, the exit codes, and where to report faults.
std::string Uso();

// The answer to --version: the version, the copyright and the licence.
std::string Versao();
