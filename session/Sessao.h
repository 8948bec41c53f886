// SPDX-License-Identifier: MIT
// Replays, on the model alone, what a person does in the windows: each 'scenario' is a click on
// the main window's button (a new instance, placement and weights; the previous scenario ends),
// each 'search' a click on the results window's button. One random source serves the whole
// session from its starting state, as in the program. Every front end that replays clicks (the
// companion, the page) runs this one session.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Acao.h"
#include "Cenario.h"
#include "Gravacao.h"
#include "Tabela.h"

// What the results window shows after an action.
struct TFoto {
    std::uint64_t passo = 0; // the action's place among the actions, from 1
    TAcao acao = TAcao::Cenario;
    std::uint64_t cenario = 0; // from 1
    std::uint64_t busca = 0;   // searches so far in this scenario
    std::int32_t total = 0;
    std::vector<TLinhaDaTabela> linhas;
};

// Where a session's counts start: at nothing for every run. A test starts them near a
// counter's limit, which no test could reach by running.
struct TInicioDaSessao {
    std::uint64_t passos = 0; // actions done before
    TInicioDaGravacao gravacao;
};

class TSessao {
public:
    // The session's record writes to `destinos`.
    explicit TSessao(TDestinosDaGravacao destinos = {}, const TInicioDaSessao& inicio = {});
    ~TSessao();

    TFoto Executar(TAcao acao);
    // The results window closed: the open scenario ends, with no draw and no view.
    void FecharCenario() { cenarioAberto_.reset(); }
    // The last search's summary; nothing before the first search. Only the last is kept, so a
    // session of any length takes the same memory.
    const std::optional<TResumoDaBusca>& UltimoResumo() const { return gravacao_.UltimoResumo(); }

private:
    void Avaliar();

    TGravacao gravacao_;
    std::unique_ptr<TCenario> cenarioAberto_;
    std::uint64_t passo_ = 0;
};
