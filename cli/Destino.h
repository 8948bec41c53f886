// SPDX-License-Identifier: MIT
// An output file a user names (--trace, --plot), looked at before any action runs, so that a
// run that could not write it is refused before hours of searches rather than after. Nothing is
// resolved by hand: the folder the user named is opened, and everything after is done relative
// to it (openat, renameat), so that the kernel judges each step as it would the shell's '>':
//  - an existing target is opened for writing, without blocking and without truncating it: a
//    file the user may not write is refused, and a named pipe that nobody reads is an error, not
//    a hang;
//  - a symbolic link that another user left in a sticky folder anyone may write is refused, as
//    the kernel's protected_symlinks refuses it, whether or not the machine turns that on; a
//    link to nothing is refused too, rather than replaced or followed into a new file;
//  - a file that is written whole (a picture, or any new file) needs its folder to take a new
//    file, which is tried by making one there and removing it;
//  - a picture that replaces a file keeps its owner and group, or the run is refused;
//  - what the open descriptor is (a file, a pipe, a terminal) tells outputs that are one sink
//    apart from outputs that merely share a name, /dev/stdout and /proc/self/fd/1 included; a
//    file that does not exist yet is told by its folder and name.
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

// Where a file is or will be: its folder, as the system knows it, and its name there.
struct TLugar {
    TIdentidade pasta;
    std::string nome;
    bool operator==(const TLugar&) const = default;
};

// How an existing regular target is written: replaced by a new file made whole beside it (a
// picture), or emptied and written in place (a trace, read as it grows).
enum class TEscrita { Substituindo, NoLugar };

class TDestino {
public:
    // Throws EErroDeEscrita, naming `caminho`, when the file could not be written.
    explicit TDestino(std::string caminho, TEscrita escrita = TEscrita::Substituindo);
    ~TDestino();
    TDestino(const TDestino&) = delete;
    TDestino& operator=(const TDestino&) = delete;

    const std::string& Caminho() const { return caminho_; }
    // Whether it is a regular file or a new one (written whole through a temporary file), rather
    // than a device or a pipe (written straight).
    bool Arquivo() const { return !existe_ || S_ISREG(estado_.st_mode); }
    bool Existe() const { return existe_; }
    const struct stat& Estado() const { return estado_; }
    std::optional<TIdentidade> Identidade() const;
    // For a file: the folder it lies in (a link followed to its target's folder) and its name
    // there. Files that are one place are one file, however their paths are spelled.
    std::optional<TLugar> Lugar() const;
    int Pasta() const { return pasta_; }
    const std::string& Nome() const { return nome_; }
    // The descriptor open for writing, blocking again, for an existing target; -1 for a new one.
    // It stays the destination's own: it is closed with it.
    int Descritor() const { return descritor_; }
    // Makes the new file, as the check found it missing: a link or a file put there since is
    // not followed or truncated. Gives a descriptor the caller closes; throws EErroDeEscrita.
    int Criar() const;
    // How many other names a regular target has (hard links that a whole new file would not keep).
    nlink_t OutrosNomes() const { return existe_ && S_ISREG(estado_.st_mode) ? estado_.st_nlink - 1 : 0; }

private:
    void AbrirPasta(const std::string& pasta);
    void SeguirLigacao();
    void VerDono() const;
    void ExperimentarPasta() const;

    std::string caminho_, nome_;
    int pasta_ = -1, descritor_ = -1;
    bool existe_ = false;
    struct stat estado_ {};
};
