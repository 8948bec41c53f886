// SPDX-License-Identifier: MIT
#include "NavegacaoDaBusca.h"

#include <algorithm>

#include "LeituraDaTentativa.h"

// Turns a pointer's x into a trial and back, and keeps what the reader is looking at. The run
// belongs to the caller, while a zoom is a separate copy holding one search. The picked trial is
// an index into whichever of the two Mostrados returns, so entering or leaving a zoom drops it.
// Definir supplies the run, Selecionar and Mover pick within it, and Ampliar needs a pick before
// it can zoom.
std::optional<std::size_t> TentativaEm(double x, std::size_t tentativas, const TMedidasDoGrafico& m)
{
    // Written so that NaN is no trial.
    if (tentativas == 0 || !(x >= kEsquerda && x < kEsquerda + m.Plano()))
        return std::nullopt;
    // At the default size the plot is 910 wide from 120: with 91 trials, x = 575 gives 45.5, trial
    // 45.
    const auto t = static_cast<std::size_t>((x - kEsquerda) / m.Plano() * static_cast<double>(tentativas));
    // Guards against rounding up to the count itself at the right edge.
    return std::min(t, tentativas - 1);
}

double MeioDaTentativa(std::size_t tentativa, std::size_t tentativas, const TMedidasDoGrafico& m)
{
    // At least 1, so that an empty picture does not divide by zero.
    const double n = static_cast<double>(std::max<std::size_t>(tentativas, 1));
    return kEsquerda + m.Plano() * (static_cast<double>(tentativa) + 0.5) / n;
}

bool TNavegacaoDaBusca::Definir(const TDadosDoGrafico* dados)
{
    dados_ = dados;
    const bool estavaAmpliado = Ampliado();
    if (estavaAmpliado) {
        ampliada_.reset();
        tentativa_.reset();
    }
    // Checked after the zoom is dropped, since Tentativas counts what is shown: a pick past the
    // end of a shorter run is let go.
    if (tentativa_ && *tentativa_ >= Tentativas())
        tentativa_.reset();
    return estavaAmpliado;
}

const TDadosDoGrafico& TNavegacaoDaBusca::Mostrados() const
{
    // Static, so the reference returned stays valid when there is no run.
    static const TDadosDoGrafico nenhum;
    return ampliada_ ? *ampliada_ : (dados_ != nullptr ? *dados_ : nenhum);
}

bool TNavegacaoDaBusca::Selecionar(std::size_t tentativa)
{
    if (Tentativas() == 0)
        return false;
    const std::size_t escolhida = std::min(tentativa, Tentativas() - 1);
    if (tentativa_ == escolhida)
        return false; // the pointer moved within one trial: nothing new to show or say
    tentativa_ = escolhida;
    return true;
}

bool TNavegacaoDaBusca::Mover(TPasso passo)
{
    const std::size_t n = Tentativas();
    const std::size_t agora = tentativa_.value_or(0);
    switch (passo) {
    case TPasso::Seguinte:
        // A step past the end is brought back to the last trial by Selecionar, which then reports
        // no change.
        return Selecionar(tentativa_ ? agora + 1 : 0);
    case TPasso::Anterior:
        return Selecionar(agora > 0 ? agora - 1 : 0);
    case TPasso::Primeira:
        return Selecionar(0);
    case TPasso::Ultima:
        return Selecionar(n > 0 ? n - 1 : 0);
    }
    return false;
}

bool TNavegacaoDaBusca::Ampliar()
{
    if (ampliada_ || !tentativa_ || dados_ == nullptr || !dados_->tentativas.Guardada(*tentativa_))
        return false;
    const auto& todas = dados_->tentativas;
    const auto escolhida = todas.Desde(*tentativa_);
    // Searches are numbered within their scenario, so the number alone could match another
    // scenario's search.
    const auto daBusca = [cenario = escolhida.Cenario(), busca = escolhida.Busca()](const auto& it) {
        return it.Cenario() == cenario && it.Busca() == busca;
    };
    // Its settings and names the run's; its trials the search's, which lie together, each summed
    // up into it as the run's store sums them.
    TDadosDoGrafico uma = *dados_;
    uma.tentativas.clear();
    // Scans from the start, not from the picked trial, to include the search's earlier trials.
    auto it = todas.begin();
    while (it != todas.end() && !daBusca(it))
        ++it;
    for (; it != todas.end() && daBusca(it); ++it)
        uma.Acrescentar(*it);
    uma.buscas = 1;
    ampliada_ = std::move(uma);
    // The pick counted trials of the whole run and would name another one in the copy.
    tentativa_.reset();
    return true;
}

bool TNavegacaoDaBusca::Reduzir()
{
    if (!ampliada_)
        return false;
    ampliada_.reset();
    tentativa_.reset();
    return true;
}

std::optional<std::uint64_t> TNavegacaoDaBusca::BuscaAmpliada() const
{
    if (!ampliada_ || ampliada_->tentativas.empty())
        return std::nullopt;
    return ampliada_->tentativas.front().busca;
}

std::string TNavegacaoDaBusca::Leitura(TIdioma idioma) const
{
    return LeituraDaTentativa(Mostrados(), tentativa_, Tentativas(), idioma);
}

std::string TNavegacaoDaBusca::Ampliacao(TIdioma idioma) const
{
    // The total comes from the run, because the zoomed copy's own count is 1.
    const std::optional<std::uint64_t> busca = BuscaAmpliada();
    if (!busca || dados_ == nullptr)
        return {};
    return AvisoDeAmpliacao(*busca, dados_->buscas, idioma);
}
