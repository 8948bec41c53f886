// SPDX-License-Identifier: MIT
// An output file a user names (--trace, --plot), looked at before any action runs, so that a
// run that could not write it is refused before hours of searches rather than after:
//  - an existing target (symbolic links followed) is opened for writing, without blocking and
//    without truncating it: a file the user may not write is refused as the shell's '>' would,
//    and a named pipe that nobody reads is an error, not a hang;
//  - a new or regular target needs a folder that takes new files, and a name the file system
//    takes;
//  - what the open descriptor is (a file, a pipe, a terminal) tells outputs that are one sink
//    apart from outputs that merely share a name, /dev/stdout and /proc/self/fd/1 included.
#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

#include "Falhas.h"

// What an open descriptor is, as the system tells them apart. Only streams a reader could be
// handed mixed (regular files, pipes, sockets, terminals) have one; /dev/null and its kin do not.
struct TIdentidade {
    dev_t dispositivo;
    ino_t inode;
    bool operator==(const TIdentidade&) const = default;
};
std::optional<TIdentidade> IdentidadeDoDescritor(int descritor);

class TDestino {
public:
    // Throws EErroDeEscrita, naming `caminho`, when the file could not be written.
    explicit TDestino(std::string caminho);
    ~TDestino();
    TDestino(const TDestino&) = delete;
    TDestino& operator=(const TDestino&) = delete;

    const std::string& Caminho() const { return caminho_; }
    // The file that is written: symbolic links followed, so that a link stays a link.
    const std::string& Alvo() const { return alvo_; }
    // Whether it is a regular file or a new one (written whole through a temporary file), rather
    // than a device or a pipe (written straight).
    bool Arquivo() const { return !existe_ || S_ISREG(estado_.st_mode); }
    bool Existe() const { return existe_; }
    const struct stat& Estado() const { return estado_; }
    std::optional<TIdentidade> Identidade() const;
    // The descriptor open for writing, blocking again, for an existing target; -1 for a new one.
    // It stays the destination's own: it is closed with it.
    int Descritor() const { return descritor_; }
    // How many other names a regular target has (hard links that a whole new file would not keep).
    nlink_t OutrosNomes() const { return existe_ && S_ISREG(estado_.st_mode) ? estado_.st_nlink - 1 : 0; }

private:
    std::string caminho_, alvo_;
    int descritor_ = -1;
    bool existe_ = false;
    struct stat estado_ {};
};
