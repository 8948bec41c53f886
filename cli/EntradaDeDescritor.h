// SPDX-License-Identifier: MIT
// A stream buffer over an open file descriptor (a file, a pipe, a terminal), read with the
// system's read as data comes. A failed read throws EErroDeLeitura with the system's reason: an
// istream over it that sets badbit among its exceptions hands that on to its reader, so a folder
// or a closed standard input is reported, never taken for an empty input.
#pragma once

#include <array>
#include <streambuf>
#include <string>

struct EErroDeLeitura {
    std::string motivo;
};

class TEntradaDeDescritor : public std::streambuf {
public:
    explicit TEntradaDeDescritor(int descritor) : descritor_(descritor) {}

protected:
    int_type underflow() override;

private:
    int descritor_;
    std::array<char, 65536> memoria_{};
};
