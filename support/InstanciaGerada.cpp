// SPDX-License-Identifier: MIT
#include "InstanciaGerada.h"

// Each function creates its object, has it fill itself from the argument, and hands sole ownership
// to the caller.
std::unique_ptr<TEntrada> GerarInstancia(const TTamanhoDaEntrada& tamanho)
{
    auto entrada = TEntrada::Create();
    entrada->GerarDados(tamanho);
    return entrada;
}

std::unique_ptr<TSolucao> GerarSolucao(const TEntrada& entrada)
{
    auto solucao = TSolucao::Create(entrada.Casas);
    solucao->GerarInicial(entrada);
    return solucao;
}
