// SPDX-License-Identifier: MIT
// The readout under the picture: the figures of the trial picked among the `tentativas` shown,
// in words, or how to pick one while none is.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "DadosDoGrafico.h"

QString FigurasDaTentativa(const TDadosDoGrafico& mostrados, std::optional<std::size_t> tentativa,
                           std::size_t tentativas);
