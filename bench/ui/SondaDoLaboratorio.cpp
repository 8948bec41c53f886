// SPDX-License-Identifier: MIT
// Frames a second of the laboratory window's live run, and its memory, as the run goes on: a run
// of some 69 million trials is taken live ("Correr") and to its end ("Até ao fim") on the
// window's own timer, and every second the probe prints the frames the run's picture painted in
// it, the trials made so far and the process's resident memory. The frame rate should stay at
// 30 or more whatever the trials, and the memory flat.
//   sonda_do_laboratorio [SECONDS]   (default 8 per mode; offscreen unless QT_QPA_PLATFORM says)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "JanelaDoLaboratorio.h"
#include "ui_JanelaDoLaboratorio.h"

namespace {

long MemoriaResidenteKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmRSS:", 0) == 0)
            return std::atol(linha.c_str() + 6);
    return -1;
}

void Medir(TJanelaDoLaboratorio& janela, const char* modo, int segundos)
{
    QElapsedTimer relogio;
    relogio.start();
    std::int64_t quadros = janela.Quadros();
    for (int s = 1; s <= segundos; ++s) {
        while (relogio.elapsed() < 1000LL * s)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::int64_t agora = janela.Quadros();
        std::printf("%-6s second %2d: %4lld frames/s, %10lld trials, %7ld KB resident\n", modo, s,
                    static_cast<long long>(agora - quadros),
                    static_cast<long long>(janela.Corrida() ? janela.Corrida()->Ultimo().tentativa : 0),
                    MemoriaResidenteKb());
        std::fflush(stdout);
        quadros = agora;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const int segundos = argc > 1 ? std::atoi(argv[1]) : 8;
    TJanelaDoLaboratorio janela;
    janela.resize(1240, 940);
    janela.show();
    Ui::TJanelaDoLaboratorio& ui = *janela.ui;
    ui.EscolhaDaRegra->setCurrentIndex(3); // "ambas": every exchange moves the cost
    ui.TempInicial->setText(QStringLiteral("1000"));
    ui.TempFinal->setText(QStringLiteral("1"));
    ui.Alfa->setText(QStringLiteral("0.9999"));
    ui.Iteracoes->setText(QStringLiteral("1000"));
    janela.Correr();
    if (janela.Corrida() == nullptr) {
        std::fprintf(stderr, "the window refused the run: %s\n", qPrintable(janela.Mensagem()));
        return 1;
    }
    std::printf("a run of %lld trials\n", static_cast<long long>(janela.Corrida()->Total()));
    Medir(janela, "live", segundos);
    janela.AteAoFim();
    Medir(janela, "to-end", segundos);
    return 0;
}
