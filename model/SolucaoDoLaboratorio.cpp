// SPDX-License-Identifier: MIT
#include "SolucaoDoLaboratorio.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "Aritmetica32.h"

// Scores a placement and exchanges two nights between houses, with an exact way back. Avaliar
// refreshes the three figures from Casas, while the exchange and its undo touch Casas alone, so
// the figures are stale until Avaliar runs again or Restaurar puts saved ones back. DesfazerTroca
// relies on the last change to both houses being the matching TrocarNoites.
void TSolucaoDoLaboratorio::Avaliar(const TProblema& problema, const TPesos& pesos)
{
    Diferentes = ContarDiferentes(problema, Casas);
    Penalidade = ContarPenalidade(problema, Casas, contagem_);
    Custo = Somar32(Multiplicar32(pesos.PesoEstilo, Diferentes), Multiplicar32(pesos.PesoPenalidade, Penalidade));
}

void TSolucaoDoLaboratorio::TrocarNoites(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA,
                                         std::int32_t NoiteB)
{
    const auto fora = [](std::int32_t i, std::int32_t total) { return i < 0 || i >= total; };
    if (fora(CasaA, Casas.Count()) || fora(CasaB, Casas.Count()) || CasaA == CasaB)
        throw std::invalid_argument("TrocarNoites needs two different houses below " + std::to_string(Casas.Count()) +
                                    ", got " + std::to_string(CasaA) + " and " + std::to_string(CasaB));
    std::vector<TNoiteDoLaboratorio>& a = Casas[CasaA].Noites.Itens();
    std::vector<TNoiteDoLaboratorio>& b = Casas[CasaB].Noites.Itens();
    if (fora(NoiteA, Casas[CasaA].Noites.Count()) || fora(NoiteB, Casas[CasaB].Noites.Count()))
        throw std::invalid_argument("TrocarNoites got night " + std::to_string(NoiteA) + " of house " +
                                    std::to_string(CasaA) + " and night " + std::to_string(NoiteB) + " of house " +
                                    std::to_string(CasaB) + ", out of range");
    // Copies rather than references, since the erases below shift or end the elements a reference
    // would name.
    const TNoiteDoLaboratorio x = a[static_cast<std::size_t>(NoiteA)];
    const TNoiteDoLaboratorio y = b[static_cast<std::size_t>(NoiteB)];
    // Later nights move up to close the gap: [p, q, r] with NoiteA 0 becomes [q, r], then [q, r,
    // y].
    a.erase(a.begin() + NoiteA);
    b.erase(b.begin() + NoiteB);
    a.push_back(y);
    b.push_back(x);
}

void TSolucaoDoLaboratorio::DesfazerTroca(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA,
                                          std::int32_t NoiteB)
{
    std::vector<TNoiteDoLaboratorio>& a = Casas[CasaA].Noites.Itens();
    std::vector<TNoiteDoLaboratorio>& b = Casas[CasaB].Noites.Itens();
    const TNoiteDoLaboratorio y = a.back();
    const TNoiteDoLaboratorio x = b.back();
    // The appended night leaves before the insert, so that NoiteA again counts places in the
    // shortened list: [q, r, y] shrinks to [q, r], and p put back at 0 gives [p, q, r].
    a.pop_back();
    b.pop_back();
    a.insert(a.begin() + NoiteA, x);
    b.insert(b.begin() + NoiteB, y);
}

std::unique_ptr<TSolucaoDoLaboratorio> TSolucaoDoLaboratorio::Clonar() const
{
    return std::make_unique<TSolucaoDoLaboratorio>(*this);
}
