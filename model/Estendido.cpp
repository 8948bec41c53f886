// SPDX-License-Identifier: MIT
#include "Estendido.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace estendido {
namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

// The 64-bit-mantissa type's limits: its smallest subnormal is 2^-16445, its largest finite value
// just under 2^16384.
constexpr int kExpoenteDoMenorBit = -16445;
constexpr int kExpoenteDoMaiorBit = 16383 - 63;

// The type's bits, read and written directly: a long double's every operation is the C library's
// or the compiler's software where it is the 128-bit type, and even a frexp or an ldexp there
// costs multiplications of its own.
//   x87's 80 bits: a 64-bit mantissa with its leading bit explicit, then a sign and 15 bits of
//   exponent (bias 16383); an exponent field of 0 marks the subnormals, whose exponent is 1.
//   The 128-bit type: a sign, 15 bits of exponent (the same bias), 112 bits of fraction under an
//   implicit leading 1; an exponent field of 0 marks its subnormals in the same way.
constexpr int kVies = 16383;
constexpr int kCampoEspecial = 0x7fff; // infinities and NaNs
constexpr int kBitsDaFracao128 = 112;
static_assert(kLongDoubleE80 || LDBL_MANT_DIG == 113, "long double is either x87's or the 128-bit type");

struct TBits {
    std::uint64_t baixo = 0; // x87: the mantissa; 128-bit: the fraction's low 64 bits
    std::uint64_t alto = 0;  // x87: sign and exponent in its low 16 bits; 128-bit: the high half
    bool Negativo() const { return kLongDoubleE80 ? (alto >> 15 & 1) != 0 : (alto >> 63) != 0; }
    int Campo() const { return static_cast<int>((kLongDoubleE80 ? alto : alto >> 48) & 0x7fff); }
    // The fraction's bits other than those in `baixo` (128-bit only).
    std::uint64_t FracaoAlta() const { return alto & ((std::uint64_t{1} << 48) - 1); }
};

TBits Ler(long double v)
{
    TBits b;
    std::memcpy(&b.baixo, &v, sizeof b.baixo);
    std::memcpy(&b.alto, reinterpret_cast<const unsigned char*>(&v) + 8, kLongDoubleE80 ? 2 : 8);
    return b;
}

long double Escrever(const TBits& b)
{
    long double v = 0; // x87's six bytes of padding stay zero
    std::memcpy(&v, &b.baixo, sizeof b.baixo);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &b.alto, kLongDoubleE80 ? 2 : 8);
    return v;
}

bool Zero(const TBits& b)
{
    return b.Campo() == 0 && b.baixo == 0 && (kLongDoubleE80 || b.FracaoAlta() == 0);
}

// Zeros, infinities and NaNs: what the hardware or the compiler's software does with them is
// right at any width.
bool Especial(const TBits& b)
{
    return b.Campo() == kCampoEspecial || Zero(b);
}

// A finite nonzero value as mantissa * 2^expoente, the mantissa's leading bit its bit 63: every
// bit of a value that a 64-bit mantissa holds (a 128-bit value's further bits are dropped).
struct TDecomposto {
    bool negativo = false;
    std::uint64_t mantissa = 0;
    int expoente = 0;
};

TDecomposto Decompor(const TBits& b)
{
    const int campo = b.Campo();
    const int expoente = (campo == 0 ? 1 : campo) - kVies;
    if constexpr (kLongDoubleE80) {
        const int zeros = __builtin_clzll(b.baixo); // nonzero only for a subnormal
        return {b.Negativo(), b.baixo << zeros, expoente - 63 - zeros};
    } else {
        if (campo != 0) // the leading 1, then the fraction's top 63 bits
            return {b.Negativo(), std::uint64_t{1} << 63 | b.FracaoAlta() << 15 | b.baixo >> 49, expoente - 63};
        const u128 fracao = u128{b.FracaoAlta()} << 64 | b.baixo;
        const int zeros = fracao >> 64 != 0 ? __builtin_clzll(b.FracaoAlta()) : 64 + __builtin_clzll(b.baixo);
        return {b.Negativo(), static_cast<std::uint64_t>((fracao << zeros) >> 64),
                expoente - kBitsDaFracao128 - zeros + 64};
    }
}

// mantida * 2^expoente, a value the 64-bit-mantissa type holds: a normal one (mantida's leading
// bit anywhere), or a subnormal at the smallest subnormal's expoente.
long double Compor(bool negativo, std::uint64_t mantida, int expoente)
{
    TBits b;
    if (mantida == 0) {
        b.alto = negativo ? (kLongDoubleE80 ? 0x8000 : std::uint64_t{1} << 63) : 0;
        return Escrever(b);
    }
    const int zeros = __builtin_clzll(mantida);
    const int topo = expoente + 63 - zeros; // the leading bit's exponent
    if constexpr (kLongDoubleE80) {
        // A normal value's leading bit at bit 63; a subnormal's exponent is the smallest normal's.
        const int campo = topo + kVies >= 1 ? topo + kVies : 0;
        const int deslocamento = campo == 0 ? expoente - (1 - kVies - 63) : zeros;
        b.baixo = mantida << deslocamento;
        b.alto = static_cast<std::uint64_t>(campo) | (negativo ? 0x8000 : 0);
    } else {
        u128 fracao = 0;
        int campo = topo + kVies;
        if (campo >= 1) {
            // The leading bit dropped, the rest at the fraction's top.
            const std::uint64_t resto = zeros == 63 ? 0 : mantida << (zeros + 1);
            fracao = u128{resto} << (kBitsDaFracao128 - 64);
        } else {
            // Below the 128-bit type's normals, in its subnormals, which hold it exactly.
            campo = 0;
            fracao = u128{mantida} << (expoente - (1 - kVies - kBitsDaFracao128));
        }
        b.baixo = static_cast<std::uint64_t>(fracao);
        b.alto = static_cast<std::uint64_t>(fracao >> 64) | static_cast<std::uint64_t>(campo) << 48 |
                 (negativo ? std::uint64_t{1} << 63 : 0);
    }
    return Escrever(b);
}

// a * b in full, from 32-bit halves: 64-bit arithmetic only, which WebAssembly has (its 128-bit
// products are a library call).
constexpr u128 Produto(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t meio = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff); // below 3 * 2^32
    const std::uint64_t baixo = (meio << 32) | (p00 & 0xffffffff);
    const std::uint64_t alto = p11 + (p01 >> 32) + (p10 >> 32) + (meio >> 32);
    return u128{alto} << 64 | baixo;
}

// (alto * 2^64 + baixo) / d and its remainder, for d with its bit 63 set and alto < d (so the
// quotient has 64 bits), by long division in two 32-bit digits, each estimated from d's top
// half and corrected (at most twice).
std::uint64_t Dividir128Por64(std::uint64_t alto, std::uint64_t baixo, std::uint64_t d, std::uint64_t& resto)
{
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & 0xffffffff;
    const std::uint64_t b1 = baixo >> 32, b0 = baixo & 0xffffffff;
    const auto digito = [&](std::uint64_t acima, std::uint64_t proximo) {
        // The next digit of acima * 2^32 + proximo over d, acima < d.
        std::uint64_t q = acima / d1, r = acima - q * d1;
        while (q >= kBase || q * d0 > (r << 32 | proximo)) {
            --q;
            r += d1;
            if (r >= kBase)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digito(alto, b1);
    const std::uint64_t meio = (alto << 32 | b1) - q1 * d; // below d, in wrapping arithmetic
    const std::uint64_t q0 = digito(meio, b0);
    resto = (meio << 32 | b0) - q0 * d;
    return q1 << 32 | q0;
}

// m * 2^e, with `resto` telling that the exact value lies a little above it (below m's last bit),
// rounded to nearest, ties to even, to a 64-bit mantissa, subnormal where the type's range ends.
long double Arredondar(bool negativo, u128 m, int e, bool resto)
{
    std::uint64_t alto = static_cast<std::uint64_t>(m >> 64), baixo = static_cast<std::uint64_t>(m);
    if (alto == 0 && baixo == 0)
        return negativo ? -0.0L : 0.0L;
    // m's leading bit to bit 127, in 64-bit halves.
    if (alto == 0) {
        alto = baixo;
        baixo = 0;
        e -= 64;
    }
    if (const int zeros = __builtin_clzll(alto); zeros != 0) {
        alto = alto << zeros | baixo >> (64 - zeros);
        baixo <<= zeros;
        e -= zeros;
    }
    // The kept bits start at bit 127.
    const int menorBit = std::max(e + 64, kExpoenteDoMenorBit);
    const int descarte = menorBit - e; // bits that rounding drops, 64 or more
    std::uint64_t mantida = 0;
    bool metade = false;
    bool abaixo = resto;
    if (descarte == 64) { // a normal result: the high half kept, the low half dropped
        mantida = alto;
        metade = (baixo >> 63) != 0;
        abaixo = abaixo || (baixo << 1) != 0;
    } else if (descarte <= 128) {
        const u128 normal = u128{alto} << 64 | baixo;
        mantida = descarte == 128 ? 0 : static_cast<std::uint64_t>(normal >> descarte);
        metade = ((normal >> (descarte - 1)) & 1) != 0;
        abaixo = abaixo || (normal & ((u128{1} << (descarte - 1)) - 1)) != 0;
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
    return Compor(negativo, mantida, expoente);
}

} // namespace

long double MultiplicarEmSoftware(long double a, long double b)
{
    const TBits ba = Ler(a), bb = Ler(b);
    if (Especial(ba) || Especial(bb))
        return a * b; // zeros, infinities and NaNs: what any width gives
    const TDecomposto x = Decompor(ba), y = Decompor(bb);
    return Arredondar(x.negativo != y.negativo, Produto(x.mantissa, y.mantissa), x.expoente + y.expoente, false);
}

long double DividirEmSoftware(long double a, long double b)
{
    const TBits ba = Ler(a), bb = Ler(b);
    if (Zero(ba) && !Especial(bb)) // what the search divides every trial on a cost that stays
        return Compor(ba.Negativo() != bb.Negativo(), 0, 0);
    if (Especial(ba) || Especial(bb))
        return a / b;
    const TDecomposto x = Decompor(ba), y = Decompor(bb);
    // Both mantissas have their bit 63 set, so the quotient lies in (1/2, 2). From a mantissa
    // below the divisor's, 64 quotient bits, then the remainder doubled for one more; from one
    // at or above it, a leading 1 and 64 bits of the rest's quotient. Either way 65 exact bits
    // and whether anything remains: all that rounding to 64 bits reads.
    const bool negativo = x.negativo != y.negativo;
    std::uint64_t r = 0;
    if (x.mantissa < y.mantissa) {
        const std::uint64_t q = Dividir128Por64(x.mantissa, 0, y.mantissa, r);
        // 2r against the divisor, r < divisor < 2^64: the next bit, and what remains after it.
        const bool bit = (r >> 63) != 0 || (r << 1) >= y.mantissa;
        const std::uint64_t restoDoBit = (r << 1) - (bit ? y.mantissa : 0); // wraps back below 2^64
        return Arredondar(negativo, u128{q} << 1 | (bit ? 1 : 0), x.expoente - y.expoente - 65, restoDoBit != 0);
    }
    const std::uint64_t q = Dividir128Por64(x.mantissa - y.mantissa, 0, y.mantissa, r);
    return Arredondar(negativo, u128{1} << 64 | q, x.expoente - y.expoente - 64, r != 0);
}

long double DeInteiroEmSoftware(std::int32_t n)
{
    const bool negativo = n < 0;
    const std::uint64_t modulo =
        negativo ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(n)) : static_cast<std::uint64_t>(n);
    return Compor(negativo, modulo, 0);
}

bool MenorEmSoftware(long double a, long double b)
{
    const TBits ba = Ler(a), bb = Ler(b);
    if (ba.Campo() == kCampoEspecial || bb.Campo() == kCampoEspecial)
        return a < b; // infinities and NaNs
    if (Zero(ba) && Zero(bb))
        return false; // -0 is not below +0
    // Finite values of one sign are ordered as their exponent field and mantissa bits are, and
    // the opposite way below zero.
    const auto magnitude = [](const TBits& x) {
        return u128{x.alto & (kLongDoubleE80 ? 0x7fff : ~(std::uint64_t{1} << 63))} << 64 | x.baixo;
    };
    if (ba.Negativo() != bb.Negativo())
        return ba.Negativo();
    return ba.Negativo() ? magnitude(bb) < magnitude(ba) : magnitude(ba) < magnitude(bb);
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
    const u128 baixo = Produto(a0, b0);
    const u128 meio1 = Produto(a1, b0);
    const u128 meio2 = Produto(a0, b1);
    const u128 alto = Produto(a1, b1);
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

namespace {

// e^x for a finite nonzero x.
long double ExpCalculada(long double x, const TBits& bits)
{
    const TDecomposto d = Decompor(bits);
    // Beyond 11400 = (11400 * 2^50) * 2^-50 either way, e^x is past the largest finite value, or
    // below half the smallest subnormal.
    constexpr std::uint64_t kMantissaDoLimite = std::uint64_t{11400} << 50;
    if (d.expoente > -50 || (d.expoente == -50 && d.mantissa > kMantissaDoLimite))
        return d.negativo ? 0.0L : HUGE_VALL;

    // x in Q112, its bits below 2^-112 dropped (|x| < 2^14 here).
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

// The last exponentials worked out, by their argument's bits: a run asks for the same few again
// and again (each level's thresholds, search after search, in the picture of a run). A slot
// whose argument is all zero bits is empty, since zero is never looked up. Kept only where the
// build has no threads (the web build, whose exponential is slowest): elsewhere the laboratory
// runs searches side by side, and a table a thread would be allocated as each thread first
// reads it, which may fail when memory runs out.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLembrar = true;
#else
constexpr bool kLembrar = false;
#endif
struct TLembrada {
    std::uint64_t baixo = 0, alto = 0;
    long double valor = 0;
};
constexpr int kBitsDasLembradas = 6;
std::array<TLembrada, kLembrar ? std::size_t{1} << kBitsDasLembradas : 0> lembradas;

} // namespace

long double Exp(long double x)
{
    const TBits bits = Ler(x);
    if (Especial(bits)) {
        if (Zero(bits))
            return 1.0L;
        return std::isnan(x) ? x : x > 0 ? HUGE_VALL : 0.0L;
    }
    if constexpr (!kLembrar) {
        return ExpCalculada(x, bits);
    } else {
        constexpr std::uint64_t kMistura = 0x9e3779b97f4a7c15ULL;
        TLembrada& lembrada = lembradas[static_cast<std::size_t>(((bits.baixo ^ bits.alto * kMistura) * kMistura) >>
                                                                 (64 - kBitsDasLembradas))];
        if (lembrada.baixo != bits.baixo || lembrada.alto != bits.alto)
            lembrada = {bits.baixo, bits.alto, ExpCalculada(x, bits)};
        return lembrada.valor;
    }
}

} // namespace estendido
