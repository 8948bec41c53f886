// SPDX-License-Identifier: MIT
// The laboratory's painter in the picture's library: loaded and checked as the run's picture is
// (TBibliotecaDoGrafico), then asked for the laboratory's own entry point.
#pragma once

#include <string>

#include "CarregadorDoGrafico.h"
#include "ModuloDoLaboratorio.h"

class TBibliotecaDoLaboratorio {
public:
    // Loads and checks the library. Throws std::runtime_error, with the reason.
    TBibliotecaDoLaboratorio();

    // The picture's bytes. Throws std::runtime_error when it cannot be drawn.
    std::string Desenhar(const TMarcasDoLaboratorio& marcas, TFormatoDoGrafico formato) const;

private:
    TBibliotecaDoGrafico grafico_;
    TDesenhoDoLaboratorio desenhar_ = nullptr;
};
