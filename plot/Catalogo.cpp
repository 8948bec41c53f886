// SPDX-License-Identifier: MIT
#include "Catalogo.h"

#include <cmath>
#include <cstdio>

// Puts the picture's words and numbers into either language: a phrase's numbered places are filled
// in one pass over its text, a count picks its singular or plural and goes through that same
// filling, and numbers get their sign last.
std::string Dizer(TIdioma idioma, const TFrase& frase, std::initializer_list<std::string> valores)
{
    const std::string modelo = idioma == TIdioma::Portugues ? frase.portugues : frase.ingles;
    std::string texto;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // One digit only: "%12" is the first value followed by "2".
        if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modelo[i + 1] - '1');
            // A place with no value given stays in the text as written. A value put in is not
            // scanned again, so a "%1" inside it survives.
            if (n < valores.size()) {
                texto += *(valores.begin() + n);
                ++i;
                continue;
            }
        }
        texto += modelo[i];
    }
    return texto;
}

std::string Contar(TIdioma idioma, std::uint64_t n, const TFrase& singular, const TFrase& plural)
{
    return std::to_string(n) + " " + Dizer(idioma, n == 1 ? singular : plural);
}

std::string Decimal(TIdioma idioma, double valor, int casas)
{
    char texto[64];
    // Formatted without its sign, so that U+2212 can go in front instead of a hyphen: -0.25
    // becomes "0.25" here.
    std::snprintf(texto, sizeof texto, "%.*f", casas, std::fabs(valor));
    std::string s = texto;
    if (idioma == TIdioma::Portugues)
        for (char& c : s)
            if (c == '.')
                c = ',';
    // No "−0,00": a value that rounds to zero has no sign.
    const bool zero = s.find_first_not_of("0.,") == std::string::npos;
    return (valor < 0 && !zero ? "−" : "") + s;
}

std::string Inteiro(long long valor)
{
    // The magnitude in unsigned arithmetic, where even the most negative value has one.
    const unsigned long long magnitude =
        valor < 0 ? 0ULL - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor);
    return (valor < 0 ? "−" : "") + std::to_string(magnitude);
}
