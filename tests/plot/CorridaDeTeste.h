// SPDX-License-Identifier: MIT
// A run made up for the picture's tests: one scenario's searches of nine levels of ten trials,
// each search a little hotter than the one before and each level 0.7 of the one above (so that
// the chances of keeping a costlier exchange stay well inside 0 and 1 at either end), every trial
// a kept draw of 0.5, the houses' figures 6 to 9 mismatching nights, 47 in all.
#pragma once

#include <cmath>
#include <functional>

#include "DadosDoGrafico.h"

inline constexpr int kTentativasPorNivel = 10;
inline constexpr int kNiveisPorBusca = 9;
inline constexpr int kTentativasPorBusca = kNiveisPorBusca * kTentativasPorNivel;
inline constexpr std::int32_t kCustoDeUmaDiferenca = 50;

// The temperature of search `busca`'s level `nivel` (both from 1).
inline long double TemperaturaDeTeste(int busca, int nivel)
{
    return (2000.0L + 10.0L * busca) * std::pow(0.7L, static_cast<long double>(nivel - 1));
}

// `buscas` searches; `mudar` may change a trial (told its place in the run) before it is added.
inline TDadosDoGrafico CorridaDeTeste(int buscas, const std::function<void(std::size_t, TLinhaDeRastro&)>& mudar = {})
{
    TDadosDoGrafico dados;
    dados.parametros.Iteracoes = kTentativasPorNivel;
    dados.pesos.PesoEstilo = kCustoDeUmaDiferenca;
    for (int b = 1; b <= buscas; ++b) {
        dados.Registrar(1, true, 3300, 12);
        for (int i = 0; i < kTentativasPorBusca; ++i) {
            TLinhaDeRastro linha;
            linha.cenario = 1;
            linha.busca = static_cast<std::uint64_t>(b);
            linha.tentativa.nivel = i / kTentativasPorNivel + 1;
            linha.tentativa.temperatura = TemperaturaDeTeste(b, linha.tentativa.nivel);
            linha.tentativa.sorteouFracao = true;
            linha.tentativa.mantida = true;
            linha.tentativa.x = 0.5L;
            linha.tentativa.custoAnterior = linha.tentativa.custoNovo = linha.tentativa.melhorCusto = 3300;
            linha.tentativa.y = 1;
            linha.diferentes = {9, 6, 7, 7, 9, 9};
            if (mudar)
                mudar(dados.tentativas.size(), linha);
            dados.Acrescentar(linha);
        }
    }
    return dados;
}
