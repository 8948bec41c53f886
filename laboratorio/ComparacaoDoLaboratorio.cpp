// SPDX-License-Identifier: MIT
#include "ComparacaoDoLaboratorio.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Runs trabalho(i) for every i below total on the given number of threads; the first failure
// stops the handing out of work and is thrown again once every thread has ended.
template <class F> void EmParalelo(std::size_t total, std::uint32_t linhas, const F& trabalho)
{
    std::atomic<std::size_t> proximo{0};
    std::exception_ptr falha;
    std::mutex guarda;
    const auto executar = [&] {
        for (std::size_t i = proximo++; i < total; i = proximo++) {
            try {
                trabalho(i);
            } catch (...) {
                const std::lock_guard<std::mutex> trava(guarda);
                if (!falha)
                    falha = std::current_exception();
                proximo = total;
            }
        }
    };
    std::vector<std::thread> threads;
    try {
        for (std::uint32_t t = 1; t < linhas; ++t)
            threads.emplace_back(executar);
    } catch (const std::system_error&) {
        // A build or a machine without threads to spare: the threads there are do all the work,
        // to the same result.
    }
    executar();
    for (std::thread& t : threads)
        t.join();
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace

TComparacao Comparar(const TPedidoDoLaboratorio& pedido, std::uint32_t linhasDeExecucao)
{
    TComparacao c;
    c.problema = CriarProblema(pedido.instancia, pedido.regra);
    for (const TEsquema& esquema : pedido.esquemas)
        for (TTipoDeCorrida tipo : pedido.tipos)
            c.linhas.push_back({tipo, esquema, ContarTentativas(esquema), CalcularOtimo(c.problema, esquema.Pesos),
                                std::vector<TResultadoDaCorrida>(pedido.sementes)});

    if (linhasDeExecucao == 0)
        linhasDeExecucao = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t sementes = pedido.sementes;
    EmParalelo(c.linhas.size() * sementes, linhasDeExecucao, [&](std::size_t i) {
        TLinhaDaComparacao& linha = c.linhas[i / sementes];
        linha.corridas[i % sementes] =
            ExecutarCorrida(c.problema, linha.tipo, linha.esquema, static_cast<std::uint32_t>(i % sementes));
    });
    return c;
}
