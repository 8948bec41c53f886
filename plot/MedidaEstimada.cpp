// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>

#include "MarcasDoLaboratorio.h"

namespace {

// The next code point of a UTF-8 text (a broken byte counts as one character).
std::uint32_t ProximoCaractere(std::string_view t, std::size_t& i)
{
    // The caller must pass i inside the text. One byte is consumed whatever it holds, so a loop
    // over broken text still ends.
    const auto c = static_cast<unsigned char>(t[i++]);
    if (c < 0x80)
        return c;
    const int seguintes = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9,
    // "é".
    std::uint32_t cp = c & (0x3Fu >> seguintes);
    // A sequence cut short stops at the text's end or at the first byte that does not continue it,
    // which is left for the next call.
    for (int k = 0; k < seguintes && i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(t[i++]) & 0x3Fu);
    return cp;
}

// Advances in ems, each the widest of its class in the fonts named in the header (bold adds 15%).
double Avanco(std::uint32_t c)
{
    switch (c) {
    case ' ':
        return 0.34;
    case 'i':
    case 'j':
    case 'l':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '!':
    case '|':
        return 0.34;
    case 'f':
    case 't':
    case 'r':
    case 'I':
    case '(':
    case ')':
    case '[':
    case ']':
    case '-':
        return 0.45;
    case 'm':
    case 'w':
    case 'M':
    case 'W':
    case '%':
    case '@':
        return 1.0;
    default:
        break;
    }
    if (c >= '0' && c <= '9')
        return 0.64;
    if (c >= 'A' && c <= 'Z')
        return 0.80;
    if (c >= 'a' && c <= 'z')
        return 0.64;
    if (c == 0x2014 || c == 0x2026) // em dash, ellipsis
        return 1.0;
    if (c >= 0xC0 && c <= 0xDE) // accented capitals
        return 0.80;
    // Whatever no class above claims, such as accented small letters and superscript digits.
    return 0.70;
}

} // namespace

double TMedidaEstimada::Largura(std::string_view texto, double tamanho, bool negrito) const
{
    // Advances are summed in ems and scaled once: "10" is 1.28 ems, so 15.36 pixels at size 12.
    double ems = 0;
    for (std::size_t i = 0; i < texto.size();)
        ems += Avanco(ProximoCaractere(texto, i));
    return ems * tamanho * (negrito ? 1.15 : 1.0);
}

TCaixaDoTexto CaixaDoTexto(const TTextoDaMarca& t, const TMedidaDeTexto& medida)
{
    const double largura = medida.Largura(t.texto, t.tamanho, t.negrito);
    // With x at 100 and a width of 40, the left edge is 100, 80 or 60 for start, middle or end.
    const double esquerda = t.ancora == TAncoraDoTexto::Inicio ? t.x
                            : t.ancora == TAncoraDoTexto::Meio ? t.x - largura / 2
                                                               : t.x - largura;
    // y grows downwards, so the ascent is subtracted: size 20 on a baseline at 100 spans 81 to
    // 105.
    return {esquerda, t.y - kAscendente * t.tamanho, esquerda + largura, t.y + kDescendente * t.tamanho};
}
