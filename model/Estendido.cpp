// SPDX-License-Identifier: MIT
#include "Estendido.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace estendido {
namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

// The 64-bit-mantissa type's limits: its smallest subnormal is 2^-16445, its largest finite value
// just under 2^16384.
constexpr int kExpoenteDoMenorBit = -16445;
constexpr int kExpoenteDoMaiorBit = 16383 - 63;

// A finite nonzero value as mantissa * 2^expoente, the mantissa's 64 bits holding every bit of it.
struct TDecomposto {
    bool negativo = false;
    std::uint64_t mantissa = 0;
    int expoente = 0;
};

TDecomposto Decompor(long double v)
{
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e); // in [0.5, 1)
    return {std::signbit(v), static_cast<std::uint64_t>(std::ldexp(m, 64)), e - 64};
}

int ZerosAEsquerda(u128 m)
{
    const auto alto = static_cast<std::uint64_t>(m >> 64);
    return alto != 0 ? __builtin_clzll(alto) : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
}

// m * 2^e, with `resto` telling that the exact value lies a little above it (below m's last bit),
// rounded to nearest, ties to even, to a 64-bit mantissa, subnormal where the type's range ends.
long double Arredondar(bool negativo, u128 m, int e, bool resto)
{
    if (m == 0)
        return negativo ? -0.0L : 0.0L;
    const int zeros = ZerosAEsquerda(m);
    m <<= zeros;
    e -= zeros;
    // m's top bit is now its bit 127: the kept bits start there.
    const int menorBit = std::max(e + 64, kExpoenteDoMenorBit);
    const int descarte = menorBit - e; // bits that rounding drops, 64 or more
    std::uint64_t mantida = 0;
    bool metade = false;
    bool abaixo = resto;
    if (descarte <= 128) {
        mantida = descarte == 128 ? 0 : static_cast<std::uint64_t>(m >> descarte);
        metade = ((m >> (descarte - 1)) & 1) != 0;
        abaixo = abaixo || (m & ((u128{1} << (descarte - 1)) - 1)) != 0;
    }
    int expoente = menorBit;
    if (metade && (abaixo || (mantida & 1) != 0)) {
        ++mantida;
        if (mantida == 0) { // carried out of the 64 bits
            mantida = std::uint64_t{1} << 63;
            ++expoente;
        }
    }
    if (expoente > kExpoenteDoMaiorBit)
        return negativo ? -HUGE_VALL : HUGE_VALL;
    const long double valor = std::ldexp(static_cast<long double>(mantida), expoente);
    return negativo ? -valor : valor;
}

bool Especial(long double v)
{
    return v == 0 || !std::isfinite(v);
}

} // namespace

long double MultiplicarEmSoftware(long double a, long double b)
{
    if (Especial(a) || Especial(b))
        return a * b; // zeros, infinities and NaNs: what any width gives
    const TDecomposto x = Decompor(a), y = Decompor(b);
    return Arredondar(x.negativo != y.negativo, u128{x.mantissa} * y.mantissa, x.expoente + y.expoente, false);
}

long double DividirEmSoftware(long double a, long double b)
{
    if (Especial(a) || Especial(b))
        return a / b;
    const TDecomposto x = Decompor(a), y = Decompor(b);
    // Long division in two steps, for a quotient of 126 bits or more and an exact remainder.
    const u128 dividendo = u128{x.mantissa} << 64;
    const u128 q1 = dividendo / y.mantissa;
    const u128 r1 = dividendo % y.mantissa;
    const u128 q2 = (r1 << 62) / y.mantissa;
    const bool resto = (r1 << 62) % y.mantissa != 0;
    return Arredondar(x.negativo != y.negativo, (q1 << 62) | q2, x.expoente - y.expoente - 64 - 62, resto);
}

namespace {

// Fixed point: the reduced argument and the series in Q124 (value * 2^124), the argument first
// in Q112, which holds every |x| below 2^14 with 112 bits of fraction.
constexpr int kFracaoDoArgumento = 112;
constexpr int kFracaoDaSerie = 124;
// ln 2 * 2^112, rounded.
constexpr u128 kLn2 = (u128{0xb17217f7d1cfULL} << 64) | 0x79abc9e3b39803f3ULL;
// Terms of the series: with |r| <= 0.35 the next one is below 2^-124 (for the table), with
// |s| <= 2^-7 below 2^-133 (for the rest).
constexpr int kTermos = 27;
constexpr int kTermosDoResto = 13;

constexpr std::array<u128, kTermos + 1> CoeficientesDaSerie()
{
    std::array<u128, kTermos + 1> c{};
    u128 fatorial = 1;
    for (int n = 0; n <= kTermos; ++n) {
        if (n > 0)
            fatorial *= static_cast<unsigned>(n);
        c[static_cast<std::size_t>(n)] = (u128{1} << kFracaoDaSerie) / fatorial; // 2^124 / n!
    }
    return c;
}
constexpr auto kCoeficientes = CoeficientesDaSerie();

// (a * b) >> 124 for a, b below 2^126, from 64-bit halves.
constexpr u128 MultiplicarQ124(u128 a, u128 b)
{
    const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const u128 baixo = u128{a0} * b0;
    const u128 meio1 = u128{a1} * b0;
    const u128 meio2 = u128{a0} * b1;
    const u128 alto = u128{a1} * b1;
    // The 256-bit product as alto * 2^128 + the rest, then shifted right by 124.
    const u128 meio = (baixo >> 64) + static_cast<std::uint64_t>(meio1) + static_cast<std::uint64_t>(meio2);
    const u128 parteAlta = alto + (meio1 >> 64) + (meio2 >> 64) + (meio >> 64);
    const u128 parteBaixa = (meio << 64) | static_cast<std::uint64_t>(baixo);
    return (parteAlta << 4) | (parteBaixa >> 124);
}

// e^(+-r) for r in Q124, by Horner's rule over the first `termos` terms; every partial sum stays
// positive.
constexpr u128 Serie(u128 r, bool negativo, int termos)
{
    u128 soma = kCoeficientes[static_cast<std::size_t>(termos)];
    for (int n = termos - 1; n >= 0; --n) {
        const u128 produto = MultiplicarQ124(soma, r);
        const u128 c = kCoeficientes[static_cast<std::size_t>(n)];
        soma = negativo ? c - produto : c + produto;
    }
    return soma;
}

// e^(j/64) for j = -23 .. 23 (|r| <= 0.35 gives |j| <= 23), so the series runs on what is left,
// |s| <= 1/128, in half the terms.
constexpr int kBitsPorUnidade = 6; // steps of 1/64
constexpr int kMaiorJ = 23;
constexpr std::array<u128, 2 * kMaiorJ + 1> TabelaDeExp()
{
    std::array<u128, 2 * kMaiorJ + 1> t{};
    for (int j = -kMaiorJ; j <= kMaiorJ; ++j) {
        const u128 r = u128{static_cast<unsigned>(j < 0 ? -j : j)} << (kFracaoDaSerie - kBitsPorUnidade);
        t[static_cast<std::size_t>(j + kMaiorJ)] = Serie(r, j < 0, kTermos);
    }
    return t;
}
constexpr auto kTabela = TabelaDeExp();

} // namespace

long double Exp(long double x)
{
    if (x == 0)
        return 1.0L;
    if (std::isnan(x))
        return x;
    // Beyond these e^x is past the largest finite value, or below half the smallest subnormal.
    if (x > 11400.0L)
        return HUGE_VALL;
    if (x < -11400.0L)
        return 0.0L;

    // x in Q112, its bits below 2^-112 dropped (|x| < 2^14 here).
    const TDecomposto d = Decompor(x);
    const int deslocamento = d.expoente + kFracaoDoArgumento;
    const u128 modulo = deslocamento >= 0    ? u128{d.mantissa} << deslocamento
                        : deslocamento > -64 ? u128{d.mantissa >> -deslocamento}
                                             : u128{0};
    const i128 argumento = d.negativo ? -static_cast<i128>(modulo) : static_cast<i128>(modulo);

    // x = k ln 2 + r with |r| <= about ln 2 / 2. Any k near x / ln 2 serves; a double's
    // arithmetic, the same on every target, picks it.
    const auto k = static_cast<int>(std::nearbyint(static_cast<double>(x) * 1.4426950408889634));
    const i128 r112 = argumento - static_cast<i128>(k) * static_cast<i128>(kLn2);
    const i128 r = r112 * (i128{1} << (kFracaoDaSerie - kFracaoDoArgumento)); // in Q124

    // r = j/64 + s, |s| <= 1/128: e^r = e^(j/64) * e^s.
    constexpr int kBitsDoPasso = kFracaoDaSerie - kBitsPorUnidade; // 1/64 in Q124
    const auto j = static_cast<int>((r + (i128{1} << (kBitsDoPasso - 1))) >> kBitsDoPasso);
    const i128 resto = r - static_cast<i128>(j) * (i128{1} << kBitsDoPasso);
    const u128 eResto = Serie(static_cast<u128>(resto < 0 ? -resto : resto), resto < 0, kTermosDoResto);
    const u128 soma = MultiplicarQ124(kTabela[static_cast<std::size_t>(j + kMaiorJ)], eResto);
    // e^x = soma * 2^(k - 124); the bits beyond the series' precision are never exactly zero.
    return Arredondar(false, soma, k - kFracaoDaSerie, true);
}

} // namespace estendido
