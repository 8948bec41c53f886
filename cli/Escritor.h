// SPDX-License-Identifier: MIT
// Writes to an open C stream and reports every failure, full disks and closed pipes included,
// naming the file it writes to.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "Falhas.h"

class TEscritor {
public:
    // `nome` is how failures name the stream: a file's name, or empty for standard output.
    explicit TEscritor(std::FILE* arquivo, std::string nome = {}) : arquivo_(arquivo), nome_(std::move(nome)) {}

    void Escrever(std::string_view texto); // throws EErroDeEscrita
    void Descarregar();                    // flushes; throws EErroDeEscrita

private:
    [[noreturn]] void Falhar() const;

    std::FILE* arquivo_;
    std::string nome_;
};
