// SPDX-License-Identifier: MIT
// Speed of the model's operations, on the program's fixed instance and on larger generated ones.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Cenario.h"
#include "Estendido.h"
#include "Random.h"
#include "UObjetos.h"

namespace {

// A placed and evaluated solution of a generated instance of houses x nights with 8 artists.
struct Montagem {
    std::unique_ptr<TEntrada> entrada;
    std::unique_ptr<TSolucao> solucao;

    Montagem(std::int32_t casas, std::int32_t noites)
        : entrada(CriarEntrada({.Casas = casas, .Noites = noites, .Artistas = 8}))
    {
        RandomState = 0;
        solucao = CriarSolucao(*entrada);
        solucao->Avaliar(*entrada, kPesos);
    }
};

void BM_Random(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Random(100000000));
}
BENCHMARK(BM_Random);

// The acceptance threshold of an exchange that raised the cost: the program's own exponential,
// the same bits on every build, beside the C library's (exp(0), the built-in instance's only
// case, returns at once in both).
void BM_Limiar(benchmark::State& state)
{
    const bool proprio = state.range(0) != 0;
    long double aumento = 0;
    for (auto _ : state) {
        aumento = aumento > 5000 ? 50 : aumento + 50;
        const long double x = estendido::Dividir(-aumento, 1234.5L);
        benchmark::DoNotOptimize(proprio ? estendido::Exp(x) : std::exp(x));
    }
    state.SetLabel(proprio ? "estendido::Exp" : "std::exp");
}
BENCHMARK(BM_Limiar)->Arg(1)->Arg(0);

void BM_Avaliar(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state) {
        m.solucao->Avaliar(*m.entrada, kPesos);
        benchmark::DoNotOptimize(m.solucao->Custo);
    }
}
BENCHMARK(BM_Avaliar)->Args({6, 12})->Args({60, 120})->Args({600, 1200});

// Avaliar as the search meets it: on placements that change between calls. Evaluating one
// unchanged solution again and again lets the processor learn its every comparison, which a
// search never allows; here each call takes the next of 64 placements, each the solution after
// its own run of random exchanges.
void BM_AvaliarEmBusca(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    const std::int32_t casas = m.solucao->Casas.Count();
    const std::int32_t noites = m.solucao->Casas[0].Noites.Count();
    std::vector<std::unique_ptr<TSolucao>> anel;
    for (int i = 0; i < 64; ++i) {
        anel.push_back(m.solucao->Clonar());
        for (std::int32_t t = 0; t < casas * noites; ++t) {
            const std::int32_t a = Random(casas);
            const std::int32_t b = (a + 1 + Random(casas - 1)) % casas;
            anel.back()->TrocarNoites(a, b, Random(noites), Random(noites));
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        anel[i]->Avaliar(*m.entrada, kPesos);
        benchmark::DoNotOptimize(anel[i]->Custo);
        i = (i + 1) % anel.size();
    }
}
BENCHMARK(BM_AvaliarEmBusca)->Args({6, 12})->Args({60, 120})->Args({600, 1200});

void BM_Clonar(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(m.solucao->Clonar());
}
BENCHMARK(BM_Clonar)->Args({6, 12})->Args({60, 120})->Args({600, 1200});

void BM_TrocarNoites(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    const std::int32_t casas = m.solucao->Casas.Count();
    const std::int32_t noites = m.solucao->Casas[0].Noites.Count();
    for (auto _ : state) {
        const std::int32_t a = Random(casas);
        const std::int32_t b = (a + 1 + Random(casas - 1)) % casas;
        m.solucao->TrocarNoites(a, b, Random(noites), Random(noites));
    }
}
BENCHMARK(BM_TrocarNoites)->Args({6, 12})->Args({60, 120})->Args({600, 1200});

// One run with the results window's parameters: 90 trials.
void BM_ExecutarBotao(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state)
        BuscarComoOBotao(m.solucao, *m.entrada, kPesos);
}
BENCHMARK(BM_ExecutarBotao)->Args({6, 12})->Args({60, 120})->Args({600, 1200})->Unit(benchmark::kMicrosecond);

// One level of range(2) trials, so the run's own evaluation and copies are spread thin; the
// time per trial is the iteration's time over range(2).
void BM_Tentativas(benchmark::State& state)
{
    Montagem m(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    const auto tentativas = static_cast<std::int32_t>(state.range(2));
    for (auto _ : state)
        ExecutarRecozimento(m.solucao, {.Iteracoes = tentativas, .TempInicial = 1.0, .TempFinal = 0.5, .Alfa = 0.1},
                            *m.entrada, kPesos);
    state.counters["per_trial_ns"] = benchmark::Counter(
        static_cast<double>(tentativas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tentativas)
    ->Args({6, 12, 2000})
    ->Args({60, 120, 200})
    ->Args({600, 1200, 20})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
