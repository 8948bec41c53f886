// SPDX-License-Identifier: MIT
// What the picture of a run is drawn from: every trial of every search, as the trace has it,
// and what names the run in the picture's title. Plain data, gathered while the run goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Sessao.h"

struct TDadosDoGrafico {
    std::string comando; // how the run was asked for, for the title
    int acoes = 0;       // actions run
    int cenarios = 0;    // scenarios opened
    int buscas = 0;      // searches run
    std::optional<std::int32_t> primeiroTotal, ultimoTotal;
    std::vector<TLinhaDeRastro> tentativas; // in the order they ran

    void Acrescentar(const TLinhaDeRastro& tentativa) { tentativas.push_back(tentativa); }
    void Registrar(const TFoto& foto)
    {
        ++acoes;
        cenarios = foto.cenario;
        if (foto.acao == TAcao::Busca)
            ++buscas;
        if (!primeiroTotal)
            primeiroTotal = foto.total;
        ultimoTotal = foto.total;
    }
};
