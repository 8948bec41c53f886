// SPDX-License-Identifier: MIT
// A laboratory solution: a placement of a problem with its cost, offering the annealing loop
// what it asks of the program's TSolucao, with the penalty of the problem's rule computed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CasasDoLaboratorio.h"
#include "ProblemaDoLaboratorio.h"
#include "UObjetos.h"

class TSolucaoDoLaboratorio {
public:
    TCasasDoLaboratorio Casas;
    std::int32_t Diferentes = 0; // nights whose artist's style differs, as of the last Avaliar
    std::int32_t Penalidade = 0; // the rule's count, as of the last Avaliar
    std::int32_t Custo = 0;      // PesoEstilo * Diferentes + PesoPenalidade * Penalidade

    // The figures of the last Avaliar, to be put back with the placement they belong to.
    struct TFiguras {
        std::int32_t Diferentes, Penalidade, Custo;
    };
    TFiguras Figuras() const { return {Diferentes, Penalidade, Custo}; }
    void Restaurar(const TFiguras& f)
    {
        Diferentes = f.Diferentes;
        Penalidade = f.Penalidade;
        Custo = f.Custo;
    }

    TSolucaoDoLaboratorio() = default;
    explicit TSolucaoDoLaboratorio(TCasasDoLaboratorio casas) : Casas(std::move(casas)) {}

    void Avaliar(const TProblema& problema, const TPesos& pesos);
    // As TSolucao::TrocarNoites: night NoiteA of CasaA goes to the end of CasaB and night NoiteB
    // of CasaB to the end of CasaA; every index is checked before anything changes.
    void TrocarNoites(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA, std::int32_t NoiteB);
    // Takes back the exchange TrocarNoites(CasaA, CasaB, NoiteA, NoiteB) just made: each night
    // returns to its very position, so the placement is exactly what it was (the annealing
    // loop's own undo appends them instead, and so reorders the houses).
    void DesfazerTroca(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA, std::int32_t NoiteB);
    std::unique_ptr<TSolucaoDoLaboratorio> Clonar() const;

private:
    std::vector<std::int32_t> contagem_; // ContarPenalidade's working space
};
