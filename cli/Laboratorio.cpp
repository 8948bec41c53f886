// SPDX-License-Identifier: MIT
#include "Laboratorio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "ComparacaoDoLaboratorio.h"
#include "PedidoDoLaboratorio.h"
#include "SaidaDoLaboratorio.h"

namespace {

// Runs the laboratory command: the arguments become a request, the comparison becomes one text,
// and Escrever puts it on standard output and gives the exit status.
int Escrever(const std::string& texto)
{
    // The flush brings out a failure that stdio's buffering could hide until exit, so a full disk
    // gives 1, not 0.
    if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "casas-cli: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int ExecutarLaboratorio(const std::vector<std::string>& argumentos)
{
    TPedidoDoLaboratorio pedido;
    try {
        pedido = LerPedidoDoLaboratorio(argumentos);
    } catch (const EPedidoInvalido& e) {
        std::fprintf(stderr, "casas-cli lab: %s\nTry 'casas-cli lab --help' for more information.\n",
                     e.mensagem.c_str());
        return 2;
    }
    // Help ends here, before any comparison, and still gives 1 if it cannot be written.
    if (pedido.ajuda)
        return Escrever(UsoDoLaboratorio());
    try {
        return Escrever(EscreverComparacao(Comparar(pedido, pedido.linhas), pedido));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "casas-cli lab: %s\n", e.what());
        return 1;
    }
}
