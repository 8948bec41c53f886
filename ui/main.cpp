// SPDX-License-Identifier: MIT
// The program's entry: the application object, the windows, the event loop.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "OpcoesDoPrograma.h"
#include "TAplicacao.h"
#include "TPrograma.h"

namespace {
// Qt aborts when it finds no display to open windows on; say so plainly instead.
bool HaTela(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform")
            return true;
    for (const char* variavel : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* valor = std::getenv(variavel);
        if (valor != nullptr && *valor != '\0')
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> saida = AtenderOpcoes(argc, argv, std::cout))
        return *saida;
    if (!HaTela(argc, argv)) {
        std::fputs("casas is a desktop program and found no display to show its windows on.\n"
                   "Start it from a graphical session, or under a virtual display:\n"
                   "    xvfb-run -a build/bin/casas\n",
                   stderr);
        return 1;
    }
    TAplicacao aplicacao(argc, argv);
    TPrograma programa;
    return programa.Executar();
}
