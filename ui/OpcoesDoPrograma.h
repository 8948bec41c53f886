// SPDX-License-Identifier: MIT
// The window program's own options, answered before Qt is touched: --help and --version print
// and end the program without a display. Every other argument is left to Qt.
#pragma once

#include <optional>
#include <ostream>

// Answers --help (-h) or --version (-v) on the given stream and returns the exit code, or
// returns nothing when the arguments ask for neither and the program should start.
std::optional<int> AtenderOpcoes(int argc, const char* const* argv, std::ostream& saida);
