// SPDX-License-Identifier: MIT
#include "Destino.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sstream>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "ArquivoTemporario.h"

namespace {

[[noreturn]] void Falhar(const std::string& caminho, const std::string& motivo)
{
    throw EErroDeEscrita{caminho, motivo};
}

[[noreturn]] void Falhar(const std::string& caminho, int erro)
{
    Falhar(caminho, std::strerror(erro));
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

// The kernel's rule for links in shared folders (protected_symlinks): a link in a sticky folder
// that anyone may write is followed only by its owner, or when the folder's owner owns it too.
bool LigacaoAlheia(const struct stat& ligacao, const struct stat& pasta)
{
    return (pasta.st_mode & S_ISVTX) && (pasta.st_mode & S_IWOTH) && ligacao.st_uid != ::geteuid() &&
           ligacao.st_uid != pasta.st_uid;
}

bool NoGrupo(gid_t grupo)
{
    if (grupo == ::getegid())
        return true;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> grupos(n > 0 ? static_cast<std::size_t>(n) : 0);
    const int lidos = ::getgroups(n, grupos.data());
    for (int i = 0; i < lidos; ++i)
        if (grupos[static_cast<std::size_t>(i)] == grupo)
            return true;
    return false;
}

// Why an existing file could not be opened, when its errno alone would mislead.
std::string MotivoDeEnxio(int pasta, const std::string& nome)
{
    struct stat estado {};
    if (::fstatat(pasta, nome.c_str(), &estado, 0) == 0) {
        if (S_ISFIFO(estado.st_mode))
            return "a named pipe that no program reads";
        if (S_ISSOCK(estado.st_mode))
            return "a socket, which is not opened as a file";
    }
    return std::strerror(ENXIO);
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

TDestino::TDestino(std::string caminho, TEscrita escrita) : caminho_(std::move(caminho))
{
    if (caminho_.empty())
        Falhar(caminho_, ENOENT);
    const std::size_t barra = caminho_.rfind('/');
    nome_ = barra == std::string::npos ? caminho_ : caminho_.substr(barra + 1);
    AbrirPasta(barra == std::string::npos ? "." : barra == 0 ? "/" : caminho_.substr(0, barra));
    if (nome_.empty() || nome_ == "." || nome_ == "..")
        Falhar(caminho_, EISDIR);

    struct stat ligacao {};
    const bool eLigacao =
        ::fstatat(pasta_, nome_.c_str(), &ligacao, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(ligacao.st_mode);
    if (eLigacao) {
        struct stat daPasta {};
        if (::fstat(pasta_, &daPasta) != 0)
            Falhar(caminho_, errno);
        if (LigacaoAlheia(ligacao, daPasta))
            Falhar(caminho_, std::string(std::strerror(EACCES)) +
                                 " (a symbolic link that another user owns, in a shared folder)");
    }
    descritor_ = ::openat(pasta_, nome_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor_ < 0) {
        const int erro = errno;
        if (erro == ENXIO)
            Falhar(caminho_, MotivoDeEnxio(pasta_, nome_));
        if (erro == ENOENT && eLigacao)
            Falhar(caminho_, "a symbolic link to nothing (it is neither followed nor replaced)");
        if (erro != ENOENT)
            Falhar(caminho_, erro);
        // A new file: its name must fit the file system, and its folder must take it.
        const long maximo = ::fpathconf(pasta_, _PC_NAME_MAX);
        if (maximo > 0 && nome_.size() > static_cast<std::size_t>(maximo))
            Falhar(caminho_, ENAMETOOLONG);
        ExperimentarPasta();
        return;
    }
    existe_ = true;
    // Written later with the descriptor blocking, as any file: O_NONBLOCK was for the open.
    const int estados = ::fcntl(descritor_, F_GETFL);
    if (::fstat(descritor_, &estado_) != 0 || estados < 0 || ::fcntl(descritor_, F_SETFL, estados & ~O_NONBLOCK) != 0)
        Falhar(caminho_, errno);
    if (!S_ISREG(estado_.st_mode) || escrita == TEscrita::NoLugar)
        return;
    if (eLigacao)
        SeguirLigacao();
    VerDono();
    ExperimentarPasta();
}

TDestino::~TDestino()
{
    if (descritor_ >= 0)
        ::close(descritor_);
    if (pasta_ >= 0)
        ::close(pasta_);
}

void TDestino::AbrirPasta(const std::string& pasta)
{
    const int nova = ::open(pasta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (nova < 0)
        Falhar(caminho_, errno);
    if (pasta_ >= 0)
        ::close(pasta_);
    pasta_ = nova;
}

// The file the kernel opened through the link is replaced where it lies: the kernel tells its
// place (/proc/self/fd), and that place must still hold that very file, or the run is refused.
void TDestino::SeguirLigacao()
{
    char lugar[PATH_MAX];
    const std::string proprio = "/proc/self/fd/" + std::to_string(descritor_);
    const ssize_t n = ::readlink(proprio.c_str(), lugar, sizeof lugar - 1);
    if (n <= 0 || lugar[0] != '/')
        Falhar(caminho_, "the file its link leads to could not be found");
    const std::string alvo(lugar, static_cast<std::size_t>(n));
    const std::size_t barra = alvo.rfind('/');
    nome_ = alvo.substr(barra + 1);
    AbrirPasta(barra == 0 ? "/" : alvo.substr(0, barra));
    struct stat ali {};
    if (::fstatat(pasta_, nome_.c_str(), &ali, AT_SYMLINK_NOFOLLOW) != 0 || ali.st_dev != estado_.st_dev ||
        ali.st_ino != estado_.st_ino)
        Falhar(caminho_, "the file its link leads to moved while it was being checked");
}

// A new file is the user's: one that another user owns would change hands, so it is kept theirs
// where the user may say so (root), and refused otherwise.
void TDestino::VerDono() const
{
    if (::geteuid() == 0)
        return;
    if (estado_.st_uid != ::geteuid())
        Falhar(caminho_, "it belongs to another user, and the new file that replaces it would be yours");
    if (!NoGrupo(estado_.st_gid))
        Falhar(caminho_, "its group is not one of yours, and the new file that replaces it would change group");
}

// Whether the folder takes a new file, as the kernel judges it: one is made there and removed.
void TDestino::ExperimentarPasta() const
{
    std::string temporario;
    const int descritor = CriarTemporario(pasta_, nome_, temporario);
    if (descritor < 0)
        Falhar(caminho_, errno);
    ::close(descritor);
    ::unlinkat(pasta_, temporario.c_str(), 0);
}

std::optional<TIdentidade> TDestino::Identidade() const
{
    return descritor_ >= 0 ? IdentidadeDoDescritor(descritor_) : std::nullopt;
}

std::optional<TLugar> TDestino::Lugar() const
{
    struct stat daPasta {};
    if (!Arquivo() || pasta_ < 0 || ::fstat(pasta_, &daPasta) != 0)
        return std::nullopt;
    return TLugar{{daPasta.st_dev, daPasta.st_ino}, nome_};
}

int TDestino::Criar() const
{
    const int descritor =
        ::openat(pasta_, nome_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (descritor < 0)
        Falhar(caminho_, errno);
    return descritor;
}
