// SPDX-License-Identifier: MIT
// "casas-cli lab": the search's laboratory on a terminal.
#pragma once

#include <string>
#include <vector>

// Runs the laboratory with the arguments that follow "lab" and returns the exit status: 0 when
// the comparison is written, 1 when it cannot be, 2 for a bad command line (nothing runs).
int ExecutarLaboratorio(const std::vector<std::string>& argumentos);
