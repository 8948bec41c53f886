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

    // Walks the trials in order, following their level as it goes, so that a walk over the
    // whole run costs no search for each trial's level, and reads a trial's parts without
    // copying its houses' row.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TLinhaDeRastro;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TLinhaDeRastro;

        const_iterator() = default;
        const_iterator(const TTentativasGuardadas* dono, std::size_t i, std::size_t nivel)
            : dono_(dono), i_(i), nivel_(nivel)
        {
        }
        TLinhaDeRastro operator*() const { return dono_->LinhaNoNivel(i_, Nivel()); }
        const_iterator& operator++()
        {
            ++i_;
            // A level holds at least one trial: one step moves on by one level at most.
            if (nivel_ + 1 < dono_->niveis_.size() && i_ >= dono_->niveis_[nivel_ + 1].inicio)
                ++nivel_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator antes = *this;
            ++*this;
            return antes;
        }
        bool operator==(const const_iterator& outro) const { return i_ == outro.i_; }

        std::size_t Indice() const { return i_; }
        int Cenario() const { return Nivel().cenario; }
        int Busca() const { return Nivel().busca; }
        TTentativa Tentativa() const { return dono_->LerTentativa(i_, Nivel()); }
        std::size_t Casas() const { return Nivel().casas; }
        std::int32_t Diferentes(std::size_t casa) const { return dono_->DiferentesNoNivel(i_, Nivel(), casa); }

    private:
        const TNivel& Nivel() const { return dono_->niveis_[nivel_]; }
        const TTentativasGuardadas* dono_ = nullptr;
        std::size_t i_ = 0;
        std::size_t nivel_ = 0; // the level of trial i_
    };
    const_iterator begin() const { return {this, 0, 0}; }
    // The walk from trial i on (the end when i is past the last).
    const_iterator Desde(std::size_t i) const;
    const_iterator end() const { return {this, size(), 0}; }

    const TNivel& NivelDe(std::size_t i) const;
    TLinhaDeRastro LinhaNoNivel(std::size_t i, const TNivel& n) const;
    TTentativa LerTentativa(std::size_t i, const TNivel& n) const;
    std::int32_t DiferentesNoNivel(std::size_t i, const TNivel& n, std::size_t casa) const
    {
        return diferentes_[n.diferentes + (i - n.inicio) * n.casas + casa];
    }

    std::vector<TNivel> niveis_;
    std::deque<TTentativaGuardada> tentativas_;
    std::deque<std::int32_t> diferentes_;
};
