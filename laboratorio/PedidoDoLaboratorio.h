// SPDX-License-Identifier: MIT
// What "casas-cli lab" is asked to do, read from its command line, and its help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "DadosDoGrafico.h"
#include "EsquemaDaBusca.h"
#include "InstanciaDoLaboratorio.h"

enum class TFormatoDoLaboratorio { Tabela, Csv, Json };

struct TPedidoDoLaboratorio {
    TDescricaoDaInstancia instancia;   // --instance, --houses, --nights, --artists, --styles, --instance-seed
    TRegra regra = TRegra::Repeticao;  // --rule
    std::vector<TEsquema> esquemas;    // --schedule, each once; the program's when none
    std::vector<TTipoDeCorrida> tipos; // --run, each once; annealing when none
    std::uint32_t sementes = 10;       // --seeds: runs of seeds 0 .. N - 1 for each row
    std::uint32_t linhas = 0;          // --threads: 0 for one per core
    TFormatoDoLaboratorio formato = TFormatoDoLaboratorio::Tabela; // --format
    std::optional<std::string> grafico;                            // --plot FILE
    TFormatoDoGrafico formatoDoGrafico = TFormatoDoGrafico::Png;   // from FILE's name
    bool ajuda = false;                                            // --help
};

// Thrown for a command line that cannot be carried out; the message says why.
struct EPedidoInvalido {
    std::string mensagem;
};

// Reads the arguments that follow "lab". Every argument, schedule and size is checked before
// anything runs.
TPedidoDoLaboratorio LerPedidoDoLaboratorio(const std::vector<std::string>& argumentos);

std::string UsoDoLaboratorio();
