// SPDX-License-Identifier: MIT
// A text as its lines, for the tests that read what a program writes line by line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);)
        linhas.push_back(linha);
    return linhas;
}
