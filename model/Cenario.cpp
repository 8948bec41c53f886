// SPDX-License-Identifier: MIT
#include "Cenario.h"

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
