// SPDX-License-Identifier: MIT
// Writes to an open descriptor and reports every failure, full disks and closed pipes included,
// naming the file it writes to. What it is given is kept until Descarregar (or until enough has
// gathered) and then written so that a signal ends the run even while a reader stalls.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Falhas.h"

class TEscritor {
public:
    // `nome` is how failures name the stream: a file's name, or empty for standard output.
    explicit TEscritor(int descritor, std::string nome = {}) : descritor_(descritor), nome_(std::move(nome)) {}

    void Escrever(std::string_view texto); // throws EErroDeEscrita
    void Descarregar();                    // writes what is kept; throws EErroDeEscrita

private:
    int descritor_;
    std::string nome_;
    std::string guardado_;
};
