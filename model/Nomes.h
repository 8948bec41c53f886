// SPDX-License-Identifier: MIT
// A table of names of an enumeration's values, read both ways: how the laboratory's rules and
// kinds of run are named on a command line and in a link.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

template <class T, std::size_t N> using TNomes = std::array<std::pair<T, std::string_view>, N>;

template <class T, std::size_t N> std::string_view NomeNaTabela(const TNomes<T, N>& nomes, T valor)
{
    for (const auto& [v, nome] : nomes)
        if (v == valor)
            return nome;
    return "?";
}

template <class T, std::size_t N> std::optional<T> ValorNaTabela(const TNomes<T, N>& nomes, std::string_view nome)
{
    for (const auto& [v, n] : nomes)
        if (n == nome)
            return v;
    return std::nullopt;
}

template <class T, std::size_t N> std::vector<T> ValoresDaTabela(const TNomes<T, N>& nomes)
{
    std::vector<T> valores;
    for (const auto& par : nomes)
        valores.push_back(par.first);
    return valores;
}
