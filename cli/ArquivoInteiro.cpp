// SPDX-License-Identifier: MIT
#include "ArquivoInteiro.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Falhar(const std::string& caminho, int erro)
{
    throw EErroDeEscrita{caminho, std::strerror(erro)};
}

// The file a path leads to once symbolic links are followed: a link's target is written, and
// the link stays. A path that leads nowhere yet is its own target.
std::string Alvo(const std::string& caminho)
{
    char* real = ::realpath(caminho.c_str(), nullptr);
    if (real == nullptr)
        return caminho;
    std::string alvo(real);
    std::free(real);
    return alvo;
}

std::string Pasta(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string Nome(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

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

void EscreverDireto(const std::string& caminho, const std::string& alvo, std::string_view bytes)
{
    const int descritor = ::open(alvo.c_str(), O_WRONLY | O_CLOEXEC);
    if (descritor < 0)
        Falhar(caminho, errno);
    const bool escreveu = EscreverTudo(descritor, bytes);
    const int erro = errno;
    if (::close(descritor) != 0 && escreveu)
        Falhar(caminho, errno);
    if (!escreveu)
        Falhar(caminho, erro);
}

// The permissions a new file gets from the user's umask, as the shell's redirection gives them.
mode_t ModoDeArquivoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

void EscreverPorTemporario(const std::string& caminho, const std::string& alvo, const struct stat* antigo,
                           std::string_view bytes)
{
    std::string temporario = Pasta(alvo) + "/." + Nome(alvo) + ".XXXXXX";
    const int descritor = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (descritor < 0)
        Falhar(caminho, errno);
    const mode_t modo = antigo != nullptr ? (antigo->st_mode & 07777) : ModoDeArquivoNovo();
    const bool escreveu = ::fchmod(descritor, modo) == 0 && EscreverTudo(descritor, bytes) && ::fsync(descritor) == 0;
    int erro = errno;
    const bool fechou = ::close(descritor) == 0;
    if (escreveu && !fechou)
        erro = errno;
    if (!escreveu || !fechou || ::rename(temporario.c_str(), alvo.c_str()) != 0) {
        if (escreveu && fechou)
            erro = errno;
        ::unlink(temporario.c_str());
        Falhar(caminho, erro);
    }
}

} // namespace

void ConferirDestino(const std::string& caminho)
{
    const std::string alvo = Alvo(caminho);
    struct stat estado {};
    if (::stat(alvo.c_str(), &estado) == 0) {
        if (S_ISDIR(estado.st_mode))
            Falhar(caminho, EISDIR);
        if (!S_ISREG(estado.st_mode)) {
            if (::access(alvo.c_str(), W_OK) != 0)
                Falhar(caminho, errno);
            return;
        }
    } else if (errno != ENOENT) {
        Falhar(caminho, errno);
    }
    const std::string pasta = Pasta(alvo);
    struct stat daPasta {};
    if (::stat(pasta.c_str(), &daPasta) != 0)
        Falhar(caminho, errno);
    if (!S_ISDIR(daPasta.st_mode))
        Falhar(caminho, ENOTDIR);
    if (::access(pasta.c_str(), W_OK | X_OK) != 0)
        Falhar(caminho, errno);
}

void EscreverInteiro(const std::string& caminho, std::string_view bytes)
{
    const std::string alvo = Alvo(caminho);
    struct stat estado {};
    const bool existe = ::stat(alvo.c_str(), &estado) == 0;
    if (existe && S_ISDIR(estado.st_mode))
        Falhar(caminho, EISDIR);
    if (existe && !S_ISREG(estado.st_mode))
        EscreverDireto(caminho, alvo, bytes);
    else
        EscreverPorTemporario(caminho, alvo, existe ? &estado : nullptr, bytes);
}
