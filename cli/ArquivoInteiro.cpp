// SPDX-License-Identifier: MIT
#include "ArquivoInteiro.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Interrupcao.h"

namespace {

[[noreturn]] void Falhar(const std::string& caminho, int erro)
{
    throw EErroDeEscrita{caminho, std::strerror(erro)};
}

constexpr std::string_view kSufixo = ".XXXXXX"; // mkostemp's

// Writes every byte, going on after a signal; false, with errno set, on a failure.
bool EscreverTudo(int descritor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t escritos = ::write(descritor, bytes.data(), bytes.size());
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0) {
            if (escritos == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

// The permissions a new file gets from the user's umask, as the shell's redirection gives them.
mode_t ModoDeArquivoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

void EscreverPorTemporario(const TDestino& destino, std::string_view bytes)
{
    const std::string& alvo = destino.Alvo();
    const std::size_t barra = alvo.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : alvo.substr(0, barra);
    const long maximo = ::pathconf(pasta.c_str(), _PC_NAME_MAX);
    std::string temporario = NomeTemporario(alvo, maximo > 0 ? static_cast<std::size_t>(maximo) : 255);
    int descritor = -1;
    {
        // The file is known to the signals' handler from the moment it exists.
        TAcaoIninterrupta ininterrupta;
        descritor = ::mkostemp(temporario.data(), O_CLOEXEC);
        if (descritor < 0)
            Falhar(destino.Caminho(), errno);
        DefinirTemporario(temporario);
    }
    const mode_t modo = destino.Existe() ? (destino.Estado().st_mode & 07777) : ModoDeArquivoNovo();
    const bool escreveu = ::fchmod(descritor, modo) == 0 && EscreverTudo(descritor, bytes) && ::fsync(descritor) == 0;
    int erro = errno;
    const bool fechou = ::close(descritor) == 0;
    if (escreveu && !fechou)
        erro = errno;
    TAcaoIninterrupta ininterrupta;
    const bool renomeou = escreveu && fechou && ::rename(temporario.c_str(), alvo.c_str()) == 0;
    if (escreveu && fechou && !renomeou)
        erro = errno;
    if (!renomeou)
        ::unlink(temporario.c_str());
    DefinirTemporario("");
    // In place now: a signal from here on has nothing left undone to tell of.
    if (renomeou)
        DefinirAviso("");
    if (!renomeou)
        Falhar(destino.Caminho(), erro);
}

} // namespace

std::string NomeTemporario(const std::string& alvo, std::size_t nomeMaximo)
{
    const std::size_t barra = alvo.rfind('/');
    const std::string pasta = barra == std::string::npos ? "" : alvo.substr(0, barra + 1);
    std::string nome = barra == std::string::npos ? alvo : alvo.substr(barra + 1);
    // "." + name + ".XXXXXX", the name cut as much as it takes to fit.
    const std::size_t cabe = nomeMaximo > 1 + kSufixo.size() ? nomeMaximo - 1 - kSufixo.size() : 0;
    if (nome.size() > cabe)
        nome.resize(cabe);
    return pasta + "." + nome + std::string(kSufixo);
}

void EscreverInteiro(const TDestino& destino, std::string_view bytes)
{
    if (destino.Arquivo()) {
        EscreverPorTemporario(destino, bytes);
        return;
    }
    if (!EscreverTudo(destino.Descritor(), bytes))
        Falhar(destino.Caminho(), errno);
}
