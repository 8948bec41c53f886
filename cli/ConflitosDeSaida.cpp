// SPDX-License-Identifier: MIT
#include "ConflitosDeSaida.h"

#include <sys/stat.h>
#include <unistd.h>

#include "Palavras.h"

namespace {

std::optional<std::string> NaSaidaPadrao(TFormato formato)
{
    switch (formato) {
    case TFormato::Csv:
        return "csv";
    case TFormato::Json:
        return "json";
    case TFormato::JsonLines:
        return "jsonl";
    case TFormato::Tabela:
    case TFormato::Nenhum:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<TConflitosDeSaida::TIdentidade> TConflitosDeSaida::DoCaminho(const std::string& caminho)
{
    struct stat estado {};
    if (::stat(caminho.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode))
        return std::nullopt;
    return TIdentidade{estado.st_dev, estado.st_ino};
}

std::optional<TConflitosDeSaida::TIdentidade> TConflitosDeSaida::DoDescritor(int descritor)
{
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode))
        return std::nullopt;
    return TIdentidade{estado.st_dev, estado.st_ino};
}

TConflitosDeSaida::TConflitosDeSaida(const TPedido& pedido) : pedido_(pedido)
{
    saida_ = DoDescritor(STDOUT_FILENO);
    erro_ = DoDescritor(STDERR_FILENO);
    if (pedido.arquivoDeAcoes) {
        const bool padrao = *pedido.arquivoDeAcoes == kPadrao;
        nomeDaEntrada_ =
            padrao ? "the actions' standard input" : "the actions file '" + Legivel(*pedido.arquivoDeAcoes) + "'";
        entrada_ = padrao ? DoDescritor(STDIN_FILENO) : DoCaminho(*pedido.arquivoDeAcoes);
    }
    if (pedido.rastro)
        rastro_ = *pedido.rastro == kPadrao ? saida_ : DoCaminho(*pedido.rastro);
    if (pedido.grafico)
        grafico_ = DoCaminho(*pedido.grafico);
}

bool TConflitosDeSaida::RastroNaSaidaPadrao() const
{
    return pedido_.rastro && (*pedido_.rastro == kPadrao || Mesmo(rastro_, saida_));
}

std::optional<std::string> TConflitosDeSaida::Conflito() const
{
    const std::string& entrada = nomeDaEntrada_;
    if (Mesmo(entrada_, saida_))
        return entrada + " is standard output too: the views would write over the actions";
    if (Mesmo(entrada_, rastro_))
        return entrada + " is the --trace file too: the trace would write over the actions";
    if (Mesmo(entrada_, grafico_))
        return entrada + " is the --plot file too: the picture would replace the actions";
    if (Mesmo(grafico_, saida_))
        return "the --plot file is standard output's file: the picture would replace the views";
    if (Mesmo(rastro_, grafico_))
        return "--trace and --plot name the same file";
    if (!RastroNaSaidaPadrao() && Mesmo(rastro_, erro_))
        return "--trace names the file that error messages go to";
    if (const std::optional<std::string> formato = NaSaidaPadrao(pedido_.formato); formato && RastroNaSaidaPadrao())
        return "the trace would go to standard output, mixed with the --format " + *formato +
               " views; use --format none with --trace -, or give --trace a file";
    return std::nullopt;
}
