// SPDX-License-Identifier: MIT
// The picture as laid out: a list of marks (lines, rectangles, texts, point marks) in the
// picture's pixels, in the order they are painted, and the panels they make up. The layout
// decides every mark, its place and its words; a painter (QPainter for the windows and the
// companion, SVG in the page) only places them, so that all three show one picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct TCor {
    std::uint8_t r = 0, g = 0, b = 0;
    std::string Hex() const; // "#0072b2"
    bool operator==(const TCor&) const = default;
};

struct TPonto {
    double x = 0, y = 0;
    bool operator==(const TPonto&) const = default;
};

struct TCaixa {
    double x = 0, y = 0, largura = 0, altura = 0;
    double Direita() const { return x + largura; }
    double Baixo() const { return y + altura; }
    // Whether the two boxes share more than an edge.
    bool Cruza(const TCaixa& outra) const;
    bool operator==(const TCaixa&) const = default;
};

// A polyline, solid or dashed, drawn inside `recorte` where it has one (a plot area).
struct TLinhaDoDesenho {
    std::vector<TPonto> pontos;
    TCor cor;
    double espessura = 1;
    bool tracejada = false;
    std::optional<TCaixa> recorte;
};

// A rectangle, filled, edged, or both.
struct TRetangulo {
    TCaixa caixa;
    std::optional<TCor> preenchimento, borda;
};

enum class TAncora { Inicio, Meio, Fim };

// One line of text: written in `caixa` (its footprint on the picture, which the layout keeps
// apart from every other text's), centred vertically, placed horizontally as `ancora` says; a
// vertical one reads from the bottom up, its box then tall and narrow. `inteiro` is the whole
// text where this one had to be shortened, so that a reader is never left without it.
struct TTextoDoDesenho {
    std::string texto, inteiro;
    TCaixa caixa;
    double tamanho = 13; // pixels
    bool negrito = false;
    TAncora ancora = TAncora::Inicio;
    TCor cor;
    bool vertical = false;
};

enum class TFormaDaMarca { Circulo, Triangulo };

// A mark of the given shape and size (across, in pixels) at each point, its border a darker
// shade of its colour: the shape tells two series apart where the colour cannot.
struct TPontosDoDesenho {
    std::vector<TPonto> pontos;
    TCor cor;
    TFormaDaMarca forma = TFormaDaMarca::Circulo;
    double tamanho = 7;
    std::optional<TCaixa> recorte;
};

using TMarca = std::variant<TLinhaDoDesenho, TRetangulo, TTextoDoDesenho, TPontosDoDesenho>;

// A panel as laid out: its plot area, the ranges its axes map onto it, and its ticks, so that a
// reader of the layout (a test, a pointer over the picture) takes pixels back to values.
struct TPainelDisposto {
    std::string titulo;
    TCaixa area;
    double xDe = 0, xAte = 1, yDe = 0, yAte = 1;
    std::vector<double> marcasX, marcasY;
};

struct TDesenho {
    double largura = 0, altura = 0;
    std::string titulo;    // what the picture is
    std::string descricao; // what a screen reader hears of it, every shortened text whole
    std::vector<TPainelDisposto> paineis;
    std::vector<TMarca> marcas;
};
