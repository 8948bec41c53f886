// SPDX-License-Identifier: MIT
// The signals that end a run (HUP, INT, TERM, PIPE, QUIT) end it the same way, never inside an
// action: each action, with its views and trace, runs with them held back. A signal that comes
// outside that leaves things as a finished run would: it writes what standard output needs to
// parse (a JSON array's close), removes a picture's temporary file, says on standard error
// that the picture was not written, and the program then dies of the signal, so that the shell
// sees 128 + its number (130 for Ctrl+C, 141 for a closed pipe).
#pragma once

#include <csignal>
#include <string_view>

// Installs the handlers.
void InstalarInterrupcao();

// The signals the handlers take, as a set.
sigset_t SinaisDeInterrupcao();

// What to write to standard output if a signal ends the run; set with the signals held.
void DefinirFechamento(std::string_view fechamento);

// A temporary file to remove if a signal ends the run: its name in the folder open as `pasta`
// (empty for none); set with the signals held. Names longer than the system's PATH_MAX are not
// taken.
void DefinirTemporario(int pasta, std::string_view nome);

// A line for standard error if a signal ends the run (empty for none): what was not done.
void DefinirAviso(std::string_view aviso);

// Holds the signals back while it lives, and lets them come as they were when it ends.
class TAcaoIninterrupta {
public:
    TAcaoIninterrupta();
    ~TAcaoIninterrupta();
    TAcaoIninterrupta(const TAcaoIninterrupta&) = delete;
    TAcaoIninterrupta& operator=(const TAcaoIninterrupta&) = delete;

private:
    sigset_t anteriores_;
};
