// SPDX-License-Identifier: MIT
// The trials a picture is drawn from, in a bounded room whatever the length of the run. Every
// trial of the last searches is kept (all of them in a run of up to that many searches, which the
// picture shows trial by trial); every search is also summed up as its trials come in, and the
// summaries are all a longer run's picture needs. Older searches' trials are let go, and once
// the summaries outgrow what any picture's pixels could show, each two neighbours are joined
// into one: a run of a million searches holds what a run of a few thousand does. Searches of
// very many trials are bounded too: past a number of kept trials, far above what the last
// searches of the program's own runs hold, the oldest are let go even within a search, which
// then stands on its summary for them, as older searches do.
//
// Trials keep their place in the run: trial i is the i-th the run made, kept or not. What the
// trials of one temperature level share (scenario, search, level, temperature, how many houses)
// is kept once per level; each trial keeps only its own figures, and the houses' mismatches of
// every trial sit in one flat array. Blocks that grow and shrink at either end without moving
// what they hold (std::deque) keep the peak near the size itself. Reading a kept trial gives
// back the very TLinhaDeRastro that was added, bit for bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <vector>

#include "BuscaNoPercurso.h"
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
        std::uint64_t cenario = 0, busca = 0;
        std::int32_t nivel = 0;
    };
    // One trial's own figures.
    struct TTentativaGuardada {
        std::int32_t a, b, nA, nB, custoAnterior, custoNovo, r, melhorCusto, sorteios;
        TBytesDeLongDouble x, y;
        std::uint8_t sinais; // sorteouFracao, mantida, novoMelhor
    };

public:
    // The searches whose every trial is kept: as many as the picture shows trial by trial.
    static constexpr std::size_t kBuscasGuardadas = 50;
    // Summaries beyond this are joined two by two: a few times the widest picture's pixels. Even,
    // so that each whole summary finds a partner.
    static constexpr std::size_t kResumosNoMaximo = 4096;
    // The most trials kept at once, whatever the searches' length: the last searches of the
    // program's own runs (90 trials each) stay whole well within it.
    static constexpr std::size_t kTentativasNoMaximo = std::size_t{1} << 16;

    std::size_t size() const { return primeira_ + tentativas_.size(); } // every trial the run made
    bool empty() const { return size() == 0; }
    void clear();
    // A trial, summed up into its search with `umaDiferenca`, the cost of one more mismatch.
    void push_back(const TLinhaDeRastro& linha, std::int32_t umaDiferenca = 0);

    // The first trial still kept: trials before it belong to searches summed up only.
    std::size_t Primeira() const { return primeira_; }
    bool Guardada(std::size_t i) const { return i >= primeira_ && i < size(); }
    // Every search of the run summed up, in order (older ones joined in a very long run).
    const std::vector<TBuscaNoPercurso>& Buscas() const { return buscas_; }
    std::size_t NumeroDeBuscas() const { return buscas_.empty() ? 0 : buscas_.back().ordem + buscas_.back().juntas; }
    std::size_t MaisCasas() const { return maisCasas_; } // the most houses a trial had
    bool CustoMudou() const { return custoMudou_; }      // whether any exchange changed the cost
    // The bytes the store holds for what it keeps: its levels, trials, houses' figures and
    // summaries (what the blocks themselves take beyond that is a small part of it).
    std::size_t BytesGuardados() const;

    // A kept trial as it was added: a copy, not a reference into the store. A trial that was let
    // go throws std::out_of_range, as does `at` past the last.
    TLinhaDeRastro operator[](std::size_t i) const;
    TLinhaDeRastro at(std::size_t i) const;
    TLinhaDeRastro front() const { return (*this)[primeira_]; }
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
        std::uint64_t Cenario() const { return Nivel().cenario; }
        std::uint64_t Busca() const { return Nivel().busca; }
        TTentativa Tentativa() const { return dono_->LerTentativa(i_, Nivel()); }
        std::size_t Casas() const { return Nivel().casas; }
        std::int32_t Diferentes(std::size_t casa) const { return dono_->DiferentesNoNivel(i_, Nivel(), casa); }

    private:
        const TNivel& Nivel() const { return dono_->niveis_[nivel_]; }
        const TTentativasGuardadas* dono_ = nullptr;
        std::size_t i_ = 0;
        std::size_t nivel_ = 0; // the level of trial i_
    };
    const_iterator begin() const { return Desde(primeira_); }
    // The walk from kept trial i on (the end when i is past the last; the first kept when it is
    // before it).
    const_iterator Desde(std::size_t i) const;
    const_iterator end() const { return {this, size(), 0}; }

private:
    const TNivel& NivelDe(std::size_t i) const;
    TLinhaDeRastro LinhaNoNivel(std::size_t i, const TNivel& n) const;
    TTentativa LerTentativa(std::size_t i, const TNivel& n) const;
    std::int32_t DiferentesNoNivel(std::size_t i, const TNivel& n, std::size_t casa) const
    {
        return diferentes_[n.diferentes - primeiraDiferenca_ + (i - n.inicio) * n.casas + casa];
    }
    void Resumir(const TLinhaDeRastro& linha, std::int32_t umaDiferenca);
    void Esquecer(std::size_t ate);
    void Juntar();

    // Places in the run, counted from its start: what was let go is left out of the blocks. The
    // first level kept may have begun before the first trial kept.
    std::size_t primeira_ = 0;          // the first trial in `tentativas_`
    std::size_t primeiraDiferenca_ = 0; // the first figure in `diferentes_`
    std::deque<TNivel> niveis_;
    std::deque<TTentativaGuardada> tentativas_;
    std::deque<std::int32_t> diferentes_;
    std::deque<std::size_t> iniciosGuardados_; // where each search with kept trials starts
    std::vector<TBuscaNoPercurso> buscas_;
    std::size_t juntasPorResumo_ = 1; // the searches each summary stands for once it is whole
    std::size_t maisCasas_ = 0;
    bool custoMudou_ = false;
    // The level's what-if thresholds, worked out once a level rather than once a trial.
    long double temperaturaDosLimiares_ = std::numeric_limits<long double>::quiet_NaN(); // none yet
    std::int32_t diferencaDosLimiares_ = 0;
    long double limiarDeUma_ = 0, limiarDeDez_ = 0;
};
