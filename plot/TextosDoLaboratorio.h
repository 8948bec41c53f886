// SPDX-License-Identifier: MIT
// Every word the laboratory's pictures show, from one catalogue: Portuguese for the windows and
// the page, English for the companion. Numbers are written with the language's decimal mark.
#pragma once

#include <string>

enum class TIdiomaDoGrafico { Portugues, Ingles };

struct TTextosDoLaboratorio {
    char separadorDecimal;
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
// Whole numbers with no grouping; others with one or two decimals in the language's mark.
std::string EscreverNumero(double valor, int decimais, const TTextosDoLaboratorio& textos);
