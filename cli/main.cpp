// SPDX-License-Identifier: MIT
// casas-cli: the program's figures on a terminal. It replays clicks on the windows' two
// buttons over the same model and writes, as each completes, what the results window would
// show; it can trace every search trial, sum up every search and draw a picture of the run.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Argumentos.h"
#include "DadosDoGrafico.h"
#include "Escritor.h"
#include "Grafico.h"
#include "LeitorDeAcoes.h"
#include "Random.h"
#include "Saida.h"
#include "Sessao.h"

namespace {

// Usage errors: the reason, and where to read more. Exit code 2.
int ErroDeUso(const std::string& mensagem)
{
    std::cerr << "casas-cli: " << mensagem << "\nTry 'casas-cli --help' for more information.\n";
    return 2;
}

// Any other failure: one message. Exit code 1.
int Falha(const std::string& mensagem)
{
    std::cerr << "casas-cli: " << mensagem << "\n";
    return 1;
}

// Whether a path names the file that an open descriptor writes to.
bool MesmoArquivo(const std::string& caminho, int descritor)
{
    struct stat a {};
    struct stat b {};
    return ::stat(caminho.c_str(), &a) == 0 && ::fstat(descritor, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Where the trace goes: standard output (for "-", or a path that is the file standard output
// already writes to: it keeps that stream, so nothing tears and nothing is wiped), or a file
// of its own, emptied first.
struct TDestinoDoRastro {
    std::FILE* arquivo = nullptr;
    bool proprio = false; // opened here, closed here
};

TDestinoDoRastro AbrirRastro(const std::string& caminho)
{
    if (caminho == kPadrao || MesmoArquivo(caminho, STDOUT_FILENO))
        return {stdout, false};
    std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
    if (arquivo == nullptr)
        throw std::runtime_error("cannot write the trace file '" + caminho + "': " + std::strerror(errno));
    return {arquivo, true};
}

// Where the actions come from, in order, one at a time.
class TFonteDeAcoes {
public:
    explicit TFonteDeAcoes(const TPedido& pedido) : daLinha_(pedido.acoes)
    {
        if (!pedido.arquivoDeAcoes)
            return;
        nome_ = *pedido.arquivoDeAcoes;
        std::istream* entrada = &std::cin;
        if (nome_ != kPadrao) {
            arquivo_ = std::make_unique<std::ifstream>(nome_);
            if (!*arquivo_)
                throw std::runtime_error("cannot read the actions file '" + nome_ + "': " + std::strerror(errno));
            entrada = arquivo_.get();
        } else
            nome_ = "standard input";
        leitor_ = std::make_unique<TLeitorDeAcoes>(*entrada);
    }

    std::optional<TAcao> Proxima()
    {
        if (leitor_)
            return leitor_->Proxima();
        if (proxima_ < daLinha_.size())
            return daLinha_[proxima_++];
        return std::nullopt;
    }
    const std::string& Nome() const { return nome_; }

private:
    const std::vector<TAcao>& daLinha_;
    std::size_t proxima_ = 0;
    std::string nome_;
    std::unique_ptr<std::ifstream> arquivo_;
    std::unique_ptr<TLeitorDeAcoes> leitor_;
};

std::string Comando(int argc, char** argv)
{
    std::string comando = "casas-cli";
    for (int i = 1; i < argc; ++i)
        comando += std::string(" ") + argv[i];
    return comando.size() > 90 ? comando.substr(0, 87) + "..." : comando;
}

int Executar(const TPedido& pedido, const std::string& comando)
{
    TEscritor saida(stdout);
    if (pedido.ajuda || pedido.versao) {
        saida.Escrever(pedido.ajuda ? Uso() : std::string("casas-cli ") + CASAS_VERSION + "\n");
        saida.Descarregar();
        return 0;
    }
    if (pedido.rastro && *pedido.rastro != kPadrao && MesmoArquivo(*pedido.rastro, STDERR_FILENO))
        return ErroDeUso("--trace names the file that error messages go to");

    TFonteDeAcoes acoes(pedido);
    std::optional<TDestinoDoRastro> destino;
    std::unique_ptr<TEscritor> rastro;
    if (pedido.rastro) {
        destino = AbrirRastro(*pedido.rastro);
        rastro = std::make_unique<TEscritor>(destino->arquivo);
        rastro->Escrever(CabecalhoDoRastro());
    }
    std::unique_ptr<TDadosDoGrafico> grafico;
    if (pedido.grafico) {
        grafico = std::make_unique<TDadosDoGrafico>();
        grafico->comando = comando;
    }

    TSessao sessao(rastro || grafico ? [&](const TLinhaDeRastro& l) {
        if (rastro)
            rastro->Escrever(ComoRastro(l));
        if (grafico)
            grafico->Acrescentar(l);
    }
                                     : std::function<void(const TLinhaDeRastro&)>());
    RandomState = pedido.estado;
    TVistas vistas(saida, pedido.formato, pedido.estatisticas);
    vistas.Comecar();
    try {
        while (const std::optional<TAcao> acao = acoes.Proxima()) {
            const TFoto foto = sessao.Executar(*acao);
            const bool comResumo = pedido.estatisticas && foto.acao == TAcao::Busca;
            if (rastro)
                rastro->Descarregar();
            vistas.Escrever(foto, comResumo ? &*sessao.UltimoResumo() : nullptr);
            if (grafico)
                grafico->Registrar(foto);
        }
    } catch (const EAcaoInvalida& e) {
        vistas.Terminar(); // what ran stays written, a JSON array closed
        return ErroDeUso(acoes.Nome() + ":" + std::to_string(e.linha) + ": " + e.mensagem);
    }
    vistas.Terminar();
    if (destino && destino->proprio && std::fclose(destino->arquivo) != 0)
        throw EErroDeEscrita{std::strerror(errno)};
    if (grafico) {
        if (grafico->buscas == 0)
            return ErroDeUso("--plot: nothing to plot, since no 'search' was among the actions");
        DesenharGrafico(*grafico, *pedido.grafico, pedido.formatoDoGrafico);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TPedido pedido;
    try {
        pedido = LerArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EArgumentoInvalido& e) {
        return ErroDeUso(e.mensagem);
    }
    try {
        return Executar(pedido, Comando(argc, argv));
    } catch (const EErroDeEscrita& e) {
        return Falha("write error: " + e.motivo);
    } catch (const std::exception& e) {
        return Falha(e.what());
    }
}
