// SPDX-License-Identifier: MIT
#include "ArquivoInteiro.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#if !defined(__EMSCRIPTEN__)
#include <sys/xattr.h>
#endif
#include <unistd.h>
#include <vector>

#include "Interrupcao.h"

namespace {

[[noreturn]] void Falhar(const std::string& caminho, int erro)
{
    throw EErroDeEscrita{caminho, std::strerror(erro)};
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

// The permissions a new file gets from the user's umask, as the shell's redirection gives them.
mode_t ModoDeArquivoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

// The old file's extended attributes (its access lists among them) on the new one, where the file
// system and the user allow each; what cannot be copied is left, as cp -p leaves it.
void CopiarAtributos([[maybe_unused]] int de, [[maybe_unused]] int para)
{
#if !defined(__EMSCRIPTEN__) // node's file system, under the page's build, keeps no such attributes
    const ssize_t tamanho = ::flistxattr(de, nullptr, 0);
    if (tamanho <= 0)
        return;
    std::vector<char> nomes(static_cast<std::size_t>(tamanho));
    const ssize_t lidos = ::flistxattr(de, nomes.data(), nomes.size());
    for (std::size_t i = 0; lidos > 0 && i < static_cast<std::size_t>(lidos); i += std::strlen(&nomes[i]) + 1) {
        const char* nome = &nomes[i];
        const ssize_t n = ::fgetxattr(de, nome, nullptr, 0);
        if (n < 0)
            continue;
        std::vector<char> valor(static_cast<std::size_t>(n));
        if (::fgetxattr(de, nome, valor.data(), valor.size()) == n)
            ::fsetxattr(para, nome, valor.data(), valor.size(), 0);
    }
#endif
}

// The new file takes the old one's place as the old one was: owner and group first (a change of
// owner clears the set-user-ID bits), then the mode, then the attributes.
bool Vestir(const TDestino& destino, int descritor)
{
    if (!destino.Existe())
        return ::fchmod(descritor, ModoDeArquivoNovo()) == 0;
    const struct stat& antigo = destino.Estado();
    struct stat novo {};
    if (::fstat(descritor, &novo) != 0)
        return false;
    if ((novo.st_uid != antigo.st_uid || novo.st_gid != antigo.st_gid) &&
        ::fchown(descritor, antigo.st_uid, antigo.st_gid) != 0)
        return false;
    if (::fchmod(descritor, antigo.st_mode & 07777) != 0)
        return false;
    CopiarAtributos(destino.Descritor(), descritor);
    return true;
}

void EscreverPorTemporario(const TDestino& destino, std::string_view bytes)
{
    const int pasta = destino.Pasta();
    std::string temporario;
    int descritor = -1;
    {
        // The file is known to the signals' handler from the moment it exists.
        TAcaoIninterrupta ininterrupta;
        descritor = CriarTemporario(pasta, destino.Nome(), temporario);
        if (descritor < 0)
            Falhar(destino.Caminho(), errno);
        DefinirTemporario(pasta, temporario);
    }
    const bool escreveu = Vestir(destino, descritor) && EscreverTudo(descritor, bytes) && ::fsync(descritor) == 0;
    int erro = errno;
    const bool fechou = ::close(descritor) == 0;
    if (escreveu && !fechou)
        erro = errno;
    TAcaoIninterrupta ininterrupta;
    const bool renomeou =
        escreveu && fechou && ::renameat(pasta, temporario.c_str(), pasta, destino.Nome().c_str()) == 0;
    if (escreveu && fechou && !renomeou)
        erro = errno;
    if (!renomeou)
        ::unlinkat(pasta, temporario.c_str(), 0);
    DefinirTemporario(-1, "");
    // In place now: a signal from here on has nothing left undone to tell of.
    if (renomeou)
        DefinirAviso("");
    if (!renomeou)
        Falhar(destino.Caminho(), erro);
}

} // namespace

void EscreverInteiro(const TDestino& destino, std::string_view bytes)
{
    if (destino.Arquivo()) {
        EscreverPorTemporario(destino, bytes);
        return;
    }
    if (!EscreverTudo(destino.Descritor(), bytes))
        Falhar(destino.Caminho(), errno);
}
