// SPDX-License-Identifier: MIT
#include "Laboratorio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <unistd.h>

#include "ArquivoInteiro.h"
#include "ComparacaoDoLaboratorio.h"
#include "Destino.h"
#include "GraficoDaComparacao.h"
#include "PedidoDoLaboratorio.h"
#include "SaidaDoLaboratorio.h"

namespace {

// Gives back an exit status, 0 or 1, so a caller can return it unchanged.
int Escrever(const std::string& texto)
{
    // fwrite may only fill stdio's buffer, so the flush is what reveals a full disk while the
    // status can still say so.
    if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "casas-cli: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

int ErroDeUso(const std::string& mensagem)
{
    std::fprintf(stderr, "casas-cli lab: %s\nTry 'casas-cli lab --help' for more information.\n", mensagem.c_str());
    return 2;
}

int Falha(const std::string& mensagem)
{
    std::fprintf(stderr, "casas-cli lab: %s\n", mensagem.c_str());
    return 1;
}

// With file "a.png" and reason "No space left on device" this prints "casas-cli lab: cannot write
// 'a.png': No space left on device"; an empty file name gives the plain "write error: " form.
int NaoGravado(const EErroDeEscrita& e)
{
    return Falha(e.arquivo.empty() ? "write error: " + e.motivo : "cannot write '" + e.arquivo + "': " + e.motivo);
}

} // namespace

int ExecutarLaboratorio(const std::vector<std::string>& argumentos, const TCarregarPintor& carregar)
{
    TPedidoDoLaboratorio pedido;
    try {
        pedido = LerPedidoDoLaboratorio(argumentos);
    } catch (const EPedidoInvalido& e) {
        return ErroDeUso(e.mensagem);
    }
    if (pedido.ajuda)
        return Escrever(UsoDoLaboratorio());
    // The picture's file and library are checked before anything runs.
    std::unique_ptr<TDestino> destino;
    TPintorDoLaboratorio pintar;
    if (pedido.grafico) {
        // Calling an empty std::function would throw, so this is tested first, before the
        // destination is made.
        if (!carregar)
            return ErroDeUso("--plot: this build of casas-cli draws no pictures");
        try {
            destino = std::make_unique<TDestino>(*pedido.grafico);
        } catch (const EErroDeEscrita& e) {
            return NaoGravado(e);
        }
        // A destination with no identity passes without being compared; a match would mix the
        // picture's bytes with the comparison's text.
        if (destino->Identidade() && destino->Identidade() == IdentidadeDoDescritor(STDOUT_FILENO))
            return ErroDeUso("--plot: '" + *pedido.grafico + "' is the standard output, where the comparison goes");
        try {
            pintar = carregar();
        } catch (const std::exception& e) {
            return Falha(e.what());
        }
    }
    try {
        const TComparacao comparacao = Comparar(pedido, pedido.linhas);
        // The text goes out before the picture is painted: if it fails, nothing is painted, and if
        // the picture fails later, the comparison is already printed though the status is 1.
        if (const int erro = Escrever(EscreverComparacao(comparacao, pedido)); erro != 0)
            return erro;
        if (destino)
            EscreverInteiro(*destino,
                            pintar(MarcasDaComparacao(comparacao, TIdiomaDoGrafico::Ingles), pedido.formatoDoGrafico));
        return 0;
    } catch (const EErroDeEscrita& e) {
        return NaoGravado(e);
    } catch (const std::exception& e) {
        // A painter's std::runtime_error ends here, as status 1.
        return Falha(e.what());
    }
}
