// SPDX-License-Identifier: MIT
// The laboratory's two pictures, laid out once for every front end: a live run (the current and
// best cost over the trials, the worse exchanges kept, the temperature, the optimum and the gap
// to it) and a comparison (each row's spread of final costs over the seeds, and its mean best
// cost over the trials). Plain C++ with no Qt: the layout places every text so that no two meet,
// measuring them through the painter's TMedidaDeTexto, and reduces each series to what the
// picture's pixel columns can show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "MarcasDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"
#include "ResumoDaCorrida.h"
#include "TextosDoLaboratorio.h"

struct TFormaDoGrafico {
    double largura = 640, altura = 480; // pixels; the comparison grows taller when its rows need it
    double tamanho = 12;                // the texts' size in pixels (titles a quarter larger)
    TIdiomaDoGrafico idioma = TIdiomaDoGrafico::Portugues;
};
// The sizes the layout promises to place without overlap (others are refused): texts from 9 to
// 16 pixels high, in a picture at least 30 of them wide and 36 high, and 360 by 320 pixels.
inline constexpr double kMenorTexto = 9, kMaiorTexto = 16;
inline double MenorLargura(double tamanho)
{
    return tamanho * 30 > 360 ? tamanho * 30 : 360;
}
inline double MenorAltura(double tamanho)
{
    return tamanho * 36 > 320 ? tamanho * 36 : 320;
}

// The optimum of the problem, or a lower bound when no exact method applies.
struct TReferenciaDoOtimo {
    std::int32_t custo = 0;
    bool exato = true;
    friend bool operator==(const TReferenciaDoOtimo&, const TReferenciaDoOtimo&) = default;
};

struct TCorridaParaDesenhar {
    std::string tipo; // the kind of run's name, as the catalogue shows it
    TReferenciaDoOtimo otimo;
    double temperaturaInicial = 0; // the schedule's first level (0: no annealing)
    double temperaturaFinal = 0;   // its last level's
};

// What a run of `tipo` on `esquema` is drawn with: its name, the optimum, and the temperatures of
// its first and last levels (none but annealing's).
TCorridaParaDesenhar DescreverCorrida(TTipoDeCorrida tipo, const TEsquema& esquema, const TOtimo& otimo,
                                      std::int64_t total);

// One pixel column of the live run: the trials it stands for, reduced.
struct TColunaDaCorrida {
    std::int64_t ultima = 0; // the last trial it holds
    std::int32_t menorCusto = 0, maiorCusto = 0, melhor = 0;
    double temperatura = 0;
    std::int64_t pioresMantidas = 0;
};
// The summary's stretches gathered into at most `colunas` columns (empty columns left out).
std::vector<TColunaDaCorrida> ColunasDaCorrida(const TResumoDaCorrida& resumo, std::int32_t colunas);

TMarcasDoLaboratorio DesenharCorrida(const TResumoDaCorrida& resumo, const TCorridaParaDesenhar& corrida,
                                     const TFormaDoGrafico& forma, const TMedidaDeTexto& medida);

struct TLinhaParaComparar {
    std::string rotulo;                       // the kind of run and what its schedule changes
    std::vector<std::int32_t> melhoresCustos; // the best each seed's run reached
    std::vector<double> melhorMedioNosMarcos; // the mean best cost after each tenth of the trials
    // The row's own optimum and start, where its schedule's weights give it others than the
    // comparison's.
    std::optional<TReferenciaDoOtimo> otimo;
    std::optional<std::int32_t> custoInicial;
};

struct TComparacaoParaDesenhar {
    std::vector<TLinhaParaComparar> linhas;
    std::int32_t custoInicial = 0; // where every run starts
    TReferenciaDoOtimo otimo;      // every row's but those with one of their own
};

// The five numbers of a row's box: least, quartiles (by linear interpolation) and greatest.
struct TCaixaDosCustos {
    double menor = 0, primeiroQuartil = 0, mediana = 0, terceiroQuartil = 0, maior = 0;
};
TCaixaDosCustos ResumirCustos(std::vector<std::int32_t> custos);

TMarcasDoLaboratorio DesenharComparacao(const TComparacaoParaDesenhar& comparacao, const TFormaDoGrafico& forma,
                                        const TMedidaDeTexto& medida);
