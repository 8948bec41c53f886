// SPDX-License-Identifier: MIT
// The temporary file a whole file is written through: made new in the target's own folder, under
// a hidden name drawn afresh, never through a link, so nothing else can be written in its place.
#pragma once

#include <cstddef>
#include <string>

// The temporary file's name beside `alvo`: hidden, and short enough for the file system
// however long the target's own name is.
std::string NomeTemporario(const std::string& alvo, std::size_t nomeMaximo);

// Makes a new temporary file in the folder `pasta`, named after `nome`, readable and writable by
// its owner alone, never through a link. Gives the descriptor and puts its name in `temporario`;
// -1 with errno set on failure.
int CriarTemporario(int pasta, const std::string& nome, std::string& temporario);
