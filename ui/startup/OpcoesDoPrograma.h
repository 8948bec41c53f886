// SPDX-License-Identifier: MIT
// The window program's own options, answered before Qt is touched: --help and --version print
// and end the program without a display, a mistyped long option is refused, and --laboratorio
// opens the search's laboratory instead of the main window. Every other argument is left to Qt.
#pragma once

#include <optional>
#include <ostream>

// Answers --help (-h) or --version (-v) on `saida` and returns the exit code (1 when the answer
// could not be written); refuses an unknown option that starts with "--" on `erro`, with exit
// code 2; or returns nothing when the program should start. Qt's own options pass.
std::optional<int> AtenderOpcoes(int argc, const char* const* argv, std::ostream& saida, std::ostream& erro);

// Whether the program is asked to open its laboratory (--laboratorio, before any "--").
bool PedeOLaboratorio(int argc, const char* const* argv);
