// SPDX-License-Identifier: MIT
// The picture's measures, shared by its parts: its size, and where the plot areas run (the same
// pixels in every panel, so that one trial sits at one x all the way down).
#pragma once

inline constexpr int kLarguraDoGrafico = 1280; // a saved picture's size
inline constexpr int kAlturaDoGrafico = 960;
inline constexpr int kEsquerda = 120; // the plot areas' left edge
inline constexpr int kDireita = 250;  // room for the legends, right of the plot areas
// Narrower than this, a picture has no legends' column: its plot areas reach nearly to the right
// edge and the legends are told in its description.
inline constexpr int kLarguraSemLegendas = 480;
inline constexpr int kDireitaSemLegendas = 16;

// Where a picture of a given size lays its plot areas out; a window draws at its own size, with
// text of the same pixels.
struct TMedidasDoGrafico {
    double largura = kLarguraDoGrafico;
    double altura = kAlturaDoGrafico;
    bool SemLegendas() const { return largura < kLarguraSemLegendas; }
    double Direita() const { return SemLegendas() ? kDireitaSemLegendas : kDireita; } // right of the plot areas
    double Plano() const { return largura - kEsquerda - Direita(); }                  // the plot areas' width
};
