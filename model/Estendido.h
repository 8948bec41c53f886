// SPDX-License-Identifier: MIT
// The arithmetic of the search's temperature, acceptance fraction and threshold: long doubles
// with a 64-bit mantissa, rounded to nearest as x86-64's x87 unit rounds them. Where long double
// is that very type, multiplication and division are the hardware's; where it is wider
// (WebAssembly's long double has a 113-bit mantissa), each result is rounded to 64 bits in
// integer arithmetic, so both builds hold the same bits at every step. That arithmetic reads and
// writes the type's bits itself and works in 64-bit halves: WebAssembly calls software for every
// long double operation and every 128-bit product or quotient, but has 64-bit integers. The exponential is the
// program's own on every build (the C libraries' differ, and WebAssembly's is a double's), so
// it too gives the same bits everywhere.
#pragma once

#include <cfloat>
#include <cstdint>

namespace estendido {

// Whether long double is the 64-bit-mantissa type itself, so the hardware rounds as wanted.
inline constexpr bool kLongDoubleE80 = LDBL_MANT_DIG == 64;

// a * b and a / b rounded to a 64-bit mantissa, for operands that a 64-bit mantissa holds.
// Always built, whatever the target, so that they are tested against the hardware where it has
// the type.
long double MultiplicarEmSoftware(long double a, long double b);
long double DividirEmSoftware(long double a, long double b);

inline long double Multiplicar(long double a, long double b)
{
    if constexpr (kLongDoubleE80)
        return a * b;
    else
        return MultiplicarEmSoftware(a, b);
}

inline long double Dividir(long double a, long double b)
{
    if constexpr (kLongDoubleE80)
        return a / b;
    else
        return DividirEmSoftware(a, b);
}

// n as a long double, and whether a < b, for finite a and b: the hardware's where it has the
// type; elsewhere from the bits themselves, where the compiler would call its software.
long double DeInteiroEmSoftware(std::int32_t n);
bool MenorEmSoftware(long double a, long double b);

inline long double DeInteiro(std::int32_t n)
{
    if constexpr (kLongDoubleE80)
        return static_cast<long double>(n);
    else
        return DeInteiroEmSoftware(n);
}

inline bool Menor(long double a, long double b)
{
    if constexpr (kLongDoubleE80)
        return a < b;
    else
        return MenorEmSoftware(a, b);
}

// e^x to a 64-bit mantissa, computed in 128-bit fixed point (about 98 good bits) and rounded
// once: correctly rounded but for inputs within 2^-98 of a rounding boundary, and the same bits
// on every target. e^0 is exactly 1, at once.
long double Exp(long double x);

} // namespace estendido
