// SPDX-License-Identifier: MIT
#include "ComparacaoEmFatias.h"

#include <algorithm>
#include <stdexcept>

// Lays out every row before any run starts: schedules outside, kinds of run inside, so two
// schedules and three kinds give six rows, the first three under one schedule. Each row's trial
// count and optimum are settled here; Avancar only appends runs.
TComparacaoEmFatias::TComparacaoEmFatias(const TProblema& problema, const std::vector<TEsquema>& esquemas,
                                         const std::vector<TTipoDeCorrida>& tipos, std::uint32_t sementes)
    : sementes_(sementes)
{
    c_.problema = problema;
    ValidarProblema(c_.problema);
    if (esquemas.empty() || tipos.empty() || sementes == 0)
        throw std::invalid_argument("a comparison needs a schedule, a kind of run and a seed");
    for (const TEsquema& esquema : esquemas)
        for (TTipoDeCorrida tipo : tipos)
            c_.linhas.push_back(
                {tipo, esquema, ContarTentativas(esquema), CalcularOtimo(c_.problema, esquema.Pesos), {}});
}

bool TComparacaoEmFatias::Avancar(std::int64_t tentativas)
{
    while (!Terminada() && tentativas > 0) {
        TLinhaDaComparacao& linha = c_.linhas[linha_];
        // The seed is the number of runs the row already holds, 0 for its first. A run that
        // outlasts the slice stays in corrida_ and goes on at the next call.
        if (!corrida_)
            corrida_ = std::make_unique<TCorridaEmPassos>(c_.problema, linha.tipo, linha.esquema,
                                                          static_cast<std::uint32_t>(linha.corridas.size()));
        // A run of no trials still counts one against the budget, so that a slice always ends.
        tentativas -= std::max<std::int64_t>(1, corrida_->Avancar(tentativas));
        if (!corrida_->Terminada())
            continue;
        linha.corridas.push_back(corrida_->Resultado());
        corrida_.reset();
        ++feitas_;
        // A full row passes the turn to the next; past the last one, Terminada holds.
        if (linha.corridas.size() == sementes_)
            ++linha_;
    }
    return !Terminada();
}
