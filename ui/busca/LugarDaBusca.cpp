// SPDX-License-Identifier: MIT
#include "LugarDaBusca.h"

#include <algorithm>
#include <optional>

namespace {

// The room left of, right of, above or below `r` (sides 0 to 3), within `area`.
QRect Lado(const QRect& area, const QRect& r, int lado)
{
    QRect fora = area;
    switch (lado) {
    case 0:
        fora.setRight(std::min(area.right(), r.left() - 1));
        break;
    case 1:
        fora.setLeft(std::max(area.left(), r.right() + 1));
        break;
    case 2:
        fora.setBottom(std::min(area.bottom(), r.top() - 1));
        break;
    default:
        fora.setTop(std::max(area.top(), r.bottom() + 1));
        break;
    }
    return fora;
}

// The largest window, frame included, that fits in some room clear of every rectangle of
// `aEvitar`, placed as near the results window's top right as that room allows. Each rectangle
// leaves four rooms (its four sides); a room clear of all is one side of each, so the choices
// are 4^n: a handful, for the two the results window asks to keep in view.
std::optional<QRect> LugarLivre(const QRect& disponivel, const QRect& vizinha, QSize preferido, QSize minimo,
                                const QList<QRect>& aEvitar)
{
    constexpr qsizetype kMaisRetangulos = 5; // 4^5 rooms at most: never a long search
    if (aEvitar.isEmpty() || aEvitar.size() > kMaisRetangulos)
        return std::nullopt;
    std::optional<QRect> melhor;
    long long maiorArea = 0;
    int menorSobreposicao = 0;
    int escolhas = 1;
    for (qsizetype i = 0; i < aEvitar.size(); ++i)
        escolhas *= 4;
    for (int escolha = 0; escolha < escolhas; ++escolha) {
        QRect sala = disponivel;
        for (int i = 0, resto = escolha; i < aEvitar.size(); ++i, resto /= 4)
            sala = Lado(sala, aEvitar[i], resto % 4);
        if (sala.width() < minimo.width() || sala.height() < minimo.height())
            continue;
        const QSize tamanho = preferido.boundedTo(sala.size());
        const int x =
            std::clamp(vizinha.right() + 1 - tamanho.width(), sala.left(), sala.right() + 1 - tamanho.width());
        const int y = std::clamp(vizinha.top(), sala.top(), sala.bottom() + 1 - tamanho.height());
        const QRect lugar(QPoint(x, y), tamanho);
        const long long area = static_cast<long long>(tamanho.width()) * tamanho.height();
        const QRect comum = lugar.intersected(vizinha);
        const int sobreposicao = comum.isEmpty() ? 0 : comum.width() * comum.height();
        if (!melhor || area > maiorArea || (area == maiorArea && sobreposicao < menorSobreposicao)) {
            melhor = lugar;
            maiorArea = area;
            menorSobreposicao = sobreposicao;
        }
    }
    return melhor;
}

} // namespace

QRect LugarDaBusca(const QRect& disponivel, const QRect& vizinha, QSize preferido, QSize minimo,
                   const QMargins& moldura, const QList<QRect>& aEvitar)
{
    const int larguraDaMoldura = moldura.left() + moldura.right();
    const int alturaDaMoldura = moldura.top() + moldura.bottom();
    // The room on each side of the results window, frame included.
    const int aDireita = disponivel.right() - vizinha.right();
    const int aEsquerda = vizinha.left() - disponivel.left();
    const bool direita = aDireita >= aEsquerda;
    const int lado = std::max(direita ? aDireita : aEsquerda, 0);
    const QSize daMoldura(larguraDaMoldura, alturaDaMoldura);
    if (lado - larguraDaMoldura < minimo.width())
        if (const auto livre = LugarLivre(disponivel, vizinha, preferido + daMoldura, minimo + daMoldura, aEvitar))
            return livre->marginsRemoved(moldura);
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
