// SPDX-License-Identifier: MIT
#include "CarregadorDoGrafico.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "Versao.h"

namespace {

// The library's place: fixed relative to this program's own file, never taken from the
// environment or a search path, so nothing outside the installation decides what code runs.
std::string CaminhoDaBiblioteca()
{
    char programa[PATH_MAX];
    const ssize_t tamanho = ::readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (tamanho <= 0)
        throw std::runtime_error("cannot find where casas-cli lies, to load the picture's library");
    std::string pasta(programa, static_cast<std::size_t>(tamanho));
    pasta.erase(pasta.rfind('/'));
    // Relative to the program's folder: the same in the build tree and once installed.
    return pasta + "/" + CASAS_MODULO_DO_GRAFICO;
}

// Reads `tamanho` bytes at `onde`; false when the file is shorter.
bool LerEm(int descritor, off_t onde, void* destino, std::size_t tamanho)
{
    return ::pread(descritor, destino, tamanho, onde) == static_cast<ssize_t>(tamanho);
}

std::string ProblemaDoElfAberto(int descritor)
{
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0)
        return std::strerror(errno);
    if (!S_ISREG(estado.st_mode))
        return "not a regular file";
    if (estado.st_mode & S_IWOTH)
        return "anyone may change it";
    Elf64_Ehdr cabecalho{};
    if (!LerEm(descritor, 0, &cabecalho, sizeof cabecalho) || std::memcmp(cabecalho.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (cabecalho.e_ident[EI_CLASS] != ELFCLASS64 || cabecalho.e_ident[EI_DATA] != ELFDATA2LSB ||
        cabecalho.e_machine != EM_X86_64 || cabecalho.e_type != ET_DYN)
        return "not a shared library for this machine";
    const auto tamanho = static_cast<std::uint64_t>(estado.st_size);
    // Every part the loader maps must lie within the file: a library cut short would otherwise
    // be mapped past its end, and the first touch there kills the program (SIGBUS).
    if (cabecalho.e_phentsize != sizeof(Elf64_Phdr) ||
        cabecalho.e_phoff + std::uint64_t{cabecalho.e_phnum} * sizeof(Elf64_Phdr) > tamanho)
        return "cut short";
    if (cabecalho.e_shoff + std::uint64_t{cabecalho.e_shnum} * cabecalho.e_shentsize > tamanho)
        return "cut short";
    for (std::uint16_t i = 0; i < cabecalho.e_phnum; ++i) {
        Elf64_Phdr parte{};
        if (!LerEm(descritor, static_cast<off_t>(cabecalho.e_phoff + i * sizeof parte), &parte, sizeof parte))
            return "cut short";
        if (parte.p_type == PT_LOAD && parte.p_offset + parte.p_filesz > tamanho)
            return "cut short";
    }
    return {};
}

} // namespace

bool HaGraficos()
{
#ifdef CASAS_COM_GRAFICO
    return true;
#else
    return false;
#endif
}

std::string ProblemaDoElf(const std::string& caminho)
{
    const int descritor = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0)
        return std::strerror(errno);
    std::string problema = ProblemaDoElfAberto(descritor);
    ::close(descritor);
    return problema;
}

TBibliotecaDoGrafico::TBibliotecaDoGrafico()
{
    const std::string caminho = CaminhoDaBiblioteca();
    const auto falhar = [&](const std::string& motivo) {
        throw std::runtime_error("cannot load the picture's library '" + caminho + "': " + motivo);
    };
    if (const std::string problema = ProblemaDoElf(caminho); !problema.empty())
        falhar(problema);
    // Loaded once and kept to the end: Qt does not take well to being unloaded.
    void* biblioteca = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == nullptr)
        throw std::runtime_error("cannot load the picture's library: " + std::string(::dlerror()));
    const auto* abi = static_cast<const int*>(::dlsym(biblioteca, kSimboloDaAbi));
    auto versao = reinterpret_cast<TVersaoDoGrafico>(::dlsym(biblioteca, kSimboloDaVersao));
    desenhar_ = reinterpret_cast<TDesenhoDoGrafico>(::dlsym(biblioteca, kSimboloDoDesenho));
    if (abi == nullptr || *abi != kAbiDoGrafico || versao == nullptr || desenhar_ == nullptr ||
        std::strcmp(versao(), CASAS_VERSION) != 0)
        falhar(std::string("it is not the one of casas-cli ") + CASAS_VERSION);
}

std::string TBibliotecaDoGrafico::Desenhar(const TDadosDoGrafico& dados, TFormatoDoGrafico formato) const
{
    std::string bytes, erro;
    if (!desenhar_(&dados, formato, &bytes, &erro))
        throw std::runtime_error("the picture could not be drawn: " + erro);
    return bytes;
}
