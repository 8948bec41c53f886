// SPDX-License-Identifier: MIT
#include "CorridaDoLaboratorio.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "EmbaralharNoites.h"
#include "FonteAleatoria.h"
#include "Nomes.h"
#include "Recozimento.h"
#include "SolucaoDoLaboratorio.h"

namespace {

// Follows a run trial by trial: its best cost, when it was met, and the tenths' marks.
class TAcompanhamento {
public:
    TAcompanhamento(std::int64_t total, std::int32_t inicial) : total_(total)
    {
        r_.Tentativas = 0;
        r_.CustoInicial = r_.MelhorCusto = inicial;
        Marcar();
    }
    void Registrar(std::int32_t custo, bool piorMantida)
    {
        ++r_.Tentativas;
        if (piorMantida)
            ++r_.PioresMantidas;
        Conhecer(custo);
        Marcar();
    }
    // A placement met without a trial (a restart's).
    void Conhecer(std::int32_t custo)
    {
        if (custo < r_.MelhorCusto) {
            r_.MelhorCusto = custo;
            r_.TentativaDoMelhor = r_.Tentativas;
        }
    }
    TResultadoDaCorrida Terminar(std::int32_t final)
    {
        r_.CustoFinal = final;
        return std::move(r_);
    }

private:
    // The mark of tenth j falls after trial j * total / 10 (several at once when the run is
    // shorter than ten trials).
    void Marcar()
    {
        while (static_cast<std::int32_t>(r_.Marcos.size()) < kMarcos &&
               static_cast<std::int64_t>(r_.Marcos.size() + 1) * total_ / kMarcos <= r_.Tentativas)
            r_.Marcos.push_back(r_.MelhorCusto);
    }
    std::int64_t total_;
    TResultadoDaCorrida r_;
};

// What the annealing loop tells the run's follower after each trial.
struct TObservadorDaCorrida {
    TAcompanhamento* acompanhamento;
    std::int32_t* custoDoTrabalho;
    void Antes(std::int32_t) const {}
    template <class S> void Depois(const TTentativa& t, const S& trabalho) const
    {
        *custoDoTrabalho = trabalho.Custo;
        acompanhamento->Registrar(trabalho.Custo, t.mantida && t.custoNovo > t.custoAnterior);
    }
};

// Trials at temperature 0 on the work solution: an exchange that raises the cost is taken back
// exactly, any other stays, so the cost never rises.
void Descer(TSolucaoDoLaboratorio& trabalho, std::int64_t tentativas, const TProblema& problema, const TPesos& pesos,
            TFonteAleatoria& sortear, TAcompanhamento& acompanhamento)
{
    for (std::int64_t i = 0; i < tentativas; ++i) {
        TTentativa t;
        recozimento_detalhe::SortearTroca(trabalho, t, sortear);
        const TSolucaoDoLaboratorio::TFiguras antes = trabalho.Figuras();
        trabalho.TrocarNoites(t.a, t.b, t.nA, t.nB);
        trabalho.Avaliar(problema, pesos);
        if (trabalho.Custo > antes.Custo) {
            trabalho.DesfazerTroca(t.a, t.b, t.nA, t.nB);
            trabalho.Restaurar(antes);
        }
        acompanhamento.Registrar(trabalho.Custo, false);
    }
}

} // namespace

TResultadoDaCorrida ExecutarCorrida(const TProblema& problema, TTipoDeCorrida tipo, const TEsquema& esquema,
                                    std::uint32_t semente)
{
    ValidarProblema(problema);
    const std::int64_t total = ContarTentativas(esquema);
    TFonteAleatoria sortear(semente);
    auto solucao = std::make_unique<TSolucaoDoLaboratorio>(problema.Inicial);
    solucao->Avaliar(problema, esquema.Pesos);
    TAcompanhamento acompanhamento(total, solucao->Custo);

    switch (tipo) {
    case TTipoDeCorrida::Recozimento: {
        // The loop works on a copy of its own; the run ends on what its last trial left there.
        std::int32_t final = solucao->Custo;
        ExecutarRecozimento(solucao, esquema.Busca, problema, esquema.Pesos,
                            TObservadorDaCorrida{&acompanhamento, &final}, sortear);
        return acompanhamento.Terminar(final);
    }
    case TTipoDeCorrida::Descida:
        Descer(*solucao, total, problema, esquema.Pesos, sortear, acompanhamento);
        return acompanhamento.Terminar(solucao->Custo);
    case TTipoDeCorrida::Reinicios:
        for (std::int32_t r = 0; r < kReinicios; ++r) {
            if (r > 0) {
                EmbaralharNoites(*solucao, sortear);
                solucao->Avaliar(problema, esquema.Pesos);
                acompanhamento.Conhecer(solucao->Custo);
            }
            // Each descent's share of the trials; the shares add up to the total exactly.
            Descer(*solucao, total * (r + 1) / kReinicios - total * r / kReinicios, problema, esquema.Pesos, sortear,
                   acompanhamento);
        }
        return acompanhamento.Terminar(solucao->Custo);
    }
    throw std::invalid_argument("unknown kind of run");
}
