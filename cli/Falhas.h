// SPDX-License-Identifier: MIT
// What can go wrong in a run once its arguments are read, each with what its message needs.
// main reports each in one line: a bad action is the user's (exit 2), the others the system's
// (exit 1).
#pragma once

#include <cstddef>
#include <string>

// A word of the actions that cannot be carried out, with the line it stands on (from 1).
struct EAcaoInvalida {
    std::size_t linha = 0;
    std::string mensagem;
};

// The actions cannot be read, with the system's reason ("Is a directory").
struct EErroDeLeitura {
    std::string motivo;
};

// A write that failed: the file (empty for standard output) and the system's reason ("No space
// left on device"). Full disks and closed pipes count: a program in a pipeline must not end
// with 0 when its output was lost.
struct EErroDeEscrita {
    std::string arquivo;
    std::string motivo;
};
