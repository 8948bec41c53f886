// SPDX-License-Identifier: MIT
// A solution that the annealing loop can run on like TSolucao, and that keeps a log of what the
// loop does with it: every exchange, every copy still alive, and the nights each copy held when
// it was released. Weighted, its artist index names a night's home house and its cost is
// PesoEstilo for every night away from home, so exchanges raise and lower the cost, which never
// happens with the program's own instance and objective.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Aritmetica32.h"
#include "UObjetos.h"

struct DiarioEspia {
    std::vector<std::array<std::int32_t, 4>> trocas;            // CasaA, CasaB, NoiteA, NoiteB
    std::vector<std::vector<std::vector<std::int32_t>>> finais; // artists per house, at release
    int vivas = 0;                                              // copies not yet released
};

class TSolucaoEspia : public TSolucao {
public:
    static inline DiarioEspia diario;

    bool ponderada = false;

    TSolucaoEspia() { ++diario.vivas; }
    TSolucaoEspia(const TSolucaoEspia&) = delete;
    TSolucaoEspia& operator=(const TSolucaoEspia&) = delete;
    ~TSolucaoEspia()
    {
        --diario.vivas;
        diario.finais.push_back(Artistas());
    }

    // A spy holding a deep copy of the given solution.
    static std::unique_ptr<TSolucaoEspia> De(const TSolucao& origem, bool ponderada)
    {
        auto espia = std::make_unique<TSolucaoEspia>();
        static_cast<TSolucao&>(*espia) = std::move(*origem.Clonar());
        espia->ponderada = ponderada;
        return espia;
    }

    // A weighted solution whose houses hold nights with the given artist indices.
    static std::unique_ptr<TSolucaoEspia> Ponderada(const std::vector<std::vector<std::int32_t>>& casas)
    {
        TSolucao base;
        for (const auto& artistas : casas) {
            TCasa& casa = base.Casas.Add(std::make_unique<TCasa>());
            for (std::int32_t a : artistas)
                casa.Noites.Add(std::make_unique<TNoite>(TNoite{"", a}));
        }
        return De(base, true);
    }

    void TrocarNoites(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA, std::int32_t NoiteB)
    {
        diario.trocas.push_back({CasaA, CasaB, NoiteA, NoiteB});
        TSolucao::TrocarNoites(CasaA, CasaB, NoiteA, NoiteB);
    }

    void Avaliar(const TEntrada& Entrada, const TPesos& Pesos)
    {
        if (!ponderada) {
            TSolucao::Avaliar(Entrada, Pesos);
            return;
        }
        Custo = 0;
        for (std::int32_t h = 0; h < Casas.Count(); ++h)
            for (std::int32_t k = 0; k < Casas[h].Noites.Count(); ++k)
                if (Casas[h].Noites[k].Artista != h)
                    Custo = Somar32(Custo, Pesos.PesoEstilo);
    }

    std::unique_ptr<TSolucaoEspia> Clonar() const { return De(*this, ponderada); }

    std::vector<std::vector<std::int32_t>> Artistas() const
    {
        std::vector<std::vector<std::int32_t>> casas;
        for (std::int32_t h = 0; h < Casas.Count(); ++h) {
            casas.emplace_back();
            for (std::int32_t k = 0; k < Casas[h].Noites.Count(); ++k)
                casas.back().push_back(Casas[h].Noites[k].Artista);
        }
        return casas;
    }
};
