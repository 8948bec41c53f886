// SPDX-License-Identifier: MIT
// Every word the laboratory's pictures show, from one catalogue: Portuguese for the windows and
// the page, English for the companion. Numbers are written as the search's picture writes them
// (plot/Catalogo.h): whole numbers plainly, decimals in the language's mark, powers of ten raised.
#pragma once

#include <string>

#include "Catalogo.h"

// The laboratory's pictures speak the languages the search's picture speaks.
using TIdiomaDoGrafico = TIdioma;

struct TTextosDoLaboratorio {
    TIdioma idioma;
    const char* tituloDaCorrida;  // followed by the kind of run
    const char* legendaDaCorrida; // the live run in one sentence
    const char* tituloDaComparacao;
    const char* legendaDaDispersao;  // the spread panel in one sentence
    const char* legendaDaMedia;      // the mean best cost panel in one sentence
    const char* custo;               // the cost axis
    const char* tentativas;          // the trials axis
    const char* fracaoDasTentativas; // the comparison's x axis
    const char* temperatura;
    const char* temperaturaZero; // a descent's temperature panel
    const char* custoAtual;
    const char* melhorCusto;
    const char* pioresMantidas;   // legend of the worse exchanges kept
    const char* otimo;            // the exact optimum
    const char* limiteInferior;   // a lower bound, said as such
    const char* otimosDasLinhas;  // above the spread, when rows have optima of their own
    const char* otimoDeCadaLinha; // the legend's dashed line in each row's colour
    const char* distanciaAoOtimo;
    const char* distanciaAoLimite;
    const char* de;               // "5 000 de 10 000"
    const char* nenhumaTentativa; // before the first trial
};

const TTextosDoLaboratorio& TextosDoLaboratorio(TIdiomaDoGrafico idioma);
// `valor` with `decimais` decimals as the catalogue writes it: a whole number with no grouping
// (Inteiro), others in the language's decimal mark (Decimal), a minus sign before a negative.
std::string EscreverNumero(double valor, int decimais, const TTextosDoLaboratorio& textos);
