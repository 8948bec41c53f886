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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Argumentos.h"
#include "ArquivoInteiro.h"
#include "CarregadorDoGrafico.h"
#include "ConflitosDeSaida.h"
#include "DadosDoGrafico.h"
#include "Destino.h"
#include "Escritor.h"
#include "Falhas.h"
#include "Interrupcao.h"
#include "Laboratorio.h"
#include "LeitorDeAcoes.h"
#include "Palavras.h"
#include "Progresso.h"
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

// The trace's stream: standard output's own, or the --trace file, emptied only now that every
// check has passed.
std::FILE* AbrirRastro(const TPedido& pedido, const TConflitosDeSaida& saidas, const TDestino* destino)
{
    if (!pedido.rastro)
        return nullptr;
    if (saidas.RastroNaSaidaPadrao())
        return stdout;
    const std::string& caminho = *pedido.rastro;
    int descritor = -1;
    if (destino->Existe()) {
        if (S_ISREG(destino->Estado().st_mode) && ::ftruncate(destino->Descritor(), 0) != 0)
            throw EErroDeEscrita{caminho, std::strerror(errno)};
        descritor = ::fcntl(destino->Descritor(), F_DUPFD_CLOEXEC, 0);
    } else {
        descritor = ::open(destino->Alvo().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    std::FILE* arquivo = descritor >= 0 ? ::fdopen(descritor, "wb") : nullptr;
    if (arquivo == nullptr)
        throw EErroDeEscrita{caminho, std::strerror(errno)};
    return arquivo;
}

// The run itself, once every check has passed: the actions one by one, each view written as its
// action completes; then the picture.
int Rodar(const TPedido& pedido, const std::string& comando, TLeitorDeAcoes& acoes, std::FILE* arquivoDoRastro,
          const TDestino* destinoDoGrafico, const TBibliotecaDoGrafico* biblioteca)
{
    TEscritor saida(stdout);
    TEscritor erros(stderr);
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
    // With no views, the statistics asked for go to standard error, beside the messages.
    const bool resumosNoErro = pedido.estatisticas && pedido.formato == TFormato::Nenhum;
    const bool comProgresso = ProgressoNoTerminal(pedido);
    {
        TAcaoIninterrupta ininterrupta;
        vistas.Comecar();
        DefinirFechamento(vistas.Fechamento());
        // A signal that ends the run erases the progress line before any message.
        const std::string apagar(comProgresso ? kApagarALinha : "");
        if (pedido.grafico)
            DefinirAviso(apagar + "casas-cli: the run was stopped: the picture '" + Legivel(*pedido.grafico) +
                         "' was not written\n");
        else
            DefinirAviso(apagar);
    }
    // Whatever stops the run, what ran stays written and standard output parses (a JSON array
    // closed).
    try {
        // Erased as it goes out of scope, before any message below.
        TProgresso progresso(comProgresso);
        while (const std::optional<TAcao> acao = acoes.Proxima()) {
            TAcaoIninterrupta ininterrupta;
            const TFoto foto = sessao.Executar(*acao);
            const bool comResumo = pedido.estatisticas && foto.acao == TAcao::Busca;
            if (rastro)
                rastro->Descarregar();
            vistas.Escrever(foto, comResumo ? &*sessao.UltimoResumo() : nullptr);
            DefinirFechamento(vistas.Fechamento());
            if (comResumo && resumosNoErro) {
                erros.Escrever(ResumoDaBusca(*sessao.UltimoResumo()));
                erros.Descarregar();
            }
            progresso.Avancar(foto.acao == TAcao::Busca, acoes.Fracao());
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
        EscreverInteiro(*destinoDoGrafico, biblioteca->Desenhar(*grafico, pedido.formatoDoGrafico));
        TAcaoIninterrupta ininterrupta;
        DefinirAviso("");
        if (const nlink_t outros = destinoDoGrafico->OutrosNomes(); outros > 0 && destinoDoGrafico->Arquivo())
            erros.Escrever("casas-cli: '" + Legivel(*pedido.grafico) +
                           "' was written as a new file: its other hard links (" + std::to_string(outros) +
                           ") keep the old picture\n");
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
    // leaves every file as it was, and a run that goes ahead can write everything it was asked to.
    std::unique_ptr<TDestino> destinoDoRastro, destinoDoGrafico;
    if (pedido.rastro && *pedido.rastro != kPadrao)
        destinoDoRastro = std::make_unique<TDestino>(*pedido.rastro);
    if (pedido.grafico)
        destinoDoGrafico = std::make_unique<TDestino>(*pedido.grafico);
    const TConflitosDeSaida saidas(pedido, destinoDoRastro.get(), destinoDoGrafico.get());
    if (const std::optional<std::string> conflito = saidas.Conflito())
        return ErroDeUso(*conflito);
    std::optional<TBibliotecaDoGrafico> biblioteca;
    if (pedido.grafico)
        biblioteca.emplace();
    std::optional<TLeitorDeAcoes> acoes;
    try {
        acoes.emplace(pedido);
    } catch (const EErroDeLeitura& e) {
        return Falha(*pedido.arquivoDeAcoes + ": " + e.motivo);
    }
    std::FILE* rastro = AbrirRastro(pedido, saidas, destinoDoRastro.get());
    return Rodar(pedido, comando, *acoes, rastro, destinoDoGrafico.get(), biblioteca ? &*biblioteca : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit ends a write with an error that is reported like any other, rather than
    // killing the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Installed before anything is opened, so that every way out of a run goes past them.
    InstalarInterrupcao();
    // The laboratory has options of its own, and leaves the program's figures alone.
    if (argc > 1 && std::strcmp(argv[1], "lab") == 0)
        return ExecutarLaboratorio(std::vector<std::string>(argv + 2, argv + argc));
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
