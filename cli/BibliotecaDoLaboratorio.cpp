// SPDX-License-Identifier: MIT
#include "BibliotecaDoLaboratorio.h"

#include <climits>
#include <dlfcn.h>
#include <stdexcept>
#include <unistd.h>

// Gets the laboratory's drawing function out of the picture's library, then calls it for each
// picture. The constructor relies on grafico_, built before its body runs, having already loaded
// the library.
TBibliotecaDoLaboratorio::TBibliotecaDoLaboratorio()
{
    // grafico_ has found, checked and loaded the library at its fixed place; that same object
    // is asked again (RTLD_NOLOAD), never a file found anew.
    char programa[PATH_MAX];
    const ssize_t tamanho = ::readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (tamanho <= 0)
        throw std::runtime_error("cannot find where casas-cli lies, to load the picture's library");
    // readlink writes no terminating zero, so the length it returned bounds the string.
    std::string caminho(programa, static_cast<std::size_t>(tamanho));
    // Cuts the program's name: "/usr/bin/casas-cli" leaves "/usr/bin".
    caminho.erase(caminho.rfind('/'));
    caminho += "/" CASAS_MODULO_DO_GRAFICO;
    // With RTLD_NOLOAD, dlopen gives null unless the library is already loaded.
    void* biblioteca = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (biblioteca == nullptr)
        throw std::runtime_error("cannot load the picture's library: " + std::string(::dlerror()));
    const auto* abi = static_cast<const int*>(::dlsym(biblioteca, kSimboloDaAbiDoLaboratorio));
    desenhar_ = reinterpret_cast<TDesenhoDoLaboratorio>(::dlsym(biblioteca, kSimboloDoDesenhoDoLaboratorio));
    // The null test must come before *abi is read.
    if (abi == nullptr || *abi != kAbiDoLaboratorio || desenhar_ == nullptr)
        throw std::runtime_error("cannot load the picture's library '" + caminho +
                                 "': it draws no laboratory for this casas-cli");
}

std::string TBibliotecaDoLaboratorio::Desenhar(const TMarcasDoLaboratorio& marcas, TFormatoDoGrafico formato) const
{
    std::string bytes, erro;
    // Failure comes back as false, with its reason in erro.
    if (!desenhar_(&marcas, formato, &bytes, &erro))
        throw std::runtime_error("the picture could not be drawn: " + erro);
    return bytes;
}
