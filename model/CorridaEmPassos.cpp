// SPDX-License-Identifier: MIT
#include "CorridaEmPassos.h"

#include "EmbaralharNoites.h"

// Runs a laboratory search in slices that can be resumed. The constructor validates the input,
// evaluates the starting placement and records it as trial 0; each pass of Avancar's loop then
// makes one trial, by annealing or by descent, and starts whatever restart is due. Both kinds of
// trial change trabalho_ in place and end in Anotar, which updates the figures that Resultado
// copies out. Draws from sortear_ must keep ExecutarCorrida's order, or the same seed gives
// another run.
TCorridaEmPassos::TCorridaEmPassos(const TProblema& problema, TTipoDeCorrida tipo, const TEsquema& esquema,
                                   std::uint32_t semente)
    : problema_(problema), tipo_(tipo), esquema_(esquema), total_(0), sortear_(semente),
      esfriamento_(esquema.Busca.TempInicial, esquema.Busca.TempFinal, esquema.Busca.Alfa)
{
    ValidarProblema(problema_);
    total_ = ContarTentativas(esquema_);
    if (tipo_ == TTipoDeCorrida::Recozimento)
        recozimento_detalhe::ValidarParametros(esquema_.Busca, problema_.Inicial.Count());
    trabalho_ = std::make_unique<TSolucaoDoLaboratorio>(problema_.Inicial);
    trabalho_->Avaliar(problema_, esquema_.Pesos);
    inicial_ = passo_.custo = passo_.melhor = trabalho_->Custo;
    if (tipo_ == TTipoDeCorrida::Recozimento) {
        passo_.temperatura = esfriamento_.Temperatura();
        passo_.nivel = nivel_;
    }
    if (tipo_ == TTipoDeCorrida::Reinicios)
        ultimoReinicio_ = kReinicios - 1;
    // A run under ten trials owes marks already: with a total of 5, the first falls at 1 * 5 / 10
    // = 0, so it holds the starting cost.
    Marcar();
    Reiniciar();
}

std::int64_t TCorridaEmPassos::Avancar(std::int64_t n)
{
    std::int64_t feitas = 0;
    while (feitas < n && passo_.tentativa < total_) {
        if (tipo_ == TTipoDeCorrida::Recozimento)
            TentarRecozendo();
        else
            TentarDescendo();
        ++feitas;
        Reiniciar();
    }
    return feitas;
}

void TCorridaEmPassos::TentarRecozendo()
{
    using namespace recozimento_detalhe;
    // Cooling waits for the next level's first trial: with 10 trials a level, trial 11 cools, so
    // passo_ keeps trial 10's temperature until then.
    if (naQueNivel_ == esquema_.Busca.Iteracoes) {
        esfriamento_.Esfriar();
        ++nivel_;
        naQueNivel_ = 0;
    }
    ++naQueNivel_;
    TTentativa t;
    t.nivel = nivel_;
    t.temperatura = esfriamento_.Temperatura();
    SortearTroca(*trabalho_, t, sortear_);
    t.custoAnterior = trabalho_->Custo;
    trabalho_->TrocarNoites(t.a, t.b, t.nA, t.nB);
    trabalho_->Avaliar(problema_, esquema_.Pesos);
    t.custoNovo = trabalho_->Custo;
    // Only a strict drop skips SortearAceitacao; an equal cost goes through it too.
    if (t.custoNovo < t.custoAnterior) {
        t.mantida = true;
    } else {
        SortearAceitacao(t, sortear_);
        if (!t.mantida)
            DesfazerTroca(*trabalho_, t, problema_, esquema_.Pesos);
    }
    passo_.temperatura = t.temperatura;
    passo_.nivel = t.nivel;
    passo_.mantida = t.mantida;
    Anotar(t.mantida && t.custoNovo > t.custoAnterior);
}

void TCorridaEmPassos::TentarDescendo()
{
    // At temperature 0 an exchange that raises the cost is taken back exactly.
    TTentativa t;
    recozimento_detalhe::SortearTroca(*trabalho_, t, sortear_);
    // Copied before Avaliar overwrites the figures, so a refused exchange gets them back without
    // another evaluation.
    const TSolucaoDoLaboratorio::TFiguras antes = trabalho_->Figuras();
    trabalho_->TrocarNoites(t.a, t.b, t.nA, t.nB);
    trabalho_->Avaliar(problema_, esquema_.Pesos);
    passo_.mantida = trabalho_->Custo <= antes.Custo;
    if (!passo_.mantida) {
        trabalho_->DesfazerTroca(t.a, t.b, t.nA, t.nB);
        trabalho_->Restaurar(antes);
    }
    Anotar(false);
}

void TCorridaEmPassos::Reiniciar()
{
    // A loop, since shares can be empty: with 5 trials, restart 0 ends at 5 * 1 / 10 = 0, so
    // restart 1 starts before any trial.
    while (reinicio_ < ultimoReinicio_ && passo_.tentativa >= FimDoReinicio(reinicio_)) {
        ++reinicio_;
        EmbaralharNoites(*trabalho_, sortear_);
        trabalho_->Avaliar(problema_, esquema_.Pesos);
        passo_.custo = trabalho_->Custo;
        passo_.reinicio = reinicio_;
        // A shuffle is no trial, so a best met here is credited to the last trial made.
        Conhecer(trabalho_->Custo);
    }
}

void TCorridaEmPassos::Anotar(bool piorMantida)
{
    // Counted first, because Conhecer and Marcar read it; Conhecer precedes Marcar so that a mark
    // includes this trial's cost.
    ++passo_.tentativa;
    passo_.custo = trabalho_->Custo;
    passo_.piorMantida = piorMantida;
    if (piorMantida)
        ++pioresMantidas_;
    Conhecer(trabalho_->Custo);
    Marcar();
}

void TCorridaEmPassos::Conhecer(std::int32_t custo)
{
    if (custo < passo_.melhor) {
        passo_.melhor = custo;
        tentativaDoMelhor_ = passo_.tentativa;
    }
}

void TCorridaEmPassos::Marcar()
{
    // The mark of tenth j falls after trial j * total / 10, as ExecutarCorrida marks it.
    while (static_cast<std::int32_t>(marcos_.size()) < kMarcos &&
           static_cast<std::int64_t>(marcos_.size() + 1) * total_ / kMarcos <= passo_.tentativa)
        marcos_.push_back(passo_.melhor);
}

TResultadoDaCorrida TCorridaEmPassos::Resultado() const
{
    TResultadoDaCorrida r;
    r.CustoInicial = inicial_;
    r.CustoFinal = trabalho_->Custo;
    r.MelhorCusto = passo_.melhor;
    r.Tentativas = passo_.tentativa;
    r.TentativaDoMelhor = tentativaDoMelhor_;
    r.PioresMantidas = pioresMantidas_;
    r.Marcos = marcos_;
    return r;
}
