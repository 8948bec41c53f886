// SPDX-License-Identifier: MIT
// The laboratory's live picture, frame by frame: a trial folded into the bounded summary, the
// layout of a whole frame at any number of trials (its cost must leave a 30-frames-a-second
// window most of its 33 ms), and, where Qt is built, the painting of those marks.
#include <benchmark/benchmark.h>

#include "CorridaEmPassos.h"
#include "GraficoDoLaboratorio.h"
#include "InstanciaDoLaboratorio.h"
#ifdef CASAS_COM_PINTOR
#include <QGuiApplication>
#include <QImage>

#include "PintorDoLaboratorio.h"
#endif

namespace {

// A run of `tentativas` trials (annealing, 100 a level), summarised.
struct TCorridaResumida {
    TEsquema esquema;
    TProblema problema = CriarProblema(TDescricaoDaInstancia{}, TRegra::Repeticao);
    std::unique_ptr<TCorridaEmPassos> corrida;
    std::unique_ptr<TResumoDaCorrida> resumo;

    explicit TCorridaResumida(std::int64_t tentativas)
    {
        esquema.Busca = {100, 1000, 1, 0.99999};
        corrida = std::make_unique<TCorridaEmPassos>(problema, TTipoDeCorrida::Recozimento, esquema, 1);
        resumo = std::make_unique<TResumoDaCorrida>(corrida->Total(), corrida->Ultimo().custo);
        while (corrida->Ultimo().tentativa < tentativas) {
            corrida->Avancar(1);
            resumo->Anotar(corrida->Ultimo());
        }
    }
};

void BM_TentativaResumida(benchmark::State& estado)
{
    TCorridaResumida r(0);
    for (auto _ : estado) {
        r.corrida->Avancar(1);
        r.resumo->Anotar(r.corrida->Ultimo());
    }
}
BENCHMARK(BM_TentativaResumida);

void BM_LayoutDaCorrida(benchmark::State& estado)
{
    const TCorridaResumida r(estado.range(0));
    const TCorridaParaDesenhar d = DescreverCorrida(TTipoDeCorrida::Recozimento, r.esquema,
                                                    CalcularOtimo(r.problema, r.esquema.Pesos), r.corrida->Total());
    const TMedidaEstimada medida;
    for (auto _ : estado)
        benchmark::DoNotOptimize(DesenharCorrida(*r.resumo, d, {1280, 720, 12}, medida));
}
BENCHMARK(BM_LayoutDaCorrida)->Arg(1000)->Arg(100000)->Arg(3000000)->Unit(benchmark::kMicrosecond);

#ifdef CASAS_COM_PINTOR
// The windows' layout, measured in the painted font.
void BM_LayoutDaCorridaNoQt(benchmark::State& estado)
{
    const TCorridaResumida r(100000);
    const TCorridaParaDesenhar d = DescreverCorrida(TTipoDeCorrida::Recozimento, r.esquema,
                                                    CalcularOtimo(r.problema, r.esquema.Pesos), r.corrida->Total());
    const TMedidaDoQt medida;
    for (auto _ : estado)
        benchmark::DoNotOptimize(DesenharCorrida(*r.resumo, d, {1280, 720, 12}, medida));
}
BENCHMARK(BM_LayoutDaCorridaNoQt)->Unit(benchmark::kMicrosecond);

void BM_PinturaDaCorrida(benchmark::State& estado)
{
    const TCorridaResumida r(estado.range(0));
    const TMedidaDoQt medida;
    const TMarcasDoLaboratorio marcas =
        DesenharCorrida(*r.resumo,
                        DescreverCorrida(TTipoDeCorrida::Recozimento, r.esquema,
                                         CalcularOtimo(r.problema, r.esquema.Pesos), r.corrida->Total()),
                        {1280, 720, 12}, medida);
    QImage imagem(1280, 720, QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter pintor(&imagem);
        PintarMarcas(pintor, marcas);
    }
}
BENCHMARK(BM_PinturaDaCorrida)->Arg(100000)->Arg(3000000)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef CASAS_COM_PINTOR
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
