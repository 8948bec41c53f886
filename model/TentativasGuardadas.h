// SPDX-License-Identifier: MIT
// The trials a picture is drawn from, kept compactly: a run of 10,000 searches holds nearly a
// million of them. What the trials of one temperature level share (scenario, search, level,
// temperature, how many houses) is kept once per level; each trial keeps only its own figures,
// and the houses' mismatches of every trial sit in one flat array. Blocks that grow without
// moving what they hold (std::deque) keep the peak near the size itself. Reading a trial gives
// back the very TLinhaDeRastro that was added, bit for bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <vector>

#include "Estendido.h"
#include "LinhaDeRastro.h"

class TTentativasGuardadas {
public:
    std::size_t size() const { return tentativas_.size(); }
    bool empty() const { return tentativas_.empty(); }
    void clear();
    void push_back(const TLinhaDeRastro& linha);

    // A trial as it was added: a copy, not a reference into the store.
    TLinhaDeRastro operator[](std::size_t i) const;
    TLinhaDeRastro at(std::size_t i) const;
    TLinhaDeRastro front() const { return (*this)[0]; }
    TLinhaDeRastro back() const { return (*this)[size() - 1]; }

    // One house's mismatches after trial `i`, and how many houses it has, without a copy of the
    // whole row.
    std::size_t Casas(std::size_t i) const { return NivelDe(i).casas; }
    std::int32_t Diferentes(std::size_t i, std::size_t casa) const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TLinhaDeRastro;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TLinhaDeRastro;

        const_iterator() = default;
        const_iterator(const TTentativasGuardadas* dono, std::size_t i) : dono_(dono), i_(i) {}
        TLinhaDeRastro operator*() const { return (*dono_)[i_]; }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator antes = *this;
            ++i_;
            return antes;
        }
        bool operator==(const const_iterator& outro) const { return i_ == outro.i_; }

    private:
        const TTentativasGuardadas* dono_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // A long double's bytes that hold its value: 10 where it is the 80-bit type, all of them
    // where it is wider.
    using TBytesDeLongDouble = std::array<unsigned char, estendido::kLongDoubleE80 ? 10 : sizeof(long double)>;

    // What every trial of one temperature level shares, and where its trials start.
    struct TNivel {
        std::size_t inicio = 0;     // its first trial
        std::size_t diferentes = 0; // its first trial's first house in `diferentes_`
        std::size_t casas = 0;
        long double temperatura = 0;
        int cenario = 0, busca = 0;
        std::int32_t nivel = 0;
    };
    // One trial's own figures.
    struct TTentativaGuardada {
        std::int32_t a, b, nA, nB, custoAnterior, custoNovo, r, melhorCusto, sorteios;
        TBytesDeLongDouble x, y;
        std::uint8_t sinais; // sorteouFracao, mantida, novoMelhor
    };

    const TNivel& NivelDe(std::size_t i) const;

    std::vector<TNivel> niveis_;
    std::deque<TTentativaGuardada> tentativas_;
    std::deque<std::int32_t> diferentes_;
};
