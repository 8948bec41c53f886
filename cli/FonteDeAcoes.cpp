// SPDX-License-Identifier: MIT
#include "FonteDeAcoes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Hands out a run's actions from one of two sources, fixed at construction: without an actions
// file Proxima walks the request's list, otherwise it asks a reader stacked on a stream, a buffer
// and a descriptor. The list is held by reference, so the request must outlive this object.
TFonteDeAcoes::TFonteDeAcoes(const TPedido& pedido) : daLinha_(pedido.acoes)
{
    if (!pedido.arquivoDeAcoes)
        return;
    if (*pedido.arquivoDeAcoes == kPadrao) {
        nome_ = "standard input";
        descritor_ = STDIN_FILENO;
    } else {
        nome_ = *pedido.arquivoDeAcoes;
        descritor_ = ::open(nome_.c_str(), O_RDONLY | O_CLOEXEC);
        if (descritor_ < 0)
            throw EErroDeLeitura{std::strerror(errno)};
        // Set only once the open succeeded, so the destructor leaves standard input open.
        proprio_ = true;
    }
    buffer_ = std::make_unique<TEntradaDeDescritor>(descritor_);
    entrada_ = std::make_unique<std::istream>(buffer_.get());
    // A failed read reaches the reader as the buffer's own exception, with its reason.
    entrada_->exceptions(std::ios::badbit);
    leitor_ = std::make_unique<TLeitorDeAcoes>(*entrada_);
}

TFonteDeAcoes::~TFonteDeAcoes()
{
    if (proprio_)
        ::close(descritor_);
}

std::optional<TAcao> TFonteDeAcoes::Proxima()
{
    if (leitor_)
        return leitor_->Proxima();
    if (proxima_ < daLinha_.size())
        return daLinha_[proxima_++];
    return std::nullopt;
}
