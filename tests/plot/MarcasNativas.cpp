// SPDX-License-Identifier: MIT
// The laboratory's pictures as a native build lays them out for the page's choices, as JSON
// (MarcasComoJson), for the module's layout of the same experiment to be held against:
//   marcas_do_laboratorio comparacao LARGURA ALTURA TAMANHO [NOME=VALOR]...
//   marcas_do_laboratorio corrida LARGURA ALTURA TAMANHO TENTATIVAS [NOME=VALOR]...
// the comparison's picture, or the live run's after TENTATIVAS trials; the choices by the page's
// names (esquema and tipo repeated in order). A refusal is said on standard error, with exit 2.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "LaboratorioDaPagina.h"

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> a(argv + 1, argv + argc);
        const bool corrida = !a.empty() && a[0] == "corrida";
        const std::size_t inicio = corrida ? 5 : 4;
        if (a.size() < inicio || (!corrida && a[0] != "comparacao")) {
            std::fputs("usage: marcas_do_laboratorio comparacao|corrida LARGURA ALTURA TAMANHO [TENTATIVAS] "
                       "[NOME=VALOR]...\n",
                       stderr);
            return 2;
        }
        std::vector<TEscolhaDoLaboratorio> escolhas;
        for (std::size_t i = inicio; i < a.size(); ++i) {
            const std::size_t igual = a[i].find('=');
            if (igual == std::string::npos)
                throw std::invalid_argument("a choice is NOME=VALOR, got '" + a[i] + "'");
            escolhas.push_back({a[i].substr(0, igual), a[i].substr(igual + 1)});
        }
        const double largura = std::stod(a[1]), altura = std::stod(a[2]), tamanho = std::stod(a[3]);
        std::string json;
        if (corrida) {
            TCorridaDaPagina c(escolhas);
            const long long ate = std::stoll(a[4]);
            while (c.Tentativas() < ate && c.Avancar(ate - c.Tentativas()) > 0) {
            }
            json = MarcasComoJson(c.Marcas(largura, altura, tamanho));
        } else
            json = MarcasComoJson(CompararNaPaginaComGrafico(escolhas, largura, altura, tamanho).marcas);
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marcas_do_laboratorio: %s\n", e.what());
        return 2;
    }
}
