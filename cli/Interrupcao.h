// SPDX-License-Identifier: MIT
// Ctrl+C (SIGINT) and SIGTERM stop a run between two actions, never inside one: each action,
// with its views and trace, runs with both signals held back. A signal that comes while the
// run waits for its next action ends it at once, after writing what standard output needs to
// parse (a JSON array's close), and the program dies of that signal, as the shell expects
// (exit status 130 or 143).
#pragma once

#include <string_view>

// Installs the handlers.
void InstalarInterrupcao();

// What to write to standard output if a signal ends the run; set with the signals held.
void DefinirFechamento(std::string_view fechamento);

// Holds both signals back while it lives.
class TAcaoIninterrupta {
public:
    TAcaoIninterrupta();
    ~TAcaoIninterrupta();
    TAcaoIninterrupta(const TAcaoIninterrupta&) = delete;
    TAcaoIninterrupta& operator=(const TAcaoIninterrupta&) = delete;
};
