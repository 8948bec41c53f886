// SPDX-License-Identifier: MIT
#include "VistaDaJanela.h"

#include <stdexcept>
#include <string_view>

// Appends the total and then the rows to one string, checking each cell first, so the caller gets
// the whole text or an exception.
std::string ComoTextoDaJanela(const TFoto& foto)
{
    std::string texto = std::to_string(foto.total);
    // Only a size hint: longer rows still fit, at the cost of reallocating.
    texto.reserve(texto.size() + 40 * foto.linhas.size());
    for (const TLinhaDaTabela& linha : foto.linhas) {
        // Separators go before cells, so no line break trails and an empty table yields the total
        // alone.
        char separador = '\n';
        for (const std::string_view celula : linha.Colunas()) {
            if (celula.find_first_of("\t\n") != std::string_view::npos)
                throw std::logic_error("a text of the table holds a tab or a line break, which the page cannot show: " +
                                       std::string(celula));
            texto += separador;
            texto += celula;
            separador = '\t';
        }
    }
    return texto;
}
