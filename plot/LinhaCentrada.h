// SPDX-License-Identifier: MIT
// A title or caption of the picture on one line: centred over its own band, widened to the whole
// picture's width where the band is too narrow for it (a small window), and shortened with an
// ellipsis only where even that is too narrow, its whole text then kept for the reader.
#pragma once

#include <string>

#include "QuadroDoDesenho.h"

// Where in its band the line lies.
enum class TVertical { Cima, Meio, Baixo };

// Lays `texto` out centred over `faixa`, or over the picture's whole width, from 0 to
// `largura`, where `faixa` is too narrow.
void EscreverCentrada(TQuadroDoDesenho& quadro, const std::string& texto, const TCaixa& faixa, double largura,
                      double pixels, bool negrito, TVertical vertical);
