// SPDX-License-Identifier: MIT
#include "QuadroDoDesenho.h"

#include <cstdio>
#include <utility>

namespace {

// The length of the UTF-8 letter that starts at `texto[i]`.
std::size_t BytesDaLetra(const std::string& texto, std::size_t i)
{
    const auto c = static_cast<unsigned char>(texto[i]);
    // The first byte tells the length: 0xC3 starts a letter of 2 bytes, 0xE2 one of 3, 0xF0 one of
    // 4. The index must be at a letter's start, since a continuation byte would be counted as 2.
    return c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
}

} // namespace

std::string TCor::Hex() const
{
    // Room for the hash, six digits and the closing zero; cor::kAzul gives "#0072b2".
    char texto[8];
    std::snprintf(texto, sizeof texto, "#%02x%02x%02x", r, g, b);
    return texto;
}

bool TCaixa::Cruza(const TCaixa& outra) const
{
    // Boxes that only touch do not cross: one that ends at x = 50 and one that starts there are
    // apart.
    return x < outra.Direita() && outra.x < Direita() && y < outra.Baixo() && outra.y < Baixo();
}

// The drawing is held by reference and written to by every mark, so it must outlive this object.
TQuadroDoDesenho::TQuadroDoDesenho(TDesenho& desenho, TIdioma idioma, TMedidaDoTexto medida)
    : desenho_(desenho), idioma_(idioma), medida_(std::move(medida))
{
}

double TQuadroDoDesenho::Largura(const std::string& texto, double pixels, bool negrito) const
{
    return medida_(texto, pixels, negrito);
}

std::string TQuadroDoDesenho::Encurtar(const std::string& texto, double largura, double pixels, bool negrito) const
{
    if (Largura(texto, pixels, negrito) <= largura)
        return texto;
    // The longest start, whole letters, that leaves room for the ellipsis.
    std::string inicio;
    // Grows the start letter by letter, measuring it with the ellipsis each time, and stops at the
    // first letter that no longer fits.
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t n = BytesDaLetra(texto, i);
        const std::string mais = inicio + texto.substr(i, n);
        if (Largura(mais + "…", pixels, negrito) > largura)
            break;
        inicio = mais;
        i += n;
    }
    while (!inicio.empty() && inicio.back() == ' ')
        inicio.pop_back();
    // The ellipsis stays even when no letter fits beside it, so a shortened text never comes out
    // empty.
    return inicio + "…";
}

std::vector<std::string> TQuadroDoDesenho::Quebrar(const std::string& texto, double largura, double pixels,
                                                   bool negrito) const
{
    std::vector<std::string> linhas;
    std::string linha;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t espaco = texto.find(' ', i);
        const std::string palavra = texto.substr(i, espaco == std::string::npos ? std::string::npos : espaco - i);
        i = espaco == std::string::npos ? texto.size() : espaco + 1;
        const std::string junta = linha.empty() ? palavra : linha + " " + palavra;
        // Words join the line while it fits; otherwise the line is closed and the word starts the
        // next one.
        if (Largura(junta, pixels, negrito) <= largura) {
            linha = junta;
            continue;
        }
        if (!linha.empty())
            linhas.push_back(linha);
        linha = palavra;
        // A word wider than the line on its own is broken between its letters.
        while (Largura(linha, pixels, negrito) > largura && linha.size() > 1) {
            std::string parte;
            std::size_t j = 0;
            while (j < linha.size()) {
                const std::size_t n = BytesDaLetra(linha, j);
                // Each piece takes at least one letter, however narrow the width, so the outer
                // loop always moves on.
                if (!parte.empty() && Largura(parte + linha.substr(j, n), pixels, negrito) > largura)
                    break;
                parte += linha.substr(j, n);
                j += n;
            }
            linhas.push_back(parte);
            // The rest of the broken word stays as the open line, and the next word may still join
            // it.
            linha = linha.substr(j);
        }
    }
    // An empty text gives one empty line, so a caller can count on at least one.
    if (!linha.empty() || linhas.empty())
        linhas.push_back(linha);
    return linhas;
}

void TQuadroDoDesenho::Escrever(TTextoDoDesenho texto)
{
    // A vertical text runs along its box's height, so that is the length it must fit.
    const double largura = texto.vertical ? texto.caixa.altura : texto.caixa.largura;
    const std::string curto = Encurtar(texto.texto, largura, texto.tamanho, texto.negrito);
    if (curto != texto.texto) {
        // The whole text is saved before the short one replaces it, and also goes on the list that
        // Encurtados() returns.
        texto.inteiro = texto.texto;
        texto.texto = curto;
        encurtados_.push_back(texto.inteiro);
    }
    // The text is moved into the drawing last, as nothing may read it afterwards.
    desenho_.marcas.emplace_back(std::move(texto));
}
