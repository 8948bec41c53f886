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
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Argumentos.h"
#include "ArquivoInteiro.h"
#include "BibliotecaDoLaboratorio.h"
#include "CarregadorDoGrafico.h"
#include "ConflitosDeSaida.h"
#include "DadosDoGrafico.h"
#include "Destino.h"
#include "Escritor.h"
#include "Falhas.h"
#include "Interrupcao.h"
#include "Laboratorio.h"
#include "LeitorDeAcoes.h"
#include "Padroes.h"
#include "Palavras.h"
#include "Progresso.h"
#include "Random.h"
#include "Sessao.h"
#include "VistaEmCsv.h"
#include "VistaEmTabela.h"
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
    // A signal while the close waits for a stalled reader finishes this very close.
    DefinirFechamento("");
    vistas.Terminar();
}

std::string Comando(int argc, char** argv)
{
    std::string comando = "casas-cli";
    for (int i = 1; i < argc; ++i)
        comando += std::string(" ") + argv[i];
    return comando;
}

// The trace's descriptor: standard output's own, or one of the --trace file's own (closed by the
// run), emptied only now that every check has passed.
int AbrirRastro(const TPedido& pedido, const TConflitosDeSaida& saidas, const TDestino* destino)
{
    if (!pedido.rastro)
        return -1;
    if (saidas.RastroNaSaidaPadrao())
        return STDOUT_FILENO;
    if (!destino->Existe())
        return destino->Criar();
    if (S_ISREG(destino->Estado().st_mode) && ::ftruncate(destino->Descritor(), 0) != 0)
        throw EErroDeEscrita{*pedido.rastro, std::strerror(errno)};
    const int descritor = ::fcntl(destino->Descritor(), F_DUPFD_CLOEXEC, 0);
    if (descritor < 0)
        throw EErroDeEscrita{*pedido.rastro, std::strerror(errno)};
    return descritor;
}

// The run itself, once every check has passed: the actions one by one, each view written as its
// action completes; then the picture.
int Rodar(const TPedido& pedido, const std::string& comando, TLeitorDeAcoes& acoes, int descritorDoRastro,
          const TDestino* destinoDoGrafico, const TBibliotecaDoGrafico* biblioteca)
{
    TEscritor saida(STDOUT_FILENO);
    TEscritor erros(STDERR_FILENO);
    std::unique_ptr<TEscritor> rastro;
    if (descritorDoRastro >= 0) {
        rastro = std::make_unique<TEscritor>(descritorDoRastro,
                                             descritorDoRastro == STDOUT_FILENO ? std::string() : *pedido.rastro);
        rastro->Escrever(CabecalhoDoRastro());
        rastro->Descarregar();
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
    const bool comProgresso =
        ProgressoNoTerminal(pedido, {descritorDoRastro, destinoDoGrafico ? destinoDoGrafico->Descritor() : -1});
    {
        TAcaoIninterrupta ininterrupta;
        vistas.Comecar();
        DefinirFechamento(vistas.Fechamento());
        // A signal that ends the run erases the progress line before any message.
        DefinirProgresso(comProgresso);
        if (pedido.grafico)
            DefinirAviso("casas-cli: the run was stopped: the picture '" + Legivel(*pedido.grafico) +
                         "' was not written\n");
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
    } catch (const std::bad_alloc&) {
        // What ran stays written and parses; the close needs no more memory than it has.
        Terminar(vistas);
        return Falha("out of memory: the run was stopped; the views of the actions done are written");
    }
    Terminar(vistas);
    if (rastro) {
        rastro->Descarregar();
        if (descritorDoRastro != STDOUT_FILENO && ::close(descritorDoRastro) != 0)
            throw EErroDeEscrita{*pedido.rastro, std::strerror(errno)};
    }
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
        erros.Descarregar();
    }
    return 0;
}

// What a closed standard stream means for the run: views with nowhere to go are refused before
// anything is written; actions read from a closed input are an error, not an empty run.
std::optional<int> ComPadroesFechados(const TPedido& pedido, const TPadroesFechados& fechados)
{
    const bool naSaida = pedido.ajuda || pedido.versao || pedido.formato != TFormato::Nenhum ||
                         (pedido.rastro && *pedido.rastro == kPadrao);
    if (fechados.saida && naSaida)
        return Falha("standard output is closed, so what goes there would be lost (--format none writes no views)");
    if (fechados.entrada && pedido.arquivoDeAcoes && *pedido.arquivoDeAcoes == kPadrao)
        return Falha(std::string("standard input: ") + std::strerror(EBADF));
    return std::nullopt;
}

// A regular actions file (standard input's too) is read through once before the run, from where
// the run will start reading it: a bad word anywhere in it is refused before an old trace is
// emptied, and a picture of a run with no search before the hours of searching. What cannot be
// read is left for the run to report.
std::optional<int> VerAcoesDoArquivo(const TPedido& pedido, const std::string& nome)
{
    if (!pedido.arquivoDeAcoes)
        return std::nullopt;
    const int descritor = *pedido.arquivoDeAcoes == kPadrao
                              ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                              : ::open(pedido.arquivoDeAcoes->c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct stat estado {};
    if (descritor < 0 || ::fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        if (descritor >= 0)
            ::close(descritor);
        return std::nullopt;
    }
    off_t posicao = std::max<off_t>(::lseek(descritor, 0, SEEK_CUR), 0);
    TLeitorDeAcoes leitor(
        [descritor, &posicao](char* destino, std::size_t maximo) {
            const ssize_t lidos = ::pread(descritor, destino, maximo, posicao);
            if (lidos < 0)
                throw EErroDeLeitura{std::strerror(errno)};
            posicao += lidos;
            return static_cast<std::size_t>(lidos);
        },
        nome);
    bool comBusca = false;
    std::optional<int> recusa;
    try {
        while (const std::optional<TAcao> acao = leitor.Proxima())
            comBusca = comBusca || *acao == TAcao::Busca;
        if (pedido.grafico && !comBusca)
            recusa = ErroDeUso("--plot: nothing to plot, since no 'search' is among the actions");
    } catch (const EAcaoInvalida& e) {
        recusa = ErroDeUso(nome + ":" + std::to_string(e.linha) + ": " + e.mensagem);
    } catch (const EErroDeLeitura&) {
    }
    ::close(descritor);
    return recusa;
}

int Executar(const TPedido& pedido, const std::string& comando, const TPadroesFechados& fechados)
{
    if (const std::optional<int> recusa = ComPadroesFechados(pedido, fechados))
        return *recusa;
    if (pedido.ajuda || pedido.versao) {
        TEscritor saida(STDOUT_FILENO);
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
        destinoDoRastro = std::make_unique<TDestino>(*pedido.rastro, TEscrita::NoLugar);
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
    if (const std::optional<int> recusa = VerAcoesDoArquivo(pedido, acoes->Nome()))
        return *recusa;
    const int rastro = AbrirRastro(pedido, saidas, destinoDoRastro.get());
    return Rodar(pedido, comando, *acoes, rastro, destinoDoGrafico.get(), biblioteca ? &*biblioteca : nullptr);
}

// The laboratory's painter, from the picture's library, where this build has one.
TCarregarPintor CarregarPintorDoLaboratorio()
{
    if (!HaGraficos())
        return {};
    return [] {
        auto biblioteca = std::make_shared<const TBibliotecaDoLaboratorio>();
        return TPintorDoLaboratorio([biblioteca](const TMarcasDoLaboratorio& marcas, TFormatoDoGrafico formato) {
            return biblioteca->Desenhar(marcas, formato);
        });
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything is opened: no file may take a closed standard stream's place.
    const TPadroesFechados fechados = ReservarPadroes();
    // Installed before anything is opened, so that every way out of a run goes past them.
    InstalarInterrupcao();
    // The laboratory has options of its own, and leaves the program's figures alone.
    if (argc > 1 && std::strcmp(argv[1], "lab") == 0)
        return ExecutarLaboratorio(std::vector<std::string>(argv + 2, argv + argc), CarregarPintorDoLaboratorio());
    TPedido pedido;
    try {
        pedido = LerArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EArgumentoInvalido& e) {
        return ErroDeUso(e.mensagem);
    }
    try {
        return Executar(pedido, Comando(argc, argv), fechados);
    } catch (const EErroDeEscrita& e) {
        return NaoGravado(e);
    } catch (const std::exception& e) {
        return Falha(e.what());
    }
}
