// SPDX-License-Identifier: MIT
// The laboratory's comparison as the page asks for it: named choices instead of a command line,
// answered with the very bytes `casas-cli lab --format csv` writes for the same choices.
#pragma once

#include <string>
#include <vector>

// One choice of the page, by the name the page uses (see kEscolhas in the .cpp): "instancia",
// "casas", "noites", "artistas", "estilos", "sementeDaInstancia", "regra", "esquema" (once per
// schedule, in order), "tipo" (once per kind of run, in order), "sementes".
struct TEscolhaDoLaboratorio {
    std::string nome;
    std::string valor;
};

// Runs the comparison on one thread and returns its CSV. An unknown choice, or one the companion
// would refuse (a bad rule, schedule or size, too large a comparison), throws
// std::invalid_argument with the companion's own message, before anything runs.
std::string CompararNaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas);
