// SPDX-License-Identifier: MIT
// Fuzzes what casas-cli reads from its user: the fuzzer's bytes become either an argument vector
// (split at NUL bytes) for the argument parser, or an actions stream for the actions reader.
// Beyond the absence of a crash it checks what a user sees: every refusal is one line of
// printable text of bounded length, whatever bytes the user gave, the reader never yields more
// actions than the stream has words, and it never asks for more of a stream than a bounded
// step past the word it refuses (so an endless stream cannot make it hold more memory).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Argumentos.h"
#include "LeitorDeAcoes.h"

namespace {

constexpr std::size_t kMensagemMaxima = 400;

void Exigir(bool condicao, const char* o_que, const std::string& mensagem)
{
    if (!condicao) {
        std::fprintf(stderr, "property violated: %s: %s\n", o_que, mensagem.c_str());
        std::abort();
    }
}

// One line of text a terminal shows as it is: no control byte (escapes and line ends included).
void ExigirMensagemLegivel(const std::string& mensagem)
{
    Exigir(!mensagem.empty() && mensagem.size() <= kMensagemMaxima, "a message of bounded length", mensagem);
    for (const char c : mensagem) {
        const auto b = static_cast<unsigned char>(c);
        Exigir(b >= 0x20 && b != 0x7f, "a message with no control byte", mensagem);
    }
}

void Argumentos(const std::string& bytes)
{
    std::vector<std::string> argumentos;
    std::size_t inicio = 0;
    for (std::size_t nul; (nul = bytes.find('\0', inicio)) != std::string::npos; inicio = nul + 1)
        argumentos.push_back(bytes.substr(inicio, nul - inicio));
    argumentos.push_back(bytes.substr(inicio));
    try {
        const TPedido pedido = LerArgumentos(argumentos);
        Exigir(pedido.acoes.size() <= argumentos.size(), "no more actions than arguments", "");
    } catch (const EArgumentoInvalido& e) {
        ExigirMensagemLegivel(e.mensagem);
    }
}

void Acoes(const std::string& bytes)
{
    // The bytes, handed over a few at a time (the first byte says how many), then a line end and
    // an endless word: a stream that ends only if the reader stops asking.
    const std::size_t pedaco = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
    std::size_t lido = 0;
    TLeitorDeAcoes leitor(
        [&](char* destino, std::size_t maximo) {
            const std::size_t n = std::min(pedaco, maximo);
            for (std::size_t i = 0; i < n; ++i, ++lido)
                destino[i] = lido < bytes.size() ? bytes[lido] : (lido == bytes.size() ? '\n' : 'x');
            Exigir(lido <= bytes.size() + 1 + TLeitorDeAcoes::kPalavraMostrada + 64, "a bounded read past the input",
                   std::to_string(lido));
            return n;
        },
        "fuzz");
    std::size_t lidas = 0;
    try {
        while (leitor.Proxima())
            ++lidas;
    } catch (const EAcaoInvalida& e) {
        ExigirMensagemLegivel(e.mensagem);
        Exigir(e.linha >= 1, "a line number from 1", e.mensagem);
    }
    Exigir(lidas <= bytes.size() / 6, "no more actions than words", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
    if (dados[0] % 2 == 0)
        Argumentos(bytes);
    else
        Acoes(bytes);
    return 0;
}
