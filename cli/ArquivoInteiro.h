// SPDX-License-Identifier: MIT
// A file that a user names is written whole or not at all: a regular file (or a new one) through
// a temporary file in its own folder, renamed over it once every byte is written and on disk; a
// device or a pipe straight, as a shell's redirection would. A failure leaves the target as it
// was and no temporary file behind.
#pragma once

#include <string>
#include <string_view>

#include "Falhas.h"

// Checks, before any work is done, that the file can be written there: its folder exists and
// takes new files, or it is a device or pipe open to writing. Throws EErroDeEscrita.
void ConferirDestino(const std::string& caminho);

// Writes the bytes as the file's whole content. Throws EErroDeEscrita.
void EscreverInteiro(const std::string& caminho, std::string_view bytes);
