// SPDX-License-Identifier: MIT
#include "ArquivoTemporario.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kSufixo = ".XXXXXX"; // six letters drawn when it is made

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

int CriarTemporario(int pasta, const std::string& nome, std::string& temporario)
{
    const long maximo = ::fpathconf(pasta, _PC_NAME_MAX);
    const std::string modelo = NomeTemporario(nome, maximo > 0 ? static_cast<std::size_t>(maximo) : 255);
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A name someone else holds is drawn again; a hundred draws in a row taken means foul play.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        unsigned char sorteio[kSufixo.size() - 1];
        if (::getentropy(sorteio, sizeof sorteio) != 0)
            return -1;
        temporario = modelo;
        for (std::size_t i = 0; i < sizeof sorteio; ++i)
            temporario[modelo.size() - sizeof sorteio + i] = kLetras[sorteio[i] % (sizeof kLetras - 1)];
        const int descritor =
            ::openat(pasta, temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (descritor >= 0 || errno != EEXIST)
            return descritor;
    }
    errno = EEXIST;
    return -1;
}
