// SPDX-License-Identifier: MIT
// A scenario of the model alone, built the way a click on the main window builds one: the fixed
// instance, a placed solution drawn from the random source as it stands, and weights 50 and 100.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Parametros.h"
#include "UObjetos.h"

struct Cenario {
    std::unique_ptr<TEntrada> entrada;
    std::unique_ptr<TSolucao> solucao;
    TPesos pesos{kPesoEstilo, kPesoPenalidade};

    Cenario() : entrada(TEntrada::Create())
    {
        entrada->GerarDados();
        solucao = TSolucao::Create(entrada->Casas);
        solucao->GerarInicial(*entrada);
    }

    // The search with the results window's parameters.
    void Buscar() { TSimAnn().Executar(kIteracoes, solucao, kTempInicial, kTempFinal, kAlfa, *entrada, pesos); }

    std::vector<std::int32_t> Diferentes() const
    {
        std::vector<std::int32_t> d;
        for (std::int32_t h = 0; h < solucao->Casas.Count(); ++h)
            d.push_back(solucao->Casas[h].Diferentes);
        return d;
    }
};
