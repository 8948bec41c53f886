// SPDX-License-Identifier: MIT
#include "Escritor.h"

#include <cerrno>
#include <cstring>

#include "Interrupcao.h"

namespace {
// Enough to keep a trace's rows from costing a system call each.
constexpr std::size_t kGuardadoMaximo = 64 * 1024;
} // namespace

void TEscritor::Escrever(std::string_view texto)
{
    guardado_.append(texto);
    if (guardado_.size() >= kGuardadoMaximo)
        Descarregar();
}

void TEscritor::Descarregar()
{
    errno = 0;
    const bool escreveu = EscreverInterrompivel(descritor_, guardado_);
    guardado_.clear();
    if (!escreveu)
        throw EErroDeEscrita{nome_, std::strerror(errno != 0 ? errno : EIO)};
}
