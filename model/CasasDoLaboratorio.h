// SPDX-License-Identifier: MIT
// The laboratory's placements in a compact form: a night is two small numbers, a house is a
// row of nights, so that thousands of runs of thousands of trials take seconds. The lists
// answer Count() and [] as the program's lists do, which is all the annealing loop asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A night of a house: the artist placed on it and the style the night wants (both indices).
struct TNoiteDoLaboratorio {
    std::int32_t Artista = 0;
    std::int32_t Estilo = 0;
    friend bool operator==(const TNoiteDoLaboratorio&, const TNoiteDoLaboratorio&) = default;
};

// A row with the program's list manners: a 32-bit count and 32-bit indices.
template <class T> class TFileira {
public:
    TFileira() = default;
    TFileira(std::initializer_list<T> itens) : itens_(itens) {}
    std::int32_t Count() const { return static_cast<std::int32_t>(itens_.size()); }
    T& operator[](std::int32_t i) { return itens_[static_cast<std::size_t>(i)]; }
    const T& operator[](std::int32_t i) const { return itens_[static_cast<std::size_t>(i)]; }
    std::vector<T>& Itens() { return itens_; }
    const std::vector<T>& Itens() const { return itens_; }
    friend bool operator==(const TFileira&, const TFileira&) = default;

private:
    std::vector<T> itens_;
};

struct TCasaDoLaboratorio {
    TFileira<TNoiteDoLaboratorio> Noites; // in order: the order matters to some rules
    friend bool operator==(const TCasaDoLaboratorio&, const TCasaDoLaboratorio&) = default;
};

using TCasasDoLaboratorio = TFileira<TCasaDoLaboratorio>;
