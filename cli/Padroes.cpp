// SPDX-License-Identifier: MIT
#include "Padroes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool Fechado(int descritor)
{
    return ::fcntl(descritor, F_GETFD) < 0 && errno == EBADF;
}

// /dev/null on a closed descriptor: the lowest free one, which is it when those below are open.
void Reservar(int descritor)
{
    const int nulo = ::open("/dev/null", descritor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (nulo >= 0 && nulo != descritor) {
        ::dup2(nulo, descritor);
        ::close(nulo);
    }
}

} // namespace

TPadroesFechados ReservarPadroes()
{
    const TPadroesFechados fechados{Fechado(STDIN_FILENO), Fechado(STDOUT_FILENO), Fechado(STDERR_FILENO)};
    if (fechados.entrada)
        Reservar(STDIN_FILENO);
    if (fechados.saida)
        Reservar(STDOUT_FILENO);
    if (fechados.erro)
        Reservar(STDERR_FILENO);
    return fechados;
}
