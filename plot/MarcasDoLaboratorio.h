// SPDX-License-Identifier: MIT
// The laboratory's pictures as marks: everything a reader sees, already placed. The layout
// decides every position, tick, word and colour; a painter (QPainter in the windows and the
// companion, a canvas in the page) only places the marks, in order: the rectangles, then the
// lines, then the texts. Coordinates are pixels from the top left corner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TCorDaMarca {
    std::uint8_t r = 0, g = 0, b = 0, a = 255; // a = 0: not painted
    friend bool operator==(const TCorDaMarca&, const TCorDaMarca&) = default;
};

struct TPontoDaMarca {
    double x = 0, y = 0;
    friend bool operator==(const TPontoDaMarca&, const TPontoDaMarca&) = default;
};

// A polyline (two points: a segment).
struct TTracoDaMarca {
    std::vector<TPontoDaMarca> pontos;
    TCorDaMarca cor;
    double espessura = 1;
    bool tracejado = false;
};

struct TRetanguloDaMarca {
    double x = 0, y = 0, largura = 0, altura = 0;
    TCorDaMarca preenchimento;
    TCorDaMarca contorno{0, 0, 0, 0}; // a = 0: no outline
};

// Where a text's point lies along the text.
enum class TAncoraDoTexto { Inicio, Meio, Fim };

// A line of text, horizontal, in the painter's sans-serif font at `tamanho` pixels: (x, y) is a
// point of its baseline, at its start, middle or end.
struct TTextoDaMarca {
    double x = 0, y = 0;
    std::string texto; // UTF-8
    double tamanho = 12;
    TAncoraDoTexto ancora = TAncoraDoTexto::Inicio;
    TCorDaMarca cor;
    bool negrito = false;
};

struct TMarcasDoLaboratorio {
    double largura = 0, altura = 0;
    TCorDaMarca fundo{255, 255, 255, 255};
    std::vector<TRetanguloDaMarca> retangulos;
    std::vector<TTracoDaMarca> tracos;
    std::vector<TTextoDaMarca> textos;
    std::string titulo;      // what the picture is, in a few words
    std::string alternativa; // the picture said in words, for a reader who cannot see it
};

// The seam through which the layout learns how wide a text is drawn. The windows measure with
// their font (QFontMetricsF); the companion and the page use TMedidaEstimada, which the same
// code computes natively and in WebAssembly, so both lay a picture out alike.
class TMedidaDeTexto {
public:
    virtual ~TMedidaDeTexto() = default;
    virtual double Largura(std::string_view texto, double tamanho, bool negrito) const = 0;
};

// A width never below what the usual sans-serif fonts draw (DejaVu Sans, Liberation Sans,
// Arial, Helvetica): each character's advance is its class's widest among them, so a picture
// laid out with it never overlaps whatever font the painter finds.
class TMedidaEstimada final : public TMedidaDeTexto {
public:
    double Largura(std::string_view texto, double tamanho, bool negrito) const override;
};

// The box a text of the layout fills, ascent and descent included, for whoever checks that no two
// texts meet.
struct TCaixaDoTexto {
    double esquerda = 0, topo = 0, direita = 0, base = 0;
};
inline constexpr double kAscendente = 0.95;  // of the size, above the baseline
inline constexpr double kDescendente = 0.25; // below it
TCaixaDoTexto CaixaDoTexto(const TTextoDaMarca& texto, const TMedidaDeTexto& medida);
