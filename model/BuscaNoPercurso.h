// SPDX-License-Identifier: MIT
// One search of a run summed up: what the picture of a long run draws of it once its trials no
// longer fit the pixels. The run's store keeps one for every search as the trials come in, so
// that a picture never walks a trial twice and a long run keeps only these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The chance e^(-aumento / T) that an exchange costing `aumento` more is kept at temperature T,
// in the search's own arithmetic: the very threshold the search would have drawn against.
long double ChanceDeManter(std::int32_t aumento, long double temperatura);

struct TBuscaNoPercurso {
    std::uint64_t cenario = 0;
    std::uint64_t busca = 0;
    std::size_t inicio = 0; // its first trial, counted from 0 across the run
    std::size_t fim = 0;    // one past its last trial
    int sorteadas = 0;      // exchanges that drew an acceptance number
    int mantidas = 0;       // of those, the ones kept
    // Of the drawn ones, those whose draw fell below the threshold that an exchange costing one
    // more mismatch (or ten more) would have met at the trial's level: the ones such an exchange
    // would have kept.
    int abaixoDeUma = 0, abaixoDeDez = 0;
    long double menorTemperatura = 0, maiorTemperatura = 0;
    int niveis = 0;                            // its temperature levels: its trials' highest level
    std::vector<std::int32_t> diferentesAoFim; // each house's mismatches after its last trial
    // Where a very long run has joined older searches into one: the searches it stands for, the
    // first of them counted from 0 across the run, and that first one's scenario and number (a
    // label stands where it starts). Its figures are its last search's, as a pixel column that
    // holds several searches shows its last one's.
    std::size_t ordem = 0;
    std::size_t juntas = 1;
    std::uint64_t cenarioDaPrimeira = 0, primeiraBusca = 0;
};
