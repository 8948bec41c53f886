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

// One search in figures. Every count is 64 bits without sign, as are the record's: a run of
// `yes scenario` passes 2^31 actions in hours, and no run passes 2^64.
struct TResumoDaBusca {
    std::uint64_t cenario = 0;
    std::uint64_t busca = 0;
    std::uint64_t tentativas = 0;
    std::uint64_t mantidasIguais = 0;  // exchanges kept at equal cost
    std::uint64_t mantidasMaiores = 0; // exchanges kept at a higher cost
    std::uint64_t desfeitas = 0;       // exchanges undone
    std::uint64_t melhoras = 0;        // new bests
    std::uint64_t sorteios = 0;
};

// Where a record's numbering starts: at nothing for every run. A test starts it near a
// counter's limit, which no test could reach by running.
struct TInicioDaGravacao {
    std::uint64_t cenarios = 0; // scenarios opened before: the next one opened takes the number after
    std::uint64_t buscas = 0;   // searches ended before in that next scenario
};

// The houses' Diferentes in house order, as the last evaluation left them.
std::vector<std::int32_t> DiferentesDasCasas(const TSolucao& solucao);
// The same into `diferentes`, which keeps its room from one call to the next.
void LerDiferentes(const TSolucao& solucao, std::vector<std::int32_t>& diferentes);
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
    explicit TGravacao(TDestinosDaGravacao destinos, const TParametrosDaBusca& parametros = kBuscaDoBotao,
                       const TInicioDaGravacao& inicio = {});

    // A scenario opened: the solution as shown (evaluated) and the weights it is evaluated with.
    void AbrirCenario(const TSolucao& solucao, const TPesos& pesos);
    // The observer to give the open scenario's next search: it counts and writes every trial.
    // Its `antes` is left empty for the caller. The record must outlive the search.
    TObservacao ComecarBusca();
    // The search has ended; the solution as shown after it (evaluated). Returns its summary.
    const TResumoDaBusca& TerminarBusca(const TSolucao& solucao);

    std::uint64_t Cenario() const { return cenario_; } // scenarios opened, so the open one's number
    std::uint64_t Busca() const { return busca_; }     // searches ended in the open scenario
    // The last search's summary; nothing before the first search.
    const std::optional<TResumoDaBusca>& UltimoResumo() const { return ultimoResumo_; }

private:
    void Tentativa(const TTentativa& t, const TSolucao& trabalho);

    TDestinosDaGravacao destinos_;
    std::uint64_t cenario_ = 0;
    std::uint64_t busca_ = 0;
    std::uint64_t buscasDoProximo_ = 0; // where the next scenario's searches start counting
    bool abriuCenario_ = false;
    bool buscando_ = false;
    TResumoDaBusca resumo_;
    TLinhaDeRastro linha_; // the trial the sinks are shown, its room kept from trial to trial
    std::optional<TResumoDaBusca> ultimoResumo_;
};
