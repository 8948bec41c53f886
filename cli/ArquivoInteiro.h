// SPDX-License-Identifier: MIT
// A file that a user names is written whole or not at all: a regular file (or a new one) through
// a temporary file in its own folder, on disk before it is renamed over the target, with the
// target's owner, group, mode and extended attributes (its access lists among them) where they
// can be set (or, new, the mode the user's umask gives); a device or a pipe straight, as a shell's
// redirection would. A failure, or a signal that ends the run meanwhile, leaves the
// target as it was and no temporary file behind.
#pragma once

#include <string>
#include <string_view>

#include "ArquivoTemporario.h"
#include "Destino.h"
#include "Falhas.h"

// Writes the bytes as the destination's whole content. Throws EErroDeEscrita.
void EscreverInteiro(const TDestino& destino, std::string_view bytes);
