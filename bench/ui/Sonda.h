// SPDX-License-Identifier: MIT
// What the start-up and click probes share: a wall clock comparable across processes, peak
// memory, and a wait for a window to be on screen.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string_view>
#include <sys/resource.h>

inline std::int64_t AgoraNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The CPU time the process has used, all its threads: what a click's own work costs, whatever
// else the machine is doing.
inline std::int64_t CpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

inline long PicoDeMemoriaKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Processes events until the window is exposed (on screen), for at most five seconds.
inline bool EsperarExposta(QWidget* janela)
{
    QElapsedTimer relogio;
    relogio.start();
    while (janela->windowHandle() == nullptr || !janela->windowHandle()->isExposed()) {
        if (relogio.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// What a click took until its window was on screen: on the wall clock and in the process's CPU.
struct TDuracaoDoClique {
    std::int64_t parede = -1, cpu = -1;
};

// Clicks, then times until the modal window the click opens is on screen, and closes it.
inline TDuracaoDoClique CronometrarAteModalExposto(const std::function<void()>& clicar)
{
    std::int64_t inicio = 0, inicioCpu = 0;
    TDuracaoDoClique duracao;
    QTimer sondagem;
    sondagem.setInterval(0);
    QObject::connect(&sondagem, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->windowHandle() != nullptr && modal->windowHandle()->isExposed()) {
            duracao = {AgoraNs() - inicio, CpuNs() - inicioCpu};
            sondagem.stop();
            modal->close();
        }
    });
    sondagem.start();
    inicioCpu = CpuNs();
    inicio = AgoraNs();
    clicar(); // returns once the modal window has been closed
    return duracao;
}

// Prints "shown_ns <when> peak_kb <kb>" once the main window is on screen; with "clicks N" as
// arguments, then clicks the window's button N times, each time timing from the click to the
// dialog it opens being on screen, and prints one "click_ns <wall> cpu_ns <cpu>" line per click.
template <class AoClicar> int Sondar(QWidget* principal, int argc, char** argv, AoClicar clicar)
{
    principal->show();
    if (!EsperarExposta(principal))
        return 2;
    std::printf("shown_ns %lld peak_kb %ld\n", static_cast<long long>(AgoraNs()), PicoDeMemoriaKb());
    const int cliques = argc >= 3 && std::string_view(argv[1]) == "clicks" ? std::atoi(argv[2]) : 0;
    for (int i = 0; i < cliques; ++i) {
        const TDuracaoDoClique d = CronometrarAteModalExposto(clicar);
        std::printf("click_ns %lld cpu_ns %lld\n", static_cast<long long>(d.parede), static_cast<long long>(d.cpu));
    }
    std::fflush(stdout);
    return 0;
}
