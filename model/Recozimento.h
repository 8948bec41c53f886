// SPDX-License-Identifier: MIT
// The annealing loop, written once over any solution type that offers the few operations it
// needs. The program runs it on TSolucao; tests also run it on solutions whose cost does change
// when nights move, which the built-in instance never does.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Aritmetica32.h"
#include "Estendido.h"
#include "Random.h"

// (clang-format 14 cannot lay out requires-expressions.)
// clang-format off
template <class S, class E, class P>
concept SolucaoRecozivel = requires(S s, const S cs, const E& entrada, const P& pesos, std::int32_t i) {
    s.Avaliar(entrada, pesos);
    { cs.Clonar() } -> std::same_as<std::unique_ptr<S>>;
    s.TrocarNoites(i, i, i, i);
    { cs.Casas.Count() } -> std::convertible_to<std::int32_t>;
    { cs.Casas[i].Noites.Count() } -> std::convertible_to<std::int32_t>;
    { cs.Custo } -> std::convertible_to<std::int32_t>;
};
// clang-format on

// The cooling schedule: levels at T = TempInicial * Alfa^k, each level's T the previous level's
// times Alfa in extended precision, for as long as T stays strictly above TempFinal.
class TEsfriamento {
public:
    TEsfriamento(double TempInicial, double TempFinal, double Alfa)
        : T_(TempInicial), TempFinal_(TempFinal), Alfa_(Alfa)
    {
    }
    bool HaNivel() const { return T_ > TempFinal_; }           // whether the current level runs
    long double Temperatura() const { return T_; }             // the current level's temperature
    void Esfriar() { T_ = estendido::Multiplicar(T_, Alfa_); } // on to the next level

private:
    long double T_;
    long double TempFinal_;
    long double Alfa_;
};

// The search's settings, named so that no two of them can swap places unseen.
struct TParametrosDaBusca {
    std::int32_t Iteracoes = 0; // trials per temperature level
    double TempInicial = 0;     // the first level's temperature
    double TempFinal = 0;       // levels run while the temperature stays strictly above this
    double Alfa = 0;            // each level's temperature is the previous one's times Alfa
};

// What one trial did, for whoever watches a run (a trace, statistics).
struct TTentativa {
    std::int32_t nivel = 0;         // temperature level, from 1
    long double temperatura = 0;    // the level's temperature
    std::int32_t a = 0, b = 0;      // the two houses
    std::int32_t nA = 0, nB = 0;    // the night positions in house a and in house b
    std::int32_t custoAnterior = 0; // work cost before the exchange
    std::int32_t custoNovo = 0;     // work cost after it
    bool sorteouFracao = false;     // whether r was drawn (only when the cost did not fall)
    std::int32_t r = 0;             // the acceptance draw
    long double x = 0, y = 0;       // r / 100000000 and e^((previous - new) / T)
    bool mantida = false;           // the exchange stayed (else it was undone)
    bool novoMelhor = false;        // the caller's solution was replaced by a better copy
    std::int32_t melhorCusto = 0;   // the run's best cost after the trial
    std::int32_t sorteios = 0;      // draws the trial took from the random source
};

// The one way to watch a run: told before each trial, with the cost of the solution that the
// caller's variable holds then (the best of the run so far), and after it, with what it did and
// the work solution as the trial left it.
// clang-format off
template <class O, class S>
concept ObservadorDaBusca = requires(O o, std::int32_t custo, const TTentativa& t, const S& trabalho) {
    o.Antes(custo);
    o.Depois(t, trabalho);
};
// clang-format on

// A run watched by nobody.
struct SemObservador {
    void Antes(std::int32_t) const {}
    template <class S> void Depois(const TTentativa&, const S&) const {}
};

// A run watched through two functions, either of which may be left empty.
template <class S> struct TObservacaoDe {
    std::function<void(std::int32_t custo)> antes;
    std::function<void(const TTentativa&, const S& trabalho)> depois;

    void Antes(std::int32_t custo) const
    {
        if (antes)
            antes(custo);
    }
    void Depois(const TTentativa& t, const S& trabalho) const
    {
        if (depois)
            depois(t, trabalho);
    }
};

namespace recozimento_detalhe {

// Refuses, before anything is drawn or changed, the arguments with which the run would never
// end: a level loop whose temperature cannot fall to TempFinal, or trials with fewer than two
// houses to exchange between (the second house would be drawn forever).
inline void ValidarParametros(const TParametrosDaBusca& p, std::int32_t casas)
{
    if (!TEsfriamento(p.TempInicial, p.TempFinal, p.Alfa).HaNivel())
        return;
    if (!(p.Alfa > 0.0 && p.Alfa < 1.0))
        throw std::invalid_argument("Alfa must lie strictly between 0 and 1, got " + std::to_string(p.Alfa));
    if (p.TempFinal < 0.0)
        throw std::invalid_argument("TempFinal must not be negative, got " + std::to_string(p.TempFinal));
    if (std::isinf(p.TempInicial))
        throw std::invalid_argument("TempInicial must be finite");
    if (p.Iteracoes > 0 && casas < 2)
        throw std::invalid_argument("Solucao must have at least two houses to exchange nights between, has " +
                                    std::to_string(casas));
}

// a, then b until it differs from a, then a night position in each house.
template <class S, class Fonte> void SortearTroca(const S& trabalho, TTentativa& t, Fonte& sortear)
{
    const std::int32_t casas = trabalho.Casas.Count();
    t.a = sortear(casas);
    t.sorteios = 1;
    do {
        t.b = sortear(casas);
        ++t.sorteios;
    } while (t.b == t.a);
    t.nA = sortear(trabalho.Casas[t.a].Noites.Count());
    t.nB = sortear(trabalho.Casas[t.b].Noites.Count());
    t.sorteios += 2;
}

// An exchange that does not lower the cost stays when r / 100000000 < e^((prev - new) / T).
template <class Fonte> void SortearAceitacao(TTentativa& t, Fonte& sortear)
{
    t.sorteouFracao = true;
    t.r = sortear(100000000);
    ++t.sorteios;
    t.x = estendido::Dividir(estendido::DeInteiro(t.r), 100000000.0L);
    t.y = estendido::Exp(
        estendido::Dividir(estendido::DeInteiro(Subtrair32(t.custoAnterior, t.custoNovo)), t.temperatura));
    t.mantida = estendido::Menor(t.x, t.y);
}

// Each night goes back to the house it came from, appended at its end again.
template <class S, class E, class P>
void DesfazerTroca(S& trabalho, const TTentativa& t, const E& Entrada, const P& Pesos)
{
    trabalho.TrocarNoites(t.b, t.a, trabalho.Casas[t.b].Noites.Count() - 1, trabalho.Casas[t.a].Noites.Count() - 1);
    trabalho.Avaliar(Entrada, Pesos);
}

} // namespace recozimento_detalhe

// The run: see TSimAnn::Executar. The caller's variable is replaced by a copy of the work
// solution whenever a trial brings the work cost strictly below the best cost of the run; the
// solution it held is released at that moment. The observer is told of every trial, before and
// after it. Every draw comes from sortear: the program's own source unless the caller hands in
// another (the laboratory's, so that its runs never move the program's draws).
template <class S, class E, class P, class Observador = SemObservador, class Fonte = TFonteDoPrograma>
requires SolucaoRecozivel<S, E, P> && ObservadorDaBusca<const std::remove_cvref_t<Observador>, S>
void ExecutarRecozimento(std::unique_ptr<S>& Solucao, const TParametrosDaBusca& parametros, const E& Entrada,
                         const P& Pesos, const Observador& observar = {}, Fonte&& sortear = Fonte{})
{
    using namespace recozimento_detalhe;
    if (!Solucao)
        throw std::invalid_argument("Solucao must hold a solution");
    ValidarParametros(parametros, Solucao->Casas.Count());

    Solucao->Avaliar(Entrada, Pesos);
    std::int32_t melhorCusto = Solucao->Custo;
    const std::unique_ptr<S> trabalho = Solucao->Clonar();

    std::int32_t nivel = 0;
    for (TEsfriamento esfriamento(parametros.TempInicial, parametros.TempFinal, parametros.Alfa); esfriamento.HaNivel();
         esfriamento.Esfriar()) {
        ++nivel;
        for (std::int32_t tentativa = 0; tentativa < parametros.Iteracoes; ++tentativa) {
            observar.Antes(Solucao->Custo);
            TTentativa t;
            t.nivel = nivel;
            t.temperatura = esfriamento.Temperatura();
            SortearTroca(*trabalho, t, sortear);
            t.custoAnterior = trabalho->Custo;
            trabalho->TrocarNoites(t.a, t.b, t.nA, t.nB);
            trabalho->Avaliar(Entrada, Pesos);
            t.custoNovo = trabalho->Custo;

            if (t.custoNovo < t.custoAnterior) {
                t.mantida = true;
                if (t.custoNovo < melhorCusto) {
                    melhorCusto = t.custoNovo;
                    t.novoMelhor = true;
                    // The copy is made first, so a failing copy leaves the caller's solution
                    // in place; the assignment then releases the solution it replaces.
                    std::unique_ptr<S> copia = trabalho->Clonar();
                    Solucao = std::move(copia);
                }
            } else {
                SortearAceitacao(t, sortear);
                if (!t.mantida)
                    DesfazerTroca(*trabalho, t, Entrada, Pesos);
            }
            t.melhorCusto = melhorCusto;
            observar.Depois(static_cast<const TTentativa&>(t), static_cast<const S&>(*trabalho));
        }
    }
}
