// SPDX-License-Identifier: MIT
// The known word a mistyped one most likely meant: a transposed, missing, extra or wrong letter
// or two, as people mistype, and never a guess at a word that shares little with it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The edits (a letter inserted, removed, replaced, or two neighbours swapped) that turn one word
// into the other.
std::size_t Distancia(std::string_view a, std::string_view b);

// The known word closest to palavra, if one is close enough to be what was meant; a tie between
// two equally close words names the first.
std::optional<std::string_view> MaisParecido(std::string_view palavra, std::span<const std::string_view> conhecidos);

// " (did you mean 'x'?)" for the closest known word, or nothing when none is close.
std::string VoceQuisDizer(std::string_view palavra, std::span<const std::string_view> conhecidos);
