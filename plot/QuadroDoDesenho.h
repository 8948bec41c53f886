// SPDX-License-Identifier: MIT
// Where the layout puts its marks: the picture being laid out, the language of its words, and
// the measure of its text, with what every part of the layout needs of them: a text's width, a
// text shortened or wrapped to a width, and the marks themselves.
#pragma once

#include <string>
#include <vector>

#include "Catalogo.h"
#include "Desenho.h"
#include "MedidaDoTexto.h"

inline constexpr double kTexto = 13;      // labels, legends, axis titles
inline constexpr double kTextoMenor = 11; // a legend closed up on a short panel: still the table's size
inline constexpr double kTitulo = 15;     // panel titles
inline constexpr double kTituloDoDesenho = 16;

// The height of a line of text of `pixels`: the font's ascent and descent.
inline double AlturaDaLinha(double pixels)
{
    return pixels * 1.2;
}

namespace cor {
inline constexpr TCor kPreto{0, 0, 0}, kBranco{255, 255, 255};
inline constexpr TCor kAzul{0x00, 0x72, 0xb2}, kVermelhao{0xd5, 0x5e, 0x00}, kLaranja{0xe6, 0x9f, 0x00};
inline constexpr TCor kVerdeAzulado{0x00, 0x9e, 0x73}, kCinzaEscuro{0x33, 0x33, 0x33};
inline constexpr TCor kGrade{0xe0, 0xe0, 0xe0}, kMoldura{0xb0, 0xb0, 0xb0};
} // namespace cor

class TQuadroDoDesenho {
public:
    TQuadroDoDesenho(TDesenho& desenho, TIdioma idioma, TMedidaDoTexto medida);

    TIdioma Idioma() const { return idioma_; }
    std::string Dizer(const TFrase& frase, std::initializer_list<std::string> valores = {}) const
    {
        return ::Dizer(idioma_, frase, valores);
    }
    double Largura(const std::string& texto, double pixels, bool negrito = false) const;
    // The text cut short with an ellipsis to fit `largura`, or whole where it fits.
    std::string Encurtar(const std::string& texto, double largura, double pixels, bool negrito = false) const;
    // The text in lines of at most `largura`, broken between words (inside a word only where one
    // word alone is wider).
    std::vector<std::string> Quebrar(const std::string& texto, double largura, double pixels,
                                     bool negrito = false) const;

    // A text in its box; shortened to the box's width if it must be, its whole text kept, and said
    // in the picture's description too.
    void Escrever(TTextoDoDesenho texto);
    void Tracar(TLinhaDoDesenho linha) { desenho_.marcas.emplace_back(std::move(linha)); }
    void Preencher(TRetangulo retangulo) { desenho_.marcas.emplace_back(std::move(retangulo)); }
    void Marcar(TPontosDoDesenho pontos) { desenho_.marcas.emplace_back(std::move(pontos)); }
    void Painel(TPainelDisposto painel) { desenho_.paineis.push_back(std::move(painel)); }

    // The texts that had to be shortened, whole, in the order they were written.
    const std::vector<std::string>& Encurtados() const { return encurtados_; }

private:
    TDesenho& desenho_;
    TIdioma idioma_;
    TMedidaDoTexto medida_;
    std::vector<std::string> encurtados_;
};
