// SPDX-License-Identifier: MIT
// A text built up piece by piece. A stream keeps a failure to grow (out of memory) to itself and
// gives back what it had; this one throws it, so that a view is written whole or not at all.
#pragma once

#include <sstream>

struct TTextoEmPedacos : std::ostringstream {
    TTextoEmPedacos() { exceptions(std::ios::badbit); }
};
