// SPDX-License-Identifier: MIT
// Prints, in an exact text, the search's arithmetic over a fixed sample of operands and a whole
// search whose cost does change (a weighted solution), its figures also in decimal as the trace
// prints them, so that two builds can be held against each other bit for bit: the native one,
// whose long double is x87's, and the web one.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Cenario.h"
#include "Estendido.h"
#include "Recozimento.h"
#include "SolucaoEspia.h"

namespace {

// Sign, the 64 mantissa bits and the exponent: the same text for the same value on any build.
void Escrever(long double v)
{
    if (v == 0 || !std::isfinite(v)) {
        std::printf(" %s", std::isnan(v) ? "nan" : v == 0 ? (std::signbit(v) ? "-0" : "0") : (v < 0 ? "-inf" : "inf"));
        return;
    }
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    std::printf(" %s%016llx*2^%d", std::signbit(v) ? "-" : "", static_cast<unsigned long long>(std::ldexp(m, 64)),
                e - 64);
}

std::uint64_t estado = 88172645463325252ULL;
std::uint64_t Proximo()
{
    estado ^= estado << 13;
    estado ^= estado >> 7;
    estado ^= estado << 17;
    return estado;
}

long double Operando(int faixa)
{
    const auto mantissa = Proximo() | (std::uint64_t{1} << 63);
    const int expoente = static_cast<int>(Proximo() % static_cast<std::uint64_t>(2 * faixa)) - faixa - 63;
    const long double v = std::ldexp(static_cast<long double>(mantissa), expoente);
    return (Proximo() & 1) != 0 ? -v : v;
}

// mantissa * 2^expoente, exact on both builds for a mantissa of 64 bits or fewer.
long double Valor(std::uint64_t mantissa, int expoente, bool negativo = false)
{
    const long double v = std::ldexp(static_cast<long double>(mantissa), expoente);
    return negativo ? -v : v;
}

} // namespace

int main()
{
    for (int i = 0; i < 3000; ++i) {
        // Operands over the whole normal range (products and quotients then overflow, underflow and
        // fall among the subnormals), or near 1.
        const int faixa = i % 3 == 0 ? 16300 : 40;
        const long double a = Operando(faixa), b = Operando(faixa), x = Operando(14);
        std::printf("%d", i);
        Escrever(estendido::Multiplicar(a, b));
        Escrever(estendido::Dividir(a, b));
        Escrever(estendido::Exp(std::fabs(x) < 11000 ? x : x / 4));
        std::printf("\n");
    }

    // Where the arithmetic takes its other branches: a dividend's mantissa just below, equal to
    // or just above the divisor's; subnormal operands; quotients that are exact; exponentials
    // next to where they overflow and underflow, and of arguments too small to move them. Every
    // operand is made from whole numbers, so that it is the same value on both builds.
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t m = Proximo() | (std::uint64_t{1} << 63);
        const int e = static_cast<int>(Proximo() % 200) - 100 - 63;
        const std::uint64_t passo = Proximo() % 5;
        const std::uint64_t subnormal = Proximo() >> (Proximo() % 64);
        long double a = Valor(m, e, (Proximo() & 1) != 0), b = 0;
        switch (i % 5) {
        case 0: // the same mantissa but for a few units in the last place, either way
            b = Valor(i % 2 == 0 ? m - passo : (m + passo < m ? m : m + passo), e + static_cast<int>(passo) - 2);
            break;
        case 1: // a subnormal, any mantissa
            b = Valor(subnormal, -16445);
            break;
        case 2: // a quotient that is exact: a small mantissa, times a small odd number
            a = Valor(m >> 20, e);
            b = Valor((m >> 20) * (2 * (Proximo() % 1000) + 1), e + 7);
            break;
        case 3: // the same mantissa exactly
            b = Valor(m, e + static_cast<int>(Proximo() % 200) - 100);
            break;
        default: // a normal far from 1 beside a subnormal
            a = Valor(m, static_cast<int>(Proximo() % 32000) - 16000);
            b = Valor(subnormal, -16445, true);
            break;
        }
        const auto milesimos = static_cast<std::int64_t>(Proximo() % 2049) - 1024; // within 1 of the limit
        const long double x = i % 3 == 0 ? Valor(m, -63 - 60 - static_cast<int>(Proximo() % 16000), (i & 1) != 0)
                                         : Valor(static_cast<std::uint64_t>(11400 * 1024 + milesimos), -10, i % 3 == 2);
        std::printf("edge %d", i);
        Escrever(estendido::Multiplicar(a, b));
        Escrever(estendido::Dividir(a, b));
        Escrever(estendido::Dividir(b, a));
        Escrever(estendido::Exp(x));
        std::printf("\n");
    }

    // A whole search on a solution whose cost moves: temperatures, draws, thresholds, outcomes.
    TCenario c;
    auto espia = TSolucaoEspia::De(*c.Solucao, true);
    ExecutarRecozimento(espia, kBuscaDoBotao, *c.Entrada, c.Pesos,
                        TObservacaoDe<TSolucaoEspia>{.antes = {}, .depois = [](const TTentativa& t, const auto&) {
                                                         std::printf("%d %d %d %s", t.nivel, t.custoAnterior,
                                                                     t.custoNovo, t.mantida ? "kept" : "undone");
                                                         Escrever(t.temperatura);
                                                         Escrever(t.x);
                                                         Escrever(t.y);
                                                         // As the trace prints them, in decimal.
                                                         std::printf(" %.9Lg %.10Lg %.19Lg", t.temperatura, t.x, t.y);
                                                         std::printf("\n");
                                                     }});
    return 0;
}
