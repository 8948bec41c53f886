// SPDX-License-Identifier: MIT
#include "LeitorDeAcoes.h"

#include <sstream>
#include <stdexcept>

#include "Argumentos.h"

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
        std::istringstream palavras(linha);
        for (std::string palavra; palavras >> palavra;)
            palavras_.push_back(palavra);
    }
    const std::string palavra = palavras_.front();
    palavras_.pop_front();
    const std::optional<TAcao> acao = AcaoDaPalavra(palavra);
    if (!acao)
        throw EAcaoInvalida{linha_, "unknown action '" + palavra + "' (use scenario or search)"};
    if (*acao == TAcao::Busca && !houveCenario_)
        throw EAcaoInvalida{linha_, "'search' needs a scenario first: start with 'scenario'"};
    houveCenario_ = true;
    return acao;
}
