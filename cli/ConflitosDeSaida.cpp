// SPDX-License-Identifier: MIT
#include "ConflitosDeSaida.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Palavras.h"

namespace {

// Gives the --format word for the views that may not share standard output with a trace. Tabela
// and Nenhum give nothing, so Conflito lets a trace go beside either.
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

// The input's identity where writing to it would destroy it: a regular file's.
std::optional<TIdentidade> DeArquivo(const std::optional<TIdentidade>& identidade, const struct stat& estado)
{
    return S_ISREG(estado.st_mode) ? identidade : std::nullopt;
}

// "-" is judged by the open descriptor, a path by stat, which follows links, so a link and its
// target count as one file. An input that is missing or not a regular file has no identity and
// conflicts with nothing.
std::optional<TIdentidade> DaEntrada(const std::string& caminho)
{
    struct stat estado {};
    if (caminho == kPadrao)
        return ::fstat(STDIN_FILENO, &estado) == 0 ? DeArquivo(IdentidadeDoDescritor(STDIN_FILENO), estado)
                                                   : std::nullopt;
    if (::stat(caminho.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode))
        return std::nullopt;
    return TIdentidade{estado.st_dev, estado.st_ino};
}

} // namespace

// Keeps a reference to `pedido`, which must outlive this object. A stream left without an identity
// matches nothing in Mesmo.
TConflitosDeSaida::TConflitosDeSaida(const TPedido& pedido, const TDestino* rastro, const TDestino* grafico)
    : pedido_(pedido)
{
    saida_ = IdentidadeDoDescritor(STDOUT_FILENO);
    // Error messages on a terminal interleave harmlessly with whatever else it shows.
    if (!::isatty(STDERR_FILENO))
        erro_ = IdentidadeDoDescritor(STDERR_FILENO);
    if (pedido.arquivoDeAcoes) {
        const bool padrao = *pedido.arquivoDeAcoes == kPadrao;
        nomeDaEntrada_ =
            padrao ? "the actions' standard input" : "the actions file '" + Legivel(*pedido.arquivoDeAcoes) + "'";
        entrada_ = DaEntrada(*pedido.arquivoDeAcoes);
    }
    if (pedido.rastro)
        rastro_ = *pedido.rastro == kPadrao ? saida_ : rastro != nullptr ? rastro->Identidade() : std::nullopt;
    // Two files yet to be made have no descriptor and so no identity; only folder and name show
    // that "out" and "./out" are one.
    if (rastro != nullptr)
        lugarDoRastro_ = rastro->Lugar();
    if (grafico != nullptr) {
        grafico_ = grafico->Identidade();
        lugarDoGrafico_ = grafico->Lugar();
    }
}

bool TConflitosDeSaida::RastroNaSaidaPadrao() const
{
    // "-" is tested by itself because standard output may have no identity, as with /dev/null, and
    // Mesmo would then say no.
    return pedido_.rastro && (*pedido_.rastro == kPadrao || Mesmo(rastro_, saida_));
}

// The first conflict found is the one told, those that would harm the input before the rest.
std::optional<std::string> TConflitosDeSaida::Conflito() const
{
    const std::string& entrada = nomeDaEntrada_;
    if (Mesmo(entrada_, saida_))
        return entrada + " is standard output too: the views would write over the actions";
    if (Mesmo(entrada_, rastro_))
        return entrada + " is the --trace file too: the trace would write over the actions";
    if (Mesmo(entrada_, grafico_))
        return entrada + " is the --plot file too: the picture would replace the actions";
    // Identities catch one existing file under two hard links, places catch new files. The place
    // is tested for presence first, since two empty optionals compare equal.
    if (Mesmo(rastro_, grafico_) || (lugarDoRastro_ && lugarDoRastro_ == lugarDoGrafico_))
        return "--trace and --plot name the same file";
    // The picture alone may go to standard output; beside views or a trace it would be torn.
    if (Mesmo(grafico_, saida_) && (pedido_.formato != TFormato::Nenhum || RastroNaSaidaPadrao()))
        return "the --plot file is standard output: the picture would be mixed with the views; use --format none";
    if (Mesmo(grafico_, erro_))
        return "the --plot file is where error messages go";
    // With "--trace - 2>&1" into a file, both identities are the same; the first test lets that
    // run through.
    if (!RastroNaSaidaPadrao() && Mesmo(rastro_, erro_))
        return "--trace names the file that error messages go to";
    if (const std::optional<std::string> formato = NaSaidaPadrao(pedido_.formato); formato && RastroNaSaidaPadrao())
        return "the trace would go to standard output, mixed with the --format " + *formato +
               " views; use --format none with --trace -, or give --trace a file";
    return std::nullopt;
}
