// SPDX-License-Identifier: MIT
// What laying the picture out costs at 10, 1,000 and 100,000 searches: the walk of the run's
// shape, the layout into marks, and the page's JSON of them. The store sums every search up as
// it comes in and the layout reduces every series to the pixels, so the cost levels off with
// the run's length; this prints it, it judges nothing.
//   build/default/bin/desenho_bench
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>

#include "Disposicao.h"
#include "GraficoJson.h"
#include "Percurso.h"

namespace {

// `buscas` searches of 9 levels of 10 trials, their draws spread and the houses' counts moving.
const TDadosDoGrafico& Corrida(int buscas)
{
    static std::map<int, TDadosDoGrafico> corridas;
    auto [lugar, novo] = corridas.try_emplace(buscas);
    if (!novo)
        return lugar->second;
    TDadosDoGrafico& dados = lugar->second;
    dados.parametros.Iteracoes = 10;
    dados.pesos.PesoEstilo = 50;
    for (std::uint64_t b = 1; b <= static_cast<std::uint64_t>(buscas); ++b) {
        dados.Registrar(1, true, 3300, 12);
        for (int i = 0; i < 90; ++i) {
            TLinhaDeRastro linha;
            linha.cenario = 1;
            linha.busca = static_cast<std::uint64_t>(b);
            linha.tentativa.nivel = i / 10 + 1;
            linha.tentativa.temperatura = 1e7L * std::pow(0.1L, static_cast<long double>(i / 10));
            linha.tentativa.sorteouFracao = true;
            linha.tentativa.x = static_cast<long double>((static_cast<std::uint64_t>(i) * 37 + b) % 100) / 100;
            linha.tentativa.mantida = true;
            linha.tentativa.custoAnterior = linha.tentativa.custoNovo = linha.tentativa.melhorCusto = 3300;
            linha.diferentes = {12, 9, 10, 10, 12, 12};
            linha.diferentes[static_cast<std::size_t>(i % 6)] = 8 + i % 5;
            dados.Acrescentar(linha);
        }
    }
    return dados;
}

void Dispor(benchmark::State& estado)
{
    const TDadosDoGrafico& dados = Corrida(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        const TDesenho d = DisporGrafico(dados, Percorrer(dados), {662, 560}, TIdioma::Portugues, MedidaDeTabela);
        benchmark::DoNotOptimize(d.marcas.size());
    }
}

void Json(benchmark::State& estado)
{
    const TDadosDoGrafico& dados = Corrida(static_cast<int>(estado.range(0)));
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const std::string json = GraficoComoJson(dados, {662, 560});
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    estado.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(Dispor)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Json)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
