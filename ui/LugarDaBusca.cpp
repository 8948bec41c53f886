// SPDX-License-Identifier: MIT
#include "LugarDaBusca.h"

#include <algorithm>

QRect LugarDaBusca(const QRect& disponivel, const QRect& vizinha, QSize preferido, QSize minimo,
                   const QMargins& moldura)
{
    const int larguraDaMoldura = moldura.left() + moldura.right();
    const int alturaDaMoldura = moldura.top() + moldura.bottom();
    // The room on each side of the results window, frame included.
    const int aDireita = disponivel.right() - vizinha.right();
    const int aEsquerda = vizinha.left() - disponivel.left();
    const bool direita = aDireita >= aEsquerda;
    const int lado = std::max(direita ? aDireita : aEsquerda, 0);
    // Where the side is too narrow for the least the picture needs, it takes what it needs
    // from the screen and stands over part of the results window.
    int largura = std::min(preferido.width(), std::max(lado - larguraDaMoldura, minimo.width()));
    largura = std::min(largura, disponivel.width() - larguraDaMoldura);
    const int altura = std::min(preferido.height(), disponivel.height() - alturaDaMoldura);
    const int externa = largura + larguraDaMoldura;
    int x = direita ? vizinha.right() + 1 : vizinha.left() - externa;
    x = std::clamp(x, disponivel.left(), std::max(disponivel.left(), disponivel.right() + 1 - externa));
    // Level with the results window's top, as far as the screen's bottom allows.
    int y = std::clamp(vizinha.top(), disponivel.top(),
                       std::max(disponivel.top(), disponivel.bottom() + 1 - (altura + alturaDaMoldura)));
    return {x + moldura.left(), y + moldura.top(), largura, altura};
}
