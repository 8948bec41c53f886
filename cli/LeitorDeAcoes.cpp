// SPDX-License-Identifier: MIT
#include "LeitorDeAcoes.h"

#include <sstream>
#include <stdexcept>

#include "Palavras.h"

namespace {
constexpr std::string_view kMarcaDeOrdem = "\xEF\xBB\xBF"; // UTF-8's byte-order mark, as some editors write it
}

std::optional<TAcao> TLeitorDeAcoes::Proxima()
{
    // A line at a time, so that actions piped in run as soon as their line arrives.
    std::string linha;
    while (palavras_.empty()) {
        if (!std::getline(entrada_, linha)) {
            if (entrada_.bad())
                throw std::runtime_error("the actions could not be read");
            return std::nullopt;
        }
        ++linha_;
        if (linha_ == 1 && linha.rfind(kMarcaDeOrdem, 0) == 0)
            linha.erase(0, kMarcaDeOrdem.size());
        // A '#' starts a comment, to the end of its line.
        if (const std::size_t comentario = linha.find('#'); comentario != std::string::npos)
            linha.erase(comentario);
        std::istringstream palavras(linha);
        for (std::string palavra; palavras >> palavra;)
            palavras_.push_back(palavra);
    }
    const std::string palavra = palavras_.front();
    palavras_.pop_front();
    const std::optional<TAcao> acao = AcaoDaPalavra(palavra);
    if (!acao)
        throw EAcaoInvalida{linha_, AcaoDesconhecida(palavra)};
    if (*acao == TAcao::Busca && !houveCenario_)
        throw EAcaoInvalida{linha_, std::string(kBuscaSemCenario)};
    houveCenario_ = true;
    return acao;
}
