// SPDX-License-Identifier: MIT
// The one record of a run: whichever front end runs the searches (the windows, the command-line
// companion) hands each search's observer and each shown solution to a TGravacao, which numbers
// the scenarios and searches, counts every search in a summary, reads the houses' figures, and
// writes to the sinks it was given: the trace, the statistics, the picture's data. Only the
// picture's data keeps the run; the other sinks see each trial or summary once, so a run without
// a picture takes the same memory however long it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Cenario.h"
#include "DadosDoGrafico.h"
#include "LinhaDeRastro.h"
#include "Recozimento.h"
#include "UObjetos.h"

// One search in figures.
struct TResumoDaBusca {
    int cenario = 0;
    int busca = 0;
    int tentativas = 0;
    int mantidasIguais = 0;  // exchanges kept at equal cost
    int mantidasMaiores = 0; // exchanges kept at a higher cost
    int desfeitas = 0;       // exchanges undone
    int melhoras = 0;        // new bests
    std::int64_t sorteios = 0;
};

// The houses' Diferentes in house order, as the last evaluation left them.
std::vector<std::int32_t> DiferentesDasCasas(const TSolucao& solucao);
// The most nights a house of the solution has: the picture's scale of mismatches runs to it.
std::int32_t MaisNoites(const TSolucao& solucao);

// Where a record writes. Each sink may be left out, and one left out costs nothing: the houses'
// figures of a trial are read only when a sink takes trials.
struct TDestinosDaGravacao {
    std::function<void(const TLinhaDeRastro&)> rastro = {};       // every trial, as it ends
    std::function<void(const TResumoDaBusca&)> estatisticas = {}; // every search summed up, as it ends
    TDadosDoGrafico* grafico = nullptr;                           // the picture's data: the whole run
};

class TGravacao {
public:
    // `parametros` are the settings every search of the run is given.
    explicit TGravacao(TDestinosDaGravacao destinos, const TParametrosDaBusca& parametros = kBuscaDoBotao);

    // A scenario opened: the solution as shown (evaluated) and the weights it is evaluated with.
    void AbrirCenario(const TSolucao& solucao, const TPesos& pesos);
    // The observer to give the open scenario's next search: it counts and writes every trial.
    // Its `antes` is left empty for the caller. The record must outlive the search.
    TObservacao ComecarBusca();
    // The search has ended; the solution as shown after it (evaluated). Returns its summary.
    const TResumoDaBusca& TerminarBusca(const TSolucao& solucao);

    int Cenario() const { return cenario_; } // scenarios opened, so the open one's number; 0 before any
    int Busca() const { return busca_; }     // searches ended in the open scenario
    // The last search's summary; nothing before the first search.
    const std::optional<TResumoDaBusca>& UltimoResumo() const { return ultimoResumo_; }

private:
    void Tentativa(const TTentativa& t, const TSolucao& trabalho);

    TDestinosDaGravacao destinos_;
    int cenario_ = 0;
    int busca_ = 0;
    bool buscando_ = false;
    TResumoDaBusca resumo_;
    std::optional<TResumoDaBusca> ultimoResumo_;
};
