// SPDX-License-Identifier: MIT
// Writes to an open C stream and reports every failure, full disks and closed pipes included:
// a program in a pipeline must not end with 0 when its output was lost.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A write that failed, with the system's reason ("No space left on device").
struct EErroDeEscrita {
    std::string motivo;
};

class TEscritor {
public:
    explicit TEscritor(std::FILE* arquivo) : arquivo_(arquivo) {}

    void Escrever(std::string_view texto); // throws EErroDeEscrita
    void Descarregar();                    // flushes; throws EErroDeEscrita

private:
    std::FILE* arquivo_;
};
