// SPDX-License-Identifier: MIT
#include "GraficoDaComparacao.h"

#include <algorithm>
#include <vector>

namespace {

// Cuts the text at its commas and keeps empty pieces: "a,b" gives "a" and "b", "a," gives "a" and
// an empty piece, and an empty text gives one empty piece.
std::vector<std::string> Pares(const std::string& esquema)
{
    std::vector<std::string> pares;
    std::size_t i = 0;
    while (i <= esquema.size()) {
        // With no comma left, find returns npos and the minimum turns it into the text's end. The
        // last piece is then taken and i passes the size, which ends the loop.
        const std::size_t virgula = std::min(esquema.find(',', i), esquema.size());
        pares.push_back(esquema.substr(i, virgula - i));
        i = virgula + 1;
    }
    return pares;
}

} // namespace

std::string RotuloDaLinha(const TLinhaDaComparacao& linha)
{
    // A default TEsquema stands for the program's schedule. Both schedules are written by the same
    // function and compared as text, pair by pair, so a pair is kept when its exact text is not
    // among the default's.
    const std::vector<std::string> padrao = Pares(EscreverEsquema(TEsquema{}));
    std::string diferentes;
    for (const std::string& par : Pares(EscreverEsquema(linha.esquema)))
        if (std::find(padrao.begin(), padrao.end(), par) == padrao.end())
            diferentes += (diferentes.empty() ? "" : ",") + par;
    std::string rotulo(NomeDoTipo(linha.tipo));
    return diferentes.empty() ? rotulo : rotulo + " " + diferentes;
}

TComparacaoParaDesenhar ParaDesenhar(const TComparacao& comparacao)
{
    TComparacaoParaDesenhar c;
    // Needs at least one row, and at least one run in each: front() and the mean's division below
    // rely on it.
    const TLinhaDaComparacao& primeira = comparacao.linhas.front();
    c.custoInicial = primeira.corridas.front().CustoInicial;
    c.otimo = {primeira.otimo.Custo, primeira.otimo.Exato};
    for (const TLinhaDaComparacao& linha : comparacao.linhas) {
        TLinhaParaComparar l;
        l.rotulo = RotuloDaLinha(linha);
        // Set only when the cost or its exactness differs from the first row's; an unset value
        // means the comparison's own.
        if (const TReferenciaDoOtimo o{linha.otimo.Custo, linha.otimo.Exato}; o != c.otimo)
            l.otimo = o;
        if (linha.corridas.front().CustoInicial != c.custoInicial)
            l.custoInicial = linha.corridas.front().CustoInicial;
        std::vector<std::int64_t> somas(static_cast<std::size_t>(kMarcos), 0);
        for (const TResultadoDaCorrida& r : linha.corridas) {
            l.melhoresCustos.push_back(r.MelhorCusto);
            for (std::size_t k = 0; k < r.Marcos.size() && k < somas.size(); ++k)
                somas[k] += r.Marcos[k];
        }
        for (std::int64_t soma : somas)
            l.melhorMedioNosMarcos.push_back(static_cast<double>(soma) / static_cast<double>(linha.corridas.size()));
        c.linhas.push_back(std::move(l));
    }
    return c;
}

TMarcasDoLaboratorio MarcasDaComparacao(const TComparacao& comparacao, TIdiomaDoGrafico idioma)
{
    const TMedidaEstimada medida;
    return DesenharComparacao(ParaDesenhar(comparacao), {800, 560, 13, idioma}, medida);
}
