// SPDX-License-Identifier: MIT
// What "Busca" adds to a click on "Simulate Annealing": a results window holding 10, 100 and
// 1000 searches is clicked with "Busca" closed and open, in alternating rounds, and each click
// is timed in the process's CPU time (so a busy machine's other work does not count), from the
// click until every event it caused (the picture's paint included) has been handled. Prints the
// median CPU of a click each way and the difference, with the spread of the rounds.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "Cenario.h"
#include "OfertaDaBusca.h"
#include "UFrmCasas.h"
#include "VistaDaBusca.h"

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double UmClique(TFrmCasas& janela)
{
    const double antes = CpuMs();
    janela.BitBtn1->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return CpuMs() - antes;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    OferecerJanelaDaBusca(); // the results windows made here open "Busca" as the program's do
    constexpr int kRodadas = 4, kCliques = 5;
    // The run's sizes, 10, 100 and 1000 searches unless given (as for a profiler: one size).
    std::vector<int> tamanhos;
    for (int i = 1; i < argc; ++i)
        tamanhos.push_back(std::atoi(argv[i]));
    if (tamanhos.empty())
        tamanhos = {10, 100, 1000};
    std::printf("%8s %12s %12s %12s %s\n", "searches", "closed_ms", "open_ms", "extra_ms", "open_spread_ms");
    for (const int buscas : tamanhos) {
        TCenario cenario;
        TFrmCasas janela;
        FrmCasas = &janela;
        janela.Solucao = std::move(cenario.Solucao);
        janela.Entrada = cenario.Entrada.get();
        janela.Pesos = &cenario.Pesos;
        janela.show();
        for (int i = 0; i < buscas; ++i)
            janela.BitBtn1Click();
        QApplication::processEvents();
        std::vector<double> fechada, aberta;
        for (int r = 0; r < kRodadas; ++r) {
            for (int c = 0; c < kCliques; ++c)
                fechada.push_back(UmClique(janela));
            janela.VerABuscaClick();
            QApplication::processEvents();
            for (int c = 0; c < kCliques; ++c)
                aberta.push_back(UmClique(janela));
            janela.JanelaDaBusca()->close();
            QApplication::processEvents();
        }
        const auto [menor, maior] = std::minmax_element(aberta.begin(), aberta.end());
        std::printf("%8d %12.2f %12.2f %12.2f %.2f..%.2f\n", buscas, Mediana(fechada), Mediana(aberta),
                    Mediana(aberta) - Mediana(fechada), *menor, *maior);
        janela.Solucao.reset();
        FrmCasas = nullptr;
    }
    return 0;
}
