// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Estendido.h"

namespace {

using estendido::kLongDoubleE80;

// Same bits: equal as numbers with the same sign (a zero's sign counts), or both NaN.
::testing::AssertionResult MesmosBits(long double obtido, long double esperado)
{
    if (std::isnan(obtido) && std::isnan(esperado))
        return ::testing::AssertionSuccess();
    if (obtido == esperado && std::signbit(obtido) == std::signbit(esperado))
        return ::testing::AssertionSuccess();
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%La", obtido);
    std::snprintf(b, sizeof b, "%La", esperado);
    return ::testing::AssertionFailure() << a << " where " << b << " was expected";
}

// A value that a 64-bit mantissa holds: the given mantissa bits times 2^expoente.
long double Valor(std::uint64_t mantissa, int expoente, bool negativo = false)
{
    const long double v = std::ldexp(static_cast<long double>(mantissa), expoente);
    return negativo ? -v : v;
}

const long double kMenorSubnormal = Valor(1, -16445);
const long double kMenorNormal = Valor(1, -16382);
const long double kMaior = Valor(~std::uint64_t{0}, 16383 - 63);
const long double kInf = std::numeric_limits<long double>::infinity();

// Operands where rounding is delicate: at the ends of the range, at ties, next to powers of two,
// and the figures the search itself uses.
std::vector<long double> OperandosDeBorda()
{
    std::vector<long double> v{1.0L,
                               -1.0L,
                               3.0L,
                               0.0975L,
                               static_cast<long double>(0.0975),
                               100000000.0L,
                               10000000.0L,
                               0.01L,
                               kMenorSubnormal,
                               -kMenorSubnormal,
                               kMenorNormal,
                               Valor(0x7fffffffffffffff, -16445), // the largest subnormal
                               Valor(0x8000000000000001, -16445 + 1),
                               kMaior,
                               -kMaior,
                               Valor(0xffffffffffffffff, -64), // just under 1
                               Valor(0x8000000000000001, -63), // just over 1
                               Valor(0xc000000000000001, -63),
                               Valor(0xaaaaaaaaaaaaaaab, -62),
                               Valor(0xffffffffffffffff, 8000),
                               Valor(0x8000000000000000, -8000),
                               0.0L,
                               -0.0L,
                               kInf,
                               -kInf};
    return v;
}

// Random operands over the whole exponent range (overflow, underflow and subnormal results
// included), a quarter of them near 1 where the search's figures lie.
long double OperandoAleatorio(std::mt19937_64& g)
{
    const std::uint64_t mantissa = g() | (std::uint64_t{1} << 63);
    const int expoente = g() % 4 == 0 ? static_cast<int>(g() % 200) - 100 : static_cast<int>(g() % 33000) - 16500;
    return Valor(mantissa, expoente - 63, (g() & 1) != 0);
}

// Multiplication and division in software give the hardware's bits, on the build whose long
// double is the 64-bit-mantissa type (elsewhere there is no hardware to hold them against).
TEST(EstendidoTest, SoftwareMultiplicationAndDivisionGiveTheHardwaresBits)
{
    if constexpr (!kLongDoubleE80)
        GTEST_SKIP() << "long double here is not the 64-bit-mantissa type";
    std::vector<long double> operandos = OperandosDeBorda();
    std::mt19937_64 g(20);
    for (int i = 0; i < 4000; ++i)
        operandos.push_back(OperandoAleatorio(g));
    int falhas = 0;
    for (std::size_t i = 0; i < operandos.size() && falhas < 10; ++i) {
        // Every pair of the edge operands, and each random one against the next and the edges.
        const std::size_t bordas = OperandosDeBorda().size();
        const std::size_t ate = i < bordas ? operandos.size() : std::min(operandos.size(), i + 2);
        for (std::size_t j = i < bordas ? 0 : i + 1; j < ate; ++j) {
            for (const auto& [a, b] : {std::pair{operandos[i], operandos[j]}, std::pair{operandos[j], operandos[i]}}) {
                const auto m = MesmosBits(estendido::MultiplicarEmSoftware(a, b), a * b);
                const auto d = MesmosBits(estendido::DividirEmSoftware(a, b), a / b);
                EXPECT_TRUE(m) << "multiplying " << static_cast<double>(a) << " by " << static_cast<double>(b);
                EXPECT_TRUE(d) << "dividing " << static_cast<double>(a) << " by " << static_cast<double>(b);
                falhas += (m ? 0 : 1) + (d ? 0 : 1);
            }
        }
        for (const long double b : OperandosDeBorda()) {
            const long double a = operandos[i];
            falhas += MesmosBits(estendido::MultiplicarEmSoftware(a, b), a * b) ? 0 : 1;
            falhas += MesmosBits(estendido::DividirEmSoftware(a, b), a / b) ? 0 : 1;
        }
    }
    EXPECT_EQ(falhas, 0);
}

// Division takes one way for a dividend's mantissa below the divisor's and another for one at or
// above it, and estimates each quotient digit from the divisor's top half: mantissas that differ
// in their last bits only, or share their top half, or are equal, and subnormal operands of any
// mantissa, against the hardware.
TEST(EstendidoTest, SoftwareDivisionNextToEqualMantissasGivesTheHardwaresBits)
{
    if constexpr (!kLongDoubleE80)
        GTEST_SKIP() << "long double here is not the 64-bit-mantissa type";
    std::mt19937_64 g(32);
    int falhas = 0;
    for (int i = 0; i < 20000 && falhas < 10; ++i) {
        const std::uint64_t m = g() | (std::uint64_t{1} << 63);
        const std::uint64_t perto = g() % 4 == 0 ? m : m ^ (g() >> (i % 3 == 0 ? 60 : 32)); // the top bit kept
        const int e = static_cast<int>(g() % 64) - 32 - 63;
        const long double pares[][2] = {
            {Valor(m, e), Valor(perto | (std::uint64_t{1} << 63), e)},
            {Valor(g() >> (g() % 64), -16445), Valor(m, e)},
            {Valor(m, static_cast<int>(g() % 32000) - 16000), Valor(g() >> (g() % 64), -16445, true)},
        };
        for (const auto& [a, b] : pares)
            for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                const auto d = MesmosBits(estendido::DividirEmSoftware(x, y), x / y);
                EXPECT_TRUE(d) << "dividing " << static_cast<double>(x) << " by " << static_cast<double>(y);
                falhas += d ? 0 : 1;
            }
    }
    EXPECT_EQ(falhas, 0);
}

// A whole number made and two values compared from their bits give what the type's own
// conversion and comparison give, on either build (where long double is wider, those are the
// compiler's exact software): the ends of the range, zeros of either sign, subnormals and
// infinities, and values that differ in their last bit.
TEST(EstendidoTest, SoftwareConversionAndComparisonGiveTheTypesOwn)
{
    std::mt19937_64 g(6);
    std::vector<std::int32_t> inteiros{0,
                                       1,
                                       -1,
                                       2,
                                       100000000,
                                       99999999,
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::min() + 1};
    for (int i = 0; i < 2000; ++i)
        inteiros.push_back(static_cast<std::int32_t>(g() >> (32 + g() % 32)) * ((g() & 1) != 0 ? -1 : 1));
    for (const std::int32_t n : inteiros)
        EXPECT_TRUE(MesmosBits(estendido::DeInteiroEmSoftware(n), static_cast<long double>(n))) << n;

    std::vector<long double> valores = OperandosDeBorda();
    for (int i = 0; i < 300; ++i) {
        const long double v = OperandoAleatorio(g);
        valores.insert(valores.end(), {v, std::nextafter(v, kInf), std::nextafter(v, -kInf), -v});
    }
    int falhas = 0;
    for (const long double a : valores)
        for (const long double b : valores)
            falhas += estendido::MenorEmSoftware(a, b) == (a < b) ? 0 : 1;
    EXPECT_EQ(falhas, 0);
}

// The results that decide rounding: ties go to the even mantissa, a carry moves to the next
// power of two, results round into and out of the subnormals. Computed by hand, so they hold on
// every build.
TEST(EstendidoTest, SoftwareRoundingCases)
{
    struct Caso {
        const char* nome;
        long double obtido, esperado;
    };
    const long double umMaisUlp = Valor(0x8000000000000001, -63);
    const Caso casos[] = {
        // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: just above 1 + 2^-62, which it rounds to.
        {"square above one", estendido::MultiplicarEmSoftware(umMaisUlp, umMaisUlp), Valor(0x8000000000000002, -63)},
        // (2^64 - 1) * (2^64 - 1) = 2^128 - 2^65 + 1 rounds to (2^64 - 2) * 2^64.
        {"largest mantissas", estendido::MultiplicarEmSoftware(Valor(~0ULL, 0), Valor(~0ULL, 0)),
         Valor(0xfffffffffffffffe, 64)},
        // Just below 2^127 by less than half a unit: the carry moves to the next power of two.
        {"carry", estendido::MultiplicarEmSoftware(Valor(0xfffffffffffffffe, 0), Valor(0x8000000000000001, 0)),
         Valor(1, 127)},
        // 3 * (2^63 + 1) and 3 * (2^63 + 3) need 65 bits, the last one a half: ties, to even.
        {"tie to even, up", estendido::MultiplicarEmSoftware(Valor(0x8000000000000001, 0), 3.0L),
         Valor(0xc000000000000002, 1)},
        {"tie to even, down", estendido::MultiplicarEmSoftware(Valor(0x8000000000000003, 0), 3.0L),
         Valor(0xc000000000000004, 1)},
        {"third", estendido::DividirEmSoftware(1.0L, 3.0L), Valor(0xaaaaaaaaaaaaaaab, -65)},
        {"two thirds", estendido::DividirEmSoftware(2.0L, 3.0L), Valor(0xaaaaaaaaaaaaaaab, -64)},
        {"into the subnormals", estendido::MultiplicarEmSoftware(kMenorNormal, 0.5L), Valor(1, -16383)},
        {"half the smallest subnormal is a tie, to zero", estendido::MultiplicarEmSoftware(kMenorSubnormal, 0.5L),
         0.0L},
        {"three quarters of it rounds up", estendido::MultiplicarEmSoftware(kMenorSubnormal, 0.75L), kMenorSubnormal},
        {"overflow", estendido::MultiplicarEmSoftware(kMaior, 2.0L), kInf},
        {"overflow by rounding", estendido::MultiplicarEmSoftware(kMaior, Valor(0x8000000000000001, -63)), kInf},
        {"sign", estendido::DividirEmSoftware(-1.0L, 3.0L), -Valor(0xaaaaaaaaaaaaaaab, -65)},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(MesmosBits(c.obtido, c.esperado)) << c.nome;
}

// The exponential's own values: exact where the answer is exact, its ends where the type's range
// ends, and never more than one unit in the last place from the C library's (glibc's expl is
// itself not always correctly rounded, so equality is not asked for).
TEST(EstendidoTest, ExponentialAtItsEdges)
{
    EXPECT_TRUE(MesmosBits(estendido::Exp(0.0L), 1.0L));
    EXPECT_TRUE(MesmosBits(estendido::Exp(-0.0L), 1.0L));
    EXPECT_TRUE(MesmosBits(estendido::Exp(-kInf), 0.0L));
    EXPECT_TRUE(MesmosBits(estendido::Exp(kInf), kInf));
    EXPECT_TRUE(std::isnan(estendido::Exp(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_TRUE(MesmosBits(estendido::Exp(11357.0L), kInf)) << "past the largest finite value";
    EXPECT_TRUE(MesmosBits(estendido::Exp(-11400.0L), 0.0L)) << "below half the smallest subnormal";
    EXPECT_TRUE(MesmosBits(estendido::Exp(Valor(1, -70)), 1.0L)) << "a tiny step stays at 1";
    EXPECT_TRUE(MesmosBits(estendido::Exp(-Valor(1, -70)), 1.0L));
    // e^(-3 * 2^-65) lies just above the midpoint of 1 - 2^-63 and 1 - 2^-64, so it is the latter.
    EXPECT_TRUE(MesmosBits(estendido::Exp(-Valor(3, -65)), Valor(0xffffffffffffffff, -64)));
    const long double subnormal = estendido::Exp(-11390.0L);
    EXPECT_GT(subnormal, 0.0L);
    EXPECT_LT(subnormal, kMenorNormal);
    // e^(k ln 2) for whole k: 2^k, the reduction's constant carried to its last bits.
    for (int k : {-16000, -1000, -1, 1, 1000, 16000}) {
        const long double x = estendido::MultiplicarEmSoftware(static_cast<long double>(k), 0.6931471805599453094172L);
        EXPECT_NEAR(static_cast<double>(std::ldexp(estendido::Exp(x), -k)), 1.0, 1e-15) << k;
    }
}

// Correct rounding where it is hardest: arguments whose e^x lies within a few millionths of a
// unit of a midpoint between two 64-bit mantissas, found among 1.5 million random arguments and
// rounded from 50-digit decimal values (Python's decimal module), not from this code. Any loss
// of precision beyond about 2^-25 of a unit rounds some of them the wrong way; on every build.
TEST(EstendidoTest, ExponentialIsCorrectlyRoundedNextToMidpoints)
{
    struct Caso {
        std::uint64_t mantissaDeX; // x = -mantissaDeX * 2^expoenteDeX
        int expoenteDeX;
        std::uint64_t mantissa; // e^x rounded = mantissa * 2^expoente
        int expoente;
    };
    const Caso casos[] = {
        {0xc077f87b40220dffULL, -63, 0xe3a678c2f3a31025ULL, -66},  // 2.6e-08 of a unit from a midpoint
        {0xc15c99264c90399eULL, -65, 0xaf7a8e2fe961c71cULL, -64},  // 3.7e-07
        {0x930a1fdc876e5d76ULL, -58, 0xfa285404570d2645ULL, -117}, // 5.7e-07
        {0x8506e1e1f0378187ULL, -60, 0x8075b6bedd8365e8ULL, -75},  // 6.5e-07
        {0xe0544dfbdb85c9a0ULL, -64, 0xd528b27136d7aabdULL, -65},  // 9.4e-07
        {0x975afd37bd1ccd31ULL, -64, 0x8dbba8b7828254abULL, -64},  // 1.2e-06
        {0xcc287b2a82132531ULL, -70, 0xfcd46f32fa189283ULL, -64},  // 1.6e-06
        {0x8b4dabad208c55e8ULL, -74, 0xffdd2ef364b90fd9ULL, -64},  // 1.9e-06
        {0xd184f840e0eda3e8ULL, -69, 0xf989190e770db10fULL, -64},  // 2.7e-06
        {0xc0166bd03e1081f0ULL, -66, 0xd4369b04cd17e658ULL, -64},  // 2.8e-06
        {0xc54bef67ec9c8e15ULL, -71, 0xfe7697a11677bb9bULL, -64},  // 2.9e-06
        {0xf95369eb144b7145ULL, -61, 0xd8aae3ac6b013d51ULL, -75},  // 3.0e-06
        {0x87dd360ed63226e8ULL, -63, 0xb121633088b55fa2ULL, -65},  // 3.2e-06
        {0x9547ab3cfad46592ULL, -73, 0xffb5670ae30a32e7ULL, -64},  // 3.3e-06
        {0xd05af592ed4b9020ULL, -71, 0xfe609c84fdc1f3c5ULL, -64},  // 3.4e-06
        {0x922743a10528e9b9ULL, -68, 0xf706c64532d5023fULL, -64},  // 3.4e-06
    };
    for (const Caso& c : casos) {
        const long double x = Valor(c.mantissaDeX, c.expoenteDeX, true);
        EXPECT_TRUE(MesmosBits(estendido::Exp(x), Valor(c.mantissa, c.expoente)))
            << "e^-0x" << std::hex << c.mantissaDeX << "p" << std::dec << c.expoenteDeX;
    }
}

TEST(EstendidoTest, ExponentialWithinOneUnitOfTheCLibrarys)
{
    if constexpr (!kLongDoubleE80)
        GTEST_SKIP() << "the C library's exponential here is a double's";
    std::mt19937_64 g(21);
    int iguais = 0, total = 0;
    long double anterior = 0, xAnterior = -20000.0L;
    std::vector<long double> xs;
    for (int i = 0; i < 20000; ++i) {
        // Arguments of every size in the finite range, and the search's own: -cost / T.
        const int expoente = static_cast<int>(g() % 80) - 66;
        long double x = Valor(g() | (std::uint64_t{1} << 63), expoente - 63, (g() & 1) != 0);
        if (i % 3 == 0)
            x = estendido::Dividir(-static_cast<long double>(50 * static_cast<int>(g() % 20)),
                                   Valor(g() | (std::uint64_t{1} << 63), static_cast<int>(g() % 40) - 70));
        if (std::fabs(x) > 11000.0L)
            continue;
        xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    for (const long double x : xs) {
        const long double nosso = estendido::Exp(x), deles = std::exp(x);
        ++total;
        iguais += nosso == deles ? 1 : 0;
        if (nosso != deles) {
            const long double vizinho = deles < nosso ? std::nextafter(deles, kInf) : std::nextafter(deles, -kInf);
            EXPECT_TRUE(MesmosBits(nosso, vizinho)) << "e^" << static_cast<double>(x);
        }
        if (x > xAnterior) {
            EXPECT_GE(nosso, anterior) << "e^x never falls as x grows, at " << static_cast<double>(x);
        }
        anterior = nosso;
        xAnterior = x;
    }
    EXPECT_GT(iguais, total * 9 / 10) << "mostly the same bits";
}

} // namespace
