// SPDX-License-Identifier: MIT
// What the page's clicks do, on the run's session that casas-cli replays too: each
// answer is the view casas-cli writes for that action (`--format json --stats`), byte for byte,
// and the picture of the open scenario's searches is gathered as the windows gather it.
#pragma once

#include <string>

#include "DadosDoGrafico.h"
#include "ExecutorDasAcoes.h"
#include "Sessao.h"

class TSessaoDaPagina {
public:
    // `estado`: where the random source starts (0, as in the windows); `executor` carries out
    // each click on the run's session.
    TSessaoDaPagina(std::uint32_t estado, TExecutorDasAcoes& executor);

    std::string AbrirCenario(); // a click on "Solução Inicial"
    std::string Buscar();       // a click on "Simulate Annealing" in the open scenario
    // The same two clicks, answered with the view itself rather than its text: what the page's
    // own windows take.
    TFoto AbrirCenarioNaJanela();
    TFoto BuscarNaJanela();
    void FecharCenario(); // the results window closed
    std::string Grafico() const;
    // The same picture laid out at the size the page shows it, in CSS pixels.
    std::string Grafico(double largura, double altura) const;
    // The open scenario's searches, which "Busca" shows.
    const TDadosDoGrafico& Dados() const { return dados_; }

private:
    TDadosDoGrafico dados_; // the open scenario's searches only, as the session's record writes them
    TSessao sessao_;
    TExecutorDasAcoes& executor_;
};
