// SPDX-License-Identifier: MIT
// The shape of a run as the picture lays it out: where each search starts and ends among the
// trials, what each search came to, the round step of the trial axis, and whether the picture
// shows every trial or sums each search up. Plain C++: the picture's choices, apart from the
// drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DadosDoGrafico.h"

// Up to this many searches the picture shows every trial; beyond, one summary per search.
inline constexpr std::size_t kBuscasComCadaTentativa = TTentativasGuardadas::kBuscasGuardadas;

struct TPercurso {
    std::size_t tentativas = 0;
    // Every search, summed up; in a very long run older ones are joined, each standing for
    // `juntas` searches, so there may be fewer than `numeroDeBuscas`.
    std::vector<TBuscaNoPercurso> buscas;
    std::size_t numeroDeBuscas = 0;
    bool resumido = false;       // one summary per search, not every trial
    std::size_t passoDoEixo = 1; // trials between two ticks: whole levels or whole searches
    std::size_t casas = 0;       // houses in the heat strip
    bool custoMudou = false;     // whether any exchange changed the work cost
    // Trials per unit of the axis under the picture: 1 while every trial shows, a whole search
    // once each search is summed up, so that the axis then counts searches.
    std::size_t unidadeDoEixo = 1;
    // The heat strip's values as they occur (a house's mismatches, after each trial, or at each
    // search's end once summed up), and the houses' total: its scale spans only what occurs, so
    // that each whole count is a step a reader tells apart.
    std::int32_t menorDiferenca = 0, maiorDiferenca = 0;
    std::int64_t menorTotal = 0, maiorTotal = 0;
};

// One temperature level of one search: its trials [inicio, fim) across the run and its first
// trial's figures, which hold over the level.
struct TDegrau {
    std::size_t inicio = 0, fim = 0;
    TTentativa primeira;
};

// The run's levels in order, each a step of the picture's per-level lines.
std::vector<TDegrau> Degraus(const TDadosDoGrafico& dados);

// The temperature panel's axis, in log10 T: whole decades from `de` to `ate`, even ones, a tick
// every second decade so that each label has room on a short panel; it spans every temperature
// of the run's searches (at least 10^0 to 10^2). The windows, the companion and the page all
// take it from here.
struct TEixoDaTemperatura {
    int de = 0, ate = 2;
    static constexpr int kPasso = 2;
};
TEixoDaTemperatura EixoDaTemperatura(const TPercurso& percurso);

// A power of ten as a reader writes it, its exponent raised: "10⁶", "10⁻²" (UTF-8).
std::string PotenciaDeDez(int expoente);

// The share `parte` of `de` (what a summary draws), or nothing when there is none to share.
std::optional<double> Parte(int parte, int de);

// The run's shape, its trial axis stepping on whole levels of the search's own trials a level
// (`parametros.Iteracoes`). The store has summed each search up as it came in, so this costs the kept
// trials and the summaries, never the whole run: it stays the same at any length of run.
TPercurso Percorrer(const TDadosDoGrafico& dados);
// The same shape, for a caller that holds the run's shape when it had fewer trials: the store's
// summaries make taking it on no cheaper than laying it out again, so `anterior` is not read.
TPercurso Percorrer(const TDadosDoGrafico& dados, TPercurso anterior);

// The same shape with each search summed up, as a picture too narrow for every trial shows it.
TPercurso Resumido(const TPercurso& percurso, const TDadosDoGrafico& dados);

// Which searches get a label in a strip `largura` pixels wide, when a label needs `rotulo`
// pixels: every one that fits, spread evenly (every k-th).
std::size_t RotularACada(std::size_t buscas, double largura, double rotulo);

// The most searches one summary stands for: 1 but in a very long run.
std::size_t MaisJuntas(const TPercurso& percurso);

// The searches that get a label, by their place in the run: every k-th that fits; once each
// search is summed up, only searches that start on a gridline of the axis, so that every label
// sits on one.
std::vector<std::size_t> BuscasRotuladas(const TPercurso& percurso, double largura, double rotulo);

// The trials where a new search starts, for a line between two searches. None once each search
// is summed up: a line per search would cover the picture.
std::vector<std::size_t> FronteirasDasBuscas(const TPercurso& percurso);

// `n` cells over `pixels` columns: each column's cells, `inicio` to `fim` (one past), or one cell
// a column where every cell has a pixel of its own. Columns without a cell are left out.
struct TColuna {
    std::size_t inicio = 0, fim = 0;
};
std::vector<TColuna> ColunasDeCelulas(std::size_t n, std::size_t pixels);

// A run of equal values in a row of the heat strip: cells `inicio` to `fim` (one past).
struct TTrecho {
    std::size_t inicio = 0, fim = 0;
    std::int32_t valor = 0;
    bool operator==(const TTrecho&) const = default;
};

// One house's row of the heat strip: `n` cells whose values `valor` gives, drawn `pixels` wide,
// as runs of equal values. Where cells are finer than a pixel, each pixel column takes the value
// of its last cell, so a row never holds more runs than it has pixel columns.
std::vector<TTrecho> TrechosDaFaixa(std::size_t n, const std::function<std::int32_t(std::size_t)>& valor,
                                    std::size_t pixels);
