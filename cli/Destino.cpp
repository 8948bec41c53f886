// SPDX-License-Identifier: MIT
#include "Destino.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

[[noreturn]] void Falhar(const std::string& caminho, const std::string& motivo)
{
    throw EErroDeEscrita{caminho, motivo};
}

[[noreturn]] void Falhar(const std::string& caminho, int erro)
{
    Falhar(caminho, std::strerror(erro));
}

std::string AlvoDe(const std::string& caminho)
{
    char* real = ::realpath(caminho.c_str(), nullptr);
    if (real == nullptr)
        return caminho; // a path that leads nowhere yet is its own target
    std::string alvo(real);
    std::free(real);
    return alvo;
}

std::string PastaDe(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// The device number of the process's controlling terminal (0 for none): /proc/self/stat's
// seventh field, after the command's name in parentheses (which may hold blanks and parentheses).
dev_t TerminalDeControle()
{
    std::ifstream estado("/proc/self/stat");
    const std::string linha{std::istreambuf_iterator<char>(estado), std::istreambuf_iterator<char>()};
    const std::size_t fim = linha.rfind(')');
    if (fim == std::string::npos)
        return 0;
    std::istringstream campos(linha.substr(fim + 1));
    std::string situacao;
    long pai = 0, grupo = 0, sessao = 0, terminal = 0;
    campos >> situacao >> pai >> grupo >> sessao >> terminal;
    return static_cast<dev_t>(terminal);
}

} // namespace

std::optional<TIdentidade> IdentidadeDoDescritor(int descritor)
{
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0)
        return std::nullopt;
    // A terminal is one whatever name opened it (/dev/pts/3, /dev/stdout): its device number;
    // /dev/tty's is that of the controlling terminal it stands for.
    if (S_ISCHR(estado.st_mode) && ::isatty(descritor))
        return TIdentidade{estado.st_rdev == makedev(5, 0) ? TerminalDeControle() : estado.st_rdev, 0};
    if (S_ISREG(estado.st_mode) || S_ISFIFO(estado.st_mode) || S_ISSOCK(estado.st_mode))
        return TIdentidade{estado.st_dev, estado.st_ino};
    return std::nullopt;
}

TDestino::TDestino(std::string caminho) : caminho_(std::move(caminho)), alvo_(AlvoDe(caminho_))
{
    if (caminho_.empty())
        Falhar(caminho_, ENOENT);
    descritor_ = ::open(alvo_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor_ >= 0) {
        existe_ = true;
        // Written later with the descriptor blocking, as any file: O_NONBLOCK was for the open.
        const int estados = ::fcntl(descritor_, F_GETFL);
        if (::fstat(descritor_, &estado_) != 0 || estados < 0 ||
            ::fcntl(descritor_, F_SETFL, estados & ~O_NONBLOCK) != 0)
            Falhar(caminho_, errno);
        if (!S_ISREG(estado_.st_mode))
            return;
    } else if (errno == ENXIO) {
        Falhar(caminho_, "a named pipe that no program reads");
    } else if (errno == EISDIR) {
        Falhar(caminho_, EISDIR);
    } else if (errno != ENOENT) {
        Falhar(caminho_, errno);
    }
    // A regular file is replaced by a new one, written whole beside it: its folder must take it,
    // under a name the file system allows.
    const std::string pasta = PastaDe(alvo_);
    struct stat daPasta {};
    if (::stat(pasta.c_str(), &daPasta) != 0)
        Falhar(caminho_, errno);
    if (!S_ISDIR(daPasta.st_mode))
        Falhar(caminho_, ENOTDIR);
    if (::faccessat(AT_FDCWD, pasta.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        Falhar(caminho_, errno);
    const long maximo = ::pathconf(pasta.c_str(), _PC_NAME_MAX);
    const std::size_t nome = alvo_.size() - (alvo_.rfind('/') == std::string::npos ? 0 : alvo_.rfind('/') + 1);
    if (maximo > 0 && nome > static_cast<std::size_t>(maximo))
        Falhar(caminho_, ENAMETOOLONG);
}

TDestino::~TDestino()
{
    if (descritor_ >= 0)
        ::close(descritor_);
}

std::optional<TIdentidade> TDestino::Identidade() const
{
    return descritor_ >= 0 ? IdentidadeDoDescritor(descritor_) : std::nullopt;
}
