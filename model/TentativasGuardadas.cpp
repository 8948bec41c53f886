// SPDX-License-Identifier: MIT
#include "TentativasGuardadas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

enum : std::uint8_t { kSorteouFracao = 1, kMantida = 2, kNovoMelhor = 4 };

template <class Bytes> Bytes Guardar(long double valor)
{
    Bytes b;
    std::memcpy(b.data(), &valor, b.size());
    return b;
}

template <class Bytes> long double Ler(const Bytes& b)
{
    long double valor = 0;
    std::memcpy(&valor, b.data(), b.size());
    return valor;
}

} // namespace

void TTentativasGuardadas::clear()
{
    niveis_.clear();
    tentativas_.clear();
    diferentes_.clear();
}

void TTentativasGuardadas::push_back(const TLinhaDeRastro& linha)
{
    const TTentativa& t = linha.tentativa;
    // A new level record wherever anything a level shares differs from the last one (compared
    // bit for bit, the temperature included).
    const bool mesmoNivel =
        !niveis_.empty() && niveis_.back().cenario == linha.cenario && niveis_.back().busca == linha.busca &&
        niveis_.back().nivel == t.nivel && niveis_.back().casas == linha.diferentes.size() &&
        Guardar<TBytesDeLongDouble>(niveis_.back().temperatura) == Guardar<TBytesDeLongDouble>(t.temperatura);
    if (!mesmoNivel)
        niveis_.push_back({.inicio = tentativas_.size(),
                           .diferentes = diferentes_.size(),
                           .casas = linha.diferentes.size(),
                           .temperatura = t.temperatura,
                           .cenario = linha.cenario,
                           .busca = linha.busca,
                           .nivel = t.nivel});
    tentativas_.push_back(
        {.a = t.a,
         .b = t.b,
         .nA = t.nA,
         .nB = t.nB,
         .custoAnterior = t.custoAnterior,
         .custoNovo = t.custoNovo,
         .r = t.r,
         .melhorCusto = t.melhorCusto,
         .sorteios = t.sorteios,
         .x = Guardar<TBytesDeLongDouble>(t.x),
         .y = Guardar<TBytesDeLongDouble>(t.y),
         .sinais = static_cast<std::uint8_t>((t.sorteouFracao ? kSorteouFracao : 0) | (t.mantida ? kMantida : 0) |
                                             (t.novoMelhor ? kNovoMelhor : 0))});
    diferentes_.insert(diferentes_.end(), linha.diferentes.begin(), linha.diferentes.end());
}

const TTentativasGuardadas::TNivel& TTentativasGuardadas::NivelDe(std::size_t i) const
{
    // The last level that starts at or before trial i.
    const auto depois = std::upper_bound(niveis_.begin(), niveis_.end(), i,
                                         [](std::size_t t, const TNivel& n) { return t < n.inicio; });
    return *std::prev(depois);
}

TTentativasGuardadas::const_iterator TTentativasGuardadas::Desde(std::size_t i) const
{
    if (i >= size())
        return end();
    const auto depois = std::upper_bound(niveis_.begin(), niveis_.end(), i,
                                         [](std::size_t t, const TNivel& n) { return t < n.inicio; });
    return {this, i, static_cast<std::size_t>(std::prev(depois) - niveis_.begin())};
}

std::int32_t TTentativasGuardadas::Diferentes(std::size_t i, std::size_t casa) const
{
    return DiferentesNoNivel(i, NivelDe(i), casa);
}

TLinhaDeRastro TTentativasGuardadas::operator[](std::size_t i) const
{
    return LinhaNoNivel(i, NivelDe(i));
}

TLinhaDeRastro TTentativasGuardadas::LinhaNoNivel(std::size_t i, const TNivel& n) const
{
    TLinhaDeRastro linha;
    linha.cenario = n.cenario;
    linha.busca = n.busca;
    linha.tentativa = LerTentativa(i, n);
    const auto primeira = diferentes_.begin() + static_cast<std::ptrdiff_t>(n.diferentes + (i - n.inicio) * n.casas);
    linha.diferentes.assign(primeira, primeira + static_cast<std::ptrdiff_t>(n.casas));
    return linha;
}

TTentativa TTentativasGuardadas::LerTentativa(std::size_t i, const TNivel& n) const
{
    const TTentativaGuardada& g = tentativas_[i];
    TTentativa t;
    t.nivel = n.nivel;
    t.temperatura = n.temperatura;
    t.a = g.a;
    t.b = g.b;
    t.nA = g.nA;
    t.nB = g.nB;
    t.custoAnterior = g.custoAnterior;
    t.custoNovo = g.custoNovo;
    t.sorteouFracao = (g.sinais & kSorteouFracao) != 0;
    t.r = g.r;
    t.x = Ler(g.x);
    t.y = Ler(g.y);
    t.mantida = (g.sinais & kMantida) != 0;
    t.novoMelhor = (g.sinais & kNovoMelhor) != 0;
    t.melhorCusto = g.melhorCusto;
    t.sorteios = g.sorteios;
    return t;
}

TLinhaDeRastro TTentativasGuardadas::at(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("no such trial");
    return (*this)[i];
}
