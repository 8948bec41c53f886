// SPDX-License-Identifier: MIT
#include "EntradaDeDescritor.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Refills the buffer with a single read, handing on whatever came, however short, and retrying
// when a signal interrupts.
TEntradaDeDescritor::int_type TEntradaDeDescritor::underflow()
{
    ssize_t lidos = 0;
    do
        lidos = ::read(descritor_, memoria_.data(), memoria_.size());
    while (lidos < 0 && errno == EINTR);
    if (lidos < 0)
        throw EErroDeLeitura{std::strerror(errno)};
    if (lidos == 0)
        return traits_type::eof();
    setg(memoria_.data(), memoria_.data(), memoria_.data() + lidos);
    // to_int_type keeps a 0xFF byte from being taken for eof.
    return traits_type::to_int_type(memoria_[0]);
}
