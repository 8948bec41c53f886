// SPDX-License-Identifier: MIT
#include "LinhaCentrada.h"

#include <algorithm>

// Measures a line of text, finds its top within the band and its horizontal centre, and hands the
// picture a box in which the text is centred.
void EscreverCentrada(TQuadroDoDesenho& quadro, const std::string& texto, const TCaixa& faixa, double largura,
                      double pixels, bool negrito, TVertical vertical)
{
    const double precisa = quadro.Largura(texto, pixels, negrito);
    const double alto = AlturaDaLinha(pixels);
    const double topo = vertical == TVertical::Cima   ? faixa.y
                        : vertical == TVertical::Meio ? faixa.y + (faixa.altura - alto) / 2
                                                      : faixa.Baixo() - alto;
    double meio = faixa.x + faixa.largura / 2, metade = std::min(precisa, faixa.largura) / 2;
    // In a picture 300 wide, a text of 200 over a band centred at 50 moves its centre to 104.
    // Testing precisa + 8 first keeps clamp's bounds in order.
    if (precisa > faixa.largura) {
        // As wide as the picture, but still centred over the band where the text lets it be.
        meio = precisa + 8 >= largura ? largura / 2 : std::clamp(meio, precisa / 2 + 4, largura - precisa / 2 - 4);
        // A text of 400 in a picture of 300 gets a box from 4 to 296.
        metade = std::min(precisa / 2, largura / 2 - 4);
    }
    quadro.Escrever(
        {texto, {}, {meio - metade, topo, 2 * metade, alto}, pixels, negrito, TAncora::Meio, cor::kCinzaEscuro, false});
}
