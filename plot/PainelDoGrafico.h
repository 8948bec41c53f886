// SPDX-License-Identifier: MIT
// A panel of the picture: its title, a plot area on the very pixels every other panel's covers
// (so that one trial sits at one x all the way down), a trial axis under it, a value axis on its
// left, and its legend apart on the right. Laid out as marks, its series already in pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Percurso.h"
#include "QuadroDoDesenho.h"

inline constexpr double kAltoDoTituloDoPainel = 28;   // a panel's title, over its plot area
inline constexpr double kAltoDosRotulosDoPainel = 22; // the trial axis's labels, under it

// An axis: its range, its ticks (at `ancora` plus whole steps of `passo`, inside the range),
// how a tick's value is written, and its title.
struct TEixo {
    double de = 0, ate = 1;
    double ancora = 0, passo = 0.25;
    std::function<std::string(double)> rotulo;
    std::string titulo;
};

// How a line is stroked.
struct TCaneta {
    TCor cor;
    bool tracejada = false;
    double espessura = 2.5;
};

class TPainel {
public:
    // `lugar` is the panel's place in the picture, `plano` the plot areas' width.
    TPainel(std::string titulo, const TCaixa& lugar, double plano);

    // The trial axis: 0 to the number of trials, a tick on whole levels or searches.
    void EixoDeTentativas(const TPercurso& percurso);
    void EixoVertical(TEixo eixo) { y_ = std::move(eixo); }
    // Leaves the trial axis's labels to the picture's one axis at its foot: on a short picture,
    // the panels stand closer, their gridlines still on the same trials.
    void SemRotulosDeTentativas() { rotulosDeTentativas_ = false; }
    // Draws no legend (a narrow picture has no column for it): `Legenda` tells its entries instead.
    void SemLegenda() { comLegenda_ = false; }
    // The series' names, in their order, for the picture's description.
    std::vector<std::string> Legenda() const;

    // A line through `pontos` (in the axes' units), named in the legend.
    void Linha(std::string nome, const TCaneta& caneta, std::vector<TPonto> pontos);
    // Points with no line, each a mark of the given shape, size and colour.
    void Pontos(std::string nome, const TCor& cor, TFormaDaMarca forma, double tamanho, std::vector<TPonto> pontos);

    // Lays the panel out; returns its plot area, in the picture's pixels.
    TCaixa Dispor(TQuadroDoDesenho& quadro) const;

private:
    struct TSerie {
        std::string nome;
        TCaneta caneta;
        TFormaDaMarca forma = TFormaDaMarca::Circulo;
        double tamanho = 0; // the points' size; 0 for a line
        std::vector<TPonto> pontos;
    };
    TCaixa Area() const;
    void DisporEixos(TQuadroDoDesenho& quadro, const TCaixa& area) const;
    void DisporSeries(TQuadroDoDesenho& quadro, const TCaixa& area) const;
    void DisporLegenda(TQuadroDoDesenho& quadro) const;

    std::string titulo_;
    TCaixa lugar_;
    double plano_;
    TEixo x_, y_;
    std::vector<TSerie> series_;
    bool rotulosDeTentativas_ = true;
    bool comLegenda_ = true;
};

// Of an axis's labels, in order along it, those that stand: from the first, each that keeps
// `folga` pixels across from the last kept, and the last, in place of any it would run into.
std::vector<TTextoDoDesenho> RotulosQueCabem(std::vector<TTextoDoDesenho> rotulos, double folga);

// The ticks of an axis, in its units, from its anchor in whole steps, inside its range.
std::vector<double> Marcas(const TEixo& eixo);
