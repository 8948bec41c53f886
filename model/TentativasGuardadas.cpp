// SPDX-License-Identifier: MIT
#include "TentativasGuardadas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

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

long double ChanceDeManter(std::int32_t aumento, long double temperatura)
{
    return estendido::Exp(estendido::Dividir(-static_cast<long double>(aumento), temperatura));
}

void TTentativasGuardadas::clear()
{
    // Swapped with empty blocks rather than cleared, so that their memory goes back at once.
    *this = TTentativasGuardadas{};
}

void TTentativasGuardadas::push_back(const TLinhaDeRastro& linha, std::int32_t umaDiferenca)
{
    const TTentativa& t = linha.tentativa;
    const std::size_t i = size();
    Resumir(linha, umaDiferenca);
    // A new level record wherever anything a level shares differs from the last one (compared
    // bit for bit, the temperature included).
    const bool mesmoNivel =
        !niveis_.empty() && niveis_.back().cenario == linha.cenario && niveis_.back().busca == linha.busca &&
        niveis_.back().nivel == t.nivel && niveis_.back().casas == linha.diferentes.size() &&
        Guardar<TBytesDeLongDouble>(niveis_.back().temperatura) == Guardar<TBytesDeLongDouble>(t.temperatura);
    if (!mesmoNivel)
        niveis_.push_back({.inicio = i,
                           .diferentes = primeiraDiferenca_ + diferentes_.size(),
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
    if (tentativas_.size() > kTentativasNoMaximo)
        Esquecer(size() - kTentativasNoMaximo);
}

void TTentativasGuardadas::Resumir(const TLinhaDeRastro& linha, std::int32_t umaDiferenca)
{
    const TTentativa& t = linha.tentativa;
    const std::size_t i = size();
    if (buscas_.empty() || buscas_.back().cenario != linha.cenario || buscas_.back().busca != linha.busca) {
        // A new search: the oldest one kept in full is let go once there are too many.
        iniciosGuardados_.push_back(i);
        if (iniciosGuardados_.size() > kBuscasGuardadas) {
            iniciosGuardados_.pop_front();
            Esquecer(iniciosGuardados_.front());
        }
        TBuscaNoPercurso b;
        b.cenario = b.cenarioDaPrimeira = linha.cenario;
        b.busca = b.primeiraBusca = linha.busca;
        b.inicio = i;
        b.menorTemperatura = b.maiorTemperatura = t.temperatura;
        b.ordem = NumeroDeBuscas();
        // Every summary stands for the same number of searches, so that each spans as much of
        // the run: the last one takes searches in until it holds that many, and once there are
        // too many summaries, each two become one that stands for twice as many.
        if (!buscas_.empty() && buscas_.back().juntas < juntasPorResumo_) {
            const TBuscaNoPercurso& ultima = buscas_.back();
            b.inicio = ultima.inicio;
            b.ordem = ultima.ordem;
            b.juntas = ultima.juntas + 1;
            b.cenarioDaPrimeira = ultima.cenarioDaPrimeira;
            b.primeiraBusca = ultima.primeiraBusca;
            buscas_.back() = std::move(b);
        } else {
            if (buscas_.size() >= kResumosNoMaximo) {
                Juntar();
                juntasPorResumo_ *= 2;
            }
            buscas_.push_back(std::move(b));
        }
    }
    TBuscaNoPercurso& b = buscas_.back();
    b.fim = i + 1;
    b.menorTemperatura = std::min(b.menorTemperatura, t.temperatura);
    b.maiorTemperatura = std::max(b.maiorTemperatura, t.temperatura);
    b.niveis = std::max(b.niveis, t.nivel);
    if (t.sorteouFracao) {
        ++b.sorteadas;
        b.mantidas += t.mantida ? 1 : 0;
        // The what-if thresholds hold over a level: worked out at its first draw only.
        if (t.temperatura != temperaturaDosLimiares_ || umaDiferenca != diferencaDosLimiares_) {
            temperaturaDosLimiares_ = t.temperatura;
            diferencaDosLimiares_ = umaDiferenca;
            limiarDeUma_ = ChanceDeManter(umaDiferenca, t.temperatura);
            limiarDeDez_ = ChanceDeManter(10 * umaDiferenca, t.temperatura);
        }
        b.abaixoDeUma += t.x < limiarDeUma_ ? 1 : 0;
        b.abaixoDeDez += t.x < limiarDeDez_ ? 1 : 0;
    }
    b.diferentesAoFim.assign(linha.diferentes.begin(), linha.diferentes.end());
    maisCasas_ = std::max(maisCasas_, linha.diferentes.size());
    custoMudou_ = custoMudou_ || t.custoNovo != t.custoAnterior;
}

void TTentativasGuardadas::Esquecer(std::size_t ate)
{
    if (ate <= primeira_)
        return; // let go already, by the bound on trials within a long search
    // The levels whose every trial comes before `ate` go; one that `ate` cuts keeps its later
    // trials (a search starts a level of its own, so a whole search's levels end where it does).
    const auto fimDoPrimeiro = [&] { return niveis_.size() > 1 ? niveis_[1].inicio : size(); };
    while (!niveis_.empty() && fimDoPrimeiro() <= ate)
        niveis_.pop_front();
    const std::size_t primeiraDiferenca =
        niveis_.empty() ? primeiraDiferenca_ + diferentes_.size()
                        : niveis_.front().diferentes +
                              (std::max(ate, niveis_.front().inicio) - niveis_.front().inicio) * niveis_.front().casas;
    tentativas_.erase(tentativas_.begin(), tentativas_.begin() + static_cast<std::ptrdiff_t>(ate - primeira_));
    diferentes_.erase(diferentes_.begin(),
                      diferentes_.begin() + static_cast<std::ptrdiff_t>(primeiraDiferenca - primeiraDiferenca_));
    primeira_ = ate;
    primeiraDiferenca_ = primeiraDiferenca;
}

void TTentativasGuardadas::Juntar()
{
    // Each two neighbours (each standing for as many searches) become one that spans both and
    // shows the later's figures; an odd last one stays as it is.
    std::vector<TBuscaNoPercurso> juntas;
    juntas.reserve(buscas_.size() / 2 + 1);
    for (std::size_t k = 0; k < buscas_.size(); k += 2) {
        if (k + 1 == buscas_.size()) {
            juntas.push_back(std::move(buscas_[k]));
            break;
        }
        TBuscaNoPercurso b = std::move(buscas_[k + 1]);
        b.inicio = buscas_[k].inicio;
        b.ordem = buscas_[k].ordem;
        b.juntas += buscas_[k].juntas;
        b.cenarioDaPrimeira = buscas_[k].cenarioDaPrimeira;
        b.primeiraBusca = buscas_[k].primeiraBusca;
        juntas.push_back(std::move(b));
    }
    buscas_ = std::move(juntas);
}

std::size_t TTentativasGuardadas::BytesGuardados() const
{
    std::size_t bytes = niveis_.size() * sizeof(TNivel) + tentativas_.size() * sizeof(TTentativaGuardada) +
                        diferentes_.size() * sizeof(std::int32_t) + iniciosGuardados_.size() * sizeof(std::size_t);
    for (const TBuscaNoPercurso& b : buscas_)
        bytes += sizeof(b) + b.diferentesAoFim.capacity() * sizeof(std::int32_t);
    return bytes;
}

const TTentativasGuardadas::TNivel& TTentativasGuardadas::NivelDe(std::size_t i) const
{
    if (i < primeira_)
        throw std::out_of_range("trial " + std::to_string(i) + " belongs to a search that is only summed up");
    // The last level that starts at or before trial i.
    const auto depois = std::upper_bound(niveis_.begin(), niveis_.end(), i,
                                         [](std::size_t t, const TNivel& n) { return t < n.inicio; });
    return *std::prev(depois);
}

TTentativasGuardadas::const_iterator TTentativasGuardadas::Desde(std::size_t i) const
{
    if (i >= size())
        return end();
    i = std::max(i, primeira_);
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
    const auto primeira =
        diferentes_.begin() + static_cast<std::ptrdiff_t>(n.diferentes - primeiraDiferenca_ + (i - n.inicio) * n.casas);
    linha.diferentes.assign(primeira, primeira + static_cast<std::ptrdiff_t>(n.casas));
    return linha;
}

TTentativa TTentativasGuardadas::LerTentativa(std::size_t i, const TNivel& n) const
{
    const TTentativaGuardada& g = tentativas_[i - primeira_];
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
