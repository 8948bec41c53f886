// SPDX-License-Identifier: MIT
// What "Busca" shows and where its reader stands in it, apart from any toolkit: the whole run or
// the one search zoomed into, and the trial picked by the pointer or the keys, with the readout
// and the zoom's notice in words. The pointer's x is taken to a trial as the layout places the
// trials (the plot areas' common x, trial by trial across what is shown).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Catalogo.h"
#include "DadosDoGrafico.h"
#include "MedidasDoGrafico.h"

// The trial under an x of a picture of `tentativas` trials laid out at `medidas`, if any: one
// inside the plot areas' span.
std::optional<std::size_t> TentativaEm(double x, std::size_t tentativas, const TMedidasDoGrafico& medidas);
// The x of a trial's middle in that picture.
double MeioDaTentativa(std::size_t tentativa, std::size_t tentativas, const TMedidasDoGrafico& medidas);

class TNavegacaoDaBusca {
public:
    // The keys' steps along the trials: Right, Left, Home, End.
    enum class TPasso { Seguinte, Anterior, Primeira, Ultima };

    // The run shown, whole; the data stay the caller's. Called again when the run has grown: a
    // zoom into one search would leave the readout telling of that search while the run has
    // moved on, so the whole run comes back (and a trial picked inside the zoom is let go).
    // Returns whether a zoom was let go.
    bool Definir(const TDadosDoGrafico* dados);

    // What is shown: the whole run, or the one search zoomed into; and its number of trials.
    const TDadosDoGrafico& Mostrados() const;
    std::size_t Tentativas() const { return Mostrados().tentativas.size(); }

    // The trial picked, counted among the shown ones; none until one is.
    std::optional<std::size_t> Tentativa() const { return tentativa_; }
    // Picks a trial (the last, for one past it); returns whether the pick changed.
    bool Selecionar(std::size_t tentativa);
    // One step along the trials from the one picked (Right with none picked picks the first).
    bool Mover(TPasso passo);

    // Zooms into the picked trial's search, or back to the whole run; each returns whether the
    // picture changed. A search summed up only (its trials let go) has nothing to zoom into.
    bool Ampliar();
    bool Reduzir();
    bool Ampliado() const { return ampliada_.has_value(); }
    // The search zoomed into, numbered within its scenario.
    std::optional<std::uint64_t> BuscaAmpliada() const;

    // The picked trial's figures, or how to pick one.
    std::string Leitura(TIdioma idioma) const;
    // While zoomed, which search is shown and how to get back; empty otherwise.
    std::string Ampliacao(TIdioma idioma) const;

private:
    const TDadosDoGrafico* dados_ = nullptr;
    std::optional<TDadosDoGrafico> ampliada_; // the one search zoomed into
    std::optional<std::size_t> tentativa_;
};
