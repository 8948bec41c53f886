// SPDX-License-Identifier: MIT
#include "CarregadorDoGrafico.h"

#include <climits>
#include <dlfcn.h>
#include <stdexcept>
#include <unistd.h>

#include "ModuloDoGrafico.h"

namespace {

// The library's place: fixed relative to this program's own file, never taken from the
// environment or a search path, so nothing outside the installation decides what code runs.
std::string CaminhoDaBiblioteca()
{
    char programa[PATH_MAX];
    const ssize_t tamanho = ::readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (tamanho <= 0)
        throw std::runtime_error("cannot find where casas-cli lies, to load the picture's library");
    std::string pasta(programa, static_cast<std::size_t>(tamanho));
    pasta.erase(pasta.rfind('/'));
    // Relative to the program's folder: the same in the build tree and once installed.
    return pasta + "/" + CASAS_MODULO_DO_GRAFICO;
}

} // namespace

bool HaGraficos()
{
#ifdef CASAS_COM_GRAFICO
    return true;
#else
    return false;
#endif
}

std::string DesenharComABiblioteca(const TDadosDoGrafico& dados, TFormatoDoGrafico formato)
{
    const std::string caminho = CaminhoDaBiblioteca();
    // Loaded once and kept to the end: Qt does not take well to being unloaded.
    void* biblioteca = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == nullptr)
        throw std::runtime_error("cannot load the picture's library: " + std::string(::dlerror()));
    auto versao = reinterpret_cast<TVersaoDoGrafico>(::dlsym(biblioteca, kSimboloDaVersao));
    auto desenhar = reinterpret_cast<TDesenhoDoGrafico>(::dlsym(biblioteca, kSimboloDoDesenho));
    if (versao == nullptr || desenhar == nullptr || std::string(versao()) != CASAS_VERSION)
        throw std::runtime_error("the picture's library '" + caminho + "' is not the one of casas-cli " +
                                 CASAS_VERSION);
    std::string bytes, erro;
    if (!desenhar(&dados, formato, &bytes, &erro))
        throw std::runtime_error("the picture could not be drawn: " + erro);
    return bytes;
}
