// SPDX-License-Identifier: MIT
#include "Cenario.h"

std::unique_ptr<TEntrada> CriarEntrada()
{
    // No default argument: GCC 12 takes a defaulted temporary, inlined into a member's
    // initialiser, for a dangling pointer.
    return CriarEntrada(TTamanhoDaEntrada{});
}

std::unique_ptr<TEntrada> CriarEntrada(const TTamanhoDaEntrada& tamanho)
{
    std::unique_ptr<TEntrada> entrada = TEntrada::Create();
    entrada->GerarDados(tamanho);
    return entrada;
}

std::unique_ptr<TSolucao> CriarSolucao(const TEntrada& entrada)
{
    std::unique_ptr<TSolucao> solucao = TSolucao::Create(entrada.Casas);
    solucao->GerarInicial(entrada);
    return solucao;
}

std::unique_ptr<TPesos> CriarPesos()
{
    return std::make_unique<TPesos>(kPesos);
}

void BuscarComoOBotao(std::unique_ptr<TSolucao>& solucao, const TEntrada& entrada, const TPesos& pesos,
                      const TObservacao& observar)
{
    TSimAnn().Executar(solucao, kBuscaDoBotao, entrada, pesos, observar);
}
