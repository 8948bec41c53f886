// SPDX-License-Identifier: MIT
#include "Escritor.h"

#include <cerrno>
#include <cstring>

void TEscritor::Falhar() const
{
    throw EErroDeEscrita{nome_, std::strerror(errno != 0 ? errno : EIO)};
}

void TEscritor::Escrever(std::string_view texto)
{
    errno = 0;
    if (std::fwrite(texto.data(), 1, texto.size(), arquivo_) != texto.size())
        Falhar();
}

void TEscritor::Descarregar()
{
    errno = 0;
    if (std::fflush(arquivo_) != 0 || std::ferror(arquivo_))
        Falhar();
}
