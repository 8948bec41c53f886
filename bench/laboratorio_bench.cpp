// SPDX-License-Identifier: MIT
// Speed of the laboratory: a comparison of four schedules of 10,000 trials each over 100 seeds on
// one core (the aim: at most 3 s), one run of each kind, and the optimum of a problem of 6
// houses and 12 nights (the aim: under 10 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "InstanciaDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"

namespace {

// Four ways to spend 10,000 trials: a quick quench, ten levels halving, a hundred levels slowly,
// and one hot level that never cools.
std::vector<TEsquema> QuatroEsquemas()
{
    std::vector<TEsquema> esquemas;
    for (const char* texto :
         {"inicial=1000,final=1,alfa=0.5,iteracoes=1000", "inicial=1000,final=1,alfa=0.9329,iteracoes=100",
          "inicial=50,final=0.5,alfa=0.01,iteracoes=5000", "inicial=1000,final=600,alfa=0.5,iteracoes=10000"}) {
        esquemas.push_back(LerEsquema(texto));
        if (ContarTentativas(esquemas.back()) != 10000)
            throw std::logic_error(std::string("not 10,000 trials: ") + texto);
    }
    return esquemas;
}

void BM_ComparacaoDeQuatroEsquemas(benchmark::State& state)
{
    const TProblema problema = CriarProblema({}, TRegra::Repeticao);
    const std::vector<TEsquema> esquemas = QuatroEsquemas();
    std::int64_t tentativas = 0;
    for (auto _ : state)
        for (const TEsquema& esquema : esquemas)
            for (std::uint32_t semente = 0; semente < 100; ++semente) {
                const TResultadoDaCorrida r = ExecutarCorrida(problema, TTipoDeCorrida::Recozimento, esquema, semente);
                benchmark::DoNotOptimize(r.MelhorCusto);
                tentativas += r.Tentativas;
            }
    state.counters["trials/s"] = benchmark::Counter(static_cast<double>(tentativas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComparacaoDeQuatroEsquemas)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UmaCorridaDeCadaTipo(benchmark::State& state)
{
    const TProblema problema = CriarProblema({}, TRegra::Ambas);
    const TEsquema esquema = QuatroEsquemas()[1];
    const auto tipo = static_cast<TTipoDeCorrida>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExecutarCorrida(problema, tipo, esquema, 1).MelhorCusto);
    state.SetLabel(std::string(NomeDoTipo(tipo)));
}
BENCHMARK(BM_UmaCorridaDeCadaTipo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_OtimoSeisCasasDozeNoites(benchmark::State& state)
{
    const auto regra = static_cast<TRegra>(state.range(0));
    const TProblema problema =
        CriarProblema({.Nome = "gerada", .Casas = 6, .Noites = 12, .Artistas = 8, .Estilos = 5, .Semente = 3}, regra);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularOtimo(problema, kPesos).Custo);
    state.SetLabel(std::string(NomeDaRegra(regra)));
}
BENCHMARK(BM_OtimoSeisCasasDozeNoites)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
