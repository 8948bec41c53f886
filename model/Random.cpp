// SPDX-License-Identifier: MIT
#include "Random.h"

std::uint32_t RandomState = 0;

std::int32_t Random(std::int32_t n)
{
    // The state goes by reference, so each draw advances RandomState itself.
    return SortearDe(RandomState, n);
}
