// SPDX-License-Identifier: MIT
// Replays, on the model alone, what a person does in the windows: each 'scenario' is a click on
// the main window's button (a new instance, placement and weights; the previous scenario ends),
// each 'search' a click on the results window's button. One random source serves the whole
// session from its starting state, as in the program.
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
    int passo = 0; // the action's place on the command line, from 1
    TAcao acao = TAcao::Cenario;
    int cenario = 0; // from 1
    int busca = 0;   // searches so far in this scenario
    std::int32_t total = 0;
    std::vector<TLinhaDaTabela> linhas;
};

class TSessao {
public:
    // The session's record writes to `destinos`.
    explicit TSessao(TDestinosDaGravacao destinos = {});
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
    int passo_ = 0;
};
