// SPDX-License-Identifier: MIT
// A laboratory run that can be taken a few trials at a time: a window or a page advances it
// between two frames, draws what it did, and goes on, with no thread and no allocation per
// trial. Taken to its end, it has made the very draws and reached the very figures that
// ExecutarCorrida reaches for the same problem, kind, schedule and seed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "FonteAleatoria.h"
#include "Recozimento.h"
#include "SolucaoDoLaboratorio.h"

// What the last trial did, for whoever draws the run.
struct TPassoDaCorrida {
    std::int64_t tentativa = 0;  // trials made so far (0: none yet)
    std::int32_t custo = 0;      // the work placement's cost after it
    std::int32_t melhor = 0;     // the run's best cost so far
    long double temperatura = 0; // its level's temperature (0 for a descent)
    std::int32_t nivel = 0;      // annealing's temperature level, from 1 (0 otherwise)
    std::int32_t reinicio = 0;   // the restart it belongs to, from 0 (0 otherwise)
    bool mantida = false;        // the exchange stayed
    bool piorMantida = false;    // it stayed although it raised the cost
};

class TCorridaEmPassos {
public:
    // Refuses a bad problem or schedule with std::invalid_argument, as ExecutarCorrida does.
    TCorridaEmPassos(const TProblema& problema, TTipoDeCorrida tipo, const TEsquema& esquema, std::uint32_t semente);

    // Makes up to n more trials and returns how many it made (fewer only at the run's end).
    std::int64_t Avancar(std::int64_t n);
    bool Terminada() const { return passo_.tentativa >= total_ && reinicio_ >= ultimoReinicio_; }
    std::int64_t Total() const { return total_; }
    const TPassoDaCorrida& Ultimo() const { return passo_; }
    std::int64_t PioresMantidas() const { return pioresMantidas_; }
    // The figures so far; at the end, ExecutarCorrida's to the bit.
    TResultadoDaCorrida Resultado() const;

private:
    void Anotar(bool piorMantida);
    void Conhecer(std::int32_t custo);
    void Marcar();
    void TentarRecozendo();
    void TentarDescendo();
    // Starts the next restarts whose turn has come (a share of no trials starts and ends at once).
    void Reiniciar();
    std::int64_t FimDoReinicio(std::int32_t r) const { return total_ * (r + 1) / kReinicios; }

    TProblema problema_;
    TTipoDeCorrida tipo_;
    TEsquema esquema_;
    std::int64_t total_;
    TFonteAleatoria sortear_;
    std::unique_ptr<TSolucaoDoLaboratorio> trabalho_;
    TEsfriamento esfriamento_;
    std::int32_t naQueNivel_ = 0; // trials made in the current level
    std::int32_t nivel_ = 1;
    std::int32_t reinicio_ = 0;
    std::int32_t ultimoReinicio_ = 0; // the last restart (kReinicios - 1 for restarts, else 0)
    TPassoDaCorrida passo_;
    std::int32_t inicial_ = 0;
    std::int64_t tentativaDoMelhor_ = 0;
    std::int64_t pioresMantidas_ = 0;
    std::vector<std::int32_t> marcos_;
};
