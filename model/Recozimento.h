// The annealing loop, written once over any solution type that offers the few operations it
// needs. The program runs it on TSolucao; tests also run it on solutions whose cost does change
// when nights move, which the built-in instance never does.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "Aritmetica32.h"
#include "Progresso.h"
#include "Random.h"

template <class S, class E, class P>
concept SolucaoRecozivel = requires(S s, const S cs, const E& entrada, const P& pesos, std::int32_t i) {
    s.Avaliar(entrada, pesos);
    { cs.Clonar() } -> std::same_as<std::unique_ptr<S>>;
    s.TrocarNoites(i, i, i, i);
    { cs.Casas.Count() } -> std::convertible_to<std::int32_t>;
    { cs.Casas[i].Noites.Count() } -> std::convertible_to<std::int32_t>;
    { cs.Custo } -> std::convertible_to<std::int32_t>;
};

// The cooling schedule: levels at T = TempInicial * Alfa^k, each level's T the previous level's
// times Alfa in extended precision, for as long as T stays strictly above TempFinal.
class TEsfriamento {
public:
    TEsfriamento(double TempInicial, double TempFinal, double Alfa)
        : T_(TempInicial), TempFinal_(TempFinal), Alfa_(Alfa)
    {
    }
    bool HaNivel() const { return T_ > TempFinal_; }       // whether the current level runs
    long double Temperatura() const { return T_; }         // the current level's temperature
    void Esfriar() { T_ *= Alfa_; }                        // on to the next level

private:
    long double T_;
    long double TempFinal_;
    long double Alfa_;
};

namespace recozimento_detalhe {

// Refuses, before anything is drawn or changed, the arguments with which the run would never
// end: a level loop whose temperature cannot fall to TempFinal, or trials with fewer than two
// houses to exchange between (the second house would be drawn forever).
inline void ValidarParametros(std::int32_t Iteracoes, std::int32_t casas, double TempInicial, double TempFinal,
                              double Alfa)
{
    if (!TEsfriamento(TempInicial, TempFinal, Alfa).HaNivel())
        return;
    if (!(Alfa > 0.0 && Alfa < 1.0))
        throw std::invalid_argument("Alfa must lie strictly between 0 and 1, got " + std::to_string(Alfa));
    if (TempFinal < 0.0)
        throw std::invalid_argument("TempFinal must not be negative, got " + std::to_string(TempFinal));
    if (std::isinf(TempInicial))
        throw std::invalid_argument("TempInicial must be finite");
    if (Iteracoes > 0 && casas < 2)
        throw std::invalid_argument("Solucao must have at least two houses to exchange nights between, has " +
                                    std::to_string(casas));
}

// a, then b until it differs from a, then a night position in each house.
struct Troca {
    std::int32_t a, b, nA, nB;
};

template <class S>
Troca SortearTroca(const S& trabalho)
{
    const std::int32_t casas = trabalho.Casas.Count();
    Troca t{};
    t.a = Random(casas);
    do
        t.b = Random(casas);
    while (t.b == t.a);
    t.nA = Random(trabalho.Casas[t.a].Noites.Count());
    t.nB = Random(trabalho.Casas[t.b].Noites.Count());
    return t;
}

// An exchange that does not lower the cost stays when r / 100000000 < e^((prev - new) / T).
inline bool AceitarPiora(std::int32_t custoAnterior, std::int32_t custoNovo, long double T)
{
    const std::int32_t r = Random(100000000);
    const long double x = static_cast<long double>(r) / 100000000.0L;
    const long double y = std::exp(static_cast<long double>(Subtrair32(custoAnterior, custoNovo)) / T);
    return x < y;
}

} // namespace recozimento_detalhe

// The run: see TSimAnn::Executar. The caller's variable is replaced by a copy of the work
// solution whenever a trial brings the work cost strictly below the best cost of the run; the
// solution it held is released at that moment.
template <class S, class E, class P>
    requires SolucaoRecozivel<S, E, P>
void ExecutarRecozimento(std::int32_t Iteracoes, std::unique_ptr<S>& Solucao, double TempInicial, double TempFinal,
                         double Alfa, const E& Entrada, const P& Pesos)
{
    using namespace recozimento_detalhe;
    if (!Solucao)
        throw std::invalid_argument("Solucao must hold a solution");
    ValidarParametros(Iteracoes, Solucao->Casas.Count(), TempInicial, TempFinal, Alfa);

    Solucao->Avaliar(Entrada, Pesos);
    std::int32_t melhorCusto = Solucao->Custo;
    const std::unique_ptr<S> trabalho = Solucao->Clonar();

    for (TEsfriamento esfriamento(TempInicial, TempFinal, Alfa); esfriamento.HaNivel(); esfriamento.Esfriar()) {
        const long double T = esfriamento.Temperatura();
        for (std::int32_t tentativa = 0; tentativa < Iteracoes; ++tentativa) {
            MostrarLegendaProgresso(std::to_string(Solucao->Custo));
            const Troca t = SortearTroca(*trabalho);
            const std::int32_t custoAnterior = trabalho->Custo;
            trabalho->TrocarNoites(t.a, t.b, t.nA, t.nB);
            trabalho->Avaliar(Entrada, Pesos);
            const std::int32_t custoNovo = trabalho->Custo;

            if (custoNovo < custoAnterior) {
                if (custoNovo < melhorCusto) {
                    melhorCusto = custoNovo;
                    // The copy is made first, so a failing copy leaves the caller's solution
                    // in place; the assignment then releases the solution it replaces.
                    std::unique_ptr<S> copia = trabalho->Clonar();
                    Solucao = std::move(copia);
                }
            } else if (!AceitarPiora(custoAnterior, custoNovo, T)) {
                // Each night goes back to the house it came from, appended at its end again.
                trabalho->TrocarNoites(t.b, t.a, trabalho->Casas[t.b].Noites.Count() - 1,
                                       trabalho->Casas[t.a].Noites.Count() - 1);
                trabalho->Avaliar(Entrada, Pesos);
            }
        }
    }
}
