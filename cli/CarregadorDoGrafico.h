// SPDX-License-Identifier: MIT
// The picture of a run, drawn by the picture's library. The library is loaded before the first
// action (a program copied without it, or with another build's, fails at once, not after hours
// of searches), and only from the installation's own folder, fixed relative to casas-cli's own
// file: never from LD_LIBRARY_PATH, a search path or the working folder. What can be checked is
// checked before any of its code runs: an ELF shared object for this machine, whole (not cut
// short), that exports the calling convention's number this program was built for, then its
// version.
#pragma once

#include <string>

#include "DadosDoGrafico.h"
#include "ModuloDoGrafico.h"

// Whether this build of casas-cli can draw pictures at all.
bool HaGraficos();

// Whether the file at `caminho` is a whole ELF shared object for the machine this program runs
// on; the reason when it is not.
std::string ProblemaDoElf(const std::string& caminho);

class TBibliotecaDoGrafico {
public:
    // Loads and checks the library. Throws std::runtime_error, with the reason.
    TBibliotecaDoGrafico();

    // The picture's bytes. Throws std::runtime_error when the picture cannot be drawn.
    std::string Desenhar(const TDadosDoGrafico& dados, TFormatoDoGrafico formato) const;

private:
    TDesenhoDoGrafico desenhar_ = nullptr;
};
