// SPDX-License-Identifier: MIT
// The laboratory in the module the page loads:
//
//   Casas.compararLaboratorio({instancia: 'gerada', casas: 4, regra: 'vizinhas',
//                              esquemas: ['alfa=0.5', 'alfa=0.9'], tipos: ['descida'],
//                              sementes: 20})  -> CSV text
//
// answers with the bytes `casas-cli lab --format csv` writes for the same choices (--instance,
// --houses, --nights, --artists, --styles, --instance-seed, --rule, --schedule, --run, --seeds,
// as the page names them: instancia, casas, noites, artistas, estilos, sementeDaInstancia, regra,
// esquemas, tipos, sementes). Every choice may be left out, as its option may; esquemas and tipos
// are lists, in the order the rows come. A bad choice throws an Error with the companion's
// message, and nothing runs. The comparison runs to its end in one call: a page calls it from a
// Web Worker.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ErroNoJavaScript.h"
#include "LaboratorioDaPagina.h"

namespace {

std::string ComoTexto(const emscripten::val& valor)
{
    return emscripten::val::global("String")(valor).as<std::string>();
}

// The object's own keys in their order; a list's items become one choice each, under the
// singular name (esquemas -> esquema, tipos -> tipo).
std::vector<TEscolhaDoLaboratorio> LerEscolhas(const emscripten::val& objeto)
{
    if (!objeto.isUndefined() && !objeto.isNull() && objeto.typeOf().as<std::string>() != "object")
        throw std::invalid_argument("the laboratory's choices must be an object");
    std::vector<TEscolhaDoLaboratorio> escolhas;
    if (objeto.isUndefined() || objeto.isNull())
        return escolhas;
    const auto chaves = emscripten::vecFromJSArray<std::string>(
        emscripten::val::global("Object").call<emscripten::val>("keys", objeto));
    for (const std::string& chave : chaves) {
        const emscripten::val valor = objeto[chave];
        if (chave == "esquemas" || chave == "tipos") {
            if (!emscripten::val::global("Array").call<bool>("isArray", valor))
                throw std::invalid_argument("'" + chave + "' must be a list");
            const std::string nome = chave.substr(0, chave.size() - 1);
            const auto tamanho = valor["length"].as<unsigned>();
            for (unsigned i = 0; i < tamanho; ++i)
                escolhas.push_back({nome, ComoTexto(valor[i])});
        } else
            escolhas.push_back({chave, ComoTexto(valor)});
    }
    return escolhas;
}

std::string CompararLaboratorio(const emscripten::val& objeto)
{
    return Tratando([&] { return CompararNaPagina(LerEscolhas(objeto)); });
}

} // namespace

EMSCRIPTEN_BINDINGS(laboratorio)
{
    emscripten::function("compararLaboratorio", &CompararLaboratorio);
}
