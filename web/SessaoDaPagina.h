// SPDX-License-Identifier: MIT
// What the page's clicks do, on the same session of the model that casas-cli replays: each
// answer is the view casas-cli writes for that action (`--format json --stats`), byte for byte,
// and the picture of the open scenario's searches is gathered as the windows gather it.
#pragma once

#include <optional>
#include <string>

#include "DadosDoGrafico.h"
#include "Sessao.h"

class TSessaoDaPagina {
public:
    // `estado`: where the random source starts (0, as in the windows).
    explicit TSessaoDaPagina(std::uint32_t estado);

    std::string AbrirCenario(); // a click on "Solução Inicial"
    std::string Buscar();       // a click on "Simulate Annealing" in the open scenario
    // The same two clicks, answered with the view itself rather than its text: what the page's
    // own windows take.
    TFoto AbrirCenarioNaJanela();
    TFoto BuscarNaJanela();
    void FecharCenario(); // the results window closed
    std::string Grafico() const;

    // The next search fails with this message before it draws anything: for the page's tests.
    void FalharNaProximaBusca(const std::string& texto) { falha_ = texto; }

private:
    TDadosDoGrafico dados_; // the open scenario's searches only, as the session's record writes them
    TSessao sessao_;
    std::optional<std::string> falha_;
};
