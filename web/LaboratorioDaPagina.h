// SPDX-License-Identifier: MIT
// The laboratory's comparison as the page asks for it: named choices instead of a command line,
// answered with the very bytes `casas-cli lab --format csv` writes for the same choices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CorridaEmPassos.h"
#include "GraficoDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"

// One choice of the page, by the name the page uses (see kEscolhas in the .cpp): "instancia",
// "casas", "noites", "artistas", "estilos", "sementeDaInstancia", "regra", "esquema" (once per
// schedule, in order), "tipo" (once per kind of run, in order), "sementes".
struct TEscolhaDoLaboratorio {
    std::string nome;
    std::string valor;
};

// Runs the comparison on one thread and returns its CSV. An unknown choice, or one the companion
// would refuse (a bad rule, schedule or size, too large a comparison), throws
// std::invalid_argument with the companion's own message, before anything runs.
std::string CompararNaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas);

// The comparison's CSV and its picture, laid out for a canvas `largura` by `altura` pixels (at
// least the layout's least) with texts `tamanho` pixels high, measured with the estimate.
struct TComparacaoDaPagina {
    std::string csv;
    TMarcasDoLaboratorio marcas;
};
TComparacaoDaPagina CompararNaPaginaComGrafico(const std::vector<TEscolhaDoLaboratorio>& escolhas, double largura,
                                               double altura, double tamanho);

// The page's live run: one kind of run ("tipo") on one schedule ("esquema") from one seed
// ("semente", 0 unless given), on the instance and rule the other choices name. Each trial goes
// into a bounded summary, so the run's memory stays the same however many trials it makes.
class TCorridaDaPagina {
public:
    // Refuses, with std::invalid_argument and the companion's message, what the companion would.
    explicit TCorridaDaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas);

    // Up to n more trials; how many were made.
    std::int64_t Avancar(std::int64_t n);
    bool Terminada() const { return corrida_->Terminada(); }
    std::int64_t Tentativas() const { return resumo_.Tentativas(); }
    std::int64_t Total() const { return corrida_->Total(); }
    TResultadoDaCorrida Resultado() const { return corrida_->Resultado(); }
    const TOtimo& Otimo() const { return otimo_; }
    TMarcasDoLaboratorio Marcas(double largura, double altura, double tamanho) const;

private:
    TProblema problema_;
    TEsquema esquema_;
    TTipoDeCorrida tipo_;
    TOtimo otimo_;
    std::unique_ptr<TCorridaEmPassos> corrida_;
    TResumoDaCorrida resumo_;
};
