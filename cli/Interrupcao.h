// SPDX-License-Identifier: MIT
// The signals that end a run (HUP, INT, QUIT, PIPE, TERM, ALRM, USR1, USR2, VTALRM, XCPU, XFSZ)
// end it the same way, never inside an action: each action, with its views and trace, runs with
// them held back, and only a write waiting for a reader's room lets them in. A signal that ends
// the run leaves things as a finished run would: it writes what standard output needs to parse
// (a JSON array's close), removes a picture's temporary file, says on standard error that the
// picture was not written, and the program then dies of the signal, so that the shell sees
// 128 + its number (130 for Ctrl+C, 141 for a closed pipe). A signal the parent ignored (nohup,
// trap '') stays ignored; the kernel's SIGXFSZ for a write past the file-size limit only makes
// that write fail, to be reported as any failed write is.
#pragma once

#include <csignal>
#include <string_view>

// Installs the handlers, for the signals the parent did not ignore.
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

// Whether a progress line may stand on standard error: a signal that ends the run erases it
// first, unless the run is in the background, where an erase would wipe the shell's prompt.
void DefinirProgresso(bool desenhado);

// Writes every byte to the descriptor, with the signals held except while it waits for a reader's
// room (a pipe's, a terminal's): a signal that comes then ends the run at once, after the rest of
// the bytes if the reader takes them within half a second, so that a stalled reader never keeps
// a run from stopping. False, with errno set, on a failed write.
bool EscreverInterrompivel(int descritor, std::string_view bytes);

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
