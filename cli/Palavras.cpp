// SPDX-License-Identifier: MIT
#include "Palavras.h"

#include <cstdio>

#include "Parecido.h"

namespace {

constexpr std::size_t kCaracteresMostrados = 40;

// Characters that show nothing, or a blank that is not one, in a message: a word holding one
// would look like another word (a no-break space, a byte-order mark inside a file, zero-width
// joiners and marks, direction overrides).
bool Invisivel(char32_t ponto)
{
    return ponto == 0xa0 || ponto == 0xad || ponto == 0x34f || ponto == 0x61c || ponto == 0x115f || ponto == 0x1160 ||
           ponto == 0x180e || (ponto >= 0x2000 && ponto <= 0x200f) || (ponto >= 0x2028 && ponto <= 0x202f) ||
           (ponto >= 0x205f && ponto <= 0x206f) || ponto == 0x3000 || ponto == 0x3164 || ponto == 0xfeff ||
           (ponto >= 0xfff9 && ponto <= 0xfffb) || (ponto >= 0xe0000 && ponto <= 0xe007f);
}

// The length of the UTF-8 sequence that starts the text, or 0 where it is not valid UTF-8 or
// encodes a control character (C1 controls included) or an invisible one.
std::size_t SequenciaUtf8(std::string_view texto)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(texto[i]); };
    const unsigned char c = b(0);
    if (c >= 0x20 && c < 0x7f)
        return 1;
    std::size_t n = 0;
    char32_t ponto = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        ponto = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        ponto = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        ponto = c & 0x07u;
    } else {
        return 0;
    }
    if (texto.size() < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xc0u) != 0x80u)
            return 0;
        ponto = (ponto << 6) | (b(i) & 0x3fu);
    }
    const bool curta = (n == 3 && ponto < 0x800) || (n == 4 && ponto < 0x10000);
    const bool invalida = ponto > 0x10ffff || (ponto >= 0xd800 && ponto <= 0xdfff);
    const bool controle = ponto >= 0x80 && ponto <= 0x9f;
    return curta || invalida || controle || Invisivel(ponto) ? 0 : n;
}

} // namespace

std::optional<TAcao> AcaoDaPalavra(std::string_view palavra)
{
    if (palavra == "scenario")
        return TAcao::Cenario;
    if (palavra == "search")
        return TAcao::Busca;
    return std::nullopt;
}

std::string AcaoDesconhecida(std::string_view palavra)
{
    constexpr std::string_view kAcoes[] = {"scenario", "search"};
    const std::string parecida = VoceQuisDizer(palavra, kAcoes);
    return "unknown action '" + Legivel(palavra) + "'" + (parecida.empty() ? " (use scenario or search)" : parecida);
}

std::string Legivel(std::string_view texto)
{
    std::string legivel;
    std::size_t caracteres = 0;
    while (!texto.empty()) {
        if (caracteres == kCaracteresMostrados)
            return legivel + "…";
        const std::size_t n = SequenciaUtf8(texto);
        if (n == 0) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x",
                          static_cast<unsigned>(static_cast<unsigned char>(texto[0])));
            legivel += escape;
            texto.remove_prefix(1);
        } else {
            legivel.append(texto.substr(0, n));
            texto.remove_prefix(n);
        }
        ++caracteres;
    }
    return legivel;
}
