// SPDX-License-Identifier: MIT
// What the picture of a run is drawn from: the trials of its last searches and every search summed
// up (a store of bounded size, TTentativasGuardadas), the search's settings and the objective's
// weights that the run used, and what names the run in the picture's title. Plain data with no
// GUI in it, filled by a run's record (TGravacao) while the run goes on, whichever front end runs
// it. The picture reads the settings from here and keeps no copy of its own, so it stays true
// when they change.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LinhaDeRastro.h"
#include "Recozimento.h"
#include "TentativasGuardadas.h"
#include "UObjetos.h"

// The picture's file formats.
enum class TFormatoDoGrafico { Png, Svg };

struct TDadosDoGrafico {
    std::string comando;        // how the run was asked for, for the title
    std::uint64_t acoes = 0;    // actions run
    std::uint64_t cenarios = 0; // scenarios opened
    std::uint64_t buscas = 0;   // searches run
    std::optional<std::int32_t> primeiroTotal, ultimoTotal;
    std::int32_t noites = 0;         // the most nights a house has: the heat strip's scale runs to it
    TParametrosDaBusca parametros;   // the searches' settings (trials a level, temperatures)
    TPesos pesos;                    // the objective's weights: PesoEstilo is one mismatch's cost
    TTentativasGuardadas tentativas; // in the order they ran

    void Acrescentar(const TLinhaDeRastro& tentativa) { tentativas.push_back(tentativa, pesos.PesoEstilo); }
    // An action done: a new scenario, or a search in scenario `cenario`; `total` is the cost
    // shown after it, `noitesPorCasa` the most nights a house of the scenario has.
    void Registrar(std::uint64_t cenario, bool foiBusca, std::int32_t total, std::int32_t noitesPorCasa)
    {
        noites = std::max(noites, noitesPorCasa);
        ++acoes;
        cenarios = cenario;
        if (foiBusca)
            ++buscas;
        if (!primeiroTotal)
            primeiroTotal = total;
        ultimoTotal = total;
    }
};
