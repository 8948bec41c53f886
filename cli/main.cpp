// SPDX-License-Identifier: MIT
// casas-cli: the program's figures on a terminal. It replays clicks on the windows' two
// buttons over the same model and writes, as each completes, what the results window would
// show; it can trace every search trial, sum up every search and draw a picture of the run.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Argumentos.h"
#include "ArquivoInteiro.h"
#include "CarregadorDoGrafico.h"
#include "ConflitosDeSaida.h"
#include "DadosDoGrafico.h"
#include "Escritor.h"
#include "Falhas.h"
#include "Interrupcao.h"
#include "LeitorDeAcoes.h"
#include "Random.h"
#include "Sessao.h"
#include "Vistas.h"

namespace {

// Usage errors: the reason, and where to read more. Exit code 2.
int ErroDeUso(const std::string& mensagem)
{
    std::fprintf(stderr, "casas-cli: %s\nTry 'casas-cli --help' for more information.\n", mensagem.c_str());
    return 2;
}

// Any other failure: one message. Exit code 1.
int Falha(const std::string& mensagem)
{
    std::fprintf(stderr, "casas-cli: %s\n", mensagem.c_str());
    return 1;
}

// A failed write names its file; standard output's failures are plain write errors.
int NaoGravado(const EErroDeEscrita& e)
{
    return Falha(e.arquivo.empty() ? "write error: " + e.motivo : "cannot write '" + e.arquivo + "': " + e.motivo);
}

// Closes what standard output needs closed, once: a signal that comes meanwhile waits, and then
// finds nothing left to close.
void Terminar(TVistas& vistas)
{
    TAcaoIninterrupta ininterrupta;
    vistas.Terminar();
    DefinirFechamento("");
}

std::string Comando(int argc, char** argv)
{
    std::string comando = "casas-cli";
    for (int i = 1; i < argc; ++i)
        comando += std::string(" ") + argv[i];
    return comando;
}

// The run itself, once every check has passed: the actions one by one, each view written as its
// action completes; then the picture.
int Rodar(const TPedido& pedido, const std::string& comando, TLeitorDeAcoes& acoes, std::FILE* arquivoDoRastro)
{
    TEscritor saida(stdout);
    std::unique_ptr<TEscritor> rastro;
    if (arquivoDoRastro != nullptr) {
        rastro =
            std::make_unique<TEscritor>(arquivoDoRastro, arquivoDoRastro == stdout ? std::string() : *pedido.rastro);
        rastro->Escrever(CabecalhoDoRastro());
    }
    std::unique_ptr<TDadosDoGrafico> grafico;
    if (pedido.grafico) {
        grafico = std::make_unique<TDadosDoGrafico>();
        grafico->comando = comando;
    }
    TDestinosDaGravacao destinos;
    if (rastro)
        destinos.rastro = [&rastro](const TLinhaDeRastro& l) { rastro->Escrever(ComoRastro(l)); };
    destinos.grafico = grafico.get();
    TSessao sessao(std::move(destinos));
    RandomState = pedido.estado;
    TVistas vistas(saida, pedido.formato, pedido.estatisticas);
    {
        TAcaoIninterrupta ininterrupta;
        vistas.Comecar();
        DefinirFechamento(vistas.Fechamento());
    }
    // Whatever stops the run, what ran stays written and standard output parses (a JSON array
    // closed).
    try {
        while (const std::optional<TAcao> acao = acoes.Proxima()) {
            TAcaoIninterrupta ininterrupta;
            const TFoto foto = sessao.Executar(*acao);
            const bool comResumo = pedido.estatisticas && foto.acao == TAcao::Busca;
            if (rastro)
                rastro->Descarregar();
            vistas.Escrever(foto, comResumo ? &*sessao.UltimoResumo() : nullptr);
            DefinirFechamento(vistas.Fechamento());
        }
    } catch (const EAcaoInvalida& e) {
        Terminar(vistas);
        return ErroDeUso(acoes.Nome() + ":" + std::to_string(e.linha) + ": " + e.mensagem);
    } catch (const EErroDeLeitura& e) {
        Terminar(vistas);
        return Falha(acoes.Nome() + ": " + e.motivo);
    }
    Terminar(vistas);
    if (rastro && arquivoDoRastro != stdout && std::fclose(arquivoDoRastro) != 0)
        throw EErroDeEscrita{*pedido.rastro, std::strerror(errno)};
    if (grafico) {
        if (grafico->buscas == 0)
            return ErroDeUso("--plot: nothing to plot, since no 'search' was among the actions");
        EscreverInteiro(*pedido.grafico, DesenharComABiblioteca(*grafico, pedido.formatoDoGrafico));
    }
    return 0;
}

int Executar(const TPedido& pedido, const std::string& comando)
{
    if (pedido.ajuda || pedido.versao) {
        TEscritor saida(stdout);
        saida.Escrever(pedido.ajuda ? Uso() : Versao());
        saida.Descarregar();
        return 0;
    }
    if (pedido.grafico && !HaGraficos())
        return ErroDeUso("--plot: this build of casas-cli draws no pictures");

    // Every check that needs the files themselves comes before any action runs: a refused run
    // leaves every file as it was.
    const TConflitosDeSaida saidas(pedido);
    if (const std::optional<std::string> conflito = saidas.Conflito())
        return ErroDeUso(*conflito);
    if (pedido.grafico) {
        try {
            ConferirDestino(*pedido.grafico);
        } catch (const EErroDeEscrita& e) {
            return NaoGravado(e);
        }
    }
    std::optional<TLeitorDeAcoes> acoes;
    try {
        acoes.emplace(pedido);
    } catch (const EErroDeLeitura& e) {
        return Falha(*pedido.arquivoDeAcoes + ": " + e.motivo);
    }
    std::FILE* rastro = nullptr;
    if (pedido.rastro) {
        rastro = saidas.RastroNaSaidaPadrao() ? stdout : std::fopen(pedido.rastro->c_str(), "wb");
        if (rastro == nullptr)
            return Falha("cannot write '" + *pedido.rastro + "': " + std::strerror(errno));
    }
    return Rodar(pedido, comando, *acoes, rastro);
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit ends a write with an error that is reported like any other, rather than
    // killing the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    InstalarInterrupcao();
    TPedido pedido;
    try {
        pedido = LerArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EArgumentoInvalido& e) {
        return ErroDeUso(e.mensagem);
    }
    try {
        return Executar(pedido, Comando(argc, argv));
    } catch (const EErroDeEscrita& e) {
        return NaoGravado(e);
    } catch (const std::exception& e) {
        return Falha(e.what());
    }
}
