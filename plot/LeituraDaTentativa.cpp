// SPDX-License-Identifier: MIT
#include "LeituraDaTentativa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Percurso.h"

// Puts a trial's figures into words for the reader, in the language asked for. AlgarismosDaLeitura
// writes one number and holds no state. LeituraDaTentativa uses it for the temperature, the draw
// and the threshold, and returns early with a hint or a notice when there are no figures to tell;
// otherwise it builds one sentence from left to right. AvisoDeAmpliacao is the separate notice for
// a zoomed picture.
std::string AlgarismosDaLeitura(long double valor, TIdioma idioma)
{
    // Infinity and NaN leave here, as snprintf would write them as "inf" or "nan".
    if (!std::isfinite(valor))
        return "—";
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.4Lg", valor);
    std::string s = texto;
    std::string potencia;
    // The exponent is read before it is cut off: 12346 prints as "1.235e+04", atoi takes 4 from
    // "+04", and "1.235" stays in s.
    if (const std::size_t e = s.find('e'); e != std::string::npos) {
        potencia = PotenciaDeDez(std::atoi(s.c_str() + e + 1));
        s.erase(e);
    }
    const bool negativo = !s.empty() && s.front() == '-';
    // Without its sign, the mantissa of -1e8 is exactly "1", so the test below turns it into "10⁸"
    // and the result reads "−10⁸".
    if (negativo)
        s.erase(0, 1);
    if (idioma == TIdioma::Portugues)
        std::replace(s.begin(), s.end(), '.', ',');
    // "10⁸" rather than "1 × 10⁸".
    if (!potencia.empty())
        s = s == "1" ? potencia : s + " × " + potencia;
    return (negativo ? "−" : "") + s;
}

std::string LeituraDaTentativa(const TDadosDoGrafico& mostrados, std::optional<std::size_t> tentativa,
                               std::size_t tentativas, TIdioma idioma)
{
    namespace f = frase::leitura;
    if (!tentativa)
        return mostrados.tentativas.empty() ? std::string() : Dizer(idioma, f::kComoEscolher);
    // A long run keeps the trials of its last searches only.
    if (!mostrados.tentativas.Guardada(*tentativa))
        return Dizer(idioma, f::kBuscaAntiga);
    const TLinhaDeRastro l = mostrados.tentativas[*tentativa];
    const TTentativa& t = l.tentativa;
    // The index counts from 0 and the reader from 1, so index 0 is told as trial 1.
    std::string texto = Dizer(idioma, f::kQual,
                              {std::to_string(l.busca), Inteiro(t.nivel), AlgarismosDaLeitura(t.temperatura, idioma),
                               std::to_string(*tentativa + 1), std::to_string(tentativas)});
    // Houses as the table names them ("Casa 0" first); nights counted from 1 within their house.
    texto += Dizer(idioma, f::kTroca, {Inteiro(t.nA + 1), Inteiro(t.a), Inteiro(t.nB + 1), Inteiro(t.b)});
    // Widened before subtracting, so that costs far apart cannot overflow.
    const std::int64_t mudanca = std::int64_t{t.custoNovo} - t.custoAnterior;
    // The sign is written by hand and the amount made positive: 120 to 117 gives "−3".
    texto += Dizer(idioma, f::kCusto,
                   {Inteiro(t.custoAnterior), Inteiro(t.custoNovo),
                    mudanca == 0 ? Dizer(idioma, f::kSemMudanca)
                                 : (mudanca > 0 ? "+" : "−") + std::to_string(mudanca > 0 ? mudanca : -mudanca)});
    if (!t.sorteouFracao)
        return texto + Dizer(idioma, f::kSemSorteio);
    // A threshold above 1 is shown as 1.
    return texto + Dizer(idioma, f::kSorteio,
                         {AlgarismosDaLeitura(t.x, idioma), AlgarismosDaLeitura(std::min(1.0L, t.y), idioma),
                          Dizer(idioma, t.mantida ? f::kMantida : f::kDesfeita)});
}

std::string AvisoDeAmpliacao(std::uint64_t busca, std::uint64_t buscas, TIdioma idioma)
{
    return Dizer(idioma, frase::leitura::kAmpliada, {std::to_string(busca), std::to_string(buscas)});
}
